// The net-salary printout on real customers: the persons' columns, the rules over the sum lines, the
// English captions with "Ja" and "Nej" kept, and the program's formats untouched by it.
#include "tax_printouts/udskriv_nettoloen.h"

#include <gtest/gtest.h>

#include "customer_data/aaben_kunde.h"
#include "customer_data/ejendom.h"
#include "tax_printouts/udskrift_koersel.h"
#include "tax_printouts/udskriv_valgte.h"

namespace quarel::tax_printouts {
namespace {

using test::Antal;
using test::Linjer;

using test::Raekke;

class NetSalaryPrintout : public test::UdskriftKoersel {
 protected:
  // Person 1 wants 300,000 with both flags, person 2 200,000 with neither; no deductions.
  static NettoUdskriftData Data() {
    NettoUdskriftData d;
    d.Print.Oensker = {{{300'000, 1, 1}, {200'000, 0, 0}}};
    d.Print.NettoSkatter[0] = {450'000, -10'000, 0, 440'000, 0};
    d.Print.NettoSkatter[1] = {290'000, 0, 0, 290'000, 0};
    d.Resultater = {480'000, 180'000, 300'000, 12'000, 310'000, 110'000, 200'000, 0};
    return d;
  }

  // The printed lines, and the body rows with their styles.
  std::pair<Linjer, std::vector<Raekke>> Udskriv(const NettoUdskriftData& netto, std::uint8_t sprog) {
    std::vector<Raekke> raekker;
    const Linjer linjer = UdskriftKoersel::Udskriv(
        [&](const UdskriftsOpgave&, print::THiPrintNT& hp) { TNettoLon(hp).Opbyg(sprog, netto); }, 1, sprog, &raekker);
    return {linjer, raekker};
  }

  static const Raekke& Med(const std::vector<Raekke>& raekker, const std::string& etiket) {
    for (const Raekke& r : raekker)
      if (!r.tekster.empty() && r.tekster[0] == etiket) return r;
    static const Raekke ingen;
    ADD_FAILURE() << "no row " << etiket;
    return ingen;
  }
};

TEST_F(NetSalaryPrintout, EnglishForBothPersons) {
  Kunde(Par());
  const UdskriftsFormater foer = AktuelleUdskriftsFormater();
  NettoUdskriftData d = Data();
  d.Print.NettoSkatter[0].Felt0537 = 2'500;
  const auto [l, raekker] = Udskriv(d, 1);
  EXPECT_EQ(Antal(l, "Net salary calculation"), 1);
  EXPECT_EQ(Antal(l, "Jens Ærø"), 1);
  EXPECT_EQ(Antal(l, "Karen Ærø"), 1);
  // English captions and separators; "Ja" and "Nej" as in Danish.
  EXPECT_EQ(Med(raekker, "Desired pay after total tax").tekster,
            (std::vector<std::string>{"Desired pay after total tax", "300,000", "", "200,000"}));
  EXPECT_EQ(Med(raekker, "Income liable to labour market contribution").tekster[1], "Ja");
  EXPECT_EQ(Med(raekker, "Income liable to labour market contribution").tekster[3], "Nej");
  EXPECT_EQ(Antal(l, "Yes") + Antal(l, "No"), 0);
  EXPECT_EQ(Med(raekker, "Capital income").tekster[1], "-10,000");
  // Deductions of both persons are zero: the line is left out; the taxable income is always there.
  EXPECT_EQ(Antal(l, "Deductions"), 0);
  EXPECT_EQ(Med(raekker, "Share income").tekster[1], "2,500");
  EXPECT_EQ(Med(raekker, "Taxable income").tekster[3], "290,000");
  // Rules over both amount columns on the sum lines, none on the others.
  const Raekke heads = Med(raekker, "Desired pay:");
  EXPECT_EQ(heads.stil, "HeaderTekstMedTop1");
  EXPECT_EQ(heads.tekster, (std::vector<std::string>{"Desired pay:", "Person 1", "", "Person 2"}));
  for (const char* sum : {"Taxable income", "Share income", "Pay after total tax", "Calculated technician deduction"})
    EXPECT_EQ(Med(raekker, sum).stil, "TabelLinieAarSumUdenPunktSoejle2og3") << sum;
  for (const char* linje : {"Personal income", "Necessary gross salary", "Total tax"})
    EXPECT_EQ(Med(raekker, linje).stil, "TabelLinie") << linje;
  EXPECT_EQ(Med(raekker, "Necessary gross salary").tekster[3], "310,000");
  // The program's formats are those before the printout.
  EXPECT_EQ(AktuelleUdskriftsFormater().Tal.decimal, foer.Tal.decimal);
  EXPECT_EQ(AktuelleUdskriftsFormater().Tal.thousands, foer.Tal.thousands);
}

TEST_F(NetSalaryPrintout, OnlyPersonTwoPrintsInTheRightmostColumn) {
  customer_data::StamdataRecType sd = Par();
  sd.SetAdresse1(2, "Skovvej 2");
  sd.SetPostNr(2, 0);
  sd.SetPostBy(2, "Ukendt by");
  Kunde(sd);
  NettoUdskriftData d = Data();
  d.Udelukket = {true, false};
  const auto [l, raekker] = Udskriv(d, 0);
  EXPECT_EQ(Antal(l, "Jens Ærø"), 0);
  EXPECT_EQ(Antal(l, "Karen Ærø"), 1);
  EXPECT_EQ(Antal(l, "Skovvej 2"), 1);
  // Without deductions and share income both lines are left out; a postcode of 0 leaves out the
  // postcode line.
  EXPECT_EQ(Antal(l, "Aktieindkomst") + Antal(l, "Ligningsmæssige fradrag"), 0);
  EXPECT_EQ(Antal(l, "Ukendt by"), 0);
  const Raekke& hoved = Med(raekker, "Ønsket lønudbetaling:");
  EXPECT_EQ(hoved.stil, "HeaderTekstMedTop2");
  EXPECT_EQ(hoved.tekster, (std::vector<std::string>{"Ønsket lønudbetaling:", "Person 2"}));
  EXPECT_EQ(Med(raekker, "Nødvendig bruttoløn").tekster,
            (std::vector<std::string>{"Nødvendig bruttoløn", "", "", "310.000"}));
  EXPECT_EQ(Med(raekker, "AM-bidragspligtig indkomst").tekster[3], "Nej");
  // One person: the rules go over the gap and the amount column.
  EXPECT_EQ(Med(raekker, "Skattepligtig indkomst").stil, "TabelLinieAarSumUdenPunktSoejle3");
  EXPECT_EQ(Med(raekker, "Lønudbetaling efter samlet skat").stil, "TabelLinieAarSumUdenPunktSoejle3");
}

TEST_F(NetSalaryPrintout, APropertyOfAPersonAddsItsNoteLine) {
  Kunde(Enlig());
  NettoUdskriftData d = Data();
  d.Udelukket = {false, true};
  const std::string note = "Ejendomsværdiskat indgår i skatten";
  EXPECT_EQ(Antal(Udskriv(d, 0).first, note), 0);
  customer_data::EjdRecType r;
  r.Set<std::uint8_t>(customer_data::ejd::EjdType.offset, 2);
  r.Set<std::uint8_t>(customer_data::ejd::Dansk.offset, 1);
  r.Set<double>(customer_data::ejd::Andel.Nr(1), 100);
  auto ejendom = std::make_unique<customer_data::TSSpcEjdObj>();
  ejendom->SetRecord(r);
  customer_data::TilfoejEjendom(std::move(ejendom));
  EXPECT_EQ(Antal(Udskriv(d, 0).first, note), 1);
}

}  // namespace
}  // namespace quarel::tax_printouts
