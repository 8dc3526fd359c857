#pragma once
// The tax data object: the return of one customer (both persons) as a list of field objects, one per
// field of the return, found by the natural four-character field code. The calculation, the windows and
// the printouts work on the flat tax record, which is filled from this object and written back into it.
//
// The field objects hold the values in a stored form:
//   amount        each total XorBeloeb(real amount)       (so a zero total is XorNul(), never 8 zero bytes)
//   yes/no        real value exclusive-or 1               (a real yes, 1, is held as 0)
//   toggle        255 - real byte
//   small number  255 - real byte
//   date, text    as they are
// Codes are held reversed ("0200" as "0020"); every operation here takes and reverses the natural code.

#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "base/obj_list.h"
#include "base/xml_transformer.h"
#include "customer_data/prvd_blocks.h"
#include "customer_data/felt_kode.h"
#include "customer_data/skat_felter.h"

namespace quarel::customer_data {

class SkatRecType;

// FraRecord: the flat tax record into the field objects (loading, and saving the record back into the
// customer's objects); TilRecord: the field objects into the record.
enum class SkattePostRetning : std::uint8_t { TilRecord = 0, FraRecord = 1 };

class TSIndObj : public TPrvdBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 9070;

  // The 2014 field set of a new return, 598 fields in creation order, every amount total the
  // scrambled zero; an empty voluntary-payments object.
  TSIndObj();
  // The field list and the voluntary-payments object (an empty one when the block has none); then the
  // fields introduced after the block version being loaded (SidsteBlokVersion) are added. A field list
  // that cannot be read, or that holds anything but field objects, fails the load.
  explicit TSIndObj(base::TStrmDskObj& s);

  const base::TObjList& Felter() const { return *felter_; }
  base::TObjList& Felter() { return *felter_; }
  TSFeltObj& Felt(std::int32_t index) const { return felter_->ItemAs<TSFeltObj>(index); }
  // Kept outside the field list.
  TSFrivilligeIndbetalingerAfRestskatObj& Frivillige() { return *frivillige_; }
  const TSFrivilligeIndbetalingerAfRestskatObj& Frivillige() const { return *frivillige_; }

  // The first field in list order with that natural code (compared exactly), or nil.
  TSFeltObj* FindFelt(std::string_view kode) const;
  // The same, when that field is of class T.
  template <class T>
  T* FindFeltAs(std::string_view kode) const {
    return dynamic_cast<T*>(FindFelt(kode));
  }
  bool HarFelt(std::string_view kode) const { return FindFelt(kode) != nullptr; }
  bool ErBeloebFelt(std::string_view kode) const { return FindFeltAs<TSDoubFeltObj>(kode) != nullptr; }

  // The scramble of stored amounts, the same in every program (XorDouble): applied twice it gives back
  // the value bit for bit.
  static double XorBeloeb(double beloeb);
  // XorBeloeb(0.0), the held form of a zero amount.
  double XorNul() const { return xorNul_; }

  // Fields added at the end of the list with empty values in stored form: an amount with the four totals
  // at the scrambled zero, a yes/no with both persons no, a small number with both persons 0.
  TSDoubFeltObj& TilfoejBeloebFelt(std::string_view kode);
  TSBoolFeltObj& TilfoejBoolFelt(std::string_view kode);
  TSByteFeltObj& TilfoejByteFelt(std::string_view kode);

  // The exchange with the flat tax record, by the table of customer_data/skattepost_felter.h in its order.
  // A field of the table that the list lacks is added first, in either direction. When the open customer
  // holds foreign income, the mark behind person 1's part-year amount of field 2088 becomes 1 (it is never
  // cleared here). Amounts and texts fill the record's blocks; the 4-byte words behind the amounts are
  // not touched.
  void UdvekslSkattePost(SkatRecType& rec, SkattePostRetning retning);
  void HentFraSkattePost(SkatRecType& rec) { UdvekslSkattePost(rec, SkattePostRetning::FraRecord); }
  void GemISkattePost(SkatRecType& rec) { UdvekslSkattePost(rec, SkattePostRetning::TilRecord); }

