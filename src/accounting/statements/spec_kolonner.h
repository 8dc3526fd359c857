#pragma once
// The column notes of the wealth statement, the income statement and the capital explanation: bank accounts,
// mortgage debt, deferred tax, car and other assets, property letting and property. Each is a heading, one
// column-head row, a row per item and a total (the bank adds sub-totals, the deferred tax single-amount rows).

#include <cstdint>
#include <string>
#include <vector>

#include "accounting/statements/spec_ramme.h"

namespace quarel::accounting {

// The layout of one class: its row kinds, section names and cells.
struct TKolonneLayout {
  std::uint8_t Header, Line, Total;
  const char *HeaderName, *LineName, *TotalName;
  std::uint8_t Cells;
  std::vector<double> Widths;  // after the indent
};

class TKolonneSpecObj : public TDataSpecObj {
 public:
  TKolonneSpecObj(std::uint8_t type, bool lastYear, TAcctContext* k, const TKolonneLayout& layout)
      : TDataSpecObj(type, lastYear, k), layout_(layout) {}

  std::string GetSectionName(std::uint8_t kind) const override;
  bool DefineSections(std::uint8_t kind) override;
  // 0 heading or spacer; the column-head kind: the heads from cell 3 on.
  void WriteTextLine(std::uint8_t kind, const std::vector<std::string>& texts);
  // Cells empty, text, then the amounts (the bank's second text before them).
  void WriteAmountLine(std::uint8_t kind, const std::string& text, const std::vector<double>& amounts,
                       const std::string& regKonto = "");

 protected:
  // The further kinds' names, empty when the class has none of the kind.
  virtual std::string ExtraName(std::uint8_t) const { return {}; }
  // The first cell under the total's rule.
  virtual std::int32_t TotalRuleFrom() const { return 3; }
  const TKolonneLayout& layout_;
};

class TBankSpecObj : public TKolonneSpecObj {
 public:
  TBankSpecObj(bool lastYear, TAcctContext* k);
  std::string GetSectionName(std::uint8_t kind) const override;
  bool Fill(TLeafObj&) override;

 protected:
  std::string ExtraName(std::uint8_t kind) const override { return kind == 30 ? "BankMellemsum" : ""; }
  std::int32_t TotalRuleFrom() const override { return 4; }
};
class TPrioSpecObj : public TKolonneSpecObj {
 public:
  TPrioSpecObj(bool lastYear, TAcctContext* k);
  bool Fill(TLeafObj&) override;
};
class TUdskudtSpecObj : public TKolonneSpecObj {
 public:
  TUdskudtSpecObj(bool lastYear, TAcctContext* k);
  bool Fill(TLeafObj& node) override;

 protected:
  std::string ExtraName(std::uint8_t kind) const override {
    return kind == 32 ? "UdskudtEnkelt" : kind == 33 ? "UdskudtEnkeltTotal" : "";
  }
};
class TBilSpecObj : public TKolonneSpecObj {
 public:
  TBilSpecObj(bool lastYear, TAcctContext* k);
  bool Fill(TLeafObj&) override;
};
class TEjdLejSpecObj : public TKolonneSpecObj {
 public:
  TEjdLejSpecObj(bool lastYear, TAcctContext* k);
  bool Fill(TLeafObj&) override;
};
class TEjdSpecObj : public TKolonneSpecObj {
 public:
  TEjdSpecObj(bool lastYear, TAcctContext* k);
  bool Fill(TLeafObj&) override;
};

// "1234-5678", or the account number alone for registration number 0.
std::string RegKontoTekst(std::int32_t regNr, const std::string& kontoNr);
// A deposit: a positive balance at the end, else at the start, else a positive net interest, else interest income.
bool ErBankIndestaaende(double primo, double ultimo, double renteInd, double renteUd);

bool UdfyldBankSpec(TBankSpecObj& spec);
bool UdfyldPrioSpec(TPrioSpecObj& spec);
bool UdfyldUdskudtSpec(TUdskudtSpecObj& spec, TLeafObj& node);
bool UdfyldBilSpec(TBilSpecObj& spec);
bool UdfyldEjdLejSpec(TEjdLejSpecObj& spec);
bool UdfyldEjdSpec(TEjdSpecObj& spec);

}  // namespace quarel::accounting
