/*
 * Implements the canvas and window interfaces without a display: drawing calls and notifications
 * do nothing, file and number dialogs return at once as if cancelled, and the remaining queries
 * give fixed or simply computed answers. The window object owns its canvas and hands out a
 * reference, which must not outlive it.
 */
#pragma once
// A window system that shows nothing and answers every question with "Nein": for the batch tool
// and for runs that only compute.

#include "oberflaeche/leinwand.h"
#include "oberflaeche/oberflaeche.h"

class StilleLeinwand : public Leinwand {
 public:
  bool Zeichnet() const override { return false; }
  void StiftFarbe(Farbe) override {}
  // The width is the one setting kept, because StiftBreite() can read it back; a caller that saves
  // and restores it gets its own value.
  void StiftBreite(int breite) override { breite_ = breite; }
  int StiftBreite() const override { return breite_; }
  void StiftGestrichelt(bool) override {}
  void PinselFarbe(Farbe) override {}
  void PinselVoll(bool) override {}
  void SchriftGroesse(int) override {}
  void SchriftFett(bool) override {}
  void SchriftFarbe(Farbe) override {}
  void Rechteck(int, int, int, int) override {}
  void BewegeZu(int, int) override {}
  void LinieZu(int, int) override {}
  void TextAus(int, int, const std::string&) override {}
  // Counts bytes, not characters, at 7 each: "abc" gives 21, and an umlaut stored as two UTF-8
  // bytes adds 14.
  int TextBreite(const std::string& text) override { return int(text.size()) * 7; }
  int TextHoehe(const std::string&) override { return 15; }
  void Fuellen(int, int, Farbe) override {}

 private:
  int breite_ = 1;
};

class StilleOberflaeche : public Oberflaeche {
 public:
  Leinwand& Gitterbild() override { return leinwand_; }
  // The inherited ErklaerungsDialog and GitterHinweis forward here, so they stay silent too, and
  // ErklaerungsDialog still returns true.
  void HinweisDialog(const std::string&, const std::string&, const std::string&) override {}
  bool FrageDialog(const std::string&, const std::string&) override { return false; }
  void Meldung(const std::string&) override {}
  std::optional<std::string> DateiZumOeffnen() override { return std::nullopt; }
  std::optional<std::string> DateiZumSpeichern() override { return std::nullopt; }
  std::optional<std::string> BildDateiZumSpeichern() override { return std::nullopt; }
  std::optional<std::string> BildDaten(const std::string&) override { return std::nullopt; }
  std::optional<int> ZahlErfragen(const std::string&, const std::string&, int, int, int) override {
    return std::nullopt;
  }
  // A constant instead of the clock, so text that includes it does not differ between runs.
  std::string DatumZeit() override { return "01.01.2000 00:00:00"; }
  char Dezimaltrenner() override { return ','; }
  void BildGeaendert() override {}
  void ZustandGeaendert() override {}
  // True lets the solve run on; false would stop it at its first progress call.
  bool LoesFortschritt(long) override { return true; }
  bool ZeigtLoesFortschritt() const override { return false; }
  void Schliessen() override {}

 private:
  StilleLeinwand leinwand_;
};
