#pragma once
// The main window: builds the controls, forwards every event to the core, and mirrors the core's
// state into the widgets after each command.

#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "gitterlupe.h"
#include "kernfenster.h"
#include "qtleinwand.h"

class Eingabeweg;
class Menues;
class QMenuBar;
class TGitterBild;

class TSudokuForm : public QWidget, public Oberflaeche, public Kernfenster {
  Q_OBJECT

 public:
  TSudokuForm();
  ~TSudokuForm() override;

  Gitterlupe& Kern() override { return *kern_; }
  QWidget& Fenster() override { return *this; }
  QtLeinwand& Leinwand() { return leinwand_; }
  TGitterBild& Gitter() { return *SImage; }
  // The widget of a control; by a name read at run time, nullptr when there is no such control.
  QWidget* Steuer(Bedienelement b) const { return steuer_[std::size_t(b)]; }
  QWidget* Steuer(const QString& name) const;
  void Spiegeln() override;
  void ZeichneAuf(::Leinwand& ziel, const std::function<void()>& zeichnen) override;
  // Opens a file as "Öffnen" does, as if the file dialog had named it (a file from the command
  // line or the file manager).
  void Oeffne(const std::string& pfad);

  // Oberflaeche
  ::Leinwand& Gitterbild() override { return umgeleitet_ ? *umgeleitet_ : leinwand_; }
  void HinweisDialog(const std::string& titel, const std::string& text, const std::string& aktion) override;
  bool FrageDialog(const std::string& titel, const std::string& text) override;
  void GitterHinweis(const std::string& titel, const std::string& text, const std::string& aktion) override;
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
  // A save dialog that offers the files of filter first, adds endung to a name without an
  // extension and starts in the folder last used in this run.
  std::optional<std::string> Speicherdialog(const QString& filter, const QString& endung);

  QtLeinwand leinwand_{465, 465};
  ::Leinwand* umgeleitet_ = nullptr;
  TGitterBild* SImage = nullptr;
  QMenuBar* leiste_ = nullptr;
  std::unique_ptr<Menues> menues_;
  // Answers the next open dialog instead of asking.
  std::optional<std::string> vorgegebeneDatei_;
  std::array<QWidget*, kAnzBedienelemente> steuer_{};
  std::unique_ptr<Gitterlupe> kern_;
  // Declared after the core, so that routing stops before the core goes.
  std::unique_ptr<Eingabeweg> eingabeweg_;
  bool spiegelt_ = false;
};
