#pragma once
// Everything the core needs from a window system: a canvas for the grid, the dialogs, and a way
// to tell the windows that something changed. The Qt layer implements it, tests fake it, and the
// batch tool stays silent through it.

#include <optional>
#include <string>

class Leinwand;

class Oberflaeche {
 public:
  virtual ~Oberflaeche() = default;

  // The retained 465 x 465 picture of the grid.
  virtual Leinwand& Gitterbild() = 0;

  // Notice with one button (every caller passes "weiter") and yes/no question.
  virtual void HinweisDialog(const std::string& titel, const std::string& text,
                             const std::string& aktion) = 0;
  virtual bool FrageDialog(const std::string& titel, const std::string& text) = 0;
  // The notice of a check's explanation, which also offers to go on without explanations: false
  // when the user chose that (or closed the notice). Where there is no such choice, a plain notice.
  virtual bool ErklaerungsDialog(const std::string& titel, const std::string& text,
                                 const std::string& aktion) {
    HinweisDialog(titel, text, aktion);
    return true;
  }
  // A notice that explains what is drawn on the grid: placed where it leaves the grid in sight.
  virtual void GitterHinweis(const std::string& titel, const std::string& text, const std::string& aktion) {
    HinweisDialog(titel, text, aktion);
  }
  // The toolkit's standard message box: information, one button OK.
  virtual void Meldung(const std::string& text) = 0;

  // File dialogs; nothing when cancelled. The save dialogs may offer a kind of file and add its
  // extension to a name without one.
  virtual std::optional<std::string> DateiZumOeffnen() = 0;
  virtual std::optional<std::string> DateiZumSpeichern() = 0;
  virtual std::optional<std::string> BildDateiZumSpeichern() = 0;
  // The grid picture encoded in the image format of that name (a file extension in lower case, such
  // as "png"); nothing when the toolkit cannot write that format.
  virtual std::optional<std::string> BildDaten(const std::string& format) = 0;
  // Asks for a whole number from von to bis, offering vorgabe; nothing when cancelled.
  virtual std::optional<int> ZahlErfragen(const std::string& titel, const std::string& text, int von, int bis,
                                          int vorgabe) = 0;

  // Current date and time in the system's short date and long time format.
  virtual std::string DatumZeit() = 0;
  // The system's decimal separator.
  virtual char Dezimaltrenner() = 0;

  // The grid picture changed and should be shown now.
  virtual void BildGeaendert() = 0;
  // Captions, boxes, edits and visibility changed: mirror them into the widgets.
  virtual void ZustandGeaendert() = 0;
  // Called now and then while a solve runs, and once with a negative count when the search has
  // ended; false asks the solve to stop.
  virtual bool LoesFortschritt(long anzLoesungen) = 0;
  // Whether LoesFortschritt shows what the solve has reached (the candidate total); a surface that
  // shows nothing spares the solve writing it each time.
  virtual bool ZeigtLoesFortschritt() const { return true; }
  // Closes the main window.
  virtual void Schliessen() = 0;
};
