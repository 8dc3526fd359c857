/*
 * Describes the income windows as data: each definition function fills an InputVindueDefinition
 * with a row builder, tables from error numbers to row keys, and callbacks. A row builder chooses
 * its rows by final or preliminary tax and, in some windows, by the accounting link. The callbacks
 * share one calculation, reached through m.Beregning(), so user edits must be written back with
 * SkrivTilbage and recalculated with Genberegn before a rule reads it. Line-item dialogs take one
 * common path: a window's table turns the clicked row into a request, AabnUnderspec completes it,
 * and the function installed in UnderspecAabnerHook opens the dialog.
 */
#include "tax_forms/income/indkomst_vinduer.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <utility>
#include <variant>

#include "base/shared_file.h"
#include "customer_data/felt_katalog.h"
#include "platform/user_interaction.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/sums_record.h"
#include "tax_calc/foreign/udland_resultat.h"
#include "tax_calc/sums/fradrags_lofter.h"
#include "tax_calc/sums/person_kolonne.h"
#include "tax_calc/tables/rate_rows.h"
#include "tax_calc/tables/year_tables.h"
#include "tax_forms/estate/skiftet_bo_regler.h"
#include "tax_forms/income/raekke_byg.h"
#include "tax_forms/income/underspec_aabner.h"
#include "tax_forms/input/form_rutiner.h"
#include "tax_forms/input/konto_tekst.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;
using Art = RaekkeArt;
using Raekker = std::vector<std::vector<RaekkeDef>>;

// ---- building rows

// Any of the four amounts is not zero.
bool HarBeloeb(const InputVindue&, const FeltKopi& blok) {
  // The window argument is unnamed because the test needs the block alone; it is there so that the
  // function can be assigned directly to a row's Synlig. The span has a fixed extent, so the block
  // must be exactly kBlok48 bytes.
  const cd::ConstBeloebBlok b{std::span<const std::uint8_t, cd::kBlok48>(blok)};
  for (int p = 1; p <= 2; ++p)
    for (int del = 1; del <= 2; ++del)
      if (b.Beloeb(p, del) != 0) return true;
  return false;
}

// The preliminary-tax rows: the final-tax rows of the keys in the order given, without box numbers; a
// heading is named by its text.
std::vector<RaekkeDef> Udvaelg(const std::vector<RaekkeDef>& kilde, std::initializer_list<std::variant<int, const char*>> raekkefoelge) {
  // Rows are copied, so clearing the box number below leaves the final-tax rows as they were.
  // Order and selection both come from the key list: a source row that is not listed is simply
  // left out of the preliminary layout.
  std::vector<RaekkeDef> ud;
  for (const auto& v : raekkefoelge) {
    // An int asks for a row key and a string for a heading text. The empty-heading test keeps a
    // heading from being taken for a data row that happens to carry the same key. The first match
    // wins, so a key should occur once in the source.
    const auto it = std::ranges::find_if(kilde, [&](const RaekkeDef& d) {
      return std::holds_alternative<int>(v) ? d.Noegle == std::get<int>(v) && d.Overskrift.empty()
                                            : d.Overskrift == std::get<const char*>(v);
    });
    // A missing key stops the building of the window rather than dropping a row silently. Whoever
    // removes a row from a final-tax list must therefore also remove its key from the preliminary
    // list, or add the row to the source first.
    if (it == kilde.end()) throw base::Exception("Udvaelg: no row for a key of the preliminary-tax layout");
    ud.push_back(*it);
    ud.back().RbTekst.clear();
  }
  return ud;
}

// Several error numbers may lead to the same row. Entries are appended without a check for
// duplicates, so each number should be given one key per window.
void TilfoejFejl(std::vector<FejlRaekke>& tabel, std::initializer_list<std::uint16_t> numre, std::int16_t noegle) {
  for (std::uint16_t n : numre) tabel.push_back({n, noegle});
}

void TilfoejFortegn(std::vector<FejlRaekke>& tabel, std::initializer_list<std::int16_t> felter) {
  for (const FejlRaekke& f : FortegnsFejl(felter)) tabel.push_back(f);
}

// ---- recalculation

// Each present person's columns without the derived sums.
void PersonGenberegn(InputVindue& m) {
  // Persons and columns both count from 1. An absent person is skipped entirely, so that person's
  // columns are left as they were.
  for (int p = 1; p <= 2; ++p) {
    if (!m.PersonFindes(p)) continue;
    for (int kolonne = 1; kolonne <= 2; ++kolonne) {
      tax_calc::BeregnPersonKolonne(m.Beregning(), p, kolonne);
      tax_calc::BeregnFradragsLofter(m.Beregning(), p, kolonne);
    }
  }
}

// TfUnderSpec3 on the field of the row's box and the field's block, with the layout of the field.
std::optional<UnderspecAnmodning> Spec3For(const std::map<int, int>& layoutForFelt, int felt) {
  // A field without a layout gives an empty result, which AabnUnderspec passes on as "no dialog".
  // Rows whose box field is 0 end here too, as 0 is not in any of the layout tables.
  const auto it = layoutForFelt.find(felt);
  if (it == layoutForFelt.end()) return std::nullopt;
  return Spec3(it->second, {cd::FeltKode(felt)});
}

// The map is moved into the returned function, which owns it from then on, so a caller may pass a
// temporary.
UnderspecTabel Spec3Tabel(std::map<int, int> layoutForFelt) {
  return [layoutForFelt = std::move(layoutForFelt)](const InputVindue&, const InputVindue::Raekke& r, int) {
    return Spec3For(layoutForFelt, r.UnderspecFelt);
  };
}

// Calls are nested to build one table out of several layouts. The innermost call runs first and
// the outer ones add to its map, so Layout(8, {247}, Layout(7, {217, 218})) gives 217 and 218
// layout 7 and 247 layout 8. A field named twice gets the layout of the outermost call.
std::map<int, int> Layout(int layout, std::initializer_list<int> felter, std::map<int, int> ud = {}) {
  for (int f : felter) ud[f] = layout;
  return ud;
}

// Person numbers start at 1 and array places at 0: person 1 gives 0 and person 2 gives 1. The
// person must be at least 1, because 0 would wrap round to a huge unsigned index.
std::size_t Idx(int person) { return static_cast<std::size_t>(person - 1); }

// What every income window has: its caption, help, kind, check area, rows a page holds and row tables;
// the final-tax layout shows the box numbers in column 1.
InputVindueDefinition Grunddefinition(std::string titel, std::int32_t hjaelp, std::uint8_t vinduesNr,
                                      std::uint8_t omraade, int kapacitet,
                                      std::function<Raekker(const InputVindue&)> raekker) {
  InputVindueDefinition d;
  d.Titel = std::move(titel);
  d.Hjaelp = hjaelp;
  d.VinduesNr = vinduesNr;
  d.Omraade = omraade;
  d.Kapacitet = kapacitet;
  d.Raekker = std::move(raekker);
  d.RbIFeltKolonneVedSlutskat = true;
  return d;
}

// Null means that the current layout has no row with the key, which is normal because the layouts
// differ; callers must test for it. A found row is the window's own, not a copy, so changes
// through the pointer show in the window.
InputVindue::Raekke* Find(InputVindue& m, std::int16_t noegle) {
  const std::optional<RaekkePlads> plads = m.FindRaekke(noegle);
  return plads ? &m.RaekkeAt(plads->Side, plads->Raekke) : nullptr;
}

// The customer hook for deleting lines is optional; when it is not set the call does nothing.
void SletLinjer(InputVindue& m, const char* felt, int person) {
  if (m.Beregning().Kunde.SletLinjer) m.Beregning().Kunde.SletLinjer(cd::FeltKode(felt), person);
}

// True for the part-year and whole-year amount columns of both persons. The caption and box
// columns give false, so an action there is not mistaken for an edited amount.
bool ErBeloebsKolonne(int kolonne) {
  return kolonne == kKolP1Del || kolonne == kKolP1Hel || kolonne == kKolP2Del || kolonne == kKolP2Hel;
}

}  // namespace

