/*
 * Loads, saves, resets, copies and dumps the "SKATKUNDE" block and the tax customer inside it.
 * LaesSkatKundeBlok starts a load, and the stream constructors then read the nested objects in the
 * order the Save methods write them. Two older layouts are accepted: the block version tells
 * whether the reasons are stored, while missing business accounts are recognised by a wrong id at
 * the end. Resets and copies go from the block through the customer to its parts, which are owned
 * by unique pointers. The rate setting and the last block version are shared by the whole program.
 */
#include "customer_data/skat_kunde.h"

#include <stdexcept>

#include "base/texts.h"
#include "customer_data/ejendom.h"
#include "customer_data/prvd_container.h"
#include "customer_data/prvd_header.h"
#include "customer_data/skat_hjaelp.h"
#include "customer_data/skat_loader.h"
#include "customer_data/virk_regnsk.h"
#include "customer_data/work_areas.h"

namespace quarel::customer_data {

using base::TStrmDskObj;

// Read when a tax customer is constructed or fully reset, so a later change does not reach
// customers that already exist.
double TSKundeObj::ProgramVirkSkattesats = 0.0;
// Holds 100 until the first read; after that each LaesSkatKundeBlok call that gets as far as
// loading overwrites it, failed loads included.
std::uint16_t SkatKundeBlokVersion = 100;

namespace {

// Every item of a list read from a block is of class T, or the block is damaged.
template <class T>
void KontrollerListe(const base::TObjList& liste, const char* hvor) {
  // An empty list passes, and so do classes derived from T. The first other item ends the load, so
  // later code can rely on the class of the items.
  for (std::int32_t i = 0; i < liste.Count(); ++i)
    if (dynamic_cast<const T*>(liste.GetItem(i)) == nullptr)
      throw base::ESDLoadError(std::string(hvor) + ": Unexpected object: " + liste.GetItem(i)->ClassNameStr(),
                               T::kRegId);
}

// Gives a list with one new object, used both for a reset block and for an older block without
// accounts. A newly constructed block starts with an empty list instead.
std::unique_ptr<base::TObjList> NyVirkRegnskListe() {
  auto liste = std::make_unique<base::TObjList>();
  liste->Add(std::make_unique<TSSpcVirkRegnskOplObj>());
  return liste;
}

}  // namespace

// ---- TSKundeObj

TSKundeObj::TSKundeObj() : TSKundeObj(std::make_unique<TSIndObj>()) {}

// Takes ownership of the return, which must not be null since IndObj dereferences it unchecked.
TSKundeObj::TSKundeObj(std::unique_ptr<TSIndObj> ind)
    : ind_(std::move(ind)),
      bem_(std::make_unique<TSBemObj>()),
      begrund_(std::make_unique<TSBegrundObj>()),
      repr_(std::make_unique<TSReprObj>()) {}

// SidsteBlokVersion must already be that of the block being loaded, because it decides whether a
// reasons record is expected.
TSKundeObj::TSKundeObj(TStrmDskObj& s) : TSKundeObj(s, SidsteBlokVersion, 101) {}

TSKundeObj::TSKundeObj(TStrmDskObj& s, std::uint16_t blokVersion, std::uint16_t begrundFraVersion) : TPrvdBaseObj(s) {
  // Version holds the block version only during the load; the value stored in the record replaces
  // it further down.
  Version = blokVersion;
  LaesTekst(s, kommentar_);
  ind_ = s.ReadNextIDAs<TSIndObj>(TSIndObj::kRegId);
  bem_ = s.ReadNextIDAs<TSBemObj>(TSBemObj::kRegId);
  // With block version 100 and a limit of 101 nothing is read here, so the stream still stands at
  // the representative. Reading anyway would meet the wrong record.
  begrund_ = Version >= begrundFraVersion ? s.ReadNextIDAs<TSBegrundObj>(TSBegrundObj::kRegId)
                                          : std::make_unique<TSBegrundObj>();
  repr_ = s.ReadNextIDAs<TSReprObj>(TSReprObj::kRegId);
  // From here the values are raw, without ids, so a changed order or width would shift everything
  // after them unnoticed by an id check.
  Version = s.ReadU16();
  DispositionGennemfoert = s.ReadU8();
  VirkActive = s.ReadU8();
  VirkOverfoert = s.ReadU8();
  VirkSkattesats = s.ReadDouble();
}

void TSKundeObj::HentFraSkattePost(SkatRecType& rec) {
  if (kommentar_.GetValue().empty()) kommentar_.SetValue(rec.Kommentar());
  ind_->HentFraSkattePost(rec);
}

void TSKundeObj::GemISkattePost(SkatRecType& rec) {
  rec.SetKommentar(kommentar_.GetValue());
  ind_->GemISkattePost(rec);
}

void TSKundeObj::Nulstil(int person, int part, bool fuld) {
  if (fuld) {
    kommentar_.SetValue("");
    Version = kNyVersion;
    DispositionGennemfoert = 1;
    VirkActive = 0;
    VirkOverfoert = 0;
    // The rate is the program's setting at the time of the reset, not the one the customer
    // recorded before.
    VirkSkattesats = ProgramVirkSkattesats;
    repr_->Nulstil();
    for (int p = 1; p <= 2; ++p) ind_->Frivillige().GetSpcFelt(p).SetTotal(0.0);
    return;
  }
  // The check comes before the three parts are touched, so a wrong person number changes nothing.
  // The part is passed on unchecked.
  if (person != 1 && person != 2) throw std::out_of_range("TSKundeObj.Nulstil: person " + std::to_string(person));
  ind_->NulstilFelter(person, part);
  bem_->NulstilPerson(person);
  begrund_->NulstilPerson(person);
}

void TSKundeObj::CopyTo(base::TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  auto& d = CastDest<TSKundeObj>(dest);
  // Going on with the same object would replace its parts by clones and end references taken from
  // IndObj and the other accessors.
  if (&d == this) return;
  d.kommentar_.SetValue(kommentar_.GetValue());
  d.ind_ = base::CloneAs(*ind_);
  d.bem_ = base::CloneAs(*bem_);
  d.begrund_ = base::CloneAs(*begrund_);
  d.repr_ = base::CloneAs(*repr_);
  // A copy that lost these would, once saved, tell the business module that its disposition is current
  // and forget the rate it recorded.
  d.Version = Version;
  d.DispositionGennemfoert = DispositionGennemfoert;
  d.VirkActive = VirkActive;
  d.VirkOverfoert = VirkOverfoert;
  d.VirkSkattesats = VirkSkattesats;
}

void TSKundeObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdBaseObj::WriteTxt(f, indent);
  const auto sub = static_cast<std::uint8_t>(indent + 5);
  TxtLinje(f, indent, "Kommentar       =" + kommentar_.GetValue());
  TxtLinje(f, indent, "IndObj");
  ind_->WriteTxt(f, sub);
  TxtLinje(f, indent, "BemObj");
  bem_->WriteTxt(f, sub);
  TxtLinje(f, indent, "BegrundObj");
  begrund_->WriteTxt(f, sub);
  TxtLinje(f, indent, "ReprObj");
  repr_->WriteTxt(f, sub);
  TxtLinje(f, indent, "Version         =" + std::to_string(Version));
}

