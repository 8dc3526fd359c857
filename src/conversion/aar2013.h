#pragma once
// The classes of the income year 2013, with which the conversion reads a customer file of 2013. They have
// the names and RegIds of 2014 and are stored as in 2014, except: the return holds 15 fields fewer, a
// block of an older version gets the fields of its version added, the reasons are stored from block
// version 103 on, and the itemised lines store their text and code from block version 104 on and the
// payee's postal address from 105 on. Every other class of the tax data is the 2014 class, which the
// year's loader creates through the stream of the 2013 classes.

#include <cstdint>
#include <memory>
#include <string>

#include "conversion/tidligere_aar.h"
#include "conversion/tidligere_skat_rec.h"
#include "customer_data/sind_obj.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/specifikation_linjer.h"

namespace quarel::conversion::y2013 {

inline constexpr std::uint16_t kAar = 2013;

// The version of the block being loaded, as the 2013 reader accepted it; the load constructors below
// read it.
extern std::uint16_t SidsteBlokVersion;

// 2013 reads every block version that 2014 reads.
bool ErBlokVersionGodkendt(std::uint16_t version, int kind);

// A new maintenance line covers 1 January to 31 December 2013.
class TSSpcUnderholdLinjeObj : public customer_data::TSSpcUnderholdLinjeObj {
 public:
  TSSpcUnderholdLinjeObj();
  explicit TSSpcUnderholdLinjeObj(base::TStrmDskObj& s);
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
};

// A new service line is paid on 1 January 2013.
class TSSpcServicefradragLinjeObj : public customer_data::TSSpcServicefradragLinjeObj {
 public:
  TSSpcServicefradragLinjeObj();
  explicit TSSpcServicefradragLinjeObj(base::TStrmDskObj& s);
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
};

class TSSpcRenteudgifterAndengaeldLinjeObj : public customer_data::TSSpcRenteudgifterAndengaeldLinjeObj {
 public:
  TSSpcRenteudgifterAndengaeldLinjeObj() = default;
  explicit TSSpcRenteudgifterAndengaeldLinjeObj(base::TStrmDskObj& s);
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
};

// The return of 2013 (Load2013 on loading).
class TSIndObj : public customer_data::TSIndObj {
 public:
  // The 2014 field set less the codes of kFelterFra2014.
  TSIndObj();
  // The stored fields, then those that a block of exactly version 101, 102 or 104 lacks; no others.
  explicit TSIndObj(base::TStrmDskObj& s);
  std::unique_ptr<base::TObjBase> Clone() const override;

 private:
  explicit TSIndObj(Tom tom) : customer_data::TSIndObj(tom) {}
};

class TSKundeObj : public customer_data::TSKundeObj {
 public:
  TSKundeObj();
  explicit TSKundeObj(base::TStrmDskObj& s);

  TSIndObj& IndObj() { return AaretsKlasse<TSIndObj>(customer_data::TSKundeObj::IndObj()); }
  // Comment, fields and representative into the 2013 record (the foreign-income mark is not touched).
  void GemISkattePost(SkatRecType2013& rec) { GemKundeISkattePost(*this, rec); }
  // An old customer is only read.
  void HentFraSkattePost(customer_data::SkatRecType& rec) = delete;

  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
};

class TPrvdSkatKundeObj : public AarsSkatKundeBlok<TSKundeObj> {
 public:
  using AarsSkatKundeBlok::AarsSkatKundeBlok;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
};

// The 2013 classes of the tax data, by RegId.
class TSObjLoad : public customer_data::TPrvdObjLoad {
 public:
  TSObjLoad();
};

// A loader list of the 2013 classes alone.
const customer_data::TPrvdLoadListObj& LoadList();

// A customer file of 2013: read with the 2013 classes and the year's block versions.
using Kundefil = AarsKundefil<TSObjLoad, SidsteBlokVersion, &ErBlokVersionGodkendt>;

// The "SKATKUNDE" block of a 2013 file; nil when it has none or its version is refused.
std::unique_ptr<TPrvdSkatKundeObj> LaesSkatKunde(const std::string& fileName);

}  // namespace quarel::conversion::y2013