// Fills in what identifies the dialog and its blocks. Person, column, conversion flags and
// description are left to AabnUnderspec, which also sets the field number and its text when the
// request has none. Callers that need another dialog with the same content overwrite Dialog
// afterwards.
UnderspecAnmodning Spec3(int layout, std::vector<cd::FeltKode> blokke) {
  UnderspecAnmodning a;
  a.Dialog = UnderspecDialog::UnderSpec3;
  a.Variant = layout;
  a.Blokke = std::move(blokke);
  return a;
}

// An empty result means that no dialog was opened, either because the table has no request for the
// row or because no opener is installed. Otherwise the result is the opener's own answer. The
// tables thus decide only what to open, while everything that depends on the window is added here.
std::optional<bool> AabnUnderspec(InputVindue& m, int person, int side, int raekke, const UnderspecTabel& tabel) {
  const InputVindue::Raekke& r = m.RaekkeAt(side, raekke);
  std::optional<UnderspecAnmodning> a = tabel(m, r, person);
  const UnderspecAabner& aabner = UnderspecAabnerHook();
  if (!a || !aabner) return std::nullopt;
  a->Person = person;
  // In a window of two persons the box column tells the person. In a window of one person the same
  // argument is the cell number, 1 or 2, and is moved to Slot below.
  a->Kolonne = person == 1 ? kKolBoks1 : kKolBoks2;
  a->Omregnet = m.Omregnet(person);
  a->NogenOmregnet = m.NogenOmregnet();
  // A window of one person: the box names the cell; the dialog converts nothing.
  if (const int enPerson = m.Definition().EnPerson; enPerson != 0) {
    // Slot must take the cell number before Person is replaced. In the window for person 2, a
    // click on the first box arrives as 1 and leaves as Slot 1 and Person 2, with Kolonne still
    // naming the first box.
    a->Slot = person;
    a->Person = enPerson;
    a->Omregnet = a->NogenOmregnet = false;
  }
  a->KundeFil = m.KundeFilNavn;
  // A table sets Felt when the user knows the field by another number than the one stored: the row
  // with box field 1201 asks for 201. Left at 0, it becomes the row's box field, and the text
  // follows from whichever number was chosen.
  if (a->Felt == 0) a->Felt = r.UnderspecFelt;
  if (a->FeltTekst.empty()) a->FeltTekst = std::to_string(a->Felt);
  try {
    a->Beskrivelse = HentKontoTekst(m.KontoTekstFil, r.Noegle);
  } catch (const base::Exception&) {
    // A dialog without its description still works.
  }
  // The dialog's lines are kept with the customer's file, which must exist first.
  if (!m.KundeFilNavn.empty() && !base::FileExistsAny(m.KundeFilNavn)) m.GemData();
  return aabner(m.Beregning(), *a);
}

// Connects a row key to the derived amount shown in it. The throw catches a key that has been
// given to Sum without a group being added here; since Sum is called while rows are built, the
// mistake shows as soon as the window's rows are made.
int SumGruppeForNoegle(int noegle) {
  switch (noegle) {
    // The ceiling of field 0417's supplement; the employment deduction and the single parent's extra one,
    // each on the income of field 3490 too, as the rows' captions and the statements give them.
    case 10109: return tax_calc::sum::LoftBeloebA;
    case 490: return tax_calc::sum::LoftGrundlagB;
    case 2490: return tax_calc::sum::LoftGrundlagC;
    case 509: return tax_calc::sum::Felt509;
    case 313: return tax_calc::sum::Felt313;
    case 314: return tax_calc::sum::Felt314;
    case 503: return tax_calc::sum::Felt503;
    case 504: return tax_calc::sum::Felt504;
    default: throw base::Exception("SumGruppeForNoegle: no derived sum for the key");
  }
}

// ---------------------------------------------------------------- personal income

