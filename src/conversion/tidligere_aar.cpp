/*
 * Implements what the earlier years' readers share: accepting a block version, adding fields an
 * old block lacks, and moving a tax customer into the flat record or a stream. The accepted
 * version is left in the year's shared variable, where the load constructors find it.
 */
#include "conversion/tidligere_aar.h"

#include "conversion/tidligere_skat_rec.h"
#include "customer_data/prvd_header.h"
#include "customer_data/sind_obj.h"
#include "customer_data/skat_kunde.h"

namespace quarel::conversion {

using customer_data::FeltArt;

// The version is published only after the year has accepted it; a refused block leaves the
// previous value standing. The type index and description of the header are read but not used.
bool TidligereAarsKundefil::KontrollerBlokVersion(std::string_view headerText, int kind, std::uint16_t& version) {
  int typeIndex = 0;
  std::string desc;
  customer_data::LaesPrvdHeader(headerText, kind, version, typeIndex, desc);
  if (!godkendt_(version, kind)) return false;
  sidsteBlokVersion_ = version;
  return true;
}

void TilfoejFelt(customer_data::TSIndObj& ind, customer_data::FeltKode kode, FeltArt art) {
  const std::string_view k = kode.Tekst();
  const auto nul = [](auto& felt) {
    felt.SetValue(1, 255);
    felt.SetValue(2, 255);
  };
  switch (art) {
    case FeltArt::Beloeb: ind.TilfoejBeloebFelt(k); break;
    case FeltArt::JaNej: ind.TilfoejBoolFelt(k); break;
    case FeltArt::Toggle: nul(customer_data::OpretToggFelt(ind.Felter(), k)); break;
    case FeltArt::Tal: ind.TilfoejByteFelt(k); break;
    case FeltArt::Dato: customer_data::OpretDatoFelt(ind.Felter(), k); break;
    case FeltArt::Tekst: customer_data::OpretStrengFelt(ind.Felter(), k); break;
  }
}

void TilfoejFelter(customer_data::TSIndObj& ind, std::span<const NytFelt> felter) {
  for (const NytFelt& f : felter) TilfoejFelt(ind, customer_data::FeltKode(f.kode), f.art);
}

// The customer is not const because GemFelter may add missing fields to its return.
void GemKundeISkattePost(customer_data::TSKundeObj& kunde, TidligereSkatRec& rec) {
  rec.SetKommentar(kunde.Kommentar().GetValue());
  rec.GemFelter(kunde.IndObj());
  const customer_data::TSReprObj& repr = kunde.ReprObj();
  rec.SetReprNavn(repr.Navn.GetValue());
  rec.SetReprAdr1(repr.Adr1.GetValue());
  rec.SetReprAdr2(repr.Adr2.GetValue());
  rec.SetReprTlf(repr.Tlf.GetValue());
}

// The order and width of the writes are the stored format, so a reader must take them in the same
// sequence.
void GemKundeUdenBegrundelse(const customer_data::TSKundeObj& kunde, base::TStrmDskObj& s) {
  // The qualified call writes the base part alone, bypassing any Save of the customer class, which
  // could write more.
  kunde.customer_data::TPrvdBaseObj::Save(s);
  kunde.Kommentar().Save(s);
  kunde.IndObj().Save(s);
  kunde.BemObj().Save(s);
  kunde.ReprObj().Save(s);
  s.WriteU16(kunde.Version);
  s.WriteU8(kunde.DispositionGennemfoert);
  s.WriteU8(kunde.VirkActive);
  s.WriteU8(kunde.VirkOverfoert);
  s.WriteDouble(kunde.VirkSkattesats);
}

// Leaves the stream position untouched.
std::unique_ptr<base::TObjStrmBase> UkendtIAaret(base::TStrmDskObj& /*s*/) { return nullptr; }

}  // namespace quarel::conversion
