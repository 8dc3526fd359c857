/*
 * Reads the holdings block of a customer file into three lists of records. LaesAnlaeg2PR gives the
 * container a validator and a loader list; the validator stores the header's version in the global
 * Anlaeg2PRVersion, and the record constructors pick their stream layout by it. The header must
 * therefore be validated before a record is loaded, and one block read to its end before the next
 * header is looked at. Field tables give the stream order of each class, and the block checks its
 * lists after loading.
 */
#include "accounting/holdings_block.h"

#include <algorithm>
#include <utility>

#include "customer_data/prvd_container.h"

namespace quarel::accounting {
namespace {

using schema::Fld;
using schema::FldAt;

// Anlaeg2PRVersion as the version the tables compare with; any stored value keeps its order against the
// thresholds.
std::uint16_t HoldingsLayout() {
  // The clamp must come before the cast: -1 would turn into 65535 and pass for the newest layout,
  // but clamped it is 0. The upper limit keeps the result below kAlways.
  return static_cast<std::uint16_t>(std::clamp<std::int32_t>(Anlaeg2PRVersion, 0, schema::kAlways - 1));
}

// The fields Tal[First] to Tal[First + sizeof...(I) - 1] of C.
template <class C, std::size_t First, std::size_t... I>
constexpr auto TalFields(std::index_sequence<I...>) {
  // Makes one table entry per index: First 9 with two indexes gives Tal[9] and Tal[10].
  return std::array{FldAt<&C::Tal, First + I>(nullptr)...};
}

// Appends fields at position at and moves it on, so the order of the Put calls is the stream
// order. The tables are built at compile time: an entry beyond the declared size fails to compile,
// but one too few leaves an unset entry at the end, so the size must equal the number of entries.
template <class C, std::size_t N>
constexpr void Put(std::array<schema::Field<C>, N>& table, std::size_t& at, const auto& fields) {
  for (const auto& f : fields) table[at++] = f;
}

template <class T>
T& RecordAt(const base::TObjList& list, std::int32_t index, const char* getter) {
  // In an empty list index 0 is refused too, as 0 >= Count().
  if (index < 0 || index >= list.Count())
    throw base::Exception(std::string("TAPData2PrObj.") + getter + ": Index out of bounds: " + std::to_string(index));
  return list.ItemAs<T>(index);
}

// The program that wrote the block is not ours: a list must hold records of its own class only.
template <class T>
void CheckRecords(const base::TObjList& list) {
  for (std::int32_t i = 0; i < list.Count(); ++i) {
    // A null item, or one that is no TObjStrmBase, becomes null here and is reported with RegId 0.
    const auto* item = dynamic_cast<const base::TObjStrmBase*>(list.GetItem(i));
    if (!base::IsSameClass<T>(item)) {
      const std::int32_t found = item != nullptr ? item->GetRegId() : 0;
      throw base::ESDIdWrong("TAPData2PrObj: ID wrong:RegId=" + std::to_string(found), found);
    }
  }
}

}  // namespace

std::int32_t VersionTilAar(std::int32_t version) {
  // Ten bounds make nine half-open ranges. 430 lies between 400 and 500, so y is 3 and the year
  // 2008; 99 and 1000 are in no range and give -1.
  static constexpr std::array<std::int32_t, 10> kBounds = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
  for (std::size_t y = 0; y + 1 < kBounds.size(); ++y)
    if (version >= kBounds[y] && version < kBounds[y + 1]) return 2005 + static_cast<std::int32_t>(y);
  return -1;
}

// ---- the holding records

TAPAktieObj::TAPAktieObj(base::TStrmDskObj& s) : TSchemaObj(s) { LoadFields(s, HoldingsLayout()); }

schema::Table<TAPAktieObj> TAPAktieObj::Fields() {
  using C = TAPAktieObj;
  static constexpr auto kFields = [] {
    // Six leading fields, 33 amounts, the skipped bytes and EkstraFlag: 41 entries.
    std::array<schema::Field<C>, 33 + 8> f{};
    std::size_t at = 0;
    Put(f, at, std::array{Fld<&C::Tekst>(nullptr), Fld<&C::Andel>(nullptr).Default(-1.0), Fld<&C::RegNr>(nullptr),
                          Fld<&C::KontoNr>(nullptr), Fld<&C::FondsKode>(nullptr), Fld<&C::FType>(nullptr)});
    Put(f, at, TalFields<C, 0>(std::make_index_sequence<33>()));
    // Layouts 350 to 429 hold 16 bytes here that no member keeps. Without the skip, layout 410
    // would fill EkstraFlag from them; in layout 430 EkstraFlag follows Tal[32] directly.
    f[at++] = schema::Skip<C>(2 * 8).Since(350).Before(430);
    f[at++] = Fld<&C::EkstraFlag>(nullptr).Since(410);
    return f;
  }();
  return kFields;
}

// The version is passed explicitly because the one-argument LoadFields would read by
// LoadVersion(), not by the version of the holdings block.
TAPObligationObj::TAPObligationObj(base::TStrmDskObj& s) : TSchemaObj(s) { LoadFields(s, HoldingsLayout()); }

schema::Table<TAPObligationObj> TAPObligationObj::Fields() {
  using C = TAPObligationObj;
  static constexpr auto kFields = [] {
    // No entry has a version limit, so bond records are read alike in every layout.
    std::array<schema::Field<C>, 6 + 29> f{};
    std::size_t at = 0;
    // The kind stands before the texts here.
    Put(f, at, std::array{Fld<&C::Tekst>(nullptr), Fld<&C::Andel>(nullptr).Default(-1.0), Fld<&C::FType>(nullptr),
                          Fld<&C::RegNr>(nullptr), Fld<&C::KontoNr>(nullptr), Fld<&C::FondsKode>(nullptr)});
    Put(f, at, TalFields<C, 0>(std::make_index_sequence<29>()));
    return f;
  }();
  return kFields;
}

TAPInvBevisObj::TAPInvBevisObj(base::TStrmDskObj& s) : TSchemaObj(s) { LoadFields(s, HoldingsLayout()); }

schema::Table<TAPInvBevisObj> TAPInvBevisObj::Fields() {
  using C = TAPInvBevisObj;
  static constexpr auto kFields = [] {
    // The 41 amounts are put in runs of 9, 2, 4, 4 and 22, so that two runs can carry a version
    // limit. The runs must go on adding up to 41 without a gap.
    std::array<schema::Field<C>, 6 + 41 + 3> f{};
    std::size_t at = 0;
    Put(f, at, std::array{Fld<&C::Tekst>(nullptr), Fld<&C::Andel>(nullptr).Default(-1.0), Fld<&C::RegNr>(nullptr),
                          Fld<&C::KontoNr>(nullptr), Fld<&C::FondsKode>(nullptr),
                          Fld<&C::PapirType>(nullptr).Since(410)});
    Put(f, at, TalFields<C, 0>(std::make_index_sequence<9>()));
    // In layout 400 these two are not in the stream, and Tal[11] follows Tal[8].
    for (const auto& t : TalFields<C, 9>(std::make_index_sequence<2>())) f[at++] = t.Since(410);
    Put(f, at, TalFields<C, 11>(std::make_index_sequence<4>()));
    for (const auto& t : TalFields<C, 15>(std::make_index_sequence<4>())) f[at++] = t.Since(300);
    Put(f, at, TalFields<C, 19>(std::make_index_sequence<22>()));
    f[at++] = schema::Skip<C>(6 * 8).Since(350).Before(430);
    f[at++] = Fld<&C::EkstraByte>(nullptr).Since(350);
    // The kind comes last here and only from layout 420, whereas share and bond records hold it
    // before the amounts in every layout.
    f[at++] = Fld<&C::FType>(nullptr).Since(420);
    return f;
  }();
  return kFields;
}

// ---- the block

TAPData2PrObj::TAPData2PrObj() {
  SetBookMarkStr(std::string(kBlokAnlaeg2PR));
  // The list pointers are null until this call gives them their empty lists, which the counts and
  // getters rely on.
  InitFields();
}

TAPData2PrObj::TAPData2PrObj(base::TStrmDskObj& s) : TSchemaObj(s) {
  // The block's own table has no version limits, so the version used here does not affect its
  // three lists; the records inside them follow HoldingsLayout().
  LoadFields(s);
  CheckRecords<TAPAktieObj>(*AktieList);
  CheckRecords<TAPInvBevisObj>(*InvBevisList);
  CheckRecords<TAPObligationObj>(*ObligationList);
}

schema::Table<TAPData2PrObj> TAPData2PrObj::Fields() {
  using C = TAPData2PrObj;
  static constexpr std::array kFields = {
      Fld<&C::AktieList>(nullptr),
      Fld<&C::InvBevisList>(nullptr),
      Fld<&C::ObligationList>(nullptr),
  };
  return kFields;
}

TAPAktieObj& TAPData2PrObj::GetAktieObj(std::int32_t index) const {
  return RecordAt<TAPAktieObj>(*AktieList, index, "GetAktieObj");
}

TAPInvBevisObj& TAPData2PrObj::GetInvBevisObj(std::int32_t index) const {
  return RecordAt<TAPInvBevisObj>(*InvBevisList, index, "GetInvBevisObj");
}

TAPObligationObj& TAPData2PrObj::GetObligationObj(std::int32_t index) const {
  return RecordAt<TAPObligationObj>(*ObligationList, index, "GetObligationObj");
}

// ---- reading

bool TAPData2PrValidatorObj::IsValid(const std::string& /*headerText*/,
                                     const base::TStrmBookMarkHeader& bookMarkHeader) const {
  // Stored before the test, because the records loaded after an accepted header read it. A refused
  // version stays in the global as well.
  Anlaeg2PRVersion = bookMarkHeader.Version;
  // The year test sets the lower limit and the comparison the upper one: 399 gives 2007 and fails,
  // 430 passes, and 431 gives 2008 but is too new.
  return VersionTilAar(bookMarkHeader.Version) == VersionTilAar(kAnlaeg2PRSidsteVersion) &&
         bookMarkHeader.Version <= kAnlaeg2PRSidsteVersion;
}

TAPObjLoad::TAPObjLoad() {
  Loaders.Register<TAPBasisObj>();
  Loaders.Register<TAPAktieObj>();
  Loaders.Register<TAPObligationObj>();
  Loaders.Register<TAPInvBevisObj>();
  Loaders.Register<TAPData2PrObj>();
}

const customer_data::TPrvdLoadListObj& APLoadList() {
  static customer_data::TPrvdLoadListObj list;
  // The initialiser of a local static runs once, even when several threads call first, so the
  // loader is added a single time.
  static const bool filled = (list.Add(std::make_unique<TAPObjLoad>()), true);
  static_cast<void>(filled);
  return list;
}

std::unique_ptr<TAPData2PrObj> LaesAnlaeg2PR(const std::string& fileName, const TAPData2PrValidatorObj& validator,
                                             const customer_data::TPrvdLoadListObj& loaders) {
  customer_data::TPrivDataObj container(&loaders);
  std::unique_ptr<base::TStrmBookMarkHeader> header;
  // Passed whole: cut to 255 characters, a long Linux path could name another file, or none.
  std::unique_ptr<base::TObjStrmBase> obj =
      container.LoadBlockValidated(fileName, std::string(kBlokAnlaeg2PR), validator, header);
  if (!obj) return nullptr;
  auto* block = dynamic_cast<TAPData2PrObj*>(obj.get());
  if (block == nullptr) throw base::EInvalidCast("Invalid class typecast");
  // Released only after the cast has succeeded: on a wrong class obj still owns the object and
  // destroys it during the throw.
  obj.release();
  return std::unique_ptr<TAPData2PrObj>(block);
}

}  // namespace quarel::accounting
