#pragma once
// The line descriptors of the detailed tax calculation: per line its text, where its value is read
// (result record R1, R2 or R3, a tax-record field, a derived sum, a result-summary line or a value worked
// out from several), whether its sign is turned, its show mode and what follows it. The tables in
// detaljeret_linjer.cpp read top to bottom as the printout prints them.

#include <cstdint>
#include <span>
#include <string>

#include "tax_calc/core/person_index.h"
#include "tax_calc/core/result_record.h"
#include "tax_calc/results/summary.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_printouts {

enum class Kilde : std::uint8_t { R1, R2, R3, Felt, Sum, Oversigt1, Oversigt2, Oversigt3, Beregnet };

using ResultatFelt = double tax_calc::ResultatPerson::*;
using OversigtLinje = tax_calc::PersonPar<double> tax_calc::ResultatOversigtRec::*;
// A value worked out from the calculation for person p.
using BeregnetVaerdi = double (*)(const tax_calc::Beregning& b, int p);

struct Vaerdi {
  Kilde kilde = Kilde::Beregnet;
  ResultatFelt post = nullptr;
  // The field code of a tax-record field, the group of a derived sum.
  std::int32_t kode = 0;
  // 1 the part-year cell, 2 the whole-year cell.
  std::uint8_t kolonne = 1;
  OversigtLinje linje = nullptr;
  BeregnetVaerdi beregnet = nullptr;
};

constexpr Vaerdi R1(ResultatFelt f) { return {Kilde::R1, f}; }
constexpr Vaerdi R2(ResultatFelt f) { return {Kilde::R2, f}; }
constexpr Vaerdi R3(ResultatFelt f) { return {Kilde::R3, f}; }
constexpr Vaerdi Felt(std::int32_t kode, std::uint8_t kolonne = 1) { return {Kilde::Felt, nullptr, kode, kolonne}; }
constexpr Vaerdi Sum(std::int32_t gruppe, std::uint8_t kolonne = 1) { return {Kilde::Sum, nullptr, gruppe, kolonne}; }
constexpr Vaerdi Oversigt1(OversigtLinje l) { return {Kilde::Oversigt1, nullptr, 0, 1, l}; }
constexpr Vaerdi Oversigt2(OversigtLinje l) { return {Kilde::Oversigt2, nullptr, 0, 1, l}; }
constexpr Vaerdi Oversigt3(OversigtLinje l) { return {Kilde::Oversigt3, nullptr, 0, 1, l}; }
constexpr Vaerdi Beregnet(BeregnetVaerdi f) { return {Kilde::Beregnet, nullptr, 0, 1, nullptr, f}; }
// An amount the calculation does not name: the line shows 0 and a block tested on it stays out.
double IkkeOpgjortBeloeb(const tax_calc::Beregning& b, int p);
constexpr Vaerdi IkkeOpgjort() { return Beregnet(IkkeOpgjortBeloeb); }

// What follows a line once the section prints (combinable).
namespace efter {
inline constexpr std::uint8_t Intet = 0;
inline constexpr std::uint8_t Streg = 1;         // SkrivSumStreg
inline constexpr std::uint8_t DobbeltStreg = 2;  // SkrivDobbeltStreg
inline constexpr std::uint8_t Tom = 4;           // an empty line
}  // namespace efter

// When a line or a section belongs to the printout.
enum class Betingelse : std::uint8_t {
  Altid,
  Delaar,   // the part-year test
  Endelig,  // calculation type 1
  Forskud,  // calculation type 2
  Sambeskattet,  // spouses living together and taxed together
};

inline constexpr const char* kBrgn = "brgn";
inline constexpr const char* kSkber = "skber";

struct LinjeBeskrivelse {
  std::int32_t nr = 0;  // the "brgn" text; 0 for a row of rules and gaps only
  Vaerdi vaerdi;
  bool negativ = false;
  std::uint8_t modus = 1;
  std::uint8_t efter = efter::Intet;
  Betingelse naar = Betingelse::Altid;
  // A "brgn" caption other than the number's own, where the shared one names another amount.
  std::int32_t tekst = 0;
};

