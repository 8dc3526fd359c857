#pragma once
// The small block families of the container format: the operator list of the installation (a file of
// its own, "BRUGERID.DAT"), a country list that the format knows but nothing writes, the free comment of
// a customer's løbenummer, and the history of the files data were last transferred from.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/obj_list.h"
#include "base/obj_values.h"
#include "customer_data/prvd_blocks.h"

namespace quarel::customer_data {

// One operator. Record after the RegId: the name (length byte, characters), then the initials as four
// bytes written whole: a length byte and three character positions (zero beyond the length in a new
// operator; whatever they held otherwise).
class TPrvdOprObj : public TPrvdBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 8040;

  TPrvdOprObj() = default;
  explicit TPrvdOprObj(base::TStrmDskObj& s);

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

  const std::string& GetNavn() const { return navn_; }
  // At most 255 characters.
  void SetNavn(const std::string& navn);
  // The initials, at most 3 characters; setting them leaves the positions beyond the new length alone.
  std::string GetId() const;
  void SetId(const std::string& initialer);

 private:
  std::string navn_;
  std::array<std::uint8_t, 4> id_{};
};

// What the operator list and the country list share. Record: the data-block header, then the complete
// record of the list.
class TPrvdListBlockObj : public TPrvdDataBlockObj {
 public:
  void CopyTo(base::TObjBase& dest) const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;

 protected:
  TPrvdListBlockObj() : list_(std::make_unique<base::TObjList>()) {}
  explicit TPrvdListBlockObj(base::TStrmDskObj& s);

  std::unique_ptr<base::TObjList> list_;
};

// The operator list block; named "OPERATOERLIST" when it is written.
class TPrvdOprListObj : public TPrvdListBlockObj {
 public:
  static constexpr std::uint16_t kRegId = 8050;

  TPrvdOprListObj() = default;
  explicit TPrvdOprListObj(base::TStrmDskObj& s) : TPrvdListBlockObj(s) {}

  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  std::uint16_t GetRegId() const override { return kRegId; }

  std::uint16_t Count() const { return static_cast<std::uint16_t>(list_->Count()); }
  // Nil when index is not below Count (or the entry is no operator).
  TPrvdOprObj* GetOpr(std::uint16_t index) const;
  // The list owns the operator; answers its index.
  std::int32_t Add(std::unique_ptr<TPrvdOprObj> opr);
  // Takes entry index out of the list and hands it back (dropping it frees it); nothing happens and nil
  // is answered when index is not below Count.
  std::unique_ptr<TPrvdOprObj> Delete(std::uint16_t index);
  // The first operator whose initials equal the given ones (cut to 3 characters) exactly, or -1.
  std::int32_t IndexOfInitialer(const std::string& initialer) const;
};

// One country: Id and Navn stored as complete text records.
class TPrvdLandeObj : public TPrvdBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 8070;

  TPrvdLandeObj() : id_(std::make_unique<base::TObjString>()), navn_(std::make_unique<base::TObjString>()) {}
  explicit TPrvdLandeObj(base::TStrmDskObj& s);

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

  const std::string& GetId() const { return id_->GetValue(); }
  const std::string& GetNavn() const { return navn_->GetValue(); }

 private:
  std::unique_ptr<base::TObjString> id_;
  std::unique_ptr<base::TObjString> navn_;
};

// A list of countries, stored as the operator list is.
class TPrvdLandeListObj : public TPrvdListBlockObj {
 public:
  static constexpr std::uint16_t kRegId = 8080;

  TPrvdLandeListObj() = default;
  explicit TPrvdLandeListObj(base::TStrmDskObj& s) : TPrvdListBlockObj(s) {}

  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  std::uint16_t GetRegId() const override { return kRegId; }

  const base::TObjList& Lande() const { return *list_; }
};

// "LBNRKOMMENTAR": the free comment of the customer's løbenummer. Record: the data-block header, then
// the comment as a complete short-text record.
class TPrvdLbnrKommentarObj : public TPrvdDataBlockObj {
 public:
  static constexpr std::uint16_t kRegId = 8090;

  TPrvdLbnrKommentarObj();
  explicit TPrvdLbnrKommentarObj(base::TStrmDskObj& s);

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

  base::TObjShortString Kommentar;
};

// "OVERFOERSEL": the files data were last transferred from. Record: the data-block header, then six
// short-text records in the order SidsteAar, ForrigeAar, SidsteSkat, SidsteVirk, SidstePR, SidsteVP.
class TPrvdOverfoerselObj : public TPrvdDataBlockObj {
 public:
  static constexpr std::uint16_t kRegId = 8100;

  TPrvdOverfoerselObj();
  explicit TPrvdOverfoerselObj(base::TStrmDskObj& s);

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

  base::TObjShortString SidsteAar;   // the file last transferred from last year
  base::TObjShortString ForrigeAar;  // ... from the year before last
  base::TObjShortString SidstePR;    // the last transfer of the accounting module
  base::TObjShortString SidsteSkat;  // the last tax transfer
  base::TObjShortString SidsteVP;    // the last securities transfer
  base::TObjShortString SidsteVirk;  // the last transfer of the business module
};

// The operator list file: a container whose only block is "OPERATOERLIST". Nil when the file's main
// version is refused or the block is missing; a missing file raises the stream's file-not-found error.
std::unique_ptr<TPrvdOprListObj> LaesOperatoerListe(const std::string& fileName);
// Names the list "OPERATOERLIST" and writes it as the only block of a new file that replaces the old
// one; the caller keeps the list.
bool GemOperatoerListe(const std::string& fileName, TPrvdOprListObj& list);

// The customer-file blocks. A read answers nil when the block is missing or its version refused; a
// write creates the file when it does not exist and otherwise replaces the block.
std::unique_ptr<TPrvdLbnrKommentarObj> LaesLbnrKommentar(const std::string& fileName);
bool GemLbnrKommentar(const std::string& fileName, const TPrvdLbnrKommentarObj& block);
std::unique_ptr<TPrvdOverfoerselObj> LaesOverfoersel(const std::string& fileName);
bool GemOverfoersel(const std::string& fileName, const TPrvdOverfoerselObj& block);

}  // namespace quarel::customer_data
