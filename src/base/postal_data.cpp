/*
 * Reads an XML file of Danish post codes, towns, municipalities and yearly tax rates into five
 * sorted lists and answers look-ups from them. A link is given its file and year first and is then
 * activated, which loads at once or leaves the reading to the first look-up. Loading runs from the
 * raw bytes through the XML tree to list entries; each look-up then builds a probe object with the
 * sort key of the list it searches. Entries that must be found in two ways are stored twice, one
 * object per key. The free functions at the end choose the files for an income year and build and
 * install the three shared links.
 */
#include "base/postal_data.h"

#include <pugixml.hpp>

#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <tuple>
#include <utility>

#include "base/numbers.h"
#include "base/postal_boxes.h"
#include "base/texts.h"
#include "base/xml_dokument.h"
#include "platform/codec.h"
#include "platform/file.h"
#include "platform/folders.h"

namespace quarel::base {

// All three are null until InstallPostByKomLinks fills them, and each later installation destroys
// the link held before, together with its lists.
std::unique_ptr<TPostByKomLink> AktuelPostByKom;
std::unique_ptr<TPostByKomLink> AktuelPostByKom2;
std::unique_ptr<TPostByKomLink> ForrigePostByKom;

namespace {

// Marked noreturn so that the comparison methods can end in this call without returning a value
// after it.
[[noreturn]] void RaiseSortByInvalid(const char* operation, TListSortType sortBy) {
  throw EPostByKomError(std::string(operation) + ": Value of \"SortBy\" is invalid. \"SortBy\" = " +
                        ListSortTypeName(sortBy) + ".");
}

// The name goes into the text and also into the exception itself, so a handler can get it from
// File() without taking the message apart.
[[noreturn]] void RaiseFileNotFound(const char* operation, const std::string& fileName) {
  throw EPostByKomError(std::string(operation) + ": XML file not found. Filename = '" + fileName + "'.", fileName);
}

// Uses the constructor without a file name, so File() is empty: the data file was read, it just
// holds no rates for the request.
[[noreturn]] void RaiseNoRates(std::uint16_t komNr, unsigned year) {
  throw EIngenSkattesatser("Der eksisterer ingen skattesatser for kommunenr. " + std::to_string(komNr) +
                           " for år " + std::to_string(year));
}

// Equals and Less of an entry of class T ordered by a key of plain numbers; false for another class.
template <class T, class KeyOf>
bool SameKey(const T& self, const TSortedObjBase& obj, KeyOf key) {
  // An object of another class gives a null pointer, so it is neither equal nor less. Lists are
  // therefore meant to hold entries of a single class.
  const auto* other = dynamic_cast<const T*>(&obj);
  return other && key(self) == key(*other);
}

template <class T, class KeyOf>
bool KeyLess(const T& self, const TSortedObjBase& obj, KeyOf key) {
  const auto* other = dynamic_cast<const T*>(&obj);
  return other && key(self) < key(*other);
}

// Equals and Less of a class share one key function, so the two cannot disagree about the order.
// The keys made with std::tie compare field by field: (101, 2006) comes before (101, 2007), and
// both come before (147, 2001). They hold references into the object and must not outlive the
// comparison.
const auto kKomNrKey = [](const TKomNrObj& o) { return o.KomNr; };
const auto kSatserKey = [](const TSatserObj& o) { return std::tie(o.KomNr, o.Aar); };
const auto kKomSkiftKey = [](const TKomSkiftObj& o) { return std::tie(o.KomNr, o.NytNr); };

// Names compare without regard to case, in the Danish order.
bool SameName(std::string_view a, std::string_view b) { return CompareTextDanish(a, b) == 0; }
// Must use the same comparison as SameName. If the order saw a difference where equality saw none,
// a name could be sorted to one place and searched for in another.
bool NameLess(std::string_view a, std::string_view b) { return CompareTextDanish(a, b) < 0; }

// A list entry of the class T, or nullptr.
template <class T>
const T* Find(const TSortedObjList& list, const TSortedObjBase& probe) {
  bool found = false;
  // The probe must carry the sort key the list is ordered by, as the comparison follows the SortBy
  // of the object it is called on.
  const int index = list.Search(probe, found);
  // Points at the entry inside the list, not at a copy, so the result is valid only until the list
  // is cleared or replaced.
  return found ? &list.ItemAs<T>(index) : nullptr;
}

// The change entries whose field holds value, in list order.
std::vector<const TKomSkiftObj*> ChangesWhere(const TSortedObjList& list, std::uint16_t TKomSkiftObj::*field,
                                              std::uint16_t value) {
  // The member pointer lets one scan serve both directions. The list is ordered by old number
  // first, so entries with the same new number can lie far apart, and the whole list is walked.
  std::vector<const TKomSkiftObj*> found;
  for (int i = 0; i < list.Count(); ++i) {
    const auto& entry = list.ItemAs<TKomSkiftObj>(i);
    if (entry.*field == value) found.push_back(&entry);
  }
  return found;
}

// ---- Reading the data file ----

// Accepts the element nodes of one name, as the reader walks the document.
class TNodeFilter {
 public:
  explicit TNodeFilter(std::string_view name) : name_(TrimBlanks(name)) {}
  bool Accept(const pugi::xml_node& node) const {
    // Element names must match exactly, including case, so a search for "Kommune" does not pick up
    // "KommuneNr" or "KommuneNavn".
    return node.type() == pugi::node_element && name_ == node.name();
  }

