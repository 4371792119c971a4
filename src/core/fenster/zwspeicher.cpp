// The intermediate-state store: taking snapshots, walking through them, restoring and deleting.

#include "fenster/zwspeicher.h"

#include <algorithm>
#include <iterator>

#include "oberflaeche/auffrischung.h"
#include "oberflaeche/oberflaeche.h"

namespace {
// Keeps a list of board snapshots with a cursor, rueck_, marking the shown one. Taking a snapshot
// first writes the grid into the memo Startdaten, then stores those lines together with the
// board's digits, colours, steps and candidates. Browsing and deleting change only the memo, the
// cursor and the list; the board itself is written in DatenReClick alone. The cursor must equal
// liste_.end() exactly when the list is empty, and AnzZWAnz has to run after a change so that the
// label follows.
constexpr const char* kTitelZw = "Zwischenwerte";
constexpr const char* kTitelSpeicher = "Zwischenwertspeicher";
constexpr const char* kKeineZw = "Es gibt noch keine Zwischenwerte.";

// Gives eleven characters in three groups, such as "530 070 000". A value outside 0 to 9 is
// written as 0, so the width never varies.
std::string ZeilenText(const Brett& b, int z) {
  std::string t;
  for (int s = 1; s <= 9; ++s) {
    const int v = b.Setzungen[z][s];
    t += char('0' + (v >= 0 && v <= 9 ? v : 0));
    if (s == 3 || s == 6) t += ' ';
  }
  return t;
}
}  // namespace

void ZwSpeicher::DatenSpClick() {
  // The memo ends up with 13 lines: comment at index 0, separators at 1, 5 and 9, grid rows at
  // 2-4, 6-8 and 10-12. FeldZeilen reads the rows back by these same indexes.
  std::vector<std::string>& memo = e_[Bedienelement::Startdaten].Zeilen;
  memo.clear();
  memo.push_back(e_[Bedienelement::SudKommentarEd].Text);
  memo.push_back(" ");
  for (int z = 1; z <= 9; ++z) {
    memo.push_back(ZeilenText(b_, z));
    if (z == 3 || z == 6) memo.push_back(" ");
  }
  DatenArchiv();
  AnzZWAnz();
}

// Counts on from the last entry, not from the size: with entries 1 and 3 left the next number is
// 4.
int ZwSpeicher::NaechsteNummer() const {
  return liste_.empty() ? 1 : liste_.back().ZwWertNummer + 1;
}

void ZwSpeicher::DatenArchiv() {
  const std::vector<std::string>& memo = e_[Bedienelement::Startdaten].Zeilen;
  TZwWert w;
  const std::string kopf =
      e_[Bedienelement::SudKommentarEd].Text + " Zwischenstand " + std::to_string(NaechsteNummer());
  w.ZwWertDaten.push_back(kopf);
  for (std::size_t i = 1; i <= 12; ++i) w.ZwWertDaten.push_back(i < memo.size() ? memo[i] : std::string());
  TSudStat& st = w.ZwWertStatus;
  st.Setzungen = b_.Setzungen;
  st.ClZiffer = b_.ClZiffer;
  st.Schritt = b_.Schritt;
  st.Optionen = b_.Opt;
  st.InfoText = kopf;
  Anhaengen(std::move(w));
}

void ZwSpeicher::Anhaengen(TZwWert w) {
  w.ZwWertNummer = NaechsteNummer();
  liste_.push_back(std::move(w));
  rueck_ = std::prev(liste_.end());
}

void ZwSpeicher::Zeige(std::list<TZwWert>::iterator it) {
  rueck_ = it;
  e_[Bedienelement::Startdaten].Zeilen = it->ZwWertDaten;
}

