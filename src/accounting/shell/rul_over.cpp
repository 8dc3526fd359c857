/*
 * Carries last year's customer into the new year by moving its yearly columns one step back and
 * marking its items as transferred. The customer waits in one program-wide holder:
 * LaesSidsteAarsKunde fills it, RulRegnskabsaarOver rolls it in place, and SkiftTilSidsteAarsKunde
 * moves it out to become the current customer. The calls belong in that order, since the last two
 * do nothing with an empty holder and the switch does not roll by itself. The rolling goes through
 * the two persons first and then the customer's own lists.
 */
#include "accounting/shell/rul_over.h"

#include "accounting/asset_items.h"
#include "accounting/calc/shared.h"
#include "accounting/capital_items.h"
#include "accounting/loan_items.h"
#include "accounting/property_items.h"
#include "accounting/securities.h"
#include "base/shared_file.h"

namespace quarel::accounting {
namespace {

// Roll: each column takes the one before it, column 1 emptied. Keep: column 1 stays.
template <class A>
void Rul(A& a, bool behold = false) {
  // Columns count from 1, and the loop runs from the last one down so that each value is read
  // before it is overwritten: 10, 20, 30 becomes 0, 10, 20 and the oldest figure drops out. With
  // behold the result is 10, 10, 20.
  for (int c = static_cast<int>(std::tuple_size_v<decltype(a.v)>); c >= 2; --c) a[c] = a[c - 1];
  if (!behold) a[1] = {};
}
template <class... A>
void RulAlle(A&... a) {
  (Rul(a), ...);
}
// Only columns 1 and 2 of a three-column amount.
void Rul2Af3(Amounts<3>& a) {
  // Column 3 keeps its value: 10, 20, 30 becomes 0, 10, 30. Column 2 must be filled before column
  // 1 is cleared.
  a[2] = a[1];
  a[1] = 0;
}

// Every item of a list, from start (0 or 1), of class T.
template <class T, class F>
void HverPost(base::TObjList* list, int start, F f) {
  // A customer need not have every list, so a null one counts as empty. Entries of another class
  // are passed over, and with start 1 item 0 stays untouched.
  if (list == nullptr) return;
  for (std::int32_t i = start; i < list->Count(); ++i)
    if (auto* item = dynamic_cast<T*>(list->GetItem(i))) f(*item);
}

void RulTilAfg(base::TObjList* list, int start) {
  HverPost<TTilAfgObj>(list, start, [](TTilAfgObj& t) {
    MarkerOverfoert(t);
    Rul(t.Tal);
  });
}

void MarkerHandler(TVPapirObj& p) {
  // The trades are only marked; their amounts are neither moved nor cleared.
  HverPost<TBasisObj>(p.TilAfgListe.get(), 1, [](TBasisObj& h) { MarkerOverfoert(h); });
}

// The security part; kun1: the quoted rate of column 1 alone becomes 100.
void RulVPapir(TVPapirObj& p, bool alleKurser) {
  MarkerOverfoert(p);
  RulAlle(p.Nominel, p.KursValue, p.AnskafSum, p.Realiseret, p.TilNominel, p.TilKursValue, p.AfgNominel, p.AfgKursValue,
          p.KursRegAfgang, p.KursRegBehold);
  // The rates are set, not rolled. With alleKurser, as for TObligationObj, columns 1 to 3 all
  // become 100; otherwise only column 1 does, and columns 2 and 3 keep their rates.
  for (int c = 1; c <= (alleKurser ? 3 : 1); ++c) p.Kurs[c] = 100;
  MarkerHandler(p);
}

// exAar must already hold the figures of the year being closed, because the tax part below reads
// them.
void RulPerson(TPersonObj& p, const TExAarTalObj& exAar, int person) {
  HverPost<TLonIndkObj>(p.LonIndkList.get(), 1, [](TLonIndkObj& l) {
    MarkerOverfoert(l);
    RulAlle(l.Indkomst, l.AMBidrag, l.SPBidrag, l.ASkat);
  });
  HverPost<TPersGoderObj>(p.PersGoderList.get(), 1, [](TPersGoderObj& l) {
    MarkerOverfoert(l);
    Rul(l.Indkomst);
  });
  HverPost<TJubiIndkObj>(p.JubiIndkListe.get(), 1, [](TJubiIndkObj& l) {
    MarkerOverfoert(l);
    RulAlle(l.Indkomst, l.Pension, l.Ting);
  });
  HverPost<TAfskrivningObj>(p.AfskrivningList.get(), 1, [](TAfskrivningObj& l) {
    MarkerOverfoert(l);
    Rul(l.Indkomst);
  });
  if (TForskudtIndkObj* f = p.ForskudtIndkObj.get()) {
    MarkerOverfoert(*f);
    // This single object has no columns to roll, so its amounts and SEnr start again from 0.
    f->Indkomst = f->AMBidrag = f->SPBidrag = f->Jubi = 0;
    f->SEnr = 0;
  }
  HverPost<TFradrObj>(p.PersFradrList.get(), 1, [](TFradrObj& l) {
    MarkerOverfoert(l);
    Rul(l.Indkomst);
  });
  if (base::TObjList* so = p.SoIndkList.get()) {
    HverPost<TSoIndkObj>(so, 1, [](TSoIndkObj& l) {
      MarkerOverfoert(l);
      RulAlle(l.IndkomstTilFradrag, l.Indkomst, l.AMBidrag, l.SPBidrag, l.ASkat);
      l.Dage = 0;
    });
    // Entries without a SkNr are removed after the roll. Going backwards keeps the indexes of the
    // entries still to be visited valid after a Delete, and item 0 is never considered.
    for (std::int32_t i = so->Count() - 1; i >= 1; --i)
      if (const auto* l = dynamic_cast<const TSoIndkObj*>(so->GetItem(i)); l != nullptr && l->SkNr == 0) so->Delete(i);
  }
  HverPost<TFradrObj>(p.LignFradrList.get(), 1, [](TFradrObj& l) {
    MarkerOverfoert(l);
    Rul(l.Indkomst);
  });
  if (TBSkatObj* b = p.BSkatObj.get()) {
    MarkerOverfoert(*b);
    RulAlle(b->Indbetalt, b->Tilbagebetalt, b->Primo, b->Paalignet, b->Betalt);
  }
  if (TBSkatAmbiObj* b = p.BSkatAmbiObj.get()) {
    MarkerOverfoert(*b);
    RulAlle(b->Primo, b->Paalignet, b->Betalt);
  }
  constexpr int kRestskat = 24;  // the kind "Restskat" of the year figures
  if (TSkatObj* s = p.SkatObj.get()) {
    MarkerOverfoert(*s);
    RulAlle(s->RestSkat, s->Primo, s->Tilgode, s->Skyldig, s->TilgodeKapSkat, s->SkyldigKapSkat, s->Betalt,
            s->Udbetalt);
    // Column 2 is taken from the closed year's figures with the sign turned: a Restskat of 5000
    // gives -5000 here.
    s->BerTilgodeSkyldig[2] = -exAar.GetTal(person, kRestskat);
    s->BerTilgodeSkyldig[1] = 0;
  }
  if (TSkatAmbiObj* s = p.SkatAmbiObj.get()) {
    MarkerOverfoert(*s);
    RulAlle(s->Primo, s->Tilgode, s->Skyldig, s->TilgodeKapSkat, s->SkyldigKapSkat, s->Betalt, s->Udbetalt);
    // Unlike SkatObj, nothing is fetched from the year figures here; both columns are simply
    // cleared.
    s->BerTilgodeSkyldig[1] = s->BerTilgodeSkyldig[2] = 0;
  }
}

void RulKundensLister(TRKundeObj& k) {
  HverPost<TVirkTalObj>(k.VirkTalListe.get(), 0, [](TVirkTalObj& v) {
    MarkerOverfoert(v);
    // A principle is a choice, not an amount, so the new year starts with last year's value
    // instead of an empty column. The percentages and BundFraBool below are kept the same way.
    Rul(v.VurdPrin, true);
    RulAlle(v.Formue, v.Resultat, v.ResultatDrift, v.PrivatAnd, v.KontHaevet, v.Indskud, v.FormueBev);
  });
  HverPost<THenlaeggelseObj>(k.HenlagtListe.get(), 0, [](THenlaeggelseObj& h) {
    MarkerOverfoert(h);
    RulAlle(h.Henlag, h.TilAfg, h.AContoSkat, h.UdsSkat);
    Rul(h.UdsSkatPct, true);
  });
  HverPost<TIndkomstUdligningObj>(k.IndkUdlignList.get(), 0, [](TIndkomstUdligningObj& u) {
    MarkerOverfoert(u);
    RulAlle(u.Henlag, u.Tilgang, u.Afgang, u.AContoSkat, u.UdsSkat);
    Rul(u.UdsSkatPct, true);
  });
  HverPost<TEjendomObj>(k.EjendomsListe.get(), 1, [](TEjendomObj& e) {
    MarkerOverfoert(e);
    RulAlle(e.Vurdering, e.SKEjdFradrag);
    if (TAnskSalgObj* a = e.AnskSalgObj.get()) {
      MarkerOverfoert(*a);
      RulAlle(a->TilAfgang, a->AnskafSum, a->SalgSum, a->ProfitTilSK);
      // This list is rolled from item 0, although the property list around it starts at 1; check
      // the start value for each list when adding one.
      RulTilAfg(a->TilAfgListe.get(), 0);
    }
    if (TUdlejObj* u = e.UdlejObj.get()) {
      RulAlle(u->BundFradrag, u->RestFradrag);
      Rul(u->BundFraBool, true);
      for (base::TObjList* list : {u->IndtaegtList.get(), u->UdgiftList.get()})
        HverPost<TUdlejIndtaegtObj>(list, 1, [](TUdlejIndtaegtObj& l) {
          MarkerOverfoert(l);
          Rul(l.Tal);
        });
    }
  });
  HverPost<TBankMlmObj>(k.BankMlmListe.get(), 1, [](TBankMlmObj& b) {
    MarkerOverfoert(b);
    RulAlle(b.Formue, b.NettoRente);
    if (TBankRntObj* r = b.BankRntObj.get()) {
      MarkerOverfoert(*r);
      RulAlle(r->Indtaegt, r->Udgift);
    }
  });
  HverPost<TKontantObj>(k.KontantListe.get(), 1, [](TKontantObj& c) {
    MarkerOverfoert(c);
    Rul(c.Tal);
  });
  for (base::TObjList* list : {k.DivGaeldListe.get(), k.TilgodeListe.get()})
    HverPost<TDivKapObj>(list, 1, [](TDivKapObj& d) {
      MarkerOverfoert(d);
      RulAlle(d.Tal, d.Rente);
    });
  HverPost<TPrioritetObj>(k.PrioritetsListe.get(), 1, [](TPrioritetObj& p) {
    MarkerOverfoert(p);
    RulAlle(p.Formue, p.Rente);
    // These two flags have no columns and are cleared for the new year, while the amounts of the
    // objects below are rolled and kept one column back.
    p.OptagSpecBool = p.IndfriSpecBool = 0;
    if (TPriOptagObj* o = p.OptagObj.get()) {
      MarkerOverfoert(*o);
      RulAlle(o->NomBelob, o->Provenu, o->Omkostning);
    }
    if (TPriIndfriObj* i = p.IndfriObj.get()) {
      MarkerOverfoert(*i);
      RulAlle(i->RestGaeld, i->Indfriet, i->Omkostning);
    }
    if (TKursObj* ku = p.KursObj.get()) {
      MarkerOverfoert(*ku);
      RulAlle(ku->RestGaeld, ku->KursValue, ku->Kurs);
    }
    if (TPriKreditObj* kr = p.KreditObj.get()) {
      MarkerOverfoert(*kr);
      RulAlle(kr->Fradrag, kr->Skattepligt, kr->EjSkattepligt);
    }
  });
  HverPost<TObligationObj>(k.ObligationsListe.get(), 1, [](TObligationObj& o) {
    // The fields of the security's own class are rolled here and the shared ones in RulVPapir,
    // which also marks the item. A field listed in both places would move two columns.
    RulAlle(o.RenteInd, o.HandelsRente, o.SKKursAvance);
    RulVPapir(o, true);
  });
  HverPost<TPanteBrevObj>(k.PantebrevListe.get(), 1, [](TPanteBrevObj& p) {
    RulAlle(p.RenteInd, p.SKKursAvance);
    RulVPapir(p, false);
  });
  HverPost<TAktieObj>(k.AktieListe.get(), 1, [](TAktieObj& a) {
    RulAlle(a.AktIndGev, a.AktIndTab, a.KapIndGev, a.KapIndTab, a.UdbytteMed, a.UdbytteUden);
    RulVPapir(a, false);
  });
  HverPost<TInvesteringObj>(k.InvesteringsListe.get(), 1, [](TInvesteringObj& i) {
    RulAlle(i.AktIndGev, i.AktIndTab, i.KapIndGev, i.KapIndTab, i.AktIndUdlod, i.AktIndUdlodEjUSkat, i.KapIndUdlod,
            i.EjSKUdlod, i.KapIndUdlodEjUSkat, i.EjSkUdlodEjUSkat);
    RulVPapir(i, false);
  });
  HverPost<TAnpartObj>(k.AnpartsListe.get(), 1, [](TAnpartObj& a) {
    MarkerOverfoert(a);
    RulAlle(a.Formue, a.Underskud, a.Resultat, a.Udlodning, a.Indskud, a.Bevaegelse, a.ResOphoer);
    RulTilAfg(a.BevList.get(), 1);
  });
  HverPost<TAktivObj>(k.AktivListe.get(), 1, [](TAktivObj& a) {
    MarkerOverfoert(a);
    RulAlle(a.Formue, a.Afskrivning, a.TilAfgang, a.KapBevaeg, a.DriftUdg, a.KorGodtGor, a.ErhvervDel, a.PrivatDel,
            a.TotalSalg, a.SKGevTab, a.EjSKGevTab, a.TotalSalgBool);
    for (base::TObjList* list : {a.TilAfgListe.get(), a.KapBevListe.get(), a.DriftUdgListe.get()}) RulTilAfg(list, 0);
  });
  HverPost<TUbeskattetObj>(k.UbeskattetListe.get(), 1, [](TUbeskattetObj& u) {
    MarkerOverfoert(u);
    // Tal moves only its first two columns, whereas Afgift is rolled in full.
    Rul2Af3(u.Tal);
    Rul(u.Afgift);
  });
  HverPost<TKontantObj>(k.ForbrugListe.get(), 1, [](TKontantObj& c) {
    MarkerOverfoert(c);
    Rul(c.Tal);
  });
}

}  // namespace

// Sets fixed values, so marking an item twice changes nothing, unlike rolling its columns twice.
void MarkerOverfoert(TBasisObj& item) {
  item.BilagNr = 0;
  item.Transfered = 1;
  item.Finished = 0;
}

// The holder is created empty on the first call and owns the customer. The reference lets callers
// fill, empty or move out of it, so a reference to the customer inside lasts only while that
// object lives.
std::unique_ptr<TPrvdPRKundeObj>& SidsteAarsKunde() {
  static std::unique_ptr<TPrvdPRKundeObj> kunde;
  return kunde;
}

bool LaesSidsteAarsKunde(const std::string& fileName) {
  // A missing file returns false and leaves a customer loaded earlier in place. Once the file is
  // found the earlier one is released, so a null result from the reading leaves the holder empty.
  if (!base::FileExistsAny(fileName)) return false;
  FrigivSidsteAarsKunde();
  SidsteAarsKunde() = LaesPRKundeBlok(fileName);
  return SidsteAarsKunde() != nullptr;
}

// Each call moves everything one year further, so a customer must be rolled only once.
void RulKundeOver(TRKundeObj& kunde) {
  if (!kunde.NuAarTal) kunde.NuAarTal = std::make_unique<TExAarTalObj>();
  // Last year's current figures become the previous year's before a fresh set replaces them. This
  // must come before RulPerson, which reads ExAarTal; the line above makes sure there is something
  // to clone.
  kunde.ExAarTal = base::CloneAs(*kunde.NuAarTal);
  kunde.ExAarTal->Transfered = 1;
  kunde.NuAarTal = std::make_unique<TExAarTalObj>();
  kunde.UnlockExYear = 0;
  for (int p = 1; p <= 2; ++p) RulPerson(kunde.GetPerson(p), *kunde.ExAarTal, p);
  RulKundensLister(kunde);
}

bool RulRegnskabsaarOver() {
  if (!SidsteAarsKunde()) return false;
  RulKundeOver(SidsteAarsKunde()->GetRKunde());
  return true;
}

void SkiftTilSidsteAarsKunde(std::unique_ptr<TPrvdPRKundeObj>& aktuel, const std::function<void()>& gem) {
  if (!SidsteAarsKunde()) return;
  TRKundeObj& kunde = SidsteAarsKunde()->GetRKunde();
  // Set before gem runs, so that whatever gem stores already has it.
  kunde.KonvVersion = kunde.DataVersion;
  // The customer previously in aktuel is destroyed here and the holder is left empty, so a second
  // call does nothing. gem comes after the move and therefore finds the new customer in aktuel; it
  // may be an empty function.
  aktuel = std::move(SidsteAarsKunde());
  if (gem) gem();
}

void FrigivSidsteAarsKunde() { SidsteAarsKunde().reset(); }

}  // namespace quarel::accounting
