// The business module and the accounting module on one customer file: the business module, run through its own
// start-up, creates and saves its business (named in its master data dialog, or carried over from last year) and is
// closed from its menu; the accounting calculations read that block, link its business and save their own block; the
// business module opens the file again.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <cstring>
#include <filesystem>

#include "../business/shell/virk_kunde.h"
#include "accounting/calc/business.h"
#include "accounting/calc/business_data.h"
#include "accounting/calc/reserves.h"
#include "accounting/pr_block.h"
#include "base/sys_ini.h"
#include "business/virk_blok.h"
#include "business/windows/virk_main_form.h"
#include "business/windows/virksomhedsmodul_start.h"
#include "customer_data/prvd_test_util.h"
#include "customer_data/start_options.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "platform/user_interaction.h"
#include "support/temp_dir.h"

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
    ASSERT_TRUE(VentTil("the module open on its customer, its start-up's boxes answered", [this] {
      return virk->Hovedvindue().Aabnet() && QApplication::activeModalWidget() == nullptr;
    }));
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

  // The accounting module's opening of the customer linked to the business module, and its save: the names of the
  // business lines it then holds.
  std::vector<std::string> RegnskabGemmer(const std::string& fil) {
    platform::ScriptedUserInteraction ui;
    platform::ScopedUserInteraction scope(ui);
    accounting::TPrvdPRKundeObj blok;
    accounting::TAcctContext k(blok.GetRKunde());
    const std::string gammel = accounting::AcctGlobals().KundeFilNavn;
    accounting::AcctGlobals().KundeFilNavn = fil;
    EXPECT_TRUE(k.LaesKundefil());
    k.KundeHarVirk = true;
    accounting::AllokerVirkData(k);
    accounting::LaesVirkData(k, fil);
    EXPECT_EQ(accounting::AntalVirk(k), 1);
    accounting::OverfoerVirksomhederFraVirk(k);
    accounting::OverfoerMellemregningskonto(k);
    accounting::BeregnVirksomheder(k);
    accounting::OverfoerHenlaeggelserFraVirk(k);
    accounting::BeregnHenlaeggelser(k);
    EXPECT_TRUE(accounting::GemPRKundeBlok(fil, blok));
    accounting::AcctGlobals().KundeFilNavn = gammel;
    EXPECT_TRUE(ui.shown.empty());
    std::vector<std::string> navne;
    const base::TObjList& linjer = *blok.GetRKunde().VirkTalListe;
    for (int i = 0; i < linjer.Count(); ++i) navne.push_back(linjer.ItemAs<accounting::TVirkTalObj>(i).Tekst);
    return navne;
  }

  std::unique_ptr<business::Virksomhedsmodul> virk;
};

// Last year's customer file of the 2013 business module, in its layout: one business, run by person 1, with its
// unique number and name, person 1 under the business scheme, both persons' dispositions finished.
std::string SidsteAarsFil(std::uint16_t unikNr, const std::string& navn) {
  constexpr std::size_t kPerson = 96, kPersonBytes = 5937;
  std::string kunde(12204, '\0');
  for (std::size_t p = 0; p < 2; ++p) kunde[kPerson + kPersonBytes * p + 1329] = 1;  // OverDispOK
  kunde[kPerson] = 1;                                                                // person 1's UseVOiAar: VSO
  std::string virk(4997, '\0');
  virk[8] = static_cast<char>(navn.size());  // VirkNavn
  virk.replace(9, navn.size(), navn);
  std::memcpy(virk.data() + 42, &unikNr, 2);
  virk[53] = 1;  // Driftleder
  virk[81] = 1;  // Skema569
  using namespace customer_data::testutil;
  const std::string payload = LE16(10020) + kunde + LE16(105) + LE16(1) + LE16(10010) + virk;
  return ContainerFile(NewHeaderText(), {StoredBlock{"VIRKKUNDE", DataBlockRecord(10030, "VIRKKUNDE", 0, payload)}});
}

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

  // The module's new business has no unique number until its business window has given it one: it is an empty slot,
  // so no line is linked to it.
  EXPECT_EQ(saved[VirkRecType::UnikNr], 0);
  EXPECT_TRUE(RegnskabGemmer(fil).empty());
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

