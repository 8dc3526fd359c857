/*
 * Runs the shared page sequence of the foreign-income annexes and leaves the choice of components
 * and the form's own sections to virtual methods. Opbyg sets the language, defines the sections,
 * copies the customer's record into udland_ and then loops over the components. The helpers for
 * amounts, lines and country read that copy or the printout's texts, so derived classes call them
 * from inside the loop.
 */
#include "tax_printouts/forms/udland_blanket.h"

#include "print/prt_glo.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/udland_record.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/udland_obj.h"
#include "tax_printouts/stamdata_tekster.h"

namespace quarel::tax_printouts {

// make_unique value-initialises the record, so Udland() can be read even when Opbyg finds nothing
// to copy.
TUdlandBlanket::TUdlandBlanket(std::unique_ptr<TSektionsSkriver> skriver, const tax_calc::Beregning& b,
                               std::string fil)
    : TBlanketUdskrift(std::move(skriver), b, std::move(fil)),
      udland_(std::make_unique<customer_data::UdlandRecType>()) {}

void TUdlandBlanket::Opbyg(std::uint8_t sprog) {
  // The language must be set first: the captions and number formats used by the later steps depend
  // on it.
  SaetSprog(sprog);
  DefinerSideOverskrift();
  DefinerSektioner();
  SkrivSideOverskrift(Fil(), 100);
  // The customer's record as it stands while the tax record marks foreign data.
  const customer_data::TPrvdSkatKundeObj* kunde = customer_data::KundeDataObj();
  const customer_data::TSUdlandObj* obj = kunde != nullptr ? kunde->GetUdlandObj() : nullptr;
  // Without a customer, a foreign object or the marking in the tax record, the zeroed record stays
  // in place and Medtag judges that.
  if (obj != nullptr && tax_calc::UdlandMarkering(b_) != 0) *udland_ = obj->Record();

  bool foerste = true;
  for (int komponent = FoersteKomponent(); komponent <= SidsteKomponent(); ++komponent) {
    if (!Medtag(komponent)) continue;
    // The page break comes before a form, not after it, so no empty page trails. With components 5
    // and 9 chosen, 5 shares the page with the title and 9 starts a new one.
    if (!foerste) NySideUdenTitel();
    foerste = false;
    SkrivPersonBlok();
    SkrivLand(komponent);
    SkrivKomponent(komponent);
    SkrivUnderskrift(Fil(), Sprog, "", 13);
  }
  Afslut();
}

std::string TUdlandBlanket::KomponentBeloeb(int komponent, std::size_t felt) const {
  // Takes column 1 of the field, without decimals; an amount needing more than 12 digits switches
  // to scientific notation in FormaterTal.
  return FormaterTal(false, 12, Udland().Blok(komponent).Beloeb(felt, Person, 1), 0);
}

std::vector<BlanketLinje> TUdlandBlanket::KomponentLinjer(std::span<const KomponentLinje> tabel, int komponent) const {
  std::vector<BlanketLinje> ud;
  for (const KomponentLinje& l : tabel) ud.push_back({l.tekst, l.rubrik, KomponentBeloeb(komponent, l.kilde), l.felt});
  return ud;
}

void TUdlandBlanket::SkrivPersonBlok() {
  TSektionsSkriver& s = HiPrintNT();
  s.StartBlockProtect();
  TomLinje();
  s.AddSection(stedKrop, "LineKommune",
               {HentBasisTekst(Sprog, 1) + ":", print::EscapeCodes(HentKommuneNavn(Person))});
  SkrivCprLinjer(false);
  s.StopBlockProtect();
  SkrivAdresse();
  TomLinje();
}

std::vector<std::string> TUdlandBlanket::LandOgMetode(int komponent) {
  std::string lempelse, land;
  HentUdlandTekster(static_cast<std::uint8_t>(komponent), lempelse, land);
  return {land, "(" + lempelse + ")"};
}

void TUdlandBlanket::SkrivLand(int komponent) {
  SkrivAfsnit(111, {{112, "401", "", "", 0, BlanketLinje::Art::Test, LandOgMetode(komponent)}}, true);
}

}  // namespace quarel::tax_printouts
