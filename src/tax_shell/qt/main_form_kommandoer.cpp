// The commands of the main window's command table (tax_shell/hovedkommandoer.h): the menus built from
// the table, each command's handler by its name, and the window and help commands. A command whose
// handler this program does not have stays disabled.

#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QUrl>
#include "ui/qt/help_window.h"
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "base/dates.h"
#include "base/texts.h"
#include "customer_data/helaars_omregning.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/work_areas.h"
#include "platform/folders.h"
#include "platform/message_channel.h"
#include "platform/user_interaction.h"
#include "tax_calc/checks/check_cells.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_exchange/sapro.h"
#include "tax_exchange/udefra_program.h"
#include "tax_forms/estate/doedsbo_fil.h"
#include "tax_forms/estate/skiftet_bo_regler.h"
#include "tax_forms/input/layout_vaerdi.h"
#include "tax_forms/liability/vindueskaede.h"
#include "tax_forms/windows/tf_begr_ind.h"
#include "tax_forms/windows/tf_betalte_skatter.h"
#include "tax_forms/windows/tf_kvik_ind.h"
#include "tax_forms/windows/tf_nettoloen.h"
#include "tax_forms/windows/tf_simulering.h"
#include "tax_forms/windows/tf_skattekort.h"
#include "tax_forms/windows/tf_skattepligt.h"
#include "tax_forms/windows/tf_suppl_selv.h"
#include "tax_forms/windows/tf_under_udland1.h"
#include "tax_forms/windows/vindue_aabning.h"
#include "tax_printouts/sidehoved_fod.h"
#include "tax_printouts/udskriv_nettoloen.h"
#include "tax_printouts/udskrift_dialoger.h"
#include "tax_printouts/udskriftsvalg.h"
#include "tax_printouts/windows/udskrift_vinduer.h"
#include "tax_shell/genvej.h"
#include "tax_shell/hovedkommandoer.h"
#include "tax_shell/qt/main_form.h"
#include "tax_shell/stoetterutiner.h"
#include "tax_shell/tjenester.h"
#include "tax_shell/versionskontrol.h"
#include "ui/qt/calculator.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_shell {

using ui::Q;
using ui::S;
namespace tf = tax_forms;
namespace cd = customer_data;

namespace {

// Shared by the two export routes: mXmlEksportClick adds a question to it and offers to save,
// while EksporterXml shows it alone as a refusal.
constexpr const char* kGemFoerEksport = "Kunden skal gemmes, før dens data kan eksporteres.";

void Besked(platform::MessageKind art, const std::string& tekst) {
  platform::userInteraction().showMessage(art, "", tekst);
}

// The busy cursor for the length of a command.
struct Travl {
  // The cursor is tied to the scope, so a command that returns early, as mResultatVindueClick does
  // when the calculation fails, still gets the normal cursor back.
  Travl() { platform::userInteraction().setBusy(true); }
  ~Travl() { platform::userInteraction().setBusy(false); }
};

// Gathers the customer's civil status and estate fields for the rule check in tax_forms and
// returns its verdict; false means the command must stop. Here indtast is true for windows that
// take input and false for net pay and the result windows.
bool EstateCheck(const tax_calc::Beregning& b, const char* omraade, bool indtast) {
  const cd::StamdataRecType& sd = b.Stamdata;
  return tf::KontrollerBoAdgang(omraade, indtast, sd.CivilSt(), sd.DodPerson(), sd.DodSkifte());
}

// The liability windows' chain (Enter past their last row), by kind.
tf::KaedeVindue KaedeFra(int kind) {
  // KindAf is the inverse of this mapping, so a window added to the chain needs a case in both.
  // Kind 30 is opened by AabnVindueAfArt too but has no case here, so it gets Ingen and no way
  // onward.
  switch (kind) {
    case 14: return tf::KaedeVindue::Begraenset;
    case 29: return tf::KaedeVindue::Forsker;
    case 28: return tf::KaedeVindue::Delaar;
    case 13: return tf::KaedeVindue::Underskud;
    case 15: return tf::KaedeVindue::BetalteSkatter;
    case 17: return tf::KaedeVindue::Skattekort;
    default: return tf::KaedeVindue::Ingen;
  }
}

// Returns 0 for Ingen, which VidereIKaede reads as the end of the chain; 0 must therefore stay
// unused as a window kind.
int KindAf(tf::KaedeVindue v) {
  switch (v) {
    case tf::KaedeVindue::Begraenset: return 14;
    case tf::KaedeVindue::Forsker: return 29;
    case tf::KaedeVindue::Delaar: return 28;
    case tf::KaedeVindue::Underskud: return 13;
    case tf::KaedeVindue::BetalteSkatter: return 15;
    case tf::KaedeVindue::Skattekort: return 17;
    default: return 0;
  }
}

constexpr int kResultatKind[] = {24, 25, 26, 27};

}  // namespace

// Splits the path at its first slash: "&Filer/Eksport" gives the menu "&Filer" and the submenu
// title "Eksport". Without a slash the top menu itself is returned. An unknown top name gives
// null, and BygKommandoTabel then passes over the row.
QMenu* TMainForm::KommandoMenu(const std::string& sti) {
  const auto skille = sti.find('/');
  const std::string foerste = sti.substr(0, skille);
  QMenu* menu = nullptr;
  if (foerste == "&Filer") menu = miFile;
  else if (foerste == "&Rediger") menu = miEdit;
  else if (foerste == "S&ystem") menu = miSystem;
  else if (foerste == "&Vinduer") menu = miWindow;
  else if (foerste == "&Hjælp") menu = miHelp;
  else if (foerste == "&Datahåndtering") menu = Datamenu();
  else if (foerste == "&Beregninger") menu = findChild<QMenu*>(QStringLiteral("mBeregnMenu"));
  else if (foerste == "pop-up") {
    // Created when the first row asks for it, so popup_ stays null if the table has no such row;
    // BygKommandoTabel tests for that before it connects the context menu.
    if (popup_ == nullptr) popup_ = new QMenu(this);
    menu = popup_;
  }
  if (menu == nullptr || skille == std::string::npos) return menu;
  const QString under = Q(sti.substr(skille + 1));
  // This submenu is a member of the window already and is returned directly, so that no second one
  // is added beside it.
  if (under == QStringLiteral("&Support")) return miSupport;
  // The comparison is on the exact text, ampersand included. Rows with the same path therefore
  // land in one submenu, which the first of them creates, while a path that differs only in its
  // ampersand gets a new one.
  for (QAction* a : menu->actions())
    if (a->menu() != nullptr && a->text() == under) return a->menu();
  return menu->addMenu(under);
}

