// The notice and question window: its size and button places follow the text, it remembers its
// position and alignment, and a question closed without an answer says "Nein".

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "infoform.h"

namespace {

// What the window looked like while it was shown.
struct Anblick {
  QSize Groesse;
  QPoint Ort;
  QRect Ja, Nein;
  bool NeinSichtbar = false;
  QString JaText, Titel;
  bool Modal = false;
};

// Runs tat on the shown window, once its modal loop runs, after noting what it looks like;
// whatever tat does, the window is closed afterwards so that a failing test cannot hang.
Anblick Zeige(TInfoForm& form, const std::function<void()>& anzeigen,
              const std::function<void(TInfoForm&)>& tat) {
  Anblick a;
  QTimer::singleShot(0, &form, [&] {
    a.Groesse = form.size();
    a.Ort = form.pos();
    auto* ja = form.findChild<QPushButton*>("JaBtn");
    auto* nein = form.findChild<QPushButton*>("NeinBtn");
    a.Ja = ja->geometry();
    a.Nein = nein->geometry();
    a.NeinSichtbar = nein->isVisible();
    a.JaText = ja->text();
    a.Titel = form.windowTitle();
    a.Modal = QApplication::activeModalWidget() == &form;
    tat(form);
    if (form.isVisible()) form.reject();
  });
  anzeigen();
  return a;
}

void Klicke(TInfoForm& form, const char* knopf) {
  form.findChild<QPushButton*>(knopf)->click();
}

Anblick Hinweis(TInfoForm& form, const std::string& text, std::function<void(TInfoForm&)> tat = {}) {
  return Zeige(
      form, [&] { form.HinweisDialog("Titel", text, "weiter"); },
      [&](TInfoForm& f) {
        if (tat) tat(f);
        Klicke(f, "JaBtn");
      });
}

int Zeilenhoehe(const TInfoForm& form) {
  return QFontMetrics(form.font()).height();
}
int Breite(const TInfoForm& form, const QString& t) {
  return QFontMetrics(form.font()).horizontalAdvance(t);
}

}  // namespace

TEST(InfoForm, ZeilenNurAnWagenruecklauf) {
  struct Fall {
    std::string Text;
    QStringList Zeilen;
  };
  const Fall faelle[] = {
      {"", {}},
      {"Eins", {"Eins"}},
      {"Eins\r", {"Eins", ""}},
      {"\r", {"", ""}},
      {"Eins\r\rZwei", {"Eins", "", "Zwei"}},
      {"Eins\nZwei", {"Eins\nZwei"}},
      {"Eins\r\nZwei", {"Eins", "\nZwei"}},
  };
  for (const Fall& f : faelle) EXPECT_EQ(StringZeilen(f.Text), f.Zeilen) << f.Text;
}

TEST(InfoForm, HinweisIstSoGrossWieSeinText) {
  TInfoForm form;
  const int h = Zeilenhoehe(form);
  struct Fall {
    std::string Text;
    int Breite, Hoehe;
  };
  const Fall faelle[] = {
      {"", 100, 180},
      {"Es liegen keine Lösungen vor.", 100 + Breite(form, "Es liegen keine Lösungen vor."), 180 + h},
      {"Es liegen keine Lösungen vor.\r", 100 + Breite(form, "Es liegen keine Lösungen vor."), 180 + 2 * h},
      {"Eins\r\rZwei", 100 + Breite(form, "Zwei"), 180 + 3 * h},
      {"kurz\rEine deutlich längere Zeile", 100 + Breite(form, "Eine deutlich längere Zeile"), 180 + 2 * h},
  };
  for (const Fall& f : faelle) {
    const Anblick a = Hinweis(form, f.Text);
    EXPECT_TRUE(a.Modal);
    EXPECT_EQ(a.Titel, "Titel");
    EXPECT_EQ(a.JaText, "weiter");
    EXPECT_FALSE(a.NeinSichtbar);
    EXPECT_EQ(a.Groesse, QSize(f.Breite, f.Hoehe)) << f.Text;
    EXPECT_EQ(a.Ja, QRect((f.Breite - 91) / 2, f.Hoehe - 80, 91, 30)) << f.Text;
  }
}

