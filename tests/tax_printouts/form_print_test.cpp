// The print host on a real customer: written, opened and calculated as the program does, printed as a
// printout of three pages on the fixed-metric device with the user's headers and footers; the foreign
// income texts of the printout base from the customer's foreign-income record.
#include "tax_printouts/form_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "customer_data/udland_obj.h"
#include "customer_data/udland_rec.h"
#include "customer_data/work_areas.h"
#include "print/fixed_metric_device.h"
#include "print/prt_he_fo.h"
#include "tax_printouts/optager.h"
#include "tax_printouts/proeveudskrift.h"
#include "tax_printouts/sidehoved_fod.h"
#include "tax_printouts/udskrift_kunde.h"

namespace quarel::tax_printouts {
namespace {

using SideLinjer = std::vector<std::string>;
using test::SkrivPrintIndstilling;

// Searches for part of a line, since a header or footer line holds several cells and a whole-line
// comparison would fail on the neighbouring ones. Blanks count; a page without lines gives false.
bool HarLinjen(const SideLinjer& side, const std::string& tekst) {
  return std::any_of(side.begin(), side.end(), [&](const std::string& l) { return l.find(tekst) != std::string::npos; });
}

class PrintHost : public test::UdskriftKunde {
 protected:
  // The pages of the test printout in the language, as the fixed printer dumps them.
  std::vector<SideLinjer> Udskriv(std::uint8_t sprog) {
    // The printing comes first because the job is read back from its System(). The form is made
    // current because TilfoejSidehovedOgFod throws EReportException when there is no current form.
    print::TFixedMetricPrinting printere;
    TFormPrint form;
    TAktuelFormPrint aktuel(form);
    test::ProeveUdskrift udskrift(b(), sprog);
    form.SaetSektionsSkriver(udskrift.hp);
    form.Print();
    return printere.System().LastJobPages();
  }
};

// The header and footer files are written before Udskriv runs, which is how the dialogs' contents
// reach a printout that never sees the dialog objects.
TEST_F(PrintHost, ThreePagesWithTheDefaultHeadersAndTheFooterOfEachPage) {
  print::TPrintHeaderDlg hoved;
  hoved.FileName = SidehovedFil(Mappe(), 0);
  // FileName has to be set first. No SaveToFile follows for the header, yet the pages are expected
  // to carry it, so this call is what puts the defaults where the printout finds them.
  hoved.IndlaesMedStandardDK();
  print::TPrintFooterDlg fod;
  fod.FileName = SidefodFil(Mappe(), 0);
  print::TPrintDlg::ResetCells(fod.PrtCellsPageOne);
  print::TPrintDlg::ResetCells(fod.PrtCellsRemainPages);
  // Of the three lines only the first is switched on, for the first page and for the remaining
  // pages alike. A line has three cells, so cell 1, filled below, belongs to it.
  fod.IncludeLinePageOne = {true, false, false};
  fod.IncludeLineRemainPages = {true, false, false};
  fod.PrtCellsPageOne[1].Text = "forsidens fod";
  // %Side% is replaced at printing by the page number: page 2 is expected to read "fod af side 2".
  fod.PrtCellsRemainPages[1].Text = "fod af side %Side%";
  fod.SaveToFile();

  const std::vector<SideLinjer> sider = Udskriv(0);
  ASSERT_EQ(sider.size(), 3u);
  // The time of printing differs from run to run, so only its shape is checked.
  const std::regex klokken("Kl\\. [0-2][0-9]:[0-5][0-9]:[0-5][0-9]");
  for (std::size_t i = 0; i < 3; ++i) {
    const SideLinjer& side = sider[i];
    const std::string nr = std::to_string(i + 1);
    // The two blanks before the total are part of the expected text, as HarLinjen does not
    // normalise blanks.
    EXPECT_TRUE(HarLinjen(side, "Side " + nr + " af  3")) << nr;
    EXPECT_TRUE(std::any_of(side.begin(), side.end(), [&](const std::string& l) { return std::regex_search(l, klokken); }))
        << nr;
    EXPECT_TRUE(HarLinjen(side, "Prøveudskrift, afsnit " + nr)) << nr;
    // The first page's footer on the first page, the others' on the rest.
    EXPECT_EQ(HarLinjen(side, "forsidens fod"), i == 0) << nr;
    // Comparing with i > 0 checks both ways: pages 2 and 3 must have this footer, and page 1 must
    // not.
    EXPECT_EQ(HarLinjen(side, "fod af side " + nr), i > 0) << nr;
  }
  // The customer and the calculation's figures: 8 % of 400,000 and the personal income after it.
  EXPECT_TRUE(HarLinjen(sider[0], "Jens Ærø"));
  EXPECT_TRUE(HarLinjen(sider[0], "32.000"));
  EXPECT_TRUE(HarLinjen(sider[0], "368.000"));
  EXPECT_TRUE(HarLinjen(sider[2], "108.669"));  // 22,211 + 15,010 + 71,448
}

TEST_F(PrintHost, HeaderCellsFollowTheLanguageOfThePrintoutNotTheEnglishSetting) {
  // Both header files must exist, so that a wrong choice of language shows up as the other
  // language's text and not as a missing header.
  print::TPrintHeaderDlg dk, uk;
  dk.FileName = SidehovedFil(Mappe(), 0);
  dk.IndlaesMedStandardDK();
  uk.FileName = SidehovedFil(Mappe(), 1);
  uk.IndlaesMedStandardUK();
  struct Tilfaelde {
    std::uint8_t sprog;
    bool engelsk;
    const char* side2;
  };
  // Language and setting are crossed: language 1 with the English setting off, language 0 with it
  // on. A printout that followed the setting would give the wrong text in both cases.
  for (const Tilfaelde& t : {Tilfaelde{1, false, "Page 2 of  3"}, Tilfaelde{0, true, "Side 2 af  3"}}) {
    SkrivPrintIndstilling("Engelsk", t.engelsk);
    const std::vector<SideLinjer> sider = Udskriv(t.sprog);
    ASSERT_EQ(sider.size(), 3u);
    EXPECT_TRUE(HarLinjen(sider[1], t.side2)) << t.side2;
  }
}

TEST_F(PrintHost, LineStylesAreDefinedForThePrintedLinesOnly) {
  print::TPrintHeaderDlg hoved;
  hoved.FileName = SidehovedFil(Mappe(), 0);
  print::TPrintDlg::ResetCells(hoved.PrtCellsPageOne);
  print::TPrintDlg::ResetCells(hoved.PrtCellsRemainPages);
  hoved.IncludeLinePageOne = {false, true, false};
  hoved.SaveToFile();

  TFormPrint form;
  TAktuelFormPrint aktuel(form);
  print::THiPrintNT hp;
  TilfoejSidehovedOgFod(hp, 0);
  ASSERT_EQ(hp.FirstPageHeaderSections.size(), 1u);
  // The section list holds a more general type, so the cast is needed to reach DefName and Texts.
  // The assertion after it ends the test before a null pointer is read.
  const auto* linje2 = dynamic_cast<const print::TSection*>(hp.FirstPageHeaderSections[0].get());
  ASSERT_NE(linje2, nullptr);
  EXPECT_EQ(linje2->DefName, "FPHeaderLine2");
  EXPECT_EQ(linje2->Texts, (std::vector<std::string>{"#CHEADER4#c", "#CHEADER5#c", "#CHEADER6#c"}));
  ASSERT_NE(hp.FindSectionDef("FPHeaderLine2"), nullptr);
  EXPECT_EQ(hp.FindSectionDef("FPHeaderLine2")->CellCount, 3);
  EXPECT_EQ(hp.SectionDefs.size(), 1u);
  // The two blank header sections; no footer file, no footer.
  EXPECT_EQ(hp.PageHeaderSections.size(), 1u);
  EXPECT_EQ(hp.BodySections.size(), 1u);
  EXPECT_TRUE(hp.PageFooterSections.empty() && hp.FirstPageFooterSections.empty());
}

TEST_F(PrintHost, MissingFilesGiveOnlyTheTwoBlankHeaderSections) {
  TFormPrint form;
  TAktuelFormPrint aktuel(form);
  print::THiPrintNT hp;
  // Neither language's file has been written in this test, so nothing but the blank sections can
  // be added.
  TilfoejSidehovedOgFod(hp, 1);
  EXPECT_TRUE(hp.SectionDefs.empty());
  ASSERT_EQ(hp.PageHeaderSections.size(), 1u);
  ASSERT_EQ(hp.BodySections.size(), 1u);
  EXPECT_TRUE(hp.BodySections[0]->TableStart);
  EXPECT_TRUE(hp.FirstPageHeaderSections.empty() && hp.PageFooterSections.empty() &&
              hp.FirstPageFooterSections.empty());
  // Printed, the pages carry the body only.
  const std::vector<SideLinjer> sider = Udskriv(1);
  ASSERT_EQ(sider.size(), 3u);
  // With a header file, language 1 would print "Page 1 of  3" here, so the bare word is enough to
  // show that there is no header.
  EXPECT_FALSE(HarLinjen(sider[0], "Page"));
}

// A preview that answers as its user did.
class SvarendeVisning : public print::TViewPrint0 {
 public:
  explicit SvarendeVisning(std::uint8_t svar) : svar_(svar) {}
  // The answer decides what PreviewAndPrint does next: 2 sends the job to the printer, 1 ends
  // without one.
  std::uint8_t Execute() override { return svar_; }
  print::TPrintCanvas* PaintBoxCanvas() override { return nullptr; }
  print::TDevRect PaintBoxRect() const override { return {0, 0, 800, 600}; }

