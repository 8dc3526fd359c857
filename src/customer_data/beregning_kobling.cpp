/*
 * Forwards each calculation step to the function stored for it in one shared BeregningsKobling.
 * The program must fill that object through Beregningskobling() before a step is called; each
 * wrapper looks its step up again on every call, so a later replacement takes effect at once.
 */
#include "customer_data/beregning_kobling.h"

#include "base/exceptions.h"

namespace quarel::customer_data {
namespace {

template <class F>
const F& Forbundet(const F& trin, std::string_view navn) {
  // An empty std::function would otherwise raise std::bad_function_call, which does not tell which
  // step is unconnected.
  if (!trin) throw base::Exception("Beregningen mangler trinnet " + std::string(navn));
  return trin;
}

}  // namespace

// The object is created on the first call, so start-up code can connect steps whatever the order
// in which global objects are initialised.
BeregningsKobling& Beregningskobling() {
  static BeregningsKobling kobling;
  return kobling;
}

void SaetBeregningsParametre() { Forbundet(Beregningskobling().SaetBeregningsParametre, "SaetBeregningsParametre")(); }

void BeregnSummer() { Forbundet(Beregningskobling().BeregnSummer, "BeregnSummer")(); }

void NulstilKundeData(int personer, int kolonner, bool medHoved, SkatRecType& rec, std::string_view titel) {
  Forbundet(Beregningskobling().NulstilKundeData, "NulstilKundeData")(personer, kolonner, medHoved, rec, titel);
}

void BeregnPersonKolonne(int person, int kolonne) {
  Forbundet(Beregningskobling().BeregnPersonKolonne, "BeregnPersonKolonne")(person, kolonne);
}

double PersonSatsPct(int person) { return Forbundet(Beregningskobling().PersonSatsPct, "PersonSatsPct")(person); }

void UdfyldResultatOversigt(ResultatOversigtBytes& oversigt) {
  Forbundet(Beregningskobling().UdfyldResultatOversigt, "UdfyldResultatOversigt")(oversigt);
}

bool PersonHarBeloebIListe(int person) {
  return Forbundet(Beregningskobling().PersonHarBeloebIListe, "PersonHarBeloebIListe")(person);
}

bool PersonHarBeloebIListe4(int person) {
  return Forbundet(Beregningskobling().PersonHarBeloebIListe4, "PersonHarBeloebIListe4")(person);
}

bool PersonHarBeloebIListe5(int person) {
  return Forbundet(Beregningskobling().PersonHarBeloebIListe5, "PersonHarBeloebIListe5")(person);
}

std::string LandKode(int landNr) { return Forbundet(Beregningskobling().LandKode, "LandKode")(landNr); }

}  // namespace quarel::customer_data