void ZwSpeicher::DatenReClick() {
  if (liste_.empty()) {
    o_.HinweisDialog(kTitelZw, "Es sind noch keine Zwischenwerte vorhanden.", "weiter");
    return;
  }
  const TSudStat& st = rueck_->ZwWertStatus;
  e_[Bedienelement::SudKommentarEd].Text = st.InfoText;
  Brett& b = b_;
  b.Setzungen = st.Setzungen;
  b.ClZiffer = st.ClZiffer;
  b.Schritt = st.Schritt;
  b.Opt = st.Optionen;
  // Takt has to match the restored steps: the highest step becomes the counter again, so that an
  // entry numbered with ++Takt comes after all of them.
  b.Takt = 0;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) b.Takt = std::max(b.Takt, b.Schritt[z][s]);
  r_.AnzOptBer();
  r_.ZeichneGanzNeu();
  AnzZWAnz();
}

void ZwSpeicher::VSpClick() {
  if (liste_.empty()) return;
  if (std::next(rueck_) != liste_.end())
    Zeige(std::next(rueck_));
  else
    o_.HinweisDialog(kTitelSpeicher, "Es sind keine folgenden Zwischenwerte verfügbar.", "weiter");
  AnzZWAnz();
}

void ZwSpeicher::RSpClick() {
  if (liste_.empty()) return;
  if (rueck_ != liste_.begin())
    Zeige(std::prev(rueck_));
  else
    o_.HinweisDialog(kTitelSpeicher, "Es sind keine vorangehenden Zwischenwerte verfügbar.", "weiter");
  AnzZWAnz();
}

void ZwSpeicher::ZW1AnzBtnClick() {
  if (liste_.empty()) {
    o_.HinweisDialog(kTitelSpeicher, kKeineZw, "weiter");
    return;
  }
  Zeige(liste_.begin());
  AnzZWAnz();
}

void ZwSpeicher::ZWLBtnClick() {
  if (liste_.empty()) {
    o_.HinweisDialog(kTitelSpeicher, kKeineZw, "weiter");
    return;
  }
  Zeige(std::prev(liste_.end()));
  AnzZWAnz();
}

void ZwSpeicher::DatenLoeClick() {
  // Like its neighbours "|<<" and ">>|", the button says why it cannot act.
  if (liste_.empty()) {
    o_.HinweisDialog(kTitelSpeicher, kKeineZw, "weiter");
    return;
  }
  const auto weg = rueck_;
  // The cursor must leave the entry before erase invalidates its iterator. With 1, 2, 3 and 2
  // shown it moves to 1; with 1 shown it moves to 2.
  rueck_ = weg != liste_.begin() ? std::prev(weg) : std::next(weg);
  liste_.erase(weg);
  if (liste_.empty()) {
    rueck_ = liste_.end();
    StartdatenNeu();
  } else {
    Zeige(rueck_);
  }
  AnzZWAnz();
}

void ZwSpeicher::AnzZWAnz() {
  const int n = AnzZW();
  std::string text;
  if (n == 0) {
    text = "Kein Zwischenwert";
  } else {
    const int i = rueck_->ZwWertNummer;
    // Numbers can exceed the count after deletions: with entries 1 and 3 left and 3 shown, n is 2,
    // so only the total appears.
    if (i >= 1 && i <= n)
      text = "Zwischenwert " + std::to_string(i) + " (" + std::to_string(n) + ")";
    else
      text = std::to_string(n) + " Zwischenwerte";
  }
  e_[Bedienelement::Label15].Caption = text;
}

void ZwSpeicher::StartdatenNeu() {
  const std::string leer = "000 000 000";
  e_[Bedienelement::Startdaten].Zeilen = {"Startwert", "",   leer, leer, leer, "",  leer,
                                          leer,        leer, "",   leer, leer, leer};
}

void ZwSpeicher::StartdatenMouseDown() {
  f_.EingabeInSpeicher = true;
  // Editable at once, so that the very first key already reaches the memo.
  e_[Bedienelement::Startdaten].ReadOnly = false;
}

void ZwSpeicher::Leeren() {
  liste_.clear();
  // clear() invalidates an iterator to an entry, and Gezeigt compares rueck_ with end().
  rueck_ = liste_.end();
  StartdatenNeu();
  AnzZWAnz();
}
