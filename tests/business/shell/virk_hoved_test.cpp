// The business module's opening, its one-step save into the customer file, and
// the commands that change the data.

#include "business/shell/virk_hoved.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "business/shell/virk_kommandoer.h"
#include "business/virk_beregning.h"
#include "business/virk_blok.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/skat_rec.h"
#include "platform/user_interaction.h"
#include "support/file_faults.h"
#include "support/isolated_folders.h"
#include "virk_kunde.h"

namespace quarel::business {
namespace {

namespace cd = customer_data;
using shell::kAfvist;
using shell::kKoerte;
using P = Persontype;
using V = VirkRecType;

// Each test gets its own folders and a scripted user, so the customer file can be written, damaged
// and read back, and every message is kept in ui.shown in the order it came.
class VirkHovedTest : public ::testing::Test {
 protected:
  std::string Mappe() const { return mapper.home() + "/Quarel/Data/2014"; }
  std::string Fil() const { return Mappe() + "/Kunde 1.4D1"; }
  // Writes a customer file, opens it and hands over the open module. It uses EXPECT because a
  // function that returns a value cannot contain an ASSERT. The marital status defaults to 2;
  // tests about a couple pass 1.
  std::unique_ptr<shell::VirkHoved> Aabn(const std::vector<std::string>& virksomheder, std::uint8_t civilSt = 2) {
    EXPECT_FALSE(testutil::SkrivVirkKunde(Mappe(), "Kunde 1.4D1", virksomheder, civilSt).empty());
    auto h = testutil::NyVirkHoved(Mappe(), "Kunde 1.4D1");
    EXPECT_EQ(h->AabnKunde(), kKoerte);
    return h;
  }
  // The messages as a list, for tests where the number and order of messages matter as well as
  // their text.
  std::vector<std::string> Tekster() const {
    std::vector<std::string> t;
    for (const auto& s : ui.shown) t.push_back(s.text);
    return t;
  }
  bool Set(const std::string& del) const {
    for (const auto& s : ui.shown)
      if (s.text.find(del) != std::string::npos) return true;
    return false;
  }
  // Reads the business data from the file and not from the open module, so it shows what was
  // saved. If the block cannot be read, the result is a default VirkData.
  VirkData Gemt() const {
    VirkData d;
    auto blok = LaesVirkKunde(Fil());
    if (blok) blok->HentVirkData(d);
    return d;
  }
  // The starting values of -1 tell an unreadable tax block from one whose flags are really 0.
  struct Flag {
    int DispositionGennemfoert = -1;
    int VirkOverfoert = -1;
    double VirkSkattesats = 0;
  };
  // Reads the tax block from the file. With a rec given, the block's data are put into that record
  // as well, so a test can look at single fields.
  Flag SkatKunde(cd::SkatRecType* rec = nullptr) const {
    Flag k;
    auto blok = cd::LaesSkatKundeBlok(Fil());
    if (blok) {
      k = {blok->KundeObj().DispositionGennemfoert, blok->KundeObj().VirkOverfoert, blok->KundeObj().VirkSkattesats};
      if (rec != nullptr) blok->KundeObj().GemISkattePost(*rec);
    }
    return k;
  }