  // The exchange of one code with its place in the record: the field found or added, then both persons'
  // values converted between the held form and the record's plain form. A field of that code of another
  // kind raises base::EInvalidCast.
  void SkattePostBeloebFelt(FeltKode kode, std::span<std::uint8_t, 48> blok, SkattePostRetning retning);
  void SkattePostBoolFelt(FeltKode kode, std::span<std::uint8_t, 2> par, SkattePostRetning retning);
  void SkattePostToggFelt(FeltKode kode, std::span<std::uint8_t, 2> par, SkattePostRetning retning);
  void SkattePostByteFelt(FeltKode kode, std::span<std::uint8_t, 2> par, SkattePostRetning retning);
  void SkattePostDatoFelt(FeltKode kode, std::span<std::uint8_t, 4> par, SkattePostRetning retning);
  // Two 24-byte slots of 23 characters. Into the record a longer text is cut; back from the record a
  // slot that still holds the cut text leaves the field's longer text as it is.
  void SkattePostStrengFelt(FeltKode kode, std::span<std::uint8_t, 48> slots, SkattePostRetning retning);

  // The sections "Indkomst", "Jubilaeum", "Ejendom" and "VirksomhedsRegnskabsoplysninger" of the
  // customer's XML; reads the open customer beside the fields (customer_data/kunde_xml.h).
  void SaveToXml(base::TXmlTransformer& xml, const base::TXmlMapper& mapper) const;

  // ClearLines on every field.
  void ClearAllLines();
  // Resets one person's values (for amounts: of one part) to the empty stored form, with the defaults
  // of the few fields that have one (yes for T201, T207, T211, T210 and 0176; business scheme 3 for 0184;
  // country 1 for 2902; 1 January 2014 for the date 0366), each in its stored form. With part 1 the
  // person's voluntary payments are cleared as well.
  void NulstilFelter(int person, int part);

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 protected:
  // The builds of earlier income years (the year conversion) derive from this class.
  // Without fields, for Clone.
  struct Tom {};
  explicit TSIndObj(Tom);
  // A new return of the 2014 field set without the given codes.
  explicit TSIndObj(std::span<const FeltKode> udenKoder);
  // The stored field list and voluntary-payments object alone: no field of a later block version is added.
  struct KunGemte {};
  TSIndObj(base::TStrmDskObj& s, KunGemte);

 private:
  // The group of fields introduced after a stored block version.
  void TilfoejNyeFelter(std::uint16_t blokVersion);

  double xorNul_;
  std::unique_ptr<base::TObjList> felter_;
  std::unique_ptr<TSFrivilligeIndbetalingerAfRestskatObj> frivillige_;
};

// The fields of a return by code, for work that looks up hundreds of codes while the list stays as it
// is or only grows (the exchange with the flat tax record, the XML export): built in one pass over the
// list, each code giving the first field of that code in list order, as FindFelt does. A field added to
// the list afterwards is known when it is given to Tilfoej; any other change of the list calls for a
// new index.
class TSFeltIndeks {
 public:
  explicit TSFeltIndeks(const TSIndObj& ind);

  TSFeltObj* Find(std::string_view kode) const;
  template <class T>
  T* FindAs(std::string_view kode) const {
    return dynamic_cast<T*>(Find(kode));
  }
  // A field just added at the end of the list; an earlier field of the same code stays the one found.
  void Tilfoej(TSFeltObj& felt);

 private:
  // A held code as the index orders it: by length, then a code of up to eight bytes as one number
  // (first byte highest), a longer one by its text.
  struct Noegle {
    std::size_t laengde;
    std::uint64_t tal;
    std::string_view tekst;
  };
  static Noegle NoegleAf(std::string_view held);
  // By held code, the first field of each code.
  std::vector<std::pair<Noegle, TSFeltObj*>> felter_;
};

}  // namespace quarel::customer_data
