// The solver's fast paths held against the conventional attempt written plainly, the way its
// rules read: every cell visited in every cycle, the three eliminations one after the other, two
// status sweeps with their sums, the consistency check by pairs. Whole solves of many puzzles,
// one with the solver as it is and one with this attempt in its place, must record the same
// variants, field for field, and leave the same counts behind.

#include <gtest/gtest.h>

#include <sstream>

#include "test_loeshilfe.h"

namespace {
bool Ziffer(int v) {
  return v >= 1 && v <= 9;
}

bool KonsPruefTeil(Brett& b) {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (!Ziffer(b.Setzungen[z][s])) b.Setzungen[z][s] = 0;
  // Cell k (1..9) of row, column or box e.
  const auto zelle = [](int art, int e, int k) -> std::pair<int, int> {
    if (art == 0) return {e, k};
    if (art == 1) return {k, e};
    return {(e - 1) / 3 * 3 + (k - 1) / 3 + 1, (e - 1) % 3 * 3 + (k - 1) % 3 + 1};
  };
  for (int art = 0; art < 3; ++art)
    for (int e = 1; e <= 9; ++e)
      for (int i = 1; i <= 9; ++i)
        for (int j = i + 1; j <= 9; ++j) {
          const auto [z1, s1] = zelle(art, e, i);
          const auto [z2, s2] = zelle(art, e, j);
          const int v = b.Setzungen[z1][s1];
          if (v != 0 && v == b.Setzungen[z2][s2]) return false;
        }
  return true;
}

void Summen(Brett& b) {
  b.AnzOptionen[10][10] = 0;
  for (int z = 1; z <= 9; ++z) {
    b.AnzOptionen[z][10] = 0;
    for (int s = 1; s <= 9; ++s) b.AnzOptionen[z][10] += b.AnzOptionen[z][s];
    b.AnzOptionen[10][10] += b.AnzOptionen[z][10];
  }
  for (int s = 1; s <= 9; ++s) {
    b.AnzOptionen[10][s] = 0;
    for (int z = 1; z <= 9; ++z) b.AnzOptionen[10][s] += b.AnzOptionen[z][s];
  }
}

StatusErgebnis KonvOptStatus(Gitterlupe& g) {
  Brett& b = g.Spielbrett;
  StatusErgebnis e;
  if (!KonsPruefTeil(b)) {
    e.Wid = true;
    return e;
  }
  int alt = 99;
  for (;;) {
    g.Loeswerk.AnzSetzungen = 0;
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) {
        if (Ziffer(b.Setzungen[z][s])) {
          ++g.Loeswerk.AnzSetzungen;
          for (int n = 1; n <= 9; ++n) b.SetzeOption(z, s, n, false);
          b.AnzOptionen[z][s] = 0;
          continue;
        }
        int anz = 0, einzige = 0;
        for (int n = 1; n <= 9; ++n)
          if (b.Optionen(z, s, n)) ++anz, einzige = n;
        b.AnzOptionen[z][s] = anz;
        if (anz == 0) {
          b.Setzungen[z][s] = 0;
          e.Wid = true;
        } else if (anz == 1) {
          b.Setzungen[z][s] = einzige;
          b.SetzeOption(z, s, einzige, false);
          b.AnzOptionen[z][s] = 0;
          b.ClZiffer[z][s] = Farben::Aqua;
        } else if (anz < e.AnzMin && !g.Loeswerk.RatenVergeben[z][s]) {
          e.ZMin = z;
          e.SpMin = s;
          e.AnzMin = anz;
        }
      }
    Summen(b);
    if (g.Loeswerk.AnzSetzungen < alt)
      alt = g.Loeswerk.AnzSetzungen;
    else
      break;
    if (e.Wid) break;
  }
  return e;
}

bool IrgendeineKleiner(const Brett& b, const decltype(Brett::AnzOptionen)& vorher) {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (b.AnzOptionen[z][s] < vorher[z][s]) return true;
  return false;
}

