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
#include "hinweise/wegansicht.h"
#include "sudokuform.h"

void ZeigeLoesungsweg(TSudokuForm& form) {
  Gitterlupe& kern = form.Kern();
  Wegansicht ansicht(kern.B, kern.R, kern.L);
  QDialog fenster(&form);
  fenster.setObjectName("LoesungswegForm");
  fenster.setWindowTitle("Lösungsweg");
  auto* spalte = new QVBoxLayout(&fenster);
  spalte->addWidget(
      new QLabel("Die Schritte der Stufen von „Lösen“ vom jetzigen Stand an. Die Zeile mit dem "
                 "Cursor zeigt ihren Schritt im Gitter,\nmit dem Stand davor; beim Schließen "
                 "kommt der jetzige Stand zurück.",
                 &fenster));
  auto* text = new QPlainTextEdit(&fenster);
  text->setObjectName("WegText");
  text->setReadOnly(true);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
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
    zeile.format.setBackground(QColor(255, 255, 160));
    zeile.format.setProperty(QTextFormat::FullWidthSelection, true);
    zeile.cursor = text->textCursor();
    zeile.cursor.clearSelection();
    text->setExtraSelections({zeile});
    ansicht.ZeigeSchritt(text->textCursor().blockNumber());
    form.BildGeaendert();
  };
  QObject::connect(text, &QPlainTextEdit::cursorPositionChanged, &fenster, zeige);

  // As wide as the longest line and as tall as all of them, within the screen; beside the grid,
  // so that the grid stays in sight.
  const QFontMetrics fm = text->fontMetrics();
  int breite = 0;
  for (const QString& z : zeilen) breite = std::max(breite, fm.horizontalAdvance(z));
  fenster.resize(Eingepasst(QSize(breite + 60, fm.lineSpacing() * int(zeilen.size()) + 140), fenster));
  if (QWidget* gitter = form.Steuer(Bedienelement::SImage)) {
    const QRect platz = form.screen()->availableGeometry();
    const QPoint rechts = gitter->mapToGlobal(QPoint(gitter->width() + 10, 0));
    // Long lines scroll sideways rather than push the window over the grid.
    if (platz.right() - rechts.x() >= 400)
      fenster.resize(std::min(fenster.width(), platz.right() - rechts.x()), fenster.height());
    fenster.move(
        std::clamp(rechts.x(), platz.left(), std::max(platz.left(), platz.right() - fenster.width())),
        std::clamp(rechts.y(), platz.top(), std::max(platz.top(), platz.bottom() - fenster.height())));
  }
  text->setFocus();
  zeige();
  fenster.exec();
}
