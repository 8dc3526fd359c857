#pragma once
// A customer with a deceased person for the estate tests: its own folders and settings, a customer file
// with master data, the calculation context the estate reads, and a scripted user.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/dates.h"
#include "customer_data/prvd_container.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_loader.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"
#include "support/temp_dir.h"
#include "tax_calc/core/calc_context.h"
#include "tax_forms/estate/doedsbo_fil.h"
#include "tax_forms/estate/skiftet_bo.h"
#include "tax_forms/estate/skiftet_bo_regler.h"

namespace quarel::tax_forms::test {

inline base::DayNo Dato(int d, int m, int a) { return base::DMYToDayNo(d, m, a); }

struct BoKunde {
  testing::IsolatedFolders mapper;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction uiScope{ui};
  tax_calc::Beregning beregning;
  SkiftetBo bo{beregning};
  std::string fil = mapper.root() + "/kunde.4D1";
  int aendringer = 0;

  // A married couple whose person 1 died on 31.03.2014 with a divided, taxable estate; the accounting
  // period from 01.01.2014, the cut-off date 30.06.2014. The file holds the master data only.
  BoKunde() {
    auto& sd = beregning.Stamdata;
    sd.SetCivilSt(1);
    sd.SetDodPerson(2);
    sd.SetDodSkifte(1);
    sd.SetSkiftetBoArt(1);
    sd.SetRegnskPerFra(Dato(1, 1, 2014));
    sd.SetDoedDato(1, Dato(31, 3, 2014));
    sd.SetSkaeringsDato(1, Dato(30, 6, 2014));
    beregning.Kunde.SetModified = [this] { ++aendringer; };
    customer_data::TPrvdStamdataObj stamdata;
    EXPECT_TRUE(customer_data::GemPrvdBlok(fil, stamdata, &customer_data::SkatLoadList()));
  }

  // The estate block as it stands in the file.
  std::unique_ptr<customer_data::TPrvdDoedsboObj> BlokIFil() const { return HentDoedsboBlok(fil); }
  double Total(int position, int person) const { return BlokIFil()->Beloeb(position).GetSpcFelt(person).GetTotal(); }
};

}  // namespace quarel::tax_forms::test