 private:
  std::string name_;
};

// Every element of one name below node, in document order.
std::vector<pugi::xml_node> ElementsBelow(const pugi::xml_node& node, std::string_view name) {
  const TNodeFilter filter(name);
  std::vector<pugi::xml_node> found;
  std::vector<pugi::xml_node> pending;
  // Children are pushed from last to first because the stack gives back the newest node first.
  // With children A and B, B is pushed, then A, and A is popped and fully walked before B. The
  // start node itself is never tested.
  for (auto child = node.last_child(); child; child = child.previous_sibling()) pending.push_back(child);
  while (!pending.empty()) {
    const pugi::xml_node current = pending.back();
    pending.pop_back();
    if (current.type() != pugi::node_element) continue;
    // The walk goes on below a match, so an element nested in another of the same name is found
    // too.
    if (filter.Accept(current)) found.push_back(current);
    for (auto child = current.last_child(); child; child = child.previous_sibling()) pending.push_back(child);
  }
  return found;
}

// Looks at direct children only, unlike ElementsBelow. When none matches it returns an empty node,
// which pugixml lets callers query: its attributes and its text read as empty, so no check is
// needed at the call.
pugi::xml_node FirstChild(const pugi::xml_node& node, std::string_view name) {
  const TNodeFilter filter(name);
  for (auto child = node.first_child(); child; child = child.next_sibling()) {
    if (filter.Accept(child)) return child;
  }
  return {};
}

// The text below an element, all its text nodes joined, trimmed.
std::string TextOf(const pugi::xml_node& element) {
  std::string text;
  std::vector<pugi::xml_node> pending{element};
  while (!pending.empty()) {
    const pugi::xml_node current = pending.back();
    pending.pop_back();
    // Plain text and CDATA both count, and text inside nested elements is joined in document
    // order. An empty node adds nothing and gives an empty string.
    if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata) text += current.value();
    for (auto child = current.last_child(); child; child = child.previous_sibling()) pending.push_back(child);
  }
  return TrimBlanks(text);
}

// A 16-bit number attribute; absent, empty, malformed or out of range gives 0.
std::uint16_t NumberAttr(const pugi::xml_node& element, const char* name) {
  const std::string text = TrimBlanks(element.attribute(name).value());
  const char* first = text.data();
  const char* last = first + text.size();
  // std::from_chars accepts no plus sign, so one is skipped by hand: "+800" gives 800.
  if (first != last && *first == '+') ++first;
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(first, last, value);
  // The parse stops at the first character that is no digit, so the end must be checked as well:
  // "12a" would otherwise pass as 12. The value is read into a wider type first, so that "70000"
  // is seen as out of range and gives 0 instead of wrapping to 4464.
  if (ec != std::errc() || end != last || value > 65535) return 0;
  return static_cast<std::uint16_t>(value);
}

// A rate attribute with "." as decimal separator; absent, empty or malformed gives 0 and ok false.
double RateAttr(const pugi::xml_node& element, const char* name, bool* ok = nullptr) {
  const std::string text = TrimBlanks(element.attribute(name).value());
  double value = 0;
  // std::from_chars ignores the locale, so the point is the separator on every machine. "24.58"
  // gives 24.58, while "24,58" stops at the comma and "1e2" at the letter, and both are then
  // rejected by the end check.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value,
                                         std::chars_format::fixed);
  // The finite check is needed because std::from_chars also accepts the words for infinity and
  // not-a-number.
  const bool good = !text.empty() && ec == std::errc() && end == text.data() + text.size() &&
                    std::isfinite(value);
  // Lets the caller tell a real rate of 0 from a missing one, since both return 0.
  if (ok) *ok = good;
  return good ? value : 0;
}

// Parses the bytes of a data file as its byte order mark or its encoding declaration says.
void ParseDocument(pugi::xml_document& document, std::string bytes, const std::string& fileName) {
  const std::optional<XmlLaesefejl> fejl = LaesXmlDokument(document, std::move(bytes));
  if (!fejl) return;
  // An encoding name is present only when the encoding was the problem; other failures are
  // reported with the byte position and description. Both become EPostByKomError, so callers
  // handle one type for every unusable data file.
  if (!fejl->kodning.empty()) {
    throw EPostByKomError("TPostByKomLink.ActivateLink: Unsupported encoding '" + fejl->kodning +
                          "' in XML file '" + fileName + "'.", fileName);
  }
  throw EPostByKomError("TPostByKomLink.ActivateLink: XML error in '" + fileName + "' at byte " +
                        std::to_string(fejl->byte) + ": " + fejl->beskrivelse + ".", fileName);
}

