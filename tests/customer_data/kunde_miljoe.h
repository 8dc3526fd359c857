#pragma once
// The surroundings of an open customer for the tests: own user folders, a scripted user, the work areas,
// the open-customer state in a data folder of the test, and stand-ins for the calculation's steps that
// record their calls.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"

namespace quarel::customer_data::testutil {

class KundeMiljoe : public ::testing::Test {
 protected:
  quarel::testing::IsolatedFolders folders;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  std::string data;
  // The calculation steps called, in order ("SaetBeregningsParametre", "NulstilKundeData 2 0" ...).
  std::vector<std::string> kald;

  void SetUp() override;
  void TearDown() override;

  std::string Sti(const std::string& navn) const { return data + "/" + navn; }

  // A customer file of master data and tax data; the tax block is given to aendre before it is saved.
  void SkrivKundefil(const std::string& navn, std::uint8_t civilSt,
                     const std::function<void(TPrvdSkatKundeObj&)>& aendre = {});
  // A held amount of the tax block: the plain value scrambled as the field objects keep it.
  static void SaetBeloeb(TPrvdSkatKundeObj& blok, const std::string& kode, int person, double v);
  static double Beloeb(const TPrvdSkatKundeObj& blok, const std::string& kode, int person);
  // The customer chosen in the local data area (not locked).
  void Vaelg(const std::string& navn);
  // The texts shown to the user, in order.
  std::vector<std::string> Viste() const;
};

// The version of a block kind in a customer file's header, set by hand (three digits); kind 4 is the
// tax data's.
void SaetBlokTypeVersion(const std::string& fil, int type, const std::string& version);
void SaetSkatKundeVersion(const std::string& fil, const std::string& version);

}  // namespace quarel::customer_data::testutil
