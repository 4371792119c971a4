// The memory limit of the process's control group, read from a made-up /sys/fs/cgroup.

#include "solver/speichergrenze.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// A grenze of nullopt means that no limit is found.
struct Fall {
  const char* name;
  std::string gruppen;  // as in /proc/self/cgroup
  std::optional<uint64_t> grenze;
};

// The process id in the directory name keeps test runs side by side from sharing a tree.
TEST(Speichergrenze, KleinsteGrenzeVonDerEigenenGruppeBisNachOben) {
  const fs::path wurzel = fs::temp_directory_path() / ("cgroup_" + std::to_string(getpid()));
  const auto lege = [&wurzel](const fs::path& datei, const std::string& inhalt) {
    fs::create_directories((wurzel / datei).parent_path());
    std::ofstream(wurzel / datei) << inhalt << "\n";
  };
  // The group mitte sets no limit of its own, so a process there gets the 3000 of oben; in knapp
  // the group's own 2000 is smaller than that 3000 and wins.
  lege("oben/memory.max", "3000");
  lege("oben/mitte/memory.max", "max");
  lege("oben/mitte/knapp/memory.max", "2000");
  lege("frei/memory.max", "max");
  lege("memory/docker/abc/memory.limit_in_bytes", "5000");
  // The parent's huge number must lose to the 5000 of abc below it.
  lege("memory/docker/memory.limit_in_bytes", "9223372036854771712");
  lege("kaputt/memory.max", "viel");
  // With both versions listed the smallest limit counts, 2000 against 5000. If the ".." were
  // merely dropped from "/../oben", the 3000 of oben would turn up instead of nothing.
  const std::vector<Fall> faelle = {
      {"v2, Grenze weiter oben", "0::/oben/mitte\n", 3000},
      {"v2, Grenze der eigenen Gruppe", "0::/oben/mitte/knapp\n", 2000},
      {"v2 ohne Grenze", "0::/frei\n", std::nullopt},
      {"v1", "4:memory:/docker/abc\n0::/\n", 5000},
      {"v1 mit mehreren Steuerungen", "3:cpu,memory:/docker/abc", 5000},
      {"v1 und v2 zugleich", "4:memory:/docker/abc\n0::/oben/mitte/knapp\n", 2000},
      {"v1 ohne Speichersteuerung", "3:cpu:/docker/abc\n", std::nullopt},
      {"unlesbarer Wert", "0::/kaputt\n", std::nullopt},
      {"Pfad aus der Wurzel hinaus", "0::/../oben\n", std::nullopt},
      {"Unsinn", "kaputt\n0::relativ\n::\n", std::nullopt},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Speichergrenze::Cgroup(f.gruppen, wurzel), f.grenze);
  }
  fs::remove_all(wurzel);
}

}  // namespace