// Runs through the table once: a row reuses the action that the window already has, or gets a new
// one in its menu, and new actions are then connected to a handler or disabled.
void TMainForm::BygKommandoTabel() {
  const std::map<std::string, std::function<void()>> haandteringer = Haandteringer();
  for (const KommandoPost& p : Kommandotabel()) {
    QAction* a = nullptr;
    // The row's handling name is tried before its punkt name, and the first action found is kept.
    // Empty names are skipped, as a row may have only one of them.
    for (const char* navn : {p.handling, p.punkt})
      if (a == nullptr && *navn) a = Kommando(navn);
    const bool findes = a != nullptr;
    if (!findes) {
      QMenu* menu = KommandoMenu(p.menu);
      if (menu == nullptr) continue;
      a = menu->addAction(Q(p.tekst));
      a->setObjectName(Q(std::string(KommandoNavn(p))));
    }
    // A shortcut that an existing action already carries wins over the one in the table.
    if (*p.genvej && a->shortcut().isEmpty()) a->setShortcut(QKeySequence(Q(p.genvej)));
    a->setText(Q(p.tekst));
    // Entered under both names, so that the command can be found by either one. A later row with
    // the same name replaces the entry.
    for (const char* navn : {p.handling, p.punkt})
      if (*navn) kommandoer_[navn] = a;
    // An action that existed before its row was read is not connected here. The handlers are for
    // the actions created in this loop.
    if (findes) continue;
    // Items that share a handler and differ by their tag have their own entry.
    auto h = haandteringer.find(p.punkt);
    // The item's own name is looked up before the shared handler name. "Lokalkundeliste1" and
    // "Arkivkundeliste1" are such item keys: each brings its own list number, which a common
    // handler name could not tell apart.
    if (h == haandteringer.end()) h = haandteringer.find(p.haandtering);
    if (h == haandteringer.end()) {
      // What this program cannot do stays disabled; no handler pretends it was done.
      a->setEnabled(false);
      utilgaengelige_.insert(a);
      continue;
    }
    // The handler is copied into the connection, because the map it was found in is local and is
    // gone when this method returns.
    connect(a, &QAction::triggered, this, [f = h->second] { f(); });
  }
  // The ancestor's help contents item waits for a help window; this program has one.
  miContents->setEnabled(true);
  connect(miContents, &QAction::triggered, this, [this] { hjaelp_.Indhold(Hoved.AktivtVindueNr); });
  // The pop-up menu of the main window's area.
  if (popup_ != nullptr) {
    // Qt emits customContextMenuRequested only under this policy. The signal gives a position
    // within the widget, while popup needs a screen position, hence mapToGlobal.
    Area()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Area(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { popup_->popup(Area()->mapToGlobal(p)); });
  }
}

