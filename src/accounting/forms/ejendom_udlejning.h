#pragma once
// The letting of one property without a screen: its income lines and its expense lines (each a table of the
// list-form model with its own line buttons and sort memory), the two-row deduction table on the fixed-row
// model, the taxation method and the one-row result. The table entered last is the current one; keys
// typed outside the tables go to it.
//
// The window's cycle runs after every change in any table, on entering a table and on leaving a line
// table: the lines are totalled first and the deductions then held to their limits, so a lowered income
// lowers them in the same cycle; the customer is saved and every table shown again.

#include <functional>
#include <memory>
#include <string>

#include "accounting/forms/fast_raekke.h"
#include "accounting/forms/liste_form.h"
#include "ui/core/grid_model.h"

namespace quarel::accounting {
class PRHoved;
class TEjendomObj;
class TUdlejObj;
}  // namespace quarel::accounting

namespace quarel::accounting::forms {

class UdlejningModel {
 public:
  static constexpr PRSkaermType kType = 17;
  enum Tabel { IndtaegtTabel = 1, UdgiftTabel = 2, FradragTabel = 3 };

  // The letting of the property at indeks (1 or more) of the customer's property list: a copy of its
  // record for Annuller, at least one line in each line list.
  UdlejningModel(PRHoved& hoved, int indeks);
  ~UdlejningModel();
  UdlejningModel(const UdlejningModel&) = delete;
  UdlejningModel& operator=(const UdlejningModel&) = delete;

  ListeFormModel& Indtaegt() { return *indtaegt_; }
  ListeFormModel& Udgift() { return *udgift_; }
  FastRaekkeModel& Fradrag() { return *fradrag_; }
  ui::GridModel& Resultat() { return *resultat_; }
  ui::GridModel& Grid(int tabel);
  int Indeks() const { return indeks_; }
  TEjendomObj& Ejendom() const;
  TUdlejObj& Udlejning() const;

  // "Ejendom udlejning <the property's text>".
  std::string Titel() const;
  std::int32_t HjaelpEmne() const;
  // The screen type is the active one; every heading filled.
  void Aktiver();

  // The table entered last (1 income, 2 expenses, 3 deductions).
  int Aktuel() const { return aktuel_; }
  // A table entered: its current cell teal, the others' white; the cycle.
  void Betraed(int tabel);
  // A line table left: every edit kept, the cycle.
  void Forlad(int tabel);
  // Enter in the deduction table (the line tables' keys go to their models).
  bool FradragTast(ui::GridKey key, unsigned mods);
  bool AutoEnter = true;

  // The taxation method: its buttons are off for a plot of land.
  bool MetodeAktiv() const;
  bool MedBundfradrag() const;
  void SaetMetode(bool bundfradrag);

  void EfterAendring();
  // Told when the tables have been shown again (the method's buttons follow).
  std::function<void()> Vist;
  // Closing: every edit kept, empty lines dropped (a list without a filled line is left empty). Not closed
  // with OK, a changed record asks "Data er ændret. Ønskes ændringerne gemt?"; No puts the copy back into
  // the property's own record and lists, saved at once.
  void Luk(bool ok);

 private:
  void Regler();
  void VisAlt();
  void VisResultat();

  PRHoved& hoved_;
  int indeks_;
  ListeFormTabel indtaegtTabel_, udgiftTabel_;
  FastRaekkeTabel fradragTabel_;
  std::unique_ptr<TUdlejObj> kopi_;
  std::unique_ptr<ListeFormModel> indtaegt_, udgift_;
  std::unique_ptr<FastRaekkeModel> fradrag_;
  std::unique_ptr<ui::GridModel> resultat_;
  int aktuel_ = IndtaegtTabel;
  bool iCyklus_ = false;
};

}  // namespace quarel::accounting::forms