namespace {

constexpr const char* kAmPligtig = "PERSONLIG INDKOMST AM-BIDRAGSPLIGTIG";
constexpr const char* kIkkeAmPligtig = "PERSONLIG INDKOMST IKKE AM-BIDRAGSPLIGTIG";
constexpr const char* kEfterbeskatning = "EFTERBESKATNING AF FLEKSYDELSES- OG EFTERLØNSBIDRAG";
constexpr const char* kEtablering = "ETABLERINGSKONTO OG IVÆRKSÆTTERKONTO";
constexpr const char* kFradragPI = "FRADRAG I PERSONLIG INDKOMST";
constexpr const char* kArbAdmPension = "BIDRAG OG PRÆMIE TIL ARBEJDSGIVERADMINISTREREDE PENSIONER";

bool ErUskiftetBoPar(const InputVindue& m) {
  const cd::StamdataRecType& sd = m.Beregning().Stamdata;
  return ErUskiftetBoForPar(sd.CivilSt(), sd.DodPerson(), sd.DodSkifte());
}

bool ErSkiftetBoTilladt(const InputVindue& m) {
  const cd::StamdataRecType& sd = m.Beregning().Stamdata;
  return ErIndtastningTilladtVedBo(sd.CivilSt(), sd.DodPerson(), sd.DodSkifte()) &&
         ErSkiftetBoValgt(sd.DodPerson(), sd.DodSkifte());
}

// Builds the first page for final tax. Several fields take two rows: an open one for entry and a
// closed or carried one that shows the result with its field and box number, as 207 and 2207 do.
// Such pairs have separate keys but belong together, so a change to one should be checked against
// the other.
std::vector<RaekkeDef> PersIndSide1Slut() {
  RaekkeDef r9202 = Raekke(9202, "", "", Art::Beloeb, 1202, 902, Felt(1202));
  // The row belongs to an undivided estate, but amounts already stored keep it visible in other
  // cases too. Without the second test they could still be in the record with no row to show them.
  r9202.Synlig = [](const InputVindue& m, const FeltKopi& blok) { return ErUskiftetBoPar(m) || HarBeloeb(m, blok); };
  RaekkeDef r5473 = Raekke(5473, "", "", Art::Beloeb, 0, 5473, Felt(7473));
  r5473.Synlig = [](const InputVindue& m, const FeltKopi&) { return ErSkiftetBoTilladt(m); };
  // For closed rows that matter only when they hold something: the row takes part in the layout
  // but is visible only while one of its four amounts is not zero.
  const auto visMedBeloeb = [](RaekkeDef d) {
    d.Synlig = HarBeloeb;
    return d;
  };
  // The yes/no row has no amount block, hence the null reference; its content is the Valg answer.
  // PersIndVedAendring and OpdaterFelt318Celler find the row by its key, 2117, and use the answer
  // to control field 318.
  RaekkeDef r2117 = Raekke(2117, "", "", Art::Beloeb, 0, 318, nullptr);
  r2117.Valg = JaNejRaekke("2117");
  return {
      Overskrift(kAmPligtig),
      Raekke(7201, "201", "", Art::Beloeb, 1201, 901, Felt(1201)),
      Raekke(9201, "", "", Art::Beloeb, 9201, 9201, Felt(9201)),
      r9202,
      Raekke(311, "311", "", Art::Beloeb, 1311, 927, Felt(1311)),
      visMedBeloeb(Raekke(272, "272", "", Art::Lukket, 0, 0, Felt(272))),
      // Fields 0202 and 0207, the totals before the contribution that boxes 11 and 15 of the return print.
      Raekke(2202, "202", "11", Art::Overfoert, 0, 202, Felt(202)),
      Raekke(210, "210", "12", Art::Beloeb, 1210, 911, Felt(1210)),
      Raekke(260, "260", "", Art::Beloeb, 260, 903, Felt(260)),
      Raekke(258, "258", "", Art::Beloeb, 0, 903, Felt(258)),
      Raekke(259, "259", "", Art::Beloeb, 0, 903, Felt(259)),
      Ind(243, "14", 47015),
      Raekke(568, "568", "", Art::Beloeb, 0, 47015, Felt(568)),
      Raekke(569, "569", "", Art::Beloeb, 0, 47015, Felt(569)),
      Raekke(207, "", "", Art::Beloeb, 1207, 33, Felt(1207)),
      Raekke(1164, "", "", Art::Lukket, 0, 1164, Felt(1164)),
      Raekke(2207, "207", "15", Art::Overfoert, 0, 33, Felt(207)),
      r5473,
      Overskrift(kIkkeAmPligtig),
      Ind(216, "", 914),
      Raekke(228, "228", "", Art::Lukket, 0, 35, Felt(228)),
      visMedBeloeb(Raekke(267, "267", "", Art::Lukket, 0, 0, Felt(267))),
      visMedBeloeb(Raekke(274, "274", "", Art::Lukket, 0, 0, Felt(274))),
      Ind(303, "", 905),
      Ind(304, "", 304),
      Raekke(363, "304", "", Art::Beloeb, 363, 1304, Felt(363)),
      Ind(305, "", 907),
      Ind(307, "", 307),
      Ind(306, "", 908),
      Ind(309, "", 910),
      Ind(234, "", 234),
      Ind(315, "", 913),
      Ind(317, "", 34),
      r2117,
      Ind(318, "", 318),
      Raekke(1204, "204", "16", Art::Overfoert, 0, 204, Felt(5304)),
      Ind(229, "17", 917),
      Ind(256, "18", 928),
      Ind(212, "19", 912),
      Ind(347, "347", 347),
      Ind(250, "20", 37),
      Ind(253, "", 25300),
      Overskrift(kEfterbeskatning),
      Ind(355, "", 355),
      Ind(356, "", 356),
      Overskrift(kEtablering),
      Ind(530, "", 530),
      Ind(533, "", 533),
  };
}

// Second page, deductions. Fields 416, 546 and 547 have an entry row without a field number,
// followed by a closed row, with 2000 added to the key, that carries the number and is bound to
// the block of that higher number.
std::vector<RaekkeDef> PersIndSide2() {
  return {
      Overskrift(kFradragPI),
      Raekke(416, "", "", Art::Beloeb, 416, 918, Felt(416)),
      Raekke(2416, "416", "21", Art::Lukket, 0, 918, Felt(2416)),
      Ind(477, "23", 477),
      Ind(436, "24", 436),
      Ind(444, "25", 444),
      Ind(426, "27", 426),
      Ind(425, "29", 920),
      Ind(437, "437", 437),
      Ind(491, "491", 491),
      Overskrift(kArbAdmPension),
      Raekke(546, "", "", Art::Beloeb, 546, 546, Felt(546)),
      Raekke(2546, "546", "", Art::Lukket, 0, 546, Felt(2546)),
      Raekke(547, "", "", Art::Beloeb, 547, 547, Felt(547)),
      Raekke(2547, "547", "", Art::Lukket, 0, 547, Felt(2547)),
      Raekke(344, "344", "", Art::Overfoert, 0, 344, Felt(344)),
      Ind(628, "", 628),
      Ind(629, "", 629),
  };
}

// Final tax uses the two lists as they stand. Preliminary tax picks from the same row definitions
// in another order, so a change to a shared row takes effect in both layouts.
Raekker PersIndRaekker(const InputVindue& m) {
  const std::vector<RaekkeDef> side1 = PersIndSide1Slut();
  const std::vector<RaekkeDef> side2 = PersIndSide2();
  if (m.ErSlutskat()) return {side1, side2};
  std::vector<RaekkeDef> kilde = side1;
  // Rows 215 and 235 belong to preliminary tax alone. They are added to the copied source and not
  // to the final-tax page, because Udvaelg throws on a key it cannot find.
  kilde.push_back(Ind(215, "", 215));
  kilde.push_back(Ind(235, "", 235));
  std::vector<RaekkeDef> forskud1 =
      Udvaelg(kilde, {kAmPligtig, 7201, 9201, 9202, 311, 207, 210, 260, 258, 259, 243, 568, 569, kIkkeAmPligtig, 303,
                      304, 305, 307, 306, 309, 234, 212, 315, 216, 317, 2117, 318, 228, 229, 250, 253, 256,
                      kEfterbeskatning, 355, 356, kEtablering, 530, 533, 215, 235});
  for (RaekkeDef& d : forskud1) {
    // Row 2207, which carries the text "207" in the final-tax layout, is not picked here, so the
    // entry row has to show the number itself.
    if (d.Noegle == 207) d.FeltTekst = "207";
    if (d.Noegle == 9201) d.Hjaelp = 901;
  }
  return {forskud1, Udvaelg(side2, {kFradragPI, 416, 2416, 436, 444, 477, 425, 426, 437, 491, kArbAdmPension, 546,
                                   2546, 547, 2547, 344, 628, 629})};
}

// The whole-year entry flag of a group: set by an edit of its whole-year cell, cleared by one of its
// part-year cell.
const char* HelaarsFlag(std::int16_t noegle) {
  // Keys 7201 and 9202 share one flag because they also share one whole-year rule,
  // OmregnFelter1201. A null result means that the row has no such flag and an edit of it sets
  // nothing.
  switch (noegle) {
    case 7201:
    case 9202: return "T201";
    case 207: return "T207";
    case 210: return "T210";
    case 311: return "T311";
    default: return nullptr;
  }
}

// Answering "Nej" to row 2117 clears field 318 of the person, when it holds anything, after the user
// agreed; "Ja" opens field 318.
bool OpdaterJaNej(InputVindue& m, InputVindue::Raekke& r, int p) {
  // The new answer must reach the calculation first; the test of field 318 below reads SkatRec and
  // not the cells on screen.
  m.SkrivTilbage();
  m.Genberegn();
  if (r.Vist.Valg[Idx(p)] == 1) return true;
  tax_calc::Beregning& b = m.Beregning();
  if (b.SkatRec.Beloeb(cd::FeltKode("0318"), p, 1) != 0) {
    // "Nej" is the default button, so the choice that deletes has to be made actively.
    const platform::Answer svar = platform::userInteraction().ask(platform::MessageKind::Warning, "", kNulstil318,
                                                                  platform::Yes | platform::No, platform::Answer::No);
    if (svar != platform::Answer::Yes) {
      // The user declined, so the answer goes back to "Ja". It is written back, recalculated and
      // read again because the "Nej" was already stored at the top of the method; changing the
      // shown answer alone would leave record and window in disagreement. The false result tells
      // the caller that the change was not accepted.
      r.Vist.Valg[Idx(p)] = 1;
      m.SkrivTilbage();
      m.Genberegn();
      m.HentData();
      return false;
    }
    // Both the part-year and the whole-year cell of this person are cleared, in the row's shown
    // copy, while the other person's amounts stay. The lines behind the field are deleted as well,
    // so that they do not remain without the amount they explain.
    if (InputVindue::Raekke* r318 = Find(m, 318)) {
      const cd::BeloebBlok blok = r318->VistBlok();
      blok.NulstilCelle(p, 1);
      blok.NulstilCelle(p, 2);
    }
    SletLinjer(m, "0318", p);
  }
  return true;
}

// Runs when the user has changed a cell. Choice rows are handled first and return at once, so the
// flag code below sees amount rows alone. Apart from a declined "Nej" in row 2117, every change is
// accepted.
bool PersIndVedAendring(InputVindue& m, int side, int raekke, int kolonne) {
  InputVindue::Raekke& r = m.RaekkeAt(side, raekke);
  const int p = PersonForTabelKolonne(kolonne);
  if (r.ErValg()) return r.Noegle == 2117 ? OpdaterJaNej(m, r, p) : true;
  // The flag remembers which of the two amounts the user typed. An edit of person 2's whole-year
  // cell in row 210 sets T210 to 1 for person 2, and a later edit of the part-year cell sets it to
  // 0. The page test is needed because the flagged rows are all on the first page.
  if (side == 0 && ErBeloebsKolonne(kolonne))
    if (const char* flag = HelaarsFlag(r.Noegle))
      m.Beregning().SkatRec.SetJaNej(cd::FeltKode(flag), p, KolonneNrForTabelKolonne(kolonne) == 2 ? 1 : 0);
  return true;
}

// Field 318 follows the answer of row 2117: "Ja" opens it (closed again while it has lines), "Nej"
// closes it without a box.
void OpdaterFelt318Celler(InputVindue& m) {
  // Both rows must be present, since the answer in one decides the state of the other. The method
  // runs after each reading of data through EfterHentData, so the cells are set again from the
  // answer and the lines rather than from their earlier state.
  InputVindue::Raekke* ja = Find(m, 2117);
  InputVindue::Raekke* r318 = Find(m, 318);
  if (ja == nullptr || r318 == nullptr) return;
  for (int p = 1; p <= 2; ++p) {
    if (ja->Vist.Valg[Idx(p)] != 1) {
      m.SaetPersonCeller(*r318, p, false, kIngenUnderspec);
    } else {
      // With lines present, the amount is kept by the line-item dialog, so the cell is closed to
      // typing but keeps its box. Example: "Ja" with no lines gives an open cell marked
      // kIngenLinjer; "Ja" with lines gives a closed one marked kHarLinjer.
      const bool linjer = m.HarLinjer(318, p);
      m.SaetPersonCeller(*r318, p, !linjer, linjer ? kHarLinjer : kIngenLinjer);
    }
  }
}

// Applies the whole-year rule for a row that shares it with other fields. False hands the key back
// to the caller unhandled and unchanged; true says that it was dealt with here. A new key must be
// placed deliberately: in the list, in the switch, or in neither, which writes back and does
// nothing more.
bool PersIndHelaarsgruppe(InputVindue& m, int p, std::int16_t noegle) {
  static const std::array<std::int16_t, 40> egenRegel{212, 215, 216, 229, 234, 235, 250, 253, 256, 258,
                                                        259, 303, 304, 305, 306, 307, 309, 315, 317, 318,
                                                        347, 355, 356, 363, 416, 425, 426, 436, 437, 444,
                                                        477, 491, 530, 533, 546, 547, 568, 569, 628, 629};
  if (std::ranges::find(egenRegel, noegle) != egenRegel.end()) return false;
  // The conversion functions below are given the person number but not the window, so the typed
  // amounts have to be in the record before one of them runs.
  m.SkrivTilbage();
  void (*gruppe)(int) = nullptr;
  switch (noegle) {
    case 207: gruppe = cd::OmregnFelter2207; break;
    case 210: gruppe = cd::OmregnFelter2210; break;
    case 243: gruppe = cd::OmregnFelter1243; break;
    case 260: gruppe = cd::OmregnFelter1260; break;
    case 311: gruppe = cd::OmregnFelter2311; break;
    case 7201:
    case 9202: {
      // The recalculation comes before PersonSatsPct because the rate is computed from the
      // calculation's current figures. The number of lines is 0 when the customer data has no hook
      // for counting them.
      m.Genberegn();
      tax_calc::Beregning& b = m.Beregning();
      const std::size_t linjer = b.Kunde.AntalLinjer ? b.Kunde.AntalLinjer(cd::FeltKode("1201"), p) : 0;
      cd::OmregnFelter1201(p, linjer, tax_calc::PersonSatsPct(b, p, tax_calc::IndkomstAar, true, true, 1));
      return true;
    }
    default: return true;  // the row's amounts have no whole-year rule of their own
  }
  // The five simple groups differ only in the function chosen, so the recalculation and the call
  // are shared. The default case has already returned, which is why the pointer is not null here.
  m.Genberegn();
  gruppe(p);
  return true;
}

// Tries three kinds of dialog in turn: five-block requests chosen by the switch, two-block
// requests from the companion table, and one-block requests by layout. A field should be in one of
// them only, as the first match decides.
UnderspecTabel PersIndUnderspec() {
  return [](const InputVindue&, const InputVindue::Raekke& r, int) -> std::optional<UnderspecAnmodning> {
    const int f = r.UnderspecFelt;
    // The second argument is the field number shown to the user, the list the blocks the dialog
    // works on, with the row's own box field last. For box field 1207 the user sees 207 and the
    // last block is 1207. The blocks are given by position, so their order matters.
    const auto spec1 = [](int variant, std::int16_t felt, std::vector<cd::FeltKode> blokke) {
      UnderspecAnmodning a;
      a.Dialog = UnderspecDialog::UnderSpec1;
      a.Variant = variant;
      a.Felt = felt;
      a.Blokke = std::move(blokke);
      return a;
    };
    switch (f) {
      case 1201: return spec1(1, 201, {"9101", "1101", "4201", "2201", "1201"});
      case 1311: return spec1(1, 311, {"9111", "1111", "4311", "2311", "1311"});
      case 243: return spec1(1, 243, {"9143", "1117", "4243", "1243", "0243"});
      // 260's tax withheld is 1118: block 1119 is the withheld tax of the sailor's 267, and one dialog's OK
      // would overwrite the other's total.
      case 260: return spec1(1, 260, {"9160", "1118", "4260", "1260", "0260"});
      case 1207: return spec1(2, 207, {"9107", "1107", "4207", "2207", "1207"});
      case 1210: return spec1(2, 210, {"9110", "1110", "4210", "2210", "1210"});
      default: break;
    }
    // Pairs a field with the second block its dialog needs. Field 216, for example, gives the
    // blocks 216 and 1116, in that order.
    static const std::map<int, int> ledsager{{216, 1116}, {234, 1125}, {303, 1103}, {304, 1104}, {305, 1105},
                                             {306, 1106}, {309, 1109}, {315, 1115}, {317, 1127}, {363, 1112}};
    if (const auto it = ledsager.find(f); it != ledsager.end()) {
      UnderspecAnmodning a;
      a.Dialog = UnderspecDialog::UnderSpec2;
      a.Variant = 1;
      a.Blokke = {cd::FeltKode(f), cd::FeltKode(it->second)};
      return a;
    }
    static const std::map<int, int> layout =
        Layout(13, {9201}, Layout(2, {212, 229, 250, 253, 256, 347, 1202},
                                  Layout(7, {215, 235, 307, 318, 355, 356, 416, 425, 426, 436, 437, 444, 477, 491,
                                             530, 533, 546, 547, 628, 629})));
    return Spec3For(layout, f);
  };
}

}  // namespace

