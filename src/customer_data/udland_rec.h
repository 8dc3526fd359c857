#pragma once
// The foreign-income record of a customer: 64,842 bytes in twenty components, stored byte for byte in the
// customer file (its layout is a file format). Components 1 and 2 are wage blocks (§ 33 A), 3 the D.I.S.
// block, 4 to 19 country blocks, 20 two amounts taken from the tax return. Each component is marked for
// person 1, person 2 or both.
//
// An amount is a 32-byte block of four doubles: person 1 part-year, person 1 whole-year, person 2
// part-year, person 2 whole-year (column 1 part-year, column 2 whole-year). A per-person item holds
// person 1 first. Fields are addressed by their offset within the component's block (namespaces loen,
// land, dis, komp20 below) through a UdlandBlok view.
//
// The wage block's five specification values lie at 435, 443, 451, 459 and 467, right after the travel
// deduction (403 to 434), so that writing one never touches the other.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "customer_data/beloeb_blok.h"
#include "customer_data/fixed_record.h"

namespace quarel::customer_data {

inline constexpr std::size_t kUdlandRecBytes = 64842;

namespace udland {
inline constexpr int kAntalKomponenter = 20;
inline constexpr std::size_t kMarkering1 = 0;        // person 1, components 1..19 at c - 1
inline constexpr std::size_t kMarkering2 = 19;       // person 2, components 1..19 at 18 + c
inline constexpr std::size_t kKomp20Markering = 458; // person 1, then person 2
inline constexpr std::size_t kLoenBlokke = 560;      // components 1 and 2
inline constexpr std::size_t kLoenBlokBytes = 1915;
inline constexpr std::size_t kLandBlokke = 4390;     // components 4..19
inline constexpr std::size_t kLandBlokBytes = 3720;
inline constexpr std::size_t kDisBlok = 63910;       // component 3
inline constexpr std::size_t kDisBlokBytes = 448;
inline constexpr std::size_t kKomp20Blok = 64358;
inline constexpr std::size_t kKomp20BlokBytes = 384;
inline constexpr std::size_t kHale = 64742;          // 100 reserved bytes

constexpr bool ErLoenKomponent(int c) { return c == 1 || c == 2; }
constexpr bool ErLandKomponent(int c) { return c >= 4 && c <= 19; }
}  // namespace udland

// Wage block (components 1 and 2).
namespace loen {
inline constexpr std::size_t kLand = 0;  // text, at most 40 characters
inline constexpr std::size_t kLandTegn = 40;
inline constexpr std::size_t kPerioFra = 41;  // day number per person
inline constexpr std::size_t kPerioTil = 45;
inline constexpr std::size_t kSocBidrag = 49;  // byte per person
inline constexpr std::size_t kBdrPlLnFr = 51;  // amounts from here
inline constexpr std::size_t kArbmBdrLn = 83;
inline constexpr std::size_t kBdrPlLnEf = 115;
inline constexpr std::size_t kBruttLn = 179;
inline constexpr std::size_t kStdFrdr = 211;
inline constexpr std::size_t kForsikr = 243;
inline constexpr std::size_t kAndrFrd = 275;
inline constexpr std::size_t kBundFrd = 307;
inline constexpr std::size_t kKost = 339;
inline constexpr std::size_t kLogi = 371;
inline constexpr std::size_t kBefordr = 403;
inline constexpr std::size_t kStdFrdrPos = 435;  // 32-bit per person
inline constexpr std::size_t kAndrFrdPos = 443;
inline constexpr std::size_t kKostPos = 451;
inline constexpr std::size_t kLogiPos = 459;
inline constexpr std::size_t kBefordrPos = 467;
inline constexpr std::size_t kTastetBdrPlLnFr = 475;  // bytes per person from here
inline constexpr std::size_t kReserveret477 = 477;
inline constexpr std::size_t kDKSocSikret = 481;
inline constexpr std::size_t kReserveret483 = 483;
inline constexpr std::size_t kDKArbejdsgiver = 485;
inline constexpr std::size_t kUdlArbejdsgiver = 487;
inline constexpr std::size_t kPrivatArbejdsgiver = 489;
inline constexpr std::size_t kOffentligArbejdsgiver = 491;
inline constexpr std::size_t kHjemmeHoerende = 493;
inline constexpr std::size_t kFastDriftssted = 495;
inline constexpr std::size_t kArbejdsudlejet = 497;
inline constexpr std::size_t kOblSocB = 507;  // amounts from here
inline constexpr std::size_t kAMBidrIndeh = 571;
inline constexpr std::size_t kReserveret603 = 603;  // counts as income
inline constexpr std::size_t kEngangsIndt = 635;
inline constexpr std::size_t kEngangsUdg = 667;
inline constexpr std::size_t kArbAdmKPens = 699;
inline constexpr std::size_t kReserveret891 = 891;
inline constexpr std::size_t kEjBdrPlLn = 955;
}  // namespace loen

// Country block (components 4..19).
namespace land {
inline constexpr std::size_t kPerioFra = 0;  // day number per person
inline constexpr std::size_t kPerioTil = 4;
inline constexpr std::size_t kLand = 8;  // text, at most 40 characters
inline constexpr std::size_t kLandTegn = 40;
inline constexpr std::size_t kLandId = 49;        // 32-bit
inline constexpr std::size_t kIndkLempelse = 53;  // byte
inline constexpr std::size_t kMxUdbtt = 54;       // 32-bit
inline constexpr std::size_t kMxRntIndtgtr = 58;
inline constexpr std::size_t kMxRlty = 62;
inline constexpr std::size_t kSocBidrag = 66;  // byte per person
inline constexpr std::size_t kLnBdrPlFr = 68;
inline constexpr std::size_t kLnArbmBdr = 100;
inline constexpr std::size_t kLnBdrPlEf = 132;
inline constexpr std::size_t kPILn = 196;
inline constexpr std::size_t kPIVrkBdrBrgn = 228;  // byte per person
inline constexpr std::size_t kPIVrkSeNr = 230;     // text of at most 11 per person
inline constexpr std::size_t kPIVrkSeNrTegn = 11;
inline constexpr std::size_t kPIVrkOvBrt = 254;
inline constexpr std::size_t kPIVrkOvBdr = 286;
inline constexpr std::size_t kPIVrkOv = 318;
inline constexpr std::size_t kPIVrkRnt = 350;
inline constexpr std::size_t kPIVrkKnt = 382;
inline constexpr std::size_t kPIAndnEjBdrPl = 414;
inline constexpr std::size_t kKIUdbtt = 446;
inline constexpr std::size_t kKIRntInd = 478;
inline constexpr std::size_t kKIRntUdg = 510;
inline constexpr std::size_t kPIRlty = 542;
inline constexpr std::size_t kKIAndn = 574;
inline constexpr std::size_t kKIAndrFrdr = 606;
inline constexpr std::size_t kLIStdLn = 638;
inline constexpr std::size_t kLIArbjdsLsh = 670;
inline constexpr std::size_t kLIAndr = 702;
inline constexpr std::size_t kVOKptlAfkst = 734;
inline constexpr std::size_t kVOIndkVrkshsOrd = 766;
inline constexpr std::size_t kVORntKrrktn = 798;
inline constexpr std::size_t kSKBtltIndkSkt = 830;
inline constexpr std::size_t kLIBund = 862;
inline constexpr std::size_t kAKUdbytteNot = 894;
inline constexpr std::size_t kAKAndenNot = 926;
inline constexpr std::size_t kSKBtltIndkSktVrk = 958;
inline constexpr std::size_t kAKIndeholdt = 990;
inline constexpr std::size_t kPIPensionPrivat = 1022;
inline constexpr std::size_t kDPIUdbytteNAkt = 1054;
inline constexpr std::size_t kLIKost = 1086;
inline constexpr std::size_t kLILogi = 1118;
inline constexpr std::size_t kLIBefordr = 1150;
inline constexpr std::size_t kAKBerUdbSkat = 1182;
inline constexpr std::size_t kAKBenUdbSkat = 1214;
inline constexpr std::size_t kAKMetode = 1246;  // byte per person
inline constexpr std::size_t kKIVrdStgnPens = 1248;
inline constexpr std::size_t kFOFelt671 = 1280;  // 672, 673, 674 follow, 32 bytes apart
inline constexpr std::size_t kFOVrkFelt671 = 1408;
inline constexpr std::size_t kCFCIndk = 1536;
inline constexpr std::size_t kCFCSelskSkat = 1568;
inline constexpr std::size_t kLIStdLnPos = 1600;  // 32-bit per person
inline constexpr std::size_t kLIAndrPos = 1608;
inline constexpr std::size_t kLIKostPos = 1616;
inline constexpr std::size_t kLILogiPos = 1624;
inline constexpr std::size_t kLIBefordrPos = 1632;
inline constexpr std::size_t kTastetLnBdrPlFr = 1640;  // bytes per person from here
inline constexpr std::size_t kTastetAndnBdrPlFr = 1646;
inline constexpr std::size_t kDKSocSikret = 1648;
inline constexpr std::size_t kDKArbejdsgiver = 1652;
inline constexpr std::size_t kUdlArbejdsgiver = 1654;
inline constexpr std::size_t kPensInfoPrivat = 1656;  // byte
inline constexpr std::size_t kUdbytteMetode = 1658;   // byte per person
inline constexpr std::size_t kRenteMetode = 1660;
inline constexpr std::size_t kRoyaltyMetode = 1662;
inline constexpr std::size_t kPensInfoSocial = 1664;     // byte
inline constexpr std::size_t kPensInfoOffentlig = 1665;  // byte
inline constexpr std::size_t kOblSocB = 1672;
inline constexpr std::size_t kSKBtltIndkSktUdb = 1704;
inline constexpr std::size_t kSKBtltIndkSktRnt = 1736;
inline constexpr std::size_t kSKBtltIndkSktRlt = 1768;
inline constexpr std::size_t kAMBidrIndeh = 1832;
inline constexpr std::size_t kEngangsIndt = 1896;
inline constexpr std::size_t kEngangsUdg = 1928;
inline constexpr std::size_t kSKBtltIndkSktKap = 1960;
inline constexpr std::size_t kArbAdmKPens = 1992;
inline constexpr std::size_t kAKUdbytteDKDepot = 2024;
inline constexpr std::size_t kAKIndeholdtDKDepot = 2056;
inline constexpr std::size_t kAndnBdrPlFr = 2280;
inline constexpr std::size_t kAndnArbmBdr = 2312;
inline constexpr std::size_t kAKUdbytteUNot = 2376;
inline constexpr std::size_t kAKAndenUNot = 2408;
inline constexpr std::size_t kPIBestHonorarFr = 2440;
inline constexpr std::size_t kPIPensionSocial = 2472;
inline constexpr std::size_t kPIPensionOffentlig = 2504;
inline constexpr std::size_t kKIndkomstFraEjd = 2536;
inline constexpr std::size_t kSKBtltSkatFraEjd = 2568;
inline constexpr std::size_t kFelt672FraEjd = 2600;
inline constexpr std::size_t kFelt673FraEjd = 2632;
inline constexpr std::size_t kFelt674FraEjd = 2664;
inline constexpr std::size_t kPIBestHonorarBdr = 2696;
inline constexpr std::size_t kPIBestHonorarEf = 2728;
inline constexpr std::size_t kSKBtltSkatPension = 2760;
inline constexpr std::size_t kSKBtltSkatPensionSo = 2792;
inline constexpr std::size_t kPIPensionSoCredit = 2824;
inline constexpr std::size_t kPIPensionSoExemption = 2856;
inline constexpr std::size_t kSKBtltSkatEjendomme = 2888;
inline constexpr std::size_t kPIPensionOblSocial = 2920;
inline constexpr std::size_t kPIPensionOblOffentlig = 2952;
inline constexpr std::size_t kPIPensionOblPrivat = 2984;
inline constexpr std::size_t kPIPensionOblSoCredit = 3016;
inline constexpr std::size_t kPIPensionOblSoExemption = 3048;
inline constexpr std::size_t kPrivatArbejdsgiver = 3080;  // bytes per person from here
inline constexpr std::size_t kOffentligArbejdsgiver = 3082;
inline constexpr std::size_t kHjemmeHoerende = 3084;
inline constexpr std::size_t kFastDriftssted = 3086;
inline constexpr std::size_t kArbejdsudlejet = 3088;
}  // namespace land

// D.I.S. block (component 3).
namespace dis {
inline constexpr std::size_t kDISIndkomst = 0;
inline constexpr std::size_t kDISFradrag = 32;
inline constexpr std::size_t kDISDage = 64;
inline constexpr std::size_t kDISFelt0519 = 96;
}  // namespace dis

// Component-20 block.
namespace komp20 {
inline constexpr std::size_t kKomp20Felt1025 = 0;
inline constexpr std::size_t kKomp20Felt1026 = 32;
}  // namespace komp20

class UdlandRecType;

// Offset of the cell (person, column) in a 32-byte amount; a person or column other than 1 and 2 is a
// run-time error.
inline std::size_t CelleIBlok(int person, int kolonne) {
  CheckPersonDel(person, kolonne);
  return Celle32Offset(person, kolonne);
}
// Offset of the person's item of the given width; a person other than 1 and 2 is a run-time error.
inline std::size_t PersonPlads(int person, std::size_t bredde) {
  if (person != 1 && person != 2) base::RaiseRunError(201);
  return bredde * static_cast<std::size_t>(person - 1);
}

// One component's block of a record. Offsets are those of the block (loen::, land::, dis::, komp20::);
// Rec is UdlandRecType or const UdlandRecType.
template <class Rec>
class BasicUdlandBlok {
  static constexpr bool kSkrivbar = !std::is_const_v<Rec>;