 private:
  std::uint8_t svar_;
};

TEST_F(PrintHost, ThePreviewPrintsOnlyWhenTheUserChosePrint) {
  // 0 stands for a form without any preview, which must not print either. The expected job counts
  // are thus 0, 0 and 1.
  for (int svar : {0, 1, 2}) {
    // A new printing for each round starts with an empty job list, so a job from one answer cannot
    // be counted for the next.
    print::TFixedMetricPrinting printere;
    TFormPrint form(svar == 0 ? nullptr : std::make_unique<SvarendeVisning>(static_cast<std::uint8_t>(svar)));
    TAktuelFormPrint aktuel(form);
    test::ProeveUdskrift udskrift(b(), 0);
    form.SaetSektionsSkriver(udskrift.hp);
    form.PreviewAndPrint();
    EXPECT_EQ(printere.System().Jobs.size(), svar == 2 ? 1u : 0u) << svar;
  }
}

TEST_F(PrintHost, TheCurrentFormLastsTheRun) {
  print::THiPrintNT hp;
  // No TAktuelFormPrint exists yet, so there is no current form to take the settings folder from.
  EXPECT_THROW(TilfoejSidehovedOgFod(hp, 0), EReportException);
  {
    TFormPrint form;
    TAktuelFormPrint aktuel(form);
    EXPECT_EQ(FormPrint(), &form);
    EXPECT_EQ(form.IndstillingsMappe(), Mappe());
  }
  // The inner block has ended, and the destructor of aktuel has taken the form back as the current
  // one. Without the block the pointer would still be set here.
  EXPECT_EQ(FormPrint(), nullptr);
}

// A customer with income from abroad: wages, two country components and one left without a method.
class UdlandsTekster : public PrintHost {
 protected:
  void Kunde(customer_data::TPrvdSkatKundeObj& skat) override {
    namespace cd = customer_data;
    skat.SetUdlandActive(1);
    cd::UdlandRecType& rec = skat.GetUdlandObj()->Record();
    rec.Blok(1).SetTekst(cd::loen::kLand, cd::loen::kLandTegn, "Norge");
    // Fills one country component: the country's number, the name as typed, and the relief method.
    // The wages in block 1 have a layout of their own and get only a typed name.
    const auto land = [&](int komponent, std::int32_t nr, const char* tekst, std::uint8_t metode) {
      rec.Blok(komponent).SetHeltal(cd::land::kLandId, nr);
      rec.Blok(komponent).SetTekst(cd::land::kLand, cd::land::kLandTegn, tekst);
      rec.Blok(komponent).SetByte(cd::land::kIndkLempelse, metode);
    };
    land(4, 0, "Tyskland", 0);
    // The typed name differs on purpose from the table's name for number 3, "Sverige", so the test
    // can tell which of the two is printed. Number 1 below keeps its typed "Atlantis".
    land(5, 3, "Svenskland", 3);
    land(6, 1, "Atlantis", 1);
    // Nothing is typed, so "Storbritannien" can come only from number 2. Method 9 has no text and
    // gives an empty relief.
    land(19, 2, "", 9);
  }
};

TEST_F(UdlandsTekster, CountryAndReliefOfEachKind) {
  test::KopierRapportTekster(folders.program());
  // No block 20 is filled in, so kind 20 takes its country from this field: 3 is Sverige, as in
  // component 5.
  customer_data::Omraader().skatRec.SetToggle("2902", 1, 3);
  TPrintGlobal udskrift(std::make_unique<test::Optager>());
  struct Tilfaelde {
    std::uint8_t sprog, art;
    const char* land;
    const char* lempelse;  // nil: not looked at
  };
  // Kind 20 shows that the country is translated while its relief text is the same in both
  // languages. Kind 21 has no country and must leave the relief as the caller had it.
  const Tilfaelde tabel[] = {
      {0, 1, "Norge", nullptr},
      {0, 5, "Sverige", "Credit"},  // a country of the table by its number, not as typed
      {0, 6, "Atlantis", "Eksemption med progressionsforbehold"},
      {1, 6, "Atlantis", "Exemption with progression"},
      {0, 19, "Storbritannien", ""},
      {0, 3, "D.I.S. (Dansk Internationalt Skibsregister)", ""},
      {0, 4, "Tyskland", "Ligningslovens § 33"},
      {0, 20, "Sverige", "Omvendt credit"},
      {1, 20, "Sweden", "Omvendt credit"},
      {0, 21, "", "som før"},
  };
  for (const Tilfaelde& t : tabel) {
    udskrift.SaetSprog(t.sprog);
    // Both strings start with a value no lookup gives, which separates a text that was emptied
    // (kind 19's relief) from one that was not touched (kind 21's relief).
    std::string lempelse = "som før", land = "som før";
    udskrift.HentUdlandTekster(t.art, lempelse, land);
    if (t.land != nullptr) {
      EXPECT_EQ(land, t.land) << int{t.art};
    }
    if (t.lempelse != nullptr) {
      EXPECT_EQ(lempelse, t.lempelse) << int{t.art};
    }
  }
}

}  // namespace
}  // namespace quarel::tax_printouts
