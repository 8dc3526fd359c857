/*
 * Connects a Beregning and the open customer in both directions: the customer data get callbacks
 * into the calculation, and the calculation gets access to the customer's properties, line lists,
 * foreign income and modules. ForbindBeregningOgKundedata installs the connections and
 * AfbrydBeregningOgKundedata removes them. The customer is looked up when a callback runs, not
 * when it is bound, so one binding outlasts a change of customer. Callbacks that need b hold a
 * reference to it, so b must stay alive and in place until it is disconnected.
 */
#include "tax_calc/core/program_binding.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "customer_data/aaben_kunde.h"
#include "customer_data/beregning_kobling.h"
#include "customer_data/sind_obj.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/udland_rec.h"
#include "tax_calc/checks/amount_predicates.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/country_table.h"
#include "tax_calc/foreign/udland_kontrol.h"
#include "tax_calc/results/record_reset.h"
#include "tax_calc/results/summary.h"
#include "tax_calc/sums/beregn_summer.h"
#include "tax_calc/sums/person_kolonne.h"
#include "tax_calc/tables/calc_params.h"
#include "tax_calc/tables/rate_rows.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_calc {
namespace {

namespace cd = customer_data;

// The open customer's tax block; nil while none is set (between two customers).
cd::TPrvdSkatKundeObj* Kunde() { return cd::KundeDataObj(); }

// The reset of the flat record keeps the open customer's tax objects in step through this.
class AabenSkatteKundeBlok final : public SkatteKundeBlok {
 public:
  // Keeps references only, so an instance must not outlive the block or the record; it is made for
  // a single reset.
  AabenSkatteKundeBlok(cd::TPrvdSkatKundeObj& blok, cd::SkatRecType& rec) : blok_(blok), rec_(rec) {}
  void NulstilBlok(int person, int kolonne, bool fuld) override { blok_.Nulstil(person, kolonne, fuld); }
  void NulstilKunde(int person, int kolonne, bool fuld) override { blok_.KundeObj().Nulstil(person, kolonne, fuld); }
  // The record is the one being reset; the exchange may set its foreign-income mark.
  void HentFraSkattePost(const cd::SkatRecType& /*rec*/) override { blok_.KundeObj().HentFraSkattePost(rec_); }

