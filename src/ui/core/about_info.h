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
  std::string PictureFile;  // empty or missing: the splash picture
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

// The box of one of the suite's modules for the income year: the running
// program's title and version, its own line "<eget> version <version>" first,
// then one line for each other module whose program file (a path) exists; the
// securities program's line last when it is installed.
TAboutInfo ModulOmInfo(const std::string &eget, const std::vector<std::pair<std::string, std::string>> &andre,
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
