#pragma once
// The tax program as far as the calculation and the customer data go: own user folders, a scripted
// user, the work areas with the program's Beregning bound to them and the two connected, the shipped
// postal data of 2014 loaded, and a local data area for the customer files of the test.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"
#include "tax_calc/core/calc_context.h"

namespace quarel::integration {

class ProgramMiljoe : public ::testing::Test {
 protected:
  quarel::testing::IsolatedFolders folders;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  std::string data;
  std::unique_ptr<tax_calc::Beregning> beregning;
  int aendret = 0;  // the times the calculation marked the customer changed

  void SetUp() override;
  void TearDown() override;

  tax_calc::Beregning& b() { return *beregning; }
  std::string Sti(const std::string& navn) const { return data + "/" + navn; }

  // A single person liable for the whole of 2014, born 15 May 1960, living in municipality 101
  // (København), no church member.
  static customer_data::StamdataRecType Enlig();
  // The customer file: the master data, and a tax block reset as the program resets a new one, with
  // the calculation type final tax for both persons, given to aendre before it is written.
  void SkrivKundefil(const std::string& navn, const customer_data::StamdataRecType& stamdata,
                     const std::function<void(customer_data::TPrvdSkatKundeObj&)>& aendre = {});
  // An amount of the tax block in both parts of the person, held as the field objects hold it.
  static void SaetBeloeb(customer_data::TPrvdSkatKundeObj& blok, const std::string& kode, int person, double beloeb);
  static double Beloeb(const customer_data::TPrvdSkatKundeObj& blok, const std::string& kode, int person, int del);
  // Opens the customer as the main window does: chosen in the local data area, locked, loaded.
  void Aabn(const std::string& navn);
};

}  // namespace quarel::integration
