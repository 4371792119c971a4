#pragma once
// Running the batch tool as a user does: the binary built next to the core tests, through a shell.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace batch_test {
namespace fs = std::filesystem;

struct Lauf {
  int status;
  std::string aus, fehler;
};

inline std::string Lies(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

inline fs::path Werkzeug() {
  const fs::path w = fs::read_symlink("/proc/self/exe").parent_path() / "gitterlupe-batch";
  EXPECT_TRUE(fs::exists(w)) << "gitterlupe-batch is built next to the core tests";
  return w;
}

// Runs `vorne gitterlupe-batch argumente` (already quoted for the shell) in a fresh folder whose
// file "ein" holds the input and is standard input; `ausgabe` is the redirection of standard output.
inline Lauf Starte(const std::string& argumente, const std::string& eingabe = "",
                   const std::string& ausgabe = ">aus", const std::string& vorne = "") {
  const fs::path dir = fs::temp_directory_path() / ("loesbatch_" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "ein", std::ios::binary) << eingabe;
  const std::string befehl = "cd '" + dir.string() + "' && " + vorne + "'" + Werkzeug().string() + "' " +
                             argumente + " <ein " + ausgabe + " 2>fehler";
  const int s = std::system(befehl.c_str());
  Lauf l{WIFEXITED(s) ? WEXITSTATUS(s) : -1, Lies(dir / "aus"), Lies(dir / "fehler")};
  fs::remove_all(dir);
  return l;
}

inline std::vector<std::string> Teile(const std::string& text, char trenner) {
  std::vector<std::string> f;
  std::stringstream s(text);
  for (std::string x; std::getline(s, x, trenner);) f.push_back(x);
  return f;
}

inline std::vector<std::string> Felder(const std::string& zeile) {
  return Teile(zeile, '\t');
}

inline std::vector<std::string> Zeilen(const std::string& text) {
  return Teile(text, '\n');
}

}  // namespace batch_test
