#include "tax_forms/supplerende/suppl_selv.h"

#include <memory>

#include "tax_calc/core/calc_context.h"
#include "tax_forms/income/indkomst_vinduer.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

struct Beloebsfelt {
  std::int16_t Noegle;
  std::int16_t Felt;
};
// The field-locked fields in the order of the form; field 2010 has its own caption number.
constexpr std::array<Beloebsfelt, 10> kFelter{{{20100, 2010}, {2100, 2100}, {2290, 2290}, {2330, 2330},
                                               {2331, 2331}, {2470, 2470}, {4830, 4830}, {4831, 4831},
                                               {4810, 4810}, {4811, 4811}}};

// A yes/no question of a byte pair of the flat tax record ("Nej" 0, "Ja" 1; any other byte reads "Ja").
std::shared_ptr<const ValgRaekke> JaNej(const char* kode) {
  auto v = std::make_shared<ValgRaekke>();
  v->Valg = {"Nej", "Ja"};
  v->Hent = [kode](const tax_calc::Beregning& b, int person) { return b.SkatRec.JaNej(kode, person) != 0 ? 1 : 0; };
  v->Gem = [kode](tax_calc::Beregning& b, int person, int indeks) {
    b.SkatRec.SetJaNej(kode, person, indeks == 1 ? 1 : 0);
  };
  return v;
}

RaekkeDef Overskrift(std::string tekst) {
  RaekkeDef r;
  r.Art = RaekkeArt::Tekst;
  r.Overskrift = std::move(tekst);
  return r;
}

}  // namespace

InputVindueDefinition SupplSelvDefinition(const std::string& webAdresse) {
  InputVindueDefinition d;
  d.Titel = "Supplerende oplysninger til selvangivelse";
  d.Hjaelp = 2200;
  d.VinduesNr = kSupplSelvVinduesNr;
  d.Omraade = 19;
  d.Kapacitet = 15;
  // Enter does not move on from a yes/no answer being picked (rows 2 and 14).
  d.EnterBliverIValg = true;
  // An address left out would leave the heading's sentence without the place to fetch the form.
  d.Raekker = [webAdresse = webAdresse.empty() ? std::string(kSkatWebAdresse) : webAdresse](const InputVindue&) {
    std::vector<RaekkeDef> rows;
    rows.push_back(Overskrift("OPLYSNINGER TIL BILAG VEDRØRENDE FELTLÅSTE FELTER (04.072)"));
    RaekkeDef ja1;
    ja1.Noegle = 2119;
    ja1.Hjaelp = 2119;
    ja1.Valg = JaNej("2119");
    rows.push_back(ja1);
    for (const Beloebsfelt& f : kFelter) {
      RaekkeDef r;
      r.Noegle = f.Noegle;
      r.FeltTekst = std::to_string(f.Felt);
      r.UnderspecFelt = f.Felt;
      r.Hjaelp = f.Felt;
      r.Blok = FeltBlok(cd::FeltKode(f.Felt));
      rows.push_back(r);
    }
    rows.push_back(Overskrift("Programmet kan ikke udskrive blankettens afsnit A. Du kan hente blanketten på " +
                              webAdresse + " og udfylde den manuelt"));
    RaekkeDef ja2;
    ja2.Noegle = 2120;
    ja2.Hjaelp = 2120;
    ja2.Valg = JaNej("2120");
    rows.push_back(ja2);
    rows.push_back(Overskrift("Fritaget for digital pligt: TRYK PÅ KNAPPEN NEDERST I BILLEDET"));
    return std::vector<std::vector<RaekkeDef>>{rows};
  };
  for (const Beloebsfelt& f : kFelter)
    d.FejlTabel.push_back({static_cast<std::uint16_t>(50000 + f.Felt), f.Noegle});
  // Typing a whole-year amount here would be overwritten by the period amount at the next take-over:
  // the whole-year cells follow the period and take no entry.
  d.UdenOmregning = [](const InputVindue&, int, std::int16_t) { return true; };
  d.Underspec = [](InputVindue& m, int person, int side, int raekke) {
    return AabnUnderspec(m, person, side, raekke,
                         [](const InputVindue&, const InputVindue::Raekke& r, int) -> std::optional<UnderspecAnmodning> {
                           if (r.UnderspecFelt == 0) return std::nullopt;
                           return Spec3(2, {cd::FeltKode(r.UnderspecFelt)});
                         });
  };
  return d;
}

BegrundelseModel::BegrundelseModel(customer_data::TSBegrundObj& begrund, int person, bool toPersoner)
    : begrund_(begrund), person_(person == 2 && toPersoner ? 2 : 1), toPersoner_(toPersoner) {
  for (int p = 1; p <= (toPersoner_ ? 2 : 1); ++p)
    for (int l = 1; l <= kLinjer; ++l)
      Linjer.at(static_cast<std::size_t>(p - 1)).at(static_cast<std::size_t>(l - 1)) =
          begrund_.GetLinje(p, l).GetValue();
}

void BegrundelseModel::Gem() {
  for (int p = 1; p <= (toPersoner_ ? 2 : 1); ++p)
    for (int l = 1; l <= kLinjer; ++l)
      begrund_.GetLinje(p, l).SetValue(Linjer.at(static_cast<std::size_t>(p - 1)).at(static_cast<std::size_t>(l - 1)));
}

}  // namespace quarel::tax_forms
