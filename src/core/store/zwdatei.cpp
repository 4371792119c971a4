// The store's text file: its blocks written and read back.

#include "store/zwdatei.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "oberflaeche/oberflaeche.h"
#include "textdatei/dateizugriff.h"
#include "textdatei/protokolldatei.h"
#include "textdatei/textdatei.h"

namespace ZwDatei {

namespace {

constexpr std::size_t kUeberschrift = 14, kSetzungen = 16, kFarben = 26, kSchritt = 36, kOptionen = 46;

bool IstZiffer(std::string_view zeichen) {
  return zeichen.size() == 1 && zeichen[0] >= '0' && zeichen[0] <= '9';
}

int Schrittwert(int v) {
  return v >= 0 ? v : 0;
}

// Character s (1-based) of a line, empty when the line is shorter.
std::string_view ZeichenAn(const std::vector<std::string_view>& zeichen, std::size_t s) {
  return s <= zeichen.size() ? zeichen[s - 1] : std::string_view();
}

void LiesSchritte(std::string_view zeile, int z, TSudStat& st) {
  std::size_t pos = 0;
  for (int s = 1; s <= 9; ++s) {
    long long wert = 0;
    while (pos < zeile.size() && zeile[pos] >= '0' && zeile[pos] <= '9') {
      wert = std::min<long long>(wert * 10 + (zeile[pos] - '0'), kMaxSchritt);
      ++pos;
    }
    st.Schritt[z][s] = int(wert);
    pos += Textdatei::ZeichenLaenge(zeile, pos);
  }
}

void LiesOptionen(std::string_view zeile, TSudStat& st) {
  const std::vector<std::string_view> zeichen = Textdatei::Zeichen(zeile, 13);
  if (zeichen.size() < 4) return;
  const auto zelle = [](std::string_view c) { return IstZiffer(c) && c[0] != '0' ? c[0] - '0' : 0; };
  const int z = zelle(zeichen[0]), s = zelle(zeichen[1]);
  if (z == 0 || s == 0) return;
  for (std::size_t i = 3; i < zeichen.size(); ++i)
    if (const int n = zelle(zeichen[i]); n != 0) st.Optionen[z][s] |= Bit(n);
}

TZwWert LiesBlock(const std::vector<std::string>& zeilen, std::size_t a) {
  TZwWert w;
  w.ZwWertDaten.assign(zeilen.begin() + std::ptrdiff_t(a + 1), zeilen.begin() + std::ptrdiff_t(a + 14));
  TSudStat& st = w.ZwWertStatus;
  st.InfoText = zeilen[a + kUeberschrift + 1];
  for (int z = 1; z <= 9; ++z) {
    const auto ziffern = Textdatei::Zeichen(zeilen[a + kSetzungen + std::size_t(z)], 9);
    const auto farben = Textdatei::Zeichen(zeilen[a + kFarben + std::size_t(z)], 9);
    for (int s = 1; s <= 9; ++s) {
      const std::string_view d = ZeichenAn(ziffern, std::size_t(s));
      st.Setzungen[z][s] = IstZiffer(d) ? d[0] - '0' : 0;
      const std::string_view f = ZeichenAn(farben, std::size_t(s));
      st.ClZiffer[z][s] = f.size() == 1 ? FarbeAusCode(f[0]) : Farben::Weiss;
    }
    LiesSchritte(zeilen[a + kSchritt + std::size_t(z)], z, st);
  }
  for (std::size_t i = 1; i <= 81; ++i) LiesOptionen(zeilen[a + kOptionen + i], st);
  return w;
}

}  // namespace

std::vector<std::string> Block(const TZwWert& w) {
  std::vector<std::string> b;
  b.reserve(kBlockZeilen);
  b.emplace_back();
  for (std::size_t i = 0; i < 13; ++i)
    b.push_back(i < w.ZwWertDaten.size() ? w.ZwWertDaten[i] : std::string());
  const TSudStat& st = w.ZwWertStatus;
  b.emplace_back(">>>   Überschrift");
  b.push_back(st.InfoText);
  b.emplace_back(">>>   Setzungen");
  for (int z = 1; z <= 9; ++z) {
    std::string t;
    for (int s = 1; s <= 9; ++s) {
      const int v = st.Setzungen[z][s];
      t += char('0' + (v >= 0 && v <= 9 ? v : 0));
    }
    b.push_back(t);
  }
  b.emplace_back(">>>   Farben");
  for (int z = 1; z <= 9; ++z) {
    std::string t;
    for (int s = 1; s <= 9; ++s) t += DateiCode(st.ClZiffer[z][s]);
    b.push_back(t);
  }
  b.emplace_back(">>>   Schritt");
  for (int z = 1; z <= 9; ++z) {
    std::string t;
    // The format has no sign; a negative step would shift every later value of the line.
    for (int s = 1; s <= 9; ++s) t += std::to_string(Schrittwert(st.Schritt[z][s])) + " ";
    b.push_back(t);
  }
  b.emplace_back(">>>   Optionen");
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      std::string t{char('0' + z), char('0' + s), ' '};
      for (int n = 1; n <= 9; ++n)
        if (st.Optionen[z][s] & Bit(n)) t += char('0' + n);
      b.push_back(t);
    }
  return b;
}

std::vector<TZwWert> Bloecke(const std::vector<std::string>& zeilen) {
  std::vector<TZwWert> eintraege;
  for (std::size_t a = 1; a + kBlockZeilen <= zeilen.size(); a += kBlockZeilen)
    eintraege.push_back(LiesBlock(zeilen, a));
  return eintraege;
}

}  // namespace ZwDatei
