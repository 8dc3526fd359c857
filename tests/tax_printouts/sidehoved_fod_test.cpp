/*
 * Checks what page headers and footers print: the text behind each cell code on a given page, and
 * the sections a report gets for them. The tests write definition files into a temporary folder,
 * and the functions under test read them back from there by language, 0 for Danish and 1 for
 * English. The files are thus the link between the two sides, and a definition has to be on disk
 * before a code is looked up. Customer names come instead from the work areas the fixture puts in
 * use.
 */
#include "tax_printouts/sidehoved_fod.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>

#include "base/dates.h"
#include "customer_data/work_areas.h"
#include "print/prt_he_fo.h"
#include "support/temp_dir.h"
#include "tax_printouts/optager.h"

namespace quarel::tax_printouts {
namespace {

using test::Optager;

// A definition of that file with nine empty cells per page kind and no line printed.
void TomDefinition(print::TPrintDlg& definition, const std::string& fil) {
  // This changes the object only. The caller fills in what the test needs and then calls
  // SaveToFile, which takes no name and so depends on the one set here.
  definition.FileName = fil;
  print::TPrintDlg::ResetCells(definition.PrtCellsPageOne);
  print::TPrintDlg::ResetCells(definition.PrtCellsRemainPages);
}

// Gives each test an empty folder and work areas of its own. `iBrug` refers to `*omraader`, so it
// must be declared after it: members are built in order and destroyed in reverse.
class SidehovedFod : public ::testing::Test {
 protected:
  testing::TempDir mappe;
  std::unique_ptr<customer_data::Beregningsomraader> omraader = std::make_unique<customer_data::Beregningsomraader>();
  customer_data::OmraaderIBrug iBrug{*omraader};
};

TEST_F(SidehovedFod, TheDefaultFilesNumberThePagesInTheirLanguage) {
  print::TPrintHeaderDlg dk, uk;
  // The name is set before the defaults are loaded. No SaveToFile follows in this test, yet the
  // lookups below find the default texts in the folder.
  dk.FileName = SidehovedFil(mappe.path(), 0);
  dk.IndlaesMedStandardDK();
  uk.FileName = SidehovedFil(mappe.path(), 1);
  uk.IndlaesMedStandardUK();
  for (std::uint16_t side = 1; side <= 3; ++side) {
    // The comparison is exact and includes the two spaces before the total, as in "Side 1 af  3".
    EXPECT_EQ(HovedFodKodeTekst("HEADER3", mappe.path(), 0, side, 3), "Side " + std::to_string(side) + " af  3");
    EXPECT_EQ(HovedFodKodeTekst("HEADER3", mappe.path(), 1, side, 3), "Page " + std::to_string(side) + " of  3");
  }
  // The clock runs on, so only the prefix and the length are compared.
  const std::string klokken = HovedFodKodeTekst("HEADER9", mappe.path(), 0, 2, 3);
  EXPECT_EQ(klokken.substr(0, 4), "Kl. ");
  EXPECT_EQ(klokken.size(), 12u);  // "Kl. hh:mm:ss"
  // Codes that are no cell of a file come back as they are.
  for (const char* kode : {"HEADER0", "HEADER10", "header1", "SIDE", "FOOTERX"})
    EXPECT_EQ(HovedFodKodeTekst(kode, mappe.path(), 0, 1, 1), kode);
  // No footer file: an empty cell.
  EXPECT_EQ(HovedFodKodeTekst("FOOTER1", mappe.path(), 0, 1, 1), "");
}

// The header's date, time and names in the printout's language: "dd/MM/yyyy", a twelve-hour clock with
// AM or PM and " and " in English, "dd-MM-yyyy", a 24-hour clock and " og " in Danish.
TEST_F(SidehovedFod, TheHeadersCodesTakeTheFormatsOfTheirLanguage) {
  // The customer must be married for both names to be joined in the header.
  omraader->stamdata.SetCivilSt(customer_data::Civilstand::Gift);
  omraader->stamdata.SetNavn(1, "Anne Hansen");
  omraader->stamdata.SetNavn(2, "Bo Hansen");
  print::TPrintHeaderDlg dk, uk;
  dk.FileName = SidehovedFil(mappe.path(), 0);
  dk.IndlaesMedStandardDK();
  uk.FileName = SidehovedFil(mappe.path(), 1);
  uk.IndlaesMedStandardUK();
  for (print::TPrintHeaderDlg* d : {&dk, &uk}) {
    // Cells are stored from 0 and their codes count from 1, so index 0 is what HEADER1 prints.
    d->PrtCellsPageOne[0].Text = "%Kundenavne%";
    d->SaveToFile();
  }
  const base::DayNo idag = base::TodayDayNo();
  EXPECT_EQ(HovedFodKodeTekst("HEADER6", mappe.path(), 1, 1, 1), "Date " + base::DayNoToStr(idag, "/", true));
  EXPECT_EQ(HovedFodKodeTekst("HEADER6", mappe.path(), 0, 1, 1), "Dato " + base::DayNoToStr(idag, "-", true));
  const std::string time = HovedFodKodeTekst("HEADER9", mappe.path(), 1, 1, 1);
  // The English hour runs from 1 to 12 without a leading zero: "Time 12:05:09 AM" fits, while
  // "Time 0:05:09 AM" and "Time 01:05:09 AM" do not. The Danish pattern below wants two digits, 00
  // to 23.
  EXPECT_TRUE(std::regex_match(time, std::regex("Time (1[0-2]|[1-9]):[0-5][0-9]:[0-5][0-9] (AM|PM)"))) << time;
  const std::string klokken = HovedFodKodeTekst("HEADER9", mappe.path(), 0, 1, 1);
  EXPECT_TRUE(std::regex_match(klokken, std::regex("Kl\\. ([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]"))) << klokken;
  EXPECT_EQ(HovedFodKodeTekst("HEADER1", mappe.path(), 1, 1, 1), "Anne Hansen and Bo Hansen");
  EXPECT_EQ(HovedFodKodeTekst("HEADER1", mappe.path(), 0, 1, 1), "Anne Hansen og Bo Hansen");
}

TEST_F(SidehovedFod, FirstPageCellsOnPageOneOnly) {
  print::TPrintFooterDlg fod;
  TomDefinition(fod, SidefodFil(mappe.path(), 0));
  // Index 4 is the cell of FOOTER5. Page 1 takes it from the first set, and pages 2 and 4 from the
  // second, where %Side% becomes the page number.
  fod.PrtCellsPageOne[4].Text = "forside";
  fod.PrtCellsRemainPages[4].Text = "side %Side%";
  fod.SaveToFile();
  EXPECT_EQ(HovedFodKodeTekst("FOOTER5", mappe.path(), 0, 1, 4), "forside");
  EXPECT_EQ(HovedFodKodeTekst("FOOTER5", mappe.path(), 0, 2, 4), "side 2");
  EXPECT_EQ(HovedFodKodeTekst("FOOTER5", mappe.path(), 0, 4, 4), "side 4");
}

TEST_F(SidehovedFod, OneSectionPerPrintedLine) {
  print::TPrintHeaderDlg hoved;
  TomDefinition(hoved, SidehovedFil(mappe.path(), 0));
  hoved.IncludeLinePageOne = {false, true, false};
  hoved.IncludeLineRemainPages = {true, false, true};
  hoved.SaveToFile();

  Optager o;
  TilfoejSidehovedSektioner(o, mappe.path(), 0);
  ASSERT_EQ(o.sektioner.size(), 5u);
  EXPECT_EQ(o.sektioner[0].sted, stedKropNyTabel);
  EXPECT_EQ(o.sektioner[1].sted, stedSidehoved);
  EXPECT_DOUBLE_EQ(o.sektioner[1].hoejde, 0.1);
  EXPECT_EQ(o.sektioner[2].sted, stedFoersteSidehoved);
  EXPECT_EQ(o.sektioner[2].stil, "FPHeaderLine2");
  EXPECT_EQ(o.sektioner[2].tekster, (std::vector<std::string>{"#CHEADER4#c", "#CHEADER5#c", "#CHEADER6#c"}));
  EXPECT_EQ(o.sektioner[3].stil, "RPHeaderLine1");
  EXPECT_EQ(o.sektioner[3].sted, stedSidehoved);
  EXPECT_EQ(o.sektioner[4].tekster, (std::vector<std::string>{"#CHEADER7#c", "#CHEADER8#c", "#CHEADER9#c"}));

  // The English file does not exist: only the two blank sections; no footer file: nothing.
  Optager engelsk;
  TilfoejSidehovedSektioner(engelsk, mappe.path(), 1);
  TilfoejSidefodSektioner(engelsk, mappe.path(), 1);
  ASSERT_EQ(engelsk.sektioner.size(), 2u);
  EXPECT_TRUE(engelsk.sektioner[0].stil.empty());
  EXPECT_TRUE(engelsk.sektioner[1].stil.empty());
}

}  // namespace
}  // namespace quarel::tax_printouts
