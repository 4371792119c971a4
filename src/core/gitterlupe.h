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

  Oberflaeche& O;
  Brett B;
  Schalter F;
  Bedienung E;
  Geometrie G;
  // The player's own marks and colours, and the solution that judges them.
  Notizen N;
  Loesungsblick LB;
  // Every file the window reads or saves goes through it.
  Dateizugriff DZ{O};
  // The drawing operations, and the refreshes the subsystems ask for.
  Anzeige A{O, G, B, N, LB};
  Auffrischer R{B, E, A};

  // Commands, key presses and double clicks each record one undo step when they change the board.
  Verlauf V{B, N, F, E, O, R};
  ZwSpeicher ZW{B, F, E, O, R, DZ};
  // Constructed before the checks, which enter digits through it. Of the subsystems declared after
  // it (and of RT for D) a constructor only keeps the reference; none is called before a command.
  Gittereingabe EG{B, N, F, E, O, G, A, P, ZW, V, L};
  Pruefungen P{B, F, E, O, R, A, EG};
  Loeser L{B, P.V};
  Loesfenster LF{L, B, F, E, O, R};
  LoesDatei LD{E, O, R, DZ, L, LF};
  Dateien D{B, F, E, O, DZ, A, EG, RT};
  Raetseltausch RT{B, O, EG, V};
  Transformationen T{B, N.Inhalt, E, O, R};
  EntwPanelBefehle EP{F, E, O, R, DZ, ZW};
  NaechsterSchritt NS{B, N, O, G, R, A, EG, V};
  Fehleranzeige FA{B, O, R};
  NotizBefehle NB{B, N, O, R, V, LB, RT};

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
  void SudokuNeu() { EG.SudokuNeu(); }
  void NeuBtClick() { EG.NeuBtClick(); }
  void SetzungenAlsStartwBtnClick() { EG.SetzungenAlsStartwBtnClick(); }
  void ZurueckStartwBtnClick() { EG.ZurueckStartwBtnClick(); }
  void AnzOptBer() { R.AnzOptBer(); }

  // Entry and deletion (Gittereingabe).
  void SImageMouseDown(int x, int y) { EG.SImageMouseDown(x, y); }
  void SImageDblClick() { EG.SImageDblClick(); }
  bool FormKeyPress(const std::string& key, const std::string& fokus) { return EG.FormKeyPress(key, fokus); }
  void ZifferEingabe(const std::string& ch, Farbe ClZ) { EG.ZifferEingabe(ch, ClZ); }
  bool EingabeUberpruefung() { return ::EingabeUberpruefung(B); }
  void EingabeLoeschen() { EG.EingabeLoeschen(); }

  // Drawing onto the grid picture (Anzeige).
  void ZeichneFeld(int Zeile, int Spalte, Farbe ClX, Farbe ClBG, bool Leer) {
    A.ZeichneFeld(Zeile, Spalte, ClX, ClBG, Leer);
  }
  void KlZiffer(int Zeile, int Spalte, int Wert, bool Sichtbar) { A.KlZiffer(Zeile, Spalte, Wert, Sichtbar); }
  void SetzeAktiv(int Zeile, int Spalte, bool Aktiv) { A.SetzeAktiv(Zeile, Spalte, Aktiv); }
  void ZeichneGanzNeu() { A.ZeichneGanzNeu(); }
  void ZeichneUmrandungFeld(int Zeile, int Spalte, Farbe ClX) { A.ZeichneUmrandungFeld(Zeile, Spalte, ClX); }
  void ZeichneUmrandungZeile(int Zeile, Farbe ClX) { A.ZeichneUmrandungZeile(Zeile, ClX); }
  void ZeichneUmrandungSpalte(int Spalte, Farbe ClX) { A.ZeichneUmrandungSpalte(Spalte, ClX); }
  void ZeichneUmrandungQuadrant(int Quadr, Farbe ClX) { A.ZeichneUmrandungQuadrant(Quadr, ClX); }
  void ZeichneHinweis(int Art, int Nr) { A.ZeichneHinweis(Art, Nr); }

 private:
  void RegistriereBefehle();
};

// The operations of the subsystems over the program's own parts.
inline void ZeichneBlatt(Gitterlupe& g, Blattart art) {
  ZeichneBlatt(g.A, g.B, g.N, art);
}
inline bool Sondertaste(Gitterlupe& g, std::string_view tasten, const std::string& fokus) {
  return g.EG.Sondertaste(tasten, fokus);
}
inline Loesungsweg BerechneLoesungsweg(Gitterlupe& g, const Feld9x9<int>& start) {
  return BerechneLoesungsweg(g.L, g.B, start);
}
