/*
 * Tells one hint over three presses on the button. NaechsterSchrittClick counts them in
 * gedrueckt_: Erster compares the board with its solution, looks for a step and stores it in
 * fund_; Zweiter frames and explains the stored step; Dritter applies it. Searching and explaining
 * work on the board from Sicht(), which in the notes mode is built from the player's marks,
 * whereas applying writes to b_ and, in the notes mode, to the marks as well. The later presses
 * use fund_ without searching again, so the click handler first makes sure that nothing has
 * changed since the press before.
 */
#include "hinweise/naechster_schritt.h"

#include <bit>
#include <string>
#include <vector>

#include "checks/pruefverfahren.h"
#include "display/anzeige.h"
#include "fenster/eingabe.h"
#include "fenster/pruefungen.h"
#include "fenster/verlauf.h"
#include "hinweise/abgleich.h"
#include "hinweise/kettenbild.h"
#include "hinweise/weitertext.h"
#include "notizen/notizen.h"
#include "oberflaeche/auffrischung.h"
#include "oberflaeche/oberflaeche.h"
#include "verfahren/verfahren.h"

namespace {
const char* const kTitel = "Nächster Schritt";

std::string Zahl(int n) {
  return std::to_string(n);
}

// Keeps the first finding of a check that makes progress.
class ErsterFortschritt : public Fundweg {
 public:
  explicit ErsterFortschritt(const Brett& b) : b_(b) {}
  std::optional<Fund> Fund_;
  void Gefunden(const Fundangaben&) override {}
  void Angewendet(const Fund& f) override {
    // Once Fund_ is set, later findings of the same check are ignored, so the hint tells the first
    // one reported. A contradiction or a finding without progress is passed over and leaves the
    // place free for the next.
    if (!Fund_ && !f.IstWiderspruch() && f.Fortschritt(b_)) Fund_ = f;
  }

 private:
  const Brett& b_;
};

// "die 3", "die Ziffern 3 und 8".
std::string Ziffernliste(Maske m) {
  // m must hold at least one digit, since ziffern[0] is read in either case. The last digit is
  // joined with "und", the ones before it with commas: 3, 5 and 8 give "die Ziffern 3, 5 und 8".
  int ziffern[9], k = 0;
  for (int n = 1; n <= 9; ++n)
    if (m & Bit(n)) ziffern[k++] = n;
  if (k == 1) return "die " + Zahl(ziffern[0]);
  std::string t = "die Ziffern " + Zahl(ziffern[0]);
  for (int i = 1; i < k; ++i) t += (i == k - 1 ? " und " : ", ") + Zahl(ziffern[i]);
  return t;
}

// Quadrants are numbered 1 to 9, row by row; the integer divisions drop the place within the
// quadrant. Row 5, column 8 gives 3 * (4 / 3) + 7 / 3 + 1 = 3 + 2 + 1 = 6.
int QuadrantVon(int z, int s) {
  return 3 * ((z - 1) / 3) + (s - 1) / 3 + 1;
}

// The units to look at first: where the finding is, without giving away the cell or the digit.
std::vector<Einheit> Wohin(const Fund& f) {
  switch (f.Art) {
    case FundArt::Einzelner:
      // Only the row is named here; naming the cell would already give the step away, as it has
      // just one candidate.
      if (f.Pruefung == kEinzigeOption) return {{1, f.Platz.Z}};
      return {f.Einheiten[0]};
    case FundArt::Einsiedler:
      // The quadrant is worked out from the cell, not taken from the units of the finding.
      return {{3, uint8_t(QuadrantVon(f.Platz.Z, f.Platz.S))}};
    case FundArt::Fisch:
      return {f.Einheiten.begin(), f.Einheiten.begin() + f.AnzEinheiten};
    default:
      return {f.Einheiten[0]};
  }
}

std::string Aufzaehlung(const std::vector<Einheit>& e) {
  std::string t;
  for (std::size_t i = 0; i < e.size(); ++i)
    t += (i == 0 ? "" : i + 1 == e.size() ? " und " : ", ") + Einheitname(e[i]);
  return t;
}

// The candidates of empty cells that the finding strikes, a cell per line.
std::string Streichungen(const Fund& f, const Brett& b) {
  std::string t;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const Maske m = f.Gestrichen[z][s];
      // Strikes in filled cells are left out, as they change nothing the player can see.
      if (m == 0 || b.Setzungen[z][s] != 0) continue;
      t += "\r" + Feldname(z, s) + ": ";
      bool erste = true;
      for (int n = 1; n <= 9; ++n)
        if (m & Bit(n)) {
          t += (erste ? "" : ", ") + Zahl(n);
          erste = false;
        }
    }
  // Every cell's line brings its own leading line break, and the heading appears only when there
  // is a line to follow it. The empty result lets callers append this text without asking first.
  return t.empty() ? t : "\rGestrichen werden diese Optionen:" + t;
}