void TSKundeObj::Save(TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  kommentar_.Save(s);
  ind_->Save(s);
  bem_->Save(s);
  // The reasons are written even if the loaded block had none, so the saved block needs a block
  // version for which the reader expects them.
  begrund_->Save(s);
  repr_->Save(s);
  s.WriteU16(Version);
  s.WriteU8(DispositionGennemfoert);
  s.WriteU8(VirkActive);
  s.WriteU8(VirkOverfoert);
  s.WriteDouble(VirkSkattesats);
}

// ---- TPrvdSkatKundeObj

TPrvdSkatKundeObj::TPrvdSkatKundeObj() : TPrvdSkatKundeObj(std::make_unique<TSKundeObj>()) {}

TPrvdSkatKundeObj::TPrvdSkatKundeObj(std::unique_ptr<TSKundeObj> kunde)
    : kunde_(std::move(kunde)),
      ejendomme_(std::make_unique<base::TObjList>()),
      virkRegnsk_(std::make_unique<base::TObjList>()) {
  // The same constant is the name LaesSkatKundeBlok asks for.
  SetBookMarkStr(std::string(kBlokSkatKunde));
}

TPrvdSkatKundeObj::TPrvdSkatKundeObj(TStrmDskObj& s) : TPrvdDataBlockObj(s) {
  kunde_ = s.ReadNextIDAs<TSKundeObj>(TSKundeObj::kRegId);
  udlandActive_ = s.ReadU8();
  // Only 1 announces a foreign-income record. Another value is kept with no holder, and Save then
  // writes the byte without a record, so the layout still matches.
  if (udlandActive_ == 1) udland_ = s.ReadNextIDAs<TSUdlandObj>(TSUdlandObj::kRegId);
  // Read errors and items of a wrong class both become EEjendomLoadError, which lets a caller tell
  // damaged properties from other damage.
  try {
    ejendomme_ = s.ReadNextIDAs<base::TObjList>(base::TObjList::kRegId);
    KontrollerListe<TSSpcEjdObj>(*ejendomme_, "TPrvdSkatKundeObj.Load");
  } catch (const std::exception&) {
    throw EEjendomLoadError("Ejendomme kunne ikke indlæses");
  }
  PRActive = s.ReadU8();
  AnlaegActive = s.ReadU8();
  // Blocks stored before the business accounts existed end here.
  const std::int64_t foer = s.GetStrmPos();
  // The stream position separates two cases with the same exception: unchanged means that no list
  // is stored, moved means that a list had begun and is damaged.
  try {
    virkRegnsk_ = s.ReadNextIDAs<base::TObjList>(base::TObjList::kRegId);
  } catch (const base::ESDIdWrong&) {
    if (s.GetStrmPos() != foer) throw;  // a wrong id inside the list itself
    virkRegnsk_ = NyVirkRegnskListe();
  }
  // Stands outside the try, so an item of a wrong class is reported as damage and not taken for an
  // older block.
  KontrollerListe<TSSpcVirkRegnskOplObj>(*virkRegnsk_, "TPrvdSkatKundeObj.Load");
}

