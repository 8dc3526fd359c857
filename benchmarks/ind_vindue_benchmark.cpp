// The accounting input windows' model: one after-change cycle of the seafarer's and of the wage window for
// a person with 500 lines (the edit written into its line, the locks that clear amounts, the save of the accounting
// block into the customer file, the grid filled again, the sums), a sort of 1,000 lines by an amount
// column, the sort keys of 1,000 trades of one security, the property windows' cycles for 50 properties, and the
// trade window's and the shares card's cycles for 100 shares of 50 trades each.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "accounting/calc/shared.h"
#include "accounting/forms/aktie_former.h"
#include "accounting/forms/ejendom_former.h"
#include "accounting/forms/indkomst_former.h"
#include "accounting/forms/kort_form.h"
#include "accounting/forms/liste_form.h"
#include "accounting/forms/sortering.h"
#include "accounting/forms/vpapir_handler.h"
#include "accounting/income_items.h"
#include "accounting/pr_block.h"
#include "accounting/property_items.h"
#include "accounting/securities.h"
#include "accounting/shell/pr_hoved.h"
#include "accounting/shell/pr_kunde.h"
#include "platform/user_interaction.h"

namespace {

namespace fs = std::filesystem;
namespace acc = quarel::accounting;
namespace forms = quarel::accounting::forms;

struct Installation {
  std::string rod, fil;
  Installation() {
    rod = "/tmp/quarel-ind-bench-" + std::to_string(::getpid());
    fs::remove_all(rod);
    for (const char* mappe : {"home", "config", "tmp", "run", "system", "data/2014"})
      fs::create_directories(rod + "/" + mappe);
    fs::permissions(rod + "/run", fs::perms::owner_all);
    ::setenv("HOME", (rod + "/home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (rod + "/config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (rod + "/run").c_str(), 1);
    ::setenv("TMPDIR", (rod + "/tmp").c_str(), 1);
    // The shipped settings beside the program name the system folder.
    fil = rod + "/data/2014/1234.4D1";
    acc::testutil::SkrivPRKunde(fil, 2);
  }
  ~Installation() { fs::remove_all(rod); }
};

// The module's model on the installation's customer, without messages; none when the customer did not open.
struct Aaben {
  Installation inst;
  quarel::platform::SilentUserInteraction stille;
  quarel::platform::ScopedUserInteraction scope{stille};
  std::unique_ptr<acc::PRHoved> hoved;
  Aaben() {
    const acc::PRKommandolinje k =
        acc::LaesPRKommandolinje({"QuarelPR2014", "/W=4", "/M=2.00", "/X=2.09", "/O=ABC", "/K=" + inst.fil});
    hoved = std::make_unique<acc::PRHoved>(k, acc::InitStier(k));
    if (hoved->AabnKunde() != 0) hoved.reset();
  }
};

void BM_SoemandEfterAendring(benchmark::State& state) {
  Aaben aaben;
  if (!aaben.hoved) {
    state.SkipWithError("the customer did not open");
    return;
  }
  acc::PRHoved& hoved = *aaben.hoved;
  auto& liste = *hoved.Kunde().GetPerson(1).SoIndkList;
  liste.Add(std::make_unique<acc::TSoIndkObj>());
  const std::uint16_t sk[] = {272, 267, 506, 508, 200, 698};
  for (int i = 0; i < 500; ++i) {
    auto l = std::make_unique<acc::TSoIndkObj>();
    l->Tekst = "Hyre " + std::to_string(i);
    l->SkNr = sk[i % 6];
    l->Dage = i % 300;
    l->Indkomst[1] = 1000 + i;
    l->ASkat[1] = 300 + i;
    liste.Add(std::move(l));
  }
  forms::ListeFormModel model(hoved, forms::SoIndkTabel(), 1);
  quarel::ui::GridModel& g = model.Input();
  double beloeb = 1;
  for (auto _ : state) {
    g.SetCurrent(250, 4);
    g.BeginEdit(std::to_string(static_cast<int>(beloeb)));
    g.CommitEdit();  // written into the line, then the cycle
    beloeb += 1;
  }
  state.counters["linjer"] = liste.Count() - 1;
}
BENCHMARK(BM_SoemandEfterAendring)->Unit(benchmark::kMillisecond);

// The wage window's cycle for a person with 500 lines: the negative-amount and SK checks, the locks that
// clear amounts, the save, the grid and the sums per SK number.
void BM_LonEfterAendring(benchmark::State& state) {
  Aaben aaben;
  if (!aaben.hoved) {
    state.SkipWithError("the customer did not open");
    return;
  }
  acc::PRHoved& hoved = *aaben.hoved;
  auto& liste = *hoved.Kunde().GetPerson(1).LonIndkList;
  liste.Add(std::make_unique<acc::TLonIndkObj>());
  const std::uint16_t sk[] = {202, 207, 311, 317, 210, 475};
  for (int i = 0; i < 500; ++i) {
    auto l = std::make_unique<acc::TLonIndkObj>();
    l->Tekst = "Løn " + std::to_string(i);
    l->SkNr = sk[i % 6];
    l->Indkomst[1] = 1000 + i;
    l->ASkat[1] = 300 + i;
    l->AMBidrag[1] = 80 + i;
    l->OplSedNr = static_cast<std::uint16_t>(i % 5 == 0 ? 1 + i / 5 : 0);
    liste.Add(std::move(l));
  }
  forms::ListeFormModel model(hoved, forms::LonIndkTabel(), 1);
  quarel::ui::GridModel& g = model.Input();
  double beloeb = 1;
  for (auto _ : state) {
    g.SetCurrent(252, 2);  // a line of its own, not a slip's
    g.BeginEdit(std::to_string(static_cast<int>(beloeb)));
    g.CommitEdit();
    beloeb += 1;
  }
  state.counters["linjer"] = liste.Count() - 1;
}
BENCHMARK(BM_LonEfterAendring)->Unit(benchmark::kMillisecond);

void BM_Sorter1000Linjer(benchmark::State& state) {
  quarel::base::TObjList liste;
  for (int i = 0; i < 1000; ++i) {
    auto l = std::make_unique<acc::TSoIndkObj>();
    l->Indkomst[1] = (i * 7919) % 100000 + 0.5;
    liste.Add(std::move(l));
  }
  forms::PRModulTilstand t;
  t.SortKolonne = 4;
  bool stigende = true;
  for (auto _ : state) {
    liste.SortBy(*forms::NySortering(forms::SortListe::So, t), stigende);
    stigende = !stigende;
  }
}
BENCHMARK(BM_Sorter1000Linjer)->Unit(benchmark::kMillisecond);

void BM_Handelsnoegler1000(benchmark::State& state) {
  acc::TRKundeObj kunde;
  auto aktie = std::make_unique<acc::TAktieObj>();
  for (int i = 0; i < 1000; ++i) {
    auto h = std::make_unique<acc::TVAktieTilAfgObj>();
    h->Ident = 1;
    h->Dato = 151000 + i % 30;
    aktie->TilAfgListe->Add(std::move(h));
  }
  kunde.AktieListe->Add(std::move(aktie));
  forms::PRModulTilstand t;
  t.SortKolonne = 1;
  const forms::TVPapirTilAfgSortObj noegler(kunde, t);
  const auto& handler = *kunde.AktieListe->ItemAs<acc::TAktieObj>(0).TilAfgListe;
  for (auto _ : state) {
    std::size_t laengde = 0;
    for (int i = 0; i < handler.Count(); ++i) laengde += noegler.GetSortKey(*handler.GetItem(i)).size();
    benchmark::DoNotOptimize(laengde);
  }
}
BENCHMARK(BM_Handelsnoegler1000)->Unit(benchmark::kMillisecond);

// The property window's cycle for 50 properties, each with its acquisition record, three breakdown lines and a
// letting of three income and three expense lines: the edit written into its line, the acquisition and letting
// figures updated, the deductions checked, the save of the accounting block, the grid and the sums; and the
// checks of every line when the window is left.
void FyldEjendomme(acc::PRHoved& hoved) {
  auto& liste = *hoved.Kunde().EjendomsListe;
  liste.Add(std::make_unique<acc::TEjendomObj>());
  for (int i = 0; i < 50; ++i) {
    auto e = std::make_unique<acc::TEjendomObj>();
    e->Tekst = "Ejendom " + std::to_string(i);
    e->FType = static_cast<std::uint8_t>(1 + i % 4);
    e->Princip = static_cast<std::uint8_t>(1 + i % 2);
    e->Vurdering[1] = 1'000'000 + i;
    e->Vurdering[2] = 900'000 + i;
    acc::TAnskSalgObj& a = *e->AnskSalgObj;
    a.SpecBool = 1;
    a.TilAfgSpecBool = 1;
    a.AnskafSum[2] = 800'000 + i;
    a.SalgSum[1] = i % 5 == 0 ? 1'200'000 : 0;
    a.TilAfgListe->Add(std::make_unique<acc::TTilAfgObj>());
    for (int j = 0; j < 3; ++j) {
      auto l = std::make_unique<acc::TTilAfgObj>();
      l->Tekst = "Tilbygning " + std::to_string(j);
      l->Tal[1] = 10'000 + j;
      a.TilAfgListe->Add(std::move(l));
    }
    e->UdlejBool = 1;
    acc::TUdlejObj& u = *e->UdlejObj;
    u.IndtaegtList->Add(std::make_unique<acc::TUdlejIndtaegtObj>());
    u.UdgiftList->Add(std::make_unique<acc::TUdlejUdgiftObj>());
    for (int j = 0; j < 3; ++j) {
      auto ind = std::make_unique<acc::TUdlejIndtaegtObj>();
      ind->Tal[1] = 10'000 + j;
      u.IndtaegtList->Add(std::move(ind));
      auto ud = std::make_unique<acc::TUdlejUdgiftObj>();
      ud->Tal[1] = 1'000 + j;
      ud->EjFradragBool = static_cast<std::uint8_t>(j == 2);
      u.UdgiftList->Add(std::move(ud));
    }
    u.BundFradrag[1] = 25'000;
    u.RestFradrag[1] = 5'000;
    liste.Add(std::move(e));
  }
}

// An amount typed into a cell of line 25 of the window over the 50 properties, and its cycle.
void EjendomCyklus(benchmark::State& state, const forms::ListeFormTabel& tabel, int kolonne) {
  Aaben aaben;
  if (!aaben.hoved) {
    state.SkipWithError("the customer did not open");
    return;
  }
  FyldEjendomme(*aaben.hoved);
  forms::ListeFormModel model(*aaben.hoved, tabel, 0);
  quarel::ui::GridModel& g = model.Input();
  double beloeb = 1;
  for (auto _ : state) {
    g.SetCurrent(25, kolonne);
    g.BeginEdit(std::to_string(static_cast<int>(beloeb)));
    g.CommitEdit();
    beloeb += 1;
  }
  state.counters["ejendomme"] = aaben.hoved->Kunde().EjendomsListe->Count() - 1;
  model.Luk(true);
}

// This year's deduction in capital income, in the property list.
void BM_EjendomEfterAendring(benchmark::State& state) { EjendomCyklus(state, forms::EjendomTabel(), 6); }
BENCHMARK(BM_EjendomEfterAendring)->Unit(benchmark::kMillisecond);

void BM_EjendomKontrol(benchmark::State& state) {
  Aaben aaben;
  if (!aaben.hoved) {
    state.SkipWithError("the customer did not open");
    return;
  }
  FyldEjendomme(*aaben.hoved);
  forms::ListeFormModel model(*aaben.hoved, forms::EjendomTabel(), 0);
  for (auto _ : state) benchmark::DoNotOptimize(model.ValidateInput());
}
BENCHMARK(BM_EjendomKontrol)->Unit(benchmark::kMillisecond);

// This year's taxable gain, in the acquisition window over the same 50 properties.
void BM_EjdAnskEfterAendring(benchmark::State& state) { EjendomCyklus(state, forms::EjdAnskTabel(), 7); }
BENCHMARK(BM_EjdAnskEfterAendring)->Unit(benchmark::kMillisecond);

// 100 shares of 50 trades each: a purchase a week from January, every fifth a sale.
void FyldAktier(acc::PRHoved& hoved) {
  auto& liste = *hoved.Kunde().AktieListe;
  if (liste.Count() == 0) liste.Add(std::make_unique<acc::TAktieObj>());
  for (int q = 0; q < 100; ++q) {
    auto a = std::make_unique<acc::TAktieObj>();
    a->Tekst = "Aktie " + std::to_string(q);
    a->Andel1 = 100;
    a->TilAfgSpecBool = 1;
    a->TilAfgListe->Add(std::make_unique<acc::TVAktieTilAfgObj>());
    for (int i = 0; i < 50; ++i) {
      auto h = std::make_unique<acc::TVAktieTilAfgObj>();
      h->Tekst = "Handel " + std::to_string(i);
      h->Dato = acc::TVPapirTilAfgObj::kUltimo2014 - 364 + 7 * i;
      h->Nominel = i % 5 == 4 ? -20 : 40;
      h->Kurs = 100 + i;
      a->TilAfgListe->Add(std::move(h));
    }
    liste.Add(std::move(a));
  }
}

// The quotation of the 25th trade: the line, the kind's recalculation, the save, the grid and the sum row.
void BM_HandelEfterAendring(benchmark::State& state) {
  Aaben aaben;
  if (!aaben.hoved) {
    state.SkipWithError("the customer did not open");
    return;
  }
  FyldAktier(*aaben.hoved);
  forms::ListeFormModel model(*aaben.hoved, forms::VPapirHandelTabel(acc::VPapirArt::Aktie), 50);
  quarel::ui::GridModel& g = model.Input();
  int kurs = 100;
  for (auto _ : state) {
    g.SetCurrent(25, 4);
    g.BeginEdit(std::to_string(kurs++ % 500 + 1));
    g.CommitEdit();
  }
  state.counters["handler"] = g.RowCount() - 1;
}
BENCHMARK(BM_HandelEfterAendring)->Unit(benchmark::kMillisecond);

// The shares card's cycle over the same 100 shares: the kind's recalculation with every share's trades, the save
// of the block, the grids and the sums.
void BM_AktieKortEfterAendring(benchmark::State& state) {
  Aaben aaben;
  if (!aaben.hoved) {
    state.SkipWithError("the customer did not open");
    return;
  }
  FyldAktier(*aaben.hoved);
  forms::KortFormModel model(*aaben.hoved, forms::AktieTabel());
  for (auto _ : state) model.EfterAendring();
  state.counters["aktier"] = model.Liste().Count() - 1;
}
BENCHMARK(BM_AktieKortEfterAendring)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
