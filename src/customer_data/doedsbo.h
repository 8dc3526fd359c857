#pragma once
// The estate block "DØDSBO": per deceased person the estate's amounts (71 amount objects with a total and
// specification lines per person) and the business scheme of the saved business surplus. The amounts
// are addressed by their position in the stored layout, 1 to 72; position 60 holds the two scheme bytes.
// Blocks of version 100 lack positions 62 to 72, blocks of version 101 position 72; they load with those
// amounts empty. This system writes version 102, with every position.

#include <array>
#include <cstdint>
#include <memory>

#include "customer_data/prvd_blocks.h"
#include "customer_data/skat_felter.h"

namespace quarel::customer_data {

class TPrvdDoedsboObj : public TPrvdDataBlockObj {
 public:
  static constexpr std::uint16_t kRegId = 9150;
  static constexpr int kAntalPositioner = 72;
  static constexpr int kVirksomhedsordningPosition = 60;
  // Virksomhedsordning
  static constexpr std::uint8_t kVSO = 1;
  static constexpr std::uint8_t kKAO = 2;

  // Named "DØDSBO", every amount 0 without lines, both persons under VSO.
  TPrvdDoedsboObj();
  // Reads the layout of the block version being loaded (SidsteBlokVersion).
  explicit TPrvdDoedsboObj(base::TStrmDskObj& s);
  // Reads the layout of the given block version (the readers of earlier income years keep their own).
  TPrvdDoedsboObj(base::TStrmDskObj& s, std::uint16_t blokVersion);

  // The amount at a position 1 to 72 other than 60 (std::out_of_range otherwise).
  TSDoubObj& Beloeb(int position) { return *beloeb_.at(Index(position)); }
  const TSDoubObj& Beloeb(int position) const { return *beloeb_.at(Index(position)); }
  std::uint8_t GetVirksomhedsordning(int person) const { return ordning_.at(static_cast<std::size_t>(person - 1)); }
  void SetVirksomhedsordning(int person, std::uint8_t ordning) {
    ordning_.at(static_cast<std::size_t>(person - 1)) = ordning;
  }

  // True when any amount of the person has specification lines.
  bool HarLinjer(int person) const;
  // The person's total of the amount 0, its lines deleted.
  static void NulstilFelt(TSDoubObj& felt, int person) { felt.ClearPerson(person); }
  // The person's scheme VSO and every amount of the person cleared.
  void NulstilPerson(int person);

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  // The index of a position among the 71 amounts.
  static std::size_t Index(int position);

  std::array<std::unique_ptr<TSDoubObj>, kAntalPositioner - 1> beloeb_;
  std::array<std::uint8_t, 2> ordning_{kVSO, kVSO};
};

}  // namespace quarel::customer_data
