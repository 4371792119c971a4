#include "wegtext.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "verfahren/verfahren.h"

namespace {

// The path is most of the output with --weg --json. A step is written into a buffer long enough
// for the longest one (every cell struck, all nine digits each: under 4 KB), with no capacity
// check per character, and appended to the line whole.
class Schreiber {
 public:
  static constexpr std::size_t kSchritt = 8192;
  void Text(std::string_view t) {
    std::memcpy(p_, t.data(), t.size());
    p_ += t.size();
  }
  void Zeichen(char c) { *p_++ = c; }
  void Zahl(int n) {
    if (n >= 0 && n <= 9)
      *p_++ = char('0' + n);
    else
      p_ = std::to_chars(p_, p_ + 12, n).ptr;
  }
  void Feld(int z, int s) {
    Zeichen('[');
    Zahl(z);
    Zeichen(',');
    Zahl(s);
    Zeichen(']');
  }
  void Ziffern(Maske m) {
    Zeichen('[');
    bool erste = true;
    for (int n = 1; n <= 9; ++n)
      if (m & Bit(n)) {
        if (!erste) Zeichen(',');
        erste = false;
        Zahl(n);
      }
    Zeichen(']');
  }
  // Appends what was written to t and starts again.
  void Anhaengen(std::string& t) {
    t.append(puffer_.data(), std::size_t(p_ - puffer_.data()));
    p_ = puffer_.data();
  }

 private:
  std::array<char, kSchritt> puffer_;
  char* p_ = puffer_.data();
};

// A step's object without its closing brace, so that a further technique's step can add its name
// and chain behind it.
void SchrittJson(Schreiber& t, const Fund& f) {
  t.Text("{\"pruefung\":");
  t.Zahl(f.Pruefung);
  t.Text(",\"stufe\":");
  t.Zahl(f.Stufe());
  t.Text(",\"felder\":[");
  for (int i = 0; i < f.AnzZellen; ++i) {
    if (i != 0) t.Zeichen(',');
    t.Feld(f.Zellen[std::size_t(i)].Z, f.Zellen[std::size_t(i)].S);
  }
  t.Text("],\"ziffern\":");
  t.Ziffern(f.Ziffern);
  t.Text(",\"gestrichen\":[");
  // Row by row as the grid reads; most steps strike in a few cells, so four cells are passed over
  // at a time where none is struck.
  using Worte = std::array<uint64_t, sizeof(Feld9x9<Maske>) / sizeof(uint64_t)>;
  const Worte worte = std::bit_cast<Worte>(f.Gestrichen);
  constexpr std::size_t kJeWort = sizeof(uint64_t) / sizeof(Maske);
  bool erste = true;
  for (std::size_t i = 0; i < worte.size(); ++i) {
    if (worte[i] == 0) continue;
    for (std::size_t k = i * kJeWort; k < (i + 1) * kJeWort; ++k) {
      const std::size_t z = k / 10, s = k % 10;
      const Maske m = f.Gestrichen[z][s];
      if (z == 0 || s == 0 || m == 0) continue;
      t.Text(erste ? "{\"feld\":" : ",{\"feld\":");
      erste = false;
      t.Feld(int(z), int(s));
      t.Text(",\"ziffern\":");
      t.Ziffern(m);
      t.Zeichen('}');
    }
  }
  t.Text("],\"gesetzt\":");
  if (f.Ziffer != 0) {
    t.Text("[{\"feld\":");
    t.Feld(f.Platz.Z, f.Platz.S);
    t.Text(",\"ziffer\":");
    t.Zahl(f.Ziffer);
    t.Text("}]");
  } else {
    t.Text("[]");
  }
}

void Knoten(std::string& t, const char* name, const Knoten& k) {
  t += '"';
  t += name;
  t += "\":{\"ziffer\":" + std::to_string(k.N) + ",\"felder\":[";
  for (int i = 0; i < k.AnzZellen; ++i)
    t += (i == 0 ? "[" : ",[") + std::to_string(k.Zellen[std::size_t(i)].Z) + ',' +
         std::to_string(k.Zellen[std::size_t(i)].S) + ']';
  t += "]}";
}

// What a further technique's step adds: its name and its chain, written to the line itself, since
// a chain may be longer than the step's buffer.
void WeiterJson(std::string& t, const Weiterfund& f) {
  if (f.Verfahren == 0) return;
  const Verfahrensangabe* v = Verfahren(f.Verfahren);
  t += ",\"verfahren\":\"";
  t += v ? v->Name : "";
  t += '"';
  if (f.Kette.empty()) return;
  t += ",\"kette\":[";
  for (std::size_t i = 0; i < f.Kette.size(); ++i) {
    t += i == 0 ? "{" : ",{";
    Knoten(t, "von", f.Kette[i].Von);
    t += ',';
    Knoten(t, "nach", f.Kette[i].Nach);
    t += f.Kette[i].Stark ? ",\"stark\":true}" : ",\"stark\":false}";
  }
  t += ']';
}

void Ratestelle(Schreiber& schreiber, std::string& t, Ort o) {
  schreiber.Text("{\"stufe\":6,\"raten\":");
  schreiber.Feld(o.Z, o.S);
  schreiber.Zeichen('}');
  schreiber.Anhaengen(t);
}
}  // namespace

void WegJson(std::string& t, const Loesungsweg& w, const Weiterweg* weiter) {
  Schreiber schreiber;
  t += '[';
  bool erster = true;
  for (const Fund& f : w.Schritte) {
    if (!erster) t += ',';
    erster = false;
    SchrittJson(schreiber, f);
    schreiber.Zeichen('}');
    schreiber.Anhaengen(t);
  }
  if (weiter) {
    for (const Weiterfund& f : weiter->Schritte) {
      if (!erster) t += ',';
      erster = false;
      SchrittJson(schreiber, f);
      schreiber.Anhaengen(t);
      WeiterJson(t, f);
      t += '}';
    }
    if (weiter->Raten.Z != 0) {
      if (!erster) t += ',';
      Ratestelle(schreiber, t, weiter->Raten);
    }
  } else if (w.Raten.Z != 0) {
    if (!erster) t += ',';
    Ratestelle(schreiber, t, w.Raten);
  }
  t += ']';
}

std::string WegSpalten(const Loesungsweg& w) {
  std::string t;
  for (int nr = 1; nr <= 14; ++nr) t += '\t' + std::to_string(w.Anzahl[std::size_t(nr)]);
  return t + '\t' + std::to_string(w.Schwerste);
}

std::string WeiterSpalten(const Weiterweg& w, bool geraten) {
  return '\t' + std::to_string(w.AnzWeitere) + '\t' + std::to_string(w.Schwerstes) +
         (geraten ? "\t1" : "\t0");
}