std::string ReadWholeFile(const std::string& path) {
  platform::File file;
  const int rc = file.open(path, platform::FileAccess::Read, platform::FileShare::DenyWrite,
                           platform::FileDisposition::OpenExisting);
  if (rc != platform::oserror::kOk) {
    throw EPostByKomError("TPostByKomLink.ActivateLink: Cannot open XML file '" + path + "' (error " +
                          std::to_string(rc) + ").", path);
  }
  std::string bytes(static_cast<std::size_t>(file.size()), '\0');
  // Cuts the buffer to the number of bytes delivered, so that a short read leaves no zero bytes at
  // the end for the parser.
  bytes.resize(static_cast<std::size_t>(file.read(bytes.data(), static_cast<std::int64_t>(bytes.size()))));
  return bytes;
}

bool FileExists(const std::string& name) {
  if (name.empty()) return false;
  std::error_code ec;
  // The form with an error code does not throw: a path that cannot be examined counts as missing,
  // and so does a directory.
  return std::filesystem::is_regular_file(platform::resolvePathCase(name), ec);
}

std::uint16_t CurrentYear() {
  // The system clock counts in UTC, so the year is that of the UTC date. It is only the starting
  // value of a link's AppYear.
  const auto today = std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(
      std::chrono::system_clock::now()));
  return static_cast<std::uint16_t>(static_cast<int>(today.year()));
}

}  // namespace

std::string ListSortTypeName(TListSortType sortBy) {
  switch (sortBy) {
    case lstPost: return "lstPost";
    case lstCity: return "lstCity";
    case lstName: return "lstName";
    case lstNo: return "lstNo";
  }
  // Reached for a number outside the enumeration, which is then shown as digits so that the
  // failure text still tells what was passed.
  return std::to_string(static_cast<int>(sortBy));
}

// ---- Data objects ----

bool TKomNrObj::Equals(const TSortedObjBase& obj) const { return SameKey(*this, obj, kKomNrKey); }

bool TKomNrObj::Less(const TSortedObjBase& obj) const { return KeyLess(*this, obj, kKomNrKey); }

std::unique_ptr<TSortedObjBase> TKomNrObj::MakeCopy() const { return std::make_unique<TKomNrObj>(KomNr); }

std::string TKomNrObj::ObjToStr() const { return "Kommunenr. " + std::to_string(KomNr); }

TPostNrByNavnObj::TPostNrByNavnObj(TListSortType sortBy, std::uint16_t postNr, std::string_view byNavn)
    : SortBy(sortBy), PostNr(postNr), ByNavn(TrimBlanks(byNavn)) {
  // Checked at construction, so a wrong key fails where it is given and not later in the middle of
  // a sort. SortBy is a public field, which is why Equals and Less check it again.
  if (sortBy != lstPost && sortBy != lstCity) RaiseSortByInvalid("TPostNrByNavnObj.Create", sortBy);
}

bool TPostNrByNavnObj::Equals(const TSortedObjBase& obj) const {
  const auto* other = dynamic_cast<const TPostNrByNavnObj*>(&obj);
  if (!other) return false;
  // Only this object's SortBy decides. Entries with different keys must not share a list, or the
  // order would depend on which of two objects is asked.
  if (SortBy == lstPost) return PostNr == other->PostNr;
  if (SortBy == lstCity) return SameName(ByNavn, other->ByNavn);
  RaiseSortByInvalid("TPostNrByNavnObj.Equals", SortBy);
}

bool TPostNrByNavnObj::Less(const TSortedObjBase& obj) const {
  const auto* other = dynamic_cast<const TPostNrByNavnObj*>(&obj);
  if (!other) return false;
  if (SortBy == lstPost) return PostNr < other->PostNr;
  if (SortBy == lstCity) return NameLess(ByNavn, other->ByNavn);
  RaiseSortByInvalid("TPostNrByNavnObj.Less", SortBy);
}

std::unique_ptr<TSortedObjBase> TPostNrByNavnObj::MakeCopy() const {
  auto copy = std::make_unique<TPostNrByNavnObj>(SortBy, PostNr, ByNavn);
  for (int i = 0; i < KomNumre.Count(); ++i) {
    // The municipality numbers are copied one by one, as a list owns its entries. The copy shares
    // nothing with the original and can outlive it.
    copy->KomNumre.AddSorted(KomNumre.ItemAs<TKomNrObj>(i).MakeCopy());
  }
  return copy;
}

