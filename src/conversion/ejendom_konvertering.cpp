#include "conversion/ejendom_konvertering.h"

#include <cstdint>

#include "base/dates.h"
#include "conversion/fremskrivning.h"
#include "conversion/konvertering_hjaelp.h"
#include "tax_calc/results/record_reset.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::conversion {

namespace {

using customer_data::EjdFelt;
using customer_data::EjdRecType;
namespace ejd = customer_data::ejd;

struct Omraade {
  std::size_t fra;
  std::size_t til;  // the first byte after it
};

// What a whole new record takes from the old one unchanged: from the kind to the shares; the country to
// the tax abroad; civil status to the filled-in pair; the municipality; the let and business parts and
// the supplementary texts; the manual taxes to the registration mark; the bases and values; the days
// uninhabitable.
constexpr Omraade kKopieres[] = {
    {ejd::EjdType.offset, ejd::EjerFra.offset},
    {ejd::LandText.offset, ejd::Overtaget.offset},
    {ejd::CivilSt.offset, ejd::FyldtFP.offset + 2},
    {ejd::KommuneNr.offset, ejd::KommuneNr.offset + 2},
    {ejd::UdlejetDelPct.offset, ejd::FraAegte.offset},
    {ejd::ManuelSkat1.offset, ejd::BenytSidsteAar.offset},
    {ejd::EjdBerGrl2001.offset, ejd::IndFlytDato.offset},
    {ejd::UbeboeligDage.offset, ejd::FastFrossetNedslag2002.offset},
};
// The property's links abroad, which only the take-over carries.
constexpr Omraade kUdlandTilknytning = {ejd::UdlandTilknytning.offset, 909};
// The old record's basis of the year per person.
constexpr std::size_t kSmlGrlFraIAar = ejd::SmlGrlFraIAar.offset;

struct Regel {
  bool beholdAlle;
  bool medUdlandTilknytning;
  double faktorE;
};

void Kopier(const EjdRecType& fra, EjdRecType& til, Omraade o) { KopierBytes(fra, til, o.fra, o.til - o.fra); }

// A pair of doubles into the new record, with its mark: 1 when either is above zero.
void KopierPar(const EjdRecType& fra, std::size_t kilde, EjdRecType& til, EjdFelt par, EjdFelt maerke) {
  const double a = fra.Get<double>(kilde), b = fra.Get<double>(kilde + 8);
  til.Set<double>(par.Nr(1), a);
  til.Set<double>(par.Nr(2), b);
  til.Set<std::uint8_t>(maerke.offset, a > 0 || b > 0 ? 1 : 0);
}

base::DayNo Dato2014(int dag, int maaned) { return base::DMYToDayNo(dag, maaned, tax_calc::IndkomstAar); }

// The old date at the offset, moved to the same day and month of 2014.
void FlytDato(const EjdRecType& gl, EjdRecType& ny, std::size_t offset) {
  base::DayNo dato = gl.Get<std::uint16_t>(offset);
  tax_calc::FlytDatoTilIndkomstAar(dato);
  ny.Set<std::uint16_t>(offset, dato);
}

void KonverterEjendom(int mode, const EjdRecType& gl, EjdRecType& ny, const Regel& regel) {
  if (mode < 0 || mode > 2) return;
  if (mode == 0) ny.Clear();
  if (!regel.beholdAlle && gl.Get<std::uint8_t>(ejd::Afstaaet.offset) != 0) {
    ny.Set<std::uint8_t>(ejd::EjdType.offset, 1);
    return;
  }
  if (mode == 0) {
    for (const Omraade& o : kKopieres) Kopier(gl, ny, o);
    if (regel.medUdlandTilknytning) Kopier(gl, ny, kUdlandTilknytning);
    for (const EjdFelt& vaerdi : {ejd::EjdBerGrlAktuel, ejd::EjdSamletVrdAktuel})
      ny.Set<double>(vaerdi.offset, gl.Get<double>(vaerdi.offset) * regel.faktorE);
    if (regel.beholdAlle) {
      for (const EjdFelt& f : {ejd::Overtaget, ejd::Afstaaet, ejd::FraAegte})
        ny.Set<std::uint8_t>(f.offset, gl.Get<std::uint8_t>(f.offset));
      for (const EjdFelt& f : {ejd::EjerFra, ejd::EjerTil, ejd::IndFlytDato, ejd::UdFlytDato}) FlytDato(gl, ny, f.offset);
    } else {
      for (const EjdFelt& f : {ejd::EjerFra, ejd::IndFlytDato}) ny.Set<std::uint16_t>(f.offset, Dato2014(1, 1));
      for (const EjdFelt& f : {ejd::EjerTil, ejd::UdFlytDato}) ny.Set<std::uint16_t>(f.offset, Dato2014(31, 12));
    }
  }
  if (mode == 0 || mode == 1)
    KopierPar(gl, ejd::FastFrossetNedslag2002.offset, ny, ejd::FastFrossetNedslag2002, ejd::BenytFastFrosset);
  if (mode == 0 || mode == 2) KopierPar(gl, kSmlGrlFraIAar, ny, ejd::EjdVrdSkatSidsteAar, ejd::BenytSidsteAar);
}

}  // namespace

void FremskrivEjendom2013(int mode, const EjdRecType& kilde, EjdRecType& maal) {
  KonverterEjendom(mode, kilde, maal, {false, false, ReguleringsFaktorer(2013).E});
}

void FremskrivEjendom2012(int mode, const EjdRecType& kilde, EjdRecType& maal) {
  KonverterEjendom(mode, kilde, maal, {false, false, ReguleringsFaktorer(2012).E});
}

void KonverterEjendomsRecord(int mode, const EjdRecType& gl, EjdRecType& ny, bool beholdAlle) {
  KonverterEjendom(mode, gl, ny, {beholdAlle, true, 1.0});
}

}  // namespace quarel::conversion
