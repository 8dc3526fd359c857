// The property window as the user leaves it: the properties reach the customer file at once, the master
// data only with the user's own save.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include <unistd.h>

#include "customer_data/kunde_preview.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "platform/folders.h"
#include "platform/message_channel.h"
#include "tax_shell/qt/main_form.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;

using Ejendomme = E2E;

// The preview of the customer file names the person as the file holds it.
bool FilNavngiver(const std::string& fil, const std::string& navn) {
  const std::vector<std::string> linjer = customer_data::KundefilPreviewLinjer(fil, "4D1");
  return std::any_of(linjer.begin(), linjer.end(),
                     [&](const std::string& l) { return l.find(navn) != std::string::npos; });
}

TEST_F(Ejendomme, LeavingThePropertyWindowSavesTheCustomerWithoutTheChangedMasterData) {
  Start();
  OpretKunde(*this, "010175-1234", "Anders And", "8000", "751");
  haand.Goer("Gem kunde", [](QWidget& d) {
    Skriv(d, "NytKundeNr", "20001");
    Knap(d, "OK")->click();
  });
  Vaelg({"Fil", "Gem kunde"});
  const std::string fil = DataMappe() + "/20001.4D1";
  ASSERT_TRUE(VentPaa([&] { return fs::exists(fil); }));
  ASSERT_TRUE(FilNavngiver(fil, "Anders And"));

  // A new name, not saved yet.
  haand.Goer("Stamdata", [](QWidget& d) {
    auto* navn = d.findChild<QLineEdit*>(QStringLiteral("edtNavnP1"));
    ASSERT_NE(navn, nullptr);
    navn->setFocus();
    navn->selectAll();
    QTest::keyClicks(navn, QStringLiteral("Bodil Bo"));
    QTest::keyClick(navn, Qt::Key_Tab);
    d.findChild<QAbstractButton*>(QStringLiteral("KWOk1"))->click();
  });
  Vaelg({"Rediger", "Ret kundestamdata..."});
  ASSERT_TRUE(VentPaa([] { return QApplication::activeModalWidget() == nullptr; }));
  ASSERT_TRUE(Hoved().Model().IsModified());

  haand.Goer("Ejendomme", [](QWidget& d) { Knap(d, "Annuller")->click(); });
  Vaelg({"Rediger", "Ejendomme..."});
  ASSERT_TRUE(VentPaa([] { return QApplication::activeModalWidget() == nullptr; }));
  EXPECT_TRUE(haand.UbrugteRegler().empty());

  // The file was written, with the master data as they were saved; the new name waits for the save.
  EXPECT_TRUE(FilNavngiver(fil, "Anders And"));
  EXPECT_FALSE(FilNavngiver(fil, "Bodil Bo"));
  EXPECT_TRUE(Hoved().Model().IsModified());
  haand.Svar("Ønskes ændringerne gemt før kunden lukkes?", "Ja");
  // The own church tax rate stays, should the question come: the year's rates do not hold one for Aarhus.
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Vaelg({"Fil", "Luk kunde"});
  EXPECT_TRUE(VentPaa([&] { return FilNavngiver(fil, "Bodil Bo"); }));
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
}

// While the accounting module runs, the tax module waits hidden; the accounting module's property requests show the
// property window each time, as the program's own event loop runs them, and each is answered when it closes.
TEST_F(Ejendomme, EachPropertyRequestOfTheAccountingModuleShowsTheWindowWhileTheTaxModuleWaitsHidden) {
  Start();
  OpretKunde(*this, "010175-1234", "Anders And", "8000", "751");
  // The accounting module's channel, which takes the answers.
  std::vector<platform::ChannelMessage> svar;
  platform::ChannelServer regnskab(platform::joinPath(platform::channelFolder(), "QuarelPR2014.999999997.sock"),
                                   [&svar](const platform::ChannelMessage& m) {
                                     svar.push_back(m);
                                     return std::optional<platform::ChannelMessage>();
                                   });
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&regnskab] { regnskab.poll(); });
  poll.start(10);
  const std::string skat =
      platform::joinPath(platform::channelFolder(), "QuarelRada2014." + std::to_string(::getpid()) + ".sock");
  int vist = 0;
  const auto luk = [&vist](QWidget& d) {
    ++vist;
    Knap(d, "Annuller")->click();
  };
  haand.Goer("Ejendomme", luk);
  haand.Goer("Ejendomme", luk);
  Hoved().ModulStartet(true);
  QTimer::singleShot(0, [&] {
    for (std::uint32_t id : {7001u, 7002u}) {
      const platform::ChannelMessage anmodning{platform::channel_kind::kVisSkaerm, 144 * 65536 + 3526, id,
                                               "QuarelPR2014", 999999997};
      EXPECT_TRUE(platform::channelNotify(skat, anmodning, 1000));
      EXPECT_TRUE(VentPaa([&] { return !svar.empty() && svar.back().requestId == id; })) << id;
    }
    QCoreApplication::exit(0);
  });
  QApplication::exec();
  Hoved().ModulSluttet();
  EXPECT_EQ(vist, 2);
  ASSERT_EQ(svar.size(), 2u);
  for (const platform::ChannelMessage& m : svar) EXPECT_EQ(m.code, 361u * 65536 + 3526);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
}

}  // namespace
}  // namespace quarel::e2e
