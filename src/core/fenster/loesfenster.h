#pragma once
// The solver as the window shows it: "Lösen" reads the boxes and edits into a request and writes
// the result back, the boxes show each Stufe's checks while an attempt runs, and the variant panel
// steps through the list, compares the solutions and checks the shown grid against the rules.

#include <array>

#include "board/brett.h"
#include "fenster/bedienung.h"
#include "fenster/schalter.h"
#include "solver/loeser.h"

class Auffrischung;
class Oberflaeche;

class Loesfenster {
 public:
  Loesfenster(Loeser& l, Brett& b, Schalter& f, Bedienung& e, Oberflaeche& o, Auffrischung& r);
  Loesfenster(const Loesfenster&) = delete;
  Loesfenster& operator=(const Loesfenster&) = delete;

  // "Lösen".
  void LoesungBerClick();
  // The most variants a solve may keep; derived from the machine's memory, tests may set their own.
  std::size_t MaxVarianten = StandardMaxVarianten();
  // The current variant on the board, its number and texts in the panel, and the grid redrawn.
  void LoesZeichnen();

  void ErsterClick();
  void StartLoesClick();
  void VorigeLoesClick();
  void NaechsteLoesClick();
  void LetzterClick();
  void PrAufGlClick();
  void LoesUeberprBtnClick();
  void LoesKommBerAnzBtnClick();
  void LoesKommBerClick();
  void LoesKommBerPanelWegBtnClick();
  void LoesBtnClick();

 private:
  class Beobachter;

  // The number and texts of the current variant in the panel, and the grid redrawn.
  void VarianteZeigen();
  void Hinweis(const std::string& text);
  // Shows the chosen variant after a navigation click.
  void Zeige(LoesListe::LoesZeiger p);
  bool LeerHinweis();
  // The ticks of the check boxes, and the boxes set to a selection.
  Pruefauswahl Kaesten() const;
  void Kaesten(const Pruefauswahl& auswahl);

  Loeser& l_;
  Brett& b_;
  Schalter& f_;
  Bedienung& e_;
  Oberflaeche& o_;
  Auffrischung& r_;
  std::array<Element*, 15> kasten_{};
};
