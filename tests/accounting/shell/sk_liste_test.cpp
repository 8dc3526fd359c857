// The transfer listing: its entries from the accounts, the grid's rows, the person columns and the printout's sections.

#include "accounting/shell/sk_liste.h"

#include <gtest/gtest.h>

#include "accounting/calc/shared.h"
#include "accounting/capital_items.h"
#include "accounting/statements/sk_sektioner.h"
#include "platform/user_interaction.h"

namespace quarel::accounting {
namespace {

// Builds the listing from a small set of accounts and follows it through its stages: a list of
// headings and lines, the rows of a grid, and the sections of a printout. The fixture fills the
// accounts and turns the list into short texts that can be compared at once. Building the list
// also sets the first and last person, which decide the columns shown. Filling a grid takes the
// list over, so it must be built again before it is used once more.
class SKListe : public ::testing::Test {
 protected:
  // Civil status 1 gives a listing for persons 1 and 2; status 2 gives one for person 1 only.
  SKListe() { Stamdata(1); }
  void Stamdata(int civilSt) {
    customer_data::StamdataRecType sd;
    sd.SetCivilSt(static_cast<std::uint8_t>(civilSt));
    k_.SaetStamdata(sd);
  }
  void Loen(int person, double indkomst, double aSkat) {
    auto l = std::make_unique<TLonIndkObj>();
    l->SkNr = 202;
    l->SetIndkomst(1, indkomst);
    l->SetASkat(1, aSkat);
    TilfoejPost(*kunde_.GetPerson(person).LonIndkList, std::move(l));
  }
  void Bankrente(double rente) {
    auto b = std::make_unique<TBankMlmObj>();
    b->Andel1 = 100;
    b->SetNettoRente(1, rente);
    TilfoejPost(*kunde_.BankMlmListe, std::move(b));
  }
  // Each entry as "H<type> text" or "<SK number>".
  std::vector<std::string> Poster() {
    // Built anew from the accounts on each call, so changes between two calls show, and foerste_
    // and sidste_ are set with it.
    list_ = ByggSKListe(k_, foerste_, sidste_);
    std::vector<std::string> ud;
    for (std::int32_t i = 0; i < list_->Count(); ++i) {
      // An entry of any other type leaves no text here, so these comparisons would not reveal it.
      if (const auto* o = dynamic_cast<const TOverskriftObj*>(list_->GetItem(i)))
        ud.push_back("H" + std::to_string(o->Type) + " " + o->Tekst);
      else if (const auto* l = dynamic_cast<const TSKLineObj*>(list_->GetItem(i)))
        ud.push_back(std::to_string(l->SkNr));
    }
    return ud;
  }
  using V = std::vector<std::string>;

  TRKundeObj kunde_;
  TAcctContext k_{kunde_};
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};
  std::unique_ptr<base::TObjList> list_;
  int foerste_ = 0, sidste_ = 0;
};

TEST_F(SKListe, HeadingsStandOnlyOverLines) {
  EXPECT_EQ(Poster(), V{});

  Loen(1, 1000, 0);
  Bankrente(50);
  EXPECT_EQ(Poster(), (V{"H0 ", "H1 Personlig indkomst", "202", "H1 Kapitalindkomst", "233"}));

  // With its only line gone, the heading for capital income must go too.
  kunde_.BankMlmListe->Clear();
  Loen(2, 0, 300);  // A tax only
  EXPECT_EQ(Poster(), (V{"H0 ", "H1 Personlig indkomst", "202", "H1 Betalte skatter", "H2 A conto skat", "1131"}));
  EXPECT_EQ(foerste_, 1);
  EXPECT_EQ(sidste_, 2);
}

TEST_F(SKListe, DaysComeBeforeTheSeafarersIncomeAndAnAmountThatRoundsToZeroIsListed) {
  auto so = std::make_unique<TSoIndkObj>();
  so->SkNr = 272;
  // Not zero, but shown as "0": whether a line is listed is decided by the amount before rounding.
  so->SetIndkomst(1, 0.4);
  so->Dage = 200;
  TilfoejPost(*kunde_.GetPerson(1).SoIndkList, std::move(so));
  EXPECT_EQ(Poster(), (V{"H0 ", "H1 Personlig indkomst", "H2 Sømandsindkomst", "717", "272"}));

  ui::GridModel grid(1, 4);
  TUdSKTabel tabel;
  tabel.FyldTabel(grid, std::move(list_));
  // One row for each entry. The empty H0 heading becomes row 0 with the column titles, so 717 and
  // 272 stand in rows 3 and 4.
  ASSERT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.DisplayText(0, 0), "Overførsel til selvangivelse/skatteberegning");
  EXPECT_EQ(grid.DisplayText(0, 1), "SK-nr.");
  EXPECT_EQ(grid.DisplayText(0, 2), "Person 1");
  EXPECT_EQ(grid.DisplayText(0, 3), "Person 2");
  EXPECT_EQ(grid.DisplayText(3, 1), "717");
  EXPECT_EQ(grid.DisplayText(3, 2), "200");
  EXPECT_EQ(grid.DisplayText(4, 1), "272");
  EXPECT_EQ(grid.DisplayText(4, 2), "0");
  EXPECT_EQ(tabel.Handler().GetCellJust(4, 1), 1);
  EXPECT_EQ(tabel.Handler().GetCellJust(4, 2), 2);
}

