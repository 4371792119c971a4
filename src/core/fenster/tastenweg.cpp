#include "fenster/tastenweg.h"

#include "fenster/bedienelemente.h"

bool EigeneTasten(const std::string& fokus) {
  const auto b = BedienelementNachName(fokus);
  for (Bedienelement eigen : {Bedienelement::MaxAnzLoesEd, Bedienelement::SudKommentarEd,
                              Bedienelement::ZyklusEd, Bedienelement::ZifPermutEd, Bedienelement::EntwMemo})
    if (b == eigen) return true;
  return false;
}

TastenZiel Tastenweg(const Taste& taste, const std::string& fokus, bool eingabeInSpeicher) {
  // Only characters are grid commands; Backspace, arrows, Tab and Enter and every shortcut keep
  // their usual meaning for the focused control.
  if (taste.Zeichen.empty() || taste.Befehl || EigeneTasten(fokus)) return TastenZiel::Steuer;
  return eingabeInSpeicher ? TastenZiel::Speicher : TastenZiel::Gitter;
}
