#pragma once
// "Notizen prüfen": the player's marks held against the puzzle's solution and against the digits
// on the board. A cell without any marks is not judged: the player has not noted it yet.

#include <string>
#include <vector>

#include "board/brett.h"
#include "checks/fund.h"
#include "hinweise/abgleich.h"
#include "notizen/notizen.h"

struct Notizbefund {
  int AnzLoesungen = 0;
  // Empty cells whose marks lack the digit of the solution; judged only with one solution.
  std::vector<Ort> OhneLoesung;
  // Marks of a digit that the cell's row, column or box already holds: the cell and the digit.
  struct Doppelt {
    Ort O;
    int Ziffer;
  };
  std::vector<Doppelt> Widerspruch;
  bool HatMarken = false;

  bool Stimmig() const { return AnzLoesungen == 1 && OhneLoesung.empty() && Widerspruch.empty(); }
};

// a holds the solution of b's start values.
Notizbefund PruefeNotizen(const Brett& b, const Notizinhalt& n, const Abgleich& a);

// The notice: what is wrong, a cell a line, or that everything agrees; and why the marks cannot be
// held against a solution when there is not exactly one.
std::string Befundtext(const Notizbefund& f);
