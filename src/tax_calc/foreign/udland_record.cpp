/*
 * Moves the foreign-income record between the customer's object and a working copy, and keeps that
 * copy in line with the persons and the country table. Reading and saving go through the
 * customer's callbacks and keep the marker in the tax record at 1. The refresh works block by
 * block: country data are read into a LandKomponent, updated and written back, after which
 * unmarked components are cleared one person and one column at a time. The clearing helpers
 * address fields by offset, so they depend on the order of the fields in the blocks.
 */
#include "tax_calc/foreign/udland_record.h"

#include <initializer_list>
#include <string>

#include "base/dates.h"
#include "customer_data/udland_obj.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/country_table.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_calc {

using customer_data::UdlandBlok;
namespace loen = customer_data::loen;
namespace land = customer_data::land;

std::uint32_t UdlandMarkering(const Beregning& b) { return b.SkatRec.Get<std::uint32_t>(customer_data::SkatRecType::kUdlandMarkering); }

void SaetUdlandMarkering(Beregning& b, std::uint32_t v) { b.SkatRec.Set(customer_data::SkatRecType::kUdlandMarkering, v); }

namespace {

// The callback may be unset, or may return null; both come back as null here, which the callers
// read as foreign income being switched off.
customer_data::TSUdlandObj* kundensObj(const Beregning& b) { return b.Kunde.UdlandObj ? b.Kunde.UdlandObj() : nullptr; }

// The first and the last day of the income year.
std::uint16_t AarsDag(const char* dagMaaned) {
  // The text is day, month and year in a row: "3112" followed by the year text gives the last day
  // of that year.
  return static_cast<std::uint16_t>(base::StrToDayNo(std::string(dagMaaned) + std::string(IndkomstAarTekst)));
}

void NulstilCeller(UdlandBlok blok, std::initializer_list<std::size_t> felter, int p, int k) {
  for (std::size_t f : felter) blok.SetBeloeb(f, p, k, 0);
}
// The cells (p, k) of n amounts in a row from the first.
void NulstilRaekke(UdlandBlok blok, std::size_t foerste, int n, int p, int k) {
  // Neighbouring amounts start 32 apart, so n = 3 clears foerste, foerste + 32 and foerste + 64.
  // The fields must therefore lie in one unbroken run; a field moved into the run is cleared too,
  // and one moved out is missed.
  for (int i = 0; i < n; ++i) blok.SetBeloeb(foerste + 32 * static_cast<std::size_t>(i), p, k, 0);
}
void NulstilPersonBytes(UdlandBlok blok, std::initializer_list<std::size_t> felter, int p) {
  for (std::size_t f : felter) blok.SetPersonByte(f, p, 0);
}

// The person's period back to the whole year, and no social contribution.
void NulstilPeriode(UdlandBlok b, std::size_t fra, std::size_t til, std::size_t socBidrag, int p, std::uint16_t da,
                    std::uint16_t db) {
  // Dates and the contribution byte exist per person but not per column, so clearing the second
  // column writes the same values again.
  b.SetDato(fra, p, da);
  b.SetDato(til, p, db);
  b.SetPersonByte(socBidrag, p, 0);
}

// The person's data of an unmarked wage component in one column.
void RydLoenKomponent(UdlandBlok b, int p, int k, std::uint16_t da, std::uint16_t db) {
  using namespace loen;
  // Only the amounts depend on k. The periods, whole numbers and bytes are per person, so a
  // component counts as emptied only after a call for each of the two columns.
  NulstilPeriode(b, kPerioFra, kPerioTil, kSocBidrag, p, da, db);
  NulstilRaekke(b, kBdrPlLnFr, 12, p, k);
  NulstilCeller(b, {kOblSocB}, p, k);
  NulstilRaekke(b, kAMBidrIndeh, 11, p, k);
  for (std::size_t f : {kStdFrdrPos, kAndrFrdPos, kKostPos, kLogiPos, kBefordrPos}) b.SetPersonHeltal(f, p, 0);
  NulstilPersonBytes(b, {kTastetBdrPlLnFr, kReserveret477, kDKSocSikret, kReserveret483, kDKArbejdsgiver,
                         kUdlArbejdsgiver},
                     p);
}

// The person's data of an unmarked country component in one column; the country data stay.
void RydLandKomponent(UdlandBlok b, int p, int k, std::uint16_t da, std::uint16_t db) {
  using namespace land;
  NulstilPeriode(b, kPerioFra, kPerioTil, kSocBidrag, p, da, db);
  NulstilRaekke(b, kLnBdrPlFr, 5, p, k);
  b.SetPersonByte(kPIVrkBdrBrgn, p, 0);
  // This number is text: person 1's starts at kPIVrkSeNr and person 2's 12 further on. Its empty
  // value is eight zeros, not an empty text.
  b.SetTekst(kPIVrkSeNr + 12 * static_cast<std::size_t>(p - 1), kPIVrkSeNrTegn, "00000000");
  NulstilRaekke(b, kPIVrkOvBrt, 31, p, k);
  b.SetPersonByte(kAKMetode, p, 0);
  NulstilRaekke(b, kKIVrdStgnPens, 11, p, k);
  NulstilRaekke(b, kOblSocB, 4, p, k);
  NulstilRaekke(b, kAMBidrIndeh, 16, p, k);
  NulstilRaekke(b, kAKUdbytteUNot, 12, p, k);
  NulstilRaekke(b, kSKBtltSkatEjendomme, 6, p, k);
  for (std::size_t f : {kLIStdLnPos, kLIAndrPos, kLIKostPos, kLILogiPos, kLIBefordrPos}) b.SetPersonHeltal(f, p, 0);
  // Walks the flags two apart, from kTastetLnBdrPlFr up to and including kUdlArbejdsgiver. The
  // loop relies on that spacing; flags outside the run have to be named in the list below it.
  for (std::size_t f = kTastetLnBdrPlFr; f <= kUdlArbejdsgiver; f += 2) b.SetPersonByte(f, p, 0);
  NulstilPersonBytes(b, {kPrivatArbejdsgiver, kOffentligArbejdsgiver, kHjemmeHoerende, kFastDriftssted,
                         kArbejdsudlejet},
                     p);
}

void LaesLandKomponent(customer_data::ConstUdlandBlok b, LandKomponent& k) {
  // Reads the same nine fields that SkrivLandKomponent writes. The two must stay matched: a field
  // that is written but not read would overwrite the block with whatever the work area held from
  // the component before.
  k.LandId = b.Heltal(land::kLandId);
  b.TekstInd(land::kLand, land::kLandTegn, k.Land);
  k.IndkLempelse = b.Byte(land::kIndkLempelse);
  k.MxUdbtt = b.Heltal(land::kMxUdbtt);
  k.MxRntIndtgtr = b.Heltal(land::kMxRntIndtgtr);
  k.MxRlty = b.Heltal(land::kMxRlty);
  k.PensInfoPrivat = b.Byte(land::kPensInfoPrivat);
  k.PensInfoSocial = b.Byte(land::kPensInfoSocial);
  k.PensInfoOffentlig = b.Byte(land::kPensInfoOffentlig);
}

void SkrivLandKomponent(UdlandBlok b, const LandKomponent& k) {
  b.SetHeltal(land::kLandId, k.LandId);
  b.SetTekst(land::kLand, land::kLandTegn, k.Land);
  b.SetByte(land::kIndkLempelse, k.IndkLempelse);
  b.SetHeltal(land::kMxUdbtt, k.MxUdbtt);
  b.SetHeltal(land::kMxRntIndtgtr, k.MxRntIndtgtr);
  b.SetHeltal(land::kMxRlty, k.MxRlty);
  b.SetByte(land::kPensInfoPrivat, k.PensInfoPrivat);
  b.SetByte(land::kPensInfoSocial, k.PensInfoSocial);
  b.SetByte(land::kPensInfoOffentlig, k.PensInfoOffentlig);
}

}  // namespace

