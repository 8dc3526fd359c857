/*
 * Collects the rows of a printout and writes them later through the table component of ProgPrint.
 * A section definition describes a row's cells in parallel lists, and a section holds only texts
 * and the definition's name, which is looked up again at print time. The Add methods put sections
 * into one list per place; block protection is queued as marks that travel with the next body
 * section. PrintBody and the header and footer methods then walk their list in PrintSections,
 * which sets up the cells, writes the texts and decides on line and page breaks. Definitions must
 * exist before the sections that use them, and ProgPrint must be set before printing.
 */
#include "print/section_writer.h"

#include <algorithm>
#include <cstdio>

#include "base/str_routines.h"
#include "base/texts.h"
#include "print/prog_print.h"
#include "print/table_print.h"

namespace quarel::print {

namespace {

// Names match whatever their case. Equal length only allows the quick exact comparison first;
// different lengths do not settle the matter, so the upper-case forms are compared then too.
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() ? a == b || base::UpperStr(a) == base::UpperStr(b)
                              : base::UpperStr(a) == base::UpperStr(b);
}

// The last value fills the rest; a longer list gives only its first count values.
template <class T>
void Fill(std::vector<T>& target, const std::vector<T>& values, std::int32_t count) {
  // An empty list leaves the target alone, so a caller keeps the current values by passing
  // nothing. Otherwise {2, 3} over four cells gives 2, 3, 3, 3.
  if (values.empty()) return;
  for (std::int32_t i = 0; i < count && i < static_cast<std::int32_t>(target.size()); ++i)
    target[i] = values[std::min<std::size_t>(i, values.size() - 1)];
}

// The entry ends up at index to, and those between shift by one: moving 0 to 2 turns a, b, c, d
// into b, c, a, d. A list too short for either index stays unchanged.
template <class T>
void MoveEntry(std::vector<T>& list, std::int32_t from, std::int32_t to) {
  if (static_cast<std::size_t>(std::max(from, to)) >= list.size()) return;
  // Copied out as T, not auto: for std::vector<bool>, auto would be a proxy into the list, and
  // erase would change what it refers to.
  T value = list[from];
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, value);
}

std::string JoinedTexts(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& t : texts) joined += t + " ";
  return joined;
}

}  // namespace

// ---------------------------------------------------------------- TSectionDef

void TSectionDef::ChangeCellCount(std::int32_t n) {
  if (n < 0) n = 0;
  auto resize = [n](auto& list, auto value) { list.resize(n, value); };
  resize(Widths, 1.0);
  resize(CellJusts, std::uint8_t{0});
  resize(Fonts, THiFont{});
  resize(AutoWidth, true);
  resize(TopLines, 1);
  resize(BotLines, 1);
  resize(LeftLines, 1);
  resize(RightLines, 1);
  resize(CellWraps, false);
  resize(Clips, true);
  resize(ShadeColors, COLORREF{0xFFFFFF});
  resize(LeftMargins, 0.1);
  resize(RightMargins, 0.1);
  resize(Leaders, false);
  resize(LeaderChars, std::string("."));
  resize(LeaderSpaces, std::uint8_t{0});
  resize(Frames, 0.0);
  resize(Hidden, false);
  CellCount = n;
}

// Indexes count from 0, and a move from or to a cell outside the definition is ignored. All lists
// move together so that a cell keeps its whole format. Texts of sections already added do not
// follow; MoveText moves those.
void TSectionDef::MoveCell(std::int32_t from, std::int32_t to) {
  if (from < 0 || from >= CellCount || to < 0 || to >= CellCount) return;
  MoveEntry(Widths, from, to);
  MoveEntry(CellJusts, from, to);
  MoveEntry(Fonts, from, to);
  MoveEntry(AutoWidth, from, to);
  MoveEntry(TopLines, from, to);
  MoveEntry(BotLines, from, to);
  MoveEntry(LeftLines, from, to);
  MoveEntry(RightLines, from, to);
  MoveEntry(CellWraps, from, to);
  MoveEntry(Clips, from, to);
  MoveEntry(ShadeColors, from, to);
  MoveEntry(LeftMargins, from, to);
  MoveEntry(RightMargins, from, to);
  MoveEntry(Leaders, from, to);
  MoveEntry(LeaderChars, from, to);
  MoveEntry(LeaderSpaces, from, to);
  MoveEntry(Frames, from, to);
  MoveEntry(Hidden, from, to);
}

