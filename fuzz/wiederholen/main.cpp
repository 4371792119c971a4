// Runs a fuzz target once on every file in the folders (and on the files) it is given, in name
// order: the checked-in corpora replayed as a test, without libFuzzer, in any build.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> dateien;
  for (int i = 1; i < argc; ++i) {
    std::error_code ec;
    if (fs::is_directory(argv[i], ec)) {
      for (const auto& eintrag : fs::directory_iterator(argv[i], ec))
        if (eintrag.is_regular_file()) dateien.push_back(eintrag.path());
    } else {
      dateien.emplace_back(argv[i]);
    }
  }
  std::sort(dateien.begin(), dateien.end());
  // An empty or missing corpus would pass without testing anything.
  if (dateien.empty()) {
    std::fprintf(stderr, "no inputs\n");
    return 1;
  }
  for (const fs::path& datei : dateien) {
    std::ifstream f(datei, std::ios::binary);
    if (!f) {
      std::fprintf(stderr, "%s cannot be read\n", datei.c_str());
      return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  std::printf("%zu inputs, no finding\n", dateien.size());
  return 0;
}
