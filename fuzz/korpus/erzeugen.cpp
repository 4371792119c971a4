// Writes the seed corpora of the fuzz targets: files made by the program's own writers, driven
// through the core as a user would save them, and the same files with other line ends, a
// byte-order mark, cut short or squeezed onto one line.
//
//   korpus_erzeugen <folder>   writes <folder>/<target>/<name> for every target

#include <deque>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gitterlupe.h"
#include "oberflaeche/stille_oberflaeche.h"
#include "solver/loesdatei.h"
#include "textdatei/textdatei.h"

namespace {

namespace fs = std::filesystem;

// Saves wherever the queue of names says, as if the user had chosen them in the dialog.
class SpeicherOberflaeche : public StilleOberflaeche {
 public:
  std::deque<std::string> Namen;
  std::optional<std::string> DateiZumSpeichern() override {
    if (Namen.empty()) return std::nullopt;
    std::string n = Namen.front();
    Namen.pop_front();
    return n;
  }
};

std::string Bytes(const fs::path& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void Schreibe(const fs::path& pfad, const std::string& bytes) {
  fs::create_directories(pfad.parent_path());
  std::ofstream(pfad, std::ios::binary) << bytes;
}

std::string Ersetze(std::string text, const std::string& alt, const std::string& neu) {
  for (std::size_t pos = 0; (pos = text.find(alt, pos)) != std::string::npos; pos += neu.size())
    text.replace(pos, alt.size(), neu);
  return text;
}

// A file as written and in the forms a file may take on other systems and in other editors.
void Abwandlungen(const fs::path& ordner, const std::string& name, const std::string& crlf) {
  Schreibe(ordner / (name + "_crlf"), crlf);
  Schreibe(ordner / (name + "_lf"), Ersetze(crlf, "\r\n", "\n"));
  Schreibe(ordner / (name + "_cr"), Ersetze(crlf, "\r\n", "\r"));
  Schreibe(ordner / (name + "_bom"), "\xEF\xBB\xBF" + crlf);
  // Every third line end an LF, every other a CR LF or a CR.
  std::string gemischt;
  int n = 0;
  for (const std::string& zeile : Textdatei::InZeilen(crlf)) {
    const char* ende[] = {"\r\n", "\n", "\r"};
    gemischt += zeile + ende[n++ % 3];
  }
  Schreibe(ordner / (name + "_gemischt"), gemischt);
}

constexpr const char* kRaetsel =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// Several solutions: the solver guesses and keeps the variants it finds.
constexpr const char* kMehrdeutig =
    "..2...9..3..........51......3.5....97..3.4.6....97.2.4..62..4..45.....9.....561..";

void Raetsel(Gitterlupe& g, const std::string& raetsel) {
  std::vector<std::string> zeilen{"Saat"};
  for (int z = 0; z < 9; ++z) zeilen.push_back(raetsel.substr(std::size_t(z) * 9, 9));
  g.Dateiwege.RaetselEinlesen("saat.txt", zeilen);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: korpus_erzeugen <folder>\n";
    return 2;
  }
  const fs::path ziel = argv[1];
  const fs::path temp = fs::temp_directory_path() / "gitterlupe-korpus";
  fs::create_directories(temp);
  SpeicherOberflaeche o;
  Gitterlupe g(o);
  g.FormActivate();

  Raetsel(g, kRaetsel);
  o.Namen = {(temp / "raetsel").string(), (temp / "feld").string()};
  g.Befehl(Bedienelement::SpeichernBt);
  g.Befehl(Bedienelement::DatMenSp);
  std::string memo;
  for (const std::string& zeile : g.Elemente[Bedienelement::Startdaten].Zeilen) memo += zeile + "\n";
  // A second state with candidates struck by the checks, then both into the file.
  g.Befehl(Bedienelement::DatenSp);
  o.Namen = {(temp / "zw").string()};
  g.Befehl(Bedienelement::DatenZWSp);

  Raetsel(g, kMehrdeutig);
  g.Elemente[Bedienelement::AlteLoesLoeschBtn].Checked = true;
  g.Befehl(Bedienelement::LoesungBer);
  o.Namen = {(temp / "loes").string()};
  g.Befehl(Bedienelement::LoesSpBtn);

  const std::string raetsel = Bytes(temp / "raetsel"), feld = Bytes(temp / "feld");
  const std::string zw = Bytes(temp / "zw"), loes = Bytes(temp / "loes");
  fs::remove_all(temp);
  if (raetsel.empty() || feld.empty() || zw.empty() || loes.empty()) {
    std::cerr << "a save failed\n";
    return 1;
  }
  const std::string einzeilig = std::string(kRaetsel) + "\n";

  const fs::path t = ziel / "fuzz_textdatei";
  Abwandlungen(t, "raetsel", raetsel);
  Abwandlungen(t, "feld", feld);
  Schreibe(t / "einzeilig", einzeilig);
  Schreibe(t / "leerzeilen", "\r\n\n\r\r\n");

  const fs::path r = ziel / "fuzz_raetseldatei";
  Abwandlungen(r, "raetsel", raetsel);
  Schreibe(r / "feld", feld);
  Schreibe(r / "einzeilig", einzeilig);
  Schreibe(r / "punkte", Ersetze(raetsel, "0", "."));
  Schreibe(r / "kurz", raetsel.substr(0, raetsel.size() / 2));

  const fs::path f = ziel / "fuzz_feldmemo";
  Schreibe(f / "memo", memo);
  Schreibe(f / "einzeilig", einzeilig);
  Schreibe(f / "raetsel", Ersetze(raetsel, "\r\n", "\n"));

  const fs::path z = ziel / "fuzz_zwdatei";
  Abwandlungen(z, "zw", zw);
  Schreibe(z / "kurz", zw.substr(0, zw.size() * 3 / 4));

  // The solve keeps every variant it passes, some 3 KiB each in the file. Files of the first one or
  // two of them are small enough for the fuzzer to try many a second.
  const fs::path l = ziel / "fuzz_loesdatei";
  std::vector<const TLoes*> gefunden;
  LoesListe& liste = g.Loeswerk.Loesungen;
  for (auto v = liste.LoesAnker(); v != liste.Keiner(); v = liste.LoesNachf(v)) gefunden.push_back(&*v);
  if (gefunden.size() < 3) {
    std::cerr << "the solve kept fewer than three variants\n";
    return 1;
  }
  const auto varianten = [&gefunden, &loes](std::size_t n) {
    std::string text = Textdatei::InZeilen(loes).front() + "\r\n";
    for (std::size_t p = 1; p <= n; ++p)
      for (const std::string& zeile : LoesDateiFormat::Block(*gefunden[p - 1], p, p == n))
        text += zeile + "\r\n";
    return text;
  };
  Abwandlungen(l, "loes1", varianten(1));
  Schreibe(l / "loes2_crlf", varianten(2));
  Schreibe(l / "kurz", varianten(2).substr(0, varianten(2).size() * 3 / 4));

  const fs::path lk = ziel / "fuzz_loeskopf";
  const std::string loes1 = varianten(1);
  Schreibe(lk / "loes1", loes1);
  Schreibe(lk / "langer_kopf", std::string(400, 'K') + loes1.substr(loes1.find("\r\n")));

  const fs::path oe = ziel / "fuzz_oeffnen";
  Abwandlungen(oe, "raetsel", raetsel);
  Schreibe(oe / "feld", feld);
  Schreibe(oe / "einzeilig", einzeilig);
  Schreibe(oe / "sammlung", std::string(kRaetsel) + "\r\n" + kMehrdeutig + "\r\n\r\n" + kRaetsel + "\r\n");

  const fs::path ef = ziel / "fuzz_einfuegen";
  Schreibe(ef / "zeile", kRaetsel);
  Schreibe(ef / "block", Ersetze(feld, "\r\n", "\n"));
  Schreibe(ef / "doppelt", "11" + std::string(79, '.'));

  const fs::path em = ziel / "fuzz_entwmemo";
  Abwandlungen(em, "memo",
               "Entwicklungsmemo\r\nIdee: \xC3\x9C"
               "berschrift\r\n\r\nnoch eine\r\n");

  // Eight bytes that choose the sizes of the reads, then a collection with a mark, a comment, every
  // kind of line end and a line beyond the limit.
  const fs::path zl = ziel / "fuzz_zeilenleser";
  const std::string sammlung = "\xEF\xBB\xBF" + std::string(kRaetsel) + "\n# Kommentar\r\n" + kMehrdeutig +
                               "\r" + std::string(1100, '1') + "\n" + kRaetsel;
  Schreibe(zl / "klein", std::string(8, '\x01') + sammlung);
  Schreibe(zl / "gross", std::string(8, '\x7f') + sammlung);

  // Arguments separated by NUL bytes.
  const fs::path op = ziel / "fuzz_optionen";
  const auto argumente = [](std::initializer_list<std::string> liste) {
    std::string text;
    for (const std::string& a : liste) text += (text.empty() ? "" : std::string(1, '\0')) + a;
    return text;
  };
  Schreibe(op / "loesen",
           argumente({"--loesungen", "*", "--jobs", "3", "--pruefungen=1-7,10", "--json", "datei.txt", "-"}));
  Schreibe(op / "erzeugen", argumente({"--erzeugen", "5", "--stufe", "6", "--saat=17", "--symmetrisch"}));
  Schreibe(op / "hilfe", argumente({"--alle-pruefungen", "--version", "--help"}));

  // The batch tool's input: puzzles with '.' and with '0', blanks and tabs around them, comments,
  // blank lines, lines one cell short and one too long, a stray letter, the nine-line block that
  // "Feld speichern" writes, and a last line without its end.
  const fs::path bz = ziel / "fuzz_batchzeilen";
  const std::string nullen = Ersetze(kMehrdeutig, ".", "0");
  Abwandlungen(bz, "sammlung",
               "# Sammlung\r\n" + std::string(kRaetsel) + "\r\n\r\n \t" + nullen +
                   "\t \r\n  # eingerückt\r\n" + std::string(kRaetsel).substr(1) + "\r\n" + kRaetsel +
                   "5\r\n" + Ersetze(kMehrdeutig, "..2", "x.2") + "\r\n" + kMehrdeutig);
  Schreibe(bz / "feld", feld);
  Schreibe(bz / "einzeilig", einzeilig);
  Schreibe(bz / "ueberlang",
           std::string(kRaetsel) + "\n" + std::string(1100, '1') + "\n" + kMehrdeutig + "\n");

  // The structure-aware solutions-file target: a byte for two to five blocks, then records of
  // block, line and text. These put the variants of the solve above into the blocks, each record a
  // line where the variant differs from an empty one, so that the fuzzer starts from real fields.
  const fs::path lb = ziel / "fuzz_loesbloecke";
  const auto bloecke = [&gefunden](std::size_t anzahl, std::size_t mit) {
    std::string text(1, char(anzahl - 2));
    for (std::size_t i = 0; i < mit; ++i) {
      const auto leer = LoesDateiFormat::Block(TLoes{}, i + 1, i + 1 == anzahl);
      const auto echt = LoesDateiFormat::Block(*gefunden[i], i + 1, i + 1 == anzahl);
      for (std::size_t z = 0; z < echt.size(); ++z)
        if (echt[z] != leer[z]) {
          // The target takes the line modulo the block's length; as a byte, line 10 would be the
          // line feed that ends the record.
          const std::size_t zeile = z == '\n' ? z + LoesDateiFormat::kBlockZeilen : z;
          text += std::string{char(i), char(zeile)} + echt[z] + "\n";
        }
    }
    return text;
  };
  Schreibe(lb / "leer2", bloecke(2, 0));
  Schreibe(lb / "leer5", bloecke(5, 0));
  Schreibe(lb / "echt2", bloecke(2, 2));
  Schreibe(lb / "echt3", bloecke(3, 3));
  Schreibe(lb / "echt1von4", bloecke(4, 1));

  // The field for the number of solutions: what a user types, the "*" for all, and texts that are
  // no number or too large for one.
  const fs::path lz = ziel / "fuzz_loesungszahl";
  const std::pair<const char*, const char*> zahlen[] = {
      {"eins", "1"},          {"zwei", "2"},      {"drei", "3"},          {"alle", "*"},
      {"null", "0"},          {"negativ", "-1"},  {"leer", ""},           {"blank_davor", " 2"},
      {"blank_danach", "2 "}, {"zwoelf", "12"},   {"million", "1000000"}, {"riesig", "99999999999999999999"},
      {"stern_zahl", "*1"},   {"buchstabe", "x"}, {"umlaut", "\xC3\xBC"}};
  for (const auto& [name, text] : zahlen) Schreibe(lz / name, text);

  // The two fields of the transformations: band cycles of two and three lines, digit
  // permutations of one or more cycles, a correction with backspace (DEL), and what only pasting
  // brings in (a line twice, a line beyond the band, a digit twice, a letter, a blank).
  const fs::path tr = ziel / "fuzz_transformationen";
  const std::pair<const char*, const char*> eingaben[] = {{"zyklus12", "12"},
                                                          {"zyklus13", "13"},
                                                          {"zyklus23", "23"},
                                                          {"zyklus123", "123"},
                                                          {"zyklus132", "132"},
                                                          {"zyklus231", "231"},
                                                          {"zyklus312", "312"},
                                                          {"korrigiert",
                                                           "1\x7f"
                                                           "32"},
                                                          {"doppelt", "112"},
                                                          {"ausserhalb", "14"},
                                                          {"permutation", "123,987"},
                                                          {"vier_tausche", "19,28,37,46"},
                                                          {"ein_zyklus", "123456789"},
                                                          {"rueckwaerts", "987654321"},
                                                          {"leere_gruppen", ",12,,34,"},
                                                          {"ziffer_zweimal", "12,21"},
                                                          {"buchstabe", "1a2"},
                                                          {"blank", "12 3"}};
  for (const auto& [name, text] : eingaben) Schreibe(tr / name, text);
  return 0;
}
