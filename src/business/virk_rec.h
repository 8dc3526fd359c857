#pragma once
// The records of the block "VIRKKUNDE": one customer business record VKundeType (12,780 bytes) with the
// two persons' parts, and one VirkRecType (5,157 bytes) per business. They are a file format: packed,
// little-endian, short strings as a length byte and Windows-1252 characters. The accounting module reads
// these records and the year-conversion library writes them, both through these layouts.
//
// Last year's (2013) records differ in three groups only: the saved-surplus classes (OpOvType) have no
// 24.5 % class and are 72 bytes, the business-cycle reserves (KonjType) likewise 40 bytes, and the main
// figures (HovedTalType) end after AndKapIndkOgEjdAvance and are 296 bytes. The layouts that hold these
// groups are therefore written once, over the year's three group layouts (Aar2014, aar2013::Aar); every
// 2013 offset follows from them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "business/virk_felter.h"
#include "customer_data/stamdata_rec.h"

namespace quarel::business {

// ---- groups that differ between the years

#define QUAREL_OPOV_FELTER(D, B, Y, W, I, S, G, T, R) \
  D(OpOv50) D(OpOv38) D(OpOv34) D(OpOv32) D(OpOv30) D(OpOv28) D(OpOv25) D(OpOv245) D(OpOvSum) R(Reserve72, 8)
// Saved surplus by business-tax rate class (oldest first) and their total.
struct OpOvType {
  QUAREL_VIRK_LAYOUT(QUAREL_OPOV_FELTER, "OpOvType")
};

#define QUAREL_KONJ_FELTER(D, B, Y, W, I, S, G, T, R) \
  D(Konj30) D(Konj28) D(Konj25) D(Konj245) D(KonjSum) R(Reserve40, 8)
// Business-cycle reserves by rate class and their total.
struct KonjType {
  QUAREL_VIRK_LAYOUT(QUAREL_KONJ_FELTER, "KonjType")
};

#define QUAREL_HOVEDTAL_2013_FELTER(D)                                                                       \
  D(VResOpg1) D(VResOpg2) D(VResOpg3) D(VResOpg4) D(VResOpg5) D(VResTotal1) D(VKont) D(VResTotal2) D(VIndest1) \
  D(VIndest2) D(VSkmIndest) D(AndKapIndk) D(UdlodInvFor) D(AndKapIndkEjdAvanceMv) D(GaverKultur)              \
  D(VKontOgGaver) D(AndKapIndkOgEjdAvance)
#define QUAREL_HOVEDTAL_FELTER(D, B, Y, W, I, S, G, T, R) \
  QUAREL_HOVEDTAL_2013_FELTER(D) D(VirkResultatVSO) D(Overskud10Juni) R(Reserve152, 224)
// The main figures of a business, or their sums over a person's businesses.
struct HovedTalType {
  QUAREL_VIRK_LAYOUT(QUAREL_HOVEDTAL_FELTER, "HovedTalType")
};

// The three year-dependent groups of this year's layout.
struct Aar2014 {
  using OpOv = OpOvType;
  using Konj = KonjType;
  using HovedTal = HovedTalType;
};

// ---- groups alike in both years

#define QUAREL_EJD_FELTER(D, B, Y, W, I, S, G, T, R)                                                          \
  S(VEjdNavn, 11) D(VEjd1) D(VEjd2) D(VEjd3) D(VEjd4) D(VEjd5) D(VEjd6) D(VEjd7) D(VEjd8) D(VEjd9) D(VEjd10)   \
  D(VEjd11) Y(VPrincip1) Y(VPrincip2) R(Reserve102, 40)
// One property entry of a business.
struct EjdType {
  QUAREL_VIRK_LAYOUT(QUAREL_EJD_FELTER, "EjdType")
};

#define QUAREL_VSOOPL_FELTER(D, B, Y, W, I, S, G, T, R)                                                       \
  D(IndsKtoP1) D(IndsKtoP2) D(IndsKtoP3) D(IndsKtoP4) D(IndsKtoP5) D(IndsKtoP6) D(IndsKtoBerGrP) D(AfkGrP1)     \
  D(AfkGrP2) D(AfkastGrP) D(FinAkt) D(AfkastGrPAegtef) D(IndktoUExAar) D(KorrEjd) D(IndKonj) D(IndsKtoFReg)   \
  D(RegNegIndsKto) D(RegIndsKto) D(VIndskud) D(VHaevn) D(VPrvAndel) D(VHaevnTotal) D(VAfkast1) D(VAfkast2)      \
  D(VAfkast3) D(VAfkast4) D(VAfkast5) D(VBeregnGr) D(VEjendom) D(VAfkastU) D(VHensat) D(FinAktU)                \
  D(Sikkerhed10Juni) D(SikkerhedFra11Juni) R(Reserve272, 144)
// The information for the business scheme (VSO), of a business or of a person.
struct VSOOplType {
  QUAREL_VIRK_LAYOUT(QUAREL_VSOOPL_FELTER, "VSOOplType")
  // The 32 amounts IndsKtoP1 to FinAktU, which last year's records hold at the same offsets.
  static constexpr std::size_t kFoersteBeloebBytes = 256;
};

#define QUAREL_S569_FELTER(D, B, Y, W, I, S, G, T, R)                                                         \
  D(DriftsResultat1) D(DriftsResultat2) D(DriftsResultat3) D(DriftsResultat4) D(DriftsResultat5)              \
  D(DriftsResultat6) D(DriftsResultat7) D(DriftsResultat8) D(DriftsResultat9) D(DriftsResultat10)             \
  D(DriftsResultat11) D(Sum1) D(SkatResultat1) D(SkatResultat2) D(SkatResultat3) D(SkatResultat4)             \
  D(SkatResultat5) D(SkatResultat6) D(SkatResultat7) D(SkatResultat8) D(SkatResultat9) D(SkatResultat10)      \
  D(SkatResultat11) D(SkatResultat12) D(SkatResultat13) D(SkatResultat14) D(Sum2) D(DriftEgenKap1)            \
  D(DriftEgenKap2) D(DriftEgenKap3) D(DriftEgenKap4) D(DriftEgenKap5) D(DriftEgenKap6) D(DriftEgenKap7)       \
  D(DriftEgenKap8) D(DriftEgenKap9) D(DriftEgenKap10) D(Sum3) D(SkatEgenKap1) D(SkatEgenKap2)                 \
  D(SkatEgenKap3) D(SkatEgenKap4) D(SkatEgenKap5) D(SkatEgenKap6) D(SkatEgenKap7) D(SkatEgenKap8)             \
  D(SkatEgenKap9) D(SkatEgenKap10) D(SkatEgenKap11) D(Sum4) D(KapitalPost1) D(KapitalPost2) D(KapitalPost3)   \
  D(KapitalPost4) D(KapitalPost5) D(KapitalPost6) D(KapitalPost7) D(KapitalPost8) D(Sum5) D(Afstem)           \
  D(AndKapIndk) D(UdlodInvFor) D(GaverKultur) D(AktiverIalt) D(PassiverIalt) D(AndKapIndkEjdAvanceMv)          \
  R(Reserve528, 320)
// The business form (skema 569): operating result, tax adjustments, equity and capital items.
struct S569Type {
  QUAREL_VIRK_LAYOUT(QUAREL_S569_FELTER, "S569Type")
  // The numbered runs as fields: DriftsResultat(1) .. (11), SkatResultat(1) .. (14), DriftEgenKap(1) ..
  // (10), SkatEgenKap(1) .. (11), KapitalPost(1) .. (8).
  static constexpr DoubleFelt DriftsResultat(int n) { return Nr(DriftsResultat1, n); }
  static constexpr DoubleFelt SkatResultat(int n) { return Nr(SkatResultat1, n); }
  static constexpr DoubleFelt DriftEgenKap(int n) { return Nr(DriftEgenKap1, n); }
  static constexpr DoubleFelt SkatEgenKap(int n) { return Nr(SkatEgenKap1, n); }
  static constexpr DoubleFelt KapitalPost(int n) { return Nr(KapitalPost1, n); }

