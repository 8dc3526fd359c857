// The estate input window on the input-window model: rows of the deceased person's two value columns,
// an edit that reaches the working record and recomputes the statement, the check on leaving and the
// line items kept in the estate block.

#include "tax_forms/estate/skiftet_bo_vindue.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "bo_fixture.h"
#include "integration/program_miljoe.h"
#include "tax_forms/estate/doedsbo_fil.h"
#include "tax_forms/estate/skiftet_bo_raekker.h"
#include "tax_forms/estate/skiftet_bo_resultat.h"

namespace quarel::tax_forms {
namespace {

// Rows of the pages of a taxable estate whose period begins in the income year.
constexpr int kLoen = 0, kJubilaeum = 1, kJubilaeumFri = 2, kAMBidrag = 5;
constexpr int kSkattepligtigIndkomst = 6;  // page 2, the last row
constexpr int kASkat = 0;                  // page 3
constexpr int kOrdning = 0, kOverskud50 = 2;  // page 5

// A customer file opened as the main window opens it: a married couple whose person 1 died on
// 31.03.2014 with a divided estate (taxable, or tax-exempt with skiftetBoArt 2), the accounting period
// from 01.01.2014 and the cut-off date 30.06.2014.
class BoVindue : public integration::ProgramMiljoe {
 protected:
  std::unique_ptr<SkiftetBo> bo_;
  std::string fil;
  int gemt = 0;
  std::vector<std::array<int, 3>> markoer;
  SkiftetBoLinjeAabner linjeAabner;

  SkiftetBo& bo() { return *bo_; }

  // The customer opened and its estate block loaded.
  void Kunde(std::uint8_t skiftetBoArt) {
    customer_data::StamdataRecType sd = Enlig();
    sd.SetCivilSt(1);
    sd.SetNavn(2, "Karen Ærø");
    sd.SetDodPerson(2);
    sd.SetDodSkifte(1);
    sd.SetSkiftetBoArt(skiftetBoArt);
    sd.SetRegnskPerFra(test::Dato(1, 1, 2014));
    sd.SetDoedDato(1, test::Dato(31, 3, 2014));
    sd.SetSkaeringsDato(1, test::Dato(30, 6, 2014));
    SkrivKundefil("12345.4D1", sd);
    Aabn("12345.4D1");
    fil = Sti("12345.4D1");
    bo_ = std::make_unique<SkiftetBo>(b());
    bo().HentSkiftetBoData(fil);
  }

