// The solutions file's blocks: the lines of one variant, and the variants of a file's lines.

#include "solver/loesdatei.h"

#include <algorithm>
#include <string_view>

#include "textdatei/textdatei.h"

namespace LoesDateiFormat {

namespace {

constexpr std::size_t kText = 3, kLoesung = 5, kSetzungen = 7, kFarben = 17, kSchritt = 27, kOptionen = 37,
                      kRaten = 119;
// Character positions of the twelve values of a guess line.
constexpr std::size_t kRatenSpalten[12] = {1, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24};

bool IstZiffer(std::string_view zeichen) {
  return zeichen.size() == 1 && zeichen[0] >= '0' && zeichen[0] <= '9';
}

int Ziffer(std::string_view zeichen) {
  return IstZiffer(zeichen) ? zeichen[0] - '0' : 0;
}

// Every value of the file outside 0..9 would shift the fixed positions the reader relies on.
char ZiffernZeichen(int v) {
  return char('0' + (v >= 0 && v <= 9 ? v : 0));
}

// Character s (1-based) of a line, empty when the line is shorter.
std::string_view ZeichenAn(const std::vector<std::string_view>& zeichen, std::size_t s) {
  return s <= zeichen.size() ? zeichen[s - 1] : std::string_view();
}

void LiesSchritte(std::string_view zeile, int z, VarianteWeit& v) {
  std::size_t pos = 0;
  for (int s = 1; s <= 9; ++s) {
    long long wert = 0;
    while (pos < zeile.size() && zeile[pos] >= '0' && zeile[pos] <= '9') {
      wert = std::min<long long>(wert * 10 + (zeile[pos] - '0'), kMaxSchritt);
      ++pos;
    }
    v.LoesSchritt(z, s) = int32_t(wert);
    pos += Textdatei::ZeichenLaenge(zeile, pos);
  }
}

void LiesOptionen(std::string_view zeile, VarianteWeit& v) {
  const std::vector<std::string_view> zeichen = Textdatei::Zeichen(zeile, 13);
  if (zeichen.size() < 4) return;
  const int z = Ziffer(zeichen[0]), s = Ziffer(zeichen[1]);
  if (z == 0 || s == 0) return;
  for (std::size_t i = 3; i < zeichen.size(); ++i)
    if (const int n = Ziffer(zeichen[i]); n != 0) v.LoesOptionen(z, s) |= Bit(n);
}

void LiesRaten(std::string_view zeile, RateEbene& e) {
  const std::vector<std::string_view> zeichen = Textdatei::Zeichen(zeile, kRatenSpalten[11]);
  int w[12];
  for (std::size_t i = 0; i < 12; ++i) w[i] = Ziffer(ZeichenAn(zeichen, kRatenSpalten[i]));
  if (w[0] != 1) return;
  e.Raten = true;
  e.ZRaten = uint8_t(w[1]);
  e.SpRaten = uint8_t(w[2]);
  e.OptRaten = uint8_t(w[3]);
  for (int j = 1; j <= 8; ++j) e.SetzeBlOptRaten(j, w[3 + j]);
}

VarianteWeit LiesBlock(const std::vector<std::string>& zeilen, std::size_t k) {
  VarianteWeit v;
  v.LoesText = zeilen[k + kText];
  v.Loesung = zeilen[k + kLoesung].find("JA") != std::string::npos;
  for (int z = 1; z <= 9; ++z) {
    const auto ziffern = Textdatei::Zeichen(zeilen[k + kSetzungen + std::size_t(z - 1)], 9);
    const auto farben = Textdatei::Zeichen(zeilen[k + kFarben + std::size_t(z - 1)], 9);
    for (int s = 1; s <= 9; ++s) {
      v.LoesSetzungen(z, s) = uint8_t(Ziffer(ZeichenAn(ziffern, std::size_t(s))));
      const std::string_view f = ZeichenAn(farben, std::size_t(s));
      v.LoesClZiffer(z, s) = f.size() == 1 ? FarbeAusCode(f[0]) : Farben::Weiss;
    }
    LiesSchritte(zeilen[k + kSchritt + std::size_t(z - 1)], z, v);
  }
  for (std::size_t i = 0; i < 81; ++i) LiesOptionen(zeilen[k + kOptionen + i], v);
  for (int r = 1; r <= 81; ++r) LiesRaten(zeilen[k + kRaten + std::size_t(r - 1)], v.Raten[r]);
  return v;
}

}  // namespace

std::vector<std::string> Block(const TLoes& v, std::size_t p, bool letzte) {
  std::vector<std::string> b;
  b.reserve(kBlockZeilen);
  b.emplace_back(" ");
  b.push_back(">>> >>>  Neuer Lösungsdatensatz Nummer " + std::to_string(p));
  b.emplace_back(">>>   Überschrift");
  b.push_back(v.LoesText());
  b.push_back("Nummer " + std::to_string(v.LoesNummer));
  b.emplace_back(v.Loesung ? "Lösung JA" : "Lösung NEIN");
  b.emplace_back(">>>   Setzungen");
  for (int z = 1; z <= 9; ++z) {
    std::string t;
    for (int s = 1; s <= 9; ++s) t += ZiffernZeichen(v.LoesSetzungen(z, s));
    b.push_back(t);
  }
  b.emplace_back(">>>   Farben");
  for (int z = 1; z <= 9; ++z) {
    std::string t;
    for (int s = 1; s <= 9; ++s) t += DateiCode(v.LoesClZiffer(z, s));
    b.push_back(t);
  }
  b.emplace_back(">>>   Schritt");
  for (int z = 1; z <= 9; ++z) {
    std::string t;
    // The format has no sign; a negative step would shift every later value of the line.
    for (int s = 1; s <= 9; ++s) t += std::to_string(std::max(v.LoesSchritt(z, s), 0)) + " ";
    b.push_back(t);
  }
  b.emplace_back(">>>   Optionen");
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      std::string t{char('0' + z), char('0' + s), ' '};
      for (int n = 1; n <= 9; ++n)
        if (v.LoesOptionen(z, s) & Bit(n)) t += char('0' + n);
      b.push_back(t);
    }
  b.emplace_back(">>>   Raten");
  for (int r = 1; r <= 81; ++r) {
    const RateEbene e = v.Raten(r);
    std::string t = e.Raten ? "1 " : "0 ";
    for (const int w : {int(e.ZRaten), int(e.SpRaten), int(e.OptRaten)}) t += {' ', ZiffernZeichen(w)};
    for (int j = 1; j <= 8; ++j) t += {' ', ZiffernZeichen(e.BlOptRaten(j))};
    b.push_back(t);
  }
  b.emplace_back(">>>   Vorgänger / Nachfolger");
  b.push_back(p == 1 ? "Vorg  0 (kein Vorgänger)"
                     : "Vorg  " + std::to_string(p - 1) + " (Vorgänger existiert)");
  b.push_back(letzte ? "Nachf 0 (kein Nachfolger)"
                     : "Nachf " + std::to_string(p + 1) + " (Nachfolger existiert)");
  return b;
}

std::vector<TLoes> Bloecke(const std::vector<std::string>& zeilen) {
  std::vector<TLoes> varianten;
  for (std::size_t k = 1; k + kBlockZeilen <= zeilen.size(); k += kBlockZeilen) {
    TLoes v(LiesBlock(zeilen, k), varianten.empty() ? nullptr : &varianten.back());
    varianten.push_back(std::move(v));
  }
  return varianten;
}

}  // namespace LoesDateiFormat