void TSection::MoveText(std::int32_t from, std::int32_t to) {
  const auto n = static_cast<std::int32_t>(Texts.size());
  if (from < 0 || from >= n || to < 0 || to >= n) return;
  MoveEntry(Texts, from, to);
}

// ---------------------------------------------------------------- definitions

TSectionDef* THiPrintNT::FindSectionDef(const std::string& name) const {
  for (const auto& def : SectionDefs)
    if (SameName(def->Name, name)) return def.get();
  return nullptr;
}

TSectionDef& THiPrintNT::DefinitionForCells(const std::string& name) const {
  TSectionDef* def = FindSectionDef(name);
  if (def == nullptr) throw EHiPrintNT("Ugyldigt sektionsdefinitionsnavn: " + base::UpperStr(name));
  return *def;
}

void THiPrintNT::DefineSection(const std::string& name, std::uint8_t cellCount, double rowHeight,
                               const std::vector<double>& widths, const std::vector<std::uint8_t>& cellJusts,
                               const std::vector<THiFont>& fonts, const std::vector<bool>& autoWidth,
                               const std::vector<std::int32_t>& topLines, const std::vector<std::int32_t>& botLines,
                               const std::vector<std::int32_t>& leftLines,
                               const std::vector<std::int32_t>& rightLines) {
  // Both checks come before anything is built, so a rejected definition leaves SectionDefs as it
  // was. Lists may be shorter than cellCount, in which case Fill repeats the last value, but not
  // longer.
  if (FindSectionDef(name) != nullptr)
    throw EHiPrintNT("Der findes allerede en sektions-definition med navnet \"" + name + "\"");
  const std::pair<const char*, std::size_t> lengths[] = {
      {"Widths", widths.size()},       {"CellJusts", cellJusts.size()}, {"Fonts", fonts.size()},
      {"AutoWidth", autoWidth.size()}, {"TopLines", topLines.size()},   {"BotLines", botLines.size()},
      {"LeftLines", leftLines.size()}, {"RightLines", rightLines.size()}};
  for (const auto& [listName, size] : lengths)
    if (size > cellCount)
      throw EHiPrintNT(std::string("Der er angivet for mange ") + listName + " i definitionen af sektion \"" + name +
                       "\"");
  auto def = std::make_unique<TSectionDef>(name);
  // Gives each cell its defaults first; a list passed empty leaves them in place.
  def->ChangeCellCount(cellCount);
  def->RowHeight = rowHeight;
  Fill(def->Widths, widths, cellCount);
  Fill(def->CellJusts, cellJusts, cellCount);
  Fill(def->Fonts, fonts, cellCount);
  Fill(def->AutoWidth, autoWidth, cellCount);
  Fill(def->TopLines, topLines, cellCount);
  Fill(def->BotLines, botLines, cellCount);
  Fill(def->LeftLines, leftLines, cellCount);
  Fill(def->RightLines, rightLines, cellCount);
  SectionDefs.push_back(std::move(def));
}