 public:
  BasicUdlandBlok(Rec& rec, std::size_t start) : rec_(&rec), start_(start) {}
  template <class Other>
    requires(std::is_const_v<Rec> && !std::is_const_v<Other>)
  BasicUdlandBlok(const BasicUdlandBlok<Other>& other) : rec_(&other.Record()), start_(other.Start()) {}  // NOLINT

  // The amount cell (person 1/2, column 1 part-year / 2 whole-year) of the block at felt.
  double Beloeb(std::size_t felt, int person, int kolonne) const {
    return hent<double>(felt + CelleIBlok(person, kolonne));
  }
  void SetBeloeb(std::size_t felt, int person, int kolonne, double v) const
    requires kSkrivbar
  {
    saet(felt + CelleIBlok(person, kolonne), v);
  }
  void LaegTil(std::size_t felt, int person, int kolonne, double v) const
    requires kSkrivbar
  {
    SetBeloeb(felt, person, kolonne, Beloeb(felt, person, kolonne) + v);
  }
  // A per-person byte (person 1 at felt, person 2 at felt + 1), and a single byte.
  std::uint8_t PersonByte(std::size_t felt, int person) const { return hent<std::uint8_t>(felt + PersonPlads(person, 1)); }
  void SetPersonByte(std::size_t felt, int person, std::uint8_t v) const
    requires kSkrivbar
  {
    saet(felt + PersonPlads(person, 1), v);
  }
  std::uint8_t Byte(std::size_t felt) const { return hent<std::uint8_t>(felt); }
  void SetByte(std::size_t felt, std::uint8_t v) const
    requires kSkrivbar
  {
    saet(felt, v);
  }
  // A 32-bit value, and one per person (person 2 four bytes later).
  std::int32_t Heltal(std::size_t felt) const { return hent<std::int32_t>(felt); }
  void SetHeltal(std::size_t felt, std::int32_t v) const
    requires kSkrivbar
  {
    saet(felt, v);
  }
  std::int32_t PersonHeltal(std::size_t felt, int person) const {
    return hent<std::int32_t>(felt + PersonPlads(person, 4));
  }
  void SetPersonHeltal(std::size_t felt, int person, std::int32_t v) const
    requires kSkrivbar
  {
    saet(felt + PersonPlads(person, 4), v);
  }
  // A day number per person (person 2 two bytes later).
  std::uint16_t Dato(std::size_t felt, int person) const { return hent<std::uint16_t>(felt + PersonPlads(person, 2)); }
  void SetDato(std::size_t felt, int person, std::uint16_t v) const
    requires kSkrivbar
  {
    saet(felt + PersonPlads(person, 2), v);
  }
  // A short text of at most maxTegn characters.
  std::string Tekst(std::size_t felt, std::size_t maxTegn) const { return rec_->GetShortString(start_ + felt, maxTegn); }
  // The same into ud, reusing its storage.
  void TekstInd(std::size_t felt, std::size_t maxTegn, std::string& ud) const {
    rec_->GetShortStringInto(start_ + felt, maxTegn, ud);
  }
  void SetTekst(std::size_t felt, std::size_t maxTegn, std::string_view v) const
    requires kSkrivbar
  {
    rec_->SetShortString(start_ + felt, maxTegn, v);
  }
  // Zero bytes from felt.
  void Nulstil(std::size_t felt, std::size_t laengde) const
    requires kSkrivbar
  {
    for (std::uint8_t& b : rec_->Range(start_ + felt, laengde)) b = 0;
  }

