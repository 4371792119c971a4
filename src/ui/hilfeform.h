#pragma once
// A help window: the lines of one topic drawn as a picture, heading large and bold, the rest small.

#include <QColor>
#include <QImage>
#include <QStringList>
#include <QWidget>

class QLabel;
class QScrollArea;

class THilfeForm : public QWidget {
  Q_OBJECT

 public:
  // A window without a topic; Schreiben gives it one.
  THilfeForm();

  // Sets the caption, sizes and places the window and draws every line of HfText.
  void Schreiben(const QString& UeText);
  // Measures one line in the font of its kind; TxtY is the position after it.
  void ZHinzuDim(const QString& Txt, int& TxtX, int& TxtY);
  // Draws one line at the current position and moves below it.
  void ZHinzu(const QString& Txt);

  // The drawn topic.
  const QImage& Bild() const { return bild_; }

  int HfBstHochGr = 16;
  int HfBstHochKl = 9;
  int HfZeilenAbstandGr;
  int HfZeilenAbstandKl;
  bool HfBold = true;
  QColor HfTextColor{0, 0, 255};
  int HfOben = 30;
  int HfLinks = 30;
  int HfHochAkt = 30;
  int HfBMax = 1000;
  int HfHMax = 1000;
  QStringList HfText;

 private:
  // Font of the current line kind; returns the advance to the next line.
  int SchriftSetzen(QFont& schrift) const;

  QImage bild_;
  QScrollArea* rollbereich_;
  QLabel* HFImg;
};

// Line advance in pixels for a font of BstH points.
int ZAbstand(int BstH);
