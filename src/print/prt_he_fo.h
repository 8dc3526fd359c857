#pragma once
// Header and footer definitions: three lines of three cells, kept once for the first page and once for
// the remaining pages, with a switch per line that prints or suppresses it. A definition lives in a small
// file of fixed layout (version 1.02: 14,657 bytes) that TPrintDlg reads, writes and hands to the editor.
// Every reader loads the file again first, so the file is the only lasting state.
//
// The cell texts hold print codes ("%Dato%"), which a TPrtTextParser of the printing program replaces.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/qd_base_component.h"
#include "print/kode_parser.h"

namespace quarel::print {

// The platform's colour value: red in the low byte.
using TPrtColor = std::uint32_t;

// Background grey of a shade in percent of black: RGB(g, g, g), g = (100 - percent) * 255 div 100.
TPrtColor ShadeColor(std::int32_t percent);

enum TPrtAdjustment : std::uint8_t { adjLeft = 0, adjRight = 1, adjCentred = 2 };

struct TPrtFont {
  std::string Name = "MS Sans Serif";
  std::int32_t Size = 8;   // points
  std::uint8_t Style = 0;  // bit 0 bold, 1 italic, 2 underline, 3 strike-out
  bool operator==(const TPrtFont&) const = default;
};

struct TPrtFrameLine {
  bool Show = false;
  std::int32_t LineWidth = 1;
  bool operator==(const TPrtFrameLine&) const = default;
};

enum TPrtFrameSide : std::uint8_t { frLeft = 0, frRight = 1, frTop = 2, frBottom = 3 };

struct TPrtCell {
  // Cell number n (1 to 9) and its place in its line, n mod 3 (1 left, 2 middle, 0 right): the middle
  // cell has automatic width.
  TPrtCell(std::int32_t number, std::int32_t position);

  TPrtFont Font;
  static constexpr double kNewWidth = 5.0;  // cm
  double Width = kNewWidth;  // cm
  bool Wrap = true;
  bool Clip = false;
  bool AutoWidth = false;
  TPrtColor Shades = 0xFFFFFF;
  std::int32_t ShadesPct = 0;
  std::uint8_t Adjustment = adjLeft;
  std::string Text;
  std::string Desc;
  std::array<TPrtFrameLine, 4> FrameArr{};  // left, right, top, bottom

  bool operator==(const TPrtCell&) const = default;
};

// The nine cells of a page kind: line 1 (cells 1 to 3), line 2, line 3.
using TPrtCellList = std::vector<TPrtCell>;

struct TPrintCode {
  std::string Name;
  bool Visible = true;
};

class TPrintCodeList {
 public:
  void Add(std::string name, bool visible) { codes_.push_back({std::move(name), visible}); }
  void Clear() { codes_.clear(); }
  std::size_t Count() const { return codes_.size(); }
  const TPrintCode& Get(std::size_t index) const { return codes_.at(index); }
  const std::vector<TPrintCode>& Codes() const { return codes_; }

 private:
  std::vector<TPrintCode> codes_;
};

// Where a dialog window opens.
enum class TDialogPosition : std::uint8_t { ScreenCenter, MainFormCenter, Default };

class TPrintDlg;
// The editor window of a definition (installed by the window library); true when the user confirmed.
using THeaderFooterEditor = std::function<bool(TPrintDlg&)>;

class TPrintDlg : public base::TQDBaseComponent {
 public:
  static constexpr double kFileVersion = 1.02;
  static constexpr std::size_t kCellSize = 813;
  static constexpr std::size_t kFileSize = 14657;

  TPrintDlg();
  ~TPrintDlg() override;

  std::string FileName;
  std::string DialogCaption;
  std::string Text_PageOne;
  std::string Text_RemainingPage;
  std::int32_t HelpContext = 0;
  // Also writes the text dump FileName + ".txt" after every save.
  bool DebugOn = false;
  TDialogPosition Position = TDialogPosition::ScreenCenter;
  bool ShowHeaderInMargin = false;

  TPrtCellList PrtCellsPageOne;
  TPrtCellList PrtCellsRemainPages;
  std::array<bool, 3> IncludeLinePageOne{};
  std::array<bool, 3> IncludeLineRemainPages{};
  // The top-left cell is placed in the page margin.
  bool Margin = false;

