/*
 * Checks the XML export at three levels: single items, a whole customer as lines, and the file on
 * disk. Item tests write one object with XmlWriteItem and reduce the lines to the names of the
 * direct children, so that order and nesting can be compared with a plain word list. A TState
 * passes from one element to the next and carries the owner, so its reuse matters for businesses.
 * File tests go through EksporterXml in a temporary folder and compare bytes, including encoding,
 * line ends and what remains after a failure.
 */
#include "accounting/xml/xml_eksport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "accounting/asset_items.h"
#include "accounting/capital_items.h"
#include "accounting/income_items.h"
#include "accounting/loan_items.h"
#include "accounting/property_items.h"
#include "accounting/securities.h"
#include "accounting/tax_accounts.h"
#include "accounting/year_figures.h"
#include "platform/codec.h"
#include "platform/file.h"

namespace quarel::accounting::xml {
namespace {

namespace fs = std::filesystem;

// The direct children of the element that starts lines[0]: a value element by its name, a list as
// "list:<name>", a nested object as "obj:<tag>".
std::vector<std::string> Boern(const Linjer& lines) {
  // Walks the lines with a nesting depth and records names only at depth 0. The first and last
  // lines are the element's own tags and are left out.
  std::vector<std::string> navne;
  int dybde = 0;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::string& l = lines[i];
    // A value element such as <Tekst>x</Tekst> has its end tag on the same line and neither opens
    // nor closes a level. EjerPerson is named here because its tag has no name attribute to be
    // recognised by.
    const bool aabner = l.rfind("<TObjList ", 0) == 0 || l.rfind("<EjerPerson", 0) == 0 ||
                        (l.find("</") == std::string::npos &&
                         (l.find(" name=\"") != std::string::npos || l.find(" listname=\"") != std::string::npos));
    const bool lukker = l.rfind("</", 0) == 0;
    // The depth is tested before it changes. An opening line is therefore recorded itself while
    // its contents are not, and its end tag, met at depth 1, is passed over.
    if (dybde == 0) {
      if (l.rfind("<TObjList ", 0) == 0) {
        // 16 is the length of <TObjList name=" and so the position where the list's name begins.
        // The name runs up to the next quote.
        navne.push_back("list:" + l.substr(16, l.find('"', 16) - 16));
      } else if (aabner) {
        // Takes what stands between the bracket and the first blank, so <TAnskSalgObj name=...
        // gives obj:TAnskSalgObj.
        navne.push_back("obj:" + l.substr(1, l.find(' ') - 1));
      } else {
        navne.push_back(l.substr(1, l.find('>') - 1));
      }
    }
    if (aabner) ++dybde;
    if (lukker) --dybde;
  }
  return navne;
}

// Splits at any run of blanks, so the constants below can be joined freely, with or without a
// leading blank.
std::vector<std::string> Ord(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> r;
  for (std::string w; in >> w;) r.push_back(w);
  return r;
}

// Each call starts with a fresh TState, so nothing carries over from an item written before.
Linjer Skrevet(const base::TObjBase& item, const std::string& navn = "X", std::int32_t nummer = 1) {
  Linjer l;
  TState state;
  XmlWriteItem(l, navn, item, nummer, state);
  return l;
}

// The elements that end nearly every item's own values. The leading blank lets the constant be
// added straight after another name.
const std::string kHale = " BilagNr NoteBool Transfered Finished TObjStringListNoteObj";
const std::string kVPapir =
    " Tekst Andel1 FType Princip RegNr KontoNr FondsKode Nominel1 Nominel2 Kurs1 Kurs2 Kurs3 KursValue1 KursValue2"
    " AnskafSum1 AnskafSum2 Realiseret1 Realiseret2 TilNominel1 TilNominel2 TilKursValue1 TilKursValue2"
    " AfgNominel1 AfgNominel2 AfgKursValue1 AfgKursValue2 KursRegAfgang1 KursRegAfgang2 KursRegBehold1"
    " KursRegBehold2 TilAfgSpecBool FraQVAnl";
// Shared by the plain class and the one that puts its own elements in front. The plain class has
// nothing before it and drops the leading blank with substr(1).
const std::string kSkatAmbi =
    " Primo1 Primo2 Tilgode1 Tilgode2 Skyldig1 Skyldig2 Betalt1 Betalt2 Udbetalt1 Udbetalt2 BerTilgodeSkyldig1"
    " BerTilgodeSkyldig2 TilgodeKapSkat1 TilgodeKapSkat2 SkyldigKapSkat1 SkyldigKapSkat2";
const std::string kBSkatAmbi =
    " Primo1 Primo2 Paalignet1 Paalignet2 PaalignetAM1 PaalignetAM2 PaalignetSP1 PaalignetSP2 Betalt1 Betalt2";

// Every item class's children, in the order the readers of the export expect.
TEST(XmlEksport, ChildrenOfEveryItemClass) {
  TBankMlmObj bankMedRente;
  // This flag decides whether the nested TBankRntObj is written. The table holds a bank item with
  // and without it, and the two expected lists differ only in that last child.
  bankMedRente.RenteSpecBool = 1;
  // Each row pairs an object with its expected children in order. TAktivObj spells out its ending
  // instead of using kHale, because its three lists come before the note element rather than after
  // it.
  const struct {
    std::unique_ptr<base::TObjBase> item;
    std::string boern;
  } kCases[] = {
      {std::make_unique<TEjendomObj>(),
       "Tekst Andel1 FType Princip Vurdering1 Vurdering2 Vurdering3 SKEjdFradrag1 SKEjdFradrag2 UdlejBool EjdNr" +
           kHale + " obj:TAnskSalgObj obj:TUdlejObj"},
      {std::make_unique<TAnskSalgObj>(),
       "AnskafSum1 AnskafSum2 AnskafSum3 TilAfgang1 TilAfgang2 TilAfgSpecBool SalgSum1 SalgSum2 ProfitTilSK1"
       " ProfitTilSK2 SpecBool Profit" +
           kHale + " list:TilAfgListe"},
      {std::make_unique<TUdlejObj>(),
       "BundFradrag1 BundFradrag2 RestFradrag1 RestFradrag2 BundFraBool1 BundFraBool2 IndtaegtSum1 IndtaegtSum2"
       " UdgiftSKSum1 UdgiftSKSum2 UdgiftEjSKSum1 UdgiftEjSKSum2" +
           kHale + " list:IndtaegtList list:UdgiftList"},
      {std::make_unique<TUdlejIndtaegtObj>(), "Tekst Tal1 Tal2" + kHale},
      {std::make_unique<TUdlejUdgiftObj>(), "EjFradragBool Tekst Tal1 Tal2" + kHale},
      {std::make_unique<TBankMlmObj>(),
       "Tekst Andel1 FType Formue1 Formue2 Formue3 NettoRente1 NettoRente2 RenteSpecBool RegNr KontoNr" + kHale},
      {base::CloneAs(bankMedRente),
       "Tekst Andel1 FType Formue1 Formue2 Formue3 NettoRente1 NettoRente2 RenteSpecBool RegNr KontoNr" + kHale +
           " obj:TBankRntObj"},
      {std::make_unique<TBankRntObj>(), "Tekst Indtaegt1 Indtaegt2 Udgift1 Udgift2" + kHale},
      {std::make_unique<TKontantObj>(), "Tekst Andel1 Tal1 Tal2 Tal3" + kHale},
      {std::make_unique<TDivKapObj>(),
       "Rente1 Rente2 RegNr KontoNr Princip Id FType Tekst Andel1 Tal1 Tal2 Tal3" + kHale},
      {std::make_unique<TUbeskattetObj>(),
       "VurdPrin Afgift1 Afgift2 SENr OplSedNr OplSedPkt Tekst Andel1 Tal1 Tal2 Tal3" + kHale},
      {std::make_unique<TAnpartObj>(),
       "Tekst Andel1 FType Princip SENr AnpartNr Formue1 Formue2 Underskud1 Underskud2 Resultat1 Resultat2"
       " Udlodning1 Udlodning2 Indskud1 Indskud2 Bevaegelse1 Bevaegelse2 ResOphoer1 ResOphoer2 BevSpecBool" +
           kHale + " list:BevList"},
      {std::make_unique<TTilAfgObj>(), "PRHandel Tekst Tal1 Tal2" + kHale},
      {std::make_unique<TPrioritetObj>(),
       "Tekst Andel1 FType Formue1 Formue2 Formue3 Rente1 Rente2 AndenKap1 AndenKap2 RegNr KontoNr OptagSpecBool"
       " IndfriSpecBool KursSpecBool KreditSpecBool" +
           kHale + " obj:TPriKreditObj obj:TKursObj obj:TPriOptagObj obj:TPriIndfriObj"},
      {std::make_unique<TPriKreditObj>(),
       "Fradrag1 Fradrag2 Skattepligt1 Skattepligt2 EjSkattepligt1 EjSkattepligt2" + kHale},
      {std::make_unique<TKursObj>(),
       "Princip VurdPrin RestGaeld1 RestGaeld2 RestGaeld3 Kurs1 Kurs2 KursValue1 KursValue2 KursValue3" + kHale},
      {std::make_unique<TPriOptagObj>(), "NomBelob1 NomBelob2 Provenu1 Provenu2 Omkostning1 Omkostning2" + kHale},
      {std::make_unique<TPriIndfriObj>(), "RestGaeld1 RestGaeld2 Indfriet1 Indfriet2 Omkostning1 Omkostning2" + kHale},
      {std::make_unique<TObligationObj>(),
       "RenteInd1 RenteInd2 HandelsRente1 HandelsRente2 SKKursAvance1 SKKursAvance2" + kVPapir + kHale +
           " list:TilAfgListe"},
      {std::make_unique<TAktieObj>(),
       "VurdPrincip AktIndGev1 AktIndGev2 AktIndTab1 AktIndTab2 KapIndGev1 KapIndGev2 KapIndTab1 KapIndTab2"
       " UdbytteMed1 UdbytteMed2 UdbytteUden1 UdbytteUden2 UdbytteMed251 UdbytteMed252" +
           kVPapir + kHale + " list:TilAfgListe"},
      {std::make_unique<TPanteBrevObj>(),
       "RenteInd1 RenteInd2 SKKursAvance1 SKKursAvance2" + kVPapir + kHale + " list:TilAfgListe"},
      {std::make_unique<TInvesteringObj>(),
       "PapirType AktIndGev1 AktIndGev2 AktIndTab1 AktIndTab2 KapIndGev1 KapIndGev2 KapIndTab1 KapIndTab2"
       " AktIndUdlod1 AktIndUdlod2 KapIndUdlod1 KapIndUdlod2 EjSKUdlod1 EjSKUdlod2 KapIndUdlodEjUSkat1"
       " KapIndUdlodEjUSkat2 EjSkUdlodEjUSkat1 EjSkUdlodEjUSkat2 AktIndUdlod251 AktIndUdlod252 KapIndUdlod251"
       " KapIndUdlod252 EjSkUdlod251 EjSkUdlod252 AktIndUdlodEjUSkat1 AktIndUdlodEjUSkat2" +
           kVPapir + kHale + " list:TilAfgListe"},
      {std::make_unique<TVAktieTilAfgObj>(),
       "PRHandel Tekst Dato Princip Nominel Kurs KursValue Kurtage HandOmk HandRenter Ident" + kHale},
      {std::make_unique<TAktivObj>(),
       "Tekst Andel1 RegNr Formue1 Formue2 Afskrivning1 Afskrivning2 TilAfgang1 TilAfgang2 KapBevaeg1 KapBevaeg2"
       " DriftUdg1 DriftUdg2 KorGodtGor1 KorGodtGor2 ErhvervDel1 ErhvervDel2 PrivatDel1 PrivatDel2 TotalSalg1"
       " TotalSalg2 TotalSalgBool1 TotalSalgBool2 SKGevTab1 SKGevTab2 EjSKGevTab1 EjSKGevTab2 TilAfgSpecBool"
       " KapBevSpecBool DriftUdgSpecBool BilagNr NoteBool Transfered Finished list:TilAfgListe list:KapBevListe"
       " list:DriftUdgListe TObjStringListNoteObj"},
      {std::make_unique<TLonIndkObj>(),
       "Tekst SkNr Indkomst1 Indkomst2 AMBidrag1 AMBidrag2 SPBidrag1 SPBidrag2 ASkat1 ASkat2 SENr OplSedNr"
       " OplSedPkt" +
           kHale},
      {std::make_unique<TSoIndkObj>(),
       "Dage IndkomstTilFradrag1 IndkomstTilFradrag2 Tekst SkNr Indkomst1 Indkomst2 AMBidrag1 AMBidrag2 SPBidrag1"
       " SPBidrag2 ASkat1 ASkat2 SENr OplSedNr OplSedPkt" +
           kHale},
      {std::make_unique<TPersGoderObj>(), "Tekst Indkomst1 Indkomst2 SEnr OplSedNr OplSedPkt" + kHale},
      {std::make_unique<TJubiIndkObj>(),
       "Tekst Indkomst1 Indkomst2 Pension1 Pension2 Ting1 Ting2 SEnr OplSedNr OplSedPkt GammelRegel FType" + kHale},
      {std::make_unique<TForskudtIndkObj>(),
       "Indkomst AMBidrag SPBidrag Jubi JubiGammel ForskerLoen ForskerJubi SEnr" + kHale},
      {std::make_unique<TFradrObj>(), "Tekst SkNr Indkomst1 Indkomst2 KapRegNotPriv VurdPrin SENr KontoNr" + kHale},
      {std::make_unique<TAfskrivningObj>(), "Tekst Indkomst1 Indkomst2 SENr" + kHale},
      {std::make_unique<TSkatAmbiObj>(), kSkatAmbi.substr(1) + kHale},
      {std::make_unique<TSkatObj>(), "RestSkat1 RestSkat2" + kSkatAmbi + kHale},
      {std::make_unique<TBSkatAmbiObj>(), kBSkatAmbi.substr(1) + kHale},
      {std::make_unique<TBSkatObj>(), "Indbetalt1 Indbetalt2 Tilbagebetalt1 Tilbagebetalt2" + kBSkatAmbi + kHale},
      {std::make_unique<THenlaeggelseObj>(),
       "UnikNr Tekst Andel1 PrincipInHen PrincipInSkat PrincipVuHen PrincipVuSkat Henlag1 Henlag2 Henlag3 TilAfg1"
       " TilAfg2 TilAfg3 UdsSkatPct1 UdsSkatPct2 UdsSkatPct3 AContoSkat1 AContoSkat2 AContoSkat3 UdsSkat1 UdsSkat2"
       " UdsSkat3" +
           kHale},
      {std::make_unique<TIndkomstUdligningObj>(),
       "UnikNr Tekst Andel1 FType TypeSkat PrincipVuHen PrincipVuSkat SENr KontoNr Henlag1 Henlag2 Henlag3 Tilgang1"
       " Tilgang2 Tilgang3 Afgang1 Afgang2 Afgang3 UdsSkatPct1 UdsSkatPct2 UdsSkatPct3 AContoSkat1 AContoSkat2"
       " AContoSkat3 UdsSkat1 UdsSkat2 UdsSkat3" +
           kHale},
      {std::make_unique<TKorrektionObj>(), "Tekst VurdPrin FraQVAnl P1Tal1 P1Tal2 P2Tal1 P2Tal2" + kHale},
  };
  for (const auto& c : kCases) {
    // Default values are enough here, since the children are compared by name and not by content.
    const Linjer l = Skrevet(*c.item);
    // The class name tells which row failed, and the remaining rows are still checked.
    EXPECT_EQ(Boern(l), Ord(c.boern)) << c.item->ClassNameStr();
  }
}

// A business is wrapped in an element that names its owner. A share of 0 gives person 2 and a
// share of 100 person 1. The unique number 0 makes the first flag true.
TEST(XmlEksport, BusinessesWithTheirOwner) {
  TVirkTalObj virk;
  virk.Andel1 = 0;
  virk.UnikNr = 0;
  // The same state is passed to all three writes in this test. The second one depends on it, as
  // its share of 50 does not decide the person and the 2 from the first write is kept.
  TState state;
  Linjer l;
  XmlWriteItem(l, "VirkTal", virk, 0, state);
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(l[0], "<EjerPerson person=\"2\" >");
  EXPECT_EQ(l[1], "<TVirkTalObj name=\"VirkTal\"  nummer=\"0\" >");
  EXPECT_EQ(l[2], "<IsVirksomhedOverfoertFraVirk>true</IsVirksomhedOverfoertFraVirk>");
  EXPECT_EQ(l[l.size() - 2], "</TVirkTalObj>");
  EXPECT_EQ(l.back(), "</EjerPerson>");
  // Removes the EjerPerson wrapper, because Boern expects the element itself to start at the first
  // line.
  const Linjer inde(l.begin() + 1, l.end() - 1);
  EXPECT_EQ(Boern(inde),
            Ord("IsVirksomhedOverfoertFraVirk Tekst Andel1 Princip VurdPrin1 VurdPrin2 SENr UnikNr Formue1 Formue2"
                " Resultat1 Resultat2 PrivatAnd1 PrivatAnd2 KontHaevet1 KontHaevet2 Indskud1 Indskud2 FormueBev1"
                " FormueBev2 ResultatDrift1 ResultatDrift2 FormueSkat1 FormueSkat2" +
                kHale));

  // A share of neither 100 nor 0 keeps the person of the element before; a unique number gives false.
  virk.Andel1 = 50;
  virk.UnikNr = 7;
  Linjer l2;
  XmlWriteItem(l2, "VirkTal", virk, 1, state);
  EXPECT_EQ(l2[0], "<EjerPerson person=\"2\" >");
  EXPECT_EQ(l2[2], "<IsVirksomhedOverfoertFraVirk>false</IsVirksomhedOverfoertFraVirk>");
  // A full share settles the person again and replaces the one remembered.
  virk.Andel1 = 100;
  Linjer l3;
  XmlWriteItem(l3, "VirkTal", virk, 2, state);
  EXPECT_EQ(l3[0], "<EjerPerson person=\"1\" >");
}

// Covers the start tags that depart from the usual form. Income and deduction lines carry their SK
// number as a second name attribute, which is 0 when unset, and a share is written under the tag
// Aktie instead of its class name.
TEST(XmlEksport, StartTagsOfTheExceptions) {
  TFradrObj fradr;
  fradr.SkNr = 120;
  TState state;
  Linjer l;
  XmlWriteItem(l, "LignFradrList", fradr, 0, state);
  EXPECT_EQ(l[0], "<TFradrObj listname=\"LignFradrList\"  nummer=\"0\" name=\"120\">");

  TLonIndkObj lon;
  EXPECT_EQ(Skrevet(lon, "LonIndkList", 0)[0], "<TLonIndkObj listname=\"LonIndkList\"  nummer=\"0\" name=\"0\">");
  EXPECT_EQ(Skrevet(TAktieObj(), "AktieListe", 1)[0], "<Aktie listname=\"AktieListe\"  nummer=\"1\"  >");

  TPanteBrevObj pb;
  // The name comes from the type and not from the list passed in: type 3 gives FinansKontrakt,
  // type 1 Pantebrev. The tag is the same for both.
  pb.FType = 3;
  Linjer p = Skrevet(pb, "PantebrevListe", 1);
  EXPECT_EQ(p[0], "<TPanteBrevObj name=\"FinansKontrakt\"  nummer=\"1\" >");
  EXPECT_EQ(p.back(), "</TPanteBrevObj>");
  pb.FType = 1;
  EXPECT_EQ(Skrevet(pb, "PantebrevListe", 2)[0], "<TPanteBrevObj name=\"Pantebrev\"  nummer=\"2\" >");

  TVPapirTilAfgObj handel;
  handel.Dato = 151575;
  const Linjer h = Skrevet(handel, "TilAfg", 1);
  // Here the flag is written with a capital T, unlike the lower-case true of XmlElementBool, so
  // the two must not be merged into one form.
  EXPECT_EQ(h[1], "<PRHandel>True</PRHandel>");
  EXPECT_EQ(h[3], "<Dato>31-12-2014</Dato>");
}

// Opened in binary mode so that CR LF and the Windows-1252 bytes arrive unchanged.
std::string Laes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class XmlFil : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs that run at the same time out of each other's folder.
    mappe_ = fs::temp_directory_path() / ("quarel-test-xml-" + std::to_string(::getpid()));
    fs::create_directories(mappe_);
  }
  // Runs after a failed ASSERT too, so each test starts with an empty folder.
  void TearDown() override { fs::remove_all(mappe_); }
  fs::path mappe_;
};