KonvOptErgebnis KonvOpt(Gitterlupe& g) {
  Brett& b = g.Spielbrett;
  const bool merke = g.Elemente[Bedienelement::VerbAnzCB].Checked;
  g.Elemente[Bedienelement::VerbAnzCB].Checked = false;
  KonvOptErgebnis e;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      int anz = 0;
      for (int n = 1; n <= 9; ++n) anz += b.Optionen(z, s, n);
      b.AnzOptionen[z][s] = Ziffer(b.Setzungen[z][s]) ? 0 : anz;
    }
  Summen(b);
  const auto eingang = b.AnzOptionen;
  g.Merker.Neuzeichnen = false;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const bool gesetzt = Ziffer(b.Setzungen[z][s]);
      if (!gesetzt) b.Setzungen[z][s] = 0;
      for (int n = 1; n <= 9; ++n) b.SetzeOption(z, s, n, !gesetzt);
      b.AnzOptionen[z][s] = gesetzt ? 0 : 9;
    }
  StatusErgebnis st;
  bool verbess = true, erf = false;
  while (!st.Wid && verbess && !erf) {
    const auto vorher = b.AnzOptionen;
    Grundpruefungen::Zeilenpruefung(b);
    Grundpruefungen::Spaltenpruefung(b);
    Grundpruefungen::Quadrantenpruefung(b);
    for (int nr = 4; nr <= 14; ++nr)
      if (g.Elemente[KastenDerPruefung(nr)].Checked) g.Pruefer.Pruefung(nr);
    st = KonvOptStatus(g);
    verbess = IrgendeineKleiner(b, vorher);
    erf = g.Loeswerk.AnzSetzungen > 80;
  }
  e.Widerspruch = st.Wid || (erf && !KonsPruefTeil(b));
  e.Erfolg = erf && !e.Widerspruch;
  e.Verbesserung = IrgendeineKleiner(b, eingang);
  e.ZMin = st.ZMin;
  e.SpMin = st.SpMin;
  e.AnzMin = st.AnzMin;
  g.Elemente[Bedienelement::FreieOptionenEd].Text = std::to_string(b.AnzOptionen[10][10]);
  g.Elemente[Bedienelement::VerbAnzCB].Checked = merke;
  return e;
}

// Everything a solve leaves that a later step could see, one line per variant.
std::string Abdruck(Gitterlupe& g) {
  std::ostringstream t;
  Loeser& l = g.Loeswerk;
  for (auto p = l.Loesungen.LoesAnker(); p != l.Loesungen.Keiner(); ++p) {
    t << p->LoesNummer << ' ' << p->Loesung << ' ' << p->LoesText() << ':';
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s)
        t << ' ' << int(p->LoesSetzungen(z, s)) << '/' << p->LoesClZiffer(z, s).Wert << '/'
          << p->LoesSchritt(z, s) << '/' << p->LoesOptionen(z, s);
    t << " |";
    for (int r = 1; r <= 81; ++r) {
      const RateEbene e = p->Raten(r);
      if (!e.Raten && e.ZRaten == 0 && e.SpRaten == 0 && e.OptRaten == 0 && e.BlOpt == 0) continue;
      t << ' ' << r << ':' << e.Raten << int(e.ZRaten) << int(e.SpRaten) << int(e.OptRaten) << '.' << e.BlOpt;
    }
    t << '\n';
  }
  t << "AnzLoes " << l.AnzLoes << " Zweige " << l.AnzZweige << " AnzSetzungen " << l.AnzSetzungen << " frei "
    << g.Elemente[Bedienelement::FreieOptionenEd].Text << " Fortschritt "
    << g.Elemente[Bedienelement::Fortschritt].Caption;
  for (int z = 1; z <= 10; ++z)
    for (int s = 1; s <= 10; ++s) t << ' ' << g.Spielbrett.AnzOptionen[z][s];
  return t.str();
}

// The board fields an attempt writes, and its results.
std::string Brettabdruck(Gitterlupe& g, const KonvOptErgebnis& e) {
  std::ostringstream t;
  t << e.Verbesserung << e.Erfolg << e.Widerspruch << ' ' << e.ZMin << ' ' << e.SpMin << ' ' << e.AnzMin
    << " AnzSetzungen " << g.Loeswerk.AnzSetzungen << ':';
  for (int z = 1; z <= 10; ++z)
    for (int s = 1; s <= 10; ++s) {
      t << ' ' << g.Spielbrett.AnzOptionen[z][s];
      if (z <= 9 && s <= 9)
        t << '/' << g.Spielbrett.Setzungen[z][s] << '/' << g.Spielbrett.Opt[z][s] << '/'
          << g.Spielbrett.ClZiffer[z][s].Wert;
    }
  return t.str();
}

