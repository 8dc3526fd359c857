// The official forms of a calculated customer into PDF files with the shipped texts, offscreen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "print/prt_he_fo.h"
#include "print/qt/pdf_text.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/qt/pdf_udskrift.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/ejendom.h"
#include "tax_printouts/forms/begraenset_selvangivelse.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_printouts/forms/ejd_skema.h"
#include "tax_printouts/forms/ejendom_bilag.h"
#include "tax_printouts/forms/kapital_forklaring.h"
#include "tax_printouts/forms/forskuds_skema.h"
#include "tax_printouts/forms/hlp_skema.h"
#include "tax_printouts/forms/udenlandsk_indkomst.h"
#include "tax_printouts/forms/udenlandsk_virksomhed_pension.h"
#include "tax_printouts/forms/udvidet_selvangivelse.h"
#include "tax_printouts/sidehoved_fod.h"

namespace quarel::tax_printouts {
namespace {

namespace cd = customer_data;

using BlanketPdf = test::PdfUdskrift;

// The record from Enlig is turned into a couple before Kunde gets it, and a business account is
// added afterwards. The PDF text is then searched for the title, person 1's number and one amount.
// Amounts print with a period between thousands, so 12'000 is looked for as 12.000.
TEST_F(BlanketPdf, FullReturn) {
  SkibedeTekster("04003");
  cd::StamdataRecType sd = Enlig();
  sd.SetCivilSt(cd::Civilstand::Gift);
  // The number packs the birth date as a day number in the upper 16 bits and the last four digits
  // in the lower 16. The cast comes before the shift so that a day number using bit 15 is shifted
  // as unsigned and does not overflow a signed int.
  sd.SetCprNr(2, (static_cast<std::uint32_t>(base::DMYToDayNo(3, 8, 1962)) << 16) | 2468);
  sd.SetSkplStart(1, base::DMYToDayNo(2, 1, 2014));
  Kunde(sd, [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1201", 1, 400'000);
    SaetBeloeb(skat, "0303", 1, 12'000);
    SaetBeloeb(skat, "0416", 1, 8'000);
    SaetBeloeb(skat, "0330", 1, 1'500);
  });
  // The accounts object has to exist before record 1 can be fetched. virk is a local copy, so the
  // changes reach the customer only through GemVirkRegnskRecord below.
  cd::TilfoejVirkRegnskObj();
  cd::VirkRegnskRecType virk;
  cd::HentVirkRegnskRecord(1, virk);
  virk.SetNummer(1, "00000000");
  // Block 0 counts its positions from the start of the span it is given, so the span begins at the
  // first amount and not at the start of the record. The span views virk's own bytes, and the
  // amount therefore lands in virk directly.
  cd::BlokIOmraade(std::span<std::uint8_t>(virk.Bytes()).subspan(cd::VirkRegnskRecType::kFoersteBeloeb), 0)
      .SetBeloeb(1, 1, 1'250'000);
  cd::GemVirkRegnskRecord(1, virk);
  const std::string tekst = Pdf("04003", [&](print::THiPrintNT& hp) { UdskrivUdvidetSelvangivelse({b(), 1, 0}, hp); });
  EXPECT_NE(tekst.find("Selvangivelse for indkomståret 2014"), std::string::npos);
  EXPECT_NE(tekst.find("150560-1234"), std::string::npos);
  EXPECT_NE(tekst.find("12.000"), std::string::npos);
}

// A line of the PDF text that holds the caption followed by blanks, the box, the amount and the field number.
bool HarLinje(const std::string& tekst, const std::string& tekstLinje, const std::string& rubrik,
              const std::string& beloeb, const std::string& felt) {
  // The page is one string, so the start of a line is either the start of the text or a newline.
  // The two or more blanks after the caption keep a longer caption that merely begins with the
  // same words from matching. Only the periods of the amount are escaped, 2.800 becoming 2\.800;
  // caption, box and field go in as patterns, so a caption with parentheses or other special
  // characters would need escaping first.
  const std::regex linje("(^|\\n) *" + tekstLinje + " {2,}" + rubrik + " +" + std::regex_replace(beloeb, std::regex("\\."), "\\.") +
                         " +" + felt + " *(\\n|$)");
  return std::regex_search(tekst, linje);
}

// A couple's deductions, each beside its own caption, box and field: union dues within the ceiling of
// 3,000 kroner, transport, unemployment insurance and the interest expenses of each spouse.
TEST_F(BlanketPdf, ACouplesDeductionsStandBesideTheirOwnCaptions) {
  SkibedeTekster("04003");
  // The spouses get different amounts in the fields they share, and their interest goes into
  // different fields, 0483 and 0485. A figure taken from the wrong spouse or put in the wrong box
  // then fails to match its line.
  Kunde(Par(), [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1201", 1, 400'000);
    SaetBeloeb(skat, "0483", 1, 40'000);
    SaetBeloeb(skat, "0458", 1, 2'800);
    SaetBeloeb(skat, "0439", 1, 4'300);
    SaetBeloeb(skat, "0417", 1, 10'500);
    SaetBeloeb(skat, "1201", 2, 300'000);
    SaetBeloeb(skat, "0485", 2, 1'200);
    // This is above the ceiling, so person 2's line is expected to show 3.000, while person 1's
    // 2,800 stays below it and prints unchanged.
    SaetBeloeb(skat, "0458", 2, 3'500);
    SaetBeloeb(skat, "0439", 2, 4'100);
    SaetBeloeb(skat, "0417", 2, 5'300);
  });
  struct Linje {
    const char* tekst;
    const char* rubrik;
    const char* beloeb;
    const char* felt;
  };
  // One list for each spouse, in person order, since the loop looks up person - 1. The field
  // numbers stand as printed, without the leading zero: 0483 is expected as 483.
  const std::vector<std::vector<Linje>> forventet = {
      {{"Renteudgifter af gæld til realkreditinstitutter", "41", "40.000", "483"},
       {"Fagligt kontingent", "50", "2.800", "458"},
       {"Befordringsfradrag", "51", "10.500", "417"},
       {"Bidrag til A-kasse, efterlønsordning og fleksydelse", "52", "4.300", "439"}},
      {{"Renteudgifter af anden gæld", "44", "1.200", "485"},
       {"Fagligt kontingent", "50", "3.000", "458"},
       {"Befordringsfradrag", "51", "5.300", "417"},
       {"Bidrag til A-kasse, efterlønsordning og fleksydelse", "52", "4.100", "439"}},
  };
  for (std::uint8_t person = 1; person <= 2; ++person) {
    // The person is part of the file name, so the second printout does not go into the first one's
    // PDF.
    const std::string tekst = Pdf("04003-" + std::to_string(person),
                                  [&](print::THiPrintNT& hp) { UdskrivUdvidetSelvangivelse({b(), person, 0}, hp); });
    for (const Linje& l : forventet[person - 1u])
      EXPECT_TRUE(HarLinje(tekst, l.tekst, l.rubrik, l.beloeb, l.felt)) << int{person} << " " << l.tekst << "\n" << tekst;
  }
}

TEST_F(BlanketPdf, LimitedLiabilityReturn) {
  SkibedeTekster("04009");
  cd::StamdataRecType sd = Enlig();
  sd.SetFBegrSkpl(true);
  sd.SetSkplStart(1, base::DMYToDayNo(1, 3, 2014));
  Kunde(sd, [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1201", 1, 250'000);
    SaetBeloeb(skat, "0250", 1, 3'000);
  });
  // These two fields are set on the open customer's record after Kunde has returned, and the test
  // does not call BeregnSkat again before printing.
  b().SkatRec.SetToggle("2902", 1, 11);
  b().SkatRec.SetBeloeb("0754", 1, 1, 80'000);
  const std::string tekst =
      Pdf("04009", [&](print::THiPrintNT& hp) { UdskrivBegraensetSelvangivelse({b(), 1, 0}, hp); });
  EXPECT_NE(tekst.find("Selvangivelse ved begrænset skattepligt"), std::string::npos);
  EXPECT_NE(tekst.find("80.000"), std::string::npos);
}

TEST_F(BlanketPdf, ForeignAnnexes) {
  for (const char* blanket : {"04011", "04012", "04064"}) SkibedeTekster(blanket);
  Kunde(Enlig());
  namespace land = cd::land;
  // The record is reset before anything is filled in, so that components 1 and 5 are the only ones
  // this test marks. Component 1 uses the wage fields and component 5 the country fields.
  auto rec = std::make_unique<cd::UdlandRecType>();
  tax_calc::NulstilUdlandRecord(*rec);
  rec->SetMarkering(1, 1, 1);
  rec->Blok(1).SetTekst(cd::loen::kLand, cd::loen::kLandTegn, "Norge");
  rec->Blok(1).SetBeloeb(cd::loen::kBdrPlLnFr, 1, 1, 300'000);
  rec->Blok(1).SetPersonByte(cd::loen::kPrivatArbejdsgiver, 1, 1);
  rec->SetMarkering(5, 1, 1);
  // The block is returned by value but writes through to the record: nothing copies it back before
  // the record is stored in the customer.
  cd::UdlandBlok sverige = rec->Blok(5);
  sverige.SetHeltal(land::kLandId, 3);
  sverige.SetByte(land::kIndkLempelse, 3);
  sverige.SetBeloeb(land::kPIVrkOv, 1, 1, 120'000);
  sverige.SetBeloeb(land::kKIRntInd, 1, 1, 4'000);
  sverige.SetBeloeb(land::kPIPensionSoCredit, 1, 1, 60'000);
  sverige.SetTekst(land::kPIVrkSeNr, land::kPIVrkSeNrTegn, "556677-8899");
  tax_calc::GemUdlandRecordIKunde(b(), *rec);
  // Union dues, whose deduction the foreign calculation shares out over the components with income.
  for (int del = 1; del <= 2; ++del) b().SkatRec.SetBeloeb("0458", 1, del, 3'000);
  // The foreign record and the dues were stored after Kunde, so the calculation has to run here to
  // take them in. If it fails, ASSERT ends the test before any annex is printed.
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  // Each annex is recognised by an amount entered in one field only: 120,000 of business income
  // for 04011, 300,000 of wages for 04012 and 60,000 of pension for 04064.
  const std::string virk = Pdf("04011", [&](print::THiPrintNT& hp) { UdskrivUdenlandskVirkIndk({b(), 1, 0}, hp); });
  EXPECT_NE(virk.find("120.000"), std::string::npos);
  const std::string indk = Pdf("04012", [&](print::THiPrintNT& hp) { UdskrivUdenlandskIndk({b(), 1, 0}, hp); });
  EXPECT_NE(indk.find("300.000"), std::string::npos);
  EXPECT_NE(indk.find("Fradrag for fagligt kontingent"), std::string::npos);
  const std::string pension = Pdf("04064", [&](print::THiPrintNT& hp) { UdskrivUdenlandskPension({b(), 1, 0}, hp); });
  EXPECT_NE(pension.find("60.000"), std::string::npos);
}

TEST_F(BlanketPdf, SurvivingSpouse) {
  SkibedeTekster("04018");
  cd::StamdataRecType sd = Enlig();
  sd.SetCivilSt(cd::Civilstand::Gift);
  sd.SetCprNr(2, (static_cast<std::uint32_t>(base::DMYToDayNo(3, 8, 1962)) << 16) | 2468);
  sd.SetDodPerson(static_cast<std::uint8_t>(cd::Afdoede::Person1));
  sd.SetDodSkifte(static_cast<std::uint8_t>(cd::Boskifte::Uskiftet));
  Kunde(sd, [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1201", 2, 280'000);
    SaetBeloeb(skat, "0303", 1, 100'000);
    SaetBeloeb(skat, "0303", 2, 50'000);
  });
  // The form is printed for person 2, the survivor, as person 1 is the deceased. The 150.000
  // looked for is not entered anywhere; it is the sum of field 0303 for both spouses, 100,000 +
  // 50,000.
  const std::string tekst = Pdf("04018", [&](print::THiPrintNT& hp) { UdskrivHlpSkema({b(), 2, 0}, hp); });
  EXPECT_NE(tekst.find("150.000"), std::string::npos);
}

TEST_F(BlanketPdf, PreliminaryIncomeForm) {
  SkibedeTekster("04030");
  cd::StamdataRecType sd = Enlig();
  sd.SetCivilSt(cd::Civilstand::Gift);
  sd.SetCprNr(2, (static_cast<std::uint32_t>(base::DMYToDayNo(3, 8, 1962)) << 16) | 2468);
  Kunde(sd, [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1201", 1, 400'000);
    SaetBeloeb(skat, "0303", 1, 12'000);
    SaetBeloeb(skat, "0417", 1, 3'800);
    SaetBeloeb(skat, "0281", 1, 25'000);
    // The employer and the remark are text lines on the customer object, reached through the tax
    // object while Kunde is filling it in. Only the employer line is looked for in the PDF.
    skat.KundeObj().BemObj().GetArbgLinje(1, 1).SetValue("Danske Maskiner A/S, CVR 12345678");
    skat.KundeObj().BemObj().GetBemLinje(1, 1).SetValue("Ny arbejdsgiver fra 1. marts");
  });
  const std::string tekst = Pdf("04030", [&](print::THiPrintNT& hp) { UdskrivForskudsSkema({b(), 1, 0}, hp); });
  EXPECT_NE(tekst.find("Forskudsopgørelse, indkomståret 2014"), std::string::npos);
  EXPECT_NE(tekst.find("Danske Maskiner A/S"), std::string::npos);
}

TEST_F(BlanketPdf, CapitalExplanation) {
  SkibedeTekster("04037");
  Kunde(Enlig());
  // A reference, not a copy: the amounts go straight into the open customer's record, and no call
  // to store them is needed.
  cd::SkatRecType& rec = b().SkatRec;
  rec.SetBeloeb("0101", 1, 1, 150'000);
  rec.SetBeloeb("0101", 1, 2, 210'000);
  rec.SetBeloeb("0121", 1, 1, 150'000);
  rec.SetBeloeb("0121", 1, 2, 210'000);
  rec.SetBeloeb("0001", 1, 1, 60'000);
  rec.SetBeloeb("0021", 1, 1, 118'000);
  rec.SetBeloeb("0041", 1, 1, 90'000);
  const std::string tekst =
      Pdf("04037", [&](print::THiPrintNT& hp) { UdskrivKapitalForklaring({b(), 1, 0}, hp); });
  EXPECT_NE(tekst.find("210.000"), std::string::npos);
}

TEST_F(BlanketPdf, PropertyForm) {
  SkibedeTekster("04039");
  Kunde(Enlig());
  namespace ejd = cd::ejd;
  // The first round makes a Danish property of type 2 with a municipality number, the second a
  // foreign one of type 5 with a country id. The record is declared inside the loop, so nothing
  // from the Danish property carries over to the foreign one.
  for (const bool dansk : {true, false}) {
    cd::EjdRecType r;
    // Set writes a value of the named type at a byte offset, so the type has to match the width of
    // the field: one byte for flags, two for dates and the municipality, four for counts and ids,
    // a double for shares and amounts.
    r.Set<std::uint8_t>(ejd::EjdType.offset, dansk ? 2 : 5);
    r.Set<std::uint8_t>(ejd::Dansk.offset, dansk ? 1 : 0);
    r.SetShortString(ejd::EjendomsNr.offset, ejd::EjendomsNr.MaxTegn(), "123456");
    r.SetShortString(ejd::Adresse.Nr(1), ejd::Adresse.MaxTegn(), "Strandvejen 1");
    // The 100.0 keeps the division in floating point; 100 / 3 would give 33. The form is expected
    // to print the share with two decimals and a comma, 33,33.
    r.Set<double>(ejd::Andel.Nr(1), 100.0 / 3);
    r.Set<std::uint8_t>(ejd::Overtaget.offset, 1);
    r.Set<std::uint16_t>(ejd::EjerFra.offset, static_cast<std::uint16_t>(base::DMYToDayNo(1, 4, 2014)));
    r.Set<std::int32_t>(ejd::UdlejetDelDage.offset, 30);
    if (dansk) r.Set<std::uint16_t>(ejd::KommuneNr.offset, 157);
    if (!dansk) r.Set<std::int32_t>(ejd::Landid.offset, 7);
    r.Set<double>(1398, 2'350'000);
    r.SetShortString(ejd::SuppTxt.Nr(1), ejd::SuppTxt.MaxTegn(), "Udlejet til studerende i juli");
    auto obj = std::make_unique<cd::TSSpcEjdObj>();
    obj->SetRecord(r);
    // The list takes over the object, and obj is empty afterwards; everything must be set on it
    // before this call.
    cd::TilfoejEjendom(std::move(obj));
  }
  const std::string tekst = Pdf("04039", [&](print::THiPrintNT& hp) { UdskrivEjdSkema({b(), 1, 0}, hp); });
  EXPECT_NE(tekst.find("33,33"), std::string::npos);
}

TEST_F(BlanketPdf, PropertyAnnexes) {
  SkibedeTekster("04052");
  SkibedeTekster("04053");
  Kunde(Enlig());
  namespace ejd = cd::ejd;
  // Two equal Danish properties and one foreign, all for the same customer, so that each annex has
  // to pick out its own kind: 04052 the Danish ones and 04053 the foreign one.
  for (const bool dansk : {true, true, false}) {
    cd::EjdRecType r;
    r.Set<std::uint8_t>(ejd::EjdType.offset, 2);
    r.Set<std::uint8_t>(ejd::Dansk.offset, dansk ? 1 : 0);
    r.SetShortString(ejd::EjendomsNr.offset, ejd::EjendomsNr.MaxTegn(), "123456");
    r.SetShortString(ejd::Adresse.Nr(1), ejd::Adresse.MaxTegn(), "Strandvejen 1");
    r.SetShortString(ejd::Adresse.Nr(2), ejd::Adresse.MaxTegn(), "2900 Hellerup");
    r.Set<double>(ejd::Andel.Nr(1), 50);
    r.Set<double>(ejd::EjdBerGrlAktuel.offset, 2'350'000);
    r.Set<std::int32_t>(ejd::UdlejetDelDage.offset, 30);
    if (dansk) r.Set<std::uint16_t>(ejd::KommuneNr.offset, 157);
    // The country is given by name here, and only on the foreign property, so finding it in 04053
    // shows that this property was printed.
    if (!dansk) r.SetShortString(ejd::Land.offset, ejd::Land.MaxTegn(), "Sverige");
    auto obj = std::make_unique<cd::TSSpcEjdObj>();
    obj->SetRecord(r);
    cd::TilfoejEjendom(std::move(obj));
  }
  const std::string dk = Pdf("04052", [&](print::THiPrintNT& hp) { UdskrivEjendomDansk({b(), 1, 0}, hp); });
  EXPECT_NE(dk.find("Ejendomsbilag for indkomståret 2014"), std::string::npos);
  EXPECT_NE(dk.find("2.350.000"), std::string::npos);
  const std::string udland = Pdf("04053", [&](print::THiPrintNT& hp) { UdskrivEjendomUdland({b(), 1, 0}, hp); });
  EXPECT_NE(udland.find("Sverige"), std::string::npos);
}

}  // namespace
}  // namespace quarel::tax_printouts
