#pragma once
// The start page of the tax module (TAppStartDialog) without its form: the groups it shows and where, its
// list of last used files with their filters and their place in the registry, the lines the form shows,
// its height and its place over the main window's area, and the date and time texts at its foot.
//
// The list is kept under "Software\Quarel Dataform\<title>\AppStartDialog": "FileCount", and
// "FileName<n>" and "FileDesc<n>" from 1, most recent first. The file menu's recent files read the same
// values (tax_shell/fil_historik.h).

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/exceptions.h"

namespace quarel::tax_shell {

class EAppStartDialogException : public base::Exception {
 public:
  using base::Exception::Exception;
};
class ELastUsedObjException : public base::Exception {
 public:
  using base::Exception::Exception;
};
class EActionObjException : public base::Exception {
 public:
  using base::Exception::Exception;
};

struct TFileObj {
  std::string FileName;  // the full path
  std::string FileDesc;  // a description; the tax module gives none
  // Equal when name and description are, trimmed and without regard to case.
  bool Svarer(const TFileObj& o) const;
};

enum class TActionType : std::uint8_t { atCreateNew = 0, atOpen = 1, atCustomerList = 2, atLastUsed = 3, atCustom = 4 };

struct TActionObj {
  TActionType Action = TActionType::atCreateNew;
  std::optional<TFileObj> FileObj;  // only for atLastUsed
};
// The action of a last-used line; raises EActionObjException when the file does not exist.
TActionObj LastUsedAction(const TFileObj& fil);

enum TVisibleObjectsType : unsigned {
  votCreateNew = 1,
  votOpen = 2,
  votCustomerList = 4,
  votLastUsed = 8,
  votCustom = 16,
};

enum class TDialogStyleType { dsOldStyle, dsNewStyle };

struct TCaptionsObj {
  std::string Caption_CreateNew = "Oprettelse af ny";
  std::string Caption_CreateNewAction = "Opret";
  std::string Caption_Open = "Åbn eksisterende";
  std::string Caption_OpenAction = "Åbn";
  std::string Caption_CustomerList = "Åbn kundeliste";
  std::string Caption_CustomerListAction = "Kundeliste";
  std::string Caption_LastUsed = "Senest benyttede";
  std::string Caption_Custom = "Custom";
  std::string Caption_CustomAction = "Custom action";
};

class TAppStartDialogModel;

// The list of last used files (TLastUsedObj).
class TLastUsedObj {
 public:
  static constexpr int kMaxFileCount = 5;

  // Loads the stored list; raises ELastUsedObjException without a dialog.
  explicit TLastUsedObj(TAppStartDialogModel* dialog);

  int FileCount() const { return fileCount_; }
  // A value outside 0..5 is shown as an error and not taken.
  void SetFileCount(int value);
  int Count() const { return static_cast<int>(filer_.size()); }
  const std::vector<TFileObj>& Filer() const { return filer_; }

  void Indlaes();
  void Gem() const;
  // A file that fails the year filter is ignored; a new one goes first, a listed one moves first.
  void Tilfoej(const TFileObj& fil);
  bool Fjern(const TFileObj& fil);

 private:
  TAppStartDialogModel* dialog_;
  int fileCount_ = 0;
  std::vector<TFileObj> filer_;
};

// One line of the last-used group.
struct SenestBrugtLinje {
  std::string dato;   // the file's last change, "dd.mm.yyyy"
  std::string tekst;  // the file name without folder, or the description
  std::string hint;   // the full path
  TFileObj fil;
};

// A group's place on the form.
struct GruppePlads {
  bool synlig = false;
  int top = 0;
  int hoejde = 0;
};

class TAppStartDialogModel {
 public:
  TAppStartDialogModel();

  unsigned VisibleObjects = votCreateNew | votOpen | votCustomerList | votLastUsed | votCustom;
  TDialogStyleType DialogStyle = TDialogStyleType::dsOldStyle;
  TCaptionsObj Captions;
  int HelpContext = 0;
  // The income year whose files the list keeps ("2014" keeps .4D1 to .4D9); empty: all.
  std::string Year;

  void SetVisibleObjects(unsigned objects);
  TLastUsedObj& LastUsedObj() { return *lastUsed_; }
  const TLastUsedObj& LastUsedObj() const { return *lastUsed_; }

  void TilfoejSenestBrugt(const std::string& fil, const std::string& beskrivelse = {});
  bool FjernSenestBrugt(const std::string& fil, const std::string& beskrivelse = {});
  // Only files of folders beside this one are shown (tax_shell/fil_historik.h); empty: all.
  void SaetFilter(const std::string& mappe);
  const std::string& Filter() const { return filter_; }

  bool PasserAarsfilter(const std::string& fil) const;
  bool PasserMappefilter(const std::string& fil) const;

  // The lines of the last-used group: the first FileCount entries whose files exist and pass the filters.
  std::vector<SenestBrugtLinje> SenestBrugteLinjer() const;
  bool VisSenestBrugte() const;

  // The groups' places: create, open, customer list, last used, custom (the custom group after the
  // last-used lines when antalLinjer of them are shown).
  std::vector<GruppePlads> Layout(int antalLinjer) const;

  // The height below the owner: DialogHeight, at most grænse; a negative value gives 0.
  int DialogHeight() const { return dialogHeight_; }
  void SetDialogHeight(int value, int graense);

  // The clicked action, for the owner's ActionEvent.
  TActionObj ValgtAction;
  std::function<void(const TActionObj&)> ActionEvent;
  void Klik(const TActionObj& action);

  // Called when what the form shows changed.
  std::function<void()> OnRefresh;
  void Refresh() const;

 private:
  std::unique_ptr<TLastUsedObj> lastUsed_;
  std::string filter_;
  int dialogHeight_ = 529;
};

// The height the main window gives its start page: the smaller of 1000 and the larger of 524 and the
// screen height div 10 x 7.
int StartsideHoejde(int skaermHoejde);

// The start page over the top of the main window's area: the area's width, the page's height cut to the
// area, or the whole area when the main window is maximised.
struct Rektangel {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Rektangel&) const = default;
};
Rektangel StartsidePlacering(int omraadeBredde, int omraadeHoejde, int dialogHoejde, bool maksimeret);

// " Mandag den 17. marts 2014" and "14.05.09 " of a moment.
std::string StartsideDato(std::time_t t);
std::string StartsideTid(std::time_t t);

}  // namespace quarel::tax_shell