bool UdlandActive(const Beregning& b) { return kundensObj(b) != nullptr; }

bool HentUdlandRecordFraKunde(Beregning& b, UdlandRecType& buffer) {
  const customer_data::TSUdlandObj* obj = kundensObj(b);
  if (UdlandMarkering(b) == 0 || obj == nullptr) return false;
  // Set only after both checks, so a failed fetch leaves marker and buffer as they were. Another
  // nonzero marker becomes 1 here.
  SaetUdlandMarkering(b, 1);
  buffer = obj->Record();
  return true;
}

void GemUdlandRecordIKunde(Beregning& b, const UdlandRecType& rec) {
  if (kundensObj(b) == nullptr && b.Kunde.SetUdlandActive) b.Kunde.SetUdlandActive(true);
  SaetUdlandMarkering(b, 1);
  // The object is looked up again because the first lookup may have found none before foreign
  // income was switched on. If there still is none, nothing is copied.
  if (customer_data::TSUdlandObj* obj = kundensObj(b)) obj->Record() = rec;
}

void NulstilUdlandRecord(UdlandRecType& rec) {
  const std::uint16_t da = AarsDag("0101");
  const std::uint16_t db = AarsDag("3112");
  // Clearing has to come first, as it would otherwise wipe the dates and relief kinds set below.
  rec.Clear();
  for (int c = 1; c <= customer_data::udland::kAntalKomponenter; ++c) {
    const bool loenBlok = customer_data::udland::ErLoenKomponent(c);
    // Blocks with neither layout, such as component 3, have no period or relief kind at these
    // offsets and stay all zero.
    if (!loenBlok && !customer_data::udland::ErLandKomponent(c)) continue;
    const UdlandBlok b = rec.Blok(c);
    const std::size_t fra = loenBlok ? loen::kPerioFra : land::kPerioFra;
    const std::size_t til = loenBlok ? loen::kPerioTil : land::kPerioTil;
    for (int p = 1; p <= 2; ++p) {
      b.SetDato(fra, p, da);
      b.SetDato(til, p, db);
    }
    if (!loenBlok) b.SetByte(land::kIndkLempelse, 1);
  }
}