std::string TPostNrByNavnObj::ObjToStr() const {
  // Post code 800, town "Xby" and municipalities 101 and 147 give "0800 Xby (kommunenr. 101 147)".
  std::string text = PostNrToStr(PostNr) + " " + ByNavn + " (kommunenr.";
  for (int i = 0; i < KomNumre.Count(); ++i) text += " " + std::to_string(KomNumre.ItemAs<TKomNrObj>(i).KomNr);
  return text + ")";
}

TKomObj::TKomObj(std::string_view komNavn, std::uint16_t komNr, std::uint16_t nytNr, std::uint16_t foersteAar,
                 std::uint16_t sidsteAar, std::uint16_t startAar, TListSortType sortBy)
    : NytNr(nytNr), FoersteAar(foersteAar), SidsteAar(sidsteAar), StartAar(startAar) {
  AssignFields(komNavn, komNr, sortBy);
}

TKomObj::TKomObj(std::uint16_t komNr, TListSortType sortBy) { AssignFields({}, komNr, sortBy); }

TKomObj::TKomObj(std::string_view komNavn, TListSortType sortBy) { AssignFields(komNavn, 0, sortBy); }

void TKomObj::AssignFields(std::string_view komNavn, std::uint16_t komNr, TListSortType sortBy) {
  // All three constructors pass through here, so no object of this class can be constructed with a
  // post code or town key.
  if (sortBy != lstName && sortBy != lstNo) RaiseSortByInvalid("TKomObj.AssignFields", sortBy);
  SortBy = sortBy;
  KomNavn = TrimBlanks(komNavn);
  KomNr = komNr;
}

bool TKomObj::Equals(const TSortedObjBase& obj) const {
  const auto* other = dynamic_cast<const TKomObj*>(&obj);
  if (!other) return false;
  if (SortBy == lstName) return SameName(KomNavn, other->KomNavn);
  if (SortBy == lstNo) return KomNr == other->KomNr;
  RaiseSortByInvalid("TKomObj.Equals", SortBy);
}

bool TKomObj::Less(const TSortedObjBase& obj) const {
  const auto* other = dynamic_cast<const TKomObj*>(&obj);
  if (!other) return false;
  if (SortBy == lstName) return NameLess(KomNavn, other->KomNavn);
  if (SortBy == lstNo) return KomNr < other->KomNr;
  RaiseSortByInvalid("TKomObj.Less", SortBy);
}

std::unique_ptr<TSortedObjBase> TKomObj::MakeCopy() const {
  auto copy = std::make_unique<TKomObj>(KomNavn, KomNr, NytNr, FoersteAar, SidsteAar, StartAar, SortBy);
  for (int i = 0; i < Satser.Count(); ++i) {
    // The yearly rates are copied as well, so rates found through a copied link stay valid when
    // the source link goes.
    copy->Satser.AddSorted(Satser.ItemAs<TSatserObj>(i).MakeCopy());
  }
  return copy;
}

std::string TKomObj::ObjToStr() const {
  return std::to_string(KomNr) + " " + KomNavn + " (nyt nr. " + std::to_string(NytNr) + " fra " +
         std::to_string(FoersteAar) + ", " + std::to_string(StartAar) + "-" + std::to_string(SidsteAar) + ")";
}

TSatserObj::TSatserObj(std::uint16_t komNr, std::uint16_t aar, double amtPct, double komPct, double kirkePct,
                       double grundskyldPr, double amtGrundskyldPr, bool kirkePctKendt)
    : KomNr(komNr),
      Aar(aar),
      AmtPct(amtPct),
      KomPct(komPct),
      KirkePct(kirkePct),
      GrundskyldPr(grundskyldPr),
      AmtGrundskyldPr(amtGrundskyldPr),
      KirkePctKendt(kirkePctKendt) {}

// Leaves every rate at 0 and the church rate marked unknown. Only the number and the year take
// part in comparisons, so that is enough for a search.
TSatserObj::TSatserObj(std::uint16_t komNr, std::uint16_t aar) : KomNr(komNr), Aar(aar) {}

bool TSatserObj::Equals(const TSortedObjBase& obj) const { return SameKey(*this, obj, kSatserKey); }

bool TSatserObj::Less(const TSortedObjBase& obj) const { return KeyLess(*this, obj, kSatserKey); }

std::unique_ptr<TSortedObjBase> TSatserObj::MakeCopy() const {
  return std::make_unique<TSatserObj>(KomNr, Aar, AmtPct, KomPct, KirkePct, GrundskyldPr, AmtGrundskyldPr,
                                      KirkePctKendt);
}

std::string TSatserObj::ObjToStr() const {
  // An unknown church rate is written as "ukendt", so that the 0 stored for it is not read as a
  // rate.
  return std::to_string(KomNr) + " " + std::to_string(Aar) + ": amt " + FormatPointNumber(AmtPct, 2) + ", kommune " +
         FormatPointNumber(KomPct, 2) + ", kirke " + (KirkePctKendt ? FormatPointNumber(KirkePct, 6) : "ukendt") +
         ", grundskyld " + FormatPointNumber(GrundskyldPr, 2) + ", amt " + FormatPointNumber(AmtGrundskyldPr, 2);
}

