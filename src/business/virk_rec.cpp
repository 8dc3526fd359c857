/*
 * Turns one-based numbers of properties, persons, print choices and business slots into byte
 * offsets within the packed records, and sets up a new business. The accessors of both years go
 * through the same offset helpers, which raise run-time error 201 on a number out of range before
 * any byte is touched.
 */
#include "business/virk_rec.h"

#include "platform/codec.h"

namespace quarel::business {
namespace {

// The caller passes its own year's first offset, so one formula serves both: entry 3 lies at 815 +
// 142 * 2 = 1099 this year and at 735 + 284 = 1019 in 2013.
std::uint16_t ejendomOffset(std::uint16_t foerste, int n) {
  if (n < 1 || n > VirkRecType::kAntalEjendomme) base::RaiseRunError(201);
  return static_cast<std::uint16_t>(foerste + EjdType::kStoerrelse * (n - 1));
}

// Takes the layout as parameter because the size of person 1's part, and so the place of person 2,
// differs between the years.
template <class L>
std::uint16_t personOffset(int p) {
  if (p != 1 && p != 2) base::RaiseRunError(201);
  return p == 1 ? L::Person1.off : L::Person2.off;
}

// Ten flags per person, one byte each: person 2, choice 3 is 12 bytes after the first, at 12592.
std::uint16_t printBestOffset(std::uint16_t foerste, int p, int n) {
  if ((p != 1 && p != 2) || n < 1 || n > 10) base::RaiseRunError(201);
  return static_cast<std::uint16_t>(foerste + 10 * (p - 1) + (n - 1));
}

std::uint16_t printVirkOffset(int slot) {
  if (slot < 1 || slot > 20) base::RaiseRunError(201);
  return static_cast<std::uint16_t>(VKundeType::PrintVirk.off + slot - 1);
}

}  // namespace

Visning<EjdType> VirkRecType::Ejendom(int n) { return Felter()[GruppeFelt<EjdType>{ejendomOffset(Ejd1.off, n)}]; }
KonstVisning<EjdType> VirkRecType::Ejendom(int n) const {
  return Felter()[GruppeFelt<EjdType>{ejendomOffset(Ejd1.off, n)}];
}

Visning<Persontype> VKundeType::Person(int p) {
  return Felter()[GruppeFelt<Persontype>{personOffset<VKundeType>(p)}];
}
KonstVisning<Persontype> VKundeType::Person(int p) const {
  return Felter()[GruppeFelt<Persontype>{personOffset<VKundeType>(p)}];
}

std::string VKundeType::KundeNavnTekst() const {
  const auto navn = (*this)[KundeNavn];
  std::string bytes(navn.begin(), navn.end());
  // A name that fills all 80 positions has no zero byte; find then returns npos and substr keeps
  // the whole text.
  return platform::cp1252ToUtf8(bytes.substr(0, bytes.find('\0')));
}

void VKundeType::SaetKundeNavn(std::string_view navn) {
  const auto felt = (*this)[KundeNavn];
  const std::string bytes = platform::utf8ToCp1252(platform::utf8Truncate(navn, KundeNavn.bredde));
  // Clearing before the copy removes the tail of a longer old name; otherwise Hansen written over
  // Christensen would read Hansenensen.
  std::fill(felt.begin(), felt.end(), std::uint8_t{0});
  std::copy(bytes.begin(), bytes.end(), felt.begin());
}

FeltRef<bool> VKundeType::PrintBestValg(int p, int n) {
  return Felter()[BoolFelt{printBestOffset(PrintBest.off, p, n)}];
}
bool VKundeType::PrintBestValg(int p, int n) const { return Felter()[BoolFelt{printBestOffset(PrintBest.off, p, n)}]; }

FeltRef<std::uint8_t> VKundeType::PrintVirkValg(int slot) { return Felter()[ByteFelt{printVirkOffset(slot)}]; }
std::uint8_t VKundeType::PrintVirkValg(int slot) const { return Felter()[ByteFelt{printVirkOffset(slot)}]; }

namespace aar2013 {

KonstVisning<EjdType> VirkRecType::Ejendom(int n) const {
  return Felter()[GruppeFelt<EjdType>{ejendomOffset(Ejd1.off, n)}];
}

KonstVisning<Persontype> VKundeType::Person(int p) const {
  return Felter()[GruppeFelt<Persontype>{personOffset<VKundeType>(p)}];
}

bool VKundeType::PrintBestValg(int p, int n) const { return Felter()[BoolFelt{printBestOffset(PrintBest.off, p, n)}]; }

}  // namespace aar2013

void InitNyVirk(VirkRecType& virk, const customer_data::StamdataRecType& stamdata) {
  using V = VirkRecType;
  // Must come first, as it would wipe the defaults set below.
  virk.Clear();
  virk[V::Driftleder] = 1;
  virk[V::EjerAndel1] = 100.0;
  virk[V::AntMdiAar] = 12.0;
  virk[V::AdskPriv] = true;
  virk[V::Skema569] = 1;
  virk[V::SENr] = "00000000";
  for (int n = 1; n <= 3; ++n) {
    virk.Ejendom(n)[EjdType::VPrincip1] = 1;
    virk.Ejendom(n)[EjdType::VPrincip2] = 1;
  }
  virk[V::EjerAdr1] = stamdata.Navn(1);
  virk[V::EjerAdr2] = stamdata.Adresse1(1);
  virk[V::EjerAdr3] = stamdata.Adresse2(1);
}

}  // namespace quarel::business
