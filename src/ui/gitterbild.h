#pragma once
// The image control of the grid: shows the retained picture and passes clicks to the core. A
// digit marked from the keyboard is tinted over the picture shown, never drawn into it, so that
// the saved picture and the printed page stay as the drawing made them.

#include <QWidget>

class Kernfenster;
class QtLeinwand;

class TGitterBild : public QWidget {
  Q_OBJECT

 public:
  // Shows leinwand, the picture the core draws, and hands clicks to the window's core.
  TGitterBild(Kernfenster& fenster, QtLeinwand& leinwand, QWidget* eltern);

  // Marks a digit 1..9 wherever it stands or may still stand; the same digit again or 0 clears
  // the mark.
  void Markiere(int ziffer);
  int Markiert() const { return markiert_; }

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

 private:
  // The picture's side in its own pixels; the window's size ("Ansicht") shows it larger.
  static constexpr int kSeite = 465;
  qreal Massstab() const;

  Kernfenster& fenster_;
  QtLeinwand& leinwand_;
  int markiert_ = 0;
};
