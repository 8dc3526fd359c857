#pragma once
// The property object: one property record of the customer, 1,647 bytes, stored whole. Its values are
// entered in the property windows and filled by the property calculation; the printouts, the XML export
// and the data import read and write them by the offsets below.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "customer_data/fixed_record.h"
#include "customer_data/linje_lister.h"

namespace quarel::customer_data {

inline constexpr std::size_t kEjdRecStoerrelse = 1647;
using EjdRecType = FixedRecord<kEjdRecStoerrelse>;

// A value of the property record, or a row of equal values one after the other (address lines, the
// two persons of a pair, the cells of an amount block). A text's width includes its length byte.
struct EjdFelt {
  std::size_t offset;
  std::size_t bredde;

  // Value n of the row, counted from 1 (a pair: the person).
  constexpr std::size_t Nr(int n) const { return offset + bredde * static_cast<std::size_t>(n - 1); }
  constexpr std::size_t MaxTegn() const { return bredde - 1; }
};

// The values of the record; per-person pairs hold person 1 first.
namespace ejd {
inline constexpr EjdFelt EjdType{0, 1};  // 1 marks a record that the export skips
inline constexpr EjdFelt Dansk{1, 1};
inline constexpr EjdFelt EjendomsNr{2, 9};
inline constexpr EjdFelt Adresse{11, 51};  // 4 lines
inline constexpr EjdFelt AnskF{215, 1};
inline constexpr EjdFelt Andel{216, 8};  // pair
inline constexpr EjdFelt EjerFra{232, 2};
inline constexpr EjdFelt EjerTil{234, 2};
inline constexpr EjdFelt LandText{237, 41};
inline constexpr EjdFelt Landid{278, 4};  // its low byte is the number of the country code
inline constexpr EjdFelt Land{282, 41};
inline constexpr EjdFelt Lempelse{323, 1};  // foreign property: 2 and 3 exemption, 4 credit
inline constexpr EjdFelt EjdSkatUdl{324, 8};
inline constexpr EjdFelt Overtaget{332, 1};
inline constexpr EjdFelt Afstaaet{333, 1};
inline constexpr EjdFelt CivilSt{335, 1};
inline constexpr EjdFelt SamlevAegte{336, 1};
inline constexpr EjdFelt FyldtFP{337, 1};    // pair
inline constexpr EjdFelt KommuneNr{347, 2};  // of a Danish property; exported as "AuthorityCode"
inline constexpr EjdFelt UdlejetDelPct{351, 8};
inline constexpr EjdFelt UdlejetDelDage{359, 4};
inline constexpr EjdFelt UdlejetHelDage{363, 4};
inline constexpr EjdFelt ErhvsmDelPct{367, 8};
inline constexpr EjdFelt ErhvsmDelDage{375, 4};
inline constexpr EjdFelt SuppTxt{379, 70};  // 4 lines
inline constexpr EjdFelt FraAegte{659, 1};
inline constexpr EjdFelt ManuelSkat1{660, 8};
inline constexpr EjdFelt ManuelSkat2{668, 8};
inline constexpr EjdFelt EfterLevTilEP{676, 1};  // pair
inline constexpr EjdFelt EftLonForPens{678, 1};  // pair
inline constexpr EjdFelt AntalEjerBolVrd{680, 1};
inline constexpr EjdFelt UdlejetErhDage{681, 4};
inline constexpr EjdFelt FredetEjendom{685, 1};
inline constexpr EjdFelt RegHosToldSkatOK{686, 1};
inline constexpr EjdFelt BenytSidsteAar{687, 1};
inline constexpr EjdFelt EjdVrdSkatSidsteAar{688, 8};  // pair
inline constexpr EjdFelt EjdBerGrl2001{704, 8};
inline constexpr EjdFelt EjdBerGrl2002{712, 8};
inline constexpr EjdFelt EjdBerGrlAktuel{720, 8};
inline constexpr EjdFelt EjdSamletVrd2001{728, 8};
inline constexpr EjdFelt EjdSamletVrd2002{736, 8};
inline constexpr EjdFelt EjdSamletVrdAktuel{744, 8};
inline constexpr EjdFelt IndFlytDato{752, 2};
inline constexpr EjdFelt UdFlytDato{754, 2};
inline constexpr EjdFelt UbeboeligDage{756, 4};
inline constexpr EjdFelt FastFrossetNedslag2002{760, 8};  // pair
inline constexpr EjdFelt BenytFastFrosset{776, 1};
inline constexpr EjdFelt UdlandTilknytning{793, 4};
// An amount block as in the flat tax record: four 12-byte cells (a double and 4 further bytes), cell
// (person p, part k) is number 2 * (p - 1) + k.
inline constexpr EjdFelt KapitalIndkomst{797, 12};
inline constexpr EjdFelt BetaltSkatVedrKapIndk{845, 8};  // pair
inline constexpr EjdFelt Felt672{861, 8};                // pair
inline constexpr EjdFelt Felt673{877, 8};                // pair
inline constexpr EjdFelt Felt674{893, 8};                // pair
// Property value tax and its steps: fourteen pairs.
inline constexpr EjdFelt EjenSkatBrutto{1109, 8};
inline constexpr EjdFelt EjenSkatP6{1125, 8};
inline constexpr EjdFelt EjenSkatP7{1141, 8};
inline constexpr EjdFelt EjenSkatP8{1157, 8};
inline constexpr EjdFelt EjenSkatP8Red{1173, 8};
inline constexpr EjdFelt EjenSkatP9s{1189, 8};
inline constexpr EjdFelt EjenSkatP9b{1205, 8};
inline constexpr EjdFelt EjenSkatDelUdl{1221, 8};
inline constexpr EjdFelt EjenSkatHelUdl{1237, 8};
inline constexpr EjdFelt EjenSkatErhUdl{1253, 8};
inline constexpr EjdFelt EjenSkatDelErh{1269, 8};
inline constexpr EjdFelt EjenSkatUbeboelig{1285, 8};
inline constexpr EjdFelt EjenSkat{1301, 8};
inline constexpr EjdFelt SmlGrlFraIAar{1317, 8};
inline constexpr EjdFelt VisBeregningForPerson1{1333, 1};
inline constexpr EjdFelt EjerDage{1334, 8};         // pair
inline constexpr EjdFelt EjenSkatPersonF{1350, 8};  // pair
inline constexpr EjdFelt EjenSkatUd{1366, 8};       // pair
inline constexpr EjdFelt EjenSkatPerson{1382, 8};   // pair
inline constexpr EjdFelt BenGrundlag{1398, 8};
inline constexpr EjdFelt BenSamletVrd{1406, 8};
inline constexpr EjdFelt VisBeregningForPerson2{1414, 1};
inline constexpr EjdFelt EjenSkatPeriodeRed{1415, 8};  // pair
inline constexpr EjdFelt EjenSkatSubTotal{1431, 8};    // pair

// The stretches without a use that loading a property object clears.
inline constexpr std::array<EjdFelt, 5> kNulstilVedIndlaesning{{{236, 1}, {334, 1}, {339, 8}, {909, 200}, {1447, 200}}};
}  // namespace ejd

class TSSpcEjdObj : public TSSpcObj {
 public:
  static constexpr std::uint16_t kRegId = 9045;

