// A customer file that the accounting module recalculated and saved, opened in the tax module from its menus and
// calculated there: the accounting block comes out of the tax module as it went in.

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <filesystem>

#include "accounting/acct_bytes.h"
#include "accounting/calc/outside_customer.h"
#include "accounting/pr_block.h"
#include "base/dates.h"
#include "base/sys_ini.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "support/temp_dir.h"
#include "tax_shell/qt/main_form.h"

namespace quarel::e2e {
namespace {

namespace cd = customer_data;
namespace fs = std::filesystem;

using Regnskab = E2E;

// The accounting module's file: the customer from outside with master data and tax data of a single person of
// Copenhagen, recalculated and saved by the accounting calculations.
void SkrivRegnskabskunde(const std::string& fil) {
  quarel::testing::writeFileBytes(fil, accounting::testbytes::OutsideCustomerFile());
  cd::TPrvdStamdataObj stamdata;
  cd::StamdataRecType& sd = stamdata.Rec;
  const base::DayNo jan1 = base::DMYToDayNo(1, 1, 2014), dec31 = base::DMYToDayNo(31, 12, 2014);
  sd.SetNavn(1, "Jens Ærø");
  sd.SetCprNr(1, base::StrToCprLong("1505601234"));
  sd.SetCivilSt(2);
  sd.SetDodPerson(1);
  sd.SetRegnskPerFra(jan1);
  sd.SetRegnskPerTil(dec31);
  sd.SetErSkatKomNrSat(true);
  for (int p = 1; p <= 2; ++p) {
    sd.SetSkplStart(p, jan1);
    sd.SetSkplSlut(p, dec31);
    sd.SetIndUdMeldtDato(p, jan1);
    sd.SetSkatKomNr(p, 101);
    sd.SetKommuneNr(p, 101);
  }
  cd::TPrvdSkatKundeObj skat;
  skat.KundeObj().Nulstil(1, 1, true);
  for (int p = 1; p <= 2; ++p)
    for (int del = 1; del <= 2; ++del) skat.KundeObj().Nulstil(p, del, false);
  ASSERT_TRUE(cd::GemStamdata(fil, stamdata) && cd::GemSkatKundeBlok(fil, skat));

  const std::string gammel = accounting::AcctGlobals().KundeFilNavn;
  accounting::AcctGlobals().KundeFilNavn = fil;
  auto blok = accounting::LaesPRKundeBlok(fil);
  ASSERT_NE(blok, nullptr);
  accounting::TAcctContext k(blok->GetRKunde());
  ASSERT_TRUE(k.LaesKundefil());
  accounting::testutil::Genberegn(k);
  ASSERT_TRUE(accounting::GemPRKundeBlok(fil, *blok));
  accounting::AcctGlobals().KundeFilNavn = gammel;
}

TEST_F(Regnskab, TheAccountingModulesFileIsCalculatedInTheTaxModuleAndKeepsItsAccountingBlock) {
  const std::string fil = folders.home() + "/12345.4D1";
  SkrivRegnskabskunde(fil);
  if (HasFatalFailure()) return;
  const std::string prkunde = accounting::testbytes::BlockRecords(quarel::testing::readFileBytes(fil)).at("PRKUNDE");
  // The bond's recalculated market value 12,240 as the record holds it.
  const double kursvaerdi = 12240;
  EXPECT_NE(prkunde.find(std::string(reinterpret_cast<const char*>(&kursvaerdi), 8)), std::string::npos);

  base::IniWriteBool(Programmappe() + "/Indstillinger/Quarel.ini", "Kundeliste", "BrugKundeliste", false);
  Start();
  haand.Goer("Åbn kunde", [&](QWidget& d) {
    auto* dialog = qobject_cast<QFileDialog*>(&d);
    ASSERT_NE(dialog, nullptr);
    dialog->setDirectory(QString::fromStdString(folders.home()));
    d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("12345.4D1"));
    Knap(d, "Åbn")->click();
  });
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Vaelg({"Fil", "Åbn..."});
  ASSERT_TRUE(VentPaa([this] { return Hoved().Model().KundeAaben() && QApplication::activeModalWidget() == nullptr; }))
      << "the customer did not open";
  EXPECT_EQ(Hoved().Model().FKundeAaben, true);

  Vaelg({"Beregninger", "Beregn skat"});
  EXPECT_TRUE(VentPaa([] { return tax_shell::Hoved.BeregningAktuel; })) << "no calculation ran";
  Foto("regnskabskunde");
  haand.Maaske("Ønskes ændringerne gemt", [](QWidget& d) { Knap(d, "Ja")->click(); });
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Vaelg({"Fil", "Luk kunde"});
  ASSERT_TRUE(
      VentPaa([this] { return !Hoved().Model().KundeAaben() && QApplication::activeModalWidget() == nullptr; }));

  const auto blokke = accounting::testbytes::BlockRecords(quarel::testing::readFileBytes(fil));
  ASSERT_TRUE(blokke.count("PRKUNDE"));
  EXPECT_EQ(blokke.at("PRKUNDE"), prkunde);
  EXPECT_TRUE(blokke.count("SKATKUNDE"));
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
  EXPECT_FALSE(haand.FejlboksSet());
}

}  // namespace
}  // namespace quarel::e2e
