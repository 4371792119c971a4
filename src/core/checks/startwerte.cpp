#include "checks/startwerte.h"

#include "board/optionen.h"
#include "oberflaeche/farbe.h"

namespace {

bool NurEliminationen(const Pruefauswahl& auswahl) {
  for (int nr = 1; nr <= 14; ++nr)
    if (auswahl[std::size_t(nr)] != (nr <= 3)) return false;
  return true;
}

void Aktiviere(Brett& b, Ladebeobachter& beob, int z, int s) {
  const int altZ = b.Aktive_Zeile, altS = b.Aktive_Spalte;
  b.Aktive_Zeile = z;
  b.Aktive_Spalte = s;
  beob.Aktiviert(altZ, altS, z, s);
}

// All givens of a new board in one go, where that gives what entering them one by one gives: the
// input check has nothing to refuse, and the eliminations after the last given strike what they
// would have struck after each. False, with the board unchanged, where that is not so.
bool AlsMenge(Brett& b, Pruefverfahren& v, const Startziffern& ziffern, const Pruefauswahl& auswahl,
              Ladebeobachter& beob) {
  if (!NurEliminationen(auswahl)) return false;
  int letzte = -1;
  for (int i = 0; i < 81; ++i) {
    const int d = ziffern[std::size_t(i)];
    if (d >= 1 && d <= 9) letzte = i;
  }
  if (letzte < 0) return true;
  for (int i = 0; i <= letzte; ++i) {
    const int d = ziffern[std::size_t(i)];
    if (d >= 1 && d <= 9) b.Setzungen[i / 9 + 1][i % 9 + 1] = d;
  }
  if (b.Doppelt()) {
    b.Setzungen = {};
    return false;
  }
  for (int i = 0; i <= letzte; ++i) {
    const int z = i / 9 + 1, s = i % 9 + 1;
    if (ziffern[std::size_t(i)] < 1 || ziffern[std::size_t(i)] > 9) continue;
    b.Schritt[z][s] = ++b.Takt;
    b.Opt[z][s] = 0;
    b.ClZiffer[z][s] = Farben::Schwarz;
  }
  Aktiviere(b, beob, letzte / 9 + 1, letzte % 9 + 1);
  beob.Durchlauf(v, auswahl);
  beob.Eingabeende();
  return true;
}

}  // namespace

std::string AbgelehnteEingabe(const std::string& eingabe, int z, int s) {
  return "Die Eingabe " + eingabe + " ist in der aktiven Zelle (" + std::to_string(z) + "," +
         std::to_string(s) + ") nicht möglich";
}

int StartwerteEintragen(Brett& b, Pruefverfahren& v, const Startziffern& ziffern, const Pruefauswahl& auswahl,
                        Ladebeobachter& beob) {
  int abgelehnt = 0;
  if (!AlsMenge(b, v, ziffern, auswahl, beob))
    for (int i = 0; i < 81; ++i) {
      const int d = ziffern[std::size_t(i)];
      if (d < 1 || d > 9) continue;
      const int z = i / 9 + 1, s = i % 9 + 1;
      Aktiviere(b, beob, z, s);
      if (TippeZiffer(b, z, s, d, true)) {
        b.ClZiffer[z][s] = Farben::Schwarz;
        beob.Eingetragen(z, s, d);
        beob.Durchlauf(v, auswahl);
      } else {
        ++abgelehnt;
        beob.Abgelehnt(AbgelehnteEingabe(std::string(1, char('0' + d)), z, s));
      }
      beob.Eingabeende();
    }
  b.SetzungenStart = b.Setzungen;
  b.OptStart = b.Opt;
  return abgelehnt;
}
