#pragma once
// What the grid sub-forms of the foreign-income overview share, without widgets: a private copy of the
// foreign-income record and a clone of the customer's TSUdlandObj, the rows as data (kind, cell kind,
// field, amounts, boxes, locks and colours), the editing and recomputation cycle, the line-item dialogs
// of a row's box, and OK, cancel and reset. The forms (LoenUnderform, ...) give the rows, the record
// fields, the derived amounts and the checks. OK runs on a form that is never shown and answers pass or
// fail; questions go through the user-interaction interface.

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "customer_data/beloeb_blok.h"
#include "customer_data/udland_obj.h"
#include "customer_data/udland_rec.h"
#include "tax_forms/foreign/udland_kolonner.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_forms {

// Row kinds.
inline constexpr std::uint8_t kUdlInput = 1, kUdlLaest = 2, kUdlMarkeret = 3, kUdlOverskrift = 4, kUdlPeriode = 5,
                              kUdlTekst = 6;
// Cell kinds.
inline constexpr std::uint8_t kCelleTom = 0, kCellePeriodeFra = 2, kCellePeriodeTil = 3, kCelleSeNr = 14,
                              kCelleBeloeb = 16, kCelleIkkeRelevant = 17;
// The first question's cell kind; the questions are 5 to 12.
inline constexpr std::uint8_t kCelleSpoergsmaal = 5;
// Box states.
inline constexpr std::uint8_t kBoksIngen = 0, kBoksLinjer = 1, kBoksUden = 2;
// The line-item dialog of a row's box.
enum class UdlandLinjeDialog : std::uint8_t { Ingen, UnderSpec3, Standardfradrag, Kost, Logi };

inline constexpr std::size_t kIntetFelt = std::numeric_limits<std::size_t>::max();

struct UdlandRaekke {
  std::string Tekst;
  std::uint16_t FeltNr = 0;
  std::string Rb;
  std::string FeltTekst;  // the field of the tax form, where the form shows it
  std::uint8_t Art = kUdlOverskrift;
  std::uint8_t CelleArt = kCelleTom;
  std::int32_t Hjaelp = 0;
  std::int32_t Fejl = 0;
  std::vector<std::int32_t> FlereFejl;
  bool Fradrag = false;  // the further errors count only where the person has an amount
  bool SkiftetBo = false;
  UdlandLinjeDialog Dialog = UdlandLinjeDialog::Ingen;
  std::size_t Felt = kIntetFelt;  // the amount field in the component block
  std::size_t Pos = kIntetFelt;   // its position pair
  int Liste = -1;                 // the TSUdlandObj list of the field (0..4)

  // Cells: person 1 part-year, person 1 full-year, person 2 part-year, person 2 full-year.
  std::array<double, 4> Beloeb{};
  std::array<double, 4> Kopi{};
  std::array<std::uint8_t, 2> Boks{kBoksUden, kBoksUden};
  std::array<bool, 4> Laast{};
  std::array<std::uint32_t, 4> Farve{};
};

// What a box hands the line-item dialog, and what comes back on OK.
struct UdlandLinjeAnmodning {
  UdlandLinjeDialog Dialog = UdlandLinjeDialog::Ingen;
  customer_data::TSSpcFelt0Obj* Linjer = nullptr;
  customer_data::Blok48 Blok{};
  int Person = 1;
  bool Delaar = false;
  bool NogenDelaar = false;
  std::uint16_t FeltNr = 0;
  int HalvLempelse = 0;
  std::string Tekst;
};
// Shows the dialog; on OK the block is updated and the answer is whether the list has lines.
using UdlandLinjeAabner = std::function<std::optional<bool>(UdlandLinjeAnmodning&)>;