// Gives a customer with one real property. It stands at index 1 behind a default entry, since the
// export of this list begins there, and its value has half a krone to show the decimal comma.
std::unique_ptr<TRKundeObj> Villakunde() {
  auto k = std::make_unique<TRKundeObj>();
  k->KundeNavn = "Hans Hansen";
  auto villa = std::make_unique<TEjendomObj>();
  villa->Tekst = "Villa Ærø";
  villa->Vurdering[1] = 2000000.5;
  k->EjendomsListe->Add(std::make_unique<TEjendomObj>());  // the placeholder
  k->EjendomsListe->Add(std::move(villa));
  return k;
}

TEST_F(XmlFil, DocumentOfANewFile) {
  const auto kunde = Villakunde();
  const fs::path maal = mappe_ / "ny.xml";
  std::string aarsag;
  ASSERT_TRUE(EksporterXml(*kunde, maal.string(), &aarsag)) << aarsag;
  const std::string b = Laes(maal);
  // The document starts directly with the customer's tag. The next check confirms that there is no
  // XML declaration before it.
  EXPECT_EQ(b.rfind("<TRKundeObj name=\"TRKundeObj\" >\r\n", 0), 0u);
  EXPECT_EQ(b.find("<?xml"), std::string::npos);
  EXPECT_NE(b.find("<Vurdering1>2000000,5</Vurdering1>\r\n"), std::string::npos);
  // Æ and ø must each be one byte, C6 and F8, where UTF-8 would use two.
  EXPECT_NE(b.find("<Tekst>Villa \xC6r\xF8</Tekst>"), std::string::npos);
  EXPECT_NE(b.find("<TEjendomObj name=\"Ejendom\"  nummer=\"1\" >"), std::string::npos);
  EXPECT_EQ(b.find("name=\"Ejendom\"  nummer=\"0\""), std::string::npos);  // no placeholder
  const std::string slut = "</TRKundeObj>\r\n";
  ASSERT_GE(b.size(), slut.size());
  EXPECT_EQ(b.substr(b.size() - slut.size()), slut);
  // Every line ends in CR LF, and the note separators are the only other line breaks.
  std::size_t lf = 0, crlf = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (b[i] == '\n') {
      // Counts all LF and those that follow a CR. A line feed without its CR raises only the first
      // count and makes the comparison fail.
      ++lf;
      if (i > 0 && b[i - 1] == '\r') ++crlf;
    }
  }
  EXPECT_EQ(lf, crlf);
}

