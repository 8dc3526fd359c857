#pragma once
// The printing of the business module: the print selection "Udskriftsvalg"
// (TfPrintDlg) on its model (business/shell/virk_udskriftsvalg.h), the editors
// of the printouts' page headers and footers, the printer's set-up
// (VaelgPrinter) and the print dialog before a printout, collation on
// (VisUdskriftsDialog). The two printer dialogs answer whether the user
// confirmed; the chosen printer is then the one the printouts use.

#include <array>
#include <string>

#include "business/shell/virk_udskriftsvalg.h"
#include "ui/qt/base_dialog.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace quarel::business {

bool VaelgPrinter(QWidget* parent = nullptr);
bool VisUdskriftsDialog(QWidget* parent = nullptr);

// The editor of the printouts' page header (hoved) or footer definition in the
// settings folder ("HeadVI14.dat", "FootVI14.dat"); a missing file first gets its default.
void RedigerSidehoved(bool hoved, const std::string& indstillinger);

class TfPrintDlg : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  static constexpr int kHjaelp = 91000;
  TfPrintDlg(VirkModul& m, shell::VirkUdskriftsvalg& valg, const std::string& indstillinger, QWidget* parent = nullptr);

  QCheckBox* Boks(int p, int n) const {
    return bokse_[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(n - 1)];
  }
  QCheckBox* ChkGrafik() const { return grafik_; }
  QCheckBox* ChkNoZero() const { return noZero_; }
  QListWidget* VirkList() const { return liste_; }
  QPushButton* UdskrivBtn() const { return udskriv_; }
  QPushButton* VisBtn() const { return vis_; }
  QPushButton* MarkAllBtn() const { return markerAlle_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Vis();
  void Skift(int raekke);
  void Udskriv(bool vis);

  VirkModul& m_;
  shell::VirkUdskriftsvalg& valg_;
  std::string indstillinger_;
  std::array<std::array<QCheckBox*, shell::kAntalUdskrifter>, 2> bokse_{};
  QCheckBox* grafik_;
  QCheckBox* noZero_;
  QListWidget* liste_;
  QPushButton* markerAlle_;
  QPushButton* udskriv_;
  QPushButton* vis_;
};

}  // namespace quarel::business
