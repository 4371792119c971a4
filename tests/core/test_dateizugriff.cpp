// Two windows on one file: a save asks before it replaces what the other window has written since
// this one opened or saved the file, and "Nein" keeps the other's content.

#include <gtest/gtest.h>

#include <string>

#include "test_datei_hilfe.h"
#include "testoberflaeche.h"

namespace {

void Speichere(Programm& p, const std::string& pfad, const std::string& kommentar) {
  p.G.Elemente[Bedienelement::SudKommentarEd].Text = kommentar;
  p.O.Dateien.push_back(pfad);
  p.G.Befehl(Bedienelement::SpeichernBt);
}

TEST(Dateizugriff, FragtVorDemUeberschreibenWasEinAnderesFensterGeschriebenHat) {
  TempOrdner t;
  const std::string pfad = t.Datei("r.txt");
  Programm a, b;
  Speichere(a, pfad, "A1");
  Speichere(a, pfad, "A2");
  EXPECT_TRUE(a.O.Fragen.empty()) << "a new file and a file unchanged since the own save";
  b.O.Dateien.push_back(pfad);
  b.G.Befehl(Bedienelement::OeffnenBt);
  Speichere(a, pfad, "A3");

  Speichere(b, pfad, "B");
  ASSERT_EQ(b.O.Fragen.size(), 1u);
  EXPECT_EQ(b.O.Fragen[0], "Datei überschreiben?|Die Datei " + pfad +
                               "\rwurde geändert, seit dieses Fenster sie geöffnet oder gespeichert hat,\r"
                               "von einem anderen Fenster oder Programm.\rSoll sie trotzdem überschrieben "
                               "werden?\rDie Änderungen darin gehen dann verloren.");
  EXPECT_EQ(LiesBytes(pfad).substr(0, 4), "A3\r\n") << "Nein, the default, keeps the other's save";
  EXPECT_TRUE(b.O.Meldungen.empty()) << "declining is no failure to report";

  b.O.Antworten.push_back(true);
  Speichere(b, pfad, "B");
  EXPECT_EQ(b.O.Fragen.size(), 2u);
  EXPECT_EQ(LiesBytes(pfad).substr(0, 3), "B\r\n");
  // Now the other window is the one that has not seen the file.
  Speichere(a, pfad, "A4");
  EXPECT_EQ(a.O.Fragen.size(), 1u);
  EXPECT_EQ(LiesBytes(pfad).substr(0, 3), "B\r\n");
}

}  // namespace
