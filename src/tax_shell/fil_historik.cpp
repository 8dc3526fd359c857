#include "tax_shell/fil_historik.h"

#include <filesystem>

#include "base/sys_ini.h"
#include "base/sys_regi.h"
#include "base/texts.h"
#include "platform/folders.h"

namespace quarel::tax_shell {

namespace {

bool FilFindes(const std::string& fil) {
  std::error_code ec;
  return !fil.empty() && std::filesystem::exists(fil, ec);
}

std::string UdenSkilletegn(std::string s) {
  while (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
  return s;
}

// The folder of a path, and of a folder its parent including the separator.
std::string Mappe(const std::string& sti) {
  const auto p = sti.find_last_of("/\\");
  return p == std::string::npos ? std::string() : sti.substr(0, p);
}

std::string Foraelder(const std::string& mappe) {
  const auto p = mappe.find_last_of("/\\");
  return p == std::string::npos ? std::string() : mappe.substr(0, p + 1);
}

std::string SidsteDel(const std::string& mappe) {
  const auto p = mappe.find_last_of("/\\");
  return p == std::string::npos ? mappe : mappe.substr(p + 1);
}

bool KunCifre(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

bool IMappeVedSiden(const std::string& fil, const std::string& filterMappe) {
  if (filterMappe.empty()) return true;
  const std::string mappe = Mappe(fil);
  if (!KunCifre(SidsteDel(mappe))) return false;
  return platform::sameNameIgnoringCase(Foraelder(mappe), Foraelder(UdenSkilletegn(filterMappe)));
}

void TFileHistory::SetIniFileName(const std::string& navn) {
  if (navn == iniFil_) return;
  iniFil_ = navn;
  if (!sektion_.empty()) Indlaes();
}

void TFileHistory::SetIniSectionName(const std::string& navn) {
  if (navn == sektion_) return;
  sektion_ = navn;
  if (!iniFil_.empty() || Persistens == TPersistensType::ptRegistry) Indlaes();
}

std::string TFileHistory::RegistryNoegle() const {
  return base::GetAppRegKey(SavePath ? sektion_ : ownerName_ + "\\" + sektion_);
}

void TFileHistory::Indlaes() {
  filer_.clear();
  for (int n = 1; n <= HistoryCount; ++n) {
    if (Persistens == TPersistensType::ptRegistry) {
      const std::string navn = (SavePath ? "FileName" : "File") + std::to_string(n);
      const std::string fil = base::ReadStrFromRegDB(0, RegistryNoegle(), navn, "");
      if (FilFindes(fil)) filer_.push_back(fil);
    } else {
      const std::string fil =
          base::IniReadStr(base::GetIniFileName(iniFil_), sektion_, "File" + std::to_string(n), "");
      if (!fil.empty()) filer_.push_back(fil);
    }
  }
  Aendring();
}

void TFileHistory::TilfoejFil(const std::string& fil) {
  if (SavePath) {
    Indlaes();
    return;
  }
  std::size_t i = 0;
  while (i < filer_.size() && !platform::sameNameIgnoringCase(filer_[i], fil)) ++i;
  if (i == 0 && !filer_.empty()) return;
  aendret_ = true;
  if (i < filer_.size()) filer_.erase(filer_.begin() + static_cast<std::ptrdiff_t>(i));
  filer_.insert(filer_.begin(), fil);
  while (static_cast<int>(filer_.size()) > HistoryCount) filer_.pop_back();
  Aendring();
}

int TFileHistory::Fjern(const std::string& fil) {
  std::size_t i = 0;
  while (i < filer_.size() && !platform::sameNameIgnoringCase(filer_[i], fil)) ++i;
  if (i == filer_.size()) return -1;
  filer_.erase(filer_.begin() + static_cast<std::ptrdiff_t>(i));
  if (!SavePath) {
    if (Persistens == TPersistensType::ptRegistry)
      for (std::size_t k = filer_.size() + 1; base::RegDBValueExists(0, RegistryNoegle(), "File" + std::to_string(k));
           ++k)
        base::WriteStrToRegDB(0, RegistryNoegle(), "File" + std::to_string(k), "");
    aendret_ = true;
  }
  Aendring();
  return static_cast<int>(i);
}

std::string TFileHistory::HentFil(int position) const {
  return position >= 0 && position < static_cast<int>(filer_.size()) ? filer_[static_cast<std::size_t>(position)]
                                                                    : std::string();
}

void TFileHistory::SaetFilter(const std::string& mappe) {
  filter_ = mappe;
  Indlaes();
}

bool TFileHistory::PasserFilter(const std::string& fil) const { return IMappeVedSiden(fil, filter_); }

std::vector<TFileHistory::Punkt> TFileHistory::Punkter() {
  std::vector<Punkt> punkter;
  int k = 0;
  for (std::size_t i = 0; i < filer_.size(); ++i) {
    const std::string& fil = filer_[i];
    if (!FilFindes(fil) || !PasserFilter(fil)) continue;
    const std::string tekst = OnGetMenuText ? OnGetMenuText(fil) : std::filesystem::path(fil).filename().string();
    std::string caption = "&" + std::to_string(++k) + "  " + tekst;
    if (CharCase == TCharCase::ccLowerCase)
      caption = base::LowerStr(caption);
    else if (CharCase == TCharCase::ccUppercase)
      caption = base::UpperStr(caption);
    punkter.push_back({caption, static_cast<int>(i) + 1});
  }
  Gem();
  return punkter;
}

void TFileHistory::Gem() {
  if (SavePath || sektion_.empty()) return;
  for (std::size_t n = 1; n <= filer_.size(); ++n) {
    const std::string navn = "File" + std::to_string(n);
    if (Persistens == TPersistensType::ptRegistry)
      base::WriteStrToRegDB(0, RegistryNoegle(), navn, filer_[n - 1]);
    else
      base::IniWriteStr(base::GetIniFileName(iniFil_), sektion_, navn, filer_[n - 1]);
  }
}

void TFileHistory::Aendring() {
  if (OnChange) OnChange();
}

}  // namespace quarel::tax_shell
