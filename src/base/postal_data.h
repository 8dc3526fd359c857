#pragma once
// Post codes with their towns, the municipalities with their numbers, names and changes, and each
// municipality's tax rates per income year, read from the data files in "Indstillinger". The link
// component loads one file and answers every look-up; three shared links serve the whole program.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/exceptions.h"
#include "base/obj_list.h"
#include "base/qd_base_component.h"

namespace pugi {
class xml_document;
}

namespace quarel::base {

class TBaseComboBox;

// Which parts of a data file are read.
enum TXMLParseType { xmlptAll, xmlptPostCity, xmlptMunicipality };

// The sort key of an entry: post code, town name, municipality name, municipality number.
enum TListSortType { lstPost, lstCity, lstName, lstNo };

// The name of a sort key as the failure texts give it ("lstPost", ...).
std::string ListSortTypeName(TListSortType sortBy);

// 65535: an unknown post code or municipality.
constexpr std::uint16_t kUkendtNr = 65535;

// Failures of the postal data: a missing data file, a wrong sort key, a data file that cannot be
// parsed.
class EPostByKomError : public Exception {
 public:
  using Exception::Exception;
  // A failure of the data file, which it names.
  EPostByKomError(const std::string& text, std::string file) : Exception(text), file_(std::move(file)) {}
  // The data file that failed; empty for a failure of no file.
  const std::string& File() const { return file_; }

 private:
  std::string file_;
};

// No rates for a municipality in a year or any year before it (down to 2000).
class EIngenSkattesatser : public EPostByKomError {
 public:
  using EPostByKomError::EPostByKomError;
};

class TBaseObj : public TSortedObjBase {};

class TKomNrObj : public TBaseObj {
 public:
  explicit TKomNrObj(std::uint16_t komNr) : KomNr(komNr) {}

  bool Equals(const TSortedObjBase& obj) const override;
  bool Less(const TSortedObjBase& obj) const override;
  std::unique_ptr<TSortedObjBase> MakeCopy() const override;
  std::string ObjToStr() const override;

  std::uint16_t KomNr;
};

class TPostNrByNavnObj : public TBaseObj {
 public:
  // Full form, and the probe of a search (PostNr for lstPost, ByNavn for lstCity). The name is
  // trimmed. Only lstPost and lstCity are sort keys of this class.
  TPostNrByNavnObj(TListSortType sortBy, std::uint16_t postNr, std::string_view byNavn = {});

  bool Equals(const TSortedObjBase& obj) const override;
  bool Less(const TSortedObjBase& obj) const override;
  std::unique_ptr<TSortedObjBase> MakeCopy() const override;
  std::string ObjToStr() const override;

  TListSortType SortBy;
  std::uint16_t PostNr;
  std::string ByNavn;
  // The municipalities the post code area lies in (TKomNrObj), in ascending order.
  TSortedObjList KomNumre;
};

class TKomObj : public TBaseObj {
 public:
  TKomObj(std::string_view komNavn, std::uint16_t komNr, std::uint16_t nytNr, std::uint16_t foersteAar,
          std::uint16_t sidsteAar, std::uint16_t startAar, TListSortType sortBy);
  // Probes: by number (lstNo) and by name (lstName).
  TKomObj(std::uint16_t komNr, TListSortType sortBy);
  TKomObj(std::string_view komNavn, TListSortType sortBy);

  bool Equals(const TSortedObjBase& obj) const override;
  bool Less(const TSortedObjBase& obj) const override;
  std::unique_ptr<TSortedObjBase> MakeCopy() const override;
  std::string ObjToStr() const override;

  TListSortType SortBy = lstNo;
  std::string KomNavn;
  std::uint16_t KomNr = 0;
  std::uint16_t NytNr = 0;
  std::uint16_t FoersteAar = 0;
  std::uint16_t SidsteAar = 0;
  std::uint16_t StartAar = 0;
  // Rates per year (TSatserObj), by year.
  TSortedObjList Satser;

 private:
  void AssignFields(std::string_view komNavn, std::uint16_t komNr, TListSortType sortBy);
};

class TSatserObj : public TBaseObj {
 public:
  // kirkePctKendt is false where the data give no church rate for the year: KirkePct then holds 0,
  // which is not a rate.
  TSatserObj(std::uint16_t komNr, std::uint16_t aar, double amtPct, double komPct, double kirkePct,
             double grundskyldPr, double amtGrundskyldPr, bool kirkePctKendt = true);
  // Probe of a search.
  TSatserObj(std::uint16_t komNr, std::uint16_t aar);

  bool Equals(const TSortedObjBase& obj) const override;
  bool Less(const TSortedObjBase& obj) const override;
  std::unique_ptr<TSortedObjBase> MakeCopy() const override;
  std::string ObjToStr() const override;

