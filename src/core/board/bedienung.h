#pragma once
// The state of the window's controls as far as the program logic reads or writes it: captions,
// edit texts, memo lines, ticks, selections and visibility, each control by its name. The window
// mirrors this state into its widgets after every command and writes user edits back at once.

#include <map>
#include <string>
#include <vector>

struct Element {
  std::string Caption;
  std::string Text;
  std::vector<std::string> Zeilen;  // lines of a memo
  std::string Hint;
  bool Checked = false;
  bool Visible = true;
  bool Enabled = true;
  bool ReadOnly = false;
  int ItemIndex = 0;  // selected item of a radio group
};

class Bedienung {
 public:
  Bedienung();  // fills in the window's design values

  // Creates the control on first use, so a missing one can never be a crash. References stay
  // valid for the life of the object.
  Element& operator[](const std::string& name) { return elemente_[name]; }
  const std::map<std::string, Element>& Alle() const { return elemente_; }

 private:
  std::map<std::string, Element> elemente_;
};
