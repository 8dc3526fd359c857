// The transfers from earlier income years: the dialogs' rules, the validity of an earlier-year file, and
// the transfer object over the conversion library beside the test program.

#include <gtest/gtest.h>

#include <string>

#include "base/dates.h"
#include "conversion/aar_test_util.h"
#include "conversion/konv_fixtur.h"
#include "customer_data/konverterings_dll.h"
#include "customer_data/prvd_small_blocks.h"
#include "customer_data/skat_kunde.h"
#include "platform/user_interaction.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "tax_exchange/overfoersel.h"

namespace quarel::tax_exchange {
namespace {

using conversion::testutil::HeltAar;
using conversion::testutil::Kilde2013;

TEST(TfImport, CheckBoxesAndTheirRules) {
  TfImportModel m;
  m.Forbered("2012", "2013", "1234567.4D1");
  EXPECT_EQ(m.ForrigeAarOverskrift, "2012");
  EXPECT_EQ(m.SidsteAarOverskrift, "2013");
  // It opens with the 2012 incomes and the 2013 properties.
  EXPECT_TRUE(m.ForskudForrigeAar && m.EjendomSidsteAar && !m.ForskudSidsteAar && !m.AlleIndkomster);

  m.ForskudSidsteAar = true;
  m.ForskudSidsteAarKlik();
  EXPECT_FALSE(m.ForskudForrigeAar);
  m.AlleIndkomster = true;
  m.AlleIndkomsterKlik();
  EXPECT_FALSE(m.ForskudForrigeAar || m.ForskudSidsteAar || m.EjendomSidsteAar);
  EXPECT_TRUE(m.OverfoerAktiv());
  m.EjendomSidsteAar = true;
  m.EjendomSidsteAarKlik();
  EXPECT_FALSE(m.AlleIndkomster);
  m.EjendomSidsteAar = false;
  EXPECT_FALSE(m.OverfoerAktiv());

  EXPECT_EQ(m.FilNavn2013("/data"), "/data/2013/1234567.3D1");
  EXPECT_EQ(m.FilNavn2012("/data"), "/data/2012/1234567.2D1");
}

TEST(TfImport, TheLoebenummerAndTheCustomerNumberAreChecked) {
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope(ui);
  TfImportModel m;
  m.Forbered("2012", "2013", "1234567");
  for (const char* lbnr : {"", " ", "0"}) {
    m.LoebeNr = lbnr;
    EXPECT_FALSE(m.Overfoer()) << lbnr;
    EXPECT_EQ(m.Fokus, "edLbNr");
    EXPECT_EQ(ui.shown.back().text, "Løbenummer skal være mellem 1 og 9.");
  }
  m.LoebeNr = "2";
  m.KundeNr = "";
  EXPECT_FALSE(m.Overfoer());
  EXPECT_EQ(m.Fokus, "edKuNr");
  EXPECT_EQ(ui.shown.back().text, "Kundenummer skal udfyldes.");
  m.KundeNr = "1234567";
  EXPECT_TRUE(m.Overfoer());
}

class EarlierYearFiles : public ::testing::Test {
 protected:
  // A file with master data whose person 1 starts on the day.
  std::string Fil(const std::string& navn, base::DayNo start) {
    auto sd = HeltAar(2013);
    sd.SetSkplStart(1, start);
    conversion::testutil::SkrivDestination(data.file(navn), sd);
    return data.file(navn);
  }
  quarel::testing::TempDir data;
};

TEST_F(EarlierYearFiles, ValidityForAYear) {
  EXPECT_TRUE(ErGyldigTidligereFil(Fil("a.3D1", base::DMYToDayNo(1, 1, 2013)), 2013));
  EXPECT_FALSE(ErGyldigTidligereFil(Fil("b.2D1", base::DMYToDayNo(1, 1, 2013)), 2013));
  EXPECT_TRUE(ErGyldigTidligereFil(Fil("c.3D1", base::DMYToDayNo(1, 3, 2014)), 2013));
  EXPECT_FALSE(ErGyldigTidligereFil(Fil("d.3D1", base::DMYToDayNo(1, 3, 2019)), 2013));
  EXPECT_TRUE(ErGyldigTidligereFil(Fil("e.3D1", 0), 2013));
  EXPECT_FALSE(ErGyldigTidligereFil(data.file("mangler.3D1"), 2013));
}

TEST_F(EarlierYearFiles, TfImportNyEnablesTheTransferByTheFiles) {
  TfImportNyModel m;
  m.Forbered(data.file("ingen.4D1"));
  // It opens with the 2012 incomes and the properties, and no files: nothing valid.
  EXPECT_TRUE(m.IndkomstForrige && m.Ejendomme);
  EXPECT_FALSE(m.OverfoerAktiv);
  m.IndkomstForrige = false;
  m.IndkomstForrigeKlik();
  EXPECT_FALSE(m.OverfoerAktiv);  // only the properties, and no 2013 file
  m.FilSidste = Fil("k.3D1", base::DMYToDayNo(1, 1, 2013));
  m.OpdaterOverfoer();
  EXPECT_TRUE(m.OverfoerAktiv);
  m.Ejendomme = false;
  m.EjendommeKlik();
  m.FilSidste.clear();
  m.OpdaterOverfoer();
  EXPECT_TRUE(m.OverfoerAktiv);  // no box: enabled, and nothing is transferred
  m.Ureguleret = true;
  m.UreguleretKlik();
  EXPECT_FALSE(m.OverfoerAktiv);
  m.IndkomstSidste = true;
  m.IndkomstSidsteKlik();
  EXPECT_FALSE(m.Ureguleret);
}

class Overfoersel : public ::testing::Test {
 protected:
  Overfoersel() : config("XDG_CONFIG_HOME", data.file("config")), scope(ui) {
    conversion::testutil::BeholdQtsHjaelpebibliotek();
    conversion::testutil::SkrivDestination(kundefil, HeltAar(2014));
  }

