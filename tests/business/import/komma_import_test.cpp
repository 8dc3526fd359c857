// The import of business data from comma files.

#include "business/import/komma_import.h"

#include <gtest/gtest.h>

#include "base/dates.h"
#include "base/sys_ini.h"
#include "import_fixture.h"
#include "platform/folders.h"

namespace quarel::business {
namespace {

using V = VirkRecType;
using S = S569Type;
using platform::Answer;
using testutil::ImportTest;

class KommaImport : public ImportTest {
 protected:
  // Call this after the files are written, because the list is built with each business's data
  // file already looked up.
  std::vector<TLoadVirk> Valg() {
    std::vector<TLoadVirk> liste;
    OpbygVirkListe(m, liste, "frr");
    return liste;
  }
  // The list is passed by reference since the run can change it: a share taken from the file ends
  // up in Procent.
  bool Importer(std::vector<TLoadVirk>& liste, bool overskrivAlle = false) {
    return ImporterVirkData(m, liste, overskrivAlle);
  }
  // One business "Tømrer" with the file 12345678.frr, imported at the percentage.
  bool EnFil(std::string_view tekst, int procent = 100, bool overskrivAlle = false) {
    // A business the test has already set up is kept, so its existing data meet the import. It
    // needs the number 12345678 for the file to be found.
    if (m.Data.Antal() == 0) Virk("12345678", "Tømrer");
    Fil("12345678.frr", tekst);
    // Kept in a member so that a test can look at the list after the run.
    valg = Valg();
    valg[0].Procent = procent;
    return Importer(valg, overskrivAlle);
  }
  std::vector<TLoadVirk> valg;
};

TEST_F(KommaImport, HappyPathAtAQuarter) {
  EXPECT_TRUE(EnFil("2100,150\r\n5020,\"Vej 1\"\r\n", 25));
  const VirkRecType& v = m.Data.Virk(1);
  // 150 at 25 percent is 37.5, rounded to 38.
  EXPECT_EQ(v[V::S569][S::DriftsResultat1], 38);
  EXPECT_EQ(v[V::Skema569], 2);
  EXPECT_EQ(v[V::VirkAdr2], "Vej 1");
  const std::vector<std::string> ventet{
      "Kunde: \"K0001.dat\" Import påbegyndt den " + base::DayNoToStr(base::TodayDayNo(), "-", true),
      "Importerer nu virksomhed Tømrer fra kommafil: " + Mappe() + "/12345678.frr", "Der blev fundet 2 datalinjer."};
  EXPECT_EQ(Log(), ventet);
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(KommaImport, WhatTheShareScalesAndWhatItLeaves) {
  struct Tilfaelde {
    std::string linje;
    DoubleFelt felt;
    double ventet;
  };
  // Halves round away from zero: -37.5 becomes -38 and -62.5 becomes -63, while 3.125 becomes 3.
  // Amounts are scaled, but the ownership percentage of 5130 stays 60. A decimal comma needs
  // quotes because the comma also separates the columns, and a blank between thousands is
  // accepted.
  const Tilfaelde tilfaelde[] = {
      {"2100,-150", Inde(V::S569, S::DriftsResultat1), -38},
      {"2100,\"12,5\"", Inde(V::S569, S::DriftsResultat1), 3},
      {"5130,60", V::EjerAndel1, 60},
      {"5200,1000", V::KtVed, 250},
      {"6010,1 000", Inde(V::VSOOpl, VSOOplType::VIndskud), 250},
      {"9012,-250", Inde(V::Ejd2, EjdType::VEjd1), -63},
  };
  for (const Tilfaelde& t : tilfaelde) {
    // Without a new business the amounts of the previous case would still be there and lead to
    // questions.
    m.Data.FjernVirk();
    EXPECT_TRUE(EnFil(t.linje, 25)) << t.linje;
    EXPECT_EQ(m.Data.Virk(1)[t.felt], t.ventet) << t.linje;
  }
}

// Name and extension match in either case, and the path comes back as it is spelled on disk. The
// number 00000000 gets no file even when one of that name exists.
TEST_F(KommaImport, TheDataFileIsFoundWhateverItsCase) {
  Virk("12345678", "A");
  Virk("00000000", "B");
  Fil("12345678.FRR", "2100,1");
  Fil("00000000.frr", "2100,1");
  const std::vector<TLoadVirk> v = Valg();
  EXPECT_EQ(v[0].DataFil, Mappe() + "/12345678.FRR");
  EXPECT_EQ(v[1].DataFil, "");
  EXPECT_EQ(FindDatafil(Mappe(), "12345678", "FRRX"), Mappe() + "/12345678.FRR");
  EXPECT_EQ(FindDatafil(Mappe(), "12345678", "csv"), "");
}

TEST_F(KommaImport, FaultyLinesAreLoggedWithTheRawLine) {
  // Overwrite-all makes the run go on after the first fault, so both faulty lines reach the log.
  // The log then has two opening lines, two lines per fault and the count, 7 in all.
  EXPECT_FALSE(EnFil("rem header\n2100,1,2\n2100\x01;x\n", 100, true));
  const std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 7u);
  EXPECT_EQ(log[2], "Fejl: Kommafil linje: 1 Linjen skal indeholde 2 datakolonner");
  EXPECT_EQ(log[3], std::string(21, ' ') + "2100,1,2");
  EXPECT_EQ(log[4], "Fejl: Kommafil linje: 2 Der blev ikke fundet noget separator-tegn i linjen");
  // The control character is written to the log as a blank.
  EXPECT_EQ(log[5], std::string(21, ' ') + "2100 ;x");
  EXPECT_EQ(log[6], "Der blev fundet 0 datalinjer.");
}

TEST_F(KommaImport, LineFaultsAndTheirLogLines) {
  struct Tilfaelde {
    std::string linje;
    std::string log;
  };
  // Each line fails on its own and is logged with its account. Neither a point nor an exponent is
  // accepted in an amount. The text with a zero byte is given its length of 10, as it would
  // otherwise end at that byte.
  const Tilfaelde tilfaelde[] = {
      {"5110,3", "Fejl: Konto: 5110 Hvilken person driver virksomheden skal være 1 eller 2"},
      {"5140,Yes", "Fejl: Konto: 5140 Udenlandsk virksomhed skal være JA eller NEJ"},
      {"5110,x", "Fejl: Konto: 5110 \"x\" er ikke et gyldigt heltal"},
      {"5110,\"1\x0b"
       "2\"",
       "Fejl: Konto: 5110 \"1 2\" er ikke et gyldigt heltal"},
      {"2100,1.234", "Fejl: Konto: 2100 \"1.234\" er ikke et gyldigt flydende tal"},
      {"2100,1e5", "Fejl: Konto: 2100 \"1e5\" er ikke et gyldigt flydende tal"},
      {std::string("2100,\"1\0" "2\"", 10), "Fejl: Konto: 2100 \"1 2\" er ikke et gyldigt flydende tal"},
      {"5200,-1", "Fejl: Konto: 5200 Kontant nettovederlag skal være >= 0"},
      {"5160,19", "Fejl: Konto: 5160 Antal måneder i året skal være mellem 0 og 18"},
      {"7021,5", "Fejl: Konto: 7021 Person 1 VSO/KAO/PSL/NEJ sidste år skal være mellem 1 og 4"},
      {"1020,101", "Fejl: Konto: 1020 Hvis I/S: % del af I/S tal skal være mellem 0 og 100"},
      {"1011,1", "Fejl: Ugyldigt kontonr: 1011"},
      {"2101,1", "Fejl: Ugyldigt kontonr: 2101"},
      {"9014,1", "Fejl: Ugyldigt kontonr: 9014"},
  };
  for (const Tilfaelde& t : tilfaelde) {
    m.Data.FjernVirk();
    EXPECT_FALSE(EnFil(t.linje)) << t.linje;
    EXPECT_TRUE(LogHar(t.log)) << t.linje;
  }
}

// The person is marked by the account's range before the account itself is looked up, so the mark
// stays although the line fails.
TEST_F(KommaImport, AnInvalidVSOAccountStillMarksThePerson) {
  EXPECT_FALSE(EnFil("6999,1"));
  EXPECT_TRUE(LogHar("Fejl: Ugyldigt kontonr: 6999"));
  EXPECT_TRUE(m.Person(1)[Persontype::Input][InputType::SpecVirk]);
}

TEST_F(KommaImport, AcceptedWithoutEffect) {
  // Form result lines take any value; accounts outside 0 to 9999 never wrap into a real one.
  EXPECT_TRUE(EnFil("2499,abc\n67636,5\n12000,1\nx,1\n500,1\n5150,DE\n5140,ja\n5170,Nej\n8091,7\n"));
  const VirkRecType& v = m.Data.Virk(1);
  EXPECT_EQ(v[V::S569][S::DriftsResultat1], 0);
  EXPECT_TRUE(v[V::Udenlandsk]);
  EXPECT_EQ(m.Person(1)[Persontype::Input][InputType::KAOGrPSpec10], 7);
  EXPECT_EQ(m.Person(1)[Persontype::Input][InputType::KAOGrPSpec9], 0);
  EXPECT_EQ(Log().back(), "Der blev fundet 9 datalinjer.");
}

TEST_F(KommaImport, TheFilesShareAlsoWithLeadingZeros) {
  // 01020 is read as the number 1020. With overwrite-all the file's share replaces the chosen one
  // unasked, so 100 becomes 50.
  EXPECT_TRUE(EnFil("01020,50\n2100,100\n", 100, true));
  EXPECT_EQ(valg[0].Procent, 50);
  EXPECT_EQ(m.Data.Virk(1)[V::S569][S::DriftsResultat1], 50);
  // Asked without overwrite-all; No keeps the chosen share.
  m.Data.FjernVirk();
  ui.queueAnswer(Answer::No);
  EXPECT_TRUE(EnFil("1020,50\n2100,100\n", 100));
  EXPECT_EQ(ui.shown.at(0).text,
            "Virksomhed Tømrer:\nValgt procentdel for import: 100\nKommafilens procentdel: 50\n"
            "Ønskes kommafilens procentdel benyttet?");
  EXPECT_EQ(m.Data.Virk(1)[V::S569][S::DriftsResultat1], 100);
}

TEST_F(KommaImport, TheFilesNumberPerBusiness) {
  struct Tilfaelde {
    std::string virksomhed, fil;
    bool spoerges;
    Answer svar;
    std::string ventet;
  };
  // A business numbered 00000000 takes the file's number unasked, and a file numbered 00000000
  // changes nothing. The user is asked only when two real numbers differ, and No keeps the
  // business's own.
  const Tilfaelde tilfaelde[] = {
      {"00000000", "12345678", false, Answer::Yes, "12345678"},
      {"12345678", "12345678", false, Answer::Yes, "12345678"},
      {"87654321", "12345678", true, Answer::No, "87654321"},
      {"87654321", "12345678", true, Answer::Yes, "12345678"},
      {"87654321", "00000000", false, Answer::Yes, "87654321"},
  };
  for (const Tilfaelde& t : tilfaelde) {
    m.Data.FjernVirk();
    ui.shown.clear();
    Virk(t.virksomhed, "A");
    valg = Valg();
    // The file is set by hand, since its name does not match the business's number.
    valg[0].DataFil = Fil("a.frr", "1000," + t.fil + "\n");
    if (t.spoerges) ui.queueAnswer(t.svar);
    EXPECT_TRUE(Importer(valg)) << t.virksomhed << " " << t.fil;
    EXPECT_EQ(ui.shown.size(), t.spoerges ? 1u : 0u) << t.virksomhed << " " << t.fil;
    EXPECT_EQ(m.Data.Virk(1)[V::SENr].Tekst(), t.ventet) << t.virksomhed << " " << t.fil;
  }
  // Taken, a number must have 8 characters.
  m.Data.FjernVirk();
  Virk("00000000", "A");
  valg = Valg();
  valg[0].DataFil = Fil("a.frr", "1000,1234567\n");
  EXPECT_FALSE(Importer(valg));
  EXPECT_TRUE(LogHar("Fejl: Konto: 1000 CVR/SE-nr. er ikke 8 cifre"));
}

TEST_F(KommaImport, AFaultEndsTheBusinessesFileAndTheNextOneIsStillImported) {
  Virk("11111111", "A");
  Virk("22222222", "B");
  // The fault in the third line stops this file before 5070, but the two addresses already stored
  // are not rolled back.
  Fil("11111111.frr", "5020,\"a\"\n5030,\"b\"\n5110,3\n5070,\"c\"\n");
  Fil("22222222.frr", "5020,\"Vej B\"\n");
  valg = Valg();
  EXPECT_FALSE(Importer(valg));
  EXPECT_EQ(m.Data.Virk(1)[V::VirkAdr3], "b");
  EXPECT_EQ(m.Data.Virk(1)[V::ReviAdr1], "");
  EXPECT_EQ(m.Data.Virk(2)[V::VirkAdr2], "Vej B");
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Der opstod fejl under import af data til virksomheden A");
  // With overwrite-all every line is read and nobody is warned.
  ui.shown.clear();
  m.Data.Virk(1)[V::VirkAdr2] = "";
  // The fields filled by the first run are overwritten without a question. The result is still
  // false because 5110 fails again.
  EXPECT_FALSE(Importer(valg, true));
  EXPECT_EQ(m.Data.Virk(1)[V::ReviAdr1], "c");
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(KommaImport, EnteredDataAreOverwrittenOnlyWhenTheUserSaysSo) {
  struct Tilfaelde {
    std::vector<Answer> svar;
    std::string adr2, adr3;
    std::size_t spoergsmaal;
  };
  // The first 5020 meets an empty field and is stored unasked; the second then meets "a", and 5030
  // meets "gammel". Each is a question of its own, so Yes and No apply to one field, while All
  // also answers those that follow.
  const Tilfaelde tilfaelde[] = {
      {{Answer::Yes, Answer::No}, "b", "gammel", 2},
      {{Answer::No, Answer::Yes}, "a", "c", 2},
      {{Answer::All}, "b", "c", 1},
  };
  for (const Tilfaelde& t : tilfaelde) {
    m.Data.FjernVirk();
    ui.shown.clear();
    Virk("12345678", "Tømrer")[V::VirkAdr3] = "gammel";
    for (Answer a : t.svar) ui.queueAnswer(a);
    EXPECT_TRUE(EnFil("5020,\"a\"\n5020,\"b\"\n5030,\"c\"\n"));
    EXPECT_EQ(m.Data.Virk(1)[V::VirkAdr2], t.adr2);
    EXPECT_EQ(m.Data.Virk(1)[V::VirkAdr3], t.adr3);
    EXPECT_EQ(ui.shown.size(), t.spoergsmaal);
  }
  // This is from the last case, where the only question concerns the second 5020 line.
  EXPECT_EQ(ui.shown[0].text,
            "Virksomhed: Tømrer\n\nDer er i allerede indtastet data på feltet Virksomhedens adresse\n"
            "Ønskes feltet overskrevet med værdien: b?");
}

// The question covers the whole form and comes once, not per line. No drops both lines and keeps
// the 5, Yes clears the form and stores 100 and 50, and the run succeeds either way.
TEST_F(KommaImport, AKeptBusinessFormIgnoresTheFormLines) {
  for (Answer svar : {Answer::No, Answer::Yes}) {
    m.Data.FjernVirk();
    ui.shown.clear();
    Virk("12345678", "Tømrer")[V::S569][S::DriftsResultat1] = 5;
    ui.queueAnswer(svar);
    EXPECT_TRUE(EnFil("2100,100\n2205,50\n"));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(
        ui.shown[0].text,
        "Virksomhed nr.  1:\nVirksomhedsskemaet indeholder allerede data.\n\nØnskes virksomhedsskemaet nulstillet?");
    EXPECT_EQ(m.Data.Virk(1)[V::S569][S::DriftsResultat1], svar == Answer::No ? 5 : 100);
    EXPECT_EQ(m.Data.Virk(1)[V::S569][S::DriftsResultat2], svar == Answer::No ? 0 : 50);
  }
}

TEST_F(KommaImport, MissingCommentOnlyAndUnreadableFiles) {
  Virk("11111111", "A");
  Virk("22222222", "B");
  Virk("33333333", "C");
  Fil("22222222.frr", "rem nothing\nREM here\n");
  // A folder stands where the file should be.
  platform::ensureFolder(Mappe() + "/33333333.frr");
  valg = Valg();
  // A path that was valid when the list was built may be gone when the import runs.
  valg[0].DataFil = Mappe() + "/gone.frr";
  EXPECT_FALSE(Importer(valg));
  EXPECT_TRUE(LogHar("Fejl: Datafil findes ikke : " + Mappe() + "/gone.frr"));
  EXPECT_TRUE(LogHar("Der blev fundet 0 datalinjer."));
  EXPECT_TRUE(LogHar("Fejl: Datafil kan ikke læses : " + Mappe() + "/33333333.frr"));
  // Only the unreadable file failed the run.
  valg[2].Importer = 0;
  // With the third business deselected the run succeeds, although the missing file of the first is
  // logged as a fault.
  EXPECT_TRUE(Importer(valg));
}

TEST_F(KommaImport, SeparatorEqualToTheIndicatorRaises) {
  // The settings folder has to be there before the ini file is written.
  platform::ensureFolder(folders.settings());
  base::IniWriteStr(ImportIniFil(), "ImportSettings", "TekstIndikator", ",");
  // Wrong settings leave the import as an exception, unlike faults in a file, which are logged and
  // give false.
  EXPECT_THROW(EnFil("2100,1"), EImpEqualErr);
}

}  // namespace
}  // namespace quarel::business