// An existing empty file gets the document alone, with no break in front. A file with content
// keeps it, gets the document after it, and ends in one more CR LF.
TEST_F(XmlFil, AppendedAfterContentOrFromTheFirstByteOfAnEmptyFile) {
  const auto kunde = Villakunde();
  Linjer doc;
  SkrivKundeSomXml(doc, *kunde);
  std::string forventet;
  // Builds the expected file from the same lines that SkrivKundeSomXml delivers. The text is UTF-8
  // here, so it is converted before sizes or contents are compared.
  for (const std::string& l : doc) forventet += l + "\r\n";

  const fs::path tom = mappe_ / "tom.xml";
  // Opening and closing the stream is enough to create the file with zero bytes.
  std::ofstream(tom).close();
  ASSERT_TRUE(EksporterXml(*kunde, tom.string(), nullptr));
  const std::string tomB = Laes(tom);
  EXPECT_EQ(tomB.rfind("<TRKundeObj", 0), 0u);
  EXPECT_EQ(tomB.size(), platform::utf8ToCp1252(forventet).size());

  const fs::path med = mappe_ / "med.xml";
  std::ofstream(med, std::ios::binary) << "<Data>\r\n";
  ASSERT_TRUE(EksporterXml(*kunde, med.string(), nullptr));
  // Unlike the empty file above, this one has a blank line after the document.
  EXPECT_EQ(Laes(med), "<Data>\r\n" + platform::utf8ToCp1252(forventet) + "\r\n");
}

