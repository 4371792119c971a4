#pragma once
// The whole program without its windows: it owns the board, the flags, the state of the controls
// and the subsystems, hands each subsystem the parts it uses, and names every command behind a
// button, key or click. The main window owns one of it.
//
// The entry and drawing operations below only pass on to the subsystem that owns them, for the
// callers that drive the whole program: the batch tool, the benchmarks and the tests.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "board/brett.h"
#include "board/optionen.h"
#include "display/anzeige.h"
#include "display/blatt.h"
#include "display/geometrie.h"
#include "eingabe/tasten.h"
#include "fenster/auffrischer.h"
#include "fenster/bedienung.h"
#include "fenster/dateien.h"
#include "fenster/eingabe.h"
#include "fenster/entwpanel.h"
#include "fenster/loesdatei_fenster.h"
#include "fenster/loesfenster.h"
#include "fenster/pruefungen.h"
#include "fenster/raetseltausch.h"
#include "fenster/schalter.h"
#include "fenster/transformationsseite.h"
#include "fenster/verlauf.h"
#include "fenster/zwspeicher.h"
#include "hinweise/fehleranzeige.h"
#include "hinweise/loesungsweg.h"
#include "hinweise/naechster_schritt.h"
#include "notizbefehle/loesungsblick.h"
#include "notizbefehle/notizbefehle.h"
#include "notizen/notizen.h"
#include "oberflaeche/farbe.h"
#include "oberflaeche/oberflaeche.h"
#include "solver/loeser.h"
#include "textdatei/dateizugriff.h"

class Gitterlupe {
 public:
  // Runs the window creation (FormCreate) at once.
  explicit Gitterlupe(Oberflaeche& o);
  Gitterlupe(const Gitterlupe&) = delete;
  Gitterlupe& operator=(const Gitterlupe&) = delete;

  Oberflaeche& Flaeche;
  Brett Spielbrett;
  Schalter Merker;
  Bedienung Elemente;
  Geometrie Raster;
  // The player's own marks and colours, and the solution that judges them.
  Notizen Notizbuch;
  Loesungsblick Blick;
  // Every file the window reads or saves goes through it.
  Dateizugriff Zugriff{Flaeche};
  // The drawing operations, and the refreshes the subsystems ask for.
  Anzeige Zeichner{Flaeche, Raster, Spielbrett, Notizbuch, Blick};
  Auffrischer Aktualisierer{Spielbrett, Elemente, Zeichner};

  // Commands, key presses and double clicks each record one undo step when they change the board.
  Verlauf Historie{Spielbrett, Notizbuch, Merker, Elemente, Flaeche, Aktualisierer};
  ZwSpeicher Zwischenstaende{Spielbrett, Merker, Elemente, Flaeche, Aktualisierer, Zugriff};
  // Constructed before the checks, which enter digits through it. Of the subsystems declared after
  // it (and of Tausch for Dateiwege) a constructor only keeps the reference; none is called before a
  // command.
  Gittereingabe Eingabe{Spielbrett, Notizbuch, Merker,          Elemente, Flaeche, Raster,
                        Zeichner,   Pruefer,   Zwischenstaende, Historie, Loeswerk};
  Pruefungen Pruefer{Spielbrett, Merker, Elemente, Flaeche, Aktualisierer, Zeichner, Eingabe};
  Loeser Loeswerk{Spielbrett, Pruefer.V};
  Loesfenster Loesansicht{Loeswerk, Spielbrett, Merker, Elemente, Flaeche, Aktualisierer};
  LoesDatei Loesdateien{Elemente, Flaeche, Aktualisierer, Zugriff, Loeswerk, Loesansicht};
  Dateien Dateiwege{Spielbrett, Merker, Elemente, Flaeche, Zugriff, Zeichner, Eingabe, Tausch};
  Raetseltausch Tausch{Spielbrett, Flaeche, Eingabe, Historie};
  Transformationen Umformung{Spielbrett, Notizbuch.Inhalt, Elemente, Flaeche, Aktualisierer};
  EntwPanelBefehle Entwickler{Merker, Elemente, Flaeche, Aktualisierer, Zugriff, Zwischenstaende};
  NaechsterSchritt Hinweis{Spielbrett,    Notizbuch, Flaeche, Raster,
                           Aktualisierer, Zeichner,  Eingabe, Historie};
  Fehleranzeige Fehlerblick{Spielbrett, Flaeche, Aktualisierer};
  NotizBefehle Notizwerk{Spielbrett, Notizbuch, Flaeche, Aktualisierer, Historie, Blick, Tausch};

