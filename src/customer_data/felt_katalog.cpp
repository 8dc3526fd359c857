/*
 * Converts part-year amounts to whole-year amounts, per person and field. The period functions
 * count days or months, the predicates decide from them and from the calculation parameters
 * whether a value is scaled, and Skaleret turns that decision into a number for the block and
 * value routines. The group functions at the end convert related fields and then build their
 * whole-year totals, so the part-year cells must be filled before they are called. Even where
 * master data are passed in, the parameters, toggle 0184 and the build are read from the shared
 * work areas.
 */
#include "customer_data/felt_katalog.h"

#include <array>
#include <bit>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>

#include "base/numbers.h"
#include "customer_data/perioder.h"
#include "customer_data/skat_rec.h"
#include "customer_data/work_areas.h"

namespace quarel::customer_data {
namespace {

// Both ends belong to the interval, so a single field has fra equal to til.
struct Interval {
  std::uint16_t fra, til;
};

// Fields never scaled.
constexpr Interval kListeA[] = {
    {148, 148}, {153, 153}, {169, 169}, {203, 203}, {205, 206}, {208, 209}, {211, 211}, {215, 215},
    {220, 220}, {226, 227}, {230, 230}, {234, 236}, {241, 241}, {243, 243}, {247, 247}, {249, 249},
    {253, 254}, {256, 261}, {266, 266}, {269, 270}, {276, 278}, {310, 310}, {312, 314}, {316, 316},
    {327, 330}, {334, 339}, {341, 342}, {352, 353}, {355, 356}, {360, 361}, {364, 366}, {416, 416},
    {433, 433}, {436, 436}, {444, 444}, {454, 456}, {460, 460}, {463, 465}, {467, 467}, {496, 496},
    {501, 505}, {509, 509}, {519, 519}, {530, 530}, {532, 533}, {537, 541}, {543, 543}, {551, 553},
    {558, 560}, {568, 569}, {576, 576}, {618, 618}, {620, 620}, {623, 624}, {635, 635}, {649, 649},
    {661, 661}, {665, 665}, {679, 679}, {692, 694}, {696, 696}, {717, 718}, {720, 720}, {741, 743},
    {753, 754}, {818, 821}, {828, 828}, {849, 849}, {890, 893}, {917, 919}, {923, 923}, {948, 948},
    {960, 960}, {1001, 1001}, {1003, 1007}, {1009, 1011}, {1016, 1018}, {1020, 1020}, {1023, 1023},
    {1026, 1026}, {1041, 1045}, {1051, 1055}, {1061, 1065}, {1071, 1075}, {1081, 1085}, {1091, 1095},
    {1101, 1101}, {1103, 1107}, {1109, 1109}, {1115, 1118}, {1127, 1128}, {1130, 1131}, {1133, 1137},
    {1172, 1172}, {1202, 1202}, {1243, 1243}, {1260, 1260}, {1329, 1329}, {1334, 1336}, {1358, 1358},
    {1360, 1360}, {1532, 1532}, {1661, 1661}, {1694, 1694}, {1849, 1849}, {1890, 1893}, {2003, 2003},
    {2020, 2020}, {2247, 2247}, {2329, 2329}, {2358, 2358}, {2501, 2501}, {2505, 2505}, {2661, 2661},
    {2694, 2694}, {2849, 2849}, {2890, 2893}, {2910, 2911}, {3002, 3002}, {3004, 3004}, {3329, 3329},
    {3358, 3358}, {3490, 3490}, {3661, 3661}, {3849, 3849}, {3890, 3893}, {4201, 4201}, {4207, 4207},
    {4210, 4210}, {4225, 4225}, {4243, 4243}, {4260, 4261}, {4266, 4266}, {4272, 4273}, {4311, 4311},
    {4334, 4334}, {4336, 4336}, {4338, 4339}, {4358, 4358}, {4639, 4639}, {5261, 5261}, {5266, 5266},
    {5334, 5334}, {5336, 5336}, {5338, 5339}, {5358, 5358}, {6266, 6266}, {6357, 6358}, {7243, 7243},
    {7256, 7256}, {7260, 7260}, {7266, 7266}, {7336, 7336}, {7357, 7358}, {8266, 8266}, {8334, 8334},
    {8336, 8336}, {8357, 8358}, {8888, 8888}, {9201, 9201}, {9334, 9334}, {9336, 9336}, {9358, 9358},
    {16002, 16002}, {16018, 16018}, {16028, 16029}, {16031, 16031}, {16049, 16052}, {16054, 16057},
    {16060, 16060}, {16085, 16086}, {16093, 16094}, {16096, 16103}, {16110, 16112}, {16115, 16121},
    {16124, 16125}, {16157, 16158}, {16164, 16167}, {16170, 16171},
};

// Further fields not scaled for the deceased person of an undivided estate.
constexpr Interval kListeB[] = {
    {214, 214}, {217, 218}, {233, 233}, {238, 239}, {246, 247}, {249, 249}, {254, 254}, {327, 328},
    {481, 481}, {483, 483}, {485, 485}, {489, 489}, {532, 532}, {1532, 1532}, {2246, 2247}, {16035, 16036},
    {16038, 16039}, {16042, 16042}, {16088, 16088}, {16092, 16092},
};

// Further fields not scaled for such a person whose toggle 0184 is 2 or 3.
constexpr Interval kListeC[] = {
    {213, 213}, {237, 237}, {431, 432}, {440, 440}, {488, 488}, {16040, 16040}, {16046, 16046},
};

// One bit per field number 0 to 65535.
using FeltSaet = std::array<std::uint64_t, 1024>;

constexpr FeltSaet ByggSaet(std::span<const Interval> liste) {
  FeltSaet s{};
  for (const Interval& iv : liste)
    for (std::uint32_t n = iv.fra; n <= iv.til; ++n) s[n / 64] |= std::uint64_t{1} << (n % 64);
  return s;
}

constexpr std::size_t Antal(const FeltSaet& s) {
  std::size_t n = 0;
  for (std::uint64_t w : s) n += static_cast<std::size_t>(std::popcount(w));
  return n;
}

constexpr FeltSaet kSaetA = ByggSaet(kListeA);
constexpr FeltSaet kSaetB = ByggSaet(kListeB);
constexpr FeltSaet kSaetC = ByggSaet(kListeC);
// Counts distinct fields, so overlapping intervals count once. Adding or removing a field in a
// list fails to compile until its number here is changed too.
static_assert(Antal(kSaetA) == 336 && Antal(kSaetB) == 27 && Antal(kSaetC) == 8);

constexpr bool I(const FeltSaet& s, std::uint16_t n) { return (s[n / 64] >> (n % 64)) & 1u; }

std::uint8_t ParamByte(std::size_t offset) { return Omraader().beregnParam.Get<std::uint8_t>(offset); }

bool UskiftetBo() { return ParamByte(beregn_param::kUskiftetBo) != 0; }
int AfdoedPerson() { return ParamByte(beregn_param::kAfdoedPerson); }
bool BegrSkattepligt() { return ParamByte(beregn_param::kBegrSkattepligt) != 0; }

void CheckPerson(int p) {
  if (p != 1 && p != 2) base::RaiseRunError(201);
}

// Whole-year cell := part-year cell, as its eight bytes.
void KopierDelTilHel(BeloebBlok blok, int p) {
  const auto cells = blok.Bytes();
  std::memcpy(&cells[CelleOffset(p, 2)], &cells[CelleOffset(p, 1)], 8);
}

DayNo Jan1() { return base::DMYToDayNo(1, 1, kIndkomstAar); }
DayNo Dec31() { return base::DMYToDayNo(31, 12, kIndkomstAar); }
DayNo Lav16(std::uint32_t v) { return static_cast<DayNo>(v & 0xFFFF); }

// The days of [start, slut] counted in the person's accounting year: when the accounting year does not
// begin in January of the income year, the period is shifted by the accounting year's offset, with the
// year's first and last day standing for the accounting period's.
template <class EtAar, class FlereAar>
int DageIRegnskabsaar(DayNo start, DayNo slut, const StamdataRecType& sd, EtAar etAar, FlereAar flereAar) {
  const int dage = etAar(start, slut);
  const DayNo fra = Lav16(sd.RegnskPerFra()), til = Lav16(sd.RegnskPerTil());
  // A full 365 days needs no shift, since moving the period would not change its length.
  if (dage == 365 || !SammenlignDatoMedAar(0, kIndkomstAar, fra)) return dage;
  const DayNo s = start == Jan1() ? fra : start;
  const DayNo e = slut == Dec31() ? til : slut;
  // Moves the period so that the accounting year starts on 1 January. With fra on 1 July, a period
  // from 1 January to 30 September first gets 1 July as its start; the shifted period then runs
  // from 1 January to 91 days later.
  return flereAar(static_cast<DayNo>(Jan1() + s - fra), static_cast<DayNo>(Jan1() + e - fra));
}

}  // namespace

int PeriodeDage(int p, const StamdataRecType& sd) {
  return DageIRegnskabsaar(sd.SkplStart(p), sd.SkplSlut(p), sd, DageMellemDatoerIAar, DageIPeriode);
}

int PeriodeDageVedOmregning(int p, const StamdataRecType& sd) {
  // 365 makes the scaling factor 1 for a person who is not converted.
  return ErHelaarsOmregning(p, sd) ? PeriodeDage(p, sd) : 365;
}

// Counts one side of IndUdMeldtDato: from that date to the end of the accounting period when
// Medlem is set, otherwise from the start of the period to that date.
int DelperiodeDage(int p, const StamdataRecType& sd) {
  const DayNo dato = sd.IndUdMeldtDato(p);
  const DayNo start = sd.Medlem(p) ? dato : Lav16(sd.RegnskPerFra());
  const DayNo slut = sd.Medlem(p) ? Lav16(sd.RegnskPerTil()) : dato;
  return DageIRegnskabsaar(start, slut, sd, DageUdenSkuddag, DageUdenSkuddagIPeriode);
}

int PeriodeMaaneder(int p, const StamdataRecType& sd) {
  int maaneder = MaanederIAar(sd.SkplStart(p), sd.SkplSlut(p));
  const DayNo fra = Lav16(sd.RegnskPerFra());
  // For the deceased person of an undivided estate the months run from the start of the accounting
  // period, which replaces the count within the calendar year.
  if (UskiftetBo() && AfdoedPerson() == p && SammenlignDatoMedAar(0, kIndkomstAar, fra))
    maaneder = MaanederIPeriode(fra, sd.SkplSlut(p));
  return maaneder;
}

bool HarDelaarsPeriode(int p, const StamdataRecType& sd) { return PeriodeDage(p, sd) != 365; }

// The first case that fits decides. The deceased person of an undivided estate is converted for
// any part-year period, whatever OmregningP14 says; under BegrSkattepligt the master data's
// BegrDelAarOmregning decides; everyone else needs OmregningP14 to be 0. A period of 365 days is
// never converted.
bool ErHelaarsOmregning(int p, const StamdataRecType& sd) {
  if (UskiftetBo() && AfdoedPerson() == p) return HarDelaarsPeriode(p, sd);
  if (BegrSkattepligt() && HarDelaarsPeriode(p, sd)) return sd.BegrDelAarOmregning(p);
  return HarDelaarsPeriode(p, sd) && sd.OmregningP14(p) == 0 && !BegrSkattepligt();
}

// Excludes ErHelaarsOmregning for the same person: that one needs OmregningP14 to be 0 outside the
// two special cases, this one needs 1, and both special cases give false here.
bool ErDelaarsBeregning(int p, const StamdataRecType& sd) {
  if (UskiftetBo() && AfdoedPerson() == p) return false;
  return HarDelaarsPeriode(p, sd) && sd.OmregningP14(p) == 1 && !BegrSkattepligt();
}

bool ErDelaarsPerson(int p, const StamdataRecType& sd) {
  return ErHelaarsOmregning(p, sd) || ErDelaarsBeregning(p, sd);
}

bool ErMaanedsRegel(int p) {
  return ParamByte(beregn_param::kDoedsfald) != 0 && UskiftetBo() && AfdoedPerson() == p;
}

bool ErFeltUdenOmregning(int p, std::uint16_t feltNr, const StamdataRecType& sd) {
  CheckPerson(p);
  bool uden = I(kSaetA, feltNr);
  // An AfdoedPerson of 3 matches either person here.
  if (UskiftetBo() && (AfdoedPerson() == p || AfdoedPerson() == 3)) {
    uden = uden || I(kSaetB, feltNr);
    const std::uint8_t ordning = Omraader().skatRec.Toggle("0184", p);
    if (ordning == 2 || ordning == 3) uden = uden || I(kSaetC, feltNr);
  }
  // Under BegrSkattepligt a person who is not converted keeps all fields, whatever the lists say.
  if (BegrSkattepligt()) uden = uden || !ErHelaarsOmregning(p, sd);
  // ErDelaarsBeregning overrides the lists: the person's values all stay at their part-year size.
  return ErDelaarsBeregning(p, sd) || uden;
}

bool ErFeltUdenOmregning(int p, std::uint16_t feltNr) { return ErFeltUdenOmregning(p, feltNr, Omraader().stamdata); }

bool PersonAfdoedSkiftetBo(int p) { return Omraader().stamdata.PersonAfdoedSkiftetBo(p); }

namespace {

// The deceased person of a divided estate keeps part-year values, in the tax module's build only.
bool SkiftetBoUdenOmregning(int p, const StamdataRecType& sd) {
  return Omraader().Udgave.SkiftetBoOgLinjefelterIOmregning && sd.PersonAfdoedSkiftetBo(p);
}

}  // namespace

bool SkalOmregnes(int mode, int p, std::uint16_t feltNr) {
  if (mode == 1) return true;
  // Mode 2 gives true for exactly the values that Skaleret leaves unscaled, so the two conditions
  // must be changed together.
  if (mode == 2) return ErFeltUdenOmregning(p, feltNr) || SkiftetBoUdenOmregning(p, Omraader().stamdata);
  return false;
}

// The ceiling on a field's whole-year amount; 0.0 means that the field has none.
double HelaarsLoft(std::uint16_t feltNr) {
  switch (feltNr) {
    case 429: return 25500.0;
    case 460: return 15000.0;
    case 570:
    case 16007:
    case 16044: return 3000.0;
    default: return 0.0;
  }
}

double OmregnTilHeltAarDage(int dage, double base, double value) {
  // Without days there is nothing to scale from, and the guard avoids a division by zero.
  if (dage == 0) return 0.0;
  // Only the part above base is scaled. With base 1000, value 3000 and 146 days the result is 1000
  // + 2000 * 365 / 146 = 6000.
  return static_cast<double>(base + (static_cast<long double>(value) - base) * 365 / dage);
}

double OmregnTilHeltAarMaaneder(int maaneder, double base, double value) {
  if (maaneder == 0) return 0.0;
  // The same rule by months: 3000 over 3 months with base 0 gives 12000.
  return static_cast<double>(base + (static_cast<long double>(value) - base) * 12 / maaneder);
}

namespace {

// Steps 1 to 4 of the scaling: nullopt when the value is kept as it is.
std::optional<double> Skaleret(std::uint16_t feltNr, const StamdataRecType& sd, int p, double value) {
  // The exemptions come first, so an exempt field is not scaled under the month rule either.
  if (ErFeltUdenOmregning(p, feltNr, sd) || SkiftetBoUdenOmregning(p, sd)) return std::nullopt;
  if (ErMaanedsRegel(p)) return OmregnTilHeltAarMaaneder(PeriodeMaaneder(p, sd), 0.0, value);
  // A person with a full year also arrives here and gets the factor 365 / 365.
  return OmregnTilHeltAarDage(PeriodeDage(p, sd), 0.0, value);
}

}  // namespace

// Reads the person's part-year cell and writes only the whole-year cell, so a repeated call gives
// the same result.
void BeregnHelaarsBeloebFelt(std::uint16_t feltNr, BeloebBlok blok, const StamdataRecType& sd, int p) {
  CheckPerson(p);
  const auto skaleret = Skaleret(feltNr, sd, p, blok.Beloeb(p, 1));
  if (skaleret) blok.SetBeloeb(p, 2, *skaleret);
  else KopierDelTilHel(blok, p);
  // The ceiling also holds for a value that was merely copied, as for field 460, which is in
  // kListeA. For field 429, 15000 over 146 days scales to 37500 and is cut to 25500.
  if (const double loft = HelaarsLoft(feltNr); loft != 0.0)
    blok.SetBeloeb(p, 2, base::MinDouble(blok.Beloeb(p, 2), loft));
}

void BeregnHelaarsBeloebFelt32(std::uint16_t feltNr, std::span<std::uint8_t, kBlok32> blok, const StamdataRecType& sd,
                               int p) {
  // The compact block is widened, converted and narrowed again, so both block forms follow the
  // same rules, ceiling included.
  Blok48 bred{};
  Blok32TilBlok48(blok, bred);
  BeregnHelaarsBeloebFelt(feltNr, BeloebBlok(bred), sd, p);
  Blok48TilBlok32(bred, blok);
}

// Works on a loose value and applies no ceiling: the 37500 that the block routine cuts for field
// 429 stays 37500 here.
void BeregnHelaarsVaerdi(std::uint16_t feltNr, double& resultat, const StamdataRecType& sd, int p, double value) {
  CheckPerson(p);
  const auto skaleret = Skaleret(feltNr, sd, p, value);
  if (skaleret) resultat = *skaleret;
  else std::memcpy(&resultat, &value, 8);
}

double BeregnHelaarsVaerdiF(std::uint16_t feltNr, const StamdataRecType& sd, int p, double value) {
  double resultat = 0.0;
  BeregnHelaarsVaerdi(feltNr, resultat, sd, p, value);
  return resultat;
}

namespace {

// Person p's view of the flat tax record and the derived sums for the group formulas.
class Gruppe {
 public:
  // The person is checked once here, so the cell accessors can rely on 1 or 2.
  explicit Gruppe(int p) : o_(Omraader()), p_(p) { CheckPerson(p); }