void THiPrintNT::SetSectionCellFormats(const std::string& name, const std::vector<bool>& cellWraps,
                                       const std::vector<bool>& clips, const std::vector<COLORREF>& shadeColors,
                                       const std::vector<double>& leftMargins,
                                       const std::vector<double>& rightMargins, const std::vector<double>& frames) {
  TSectionDef& def = DefinitionForCells(name);
  Fill(def.CellWraps, cellWraps, def.CellCount);
  Fill(def.Clips, clips, def.CellCount);
  Fill(def.ShadeColors, shadeColors, def.CellCount);
  Fill(def.LeftMargins, leftMargins, def.CellCount);
  Fill(def.RightMargins, rightMargins, def.CellCount);
  def.Frames.resize(def.CellCount, 0.0);
  // Frames differ from the other lists: an empty list clears them to 0 instead of keeping the
  // current values.
  if (frames.empty())
    std::fill(def.Frames.begin(), def.Frames.end(), 0.0);
  else
    Fill(def.Frames, frames, def.CellCount);
}

void THiPrintNT::SetSectionCellFormatsShort(const std::string& name, const std::vector<bool>& cellWraps,
                                            const std::vector<bool>& clips, const std::vector<COLORREF>& shadeColors,
                                            const std::vector<double>& leftMargins,
                                            const std::vector<double>& rightMargins) {
  // The single 0.0 is repeated over the cells, so this form clears frames set earlier.
  SetSectionCellFormats(name, cellWraps, clips, shadeColors, leftMargins, rightMargins, {0.0});
}

void THiPrintNT::SetSectionCellOptions(const std::string& name, const std::vector<bool>& leaders,
                                       const std::vector<std::string>& leaderChars,
                                       const std::vector<std::uint8_t>& leaderSpaces) {
  TSectionDef& def = DefinitionForCells(name);
  Fill(def.Leaders, leaders, def.CellCount);
  Fill(def.LeaderChars, leaderChars, def.CellCount);
  Fill(def.LeaderSpaces, leaderSpaces, def.CellCount);
}

void THiPrintNT::SetSectionCellFlag(const std::string& name, std::int32_t cellNo, bool value) {
  TSectionDef& def = DefinitionForCells(name);
  // cellNo counts from 1 and Hidden from 0: cell 3 is Hidden[2]. Numbers outside the row are
  // ignored, while an unknown name raises. PrintSections leaves a hidden cell out of the row
  // altogether.
  if (cellNo >= 1 && cellNo <= def.CellCount) def.Hidden[cellNo - 1] = value;
}

void THiPrintNT::AppendSectionDefsFrom(const THiPrintNT& other) {
  // Copies the definitions without checking names. One whose name is already here lands behind the
  // existing one, and FindSectionDef goes on returning the earlier.
  for (const auto& def : other.SectionDefs) SectionDefs.push_back(std::make_unique<TSectionDef>(*def));
}

// ---------------------------------------------------------------- sections

TSectionList* THiPrintNT::ListOfPlace(std::uint8_t place) {
  switch (place) {
    case kPlacePageHeader: return &PageHeaderSections;
    case kPlaceBody:
    case kPlaceTableStart: return &BodySections;
    case kPlacePageFooter: return &PageFooterSections;
    case kPlaceFirstPageHeader: return &FirstPageHeaderSections;
    case kPlaceFirstPageFooter: return &FirstPageFooterSections;
    default: return nullptr;
  }
}

void THiPrintNT::StoreSection(std::uint8_t place, std::unique_ptr<TSectionBase> section) {
  // Only body sections carry block marks. Marks queued since the last one are attached here and
  // emitted just before this section prints. For start, A, B, stop, C, section A carries the start
  // and C the end, so the block closes before C.
  if (place == kPlaceBody || place == kPlaceTableStart) {
    section->BlockMarks.insert(section->BlockMarks.end(), PendingBlockMarks.begin(), PendingBlockMarks.end());
    PendingBlockMarks.clear();
    if (place == kPlaceTableStart) section->TableStart = true;
  }
  // A section with an unknown place is kept in unplaced_, so the pointer its Add method returns
  // stays valid; the printing methods do not read that list.
  TSectionList* list = ListOfPlace(place);
  (list != nullptr ? *list : unplaced_).push_back(std::move(section));
}

