// The printout base writes into the print engine's section writer: its styles become the writer's
// definitions and its lines the writer's body, on paper and in RTF alike.

#include "tax_printouts/hi_print_skriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "customer_data/work_areas.h"
#include "support/isolated_folders.h"
#include "tax_printouts/optager.h"
#include "tax_printouts/print_global.h"

namespace quarel::tax_printouts {
namespace {

TEST(HiPrintSkriver, StylesAndLinesOfThePrintoutBaseReachTheSectionWriter) {
  testing::IsolatedFolders mapper;
  test::KopierRapportTekster(mapper.program());
  std::filesystem::copy_file(mapper.program() + "/basis_14.DK", mapper.program() + "/04037_14.DK",
                             std::filesystem::copy_options::overwrite_existing);
  auto omraader = std::make_unique<customer_data::Beregningsomraader>();
  customer_data::OmraaderIBrug iBrug{*omraader};

  print::THiPrintNT hiPrint;
  TPrintGlobal udskrift(std::make_unique<THiPrintSkriver>(hiPrint));
  udskrift.SaetSprog(0);
  udskrift.DefinerSektioner();
  udskrift.DefinerKorteKolonner();
  udskrift.DefinerSideOverskrift();
  EXPECT_EQ(hiPrint.SectionDefs.size(), 73u);
  ASSERT_NE(hiPrint.FindSectionDef("OverskriftCenterGraa"), nullptr);

  // The styles are defined once per printout: a second time is a fault of the printout.
  try {
    udskrift.DefinerSektioner();
    ADD_FAILURE() << "a second definition was accepted";
  } catch (const print::EHiPrintNT& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Der findes allerede en sektions-definition med navnet \"", 0), 0u)
        << e.what();
  }

  udskrift.SkrivBeloebLinjeK1K2("04037", 0, 1, "0", "0", 0, true);
  // The line itself among what the writer put in the body (spacers and block marks beside it).
  std::vector<std::vector<std::string>> linjer;
  for (const auto& sektion : hiPrint.BodySections)
    if (const auto* linje = dynamic_cast<const print::TSection*>(sektion.get())) linjer.push_back(linje->Texts);
  EXPECT_EQ(linjer, (std::vector<std::vector<std::string>>{{"Kommune", "0", "0"}}));
  hiPrint.BeginRTF(false, 29.7, 21.0, 2.0, 1.5, 1.5, 1.5, 0.8, 0.8);
  EXPECT_NE(hiPrint.GetRTFText().find("Kommune"), std::string::npos);
  hiPrint.EndRTF();
}

}  // namespace
}  // namespace quarel::tax_printouts