// Gives a handler for each command name this program can carry out. The functions hold the
// window's pointer and fetch the calculation from the model when they run, not when the map is
// built, so they must not outlive the window.
std::map<std::string, std::function<void()>> TMainForm::Haandteringer() {
  std::map<std::string, std::function<void()>> h;
  h["spKundeValgClick"] = [this] {
    SkjulStartside();
    model_->spKundeValgClick();
  };
  h["mSkVaIndClick"] = [this] { mSkVaIndClick(); };
  h["mEjendomClick"] = [this] {
    SkjulStartside();
    if (EstateCheck(model_->BeregningObj(), "Ejendomme", true)) VisEjendomme();
  };
  // The handler names of these input windows are not written here but found through the window
  // table: the kind's row names the command that opens it, and that command's row names the
  // handler. Both lookups are dereferenced at once, so a kind put in this list must have both
  // rows.
  for (int kind : {13, 14, 15, 17, 28, 29, 30}) {
    const VinduesPost* v = FindVindue(kind);
    h[std::string(FindKommandoPost(v->aabnetAf)->haandtering)] = [this, kind] { AabnVindueAfArt(kind); };
  }
  h["mKvikIndClick"] = [this] { mKvikIndClick(); };
  h["mUdlaIndClick"] = [this] { mUdlaIndClick(false); };
  h["mOver1Click"] = [this] { mOver1Click(); };
  h["mBeregnClick"] = [this] { mBeregnClick(); };
  // The order must follow the numbers of ResultatVindueArt, since the index is cast to that type.
  // Index 2, "mVirksomhedsbeloebClick", becomes art 2, whose estate area in mResultatVindueClick
  // is "Virksomhedsbeloeb" and whose window kind is 24 + 2 = 26.
  const char* resultater[] = {"mIndkomstogskatteberegningClick", "mSpecifikationClick", "mVirksomhedsbeloebClick",
                              "mFremfoerteunderskudClick"};
  for (int i = 0; i < 4; ++i)
    h[resultater[i]] = [this, i] { mResultatVindueClick(static_cast<tf::ResultatVindueArt>(i)); };
  h["mSimuClick"] = [this] {
    tax_calc::Beregning& b = model_->BeregningObj();
    // Tested before the input windows are closed, so that a refused simulation leaves them as they
    // were.
    if (HarDelaarsPerson(b)) {
      Besked(platform::MessageKind::Warning, "Der kan ikke laves simulation på delårs-beløb.");
      return;
    }
    if (!LukInputVinduerHvisMuligt()) return;
    tf::VisSimulering(b, this, [] { Hoved.BeregningAktuel = false; });
  };
  h["mNettoLoenClick"] = [this] {
    tax_calc::Beregning& b = model_->BeregningObj();
    if (!EstateCheck(b, "Forskerindkomst", false)) return;
    const cd::StamdataRecType& sd = b.Stamdata;
    // The message does not end the command. The calculation and the window follow, and
    // NettoPersonUdelukket decides for each person separately what is passed on as excluded.
    if (sd.Pgf48E(1) || sd.Pgf48E(2))
      Besked(platform::MessageKind::Information,
             "Programmet kan ikke beregne nettoløn for personer omfattet af KSL §§ 48 E-F (forskerindkomst)");
    if (!model_->Beregn()) return;
    const bool to = tax_calc::kontrol::AntalPersoner(b) == 2;
    tf::VisNettoloen(b, to, {NettoPersonUdelukket(1, b.Stamdata), NettoPersonUdelukket(2, b.Stamdata)}, this,
                     [] { Hoved.BeregningAktuel = false; }, tax_printouts::NettoloenUdskrivning());
  };
  h["Testberegn1Click"] = [] {
    platform::ChannelMessage besked;
    besked.kind = platform::channel_kind::kBeregningFast;
    besked.code = 131;
    platform::channelBroadcast(besked, 2000);
  };
  h["mReorgUnderClick"] = [this] { mReorgUnderClick(); };
  h["mNulstilClick"] = [this] { mNulstilClick(); };
  h["mXmlEksportClick"] = [this] { mXmlEksportClick(); };
  h["miPrintClick"] = [this] { miPrintClick(); };
  h["miPreviewClick"] = [this] { miPreviewClick(); };
  h["miTopteksterClick"] = [this] { RedigerHovedFod(true); };
  h["miBundteksterClick"] = [this] { RedigerHovedFod(false); };
  h["miCloseClick"] = [this] { close(); };
  h["actEksportSAProP1Execute"] = [this] { EIndberet(1); };
  h["actEksportSAProP2Execute"] = [this] { EIndberet(2); };
  h["miR75LogpathClick"] = [this] { VisIFilhaandtering(platform::joinPath(Hoved.Brugermappe, "R75")); };
  // The log that the filing appends to, by the one name it has.
  h["miSAProLogpathClick"] = [this] { VisIFilhaandtering(tax_exchange::SAProLogFil(Hoved.Brugermappe)); };
  h["actHelpSupportExecute"] = [this] { hjaelp_.Support(Hoved.AktivtVindueNr); };
  h["actHelpLatestExecute"] = [this] { hjaelp_.SidsteNyt(Hoved.AktivtVindueNr); };
  // The local (1) and the archive (2) customer list rebuilt from the customer files.
  for (const auto& [punkt, art] : {std::pair<const char*, int>{"Lokalkundeliste1", 1}, {"Arkivkundeliste1", 2}})
    h[punkt] = [this, art] {
      // The start page is hidden before the rebuild and comes back only if no customer is open
      // afterwards.
      SkjulStartside();
      model_->VisGenopbygKundeliste(art);
      // The rebuild leaves no customer open: the start page is there again to choose one from.
      if (!model_->FKundeAaben) {
        VisStartside();
        FokuserHovedvindue();
      }
    };
  h["mGetFromWinDirClick"] = [] {
    // The conditions run from left to right: the shortcut is attempted only after a Yes, and the
    // message appears only when that attempt fails. A No ends the command silently.
    if (platform::userInteraction().ask(platform::MessageKind::Information, "",
                                        "Ønsker du at oprette en genvej i Start-menuen?", platform::Yes | platform::No,
                                        platform::Answer::Yes) == platform::Answer::Yes &&
        !OpretGenvej(platform::programPath(), platform::programFolder()))
      Besked(platform::MessageKind::Information,
             "Programmet kan ikke oprette en genvej. Opret evt. selv en genvej til programmet.");
  };
  h["mFjernPrClick"] = [this] { mFjernPrClick(); };
  h["mLommeregnClick"] = [this] { CalcDlg1().Execute(); };
  return h;
}

// Hands the help object the folder and the callbacks it needs to find out which window is in front
// and to show a topic, so that it need not know the main window's type. The callbacks capture this
// window.
void TMainForm::InstallerHjaelp() {
  hjaelp_.Brugermappe = Hoved.Brugermappe;
  // The main window counts as active only when no window within its area is; otherwise the inner
  // window is the one in use.
  hjaelp_.HovedvindueAktivt = [this] { return isActiveWindow() && Area()->activeSubWindow() == nullptr; };
  // Returns false when no window of the kind is open. With an open window it returns true, but
  // callHelp is cleared only when a topic was actually shown; a window without a topic leaves the
  // flag as the caller set it.
  hjaelp_.VindueHjaelp = [this](int kind, bool& callHelp) {
    QWidget* v = VindueAfArt(kind);
    if (v == nullptr) return false;
    // A window answers with its own topic.
    int emne = 0;
    if (kind == 5)
      emne = tf::TfSatser::kHjaelp;
    else if (kind >= 24 && kind <= 27)
      emne = tf::ResultatVindueOplysninger(static_cast<tf::ResultatVindueArt>(kind - 24)).Hjaelp;
    else if (auto* input = dynamic_cast<tf::TfInputVindue*>(v))
      emne = input->Input().HelpContext();
    // Zero means that the window gave no topic. A result window gets its topic by its offset from
    // 24: kind 25 asks for the information of art 1.
    if (emne != 0) {
      VisHjaelpEmne(hjaelp_.AktuelHjaelpFil(), emne);
      callHelp = false;
    }
    return true;
  };
  hjaelp_.VisEmne = [this](const std::string& fil, int emne) { VisHjaelpEmne(fil, emne); };
}

