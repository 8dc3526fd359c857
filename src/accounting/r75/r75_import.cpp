/*
 * Turns R75 sequences into accounting lines through small importer objects that live for one
 * sequence. ImporterSekvens sorts the fields by short name, LavImporter picks the importer and its
 * target list, ImporterFelt takes one field and Afslut finishes what must wait for the whole
 * sequence. In the lists index 1 of an amount is this year and 2 last year, while a slip uses 0
 * and 1. BeforeImport has to run first, because several importers take a line only when this
 * year's amount is 0 or add to what is there; AfterImport comes last.
 */
#include "accounting/r75/r75_import.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <system_error>
#include <vector>

#include "accounting/calc/bank.h"
#include "accounting/calc/income.h"
#include "accounting/calc/mortgages.h"
#include "accounting/calc/schema.h"
#include "accounting/calc/shared.h"
#include "accounting/calc/slips.h"
#include "accounting/capital_items.h"
#include "accounting/income_items.h"
#include "accounting/loan_items.h"
#include "accounting/property_items.h"
#include "accounting/asset_items.h"
#include "base/texts.h"

namespace quarel::accounting::r75 {
namespace {


// An SK number or point code as the field's id gives it; 0 when it is none.
std::uint16_t SkNrAf(std::string_view navn) {
  // Anything outside 1 to 65535 gives 0, so 70000 is refused instead of wrapping to 4464 in the
  // cast.
  const std::int32_t v = R75Heltal(navn);
  return v > 0 && v <= 0xFFFF ? static_cast<std::uint16_t>(v) : 0;
}

// Andel1 is person 1's share in percent, so an item that person 2 owns alone has 0, not 100.
std::uint8_t AndelFor(int person) { return person == 1 ? 100 : 0; }
// The importing person owns the item alone.
bool EjesAlene(std::uint8_t andel1, int person) { return andel1 == AndelFor(person); }

class FeltImporter {
 public:
  // id is kept as a reference and read again at later fields and in Afslut, so the sequence it
  // belongs to must outlive the importer.
  FeltImporter(TAcctContext& k, int person, const TPRSekvensIdentifikation& id) : k_(k), person_(person), id_(id) {}
  virtual ~FeltImporter() = default;
  virtual void ImporterFelt(const TFelt& f) = 0;
  // The end of the sequence.
  virtual void Afslut() {}

 protected:
  TPersonObj& Person() const { return k_.Person(person_); }
  TAcctContext& k_;
  int person_;
  const TPRSekvensIdentifikation& id_;
};

class DummyImporter : public FeltImporter {
 public:
  using FeltImporter::FeltImporter;
  void ImporterFelt(const TFelt&) override {}
};

// Salary (and seafarer's) lines: found by payer and SK number, the A tax and labour-market contribution
// tagged fields added to them at the end of the sequence.
template <class T>
class LonImporter : public FeltImporter {
 public:
  LonImporter(TAcctContext& k, int person, const TPRSekvensIdentifikation& id, base::TObjList& liste)
      : FeltImporter(k, person, id), liste_(liste) {}

  void ImporterFelt(const TFelt& f) override {
    if (!f.Tag.empty()) {
      // A tax field may come before the income field of the same SK number, so tagged fields wait
      // until the sequence's lines are known.
      udskudte_.push_back(f);
      return;
    }
    T& l = Linje(SkNrAf(f.Navn));
    l.Indkomst[1] = f.Beloeb;
  }

  void Afslut() override {
    for (const TFelt& f : udskudte_) {
      if (f.Tag != "Askat" && f.Tag != "AM") continue;
      const std::string navn = base::TrimBlanks(f.Navn);
      bool lagt = false;
      for (T* l : linjer_) {
        if (std::to_string(l->SkNr) != navn) continue;
        Laeg(*l, f);
        lagt = true;
      }
      // A tax without its income field of the sequence still belongs to the payer's line of that SK number.
      if (!lagt) Laeg(Linje(SkNrAf(f.Navn)), f);
    }
  }

