#pragma once
// TSUdlandObj, the holder of a customer's foreign-income record in the tax block: the record and the
// specification lines of five deduction fields per component and person (components 1, 2 and 4..19),
// 180 line lists in all.
//
// Record after the RegId: the 64,842 record bytes as they are, then the 180 lists, each a complete
// TSSpcFelt0Obj record: component 1 person 1 with its five fields, component 1 person 2, component 2
// person 1, component 2 person 2, then components 4 to 19 in the same manner.

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>

#include "base/xml_transformer.h"
#include "customer_data/linje_lister.h"
#include "customer_data/prvd_blocks.h"
#include "customer_data/skat_rec.h"
#include "customer_data/udland_rec.h"

namespace quarel::customer_data {

class TSUdlandObj : public TPrvdBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 9100;
  static constexpr int kFelterPrPerson = 5;
  static constexpr int kAntalLister = 180;

  // The record all zero (not the reset state) and 180 empty lists.
  TSUdlandObj();
  explicit TSUdlandObj(base::TStrmDskObj& s);

  UdlandRecType& Record() { return rec_; }
  const UdlandRecType& Record() const { return rec_; }

  // The list of field 0..4 of a component (1, 2 or 4..19) and person; nil for any other.
  TSSpcFelt0Obj* Liste(int komponent, int person, int felt) const;
  // The field number of the list: 16006, 16008, 16080, 16089, 16081 for the wage components, 16043,
  // 16045, 16070, 16095, 16071 for the country components.
  static std::uint16_t ListeFeltNr(int komponent, int felt);

  // The export of every component 1..19 but 3 for each person with income in it: one "Section" element
  // per component and person. The persons' business-scheme bytes (field 0184) decide how the scheme
  // amounts are named.
  void SaveToXml(base::TXmlTransformer& xml, const base::TXmlMapper& mapper, const SkatRecType& skat) const;

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  static int listeIndeks(int komponent, int person, int felt);

  UdlandRecType rec_;
  std::array<std::unique_ptr<TSSpcFelt0Obj>, kAntalLister> lister_;
};

}  // namespace quarel::customer_data
