#pragma once
// Plain text files as lists of lines: the one place where the program touches the file system for
// its own formats. Reading accepts CR LF, LF or CR; writing ends every line with CR LF and goes
// through a temporary file in the same folder, so a failed write never harms an existing file.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Textdatei {

// Files beyond these sizes are not read: no file the program writes comes near them, and they keep
// a stray binary or a huge file from exhausting memory.
inline constexpr std::size_t kMaxBytes = std::size_t(128) << 20;
inline constexpr std::size_t kMaxZeilen = std::size_t(4) << 20;

// Splits text into lines. CR LF, LF and CR each end a line; a line end at the very end adds no
// empty line, and a UTF-8 byte-order mark at the start is dropped.
std::vector<std::string> InZeilen(std::string_view text);

// All lines of a regular file; nothing when it cannot be read or exceeds the limits above.
std::optional<std::vector<std::string>> Lesen(const std::string& pfad);

// Writes the lines, each ended by CR LF, replacing a file of that name only once the new content
// is complete on disk. A line break inside a line becomes a blank, so that the number and order
// of lines always survive. False when anything failed; an existing file is then untouched.
bool Schreiben(const std::string& pfad, const std::vector<std::string>& zeilen);

// The text that names a file which could not be written, for the callers' notices.
std::string SchreibfehlerText(const std::string& pfad);

// Length in bytes of the UTF-8 character starting at pos (1 for a byte that does not start a
// valid sequence, 0 at the end), so positions count characters as the user sees them.
std::size_t ZeichenLaenge(std::string_view text, std::size_t pos);

// The first characters of a line, at most hoechstens of them, each as its bytes.
std::vector<std::string_view> Zeichen(std::string_view zeile, std::size_t hoechstens);

// A line as a notice quotes it: cut to 300 characters plus "…", so that a huge line cannot swamp
// the window.
std::string Gekuerzt(const std::string& zeile);

}  // namespace Textdatei
