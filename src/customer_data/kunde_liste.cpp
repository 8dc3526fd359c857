#include "customer_data/kunde_liste.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "base/log.h"
#include "base/dates.h"
#include "base/obj_format.h"
#include "base/shared_file.h"
#include "base/dansk_sortering.h"
#include "base/texts.h"
#include "customer_data/prvd_container.h"
#include "customer_data/prvd_header.h"
#include "platform/atomic_file.h"
#include "platform/codec.h"
#include "platform/damaged_file.h"

namespace quarel::customer_data {

namespace {

constexpr std::uint16_t kListeBufferStr = 4096;
// The copy of the list file a write changes before it replaces the file.
constexpr const char* kListeArbejdsSuffiks = ".~lst";

std::string Kort(std::string_view v) { return platform::utf8Truncate(v, 255); }

// The version check of a write or a single read, which the year conversion's switch does not lift.
bool HeaderGodkendt(const std::string& text, int kind) {
  std::uint16_t version = 0;
  int typeIndex = 0;
  std::string desc;
  LaesPrvdHeader(text, kind, version, typeIndex, desc);
  if (!ErBlokVersionGodkendt(version, kind)) return false;
  SidsteBlokVersion = version;
  SidsteBlokType = static_cast<std::uint8_t>(kind);
  return true;
}

// A stream header that cannot be read counts as an empty header text.
std::string LaesHeaderTekst(base::TStrmDskObj& stream) {
  try {
    return stream.ReadHeaderStr();
  } catch (const base::ESDInvalidHeader&) {
    return {};
  }
}

// Throws what went wrong after the work file of a refused change was removed, or could not be.
[[noreturn]] void KastEfterOprydning(platform::ReplacementFile& work, const std::string& fejl, int kode) {
  try {
    work.discard();
  } catch (const platform::IoError& e) {
    throw platform::IoError(fejl + " " + e.what(), kode);
  }
  throw platform::IoError(fejl, kode);
}

// The list file replaced under its lock by the work file that fill writes from the old bytes; an answer of
// false, or an error, leaves the file as it was. A work file that cannot be removed again is reported.
bool ErstatUnderLaas(const std::string& fileName,
                     const std::function<bool(const std::string& gammel, platform::File& ny)>& fill) {
  platform::LockedFileUpdate laas(fileName, std::chrono::seconds(TPrvdKundeListObj::kVentSekunder),
                                  kListeArbejdsSuffiks, platform::kPrivateFileMode);
  platform::ReplacementFile& work = laas.replacement();
  bool fyldt = false;
  try {
    fyldt = fill(laas.contents(), work.file());
  } catch (const platform::IoError& e) {
    KastEfterOprydning(work, e.what(), e.code());
  } catch (const base::ESDIOError& e) {
    KastEfterOprydning(work, e.what(), e.Code());
  } catch (const std::exception& e) {
    KastEfterOprydning(work, e.what(), platform::oserror::kInvalidHandle);
  }
  if (!fyldt) {
    work.discard();
    return false;
  }
  laas.commitReplacement();
  return true;
}

// A stream for reading on a private copy of the old bytes in memory.
void AabnKopi(TPrvdStrmObj& stream, const std::string& gammel, platform::File& fil) {
  fil.write(gammel.data(), static_cast<std::int64_t>(gammel.size()));
  fil.seek(0);
  stream.SetBufferSize(kListeBufferStr);
  stream.OpenReadStrmOn(fil.duplicate());
}

// Reads the header text of a list opened by AabnKopi; false when the list is damaged: a header or a tail
// that cannot be read, or a tail that points outside the file. An update would cut and write at offsets
// read from such a list.
bool LaesUbeskadiget(TPrvdStrmObj& stream, std::string& header) {
  if (!stream.TailIntactAtOpen()) return false;
  header = LaesHeaderTekst(stream);
  return stream.HeaderValid();
}

// For each bookmark in stored order, the object stored under its name (at the first bookmark of that
// name). The entries lie one after the other in the order of their bookmarks, so the reads follow each
// other without a seek.
void LaesHverBogmaerke(
    TPrvdStrmObj& stream,
    const std::function<void(const base::TStrmBookMark& mark, std::unique_ptr<base::TObjStrmBase> obj)>& hver) {
  const base::TStrmBookMarks& marks = stream.BookMarks();
  std::unordered_map<std::string_view, std::int64_t> foerste;
  foerste.reserve(static_cast<std::size_t>(marks.Count()));
  for (std::int32_t i = 0; i < marks.Count(); ++i)
    foerste.emplace(marks.GetMark(i)->GetName(), marks.GetMark(i)->GetPosition());
  for (std::int32_t i = 0; i < marks.Count(); ++i) {
    const base::TStrmBookMark& mark = *marks.GetMark(i);
    const std::int64_t position = foerste.at(mark.GetName());
    if (stream.GetStrmPos() != position) stream.SeekStrm(position);
    hver(mark, stream.ReadNext());
  }
}

// The list file's old bytes read in memory, each bookmark's object handed to hver; false (nothing handed)
// when the list is damaged. header is the list's header text.
bool LaesListeKopi(
    const std::string& fileName, const std::string& gammel, std::string& header,
    const std::function<void(const base::TStrmBookMark& mark, std::unique_ptr<base::TObjStrmBase> obj)>& hver) {
  platform::File kopi;
  if (const int rc = kopi.openInMemory(fileName); rc != platform::oserror::kOk)
    throw platform::IoError("Der er ikke hukommelse nok til kundelisten " + fileName, rc);
  TPrvdStrmObj laes(nullptr);
  AabnKopi(laes, gammel, kopi);
  if (!LaesUbeskadiget(laes, header)) {
    laes.CloseStrm();
    return false;
  }
  LaesHverBogmaerke(laes, hver);
  laes.CloseStrm();
  return true;
}

// A new list file of the objects, each under the bookmark of its customer number.
void SkrivObjekter(platform::File& ny, const std::string& header,
                   const std::vector<std::unique_ptr<base::TObjStrmBase>>& objekter) {
  TPrvdStrmObj skriv(nullptr);
  skriv.SetBufferSize(kListeBufferStr);
  skriv.OpenWriteStrmOn(ny.duplicate());
  skriv.WriteHeaderStr(header);
  for (const auto& obj : objekter) {
    const auto* entry = dynamic_cast<const TPrvdKundeBlockObj*>(obj.get());
    skriv.AddBookMark(0, entry != nullptr ? entry->GetBookmarkNavn() : std::string());
    obj->Save(skriv);
  }
  skriv.CloseStrm();
}

void SkrivNyListe(TPrvdStrmObj& stream, platform::File& ny, const std::string& headerDesc,
                  const std::vector<const TPrvdKundeBlockObj*>& entries) {
  stream.OpenWriteStrmOn(ny.duplicate());
  stream.WriteHeaderStr(NyPrvdHeader(headerDesc));
  for (const TPrvdKundeBlockObj* entry : entries) {
    stream.AddBookMark(0, entry->GetBookmarkNavn());
    entry->Save(stream);
  }
  stream.CloseStrm();
}

}  // namespace

std::string KundelisteBeskadigetTekst(const std::string& fileName) {
  return "Kundelisten " + fileName +
         " er beskadiget og bliver ikke opdateret. Den kan genopbygges fra kundefilerne med \"Genopbyg kundeliste\".";
}

bool ErGyldigOptDato(double optDato) {
  return optDato >= TPrvdKundeBlockObj::kFoersteOptDato && optDato < TPrvdKundeBlockObj::kSidsteOptDato;
}

bool ErGyldigtKundeId(std::string_view kundeId) {
  if (kundeId.empty()) return false;
  for (const char c : kundeId) {
    if (static_cast<unsigned char>(c) < 32 || c == 127) return false;
    if (std::string_view("\\/:*?\"<>|.").find(c) != std::string_view::npos) return false;
  }
  return true;
}

// ---- entry

TPrvdKundeBlockObj::TPrvdKundeBlockObj(base::TStrmDskObj& s) : TPrvdBaseObj(s) {
  kundeId_ = s.ReadShortStr();
  LoebeNr = s.ReadU16();
  navn_ = s.ReadShortStr();
  oprOpr_ = s.ReadShortStr();
  OprDato = s.ReadU16();
  retOpr_ = s.ReadShortStr();
  RetDato = s.ReadU16();
  optOpr_ = s.ReadShortStr();
  const double stored = s.ReadDouble();
  // A value that is no date at all (NaN, infinite, beyond year 9999) is kept as no date.
  OptDato = stored == 0.0 || !ErGyldigOptDato(stored - kOptDatoForskydning) ? 0.0 : stored - kOptDatoForskydning;
  Year = s.ReadU16();
}

void TPrvdKundeBlockObj::CopyTo(base::TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  auto& d = dynamic_cast<TPrvdKundeBlockObj&>(dest);
  d.kundeId_ = kundeId_;
  d.LoebeNr = LoebeNr;
  d.navn_ = navn_;
  d.oprOpr_ = oprOpr_;
  d.OprDato = OprDato;
  d.retOpr_ = retOpr_;
  d.RetDato = RetDato;
  d.optOpr_ = optOpr_;
  d.OptDato = OptDato;
  d.Year = Year;
}

bool TPrvdKundeBlockObj::SammeFelter(const TPrvdKundeBlockObj& o) const {
  return kundeId_ == o.kundeId_ && LoebeNr == o.LoebeNr && navn_ == o.navn_ && oprOpr_ == o.oprOpr_ &&
         OprDato == o.OprDato && retOpr_ == o.retOpr_ && RetDato == o.RetDato && optOpr_ == o.optOpr_ &&
         OptDato == o.OptDato && Year == o.Year;
}

void TPrvdKundeBlockObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdBaseObj::WriteTxt(f, indent);
  const std::string pad(static_cast<std::size_t>(indent) + 3, ' ');
  f << pad << "KundeId     =" << kundeId_ << '\n';
  f << pad << "LoebeNr     =" << LoebeNr << '\n';
  f << pad << "Navn        =" << navn_ << '\n';
  f << pad << "OprOpr      =" << oprOpr_ << '\n';
  f << pad << "OprDato     =" << base::DayNoToStr(OprDato, ".", true) << '\n';
  f << pad << "RetOpr      =" << retOpr_ << '\n';
  f << pad << "RetDato     =" << base::DayNoToStr(RetDato, ".", true) << '\n';
  f << pad << "OptOpr      =" << optOpr_ << '\n';
  f << pad << "OptDato     =" << base::objfmt::DateTimeText(OptDato) << '\n';
  f << pad << "Year        =" << Year << '\n';
}

