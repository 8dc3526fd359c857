/*
 * Fills a 2014 tax record from a 2013 or 2012 one, driven by a table that pairs each target field
 * with a source field and a rule of regulation. The public calls for the two years lead to one
 * shared routine, which picks the factors from the source's own year, handles each living person
 * and then does the steps common to both persons. Amounts are read from column 1 of the source,
 * scaled, rounded and written to the target, and the notices are judged from the written amounts.
 * The loss balances are a separate call with a table of its own, without factors.
 */
#include "conversion/fremskrivning.h"

#include <algorithm>

#include "base/exceptions.h"
#include "base/numbers.h"
#include "conversion/konvertering_hjaelp.h"
#include "tax_calc/checks/consistency_checks.h"
#include "tax_calc/foreign/country_table.h"
#include "tax_calc/results/record_reset.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::conversion {

namespace {

using customer_data::SkatRecType;

// How a carried field is regulated: by one of the factors A to D and the day factor, by the day factor
// alone, or not at all.
enum class Regulering : std::uint8_t { A, B, C, D, Dage, Ingen };

// The target comes before the source, and the two codes differ when an amount moves to another
// field: 0363 is filled from 1304 with factor B.
struct FremskrevetFelt {
  FeltKode maal;
  FeltKode kilde;
  Regulering regulering;
};

constexpr FremskrevetFelt F(FeltKode kode, Regulering r) { return {kode, kode, r}; }

constexpr Regulering kA = Regulering::A, kB = Regulering::B, kDage = Regulering::Dage;

// 2001 and 0473 have rules of their own (below).
constexpr FremskrevetFelt kFremskrevne[] = {
    F("1201", kA), F("1207", kA), F("1210", kA), F("1311", kA), F("0212", kA), F("0228", kA), F("0229", kA),
    F("0250", kA), F("0267", kA), F("0272", kA), F("0506", kA), F("0508", kA), F("0501", kA), F("0502", kA),
    F("0505", kA), F("0310", kA), F("0312", kA), F("0316", kA),
    F("0304", kB), {"0363", "1304", kB}, F("0315", kB), F("0216", kB),
    F("0317", Regulering::C),
    F("0303", Regulering::D),
    F("0305", kDage), F("0306", kDage), F("0309", kDage), F("0213", kDage), F("0214", kDage), F("0217", kDage),
    F("0218", kDage), F("0227", kDage), F("0233", kDage), F("0237", kDage), F("0239", kDage), F("0246", kDage),
    F("0247", kDage), F("0269", kDage), F("0270", kDage), F("0276", kDage), F("0277", kDage), F("0278", kDage),
    F("0280", kDage), F("0411", kDage), F("0412", kDage), F("0416", kDage), F("0417", kDage), F("0419", kDage),
    F("0425", kDage), F("0431", kDage), F("0432", kDage), F("0434", kDage), F("0438", kDage), F("0439", kDage),
    F("0440", kDage), F("0444", kDage), F("0445", kDage), F("0449", kDage), F("0450", kDage), F("0472", kDage),
    F("0481", kDage), F("0483", kDage), F("0485", kDage), F("0488", kDage), F("0489", kDage), F("0531", kDage),
    F("0546", kDage), F("0547", kDage), F("0559", kDage), F("0593", kDage), F("0595", kDage), F("0598", kDage),
    F("0874", kDage), F("1438", kDage), F("0234", kDage), F("0437", kDage), F("0330", kDage), F("0458", kDage),
    F("0456", kDage), F("0308", kDage), F("0327", kDage), F("0328", kDage), F("0462", kDage), F("0491", kDage),
    F("2546", kDage), F("2547", kDage), F("2821", kDage),
    F("0624", Regulering::Ingen), F("0717", Regulering::Ingen), F("0741", Regulering::Ingen),
    F("0743", Regulering::Ingen), F("0835", Regulering::Ingen),
};

// The closing loss balances of 2013 and the 2014 fields they open.
constexpr std::pair<FeltKode, FeltKode> kUnderskudsrester[] = {
    {"0849", "3849"}, {"0890", "3890"}, {"1892", "3892"}, {"1893", "3893"}, {"1329", "3329"},
    {"9001", "9000"}, {"9011", "9010"}, {"9021", "9020"}, {"9031", "9030"}, {"9041", "9040"}};

// Dage and Ingen both end in the default of 1.0. What separates them is the day factor, which the
// caller leaves out for Ingen.
double Faktor(Regulering r, const Reguleringsfaktorer& f) {
  switch (r) {
    case Regulering::A: return f.A;
    case Regulering::B: return f.B;
    case Regulering::C: return f.C;
    case Regulering::D: return f.D;
    default: return 1.0;
  }
}

double HeltTal(double v) { return base::RoundByMode(1, v); }

void FremskrivPerson(const TidligereSkatRec& kilde, SkatRecType& maal, int p, double dagFaktor,
                     const Reguleringsfaktorer& faktorer, NotitsFlag& notits) {
  // Clearing must come before the carry, or it would wipe the carried amounts. Column 2 gets no
  // amounts in this function.
  for (int k = 1; k <= 2; ++k) tax_calc::NulstilPersonKolonne(p, k, false, maal);

  const auto carry = [&](FeltKode maalKode, double v, Regulering r) {
    const double dage = r == Regulering::Ingen ? 1.0 : dagFaktor;
    // Rounded once, after both factors. From 2013 with a day factor of 0.5, 10000 becomes 5100
    // under A (10000 * 0.5 * 1.02), 5000 under Dage and stays 10000 under Ingen.
    maal.SetBeloeb(maalKode, p, 1, HeltTal(v * dage * Faktor(r, faktorer)));
  };
  for (const FremskrevetFelt& f : kFremskrevne) carry(f.maal, kilde.Beloeb(f.kilde, p, 1), f.regulering);

  // A negative result of the business (2001) is not regulated.
  const double felt2001 = kilde.Beloeb("2001", p, 1);
  // From 2013 with day factor 1, a profit of 1000 becomes 1020 and a loss of 1000 stays as it is.
  // A loss is still scaled by days: at 0.5 it becomes 500.
  carry("2001", felt2001, felt2001 > 0 ? Regulering::A : kDage);

  // The working spouse's pay: the source year's highest amount becomes this year's.
  const double maksimum = Felt0473Maksimum(tax_calc::IndkomstAar);
  const double felt0473 = kilde.Beloeb("0473", p, 1);
  // Only an amount exactly at the source year's maximum is lifted to the new one, and then without
  // the day factor. An amount just below it is carried by days like other fields.
  if (felt0473 == Felt0473Maksimum(kilde.Aar()))
    maal.SetBeloeb("0473", p, 1, maksimum);
  else
    carry("0473", felt0473, kDage);
  // The day factor can be above 1 when the source year was the shorter one: 365 days against 180
  // gives about 2.03, which could take the amount past the maximum.
  maal.SetBeloeb("0473", p, 1, std::min(maal.Beloeb("0473", p, 1), maksimum));

  for (FeltKode kode : {FeltKode("0184"), FeltKode("2902")}) maal.SetToggle(kode, p, kilde.Toggle(kode, p));
  const std::uint8_t land = maal.Toggle("2902", p);
  // With a country of 0 or 1 no rate is looked up, and 0754 is not written here.
  if (land > 1) {
    tax_calc::LandOplysninger opl;
    tax_calc::HentLandOplysninger(true, false, land, true, opl);
    maal.SetBeloeb("0754", p, 1, opl.UdbytteSats);
  }

  // Looks at the new record after scaling and rounding, so a source amount that ended as zero
  // raises no notice.
  const auto sat = [&](FeltKode kode) { return base::ZeroIfTiny(maal.Beloeb(kode, p, 1)) != 0; };
  if (sat("0303")) notits.atp = true;
  if (sat("0305") || sat("0306") || sat("0309")) notits.pension = true;
  maal.SetToggle("2901", p, tax_calc::Forskudsskat);
}

void FremskrivBeloeb(const TidligereSkatRec& kilde, SkatRecType& maal, const DagFaktorer& dagFaktor,
                     AfdoedePersoner afdoede, NotitsFlag& notits) {
  // Looked up before anything is written: a source year without factors raises an exception and
  // leaves maal as it was.
  const Reguleringsfaktorer faktorer = ReguleringsFaktorer(kilde.Aar());
  // A deceased person's columns are not even cleared, so they keep what maal held, and that person
  // raises no pension or ATP notice.
  if (!afdoede.person1) FremskrivPerson(kilde, maal, 1, dagFaktor[0], faktorer, notits);
  if (!afdoede.person2) FremskrivPerson(kilde, maal, 2, dagFaktor[1], faktorer, notits);
  if (kilde.UdlandMarkering() != 0) notits.udland = true;
  // Has to follow the persons' carry, since 0308, 0462 and 0491 are carried with their sign and a
  // negative amount would otherwise remain.
  NulstilNegativeBeloeb(maal);
  for (int p = 1; p <= 2; ++p)
    for (int item = 1; item <= 4; ++item) {
      const std::string linje = kilde.Tekst69(p, item);
      maal.SetTekst69(p, item, linje);
      maal.SetTekst40(p, item, linje);
    }
  KopierRepraesentant(kilde, maal);
}

}  // namespace