// Row builders of the forms' tables.
UdlandRaekke UdlandOverskrift(const char* tekst, std::int32_t hjaelp = 0);
// "Periode fra" and "Periode til".
std::array<UdlandRaekke, 2> UdlandPeriodeRaekker(const char* rb, std::int32_t hjaelp);
// A yes/no question; nr counts the questions from 0 (cell kinds 5 to 12).
UdlandRaekke UdlandSpoergsmaal(const char* tekst, const char* rb, int nr, std::int32_t hjaelp,
                               std::vector<std::int32_t> flereFejl = {});
UdlandRaekke UdlandBeloeb(const char* tekst, std::uint16_t feltNr, const char* rb, std::size_t felt, std::int32_t hjaelp,
                          std::int32_t fejl, std::vector<std::int32_t> flere = {}, bool fradrag = false);
UdlandRaekke UdlandMedBoks(UdlandRaekke r, UdlandLinjeDialog dialog, std::size_t pos, int liste);

class UdlandUnderform {
 public:
  virtual ~UdlandUnderform() = default;

  std::string Titel;
  int HjaelpKontekst = 0;
  // Clears the main window's flag that the current calculation is valid.
  std::function<void()> BeregningIkkeAktuel;
  // The overview's opener of the line-item dialogs.
  UdlandLinjeAabner LinjeAabner;

  const std::vector<UdlandRaekke>& Raekker() const { return raekker_; }
  // Rows count from 1, as on screen.
  const UdlandRaekke& Raekke(int r) const { return raekker_.at(static_cast<std::size_t>(r - 1)); }
  // Grid columns 3, 4, 6 and 7 hold cells 0 to 3.
  static int Celle(int kolonne);
  bool Person2() const { return person2_; }
  // The heading of a person's full-year column.
  virtual std::string HelaarsOverskrift(int person) const { return " " + std::to_string(person) + ": Helår"; }
  // Column 1 is headed " Rb." (else " Felt"), and the texts of columns 1 and 8 of a row.
  virtual bool RbForrest() const { return layout_ >= 8; }
  virtual std::array<std::string, 2> RandTekster(const UdlandRaekke& r) const {
    return RbForrest() ? std::array<std::string, 2>{r.Rb, ""} : std::array<std::string, 2>{"", r.Rb};
  }
  // The text of a text cell of a person (1 or 2).
  virtual std::string TekstCelle(const UdlandRaekke& /*r*/, int /*person*/) const { return {}; }
  // The grid's columns for the form's layout value.
  virtual UdlandKolonner Kolonner(bool storSkaerm) const;
  bool Delaar(int person) const { return delaar_[static_cast<std::size_t>(person - 1)]; }
  int Komponent() const { return komponent_; }
  int Layout() const { return layout_; }
  // The date texts (person 1/2, start/end) and the yes/no answers as shown.
  std::array<std::array<std::string, 2>, 2> Datoer;
  std::vector<std::array<int, 2>> Svar;
  // The cursor the form asks for (row, column) after a refused OK.
  std::pair<int, int> Markoer{1, 3};

  // The cell (row, column 3, 4, 6 or 7) typed; the recomputation follows when it changed.
  void Rediger(int raekke, int kolonne, double beloeb);
  // A date or answer cell typed (column 3 or 6).
  void RedigerDato(int raekke, int kolonne, const std::string& tekst);
  void RedigerSvar(int raekke, int kolonne, int svar);
  // A text cell typed (column 3 or 6).
  virtual void RedigerTekst(int /*raekke*/, int /*kolonne*/, const std::string& /*tekst*/) {}
  bool KanRedigere(int raekke, int kolonne) const;
  // The box of a row clicked (column 2 or 5).
  void Boks(int raekke, int kolonne);

