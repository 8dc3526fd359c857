/*
 * Drives three deduction dialogs on one pattern. The constructor declares the controls by id,
 * VisPost moves a stored record into them and GemPost moves them back. AabnOgLukFelter opens,
 * closes and empties controls to suit the choices made and ends in Beregn, which computes the
 * totals. Controls are found by their id strings, so a renamed id has to change at its uses too.
 * Beregn takes the selected record from the controls and the others from the list, so a record
 * must go through GemPost before another is selected for the total to hold.
 */
#include "tax_forms/line_items/tab_dialoger.h"

#include <algorithm>

#include "base/dates.h"
#include "base/numbers.h"
#include "customer_data/perioder.h"
#include "customer_data/specifikation_linjer.h"

namespace quarel::tax_forms {

namespace cd = customer_data;

namespace {

constexpr const char* kAdresser[] = {"edtAdresse1", "edtAdresse2", "edtAdresse3", "edtAdresse4"};
constexpr int kHjNummer = 53301, kHjNavn = 53302, kHjValg = 53304, kHjAdresse = 53306, kHjDato = 53314,
              kHjBeloeb = 17913;

// The choices of a group are numbered from 1 in the order they are added, and ValgtI and VaelgI
// work with that number; 0 means none chosen. Records store these numbers, in one field shifted by
// one, so reordering the Tilfoej calls changes what stored records mean.
PostKontrol Valg(const char* id, const char* gruppe, int valgGruppe, const char* tekst) {
  return {.Id = id, .Art = KontrolArt::Valg, .Gruppe = gruppe, .Tekst = tekst, .ValgGruppe = valgGruppe, .Hjaelp = kHjValg};
}
PostKontrol Felt(const char* id, KontrolArt art, const char* gruppe, const char* tekst, int hjaelp, int maks = 0) {
  return {.Id = id, .Art = art, .Gruppe = gruppe, .Tekst = tekst, .MaksLaengde = maks, .Hjaelp = hjaelp};
}

// The creditor's or payee's name, imported address lines and structured address, in a group.
void ModtagerFelter(std::vector<PostKontrol>& k, const char* gruppe) {
  k.push_back(Felt("edtNavn", KontrolArt::Tekst, gruppe, "Navn", kHjNavn, 33));
  for (int i = 0; i < 4; ++i) {
    PostKontrol a = Felt(kAdresser[i], KontrolArt::Tekst, gruppe, i == 0 ? "Adresse (Fra R75)" : "", kHjAdresse, 80);
    a.Aktiv = false;  // lines that came with the tax authority's data; nothing changes them
    k.push_back(a);
  }
  k.push_back(Felt("edtVejNavn", KontrolArt::Tekst, gruppe, "Adresse - til indberetning: Vejnavn", kHjAdresse, 80));
  k.push_back(Felt("edtHusNr", KontrolArt::Tekst, gruppe, "Husnr.", kHjAdresse, 80));
  k.push_back(Felt("edtPostNr", KontrolArt::Tekst, gruppe, "Postnr.", kHjAdresse, 80));
  k.push_back(Felt("edtPostDistrikt", KontrolArt::Tekst, gruppe, "Postdistrikt", kHjAdresse, 80));
  k.push_back(Felt("cbxLandeKode", KontrolArt::Land, gruppe, "Landekode", kHjAdresse));
}

// The address parts a user can fill in; they are opened and closed as one set. The imported lines
// are left out because they stay closed.
constexpr std::initializer_list<const char*> kStruktur = {"edtVejNavn", "edtHusNr", "edtPostNr", "edtPostDistrikt",
                                                          "cbxLandeKode"};

// The name comes as its own argument because the two record types call it differently:
// ModtagerNavn and Navn.
template <class Linje>
void VisModtager(TabPostDialog& d, Linje& l, const base::TObjShortString& navn) {
  d.K("edtNavn").Vaerdi = navn.GetValue();
  for (int i = 0; i < 4; ++i) d.K(kAdresser[i]).Vaerdi = l.Adresse[static_cast<std::size_t>(i)].GetValue();
  d.K("edtVejNavn").Vaerdi = l.VejNavn.GetValue();
  d.K("edtHusNr").Vaerdi = l.HusNr.GetValue();
  d.K("edtPostNr").Vaerdi = l.PostNr.GetValue();
  d.K("edtPostDistrikt").Vaerdi = l.PostDistrikt.GetValue();
  d.K("cbxLandeKode").Vaerdi = l.LandeKode.GetValue();
}

// Saves the controls as they stand, closed ones too, so what AabnOgLukFelter emptied is emptied in
// the record as well.
template <class Linje>
void GemModtager(const TabPostDialog& d, Linje& l, base::TObjShortString& navn) {
  navn.SetValue(d.K("edtNavn").Vaerdi);
  for (int i = 0; i < 4; ++i) l.Adresse[static_cast<std::size_t>(i)].SetValue(d.K(kAdresser[i]).Vaerdi);
  l.VejNavn.SetValue(d.K("edtVejNavn").Vaerdi);
  l.HusNr.SetValue(d.K("edtHusNr").Vaerdi);
  l.PostNr.SetValue(d.K("edtPostNr").Vaerdi);
  l.PostDistrikt.SetValue(d.K("edtPostDistrikt").Vaerdi);
  l.LandeKode.SetValue(d.K("cbxLandeKode").Vaerdi);
}

std::string DatoTekst(base::DayNo d) { return d == 0 ? std::string() : base::DayNoToStr(d, ".", true); }

// An empty date edit stores no date; one that is not a date stores kNoDayNo, which OK refuses.
base::DayNo LaesDato(const std::string& tekst) {
  if (TomDato(tekst)) return 0;
  return static_cast<base::DayNo>(base::StrToDayNo(tekst));
}

double Rund(double v) { return base::RoundByMode(1, v); }

}  // namespace

// ---- interest on other debt

namespace {
constexpr int kRenteType = 1, kRenteNummer = 2;
constexpr const char* kRenteModtager = " Oplysninger om modtager, skal udfyldes hvis gæld til private er valgt ";
}  // namespace

RenteudgifterDialog::RenteudgifterDialog() {
  Titel = "Renteudgifter af anden gæld";
  Hjaelp = 1330;
  const char* type = " Hvilken type renteudgifter ";
  Tilfoej(Valg("rbStats", type, kRenteType, "&Statsgaranterede studielån i et pengeinstitut"));
  Tilfoej(Valg("rbStift", type, kRenteType, "S&tiftelsesprovisioner"));
  Tilfoej(Valg("rbMereEnd2", type, kRenteType, "&Lån med mere end 2 ejere"));
  Tilfoej(Valg("rbPrivate", type, kRenteType, "&Gæld til private (fx pantebreve der ikke er i depot)"));
  Tilfoej(Valg("rbCprUkendt", kRenteModtager, kRenteNummer, "CPR/CVR kendes ikke"));
  Tilfoej(Valg("rbCpr", kRenteModtager, kRenteNummer, "Angiv CPR-nummer"));
  Tilfoej(Valg("rbCvr", kRenteModtager, kRenteNummer, "Angiv CVR-nummer"));
  Tilfoej(Felt("edtCprnr", KontrolArt::Nummer, kRenteModtager, "Cpr-nr. eller CVR-nr.", kHjNummer));
  ModtagerFelter(Kontroller, kRenteModtager);
  Tilfoej(Felt("OvcpfBetaltBelob", KontrolArt::Beloeb, "", "Betalt beløb", kHjBeloeb));
  Tilfoej(Felt("OvcpfBelobTilSelvangivelse", KontrolArt::Total, "", "Samlet beløb til rubrik 44/felt 485", kHjBeloeb));
}

std::unique_ptr<cd::TSSpcObj> RenteudgifterDialog::NyPost() const {
  return std::make_unique<cd::TSSpcRenteudgifterAndengaeldLinjeObj>();
}

bool RenteudgifterDialog::CprTjekAktiv() const { return K("rbCpr").Valgt; }

void RenteudgifterDialog::VisPost(int i) {
  auto* l = Post<cd::TSSpcRenteudgifterAndengaeldLinjeObj>(i);
  if (l == nullptr) return;
  VaelgI(kRenteType, l->RenteudgiftType);
  // CPRellerCVRType counts from 0 and the choices from 1: a stored 1 selects choice 2, the CPR
  // number, and GemPost subtracts the 1 again.
  VaelgI(kRenteNummer, l->CPRellerCVRType + 1);
  // Must come after the choices, which it reads, and before the values: for a private debt with
  // unknown CPR it empties the number field, and a number filled in earlier would be lost.
  AabnOgLukFelter();
  K("edtCprnr").Vaerdi = l->ModtagerCPRellerCVR.GetValue();
  VisModtager(*this, *l, l->ModtagerNavn);
  K("OvcpfBetaltBelob").Beloeb = l->BetaltBeloeb;
}

void RenteudgifterDialog::GemPost(int i) {
  auto* l = Post<cd::TSSpcRenteudgifterAndengaeldLinjeObj>(i);
  if (l == nullptr) return;
  // With no choice made ValgtI gives 0, and the record keeps the type it had.
  if (const int t = ValgtI(kRenteType); t != 0) l->RenteudgiftType = t;
  if (const int t = ValgtI(kRenteNummer); t != 0) l->CPRellerCVRType = t - 1;
  l->ModtagerCPRellerCVR.SetValue(K("edtCprnr").Vaerdi);
  GemModtager(*this, *l, l->ModtagerNavn);
  l->BetaltBeloeb = K("OvcpfBetaltBelob").Beloeb;
}

void RenteudgifterDialog::AabnOgLukFelter() {
  PostKontrol& nr = K("edtCprnr");
  const int nummer = ValgtI(kRenteNummer);
  // Choice 1, unknown CPR number, turns the field into one for a birth date; 2 gives the CPR mask,
  // and anything else a field without mask for a CVR number.
  nr.Maske = nummer == 1 ? kFoedselsdatoMaske : nummer == 2 ? kCprMaske : "";
  nr.Tekst = nummer == 1 ? "Angiv fødselsdato, navn og adresse" : nummer == 2 ? "Angiv CPR-nummer" : "Angiv CVR-nummer";
  const bool privat = K("rbPrivate").Valgt;
  SaetAktiv({"rbCprUkendt", "rbCpr", "rbCvr"}, privat);
  // Birth date, name and address identify a private payee without a known number. The number field
  // is emptied so that a CPR or CVR number typed earlier does not stay behind as a birth date.
  if (privat && nummer == 1) {
    SaetAktiv({"edtCprnr", "edtNavn"}, true);
    SaetAktiv(kStruktur, true);
    Toem({"edtCprnr"});
  } else if (privat) {
    nr.Aktiv = true;
    SaetAktiv({"edtNavn"}, false);
    SaetAktiv(kStruktur, false);
    Toem({"edtNavn"});
    Toem(kStruktur);
  } else {
    SaetAktiv({"edtCprnr", "edtNavn"}, false);
    SaetAktiv(kStruktur, false);
    Toem({"edtNavn"});
  }
  K("OvcpfBelobTilSelvangivelse").Aktiv = false;
  Beregn();
}

void RenteudgifterDialog::Beregn() {
  double total = K("OvcpfBetaltBelob").Beloeb;
  // The selected record is counted from its control, since its stored amount may be older: with
  // 500 in the control and 300 and 200 in two other records the total is 1000.
  for (int i = 0; i < Antal(); ++i)
    if (i != Valgt())
      if (auto* l = Post<cd::TSSpcRenteudgifterAndengaeldLinjeObj>(i)) total += l->BetaltBeloeb;
  K("OvcpfBelobTilSelvangivelse").Beloeb = total;
}

// ---- maintenance payments

namespace {
constexpr int kBidragType = 1, kGrundlag = 2, kPeriode = 3;
constexpr const char* kUnderholdModtager =
    " Oplysninger om barnet/modtageren, udfyldes hvis børnebidrag eller ægtefællebidrag er valgt ";
constexpr const char* kBidrag = " Oplysninger om betalte bidrag/ydelser ";
}  // namespace

UnderholdDialog::UnderholdDialog() {
  Titel = "Fradrag for underholdsbidrag";
  Hjaelp = 1310;
  MinHoejde = 800;
  const char* type = " Hvilken type bidrag / ydelse ";
  Tilfoej(Valg("rbBarn", type, kBidragType, "&Børnebidrag"));
  Tilfoej(Valg("rbAegte", type, kBidragType, "&Ægtefællebidrag"));
  Tilfoej(Valg("rbAftaegt", type, kBidragType, "&Aftægtsydelse"));
  PostKontrol kendt = Felt("cbCPRkendt", KontrolArt::Afkryds, kUnderholdModtager, "Er CPR-nummeret kendt ?", kHjValg);
  Tilfoej(kendt);
  Tilfoej(Felt("edtCprnr", KontrolArt::Nummer, kUnderholdModtager, "Cpr-nummer", kHjNummer));
  ModtagerFelter(Kontroller, kUnderholdModtager);
  // VisPost selects in this group and in the period group by position: here 1 normal, 2 normal
  // plus percent, 3 private agreement, and below 1 whole year, 2 part of the year, 3 one-off. A
  // choice added in between would shift them.
  Tilfoej(Valg("rbNormalBidrag", kBidrag, kGrundlag, "Normalbidrag"));
  Tilfoej(Valg("rbNormalbidragPlusPct", kBidrag, kGrundlag, "Normalbidrag plus procent"));
  Tilfoej(Valg("rbBelobPrivatAftale", kBidrag, kGrundlag, "Privat aftale"));
  PostKontrol pct = Felt("OvcTillaegPct", KontrolArt::Beloeb, kBidrag, "(Skriv tillægget i procent)", kHjBeloeb);
  pct.Pladser = 3;  // "###"
  Tilfoej(pct);
  Tilfoej(Valg("rbBidragHeleAaret", kBidrag, kPeriode, "Betalt bidrag hele året, eller"));
  Tilfoej(Valg("rbDelAfAaret", kBidrag, kPeriode, "en del af året (skriv start- og slutdato nedenfor)"));
  Tilfoej(Valg("rbBidragEngangs", kBidrag, kPeriode, "Engangsbeløb"));
  Tilfoej(Felt("PeriodeStart", KontrolArt::Dato, kBidrag, "Bidragsperioden: Starttidspunkt (dato)", kHjDato));
  Tilfoej(Felt("PeriodeSlut", KontrolArt::Dato, kBidrag, "Sluttidspunkt (dato)", kHjDato));
  Tilfoej(Felt("OvcpfBetaltPrMaaned", KontrolArt::Beloeb, kBidrag, "Betalt pr. måned (børne- og ægtefællebidrag)",
               kHjBeloeb));
  Tilfoej(Felt("OvcPrMaanedUdenFradrag", KontrolArt::Total, kBidrag, "Heraf uden fradrag", kHjBeloeb));
  Tilfoej(Felt("OvcpfBidragKonfirmation", KontrolArt::Beloeb, kBidrag, "Betalt særligt bidrag vedrørende konfirmation",
               kHjBeloeb));
  Tilfoej(Felt("OvcpfBidragDaab", KontrolArt::Beloeb, kBidrag, "Særligt bidrag vedr. dåb", kHjBeloeb));
  Tilfoej(Felt("OvcpfBetaltIAaret", KontrolArt::Beloeb, kBidrag, "Øvrigt fradragsberettiget beløb, fx. aftægtsydelse",
               kHjBeloeb));
  Tilfoej(Felt("OvcpfSamletBelob", KontrolArt::Total, kBidrag, "Beløb ialt til fradrag", kHjBeloeb));
  Tilfoej(Felt("OvcpfBelobTilSelvangivelse", KontrolArt::Total, "", "Samlet beløb til rubrik 56/felt 411", kHjBeloeb));
}

std::unique_ptr<cd::TSSpcObj> UnderholdDialog::NyPost() const { return std::make_unique<cd::TSSpcUnderholdLinjeObj>(); }

bool UnderholdDialog::CprTjekAktiv() const { return K("cbCPRkendt").Valgt; }

bool UnderholdDialog::FoedselsdatoAktiv() const { return !K("cbCPRkendt").Valgt; }

void UnderholdDialog::VisPost(int i) {
  auto* l = Post<cd::TSSpcUnderholdLinjeObj>(i);
  if (l == nullptr) return;
  VaelgI(kBidragType, l->BidragType);
  Tjek("cbCPRkendt", l->CPRKendt != 0);
  // The record keeps three flags for one choice. The first one set wins, and with none set the
  // group gets 0.
  VaelgI(kGrundlag, l->Normalbidrag ? 1 : l->NormalbidragPlusPct ? 2 : l->BelobPrivatAftale ? 3 : 0);
  VaelgI(kPeriode, l->BidragHeleAaret ? 1 : l->BidragDelAfAaret ? 2 : l->BidragEngangs ? 3 : 0);
  // Runs once the choices are in place and before the values: it can empty name, address and
  // amounts, and it puts its own dates in the period fields outside the part-year choice. The
  // stored values then replace these.
  AabnOgLukFelter();
  K("edtCprnr").Vaerdi = l->CPRKendt ? (l->CPR != 0 ? base::CprLongToStr(l->CPR) : std::string())
                                     : DatoTekst(l->PersonNavnFodselDato);
  VisModtager(*this, *l, l->Navn);
  K("PeriodeStart").Vaerdi = DatoTekst(l->DaekningPeriodeStart);
  K("PeriodeSlut").Vaerdi = DatoTekst(l->DaekningPeriodeSlut);
  K("OvcpfBetaltPrMaaned").Beloeb = l->BetaltPrMaaned;
  K("OvcpfBetaltIAaret").Beloeb = l->BetaltIAaret;
  K("OvcpfBidragDaab").Beloeb = l->BidragDaab;
  K("OvcpfBidragKonfirmation").Beloeb = l->BidragKonfirmation;
  K("OvcTillaegPct").Beloeb = l->ProcentTillaeg;
  // Beregn ran inside AabnOgLukFelter before the amounts above were loaded, so the stored sum
  // replaces the one it left.
  K("OvcpfSamletBelob").Beloeb = l->SamletBelob;
}

void UnderholdDialog::GemPost(int i) {
  auto* l = Post<cd::TSSpcUnderholdLinjeObj>(i);
  if (l == nullptr) return;
  if (const int t = ValgtI(kBidragType); t != 0) l->BidragType = t;
  l->CPRKendt = K("cbCPRkendt").Valgt ? 1 : 0;
  const std::string& nr = K("edtCprnr").Vaerdi;
  // One of the two identifications is kept and the other set to 0, so unticking the box and saving
  // discards the CPR number.
  if (l->CPRKendt) {
    l->CPR = base::StrToCprLong(nr);
    l->PersonNavnFodselDato = 0;
  } else {
    l->PersonNavnFodselDato = LaesDato(nr);
    l->CPR = 0;
  }
  GemModtager(*this, *l, l->Navn);
  l->DaekningPeriodeStart = LaesDato(K("PeriodeStart").Vaerdi);
  l->DaekningPeriodeSlut = LaesDato(K("PeriodeSlut").Vaerdi);
  l->BetaltPrMaaned = K("OvcpfBetaltPrMaaned").Beloeb;
  l->BetaltIAaret = K("OvcpfBetaltIAaret").Beloeb;
  l->BidragDaab = K("OvcpfBidragDaab").Beloeb;
  l->BidragKonfirmation = K("OvcpfBidragKonfirmation").Beloeb;
  l->BidragHeleAaret = K("rbBidragHeleAaret").Valgt;
  l->BidragDelAfAaret = K("rbDelAfAaret").Valgt;
  l->BidragEngangs = K("rbBidragEngangs").Valgt;
  l->Normalbidrag = K("rbNormalBidrag").Valgt;
  l->NormalbidragPlusPct = K("rbNormalbidragPlusPct").Valgt;
  l->BelobPrivatAftale = K("rbBelobPrivatAftale").Valgt;
  l->ProcentTillaeg = K("OvcTillaegPct").Beloeb;
  // Stored so that Beregn can add this record to the total while another one is selected, without
  // working it out again.
  l->SamletBelob = K("OvcpfSamletBelob").Beloeb;
}

bool UnderholdDialog::HarUgyldigDato(int i) const {
  const auto* l = Post<cd::TSSpcUnderholdLinjeObj>(i);
  if (l == nullptr) return false;
  // With a known CPR number the birth date is 0 and is not looked at. The period dates are checked
  // whichever period is chosen.
  return (!l->CPRKendt && l->PersonNavnFodselDato == base::kNoDayNo) || l->DaekningPeriodeStart == base::kNoDayNo ||
         l->DaekningPeriodeSlut == base::kNoDayNo;
}

void UnderholdDialog::AabnOgLukFelter() {
  const int type = ValgtI(kBidragType);
  const bool barn = type == cd::TSSpcUnderholdLinjeObj::kBoernebidrag;
  const bool aegte = type == cd::TSSpcUnderholdLinjeObj::kAegtefaellebidrag;
  const bool aftaegt = type == cd::TSSpcUnderholdLinjeObj::kAftaegtsydelse;
  PostKontrol& kendt = K("cbCPRkendt");
  // For aftægtsydelse the box is closed and unticked, so GemPost stores 0 as CPR number and
  // CprTjekAktiv is off.
  kendt.Aktiv = !aftaegt;
  if (aftaegt) kendt.Valgt = false;
  PostKontrol& nr = K("edtCprnr");
  if (barn || aegte) {
    nr.Aktiv = true;
    nr.Maske = kendt.Valgt ? kCprMaske : kFoedselsdatoMaske;
    nr.Tekst = kendt.Valgt ? "Angiv CPR-nummer" : "Angiv fødselsdato, navn og adresse";
    SaetAktiv({"edtNavn"}, !kendt.Valgt);
    SaetAktiv(kStruktur, !kendt.Valgt);
    if (kendt.Valgt) {
      Toem({"edtNavn"});
      Toem(kStruktur);
    }
  } else {
    SaetAktiv({"edtCprnr", "edtNavn"}, false);
    SaetAktiv(kStruktur, false);
    Toem({"edtNavn"});
  }
  const char* grundlag[] = {"rbNormalBidrag", "rbNormalbidragPlusPct", "rbBelobPrivatAftale"};
  PostKontrol& engangs = K("rbBidragEngangs");
  PostKontrol& prMaaned = K("OvcpfBetaltPrMaaned");
  PostKontrol& pct = K("OvcTillaegPct");
  // A one-off payment has no monthly basis: the three choices are closed and cleared, and the
  // monthly amount is set to 0. Otherwise the monthly amount can be typed under a private
  // agreement alone, since Beregn fills it for the two normal bases.
  if (barn) {
    for (const char* id : grundlag) {
      K(id).Aktiv = !engangs.Valgt;
      if (engangs.Valgt) K(id).Valgt = false;
    }
    if (engangs.Valgt) {
      prMaaned.Aktiv = false;
      prMaaned.Beloeb = 0;
    }
    if (K("rbNormalBidrag").Valgt || K("rbBelobPrivatAftale").Valgt) pct.Beloeb = 0;
    pct.Aktiv = K("rbNormalbidragPlusPct").Valgt;
    if (!engangs.Valgt) prMaaned.Aktiv = K("rbBelobPrivatAftale").Valgt;
  } else {
    for (const char* id : grundlag) K(id).Aktiv = false;
    // Beregn reads the basis for child maintenance alone, so this closed default does not affect
    // the sums of the other types.
    VaelgI(kGrundlag, 1);
    pct.Aktiv = false;
    pct.Beloeb = 0;
  }
  engangs.Aktiv = !aegte;
  if (aegte) engangs.Valgt = false;
  SaetAktiv({"rbBidragHeleAaret", "rbDelAfAaret"}, !aftaegt);
  // Has to precede the reading of rbDelAfAaret, so that a change to this type also closes the
  // period dates.
  if (aftaegt) VaelgI(kPeriode, 1);
  const bool del = K("rbDelAfAaret").Valgt;
  SaetAktiv({"PeriodeStart", "PeriodeSlut"}, del);
  // Maaneder reads the dates for the part-year choice alone, but GemPost stores these fixed ones
  // just like typed dates.
  if (!del) {
    K("PeriodeStart").Vaerdi = "01.01.2014";
    K("PeriodeSlut").Vaerdi = "31.12.2014";
  }
  // The two special contributions belong to a one-off child payment. They are zeroed otherwise
  // because Beregn adds them for a child without asking for the period.
  const bool saerlige = barn && engangs.Valgt;
  for (const char* id : {"OvcpfBidragKonfirmation", "OvcpfBidragDaab"}) {
    K(id).Aktiv = saerlige;
    if (!saerlige) K(id).Beloeb = 0;
  }
  // The child branch may have left the field closed, and the branch for the other types does not
  // touch it.
  if (aegte) prMaaned.Aktiv = true;
  if (aftaegt) {
    prMaaned.Aktiv = false;
    prMaaned.Beloeb = 0;
  }
  K("OvcpfBetaltIAaret").Aktiv = true;
  SaetAktiv({"OvcPrMaanedUdenFradrag", "OvcpfSamletBelob", "OvcpfBelobTilSelvangivelse"}, false);
  // Last, so that the sums are made from the amounts as they stand after the zeroing above.
  Beregn();
}

// The number of months a monthly amount counts for, with broken months as fractions. A one-off
// payment or no choice gives 0, so the monthly amount drops out of the sum; a missing or
// unreadable date gives 0 too.
double UnderholdDialog::Maaneder() const {
  if (K("rbBidragHeleAaret").Valgt) return 12;
  if (!K("rbDelAfAaret").Valgt) return 0;
  const std::string &fra = K("PeriodeStart").Vaerdi, &til = K("PeriodeSlut").Vaerdi;
  if (TomDato(fra) || TomDato(til)) return 0;
  const std::int32_t start = base::StrToDayNo(fra), slut = base::StrToDayNo(til);
  if (start < 0 || slut < 0) return 0;
  // Only the months of the income year count towards its deduction.
  const base::DayNo s = std::max(static_cast<base::DayNo>(start), cd::IndkomstaarStart());
  const base::DayNo e = std::min(static_cast<base::DayNo>(slut), cd::IndkomstaarSlut());
  // A period wholly outside the income year has its start after its end once it is cut, and counts
  // no months.
  if (s > e) return 0;
  const cd::MaanedsOpdeling o = cd::OpdelPeriodePaaAar(s, e);
  double m = o.heleMaaneder;
  // A broken month counts by its days: 2 whole months, 17 of 31 days at the start and 10 of 30 at
  // the end give 2 + 0.55 + 0.33 = 2.88. The tests keep a month length of 0 from being divided by.
  if (o.dageIStartMaaned > 0) m += static_cast<double>(o.foersteDelDage) / o.dageIStartMaaned;
  if (o.dageISlutMaaned > 0) m += static_cast<double>(o.sidsteDelDage) / o.dageISlutMaaned;
  return m;
}

void UnderholdDialog::Beregn() {
  const double m = Maaneder();
  const int type = ValgtI(kBidragType);
  PostKontrol& prMaaned = K("OvcpfBetaltPrMaaned");
  PostKontrol& uden = K("OvcPrMaanedUdenFradrag");
  PostKontrol& samlet = K("OvcpfSamletBelob");
  const double oevrigt = K("OvcpfBetaltIAaret").Beloeb;
  // Under a private agreement, or with no basis chosen, the typed monthly amount is left alone.
  // The percentage raises the base amount and not the supplement: 50 percent gives 1.5 times the
  // base plus one supplement.
  if (type == cd::TSSpcUnderholdLinjeObj::kBoernebidrag) {
    if (K("rbBidragEngangs").Valgt)
      prMaaned.Beloeb = 0;
    else if (K("rbNormalBidrag").Valgt)
      prMaaned.Beloeb = kNormalbidragGrundbeloeb + kNormalbidragTillaeg;
    else if (K("rbNormalbidragPlusPct").Valgt)
      prMaaned.Beloeb = Rund((K("OvcTillaegPct").Beloeb + 100) * kNormalbidragGrundbeloeb / 100 + kNormalbidragTillaeg);
    // The supplement gives no deduction. Taking the smaller amount keeps the monthly part from
    // going below 0 when less than the supplement is paid. If the supplement were 150, then 1150 a
    // month for 6 months would give 6900 - 900 = 6000, and 100 a month would give 0.
    uden.Beloeb = std::min(kNormalbidragTillaeg, prMaaned.Beloeb);
    samlet.Beloeb = Rund(prMaaned.Beloeb * m - uden.Beloeb * m + K("OvcpfBidragKonfirmation").Beloeb +
                         K("OvcpfBidragDaab").Beloeb + oevrigt);
  } else if (type == cd::TSSpcUnderholdLinjeObj::kAegtefaellebidrag) {
    // Nothing is held back for a spouse: 1000 a month for 6 months and 500 in other amounts give
    // 6500.
    uden.Beloeb = 0;
    samlet.Beloeb = oevrigt + Rund(prMaaned.Beloeb * m);
  } else {
    uden.Beloeb = 0;
    samlet.Beloeb = oevrigt;
  }
  double total = samlet.Beloeb;
  // The other records count with the sum GemPost stored for them, not with a fresh calculation.
  for (int i = 0; i < Antal(); ++i)
    if (i != Valgt())
      if (auto* l = Post<cd::TSSpcUnderholdLinjeObj>(i)) total += l->SamletBelob;
  K("OvcpfBelobTilSelvangivelse").Beloeb = total;
}

// ---- service deduction

namespace {
constexpr int kArbejde = 1, kBolig = 2, kUdlejning = 3, kNummer = 4;

// VAT is added for a Danish business (a CVR number) unless the home lies abroad.
double MomsFaktor(bool cvr, bool udland) { return cvr && !udland ? 1.25 : 1; }
}  // namespace

ServicefradragDialog::ServicefradragDialog() {
  Titel = "Servicefradrag";
  Hjaelp = 1320;
  const char* arbejde = "Typen af arbejde ";
  Tilfoej(Valg("rbRenVin", arbejde, kArbejde, "Rengøring og vinduespudsning"));
  Tilfoej(Valg("rbBarn", arbejde, kArbejde, "Børnepasning"));
  Tilfoej(Valg("rbHave", arbejde, kArbejde, "Havearbejde"));
  Tilfoej(Valg("rbVedlEnergi", arbejde, kArbejde, "Vedligeholdelse - energibesparende"));
  Tilfoej(Valg("rbVedlOvr", arbejde, kArbejde, "Vedligeholdelse i øvrigt"));
  const char* bolig = "Boligtype ";
  // The home abroad must stay third in its group, because Beregn tests the stored BoligType for 3.
  Tilfoej(Valg("rbHelaarsbolig", bolig, kBolig, "Helårsbolig"));
  Tilfoej(Valg("rbFritidsboligDk", bolig, kBolig, "Fritidsbolig i Danmark"));
  Tilfoej(Valg("rbFritidsboligUdl", bolig, kBolig, "Fritidsbolig i udlandet"));
  const char* udlejning = "Udlejning af fritidsbolig  ";
  Tilfoej(Valg("rbUdlejet", udlejning, kUdlejning, "Boligen har været udlejet i 2014"));
  Tilfoej(Valg("rbIkkeUdlejet", udlejning, kUdlejning, "Boligen har ikke været udlejet i 2014"));
  const char* nummer = "CPR, CVR eller VAT ";
  Tilfoej(Valg("rbCpr", nummer, kNummer, "Angiv CPR-nummer"));
  Tilfoej(Valg("rbCvr", nummer, kNummer, "Angiv CVR-nummer"));
  Tilfoej(Valg("rbVat", nummer, kNummer, "Angiv VAT-nummer/personidentifikation"));
  Tilfoej(Felt("edtCprnr", KontrolArt::Nummer, nummer, "Cpr-nr., CVR-nr. eller VAT nr.", kHjNummer));
  Tilfoej(Felt("BetalingsDato", KontrolArt::Dato, "", "Betalingsdato", kHjDato));
  Tilfoej(Felt("OvcpfBetaltBelobExMoms", KontrolArt::Beloeb, "",
               "Udgift til arbejdsløn, skriv beløbet uden moms i hele kroner", kHjBeloeb));
  Tilfoej(Felt("OvcpfBetaltBelobInklMoms", KontrolArt::Total, "", "Beløb inkl moms", kHjBeloeb));
  Tilfoej(Felt("OvcpfBelobTilSelvangivelse", KontrolArt::Total, "", "Samlet beløb til rubrik 460/felt 460", kHjBeloeb));
}

std::unique_ptr<cd::TSSpcObj> ServicefradragDialog::NyPost() const {
  return std::make_unique<cd::TSSpcServicefradragLinjeObj>();
}

bool ServicefradragDialog::CprTjekAktiv() const { return K("rbCpr").Valgt; }

void ServicefradragDialog::VisPost(int i) {
  auto* l = Post<cd::TSSpcServicefradragLinjeObj>(i);
  if (l == nullptr) return;
  VaelgI(kBolig, l->BoligType);
  VaelgI(kUdlejning, l->Udlejning);
  VaelgI(kArbejde, l->ArbejdstypeKode);
  VaelgI(kNummer, l->CPRellerCVRellerVATType);
  AabnOgLukFelter();
  K("edtCprnr").Vaerdi = l->ModtagerCPRellerCVRellerVAT.GetValue();
  K("OvcpfBetaltBelobExMoms").Beloeb = l->AngivelseBeloeb;
  K("BetalingsDato").Vaerdi = DatoTekst(l->BetalingDato);
}

void ServicefradragDialog::GemPost(int i) {
  auto* l = Post<cd::TSSpcServicefradragLinjeObj>(i);
  if (l == nullptr) return;
  if (const int t = ValgtI(kBolig); t != 0) l->BoligType = t;
  if (const int t = ValgtI(kUdlejning); t != 0) l->Udlejning = t;
  if (const int t = ValgtI(kArbejde); t != 0) l->ArbejdstypeKode = t;
  if (const int t = ValgtI(kNummer); t != 0) l->CPRellerCVRellerVATType = t;
  l->ModtagerCPRellerCVRellerVAT.SetValue(K("edtCprnr").Vaerdi);
  // Stored without VAT; Beregn adds it again from the number type and home type stored beside it.
  l->AngivelseBeloeb = K("OvcpfBetaltBelobExMoms").Beloeb;
  l->BetalingDato = LaesDato(K("BetalingsDato").Vaerdi);
}

bool ServicefradragDialog::HarUgyldigDato(int i) const {
  const auto* l = Post<cd::TSSpcServicefradragLinjeObj>(i);
  return l != nullptr && l->BetalingDato == base::kNoDayNo;
}

void ServicefradragDialog::AabnOgLukFelter() {
  PostKontrol& nr = K("edtCprnr");
  const int nummer = ValgtI(kNummer);
  nr.Maske = nummer == 1 ? kCprMaske : "";
  nr.Tekst = nummer == 1   ? "Angiv CPR-nummer"
             : nummer == 3 ? "Angiv VAT-nummer/personidentifikation"
                           : "Angiv CVR-nummer";
  // Also true when no home type is chosen, so the rental choices are open until a whole-year home
  // is picked.
  const bool fritid = !K("rbHelaarsbolig").Valgt;
  SaetAktiv({"rbUdlejet", "rbIkkeUdlejet"}, fritid);
  // A whole-year home counts as not rented out, so GemPost stores 2 for it.
  if (!fritid) VaelgI(kUdlejning, 2);
  SaetAktiv({"OvcpfBetaltBelobInklMoms", "OvcpfBelobTilSelvangivelse"}, false);
  Beregn();
}

void ServicefradragDialog::Beregn() {
  PostKontrol& inkl = K("OvcpfBetaltBelobInklMoms");
  // An amount of 1000 becomes 1250 for a CVR number, and stays 1000 for a CPR or VAT number or a
  // home abroad.
  inkl.Beloeb = Rund(K("OvcpfBetaltBelobExMoms").Beloeb * MomsFaktor(K("rbCvr").Valgt, K("rbFritidsboligUdl").Valgt));
  double total = inkl.Beloeb;
  // The other records are worked out again from their stored number and home types, and rounded
  // one by one like the amount shown, so the total equals the sum of the amounts seen record by
  // record.
  for (int i = 0; i < Antal(); ++i)
    if (i != Valgt())
      if (auto* l = Post<cd::TSSpcServicefradragLinjeObj>(i))
        total += Rund(l->AngivelseBeloeb * MomsFaktor(l->CPRellerCVRellerVATType == cd::TSSpcServicefradragLinjeObj::kCVR,
                                                      l->BoligType == 3));
  K("OvcpfBelobTilSelvangivelse").Beloeb = total;
}

}  // namespace quarel::tax_forms