struct AfsnitBeskrivelse {
  std::int32_t overskrift = 0;  // the "skber" text
  std::span<const LinjeBeskrivelse> linjer;
};

// ---- the tax cascades: the equalisation tax, the health contribution, the municipal and the church tax

using TekstFelt = std::string tax_calc::ResultatPerson::*;

// When a stage block prints: always; when its test value does not print as 0 for either person; or when
// the printout's person's value minus the other person's does not (an amount that a rule moved between the
// spouses). The other person's value is read also where only the printout's person has a column.
enum class BlokTest : std::uint8_t { Altid, Enten, Forskel };

// A stage of a tax's calculation: the tax before it and the change that leads to the next stage, printed
// only when its test holds; or, with anden.nr 0, one line on its own. With a text field the second line is a
// calculation line: the third record's explanation beside its amount.
struct TrinBlok {
  LinjeBeskrivelse foerste;
  LinjeBeskrivelse anden{};
  BlokTest test = BlokTest::Altid;
  Vaerdi proeve{};
  TekstFelt tekst = nullptr;
};

// A stage that takes an amount off: the tax before it and the amount with its sign turned, tested on that
// amount, with the rule (or what else is given) under them.
constexpr TrinBlok Fradrag(std::int32_t nr1, Vaerdi foer, std::int32_t nr2, Vaerdi fradrag,
                           std::uint8_t foelger = efter::Streg) {
  return {{nr1, foer}, {nr2, fradrag, true, 1, foelger}, BlokTest::Enten, fradrag};
}
// The second relief pass: the part-year relief, which the calculation does not name, and the relief on the
// whole-year record, which decides whether the block prints.
constexpr TrinBlok AndenLempelse(std::int32_t nr1, std::int32_t nr2, ResultatFelt lempelse) {
  return {{nr1, IkkeOpgjort(), true}, {nr2, R1(lempelse), true, 1, efter::Streg}, BlokTest::Enten, R1(lempelse)};
}
// The undivided estate: the tax before the rule and what the rule moved to the survivor, printed when the
// spouses' amounts differ.
constexpr TrinBlok Doedsbo(std::int32_t nr1, Vaerdi foer, std::int32_t nr2, Vaerdi flyttet) {
  return {{nr1, foer}, {nr2, flyttet, false, 1, efter::Streg}, BlokTest::Forskel, flyttet};
}
// The same where the amount moved is the survivor's own step, printed wherever it is not 0.
constexpr TrinBlok DoedsboTrin(std::int32_t nr1, Vaerdi foer, std::int32_t nr2, Vaerdi flyttet) {
  return {{nr1, foer}, {nr2, flyttet, false, 1, efter::Streg}, BlokTest::Enten, flyttet};
}
// The part-year conversion: the whole-year tax and the amount taken off, beside the calculation's text of
// how it was worked out. The second record holds the amount, the third decides whether the block prints.
constexpr TrinBlok Omregning(std::int32_t nr, Vaerdi helaar, ResultatFelt forskel, TekstFelt tekst) {
  return {{nr, helaar}, {15, R2(forskel), true, 1, efter::Streg}, BlokTest::Enten, R3(forskel), tekst};
}

// The health contribution, the municipal and the church tax: heading, rate line, basis, the stages and
// the final tax.
struct KaskadeBeskrivelse {
  std::int32_t overskrift = 0;
  std::int32_t satsTekst = 0;
  // The rate of person p in per cent.
  BeregnetVaerdi sats = nullptr;
  // A line under the rate line; nr 0 for none.
  LinjeBeskrivelse ekstra;
  std::span<const TrinBlok> blokke;
  LinjeBeskrivelse slut;
};