  // A record of zero bytes.
  TSSpcEjdObj() = default;
  // Reads the 1,647 bytes and clears the stretches of ejd::kNulstilVedIndlaesning.
  explicit TSSpcEjdObj(base::TStrmDskObj& s);

  const EjdRecType& Record() const { return record_; }
  EjdRecType& Record() { return record_; }
  void SetRecord(const EjdRecType& record) { record_ = record; }
  // Zeroes all 1,647 bytes.
  void Nulstil() { record_.Clear(); }

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  EjdRecType record_;
};

// The household data a property record keeps from when its values were entered, in record order: the
// civil status (335), whether the couple lives together (336), per person whether the person has reached
// the state-pension age (337, 338), per person the master data's code for a surviving spouse's early
// retirement (676, 677) and pension (678, 679). The data import refreshes them before it stores a
// property value; the property check compares them with the current ones.
using EjdHusstand = std::array<std::uint8_t, 8>;
inline constexpr std::array<std::size_t, 8> kEjdHusstandOffsets{335, 336, 337, 338, 676, 677, 678, 679};

// The household data as the master data's civil status and the 45-byte form of the calculation
// parameters give them now.
EjdHusstand AktuelEjdHusstand(std::uint8_t civilSt, std::span<const std::uint8_t, 45> beregnParam);
EjdHusstand HentEjdHusstand(const EjdRecType& rec);
void SaetEjdHusstand(EjdRecType& rec, const EjdHusstand& husstand);

// Whether the person owns one of antal properties (the record of property n, counted from 1, from hent)
// in the place and with the mark asked. A property is owned when its kind is above "Ingen" and the
// person's share is above 0. dansk: 0 anywhere, 1 in Denmark, 2 abroad. maerke, on RegHosToldSkatOK (the
// entered data agree with the tax authority's registration): 0 any; 1 or 3 set; 2 or 4 clear; with 3 or 4
// every owned property in the place must match ("all of them").
bool HarEjendom(std::int32_t antal, const std::function<EjdRecType(std::int32_t n)>& hent, int person, int dansk,
                int maerke);

}  // namespace quarel::customer_data