 private:
  static void Laeg(T& l, const TFelt& f) {
    // Added, not set, so two tax fields of one SK number sum: 9000 and 500 give 9500. The column
    // must therefore start from 0, which RydListe sees to in BeforeImport.
    if (f.Tag == "Askat") l.ASkat[1] += f.Beloeb;
    if (f.Tag == "AM") l.AMBidrag[1] += f.Beloeb;
  }

  // The payer's line of the SK number, made when there is none; listed once per sequence.
  T& Linje(std::uint16_t skNr) {
    T* fundet = nullptr;
    for (std::int32_t i = 1; i < liste_.Count() && fundet == nullptr; ++i) {
      T* l = ItemAt<T>(&liste_, i);
      // A line with an OplSedNr is never taken, nor one of another payer or SK number.
      if (l != nullptr && l->OplSedNr == 0 && l->SENr == id_.Identifikator && l->SkNr == skNr) fundet = l;
    }
    if (fundet != nullptr) {
      if (fundet->Tekst.empty()) fundet->Tekst = id_.Navn;
    } else {
      auto ny = std::make_unique<T>();
      ny->Tekst = id_.Navn;
      ny->SENr = id_.Identifikator;
      fundet = &TilfoejPost(liste_, std::move(ny));
    }
    fundet->SkNr = skNr;
    // linjer_ holds plain pointers to lines of liste_, so no line may be deleted from the list
    // before Afslut has run.
    if (std::find(linjer_.begin(), linjer_.end(), fundet) == linjer_.end()) linjer_.push_back(fundet);
    return *fundet;
  }

  base::TObjList& liste_;
  std::vector<T*> linjer_;
  std::vector<TFelt> udskudte_;
};

// Collects the sequence in the shared k_.OplSed: the constructor chooses a slip number and loads
// that slip, ImporterFelt fills in this year's amounts and Afslut saves under nr_. Loading another
// slip in between would make Afslut save the wrong contents.
class OplSeddelImporter : public FeltImporter {
 public:
  OplSeddelImporter(TAcctContext& k, int person, const TPRSekvensIdentifikation& id) : FeltImporter(k, person, id) {
    const int hoejeste = HentHoejesteOplSedNr(k_, person_);
    for (int nr = 1; nr <= hoejeste; ++nr) {
      NulstilOplSedImport(k_);
      HentOplysningsseddel(k_, k_.OplSed, person_, nr);
      // A slip of the same payer is reused only while this year's amounts are all 0. After
      // BeforeImport that is a slip kept for its last-year amounts; one already filled by another
      // sequence is passed over, so its figures are not overwritten.
      const bool tom = std::all_of(k_.OplSed.Punkter.begin(), k_.OplSed.Punkter.end(),
                                   [](const OplSedPunktRec& p) { return p.Beloeb[0] == 0; });
      if (k_.OplSedHusk.SENr == id_.Identifikator && tom) {
        nr_ = nr;
        return;
      }
    }
    // The slip loaded last is the highest.
    if (k_.OplSedHusk.SENr == 0 && ErOplysningsseddelTom(k_.OplSed)) {
      nr_ = hoejeste;
      k_.OplSedHusk.SENr = id_.Identifikator;
      return;
    }
    nr_ = hoejeste + 1;
    NulstilOplSedImport(k_);
    HentOplysningsseddel(k_, k_.OplSed, person_, nr_);
    // Set after the load, since reading a slip changes the remembered SE number.
    k_.OplSedHusk.SENr = id_.Identifikator;
  }

  void ImporterFelt(const TFelt& f) override {
    // Tax fields go to codes 15 and 16 by their tag, other fields to the code in their name. A
    // code with no place on the slip gives position 0 and the field is dropped; positions count
    // from 1, the array from 0.
    const int kode = f.Tag == "Askat" ? 15 : f.Tag == "AM" ? 16 : SkNrAf(f.Navn);
    const int pos = HentOplSedPktNr(kode);
    if (pos == 0) return;
    OplSedPunktRec& p = k_.OplSed.Punkter[static_cast<std::size_t>(pos - 1)];
    p.PktKode = static_cast<std::uint16_t>(kode);
    p.Beloeb[0] = f.Beloeb;
  }

