#pragma once
// The self-defined rates dialog (TfSelvDefNy) without its widgets: a person's own municipal, church and
// limited-liability percentages, checked and handed back; the dialog stores nothing itself. In
// municipality mode the rates would correct the municipality for every customer: that mode asks first
// and, like the person mode, only hands the values back.

#include <array>
#include <string>

namespace quarel::tax_forms {

class SelvDefSatser {
 public:
  // The texts of the three fields as the person's rate labels show them; begrAktiv: the customer is
  // under limited tax liability.
  void Initialiser(const std::string& komTekst, const std::string& kirkeTekst, bool begrAktiv, bool kommunerettelse,
                   const std::string& begrTekst);

  // The field texts as the numeric edit returns them.
  std::array<std::string, 3> Tekster;
  // The heading and its colour, the help context, the limited-liability field enabled.
  std::string Overskrift = "Skatteprocenter:";
  bool OverskriftRoed = false;
  int HjaelpKontekst = 53500;
  bool BegrAktiv = false;
  // The field (0 municipal, 1 church, 2 limited liability) to get the focus, -1 none.
  int Fokus = 0;

  // OK: 1 OK, 2 Cancel (nothing changed, or the municipality-wide question answered No), 0 stays open.
  int OkKlik();
  // After OK: the municipal, church and limited-liability percentages and the mode.
  void HentSatser(double& komPct, double& kirkePct, bool& kommunerettelse, double& begrPct) const;

 private:
  std::array<std::string, 3> start_;
  std::array<double, 3> vaerdi_{};
  bool kommunerettelse_ = false;
};

}  // namespace quarel::tax_forms