InputVindueDefinition PersIndDefinition() {
  // The number 48 is the rows a page holds, and the first final-tax page defines exactly 48 rows
  // including its four headings. A further row there needs a higher number here.
  InputVindueDefinition d = Grunddefinition("Indtastning af personlig indkomst", 900, 6, 1, 48, PersIndRaekker);
  d.ValgHint = AfslutValgHint;
  d.SideTitler = {"&Personlig indkomst", "&Fradrag i personlig indkomst"};
  d.UndtagneNoegler = {307, 2117, 9201, 318};
  auto& t = d.FejlTabel;
  TilfoejFejl(t, {20103, 20109}, 9202);
  TilfoejFejl(t, {20105}, 229);
  TilfoejFejl(t, {20106, 20128, 20129}, 416);
  TilfoejFejl(t, {20108}, 9201);
  TilfoejFejl(t, {20110}, 258);
  TilfoejFejl(t, {20111, 20112}, 259);
  TilfoejFejl(t, {20119}, 256);
  TilfoejFejl(t, {20120, 20132}, 546);
  TilfoejFejl(t, {20125}, 568);
  TilfoejFejl(t, {20126, 20127}, 569);
  TilfoejFejl(t, {20130, 20133}, 547);
  TilfoejFejl(t, {20134}, 228);
  TilfoejFejl(t, {20135}, 426);
  TilfoejFejl(t, {20136}, 436);
  TilfoejFejl(t, {20137, 20145}, 307);
  TilfoejFejl(t, {20138, 20139, 20144}, 437);
  TilfoejFejl(t, {20140, 20141}, 444);
  TilfoejFejl(t, {20142, 20143}, 491);
  TilfoejFejl(t, {20146}, 629);
  // The sign checks name the stored field: 201, 207, 210 and 311 are held as 1201, 1207, 1210 and 1311.
  TilfoejFejl(t, {51201}, 7201);
  TilfoejFejl(t, {51207}, 207);
  TilfoejFejl(t, {51210}, 210);
  TilfoejFejl(t, {51311}, 311);
  TilfoejFortegn(t, {212, 215, 216, 229, 234, 235, 243, 250, 253, 256, 258, 259, 260, 303, 304, 305, 306, 307, 309,
                     315, 317, 318, 347, 355, 356, 363, 416, 425, 426, 436, 444, 477, 491, 530, 533, 546, 547, 568,
                     569});
  d.BemaerkningsTabel = {{200, 2117}, {201, 318}, {202, 416}, {205, 307}};
  // Field 1202 is asked about for the row of key 9202.
  d.UdenOmregning = [](const InputVindue& m, int p, std::int16_t noegle) {
    return cd::ErFeltUdenOmregning(p, static_cast<std::uint16_t>(noegle == 9202 ? 1202 : noegle), m.Beregning().Stamdata);
  };
  // These callbacks depend on one another: an edit sets the whole-year flag, the group rule
  // converts the amounts, and each reading of data sets the cells of field 318 again.
  d.Helaarsgruppe = PersIndHelaarsgruppe;
  d.VedAendring = PersIndVedAendring;
  d.EfterHentData = OpdaterFelt318Celler;
  d.Underspec = [](InputVindue& m, int person, int side, int raekke) {
    // The field number is copied before the dialog opens, so the test afterwards does not depend
    // on the row's state once the dialog has closed.
    const std::int16_t felt = m.RaekkeAt(side, raekke).UnderspecFelt;
    std::optional<bool> svar = AabnUnderspec(m, person, side, raekke, PersIndUnderspec());
    // The 201 and 1202 rows share their whole-year rule: both are read again.
    if (svar && (felt == 1201 || felt == 1202)) {
      tax_calc::Beregning& b = m.Beregning();
      // A value in svar means that the dialog was opened, whichever answer it gave. The rule needs
      // the number of lines as it is now, after the dialog, so it is counted afresh here. Without
      // any converted person there is nothing to apply, but the two rows are still read again.
      if (m.NogenOmregnet()) {
        const std::size_t linjer = b.Kunde.AntalLinjer ? b.Kunde.AntalLinjer(cd::FeltKode("1201"), person) : 0;
        cd::OmregnFelter1201(person, linjer, tax_calc::PersonSatsPct(b, person, tax_calc::IndkomstAar, true, true, 1));
      }
      for (std::int16_t noegle : {std::int16_t{7201}, std::int16_t{9202}})
        if (const std::optional<RaekkePlads> plads = m.FindRaekke(noegle)) m.HentRaekkeIgen(plads->Side, plads->Raekke);
    }
    return svar;
  };
  return d;
}

