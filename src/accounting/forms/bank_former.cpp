/*
 * Describes two windows over the same list of bank accounts: one for the accounts, one for their
 * interest income and expenses. The account window shows net interest and locks it where the
 * interest is specified, because the figures then come from the interest window. Opening that
 * window runs OverfoerBankRenter, which marks the accounts as specified. Closing it runs
 * LukBankRenter, which clears the mark where the interest object is empty and puts the old net
 * interest back. Entry 0 of the list stands for the total, so both functions start at 1.
 */
#include "accounting/forms/bank_former.h"

#include "accounting/calc/bank.h"
#include "accounting/forms/indkomst_former.h"
#include "accounting/forms/skaerm_tabeller.h"

namespace quarel::accounting::forms {

namespace {

using B = TBankMlmObj;

constexpr PRSkaermType kBankMlm = 23, kBankRnt = 24;
// The highest type code, used by the two range tests in LavBankMlm. The chooser there lists the
// codes 1 to 5 by itself, so a new type has to change both places.
constexpr int kTyper = 5;
constexpr const char* kStudielaanRente = "For Studielån_skal renteudgiften angives negativt";

// Makes the list on first use, so the hooks below can count on a reference, and a customer without
// accounts simply gives no sum rows.
base::TObjList& Konti(TAcctContext& k) {
  if (!k.Kunde.BankMlmListe) k.Kunde.BankMlmListe = std::make_unique<base::TObjList>();
  return *k.Kunde.BankMlmListe;
}

const B& Konto(TAcctContext& k, int r) { return Konti(k).ItemAs<B>(r); }

// Shared by both tables; a new account starts with the full share of 100, the same value fuldAndel
// sets.
std::unique_ptr<TBasisObj> NyKonto() {
  auto b = std::make_unique<B>();
  b->Andel1 = 100;
  return b;
}

ListeKolonne Fortegn(ListeKolonne k) {
  k = MedFortegn(std::move(k));
  k.bredde = 86;
  return k;
}

ListeFormTabel LavBankMlm() {
  ListeFormTabel t;
  t.type = kBankMlm;
  t.slags = FormSlags::Kunde;
  t.faerdigMaerke = true;
  t.sortering = SortListe::BankMlm;
  t.liste = [](TAcctContext& k, int) -> base::TObjList& { return Konti(k); };
  t.nyPost = NyKonto;
  ListeKolonne typeKolonne = TalKolonne(&B::FType, 1, 43);
  typeKolonne.vaelger = Vaelger::Type;
  typeKolonne.koder = {1, 2, 3, 4, 5};
  typeKolonne.kodeTekster = {"Bankkonti", "Studielån", "Pantebreve i depot",
                             "Pantebreve ej i depot og anden privat gæld", "Offentlig gæld"};
  typeKolonne.vaelgerTitel = "Vælg type";
  typeKolonne.vaelgerHjaelp = 8300;
  // A bank account's part-year settings are not stored: the column never shows.
  ListeKolonne delAar = NoteKolonne();
  delAar.bredde = 37;
  delAar.skjul = Skjul::Altid;
  delAar.laast = true;
  ListeKolonne regNr = TalKolonne(&B::RegNr, 8, 68, Skjul::Id);
  ListeKolonne kontoNr = TekstKolonne(&B::KontoNr, 117);
  kontoNr.maxLength = 15;
  kontoNr.skjul = Skjul::Id;
  ListeKolonne primo = Fortegn(BeloebKolonne(&B::Formue, 2));
  // The positions are used as numbers further down: 1 is the share, 2 the type, 5 and 7 this
  // year's and last year's net interest, 6 the hidden part-year column. The lock list of 12 has
  // one flag per column and must grow with this list.
  t.kolonner = {TekstKolonne(&B::Tekst, 135),
                AndelKolonne(&B::Andel1),
                typeKolonne,
                Fortegn(BeloebKolonne(&B::Formue, 1)),
                primo,
                Fortegn(BeloebKolonne(&B::NettoRente, 1)),
                delAar,
                Fortegn(BeloebKolonne(&B::NettoRente, 2, Skjul::SidsteAar)),
                regNr,
                kontoNr,
                BilagKolonne(),
                NoteKolonne()};
  t.andelKolonne = 1;
  t.fuldAndel = [](TBasisObj& i) { dynamic_cast<B&>(i).Andel1 = 100; };
  t.graaTotal = true;
  t.kanSlettes = [](TAcctContext& k, int, int r) { return KanBankMlmSlettes(k, r); };
  // The part-year settings of this year's net interest (the column stays hidden).
  t.andenHandlingKolonne = 6;
  t.knapper = {{Undervindue::Eget, "RenteBtn", "R&enter...", "", false, false}};
  // A specified interest is typed in the interest window: both net-interest cells are its result.
  t.laase = [](TAcctContext& k, int, int r) {
    std::vector<bool> laast(12, false);
    if (ErBankRenteSpec(k, r)) laast[5] = laast[7] = true;
    return laast;
  };
  t.summer = [](TAcctContext& k, int visning) {
    // Recalculates before reading, then sends the figures in the order 1, 3, 2, 4, 5; a cell's
    // position in the row is therefore not the figure's number.
    BeregnSumBankMlm(k, false);
    const TSumBankMlmObj& s = k.Sum.SumBankMlm;
    const int konti = Konti(k).Count();
    std::vector<SumRaekke> raekker;
    for (int r = 0; r < konti; ++r)
      raekker.push_back({{false, r == 0 ? "I alt" : Konto(k, r).Tekst},
                         {true, {}, s.GetBeloeb1(visning, r)},
                         {true, {}, s.GetBeloeb3(visning, r)},
                         {true, {}, s.GetBeloeb2(visning, r)},
                         {true, {}, s.GetBeloeb4(visning, r)},
                         {true, {}, s.GetBeloeb5(visning, r)}});
    return raekker;
  };
  t.sumBredder = {273, 86, 86, 86, 86, 86};
  t.ugyldigtValg = [](TAcctContext&, const TBasisObj& i, int) {
    const auto type = dynamic_cast<const B&>(i).FType;
    return type < 1 || type > kTyper;
  };
  // The type is tested first, so a line that fails both tests reports its type; 2 and 5 are the
  // columns the errors point at.
  t.kontrol = [](TAcctContext& k, int, int r) -> std::optional<LinjeFejl> {
    const auto type = Konto(k, r).FType;
    if (type < 1 || type > kTyper) return LinjeFejl{"Ugyldig type", 2};
    if (!KontrollerStudielaanRente(k, r, false)) return LinjeFejl{kStudielaanRente, 5};
    return std::nullopt;
  };
  // A student loan's positive net interest is told as soon as either year's is typed.
  t.efterRedigering = [](TAcctContext& k, int, int r, int c) {
    return (c != 5 && c != 7) || KontrollerStudielaanRente(k, r, true);
  };
  return t;
}

// A figure of an account's interest object.
ListeKolonne RenteKolonne(Amounts<2> TBankRntObj::*felt, int aar) {
  ListeKolonne k;
  k.kind = ui::CellKind::Amount;
  k.bredde = 98;
  k.skjul = aar == 2 ? Skjul::SidsteAar : Skjul::Aldrig;
  // The outer parentheses are needed because [aar] would otherwise bind to felt instead of to the
  // amounts it selects. The account is expected to own an interest object.
  k.tal = [felt, aar](const TBasisObj& i) { return (*dynamic_cast<const B&>(i).BankRntObj.*felt)[aar]; };
  k.saetTal = [felt, aar](TBasisObj& i, double v) { (*dynamic_cast<B&>(i).BankRntObj.*felt)[aar] = v; };
  return k;
}

ListeFormTabel LavBankRnt() {
  using R = TBankRntObj;
  ListeFormTabel t;
  t.type = kBankRnt;
  t.slags = FormSlags::KundeModal;
  t.linieKnapper = false;
  t.graaTotal = true;
  t.sortering = SortListe::BankRnt;
  t.liste = [](TAcctContext& k, int) -> base::TObjList& { return Konti(k); };
  t.nyPost = NyKonto;
  ListeKolonne tekst = TekstKolonne(&B::Tekst, 172);
  tekst.laast = true;
  ListeKolonne kontoNr = TekstKolonne(&B::KontoNr, 117);
  kontoNr.maxLength = 15;
  kontoNr.skjul = Skjul::Id;
  kontoNr.laast = true;
  // The voucher number and the note are the interest object's.
  ListeKolonne bilag = BilagKolonne();
  bilag.tal = [](const TBasisObj& i) { return static_cast<double>(dynamic_cast<const B&>(i).BankRntObj->BilagNr); };
  bilag.saetTal = [](TBasisObj& i, double v) {
    dynamic_cast<B&>(i).BankRntObj->BilagNr = static_cast<std::uint16_t>(v);
  };
  ListeKolonne note = NoteKolonne();
  note.tal = [](const TBasisObj& i) { return static_cast<double>(dynamic_cast<const B&>(i).BankRntObj->NoteBool); };
  t.noteDel = [](TBasisObj& i) -> TBasisObj& { return *dynamic_cast<B&>(i).BankRntObj; };
  t.kolonner = {tekst,
                kontoNr,
                RenteKolonne(&R::Indtaegt, 1),
                RenteKolonne(&R::Udgift, 1),
                RenteKolonne(&R::Indtaegt, 2),
                RenteKolonne(&R::Udgift, 2),
                bilag,
                note};
  // The cursor starts on the first figure; Enter from the last column goes on in column 1 of the next account.
  t.foersteInput = 2;
  t.enterKolonne = 1;
  // A student loan earns no interest; last year's figures of an account taken over are last year's own.
  t.laase = [](TAcctContext& k, int, int r) {
    std::vector<bool> laast(8, false);
    const bool studielaan = ErStudielaan(k, r);
    const bool overfoert = Konto(k, r).Transfered != 0;
    // Columns 2 and 4 are the income of this year and last year, 5 is last year's expense. Neither
    // condition locks this year's expense in column 3.
    laast[2] = studielaan;
    laast[4] = studielaan || overfoert;
    laast[5] = overfoert;
    return laast;
  };
  t.vedAabning = [](TAcctContext& k, int) { OverfoerBankRenter(k); };
  t.normaliser = [](TAcctContext& k, int) { BeregnBankRenter(k); };
  t.vedLukningPrPost = [](TAcctContext& k, int, const ListeFormTabel::KopiAf& kopi) { LukBankRenter(k, kopi); };
  // Clears an account's interest by giving it a fresh object, and the assignment frees the old
  // one; the account itself stays in the list both windows share.
  t.nulstil = [](TAcctContext& k, int, int r) { Konti(k).ItemAs<B>(r).BankRntObj = std::make_unique<R>(); };
  t.summer = [](TAcctContext& k, int) {
    BeregnSumBankRnt(k);
    const TSumBankRntObj& s = k.Sum.SumBankRnt;
    const int konti = Konti(k).Count();
    std::vector<SumRaekke> raekker;
    for (int r = 0; r < konti; ++r)
      raekker.push_back(
          {{false, r == 0 ? "I alt" : Konto(k, r).Tekst}, {true, {}, s.GetBeloeb1(r)}, {true, {}, s.GetBeloeb2(r)}});
    return raekker;
  };
  t.sumBredder = {542, 98, 98};
  t.sumSidsteAar = {2};
  return t;
}

}  // namespace

const ListeFormTabel& BankMlmTabel() {
  static const ListeFormTabel t = LavBankMlm();
  return t;
}

const ListeFormTabel& BankRntTabel() {
  static const ListeFormTabel t = LavBankRnt();
  return t;
}

void OverfoerBankRenter(TAcctContext& k) {
  base::TObjList& konti = Konti(k);
  for (int a = 1; a < konti.Count(); ++a) {
    B& b = konti.ItemAs<B>(a);
    // The mark is tested here and set at the end of the loop, so an account already specified,
    // also by an earlier call, is not taken over again.
    if (b.RenteSpecBool == 0) {
      OverfoerSidsteAarRenteBank(k, a);
      TBankRntObj& rente = *b.BankRntObj;
      // Specified from now on, this year's net interest would become income minus expense, both 0.
      if (b.Transfered != 0 && !rente.IsEmpty() && rente.Indtaegt[1] == 0 && rente.Udgift[1] == 0) {
        // A net interest of -500 goes in as an expense of 500, and income minus expense gives -500
        // again; 0 or more goes in as income.
        if (b.NettoRente[1] >= 0) rente.Indtaegt[1] = b.NettoRente[1];
        else rente.Udgift[1] = -b.NettoRente[1];
      }
    }
    b.RenteSpecBool = 1;
  }
}

void LukBankRenter(TAcctContext& k, const ListeFormTabel::KopiAf& kopi) {
  base::TObjList& konti = Konti(k);
  for (int a = 1; a < konti.Count(); ++a) {
    B& b = konti.ItemAs<B>(a);
    const bool tom = b.BankRntObj->IsEmpty();
    b.RenteSpecBool = tom ? 0 : 1;
    // The earlier copy is looked up only for an empty interest object and only when kopi is set;
    // without a match both years keep their present values. An account that opened at -500 and
    // ends empty gets -500 back rather than the 0 that income minus expense would give.
    const auto* foer = tom && kopi ? dynamic_cast<const B*>(kopi(b)) : nullptr;
    if (foer != nullptr) {
      b.NettoRente[1] = foer->NettoRente[1];
      b.NettoRente[2] = foer->NettoRente[2];
    }
  }
}

}  // namespace quarel::accounting::forms
