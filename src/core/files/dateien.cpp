// "Daten speichern", "Öffnen", "Feld speichern" and "Bild speichern".

#include "files/dateien.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "files/textdatei.h"
#include "gitterlupe.h"

namespace {
// A puzzle file is a comment line and nine rows.
constexpr std::size_t kRaetselZeilen = 10;
}  // namespace

// Saves the puzzle, the memo's grid or a picture, and loads puzzles onto the board. The two text
// exports build their lines first and hand them to Schreibe, which reports a failure. Opening
// reads the file, offers it to RT.OeffneRaetselzeilen and otherwise goes through RaetselEinlesen,
// which extracts the digits, to StartwerteLaden, which enters them one by one and takes a
// snapshot. WerteAlsMenge enters a set of digits in one go instead. All of them work on the shared
// Gitterlupe g_.
std::vector<std::string> RaetselZeilen(const std::string& kommentar, const Brett& b) {
  std::vector<std::string> zeilen{kommentar};
  for (int z = 1; z <= 9; ++z) {
    std::string t;
    for (int s = 1; s <= 9; ++s) {
      const int v = b.Setzungen[z][s];
      t += char('0' + (v >= 0 && v <= 9 ? v : 0));
    }
    zeilen.push_back(t);
  }
  return zeilen;
}

std::vector<std::string> FeldZeilen(const std::vector<std::string>& memo) {
  std::vector<std::string> feld;
  // These are the digit rows of the memo; indexes 0, 1, 5 and 9 hold the comment and the
  // separators.
  for (std::size_t memoZeile : {2, 3, 4, 6, 7, 8, 10, 11, 12}) {
    const std::string_view zeile =
        memoZeile < memo.size() ? std::string_view(memo[memoZeile]) : std::string_view();
    // Counts characters, not bytes, so an umlaut typed into the memo does not shift the columns
    // behind it.
    const auto zeichen = Textdatei::Zeichen(zeile, 11);
    std::string t;
    // Positions 3 and 7 are the gaps between the groups: "530 070 000" becomes "530070000". A row
    // that is too short is filled up with zeros.
    for (std::size_t pos : {0, 1, 2, 4, 5, 6, 8, 9, 10})
      if (pos < zeichen.size())
        t += zeichen[pos];
      else
        t += '0';
    feld.push_back(t);
  }
  return feld;
}

void Dateien::Registriere() {
  auto& b = g_.Befehle;
  // The commands capture this, so the object must outlive their use in the table.
  b["OeffnenBt"] = [this] { OeffnenBtClick(); };
  b["SpeichernBt"] = [this] { SpeichernBtClick(); };
  b["Bildsp"] = [this] { BildspClick(); };
  b["DatMenSp"] = [this] { DatMenSpClick(); };
}

void Dateien::Schreibe(const std::string& pfad, const std::vector<std::string>& zeilen) {
  if (const auto e = g_.DZ.Schreiben(pfad, zeilen); e.Gescheitert())
    g_.O.Meldung(Textdatei::SchreibfehlerText(pfad, e));
}

void Dateien::SpeichernBtClick() {
  // The lines are built before the dialog opens, so the file gets the board as it was at the
  // click.
  const std::vector<std::string> zeilen = RaetselZeilen(g_.E["SudKommentarEd"].Text, g_.B);
  if (const auto pfad = g_.O.DateiZumSpeichern()) Schreibe(*pfad, zeilen);
}

void Dateien::DatMenSpClick() {
  const std::vector<std::string> zeilen = FeldZeilen(g_.E["Startdaten"].Zeilen);
  if (const auto pfad = g_.O.DateiZumSpeichern()) Schreibe(*pfad, zeilen);
}

void Dateien::OeffnenBtClick() {
  const auto pfad = g_.O.DateiZumOeffnen();
  if (!pfad) return;
  // The file is read completely before the board changes, so a file that cannot be used leaves
  // the current puzzle as it was.
  const auto zeilen = g_.DZ.Lesen(*pfad);
  if (!zeilen) {
    g_.O.Meldung("Die Datei " + *pfad + "\rkonnte nicht geöffnet werden.");
    return;
  }
  // Comes before the length check, so a file of fewer than ten lines can still be accepted here.
  if (g_.RT.OeffneRaetselzeilen(*pfad, *zeilen)) return;
  if (zeilen->size() < kRaetselZeilen) {
    g_.O.Meldung("Die Datei " + *pfad + "\rumfasst nur " + std::to_string(zeilen->size()) +
                 " Zeilen.\rEine SUDOKU-Datei besteht aus einer Kommentarzeile und neun Zeilen mit "
                 "Ziffern.\rAbbruch.");
    return;
  }
  RaetselEinlesen(*pfad, *zeilen);
}

void Dateien::RaetselEinlesen(const std::string& pfad, const std::vector<std::string>& zeilen) {
  Einzeilig::Ziffern ziffern{};
  // Only the lines that count go into the memo; the snapshot replaces them anyway.
  const std::size_t anzahl = std::min(zeilen.size(), kRaetselZeilen);
  for (std::size_t z = 1; z < anzahl; ++z) {
    const auto zeichen = Textdatei::Zeichen(zeilen[z], 9);
    for (std::size_t j = 1; j <= zeichen.size(); ++j) {
      const std::string_view c = zeichen[j - 1];
      // Anything but 1 to 9 leaves the cell at 0 but still takes up its column, so "." or "0" can
      // mark an empty cell.
      if (c.size() == 1 && c[0] >= '1' && c[0] <= '9') ziffern[(z - 1) * 9 + (j - 1)] = uint8_t(c[0] - '0');
    }
  }
  const std::string kommentar = zeilen.empty() ? std::string() : zeilen[0];
  StartwerteLaden(ziffern, std::vector<std::string>(zeilen.begin(), zeilen.begin() + std::ptrdiff_t(anzahl)),
                  kommentar + " - Eingelesene Startwerte von Datei " + pfad + " " + g_.O.DatumZeit());
}

