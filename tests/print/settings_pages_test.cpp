#include <gtest/gtest.h>

#include <sstream>

#include "print/docu_pages.h"
#include "print/engine_context.h"
#include "print/settings_obj.h"

namespace quarel::print {
namespace {

std::vector<std::string> Infos(const base::TObjList& list) {
  std::vector<std::string> infos;
  for (std::int32_t i = 0; i < list.Count(); ++i) infos.push_back(list.GetItem(i)->InfoStr());
  return infos;
}

TEST(Settings, ChangeCodesComeInTheirFixedOrder) {
  TSettingsObj settings;
  settings.Rec.OLMARGIN = 2.0;
  settings.Rec.FONTNAME = "Arial";
  settings.Rec.BOLD = true;
  EXPECT_EQ(Infos(*settings.GetAllCodes(false)),
            (std::vector<std::string>{"<LINESPACE:     1,000>", "<LMARGIN:     2,000>", "<RMARGIN:     0,000>",
                                      "<TMARGIN:     0,000>", "<BMARGIN:     0,000>", "<LINDENT:     0,000>",
                                      "<RINDENT:     0,000>", "<FONTNAME:Arial>", "<FONTSIZE:12>", "<BOLD:true>",
                                      "<ITALIC:false>", "<UNDERLINE:false>", "<STRIKEOUT:false>", "<FONTCOLOR:0>",
                                      "<PORTRAIT:false>"}));
  EXPECT_EQ(Infos(*settings.GetAllCodes(true)),
            (std::vector<std::string>{"<FONTNAME:Arial>", "<FONTSIZE:12>", "<BOLD:true>", "<ITALIC:false>",
                                      "<UNDERLINE:false>", "<STRIKEOUT:false>", "<FONTCOLOR:0>"}));
  EXPECT_EQ(settings.GetChangeCodes(settings.Rec, false, false)->Count(), 0);
  TSettingsRec old = settings.Rec;
  old.RightIndent = 0.5;
  EXPECT_EQ(Infos(*settings.GetChangeCodes(old, false, false)), (std::vector<std::string>{"<RINDENT:     0,000>"}));
}

// A print component with its own side margins and orientation.
struct TComponent : TPrintComponentLink {
  double GetLeftMargin() const override { return 1.5; }
  double GetRightMargin() const override { return 2.5; }
  TPrinterOrientation GetPrintOrient() const override { return TPrinterOrientation::poPortrait; }
};

TEST(Settings, TakeTheSideMarginsAndOrientationOfTheComponentWhoseRunIsOpen) {
  EngineContext().Reset();
  EXPECT_EQ(TSettingsObj().Rec, TSettingsRec{});
  EXPECT_EQ(TSettingsObj().Rec.ORIENT, kOrientLandscape);
  const TComponent component;
  EngineContext().CurrentComponent = &component;
  TSettingsRec expected;
  expected.OLMARGIN = 1.5;
  expected.ORMARGIN = 2.5;
  expected.ORIENT = kOrientPortrait;
  EXPECT_EQ(TSettingsObj().Rec, expected);
  EngineContext().Reset();
}

TEST(Settings, TheDumpEndsWithTheOrientation) {
  for (const auto& [orient, text] : {std::pair{kOrientPortrait, "Portrait"}, std::pair{std::uint8_t{7}, "LandScape"}}) {
    TSettingsRec rec;
    rec.ORIENT = orient;
    std::ostringstream out;
    WriteSettingsTxt(out, rec, 0);
    std::string dump = out.str();
    dump.pop_back();
    EXPECT_EQ(dump.substr(dump.rfind('\n') + 1), std::string("  ORIENT") + std::string(11, ' ') + text);
  }
}

TEST(EmbeddedPages, ACopiedTableHeadIsIndependent) {
  TTblHeadObj head;
  head.Page->GetLine(0)->AddCode(std::make_unique<TCodeStrObj>(0, "Kolonne"));
  const auto copy = base::CloneAs(head);
  EXPECT_TRUE(copy->Page->IsEqual(head.Page.get()));
  copy->Page->GetLine(0)->DeleteCodes();
  EXPECT_EQ(head.Page->GetLine(0)->CodeCount(), 1);
}

TEST(DocumentPages, AHeaderCopyHasANewTableDefinitionWithoutCells) {
  THeaderObj header;
  header.Settings.FONTSIZE = 9;
  header.Page->GetLine(0)->AddCode(std::make_unique<TCodeStrObj>(0, "Kunde"));
  header.Tab->AddTab(tabLeft, 4.0);
  header.Table->GetCell(2).SetWidth(3.0F);
  const auto copy = base::CloneAs(header);
  EXPECT_EQ(copy->Table->GetCellCount(), 0);
  EXPECT_TRUE(copy->Table->IsEqual(TTableObj().Clone().get()));
  EXPECT_EQ(copy->Settings, header.Settings);
  EXPECT_TRUE(copy->Page->IsEqual(header.Page.get()));
  EXPECT_EQ(copy->Tab->TabCount(), 1);
}

TEST(DocumentPages, ANewPageAndItsCopyAreEmptyAndUnsplit) {
  TDocuPageObj page;
  const auto copy = base::CloneAs(page);
  for (const TDocuPageObj* p : {&page, copy.get()}) {
    EXPECT_EQ(p->PageFlag, 1);
    EXPECT_EQ(p->HorzPage->Count, 0);
    EXPECT_EQ(p->HorzPage->HorzPageNr, 0);
    EXPECT_EQ(p->Page->LineCount(), 1);
    EXPECT_EQ(p->Header->Page->LineCount(), 1);
    EXPECT_EQ(p->GetLine(1), nullptr);
  }
  EXPECT_NE(copy->Header.get(), page.Header.get());
}

}  // namespace
}  // namespace quarel::print
