/*
 * Opens the modal dialog that an input window asks for on one person's line list of an amount
 * field, and on OK copies the sums it returns into the calculation's flat tax record. The opener
 * that UnderspecDialogAabner returns picks one of three helpers by the requested dialog and passes
 * other requests on. The helpers share one result: nullopt when the dialog could not open or was
 * not accepted, otherwise the flag that HentSummer returned.
 */
#include "tax_forms/windows/underspec_aabning.h"

#include <algorithm>
#include <array>
#include <vector>

#include "customer_data/beloeb_blok.h"
#include "customer_data/skat_felter.h"
#include "customer_data/skat_kunde.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/sums/celler.h"
#include "tax_calc/tables/rate_rows.h"
#include "tax_calc/tables/year_tables.h"
#include "tax_forms/line_items/tab_dialoger.h"
#include "tax_forms/windows/delte_dialoger.h"
#include "tax_forms/windows/tf_tab_poster.h"
#include "tax_forms/windows/tf_linjeposter.h"

namespace quarel::tax_forms {

namespace cd = customer_data;

namespace {

// The person's part-year line list of the field in the open customer's tax data; nullptr when there is
// no customer or no such amount field.
cd::TSSpcFelt0Obj* FeltLinjer(cd::FeltKode kode, int person) {
  cd::TPrvdSkatKundeObj* kunde = cd::KundeDataObj();
  if (kunde == nullptr) return nullptr;
  auto* felt = kunde->KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>(kode.Tekst());
  // The pointer is borrowed from the customer's own data, so the caller must not delete it and the
  // customer must stay open while the dialog uses it.
  return felt == nullptr ? nullptr : &felt->GetSpcFelt(person, 1);
}

// A copy, so the record stays as it is until SkrivBlok. std::copy checks no length: the field's
// block must not be longer than a Blok48.
cd::Blok48 LaesBlok(const cd::SkatRecType& rec, cd::FeltKode kode) {
  cd::Blok48 blok{};
  const auto kilde = rec.FeltBlok(kode).Bytes();
  std::copy(kilde.begin(), kilde.end(), blok.begin());
  return blok;
}

void SkrivBlok(cd::SkatRecType& rec, cd::FeltKode kode, const cd::Blok48& blok) {
  std::copy(blok.begin(), blok.end(), rec.FeltBlok(kode).Bytes().begin());
}

// The income windows name TfUnderSpec1's blocks from the contribution withheld to the income.
std::array<cd::FeltKode, 5> AMBlokke(const UnderspecAnmodning& a) {
  // The order is turned round: the income, last in the request at k[4], comes first, and k[0]
  // last. The indexing is unchecked, so the caller must have made sure of five blocks.
  const auto& k = a.Blokke;
  return {k[4], k[3], k[2], k[1], k[0]};
}

std::optional<bool> AabnSkatLinjer(QWidget* parent, tax_calc::Beregning& b, const UnderspecAnmodning& a) {
  const bool am = a.Dialog == UnderspecDialog::UnderSpec1;
  // Guards the fixed indexes further down: AMBlokke reads up to element 4, the other dialog up to
  // element 1.
  if (a.Blokke.size() != (am ? 5u : 2u)) return std::nullopt;
  std::vector<cd::FeltKode> koder;
  if (am) {
    const auto k = AMBlokke(a);
    koder.assign(k.begin(), k.end());
  } else {
    koder = a.Blokke;
  }
  // The lines belong to the income field.
  const cd::FeltKode felt = koder[0];
  cd::TSSpcFelt0Obj* linjer = FeltLinjer(felt, a.Person);
  if (linjer == nullptr) return std::nullopt;
  // A field code without a number goes to the dialog as "0".
  const std::string feltNr = std::to_string(felt.Nummer().value_or(0));
  TfUnderSpec dialog(parent);
  UnderSpecifikation& m = dialog.Model();
  m.Overskrift = a.Beskrivelse;
  if (am) {
    std::array<cd::Blok48, 5> blokke{};
    for (std::size_t i = 0; i < blokke.size(); ++i) blokke[i] = LaesBlok(b.SkatRec, koder[i]);
    // The two rates differ only in the fifth argument, so swapping them would compile unnoticed.
    const AMBidragSatser satser{tax_calc::PersonSatsPct(b, a.Person, tax_calc::IndkomstAar, true, false, 1),
                                tax_calc::PersonSatsPct(b, a.Person, tax_calc::IndkomstAar, true, true, 1),
                                tax_calc::ErAfdoedIUskiftetBo(b.Param, a.Person)};
    m.InitialiserAM(*linjer, a.Kolonne, feltNr, a.Variant, a.Omregnet, a.Person, blokke, b.Stamdata, satser);
  } else {
    m.InitialiserSkat(*linjer, feltNr, a.Variant, a.Omregnet, a.Person, LaesBlok(b.SkatRec, koder[0]),
                      LaesBlok(b.SkatRec, koder[1]), b.Stamdata);
  }
  dialog.Vis();
  // Leaving here on cancel means that no block of the flat record has been written.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  std::vector<cd::Blok48> blokke;
  const bool harLinjer = m.HentSummer(blokke);
  // HentSummer must return at least as many blocks as koder has, in the same order. For
  // TfUnderSpec1, blokke[0] thus goes back to the income, the request's fifth block.
  for (std::size_t i = 0; i < koder.size(); ++i) SkrivBlok(b.SkatRec, koder[i], blokke[i]);
  return harLinjer;
}

std::optional<bool> AabnTabPoster(QWidget* parent, tax_calc::Beregning& b, const UnderspecAnmodning& a) {
  if (a.Blokke.empty()) return std::nullopt;
  const cd::FeltKode felt = a.Blokke.front();
  cd::TSSpcFelt0Obj* linjer = FeltLinjer(felt, a.Person);
  if (linjer == nullptr) return std::nullopt;
  std::unique_ptr<TabPostDialog> model;
  QString navn;
  switch (a.Dialog) {
    case UnderspecDialog::Underhold:
      model = std::make_unique<UnderholdDialog>();
      navn = QStringLiteral("TfUnderhold");
      break;
    case UnderspecDialog::ServiceFradrag:
      model = std::make_unique<ServicefradragDialog>();
      navn = QStringLiteral("TfServiceFradrag");
      break;
    // The dispatch below sends just three dialogs here, so this branch is PrivateRenteudgifter.
    default:
      model = std::make_unique<RenteudgifterDialog>();
      navn = QStringLiteral("TfPrivateRenteudgifter");
      break;
  }
  model->Initialiser(*linjer, std::to_string(felt.Nummer().value_or(0)), a.Person, LaesBlok(b.SkatRec, felt),
                     b.Stamdata);
  // The window takes over the model and leaves the local pointer empty; from here on it is reached
  // through dialog.Model().
  TfTabPoster dialog(navn, std::move(model), parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  cd::Blok48 blok{};
  const bool harLinjer = dialog.Model().HentSummer(blok);
  SkrivBlok(b.SkatRec, felt, blok);
  return harLinjer;
}

// TfUnderSpec3 on the person's line list of the field; the window that asked saves and marks the
// customer changed.
std::optional<bool> AabnLinjeliste(QWidget* parent, tax_calc::Beregning& b, const UnderspecAnmodning& a) {
  // front() on an empty vector is undefined, so this test has to come first.
  if (a.Blokke.empty()) return std::nullopt;
  const cd::FeltKode felt = a.Blokke.front();
  cd::TSSpcFelt0Obj* linjer = FeltLinjer(felt, a.Person);
  if (linjer == nullptr) return std::nullopt;
  TfUnderSpec dialog(parent);
  dialog.Model().Overskrift = a.Beskrivelse;
  dialog.Model().IkkeMarkerAendret = true;
  dialog.Initialiser(*linjer, a.FeltTekst, a.Variant, a.VisHelaarsKolonne(), a.Person, LaesBlok(b.SkatRec, felt), 0,
                     b.Stamdata);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  cd::Blok48 blok{};
  const bool harLinjer = dialog.HentSummer(blok);
  SkrivBlok(b.SkatRec, felt, blok);
  return harLinjer;
}

}  // namespace

// The opener keeps the bare parent pointer, so parent must live as long as the opener can be
// called.
UnderspecAabner UnderspecDialogAabner(QWidget* parent, UnderspecAabner videre) {
  return [parent, videre = std::move(videre)](tax_calc::Beregning& b,
                                              const UnderspecAnmodning& a) -> std::optional<bool> {
    switch (a.Dialog) {
      case UnderspecDialog::UnderSpec1:
      case UnderspecDialog::UnderSpec2: return AabnSkatLinjer(parent, b, a);
      case UnderspecDialog::UnderSpec3: return AabnLinjeliste(parent, b, a);
      case UnderspecDialog::Underhold:
      case UnderspecDialog::ServiceFradrag:
      case UnderspecDialog::PrivateRenteudgifter: return AabnTabPoster(parent, b, a);
      // Calling an empty std::function throws, so a missing next opener gives nullopt instead.
      default: return videre ? videre(b, a) : std::nullopt;
    }
  };
}

void InstallerUnderspecDialoger(QWidget* parent) {
  UnderspecAabner& hook = UnderspecAabnerHook();
  // The old opener is moved into the new one before the assignment replaces it. Each further call
  // adds a link, and the latest installed is asked first.
  hook = UnderspecDialogAabner(parent, std::move(hook));
}

}  // namespace quarel::tax_forms
