// The shipped texts of the official forms 04003, 04009, 04018 and 04030 and of the return's annexes: every
// line names the field it prints. A customer with an amount in every field, zero lines shown, prints each form in both languages;
// the caption beside a field number is that field's own caption of the input windows in Danish, and the
// same English caption wherever the field is printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tax_forms/input/konto_tekst.h"
#include "tax_printouts/forms/begraenset_selvangivelse.h"
#include "tax_printouts/forms/blanket_kunde.h"
#include "tax_printouts/forms/forskuds_skema.h"
#include "tax_printouts/forms/hlp_skema.h"
#include "tax_printouts/forms/udvidet_selvangivelse.h"
#include "tax_printouts/udskriv_bilag.h"

namespace quarel::tax_printouts {
namespace {

namespace cd = customer_data;
using RaekkeTekster = std::vector<std::string>;

// A printed form line: caption first and field number last, box and amounts between; a heading ends in ":".
bool ErFeltLinje(const RaekkeTekster& r) {
  return r.size() >= 3 && !r[0].empty() && r[0].back() != ':' && !r.back().empty() &&
         r.back().find_first_not_of("0123456789") == std::string::npos;
}

class BlanketTekster : public test::BlanketKunde {
 protected:
  void SetUp() override {
    BlanketKunde::SetUp();
    for (const char* blanket : {"04003", "04009", "04018", "04030"}) SkibedeTekster(blanket);
    test::SkrivPrintIndstilling("Nulbelob", false);  // zero lines too
  }

