#pragma once
// The itemised lines behind the values of the tax return: the line lists (with and without a
// total), the base of every line, the plain nine-column line and the line of one voluntary payment of
// residual tax. The itemised lines with payee data are in customer_data/specifikation_linjer.h, the
// property object in customer_data/ejendom.h; all of them live in the same lists.

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "base/dates.h"
#include "base/obj_list.h"
#include "base/obj_values.h"
#include "base/xml_transformer.h"
#include "customer_data/prvd_blocks.h"

namespace quarel::customer_data {

// The base of every line class. No fields.
class TSSpcObj : public TPrvdBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 9020;

  TSSpcObj() = default;
  explicit TSSpcObj(base::TStrmDskObj& s) : TPrvdBaseObj(s) {}

  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  std::uint16_t GetRegId() const override { return kRegId; }
};

// A list of lines in entry order; the list owns them. Record: the complete TObjList record.
class TSSpcFelt0Obj : public TPrvdBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 9049;

  TSSpcFelt0Obj();
  explicit TSSpcFelt0Obj(base::TStrmDskObj& s);

  std::int32_t Count() const { return lines_.Count(); }
  // Line i (0-based), or nil when i is not below Count.
  base::TObjBase* GetLine(std::int32_t i) const;
  // Line i when it is of class T (or derives from it), else nil.
  template <class T>
  T* GetLineAs(std::int32_t i) const {
    return dynamic_cast<T*>(GetLine(i));
  }
  // Appends the line (the list owns it from then on); answers its index.
  std::int32_t AddLine(std::unique_ptr<base::TObjBase> line);
  // Takes line i out of the list and hands it back (dropping the answer frees it); nil and no change
  // when i is not below Count.
  std::unique_ptr<base::TObjBase> DeleteLine(std::int32_t i);
  // Removes and frees every line.
  void Clear() { lines_.Clear(); }
  // Frees the lines: the list is empty again.
  void NyListe() { lines_.Clear(); }
  // Replaces dest's lines by copies of these lines; dest's total, if it has one, stays.
  void CopyLinesTo(TSSpcFelt0Obj& dest) const;
  const base::TObjList& Lines() const { return lines_; }
  base::TObjList& Lines() { return lines_; }

  // Writes every line that has an XML form, in list order, and adds to the caller's sums: a = the
  // total of the retirement allowances among the maintenance lines; b, c, d = the interest paid on
  // state-guaranteed student loans, on establishment commissions, on loans with more than two owners.
  void SaveToXml(base::TXmlTransformer& xml, const base::TXmlMapper& mapper, double& a, double& b, double& c,
                 double& d) const;

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  // Held in the object: a return has some 2,200 of these lists, nearly all empty.
  base::TObjList lines_;
};

// A line list with its total: the value of the field that the lines specify. In the amount fields of
// the tax data the total is held scrambled (customer_data/sind_obj.h); this class keeps its eight bytes
// as they are.
class TSSpcFeltObj : public TSSpcFelt0Obj {
 public:
  static constexpr std::uint16_t kRegId = 9050;

  TSSpcFeltObj() = default;
  explicit TSSpcFeltObj(base::TStrmDskObj& s);

  double GetTotal() const { return total_; }
  void SetTotal(double total) { total_ = total; }
  // A new empty list and a total of eight zero bytes.
  void Clear();

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  double total_ = 0.0;
};

// The plain line: a text, a kind word and nine amount columns whose meaning depends on the field and
// the window that fills them (in the lists of amount fields column 3 is the part-year amount, column 4
// the whole-year amount). Beloeb[k - 1] is column k.
class TSSpcLineObj : public TSSpcObj {
 public:
  static constexpr std::uint16_t kRegId = 9030;
  static constexpr int kKolonner = 9;

  TSSpcLineObj() = default;
  explicit TSSpcLineObj(base::TStrmDskObj& s);

  std::uint16_t Kodefelt = 0;
  std::array<double, kKolonner> Beloeb{};

  const std::string& GetTekst() const { return tekst_.GetValue(); }
  // At most 255 characters are kept.
  void SetTekst(std::string tekst) { tekst_.SetValue(std::move(tekst)); }
  // Empty text, kind and amounts zero.
  void Clear();
  // One "Spec" element named by the text with a "Belob" element per non-zero column; nothing for a
  // line whose text is blank and whose amounts are all zero.
  void SaveToXml(base::TXmlTransformer& xml, const base::TXmlMapper& mapper) const;

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  base::TObjShortString tekst_;
};

// One voluntary payment of residual tax: the day it was paid and the amount.
class TSSpcFrivilligIndbetalingAfRestskatObj : public TSSpcObj {
 public:
  static constexpr std::uint16_t kRegId = 9051;

  TSSpcFrivilligIndbetalingAfRestskatObj() = default;
  explicit TSSpcFrivilligIndbetalingAfRestskatObj(base::TStrmDskObj& s);

  base::DayNo Dato = 0;
  double Indbetaling = 0.0;

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
};

}  // namespace quarel::customer_data