// ---------------------------------------------------------------- capital income

namespace {

constexpr const char* kSkattefriUdlodning = "SKATTEFRI UDLODNING";

// Preliminary tax returns early, so the accounting link affects the final-tax layout alone. Field
// 485 is kept out of the side2 list because its place is taken by either one row or three.
Raekker KapIndRaekker(const InputVindue& m) {
  const std::vector<RaekkeDef> side1 = {Ind(330, "30", 330),  Ind(233, "31", 1501), Ind(327, "32", 327),
                                        Ind(249, "33", 1503), Ind(247, "34", 1504), Ind(217, "35", 1505),
                                        Ind(254, "36", 1534), Ind(218, "37", 1506), Ind(239, "38", 1507),
                                        Ind(346, "", 346),    Ind(214, "39", 1509), Ind(328, "40", 328)};
  std::vector<RaekkeDef> side2 = {Ind(483, "41", 1519), Ind(481, "42", 1520), Ind(482, "348", 482),
                                  Ind(489, "43", 1522)};
  const RaekkeDef r485 = Ind(485, "44", 1523);
  if (!m.ErSlutskat()) {
    std::vector<RaekkeDef> forskud2 = Udvaelg(side2, {481, 483});
    forskud2.push_back(r485);
    // Row 485 does not come through Udvaelg, which would have removed its box number, so that is
    // done here. Adding it between two selections gives the order 481, 483, 485, 489.
    forskud2.back().RbTekst.clear();
    forskud2.push_back(Udvaelg(side2, {489}).front());
    forskud2.push_back(Overskrift(kSkattefriUdlodning));
    forskud2.push_back(Ind(532, "", 1530));
    return {Udvaelg(side1, {233, 327, 328, 239, 330, 218, 247, 249, 217, 346, 214, 254}), forskud2};
  }
  if (m.Regnskabskobling()) {
    // Under the accounting link one field becomes three rows, and keys and blocks cross over: the
    // open row 8485 edits field 485, while the closed row 485, which prints the box number, shows
    // field 8485. Code that looks up a row by key must not assume that the key is the field.
    side2.push_back(Raekke(9485, "", "", Art::Lukket, 0, 1523, Felt(9485)));
    side2.push_back(Raekke(8485, "", "", Art::Beloeb, 485, 1523, Felt(485)));
    side2.push_back(Raekke(485, "485", "44", Art::Lukket, 0, 1523, Felt(8485)));
  } else {
    side2.push_back(r485);
  }
  side2.push_back(Overskrift(kSkattefriUdlodning));
  side2.push_back(Ind(532, "", 1530));
  return {side1, side2};
}

}  // namespace

InputVindueDefinition KapIndDefinition() {
  InputVindueDefinition d = Grunddefinition("Indtastning af kapitalindkomst", 1500, 7, 2, 13, KapIndRaekker);
  d.SideTitler = {"&Kapitalindkomst", "F&radrag i kapitalindkomst"};
  d.UndtagneNoegler = {485, 8485};
  auto& t = d.FejlTabel;
  TilfoejFejl(t, {20202}, 233);
  TilfoejFejl(t, {20203, 20213}, 249);
  TilfoejFejl(t, {20204}, 247);
  TilfoejFejl(t, {20205}, 239);
  TilfoejFejl(t, {20206}, 489);
  TilfoejFejl(t, {20212}, 532);
  TilfoejFejl(t, {20217}, 327);
  TilfoejFejl(t, {20218}, 328);
  TilfoejFejl(t, {20219}, 8485);
  TilfoejFortegn(t, {214, 217, 218, 233, 239, 247, 249, 254, 327, 328, 346, 481, 482, 483, 485, 489, 532});
  d.Genberegn = PersonGenberegn;
  // Interest field 485 has a dialog of its own; the other fields use the layout table. The test is
  // on the box field and not on the key, so it also catches row 8485, which has another key but
  // the same box field.
  d.Underspec = [](InputVindue& m, int person, int side, int raekke) {
    static const std::map<int, int> layout =
        Layout(8, {247}, Layout(7, {217, 218, 532}, Layout(6, {481, 482, 483, 489},
                                                           Layout(2, {214, 233, 239, 249, 254, 327, 328, 330, 346}))));
    return AabnUnderspec(m, person, side, raekke,
                         [](const InputVindue&, const InputVindue::Raekke& r, int) -> std::optional<UnderspecAnmodning> {
                           if (r.UnderspecFelt != 485) return Spec3For(layout, r.UnderspecFelt);
                           UnderspecAnmodning a = Spec3(7, {"0485"});
                           a.Dialog = UnderspecDialog::PrivateRenteudgifter;
                           return a;
                         });
  };
  return d;
}

// ---------------------------------------------------------------- deductions

