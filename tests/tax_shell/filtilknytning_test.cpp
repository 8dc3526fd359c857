/*
 * Checks the desktop's file association, the mailing of a customer file and the link from a
 * customer to the files of earlier years. The desktop tests point XDG_DATA_HOME and PATH into a
 * temporary folder, place small shell scripts there under the names of the real tools and read
 * what these recorded. The tests of earlier years write real customer files with a chosen start of
 * liability, then follow a proposed file name through the dialog callback into the block stored in
 * the customer file.
 */
#include "tax_shell/filtilknytning.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "customer_data/prvd_small_blocks.h"
#include "customer_data/prvd_stamdata.h"
#include "base/dates.h"
#include "platform/user_interaction.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "tax_shell/tidligere_filer.h"

namespace quarel::tax_shell {
namespace {

namespace fs = std::filesystem;
namespace cd = customer_data;
using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;

// A program of the test on PATH: a shell script with the body.
void Script(const std::string& fil, const std::string& krop) {
  // PATH holds only the test's own folder when the script runs, so the body must make do with what
  // the shell has built in, such as echo.
  writeFileBytes(fil, "#!/bin/sh\n" + krop + "\n");
  ::chmod(fil.c_str(), 0755);
}

// The arguments of a desktop entry's Exec line with %f given the file, as the freedesktop.org Desktop
// Entry rules read it: blank-separated words, double-quoted words with \", \`, \$ and \\ escaped, and
// the string value's own escapes (\\ for a backslash) undone first.
std::vector<std::string> ExecArgumenter(const std::string& linje, const std::string& fil) {
  // First pass: only pairs of backslashes are reduced. The text \\$ becomes \$ here and a plain $
  // in the second pass.
  std::string vaerdi;
  for (std::size_t i = 0; i < linje.size(); ++i) {
    if (linje[i] == '\\' && i + 1 < linje.size() && linje[i + 1] == '\\') {
      vaerdi += '\\';
      // Steps past the second backslash of the pair, so that four in a row give two.
      ++i;
    } else {
      vaerdi += linje[i];
    }
  }
  std::vector<std::string> args;
  std::string ord;
  // iOrd is kept apart from ord being empty, so that a quoted empty word "" still counts as an
  // argument.
  bool iOrd = false, citeret = false;
  for (std::size_t i = 0; i < vaerdi.size(); ++i) {
    const char c = vaerdi[i];
    if (citeret) {
      if (c == '\\' && i + 1 < vaerdi.size()) {
        // The character after a backslash is taken as it is, so an escaped quote does not end the
        // quoted part.
        ord += vaerdi[++i];
      } else if (c == '"') {
        // Closing the quotes does not end the word; only a blank or the end of the line does.
        citeret = false;
      } else {
        ord += c;
      }
    } else if (c == '"') {
      citeret = iOrd = true;
    } else if (c == ' ') {
      // Several blanks in a row add no empty arguments.
      if (iOrd) args.push_back(ord);
      ord.clear();
      iOrd = false;
    } else if (c == '%' && i + 1 < vaerdi.size()) {
      const char kode = vaerdi[++i];
      // The file's name is put into the word after the split at blanks, so /K=%f stays one
      // argument even when the name has blanks. %% gives a single per cent sign.
      ord += kode == 'f' ? fil : std::string(1, kode);
      iOrd = true;
    } else {
      ord += c;
      iOrd = true;
    }
  }
  // The last word has no blank after it and must be added here.
  if (iOrd) args.push_back(ord);
  return args;
}

// Returns the first Exec line without its five-character key, or an empty string, which
// ExecArgumenter turns into no arguments.
std::string ExecLinje(const std::string& desktop) {
  std::istringstream ind(desktop);
  for (std::string l; std::getline(ind, l);)
    if (l.rfind("Exec=", 0) == 0) return l.substr(5);
  return {};
}

class Skrivebord : public ::testing::Test {
 protected:
  quarel::testing::TempDir dir;
  quarel::testing::ScopedEnv data{"XDG_DATA_HOME", dir.file("data")};
  // Replaces the whole PATH, so a real update-mime-database or xdg-email on the machine is not
  // found and a test decides whether the tool exists.
  quarel::testing::ScopedEnv sti{"PATH", dir.file("bin")};
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  // Script writes into bin and needs the folder. The data folder is left out on purpose of the
  // set-up, so the registration has to make it.
  void SetUp() override { fs::create_directories(dir.file("bin")); }
};

TEST_F(Skrivebord, TheFirstStartWritesEntryAndMimePackageTheSecondNothing) {
  // The desktop's update tool runs on the user's MIME folder when it is installed.
  Script(dir.file("bin/update-mime-database"), "echo \"$1\" >> " + dir.file("opdateret"));
  FilTilknytning t;
  t.program = "/opt/quarel/QuarelRada2014";
  EXPECT_TRUE(RegistrerFilTilknytning(t));
  const std::string mime = readFileBytes(dir.file("data/mime/packages/quarel-zori-2014.xml"));
  // Checks 2 * 9 = 18 patterns, from *.4D1 to *.4D9 with both a capital and a small d.
  for (int n = 1; n <= 9; ++n)
    for (const char* d : {"D", "d"})
      EXPECT_NE(mime.find(std::string("pattern=\"*.4") + d + std::to_string(n) + "\""), std::string::npos) << d << n;
  EXPECT_NE(mime.find("type=\"application/x-quarel-zori-2014\""), std::string::npos);
  const std::string desktop = readFileBytes(dir.file("data/applications/quarel-zori-2014-kundefil.desktop"));
  EXPECT_NE(desktop.find("MimeType=application/x-quarel-zori-2014;\n"), std::string::npos);
  EXPECT_NE(desktop.find("NoDisplay=true\n"), std::string::npos);
  // The script adds one line for each run, so a single line proves one run, with the MIME folder
  // as its first argument.
  EXPECT_EQ(readFileBytes(dir.file("opdateret")), dir.file("data/mime") + "\n");

  const auto tid = fs::last_write_time(dir.file("data/mime/packages/quarel-zori-2014.xml"));
  // False means that nothing had to be written. The unchanged file time and the log's single line
  // confirm that neither the package nor the tool was touched.
  EXPECT_FALSE(RegistrerFilTilknytning(t));
  EXPECT_EQ(fs::last_write_time(dir.file("data/mime/packages/quarel-zori-2014.xml")), tid);
  EXPECT_EQ(readFileBytes(dir.file("opdateret")), dir.file("data/mime") + "\n");

  // A moved program and a package changed by hand are written again.
  t.program = "/home/anne/Quarel/QuarelRada2014";
  EXPECT_TRUE(RegistrerFilTilknytning(t));
  EXPECT_NE(readFileBytes(dir.file("data/applications/quarel-zori-2014-kundefil.desktop")).find(t.program),
            std::string::npos);
  // The file still exists but its text differs, so the registration must compare contents and not
  // mere presence.
  writeFileBytes(dir.file("data/mime/packages/quarel-zori-2014.xml"), "<mime-info/>");
  EXPECT_TRUE(RegistrerFilTilknytning(t));
  EXPECT_EQ(readFileBytes(dir.file("data/mime/packages/quarel-zori-2014.xml")), t.MimePakkeTekst());
}

TEST_F(Skrivebord, TheOpenCommandGivesTheFileAsOneArgument) {
  FilTilknytning t;
  // The blank, the quotes and the dollar each need escaping on the Exec line; reading the line
  // back must give the same path.
  t.program = "/opt/Quarel \"2014\"/Quarel$Rada";
  const std::string fil = "/home/anne/Kunder 2014/Jens Ærø & co.4D1";
  EXPECT_EQ(ExecArgumenter(ExecLinje(t.DesktopTekst()), fil),
            (std::vector<std::string>{t.program, "/K=" + fil, "/W=0", "/S"}));
}

TEST_F(Skrivebord, TheMailIsHandedToXdgEmailWithSubjectNoteAndAttachment) {
  // Writes each argument on its own line, so the comparison shows their order and that texts with
  // blanks were passed whole.
  Script(dir.file("bin/xdg-email"), "for a in \"$@\"; do echo \"$a\" >> " + dir.file("mail") + "; done");
  EXPECT_TRUE(KundefilMail("/home/anne/Kunder/2014", "12345.4D1").Send());
  EXPECT_EQ(readFileBytes(dir.file("mail")),
            "--utf8\n--subject\nQV:Zori kundefil\n--body\nVedhæftet kundefil 12345.4D1\n--attach\n"
            "/home/anne/Kunder/2014/12345.4D1\n");
  // No mail program for the desktop: xdg-email ends with an error, and so does the sending.
  Script(dir.file("bin/xdg-email"), "exit 3");
  EXPECT_FALSE(KundefilMail("/k", "1.4D1").Send());
  // With the program gone altogether, starting it fails, and this must answer false just as the
  // exit code 3 did.
  fs::remove(dir.file("bin/xdg-email"));
  EXPECT_FALSE(KundefilMail("/k", "1.4D1").Send());
}

// ---- the files of earlier years

class TidligereFiler : public ::testing::Test {
 protected:
  quarel::testing::TempDir dir;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};