Reguleringsfaktorer ReguleringsFaktorer(std::uint16_t kildeAar) {
  switch (kildeAar) {
    // In the order A, B, C, D, E. Each row leads straight to 2014, so 2012 amounts are not taken
    // through the 2013 row as well. D and E at 1.0 leave 0303 and the property values unregulated.
    case 2013: return {1.02, 1.018, 1.018, 1.0, 1.0};
    case 2012: return {1.035, 1.034, 1.034, 1.0, 1.0};
    default: throw base::Exception("ReguleringsFaktorer: no factors from " + std::to_string(kildeAar));
  }
}

double Felt0473Maksimum(std::uint16_t aar) {
  return tax_calc::SammenhaengsTabeller().MedarbejdendeAegtefaelleMaksimum.IAar(aar);
}

void FremskrivBeloeb2013(const SkatRecType2013& kilde, SkatRecType& maal, const DagFaktorer& dagFaktor,
                         AfdoedePersoner afdoede, NotitsFlag& notits) {
  FremskrivBeloeb(kilde, maal, dagFaktor, afdoede, notits);
}

void FremskrivBeloeb2012(const SkatRecType2012& kilde, SkatRecType& maal, const DagFaktorer& dagFaktor,
                         AfdoedePersoner afdoede, NotitsFlag& notits) {
  FremskrivBeloeb(kilde, maal, dagFaktor, afdoede, notits);
}

// Call it after FremskrivBeloeb2013, which clears both columns of a living person. Source column 1
// fills both target columns, and deceased persons are not skipped.
void FremskrivUnderskudsrester2013(const SkatRecType2013& kilde, SkatRecType& maal) {
  for (const auto& [maalKode, kildeKode] : kUnderskudsrester)
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 2; ++k) maal.SetBeloeb(maalKode, p, k, HeltTal(kilde.Beloeb(kildeKode, p, 1)));
}

}  // namespace quarel::conversion
