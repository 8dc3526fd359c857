/*
 * Reads, writes and copies the fields shared by named blocks, and turns a RegId into an object
 * read from the stream. TPrvdStrmObj::CreateObjById asks the base stream, then PrvdCreateObjById,
 * then the program's loaders, and answers the first object it gets. A RegId unknown to all of them
 * gives nil.
 */
#include "customer_data/prvd_blocks.h"

#include <ostream>

#include "customer_data/kunde_liste.h"
#include "customer_data/prvd_small_blocks.h"
#include "customer_data/prvd_stamdata.h"
#include "platform/codec.h"

namespace quarel::customer_data {

// ---- TPrvdDataBlockObj

TPrvdDataBlockObj::TPrvdDataBlockObj(base::TStrmDskObj& s) : TPrvdBaseObj(s) {
  // The reads must follow the order of Save. The class declares version_ between the two strings,
  // and an initialiser list would run in that order, so the fields are assigned in the body.
  descStr_ = s.ReadShortStr();
  bookMarkStr_ = s.ReadShortStr();
  version_ = s.ReadI32();
}

// Cut here and not in Save, so that GetBookMarkStr answers the very name that will be stored and
// compared.
void TPrvdDataBlockObj::SetBookMarkStr(const std::string& name) { bookMarkStr_ = platform::utf8Truncate(name, 255); }

void TPrvdDataBlockObj::SetDescStr(const std::string& desc) { descStr_ = platform::utf8Truncate(desc, 255); }

// A new field has to be added here, in the load constructor and in Save alike.
void TPrvdDataBlockObj::CopyTo(base::TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  auto& d = CastDest<TPrvdDataBlockObj>(dest);
  d.descStr_ = descStr_;
  d.bookMarkStr_ = bookMarkStr_;
  d.version_ = version_;
}

void TPrvdDataBlockObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdBaseObj::WriteTxt(f, indent);
  const std::string pad(static_cast<std::size_t>(indent) + 3, ' ');
  f << pad << "DescStr     =" << descStr_ << '\n';
  f << pad << "BookMarkStr =" << bookMarkStr_ << '\n';
  f << pad << "Version     =" << version_ << '\n';
}

void TPrvdDataBlockObj::Save(base::TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  s.WriteShortStr(descStr_);
  s.WriteShortStr(bookMarkStr_);
  s.WriteI32(version_);
}

// ---- validator and loaders

bool TPrvdBlockHeaderValidatorObj::IsValid(const std::string& /*headerText*/,
                                           const base::TStrmBookMarkHeader& /*bookMarkHeader*/) const {
  return true;
}

std::unique_ptr<base::TObjStrmBase> TPrvdObjLoad::LoadObj(std::uint16_t regId, base::TStrmDskObj& s) const {
  const base::TObjLoaderRegistry::Entry* entry = Loaders.Find(regId);
  return entry != nullptr ? entry->factory(s) : nullptr;
}

void TPrvdLoadListObj::Add(std::unique_ptr<TPrvdObjLoad> loader) {
  // A null loader is dropped, which lets CreateObjById use GetLoader(i) without a test.
  if (loader) loaders_.push_back(std::move(loader));
}

const TPrvdObjLoad* TPrvdLoadListObj::GetLoader(std::uint16_t index) const {
  return index < loaders_.size() ? loaders_[index].get() : nullptr;
}

// ---- the stream

TPrvdStrmObj::TPrvdStrmObj(const TPrvdLoadListObj* loaders) : loaders_(loaders) {}

std::unique_ptr<base::TObjStrmBase> TPrvdStrmObj::CreateObjById(std::uint16_t regId) {
  // A loader cannot replace a class of the base library or the container, because those RegIds are
  // answered before it is asked.
  if (auto obj = TStrmDskObj::CreateObjById(regId)) return obj;
  if (auto obj = PrvdCreateObjById(regId, *this)) return obj;
  if (loaders_ != nullptr) {
    for (std::uint16_t i = 0; i < loaders_->Count(); ++i)
      if (auto obj = loaders_->GetLoader(i)->LoadObj(regId, *this)) return obj;
  }
  return nullptr;
}

namespace {

// A container class left out here would have its RegId passed on to the loaders.
base::TObjLoaderRegistry MakeOwnClasses() {
  base::TObjLoaderRegistry r;
  r.Register<TPrvdBaseObj>();
  r.Register<TPrvdDataBlockObj>();
  r.Register<TPrvdStamdataObj>();
  r.Register<TPrvdOprObj>();
  r.Register<TPrvdOprListObj>();
  r.Register<TPrvdLandeObj>();
  r.Register<TPrvdLandeListObj>();
  r.Register<TPrvdLbnrKommentarObj>();
  r.Register<TPrvdOverfoerselObj>();
  r.Register<TPrvdKundeBlockObj>();
  return r;
}

}  // namespace

std::unique_ptr<base::TObjStrmBase> PrvdCreateObjById(std::uint16_t regId, base::TStrmDskObj& s) {
  // Built once, at the first call; the language makes this initialisation thread-safe.
  static const base::TObjLoaderRegistry ownClasses = MakeOwnClasses();
  const base::TObjLoaderRegistry::Entry* entry = ownClasses.Find(regId);
  return entry != nullptr ? entry->factory(s) : nullptr;
}

}  // namespace quarel::customer_data
