/*
 * Runs one test a second time in a child process and ends that child by a signal while a box is
 * open in it. An environment variable tells the child that it is the child and carries its case; a
 * marker line on its output tells the parent that the box stands. The parent signals after reading
 * that marker, then takes the child's exit code as the verdict of the checks made there.
 */
#include "e2e_signal.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdlib>
#include <string>

#include "platform/folders.h"

namespace quarel::e2e {

namespace {

constexpr const char* kKoersel = "QUAREL_E2E_SIGNALENS_KOERSEL";
constexpr const char* kAaben = "[boksen er åben]";
// Within the time limit of the test that waits: the start of the other process's program, and its end.
constexpr int kVentPaaBoks = 70'000;
constexpr int kVentPaaSlut = 30'000;

}  // namespace

std::optional<std::string> SignalensKoersel() {
  const char* tilfaelde = std::getenv(kKoersel);
  if (tilfaelde == nullptr) return std::nullopt;
  return std::string(tilfaelde);
}

void VentVedBoks(Haand& haand, const std::string& moenster) {
  // Standing: a box still open after a while is looked at again, and it is to stay open all the same.
  haand.AltidGoer(moenster, [](QWidget&) {
    const std::string linje = "\n" + std::string(kAaben) + "\n";
    // Written straight to the descriptor, as text left in a stdio buffer might not reach the
    // parent while the box waits. A repeated marker does no harm: the parent looks for the first.
    [[maybe_unused]] const ssize_t n = ::write(STDOUT_FILENO, linje.data(), linje.size());
  });
}

void SendVedAabenBoks(int signal, const std::string& tilfaelde) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(kKoersel), QString::fromStdString(tilfaelde));
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QString::fromStdString(platform::programPath()),
          {QString::fromStdString(std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name())});
  ASSERT_TRUE(p.waitForStarted(10'000)) << "the test's own process did not start";
  std::string ud;
  QElapsedTimer ur;
  ur.start();
  // Searches all the text so far, since the marker may arrive split over two reads.
  while (ud.find(kAaben) == std::string::npos && p.state() != QProcess::NotRunning && ur.elapsed() < kVentPaaBoks) {
    p.waitForReadyRead(100);
    ud += p.readAll().toStdString();
  }
  if (ud.find(kAaben) == std::string::npos) {
    p.kill();
    p.waitForFinished();
    FAIL() << "the box never opened in the test's own process:\n" << ud << p.readAll().toStdString();
  }
  ::kill(static_cast<pid_t>(p.processId()), signal);
  const bool endte = p.waitForFinished(kVentPaaSlut);
  ud += p.readAll().toStdString();
  if (!endte) {
    p.kill();
    p.waitForFinished();
    FAIL() << "the program did not end at signal " << signal << " while the box was open:\n" << ud;
  }
  // QProcess reports a death by signal as CrashExit, so NormalExit shows that the program caught
  // the signal and returned.
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "ended by the signal's default action:\n" << ud;
  EXPECT_EQ(p.exitCode(), 0) << "the checks after the end failed:\n" << ud;
}

}  // namespace quarel::e2e
