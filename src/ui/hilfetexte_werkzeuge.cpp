// The help on the transformations and on the intermediate-state store.

#include "hilfeerz.h"

// Fills the shared buffer with the topic on the transformations and shows it; the buffer must be
// emptied before and the window shown after the lines are in.
void HilfeTrfBtnClick() {
  HilfeErzInit();
  // The cycle examples follow one rule: each entry goes to the place of the next and the last to
  // the place of the first. In the block 4..6, 13 swaps rows 4 and 6, and 123 moves row 4 to 5, 5
  // to 6 and 6 to 4. For digits, 1234 turns 4 into 1, and its inverse 1432 turns 1 back into 4;
  // pairs such as 67 are their own inverse.
  HfZeilen({
      "Die Transformationen",
      "",
      "Eine Transformation macht aus einem SUDOKU ein gleichwertiges: es bleibt gültig und",
      "braucht dieselben Lösungsschritte, sieht aber anders aus. Geändert wird nur das",
      "Gitter; Startwerte, Zwischenwerte und Lösungsvarianten bleiben, wie sie sind.",
      "Zurück kommen Sie mit der umgekehrten Transformation.",
      "",
      "Spiegeln",
      "„Spiegeln an 11..99“ spiegelt an der Hauptdiagonale von Feld 11 (oben links) nach",
      "Feld 99 (unten rechts): aus Zeilen werden Spalten. „Spiegeln an 19..91“ spiegelt an",
      "der Gegendiagonale von Feld 19 (oben rechts) nach Feld 91 (unten links).",
      "Zweimal dieselbe Spiegelung ergibt wieder das ursprüngliche Gitter.",
      "",
      "Zeilen oder Spalten tauschen",
      "Wählen Sie unter „Bereich“ einen Block aus drei Zeilen oder Spalten (1..3, 4..6, 7..9)",
      "und unter „Zeile/Spalte“, was getauscht wird. Im Feld „Zyklus“ nennen Sie die Plätze",
      "im Block mit den Ziffern 1 bis 3: 13 tauscht die erste und die dritte Zeile (Spalte);",
      "123 rückt die erste auf den Platz der zweiten, die zweite auf den der dritten und die",
      "dritte auf den der ersten. „Vertausche“ führt den Tausch aus. Das Feld nimmt nur 1, 2",
      "und 3 an, jede Ziffer einmal; eine vierte Ziffer beginnt einen neuen Zyklus.",
      "",
      "Ziffern vertauschen",
      "Im Feld „Permutation der Ziffern“ beschreiben Zyklen, welche Ziffer zu welcher wird:",
      "123 macht aus jeder 1 eine 2, aus jeder 2 eine 3 und aus jeder 3 eine 1.",
      "Mehrere Zyklen trennen Sie durch Kommas, etwa 1234,67,89: hier wird auch 4 zu 1,",
      "6 und 7 tauschen, ebenso 8 und 9. Ziffern, die in keinem Zyklus stehen, bleiben.",
      "Erlaubt sind die Ziffern 1 bis 9, jede nur einmal, und Kommas; was sonst getippt",
      "wird, wird zum Leerzeichen, und Leerzeichen werden überlesen.",
      "Die Umkehrung erhalten Sie, indem Sie jeden Zyklus von hinten lesen und seine erste",
      "Ziffer vorn lassen: zu 1234,67,89 gehört 1432,67,89.",
      "„Vertausche“ führt die Permutation aus. Ist „Permutation anzeigen“ angehakt, zeigt",
      "ein Hinweis zuvor, wohin jede der neun Ziffern wandert, etwa 1 --> 2.",
      "Farben und Schrittnummern der Ziffern bleiben erhalten.",
      "",
      "Der automatische Löser beginnt weiterhin bei den alten Startwerten. Soll er das",
      "verwandelte SUDOKU lösen, machen Sie es vorher mit „Setzungen als Startwerte“ (Reiter",
      "„Lösen“) zum neuen Ausgangspunkt.",
      "",
      "Viel Spaß beim Verwandeln!",
  });
  // This title, not the heading in the text, identifies the window; the two may differ, but the
  // title must stay unique among the topics.
  HfErz("Hilfe - Die Transformationen");
}

// Works like the topic above, for the store of intermediate states: empty the buffer, append the
// lines, show the window.
void HilfeZwSpBtnClick() {
  HilfeErzInit();
  // ZHinzu draws each string as one line without wrapping, so the paragraphs are broken by hand
  // here. The widest line, measured in its own font, sets the width of the whole window; a long
  // heading counts more because it is large and bold. The button captions in quotation marks are
  // plain text and must be changed here when a button is renamed.
  HfZeilen({
      "Gitterlupe   Hilfe beim Speichern von Zwischenwerten",
      "",
      "Im grünen Feld halten Sie Stände fest, zu denen Sie zurückkehren möchten: vor einem",
      "Versuch, an einer kniffligen Stelle oder als Ausgangspunkt für eigene Rätsel.",
      "Gespeichert werden Ziffern, Farben, Schrittnummern und Optionen. Mit „Automatisch",
      "speichern“ entsteht bei jedem Tastendruck im Gitter ein Zwischenwert, beim Füllen",
      "eines Gitters also schnell 81 Versionen und mehr.",
      "",
      "„-->“ speichert den aktuellen Stand als neuen Zwischenwert am Ende der Liste.",
      "„<--“ holt den angezeigten Zwischenwert zurück ins Gitter.",
      "„<<“ blättert zum vorangehenden Zwischenwert.",
      "„>>“ blättert zum folgenden Zwischenwert.",
      "„X“ löscht den angezeigten Zwischenwert, ohne nachzufragen.",
      "„Sp“ schreibt alle Zwischenwerte in eine Textdatei, lesbar mit jedem Editor.",
      "„Einl“ liest Zwischenwerte aus einer solchen Datei, anstelle der bisherigen oder dazu.",
      "„|<<“ und „>>|“ springen zum ersten und zum letzten Zwischenwert.",
      "",
      "Ein eigenes Rätsel: Holen Sie einen vollständigen Stand mit „<--“ zurück, löschen Sie",
      "Felder (Doppelklick oder Taste l) und machen Sie den Rest mit „Setzungen als",
      "Startwerte“ zum neuen SUDOKU. Mehr dazu verrät der Knopf „Eigenes SUDOKU“.",
      "",
      "Viel Freude beim Sammeln!",
  });
  // Differs from the heading, which speaks of the Gitterlupe; only this title is used to find the
  // window again.
  HfErz("Hilfe - Beschreibung des Speicherns von Zwischenwerten");
}