  // A customer file with master data; person 1's liability starts on 1 January of start (0: not set).
  std::string Kunde(const std::string& navn, int start) {
    cd::TPrvdStamdataObj blok;
    // A start of 0 is stored as kNoDayNo, the mark for no date.
    blok.Rec.SetSkplStart(1, start == 0 ? base::kNoDayNo : base::DMYToDayNo(1, 1, start));
    const std::string fil = dir.file(navn);
    EXPECT_TRUE(cd::GemStamdata(fil, blok));
    return fil;
  }
};

TEST_F(TidligereFiler, ProposalsAndValidity) {
  const std::string fil = Kunde("123.4D2", 2014);
  const std::string sidste = Kunde("123.3D2", 2013);
  // The digit before the D follows the year and the rest of the name stays: 123.4D2 for 2013 gives
  // 123.3D2.
  EXPECT_EQ(TidligereFilnavn(fil, 2013), sidste);
  EXPECT_EQ(TidligereFilnavn(fil, 2012), "");  // no such file

  Kunde("ti.0D1", 2009);    // a start late in 2009 belongs to the file of 2010
  Kunde("uden.3D1", 0);     // no start: the file passes
  Kunde("gammel.3D1", 2003);
  // Has a fitting name but is no customer file, so it must be refused like one that is missing.
  writeFileBytes(dir.file("tom.3D1"), "ingen kundefil");
  // The start of liability is held against the year asked for: 2013 passes for 2013 but not for
  // 2012, 2009 passes for 2010, and 2003 is too old for 2013.
  const struct {
    const char* navn;
    int aar;
    bool gyldig;
  } tilfaelde[] = {{"123.3D2", 2013, true},  {"123.3D2", 2012, false}, {"ti.0D1", 2010, true},
                   {"uden.3D1", 2013, true}, {"gammel.3D1", 2013, false}, {"tom.3D1", 2013, false},
                   {"mangler.3D1", 2013, false}};
  for (const auto& t : tilfaelde) EXPECT_EQ(ErGyldigTidligereFil(dir.file(t.navn), t.aar), t.gyldig) << t.navn;

  // Empty names are valid, as a customer need not have earlier files. For 2014 the first name is
  // checked against 2013 and the second against 2012.
  EXPECT_TRUE(TidligereFilerGyldige("", "", 2014));
  EXPECT_TRUE(TidligereFilerGyldige(sidste, "", 2014));
  EXPECT_FALSE(TidligereFilerGyldige(dir.file("gammel.3D1"), "", 2014));
  EXPECT_FALSE(TidligereFilerGyldige("", sidste, 2014));  // last year's file for the year before
}

TEST_F(TidligereFiler, TheAnswerIsStoredInTheCustomerFileAndShownNextTime) {
  const std::string fil = Kunde("123.4D1", 2014);
  const std::string sidste = Kunde("123.3D1", 2013);
  // Collects the two paths each dialog was opened with, before the answer changes them.
  std::vector<std::pair<std::string, std::string>> vist;
  const auto svar = [&](bool ok, std::string ny) {
    return [&vist, ok, ny](std::string& s, std::string& f) {
      vist.emplace_back(s, f);
      f = ny;
      return ok;
    };
  };
  // A missing customer file ends the call before the dialog is shown.
  EXPECT_FALSE(TidligereFilerUdfoer(dir.file("mangler.4D1"), 2014, svar(true, "")));
  EXPECT_TRUE(vist.empty());

  // The dialog changed the path to "x" and was then cancelled, so no block may be written.
  EXPECT_FALSE(TidligereFilerUdfoer(fil, 2014, svar(false, "x")));
  EXPECT_EQ(cd::LaesOverfoersel(fil), nullptr);

  EXPECT_TRUE(TidligereFilerUdfoer(fil, 2014, svar(true, "/arkiv/123.2D1")));
  const auto blok = cd::LaesOverfoersel(fil);
  ASSERT_NE(blok, nullptr);
  // The dialog left this path alone, so what is stored is the proposal found beside the customer
  // file.
  EXPECT_EQ(blok->SidsteAar.GetValue(), sidste);
  EXPECT_EQ(blok->ForrigeAar.GetValue(), "/arkiv/123.2D1");

  EXPECT_TRUE(TidligereFilerUdfoer(fil, 2014, svar(true, "")));
  // Three dialogs were opened: the cancelled one and two confirmed. The second still shows the
  // bare proposal, since cancelling stored nothing; the third shows the path saved by the second.
  ASSERT_EQ(vist.size(), 3u);
  EXPECT_EQ(vist[1], (std::pair<std::string, std::string>{sidste, ""}));
  EXPECT_EQ(vist[2], (std::pair<std::string, std::string>{sidste, "/arkiv/123.2D1"}));
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(TidligereFiler, AFailedWriteIsReportedAndAnswersFalse) {
  const std::string fil = Kunde("123.4D1", 2014);
  // While the dialog is open the file gives way to a folder of its name.
  EXPECT_FALSE(TidligereFilerUdfoer(fil, 2014, [&fil](std::string&, std::string&) {
    // The swap happens inside the callback, after the file was found and before the answer is
    // saved. A folder cannot be opened for writing, so the save fails although the dialog was
    // confirmed.
    fs::remove(fil);
    fs::create_directory(fil);
    return true;
  }));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Fejl ved skrivning af data. Genstart programmet.");
}

}  // namespace
}  // namespace quarel::tax_shell