TSection* THiPrintNT::AddSection(std::uint8_t place, const std::string& name, const std::vector<std::string>& texts) {
  TSectionDef* def = FindSectionDef(name);
  if (def == nullptr) throw EHiPrintNT("Ugyldigt sektionsdefinitionsnavn: " + name);
  // Too many texts raise, while too few are filled up with kEmptyCellText, so a section starts
  // with one text per cell.
  if (static_cast<std::int32_t>(texts.size()) > def->CellCount)
    throw EHiPrintNT("Der er angivet for mange celletekster (" + JoinedTexts(texts) + ")");
  std::vector<std::string> cells(def->CellCount, kEmptyCellText);
  std::copy(texts.begin(), texts.end(), cells.begin());

  auto section = std::make_unique<TSection>();
  // With its first cell hidden, this heading gets all its texts joined into one, and each cell
  // receives the whole. Texts A, B and C become "A B C " everywhere, so what the hidden cell held
  // still shows in the visible ones.
  if (name == "SpecOverskrift" && def->CellCount > 0 && def->Hidden[0]) {
    std::string joined = cells.empty() ? std::string() : cells[0];
    if (!joined.empty()) joined += ' ';
    for (std::size_t i = 1; i < cells.size(); ++i) joined += cells[i] + " ";
    section->Texts.assign(cells.size(), joined);
  } else {
    section->Texts = std::move(cells);
  }
  section->DefName = name;
  // Moves the texts, not the definition's cells. Texts 0 1 2 3 4 5 become 0 1 4 2 3 5 after the
  // first move and 0 1 4 2 5 3 after the second; a move beyond the row's last text does nothing.
  if (name == "VirkLine2Tal" || name == "VirkTotal" || name == "VirkHeader") {
    section->MoveText(4, 2);
    section->MoveText(5, 4);
  }
  TSection* result = section.get();
  const bool toBody = place == kPlaceBody || place == kPlaceTableStart;
  // A body that begins with a text row gets a thin blank row in front. It is pushed directly, not
  // through StoreSection, so queued block marks stay for the real section. This comes after the
  // checks that raise, so a rejected row adds no spacer.
  if (toBody && BodySections.empty()) {
    auto spacer = std::make_unique<TBlankSection>();
    spacer->Height = 0.01;
    BodySections.push_back(std::move(spacer));
  }
  StoreSection(place, std::move(section));
  return result;
}

TSection* THiPrintNT::AddSectionForOutput(std::uint8_t output, std::uint8_t place, const std::string& name,
                                          const std::vector<std::string>& texts) {
  TSection* section = AddSection(place, name, texts);
  section->OutputTarget = output;
  return section;
}

TSection* THiPrintNT::AddTableStartSection(std::uint8_t output, std::uint8_t tableHeadMode, const std::string& name,
                                           const std::vector<std::string>& texts) {
  TSection* section = AddSectionForOutput(output, kPlaceTableStart, name, texts);
  section->TableHeadMode = tableHeadMode;
  return section;
}

TBlankSection* THiPrintNT::AddBlankSection(std::uint8_t place, double height) {
  auto section = std::make_unique<TBlankSection>();
  section->Height = height;
  TBlankSection* result = section.get();
  StoreSection(place, std::move(section));
  return result;
}

TBlankSection* THiPrintNT::AddBlankSectionForOutput(std::uint8_t output, std::uint8_t place, double height) {
  TBlankSection* section = AddBlankSection(place, height);
  section->OutputTarget = output;
  return section;
}

TBlankSection* THiPrintNT::AddTableStartBlankSection(std::uint8_t output, std::uint8_t tableHeadMode,
                                                     double height) {
  TBlankSection* section = AddBlankSectionForOutput(output, kPlaceTableStart, height);
  section->TableHeadMode = tableHeadMode;
  return section;
}

