/*
 * Turns a screen type into help numbers at three levels: the window itself, its named controls and
 * the cells of its grid. SetFormHelpTags finds the open window through AabentSkaermVindue and
 * hands it the pairs that KontrolHjaelpNumre builds. GetColumnHelpContext needs the open window
 * too, while GetFormHelpContext and KontrolHjaelpNumre work from the type alone. The control
 * numbers are written out here, and the window and cell numbers come from the maps behind
 * detail::VindueHjaelp and detail::KolonneHjaelp.
 */
#include "accounting/forms/hjaelp_numre.h"

namespace quarel::accounting::forms {

namespace {

using Tags = std::vector<std::pair<std::string_view, std::int32_t>>;

void Tilfoej(Tags& til, const Tags& fra) { til.insert(til.end(), fra.begin(), fra.end()); }

const Tags kListe = {{"InsBtn", 1112}, {"DelBtn", 1113}, {"DelAllBtn", 1114}, {"SumTable", -1}};
const Tags kKort = {{"PrevBtn", 1219}, {"NextBtn", 1220}, {"NewBtn", 1221}, {"DelBtn", 1222}, {"SumTable", -1}};
const Tags kNulstil = {{"ClearBtn", 2407}, {"ClearAllBtn", 2408}, {"SumTable", -1}};

// The panel and the three choices in it share one number, so only the panel's name varies between
// windows. The result keeps a view of that name and not a copy, so the text passed in must outlive
// the list; the callers pass string literals.
Tags PersonValg(std::string_view panel) {
  return {{panel, 2212}, {"Samlet", 2212}, {"Person1", 2212}, {"Person2", 2212}};
}

}  // namespace

SkaermVindue* AabentSkaermVindue(const ui::ChildList& aabne, PRSkaermType type) {
  // The first match in child order wins. A child that is no SkaermVindue gives a null cast and is
  // passed over, and a hidden window of the right type counts as not open.
  for (ui::ChildWindow* barn : aabne.Children()) {
    auto* vindue = dynamic_cast<SkaermVindue*>(barn);
    if (vindue && vindue->SkaermType() == type && barn->IsVisible()) return vindue;
  }
  return nullptr;
}

std::int32_t GetFormHelpContext(PRSkaermType type) {
  auto it = detail::VindueHjaelp().find(type);
  return it == detail::VindueHjaelp().end() ? 0 : it->second;
}

std::vector<std::pair<std::string_view, std::int32_t>> KontrolHjaelpNumre(PRSkaermType type) {
  Tags t;
  // The -1 entries are numbers like the others and are passed on to the window too. Type 10, for
  // example, gives five pairs: three buttons with a number, then SumTable and PersonBtn with -1. A
  // type without a case leaves the list empty.
  switch (type) {
    case 1:
      Tilfoej(t, kListe);
      Tilfoej(
          t,
          {{"OplSeddelBtn", 1115}, {"GoderBtn", 1116}, {"EngangBtn", 1117}, {"AfskrivBtn", 1119}, {"PersonBtn", -1}});
      break;
    case 2:
      t = {{"SENrField", 1109}, {"BilagNrField", 1110}, {"NoteCheckbox", 1111}, {"PrevBtn", 1219},
           {"NextBtn", 1220},   {"NewBtn", 1221},       {"DelBtn", 1222},       {"ActiveOpl", -1}};
      break;
    case 3:
    case 4:
    case 6:
    case 16:
    case 26:
    case 40:
    case 41:
    case 42:
    case 43:
    case 45:
    case 46:
    case 47: t = kListe; break;
    case 10:
    case 11:
    case 12:
      // The assignment replaces the whole list, so the shared list has to come first and the
      // window's own controls be added after it.
      t = kListe;
      t.emplace_back("PersonBtn", -1);
      break;
    case 13:
      t = kListe;
      Tilfoej(t, {{"btnVisSkatEjd", 2211}, {"AnskafBtn", 2210}});
      Tilfoej(t, PersonValg("Panel1"));
      break;
    case 15:
    case 19:
    case 20:
    case 21:
    case 22:
    case 24: t = kNulstil; break;
    case 17:
      t = {{"InsBtn1", 1112}, {"InsBtn2", 1112},         {"DelBtn1", 1113},
           {"DelBtn2", 1113}, {"DelAllBtn1", 1114},      {"DelAllBtn2", 1114},
           {"SumTable", -1},  {"RBtnBundFradrag", 2309}, {"RBtnUdgifter", 2309}};
      break;
    case 18:
      t = kListe;
      Tilfoej(t, PersonValg("Panel1"));
      Tilfoej(t, {{"KreditBtn", 3606}, {"KursBtn", 3607}, {"IndfriBtn", 3608}, {"OptagBtn", 3609}});
      break;
    case 23:
      t = kListe;
      t.emplace_back("RenteBtn", 2807);
      Tilfoej(t, PersonValg("Panel1"));
      break;
    case 25:
    case 44:
    case 49:
    case 52:
    case 53:
      t = kKort;
      Tilfoej(t, PersonValg("Panel3"));
      break;
    case 27:
      t = kListe;
      t.emplace_back("ForbrugBtn", 3805);
      Tilfoej(t, PersonValg("Panel1"));
      break;
    case 28:
      t = kListe;
      Tilfoej(t, PersonValg("Panel1"));
      t.emplace_back("EjSkatBtn", 4005);
      break;
    case 29:
    case 30:
    case 31:
      t = kListe;
      Tilfoej(t, PersonValg("Panel1"));
      break;
    case 32:
    case 33:
    case 34:
    case 35: t = {{"BilagNrField", 1110}, {"NoteCheckbox", 1111}, {"SumTable", -1}}; break;
    case 36:
    case 37:
    case 38:
      t = kKort;
      t.emplace_back("TilAfgBtn", 6113);
      Tilfoej(t, PersonValg("Panel3"));
      break;
    case 39:
      t = kKort;
      Tilfoej(t, {{"btnSkatAktieIndk", 6306}, {"TilAfgBtn", 6113}});
      Tilfoej(t, PersonValg("Panel3"));
      break;
    case 50:
      t = {{"gbTekster1", 70110},  {"cmbLineDef1", 70111}, {"pnBaseNode", 70100},   {"gbTekster2", 70101},
           {"gbSumWhere2", 70102}, {"rgPrintMe2", 70103},  {"gbBlankLine2", 70104}, {"PageControl1", 70200},
           {"gbTekster3", 70101},  {"gbSumWhere3", 70102}, {"rgPrintMe3", 70109},   {"gbBlankLine3", 70104},
           {"gbOnlySum", 70108},   {"gbSpec", 70107},      {"rgTekster", 70001},    {"gbLineDef3", 70002},
           {"rgYearHvor4", 70106}};
      break;
    default: break;
  }
  return t;
}

void SetFormHelpTags(const ui::ChildList& aabne, PRSkaermType type) {
  SkaermVindue* vindue = AabentSkaermVindue(aabne, type);
  if (!vindue) return;
  for (const auto& [kontrol, nummer] : KontrolHjaelpNumre(type)) vindue->SaetHjaelpTag(kontrol, nummer);
}

std::int32_t GetColumnHelpContext(const ui::ChildList& aabne, PRSkaermType type, std::uint32_t celle) {
  // Tested before the single topic of the comparison figures, so that type also gives -1 while its
  // window is closed.
  if (!AabentSkaermVindue(aabne, type)) return -1;
  // The comparison figures have one topic for the whole grid.
  if (type == skaerm::ExTal) return 8901;
  auto it = detail::KolonneHjaelp().find(type);
  if (it == detail::KolonneHjaelp().end()) return -1;
  // A type without a table and a cell without an entry both end as -1, whereas GetFormHelpContext
  // answers 0 for an unknown type.
  auto celleIt = it->second.find(celle);
  return celleIt == it->second.end() ? -1 : celleIt->second;
}

}  // namespace quarel::accounting::forms