 private:
  cd::TPrvdSkatKundeObj& blok_;
  cd::SkatRecType& rec_;
};

// Resets the flat record with or without an open customer; only with one are the tax objects reset
// alongside.
void NulstilKundeDataMedKunde(int personer, int kolonner, bool nyBeregningstype, cd::SkatRecType& rec,
                              std::string_view titel) {
  // Narrowed to a byte, so arguments must lie in 0 to 255; 256 would arrive as 0.
  const auto p = static_cast<std::uint8_t>(personer), k = static_cast<std::uint8_t>(kolonner);
  cd::TPrvdSkatKundeObj* blok = Kunde();
  if (blok == nullptr) {
    NulstilKundeData(p, k, nyBeregningstype, rec, titel, nullptr);
    return;
  }
  AabenSkatteKundeBlok kunde(*blok, rec);
  NulstilKundeData(p, k, nyBeregningstype, rec, titel, &kunde);
}

// The 121 lines of the summary as the customer data read them: line i at 16 (i - 1), person 1 first.
void SkrivOversigt(const ResultatOversigtRec& oversigt, cd::ResultatOversigtBytes& bytes) {
  bytes.Clear();
  for (int linje = 1; linje <= ResultatOversigtRec::AntalLinjer; ++linje)
    for (int p = 1; p <= 2; ++p)
      bytes.Set<double>(16 * static_cast<std::size_t>(linje - 1) + 8 * static_cast<std::size_t>(p - 1),
                        oversigt.Linje(linje)[p]);
}

// Gives 0 between two customers, so a loop from 1 to this count never asks for a property then.
std::int32_t AntalEjendomme() {
  std::int32_t antal = 0;
  if (Kunde() != nullptr) cd::HarEjendomme(antal);
  return antal;
}

std::int32_t AntalVirkRegnsk() {
  std::int32_t antal = 0;
  if (Kunde() != nullptr) cd::HarVirkRegnskObj(antal);
  return antal;
}

std::size_t AntalLinjerIDel(cd::FeltKode kode, int person, int del) {
  const cd::TPrvdSkatKundeObj* blok = Kunde();
  const auto nr = kode.Nummer();
  // The null test must stand first because the later tests use the block. A code without a number,
  // or one that is not an amount field, counts as having no lines instead of raising an error.
  if (blok == nullptr || !nr || !blok->KundeObj().IndObj().ErBeloebFelt(kode.Tekst())) return 0;
  return static_cast<std::size_t>(cd::HentFeltLinjeAntalPerson(*nr, person, del));
}

// Column 1 is the part-year column.
std::size_t AntalLinjer(cd::FeltKode kode, int person) { return AntalLinjerIDel(kode, person, 1); }

// Fills the connection object that the customer data share, so binding a second Beregning replaces
// the callbacks of the first.
void ForbindKundedata(Beregning& b) {
  cd::BeregningsKobling& k = cd::Beregningskobling();
  k.SaetBeregningsParametre = [&b] { SaetBeregningsParametre(b); };
  k.BeregnSummer = [&b] { BeregnSummer(b); };
  k.NulstilKundeData = NulstilKundeDataMedKunde;
  k.BeregnPersonKolonne = [&b](int person, int kolonne) { BeregnPersonKolonne(b, person, kolonne); };
  // IndkomstAar is not captured: the year in force when the callback runs is the one used.
  k.PersonSatsPct = [&b](int person) { return PersonSatsPct(b, person, IndkomstAar, true, true, 1); };
  // Builds the summary afresh from R3 at each call, so the bytes show the results as they stand at
  // that moment, even if no calculation has run since the last change.
  k.UdfyldResultatOversigt = [&b](cd::ResultatOversigtBytes& bytes) {
    ResultatOversigtRec oversigt;
    UdfyldResultatOversigt(b, oversigt, b.R3, 1);
    SkrivOversigt(oversigt, bytes);
  };
  k.PersonHarBeloebIListe = [&b](int person) { return PersonHarBeloebIListe(b.SkatRec, person, 1, false); };
  k.PersonHarBeloebIListe4 = [&b](int person) { return PersonHarBeloebIListe4(b.SkatRec, person, 1); };
  k.PersonHarBeloebIListe5 = [&b](int person) { return PersonHarBeloebIListe5(b.SkatRec, person, 1); };
  k.LandKode = [](int landNr) { return LandKode(landNr); };
}

void ForbindAabenKunde(Beregning& b, std::function<void()> saetAendret) {
  AabenKunde& k = b.Kunde;
  k.HarEjendomme = [] { return static_cast<int>(AntalEjendomme()); };
  // Returns a copy; changes to it reach the customer only through GemEjendom.
  k.HentEjendom = [](int n) {
    cd::EjdRecType rec;
    cd::HentEjendom(n, rec);
    return rec;
  };
  k.GemEjendom = [](int n, const cd::EjdRecType& rec) { cd::GemEjendom(n, rec); };
  // The pointer leads into the customer's own object, so use it while that customer is open and
  // fetch it again afterwards.
  k.FrivilligeLinjer = [](int person) -> cd::TSSpcFelt0Obj* {
    cd::TPrvdSkatKundeObj* blok = Kunde();
    return blok == nullptr ? nullptr : &blok->KundeObj().IndObj().Frivillige().GetSpcFelt(person);
  };
  k.UdlandRecordHarData = [](bool medPerson1, bool medPerson2, bool medKomp3, bool medKomp20) {
    const cd::TPrvdSkatKundeObj* blok = Kunde();
    // Two things can be absent, the customer and the foreign-income object; either one makes the
    // answer false.
    const cd::TSUdlandObj* udland = blok == nullptr ? nullptr : blok->GetUdlandObj();
    return udland != nullptr && cd::UdlandHarData(udland->Record(), medPerson1, medPerson2, medKomp3, medKomp20);
  };
  k.AntalLinjer = AntalLinjer;
  k.AntalLinjerIDel = AntalLinjerIDel;
  k.SletLinjer = [](cd::FeltKode kode, int person) {
    cd::TPrvdSkatKundeObj* blok = Kunde();
    if (blok == nullptr) return;
    // A field that is not found as this type is skipped silently. Only column 1 is cleared; the
    // whole-year lines stay.
    if (auto* felt = blok->KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>(kode.Tekst()))
      felt->GetSpcFelt(person, 1).Clear();
  };
  k.UdlandObj = []() -> cd::TSUdlandObj* {
    cd::TPrvdSkatKundeObj* blok = Kunde();
    return blok == nullptr ? nullptr : blok->GetUdlandObj();
  };
  // cd::AabenKunde belongs to the customer data and is not the struct AabenKunde filled here.
  // Unlike its neighbours, this callback does not test for an open customer first.
  k.SetUdlandActive = [](bool on) { cd::AabenKunde().SetUdlandActive(on ? 1 : 0); };
  // An empty saetAendret leaves SetModified empty, so callers must test it before calling.
  k.SetModified = std::move(saetAendret);
}

void ForbindKontroltjenester(Beregning& b) {
  KontrolTjenester& t = b.Kontroltjenester;
  // Each of these three tests for a customer before reading a flag, so with none open the modules
  // count as not in use and the disposition as not carried out.
  t.RegnskabsmodulIBrug = [] { return Kunde() != nullptr && Kunde()->PRActive != 0; };
  t.VirksomhedsmodulIBrug = [] { return Kunde() != nullptr && Kunde()->KundeObj().VirkActive != 0; };
  t.OverskudsdisponeringUdfoert = [] {
    return Kunde() != nullptr && Kunde()->KundeObj().DispositionGennemfoert != 0;
  };
  t.AntalVirkRegnskBlade = [] { return static_cast<int>(AntalVirkRegnsk()); };
  // A record of its own: the business window keeps the sheet it shows in the program's work area.
  t.HentVirkRegnskBlad = [](int nr) {
    cd::VirkRegnskRecType rec;
    cd::HentVirkRegnskRecord(nr, rec);
    return VirkRegnskBladFraRecord(rec);
  };
  // The property step belongs to the property forms; the tax module's start-up installs it over this.
  t.KontrollerEjendomme = nullptr;
  // Stored inside b while referring to b: a copy of b would still check the original.
  t.KontrollerUdland = [&b](KontrolRapport& r) { return KontrollerKundensUdland(b, r); };
}

}  // namespace

