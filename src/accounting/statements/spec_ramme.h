#pragma once
// The numbered notes of the printed statements: which caption has a note and of which type, the class of a type, the
// typography setting of a row kind, the standard note that lists a section's lines, and the one TSpecPages the
// accounting module installs. The data notes (securities, bank, mortgages, ...) build on TDataSpecObj.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "accounting/calc/context.h"
#include "accounting/statements/stmt_spec.h"

namespace quarel::accounting {

// The note type of a statement caption (exact comparison), 0 when it has none.
std::uint8_t HentSpecType(const std::string& caption);
// The note of the caption's type; "Fejl : Spectype ikke defineret" for a type without a class. The data notes read
// the customer through k.
std::unique_ptr<TBaseSpecObj> OpretSpecObj(const std::string& caption, bool lastYear, TAcctContext* k);
// The value of the typography setting of a row kind; "Linietype ikke håndteret" for a kind without one.
std::string HentTypografiNavn(std::uint8_t kind);

// Whether an item with person 1's share in percent belongs to person (0 always, 1 above 0, 2 below 100).
bool HarPersonAndel(int person, double share);
// A note's amount: whole kroner with thousands points, never in exponent form, never "-0".
std::string SpecBeloeb(double amount);
// A number with decimals and the decimal comma, no thousands points.
std::string SpecDecimal(double value, int decimals);

inline constexpr print::COLORREF kSpecHvid = 0xFFFFFF;

// The standard note: the lines of a statement section with one or two year columns (row kinds 0 heading, 1 blank,
// 2 column heads, 3 line, 4 total).
class TStdSpecObj : public TStdSpecPage {
 public:
  TStdSpecObj(std::uint8_t type, bool lastYear);

  std::string GetSectionName(std::uint8_t kind) const override;
  bool DefineSections(std::uint8_t kind) override;
  bool Fill(TLeafObj& node) override;
  void WriteTextLine(std::uint8_t kind, const std::vector<std::string>& texts) override;
  void WriteAmountLine(std::uint8_t kind, const std::string& text, double thisYear, double lastYear) override;
};

// The standard note of a wealth-statement line: headed by the wealth heading node, one per output.
class TStdSpecObj2 : public TStdSpecObj {
 public:
  using TStdSpecObj::TStdSpecObj;
  bool IsWealthPage() const override { return true; }
  bool PerPerson() const override { return false; }
};

// What the notes that read the customer's data share: the context, the heading writer and the section helpers.
class TDataSpecObj : public TBaseSpecObj {
 public:
  TDataSpecObj(std::uint8_t type, bool lastYear, TAcctContext* k);
  // "Fejl : Ingen kunde er åben" without a customer.
  TAcctContext& Kontekst() const;

  // Kind 0: the heading (number and text, rewritten by the root's note heading) or, with blanks, a spacer row.
  void SkrivOverskrift(const std::string& nr, const std::string& text);

 protected:
  // A row of a defined kind into the body for printer and RTF.
  void AddRow(std::uint8_t kind, const std::vector<std::string>& cells);
  // Graphics off and "Udpunkt" on.
  static bool LeaderWanted();
  // The leader in the text cell (cell 2) of a section.
  void SetLeader(const std::string& name);

 private:
  TAcctContext* kontekst_;
};

// The sections of a rule set: top/bottom per cell, left/right g everywhere.
struct TSpecRules {
  std::vector<std::int32_t> Top, Bot;
};
// Rules: g before cell from (1-based), width from cell from on.
TSpecRules SpecRulesFrom(std::int32_t cells, std::int32_t from, std::int32_t g, std::int32_t width);

// The fonts and rules of a total row by its "SumTypo" value: rules from cell from on ("Type-2" from the text cell),
// bold text or bold, the double rule of "Type-4"; "Ugyldig liniedefinition" for another value.
struct TSumStil {
  std::vector<print::THiFont> Fonts;
  std::vector<std::int32_t> Top, Bot;
  std::vector<double> Frames;
};
TSumStil SumStil(const std::string& typo, std::int32_t cells, std::int32_t from, std::int32_t g,
                 const print::THiFont& plain);

// The notes of the accounting module; the business printouts go to the business registry (OpretVirkSpecSide).
class TSpecSider : public TSpecPages {
 public:
  explicit TSpecSider(std::function<TAcctContext*()> kontekst) : kontekst_(std::move(kontekst)) {}
  std::uint8_t HentSpecType(const std::string& name) override;
  std::unique_ptr<TBaseSpecObj> OpretSpecObj(const std::string& name, bool twoYears) override;
  std::unique_ptr<TBaseSpecObj> OpretSpecVirkObj(const std::string& name, bool twoYears,
                                                 print::THiPrintNT& writer) override;
  std::string VirksomhedsTitel(const std::string& name, std::int32_t person) override;

 private:
  std::function<TAcctContext*()> kontekst_;
};

// Installs the module's notes while it lives; the previous pages come back at its end.
class TSpecSiderInstallation {
 public:
  explicit TSpecSiderInstallation(std::function<TAcctContext*()> kontekst);
  ~TSpecSiderInstallation();
  TSpecSiderInstallation(const TSpecSiderInstallation&) = delete;
  TSpecSiderInstallation& operator=(const TSpecSiderInstallation&) = delete;

 private:
  TSpecSider sider_;
  TSpecPages* forrige_;
};

}  // namespace quarel::accounting