  bool Aendret() const { return aendret_; }
  // OK: false keeps the form open (Markoer tells where).
  bool Ok();
  // Cancel: 1 the form closes with OK (the user kept the changes and they passed the checks), 2 it
  // closes with Cancel and the component is as it was, 0 it stays open on a failed check.
  int Annuller();
  // "Nulstil data": true when the form was reset.
  bool Nulstil();
  // The row of a failed check for the person, by the error number: the row with that primary number,
  // else the first whose further numbers hold it (a deduction row only where the person has an
  // amount), else row 1.
  int FejlRaekke(std::int32_t fejl, int person) const;
  // After OK: the record copy for the overview.
  void AfleverUdlandRecord(customer_data::UdlandRecType& ud) const;

 protected:
  UdlandUnderform(tax_calc::Beregning& b, customer_data::TSUdlandObj& kunde, int layout,
                  const customer_data::UdlandRecType& rec, int komponent);

  // Builds the rows, computes the derived amounts and loads the grid; the forms call it last in their
  // constructors.
  void Opbyg();
  void TilfoejRaekke(UdlandRaekke r);
  customer_data::UdlandBlok Blok() { return kopi_.Blok(komponent_); }
  customer_data::ConstUdlandBlok Blok() const { return kopi_.Blok(komponent_); }
  virtual void TilfoejRaekker() = 0;
  // Record to grid: the rows' amounts and the form's own texts, dates and answers; then the snapshot.
  virtual void VisGitter();
  virtual void GemGitter();
  virtual void BeregnAfledte() = 0;
  virtual bool Kontroller() = 0;
  // The form's own question before the checks; false keeps the form open.
  virtual bool FoerKontrol() { return true; }
  virtual std::string NulstilSpoergsmaal() const = 0;
  virtual void NulstilForm(int /*person*/) {}
  virtual bool ErAendretEkstra(int /*kolonne*/) const { return false; }
  // After a reset has stored the emptied screen, before it is shown again.
  virtual void EfterNulstil() {}
  // The recomputation after a changed cell: the whole-year value, the derived amounts, the grid.
  virtual void Genberegn(int raekke, int kolonne);
  UdlandRaekke& RaekkeRef(int r) { return raekker_.at(static_cast<std::size_t>(r - 1)); }
  // The row of a record field, 0 when the form has none.
  int RaekkeMedFelt(std::size_t felt) const;
  void MarkerAendret() { aendret_ = true; }
  bool NogenDelaar() const { return nogenDelaar_; }
  // The whole-year value of a person's part-year amount of a field.
  double HelaarsVaerdi(std::uint16_t feltNr, int person, double delaar) const;
  // The four period dates; false with the cursor on the first that is no date.
  bool KontrollerDatoer();
  // A deceased person of a divided estate with a contribution and no withheld contribution is asked to
  // enter it; false (Yes) puts the cursor on the withheld contribution's row.
  bool SpoergSkiftetBoAMBidrag(std::size_t bidrag, std::size_t indeholdt);
  // The date rows and their question rows: the record fields of the form.
  std::size_t periodeFra_ = kIntetFelt, periodeTil_ = kIntetFelt;
  std::vector<std::size_t> spoergsmaal_;

  tax_calc::Beregning& b_;

 private:
  void InitPerioder();
  void CelleRegler(UdlandRaekke& r);
  void TagKopi();
  void FeltTilBlok(const UdlandRaekke& r, customer_data::Blok48& blok) const;
  void BlokTilFelt(const customer_data::Blok48& blok, UdlandRaekke& r);

  customer_data::TSUdlandObj& kunde_;
  std::unique_ptr<customer_data::TSUdlandObj> klon_;
  customer_data::UdlandRecType kopi_;
  std::vector<std::uint8_t> gemtBlok_;
  std::vector<UdlandRaekke> raekker_;
  std::array<std::array<std::string, 2>, 2> datoKopi_;
  std::vector<std::array<int, 2>> svarKopi_;
  int komponent_ = 1;
  int layout_ = 0;
  bool person2_ = false;
  std::array<bool, 2> delaar_{};
  bool nogenDelaar_ = false;
  bool aendret_ = false;
  bool afleveret_ = false;
};

}  // namespace quarel::tax_forms
