#pragma once
// The main window: builds the controls, forwards every event to the core, and mirrors the core's
// state into the widgets after each command.

#include <QWidget>
#include <map>
#include <memory>

#include "gitterlupe.h"
#include "qtleinwand.h"

class Eingabeweg;
class TGitterBild;

class TSudokuForm : public QWidget, public Oberflaeche {
  Q_OBJECT

 public:
  TSudokuForm();
  ~TSudokuForm() override;

  Gitterlupe& Kern() { return *kern_; }
  QtLeinwand& Leinwand() { return leinwand_; }
  // The widget of a named control, or nullptr.
  QWidget* Steuer(const QString& name) const;
  // Writes the core's control state into the widgets (signals blocked).
  void Spiegeln();

  // Oberflaeche
  ::Leinwand& Gitterbild() override { return leinwand_; }
  void HinweisDialog(const std::string& titel, const std::string& text, const std::string& aktion) override;
  bool FrageDialog(const std::string& titel, const std::string& text) override;
  bool ErklaerungsDialog(const std::string& titel, const std::string& text,
                         const std::string& aktion) override;
  void Meldung(const std::string& text) override;
  std::optional<std::string> DateiZumOeffnen() override;
  std::optional<std::string> DateiZumSpeichern() override;
  std::optional<std::string> BildDateiZumSpeichern() override;
  std::optional<std::string> BildDaten(const std::string& format) override;
  std::optional<int> ZahlErfragen(const std::string& titel, const std::string& text, int von, int bis,
                                  int vorgabe) override;
  std::string DatumZeit() override;
  char Dezimaltrenner() override;
  void BildGeaendert() override;
  void ZustandGeaendert() override { Spiegeln(); }
  bool LoesFortschritt(long anzLoesungen) override;
  void Schliessen() override { close(); }

 protected:
  bool event(QEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  // Creates every control with its name and position (the window's design).
  void BaueLayout();
  // Fits the window to the screen's available area; unchanged where the design fits.
  void Einpassen();
  // Connects each named widget's user events to the core.
  void Verbinde();
  void Klick(const QString& name);
  void ZeigeDialogHintergrund();

  QtLeinwand leinwand_{465, 465};
  TGitterBild* SImage = nullptr;
  std::map<QString, QWidget*> steuer_;
  std::unique_ptr<Gitterlupe> kern_;
  // Declared after the core, so that routing stops before the core goes.
  std::unique_ptr<Eingabeweg> eingabeweg_;
  bool spiegelt_ = false;
};
