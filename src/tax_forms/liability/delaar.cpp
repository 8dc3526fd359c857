/*
 * Defines the window for part-year liability: five fixed rows, shown only for persons with a
 * part-year calculation. The whole-year rule and the opening of line items are borrowed from the
 * paid-taxes window, so a change there also changes this window.
 */
#include "tax_forms/liability/delaar.h"

#include "customer_data/felt_katalog.h"
#include "tax_calc/core/calc_context.h"
#include "tax_forms/liability/betalte_skatter.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

RaekkeDef Felt(std::int16_t noegle, std::string felt, RaekkeArt art, std::int16_t underspec, const char* blok) {
  // The help number is the key, except that row 2821 uses the help of 821, the field number it
  // displays.
  return NyRaekke(noegle, std::move(felt), " ", art, underspec, noegle == 2821 ? 821 : noegle,
                  FeltBlok(cd::FeltKode(blok)));
}

}  // namespace

InputVindueDefinition PeriIndDefinition() {
  InputVindueDefinition d;
  d.Titel = "Delårsskattepligt, § 14 stk. 2";
  d.Hjaelp = 1600;
  d.VinduesNr = 28;
  d.Omraade = 17;
  d.Kapacitet = 16;
  d.Raekker = [](const InputVindue&) {
    return std::vector<std::vector<RaekkeDef>>{{
        Felt(818, "818", RaekkeArt::Beloeb, 818, "0818"),
        Felt(819, "819", RaekkeArt::Beloeb, 819, "0819"),
        Felt(820, "820", RaekkeArt::Beloeb, 820, "0820"),
        Felt(821, "", RaekkeArt::Beloeb, 821, "0821"),
        Felt(2821, "821", RaekkeArt::Lukket, 0, "2821"),
    }};
  };
  d.RbIFeltKolonneVedSlutskat = true;
  // No field of this window is locked by the accounting link.
  d.UndtagneNoegler = {818, 819, 820, 821};
  d.FejlTabel = {{20121, 821}, {20650, 821}, {50820, 820}, {50821, 821}};
  d.SkjulPerson = [](const InputVindue& m, int person) {
    // Decided for each person separately, so one person's columns can be hidden while the other's
    // are shown.
    return !cd::ErDelaarsBeregning(person, m.Beregning().Stamdata);
  };
  HelaarFoelgerDelaar(d);
  d.Underspec = [](InputVindue& m, int person, int side, int raekke) {
    // The last argument is left at its default, so after a dialog both persons' whole-year amounts
    // follow the part-year ones.
    return AabnLinjer(m, person, side, raekke, {818, 819, 820, 821});
  };
  return d;
}

}  // namespace quarel::tax_forms
