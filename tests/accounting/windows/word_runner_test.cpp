// The word processor run beside the event loop, a small script standing in for it: its one argument as given, the
// waiting message closed by its end or kept until OK, OK before its end, and a program that cannot start.
#include "accounting/windows/word_runner.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace quarel::accounting::windows {
namespace {

namespace fs = std::filesystem;
using quarel::testing::readFileBytes;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

class WordRunner : public ::testing::Test {
 protected:
  // A script that notes its arguments, then waits the seconds given.
  std::string Program(const char* sleep) {
    const std::string p = dir_.file("word");
    writeFileBytes(p, "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + dir_.file("spor") + "'\nsleep " + sleep + "\n");
    fs::permissions(p, fs::perms::owner_all);
    return p;
  }
  // The waiting message while it shows, else nil.
  static QMessageBox* Besked() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }
  // Runs, and meanwhile does what the hand does once the message shows.
  bool Koer(const std::string& program, const std::vector<std::string>& args, bool hold,
            const std::function<void(QMessageBox&)>& haand) {
    QTimer ur;
    bool gjort = false;
    QObject::connect(&ur, &QTimer::timeout, [&] {
      if (QMessageBox* b = Besked(); b != nullptr && !gjort) {
        gjort = true;
        haand(*b);
      }
    });
    ur.start(20);
    return runner_.RunWaiting(
        program, args, "Vent",
        [this, hold](std::int64_t ms) {
          koertMs_ = ms;
          return hold;
        },
        [this] { ++slut_; });
  }

  TempDir dir_;
  TQtWordRunner runner_;
  int slut_ = 0;
  std::int64_t koertMs_ = -1;
};

TEST_F(WordRunner, TheProgramGetsItsOneArgumentAsGivenAndItsEndClosesTheMessage) {
  const std::string fil = dir_.file("plan med blank; $(touch hacket) 'x'.rtf");
  bool set = false;
  EXPECT_TRUE(Koer(Program("0.3"), {fil}, false, [&set](QMessageBox& b) { set = b.text() == "Vent"; }));
  EXPECT_TRUE(set);
  EXPECT_EQ(readFileBytes(dir_.file("spor")), "1|" + fil + "|");
  EXPECT_FALSE(fs::exists(dir_.file("hacket")));
  EXPECT_FALSE(fs::exists("hacket"));
  EXPECT_EQ(slut_, 1);
  EXPECT_GE(koertMs_, 250);
  EXPECT_EQ(Besked(), nullptr);
}

TEST_F(WordRunner, AMessageKeptOpenWaitsForOKAfterTheEnd) {
  bool aabenEfterSlut = false;
  EXPECT_TRUE(Koer(Program("0"), {"a.rtf"}, true, [&](QMessageBox& b) {
    // The end has come and gone; the message stays until OK.
    ASSERT_TRUE(QTest::qWaitFor([this] { return slut_ == 1; }, 5000));
    QTest::qWait(100);
    aabenEfterSlut = b.isVisible();
    b.button(QMessageBox::Ok)->click();
  }));
  EXPECT_TRUE(aabenEfterSlut);
  EXPECT_EQ(slut_, 1);
}

TEST_F(WordRunner, OKBeforeTheEndReturnsAndTheEndStillComes) {
  EXPECT_TRUE(Koer(Program("0.5"), {"a.rtf"}, false, [](QMessageBox& b) { b.button(QMessageBox::Ok)->click(); }));
  EXPECT_EQ(slut_, 0);
  EXPECT_TRUE(QTest::qWaitFor([this] { return slut_ == 1; }, 5000));
  QTest::qWait(50);
  EXPECT_EQ(slut_, 1);
}

TEST_F(WordRunner, AProgramThatCannotStartShowsNothing) {
  bool set = false;
  const std::string ikkeKoerbar = dir_.file("tekst");
  writeFileBytes(ikkeKoerbar, "ingen kode");
  for (const std::string& p : {dir_.file("mangler"), ikkeKoerbar})
    EXPECT_FALSE(Koer(p, {"a.rtf"}, false, [&set](QMessageBox&) { set = true; })) << p;
  EXPECT_FALSE(set);
  EXPECT_EQ(slut_, 0);
}

}  // namespace
}  // namespace quarel::accounting::windows
