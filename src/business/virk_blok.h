#pragma once
// The block "VIRKKUNDE" (block kind 5) of the customer file, its three stream classes and the business
// module's work area.
//
// Stored layout under the bookmark: RegId 10030, the block head (DescStr, BookMarkStr "VIRKKUNDE", 32-bit
// Version), the customer object (RegId 10020 and the 12,780-byte VKundeType), the business list (RegId
// 105, a signed 16-bit count N of 0 to 20, then N times RegId 10010 and a 5,157-byte VirkRecType). A
// business's place in the list is its slot number 1..20.
//
// Last year's block has the same layout with 12,204- and 4,997-byte records; it is read by the classes of
// aar2013 only, through a loader list of their own that no other read meets.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/obj_list.h"
#include "business/virk_rec.h"
#include "customer_data/prvd_blocks.h"
#include "customer_data/prvd_container.h"

namespace quarel::business {

// ---- the module's fixed values

inline constexpr std::uint16_t kVirkRecordVersion = 100;
inline constexpr std::string_view kIndkomstAar = "2014";
inline constexpr std::string_view kKortIndkomstAar = "14";
inline constexpr std::string_view kSidsteAar = "2013";
inline constexpr std::string_view kNaesteAar = "2015";
inline constexpr std::string_view kTidligerePeriode = "2009-2012";
inline constexpr std::string_view kModulKode = "VIRK2014";
inline constexpr std::string_view kSkaermTekstFil = "QUARELVIRK2014.KTO";
inline constexpr std::string_view kHovedFil = "HeadVI14.dat";
inline constexpr std::string_view kFodFil = "FootVI14.dat";
inline constexpr std::string_view kHjaelpeFil = "QuarelVirk2014.chm";
inline constexpr std::string_view kTitelVirk = "Quarel:Zori 2014 Virksomhedsmodul";
inline constexpr std::string_view kTitelSkat = "Quarel:Zori 2014 Skattemodul";
inline constexpr std::string_view kTitelVirkSidsteAar = "Quarel:Zori 2013 Virksomhedsmodul";
inline constexpr std::string_view kTitelSkatSidsteAar = "Quarel:Zori 2013 Skattemodul";
inline constexpr std::string_view kVirkBlokNavn = "VIRKKUNDE";
inline constexpr int kMaksVirk = 20;

// A "VIRKKUNDE" block that cannot be what was written (a business count outside 0 to 20). The text is
// the Danish message naming the file.
class EVirkDataBeskadiget : public customer_data::EPrvdFilBeskadiget {
 public:
  using customer_data::EPrvdFilBeskadiget::EPrvdFilBeskadiget;
};

// ---- the module's work area: the customer record and at most 20 businesses

class VirkData {
 public:
  VirkData() { virk_.reserve(kMaksVirk); }

  VKundeType KundeRec;

  int Antal() const { return static_cast<int>(virk_.size()); }
  // Business slot 1..Antal(); another slot is run-time error 201.
  VirkRecType& Virk(int slot);
  const VirkRecType& Virk(int slot) const;
  // A new zero record in the next slot; more than 20 businesses raise base::Exception.
  VirkRecType& TilfoejVirk();
  // Every business removed.
  void FjernVirk() { virk_.clear(); }
  // The customer record zero and no business.
  void Nulstil();

 private:
  std::vector<VirkRecType> virk_;
};

// ---- the stream classes

namespace detail {

// A stream object that holds one business-module record as its bytes. Self is the named class.
template <class Rec, std::uint16_t Id, class Self>
class VirkRecordObj : public customer_data::TPrvdBaseObj {
 public:
  static constexpr std::uint16_t kRegId = Id;

  VirkRecordObj() = default;
  explicit VirkRecordObj(base::TStrmDskObj& s) : TPrvdBaseObj(s) {
    s.Read(rec_.Bytes().data(), static_cast<std::int32_t>(Rec::kSize));
  }

  void CopyTo(base::TObjBase& dest) const override {
    TPrvdBaseObj::CopyTo(dest);
    static_cast<VirkRecordObj&>(CastDest<Self>(dest)).rec_ = rec_;
  }
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(static_cast<const Self&>(*this)); }
  void Save(base::TStrmDskObj& s) const override {
    TPrvdBaseObj::Save(s);
    s.Write(rec_.Bytes().data(), static_cast<std::int32_t>(Rec::kSize));
  }
  std::uint16_t GetRegId() const override { return Id; }

  void SetRecord(const Rec& rec) { rec_ = rec; }
  void GetRecord(Rec& rec) const { rec = rec_; }
  const Rec& Record() const { return rec_; }

 private:
  Rec rec_;
};

// The block object: the customer object and the list of business objects, both owned.
template <class KundeObj, class VirkObj, class KundeRec, class VirkRec, class Self>
class VirkBlokObj : public customer_data::TPrvdDataBlockObj {
 public:
  VirkBlokObj() : kundeObj_(std::make_unique<KundeObj>()), virkList_(std::make_unique<base::TObjList>()) {
    SetBookMarkStr(std::string(kVirkBlokNavn));
  }
  // A business count outside 0 to 20 raises EVirkDataBeskadiget (without the file name, which the reader
  // adds).
  explicit VirkBlokObj(base::TStrmDskObj& s);

