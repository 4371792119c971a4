// "Daten speichern", "Öffnen", "Feld speichern" and "Bild speichern".

#include "fenster/dateien.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "display/anzeige.h"
#include "fenster/eingabe.h"
#include "fenster/raetseltausch.h"
#include "oberflaeche/oberflaeche.h"
#include "textdatei/dateizugriff.h"
#include "textdatei/fehlergrund.h"
#include "textdatei/textdatei.h"

namespace {
// A puzzle file is a comment line and nine rows.
constexpr std::size_t kRaetselZeilen = 10;
}  // namespace

std::vector<std::string> RaetselZeilen(const std::string& kommentar, const Brett& b) {
  std::vector<std::string> zeilen{kommentar};
  for (int z = 1; z <= 9; ++z) {
    std::string t;
    for (int s = 1; s <= 9; ++s) {
      const int v = b.Setzungen[z][s];
      // A value outside 0..9 is written as an empty cell, so each row keeps exactly nine digits.
      t += char('0' + (v >= 0 && v <= 9 ? v : 0));
    }
    zeilen.push_back(t);
  }
  return zeilen;
}

// The positions fit the template set in the Bedienung constructor: "530 070 000" becomes
// "530070000". A short row such as "53" is filled up to "530000000". Characters that are present
// are copied unchecked, so a blank in a digit position stays a blank.
std::vector<std::string> FeldZeilen(const std::vector<std::string>& memo) {
  std::vector<std::string> feld;
  for (std::size_t memoZeile : {2, 3, 4, 6, 7, 8, 10, 11, 12}) {
    const std::string_view zeile =
        memoZeile < memo.size() ? std::string_view(memo[memoZeile]) : std::string_view();
    const auto zeichen = Textdatei::Zeichen(zeile, 11);
    std::string t;
    for (std::size_t pos : {0, 1, 2, 4, 5, 6, 8, 9, 10})
      if (pos < zeichen.size())
        t += zeichen[pos];
      else
        t += '0';
    feld.push_back(t);
  }
  return feld;
}

void Dateien::Schreibe(const std::string& pfad, const std::vector<std::string>& zeilen) {
  if (const auto e = dz_.Schreiben(pfad, zeilen); e.Gescheitert())
    o_.Meldung(Textdatei::SchreibfehlerText(pfad, e));
}

void Dateien::SpeichernBtClick() {
  // The lines are built before the dialog opens; cancelling it simply writes nothing.
  const std::vector<std::string> zeilen = RaetselZeilen(e_[Bedienelement::SudKommentarEd].Text, b_);
  if (const auto pfad = o_.DateiZumSpeichern()) Schreibe(*pfad, zeilen);
}

void Dateien::DatMenSpClick() {
  const std::vector<std::string> zeilen = FeldZeilen(e_[Bedienelement::Startdaten].Zeilen);
  if (const auto pfad = o_.DateiZumSpeichern()) Schreibe(*pfad, zeilen);
}

void Dateien::OeffnenBtClick() {
  const auto pfad = o_.DateiZumOeffnen();
  if (!pfad) return;
  // The file is read completely before the board changes, so a file that cannot be used leaves
  // the current puzzle as it was.
  int fehlernummer = 0;
  const auto zeilen = dz_.Lesen(*pfad, &fehlernummer);
  if (!zeilen) {
    o_.Meldung("Die Datei " + *pfad + "\rkonnte nicht geöffnet werden." +
               Textdatei::GrundZeile(fehlernummer));
    return;
  }
  // Must come before the length check: a file of puzzle lines may have fewer than ten lines and
  // would otherwise be refused. True means the file has been dealt with.
  if (rt_.OeffneRaetselzeilen(*pfad, *zeilen)) return;
  if (zeilen->size() < kRaetselZeilen) {
    o_.Meldung("Die Datei " + *pfad + "\rumfasst nur " + std::to_string(zeilen->size()) +
               " Zeilen.\rEine SUDOKU-Datei besteht aus einer Kommentarzeile und neun Zeilen mit "
               "Ziffern.\rAbbruch.");
    return;
  }
  RaetselEinlesen(*pfad, *zeilen);
}

// Also copes with fewer than ten lines: missing rows and characters leave their cells empty, and
// an empty list gives an empty comment.
void Dateien::RaetselEinlesen(const std::string& pfad, const std::vector<std::string>& zeilen) {
  Einzeilig::Ziffern ziffern{};
  // Only the lines that count go into the memo; the snapshot replaces them anyway.
  const std::size_t anzahl = std::min(zeilen.size(), kRaetselZeilen);
  for (std::size_t z = 1; z < anzahl; ++z) {
    const auto zeichen = Textdatei::Zeichen(zeilen[z], 9);
    for (std::size_t j = 1; j <= zeichen.size(); ++j) {
      const std::string_view c = zeichen[j - 1];
      // Row 2, column 3 goes to index (2 - 1) * 9 + 2 = 11. Other characters, including "0" and
      // those longer than one byte, leave the cell empty but still take up their column.
      if (c.size() == 1 && c[0] >= '1' && c[0] <= '9') ziffern[(z - 1) * 9 + (j - 1)] = uint8_t(c[0] - '0');
    }
  }
  const std::string kommentar = zeilen.empty() ? std::string() : zeilen[0];
  eingabe_.StartwerteLaden(ziffern,
                           std::vector<std::string>(zeilen.begin(), zeilen.begin() + std::ptrdiff_t(anzahl)),
                           kommentar + " - Eingelesene Startwerte von Datei " + pfad + " " + o_.DatumZeit());
}

void Dateien::BildspClick() {
  const auto pfad = o_.BildDateiZumSpeichern();
  if (!pfad) return;
  std::string format = std::filesystem::path(*pfad).extension().string();
  // Catches a missing extension as well as a lone dot, as in "bild.".
  if (format.size() < 2) {
    o_.Meldung("Das Bild wurde nicht gespeichert.\rDer Dateiname " + *pfad +
               "\rnennt kein Bildformat. Bitte eine Endung wie .png, .bmp oder .jpg angeben.");
    return;
  }
  // Drops the dot and lowers the case, so ".PNG" asks for "png".
  format.erase(0, 1);
  // tolower is undefined for negative values, hence the unsigned char.
  std::transform(format.begin(), format.end(), format.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  const auto bild = o_.BildDaten(format);
  using Art = Textdatei::Ergebnis::Art;
  // Without picture data the file is not touched; a made-up Fehler result leads into the same
  // message path.
  const Textdatei::Ergebnis e = bild ? dz_.Ersetzen(*pfad, *bild) : Textdatei::Ergebnis{Art::Fehler};
  if (!e.Gescheitert()) return;
  // Fehler alone does not tell whether format or file was at fault, so its message names both and
  // adds the known reason.
  if (e.art != Art::Fehler)
    o_.Meldung("Das Bild wurde nicht gespeichert.\r" + Textdatei::SchreibfehlerText(*pfad, e));
  else
    o_.Meldung(
        "Das Bild wurde nicht gespeichert.\rDie Datei " + *pfad +
        "\rkonnte nicht geschrieben werden: Entweder nennt ihre Endung kein bekanntes Bildformat, oder "
        "sie ist nicht beschreibbar." +
        (bild ? Textdatei::GrundZeile(e.fehlernummer)
              : "\rGrund: Kein bekanntes Bildformat „" + format + "“."));
}
