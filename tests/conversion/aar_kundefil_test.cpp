// Customer files of 2013 and 2012 read with those years' classes: the fields and line parts that blocks
// of older versions lack, the versions each year accepts, and the stored form of the classes that differ
// from 2014.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/dates.h"
#include "base/obj_values.h"
#include "conversion/aar2012.h"
#include "conversion/aar2013.h"
#include "conversion/aar_test_util.h"
#include "customer_data/prvd_header.h"
#include "customer_data/prvd_test_util.h"
#include "customer_data/skat_test_util.h"
#include "support/temp_dir.h"

namespace quarel::conversion {
namespace {

using namespace customer_data::testutil;
using customer_data::TSDoubFeltObj;
using testutil::AarsBlokVersion;
using testutil::FjernFelt;
using testutil::SkrivKundefil;

// Writes customer files under chosen block versions, reads them back with the 2013 or 2012 classes
// and checks which fields, lines and blocks come out. Older layouts are made in two ways: line
// classes whose Save leaves parts out, and blocks whose later fields are removed before they are
// written. The last tests work without files and compare single records with bytes put together by
// hand. The block version of each year is a shared variable, so tests that depend on its value set
// it through AarsBlokVersion first.
constexpr int kSkatBlok = customer_data::kBlokTypeSkat;

// ---- writers of the line layouts of older 2013 blocks: the text and the code only from version 104,
// the postal address (and the maintenance line's birth date) only from 105.

void GemTekst(base::TStrmDskObj& s, const std::string& tekst) {
  // The text is written by a string object's own Save, so it gets the same stored form as the text
  // members of the lines.
  base::TObjShortString t;
  t.SetValue(tekst);
  t.Save(s);
}

template <class Linje>
void GemTekstOgKode(base::TStrmDskObj& s, const Linje& l, std::uint16_t version) {
  // Nothing at all is written for version 103 and below, not even an empty text or a zero code.
  // The field that comes next then follows directly on the common part of the line.
  if (version <= 103) return;
  GemTekst(s, l.GetTekst());
  s.WriteU16(l.KodeFelt);
}

template <class Linje>
void GemPostAdresse(base::TStrmDskObj& s, const Linje& l, std::uint16_t version) {
  if (version <= 104) return;
  // The order of this list is the order in the file. The list holds pointers so that the line's
  // own members are saved rather than copies.
  for (const auto* t : {&l.VejNavn, &l.HusNr, &l.PostNr, &l.PostDistrikt, &l.LandeKode}) t->Save(s);
}

// Stores a maintenance line as a block of the given version would. Only Save is replaced, so the
// tests fill the line like any other and read it back as the plain 2013 class.
class GammelUnderhold : public y2013::TSSpcUnderholdLinjeObj {
 public:
  explicit GammelUnderhold(std::uint16_t version) : version_(version) {}
  void Save(base::TStrmDskObj& s) const override {
    // Calls the Save of the common base by name and so passes over the 2013 class's own Save,
    // which would write its layout without regard to version_. The fields below carry no names or
    // tags in the file, so their order and widths are the format: one moved or resized field
    // shifts all that follow.
    customer_data::TSSpcObj::Save(s);
    GemTekstOgKode(s, *this, version_);
    s.WriteI32(BidragType);
    s.WriteU8(CPRKendt);
    s.WriteU32(CPR);
    Navn.Save(s);
    for (const auto& a : Adresse) a.Save(s);
    s.WriteU16(DaekningPeriodeStart);
    s.WriteU16(DaekningPeriodeSlut);
    s.WriteDouble(BetaltPrMaaned);
    s.WriteDouble(BetaltIAaret);
    s.WriteU8(BidragHeleAaret);
    s.WriteU8(BidragDelAfAaret);
    s.WriteI32(Felt14);
    s.WriteU8(BidragEngangs);
    s.WriteU16(Felt16);
    s.WriteDouble(Felt17);
    s.WriteDouble(BidragDaab);
    s.WriteDouble(BidragKonfirmation);
    s.WriteU8(Normalbidrag);
    s.WriteU8(NormalbidragPlusPct);
    s.WriteU8(BelobPrivatAftale);
    s.WriteDouble(Felt23);
    s.WriteDouble(ProcentTillaeg);
    // No count is written before the arrays, so their lengths are also part of the layout.
    for (double v : Felt25) s.WriteDouble(v);
    for (base::DayNo d : Periode2) s.WriteU16(d);
    s.WriteI32(Felt27);
    for (double v : Felt28) s.WriteDouble(v);
    for (base::DayNo d : Periode3) s.WriteU16(d);
    s.WriteDouble(SamletBelob);
    GemPostAdresse(s, *this, version_);
    // The birth date comes after the address and shares its limit: version 104 ends the line at
    // SamletBelob, version 105 adds five address fields and then this date.
    if (version_ > 104) s.WriteU16(PersonNavnFodselDato);
  }