namespace {

// Binds a row to a derived sum instead of a stored field. The rows that use it are closed, as
// their amounts come from the calculation and not from typing.
BlokReference Sum(int noegle) { return SumBlok(SumGruppeForNoegle(noegle)); }

// The rows are defined once and then arranged, so both layouts share them. Preliminary tax has a
// single page of 21 rows without box numbers and leaves out row 497.
Raekker LignIndRaekker(const InputVindue& m) {
  const RaekkeDef r458 = Raekke(458, "", "", Art::Beloeb, 458, 458, Felt(458));
  const RaekkeDef r2458 = Raekke(2458, "458", "50", Art::Lukket, 0, 458, Felt(2458));
  const RaekkeDef r417 = Ind(417, "51", 417);
  const RaekkeDef r10109 = Raekke(10109, "", "", Art::Lukket, 0, 1601, Sum(10109));
  const RaekkeDef r439 = Ind(439, "52", 1602);
  const RaekkeDef r429 = Ind(429, "53", 429);
  const RaekkeDef r419 = Ind(419, "54", 419);
  const RaekkeDef r412 = Raekke(412, "", "", Art::Beloeb, 412, 1605, Felt(412));
  const RaekkeDef r2412 = Raekke(2412, "412", "55", Art::Lukket, 0, 1605, Felt(2412));
  const RaekkeDef r447 = Ind(447, "447", 447);
  const RaekkeDef r448 = Ind(448, "448", 448);
  const RaekkeDef r411 = Ind(411, "56", 1604);
  const RaekkeDef r472 = Ind(472, "57", 1606);
  const RaekkeDef r449 = Ind(449, "58", 1603);
  const RaekkeDef r456 = Ind(456, "59", 456);
  const RaekkeDef r460 = Raekke(460, "", "", Art::Beloeb, 460, 460, Felt(460));
  const RaekkeDef r2460 = Raekke(2460, "460", "460", Art::Lukket, 0, 460, Felt(2460));
  const RaekkeDef r3490 = Raekke(3490, "", "", Art::Beloeb, 3490, 3490, Felt(3490));
  const RaekkeDef r490 = Raekke(490, "490", "70", Art::Lukket, 0, 3490, Sum(490));
  const RaekkeDef r2490 = Raekke(2490, "", "", Art::Lukket, 0, 3490, Sum(2490));
  const RaekkeDef r464 = Ind(464, "466", 464);
  const RaekkeDef r497 = Ind(497, "961", 497);
  if (!m.ErSlutskat()) {
    std::vector<RaekkeDef> r = {r417, r10109, r439, r458, r2458, r419, r429, r449, r411, r412, r2412,
                                r456, r460,   r2460, r464, r447,  r448, r472, r3490, r490, r2490};
    for (RaekkeDef& d : r) d.RbTekst.clear();
    return {r};
  }
  std::vector<RaekkeDef> r = {r458, r2458, r417, r10109, r439, r429, r419, r412, r2412, r447, r448};
  // As with field 485, the link splits an entry field: row 8411 edits field 411, while row 411
  // shows field 8411 with the box number. Field 460 gets the rows 9460 and 8460 in place of row
  // 460, and its closed row 2460 is added below in both cases.
  if (m.Regnskabskobling()) {
    r.push_back(Raekke(9411, "", "", Art::Lukket, 0, 1604, Felt(9411)));
    r.push_back(Raekke(8411, "", "", Art::Beloeb, 411, 1604, Felt(411)));
    r.push_back(Raekke(411, "411", "56", Art::Lukket, 0, 1604, Felt(8411)));
    r.insert(r.end(), {r472, r449, r456});
    r.push_back(Raekke(9460, "", "", Art::Lukket, 0, 460, Felt(9460)));
    r.push_back(Raekke(8460, "", "", Art::Beloeb, 460, 460, Felt(460)));
  } else {
    r.insert(r.end(), {r411, r472, r449, r456, r460});
  }
  r.insert(r.end(), {r2460, r3490, r490, r2490, r464, r497});
  return {r};
}

}  // namespace

InputVindueDefinition LignIndDefinition() {
  // The accounting link gives the longest page: 11 rows to begin with, 8 for the linked part and 6
  // at the end make 25, the capacity given here. Without the link there are 22.
  InputVindueDefinition d = Grunddefinition("Indtastning af ligningsmæssige fradrag", 1600, 8, 3, 25, LignIndRaekker);
  d.UndtagneNoegler = {411, 8411, 460, 8460};
  auto& t = d.FejlTabel;
  TilfoejFejl(t, {20301}, 411);
  TilfoejFejl(t, {20302}, 472);
  TilfoejFejl(t, {20303}, 447);
  TilfoejFejl(t, {20304}, 448);
  TilfoejFejl(t, {20307}, 429);
  TilfoejFejl(t, {20308, 20310}, 458);
  TilfoejFejl(t, {20309}, 456);
  TilfoejFejl(t, {20311}, 460);
  TilfoejFejl(t, {20312}, 8411);
  TilfoejFejl(t, {20313}, 8460);
  TilfoejFortegn(t, {411, 412, 417, 419, 429, 439, 447, 448, 449, 456, 458, 460, 464, 472, 497, 570, 3439, 3490});
  d.Underspec = [](InputVindue& m, int person, int side, int raekke) {
    return AabnUnderspec(m, person, side, raekke,
                         [](const InputVindue&, const InputVindue::Raekke& r, int) -> std::optional<UnderspecAnmodning> {
                           static const std::map<int, int> layout =
                               Layout(7, {412, 417, 419, 429, 439, 447, 448, 449, 456, 458, 464, 472, 497, 3490});
                           // Fields 411 and 460 are sent to dialogs of their own. Spec3 serves
                           // them just to fill in the block, with layout 0, before Dialog is
                           // replaced. The linked rows 8411 and 8460 have the same box fields and
                           // so reach the same dialogs.
                           if (r.UnderspecFelt != 411 && r.UnderspecFelt != 460) return Spec3For(layout, r.UnderspecFelt);
                           UnderspecAnmodning a = Spec3(0, {cd::FeltKode(r.UnderspecFelt)});
                           a.Dialog = r.UnderspecFelt == 411 ? UnderspecDialog::Underhold : UnderspecDialog::ServiceFradrag;
                           return a;
                         });
  };
  return d;
}

// ---------------------------------------------------------------- share income

namespace {

// Both layouts hold the same 17 rows; preliminary tax changes their order and drops the box
// numbers. A row added to the final-tax list must be added to the key list as well if it is to
// show there.
Raekker AktieIndRaekker(const InputVindue& m) {
  const std::vector<RaekkeDef> slut = {
      Ind(501, "61", 501),
      Ind(505, "62", 505),
      Ind(352, "", 352),
      Raekke(509, "509", "63", Art::Lukket, 0, 509, Sum(509)),
      Ind(310, "64", 310),
      Ind(316, "65", 316),
      Ind(502, "66", 502),
      Ind(312, "67", 312),
      Ind(624, "68", 624),
      Raekke(313, "313", "", Art::Lukket, 0, 313, Sum(313)),
      Raekke(314, "314", "", Art::Lukket, 0, 314, Sum(314)),
      Raekke(503, "503", "", Art::Lukket, 0, 503, Sum(503)),
      Raekke(504, "504", "", Art::Lukket, 0, 504, Sum(504)),
      Raekke(537, "537", "", Art::Overfoert, 0, 1906, Felt(537)),
      Raekke(1004, "", "", Art::Lukket, 0, 1004, Felt(1004)),
      Raekke(539, "539", "", Art::Lukket, 0, 539, Felt(539)),
      Raekke(540, "540", "", Art::Lukket, 0, 540, Felt(540)),
  };
  if (m.ErSlutskat()) return {slut};
  return {Udvaelg(slut, {501, 505, 352, 310, 316, 502, 624, 312, 509, 503, 313, 504, 314, 539, 540, 537, 1004})};
}

}  // namespace

InputVindueDefinition AktieIndDefinition() {
  InputVindueDefinition d = Grunddefinition("Indtastning af aktieindkomst", 1900, 11, 5, 24, AktieIndRaekker);
  d.UndtagneNoegler = {352};
  auto& t = d.FejlTabel;
  TilfoejFejl(t, {20601}, 501);
  TilfoejFejl(t, {20602}, 502);
  TilfoejFejl(t, {20603}, 505);
  TilfoejFejl(t, {20604}, 310);
  TilfoejFejl(t, {20605}, 312);
  TilfoejFejl(t, {20606}, 316);
  TilfoejFejl(t, {20607}, 828);
  TilfoejFejl(t, {20608}, 624);
  TilfoejFejl(t, {20609}, 352);
  TilfoejFejl(t, {20610, 20611, 20612}, 543);
  TilfoejFortegn(t, {310, 316, 352, 501, 502, 505, 543, 624, 828, 1017});
  d.Underspec = [](InputVindue& m, int person, int side, int raekke) {
    return AabnUnderspec(m, person, side, raekke, Spec3Tabel(Layout(7, {310, 312, 316, 352, 501, 502, 505, 624})));
  };
  return d;
}

