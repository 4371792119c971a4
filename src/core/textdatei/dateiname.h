#pragma once
// A file name proposed from the comment line, so that a printed or saved page is found again by
// the puzzle it holds.

#include <string>
#include <string_view>

// The comment without the characters that some file system refuses or that would make a path
// (/ \ : * ? " < > | and control characters), runs of them and of blanks made one blank, no
// blank or dot at either end, at most 80 bytes cut on a character's boundary; "Gitterlupe" when
// nothing is left. No extension.
std::string DateinameAus(std::string_view kommentar);
