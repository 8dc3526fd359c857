#pragma once
// The customer list: one entry per customer number of a data area (the local data folder or the shared
// archive), kept in a list file of its own so that customers can be chosen without opening every
// customer file. The list file is a container stream whose blocks are the entries, each stored under its
// customer number; an empty file (0 bytes) is a list without entries.

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "customer_data/prvd_blocks.h"

namespace quarel::customer_data {

// The list files of the two data areas, in the area's root folder.
inline constexpr const char* kLokalKundelisteFil = "KUNDELST.LST";
inline constexpr const char* kArkivKundelisteFil = "ARKIVLST.LST";

// The texts a failed entry write leaves in ErrorText.
inline constexpr const char* kKundelisteOptaget = "Kundelisten opdateres i øjeblikket af en anden bruger.";
inline constexpr const char* kKundelisteLaeseSkriveFejl = "Der er opstået en læse/skrive fejl.";

// The text a write of a damaged list leaves in ErrorText: the list is refused, and rebuilt only when the
// user asks for it.
std::string KundelisteBeskadigetTekst(const std::string& fileName);

// Whether a check-out date (days since 30 December 1899) is a date of the years 1 to 9999; NaN is not.
bool ErGyldigOptDato(double optDato);

// Whether a customer number read from a list file (the archive is shared) may enter a file name or mask:
// not empty, and no \ / : * ? " < > |, ".", or control character.
bool ErGyldigtKundeId(std::string_view kundeId);

// One customer of a list. Record after the RegId: KundeId, LoebeNr, Navn, OprOpr, OprDato, RetOpr,
// RetDato, OptOpr, OptDato (8-byte double, days counted from 1 January of year 1; 0 stays 0), Year.
class TPrvdKundeBlockObj : public TPrvdBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 8060;
  // Days between the date-time origin (30 December 1899) and the stored day count.
  static constexpr double kOptDatoForskydning = 693594.0;
  // The first and the day after the last check-out date a list may hold: 1 January 1 and 1 January 10000.
  static constexpr double kFoersteOptDato = -693593.0;
  static constexpr double kSidsteOptDato = 2958466.0;

  TPrvdKundeBlockObj() = default;
  explicit TPrvdKundeBlockObj(base::TStrmDskObj& s);

  // All stored fields; ErrorText stays.
  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

  // Texts are cut to 255 characters.
  const std::string& GetKundeId() const { return kundeId_; }
  void SetKundeId(std::string_view v);
  const std::string& GetNavn() const { return navn_; }
  void SetNavn(std::string_view v);
  const std::string& GetOprOpr() const { return oprOpr_; }
  void SetOprOpr(std::string_view v);
  const std::string& GetRetOpr() const { return retOpr_; }
  void SetRetOpr(std::string_view v);
  // Empty (free), "@@@" (a transfer under way) or the initials of the operator who checked it out.
  const std::string& GetOptOpr() const { return optOpr_; }
  void SetOptOpr(std::string_view v);
  // The name the entry is stored under in the list file.
  const std::string& GetBookmarkNavn() const { return kundeId_; }

  // Whether every stored field is the same.
  bool SammeFelter(const TPrvdKundeBlockObj& other) const;

  // The text of column 0 to 11, also the column's sort key; empty for any other column.
  std::string GetKolonneTekst(int kolonne) const;

  std::uint16_t LoebeNr = 0;
  // Day numbers; base::kNoDayNo when there is no date.
  std::uint16_t OprDato = 65535;
  std::uint16_t RetDato = 65535;
  // When the customer was checked out (days since 30 December 1899); 0 when it is not.
  double OptDato = 0.0;
  // The newest income year in which the customer has a file.
  std::uint16_t Year = 0;
  // The list's error text after a failed write; never stored.
  std::string ErrorText;

 private:
  std::string kundeId_;
  std::string navn_;
  std::string oprOpr_;
  std::string retOpr_;
  std::string optOpr_;
};

// The entries of one list file in their current order; every command reloads it before acting, so the
// list in memory is a snapshot. Writes of the file are one locked read-modify-replace: the new file is
// built beside the old one and renamed over it, so a reader always sees a whole list.
class TPrvdKundeListObj : public base::TObjStrmBase {
 public:
  using Filter = std::function<bool(const base::TObjStrmBase&)>;

  TPrvdKundeListObj() = default;

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;

