/*
 * Defines the window for paid taxes and supplies the whole-year rule and line-item opening that
 * related windows reuse. Raekker builds the rows from the customer's master data, and
 * BetSkatUnderspec sends a click on a line-item box either to the voluntary payments or to the
 * ordinary amount dialog. After a change, HelaarFoelgerDelaar copies part-year amounts over
 * whole-year amounts in the active row, while AabnLinjer does the same in the field after a
 * dialog. The voluntary payments need a current tax calculation first, and their totals go back
 * into fields 1019 and 1014.
 */
#include "tax_forms/liability/betalte_skatter.h"

#include <algorithm>

#include "base/shared_file.h"
#include "customer_data/linje_lister.h"
#include "customer_data/skat_kunde.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_calc/core/sums_record.h"
#include "tax_forms/income/indkomst_vinduer.h"
#include "tax_forms/input/konto_tekst.h"
#include "tax_forms/liability/frivillig_indbetaling.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;
using Art = RaekkeArt;

constexpr std::int16_t kFrivillige = 1019;
constexpr std::int16_t kRente = 1014;
// Every row shows two blanks in the box-number column.
constexpr const char* kRb = "  ";

RaekkeDef Raekke(std::int16_t noegle, std::string felt, Art art, std::int16_t underspec, std::int32_t hjaelp,
                 BlokReference blok) {
  return NyRaekke(noegle, std::move(felt), kRb, art, underspec, hjaelp, std::move(blok));
}

RaekkeDef Felt(std::int16_t noegle, Art art, std::int32_t hjaelp, std::string felt = {}) {
  // An amount row opens line items under its own key, any other kind gets 0 and has none: 364 as
  // Beloeb gives 364, 361 as Overfoert gives 0.
  return Raekke(noegle, std::move(felt), art, art == Art::Beloeb ? noegle : 0, hjaelp, FeltBlok(cd::FeltKode(noegle)));
}

RaekkeDef Overskrift(const char* tekst) {
  RaekkeDef d;
  d.Art = Art::Tekst;
  d.Overskrift = tekst;
  return d;
}

std::vector<std::vector<RaekkeDef>> Raekker(const InputVindue& m) {
  const cd::StamdataRecType& sd = m.Beregning().Stamdata;
  // One person under the scheme is enough to add the extra rows, and they are then there for both
  // persons.
  const bool pgf48E = sd.Pgf48E(1) || sd.Pgf48E(2);
  // The row takes no typing, but it keeps an underspecification field, so its box can still open
  // the payments. The amounts come from that dialog.
  RaekkeDef frivillige = Raekke(kFrivillige, "", Art::Lukket, kFrivillige, 1019, FeltBlok("1019"));
  frivillige.Overskrift = HentKontoTekst(m.KontoTekstFil, kFrivillige) + kTrykUnderspec;
  // The interest is shown from the field at each reload (VisRenteOmvendt); the row keeps a block of its
  // own, so that the reversed amounts never reach the field.
  RaekkeDef rente = Raekke(kRente, "", Art::Lukket, 0, 1019, nullptr);

  std::vector<RaekkeDef> r;
  r.push_back(Overskrift(kBetalteSkatter));
  r.push_back(Felt(1130, Art::Lukket, 2401));
  r.push_back(Felt(1131, Art::Beloeb, 2402));
  if (pgf48E) {
    r.push_back(Felt(1135, Art::Lukket, 1135));
    r.push_back(Felt(1136, Art::Beloeb, 1136));
  }
  r.push_back(Felt(361, Art::Overfoert, 2403, "361"));
  r.push_back(Felt(1133, Art::Lukket, 2404));
  r.push_back(Felt(1134, Art::Beloeb, 2405));
  r.push_back(Felt(342, Art::Overfoert, 2406, "342"));
  r.push_back(Felt(1003, Art::Lukket, 2407));
  r.push_back(Felt(1004, Art::Lukket, 2408));
  // This row and the next show calculated sums instead of fields. Their keys lie above 9999, the
  // limit that HarLinjer accepts as a field number.
  r.push_back(Raekke(10239, "", Art::Lukket, 0, 0, SumBlok(tax_calc::sum::Felt0931Andel)));
  r.push_back(Raekke(10238, "", Art::Lukket, 0, 0, SumBlok(tax_calc::sum::Felt0825Andel)));
  r.push_back(Felt(232, Art::Lukket, 0, "232"));
  r.push_back(Felt(945, Art::Lukket, 1945, "945"));
  r.push_back(Felt(1006, Art::Beloeb, 1006));
  r.push_back(Felt(364, Art::Beloeb, 2412, "364"));
  r.push_back(Felt(1009, Art::Beloeb, 2413));
  r.push_back(Felt(1016, Art::Beloeb, 3112));
  r.push_back(frivillige);
  r.push_back(rente);
  r.push_back(Felt(8888, Art::Beloeb, 8888));
  r.push_back(Overskrift(kAmBidrag));
  r.push_back(Felt(3358, Art::Lukket, 17081));
  // Built with Raekke and not Felt, because Felt would give an amount row a line-item field. The
  // other typed contribution rows below follow the same pattern.
  r.push_back(Raekke(1358, "", Art::Beloeb, 0, 17082, FeltBlok("1358")));
  if (pgf48E) {
    r.push_back(Felt(6358, Art::Lukket, 6358));
    r.push_back(Raekke(7358, "", Art::Beloeb, 0, 7358, FeltBlok("7358")));
  }
  r.push_back(Felt(5358, Art::Lukket, 17083));
  r.push_back(Raekke(2358, "", Art::Beloeb, 0, 17084, FeltBlok("2358")));
  r.push_back(Raekke(4358, "", Art::Beloeb, 0, 17040, FeltBlok("4358")));
  r.push_back(Felt(9358, Art::Overfoert, 17085));
  r.push_back(Felt(1020, Art::Overfoert, 2421));
  return {r};
}

