/*
 * Tests one property record after another against the household, the income year and its own other
 * entries, and reports the first rule that fails. The step placed in the calculation fetches the
 * country links once and hands them to the loop over the properties, which gives each property's
 * check its own copy of the record. That check first fills in missing dates and then reads them
 * back, so the filling has to stay ahead of the rules. The order of the rules decides which error
 * the user sees when several apply, and some rules rely on what earlier ones have already refused.
 */
#include "tax_forms/property/ejendom_kontrol.h"

#include <algorithm>

#include "base/dates.h"
#include "customer_data/perioder.h"
#include "customer_data/udland_obj.h"
#include "tax_calc/checks/check_cells.h"
#include "tax_calc/checks/check_report.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;
namespace ejd = customer_data::ejd;

// Both the number 0 and the special no-date value count as a date not filled in.
bool Tom(base::DayNo d) { return d == 0 || d == base::kNoDayNo; }

// The property's values as the check reads them.
struct Ejendom {
  // A reference, not a copy: the dates the check writes into the record later are seen by reads
  // through this view.
  cd::EjdRecType& rec;

  std::uint8_t Byte(std::size_t at) const { return rec.Get<std::uint8_t>(at); }
  double Dbl(std::size_t at) const { return rec.Get<double>(at); }
  std::int32_t Dage(std::size_t at) const { return rec.Get<std::int32_t>(at); }
  base::DayNo Dato(std::size_t at) const { return rec.Get<std::uint16_t>(at); }
  double Par(const cd::EjdFelt& f, int p) const { return Dbl(f.Nr(p)); }

  bool Dansk() const { return Byte(ejd::Dansk.offset) != 0; }
  bool Koebt() const { return Byte(ejd::Overtaget.offset) != 0; }
  bool Solgt() const { return Byte(ejd::Afstaaet.offset) != 0; }
  double Andel(int p) const { return Par(ejd::Andel, p); }
  // The two persons' amounts are separate fields in the record, so the choice is made here and not
  // by the field's person index.
  double ManuelSkat(int p) const { return Dbl(p == 1 ? ejd::ManuelSkat1.offset : ejd::ManuelSkat2.offset); }
  // The field has two cells per person. This reads the first of each pair: cell 1 for person 1 and
  // cell 3 for person 2.
  double KapIndk(int p) const { return Dbl(ejd::KapitalIndkomst.Nr(2 * (p - 1) + 1)); }
};

// Ends the check with the error and its lines.
struct Fejl {
  // Returns false on every call, so a rule can report and leave the check in one return statement.
  // Each line is cut to the width the report can hold.
  EjendomKontrolResultat& r;
  bool operator()(std::uint16_t nr, std::string l1, std::string l2 = {}, std::string l3 = {}) const {
    r.FejlNr = nr;
    r.Linje1 = tax_calc::Klip(l1, tax_calc::KontrolRapport::TekstTegn);
    r.Linje2 = tax_calc::Klip(l2, tax_calc::KontrolRapport::TekstTegn);
    r.Linje3 = tax_calc::Klip(l3, tax_calc::KontrolRapport::TekstTegn);
    return false;
  }
};

std::string PersonTekst(int p) { return "for person " + std::to_string(p); }

}  // namespace

// The array starts as all zeros and is returned that way when the tax record has no mark, when the
// customer offers no access to the record, or when the record is null. A foreign property with
// capital income then fails for lack of a country.
UdlandTilknytning HentUdlandTilknytning(const tax_calc::Beregning& b) {
  UdlandTilknytning t{};
  if (b.SkatRec.FeltBlok("2088").Ord(1, 1) == 0 || !b.Kunde.UdlandObj) return t;
  const cd::TSUdlandObj* udland = b.Kunde.UdlandObj();
  if (udland == nullptr) return t;
  const auto kilde = udland->Record().Range(0, t.size());
  std::ranges::copy(kilde, t.begin());
  return t;
}

