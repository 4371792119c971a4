/*
 * Stands in for the window so that the core can run without a display. A test fills the answer
 * queues, drives the core, then reads the log, the lists kept per kind of dialog, and the
 * counters. Dialogs and drawing write into the same Protokoll, which TestOberflaeche owns, so
 * their relative order can be checked. Programm ties a core to such a window, while Setze and
 * ErwarteGleichesBrett prepare and compare boards.
 */
#pragma once
// A scripted window system for core tests: records every dialog and every canvas call in one
// ordered log, and answers questions and file dialogs from queues.

#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "gitterlupe.h"
#include "oberflaeche/leinwand.h"
#include "oberflaeche/oberflaeche.h"

struct Protokoll {
  std::vector<std::string> Eintraege;
  void operator()(std::string e) { Eintraege.push_back(std::move(e)); }
};

class ProtokollLeinwand : public Leinwand {
 public:
  // Keeps only a reference, so the Protokoll must outlive this canvas.
  explicit ProtokollLeinwand(Protokoll& p) : p_(p) {}
  bool Aufzeichnen = false;  // shapes and text are only logged when asked for

  // Setters change this state without a log entry; a shape or text entry carries the values in
  // force when it is drawn.
  Farbe Stift{}, Pinsel{}, Schrift{};
  int Breite = 1, Groesse = 0;
  bool Voll = true, Fett = false, Gestrichelt = false;

  void StiftFarbe(Farbe f) override { Stift = f; }
  void StiftBreite(int b) override { Breite = b; }
  int StiftBreite() const override { return Breite; }
  void StiftGestrichelt(bool g) override { Gestrichelt = g; }
  void PinselFarbe(Farbe f) override { Pinsel = f; }
  void PinselVoll(bool v) override { Voll = v; }
  void SchriftGroesse(int g) override { Groesse = g; }
  void SchriftFett(bool f) override { Fett = f; }
  void SchriftFarbe(Farbe f) override { Schrift = f; }
  void Rechteck(int x1, int y1, int x2, int y2) override {
    // With Breite 3 and Voll false, the corners 1,2 and 5,6 give "Rechteck 1,2,5,6 stift=<hex>/3
    // leer".
    Log("Rechteck " + Zahlen({x1, y1, x2, y2}) + " stift=" + Hex(Stift) + "/" + std::to_string(Breite) +
        (Voll ? " voll=" + Hex(Pinsel) : " leer"));
  }
  void BewegeZu(int x, int y) override { Log("BewegeZu " + Zahlen({x, y})); }
  void LinieZu(int x, int y) override {
    Log("LinieZu " + Zahlen({x, y}) + " stift=" + Hex(Stift) + (Gestrichelt ? " gestrichelt" : ""));
  }
  void TextAus(int x, int y, const std::string& t) override {
    Log("Text " + Zahlen({x, y}) + " " + t + " farbe=" + Hex(Schrift) +
        " groesse=" + std::to_string(Groesse));
  }
  // Fixed measures keep layouts independent of installed fonts and of Groesse. Bytes are counted,
  // not characters: "abc" is 21 wide, and an umlaut in UTF-8 adds 14.
  int TextBreite(const std::string& t) override { return int(t.size()) * 7; }
  int TextHoehe(const std::string&) override { return 15; }
  void Fuellen(int x, int y, Farbe g) override { Log("Fuellen " + Zahlen({x, y}) + " grenze=" + Hex(g)); }

  static std::string Hex(Farbe f) {
    char buf[16];
    // The mask limits the value to six hex digits, which fit the buffer with their terminator.
    std::snprintf(buf, sizeof buf, "%06X", unsigned(f.Wert & 0xFFFFFF));
    return f.IstSystem() ? "system" : buf;
  }

 private:
  void Log(std::string e) {
    // While recording is off the entry is dropped, but pen, brush and font state still follow the
    // calls.
    if (Aufzeichnen) p_("Bild: " + std::move(e));
  }
  static std::string Zahlen(std::initializer_list<int> z) {
    std::string s;
    for (int v : z) s += (s.empty() ? "" : ",") + std::to_string(v);
    return s;
  }
  Protokoll& p_;
};

class TestOberflaeche : public Oberflaeche {
 public:
  Protokoll Log;
  // Must stay declared after Log, whose reference it takes: members are built in this order and
  // destroyed in reverse.
  ProtokollLeinwand Bild{Log};
  std::deque<bool> Antworten;                      // answers of questions; "Nein" when empty
  // A queued nullopt cancels one dialog and lets later answers follow; an empty queue cancels too.
  std::deque<std::optional<std::string>> Dateien;  // answers of file dialogs
  std::deque<std::optional<int>> Zahlen;           // answers of number questions; cancel when empty
  std::vector<std::string> Hinweise, Fragen, Meldungen, Zahlfragen;
  // A fixed time makes output that contains it repeatable; a test may overwrite it.
  std::string Datum = "14.12.2026 18:30:05";
  char Trenner = ',';
  int Neuzeichnungen = 0;
  bool Geschlossen = false;

