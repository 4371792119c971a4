// The hint of a further technique under real hands: Ctrl+H twice draws its chain on the grid,
// strong links solid and weak ones dashed, the two colours as a filled and an open square; the
// notice stands clear of the grid so that its frames stay in sight, and the drawing goes with the
// next press.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>

#include "fenster_hilfe.h"
#include "gitterbild.h"
#include "hinweise/kettenbild.h"
#include "hinweise/weiterweg.h"
#include "infoform.h"
#include "sudokuform.h"

namespace {
// A board along the path of a puzzle past the fourteen, just before one of its steps.
struct Stelle {
  std::string Raetsel;
  Brett Davor;
  Weiterfund Schritt;
};

// The first step along the further paths of qqwing's expert puzzles that passt accepts.
std::optional<Stelle> FindeSchritt(const std::function<bool(const Weiterfund&)>& passt) {
  std::ifstream f(std::string(TESTDATA_DIR) + "/loes_qqwing_expert.txt");
  for (std::string zeile; std::getline(f, zeile);) {
    if (zeile.size() < 81 || zeile[0] == '#') continue;
    Stelle st;
    st.Raetsel = zeile.substr(0, 81);
    Feld9x9<int> start{};
    for (int i = 0; i < 81; ++i)
      start[i / 9 + 1][i % 9 + 1] =
          std::isdigit(st.Raetsel[std::size_t(i)]) ? st.Raetsel[std::size_t(i)] - '0' : 0;
    const Weiterweg w = BerechneWeiterweg(start, {true});
    st.Davor.Setzungen = w.AnfangSetzungen;
    st.Davor.Opt = w.AnfangOpt;
    for (const Weiterfund& s : w.Schritte) {
      if (passt(s)) {
        st.Schritt = s;
        return st;
      }
      SchrittAnwenden(st.Davor, s);
    }
  }
  return std::nullopt;
}

Geometrie Raster() {
  Geometrie g;
  g.Berechne(1);
  return g;
}

double Laenge(const Geometrie& g, const Verbindung& v) {
  const Bildpunkt a = KnotenMitte(g, v.Von), b = KnotenMitte(g, v.Nach);
  return std::hypot(b.x - a.x, b.y - a.y);
}

// Links long enough to tell a dash from a line: not two candidates of one cell.
constexpr double kLang = 30;

bool HatStarkeUndSchwache(const Weiterfund& f) {
  const Geometrie g = Raster();
  bool stark = false, schwach = false;
  for (const Verbindung& v : f.Kette)
    if (Laenge(g, v) >= kLang) (v.Stark ? stark : schwach) = true;
  return stark && schwach;
}

// The share of the line's colour along the middle two fifths of a link, pixel by pixel.
double Linienanteil(const QImage& bild, const Geometrie& g, const Verbindung& v) {
  const Bildpunkt a = KnotenMitte(g, v.Von), b = KnotenMitte(g, v.Nach);
  const double laenge = std::hypot(b.x - a.x, b.y - a.y);
  const QRgb linie = qRgb(Kettenfarben::Linie.Rot(), Kettenfarben::Linie.Gruen(), Kettenfarben::Linie.Blau());
  int treffer = 0, anzahl = 0;
  for (double t = 0.3; t <= 0.7; t += 1.0 / laenge, ++anzahl)
    treffer +=
        bild.pixel(int(std::lround(a.x + t * (b.x - a.x))), int(std::lround(a.y + t * (b.y - a.y)))) == linie;
  return anzahl ? double(treffer) / anzahl : 0;
}

QRgb Rgb(Farbe f) {
  return qRgb(f.Rot(), f.Gruen(), f.Blau());
}

// What the grid showed while the second notice was open.
struct ZweiterHinweis {
  QImage Bild;
  QRect Hinweis, Gitter;
};

// A key with Ctrl to the main window's focus widget, once the keyboard is back from the last
// notice.
void Druecke(TSudokuForm& form, Qt::Key taste) {
  EXPECT_TRUE(QTest::qWaitFor([&] {
    QWidget* f = QApplication::focusWidget();
    return f && f->window() == &form;
  }));
  QTest::keyClick(QApplication::focusWidget(), taste, Qt::ControlModifier);
}

// Pastes the puzzle, puts the board along its path and presses Ctrl+H `drucke` times; every notice
// is answered, and the picture and the places of the notice and the grid are taken at the second.
ZweiterHinweis DrueckeHinweis(TSudokuForm& form, const Stelle& st, int drucke) {
  Gitterlupe& k = form.Kern();
  QGuiApplication::clipboard()->setText(QString::fromStdString(st.Raetsel));
  Druecke(form, Qt::Key_V);
  k.Spielbrett.Setzungen = st.Davor.Setzungen;
  k.Spielbrett.Opt = st.Davor.Opt;
  k.ZeichneGanzNeu();
  ZweiterHinweis z;
  int gesehen = 0;
  QTimer takt;
  QObject::connect(&takt, &QTimer::timeout, [&] {
    auto* info = qobject_cast<TInfoForm*>(QApplication::activeModalWidget());
    if (!info) return;
    if (++gesehen == 2) {
      z.Bild = form.Gitter().grab().toImage().convertToFormat(QImage::Format_RGB32);
      z.Hinweis = info->frameGeometry();
      z.Gitter = QRect(form.Gitter().mapToGlobal(QPoint(0, 0)), form.Gitter().size());
    }
    info->findChild<QPushButton*>("JaBtn")->click();
  });
  takt.start(5);
  for (int i = 0; i < drucke; ++i) Druecke(form, Qt::Key_H);
  return z;
}
// The form, the step found along the paths, and the grid while its second notice was open.
class Kettenbild : public ::testing::Test {
 protected:
  void ZweimalVor(const std::function<bool(const Weiterfund&)>& passt) {
    const std::optional<Stelle> s = FindeSchritt(passt);
    ASSERT_TRUE(s.has_value());
    st = *s;
    ASSERT_TRUE(ZeigeAktiv(form));
    z = DrueckeHinweis(form, st, 2);
    ASSERT_FALSE(z.Bild.isNull());
  }

