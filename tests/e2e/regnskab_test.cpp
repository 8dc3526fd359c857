// A customer file that the accounting module recalculated and saved, opened in the tax module from its menus and
// calculated there: the accounting block comes out of the tax module as it went in.

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <filesystem>

#include <pugixml.hpp>

#include "accounting/acct_bytes.h"
#include "accounting/calc/shared.h"
#include "accounting/calc/outside_customer.h"
#include "accounting/pr_block.h"
#include "accounting/shell/overfoersel.h"
#include "accounting/property_items.h"
#include "base/dates.h"
#include "base/sys_ini.h"
#include "base/xml_dokument.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/start_options.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "platform/codec.h"
#include "support/temp_dir.h"
#include "tax_shell/qt/main_form.h"

namespace quarel::e2e {
namespace {

namespace cd = customer_data;
namespace fs = std::filesystem;

using Regnskab = E2E;

// Master data and empty tax data of a single person of Copenhagen into the file; prActive 1: tax data that the
// accounting module transferred.
void SkrivStamdataOgSkat(const std::string& fil, std::uint8_t prActive = 0) {
  SkrivKundefil(fil, {}, [prActive](cd::TPrvdSkatKundeObj& skat) { skat.PRActive = prActive; });
}

// The accounting module's file: the customer from outside with master data and tax data of a single person of
// Copenhagen, recalculated and saved by the accounting calculations.
void SkrivRegnskabskunde(const std::string& fil) {
  quarel::testing::writeFileBytes(fil, accounting::testbytes::OutsideCustomerFile());
  SkrivStamdataOgSkat(fil);
  if (::testing::Test::HasFatalFailure()) return;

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

// Starts the tax module without its customer list and opens the file of the home folder by "Fil > Åbn...".
void AabnKundefil(E2E& t, const std::string& navn) {
  base::IniWriteBool(t.Programmappe() + "/Indstillinger/Quarel.ini", "Kundeliste", "BrugKundeliste", false);
  t.Start();
  t.haand.Goer("Åbn kunde", [&](QWidget& d) {
    auto* dialog = qobject_cast<QFileDialog*>(&d);
    ASSERT_NE(dialog, nullptr);
    dialog->setDirectory(QString::fromStdString(t.folders.home()));
    d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(navn));
    Knap(d, "Åbn")->click();
  });
  t.haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  t.Vaelg({"Fil", "Åbn..."});
  ASSERT_TRUE(t.VentPaaSvar("Åbn kunde"));
  ASSERT_TRUE(E2E::VentTil("the customer open, its boxes answered", [&t] {
    return t.Hoved().Model().KundeAaben() && QApplication::activeModalWidget() == nullptr;
  }));
}

TEST_F(Regnskab, TheAccountingModulesFileIsCalculatedInTheTaxModuleAndKeepsItsAccountingBlock) {
  const std::string fil = folders.home() + "/12345.4D1";
  SkrivRegnskabskunde(fil);
  if (HasFatalFailure()) return;
  const std::string prkunde = accounting::testbytes::BlockRecords(quarel::testing::readFileBytes(fil)).at("PRKUNDE");
  // The bond's recalculated market value 12,240 as the record holds it.
  const double kursvaerdi = 12240;
  EXPECT_NE(prkunde.find(std::string(reinterpret_cast<const char*>(&kursvaerdi), 8)), std::string::npos);

  AabnKundefil(*this, "12345.4D1");
  if (HasFatalFailure()) return;
  EXPECT_EQ(Hoved().Model().FKundeAaben, true);

  Vaelg({"Beregninger", "Beregn skat"});
  EXPECT_TRUE(VentTil("the calculation run", [] { return tax_shell::Hoved.BeregningAktuel; }));
  Foto("regnskabskunde");
  haand.Maaske("Ønskes ændringerne gemt", [](QWidget& d) { Knap(d, "Ja")->click(); });
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Vaelg({"Fil", "Luk kunde"});
  ASSERT_TRUE(VentTil("the customer closed, its questions answered", [this] {
    return !Hoved().Model().KundeAaben() && QApplication::activeModalWidget() == nullptr;
  }));

  const auto blokke = accounting::testbytes::BlockRecords(quarel::testing::readFileBytes(fil));
  ASSERT_TRUE(blokke.count("PRKUNDE"));
  EXPECT_EQ(blokke.at("PRKUNDE"), prkunde);
  EXPECT_TRUE(blokke.count("SKATKUNDE"));
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
  EXPECT_FALSE(haand.FejlboksSet());
}

// The accounting module's transfer into a customer file: the tax module opened on it shows the salary, rounded, in
// the row of field 201 (field 1201), the row locked as the accounting module's, and calculates on it.
TEST_F(Regnskab, TheTransferredSalaryShowsLockedInTheTaxModuleAndIsCalculated) {
  const std::string fil = folders.home() + "/12346.4D1";
  SkrivStamdataOgSkat(fil);
  if (HasFatalFailure()) return;
  {
    accounting::TPrvdPRKundeObj pr;
    auto loen = std::make_unique<accounting::TLonIndkObj>();
    loen->SkNr = 202;
    loen->SetIndkomst(1, 345678.5);
    loen->SetASkat(1, 120000);
    loen->SetAMBidrag(1, 27654);
    accounting::TilfoejPost(*pr.GetRKunde().GetPerson(1).LonIndkList, std::move(loen));
    ASSERT_TRUE(accounting::GemPRKundeBlok(fil, pr));
    const std::string gammel = accounting::AcctGlobals().KundeFilNavn;
    accounting::AcctGlobals().KundeFilNavn = fil;
    accounting::TAcctContext k(pr.GetRKunde());
    ASSERT_TRUE(k.LaesKundefil());
    accounting::SKVaerdiRec sk{};
    std::array<double, 2> begrUdbytte{};
    accounting::BeregnSKVaerdier(k, sk, begrUdbytte);
    ASSERT_TRUE(accounting::OverfoerTilSkatteberegning(k, sk, fil, begrUdbytte));
    accounting::AcctGlobals().KundeFilNavn = gammel;
  }

  AabnKundefil(*this, "12346.4D1");
  if (HasFatalFailure()) return;
  const std::vector<std::string> menu = {"Rediger", "Personlig indkomst"};
  EXPECT_EQ(CelleTekst(*this, menu, "201"), "345.679");
  EXPECT_EQ(FeltLaast(*this, menu, "201"), 1) << "the accounting module's row is open for typing";
  Foto("overfoert_personlig_indkomst");

  Vaelg({"Beregninger", "Beregn skat"});
  EXPECT_TRUE(VentTil("the calculation run", [] { return tax_shell::Hoved.BeregningAktuel; }));
  Foto("overfoert_beregnet");
  haand.Maaske("Ønskes ændringerne gemt", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Vaelg({"Fil", "Luk kunde"});
  ASSERT_TRUE(VentTil("the customer closed, its questions answered", [this] {
    return !Hoved().Model().KundeAaben() && QApplication::activeModalWidget() == nullptr;
  }));
  for (const Dialogspor& d : haand.Uventede()) ADD_FAILURE() << "unexpected dialog " << d.titel << ": " << d.tekst;
  EXPECT_FALSE(haand.FejlboksSet());
}

// The batch converter on a customer whose tax data come from the accounting module: the accounting module's
// converter (the test tree's, which writes the accounts through the accounting XML export) is started by it, and its
// document is embedded only when that converter ended with 0.
class RegnskabEksport : public E2E {
 protected:
  RegnskabEksport() {
    fs::create_directories(folders.root() + "/run");
    fs::permissions(folders.root() + "/run", fs::perms::owner_all);
  }

  // Tax data transferred from the accounting module, and accounts with a property.
  std::string Kunde() {
    const std::string fil = folders.home() + "/12347.4D1";
    SkrivStamdataOgSkat(fil, 1);
    accounting::TPrvdPRKundeObj pr;
    auto villa = std::make_unique<accounting::TEjendomObj>();
    villa->Tekst = "Villa Ærø";
    villa->Vurdering[1] = 2000000.5;
    accounting::TilfoejPost(*pr.GetRKunde().EjendomsListe, std::move(villa));
    EXPECT_TRUE(accounting::GemPRKundeBlok(fil, pr));
    return fil;
  }

  // The converter of the test tree in the accounting module's converter's place.
  void InstallerPRKonverter() {
    const std::string maal = Programmappe() + "/QuarelPR2014Konverter";
    fs::remove(maal);
    fs::copy_file(std::string(QUAREL_RUNTIME_DIR) + "/e2e_pr_konverter", maal);
    fs::permissions(maal, fs::perms::owner_all);
  }

  struct Koersel {
    int kode = -1;
    std::string ud, fejl;
  };
  // The batch converter with no display, at most 60 s.
  Koersel KoerKonverter(const std::vector<std::string>& args, const std::string& prKode) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("QUAREL_PR_KONVERTER_KODE"), QString::fromStdString(prKode));
    p.setProcessEnvironment(env);
    QStringList a;
    for (const std::string& s : args) a << QString::fromStdString(s);
    p.start(QString::fromStdString(Programmappe() + "/QuarelKonverter2014"), a);
    EXPECT_TRUE(p.waitForStarted(10'000));
    Koersel k;
    if (!VentPaa([&] { return p.state() == QProcess::NotRunning || p.waitForFinished(10); }, 60'000)) {
      p.kill();
      p.waitForFinished();
      ADD_FAILURE() << "the batch converter did not end";
      return k;
    }
    k.kode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    k.ud = p.readAllStandardOutput().toStdString();
    k.fejl = p.readAllStandardError().toStdString();
    return k;
  }
};

TEST_F(RegnskabEksport, TheBatchConverterEmbedsTheAccountsOnlyAfterTheirConverterEndedWith0) {
  const std::string fil = Kunde();
  if (HasFailure()) return;
  InstallerPRKonverter();
  const std::string ud = folders.root() + "/ud/kunde.xml";
  fs::create_directories(fs::path(ud).parent_path());
  const std::vector<std::string> args = {"/K=" + cd::BlankTilLodret(fil), "/Q=" + ud};

  Koersel k = KoerKonverter(args, "0");
  ASSERT_EQ(k.kode, 0) << k.fejl;
  // The converter's own report of the file on standard output, and nothing on standard error: the
  // accounting converter said nothing.
  EXPECT_EQ(k.ud, ud + " er nu dannet\n");
  EXPECT_EQ(k.fejl, "");
  const std::string bytes = quarel::testing::readFileBytes(ud);
  pugi::xml_document dok;
  const auto fejl = base::LaesXmlDokument(dok, bytes);
  ASSERT_FALSE(fejl.has_value()) << fejl->beskrivelse << " at " << fejl->byte;
  const std::string xml = platform::cp1252ToUtf8(bytes);
  const std::size_t sektion = xml.find("PRDATA");
  ASSERT_NE(sektion, std::string::npos);
  EXPECT_NE(xml.find("<TRKundeObj name=\"TRKundeObj\" >", sektion), std::string::npos);
  EXPECT_NE(xml.find("<Tekst>Villa Ærø</Tekst>", sektion), std::string::npos);
  EXPECT_NE(xml.find("<Vurdering1>2000000,5</Vurdering1>", sektion), std::string::npos);
  EXPECT_NE(xml.find("</TRKundeObj>", sektion), std::string::npos);

  // The accounting module's converter failed: nothing of it in the result.
  k = KoerKonverter(args, "1");
  EXPECT_NE(k.kode, 0);
  const std::string efter = fs::exists(ud) ? quarel::testing::readFileBytes(ud) : "";
  EXPECT_EQ(efter.find("PRDATA"), std::string::npos);
  EXPECT_EQ(efter.find("TRKundeObj"), std::string::npos);
}

}  // namespace
}  // namespace quarel::e2e
