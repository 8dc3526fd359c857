#include "accounting/customer.h"

#include <gtest/gtest.h>

#include <vector>

#include "accounting/acct_bytes.h"
#include "base/dates.h"

namespace quarel::accounting {
namespace {

namespace tb = testbytes;
using testutil::ReadAs;
using testutil::Saved;

TEST(Customer, GetPersonByIndex) {
  TRKundeObj k;
  EXPECT_EQ(&k.GetPerson(0), k.Person[0].get());
  EXPECT_EQ(&k.GetPerson(2), k.Person[2].get());
  for (const int index : {3, -1}) {
    try {
      k.GetPerson(index);
      ADD_FAILURE() << index;
    } catch (const base::Exception& e) {
      EXPECT_EQ(std::string(e.what()), "TRKundeObj.GetPerson: Index out of range:" + std::to_string(index));
    }
  }
}

TEST(Customer, TheCommonSlotIsNotCompared) {
  TRKundeObj a, b;
  b.GetPerson(0).SkatObj->SetRestSkat(1, 100);
  EXPECT_TRUE(a.IsEqual(&b));
  b.GetPerson(1).SkatObj->SetRestSkat(1, 100);
  EXPECT_FALSE(a.IsEqual(&b));
}

TEST(Customer, CloneOwnsEverythingItHolds) {
  TRKundeObj k;
  k.Kommentar = "original";
  k.VirkTalListe->Add(std::make_unique<TVirkTalObj>());
  k.TeksterList->AddObject("Tekst", std::make_unique<base::TObjString>("indhold"));
  k.DataVersion = 150;

  auto clone = base::CloneAs(k);
  EXPECT_TRUE(clone->IsEqual(&k));
  EXPECT_EQ(clone->DataVersion, PRDataVersion);  // not copied
  clone->Kommentar = "ændret";
  clone->VirkTalListe->ItemAs<TVirkTalObj>(0).SetTekst("ny");
  clone->GetPerson(1).ForskudtIndkObj->Indkomst = 5;
  EXPECT_EQ(k.GetKommentar(), "original");
  EXPECT_EQ(k.VirkTalListe->ItemAs<TVirkTalObj>(0).GetTekst(), "");
  EXPECT_EQ(k.GetPerson(1).ForskudtIndkObj->Indkomst, 0);
  EXPECT_NE(clone->TeksterList->GetObject(0), k.TeksterList->GetObject(0));
  EXPECT_FALSE(clone->IsEqual(&k));
}

// Day numbers are unsigned 16-bit: 31 December 2014 is day 42002, stored as 12 A4.
TEST(Customer, CreationDateOf2014) {
  TRKundeObj k;
  k.KundeNavn = "AB";
  k.OprDato = base::DMYToDayNo(31, 12, 2014);
  ASSERT_EQ(k.OprDato, 42002);
  const std::string saved = Saved(k);
  const std::size_t at = 2 + 6 + 2;  // RegId, the name's record
  EXPECT_EQ(saved.substr(at, 2), "\x12\xA4");

  auto read = ReadAs<TRKundeObj>(saved, 220);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(base::DayNoToStr(read->OprDato, "-", true), "31-12-2014");
  EXPECT_EQ(read->RetDato, base::kNoDayNo);
}

// The export keys in the order the customer declares its fields; the common slot is not exported.
TEST(Customer, XmlKeys) {
  testutil::KeyRecorder r;
  TRKundeObj().VisitFields(r);
  const std::vector<std::string> expected = {
      "KundeNavn",       "OprDato",         "OprOpr",         "RetDato",         "RetOpr",
      "Kommentar",       "Version",         "DataVersion",    "KonvVersion",     "UnlockExYear",
      "HasBeenUnlocked", "PromptKonvert",   "ValgtArbejdsplan", "TeksterList",   "ArbejdsplanList",
      "Person1",         "Person2",         "EjendomsListe",  "BankMlmListe",    "KontantListe",
      "DivGaeldListe",   "TilgodeListe",    "UbeskattetListe", "ForbrugListe",   "AnpartsListe",
      "PrioritetsListe", "ObligationsListe", "AktieListe",    "PantebrevListe",  "InvesteringsListe",
      "AktivListe",      "ExAarTal",        "VirkTalListe",   "NuAarTal",        "SelectedPrint",
      "HenlagtListe",    "IndkUdlignList",  "Korrektion214List", "Korrektion502List"};
  EXPECT_EQ(r.keys, expected);

  testutil::KeyRecorder f;
  TForskudtIndkObj().VisitFields(f);
  EXPECT_EQ(f.keys, (std::vector<std::string>{"Indkomst", "AMBidrag", "SPBidrag", "Jubi", "JubiGammel", "ForskerLoen",
                                              "ForskerJubi", "SEnr", "BilagNr", "NoteBool", "Transfered", "Finished",
                                              "NoteObj"}));
}

}  // namespace
}  // namespace quarel::accounting
