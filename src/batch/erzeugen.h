#pragma once
// gitterlupe-batch --erzeugen: new puzzles of a chosen Stufe, one line each, in the format the
// batch tool reads, so that its output can be piped back into it.

#include <cstdint>
#include <optional>
#include <string>

namespace Erzeugen {

struct Auftrag {
  uint64_t Anzahl = 0;
  int Stufe = 1;
  bool Symmetrisch = false;
  std::optional<uint64_t> Saat;
};

// The command line of --erzeugen; nothing, with the reason in fehler, when it is wrong.
std::optional<Auftrag> LiesAuftrag(int argc, char** argv, std::string& fehler);

// True when the command line asks for puzzles to be made: --erzeugen anywhere in it.
bool Gewuenscht(int argc, char** argv);

// The whole run of --erzeugen N [--stufe K] [--symmetrisch] [--saat S]; returns the exit status.
int Hauptprogramm(int argc, char** argv);

}  // namespace Erzeugen
