#pragma once
// The tax data of a customer as the customer file stores them: the block "SKATKUNDE" with the tax
// customer (the return's field objects, tax-card notes, reasons, representative and the flags through
// which the tax module and the business module coordinate), the foreign income, the properties, the
// links to the accounting and securities data, and the business-accounts information. The business and
// accounting modules read and write the same block, so its stream layout is shared by every program.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "base/obj_list.h"
#include "base/obj_values.h"
#include "base/strm_dsk.h"
#include "base/xml_transformer.h"
#include "customer_data/prvd_blocks.h"
#include "customer_data/sind_obj.h"
#include "customer_data/skat_rec.h"
#include "customer_data/skattekort_noter.h"
#include "customer_data/udland_obj.h"

namespace quarel::customer_data {

// The property list of a "SKATKUNDE" block could not be read; the whole block is unreadable.
class EEjendomLoadError : public base::EStrmDskError {
 public:
  using base::EStrmDskError::EStrmDskError;
};

// The tax customer. Record after the RegId: the comment (107), the return (9070), the tax-card notes
// (9080), the reasons (9081, from block version 101), the representative (9090), then the raw 16-bit
// Version, the flag bytes DispositionGennemfoert, VirkActive, VirkOverfoert and the 8-byte VirkSkattesats.
class TSKundeObj : public TPrvdBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 9110;
  static constexpr std::uint16_t kNyVersion = 100;

  // The business-scheme rate that a new or reset tax customer records: 0 in the tax module; the business
  // module sets its own setting at start.
  static double ProgramVirkSkattesats;

  TSKundeObj();
  // Reads the layout of the block version being loaded (SidsteBlokVersion); a block of version 100 has no
  // reasons and loads with empty ones.
  explicit TSKundeObj(base::TStrmDskObj& s);

  std::uint16_t Version = kNyVersion;
  std::uint8_t DispositionGennemfoert = 1;  // the business module's surplus disposition is done and current
  std::uint8_t VirkActive = 0;              // the business module keeps data for this customer
  std::uint8_t VirkOverfoert = 0;           // the business module has written its results into the block
  double VirkSkattesats = ProgramVirkSkattesats;

  base::TObjShortString& Kommentar() { return kommentar_; }
  const base::TObjShortString& Kommentar() const { return kommentar_; }
  TSIndObj& IndObj() { return *ind_; }
  const TSIndObj& IndObj() const { return *ind_; }
  TSBemObj& BemObj() { return *bem_; }
  const TSBemObj& BemObj() const { return *bem_; }
  TSBegrundObj& BegrundObj() { return *begrund_; }
  const TSBegrundObj& BegrundObj() const { return *begrund_; }
  TSReprObj& ReprObj() { return *repr_; }
  const TSReprObj& ReprObj() const { return *repr_; }

  // The return's field of that natural code, or nil.
  TSFeltObj* FindFelt(std::string_view kode) const { return ind_->FindFelt(kode); }

  // Record into objects: an empty comment takes the record's comment (a comment of the customer stays),
  // then the return's fields.
  void HentFraSkattePost(SkatRecType& rec);
  // Objects into record: the comment, cut to the record's 33 characters, then the return's fields.
  void GemISkattePost(SkatRecType& rec);

  // fuld: the customer-wide values to their new state (comment, Version, flags and rate, representative,
  // the two totals of the voluntary payments); the fields, notes and reasons stay, and person and part
  // are not used. Otherwise the person's (1 or 2) values of the part, then the person's notes and reasons.
  void Nulstil(int person, int part, bool fuld);

  // The section "Loebenr" with the comment, then the return, the tax-card notes, the reasons and the
  // representative (customer_data/kunde_xml.h).
  void SaveToXml(base::TXmlTransformer& xml, const base::TXmlMapper& mapper) const;

  // Copies every member, the Version, the flags and the rate included.
  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 protected:
  // For the builds of earlier income years (the year conversion): a new tax customer around their own
  // return, and the load of a block of that year, whose reasons are stored from begrundFraVersion on.
  explicit TSKundeObj(std::unique_ptr<TSIndObj> ind);
  TSKundeObj(base::TStrmDskObj& s, std::uint16_t blokVersion, std::uint16_t begrundFraVersion);

 private:
  base::TObjShortString kommentar_;
  std::unique_ptr<TSIndObj> ind_;
  std::unique_ptr<TSBemObj> bem_;
  std::unique_ptr<TSBegrundObj> begrund_;
  std::unique_ptr<TSReprObj> repr_;
};