void OpdaterUdlandKomponent(UdlandBlok landBlok) {
  LandKomponent k;
  LaesLandKomponent(landBlok, k);
  OpdaterUdlandKomponent(k);
  SkrivLandKomponent(landBlok, k);
}

void OpdaterUdlandLande(UdlandRecType& rec, LandKomponent* arbejd) {
  LandKomponent egen;
  // Without a work area from the caller a local one serves, and it is reused for each component in
  // the loop.
  LandKomponent& k = arbejd != nullptr ? *arbejd : egen;
  // Component 4 has the country layout too, but is not refreshed here and keeps its country data.
  // The country data are shared by both persons, so one person's marker is enough.
  for (int c = 5; c <= 19; ++c) {
    if (rec.Markering(c, 1) == 0 && rec.Markering(c, 2) == 0) continue;
    LaesLandKomponent(rec.Blok(c), k);
    OpdaterUdlandKomponent(k);
    SkrivLandKomponent(rec.Blok(c), k);
  }
}

void OpdaterUdlandData(UdlandRecType& rec, bool medPerson1, bool medPerson2, std::uint8_t ordning1,
                       std::uint8_t ordning2, LandKomponent* arbejd) {
  const std::uint16_t da = AarsDag("0101");
  const std::uint16_t db = AarsDag("3112");
  // Runs before the markers of absent persons are removed, so a country marked only for an absent
  // person is still refreshed. Its country data stay when the amounts are cleared.
  OpdaterUdlandLande(rec, arbejd);
  for (int p = 1; p <= 2; ++p) {
    if (p == 1 ? medPerson1 : medPerson2) continue;
    // Must precede the clearing below, which goes by the markers alone: with them at 0, all of an
    // absent person's components are emptied.
    for (int c = 1; c <= customer_data::udland::kAntalKomponenter; ++c) rec.SetMarkering(c, p, 0);
  }
  for (int k = 1; k <= 2; ++k) {
    for (int c = 1; c <= customer_data::udland::kAntalKomponenter; ++c) {
      for (int p = 1; p <= 2; ++p) {
        // A marked component is left untouched for this person, while the other person's half of
        // the same block may still be cleared.
        if (rec.Markering(c, p) != 0) continue;
        const UdlandBlok b = rec.Blok(c);
        if (customer_data::udland::ErLoenKomponent(c))
          RydLoenKomponent(b, p, k, da, db);
        else if (c == 3)
          NulstilCeller(b, {customer_data::dis::kDISIndkomst, customer_data::dis::kDISFradrag,
                            customer_data::dis::kDISDage, customer_data::dis::kDISFelt0519},
                        p, k);
        else if (c == 20)
          NulstilCeller(b, {customer_data::komp20::kKomp20Felt1025, customer_data::komp20::kKomp20Felt1026}, p, k);
        else
          RydLandKomponent(b, p, k, da, db);
      }
    }
    // Runs regardless of markers, and so also trims the marked components that the loop above
    // spared. With code 2 a marked component loses kVORntKrrktn but keeps kVOKptlAfkst and
    // kVOIndkVrkshsOrd; codes other than 2 and 3 change nothing.
    for (int c = 4; c <= 19; ++c) {
      for (int p = 1; p <= 2; ++p) {
        const std::uint8_t ordning = p == 1 ? ordning1 : ordning2;
        if (ordning == 3) NulstilCeller(rec.Blok(c), {land::kVOKptlAfkst, land::kVOIndkVrkshsOrd}, p, k);
        if (ordning == 2 || ordning == 3) NulstilCeller(rec.Blok(c), {land::kVORntKrrktn}, p, k);
      }
    }
  }
}

