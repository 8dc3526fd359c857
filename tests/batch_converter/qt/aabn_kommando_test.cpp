// A run without "/K=" on the offscreen platform: the customer is chosen in the tax module's own open
// dialog, and the run converts the temporary copy the customer load makes, never the customer's file.

#include "batch_converter/qt/aabn_kommando.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "customer_data/kunde_laas.h"
#include "customer_data/start_options.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/work_areas.h"
#include "konverter_miljoe.h"
#include "base/postal_data.h"
#include "platform/codec.h"
#include "support/isolated_folders.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "tax_shell/qt/brugervinduer.h"
#include "tax_shell/qt/dialoger.h"
#include "tax_shell/tjenester.h"

namespace quarel::batch_converter {
namespace {

namespace cd = customer_data;
namespace fs = std::filesystem;
using quarel::testing::readFileBytes;

std::vector<std::string> Filer(const std::string& mappe) {
  std::vector<std::string> navne;
  for (const auto& e : fs::directory_iterator(mappe)) navne.push_back(e.path().filename().string());
  std::sort(navne.begin(), navne.end());
  return navne;
}

class AabnKommando : public ::testing::Test {
 protected:
  quarel::testing::IsolatedFolders folders;
  quarel::testing::ScopedEnv runtime{"XDG_RUNTIME_DIR", folders.root() + "/run"};
  quarel::testing::ScopedEnv skaerm{"QT_QPA_PLATFORM", "offscreen"};
  // The customer list's folder of 2014 in the shipped settings.
  std::string data = folders.home() + "/Quarel/Data/2014";
  std::string resultat = folders.root() + "/Ud/r.xml";

  void SetUp() override {
    quarel::testing::InstallerKonverter(folders.program(), QUAREL_KONVERTER_PROGRAM, QUAREL_STANDIN_KONVERTER,
                                        QUAREL_SHIPPED_SETTINGS);
    fs::create_directories(data);
  }

  void TearDown() override {
    tax_shell::ShellTjenester() = tax_shell::Tjenester{};
    cd::InitStartupGlobals();
    cd::RTParam = cd::RTParamRec{};
    cd::XmlResultatfil.clear();
    cd::FrigivBeregningsomraader();
    base::InstallPostByKomLinks({});
  }

  // Runs the program's body with "/Q=" alone; the open dialogs get the typed number, or Cancel without.
  int Koer(const std::optional<std::string>& kundenummer) {
    QTimer bruger;
    QObject::connect(&bruger, &QTimer::timeout, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (auto* d = qobject_cast<tax_shell::TfNytKundeNr*>(w)) {
        if (!kundenummer) {
          d->reject();
          return;
        }
        d->NytKundeNr()->setText(QString::fromStdString(*kundenummer));
        d->KWOk1Click();
      } else if (auto* n = qobject_cast<tax_shell::TfTastNr*>(w)) {
        if (!kundenummer) {
          n->reject();
          return;
        }
        n->edKundeNr->setEditText(QString::fromStdString(*kundenummer));
        n->KWBmpBtn1Click();
      } else if (auto* t = qobject_cast<tax_shell::TfSkatType*>(w)) {
        t->reject();
      }
    });
    bruger.start(20);
    std::string navn = "QuarelKonverter2014", q = "/Q=" + resultat;
    char* argv[] = {navn.data(), q.data(), nullptr};
    int argc = 2;
    // The dialog is answered here: it has a user.
    AabnKommandoVaelger vaelger(argc, argv, [] { return platform::ScreenCheck{true, {}}; });
    return KonverterHovedprogram({navn, q}, vaelger);
  }

  std::string Log() const { return platform::cp1252ToUtf8(readFileBytes(folders.home() + "/.quarel/log.txt")); }
};

TEST_F(AabnKommando, TheChosenCustomerIsConvertedThroughItsTemporaryCopyWhichIsThenRemoved) {
  const std::string valgt = data + "/1234567.4D1";
  quarel::testing::SkrivKonverterKundefil(valgt, true);
  const std::string foer = readFileBytes(valgt);

  EXPECT_EQ(Koer("1234567"), 0);

  const std::string log = Log();
  EXPECT_NE(log.find("INFO Orginal kundefil: 1234567.4D1"), std::string::npos) << log;
  EXPECT_NE(log.find("INFO Temp kundefil: TEMP1_1234567.4D1"), std::string::npos) << log;
  EXPECT_NE(log.find("INFO " + resultat + " er nu dannet"), std::string::npos) << log;
  const std::string xml = readFileBytes(resultat);
  EXPECT_EQ(xml.rfind(R"(<?xml version="1.0" encoding="Windows-1252" standalone="yes"?>)", 0), 0u);
  // The copy, its lock, working copy and backup are gone; the customer's own file is as it was.
  EXPECT_EQ(Filer(data), std::vector<std::string>{"1234567.4D1"});
  EXPECT_EQ(readFileBytes(valgt), foer);
}

TEST_F(AabnKommando, NothingChosenIsReportedAsAMissingCustomerFile) {
  const std::string valgt = data + "/1234567.4D1";
  quarel::testing::SkrivKonverterKundefil(valgt, true);
  const std::string foer = readFileBytes(valgt);

  EXPECT_EQ(Koer(std::nullopt), 1);

  EXPECT_NE(Log().find("ERROR Den valgte kundefil () eksisterer ikke"), std::string::npos);
  EXPECT_FALSE(fs::exists(resultat));
  EXPECT_EQ(Filer(data), std::vector<std::string>{"1234567.4D1"});
  EXPECT_EQ(readFileBytes(valgt), foer);
}

}  // namespace
}  // namespace quarel::batch_converter
