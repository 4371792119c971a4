// The design values of the window's controls: captions, texts, ticks and visibility at start.

#include "bedienung.h"

Bedienung::Bedienung() {
  elemente_["NeuBt"].Caption = "Neu";
  elemente_["FreieOptionenEd"].Text = "729";
  elemente_["SudKommentarEd"].Text = "Kommentar zum SUDOKU";
  elemente_["EntwPanel"].Visible = true;
}
