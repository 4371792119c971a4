// Any command line for the batch tool and its generator: each argument a run of bytes up to a NUL.
// Options that are taken must be in range; options that are refused must say why.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "erzeugen.h"
#include "optionen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  std::vector<std::string> args{""};
  for (std::size_t i = 0; i < groesse; ++i) {
    if (daten[i] == 0)
      args.emplace_back();
    else
      args.back() += char(daten[i]);
  }

  const Befehlszeile b = LiesOptionen(args);
  if (b.Art == Aufruf::Fehler && b.Fehler.empty()) std::abort();
  if (b.Art != Aufruf::Fehler) {
    const Einstellungen& e = b.E;
    if (e.Jobs < 1 || e.Jobs > 1024 || e.Dateien.empty()) std::abort();
    if (e.Grenze != "*" &&
        (e.Grenze.size() > 9 || e.Grenze.find_first_not_of("0123456789") != std::string::npos ||
         e.Grenze.find_first_not_of('0') == std::string::npos))
      std::abort();
    if (e.Pruefungen[0]) std::abort();
  }

  std::vector<char*> argv{const_cast<char*>("gitterlupe-batch")};
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int argc = int(argv.size()) - 1;
  Erzeugen::Gewuenscht(argc, argv.data());
  std::string fehler;
  const auto auftrag = Erzeugen::LiesAuftrag(argc, argv.data(), fehler);
  if (auftrag ? (auftrag->Anzahl < 1 || auftrag->Stufe < 1 || auftrag->Stufe > 6) : fehler.empty())
    std::abort();
  return 0;
}