TEST_F(XmlFil, AFailedWriteIsReportedAndLeavesTheFileAsItWas) {
  const auto kunde = Villakunde();
  const fs::path med = mappe_ / "med.xml";
  std::ofstream(med, std::ios::binary) << "<Data>\r\n";
  // The hook makes each write fail with kTearWrite and answers 0 for the other file calls.
  platform::setFileCallHook([](platform::FileCall kald, const std::string&) {
    return kald == platform::FileCall::Write ? platform::kTearWrite : 0;
  });
  std::string aarsag;
  const bool ok = EksporterXml(*kunde, med.string(), &aarsag);
  // The hook is global, so it is removed before the checks. They can then read the file normally,
  // and a failure among them does not leave it in place for later tests.
  platform::setFileCallHook({});
  EXPECT_FALSE(ok);
  EXPECT_NE(aarsag.find("med.xml"), std::string::npos) << aarsag;
  // The old content must be back to the byte, with no part of the document behind it.
  EXPECT_EQ(Laes(med), "<Data>\r\n");

  // Two more targets that cannot be written: a file in a folder that does not exist, and a path
  // that is itself a folder. Both must return false instead of throwing.
  EXPECT_FALSE(EksporterXml(*kunde, (mappe_ / "findes-ikke" / "x.xml").string(), &aarsag));
  EXPECT_FALSE(aarsag.empty());
  EXPECT_FALSE(EksporterXml(*kunde, mappe_.string(), &aarsag));
}

