// The main window's menus: the customer commands follow whether a customer is open (the empty
// customer of the start and of a closed one is none), and every command of every menu runs without the
// unhandled-error box, a crash or a hang.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <csignal>
#include <set>

#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "platform/message_channel.h"
#include "tax_shell/qt/main_form.h"
#include "ui/core/dialog_texts.h"

namespace quarel::e2e {
namespace {

using Menuer = E2E;
using Sti = std::vector<std::string>;

// The commands that work on the open customer.
const std::vector<Sti>& Kundekommandoer() {
  static const std::vector<Sti> k = {{"Fil", "Luk kunde"},
                                     {"Fil", "Gem kunde"},
                                     {"Fil", "Gem kunde som..."},
                                     {"Fil", "Udskriv..."},
                                     {"Fil", "Vis udskrift på skærm"},
                                     {"Rediger", "Ret kundestamdata..."},
                                     {"Rediger", "Personlig indkomst"},
                                     {"Rediger", "Kapitalindkomst"},
                                     {"Rediger", "Ligningsmæssige fradrag"},
                                     {"Rediger", "Virksomhedsbeløb"},
                                     {"Rediger", "Aktieindkomst"},
                                     {"Rediger", "Sømandsindkomst"},
                                     {"Rediger", "Forskudsskat/slutskat..."},
                                     {"Rediger", "Ejendomme..."},
                                     {"Rediger", "Udenlandsk indkomst..."},
                                     {"Rediger", "Uudnyttede underskud"},
                                     {"Rediger", "Kort indtastning"},
                                     {"Beregninger", "Beregn skat"},
                                     {"Beregninger", "Grænser og satser"},
                                     {"Beregninger", "Indkomst og skatteberegning"},
                                     {"Beregninger", "Specifikation"},
                                     {"Beregninger", "Virksomhedsbeløb"},
                                     {"Beregninger", "Fremførte underskud"},
                                     {"Beregninger", "Simulering..."},
                                     {"Beregninger", "Nettoløn..."}};
  return k;
}

std::string Navn(const Sti& sti) {
  std::string n;
  for (const std::string& d : sti) n += (n.empty() ? "" : " > ") + d;
  return n;
}

void ForventTilstand(Menuer& t, bool aaben, const char* hvornaar) {
  for (const Sti& sti : Kundekommandoer()) {
    QAction* a = t.Menupunkt(sti);
    ASSERT_NE(a, nullptr) << Navn(sti);
    EXPECT_EQ(a->isEnabled(), aaben) << Navn(sti) << " " << hvornaar;
  }
}

QAction* Knapkommando(Menuer& t, const char* navn) {
  for (QAction* a : t.Hoved().tbaSDI()->actions())
    if (a->objectName() == QLatin1String(navn)) return a;
  return nullptr;
}

// Without a customer (after the first start's login, after a later start's, after "Luk kunde") only opening
// and creating one work: the commands and tool-bar buttons that work on a customer wait for one, so nothing is
// typed into a customer that "Opret ny kunde..." never made.
TEST_F(Menuer, WithoutACustomerItsCommandsAndButtonsWaitForOneToBeCreatedOrOpened) {
  const std::vector<const char*> knapper = {"tbGem",    "tbStamdata", "tbPersInd", "tbKapInd", "tbEjendom",
                                            "tbAktiInd", "tbBeregn",  "tbSpec",    "tbUdskriv"};
  const auto forvent = [&](bool aaben, const char* hvornaar) {
    ForventTilstand(*this, aaben, hvornaar);
    for (const char* navn : knapper) {
      QAction* knap = Knapkommando(*this, navn);
      ASSERT_NE(knap, nullptr) << navn;
      EXPECT_EQ(knap->isEnabled(), aaben) << navn << " " << hvornaar;
    }
    for (const Sti& sti : {Sti{"Fil", "Åbn..."}, Sti{"Fil", "Opret ny kunde..."}})
      EXPECT_TRUE(Menupunkt(sti)->isEnabled()) << Navn(sti) << " " << hvornaar;
    EXPECT_TRUE(Knapkommando(*this, "tbAabn")->isEnabled() && Knapkommando(*this, "tbNy")->isEnabled()) << hvornaar;
  };
  Start();
  forvent(false, "after the first start's login");
  EXPECT_NE(Hoved().windowTitle().toStdString().find("Fil: Ingen valgt"), std::string::npos);
  Afslut();
  Start({"QuarelRada2014"}, false);
  forvent(false, "after a later start's login");

  OpretKunde(*this, "010175-1234", "Anders And", "8000", "751");
  forvent(true, "with the new customer");
  haand.Maaske("Ønskes ændringerne gemt før kunden lukkes?", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Vaelg({"Fil", "Luk kunde"});
  ASSERT_TRUE(VentTil("the customer closed", [this] { return !Hoved().Model().KundeAaben(); }));
  forvent(false, "after Luk kunde");
  EXPECT_FALSE(Hoved().Model().IsModified());
  EXPECT_NE(Hoved().windowTitle().toStdString().find("Fil: Ingen valgt"), std::string::npos)
      << Hoved().windowTitle().toStdString();
}

// A new customer not yet saved: its menus follow its kind of calculation at once, switched with "Forskudsskat/slutskat..."
// (the tax card is preliminary tax's, the taxes paid final tax's), and its first save, with input and result windows
// open, puts its file in the window's title at once.
TEST_F(Menuer, ANewCustomersMenusFollowItsKindAtOnceAndTheTitleItsFirstSave) {
  Start();
  OpretKunde(*this, "010175-1234", "Anders And", "8000", "751");
  ASSERT_TRUE(Hoved().Model().FIkkeGemt);
  QAction* skattekort = Menupunkt({"Rediger", "Skattekort oplysninger"});
  QAction* betalte = Menupunkt({"Rediger", "Betalte skatter"});
  ASSERT_TRUE(skattekort != nullptr && betalte != nullptr);
  // Final tax, as the first start chose for new customers.
  EXPECT_FALSE(skattekort->isEnabled());
  EXPECT_TRUE(betalte->isEnabled());
  for (const char* valg : {"&Forskudsskat", "&Slutskat"}) {
    haand.Goer("Beregningstype", [valg](QWidget& d) {
      for (QRadioButton* r : d.findChildren<QRadioButton*>())
        if (r->text() == QString::fromUtf8(valg)) r->setChecked(true);
      Knap(d, "OK")->click();
    });
    Vaelg({"Rediger", "Forskudsskat/slutskat..."});
    ASSERT_TRUE(VentPaaSvar("Beregningstype")) << valg;
    const bool forskud = std::string(valg) == "&Forskudsskat";
    EXPECT_EQ(skattekort->isEnabled(), forskud) << valg;
    EXPECT_EQ(betalte->isEnabled(), !forskud) << valg;
  }
  ASSERT_TRUE(Hoved().Model().FIkkeGemt);

  IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "400000");
  AabnGitter(*this, {"Rediger", "Kapitalindkomst"});
  for (const char* vindue : {"Beregn skat", "Indkomst og skatteberegning", "Specifikation"}) Vaelg({"Beregninger", vindue});
  ASSERT_GE(Hoved().findChild<QMdiArea*>()->subWindowList().size(), 4);
  // The last window maximised, as a user has them on a small screen.
  Hoved().findChild<QMdiArea*>()->activeSubWindow()->showMaximized();
  EXPECT_NE(Hoved().windowTitle().toStdString().find("Fil: Ikke gemt"), std::string::npos)
      << Hoved().windowTitle().toStdString();
  haand.Goer("Gem kunde", [](QWidget& d) {
    Skriv(d, "NytKundeNr", "20007");
    Knap(d, "OK")->click();
  });
  Vaelg({"Fil", "Gem kunde"});
  ASSERT_TRUE(VentPaaSvar("Gem kunde"));
  ASSERT_FALSE(Hoved().Model().FIkkeGemt);
  const std::string titel = Hoved().windowTitle().toStdString();
  EXPECT_NE(titel.find("Fil: 20007.4D1"), std::string::npos) << titel;
  EXPECT_EQ(titel.find("Ikke gemt"), std::string::npos) << titel;
  EXPECT_TRUE(haand.UbrugteRegler().empty()) << SeteDialoger(haand);
}

// Runs every command of every menu once and closes what it opened, all but the
// end of the program. igen brings the program back to the state of the run
// before each command.
void KoerAlle(Menuer& t, const char* hvornaar, const std::function<void()>& igen) {
  const std::set<std::string> udenfor = {"Fil > Afslut skatteberegning"};
  std::vector<Sti> stier;
  for (auto& [sti, a] : t.AlleMenupunkter()) stier.push_back(sti);
  for (const Sti& sti : stier) {
    const std::string navn = Navn(sti);
    if (udenfor.count(navn) != 0) continue;
    igen();
    // Looked up anew: the menus rebuild some of their items (the recent
    // customers) as they change.
    QAction* a = t.Menupunkt(sti);
    if (a == nullptr || !a->isEnabled()) continue;
    const std::size_t foer = t.haand.Set().size();
    t.Udloes(*a);
    // The standing rule answers what the command opens, so no answer of its own marks the end: the
    // command lets go of the keyboard, nothing modal left over.
    ASSERT_TRUE(E2E::VentTil(navn + " " + hvornaar + " letting go, every dialog it opened answered",
                             [] { return QApplication::activeModalWidget() == nullptr; }, 20'000));
    for (std::size_t i = foer; i < t.haand.Set().size(); ++i)
      EXPECT_NE(t.haand.Set()[i].titel, ui::ApplicationExceptionTitle())
          << navn << " " << hvornaar << ": " << t.haand.Set()[i].tekst;
    t.Hoved().findChild<QMdiArea*>()->closeAllSubWindows();
    E2E::Koer(0);
  }
}

TEST_F(Menuer, EveryCommandRunsWithAndWithoutACustomer) {
  Start();
  // Every dialog a command opens is left as a user who changes nothing leaves
  // it: a question answered "Nej", any other dialog cancelled.
  haand.AltidGoer("", [](QWidget& d) {
    if (QAbstractButton* nej = Knap(d, "Nej"); nej != nullptr && qobject_cast<QMessageBox*>(&d) != nullptr)
      nej->click();
    else if (auto* dialog = qobject_cast<QDialog*>(&d)) dialog->reject();
    else d.close();
  });
  // The business module that "Start virksomhedsmodul" runs opens in a process
  // of its own, where no hand answers it: it is ended as a session ends it,
  // which closes it as a user's close does.
  QTimer virk;
  QObject::connect(&virk, &QTimer::timeout, [] {
    for (const platform::ChannelPeer& p : platform::channelPeers("QuarelVirk2014"))
      ::kill(static_cast<pid_t>(p.pid), SIGTERM);
  });
  virk.start(500);
  // The fresh empty customer of the start; after a command that leaves no
  // customer (a new one cancelled) "Åbn..." cancelled leaves a fresh one again.
  KoerAlle(*this, "on the fresh customer", [this] {
    if (!Hoved().Model().FKundeAaben) Vaelg({"Fil", "Åbn..."});
    ASSERT_TRUE(Hoved().Model().FKundeAaben && Hoved().Model().FTomKunde);
  });
  Vaelg({"Fil", "Opret ny kunde..."});
  ASSERT_FALSE(Hoved().Model().FKundeAaben) << "a cancelled new customer leaves none";
  KoerAlle(*this, "without a customer", [] {});
  OpretKunde(*this, "010175-1234", "Anders And", "8000", "751");
  haand.Goer("Gem kunde", [](QWidget& d) {
    Skriv(d, "NytKundeNr", "20004");
    Knap(d, "OK")->click();
  });
  Vaelg({"Fil", "Gem kunde"});
  ASSERT_TRUE(VentPaaSvar("Gem kunde"));
  // The commands that leave the customer (open another, close it, a new one)
  // find it open again.
  KoerAlle(*this, "with a customer", [this] {
    if (Hoved().Model().KundeAaben()) return;
    haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
    AabnKunde(*this, "20004");
  });
}

TEST_F(Menuer, RebuildingTheCustomerListAsksToCloseTheCustomerAndSaysWhatItFound) {
  Start();
  haand.Svar("Kundelisten indeholder ingen kunder.", "OK");
  Vaelg({"System", "Lokal kundeliste"});
  ASSERT_TRUE(VentPaaSvar("Kundelisten indeholder ingen kunder."));
  haand.Svar("Arkivkundelisten indeholder ingen kunder.", "OK");
  Vaelg({"System", "Arkiv kundeliste"});
  ASSERT_TRUE(VentPaaSvar("Arkivkundelisten indeholder ingen kunder."));

  OpretKunde(*this, "010175-1234", "Anders And", "8000", "751");
  haand.Goer("Gem kunde", [](QWidget& d) {
    Skriv(d, "NytKundeNr", "20003");
    Knap(d, "OK")->click();
  });
  Vaelg({"Fil", "Gem kunde"});
  ASSERT_TRUE(VentPaaSvar("Gem kunde"));
  haand.Svar("Kunden skal lukkes før du kan genopbygge kundelisten. Luk kunden nu?", "Nej");
  Vaelg({"System", "Lokal kundeliste"});
  ASSERT_TRUE(VentPaaSvar("Kunden skal lukkes før du kan genopbygge kundelisten. Luk kunden nu?"));
  EXPECT_TRUE(Hoved().Model().KundeAaben()) << "No keeps the customer open";
  haand.Svar("Kunden skal lukkes før du kan genopbygge kundelisten. Luk kunden nu?", "Ja");
  const std::size_t foer = haand.Set().size();
  Vaelg({"System", "Lokal kundeliste"});
  ASSERT_TRUE(VentPaaSvar("Kunden skal lukkes før du kan genopbygge kundelisten. Luk kunden nu?"));
  EXPECT_FALSE(Hoved().Model().KundeAaben());
  // The list now holds the saved customer: nothing more to say.
  for (std::size_t i = foer; i < haand.Set().size(); ++i) {
    EXPECT_EQ(haand.Set()[i].tekst.find("ingen kunder"), std::string::npos);
    EXPECT_EQ(haand.Set()[i].tekst.find("rebuild"), std::string::npos) << haand.Set()[i].tekst;
  }
  haand.Svar("selvdefinerede kommuneskatteprocenter", "Nej");
  AabnKunde(*this, "20003");
}

}  // namespace
}  // namespace quarel::e2e
