/*
 * Checks the text printed for a single header cell: the choice of cell, the replacement of codes
 * between percent signs, and the values a parser holds on to. The fixture saves a definition with
 * one filled cell for page one and one for the remaining pages.
 */
#include "tax_printouts/std_skat_kode_parser.h"

#include <gtest/gtest.h>

#include <memory>

#include "customer_data/kunde_laas.h"
#include "customer_data/work_areas.h"
#include "support/temp_dir.h"

namespace quarel::tax_printouts {
namespace {

class HovedTekst : public ::testing::Test {
 protected:
  HovedTekst() {
    omraader->stamdata.SetNavn(1, "Hansen #1");
    omraader->stamdata.SetCivilSt(customer_data::Civilstand::Ugift);
    definition.FileName = dir.file("HeadDK2014.dat");
    print::TPrintDlg::ResetCells(definition.PrtCellsPageOne);
    print::TPrintDlg::ResetCells(definition.PrtCellsRemainPages);
    definition.PrtCellsPageOne[2].Text = "Side %Side% af %Sider ialt%";
    definition.PrtCellsRemainPages[0].Text = "%Kundenavne%, %Side%/%Sider ialt% - %Side%";
    definition.SaveToFile();
  }

  testing::TempDir dir;
  std::unique_ptr<customer_data::Beregningsomraader> omraader = std::make_unique<customer_data::Beregningsomraader>();
  customer_data::OmraaderIBrug iBrug{*omraader};
  print::TPrintHeaderDlg definition;
};

TEST_F(HovedTekst, PageNumberAndCountTakeTheirPlaces) {
  // The arguments after the definition are the page kind (0 for page one, 1 for the rest), the
  // cell counted from 1, a parser or null, the page total and the page number.
  EXPECT_EQ(UdskriftHovedTekst(definition, 0, 3, nullptr, 5, 2), "Side 2 af 5");
  // The customer's name is data: its "#" prints as written.
  EXPECT_EQ(UdskriftHovedTekst(definition, 1, 1, nullptr, 12, 10), "Hansen ##1, 10/12 - 10");
  EXPECT_EQ(UdskriftHovedTekst(definition, 1, 2, nullptr, 12, 10), "");
}

TEST_F(HovedTekst, AGivenParserKeepsTheValuesItWasMadeWith) {
  // The parser is made before the name changes and still gives "Hansen ##1"; with null the current
  // name is used.
  auto parser = print::TPrtTextParser::Make<TStdSkatKodeParser>(definition);
  omraader->stamdata.SetNavn(1, "Jensen");
  EXPECT_EQ(UdskriftHovedTekst(definition, 1, 1, parser.get(), 1, 1), "Hansen ##1, 1/1 - 1");
  EXPECT_EQ(UdskriftHovedTekst(definition, 1, 1, nullptr, 1, 1), "Jensen, 1/1 - 1");
}

}  // namespace
}  // namespace quarel::tax_printouts
