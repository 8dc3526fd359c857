/*
 * Describes the two-page window of unused losses to the shared window model. Side1 and Side2 build
 * the rows, most of them bound to the field block with the same number as the row key, while the
 * choice row and the text rows go through their own Hent and Gem functions. The definition adds
 * the table of errors, the read-only look of the whole-year cells and the opening of line items.
 */
#include "tax_forms/liability/underskud.h"

#include <initializer_list>

#include "platform/codec.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/sums_record.h"
#include "tax_forms/liability/betalte_skatter.h"
#include "tax_forms/input/form_rutiner.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;
using Art = RaekkeArt;

constexpr std::size_t kTekstTegn = 23;
constexpr std::int32_t kOverskriftHjaelp = 48100;
constexpr std::int32_t kNegativHjaelp = 9000;

// A reference to a function carries no default arguments, so each call through this name must pass
// all seven.
constexpr auto& Raekke = NyRaekke;

BlokReference Felt(int felt) { return FeltBlok(cd::FeltKode(felt)); }

// An input row of the field of the key with its line items.
RaekkeDef Ind(std::int16_t noegle, std::string felt = {}, std::string rb = {}, std::int32_t hjaelp = 0) {
  // The key serves as row key, line-item number and field number at once. The help number falls
  // back to the key when hjaelp is 0: 454 gets help 454, while 1892 is given 892 and shares its
  // help with 2892 and 892.
  return Raekke(noegle, std::move(felt), std::move(rb), Art::Beloeb, noegle, hjaelp != 0 ? hjaelp : noegle,
                Felt(noegle));
}

RaekkeDef Overskrift(const char* tekst, std::int32_t hjaelp = kOverskriftHjaelp) {
  RaekkeDef d;
  d.Art = Art::Tekst;
  d.Overskrift = tekst;
  d.Hjaelp = hjaelp;
  return d;
}

std::shared_ptr<const ValgRaekke> Valg782() {
  auto v = std::make_shared<ValgRaekke>();
  v->Valg = {"Nej", "1: I egne", "2: I begges"};
  v->Hent = [](const tax_calc::Beregning& b, int p) {
    const int i = b.SkatRec.Toggle("0782", p);
    // A stored value above 2 has no text in Valg and shows as "Nej", which keeps the index in
    // range.
    return i <= 2 ? i : 0;
  };
  v->Gem = [](tax_calc::Beregning& b, int p, int i) { b.SkatRec.SetToggle("0782", p, static_cast<std::uint8_t>(i)); };
  return v;
}

// A text of a negative return: 23 characters in the person's half of the field's block.
RaekkeDef TekstRaekke9(std::int16_t noegle) {
  RaekkeDef d = Raekke(noegle, "", "", Art::Beloeb, 0, kNegativHjaelp, nullptr);
  auto t = std::make_shared<TekstRaekke>();
  const cd::FeltKode kode(noegle);
  t->Hent = [kode](const tax_calc::Beregning& b, int p) { return b.SkatRec.Tekst(kode, p); };
  t->Gem = [kode](tax_calc::Beregning& b, int p, const std::string& tekst) {
    b.SkatRec.SetTekst(kode, p, platform::utf8Truncate(tekst, kTekstTegn));
  };
  // The same limit applies while typing and when Gem cuts the text, so a text of the allowed
  // length in plain ASCII is stored whole.
  t->MaksLaengde = static_cast<int>(kTekstTegn);
  d.Tekst = t;
  return d;
}

std::vector<RaekkeDef> Side1() {
  return {Ind(454, "454", "  "), Ind(455, "455", "  "), Ind(576, "576", "  "),
          Ind(467, "467", "  "), Ind(465, "465", "  "), Ind(945, "945", "  ")};
}

