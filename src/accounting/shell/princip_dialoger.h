#pragma once
// The two dialogs of the standard principles that new accounting items get: the input principles ("Inputprincip") and
// the valuation principles with the deferred-tax percentages ("Vurderingsprincip"). Each choice is a setting holding
// its position in the list (0 first); on OK the settings are stored, and their handlers set the defaults of new items.
// The dialogs' logic, without a screen.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "accounting/shell/pr_settings.h"

namespace quarel::accounting {

struct PrincipValg {
  const char* Gruppe;
  const char* Etiket;
  const char* Kontrol;
  const char* Indstilling;
  std::vector<std::string> Punkter;
  int Hjaelp;
};

struct ProcentValg {
  const char* Etiket;
  const char* Kontrol;
  const char* Indstilling;
  int Hjaelp;
};

// The choices of each dialog in their order; the valuation dialog's two percentages apart.
std::span<const PrincipValg> PrinStdValg();
std::span<const PrincipValg> StdVurdValg();
std::span<const ProcentValg> StdVurdProcenter();

class TPrincipModel {
 public:
  // medProcenter: the valuation dialog with its percentage fields.
  TPrincipModel(TPRSettingContainer& container, std::span<const PrincipValg> valg, bool medProcenter);

  // Every choice at its setting's position, every percentage its setting's text read as a number (0 when it is none).
  void InitDialog();
  // Every position into its setting, every percentage as text into its.
  void GemDialog();
  // A percentage above 100 becomes 100, below 0 becomes 0, each with its warning.
  void SkattePctExit(int i);
  // The exit check of both percentages, then the store.
  void OK();

  std::span<const PrincipValg> Valg() const { return valg_; }
  std::vector<int> Positioner;
  std::array<double, 2> Procenter{};

 private:
  TPRSettingContainer& container_;
  std::span<const PrincipValg> valg_;
  bool medProcenter_;
};

// A percentage as its setting keeps it: Danish decimals, none when it is whole.
std::string ProcentTekst(double v);
// Why a percentage field cannot take the text typed so far; empty when it can: a minus first, at most three digits
// and two decimals after a comma.
std::string ProcentTastAfvisning(const std::string& tekst);

// The width of a drop-down list: at least the box's width, widened to an item's text width + allowance + 10 where that
// is more; an item exactly as wide as the running width does not widen it.
int DropDownBredde(int boksBredde, const std::vector<int>& tekstBredder, int tillaeg);

}  // namespace quarel::accounting
