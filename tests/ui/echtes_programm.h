#pragma once
// The real gitterlupe, started as a user starts it and worked through the plugin in
// tests/fernbedienung: the window tests see what the whole program does, its main included.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <string>

namespace echt {
namespace fs = std::filesystem;

struct Lauf {
  int status = -1;  // the exit status, or 128 + the signal that ended it
  std::string aus;  // standard output: what the plugin reports
};

inline fs::path Neben(const char* name) {
  return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

// Runs `vorne gitterlupe argumente` through the shell (vorne sets limits, such as "ulimit -f 4;"),
// its steps given to the plugin, with a home and a config folder of its own (zuhause).
inline Lauf Starte(const std::string& schritte, const std::string& argumente, const QTemporaryDir& zuhause,
                   const std::string& vorne = "") {
  const std::string heim = zuhause.path().toStdString();
  const std::string befehl = vorne + " HOME='" + heim + "' XDG_CONFIG_HOME='" + heim +
                             "/.config' QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH='" +
                             Neben("plugins").string() +
                             "' QT_QPA_GENERIC_PLUGINS=fernbedienung GITTERLUPE_FERNBEDIENUNG='" + schritte +
                             "' '" + Neben("gitterlupe").string() + "' " + argumente + " 2>/dev/null";
  Lauf l;
  FILE* rohr = ::popen(befehl.c_str(), "r");
  if (!rohr) return l;
  char puffer[4096];
  for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;) l.aus.append(puffer, n);
  const int s = ::pclose(rohr);
  l.status = WIFEXITED(s) ? WEXITSTATUS(s) : WIFSIGNALED(s) ? 128 + WTERMSIG(s) : -1;
  return l;
}

}  // namespace echt
