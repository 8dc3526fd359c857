#pragma once
// The statement tree: a statement is a tree of sections, groups and lines, each carrying how it prints (whether at
// all, its heading, its sum and where the sum goes, blank lines, whether a group moves into a numbered note,
// which texts and which print style each row takes). The statement builders put amounts into it; printing walks it and
// emits rows into a section writer. Printing changes the tree it prints, so callers print a freshly loaded tree or a
// clone.
//
// Stored records, after the 2-byte type id:
//   TLineDefObj  12001: TObjStringList of style base names.
//   TLeafObj     12010: Kind u8, TextSource i32, Texts (TObjList of TObjString), LineDef, SpecLimit i32,
//                       PrintRule i32, BlankLines u8 (i32 in definition versions 100 and 110), IndentYear i32,
//                       SumPlacement i32, Expanded u8.
//   TBaseNodeObj 12020: the TLeafObj part, Children (TObjList), ReservedWords (TObjWordList, empty), UserTexts u8,
//                       NoHeading i32, LineTemplate (TLeafObj), OnlySumLimit i32.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/obj_list.h"
#include "base/obj_values.h"
#include "base/strm_dsk.h"
#include "print/section_writer.h"

namespace quarel::accounting {

class TRootNodeObj;
class TNoteListObj;
class TBaseNodeObj;
class TBaseSpecObj;
class TOutlineTarget;

// The definition-file version a load constructor reads under: the version of a print-definition stream, the current
// one for any other stream.
inline constexpr std::int32_t kPRDefVersion = 205;
std::int32_t PRDefVersionOf(const base::TStrmDskObj& s);

// A row's amount text: whole kroner with "." grouping.
std::string StmtBeloebTekst(double amount);

// The print-style base names of a node.
class TLineDefObj : public base::TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 12001;

  TLineDefObj();
  explicit TLineDefObj(base::TStrmDskObj& s);

  base::TObjStringList& Names() { return *names_; }
  const base::TObjStringList& Names() const { return *names_; }
  // Empty for a position outside the list.
  std::string Name(std::int32_t pos) const;
  std::string LastName() const { return Names().Count() == 0 ? std::string() : Name(Names().Count() - 1); }
  void SetNames(std::initializer_list<const char*> names);

  // The 1-based position of the first name the print styles do not know with the ending of twoYears, 0 when all are
  // known; each known style (and the blank line) is copied into the writer when it lacks it.
  std::int32_t FindUndefinedStyle(print::THiPrintNT& writer, bool twoYears) const;

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  std::unique_ptr<base::TObjStringList> names_;
};

// A style name with the ending of the year columns.
std::string StyleWithEnding(const std::string& base, bool twoYears);

// Kinds of node.
inline constexpr std::uint8_t kKindTop = 0, kKindSection = 1, kKindGroup = 2, kKindLine = 3;
// BlankLines bits.
inline constexpr std::uint8_t kBlankAfterHeading = 1, kBlankBeforeSum = 2, kBlankAfterSum = 4;

// A printable line.
class TLeafObj : public base::TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 12010;

  TLeafObj();
  explicit TLeafObj(base::TStrmDskObj& s);

  // ---- stored
  std::uint8_t Kind = kKindLine;
  std::int32_t TextSource = 0;
  base::TObjList Texts;  // TObjString, one per column
  std::unique_ptr<TLineDefObj> LineDef;
  std::int32_t SpecLimit = -1;
  std::int32_t PrintRule = 0;
  std::uint8_t BlankLines = 0;
  std::int32_t IndentYear = 1;
  std::int32_t SumPlacement = 0;
  std::uint8_t Expanded = 1;
  // ---- not stored
  TRootNodeObj* Root = nullptr;
  TBaseNodeObj* Parent = nullptr;
  std::array<double, 2> Beloeb{};
  std::uint8_t Obsolete = 0;

  // Amount 1 this year, 2 last year.
  double GetBeloeb(int index) const;
  // Stored as the nearest whole number, halves away from zero.
  void SetBeloeb(int index, double value);
  void AddText(const std::string& text);
  std::string GetUserText(std::int32_t column);
  void SetUserText(std::int32_t column, const std::string& text);
  // The text with the root's print codes applied.
  std::string ApplyCodes(const std::string& text) const;
  // Kind 2 also sets SumPlacement 1 and PrintRule 1.
  void SetKind(std::uint8_t kind);

  virtual void SetLineDefs(TRootNodeObj* root);
  virtual void SetParent(TBaseNodeObj* parent);
  virtual void AddToDefOutline(TOutlineTarget& outline, std::int32_t level);
  virtual void ExpandInOutline(TOutlineTarget& outline);
  // Whether a trial print would emit anything.
  virtual bool WouldPrint();
  virtual bool Print(print::THiPrintNT& writer, TNoteListObj& notes, bool real);
  virtual void AddToSpec(TBaseSpecObj& spec);
  virtual std::string GetText(std::int32_t column);

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 protected:
  // The user text of a column with codes applied; empty when there is none.
  std::string OwnText(std::int32_t column) const;
  bool TwoYears() const;
  // The five (two years) or four cells of a row.
  std::vector<std::string> Cells(const std::string& t, const std::string& n, const std::string& a, const std::string& b,
                                 const std::string& c) const;
  void AddBlankLine(print::THiPrintNT& writer) const;
  // The style check of a real print: the error box and false for a missing style.
  bool CheckStyles(print::THiPrintNT& writer, const std::string& rowText) const;
};