  TSudokuForm form;
  const Geometrie& g = form.Kern().Raster;
  Stelle st;
  ZweiterHinweis z;
};
}  // namespace

TEST_F(Kettenbild, ZweiterDruckZeichnetStarkeUndSchwacheVerbindungen) {
  ASSERT_NO_FATAL_FAILURE(ZweimalVor(HatStarkeUndSchwache));
  int stark = 0, schwach = 0;
  for (const Verbindung& v : st.Schritt.Kette) {
    if (Laenge(g, v) < kLang) continue;
    const double anteil = Linienanteil(z.Bild, g, v);
    if (v.Stark) {
      ++stark;
      EXPECT_GE(anteil, 0.85) << "a strong link is solid";
    } else {
      ++schwach;
      EXPECT_GE(anteil, 0.3) << "a weak link is drawn";
      EXPECT_LE(anteil, 0.75) << "a weak link is dashed";
    }
  }
  EXPECT_GT(stark, 0);
  EXPECT_GT(schwach, 0);

  // The notice leaves the grid in sight, with the red frames of the pattern's cells.
  EXPECT_FALSE(z.Hinweis.intersects(z.Gitter)) << "notice over the grid";
  for (int i = 0; i < st.Schritt.AnzZellen; ++i) {
    const Ort o = st.Schritt.Zellen[std::size_t(i)];
    const int x0 = g.X0(o.S), y0 = g.Y0(o.Z);
    const int rot =
        (z.Bild.pixel(x0 + 4, y0 - 2) == qRgb(255, 0, 0)) + (z.Bild.pixel(x0 - 2, y0 + 4) == qRgb(255, 0, 0));
    EXPECT_GE(rot, 1) << "frame of " << int(o.Z) << "," << int(o.S);
  }
}

TEST_F(Kettenbild, FarbenAlsGefuelltesUndOffenesQuadratBisZumNaechstenDruck) {
  ASSERT_NO_FATAL_FAILURE(ZweimalVor([](const Weiterfund& f) {
    bool ein = false, aus = false;
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) {
        ein |= f.FarbeEin[z][s] != 0;
        aus |= f.FarbeAus[z][s] != 0;
      }
    return ein && aus;
  }));
  const int h = g.SUKLZD / 2;
  int marken = 0;
  for (int zl = 1; zl <= 9; ++zl)
    for (int s = 1; s <= 9; ++s)
      for (int n = 1; n <= 9; ++n) {
        const Bildpunkt m = KandidatMitte(g, zl, s, n);
        // A corner inside the square, clear of the digit's glyph and of any line's middle.
        const QRgb innen = z.Bild.pixel(m.x - h + 1, m.y + h - 1);
        if (st.Schritt.FarbeEin[zl][s] & Bit(n)) {
          ++marken;
          EXPECT_EQ(innen, Rgb(Kettenfarben::Ein)) << zl << "," << s << ": " << n;
        } else if (st.Schritt.FarbeAus[zl][s] & Bit(n)) {
          ++marken;
          EXPECT_EQ(z.Bild.pixel(m.x - h, m.y + h), Rgb(Kettenfarben::Aus)) << zl << "," << s << ": " << n;
          EXPECT_NE(z.Bild.pixel(m.x - h + 3, m.y + h - 3), Rgb(Kettenfarben::Ein)) << "open, not filled";
        }
      }
  EXPECT_GT(marken, 1);
  EXPECT_FALSE(z.Hinweis.intersects(z.Gitter));

  // The third press applies the step: the marks are gone from the grid.
  QTimer takt;
  QObject::connect(&takt, &QTimer::timeout, [] {
    if (auto* info = qobject_cast<TInfoForm*>(QApplication::activeModalWidget()))
      info->findChild<QPushButton*>("JaBtn")->click();
  });
  takt.start(5);
  Druecke(form, Qt::Key_H);
  const QImage danach = form.Gitter().grab().toImage();
  for (int zl = 1; zl <= 9; ++zl)
    for (int s = 1; s <= 9; ++s)
      for (int n = 1; n <= 9; ++n)
        if (st.Schritt.FarbeEin[zl][s] & Bit(n)) {
          const Bildpunkt m = KandidatMitte(g, zl, s, n);
          EXPECT_NE(danach.pixel(m.x - h + 1, m.y + h - 1), Rgb(Kettenfarben::Ein));
        }
}