void TMainForm::VisHjaelpEmne(const std::string& fil, int emne) {
  // Only the folder of the help file is used; the topic number selects what is shown from it.
  ui::VisHjaelpEmne(this, std::filesystem::path(fil).parent_path().string(), emne, kProgramTitel);
}

// Finds the open window of a kind, or null. The lookup is spread over several members because the
// windows are held in different ways: some in fields of their own, one found among the child
// objects, the rest by kind. Other methods use a null result as the sign that the window is
// closed.
QWidget* TMainForm::VindueAfArt(int kind) const {
  switch (kind) {
    case 5: return satser_;
    case 12: return findChild<tf::TfUnderUdland1*>();
    case 21: return skiftetBoVindue_;
    case 22: return skiftetBoRes_;
    // The four result windows lie in a container by offset, so kind 24 is element 0 and kind 27 is
    // element 3.
    case 24: case 25: case 26: case 27: return resultatVinduer_.at(static_cast<std::size_t>(kind - 24));
    default: break;
  }
  if (tf::TfInputVindue* v = IndkomstVindue(kind)) return v;
  // Looked up with find rather than by index, so that a mere question about a window adds no entry
  // to the map.
  const auto it = andreVinduer_.find(kind);
  return it == andreVinduer_.end() ? nullptr : it->second.data();
}

// Asks first and closes afterwards. False means that nothing was closed here, and callers must
// then give up their command, since input windows are still open.
bool TMainForm::LukInputVinduerHvisMuligt() {
  if (!SpoergInputVinduer()) return false;
  LukAlleInputVinduer();
  return true;
}

// Opens an input window by kind. The conditions are collected in a VindueKommando, and AabnVindue
// gets them together with the kind's place in andreVinduer_ and a function that creates the
// window. The result can be null, for example for a kind without a row in the window table.
tf::TfInputVindue* TMainForm::AabnVindueAfArt(int kind) {
  const VinduesPost* post = FindVindue(kind);
  if (post == nullptr) return nullptr;
  tax_calc::Beregning& b = model_->BeregningObj();
  tf::VindueKommando kommando;
  // The part-year window leaves the start page showing.
  if (kind != 28) kommando.SkjulStartDialog = [this] { SkjulStartside(); };
  // An empty area text means that the window has no estate check, and BoKontrol is then left
  // unset.
  if (*post->boOmraade) kommando.BoKontrol = [&b, post] { return EstateCheck(b, post->boOmraade, true); };
  kommando.AlwaysMax = Hoved.AlwaysMax;
  if (kind == 17) {
    const cd::StamdataRecType& sd = b.Stamdata;
    // For information only: the tax card window is still opened after the message.
    if (tf::ErSkiftetBoValgt(sd.DodPerson(), sd.DodSkifte()) || sd.DodPerson() > 1)
      Besked(platform::MessageKind::Information, "Programmet beregner ikke skattekort for: \r\n\r\n - skiftet og uskiftet bo");
  }
  tf::TfInputVindue* v = tf::AabnVindue<tf::TfInputVindue>(andreVinduer_[kind], kommando, [&]() -> tf::TfInputVindue* {
    tf::TfInputVindue* ny = nullptr;
    const tf::VindueMiljoe m = InputMiljoe();
    switch (kind) {
      case 13: {
        // The transfer buttons work while the conversion library is beside the program.
        std::function<bool(int)> overfoer;
        // Without the library the function stays empty, and the window is created with that empty
        // function.
        if (KonverteringTilgaengelig()) overfoer = [this](int art) { return OverfoerUnderskud(art); };
        ny = tf::OpretUUdnytInd(b, m, this, std::move(overfoer));
        break;
      }
      case 14:
        // The record is fetched through the customer object each time the function is called, not
        // when the window is created, and null is returned while there is no customer object.
        // Kinds 17 and 30 get their records in the same way.
        ny = tf::OpretBegrInd(b, m, [] {
          cd::TPrvdSkatKundeObj* k = cd::KundeDataObj();
          return k != nullptr ? &k->KundeObj().ReprObj() : nullptr;
        }, this);
        break;
      case 15: ny = tf::OpretBetSkatInd(b, m, this); break;
      case 17:
        ny = tf::OpretSkatKortInd(b, m, [] {
          cd::TPrvdSkatKundeObj* k = cd::KundeDataObj();
          return k != nullptr ? &k->KundeObj().BemObj() : nullptr;
        }, this);
        break;
      case 28: ny = tf::OpretPeriInd(b, m, this); break;
      case 29: ny = tf::OpretForskerInd(b, m, this); break;
      case 30:
        ny = tf::OpretSupplSelv(b, m, tf::BeregnLayout(b), [] {
          cd::TPrvdSkatKundeObj* k = cd::KundeDataObj();
          return k != nullptr ? &k->KundeObj().BegrundObj() : nullptr;
        }, OnlineAdresse("Online", "Hjemmeside"), this);
        break;
      default: break;
    }
    // Only windows in the chain get a way onward. The kind is captured, so that VidereIKaede knows
    // which window was left.
    if (ny != nullptr && KaedeFra(kind) != tf::KaedeVindue::Ingen)
      ny->OnVidere = [this, kind](int kolonne) { return VidereIKaede(kind, kolonne); };
    return ny;
  });
  return v;
}