// FoersteAar is not part of the key: two entries with the same old and new number are equal even
// if their years differ.
bool TKomSkiftObj::Equals(const TSortedObjBase& obj) const { return SameKey(*this, obj, kKomSkiftKey); }

bool TKomSkiftObj::Less(const TSortedObjBase& obj) const { return KeyLess(*this, obj, kKomSkiftKey); }

std::unique_ptr<TSortedObjBase> TKomSkiftObj::MakeCopy() const {
  return std::make_unique<TKomSkiftObj>(KomNr, NytNr, FoersteAar);
}

std::string TKomSkiftObj::ObjToStr() const {
  return std::to_string(KomNr) + " -> " + std::to_string(NytNr) + " fra " + std::to_string(FoersteAar);
}

// ---- The link ----

TPostByKomLink::TPostByKomLink()
    : appYear_(CurrentYear()),
      postNrList_(std::make_unique<TSortedObjList>()),
      byNavnList_(std::make_unique<TSortedObjList>()),
      komNavnList_(std::make_unique<TSortedObjList>()),
      komNrList_(std::make_unique<TSortedObjList>()),
      komSkiftList_(std::make_unique<TSortedObjList>()) {
  Author = "Quarel";
  Date = "2005";
  Version = "1.00";
  Description = {
      "TPostByKomLink forbinder op til fire valgbokse:",
      "- TPostNrComboBox",
      "- TByNavnComboBox",
      "- TKomNavnComboBox",
      "- TKomNrComboBox",
      "og holder data for:",
      "- Postnumre",
      "- Bynavne",
      "- Kommunenavne",
      "- Kommunenumre",
      "Brug:",
      "1. Sæt \"XMLFile\" og \"AppYear\", evt. også \"XMLParseType\" og \"KomLinkToPostBy\".",
      "2. Kald \"ActivateLink\".",
      "3. Kald evt. \"InitControls(PostNr, ByNavn, KomNavn, KomNr)\".",
  };
}

TPostByKomLink::~TPostByKomLink() {
  // A box that outlives its link must not call into it.
  const std::vector<TBaseComboBox*> followers = followers_;
  // Runs over a copy of followers_, because a box that changes its link calls back to be
  // forgotten, and that would alter the vector during the loop.
  for (auto* box : followers) box->SetLink(nullptr);
  FreeLists();
}

// Destroys the entries but keeps the list objects, so the five pointers are never null and a
// look-up on an empty link simply finds nothing. Pointers to entries handed out earlier become
// invalid.
void TPostByKomLink::FreeLists() {
  for (auto* list : {postNrList_.get(), byNavnList_.get(), komNavnList_.get(), komNrList_.get(),
                     komSkiftList_.get()}) {
    list->Clear();
  }
}

void TPostByKomLink::SetXMLFile(std::string_view value) {
  const std::string name = TrimBlanks(value);
  // The name already set is accepted without looking for the file again; activation makes its own
  // check. loadPending_ is not touched, so a name set after a successful load is stored but not
  // read.
  if (name == TrimBlanks(xmlFile_)) return;
  if (!FileExists(name)) RaiseFileNotFound("TPostByKomLink.SetXMLFile", name);
  xmlFile_ = name;
}

void TPostByKomLink::SetAppYear(std::uint16_t value) {
  // Other years are ignored without an error: SetAppYear(0) leaves the year as it was, while
  // SetAppYear(2011) stores 2011.
  if (value != appYear_ && value > 2000) appYear_ = value;
}

void TPostByKomLink::ActivateLink() {
  // After a successful load further calls only fill the boxes again. A link waiting for its first
  // use is still pending, so this call loads it at once.
  if (loadPending_) {
    if (!FileExists(xmlFile_)) RaiseFileNotFound("TPostByKomLink.ActivateLink", xmlFile_);
    Load();
  }
  FillAllBoxes();
}

void TPostByKomLink::ActivateLinkOnFirstUse() {
  if (!loadPending_) return;
  // The existence check is made now, so a wrong folder shows up at activation even though the
  // content is read later.
  if (!FileExists(xmlFile_)) RaiseFileNotFound("TPostByKomLink.ActivateLink", xmlFile_);
  loadOnUse_ = true;
}

void TPostByKomLink::Load() {
  pugi::xml_document document;
  ParseDocument(document, ReadWholeFile(platform::resolvePathCase(xmlFile_)), xmlFile_);
  LoadDocument(document);
  // Set last: if reading or parsing throws, the lists are untouched and the link stays pending, so
  // the next attempt starts afresh.
  loadPending_ = false;
}

