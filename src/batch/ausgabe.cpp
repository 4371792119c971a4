/*
 * Splits each record into lines and passes them to write() directly, keeping the first error
 * number so that later records are dropped. A helper thread takes SIGINT and SIGTERM through
 * sigwait; the mutex, held for a whole record, and the stored signal number settle whether that
 * thread or the writer ends the process. The progress line goes to stderr and is wiped before a
 * message is printed.
 */
#include "ausgabe.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

Ausgabe::Ausgabe(int fd) : fd_(fd) {
  struct stat st {};
  regulaer_ = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

bool Ausgabe::Schreibe(std::string_view text) {
  {
    const std::lock_guard l(schreiben_);
    while (!text.empty() && fehlernummer_ == 0) {
      const std::size_t ende = text.find('\n');
      const std::size_t laenge = ende == std::string_view::npos ? text.size() : ende + 1;
      SchreibeZeile(text.substr(0, laenge));
      text.remove_prefix(laenge);
    }
    // A signal that came while the record was being written ends the program here, before the next.
    if (const int s = signal_.load()) Beende(s);
  }
  return fehlernummer_ == 0;
}

void Ausgabe::SchreibeZeile(std::string_view zeile) {
  std::size_t geschrieben = 0;
  while (geschrieben < zeile.size()) {
    const ssize_t n = ::write(fd_, zeile.data() + geschrieben, zeile.size() - geschrieben);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd warte{fd_, POLLOUT, 0};
      if (::poll(&warte, 1, -1) >= 0 || errno == EINTR) continue;
    }
    if (n <= 0) {
      // A write() that returns 0 sets no errno, so EIO is kept instead.
      fehlernummer_ = n < 0 ? errno : EIO;
      // The file ends with the last whole line again; position and end are the same for a file
      // opened to append.
      const off_t pos = geschrieben > 0 && regulaer_ ? ::lseek(fd_, 0, SEEK_CUR) : -1;
      // A pos of -1 skips the cut: nothing of the line went out, or the output is no regular file.
      // With pos 130 after 30 bytes of the line, the file is cut to 100; the position must follow,
      // as ftruncate does not move it.
      if (pos >= off_t(geschrieben)) {
        const off_t ganz = pos - off_t(geschrieben);
        if (::ftruncate(fd_, ganz) == 0) ::lseek(fd_, ganz, SEEK_SET);
      }
      return;
    }
    geschrieben += std::size_t(n);
  }
}

void Ausgabe::FehlerMelden() const {
  std::fprintf(stderr, "gitterlupe-batch: Standardausgabe kann nicht geschrieben werden (%s)\n",
               std::strerror(fehlernummer_));
}

void Ausgabe::SignaleAbfangen(bool fortschritt) {
  fortschritt_ = fortschritt;
  sigset_t signale;
  sigemptyset(&signale);
  sigaddset(&signale, SIGINT);
  sigaddset(&signale, SIGTERM);
  // The thread started below inherits this mask, so both signals stay pending for sigwait instead
  // of killing the process.
  pthread_sigmask(SIG_BLOCK, &signale, nullptr);
  std::thread([this, signale] {
    int s = 0;
    while (sigwait(&signale, &s) != 0) {
    }
    // Stored before the lock is tried, so that a writer busy with a record finds it when the
    // record is done.
    signal_ = s;
    // Waits for a record being written; the writer may also end the program first. A writer still
    // held up after kFrist waits for a reader that may never come back.
    [[maybe_unused]] const bool frei = schreiben_.try_lock_for(kFrist);
    Beende(s);
  }).detach();
}

// _exit runs no destructors and flushes no stdio buffers. SIGINT gives 130, SIGTERM 143.
void Ausgabe::Beende(int signal) const {
  if (fortschritt_) {
    constexpr std::string_view kZeileLoeschen = "\r\033[K";
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, kZeileLoeschen.data(), kZeileLoeschen.size());
  }
  ::_exit(128 + signal);
}

void Fortschritt::Melde(long fertig) {
  if (!an_) return;
  const Uhr::time_point jetzt = Uhr::now();
  // A hidden line is drawn at once; only a visible one waits out the interval.
  if (sichtbar_ && jetzt - zuletzt_ < std::chrono::milliseconds(250)) return;
  zuletzt_ = jetzt;
  const double sekunden = std::chrono::duration<double>(jetzt - start_).count();
  const double rate = sekunden > 0 ? double(fertig) / sekunden : 0;
  std::string t = "\r" + std::to_string(fertig);
  if (gesamt_ >= 0) t += " von " + std::to_string(gesamt_);
  t += " Rätseln, " + std::to_string(long(rate + 0.5)) + "/s";
  if (gesamt_ >= fertig && rate > 0) {
    // With 3766 puzzles left at 812/s this is 4.6 s, shown as 0:05.
    const long rest = long(double(gesamt_ - fertig) / rate + 0.5);
    char zeit[32];
    std::snprintf(zeit, sizeof zeit, ", noch %ld:%02ld", rest / 60, rest % 60);
    t += zeit;
  }
  t += "\033[K";
  std::fputs(t.c_str(), stderr);
  std::fflush(stderr);
  sichtbar_ = true;
}

void Fortschritt::Loesche() {
  if (!sichtbar_) return;
  std::fputs("\r\033[K", stderr);
  std::fflush(stderr);
  sichtbar_ = false;
}

void Melde(Fortschritt& f, const std::string& text) {
  f.Loesche();
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
}
