// The keys and shortcuts, with the menu bar that offers the same commands.

#include "eingabe/tasten.h"
#include "hilfeerz.h"

// Builds the topic in three parts in the shared buffer: fixed lines on the grid keys, lines made
// from the kKuerzel table, and the fixed rest. The buffer has to be emptied first, since each part
// only appends, and HfErz has to come last, when the text is complete.
void TastenHilfe() {
  HilfeErzInit();
  // The first string becomes the large heading, so nothing may be put before it. The section
  // titles further down are drawn small like the other lines, and an empty string still takes a
  // full line advance, which is what separates the sections.
  HfZeilen({
      "Tasten und Kürzel",
      "",
      "Im Gitter",
      "1 bis 9 tragen die Ziffer ins aktive Feld ein (Klick macht ein Feld aktiv).",
      "a, d oder s, w, y bewegen das aktive Feld nach links, rechts, oben, unten; l löscht es.",
      "Die Pfeiltasten bewegen das aktive Feld wie a, d, w und y; ist kein Feld aktiv,",
      "wird das Feld links oben aktiv. Entf und die Rücktaste löschen es wie l.",
      "Diese Tasten gelten nicht, solange eines der Eingabefelder oder das grüne Feld",
      "die Eingabe hat. Ein Doppelklick löscht ein Feld, ein Rechtsklick zeigt die Befehle.",
      "",
      "Kürzel, die überall im Fenster gelten",
  });
  // These lines come from the table itself, in its order, so a changed entry appears here without
  // editing the text. An entry with an empty Tasten is left out; the test reads its first
  // character, so Tasten must not be null. A line is Anzeige, three spaces and the Text as
  // OhneKuerzelzeichen returns it.
  for (const KuerzelEintrag& k : kKuerzel)
    if (*k.Tasten)
      HfErzText << QString::fromUtf8(k.Anzeige) + "   " + QString::fromStdString(OhneKuerzelzeichen(k.Text));
  // This part is plain text and not taken from the table or from any constant: whoever changes
  // these shortcuts, the 500 undo steps or the zoom range of 100 % to 200 % must change the lines
  // here too.
  HfZeilen({
      "Strg+1 bis Strg+9   Ziffer im Gitter hervorheben (noch einmal oder Strg+0: aufheben)",
      "Alt+1 bis Alt+4   aktives Feld färben (Alt+0: Farbe entfernen)",
      "",
      "„Eigene Notizen“ (Strg+E) zeigt in den leeren Feldern die eigenen Notizen statt der",
      "berechneten Optionen: 1 bis 9 schalten die Notiz im aktiven Feld um, ebenso ein Klick auf",
      "ihre Stelle im schon aktiven Feld; Ziffern trägt man nach Strg+E wieder wie gewohnt ein.",
      "„Notizen füllen“ übernimmt die berechneten Optionen, „Notizen leeren“ löscht alle Notizen.",
      "Eine eingetragene Ziffer streicht sich aus den Notizen ihrer Zeile, Spalte und ihres",
      "Quadranten („Ziffer streicht Notizen“). Der Rechtsklick färbt ein Feld oder eine Notiz.",
      "Im Modus kopiert Strg+C die Notizen als Gitter aus neun Zeilen, wie andere Sudoku-",
      "Programme es lesen, und Strg+V liest ein solches Gitter; „Aktueller Stand“ druckt sie.",
      "„Notizen prüfen“ rahmt rot die Felder, deren Notizen die Ziffer der Lösung fehlt, und",
      "blau die mit einer Notiz, die ihre Zeile, Spalte oder ihr Quadrant schon enthält.",
      "„Fehler sofort zeigen“ unterstreicht rot jede eingetragene Ziffer, die nicht zur Lösung passt.",
      "Im Modus geht „Nächster Schritt“ von den eigenen Notizen aus, sobald keine falsch ist, und",
      "streicht aus ihnen; Strg mit einer Ziffer hebt deren Notizen hervor. Spiegeln, Vertauschen",
      "und Permutieren nehmen Notizen und Farben mit.",
      "",
      "„Rückgängig“ nimmt die letzte Änderung des Gitters und der Kommentarzeile zurück",
      "(bis zu 500 Schritte), „Wiederholen“ bringt sie wieder. „Rätsel kopieren“ legt die",
      "Ziffern als eine Zeile aus 81 Zeichen in die Zwischenablage (. für ein leeres Feld);",
      "„Rätsel einfügen“ liest eine solche Zeile (auch als Block aus neun Zeilen) als",
      "Startwerte ein, wie „Öffnen“. „Öffnen“ liest auch Dateien mit solchen Zeilen und fragt",
      "bei mehreren, welche, und einen Block aus neun Zeilen, wie „Feld speichern“ ihn schreibt.",
      "",
      "„Nächster Schritt“ zeigt beim ersten Druck, wo es weitergeht, beim zweiten, was dort",
      "folgt, und führt den Schritt beim dritten aus. „Fehler zeigen“ rahmt jede eingetragene",
      "Ziffer ein, die nicht zur Lösung der Startwerte passt. „Lösungsweg …“ listet die",
      "Schritte der Stufen von „Lösen“; die Zeile mit dem Cursor zeigt ihren Schritt im Gitter.",
      "",
      "„Größer“ und „Kleiner“ im Menü „Ansicht“ (Strg++ oder Strg+=, Strg+-) ändern die Größe des",
      "ganzen Fensters mit Gitter, Beschriftungen und Hinweisen von 100 % bis 200 %; Strg+0 stellt",
      "die normale Größe wieder her. „Öffnen …“ und die Speicherbefehle im Menü „Datei“ tun dasselbe",
      "wie ihre Knöpfe, F1 öffnet die Hilfe zum Programm.",
      "",
      "Die Menüleiste",
      "Alle diese Befehle stehen auch in der Menüleiste über dem Fenster. Alt mit dem",
      "unterstrichenen Buchstaben öffnet ein Menü (Alt+D für „Datei“), im geöffneten Menü",
      "wählt der unterstrichene Buchstabe den Befehl.",
  });
  // The title is also the key by which the window is found again, so it must differ from the title
  // of every other topic.
  HfErz("Hilfe - Tasten und Kürzel");
}
