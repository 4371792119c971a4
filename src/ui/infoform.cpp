#include "infoform.h"

#include <QMessageBox>

void HinweisDialog(const std::string& HinweisTitel, const std::string& HinweisText,
                   const std::string& HinweisAktion) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(HinweisTitel), QString::fromStdString(HinweisText));
  box.addButton(QString::fromStdString(HinweisAktion), QMessageBox::AcceptRole);
  box.exec();
}

bool FrageDialog(const std::string& Titel, const std::string& Txt) {
  return QMessageBox::question(nullptr, QString::fromStdString(Titel), QString::fromStdString(Txt)) ==
         QMessageBox::Yes;
}
