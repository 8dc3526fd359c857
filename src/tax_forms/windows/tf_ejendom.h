#pragma once
// The property window (TfEjendom, caption "Ejendomme"): the tabbed list editor with one tab per property
// and six pages of fields. It shows the model EjendomForm (tax_forms/property/ejendom_form.h) and hands
// every action of the user to it; after each step it shows the model again.

#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tax_forms/property/ejendom_form.h"
#include "ui/qt/business_forms.h"

class QTabWidget;
class QWidget;

namespace quarel::tax_forms {

class TfEjendom : public ui::TfDynamicTab {
  Q_OBJECT

 public:
  TfEjendom(QWidget* parent, tax_calc::Beregning& b, std::vector<std::unique_ptr<TEjendom>>& liste,
            EjendomOmgivelser& omg);
  ~TfEjendom() override;

  EjendomForm& Form() { return form_; }
  // A control by its name (tests and the focus requests); nullptr for an unknown name.
  QWidget* Kontrol(const std::string& navn) const;
  QTabWidget* Notebook() const { return notebook_; }

  void ObjToControls(ui::TBusinessObj& o) override;
  void ControlsToObj(ui::TBusinessObj& o) override;
  bool IsModified() override { return form_.IsModified(); }
  void FocusError(int remark) override;
  ui::TBusinessObj* NewItem() override { return form_.NewItem(); }
  void DeleteItem(ui::TBusinessObj*& item) override { form_.DeleteItem(item); }
  int ItemCount() override { return form_.ItemCount(); }
  ui::TBusinessObj* GetItem(int index) override { return form_.GetItem(index); }
  bool ElementKontrol() override;

  // OK saves the list through Gem before the window goes; a save that fails keeps the window with what
  // was typed. Closing without saving also takes back the properties stored on changing tabs.
  void done(int result) override;
  // Stores the list in the customer and saves it (aendret: the user changed something and kept it);
  // false when the save failed and was told.
  std::function<bool(bool aendret)> Gem;
  // OK saved the list.
  bool Gemt() const { return gemt_; }
  bool Aendret() { return Tabs().IsModified() && !Modal().Kasseret; }
  // Shows the model; reads the controls into it.
  void Vis();
  void Laes();

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Byg();
  QWidget* Side(int nr);
  void Forladt(const std::string& navn);
  void Valgt(const std::string& navn);
  void VaelgLand();
  void Efter();

  EjendomForm form_;
  tax_calc::Beregning& b_;
  EjendomOmgivelser& omg_;
  std::map<std::string, QWidget*> w_;
  QTabWidget* notebook_ = nullptr;
  // The page the notebook shows.
  int vistSide_ = 0;
  bool viser_ = false;
  bool gemt_ = false;
};

// Runs the window modally on the list, which gem stores in the customer's properties and saves: at OK,
// which a failed save refuses, or else after the window has closed. True when the user changed something
// and kept it.
bool VisEjendomsVindue(QWidget* parent, tax_calc::Beregning& b, std::vector<std::unique_ptr<TEjendom>>& liste,
                       EjendomOmgivelser& omg, const std::function<bool(bool aendret)>& gem);

}  // namespace quarel::tax_forms