// Row 1014 shows the interest of the voluntary payments as the amount it takes off in the period column;
// the whole-year column shows it as the field holds it.
void VisRenteOmvendt(InputVindue& m) {
  const std::optional<RaekkePlads> plads = m.FindRaekke(kRente);
  if (!plads) return;
  InputVindue::Raekke& r = m.RaekkeAt(plads->Side, plads->Raekke);
  const cd::ConstBeloebBlok felt = m.Beregning().SkatRec.FeltBlok(cd::FeltKode("1014"));
  const cd::BeloebBlok vist = r.VistBlok();
  for (int p = 1; p <= 2; ++p) {
    // Interest of 120 in the field is shown as -120 in part 1 and as 120 in part 2. Only the row's
    // own block is written, so repeating this after each load starts again from the field and
    // never flips the sign twice.
    vist.SetBeloeb(p, 1, -felt.Beloeb(p, 1));
    vist.SetBeloeb(p, 2, felt.Beloeb(p, 2));
  }
  KopierAfrundetFeltblok(r.Vist.Blok, r.Indlaest.Blok);
}

// Both persons' whole-year amounts of the field take the part-year amounts (only where uden answers
// true, when given).
void HelaarLigDelaar(cd::BeloebBlok blok, const std::function<bool(int)>& uden = {}) {
  for (int p = 1; p <= 2; ++p)
    if (!uden || uden(p)) blok.SetBeloeb(p, 2, blok.Beloeb(p, 1));
}

bool HarFrivilligeLinjer(const tax_calc::Beregning& b, int person) {
  // Neither the hook nor the list it returns is certain to exist; a missing one counts as no
  // lines.
  const cd::TSSpcFelt0Obj* linjer = b.Kunde.FrivilligeLinjer ? b.Kunde.FrivilligeLinjer(person) : nullptr;
  return linjer != nullptr && linjer->Count() > 0;
}

// The voluntary payments of the person, after a calculation that makes the residual tax current.
std::optional<bool> AabnFrivillige(InputVindue& m, int person) {
  tax_calc::Beregning& b = m.Beregning();
  const FrivilligAabner& aabner = FrivilligAabnerHook();
  // No value means that no dialog was completed, which differs from the true or false returned at
  // the end.
  if (!aabner || !b.Kunde.FrivilligeLinjer) return std::nullopt;
  // The payments are kept with the customer's file, which must exist first.
  if (!m.KundeFilNavn.empty() && !base::FileExistsAny(m.KundeFilNavn)) m.GemData();
  cd::TSSpcFelt0Obj* linjer = b.Kunde.FrivilligeLinjer(person);
  if (linjer == nullptr) return std::nullopt;
  // A refused calculation has told the user why; the residual tax is then the last one computed.
  tax_calc::BeregnSkat(b, true);
  FrivilligIndbetalingDialog dialog(b.FrivilligeIndbetalinger);
  dialog.Initialiser(HentKontoTekst(m.KontoTekstFil, kFrivillige), person, *linjer, b.R3[person].Rest,
                     b.FrivilligeIndbetalinger.AarsRenteSats);
  // A dialog that was not accepted ends here, before the rate or the sums are written to the
  // customer.
  if (!aabner(dialog)) return std::nullopt;
  // The rate the interest was computed with is kept with the payments.
  if (cd::TPrvdSkatKundeObj* kunde = cd::KundeDataObj())
    kunde->KundeObj().IndObj().Frivillige().SetRenteSats(b.FrivilligeIndbetalinger.AarsRenteSats);
  // Writes both totals and answers whether payments remain. An accepted dialog with an empty list
  // gives false, but the fields have still been set.
  return dialog.HentSummer(b.SkatRec.FeltBlok(cd::FeltKode("1019")), b.SkatRec.FeltBlok(cd::FeltKode("1014")));
}

