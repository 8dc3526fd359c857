#include "tax_forms/input/raekke_gitter.h"

namespace quarel::tax_forms {
namespace {

constexpr int kDesignTekstBredde = 300;

}  // namespace

RaekkeGitter::RaekkeGitter(InputVindue& model, int side, ui::GridModel& grid)
    : model_(model), side_(side), grid_(grid) {
  Opbyg();
  grid_.OnCellChanged = [this](int raekke, int kolonne) {
    if (model_.ErValgCelle(side_, raekke, kolonne))
      model_.SaetVistValg(side_, raekke, PersonForTabelKolonne(kolonne), grid_.ChoiceIndex(raekke, kolonne));
    if (dropVenter_) {
      dropVenter_ = false;
      model_.OverfoerBeloeb(side_, raekke, kolonne, grid_.Amount(raekke, kolonne));
    } else {
      model_.CelleRedigeret(side_, raekke, kolonne);
    }
  };
  grid_.OnAmountDropped = [this](int, int, double) { dropVenter_ = true; };
  grid_.EnterKeepsCell = [this](int raekke, int kolonne) {
    return model_.Definition().EnterBliverIValg && model_.ErValgCelle(side_, raekke, kolonne);
  };
  // The grid refuses a drop on a locked cell before anything is stored; the model says why.
  grid_.OnDropRefused = [this](int raekke, int kolonne) { model_.OverfoerBeloeb(side_, raekke, kolonne, 0); };
  grid_.OnBoxClicked = [this](int raekke, int kolonne) {
    model_.SaetAktivCelle(side_, raekke, kolonne);
    if (OnUnderspec)
      OnUnderspec();
    else
      model_.Underspecifikation();
  };
}

void RaekkeGitter::Opbyg() {
  const auto& raekker = model_.Side(side_);
  grid_.BeginUpdate();
  grid_.SetRowCount(static_cast<int>(raekker.size()));
  const KolonneOverskrifter& o = model_.Overskrifter();
  for (int k = 0; k < kInputKolonner && k < grid_.ColCount(); ++k) grid_.SetHeading(k, o[static_cast<std::size_t>(k)]);
  const int bredder[kInputKolonner] = {kDesignTekstBredde, kFeltBredde,     kBoksBredde,     kBeloebsBredde, kBeloebsBredde,
                                       kBoksBredde,        kBeloebsBredde, kBeloebsBredde, kFeltBredde};
  for (int k = 0; k < kInputKolonner && k < grid_.ColCount(); ++k) grid_.SetColumnWidth(k, bredder[k]);
  // A window of one person shows the person's two cells in columns 3 and 6 whatever the persons' state.
  const bool enPerson = model_.Definition().EnPerson != 0;
  SaetKolonneSynlighed(grid_, model_.LayoutFlag, !enPerson && model_.PersonSkjult(1),
                       !enPerson && model_.PersonSkjult(2), false, false);
  if (enPerson && !model_.Definition().EnPersonFeltKolonne) grid_.SetColumnHidden(kKolFelt, true);
  const std::vector<std::vector<int>>& skjulte = model_.Definition().SkjulteKolonner;
  if (static_cast<std::size_t>(side_) < skjulte.size())
    for (int k : skjulte[static_cast<std::size_t>(side_)]) grid_.SetColumnHidden(k, true);
  if (model_.Definition().FeltKolonneFoerst)
    grid_.SetColumnOrder(
        {kKolFelt, kKolTekst, kKolBoks1, kKolP1Del, kKolP1Hel, kKolBoks2, kKolP2Del, kKolP2Hel, kKolRb});
  // Enter ends the edit and goes one row down in the same column; the arrows go from amount to amount, past
  // the boxes and the texts, and Space on an amount clicks that person's box.
  grid_.SetAutoEnter(model_.AutoEnter, ui::GridCommand::NextRow);
  if (const auto& hint = model_.Definition().ValgHint) grid_.SetChoiceHint(hint(model_.AutoEnter));
  for (int k : {kKolTekst, kKolFelt, kKolBoks1, kKolBoks2, kKolRb})
    if (k < grid_.ColCount()) grid_.SetColumnPassedOver(k, true);
  for (int k : {kKolP1Del, kKolP1Hel}) grid_.SetColumnBox(k, kKolBoks1);
  for (int k : {kKolP2Del, kKolP2Hel}) grid_.SetColumnBox(k, kKolBoks2);
  if (const auto& farver = model_.Definition().AktivCelleFarver) grid_.SetCurrentCellColors(farver->first, farver->second);

  for (int r = 0; r < static_cast<int>(raekker.size()); ++r) {
    const InputVindue::Raekke& raekke = raekker[static_cast<std::size_t>(r)];
    grid_.SetKind(r, kKolTekst, ui::CellKind::Caption);
    grid_.SetText(r, kKolTekst, raekke.Etiket.Tekst);
    for (int k : {kKolFelt, kKolRb}) {
      grid_.SetKind(r, k, ui::CellKind::FieldNumber);
      grid_.SetText(r, k, model_.KolonneTekst(side_, r, k));
    }
    for (int k : {kKolBoks1, kKolBoks2}) grid_.SetKind(r, k, ui::CellKind::SubSpecBox);
    for (int k : {kKolP1Del, kKolP1Hel, kKolP2Del, kKolP2Hel}) {
      if (model_.ErBeloebsCelle(side_, r, k)) {
        SaetBeloebsFelt(grid_, r, k);
        const auto [person, del] = model_.BlokCelle(k);
        grid_.BindAmount(
            r, k, [this, r, person, del] { return model_.RaekkeAt(side_, r).VistBlok().Beloeb(person, del); },
            [this, r, k](double v) { model_.SaetVistBeloeb(side_, r, k, v); });
      } else if ((k == kKolP1Del || k == kKolP2Del) && !raekke.KolonneTekster[k == kKolP1Del ? 0 : 1].empty()) {
        grid_.SetKind(r, k, ui::CellKind::Caption);
        grid_.SetText(r, k, raekke.KolonneTekster[k == kKolP1Del ? 0 : 1]);
      } else if (model_.ErValgCelle(side_, r, k)) {
        grid_.SetKind(r, k, ui::CellKind::Choice);
        grid_.SetChoices(r, k, raekke.Valg->Valg);
      } else if (model_.ErTekstCelle(side_, r, k)) {
        grid_.SetKind(r, k, raekke.Tekst->Dato ? ui::CellKind::Date : ui::CellKind::Text);
        grid_.SetMaxLength(r, k, raekke.Tekst->MaksLaengde);
        const int person = k == kKolP1Del ? 1 : 2;
        grid_.BindText(
            r, k, [this, r, person] { return model_.RaekkeAt(side_, r).Vist.Tekster[static_cast<std::size_t>(person - 1)]; },
            [this, r, person](const std::string& t) { model_.SaetVistTekst(side_, r, person, t); });
      } else {
        grid_.SetKind(r, k, ui::CellKind::Empty);
      }
    }
    VisRaekke(r);
  }
  const RaekkePlads start = model_.AktivPlads();
  if (start.Side == side_ && !raekker.empty()) {
    grid_.SetCurrent(start.Raekke, model_.AktivKolonne());
  } else if (!raekker.empty()) {
    // Another page's cursor starts in its first open cell, not on a caption.
    grid_.SetCurrent(0, kKolTekst);
    grid_.NextOpenCell();
  }
  grid_.EndUpdate();
}

void RaekkeGitter::VisRaekke(int r) {
  const InputVindue::Raekke& raekke = model_.RaekkeAt(side_, r);
  grid_.SetRowHidden(r, raekke.Skjult);
  for (int k = 0; k < kInputKolonner && k < grid_.ColCount(); ++k) {
    const CelleUdseende u = model_.Udseende(side_, r, k);
    grid_.SetColor(r, k, u.Farve);
    grid_.SetFontColor(r, k, u.FontFarve);
    grid_.SetBold(r, k, u.Fed);
    grid_.SetLocked(r, k, u.Skrivebeskyttet);
  }
  for (int p = 1; p <= 2; ++p) {
    const int boks = p == 1 ? kKolBoks1 : kKolBoks2;
    grid_.SetBoxState(r, boks, model_.BoksVist(side_, r, boks) ? raekke.Vist.Attr.Underspec[static_cast<std::size_t>(p - 1)]
                                                               : ui::kBoxNone);
    const int valg = p == 1 ? kKolP1Del : kKolP2Del;
    if (model_.ErValgCelle(side_, r, valg)) grid_.SetChoiceIndex(r, valg, raekke.Vist.Valg[static_cast<std::size_t>(p - 1)]);
  }
}

void RaekkeGitter::Opdater() {
  grid_.BeginUpdate();
  for (int r = 0; r < grid_.RowCount(); ++r) VisRaekke(r);
  grid_.Reload();
  grid_.EndUpdate();
}

void RaekkeGitter::SynkAktivCelle() {
  if (grid_.RowCount() > 0) model_.SaetAktivCelle(side_, grid_.CurrentRow(), grid_.CurrentCol());
}

void RaekkeGitter::TilpasRaekkeHoejder(const ui::TextMeasure& maal, int margen) {
  grid_.CalcRowHeights(kKolTekst, margen, maal);
}

}  // namespace quarel::tax_forms