void TPostByKomLink::LoadDeferred() const {
  // A link is never made const: only its look-ups are, and the first of them reads the file.
  const_cast<TPostByKomLink*>(this)->Load();
}

// Only adds to the lists and never clears them, so it must run on empty ones. loadPending_ ensures
// this, as Load is called only while it is true.
void TPostByKomLink::LoadDocument(const pugi::xml_document& document) {
  const pugi::xml_node root = document.document_element();
  DataVersion = FirstChild(root, "Version").attribute("versno").value();

  // XMLParseType takes effect here and must be set before the load. The lists of a part that is
  // not chosen stay empty, and look-ups in them answer as for unknown values.
  if (XMLParseType == xmlptAll || XMLParseType == xmlptPostCity) {
    for (const auto& element : ElementsBelow(root, "Postnummer")) {
      const std::uint16_t postNr = NumberAttr(element, "postnr");
      const std::string byNavn = TextOf(FirstChild(element, "ByNavn"));
      // Two objects are needed because each carries its own sort key and each list owns its
      // entries.
      auto byPost = std::make_unique<TPostNrByNavnObj>(lstPost, postNr, byNavn);
      auto byCity = std::make_unique<TPostNrByNavnObj>(lstCity, postNr, byNavn);
      for (const auto& komNr : ElementsBelow(element, "KommuneNr")) {
        const std::uint16_t nr = NumberAttr(komNr, "komnr");
        byPost->KomNumre.AddSorted(std::make_unique<TKomNrObj>(nr));
        byCity->KomNumre.AddSorted(std::make_unique<TKomNrObj>(nr));
      }
      postNrList_->AddSorted(std::move(byPost));
      byNavnList_->AddSorted(std::move(byCity));
    }
  }

  if (XMLParseType == xmlptAll || XMLParseType == xmlptMunicipality) {
    for (const auto& element : ElementsBelow(root, "Kommune")) {
      const std::uint16_t komNr = NumberAttr(element, "komnr");
      const std::uint16_t nytNr = NumberAttr(element, "nytnr");
      const std::uint16_t foersteAar = NumberAttr(element, "foersteAar");
      bool changed = false;
      // One change can stand in the element's own attributes, and more in "NytNr" elements below
      // it. Number 5 with nytnr 9 and a "NytNr" element for 12 gives the entries 5 to 9 and 5 to
      // 12, and no name or rate entry for 5.
      if (nytNr != 0) {
        komSkiftList_->AddSorted(std::make_unique<TKomSkiftObj>(komNr, nytNr, foersteAar));
        changed = true;
      }
      for (const auto& change : ElementsBelow(element, "NytNr")) {
        komSkiftList_->AddSorted(std::make_unique<TKomSkiftObj>(komNr, NumberAttr(change, "komnr"),
                                                                NumberAttr(change, "foersteAar")));
        changed = true;
      }
      // A changed municipality is known only through its change entries.
      if (changed) continue;

      // An unchanged municipality is entered as its own successor, for example 101 to 101, so
      // KomSkiftFra and KomSkiftTil find it too.
      komSkiftList_->AddSorted(std::make_unique<TKomSkiftObj>(komNr, komNr, foersteAar));
      const std::string komNavn = TextOf(FirstChild(element, "KommuneNavn"));
      const std::uint16_t sidsteAar = NumberAttr(element, "sidsteAar");
      const std::uint16_t startAar = NumberAttr(element, "startAar");
      auto byName = std::make_unique<TKomObj>(komNavn, komNr, nytNr, foersteAar, sidsteAar, startAar, lstName);
      auto byNo = std::make_unique<TKomObj>(komNavn, komNr, nytNr, foersteAar, sidsteAar, startAar, lstNo);
      for (const auto& rates : ElementsBelow(element, "KomPct")) {
        bool kirkeKendt = false;
        // Only the church rate keeps track of whether it was given. "0.74" is known, "0" is a
        // known rate of 0, and a missing attribute gives 0 marked unknown. The other rates just
        // become 0 when missing.
        const double kirkePct = RateAttr(rates, "kirkePct", &kirkeKendt);
        const TSatserObj satser(komNr, NumberAttr(rates, "aarstal"), RateAttr(rates, "amtPct"),
                                RateAttr(rates, "kommunePct"), kirkePct, RateAttr(rates, "grundskyldPr"),
                                RateAttr(rates, "amtGrundskyldPr"), kirkeKendt);
        // Each of the two entries gets its own copy, because both lists destroy what they hold.
        byName->Satser.AddSorted(satser.MakeCopy());
        byNo->Satser.AddSorted(satser.MakeCopy());
      }
      komNavnList_->AddSorted(std::move(byName));
      komNrList_->AddSorted(std::move(byNo));
    }
  }
}

