/*
 * Carries out the commands on the player's notes, which change or check the shared Notizen state
 * and then redraw the grid. Functions that change marks or colours create a Verlauf::Aenderung
 * before touching them, and it lives until they return. The two checks share one route:
 * PruefeNotizen judges the marks, Rahmen frames the cells, a notice names them, and a full redraw
 * follows. Outside the notes mode, copying and pasting are handed on to Raetseltausch.
 */
#include "notizbefehle/notizbefehle.h"

#include "fenster/raetseltausch.h"
#include "fenster/verlauf.h"
#include "notizbefehle/loesungsblick.h"
#include "notizbefehle/notizpruefung.h"
#include "notizen/notiztext.h"
#include "oberflaeche/auffrischung.h"
#include "oberflaeche/oberflaeche.h"
#include "textdatei/einzeilig.h"

namespace {
const char* const kPruefen = "Notizen prüfen";
const char* const kEinfuegen = "Notizen einfügen";

bool ImGitter(int z, int s) {
  return z >= 1 && z <= 9 && s >= 1 && s <= 9;
}
}  // namespace

void NotizBefehle::ModusUmschalten() {
  n_.Modus = !n_.Modus;
  r_.ZeichneGanzNeu();
  o_.ZustandGeaendert();
}

void NotizBefehle::FehlerSofortUmschalten() {
  n_.FehlerSofort = !n_.FehlerSofort;
  r_.ZeichneGanzNeu();
  o_.ZustandGeaendert();
}

void NotizBefehle::Fuellen() {
  const Verlauf::Aenderung aenderung(v_);
  MarkenAusOptionen(n_.Inhalt, b_);
  r_.ZeichneGanzNeu();
}

void NotizBefehle::Leeren() {
  const Verlauf::Aenderung aenderung(v_);
  MarkenLeeren(n_.Inhalt);
  r_.ZeichneGanzNeu();
}

void NotizBefehle::Rahmen(const Notizbefund& f) {
  // A cell can be in both lists; blue is drawn second, so its frame comes on top of the red one.
  for (const Ort& o : f.OhneLoesung) r_.ZeichneUmrandungFeld(o.Z, o.S, Farben::Rot);
  for (const auto& w : f.Widerspruch) r_.ZeichneUmrandungFeld(w.O.Z, w.O.S, Farben::Blau);
}

void NotizBefehle::Pruefen() {
  const Notizbefund f = PruefeNotizen(b_, n_.Inhalt, l_.Fuer(b_));
  Rahmen(f);
  o_.HinweisDialog(kPruefen, Befundtext(f), "weiter");
  r_.ZeichneGanzNeu();
}

bool NotizBefehle::VorDemHinweis() {
  if (!n_.Modus) return true;
  const Notizbefund f = PruefeNotizen(b_, n_.Inhalt, l_.Fuer(b_));
  // Stimmig() would be too strict here, since it also demands exactly one solution; start values
  // with none or several do not hold the hint back by themselves.
  if (f.OhneLoesung.empty() && f.Widerspruch.empty()) return true;
  Rahmen(f);
  o_.HinweisDialog("Nächster Schritt", "Zuerst die eigenen Notizen:\r" + Befundtext(f), "weiter");
  r_.ZeichneGanzNeu();
  return false;
}

void NotizBefehle::FaerbeZelle(int k) {
  const int z = b_.Aktive_Zeile, s = b_.Aktive_Spalte;
  // k may equal kAnzNotizfarben, because the palette has one entry more than that: index 0 stands
  // for no colour.
  if (!ImGitter(z, s) || k < 0 || k > kAnzNotizfarben) return;
  const Verlauf::Aenderung aenderung(v_);
  n_.Inhalt.Zellfarbe[z][s] = uint8_t(k);
  r_.ZeichneGanzNeu();
}

void NotizBefehle::FaerbeMarke(int z, int s, int ziffer, int k) {
  if (!ImGitter(z, s) || ziffer < 1 || ziffer > 9 || k < 0 || k > kAnzNotizfarben) return;
  const Verlauf::Aenderung aenderung(v_);
  n_.Inhalt.Markenfarbe[z][s][std::size_t(ziffer)] = uint8_t(k);
  r_.ZeichneGanzNeu();
}

std::string NotizBefehle::Kopieren() const {
  return n_.Modus ? Notiztext::Schreibe(b_, n_.Inhalt) : rt_.Kopieren();
}

void NotizBefehle::Einfuegen(std::string_view text) {
  if (!n_.Modus) {
    rt_.Einfuegen(text);
    return;
  }
  const Notiztext::Gelesen g = Notiztext::Lies(text);
  if (!g.Felder) {
    // Text that is no grid of notes may still be a puzzle line, so the notice comes only when
    // neither reading works.
    if (Einzeilig::LiesText(text)) {
      rt_.Einfuegen(text);
      return;
    }
    o_.HinweisDialog(kEinfuegen,
                     "Die Zwischenablage enthält kein Gitter mit Notizen.\r" + g.Fehler +
                         "\rErwartet werden neun Zeilen zu neun Feldern: die Ziffer eines Feldes oder seine "
                         "Notizen, . für ein leeres Feld; | und Linien aus - trennen die Blöcke.",
                     "weiter");
    return;
  }
  const Notiztext::Zellen& felder = *g.Felder;
  bool leer = true;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const int v = b_.Setzungen[z][s];
      if (v == 0) continue;
      leer = false;
      // The pasted cell must hold exactly the board's digit: where the board has 5, both an empty
      // cell and the marks 57 are refused.
      if (felder[std::size_t((z - 1) * 9 + s - 1)] != Bit(v)) {
        o_.HinweisDialog(kEinfuegen,
                         "Die Notizen gehören zu einem anderen Rätsel: in " + Feldname(z, s) + " steht " +
                             std::to_string(v) +
                             ", im eingefügten Gitter nicht.\rDie Notizen bleiben, wie sie "
                             "sind.",
                         "weiter");
        return;
      }
    }
  // The refusals above return before this point, so a grid that does not fit creates no Aenderung.
  const Verlauf::Aenderung aenderung(v_);
  if (leer) {
    // A cell of one digit is a given here: another program writes its givens so.
    Einzeilig::Ziffern ziffern{};
    for (std::size_t i = 0; i < felder.size(); ++i)
      if (AnzahlOptionen(felder[i]) == 1)
        for (int d = 1; d <= 9; ++d)
          if (felder[i] == Bit(d)) ziffern[i] = uint8_t(d);
    // The givens go in before the marks, because the loop below asks the board which cells are
    // empty.
    rt_.Einfuegen(Einzeilig::Schreibe(ziffern));
  }
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (b_.Setzungen[z][s] == 0) n_.Inhalt.Marken[z][s] = felder[std::size_t((z - 1) * 9 + s - 1)];
  r_.ZeichneGanzNeu();
}