struct Fall {
  std::string raetsel;
  // A digit the user has entered after the start values, at position 0..80; -1: none.
  int benutzerZelle = -1, benutzerZiffer = 0;
  std::string grenze = "*";
  int pruefungenBis = 3;  // the user's boxes: 1..pruefungenBis ticked
  bool alle = false;      // "Probieren auf Basis aller Prüfverfahren"
  int erlaubt = -1;       // progress calls before the user stops the search; -1: never
  bool zeigt = true;      // whether the window shows the progress
};

std::string Loese(const Fall& f, bool referenz, std::vector<std::string>& meldungen) {
  LoesProgramm p;
  Lade(p.G, f.raetsel);
  if (f.benutzerZelle >= 0) {
    const int z = f.benutzerZelle / 9 + 1, s = f.benutzerZelle % 9 + 1;
    p.G.Spielbrett.Setzungen[z][s] = f.benutzerZiffer;
    p.G.Spielbrett.ClZiffer[z][s] = Farben::Kastanie;
  }
  for (int nr = 1; nr <= 14; ++nr) p.G.Elemente[KastenDerPruefung(nr)].Checked = nr <= f.pruefungenBis;
  p.G.Elemente[Bedienelement::PrBAllePrCB].Checked = f.alle;
  p.G.Elemente[Bedienelement::MaxAnzLoesEd].Text = f.grenze;
  p.O.Erlaubt = f.erlaubt;
  p.O.Zeigt = f.zeigt;
  if (referenz) p.G.Loeswerk.Versuchsersatz = [&g = p.G] { return KonvOpt(g); };
  p.G.Befehl(Bedienelement::LoesungBer);
  meldungen = p.O.Meldungen;
  return Abdruck(p.G);
}

void Vergleiche(const std::vector<Fall>& faelle) {
  for (const Fall& f : faelle) {
    std::vector<std::string> mSchnell, mReferenz;
    const std::string schnell = Loese(f, false, mSchnell);
    const std::string referenz = Loese(f, true, mReferenz);
    ASSERT_EQ(schnell, referenz) << f.raetsel << " user cell " << f.benutzerZelle << " checks 1-"
                                 << f.pruefungenBis << (f.alle ? " all" : "");
    ASSERT_EQ(mSchnell, mReferenz) << f.raetsel;
  }
}

std::vector<std::string> AlleRaetsel() {
  std::vector<std::string> r;
  for (const char* datei :
       {"raetsel.txt", "loes_qqwing_expert.txt", "loes_schwer.txt", "loes_mehrdeutig.txt"})
    for (const std::string& t : LiesRaetsel(datei)) r.push_back(Rohtext(t));
  return r;
}

// The first empty cell of the puzzle whose solution digit is not d, and a wrong digit for it
// that no given of its row, column or box excludes, so only guessing finds the contradiction.
std::pair<int, int> FalscheZiffer(const std::string& raetsel, int ab) {
  for (int i = ab; i < ab + 81; ++i) {
    const int k = i % 81;
    if (raetsel[std::size_t(k)] != '0') continue;
    for (int v = 1; v <= 9; ++v) {
      bool frei = true;
      for (int j = 0; j < 81 && frei; ++j) {
        const bool peer = j / 9 == k / 9 || j % 9 == k % 9 || (j / 27 == k / 27 && j % 9 / 3 == k % 9 / 3);
        frei = !(peer && raetsel[std::size_t(j)] == '0' + v);
      }
      if (frei) return {k, v};
    }
  }
  return {-1, 0};
}
}  // namespace