void TPrvdKundeBlockObj::Save(base::TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  s.WriteShortStr(kundeId_);
  s.WriteU16(LoebeNr);
  s.WriteShortStr(navn_);
  s.WriteShortStr(oprOpr_);
  s.WriteU16(OprDato);
  s.WriteShortStr(retOpr_);
  s.WriteU16(RetDato);
  s.WriteShortStr(optOpr_);
  s.WriteDouble(OptDato == 0.0 ? 0.0 : OptDato + kOptDatoForskydning);
  s.WriteU16(Year);
}

void TPrvdKundeBlockObj::SetKundeId(std::string_view v) { kundeId_ = Kort(v); }
void TPrvdKundeBlockObj::SetNavn(std::string_view v) { navn_ = Kort(v); }
void TPrvdKundeBlockObj::SetOprOpr(std::string_view v) { oprOpr_ = Kort(v); }
void TPrvdKundeBlockObj::SetRetOpr(std::string_view v) { retOpr_ = Kort(v); }
void TPrvdKundeBlockObj::SetOptOpr(std::string_view v) { optOpr_ = Kort(v); }

std::string TPrvdKundeBlockObj::GetKolonneTekst(int kolonne) const {
  switch (kolonne) {
    case 0: return kundeId_;
    case 1: return base::ZeroPadLeft(std::to_string(LoebeNr), 2);
    case 2: return navn_;
    case 3: return oprOpr_;
    case 4: return base::ZeroPadLeft(std::to_string(OprDato), 15);
    case 5: return retOpr_;
    case 6: return base::ZeroPadLeft(std::to_string(RetDato), 15);
    case 7: return optOpr_;
    case 8:
      return base::ZeroPadLeft(
          std::to_string(ErGyldigOptDato(OptDato) ? static_cast<long long>(std::trunc(OptDato)) : 0LL), 15);
    case 9: return GetBookmarkNavn();
    case 10: return std::to_string(Year);
    case 11: return GetKolonneTekst(0) + GetKolonneTekst(1) + GetKolonneTekst(10);
    default: return {};
  }
}