void TPostByKomLink::AssignFrom(const TPostByKomLink& source) {
  // Needed because FreeLists below would otherwise empty the very lists that are about to be
  // copied.
  if (&source == this) return;
  DataVersion = source.DataVersion;
  xmlFile_ = source.xmlFile_;
  XMLParseType = source.XMLParseType;
  appYear_ = source.appYear_;
  komLinkToPostBy_ = source.komLinkToPostBy_;
  loadPending_ = source.loadPending_;
  // A source that waits for its first use has nothing to copy yet: this link reads the same file when
  // it is used.
  loadOnUse_ = source.loadOnUse_;
  FreeLists();
  // Copies from the source's members, not through its list accessors, which would make a deferred
  // source read its file now. The list objects are replaced too, so references obtained from this
  // link's accessors before the call become invalid.
  postNrList_ = source.postNrList_->CopyList();
  byNavnList_ = source.byNavnList_->CopyList();
  komNavnList_ = source.komNavnList_->CopyList();
  komNrList_ = source.komNrList_->CopyList();
  komSkiftList_ = source.komSkiftList_->CopyList();
  FillAllBoxes();
}

const TPostNrByNavnObj* TPostByKomLink::FindPostNr(std::uint16_t postNr) const {
  // The finders use the list members directly, so they must trigger a deferred load themselves;
  // without it the first look-up would search an empty list.
  LoadIfDeferred();
  return Find<TPostNrByNavnObj>(*postNrList_, TPostNrByNavnObj(lstPost, postNr));
}

const TPostNrByNavnObj* TPostByKomLink::FindByNavn(std::string_view byNavn) const {
  LoadIfDeferred();
  return Find<TPostNrByNavnObj>(*byNavnList_, TPostNrByNavnObj(lstCity, 0, byNavn));
}

std::string TPostByKomLink::GetByNavn(std::uint16_t postNr) const {
  const auto* entry = FindPostNr(postNr);
  return entry ? entry->ByNavn : std::string();
}

std::uint16_t TPostByKomLink::GetPostNr(std::string_view byNavn) const {
  const auto* entry = FindByNavn(byNavn);
  // The unknown value is 65535 and not 0, because 0 is what a missing or malformed number in the
  // data file becomes.
  return entry ? entry->PostNr : kUkendtNr;
}

const TKomObj* TPostByKomLink::FindKomNr(std::uint16_t komNr) const {
  LoadIfDeferred();
  return Find<TKomObj>(*komNrList_, TKomObj(komNr, lstNo));
}

std::string TPostByKomLink::GetKomNavn(std::uint16_t komNr) const {
  const TKomObj* entry = FindKomNr(komNr);
  if (!entry) return {};
  if (entry->FoersteAar != 0 && appYear_ >= entry->FoersteAar) {
    const TKomObj* successor = FindKomNr(entry->NytNr);
    return successor ? successor->KomNavn : std::string();
  }
  return entry->KomNavn;
}

std::uint16_t TPostByKomLink::GetKomNr(std::string_view komNavn) const {
  // The accessor KomNavnList() is used here, and it reads a deferred file before the search
  // starts.
  const auto* entry = Find<TKomObj>(KomNavnList(), TKomObj(komNavn, lstName));
  if (!entry) return kUkendtNr;
  if (entry->FoersteAar == 0 || appYear_ < entry->FoersteAar) return entry->KomNr;
  const TKomObj* successor = FindKomNr(entry->NytNr);
  return successor ? successor->KomNr : kUkendtNr;
}

const TSatserObj* TPostByKomLink::GetSatser(std::uint16_t komNr, std::uint16_t aar) const {
  // Tested before the municipality is looked up, so a year of 2000 or less raises even for an
  // unknown number, which otherwise gives a null pointer.
  if (aar <= 2000) RaiseNoRates(komNr, aar);
  const TKomObj* entry = FindKomNr(komNr);
  if (!entry) return nullptr;
  if (entry->FoersteAar != 0 && appYear_ >= entry->FoersteAar) {
    entry = FindKomNr(entry->NytNr);
    if (!entry) return nullptr;
  }
  // The rates in force are those of the latest year not after aar.
  for (unsigned year = aar; year > 2000; --year) {
    // Steps back one year at a time. With rates for 2007 and 2009, a request for 2011 tries 2011
    // and 2010 and returns those of 2009. The result belongs to the link and is lost when its
    // lists are cleared.
    const auto* rates = Find<TSatserObj>(entry->Satser, TSatserObj(entry->KomNr, static_cast<std::uint16_t>(year)));
    if (rates) return rates;
  }
  // Reached when no year from aar down to 2001 has rates. The message names 2000, where the search
  // ended, not the year asked for.
  RaiseNoRates(komNr, 2000);
}

std::vector<const TKomSkiftObj*> TPostByKomLink::KomSkiftFra(std::uint16_t komNr) const {
  // Uses the accessor, so a deferred file is read first. An unknown number gives an empty vector,
  // not an error.
  return ChangesWhere(KomSkiftList(), &TKomSkiftObj::KomNr, komNr);
}

