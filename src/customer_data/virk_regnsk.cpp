/*
 * Converts business accounting details between a packed record with fixed offsets and a block
 * object whose fields are found by code. HentFraRecord and GemIRecord are the two directions, both
 * driven by the same tables: one of fields with a byte per person, one of amounts. A new object
 * gets its fields in the order first part of the byte table, amounts, rest of the byte table. The
 * free functions read single values straight from a record, without building the object.
 */
#include "customer_data/virk_regnsk.h"

#include <iterator>
#include <span>
#include <stdexcept>
#include <string>

#include "customer_data/beloeb_blok.h"
#include "customer_data/skat_hjaelp.h"

namespace quarel::customer_data {

namespace {

constexpr std::string_view kBlokNavn = "VIRKREGNSKOPL";
constexpr std::string_view kNytNummer = "00000000";

template <class T>
void TilfoejFelt(base::TObjList& felter, std::string_view kode) {
  auto felt = std::make_unique<T>();
  felt->SetKode(std::string(kode));
  felter.Add(std::move(felt));
}

// The two bytes of a yes/no or small-number field, which both classes hold per person.
template <class F>
bool KopierPar(TSFeltObj* felt, F f) {
  // The comma runs f and then returns true. A null felt fails both casts, so a field that was not
  // found gives false, which GemIRecord relies on.
  if (auto* ja = dynamic_cast<TSBoolFeltObj*>(felt)) return f(*ja), true;
  if (auto* tal = dynamic_cast<TSByteFeltObj*>(felt)) return f(*tal), true;
  return false;
}

// An amount's index in kVirkRegnskBeloebFelter is also its place in the record: index 2 starts 2 *
// kBlok48 bytes after the first amount. Reordering the table would therefore read other amounts.
std::span<const std::uint8_t, kBlok48> BeloebBytes(const VirkRegnskRecType& rec, std::size_t i) {
  return rec.Range(VirkRegnskRecType::kFoersteBeloeb + kBlok48 * i, kBlok48).first<kBlok48>();
}
std::span<std::uint8_t, kBlok48> BeloebBytes(VirkRegnskRecType& rec, std::size_t i) {
  return rec.Range(VirkRegnskRecType::kFoersteBeloeb + kBlok48 * i, kBlok48).first<kBlok48>();
}

}  // namespace

std::uint8_t VirkRegnskParVaerdi(const VirkRegnskRecType& rec, std::string_view kode, int person) {
  CheckPersonDel(person, 1);
  // The two persons' bytes are neighbours: person 1 at f.offset, person 2 at f.offset + 1.
  for (const VirkRegnskParFelt& f : kVirkRegnskParFelter)
    if (f.kode == kode) return rec.Get<std::uint8_t>(f.offset + static_cast<std::size_t>(person - 1));
  // An unknown code raises, so that a misspelt one is not taken for a zero value.
  throw base::Exception("VirkRegnskParVaerdi: no field " + std::string(kode));
}

double VirkRegnskBeloeb(const VirkRegnskRecType& rec, std::string_view kode, int person) {
  for (std::size_t i = 0; i < std::size(kVirkRegnskBeloebFelter); ++i)
    if (kVirkRegnskBeloebFelter[i] == kode) return ConstBeloebBlok(BeloebBytes(rec, i)).Beloeb(person, 1);
  throw base::Exception("VirkRegnskBeloeb: no field " + std::string(kode));
}

bool HarPersonBeloeb(int person, const VirkRegnskRecType& rec) {
  constexpr std::string_view svar[] = {"0603", "1604", "2604", "3604", "0607", "1608",
                                       "2608", "3608", "4608", "0609", "0612", "0697"};
  // Counts from the start of the amount table, so entries 0 to 20 are tested. An entry inserted
  // among them would push the last one out of the test. Only part 1 of each amount counts, and a
  // negative one counts as well.
  constexpr std::size_t beloebFelter = 21;  // 0641 to 0689
  for (std::string_view kode : svar)
    if (VirkRegnskParVaerdi(rec, kode, person) != 0) return true;
  for (std::size_t i = 0; i < beloebFelter; ++i)
    if (ConstBeloebBlok(BeloebBytes(rec, i)).Beloeb(person, 1) != 0) return true;
  return false;
}

std::size_t VirkRegnskRecType::NummerOffset(int person) {
  if (person != 1 && person != 2) throw std::out_of_range("VirkRegnskRecType: person " + std::to_string(person));
  return person == 1 ? kNummer1 : kNummer2;
}

TSSpcVirkRegnskOplObj::TSSpcVirkRegnskOplObj() : felter_(std::make_unique<base::TObjList>()) {
  SetBookMarkStr(std::string(kBlokNavn));
  for (auto& nummer : numre_) nummer.SetValue(std::string(kNytNummer));
  // Adds the entries from fra up to, but not including, til; tal selects a small-number field,
  // otherwise it is a yes/no field.
  const auto par = [this](std::size_t fra, std::size_t til) {
    for (std::size_t i = fra; i < til; ++i) {
      const VirkRegnskParFelt& f = kVirkRegnskParFelter[i];
      if (f.tal)
        TilfoejFelt<TSByteFeltObj>(*felter_, f.kode);
      else
        TilfoejFelt<TSBoolFeltObj>(*felter_, f.kode);
    }
  };
  par(0, kVirkRegnskParFoerBeloeb);
  for (std::string_view kode : kVirkRegnskBeloebFelter) TilfoejFelt<TSDoubFeltObj>(*felter_, kode);
  par(kVirkRegnskParFoerBeloeb, std::size(kVirkRegnskParFelter));
}

TSSpcVirkRegnskOplObj::TSSpcVirkRegnskOplObj(base::TStrmDskObj& s) : TPrvdDataBlockObj(s) {
  for (auto& nummer : numre_) LaesTekst(s, nummer);
  felter_ = s.ReadNextIDAs<base::TObjList>(base::TObjList::kRegId);
  // FindFelt casts each item without a test, so a list from a file must be checked here before
  // anything searches it.
  for (std::int32_t i = 0; i < felter_->Count(); ++i)
    if (dynamic_cast<const TSFeltObj*>(felter_->GetItem(i)) == nullptr)
      throw base::ESDLoadError("TSSpcVirkRegnskOplObj.Load: Not a field object: " + felter_->GetItem(i)->ClassNameStr(),
                               TSFeltObj::kRegId);
}

base::TObjShortString& TSSpcVirkRegnskOplObj::GetNummer(int person) {
  // Person 0 turns into a huge index and person 3 into index 2; at() refuses both with
  // std::out_of_range.
  return numre_.at(static_cast<std::size_t>(person - 1));
}
const base::TObjShortString& TSSpcVirkRegnskOplObj::GetNummer(int person) const {
  return numre_.at(static_cast<std::size_t>(person - 1));
}

TSFeltObj* TSSpcVirkRegnskOplObj::FindFelt(std::string_view kode) const {
  // A linear search where the first match wins if a loaded list repeats a code. The list keeps
  // ownership of the field returned.
  for (std::int32_t i = 0; i < felter_->Count(); ++i) {
    auto& felt = static_cast<TSFeltObj&>(*felter_->GetItem(i));
    if (felt.GetKode() == kode) return &felt;
  }
  return nullptr;
}

void TSSpcVirkRegnskOplObj::HentFraRecord(const VirkRegnskRecType& rec) {
  for (int p = 1; p <= 2; ++p) GetNummer(p).SetValue(rec.Nummer(p));
  const auto par = [&](const VirkRegnskParFelt& f) {
    // The result is ignored: when a loaded list lacks the code, the record's value is passed over
    // and no field is created.
    KopierPar(FindFelt(f.kode), [&](auto& felt) {
      for (int p = 1; p <= 2; ++p) felt.SetValue(p, rec.Get<std::uint8_t>(f.offset + p - 1u));
    });
  };
  for (std::size_t i = 0; i < kVirkRegnskParFoerBeloeb; ++i) par(kVirkRegnskParFelter[i]);
  for (std::size_t i = 0; i < std::size(kVirkRegnskBeloebFelter); ++i) {
    auto* felt = dynamic_cast<TSDoubFeltObj*>(FindFelt(kVirkRegnskBeloebFelter[i]));
    if (felt == nullptr) continue;
    const ConstBeloebBlok blok(BeloebBytes(rec, i));
    // Each amount field has four values, two parts for each of two persons; the same nesting
    // writes them back in GemIRecord.
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 2; ++k) felt->GetSpcFelt(p, k).SetTotal(blok.Beloeb(p, k));
  }
  for (std::size_t i = kVirkRegnskParFoerBeloeb; i < std::size(kVirkRegnskParFelter); ++i) par(kVirkRegnskParFelter[i]);
}

