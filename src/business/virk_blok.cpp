/*
 * Moves the module's data between the customer file and the work area. Reading builds a block
 * object from the stream through a loader list, and HentVirkData then copies its records into
 * VirkData; saving stamps the work area, fills a new block from it and hands that to the file
 * writer. Slots count from 1 in the work area and from 0 in the block's list, and the order of the
 * list ties the two together. The aar2013 classes reuse the same templates with last year's
 * records.
 */
#include "business/virk_blok.h"

#include "base/dates.h"
#include "platform/codec.h"

namespace quarel::business {

using customer_data::TPrvdLoadListObj;

// ---- work area

VirkRecType& VirkData::Virk(int slot) {
  // Slot 1 is element 0, so both slot 0 and slot Antal() + 1 stop here before an index is formed.
  if (slot < 1 || slot > Antal()) base::RaiseRunError(201);
  return virk_[static_cast<std::size_t>(slot - 1)];
}

const VirkRecType& VirkData::Virk(int slot) const {
  if (slot < 1 || slot > Antal()) base::RaiseRunError(201);
  return virk_[static_cast<std::size_t>(slot - 1)];
}

VirkRecType& VirkData::TilfoejVirk() {
  // The default constructor reserves room for 20, so with this limit emplace_back need not
  // reallocate and references to earlier slots stay valid while businesses are added.
  if (Antal() >= kMaksVirk) throw base::Exception("VirkData.TilfoejVirk: at most 20 businesses");
  return virk_.emplace_back();
}

void VirkData::Nulstil() {
  KundeRec.Clear();
  virk_.clear();
}

// ---- stream classes

namespace detail {

// Reads in the order in which Save writes: the block head through the base class, the customer
// object, then the list.
template <class KundeObj, class VirkObj, class KundeRec, class VirkRec, class Self>
VirkBlokObj<KundeObj, VirkObj, KundeRec, VirkRec, Self>::VirkBlokObj(base::TStrmDskObj& s) : TPrvdDataBlockObj(s) {
  kundeObj_ = s.ReadNextIDAs<KundeObj>(KundeObj::kRegId);
  // The list is read here rather than as a plain object list: its count must be
  // one that a save of the module can have written, or the businesses past the
  // twentieth would be dropped by the next save.
  const std::uint16_t listeId = s.ReadU16();
  if (listeId != base::TObjList::kRegId)
    throw base::ESDIdWrong("VIRKKUNDE: RegId " + std::to_string(listeId) + " where the business list was expected",
                           listeId);
  const std::int16_t antal = s.ReadI16();
  if (antal < 0 || antal > kMaksVirk)
    throw EVirkDataBeskadiget("blokken har " + std::to_string(antal) + " virksomheder (højst " +
                              std::to_string(kMaksVirk) + ")");
  // One business takes a 2-byte RegId and its record: 5,159 bytes this year, so a count of 20
  // stands for 103,180 bytes.
  s.CheckCount(antal, static_cast<std::int64_t>(2 + VirkRec::kSize));
  virkList_ = std::make_unique<base::TObjList>();
  for (int i = 0; i < antal; ++i) virkList_->Add(s.ReadNextIDAs<VirkObj>(VirkObj::kRegId));
}

template <class KundeObj, class VirkObj, class KundeRec, class VirkRec, class Self>
void VirkBlokObj<KundeObj, VirkObj, KundeRec, VirkRec, Self>::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdDataBlockObj::WriteTxt(f, indent);
  const auto ind3 = static_cast<std::uint8_t>(indent + 3);
  f << std::string(ind3, ' ') << "KUNDEOBJ\n";
  kundeObj_->WriteTxt(f, ind3);
  f << std::string(ind3, ' ') << "VIRKLIST\n";
  virkList_->WriteTxt(f, ind3);
}

// The constructor and WriteTxt are defined in this source file only, so each set of record classes
// needs its instantiation here for other sources to link.
template class VirkBlokObj<TVKundeObj, TVVirkObj, VKundeType, VirkRecType, TPrvdVirkKundeObj>;
template class VirkBlokObj<aar2013::TVKundeObj13, aar2013::TVVirkObj13, aar2013::VKundeType, aar2013::VirkRecType,
                           aar2013::TPrvdVirkKundeObj13>;

}  // namespace detail

