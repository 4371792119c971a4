#pragma once
// The keys the window adds to the typed characters: arrows and deletion keys that stand for the
// grid's letter keys, and the shortcuts of undo, redo, clipboard, printing, the next step, the
// mistakes and the solving path. Keys are named
// as the toolkit writes them portably ("Ctrl+Shift+Z", "Left", "Del").

#include <array>
#include <optional>
#include <string>
#include <string_view>

class Gitterlupe;

enum class Kuerzel {
  Rueckgaengig,
  Wiederholen,
  Kopieren,
  Einfuegen,
  Drucken,
  NaechsterSchritt,
  FehlerZeigen,
  Loesungsweg
};

struct KuerzelEintrag {
  const char* Tasten;   // portable name of the key combination
  const char* Anzeige;  // how the help names it
  Kuerzel Befehl;
  const char* Text;  // the command's caption in the grid's context menu
};

// Redo has two combinations; the first of each command is the one menus show.
inline constexpr std::array<KuerzelEintrag, 9> kKuerzel{{
    {"Ctrl+Z", "Strg+Z", Kuerzel::Rueckgaengig, "Rückgängig"},
    {"Ctrl+Shift+Z", "Strg+Umschalt+Z", Kuerzel::Wiederholen, "Wiederholen"},
    {"Ctrl+Y", "Strg+Y", Kuerzel::Wiederholen, "Wiederholen"},
    {"Ctrl+C", "Strg+C", Kuerzel::Kopieren, "Rätsel kopieren"},
    {"Ctrl+V", "Strg+V", Kuerzel::Einfuegen, "Rätsel einfügen"},
    {"Ctrl+P", "Strg+P", Kuerzel::Drucken, "Drucken …"},
    {"Ctrl+H", "Strg+H", Kuerzel::NaechsterSchritt, "Nächster Schritt"},
    {"Ctrl+F", "Strg+F", Kuerzel::FehlerZeigen, "Fehler zeigen"},
    {"Ctrl+L", "Strg+L", Kuerzel::Loesungsweg, "Lösungsweg …"},
}};

// The command of a key combination, or nothing when it is none of the shortcuts.
std::optional<Kuerzel> KuerzelFuer(std::string_view tasten);

// The grid's letter key that an arrow or deletion key stands for ("Left" is "a", "Del" and
// "Backspace" are "l"), or nothing.
std::optional<char> BrettTaste(std::string_view tasten);

// An arrow or deletion key, taking the path of its letter key through FormKeyPress; with no
// active cell an arrow makes the top left cell active instead. False when the key is none of
// these or belongs to the focused control.
bool Sondertaste(Gitterlupe& g, std::string_view tasten, const std::string& fokus);