std::optional<bool> BetSkatUnderspec(InputVindue& m, int person, int side, int raekke) {
  // The voluntary payments have a dialog of their own, so they are taken out before the list of
  // ordinary amount fields is consulted.
  if (m.RaekkeAt(side, raekke).UnderspecFelt == kFrivillige) return AabnFrivillige(m, person);
  return AabnLinjer(m, person, side, raekke, {364, 1006, 1009, 1016, 1131, 1134, 1136, 8888});
}

}  // namespace

void HelaarFoelgerDelaar(InputVindueDefinition& d) {
  d.UdenOmregning = [](const InputVindue&, int, std::int16_t) { return true; };
  d.Helaarsgruppe = [](InputVindue& m, int, std::int16_t) {
    // Works on the active row, so the cell being changed must still be the active one when this
    // runs. The copy comes before SkrivTilbage, so that the write-back takes the new whole-year
    // amounts along.
    const RaekkePlads p = m.AktivPlads();
    HelaarLigDelaar(m.RaekkeAt(p.Side, p.Raekke).VistBlok());
    m.SkrivTilbage();
    return true;
  };
}

std::optional<bool> AabnLinjer(InputVindue& m, int person, int side, int raekke,
                               std::initializer_list<std::int16_t> felter, bool kunUomregnede) {
  const std::int16_t felt = m.RaekkeAt(side, raekke).UnderspecFelt;
  // A field outside the caller's list opens nothing, even if its row has a box.
  if (std::ranges::find(felter, felt) == felter.end()) return std::nullopt;
  const UnderspecTabel tabel = [](const InputVindue&, const InputVindue::Raekke& r, int) {
    return std::optional<UnderspecAnmodning>(BeloebsLinjer(r.UnderspecFelt));
  };
  const std::optional<bool> svar = AabnUnderspec(m, person, side, raekke, tabel);
  // Tests whether there is an answer, not whether the answer is true: a false one also brings the
  // whole-year amounts into line.
  if (svar) {
    // With kunUomregnede set, a person whose amounts are converted keeps the whole-year amounts
    // from the dialog; without it, both persons' amounts are overwritten.
    const std::function<bool(int)> uden = [&m](int p) { return !m.Omregnet(p); };
    HelaarLigDelaar(m.Beregning().SkatRec.FeltBlok(cd::FeltKode(felt)), kunUomregnede ? uden : std::function<bool(int)>{});
  }
  return svar;
}

UnderspecAnmodning BeloebsLinjer(std::int16_t felt) {
  UnderspecAnmodning a = Spec3(7, {cd::FeltKode(felt)});
  a.HelaarsKolonneForPerson = true;
  return a;
}

InputVindueDefinition BetSkatIndDefinition() {
  InputVindueDefinition d;
  d.Titel = "Indtastning af betalte skatter";
  d.Hjaelp = 2400;
  d.VinduesNr = 15;
  d.Omraade = 10;
  d.Kapacitet = 32;
  d.Raekker = Raekker;
  d.RbIFeltKolonneVedSlutskat = true;
  d.UndtagneNoegler = {1006, 8888, kRente, kFrivillige};
  d.FejlTabel = FortegnsFejl({364, 1003, 1004, 1006, 1009, 1010, 1011, 1016, 1020, 1130, 1133, 1136, 1357, 1358,
                              3357, 3358, 4357, 4358, 8888, 9357, 9358});
  d.FejlTabel.insert(d.FejlTabel.end(), {{20951, 364}, {20952, 8888}, {20953, 8888}, {50342, 1134}, {50361, 1131}});
  d.BemaerkningsTabel = {{950, 1006}};
  HelaarFoelgerDelaar(d);
  // Each load has to be followed by this step, because the interest row is not tied to field 1014
  // and would not show it otherwise.
  d.EfterHentData = VisRenteOmvendt;
  d.Underspec = BetSkatUnderspec;
  d.HarLinjer = [](const InputVindue& m, std::int16_t felt, int person, int del) {
    const tax_calc::Beregning& b = m.Beregning();
    // Lines are reported for part 1 only, and only for keys from 1 to 9999, so sum rows such as
    // 10239 never get that far.
    if (felt <= 0 || felt > 9999 || del != 1) return false;
    // Voluntary payments are kept in a list of their own. If that list is empty, the general line
    // count below still decides for 1019.
    if (felt == kFrivillige && HarFrivilligeLinjer(b, person)) return true;
    return b.Kunde.AntalLinjer && b.Kunde.AntalLinjer(cd::FeltKode(felt), person) > 0;
  };
  return d;
}

}  // namespace quarel::tax_forms
