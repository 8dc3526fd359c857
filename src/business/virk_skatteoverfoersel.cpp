/*
 * Moves the business module's results into the flat tax record, field by field and addressed by
 * four-digit codes. OverfoerVirkTilSkat is the hub: it clears both persons' fields, lets
 * OverfoerPerson refill them with the foreign part taken out, and converts to whole-year amounts
 * when a period is not 365 days. Two paths lead to it: HentSkatOgOverfoerVirk for the module's own
 * calculation, and FyldSkattedata for a save, which also marks the tax customer so that
 * OverfoerTilSkattemodul can write the block. The foreign amounts taken out stay in the module's
 * UdlandSum, from which OpbygOverfoertTekst later builds its notice, so a transfer has to run
 * before the notice.
 */
#include "business/virk_skatteoverfoersel.h"

#include <exception>
#include <filesystem>

#include "base/numbers.h"
#include "business/virk_beregning.h"
#include "business/virk_beskeder.h"
#include "business/virk_skatteberegning.h"
#include "business/virk_tal.h"
#include "business/virk_vso_disp.h"
#include "customer_data/felt_katalog.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/skat_rec.h"
#include "platform/codec.h"
#include "platform/user_interaction.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/results/record_reset.h"
#include "tax_calc/sums/beregn_summer.h"
#include "tax_calc/sums/derived_fields.h"
#include "tax_calc/sums/fradrags_lofter.h"
#include "tax_calc/sums/person_kolonne.h"
#include "tax_calc/tables/calc_params.h"

