#pragma once
// Where a key press goes: to the grid, to the green store memo, or to the focused control. The
// window turns each key event into a Taste, asks here, and dispatches on the answer; the digit
// entry asks the same so that both agree.

#include <string>

struct Taste {
  std::string Zeichen;  // the typed character; empty for keys without one (Backspace, arrows, Tab)
  bool Befehl = false;  // held with Ctrl, Alt or Meta: a shortcut, never a typed character
};

enum class TastenZiel {
  Steuer,    // the focused control keeps the key with its usual meaning
  Gitter,    // the grid's key command (FormKeyPress)
  Speicher,  // the store memo, after a click into it
};

// The five edits whose keys are their own; every other control passes typed characters on.
bool EigeneTasten(const std::string& fokus);

// fokus names the focused control (empty when none); eingabeInSpeicher is set by a click into
// the store memo and cleared by a click on the grid.
TastenZiel Tastenweg(const Taste& taste, const std::string& fokus, bool eingabeInSpeicher);