 private:
  static constexpr DoubleFelt Nr(DoubleFelt foerste, int n) {
    return DoubleFelt{static_cast<std::uint16_t>(foerste.off + 8 * (n - 1))};
  }
};

// ---- groups over the year's layouts

#define QUAREL_INPUT_KAO_FELTER(D, B)                                                                         \
  D(KAOGrP1) D(KAOGrP2) D(KAOGrP3) D(KAOAfkGrP) D(KAOGrPSpec1) D(KAOGrPSpec2) D(KAOGrPSpec3) D(KAOGrPSpec4)     \
  D(KAOGrPSpec5) D(KAOGrPSpec6) D(KAOGrPSpec7) D(KAOGrPSpec8) D(KAOGrPSpec9) D(KAOGrPSpec10) D(KAOMdiAar)      \
  B(SpecPrimo) D(KapIndk) D(KapIndkSkib) D(KAOGrU1) D(KAOGrU2) D(KAOGrU3) D(KAOAfkGrU) D(KAOGrUSpec1)          \
  D(KAOGrUSpec2) D(KAOGrUSpec3) D(KAOGrUSpec4) D(KAOGrUSpec5) D(KAOGrUSpec6) D(KAOGrUSpec7) D(KAOGrUSpec8)     \
  D(KAOGrUSpec9) D(KAOGrUSpec10) B(SpecUltimo)
#define QUAREL_INPUT_FELTER(D, B, Y, W, I, S, G, T, R)                                                        \
  G(HovedTal, HovedTalL) D(Renteind) D(Renteud) G(VSOOpl, VSOOplType) B(SpecVirk)                             \
  QUAREL_INPUT_KAO_FELTER(D, B) R(Reserve1059, 160)
// A person's input figures: the main-figure totals, interest, the VSO information and the capital-yield
// scheme (KAO) group KAOGrP1 .. SpecUltimo.
template <class A>
struct InputLayout {
  using HovedTalL = typename A::HovedTal;
  QUAREL_VIRK_LAYOUT(QUAREL_INPUT_FELTER, "InputType")
};

#define QUAREL_OVERDISP_FELTER(D, B, Y, W, I, S, G, T, R)                                                     \
  D(VOverskud) D(VHaevning) D(VOvsXRente) D(VMedArb) D(GemMedarb) D(VResFModr) D(VirkResultat1)               \
  D(VirkResultat2) D(VirkResultat3) G(OPOvPriXSkat, OpOvL) G(ModOpsOvs, OpOvL) G(ModUndsk, OpOvL)                 \
  G(ModUndskXSkat, OpOvL) D(VKapAfkGr) S(VForhTal, 5) D(VKapAfkFore) D(VKapAfkMaxOvs) D(VKapAfkMaxKapKAO)       \
  D(VKapAfkBerVSO) D(VKapAfkFinVSO) D(VKapAfkast) D(VKapAfkPers) D(VMinPers) D(VMinHensat) D(VMaxPers)          \
  D(VMaxHensat) D(VPers) D(VBerHensat) D(VGenIndsk) D(VHensatU) D(VOpSpar) G(OPOvHaevXSkat, OpOvL)               \
  G(OPOvBeskatIAarXSkat, OpOvL) G(OPOvUltFor, OpOvL) G(OPOvUltAfs, OpOvL) D(VIndsKtoB) D(VIndsKtoU) D(VTvHvn1)    \
  D(VTvHvn2) D(VTvHvn3) D(VTvHvn4) D(VTvHvn5) D(VTvHvn6) D(VTvHvnTotal) D(VTvHvnOpsDelAfst)                    \
  D(VTvHvnOpsTotAfst) D(VRKorr111A1) D(VRKorr111A2) D(VRKorr111A3) D(VRKorr111A4) D(VRKorr111A5)              \
  D(VRKorr111B1) D(VRKorr111B2) D(VRKorr111C) D(VRKorr112A1) D(VRKorr112A2) D(VRKorr112A3) D(VRKorr112B1)     \
  D(VRKorr112B2) D(VRKorr112C) D(VRKorr112D) D(MaxMedArb) D(MinVirkIndk) D(MaxVirkIndk) D(KorrKtVed)           \
  D(KorrOmdanKtVed) D(VRedOpsOvsOmdan) D(IndsKtoUNedAfstOmdan) D(ResultAar) D(HvnRelevantAar) D(OpsOvsAar)    \
  D(IndsKtoPri) D(IndsKtoIndskud) D(IndsKtoHaev) D(IndOpOvHaev) D(OpOvOpsparOrHaev) D(HavningIalt)            \
  D(HvnFoerRk) D(HvnIRk) D(OvsXKonj) D(Konj) G(KonjHaev, KonjL) G(KonjUlt, KonjL) Y(OpOvDelOmdanRedukType)      \
  G(OpOvDelOmdanRedukXSkat, OpOvL) D(VRedOpsOvsDelOmdan) D(RedKapAfkGrNyVirk) G(OPOvPriMSkat, OpOvL)             \
  G(OPOvUltForMSkat, OpOvL) G(OPOvUltAfsMSkat, OpOvL) R(Reserve1655, 312) Y(SikkerhedNegKto)                     \
  Y(SikkerhedGraense) R(Reserve1969, 6)
// A person's surplus disposition.
template <class A>
struct OverDispLayout {
  using OpOvL = typename A::OpOv;
  using KonjL = typename A::Konj;
  QUAREL_VIRK_LAYOUT(QUAREL_OVERDISP_FELTER, "OverDispType")
};

#define QUAREL_VIRKRESULTAT_FELTER(D, B, Y, W, I, S, G, T, R)                                                 \
  D(PerIndkVirk) D(KapIndkvirk) D(SkplIndkVirk) D(PiAarsResult) G(PiOpOvHaev, OpOvL) G(PiSalgExAar, OpOvL)       \
  G(PiSalgIAar, OpOvL) G(PiKonjHaev, KonjL) D(PiSum) D(PiMedarb) D(PiRenteKorr) D(Ki1) D(Ki2) D(Ki3) D(Ki4)      \
  D(Ki5) D(Ki6) D(Ki7) D(VSkatAarsResult) G(VSkatModUndsk, OpOvL) G(VSkatOpOvHaev, OpOvL)                       \
  G(VSkatSalgExAar, OpOvL) G(VSkatSalgIAar, OpOvL) D(VSkatKonj) G(VSkatKonjHaev, KonjL) D(VirkSkat) D(SkfHaevn1) \
  D(SkfHaevn2) D(SkfHvn) D(UnTal1) D(UnTal2) D(UudnUndIalt) D(VOpsparMedSkat) D(PIExAarOmdan) D(VirkRes)      \
  D(VResEfMedarb) D(PiSikkerhedFra11Juni) R(Reserve880, 312)
// A person's results of the scheme calculation.
template <class A>
struct ResultLayout {
  using OpOvL = typename A::OpOv;
  using KonjL = typename A::Konj;
  QUAREL_VIRK_LAYOUT(QUAREL_VIRKRESULTAT_FELTER, "ResultType")
};

#define QUAREL_PERSON_FELTER(D, B, Y, W, I, S, G, T, R)                                                       \
  Y(UseVOiAar) Y(UseVOExAar) B(UseVO5ExAar) G(OpOvPri, OpOvL) G(KonjPri, KonjL) G(OpOvPriAfs, OpOvL)              \
  G(Input, InputL) W(AntalVirk) B(PersonHarVirks) B(OverDispOK) D(ODVirkSkatPct) G(OverDisp, OverDispL)        \
  G(Resultat, ResultL) D(KapIndkEjVirk) D(KapIndkSkib) R(Reserve4625, 1600)
// One person's part of the customer business record.
template <class A>
struct PersonLayout {
  using OpOvL = typename A::OpOv;
  using KonjL = typename A::Konj;
  using InputL = InputLayout<A>;
  using OverDispL = OverDispLayout<A>;
  using ResultL = ResultLayout<A>;
  QUAREL_VIRK_LAYOUT(QUAREL_PERSON_FELTER, "Persontype")
};

#define QUAREL_VKUNDE_FELTER(D, B, Y, W, I, S, G, T, R)                                                       \
  W(Version) T(KundeNavn, 80) W(OprDato) S(OprOpr, 3) W(RetDato) S(RetOpr, 3) W(CurrUnikNr) G(Person1, PersonL) \
  G(Person2, PersonL) S(Kommentar, 33) T(PrintBest, 20) T(PrintVirk, 20) R(Reserve12620, 160)
template <class A>
struct VKundeLayout {
  using PersonL = PersonLayout<A>;
  QUAREL_VIRK_LAYOUT(QUAREL_VKUNDE_FELTER, "VKundeType")
};

#define QUAREL_VIRKREC_FELTER(D, B, Y, W, I, S, G, T, R)                                                      \
  D(Versionnr) S(VirkNavn, 33) W(UnikNr) B(Udenlandsk) D(EjerAndel1) Y(Driftleder) B(SolgtiAar) D(SolgtDel)    \
  D(AntMdiAar) B(NyVirk) B(AdskPriv) D(KtVed) Y(Skema569) S(EjerAdr1, 34) S(EjerAdr2, 34) S(EjerAdr3, 34)      \
  S(VirkAdr1, 34) S(VirkAdr2, 34) S(VirkAdr3, 34) S(ReviAdr1, 45) S(ReviAdr2, 45) S(ReviAdr3, 45) S(SENr, 8)   \
  G(HovedTal, HovedTalL) G(Ejd1, EjdType) G(Ejd2, EjdType) G(Ejd3, EjdType) G(Ejd4, EjdType) G(Ejd5, EjdType) \
  G(Ejd6, EjdType) G(Ejd7, EjdType) G(Ejd8, EjdType) G(Ejd9, EjdType) G(Ejd10, EjdType) G(VSOOpl, VSOOplType)  \
  G(S569, S569Type) D(KorrKtVed) B(Omdannet) D(OmdanDel) B(OmdanNedOpsOvs) D(OmdanKtVed) D(OmdanAfkGrund)      \
  D(KorrOmdanKtVed) D(ISAndel) S(Land, 40) I(LandId) Y(IndkLempelse) D(BetaltSkat) D(RedKapAfkGrNyVirk)        \
  G(S569ExAar, S569Type) G(HovedTalExAar, HovedTalL) B(HovedtalFraExAar) B(S569FraExAar) R(Reserve4837, 320)
template <class A>
struct VirkRecLayout {
  using HovedTalL = typename A::HovedTal;
  QUAREL_VIRK_LAYOUT(QUAREL_VIRKREC_FELTER, "VirkRecType")
  static constexpr int kAntalEjendomme = 10;
};

// ---- this year's layouts and records

using InputType = InputLayout<Aar2014>;
using OverDispType = OverDispLayout<Aar2014>;
using ResultType = ResultLayout<Aar2014>;
using Persontype = PersonLayout<Aar2014>;

inline constexpr std::size_t kVirkRecBytes = 5157;
inline constexpr std::size_t kVKundeBytes = 12780;

// One business.
class VirkRecType : public VirkRecord<VirkRecLayout<Aar2014>> {
 public:
  // Property entry n (1..10); another number is a programming error (run-time error 201).
  Visning<EjdType> Ejendom(int n);
  KonstVisning<EjdType> Ejendom(int n) const;
};

// The customer-level business record with the persons' parts.
class VKundeType : public VirkRecord<VKundeLayout<Aar2014>> {
 public:
  // Person p's part (1 or 2; another number is run-time error 201).
  Visning<Persontype> Person(int p);
  KonstVisning<Persontype> Person(int p) const;

