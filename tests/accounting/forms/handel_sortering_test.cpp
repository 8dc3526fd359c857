// The trades of a security kept in date order by the shell: through the trades' key provider, with the sort
// memory on the date column and the security sorted.

#include <gtest/gtest.h>

#include "accounting/calc/trades.h"
#include "accounting/customer.h"
#include "accounting/forms/sortering.h"
#include "accounting/securities.h"

namespace quarel::accounting::forms {
namespace {

TEST(HandelSortering, TradesGoInDateOrderWithEqualDatesInTheirOrderAndTheSortMemorySet) {
  ModulTilstand() = {};
  ModulTilstand().SortKolonne = 4;
  TRKundeObj kunde;
  kunde.AktieListe->Add(std::make_unique<TAktieObj>());  // the list's placeholder
  auto aktie = std::make_unique<TAktieObj>();
  const std::pair<std::int32_t, const char*> handler[] = {
      {0, "pladsholder"}, {151300, "c"}, {151100, "a"}, {151200, "b"}, {151100, "a2"}};
  for (const auto& [dato, tekst] : handler) {
    auto h = std::make_unique<TVAktieTilAfgObj>();
    h->Ident = 1;
    h->Dato = dato;
    h->Tekst = tekst;
    aktie->TilAfgListe->Add(std::move(h));
  }
  kunde.AktieListe->Add(std::move(aktie));

  InstallerHandelSortering();
  SorterVPapirHandler(kunde, *kunde.AktieListe, 1);
  SaetVPapirHandelSortering(nullptr);

  std::vector<std::string> orden;
  const base::TObjList& l = *kunde.AktieListe->ItemAs<TAktieObj>(1).TilAfgListe;
  for (int i = 0; i < l.Count(); ++i) orden.push_back(l.ItemAs<TVAktieTilAfgObj>(i).Tekst);
  EXPECT_EQ(orden, (std::vector<std::string>{"pladsholder", "a", "a2", "b", "c"}));
  EXPECT_EQ(ModulTilstand().SortKolonne, 1);
  EXPECT_EQ(ModulTilstand().SortVPapirIndex, 1);
}

}  // namespace
}  // namespace quarel::accounting::forms