void Dateien::StartwerteLaden(const Einzeilig::Ziffern& ziffern, const std::vector<std::string>& memo,
                              const std::string& kommentar) {
  Gitterlupe& g = g_;
  g.SudokuNeu();
  g.F.EingabeStartwerte = true;
  if (!memo.empty()) g.E["Startdaten"].Zeilen = memo;
  for (std::size_t i = 0; i < ziffern.size(); ++i) {
    if (ziffern[i] < 1 || ziffern[i] > 9) continue;
    // The previous cell is switched off before the next one is switched on; a 0 in row or column
    // means that no cell is active.
    if (g.B.Aktive_Zeile != 0 && g.B.Aktive_Spalte != 0)
      g.SetzeAktiv(g.B.Aktive_Zeile, g.B.Aktive_Spalte, false);
    // Index 11 gives row 2, column 3.
    g.SetzeAktiv(int(i / 9) + 1, int(i % 9) + 1, true);
    g.ZifferEingabe(std::string(1, char('0' + ziffern[i])), Farben::Schwarz);
  }
  g.F.EingabeStartwerte = false;
  g.E["NeuBt"].Caption = "Neu";
  // Must precede DatenSpClick, which copies this text into the memo and the snapshot's heading.
  g.E["SudKommentarEd"].Text = kommentar;
  g.ZW.DatenSpClick();
  // Taken after all digits are entered, so the start state includes the candidates as the input
  // left them.
  g.B.SetzungenStart = g.B.Setzungen;
  g.B.OptStart = g.B.Opt;
}

bool Dateien::WerteAlsMenge(const Einzeilig::Ziffern& ziffern) {
  Gitterlupe& g = g_;
  // Boxes 1 to 3 must be checked and 4 to 14 unchecked; any other setting is refused before the
  // board is touched.
  for (int nr = 1; nr <= 14; ++nr)
    if (g.E[Pruefungen::KastenName[nr]].Checked != (nr <= 3)) return false;
  Brett& b = g.B;
  int letzte = -1;
  for (int i = 0; i < int(ziffern.size()); ++i) {
    const int v = ziffern[std::size_t(i)];
    if (v < 1 || v > 9) continue;
    if (b.Setzungen[i / 9 + 1][i % 9 + 1] != 0) return false;
    letzte = i;
  }
  // No digit to enter counts as success, with the board unchanged.
  if (letzte < 0) return true;
  const Feld9x9<int> vorher = b.Setzungen;
  for (int i = 0; i <= letzte; ++i) {
    const int v = ziffern[std::size_t(i)];
    if (v >= 1 && v <= 9) b.Setzungen[i / 9 + 1][i % 9 + 1] = v;
  }
  if (b.Doppelt()) {
    // Only Setzungen has been changed up to here, so restoring it undoes everything.
    b.Setzungen = vorher;
    return false;
  }
  for (int i = 0; i <= letzte; ++i) {
    const int z = i / 9 + 1, s = i % 9 + 1;
    // Every target cell was empty, so a difference from vorher marks exactly the cells entered
    // now.
    if (b.Setzungen[z][s] == vorher[z][s]) continue;
    // Steps follow the grid order: with Takt at 4 the first digit entered gets 5, the next 6.
    b.Schritt[z][s] = ++b.Takt;
    b.Opt[z][s] = 0;
    b.ClZiffer[z][s] = Farben::Schwarz;
  }
  if (b.Aktive_Zeile != 0 && b.Aktive_Spalte != 0) g.SetzeAktiv(b.Aktive_Zeile, b.Aktive_Spalte, false);
  g.SetzeAktiv(letzte / 9 + 1, letzte % 9 + 1, true);
  g.PruefungNachEingabe();
  g.AnzOptBer();
  g.ZeichneGanzNeu();
  return true;
}

void Dateien::BildspClick() {
  const auto pfad = g_.O.BildDateiZumSpeichern();
  if (!pfad) return;
  std::string format = std::filesystem::path(*pfad).extension().string();
  // The extension includes its dot, so this catches both a missing extension and a lone ".".
  if (format.size() < 2) {
    g_.O.Meldung("Das Bild wurde nicht gespeichert.\rDer Dateiname " + *pfad +
                 "\rnennt kein Bildformat. Bitte eine Endung wie .png, .bmp oder .jpg angeben.");
    return;
  }
  format.erase(0, 1);
  // ".PNG" ends up as "png". The unsigned char parameter matters because std::tolower is undefined
  // for negative values other than EOF.
  std::transform(format.begin(), format.end(), format.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  const auto bild = g_.O.BildDaten(format);
  using Art = Textdatei::Ergebnis::Art;
  // If no picture data came back, the file is not touched and the case is treated as Art::Fehler,
  // whose notice names both possible causes.
  const Textdatei::Ergebnis e = bild ? g_.DZ.Ersetzen(*pfad, *bild) : Textdatei::Ergebnis{Art::Fehler};
  if (!e.Gescheitert()) return;
  if (e.art != Art::Fehler)
    g_.O.Meldung("Das Bild wurde nicht gespeichert.\r" + Textdatei::SchreibfehlerText(*pfad, e));
  else
    g_.O.Meldung(
        "Das Bild wurde nicht gespeichert.\rDie Datei " + *pfad +
        "\rkonnte nicht geschrieben werden: Entweder nennt ihre Endung kein bekanntes Bildformat, oder "
        "sie ist nicht beschreibbar.");
}
