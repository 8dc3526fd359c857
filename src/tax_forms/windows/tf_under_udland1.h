#pragma once
// The foreign-income overview (TfUnderUdland1) on screen: per component a text and a box for each
// person, the buttons that open a component's form, choose a country, reset, store or give up.

#include <QDialog>
#include <array>
#include <functional>

#include "tax_forms/foreign/udland_oversigt.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_forms {

class TfUnderUdland1 : public QDialog {
  Q_OBJECT

 public:
  TfUnderUdland1(UdlandOversigt& model, QWidget* parent = nullptr);

  QCheckBox* Boks(int person, int komponent) const;
  QLabel* Tekst(int komponent) const;
  void Vis();
  void accept() override;
  void reject() override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  UdlandOversigt& model_;
  std::array<QLabel*, 20> tekster_{};
  std::array<std::array<QCheckBox*, 20>, 2> bokse_{};
  QPushButton* landKnap_ = nullptr;
  bool viser_ = false;
};

// The overview of the open customer, modal over parent, with the component forms, the countries list
// and the country form behind its buttons. True when it ended with OK.
bool VisUdlandOversigt(QWidget* parent, tax_calc::Beregning& b, bool fraLandeDialog,
                       const std::function<void()>& setModified, const std::function<bool()>& gemKundeData,
                       const std::function<void()>& beregningIkkeAktuel);

}  // namespace quarel::tax_forms
