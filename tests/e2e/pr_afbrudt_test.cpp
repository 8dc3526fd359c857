// The session ends the accounting module through its own start-up (a logout, a shutdown, Ctrl+C: SIGTERM,
// SIGHUP, SIGINT) while an input window holds a line its check refuses and a dialog is open: the module ends
// unheld by the check, unanswered, without the close's transfer to the tax module, and a second signal while
// the first is handled ends it the same way instead of killing it. A box open when the session ends is left
// unanswered, a box of the start-up too. What the close would have shown is written on standard error.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "accounting/income_items.h"
#include "accounting/pr_block.h"
#include "accounting/windows/ind_liste_vindue.h"
#include "e2e_miljoe.h"
#include "e2e_signal.h"
#include "e2e_vinduer.h"
#include "platform/user_interaction.h"
#include "pr_e2e.h"
#include "support/temp_dir.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

using PRAfbrudt = PRModulE2E;

// This process's standard error into a file while it lives; what was written is then written on to the real one.
class Standardfejl {
 public:
  explicit Standardfejl(std::string fil) : fil_(std::move(fil)) {
    std::fflush(stderr);
    gammel_ = ::dup(STDERR_FILENO);
    const int fd = ::open(fil_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    EXPECT_TRUE(gammel_ >= 0 && fd >= 0) << fil_;
    if (fd >= 0) {
      ::dup2(fd, STDERR_FILENO);
      ::close(fd);
    }
  }
  Standardfejl(const Standardfejl&) = delete;
  Standardfejl& operator=(const Standardfejl&) = delete;
  ~Standardfejl() { Slut(); }
  // Standard error back as it was, and what was written meanwhile.
  std::string Slut() {
    if (gammel_ >= 0) {
      std::fflush(stderr);
      ::dup2(gammel_, STDERR_FILENO);
      ::close(gammel_);
      gammel_ = -1;
      skrevet_ = testing::readFileBytes(fil_);
      std::fputs(skrevet_.c_str(), stderr);
    }
    return skrevet_;
  }

 private:
  std::string fil_;
  int gammel_ = -1;
  std::string skrevet_;
};

TEST_F(PRAfbrudt, TheSessionsEndClosesTheModuleUnheldByARefusedLineAndEverySignalEndsItAlike) {
  SkrivKunde(2);
  MedSkattemodul();
  StartPR();
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  // A wage line without an SK number, which the window's check refuses ("Ugyldigt SK-nr.").
  auto& linjer = h.Model().Kontekst().Person(1).LonIndkList;
  if (!linjer) linjer = std::make_unique<base::TObjList>();
  while (linjer->Count() < 1) linjer->Add(std::make_unique<accounting::TLonIndkObj>());
  auto linje = std::make_unique<accounting::TLonIndkObj>();
  linje->Tekst = "Bonus";
  linje->Indkomst[1] = 25'000;
  linjer->Add(std::move(linje));
  accounting::windows::TfIndListe& v = AabnListe({"Rediger", "Personlig indkomst"});
  ASSERT_EQ(v.Model().Input().Text(1, 0), "Bonus");

  // The line's note is open when the session ends, and a second signal follows while the first is handled.
  bool aaben = false;
  haand.Goer("Noteblok", [&aaben](QWidget&) {
    aaben = true;
    ::raise(SIGTERM);
    ASSERT_TRUE(E2E::VentTil("the first signal taken up by the event loop", [] { return platform::sessionEnded(); }));
    ::raise(SIGHUP);
  });
  // From the running program's event loop, which the session's end ends.
  QTimer::singleShot(0, &v, [&v] { v.Model().RedigerNote(); });
  EXPECT_EQ(pr->Koer(), 0);
  ASSERT_TRUE(aaben);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(haand.HarSet("Ugyldigt SK-nr.")) << SeteDialoger(haand);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
  // Nothing transferred: the close's calculation was never asked for; the line is in the file as it was saved.
  EXPECT_EQ(skat->Anmodninger(), 0);
  const auto blok = accounting::LaesPRKundeBlok(Fil());
  ASSERT_NE(blok, nullptr);
  const auto& gemt = blok->GetRKunde().GetPerson(1).LonIndkList->ItemAs<accounting::TLonIndkObj>(1);
  EXPECT_EQ(gemt.Tekst, "Bonus");
  EXPECT_EQ(gemt.Indkomst[1], 25'000);
}

// The session ends the module while its close cannot save: the close's error, whose box breaks its lines with
// CR LF, is on standard error as one message broken by plain line ends, with no CR of the box left in it.
TEST_F(PRAfbrudt, WhatTheCloseWouldHaveShownIsOnStandardErrorWithPlainLineEnds) {
  SkrivKunde(2);
  MedSkattemodul();
  StartPR();
  testing::writeFileBytes(Fil(), "ikke en kundefil");
  Standardfejl fejl(folders.root() + "/stderr.txt");
  QTimer::singleShot(0, &pr->Hovedvindue(), [] { ::raise(SIGTERM); });
  EXPECT_EQ(pr->Koer(), 1) << "the close failed";
  const std::string ud = fejl.Slut();
  const std::string start = "QuarelPR2014: ERROR Quarel:Zori 2014 Regnskabsmodul: ";
  const std::string tekst = "Regnskabsdata er ikke gemt, og intet er overført til Skattemodulet.";
  const std::size_t fra = ud.find(start);
  const std::size_t til = fra == std::string::npos ? fra : ud.find(tekst, fra);
  ASSERT_NE(til, std::string::npos) << ud;
  // The message with its line end.
  const std::string besked = ud.substr(fra, til + tekst.size() + 1 - fra);
  EXPECT_EQ(besked.find('\r'), std::string::npos) << "the box's CR on standard error:\n" << besked;
  EXPECT_NE(besked.find(".\n\n" + tekst + "\n"), std::string::npos) << besked;
  EXPECT_EQ(skat->Anmodninger(), 0);
  EXPECT_EQ(testing::readFileBytes(Fil()), "ikke en kundefil");
  EXPECT_TRUE(haand.Set().empty()) << SeteDialoger(haand);
}

// A benefit typed into the wage window's benefits and cancelled: the question whether to save it is open when
// the session ends. Nobody answered, so the benefit is neither kept nor saved by the module's end.
TEST_F(PRAfbrudt, ASignalLeavesTheSaveQuestionUnansweredAndTheListAsSaved) {
  if (!SignalensKoersel()) return SendVedAabenBoks(SIGTERM);
  SkrivKunde(2);
  MedSkattemodul();
  StartPR();
  accounting::windows::TfIndListe& v = AabnListe({"Rediger", "Personlig indkomst"});
  haand.Goer("Personalegoder", [](QWidget& d) {
    auto* gitter = d.findChild<ui::GridView*>(QStringLiteral("InputTable1"));
    ASSERT_NE(gitter, nullptr);
    gitter->setFocus();
    ASSERT_TRUE(E2E::VentTil("the focus in the benefits' lines", [gitter] { return gitter->hasFocus(); }));
    E2E::Tast("Telefon");
    E2E::Tryk(Qt::Key_Return);
    E2E::Tast("5000");
    E2E::Tryk(Qt::Key_Return);
    Knap(d, "Annuller")->click();
  });
  VentVedBoks(haand, "Data er ændret. Ønskes ændringerne gemt?");
  auto* goder = v.findChild<QPushButton*>(QStringLiteral("GoderBtn"));
  ASSERT_NE(goder, nullptr);
  QTimer::singleShot(0, goder, &QPushButton::click);
  EXPECT_EQ(pr->Koer(), 0);
  ASSERT_TRUE(haand.HarSet("Data er ændret. Ønskes ændringerne gemt?"));
  const auto blok = accounting::LaesPRKundeBlok(Fil());
  ASSERT_NE(blok, nullptr);
  const auto& gode = blok->GetRKunde().GetPerson(1).PersGoderList;
  for (std::int32_t i = 0; gode && i < gode->Count(); ++i)
    EXPECT_NE(gode->ItemAs<accounting::TPersGoderObj>(i).Tekst, "Telefon")
        << "the signal answered the question with its default, Ja";
}

// The module started by hand, not by the tax module, says so in a box of its start-up; the session's end then
// ends the box and the start as the box's OK does, never by the signal's default action.
TEST_F(PRAfbrudt, ASignalEndsTheStartUpsBoxAndTheStart) {
  if (!SignalensKoersel()) return SendVedAabenBoks(SIGHUP);
  VentVedBoks(haand, "kan kun startes via");
  int kode = -1;
  EXPECT_EQ(accounting::windows::Regnskabsmodul::Start({Programmappe() + "/QuarelPR2014"}, kode), nullptr);
  EXPECT_EQ(kode, 18);
  EXPECT_EQ(haand.Set().size(), 1u) << SeteDialoger(haand);
}

}  // namespace
}  // namespace quarel::e2e
