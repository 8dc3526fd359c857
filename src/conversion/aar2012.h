#pragma once
// The classes of the income year 2012, with which the conversion reads a customer file of 2012. They have
// the names and RegIds of 2014 and are stored as in 2014, except: there is a car line (9040) and no
// maintenance, service or interest line and no reasons; the return holds the 2013 fields less the 19 that
// 2013 added, and a block of an older version gets the fields of its version and of every later one
// added; a business-accounts object of a block of version 100 gets five yes/no fields added. The
// accounting block of version 220 is not read. Every other class of the tax data is the 2014 class.

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "base/obj_values.h"
#include "conversion/tidligere_aar.h"
#include "conversion/tidligere_skat_rec.h"
#include "customer_data/linje_lister.h"
#include "customer_data/sind_obj.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/virk_regnsk.h"

namespace quarel::conversion::y2012 {

inline constexpr std::uint16_t kAar = 2012;

// The version of the block being loaded, as the 2012 reader accepted it; the load constructors below
// read it.
extern std::uint16_t SidsteBlokVersion;

// As 2014, except that the accounting block (kind 6) of version 220 is refused.
bool ErBlokVersionGodkendt(std::uint16_t version, int kind);

// A specification line of a car. Nothing of it is carried into 2014.
class TSSpcBilObj : public customer_data::TSSpcObj {
 public:
  static constexpr std::uint16_t kRegId = 9040;

  TSSpcBilObj() = default;
  explicit TSSpcBilObj(base::TStrmDskObj& s);

  std::uint8_t NyBil = 0;
  std::int32_t BilMdr = 0;
  double BilPris = 0.0;
  std::int32_t BilAar = 0;
  // ForEgen, EgenBet, FriBil1 to FriBil4, TmpBel1 to TmpBel4.
  std::array<double, 10> Beloeb{};

  const std::string& GetTekst() const { return tekst_.GetValue(); }
  void SetTekst(std::string tekst) { tekst_.SetValue(std::move(tekst)); }

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  base::TObjShortString tekst_;
};

// The return of 2012 (Load2012 on loading).
class TSIndObj : public customer_data::TSIndObj {
 public:
  // The 2014 field set less the codes of kFelterFra2014 and kFelterFra2013.
  TSIndObj();
  // The stored fields, then those of the block's version and of every later version up to 103.
  explicit TSIndObj(base::TStrmDskObj& s);
  std::unique_ptr<base::TObjBase> Clone() const override;

 private:
  explicit TSIndObj(Tom tom) : customer_data::TSIndObj(tom) {}
};

// The tax customer of 2012: comment, return, notes, representative, version word, the three flag bytes
// and the 8-byte rate, without reasons (the object holds empty ones that are never stored).
class TSKundeObj : public customer_data::TSKundeObj {
 public:
  TSKundeObj();
  explicit TSKundeObj(base::TStrmDskObj& s);

  TSIndObj& IndObj() { return AaretsKlasse<TSIndObj>(customer_data::TSKundeObj::IndObj()); }
  // Comment, fields and representative into the 2012 record (the foreign-income mark is not touched).
  void GemISkattePost(SkatRecType2012& rec) { GemKundeISkattePost(*this, rec); }
  // An old customer is only read.
  void HentFraSkattePost(customer_data::SkatRecType& rec) = delete;

  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
};

// A business-accounts object; one of a block of version 100 gains the yes/no fields 1609, 2609, 1612,
// 2612 and 3612 (each no for both persons) after its stored fields.
class TSSpcVirkRegnskOplObj : public customer_data::TSSpcVirkRegnskOplObj {
 public:
  TSSpcVirkRegnskOplObj() = default;
  explicit TSSpcVirkRegnskOplObj(base::TStrmDskObj& s);
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
};

class TPrvdSkatKundeObj : public AarsSkatKundeBlok<TSKundeObj> {
 public:
  using AarsSkatKundeBlok::AarsSkatKundeBlok;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
};

// The 2012 classes of the tax data, by RegId; 9052, 9054, 9056 and 9081 give no object.
class TSObjLoad : public customer_data::TPrvdObjLoad {
 public:
  TSObjLoad();
};

// A loader list of the 2012 classes alone.
const customer_data::TPrvdLoadListObj& LoadList();

// A customer file of 2012: read with the 2012 classes and the year's block versions.
using Kundefil = AarsKundefil<TSObjLoad, SidsteBlokVersion, &ErBlokVersionGodkendt>;

// The "SKATKUNDE" block of a 2012 file; nil when it has none or its version is refused.
std::unique_ptr<TPrvdSkatKundeObj> LaesSkatKunde(const std::string& fileName);

}  // namespace quarel::conversion::y2012
