// The window's design: every control with its name, in its place.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "gitterbild.h"
#include "sudokuform.h"

void TSudokuForm::BaueLayout() {
  setWindowTitle("Gitterlupe");
  setFixedSize(1008, 791);

  auto knopf = [this](const char* name, QWidget* eltern, int x, int y, int w, int h) {
    auto* b = new QPushButton(eltern);
    b->setObjectName(name);
    b->setGeometry(x, y, w, h);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
  };
  knopf("NeuBt", this, 8, 8, 170, 28);
  knopf("EndeBtn", this, 930, 8, 70, 28);

  auto* freie = new QLineEdit(this);
  freie->setObjectName("FreieOptionenEd");
  freie->setGeometry(8, 44, 60, 26);
  auto* kommentar = new QLineEdit(this);
  kommentar->setObjectName("SudKommentarEd");
  kommentar->setGeometry(280, 44, 465, 26);

  SImage = new TGitterBild(*this, this);
  SImage->move(280, 78);

  auto* seiten = new QTabWidget(this);
  seiten->setObjectName("BefehlePC");
  seiten->setGeometry(8, 78, 264, 400);
  auto* loes = new QWidget;
  loes->setObjectName("LoesTS");
  seiten->addTab(loes, QString());
  knopf("SetzungenAlsStartwBtn", loes, 8, 8, 240, 28);
  knopf("ZurueckStartwBtn", loes, 8, 40, 240, 28);
  knopf("AktZelleL", loes, 8, 72, 240, 28);
  knopf("NeuZeichnenBtn", loes, 8, 104, 240, 28);

  auto box = [this](const char* name, int y) {
    auto* b = new QCheckBox(this);
    b->setObjectName(name);
    b->setGeometry(8, y, 260, 22);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
  };
  box("EUeberPr", 490);
  box("QuadLoeschCB", 514);
}
