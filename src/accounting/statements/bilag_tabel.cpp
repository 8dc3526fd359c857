#include "accounting/statements/bilag_tabel.h"

#include "accounting/statements/bilag_sektioner.h"
#include "base/texts.h"

namespace quarel::accounting {
namespace {

// Binds a handler afresh to the grid (of as many columns as widths): the widths given, the columns of faste keeping
// theirs.
void Nulstil(TTableHandler& h, ui::GridModel& grid, const std::vector<std::int32_t>& bredder,
             const std::vector<std::int32_t>& faste) {
  // A fresh handler drops the rows and line types of the list before; the view's measure and click stay.
  THandlerTextMeasure maal = std::move(h.Measure);
  std::function<void()> klik = std::move(h.OnDblClick);
  h = TTableHandler();
  h.Measure = std::move(maal);
  h.OnDblClick = std::move(klik);
  h.SetOvcTable(&grid);
  h.SetActive(false);
  h.SetColWidths(bredder);
  for (std::int32_t c : faste) h.SetColFixed(c);
}

THandlerFont Fed() {
  THandlerFont f;  // MS Sans Serif 8, black
  f.Style = print::kFontBold;
  return f;
}

}  // namespace

const std::vector<std::string>& TUdBilagTabel::BilagOverskrifter() {
  static const std::vector<std::string> t = {"Bilag",    "Person",    "Færdig",    "Tekst",
                                             "Dette år", "Sidste år", "Forrige år"};
  return t;
}

const std::vector<std::string>& TUdBilagTabel::PrivatforbrugOverskrifter() {
  static const std::vector<std::string> t = {"Tekst", "Sidste år", "Forrige år", "2011", "2010", "2009"};
  return t;
}

TUdBilagTabel::TUdBilagTabel() {
  bilag_.SetColCount(7);
  bilag_.DefaultLineHeight = 19;
  privatforbrug_.SetColCount(6);
}

void TUdBilagTabel::FyldBilag(ui::GridModel& grid, std::vector<TBilagLinje> linjer) {
  linjer_ = std::move(linjer);
  Nulstil(bilag_, grid, {50, 50, 50, 400, 70, 70, 80}, {1, 2, 3, 5, 6, 7});
  // The heading row stays in view while a long list scrolls.
  grid.SetFixedRows(1);
  const std::vector<std::uint8_t> just = {1, 1, 1, 0, 2, 2, 2};
  bilag_.DefineLine(kKolonneOver, 20, just, {Fed()}, {ui::clSilver});
  bilag_.DefineLine(kTekst, 18, just, {THandlerFont{}}, {ui::clWhite});
  bilag_.DefineLine(kNote, 18, just, {THandlerFont{}},
                    {ui::clWhite, ui::clWhite, ui::clWhite, ui::clSilver, ui::clWhite});
  bilag_.AddLine(kKolonneOver, BilagOverskrifter(), 0);
  for (const TBilagLinje& l : linjer_) {
    bilag_.AddLine(kTekst,
                   {l.BilagNr, l.Person, l.GetFaerdigTekst(), l.Tekst, l.GetBeloebTekst(1), l.GetBeloebTekst(2),
                    l.GetBeloebTekst(3)},
                   0);
    if (!base::TrimBlanks(l.Note).empty()) bilag_.AddLine(kNote, {"", "", "", l.Note, "", "", ""}, 0);
  }
  bilag_.SetActive(true);
}

void TUdBilagTabel::FyldPrivatforbrug(ui::GridModel& grid, const std::array<std::string, 5>& tekster) {
  Nulstil(privatforbrug_, grid, {500, 70, 80, 70, 70, 70}, {2, 3, 4, 5, 6});
  const std::vector<std::uint8_t> just = {0, 2, 2, 2, 2, 2};
  privatforbrug_.DefineLine(kPfKolonneOver, 20, just, {Fed()}, {ui::clSilver});
  privatforbrug_.DefineLine(kPfTekst, 18, just, {THandlerFont{}}, {ui::clWhite});
  privatforbrug_.AddLine(kPfKolonneOver, PrivatforbrugOverskrifter(), 0);
  privatforbrug_.AddLine(kPfTekst, {"Privatforbrug", tekster[0], tekster[1], tekster[2], tekster[3], tekster[4]}, 0);
  privatforbrug_.SetActive(true);
}

void TUdBilagTabel::OpbygUdskrift(print::THiPrintNT& hiPrint, bool grafik,
                                  const std::function<void(print::THiPrintNT&)>& sidehovedFod) {
  bilag_.GenerateHiPrint(hiPrint, true);
  privatforbrug_.GenerateHiPrint(hiPrint, false);
  hiPrint.AddBlankSection(print::kPlaceBody, 0.1);
  hiPrint.ClearSectionDefs();
  DefinerBilagSektionKolonneOver(hiPrint, grafik);
  DefinerBilagSektionTekst(hiPrint, grafik);
  DefinerBilagSektionNote(hiPrint, grafik);
  DefinerBilagSektionPrivatforbrugKolonneOver(hiPrint, grafik);
  DefinerBilagSektionPrivatforbrugTekst(hiPrint, grafik);
  // The grid's heading row goes under the page header instead, so that it stands on every page and only once on the
  // first: the section writer prints a table's head only where the table runs on to a new page.
  print::TSectionList& krop = hiPrint.BodySections;
  if (krop.size() > 1) krop.erase(krop.begin() + 1);
  hiPrint.ClearPageHeaderSections();
  if (sidehovedFod) sidehovedFod(hiPrint);
  // Below the whole header, on the first page and the others.
  for (std::uint8_t sted : {print::kPlaceFirstPageHeader, print::kPlacePageHeader})
    hiPrint.AddSection(sted, kKolonneOver, BilagOverskrifter());
}

}  // namespace quarel::accounting