// Branch boards the collections rarely bring: the fast attempt against the plain one on the
// same branch board, built as the guessing builds it from a base board and one guessed digit
// (cell 0..80 and digit; none when the digit is 0).
TEST(LoesReferenz, ZweigbrettRandfaelle) {
  const std::string geloest =
      "483921657967345821251876493548132976729564138136798245372689514814253769695417382";
  const auto ohne = [&](std::initializer_list<int> zellen) {
    std::string t = geloest;
    for (int k : zellen) t[std::size_t(k)] = '0';
    return t;
  };
  const struct {
    std::string basis;
    int zelle, ziffer;
    const char* fall;
  } faelle[] = {
      {geloest, 0, 0, "complete from the start"},
      {ohne({0, 40, 80}), 0, 0, "three singles complete it"},
      {ohne({0, 40, 80}), 40, 2, "a guess completes it"},
      {"11" + std::string(79, '0'), 0, 0, "a repeated digit on the base board"},
      {"1" + std::string(80, '0'), 5, 1, "a guess repeats a digit of the base board"},
      {"1" + std::string(80, '0'), 0, 2, "a guess replaces a digit of the base board"},
      {"12345678" + std::string(4, '0') + "9" + std::string(68, '0'), 0, 0, "a cell without candidates"},
      {std::string(81, '0'), 0, 0, "empty"},
      {std::string(81, '0'), 30, 7, "empty but for the guess"},
      {ohne({0, 1, 9, 10, 20, 30, 31, 40, 50, 60, 61, 70, 80}), 0, 0, "several sweeps"},
      {ohne({0, 1, 9, 10, 20, 30, 31, 40, 50, 60, 61, 70, 80}), 1, 3, "a wrong guess among them"},
      {"001234567" + std::string(18, '0') + "8" + std::string(26, '0') + "08" + std::string(25, '0'), 0, 0,
       "one sweep places the same digit twice in a row"},
  };
  for (const auto& f : faelle) {
    std::string abdruck[2];
    for (int referenz = 0; referenz < 2; ++referenz) {
      Programm p;
      Loeser& l = p.G.Loeswerk;
      l.SetzungenStartL = BrettAusText(f.basis).Setzungen;
      l.AnzSetzungen = -1;
      l.RatenVergeben[5][5] = true;
      l.NeuEinstellungSetzungen(0);
      if (f.ziffer != 0) {
        bool fehler = false;
        p.G.Spielbrett.Opt[f.zelle / 9 + 1][f.zelle % 9 + 1] = Bit(f.ziffer);
        l.RatenErster(f.zelle / 9 + 1, f.zelle % 9 + 1, fehler);
      }
      const KonvOptErgebnis e = referenz ? KonvOpt(p.G) : l.KonvOptZweig();
      abdruck[referenz] = Brettabdruck(p.G, e);
    }
    EXPECT_EQ(abdruck[0], abdruck[1]) << f.fall;
  }
}

// Every puzzle of the test collections as it is, with all solutions wanted.
TEST(LoesReferenz, SammlungenMitStandardpruefungen) {
  std::vector<Fall> faelle;
  for (const std::string& r : AlleRaetsel()) faelle.push_back({r});
  Vergleiche(faelle);
}

// The same puzzles with givens taken away (many solutions, a bounded number wanted), with a
// wrong digit among the givens (no solution, found only by guessing), and with a digit the user
// entered on top of the start values: guesses then meet that digit on the base board, and
// branch boards can hold a repeated digit from the start.
TEST(LoesReferenz, MehrdeutigWiderspruechlichUndMitBenutzerziffer) {
  std::vector<Fall> faelle;
  int i = 0;
  for (const std::string& r : AlleRaetsel()) {
    std::string weniger = r;
    int weg = 0;
    for (std::size_t k = std::size_t(i % 81); k < 81 && weg < 3; ++k)
      if (weniger[k] != '0') weniger[k] = '0', ++weg;
    faelle.push_back({weniger, -1, 0, "40"});
    const auto [zelle, ziffer] = FalscheZiffer(r, i % 81);
    if (zelle >= 0) {
      std::string falsch = r;
      falsch[std::size_t(zelle)] = char('0' + ziffer);
      faelle.push_back({falsch});
      faelle.push_back({r, zelle, ziffer});
    }
    ++i;
  }
  Vergleiche(faelle);
}

// Other check selections take the general attempt in the search; the ladder always does.
TEST(LoesReferenz, AnderePruefungenUndAlleBeimRaten) {
  std::vector<Fall> faelle;
  int i = 0;
  for (const std::string& r : AlleRaetsel()) {
    if (i++ % 8 != 0) continue;
    faelle.push_back({r, -1, 0, "*", 7});
    faelle.push_back({r, -1, 0, "3", 0, true});
    faelle.push_back({r, -1, 0, "*", 2});
  }
  Vergleiche(faelle);
}

// A search stopped by the user leaves the counts of the branch it stopped at, also where the
// window shows no progress and the search writes nothing for it.
TEST(LoesReferenz, AbgebrochenBeimFortschritt) {
  std::vector<Fall> faelle;
  for (const std::string& r : LiesRaetsel("loes_schwer.txt"))
    for (int erlaubt : {1, 2, 5})
      for (bool zeigt : {true, false}) {
        Fall f{Rohtext(r)};
        f.erlaubt = erlaubt;
        f.zeigt = zeigt;
        faelle.push_back(f);
      }
  Vergleiche(faelle);
}