// A subset told by the cells that hold it, which the second press frames: so many digits that
// can stand only in so many cells of a unit fill exactly these cells.
std::string Teilmengentext(const Fund& f) {
  // The cells are separated by semicolons because the name of a cell has a comma of its own
  // ("Zeile 1, Spalte 2").
  std::string zellen;
  for (int i = 0; i < f.AnzZellen; ++i)
    zellen += (i == 0 ? "" : i + 1 == f.AnzZellen ? " und " : "; ") + Feldname(f.Zellen[i].Z, f.Zellen[i].S);
  const bool eins = f.AnzZellen == 1;
  return "In " + Einheitname(f.Einheiten[0]) + " können " + Ziffernliste(f.Ziffern) + " nur in " +
         (eins ? std::string("dem Feld ") : "den " + Zahl(f.AnzZellen) + " Feldern ") + zellen +
         " stehen.\r" +
         (eins ? "Dieses Feld nimmt also genau diese Ziffer auf; seine"
               : "Diese Felder nehmen also genau diese Ziffern auf; ihre") +
         " anderen Optionen fallen weg.";
}

// In the notes mode the step strikes from the marks the player sees; a cell without marks showed
// the computed candidates, which the step strikes as always.
void StreicheAusMarken(const Fund& f, const Brett& b, Notizinhalt& n) {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      Maske& m = n.Marken[z][s];
      // A cell without marks must stay without: setting the candidates in Zurueck would turn it
      // into a marked one. In the others the struck digits go first and those given back are added
      // after, so marks 2, 5, 7 with 5 struck become 2, 7.
      if (b.Setzungen[z][s] == 0 && (m & kAlleOptionen) != 0)
        m = Maske((m & ~f.Gestrichen[z][s]) | (f.Zurueck[z][s] & kAlleOptionen));
    }
}

std::string Folge(const Fund& f) {
  return "\rDamit steht fest: In " + Feldname(f.Platz.Z, f.Platz.S) + " steht die " + Zahl(f.Ziffer) + ".";
}
}  // namespace