namespace quarel::business {
namespace {

using customer_data::FeltKode;
using customer_data::SkatRecType;
using V = VirkRecType;
using P = Persontype;
using I = InputType;
using H = HovedTalType;
using VO = VSOOplType;
using OD = OverDispType;
using R = ResultType;
using K = KonjType;

// The business tax rate of the year, which the tax customer records with a
// complete disposition.
constexpr double kVirkSkattesats = 24.5;

// The amount fields the transfer clears. 1164 is cleared with them: a scheme
// other than VSO, or an incomplete disposition, must not leave the last VSO
// save's amount for the tax module to tax.
constexpr const char* kNulstilles[] = {"2001", "0438", "1438", "1221", "2020", "0221", "0435", "0473", "0237",
                                       "0213", "0246", "0488", "0440", "0445", "0227", "0226", "0205", "1230",
                                       "0432", "0434", "0431", "0280", "0275", "0269", "0270", "0276", "0277",
                                       "0278", "0895", "0257", "0236", "0948", "0960", "1164"};

// The fields of the saved-surplus classes 50 to 25.
constexpr const char* kOpOvFelter[] = {"0278", "0277", "0276", "0270", "0269", "0257", "0236"};

// The amount fields whose whole-year cell the conversion recomputes, in its
// order.
constexpr const char* kHelaarsFelter[] = {"0438", "1438", "0473", "0237", "0488", "0440", "0445", "0432",
                                          "0434", "0431", "0280", "0276", "0277", "0278", "0213", "0308",
                                          "0205", "0226", "0227", "0270", "0236", "0257", "0269", "0246"};

// The fields rounded at the end of a person's transfer, in this order.
constexpr const char* kAfrundes[] = {"0280", "0278", "0277", "0276", "0270", "0269", "0257", "0236",
                                     "0434", "0432", "0431", "0440", "0445", "0227", "0226", "0205"};

// Calls f for each foreign business that person p runs. Slots count from 1 up to and including
// Antal().
template <class F>
void hverUdenlandskVirk(const VirkModul& m, int p, F f) {
  for (int slot = 1; slot <= m.Data.Antal(); ++slot) {
    const VirkRecType& v = m.Data.Virk(slot);
    if (v[V::Driftleder] == p && v[V::Udenlandsk]) f(v);
  }
}

// One business's sums as the summary counts them; the result is given by the
// caller.
void LaegTil(UdlandVirkSum& s, KonstVisning<HovedTalType> h, double resultat) {
  s.Kontingent += h[H::VKont];
  // Profit and loss are split per business and not netted: results of 500 and -200 in two
  // businesses give Overskud 500 and Underskud 200.
  s.Overskud += base::MaxDouble(resultat, 0);
  s.Underskud += -base::MinDouble(resultat, 0);
  // VResOpg4 and VResOpg5 can have either sign. A positive amount counts as income here, a
  // negative one as expense in the next statement with its sign turned, so -300 adds nothing here
  // and 300 to Renteudgifter.
  s.Renteindtaegter += h[H::VResOpg2] + base::MaxDouble(h[H::VResOpg4], 0) + base::MaxDouble(h[H::VResOpg5], 0);
  s.Renteudgifter += h[H::VResOpg3] - base::MinDouble(h[H::VResOpg4], 0) - base::MinDouble(h[H::VResOpg5], 0);
  s.Egenkapital += h[H::VSkmIndest];
  s.AndenKapitalindkomst += h[H::AndKapIndkOgEjdAvance];
  s.Udlodning += h[H::UdlodInvFor];
}

// Fills one person's fields from the calculated results. The person's cells must have been cleared
// and the person's UdlandSum entry zeroed beforehand, because the foreign sums and the class
// fields are built by adding to what is there.
void OverfoerPerson(VirkModul& m, SkatRecType& rec, int p, std::uint8_t ordning, bool vedGem) {
  const KonstVisning<Persontype> person = m.Person(p);
  const KonstVisning<InputType> in = person[P::Input];
  const KonstVisning<HovedTalType> h = in[I::HovedTal];
  const KonstVisning<OverDispType> od = person[P::OverDisp];
  const KonstVisning<ResultType> r = person[P::Resultat];
  UdlandVirkSum& sum = m.UdlandSum[static_cast<std::size_t>(p)];
  double t = 0, andelRente = 0, andel = 0;
  // Called once, ahead of the loop over the two cells: it adds to sum, so a call per cell would
  // count each foreign business twice.
  SummerUdenlandskVirk(m, p, sum, t, andelRente, andel);

  // Both cells get the same amounts. OmregnVirkFelterHelaar later recomputes the whole-year cell
  // where a person is taxed for part of the year.
  for (int del = 1; del <= 2; ++del) {
    const auto hent = [&](const char* kode) { return rec.Beloeb(kode, p, del); };
    const auto saet = [&](const char* kode, double v) { rec.SetBeloeb(kode, p, del, v); };
    if (!vedGem) rec.SetToggle("2901", p, 1);

    // The person's total less the foreign result t: a total of 1000 with 300 from abroad hands
    // over 700.
    saet("2001", rund(h[H::VResOpg1] + h[H::VKontOgGaver] - t));
    saet("0438", rund(h[H::VKont] - sum.Kontingent));
    saet("1438", h[H::GaverKultur]);
    saet("0237", rund(in[I::Renteind] - sum.Renteindtaegter));
    saet("0488", rund(in[I::Renteud] - sum.Renteudgifter));
    saet("0213", rund(h[H::AndKapIndk] - sum.AndenKapitalindkomst));
    saet("0308", h[H::AndKapIndkEjdAvanceMv]);
    saet("0246", rund(h[H::UdlodInvFor] - sum.Udlodning));
    if (m.Flag.SkiftetBoMedOverlevende) saet("7473", r[R::PiMedarb]);
    saet("0473", od[OD::VMedArb]);

    if (ordning == kVSO) {
      saet("0432", r[R::Ki1]);
      saet("0434", r[R::VOpsparMedSkat]);
      saet("0280", r[R::PiRenteKorr]);
      saet("1164", r[R::PiSikkerhedFra11Juni]);
      // kOpOvFelter and kOpOvKlasser are paired by position, so a change of order in one needs the
      // same change in the other.
      for (std::size_t i = 0; i < std::size(kOpOvFelter); ++i)
        saet(kOpOvFelter[i], od[OD::ModUndsk][kOpOvKlasser[i]] + r[R::PiSalgIAar][kOpOvKlasser[i]]);
      saet("0431", -r[R::Ki5]);
      saet("0895", r[R::VSkatAarsResult] + od[OD::HvnIRk]);
      // The foreign part is worked out from the full amounts just stored, and they are reduced
      // afterwards. With andel 0.25 and 8000 in 0432, Kapitalafkast becomes 2000 and 6000 stays in
      // the field. Reducing first would take the share of an amount already reduced. The sums are
      // assigned, not added, so the second cell's pass leaves them unchanged.
      sum.Kapitalafkast = andel * hent("0432");
      sum.Virksomhedsindkomst = andel * hent("0434");
      // The interest correction is divided by the interest share, not by the share of the scheme
      // result used for the two amounts above.
      sum.Rentekorrektion = andelRente * hent("0280");
      saet("0432", hent("0432") - sum.Kapitalafkast);
      saet("0434", hent("0434") - sum.Virksomhedsindkomst);
      saet("0280", hent("0280") - sum.Rentekorrektion);
      saet("0960", in[I::VSOOpl][VO::Sikkerhed10Juni]);
      saet("0948", od[OD::VIndsKtoU]);
      // These two values belong to the person and not to a cell, so the second pass merely writes
      // them again.
      rec.SetTal("1948", p, od[OD::SikkerhedNegKto]);
      rec.SetTal("2948", p, od[OD::SikkerhedGraense]);
    } else if (ordning == kKAO) {
      saet("0440", r[R::Ki1]);
      saet("0445", od[OD::Konj]);
      saet("0227", od[OD::KonjHaev][K::Konj30]);
      saet("0226", od[OD::KonjHaev][K::Konj28]);
      saet("0205", od[OD::KonjHaev][K::Konj25]);
      // The same division as under VSO, on this scheme's own two fields and without an interest
      // correction.
      sum.Kapitalafkast = andel * hent("0440");
      sum.Virksomhedsindkomst = andel * hent("0445");
      saet("0440", hent("0440") - sum.Kapitalafkast);
      saet("0445", hent("0445") - sum.Virksomhedsindkomst);
    }

    // Runs under every scheme, as earlier savings can be withdrawn after a person has left VSO. It
    // adds to what the VSO branch stored, or to the cleared 0 under another scheme; without the
    // clearing, each new transfer would add the withdrawals once more.
    for (std::size_t i = 0; i < std::size(kOpOvFelter); ++i)
      saet(kOpOvFelter[i],
           hent(kOpOvFelter[i]) + r[R::PiOpOvHaev][kOpOvKlasser[i]] + r[R::PiSalgExAar][kOpOvKlasser[i]]);
    // Rounding waits until the parts have been added: 100.4 and 100.4 give 201, whereas rounding
    // each part first would give 200.
    for (const char* kode : kAfrundes) saet(kode, rund(hent(kode)));
  }
}

// The limit matters for the line with the business name, whose length is not bounded here.
std::string Linje(std::string_view tekst) { return platform::utf8Truncate(tekst, 80); }

// The widths 17 and 19 and the 30 characters of the labels make up the 66 characters of the dashed
// rule.
std::string Beloeb17(double x) { return base::FormatReal(17, 0, true, x); }
std::string Beloeb19(double x) { return base::FormatReal(19, 0, true, x); }

}  // namespace

// Runs for both persons, with or without businesses. OverfoerPerson fills only the fields of the
// current scheme, so after a change from VSO to KAO an amount in 0432 would survive if it were not
// cleared here.
void NulstilVirkFelterISkat(const VirkModul& m, SkatRecType& rec, int p, std::uint8_t ordning) {
  rec.SetToggle("0184", p, ordning);
  for (const char* kode : kNulstilles)
    for (int del = 1; del <= 2; ++del) rec.SetBeloeb(kode, p, del, 0.0);
  // Outside the divided-estate case 7473 is left as it was, both here and in OverfoerPerson.
  if (m.Flag.SkiftetBoMedOverlevende)
    for (int del = 1; del <= 2; ++del) rec.SetBeloeb("7473", p, del, 0.0);
  rec.SetTal("1948", p, 0);
  rec.SetTal("2948", p, 0);
}

void OverfoerVirkTilSkat(VirkModul& m, tax_calc::Beregning& b, Ordninger ordninger, bool vedGem) {
  NulstilVirkFelterISkat(m, b.SkatRec, 1, ordninger[0]);
  NulstilVirkFelterISkat(m, b.SkatRec, 2, ordninger[1]);
  // The foreign sums start from zero for each transfer, since SummerUdenlandskVirk adds to them
  // and sets the flag without clearing either.
  m.UdlandSum = {};
  m.UdenlandskVirkOverfoert = false;
  const Personer iv = PersonInterval(m);
  for (int p = iv.Foerste; p <= iv.Sidste; ++p)
    OverfoerPerson(m, b.SkatRec, p, ordninger[static_cast<std::size_t>(p - 1)], vedGem);

  // With 365 days for each person in the interval the two equal cells are already right and
  // nothing more is calculated.
  if (!HarDelaarsOmregning(m, b)) return;
  // The derived sums of the part-year persons first: the conversion of the
  // business groups reads them.
  for (int gang = 1; gang <= 2; ++gang) {
    // The second round runs the person columns and limits again after the first has brought the
    // derived fields up to date, so whatever they read of those fields is this transfer's and not
    // older.
    for (int p = iv.Foerste; p <= iv.Sidste; ++p)
      for (int k = 1; k <= 2; ++k) {
        tax_calc::BeregnPersonKolonne(b, p, k);
        tax_calc::BeregnFradragsLofter(b, p, k);
      }
    tax_calc::BeregnAfledteFelter(b);
  }
  for (int p = iv.Foerste; p <= iv.Sidste; ++p) OmregnVirkFelterHelaar(b, p);
}

// Sets t, r and a afresh but adds to sum, which the caller must have zeroed. It also sets the
// module's flag UdenlandskVirkOverfoert as soon as one foreign business is met.
void SummerUdenlandskVirk(VirkModul& m, int p, UdlandVirkSum& sum, double& t, double& r, double& a) {
  double s = 0;
  t = 0;
  const std::uint8_t ordning = m.Person(p)[P::UseVOiAar];
  hverUdenlandskVirk(m, p, [&](const VirkRecType& v) {
    const KonstVisning<HovedTalType> h = v[V::HovedTal];
    const double x = h[H::VResOpg1] + h[H::VKontOgGaver];
    t += x;
    m.UdenlandskVirkOverfoert = true;
    LaegTil(sum, h, x);
    // s is measured on the same basis as the total in UdenlandskAndel: the result with interest,
    // other capital income and distributions under VSO, the result before interest under KAO.
    // Change one and the other must follow. Under other schemes it stays 0.
    if (ordning == kVSO) s += h[H::VResTotal2] + h[H::AndKapIndkOgEjdAvance] + h[H::UdlodInvFor];
    else if (ordning == kKAO) s += x;
  });

  const double n = sum.Renteindtaegter - sum.Renteudgifter;
  r = 0;
  // A foreign share arises only when the foreign net interest n is an expense. If the rest of the
  // person's interest, d - n, is zero or positive, the whole expense is foreign and r is 1.
  // Otherwise r is the proportion: n = -200 and d = -500 give 0.4. There d is below n and thus
  // below 0, so the division cannot meet a zero.
  if (n < 0) {
    const KonstVisning<InputType> in = m.Person(p)[P::Input];
    const double d = in[I::Renteind] - in[I::Renteud];
    r = d - n >= 0 ? 1 : n / d;
  }
  a = UdenlandskAndel(m, p, s);
}

double UdenlandskAndel(const VirkModul& m, int p, double s) {
  // This test must come first: PersonUdenDanskVirk is also true for a person without businesses,
  // who would otherwise get the share 1 instead of 0.
  if (!PersonHarUdenlandskVirk(m, p)) return 0;
  if (PersonUdenDanskVirk(m, p)) return 1;
  const KonstVisning<HovedTalType> h = m.Person(p)[P::Input][I::HovedTal];
  switch (m.Person(p)[P::UseVOiAar]) {
    case kVSO: {
      const double tot = h[H::VResTotal2] + h[H::AndKapIndkOgEjdAvance] + h[H::UdlodInvFor];
      // A foreign amount of 300 in a total of 1200 gives 0.25. If it reaches or exceeds the total,
      // because the domestic part is zero or a loss, the share is 1. A foreign amount or total
      // that is not positive gives 0.
      if (s > 0 && tot > 0) return tot - s > 0 ? s / tot : 1;
      return 0;
    }
    case kKAO: return BeregnAndel(h[H::VResOpg1] + h[H::VKontOgGaver], s);
    default: return 0;
  }
}

bool PersonHarUdenlandskVirk(const VirkModul& m, int p) {
  bool har = false;
  hverUdenlandskVirk(m, p, [&](const VirkRecType&) { har = true; });
  return har;
}

bool PersonUdenDanskVirk(const VirkModul& m, int p) {
  for (int slot = 1; slot <= m.Data.Antal(); ++slot) {
    const VirkRecType& v = m.Data.Virk(slot);
    if (v[V::Driftleder] == p && !v[V::Udenlandsk]) return false;
  }
  return true;
}

bool HarDelaarsOmregning(const VirkModul& m, const tax_calc::Beregning& b) {
  const Personer iv = PersonInterval(m);
  for (int p = iv.Foerste; p <= iv.Sidste; ++p)
    if (customer_data::PeriodeDageVedOmregning(p, b.Stamdata) != 365) return true;
  return false;
}

void OmregnVirkFelterHelaar(tax_calc::Beregning& b, int p) {
  for (const char* kode : kHelaarsFelter) {
    const FeltKode k(kode);
    // Nummer() is dereferenced without a test, so each code in kHelaarsFelter must be one that has
    // a number.
    customer_data::BeregnHelaarsBeloebFelt(static_cast<std::uint16_t>(*k.Nummer()), b.SkatRec.FeltBlok(k), b.Stamdata,
                                           p);
  }
  // This call gets the person but no record, so the work areas must already be bound, as they are
  // while a VirkSkatteOmraader lives.
  customer_data::OmregnFelter2020(p);
}

void HentSkatKunde(const std::string& sti, customer_data::SkatRecType& rec) {
  platform::UserInteraction& ui = platform::userInteraction();
  ui.setBusy(true);
  // The destructor turns the hourglass off also when the reading throws; the exception itself goes
  // on to the caller.
  struct Normal {
    platform::UserInteraction& ui;
    ~Normal() { ui.setBusy(false); }
  } normal{ui};
  customer_data::LaesSkatKundeTilSkattePost(sti, rec);
}

// The order matters: the record is loaded or emptied, the parameters are set before the transfer
// because its part-year conversion already calculates sums, and the sums are formed again once the
// business fields are in place. A read error is not caught here.
bool HentSkatOgOverfoerVirk(VirkModul& m, VirkSkatteOmraader& omr, Ordninger ordninger, bool advar) {
  tax_calc::Beregning& b = omr.Beregning();
  std::error_code fejl;
  // The form with an error code does not throw; a path that cannot be examined counts as no file
  // and gives the empty record.
  if (std::filesystem::is_regular_file(m.KundeFil, fejl)) HentSkatKunde(m.KundeFil, b.SkatRec);
  else tax_calc::NulstilKundeData(0, 0, false, b.SkatRec, tax_calc::SkatRecTitel, nullptr);
  tax_calc::SaetBeregningsParametre(b);
  OverfoerVirkTilSkat(m, b, ordninger, false);
  tax_calc::BeregnSummer(b);
  const Personer iv = PersonInterval(m);
  // An interval ending at 1 leaves out person 2, one starting at 2 leaves out person 1. With both
  // persons in it neither is reset.
  if (iv.Sidste == 1) tax_calc::NulstilKundeData(2, 0, false, b.SkatRec, tax_calc::SkatRecTitel, nullptr);
  else if (iv.Foerste == 2) tax_calc::NulstilKundeData(1, 0, false, b.SkatRec, tax_calc::SkatRecTitel, nullptr);
  // The flag was set or cleared by the transfer a few steps above, so it speaks of this run.
  if (m.UdenlandskVirkOverfoert && advar)
    VisInformation(
        "Der er udenlandsk virksomhed._Skatteberegningen er kun korrekt,_hvis "
        "udenlandske virksomhedsbeløb er "
        "indtastet_i Skattemodulets skærmbillede Udenlandsk indkomst.");
  return true;
}

std::vector<std::string> OpbygOverfoertTekst(const VirkModul& m) {
  static constexpr std::string_view kStreg = "------------------------------------------------------------------";
  static_assert(kStreg.size() == 66);
  std::vector<std::string> l;
  const auto linje = [&](std::string_view t) { l.push_back(Linje(t)); };
  for (const std::string_view t :
       {"UDENLANDSKE VIRKSOMHEDER", "", "Data vedr. udenlandske virksomheder er ikke overført til",
        "Skattemodulet, men skal indtastes særskilt i udlandsmodulet",
        "for at få en korrekt lempelsesberegning i forbindelse", "med skatteberegningen.", "",
        "Data vedr. danske virksomheder, herunder opdeling på", "kapitalafkast, virksomhedsindkomst mv. er overført",
        "til virksomhedsfelterne i selvangivelsen.", "", "Følgende beløb kendes for udenlandsk virksomhed:", "",
        "Tekst                                  Person 1           Person 2  "})
    linje(t);
  linje(kStreg);

  struct Post {
    std::string_view tekst;
    double (*beloeb)(const UdlandVirkSum&);
  };
  // The rows serve two tables, the one by person and the one by business, so a row added here
  // appears in both.
  static constexpr Post kPoster[] = {
      {"Overskud af virksomhed.......:", [](const UdlandVirkSum& s) { return s.Overskud; }},
      {"Underskud af virksomhed......:", [](const UdlandVirkSum& s) { return s.Underskud; }},
      {"Kontingent til arbejdsgiver..:", [](const UdlandVirkSum& s) { return s.Kontingent; }},
      {"Renteindtægter i virksomhed..:", [](const UdlandVirkSum& s) { return s.Renteindtaegter; }},
      {"Renteudgifter i virksomhed...:", [](const UdlandVirkSum& s) { return s.Renteudgifter; }},
      {"Nettorente i virksomhed......:", [](const UdlandVirkSum& s) { return s.Renteindtaegter - s.Renteudgifter; }},
      {"Egenkapital i virksomheden...:", [](const UdlandVirkSum& s) { return s.Egenkapital; }},
      {"Anden kapitalindkomst i virk.:", [](const UdlandVirkSum& s) { return s.AndenKapitalindkomst; }},
      {"Udlodn., invest.foreninger...:", [](const UdlandVirkSum& s) { return s.Udlodning; }}};
  // LaegTil does not fill these three. OverfoerPerson sets them as shares of a person's scheme
  // amounts, so they exist per person and are left out of the tables by business.
  static constexpr Post kAndele[] = {
      {"Kapitalafkast................:", [](const UdlandVirkSum& s) { return s.Kapitalafkast; }},
      {"Virksomhedsindkomst..........:", [](const UdlandVirkSum& s) { return s.Virksomhedsindkomst; }},
      {"Rentekorrektion..............:", [](const UdlandVirkSum& s) { return s.Rentekorrektion; }}};
  const UdlandVirkSum &s1 = m.UdlandSum[1], &s2 = m.UdlandSum[2];
  for (const Post& post : kPoster)
    linje(std::string(post.tekst) + Beloeb17(post.beloeb(s1)) + Beloeb19(post.beloeb(s2)));
  linje(kStreg);
  for (const Post& post : kAndele)
    linje(std::string(post.tekst) + Beloeb17(post.beloeb(s1)) + Beloeb19(post.beloeb(s2)));
  linje(kStreg);
  linje("");
  linje("");
  linje("Fordelt på virksomheder:");
  linje("");

  // This part is summed from the business records as they are now, while the table above shows the
  // sums of the last transfer. Foreign businesses are listed whoever runs them.
  for (int slot = 1; slot <= m.Data.Antal(); ++slot) {
    const VirkRecType& v = m.Data.Virk(slot);
    if (!v[V::Udenlandsk]) continue;
    const KonstVisning<HovedTalType> h = v[V::HovedTal];
    UdlandVirkSum virk;
    LaegTil(virk, h, h[H::VResOpg1] + h[H::VKont]);
    linje("Virksomhed...................: " + static_cast<std::string>(v[V::VirkNavn]));
    linje(kStreg);
    for (const Post& post : kPoster) linje(std::string(post.tekst) + Beloeb17(post.beloeb(virk)));
    linje(kStreg);
    linje("");
  }
  return l;
}

void VisOverfoertMeddelelse(const VirkModul& m) {
  // Without a receiver the text is not built at all.
  if (m.VisOverfoertTekst) m.VisOverfoertTekst(OpbygOverfoertTekst(m));
}

void VisDelaarsMeddelelse(const VirkModul& m) {
  // The areas are taken for their master data, which decide the length of the period; no tax data
  // are read from the file, and the areas are released on return.
  VirkSkatteOmraader omr(m);
  if (HarDelaarsOmregning(m, omr.Beregning()))
    VisInformation(
        "Der er kun skattepligt en del af året._Omregning af "
        "periodebeløb til helår_sker ved overførslen til "
        "Skattemodulet._Ønskes en anden omregning end standard,_kan "
        "tallene overskrives i skærmbilledet_for "
        "indtastning af virksomhedsbeløb.");
}

bool FyldSkattedata(VirkModul& m, tax_calc::Beregning& b) {
  try {
    customer_data::LaesSkatKundeTilSkattePost(m.KundeFil, b.SkatRec);
  } catch (const std::exception&) {
    VisFejl(m.KundeFil + ": Skattedata kan ikke læses og skrives.");
    return false;
  }

  const bool gennemfoert = OverskudsdispositionGennemfoert(m);
  if (gennemfoert) {
    // A person without businesses keeps scheme 3, whatever UseVOiAar holds.
    Ordninger ordninger{kPSL, kPSL};
    for (int p = 1; p <= 2; ++p)
      if (m.Person(p)[P::PersonHarVirks]) ordninger[static_cast<std::size_t>(p - 1)] = m.Person(p)[P::UseVOiAar];
    OverfoerVirkTilSkat(m, b, ordninger, true);
  } else {
    // With an incomplete disposition the old business amounts are removed rather than left in the
    // tax data, and both persons get scheme 3.
    NulstilVirkFelterISkat(m, b.SkatRec, 1, kPSL);
    NulstilVirkFelterISkat(m, b.SkatRec, 2, kPSL);
  }

  customer_data::TSKundeObj& kunde = customer_data::AabenKunde().KundeObj();
  kunde.DispositionGennemfoert = gennemfoert ? 1 : 0;
  kunde.VirkOverfoert = 1;
  // The rate is written only with a complete disposition; otherwise the customer object keeps the
  // value it has.
  if (gennemfoert) kunde.VirkSkattesats = kVirkSkattesats;
  // Must follow the transfer or clearing: the customer object takes its amounts from the record
  // here, and the object is what gets written.
  kunde.HentFraSkattePost(b.SkatRec);
  return true;
}

bool OverfoerTilSkattemodul(VirkModul& m) {
  VirkSkatteOmraader omr(m);
  // On failure FyldSkattedata has already shown its box, and the file is left unwritten.
  if (!FyldSkattedata(m, omr.Beregning())) return false;
  bool ok = false;
  try {
    // A false result and an exception end alike, in the one error box below.
    ok = customer_data::GemSkatKundeBlok(m.KundeFil, customer_data::AabenKunde());
  } catch (const std::exception&) {
    ok = false;
  }
  if (!ok) VisFejl("Skrivning af kundefil lykkedes ikke. Genstart programmet.");
  return ok;
}

}  // namespace quarel::business