// ---- list

void TPrvdKundeListObj::CopyTo(base::TObjBase& dest) const {
  base::TObjStrmBase::CopyTo(dest);
  auto& d = dynamic_cast<TPrvdKundeListObj&>(dest);
  d.entries_.clear();
  for (const auto& e : entries_) d.entries_.push_back(base::CloneAs(*e));
  d.StrmLoadFile = StrmLoadFile;
  d.StrmSaveFile = StrmSaveFile;
  d.HeaderDescStr = HeaderDescStr;
}

std::unique_ptr<base::TObjBase> TPrvdKundeListObj::Clone() const {
  auto copy = std::make_unique<TPrvdKundeListObj>();
  CopyTo(*copy);
  return copy;
}

void TPrvdKundeListObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  base::TObjStrmBase::WriteTxt(f, indent);
  const std::string pad(static_cast<std::size_t>(indent) + 3, ' ');
  f << pad << "StrmLoadFile =" << StrmLoadFile << '\n';
  f << pad << "StrmSaveFile =" << StrmSaveFile << '\n';
  for (const auto& e : entries_) e->WriteTxt(f, static_cast<std::uint8_t>(indent + 3));
}

TPrvdKundeBlockObj* TPrvdKundeListObj::GetEntry(int index) const {
  return index >= 0 && index < Count() ? entries_[static_cast<std::size_t>(index)].get() : nullptr;
}