std::optional<Fund> NaechsterSchritt::Suche(const Brett& b) {
  // The eliminations come before the search for a cell with one candidate: as long as they can
  // still strike something they win, so a lone candidate is reported only when rows, columns and
  // quadrants have nothing left to remove.
  static constexpr int kReihenfolge[] = {1, 2, 3, kEinzigeOption, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  for (const int nr : kReihenfolge) {
    if (nr == kEinzigeOption) {
      for (int z = 1; z <= 9; ++z)
        for (int s = 1; s <= 9; ++s) {
          const Maske m = b.Opt[z][s] & kAlleOptionen;
          if (b.Setzungen[z][s] != 0 || AnzahlBits(m) != 1) continue;
          Fund f;
          f.Pruefung = kEinzigeOption;
          f.Art = FundArt::Einzelner;
          f.NeueEinheit(1, z);
          f.NeueZelle(z, s);
          f.Ziffern = m;
          f.Platz = {uint8_t(z), uint8_t(s)};
          // Bit n stands for digit n, so with a single bit set the number of zeros below it is the
          // digit: a mask of 128 gives 7.
          f.Ziffer = std::countr_zero(unsigned(m));
          return f;
        }
      continue;
    }
    // A fresh copy for each check: a check works on the board it is given, and neither b nor the
    // next check may see what it struck.
    Brett kopie = b;
    Pruefverfahren v(kopie);
    ErsterFortschritt erster(kopie);
    v.Hoerer(&erster);
    v.Pruefung(nr);
    if (erster.Fund_) return erster.Fund_;
  }
  return std::nullopt;
}

std::optional<Weiterfund> HinweisSchritt(const Brett& b, const Weiterkontext& k) {
  if (const std::optional<Fund> f = NaechsterSchritt::Suche(b)) {
    Weiterfund w;
    // Copies only the Fund part; the fields a Weiterfund adds keep their defaults, and Verfahren 0
    // is how the callers recognise a check of the list.
    static_cast<Fund&>(w) = *f;
    return w;
  }
  return SucheWeiter(b, k);
}

Ort NaechsterSchritt::Ratefeld(const Brett& b) {
  Ort o{};
  // One more than a cell can have, so the first empty cell is taken at once. The strict comparison
  // then keeps the earlier cell on a tie: counts of 4, 2, 2 choose the second. Without an empty
  // cell the result keeps row 0.
  int wenigste = 10;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const int a = AnzahlBits(Maske(b.Opt[z][s] & kAlleOptionen));
      if (b.Setzungen[z][s] == 0 && a < wenigste) {
        wenigste = a;
        o = {uint8_t(z), uint8_t(s)};
      }
    }
  return o;
}

void NaechsterSchritt::NaechsterSchrittClick() {
  const Verlauf::Aenderung aenderung(v_);
  const long jetzt = v_.Handlungen();
  // The press itself accounts for one action: after a press at 17 the next one continues at 18,
  // while 19 means that something else came between. Digits and candidates are compared too, the
  // latter through Sicht() so that changed marks count in the notes mode.
  const bool dabei =
      gedrueckt_ > 0 && jetzt == handlung_ + 1 && b_.Setzungen == setzungen_ && Sicht().Opt == optionen_;
  if (!dabei) gedrueckt_ = 0;
  if (gedrueckt_ == 0) {
    // When Erster has no step to show, the count stays at 0 and the next press examines the board
    // anew.
    if (Erster()) gedrueckt_ = 1;
  } else if (gedrueckt_ == 1) {
    Zweiter();
    gedrueckt_ = 2;
  } else {
    Dritter();
    gedrueckt_ = 0;
  }
  handlung_ = jetzt;
  setzungen_ = b_.Setzungen;
  optionen_ = Sicht().Opt;
}

Brett NaechsterSchritt::Sicht() const {
  return n_.Modus ? MarkenAlsOptionen(b_, n_.Inhalt) : b_;
}

// Callers draw their frames before they come here, so that the picture is complete when the text
// appears.
void NaechsterSchritt::Hinweis(const std::string& text) {
  r_.Erklaerbild();
  o_.GitterHinweis(kTitel, text, "weiter");
}

// Reads fund_, which must therefore be set before the call.
void NaechsterSchritt::RahmenEinheiten() {
  const std::vector<Einheit> einheiten = fund_.Verfahren != 0 ? WeiterEinheiten(fund_) : Wohin(fund_);
  for (const Einheit& e : einheiten) r_.ZeichneUmrandungEinheit(e.Art, e.Nr, Farben::Blau);
}