  void Afslut() override { GemOplysningsseddel(k_, k_.OplSed, person_, nr_); }

 private:
  int nr_ = 1;
};

// Jubilee payments, depreciation and benefits: one new line per sequence.
template <class T>
class EnLinjeImporter : public FeltImporter {
 public:
  using Saet = void (*)(T&, const TFelt&);
  EnLinjeImporter(TAcctContext& k, int person, const TPRSekvensIdentifikation& id, base::TObjList& liste, Saet saet)
      : FeltImporter(k, person, id), saet_(saet) {
    // The line is added when the group's first field turns up, before the callback has seen it, so
    // a sequence with only unknown names still leaves a line with the payer's name.
    auto ny = std::make_unique<T>();
    ny->Tekst = id.Navn;
    if constexpr (requires { ny->SEnr; }) ny->SEnr = id.Identifikator;
    else ny->SENr = id.Identifikator;
    linje_ = &TilfoejPost(liste, std::move(ny));
  }
  void ImporterFelt(const TFelt& f) override { saet_(*linje_, f); }

 private:
  T* linje_ = nullptr;
  Saet saet_;
};

// Importers that find their item (or make it) at the first field and keep it for the sequence.
template <class T>
class HoldImporter : public FeltImporter {
 public:
  HoldImporter(TAcctContext& k, int person, const TPRSekvensIdentifikation& id, base::TObjList& liste)
      : FeltImporter(k, person, id), liste_(liste) {}

  // The first field settles the item: one that Passer accepts, else a new one. Later fields go
  // straight to Gem, so Passer, Fundet and Ny see only the first field.
  void ImporterFelt(const TFelt& f) override {
    if (item_ == nullptr) {
      for (std::int32_t i = Foerste(); i < liste_.Count() && item_ == nullptr; ++i) {
        T* t = ItemAt<T>(&liste_, i);
        if (t != nullptr && Passer(*t, f)) item_ = t;
      }
      if (item_ != nullptr) {
        Fundet(*item_);
      } else {
        auto ny = std::make_unique<T>();
        // Whether T has an Andel1 at all is settled at compile time; Faelles then tells whether
        // this importer wants it set. The share given here is also what lets EjesAlene recognise
        // the item at a second import.
        if constexpr (requires { ny->Andel1; })
          if (Faelles()) ny->Andel1 = AndelFor(person_);
        Ny(*ny, f);
        // The item joins the list before Gem runs, so that OpdaterPrioriteter, called from the
        // mortgage importer's Gem, can include it.
        item_ = &TilfoejPost(liste_, std::move(ny));
      }
    }
    Gem(*item_, f);
  }

 protected:
  virtual std::int32_t Foerste() const { return 1; }
  virtual bool Faelles() const { return true; }
  // The default matches nothing, so an importer that does not override it makes a new item in each
  // sequence.
  virtual bool Passer(const T&, const TFelt&) const { return false; }
  // A found item: its this-year amounts are about to be replaced.
  virtual void Fundet(T&) {}
  virtual void Ny(T&, const TFelt&) {}
  virtual void Gem(T& t, const TFelt& f) = 0;

  base::TObjList& liste_;
  T* item_ = nullptr;
};

class FradragImporter : public HoldImporter<TFradrObj> {
 public:
  using HoldImporter::HoldImporter;