  Leinwand& Gitterbild() override { return Bild; }
  void HinweisDialog(const std::string& titel, const std::string& text, const std::string& aktion) override {
    Hinweise.push_back(titel + "|" + text + "|" + aktion);
    Log("Hinweis: " + Hinweise.back());
  }
  bool FrageDialog(const std::string& titel, const std::string& text) override {
    Fragen.push_back(titel + "|" + text);
    Log("Frage: " + Fragen.back());
    // The question is recorded before this check, so unanswered ones also appear in Fragen and
    // Log.
    if (Antworten.empty()) return false;
    const bool a = Antworten.front();
    Antworten.pop_front();
    return a;
  }
  void Meldung(const std::string& text) override {
    Meldungen.push_back(text);
    Log("Meldung: " + text);
  }
  // All three file dialogs draw from the one queue, so answers must be queued in the order the
  // dialogs open, whatever their kind.
  std::optional<std::string> DateiZumOeffnen() override { return NaechsteDatei(); }
  std::optional<std::string> DateiZumSpeichern() override { return NaechsteDatei(); }
  std::optional<std::string> BildDateiZumSpeichern() override { return NaechsteDatei(); }
  std::optional<std::string> BildDaten(const std::string& format) override {
    Log("BildDaten: " + format);
    // The text names the requested format, so a test can recognise it in whatever receives the
    // data.
    return "Bild als " + format;
  }
  std::optional<int> ZahlErfragen(const std::string& titel, const std::string& text, int von, int bis,
                                  int vorgabe) override {
    // A range of 1 to 9 with default 5 ends the entry with "|1..9|5". The queued answer is
    // returned without being checked against that range.
    Zahlfragen.push_back(titel + "|" + text + "|" + std::to_string(von) + ".." + std::to_string(bis) + "|" +
                         std::to_string(vorgabe));
    Log("Zahl: " + Zahlfragen.back());
    if (Zahlen.empty()) return std::nullopt;
    const auto a = Zahlen.front();
    Zahlen.pop_front();
    return a;
  }
  std::string DatumZeit() override { return Datum; }
  char Dezimaltrenner() override { return Trenner; }
  void BildGeaendert() override { ++Neuzeichnungen; }
  void ZustandGeaendert() override {}
  bool LoesFortschritt(long) override { return true; }
  void Schliessen() override { Geschlossen = true; }

 private:
  std::optional<std::string> NaechsteDatei() {
    if (Dateien.empty()) return std::nullopt;
    // Copied before pop_front, which destroys the element.
    auto d = Dateien.front();
    Dateien.pop_front();
    return d;
  }
};

// The core as the program starts it: created and activated once.
struct Programm {
  TestOberflaeche O;
  // Needs O to be built first and to outlive it, hence the member order.
  Gitterlupe G{O};
  Programm() { G.FormActivate(); }
};

// Puts a puzzle (81 characters, '0' or '.' empty) onto the board as start values, as typing them
// would, without running the checks.
inline void Setze(Gitterlupe& g, const char* text81) {
  Brett b = BrettAusText(text81);
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (b.Setzungen[z][s] != 0) {
        // Only cells with a digit are written, so whatever the board held elsewhere stays.
        // Candidates are cleared in the filled cell alone; those in its row, column and block are
        // not reduced here.
        g.Spielbrett.Setzungen[z][s] = b.Setzungen[z][s];
        g.Spielbrett.ClZiffer[z][s] = Farben::Schwarz;
        g.Spielbrett.Opt[z][s] = 0;
      }
}

// The board's digits, colours, candidates, entry steps, start values and active cell agree.
inline void ErwarteGleichesBrett(const Brett& ist, const Brett& soll) {
  // EXPECT rather than ASSERT lets one run report each field that differs.
  EXPECT_EQ(ist.Setzungen, soll.Setzungen);
  EXPECT_EQ(ist.ClZiffer, soll.ClZiffer);
  EXPECT_EQ(ist.Opt, soll.Opt);
  EXPECT_EQ(ist.Schritt, soll.Schritt);
  EXPECT_EQ(ist.Takt, soll.Takt);
  EXPECT_EQ(ist.SetzungenStart, soll.SetzungenStart);
  EXPECT_EQ(ist.OptStart, soll.OptStart);
  EXPECT_EQ(ist.Aktive_Zeile, soll.Aktive_Zeile);
  EXPECT_EQ(ist.Aktive_Spalte, soll.Aktive_Spalte);
}