TEST_F(XmlFil, ADateThatIsNoDateWritesNothing) {
  auto kunde = Villakunde();
  auto aktie = std::make_unique<TAktieObj>();
  auto handel = std::make_unique<TVAktieTilAfgObj>();
  // Day counts below -1 cannot be converted, so -7 makes the date element throw. The export has to
  // turn that into a false result with a reason.
  handel->Dato = -7;
  // Both lists get a default entry first, as the property list does in Villakunde, so the faulty
  // trade and its share stand at index 1.
  aktie->TilAfgListe->Add(std::make_unique<TVAktieTilAfgObj>());
  aktie->TilAfgListe->Add(std::move(handel));
  kunde->AktieListe->Add(std::make_unique<TAktieObj>());
  kunde->AktieListe->Add(std::move(aktie));
  const fs::path maal = mappe_ / "dato.xml";
  std::string aarsag;
  EXPECT_FALSE(EksporterXml(*kunde, maal.string(), &aarsag));
  EXPECT_NE(aarsag.find("Dato"), std::string::npos) << aarsag;
  // That no file exists shows that the conversion error comes before the target is created.
  EXPECT_FALSE(fs::exists(maal));
}

// A customer without accounting data: every list is there and empty, both persons, and the yearly figures.
TEST(XmlEksport, RootOfAFreshCustomer) {
  TRKundeObj kunde;
  Linjer l;
  SkrivKundeSomXml(l, kunde);
  EXPECT_EQ(Boern(l),
            Ord("KundeNavn OprDato OprOpr RetDato RetOpr Kommentar Version DataVersion KonvVersion UnlockExYear"
                " HasBeenUnlocked PromptKonvert TObjStringListTeksterList obj:TPersonObj obj:TPersonObj"
                " list:EjendomsListe list:BankMlmListe list:KontantListe list:DivGaeldListe list:TilgodeListe"
                " list:UbeskattetListe list:ForbrugListe list:AnpartsListe list:PrioritetsListe"
                " list:ObligationsListe list:AktieListe list:PantebrevListe list:InvesteringsListe list:AktivListe"
                " obj:TExAarTalObj list:VirkTalListe obj:TExAarTalObj TObjStringListSelectedPrint list:HenlagtListe"
                " list:IndkUdlignList list:Korrektion214List list:Korrektion502List TObjStringListArbejdsplanList"
                " ValgtArbejdsplan"));
  EXPECT_EQ(l[2], "<OprDato>30-12-1899</OprDato>");
  EXPECT_EQ(l[12], "<PromptKonvert>true</PromptKonvert>");
  // A list counts as empty when its end tag is on the line right after its start tag.
  int tommeLister = 0;
  for (std::size_t i = 0; i + 1 < l.size(); ++i)
    if (l[i].rfind("<TObjList name=", 0) == 0 && l[i + 1] == "</TObjList>") ++tommeLister;
  // The customer has 19 lists of its own and each of the two persons 7, which makes 33.
  EXPECT_EQ(tommeLister, 19 + 2 * 7);
  EXPECT_NE(std::find(l.begin(), l.end(), "<TPersonObj name=\"Person\" person=\"1\" >"), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), "<TPersonObj name=\"Person\" person=\"2\" >"), l.end());

  // Last year's and this year's figures are the same class with the same tag, so they are told
  // apart by the name attribute.
  for (const char* navn : {"ExAarTal", "NuAarTal"}) {
    const auto start = std::find(l.begin(), l.end(), std::string("<TExAarTalObj name=\"") + navn + "\" >");
    ASSERT_NE(start, l.end()) << navn;
    // Searching from start finds the end tag that belongs to this object and not the one of the
    // other set of figures.
    const auto slut = std::find(start, l.end(), "</TExAarTalObj>");
    const Linjer tal(start, slut + 1);
    const std::vector<std::string> b = Boern(tal);
    // The count has to hold before the fixed positions are read, the last being 108, so a mismatch
    // stops the test here.
    ASSERT_EQ(b.size(), 109u) << navn;
    EXPECT_EQ(b[0], "Transfered");
    EXPECT_EQ(b[1], "PerVirk1");
    EXPECT_EQ(b[83], "PrivForbrug11");
    EXPECT_EQ(b[108], "BeskaeftFradragEnligForsoerger2");
  }

  // The person's children in order.
  const auto p1 = std::find(l.begin(), l.end(), "<TPersonObj name=\"Person\" person=\"1\" >");
  // Both persons end in the same tag, so the search begins at person 1. The end line is included
  // in the copy because Boern leaves out the last line.
  const auto p1Slut = std::find(p1, l.end(), "</TPersonObj>");
  EXPECT_EQ(Boern(Linjer(p1, p1Slut + 1)),
            Ord("list:LonIndkList list:SoIndkList list:PersGoderList list:JubiIndkListe obj:TForskudtIndkObj"
                " list:LignFradrList list:PersFradrList list:AfskrivningList obj:TSkatAmbiObj obj:TSkatObj"
                " obj:TBSkatAmbiObj obj:TBSkatObj"));
}

}  // namespace
}  // namespace quarel::accounting::xml
