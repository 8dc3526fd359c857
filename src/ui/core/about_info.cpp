/*
 * Builds the texts of the about box from version information, the installed modules and the shared
 * settings. ModulOmInfo fills a TAboutInfo, whose methods then compose the notice and version
 * lines. AboutContacts is independent of it: Read fetches the raw settings, and its address
 * methods turn them into link targets.
 */
#include "ui/core/about_info.h"

#include "ui/core/dialog_texts.h"

#include "base/shared_file.h"
#include "base/vaerdipapir_program.h"
#include "base/version_info.h"
#include "platform/application.h"

namespace quarel::ui {

std::string TAboutInfo::NoticeText() const {
  const std::string years =
      FirstYear < LastYear ? std::to_string(FirstYear) + "-" + std::to_string(LastYear) : std::to_string(LastYear);
  return "Copyright \u00a9 " + years + " Quarel Dataform";
}

std::string TAboutInfo::VersionLine() const {
  if (Version.empty()) return {};
  return "Version " + Version + (Build.empty() ? "" : " build " + Build);
}

AboutContacts AboutContacts::Read() {
  std::string web = QuarelIniSetting("Support", "Hjemmeside");
  // The home page under Support wins; the one under Online is used only when that is empty.
  if (web.empty()) web = QuarelIniSetting("Online", "Hjemmeside");
  return {QuarelIniSetting("Support", "Telefon"), QuarelIniSetting("Support", "Email"), web};
}

std::string AboutContacts::MailAddress() const { return Email.empty() ? std::string() : "mailto:" + Email; }

std::string AboutContacts::WebAddress() const {
  if (Hjemmeside.empty()) return {};
  if (Hjemmeside.starts_with("https://") || Hjemmeside.starts_with("http://")) return Hjemmeside;
  return "https://" + Hjemmeside;
}

namespace {

void ModulLinje(TAboutInfo &info, const std::string &modul, const std::string &fil) {
  // An empty path means here that no program was found, so no line is added; in the module list of
  // ModulOmInfo it stands for the running program and does give one.
  if (!fil.empty() && base::FileExistsAny(fil))
    info.ExtraLines.push_back(modul + " version " + base::GetFileVersionStr(fil));
}

}  // namespace

TAboutInfo ModulOmInfo(const std::vector<ModulFil> &moduler, Versionsform form,
                       std::function<void()> systemInformation) {
  TAboutInfo info;
  info.Title = platform::applicationTitle();
  // Build is left empty, so VersionLine shows the version alone, whatever form the module lines
  // use.
  info.Version = base::GetFileVersionStr();
  info.FirstYear = 2013;
  info.LastYear = 2014;
  info.SystemInformation = std::move(systemInformation);
  for (const ModulFil &m : moduler) {
    if (!m.Fil.empty() && !base::FileExistsAny(m.Fil)) continue;
    info.ExtraLines.push_back(m.Modul + " version " +
                              (form == Versionsform::MedBuild ? base::GetFileVersionBuildStr(m.Fil)
                                                              : base::GetFileVersionStr(m.Fil)));
  }
  std::string vaerdipapir;
  base::FindVaerdipapirProgram(false, vaerdipapir);
  // This line is added after the loop to stay last, and it shows no build number even with
  // MedBuild.
  ModulLinje(info, "Værdipapirmodul", vaerdipapir);
  return info;
}

}  // namespace quarel::ui