// ---------------------------------------------------------------- seafarer income

namespace {

Raekker SoemandIndRaekker(const InputVindue&) {
  RaekkeDef jaNej = Raekke(2116, "", "", Art::Beloeb, 0, 2116, nullptr);
  jaNej.Valg = JaNejRaekke("2116");
  // Fields 450 and 453 start closed and without a box. OpdaterSoemandsLaas opens them afterwards
  // when the answer in row 2116 allows it, so a case that method leaves alone keeps this closed
  // state.
  const auto laast = [](std::int16_t felt) {
    RaekkeDef d = Raekke(felt, std::to_string(felt), "", Art::Lukket, felt, felt, Felt(felt));
    d.UdenBoks = true;
    return d;
  };
  return {{
      Overskrift("FRADRAGSBEREGNING"),
      jaNej,
      Overskrift("SØMANDSINDKOMST"),
      Ind(717, "", 717),
      Ind(272, "", 272),
      Ind(267, "", 267),
      laast(450),
      Overskrift("DIS-INDKOMST"),
      Ind(741, "", 741),
      Ind(743, "", 743),
      Raekke(720, "720", "", Art::Overfoert, 0, 720, Felt(720)),
      Ind(506, "", 506),
      Ind(508, "", 508),
      Raekke(274, "274", "", Art::Overfoert, 0, 274, Felt(274)),
      laast(453),
      Ind(595, "", 595),
      Raekke(200, "200", "", Art::Beloeb, 200, 2000, Felt(200)),
      Raekke(698, "698", "", Art::Beloeb, 0, 698, Felt(698)),
  }};
}

// "Ja" for the person closes the person's cells of fields 450 and 453 without a box; "Nej" opens them
// with their box (closed again while the field has lines). Under the accounting link they stay closed.
void OpdaterSoemandsLaas(InputVindue& m) {
  // Returning early under the accounting link is what keeps the two rows closed, as they were
  // built that way. The method follows each reading of data, hence the use of the loaded answer,
  // Indlaest, below.
  InputVindue::Raekke* jaNej = Find(m, 2116);
  if (jaNej == nullptr || m.Regnskabskobling()) return;
  for (std::int16_t felt : {std::int16_t{450}, std::int16_t{453}}) {
    InputVindue::Raekke* r = Find(m, felt);
    if (r == nullptr) continue;
    for (int p = 1; p <= 2; ++p) {
      if (jaNej->Indlaest.Valg[Idx(p)] == 1) {
        m.SaetPersonCeller(*r, p, false, kIngenUnderspec);
      } else {
        // A "Nej" opens the cell only while the field has no lines for the person. With lines the
        // cell is closed but keeps its box, so the lines can still be reached.
        const bool linjer = m.HarLinjer(felt, p);
        m.SaetPersonCeller(*r, p, !linjer, linjer ? kHarLinjer : kIngenLinjer);
      }
    }
  }
}

// The user's own change from "Nej" to "Ja" removes the person's lines of fields 450 and 453; lines that
// a file brings with "Ja" stay.
bool SoemandVedAendring(InputVindue& m, int side, int raekke, int kolonne) {
  const InputVindue::Raekke& r = m.RaekkeAt(side, raekke);
  const int p = PersonForTabelKolonne(kolonne);
  // Compares the answer on screen with the one last loaded. Shown 1 and loaded 0 is the user's
  // change from "Nej" to "Ja", and the lines are deleted; a file that brings "Ja" has 1 in both
  // and nothing happens. This needs Indlaest to still hold the old answer when the method runs.
  if (r.Noegle == 2116 && r.Vist.Valg[Idx(p)] == 1 && r.Indlaest.Valg[Idx(p)] == 0) {
    SletLinjer(m, "0450", p);
    SletLinjer(m, "0453", p);
  }
  return true;
}

// Error 20502 has no fixed row, so the row is found from the data: the first of 717 and 741 with a
// part-year amount for the person concerned. For other numbers the result is 0, and their rows are
// in FejlTabel. A person number other than 2 is read as person 1.
std::int16_t SoemandFejlNoegle(const InputVindue& m, const tax_calc::KontrolRapport& r) {
  if (r.FejlNr != 20502) return 0;
  const int p = r.Person == 2 ? 2 : 1;
  for (std::int16_t felt : {std::int16_t{717}, std::int16_t{741}}) {
    const std::optional<RaekkePlads> plads = m.FindRaekke(felt);
    if (!plads) continue;
    const FeltKopi& blok = m.RaekkeAt(plads->Side, plads->Raekke).Indlaest.Blok;
    if (cd::ConstBeloebBlok(std::span<const std::uint8_t, cd::kBlok48>(blok)).Beloeb(p, 1) != 0) return felt;
  }
  return 742;  // no row: the cursor stays
}

}  // namespace

InputVindueDefinition SoemandIndDefinition() {
  InputVindueDefinition d = Grunddefinition("Indtastning af sømandsindkomst", 3500, 19, 8, 24, SoemandIndRaekker);
  d.ValgHint = AfslutValgHint;
  auto& t = d.FejlTabel;
  TilfoejFejl(t, {20131}, 519);
  TilfoejFejl(t, {20503, 20511}, 717);
  TilfoejFejl(t, {20504}, 272);
  TilfoejFejl(t, {20505, 20512}, 741);
  TilfoejFejl(t, {20506}, 506);
  TilfoejFejl(t, {20507}, 743);
  TilfoejFejl(t, {20508}, 508);
  TilfoejFejl(t, {20509}, 450);
  TilfoejFejl(t, {20510}, 453);
  TilfoejFortegn(t, {200, 267, 272, 274, 450, 453, 506, 508, 519, 595, 698, 717, 720, 741, 743});
  d.FejlNoegle = SoemandFejlNoegle;
  // The foreign-income fields are updated after the columns of both persons have been
  // recalculated, so that they build on the new figures.
  d.Genberegn = [](InputVindue& m) {
    PersonGenberegn(m);
    tax_calc::OpdaterUdlandFelter(m.Beregning());
  };
  d.Helaarsgruppe = [](InputVindue& m, int p, std::int16_t noegle) {
    // Field 272 is the one row here with a shared whole-year rule. Writing back and recalculating
    // come first, since OmregnFelter4272 receives nothing but the person number.
    if (noegle != 272) return false;
    m.SkrivTilbage();
    m.Genberegn();
    cd::OmregnFelter4272(p);
    return true;
  };
  d.VedAendring = SoemandVedAendring;
  d.EfterHentData = OpdaterSoemandsLaas;
  d.Underspec = [](InputVindue& m, int person, int side, int raekke) {
    return AabnUnderspec(m, person, side, raekke,
                         [](const InputVindue&, const InputVindue::Raekke& r, int) -> std::optional<UnderspecAnmodning> {
                           // The two special fields fill the request themselves. In the default
                           // case this request is dropped and one by layout is returned instead,
                           // or an empty result for a field without a dialog, such as 720.
                           UnderspecAnmodning a;
                           a.Variant = 1;
                           switch (r.UnderspecFelt) {
                             case 272:
                               a.Dialog = UnderspecDialog::UnderSpec1;
                               a.Blokke = {"9172", "1172", "4272", "5272", "0272"};
                               return a;
                             case 267:
                               a.Dialog = UnderspecDialog::UnderSpec2;
                               a.Blokke = {"1119", "0267"};
                               return a;
                             default:
                               return Spec3For(Layout(12, {717, 741, 743}, Layout(7, {200, 450, 453, 506, 508, 595})),
                                               r.UnderspecFelt);
                           }
                         });
  };
  return d;
}

// ---------------------------------------------------------------- capital explanation

