// The property window as the user leaves it: the properties reach the customer file at once, the master
// data only with the user's own save.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include <unistd.h>

#include "customer_data/ejendom.h"
#include "customer_data/kunde_preview.h"
#include "customer_data/skat_kunde.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "platform/folders.h"
#include "platform/message_channel.h"
#include "tax_shell/qt/main_form.h"

namespace quarel::e2e {
namespace {

namespace cd = customer_data;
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
  GemNyKunde(*this, "20001");
  const std::string fil = DataMappe() + "/20001.4D1";
  ASSERT_TRUE(VentTil(fil + " saved", [&] { return fs::exists(fil); }));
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
  ASSERT_TRUE(VentPaaSvar("Stamdata"));
  ASSERT_TRUE(Hoved().Model().IsModified());

  haand.Goer("Ejendomme", [](QWidget& d) { Knap(d, "Annuller")->click(); });
  Vaelg({"Rediger", "Ejendomme..."});
  ASSERT_TRUE(VentPaaSvar("Ejendomme"));
  EXPECT_TRUE(haand.UbrugteRegler().empty());

  // The file was written, with the master data as they were saved; the new name waits for the save.
  EXPECT_TRUE(FilNavngiver(fil, "Anders And"));
  EXPECT_FALSE(FilNavngiver(fil, "Bodil Bo"));
  EXPECT_TRUE(Hoved().Model().IsModified());
  haand.Svar("Ønskes ændringerne gemt før kunden lukkes?", "Ja");
  // The own church tax rate stays, should the question come: the year's rates do not hold one for Aarhus.
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Vaelg({"Fil", "Luk kunde"});
  EXPECT_TRUE(VentPaaSvar("Ønskes ændringerne gemt før kunden lukkes?"));
  EXPECT_TRUE(VentTil("the new name saved in " + fil, [&] { return FilNavngiver(fil, "Bodil Bo"); }));
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
}

// The number boxes take what they show, as the grids' cells do: a letter is refused as it is typed and told
// beside the box, and what was typed stands as typed when the box is left and in the customer file.
TEST_F(Ejendomme, ANumberBoxRefusesALetterAsItIsTypedAndKeepsTheFigure) {
  const std::string fil = SkrivEnligKunde("12345.4D1");
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Start({"QuarelRada2014", "/K=" + fil}, false);
  // The property's check remarks on the values not filled in; kept all the same.
  haand.Altid("Ønskes alligevel gemt?", "Ja");
  struct Boks {
    const char* navn;
    const char* foer;    // typed before the letter
    const char* bogstav;
    const char* efter;   // typed after it
    const char* vist;    // what the box shows once left
    const char* grund;   // a word of what the box says it takes
  };
  const Boks bokse[] = {
      {"OvcpfEjdBerGrl2001", "12", "a", "3", "123", "cifre"},
      {"OvcPfAndel1", "1", "o", "0", "10", "procent"},
      {"OvcpfUbeboeligDage", "1", "x", "4", "14", "dage"},
  };
  std::vector<std::string> vist, efterBogstav, grunde;
  haand.Goer("Ejendomme", [&](QWidget& d) {
    auto* art = d.findChild<QComboBox*>(QStringLiteral("cbEjdtype"));
    ASSERT_NE(art, nullptr);
    art->setFocus();
    QTest::keyClick(art, Qt::Key_Down);
    for (const Boks& b : bokse) {
      auto* felt = d.findChild<QLineEdit*>(QString::fromLatin1(b.navn));
      ASSERT_NE(felt, nullptr) << b.navn;
      auto* sider = d.findChild<QTabWidget*>(QStringLiteral("OvcEjdNotebook"));
      for (int i = 0; i < sider->count(); ++i)
        if (sider->widget(i)->isAncestorOf(felt)) sider->setCurrentIndex(i);
      ASSERT_TRUE(felt->isEnabled()) << b.navn;
      felt->setFocus(Qt::TabFocusReason);
      ASSERT_TRUE(
          VentTil(std::string(b.navn) + " has the keyboard", [felt] { return QApplication::focusWidget() == felt; }));
      felt->selectAll();
      QToolTip::hideText();
      QTest::keyClicks(felt, QString::fromLatin1(b.foer));
      QTest::keyClicks(felt, QString::fromLatin1(b.bogstav));
      efterBogstav.push_back(felt->text().toStdString());
      grunde.push_back(QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string("(no message)"));
      Foto(std::string("ejendom_afvist_") + b.navn);
      QTest::keyClicks(felt, QString::fromLatin1(b.efter));
      QTest::keyClick(felt, Qt::Key_Tab);
      vist.push_back(felt->text().toStdString());
    }
    Knap(d, "OK")->click();
  });
  Vaelg({"Rediger", "Ejendomme..."});
  ASSERT_TRUE(VentPaaSvar("Ejendomme"));
  ASSERT_EQ(vist.size(), std::size(bokse)) << SeteDialoger(haand);
  for (std::size_t i = 0; i < std::size(bokse); ++i) {
    SCOPED_TRACE(bokse[i].navn);
    EXPECT_EQ(efterBogstav[i], bokse[i].foer) << "the letter was taken";
    EXPECT_NE(grunde[i].find(bokse[i].grund), std::string::npos) << grunde[i];
    EXPECT_EQ(vist[i], bokse[i].vist);
  }
  // In the file as typed.
  const std::unique_ptr<cd::TPrvdSkatKundeObj> gemt = cd::LaesSkatKundeBlok(fil);
  ASSERT_TRUE(gemt != nullptr && gemt->GetEjendomme().Count() == 1);
  const cd::EjdRecType e = gemt->GetEjendomme().ItemAs<cd::TSSpcEjdObj>(0).Record();
  EXPECT_EQ(e.Get<double>(cd::ejd::EjdBerGrl2001.offset), 123);
  EXPECT_EQ(e.Get<double>(cd::ejd::Andel.Nr(1)), 10);
  EXPECT_EQ(e.Get<std::int32_t>(cd::ejd::UbeboeligDage.offset), 14);
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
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
      EXPECT_TRUE(VentTil("the answer to request " + std::to_string(id),
                          [&] { return !svar.empty() && svar.back().requestId == id; }));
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
