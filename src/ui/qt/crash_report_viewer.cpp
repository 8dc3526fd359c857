#include "ui/qt/crash_report_viewer.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

#include "platform/atomic_file.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "ui/core/crash_report.h"
#include "ui/core/crash_report_viewer.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/sdi_main.h"
#include "ui/qt/text_printing.h"

namespace quarel::ui {

namespace {

void ShowError(const std::string& text) {
  platform::userInteraction().showMessage(platform::MessageKind::Error, "", text);
}

}  // namespace

TfMA::TfMA(QWidget* parent) : TfQDBaseDialog(QStringLiteral("fMA"), parent) {
  SetCentred(true);
  viewer_ = new QPlainTextEdit(this);
  viewer_->setObjectName(QStringLiteral("Viewer"));
  viewer_->setReadOnly(true);
  viewer_->setLineWrapMode(QPlainTextEdit::NoWrap);
  viewer_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  closeBtn_ = new QPushButton(QStringLiteral("&Luk"), this);
  closeBtn_->setObjectName(QStringLiteral("CloseBtn"));
  printBtn_ = new QPushButton(QStringLiteral("&Print..."), this);
  printBtn_->setObjectName(QStringLiteral("PrintBtn"));
  printBtn_->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(printBtn_);
  buttons->addWidget(closeBtn_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(viewer_);
  layout->addLayout(buttons);
  setTabOrder(viewer_, printBtn_);
  setTabOrder(printBtn_, closeBtn_);
  resize(720, 480);

  connect(closeBtn_, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
  connect(printBtn_, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
}

bool TfMA::PrepareFiles(const std::string& reportPath, const std::string& programPath) {
  if (const std::string refused = crash::ReportRefusal(reportPath); !refused.empty()) {
    platform::userInteraction().showMessage(platform::MessageKind::Warning, "", refused);
    return false;
  }
  if (crash::ReportSize(reportPath) < 0) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, "",
                                            "Der eksisterer ikke en fejlrapport til programmet");
    return false;
  }
  if (!std::filesystem::exists(programPath)) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, "",
                                            "Filen " + programPath + " er ikke fundet.");
    return false;
  }
  reportPath_ = reportPath;
  programPath_ = programPath;
  docPath_ = crash::DocPath(reportPath);
  return true;
}

void TfMA::showEvent(QShowEvent* event) {
  TfQDBaseDialog::showEvent(event);
  // The window shows first; the naming, which reads the debugging information, runs right after.
  if (!started_) {
    started_ = true;
    QTimer::singleShot(0, this, [this] { Process(); });
  }
}

void TfMA::Process() {
  closeBtn_->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::string report;
  try {
    setWindowTitle(Q("Parsing RIP file " + reportPath_));
    QApplication::processEvents();
    if (!platform::readWholeFileNotLink(reportPath_, report)) throw platform::IoError("Filen " + reportPath_ + " er ikke fundet.", platform::oserror::kFileNotFound);
    setWindowTitle(Q("Parsing debug information of " + programPath_));
    QApplication::processEvents();
    crash::AddressNamer namer(programPath_);
    const std::string doc = crash::AnnotateReport(report, namer);
    setWindowTitle(Q("Creating DOC file " + docPath_));
    QApplication::processEvents();
    platform::replaceWholeFile(docPath_, doc);
    setWindowTitle(Q("Browsing DOC file " + docPath_));
    viewer_->setPlainText(Q(platform::cp1252ToUtf8(doc)));
    printBtn_->setEnabled(true);
  } catch (const std::exception& e) {
    ShowError(e.what());
    // What could be read is shown all the same.
    if (viewer_->toPlainText().isEmpty()) viewer_->setPlainText(Q(platform::cp1252ToUtf8(report)));
  }
  closeBtn_->setEnabled(true);
  QApplication::restoreOverrideCursor();
  viewer_->setFocus();
}

void TfMA::CloseBtnClick() {
  if (std::filesystem::exists(docPath_) &&
      platform::userInteraction().ask(platform::MessageKind::Warning, "", "Slet " + docPath_ + "?",
                                      platform::Yes | platform::No, platform::Answer::Yes) == platform::Answer::Yes)
    deleteDoc_ = true;
  reject();
}

void TfMA::done(int result) {
  TfQDBaseDialog::done(result);
  if (deleteDoc_ && platform::eraseFile(docPath_) != platform::oserror::kOk) ShowError("Error deleteing DOC-file...");
  deleteDoc_ = false;
}

void TfMA::PrintBtnClick() { PrintPlainText(this, printBtn_, viewer_->toPlainText(), 12); }

std::string TRipRap::ReportPath() const {
  if (LookLocal) return platform::programPath() + ".RIP";
  const std::string& path = crash::ReportPath();
  return path.empty() ? crash::DefaultReportPath() : path;
}

bool TRipRap::Execute(QWidget* parent) {
  const std::string report = ReportPath();
  TfMA window(parent);
  if (!window.PrepareFiles(report, platform::programPath())) return false;
  const int result = window.exec();
  try {
    crash::TrimReport(report, MaxSize);
  } catch (const std::exception& e) {
    ShowError(e.what());
  }
  return result == QDialog::Accepted;
}

}  // namespace quarel::ui