  quarel::testing::IsolatedFolders mapper;
  platform::ScriptedUserInteraction ui;
  // Refers to ui and must therefore be declared after it: members are destroyed in reverse order,
  // so the scope ends while ui still exists.
  platform::ScopedUserInteraction scope{ui};
};

// The opening itself saves here: the test reads the file without having asked for a save. The new
// business takes its owner's name and address from the customer's master data.
TEST_F(VirkHovedTest, ACustomerWithoutBusinessDataGetsOneNewBusinessSavedAtOnce) {
  auto h = Aabn({});
  EXPECT_TRUE(h->KundeAaben);
  const VirkData d = Gemt();
  ASSERT_EQ(d.Antal(), 1);
  const VirkRecType& v = d.Virk(1);
  EXPECT_EQ(v[V::EjerAndel1], 100.0);
  EXPECT_EQ(v[V::AntMdiAar], 12.0);
  EXPECT_EQ(static_cast<std::string>(v[V::SENr]), "00000000");
  EXPECT_EQ(v[V::Driftleder], 1);
  EXPECT_EQ(static_cast<std::string>(v[V::EjerAdr1]), "Jens Ærø");
  EXPECT_EQ(static_cast<std::string>(v[V::EjerAdr2]), "Vejen 1");
  EXPECT_EQ(static_cast<std::string>(d.KundeRec[VKundeType::RetOpr]), "ABC");
  EXPECT_EQ(d.KundeRec[VKundeType::Version], 100);
  // Without a named business the user is told, once.
  EXPECT_EQ(Tekster(), std::vector<std::string>{"Virksomhedsstamdata er ikke oprettet."});
  EXPECT_EQ(h->Titel(), "Quarel:Zori 2014 Virksomhedsmodul    Fil: KUNDE 1.4D1 (Jens Ærø)");
}

TEST_F(VirkHovedTest, TheSaveMarksTheTaxDataByTheDisposition) {
  auto h = Aabn({"Tømreren", "Maleren"});
  cd::SkatRecType rec;
  Flag k = SkatKunde(&rec);
  EXPECT_EQ(k.DispositionGennemfoert, 0);
  EXPECT_EQ(k.VirkOverfoert, 1);
  EXPECT_EQ(rec.Toggle("0184", 1), kPSL);
  EXPECT_EQ(rec.Toggle("0184", 2), kPSL);
  EXPECT_EQ(Gemt().Antal(), 2);

  // Saves on its own: the tax block and the business data are read from the file right afterwards,
  // and both hold the rate 24.5.
  h->MarkerDispositionGennemfoert(1, 1);
  k = SkatKunde();
  EXPECT_EQ(k.DispositionGennemfoert, 1);
  EXPECT_EQ(k.VirkSkattesats, 24.5);
  EXPECT_EQ(Gemt().KundeRec.Person(1)[P::ODVirkSkatPct], 24.5);
}

// The harness takes three parts: one that restores the starting state, the save being tested, and
// a check after each run with a file call made to fail. The save covers two blocks, so a file with
// just one of them renewed must not occur.
TEST_F(VirkHovedTest, ASaveFailingAtAnyFileCallLeavesTheFileOldOrWholeNew) {
  testutil::SkrivVirkKunde(Mappe(), "Kunde 1.4D1", {"Tømreren"});
  auto h = testutil::NyVirkHoved(Mappe(), "Kunde 1.4D1");
  ASSERT_EQ(h->AabnKunde(), kKoerte);
  const std::string gammel = quarel::testing::readFileBytes(Fil());
  const int kald = quarel::testing::RunAtEveryFileCall(
      [&] {
        // The previous run may have left the new content, so the old bytes are put back before
        // each fault.
        quarel::testing::writeFileBytes(Fil(), gammel);
        h->Modul.Data.Virk(1)[V::VirkNavn] = "Snedkeren";
        h->Modul.Person(1)[P::OverDispOK] = true;
      },
      [&] { return h->GemVirksomhedsdata(); },
      [&](const quarel::testing::FaultRun& r) {
        const std::string nu = quarel::testing::readFileBytes(Fil());
        // The old file is an accepted outcome. Any other content has to be the complete new one,
        // and then the save must not have reported a failure.
        if (nu == gammel) return;
        // Whole-new: both blocks of the one step.
        EXPECT_FALSE(r.reported) << r.call;
        EXPECT_EQ(static_cast<std::string>(Gemt().Virk(1)[V::VirkNavn]), "Snedkeren") << r.call;
        EXPECT_EQ(SkatKunde().DispositionGennemfoert, 1) << r.call;
      });
  // Without this the test would pass even if no file call had been met and nothing had been
  // checked.
  EXPECT_GT(kald, 0);
  if (!ui.shown.empty()) {
    EXPECT_TRUE(Set("Skrivning af kundefil lykkedes ikke. Genstart programmet."));
  }
}

// The save is split when the tax block is unreadable: the business figures still reach the file,
// while the result is false and one message tells about the tax data.
TEST_F(VirkHovedTest, UnreadableTaxDataAtALaterSaveKeepTheBusinessFigures) {
  auto h = Aabn({"Tømreren"});
  // The tax block's class id made unknown: the block can no longer be read.
  std::string bytes = quarel::testing::readFileBytes(Fil());
  const std::size_t navn = bytes.find("SKATKUNDE");
  // The lines below step back from this position, so it must have been found.
  ASSERT_NE(navn, std::string::npos);
  bytes[navn - 4] = '\xFF';
  bytes[navn - 3] = '\xFF';
  quarel::testing::writeFileBytes(Fil(), bytes);
  ui.shown.clear();

  h->Modul.Data.Virk(1)[V::VirkNavn] = "Snedkeren";
  EXPECT_FALSE(h->GemVirksomhedsdata());
  EXPECT_EQ(Tekster(), std::vector<std::string>{Fil() + ": Skattedata kan ikke læses og skrives."});
  EXPECT_EQ(static_cast<std::string>(Gemt().Virk(1)[V::VirkNavn]), "Snedkeren");
}

TEST_F(VirkHovedTest, DamagedBusinessDataRefuseTheOpeningAndAreNotSavedOver) {
  testutil::SkrivVirkKunde(Mappe(), "Kunde 1.4D1", {});
  TPrvdVirkKundeObj blok;
  // Twenty-one businesses are one more than the module holds. The block can be written this way,
  // but the opening must refuse it and leave the file as it is.
  for (int i = 0; i < 21; ++i) blok.AddVirk(std::make_unique<TVVirkObj>());
  ASSERT_TRUE(GemVirkKunde(Fil(), blok));
  const std::string foer = quarel::testing::readFileBytes(Fil());
  auto h = testutil::NyVirkHoved(Mappe(), "Kunde 1.4D1");
  EXPECT_EQ(h->AabnKunde(), kAfvist);
  EXPECT_EQ(quarel::testing::readFileBytes(Fil()), foer);
  EXPECT_TRUE(Set("er beskadiget"));
}

TEST_F(VirkHovedTest, UnreadableMasterOrTaxDataEndTheModule) {
  struct Tilfaelde {
    const char* blok;
    const char* tekst;
  };
  // Each round writes an intact customer file before damaging a single block, so the message can
  // be tied to that block.
  for (const Tilfaelde& t : {Tilfaelde{"STAMDATA", ": Stamdata kan ikke læses. Virksomhedsmodulet lukkes ned."},
                             Tilfaelde{"SKATKUNDE", ": Skattedata kan ikke læses. Virksomhedsmodulet lukkes ned."}}) {
    ui.shown.clear();
    testutil::SkrivVirkKunde(Mappe(), "Kunde 1.4D1", {"Tømreren"});
    std::string bytes = quarel::testing::readFileBytes(Fil());
    const std::size_t navn = bytes.find(t.blok);
    bytes[navn - 4] = '\xFF';
    bytes[navn - 3] = '\xFF';
    quarel::testing::writeFileBytes(Fil(), bytes);
    auto h = testutil::NyVirkHoved(Mappe(), "Kunde 1.4D1");
    EXPECT_EQ(h->AabnKunde(), kAfvist) << t.blok;
    EXPECT_EQ(Tekster(), std::vector<std::string>{Fil() + t.tekst}) << t.blok;
    // The refused opening has not written anything, so the damaged file stays as it was.
    EXPECT_EQ(quarel::testing::readFileBytes(Fil()), bytes) << t.blok;
  }
}

TEST_F(VirkHovedTest, AMissingCustomerFileIsNeitherOpenedNorMade) {
  std::filesystem::create_directories(Mappe());
  auto h = testutil::NyVirkHoved(Mappe(), "Kunde 1.4D1");
  // A missing file is not a refusal: the opening returns kKoerte, and KundeAaben is what tells
  // that no customer is open.
  EXPECT_EQ(h->AabnKunde(), kKoerte);
  EXPECT_FALSE(h->KundeAaben);
  EXPECT_FALSE(std::filesystem::exists(Fil()));
  EXPECT_EQ(Tekster(), std::vector<std::string>{"Virksomhedsstamdata er ikke oprettet."});
}

// The window works directly on the module's record, so a result of false must bring the whole
// customer record back, including fields that have nothing to do with the disposition.
TEST_F(VirkHovedTest, ADispositionWindowEndingWithoutOKLeavesTheRecordByteForByte) {
  auto h = Aabn({"Tømreren"});
  h->Modul.Person(1)[P::UseVOiAar] = kPSL;
  // A copy by value; a reference would follow the window's changes and make the comparison empty.
  const VKundeType foer = h->Modul.Data.KundeRec;
  bool vist = false;
  h->Disponer(shell::Disposition::PSL, [&](VirkModul& m, Personer) {
    vist = true;
    m.Person(1)[P::OverDispOK] = true;
    m.Data.KundeRec[VKundeType::CurrUnikNr] = 77;
    return false;
  });
  // If the window was not opened, the last message shown explains why.
  ASSERT_TRUE(vist) << (ui.shown.empty() ? "" : ui.shown.back().text);
  EXPECT_TRUE(std::ranges::equal(h->Modul.Data.KundeRec.Bytes(), foer.Bytes()));
}

// The session ends (the close's save) while a disposition window is open: the file gets the record as it
// was before the window, and nothing the window reports afterwards, its OK included, is saved.
TEST_F(VirkHovedTest, TheCloseWhileADispositionIsOpenSavesNothingUnconfirmed) {
  for (const bool okBagefter : {false, true}) {
    SCOPED_TRACE(okBagefter ? "OK after the close" : "Cancel after the close");
    auto h = Aabn({"Tømreren"});
    h->Modul.Person(1)[P::UseVOiAar] = kPSL;
    h->Modul.Data.Virk(1)[V::VirkNavn] = "Snedkeren";
    h->Aendret = true;
    // The values before the window, to be compared with the file afterwards; the window puts 99.0
    // and 77 in their place.
    const double pct = h->Modul.Person(1)[P::ODVirkSkatPct];
    const int unikNr = h->Modul.Data.KundeRec[VKundeType::CurrUnikNr];
    bool vist = false;
    EXPECT_FALSE(h->Disponer(shell::Disposition::PSL, [&](VirkModul& m, Personer) {
      vist = true;
      m.Person(1)[P::ODVirkSkatPct] = 99.0;
      m.Data.KundeRec[VKundeType::CurrUnikNr] = 77;
      // Closes the customer from inside the window's callback, while Disponer is still running.
      // The record holds unconfirmed values at this moment, and the close has to save the earlier
      // ones instead.
      h->LukKunde();
      // A late OK tries to mark the disposition as done. Since the customer is already closed,
      // this may not reach the file, and Disponer returns false in this case too.
      if (okBagefter) h->MarkerDispositionGennemfoert(1, 1);
      return okBagefter;
    }));
    ASSERT_TRUE(vist) << (ui.shown.empty() ? "" : ui.shown.back().text);
    const VirkData gemt = Gemt();
    // The change made before the window is saved; the window's are not.
    EXPECT_EQ(static_cast<std::string>(gemt.Virk(1)[V::VirkNavn]), "Snedkeren");
    EXPECT_EQ(gemt.KundeRec.Person(1)[P::ODVirkSkatPct], pct);
    EXPECT_EQ(gemt.KundeRec[VKundeType::CurrUnikNr], unikNr);
    EXPECT_FALSE(gemt.KundeRec.Person(1)[P::OverDispOK]);
    EXPECT_EQ(SkatKunde().DispositionGennemfoert, 0);
  }
}

// The close's save at any file call that goes wrong: the customer file is the old one or the new one,
// whole, the business data beside their results in the tax data.
TEST_F(VirkHovedTest, TheCloseFailingAtAnyFileCallLeavesTheFileOldOrWholeNew) {
  testutil::SkrivVirkKunde(Mappe(), "Kunde 1.4D1", {"Tømreren"});
  const std::string foerAabning = quarel::testing::readFileBytes(Fil());
  std::unique_ptr<shell::VirkHoved> h;
  std::string gammel;
  const int kald = quarel::testing::RunAtEveryFileCall(
      [&] {
        quarel::testing::writeFileBytes(Fil(), foerAabning);
        // The close ends the session, so unlike the plain save each run needs a newly opened
        // module.
        h = testutil::NyVirkHoved(Mappe(), "Kunde 1.4D1");
        ASSERT_EQ(h->AabnKunde(), kKoerte);
        // Taken after the opening and not before it, because the opening may itself write to the
        // file.
        gammel = quarel::testing::readFileBytes(Fil());
        h->Modul.Data.Virk(1)[V::VirkNavn] = "Snedkeren";
        h->Modul.Person(1)[P::OverDispOK] = true;
        h->Aendret = true;
        // The next step judges the outcome by the messages, so those of earlier runs must be gone.
        ui.shown.clear();
      },
      [&] {
        h->LukKunde();
        // The close's outcome is read from the message to the user: the failure text shown means
        // the save failed.
        return !Set("Skrivning af kundefil lykkedes ikke.");
      },
      [&](const quarel::testing::FaultRun& r) {
        const std::string nu = quarel::testing::readFileBytes(Fil());
        if (nu == gammel) return;
        EXPECT_FALSE(r.reported) << r.call;
        EXPECT_EQ(static_cast<std::string>(Gemt().Virk(1)[V::VirkNavn]), "Snedkeren") << r.call;
        EXPECT_EQ(SkatKunde().DispositionGennemfoert, 1) << r.call;
      });
  EXPECT_GT(kald, 0);
}

TEST_F(VirkHovedTest, ADispositionWithoutOKShowsTheTaxWindowAgainAfterTheRecordIsBack) {
  auto h = Aabn({"Tømreren"});
  h->Modul.Person(1)[P::UseVOiAar] = kPSL;
  std::vector<bool> vist;  // the disposition's flag each time the tax window is shown
  // Notes the flag at the moment the tax window is shown. The window sets it to false and is then
  // cancelled, so a true here proves that the record was restored first; in the opposite order
  // false would be noted.
  h->VisSkatteberegning = [&] { vist.push_back(h->Modul.Person(1)[P::OverDispOK]); };
  h->Modul.Person(1)[P::OverDispOK] = true;
  h->Disponer(shell::Disposition::PSL, [&](VirkModul& m, Personer) {
    m.Person(1)[P::OverDispOK] = false;
    return false;
  });
  EXPECT_EQ(vist, std::vector<bool>{true});
  // With OK the window takes the result itself.
  h->Disponer(shell::Disposition::PSL, [](VirkModul&, Personer) { return true; });
  EXPECT_EQ(vist.size(), 1u);
}

// A business converted in full may have a negative consideration on its own page, but the VSO
// disposition refuses it: the window's callback is not called, and the message names the person.
TEST_F(VirkHovedTest, ANegativeConsiderationStopsTheVSODisposition) {
  auto h = Aabn({"Tømreren"});
  VirkRecType& v = h->Modul.Data.Virk(1);
  v[V::Omdannet] = true;
  v[V::OmdanDel] = 100.0;
  v[V::OmdanKtVed] = -1'000.0;
  h->Modul.Person(1)[P::UseVOExAar] = kPSL;
  ui.shown.clear();
  bool vist = false;
  EXPECT_FALSE(h->Disponer(shell::Disposition::VSO, [&](VirkModul&, Personer) { return vist = true; }));
  EXPECT_FALSE(vist);
  ASSERT_FALSE(ui.shown.empty());
  // Searching backwards from position 0 finds the text just at the very start, so the message must
  // begin with the person.
  EXPECT_EQ(ui.shown[0].text.rfind("Person 1:", 0), 0u) << ui.shown[0].text;
  EXPECT_NE(ui.shown[0].text.find("Negativ kontantværdi af vederlag kun tilladt"), std::string::npos);
}

// In a couple the two dispositions depend on each other: marking person 1 as done has no effect
// while person 2, on PSL, is still undone, and the tax data keep the flag 0.
TEST_F(VirkHovedTest, AKAOSpouseBesideAnUndonePSLSpouseStaysNotDone) {
  auto h = Aabn({"Tømreren", "Maleren"}, 1);
  h->Modul.Data.Virk(2)[V::Driftleder] = 2;
  h->Modul.Data.Virk(2)[V::EjerAndel1] = 0.0;
  // Business 2 was handed to person 2 directly in the record; this brings the data per person up
  // to date, which the two assertions below rely on.
  OpdaterVirkPrPerson(h->Modul);
  h->Modul.Person(1)[P::UseVOiAar] = kKAO;
  h->Modul.Person(2)[P::UseVOiAar] = kPSL;
  ASSERT_TRUE(SamlevendeAegtefaeller(h->Modul));
  ASSERT_TRUE(h->Modul.Person(2)[P::PersonHarVirks]);
  h->Modul.Person(2)[P::OverDispOK] = false;  // the PSL spouse's disposition not done
  h->MarkerDispositionGennemfoert(1, 1);
  EXPECT_FALSE(h->Modul.Person(1)[P::OverDispOK]);
  EXPECT_EQ(SkatKunde().DispositionGennemfoert, 0);
}

// A No must stop before anything is touched, so both the file's bytes and the number of businesses
// in memory are compared.
TEST_F(VirkHovedTest, NoToTheResetQuestionsChangesNothing) {
  auto h = Aabn({"Tømreren"});
  const std::string foer = quarel::testing::readFileBytes(Fil());
  ui.queueAnswer(platform::Answer::No);
  EXPECT_FALSE(h->NulstilVirksomhedsdata());
  EXPECT_EQ(ui.shown.back().text,
            "Alle kundens virksomheder vil blive slettet!\r\n\r\nØnskes alle "
            "kundens virksomhedsdata slettet?");
  EXPECT_EQ(quarel::testing::readFileBytes(Fil()), foer);
  EXPECT_EQ(h->Modul.Data.Antal(), 1);
}

TEST_F(VirkHovedTest, TheMenuStateFollowsTheDisposition) {
  auto h = Aabn({"Tømreren"});
  auto t = h->MenuTilstand();
  EXPECT_TRUE(t["miBasis"]);
  EXPECT_TRUE(t["miDispVSO"]);
  EXPECT_FALSE(t["miSkatteberegning"]);
  EXPECT_FALSE(t["miIndkomstopgoerelse"]);
  h->MarkerDispositionGennemfoert(1, 1);
  // The state is a snapshot and has to be fetched again after the disposition is marked.
  t = h->MenuTilstand();
  EXPECT_TRUE(t["miSkatteberegning"]);
  EXPECT_TRUE(t["miUltimo"]);
}

// Person 2 died and the estate was divided; person 1 runs the business with the
// given share of their own and holds the saved surplus and reserve given.
TEST_F(VirkHovedTest, TheSurvivorsBusinessPartlyOwnedByTheDeceasedWarnsOnlyWithSavedSurplusOrReserve) {
  // The first two cases have surplus or reserve beside a share of 80 %. The next two lack one of
  // the conditions, either because the survivor owns all or because nothing is saved. In the last,
  // 0.4 and 0.3 are too small to count, even taken together.
  struct Tilfaelde {
    double andel1, opsparet, konj;
    bool advarsel;
  };
  for (const Tilfaelde t :
       {Tilfaelde{80.0, 10'000.0, 0.0, true}, Tilfaelde{80.0, 0.0, 2'000.0, true},
        Tilfaelde{100.0, 10'000.0, 0.0, false}, Tilfaelde{80.0, 0.0, 0.0, false}, Tilfaelde{80.0, 0.4, 0.3, false}}) {
    SCOPED_TRACE(t.andel1 + t.opsparet + t.konj);
    ASSERT_FALSE(testutil::SkrivVirkKunde(Mappe(), "Kunde 1.4D1", {"Tømreren"}, 1).empty());
    // The warning comes from the opening itself, so the death, the share and the amounts must all
    // be in the file before the module is made.
    auto sd = cd::LaesStamdata(Fil());
    sd->Rec.SetDodSkifte(std::uint8_t{1});
    sd->Rec.SetDodPerson(std::uint8_t{3});
    ASSERT_TRUE(cd::GemStamdata(Fil(), *sd));
    VirkData d;
    LaesVirkKunde(Fil())->HentVirkData(d);
    d.Virk(1)[V::EjerAndel1] = t.andel1;
    d.KundeRec.Person(1)[P::OpOvPri][OpOvType::OpOv245] = t.opsparet;
    d.KundeRec.Person(1)[P::KonjPri][KonjType::Konj245] = t.konj;
    ASSERT_TRUE(GemVirkArbejdsomraade(Fil(), d, "XYZ"));
    ui.shown.clear();
    auto h = testutil::NyVirkHoved(Mappe(), "Kunde 1.4D1");
    ASSERT_EQ(h->AabnKunde(), kKoerte);
    EXPECT_EQ(Set("Der er skiftet bo for person 2\r\nmen afdøde ejer en del af efterlevendes virksomhed.\r\nEn "
                  "andel af efterlevendes opsparede overskud primo\r\nskal medregnes til boets skattepligtige "
                  "indkomst\r\nmedmindre der sker succcession."),
              t.advarsel);
  }
}

using testutil::ProeveSkaerm;

// ProeveSkaerm counts how often it was left, checked and given the keyboard. The counts show that
// a command first stores the current screen's input and then checks it, while the focus stays
// where it was.
TEST_F(VirkHovedTest, TheCurrentScreenIsStoredAndCheckedBeforeAScreenCommandWithoutMovingTheKeyboard) {
  auto h = Aabn({"Tømreren"});
  ProeveSkaerm basis(shell::kSkaermBasis), kao(shell::kSkaermKAO);
  EXPECT_TRUE(h->AktivSkaermGyldig());  // no current screen
  h->SaetAktuelSkaerm(basis);
  EXPECT_FALSE(h->AktivSkaermGyldig());
  EXPECT_EQ(basis.forladt, 1);
  EXPECT_EQ(basis.kontrolleret, 1);
  basis.godkend = true;
  EXPECT_TRUE(h->AktivSkaermGyldig());
  // Unchanged: stored, not checked.
  basis.aendret = false;
  // Invalid but unchanged: the command is still let through, and the number of checks stays at 2
  // from the calls above.
  basis.gyldig = false;
  EXPECT_TRUE(h->AktivSkaermGyldig());
  EXPECT_EQ(basis.kontrolleret, 2);
  EXPECT_EQ(basis.fokus, 0);
  // The KAO input screen counts for the screen commands, not for a disposition.
  h->SaetAktuelSkaerm(kao);
  // The argument decides whether the KAO screen takes part. With true it is stored and refuses;
  // with false it is not even left, so forladt ends at 1.
  EXPECT_FALSE(h->AktivSkaermGyldig(true));
  EXPECT_TRUE(h->AktivSkaermGyldig(false));
  EXPECT_EQ(kao.forladt, 1);
  // A closed screen is no longer current.
  h->AfmeldSkaerm(kao);
  EXPECT_EQ(h->AktuelSkaerm(), nullptr);
  EXPECT_TRUE(h->AktivSkaermGyldig());
}

TEST_F(VirkHovedTest, TheCurrentInputScreenAnswersTheMainWindowsHelpAndASimulationDoesNot) {
  auto h = Aabn({"Tømreren"});
  std::vector<int> svar;
  ProeveSkaerm basis(shell::kSkaermBasis);
  // The screen's answer of false says that it has dealt with the request; true from Hjaelp leaves
  // the topic to the main window.
  basis.Hjaelp = [&svar](int kommando) {
    svar.push_back(kommando);
    return false;
  };
  EXPECT_TRUE(h->Hjaelp(shell::kIndholdAnmodning, false));  // no current screen
  h->SaetAktuelSkaerm(basis);
  EXPECT_FALSE(h->Hjaelp(shell::kKontekstAnmodning, false));
  EXPECT_FALSE(h->Hjaelp(shell::kIndholdAnmodning, false));
  EXPECT_EQ(svar, (std::vector<int>{shell::kKontekstAnmodning, shell::kIndholdAnmodning}));
  EXPECT_EQ(h->AktuelSkaerm(), &basis);
  // Asked with the main window itself active: the screen answers once more and is no longer current.
  EXPECT_FALSE(h->Hjaelp(shell::kKontekstAnmodning, true));
  EXPECT_EQ(h->AktuelSkaerm(), nullptr);
  EXPECT_TRUE(h->Hjaelp(shell::kKontekstAnmodning, false));
  EXPECT_EQ(svar.size(), 3u);
  // A simulation window made current: the main window's own topic, and no screen check before the commands.
  h->SaetAktuelSkaerm(basis);
  // Set by number alone, without a screen object, so there is nothing to store, check or ask for
  // help, and basis is no longer consulted.
  h->SaetAktuelSkaerm(shell::kSkaermSimVis);
  EXPECT_EQ(h->AktueltSkaermNr(), shell::kSkaermSimVis);
  EXPECT_TRUE(h->Hjaelp(shell::kKontekstAnmodning, false));
  EXPECT_TRUE(h->AktivSkaermGyldig());
  EXPECT_EQ(basis.forladt, 0);
  EXPECT_EQ(svar.size(), 3u);
}

TEST_F(VirkHovedTest, AnOpenInvalidInputScreenTheDispositionReadsStopsItWithItsWarningAndTakesTheKeyboard) {
  auto h = Aabn({"Tømreren"});
  h->Modul.Person(1)[P::UseVOiAar] = kPSL;
  ProeveSkaerm ejendom(shell::kSkaermEjendom);
  // Registers the screen as open, which is separate from being current: the disposition looks
  // through the open screens, whichever of them the user is in.
  h->TilmeldSkaerm(ejendom);
  // PSL does not read the property screen.
  int vist = 0;
  const auto vindue = [&](VirkModul&, Personer) {
    ++vist;
    return false;
  };
  h->Disponer(shell::Disposition::PSL, vindue);
  EXPECT_EQ(vist, 1);
  EXPECT_EQ(ejendom.fokus, 0);
  ProeveSkaerm basis(shell::kSkaermBasis);
  // Being unchanged does not help here. A disposition reads the figures, so an open screen that is
  // invalid stops it, unlike the screen commands, which check just changed input.
  basis.aendret = false;
  h->TilmeldSkaerm(basis);
  ui.shown.clear();
  EXPECT_FALSE(h->Disponer(shell::Disposition::PSL, vindue));
  // Still 1 from the PSL run above, so the second window was not opened.
  EXPECT_EQ(vist, 1);
  ASSERT_EQ(Tekster(),
            std::vector<std::string>{"Overskudsdisponeringen kan ikke åbnes\r\n\r\nfør basisoplysninger er valide."});
  EXPECT_EQ(ui.shown[0].kind, platform::MessageKind::Warning);
  // The keyboard goes to the screen that has to be corrected.
  EXPECT_EQ(basis.fokus, 1);
}

// Needs no file or fixture, as the choice depends on the module's data alone. With status 1 or 3
// and businesses on both sides the dialog is asked; otherwise the person follows from who has a
// business, and with status 2 it is person 1 even if both are marked.
TEST(VaelgSimPerson, OnlyACoupleWhereBothRunBusinessesIsAsked) {
  struct Tilfaelde {
    std::uint8_t civilSt;
    bool p1, p2;
    // An answer of 0, a dialog left without a choice, gives person 1, as the second case shows.
    int valgt;  // the dialog's answer, -1 when it must not be asked
    int person;
  };
  for (const Tilfaelde t :
       {Tilfaelde{1, true, true, 2, 2}, Tilfaelde{1, true, true, 0, 1}, Tilfaelde{3, true, true, 1, 1},
        Tilfaelde{1, false, true, -1, 2}, Tilfaelde{1, true, false, -1, 1}, Tilfaelde{2, true, true, -1, 1}}) {
    VirkModul m;
    m.Stamdata.SetCivilSt(t.civilSt);
    m.Person(1)[P::PersonHarVirks] = t.p1;
    m.Person(2)[P::PersonHarVirks] = t.p2;
    bool spurgt = false;
    EXPECT_EQ(shell::VaelgSimPerson(m,
                                    [&] {
                                      spurgt = true;
                                      return t.valgt;
                                    }),
              t.person);
    // Fails when the dialog was shown needlessly as well as when it was left out, even if the
    // person happens to be right.
    EXPECT_EQ(spurgt, t.valgt >= 0);
  }
}

}  // namespace
}  // namespace quarel::business