 protected:
  bool Faelles() const override { return false; }
  bool Passer(const TFradrObj& l, const TFelt& f) const override {
    // The amount must still be 0 this year: a line that another sequence has filled is left as it
    // is and a new line is made.
    return l.SENr == id_.Identifikator && l.KontoNr == id_.Reference && l.SkNr == SkNrAf(f.Navn) && l.Indkomst[1] == 0;
  }
  void Fundet(TFradrObj& l) override {
    if (l.Tekst.empty()) l.Tekst = id_.Navn;
    l.SENr = id_.Identifikator;
  }
  void Ny(TFradrObj& l, const TFelt& f) override {
    l.Tekst = id_.Navn;
    l.SENr = id_.Identifikator;
    l.KontoNr = id_.Reference;
    l.SkNr = SkNrAf(f.Navn);
  }
  void Gem(TFradrObj& l, const TFelt& f) override { l.Indkomst[1] = f.Beloeb; }
};

class BankImporter : public HoldImporter<TBankMlmObj> {
 public:
  using HoldImporter::HoldImporter;

 protected:
  bool Passer(const TBankMlmObj& b, const TFelt&) const override {
    if (b.RegNr != id_.Identifikator || b.KontoNr != id_.Reference) return false;
    // A jointly owned account is reused only while this year is blank. An account that person 1's
    // import made with share 100 and a balance does not match for person 2, who gets a separate
    // item with share 0.
    return (b.Formue[1] == 0 && b.NettoRente[1] == 0) || EjesAlene(b.Andel1, person_);
  }
  void Fundet(TBankMlmObj& b) override {
    b.Formue[1] = 0;
    b.NettoRente[1] = 0;
    if (b.RenteSpecBool != 0) {
      b.BankRntObj->Indtaegt[1] = 0;
      b.BankRntObj->Udgift[1] = 0;
    }
  }
  void Ny(TBankMlmObj& b, const TFelt&) override {
    b.RegNr = id_.Identifikator;
    b.KontoNr = id_.Reference;
  }
  void Gem(TBankMlmObj& b, const TFelt& f) override {
    const double x = f.Beloeb;
    if (f.Kvalifikator == "INS") b.Formue[1] = x;
    if (f.Kvalifikator == "RGD" || f.Kvalifikator == "KUV") b.Formue[1] = -x;
    if (f.Kvalifikator == "RIT" || f.Kvalifikator == "RUG") {
      TBankRntObj& r = Rente(b);
      // A negative amount changes side and is stored as positive: RIT 200 gives income 200, RIT
      // -50 expense 50, RUG 70 expense 70 and RUG -50 income 50.
      const bool indtaegt = (f.Kvalifikator == "RIT") == (x >= 0);
      if (indtaegt) r.Indtaegt[1] = x >= 0 ? x : -x;
      else r.Udgift[1] = x >= 0 ? x : -x;
    }
  }

 private:
  // Switches the account to split interest at its first interest field. Last year's net figure is
  // carried over to its side so that it is not lost: a net of -300 becomes an expense of 300.
  static TBankRntObj& Rente(TBankMlmObj& b) {
    if (b.RenteSpecBool == 0) {
      b.BankRntObj = std::make_unique<TBankRntObj>();
      b.RenteSpecBool = 1;
      const double n = b.NettoRente[2];
      if (n > 0) b.BankRntObj->Indtaegt[2] = n;
      if (n < 0) b.BankRntObj->Udgift[2] = -n;
    }
    return *b.BankRntObj;
  }
};

class PrioritetImporter : public HoldImporter<TPrioritetObj> {
 public:
  using HoldImporter::HoldImporter;

