// The three papers of a divided estate into PDF files, offscreen: a taxable estate with income,
// deductions, shares, saved surplus and wages from two countries.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "customer_data/doedsbo.h"
#include "customer_data/udland_rec.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_forms/estate/doedsbo_fil.h"
#include "tax_forms/estate/skiftet_bo_poster.h"
#include "tax_printouts/qt/pdf_udskrift.h"
#include "tax_printouts/udskriftsvalg.h"
#include "tax_printouts/udskriv_doedsbo.h"

namespace quarel::tax_printouts {
namespace {

namespace cd = customer_data;
using P = tax_forms::SkiftetBoPersonRec;

// SetUp leaves an open customer with a foreign record and a stored estate block, and Variant
// prints one of the three papers from them. The figures are chosen so that a test can look for
// sums that were never entered.
class DoedsboPdf : public test::PdfUdskrift {
 protected:
  void SetUp() override {
    // The base class comes first, because the folders and the standard headers it prepares are
    // used by the lines that follow.
    PdfUdskrift::SetUp();
    test::KopierSkaermTekster(folders.program());
    cd::StamdataRecType sd = Enlig();
    sd.SetCivilSt(1);
    sd.SetNavn(2, "Karen Ærø");
    sd.SetCprNr(2, (static_cast<std::uint32_t>(base::DMYToDayNo(2, 3, 1962)) << 16) | 2346);
    sd.SetAdresse1(1, "Skovvej 2");
    sd.SetPostNr(1, 8000);
    sd.SetPostBy(1, "Aarhus C");
    sd.SetDodPerson(cd::Afdoede::Person1);
    sd.SetDodSkifte(cd::Boskifte::Skiftet);
    sd.SetSkiftetBoArt(1);
    // The dates must follow one another: the period starts on 1 January, the death is on 30 June
    // and the cut-off date on 30 September 2014.
    sd.SetRegnskPerFra(base::DMYToDayNo(1, 1, 2014));
    sd.SetDoedDato(1, base::DMYToDayNo(30, 6, 2014));
    sd.SetSkaeringsDato(1, base::DMYToDayNo(30, 9, 2014));
    Kunde(sd, [](cd::TPrvdSkatKundeObj& skat) {
      SaetBeloeb(skat, "1201", 2, 300'000);
      skat.SetUdlandActive(1);
    });
    auto rec = std::make_unique<cd::UdlandRecType>();
    tax_calc::NulstilUdlandRecord(*rec);
    // Fills one component with a country, its wages and the tax paid there. Two components are
    // used, 60,000 with 18,000 in tax and 40,000 with 9,000, so that the third paper has relief to
    // divide between countries.
    const auto land = [&](int komponent, const char* navn, std::int32_t id, double loen, double skat) {
      rec->SetMarkering(komponent, 1, 1);
      cd::UdlandBlok blok = rec->Blok(komponent);
      blok.SetTekst(cd::land::kLand, cd::land::kLandTegn, navn);
      blok.SetHeltal(cd::land::kLandId, id);
      blok.SetByte(cd::land::kIndkLempelse, 3);
      blok.SetHeltal(cd::land::kMxUdbtt, 15);
      blok.SetBeloeb(cd::land::kLnBdrPlFr, 1, 1, loen);
      blok.SetBeloeb(cd::land::kSKBtltIndkSkt, 1, 1, skat);
    };
    land(5, "Sverige", 12, 60'000, 18'000);
    land(6, "Tyskland", 7, 40'000, 9'000);
    tax_calc::GemUdlandRecordIKunde(b(), *rec);

    cd::TPrvdDoedsboObj bo;
    // The amount is named by a member of the person record and translated to its position in the
    // estate object, so a misspelt field fails to compile instead of filling another position.
    const auto beloeb = [&](double P::*felt, double v) {
      bo.Beloeb(tax_forms::DoedsboPositionAf(felt)).GetSpcFelt(1).SetTotal(v);
    };
    beloeb(&P::Loenindkomst, 420'000);
    // This is 8 % of the 420,000 in wages. The estate's return is later searched for the
    // difference, 420,000 - 33,600 = 386,400, which is not entered anywhere.
    beloeb(&P::AMBidragLoen, 33'600);
    beloeb(&P::Haedersgaver, 10'000);
    beloeb(&P::PensionerDagpenge, 40'000);
    beloeb(&P::Renteindtaegter1, 3'500);
    beloeb(&P::Renteudgifter1, 12'000);
    beloeb(&P::Befordring, 6'200);
    beloeb(&P::Engangsindtaegter, 25'000);
    beloeb(&P::Udbytte1, 8'000);
    beloeb(&P::ASkat, 150'000);
    beloeb(&P::OpsparetOverskud25, 80'000);
    beloeb(&P::OpsparetOverskud30, 20'000);
    // A fatal failure in SetUp makes the test framework skip the test body, so no paper is printed
    // from a missing estate.
    ASSERT_TRUE(tax_forms::GemDoedsboBlok(AabenKundefil(), bo));
  }

  // The three print routines share one signature, so a plain function pointer selects the paper.
  std::string Variant(const std::string& navn, void (*rutine)(const UdskriftsOpgave&, print::THiPrintNT&)) {
    return Pdf(navn, [&](print::THiPrintNT& hp) { rutine({b(), 1, 0, true}, hp); });
  }
};

TEST_F(DoedsboPdf, TheThreePapersOfATaxableEstate) {
  const std::string selvangivelse = Variant("doedsbo1", UdskrivDoedsbo1Til);
  EXPECT_NE(selvangivelse.find("Selvangivelse for bobeskatningsperioden"), std::string::npos);
  EXPECT_NE(selvangivelse.find("Skovvej 2"), std::string::npos);
  EXPECT_NE(selvangivelse.find("386.400"), std::string::npos);
  const std::string opsparet = Variant("doedsbo2", UdskrivDoedsbo2Til);
  EXPECT_NE(opsparet.find("Specifikation af opsparet overskud"), std::string::npos);
  EXPECT_NE(opsparet.find("80.000"), std::string::npos);
  const std::string aarsopgoerelse = Variant("doedsbo3", UdskrivDoedsbo3Til);
  EXPECT_NE(aarsopgoerelse.find("RESULTAT AF ÅRSOPGØRELSEN"), std::string::npos);
  EXPECT_NE(aarsopgoerelse.find("SPECIFIKATION AF LEMPELSESBEREGNING"), std::string::npos);
  EXPECT_NE(aarsopgoerelse.find("LEMPELSE FORDELT PÅ LANDE"), std::string::npos);
}

}  // namespace
}  // namespace quarel::tax_printouts
