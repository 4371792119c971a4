// Any bytes as the developer's memo file: read into the memo, saved and read again, the memo keeps
// exactly the lines of the first reading, and the save never asks, because the file is the one
// just read.

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_hilfe.h"
#include "gitterlupe.h"
#include "textdatei/textdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static StilleOberflaeche o;
  static Gitterlupe g(o);
  g.Merker.WebVersion = false;
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  const auto zeilen = Textdatei::InZeilen(text);
  // The memo file lives in the working folder: the fuzz folder while the commands run, and the
  // folder libFuzzer was started in again before it writes anything.
  const int zurueck = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (zurueck < 0 || ::chdir(fuzz::Ordner().c_str()) != 0) std::abort();
  fuzz::AlsDatei(text, EntwPanelBefehle::kMemoDatei);
  auto& memo = g.Elemente[Bedienelement::EntwMemo].Zeilen;
  g.Befehl(Bedienelement::EntwMLesBtn);
  const bool gelesen = memo == zeilen;
  g.Befehl(Bedienelement::EntwMSpBtn);
  memo.clear();
  g.Befehl(Bedienelement::EntwMLesBtn);
  const bool wieder = memo == zeilen;
  if (::fchdir(zurueck) != 0 || !gelesen || !wieder) std::abort();
  ::close(zurueck);
  return 0;
}
