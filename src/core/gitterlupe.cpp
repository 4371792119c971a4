// Program lifecycle and the command table.

#include "gitterlupe.h"

#include <string>

#include "oberflaeche/leinwand.h"

Gitterlupe::Gitterlupe(Oberflaeche& o) : Flaeche(o) {
  RegistriereBefehle();
  FormCreate();
}

// Befehle is searched first, so a name in both tables runs as an undo step; false means that
// neither has it.
bool Gitterlupe::Befehl(const std::string& name) {
  // A copy, so that a command may replace entries of the table while it runs.
  if (const auto it = Befehle.find(name); it != Befehle.end()) {
    const auto befehl = it->second;
    Ausfuehren(befehl);
    return true;
  }
  const auto it = BefehleOhneSchritt.find(name);
  if (it == BefehleOhneSchritt.end()) return false;
  const auto befehl = it->second;
  befehl();
  return true;
}

// The local aenderung spans the command: it is built before befehl runs and destroyed after it,
// even when the command throws.
void Gitterlupe::Ausfuehren(const std::function<void()>& befehl) {
  const Verlauf::Aenderung aenderung(Historie);
  befehl();
}

void Gitterlupe::FormCreate() {
  Merker.EinsiedlerHinweisGeben = true;
  Merker.WebVersion = true;
  Merker.ErstesActivate = true;
  Raster.Berechne(Flaeche.Gitterbild().StiftBreite());
  Eingabe.SudokuNeu();
  Zwischenstaende.Leeren();
  for (Bedienelement name : {Bedienelement::LoesZeigTxt, Bedienelement::VorigeLoes,
                             Bedienelement::NaechsteLoes, Bedienelement::PrAufGl})
    Elemente[name].Visible = true;
  Eingabe.StartwerteErwarten();
}

void Gitterlupe::FormActivate() {
  // FormCreate sets the flag and the first call clears it; without this guard each activation
  // would append another date and time to the comment.
  if (!Merker.ErstesActivate) return;
  Merker.ErstesActivate = false;
  // FormCreate sets WebVersion; while it stays set, the panel is hidden and the memo is neither
  // loaded here nor saved in FormClose.
  if (Merker.WebVersion)
    Elemente[Bedienelement::EntwPanel].Visible = false;
  else
    Entwickler.MemoLaden();
  Elemente[Bedienelement::SudKommentarEd].Text += " " + Flaeche.DatumZeit();
  Elemente[Bedienelement::NeuBt].Caption = "Ende Eingabe Startwerte";
  Flaeche.ZustandGeaendert();
}

void Gitterlupe::FormClose() {
  if (!Merker.WebVersion) Entwickler.MemoSpeichern();
}

void Gitterlupe::EndeClick() {
  Flaeche.Schliessen();
}
