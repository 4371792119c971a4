// The check list: the boxes, the order of a pass and the commands behind the buttons.

#include "fenster/pruefungen.h"

Pruefungen::Pruefungen(Brett& b, Schalter& f, Bedienung& e, Oberflaeche& o, Auffrischung& r, Anzeige& a,
                       Zifferneingabe& eingabe)
    : V(b), Erklaerungen(f, e, o, a), b_(b), f_(f), e_(e), o_(o), r_(r), a_(a), eingabe_(eingabe) {
  V.Hoerer(&Erklaerungen);
  // A pass reads the boxes millions of times during a solve; the references into the control
  // state stay valid, so they are looked up once.
  for (int nr = 1; nr <= 14; ++nr) kasten_[nr] = &e_[KastenDerPruefung(nr)];
  verbAnz_ = &e_[Bedienelement::VerbAnzCB];
}

void Pruefungen::Pruefdurchlauf() {
  const Erklaerung::Lauf lauf(Erklaerungen);
  int nr = 1;
  if (kasten_[1]->Checked && kasten_[2]->Checked && kasten_[3]->Checked) {
    V.Eliminationen();
    nr = 4;
  }
  for (; nr <= 14; ++nr)
    if (kasten_[nr]->Checked) Pruefung(nr);
}
