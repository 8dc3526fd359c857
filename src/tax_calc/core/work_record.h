#pragma once
// BeregnArbejdsRec, the work record of one income-tax run. The run clears it at its start; the driver
// saves and restores it when two persons are taxed separately and moves one person's values from slot 1
// to slot 2 (FlytArbejdsPerson). Per-person fields are PersonPar (index 1 = person 1), couple fields
// ParOgPersoner (index 0 = the couple).

#include <array>
#include <cstdint>

#include "tax_calc/core/person_index.h"

namespace quarel::tax_calc {

// The run's taxes at one moment of the run.
struct KoerselsTrin {
  double Bundskat = 0, Sundhedsbidrag = 0, Udligningsskat = 0, Topskat = 0, Kommuneskat = 0, Kirkeskat = 0,
         AktieskatHoejEfterDeling = 0;
  bool operator==(const KoerselsTrin&) const = default;
};

// One set-off step of the negative share and business taxes: per target (in the order of the step) the
// amount set off out of the person's own negative amount and out of the spouse's.
struct ModregningBlok {
  std::array<double, 4> Egen{};
  std::array<double, 4> FraAegtefaelle{};
  bool operator==(const ModregningBlok&) const = default;
};

// The top-tax lines of the printouts, whole kroner.
struct TopskatSpecifikation {
  double PersonUnderGraense = 0, PersonOverGraense = 0;  // the personal base split at the threshold
  double PersonGrundlag = 0;   // personal base of the spouse who carries the couple's capital income
  double SamletGrundlag = 0;   // personal base with the capital income above the threshold
  double KapitalSkat = 0;      // top tax caused by that capital income
  double SamletUnderGraense = 0, SamletOverGraense = 0;  // the combined base split at the threshold
  double KapitalSkatFuld = 0, KapitalSkatReduceret = 0;  // the person's capital top tax, full and reduced
  double GrundlagIAlt = 0;     // personal base with the capital income after the spouses' transfers
  double Grundlag = 0;         // personal base
  double KapitalGrundlag = 0;  // capital income after the spouses' transfers
  // The share of the couple's capital top tax is in proportion to it: the person's own capital income
  // above the threshold.
  double FordelingsGrundlag = 0;
  // The cuts of the top-tax rate under the tax ceiling (fractions) on personal and on capital income.
  double LoftNedslagPI = 0, LoftNedslagKI = 0;
  bool operator==(const TopskatSpecifikation&) const = default;
};

namespace arbejd_type {
using P = PersonPar<double>;
using C = ParOgPersoner<double>;
using E = double;
using B = std::uint8_t;
using PI = PersonPar<std::int32_t>;
using PTrin = PersonPar<KoerselsTrin>;
using PModregning = PersonPar<Fra1<ModregningBlok, 4>>;
using PTopskatSpec = PersonPar<TopskatSpecifikation>;
}  // namespace arbejd_type

// What FlytArbejdsPerson does with a field: Flyttes = the person entry moves, Beholdes = the work record
// keeps its own value.
enum class Flyt : std::uint8_t { Flyttes, Beholdes };

// Name, kind (arbejd_type), move rule.
#define QUAREL_ARBEJDS_FELTER(X)                                                                          \
  X(Bundskat, P, Flyttes)                  /* bottom tax, unrounded */                                    \
  X(Sundhedsbidrag, P, Flyttes)                                                                           \
  X(TopskatFuldSats, P, Beholdes)          /* top tax on the personal base at the full rate */            \
  X(TopskatReduceretSats, P, Flyttes)      /* the same at the ceiling-reduced rate */                     \
  X(Topskat, P, Flyttes)                                                                                  \
  X(Udligningsskat, P, Flyttes)                                                                           \
  X(Kommuneskat, P, Flyttes)                                                                              \
  X(Kirkeskat, P, Flyttes)                                                                                \
  X(SkatSkattepligtigIndkIAlt, P, Flyttes) /* health, municipal and church tax */                         \
  X(SkatPersonligIndkIAlt, P, Flyttes)     /* bottom, equalization and top tax */                         \
  X(SkraaLoftPI, P, Flyttes)                                                                              \
  X(SkraaLoftKI, P, Flyttes)                                                                              \
  X(SkatIAlt, C, Flyttes)                                                                                 \
  X(KoerselTrinA, PTrin, Flyttes)          /* the run's taxes after the proportional taxes */             \
  X(KoerselTrinB, PTrin, Flyttes)          /* after the set-off of negative taxes */                      \
  X(KoerselTrinC, PTrin, Flyttes)          /* after the couple's transfer steps */                        \
  X(AktieskatHoej, P, Flyttes)                                                                            \
  X(AktieskatHoejEfterDeling, P, Flyttes)                                                                 \
  X(AktieskatLavI, P, Flyttes)                                                                            \
  X(AktieskatLavII, P, Flyttes)                                                                           \
  X(AktieskatLavIalt, P, Flyttes)                                                                         \
  X(AktieskatAndenDel1, P, Flyttes)                                                                       \
  X(AktieskatAndenDel2, P, Flyttes)                                                                       \
  X(AktieskatHModregnet, P, Flyttes)                                                                      \
  X(UnderskudAktieskatVaerdi, P, Flyttes)                                                                 \
  X(KapitalIndkomstArbejd1, P, Flyttes)                                                                   \
  X(KapitalIndkomstDel, P, Flyttes)                                                                       \
  X(KapitalIndkomstNetto, C, Flyttes)      /* [0] is KapitalIndkomstPar, the couple's sum */              \
  X(KapitalReduktion, P, Flyttes)                                                                         \
  X(PuljeBrugtKapital, P, Flyttes)                                                                        \
  X(PersonligIndkomstNetto, P, Flyttes)                                                                   \
  X(SkattepligtigIndkomstHel, P, Flyttes)                                                                 \
  X(SkattepligtigIndkomstDel, P, Flyttes)                                                                 \
  X(SkplHelUdenFelt2085, P, Flyttes)                                                                      \
  X(SkplDelUdenFelt2085, P, Flyttes)                                                                      \
  X(VaerdiTotal, E, Beholdes)                                                                             \
  X(PositivNettoKapitalIndkomst, P, Flyttes)                                                              \
  X(NegativNettoKapitalIndkomst, P, Flyttes)                                                              \
  X(PersonligIndkomstGrundlag, P, Flyttes)                                                                \
  X(PersonligIndkomstGrundlagDel, P, Flyttes)                                                             \
  X(PersonligIndkomstFoerModregning, P, Flyttes)                                                          \
  X(NegativPersonligIndkomst, P, Flyttes)                                                                 \
  X(NegativPersonligIndkomstDel, P, Flyttes)                                                              \
  X(ModregnetPersIndk, P, Flyttes)                                                                        \
  X(ModregnetPersIndkKopi, P, Flyttes)                                                                    \
  X(PersIndkModregning1, P, Flyttes)                                                                      \
  X(PersIndkModregning2, P, Flyttes)                                                                      \
  X(RestPersonfradrag, P, Flyttes)                                                                        \
  X(RestPersonfradragII, P, Flyttes)                                                                      \
  X(KapitalIndkomstFlyttet, P, Flyttes)                                                                   \
  X(VaerdiKoersel, P, Flyttes)                                                                            \
  X(VaerdiIAlt, P, Flyttes)                                                                               \
  X(VaerdiBund, P, Flyttes)                                                                               \
  X(VaerdiSund, P, Flyttes)                                                                               \
  X(VaerdiKomm, P, Flyttes)                                                                               \
  X(VaerdiBrugtBund, P, Flyttes)                                                                          \
  X(VaerdiBrugtSund, P, Flyttes)                                                                          \
  X(VaerdiBrugtKomm, P, Flyttes)                                                                          \
  X(ParOverfoertBeloebDel, P, Flyttes)                                                                    \
  X(ParOverfoertBeloeb, P, Flyttes)                                                                       \
  X(PersonligReduktion, P, Flyttes)                                                                       \
  X(PuljeBrugtPersonlig, P, Flyttes)                                                                      \
  X(VaerdiSatsBund, P, Flyttes)                                                                           \
  X(VaerdiSatsSund, P, Flyttes)                                                                           \
  X(VaerdiSatsKomm, P, Flyttes)                                                                           \
  X(RestVaerdiBund, P, Flyttes)                                                                           \
  X(RestVaerdiSund, P, Flyttes)                                                                           \
  X(RestVaerdiKomm, P, Flyttes)                                                                           \
  X(BrugtEgenBund, P, Flyttes)                                                                            \
  X(BrugtEgenSund, P, Flyttes)                                                                            \
  X(BrugtEgenKomm, P, Flyttes)                                                                            \
  X(SkatteVaerdiBund1, P, Flyttes)                                                                        \
  X(SkatteVaerdiSund1, P, Flyttes)                                                                        \
  X(SkatteVaerdiKomm1, P, Flyttes)                                                                        \
  X(AfgivetBund, P, Flyttes)                                                                              \
  X(AfgivetSund, P, Flyttes)                                                                              \
  X(AfgivetKomm, P, Flyttes)                                                                              \
  X(SkatteVaerdiBund2, P, Flyttes)                                                                        \
  X(SkatteVaerdiSund2, P, Flyttes)                                                                        \
  X(SkatteVaerdiKomm2, P, Flyttes)                                                                        \
  X(BrugtIAltBund, P, Flyttes)                                                                            \
  X(BrugtIAltSund, P, Flyttes)                                                                            \
  X(BrugtIAltKomm, P, Flyttes)                                                                            \
  X(AnvendtIAltBund, P, Flyttes)                                                                          \
  X(AnvendtIAltSund, P, Flyttes)                                                                          \
  X(AnvendtIAltKomm, P, Flyttes)                                                                          \
  X(TopskatTillaegAnvendt, P, Flyttes)                                                                    \
  X(TopskatTillaegRest, P, Flyttes)                                                                       \
  X(TopskatGrundlag, P, Flyttes)                                                                          \
  X(BundskatGrundlag, P, Flyttes)                                                                         \
  X(MellemGrundlag, P, Flyttes)                                                                           \
  X(UdligningGrundlag, P, Flyttes)                                                                        \
  X(TopskatGrundlagIAlt, P, Flyttes)                                                                      \
  X(BundskatGrundlag2, P, Beholdes)        /* second bottom-tax base of the couple's steps */             \
  X(TopskatGrundlagMedKapital, P, Flyttes)                                                                \
  X(RestPersonfradragIII, P, Flyttes)                                                                     \
  X(KapitalTilAegtefaelle, P, Flyttes)                                                                    \
  X(KapIndkModregningRest, P, Flyttes)                                                                    \
  X(UnderskudModtaget, P, Flyttes)                                                                        \
  X(ModtagetRestfradragIII, P, Flyttes)                                                                   \
  X(AktieskatDaekningEgen, P, Flyttes)                                                                    \
  X(AktieskatDaekningEgenVaerdi, P, Flyttes)                                                              \
  X(AktieskatDaekningAegtefaelle, P, Flyttes)                                                             \
  X(AktieskatDaekningAegtefaelleVaerdi, P, Flyttes)                                                       \
  X(ModregningIAlt, P, Flyttes)                                                                           \
  X(ModregningPoster, PModregning, Flyttes) /* one block per set-off step; the fourth stays 0 */          \
  X(StatsskatDaekning, P, Flyttes)                                                                        \
  X(ModtagetRestfradrag, P, Flyttes)                                                                      \
  X(Sum44Overskud, P, Flyttes)                                                                            \
  X(Sum44Daekket, P, Flyttes)                                                                             \
  X(Sum44Rest, P, Flyttes)                                                                                \
  X(KapitalIndkomstOverGraense, P, Flyttes)                                                               \
  X(KapitalIndkomstTopskat, P, Flyttes)                                                                   \
  X(OverfoertNegKapital, P, Flyttes)       /* capital transfer between the spouses before the threshold */ \
  X(OverfoertNegKapitalSpouse, P, Beholdes)                                                               \
  X(KapitalEfterOverfoersel, P, Beholdes)                                                                 \
  X(KapitalEfterOverfoerselSpouse, P, Flyttes)                                                            \
  X(OverfoertNegKapital2, P, Flyttes)      /* the same after the threshold */                             \
  X(OverfoertNegKapital2Spouse, P, Flyttes)                                                               \
  X(KapitalEfterOverfoersel2, P, Flyttes)                                                                 \
  X(KapitalEfterOverfoersel2Spouse, P, Flyttes)                                                           \
  X(TopskatKapitalFuld, P, Flyttes)                                                                       \
  X(TopskatKapital, P, Flyttes)                                                                           \
  X(TopskatKapitalReduceret, P, Flyttes)                                                                  \
  X(TopskatFuldIAlt, P, Flyttes)                                                                          \
  X(TopskatSpec, PTopskatSpec, Flyttes)                                                                   \
  X(UdligningSkattepligtigOverskud, P, Flyttes)                                                           \
  X(UdligningGrundlagLinje, P, Flyttes)    /* equalization-tax lines, whole kroner */                     \
  X(UdligningIndkomstLinje, P, Flyttes)                                                                   \
  X(UdligningIndkomstTillaegLinje, P, Flyttes)                                                            \
  X(UdligningUnderGraenseLinje, P, Flyttes)                                                               \
  X(UdligningOverfoertLinje, P, Flyttes)                                                                  \
  X(UdligningUudnyttetLinje, P, Flyttes)                                                                  \
  X(UdligningOverfoerselsrumLinje, P, Flyttes)                                                            \
  X(AarIdx, B, Beholdes)                   /* year index of the run */                                    \
  X(Person1Foerst, B, Beholdes)            /* spouse order flag */                                        \
  X(AntalPersonerIKoersel, B, Beholdes)    /* persons computed together, 1 or 2 */                        \
  X(KirkeDage, PI, Beholdes)                                                                              \
  X(EnDelaarsPerson, B, Beholdes)          /* either person is part-year */                               \
  X(ParTopskatKapital, B, Beholdes)        /* the couple's capital top tax is computed jointly */         \
  X(SkattepligtigForhoejet, B, Beholdes)   /* the whole-year taxable income was raised to the part-year */ \
  X(FastSatsSkatBeloeb, P, Flyttes)        /* flat-rate tax */

struct BeregnArbejdsRec {
#define QUAREL_FELT(navn, art, flyt) arbejd_type::art navn{};
  QUAREL_ARBEJDS_FELTER(QUAREL_FELT)
#undef QUAREL_FELT

  double& KapitalIndkomstPar() { return KapitalIndkomstNetto[0]; }
  double KapitalIndkomstPar() const { return KapitalIndkomstNetto[0]; }

  bool operator==(const BeregnArbejdsRec&) const = default;
};

// Separate taxation: every moving per-person entry of arbejd for person til := gemt's entry of person
// fra; the fields marked Beholdes, and the couple entries, keep arbejd's own values.
void FlytArbejdsPerson(int fra, int til, BeregnArbejdsRec& arbejd, const BeregnArbejdsRec& gemt);

}  // namespace quarel::tax_calc