// The tests build on each other: LoesungIn is asked only once the solution is known to be unique,
// and a step is searched for only when no digit is wrong and no empty cell lacks its solution
// digit. True is returned only after fund_ has been set.
bool NaechsterSchritt::Erster() {
  const Brett b = Sicht();
  const Abgleich a = Vergleiche(b);
  if (a.AnzLoesungen != 1) {
    Hinweis(a.AnzLoesungen == 0
                ? "Die Startwerte haben keine Lösung.\rEinen nächsten Schritt gibt es daher nicht."
                : "Die Startwerte haben mehr als eine Lösung.\rEinen nächsten Schritt, der zu "
                  "der Lösung führt, gibt es daher nicht.");
    return false;
  }
  if (!a.Falsch.empty()) {
    // A wrong digit first: every step from here would build on it.
    for (const Ort& o : a.Falsch) r_.ZeichneUmrandungFeld(o.Z, o.S, Farben::Rot);
    Hinweis(FalscheZiffern(a, b) + "\rLöschen Sie sie, bevor es weitergeht.");
    return false;
  }
  std::string fehlt;
  bool leer = false;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      if (b.Setzungen[z][s] != 0) continue;
      leer = true;
      // A cell that has lost its solution digit would lead the checks to wrong conclusions. All
      // such cells are gathered, so that the player sees them in one go.
      if (b.Optionen(z, s, a.LoesungIn(z, s))) continue;
      r_.ZeichneUmrandungFeld(z, s, Farben::Rot);
      fehlt += "\r" + Feldname(z, s) + ": " + Zahl(a.LoesungIn(z, s));
    }
  if (!leer) {
    Hinweis("Das SUDOKU ist gelöst.");
    return false;
  }
  if (!fehlt.empty()) {
    Hinweis("In diesen Feldern fehlt unter den Optionen die Ziffer der Lösung:" + fehlt +
            "\r„Eimfache Prüfung“ berechnet die Optionen aus den Ziffern neu.");
    return false;
  }
  // The start values have exactly one solution (above): the uniqueness tests may be used.
  const std::optional<Weiterfund> schritt = HinweisSchritt(b, {true});
  if (!schritt) {
    // "Lösen" guesses on the computed candidates, whatever the player noted.
    const Ort o = Ratefeld(b_);
    r_.ZeichneUmrandungFeld(o.Z, o.S, Farben::Rot);
    Hinweis(
        "Keine der Prüfungen kommt hier weiter: von hier an geht es nur mit Raten.\r„Lösen“ würde zuerst "
        "in " +
        Feldname(o.Z, o.S) + " raten.");
    return false;
  }
  // Kept for the next two presses, which explain and apply exactly this step.
  fund_ = *schritt;
  if (fund_.Verfahren != 0) {
    RahmenEinheiten();
    if (fund_.AnzEinheiten == 0)
      for (int i = 0; i < fund_.AnzZellen; ++i)
        r_.ZeichneUmrandungFeld(fund_.Zellen[std::size_t(i)].Z, fund_.Zellen[std::size_t(i)].S, Farben::Blau);
    const Verfahrensangabe* v = Verfahren(fund_.Verfahren);
    Hinweis(std::string("Weiteres Verfahren: „") + (v ? v->Name : "") +
            "“\rDie vierzehn Prüfungen kommen hier nicht weiter.\rSehen Sie sich " + WeiterOrt(fund_) +
            " genauer an.");
    return true;
  }
  RahmenEinheiten();
  const std::string pruefung = fund_.Pruefung == kEinzigeOption
                                   ? std::string("ein Feld mit nur einer Option")
                                   : "„" + std::string(kPruefliste[std::size_t(fund_.Pruefung)].Titel) + "“";
  Hinweis("Stufe " + Zahl(fund_.Stufe()) + ": " + pruefung + "\rSehen Sie sich " + Aufzaehlung(Wohin(fund_)) +
          " genauer an.");
  return true;
}