 protected:
  bool Passer(const TPrioritetObj& p, const TFelt&) const override {
    if (p.RegNr != id_.Identifikator || p.KontoNr != id_.Reference) return false;
    // Unlike a bank account, a loan with a balance last year is taken whatever the shares are; one
    // without must be owned by the person alone.
    return p.Formue[2] != 0 || EjesAlene(p.Andel1, person_);
  }
  void Fundet(TPrioritetObj& p) override {
    // A sequence need not name every figure, so all are cleared, or an old one could stay beside
    // the new. The four sub-records are written without a test: each loan in the list must own
    // them.
    p.Formue[1] = p.Rente[1] = p.AndenKap[1] = 0;
    p.KreditObj->Fradrag[1] = p.KreditObj->Skattepligt[1] = p.KreditObj->EjSkattepligt[1] = 0;
    p.IndfriObj->RestGaeld[1] = p.IndfriObj->Indfriet[1] = 0;
    p.OptagObj->NomBelob[1] = p.OptagObj->Provenu[1] = 0;
    p.KursObj->RestGaeld[1] = p.KursObj->KursValue[1] = 0;
  }
  void Ny(TPrioritetObj& p, const TFelt&) override {
    p.RegNr = id_.Identifikator;
    p.KontoNr = id_.Reference;
  }
  void Gem(TPrioritetObj& p, const TFelt& f) override {
    const std::string& n = f.Navn;
    const double x = f.Beloeb;
    if (n == "Prio" || n == "PrioUlt") p.Formue[1] = x;
    if (n == "PrioRenteUd") p.Rente[1] = x;
    if (n == "PrioAndKap") p.AndenKap[1] = x;
    if (n == "PrioKurstab" || n == "PrioResSk" || n == "PrioResEjSk") {
      // Each sub-record has a flag that is set along with its amounts; Fundet clears the amounts
      // but leaves the flags on.
      p.KreditSpecBool = 1;
      (n == "PrioKurstab" ? p.KreditObj->Fradrag
       : n == "PrioResSk" ? p.KreditObj->Skattepligt
                          : p.KreditObj->EjSkattepligt)[1] = x;
    }
    if (n == "PrioIndfriRest" || n == "PrioIndfriTil") {
      p.IndfriSpecBool = 1;
      (n == "PrioIndfriRest" ? p.IndfriObj->RestGaeld : p.IndfriObj->Indfriet)[1] = x;
    }
    if (n == "PrioOptagNom" || n == "PrioOptagProv") {
      p.OptagSpecBool = 1;
      (n == "PrioOptagNom" ? p.OptagObj->NomBelob : p.OptagObj->Provenu)[1] = x;
    }
    if (n == "PriokursRest" || n == "PriokursVaerdi") {
      p.KursSpecBool = 1;
      p.KursObj->Princip = 2;  // the value entered, not computed
      (n == "PriokursRest" ? p.KursObj->RestGaeld : p.KursObj->KursValue)[1] = x;
      p.Formue[1] = x;
    }
    OpdaterPrioriteter(k_);
  }
};

class EjendomImporter : public HoldImporter<TEjendomObj> {
 public:
  using HoldImporter::HoldImporter;

 protected:
  bool Passer(const TEjendomObj& e, const TFelt&) const override {
    if (e.Tekst != id_.Navn || e.EjdNr != id_.Reference) return false;
    return e.Vurdering[1] == 0 || EjesAlene(e.Andel1, person_);
  }
  void Fundet(TEjendomObj& e) override { e.Vurdering[1] = 0; }
  void Ny(TEjendomObj& e, const TFelt&) override {
    e.Tekst = id_.Navn;
    e.EjdNr = id_.Reference;
  }
  // Only the valuation is stored; other fields of the group find or make the property but add no
  // amount.
  void Gem(TEjendomObj& e, const TFelt& f) override {
    if (f.Navn == "EjdVurdUlt") e.Vurdering[1] = f.Beloeb;
  }
};

// Other debt: a new item, unless the person alone owes the same account already.
class DivGaeldImporter : public HoldImporter<TDivKapObj> {
 public:
  using HoldImporter::HoldImporter;