namespace {

void dumpLinje(std::ostream& f, std::uint8_t indent, const char* tekst) {
  f << std::string(indent + 3u, ' ') << tekst << '\n';
}

// The program's own list when the caller gives none; it never changes after it
// is built.
template <class Load>
const TPrvdLoadListObj& egenListe() {
  // One list per Load type, built at the first call and shared by later ones.
  struct Liste : TPrvdLoadListObj {
    Liste() { Add(std::make_unique<Load>()); }
  };
  static const Liste liste;
  return liste;
}

// The block's constructor does not know the file name, so damage is caught here and thrown again
// with the name in the text. Other exceptions pass through unchanged.
template <class Blok>
std::unique_ptr<Blok> laesBlok(const std::string& filNavn, const TPrvdLoadListObj* loaders) {
  try {
    return customer_data::LaesPrvdBlok<Blok>(platform::utf8Truncate(filNavn, 255), std::string(kVirkBlokNavn), loaders);
  } catch (const EVirkDataBeskadiget& e) {
    throw EVirkDataBeskadiget("Virksomhedsdata i kundefilen " + filNavn + " er beskadiget: " + e.what() +
                              ". Intet er åbnet.");
  }
  // A record cut short by the end of the file is damage too, not a reading fault of the disk.
  catch (const base::ESDReadError& e) {
    if (e.Code() != base::ESDIOError::kEndOfFile) throw;
    throw EVirkDataBeskadiget("Virksomhedsdata i kundefilen " + filNavn + " er beskadiget: blokken er afkortet" +
                              ". Intet er åbnet.");
  }
}

}  // namespace

void TVVirkObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdBaseObj::WriteTxt(f, indent);
  dumpLinje(f, indent, "VirkRec-udskrift ikke implementeret");
}

void TVKundeObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdBaseObj::WriteTxt(f, indent);
  dumpLinje(f, indent, "KundeRec-udskrift ikke implementeret");
}

void TPrvdVirkKundeObj::HentVirkData(VirkData& data) const {
  kundeObj_->GetRecord(data.KundeRec);
  // Emptying first makes the block's business 0 land in slot 1 and leaves room for 20. The bound
  // in the loop below is needed because AddVirk does not limit the list, while TilfoejVirk throws
  // at the twenty-first.
  data.FjernVirk();
  for (int i = 0; i < AntalVirk() && i < kMaksVirk; ++i) Virk(i)->GetRecord(data.TilfoejVirk());
}

void TPrvdVirkKundeObj::GemVirkData(const VirkData& data) {
  kundeObj_->SetRecord(data.KundeRec);
  // Without this a block filled twice would hold the businesses of both fills.
  virkList_->Clear();
  for (int slot = 1; slot <= data.Antal(); ++slot) {
    auto virk = std::make_unique<TVVirkObj>();
    virk->SetRecord(data.Virk(slot));
    AddVirk(std::move(virk));
  }
}

TVObjLoad::TVObjLoad() {
  Loaders.Register<TVVirkObj>();
  Loaders.Register<TVKundeObj>();
  Loaders.Register<TPrvdVirkKundeObj>();
}

std::unique_ptr<TPrvdVirkKundeObj> LaesVirkKunde(const std::string& filNavn, const TPrvdLoadListObj* loaders) {
  // A nil list selects the module's own, which knows just this year's classes.
  return laesBlok<TPrvdVirkKundeObj>(filNavn, loaders != nullptr ? loaders : &egenListe<TVObjLoad>());
}

bool GemVirkKunde(const std::string& filNavn, const TPrvdVirkKundeObj& blok, const TPrvdLoadListObj* loaders) {
  return customer_data::GemPrvdBlok(filNavn, blok, loaders != nullptr ? loaders : &egenListe<TVObjLoad>());
}

void StempelVirkData(VirkData& data, std::string_view operatoer) {
  data.KundeRec[VKundeType::Version] = kVirkRecordVersion;
  data.KundeRec[VKundeType::RetOpr] = operatoer;
  data.KundeRec[VKundeType::RetDato] = base::TodayDayNo();
  // The stamp goes into each record as a double, unlike the integer constant it comes from.
  for (int slot = 1; slot <= data.Antal(); ++slot)
    data.Virk(slot)[VirkRecType::Versionnr] = static_cast<double>(kVirkRecordVersion);
}

bool GemVirkArbejdsomraade(const std::string& filNavn, VirkData& data, std::string_view operatoer,
                           const TPrvdLoadListObj* loaders) {
  // Stamping has to come before GemVirkData, which copies the records into the block; later stamps
  // would not reach the file. The caller's work area keeps the new stamps even when the write
  // returns false.
  StempelVirkData(data, operatoer);
  TPrvdVirkKundeObj blok;
  blok.GemVirkData(data);
  return GemVirkKunde(filNavn, blok, loaders);
}

namespace aar2013 {

void TVVirkObj13::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdBaseObj::WriteTxt(f, indent);
  dumpLinje(f, indent, "VirkRec-udskrift ikke implementeret");
}

void TVKundeObj13::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdBaseObj::WriteTxt(f, indent);
  dumpLinje(f, indent, "KundeRec-udskrift ikke implementeret");
}

// These classes carry the same RegIds as this year's (10010, 10020 and 10030) but records of other
// sizes, so the two sets must not share a loader list.
TVObjLoad13::TVObjLoad13() {
  Loaders.Register<TVVirkObj13>();
  Loaders.Register<TVKundeObj13>();
  Loaders.Register<TPrvdVirkKundeObj13>();
}

std::unique_ptr<TPrvdVirkKundeObj13> LaesVirkKunde13(const std::string& filNavn) {
  return laesBlok<TPrvdVirkKundeObj13>(filNavn, &egenListe<TVObjLoad13>());
}

}  // namespace aar2013

}  // namespace quarel::business
