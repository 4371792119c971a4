// The store's text file: its blocks written and read back.

#include "store/zwdatei.h"

#include <iterator>

#include "store/brettbloecke.h"

namespace ZwDatei {

namespace {

constexpr std::size_t kUeberschrift = 14, kSetzungen = 16;
static_assert(kSetzungen + Brettbloecke::kZeilen == kBlockZeilen);

TZwWert LiesBlock(const std::vector<std::string>& zeilen, std::size_t a) {
  TZwWert w;
  w.ZwWertDaten.assign(zeilen.begin() + std::ptrdiff_t(a + 1), zeilen.begin() + std::ptrdiff_t(a + 14));
  TSudStat& st = w.ZwWertStatus;
  st.InfoText = zeilen[a + kUeberschrift + 1];
  Brettbloecke::Lies(zeilen, a + kSetzungen, st);
  return w;
}

}  // namespace

std::vector<std::string> Block(const TZwWert& w) {
  std::vector<std::string> b;
  b.reserve(kBlockZeilen);
  b.emplace_back();
  // Pads or cuts to 13 lines, since one more or fewer would shift everything read after it.
  for (std::size_t i = 0; i < 13; ++i)
    b.push_back(i < w.ZwWertDaten.size() ? w.ZwWertDaten[i] : std::string());
  const TSudStat& st = w.ZwWertStatus;
  b.emplace_back(">>>   Überschrift");
  b.push_back(st.InfoText);
  Brettbloecke::Schreibe(st, b);
  return b;
}

std::vector<TZwWert> Bloecke(const std::vector<std::string>& zeilen) {
  std::vector<TZwWert> eintraege;
  // With 257 lines, blocks start at 1 and 129; with 256 the second is incomplete and dropped.
  for (std::size_t a = 1; a + kBlockZeilen <= zeilen.size(); a += kBlockZeilen)
    eintraege.push_back(LiesBlock(zeilen, a));
  return eintraege;
}

}  // namespace ZwDatei