  int Count() const { return static_cast<int>(entries_.size()); }
  // Nil when index is outside the list.
  TPrvdKundeBlockObj* GetEntry(int index) const;
  int Add(std::unique_ptr<TPrvdKundeBlockObj> entry);
  // Takes the entry out without freeing it; nil when index is outside the list.
  std::unique_ptr<TPrvdKundeBlockObj> Extract(int index);
  int IndexOf(const TPrvdKundeBlockObj* entry) const;
  // The first entry whose KundeId equals name exactly, or -1.
  int IndexOfName(std::string_view name) const;
  // Entries handed out by Extract are the caller's; Clear frees the rest.
  void Clear() { entries_.clear(); }

  // Orders the entries by a column's text with the Danish collation, case ignored. For a column other
  // than 0 the list is first ordered by column 0 descending; ties keep that order.
  void Sort(int kolonne, bool descending);

  // Reads every entry that filter accepts (all when filter is empty) in stored order, replacing the
  // list. A refused header answers false and leaves the list as it was; an unreadable header counts as
  // empty. A damaged list (bytes without an intact tail) raises EPrvdFilBeskadiget with the Danish text of
  // KundelisteBeskadigetTekst. Stream errors (file missing, in use) reach the caller.
  bool LoadAllFromFile(const std::string& fileName, const Filter& filter = {});
  // Writes the whole list as a new file in one step; write false raises. Errors reach the caller.
  bool SaveAllToFile(const std::string& fileName, bool write);
  // Writes the whole list as SaveAllToFile does, but under the file's lock keeps what others wrote into
  // the file since foer was read from it: an entry they changed or added is taken as the file holds it,
  // one they removed stays out. Without foer (nil) the list is written as it is. The list then holds what
  // was written. A damaged list file is written over only once a copy of it is kept beside it
  // (platform::keepDamagedCopy), named in BeskadigetGemtSom; without the copy nothing is written, and
  // IoError says why, with the copy's own cause. Errors reach the caller: a write the system refused (a
  // full disk, no permission) as IoError in Danish with its cause and what to do.
  void SaveAllMerged(const std::string& fileName, const TPrvdKundeListObj* foer);
  // What an update finds in the list file under its lock: the first entry stored under each name it writes
  // or takes out, nil where none is.
  using Nu = std::unordered_map<std::string, const TPrvdKundeBlockObj*>;
  // Answers whether the update goes on, from what the file holds now.
  using Kontrol = std::function<bool(const Nu& nu)>;
  // Writes one entry under its customer number: SaveEntries of that one entry.
  bool SaveEntry(const std::string& fileName, bool newFile, const TPrvdKundeBlockObj& entry);
  // Several entries written under their customer numbers, and the entries stored under the names of remove
  // taken out, in one update under the file's lock that reads and writes the list once: the written ones
  // stand at the end in their order, in place of every entry stored under their names. newFile makes the
  // file with these entries, unless the lock finds that another user has made it meanwhile; errors of a
  // new file reach the caller. Otherwise the update waits up to five seconds for another writer; false with
  // ErrorText and ErrorCode on a busy list, a refused header, a damaged list (whose offsets and counts do
  // not fit the file) or any other error, the file then unchanged. kontrol, when given, sees what the file
  // holds under those names before anything is written and may refuse the update: false with Afvist set.
  bool SaveEntries(const std::string& fileName, bool newFile, const std::vector<const TPrvdKundeBlockObj*>& entries,
                   const std::vector<std::string>& remove = {}, const Kontrol& kontrol = {});
  // The entry stored under name, read fresh; nil when absent or the header is refused. Open errors reach
  // the caller.
  std::unique_ptr<TPrvdKundeBlockObj> LoadEntry(const std::string& fileName, const std::string& name);
  // Removes the entry stored under name from the file, under its lock; false when there is none or on
  // any error (a damaged list among them, told in ErrorText).
  bool DeleteEntry(const std::string& fileName, const std::string& name);
  // The same for several names in one write; false when none was there or on any error.
  bool DeleteEntries(const std::string& fileName, const std::vector<std::string>& names);

  std::string StrmLoadFile;
  std::string StrmSaveFile;
  std::string HeaderDescStr;
  std::string ErrorText;
  // The platform's code of the last failed entry write (oserror::kDiskFull for a full disk); kOk otherwise.
  int ErrorCode = 0;
  // The last SaveEntries was refused by its kontrol.
  bool Afvist = false;
  // The copy of the damaged list file that the last SaveAllMerged wrote over; empty when it was whole.
  std::string BeskadigetGemtSom;

  // How long a write waits for another writer of the list file.
  static constexpr int kVentSekunder = 5;

 private:
  std::vector<std::unique_ptr<TPrvdKundeBlockObj>> entries_;
};

}  // namespace quarel::customer_data
