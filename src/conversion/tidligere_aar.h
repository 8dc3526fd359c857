#pragma once
// What the class sets of the earlier income years 2013 and 2012 share: reading their customer files with
// the year's own acceptance of block versions and the year's own current block version, adding the
// fields that a block of an older version lacks, the tax block around the year's own tax customer, and
// the tax customer's way into the year's flat record. A year's set is only read by the conversion; its
// writers serve the fixtures of the tests.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/exceptions.h"
#include "base/strm_dsk.h"
#include "customer_data/doedsbo.h"
#include "customer_data/felt_kode.h"
#include "customer_data/prvd_blocks.h"
#include "customer_data/prvd_container.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/skattepost_felter.h"

namespace quarel::conversion {

// The acceptance of a stored block version by block kind (customer_data/prvd_header.h).
using BlokVersionGodkendt = bool (*)(std::uint16_t version, int kind);

// A customer file read with an earlier year's classes. The version of the block being loaded goes into
// that year's current block version, which the year's load constructors read.
class TidligereAarsKundefil : public customer_data::TPrivDataObj {
 public:
  TidligereAarsKundefil(const customer_data::TPrvdLoadListObj& loaders, BlokVersionGodkendt godkendt,
                        std::uint16_t& sidsteBlokVersion)
      : TPrivDataObj(&loaders), godkendt_(godkendt), sidsteBlokVersion_(sidsteBlokVersion) {}

  // The block of that name as a T; nil when the file has none or the year refuses its version. A block
  // of another class raises base::EInvalidCast; a damaged one the stream's error.
  template <class T>
  std::unique_ptr<T> LaesBlok(const std::string& fileName, std::string_view blockName) {
    std::unique_ptr<base::TObjStrmBase> obj = LoadBlock(fileName, std::string(blockName));
    if (obj && dynamic_cast<T*>(obj.get()) == nullptr) throw base::EInvalidCast("Invalid class typecast");
    return std::unique_ptr<T>(static_cast<T*>(obj.release()));
  }

 protected:
  bool KontrollerBlokVersion(std::string_view headerText, int kind, std::uint16_t& version) override;

 private:
  BlokVersionGodkendt godkendt_;
  std::uint16_t& sidsteBlokVersion_;
};

// A loader list holding one loader of class Load, made on first use.
template <class Load>
const customer_data::TPrvdLoadListObj& LoaderListe() {
  static customer_data::TPrvdLoadListObj liste;
  static const bool fyldt = (liste.Add(std::make_unique<Load>()), true);
  static_cast<void>(fyldt);
  return liste;
}

// The customer file of one earlier year: its loaders (Load), its acceptance of block versions and its
// current block version.
template <class Load, std::uint16_t& SidsteBlokVersion, BlokVersionGodkendt Godkendt>
class AarsKundefil : public TidligereAarsKundefil {
 public:
  AarsKundefil() : TidligereAarsKundefil(LoaderListe<Load>(), Godkendt, SidsteBlokVersion) {}
};

// The estate block as a year stores it by its own current block version.
template <std::uint16_t& SidsteBlokVersion>
std::unique_ptr<base::TObjStrmBase> LaesDoedsbo(base::TStrmDskObj& s) {
  return std::make_unique<customer_data::TPrvdDoedsboObj>(s, SidsteBlokVersion);
}

// A field of a later block version that a year's load adds to an older block.
struct NytFelt {
  std::string_view kode;
  customer_data::FeltArt art;
};

// Adds a field at the end of the list as a new 2014 field of its kind is made (TSIndObj::TilfoejBeloebFelt
// and its siblings), in stored form: an amount with the four totals at the scrambled zero, a yes/no with
// both persons no, a toggle and a small number with both persons 0, an empty date and an empty text.
void TilfoejFelt(customer_data::TSIndObj& ind, customer_data::FeltKode kode, customer_data::FeltArt art);
void TilfoejFelter(customer_data::TSIndObj& ind, std::span<const NytFelt> felter);

class TidligereSkatRec;

// A year's tax customer into the year's flat record: the comment (33 characters), every field by the
// year's exchange (TidligereSkatRec::GemFelter), the representative's name, two address lines (30
// characters each) and telephone (8).
void GemKundeISkattePost(customer_data::TSKundeObj& kunde, TidligereSkatRec& rec);

// The stored form of a tax customer without reasons (every 2012 block, 2013 blocks before version 103):
// comment, return, notes, representative, version word, the three flag bytes and the rate.
void GemKundeUdenBegrundelse(const customer_data::TSKundeObj& kunde, base::TStrmDskObj& s);

// The loader of a RegId that the year does not know: no object, as for any unknown RegId.
std::unique_ptr<base::TObjStrmBase> UkendtIAaret(base::TStrmDskObj& s);

// An object that a year's block holds, as the year's own class: an object of any other class in its place
// makes the block damaged (the stream's load error).
template <class T, class Base>
T& AaretsKlasse(Base& obj) {
  auto* aarets = dynamic_cast<T*>(&obj);
  if (aarets == nullptr) throw base::ESDLoadError("Unexpected object: " + obj.ClassNameStr(), T::kRegId);
  return *aarets;
}

// The tax block "SKATKUNDE" of an earlier year around the year's own tax customer Kunde. A block whose
// customer is of another class fails the load. The year's block class derives from it and clones itself.
template <class Kunde>
class AarsSkatKundeBlok : public customer_data::TPrvdSkatKundeObj {
 public:
  AarsSkatKundeBlok() : TPrvdSkatKundeObj(std::make_unique<Kunde>()) {}
  explicit AarsSkatKundeBlok(base::TStrmDskObj& s) : TPrvdSkatKundeObj(s) { KundeObj(); }

  Kunde& KundeObj() { return AaretsKlasse<Kunde>(TPrvdSkatKundeObj::KundeObj()); }
};

}  // namespace quarel::conversion
