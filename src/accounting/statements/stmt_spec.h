#pragma once
// Notes: a group with many entries moves into a numbered note page printed after the statements and
// its row shows the page's number. The note list collects the pages of one document and numbers them; the three
// heading nodes of a definition carry the user-editable headings of the notes part and of its pages; the
// business note node heads a business printout. The page classes themselves (standard, bank, business, ...)
// come from the notes and reach this module through TSpecPages.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "accounting/statements/stmt_tree.h"
#include "print/section_writer.h"

namespace quarel::accounting {

// The base of every note page: its own section writer, its number in the document, its type and person.
class TBaseSpecObj : public base::TObjBase {
 public:
  explicit TBaseSpecObj(bool twoYears);

  bool TwoYears = false;
  std::unique_ptr<print::THiPrintNT> Writer = std::make_unique<print::THiPrintNT>();
  std::uint16_t Number = 0;
  std::uint8_t SpecType = 0;
  std::uint8_t Person = 0;
  TRootNodeObj* Root = nullptr;

  // "SpecOverskrift" for row kind 0; the page classes name their own kinds.
  virtual std::string GetSectionName(std::uint8_t rowKind) const;
  bool IsDefined(std::uint8_t rowKind) const;
  // Row kind 0: the heading section ("Ugyldig liniedefinition" for a "HeaderTypo" other than "Type-1"/"Type-2").
  virtual bool DefineSections(std::uint8_t rowKind);
  // Writes the page's rows; true when there is something to show.
  virtual bool Fill(TLeafObj& node);
  // The page's definitions the target lacks, then a copy of its body.
  void CopyToHiPrint(print::THiPrintNT& target) const;
  std::int32_t SectionCount() const { return static_cast<std::int32_t>(Writer->BodySections.size()); }
  // The font of a row kind: the general font, or by note type and row kind.
  static print::THiFont SetFont(bool general, std::uint8_t rowKind, std::uint8_t specType);
  // Standard pages and business pages belong to one person; the note list looks them up by person.
  virtual bool PerPerson() const { return false; }
};

// A standard page: rows by kind (0 heading: number, text; 2 column headings; 1 amount row without text; 3 line;
// 4 sum). The tree's sections and lines write themselves into one with AddToSpec.
class TStdSpecPage : public TBaseSpecObj {
 public:
  using TBaseSpecObj::TBaseSpecObj;
  virtual void WriteTextLine(std::uint8_t kind, const std::vector<std::string>& texts) = 0;
  virtual void WriteAmountLine(std::uint8_t kind, const std::string& text, double thisYear, double lastYear) = 0;
  // A page of the wealth statement's kind, headed by the wealth heading node.
  virtual bool IsWealthPage() const { return false; }
  bool PerPerson() const override { return true; }
};

// The first-column width of the note layouts: 1.0, 1.5 in the Holmkant edition.
double SpecFirstColumnWidth();

// The page classes, given by the notes (tests give their own).
class TSpecPages {
 public:
  virtual ~TSpecPages() = default;
  // The note type of a caption, 0 when it has none.
  virtual std::uint8_t HentSpecType(const std::string& name) = 0;
  // A new page of the class the name's type needs; "Fejl : Spectype ikke defineret" for a name without one.
  virtual std::unique_ptr<TBaseSpecObj> OpretSpecObj(const std::string& name, bool twoYears) = 0;
  // The business page of a printout name writing into writer; "Fejl : Spectype ikke defineret" when none owns it.
  virtual std::unique_ptr<TBaseSpecObj> OpretSpecVirkObj(const std::string& name, bool twoYears,
                                                         print::THiPrintNT& writer) = 0;
  // The title of a business printout for a person; empty when no registered note owns the name.
  virtual std::string VirksomhedsTitel(const std::string& name, std::int32_t person) = 0;
};
// Nil until the notes are installed: then every caption has type 0.
TSpecPages*& SpecPages();

// The pages of one document, in number order.
class TNoteListObj : public base::TObjBase {
 public:
  std::uint8_t PersonMode = 0;  // 0 both persons or the couple, 1 or 2 one person
  std::uint8_t Person = 0;      // the person whose statement prints now

  // -2 for a name without note type, the number of the page of its type, -1 when there is none yet.
  std::int32_t FindSpecNumber(const std::string& name) const;
  // A new page for the name, filled from node; its number, or -1 when it has nothing to show.
  std::int32_t AddSpec(const std::string& name, TLeafObj& node, bool twoYears);
  // Every page, kept together, with the blank gaps between them.
  void PrintAll(print::THiPrintNT& writer) const;
  std::int32_t Count() const { return static_cast<std::int32_t>(specs_.size()); }
  TBaseSpecObj& Page(std::int32_t index) const { return *specs_.at(static_cast<std::size_t>(index)).page; }
  const std::string& PageName(std::int32_t index) const { return specs_.at(static_cast<std::size_t>(index)).name; }

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  bool IsEqual(const base::TObjBase* other) const override;

 private:
  struct Entry {
    std::string name;
    std::shared_ptr<TBaseSpecObj> page;
  };
  std::vector<Entry> specs_;
};

// The texts T1 to T5 of a heading node: user texts (column i - 1, leading blanks off) or standard texts (column i).
std::array<std::string, 5> HeadingTexts(TBaseNodeObj& node);

// The heading of the notes part ("Specifikationer").
class TSpecObj : public TBaseNodeObj {
 public:
  static constexpr std::uint16_t kRegId = 12400;
  TSpecObj();
  explicit TSpecObj(base::TStrmDskObj& s);
  std::int32_t Person = -1;

  bool Print(print::THiPrintNT& writer, TNoteListObj& notes, bool real) override;
  std::string GetDefaultText(std::int32_t column) override;
  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
};

// The heading of each standard note page.
class TSpecObj2 : public TBaseNodeObj {
 public:
  static constexpr std::uint16_t kRegId = 12450;
  TSpecObj2();
  explicit TSpecObj2(base::TStrmDskObj& s);
  std::int32_t Person = -1;

  bool Print(print::THiPrintNT& writer, TNoteListObj& notes, bool real) override;
  std::string GetDefaultText(std::int32_t column) override;
  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
};

// The heading of each wealth-statement standard page; with user texts its number and text come from the linked page
// heading.
class TSpecObj3 : public TBaseNodeObj {
 public:
  static constexpr std::uint16_t kRegId = 12460;
  TSpecObj3();
  explicit TSpecObj3(base::TStrmDskObj& s) : TBaseNodeObj(s) {}
  TSpecObj2* Linked = nullptr;  // not stored

  bool Print(print::THiPrintNT& writer, TNoteListObj& notes, bool real) override;
  std::string GetDefaultText(std::int32_t column) override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  std::uint16_t GetRegId() const override { return kRegId; }
};

// The heading of a business printout; never stored by the root.
class TSpecifikationVirkObj : public TBaseNodeObj {
 public:
  static constexpr std::uint16_t kRegId = 12300;
  TSpecifikationVirkObj();
  std::int32_t Person = -1;
  std::string SpecName;

  void CopyLineDefFrom(const TLeafObj& node);
  bool Print(print::THiPrintNT& writer, TNoteListObj& notes, bool real) override;
  std::string GetDefaultText(std::int32_t column) override;
  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
};

}  // namespace quarel::accounting
