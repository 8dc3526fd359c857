/*
 * Holds the out-of-line parts of the flat record: the exception for a field code used as the wrong
 * kind, and the positions of the tail texts.
 */
#include "customer_data/skat_rec.h"

namespace quarel::customer_data {
namespace {

constexpr std::string_view ArtNavn(FeltArt art) {
  switch (art) {
    case FeltArt::Beloeb: return "an amount";
    case FeltArt::JaNej: return "a yes/no";
    case FeltArt::Toggle: return "a toggle";
    case FeltArt::Tal: return "a small-number";
    case FeltArt::Dato: return "a date";
    case FeltArt::Tekst: return "a text";
  }
  return "a";
}

// The width includes the length byte, hence 70 for 69 characters. Person 2, item 3 of that block
// lies at 31625 + 280 + 140 = 32045. Person or item out of range raises run error 201 before any
// offset is formed.
std::size_t TekstOffset(std::size_t start, std::size_t width, int person, int item) {
  if ((person != 1 && person != 2) || item < 1 || item > 4) base::RaiseRunError(201);
  return start + 4 * width * static_cast<std::size_t>(person - 1) + width * static_cast<std::size_t>(item - 1);
}

}  // namespace

void SkatRecType::IkkeFeltAfArt(FeltKode kode, FeltArt art) {
  throw base::Exception("SkatRecType: field " + kode.ToString() + " is not " + std::string(ArtNavn(art)) +
                        " field of the record");
}

std::size_t SkatRecType::Tekst69Offset(int person, int item) { return TekstOffset(kTekst69, 70, person, item); }
std::size_t SkatRecType::Tekst40Offset(int person, int item) { return TekstOffset(kTekst40, 41, person, item); }

}  // namespace quarel::customer_data
