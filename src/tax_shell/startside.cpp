#include "tax_shell/startside.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "base/dates.h"
#include "base/sys_regi.h"
#include "base/texts.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "tax_shell/fil_historik.h"

namespace quarel::tax_shell {

namespace {

const std::string& Noegle() {
  static const std::string sektion = "AppStartDialog";
  return sektion;
}

std::string RegNoegle() { return base::GetAppRegKey(Noegle()); }

bool FilFindes(const std::string& fil) {
  std::error_code ec;
  return !fil.empty() && std::filesystem::is_regular_file(fil, ec);
}

std::string Trim(const std::string& s) { return base::TrimBlanks(s); }

// The places of the first four groups on the form, and the custom group's.
constexpr GruppePlads kPladser[5] = {{true, 15, 65}, {true, 79, 65}, {true, 143, 65}, {true, 207, 48}, {true, 294, 65}};

}  // namespace

bool TFileObj::Svarer(const TFileObj& o) const {
  return platform::sameNameIgnoringCase(Trim(FileName), Trim(o.FileName)) &&
         platform::sameNameIgnoringCase(Trim(FileDesc), Trim(o.FileDesc));
}

TActionObj LastUsedAction(const TFileObj& fil) {
  if (!FilFindes(fil.FileName))
    throw EActionObjException(
        "If \"Action\" = atLastUsed then \"FileObj\" must be assigned, and \"FileObj.FileName\" must be a valid "
        "filename");
  return {TActionType::atLastUsed, fil};
}

// ---- the list

TLastUsedObj::TLastUsedObj(TAppStartDialogModel* dialog) : dialog_(dialog) {
  if (dialog_ == nullptr) throw ELastUsedObjException("\"Dialog\" must be assigned");
  Indlaes();
}

void TLastUsedObj::SetFileCount(int value) {
  if (value < 0 || value > kMaxFileCount) {
    platform::userInteraction().showMessage(
        platform::MessageKind::Error, platform::applicationTitle(),
        "\"FileCount\" must be a value between 0 and " + std::to_string(kMaxFileCount) + ".");
    return;
  }
  fileCount_ = value;
  dialog_->Refresh();
}

void TLastUsedObj::Indlaes() {
  filer_.clear();
  const std::string noegle = RegNoegle();
  if (!base::RegDBKeyExists(0, noegle)) return;
  if (base::RegDBValueExists(0, noegle, "FileCount")) {
    const std::int32_t n = base::ReadIntFromRegDB(0, noegle, "FileCount", 0);
    if (n >= 0 && n <= kMaxFileCount) fileCount_ = n;
  }
  for (int n = 1; n <= fileCount_; ++n) {
    TFileObj fil;
    fil.FileName = base::ReadStrFromRegDB(0, noegle, "FileName" + std::to_string(n), "");
    fil.FileDesc = base::ReadStrFromRegDB(0, noegle, "FileDesc" + std::to_string(n), "");
    if (!FilFindes(fil.FileName) || !dialog_->PasserAarsfilter(fil.FileName)) continue;
    if (std::any_of(filer_.begin(), filer_.end(), [&](const TFileObj& f) { return f.Svarer(fil); })) continue;
    filer_.push_back(fil);
  }
}

void TLastUsedObj::Gem() const {
  const std::string noegle = RegNoegle();
  try {
    base::WriteIntToRegDB(0, noegle, "FileCount", fileCount_);
    std::size_t n = 1;
    for (; n <= filer_.size(); ++n) {
      const TFileObj& fil = filer_[n - 1];
      const std::string navn = "FileName" + std::to_string(n), beskr = "FileDesc" + std::to_string(n);
      if (FilFindes(fil.FileName) && dialog_->PasserAarsfilter(fil.FileName)) {
        base::WriteStrToRegDB(0, noegle, navn, fil.FileName);
        base::WriteStrToRegDB(0, noegle, beskr, fil.FileDesc);
      } else {
        base::RegDBDeleteValue(0, noegle, navn);
        base::RegDBDeleteValue(0, noegle, beskr);
      }
    }
    // Values beyond the list: kept empty up to FileCount, the rest removed.
    for (; base::RegDBValueExists(0, noegle, "FileName" + std::to_string(n)); ++n) {
      const std::string navn = "FileName" + std::to_string(n), beskr = "FileDesc" + std::to_string(n);
      if (static_cast<int>(n) <= fileCount_) {
        base::WriteStrToRegDB(0, noegle, navn, "");
        base::WriteStrToRegDB(0, noegle, beskr, "");
      } else {
        base::RegDBDeleteValue(0, noegle, navn);
        base::RegDBDeleteValue(0, noegle, beskr);
      }
    }
  } catch (const std::exception&) {
    // A registry that cannot be written keeps the list of the last start.
  }
}

void TLastUsedObj::Tilfoej(const TFileObj& fil) {
  if (!dialog_->PasserAarsfilter(fil.FileName)) return;
  const auto it = std::find_if(filer_.begin(), filer_.end(), [&](const TFileObj& f) { return f.Svarer(fil); });
  if (it == filer_.end()) {
    filer_.insert(filer_.begin(), fil);
  } else if (it != filer_.begin()) {
    const TFileObj flyttet = *it;
    filer_.erase(it);
    filer_.insert(filer_.begin(), flyttet);
  }
  Gem();
  dialog_->Refresh();
}

bool TLastUsedObj::Fjern(const TFileObj& fil) {
  const auto it = std::find_if(filer_.begin(), filer_.end(), [&](const TFileObj& f) { return f.Svarer(fil); });
  if (it == filer_.end()) return false;
  filer_.erase(it);
  dialog_->Refresh();
  return true;
}

// ---- the dialog

TAppStartDialogModel::TAppStartDialogModel() : lastUsed_(std::make_unique<TLastUsedObj>(this)) {}

void TAppStartDialogModel::SetVisibleObjects(unsigned objects) {
  VisibleObjects = objects == 0 ? votCreateNew : objects;
  Refresh();
}

void TAppStartDialogModel::TilfoejSenestBrugt(const std::string& fil, const std::string& beskrivelse) {
  lastUsed_->Tilfoej({fil, beskrivelse});
}

bool TAppStartDialogModel::FjernSenestBrugt(const std::string& fil, const std::string& beskrivelse) {
  return lastUsed_->Fjern({fil, beskrivelse});
}

void TAppStartDialogModel::SaetFilter(const std::string& mappe) {
  filter_ = mappe;
  Refresh();
}

bool TAppStartDialogModel::PasserAarsfilter(const std::string& fil) const {
  if (Year.empty()) return true;
  const std::string navn = std::filesystem::path(fil).filename().string();
  const auto punkt = navn.rfind('.');
  if (punkt == std::string::npos || punkt + 1 >= navn.size()) return false;
  return navn[punkt + 1] == Year.back();
}

bool TAppStartDialogModel::PasserMappefilter(const std::string& fil) const { return IMappeVedSiden(fil, filter_); }

std::vector<SenestBrugtLinje> TAppStartDialogModel::SenestBrugteLinjer() const {
  std::vector<SenestBrugtLinje> linjer;
  const int antal = std::min(lastUsed_->FileCount(), lastUsed_->Count());
  for (int i = 0; i < antal; ++i) {
    const TFileObj& fil = lastUsed_->Filer()[static_cast<std::size_t>(i)];
    if (!FilFindes(fil.FileName) || !PasserAarsfilter(fil.FileName) || !PasserMappefilter(fil.FileName)) continue;
    struct stat st {};
    std::string dato;
    if (::stat(fil.FileName.c_str(), &st) == 0) {
      std::tm tm{};
      const std::time_t t = st.st_mtime;
      localtime_r(&t, &tm);
      dato = base::DMYToStr(tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900, ".", true);
    }
    const std::string beskr = Trim(fil.FileDesc);
    linjer.push_back({dato, beskr.empty() ? std::filesystem::path(fil.FileName).filename().string() : beskr,
                      fil.FileName, fil});
  }
  return linjer;
}

bool TAppStartDialogModel::VisSenestBrugte() const {
  if (lastUsed_->FileCount() <= 0 || lastUsed_->Count() == 0 || (VisibleObjects & votLastUsed) == 0) return false;
  return std::any_of(lastUsed_->Filer().begin(), lastUsed_->Filer().end(),
                     [](const TFileObj& f) { return FilFindes(f.FileName); });
}

std::vector<GruppePlads> TAppStartDialogModel::Layout(int antalLinjer) const {
  std::vector<GruppePlads> grupper(5);
  const bool synlig[4] = {(VisibleObjects & votCreateNew) != 0, (VisibleObjects & votOpen) != 0,
                          (VisibleObjects & votCustomerList) != 0, VisSenestBrugte()};
  int plads = 0;
  int sidsteBund = 0;
  for (int g = 0; g < 4; ++g) {
    if (!synlig[g]) continue;
    grupper[static_cast<std::size_t>(g)] = {true, kPladser[plads].top, kPladser[g].hoejde};
    sidsteBund = kPladser[plads].top + kPladser[g].hoejde - 1;
    ++plads;
  }
  GruppePlads& custom = grupper[4];
  custom.synlig = (VisibleObjects & votCustom) != 0;
  custom.hoejde = kPladser[4].hoejde;
  if (synlig[3]) {
    const GruppePlads& sidste = grupper[3];
    custom.top = sidste.top + sidste.hoejde + 7 + 20 * antalLinjer + 21;
  } else {
    custom.top = plads == 0 ? kPladser[0].top : sidsteBund;
  }
  return grupper;
}

void TAppStartDialogModel::SetDialogHeight(int value, int graense) {
  dialogHeight_ = value < 0 ? 0 : std::min(value, graense);
  Refresh();
}

void TAppStartDialogModel::Klik(const TActionObj& action) {
  ValgtAction = action;
  if (ActionEvent) ActionEvent(action);
}

void TAppStartDialogModel::Refresh() const {
  if (OnRefresh) OnRefresh();
}

int StartsideHoejde(int skaermHoejde) { return std::min(1000, std::max(524, skaermHoejde / 10 * 7)); }

Rektangel StartsidePlacering(int omraadeBredde, int omraadeHoejde, int dialogHoejde, bool maksimeret) {
  return {0, 0, omraadeBredde, maksimeret ? omraadeHoejde : std::min(dialogHoejde, omraadeHoejde)};
}

std::string StartsideDato(std::time_t t) {
  static const char* const kDage[] = {"Søndag", "Mandag", "Tirsdag", "Onsdag", "Torsdag", "Fredag", "Lørdag"};
  static const char* const kMaaneder[] = {"januar", "februar", "marts",     "april",   "maj",      "juni",
                                          "juli",   "august",  "september", "oktober", "november", "december"};
  std::tm tm{};
  localtime_r(&t, &tm);
  return std::string(" ") + kDage[tm.tm_wday] + " den " + std::to_string(tm.tm_mday) + ". " + kMaaneder[tm.tm_mon] +
         " " + std::to_string(tm.tm_year + 1900);
}

std::string StartsideTid(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%02d ", tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

}  // namespace quarel::tax_shell
