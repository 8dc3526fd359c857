// The net-salary, sub-specifications and property schedule printouts of a calculated customer into PDF
// files, offscreen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "customer_data/aaben_kunde.h"
#include "customer_data/ejendom.h"
#include "tax_printouts/qt/pdf_udskrift.h"
#include "tax_printouts/udskriv_detaljeret_ejendomme.h"
#include "tax_printouts/udskriv_nettoloen.h"
#include "tax_printouts/udskriv_underspecifikationer.h"

namespace quarel::tax_printouts {
namespace {

using UdskriftPdf = test::PdfUdskrift;

// The text looked for comes from two sources: "Skovvej 2" is master data of the customer, while
// 480.000 stands only in the result record the test fills by hand.
TEST_F(UdskriftPdf, NetSalaryOfACouple) {
  customer_data::StamdataRecType sd = Enlig();
  sd.SetCivilSt(1);
  sd.SetNavn(2, "Karen Ærø");
  // A CPR number is packed into 32 bits, the birth date's day number in the upper 16 and the
  // serial in the lower 16. The cast comes before the shift so that the day number is moved as an
  // unsigned 32-bit value.
  sd.SetCprNr(2, (static_cast<std::uint32_t>(base::DMYToDayNo(2, 3, 1962)) << 16) | 2346);
  sd.SetAdresse1(1, "Skovvej 2");
  sd.SetPostNr(1, 8000);
  sd.SetPostBy(1, "Aarhus C");
  sd.SetSammeAdrSom1(true);
  Kunde(sd, [](customer_data::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1201", 1, 400'000);
    SaetBeloeb(skat, "1201", 2, 300'000);
  });
  NettoUdskriftData d;
  d.Print.Oensker = {{{300'000, 1, 1}, {200'000, 1, 0}}};
  d.Print.NettoSkatter[0] = {450'000, -10'000, 25'000, 415'000, 2'500};
  d.Print.NettoSkatter[1] = {290'000, 0, 0, 290'000, 0};
  // The totals agree with their parts: 480,000 is 180,000 plus 300,000, and 310,000 is 110,000
  // plus 200,000. The printout writes the thousands with a dot, hence "480.000" in the check.
  d.Resultater = {480'000, 180'000, 300'000, 12'000, 310'000, 110'000, 200'000, 0};
  const std::string tekst = Pdf("nettoloen", [&](print::THiPrintNT& hp) { TNettoLon(hp).Opbyg(0, d); });
  EXPECT_NE(tekst.find("Nettolønsberegning"), std::string::npos);
  EXPECT_NE(tekst.find("Skovvej 2"), std::string::npos);
  EXPECT_NE(tekst.find("480.000"), std::string::npos);
}

TEST_F(UdskriftPdf, SubSpecifications) {
  SkibedeTekster("04003");
  Kunde(Enlig());
  // Adds one line to the specification list of a field. Columns are given from 1 and stored from
  // 0, so column 3 goes to index 2, and a column outside the array throws from at(). Columns not
  // named keep the value a new line has.
  const auto linje = [](int felt, const std::string& tekst, std::initializer_list<std::pair<int, double>> beloeb) {
    auto l = std::make_unique<customer_data::TSSpcLineObj>();
    l->SetTekst(tekst);
    for (const auto& [kolonne, v] : beloeb) l->Beloeb.at(static_cast<std::size_t>(kolonne - 1)) = v;
    // The list takes over the line, so `l` must not be used after this.
    customer_data::HentFeltSpcListe(felt, 1, 1).AddLine(std::move(l));
  };
  // The "#" is there on purpose: report texts use that sign for codes such as "#CHEADER4#c", and a
  // name holding one must still print as written.
  linje(1201, "Firma A # 1", {{1, 300'000}, {2, 20'000}, {3, 250'000}, {5, 20'000}, {6, 90'000}});
  linje(1201, "Firma B", {{1, 100'000}, {3, 80'000}, {5, 8'000}, {6, 30'000}});
  // The two amounts in column 3 add up to 18,000, a figure entered nowhere, so finding "18.000"
  // shows that the field's lines were summed.
  linje(416, "Pensionskasse", {{3, 12'000}});
  linje(416, "Ratepension", {{3, 6'000}});
  const std::string tekst =
      Pdf("underspecifikationer", [&](print::THiPrintNT& hp) { UdskrivUnderspecifikationerTil({b(), 1, 0}, hp); });
  EXPECT_NE(tekst.find("Underspecifikationer"), std::string::npos);
  EXPECT_NE(tekst.find("Firma A # 1"), std::string::npos);
  EXPECT_NE(tekst.find("18.000"), std::string::npos);
}

TEST_F(UdskriftPdf, PropertyScheduleOfACouple) {
  namespace ejd = customer_data::ejd;
  // The calculation's captions as "T<number>".
  std::vector<int> brgn;
  for (int n = 17801; n <= 17944; ++n) brgn.push_back(n);
  FixturTekster("brgn", brgn, {}, 70);
  customer_data::StamdataRecType sd = Enlig();
  sd.SetCivilSt(1);
  sd.SetNavn(2, "Karen Ærø");
  sd.SetCprNr(2, (static_cast<std::uint32_t>(base::DMYToDayNo(2, 3, 1962)) << 16) | 2346);
  Kunde(sd);
  customer_data::EjdRecType r;
  // The fields are written by offset, and the template argument alone gives the type, so it must
  // match the field at that offset.
  r.Set<std::uint8_t>(ejd::EjdType.offset, 3);
  r.Set<std::uint8_t>(ejd::Dansk.offset, 1);
  r.Set<double>(ejd::Andel.Nr(1), 50);
  r.Set<double>(ejd::Andel.Nr(2), 50);
  r.SetShortString(ejd::Adresse.Nr(1), ejd::Adresse.MaxTegn(), "Skovvej 2");
  r.Set<double>(ejd::EjdBerGrl2001.offset, 1'260'000);
  r.Set<double>(ejd::EjdBerGrlAktuel.offset, 1'800'000);
  r.Set<double>(ejd::BenGrundlag.offset, 1'260'000);
  r.Set<std::uint8_t>(ejd::VisBeregningForPerson1.offset, 1);
  r.Set<std::uint8_t>(ejd::VisBeregningForPerson2.offset, 1);
  for (int p = 1; p <= 2; ++p) {
    // The figures hang together: half of 1,260,000 is 630,000, one percent of that is 6,300, and
    // 6,300 less 1,260 leaves the 5,040 looked for.
    r.Set<double>(ejd::EjerDage.Nr(p), 365);
    r.Set<double>(ejd::EjenSkatBrutto.Nr(p), 6'300);
    r.Set<double>(ejd::EjenSkatP6.Nr(p), 1'260);
    r.Set<double>(ejd::EjenSkatSubTotal.Nr(p), 5'040);
    r.Set<double>(ejd::EjenSkat.Nr(p), 5'040);
    r.Set<double>(ejd::EjenSkatPerson.Nr(p), 5'040);
  }
  auto obj = std::make_unique<customer_data::TSSpcEjdObj>();
  obj->SetRecord(r);
  customer_data::TilfoejEjendom(std::move(obj));
  const std::string tekst = Pdf("ejendomme", [&](print::THiPrintNT& hp) {
    TPrintDetaljeretEjendomme e(hp, b());
    // The person is chosen before Opbyg builds the schedule; the record allows the calculation to
    // be shown for either spouse.
    e.Person = 1;
    e.Opbyg(0, false);
  });
  EXPECT_NE(tekst.find("Detaljeret beregning af ejendomsværdiskat 2014"), std::string::npos);
  EXPECT_NE(tekst.find("5.040"), std::string::npos);
}

}  // namespace
}  // namespace quarel::tax_printouts