  // The customer name: 80 Windows-1252 characters without length byte. Reading stops at the first zero
  // byte; writing cuts the text to 80 characters and zero-fills the positions after it.
  std::string KundeNavnTekst() const;
  void SaetKundeNavn(std::string_view navn);

  // Print choice n (1..10) of person p, and the print choice byte of business slot 1..20.
  FeltRef<bool> PrintBestValg(int p, int n);
  bool PrintBestValg(int p, int n) const;
  FeltRef<std::uint8_t> PrintVirkValg(int slot);
  std::uint8_t PrintVirkValg(int slot) const;
};

// The layouts' sizes and the places the file format fixes.
static_assert(OpOvType::kStoerrelse == 80 && KonjType::kStoerrelse == 48 && HovedTalType::kStoerrelse == 376);
static_assert(EjdType::kStoerrelse == 142 && VSOOplType::kStoerrelse == 416 && S569Type::kStoerrelse == 848);
static_assert(InputType::kStoerrelse == 1219 && OverDispType::kStoerrelse == 1975 && ResultType::kStoerrelse == 1192);
static_assert(Persontype::kStoerrelse == 6225);
static_assert(VirkRecType::kStoerrelse == kVirkRecBytes && VKundeType::kStoerrelse == kVKundeBytes);
static_assert(HovedTalType::Overskud10Juni.off == 144 && VSOOplType::SikkerhedFra11Juni.off == 264);
static_assert(S569Type::SkatResultat10.off == 168 && S569Type::AndKapIndkEjdAvanceMv.off == 520);
static_assert(InputType::VSOOpl.off == 392 && InputType::SpecVirk.off == 808 && InputType::KAOMdiAar.off == 921 &&
              InputType::SpecUltimo.off == 1058);
static_assert(OverDispType::VForhTal.off == 400 && OverDispType::VKapAfkPers.off == 454 &&
              OverDispType::OPOvUltFor.off == 694 && OverDispType::KonjUlt.off == 1270 &&
              OverDispType::OpOvDelOmdanRedukXSkat.off == 1319 && OverDispType::SikkerhedNegKto.off == 1967);
static_assert(ResultType::PiKonjHaev.off == 272 && ResultType::VSkatKonjHaev.off == 736 &&
              ResultType::PiSikkerhedFra11Juni.off == 872);
static_assert(Persontype::Input.off == 211 && Persontype::OverDisp.off == 1442 && Persontype::Resultat.off == 3417 &&
              Persontype::KapIndkSkib.off == 4617);
static_assert(VKundeType::Person2.off == 6321 && VKundeType::Kommentar.off == 12546 &&
              VKundeType::PrintBest.off == 12580 && VKundeType::PrintVirk.off == 12600);
static_assert(VirkRecType::SENr.off == 430 && VirkRecType::Ejd1.off == 815 && VirkRecType::VSOOpl.off == 2235 &&
              VirkRecType::S569.off == 2651 && VirkRecType::Land.off == 3549 && VirkRecType::S569ExAar.off == 3611 &&
              VirkRecType::HovedTalExAar.off == 4459 && VirkRecType::S569FraExAar.off == 4836);

// ---- last year's layouts, read by the transfer from last year

namespace aar2013 {

#define QUAREL_OPOV_2013_FELTER(D, B, Y, W, I, S, G, T, R) \
  D(OpOv50) D(OpOv38) D(OpOv34) D(OpOv32) D(OpOv30) D(OpOv28) D(OpOv25) R(Reserve56, 16)
struct OpOvType {
  QUAREL_VIRK_LAYOUT(QUAREL_OPOV_2013_FELTER, "OpOvType")
};

#define QUAREL_KONJ_2013_FELTER(D, B, Y, W, I, S, G, T, R) D(Konj30) D(Konj28) D(Konj25) R(Reserve24, 16)
struct KonjType {
  QUAREL_VIRK_LAYOUT(QUAREL_KONJ_2013_FELTER, "KonjType")
};

#define QUAREL_HOVEDTAL_2013_LAYOUT(D, B, Y, W, I, S, G, T, R) QUAREL_HOVEDTAL_2013_FELTER(D) R(Reserve136, 160)
struct HovedTalType {
  QUAREL_VIRK_LAYOUT(QUAREL_HOVEDTAL_2013_LAYOUT, "HovedTalType")
};

struct Aar {
  using OpOv = OpOvType;
  using Konj = KonjType;
  using HovedTal = HovedTalType;
};

using InputType = InputLayout<Aar>;
using OverDispType = OverDispLayout<Aar>;
using ResultType = ResultLayout<Aar>;
using Persontype = PersonLayout<Aar>;

inline constexpr std::size_t kVirkRecBytes = 4997;
inline constexpr std::size_t kVKundeBytes = 12204;

class VirkRecType : public VirkRecord<VirkRecLayout<Aar>> {
 public:
  KonstVisning<EjdType> Ejendom(int n) const;
};

class VKundeType : public VirkRecord<VKundeLayout<Aar>> {
 public:
  KonstVisning<Persontype> Person(int p) const;
  bool PrintBestValg(int p, int n) const;
};

// The 2013 places that the transfer reads, as last year's layout gives them.
static_assert(OpOvType::kStoerrelse == 72 && KonjType::kStoerrelse == 40 && HovedTalType::kStoerrelse == 296);
static_assert(VirkRecType::kStoerrelse == kVirkRecBytes && VKundeType::kStoerrelse == kVKundeBytes);
static_assert(Persontype::kStoerrelse == 5937 && InputType::kStoerrelse == 1139);
static_assert(VirkRecType::Ejd1.off == 735 && VirkRecType::VSOOpl.off == 2155 && VirkRecType::S569.off == 2571 &&
              VirkRecType::KorrKtVed.off == 3419 && VirkRecType::ISAndel.off == 3461);
static_assert(VKundeType::Kommentar.off == 11970 && VKundeType::PrintBest.off == 12004 &&
              VKundeType::PrintVirk.off == 12024);
static_assert(Persontype::OpOvPri.off == 3 && Persontype::KonjPri.off == 75 && Persontype::OpOvPriAfs.off == 115 &&
              Persontype::Input.off == 187 && Persontype::AntalVirk.off == 1326 &&
              Persontype::ODVirkSkatPct.off == 1330 && Persontype::OverDisp.off == 1338);
static_assert(InputType::Renteud.off == 304 && InputType::VSOOpl.off == 312 && InputType::SpecVirk.off == 728 &&
              InputType::KAOGrP1.off == 729 && InputType::SpecUltimo.off == 978);
static_assert(OverDispType::VMedArb.off == 24 && OverDispType::VKapAfkast.off == 414 &&
              OverDispType::VKapAfkPers.off == 422 && OverDispType::VMinPers.off == 430 &&
              OverDispType::VPers.off == 462 && OverDispType::VGenIndsk.off == 478 &&
              OverDispType::VHensatU.off == 486 && OverDispType::OPOvUltFor.off == 646 &&
              OverDispType::OPOvUltAfs.off == 718 && OverDispType::VIndsKtoU.off == 798 &&
              OverDispType::Konj.off == 1150 && OverDispType::KonjHaev.off == 1158 &&
              OverDispType::KonjUlt.off == 1198);

}  // namespace aar2013

// ---- defaults of a new business

// The record of a new business: all zero but Driftleder 1, EjerAndel1 100, AntMdiAar 12, AdskPriv,
// Skema569 1, SENr "00000000", both principle bytes 1 in property entries 1 to 3, and the owner (name,
// first and second address line of person 1 of the master data, each cut to 34 characters).
void InitNyVirk(VirkRecType& virk, const customer_data::StamdataRecType& stamdata);

}  // namespace quarel::business
