#pragma once
// The calculation work areas: created once at start-up, zero-filled, at fixed addresses until the
// program ends, used by the main thread only. The open customer's master data block and tax customer
// block live beside them. The calculation puts its own typed views on the raw areas.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "customer_data/beloeb_blok.h"
#include "customer_data/beregnings_udgave.h"
#include "customer_data/fixed_record.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/skat_rec.h"
#include "customer_data/stamdata_rec.h"
#include "customer_data/virk_regnsk.h"

namespace quarel::customer_data {

// The bytes of the calculation parameters (area 8) that the customer data read.
namespace beregn_param {
inline constexpr std::size_t kDoedsfald = 0;       // 1 when a person died in the year
inline constexpr std::size_t kUskiftetBo = 2;      // 1 when the estate is undivided
inline constexpr std::size_t kAfdoedPerson = 5;    // 1 or 2, 3 for both, 0 for none
inline constexpr std::size_t kBegrSkattepligt = 10;  // 1 for limited tax liability
}  // namespace beregn_param

inline constexpr std::size_t kSummerBlokke = 248;

struct Beregningsomraader {
  SkatRecType skatRec;                                    // 1: the flat tax record
  VirkRegnskRecType virkRegnsk;                           // 2: business-accounts record buffer
  FixedRecord<690> omraade3;                              // 3
  FixedRecord<kSummerBlokke * kBlok48> summer;            // 4: derived sums, 248 amount blocks
  FixedRecord<176> omraade5;                              // 5
  FixedRecord<1148> omraade6;                             // 6
  FixedRecord<672> omraade7;                              // 7
  FixedRecord<45> beregnParam;                            // 8: calculation parameters
  FixedRecord<191> omraade9;                              // 9
  FixedRecord<305561> arbejdsBuffer;                      // 10: the calculation's work buffer
  FixedRecord<1936> resultatOversigt;                     // 11: result summary of one person
  FixedRecord<24> stiRec;                                 // 12: path record

  // The program whose build of the calculation runs on these areas.
  BeregningsUdgave Udgave;

  // The open customer's master data block. Opening another customer copies the new block into this
  // object, so the record below keeps its address for the program's run.
  TPrvdStamdataObj stamdataObj;
  StamdataRecType& stamdata = stamdataObj.Rec;  // master data of the open customer
  // The open customer's tax customer block ("SKATKUNDE"); a new empty block after creation. Replaced
  // when another customer is opened (SaetKundeDataObj), so hold no reference into it across that.
  std::unique_ptr<TPrvdSkatKundeObj> kundeData = std::make_unique<TPrvdSkatKundeObj>();

  BeloebBlok SummerBlok(std::size_t n) { return BlokIOmraade(summer.Bytes(), n); }
  ConstBeloebBlok SummerBlok(std::size_t n) const { return ConstBlokIOmraade(summer.Bytes(), n); }
};

// Creates the areas, all zero, with a master data block of zero bytes and a new tax customer block. A
// second call does nothing and keeps the areas and their contents.
void OpretBeregningsomraader();
// Releases the areas; nothing when they were not created. References taken before become invalid.
void FrigivBeregningsomraader();

bool BeregningsomraaderOprettet() noexcept;
// Makes block the open customer's tax customer block (nil: none); the block held before is freed.
void SaetKundeDataObj(std::unique_ptr<TPrvdSkatKundeObj> block);
// The areas in use: those of an OmraaderIBrug of this thread, else the program's; raises base::Exception
// when neither is there.
Beregningsomraader& Omraader();

// While it lives, Omraader() answers the given areas on this thread: a calculation on work areas of its
// own (a test, the batch converter, the business module) reaches them through every routine of the
// customer data, with or without the program's areas. The areas answered before come back at its end.
class OmraaderIBrug {
 public:
  explicit OmraaderIBrug(Beregningsomraader& omraader) noexcept;
  ~OmraaderIBrug();
  OmraaderIBrug(const OmraaderIBrug&) = delete;
  OmraaderIBrug& operator=(const OmraaderIBrug&) = delete;

 private:
  Beregningsomraader* foer_;
};

}  // namespace quarel::customer_data