void NaechsterSchritt::Zweiter() {
  const Weiterfund& f = fund_;
  RahmenEinheiten();
  for (int i = 0; i < f.AnzZellen; ++i) r_.ZeichneUmrandungFeld(f.Zellen[i].Z, f.Zellen[i].S, Farben::Rot);
  // Gives the same candidates the step was found on, since the click handler has just compared
  // them.
  const Brett b = Sicht();
  std::string text;
  // Further techniques bring their own explanation and do not go through the kinds below; the
  // chain is drawn before the text is shown.
  if (f.Verfahren != 0) {
    ZeichneKette(o_, g_, f);
    Hinweis(WeiterErklaerung(fund_) + Streichungen(f, b) + (f.Ziffer != 0 ? Folge(f) : std::string()));
    return;
  }
  switch (f.Art) {
    case FundArt::Elimination: {
      const bool eine = AnzahlBits(f.Ziffern) == 1;
      const Einheit& e = f.Einheiten[0];
      text = "In " + Einheitname(e) + (eine ? " steht bereits " : " stehen bereits ") +
             Ziffernliste(f.Ziffern) + ".\r" + (eine ? "Sie kann" : "Sie können") +
             " in keinem anderen Feld " +
             (e.Art == 3   ? "dieses Quadranten"
              : e.Art == 2 ? "dieser Spalte"
                           : "dieser Zeile") +
             " stehen." + Streichungen(f, b);
      break;
    }
    case FundArt::Einzelner:
      // Two different reasons share this kind: a cell with one candidate left, or a digit with one
      // place left in a unit.
      text = f.Pruefung == kEinzigeOption
                 ? "In " + Feldname(f.Platz.Z, f.Platz.S) + " ist nur noch die Option " + Zahl(f.Ziffer) +
                       " übrig."
                 : "In " + Einheitname(f.Einheiten[0]) + " kann die " + Zahl(f.Ziffer) + " nur noch in " +
                       Feldname(f.Platz.Z, f.Platz.S) + " stehen.";
      text += Folge(f);
      break;
    case FundArt::Einsiedler:
      text = Erklaerungstext(f) + "\rDie Ziffern in Zeile, Spalte und Quadrant von " +
             Feldname(f.Platz.Z, f.Platz.S) + " lassen nur die " + Zahl(f.Ziffer) + " zu." + Folge(f);
      break;
    case FundArt::Teilmenge:
      text = Teilmengentext(f) + Streichungen(f, b);
      break;
    default:
      text = Erklaerungstext(f) + Streichungen(f, b);
      break;
  }
  Hinweis(text);
}

void NaechsterSchritt::Dritter() {
  Brett& b = b_;
  const Fund& f = fund_;
  // Must come before the digit is placed, because it passes over cells that are filled on b.
  if (n_.Modus) StreicheAusMarken(f, b, n_.Inhalt);
  std::string text;
  if (f.Ziffer != 0) {
    // What the finding strikes besides goes with it, as on the solving path; the digit is placed
    // as "Alle eindeutig bestimmten Werte einsetzen" places, the active cell kept.
    f.WendeAn(b);
    // ZifferEingabe is given no cell; it is steered by the active one, which is moved to the
    // target for the entry and put back afterwards.
    const int altZ = b.Aktive_Zeile, altS = b.Aktive_Spalte;
    a_.SetzeAktiv(altZ, altS, false);
    b.Aktive_Zeile = f.Platz.Z;
    b.Aktive_Spalte = f.Platz.S;
    a_.SetzeAktiv(f.Platz.Z, f.Platz.S, true);
    eingabe_.ZifferEingabe(std::string(1, char('0' + f.Ziffer)), Farben::Gruen);
    // Reads the active cell from b again instead of using f.Platz, so the right cell is released
    // even if the entry moved it.
    a_.SetzeAktiv(b.Aktive_Zeile, b.Aktive_Spalte, false);
    b.Aktive_Zeile = altZ;
    b.Aktive_Spalte = altS;
    a_.SetzeAktiv(altZ, altS, true);
    text = "Die " + Zahl(f.Ziffer) + " steht jetzt in " + Feldname(f.Platz.Z, f.Platz.S) + ".";
  } else {
    // The strikes are made first, so that the check after the entry and the redrawing work on the
    // new candidates.
    f.WendeAn(b);
    eingabe_.PruefungNachEingabe();
    r_.AnzOptBer();
    r_.ZeichneGanzNeu();
    text = "Die Optionen sind gestrichen.";
  }
  Hinweis(text);
}