TEST(InfoForm, FrageHatZweiKnoepfeMitGleichenLuecken) {
  TInfoForm form;
  const int h = Zeilenhoehe(form);
  const QString lang = "Sollen die vorhandenen Zwischenwerte vor dem Einlesen gelöscht werden?";
  struct Fall {
    QString Text;
    int Breite;
  };
  // A question narrower than its buttons gets gaps as wide as the margins.
  const Fall faelle[] = {{lang, 100 + Breite(form, lang)}, {"?", 2 * 91 + 3 * 50}};
  for (const Fall& f : faelle) {
    const Anblick a = Zeige(
        form, [&] { form.FrageDialog("Frage", f.Text.toStdString()); },
        [](TInfoForm& w) { Klicke(w, "JaBtn"); });
    ASSERT_GT(f.Breite, 2 * 91);
    const int m = (f.Breite - 2 * 91) / 3;
    EXPECT_EQ(a.Groesse, QSize(f.Breite, 180 + h)) << f.Text.toStdString();
    EXPECT_EQ(a.JaText, "Ja");
    EXPECT_TRUE(a.NeinSichtbar);
    EXPECT_EQ(a.Ja, QRect(m, 100 + h, 91, 30));
    EXPECT_EQ(a.Nein, QRect(2 * m + 91, 100 + h, 91, 30));
    EXPECT_LE(f.Breite - a.Nein.right() - 1 - m, 2);
  }
}

TEST(InfoForm, AntwortDerFrage) {
  TInfoForm form;
  auto frage = [&](std::function<void(TInfoForm&)> tat) {
    bool antwort = false;
    Zeige(
        form, [&] { antwort = form.FrageDialog("Frage", "Löschen?"); }, tat);
    return antwort;
  };
  EXPECT_TRUE(frage([](TInfoForm& w) { Klicke(w, "JaBtn"); }));
  EXPECT_FALSE(frage([](TInfoForm& w) { Klicke(w, "NeinBtn"); }));
  // The last button pressed was "Ja": closing the window must still not say yes.
  EXPECT_TRUE(frage([](TInfoForm& w) { Klicke(w, "JaBtn"); }));
  EXPECT_FALSE(frage([](TInfoForm& w) { w.close(); }));
  EXPECT_TRUE(frage([](TInfoForm& w) { Klicke(w, "JaBtn"); }));
  EXPECT_FALSE(frage([](TInfoForm& w) { QTest::keyClick(&w, Qt::Key_Escape); }));
  // "Nein" is the default and has the focus: Enter and Space delete nothing.
  for (const Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    EXPECT_TRUE(frage([](TInfoForm& w) { Klicke(w, "JaBtn"); }));
    EXPECT_FALSE(frage([taste](TInfoForm&) { QTest::keyClick(QApplication::focusWidget(), taste); }))
        << taste;
  }
  // A notice is acknowledged with Enter.
  bool geschlossen = false;
  Zeige(
      form, [&] { form.HinweisDialog("Titel", "Text", "weiter"); },
      [&](TInfoForm& w) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        geschlossen = !w.isVisible();
      });
  EXPECT_TRUE(geschlossen);
}

TEST(InfoForm, ErsterHinweisUndErsteFrageStehenInDerMitte) {
  TInfoForm form;
  const QRect schirm = form.screen()->geometry();
  auto mitte = [&](QSize g) {
    return schirm.topLeft() + QPoint(std::max(10, (schirm.width() - g.width()) / 2),
                                     std::max(10, (schirm.height() - g.height()) / 2));
  };
  // The user moves each window while it is shown; later calls keep his left edge.
  const auto verschiebe = [&](QPoint ort) {
    return [&, ort](TInfoForm& w) {
      w.move(schirm.topLeft() + ort);
      Klicke(w, "JaBtn");
    };
  };
  const Anblick erster =
      Hinweis(form, "Erster Hinweis", [&](TInfoForm& w) { w.move(schirm.topLeft() + QPoint(30, 40)); });
  EXPECT_EQ(erster.Ort, mitte(erster.Groesse));
  const Anblick zweiter = Hinweis(form, "Zweiter, längerer Hinweis\rmit zwei Zeilen");
  EXPECT_EQ(zweiter.Ort, schirm.topLeft() + QPoint(30, 40));

  const Anblick frage1 = Zeige(
      form, [&] { form.FrageDialog("Frage", "Erste Frage?"); }, verschiebe(QPoint(60, 300)));
  EXPECT_EQ(frage1.Ort, mitte(frage1.Groesse));
  const Anblick frage2 = Zeige(
      form, [&] { form.FrageDialog("Frage", "Zweite Frage?"); }, verschiebe(QPoint(70, 20)));
  EXPECT_EQ(frage2.Ort, schirm.topLeft() + QPoint(60, 100));
  const Anblick frage3 = Zeige(
      form, [&] { form.FrageDialog("Frage", "Dritte Frage?"); }, verschiebe({}));
  EXPECT_EQ(frage3.Ort, schirm.topLeft() + QPoint(70, 100));
}