TEST_F(VirkOgRegnskab, ABusinessCarriedOverByTheModuleIsLinkedByNameAndTheModuleOpensTheFileAgain) {
  const std::string fil = business::testutil::SkrivVirkKunde(DataMappe(), "Kunde 1.4D1", {});
  ASSERT_FALSE(fil.empty());
  // The data folder as the tax module's installation records it, and last year's file in its year's folder.
  const std::string data = folders.home() + "/Quarel/Data";
  fs::create_directories(base::GetWindowsDir());
  base::IniWriteStr((fs::path(base::GetWindowsDir()) / "KWDATA.INI").string(), "KWPath", "KWSti", data);
  const std::string sidste = data + "/2013/Kunde 1.3D1";
  fs::create_directories(fs::path(sidste).parent_path());
  quarel::testing::writeFileBytes(sidste, SidsteAarsFil(7, "Snedkeren"));

  // Without business master data the opening offers last year's businesses.
  haand.Svar("Ønskes data overført fra sidste år?", "Ja");
  StartVirk();
  EXPECT_TRUE(haand.HarSet("Ønskes data overført fra sidste år?"));
  Foto("virk_foer_kobling");
  EXPECT_EQ(AfslutVirk(), 0);
  const auto gemt = business::LaesVirkKunde(fil);
  ASSERT_NE(gemt, nullptr);
  ASSERT_EQ(gemt->AntalVirk(), 1);
  EXPECT_EQ(gemt->Virk(0)->Record()[VirkRecType::UnikNr], 7);

  EXPECT_EQ(RegnskabGemmer(fil), std::vector<std::string>{"Snedkeren"});
  ASSERT_NE(accounting::LaesPRKundeBlok(fil), nullptr);

  StartVirk();
  Foto("virk_efter_kobling");
  EXPECT_EQ(virk->Model().Modul.Data.Virk(1)[VirkRecType::VirkNavn], "Snedkeren");
  EXPECT_EQ(AfslutVirk(), 0);
  const auto igen = business::LaesVirkKunde(fil);
  ASSERT_NE(igen, nullptr);
  EXPECT_EQ(igen->Virk(0)->Record()[VirkRecType::VirkNavn], "Snedkeren");
  const auto regnskab = accounting::LaesPRKundeBlok(fil);
  ASSERT_NE(regnskab, nullptr);
  ASSERT_EQ(regnskab->GetRKunde().VirkTalListe->Count(), 1);
  EXPECT_EQ(regnskab->GetRKunde().VirkTalListe->ItemAs<accounting::TVirkTalObj>(0).UnikNr, 7);
  EXPECT_TRUE(haand.Uventede().empty());
}

TEST_F(VirkOgRegnskab, ABusinessNamedInTheMasterDataDialogIsLinkedByThatNameAndTheModuleOpensTheFileAgain) {
  const std::string fil = business::testutil::SkrivVirkKunde(DataMappe(), "Kunde 1.4D1", {});
  ASSERT_FALSE(fil.empty());

  // The user names the business that the opening created, from the module's menu.
  haand.Altid("Virksomhedsstamdata er ikke oprettet.", "OK");
  StartVirk();
  QAction* stamdata = MenupunktI(*virk->Hovedvindue().menuBar(), {"Fil", "Virksomhedsstamdata..."});
  ASSERT_NE(stamdata, nullptr);
  ASSERT_TRUE(stamdata->isEnabled());
  haand.Goer("Virksomhedsstamdata", [](QWidget& d) {
    Skriv(d, "edVirkNavn", "Snedkeren");
    Knap(d, "OK")->click();
  });
  Udloes(*stamdata);
  ASSERT_TRUE(VentPaaSvar("Virksomhedsstamdata"));
  EXPECT_EQ(AfslutVirk(), 0);
  const auto gemt = business::LaesVirkKunde(fil);
  ASSERT_NE(gemt, nullptr);
  ASSERT_EQ(gemt->AntalVirk(), 1);
  const VirkRecType saved = gemt->Virk(0)->Record();
  EXPECT_NE(saved[VirkRecType::UnikNr], 0);
  EXPECT_EQ(saved[VirkRecType::VirkNavn], "Snedkeren");

  EXPECT_EQ(RegnskabGemmer(fil), std::vector<std::string>{"Snedkeren"});

  StartVirk();
  Foto("virk_navngivet_efter_regnskab");
  EXPECT_EQ(AfslutVirk(), 0);
  const auto regnskab = accounting::LaesPRKundeBlok(fil);
  ASSERT_NE(regnskab, nullptr);
  ASSERT_EQ(regnskab->GetRKunde().VirkTalListe->Count(), 1);
  EXPECT_EQ(regnskab->GetRKunde().VirkTalListe->ItemAs<accounting::TVirkTalObj>(0).UnikNr, saved[VirkRecType::UnikNr]);
  EXPECT_TRUE(haand.Uventede().empty());
}

}  // namespace
}  // namespace quarel::e2e
