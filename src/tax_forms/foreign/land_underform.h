#pragma once
// The foreign income and wealth form (TfUnderUdland3) without widgets: one country component of the
// foreign-income record for both persons, component 4 (income from a country without a treaty, 103
// rows) or a treaty country 5 to 19 (109 rows). Above the grid the country, the relief method and the
// three maximum relief percentages with their verdicts; the derived amounts after every edit (the
// labour-market contribution and the amounts after it, the creditable dividend tax), the relief rules
// that lock and clear rows, and on OK the estate question, the matching-credit decisions and the
// country checks of the calculation.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tax_forms/foreign/udland_underform.h"

namespace quarel::tax_forms {

// The business-tax schemes of the scheme word (low byte person 1, high byte person 2).
inline constexpr std::uint8_t kOrdningVSO = 1, kOrdningKAO = 2, kOrdningPSL = 3;

class LandUnderform : public UdlandUnderform {
 public:
  // pgf33: component 4; ordning: the scheme word; mode 31 or 32; fraLandeDialog: the overview was
  // opened from the property input's countries dialog.
  LandUnderform(tax_calc::Beregning& b, customer_data::TSUdlandObj& kunde, bool pgf33, int komponent,
                const customer_data::UdlandRecType& rec, std::uint16_t ordning, int layout, int mode,
                bool fraLandeDialog);

  // The panel.
  std::string Land;
  bool LandAktiv = false;
  // "Exemption (ny)", "Exemption (gl)", "Credit", "Dansk beskatningsret".
  int LempelsesIndeks = 2;
  bool LempelseAktiv = true;
  // Dividends, interest, royalties: the edits' texts, whether they are shown and usable, the verdicts.
  std::array<std::string, 3> MxTekst;
  bool MxVist = true;
  std::array<bool, 3> MxAktiv{true, true, true};
  std::array<std::string, 3> Etiket;
  // The help offsets of the three edits.
  std::array<int, 3> MxHjaelp{9, 9, 9};
  // The SE numbers as shown (columns 3 and 6 of the SE row).
  std::array<std::string, 2> SeNr;
  // Which panel edit a failed check of the component wants focused: 0 dividends, 1 interest,
  // 2 royalties, -1 none.
  int FokusMx = -1;

  static const std::array<const char*, 4>& Lempelsesmetoder();

  // Panel events: the relief list changed; a percentage edit left with its text.
  void VaelgLempelse(int indeks);
  void ForladMx(int i, std::string tekst);
  // The SE number typed (row of kind 14, column 3 or 6).
  void RedigerTekst(int raekke, int kolonne, const std::string& tekst) override;

  bool FinalSkat() const { return finalSkat_; }
  bool Pgf33() const { return pgf33_; }
  int LandId() const;
  // The help topic for the active row, or for a focused percentage edit (0, 1, 2).
  int HjaelpeEmne(int raekke, int mxEdit = -1) const;
  // Matching credit and the checks, as OK runs them.
  bool KontrollerMatchingCredit();

  UdlandKolonner Kolonner(bool storSkaerm) const override;
  bool RbForrest() const override { return finalSkat_; }
  std::array<std::string, 2> RandTekster(const UdlandRaekke& r) const override;
  std::string TekstCelle(const UdlandRaekke& r, int person) const override;
  // The screen row of a row of the treaty-country table (0 when component 4 has none).
  int Raekke5(int nr) const;

 protected:
  void TilfoejRaekker() override;
  void VisGitter() override;
  void GemGitter() override;
  void BeregnAfledte() override;
  void Genberegn(int raekke, int kolonne) override;
  bool FoerKontrol() override;
  bool Kontroller() override;
  std::string NulstilSpoergsmaal() const override;
  void NulstilForm(int person) override;
  void EfterNulstil() override;
  bool ErAendretEkstra(int kolonne) const override;

 private:
  struct Relief {
    int indeks = 0;
    std::array<int, 3> mx{};
    bool operator==(const Relief&) const = default;
  };
  Relief LaesRelief() const;
  void OpdaterLempelse();
  // Locks a row for a person (clearing the amounts with ryd), or opens it.
  void SaetRaekkeLaas(int raekke, int person, bool laas, bool ryd);
  int Mx(int i) const;

  bool pgf33_ = false;
  bool fraLandeDialog_ = false;
  bool finalSkat_ = false;
  std::uint16_t ordning_ = 0;
  int indeksVedStart_ = 0;
  Relief reliefKopi_;
  std::array<std::string, 2> seKopi_;
  std::string landKopi_;
  // Other personal income after the contribution, cells as a row's.
  std::array<double, 4> andenEfterBidrag_{};
  // Each screen row's number in the treaty-country table; 0 for component 4's own tax row.
  std::vector<int> nr_;
};

}  // namespace quarel::tax_forms
