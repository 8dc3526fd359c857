#pragma once
// The block "ANLAEG2SK" that the securities program writes into the customer file: fifteen amounts of
// the tax return per person. The tax module only reads it. Its layout depends on the version its
// bookmark header records; the validator takes that version and the block's load constructor reads by
// it. While the customer depends on the securities program the fifteen fields are the program's.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "customer_data/prvd_blocks.h"
#include "customer_data/stamdata_rec.h"

namespace quarel::customer_data {

inline constexpr std::string_view kBlokAnlaeg2SK = "ANLAEG2SK";
// The last layout this reader knows.
inline constexpr std::int32_t kAnlaeg2SKSidsteVersion = 105;

// The securities fields, in the order that numbers them 1 to 15.
inline constexpr std::array<std::int32_t, 15> kVaerdipapirFelter = {310, 316, 312, 501, 505, 502, 214, 327,
                                                                    328, 233, 247, 532, 239, 330, 624};
bool ErVaerdipapirFelt(std::int32_t feltNr);
// 1 to 15; 0 for another field.
int VaerdipapirFeltIndex(std::int32_t feltNr);

// Known to the loader only; no fields.
class TASBasisObj : public TPrvdBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 15010;

  TASBasisObj() = default;
  explicit TASBasisObj(base::TStrmDskObj& s) : TPrvdBaseObj(s) {}

  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  bool IsEqual(const base::TObjBase* other) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
};

class TASData2SkObj : public TPrvdDataBlockObj {
 public:
  static constexpr std::uint16_t kRegId = 15020;

  TASData2SkObj();
  // Reads the layout of the version the validator recorded last.
  explicit TASData2SkObj(base::TStrmDskObj& s);

  // The amount of a securities field and person; 0 for another field.
  double Beloeb(std::int32_t feltNr, int person) const;
  void SetBeloeb(std::int32_t feltNr, int person, double value);

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  bool IsEqual(const base::TObjBase* other) const override;
  // Always the newest layout.
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  // Person 1's fifteen in list order, then person 2's.
  std::array<double, 30> beloeb_{};
};

// Records the block's version for the next load and takes the versions this reader knows.
class TASData2SkValidatorObj : public TPrvdBlockHeaderValidatorObj {
 public:
  bool IsValid(const std::string& headerText, const base::TStrmBookMarkHeader& bookMarkHeader) const override;
};

class TASObjLoad : public TPrvdObjLoad {
 public:
  TASObjLoad();
};

// The block of the file; nil when the file has none or its version is refused. Errors of the file pass
// to the caller.
std::unique_ptr<TASData2SkObj> LaesAnlaeg2SkBlok(const std::string& fileName, const TASData2SkValidatorObj& validator);

// The open customer's master data mark limited tax liability.
bool ErBegraensetSkattepligtig();
// The reservation shown when a customer with limited tax liability is opened.
void AdvarVaerdipapirForbehold();

// Ends the customer's dependency on the securities program: the lines the program wrote into the
// fifteen fields become ordinary lines ("Tidligere overført fra Værdipapirmodul."), those without
// amounts (or all, with sletTomme) removed, the menu caption offers to create the dependency again,
// and AnlaegActive is cleared. Asks first unless silent; changed tells whether anything changed.
void FjernVaerdipapirAfhaengighed(bool silent, const StamdataRecType& sd, std::string& menuTekst, bool sletTomme,
                                  bool& changed);

}  // namespace quarel::customer_data