TRTFSection* THiPrintNT::AddRTFFileSection(const std::string& rtfText, const std::string& fileName) {
  if (!base::IsValidFileName(fileName)) throw EHiPrintNT("Ugyldigt filnavn : " + fileName);
  auto section = std::make_unique<TRTFSection>();
  section->RTFText = rtfText;
  section->RTFFileName = fileName;
  section->OutputTarget = kOutputRTF;
  TRTFSection* result = section.get();
  // Goes straight into the body list, so queued block marks wait for the next section stored. Its
  // output target makes PrintSections skip its content.
  BodySections.push_back(std::move(section));
  return result;
}

TSectionBase* THiPrintNT::NewPage() {
  // The break is a flag on the last body section, so an empty body first needs a section to carry
  // it.
  if (BodySections.empty()) AddBlankSectionForOutput(kOutputBoth, kPlaceBody, 0.1);
  BodySections.back()->NewPageAfter = true;
  return BodySections.back().get();
}

THiPrintNT& THiPrintNT::StartBlockProtect() {
  // Nothing is printed yet: the mark waits for the next body section, or for the end of PrintBody.
  PendingBlockMarks.push_back(kBlockStart);
  ++StartCount;
  return *this;
}

void THiPrintNT::StopBlockProtect() {
  // A stop without an open start is ignored, so the stops never outnumber the starts.
  if (StartCount <= StopCount) return;
  PendingBlockMarks.push_back(kBlockEnd);
  ++StopCount;
}

// Empties the body only; headers, footers and definitions stay. The queue and both counts go with
// it, or a block left open would make the next PrintBody raise.
void THiPrintNT::ClearSections() {
  BodySections.clear();
  PendingBlockMarks.clear();
  StartCount = 0;
  StopCount = 0;
}

void THiPrintNT::AppendSectionsFrom(std::uint8_t place, const THiPrintNT& other) {
  // The dereference of ListOfPlace below relies on this guard, as it has no null check of its own.
  if (place > kPlaceFirstPageFooter) return;
  const bool body = place == kPlaceBody || place == kPlaceTableStart;
  const TSectionList* source = nullptr;
  switch (place) {
    case kPlacePageHeader: source = &other.PageHeaderSections; break;
    case kPlacePageFooter: source = &other.PageFooterSections; break;
    case kPlaceFirstPageHeader: source = &other.FirstPageHeaderSections; break;
    case kPlaceFirstPageFooter: source = &other.FirstPageFooterSections; break;
    default: source = &other.BodySections; break;
  }
  TSectionList& target = *ListOfPlace(place);
  const std::size_t first = target.size();
  // Cloned, so the two objects share no sections and either can be changed or cleared alone.
  for (const auto& section : *source) target.push_back(section->Clone());
  if (!body) return;
  if (target.size() > first) {
    auto& marks = target[first]->BlockMarks;
    // Marks queued here were set before the appended sections, so they go in front of those the
    // first one brings along.
    marks.insert(marks.begin(), PendingBlockMarks.begin(), PendingBlockMarks.end());
    PendingBlockMarks.clear();
  }
  // Marks still waiting in the other object follow its last section, so they join the queue last.
  // If it had no sections, they line up behind those already waiting here.
  PendingBlockMarks.insert(PendingBlockMarks.end(), other.PendingBlockMarks.begin(), other.PendingBlockMarks.end());
}

// ---------------------------------------------------------------- printing

void THiPrintNT::RequirePrint() const {
  if (ProgPrint == nullptr) throw EHiPrintNT("PropPrint er udefineret");
}

void THiPrintNT::PrintHeaderOrFooter(const TSectionList& list) {
  RequirePrint();
  // The table component works on the document's current table definition.
  if (TTablePrint0* table = ProgPrint->GetTable(); table != nullptr)
    table->SetTable(ProgPrint->GetDocument().GetCurTable());
  PrintSections(list);
}

void THiPrintNT::PrintPageHeader() { PrintHeaderOrFooter(PageHeaderSections); }
void THiPrintNT::PrintFirstPageHeader() { PrintHeaderOrFooter(FirstPageHeaderSections); }
void THiPrintNT::PrintPageFooter() { PrintHeaderOrFooter(PageFooterSections); }
void THiPrintNT::PrintFirstPageFooter() { PrintHeaderOrFooter(FirstPageFooterSections); }

