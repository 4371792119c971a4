/*
 * Guards saves against overwriting changes made elsewhere. Lesen records the file's state under
 * its resolved path; Schreiben and Ersetzen both go through Gefragt, which compares that record
 * with the disk, asks on a difference, then saves and records the new state. A file that has no
 * record, or whose state cannot be taken, is saved without a question.
 */
#include "textdatei/dateizugriff.h"

#include <sys/stat.h>

#include <filesystem>

#include "oberflaeche/oberflaeche.h"

bool Dateizugriff::Stand::operator==(const Stand& b) const {
  return geraet == b.geraet && inode == b.inode && groesse == b.groesse &&
         geaendert.tv_sec == b.geaendert.tv_sec && geaendert.tv_nsec == b.geaendert.tv_nsec;
}

std::optional<Dateizugriff::Stand> Dateizugriff::StandJetzt(const std::string& pfad) {
  struct stat st {};
  if (::stat(pfad.c_str(), &st) != 0) return std::nullopt;
  return Stand{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

std::string Dateizugriff::Schluessel(const std::string& pfad) {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::weakly_canonical(pfad, ec);
  // weakly_canonical also accepts a path whose last parts do not exist yet, as on a first save; if
  // resolving fails, the path as given serves as the key.
  return ec ? pfad : p.string();
}

std::optional<std::vector<std::string>> Dateizugriff::Lesen(const std::string& pfad, int* fehlernummer) {
  // Taken before reading: a file that changes while it is read then counts as changed.
  const auto stand = StandJetzt(pfad);
  auto zeilen = Textdatei::Lesen(pfad, fehlernummer);
  // A failed read leaves an older record in place, so a later save is still compared with what was
  // last read or written.
  if (zeilen && stand) staende_.insert_or_assign(Schluessel(pfad), *stand);
  return zeilen;
}

template <typename Speichern>
Textdatei::Ergebnis Dateizugriff::Gefragt(const std::string& pfad, Speichern speichern) {
  const std::string schluessel = Schluessel(pfad);
  const auto bekannt = staende_.find(schluessel);
  const auto jetzt = StandJetzt(pfad);
  if (bekannt != staende_.end() && jetzt && !(*jetzt == bekannt->second) &&
      !o_.FrageDialog("Datei überschreiben?",
                      "Die Datei " + pfad +
                          "\rwurde geändert, seit dieses Fenster sie geöffnet oder gespeichert hat,\r"
                          "von einem anderen Fenster oder Programm.\rSoll sie trotzdem überschrieben "
                          "werden?\rDie Änderungen darin gehen dann verloren."))
    return Textdatei::Ergebnis{Textdatei::Ergebnis::Art::Verzichtet};
  const Textdatei::Ergebnis e = speichern();
  if (e) {
    // The state is taken anew because saving itself changes it; with the old record the next save
    // would ask about this window's own write.
    if (const auto neu = StandJetzt(pfad)) staende_.insert_or_assign(schluessel, *neu);
  }
  return e;
}

Textdatei::Ergebnis Dateizugriff::Schreiben(const std::string& pfad, const std::vector<std::string>& zeilen) {
  return Gefragt(pfad, [&] { return Textdatei::Schreiben(pfad, zeilen); });
}

Textdatei::Ergebnis Dateizugriff::Ersetzen(const std::string& pfad, std::string_view inhalt) {
  return Gefragt(pfad, [&] { return Textdatei::Ersetzen(pfad, inhalt); });
}
