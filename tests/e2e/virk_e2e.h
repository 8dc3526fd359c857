#pragma once
// The business module started through its own start-up on a customer file of the data folder, as the tax
// module starts it, for the tests that drive its windows.

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../business/shell/virk_kunde.h"
#include "business/windows/virk_main_form.h"
#include "business/windows/virksomhedsmodul_start.h"
#include "customer_data/start_options.h"
#include "e2e_miljoe.h"

namespace quarel::e2e {

class VirkModulE2E : public E2E {
 protected:
  VirkModulE2E() {
    std::filesystem::create_directories(folders.root() + "/run");
    std::filesystem::permissions(folders.root() + "/run", std::filesystem::perms::owner_all);
  }
  ~VirkModulE2E() override { virk.reset(); }

  // A customer with the businesses, and the module on it, its first activation done.
  void StartVirk(const std::vector<std::string>& virksomheder) {
    ASSERT_FALSE(business::testutil::SkrivVirkKunde(DataMappe(), "Kunde 1.4D1", virksomheder).empty());
    int kode = -1;
    virk = business::Virksomhedsmodul::Start(
        customer_data::ByggeModulKommandolinje(Programmappe() + "/QuarelVirk2014", "ABC", DataMappe(), "Kunde 1.4D1",
                                               "Revisorerne", "2.00", "2.09", ""),
        kode);
    if (virk == nullptr) StartEndte(kode);
    ASSERT_TRUE(VentTil("the module open on its customer, its start-up's boxes answered", [this] {
      return virk->Hovedvindue().Aabnet() && QApplication::activeModalWidget() == nullptr;
    }));
  }

  std::unique_ptr<business::Virksomhedsmodul> virk;
};

}  // namespace quarel::e2e