  // F and S give access to the shared work areas themselves; what is set through them is seen by
  // later steps.
  BeloebBlok F(FeltKode kode) { return o_.skatRec.FeltBlok(kode); }
  BeloebBlok S(std::size_t n) { return o_.SummerBlok(n); }
  double Del(BeloebBlok b) const { return b.Beloeb(p_, 1); }
  double Hel(BeloebBlok b) const { return b.Beloeb(p_, 2); }
  void SetDel(BeloebBlok b, double v) const { b.SetBeloeb(p_, 1, v); }
  void SetHel(BeloebBlok b, double v) const { b.SetBeloeb(p_, 2, v); }

  // Converts a block by the rules of a field.
  void Omregn(BeloebBlok blok, FeltKode regel) const {
    // The block and the rule are separate, so a derived sum can borrow a field's rules. The rule's
    // code must have a number, because Nummer() is dereferenced.
    BeregnHelaarsBeloebFelt(static_cast<std::uint16_t>(*regel.Nummer()), blok, o_.stamdata, p_);
  }
  // Converts the flat record's block of a field.
  void Omregn(FeltKode kode) { Omregn(F(kode), kode); }

  // Converts the fields, then total.whole := a.whole + b.whole.
  void OmregnOgSummer(std::initializer_list<FeltKode> felter, FeltKode total, FeltKode a, FeltKode b) {
    for (FeltKode f : felter) Omregn(f);
    // The total is added up from converted parts and not scaled itself, since the parts may follow
    // different rules. Over 146 days, 2207 of 10000 grows to 25000 while 4207 of 2000 is exempt,
    // so 1207 becomes 27000; scaling the sum would give 30000.
    SetHel(F(total), Hel(F(a)) + Hel(F(b)));
  }

