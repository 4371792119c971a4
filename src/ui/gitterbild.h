#pragma once
// The image control of the grid: shows the retained picture and passes clicks to the core.

#include <QWidget>

class TSudokuForm;

class TGitterBild : public QWidget {
  Q_OBJECT

 public:
  TGitterBild(TSudokuForm& form, QWidget* eltern);

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

 private:
  TSudokuForm& form_;
};