  TPrintCodeList& PrintCodeList() { return codes_; }
  const TPrintCodeList& PrintCodeList() const { return codes_; }
  // The stored form of the code list: (name, visible) pairs in list order.
  void ReadCodeList(const std::vector<std::pair<std::string, bool>>& pairs);
  std::vector<std::pair<std::string, bool>> WriteCodeList() const;

  // Reads FileName into the cell lists, the line switches and Margin. A missing file leaves nine new
  // cells per page kind and the switches as they were; a short or damaged file never raises: what it
  // does not hold keeps its value.
  void LoadFromFile();
  // Writes the definition in the version-1.02 layout, replacing the file only once it is complete.
  void SaveToFile();
  // When FileName does not exist: the filled Danish, empty Danish, filled English or empty English
  // default is written first. Then the file is loaded.
  void IndlaesMedStandardDK();
  void IndlaesMedTomStandardDK();
  void IndlaesMedStandardUK();
  void IndlaesMedTomStandardUK();
  // Opens the editor on the definition; true when the user confirmed and the definition was saved.
  // Raises "<class>.FileName skal være udfyldt" for a blank FileName.
  bool Execute();
  // The margin switch stored last in FileName (0 off), read again; the value held when the file is missing.
  std::uint8_t GetLastOption();
  // The first-page list (page 0) or the remaining-pages list, after loading the file.
  const TPrtCellList& GetCells(std::int32_t page);
  // The three line switches of page 0 or 1, after loading the file; any other page leaves flags.
  void GetIncludeLines(std::int32_t page, std::array<bool, 3>& flags);
  // The text dump FileName + ".txt", readable by its owner only.
  void WriteDebugFile() const;

  // Clears a list and adds nine new cells numbered 1 to 9.
  static void ResetCells(TPrtCellList& list);
  // The window library installs the editor; without one Execute raises.
  static void SetEditor(THeaderFooterEditor editor);

 protected:
  void DefinePrintCodes();

 private:
  enum class TDefault : std::uint8_t { FilledDK, EmptyDK, FilledUK, EmptyUK };
  void LoadWithDefault(TDefault variant);

  TPrintCodeList codes_;
};

class TPrintHeaderDlg : public TPrintDlg {
 public:
  TPrintHeaderDlg();
};

class TPrintFooterDlg : public TPrintDlg {
 public:
  TPrintFooterDlg();
};

// A program's header and footer files as a fresh installation gets them: the one that is missing is written, the
// header with the filled default and the footer with the empty one, in Danish or English, so that its printouts
// carry their page numbers and dates. A file that cannot be written stays missing and its printouts go without.
void SikrStandardHovedFod(const std::string& hovedFil, const std::string& fodFil, bool engelsk = false);

// Returns a cell's text with the print codes replaced. A descendant defines the codes of its program,
// with their values at the moment it is made (Make).
class TPrtTextParser {
 public:
  virtual ~TPrtTextParser() = default;
  TPrtTextParser(const TPrtTextParser&) = delete;
  TPrtTextParser& operator=(const TPrtTextParser&) = delete;

  // A parser of class T bound to the definition, its codes defined.
  template <class T, class... Args>
  static std::unique_ptr<T> Make(TPrintDlg& definition, Args&&... args) {
    std::unique_ptr<T> parser(new T(definition, std::forward<Args>(args)...));
    static_cast<TPrtTextParser*>(parser.get())->DefineCodes();
    return parser;
  }

  // Text of cell number (1 to 9) of page 0 (first) or 1 (remaining), read from the file anew, with every
  // defined placeholder replaced; placeholders of codes that are not defined stay as written.
  virtual void GetCellText(std::int32_t page, std::int32_t number, std::string& text);

  TKodeParser& Parser() { return parser_; }
  TPrintDlg& Definition() { return *definition_; }

 protected:
  explicit TPrtTextParser(TPrintDlg& definition) : definition_(&definition) {}
  // One code per defined code: its name, its value as text and its placeholder ("%" name "%").
  virtual void DefineCodes() = 0;
  // Adds a code with the placeholder of its name.
  void AddCode(const std::string& name, const std::string& value);

 private:
  TPrintDlg* definition_;
  TKodeParser parser_;
};

}  // namespace quarel::print
