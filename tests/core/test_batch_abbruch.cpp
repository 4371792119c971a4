// The batch tool stopped while its output is held up: a kill, Ctrl+C or a full file leave whole
// result lines and nothing else.

#include <fcntl.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "test_batch_hilfe.h"

namespace {
using namespace batch_test;

const std::string kLeicht =
    "003020600900305001001806400008102900700000008006708200002609500800203009005010300";

// Every line whole: eight columns, the puzzle first, the solution fifth.
void NurGanzeZeilen(const std::string& aus) {
  ASSERT_FALSE(aus.empty());
  EXPECT_EQ(aus.back(), '\n') << aus.substr(aus.size() > 300 ? aus.size() - 300 : 0);
  for (const std::string& z : Zeilen(aus)) {
    const auto f = Felder(z);
    ASSERT_EQ(f.size(), 8u) << z;
    EXPECT_EQ(f[0], kLeicht);
    EXPECT_EQ(f[4].size(), 81u) << z;
  }
}

// How the test's end of the pipe behaves while the tool runs.
enum class Leser {
  LiestWeiter,  // reads everything after the signal, so that the tool can finish its line
  HoertAuf,     // reads nothing more until the tool has ended
  LiestSpaet,   // a non-blocking pipe that the reader lets run full before reading on
};

// Waits for the child; a tool that does not end by itself is killed, so that the test fails
// instead of hanging.
int Warte(pid_t pid) {
  int status = 0;
  for (int i = 0; i < 3000; ++i) {
    if (::waitpid(pid, &status, WNOHANG) == pid) return status;
    ::usleep(10000);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  ADD_FAILURE() << "the tool did not end within 30 s";
  return status;
}

// Runs the tool on the file `eingabe` with its standard output into a pipe of one page; the test
// reads the first bytes, lets the pipe fill so that the tool waits inside a write, sends the
// signal (none for 0) and then reads the rest as `leser` says. Returns the output and the wait
// status.
std::pair<std::string, int> MitSignalInsVolleRohr(const fs::path& eingabe, int signal,
                                                  Leser leser = Leser::LiestWeiter) {
  int rohr[2];
  EXPECT_EQ(::pipe2(rohr, O_CLOEXEC), 0);
  EXPECT_GT(::fcntl(rohr[1], F_SETPIPE_SZ, 4096), 0);
  if (leser == Leser::LiestSpaet) {
    EXPECT_EQ(::fcntl(rohr[1], F_SETFL, O_NONBLOCK), 0);
  }
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawn_file_actions_addopen(&aktionen, STDIN_FILENO, eingabe.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const std::string werkzeug = Werkzeug().string();
  std::vector<char*> argv{const_cast<char*>(werkzeug.c_str()), const_cast<char*>("--jobs"),
                          const_cast<char*>("2"), nullptr};
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, werkzeug.c_str(), &aktionen, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&aktionen);
  ::close(rohr[1]);
  std::string aus;
  char puffer[4096];
  const auto lies = [&](std::size_t bis) {
    while (aus.size() < bis) {
      const ssize_t n = ::read(rohr[0], puffer, sizeof puffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      aus.append(puffer, std::size_t(n));
    }
  };
  lies(1);
  // Until the pipe is full: the tool then waits in a write, or meets EAGAIN when it does not block.
  int voll = 0;
  for (int i = 0; i < 10000 && voll < 3072 && ::ioctl(rohr[0], FIONREAD, &voll) == 0; ++i) ::usleep(1000);
  if (signal != 0) ::kill(pid, signal);
  int status = 0;
  if (leser == Leser::HoertAuf) status = Warte(pid);
  lies(std::string::npos);
  ::close(rohr[0]);
  if (leser != Leser::HoertAuf) status = Warte(pid);
  return {aus, status};
}

TEST(BatchAbbruch, SignalWaehrendEinesSchreibensInsRohrLaesstNurGanzeZeilen) {
  const fs::path eingabe = fs::temp_directory_path() / ("abbruch_" + std::to_string(getpid()));
  std::string viele;
  for (int i = 0; i < 3000; ++i) viele += kLeicht + "\n";
  std::ofstream(eingabe, std::ios::binary) << viele;
  // Each run stops at another place; a cut line shows up within a few.
  for (int runde = 0; runde < 8; ++runde) {
    for (const int signal : {SIGINT, SIGTERM, SIGKILL}) {
      SCOPED_TRACE("signal " + std::to_string(signal) + ", round " + std::to_string(runde));
      const auto [aus, status] = MitSignalInsVolleRohr(eingabe, signal);
      NurGanzeZeilen(aus);
      if (signal == SIGKILL) {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
      } else {
        ASSERT_TRUE(WIFEXITED(status)) << "ends by itself after the current line";
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
      }
    }
  }
  fs::remove(eingabe);
}

// Nobody reads any more (a consumer that hangs): Ctrl+C and SIGTERM still end the tool, and what
// it wrote is whole lines.
TEST(BatchAbbruch, SignalEndetDasWerkzeugAuchWennNiemandMehrLiest) {
  const fs::path eingabe = fs::temp_directory_path() / ("haengt_" + std::to_string(getpid()));
  std::string viele;
  for (int i = 0; i < 3000; ++i) viele += kLeicht + "\n";
  std::ofstream(eingabe, std::ios::binary) << viele;
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE("signal " + std::to_string(signal));
    const auto [aus, status] = MitSignalInsVolleRohr(eingabe, signal, Leser::HoertAuf);
    NurGanzeZeilen(aus);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
  }
  fs::remove(eingabe);
}

// An output that does not block (its O_NONBLOCK set by whoever made it) runs full while the reader
// is busy: the tool waits for it and writes every line.
TEST(BatchAbbruch, NichtBlockierendeAusgabeWirdAbgewartet) {
  const fs::path eingabe = fs::temp_directory_path() / ("nichtblockierend_" + std::to_string(getpid()));
  std::string viele;
  for (int i = 0; i < 300; ++i) viele += kLeicht + "\n";
  std::ofstream(eingabe, std::ios::binary) << viele;
  const auto [aus, status] = MitSignalInsVolleRohr(eingabe, 0, Leser::LiestSpaet);
  fs::remove(eingabe);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  NurGanzeZeilen(aus);
  EXPECT_EQ(Zeilen(aus).size(), 300u);
}

TEST(BatchAbbruch, VolleDateiEndetMitDerLetztenGanzenZeile) {
  std::string viele;
  for (int i = 0; i < 200; ++i) viele += kLeicht + "\n";
  // A file size limit makes the file run full at an arbitrary byte, as a full disk does; the
  // signal that comes with it keeps the disposition a shell gives it.
  const Lauf l = Starte("--jobs 2", viele, ">aus", "ulimit -f 8 && ");
  EXPECT_EQ(l.status, 1);
  EXPECT_NE(l.fehler.find("Standardausgabe kann nicht geschrieben werden (File too large)"),
            std::string::npos)
      << l.fehler;
  NurGanzeZeilen(l.aus);
  EXPECT_LT(Zeilen(l.aus).size(), 200u);
}

}  // namespace
