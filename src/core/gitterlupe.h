#pragma once
// The whole program without its windows: the board, the flags, the state of the controls, the
// subsystems, and every command behind a button, key or click. The main window owns one of it.

#include <functional>
#include <map>
#include <string>

#include "bedienung.h"
#include "board/brett.h"
#include "board/entwpanel.h"
#include "checks/pruefungen.h"
#include "display/geometrie.h"
#include "farbe.h"
#include "files/dateien.h"
#include "files/dateizugriff.h"
#include "files/raetseltausch.h"
#include "files/transformationen.h"
#include "hinweise/fehleranzeige.h"
#include "hinweise/naechster_schritt.h"
#include "oberflaeche.h"
#include "solver/loesdatei.h"
#include "solver/loeser.h"
#include "store/zwspeicher.h"
#include "verlauf/verlauf.h"

struct Schalter {
  bool EingabeStartwerte = true;
  bool EingabeInSpeicher = false;
  bool Neuzeichnen = true;
  bool KeinOptLauf = true;
  bool MeldungNeu = true;
  bool ZeigeFehler = true;
  bool EinsiedlerHinweisGeben = true;
  bool WebVersion = true;
  bool ErstesActivate = true;
};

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
  // Every file the window reads or saves goes through it.
  Dateizugriff DZ{O};

  Pruefungen P{*this};
  Loeser L{*this};
  LoesDatei LD{*this};
  ZwSpeicher ZW{*this};
  Dateien D{*this};
  Transformationen T{*this};
  EntwPanelBefehle EP{*this};
  Raetseltausch RT{*this};
  // Commands, key presses and double clicks each record one undo step when they change the board.
  Verlauf V{*this};
  NaechsterSchritt NS{*this};
  Fehleranzeige FA{*this};

  // Commands behind buttons and other named events, by control or event name.
  std::map<std::string, std::function<void()>> Befehle;
  // Key filters of edits, by edit name: may change the key; false swallows it.
  std::map<std::string, std::function<bool(std::string&)>> Tastenfilter;
  // Runs the command of that name; false when there is none.
  bool Befehl(const std::string& name);

  // Lifecycle and start values.
  void FormCreate();
  void FormActivate();
  void FormClose();
  void EndeClick();
  void SudokuNeu();
  void OptionenNeu();
  void Neuschreibung();
  void NeuBtClick();
  void SetzungenAlsStartwBtnClick();
  void ZurueckStartwBtnClick();
  void AnzOptBer();

  // Entry and deletion.
  void SImageMouseDown(int x, int y);
  void SImageDblClick();
  void AktZelleLClick();
  // A typed character; fokus names the focused control. True when the grid took the key,
  // false when it belongs to the focused control.
  bool FormKeyPress(const std::string& key, const std::string& fokus);
  void ZifferEingabe(const std::string& ch, Farbe ClZ);
  // What follows an accepted entry on the board: the pass of the ticked checks, the redraw of the
  // empty cells, and in start-value entry the copy to the start values.
  void PruefungNachEingabe();
  bool EingabeUberpruefung();  // true: no duplicate was found
  void EingabeLoeschen();
  void LoeschFeld(int z, int s);

  // Drawing onto the grid picture.
  void ZeichneFlaeche(Farbe ClX);
  void ZeichneGrRahmen(Farbe ClX);
  void ZeichneQuadranten(Farbe ClX);
  void ZeichneFeld(int Zeile, int Spalte, Farbe ClX, Farbe ClBG, bool Leer);
  void ZeichneklZiffern(int Zeile, int Spalte, Farbe ClX);
  void KlZiffer(int Zeile, int Spalte, int Wert, bool Sichtbar);
  void ZeichnegrZiffer(int Zeile, int Spalte, int Ziffer, Farbe ClX);
  void SetzeAktiv(int Zeile, int Spalte, bool Aktiv);
  void ZeichneGanzNeu();
  void NeuZeichnenBtnClick();
  void ZeichneUmrandungFeld(int Zeile, int Spalte, Farbe ClX);
  void ZeichneUmrandungZeile(int Zeile, Farbe ClX);
  void ZeichneUmrandungSpalte(int Spalte, Farbe ClX);
  void ZeichneUmrandungQuadrant(int Quadr, Farbe ClX);
  void ZeichneHinweis(int Art, int Nr);
  // The frame of a row (Art 1), column (2) or box (3); nothing for other kinds.
  void ZeichneUmrandungEinheit(int Art, int Nr, Farbe ClX);

 private:
  Leinwand& C() { return O.Gitterbild(); }
  void RegistriereBefehle();
};