TPrvdSkatKundeObj::~TPrvdSkatKundeObj() = default;

std::uint8_t TPrvdSkatKundeObj::SetUdlandActive(std::uint8_t on) {
  // Any nonzero value becomes 1, so 5 and 1 count as the same state in the comparison below.
  on = on != 0 ? 1 : 0;
  // Switching on twice must keep the existing holder with its contents.
  if (on == udlandActive_) return on;
  // The holder is replaced before the flag is set; if the allocation throws, flag and pointer
  // still agree.
  udland_ = on == 1 ? std::make_unique<TSUdlandObj>() : nullptr;
  udlandActive_ = on;
  return on;
}

std::string TPrvdSkatKundeObj::FeltKode(int feltNr) { return base::ZeroPadLeft(std::to_string(feltNr), 4); }

// Person 0 works only together with fuld, since the customer's reset otherwise throws before the
// lists are touched. With person 1 or 2 the properties, foreign income and business accounts stay.
// PRActive and AnlaegActive are not changed in either case.
void TPrvdSkatKundeObj::Nulstil(int person, int part, bool fuld) {
  kunde_->Nulstil(person, part, fuld);
  if (person != 0) return;
  ejendomme_->Clear();
  SetUdlandActive(0);
  virkRegnsk_ = NyVirkRegnskListe();
}

void TPrvdSkatKundeObj::CopyTo(base::TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  auto& d = CastDest<TPrvdSkatKundeObj>(dest);
  if (&d == this) return;
  d.kunde_ = base::CloneAs(*kunde_);
  d.udlandActive_ = udlandActive_;
  // The holder is null while foreign income is off, and there is then nothing to clone.
  d.udland_ = udland_ ? base::CloneAs(*udland_) : nullptr;
  d.ejendomme_ = base::CloneAs(*ejendomme_);
  d.virkRegnsk_ = base::CloneAs(*virkRegnsk_);
  // Lost in a copy, these would let a saved copy drop the accounting module's and the securities
  // program's data from the export and open the tax data to imports that overwrite them.
  d.PRActive = PRActive;
  d.AnlaegActive = AnlaegActive;
}

void TPrvdSkatKundeObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdDataBlockObj::WriteTxt(f, indent);
  TxtLinje(f, indent, "KundeObj");
  kunde_->WriteTxt(f, static_cast<std::uint8_t>(indent + 5));
  TxtLinje(f, indent, "UdlandActive    =" + base::BoolToTrueFalse(udlandActive_ == 1));
  if (udland_) {
    TxtLinje(f, indent, "UdlandObj");
    udland_->WriteTxt(f, static_cast<std::uint8_t>(indent + 5));
  }
}

void TPrvdSkatKundeObj::Save(TStrmDskObj& s) const {
  TPrvdDataBlockObj::Save(s);
  kunde_->Save(s);
  s.WriteU8(udlandActive_);
  // Written only when a holder exists, right after the flag by which the reader decides whether to
  // expect it.
  if (udland_) udland_->Save(s);
  ejendomme_->Save(s);
  s.WriteU8(PRActive);
  s.WriteU8(AnlaegActive);
  virkRegnsk_->Save(s);
}

// ---- the block in the customer file

std::unique_ptr<TPrvdSkatKundeObj> LaesSkatKundeBlok(const std::string& fileName) {
  TPrivDataObj container(&SkatLoadList());
  std::unique_ptr<base::TObjStrmBase> obj;
  try {
    obj = container.LoadBlock(fileName, std::string(kBlokSkatKunde));
  } catch (...) {
    // The version is recorded before the exception goes on, so a caller can still see which
    // version failed.
    SkatKundeBlokVersion = container.BlockVersion;
    throw;
  }
  // Set before the test for a missing block, so it is also known when nullptr is returned.
  SkatKundeBlokVersion = container.BlockVersion;
  if (!obj) return nullptr;
  auto* blok = dynamic_cast<TPrvdSkatKundeObj*>(obj.get());
  if (blok == nullptr) throw base::EInvalidCast("Invalid class typecast");
  // Ownership is given up only after the cast has succeeded; on the throw above, obj still frees
  // the object.
  obj.release();
  return std::unique_ptr<TPrvdSkatKundeObj>(blok);
}

bool GemSkatKundeBlok(const std::string& fileName, const TPrvdSkatKundeObj& block) {
  return GemPrvdBlok(fileName, block, &SkatLoadList());
}

}  // namespace quarel::customer_data
