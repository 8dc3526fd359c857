#pragma once
// The small modal dialogs of the business module's shell: "Systemopsætning"
// (TfSystemSetup, the module's own, not the tax module's), the method for a
// single customer's person 2 with businesses (TfUgiftP2) and the choice of
// person (TfPrtPerson).

#include "business/shell/virk_hoved.h"
#include "ui/qt/kw_dialogs.h"

class QCheckBox;
class QRadioButton;

namespace quarel::business {

class TfSystemSetup : public ui::TfKWDlg {
  Q_OBJECT

 public:
  static constexpr int kHjaelp = 51300;
  explicit TfSystemSetup(QWidget* parent = nullptr);

  QCheckBox* chkAutoEnter() const { return autoEnter_; }
  QCheckBox* chkAlwaysMax() const { return alwaysMax_; }
  // The values as OK stored them.
  const shell::VirkIndstillinger& Indstillinger() const { return v_; }

  // OK stores both values whatever changed; Cancel closes without a question
  // and without writing.
  bool ErAendret() override { return OK(); }
  void GemDialog() override;

 private:
  shell::VirkIndstillinger v_;
  QCheckBox* autoEnter_;
  QCheckBox* alwaysMax_;
};

class TfUgiftP2 : public QDialog {
  Q_OBJECT

 public:
  explicit TfUgiftP2(QWidget* parent = nullptr);
  // 0 "Nulstil Person 2's virksomheder", 1 "Gør Person 1 til driftleder for
  // Person 2's virksomheder".
  int Valg() const;

 private:
  QRadioButton* nulstil_;
  QRadioButton* driftleder_;
};

class TfPrtPerson : public QDialog {
  Q_OBJECT

 public:
  explicit TfPrtPerson(QWidget* parent = nullptr);
  int ValgtPerson() const;

 private:
  QRadioButton* person1_;
};

// A modal screen of the module (a disposition, a specification) before it is shown: maximised when the
// windows start maximised ("Vinduer starter maksimeret"), with a button to restore or maximise it.
void StartMaksimeret(QDialog& d);
// The method dialog for the opening: -1 when it was not closed with OK.
int VaelgMetodeP2(QWidget* parent);
// The person of a simulation, TfPrtPerson asked when both persons run
// businesses.
int VaelgSimPerson(const VirkModul& m, QWidget* parent);

}  // namespace quarel::business
