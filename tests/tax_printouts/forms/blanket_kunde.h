#pragma once
// The customer of the form printouts' tests: written, opened and calculated as the program does, with
// master data and tax data of the test's own, printed through the print host onto the fixed-metric
// device. The form's report texts are either the shipped ones or a fixture whose text n reads "T<n>",
// which shows the choice and order of the lines without our wording.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/dates.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/system_opsaetning.h"
#include "integration/program_miljoe.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "print/fixed_metric_device.h"
#include "print/section_writer.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/optager.h"

namespace quarel::tax_printouts::test {

using Side = std::vector<std::string>;

// The line with its runs of blanks made one blank, trimmed.
inline std::string Norm(const std::string& linje) {
  std::istringstream ind(linje);
  std::string ord, ud;
  while (ind >> ord) ud += (ud.empty() ? "" : " ") + ord;
  return ud;
}

inline bool Har(const std::vector<std::string>& linjer, const std::string& tekst) {
  for (const std::string& l : linjer)
    if (l == tekst) return true;
  return false;
}

inline bool Indeholder(const std::vector<std::string>& linjer, const std::string& tekst) {
  for (const std::string& l : linjer)
    if (l.find(tekst) != std::string::npos) return true;
  return false;
}

// Index of the first line equal to tekst, or -1; a text ending in ":" (a heading, whose narrow cells
// the device may wrap) matches the start of a line.
inline int Plads(const std::vector<std::string>& linjer, const std::string& tekst) {
  const bool start = !tekst.empty() && tekst.back() == ':';
  for (std::size_t i = 0; i < linjer.size(); ++i)
    if (start ? linjer[i].starts_with(tekst) : linjer[i] == tekst) return static_cast<int>(i);
  return -1;
}

class BlanketKunde : public integration::ProgramMiljoe {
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

  // Writes, opens and calculates the customer.
  void Kunde(const customer_data::StamdataRecType& stamdata,
             const std::function<void(customer_data::TPrvdSkatKundeObj&)>& aendre = {}) {
    SkrivKundefil("1234567.4D1", stamdata, aendre);
    Aabn("1234567.4D1");
    ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  }

  // Enlig() married to "Else Ærø", born 3 August 1962.
  static customer_data::StamdataRecType Par() {
    customer_data::StamdataRecType sd = Enlig();
    sd.SetCivilSt(customer_data::Civilstand::Gift);
    sd.SetNavn(2, "Else Ærø");
    sd.SetCprNr(2, (static_cast<std::uint32_t>(base::DMYToDayNo(3, 8, 1962)) << 16) | 2468);
    return sd;
  }

  // The form's shipped texts in both languages.
  void SkibedeTekster(const std::string& blanket) {
    for (const char* sprog : {".DK", ".UK"}) {
      const std::string navn = blanket + "_14" + sprog;
      std::filesystem::copy_file(std::string(QUAREL_RUNTIME_DIR) + "/" + navn, folders.program() + "/" + navn,
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }

  // The Danish file of the form with "T<n>" for the numbers 71 to til and the given larger ones; the
  // texts of indsaet carry their insert marks. The reader takes 3,000 texts at most.
  void FixturTekster(const std::string& blanket, const std::vector<int>& flere,
                     const std::vector<std::pair<int, std::string>>& indsaet = {}, int til = 2999) {
    const std::string tabel = folders.root() + "/" + blanket + ".txt";
    {
      std::ofstream ud(tabel);
      const auto skriv = [&](int n) {
        std::string t = "T" + std::to_string(n);
        for (const auto& [nr, tekst] : indsaet)
          if (nr == n) t = tekst;
        ud << n << '\t' << t << '\n';
      };
      for (int n = 71; n <= til; ++n) skriv(n);
      for (int n : flere) skriv(n);
    }
    ASSERT_EQ(platform::runProcessAndWait(QUAREL_KTO_SKRIVER, {tabel, folders.program() + "/" + blanket + "_14.DK"})
                  .exitCode,
              0);
  }

  // The printout's pages, each line with its blanks normalised (Norm); empty lines dropped.
  std::vector<Side> Udskriv(const std::function<void(print::THiPrintNT&)>& blanket) {
    print::TFixedMetricPrinting printere;
    TFormPrint form;
    TAktuelFormPrint aktuel(form);
    print::THiPrintNT hp;
    blanket(hp);
    form.SaetSektionsSkriver(hp);
    form.Print();
    std::vector<Side> sider;
    for (const Side& side : printere.System().LastJobPages()) {
      Side s;
      for (const std::string& l : side)
        if (!Norm(l).empty()) s.push_back(Norm(l));
      sider.push_back(s);
    }
    return sider;
  }

  // The cells of each body section the form writes in the language, without the device's cut of a cell that
  // is too narrow for it.
  template <class Blanket>
  std::vector<std::vector<std::string>> Celler(int person, std::uint8_t sprog = 0) {
    auto optager = std::make_unique<Optager>();
    Optager& o = *optager;
    Blanket blanket(std::move(optager), b());
    blanket.Person = static_cast<std::uint8_t>(person);
    blanket.Opbyg(sprog);
    std::vector<std::vector<std::string>> ud;
    for (const Sektion& s : o.sektioner)
      if (s.sted == stedKrop && !s.stil.empty() && s.stil[0] != '<' && s.stil != "blok>") ud.push_back(s.tekster);
    return ud;
  }

  // All lines of the printout, page after page.
  std::vector<std::string> Linjer(const std::function<void(print::THiPrintNT&)>& blanket) {
    std::vector<std::string> alle;
    for (const Side& s : Udskriv(blanket)) alle.insert(alle.end(), s.begin(), s.end());
    return alle;
  }
};

}  // namespace quarel::tax_printouts::test