  std::uint16_t KomNr;
  std::uint16_t Aar;
  // Percentages (24.58 means 24.58 %) and land-tax rates per mille, as the data file gives them.
  double AmtPct = 0;
  double KomPct = 0;
  double KirkePct = 0;
  double GrundskyldPr = 0;
  double AmtGrundskyldPr = 0;
  bool KirkePctKendt = false;
};

class TKomSkiftObj : public TBaseObj {
 public:
  TKomSkiftObj(std::uint16_t komNr, std::uint16_t nytNr, std::uint16_t foersteAar)
      : KomNr(komNr), NytNr(nytNr), FoersteAar(foersteAar) {}

  bool Equals(const TSortedObjBase& obj) const override;
  bool Less(const TSortedObjBase& obj) const override;
  std::unique_ptr<TSortedObjBase> MakeCopy() const override;
  std::string ObjToStr() const override;

  std::uint16_t KomNr;       // the old number
  std::uint16_t NytNr;       // the new number
  std::uint16_t FoersteAar;  // first year of the new number
};

// Loads one data file and answers the look-ups of post codes, towns, municipalities and rates.
class TPostByKomLink : public TQDBaseComponent {
 public:
  TPostByKomLink();
  ~TPostByKomLink() override;
  TPostByKomLink(const TPostByKomLink&) = delete;
  TPostByKomLink& operator=(const TPostByKomLink&) = delete;

  std::string DataVersion;
  TXMLParseType XMLParseType = xmlptAll;

  const std::string& XMLFile() const { return xmlFile_; }
  // Stores the trimmed name of an existing file; a missing file raises EPostByKomError. Nothing is
  // loaded here.
  void SetXMLFile(std::string_view value);

  std::uint16_t AppYear() const { return appYear_; }
  // Only years above 2000 are taken.
  void SetAppYear(std::uint16_t value);

  bool KomLinkToPostBy() const { return komLinkToPostBy_; }
  void SetKomLinkToPostBy(bool value);

  // True until the first successful load.
  bool LoadPending() const { return loadPending_; }

  // Loads the file once and fills the linked boxes; a missing file or an XML error raises
  // EPostByKomError, and the link stays empty and pending.
  void ActivateLink();
  // As ActivateLink, but the file is read at the first look-up or box fill, not now: a run that looks
  // nothing up never reads it. A missing file raises EPostByKomError here, a damaged one at that look-up
  // (and at every later one).
  void ActivateLinkOnFirstUse();
  // Takes the settings and deep copies of the data of another link, then fills its own boxes.
  void AssignFrom(const TPostByKomLink& source);

  // ---- The linked boxes (postal_boxes.h), one per kind 0..3 ----
  TBaseComboBox* GetBox(int kind) const;
  // Used by TBaseComboBox::SetLink and its destructor only: a box takes its slot, or is forgotten
  // wherever the link still knows it.
  void RegisterBox(int kind, TBaseComboBox* box);
  void ForgetBox(const TBaseComboBox* box);
  void FillBox(TBaseComboBox* box, const TSortedObjList& list);
  void FillAllBoxes();
  // The municipality boxes narrowed to the municipalities of the post code or town in box (with
  // KomLinkToPostBy), or offering all of them again (without).
  void LinkBoxes(TBaseComboBox* box);
  void PostNrChanged();
  void ByNavnChanged();
  void KomNavnChanged();
  void KomNrChanged();
  // Selects value, in the data's own spelling, in the box of a kind; false when there is no such box
  // or the value is unknown (the box is then cleared). Kinds 0 and 3 take an integer text and raise
  // EConvertError for any other.
  bool SetBoxValue(int kind, std::string_view value);
  // The stored address and municipality shown: the post code, else the town; the name, else the
  // number. True when either pair was set.
  bool InitControls(std::uint16_t postNr, std::string_view byNavn, std::string_view komNavn, std::uint16_t komNr);
  // Empties the four slots; the boxes keep their Link. A window calls it before its boxes go.
  void UnlinkBoxes();

  // Town of a post code; empty when unknown.
  std::string GetByNavn(std::uint16_t postNr) const;
  // First post code of a town (any case); 65535 when unknown.
  std::uint16_t GetPostNr(std::string_view byNavn) const;
  // Name of a municipality as it is in AppYear (its successor's after a change); empty when unknown.
  std::string GetKomNavn(std::uint16_t komNr) const;
  // Number of a municipality name (any case) as it is in AppYear; 65535 when unknown.
  std::uint16_t GetKomNr(std::string_view komNavn) const;
  // The rates in force in a year: those of the latest year not after it. nullptr for an unknown
  // municipality; EIngenSkattesatser when Aar is 2000 or less, or no year down to 2001 has rates.
  const TSatserObj* GetSatser(std::uint16_t komNr, std::uint16_t aar) const;
  // The change entries from an old number and to a new number, in the order of KomSkiftList. The
  // entries belong to the link.
  std::vector<const TKomSkiftObj*> KomSkiftFra(std::uint16_t komNr) const;
  std::vector<const TKomSkiftObj*> KomSkiftTil(std::uint16_t nytNr) const;