  std::unique_ptr<InputVindue> Aabn(std::uint8_t skiftetBoArt = 1) {
    Kunde(skiftetBoArt);
    VindueMiljoe program;
    program.KundeFilSti = [this] { return fil; };
    VindueMiljoe miljoe = SkiftetBoMiljoe(program, bo(), 1);
    auto gem = miljoe.GemKundeData;
    miljoe.GemKundeData = [this, gem] {
      ++gemt;
      return gem();
    };
    auto m = std::make_unique<InputVindue>(
        SkiftetBoDefinition(bo(), 1, [this](auto&&... a) { return linjeAabner(a...); }), b(), miljoe, 0);
    m->KontoTekstFil = std::string(QUAREL_RUNTIME_DIR) + "/QuarelRada2014.kto";
    m->OnPlacerMarkoer = [this](int s, int r, int k) { markoer.push_back({s, r, k}); };
    EXPECT_TRUE(m->Opret());
    return m;
  }
  using ProgramMiljoe::Aabn;
  std::unique_ptr<customer_data::TPrvdDoedsboObj> BlokIFil() const { return HentDoedsboBlok(fil); }
  double Total(int position) const { return BlokIFil()->Beloeb(position).GetSpcFelt(1).GetTotal(); }
  static double Vist(const InputVindue& m, int side, int raekke, int kolonne) {
    const InputVindue::Raekke& r = m.RaekkeAt(side, raekke);
    return customer_data::ConstBeloebBlok(std::span<const std::uint8_t, customer_data::kBlok48>(r.Vist.Blok))
        .Beloeb(1, kolonne == kKolP1Del ? 1 : 2);
  }
};

TEST_F(BoVindue, RowsShowTheItemAndStatementColumnsOfTheirKind) {
  auto m = Aabn();
  ASSERT_EQ(m->AntalSider(), kSkiftetBoSider);
  EXPECT_EQ(m->Side(0).size(), 30u);
  EXPECT_EQ(m->Side(2).size(), 7u) << "a period from the income year has no one-off rows";
  EXPECT_EQ(m->RaekkeAt(0, kLoen).Etiket.Tekst, "Lønindkomst");
  EXPECT_EQ(m->RaekkeAt(0, kLoen).Etiket.FeltTekst, "1");
  EXPECT_EQ(m->PersonDageTekst(1), "Person 1 er afdød");
  // An input of the item column is open there and shows nothing in the statement column.
  EXPECT_TRUE(m->ErBeloebsCelle(0, kLoen, kKolP1Del));
  EXPECT_FALSE(m->Udseende(0, kLoen, kKolP1Del).Skrivebeskyttet);
  EXPECT_FALSE(m->ErBeloebsCelle(0, kLoen, kKolP2Del));
  EXPECT_TRUE(m->BoksVist(0, kLoen, kKolBoks1));
  EXPECT_FALSE(m->BoksVist(0, kLoen, kKolBoks2));
  // Paid A-tax is entered in the statement column; computed rows take no entries.
  EXPECT_FALSE(m->Udseende(3, kASkat, kKolP2Del).Skrivebeskyttet);
  EXPECT_TRUE(m->Udseende(2, kSkattepligtigIndkomst, kKolP2Del).Skrivebeskyttet);
  EXPECT_FALSE(m->Rediger(2, kSkattepligtigIndkomst, kKolP2Del, 5));
  // The choice of the business scheme stands in the statement column only.
  EXPECT_TRUE(m->ErValgCelle(5, kOrdning, kKolP2Del));
  EXPECT_FALSE(m->ErValgCelle(5, kOrdning, kKolP1Del));
}

TEST_F(BoVindue, ATaxExemptEstateShowsItsOwnTextsAndHelpAndLacksTheTaxableRows) {
  auto m = Aabn(2);
  EXPECT_EQ(m->Side(0).size(), 28u);
  EXPECT_EQ(m->Side(1).size(), 21u);
  // 25120 becomes 25121, with the help of the tax-exempt estate.
  const InputVindue::Raekke& virksomhed = m->RaekkeAt(0, 7);
  EXPECT_EQ(virksomhed.Etiket.Tekst, "Overskud af selvstændig virksomhed før dødsfaldet");
  EXPECT_EQ(virksomhed.Hjaelp, 225121);
  // The two taxable rows of page 0 left out, the income total closes up from item 14 to 12.
  EXPECT_EQ(m->RaekkeAt(0, 27).Etiket.FeltTekst, "12");
}

TEST_F(BoVindue, AnEditRecomputesTheStatementOfTheWorkedExample) {
  auto m = Aabn();
  ASSERT_TRUE(m->Rediger(0, kLoen, kKolP1Del, 300'000));
  ASSERT_TRUE(m->Rediger(0, kAMBidrag, kKolP1Del, 24'000));
  ASSERT_TRUE(m->Rediger(3, kASkat, kKolP2Del, 80'000));
  EXPECT_EQ(bo().Poster.Person.Loenindkomst, 300'000);
  EXPECT_EQ(BoVindue::Vist(*m, 2, kSkattepligtigIndkomst, kKolP2Del), 276'000);
  EXPECT_EQ(bo().Poster.Resultat.Restskat, 36'100);
  EXPECT_EQ(bo().Poster.Resultat.Konklusion[0], 25901);
  // The current estate block follows every edit, so that the main window's recomputation sees it.
  EXPECT_EQ(bo().AktuelDoedsbo()->Beloeb(DoedsboPositionAf(&SkiftetBoPersonRec::Loenindkomst)).GetSpcFelt(1).GetTotal(),
            300'000);
  EXPECT_TRUE(m->AendretFlag);

  // Storing writes the estate into the customer file.
  m->StoreData();
  EXPECT_EQ(gemt, 1);
  EXPECT_EQ(Total(DoedsboPositionAf(&SkiftetBoPersonRec::ASkat)), 80'000);
}

TEST_F(BoVindue, ANegatedRowShowsItsPositiveResultWithAMinus) {
  auto m = Aabn();
  ASSERT_TRUE(m->Rediger(0, kJubilaeum, kKolP1Del, 10'000));
  EXPECT_EQ(bo().Poster.Indkomst.JubilaeumFri, 8'000);
  EXPECT_EQ(BoVindue::Vist(*m, 0, kJubilaeumFri, kKolP1Del), -8'000);
}

TEST_F(BoVindue, KAOWithSurplusAt50PercentIsRefusedOnLeavingAndCancelGoesToItsRow) {
  auto m = Aabn();
  m->SaetVistValg(5, kOrdning, 2, 1);
  m->CelleRedigeret(5, kOrdning, kKolP2Del);
  EXPECT_EQ(bo().Poster.Person.Virksomhedsordning, 2);
  EXPECT_EQ(m->RaekkeAt(5, kOverskud50).Hjaelp, 125125) << "KAO raises the page's help by one";
  ASSERT_TRUE(m->Rediger(5, kOverskud50, kKolP1Del, 10'000));
  m->SaetAktivCelle(0, kLoen, kKolP1Del);

  ASSERT_TRUE(m->FormDeactivate());
  ui.queueAnswer(platform::Answer::Cancel);
  EXPECT_FALSE(m->KontrollerEfterForlad());
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_NE(ui.shown[0].text.find("Opsparet overskud 50% udfyldes ikke når KAO er valgt"), std::string::npos);
  ASSERT_EQ(markoer.size(), 1u);
  EXPECT_EQ(markoer[0], (std::array<int, 3>{5, kOverskud50, kKolP1Del}));

  ui.queueAnswer(platform::Answer::Yes);
  EXPECT_TRUE(m->KontrollerEfterForlad());
}

TEST_F(BoVindue, LineItemsLiveInTheEstateBlockAndLockTheirCell) {
  auto m = Aabn();
  int aabnet = 0;
  linjeAabner = [&](customer_data::TSSpcFelt0Obj& linjer, const std::string& overskrift, std::int32_t tekstNr,
                      int person, double beloeb) -> std::optional<SkiftetBoLinjeSvar> {
    ++aabnet;
    EXPECT_EQ(overskrift, "Lønindkomst");
    EXPECT_EQ(tekstNr, 25101);
    EXPECT_EQ(person, 1);
    EXPECT_EQ(beloeb, 0);
    linjer.AddLine(std::make_unique<customer_data::TSSpcLineObj>());
    return SkiftetBoLinjeSvar{1'500, true};
  };
  m->SaetAktivCelle(0, kLoen, kKolBoks1);
  EXPECT_TRUE(m->SubSpecClick());
  EXPECT_EQ(aabnet, 1);
  EXPECT_EQ(bo().Poster.Person.Loenindkomst, 1'500);
  EXPECT_EQ(BoVindue::Vist(*m, 0, kLoen, kKolP1Del), 1'500);
  EXPECT_EQ(m->RaekkeAt(0, kLoen).Vist.Attr.Underspec[0], kHarLinjer);
  EXPECT_TRUE(m->Udseende(0, kLoen, kKolP1Del).Skrivebeskyttet) << "the amount comes from its lines";
  // Lines and total reached the file together.
  const int pos = DoedsboPositionAf(&SkiftetBoPersonRec::Loenindkomst);
  EXPECT_EQ(BlokIFil()->Beloeb(pos).GetSpcFelt(1).Count(), 1);
  EXPECT_EQ(Total(pos), 1'500);

  // Cancelled: nothing changes.
  linjeAabner = [](auto&&...) { return std::optional<SkiftetBoLinjeSvar>(); };
  m->SaetAktivCelle(0, kLoen, kKolBoks1);
  EXPECT_FALSE(m->SubSpecClick());
  EXPECT_EQ(m->RaekkeAt(0, kLoen).Vist.Attr.Underspec[0], kHarLinjer);
}

// The result window on the statement of the worked example, computed from the estate block.
class BoResultat : public BoVindue {
 protected:
  ResultatTabelKontekst kontekst;
  std::unique_ptr<SkiftetBoResultatVindue> vindue;

  void Aabn(std::uint8_t skiftetBoArt, double loen, double aSkat) {
    Kunde(skiftetBoArt);
    auto& blok = *bo().AktuelDoedsbo();
    blok.Beloeb(DoedsboPositionAf(&SkiftetBoPersonRec::Loenindkomst)).GetSpcFelt(1).SetTotal(loen);
    blok.Beloeb(DoedsboPositionAf(&SkiftetBoPersonRec::AMBidragLoen)).GetSpcFelt(1).SetTotal(loen * 0.08);
    blok.Beloeb(DoedsboPositionAf(&SkiftetBoPersonRec::ASkat)).GetSpcFelt(1).SetTotal(aSkat);
    kontekst.KontoTekstFil = std::string(QUAREL_RUNTIME_DIR) + "/QuarelRada2014.kto";
    vindue = std::make_unique<SkiftetBoResultatVindue>(bo(), kontekst, 1);
    vindue->Opret();
  }
  double Kolonne(std::int32_t tekstNr, int kolonne) const {
    const ResultatRaekke* r = vindue->FindRaekke(0, tekstNr);
    EXPECT_NE(r, nullptr) << tekstNr;
    const ResultatVaerdi v = ResultatCelleData(kolonne, {0, 1, 2}, *r);
    return std::holds_alternative<double>(v) ? std::get<double>(v) : -1;
  }
};

TEST_F(BoResultat, TheWorkedExampleShowsItsResidualTaxAndConclusion) {
  Aabn(1, 300'000, 80'000);
  EXPECT_EQ(Kolonne(25536, 1), 276'000);
  EXPECT_EQ(Kolonne(25540, 1), 138'000);
  EXPECT_EQ(Kolonne(25556, 1), 116'100) << "a total shown in both columns";
  EXPECT_EQ(Kolonne(25556, 2), 116'100);
  EXPECT_EQ(Kolonne(25582, 2), 36'100);
  EXPECT_EQ(vindue->FindRaekke(0, 25581), nullptr);
  EXPECT_EQ(Kolonne(25591, 2), 36'100);
  // The allowances are shown negated, with the months in their captions.
  const ResultatRaekke& efter = vindue->Raekker(0).at(12);
  EXPECT_EQ(efter.Tekst, "Bundfradrag efter dødsfaldet 3 mdr. á kr. 5300");
  EXPECT_EQ(std::get<double>(ResultatCelleData(1, {0, 1, 2}, efter)), -15'900);
  // One conclusion line after the heading.
  const auto& raekker = vindue->Raekker(0);
  const auto overskrift = std::ranges::find(raekker, std::string("RESULTAT AF ÅRSOPGØRELSE"), &ResultatRaekke::Tekst);
  ASSERT_NE(overskrift, raekker.end());
  EXPECT_EQ((overskrift + 1)->Tekst, "Boet skal betale restskat.");
  EXPECT_EQ((overskrift + 2)->Data.TekstNr, 25590);
  // Page 2: the period begins in January, so only the death, the cut-off and the counts.
  std::vector<std::int32_t> datoer;
  for (const ResultatRaekke& r : vindue->Raekker(1)) datoer.push_back(r.Data.TekstNr);
  EXPECT_EQ(datoer, (std::vector<std::int32_t>{25053, 25054, 25064, 25061, 25062, 25063}));
  // The statement's columns hold kroner, those of the dates and periods dates and days.
  const std::vector<std::string> side1 = {"Tekst", "kroner", "kroner"}, side2 = {"Tekst", "", "Dato/dage"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(vindue->Grid(0).Heading(k), side1[static_cast<std::size_t>(k)]) << k;
    EXPECT_EQ(vindue->Grid(1).Heading(k), side2[static_cast<std::size_t>(k)]) << k;
  }
}

TEST_F(BoResultat, NoResidualTaxShowsTheOverpaidRowAndATaxExemptEstateNoAllowanceAfterTheDeath) {
  Aabn(2, 0, 3'000);
  EXPECT_EQ(vindue->FindRaekke(0, 25582), nullptr);
  EXPECT_EQ(Kolonne(25581, 2), 3'000);
  EXPECT_EQ(vindue->Raekker(0).at(12).Tekst.rfind("Bundfradrag før dødsfaldet", 0), 0u);
  std::vector<std::int32_t> datoer;
  for (const ResultatRaekke& r : vindue->Raekker(1)) datoer.push_back(r.Data.TekstNr);
  EXPECT_EQ(datoer, (std::vector<std::int32_t>{25053, 25064, 25061}));
}

TEST_F(BoResultat, AFailingCheckKeepsTheStatementLastComputed) {
  Aabn(1, 300'000, 80'000);
  bo().AktuelDoedsbo()->Beloeb(DoedsboPositionAf(&SkiftetBoPersonRec::Loenindkomst)).GetSpcFelt(1).SetTotal(-1);
  vindue->OpdaterData();
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_NE(ui.shown[0].text.find("Lønindkomst må ikke være negativ"), std::string::npos) << ui.shown[0].text;
  EXPECT_EQ(Kolonne(25582, 2), 36'100);
}

}  // namespace
}  // namespace quarel::tax_forms