TEST_F(SKListe, OnePersonHidesTheOtherColumnAndWidensTheText) {
  Stamdata(2);
  Loen(1, 1234.5, 0);
  const V poster = Poster();
  EXPECT_EQ(foerste_, 1);
  EXPECT_EQ(sidste_, 1);
  ui::GridModel grid(1, 4);
  TUdSKTabel tabel;
  tabel.VisPerson2Kolonne(sidste_ == 2);
  tabel.FyldTabel(grid, std::move(list_));
  EXPECT_TRUE(grid.ColumnHidden(3));
  EXPECT_FALSE(grid.ColumnHidden(2));
  // Shown in whole kroner with the half rounded up and a point for thousands: 1234.5 becomes
  // "1.235".
  EXPECT_EQ(grid.DisplayText(2, 2), "1.235");
  const auto& info = tabel.Handler().ColInfos();
  // The 75 of the hidden person column goes to the text column, which keeps the total width.
  // Showing the column again takes it back.
  EXPECT_EQ(info[0].Width, 120 + 75);
  EXPECT_EQ(info[3].Width, 0);
  tabel.VisPerson2Kolonne(true);
  EXPECT_EQ(info[0].Width, 120);
  EXPECT_FALSE(grid.ColumnHidden(3));
}

TEST_F(SKListe, AnEntryTheListingCannotShowIsRefused) {
  // A type the table does not know. The cases cover this and a known heading object with an
  // unknown heading type, 3.
  struct Fremmed : base::TObjBase {};
  const std::pair<std::function<void(base::TObjList&)>, std::string> tilfaelde[] = {
      {[](base::TObjList& l) { TilfoejOverskrift(l, 3, "X"); }, "Printfejl: Ulovlig overskrifts objekttype = 1"},
      {[](base::TObjList& l) { l.Add(std::make_unique<Fremmed>()); }, "Printfejl: Ulovlig objekttype = 1"},
  };
  for (const auto& [tilfoej, tekst] : tilfaelde) {
    auto list = std::make_unique<base::TObjList>();
    // Passed over without a row but still counted, so the faulty entry after it is reported as
    // number 1, counted from 0.
    list->Add(std::make_unique<TBlockObj>());  // skipped
    tilfoej(*list);
    ui::GridModel grid(1, 4);
    TUdSKTabel tabel;
    try {
      tabel.FyldTabel(grid, std::move(list));
      ADD_FAILURE() << tekst;
    } catch (const TResult1Exception& e) {
      EXPECT_EQ(e.what(), tekst);
    }
  }
}

TEST_F(SKListe, ThePrintoutsSectionsAndTheRepeatedColumnTitles) {
  Loen(1, 1000, 0);
  ui::GridModel grid(1, 4);
  TUdSKTabel tabel;
  tabel.FyldTabel(grid, ByggSKListe(k_, foerste_, sidste_));
  print::THiPrintNT hp;
  // The callback adds two blank page header sections, and the column titles are expected between
  // them, at index 1 of three.
  tabel.OpbygUdskrift(hp, [](print::THiPrintNT& w) {
    w.AddBlankSection(print::kPlacePageHeader, 0.1);
    w.AddBlankSection(print::kPlacePageHeader, 0.1);
  });
  ASSERT_EQ(hp.SectionDefs.size(), 4u);
  ASSERT_EQ(hp.PageHeaderSections.size(), 3u);
  const auto* titler = dynamic_cast<const print::TSection*>(hp.PageHeaderSections[1].get());
  ASSERT_NE(titler, nullptr);
  EXPECT_EQ(titler->DefName, "KOLONNEOVER");
  EXPECT_EQ(titler->Texts, (std::vector<std::string>{TUdSKTabel::kOverskrift, "SK-nr.", "Person 1", "Person 2"}));
  // The spacer, then the grid's rows by the names of their types.
  ASSERT_EQ(hp.BodySections.size(), 2u + 3u);
  EXPECT_EQ(dynamic_cast<const print::TSection&>(*hp.BodySections[3]).DefName, "Tekst");
  EXPECT_NE(hp.FindSectionDef("Tekst"), nullptr);

  // Found in capitals although the rows use "Tekst", so the lookup does not depend on case.
  const print::TSectionDef& tekst = *hp.FindSectionDef("TEKST");
  const print::TSectionDef& over = *hp.FindSectionDef("KOLONNEOVER");
  // Amounts and their titles are justified differently: 2 in the text rows, 1 in the title row.
  EXPECT_EQ(tekst.CellJusts[2], 2);
  EXPECT_EQ(over.CellJusts[2], 1);
  EXPECT_EQ(over.Fonts[0].Name, "Times New Roman");
  EXPECT_EQ(over.Fonts[0].Size, 12);
  EXPECT_EQ(tekst.Widths, (std::vector<double>{10.0, 1.5, 2.0, 2.0}));
  EXPECT_EQ(over.ShadeColors[3], 0xC8C8C8u);

  // A fresh printout, so that it holds only the definitions made without graphics: every line must
  // be 0 and the shade white.
  print::THiPrintNT udenGrafik;
  DefinerSKSektionKolonneOver(udenGrafik, false);
  DefinerSKSektionTekst(udenGrafik, false);
  for (const auto& def : udenGrafik.SectionDefs) {
    for (const auto* regler : {&def->TopLines, &def->BotLines, &def->LeftLines, &def->RightLines})
      for (const auto r : *regler) EXPECT_EQ(r, 0) << def->Name;
    EXPECT_EQ(def->ShadeColors[0], 0xFFFFFFu);
  }
}

}  // namespace
}  // namespace quarel::accounting