int TPrvdKundeListObj::Add(std::unique_ptr<TPrvdKundeBlockObj> entry) {
  entries_.push_back(std::move(entry));
  return Count() - 1;
}

std::unique_ptr<TPrvdKundeBlockObj> TPrvdKundeListObj::Extract(int index) {
  if (index < 0 || index >= Count()) return nullptr;
  auto entry = std::move(entries_[static_cast<std::size_t>(index)]);
  entries_.erase(entries_.begin() + index);
  return entry;
}

int TPrvdKundeListObj::IndexOf(const TPrvdKundeBlockObj* entry) const {
  for (int i = 0; i < Count(); ++i)
    if (entries_[static_cast<std::size_t>(i)].get() == entry) return i;
  return -1;
}

int TPrvdKundeListObj::IndexOfName(std::string_view name) const {
  for (int i = 0; i < Count(); ++i)
    if (entries_[static_cast<std::size_t>(i)]->GetKundeId() == name) return i;
  return -1;
}

void TPrvdKundeListObj::Sort(int kolonne, bool descending) {
  if (kolonne != 0) Sort(0, true);
  // The collation's keys made once per entry: a list of an office's size is sorted in a blink.
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& e : entries_) keys.push_back(base::DanishSortKey(e->GetKolonneTekst(kolonne)));
  std::vector<std::size_t> order(entries_.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  if (descending) std::reverse(order.begin(), order.end());
  std::vector<std::unique_ptr<TPrvdKundeBlockObj>> sorted;
  sorted.reserve(entries_.size());
  for (const std::size_t i : order) sorted.push_back(std::move(entries_[i]));
  entries_ = std::move(sorted);
}

bool TPrvdKundeListObj::LoadAllFromFile(const std::string& fileName, const Filter& filter) {
  TPrvdStrmObj stream(nullptr);
  stream.SetBufferSize(kListeBufferStr);
  base::TraceFile trace;
  if (!StrmLoadFile.empty()) {
    trace.open(StrmLoadFile);
    stream.SetLoadTrace(true, &trace);
  }
  stream.OpenReadStrm(fileName);
  std::vector<std::unique_ptr<TPrvdKundeBlockObj>> loaded;
  // An empty file is an empty list (one that a crash or a full disk left before its first entry).
  if (stream.OpenedSize() == 0) {
    stream.CloseStrm();
    entries_.clear();
    return true;
  }
  // Without its tail the list would read as one without entries.
  if (!stream.TailIntactAtOpen()) {
    stream.CloseStrm();
    throw EPrvdFilBeskadiget(KundelisteBeskadigetTekst(fileName));
  }
  try {
    std::uint16_t version = 0;
    if (!KontrollerPrvdHeader(LaesHeaderTekst(stream), kBlokTypeHoved, version)) {
      stream.CloseStrm();
      return false;
    }
    loaded.reserve(static_cast<std::size_t>(stream.BookMarks().Count()));
    LaesHverBogmaerke(stream, [&](const base::TStrmBookMark&, std::unique_ptr<base::TObjStrmBase> obj) {
      if (filter && !filter(*obj)) return;
      if (auto* entry = dynamic_cast<TPrvdKundeBlockObj*>(obj.get())) {
        obj.release();
        loaded.emplace_back(entry);
      }
    });
  } catch (...) {
    stream.CloseStrm();
    throw;
  }
  stream.CloseStrm();
  entries_ = std::move(loaded);
  return true;
}