  Rec& Record() const { return *rec_; }
  std::size_t Start() const { return start_; }

 private:
  template <class T>
  T hent(std::size_t plads) const {
    return rec_->template Get<T>(start_ + plads);
  }
  template <class T>
  void saet(std::size_t plads, T v) const {
    rec_->Set(start_ + plads, v);
  }

  Rec* rec_;
  std::size_t start_;
};

using UdlandBlok = BasicUdlandBlok<UdlandRecType>;
using ConstUdlandBlok = BasicUdlandBlok<const UdlandRecType>;

class UdlandRecType : public FixedRecord<kUdlandRecBytes> {
 public:
  // The block of a component: 1 and 2 wage blocks, 3 the D.I.S. block, 4..19 country blocks, 20 the
  // component-20 block. Any other component is a run-time error.
  static std::size_t BlokStart(int komponent);
  UdlandBlok Blok(int komponent) { return UdlandBlok(*this, BlokStart(komponent)); }
  ConstUdlandBlok Blok(int komponent) const { return ConstUdlandBlok(*this, BlokStart(komponent)); }

  // The person's marker of a component 1..20; 0 for any other component or person.
  std::uint8_t Markering(int komponent, int person) const;
  // Ignored for a component or person outside the record.
  void SetMarkering(int komponent, int person, std::uint8_t v);
};

static_assert(udland::kLoenBlokke + 2 * udland::kLoenBlokBytes == udland::kLandBlokke);
static_assert(udland::kLandBlokke + 16 * udland::kLandBlokBytes == udland::kDisBlok);
static_assert(udland::kDisBlok + udland::kDisBlokBytes == udland::kKomp20Blok);
static_assert(udland::kKomp20Blok + udland::kKomp20BlokBytes + 100 == kUdlandRecBytes);

// Questions asked of a record. Out-of-range components and persons read as unmarked. Komponent 0 asks
// every component. Where an amount "counts", ZeroIfTiny does not turn it into 0.

std::uint8_t UdlandKomponentMarkering(const UdlandRecType& rec, int komponent, int person);
// Any marker of an asked person over components 1, 2 and 4..19, and 3 and 20 when asked.
bool UdlandHarData(const UdlandRecType& rec, bool medPerson1, bool medPerson2, bool medKomp3, bool medKomp20);
bool UdlandKomponentValgt(const UdlandRecType& rec, int komponent, int person);
// The person's part-year wage of a wage block is not 0.
bool UdlandPersonBlokHarBeloeb(ConstUdlandBlok loenBlok, int person);
// The person's part-year wage or other personal income of a country block is not 0.
bool UdlandLandHarBeloeb(ConstUdlandBlok landBlok, int person);
// A marked component has income in the person's part-year cell; the two amounts of shares in a Danish
// custody account count only with medDKDepot.
bool UdlandHarIndkomst(const UdlandRecType& rec, int komponent, int person, bool medDKDepot);
// A marked country component has business amounts in either of the person's cells.
bool UdlandHarVirksomhedsindkomst(const UdlandRecType& rec, int komponent, int person);
// A marked country component has special-scheme pension amounts in the person's part-year cell.
bool UdlandHarPension(const UdlandRecType& rec, int komponent, int person);

}  // namespace quarel::customer_data
