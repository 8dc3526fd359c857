// The business module and the accounting module on one customer file: the business module, run through its own
// start-up, creates and saves its business and is closed from its menu; the accounting calculations read that block
// and save their own; the business module opens the file again.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <filesystem>

#include "../business/shell/virk_kunde.h"
#include "accounting/calc/business.h"
#include "accounting/calc/business_data.h"
#include "accounting/calc/reserves.h"
#include "accounting/pr_block.h"
#include "business/virk_blok.h"
#include "business/windows/virk_main_form.h"
#include "business/windows/virksomhedsmodul_start.h"
#include "customer_data/start_options.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "platform/user_interaction.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;
using business::VirkRecType;

class VirkOgRegnskab : public E2E {
 protected:
  VirkOgRegnskab() {
    fs::create_directories(folders.root() + "/run");
    fs::permissions(folders.root() + "/run", fs::perms::owner_all);
  }
  ~VirkOgRegnskab() override { virk.reset(); }

  // The business module as the tax module starts it on the customer, until its main window has opened the file.
  void StartVirk() {
    const std::vector<std::string> args = customer_data::ByggeModulKommandolinje(
        Programmappe() + "/QuarelVirk2014", "ABC", DataMappe(), "Kunde 1.4D1", "Revisorerne", "2.00", "2.09", "");
    int kode = -1;
    virk = business::Virksomhedsmodul::Start(args, kode);
    ASSERT_NE(virk, nullptr) << kode;
    ASSERT_TRUE(
        VentPaa([this] { return virk->Hovedvindue().Aabnet() && QApplication::activeModalWidget() == nullptr; }));
  }
  // Closes it from its "&Fil" menu as a user does; answers its exit code.
  int AfslutVirk() {
    QAction* afslut = nullptr;
    for (QAction* menu : virk->Hovedvindue().menuBar()->actions())
      if (menu->text() == QStringLiteral("&Fil") && menu->menu() != nullptr)
        for (QAction* a : menu->menu()->actions())
          if (a->text() == QStringLiteral("&Afslut Virksomhedsmodul")) afslut = a;
    EXPECT_NE(afslut, nullptr);
    if (afslut == nullptr) return -1;
    EXPECT_TRUE(afslut->isEnabled());
    haand.Maaske("Overskudsdisponeringen er ikke gennemført.", [](QWidget& d) {
      if (QAbstractButton* ja = Knap(d, "Ja")) ja->click();
    });
    QTimer::singleShot(0, afslut, &QAction::trigger);
    const int kode = virk->Koer();
    virk.reset();
    return kode;
  }

  std::unique_ptr<business::Virksomhedsmodul> virk;
};

TEST_F(VirkOgRegnskab, TheAccountingModuleReadsTheBusinessModulesBlockAndTheModuleOpensTheFileAgainAfterItsSave) {
  const std::string fil = business::testutil::SkrivVirkKunde(DataMappe(), "Kunde 1.4D1", {});
  ASSERT_FALSE(fil.empty());
  ASSERT_EQ(business::LaesVirkKunde(fil), nullptr);

  // The module's new business has no name yet: the module says so at each opening.
  haand.Altid("Virksomhedsstamdata er ikke oprettet.", "OK");
  StartVirk();
  EXPECT_TRUE(haand.HarSet("Virksomhedsstamdata er ikke oprettet."));
  Foto("virk_foer_regnskab");
  EXPECT_EQ(AfslutVirk(), 0);
  const auto gemt = business::LaesVirkKunde(fil);
  ASSERT_NE(gemt, nullptr);
  ASSERT_EQ(gemt->AntalVirk(), 1);
  const VirkRecType saved = gemt->Virk(0)->Record();

  // The accounting module's opening of the customer, linked to the business module, and its save.
  {
    platform::ScriptedUserInteraction ui;
    platform::ScopedUserInteraction scope(ui);
    accounting::TPrvdPRKundeObj blok;
    accounting::TAcctContext k(blok.GetRKunde());
    const std::string gammel = accounting::AcctGlobals().KundeFilNavn;
    accounting::AcctGlobals().KundeFilNavn = fil;
    ASSERT_TRUE(k.LaesKundefil());
    k.KundeHarVirk = true;
    accounting::AllokerVirkData(k);
    accounting::LaesVirkData(k, fil);
    EXPECT_EQ(accounting::AntalVirk(k), 1);
    EXPECT_EQ(k.VirkData.Virk(1)[VirkRecType::VirkNavn], saved[VirkRecType::VirkNavn]);
    accounting::OverfoerVirksomhederFraVirk(k);
    accounting::OverfoerMellemregningskonto(k);
    accounting::BeregnVirksomheder(k);
    accounting::OverfoerHenlaeggelserFraVirk(k);
    accounting::BeregnHenlaeggelser(k);
    // The module's new business has no unique number until its business window has given it one: it is an empty
    // slot, so no line is linked to it.
    EXPECT_EQ(saved[VirkRecType::UnikNr], 0);
    EXPECT_EQ(blok.GetRKunde().VirkTalListe->Count(), 0);
    // Person 1 is under the business scheme with no current account yet: no receivable.
    EXPECT_EQ(blok.GetRKunde().TilgodeListe->Count(), 0);
    ASSERT_TRUE(accounting::GemPRKundeBlok(fil, blok));
    accounting::AcctGlobals().KundeFilNavn = gammel;
    EXPECT_TRUE(ui.shown.empty());
  }
  ASSERT_NE(accounting::LaesPRKundeBlok(fil), nullptr);

  StartVirk();
  Foto("virk_efter_regnskab");
  EXPECT_EQ(virk->Model().Modul.Data.Antal(), 1);
  EXPECT_EQ(AfslutVirk(), 0);
  // Both blocks are there: the business module's as it saved it, the accounting module's readable.
  const auto igen = business::LaesVirkKunde(fil);
  ASSERT_NE(igen, nullptr);
  ASSERT_EQ(igen->AntalVirk(), 1);
  EXPECT_EQ(igen->Virk(0)->Record()[VirkRecType::VirkNavn], saved[VirkRecType::VirkNavn]);
  EXPECT_NE(accounting::LaesPRKundeBlok(fil), nullptr);
  EXPECT_TRUE(haand.Uventede().empty());
}

}  // namespace
}  // namespace quarel::e2e
