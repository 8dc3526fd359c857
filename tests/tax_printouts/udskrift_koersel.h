#pragma once
// A customer written, opened and calculated as the program does, for the printouts' tests: master data
// given by the test, a salary of 400,000 for person 1 (and 300,000 for person 2 of a couple), the shipped
// report texts in the program folder, and the printed pages as the fixed-metric printer dumps them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "customer_data/skat_kunde.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/udland_obj.h"
#include "customer_data/udland_rec.h"
#include "integration/program_miljoe.h"
#include "platform/folders.h"
#include "print/fixed_metric_device.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/optager.h"
#include "tax_printouts/udskrift_rutiner.h"

namespace quarel::tax_printouts::test {

using Linjer = std::vector<std::string>;

// The text stands in the line, not as the tail of a longer number ("8,00 %" is not in "38,00 %").
inline bool Har(const std::string& linje, const std::string& tekst) {
  for (std::size_t i = linje.find(tekst); i != std::string::npos; i = linje.find(tekst, i + 1)) {
    const char foer = i == 0 ? ' ' : linje[i - 1];
    if (!std::isdigit(static_cast<unsigned char>(foer)) && foer != '.' && foer != ',') return true;
  }
  return false;
}

// The lines that have the text.
inline int Antal(const Linjer& linjer, const std::string& tekst) {
  return static_cast<int>(
      std::count_if(linjer.begin(), linjer.end(), [&](const std::string& l) { return Har(l, tekst); }));
}

class UdskriftKoersel : public integration::ProgramMiljoe {
 protected:
  void SetUp() override {
    ProgramMiljoe::SetUp();
    customer_data::IndstillingsMappe = folders.settings();
    platform::ensureFolder(folders.settings());
    KopierRapportTekster(folders.program());
  }
  void TearDown() override {
    customer_data::IndstillingsMappe.clear();
    ProgramMiljoe::TearDown();
  }

  // Enlig() married to "Karen Ærø", born 2 March 1962.
  static customer_data::StamdataRecType Par() {
    customer_data::StamdataRecType sd = Enlig();
    sd.SetCivilSt(1);
    sd.SetNavn(2, "Karen Ærø");
    sd.SetCprNr(2, (static_cast<std::uint32_t>(base::DMYToDayNo(2, 3, 1962)) << 16) | 2346);
    return sd;
  }

  // Spouses both above the top-tax threshold with capital income above its threshold: wages of 600,000 and
  // 560,000, interest of 50,000 and 70,000.
  static void BeggeOverTopskattegraensen(customer_data::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1201", 1, 600'000);
    SaetBeloeb(skat, "0233", 1, 50'000);
    SaetBeloeb(skat, "1201", 2, 560'000);
    SaetBeloeb(skat, "0233", 2, 70'000);
  }

  // Par() whose person 1 died on 30 June 2014, the estate divided or undivided.
  static customer_data::StamdataRecType ParMedDoedsbo(customer_data::Boskifte skifte) {
    customer_data::StamdataRecType sd = Par();
    sd.SetDodPerson(customer_data::Afdoede::Person1);
    sd.SetDodSkifte(skifte);
    sd.SetDoedDato(1, base::DMYToDayNo(30, 6, 2014));
    return sd;
  }

  // Foreign income switched on with a Swedish salary of 100,000 taxed 30,000 abroad, marked for person 1
  // (the calculation marks it once the file is open: tax_calc::SaetUdlandMarkering).
  static void SvenskLoen(customer_data::TPrvdSkatKundeObj& skat) {
    namespace land = customer_data::land;
    skat.SetUdlandActive(1);
    customer_data::UdlandRecType& rec = skat.GetUdlandObj()->Record();
    rec.SetMarkering(4, 1, 1);
    const customer_data::UdlandBlok blok = rec.Blok(4);
    blok.SetTekst(land::kLand, land::kLandTegn, "Sverige");
    for (int del = 1; del <= 2; ++del) {
      blok.SetBeloeb(land::kLnBdrPlFr, 1, del, 100'000);
      blok.SetBeloeb(land::kSKBtltIndkSkt, 1, del, 30'000);
    }
  }

  // Par() whose person 1 is liable from 1 September 2014, a quarter of the year's wages falling in that part.
  void DelaarsPar(const std::function<void(customer_data::TPrvdSkatKundeObj&)>& aendre = {}) {
    customer_data::StamdataRecType sd = Par();
    sd.SetSkplStart(1, base::DMYToDayNo(1, 9, 2014));
    Kunde(sd, [&](customer_data::TPrvdSkatKundeObj& skat) {
      auto* loen = skat.KundeObj().IndObj().FindFeltAs<customer_data::TSDoubFeltObj>("1201");
      loen->GetSpcFelt(1, 1).SetTotal(customer_data::TSIndObj::XorBeloeb(100'000));
      if (aendre) aendre(skat);
    });
  }

  void Kunde(const customer_data::StamdataRecType& sd,
             const std::function<void(customer_data::TPrvdSkatKundeObj&)>& aendre = {}) {
    SkrivKundefil("1234567.4D1", sd, [&](customer_data::TPrvdSkatKundeObj& skat) {
      SaetBeloeb(skat, "1201", 1, 400'000);
      if (sd.ToPersoner()) SaetBeloeb(skat, "1201", 2, 300'000);
      if (aendre) aendre(skat);
    });
    Aabn("1234567.4D1");
    ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  }

  // Every line of every page of one printout routine, printed in a print run of its own.
  // With raekker, also the body rows as the routine left them.
  Linjer Udskriv(const UdskriftsRutine& rutine, std::uint8_t person, std::uint8_t sprog,
                 std::vector<Raekke>* raekker = nullptr) {
    print::TFixedMetricPrinting printere;
    TFormPrint form;
    TAktuelFormPrint aktuel(form);
    print::THiPrintNT hp;
    rutine(UdskriftsOpgave{b(), person, sprog}, hp);
    if (raekker != nullptr) *raekker = Raekker(hp);
    form.SaetSektionsSkriver(hp);
    form.Print();
    Linjer linjer;
    for (const auto& side : printere.System().LastJobPages()) linjer.insert(linjer.end(), side.begin(), side.end());
    return linjer;
  }
};

}  // namespace quarel::tax_printouts::test
