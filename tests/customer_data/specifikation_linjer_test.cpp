/*
 * Checks three kinds of specification line by the bytes they store and the XML they write.
 * Expected records are put together by hand from fixed-width pieces, with Tomme and Nuller
 * supplying runs of empty texts and zero amounts, while Xml renders a line so that FeltIds can
 * reduce it to its ids in order. FuldUnderhold supplies a filled maintenance line that one test
 * stores, reloads and copies and another varies case by case. The tests share these builders but
 * no objects, so they can run in any order.
 */
#include "customer_data/specifikation_linjer.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/dates.h"
#include "skat_test_util.h"

namespace quarel::customer_data {
namespace {

using namespace testutil;
using Ids = std::vector<std::string>;

// Both ends of the year are included: 41638 + 364 = 42002. The values exceed 32767, so their
// sixteen-bit form has to be read as unsigned.
constexpr base::DayNo k1Jan2014 = 41638;  // days from 1 January 1900
constexpr base::DayNo k31Dec2014 = 42002;

template <class Line>
std::string Xml(const Line& l) {
  base::TXmlTransformer xml(0, "", "", false);
  l.SaveToXml(xml, {});
  return xml.Output;
}

// An empty text is not zero bytes long in a record; it takes three, so Tomme(5) adds 15 bytes.
std::string Tomme(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += TekstPost("");
  return s;
}

// Eight zero bytes are a double of 0.0. The count constructor is needed because a literal holding
// only a zero byte would be taken as an empty C string.
std::string Nuller(int n) { return std::string(8 * static_cast<std::size_t>(n), '\0'); }

TEST(SpecifikationLinjer, NewLinesStoreTheirDefaultsInTheRecordLayout) {
  const std::string periode = LE16(k1Jan2014) + LE16(k31Dec2014);
  // The pieces follow the field order of the record. Defaults other than zero are support type 1,
  // the flags BidragHeleAaret and BelobPrivatAftale, and three periods covering 2014. A zero flag
  // is appended as a char, since the same thing written as a string literal would add nothing.
  const std::string underhold = LE16(9052) + TekstPost("") + LE16(0) + LE32(1) + '\0' + LE32(0) + Tomme(5) + periode +
                                Nuller(2) + "\x01" + '\0' + LE32(0) + '\0' + LE16(0) + Nuller(3) + '\0' + '\0' +
                                "\x01" + Nuller(4) + periode + LE32(0) + Nuller(3) + periode + Nuller(1) + Tomme(5) +
                                LE16(0);
  EXPECT_EQ(GemPost(TSSpcUnderholdLinjeObj()), underhold);
  // Checks the hand-built string itself: 147 bytes of fixed-width fields plus 11 empty texts of 3
  // bytes make 180.
  EXPECT_EQ(underhold.size(), 180u);

  EXPECT_EQ(GemPost(TSSpcServicefradragLinjeObj()), LE16(9054) + TekstPost("") + LE16(0) + LE32(2) + TekstPost("") +
                                                        LE32(1) + LE32(2) + Nuller(1) + LE16(k1Jan2014) + LE32(0));
  // The six empty texts before the amount are ModtagerCPRellerCVR, ModtagerNavn and the four
  // address lines; the five after it are the split address.
  EXPECT_EQ(GemPost(TSSpcRenteudgifterAndengaeldLinjeObj()),
            LE16(9056) + TekstPost("") + LE16(0) + LE32(0) + LE32(2) + Tomme(6) + Nuller(1) + Tomme(5));
}

// A maintenance line with a different value in every field.
std::unique_ptr<TSSpcUnderholdLinjeObj> FuldUnderhold() {
  auto l = std::make_unique<TSSpcUnderholdLinjeObj>();
  l->SetTekst("Børnebidrag");
  l->KodeFelt = 3;
  l->BidragType = 1;
  l->CPRKendt = 0;
  // Four different bytes, so a wrong byte order or a cut to sixteen bits changes the value. With
  // CPRKendt at 0 it must stay out of the XML.
  l->CPR = 0x12345678;
  l->Navn.SetValue("Ida Ørsted");
  // GetTekstFelt counts from 1 but the array behind it from 0: GetTekstFelt(2) is Adresse[1].
  for (int i = 1; i <= 4; ++i) l->GetTekstFelt(i).SetValue("Adr " + std::to_string(i));
  // 62 days after 1 January 2014, that is 4 March, which the XML test expects as 04-03-2014.
  l->DaekningPeriodeStart = 41700;
  l->DaekningPeriodeSlut = 41800;
  l->BetaltPrMaaned = 1200.5;
  l->BetaltIAaret = 300.0;
  l->BidragHeleAaret = 0;
  l->BidragDelAfAaret = 1;
  l->Felt14 = -14;
  l->BidragEngangs = 1;
  l->Felt16 = 16;
  l->Felt17 = 17.0;
  l->BidragDaab = 1800.0;
  l->BidragKonfirmation = 1900.0;
  l->Normalbidrag = 1;
  l->NormalbidragPlusPct = 1;
  l->BelobPrivatAftale = 0;
  l->Felt23 = 23.0;
  l->ProcentTillaeg = 50.0;
  l->Felt25 = {25.0, 25.5};
  l->Periode2 = {260, 261};
  l->Felt27 = 27;
  l->Felt28 = {28.0, 28.5, 28.75};
  l->Periode3 = {290, 291};
  l->SamletBelob = 16406.0;
  l->VejNavn.SetValue("Vej");
  l->HusNr.SetValue("7B");
  l->PostNr.SetValue("8000");
  l->PostDistrikt.SetValue("Aarhus C");
  l->LandeKode.SetValue("DK");
  l->PersonNavnFodselDato = 30000;
  return l;
}

// Storing, loading and storing again must give identical bytes, which tests the fields without
// naming them. The values should differ from the defaults, or a field skipped on loading would go
// unnoticed.
TEST(SpecifikationLinjer, EveryFieldOfTheLinesSurvivesStoringAndCopying) {
  const auto underhold = FuldUnderhold();
  auto service = std::make_unique<TSSpcServicefradragLinjeObj>();
  service->SetTekst("Vinduespudsning");
  service->KodeFelt = 4;
  service->CPRellerCVRellerVATType = 3;
  service->ModtagerCPRellerCVRellerVAT.SetValue("SE556677");
  service->BoligType = 3;
  service->Udlejning = 1;
  service->AngivelseBeloeb = 2500.0;
  service->BetalingDato = 41900;
  service->ArbejdstypeKode = 1;
  auto rente = std::make_unique<TSSpcRenteudgifterAndengaeldLinjeObj>();
  rente->SetTekst("Pantebrev");
  rente->KodeFelt = 5;
  rente->RenteudgiftType = 4;
  rente->CPRellerCVRType = 1;
  rente->ModtagerCPRellerCVR.SetValue("0101801234");
  rente->ModtagerNavn.SetValue("Jens");
  for (int i = 1; i <= 4; ++i) rente->GetTekstFelt(i).SetValue(std::string(static_cast<std::size_t>(i), 'a'));
  rente->BetaltBeloeb = 800.0;
  rente->PostNr.SetValue("5000");
  rente->LandeKode.SetValue("DK");

  const std::vector<const base::TObjStrmBase*> linjer = {underhold.get(), service.get(), rente.get()};
  for (const base::TObjStrmBase* l : linjer) {
    SCOPED_TRACE(l->ClassNameStr());
    const std::string post = GemPost(*l);
    PostLaeser laeser(post);
    // Next is given only the bytes, so the class to build has to come from the record itself.
    const auto loaded = laeser.Next();
    EXPECT_EQ(GemPost(*loaded), post);
    // Leftover bytes would mean that loading reads less than storing wrote, and the next record in
    // a longer stream would start in the wrong place.
    EXPECT_EQ(laeser.stream().Remaining(), 0);
    EXPECT_EQ(GemPost(base::ObjAs<base::TObjStrmBase>(*l->Clone())), post);
  }
  const auto loaded = Rundtur(*underhold);
  // Equal bytes cannot reveal a field that storing and loading both leave out, so some values are
  // also read back directly.
  EXPECT_EQ(loaded->GetTekst(), "Børnebidrag");
  EXPECT_EQ(loaded->Navn.GetValue(), "Ida Ørsted");
  EXPECT_EQ(loaded->Felt28[2], 28.75);
  EXPECT_EQ(loaded->Periode3[1], 291);

  // A copy's texts are its own.
  auto kopi = base::CloneAs(*underhold);
  kopi->Navn.SetValue("Anden");
  kopi->GetTekstFelt(2).SetValue("Anden");
  EXPECT_EQ(underhold->Navn.GetValue(), "Ida Ørsted");
  EXPECT_EQ(underhold->Adresse[1].GetValue(), "Adr 2");
  auto renteKopi = base::CloneAs(*rente);
  renteKopi->VejNavn.SetValue("Ny");
  EXPECT_EQ(rente->VejNavn.GetValue(), "");
}

TEST(SpecifikationLinjer, AMaintenanceLineIsEmptyWhenEveryTestedFieldIsZeroOrEmpty) {
  // A new line does not count as empty, because its support type, two flags and three periods have
  // nonzero defaults. They are cleared here before the untested fields are filled.
  const auto tom = [] {
    auto l = std::make_unique<TSSpcUnderholdLinjeObj>();
    l->BidragType = 0;
    l->DaekningPeriodeStart = l->DaekningPeriodeSlut = 0;
    l->BidragHeleAaret = 0;
    l->BelobPrivatAftale = 0;
    l->Periode2 = {0, 0};
    l->Periode3 = {0, 0};
    // Not tested: the text, the kind word, the total and the birth date.
    l->SetTekst("x");
    l->KodeFelt = 3;
    l->SamletBelob = 500.0;
    l->PersonNavnFodselDato = 5;
    return l;
  };
  EXPECT_TRUE(tom()->ErTom());
  EXPECT_FALSE(TSSpcUnderholdLinjeObj().ErTom());

  using L = TSSpcUnderholdLinjeObj;
  // One change per entry. For several arrays a late element is set, such as Felt28[2], so a test
  // of the first element alone would not be enough.
  const std::vector<std::function<void(L&)>> udfyldt = {
      [](L& l) { l.BidragType = 3; },
      [](L& l) { l.CPRKendt = 1; },
      [](L& l) { l.CPR = 1; },
      [](L& l) { l.Navn.SetValue("n"); },
      [](L& l) { l.GetTekstFelt(4).SetValue("a"); },
      [](L& l) { l.DaekningPeriodeStart = 1; },
      [](L& l) { l.DaekningPeriodeSlut = 1; },
      [](L& l) { l.BetaltPrMaaned = 1; },
      [](L& l) { l.BetaltIAaret = 1; },
      [](L& l) { l.BidragHeleAaret = 1; },
      [](L& l) { l.BidragDelAfAaret = 1; },
      [](L& l) { l.Felt14 = 1; },
      [](L& l) { l.BidragEngangs = 1; },
      [](L& l) { l.Felt16 = 1; },
      [](L& l) { l.Felt17 = 1; },
      [](L& l) { l.BidragDaab = 1; },
      [](L& l) { l.BidragKonfirmation = 1; },
      [](L& l) { l.Normalbidrag = 1; },
      [](L& l) { l.NormalbidragPlusPct = 1; },
      [](L& l) { l.BelobPrivatAftale = 1; },
      [](L& l) { l.Felt23 = 1; },
      [](L& l) { l.ProcentTillaeg = 1; },
      [](L& l) { l.Felt25[1] = 1; },
      [](L& l) { l.Periode2[1] = 1; },
      [](L& l) { l.Felt27 = 1; },
      [](L& l) { l.Felt28[2] = 1; },
      [](L& l) { l.Periode3[0] = 1; },
      [](L& l) { l.VejNavn.SetValue("v"); },
      [](L& l) { l.LandeKode.SetValue("DK"); },
  };
  for (std::size_t i = 0; i < udfyldt.size(); ++i) {
    // Starting again from an empty line keeps an earlier change from hiding a field that ErTom
    // ignores.
    auto l = tom();
    udfyldt[i](*l);
    // The number is the position in udfyldt counted from 0, so 2 means the CPR entry.
    EXPECT_FALSE(l->ErTom()) << "field " << i;
  }
}

// BidragType and CPRKendt decide which groups of ids appear. Within a group, flags are written
// even at 0, while zero numbers and empty texts are left out. ProcentTillaeg also depends on
// NormalbidragPlusPct: with that flag at 0 it disappears although its value is still 50.
TEST(SpecifikationLinjer, MaintenanceXmlDependsOnTheSupportTypeAndTheKnownCpr) {
  struct Tilfaelde {
    const char* navn;
    std::function<void(TSSpcUnderholdLinjeObj&)> saet;
    Ids ids;
  };
  // Members such as Felt14, Felt28 and Periode2 hold values in the filled line but appear in none
  // of these lists, so writing them would fail the comparison.
  const Tilfaelde tilfaelde[] = {
      {"child support without CPR number: identity, standard amount, baptism and confirmation",
       [](auto&) {},
       {"Txt",
        "KodeFelt",
        "BidragType",
        "CPRKendt",
        "PersonNavnFodselDato",
        "Navn",
        "Adresse1",
        "Adresse2",
        "Adresse3",
        "Adresse4",
        "VejNavn",
        "HusNr",
        "PostNr",
        "PostDistrikt",
        "LandeKode",
        "Normalbidrag",
        "NormalbidragPlusPct",
        "BelobPrivatAftale",
        "ProcentTillaeg",
        "BidragHeleAaret",
        "BidragDelAfAaret",
        "BidragEngangs",
        "DaekningPeriodeStart",
        "DaekningPeriodeSlut",
        "BetaltPrMaaned",
        "BetaltIAaret",
        "BidragDaab",
        "BidragKonfirmation",
        "SamletBelob"}},
      {"child support without the percentage",
       [](auto& l) { l.NormalbidragPlusPct = 0; },
       {"Txt",
        "KodeFelt",
        "BidragType",
        "CPRKendt",
        "PersonNavnFodselDato",
        "Navn",
        "Adresse1",
        "Adresse2",
        "Adresse3",
        "Adresse4",
        "VejNavn",
        "HusNr",
        "PostNr",
        "PostDistrikt",
        "LandeKode",
        "Normalbidrag",
        "NormalbidragPlusPct",
        "BelobPrivatAftale",
        "BidragHeleAaret",
        "BidragDelAfAaret",
        "BidragEngangs",
        "DaekningPeriodeStart",
        "DaekningPeriodeSlut",
        "BetaltPrMaaned",
        "BetaltIAaret",
        "BidragDaab",
        "BidragKonfirmation",
        "SamletBelob"}},
      {"spousal support with a known CPR number: no name or address",
       [](auto& l) {
         l.BidragType = 2;
         l.CPRKendt = 1;
         l.CPR = base::StrToCprLong("0101801234");
       },
       {"Txt", "KodeFelt", "BidragType", "CPRKendt", "CPR", "BidragHeleAaret", "BidragDelAfAaret", "BidragEngangs",
        "DaekningPeriodeStart", "DaekningPeriodeSlut", "BetaltPrMaaned", "BetaltIAaret", "SamletBelob"}},
      {"retirement allowance: no identity and none of the support choices",
       [](auto& l) {
         l.BidragType = 3;
         l.KodeFelt = 0;
         l.BetaltIAaret = 0;
         l.SamletBelob = 0;
       },
       {"Txt", "BidragType", "BidragEngangs", "DaekningPeriodeStart", "DaekningPeriodeSlut", "BetaltPrMaaned"}},
  };
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.navn);
    auto l = FuldUnderhold();
    t.saet(*l);
    EXPECT_EQ(FeltIds(Xml(*l)), t.ids);
  }

