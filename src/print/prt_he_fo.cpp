/*
 * Keeps header and footer definitions in a binary file and hands out their cell texts with the
 * print codes filled in. A load resets the cells, then a reader walks the bytes field by field,
 * choosing the layout by the version number at the front; a save builds the whole image in memory
 * and then replaces the file. The accessors and the text parser load before they answer, so
 * unsaved cell changes are lost as soon as one of them is called. The file has no field tags, so
 * reader and writer must keep the same order.
 */
#include "print/prt_he_fo.h"

#include <cmath>
#include <filesystem>
#include <span>
#include <sstream>

#include "base/fixed_record.h"
#include "base/float_text.h"
#include "base/texts.h"
#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "print/prt_glo.h"

namespace quarel::print {
namespace {

// The version decides two fields: below 1.01 the face name is a counted block instead of a
// 256-byte slot, and Desc is read only from 1.02 on. A 1.01 file therefore has the slot but no
// Desc.
constexpr double kVersion101 = 1.01;
constexpr std::size_t kStringSlot = 256;
constexpr std::size_t kStringChars = 255;
// A face name of a file below version 1.01 is a counted block of at most this many bytes.
constexpr std::int32_t kMaxOldNameBlock = 256;

// The function-local static is built on first use, so an editor can be installed even while other
// static objects are still being initialised. Until one is installed it holds an empty function,
// which Execute tests for.
THeaderFooterEditor& Editor() {
  static THeaderFooterEditor editor;
  return editor;
}

// Reads the fields of a definition file one after the other. A field is taken only when all its bytes
// are there; from the first one that is not, nothing more is read, so what the file does not hold keeps
// its value.
class TDefinitionReader {
 public:
  // Only a reference is kept, so the bytes must outlive the reader.
  explicit TDefinitionReader(const std::string& bytes) : bytes_(bytes) {}

  template <class T>
  bool Read(T& value) {
    // The size of T is the width of the field in the file. Changing the type of a cell member
    // therefore changes the layout, here and in the writer.
    if (!Has(sizeof(T))) return false;
    value = base::LoadLE<T>(Data());
    pos_ += sizeof(T);
    return true;
  }
  bool ReadBool(bool& value) {
    std::uint8_t b = 0;
    if (!Read(b)) return false;
    value = b != 0;
    return true;
  }
  // A length byte and up to 255 characters in a slot of 256 bytes.
  bool ReadString(std::string& value) {
    if (!Has(kStringSlot)) return false;
    value = base::ReadShortString(std::span(Data(), kStringSlot), kStringChars);
    pos_ += kStringSlot;
    return true;
  }
  // The face name of a file below version 1.01: a count N, then N bytes holding a length byte and the
  // name. N of 0 or less: an empty name, nothing more read for it; N beyond the block size: an empty
  // name, and reading stops.
  bool ReadCountedName(std::string& value) {
    std::int32_t n = 0;
    if (!Read(n)) return false;
    value.clear();
    if (n <= 0) return true;
    if (n > kMaxOldNameBlock || !Has(static_cast<std::size_t>(n))) {
      stopped_ = true;
      return false;
    }
    // One byte of the block holds the length, so N = 6 leaves room for at most 5 characters.
    value = base::ReadShortString(std::span(Data(), static_cast<std::size_t>(n)), static_cast<std::size_t>(n - 1));
    pos_ += static_cast<std::size_t>(n);
    return true;
  }

 private:
  bool Has(std::size_t n) {
    // pos_ never passes the end, so the unsigned difference cannot wrap. The stop is final: with
    // 100 bytes left a 256-byte string fails, and a one-byte switch after it is refused too,
    // because it would otherwise be taken from the middle of that string.
    if (stopped_ || bytes_.size() - pos_ < n) stopped_ = true;
    return !stopped_;
  }
  const std::uint8_t* Data() const { return reinterpret_cast<const std::uint8_t*>(bytes_.data()) + pos_; }