 protected:
  // Debts with neither registration nor account number never match; otherwise they would all fall
  // together in the first such item.
  bool Passer(const TDivKapObj& d, const TFelt&) const override {
    return d.RegNr == id_.Identifikator && d.KontoNr == id_.Reference && EjesAlene(d.Andel1, person_) &&
           (d.RegNr != 0 || !d.KontoNr.empty());
  }
  void Fundet(TDivKapObj& d) override { d.Tal[1] = d.Rente[1] = 0; }
  void Ny(TDivKapObj& d, const TFelt&) override {
    d.RegNr = id_.Identifikator;
    d.KontoNr = id_.Reference;
  }
  void Gem(TDivKapObj& d, const TFelt& f) override {
    // The signs are the reverse of the bank importer's, because debt is a positive number in this
    // list: RGD 5000 is stored as 5000, INS 5000 as -5000.
    if (f.Kvalifikator == "INS") d.Tal[1] = -f.Beloeb;
    if (f.Kvalifikator == "RGD" || f.Kvalifikator == "KUV") d.Tal[1] = f.Beloeb;
    if (f.Kvalifikator == "RUG") d.Rente[1] = f.Beloeb;
  }
};

class TilgodeImporter : public HoldImporter<TDivKapObj> {
 public:
  using HoldImporter::HoldImporter;

 protected:
  // Interest is one signed figure here, with no income and expense sides: RIT 80 gives 80, RUG 80
  // gives -80.
  void Gem(TDivKapObj& d, const TFelt& f) override {
    if (f.Kvalifikator == "INS") d.Tal[1] = f.Beloeb;
    if (f.Kvalifikator == "RGD" || f.Kvalifikator == "KUV") d.Tal[1] = -f.Beloeb;
    if (f.Kvalifikator == "RIT") d.Rente[1] = f.Beloeb;
    if (f.Kvalifikator == "RUG") d.Rente[1] = -f.Beloeb;
  }
};

class UbeskattetImporter : public HoldImporter<TUbeskattetObj> {
 public:
  using HoldImporter::HoldImporter;

 protected:
  void Gem(TUbeskattetObj& u, const TFelt& f) override {
    if (f.Navn == "SkFriIndk") u.Tal[1] = f.Beloeb;
    if (f.Navn == "SkFriIndkAfgift") u.Afgift[1] = f.Beloeb;
  }
};

class ForbrugImporter : public HoldImporter<TKontantObj> {
 public:
  using HoldImporter::HoldImporter;

