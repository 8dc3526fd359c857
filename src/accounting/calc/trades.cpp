/*
 * Derives a security's holding, acquisition sums and realised gain from its trade lines and stores
 * them on the item, with column 1 for the end of the period and column 2 for its start.
 * BeregnHandler sorts the lines, then prices and accumulates them in one pass by date.
 * BeregnSumTilAfg copies the stored results into the sum row, so it must run afterwards.
 * IndsaetPrimoLinie reads column 2, which BeregnHandler overwrites from the lines.
 */
#include "accounting/calc/trades.h"

#include <algorithm>
#include <vector>

#include "accounting/acct_dates.h"
#include "accounting/calc/shared.h"
#include "accounting/securities.h"

namespace quarel::accounting {
namespace {

bool PrisPr100(VPapirArt art) { return art == VPapirArt::Obligation || art == VPapirArt::Pantebrev; }

// The price or the market value of a line by its principle.
void BeregnLinie(TVPapirTilAfgObj& l, VPapirArt art) {
  const double enhed = PrisPr100(art) ? 100.0 : 1.0;
  if (l.Princip == 1) {
    // A bond of nominal 50,000 at price 98 gets the value 50,000 * 98 / 100 = 49,000.
    l.KursValue = l.Nominel * l.Kurs / enhed;
  } else if (l.Princip == 2) {
    // A zero nominal cannot be divided by, so the price becomes 100 whatever the kind.
    l.Kurs = l.Nominel == 0 ? 100 : l.KursValue / l.Nominel * enhed;
  }
}

std::int32_t PeriodeFra(const TAcctContext& k) {
  return DagNrTilDateTime(static_cast<base::DayNo>(k.Stamdata.RegnskPerFra()));
}
std::int32_t PeriodeTil(const TAcctContext& k) {
  return DagNrTilDateTime(static_cast<base::DayNo>(k.Stamdata.RegnskPerTil()));
}

}  // namespace

base::TObjList* VPapirListe(const TAcctContext& k, VPapirArt art) {
  switch (art) {
    case VPapirArt::Aktie:
      return k.Kunde.AktieListe.get();
    case VPapirArt::Obligation:
      return k.Kunde.ObligationsListe.get();
    case VPapirArt::Pantebrev:
      return k.Kunde.PantebrevListe.get();
    case VPapirArt::Investering:
      return k.Kunde.InvesteringsListe.get();
  }
  return nullptr;
}

TVPapirObj* VPapirPost(const TAcctContext& k, VPapirArt art, int q) {
  return ItemAt<TVPapirObj>(VPapirListe(k, art), q);
}

TSumVPapirTilAfgObj& VPapirHandlerSum(TAcctContext& k, VPapirArt art) {
  switch (art) {
    case VPapirArt::Aktie:
      return k.Sum.SumAktieHandler;
    case VPapirArt::Obligation:
      return k.Sum.SumObligationHandler;
    case VPapirArt::Pantebrev:
      return k.Sum.SumPantebrevHandler;
    case VPapirArt::Investering:
      break;
  }
  return k.Sum.SumInvesteringHandler;
}

namespace {
// One sorter is shared by all customers and kinds; while it is null the built-in date sort
// applies.
VPapirHandelSortering& HandelSortering() {
  static VPapirHandelSortering sortering = nullptr;
  return sortering;
}
}  // namespace

void SaetVPapirHandelSortering(VPapirHandelSortering sortering) { HandelSortering() = sortering; }

void SorterVPapirHandler(const TRKundeObj& kunde, base::TObjList& list, int index) {
  auto* item = ItemAt<TVPapirObj>(&list, index);
  if (item == nullptr || item->TilAfgListe == nullptr || item->TilAfgListe->Count() < 2) return;
  if (HandelSortering() != nullptr) {
    HandelSortering()(kunde, list, index);
    return;
  }
  // Ownership of the lines moves out here and back in below, so the same objects return in a new
  // order. The count check above keeps begin() + 1 valid.
  std::vector<std::unique_ptr<base::TObjBase>> lines = item->TilAfgListe->RemoveAll();
  const auto dato = [](const std::unique_ptr<base::TObjBase>& o) {
    const auto* l = dynamic_cast<const TVPapirTilAfgObj*>(o.get());
    return l == nullptr ? 0 : l->Dato;
  };
  std::stable_sort(lines.begin() + 1, lines.end(), [&](const auto& a, const auto& b) { return dato(a) < dato(b); });
  for (auto& l : lines) item->TilAfgListe->Add(std::move(l));
}

void IndsaetPrimoLinie(TAcctContext& k, VPapirArt art, int q) {
  TVPapirObj* item = VPapirPost(k, art, q);
  // Only an untouched list qualifies: the placeholder plus one empty line. The nominal check below
  // also protects the price division.
  if (item == nullptr || item->TilAfgListe == nullptr || item->TilAfgListe->Count() != 2) return;
  auto* l = dynamic_cast<TVPapirTilAfgObj*>(item->TilAfgListe->GetItem(1));
  if (l == nullptr || !l->IsEmpty() || item->Transfered == 0 || item->GetNominel(2) == 0) return;
  l->Tekst = "Primo overført fra sidste år";
  // The day before the period makes BeregnHandler count the line as opening holding, not as an
  // addition.
  l->Dato = PeriodeFra(k) - 1;
  l->Nominel = item->GetNominel(2);
  l->KursValue = item->GetAnskafSum(2);
  // Price and value agree under either principle: a bond with nominal 200,000 and sum 190,000 gets
  // price 95.
  l->Kurs = item->GetAnskafSum(2) / item->GetNominel(2) * (PrisPr100(art) ? 100.0 : 1.0);
  l->Transfered = 1;
}

void BeregnHandler(TAcctContext& k, VPapirArt art, int q) {
  TVPapirObj* item = VPapirPost(k, art, q);
  if (item == nullptr || item->TilAfgListe == nullptr) return;
  SorterVPapirHandler(k.Kunde, *VPapirListe(k, art), q);
  const std::int32_t fra = PeriodeFra(k);
  const std::int32_t til = PeriodeTil(k);

  double anskaf = 0, anskafPrimo = 0, realiseret = 0, tilNom = 0, tilKurs = 0, afgNom = 0, afgKurs = 0;
  double h = 0, p = 0;
  bool iPerioden = false;
  const base::TObjList& lines = *item->TilAfgListe;
  for (int i = 1; i < lines.Count(); ++i) {
    auto* l = dynamic_cast<TVPapirTilAfgObj*>(lines.GetItem(i));
    if (l == nullptr) continue;
    // Disposals carry a negative value like their nominal, so a value entered as positive is
    // turned before the price is derived; otherwise that price would be negative.
    if (l->Nominel < 0 && l->Dato <= til && l->KursValue > 0) l->KursValue = -l->KursValue;
    BeregnLinie(*l, art);
    if (l->Dato > til) continue;
    if (l->Dato >= fra) {
      if (l->Nominel > 0) {
        tilNom += l->Nominel;
        tilKurs += l->KursValue;
      } else if (l->Nominel < 0) {
        afgNom += -l->Nominel;
        afgKurs += -l->KursValue;
      }
      // The first line inside the period freezes the opening figures before it is added itself,
      // and drops gains from earlier years. This relies on the date order.
      if (!iPerioden) {
        p = h;
        anskafPrimo = anskaf;
        realiseret = 0;
        iPerioden = true;
      }
    }
    h += l->Nominel;
    if (l->Nominel > 0) {
      anskaf += l->KursValue;
    } else if (l->Nominel < 0) {
      // Selling more than is held leaves no acquisition sum and adds no gain for the line.
      if (h < 0) {
        anskaf = 0;
      } else {
        // The divisor is the holding before the sale, above zero here. With 100 held at 5,000,
        // selling 40 for 2,400 gives c = -2,000, a gain of 400 and a remaining sum of 3,000.
        const double c = l->Nominel * anskaf / (h - l->Nominel);
        realiseret = realiseret - l->KursValue + c;
        anskaf = h > 0 ? anskaf + c : 0;
      }
    }
  }
  // Without a line in the period, opening equals closing and earlier gains are not this year's.
  if (!iPerioden) {
    p = h;
    anskafPrimo = anskaf;
    realiseret = 0;
  }
  item->SetAnskafSum(1, anskaf);
  item->SetAnskafSum(2, anskafPrimo);
  item->SetRealiseret(1, realiseret);
  item->SetTilNominel(1, tilNom);
  item->SetTilKursValue(1, tilKurs);
  item->SetAfgNominel(1, afgNom);
  item->SetAfgKursValue(1, afgKurs);
  item->SetNominel(1, h);
  item->SetNominel(2, p);
}

void BeregnSumTilAfg(TAcctContext& k, VPapirArt art, int q) {
  // Items of a kind share this sum, so it is cleared first and stays empty when the item is not
  // found.
  TSumVPapirTilAfgObj& sum = VPapirHandlerSum(k, art);
  sum.Nulstil();
  const TVPapirObj* item = VPapirPost(k, art, q);
  if (item == nullptr) return;
  sum.SetBeloeb2(0, q, item->GetNominel(2));
  sum.SetBeloeb1(0, q, item->GetNominel(1));
  sum.SetBeloeb4(0, q, item->GetAnskafSum(2));
  sum.SetBeloeb3(0, q, item->GetAnskafSum(1));
  sum.SetBeloeb5(0, q, item->GetRealiseret(1));
}

bool ErLinieKursvaerdiIndtastet(const TAcctContext& k, VPapirArt art, int q, int line) {
  const TVPapirObj* item = VPapirPost(k, art, q);
  if (item == nullptr || item->TilAfgListe == nullptr || line < 0 || line >= item->TilAfgListe->Count()) return false;
  const auto* l = dynamic_cast<const TVPapirTilAfgObj*>(item->TilAfgListe->GetItem(line));
  return l != nullptr && l->Princip == 2;
}

}  // namespace quarel::accounting