namespace {

// A row of the explanation bound to its field (the key less 21000), the columns it takes entries in
// (a column it takes none in stays blank) and its box field.
RaekkeDef Forklaring(std::int16_t noegle, Art art, std::uint8_t indtastning, std::int16_t underspec) {
  // Key 21031 gives field 31. Indtastning and Visning get the same value so that a column without
  // entry is also blank, and KapForklarLayout must offer a dialog layout for the same columns.
  RaekkeDef d = Raekke(noegle, "", "", art, underspec, 888, Felt(noegle - 21000));
  d.Indtastning = indtastning;
  d.Visning = indtastning;
  return d;
}

// The two column texts are what separates a main heading from a sub-heading: KapForklarUdseende
// tests the first of them, so it must not be empty.
RaekkeDef Hovedoverskrift(std::string tekst, std::string venstre, std::string hoejre) {
  RaekkeDef d = Overskrift(std::move(tekst));
  d.KolonneTekster = {std::move(venstre), std::move(hoejre)};
  return d;
}

Raekker KapForklarRaekker(const InputVindue&) {
  std::vector<RaekkeDef> r = {Hovedoverskrift("FORMUEOPLYSNINGER", "PRIMO", "ULTIMO")};
  // Each step gives one asset row: n = 1 makes key 21101, bound to field 101 and with box field
  // 101, and n = 8 ends at 21108.
  for (std::int16_t n = 1; n <= 8; ++n)
    r.push_back(
        Forklaring(static_cast<std::int16_t>(21100 + n), Art::Beloeb, kBeggeCeller, static_cast<std::int16_t>(100 + n)));
  r.push_back(Forklaring(21121, Art::Overfoert, kBeggeCeller, 0));
  r.push_back(Hovedoverskrift("KAPITALFORKLARING", "UDGIFT", "INDTÆGT"));
  r.push_back(Forklaring(21001, Art::Lukket, kBeggeCeller, 0));
  r.push_back(Overskrift("Indtægter"));
  for (std::int16_t n : {11, 12, 13})
    r.push_back(Forklaring(static_cast<std::int16_t>(21000 + n), Art::Beloeb, kKunAndenCelle, n));
  r.push_back(Overskrift("Udgifter"));
  // The list sets the order on screen, which is not the order of the numbers: 24 comes before 22.
  for (std::int16_t n : {21, 24, 22, 23})
    r.push_back(Forklaring(static_cast<std::int16_t>(21000 + n), Art::Beloeb, kKunFoersteCelle, n));
  r.push_back(Overskrift("Formueregulering"));
  for (std::int16_t n : {31, 32, 33})
    r.push_back(Forklaring(static_cast<std::int16_t>(21000 + n), Art::Beloeb, kBeggeCeller, n));
  r.push_back(Overskrift("Privatforbrug"));
  for (std::int16_t n : {41, 42})
    r.push_back(Forklaring(static_cast<std::int16_t>(21000 + n), Art::Beloeb, kKunFoersteCelle, n));
  r.push_back(Forklaring(21043, Art::Lukket, kKunFoersteCelle, 0));
  r.push_back(Forklaring(21051, Art::Lukket, kBeggeCeller, 0));
  r.push_back(Forklaring(21071, Art::Overfoert, kBeggeCeller, 0));
  return {r};
}

// The explanation's own looks over the input windows' colours: a main heading black on aqua in every
// column; a sub-heading's caption navy; a computed row white on grey; a closed or blank cell silver with
// black text (white on grey in a computed row); open cells keep the amount cell's look.
void KapForklarUdseende(const InputVindue& m, int side, int raekke, int kolonne, CelleUdseende& u) {
  const InputVindue::Raekke& r = m.RaekkeAt(side, raekke);
  const RaekkeArt art = r.Vist.Attr.Art;
  // Both kinds of heading have the art Tekst, so the column text decides. The main heading is
  // dealt with first and returns, since its colours cover the whole row whatever the column.
  const bool hovedoverskrift = art == RaekkeArt::Tekst && !r.KolonneTekster[0].empty();
  const bool beregnet = art == RaekkeArt::Lukket;
  if (hovedoverskrift) {
    u.Farve = ui::clAqua;
    u.FontFarve = ui::clBlack;
    u.Skrivebeskyttet = true;
    return;
  }
  switch (kolonne) {
    case kKolTekst:
      if (beregnet) {
        u.Farve = ui::clGray;
        u.FontFarve = ui::clWhite;
      } else if (art == RaekkeArt::Tekst) {
        u.FontFarve = ui::clNavy;
      }
      return;
    case kKolBoks1:
    case kKolBoks2:
      if (beregnet) u.Farve = ui::clGray;
      return;
    default: break;
  }
  // Columns that are not amount cells have been given their colours above, or keep what they had,
  // and must not get the look of a closed cell.
  if (CelleNr(kolonne) == 0) return;
  // Two things must hold for a cell to keep its normal look: it is not write-protected, and the
  // row really has an amount in that column. A blank column fails the second test and is therefore
  // protected below.
  if (!u.Skrivebeskyttet && m.ErBeloebsCelle(side, raekke, kolonne)) return;
  u.Skrivebeskyttet = true;
  u.Fed = false;
  u.Farve = beregnet ? ui::clGray : kLukketFarve;
  u.FontFarve = beregnet ? ui::clWhite : ui::clBlack;
}

// The column layout of the line-item dialog of a box field and cell (1 first, 2 second); 0: none.
int KapForklarLayout(int felt, int celle) {
  if (felt >= 101 && felt <= 108) return celle == 1 ? 10 : 11;
  if (felt >= 31 && felt <= 33) return celle == 1 ? 9 : 2;
  if (felt >= 11 && felt <= 13) return celle == 2 ? 2 : 0;
  if (felt == 21 || felt == 22 || felt == 23 || felt == 24 || felt == 41 || felt == 42) return celle == 1 ? 9 : 0;
  return 0;
}

}  // namespace

// Builds the window for one person, where the two columns are the first and second cell of an
// amount and not two persons. EnPerson makes AabnUnderspec read its person argument as a cell
// number, and the box-number setting from Grunddefinition is switched off again.
InputVindueDefinition KapForklarDefinition(int person) {
  InputVindueDefinition d = Grunddefinition("Kapitalforklaring vedrørende 2014 for Person " + std::to_string(person),
                                            70000, 10, 14, 36, KapForklarRaekker);
  d.RbIFeltKolonneVedSlutskat = false;
  d.EnPerson = person;
  d.EgetUdseende = KapForklarUdseende;
  d.AktivCelleFarver = std::pair{ui::clTeal, ui::clWhite};
  d.Genberegn = PersonGenberegn;
  // The checks name the rows by their own numbers.
  d.FejlNoegle = [](const InputVindue& m, const tax_calc::KontrolRapport& r) -> std::int16_t {
    // Row keys are signed 16-bit numbers. Without this test an error number such as 51201 would
    // turn into -14335 in the cast and be looked up as a key that means nothing.
    if (r.FejlNr > 32767) return 0;
    const auto noegle = static_cast<std::int16_t>(r.FejlNr);
    return m.FindRaekke(noegle) ? noegle : 0;
  };
  d.Underspec = [](InputVindue& m, int celle, int side, int raekke) {
    return AabnUnderspec(m, celle, side, raekke,
                         [celle](const InputVindue&, const InputVindue::Raekke& r, int) -> std::optional<UnderspecAnmodning> {
                           // The callback's person argument is the cell here, and it chooses the
                           // layout. For row 21031 the block is field 31, while the text shown is
                           // the full key "21031"; Felt is left for AabnUnderspec to fill from the
                           // box field.
                           const int layout = KapForklarLayout(r.UnderspecFelt, celle);
                           if (layout == 0) return std::nullopt;
                           UnderspecAnmodning a = Spec3(layout, {cd::FeltKode(r.Noegle - 21000)});
                           a.FeltTekst = std::to_string(r.Noegle);
                           return a;
                         });
  };
  return d;
}

UnderspecAabner& UnderspecAabnerHook() {
  // Created at the first call and shared by all windows. The reference lets the program install
  // its dialog opener; until that is done the function is empty, and AabnUnderspec answers that no
  // dialog was opened.
  static UnderspecAabner aabner;
  return aabner;
}

}  // namespace quarel::tax_forms
