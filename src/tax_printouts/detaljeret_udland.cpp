// The foreign-income block of the detailed tax calculation: per marked component what was entered and
// how the foreign-income calculation relieved it, then the overviews over all components.
#include <cmath>
#include <vector>

#include "base/numbers.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/udland_rec.h"
#include "customer_data/work_areas.h"
#include "print/prt_glo.h"
#include "tax_calc/checks/amount_predicates.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/udland_omraader.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_printouts/detaljeret_beregning.h"

namespace quarel::tax_printouts {
namespace {

namespace cd = customer_data;
using Spec = tax_calc::UdlandBeregningRec;
using Par = std::pair<std::string, std::string>;

// A line of a record sub-section: its "brgn" text, the field's place in the component's block, whether
// the sign is turned, its show mode. A place of kKompPar reads the component's pair of table kompTabel.
constexpr std::size_t kKompPar = static_cast<std::size_t>(-1);
struct UdlandFelt {
  std::int32_t nr;
  std::size_t felt;
  bool negativ = false;
  std::uint8_t modus = 2;
  int kompTabel = 0;
  bool tomFoer = false;
};
struct UdlandAfsnit {
  std::int32_t overskrift;
  std::vector<UdlandFelt> felter;
};

const UdlandAfsnit kLoen{134,
                         {{16005, cd::loen::kBruttLn},
                          {16007, cd::loen::kForsikr},
                          {16306, kKompPar, false, 2, Spec::ForholdsFradrag},
                          {16081, cd::loen::kBefordr},
                          {16006, cd::loen::kStdFrdr},
                          {16080, cd::loen::kKost},
                          {16089, cd::loen::kLogi},
                          {16008, cd::loen::kAndrFrd},
                          {16009, cd::loen::kBundFrd},
                          {16108, cd::loen::kOblSocB},
                          {16120, cd::loen::kArbAdmKPens}}};

namespace l = cd::land;
const UdlandAfsnit kLandAfsnit[] = {
    {135,
     {{16017, l::kLnBdrPlFr},
      {16018, l::kLnArbmBdr, true},
      {16159, l::kPIBestHonorarFr},
      {16168, l::kPIBestHonorarBdr, true},
      {16160, l::kPIPensionSocial},
      {16161, l::kPIPensionOffentlig},
      {16162, l::kPIPensionPrivat},
      {16172, l::kPIPensionSoCredit},
      {16173, l::kPIPensionSoExemption},
      {16033, l::kPIAndnEjBdrPl},
      {16131, l::kAndnBdrPlFr},
      {16132, l::kAndnArbmBdr, true},
      {16037, l::kPIRlty},
      {16109, l::kOblSocB},
      {16120, l::kArbAdmKPens}}},
    {136,
     {{16124, l::kAKUdbytteDKDepot},
      {16093, l::kAKUdbytteNot},
      {16157, l::kAKUdbytteUNot},
      {16094, l::kAKAndenNot},
      {16158, l::kAKAndenUNot},
      {16125, l::kAKIndeholdtDKDepot},
      {11, l::kAKIndeholdt}}},
    {137,
     {{16035, l::kKIUdbtt},
      {16036, l::kKIRntInd},
      {16092, l::kKIRntUdg},
      {16088, l::kKIVrdStgnPens},
      {16038, l::kKIAndn},
      {16042, l::kKIAndrFrdr},
      {16163, l::kKIndkomstFraEjd}}},
    {138,
     {{16044, l::kLIArbjdsLsh},
      {16306, kKompPar, false, 2, Spec::ForholdsFradrag},
      {16071, l::kLIBefordr},
      {16043, l::kLIStdLn},
      {16070, l::kLIKost},
      {16095, l::kLILogi},
      {16045, l::kLIAndr},
      {16053, l::kLIBund}}},
    {139,
     {{16025, l::kPIVrkOv},
      {16026, l::kPIVrkRnt},
      {16027, l::kPIVrkKnt},
      {16301, kKompPar, false, 2, Spec::VirkIAlt, true},
      {16302, kKompPar, false, 2, Spec::VirkAMBidrag}}},
    // Heading 152 "/" 153.
    {152, {{16046, l::kVOKptlAfkst}, {16047, l::kVOIndkVrkshsOrd}, {16048, l::kVORntKrrktn}}},
    {141, {{16104, l::kCFCIndk}, {16105, l::kCFCSelskSkat}}},
    {142,
     {{16055, l::kSKBtltIndkSktVrk, false, 1},
      {16110, l::kSKBtltIndkSktUdb},
      {16111, l::kSKBtltIndkSktRnt},
      {16119, l::kSKBtltIndkSktKap, false, 1},
      {16164, l::kSKBtltSkatFraEjd},
      {16112, l::kSKBtltIndkSktRlt},
      {16170, l::kSKBtltSkatPension},
      {16171, l::kSKBtltSkatPensionSo},
      {16050, l::kSKBtltIndkSkt, false, 1}}},
};

const UdlandAfsnit kKomp20{134, {{16165, cd::komp20::kKomp20Felt1025}, {16166, cd::komp20::kKomp20Felt1026}}};

// The kinds in printing order with their headings; the last three have the short calculation.
struct Art {
  int noegle;
  std::int32_t overskrift;
};
constexpr Art kArter[] = {{16261, 146}, {16265, 165}, {16266, 166}, {16267, 167}, {16268, 168}, {16269, 169},
                          {16262, 147}, {16263, 148}, {16264, 149}, {16270, 159}, {16271, 160}, {16272, 161}};
constexpr int ArtAf(int noegle) { return noegle - 16260; }

// The customer's record while the tax record marks foreign data; an empty one otherwise.
const cd::UdlandRecType& KundensUdlandRecord(const tax_calc::Beregning& b) {
  static const auto tom = std::make_unique<cd::UdlandRecType>();
  const cd::TPrvdSkatKundeObj* kunde = cd::KundeDataObj();
  const cd::TSUdlandObj* udland = kunde != nullptr ? kunde->GetUdlandObj() : nullptr;
  return udland != nullptr && tax_calc::UdlandMarkering(b) != 0 ? udland->Record() : *tom;
}

}  // namespace

std::pair<double, double> TPrintDetaljeretSkatteberegning::Kolonner(const tax_calc::PersonPar<double>& par) const {
  return {par[Person], par[3 - Person]};
}

bool TPrintDetaljeretSkatteberegning::Enten(double v1, double v2) const { return v1 != 0 || (ToPersoner && v2 != 0); }

bool TPrintDetaljeretSkatteberegning::UdlandMarkeret(int komp) const {
  const cd::UdlandRecType& rec = KundensUdlandRecord(b_);
  return cd::UdlandKomponentValgt(rec, komp, 1) || cd::UdlandKomponentValgt(rec, komp, 2);
}

void TPrintDetaljeretSkatteberegning::SkrivUdenlandskIndkomst() {
  const cd::UdlandRecType& rec = KundensUdlandRecord(b_);
  const Spec& spec = b_.Udland->Specifikation;
  const auto skrivAfsnit = [&](int komp, const UdlandAfsnit& afsnit, const std::string& overskrift) {
    const cd::ConstUdlandBlok blok = rec.Blok(komp);
    bool vist = false;
    std::vector<std::pair<const UdlandFelt*, Par>> linjer;
    for (const UdlandFelt& f : afsnit.felter) {
      if (f.felt == kKompPar) {
        const auto [v1, v2] = Kolonner(spec.KompPar[static_cast<std::size_t>(f.kompTabel)][komp]);
        linjer.emplace_back(&f, FormaterBeloebTo(v1, v2, 0, f.negativ, f.modus, vist));
      } else {
        // Only non-zero amounts count towards printing the sub-section.
        bool tael = false;
        Par t = FormaterBeloebTo(blok.Beloeb(f.felt, Person, 1), blok.Beloeb(f.felt, 3 - Person, 1), 0, f.negativ,
                                 2, tael);
        vist = vist || tael;
        linjer.emplace_back(&f, std::move(t));
      }
    }
    if (!vist) return;
    AabnAfsnit(overskrift);
    for (const auto& [f, t] : linjer) {
      if (f->tomFoer) TomLinje();
      SkrivLinje(kBrgn, f->nr, t, f->modus);
    }
    LukAfsnit();
  };

  for (int komp = 1; komp <= 20; ++komp) {
    if (!UdlandMarkeret(komp)) continue;
    HiPrintNT().StartBlockProtect();
    TomLinjeMini();
    SkrivUdlandKomponentHoved(komp);
    if (komp == 1 || komp == 2) {
      skrivAfsnit(komp, kLoen, HentTekst(kSkber, Sprog, kLoen.overskrift) + ":");
    } else if (komp >= 4 && komp <= 19) {
      if (komp >= 5) SkrivUdlandLempelsesform(komp);
      for (const UdlandAfsnit& a : kLandAfsnit) {
        const std::string overskrift = a.overskrift == 152
                                           ? HentTekst(kSkber, Sprog, 152) + "/" + HentTekst(kSkber, Sprog, 153) + ":"
                                           : HentTekst(kSkber, Sprog, a.overskrift) + ":";
        skrivAfsnit(komp, a, overskrift);
      }
    } else if (komp == 20) {
      skrivAfsnit(komp, kKomp20, HentTekst(kSkber, Sprog, kKomp20.overskrift) + ":");
    }
    SkrivUdlandArter(komp);
    if (komp >= 4 && komp <= 19) SkrivUdlandLempelse(komp);
    TomLinje();
    HiPrintNT().StopBlockProtect();
  }
  SkrivAfsnit144();
  SkrivAfsnit145();
}

void TPrintDetaljeretSkatteberegning::SkrivUdlandKomponentHoved(int komp) {
  std::string art, navn;
  HentUdlandTekster(static_cast<std::uint8_t>(komp), art, navn);
  HiPrintNT().StartBlockProtect();
  TomLinje();
  HiPrintNT().AddSection(stedKrop, "cAfsnitOvrLeftRight", {print::EscapeCodes(navn), art});
  LukAfsnit();
}

void TPrintDetaljeretSkatteberegning::SkrivUdlandLempelsesform(int komp) {
  const cd::ConstUdlandBlok blok = KundensUdlandRecord(b_).Blok(komp);
  const std::uint8_t metode = blok.Byte(cd::land::kIndkLempelse);
  const std::int32_t land = blok.Heltal(cd::land::kLandId);
  HiPrintNT().StartBlockProtect();
  TomLinje();
  // The method's name is too long for an amount column; it takes the text column of a three-column line.
  HiPrintNT().AddSection(stedKrop, "c3Koll", {HentTekst(kBrgn, Sprog, 16012), UdlandLempelsesTekst(metode), ""});
  // Treaty rates mean nothing for these countries and for exemption.
  const bool udenSatser = (land >= 41 && land <= 45) || land == 51 || (land >= 54 && land <= 56) || land == 58 ||
                          metode == 4;
  if (!udenSatser) {
    const auto sats = [&](std::size_t felt) { return FormaterTal(false, 12, blok.Heltal(felt), 0); };
    SkrivBeloebLinjeK1(kBrgn, Sprog, 16014, sats(cd::land::kMxUdbtt), 1, false);
    SkrivBeloebLinjeK1(kBrgn, Sprog, 16015, sats(cd::land::kMxRntIndtgtr), 1, false);
    SkrivBeloebLinjeK1(kBrgn, Sprog, 16016, sats(cd::land::kMxRlty), 1, false);
  }
  LukAfsnit();
}

void TPrintDetaljeretSkatteberegning::SkrivUdlandArter(int komp) {
  const Spec& spec = b_.Udland->Specifikation;
  for (const Art& a : kArter) {
    const auto& vises = spec.ArtVises[static_cast<std::size_t>(ArtAf(a.noegle))][komp];
    if (vises[1] == 0 && vises[2] == 0) continue;
    AabnAfsnit(a.overskrift);
    SkrivUdlandArtBeregning(komp, a.noegle);
    HiPrintNT().StopBlockProtect();
  }
}

void TPrintDetaljeretSkatteberegning::SkrivUdlandArtBeregning(int komp, int noegle) {
  const Spec& spec = b_.Udland->Specifikation;
  const std::size_t art = static_cast<std::size_t>(ArtAf(noegle));
  bool vist = false;
  // The amount of (kind, component, person) by its three indexes.
  const auto artBeloeb = [&](const Spec::PrArt<double>& tabel, std::size_t kind, bool negativ) {
    const auto [v1, v2] = Kolonner(tabel[kind][komp]);
    return FormaterBeloebTo(v1, v2, 0, negativ, 1, vist);
  };
  const auto beregning = [&](std::int32_t nr, std::size_t linje, std::uint8_t modus) {
    const auto& tekst = spec.ArtTekst[art][komp][linje];
    const auto& beloeb = spec.ArtBeloeb[art][komp][linje];
    SkrivBeregningLinje(nr,
                        FormaterTekstBeloeb(tekst[Person], tekst[3 - Person], beloeb[Person], beloeb[3 - Person],
                                            false, modus, vist),
                        modus);
  };
  const bool kort = noegle >= 16270;
  HiPrintNT().StartBlockProtect();
  if (kort) {
    beregning(16229, 7, 1);
    beregning(16246, 8, 1);
    beregning(16230, 9, 1);
    TomLinje();
    SkrivLinje(kBrgn, 16303, artBeloeb(spec.ArtSum1, art, false), 1);
    SkrivKolonneStreg();
    SkrivLinje(kBrgn, 16201, artBeloeb(spec.ArtSum2, art, false), 1);
    if (komp == 2) SkrivLinje(kBrgn, 16204, artBeloeb(spec.ArtSum5, art, false), 1);
    SkrivDobbeltStreg();
    TomLinje();
  } else {
    beregning(16217, 0, 1);
    beregning(16219, 3, 1);
    beregning(16218, 2, 1);
    beregning(16244, 1, 1);
    beregning(16221, 4, 1);
    beregning(16223, 5, 1);
    beregning(16224, 6, 2);
    if (noegle == 16261 || noegle == 16263) beregning(16220, 10, 1);
    if (komp >= 4 && komp <= 19) {
      const std::uint8_t metode = KundensUdlandRecord(b_).Blok(komp).Byte(cd::land::kIndkLempelse);
      if (metode == 3 || noegle == 16267 || noegle == 16268) {
        TomLinje();
        SkrivLinje(kBrgn, 16303, artBeloeb(spec.ArtSum1, art, false), 1);
      }
    }
    if (komp == 20) {
      TomLinje();
      SkrivLinje(kBrgn, 16305, artBeloeb(spec.ArtSum1, art, false), 1);
    }
    SkrivSumStreg();
    SkrivLinje(kBrgn, 16201, artBeloeb(spec.ArtSum2, art, false), 1);
    if (komp == 2) {
      TomLinje();
      SkrivLinje(kBrgn, 16203, artBeloeb(spec.ArtSum4, 1, true), 1);
      SkrivSumStreg();
      SkrivLinje(kBrgn, 16204, artBeloeb(spec.ArtSum5, 1, false), 1);
    }
    SkrivDobbeltStreg();
    const double ordning = b_.SkatRec.Toggle("0184", Person);
    if ((ordning == 1 || ordning == 2) && tax_calc::HusstandHarBeloebIListe(b_.Param, b_.SkatRec, Person, false)) {
      TomLinje();
      const auto [v1, v2] = Kolonner(spec.KompPar[Spec::Element6Del][komp]);
      SkrivLinje(kBrgn, 16205, FormaterBeloebTo(v1, v2, 0, false, 2, vist), 2);
    }
  }
  TomLinje();
  LukAfsnit();
}

void TPrintDetaljeretSkatteberegning::SkrivUdlandLempelse(int komp) {
  const Spec& spec = b_.Udland->Specifikation;
  const cd::ConstUdlandBlok blok = KundensUdlandRecord(b_).Blok(komp);
  struct Gruppe {
    int dansk, loft;
    std::int32_t nrDansk, nrLoft;
    std::size_t sats;
    bool med = false;
  };
  Gruppe grupper[] = {{Spec::KildeskatDanskUdbytte, Spec::KildeskatLoftUdbytte, 16213, 16210, cd::land::kMxUdbtt},
                      {Spec::KildeskatDanskRenter, Spec::KildeskatLoftRenter, 16214, 16211, cd::land::kMxRntIndtgtr},
                      {Spec::KildeskatDanskRoyalty, Spec::KildeskatLoftRoyalty, 16215, 16212, cd::land::kMxRlty}};
  const std::uint8_t metode = blok.Byte(cd::land::kIndkLempelse);
  bool nogen = false;
  for (Gruppe& g : grupper) {
    const auto [d1, d2] = Kolonner(spec.KompPar[static_cast<std::size_t>(g.dansk)][komp]);
    const auto [l1, l2] = Kolonner(spec.KompPar[static_cast<std::size_t>(g.loft)][komp]);
    g.med = Enten(d1, d2) || Enten(l1, l2);
    if (komp >= 5) {
      const std::int32_t sats = blok.Heltal(g.sats);
      if (((metode == 1 || metode == 2) && sats == 100) || (metode == 3 && sats == 0) || metode == 4) g.med = false;
    }
    nogen = nogen || g.med;
  }
  if (!nogen) return;
  bool vist = false;
  const auto par = [&](int tabel, std::uint8_t modus) {
    const auto [v1, v2] = Kolonner(spec.KompPar[static_cast<std::size_t>(tabel)][komp]);
    return FormaterBeloebTo(v1, v2, 0, false, modus, vist);
  };
  AabnAfsnit(143);
  for (const Gruppe& g : grupper) {
    if (!g.med) continue;
    SkrivLinje(kBrgn, g.nrDansk, par(g.dansk, 1), 1);
    SkrivLinje(kBrgn, g.nrLoft, par(g.loft, 1), 1);
    TomLinje();
  }
  const auto [s1, s2] = Kolonner(spec.ArtSum3[0][komp]);
  SkrivLinje(kBrgn, 16202, FormaterBeloebTo(s1, s2, 0, false, 1, vist), 1);
  SkrivDobbeltStreg();
  TomLinje();
  const double ordning = b_.SkatRec.Toggle("0184", Person);
  if ((ordning == 1 || ordning == 2) && tax_calc::HusstandHarBeloebIListe(b_.Param, b_.SkatRec, Person, false)) {
    SkrivLinje(kBrgn, 16205, par(Spec::Element6Del, 2), 2);
    TomLinje();
  }
  LukAfsnit();
}

void TPrintDetaljeretSkatteberegning::SkrivAfsnit144() {
  const Spec& spec = b_.Udland->Specifikation;
  bool vist = false;
  const auto par = [&](const tax_calc::PersonPar<double>& p) {
    const auto [v1, v2] = Kolonner(p);
    return FormaterBeloebTo(v1, v2, 0, false, 1, vist);
  };
  AabnAfsnit(144);
  for (int komp = 1; komp <= 20; ++komp) {
    if (!UdlandMarkeret(komp)) continue;
    std::string art, navn;
    HentUdlandTekster(static_cast<std::uint8_t>(komp), art, navn);
    const std::string label = navn.empty() ? art : navn + " - " + art;
    SkrivTekstBeloebLinje(label, par(spec.ArtSum5[0][komp]), 1);
  }
  SkrivSumStreg();
  const auto [c1, c2] = Kolonner(spec.UdlandTotal16233);
  if (base::RoundByMode(1, c1) != 0 || base::RoundByMode(1, c2) != 0) {
    SkrivLinje(kBrgn, 16225, par(spec.UdlandTotal16225), 1);
    SkrivLinje(kBrgn, 16233, par(spec.UdlandTotal16233), 1);
    SkrivSumStreg();
  }
  SkrivLinje(kBrgn, 16226, par(spec.UdlandTotal16226), 1);
  const auto [v1, v2] = Kolonner(spec.UdlandTotal16227);
  if (v1 != 0 || v2 != 0) {
    SkrivLinje(kBrgn, 16227, par(spec.UdlandTotal16227), 1);
    SkrivSumStreg();
    SkrivLinje(kBrgn, 16228, par(spec.UdlandTotal16228), 1);
  }
  SkrivDobbeltStreg();
  TomLinje();
  SkrivLinje(kBrgn, 16232, par(spec.UdlandTotal16232), 1);
  TomLinje();
  LukAfsnit();
}

void TPrintDetaljeretSkatteberegning::SkrivAfsnit145() {
  const Spec& spec = b_.Udland->Specifikation;
  bool noget = false;
  const auto [t1, t2] = Kolonner(spec.UdlandTotal16231);
  noget = Enten(t1, t2);
  for (int komp = 1; komp <= 19 && !noget; ++komp) {
    if (!UdlandMarkeret(komp)) continue;
    const auto [v1, v2] = Kolonner(spec.KompPar[Spec::AktieLempelse][komp]);
    noget = Enten(v1, v2);
  }
  if (!noget) return;
  bool vist = false;
  AabnAfsnit(145);
  for (int komp = 1; komp <= 19; ++komp) {
    if (!UdlandMarkeret(komp)) continue;
    std::string art, navn;
    HentUdlandTekster(static_cast<std::uint8_t>(komp), art, navn);
    const auto [v1, v2] = Kolonner(spec.KompPar[Spec::AktieLempelse][komp]);
    SkrivTekstBeloebLinje(navn, FormaterBeloebTo(v1, v2, 0, false, 2, vist), 2);
  }
  SkrivSumStreg();
  SkrivLinje(kBrgn, 16231, FormaterBeloebTo(t1, t2, 0, false, 1, vist), 1);
  SkrivDobbeltStreg();
  TomLinje();
  LukAfsnit();
}

}  // namespace quarel::tax_printouts