// The block "SKATKUNDE". Record after the data block's own: KundeObj (9110), the byte UdlandActive, the
// foreign income (9100) only while UdlandActive is 1, the property list (105), the bytes PRActive and
// AnlaegActive, the business-accounts list (105).
class TPrvdSkatKundeObj : public TPrvdDataBlockObj {
 public:
  static constexpr std::uint16_t kRegId = 9120;

  // Named "SKATKUNDE", a new tax customer, no foreign income, no properties, no business accounts.
  TPrvdSkatKundeObj();
  // A property list that cannot be read raises EEjendomLoadError; a block stored before the business
  // accounts existed loads with one new business-accounts object.
  explicit TPrvdSkatKundeObj(base::TStrmDskObj& s);
  ~TPrvdSkatKundeObj() override;

  TSKundeObj& KundeObj() { return *kunde_; }
  const TSKundeObj& KundeObj() const { return *kunde_; }
  std::uint8_t PRActive = 0;     // the current tax data were transferred from the accounting module
  std::uint8_t AnlaegActive = 0;  // the tax data depend on the securities program's data

  // Foreign income is in use: 1, and then the customer has a foreign-income holder.
  std::uint8_t GetUdlandActive() const { return udlandActive_; }
  // Switching on (any value but 0) gives an empty holder, switching off frees it; no change when the flag
  // already has the value. Answers the new value.
  std::uint8_t SetUdlandActive(std::uint8_t on);
  // The foreign income; nil while it is off.
  TSUdlandObj* GetUdlandObj() { return udland_.get(); }
  const TSUdlandObj* GetUdlandObj() const { return udland_.get(); }

  // The properties (TSSpcEjdObj) and the business-accounts objects (TSSpcVirkRegnskOplObj); the lists own
  // them.
  base::TObjList& GetEjendomme() { return *ejendomme_; }
  const base::TObjList& GetEjendomme() const { return *ejendomme_; }
  base::TObjList& GetVirkRegnskListe() { return *virkRegnsk_; }
  const base::TObjList& GetVirkRegnskListe() const { return *virkRegnsk_; }

  // The code of a field number: 307 gives "0307"; five-digit numbers stay as they are.
  static std::string FeltKode(int feltNr);

  // The tax customer's XML, then the foreign income when it is in use (customer_data/kunde_xml.h).
  void SaveToXml(base::TXmlTransformer& xml, const base::TXmlMapper& mapper) const;

  // TSKundeObj::Nulstil on KundeObj; for person 0 also the properties emptied, foreign income switched
  // off and the business accounts replaced by one new object.
  void Nulstil(int person, int part, bool fuld);

  // Copies every member, PRActive and AnlaegActive included.
  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 protected:
  // For the builds of earlier income years: a new block around their own tax customer.
  explicit TPrvdSkatKundeObj(std::unique_ptr<TSKundeObj> kunde);

 private:
  std::unique_ptr<TSKundeObj> kunde_;
  std::uint8_t udlandActive_ = 0;
  std::unique_ptr<TSUdlandObj> udland_;
  std::unique_ptr<base::TObjList> ejendomme_;
  std::unique_ptr<base::TObjList> virkRegnsk_;
};

// The block version of the last "SKATKUNDE" block LaesSkatKundeBlok read (the version fix-ups after
// loading read it).
extern std::uint16_t SkatKundeBlokVersion;

// The "SKATKUNDE" block of a customer file; nil when the file has no such block or its version is
// refused (SkatKundeBlokVersion is set either way). A block of another class under the name raises
// base::EInvalidCast; a damaged block raises the stream's error.
std::unique_ptr<TPrvdSkatKundeObj> LaesSkatKundeBlok(const std::string& fileName);
// Writes the block: a new file when no file or folder of that name exists, else in place of the block.
// False when the file could not be written; the stream's errors pass to the caller, the file untouched.
bool GemSkatKundeBlok(const std::string& fileName, const TPrvdSkatKundeObj& block);

// The open customer's block, held by the work areas (customer_data/work_areas.h); nil before they are
// created or while no block is set.
TPrvdSkatKundeObj* KundeDataObj();
// The open customer's block; raises base::Exception when there is none.
TPrvdSkatKundeObj& AabenKunde();

}  // namespace quarel::customer_data