  // Commands behind buttons, shortcuts and other named events, by control, event or command name.
  std::map<std::string, std::function<void()>> Befehle;
  // Commands that are no change of their own: undo and redo, which move between the steps, and the
  // switches and the check of the notes, which change what the grid shows but no board. They run
  // outside an undo step, so that a hint goes on after them between its presses.
  std::map<std::string, std::function<void()>> BefehleOhneSchritt;
  // Key filters of edits, by edit name: may change the key; false swallows it.
  std::map<std::string, std::function<bool(std::string&)>> Tastenfilter;
  // Runs the command of that name; false when there is none.
  bool Befehl(const std::string& name);
  bool Befehl(Bedienelement b) { return Befehl(std::string(Name(b))); }
  // A shortcut's command by the same path; false for the window's own (dialogs, clipboard, printing,
  // help), which it runs itself.
  bool Befehl(Kuerzel k);
  // Runs a command as one undo step: the path of every command that changes the board, also of the
  // window's own that carry what it asked for (a puzzle made in a dialog).
  void Ausfuehren(const std::function<void()>& befehl);

  // Lifecycle.
  void FormCreate();
  void FormActivate();
  void FormClose();
  void EndeClick();

  // Reset and start values (Gittereingabe).
  void SudokuNeu() { Eingabe.SudokuNeu(); }
  void NeuBtClick() { Eingabe.NeuBtClick(); }
  void SetzungenAlsStartwBtnClick() { Eingabe.SetzungenAlsStartwBtnClick(); }
  void ZurueckStartwBtnClick() { Eingabe.ZurueckStartwBtnClick(); }
  void AnzOptBer() { Aktualisierer.AnzOptBer(); }

  // Entry and deletion (Gittereingabe).
  void SImageMouseDown(int x, int y) { Eingabe.SImageMouseDown(x, y); }
  void SImageDblClick() { Eingabe.SImageDblClick(); }
  bool FormKeyPress(const std::string& key, const std::string& fokus) {
    return Eingabe.FormKeyPress(key, fokus);
  }
  void ZifferEingabe(const std::string& ch, Farbe ClZ) { Eingabe.ZifferEingabe(ch, ClZ); }
  bool EingabeUberpruefung() { return ::EingabeUberpruefung(Spielbrett); }
  void EingabeLoeschen() { Eingabe.EingabeLoeschen(); }

  // Drawing onto the grid picture (Anzeige).
  void ZeichneFeld(int Zeile, int Spalte, Farbe ClX, Farbe ClBG, bool Leer) {
    Zeichner.ZeichneFeld(Zeile, Spalte, ClX, ClBG, Leer);
  }
  void KlZiffer(int Zeile, int Spalte, int Wert, bool Sichtbar) {
    Zeichner.KlZiffer(Zeile, Spalte, Wert, Sichtbar);
  }
  void SetzeAktiv(int Zeile, int Spalte, bool Aktiv) { Zeichner.SetzeAktiv(Zeile, Spalte, Aktiv); }
  void ZeichneGanzNeu() { Zeichner.ZeichneGanzNeu(); }
  void ZeichneUmrandungFeld(int Zeile, int Spalte, Farbe ClX) {
    Zeichner.ZeichneUmrandungFeld(Zeile, Spalte, ClX);
  }
  void ZeichneUmrandungZeile(int Zeile, Farbe ClX) { Zeichner.ZeichneUmrandungZeile(Zeile, ClX); }
  void ZeichneUmrandungSpalte(int Spalte, Farbe ClX) { Zeichner.ZeichneUmrandungSpalte(Spalte, ClX); }
  void ZeichneUmrandungQuadrant(int Quadr, Farbe ClX) { Zeichner.ZeichneUmrandungQuadrant(Quadr, ClX); }
  void ZeichneHinweis(int Art, int Nr) { Zeichner.ZeichneHinweis(Art, Nr); }

 private:
  void RegistriereBefehle();
};

// The operations of the subsystems over the program's own parts.
inline void ZeichneBlatt(Gitterlupe& g, Blattart art) {
  ZeichneBlatt(g.Zeichner, g.Spielbrett, g.Notizbuch, art);
}
inline bool Sondertaste(Gitterlupe& g, std::string_view tasten, const std::string& fokus) {
  return g.Eingabe.Sondertaste(tasten, fokus);
}
inline Loesungsweg BerechneLoesungsweg(Gitterlupe& g, const Feld9x9<int>& start) {
  return BerechneLoesungsweg(g.Loeswerk, g.Spielbrett, start);
}
