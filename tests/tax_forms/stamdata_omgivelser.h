/*
 * Answers the form's queries from plain flags that a test sets beforehand, and carries out no
 * command: the commands leave a text in kald, in call order, and recalculations leave their person
 * number in genberegnet. Nothing resets either list, so they grow across all forms opened on the
 * same object.
 */
#pragma once
// What the master data window reaches of the main window, recorded for the tests.

#include <string>
#include <vector>

#include "tax_forms/master_data/stamdata_form.h"

namespace quarel::tax_forms::test {

struct Omgivelser : StamdataOmgivelser {
  bool ny = false, findes = true;
  std::string fil;
  bool aktier = false, soemand = false, udland = false, begr = false;
  std::vector<std::string> kald;
  std::vector<int> genberegnet;

  bool NyKunde() const override { return ny; }
  bool StamdataFindes() const override { return findes; }
  std::string KundeFil() const override { return fil; }
  void NulstilBeregningAktuel() override { kald.emplace_back("BeregningAktuel"); }
  void SetModified(bool a) override { kald.emplace_back(a ? "SetModified(true)" : "SetModified(false)"); }
  void NyKundeNulstil() override { kald.emplace_back("NyKundeNulstil"); }
  // The Ingen queries return the opposite of their flag, and deleting does not clear the flag, so
  // the data still seem present at the next OK.
  bool IngenBegrSkplData() override { return !begr; }
  void SletBegrSkplData() override { kald.emplace_back("SletBegrSkplData"); }
  bool IngenAktieindkomst() override { return !aktier; }
  void SletAktieindkomst() override { kald.emplace_back("SletAktieindkomst"); }
  bool IngenSoemandsindkomst() override { return !soemand; }
  void SletSoemandsindkomst() override { kald.emplace_back("SletSoemandsindkomst"); }
  bool HarUdlandsindkomst() override { return udland; }
  void NulstilUdlandData() override { kald.emplace_back("NulstilUdlandData"); }
  void SletModulMaerker() override { kald.emplace_back("SletModulMaerker"); }
  bool GenberegnHelaar(int personer) override {
    // Kept apart from kald, so a test cannot see its order relative to the other calls.
    genberegnet.push_back(personer);
    return true;
  }
};

}  // namespace quarel::tax_forms::test