 private:
  std::uint16_t version_;
};

// The service line has no address part here, so its layout changes only once: 103 lacks text and
// code, while 104, 105 and 110 give the same bytes.
class GammelService : public y2013::TSSpcServicefradragLinjeObj {
 public:
  explicit GammelService(std::uint16_t version) : version_(version) {}
  void Save(base::TStrmDskObj& s) const override {
    customer_data::TSSpcObj::Save(s);
    GemTekstOgKode(s, *this, version_);
    s.WriteI32(CPRellerCVRellerVATType);
    ModtagerCPRellerCVRellerVAT.Save(s);
    s.WriteI32(BoligType);
    s.WriteI32(Udlejning);
    s.WriteDouble(AngivelseBeloeb);
    s.WriteU16(BetalingDato);
    s.WriteI32(ArbejdstypeKode);
  }

 private:
  std::uint16_t version_;
};

// Here both optional parts are used, one on each side of the fixed fields: text and code before
// RenteudgiftType, and the postal address after BetaltBeloeb.
class GammelRente : public y2013::TSSpcRenteudgifterAndengaeldLinjeObj {
 public:
  explicit GammelRente(std::uint16_t version) : version_(version) {}
  void Save(base::TStrmDskObj& s) const override {
    customer_data::TSSpcObj::Save(s);
    GemTekstOgKode(s, *this, version_);
    s.WriteI32(RenteudgiftType);
    s.WriteI32(CPRellerCVRType);
    ModtagerCPRellerCVR.Save(s);
    ModtagerNavn.Save(s);
    for (const auto& a : Adresse) a.Save(s);
    s.WriteDouble(BetaltBeloeb);
    GemPostAdresse(s, *this, version_);
  }

