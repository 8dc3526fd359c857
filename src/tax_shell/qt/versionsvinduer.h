#pragma once
// The version check's windows and the service the main window calls (TSkatVers): the notice of a newer
// version (TVisVersionsInfo), the failure (TVisFejlInfo) and the schedule (TfrmUpdateQV). The check at
// start runs in the background: the main window never waits for the server.

#include <QDialog>
#include <memory>
#include <string>

#include "tax_shell/tjenester.h"
#include "tax_shell/versionskontrol.h"

class QButtonGroup;
class QLabel;

namespace quarel::ui {
class HttpsHenter;
}

namespace quarel::tax_shell {

using ui::HttpsHenter;

class TVisVersionsInfo : public QDialog {
  Q_OBJECT

 public:
  explicit TVisVersionsInfo(QWidget* parent = nullptr);
  // ShowNewVersion: the three texts of the notice.
  void ShowNewVersion(const std::string& nyeste, const std::string& produkt, const std::string& koerende,
                      const std::string& hjemmeside);
  QLabel* Tekst(int i) const { return tekster_[i]; }

 private:
  QLabel* tekster_[3];
};

class TVisFejlInfo : public QDialog {
  Q_OBJECT

 public:
  explicit TVisFejlInfo(QWidget* parent = nullptr);
  // ShowCheckError: the reason, cut at a character 0.
  void ShowCheckError(const std::string& besked);
  QLabel* Aarsag() const { return aarsag_; }

 private:
  QLabel* aarsag_;
};

class TfrmUpdateQV : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmUpdateQV(QWidget* parent = nullptr);
  void setData(int plan);
  int GetData() const;
  QButtonGroup* Hyppighed() const { return hyppighed_; }

 private:
  QButtonGroup* hyppighed_;
};

// The tax module's answers to the check: its program id and running version, the server's address of
// the shared settings, and the windows above.
class TSkatVers : public Versionskontrol {
 public:
  TSkatVers();
  ~TSkatVers() override;
  // Forced (the Help menu): waits for the answer and shows it. Unforced (the start): starts the check in
  // the background when it is due and answers true; a failure then shows itself and asks for the
  // schedule.
  bool Koer(bool tvungen) override;
  void VaelgPlan() override;

  // The running version ("2.03"), as the version resource gives it.
  std::string KoerendeVersion() const;

 private:
  void VisNyVersion(const TVersionKontrol& kontrol);
  std::unique_ptr<HttpsHenter> henter_;
};

}  // namespace quarel::tax_shell
