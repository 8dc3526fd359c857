#pragma once
// The voucher list window ("Bilagsliste"): every voucher line, or the duplicate voucher numbers only, above the
// private consumption of the last five years; printed and previewed with the module's header and footer. One window
// at a time; it closes itself when another window becomes active.

#include <memory>

#include "accounting/calc/context.h"
#include "accounting/statements/bilag_tabel.h"
#include "accounting/windows/ud_tabel_vindue.h"

namespace quarel::accounting {
class PRHoved;
}

namespace quarel::accounting::windows {

class TableHandlerView;

class TfUdBilag : public TfUdTabelVindue {
  Q_OBJECT

 public:
  static constexpr int kHjaelp = 5500;
  static constexpr int kHjaelpAlle = 5501;
  static constexpr int kHjaelpDubletter = 5502;

  TfUdBilag(TAcctContext& k, ui::TfKWSDI* main);
  ~TfUdBilag() override;

  // The window registered now, nil while none is.
  static TfUdBilag* Aktuel();

  void SetLineList(std::vector<TBilagLinje> linjer);
  void SetPrivatForbrug(const std::array<std::string, 5>& tekster);
  void OpbygUdskrift() override;
  // Rebuilds the list from the data as they are now, switching between all vouchers and the duplicates.
  void DubBtnClick();

  bool KunDubletter() const { return kunDubletter_; }
  TUdBilagTabel& Tabel() { return tabel_; }
  ui::GridModel& BilagGrid() { return *bilagGrid_; }
  ui::GridModel& PrivatforbrugGrid() { return *pfGrid_; }
  QPushButton* DubBtn = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool Registreret() const override;

 private:
  void Bredder();

  TAcctContext& k_;
  TUdBilagTabel tabel_;
  std::unique_ptr<ui::GridModel> bilagGrid_, pfGrid_;
  TableHandlerView* bilagView_ = nullptr;
  TableHandlerView* pfView_ = nullptr;
  bool kunDubletter_ = false;
  int hjaelp_ = kHjaelpAlle;
};

// Mode 1 prints at once, 2 previews (printing when the user chooses so there), 3 shows the window (an open one is
// brought forward as it is). Without voucher lines the message "Der er ingen bilagsrapport at vise på nuværende
// tidspunkt." and nothing more; another mode raises TBilagException. Always false.
bool VisBilagRap(TAcctContext& k, ui::TfKWSDI& main, int mode);

// "Bilags&liste" of the main window.
void RegistrerBilagsliste(PRHoved& hoved, ui::TfKWSDI& main);

}  // namespace quarel::accounting::windows