// Moves from one window in the chain to the next. The customer's situation is gathered afresh each
// time, because the choice of next window depends on it. True is returned only when the next
// window is there; an end of chain, a No or a failed opening gives false.
bool TMainForm::VidereIKaede(int kind, int kolonne) {
  tax_calc::Beregning& b = model_->BeregningObj();
  const cd::StamdataRecType& sd = b.Stamdata;
  tf::KaedeSituation s;
  s.Begraenset = sd.FBegrSkpl();
  s.Forsker = sd.Pgf48E(1) || sd.Pgf48E(2);
  s.Delaar = HarDelaarsPerson(b);
  s.Beregningstype = tax_calc::HentBeregningstype(b);
  // The rule gets a function that tells whether a window in the chain is open already, so it can
  // choose without knowing about Qt.
  const tf::NaesteVindue n = tf::NaesteVindueFra(KaedeFra(kind), s, kolonne,
                                                 [this](tf::KaedeVindue v) { return VindueAfArt(KindAf(v)) != nullptr; });
  const int maal = KindAf(n.Maal);
  if (maal == 0) return false;
  // An empty question means that the move needs no consent. With a question, anything but Yes
  // keeps the user in the present window.
  if (!n.Spoergsmaal.empty() &&
      platform::userInteraction().ask(platform::MessageKind::Information, "", n.Spoergsmaal,
                                      platform::Yes | platform::No, platform::Answer::Yes) != platform::Answer::Yes)
    return false;
  // The flag is raised only while the next window is being opened. The object below lowers it when
  // the method ends, also if the opening throws.
  Hoved.VinduesSkift = true;
  struct Slut {
    ~Slut() { Hoved.VinduesSkift = false; }
  } slut;
  tf::TfInputVindue* v = AabnVindueAfArt(maal);
  if (v != nullptr) v->GaaTilStart(n.Kolonne);
  return v != nullptr;
}

// Recalculates with a notice in the title bar. The original title is kept and put back by the
// destructor of tilbage, whichever way the calculation ends.
void TMainForm::mBeregnClick() {
  const QString titel = windowTitle();
  setWindowTitle(titel + QStringLiteral(" - genberegner..."));
  struct Tilbage {
    QWidget* w;
    QString t;
    ~Tilbage() { w->setWindowTitle(t); }
  } tilbage{this, titel};
  // An optional callback, run while the notice is in the title and before the calculation starts.
  if (VedBeregning) VedBeregning();
  model_->BeregnOgOpdater(true);
}

// Shows a result window only on a successful calculation; null means that the estate check or the
// calculation stopped it. The estate check comes before the busy cursor, so its message is not
// shown under it.
tf::TfResultatVindue* TMainForm::mResultatVindueClick(tf::ResultatVindueArt art) {
  static constexpr const char* kOmraade[] = {"Indkomst- og beregningsoversigt", "Specifikation af skatteberegning",
                                             "Virksomhedsbeløb", ""};
  // The table follows the numbers of ResultatVindueArt. The last one has no area text and is shown
  // without an estate check.
  const char* omraade = kOmraade[static_cast<int>(art)];
  if (*omraade && !EstateCheck(model_->BeregningObj(), omraade, false)) return nullptr;
  Travl travl;
  if (!model_->BeregnOgOpdater(true)) return nullptr;
  return AabnResultatVindue(art);
}

void TMainForm::mKvikIndClick() {
  tax_calc::Beregning& b = model_->BeregningObj();
  const cd::StamdataRecType& sd = b.Stamdata;
  cd::TPrvdSkatKundeObj* k = cd::KundeDataObj();
  // The conditions are tried in order and only the first that applies is reported. A customer with
  // both foreign income and a part-year period sees the foreign income message.
  const char* afvist = nullptr;
  if (k != nullptr && k->PRActive != 0)
    afvist = "Hurtig beregning kan ikke anvendes når indkomststal overføres fra Regnskabsmodulet";
  else if (k != nullptr && k->GetUdlandActive() != 0)
    afvist = "Hurtig beregning håndterer ikke udlandsindkomst!";
  else if (HarDelaarsPerson(b))
    afvist = "Hurtig beregning håndterer ikke delsårsberegning!";
  else if (sd.DodPerson() > 1)
    afvist = "Hurtig beregning håndterer ikke skiftet og uskiftet bo";
  else if (sd.FBegrSkpl())
    afvist = "Hurtig beregning håndterer ikke begrænset skattepligt";
  if (afvist != nullptr) {
    Besked(platform::MessageKind::Information, afvist);
    return;
  }
  // The calculation comes first, so if it fails the input windows stay open. Both must succeed
  // before the quick window is shown.
  if (!model_->BeregnOgOpdater(true) || !LukInputVinduerHvisMuligt()) return;
  const std::uint16_t foer = Hoved.AktivtVindueNr;
  // The number holds two parts: the first byte is set to 18 for this window, and the second, which
  // miCloseActiveWindowClick reads as a window kind, is cleared. When the method ends, the first
  // byte goes back to 0.
  Hoved.AktivtVindueNr = MedAndenByte(MedFoersteByte(foer, 18), 0);
  struct Tilbage {
    ~Tilbage() { Hoved.AktivtVindueNr = MedFoersteByte(Hoved.AktivtVindueNr, 0); }
  } tilbage;
  const bool to = tax_calc::kontrol::AntalPersoner(b) == 2;
  // With one person the pair is {false, true}, which marks the second person; with two it is
  // {false, false}.
  if (tf::VisKvikInd(b, to ? 2 : 1, {false, !to}, resultatKontekst_.KontoTekstFil, this,
                     [] { Hoved.BeregningAktuel = false; }, {})) {
    // When the window returns true, the customer is marked as changed and a save is attempted at
    // once. The result of the save is not used here.
    model_->SetModified(true);
    cd::ForsoegGemKundeData(false);
  }
}

