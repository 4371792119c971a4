#pragma once
// The state of the window's controls as far as the program logic reads or writes it: captions,
// edit texts, memo lines, ticks, selections and visibility, each control by its name. The window
// mirrors this state into its widgets after every command and writes user edits back at once.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "checks/pruefverfahren.h"
#include "fenster/bedienelemente.h"

struct Element {
  std::string Caption;
  std::string Text;
  std::vector<std::string> Zeilen;  // lines of a memo
  std::string Hint;
  bool Checked = false;
  bool Visible = true;
  bool Enabled = true;
  bool ReadOnly = false;
  int ItemIndex = 0;  // selected item of a radio group
};

struct Brett;

class Bedienung {
 public:
  Bedienung();  // fills in the window's design values

  Element& operator[](Bedienelement b) { return elemente_[std::size_t(b)]; }
  const Element& operator[](Bedienelement b) const { return elemente_[std::size_t(b)]; }
  // The control of a name read at run time; none when the window has no such control.
  Element* Finde(std::string_view name) {
    const auto b = BedienelementNachName(name);
    return b ? &(*this)[*b] : nullptr;
  }

 private:
  std::array<Element, kAnzBedienelemente> elemente_;
};

// Writes the total of free candidates into "FreieOptionenEd".
void AnzOptBer(Brett& b, Bedienung& e);
// The checks whose boxes are ticked.
Pruefauswahl AngehakteKaesten(const Bedienung& e);
