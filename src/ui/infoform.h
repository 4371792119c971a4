#pragma once
// The one notice and question window of the program. It has no fixed layout: every call splits
// its text into lines at carriage returns, sizes the window to them and paints them itself.

#include <QDialog>
#include <QStringList>
#include <string>

class QPainter;
class QPushButton;
class QScrollArea;
class QWidget;

// The lines of a message: split at carriage returns only (a line feed is an ordinary
// character). An empty text has no lines; a text ending in a carriage return ends in an empty line.
QStringList StringZeilen(const std::string& Text);

class TInfoForm : public QDialog {
  Q_OBJECT

 public:
  TInfoForm();

  void HinweisDialog(const std::string& HinweisTitel, const std::string& HinweisText,
                     const std::string& HinweisAktion);
  // The same notice placed clear of frei (global coordinates), the grid whose frames it explains;
  // where it was before is kept for the other notices.
  void HinweisNeben(const QRect& frei, const std::string& HinweisTitel, const std::string& HinweisText,
                    const std::string& HinweisAktion);
  // A question closed without "Ja" or "Nein" counts as "Nein": both questions of the program ask
  // whether existing entries are to be deleted.
  bool FrageDialog(const std::string& Titel, const std::string& Txt);
  // The notice of a check's explanation, with a second button "Ohne Erklärungen weiter": false
  // after that button, Escape or closing the window; true after the action button.
  bool ErklaerungsDialog(const std::string& HinweisTitel, const std::string& HinweisText,
                         const std::string& HinweisAktion);

  // Line alignment: 0 centred, 1 left, 2 right.
  int Buendigkeit() const { return InfoFormBuendig; }

  // Called by the drawing surface.
  void FormPaint(QPainter& p);
  void FormDblClick();

 protected:
  void resizeEvent(QResizeEvent* ereignis) override;
  // Double clicks beside the painted text, in a window the user has enlarged.
  void mouseDoubleClickEvent(QMouseEvent*) override { FormDblClick(); }

 private:
  void Abstaende();
  void Darstellung();
  void DimensionsBestimmung();
  void Zentrieren();
  void HinweisVorbereiten(const std::string& HinweisTitel, const std::string& HinweisText,
                          const std::string& HinweisAktion);
  // Moves the window beside frei, shrinking it to scroll where no side has room for all of it.
  void Beiseite(const QRect& frei);
  void JaBtnClick();
  void NeinBtnClick();

  QScrollArea* rollbereich_;
  QWidget* flaeche_;  // the client area that is painted; scrolls when the window is too small
  QPushButton* JaBtn;
  QPushButton* NeinBtn;
  QStringList zeilen_;  // the line store of the current message

  bool Antwort = false;
  int AbstA = 100, AbstI = 50, AbstHA = 100, AbstHI = 50, AbstBI = 50;
  int TextHoch = 0, TextBreit = 0, TextMitte = 0;
  std::string AnzeigeText;
  bool HinweisMenue = true;
  bool ErklaerMenue = false;  // a notice with the second button of ErklaerungsDialog
  bool AnfangFD = true;
  bool AnfangHD = true;
  int InfoFormBuendig = 0;
};

// Creates the single window; main calls it right after the main window. The dialogs below
// create it themselves when it does not exist yet.
void ErzeugeInfoForm();
TInfoForm& InfoForm();

// A notice with one button; modal.
void HinweisDialog(const std::string& HinweisTitel, const std::string& HinweisText,
                   const std::string& HinweisAktion);
// A question with "Ja" and "Nein"; modal; true after "Ja" only.
bool FrageDialog(const std::string& Titel, const std::string& Txt);
// An explanation notice; false when the user wants no more explanations in this run.
bool ErklaerungsDialog(const std::string& HinweisTitel, const std::string& HinweisText,
                       const std::string& HinweisAktion);