  auto l = FuldUnderhold();
  l->BidragType = 2;
  l->CPRKendt = 1;
  l->CPR = base::StrToCprLong("0101801234");
  l->BidragHeleAaret = 0;
  const std::string xml = Xml(*l);
  EXPECT_EQ(xml.substr(0, 8), "<Spec>\r\n");
  // The number is held as an integer, yet its leading zero must be back in the XML.
  EXPECT_NE(xml.find("  <Felt id=\"CPR\">0101801234</Felt>\r\n"), std::string::npos);
  EXPECT_NE(xml.find("<Felt id=\"BidragHeleAaret\">false</Felt>"), std::string::npos);
  EXPECT_NE(xml.find("<Felt id=\"DaekningPeriodeStart\">04-03-2014</Felt>"), std::string::npos);
  EXPECT_NE(xml.find("<Felt id=\"BetaltPrMaaned\">1200,5</Felt>"), std::string::npos);
  EXPECT_EQ(xml.substr(xml.size() - 9), "</Spec>\r\n");
}

// The same number is written twice, first under the general id and then under the id its type
// selects. Text and KodeFelt keep their empty defaults and so produce no id.
TEST(SpecifikationLinjer, AServiceDeductionRepeatsTheNumberUnderTheIdOfItsType) {
  const std::pair<std::int32_t, const char*> typer[] = {
      {1, "PersonCPRNummer"}, {2, "VirksomhedCVRNummer"}, {3, "ServicefradragUdenlandskVirksomhedNummerEllerNavn"}};
  for (const auto& [type, id] : typer) {
    TSSpcServicefradragLinjeObj l;
    l.CPRellerCVRellerVATType = type;
    l.ModtagerCPRellerCVRellerVAT.SetValue("DE123");
    l.AngivelseBeloeb = 4000;
    l.ArbejdstypeKode = 5;
    const std::string xml = Xml(l);
    EXPECT_EQ(FeltIds(xml), (Ids{"CPRellerCVRellerVATType", "ModtagerCPRellerCVRellerVAT", id, "BoligType", "Udlejning",
                                 "AngivelseBeloeb", "BetalingDato", "ArbejdstypeKode"}));
    EXPECT_NE(xml.find(std::string("<Felt id=\"") + id + "\">DE123</Felt>"), std::string::npos);
  }
  // Type 4 selects no second id, and the number, amount and work type are empty or zero. What
  // remains are the fields with nonzero defaults.
  TSSpcServicefradragLinjeObj anden;
  anden.CPRellerCVRellerVATType = 4;
  EXPECT_EQ(FeltIds(Xml(anden)), (Ids{"CPRellerCVRellerVATType", "BoligType", "Udlejning", "BetalingDato"}));
}

