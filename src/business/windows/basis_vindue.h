#pragma once
// "Basisoplysninger" on the grid-screen window: above the grid, per person the
// lists of the scheme this year, last year and in the earlier period; Ctrl+F5
// prints the window's image on one page of the program's printer.

#include <array>

#include "business/screens/basis_skaerm.h"
#include "business/windows/virk_gitter_vindue.h"

class QComboBox;
class QLabel;

namespace quarel::business {

class TfBasisVindue : public TfVirkGitterVindue {
  Q_OBJECT

 public:
  TfBasisVindue(std::unique_ptr<screens::BasisSkaerm> model, ui::TfKWSDI* main);

  screens::BasisSkaerm& Basis() { return static_cast<screens::BasisSkaerm&>(Skaerm()); }
  // The list of person p (1, 2): 0 this year, 1 last year, 2 the earlier period.
  QComboBox& Liste(int p, int liste) {
    return *lister_[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(liste)];
  }
  // The window's image on one page; false when the printer refused.
  bool UdskrivBillede();

  // The screen's check decides the close whether or not it is the active one.
  bool FormCloseQuery() override;

 protected:
  void FokusPaaKontrol(const QString& navn) override;
  void Opdateret() override;

 private:
  std::array<std::array<QComboBox*, 3>, 2> lister_{};
  QLabel* ex5Tekst_ = nullptr;
};

}  // namespace quarel::business