  const std::string& bytes_;
  std::size_t pos_ = 0;
  bool stopped_ = false;
};

// The widest cell and the largest face a definition keeps.
constexpr double kMaxCellWidthCm = 100.0;
constexpr std::int32_t kMaxFontSize = 1000;

// One cell in the layout of a version; stops at the first field the file does not hold.
void ReadCell(TDefinitionReader& r, double version, TPrtCell& cell) {
  // The chain ends at the first missing field, and the fields after it keep the values of a new
  // cell. The range corrections below run in either case; only after them does a failed chain
  // leave the function.
  const bool ok = (version < kVersion101 ? r.ReadCountedName(cell.Font.Name) : r.ReadString(cell.Font.Name)) &&
                  r.Read(cell.Font.Size) && r.Read(cell.Font.Style) && r.Read(cell.Width) && r.ReadBool(cell.Wrap) &&
                  r.ReadBool(cell.Clip) && r.ReadBool(cell.AutoWidth) && r.Read(cell.Shades) && r.Read(cell.ShadesPct);
  if (cell.ShadesPct > 100) cell.ShadesPct = 100;
  if (cell.ShadesPct < 0) cell.ShadesPct = 0;
  // A width that is no length a page can hold is the new cell's; a face of no size the default one. An
  // adjustment is kept as stored: printing refuses one it does not know.
  if (!std::isfinite(cell.Width) || cell.Width < 0 || cell.Width > kMaxCellWidthCm) cell.Width = TPrtCell::kNewWidth;
  if (cell.Font.Size <= 0 || cell.Font.Size > kMaxFontSize) cell.Font.Size = TPrtFont{}.Size;
  if (!ok || !r.Read(cell.Adjustment) || !r.ReadString(cell.Text)) return;
  // A 1.02 file holds the very bits of kFileVersion, so this comparison of doubles is exact.
  if (version >= TPrintDlg::kFileVersion && !r.ReadString(cell.Desc)) return;
  for (TPrtFrameLine& f : cell.FrameArr)
    if (!r.ReadBool(f.Show) || !r.Read(f.LineWidth)) return;
}

// The count and nine cells of a page kind; the cells replace list when the count is above 0.
void ReadPage(TDefinitionReader& r, double version, TPrtCellList& list) {
  std::int32_t count = 0;
  if (!r.Read(count)) count = 0;
  TPrtCellList cells;
  // Nine cells are read whatever the count says, so that the next page kind starts at the right
  // byte. The count only decides whether they are used: 0 steps over them and leaves list as it
  // was.
  for (std::int32_t n = 1; n <= 9; ++n) {
    cells.emplace_back(n, n % 3);
    ReadCell(r, version, cells.back());
  }
  if (count > 0) list = std::move(cells);
}

class TDefinitionWriter {
 public:
  template <class T>
  void Write(T value) {
    std::uint8_t b[sizeof(T)];
    base::StoreLE<T>(b, value);
    bytes_.append(reinterpret_cast<const char*>(b), sizeof(T));
  }
  void WriteBool(bool value) { Write<std::uint8_t>(value ? 1 : 0); }
  void WriteString(const std::string& value) {
    // The slot goes out whole, so a name of 5 characters takes 256 bytes just as a long one does.
    // The fixed cell size rests on this.
    std::uint8_t slot[kStringSlot];
    base::WriteShortString(std::span(slot), kStringChars, value);
    bytes_.append(reinterpret_cast<const char*>(slot), kStringSlot);
  }
  std::string& Bytes() { return bytes_; }

