#pragma once
// The estate windows of the main window's area: the input window "Skiftet bo" (TfSkiftetBo, the input
// window of tax_forms/estate/skiftet_bo_vindue.h shown by TfInputVindue) and the result window
// "Årsopgørelse skiftet bo" (TfSkiftetBoRes, two read-only result grids of
// tax_forms/estate/skiftet_bo_resultat.h).

#include <QPointer>
#include <functional>
#include <memory>

#include "customer_data/stamdata_rec.h"
#include "tax_forms/estate/skiftet_bo_resultat.h"
#include "tax_forms/estate/skiftet_bo_vindue.h"
#include "tax_forms/windows/tf_input_vindue.h"
#include "ui/qt/sdi_main.h"

class QLabel;
class QTabWidget;

namespace quarel::ui {
class GridView;
}

namespace quarel::tax_forms {

// The line-item dialog (TfUnderSpec3) of an estate row over parent; the master data give the periods.
SkiftetBoLinjeAabner SkiftetBoLinjeDialog(QWidget* parent, std::function<const customer_data::StamdataRecType&()> sd);

// The estate input window of the deceased person in main's area; nullptr when it cannot be built (the
// screen-text file is missing, which has been said). Enter on the last row of the last page goes on to
// the first page.
TfInputVindue* OpretSkiftetBo(SkiftetBo& bo, int person, tax_calc::Beregning& b, VindueMiljoe miljoe,
                              ui::TfKWSDI* main);

class TfSkiftetBoRes : public ui::TfKWSDICh {
  Q_OBJECT

 public:
  // Builds the statement of the person (the check's failure shown, the statement shown anyway).
  TfSkiftetBoRes(SkiftetBo& bo, ResultatTabelKontekst& kontekst, int person, ui::TfKWSDI* main = nullptr);
  ~TfSkiftetBoRes() override;

  SkiftetBoResultatVindue& Model() { return model_; }
  int Person() const { return model_.Person(); }
  // Recomputes and shows the statement (after a calculation, and at every activation).
  void OpdaterData();
  // The window's help; the request is handled.
  bool Hjaelp();
  ui::GridView& View(int side) { return *views_.at(static_cast<std::size_t>(side)); }
  QTabWidget& Notebook() { return *notebook_; }

  // An activation: the active-window number goes to the main window.
  std::function<void()> OnAktiveret;

 private:
  void OmraadeAktiveret(QMdiSubWindow* vindue);
  void TilpasRaekkeHoejder(int side);

  SkiftetBoResultatVindue model_;
  QTabWidget* notebook_ = nullptr;
  std::array<ui::GridView*, SkiftetBoResultatVindue::kSider> views_{};
  bool aktiv_ = false;
};

}  // namespace quarel::tax_forms
