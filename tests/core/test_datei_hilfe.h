/*
 * Gives a test its own folder for the lifetime of a TempOrdner object, and reads and writes files
 * in binary mode so that line endings are compared byte for byte.
 */
#pragma once
// Temporary folders and raw file access for the tests of the text files.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class TempOrdner {
 public:
  TempOrdner() {
    std::string vorlage = (std::filesystem::temp_directory_path() / "gitterlupe-test-XXXXXX").string();
    // mkdtemp writes the real name over the X characters in vorlage, hence the writable buffer.
    pfad_ = mkdtemp(vorlage.data()) ? vorlage : std::string();
  }
  ~TempOrdner() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(pfad_, ec);
  }
  // A copy would delete the folder while the other object still uses it.
  TempOrdner(const TempOrdner&) = delete;
  TempOrdner& operator=(const TempOrdner&) = delete;

  std::string Datei(const std::string& name) const { return (pfad_ / name).string(); }
  const std::filesystem::path& Pfad() const { return pfad_; }
  // Number of entries in the folder, temporary files included.
  int Anzahl() const {
    return int(
        std::distance(std::filesystem::directory_iterator(pfad_), std::filesystem::directory_iterator()));
  }

 private:
  std::filesystem::path pfad_;
};

inline std::string LiesBytes(const std::string& pfad) {
  // A file that cannot be opened yields an empty string.
  std::ifstream f(pfad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void SchreibeBytes(const std::string& pfad, const std::string& bytes) {
  std::ofstream(pfad, std::ios::binary) << bytes;
}
