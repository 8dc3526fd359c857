#pragma once
// What every area shares: the persons a calculation handles, master-data predicates, the readers of the flat tax record
// and of the tax module's results, the labour-market contribution figures of a person, amount pairs, person names, and
// the messages of lines that cannot be deleted or cleared.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "accounting/calc/context.h"
#include "customer_data/beloeb_blok.h"

namespace quarel::accounting {

// Lines of a message joined with CR LF.
std::string Linjer(const std::vector<std::string>& lines);
// An information or warning message of the module.
void VisBesked(const std::string& text);
void VisAdvarsel(const std::string& text);

// The persons First..Last that a calculation of person (0 both, 1, 2) handles.
void HentPersonInterval(const TAcctContext& k, int person, int& first, int& last);
// True with the surviving spouse when a married or cohabiting customer's estate is divided after a death of one of
// them; False with 0 otherwise.
bool HentValgtAegtefaelle(const TAcctContext& k, int& person);
bool ErUskiftetBo(const TAcctContext& k);
int PersonPeriodeDage(const TAcctContext& k, int person);
bool ErDelaar(const TAcctContext& k, int person);
// The accounting period starts in a year before the income year.
bool ErBagudforskudtAar(const TAcctContext& k);
std::string HentPersonNavn(const TAcctContext& k, int person);
std::string TilfoejPersonNavn(const TAcctContext& k, int person, const std::string& text);
void HentPersonAdresse(const TAcctContext& k, int person, std::string& name, std::string& address,
                       std::string& postTown);

// The person's rounded amount of a field block of the flat tax record in column 1 (the person's period) or 2 (the whole
// year); under an undivided estate the survivor gets both persons' and the other 0.
double HentSkatFelt(const TAcctContext& k, customer_data::ConstBeloebBlok field, int person, int column);
// The same by the field's code.
double HentSkatFelt(const TAcctContext& k, const char* code, int person, int column);
// The double at offset of the person's block of the tax module's results; 0 for another person or an offset past
// the block.
double HentResultatFelt(const tax_exchange::SkatTilPRRec& r, int person, std::size_t offset);

// The labour-market contribution figures of a person from the flat tax record (the context's) and the results:
// on foreign income, on business income (negated), on the jubilee (negated), on wages with the foreign part, their
// total, and last year's total (negated) from the prior-year figures.
double BeregnAMBidragUdland(const TAcctContext& k, int person);
double HentAMBidragVirk(int person, const tax_exchange::SkatTilPRRec& r);
double BeregnAMBidragJubi(const TAcctContext& k, int person);
double BeregnAMBidrag(const TAcctContext& k, int person, const tax_exchange::SkatTilPRRec& r);
double BeregnAMBidragIAlt(const TAcctContext& k, int person, const tax_exchange::SkatTilPRRec& r);
double BeregnAMBidragSidsteAar(const TAcctContext& k, int person);
// The computed tax balance of the year (positive: to pay).
double HentBeregnetRestskat(int person, const tax_exchange::SkatTilPRRec& r);

// This year then last year.
using BeloebPar = std::array<double, 2>;
void SaetBeloebPar(BeloebPar& pair, double thisYear, double lastYear);
void LaegTilBeloebPar(BeloebPar& totals, const BeloebPar& pair, int sign);
void NegerBeloebPar(BeloebPar& pair);
// This year's computed tax (the balance of the results negated) and last year's receivable or debt of the person's
// tax account: type 1 the receivable parts, 2 the payable parts (shown positive), any other the signed balance.
BeloebPar BeregnTilgodeSkyldigSkat(const TAcctContext& k, int type, int person, const tax_exchange::SkatTilPRRec& r);

// "Linien (<text>) kan ikke slettes," / "nulstilles," and the reason, as information.
void VisLinieKanIkkeSlettes(const std::string& text);
void VisLinieKanIkkeNulstilles(const std::string& text);
// That last year's cycle-equalisation reserve must be taxed last year now that PSL is used, as information.
void VisKonjunkturHenlaeggelseBesked();

// The item at position i of an area list, nil when i is outside 1..Count-1 or the item is of another class.
template <class T>
T* ItemAt(const base::TObjList* list, int i) {
  if (list == nullptr || i < 1 || i >= list->Count()) return nullptr;
  return dynamic_cast<T*>(list->GetItem(i));
}
// The number of real items of an area list (its Count - 1, at least 0).
inline int AntalPoster(const base::TObjList* list) {
  return list == nullptr || list->Count() < 1 ? 0 : list->Count() - 1;
}
// Appends item to an area list, the empty placeholder first when the list is empty.
template <class T>
T& TilfoejPost(base::TObjList& list, std::unique_ptr<T> item) {
  if (list.Count() == 0) list.Add(std::make_unique<T>());
  T& ref = *item;
  list.Add(std::move(item));
  return ref;
}

// An area's sums over n items: this year's table (and last year's with medSidsteAar) emptied with a row for every item,
// post(table, row, year column) for each row 1..n, column 1 into this year's and 2 into last year's, and row 0 the
// totals.
template <class Table, class Post>
void BeregnOmraadeSum(int n, Table& nu, Table& sidste, bool medSidsteAar, Post post) {
  nu.Nulstil();
  if (medSidsteAar) sidste.Nulstil();
  nu.Udvid(n);
  if (medSidsteAar) sidste.Udvid(n);
  for (int q = 1; q <= n; ++q) {
    post(nu, q, 1);
    if (medSidsteAar) post(sidste, q, 2);
  }
  nu.SummerTotal(n);
  if (medSidsteAar) sidste.SummerTotal(n);
}
// The same over the items 1..n of an area list with its placeholder.
template <class Table, class Post>
void BeregnOmraadeSum(const base::TObjList* list, Table& nu, Table& sidste, bool medSidsteAar, Post post) {
  BeregnOmraadeSum(AntalPoster(list), nu, sidste, medSidsteAar, post);
}

// The reserve and deferred-tax columns of person i in row of a reserve or an equalisation account: with medHenlag 0
// primo, 2 ultimo and 1 their difference; with the deferred tax valued (vuSkat 2 to 5) 3 primo, 5 ultimo, 4 their
// difference, and the difference again in kolKapital (vuSkat 2 or 4) or kolSkat (3 or 5).
template <class Sum>
void SaetHenlagSkatKolonner(Sum& sum, int i, int row, bool medHenlag, double henlagPrimo, double henlagUltimo,
                            int vuSkat, double skatPrimo, double skatUltimo, int kolKapital, int kolSkat) {
  if (medHenlag) {
    sum.SetBeloeb(i, row, 0, henlagPrimo);
    sum.SetBeloeb(i, row, 2, henlagUltimo);
    sum.SetBeloeb(i, row, 1, henlagUltimo - henlagPrimo);
  }
  if (vuSkat >= 2 && vuSkat <= 5) {
    sum.SetBeloeb(i, row, 3, skatPrimo);
    sum.SetBeloeb(i, row, 5, skatUltimo);
    sum.SetBeloeb(i, row, 4, skatUltimo - skatPrimo);
    sum.SetBeloeb(i, row, vuSkat == 2 || vuSkat == 4 ? kolKapital : kolSkat, skatUltimo - skatPrimo);
  }
}

// The item at index of a list without placeholder (0-based), nil beyond the list or of another class.
template <class T>
T* LinjeAt(const base::TObjList* list, int index) {
  if (list == nullptr || index < 0 || index >= list->Count()) return nullptr;
  return dynamic_cast<T*>(list->GetItem(index));
}
inline int AntalLinjer(const base::TObjList* list) { return list == nullptr ? 0 : list->Count(); }

// Orders a list without placeholder of items with a UnikNr: the numbered items first by their number, items of one
// number in their previous order, then the items of number 0 in their previous order.
template <class T>
void SorterEfterUnikNr(base::TObjList* list) {
  if (list == nullptr) return;
  auto items = list->RemoveAll();
  const auto nr = [](const std::unique_ptr<base::TObjBase>& o) {
    const auto* t = dynamic_cast<const T*>(o.get());
    return t == nullptr ? 0 : static_cast<int>(t->UnikNr);
  };
  std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) { return nr(a) < nr(b); });
  if (items.size() > 1 && nr(items.back()) != 0) {
    const auto foerste = std::find_if(items.begin(), items.end(), [&](const auto& o) { return nr(o) != 0; });
    std::rotate(items.begin(), foerste, items.end());
  }
  for (auto& o : items) list->Add(std::move(o));
}

}  // namespace quarel::accounting
