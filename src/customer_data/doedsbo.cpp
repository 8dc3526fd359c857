/*
 * Keeps the amounts and the scheme bytes of an estate in memory and moves them to and from the
 * stream. The loading constructor and Save walk the positions in the same order, so a change of
 * layout must be made in both. Access by position goes through Index, while work on a whole person
 * or a copy runs over the array directly.
 */
#include "customer_data/doedsbo.h"

#include <algorithm>
#include <stdexcept>

#include "customer_data/prvd_header.h"

namespace quarel::customer_data {

namespace {

// The positions that the block versions 100 and 101 do not hold yet.
constexpr int kFoersteFraVersion101 = 62;
constexpr int kFoersteFraVersion102 = 72;

}  // namespace

std::size_t TPrvdDoedsboObj::Index(int position) {
  if (position < 1 || position > kAntalPositioner || position == kVirksomhedsordningPosition)
    throw std::out_of_range("TPrvdDoedsboObj: no amount at position " + std::to_string(position));
  // Position 60 has no slot, so the positions after it move down by two: 59 gives index 58, 61
  // gives 59 and 72 gives 70.
  return static_cast<std::size_t>(position < kVirksomhedsordningPosition ? position - 1 : position - 2);
}

TPrvdDoedsboObj::TPrvdDoedsboObj() {
  SetBookMarkStr(std::string(kBlokDoedsbo));
  for (auto& b : beloeb_) b = std::make_unique<TSDoubObj>();
}

TPrvdDoedsboObj::TPrvdDoedsboObj(base::TStrmDskObj& s) : TPrvdDoedsboObj(s, SidsteBlokVersion) {}

TPrvdDoedsboObj::TPrvdDoedsboObj(base::TStrmDskObj& s, std::uint16_t blokVersion) : TPrvdDataBlockObj(s) {
  const int version = blokVersion;
  for (int position = 1; position <= kAntalPositioner; ++position) {
    if (position == kVirksomhedsordningPosition) {
      for (std::uint8_t& o : ordning_) o = s.ReadU8();
      continue;
    }
    // An amount the version lacks must take nothing from the stream, or every later read would
    // start in the wrong place. For version 101, position 71 is read and 72 gets an empty object.
    const bool gemt =
        (position < kFoersteFraVersion101 || version > 100) && (position < kFoersteFraVersion102 || version > 101);
    beloeb_[Index(position)] = gemt ? s.ReadNextIDAs<TSDoubObj>(TSDoubObj::kRegId) : std::make_unique<TSDoubObj>();
  }
}

bool TPrvdDoedsboObj::HarLinjer(int person) const {
  return std::any_of(beloeb_.begin(), beloeb_.end(),
                     [person](const auto& b) { return b->GetSpcFelt(person).Count() > 0; });
}

void TPrvdDoedsboObj::NulstilPerson(int person) {
  // A person other than 1 or 2 throws std::out_of_range here, before any amount is touched.
  SetVirksomhedsordning(person, kVSO);
  for (auto& b : beloeb_) NulstilFelt(*b, person);
}

void TPrvdDoedsboObj::CopyTo(base::TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  auto& d = CastDest<TPrvdDoedsboObj>(dest);
  if (&d == this) return;
  // Cloning gives the destination its own amount objects, so later edits there do not reach this
  // block.
  for (std::size_t i = 0; i < beloeb_.size(); ++i) d.beloeb_[i] = base::CloneAs(*beloeb_[i]);
  d.ordning_ = ordning_;
}

void TPrvdDoedsboObj::Save(base::TStrmDskObj& s) const {
  TPrvdDataBlockObj::Save(s);
  for (int position = 1; position <= kAntalPositioner; ++position) {
    if (position == kVirksomhedsordningPosition)
      for (std::uint8_t o : ordning_) s.WriteU8(o);
    else
      Beloeb(position).Save(s);
  }
}

}  // namespace quarel::customer_data