bool TPrvdKundeListObj::SaveAllToFile(const std::string& fileName, bool write) {
  if (!write) throw base::Exception("TPrvdKundeListObj.SaveAllToFile (1)");
  std::vector<const TPrvdKundeBlockObj*> all;
  for (const auto& e : entries_) all.push_back(e.get());
  base::TraceFile trace;
  return ErstatUnderLaas(fileName, [&](const std::string&, platform::File& ny) {
    TPrvdStrmObj stream(nullptr);
    stream.SetBufferSize(kListeBufferStr);
    if (!StrmSaveFile.empty()) {
      trace.open(StrmSaveFile);
      stream.SetSaveTrace(true, &trace);
    }
    SkrivNyListe(stream, ny, HeaderDescStr, all);
    return true;
  });
}

namespace {

// A write of entries into an existing list file, its failure told in errorText and its platform code in
// errorCode: a refused write by its cause and what to do (a full disk, no permission), in Danish.
bool MedFejltekst(const std::string& fileName, std::string& errorText, int& errorCode,
                  const std::function<bool()>& skriv) {
  errorCode = platform::oserror::kOk;
  try {
    return skriv();
  } catch (const platform::IoError& e) {
    errorCode = e.code();
    if (e.code() == platform::oserror::kSharingViolation) {
      errorText = kKundelisteOptaget;
    } else {
      const std::string aarsag = platform::writeFailureText(platform::folderOfPath(fileName), e.code());
      errorText = std::string(kKundelisteLaeseSkriveFejl) + "\r\n" + (aarsag.empty() ? e.what() : aarsag);
    }
  } catch (const base::ESDFileInUse&) {
    errorCode = platform::oserror::kSharingViolation;
    errorText = kKundelisteOptaget;
  } catch (const std::exception&) {
    errorText = kKundelisteLaeseSkriveFejl;
  }
  return false;
}

// The list file written anew under its lock from its old bytes: without the entries stored under the names
// of ud, with nye appended in order; the others keep their stored order. hoved gives the new header text
// from the old one and the first entry stored under each name of ud (nil for one not there), or nothing
// to leave the file as it is. False, the file unchanged, when hoved refuses it or the list is damaged
// (beskadiget).
bool SkrivUdenOgMed(const std::string& fileName, const std::unordered_set<std::string>& ud,
                    const std::vector<const TPrvdKundeBlockObj*>& nye,
                    const std::function<std::optional<std::string>(const std::string& header,
                                                                   const TPrvdKundeListObj::Nu& nu)>& hoved,
                    bool& beskadiget) {
  beskadiget = false;
  return ErstatUnderLaas(fileName, [&](const std::string& gammel, platform::File& ny) {
    std::string header;
    TPrvdKundeListObj::Nu nu;
    for (const std::string& navn : ud) nu.emplace(navn, nullptr);
    std::vector<std::unique_ptr<base::TObjStrmBase>> behold;
    std::vector<std::unique_ptr<base::TObjStrmBase>> fundne;
    if (!gammel.empty() &&
        !LaesListeKopi(fileName, gammel, header, [&](const base::TStrmBookMark& mark, std::unique_ptr<base::TObjStrmBase> obj) {
          const auto i = nu.find(mark.GetName());
          if (i == nu.end()) {
            behold.push_back(std::move(obj));
            return;
          }
          if (i->second == nullptr) i->second = dynamic_cast<const TPrvdKundeBlockObj*>(obj.get());
          fundne.push_back(std::move(obj));
        })) {
      beskadiget = true;
      return false;
    }
    const std::optional<std::string> nytHoved = hoved(header, nu);
    if (!nytHoved) return false;
    for (const TPrvdKundeBlockObj* e : nye) behold.push_back(base::CloneAs(*e));
    SkrivObjekter(ny, *nytHoved, behold);
    return true;
  });
}

}  // namespace

bool TPrvdKundeListObj::SaveEntry(const std::string& fileName, bool newFile, const TPrvdKundeBlockObj& entry) {
  return SaveEntries(fileName, newFile, {&entry});
}

