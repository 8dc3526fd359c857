/*
 * Builds the listing of amounts passed on to the tax return and shows it in a grid and a printout.
 * ByggSKListe has the SK value table computed, walks the categories in order, adds headings and
 * the lines with an amount, and lets Beskaer drop the headings left over. TUdSKTabel takes over
 * that list in FyldTabel and turns its entries into grid rows according to their class.
 * OpbygUdskrift generates the print sections from those rows, so it prints what FyldTabel last put
 * in.
 */
#include "accounting/shell/sk_liste.h"

#include <algorithm>

#include "accounting/calc/shared.h"
#include "accounting/shell/sk_vaerdier.h"
#include "accounting/statements/sk_sektioner.h"
#include "base/numbers.h"
#include "base/obj_values.h"

namespace quarel::accounting {
namespace {

using G = SKGrp;

struct Kategori {
  const char* Overskrift;
  int Type;
  std::vector<G> Grupper;
};

// The order here is the order of the listing, not the slot order, and a group named in no row
// would not be listed. Betalte skatter has no groups of its own: its lines come under the two
// sub-headings after it, and it stays only if one of them does.
const Kategori kKategorier[] = {
    {"Personlig indkomst", 1, {G::PersInd}},
    {"Jubilæumsgratiale mv.", 2, {G::IndJubi}},
    {"Sømandsindkomst", 2, {G::DageSomand, G::IndSomand}},
    {"Fradrag i personlig indkomst", 1, {G::FraPers}},
    {"Ligningsmæssige fradrag", 1, {G::FraLign}},
    {"Kapitalindkomst", 1, {G::KapInd}},
    {"Ejendom", 2, {G::Ejd}},
    {"Anparter", 2, {G::Anpart}},
    {"Kapitaludgift", 1, {G::KapUd}},
    {"Skattefri udlodning", 1, {G::SKFri}},
    {"Indkomstudligningsordning for kunstnere og forfattere", 1, {G::Udlign}},
    {"Aktieindkomst", 1, {G::AktieInd}},
    {"Betalte skatter", 1, {}},
    {"A conto skat", 2, {G::Skat}},
    {"A conto AM-bidrag", 2, {G::Ambi}},
};

std::string Kort(std::string tekst) { return base::TObjShortString(std::move(tekst)).GetValue(); }

// Null both for an entry that is not a heading and for an index outside the list, so Beskaer can
// look one past the end without a check.
const TOverskriftObj* Overskrift(const base::TObjList& list, std::int32_t i) {
  return i >= 0 && i < list.Count() ? dynamic_cast<const TOverskriftObj*>(list.GetItem(i)) : nullptr;
}

// The headings left without lines go: trailing ones, a sub-heading followed by another heading, and a heading
// followed by another heading.
void Beskaer(base::TObjList& list) {
  while (list.Count() > 0 && Overskrift(list, list.Count() - 1) != nullptr) list.Delete(list.Count() - 1);
  // The index stays put after a delete because the next entry has moved into its place.
  for (std::int32_t i = 0; i < list.Count();) {
    const TOverskriftObj* o = Overskrift(list, i);
    if (o != nullptr && o->Type == 2 && Overskrift(list, i + 1) != nullptr) list.Delete(i);
    else ++i;
  }
  // This pass must come after the one for sub-headings. With no lines under Kapitalindkomst,
  // Ejendom and Anparter, the first is followed by a sub-heading until both are gone; only then
  // does it stand directly before Kapitaludgift and get deleted. The column heading has type 0 and
  // is not touched here.
  for (std::int32_t i = 0; i < list.Count();) {
    const TOverskriftObj *o = Overskrift(list, i), *naeste = Overskrift(list, i + 1);
    if (o != nullptr && o->Type == 1 && naeste != nullptr && naeste->Type == 1) list.Delete(i);
    else ++i;
  }
}

// Rows of the grid and the printout: the text and the SK number left, the amounts right.
constexpr const char* kKolonneOver = "KolonneOver";
// These names tie each AddLine to its DefineLine in FyldTabel; OpbygUdskrift uses the same words
// in capitals for the print sections.
constexpr const char* kOverskrift1 = "Overskrift1";
constexpr const char* kOverskrift2 = "Overskrift2";
constexpr const char* kTekst = "Tekst";

}  // namespace

void TSKLineObj::SetTekst(std::string tekst) { Tekst = Kort(std::move(tekst)); }

void TOverskriftObj::SetTekst(std::string tekst) { Tekst = Kort(std::move(tekst)); }

void TilfoejOverskrift(base::TObjList& list, int type, const std::string& tekst) {
  auto o = std::make_unique<TOverskriftObj>();
  o->SetType(static_cast<std::uint8_t>(type));
  o->SetTekst(tekst);
  list.Add(std::move(o));
}

void TilfoejSKLinje(base::TObjList& list, int skNr, const std::array<double, 2>& beloeb, const TSkemaS10Obj& skema) {
  auto l = std::make_unique<TSKLineObj>();
  l->SetSkNr(static_cast<std::int16_t>(skNr));
  l->SetTekst(skema.HentTekst(skNr, true));
  l->SetBeloeb(beloeb);
  list.Add(std::move(l));
}

// Persons are 1-based, and at() throws for one outside 1..2. The test is on the unrounded amount,
// so 0.30 counts, and so does a negative amount.
bool HarBeloeb(const std::array<double, 2>& beloeb, int foerste, int sidste) {
  for (int p = foerste; p <= sidste; ++p)
    if (beloeb.at(static_cast<std::size_t>(p - 1)) != 0) return true;
  return false;
}

void TilfoejSKLinjeHvisBeloeb(base::TObjList& list, int skNr, const std::array<double, 2>& beloeb, int foerste,
                              int sidste, const TSkemaS10Obj& skema) {
  if (HarBeloeb(beloeb, foerste, sidste)) TilfoejSKLinje(list, skNr, beloeb, skema);
}

std::unique_ptr<base::TObjList> ByggSKListe(TAcctContext& k, int& foerste, int& sidste) {
  // A new, zero-filled record for each listing, because many of the rules add to what a slot
  // already holds.
  auto rec = std::make_unique<SKVaerdiRec>();
  std::array<double, 2> begrUdbytte{};
  BeregnSKVaerdier(k, *rec, begrUdbytte);
  const TSkemaS10Obj skema;
  auto list = std::make_unique<base::TObjList>();
  TilfoejOverskrift(*list, 0, "");
  HentPersonInterval(k, 0, foerste, sidste);
  for (const Kategori& kat : kKategorier) {
    TilfoejOverskrift(*list, kat.Type, kat.Overskrift);
    for (const G g : kat.Grupper) {
      const SKGruppeDef& d = SKGruppeAf(g);
      for (std::size_t i = 0; i < d.SkNumre.size(); ++i) {
        // A person outside foerste..sidste keeps 0 here. As an example of the slot below, 1134 has
        // index 1 in the Skat group, whose first slot is 98, so slot 99 is read.
        std::array<double, 2> beloeb{};
        for (int p = foerste; p <= sidste; ++p)
          beloeb[static_cast<std::size_t>(p - 1)] = rec->Slot(p, d.Foerste + static_cast<int>(i)).Beloeb;
        TilfoejSKLinjeHvisBeloeb(*list, d.SkNumre[i], beloeb, foerste, sidste, skema);
      }
    }
  }
  Beskaer(*list);
  return list;
}

TUdSKTabel::TUdSKTabel() { handler_.SetColCount(4); }

// The text column takes over the width of a hidden person column: hiding person 1 turns 120, 50,
// 75, 75 into 195, 50, 0, 75, still 320 in all. The early return matters, since a repeated call
// would move the 75 a second time.
void TUdSKTabel::VisKolonne(int kolonne, bool vis, bool& flag) {
  if (vis == flag) return;
  flag = vis;
  const std::int32_t bredde = 75;
  bredder_[static_cast<std::size_t>(kolonne)] = vis ? bredde : 0;
  bredder_[0] += vis ? -bredde : bredde;
  SaetBredder();
}

void TUdSKTabel::SaetBredder() {
  handler_.SetColWidths({bredder_.begin(), bredder_.end()});
  // Without a bound grid only the handler's widths are set; FyldTabel calls this again once it has
  // bound one.
  if (ui::GridModel* grid = handler_.OvcTable()) {
    grid->SetColumnHidden(2, !person1_);
    grid->SetColumnHidden(3, !person2_);
    if (handler_.LastClientWidth() > 0) handler_.CalcColWidths(handler_.LastClientWidth());
  }
}

void TUdSKTabel::FyldTabel(ui::GridModel& grid, std::unique_ptr<base::TObjList> list) {
  list_ = std::move(list);
  handler_.SetOvcTable(&grid);
  handler_.SetActive(false);
  SaetBredder();

  THandlerFont normal;  // MS Sans Serif 8, black
  THandlerFont fed = normal;
  fed.Style = print::kFontBold;
  handler_.DefineLine("EMPTY", 20, {}, {fed}, {ui::clSilver});
  handler_.DefineLine(kKolonneOver, 20, {}, {fed}, {ui::clSilver});
  handler_.DefineLine(kOverskrift1, 20, {0, 0, 2, 2}, {fed}, {ui::clSilver});
  handler_.DefineLine(kOverskrift2, 18, {0, 0, 2, 2}, {fed}, {ui::clWhite});
  handler_.DefineLine(kTekst, 18, {0, 1, 2, 2}, {normal}, {ui::clWhite});

  for (std::int32_t i = 0; i < list_->Count(); ++i) {
    const base::TObjBase* entry = list_->GetItem(i);
    if (dynamic_cast<const TBlockObj*>(entry) != nullptr) continue;
    if (const auto* o = dynamic_cast<const TOverskriftObj*>(entry)) {
      switch (o->Type) {
        case 0: handler_.AddLine(kKolonneOver, {kOverskrift, "SK-nr.", "Person 1", "Person 2"}, 0); break;
        case 1: handler_.AddLine(kOverskrift1, {o->Tekst, "", "", ""}, 0); break;
        case 2: handler_.AddLine(kOverskrift2, {o->Tekst, "", "", ""}, 0); break;
        default: throw TResult1Exception("Printfejl: Ulovlig overskrifts objekttype = " + std::to_string(i));
      }
    } else if (const auto* l = dynamic_cast<const TSKLineObj*>(entry)) {
      handler_.AddLine(kTekst,
                       {l->Tekst, std::to_string(l->SkNr), base::FormatReal(0, 0, true, l->Beloeb[0]),
                        base::FormatReal(0, 0, true, l->Beloeb[1])},
                       0);
    } else {
      throw TResult1Exception("Printfejl: Ulovlig objekttype = " + std::to_string(i));
    }
  }
  handler_.SetActive(true);
  grid.SetColumnHidden(2, !person1_);
  grid.SetColumnHidden(3, !person2_);
}

void TUdSKTabel::OpbygUdskrift(print::THiPrintNT& hiPrint,
                               const std::function<void(print::THiPrintNT&)>& sidehovedFod) {
  hiPrint.ClearSections();
  hiPrint.ClearPageHeaderSections();
  handler_.GenerateHiPrint(hiPrint, true);
  // The rows are generated first, and the definitions are then cleared and replaced by the four of
  // the listing, which the rows find by section name.
  hiPrint.ClearSectionDefs();
  hiPrint.AddBlankSection(print::kPlaceBody, 0.1);
  DefinerSKSektionKolonneOver(hiPrint, Grafik);
  DefinerSKSektionOverskrift1(hiPrint, Grafik);
  DefinerSKSektionOverskrift2(hiPrint, Grafik);
  DefinerSKSektionTekst(hiPrint, Grafik);
  // A person column the grid hides is left out of the printout as well.
  for (const char* navn : {"KOLONNEOVER", "OVERSKRIFT1", "OVERSKRIFT2", "TEKST"}) {
    // Print cells count from 1 and grid columns from 0, so person 1 is cell 3 here but column 2 in
    // the grid.
    if (!person1_) hiPrint.SetSectionCellFlag(navn, 3, true);
    if (!person2_) hiPrint.SetSectionCellFlag(navn, 4, true);
  }
  if (sidehovedFod) sidehovedFod(hiPrint);
  // The column titles as the second page-header section, so that they repeat under the header on every page.
  hiPrint.AddSection(print::kPlacePageHeader, "KOLONNEOVER", {kOverskrift, "SK-nr.", "Person 1", "Person 2"});
  print::TSectionList& hoved = hiPrint.PageHeaderSections;
  // Moves the last section, the column titles just added, to second place: A, B, C, T becomes A,
  // T, B, C. With one or two sections there is nothing to move.
  if (hoved.size() > 2) std::rotate(hoved.begin() + 1, hoved.end() - 1, hoved.end());
}

}  // namespace quarel::accounting
