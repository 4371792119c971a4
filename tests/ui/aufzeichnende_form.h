#pragma once
// The main window with its notices and messages recorded instead of shown, and every question
// answered yes, so that a test runs on without a modal window waiting for a hand.

#include <string>
#include <vector>

#include "sudokuform.h"

class AufzeichnendeForm : public TSudokuForm {
 public:
  std::vector<std::string> Hinweise, Meldungen;
  void HinweisDialog(const std::string& titel, const std::string& text, const std::string&) override {
    Hinweise.push_back(titel + "|" + text);
  }
  void GitterHinweis(const std::string& titel, const std::string& text, const std::string&) override {
    Hinweise.push_back(titel + "|" + text);
  }
  bool FrageDialog(const std::string&, const std::string&) override { return true; }
  void Meldung(const std::string& text) override { Meldungen.push_back(text); }
};