// A line with children: a section, a group of generated lines or a statement top.
class TBaseNodeObj : public TLeafObj {
 public:
  static constexpr std::uint16_t kRegId = 12020;

  TBaseNodeObj();
  explicit TBaseNodeObj(base::TStrmDskObj& s);

  base::TObjList Children;
  base::TObjWordList ReservedWords;
  std::uint8_t UserTexts = 0;
  std::int32_t NoHeading = 0;
  std::unique_ptr<TLeafObj> LineTemplate;
  std::int32_t OnlySumLimit = -1;

  virtual std::string GetDefaultText(std::int32_t column);
  virtual void ClearAmounts();
  // The line number of a statement section, -1 for a node without one.
  virtual std::int32_t LineNumber() const { return -1; }
  void SumChildren();
  // A clone of LineTemplate with the text (a data text: print codes in it are escaped) and the amounts, appended.
  std::int32_t AddLeaf(const std::string& text, double thisYear, double lastYear);
  TLeafObj* GetChild(std::int32_t index) const;
  std::int32_t ChildCount() const { return Children.Count(); }
  TLeafObj* LastPrintingChild();
  // The child at index as a section; EInvalidCast for a plain line.
  TBaseNodeObj& ChildNode(std::int32_t index) const;

  void SetLineDefs(TRootNodeObj* root) override;
  void SetParent(TBaseNodeObj* parent) override;
  void AddToDefOutline(TOutlineTarget& outline, std::int32_t level) override;
  void ExpandInOutline(TOutlineTarget& outline) override;
  bool Print(print::THiPrintNT& writer, TNoteListObj& notes, bool real) override;
  void AddToSpec(TBaseSpecObj& spec) override;
  std::string GetText(std::int32_t column) override;

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 protected:
  // The hidden line of the provisions section (a provisions line with PrintRule -1 and SpecLimit 0): it prints no row
  // but takes the note number.
  bool IsHiddenProvisionLine() const;
  // The provisions section, which passes the gate with PrintRule 1 and hides a zero sum.
  bool IsProvisionSection() const;
  // The provisions section's line 0 is a hidden provision line: its sum carries the root's ProvisionSpecNo.
  bool SumCarriesProvisionNote() const;
  // The note number of this node from the note list (created when create and missing); empty below 1.
  std::string SpecNote(TNoteListObj& notes, bool create);

 private:
  // The last printing child, remembered while a real print of this node runs.
  TLeafObj* lastPrinting_ = nullptr;
  std::int32_t printingCount_ = 0;
  bool lastPrintingKnown_ = false;
};

// The definition editor's outline: entries numbered from 1 with a text and the node they show.
class TOutlineTarget {
 public:
  virtual ~TOutlineTarget() = default;
  // The new entry's number; under 0 is the top level.
  virtual std::int32_t AddChild(std::int32_t under, const std::string& text, TLeafObj* node) = 0;
  // The entry that shows node, 0 when none.
  virtual std::int32_t FindEntry(const TLeafObj* node) const = 0;
  virtual void SetExpanded(std::int32_t entry, bool expanded) = 0;
};

// Appends a group of generated lines of class T with the number.
template <class T>
T& addGroup(TBaseNodeObj& parent, std::uint8_t nr) {
  auto node = std::make_unique<T>(nr);
  node->SetKind(kKindGroup);
  T& ref = *node;
  parent.Children.Add(std::move(node));
  return ref;
}

}  // namespace quarel::accounting