  OverfoerselMiljoe Miljoe() {
    OverfoerselMiljoe m;
    m.kundefil = kundefil;
    m.dataSti = data.path();
    m.initialer = "AB";
    m.ikkeGemt = [this] { return aendret; };
    return m;
  }

  quarel::testing::TempDir data;
  quarel::testing::ScopedEnv config;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope;
  const std::string kundefil = data.file("1234567.4D1");
  bool aendret = false;
};

TEST_F(Overfoersel, APropertyTransferIsRecordedAndOfferedNextTime) {
  Kilde2013 k;
  k.TilfoejEjendom(2, false, 5);
  const std::string kilde = data.file("1234567.3D1");
  k.Skriv(kilde);
  {
    TOverfoersel o(Miljoe());
    bool fejl = false;
    ASSERT_TRUE(o.OverfoerFraAar("AB", 2013, kundefil, kilde, fejl));
    EXPECT_FALSE(fejl);
  }
  EXPECT_FALSE(customer_data::KonverteringsDllBundet("OverfoerEjendom"));  // released with the object
  const auto liste = customer_data::LaesOverfoersel(kundefil);
  ASSERT_TRUE(liste);
  EXPECT_EQ(liste->SidsteAar.GetValue(), kilde);
  EXPECT_EQ(liste->SidsteSkat.GetValue(), kilde);
  EXPECT_EQ(customer_data::LaesSkatKundeBlok(kundefil)->GetEjendomme().Count(), 1);

  TfImportNyModel m;
  m.Forbered(kundefil);
  EXPECT_EQ(m.FilSidste, kilde);
  EXPECT_EQ(m.FilForrige, "");
  EXPECT_TRUE(m.OverfoerAktiv == false);  // the 2012 incomes are set and no 2012 file is given
}

TEST_F(Overfoersel, AnUnsavedChangeRefusesTheLossTransferBeforeTheLibrary) {
  aendret = true;
  TOverfoersel o(Miljoe());
  EXPECT_FALSE(o.OverfoerUudnyttedeUnderskud(0));
  EXPECT_EQ(ui.shown.back().text,
            "Data er ændret, men ikke gemt. Du skal gemme data inden overførsel fra indkomståret 2013!");
  EXPECT_FALSE(customer_data::KonverteringsDllBundet("GetDLLVersion"));
}

TEST_F(Overfoersel, LastYearWithoutAFileAnswersFalse) {
  TOverfoersel o(Miljoe());
  EXPECT_FALSE(o.OverfoerFraSidsteAar());
  // The library told it in its log; nothing was shown here, and the customer file has no tax data.
  EXPECT_FALSE(customer_data::LaesSkatKundeBlok(kundefil) &&
               customer_data::LaesSkatKundeBlok(kundefil)->GetEjendomme().Count() > 0);
}

}  // namespace
}  // namespace quarel::tax_exchange
