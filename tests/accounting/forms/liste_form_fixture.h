#pragma once
// The list-form model's tests on a real customer file: the customer opened, a window's model on it, keys
// typed into cells and the messages shown.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "accounting/forms/liste_form.h"
#include "accounting/income_items.h"
#include "accounting/pr_block.h"
#include "accounting/shell/pr_hoved.h"
#include "accounting/shell/pr_kunde.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/shell/pr_start.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"
#include "support/scoped_env.h"

namespace quarel::accounting::forms {

namespace fs = std::filesystem;
using platform::Answer;

// A real customer file opened by the accounting shell, a window's model on it and the messages shown.
template <class Model>
class PRKundeTest : public ::testing::Test {
 protected:
  PRKundeTest() {
    accounting::testutil::OpretPRMapper(folders_.root(), folders_.settings(), mappe_);
    ModulTilstand() = {};
  }
  ~PRKundeTest() override {
    model_.reset();
    hoved_.reset();
    if (PRIndstillinger() == &indstillinger_) PRIndstillinger() = nullptr;
  }
  // civilSt 2: a single customer.
  void Aabn(int civilSt = 1, const std::function<void(customer_data::StamdataRecType&)>& stamdata = {}) {
    testutil::SkrivPRKunde(fil_, civilSt, stamdata);
    const PRKommandolinje k =
        LaesPRKommandolinje({"QuarelPR2014", "/W=4", "/M=2.00", "/X=2.09", "/O=ABC", "/K=" + fil_});
    hoved_ = std::make_unique<PRHoved>(k, InitStier(k));
    ASSERT_EQ(hoved_->AabnKunde(), 0);
  }
  std::vector<std::string> Vist() const {
    std::vector<std::string> t;
    for (const auto& s : ui_.shown) t.push_back(s.text);
    return t;
  }
  std::unique_ptr<TPrvdPRKundeObj> Gemt() const { return LaesPRKundeBlok(fil_); }
  // Types text into a cell of the grid and keeps it.
  static void SkrivI(ui::GridModel& g, int r, int c, const std::string& tekst) {
    ASSERT_TRUE(g.SetCurrent(r, c));
    ASSERT_TRUE(g.BeginEdit(tekst)) << r << "," << c;
    g.CommitEdit();
  }

  quarel::testing::IsolatedFolders folders_;
  quarel::testing::ScopedEnv runtime_{"XDG_RUNTIME_DIR", folders_.root() + "/run"};
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};
  std::string mappe_ = folders_.root() + "/data/2014";
  std::string fil_ = mappe_ + "/1234.4D1";
  TPRSettingContainer indstillinger_;
  std::unique_ptr<PRHoved> hoved_;
  std::unique_ptr<Model> model_;
};

// What the input grid held for mending, with the reason it told.
struct HoldteIndtastninger : ui::GridObserver {
  std::vector<std::string> holdt;
  void GridRowsChanged(int, int) override {}
  void GridLayoutChanged() override {}
  void GridCurrentChanged(int, int) override {}
  void GridEditStarted(int, int) override {}
  void GridEditEnded(int, int) override {}
  void GridInputRefused(int, int, const std::string& reason, ui::Refusal how) override {
    if (how == ui::Refusal::Kept) holdt.push_back(reason);
  }
};

class ListeForm : public PRKundeTest<ListeFormModel> {
 protected:
  // The model goes before the observer of its grid.
  ~ListeForm() override { model_.reset(); }
  ListeFormModel& Vindue(const ListeFormTabel& t, int person = 1) {
    model_ = std::make_unique<ListeFormModel>(*hoved_, t, person);
    model_->Input().SetObserver(&holdt_);
    return *model_;
  }
  HoldteIndtastninger holdt_;
  base::TObjList& PersGoder(int person = 1) { return *hoved_->Kunde().GetPerson(person).PersGoderList; }
  base::TObjList& So(int person = 1) { return *hoved_->Kunde().GetPerson(person).SoIndkList; }
  void Skriv(int r, int c, const std::string& tekst) { SkrivI(model_->Input(), r, c, tekst); }
  TPersonObj& GemtPerson(TPrvdPRKundeObj& blok, int p) { return blok.GetRKunde().GetPerson(p); }
};

}  // namespace quarel::accounting::forms
