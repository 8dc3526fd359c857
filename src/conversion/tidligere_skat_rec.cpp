/*
 * Gives the 2013 and 2012 tax records a byte layout computed at run time instead of a fixed
 * struct. The year's field list is built first, and AarsLayout turns it into offsets, followed by
 * the text areas. A record is then a zeroed byte buffer with a pointer to its layout, and every
 * field access looks its place up by code and kind. GemFelter fills the buffer from a return by
 * walking the same layout.
 */
#include "conversion/tidligere_skat_rec.h"

#include <algorithm>

#include "base/exceptions.h"
#include "conversion/tidligere_aar.h"
#include "customer_data/fixed_record.h"
#include "customer_data/sind_obj.h"

namespace quarel::conversion {

namespace {

using customer_data::kBlok48;
using customer_data::SkattePostRetning;

// One length byte and 23 characters. Two persons take 2 * 24 = 48 bytes, the same as an amount
// block, so both kinds can be placed with kBlok48.
constexpr std::size_t kTekstSlot = 24;
constexpr std::size_t kTekstTegn = 23;

bool Blandt(FeltKode kode, std::span<const FeltKode> koder) {
  return std::find(koder.begin(), koder.end(), kode) != koder.end();
}

// Derived from the 2014 field table by leaving out the later codes, so a change to that table also
// moves offsets here.
std::vector<std::pair<FeltKode, FeltArt>> Felter2013() {
  std::vector<std::pair<FeltKode, FeltArt>> felter;
  for (const customer_data::SkattePostFelt& f : customer_data::kSkattePostFelter)
    if (!Blandt(f.kode, kFelterFra2014)) felter.emplace_back(f.kode, f.art);
  return felter;
}

// Starts from the 2013 list, drops the codes that came with 2013 and appends those found only in
// 2012. Of the appended codes 2114 alone is a yes/no; the others are amounts.
std::vector<std::pair<FeltKode, FeltArt>> Felter2012() {
  std::vector<std::pair<FeltKode, FeltArt>> felter;
  for (const auto& f : Felter2013())
    if (!Blandt(f.first, kFelterFra2013)) felter.push_back(f);
  for (FeltKode kode : kKunSkattePost2012) felter.emplace_back(kode, kode == "2114" ? FeltArt::JaNej : FeltArt::Beloeb);
  return felter;
}

// Width for both persons together, whereas ValueWidth below is for one person; for every kind
// outside the blocks the first must be twice the second.
std::size_t ParBredde(FeltArt art) { return art == FeltArt::Dato ? 4 : 2; }

std::size_t ValueWidth(FeltArt art) {
  switch (art) {
    case FeltArt::Beloeb: return 24;
    case FeltArt::Tekst: return kTekstSlot;
    case FeltArt::Dato: return 2;
    default: return 1;
  }
}

}  // namespace

// ---- AarsLayout

AarsLayout::AarsLayout(std::uint16_t aar, const std::vector<std::pair<FeltKode, FeltArt>>& felter) : aar_(aar) {
  // Places 48-byte fields first and small pairs after them, each group in list order. For a list
  // of yes/no, amount, date, amount the amounts get +0 and +48, the yes/no +96 and the date +98,
  // and the next free byte is +102.
  std::size_t naeste = kFeltOmraade;
  const auto placer = [&](bool blok) {
    for (const auto& [kode, art] : felter) {
      const bool erBlok = art == FeltArt::Beloeb || art == FeltArt::Tekst;
      // A code listed twice keeps its first place and takes no further room.
      if (erBlok != blok || pladser_.contains(kode)) continue;
      pladser_.emplace(kode, TidligerePlads{kode, art, static_cast<std::uint16_t>(naeste)});
      naeste += erBlok ? kBlok48 : ParBredde(art);
    }
  };
  placer(true);
  placer(false);
  // The exchange follows the order of the list, not the order of the bytes.
  for (const auto& f : felter) udveksling_.push_back(pladser_.at(f.first));
  // Eight lines, four for each of two persons, of 69 characters and a length byte; then eight of
  // 40 characters. The representative ends the record with three texts of 30 and one of 8, each
  // with its length byte.
  tekst69_ = naeste;
  tekst40_ = tekst69_ + 8 * 70;
  repr_ = tekst40_ + 8 * 41;
  stoerrelse_ = repr_ + 3 * 31 + 9;
}

const TidligerePlads* AarsLayout::Find(FeltKode kode) const {
  const auto it = pladser_.find(kode);
  return it == pladser_.end() ? nullptr : &it->second;
}

// Built on first use and kept until the program ends, so the pointer that each record holds to its
// layout stays valid.
const AarsLayout& Layout2013() {
  static const AarsLayout layout(2013, Felter2013());
  return layout;
}

const AarsLayout& Layout2012() {
  static const AarsLayout layout(2012, Felter2012());
  return layout;
}

// ---- TidligereSkatRec

TidligereSkatRec::TidligereSkatRec(const AarsLayout& layout) : layout_(&layout), bytes_(layout.Stoerrelse(), 0) {}

// The kind must match as well as the code, since it decides the step to person 2: 24 bytes for an
// amount or text, 2 for a date, 1 for the rest.
std::size_t TidligereSkatRec::Plads(FeltKode kode, FeltArt art, int person) const {
  const TidligerePlads* plads = layout_->Find(kode);
  if (plads == nullptr || plads->art != art)
    throw base::Exception("SkatRecType" + std::to_string(Aar()) + ": no field " + kode.ToString() +
                          " of this kind in the record");
  if (person != 1 && person != 2) base::RaiseRunError(201);
  return plads->offset + ValueWidth(art) * static_cast<std::size_t>(person - 1);
}

// A view into the record's own bytes: writing through it changes the record, and it must not
// outlive it.
customer_data::BeloebBlok TidligereSkatRec::FeltBlok(FeltKode kode) {
  return customer_data::BeloebBlok(std::span(bytes_).subspan(Plads(kode, FeltArt::Beloeb, 1)).first<kBlok48>());
}

customer_data::ConstBeloebBlok TidligereSkatRec::FeltBlok(FeltKode kode) const {
  return customer_data::ConstBeloebBlok(std::span(bytes_).subspan(Plads(kode, FeltArt::Beloeb, 1)).first<kBlok48>());
}

std::uint16_t TidligereSkatRec::Dato(FeltKode kode, int person) const {
  return customer_data::LoadLE<std::uint16_t>(bytes_.data() + Plads(kode, FeltArt::Dato, person));
}

void TidligereSkatRec::SetDato(FeltKode kode, int person, std::uint16_t v) {
  customer_data::StoreLE<std::uint16_t>(bytes_.data() + Plads(kode, FeltArt::Dato, person), v);
}

std::string TidligereSkatRec::Tekst(FeltKode kode, int person) const {
  return LaesTekst(Plads(kode, FeltArt::Tekst, person), kTekstTegn);
}

void TidligereSkatRec::SetTekst(FeltKode kode, int person, std::string_view tekst) {
  SkrivTekst(Plads(kode, FeltArt::Tekst, person), kTekstTegn, tekst);
}

// Person 2, item 3 at width 70 gives start + 70 * (4 + 2) = start + 420. The range check comes
// first because a person or item of 0 would wrap around in the unsigned arithmetic.
std::size_t TidligereSkatRec::LinjeOffset(std::size_t start, std::size_t bredde, int person, int item) {
  if ((person != 1 && person != 2) || item < 1 || item > 4) base::RaiseRunError(201);
  return start + bredde * (4 * static_cast<std::size_t>(person - 1) + static_cast<std::size_t>(item - 1));
}

// One byte more than maxTegn is handed over, for the length in front of the text.
std::string TidligereSkatRec::LaesTekst(std::size_t offset, std::size_t maxTegn) const {
  return customer_data::ReadShortString(std::span(bytes_).subspan(offset, maxTegn + 1), maxTegn);
}

void TidligereSkatRec::SkrivTekst(std::size_t offset, std::size_t maxTegn, std::string_view t) {
  customer_data::WriteShortString(std::span(bytes_).subspan(offset, maxTegn + 1), maxTegn, t);
}

void TidligereSkatRec::GemFelter(customer_data::TSIndObj& ind) {
  constexpr auto retning = SkattePostRetning::TilRecord;
  for (const TidligerePlads& p : layout_->Udveksling()) {
    // An older block may lack the field. Adding it first gives the exchange something to read, but
    // it also changes the caller's return.
    if (!ind.HarFelt(p.kode.Tekst())) TilfoejFelt(ind, p.kode, p.art);
    // Runs from the field to the end of the record; each case cuts it to the width of both
    // persons, which must agree with the room the layout reserved.
    const auto bytes = std::span(bytes_).subspan(p.offset);
    switch (p.art) {
      case FeltArt::Beloeb: ind.SkattePostBeloebFelt(p.kode, bytes.first<kBlok48>(), retning); break;
      case FeltArt::JaNej: ind.SkattePostBoolFelt(p.kode, bytes.first<2>(), retning); break;
      case FeltArt::Toggle: ind.SkattePostToggFelt(p.kode, bytes.first<2>(), retning); break;
      case FeltArt::Tal: ind.SkattePostByteFelt(p.kode, bytes.first<2>(), retning); break;
      case FeltArt::Dato: ind.SkattePostDatoFelt(p.kode, bytes.first<4>(), retning); break;
      case FeltArt::Tekst: ind.SkattePostStrengFelt(p.kode, bytes.first<kBlok48>(), retning); break;
    }
  }
}

}  // namespace quarel::conversion