 private:
  std::string bytes_;
};

// The order is that of ReadCell for version 1.02. A cell takes 256 + 4 + 1 bytes for the font, 8
// for the width, 3 for the switches, 4 + 4 for the shades, 1 for the adjustment, 512 for the two
// texts and 4 * 5 for the frame: 813 in all, which is kCellSize.
void WriteCell(TDefinitionWriter& w, const TPrtCell& cell) {
  w.WriteString(base::TrimBlanks(cell.Font.Name));
  w.Write(cell.Font.Size);
  w.Write(cell.Font.Style);
  w.Write(cell.Width);
  w.WriteBool(cell.Wrap);
  w.WriteBool(cell.Clip);
  w.WriteBool(cell.AutoWidth);
  w.Write(cell.Shades);
  w.Write(cell.ShadesPct);
  w.Write(cell.Adjustment);
  w.WriteString(cell.Text);
  w.WriteString(cell.Desc);
  for (const TPrtFrameLine& f : cell.FrameArr) {
    w.WriteBool(f.Show);
    w.Write(f.LineWidth);
  }
}

std::string TrueFalse(bool b) { return b ? "True" : "False"; }

const char* const kStyleNames[] = {"Fed", "Italic", "Understreget", "Gennemstreget"};
const char* const kAdjustmentNames[] = {"Venstre justeret", "Højre justeret", "Centreret"};

std::string ColorText(TPrtColor c) {
  if (c == 0x000000) return "clBlack";
  if (c == 0xFFFFFF) return "clWhite";
  static const char* const hex = "0123456789ABCDEF";
  std::string s = "$";
  // Eight digits from the highest four bits down, leading zeros included: 0xBFBFBF becomes
  // "$00BFBFBF".
  for (int shift = 28; shift >= 0; shift -= 4) s += hex[(c >> shift) & 0xF];
  return s;
}

void WriteCellSection(std::ostream& f, const char* name, const TPrtCellList& cells) {
  f << "\n*** Start " << name << " ***\n";
  for (const TPrtCell& c : cells) {
    f << "\n    *** Start Cell ***\n";
    f << "        Desc              : " << c.Desc << '\n';
    f << "        Font              : " << c.Font.Name << ", " << c.Font.Size;
    // Each set bit adds the name at its own index: Style 5 has bits 0 and 2 set and gives "Fed,
    // Understreget".
    for (int bit = 0; bit < 4; ++bit)
      if ((c.Font.Style & (1 << bit)) != 0) f << ", " << kStyleNames[bit];
    f << '\n';
    f << "        Width             : " << base::FloatToStr(c.Width) << '\n';
    f << "        Wrap              : " << TrueFalse(c.Wrap) << '\n';
    f << "        Clip              : " << TrueFalse(c.Clip) << '\n';
    f << "        AutoWidth         : " << TrueFalse(c.AutoWidth) << '\n';
    f << "        Shades            : " << ColorText(c.Shades) << '\n';
    f << "        ShadesPct         : " << c.ShadesPct << '\n';
    // A load keeps an adjustment as stored, so it can be 3 or more; the test keeps the index
    // within the three names.
    f << "        Adjustment        : " << (c.Adjustment < 3 ? kAdjustmentNames[c.Adjustment] : "") << '\n';
    f << "        Text              : " << c.Text << '\n';
    const char* const sides[] = {"(left)  ", "(right) ", "(top)   ", "(bottom)"};
    for (int s = 0; s < 4; ++s)
      f << "        FrameArr " << sides[s] << " : " << TrueFalse(c.FrameArr[static_cast<std::size_t>(s)].Show) << ", "
        << c.FrameArr[static_cast<std::size_t>(s)].LineWidth << '\n';
    f << "    *** End Cell ***\n";
  }
  f << "\n*** End " << name << " ***\n";
}

void WriteIncludeSection(std::ostream& f, const char* name, const std::array<bool, 3>& lines) {
  f << "\n*** Start " << name << " ***\n\n";
  for (int i = 0; i < 3; ++i) f << "    Line " << i + 1 << " : " << TrueFalse(lines[static_cast<std::size_t>(i)]) << '\n';
  f << "\n*** End " << name << " ***\n";
}

}  // namespace

// 25 percent gives 75 * 255 / 100 = 191 in integer division, so 0xBFBFBF; 0 gives white and 100
// black. Nothing is clamped here, so percent must lie within 0 to 100, as ReadCell ensures for a
// loaded ShadesPct.
TPrtColor ShadeColor(std::int32_t percent) {
  const auto g = static_cast<TPrtColor>((100 - percent) * 255 / 100);
  return g | (g << 8) | (g << 16);
}

TPrtCell::TPrtCell(std::int32_t number, std::int32_t position)
    : AutoWidth(position == 2), Desc("Cellno. " + std::to_string(number)) {}

// ---- TPrintDlg

TPrintDlg::TPrintDlg() {
  Description = {"Komponent til definition af header/footer-celler, til udskrift."};
  Version = "1.02";
  DefinePrintCodes();
  ResetCells(PrtCellsPageOne);
  ResetCells(PrtCellsRemainPages);
}

TPrintDlg::~TPrintDlg() = default;

// These names are not tied to the parser's codes: GetCellText replaces what DefineCodes has added,
// so a new name here also needs a code with the same name there.
void TPrintDlg::DefinePrintCodes() {
  codes_.Clear();
  for (const char* name : {"Cpr-numre", "Cpr-nummer person 1", "Cpr-nummer person 2", "Dato", "Firmaemail", "Firmafax",
                           "Firmanavn", "Firmatelefon", "Firmaadresse 1", "Firmaadresse 2", "Klokken", "Kundenavne",
                           "Kundenavn 1", "Kundenavn 2", "Kundenummer", "Løbenummer", "Løbenummer tekst",
                           "Programnavn", "Sektionsnavn", "Side", "Sider ialt"})
    codes_.Add(name, true);
}

// The pairs replace the whole list, the names set by the constructor included; duplicates are
// kept.
void TPrintDlg::ReadCodeList(const std::vector<std::pair<std::string, bool>>& pairs) {
  codes_.Clear();
  for (const auto& [name, visible] : pairs) codes_.Add(name, visible);
}

std::vector<std::pair<std::string, bool>> TPrintDlg::WriteCodeList() const {
  std::vector<std::pair<std::string, bool>> pairs;
  for (const TPrintCode& c : codes_.Codes()) pairs.emplace_back(c.Name, c.Visible);
  return pairs;
}

void TPrintDlg::ResetCells(TPrtCellList& list) {
  list.clear();
  for (std::int32_t n = 1; n <= 9; ++n) list.emplace_back(n, n % 3);
}

void TPrintDlg::SetEditor(THeaderFooterEditor editor) { Editor() = std::move(editor); }

std::uint8_t TPrintDlg::GetLastOption() {
  LoadFromFile();
  return Margin ? 1 : 0;
}

// The cells are reset before the file is looked at, but the line switches and Margin are not.
// Those are stored behind all the cells, so a file that ends within the cells leaves them as the
// object held them.
void TPrintDlg::LoadFromFile() {
  ResetCells(PrtCellsPageOne);
  ResetCells(PrtCellsRemainPages);
  std::string bytes;
  if (FileName.empty() || !platform::readWholeFile(platform::resolvePathCase(FileName), bytes)) return;
  TDefinitionReader r(bytes);
  double version = 0;
  if (!r.Read(version)) return;
  ReadPage(r, version, PrtCellsPageOne);
  ReadPage(r, version, PrtCellsRemainPages);
  for (bool& b : IncludeLinePageOne)
    if (!r.ReadBool(b)) return;
  for (bool& b : IncludeLineRemainPages)
    if (!r.ReadBool(b)) return;
  r.ReadBool(Margin);
}

// Each list must hold exactly nine cells: ReadPage takes nine whatever the count says, so another
// number would shift everything behind it. With nine the size is 8 + 2 * (4 + 9 * 813) + 6 + 1 =
// 14657 bytes, which is kFileSize.
void TPrintDlg::SaveToFile() {
  TDefinitionWriter w;
  w.Write(kFileVersion);
  for (const TPrtCellList* list : {&PrtCellsPageOne, &PrtCellsRemainPages}) {
    w.Write(static_cast<std::int32_t>(list->size()));
    for (const TPrtCell& cell : *list) WriteCell(w, cell);
  }
  for (bool b : IncludeLinePageOne) w.WriteBool(b);
  for (bool b : IncludeLineRemainPages) w.WriteBool(b);
  w.WriteBool(Margin);
  platform::replaceWholeFile(platform::resolvePathCase(FileName), w.Bytes());
  if (DebugOn) WriteDebugFile();
}

void TPrintDlg::LoadWithDefault(TDefault variant) {
  std::error_code ec;
  if (!std::filesystem::exists(platform::resolvePathCase(FileName), ec)) {
    const bool filled = variant == TDefault::FilledDK || variant == TDefault::FilledUK;
    const bool danish = variant == TDefault::FilledDK || variant == TDefault::EmptyDK;
    const char* const danishTexts[] = {"%Programnavn%", "", "Side %Side% af  %Sider ialt%", "%Firmanavn%", "",
                                       "Dato %Dato%", "", "", "Kl. %Klokken%"};
    const char* const englishTexts[] = {"%Programnavn%", "", "Page %Side% of  %Sider ialt%", "%Firmanavn%", "",
                                        "Date %Dato%", "", "", "Time %Klokken%"};
    PrtCellsPageOne.clear();
    for (std::int32_t n = 1; n <= 9; ++n) {
      TPrtCell cell(n, n % 3);
      cell.Font = {"Times New Roman", 10, 0};
      // The English texts use the Danish code names too, since a placeholder is found by the name
      // of its code.
      if (filled) cell.Text = (danish ? danishTexts : englishTexts)[n - 1];
      if (n == 1 || n == 4) cell.Font.Style = 1;  // bold
      // Cells 3, 6 and 9 end their lines and are right-adjusted; cells 2, 5 and 8 are centred in
      // the Danish variants and keep the left adjustment in the English ones. The empty variants
      // get the same fonts and adjustments, without texts.
      if (n % 3 == 0)
        cell.Adjustment = adjRight;
      else if (n % 3 == 2 && danish)
        cell.Adjustment = adjCentred;
      PrtCellsPageOne.push_back(cell);
    }
    // The empty variants also switch all three lines off. Margin is not set here, so the new file
    // takes the value the object holds.
    IncludeLinePageOne = {filled, filled, filled};
    PrtCellsRemainPages = PrtCellsPageOne;
    IncludeLineRemainPages = IncludeLinePageOne;
    SaveToFile();
  }
  // Runs for a file just written as well, so the object ends up with what the file holds in both
  // cases.
  LoadFromFile();
}

void TPrintDlg::IndlaesMedStandardDK() { LoadWithDefault(TDefault::FilledDK); }
void TPrintDlg::IndlaesMedTomStandardDK() { LoadWithDefault(TDefault::EmptyDK); }
void TPrintDlg::IndlaesMedStandardUK() { LoadWithDefault(TDefault::FilledUK); }
void TPrintDlg::IndlaesMedTomStandardUK() { LoadWithDefault(TDefault::EmptyUK); }

void SikrStandardHovedFod(const std::string& hovedFil, const std::string& fodFil, bool engelsk) {
  TPrintHeaderDlg hoved;
  hoved.FileName = hovedFil;
  TPrintFooterDlg fod;
  fod.FileName = fodFil;
  // Each on its own: a header that cannot be written keeps no footer from being written.
  try {
    engelsk ? hoved.IndlaesMedStandardUK() : hoved.IndlaesMedStandardDK();
  } catch (const std::exception&) {  // printed without a header
  }
  try {
    engelsk ? fod.IndlaesMedTomStandardUK() : fod.IndlaesMedTomStandardDK();
  } catch (const std::exception&) {  // printed without a footer
  }
}

bool TPrintDlg::Execute() {
  // typeid gives the class of the actual object, so the message names the descendant, not
  // TPrintDlg.
  if (base::TrimBlanks(FileName).empty())
    throw base::Exception(base::ClassNameOf(typeid(*this)) + ".FileName skal være udfyldt");
  LoadFromFile();
  if (!Editor()) throw EPrtError("Redigering af top- og bundtekster er ikke tilgængelig i dette program");
  // When the user cancels, the file stays as it is, and cell changes the editor has already made
  // in the lists last only until the next load.
  if (!Editor()(*this)) return false;
  SaveToFile();
  return true;
}

// The result refers to the member list, which the next load clears and fills again. Copy a cell
// that must outlast another call on this definition.
const TPrtCellList& TPrintDlg::GetCells(std::int32_t page) {
  LoadFromFile();
  return page != 0 ? PrtCellsRemainPages : PrtCellsPageOne;
}

void TPrintDlg::GetIncludeLines(std::int32_t page, std::array<bool, 3>& flags) {
  LoadFromFile();
  if (page == 0) flags = IncludeLinePageOne;
  // Unlike GetCells, which takes any page but 0 as a remaining page, this accepts 1 alone; a
  // caller with real page numbers has to map them first.
  if (page == 1) flags = IncludeLineRemainPages;
}

void TPrintDlg::WriteDebugFile() const {
  std::ostringstream f;
  f << "Version : " << "1.02" << '\n' << '\n';
  WriteCellSection(f, "PrtCellsPageOne", PrtCellsPageOne);
  f << '\n';
  WriteCellSection(f, "PrtCellsRemainPages", PrtCellsRemainPages);
  f << '\n';
  WriteIncludeSection(f, "IncludeLinePageOne", IncludeLinePageOne);
  f << '\n';
  WriteIncludeSection(f, "IncludeLineRemainPages", IncludeLineRemainPages);
  f << '\n';
  f << "    Margin : " << TrueFalse(Margin) << '\n';
  // The suffix is added to the full name: "Header.dat" is dumped to "Header.dat.txt".
  WriteDebugText(platform::resolvePathCase(FileName) + ".txt", f.str());
}

TPrintHeaderDlg::TPrintHeaderDlg() {
  FileName = "Header.dat";
  DialogCaption = "Definition af toptekster";
  Text_PageOne = "Forside - toptekster";
  Text_RemainingPage = "Rest. sider - toptekster";
  HelpContext = 4500;
  ShowHeaderInMargin = true;
}

TPrintFooterDlg::TPrintFooterDlg() {
  FileName = "Footer.dat";
  DialogCaption = "Definition af bundtekster";
  Text_PageOne = "Forside - bundtekster";
  Text_RemainingPage = "Rest. sider - bundtekster";
  HelpContext = 4550;
  ShowHeaderInMargin = false;
}

// ---- TPrtTextParser

void TPrtTextParser::AddCode(const std::string& name, const std::string& value) {
  // The placeholder is built from the name, so "Dato" stands for "%Dato%" in a cell text.
  parser_.Codes.AddKode(std::make_unique<TKode>(name, "%" + name + "%", value));
}

void TPrtTextParser::GetCellText(std::int32_t page, std::int32_t number, std::string& text) {
  // Each call reads the file again, so fetching nine cells means nine loads, and a definition
  // saved in between shows up at the next cell.
  const TPrtCellList& cells = definition_->GetCells(page);
  text.clear();
  if (number < 1 || number > static_cast<std::int32_t>(cells.size())) return;
  text = cells[static_cast<std::size_t>(number - 1)].Text;
  // The replacement works on the caller's copy; the cell in the definition keeps its placeholders.
  parser_.ReplaceCodes(text);
}

}  // namespace quarel::print