// Works from the given record alone and needs no open customer. Amounts are fetched by field
// number for both persons.
VirkRegnskBlad VirkRegnskBladFraRecord(const cd::VirkRegnskRecType& rec) {
  VirkRegnskBlad blad;
  for (int p = 1; p <= 2; ++p) {
    for (const std::uint16_t felt : VirkRegnskBlad::Felter)
      blad.SaetBeloeb(felt, p, cd::VirkRegnskBeloeb(rec, cd::FeltKode(felt).Tekst(), p));
    // The record holds these two marks as numbers; any value other than 0 counts as set.
    blad.OmsaetningUnder300000[p] = cd::VirkRegnskParVaerdi(rec, "0603", p) != 0;
    blad.OmsaetningOver25Mio[p] = cd::VirkRegnskParVaerdi(rec, "3604", p) != 0;
  }
  return blad;
}

// saetAendret is moved onwards, and b.Kunde ends up owning it together with whatever it captures.
void ForbindBeregningOgKundedata(Beregning& b, std::function<void()> saetAendret) {
  ForbindKundedata(b);
  ForbindAabenKunde(b, std::move(saetAendret));
  ForbindKontroltjenester(b);
}

// Call this before b is destroyed, or the shared callbacks would refer to a dead object. The
// objects are replaced whole, so a KontrollerEjendomme installed after the binding is dropped too
// and must be installed again after a new one. b.Kobling is left as it is.
void AfbrydBeregningOgKundedata(Beregning& b) {
  cd::Beregningskobling() = cd::BeregningsKobling{};
  b.Kunde = AabenKunde{};
  b.Kontroltjenester = KontrolTjenester{};
}

}  // namespace quarel::tax_calc