bool TPrvdKundeListObj::SaveEntries(const std::string& fileName, bool newFile,
                                    const std::vector<const TPrvdKundeBlockObj*>& entries,
                                    const std::vector<std::string>& remove, const Kontrol& kontrol) {
  ErrorText.clear();
  ErrorCode = platform::oserror::kOk;
  Afvist = false;
  std::unordered_set<std::string> ud(remove.begin(), remove.end());
  for (const TPrvdKundeBlockObj* e : entries) ud.insert(e->GetBookmarkNavn());
  // A new file is made only where the lock finds none: one that another user made meanwhile is updated.
  if (newFile) {
    bool ny = false;
    const bool skrevet = ErstatUnderLaas(fileName, [&](const std::string& gammel, platform::File& fil) {
      if (!gammel.empty()) return false;
      ny = true;
      if (kontrol) {
        Nu nu;
        for (const std::string& navn : ud) nu.emplace(navn, nullptr);
        if (!kontrol(nu)) {
          Afvist = true;
          return false;
        }
      }
      TPrvdStrmObj stream(nullptr);
      stream.SetBufferSize(kListeBufferStr);
      SkrivNyListe(stream, fil, HeaderDescStr, entries);
      return true;
    });
    if (ny) return skrevet;
  }
  return MedFejltekst(fileName, ErrorText, ErrorCode, [&] {
    // The lock would create a missing file, which would then read as a broken list.
    if (!base::FileExistsAny(fileName)) {
      ErrorText = kKundelisteLaeseSkriveFejl;
      return false;
    }
    bool beskadiget = false;
    const bool skrevet = SkrivUdenOgMed(
        fileName, ud, entries,
        [&](const std::string& header, const Nu& nu) -> std::optional<std::string> {
          // A list of a newer program, and a damaged one, are left alone: writing would spoil them. An empty
          // file gets a new header.
          if (!header.empty() && !HeaderGodkendt(header, kBlokTypeAndet)) return std::nullopt;
          if (kontrol && !kontrol(nu)) {
            Afvist = true;
            return std::nullopt;
          }
          return header.empty() ? NyPrvdHeader(HeaderDescStr) : SaetPrvdHeaderKindVersion(header, kBlokTypeAndet);
        },
        beskadiget);
    if (!skrevet && !Afvist) ErrorText = beskadiget ? KundelisteBeskadigetTekst(fileName) : kKundelisteLaeseSkriveFejl;
    return skrevet;
  });
}

std::unique_ptr<TPrvdKundeBlockObj> TPrvdKundeListObj::LoadEntry(const std::string& fileName,
                                                                 const std::string& name) {
  TPrvdStrmObj stream(nullptr);
  stream.SetBufferSize(kListeBufferStr);
  stream.OpenReadStrm(fileName);
  std::unique_ptr<TPrvdKundeBlockObj> entry;
  if (stream.OpenedSize() == 0) {
    stream.CloseStrm();
    return entry;
  }
  try {
    if (HeaderGodkendt(LaesHeaderTekst(stream), kBlokTypeAndet)) {
      std::unique_ptr<base::TObjStrmBase> obj = stream.ReadBookMark(name);
      if (auto* e = dynamic_cast<TPrvdKundeBlockObj*>(obj.get())) {
        obj.release();
        entry.reset(e);
      }
    }
  } catch (...) {
    stream.CloseStrm();
    throw;
  }
  stream.CloseStrm();
  return entry;
}

bool TPrvdKundeListObj::DeleteEntry(const std::string& fileName, const std::string& name) {
  return DeleteEntries(fileName, {name});
}

bool TPrvdKundeListObj::DeleteEntries(const std::string& fileName, const std::vector<std::string>& names) {
  ErrorText.clear();
  const std::unordered_set<std::string> slet(names.begin(), names.end());
  try {
    if (!base::FileExistsAny(fileName)) return false;
    bool beskadiget = false;
    // The other entries are written anew in their stored order, under the old header text.
    const bool skrevet = SkrivUdenOgMed(
        fileName, slet, {},
        [&](const std::string& header, const Nu& nu) -> std::optional<std::string> {
          if (std::none_of(nu.begin(), nu.end(), [](const auto& n) { return n.second != nullptr; })) return std::nullopt;
          return header.empty() ? NyPrvdHeader("") : header;
        },
        beskadiget);
    if (beskadiget) ErrorText = KundelisteBeskadigetTekst(fileName);
    return skrevet;
  } catch (const std::exception& e) {
    ErrorText = e.what();
    return false;
  }
}

