/*
 * Turns the year's rates and limits and the customer's municipal percentages into finished label
 * texts. One call fills a part for each person on the return, then the rates and limits common to
 * both, then the two lists of business-scheme rates by period. Rates from the year tables are
 * fractions and are multiplied by 100, while the customer's own percentages and the scheme's rates
 * are per cent already. The calculation is only read, so the call can be repeated whenever the
 * view is refreshed.
 */
#include "tax_forms/income/satser.h"

#include "base/dates.h"
#include "base/numbers.h"
#include "customer_data/stamdata_rec.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/run/result_transfer.h"
#include "tax_calc/run/run_tables.h"
#include "tax_calc/tables/rate_rows.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_forms {
namespace {

using tax_calc::IndkomstAar;

std::string Pct(double vaerdi) { return base::BeloebTilTekstDec(2, vaerdi); }
// A table rate of 0.15 becomes 15 and is then formatted with two decimals. Tables of amounts must
// go through Beloeb instead, or they would show a hundredfold.
std::string Sats(const tax_calc::AarsTabel& t) { return Pct(t.IAar(IndkomstAar) * 100); }
std::string Beloeb(const tax_calc::AarsTabel& t) { return base::BeloebTilTekst(t.IAar(IndkomstAar)); }

// The business-scheme tax of each period of the scheme's history, in per cent: the classes the
// calculation keeps, this year's rate, and the rates already enacted for 2015 and from 2016.
constexpr double kVirkSkat2015 = 23.5;
constexpr double kVirkSkat2016 = 22;

}  // namespace

// With toPersoner false the loop stops after person 1, and the second element keeps the defaults
// of SatserPerson.
SatserTekster BeregnSatser(const tax_calc::Beregning& b, bool toPersoner) {
  SatserTekster s;
  const tax_calc::SkatteTabeller& t = tax_calc::Skattetabeller();
  const customer_data::StamdataRecType& sd = b.Stamdata;
  const base::DayNo nytaar = base::DMYToDayNo(1, 1, IndkomstAar);
  for (int p = 1; p <= (toPersoner ? 2 : 1); ++p) {
    SatserPerson& ps = s.Person[static_cast<std::size_t>(p - 1)];
    ps.Kommune = b.KommuneNavn[p];
    ps.Bund = Sats(t.BundskatSats);
    ps.Top = Sats(t.TopskatSats);
    ps.Udlign = Sats(t.UdligningSats);
    ps.Sundhed = Pct(tax_calc::HentAarsKonstant(b, sd.SkatKomNr(p)) * 100);
    // With limited tax liability a single percentage stands in for the municipal one. The continue
    // skips the municipal and church lines below, which would otherwise overwrite these texts; the
    // rates set above still apply.
    if (sd.FBegrSkpl()) {
      ps.Kommune = "Begrænset skattepligt";
      ps.Kommuneskat = Pct(sd.BegrPct(p));
      ps.Kirkeskat = "0";
      continue;
    }
    ps.Kommuneskat = Pct(sd.Pct1(p));
    // A person who left the church on New Year's Day pays no church tax for the year.
    const bool udmeldtHeleAaret = !sd.Medlem(p) && sd.IndUdMeldtDato(p) == nytaar;
    // The date must be exactly 1 January of the income year: a person who left on 2 January still
    // shows the full church percentage.
    ps.Kirkeskat = Pct(udmeldtHeleAaret ? 0 : sd.Pct2(p));
  }
  s.MaxBeskatningPI = Sats(t.SkatteloftPI);
  s.MaxBeskatningKI = Sats(t.SkatteloftKI);
  s.AMSats = Sats(b.Aarstabeller.AMSats);
  s.AktieUnderProgression = Sats(t.AktieskatLavSats);
  s.AktieOverProgression = Sats(t.AktieskatHoejSats);
  s.PersonfradragKommune = Beloeb(t.PersonfradragKommune);
  s.PersonfradragStat = Beloeb(t.PersonfradragStat);
  s.PersonfradragUnder18 = Beloeb(t.PersonfradragUnder18);
  s.TopskatGraense = Beloeb(t.TopskatGraense);
  s.AktieProgressionsgraense = Beloeb(b.Aarstabeller.AktieProgressionsgraense);
  s.EjendomsvaerdiGraense = Beloeb(b.Aarstabeller.EjdProgressionsgraense);
  s.UdligningGraense = Beloeb(t.UdligningGraense);
  s.UdligningAegtefaelle = Beloeb(t.UdligningOverfoerselGraense);

  // Captions and rates are paired by position only, so a class inserted in this array would move
  // every later rate to the wrong period.
  const auto& klasse = tax_calc::VirkSkatKlassePct;  // 1987-1990 ... 2007-2013
  s.Virksomhedsskat = {{"Virksomhedsskat (1987-1990)", Pct(klasse[0])}, {"Virksomhedsskat (1991)", Pct(klasse[1])},
                       {"Virksomhedsskat (1992-1998)", Pct(klasse[2])}, {"Virksomhedsskat (1999-2000)", Pct(klasse[3])},
                       {"Virksomhedsskat (2001-2004)", Pct(klasse[4])}, {"Virksomhedsskat (2005-2006)", Pct(klasse[5])},
                       {"Virksomhedsskat (2007-2013)", Pct(klasse[6])},
                       {"Virksomhedsskat (2014)", Pct(tax_calc::VirkSkatAktuelPct)},
                       {"Virksomhedsskat (2015)", Pct(kVirkSkat2015)},
                       {"Virksomhedsskat (2016-    )", Pct(kVirkSkat2016)}};
  // This list begins at klasse[2], so its first caption, open at the start and ending in 1998,
  // shows the same rate as the 1992-1998 row above. From there on both lists carry the same
  // figures.
  s.Konjunkturudligning = {{"Konjunkturudligningsskat (   - 1998)", Pct(klasse[2])},
                           {"Konjunkturudligningsskat (1999-2000)", Pct(klasse[3])},
                           {"Konjunkturudligningsskat (2001-2004)", Pct(klasse[4])},
                           {"Konjunkturudligningsskat (2005-2006)", Pct(klasse[5])},
                           {"Konjunkturudligningsskat (2007-2013)", Pct(klasse[6])},
                           {"Konjunkturudligningsskat (2014)", Pct(tax_calc::VirkSkatAktuelPct)},
                           {"Konjunkturudligningsskat (2015)", Pct(kVirkSkat2015)},
                           {"Konjunkturudligningsskat (2016-    )", Pct(kVirkSkat2016)}};
  return s;
}

}  // namespace quarel::tax_forms
