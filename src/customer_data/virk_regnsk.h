#pragma once
// The business-accounts information of the return: per business the identification numbers of the two
// persons and the yes/no answers, small numbers and amounts of the fields 0603 to 0697. The "SKATKUNDE"
// block keeps a list of these objects; the input windows work on the flat business-accounts record and
// exchange it with one object at a time.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string_view>

#include "base/obj_list.h"
#include "base/obj_values.h"
#include "customer_data/fixed_record.h"
#include "customer_data/prvd_blocks.h"
#include "customer_data/skat_felter.h"

namespace quarel::customer_data {

// The flat business-accounts record, 2,284 bytes:
//      0  number of person 1, short string of 11 characters
//     12  number of person 2, the same
//     24  two bytes (person 1, person 2) per yes/no or small-number field, in the order of
//         kVirkRegnskParFelter; 66 to 75 zero
//     76  26 amount blocks of 48 bytes in the order of kVirkRegnskBeloebFelter (0641 at 76, 0686 at 1276),
//         cells as in the flat tax record; 1324 to 2283 zero
class VirkRegnskRecType : public FixedRecord<2284> {
 public:
  static constexpr std::size_t kNummer1 = 0;
  static constexpr std::size_t kNummer2 = 12;
  static constexpr std::size_t kNummerTegn = 11;
  static constexpr std::size_t kFoersteBeloeb = 76;

  std::string Nummer(int person) const { return GetShortString(NummerOffset(person), kNummerTegn); }
  void SetNummer(int person, std::string_view nummer) { SetShortString(NummerOffset(person), kNummerTegn, nummer); }

 private:
  static std::size_t NummerOffset(int person);
};

// A yes/no or small-number pair of the record.
struct VirkRegnskParFelt {
  std::string_view kode;
  std::uint16_t offset;
  bool tal;  // a small number, else yes/no
};

// The pairs in exchange order: the first sixteen before the amounts, the last five after them.
inline constexpr VirkRegnskParFelt kVirkRegnskParFelter[] = {
    {"0603", 24, false}, {"1604", 26, false}, {"2604", 28, false}, {"3604", 30, false}, {"0607", 32, true},
    {"1608", 34, false}, {"2608", 36, false}, {"3608", 38, false}, {"4608", 40, false}, {"0609", 42, true},
    {"0612", 44, true},  {"1676", 46, false}, {"2676", 48, false}, {"3676", 50, false}, {"4676", 52, false},
    {"0697", 54, true},  {"1609", 56, false}, {"2609", 58, false}, {"1612", 60, false}, {"2612", 62, false},
    {"3612", 64, false},
};
inline constexpr std::size_t kVirkRegnskParFoerBeloeb = 16;

// The amounts, block i at kFoersteBeloeb + 48 i.
inline constexpr std::string_view kVirkRegnskBeloebFelter[] = {
    "0641", "0643", "0645", "0647", "0648", "0652", "0654", "0660", "0662", "0631", "0633", "0634", "0635",
    "0666", "0667", "0676", "0680", "0681", "0683", "0688", "0689", "0669", "0690", "0684", "0685", "0686",
};

// The person's (1 or 2) byte of a yes/no or small-number field of the record, and the person's part-year
// amount of an amount field; a code the record does not hold raises base::Exception.
std::uint8_t VirkRegnskParVaerdi(const VirkRegnskRecType& rec, std::string_view kode, int person);
double VirkRegnskBeloeb(const VirkRegnskRecType& rec, std::string_view kode, int person);

// Whether the person has anything in the business's accounts: one of the answers 0603, 1604 to 3604,
// 0607, 1608 to 4608, 0609, 0612 and 0697 given, or a part-year amount of 0641 to 0689 (the first 21
// amounts) other than 0. The answers 1676 to 4676 and 1609 to 3612 and the last five amounts do not
// count.
bool HarPersonBeloeb(int person, const VirkRegnskRecType& rec);

// The information of one business. Its field list holds the codes in their natural order, and the values
// as the record holds them (amounts plain, yes/no and small numbers not inverted).
class TSSpcVirkRegnskOplObj : public TPrvdDataBlockObj {
 public:
  static constexpr std::uint16_t kRegId = 9047;

  // Named "VIRKREGNSKOPL", both numbers "00000000", the field set of a new business with the initial
  // values of the field classes.
  TSSpcVirkRegnskOplObj();
  // The two numbers and the field list as stored; no fields are added.
  explicit TSSpcVirkRegnskOplObj(base::TStrmDskObj& s);

  base::TObjShortString& GetNummer(int person);
  const base::TObjShortString& GetNummer(int person) const;
  const base::TObjList& Felter() const { return *felter_; }
  base::TObjList& Felter() { return *felter_; }
  // The first field whose code equals kode exactly, or nil.
  TSFeltObj* FindFelt(std::string_view kode) const;

  // The record's values into the object; fields the object lacks are skipped.
  void HentFraRecord(const VirkRegnskRecType& rec);
  // The object's values into a record the caller has cleared; fields the object lacks give zeros. The
  // 4-byte words of the amount cells are not touched.
  void GemIRecord(VirkRegnskRecType& rec) const;

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  std::array<base::TObjShortString, 2> numre_;
  std::unique_ptr<base::TObjList> felter_;
};

}  // namespace quarel::customer_data