 protected:
  void Gem(TKontantObj& u, const TFelt& f) override {
    if (f.Navn == "Forbrug") u.Tal[1] = f.Beloeb;
  }
};

// Income and deduction groups work on the person's own data, the rest on lists of the customer
// that both persons share. A short name not listed gets the DummyImporter, so the result is never
// null and the field is ignored.
std::unique_ptr<FeltImporter> LavImporter(const std::string& kort, TAcctContext& k, int person,
                                          const TPRSekvensIdentifikation& id) {
  TPersonObj& p = k.Person(person);
  TRKundeObj& c = k.Kunde;
  if (kort == "PIIND") return std::make_unique<LonImporter<TLonIndkObj>>(k, person, id, *p.LonIndkList);
  if (kort == "SOEIND") return std::make_unique<LonImporter<TSoIndkObj>>(k, person, id, *p.SoIndkList);
  if (kort == "PIOPL") return std::make_unique<OplSeddelImporter>(k, person, id);
  if (kort == "PIJUBI")
    return std::make_unique<EnLinjeImporter<TJubiIndkObj>>(k, person, id, *p.JubiIndkListe,
                                                           [](TJubiIndkObj& l, const TFelt& f) {
                                                             if (f.Navn == "JubiInd") l.Indkomst[1] = f.Beloeb;
                                                             if (f.Navn == "JubiPens") l.Pension[1] = f.Beloeb;
                                                             if (f.Navn == "JubiTing") l.Ting[1] = f.Beloeb;
                                                           });
  if (kort == "PIGENV")
    return std::make_unique<EnLinjeImporter<TAfskrivningObj>>(k, person, id, *p.AfskrivningList,
                                                              [](TAfskrivningObj& l, const TFelt& f) {
                                                                if (f.Navn == "PiGenv") l.Indkomst[1] = f.Beloeb;
                                                              });
  if (kort == "PIGODE")
    return std::make_unique<EnLinjeImporter<TPersGoderObj>>(k, person, id, *p.PersGoderList,
                                                            [](TPersGoderObj& l, const TFelt& f) {
                                                              if (f.Navn == "PersGode") l.Indkomst[1] = f.Beloeb;
                                                            });
  if (kort == "PIFRA") return std::make_unique<FradragImporter>(k, person, id, *p.PersFradrList);
  if (kort == "LIFRA") return std::make_unique<FradragImporter>(k, person, id, *p.LignFradrList);
  if (kort == "BANK") return std::make_unique<BankImporter>(k, person, id, *c.BankMlmListe);
  if (kort == "PRIO") return std::make_unique<PrioritetImporter>(k, person, id, *c.PrioritetsListe);
  if (kort == "TILGODE") return std::make_unique<TilgodeImporter>(k, person, id, *c.TilgodeListe);
  if (kort == "GAELD") return std::make_unique<DivGaeldImporter>(k, person, id, *c.DivGaeldListe);
  if (kort == "SKFRI") return std::make_unique<UbeskattetImporter>(k, person, id, *c.UbeskattetListe);
  if (kort == "PRIV") return std::make_unique<ForbrugImporter>(k, person, id, *c.ForbrugListe);
  if (kort == "EJD") return std::make_unique<EjendomImporter>(k, person, id, *c.EjendomsListe);
  return std::make_unique<DummyImporter>(k, person, id);
}

// Clears this year's amounts of the lines from position 1; removes a line whose last-year amounts are all 0.
template <class T, class... A>
void RydListe(base::TObjList& liste, A T::*... beloeb) {
  // The index moves on only when the line stays, because Delete brings the next line to the same
  // position. A salary of 300000 this year and 0 last year is removed; with 280000 last year the
  // line stays, with 0 this year.
  for (std::int32_t i = 1; i < liste.Count();) {
    T* l = ItemAt<T>(&liste, i);
    if (l == nullptr) {
      ++i;
      continue;
    }
    (((l->*beloeb)[1] = 0), ...);
    if ((((l->*beloeb)[2] == 0) && ...)) liste.Delete(i);
    else ++i;
  }
}

// Tells whether RydListe would take something away: an amount of this year, or a line it would
// delete that is not blank. The two must keep the same rule, or R75RydderData answers wrongly.
template <class T, class... A>
bool HarData(const base::TObjList& liste, A T::*... beloeb) {
  for (std::int32_t i = 1; i < liste.Count(); ++i) {
    const T* l = ItemAt<T>(&liste, i);
    if (l == nullptr) continue;
    if ((((l->*beloeb)[1] != 0) || ...)) return true;
    if ((((l->*beloeb)[2] == 0) && ...) && !l->IsEmpty()) return true;
  }
  return false;
}

}  // namespace

bool R75RydderData(TAcctContext& k, int person) {
  // Reading a slip remembers its SE number: what the slip window remembers stays as it was.
  OplSedHuskRec husk = std::move(k.OplSedHusk);
  k.OplSedHusk = OplSedHuskRec{};
  bool slip = false;
  for (int nr = HentHoejesteOplSedNr(k, person); nr >= 1 && !slip; --nr) {
    OplSedRec rec{};
    HentOplysningsseddel(k, rec, person, nr);
    for (const OplSedPunktRec& p : rec.Punkter) slip = slip || p.Beloeb[0] != 0;
  }
  k.OplSedHusk = std::move(husk);
  if (slip) return true;
  const TPersonObj& p = k.Person(person);
  // These lists and columns must be the ones BeforeImport clears.
  return HarData<TLonIndkObj>(*p.LonIndkList, &TLonIndkObj::Indkomst, &TLonIndkObj::ASkat, &TLonIndkObj::AMBidrag) ||
         HarData<TJubiIndkObj>(*p.JubiIndkListe, &TJubiIndkObj::Indkomst, &TJubiIndkObj::Pension,
                               &TJubiIndkObj::Ting) ||
         HarData<TAfskrivningObj>(*p.AfskrivningList, &TAfskrivningObj::Indkomst) ||
         HarData<TPersGoderObj>(*p.PersGoderList, &TPersGoderObj::Indkomst) ||
         HarData<TFradrObj>(*p.PersFradrList, &TFradrObj::Indkomst) ||
         HarData<TFradrObj>(*p.LignFradrList, &TFradrObj::Indkomst) ||
         HarData<TLonIndkObj>(*p.SoIndkList, &TLonIndkObj::Indkomst, &TLonIndkObj::ASkat, &TLonIndkObj::AMBidrag);
}

void TPRR75Import::BeforeImport(int person) {
  // From the highest number down, so that a deletion cannot move a slip still to be visited, even
  // if the later ones close up.
  for (int nr = HentHoejesteOplSedNr(k_, person); nr >= 1; --nr) {
    HentOplysningsseddel(k_, k_.OplSed, person, nr);
    bool sidsteAar = false;
    for (OplSedPunktRec& p : k_.OplSed.Punkter) {
      p.Beloeb[0] = 0;
      sidsteAar = sidsteAar || p.Beloeb[1] != 0;
    }
    // A slip with last-year amounts is saved with this year blank, the state OplSeddelImporter
    // looks for; one without is deleted.
    if (sidsteAar) GemOplysningsseddel(k_, k_.OplSed, person, nr);
    else SletOplysningsseddel(k_, person, nr);
  }
  // Only the person's own lists are cleared. Items in the shared lists may belong to the other
  // person, so the importers that reuse them clear them one by one in Fundet.
  TPersonObj& p = k_.Person(person);
  RydListe<TLonIndkObj>(*p.LonIndkList, &TLonIndkObj::Indkomst, &TLonIndkObj::ASkat, &TLonIndkObj::AMBidrag);
  RydListe<TJubiIndkObj>(*p.JubiIndkListe, &TJubiIndkObj::Indkomst, &TJubiIndkObj::Pension, &TJubiIndkObj::Ting);
  RydListe<TAfskrivningObj>(*p.AfskrivningList, &TAfskrivningObj::Indkomst);
  RydListe<TPersGoderObj>(*p.PersGoderList, &TPersGoderObj::Indkomst);
  RydListe<TFradrObj>(*p.PersFradrList, &TFradrObj::Indkomst);
  RydListe<TFradrObj>(*p.LignFradrList, &TFradrObj::Indkomst);
  // A seafarer's line is a salary line with more.
  RydListe<TLonIndkObj>(*p.SoIndkList, &TLonIndkObj::Indkomst, &TLonIndkObj::ASkat, &TLonIndkObj::AMBidrag);
}

void TPRR75Import::ImporterSekvens(int person, const TSekvens& sekvens) {
  // One importer per short name, kept in the order of first appearance. They live for this
  // sequence only, so the next one looks for its items afresh.
  std::vector<std::pair<std::string, std::unique_ptr<FeltImporter>>> importere;
  for (const TFelt& f : sekvens.Felter) {
    const std::string kort = felter_.KortNavn(f.Navn);
    auto it = std::find_if(importere.begin(), importere.end(), [&](const auto& e) { return e.first == kort; });
    if (it == importere.end()) {
      importere.emplace_back(kort, LavImporter(kort, k_, person, sekvens.Identifikation));
      // emplace_back may move the storage and make the iterator invalid, so it is set again.
      it = importere.end() - 1;
    }
    it->second->ImporterFelt(f);
  }
  for (auto& [kort, imp] : importere) imp->Afslut();
}

void TPRR75Import::AfterImport(int person) {
  // The bank importer fills only the income and expense sides, and its Fundet sets NettoRente[1]
  // to 0, so the net has to be computed after the last sequence.
  BeregnBankRenter(k_);
  KontrollerNegativLonIndkomst(k_, person, true);
  KontrollerLonSkNr(k_, person, true);
}

}  // namespace quarel::accounting::r75
