#pragma once
// The tax module's shell for the tests: own user folders and runtime folder, the shipped settings beside
// the program, a scripted user, and a window of the test's own (FalskVisning) that records what the
// model shows and answers its dialogs from queues.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"
#include "support/scoped_env.h"
#include "tax_shell/hovedvindue.h"

namespace quarel::tax_shell::testutil {

class FalskVisning : public HovedvindueVisning, public PostdataVentedialog {
 public:
  std::string titel;
  MenuTilstand menu;
  bool startside = false;
  int startsideVist = 0;
  int filmenuOpdateret = 0;
  int afsluttet = 0;
  int ventVist = 0;
  int lukVentGange = 0;  // the wait dialog is closed by the user this many times
  bool inputVinduerLukker = true;
  int efterGem = 0;
  // Answers of the dialogs; an empty optional is Cancel.
  std::deque<std::optional<std::string>> kundenumre, gemFiler, aabenFiler;
  // Answers of "Indtast kundenummer..."; the customer list ("") once they run out.
  std::deque<std::optional<std::string>> tastedeNumre;
  int tastNrVist = 0;
  std::deque<bool> beregningstyper;
  std::vector<std::string> kundenummerTitler;
  std::vector<FilDialog> gemDialoger;

  void SaetTitel(const std::string& t) override { titel = t; }
  void AnvendMenuTilstand(const MenuTilstand& m) override { menu = m; }
  void AktiverHovedmenuer() override {}
  void VisStartside() override {
    startside = true;
    ++startsideVist;
  }
  void SkjulStartside() override { startside = false; }
  void FokuserHovedvindue() override {}
  int SkaermHoejde() override { return 1024; }
  void OpdaterFilmenu() override { ++filmenuOpdateret; }
  std::optional<std::string> SpoergKundenummer(const std::string& t,
                                               const std::function<bool(std::string&)>& kontrol) override;
  std::optional<std::string> SpoergTastNr(const std::string&, const std::function<bool(std::string&)>&) override {
    ++tastNrVist;
    if (tastedeNumre.empty()) return std::string();
    return Tag(tastedeNumre);
  }
  std::optional<std::string> VaelgAabenFil(const FilDialog&) override { return Tag(aabenFiler); }
  std::optional<std::string> VaelgGemFil(const FilDialog& d) override {
    gemDialoger.push_back(d);
    return Tag(gemFiler);
  }
  bool SpoergBeregningstype(int, bool& kontrollerIkkeIgen) override {
    kontrollerIkkeIgen = true;
    if (beregningstyper.empty()) return false;
    const bool ja = beregningstyper.front();
    beregningstyper.pop_front();
    return ja;
  }
  PostdataVentedialog& Ventedialog() override { return *this; }
  bool SpoergInputVinduer() override { return inputVinduerLukker; }
  void LukAlleInputVinduer() override {}
  void InputVinduerEfterGem() override { ++efterGem; }
  void AfslutProgram() override { ++afsluttet; }
  Udfald Vis(Postdata& data) override;

  // The sibling modules and the accounting module's requests.
  std::function<void()> haendelser;     // a turn of the event loop while a sibling runs
  std::function<void()> vedAktieVindue;  // while the share-income window is shown on request
  int modulStartet = 0, modulSluttet = 0, hovedvindueVist = 0, aktieVist = 0, bip = 0;
  bool skjult = false;
  void ModulStartet(bool skjul) override {
    ++modulStartet;
    skjult = skjul;
  }
  void ModulSluttet() override { ++modulSluttet; }
  void VisHovedvindue() override {
    ++hovedvindueVist;
    skjult = false;
  }
  void BehandlHaendelser() override {
    if (haendelser) haendelser();
  }
  std::uint32_t VisAktieIndPaaAnmodning(std::uint32_t) override {
    ++aktieVist;
    if (vedAktieVindue) vedAktieVindue();
    return 0;
  }
  void Bip() override { ++bip; }

 private:
  static std::optional<std::string> Tag(std::deque<std::optional<std::string>>& k) {
    if (k.empty()) return std::nullopt;
    auto v = k.front();
    k.pop_front();
    return v;
  }
};

class ShellMiljoe : public ::testing::Test {
 protected:
  quarel::testing::IsolatedFolders folders;
  quarel::testing::ScopedEnv runtime{"XDG_RUNTIME_DIR", folders.root() + "/run"};
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  FalskVisning visning;
  std::unique_ptr<TMainFormModel> model;

  void SetUp() override;
  void TearDown() override;

  // Builds the main window's model with the command line (program name first) and checks the data
  // folder as the first activation does. Without the customer list the settings say so first.
  void Start(std::vector<std::string> args = {"QuarelRada2014"}, bool kundeliste = true);
  void StartUdenKundeliste(std::vector<std::string> args = {"QuarelRada2014"}) { Start(std::move(args), false); }

  // The base data folder and the 2014 folder of the customer list.
  std::string DataRod() const { return folders.home() + "/Quarel/Data"; }
  std::string Data() const { return DataRod() + "/2014"; }
  // A single person for the whole of 2014, named Jens Ærø, in municipality 101.
  static customer_data::StamdataRecType Enlig();
  // A customer file of master data and a new tax block (final tax), given to aendre before writing.
  static void SkrivKundefil(const std::string& sti, const customer_data::StamdataRecType& sd,
                            const std::function<void(customer_data::TPrvdSkatKundeObj&)>& aendre = {});
  // The texts shown to the user, in order.
  std::vector<std::string> Viste() const;
  // The texts shown that contain del.
  int AntalViste(const std::string& del) const;
};

}  // namespace quarel::tax_shell::testutil