void THiPrintNT::EmitMark(std::uint8_t mark) {
  if (mark == kBlockStart) {
    // The running number gives each block a name of its own. It is not restarted by ClearSections.
    ProgPrint->StartBlock("HiPrintNTBlock" + std::to_string(BlockNumber), 1);
    ++BlockNumber;
  } else {
    ProgPrint->EndBlock(1);
  }
}

void THiPrintNT::PrintBody() {
  RequirePrint();
  // Checked before the first row is written, so an unclosed block raises without leaving half a
  // body behind.
  if (StartCount != StopCount)
    throw EHiPrintNT("Der er registreret et ulige antal kald til Start- og StopBlockProtect");
  PrintSections(BodySections);
  // Marks queued after the last section have no section to carry them, typically the end of a
  // block that reaches to the bottom of the body.
  for (std::uint8_t mark : PendingBlockMarks) EmitMark(mark);
  PendingBlockMarks.clear();
}

// Splits the text at #C...#c pairs: "A#Cx#cB" writes A, adds the code x and writes B. A #C without
// a closing #c is printed as it stands. The rest is written even when empty, so WriteText is
// called for an empty cell too.
void THiPrintNT::WriteCellText(const std::string& text) {
  auto* table = dynamic_cast<TTablePrint*>(ProgPrint->GetTable());
  std::size_t pos = 0;
  for (;;) {
    const std::size_t open = text.find("#C", pos);
    if (open == std::string::npos) break;
    const std::size_t close = text.find("#c", open + 2);
    if (close == std::string::npos) break;
    if (open > pos) ProgPrint->WriteText(text.substr(pos, open - pos));
    // The second kind: resolved at the end of the run, when page number and page count are known.
    if (table != nullptr) table->AddTableUserCode(false, text.substr(open + 2, close - open - 2));
    pos = close + 2;
  }
  ProgPrint->WriteText(text.substr(pos));
}

