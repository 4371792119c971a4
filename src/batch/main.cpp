// gitterlupe-batch: solves puzzles from files or standard input without a window, each one
// loaded as "Öffnen" loads a puzzle and solved as "Lösen" solves it, one result line per puzzle.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ausgabe.h"
#include "erzeugen.h"
#include "optionen.h"
#include "raetselzeile.h"
#include "verteiler.h"
#include "zeilenleser.h"

namespace {

const char* const kKeinRaetsel = ": kein Rätsel (erwartet: 81 Zeichen aus 1-9, 0 oder .)\n";

std::string Grund(int fehlernummer) {
  return std::string(" (") + std::strerror(fehlernummer) + ")";
}

// An input opened for reading: standard input for "-", otherwise the file.
struct Quelle {
  int Fd = -1;
  std::string Name;
  bool Eigen = false;
  int Fehlernummer = 0;

  explicit Quelle(const std::string& datei) {
    if (datei == "-") {
      Fd = STDIN_FILENO;
      Name = "stdin";
      return;
    }
    Name = datei;
    Fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
    Eigen = Fd >= 0;
    if (Fd < 0) Fehlernummer = errno;
  }
  ~Quelle() {
    if (Eigen) ::close(Fd);
  }
  Quelle(const Quelle&) = delete;
  Quelle& operator=(const Quelle&) = delete;
};

// How many puzzle lines the inputs hold, for the progress line; -1 when one of them is not a
// regular file and cannot be read twice.
long ZaehleRaetsel(const std::vector<std::string>& dateien) {
  long n = 0;
  for (const std::string& datei : dateien) {
    const Quelle q(datei);
    struct stat st {};
    if (q.Fd < 0 || q.Name == "stdin" || ::fstat(q.Fd, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    Zeilenleser leser(q.Fd);
    std::string zeile;
    for (Zeilenleser::Art a; (a = leser.Naechste(zeile)) != Zeilenleser::Art::Ende;) {
      if (a == Zeilenleser::Art::Fehler) return -1;
      if (a == Zeilenleser::Art::Zeile && LiesRaetselzeile(zeile).art != Raetselzeile::Art::Leer) ++n;
    }
  }
  return n;
}

// Feeds every line of one input to the solvers; false when the output failed.
bool Verarbeite(Verteiler& v, Quelle& q) {
  const auto meldung = [&](std::string text) {
    Ergebnis r;
    r.Meldungen = std::move(text);
    r.Fehlerhaft = true;
    return v.Fertig(std::move(r));
  };
  if (q.Fd < 0)
    return meldung("gitterlupe-batch: " + q.Name + " kann nicht gelesen werden" + Grund(q.Fehlernummer) +
                   "\n");
  Zeilenleser leser(q.Fd);
  std::string zeile;
  for (long nr = 1;; ++nr) {
    const Zeilenleser::Art art = leser.Naechste(zeile);
    if (art == Zeilenleser::Art::Ende) return true;
    if (art == Zeilenleser::Art::Fehler)
      return meldung("gitterlupe-batch: " + q.Name + " kann nicht gelesen werden" +
                     Grund(leser.Fehlernummer()) + "\n");
    const std::string ort = q.Name + ":" + std::to_string(nr);
    if (art == Zeilenleser::Art::ZuLang) {
      if (!meldung(ort + kKeinRaetsel)) return false;
      continue;
    }
    Raetselzeile r = LiesRaetselzeile(zeile);
    if (r.art == Raetselzeile::Art::Leer) continue;
    if (!(r.art == Raetselzeile::Art::Raetsel ? v.Loese({std::move(r.text), r.ziffern, ort})
                                              : meldung(ort + kKeinRaetsel)))
      return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Under a file size limit (ulimit -f) a write past it then fails with EFBIG instead of ending the
  // tool mid-line; the output is cut back to its last whole line and the error named.
  std::signal(SIGXFSZ, SIG_IGN);
  if (Erzeugen::Gewuenscht(argc, argv)) return Erzeugen::Hauptprogramm(argc, argv);
  const Befehlszeile b = LiesOptionen(std::vector<std::string>(argv + 1, argv + argc));
  Ausgabe aus(STDOUT_FILENO);
  const auto ausgabeFehler = [&] {
    aus.FehlerMelden();
    return 1;
  };
  switch (b.Art) {
    case Aufruf::Hilfe:
      return aus.Schreibe(kHilfe) ? 0 : ausgabeFehler();
    case Aufruf::Version:
      return aus.Schreibe("gitterlupe-batch " GITTERLUPE_VERSION "\n") ? 0 : ausgabeFehler();
    case Aufruf::Fehler:
      std::fprintf(stderr, "gitterlupe-batch: %s\n(--help zeigt den Aufruf)\n", b.Fehler.c_str());
      return 2;
    case Aufruf::Loesen:
      break;
  }
  const Einstellungen& e = b.E;
  Fortschritt fortschritt(::isatty(STDERR_FILENO) == 1);
  aus.SignaleAbfangen(fortschritt.An());
  if (fortschritt.An()) fortschritt.Gesamt(ZaehleRaetsel(e.Dateien));

  bool gut = true;
  Verteiler v(e, fortschritt, [&](std::vector<Ergebnis>& bereit) {
    for (const Ergebnis& r : bereit) {
      if (!r.Meldungen.empty()) Melde(fortschritt, r.Meldungen);
      gut &= !r.Fehlerhaft;
      if (!aus.Schreibe(r.Ausgabe)) return false;
    }
    return true;
  });
  bool geschrieben = true;
  for (const std::string& datei : e.Dateien) {
    Quelle q(datei);
    if (!(geschrieben = Verarbeite(v, q))) break;
  }
  geschrieben = v.Ende() && geschrieben;
  if (!geschrieben) return ausgabeFehler();
  return gut ? 0 : 1;
}
