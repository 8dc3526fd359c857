/*
 * Takes a business-accounts record and a foreign-income record over by copying chosen byte ranges
 * between records of one layout. Both converters clear the destination first and then copy by
 * offset, so a field that is not listed ends as zero without any error. Wage and country
 * components go through the same template, which gets their tables and period offsets as
 * arguments. The period dates are the only values changed on the way; the rest is copied byte for
 * byte.
 */
#include "conversion/record_konvertering.h"

#include <iterator>

#include "base/dates.h"
#include "conversion/konvertering_hjaelp.h"
#include "customer_data/beloeb_blok.h"
#include "tax_calc/results/record_reset.h"

namespace quarel::conversion {

namespace {

using customer_data::UdlandRecType;
using customer_data::VirkRegnskRecType;
namespace loen = customer_data::loen;
namespace land = customer_data::land;
namespace dis = customer_data::dis;

// A stretch of a component: its offset in the component and its length.
struct Stykke {
  // Counted from the start of the component, so one table serves every component of its kind.
  std::size_t offset;
  std::size_t laengde;
};

// The amounts are moved as blocks of this size and never read as numbers, so their content arrives
// bit for bit.
constexpr std::size_t kBeloeb = customer_data::kBlok32;

// The wage components' values, apart from the period.
constexpr Stykke kLoenStykker[] = {
    {loen::kLand, loen::kLandTegn + 1},
    {loen::kSocBidrag, 2},
    {loen::kStdFrdrPos, loen::kTastetBdrPlLnFr - loen::kStdFrdrPos},  // the five position numbers
    {loen::kTastetBdrPlLnFr, 2},
    {loen::kDKSocSikret, 2},
    {loen::kDKArbejdsgiver, loen::kArbejdsudlejet + 2 - loen::kDKArbejdsgiver},  // seven yes/no pairs
};
// Start offsets only; the length is kBeloeb for every entry. The template takes the array size
// from the table, so a new entry needs no count elsewhere.
constexpr std::size_t kLoenBeloeb[] = {
    loen::kBdrPlLnFr, loen::kArbmBdrLn, loen::kBdrPlLnEf, loen::kBruttLn,  loen::kStdFrdr,     loen::kForsikr,
    loen::kAndrFrd,   loen::kBundFrd,   loen::kKost,      loen::kLogi,     loen::kBefordr,     loen::kOblSocB,
    loen::kAMBidrIndeh, loen::kEngangsIndt, loen::kEngangsUdg, loen::kArbAdmKPens, loen::kEjBdrPlLn};

// The country components' values, apart from the period.
constexpr Stykke kLandStykker[] = {
    {land::kLand, land::kSocBidrag - land::kLand},  // country, its number, relief kind and treaty rates
    {land::kSocBidrag, 2},
    {land::kPIVrkBdrBrgn, land::kPIVrkOvBrt - land::kPIVrkBdrBrgn},  // with the two company numbers
    {land::kAKMetode, 2},
    {land::kLIStdLnPos, land::kTastetLnBdrPlFr - land::kLIStdLnPos},  // the five position numbers
    {land::kTastetLnBdrPlFr, 2},
    {land::kTastetAndnBdrPlFr, 2},
    {land::kDKSocSikret, 2},
    {land::kDKArbejdsgiver, 4},  // and UdlArbejdsgiver
    {land::kPrivatArbejdsgiver, 10},  // to Arbejdsudlejet
};
// Felt671 and VrkFelt671 are each four amounts in a row and are therefore listed in steps of 32
// bytes: +0, +32, +64 and +96.
constexpr std::size_t kLandBeloeb[] = {
    land::kLnBdrPlFr,        land::kLnArbmBdr,          land::kLnBdrPlEf,          land::kPILn,
    land::kPIVrkOvBrt,       land::kPIVrkOvBdr,         land::kPIVrkOv,            land::kPIVrkRnt,
    land::kPIVrkKnt,         land::kPIAndnEjBdrPl,      land::kKIUdbtt,            land::kKIRntInd,
    land::kKIRntUdg,         land::kPIRlty,             land::kKIAndn,             land::kKIAndrFrdr,
    land::kLIStdLn,          land::kLIArbjdsLsh,        land::kLIAndr,             land::kVOKptlAfkst,
    land::kVOIndkVrkshsOrd,  land::kVORntKrrktn,        land::kSKBtltIndkSkt,      land::kLIBund,
    land::kAKUdbytteNot,     land::kAKAndenNot,         land::kSKBtltIndkSktVrk,   land::kAKIndeholdt,
    land::kPIPensionPrivat,  land::kLIKost,             land::kLILogi,             land::kLIBefordr,
    land::kAKBerUdbSkat,     land::kAKBenUdbSkat,       land::kKIVrdStgnPens,      land::kFOFelt671,
    land::kFOFelt671 + 32,   land::kFOFelt671 + 64,     land::kFOFelt671 + 96,     land::kFOVrkFelt671,
    land::kFOVrkFelt671 + 32, land::kFOVrkFelt671 + 64, land::kFOVrkFelt671 + 96,  land::kCFCIndk,
    land::kCFCSelskSkat,     land::kOblSocB,            land::kSKBtltIndkSktUdb,   land::kSKBtltIndkSktRnt,
    land::kSKBtltIndkSktRlt, land::kAMBidrIndeh,        land::kEngangsIndt,        land::kEngangsUdg,
    land::kSKBtltIndkSktKap, land::kArbAdmKPens,        land::kAKUdbytteDKDepot,   land::kAKIndeholdtDKDepot,
    land::kAndnBdrPlFr,      land::kAndnArbmBdr,        land::kAKUdbytteUNot,      land::kAKAndenUNot,
    land::kPIBestHonorarFr,  land::kPIPensionSocial,    land::kPIPensionOffentlig, land::kKIndkomstFraEjd,
    land::kSKBtltSkatFraEjd, land::kFelt672FraEjd,      land::kFelt673FraEjd,      land::kFelt674FraEjd,
    land::kPIBestHonorarBdr, land::kPIBestHonorarEf,    land::kSKBtltSkatPension,  land::kSKBtltSkatPensionSo,
    land::kPIPensionSoCredit, land::kPIPensionSoExemption, land::kSKBtltSkatEjendomme,
    land::kPIPensionOblSocial, land::kPIPensionOblOffentlig, land::kPIPensionOblPrivat,
    land::kPIPensionOblSoCredit, land::kPIPensionOblSoExemption};

// The four amounts lie side by side, so one copy of 4 * 32 = 128 bytes takes them all.
constexpr int kDisAmounts = 4;

// A component's own values: the stretches, the amounts and the period moved into 2014.
template <std::size_t S, std::size_t B>
void KopierKomponent(const UdlandRecType& gl, UdlandRecType& ny, int komponent, const Stykke (&stykker)[S],
                     const std::size_t (&beloeb)[B], std::size_t perioFra, std::size_t perioTil) {
  // The same start is used for both records, which holds only as long as the two years share one
  // layout.
  const std::size_t start = UdlandRecType::BlokStart(komponent);
  for (const Stykke& s : stykker) KopierBytes(gl, ny, start + s.offset, s.laengde);
  for (std::size_t b : beloeb) KopierBytes(gl, ny, start + b, kBeloeb);
  const customer_data::ConstUdlandBlok fra = gl.Blok(komponent);
  const customer_data::UdlandBlok til = ny.Blok(komponent);
  // The tables leave the period out because its dates cannot be copied raw: each is read, moved
  // and stored again, for both persons.
  for (std::size_t felt : {perioFra, perioTil})
    for (int p = 1; p <= 2; ++p) {
      base::DayNo dato = fra.Dato(felt, p);
      // Changes dato in place; the old record keeps its own date.
      tax_calc::FlytDatoTilIndkomstAar(dato);
      til.SetDato(felt, p, dato);
    }
}

}  // namespace

// Copies the amounts cell by cell rather than block by block, because only part of each cell is
// wanted. A block of 48 bytes has four cells of 12, and 8 bytes of each are taken. The block with
// index 2 starts 2 * 48 = 96 bytes after kFoersteBeloeb.
void KonverterVirkRegnskOplRecord(const VirkRegnskRecType& gl, VirkRegnskRecType& ny) {
  ny.Clear();
  // An end offset, not a last index: bytes 0 to 65 are copied.
  constexpr std::size_t kParSlut = 66;
  KopierBytes(gl, ny, 0, kParSlut);
  // The field list supplies only the number of blocks. Their place follows from i, so the blocks
  // must lie in the record without gaps.
  for (std::size_t i = 0; i < std::size(customer_data::kVirkRegnskBeloebFelter); ++i)
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 2; ++k)
        KopierBytes(gl, ny, VirkRegnskRecType::kFoersteBeloeb + customer_data::kBlok48 * i +
                                 customer_data::CelleOffset(p, k), 8);
}

// Clearing must come first, since it would wipe whatever had been copied. Component 3 is in
// neither loop: it has its own offsets, and its amounts are copied last. Nothing of component 20
// is taken over.
void KonverterUdlandRecord(const UdlandRecType& gl, UdlandRecType& ny) {
  ny.Clear();
  // The offset of the marks serves as the length, so the copy stops just before them.
  KopierBytes(gl, ny, 0, customer_data::udland::kKomp20Markering);
  for (int komponent = 1; komponent <= 2; ++komponent)
    KopierKomponent(gl, ny, komponent, kLoenStykker, kLoenBeloeb, loen::kPerioFra, loen::kPerioTil);
  for (int komponent = 4; komponent <= 19; ++komponent)
    KopierKomponent(gl, ny, komponent, kLandStykker, kLandBeloeb, land::kPerioFra, land::kPerioTil);
  KopierBytes(gl, ny, customer_data::udland::kDisBlok + dis::kDISIndkomst, kDisAmounts * kBeloeb);
}

}  // namespace quarel::conversion
