/*
 * Turns field and item numbers into objects of the open customer and reads, fills or clears them
 * in place. The field, foreign-income, property and business-accounts functions fetch the customer
 * through AabenKunde() on each call, so they act on whichever customer is open then. The line-list
 * and arithmetic functions work only on what the caller passes in; a list from HentFeltSpcListe or
 * HentUdlandSpcListe can go straight into them.
 */
#include "customer_data/aaben_kunde.h"

#include <algorithm>

#include "base/exceptions.h"
#include "base/texts.h"
#include "customer_data/felt_katalog.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/specifikation_linjer.h"
#include "customer_data/work_areas.h"

namespace quarel::customer_data {

namespace {

TSIndObj& IndObj() { return AabenKunde().KundeObj().IndObj(); }

// The lookup asks for the amount type, and a null answer becomes an exception here, so callers use
// the reference without a test.
TSDoubFeltObj& BeloebFelt(int feltNr) {
  const std::string kode = TPrvdSkatKundeObj::FeltKode(feltNr);
  auto* felt = IndObj().FindFeltAs<TSDoubFeltObj>(kode);
  if (felt == nullptr) throw base::Exception("The customer has no amount field " + kode);
  return *felt;
}

// Compares with exactly 0.0, so -0.0 counts as empty while an amount of 0.001 keeps the line.
bool ErTomLinje(const TSSpcLineObj& linje) {
  return std::all_of(linje.Beloeb.begin(), linje.Beloeb.end(), [](double b) { return b == 0.0; }) &&
         base::TrimBlanks(linje.GetTekst()).empty();
}

template <class F>
void ForHverLinje(const TSSpcFelt0Obj& liste, F f) {
  for (std::int32_t i = 0; i < liste.Count(); ++i)
    if (const auto* linje = liste.GetLineAs<TSSpcLineObj>(i)) f(*linje);
}

base::TObjList& Ejendomme() { return AabenKunde().GetEjendomme(); }
base::TObjList& VirkRegnsk() { return AabenKunde().GetVirkRegnskListe(); }

}  // namespace

// ---- the lines of an amount field

std::int32_t HentFeltLinjeAntalPerson(int feltNr, int person, int part) {
  return HentFeltSpcListe(feltNr, person, part).Count();
}

TSSpcFeltObj& HentFeltSpcListe(int feltNr, int person, int part) { return BeloebFelt(feltNr).GetSpcFelt(person, part); }

void RydFeltDelaarsLinjer(int person, int feltNr) { RydSpcListe(HentFeltSpcListe(feltNr, person, 1)); }

void RydFeltLinjerHvisFindes(int feltNr, int person) {
  const std::string kode = TPrvdSkatKundeObj::FeltKode(feltNr);
  // Both tests come first because BeloebFelt throws for a missing field; HarFelt leads, so
  // ErBeloebFelt is asked only about a field that exists.
  if (IndObj().HarFelt(kode) && IndObj().ErBeloebFelt(kode)) RydFeltDelaarsLinjer(person, feltNr);
}

// ---- foreign-income lines

TSSpcFelt0Obj* HentUdlandSpcListe(int feltNr, int person, int komponent) {
  const TSUdlandObj* udland = AabenKunde().GetUdlandObj();
  if (udland == nullptr) return nullptr;
  // Number and component must match together: 16006 is found under component 1, but under
  // component 4 the loop ends and the answer is nil.
  for (int felt = 0; felt < TSUdlandObj::kFelterPrPerson; ++felt)
    if (TSUdlandObj::ListeFeltNr(komponent, felt) == feltNr) return udland->Liste(komponent, person, felt);
  return nullptr;
}

std::int32_t HentUdlandLinjeAntal(int feltNr, int person, int komponent) {
  const TSSpcFelt0Obj* liste = HentUdlandSpcListe(feltNr, person, komponent);
  return liste != nullptr ? liste->Count() : 0;
}

// ---- line lists

void RydSpcListe(TSSpcFelt0Obj& liste) { liste.TSSpcFelt0Obj::Clear(); }

void FjernTommeSpcLinjer(TSSpcFelt0Obj& liste) {
  for (std::int32_t i = liste.Count() - 1; i >= 0; --i) {
    const auto* linje = liste.GetLineAs<TSSpcLineObj>(i);
    const auto* underhold = liste.GetLineAs<TSSpcUnderholdLinjeObj>(i);
    if ((linje != nullptr && ErTomLinje(*linje)) || (underhold != nullptr && underhold->ErTom())) liste.DeleteLine(i);
  }
}

std::array<double, TSSpcLineObj::kKolonner> SummerSpcLinjer(const TSSpcFelt0Obj& liste) {
  std::array<double, TSSpcLineObj::kKolonner> sum{};
  ForHverLinje(liste, [&](const TSSpcLineObj& linje) {
    for (std::size_t k = 0; k < sum.size(); ++k) sum[k] += linje.Beloeb[k];
  });
  return sum;
}

double SumSpcLinjerKolonne(const TSSpcFelt0Obj& liste, int mode) {
  if (mode != 0 && mode != 1) throw base::Exception("SumSpcLinjerKolonne: mode " + std::to_string(mode));
  const std::size_t kolonne = mode == 0 ? 2 : 3;
  double sum = 0.0;
  ForHverLinje(liste, [&](const TSSpcLineObj& linje) { sum += linje.Beloeb[kolonne]; });
  return sum;
}

// antal counts lines of every kind: with antal 3 and another kind of line at index 1, only indexes
// 0 and 2 are recalculated.
void OmregnSpcLinjer(TSSpcFelt0Obj& liste, int feltNr, const StamdataRecType& sd, std::int32_t antal, int person) {
  for (std::int32_t i = 0; i < antal; ++i)
    if (auto* linje = liste.GetLineAs<TSSpcLineObj>(i))
      linje->Beloeb[3] = BeregnHelaarsVaerdiF(static_cast<std::uint16_t>(feltNr), sd, person, linje->Beloeb[2]);
}

// ---- properties

bool HarEjendomme(std::int32_t& antal) {
  antal = Ejendomme().Count();
  return antal > 0;
}

// rec is a copy, so edits to it reach the property only through GemEjendom or SetRecord on the
// returned object.
TSSpcEjdObj& HentEjendomIdx(std::int32_t i, EjdRecType& rec) {
  TSSpcEjdObj& ejendom = Ejendomme().ItemAs<TSSpcEjdObj>(i);
  rec = ejendom.Record();
  return ejendom;
}

TSSpcEjdObj& HentEjendom(std::int32_t n, EjdRecType& rec) { return HentEjendomIdx(n - 1, rec); }

TSSpcEjdObj& GemEjendom(std::int32_t n, const EjdRecType& rec) {
  TSSpcEjdObj& ejendom = Ejendomme().ItemAs<TSSpcEjdObj>(n - 1);
  ejendom.SetRecord(rec);
  return ejendom;
}

std::int32_t TilfoejEjendom(std::unique_ptr<TSSpcEjdObj> ejendom) { return Ejendomme().Add(std::move(ejendom)); }

bool HarPersonEjendom(int person, int kategori) {
  const base::TObjList& ejendomme = Ejendomme();
  // HarEjendom asks for properties by number from 1, while the list counts from 0.
  const auto hent = [&](std::int32_t n) { return ejendomme.ItemAs<TSSpcEjdObj>(n - 1).Record(); };
  return HarEjendom(ejendomme.Count(), hent, person, 0, kategori);
}

// ---- business accounts

bool HarVirkRegnskObj(std::int32_t& antal) {
  antal = VirkRegnsk().Count();
  return antal > 0;
}

// The object is looked up before rec is cleared, so a number outside the list raises with rec
// unchanged. Clearing keeps values of a previously read object from surviving where GemIRecord
// writes nothing.
void HentVirkRegnskRecord(std::int32_t n, VirkRegnskRecType& rec) {
  const auto& obj = VirkRegnsk().ItemAs<TSSpcVirkRegnskOplObj>(n - 1);
  rec.Clear();
  obj.GemIRecord(rec);
}

void GemVirkRegnskRecord(std::int32_t n, const VirkRegnskRecType& rec) {
  VirkRegnsk().ItemAs<TSSpcVirkRegnskOplObj>(n - 1).HentFraRecord(rec);
}

void TilfoejVirkRegnskObj() { VirkRegnsk().Add(std::make_unique<TSSpcVirkRegnskOplObj>()); }

// ---- arithmetic

void MultiplicerBeloeb(double& resultat, double a, double b) { resultat = a * b; }

// With a1 1000, f1 0.5, a2 2000, f2 0.25, pct 8 and fradrag 50, P1 and P2 are 500, S 1000, Pct 80
// and Rest 30. Rest has no floor: fradrag 100 gives -20.
void BeregnProcentBeloeb2(double& P1, double& P2, double& S, double a1, double a2, double f1, double f2, double pct,
                          double fradrag, double& Pct, double& Rest) {
  P1 = a1 * f1;
  P2 = a2 * f2;
  S = P1 + P2;
  Pct = S * pct / 100;
  Rest = Pct - fradrag;
}

void BeregnProcentBeloeb4(double& P1, double& P2, double& P3, double a1, double a2, double f1, double f2, double a3,
                          double a4, double f3, double f4, double pct, double fradrag, double& P4, double& S,
                          double& Pct, double& Rest) {
  P1 = a1 * f1;
  P2 = a2 * f2;
  P3 = a3 * f3;
  P4 = a4 * f4;
  S = P1 + P2 + P3 + P4;
  Pct = S * pct / 100;
  Rest = Pct - fradrag;
}

}  // namespace quarel::customer_data
