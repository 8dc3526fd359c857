#include "ui/core/about_info.h"

#include "ui/core/dialog_texts.h"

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
  if (web.empty()) web = QuarelIniSetting("Online", "Hjemmeside");
  return {QuarelIniSetting("Support", "Telefon"), QuarelIniSetting("Support", "Email"), web};
}

std::string AboutContacts::MailAddress() const { return Email.empty() ? std::string() : "mailto:" + Email; }

std::string AboutContacts::WebAddress() const {
  if (Hjemmeside.empty()) return {};
  if (Hjemmeside.starts_with("https://") || Hjemmeside.starts_with("http://")) return Hjemmeside;
  return "https://" + Hjemmeside;
}

}  // namespace quarel::ui