void TPrvdKundeListObj::SaveAllMerged(const std::string& fileName, const TPrvdKundeListObj* foer) {
  std::vector<std::unique_ptr<TPrvdKundeBlockObj>> skrevet;
  BeskadigetGemtSom.clear();
  bool kopiFejlet = false;
  const auto fyld = [&](const std::string& gammel, platform::File& ny) {
    // The list as it stands now, under the lock: nobody writes it until the new one is in its place.
    std::vector<std::unique_ptr<TPrvdKundeBlockObj>> nu;
    std::string header;
    bool beskadiget = false;
    try {
      beskadiget = !gammel.empty() &&
                   !LaesListeKopi(fileName, gammel, header,
                                  [&](const base::TStrmBookMark&, std::unique_ptr<base::TObjStrmBase> obj) {
                                    auto* e = dynamic_cast<TPrvdKundeBlockObj*>(obj.get());
                                    if (foer == nullptr || e == nullptr) return;
                                    obj.release();
                                    nu.emplace_back(e);
                                  });
    } catch (const base::EStrmDskError&) {
      beskadiget = true;
    }
    if (beskadiget) {
      // A damaged list is written over by the new one, as a whole write does, once a copy of it is kept.
      nu.clear();
      int grund = platform::oserror::kOk;
      BeskadigetGemtSom = platform::keepDamagedCopy(fileName, &grund);
      if (BeskadigetGemtSom.empty()) {
        kopiFejlet = true;
        const std::string aarsag = platform::writeFailureText(platform::folderOfPath(fileName), grund);
        throw platform::IoError("Kundelisten " + fileName +
                                    " er beskadiget, og en kopi af den kan ikke gemmes ved siden af den, så den bliver "
                                    "ikke genopbygget. " +
                                    (aarsag.empty() ? "Kopien kan ikke skrives (fejlkode " + std::to_string(grund) + ")."
                                                    : aarsag),
                                grund);
      }
    }
    const TPrvdKundeListObj tom;
    if (foer == nullptr) foer = &tom;
    const auto efterNavn = [](const auto& entries) {
      std::unordered_map<std::string, const TPrvdKundeBlockObj*> m;
      for (const auto& e : entries) m.emplace(e->GetKundeId(), e.get());
      return m;
    };
    const auto foerNavne = efterNavn(foer->entries_);
    const auto nuNavne = efterNavn(nu);
    const auto find = [](const auto& m, const std::string& id) -> const TPrvdKundeBlockObj* {
      const auto i = m.find(id);
      return i == m.end() ? nullptr : i->second;
    };
    // Written by another since foer: a new entry, or one whose fields are no longer those of foer.
    const auto afAndre = [&](const TPrvdKundeBlockObj& e) {
      const TPrvdKundeBlockObj* f = find(foerNavne, e.GetKundeId());
      return f == nullptr || !f->SammeFelter(e);
    };
    std::unordered_set<std::string> egne;
    for (const auto& e : entries_) {
      egne.insert(e->GetKundeId());
      const TPrvdKundeBlockObj* n = find(nuNavne, e->GetKundeId());
      if (n == nullptr && find(foerNavne, e->GetKundeId()) != nullptr) continue;  // removed by another
      skrevet.push_back(base::CloneAs(n != nullptr && afAndre(*n) ? *n : *e));
    }
    for (const auto& n : nu)
      if (egne.count(n->GetKundeId()) == 0 && afAndre(*n)) skrevet.push_back(base::CloneAs(*n));
    std::vector<const TPrvdKundeBlockObj*> alle;
    for (const auto& e : skrevet) alle.push_back(e.get());
    TPrvdStrmObj stream(nullptr);
    stream.SetBufferSize(kListeBufferStr);
    SkrivNyListe(stream, ny, HeaderDescStr, alle);
    return true;
  };
  try {
    ErstatUnderLaas(fileName, fyld);
  } catch (const platform::IoError& e) {
    // A write the system refused is told by its cause; the text of a copy that could not be kept says it.
    const std::string aarsag = kopiFejlet ? std::string() : SkrivefejlTekst(fileName, e);
    if (aarsag.empty()) throw;
    throw platform::IoError("Kundelisten " + fileName + " kan ikke skrives. " + aarsag, e.code());
  }
  entries_ = std::move(skrevet);
}

}  // namespace quarel::customer_data