void OpdaterPensionsKoder(UdlandBlok b) {
  LandOplysninger o;
  // The present codes are loaded first because all three are written back unconditionally; when
  // the lookup leaves them alone, the block ends up as it was.
  o.PensInfoPrivat = b.Byte(land::kPensInfoPrivat);
  o.PensInfoSocial = b.Byte(land::kPensInfoSocial);
  o.PensInfoOffentlig = b.Byte(land::kPensInfoOffentlig);
  HentLandOplysninger(false, true, b.Heltal(land::kLandId), false, o);
  b.SetByte(land::kPensInfoPrivat, o.PensInfoPrivat);
  b.SetByte(land::kPensInfoSocial, o.PensInfoSocial);
  b.SetByte(land::kPensInfoOffentlig, o.PensInfoOffentlig);
}

void NulstilUdlandPersonFelter(Beregning& b, int person) {
  customer_data::TSUdlandObj* obj = kundensObj(b);
  if (obj == nullptr) return;
  // A reference to the customer's own record, not a copy: the changes take effect at once, which
  // is why the customer is marked as modified at the end.
  UdlandRecType& rec = obj->Record();
  for (int c = 1; c <= 19; ++c) {
    // Component 3 has its own layout, where these offsets would hit other fields. Wage and country
    // blocks both have the two amounts, but at different offsets.
    if (c == 3) continue;
    const bool loenBlok = customer_data::udland::ErLoenKomponent(c);
    for (int k = 1; k <= 2; ++k)
      NulstilCeller(rec.Blok(c),
                    {loenBlok ? loen::kEngangsIndt : land::kEngangsIndt, loenBlok ? loen::kEngangsUdg : land::kEngangsUdg},
                    person, k);
  }
  if (b.Kunde.SetModified) b.Kunde.SetModified();
}

}  // namespace quarel::tax_calc
