#include "loesungswegform.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>

#include "bildschirm.h"
#include "gitterlupe.h"
#include "hinweise/wegansicht.h"

void ZeigeLoesungsweg(Gitterlupe& kern, QWidget& hauptfenster, QWidget& gitter) {
  Wegansicht ansicht(kern.Spielbrett, kern.Aktualisierer, kern.Flaeche, kern.Raster);
  QDialog fenster(&hauptfenster);
  fenster.setObjectName("LoesungswegForm");
  fenster.setWindowTitle("Lösungsweg");
  auto* spalte = new QVBoxLayout(&fenster);
  auto* erklaerung = new QLabel(
      "Der Weg von „Nächster Schritt“ vom jetzigen Stand an, jedes Mal der leichteste Schritt. Die "
      "Zeile mit dem Cursor zeigt ihren Schritt im Gitter, mit dem Stand davor; beim Schließen kommt "
      "der jetzige Stand zurück.",
      &fenster);
  erklaerung->setWordWrap(true);
  spalte->addWidget(erklaerung);
  auto* text = new QPlainTextEdit(&fenster);
  text->setObjectName("WegText");
  text->setReadOnly(true);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Long lines wrap: the window stays narrow enough to stand beside the grid.
  text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QStringList zeilen;
  for (const std::string& z : ansicht.Zeilen()) zeilen << QString::fromStdString(z);
  text->setPlainText(zeilen.join('\n'));
  spalte->addWidget(text);
  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, &fenster);
  knoepfe->button(QDialogButtonBox::Close)->setText("Schließen");
  QObject::connect(knoepfe, &QDialogButtonBox::rejected, &fenster, &QDialog::reject);
  spalte->addWidget(knoepfe);

  // The line of the cursor is marked and its step shown on the grid.
  auto zeige = [&] {
    QTextEdit::ExtraSelection zeile;
    // Dark text on light yellow whatever the palette: a light palette text on it would vanish.
    zeile.format.setBackground(QColor(255, 255, 160));
    zeile.format.setForeground(Qt::black);
    zeile.format.setProperty(QTextFormat::FullWidthSelection, true);
    zeile.cursor = text->textCursor();
    zeile.cursor.clearSelection();
    text->setExtraSelections({zeile});
    ansicht.ZeigeSchritt(text->textCursor().blockNumber());
    kern.Flaeche.BildGeaendert();
  };
  QObject::connect(text, &QPlainTextEdit::cursorPositionChanged, &fenster, zeige);

  // Beside the grid, so that the grid stays in sight: right of it where a readable list fits,
  // else on the wider side; as wide as the longest line up to that room (longer lines wrap), as
  // tall as all of them within the screen.
  const QFontMetrics fm = text->fontMetrics();
  int breite = 0;
  for (const QString& z : zeilen) breite = std::max(breite, fm.horizontalAdvance(z));
  QSize groesse = Eingepasst(QSize(breite + 60, fm.lineSpacing() * int(zeilen.size()) + 160), fenster);
  constexpr int kAbstand = 10, kLesbar = 320;
  const QRect platz = hauptfenster.screen()->availableGeometry();
  const QRect g(gitter.mapToGlobal(QPoint(0, 0)), gitter.size());
  // The window's frame is not known before it is shown: a usual border's width.
  const int rahmen = 16;
  const int rechts = platz.right() - g.right() - kAbstand - rahmen;
  const int links = g.left() - platz.left() - kAbstand - rahmen;
  const bool nachRechts = rechts >= kLesbar || rechts >= links;
  const int raum = nachRechts ? rechts : links;
  if (raum >= kLesbar) groesse.setWidth(std::min(groesse.width(), raum));
  fenster.resize(groesse);
  const int x = nachRechts ? g.right() + 1 + kAbstand : g.left() - kAbstand - rahmen - groesse.width();
  fenster.move(std::clamp(x, platz.left(), std::max(platz.left(), platz.right() - groesse.width())),
               std::clamp(g.top(), platz.top(), std::max(platz.top(), platz.bottom() - groesse.height())));
  text->setFocus();
  zeige();
  fenster.exec();
}