// Interest type 2 gets no extra id even though a number type is set. For type 4 the number type
// picks the id; 0 picks PersonNavnFodselDato and, being zero, is not itself written as
// CPRellerCVRType.
TEST(SpecifikationLinjer, InterestOnPrivateDebtNamesHowTheCreditorIsKnown) {
  struct Tilfaelde {
    std::int32_t renteType;
    std::int32_t cprType;
    Ids foran;  // the ids before "ModtagerCPRellerCVR"
  };
  const Tilfaelde tilfaelde[] = {
      {2, 1, {"RenteudgiftType"}},
      {4, 0, {"RenteudgiftType", "PersonNavnFodselDato"}},
      {4, 1, {"RenteudgiftType", "CPRellerCVRType", "PersonCPRNummer"}},
      {4, 2, {"RenteudgiftType", "CPRellerCVRType", "VirksomhedCVRNummer"}},
  };
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.renteType * 10 + t.cprType);
    TSSpcRenteudgifterAndengaeldLinjeObj l;
    l.RenteudgiftType = t.renteType;
    l.CPRellerCVRType = t.cprType;
    l.ModtagerCPRellerCVR.SetValue("Hans Hansen 010150");
    l.ModtagerNavn.SetValue("Hans Hansen");
    l.GetTekstFelt(3).SetValue("2. sal");
    l.BetaltBeloeb = 900;
    l.PostDistrikt.SetValue("Odense");
    Ids ids = t.foran;
    // These ids are the same in all the cases, since only the ones before them depend on the two
    // types. Just one address line is filled, hence Adresse3 alone.
    for (const char* id : {"ModtagerCPRellerCVR", "ModtagerNavn", "Adresse3", "BetaltBeloeb", "PostDistrikt"})
      ids.push_back(id);
    const std::string xml = Xml(l);
    EXPECT_EQ(FeltIds(xml), ids);
    // The value is checked too, because this id must carry the text of ModtagerCPRellerCVR and not
    // the shorter one in ModtagerNavn.
    if (t.renteType == 4 && t.cprType == 0) {
      EXPECT_NE(xml.find("<Felt id=\"PersonNavnFodselDato\">Hans Hansen 010150</Felt>"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace quarel::customer_data
