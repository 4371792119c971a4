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

// The UTF-8 byte-order mark that some editors put at the start of a text file.
inline constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Splits text into lines. CR LF, LF and CR each end a line; a line end at the very end adds no
// empty line, and a UTF-8 byte-order mark at the start is dropped.
std::vector<std::string> InZeilen(std::string_view text);

// The line ends of InZeilen for text that arrives in parts, such as a pipe read piece by piece: a
// CR at the end of one part and an LF at the start of the next are one line end.
class Zeilentrenner {
 public:
  struct Stueck {
    std::string_view text;
    bool zeilenende;  // the line ends after text; otherwise it goes on in the next part
  };
  // Takes the next piece off the front of rest: up to its first line end, which is consumed, or
  // all of it.
  Stueck Naechstes(std::string_view& rest);

 private:
  bool nachCr_ = false;
};

// All lines of a regular file; nothing when it cannot be read or exceeds the limits above, and then
// fehlernummer (when given) says why: an errno, EFBIG beyond the limits or kKeineGewoehnlicheDatei.
std::optional<std::vector<std::string>> Lesen(const std::string& pfad, int* fehlernummer = nullptr);

// The outcome of a save. When it is not written, an existing file keeps its content.
// Schreibgeschuetzt: a file that the user may not write; OrdnerSchreibgeschuetzt: a folder in which
// the user may not create the new file (ordner names it); Verzichtet: the user chose not to
// replace the file, which needs no notice. fehlernummer is the system's reason for a Fehler, when
// it gave one.
struct Ergebnis {
  enum class Art { Geschrieben, Fehler, Schreibgeschuetzt, OrdnerSchreibgeschuetzt, Verzichtet };
  Art art;
  std::string ordner = {};
  int fehlernummer = 0;
  explicit operator bool() const { return art == Art::Geschrieben; }
  // Whether the user has to be told that the file was not written.
  bool Gescheitert() const { return art != Art::Geschrieben && art != Art::Verzichtet; }
};

// Replaces the file of that name by the bytes once they are complete on disk, the folder entry
// included. A symbolic link stays and the file it names gets the content, even when that file does
// not exist yet. A target that is no regular file (a folder, a device, a pipe) and a file that the
// user may not write are refused. The new file keeps the permissions of the old one, its access
// control list and extended attributes where the file system has them, and its group where the
// user may set it (one of the user's groups; root keeps the owner too); it never gains a
// permission. The temporary file is named after this host and process, and a save removes those
// of its host whose process has gone (killed during a save) from the folder.
Ergebnis Ersetzen(const std::string& pfad, std::string_view inhalt);

// Writes the lines, each ended by CR LF, by the rules of Ersetzen. A line break inside a line
// becomes a blank, so that the number and order of lines always survive.
Ergebnis Schreiben(const std::string& pfad, const std::vector<std::string>& zeilen);

// The text that names a file which could not be written and says why, for the callers' notices;
// the system's reason goes on a line of its own at the end.
std::string SchreibfehlerText(const std::string& pfad, Ergebnis ergebnis = {Ergebnis::Art::Fehler});

// Length in bytes of the UTF-8 character starting at pos (1 for a byte that does not start a
// valid sequence, 0 at the end), so positions count characters as the user sees them.
std::size_t ZeichenLaenge(std::string_view text, std::size_t pos);

// The first characters of a line, at most hoechstens of them, each as its bytes.
std::vector<std::string_view> Zeichen(std::string_view zeile, std::size_t hoechstens);

// A line as a notice quotes it: cut to 300 characters plus "…", so that a huge line cannot swamp
// the window.
std::string Gekuerzt(const std::string& zeile);

}  // namespace Textdatei