 private:
  std::uint16_t version_;
};

// Fills the parts that depend on the version with values other than empty and zero, so that a part
// that was not read can be told from one that was. Returns the same line, which lets the caller
// set one more field in the same statement.
template <class Linje>
Linje& UdfyldLinje(Linje& l) {
  l.SetTekst("Bidrag");
  l.KodeFelt = 460;
  l.VejNavn.SetValue("Bredgade");
  l.LandeKode.SetValue("DK");
  return l;
}

TSDoubFeltObj& Beloebsfelt(customer_data::TSIndObj& ind, std::string_view kode) {
  // The result of the lookup is dereferenced at once, so the code must belong to a field of this
  // type that the return holds.
  return *ind.FindFeltAs<TSDoubFeltObj>(kode);
}

// A 2013 tax block with one line of each kind in field 0460 of person 1, and the representative's name
// after everything else, written as a block of the version stores it.
std::unique_ptr<y2013::TPrvdSkatKundeObj> LaesLinjer2013(std::uint16_t version, const std::string& fil) {
  y2013::TPrvdSkatKundeObj blok;
  customer_data::TSSpcFeltObj& linjer = Beloebsfelt(blok.KundeObj().IndObj(), "0460").GetSpcFelt(1, 1);
  auto underhold = std::make_unique<GammelUnderhold>(version);
  UdfyldLinje(*underhold).PersonNavnFodselDato = base::DMYToDayNo(3, 4, 1990);
  underhold->SamletBelob = 1200.0;
  // The order of the AddLine calls decides the indexes 0, 1 and 2 by which the test fetches the
  // lines. Each line is moved into the field, so its values must be set before this call.
  linjer.AddLine(std::move(underhold));
  auto service = std::make_unique<GammelService>(version);
  service->SetTekst("Rengøring");
  service->KodeFelt = 460;
  service->ArbejdstypeKode = 1;
  linjer.AddLine(std::move(service));
  auto rente = std::make_unique<GammelRente>(version);
  UdfyldLinje(*rente).BetaltBeloeb = 300.0;
  linjer.AddLine(std::move(rente));
  // The name works as a marker behind the lines: if the reader took one byte too many or too few
  // from a line, it would not come out whole.
  blok.KundeObj().ReprObj().Navn.SetValue("Revisor A/S");
  // The version given here must be the one the three lines were built with, since the reader
  // learns the layout from the file while the lines wrote it from their own version_.
  SkrivKundefil(fil, kSkatBlok, version, {&blok});
  return y2013::LaesSkatKunde(fil);
}

TEST(Aar2013, ItemisedLinesOfOlderBlocksReadWithoutTheirLaterParts) {
  struct Tilfaelde {
    std::uint16_t version;
    bool tekstOgKode;
    bool adresse;
  };
  // Covers both sides of each limit: 103 has neither part, 104 has text and code, 105 is the first
  // with the address, and 110 shows that nothing is lost later.
  for (const Tilfaelde c : {Tilfaelde{103, false, false}, Tilfaelde{104, true, false}, Tilfaelde{105, true, true},
                            Tilfaelde{110, true, true}}) {
    SCOPED_TRACE(c.version);
    quarel::testing::TempDir dir;
    const auto blok = LaesLinjer2013(c.version, dir.file("k.3D1"));
    ASSERT_NE(blok, nullptr);
    const auto& linjer = Beloebsfelt(blok->KundeObj().IndObj(), "0460").GetSpcFelt(1, 1);
    ASSERT_EQ(linjer.Count(), 3);
    const auto* underhold = linjer.GetLineAs<y2013::TSSpcUnderholdLinjeObj>(0);
    const auto* service = linjer.GetLineAs<y2013::TSSpcServicefradragLinjeObj>(1);
    const auto* rente = linjer.GetLineAs<y2013::TSSpcRenteudgifterAndengaeldLinjeObj>(2);
    // Stops before the pointers are used if a line came back as another class than the one
    // expected at its index.
    ASSERT_TRUE(underhold && service && rente);
    EXPECT_EQ(underhold->GetTekst(), c.tekstOgKode ? "Bidrag" : "");
    EXPECT_EQ(service->GetTekst(), c.tekstOgKode ? "Rengøring" : "");
    EXPECT_EQ(rente->GetTekst(), c.tekstOgKode ? "Bidrag" : "");
    // A part that the file lacks must leave the code at 0, just as it leaves the texts empty.
    for (std::uint16_t kode : {underhold->KodeFelt, service->KodeFelt, rente->KodeFelt})
      EXPECT_EQ(kode, c.tekstOgKode ? 460 : 0);
    EXPECT_EQ(underhold->VejNavn.GetValue(), c.adresse ? "Bredgade" : "");
    EXPECT_EQ(underhold->PersonNavnFodselDato, c.adresse ? base::DMYToDayNo(3, 4, 1990) : 0);
    EXPECT_EQ(rente->LandeKode.GetValue(), c.adresse ? "DK" : "");
    // What follows the lines is read in step.
    EXPECT_EQ(underhold->SamletBelob, 1200.0);
    EXPECT_EQ(service->ArbejdstypeKode, 1);
    EXPECT_EQ(rente->BetaltBeloeb, 300.0);
    EXPECT_EQ(blok->KundeObj().ReprObj().Navn.GetValue(), "Revisor A/S");
  }
}

// The 2013 tax customer of a block before version 103, which stored no reasons.
class KundeUdenBegrundelse : public y2013::TSKundeObj {
 public:
  void Save(base::TStrmDskObj& s) const override { GemKundeUdenBegrundelse(*this, s); }
};

// Lets the caller choose the customer object that the block takes over, which is how a customer
// with its own Save gets into the block.
class SkatKundeBlok : public customer_data::TPrvdSkatKundeObj {
 public:
  explicit SkatKundeBlok(std::unique_ptr<customer_data::TSKundeObj> kunde) : TPrvdSkatKundeObj(std::move(kunde)) {}
};

// The 2013 tax block as one of the version stores it: without the fields of 2013's later versions, and
// without reasons before version 103.
std::unique_ptr<customer_data::TPrvdSkatKundeObj> Blok2013UdenSenereFelter(std::uint16_t version) {
  // Versions 101 and 102 get the customer that leaves the reasons out, 103 and 104 the ordinary
  // one. Both branches end as a pointer to the 2013 customer, and the virtual Save keeps them
  // apart.
  std::unique_ptr<y2013::TSKundeObj> kunde =
      version < 103 ? std::make_unique<KundeUdenBegrundelse>() : std::make_unique<y2013::TSKundeObj>();
  // All ten codes are removed whatever the version, so any of them found after reading was added
  // by the load.
  for (std::string_view kode : {"0460", "0463", "9033", "0782", "0347", "2119", "1782", "2782", "0762", "2470"})
    FjernFelt(kunde->IndObj(), kode);
  return std::make_unique<SkatKundeBlok>(std::move(kunde));
}

TEST(Aar2013, AnOlderBlockGainsTheFieldsOfItsOwnVersionAndTheExchangeMakesTheRest) {
  quarel::testing::TempDir dir;
  const std::string fil = dir.file("k.3D1");
  // Versions 101, 102 and 104 each gain only their own group; 103 and 100 none.
  struct Tilfaelde {
    std::uint16_t version;
    std::vector<std::string_view> har;
    std::vector<std::string_view> mangler;
  };
  // The lists name what must be there and what must still be missing straight after the load. They
  // are samples: the row for 101 does not mention 2782 or 2470, for example.
  const Tilfaelde tilfaelde[] = {
      {101, {"0460", "0463", "9033", "0782"}, {"0347", "2119", "1782", "0762"}},
      {102, {"0347", "2119", "1782", "2782"}, {"0460", "9033", "0782", "0762"}},
      {104, {"0762", "2470"}, {"0460", "0347", "1782"}},
      {103, {}, {"0460", "0347", "0762"}},
  };
  for (const Tilfaelde& c : tilfaelde) {
    SCOPED_TRACE(c.version);
    const auto gemt = Blok2013UdenSenereFelter(c.version);
    SkrivKundefil(fil, kSkatBlok, c.version, {gemt.get()});
    const auto blok = y2013::LaesSkatKunde(fil);
    ASSERT_NE(blok, nullptr);
    y2013::TSIndObj& ind = blok->KundeObj().IndObj();
    for (std::string_view kode : c.har) EXPECT_TRUE(ind.HarFelt(kode)) << kode;
    // This must be checked before GemISkattePost is called, because that call adds the missing
    // fields to the same return.
    for (std::string_view kode : c.mangler) EXPECT_FALSE(ind.HarFelt(kode)) << kode;
    if (c.version == 101) {
      EXPECT_EQ(ind.FindFeltAs<customer_data::TSToggFeltObj>("0782")->GetValue(1), 255);  // stored form of 0
      SkatRecType2013 rec;
      blok->KundeObj().GemISkattePost(rec);
      for (std::string_view kode : c.mangler) EXPECT_TRUE(ind.HarFelt(kode)) << kode;
      // A field the file never held arrives empty: 1782 is no, so 0782 does not follow it.
      EXPECT_EQ(rec.JaNej("1782", 1), 0);
      EXPECT_EQ(rec.JaNej("2119", 2), 0);
      // The record must show 0 although the loaded field held 255: the stored form is not carried
      // over into the record.
      EXPECT_EQ(rec.Toggle("0782", 1), 0);
      EXPECT_EQ(rec.Beloeb("0762", 2, 2), 0.0);
    }
  }
}

// The 2012 return without the fields that 2012's load adds.
constexpr std::string_view kNye2012[][2] = {{"0638", "T638"}, {"0346", "9033"}, {"2412", "2412"}, {"0308", "9201"}};

TEST(Aar2012, AnOlderBlockGainsTheFieldsOfItsVersionAndOfEveryLaterOne) {
  quarel::testing::TempDir dir;
  const std::string fil = dir.file("k.2D1");
  for (std::uint16_t version : {100, 101, 102, 103, 104}) {
    SCOPED_TRACE(version);
    y2012::TPrvdSkatKundeObj gemt;
    // All eight codes are removed for every version, so a code found below can only come from the
    // load.
    for (const auto& gruppe : kNye2012)
      for (std::string_view kode : gruppe) FjernFelt(gemt.KundeObj().IndObj(), kode);
    SkrivKundefil(fil, kSkatBlok, version, {&gemt});
    const auto blok = y2012::LaesSkatKunde(fil);
    ASSERT_NE(blok, nullptr);
    // Group 0 belongs to version 100, group 1 to 101 and so on, and a block gains its own group
    // and those after it. Version 102 gains groups 2 and 3 (102 >= 102 and 103 >= 102), version
    // 100 gains all four and version 104 none. This differs from 2013, where a block gains just
    // its own group.
    for (int gruppe = 0; gruppe < 4; ++gruppe)
      for (std::string_view kode : kNye2012[gruppe])
        EXPECT_EQ(blok->KundeObj().IndObj().HarFelt(kode), 100 + gruppe >= version) << kode;
  }
}

TEST(Aar2012, BusinessAccountsOfVersion100GainFiveYesNoFields) {
  quarel::testing::TempDir dir;
  const std::string fil = dir.file("k.2D1");
  constexpr std::string_view kFelter[] = {"1609", "2609", "1612", "2612", "3612"};
  for (std::uint16_t version : {100, 101}) {
    SCOPED_TRACE(version);
    y2012::TPrvdSkatKundeObj gemt;
    auto virk = std::make_unique<y2012::TSSpcVirkRegnskOplObj>();
    for (std::string_view kode : kFelter)
      for (std::int32_t i = 0; i < virk->Felter().Count(); ++i)
        if (virk->Felter().ItemAs<customer_data::TSFeltObj>(i).GetKode() == kode) virk->Felter().Delete(i);
    virk->GetNummer(1).SetValue("12345678");
    // The list is emptied first so that the account added here is the single one in the file and
    // has index 0 after reading.
    gemt.GetVirkRegnskListe().Clear();
    gemt.GetVirkRegnskListe().Add(std::move(virk));
    SkrivKundefil(fil, kSkatBlok, version, {&gemt});
    const auto blok = y2012::LaesSkatKunde(fil);
    ASSERT_NE(blok, nullptr);
    ASSERT_EQ(blok->GetVirkRegnskListe().Count(), 1);
    const auto& laest = blok->GetVirkRegnskListe().ItemAs<y2012::TSSpcVirkRegnskOplObj>(0);
    EXPECT_EQ(laest.GetNummer(1).GetValue(), "12345678");
    for (std::string_view kode : kFelter) {
      // The cast gives null both when the field is missing and when it is of another kind, so the
      // check below covers presence and type together.
      const auto* felt = dynamic_cast<const customer_data::TSBoolFeltObj*>(laest.FindFelt(kode));
      EXPECT_EQ(felt != nullptr, version == 100) << kode;
      if (felt != nullptr) {
        // An added field must answer no, since the file held no value for it.
        EXPECT_EQ(felt->GetValue(1), 0);
      }
    }
  }
}

TEST(AarBlokVersion, TheAccountingBlockOfVersion220IsReadBy2013AndNotBy2012) {
  quarel::testing::TempDir dir;
  const std::string fil = dir.file("k.2D1");
  customer_data::TPrvdDataBlockObj regnskab;
  // The block is stored under the same name that LaesBlok is asked for below.
  regnskab.SetBookMarkStr(std::string(customer_data::kBlokPRKunde));
  struct Tilfaelde {
    std::uint16_t version;
    bool laest2012;
    bool laest2013;
  };
  // 215 is accepted by both years, 220 by 2013 alone and 105 by neither, so a refusal is tested on
  // both sides of the accepted versions.
  for (const Tilfaelde c : {Tilfaelde{215, true, true}, Tilfaelde{220, false, true}, Tilfaelde{105, false, false}}) {
    SCOPED_TRACE(c.version);
    SkrivKundefil(fil, customer_data::kBlokTypePR, c.version, {&regnskab});
    // A new reader in each round keeps HeaderOk from carrying over the result of the version
    // before.
    y2012::Kundefil fil2012;
    EXPECT_EQ(fil2012.LaesBlok<customer_data::TPrvdDataBlockObj>(fil, customer_data::kBlokPRKunde) != nullptr,
              c.laest2012);
    // HeaderOk is set by the reading, so it has to be checked after LaesBlok.
    EXPECT_EQ(fil2012.HeaderOk, c.laest2012 ? 1 : 0);
    EXPECT_EQ(y2013::Kundefil().LaesBlok<customer_data::TPrvdDataBlockObj>(fil, customer_data::kBlokPRKunde) != nullptr,
              c.laest2013);
  }
}

TEST(AarBlokVersion, EachYearKeepsItsOwnCurrentVersion) {
  quarel::testing::TempDir dir;
  // Gives 2014 and 2012 a known value before the read, so that a change to either would show in
  // the checks below.
  AarsBlokVersion v2014(customer_data::SidsteBlokVersion, 100);
  AarsBlokVersion v2012(y2012::SidsteBlokVersion, 100);
  const y2013::TPrvdSkatKundeObj gemt;
  SkrivKundefil(dir.file("k.3D1"), kSkatBlok, 108, {&gemt});
  ASSERT_NE(y2013::LaesSkatKunde(dir.file("k.3D1")), nullptr);
  // Reading the file sets 2013's variable to the file's version, 108, while the other two must
  // stay at 100.
  EXPECT_EQ(y2013::SidsteBlokVersion, 108);
  EXPECT_EQ(y2012::SidsteBlokVersion, 100);
  EXPECT_EQ(customer_data::SidsteBlokVersion, 100);
}

TEST(AarKundefil, ReadingAFileLeavesItsBytesAsTheyWere) {
  quarel::testing::TempDir dir;
  const y2013::TPrvdSkatKundeObj blok2013;
  const y2012::TPrvdSkatKundeObj blok2012;
  SkrivKundefil(dir.file("k.3D1"), kSkatBlok, 105, {&blok2013});
  SkrivKundefil(dir.file("k.2D1"), kSkatBlok, 100, {&blok2012});
  // The bytes are taken before the load. The load may change the object in memory, as a 2012 block
  // of version 100 gains fields, but none of that may reach the file.
  const std::string foer2013 = quarel::testing::readFileBytes(dir.file("k.3D1"));
  const std::string foer2012 = quarel::testing::readFileBytes(dir.file("k.2D1"));
  ASSERT_NE(y2013::LaesSkatKunde(dir.file("k.3D1")), nullptr);
  ASSERT_NE(y2012::LaesSkatKunde(dir.file("k.2D1")), nullptr);
  EXPECT_EQ(quarel::testing::readFileBytes(dir.file("k.3D1")), foer2013);
  EXPECT_EQ(quarel::testing::readFileBytes(dir.file("k.2D1")), foer2012);
}

// ---- the classes that differ by year

TEST(AarKlasser, EachYearKnowsOnlyItsOwnLineClasses) {
  // A car line with all values zero: class id 9040, an empty text, then 97 zero bytes for the flag
  // (1), months (4), price (8), year (4) and ten amounts of 8 bytes (80).
  const std::string bil = LE16(9040) + TekstPost("") + std::string(1 + 4 + 8 + 4 + 80, '\0');
  struct Tilfaelde {
    const char* navn;
    std::string post;
    const customer_data::TPrvdLoadListObj& loaders;
    bool kendt;
  };
  // The record is the same kind of data in each row, and the year's load list decides whether its
  // class id is known. The car line and the reasons are tried against both years, with opposite
  // results.
  const Tilfaelde tilfaelde[] = {
      {"car line in 2012", bil, y2012::LoadList(), true},
      {"car line in 2013", bil, y2013::LoadList(), false},
      {"maintenance line in 2012", GemPost(customer_data::TSSpcUnderholdLinjeObj()), y2012::LoadList(), false},
      {"service line in 2012", GemPost(customer_data::TSSpcServicefradragLinjeObj()), y2012::LoadList(), false},
      {"interest line in 2012", GemPost(customer_data::TSSpcRenteudgifterAndengaeldLinjeObj()), y2012::LoadList(),
       false},
      {"reasons in 2012", GemPost(customer_data::TSBegrundObj()), y2012::LoadList(), false},
      {"reasons in 2013", GemPost(customer_data::TSBegrundObj()), y2013::LoadList(), true},
  };
  for (const Tilfaelde& c : tilfaelde) {
    SCOPED_TRACE(c.navn);
    // Creating the reader must not throw. An unknown class id shows when Next tries to build the
    // object.
    PostLaeser laeser(c.post, c.loaders);
    if (c.kendt)
      EXPECT_NE(laeser.Next(), nullptr);
    else
      EXPECT_THROW(laeser.Next(), base::ESDIdNotFound);
  }
}

// A car line written by hand from its layout: RegId, text object, flag, months, price, year, ten amounts.
TEST(AarKlasser, ACarLineStoresItsFieldsInOrder) {
  y2012::TSSpcBilObj bil;
  bil.SetTekst("Skoda");
  bil.NyBil = 1;
  bil.BilMdr = 7;
  bil.BilPris = 250000.0;
  bil.BilAar = 2011;
  // The amounts run from 100 to 1000 and are all different, so two swapped places would show in
  // the bytes.
  for (std::size_t i = 0; i < bil.Beloeb.size(); ++i) bil.Beloeb[i] = 100.0 * static_cast<double>(i + 1);
  std::string forventet = LE16(9040) + TekstPost("Skoda") + '\x01' + LE32(7) + Dbl(250000.0) + LE32(2011);
  for (int i = 1; i <= 10; ++i) forventet += Dbl(100.0 * i);
  EXPECT_EQ(GemPost(bil), forventet);

  // Reads the bytes written by hand rather than those from GemPost, so that an error shared by
  // saving and loading cannot hide.
  PostLaeser laeser(forventet, y2012::LoadList());
  const auto laest = laeser.NextAs<y2012::TSSpcBilObj>();
  EXPECT_EQ(laest->GetTekst(), "Skoda");
  EXPECT_EQ(laest->NyBil, 1);
  EXPECT_EQ(laest->BilMdr, 7);
  EXPECT_EQ(laest->BilPris, 250000.0);
  EXPECT_EQ(laest->BilAar, 2011);
  EXPECT_EQ(laest->Beloeb[9], 1000.0);
  // Saving a clone of the line that was read shows that both the load and the copy keep all the
  // stored fields.
  EXPECT_EQ(GemPost(*base::CloneAs(*laest)), forventet);
}

// A tax customer written by hand: comment, a return without fields, notes, reasons when the year stores
// them, representative, version word, three flag bytes and the rate.
std::string KundePost(bool medBegrundelse) {
  // Four empty texts serve as a building block: the notes take it four times (16 texts) and the
  // reasons twice (8 texts).
  const std::string linjer4 = TekstPost("") + TekstPost("") + TekstPost("") + TekstPost("");
  const std::string frivillige = LE16(9067) + TekstPost("") + SpcFeltPost(0) + SpcFeltPost(0) + Dbl(0) +
                                 LE16(9049) + TomListe() + LE16(9049) + TomListe();
  const std::string ind = LE16(9070) + TomListe() + frivillige;
  const std::string bem = LE16(9080) + linjer4 + linjer4 + linjer4 + linjer4;
  const std::string begrund = LE16(9081) + linjer4 + linjer4;
  const std::string repr = LE16(9090) + TekstPost("Revisor") + TekstPost("") + TekstPost("") + TekstPost("12345678");
  // The flags are added as single characters because a string literal with a zero in it would end
  // there when appended. The version word is 100 in every record, whichever block version the test
  // sets. The rate 0.25 is exact in binary, so it can be compared for equality.
  return LE16(9110) + TekstPost("Lbnr 1") + ind + bem + (medBegrundelse ? begrund : "") + repr + LE16(100) +
         '\x01' + '\x00' + '\x00' + Dbl(0.25);
}

TEST(AarKlasser, TheTaxCustomerStoresItsReasonsFrom2013Version103On) {
  struct Tilfaelde {
    const char* navn;
    // A reference to the year's own variable, so that the loop changes the real one and not a
    // copy.
    std::uint16_t& variabel;
    std::uint16_t version;
    const customer_data::TPrvdLoadListObj& loaders;
    bool medBegrundelse;
    bool gemtIgen;  // saved again as it was read (2013's set writes the reasons and version 102's fields)
  };
  const Tilfaelde tilfaelde[] = {
      {"2013 version 102", y2013::SidsteBlokVersion, 102, y2013::LoadList(), false, false},
      {"2013 version 103", y2013::SidsteBlokVersion, 103, y2013::LoadList(), true, true},
      {"2012 version 110", y2012::SidsteBlokVersion, 110, y2012::LoadList(), false, true},
  };
  for (const Tilfaelde& c : tilfaelde) {
    SCOPED_TRACE(c.navn);
    // The version must be set before the record is read, because the record does not carry the
    // block version that decides whether reasons follow the notes.
    AarsBlokVersion version(c.variabel, c.version);
    const std::string post = KundePost(c.medBegrundelse);
    PostLaeser laeser(post, c.loaders);
    const auto kunde = laeser.NextAs<customer_data::TSKundeObj>();
    // The phone number and the rate lie behind the place of the reasons, so they come out right
    // only if the reader judged correctly whether reasons are there. The 2012 row shows that the
    // limit of 103 is 2013's own: at 110 it still has none.
    EXPECT_EQ(kunde->ReprObj().Tlf.GetValue(), "12345678");
    EXPECT_EQ(kunde->VirkSkattesats, 0.25);
    // The 2012 customer writes no reasons.
    if (c.gemtIgen) {
      EXPECT_EQ(GemPost(*kunde), post);
    }
  }
}

}  // namespace
}  // namespace quarel::conversion
