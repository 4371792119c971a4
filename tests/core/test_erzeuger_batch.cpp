// gitterlupe-batch --erzeugen as a user runs it: lines the tool itself reads back, the seed
// contract, and refused options.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "generator/erzeuger.h"

namespace {

// Each test passes a shell line to Lauf, which puts the quoted path from Werkzeug in place of $B,
// runs the line and returns its standard output split into lines together with the exit status.
// The path is read from /proc/self/exe, so the tests need Linux and the tool in the same directory
// as the test binary. Expected lines come from an Erzeuger called in-process or from the tool's
// own solver at the end of a pipe.
std::string Werkzeug() {
  return "'" + (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gitterlupe-batch").string() +
         "'";
}

struct Ausgabe {
  std::vector<std::string> Zeilen;
  int Status;
};

// Runs a shell command line in which $B stands for the tool; standard error is dropped.
Ausgabe Lauf(std::string befehl) {
  for (std::size_t i; (i = befehl.find("$B")) != std::string::npos;) befehl.replace(i, 2, Werkzeug());
  // The parentheses make the redirection cover every command of a pipeline, not just the last one.
  FILE* rohr = popen(("(" + befehl + ") 2>/dev/null").c_str(), "r");
  std::string text;
  char puffer[4096];
  for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;) text.append(puffer, n);
  const int s = pclose(rohr);
  Ausgabe a{{}, WIFEXITED(s) ? WEXITSTATUS(s) : -1};
  std::istringstream ein(text);
  for (std::string z; std::getline(ein, z);) a.Zeilen.push_back(z);
  return a;
}

TEST(ErzeugenImBatch, ZeileIGehoertZurSaatSPlusI) {
  const Ausgabe a = Lauf("$B --erzeugen 3 --stufe 3 --symmetrisch --saat 7");
  EXPECT_EQ(a.Status, 0);
  ASSERT_EQ(a.Zeilen.size(), 3u);
  Erzeuger erzeuger;
  for (uint64_t i = 0; i < 3; ++i)
    EXPECT_EQ(a.Zeilen[i], Einzeilig::Schreibe(erzeuger.Erzeuge({3, true, 7 + i}).Raetsel)) << i;
  // Other order, other spelling of the values, same seed: the lines must not change from run to
  // run.
  EXPECT_EQ(Lauf("$B --saat=7 --symmetrisch --stufe=3 --erzeugen=3").Zeilen, a.Zeilen);
}

TEST(ErzeugenImBatch, DerLoeserLiestDieZeilenUndFindetDieStufe) {
  // A pipeline's status is that of its last command, so the 0 expected here speaks for the solver,
  // not for the generator.
  const Ausgabe a = Lauf("$B --erzeugen 4 --stufe 4 --saat 11 | $B");
  EXPECT_EQ(a.Status, 0);
  ASSERT_EQ(a.Zeilen.size(), 4u);
  for (const std::string& z : a.Zeilen) {
    std::istringstream felder(z);
    std::string raetsel, leiter, anzahl;
    std::getline(felder, raetsel, '\t');
    std::getline(felder, leiter, '\t');
    std::getline(felder, anzahl, '\t');
    EXPECT_EQ(leiter, "Konv.Loesungsvers.(4.Stufe)-> Eindeutige Lösung") << z;
    EXPECT_EQ(anzahl, "1") << z;
  }
}

TEST(ErzeugenImBatch, FalscheAngabenGebenStatusZwei) {
  for (const char* argumente :
       {"--erzeugen", "--erzeugen 0", "--erzeugen x", "--erzeugen 2 --stufe 0", "--erzeugen 2 --stufe 7",
        "--erzeugen 2 --saat -1", "--erzeugen 2 raetsel.txt", "--erzeugen 2 --json",
        "--erzeugen=2 --symmetrisch=ja"}) {
    const Ausgabe a = Lauf(std::string("$B ") + argumente);
    EXPECT_EQ(a.Status, 2) << argumente;
    EXPECT_TRUE(a.Zeilen.empty()) << argumente;
  }
}

}  // namespace
