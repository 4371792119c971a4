/*
 * Carries puzzles between text and board. Copying writes the digits as one line; pasting and
 * opening turn text into 81 digits and hand them to StartwerteLaden, with a note of where they
 * came from. For a file the nine-line grid is tried first, then the list of one-line puzzles. The
 * parsing functions touch no board, so lines that hold no puzzle leave it as it was.
 */
#include "fenster/raetseltausch.h"

#include "board/brett.h"
#include "fenster/eingabe.h"
#include "fenster/verlauf.h"
#include "oberflaeche/oberflaeche.h"

namespace {
// The rows of a puzzle file as this program writes them: nine digits each.
bool IstZiffernzeile(const std::string& zeile) {
  if (zeile.size() != 9) return false;
  for (char c : zeile)
    if (c < '0' || c > '9') return false;
  return true;
}

// A comment line followed by nine digit rows. Its comment line may itself look like a puzzle
// line, which is why this shape is tested before the first line is believed.
bool IstEigeneRaetseldatei(const std::vector<std::string>& zeilen) {
  if (zeilen.size() < 10) return false;
  for (std::size_t i = 1; i <= 9; ++i)
    if (!IstZiffernzeile(zeilen[i])) return false;
  return true;
}

// An empty string counts as empty too; a carriage return left at the end of a line does not.
bool IstLeer(std::string_view zeile) {
  return zeile.find_first_not_of(" \t") == std::string_view::npos;
}
}  // namespace

// Only the first non-empty line decides whether this is a puzzle list. Later lines that cannot be
// read are skipped, so a puzzle's number counts the readable ones: in a file of puzzle, note,
// puzzle, number 2 is the third line.
std::vector<Einzeilig::Ziffern> EinzeiligeRaetsel(const std::vector<std::string>& zeilen) {
  if (IstEigeneRaetseldatei(zeilen)) return {};
  std::vector<Einzeilig::Ziffern> raetsel;
  bool erste = true;
  for (const std::string& zeile : zeilen) {
    if (IstLeer(zeile)) continue;
    const auto ziffern = Einzeilig::LiesZeile(zeile);
    if (erste && !ziffern) return {};
    erste = false;
    if (ziffern) raetsel.push_back(*ziffern);
  }
  return raetsel;
}

std::optional<Einzeilig::Ziffern> NeunzeiligesRaetsel(const std::vector<std::string>& zeilen) {
  std::size_t anzahl = zeilen.size();
  while (anzahl > 0 && IstLeer(zeilen[anzahl - 1])) --anzahl;
  // Only trailing empty lines were cut, so nine rows with an empty line above them count as ten
  // and are refused.
  if (anzahl != 9) return std::nullopt;
  std::string block;
  // Nine cells and the 72 zeros make the 81 of a full grid; eight cells would make only 80.
  for (std::size_t i = 0; i < anzahl; ++i) {
    // Each line one row: a short row must not borrow cells from the next.
    if (!Einzeilig::LiesText(zeilen[i] + std::string(72, '0'))) return std::nullopt;
    block += zeilen[i] + '\n';
  }
  return Einzeilig::LiesText(block);
}

std::string Raetseltausch::Kopieren() const {
  return Einzeilig::Schreibe(b_.Setzungen);
}

void Raetseltausch::Einfuegen(std::string_view text) {
  // Taken before the load, so that it captures the board about to be replaced. After a refused
  // paste the board is unchanged and no undo step arises.
  const Verlauf::Aenderung aenderung(v_);
  const auto ziffern = Einzeilig::LiesText(text);
  if (!ziffern) {
    o_.HinweisDialog("Rätsel einfügen",
                     "Die Zwischenablage enthält kein Rätsel.\rErwartet werden 81 Zeichen, Zeile für "
                     "Zeile: 1 bis 9 für eine Ziffer, 0 oder . für ein leeres Feld.",
                     "weiter");
    return;
  }
  eingabe_.StartwerteLaden(*ziffern, {Einzeilig::Schreibe(*ziffern)},
                           "Aus der Zwischenablage eingefügt " + o_.DatumZeit());
}

bool Raetseltausch::OeffneRaetselzeilen(const std::string& pfad, const std::vector<std::string>& zeilen) {
  if (const auto gitter = NeunzeiligesRaetsel(zeilen)) {
    // A grid was found, so there are at least nine lines and begin() + 9 is valid; empty lines
    // after them stay out of the memo.
    eingabe_.StartwerteLaden(*gitter, std::vector<std::string>(zeilen.begin(), zeilen.begin() + 9),
                             "Eingelesene Startwerte von Datei " + pfad + " " + o_.DatumZeit());
    return true;
  }
  const auto raetsel = EinzeiligeRaetsel(zeilen);
  // False is kept for lines that hold no puzzle. A cancelled question below returns true, because
  // the file was recognised.
  if (raetsel.empty()) return false;
  const int anzahl = int(raetsel.size());
  int nr = 1;
  if (anzahl > 1) {
    const auto wahl = o_.ZahlErfragen("Öffnen",
                                      "Die Datei " + pfad + "\renthält " + std::to_string(anzahl) +
                                          " Rätsel.\rWelches soll eingelesen werden (1 bis " +
                                          std::to_string(anzahl) + ")?",
                                      1, anzahl, 1);
    // Cancelled, or an answer that names no puzzle: the board stays.
    if (!wahl || *wahl < 1 || *wahl > anzahl) return true;
    nr = *wahl;
  }
  // The numbers offered start at 1, the vector at 0: answer 3 takes raetsel[2].
  const Einzeilig::Ziffern& ziffern = raetsel[std::size_t(nr - 1)];
  const std::string herkunft =
      anzahl > 1 ? "Rätsel " + std::to_string(nr) + " von " + std::to_string(anzahl) + " - " : "";
  eingabe_.StartwerteLaden(ziffern, {Einzeilig::Schreibe(ziffern)},
                           herkunft + "Eingelesene Startwerte von Datei " + pfad + " " + o_.DatumZeit());
  return true;
}