bool KontrollerEjendom(int nr, cd::EjdRecType& rec, EjendomKontrolResultat& r, const tax_calc::Beregning& b,
                       const UdlandTilknytning& udland) {
  // The result is emptied except for EjendomNr, which belongs to the loop over the properties.
  r.FejlNr = 0;
  r.Omraade.clear();
  r.Linje1.clear();
  r.Linje2.clear();
  r.Linje3.clear();
  const Ejendom e{rec};
  const Fejl fejl{r};

  // The household data as they are now; an early-retirement code never set counts as 1.
  std::array<std::uint8_t, tax_calc::BeregnParamRecBytes> param{};
  tax_calc::SkrivParamBytes(b.Param, param);
  const cd::EjdHusstand nu = cd::AktuelEjdHusstand(b.Stamdata.CivilSt(), param);
  // Written ahead of the test of the kind, so a record of kind "Ingen" is changed too. The
  // household comparison at the end works on the record after this change.
  for (std::size_t at : {std::size_t{676}, std::size_t{677}})
    if (rec.Get<std::uint8_t>(at) == 0) rec.Set<std::uint8_t>(at, 1);

  // A cleared record with kind 0 also counts as no property. It passes with an empty area text.
  if (e.Byte(ejd::EjdType.offset) <= kEjendomIngen) return true;

  const auto foersteDag = static_cast<base::DayNo>(b.Stamdata.RegnskPerFra());
  const auto sidsteDag = static_cast<base::DayNo>(b.Stamdata.RegnskPerTil());
  // Dates left over from an earlier choice must not count, so a property not taken over in the
  // year is owned and lived in from the first day. The range rule for takeover and moving in then
  // cannot fail for it.
  if (!e.Koebt()) {
    rec.Set<std::uint16_t>(ejd::EjerFra.offset, foersteDag);
    rec.Set<std::uint16_t>(ejd::IndFlytDato.offset, foersteDag);
  }
  // The same for the other end: without a disposal in the year, ownership and residence run to the
  // last day.
  if (!e.Solgt()) {
    rec.Set<std::uint16_t>(ejd::EjerTil.offset, sidsteDag);
    rec.Set<std::uint16_t>(ejd::UdFlytDato.offset, sidsteDag);
  }
  r.Omraade = "Ejendom nr. " + std::to_string(nr);

  // Read only now, because the two blocks above may have replaced the dates in the record.
  const base::DayNo overtaget = e.Dato(ejd::EjerFra.offset);
  const base::DayNo afstaaet = e.Dato(ejd::EjerTil.offset);
  const base::DayNo indflyttet = e.Dato(ejd::IndFlytDato.offset);
  const base::DayNo udflyttet = e.Dato(ejd::UdFlytDato.offset);
  const tax_calc::Ejerperiode periode =
      tax_calc::HentEjerperiode(b, 1, overtaget, afstaaet, indflyttet, udflyttet, e.Koebt(), e.Solgt());
  // The days owned within the year are the ceiling for each day count tested below, singly and in
  // sum.
  const std::int32_t ejerDage = cd::Dage360(periode.Fra, periode.Til, foersteDag, sidsteDag);
  const std::string dageLinje = "samlede antal dage ejendommen ejes (" + std::to_string(ejerDage) + " dage)";
  // The first and the last day themselves are within the year.
  const auto udenfor = [&](base::DayNo d) { return d < foersteDag || d > sidsteDag; };
  const std::string aar = std::to_string(tax_calc::IndkomstAar);

  if (b.Param.BegrSkattepligt != 0 && !e.Dansk())
    return fejl(35001, "Begrænset skattepligtige er ikke ejendomsværdiskattepligtige ",
                "af ejendomme, der ikke er beliggende i Danmark");
  // Three doubles lie next to each other, 8 bytes apart, and the error number follows the index:
  // the third one negative gives 35072.
  for (int i = 0; i < 3; ++i)
    if (e.Dbl(ejd::EjdBerGrl2001.offset + 8 * static_cast<std::size_t>(i)) < 0)
      return fejl(static_cast<std::uint16_t>(35070 + i), "Værdi må ikke være negativ");
  for (int i = 0; i < 3; ++i)
    if (e.Dbl(ejd::EjdSamletVrd2001.offset + 8 * static_cast<std::size_t>(i)) < 0)
      return fejl(static_cast<std::uint16_t>(35073 + i), "Samlet værdi må ikke være negativ");
  for (int p = 1; p <= 2; ++p)
    if (e.Andel(p) < 0 || e.Andel(p) > 100)
      return fejl(static_cast<std::uint16_t>(35001 + p), "Ejerandelen skal være mellem 0 og 100 %");
  // The small margin lets shares with rounded decimals through: 66.6667 and 33.3334 make 100.0001
  // and pass, while 50 and 50.01 fail.
  if (e.Andel(1) + e.Andel(2) > 100.001) return fejl(35004, "Ejerandelenes sum må ikke overstige 100 %");
  if (e.Dbl(ejd::EjdSkatUdl.offset) < 0) return fejl(35010, "Betalt skat i udlandet må ikke være negativ");
  // Asked before the rules of range and order, so that a missing date is reported as missing and
  // not as a wrong one.
  if (e.Koebt() && Tom(indflyttet))
    return fejl(35090, "Indflytningsdato skal udfyldes - evt. med et forventet tidspunkt");
  if (e.Solgt() && Tom(afstaaet)) return fejl(35091, "Overtagelsesdato skal udfyldes");
  // One of the two dates within the year is enough. A property taken over in December of the year
  // before and moved into in February passes.
  if (udenfor(overtaget) && udenfor(indflyttet))
    return fejl(35011, "Overtagelses- eller indflytningsdato ", "skal være i indkomståret " + aar);
  if (udenfor(afstaaet) && udenfor(udflyttet))
    return fejl(35012, "Afståelses- eller udflytningsdato ", "skal være i indkomståret " + aar);
  // Takeover and disposal on the same day are accepted.
  if (afstaaet < overtaget) return fejl(35013, "Afståelsesdato kan ikke være før overtagelsesdato");
  if (tax_calc::kontrol::AntalPersoner(b) == 1 && e.Andel(2) > 0)
    return fejl(35018, "For enlige skal ejerandelen for person 2 være 0");

  const double udlejetPct = e.Dbl(ejd::UdlejetDelPct.offset);
  const std::int32_t udlejetDel = e.Dage(ejd::UdlejetDelDage.offset);
  const std::int32_t udlejetHel = e.Dage(ejd::UdlejetHelDage.offset);
  const std::int32_t udlejetErhverv = e.Dage(ejd::UdlejetErhDage.offset);
  const double erhvervPct = e.Dbl(ejd::ErhvsmDelPct.offset);
  const std::int32_t erhvervDage = e.Dage(ejd::ErhvsmDelDage.offset);
  const std::int32_t ubeboelig = e.Dage(ejd::UbeboeligDage.offset);
  const std::string forMangeDage = "Udlejet antal dage må ikke være større end det ";

  // Each percentage and day count is first tested alone, so the message can name the entry at
  // fault. The sums are tested further down.
  if (udlejetPct < 0) return fejl(35021, "Udlejet del i procent må ikke være negativ");
  if (udlejetPct > 100) return fejl(35022, "Udlejet del i procent må ikke være over 100");
  if (udlejetDel < 0) return fejl(35023, "Udlejet antal dage må ikke være negativ");
  if (udlejetDel > ejerDage) return fejl(35024, forMangeDage, dageLinje);
  if (udlejetHel < 0) return fejl(35025, "Udlejet antal dage må ikke være negativ");
  if (udlejetHel > ejerDage) return fejl(35026, forMangeDage, dageLinje);
  if (erhvervPct < 0) return fejl(35028, "Erhvervsmæssig del i procent må ikke være negativ");
  if (erhvervPct > 100) return fejl(35029, "Erhvervsmæssig del i procent må ikke være over 100");
  if (erhvervDage < 0) return fejl(35030, "Dage med erhvervsmæssig anvendelse må ikke være negativ");
  if (erhvervDage > ejerDage)
    return fejl(35031, "Dage med erhvervsmæssig anvendelse må ikke være større ",
                "end det samlede antal dage ejendommen ejes (" + std::to_string(ejerDage) + " dage)");
  // Applies only when both dates were entered. A property taken over in December with moving in
  // planned for January is allowed, and the filled-in last day of the year would otherwise lie
  // before that moving-in date.
  if (e.Koebt() && e.Solgt() && udflyttet < indflyttet)
    return fejl(35032, "Udflytningsdato kan ikke være før indflytningsdato");
  // The base number plus the person gives the error number, here 35085 for person 1 and 35086 for
  // person 2. The loops below count the same way.
  for (int p = 1; p <= 2; ++p)
    if (e.Par(ejd::FastFrossetNedslag2002, p) < 0)
      return fejl(static_cast<std::uint16_t>(35084 + p), "Det fastfrosne nedslag beregnet i 2002 ",
                  PersonTekst(p) + " må ikke være negativ");
  for (int p = 1; p <= 2; ++p)
    if (e.Par(ejd::EjdVrdSkatSidsteAar, p) < 0)
      return fejl(static_cast<std::uint16_t>(35066 + p), "Den helårlige ejendomsværdiskat ",
                  PersonTekst(p) + " må ikke være negativ");
  for (int p = 1; p <= 2; ++p)
    if (e.ManuelSkat(p) < 0)
      return fejl(static_cast<std::uint16_t>(35032 + p), "Manuel ejendomsværdiskat må ikke være negativ");
  // Other kinds may hold any value in this field, as it is tested for a two-family house alone.
  if (e.Byte(ejd::EjdType.offset) == kTofamilieshus) {
    const std::uint8_t antal = e.Byte(ejd::AntalEjerBolVrd.offset);
    if (antal != 1 && antal != 2) return fejl(35036, "Antal ejerboligværdier skal være 1 eller 2");
  }

  // An amount of a person whose share is 0, in the order of the rule; the first error number is person
  // 1's, person 2's is one more.
  const struct {
    // The numbers rise by two from row to row to leave room for both persons. Person 2 with a
    // share of 0 and a debt of 5000 gives 35051 + 1 = 35052.
    std::uint16_t nr;
    const char* tekst;
    std::function<double(int)> beloeb;
  } andelsBeloeb[] = {
      {35037, "Indtast kun manuel ejendomsværdiskat ", [&](int p) { return e.ManuelSkat(p); }},
      {35039, "Indtast kun sidste års ejendomsværdiskat ", [&](int p) { return e.Par(ejd::EjdVrdSkatSidsteAar, p); }},
      {35041, "Indtast kun fastfrosset nedslag ", [&](int p) { return e.Par(ejd::FastFrossetNedslag2002, p); }},
      {35043, "Indtast kun kapitalindkomst ", [&](int p) { return e.KapIndk(p); }},
      {35045, "Indtast kun betalt skat ", [&](int p) { return e.Par(ejd::BetaltSkatVedrKapIndk, p); }},
      {35047, "Indtast kun formueværdi af ejendom ", [&](int p) { return e.Par(ejd::Felt672, p); }},
      {35049, "Indtast kun indeståender mv. ", [&](int p) { return e.Par(ejd::Felt673, p); }},
      {35051, "Indtast kun gæld ", [&](int p) { return e.Par(ejd::Felt674, p); }},
  };
  for (int p = 1; p <= 2; ++p) {
    // Negative shares were refused above, so what remains here is either exactly 0 or a real
    // share.
    if (e.Andel(p) != 0) continue;
    for (const auto& a : andelsBeloeb)
      if (a.beloeb(p) > 0)
        return fejl(static_cast<std::uint16_t>(a.nr + p - 1), a.tekst + PersonTekst(p) + ", ", "hvis ejerandel > 0");
  }

  if (udlejetErhverv < 0) return fejl(35053, "Antal dage for erhvervsmæssig udlejning ", "må ikke være negativ");
  if (udlejetErhverv > ejerDage) return fejl(35054, forMangeDage, dageLinje);
  // Catches periods that are each short enough but too long together: with 360 days owned, 200,
  // 100 and 80 days pass one by one but add up to 380.
  if (udlejetDel + udlejetHel + udlejetErhverv > ejerDage) return fejl(35027, forMangeDage, dageLinje);
  if (indflyttet < overtaget) return fejl(35079, "Indflytningsdato kan ikke være før overtagelsesdatoen");
  if (udflyttet > afstaaet) return fejl(35080, "Udflytningsdato kan ikke være efter købers overtagelsesdag");
  if (ubeboelig < 0) return fejl(35081, "Antal dage ejendommen er ubeboelig må ikke være negativ");
  if (ubeboelig > ejerDage)
    return fejl(35082, "Antal dage ejendommen er ubeboelig må ikke være større end det ", dageLinje);
  // Days when nobody can live there and days let out may not overlap, so they share the same
  // ceiling.
  if (ubeboelig + udlejetDel + udlejetHel + udlejetErhverv > ejerDage)
    return fejl(35083, "Antal dage ejendommen er ubeboelig sammenlagt med ",
                "antal dage ejendommen er udlejet må ikke være større end det ", dageLinje);

  // These entries are not looked at for a Danish property, whatever values they hold.
  if (!e.Dansk()) {
    for (int p = 1; p <= 2; ++p)
      if (e.Par(ejd::BetaltSkatVedrKapIndk, p) < 0)
        return fejl(static_cast<std::uint16_t>(35100 + p),
                    "Betalt skat vedr. kapitalindkomst, person " + std::to_string(p), " - må ikke være negativ");
    for (int p = 1; p <= 2; ++p)
      if (e.Par(ejd::Felt672, p) < 0)
        return fejl(static_cast<std::uint16_t>(35102 + p),
                    "Formueværdi af fast ejendom, person " + std::to_string(p) + " - må ikke være negativ");
    for (int p = 1; p <= 2; ++p)
      if (e.Par(ejd::Felt673, p) < 0)
        return fejl(static_cast<std::uint16_t>(35104 + p),
                    "Indestående, person " + std::to_string(p) + " - må ikke være negativ");
    if (e.Par(ejd::Felt674, 1) < 0) return fejl(35107, "Gæld, person 1, må ikke være negativ");
    if (e.Par(ejd::Felt674, 2) < 0) return fejl(35108, "Gæld, person 2 - må ikke være negativ");
    const int land = rec.Get<std::uint8_t>(ejd::Landid.offset);
    for (int p = 1; p <= 2; ++p) {
      // Works on both signs, so a negative capital income needs a country just as a positive one
      // does. Amounts within 0.001 of zero count as none.
      const auto ikkeNul = [](double v) { return v > 0.001 || v < -0.001; };
      if (!ikkeNul(e.KapIndk(p)) && !ikkeNul(e.Par(ejd::BetaltSkatVedrKapIndk, p))) continue;
      // The range test must come first, as it keeps the index inside the 38 bytes. Person 2 with
      // country 3 reads byte 19 + 2 = 21; a country number outside 1 to 19 counts as not linked.
      const bool tilknyttet =
          land >= 1 && land <= 19 && udland[static_cast<std::size_t>(19 * (p - 1) + land - 1)] != 0;
      if (!tilknyttet)
        return fejl(static_cast<std::uint16_t>(35108 + p), "Der er anført kapitalindkomst og/eller betalt skat ",
                    PersonTekst(p) + ", men der mangler tilknytning til et land.");
    }
  }

  // Concerns only the deceased person of an undivided estate who has a share. A manual tax of
  // exactly 0 is taken as not entered.
  if (b.Param.UskiftetBo != 0) {
    for (int p = 1; p <= 2; ++p)
      if (b.Param.AfdoedPerson == p && e.Andel(p) > 0 && e.ManuelSkat(p) == 0)
        return fejl(static_cast<std::uint16_t>(35086 + p), "Ved uskiftet bo skal afdødes andel af den forfaldne ",
                    "ejendomsværdiskat indtastes som manuel ejendomsværdiskat");
  }

  // Placed last, so errors in the entries themselves are shown before the request to look them
  // over. It compares the household stored with the property to the one built from today's master
  // data.
  if (cd::HentEjdHusstand(rec) != nu)
    return fejl(35099, "Der er ændret stamoplysninger om kunden ", "siden ejendomsoplysningerne blev indtastet. ",
                "Kontroller ejendomsoplysningerne før beregning");
  return true;
}