void THiPrintNT::PrintSections(const TSectionList& list) {
  RequirePrint();
  auto* table = dynamic_cast<TTablePrint*>(ProgPrint->GetTable());
  if (table == nullptr) throw EHiPrintNT("PropPrint mangler en tabelkomponent");
  TProgPrint& pp = *ProgPrint;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const TSectionBase& section = *list[i];
    if (section.OutputTarget != kOutputPrinter && section.OutputTarget != kOutputBoth) {
      // A section meant for other output prints nothing, but its page break still counts.
      if (section.NewPageAfter) pp.NewPage();
      continue;
    }
    for (std::uint8_t mark : section.BlockMarks) EmitMark(mark);
    // The head mode lets a table head span several sections: 0 begins and ends it in one section,
    // 1 only begins it, 3 only ends it, and 2 does neither. Block marks are emitted first, so a
    // block opened here encloses the head.
    if (section.TableStart && section.TableHeadMode <= 1) table->BeginTableHead();

    if (const auto* blank = dynamic_cast<const TBlankSection*>(&section)) {
      // A blank section is a row with one empty cell, whose row height makes the gap.
      pp.SetTableOn(true);
      table->ClearCells();
      table->SetRowHeight(blank->Height);
      table->BeginCell(0);
      pp.WriteText("");
      table->EndCell();
    } else if (const auto* row = dynamic_cast<const TSection*>(&section)) {
      // Looked up by name now, so changes made to the definition after the section was added take
      // effect. If it is gone, no row is written, but the extras and line breaks below still are.
      if (const TSectionDef* def = FindSectionDef(row->DefName); def != nullptr) {
        pp.SetTableOn(true);
        table->ClearCells();
        bool anyAuto = false;
        std::uint16_t col = 0;
        for (std::int32_t c = 0; c < def->CellCount; ++c) {
          // c counts the definition's cells and col those of the table. With the middle of three
          // hidden, cells 0 and 2 become table cells 0 and 1. The text loop below must skip the
          // same cells, or texts land under the wrong format.
          if (def->Hidden[c]) continue;
          TSingCell& cell = table->GetCell(col++);
          cell.SetTopLinW(EnableLines ? def->TopLines[c] : 0);
          cell.SetBotLinW(EnableLines ? def->BotLines[c] : 0);
          cell.SetLeftLinW(EnableLines ? def->LeftLines[c] : 0);
          cell.SetRightLinW(EnableLines ? def->RightLines[c] : 0);
          // The length is checked for Frames alone; the other lists must have an entry for each
          // cell.
          if (static_cast<std::size_t>(c) < def->Frames.size()) cell.SetFrame(EnableLines ? def->Frames[c] : 0.0);
          cell.SetWidth(def->Widths[c]);
          cell.SetCellClipOn(def->Clips[c]);
          // A value above 2 is not passed on and leaves the table cell's justification as it is.
          if (def->CellJusts[c] <= 2) cell.SetCellJust(def->CellJusts[c]);
          cell.SetShadeColor(EnableShades ? def->ShadeColors[c] : COLORREF{0xFFFFFF});
          cell.SetLMargin(def->LeftMargins[c]);
          cell.SetRMargin(def->RightMargins[c]);
          cell.SetCellWrap(def->CellWraps[c]);
          cell.SetAutoWidth(def->AutoWidth[c]);
          cell.SetLeaderOn(def->Leaders[c]);
          cell.SetLeaderChar(def->LeaderChars[c]);
          cell.SetLeaderSpaces(def->LeaderSpaces[c]);
          anyAuto = anyAuto || cell.GetAutoWidth();
        }
        table->SetRowHeight(def->RowHeight);
        // Runs after all widths and flags are set, because fitting concerns the row as a whole.
        // The room is the page width less both margins: 21 with margins of 2 and 1.5 leaves 17.5.
        if (anyAuto) table->FitToWidth(pp.GetPageWidth() - pp.GetLeftMargin() - pp.GetRightMargin());
        col = 0;
        // A definition replaced by one of fewer cells prints the texts it has cells for.
        for (std::size_t t = 0; t < row->Texts.size() && t < static_cast<std::size_t>(def->CellCount); ++t) {
          if (def->Hidden[t]) continue;
          const THiFont& font = def->Fonts[t];
          table->BeginCell(col++);
          pp.SetFontName(font.Name);
          pp.SetFontSize(font.Size);
          pp.SetFontBold((font.Style & kFontBold) != 0);
          pp.SetFontItalic((font.Style & kFontItalic) != 0);
          pp.SetFontUnderline((font.Style & kFontUnderline) != 0);
          pp.SetFontStrikeOut((font.Style & kFontStrikeOut) != 0);
          WriteCellText(row->Texts[t]);
          table->EndCell();
        }
      }
      // Extras follow the row's cells. Kind chooses the flag passed along, true for 1 and false
      // for 2; other kinds are passed over.
      for (const TAddObj& extra : row->Extras)
        if (extra.Kind == 1 || extra.Kind == 2) pp.AddUserCode(extra.Kind == 1, extra.Item);
    }

    if (section.TableStart) {
      // Ends the head's row before the head itself is closed.
      pp.NewLine();
      if (section.TableHeadMode == 0 || section.TableHeadMode == 3) table->EndTableHead();
    }
    if (i + 1 == list.size()) {
      // The last line never forces a page break.
      const bool continuous = pp.GetContinuous();
      pp.SetContinuous(true);
      pp.NewLine();
      pp.SetContinuous(continuous);
    } else if (i + 2 == list.size()) {
      pp.NewLine();
    } else if (!(list[i + 1]->TableStart && list[i + 1]->BlockMarks.empty())) {
      pp.NewLine();
    }
    // Comes after the line has been ended, so the row is finished on its own page.
    if (section.NewPageAfter) pp.NewPage();
  }
}

}  // namespace quarel::print
