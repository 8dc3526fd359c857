#pragma once
// The free texts that go with the return: the tax-card notes (four remark lines and four employer lines
// per person), the reasons given to the tax authority (four lines per person) and the customer's
// representative. Every line is a text object of at most 255 characters; persons are 1 and 2, lines 1
// to 4. The texts are read and changed through the objects the accessors return.

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "base/obj_values.h"
#include "base/xml_transformer.h"
#include "customer_data/prvd_blocks.h"

namespace quarel::customer_data {

// Four lines for each of the two persons.
using TSPersonLinjer = std::array<std::array<base::TObjShortString, 4>, 2>;

// Person p's line l (both numbers checked: another value raises std::out_of_range).
base::TObjShortString& PersonLinje(TSPersonLinjer& l, int person, int linje);
const base::TObjShortString& PersonLinje(const TSPersonLinjer& l, int person, int linje);

// The tax-card notes. The employer lines of a person: 1 name and CVR/SE number, 2 address, 3 postal code
// and town, 4 pay number.
class TSBemObj : public TPrvdBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 9080;

  TSBemObj() = default;
  explicit TSBemObj(base::TStrmDskObj& s);

  base::TObjShortString& GetBemLinje(int person, int linje) { return PersonLinje(bem_, person, linje); }
  const base::TObjShortString& GetBemLinje(int person, int linje) const { return PersonLinje(bem_, person, linje); }
  base::TObjShortString& GetArbgLinje(int person, int linje) { return PersonLinje(arbg_, person, linje); }
  const base::TObjShortString& GetArbgLinje(int person, int linje) const { return PersonLinje(arbg_, person, linje); }
  // Empties the person's four remark lines and four employer lines.
  void NulstilPerson(int person);
  // The section "SkattekortOplysningerNote".
  void SaveToXml(base::TXmlTransformer& xml, const base::TXmlMapper& mapper) const;

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  TSPersonLinjer bem_;
  TSPersonLinjer arbg_;
};

// The reasons given to the tax authority.
class TSBegrundObj : public TPrvdBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 9081;

  TSBegrundObj() = default;
  explicit TSBegrundObj(base::TStrmDskObj& s);

  base::TObjShortString& GetLinje(int person, int linje) { return PersonLinje(begrund_, person, linje); }
  const base::TObjShortString& GetLinje(int person, int linje) const { return PersonLinje(begrund_, person, linje); }
  void NulstilPerson(int person);
  // The section "Begrundelse".
  void SaveToXml(base::TXmlTransformer& xml, const base::TXmlMapper& mapper) const;

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  TSPersonLinjer begrund_;
};

// The customer's representative: name, two address lines, telephone.
class TSReprObj : public TPrvdBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 9090;

  TSReprObj() = default;
  explicit TSReprObj(base::TStrmDskObj& s);

  base::TObjShortString Navn;
  base::TObjShortString Adr1;
  base::TObjShortString Adr2;
  base::TObjShortString Tlf;

  // Empties all four texts.
  void Nulstil();
  // The section "RepraesentantIDkBegraensetskplOevrigeopl".
  void SaveToXml(base::TXmlTransformer& xml, const base::TXmlMapper& mapper) const;

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
};

}  // namespace quarel::customer_data
