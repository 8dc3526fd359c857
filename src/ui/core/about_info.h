#pragma once
// What the about box shows, filled by the program that opens it.

#include <functional>
#include <string>
#include <vector>

namespace quarel::ui {

struct TAboutInfo {
  std::string Title;
  std::string Version;
  std::string Build;
  std::vector<std::string> ExtraLines;
  int FirstYear = 0;
  int LastYear = 0;
  std::string PictureFile;     // empty or missing: the splash picture
  std::string SplashPicture;   // the program's own splash picture among its resources
  std::string FontName = "MS Sans Serif";
  std::function<void()> SystemInformation;  // the "&Systeminformation" button shows only when set

  // "Copyright © <first>-<last> Quarel Dataform"; the last year alone when the
  // first is not before it.
  std::string NoticeText() const;
  // "Version <version>", with " build <build>" when there is one; empty without
  // a version.
  std::string VersionLine() const;
  std::string Caption() const { return "Om " + Title + "..."; }
};

// A line of the box's module list: the module's name and its program file (a path; empty for the running
// program).
struct ModulFil {
  std::string Modul;
  std::string Fil;
};
// How the module lines give a version: "2.03", or "2.03 build 15".
enum class Versionsform { UdenBuild, MedBuild };

// The box of one of the suite's modules for the income year: the running program's title and version
// (without its build), then "<module> version <version>" for each module of the list in its order, the
// running program always and another only when its file exists; the securities program's line last when it
// is installed.
TAboutInfo ModulOmInfo(const std::vector<ModulFil> &moduler, Versionsform form,
                       std::function<void()> systemInformation);

// The support lines of the box, from [Support] "Telefon" and "Email" and
// [Online] "Hjemmeside" of the shared "Quarel.ini"; empty when not set.
struct AboutContacts {
  std::string Telefon;
  std::string Email;
  std::string Hjemmeside;
  static AboutContacts Read();
  // What the links open: "mailto:" + the address; the home page as it is when
  // it names http or https, else "https://" + it; empty when not set.
  std::string MailAddress() const;
  std::string WebAddress() const;
};

}  // namespace quarel::ui