void TMainForm::mUdlaIndClick(bool fraLandeDialog) {
  SkjulStartside();
  tax_calc::Beregning& b = model_->BeregningObj();
  // The foreign help file while the overview is open.
  Hoved.AktivtVindueNr = MedFoersteByte(Hoved.AktivtVindueNr, 12);
  struct Tilbage {
    // Only the first byte is cleared, and in the number as it stands at that moment, so a window
    // kind set in the second byte meanwhile is kept.
    ~Tilbage() { Hoved.AktivtVindueNr = MedFoersteByte(Hoved.AktivtVindueNr, 0); }
  } tilbage;
  if (tf::VisUdlandOversigt(
          this, b, fraLandeDialog, [this] { model_->SetModified(true); }, [] { return cd::ForsoegGemKundeData(false); },
          [] { Hoved.BeregningAktuel = false; }))
    model_->SetModified(true);
}

// Lets the user change the calculation type. The answer comes from the callback if one is set,
// otherwise from the dialog; when running without a user and without a callback there is no
// answer, and the type stays as it is.
void TMainForm::mSkVaIndClick() {
  if (!LukInputVinduerHvisMuligt()) return;
  tax_calc::Beregning& b = model_->BeregningObj();
  const std::uint8_t foer = tax_calc::HentBeregningstype(b);
  std::optional<std::uint8_t> valgt;
  if (VaelgBeregningstype) {
    valgt = VaelgBeregningstype(foer);
  } else if (!udenBruger_) {
    QDialog d(this);
    d.setWindowTitle(QStringLiteral("Beregningstype"));
    auto* l = new QVBoxLayout(&d);
    auto* forskud = new QRadioButton(QStringLiteral("&Forskudsskat"), &d);
    auto* slut = new QRadioButton(QStringLiteral("&Slutskat"), &d);
    (foer == 1 ? slut : forskud)->setChecked(true);
    l->addWidget(forskud);
    l->addWidget(slut);
    auto* knapper = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    knapper->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuller"));
    connect(knapper, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(knapper, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    l->addWidget(knapper);
    // Wide enough that the window system shows the whole caption beside its buttons.
    d.setMinimumWidth(d.fontMetrics().horizontalAdvance(d.windowTitle()) + 160);
    // Type 1 is the final tax and 2 the advance tax. The same rule preselects the button above: 1
    // marks the final tax, and any other value marks the advance tax. Cancel leaves valgt empty.
    if (d.exec() == QDialog::Accepted) valgt = slut->isChecked() ? 1 : 2;
  }
  if (!valgt) return;
  tax_calc::SaetBeregningstype(b, *valgt);
  // Choosing the type already in force changes nothing to save and keeps the calculation valid.
  // Going from 2 to 1 marks the customer as changed and makes the next result need a new
  // calculation.
  if (*valgt != foer) {
    model_->SetModified(true);
    Hoved.BeregningAktuel = false;
  }
  // The menus are set again even when the same type was chosen.
  model_->SaetMenuTilstand(model_->FKundeAaben);
}

void TMainForm::mReorgUnderClick() {
  // Input windows are closed before the customer's fields are converted; if the user keeps one
  // open, nothing is converted.
  if (!LukInputVinduerHvisMuligt()) return;
  cd::OmregnAlleFelter(DataMappe(), cd::KundeTilstand.AktuelFilnavn, 0, 0, 0, true);
  model_->SetModified(true);
  cd::ForsoegGemKundeData(false);
}

void TMainForm::mNulstilClick() {
  if (!LukInputVinduerHvisMuligt()) return;
  // No is the default answer, as the amounts are cleared for the whole customer. Anything but Yes
  // leaves everything as it was, apart from the input windows already closed.
  if (platform::userInteraction().ask(platform::MessageKind::Warning, "",
                                      "Alle indtastede beløb vedr. kunden vil blive nulstillet!\r\n\r\n"
                                      "Ønsker du at nulstille alle kundens beløb?",
                                      platform::Yes | platform::No, platform::Answer::No) != platform::Answer::Yes)
    return;
  // The estate lies in a block of its own in the file; a customer without a file has none yet. Cleared
  // first, so that a file that cannot be written leaves the rest as it was.
  if (!model_->FIkkeGemt && tax_forms::HentDoedsboBlok(cd::KundeFilSti()) != nullptr)
    for (int person = 1; person <= 2; ++person) Bo().NulstilSkiftetBoPerson(cd::KundeFilSti(), person);
  // The cleared amounts belong to the customer object, so this step is passed over when there is
  // none. The links to the modules are set to 0 along with the amounts.
  if (cd::TPrvdSkatKundeObj* k = cd::KundeDataObj()) {
    k->KundeObj().VirkActive = 0;
    NulstilHeleSkatteRecord();
    k->PRActive = 0;
  }
  // The commands for module links go out of the menu with the reset. A name that has no action is
  // skipped.
  for (const char* navn : {"mFjernPr", "FjernafhaengighedafVirksomhedsmodul", "mAfhaengigAfSPAnlaeg"})
    if (QAction* a = Kommando(navn)) a->setVisible(false);
  model_->SetModified(true);
  Hoved.BeregningAktuel = false;
}

void TMainForm::mFjernPrClick() {
  cd::TPrvdSkatKundeObj* k = cd::KundeDataObj();
  // The tests run from left to right, so the input windows are closed only when there is a link to
  // remove.
  if (k == nullptr || k->PRActive == 0 || !LukInputVinduerHvisMuligt()) return;
  if (platform::userInteraction().ask(
          platform::MessageKind::Information, "",
          "Ønsker du at fjerne afhængigheden af Regnskabsmodulet?\r\n\r\nIndtastningsfelterne med overførte data fra "
          "Regnskabsmodulet låses op, og låses først når du starter Regnskabsmodulet igen.",
          platform::Yes | platform::No, platform::Answer::No) != platform::Answer::Yes)
    return;
  // The link is cut before the menu item is hidden and before the question about securities, so a
  // No to that later question does not bring this link back.
  k->PRActive = 0;
  if (QAction* a = Kommando("mFjernPr")) a->setVisible(false);
  model_->SetModified(true);
  // The securities link goes with it, after its own question.
  if (k->AnlaegActive != 0) model_->mAfhaengigAfSPAnlaegClick();
  model_->SaetMenuTilstand(model_->FKundeAaben);
}

void TMainForm::mXmlEksportClick() {
  // The export reads the customer's file: a customer without one is saved first, when the user agrees.
  if (model_->FIkkeGemt) {
    if (platform::userInteraction().ask(platform::MessageKind::Information, "",
                                        std::string(kGemFoerEksport) + "\r\n\r\nØnsker du at gemme kunden nu?",
                                        platform::Yes | platform::No, platform::Answer::Yes) != platform::Answer::Yes)
      return;
    // A save that reports success is not enough: FIkkeGemt must also be cleared, because the
    // export reads the file and not the data in memory.
    if (!model_->Gem() || model_->FIkkeGemt) return;
  }
  QString fil;
  // The callback takes the place of the file dialog. Without it and without a user the name stays
  // empty, and the command ends a few lines down, just as after Cancel.
  if (VaelgXmlFil) {
    fil = Q(VaelgXmlFil());
  } else if (!udenBruger_) {
    QFileDialog d(this, QStringLiteral("Eksporter kundens data til XML"), Q(DataMappe()),
                  QStringLiteral("XML filer (*.xml *.Xml *.XML)"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets one: "kunde" becomes "kunde.xml".
    d.setDefaultSuffix(QStringLiteral("xml"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()) fil = d.selectedFiles().front();
  }
  if (fil.isEmpty()) return;
  // The menu command exports with person 1 and with module data, while EIndberet asks for the
  // chosen person and leaves the module data out.
  EksporterXml(S(fil), 1, true);
}

bool TMainForm::EksporterXml(const std::string& fil, int person, bool medModulData) {
  // The export reads the customer's file: a customer without one has nothing to give yet.
  if (model_->FIkkeGemt) {
    Besked(platform::MessageKind::Information, kGemFoerEksport);
    return false;
  }
  // Tells why the export returned false: 2 stands for missing master data, and other values are
  // reported as missing tax data. An exception supplies its own text instead. Both kinds of
  // failure end in the same message below, so callers need only stop on false.
  int kode = 0;
  std::string fejl;
  try {
    if (cd::EksporterKundeTilXml(cd::KundeFilSti(), fil, person, medModulData, kode,
                                 std::string("Morvik ") + kProgramTitel, base::TrimBlanks(Hoved.VersionsTekst)))
      return true;
    fejl = kode == 2 ? "Kundefilen har ingen stamdata." : "Kundefilen har ingen skattedata.";
  } catch (const std::exception& e) {
    fejl = e.what();
  }
  Besked(platform::MessageKind::Error, "Kundens data kunne ikke eksporteres til " + fil + ".\r\n\r\n" + fejl);
  return false;
}

void TMainForm::miPrintClick() {
  // Input windows are closed and the calculation is renewed before the dialog is built; if either
  // is refused, no print dialog appears.
  if (!LukInputVinduerHvisMuligt()) return;
  if (!model_->BeregnOgOpdater(true)) return;
  tax_calc::Beregning& b = model_->BeregningObj();
  tax_printouts::SikrSidehovedFodFiler();
  tax_printouts::TfPrintDlg dlg(b, {}, this);
  // The choices must be prepared before the dialog is shown; they depend on whether there are two
  // persons and on the calculation type.
  dlg.ForberedValg(tax_calc::kontrol::AntalPersoner(b) == 2, tax_calc::HentBeregningstype(b));
  dlg.exec();
}

void TMainForm::miPreviewClick() {
  tax_calc::Beregning& b = model_->BeregningObj();
  // Every printout that fits the customer, whatever the print dialog last had ticked; the list reads the
  // selection of the run, with the persons' kinds of return.
  tax_printouts::Udskriftsvalg& valg = tax_printouts::AktueltUdskriftsvalg();
  // The kinds of return are put into the selection before the printouts that fit are picked into
  // it.
  tax_printouts::SaetUdskriftsArt(b, valg);
  tax_printouts::HentUdskriftsvalg(b, valg, true, tax_calc::kontrol::AntalPersoner(b) == 2,
                                   tax_calc::HentBeregningstype(b));
  // Tested before the input windows are closed and before the calculation, so that a customer with
  // nothing to show keeps the open windows.
  if (!tax_printouts::ErNogetUdskriftValgt(valg)) {
    Besked(platform::MessageKind::Information, "Ingen udskrifter valgt.");
    return;
  }
  if (!LukInputVinduerHvisMuligt()) return;
  if (!model_->BeregnOgOpdater(true)) {
    Besked(platform::MessageKind::Error, "Vis udskrift er afbrudt.");
    return;
  }
  tax_printouts::AdvarManglendeSkattekortBo(b, valg.P1[1], valg.P2[1]);
  tax_printouts::SikrSidehovedFodFiler();
  tax_printouts::TfVisUdsk dlg(b, this);
  // The list must be built before the dialog runs, and after the new calculation above.
  dlg.OpbygListe();
  dlg.exec();
}

void TMainForm::RedigerHovedFod(bool hoved) { tax_printouts::RedigerSidehovedFod(hoved, 0); }

// Files one person's data: the child windows are closed, the customer is exported to a file in the
// user's folder, and the exporter is given that file with its settings. A failure along the way
// ends the filing.
void TMainForm::EIndberet(int person) {
  if (!CloseAllChildren()) return;
  struct Vis {
    TMainForm* f;
    // The main window is shown again however the method ends from here on, also after a failed
    // export. If CloseAllChildren refuses, this object is never made.
    ~Vis() { f->show(); }
  } vis{this};
  const std::string xml = tax_exchange::SAProDataFil(Hoved.Brugermappe, cd::KundeTilstand.AktuelFilnavn);
  // The customer's data with CPR numbers wait there for the filing program.
  if (!tax_exchange::OpretBrugerMappe(std::filesystem::path(xml).parent_path().string())) {
    Besked(platform::MessageKind::Error, "Kan ikke oprette bibliotek: " + std::filesystem::path(xml).parent_path().string());
    return;
  }
  // EksporterXml has already told the user what went wrong, so nothing more is said here. An
  // unsaved customer is refused without the offer to save that mXmlEksportClick gives.
  if (!EksporterXml(xml, person, false)) return;
  tax_exchange::TSAProExporter eksport(Hoved.Brugermappe, platform::programFolder());
  // The settings must be in place before Export is called at the end. DataPath points to the file
  // just written, and the CPR number is taken for the same person as the data.
  eksport.Production = SAProProduktion();
  eksport.TestMsg = SAProTestBesked();
  eksport.DataPath = xml;
  eksport.Cpr = base::CprLongToStr(model_->BeregningObj().Stamdata.CprNr(person));
  eksport.FirmaSEnummer = cd::Firma.FirmaSEnummer;
  eksport.Export(person);
}

void TMainForm::VisIFilhaandtering(const std::string& sti) {
  // A callback, when set, takes over completely, and no desktop service is contacted.
  if (VisFil) {
    VisFil(sti);
    return;
  }
  const QUrl url = QUrl::fromLocalFile(Q(sti));
  // The desktop's file manager shows the item; without one the folder is opened.
  QDBusMessage besked = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
  // ShowItems takes a list of URIs and then a startup id, so both arguments must be sent, in this
  // order and with these types.
  besked << QStringList{url.toString()} << QString();
  if (QDBusConnection::sessionBus().isConnected()) {
    // The call blocks the window for up to 3000 milliseconds. Only a proper reply ends the method;
    // an error or a timeout goes on to opening the folder instead.
    const QDBusMessage svar = QDBusConnection::sessionBus().call(besked, QDBus::Block, 3000);
    if (svar.type() == QDBusMessage::ReplyMessage) return;
  }
  const std::filesystem::path p(sti);
  // A folder is opened itself, but a file's parent is opened, so that the file is not started in
  // some program: for "/a/R75/log.txt" it is "/a/R75". A path that does not exist also leads to
  // its parent.
  QDesktopServices::openUrl(QUrl::fromLocalFile(Q(std::filesystem::is_directory(p) ? sti : p.parent_path().string())));
}

// ---- window commands

void TMainForm::miArrangeClick() {
  // The inherited arrangement runs first, and the positions set below then replace its result for
  // the visible windows.
  TfKWSDI::miArrangeClick();
  QList<QMdiSubWindow*> vinduer = Area()->subWindowList(QMdiArea::StackingOrder);
  // Qt lists the stack from bottom to top, so the reversal puts the topmost window first. With A
  // lowest and C on top the order becomes C, B, A: C gets the first place, and A gets the last, is
  // raised last and becomes active.
  std::reverse(vinduer.begin(), vinduer.end());
  std::vector<QMdiSubWindow*> synlige;
  for (QMdiSubWindow* w : vinduer)
    if (w->isVisible()) synlige.push_back(w);
  // Hidden windows take up no place. The loops below count by the places and use the same index in
  // synlige, so there must not be more places than the number asked for.
  const std::vector<Punkt> pladser = ArrangerPladser(static_cast<int>(synlige.size()), {0, 0});
  for (std::size_t i = 0; i < pladser.size(); ++i) {
    // A maximized window fills the area, so it is brought back to normal size before it is moved.
    if (synlige[i]->isMaximized()) synlige[i]->showNormal();
    synlige[i]->move(pladser[i].x, pladser[i].y);
  }
  // Raised in the order of their places, so that each window lies above the one before it and the
  // last, which is then activated, is on top.
  for (std::size_t i = 0; i < pladser.size(); ++i) synlige[i]->raise();
  if (!pladser.empty()) Area()->setActiveSubWindow(synlige[pladser.size() - 1]);
}

void TMainForm::miCloseActiveWindowClick() {
  // Waiting events are handled before the number is read, as they may still change which window is
  // active.
  QCoreApplication::processEvents();
  const int kind = AndenByte(Hoved.AktivtVindueNr);
  // A kind that this command may not close is left open, but the search for the next window below
  // is still made.
  if (LukkesAfLukAktivt(kind))
    if (QWidget* v = VindueAfArt(kind)) v->close();
  // processEvents alone does not carry out deferred deletions. They are forced here, since a
  // closed window that still existed could be found by VindueAfArt and be chosen as the next one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  const std::optional<int> naeste = FoersteAabneVindue([this](int k) { return VindueAfArt(k) != nullptr; });
  if (!naeste) {
    // With no window left the second byte, the window kind, becomes 0, while the first byte is
    // kept.
    Hoved.AktivtVindueNr = MedAndenByte(Hoved.AktivtVindueNr, 0);
    return;
  }
  // Only a window inside the main area can be activated this way; for another type of window the
  // cast gives null and nothing is activated.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(VindueAfArt(*naeste))) Area()->setActiveSubWindow(sub);
}

void TMainForm::miWindowListClick() {
  // The number is cleared before the inherited command runs, so that no window kind or help area
  // from earlier is in force during it.
  Hoved.AktivtVindueNr = 0;
  TfKWSDI::miWindowListClick();
}

void TMainForm::miSystemInformationClick() {
  Hoved.AktivtVindueNr = 0;
  TfKWSDI::miSystemInformationClick();
}

void TMainForm::miCloseAllWindowsClick() { model_->LukInputVinduer(); }

}  // namespace quarel::tax_shell
