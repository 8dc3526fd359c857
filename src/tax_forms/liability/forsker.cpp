/*
 * Defines the window for income under the researcher scheme: five amount rows, each opening the
 * line-item dialog that suits its field. SkjulPerson hides a person outside the scheme, and the
 * whole-year rule comes from HelaarFoelgerDelaar. ForskerLayout separately adjusts the layout
 * value the window is made with.
 */
#include "tax_forms/liability/forsker.h"

#include "tax_calc/core/calc_context.h"
#include "tax_forms/income/indkomst_vinduer.h"
#include "tax_forms/liability/betalte_skatter.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

RaekkeDef Felt(std::int16_t felt) {
  // One number serves as key, label, line-item field, help number and block, so Felt(334) needs
  // nothing more.
  return NyRaekke(felt, std::to_string(felt), " ", RaekkeArt::Beloeb, felt, felt, FeltBlok(cd::FeltKode(felt)));
}

// The field's line-item dialog: the labour-market-contribution lines of 334 and 336 with their companion
// blocks, the whole-year lines of 335, the amount lines of 337 and 463.
std::optional<UnderspecAnmodning> Dialog(const InputVindue&, const InputVindue::Raekke& r, int) {
  // This request serves only the fields with named blocks; 337 and 463 return the shared amount
  // request instead. A row with a new field needs a case here, or its box opens nothing.
  UnderspecAnmodning a;
  a.Variant = 1;
  switch (r.UnderspecFelt) {
    case 334:
      a.Dialog = UnderspecDialog::UnderSpec1;
      a.Blokke = {"9334", "1334", "4334", "5334", "0334"};
      return a;
    case 336:
      a.Dialog = UnderspecDialog::UnderSpec1;
      a.Blokke = {"9336", "1336", "4336", "5336", "0336"};
      return a;
    case 335:
      a.Dialog = UnderspecDialog::UnderSpec2;
      a.Blokke = {"0335", "1335"};
      return a;
    case 337:
    case 463: return BeloebsLinjer(r.UnderspecFelt);
    default: return std::nullopt;
  }
}

}  // namespace

std::uint8_t ForskerLayout(std::uint8_t layout) {
  // The low three bits hold the person layout and the rest must survive. For example, 12 has 4 in
  // the low bits and becomes 8 + 2 = 10, while 9 has 1 there and is returned unchanged.
  const std::uint8_t personer = layout & 7;
  return personer >= 3 && personer <= 5 ? static_cast<std::uint8_t>((layout & ~7) | 2) : layout;
}

InputVindueDefinition ForskerIndDefinition() {
  InputVindueDefinition d;
  d.Titel = "Forskerindkomst, KSL §§ 48 E-F";
  d.Hjaelp = 1600;
  d.VinduesNr = 29;
  d.Omraade = 18;
  d.Kapacitet = 6;
  d.Raekker = [](const InputVindue&) {
    return std::vector<std::vector<RaekkeDef>>{{Felt(334), Felt(335), Felt(336), Felt(337), Felt(463)}};
  };
  d.RbIFeltKolonneVedSlutskat = true;
  d.FejlTabel = FortegnsFejl({334, 335, 336, 337, 463});
  d.FejlTabel.insert(d.FejlTabel.end(),
                     {{20186, 334}, {20187, 335}, {20188, 336}, {20189, 337}, {20190, 337}, {20191, 463}});
  // Asked anew from the master data for each person, the same test that adds the scheme's rows in
  // the paid-taxes window.
  d.SkjulPerson = [](const InputVindue& m, int person) { return !m.Beregning().Stamdata.Pgf48E(person); };
  HelaarFoelgerDelaar(d);
  d.Underspec = [](InputVindue& m, int person, int side, int raekke) {
    return AabnUnderspec(m, person, side, raekke, Dialog);
  };
  return d;
}

}  // namespace quarel::tax_forms
