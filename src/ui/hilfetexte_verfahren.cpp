// The help on the further techniques that "Nächster Schritt" and "Lösungsweg …" use where the
// fourteen checks stop: each family with a small board of one digit's candidates.

#include "hilfeerz.h"

namespace {
// Lines of an example board: '_' is a cell without the candidate, written as a space as wide as
// a digit, so that the columns of a proportional font stay aligned.
void Brettzeilen(std::initializer_list<const char*> zeilen) {
  // Every underscore is replaced, so a board line cannot show one, while ordinary blanks stay as
  // they are. In a board with two candidates per cell each place is padded by itself: "_3" becomes
  // as wide as "13", and "__" is an empty cell.
  for (const char* z : zeilen) HfErzText << QString::fromUtf8(z).replace('_', QChar(0x2007));
}
}  // namespace

// Alternates between HfZeilen for prose and Brettzeilen for boards. Both append to the same
// buffer, so the order of the calls is the order on the screen, and each board must stay between
// the text that introduces its family and the lines that explain it.
void WeitereVerfahrenHilfe() {
  HilfeErzInit();
  // The numbers in the section titles carry on after the fourteen checks and run from 15 to 40
  // without a gap, so a family inserted in the middle shifts the numbers of all later ones.
  HfZeilen({
      "Weitere Verfahren",
      "",
      "Wo keine der vierzehn Prüfungen weiterkommt, nennt „Nächster Schritt“ ein weiteres",
      "Verfahren, das leichteste zuerst, und „Lösungsweg …“ listet es ebenso. Beim zweiten",
      "Druck zeigt das Gitter das Muster: Verbindungen zwischen Optionen als Linien,",
      "durchgezogen, wenn mindestens eine der beiden Optionen stimmt (stark), gestrichelt,",
      "wenn höchstens eine stimmt (schwach); die Optionen der einen Farbe sind gelb",
      "hinterlegt, die der anderen lila umrahmt. Die Beispiele zeigen, wo eine Ziffer",
      "als Option steht; eine Lücke heißt: dort nicht.",
      "",
      "Block-Zeilen-Sperre (15)",
      "Steht eine Ziffer in einer Zeile (Spalte) nur noch in einem Quadranten, muss sie",
      "dort in dieser Zeile stehen; im übrigen Quadranten fällt sie weg.",
  });
  // Row 1 has the 5 only in columns 1 and 2, both in the first quadrant, while rows 2 and 3 also
  // have it elsewhere. The 5s to remove are therefore those of that quadrant outside row 1: row 2,
  // columns 1 and 3, and row 3, column 2. The text below names these cells, so board and text must
  // change together.
  Brettzeilen({
      "    Ziffer 5, Zeilen 1 bis 3:",
      "    Zeile 1:  5 5 _   _ _ _   _ _ _",
      "    Zeile 2:  5 _ 5   5 _ _   _ 5 _",
      "    Zeile 3:  _ 5 _   _ _ 5   5 _ _",
  });
  HfZeilen({
      "    In Zeile 1 steht die 5 nur in Quadrant 1: sie fällt in Zeile 2, Spalte 1 und 3",
      "    und in Zeile 3, Spalte 2 weg.",
      "",
      "Flügel und entfernte Paare (16 bis 19)",
      "Ein XY-Flügel sind drei Felder mit je zwei Optionen: die Mitte xy sieht die Flügel",
      "xz und yz. Welche Ziffer die Mitte auch hat, einer der Flügel ist z; jedes Feld, das",
      "beide Flügel sieht, verliert die z. Der XYZ-Flügel hat xyz in der Mitte, der",
      "W-Flügel zwei gleiche Paare, die eine starke Verbindung einer Ziffer verknüpft;",
      "entfernte Paare sind eine Kette gleicher Paare.",
  });
  // The centre is 12 in row 1, column 1. If it is 1, the 13 in its row becomes 3; if it is 2, the
  // 23 in its column becomes 3. Row 5, column 8 sees both wings, so its 3, written "_3", is the
  // one that falls.
  Brettzeilen({
      "    Zeile 1:  12 __ __   __ __ __   __ 13 __",
      "    Zeile 5:  23 __ __   __ __ __   __ _3 __",
  });
  HfZeilen({
      "    Die Mitte 12 sieht 23 und 13: Zeile 5, Spalte 8 sieht beide Flügel, die 3 fällt weg.",
      "",
      "Muster einer Ziffer (20 bis 23)",
      "Wolkenkratzer, Drache, Turbot-Fisch und leeres Rechteck verbinden zwei Einheiten, in",
      "denen eine Ziffer nur zweimal steht. Ein Ende jeder Verbindung trägt sie; was beide",
      "freien Enden sieht, verliert sie.",
  });
  // Both rows have a 4 in column 2, and only one of these two can be true, so row 2, column 8 or
  // row 7, column 9 must hold the 4. The cells that see both ends are the ones listed below the
  // board.
  Brettzeilen({
      "    Ziffer 4 (Wolkenkratzer):",
      "    Zeile 2:  _ 4 _   _ _ _   _ 4 _",
      "    Zeile 7:  _ 4 _   _ _ _   _ _ 4",
  });
  HfZeilen({
      "    Die 4 steht in Zeile 2 und 7 nur zweimal, beide Male auch in Spalte 2. In Spalte 8",
      "    oder 9 steht sie also oben oder unten: in Zeile 1 bis 3, Spalte 9 und in Zeile 7",
      "    bis 9, Spalte 8 fällt sie weg.",
      "",
      "Färbung (24, 25)",
      "Die starken Verbindungen einer Ziffer bilden ein Netz; seine Optionen bekommen",
      "abwechselnd zwei Farben, und eine der Farben ist richtig. Sieht ein Feld beide",
      "Farben, verliert es die Ziffer; sehen sich zwei Optionen einer Farbe, ist die andere",
      "Farbe richtig. Die Mehrfachfärbung verknüpft zwei solche Netze.",
      "",
      "Eindeutigkeit (26 bis 28)",
      "Nur wenn die Startwerte genau eine Lösung haben: vier Felder in zwei Zeilen, zwei",
      "Spalten und zwei Quadranten dürfen nicht nur dasselbe Paar tragen, denn dann ließen",
      "sich die beiden Ziffern tauschen. BUG+1: Hätte jedes Feld bis auf eines genau zwei",
      "Optionen, gäbe es zwei Lösungen; also steht im einen Feld die Ziffer, die dort",
      "dreimal in einer Einheit vorkommt. Der Hinweis sagt jedes Mal, dass er die",
      "Eindeutigkeit benutzt.",
      "",
      "Fische mit Flosse (29, 30)",
      "Ein X-Flügel, dem eine Option zu viel (die Flosse) den Schluss verdirbt, gilt",
      "noch dort, wo ein Feld die Flosse sieht: ob die Flosse stimmt oder der Fisch, die",
      "Ziffer fällt dort weg. Fehlt dem Fisch eine Ecke, heißt er Sashimi-Fisch.",
  });
  // If the fin in row 1, column 8 is false, rows 1 and 3 form an X-wing and column 7 has its 6 in
  // one of them; if it is true, the 6 of the third quadrant is in row 1. Row 2, column 7 loses its
  // 6 either way.
  Brettzeilen({
      "    Ziffer 6:",
      "    Zeile 1:  6 _ _   _ _ _   6 6 _",
      "    Zeile 2:  _ 6 _   _ 6 _   6 _ _",
      "    Zeile 3:  6 _ _   _ _ _   6 _ _",
  });
  // The families after this example have no board and are explained in words alone.
  HfZeilen({
      "    Zeile 1 und 3 bilden in Spalte 1 und 7 einen X-Flügel, die 6 in Zeile 1, Spalte 8",
      "    ist die Flosse: in ihrem Quadranten, in Zeile 2, Spalte 7, fällt die 6 weg.",
      "",
      "Ketten (31 bis 34)",
      "Eine Kette wechselt starke und schwache Verbindungen ab. Ist ihr Anfang falsch, ist",
      "ihr Ende richtig: was Anfang und Ende sieht, ist falsch. Die X-Kette bleibt bei",
      "einer Ziffer, die XY-Kette springt durch Felder mit zwei Optionen, die alternierende",
      "Kette mischt beides, die gruppierte lässt zwei oder drei Felder eines Quadranten",
      "als ein Ende gelten.",
      "",
      "Fast gesperrte Mengen und Sue de Coq (35 bis 38)",
      "n Felder einer Einheit mit n + 1 Ziffern sind fast gesperrt: fällt eine Ziffer weg,",
      "sind die übrigen festgelegt. Zwei solche Mengen, die eine gemeinsame Ziffer nur",
      "einander sehend tragen, streichen eine zweite gemeinsame Ziffer überall, wo sie alle",
      "ihre Vorkommen sieht (ALS-XZ); Flügel und Ketten solcher Mengen folgen demselben",
      "Gedanken. Sue de Coq teilt die Schnittmenge von Zeile und Quadrant in zwei Teile.",
      "",
      "Erzwingende Ketten und Netze (39, 40)",
      "Zuletzt, vor dem Raten: Für jede Option eines Feldes (oder jedes Feld einer Ziffer in",
      "einer Einheit) wird verfolgt, was aus ihr folgt. Folgt aus allen dasselbe, gilt es;",
      "führt eine Option zum Widerspruch, ist sie falsch. Das Netz verfolgt dabei auch",
      "Schlüsse aus mehreren Optionen zugleich.",
  });
  // HfErz draws the window only when this title is new; on later presses the lines gathered above
  // do not change the window that already exists.
  HfErz("Hilfe - Weitere Verfahren");
}
