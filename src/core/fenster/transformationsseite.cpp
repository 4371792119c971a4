// The page "Transformatinen": its buttons and edits over the grid's transformations.

#include "fenster/transformationsseite.h"

#include <string>

#include "board/brett.h"
#include "fenster/bedienung.h"
#include "notizen/notizen.h"
#include "oberflaeche/auffrischung.h"
#include "oberflaeche/oberflaeche.h"

void Transformationen::SpiegelnHDBtnClick() {
  SpiegelnHD(b_);
  SpiegelnHD(n_);
  r_.ZeichneGanzNeu();
}

void Transformationen::SpiegelnNDBtnClick() {
  SpiegelnND(b_);
  SpiegelnND(n_);
  r_.ZeichneGanzNeu();
}

void Transformationen::VertauscheBtnClick() {
  const int bereich = e_[Bedienelement::BereichRG].ItemIndex;
  // An index outside 0 to 2 names no band, and the command ends without a notice.
  if (bereich < 0 || bereich > 2) return;
  const Zyklus zyklus = ZyklusLesen(e_[Bedienelement::ZyklusEd].Text);
  // An empty edit is passed over silently, while an inadmissible cycle gets a notice; both leave
  // before anything is swapped.
  if (zyklus.Art == ZyklusArt::Leer) return;
  if (zyklus.Art == ZyklusArt::Unzulaessig) {
    o_.HinweisDialog("Zyklus",
                     "Im Feld \"Zyklus\" steht kein zulässiger Zyklus.\r"
                     "Erlaubt sind zwei oder drei verschiedene Ziffern von 1 bis 3,\r"
                     "zum Beispiel 13 oder 132.\r"
                     "Es wird nichts vertauscht.",
                     "weiter");
    return;
  }
  const bool zeilen = e_[Bedienelement::ZeiSpaRG].ItemIndex == 0;
  VertauscheBand(b_, 3 * bereich, zeilen, zyklus.Ziele);
  VertauscheBand(n_, 3 * bereich, zeilen, zyklus.Ziele);
  r_.ZeichneGanzNeu();
}

bool Transformationen::ZyklusEdKeyPress(std::string& key) {
  return ZyklusTaste(e_[Bedienelement::ZyklusEd].Text, key);
}

void Transformationen::ZyklusEdKeyUp() {
  ZyklusKuerzen(e_[Bedienelement::ZyklusEd].Text);
}

// Answers true whatever ZifPermutTaste did with the key, whereas the cycle edit passes on the
// answer of ZyklusTaste.
bool Transformationen::ZifPermutEdKeyPress(std::string& key) {
  ZifPermutTaste(e_[Bedienelement::ZifPermutEd].Text, key);
  return true;
}

void Transformationen::ZifPermutBtnClick() {
  Element& feld = e_[Bedienelement::ZifPermutEd];
  const Ziffernpermutation p = PermutationLesen(feld.Text);
  // A non-empty error text stops here, before the edit or the board is touched.
  if (!p.Fehler.empty()) {
    o_.HinweisDialog("Permutation der Ziffern", p.Fehler, "weiter");
    return;
  }
  // Drops the first and last character of N, so 11 characters leave the 9 between them; fewer than
  // two give an empty edit.
  feld.Text = p.N.size() >= 2 ? p.N.substr(1, p.N.size() - 2) : std::string();
  // The list is only for information: the permutation is applied after the dialog whatever the
  // player does there. NX is read from index 1, digit i becoming NX[i].
  if (e_[Bedienelement::PermAnzCB].Checked) {
    std::string text = "Permutation";
    for (int i = 1; i <= 9; ++i) text += "\r" + std::to_string(i) + " --> " + std::to_string(p.NX[i]);
    o_.HinweisDialog("Permutation " + p.N, text, "weiter");
  }
  PermutiereZiffern(b_, p.NX);
  PermutiereZiffern(n_, p.NX);
  r_.ZeichneGanzNeu();
}