  void CopyTo(base::TObjBase& dest) const override {
    TPrvdDataBlockObj::CopyTo(dest);
    auto& d = static_cast<VirkBlokObj&>(CastDest<Self>(dest));
    d.kundeObj_ = base::CloneAs(*kundeObj_);
    d.virkList_ = base::CloneAs(*virkList_);
  }
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(static_cast<const Self&>(*this)); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override {
    TPrvdDataBlockObj::Save(s);
    kundeObj_->Save(s);
    virkList_->Save(s);
  }

  KundeObj& KundeObjekt() const { return *kundeObj_; }
  const base::TObjList& VirkListe() const { return *virkList_; }
  int AntalVirk() const { return virkList_->Count(); }
  // The business at a 0-based index; nil when the index is not below AntalVirk().
  VirkObj* Virk(int index) const {
    return index >= 0 && index < AntalVirk() ? &virkList_->template ItemAs<VirkObj>(index) : nullptr;
  }
  void AddVirk(std::unique_ptr<VirkObj> virk) { virkList_->Add(std::move(virk)); }

  // The customer record into kunde; every business (at most 20) into virk, replacing what it held.
  void HentVirkData(KundeRec& kunde, std::vector<VirkRec>& virk) const {
    kundeObj_->GetRecord(kunde);
    virk.clear();
    for (int i = 0; i < AntalVirk() && i < kMaksVirk; ++i) virk.push_back(Virk(i)->Record());
  }

 protected:
  std::unique_ptr<KundeObj> kundeObj_;
  std::unique_ptr<base::TObjList> virkList_;
};

}  // namespace detail

class TVVirkObj final : public detail::VirkRecordObj<VirkRecType, 10010, TVVirkObj> {
 public:
  using VirkRecordObj::VirkRecordObj;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
};

class TVKundeObj final : public detail::VirkRecordObj<VKundeType, 10020, TVKundeObj> {
 public:
  using VirkRecordObj::VirkRecordObj;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
};

class TPrvdVirkKundeObj final
    : public detail::VirkBlokObj<TVKundeObj, TVVirkObj, VKundeType, VirkRecType, TPrvdVirkKundeObj> {
 public:
  static constexpr std::uint16_t kRegId = 10030;
  using VirkBlokObj::VirkBlokObj;
  std::uint16_t GetRegId() const override { return kRegId; }

  // Copies the block into the work area.
  void HentVirkData(VirkData& data) const;
  // Fills the block from the work area: the customer record and one business object per slot, in order.
  void GemVirkData(const VirkData& data);
};

// Knows the three classes of the block.
class TVObjLoad : public customer_data::TPrvdObjLoad {
 public:
  TVObjLoad();
};

// The block of the customer file; nil when the file holds none or its version of block kind 5 is not
// 100. loaders: the program's loader list (one holding a TVObjLoad is used when nil). A missing file
// raises the stream's open error; a damaged block raises EVirkDataBeskadiget naming the file.
std::unique_ptr<TPrvdVirkKundeObj> LaesVirkKunde(const std::string& filNavn,
                                                 const customer_data::TPrvdLoadListObj* loaders = nullptr);
// Writes the block into the customer file: a missing file is created with the block alone, an existing
// one gets the block replaced after the version check. True on success.
bool GemVirkKunde(const std::string& filNavn, const TPrvdVirkKundeObj& blok,
                  const customer_data::TPrvdLoadListObj* loaders = nullptr);

// The stamps of a save: Version 100, each Versionnr 100.0, RetOpr the operator's initials, RetDato today.
void StempelVirkData(VirkData& data, std::string_view operatoer);

// The save of the module's work area: the versions stamped (Version 100, each Versionnr 100.0), RetOpr
// the operator's initials, RetDato today, then the block written. True on success.
bool GemVirkArbejdsomraade(const std::string& filNavn, VirkData& data, std::string_view operatoer,
                        const customer_data::TPrvdLoadListObj* loaders = nullptr);

namespace aar2013 {

class TVVirkObj13 final : public detail::VirkRecordObj<VirkRecType, 10010, TVVirkObj13> {
 public:
  using VirkRecordObj::VirkRecordObj;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
};

class TVKundeObj13 final : public detail::VirkRecordObj<VKundeType, 10020, TVKundeObj13> {
 public:
  using VirkRecordObj::VirkRecordObj;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
};

class TPrvdVirkKundeObj13 final
    : public detail::VirkBlokObj<TVKundeObj13, TVVirkObj13, VKundeType, VirkRecType, TPrvdVirkKundeObj13> {
 public:
  static constexpr std::uint16_t kRegId = 10030;
  using VirkBlokObj::VirkBlokObj;
  std::uint16_t GetRegId() const override { return kRegId; }
};

class TVObjLoad13 : public customer_data::TPrvdObjLoad {
 public:
  TVObjLoad13();
};

// Last year's block, read through a loader list that holds only a TVObjLoad13.
std::unique_ptr<TPrvdVirkKundeObj13> LaesVirkKunde13(const std::string& filNavn);

}  // namespace aar2013

}  // namespace quarel::business
