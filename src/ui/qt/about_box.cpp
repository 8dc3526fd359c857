#include "ui/qt/about_box.h"

#include <array>

#include <QDesktopServices>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/user_interaction.h"
#include "ui/qt/qt_text.h"

namespace quarel::ui {
namespace {

constexpr int kPictureSide = 220;

// The text as a link to the address; plain without an address.
QString LinkText(const std::string& text, const std::string& address) {
  if (address.empty()) return Q(text);
  return QStringLiteral("<a href=\"%1\">%2</a>").arg(Q(address).toHtmlEscaped(), Q(text).toHtmlEscaped());
}

void OpenLink(const QString& url) {
  if (!QDesktopServices::openUrl(QUrl(url)))
    platform::userInteraction().showMessage(platform::MessageKind::Error, "", "Adressen " + S(url) + " kunne ikke åbnes.");
}

}  // namespace

TfAbout::TfAbout(QWidget* parent) : TfQDBaseDialog(QStringLiteral("fAbout"), parent) {
  SetCentred(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("pnlWhite"));
  panel->setAutoFillBackground(true);
  QPalette white = panel->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  panel->setPalette(white);
  picture_ = new QLabel(panel);
  picture_->setObjectName(QStringLiteral("imgPicture"));
  picture_->setFixedSize(kPictureSide, kPictureSide);
  picture_->setAlignment(Qt::AlignCenter);

  auto* info = new QWidget(panel);
  info->setObjectName(QStringLiteral("pnlInfo"));
  auto* lines = new QVBoxLayout(info);
  lines->setContentsMargins(10, 0, 0, 0);
  version_ = new QLabel(info);
  QFont bold = version_->font();
  bold.setBold(true);
  version_->setFont(bold);
  notice_ = new QLabel(info);
  extra_ = new QVBoxLayout;
  extra_->setSpacing(2);
  lines->addWidget(version_);
  lines->addWidget(notice_);
  lines->addSpacing(8);
  lines->addLayout(extra_);
  lines->addSpacing(12);
  auto* contacts = new QGridLayout;
  contactCaptions_ = {new QLabel(QStringLiteral("Support:"), info), new QLabel(QStringLiteral("Email:"), info),
                      new QLabel(QStringLiteral("Hjemmeside:"), info)};
  for (int i = 0; i < 3; ++i) contacts->addWidget(contactCaptions_[static_cast<std::size_t>(i)], i, 0);
  telefon_ = new QLabel(info);
  email_ = new QLabel(info);
  email_->setObjectName(QStringLiteral("labEmail"));
  web_ = new QLabel(info);
  web_->setObjectName(QStringLiteral("WWWlINK"));
  for (QLabel* link : {email_, web_}) {
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(link, &QLabel::linkActivated, this, OpenLink);
  }
  contacts->addWidget(telefon_, 0, 1);
  contacts->addWidget(email_, 1, 1);
  contacts->addWidget(web_, 2, 1);
  contacts->setColumnStretch(1, 1);
  lines->addLayout(contacts);
  lines->addStretch();

  auto* panelLayout = new QHBoxLayout(panel);
  panelLayout->setContentsMargins(12, 12, 16, 12);
  panelLayout->addWidget(picture_, 0, Qt::AlignTop);
  panelLayout->addWidget(info, 1);

  auto* divider = new QFrame(this);
  divider->setFrameShape(QFrame::HLine);
  divider->setFrameShadow(QFrame::Sunken);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  sysInfo_ = new QPushButton(QStringLiteral("&Systeminformation"), this);
  sysInfo_->setObjectName(QStringLiteral("btnSysInfo"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(sysInfo_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 8);
  layout->addWidget(panel);
  layout->addWidget(divider);
  auto* buttonRow = new QWidget(this);
  buttons->setContentsMargins(8, 0, 8, 0);
  buttonRow->setLayout(buttons);
  layout->addWidget(buttonRow);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(sysInfo_, &QPushButton::clicked, this, [this] {
    if (sysInfoAction_) sysInfoAction_();
  });
  setWindowTitle(QStringLiteral("Om programmet..."));
}

void TfAbout::Fill(const TAboutInfo& info, const AboutContacts& contacts) {
  setWindowTitle(Q(info.Caption()));
  version_->setText(Q(info.VersionLine()));
  notice_->setText(Q(info.NoticeText()));
  for (const std::string& line : info.ExtraLines) {
    auto* label = new QLabel(Q(line), version_->parentWidget());
    label->setObjectName(QStringLiteral("labExtra"));
    extra_->addWidget(label);
  }
  telefon_->setText(Q(contacts.Telefon));
  email_->setText(LinkText(contacts.Email, contacts.MailAddress()));
  web_->setText(LinkText(contacts.Hjemmeside, contacts.WebAddress()));
  // A contact the settings do not give is left out, not shown as a caption with nothing after it.
  const std::array<const std::string*, 3> values = {&contacts.Telefon, &contacts.Email, &contacts.Hjemmeside};
  const std::array<QLabel*, 3> labels = {telefon_, email_, web_};
  for (std::size_t i = 0; i < 3; ++i) {
    contactCaptions_[i]->setVisible(!values[i]->empty());
    labels[i]->setVisible(!values[i]->empty());
  }

  QPixmap picture;
  const QString file = Q(info.PictureFile);
  if (!file.isEmpty() && QFile::exists(file)) picture.load(file);
  if (picture.isNull() && !info.SplashPicture.empty()) picture.load(Q(info.SplashPicture));
  if (!picture.isNull())
    picture_->setPixmap(picture.scaled(kPictureSide, kPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  sysInfoAction_ = info.SystemInformation;
  sysInfo_->setVisible(static_cast<bool>(sysInfoAction_));
  if (!info.FontName.empty() && info.FontName != "MS Sans Serif") {
    QFont f = font();
    f.setFamily(Q(info.FontName));
    setFont(f);
  }
  adjustSize();
}

QStringList TfAbout::ExtraLines() const {
  QStringList out;
  for (int i = 0; i < extra_->count(); ++i)
    if (auto* l = qobject_cast<QLabel*>(extra_->itemAt(i)->widget())) out << l->text();
  return out;
}

void VisAboutBoks(const TAboutInfo& info, QWidget* parent) {
  TfAbout box(parent);
  box.Fill(info, AboutContacts::Read());
  box.exec();
}

}  // namespace quarel::ui