std::vector<const TKomSkiftObj*> TPostByKomLink::KomSkiftTil(std::uint16_t nytNr) const {
  return ChangesWhere(KomSkiftList(), &TKomSkiftObj::NytNr, nytNr);
}

// ---- Free operations ----

std::string PostNrToStr(std::uint16_t postNr) { return ZeroPadLeft(std::to_string(postNr), 4); }

namespace {

struct YearFiles {
  const char* file;      // of the income year; empty before 2007
  const char* previous;  // of the year before
  int previousYear;
};

// A file serves from its own year until the next one starts. 2010 uses pbk2007.xml for both years,
// with 2009 as the year before; 2011 uses pbk2011.xml, and pbk2007.xml for 2010. A new file thus
// needs two cases: its first year, where the year before still has the older file, and the years
// after. The tests build on each other and must stay in ascending order.
YearFiles FilesOfYear(int year) {
  if (year < 2007) return {"", "", 0};
  if (year == 2007) return {"pbk2007.xml", "pbkdata.xml", 2006};
  if (year <= 2010) return {"pbk2007.xml", "pbk2007.xml", year - 1};
  if (year == 2011) return {"pbk2011.xml", "pbk2007.xml", 2010};
  if (year <= 2013) return {"pbk2011.xml", "pbk2011.xml", year - 1};
  if (year == 2014) return {"pbk2014.xml", "pbk2011.xml", 2013};
  return {"pbk2014.xml", "pbk2014.xml", year - 1};
}

std::unique_ptr<TPostByKomLink> LoadedLink(const std::string& folder, const char* file, int year, PostByKomLoad when) {
  auto link = std::make_unique<TPostByKomLink>();
  // The file must be set before activation, which checks that it exists. The year does not affect
  // what is loaded, only how look-ups answer, so one file can serve links of different years.
  link->SetXMLFile(*file ? platform::joinPath(folder, file) : std::string());
  link->SetAppYear(static_cast<std::uint16_t>(year));
  if (when == PostByKomLoad::OnFirstUse)
    link->ActivateLinkOnFirstUse();
  else
    link->ActivateLink();
  // Overrides the default of true, so that the municipality boxes offer all municipalities
  // whatever post code is chosen.
  link->SetKomLinkToPostBy(false);
  return link;
}

}  // namespace

PostByKomLinks BuildPostByKomLinks(const std::string& folder, int year, PostByKomLoad when) {
  const YearFiles files = FilesOfYear(year);
  PostByKomLinks links;
  links.aktuel = LoadedLink(folder, files.file, year, when);
  links.aktuel2 = std::make_unique<TPostByKomLink>();
  // Copying saves a second read of the same file when loading at once. With OnFirstUse only the
  // settings and the pending state are copied, and each link reads the file for itself when it is
  // used. The first link must be fully set up before this.
  links.aktuel2->AssignFrom(*links.aktuel);
  links.forrige = LoadedLink(folder, files.previous, files.previousYear, when);
  return links;
}

void InstallPostByKomLinks(PostByKomLinks links) {
  // The links replaced here are destroyed, which detaches their boxes. Entry pointers taken from
  // them must not be used afterwards.
  AktuelPostByKom = std::move(links.aktuel);
  AktuelPostByKom2 = std::move(links.aktuel2);
  ForrigePostByKom = std::move(links.forrige);
}

void LoadPostByKomData(const std::string& folder, int year, PostByKomLoad when) {
  InstallPostByKomLinks(BuildPostByKomLinks(folder, year, when));
}

void HentKommuneSatser(bool average, std::uint16_t komNr, std::uint16_t& nytKomNr, std::string& komNavn,
                       double& komPct, double& kirkePct, double& amtPct, bool& kirkePctKendt) {
  // All answers except nytKomNr get the average values before any test, so each early return
  // leaves a complete set of rates.
  komPct = 24.58;
  kirkePct = 0.74;
  amtPct = 0;
  kirkePctKendt = true;
  komNavn = "Gennemsnitskommune";
  if (average) return;
  if (!AktuelPostByKom) throw Exception("HentKommuneSatser: Postal data not loaded");

  komNavn = platform::utf8Truncate(AktuelPostByKom->GetKomNavn(komNr), 128);
  // The number is looked up through the name just found and not taken from komNr, so name and
  // number come from the same AppYear.
  nytKomNr = AktuelPostByKom->GetKomNr(komNavn);
  const TSatserObj* rates = AktuelPostByKom->GetSatser(nytKomNr, AktuelPostByKom->AppYear());
  // Null means the municipality is unknown. The three rates then keep the average values set
  // above, so a caller can recognise this case only by the name and number.
  if (!rates) return;
  komPct = rates->KomPct;
  kirkePct = rates->KirkePct;
  amtPct = rates->AmtPct;
  kirkePctKendt = rates->KirkePctKendt;
}

}  // namespace quarel::base
