/*
 * Runs the making of puzzles from the arguments to the exit status. The arguments become an
 * Auftrag, the start seed comes from it or from the random device, and one Erzeuger is then asked
 * once per seed. Each puzzle found goes out through Ausgabe before the next is begun. Only puzzles
 * reach stdout; a drawn seed, misses, progress and the closing statistics go to stderr.
 */
#include "erzeugen.h"

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "ausgabe.h"
#include "generator/erzeuger.h"
#include "textdatei/einzeilig.h"

namespace Erzeugen {
namespace {

constexpr const char* kAufruf =
    "Aufruf: gitterlupe-batch --erzeugen N [--stufe K] [--symmetrisch] [--saat S]\n"
    "  N Rätsel, je eine Zeile aus 81 Zeichen (. für leere Zellen)\n"
    "  --stufe K      1 bis 5: die Stufe, mit der \"Lösen\" das Rätsel löst; 6: mit Raten (Vorgabe 1)\n"
    "  --symmetrisch  Vorgaben symmetrisch um die Mitte, wie \"Lösche symmetrisch um die Mitte\" löscht\n"
    "  --saat S       Rätsel i (ab 0) entsteht aus der Saat S + i; dieselbe Saat gibt dieselben Rätsel\n";

// Takes the whole text or nothing: an empty text, a value too large for T and trailing characters
// all give nullopt. For "12x" from_chars stops at the x, so ende falls short of the end. A minus
// sign is read only for a signed T, so "-1" is no seed.
template <typename T>
std::optional<T> Zahl(std::string_view t) {
  T wert{};
  const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert);
  if (t.empty() || fehler != std::errc() || ende != t.data() + t.size()) return std::nullopt;
  return wert;
}

// Processor time of the whole process, so waiting for a slow reader of the output hardly counts.
double CpuSekunden() {
  return double(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace

// Stops at the first wrong argument. An option given twice keeps its last value.
std::optional<Auftrag> LiesAuftrag(int argc, char** argv, std::string& fehler) {
  Auftrag a;
  bool anzahl = false;
  for (int i = 1; i < argc; ++i) {
    std::string name = argv[i];
    std::optional<std::string> wert;
    // "--stufe=3" is split into the name "--stufe" and the value "3".
    if (const auto gleich = name.find('='); name.rfind("--", 0) == 0 && gleich != std::string::npos) {
      wert = name.substr(gleich + 1);
      name.resize(gleich);
    }
    // Without a value after '=' this takes the next argument and moves i past it, so the loop does
    // not read that value as an option. Call it once per option, or it swallows one more argument.
    const auto brauche = [&]() -> std::optional<std::string> {
      if (wert) return wert;
      if (i + 1 < argc) return std::string(argv[++i]);
      return std::nullopt;
    };
    // "--symmetrisch=1" matches no branch and is reported as unknown.
    if (name == "--symmetrisch" && !wert) {
      a.Symmetrisch = true;
    } else if (name == "--erzeugen") {
      const auto w = brauche();
      const auto n = w ? Zahl<uint64_t>(*w) : std::nullopt;
      if (!n || *n < 1) {
        fehler = "--erzeugen erwartet eine Anzahl ab 1";
        return std::nullopt;
      }
      a.Anzahl = *n;
      anzahl = true;
    } else if (name == "--stufe") {
      const auto w = brauche();
      const auto k = w ? Zahl<int>(*w) : std::nullopt;
      if (!k || *k < 1 || *k > kStufeRaten) {
        fehler = "--stufe erwartet 1 bis 5, oder 6 für Rätsel, die Raten brauchen";
        return std::nullopt;
      }
      a.Stufe = *k;
    } else if (name == "--saat") {
      const auto w = brauche();
      a.Saat = w ? Zahl<uint64_t>(*w) : std::nullopt;
      if (!a.Saat) {
        fehler = "--saat erwartet eine ganze Zahl von 0 bis 18446744073709551615";
        return std::nullopt;
      }
    } else {
      // argv[i] is the argument as typed; name has already lost its value.
      fehler = "beim Erzeugen unbekannt: " + std::string(argv[i]);
      return std::nullopt;
    }
  }
  if (!anzahl) {
    fehler = "--erzeugen erwartet eine Anzahl ab 1";
    return std::nullopt;
  }
  return a;
}

// Compares only the first ten characters, so that "--erzeugen=5" counts too. Longer names with the
// same beginning also match and are then refused by LiesAuftrag.
bool Gewuenscht(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]).substr(0, 10) == "--erzeugen") return true;
  return false;
}

int Hauptprogramm(int argc, char** argv) {
  std::string fehler;
  const auto a = LiesAuftrag(argc, argv, fehler);
  if (!a) {
    std::fprintf(stderr, "gitterlupe-batch: %s\n%s", fehler.c_str(), kAufruf);
    return 2;
  }
  uint64_t saat = 0;
  if (a->Saat) {
    saat = *a->Saat;
  } else {
    std::random_device quelle;
    // Each draw gives 32 bits; two of them fill the upper and the lower half of the seed.
    saat = uint64_t(quelle()) << 32 | quelle();
    // Without it the run could not be made again.
    std::fprintf(stderr, "gitterlupe-batch: --saat %llu\n", static_cast<unsigned long long>(saat));
  }
  const bool fortschritt = isatty(STDERR_FILENO);
  Ausgabe aus(STDOUT_FILENO);
  aus.SignaleAbfangen(fortschritt);
  const double cpuStart = CpuSekunden();
  const auto start = std::chrono::steady_clock::now();
  Erzeuger erzeuger;
  uint64_t fertig = 0, fehlend = 0;
  for (uint64_t i = 0; i < a->Anzahl; ++i) {
    ErzeugerAuftrag auftrag;
    auftrag.Stufe = a->Stufe;
    auftrag.Symmetrisch = a->Symmetrisch;
    // With --saat 10 the puzzle at i = 3 gets seed 13. The sum is unsigned and goes on at 0 after
    // the largest value.
    auftrag.Saat = saat + i;
    const ErzeugerErgebnis e = erzeuger.Erzeuge(auftrag);
    // A miss uses up its seed and is not replaced: stdout then holds fewer than Anzahl lines, and
    // the exit status becomes 1.
    if (!e.Gefunden) {
      ++fehlend;
      std::fprintf(stderr, "%sgitterlupe-batch: Saat %llu: nach %d Gittern kein Rätsel der Stufe %d\n",
                   fortschritt ? "\r\033[K" : "", static_cast<unsigned long long>(auftrag.Saat), e.Gitter,
                   a->Stufe);
      continue;
    }
    if (!aus.Schreibe(Einzeilig::Schreibe(e.Raetsel) + '\n')) {
      aus.FehlerMelden();
      return 1;
    }
    ++fertig;
    // Counts the seeds tried, misses included, while fertig counts only the puzzles written.
    if (fortschritt)
      std::fprintf(stderr, "\r%llu/%llu", static_cast<unsigned long long>(i + 1),
                   static_cast<unsigned long long>(a->Anzahl));
  }
  const double cpu = CpuSekunden() - cpuStart;
  const double wand = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::fprintf(stderr, "%s%llu Rätsel der Stufe %d in %.2f s CPU-Zeit (%.2f s): %.2f je CPU-Sekunde\n",
               fortschritt ? "\r\033[K" : "", static_cast<unsigned long long>(fertig), a->Stufe, cpu, wand,
               cpu > 0 ? double(fertig) / cpu : 0.0);
  return fehlend == 0 ? 0 : 1;
}

}  // namespace Erzeugen