namespace detaljeret {
// The tables of the sections, by their heading.
extern const AfsnitBeskrivelse Indkomstopgoerelse;  // 103
extern const AfsnitBeskrivelse Aktieindkomst;       // 104, the summary of the share income
extern const AfsnitBeskrivelse Skatteoversigt;      // 105
extern const AfsnitBeskrivelse Skatteoversigt2;     // 106
extern const AfsnitBeskrivelse Afsnit108;
extern const AfsnitBeskrivelse Afsnit113;
extern const AfsnitBeskrivelse CFCSkat;             // 122
extern const AfsnitBeskrivelse Ejendomsvaerdiskat;  // 123
extern const AfsnitBeskrivelse GroenCheck;          // 164
extern const AfsnitBeskrivelse Afsnit124;
extern const AfsnitBeskrivelse Restskat;            // 128
// 126 and 127 share one table; each line says which section has it.
struct BetaltLinje {
  LinjeBeskrivelse linje;
  bool i126, i127;
};
extern const std::span<const BetaltLinje> BetaltSkat;
extern const std::span<const LinjeBeskrivelse> BundskatLinjer;
extern const KaskadeBeskrivelse Sundhedsbidrag;  // 154
extern const KaskadeBeskrivelse Kommuneskat;     // 119
extern const KaskadeBeskrivelse Kirkeskat;       // 120
// The equalisation tax (116): the pension base from the whole-year amounts, the base above the thresholds,
// the stages of the tax and its final amount.
extern const std::span<const LinjeBeskrivelse> UdligningPension;
extern const std::span<const LinjeBeskrivelse> UdligningGrundlag;
extern const std::span<const TrinBlok> UdligningBlokke;
extern const LinjeBeskrivelse UdligningSlut;
extern const AfsnitBeskrivelse Forskerindkomst;     // 163
// The compensation for the tax reform: its gains, its losses and what is set off (detaljeret_linjer_afslutning.cpp).
extern const AfsnitBeskrivelse Afsnit170;
}  // namespace detaljeret

// ---- the share income and the share tax (detaljeret_linjer_aktie.cpp)

// A specification of the share income: the two parts of an income with their subtotal when both are
// there, what was offset, and the total.
struct AktieSpecifikation {
  std::int32_t overskrift = 0;  // the "skber" text
  // None or two lines; the subtotal follows only when both of them print.
  std::span<const LinjeBeskrivelse> dele;
  LinjeBeskrivelse delsum;
  std::span<const LinjeBeskrivelse> poster;
  LinjeBeskrivelse total;
  // Printed whatever its amounts, with the rule over the total only under a printed entry; otherwise
  // printed only when an amount is non-zero, and always with the rule.
  bool altid = true;
};

namespace detaljeret {
extern const AktieSpecifikation AktieSpecifikation1;  // 155, the share income
extern const AktieSpecifikation AktieSpecifikation2;  // 156, the gains and losses on shares
extern const AktieSpecifikation AktieSpecifikation3;  // 157, the loss carried forward against the income
extern const AktieSpecifikation AktieSpecifikation4;  // 158, the loss carried forward against the gains
extern const std::span<const LinjeBeskrivelse> AktieskatGrundlag;  // 121, the base at the two rates
extern const std::span<const TrinBlok> AktieskatBlokke;            // 121, from the base to the taxes

// ---- the income bases (detaljeret_linjer_grundlag.cpp)
// The steps that moved the bottom tax after its base.
extern const std::span<const TrinBlok> BundskatTrin;
extern const AfsnitBeskrivelse Afsnit107;  // the deficit of personal income from earlier years
extern const AfsnitBeskrivelse Afsnit109;  // the net capital income
extern const AfsnitBeskrivelse Afsnit110;  // its part above the threshold, spouses not taxed together
extern const AfsnitBeskrivelse Afsnit112;  // pensions added to the top-tax base
// The employer-administered pensions added to the top-tax base of person p, whole-year and part-year.
double TopskatTillaegHelaar(const tax_calc::Beregning& b, int p);
double TopskatTillaegDelaar(const tax_calc::Beregning& b, int p);

// ---- the top tax (detaljeret_linjer_topskat.cpp): its steps before and after the part-year conversion
extern const std::span<const TrinBlok> TopskatTrinFoerDelaar;
extern const std::span<const TrinBlok> TopskatTrinEfterDelaar;
}  // namespace detaljeret

// The "brgn" caption of a line. A few numbers carry, in the shared text file, the caption of what the
// annual statement and the result windows show under them; this printout shows another amount there and
// has its own number with its own caption.
std::int32_t EgetTekstNr(std::int32_t nr);

}  // namespace quarel::tax_printouts
