#pragma once
// The print windows of the tax module: "Udskriftsvalg" (TfPrintDlg) and "Vis udskrift" (TfVisUdsk). Each
// shows its model of tax_printouts/udskrift_dialoger.h; the printer dialogs work on the engine's printer.

#include <QDialog>
#include <array>
#include <memory>

#include "tax_printouts/udskrift_dialoger.h"

class QCheckBox;
class QGroupBox;
class QListWidget;

namespace quarel::tax_printouts {

class TfPrintDlg : public QDialog {
  Q_OBJECT

 public:
  // The services the model needs of the program; VisListe is the window's own when unset.
  TfPrintDlg(tax_calc::Beregning& b, UdskriftsTjenester tjenester = {}, QWidget* parent = nullptr);
  ~TfPrintDlg() override;

  void ForberedValg(bool toPersoner, std::uint8_t beregningsType);
  UdskriftsvalgDialog& Model() { return *model_; }
  QCheckBox* Boks(Valg v) const { return bokse_[static_cast<std::size_t>(v)]; }

  void UdskrivBtnClick();
  void VisBtnClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Vis();
  void HentModel();

  tax_calc::Beregning& b_;
  std::unique_ptr<UdskriftsvalgDialog> model_;
  std::array<QCheckBox*, kAntalValg> bokse_{};
  QGroupBox* p2Grp_ = nullptr;
  bool vist_ = false;
};

class TfVisUdsk : public QDialog {
  Q_OBJECT

 public:
  explicit TfVisUdsk(tax_calc::Beregning& b, QWidget* parent = nullptr);

  void OpbygListe();
  void VisValgte();
  VisUdskriftListe& Model() { return model_; }
  QListWidget* PickList() const { return pickList_; }

 private:
  VisUdskriftListe model_;
  QListWidget* pickList_;
};

// The preview of the print run's printouts: the engine's preview window.
void InstallerUdskriftsVisning();

}  // namespace quarel::tax_printouts
