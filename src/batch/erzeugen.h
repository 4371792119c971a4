#pragma once
// gitterlupe-batch --erzeugen: new puzzles of a chosen Stufe, one line each, in the format the
// batch tool reads, so that its output can be piped back into it.

namespace Erzeugen {

// True when the command line asks for puzzles to be made: --erzeugen anywhere in it.
bool Gewuenscht(int argc, char** argv);

// The whole run of --erzeugen N [--stufe K] [--symmetrisch] [--saat S]; returns the exit status.
int Hauptprogramm(int argc, char** argv);

}  // namespace Erzeugen