  int p() const { return p_; }

 private:
  Beregningsomraader& o_;
  int p_;
};

// 2201's whole-year value from a local block holding part = 2201.part - fradrag, scaled by 2201's rules,
// plus the amount taken out.
void Omregn2201UdenFradrag(Gruppe& g, double fradrag) {
  // The local block leaves the part-year cell of 2201 untouched. With 2201 at 50000, fradrag 10000
  // and 146 days, 40000 scales to 100000 and the result is 110000.
  Blok48 lokal{};
  BeloebBlok l(lokal);
  g.SetDel(l, g.Del(g.F("2201")) - fradrag);
  g.Omregn(l, "2201");
  g.SetHel(g.F("2201"), fradrag + g.Hel(l));
}

}  // namespace

void OmregnFelter1201(int p, std::size_t antalLinjer1201, double personSatsPct) {
  if (antalLinjer1201 == 0) {
    OmregnFelter1201UdenLinjer(p, personSatsPct);
    return;
  }
  Gruppe g(p);
  g.Omregn("1202");
  // With lines, 2201, 3201 and 4201 are converted here only under the month rule. Otherwise the
  // sum below uses the whole-year values of 2201 and 4201 as they stand, so these must be set
  // before the call.
  if (ErMaanedsRegel(p)) {
    Omregn2201UdenFradrag(g, g.Del(g.F("1202")));
    g.Omregn("3201");
    g.Omregn("4201");
  }
  g.SetHel(g.F("1201"), g.Hel(g.F("2201")) + g.Hel(g.F("4201")));
}

void OmregnFelter1201UdenLinjer(int p, double personSatsPct) {
  Gruppe g(p);
  g.Omregn("1202");
  const double del1202 = g.Del(g.F("1202"));
  // The rate is multiplied in without a division by 100: 0.08 of 10000 gives 800, and 9200 is
  // taken out of 2201 before scaling. Under the month rule all of 1202 is taken out.
  const double r = ErMaanedsRegel(p) ? 0.0 : personSatsPct * del1202;
  Omregn2201UdenFradrag(g, del1202 - r);
  // 2201 is missing from the list of fields to convert because its whole-year value was set by the
  // line above; converting it again would scale the amount taken out as well.
  g.OmregnOgSummer({"3201", "4201"}, "1201", "2201", "4201");
}

void OmregnFelter2207(int p) { Gruppe(p).OmregnOgSummer({"2207", "3207", "4207"}, "1207", "2207", "4207"); }

void OmregnFelter2207Afledt(int p) {
  Gruppe g(p);
  // Splits 1164 into the amount in sum 246, which must be filled before the call, and the rest.
  // The rest goes into sum 247 before the conversion reads it.
  g.SetDel(g.S(247), g.Del(g.F("1164")) - g.Del(g.S(246)));
  g.Omregn(g.S(247), "2207");
  // 4207 is in kListeA, so this share keeps its part-year value while the rest is scaled by the
  // rules of 2207.
  g.Omregn(g.S(246), "4207");
  g.SetHel(g.F("1164"), g.Hel(g.S(247)) + g.Hel(g.S(246)));
}

void OmregnFelter2210(int p) { Gruppe(p).OmregnOgSummer({"2210", "3210", "4210"}, "1210", "2210", "4210"); }
void OmregnFelter2311(int p) { Gruppe(p).OmregnOgSummer({"2311", "3311", "4311"}, "1311", "2311", "4311"); }
// Both parts are in kListeA, as are those of 1260 below, so these two totals are the plain sums of
// the part-year values.
void OmregnFelter1243(int p) { Gruppe(p).OmregnOgSummer({"1243", "4243"}, "0243", "1243", "4243"); }
void OmregnFelter1260(int p) { Gruppe(p).OmregnOgSummer({"1260", "4260"}, "0260", "1260", "4260"); }
// Here 5272 can be scaled, while 4272 is in kListeA and keeps its part-year value.
void OmregnFelter4272(int p) { Gruppe(p).OmregnOgSummer({"5272", "4272"}, "0272", "5272", "4272"); }
void OmregnFelter4281(int p) { Gruppe(p).OmregnOgSummer({"5281", "4281"}, "0281", "5281", "4281"); }
void OmregnFelter4294(int p) { Gruppe(p).OmregnOgSummer({"5294", "4294"}, "0294", "5294", "4294"); }
void OmregnFelter4282(int p) { Gruppe(p).OmregnOgSummer({"5282", "4282"}, "0282", "5282", "4282"); }
void OmregnFelter4286(int p) { Gruppe(p).OmregnOgSummer({"5286", "4286"}, "0286", "5286", "4286"); }

void OmregnFelter2020(int p) {
  Gruppe g(p);
  g.Omregn("2020");
  // Sums 24 and 25 follow 2020, which is exempt from scaling; sums 26 and 30 take the rules of
  // 0221 and 0435, which are in none of the lists.
  g.Omregn(g.S(24), "2020");
  g.Omregn(g.S(25), "2020");
  g.Omregn(g.S(26), "0221");
  g.Omregn(g.S(30), "0435");
  g.SetHel(g.F("0221"), g.Hel(g.S(26)) - g.Hel(g.F("2020")) + g.Hel(g.S(25)));
  // Needs the 0221 set just above. As 2020 is subtracted there and added here, 2001 comes to sum
  // 26 plus sum 25 minus sum 30.
  g.SetHel(g.F("2001"), g.Hel(g.F("0221")) - g.Hel(g.S(30)) + g.Hel(g.F("2020")));
}

void OmregnFelt5473(int p) {
  Gruppe g(p);
  g.Omregn("5473");
  // 6473 is copied without asking the rules, so only 5473 can grow: 4000 and 1000 over 146 days
  // give 10000 + 1000 = 11000 in 7473.
  KopierDelTilHel(g.F("6473"), p);
  g.SetHel(g.F("7473"), g.Hel(g.F("5473")) + g.Hel(g.F("6473")));
}

void OmregnFelt431(int p) {
  Gruppe g(p);
  // Converts derived sum 46 and leaves the record's own field 0431 alone. As 431 is in kListeC,
  // toggle 0184 can exempt it for a deceased person in an undivided estate.
  g.Omregn(g.S(46), "0431");
}

}  // namespace quarel::customer_data