void TSSpcVirkRegnskOplObj::GemIRecord(VirkRegnskRecType& rec) const {
  for (int p = 1; p <= 2; ++p) rec.SetNummer(p, GetNummer(p).GetValue());
  const auto par = [&](const VirkRegnskParFelt& f) {
    const bool fundet = KopierPar(FindFelt(f.kode), [&](auto& felt) {
      for (int p = 1; p <= 2; ++p) rec.Set<std::uint8_t>(f.offset + p - 1u, felt.GetValue(p));
    });
    // A missing field is written as zero, as are missing amounts below, so that the record keeps
    // no old value from an earlier use.
    if (!fundet)
      for (int p = 1; p <= 2; ++p) rec.Set<std::uint8_t>(f.offset + p - 1u, 0);
  };
  for (std::size_t i = 0; i < kVirkRegnskParFoerBeloeb; ++i) par(kVirkRegnskParFelter[i]);
  for (std::size_t i = 0; i < std::size(kVirkRegnskBeloebFelter); ++i) {
    const auto* felt = dynamic_cast<const TSDoubFeltObj*>(FindFelt(kVirkRegnskBeloebFelter[i]));
    const BeloebBlok blok(BeloebBytes(rec, i));
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 2; ++k) blok.SetBeloeb(p, k, felt != nullptr ? felt->GetSpcFelt(p, k).GetTotal() : 0.0);
  }
  for (std::size_t i = kVirkRegnskParFoerBeloeb; i < std::size(kVirkRegnskParFelter); ++i) par(kVirkRegnskParFelter[i]);
}

void TSSpcVirkRegnskOplObj::CopyTo(base::TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  auto& d = CastDest<TSSpcVirkRegnskOplObj>(dest);
  if (&d == this) return;
  for (int p = 1; p <= 2; ++p) d.GetNummer(p).SetValue(GetNummer(p).GetValue());
  // Cloning gives dest fields of its own, so later edits do not reach this object. Field pointers
  // taken from dest earlier must be fetched again.
  d.felter_ = base::CloneAs(*felter_);
}

void TSSpcVirkRegnskOplObj::Save(base::TStrmDskObj& s) const {
  TPrvdDataBlockObj::Save(s);
  // Both numbers come before the list, the order in which the load constructor reads them.
  for (const auto& nummer : numre_) nummer.Save(s);
  felter_->Save(s);
}

}  // namespace quarel::customer_data