std::vector<RaekkeDef> Side2() {
  RaekkeDef valg = Raekke(782, "782", "87", Art::Beloeb, 0, 782, nullptr);
  valg.Valg = Valg782();
  std::vector<RaekkeDef> r = {
      Overskrift("FRADRAGSBERETTIGET TAB VED SALG AF NOTEREDE AKTIER OG VISSE INVESTERINGSBEVISER"),
      Ind(849, "849", "81"),
      Overskrift("FRADRAGSBERETTIGET TAB VED SALG AF UNOTEREDE AKTIER OG VISSE INVESTERINGSBEVISER"),
      Ind(890, "890", "82"),
      Overskrift("FRADRAGSBERETTIGET TAB VED SALG AF FAST EJENDOM"),
      Ind(1892, "", "", 892),
      Ind(2892, "", "", 892),
      Raekke(3892, "", "", Art::Lukket, 0, 892, Felt(3892)),
      Raekke(892, "892", "84", Art::Overfoert, 0, 892, Felt(892)),
      Overskrift("FRADRAGSBERETTIGET TAB VED VISSE FINANSIELLE KONTRAKTER"),
      Ind(1893, "", "", 893),
      Ind(2893, "", "", 893),
      Raekke(3893, "", "", Art::Lukket, 0, 893, Felt(3893)),
      Raekke(893, "893", "85", Art::Overfoert, 0, 893, Felt(893)),
      Overskrift("FRADRAGSBERETTIGET TAB VED AKTIEBASEREDE FINANSIELLE KONTRAKTER"),
      Ind(1329, "", "", 329),
      Ind(2329, "", "", 329),
      Raekke(329, "329", "86", Art::Overfoert, 0, 329, Felt(329)),
      valg,
      Raekke(2782, "", "88", Art::Beloeb, 0, 782, Felt(2782)),
      // The part of the losses set off this year, as the calculation derives it.
      Raekke(4329, "", "", Art::Lukket, 0, 329, SumBlok(tax_calc::sum::ModregnTab329IAlt)),
      Raekke(3329, "", "", Art::Lukket, 0, 329, Felt(3329)),
      Overskrift("NEGATIVE AFKAST TIL FREMFØRSEL", kNegativHjaelp),
  };
  for (std::int16_t g = 0; g < 5; ++g) {
    // Each group takes ten numbers: g = 0 gives the rows 9003, 9001, 9002 and 9000, in that order,
    // and g = 4 gives 9043, 9041, 9042 and 9040. The text row stands first and the Overfoert row
    // last.
    const std::int16_t basis = static_cast<std::int16_t>(9000 + 10 * g);
    r.push_back(TekstRaekke9(static_cast<std::int16_t>(basis + 3)));
    r.push_back(Raekke(static_cast<std::int16_t>(basis + 1), "", "", Art::Beloeb, 0, kNegativHjaelp, Felt(basis + 1)));
    r.push_back(Raekke(static_cast<std::int16_t>(basis + 2), "", "", Art::Beloeb, 0, kNegativHjaelp, Felt(basis + 2)));
    r.push_back(Raekke(basis, "", "90", Art::Overfoert, 0, kNegativHjaelp, Felt(basis)));
  }
  return r;
}

void TilfoejFortegn(std::vector<FejlRaekke>& tabel, std::initializer_list<std::int16_t> felter) {
  for (const FejlRaekke& f : FortegnsFejl(felter)) tabel.push_back(f);
}

}  // namespace

InputVindueDefinition UUdnytIndDefinition() {
  InputVindueDefinition d;
  d.ValgHint = [](bool) { return std::string(kAfslutValgHintF2Enter); };
  d.Titel = "Uudnyttede underskud";
  d.Hjaelp = 48;
  d.VinduesNr = 13;
  d.Omraade = 9;
  // Equals the row count of page 2: 23 fixed rows plus five groups of four. Page 1 has six rows.
  d.Kapacitet = 43;
  d.SideTitler = {"&Almindelige underskud", "&Kildeartsbegrænsede tab"};
  // The pages stand in the same order as SideTitler, Side1 under the first title and Side2 under
  // the second.
  d.Raekker = [](const InputVindue&) { return std::vector<std::vector<RaekkeDef>>{Side1(), Side2()}; };
  d.RbIFeltKolonneVedSlutskat = true;
  // This assignment replaces the table, so it must come before the calls of TilfoejFortegn, which
  // append to it.
  d.FejlTabel = {{20801, 467}, {20808, 467}};
  TilfoejFortegn(d.FejlTabel, {329,  436,  437,  444,  454,  455,  465,  467,  563,  847,  848,  849,  890,
                               892,  893,  945,  1329, 1892, 1893, 2329, 2892, 2893, 9001, 9011, 9021});
  // Adds 1041 to 1045, 1051 to 1055 and so on up to 1085, then 1091 to 1094, as the last group has
  // four fields: 29 in all.
  for (int tiere : {1040, 1050, 1060, 1070, 1080, 1090})
    for (int k = 1; k <= (tiere == 1090 ? 4 : 5); ++k)
      TilfoejFortegn(d.FejlTabel, {static_cast<std::int16_t>(tiere + k)});
  d.BemaerkningsTabel = {{805, 467}};
  // A whole-year amount follows from the part-year amount: never typed.
  d.EgetUdseende = [](const InputVindue& m, int side, int raekke, int kolonne, CelleUdseende& u) {
    // Only Beloeb rows are changed here; headings, Lukket and Overfoert rows keep the look they
    // already have.
    if ((kolonne == kKolP1Hel || kolonne == kKolP2Hel) && m.ErBeloebsCelle(side, raekke, kolonne) &&
        m.RaekkeAt(side, raekke).Vist.Attr.Art == Art::Beloeb) {
      u.Skrivebeskyttet = true;
      u.Farve = ui::clSilver;
    }
  };
  // The fourteen keys are those of the rows made with Ind, which carry a line-item number. A new
  // Ind row needs its key here too.
  d.Underspec = [](InputVindue& m, int person, int side, int raekke) {
    return AabnLinjer(m, person, side, raekke,
                      {454, 455, 465, 467, 576, 849, 890, 945, 1329, 1892, 1893, 2329, 2892, 2893}, true);
  };
  return d;
}

}  // namespace quarel::tax_forms
