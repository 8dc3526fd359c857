#pragma once
// "Ejendomsoplysninger": up to three properties of one business at a time,
// one column each, with a name and eleven valuation amounts; properties are
// created in the next free column and deleted from the active one.

#include "business/screens/virk_gitter_skaerm.h"

namespace quarel::business::screens {

class EjendomSkaerm : public VirkGitterSkaerm {
 public:
  explicit EjendomSkaerm(shell::VirkHoved& hoved);

  std::string Titel() const override;
  std::string Overskrift() const override;
  int AntalSider() const override;
  // The columns shown: the highest entry in use, at least 1.
  int AntalEjendomme() const { return antal_; }
  bool KanOprette() const { return antal_ < 3; }
  // A property in the next free column, its name active.
  bool OpretEjendom();
  // Deletes the property of the active column after the question; true when
  // deleted.
  bool SletEjendom();
  // The business was changed on the tabs once.
  bool Skiftet = false;

 protected:
  void BygRaekker() override;
  void BygKolonner() override;
  double Hent(const Raekke& r, int col) const override;
  void Saet(const Raekke& r, int col, double v) override;
  std::string HentTekst(const Raekke& r, int col) const override;
  void SaetTekst(const Raekke& r, int col, const std::string& t) override;
  bool Gemmes(const Raekke& r, int col) const override;
  void SaetLaase() override;
  void SideSkiftet() override { Skiftet = true; }
  std::optional<Fejl> Kontroller() override;
  std::uint8_t VisFejl(const Fejl& f) override;

 private:
  int TaelEjendomme() const;
  int antal_ = 1;
  int antalSide_ = 0;
};

}  // namespace quarel::business::screens
