#pragma once
// The keys the window adds to the typed characters: arrows and deletion keys that stand for the
// grid's letter keys, the shortcuts of the menu bar's commands, and Ctrl with a digit marking that
// digit on the grid. Keys are named as the toolkit writes them portably ("Ctrl+Shift+Z", "Left",
// "Del").

#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class Kuerzel {
  NeuesRaetsel,
  Einfuegen,
  Kopieren,
  Drucken,
  Beenden,
  Rueckgaengig,
  Wiederholen,
  NaechsterSchritt,
  FehlerZeigen,
  Loesungsweg,
  EigeneNotizen,
  NotizenFuellen,
  NotizenLeeren,
  NotizenPruefen,
  ZifferStreichtNotizen,
  FehlerSofort,
  TastenHilfe,
  WeitereVerfahren,
  Ueber,
  Oeffnen,
  DatenSpeichern,
  BildSpeichern,
  FeldSpeichern,
  Hilfe,
  Groesser,
  Kleiner,
  NormaleGroesse,
};

// The menus of the menu bar, in their order from left to right.
enum class Menue { Datei, Bearbeiten, Raetsel, Ansicht, Hilfe };

struct KuerzelEintrag {
  const char* Tasten;   // portable name of the key combination; "" for a command without one
  const char* Anzeige;  // how the help names it
  Kuerzel Befehl;
  const char* Text;  // the command's caption, '&' before the letter that opens it from its menu
  Menue Im;          // the menu of the menu bar that offers it
  bool Kontext;      // also in the grid's context menu
};

// The table behind the keys, the menu bar, the grid's context menu and the key help, so that none
// of them can name a command the others lack: a new command is a row here and a case of the
// window's command switch. Each menu lists its commands in table order. Redo and "Größer" have
// two combinations; the first of each command is the one menus show.
inline constexpr auto kKuerzel = std::to_array<KuerzelEintrag>({
    {"Ctrl+N", "Strg+N", Kuerzel::NeuesRaetsel, "&Neues Rätsel …", Menue::Datei, true},
    {"Ctrl+O", "Strg+O", Kuerzel::Oeffnen, "Ö&ffnen …", Menue::Datei, false},
    {"Ctrl+V", "Strg+V", Kuerzel::Einfuegen, "Rätsel &einfügen", Menue::Datei, true},
    {"Ctrl+C", "Strg+C", Kuerzel::Kopieren, "Rätsel &kopieren", Menue::Datei, true},
    {"Ctrl+S", "Strg+S", Kuerzel::DatenSpeichern, "Daten &speichern …", Menue::Datei, false},
    {"", "", Kuerzel::BildSpeichern, "B&ild speichern …", Menue::Datei, false},
    {"", "", Kuerzel::FeldSpeichern, "Fe&ld speichern …", Menue::Datei, false},
    {"Ctrl+P", "Strg+P", Kuerzel::Drucken, "&Drucken …", Menue::Datei, true},
    {"Ctrl+Q", "Strg+Q", Kuerzel::Beenden, "&Beenden", Menue::Datei, false},
    {"Ctrl+Z", "Strg+Z", Kuerzel::Rueckgaengig, "&Rückgängig", Menue::Bearbeiten, true},
    {"Ctrl+Shift+Z", "Strg+Umschalt+Z", Kuerzel::Wiederholen, "&Wiederholen", Menue::Bearbeiten, true},
    {"Ctrl+Y", "Strg+Y", Kuerzel::Wiederholen, "&Wiederholen", Menue::Bearbeiten, true},
    {"Ctrl+H", "Strg+H", Kuerzel::NaechsterSchritt, "&Nächster Schritt", Menue::Raetsel, true},
    {"Ctrl+F", "Strg+F", Kuerzel::FehlerZeigen, "&Fehler zeigen", Menue::Raetsel, true},
    {"Ctrl+L", "Strg+L", Kuerzel::Loesungsweg, "&Lösungsweg …", Menue::Raetsel, true},
    {"Ctrl+E", "Strg+E", Kuerzel::EigeneNotizen, "Ei&gene Notizen", Menue::Raetsel, true},
    {"", "", Kuerzel::NotizenFuellen, "Notizen f&üllen", Menue::Raetsel, false},
    {"", "", Kuerzel::NotizenLeeren, "Notizen lee&ren", Menue::Raetsel, false},
    {"Ctrl+Shift+F", "Strg+Umschalt+F", Kuerzel::NotizenPruefen, "Notizen &prüfen", Menue::Raetsel, true},
    {"", "", Kuerzel::ZifferStreichtNotizen, "&Ziffer streicht Notizen", Menue::Raetsel, false},
    {"", "", Kuerzel::FehlerSofort, "Fehler &sofort zeigen", Menue::Raetsel, false},
    {"Ctrl++", "Strg++", Kuerzel::Groesser, "&Größer", Menue::Ansicht, false},
    {"Ctrl+=", "Strg+=", Kuerzel::Groesser, "&Größer", Menue::Ansicht, false},
    {"Ctrl+-", "Strg+-", Kuerzel::Kleiner, "&Kleiner", Menue::Ansicht, false},
    {"Ctrl+0", "Strg+0", Kuerzel::NormaleGroesse, "&Normale Größe", Menue::Ansicht, false},
    {"F1", "F1", Kuerzel::Hilfe, "&Hilfe zum Programm …", Menue::Hilfe, false},
    {"", "", Kuerzel::TastenHilfe, "&Tasten und Kürzel …", Menue::Hilfe, true},
    {"", "", Kuerzel::WeitereVerfahren, "W&eitere Verfahren …", Menue::Hilfe, false},
    {"", "", Kuerzel::Ueber, "Ü&ber Gitterlupe …", Menue::Hilfe, false},
});

// A menu's caption with the letter that opens it.
const char* MenueText(Menue m);

// A caption without its '&', as the help writes it.
std::string OhneKuerzelzeichen(std::string_view text);

// The digit that Ctrl with a digit key marks on the grid ("Ctrl+5" is 5), 0 for "Ctrl+0", which
// clears the mark; nothing for any other key. "Ctrl+0" is first the shortcut of "Normale Größe",
// which clears the mark as well.
std::optional<int> MarkierungsTaste(std::string_view tasten);

// The colour that Alt with a digit gives the active cell ("Alt+2" is 2), 0 for "Alt+0", which
// clears it; nothing for any other key or a digit beyond the colours.
std::optional<int> FarbTaste(std::string_view tasten);

// The command of a key combination, or nothing when it is none of the shortcuts.
std::optional<Kuerzel> KuerzelFuer(std::string_view tasten);

// The grid's letter key that an arrow or deletion key stands for ("Left" is "a", "Del" and
// "Backspace" are "l"), or nothing.
std::optional<char> BrettTaste(std::string_view tasten);
