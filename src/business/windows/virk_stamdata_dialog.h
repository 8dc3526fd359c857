#pragma once
// "Virksomhedsstamdata" (TfViStam): the modal dialog of the businesses' master
// data on the tabbed list editor of the window framework: one tab per
// business, "<< &Forrige", "&Næste >>", "&Opret" and "&Slet...", and three
// pages of the business's fields. The logic is the model's (screens/virk_stamdata.h).

#include <QPointer>
#include <memory>
#include <vector>

#include "business/screens/virk_stamdata.h"
#include "ui/qt/business_forms.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QPushButton;

namespace quarel::business {

class TfViStam : public ui::TfDynamicTab {
  Q_OBJECT

 public:
  TfViStam(shell::VirkHoved& hoved, QWidget* parent = nullptr);
  ~TfViStam() override;

  screens::VirkStamdata& Stamdata() { return model_; }
  // The page of the notebook shown (1..3).
  int Side() const;

  // ui::TfDynamicTab
  void ObjToControls(ui::TBusinessObj& item) override;
  void ControlsToObj(ui::TBusinessObj& item) override;
  ui::TBusinessObj* NewItem() override;
  void DeleteItem(ui::TBusinessObj*& item) override;
  int ItemCount() override { return static_cast<int>(items_.size()); }
  ui::TBusinessObj* GetItem(int index) override;
  bool ElementKontrol() override;
  void done(int result) override;

 private:
  void Byg();
  int Nr(const ui::TBusinessObj& item) const;
  void KontrolTilPost();
  void PostTilKontrol();
  void OpdaterAktivering();
  void Fokus(const std::string& kontrol);

  screens::VirkStamdata model_;
  std::vector<std::unique_ptr<ui::TBusinessObj>> items_;
  bool viser_ = false;
  int side_ = 0;
  int okFejl_ = 0;

  QTabWidget* notebook_ = nullptr;
  QLineEdit* edVirkNavn_ = nullptr;
  QButtonGroup* raDriver_ = nullptr;
  QPushButton* beggeBtn_ = nullptr;
  QSpinBox* spPerson1_ = nullptr;
  QLabel* labP2Andel_ = nullptr;
  QButtonGroup* raMetode_ = nullptr;
  QButtonGroup* raUdland_ = nullptr;
  QButtonGroup* raNyVirk_ = nullptr;
  QLineEdit* edAntalMdr_ = nullptr;
  QLineEdit* edSeNr_ = nullptr;
  QLineEdit* adr_[9] = {};
  QButtonGroup* raSolgt_ = nullptr;
  QLineEdit* edAfhPct_ = nullptr;
  QButtonGroup* raAdskild_ = nullptr;
  QLineEdit* edVederlag_ = nullptr;
  QButtonGroup* raOmdannet_ = nullptr;
  QLineEdit* edOmdanDel_ = nullptr;
  QButtonGroup* raOmdanNedOpsOvs_ = nullptr;
  QLineEdit* edOmdanKtVed_ = nullptr;
  QLineEdit* edOmdanAfkGrund_ = nullptr;
};

// Opens the dialog on the model's businesses; true when it was accepted (the
// module's records then hold the copies and the file is saved).
bool VisVirkStamdata(shell::VirkHoved& hoved, QWidget* parent);

}  // namespace quarel::business