bool KontrollerEjendomme(EjendomKontrolResultat& r, const tax_calc::Beregning& b, const UdlandTilknytning& udland,
                         int antal, const std::function<cd::EjdRecType(int nr)>& hent) {
  r = EjendomKontrolResultat{};
  const std::uint8_t civilSt = b.Stamdata.CivilSt();
  const std::uint8_t doed = b.Stamdata.DodPerson();
  constexpr std::uint8_t beggeDoede = 4, person1Doed = 2;
  // A couple is skipped only when both are dead; with one survivor the properties are checked as
  // usual.
  if (((civilSt == 1 || civilSt == 3) && doed == beggeDoede) || (civilSt == 2 && doed == person1Doed)) return true;
  for (int nr = 1; nr <= antal; ++nr) {
    // The check writes into the record, so it gets this local copy. Records after the first
    // failing one are not fetched.
    cd::EjdRecType arbejd = hent(nr);
    if (!KontrollerEjendom(nr, arbejd, r, b, udland)) {
      r.EjendomNr = static_cast<std::uint16_t>(nr);
      return false;
    }
  }
  return true;
}

void ForbindEjendomsKontrol(tax_calc::Beregning& b) {
  // The function is stored inside b and refers back to b, so b must stay at the same place in
  // memory for as long as the step can be called.
  b.Kontroltjenester.KontrollerEjendomme = [&b](tax_calc::KontrolRapport& rapport, std::uint16_t& ejendomNr) {
    // Both customer calls must be present. If either is absent the count is 0, the loop does not
    // run and the empty call is never used.
    const int antal = b.Kunde.HarEjendomme && b.Kunde.HentEjendom ? b.Kunde.HarEjendomme() : 0;
    EjendomKontrolResultat r;
    if (KontrollerEjendomme(r, b, HentUdlandTilknytning(b), antal, b.Kunde.HentEjendom)) return true;
    // Set only on failure; when all properties pass, the caller's number is left as it was.
    ejendomNr = r.EjendomNr;
    rapport.SaetOmraade(r.Omraade);
    return rapport.Fejl(r.FejlNr, r.Linje1, r.Linje2, r.Linje3);
  };
}

}  // namespace quarel::tax_forms