  // Every amount field of both persons holds 1,000; with an estate person 1 died and person 2 keeps the
  // estate undivided. The calculation may refuse such a customer: the forms print its record.
  void KundeMedAlleFelter(bool uskiftetBo = false) {
    cd::StamdataRecType sd = Par();
    if (uskiftetBo) {
      sd.SetDodPerson(static_cast<std::uint8_t>(cd::Afdoede::Person1));
      sd.SetDodSkifte(static_cast<std::uint8_t>(cd::Boskifte::Uskiftet));
    }
    const std::string navn = std::to_string(1234567 + kunder_++) + ".4D1";  // a new file: the last stays locked
    SkrivKundefil(navn, sd, [](cd::TPrvdSkatKundeObj& skat) {
      for (int nr = 1; nr <= 9999; ++nr) {
        auto* felt = skat.KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>(cd::TPrvdSkatKundeObj::FeltKode(nr));
        if (felt == nullptr) continue;
        for (int p = 1; p <= 2; ++p)
          for (int del = 1; del <= 2; ++del) felt->GetSpcFelt(p, del).SetTotal(cd::TSIndObj::XorBeloeb(1'000));
      }
    });
    Aabn(navn);
    tax_calc::BeregnSkat(b(), true);
  }

  int kunder_ = 0;

  // The form lines of an annex, written by its print routine for person 1.
  std::vector<RaekkeTekster> Bilag(const UdskriftsRutine& rutine, std::uint8_t sprog) {
    TFormPrint form;
    TAktuelFormPrint aktuel(form);
    print::THiPrintNT hp;
    rutine({b(), 1, sprog}, hp);
    std::vector<RaekkeTekster> ud;
    for (const test::Raekke& r : test::Raekker(hp))
      if (ErFeltLinje(r.tekster)) ud.push_back(r.tekster);
    return ud;
  }

  template <class Blanket>
  std::vector<RaekkeTekster> FeltLinjer(std::uint8_t sprog) {
    std::vector<RaekkeTekster> ud;
    for (const RaekkeTekster& r : Celler<Blanket>(1, sprog))
      if (ErFeltLinje(r)) ud.push_back(r);
    return ud;
  }
};

// The printed numbers whose caption is another field's own caption: box 419 shows the sum of the fishermen's
// and DIS deductions on the full returns and the board-work expenses under limited liability; box 184 gives
// the answer to the question of the scheme, one line for each scheme.
const std::map<std::pair<std::string, int>, std::vector<int>> kAndenFeltsTekst = {
    {{"04003", 419}, {3419}}, {{"04018", 419}, {3419}}, {{"04009", 419}, {2419}},
    {{"04003", 184}, {20214, 20215}}, {{"04009", 184}, {20214, 20215}}, {{"04030", 184}, {20214, 20215}}};
// The lines of the forms' own, no field of the program: the statement on the properties, the closing year of
// the business (field 1023 of the customer, 1,000) and the employer's box of the preliminary income form.
const std::map<int, std::string> kBlanketTekst = {{129, "Alle ejendomme stemmer med Skats registrering"},
                                                   {130, "En ejendom afviger fra Skats registrering"},
                                                   {131, "Virksomheden er ophørt 1000"},
                                                   {380, "Navn, CVR/SE-nr."},
                                                   {381, "Adresse"},
                                                   {382, "Postnr. og by"}};

TEST_F(BlanketTekster, EveryLineNamesTheFieldItPrints) {
  const std::string skaerm = std::string(QUAREL_RUNTIME_DIR) + "/" + std::string(tax_forms::kSkaermTekstFil);
  std::map<std::string, std::string> engelsk;  // Danish caption -> its English caption
  const auto tjek = [&](const std::string& blanket, const std::vector<RaekkeTekster>& dk, const std::vector<RaekkeTekster>& uk,
                        std::size_t mindst = 60) {
    SCOPED_TRACE(blanket);
    ASSERT_EQ(dk.size(), uk.size());
    EXPECT_GE(dk.size(), mindst);  // zero lines too
    for (std::size_t i = 0; i < dk.size(); ++i) {
      const std::string& felt = dk[i].back();
      const int nr = std::stoi(felt);
      EXPECT_EQ(uk[i].back(), felt);
      std::vector<std::string> tilladt;
      if (const auto t = kBlanketTekst.find(nr); t != kBlanketTekst.end()) {
        tilladt = {t->second};
      } else if (const auto a = kAndenFeltsTekst.find({blanket, nr}); a != kAndenFeltsTekst.end()) {
        for (int n : a->second) tilladt.push_back(tax_forms::HentKontoTekst(skaerm, n));
      } else {
        tilladt = {tax_forms::HentKontoTekst(skaerm, nr)};
      }
      EXPECT_NE(std::find(tilladt.begin(), tilladt.end(), dk[i][0]), tilladt.end())
          << "field " << felt << ": " << dk[i][0] << " / " << tilladt.front();
      const auto [ved, ny] = engelsk.emplace(dk[i][0], uk[i][0]);
      EXPECT_EQ(uk[i][0], ved->second) << "field " << felt;
      EXPECT_EQ(uk[i][0].find("FEJL TEKST"), std::string::npos) << felt;
      EXPECT_NE(uk[i][0], dk[i][0]) << felt;
    }
  };
  KundeMedAlleFelter();
  tjek("04003", FeltLinjer<TPrintUdvidetSelvangivelse>(0), FeltLinjer<TPrintUdvidetSelvangivelse>(1));
  tjek("04009", FeltLinjer<TPrintBegraensetSelvangivelse>(0), FeltLinjer<TPrintBegraensetSelvangivelse>(1));
  tjek("04030", FeltLinjer<TPrintForskudsSkema>(0), FeltLinjer<TPrintForskudsSkema>(1));
  // The annexes, the locked fields' second table with the texts of 04003.
  b().SkatRec.SetJaNej("2120", 1, 1);
  tjek("04055", Bilag(UdskrivTabUnderTil, 0), Bilag(UdskrivTabUnderTil, 1), 4);
  tjek("04067", Bilag(UdskrivUdlignOrdnTil, 0), Bilag(UdskrivUdlignOrdnTil, 1), 4);
  tjek("04068", Bilag(UdskrivAktierOgInvTil, 0), Bilag(UdskrivAktierOgInvTil, 1), 10);
  tjek("04003", Bilag(UdskrivLaasteFelterTil, 0), Bilag(UdskrivLaasteFelterTil, 1), 22);
  KundeMedAlleFelter(true);
  tjek("04018", FeltLinjer<TPrintHlpSkema>(0), FeltLinjer<TPrintHlpSkema>(1));

  // The captions the forms once mixed up, in both languages.
  struct Linje {
    const char* felt;
    const char* dansk;
    const char* engelsk;
  };
  const std::vector<Linje> linjer = {
      {"417", "Befordringsfradrag", "Transport deduction"},
      {"458", "Fagligt kontingent", "Union dues"},
      {"439", "Bidrag til A-kasse, efterlønsordning og fleksydelse",
       "Unemployment insurance, early retirement and flexible benefit contributions"},
      {"483", "Renteudgifter af gæld til realkreditinstitutter", "Interest on debt to mortgage credit institutions"},
      {"485", "Renteudgifter af anden gæld", "Interest on other debt"},
      {"412", "Gaver til godkendte foreninger mv.", "Gifts to approved associations etc."},
  };
  KundeMedAlleFelter();
  const std::vector<RaekkeTekster> dk = FeltLinjer<TPrintUdvidetSelvangivelse>(0), uk = FeltLinjer<TPrintUdvidetSelvangivelse>(1);
  for (const Linje& l : linjer) {
    const auto i = std::find_if(dk.begin(), dk.end(), [&](const RaekkeTekster& r) { return r.back() == l.felt; });
    ASSERT_NE(i, dk.end()) << l.felt;
    EXPECT_EQ((*i)[0], l.dansk);
    EXPECT_EQ(uk[static_cast<std::size_t>(i - dk.begin())][0], l.engelsk);
  }
}

}  // namespace
}  // namespace quarel::tax_printouts