  const TSortedObjList& PostNrList() const { return Loaded(*postNrList_); }
  const TSortedObjList& ByNavnList() const { return Loaded(*byNavnList_); }
  const TSortedObjList& KomNavnList() const { return Loaded(*komNavnList_); }
  const TSortedObjList& KomNrList() const { return Loaded(*komNrList_); }
  const TSortedObjList& KomSkiftList() const { return Loaded(*komSkiftList_); }

 private:
  // Reads the file of a link activated for its first use, once it is used.
  void LoadIfDeferred() const {
    if (loadOnUse_ && loadPending_) LoadDeferred();
  }
  void LoadDeferred() const;
  const TSortedObjList& Loaded(const TSortedObjList& list) const {
    LoadIfDeferred();
    return list;
  }
  void Load();
  void LoadDocument(const pugi::xml_document& document);
  void FreeLists();
  const TKomObj* FindKomNr(std::uint16_t komNr) const;
  const TPostNrByNavnObj* FindPostNr(std::uint16_t postNr) const;
  const TPostNrByNavnObj* FindByNavn(std::string_view byNavn) const;

  std::string xmlFile_;
  std::uint16_t appYear_;
  bool komLinkToPostBy_ = true;
  bool loadPending_ = true;
  bool loadOnUse_ = false;
  std::unique_ptr<TSortedObjList> postNrList_;
  std::unique_ptr<TSortedObjList> byNavnList_;
  std::unique_ptr<TSortedObjList> komNavnList_;
  std::unique_ptr<TSortedObjList> komNrList_;
  std::unique_ptr<TSortedObjList> komSkiftList_;
  TBaseComboBox* boxes_[4] = {};
  // Every box whose Link is this link, in its slot or not, so that none keeps a dangling Link.
  std::vector<TBaseComboBox*> followers_;
};

// The post code as four digits at least ("0800").
std::string PostNrToStr(std::uint16_t postNr);

// The three shared links. They exist once the data are loaded; until loading has been reported
// complete on the main thread no code may touch them.
extern std::unique_ptr<TPostByKomLink> AktuelPostByKom;   // the income year
extern std::unique_ptr<TPostByKomLink> AktuelPostByKom2;  // copy for the second person's boxes
extern std::unique_ptr<TPostByKomLink> ForrigePostByKom;  // the year before

// When the data files of the shared links are read: at once, or at the first look-up.
enum class PostByKomLoad { AtOnce, OnFirstUse };

// The three links of an income year, loaded from the data files in a folder.
struct PostByKomLinks {
  std::unique_ptr<TPostByKomLink> aktuel;
  std::unique_ptr<TPostByKomLink> aktuel2;
  std::unique_ptr<TPostByKomLink> forrige;
};

// Builds the three links of the income year from the files in folder; raises EPostByKomError when a
// file is missing or (read at once) damaged. Touches no shared instance, so it may run on a worker thread.
PostByKomLinks BuildPostByKomLinks(const std::string& folder, int year, PostByKomLoad when = PostByKomLoad::AtOnce);
// Makes the links the shared instances (main thread).
void InstallPostByKomLinks(PostByKomLinks links);
// BuildPostByKomLinks and InstallPostByKomLinks in one step; on failure the shared instances stay
// as they were.
void LoadPostByKomData(const std::string& folder, int year, PostByKomLoad when = PostByKomLoad::AtOnce);

// The rates of a municipality for the calculation of the income year, from AktuelPostByKom.
// Average: the average municipality ("Gennemsnitskommune", 24.58 %, church 0.74 %, county 0 %),
// NytKomNr untouched. Otherwise KomNavn and NytKomNr are the municipality's name and number as
// they are in the income year (empty and 65535 when unknown), and the rates those in force then.
// kirkePctKendt is false when the data give no church rate for the municipality in that year: the
// KirkePct answered is then 0, which is not a rate, and the caller must ask for the customer's own.
// Raises EIngenSkattesatser for a known municipality without rates, and base::Exception when the
// shared instances are not loaded.
void HentKommuneSatser(bool average, std::uint16_t komNr, std::uint16_t& nytKomNr, std::string& komNavn,
                       double& komPct, double& kirkePct, double& amtPct, bool& kirkePctKendt);

}  // namespace quarel::base