TEST(InfoForm, ZuLangerTextRolltImFenster) {
  TInfoForm form;
  const QRect frei = form.screen()->availableGeometry();
  std::string text = "Zeile";
  for (int i = 0; i < 200; ++i) text += "\rZeile";
  const Anblick a = Hinweis(form, text, [](TInfoForm& w) {
    auto* rollen = w.findChild<QScrollArea*>();
    EXPECT_GT(rollen->verticalScrollBar()->maximum(), 0);
    // The button lies below the visible part, at the end of the text.
    EXPECT_GT(w.findChild<QPushButton*>("JaBtn")->y(), w.height());
  });
  EXPECT_LE(a.Groesse.height(), frei.height());
  EXPECT_EQ(a.Ort.y(), std::max(frei.top(), form.screen()->geometry().top() + 10));
}

namespace {
// Left and right end of the ink in the band of text line nr (0-based); -1, -1 for none.
std::pair<int, int> Tinte(const QImage& bild, int zeilenhoehe, int nr) {
  int links = -1, rechts = -1;
  for (int y = 50 + nr * zeilenhoehe; y < 50 + (nr + 1) * zeilenhoehe; ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (qGray(bild.pixel(x, y)) < 128) {
        if (links < 0 || x < links) links = x;
        rechts = std::max(rechts, x);
      }
  return {links, rechts};
}
}  // namespace

TEST(InfoForm, DoppelklickWechseltDieAusrichtung) {
  TInfoForm form;
  const int h = Zeilenhoehe(form);
  const QString lang = "WWWWWWWWWWWW", kurz = "  W  ";
  const int textBreit = Breite(form, lang), leer2 = Breite(form, "  ");
  std::vector<std::pair<int, int>> tinte;  // line 2 for each alignment
  std::vector<int> ausrichtung;
  Hinweis(form, (lang + "\r" + kurz).toStdString(), [&](TInfoForm& w) {
    auto* flaeche = w.findChild<QWidget*>("InfoFlaeche");
    for (int i = 0; i < 4; ++i) {
      ausrichtung.push_back(w.Buendigkeit());
      tinte.push_back(Tinte(flaeche->grab().toImage(), h, 1));
      QTest::mouseDClick(flaeche, Qt::LeftButton, {}, QPoint(20, 20));
    }
  });
  ASSERT_EQ(ausrichtung, (std::vector<int>{0, 1, 2, 0}));
  const int mitte = (100 + textBreit) / 2;
  EXPECT_NEAR((tinte[0].first + tinte[0].second) / 2, mitte, 3);  // centred, blanks trimmed
  EXPECT_NEAR(tinte[1].first, 50, 3);                             // left, blanks trimmed
  EXPECT_NEAR(tinte[2].second, 50 + textBreit - leer2, 3);        // right, blanks kept
  EXPECT_EQ(tinte[3], tinte[0]);

  // The alignment chosen last (left, after the fourth double click) stays for the next notice.
  int danach = -1;
  Hinweis(form, "x", [&](TInfoForm& w) { danach = w.Buendigkeit(); });
  EXPECT_EQ(danach, 1);
}

TEST(InfoForm, FreieFunktionenNutzenDasEineFenster) {
  ErzeugeInfoForm();
  TInfoForm* fenster = &InfoForm();
  bool gesehen = false;
  QTimer::singleShot(0, fenster, [&] {
    gesehen = QApplication::activeModalWidget() == fenster && fenster->windowTitle() == "Prüfergebnis";
    Klicke(*fenster, "JaBtn");
  });
  HinweisDialog("Prüfergebnis", "Text", "weiter");
  EXPECT_TRUE(gesehen);
  EXPECT_EQ(&InfoForm(), fenster);
}
