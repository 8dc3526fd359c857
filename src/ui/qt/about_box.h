#pragma once
// The about box (TfAbout, shown by VisAboutBoks): the program's picture, its title and version, the
// versions of the installed modules, the notice and the support contacts.

#include <array>

#include "ui/core/about_info.h"
#include "ui/qt/base_dialog.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace quarel::ui {

class TfAbout : public TfQDBaseDialog {
  Q_OBJECT

 public:
  explicit TfAbout(QWidget* parent = nullptr);
  void Fill(const TAboutInfo& info, const AboutContacts& contacts);

  QLabel* Picture() const { return picture_; }
  QLabel* VersionLabel() const { return version_; }
  QLabel* NoticeLabel() const { return notice_; }
  QLabel* EmailLabel() const { return email_; }
  QLabel* WebLabel() const { return web_; }
  QPushButton* SysInfoButton() const { return sysInfo_; }
  // The extra lines as shown.
  QStringList ExtraLines() const;

 private:
  QLabel* picture_;
  QLabel* version_;
  QLabel* notice_;
  QVBoxLayout* extra_;
  std::array<QLabel*, 3> contactCaptions_{};
  QLabel* telefon_;
  QLabel* email_;
  QLabel* web_;
  QPushButton* sysInfo_;
  std::function<void()> sysInfoAction_;
};

// Shows the about box modally.
void VisAboutBoks(const TAboutInfo& info, QWidget* parent = nullptr);

}  // namespace quarel::ui
