#pragma once
// The tax module's main window (TMainForm) on the window framework's main window: its commands, the
// start page over the area, the recent customers in the file menu, the wait for the postal data, and
// the message channel through which a second copy of the program brings it forward. What it does with
// the customer is its model's (tax_shell/hovedvindue.h).

#include <QPointer>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/message_channel.h"
#include "tax_forms/windows/tf_firma_ind.h"
#include "tax_forms/windows/tf_input_vindue.h"
#include "tax_forms/windows/tf_resultat.h"
#include "tax_forms/windows/tf_satser.h"
#include "tax_forms/windows/tf_skiftet_bo.h"
#include "tax_shell/hovedkommandoer.h"
#include "tax_shell/hovedvindue.h"
#include "ui/qt/sdi_main.h"

class QAction;
class QMenu;

namespace quarel::ui {
class ChannelNotifier;
}

namespace quarel::tax_forms {
class EjendomOverfoerer;
}

namespace quarel::ui {
class OnlineMenu;
}

namespace quarel::tax_shell {

class TfAppStartDialog;
class TfLinkWaitDlg;

class TMainForm : public ui::TfKWSDI, public HovedvindueVisning {
  Q_OBJECT

 public:
  // argv: the program's command line. Raises what the model's construction raises.
  explicit TMainForm(const std::vector<std::string>& argv);
  ~TMainForm() override;

  TMainFormModel& Model() { return *model_; }
  // A run without a user (a test run on the offscreen platform): the window's own dialogs are not shown
  // and answer as cancelled. Set before the window is made.
  static void SaetUdenBruger(bool udenBruger) { udenBruger_ = udenBruger; }
  TfAppStartDialog& Startside() { return *startside_; }
  // The command of a name (actSave, actRedigerkunde, ...), nullptr when the window has none.
  QAction* Kommando(const std::string& navn) const;

  // Messages of the channel by kind; a later part adds its own. The answer goes back to the sender.
  using Beskedhaandtering = std::function<std::optional<platform::ChannelMessage>(const platform::ChannelMessage&)>;
  void RegistrerBesked(std::uint16_t kind, Beskedhaandtering haandtering);
  // Shows the window restored and in front, or asks for attention where the window system refuses.
  void BringForrest();

  // The income windows by their kind (6 personal income, 7 capital income, 8 deductions, 10 capital
  // explanation, 11 share income, 19 seafarer income): the open window, or nullptr.
  tax_forms::TfInputVindue* IndkomstVindue(int kind) const;
  // The command of the kind: hides the start page, runs the estate check, makes the window once (with the
  // layout value) and shows it; nullptr when refused or not made.
  tax_forms::TfInputVindue* AabnIndkomstVindue(int kind);
  // "Kapitalfo&rklaring": the capital explanation of one person (chosen by the estate, asked of a couple,
  // person 1 of a single person), refused while the share income is open.
  tax_forms::TfInputVindue* mKapForClick();
  // "Start virksomhedsmodul": through the business-amounts window, made hidden when it is not open and
  // closed again after. "Fjern afhængighed af Virksomhedsmodul", shown exactly while the customer is
  // linked, ends the link the same way.
  void mStartVirksomhedsmodulClick();
  void mFjernVirkAfhaengighedClick();
  // The accounting module's request 3527 or 3528 to show the share income: the customer's amounts are
  // marked as coming from the accounting module, and the share-income window (the same window, opened
  // by its command) is shown modally until it closes. Answers the word the screen message returns to
  // the accounting module: 361 * 65536 + 3527 for 3527, + 3529 for 3528; 0 for any other request (and
  // nothing shown). The message path calls this; the window's command shows the window modally while
  // it runs (AktieIndModal).
  std::uint32_t VisAktieIndPaaAnmodning(std::uint32_t anmodning) override;
  // The accounting module's request 3526: the property window, modal, on the open customer's properties.
  // Afterwards the properties are written back and a named customer is saved; a kept change marks the
  // customer changed and the calculation not current.
  void VisEjendomme() override;
  bool AktieIndModal() const { return aktieIndModal_; }
  // "&Grænser og satser": the view made once, shown after a forced calculation succeeded.
  tax_forms::TfSatser* mGrSatsClick();
  // "&Importér data fra komma-fil..."
  void mImport3Click();
  tax_forms::TfSatser* Satser() const { return satser_; }
  // The estate of a deceased person as the program holds it for its run (the current estate block and
  // the statement last computed).
  tax_forms::SkiftetBo& Bo() { return *skiftetBo_; }
  // "Skiftet b&o": the estate input window of the deceased person (chosen when both died); shown again
  // while it exists; nullptr when refused, cancelled or not made.
  tax_forms::TfInputVindue* mSkiftetboClick();
  tax_forms::TfInputVindue* SkiftetBoVindue() const { return skiftetBoVindue_; }
  int SkiftetBoPerson() const { return skiftetBoPerson_; }
  // "&Årsopgørelse Skiftet bo": the estate statement of the deceased person, made once and shown.
  tax_forms::TfSkiftetBoRes* mBerSkiftetBoClick();
  tax_forms::TfSkiftetBoRes* SkiftetBoRes() const { return skiftetBoRes_; }
  // The result window of the kind, made once and shown; every calculation refreshes it. An activation
  // stores its window number and calculates when no calculation is current.
  tax_forms::TfResultatVindue* AabnResultatVindue(tax_forms::ResultatVindueArt art);

  // HovedvindueVisning
  void SaetTitel(const std::string& titel) override;
  void AnvendMenuTilstand(const MenuTilstand& m) override;
  void AktiverHovedmenuer() override;
  void VisStartside() override;
  void SkjulStartside() override;
  void FokuserHovedvindue() override;
  int SkaermHoejde() override;
  void OpdaterFilmenu() override;
  std::optional<std::string> SpoergKundenummer(const std::string& titel,
                                               const std::function<bool(std::string&)>& kontrol) override;
  std::optional<std::string> SpoergTastNr(const std::string& aarCiffer,
                                          const std::function<bool(std::string&)>& kontrol) override;
  std::optional<std::string> VaelgAabenFil(const FilDialog& d) override;
  std::optional<std::string> VaelgGemFil(const FilDialog& d) override;
  bool SpoergBeregningstype(int spoergsmaal, bool& kontrollerIkkeIgen) override;
  PostdataVentedialog& Ventedialog() override;
  bool SpoergInputVinduer() override;
  void LukAlleInputVinduer() override;
  void InputVinduerEfterGem() override;
  bool InputVinduerFoerGem() override;
  void BeregningOpdateret() override;
  void BeregningAfvist(const tax_calc::KontrolRapport& r) override;
  void AfslutProgram() override;
  // The session ends (a signal): open dialogs end as Cancel ends them, a module at work on the customer
  // is waited for, and the program closes as "Nej" to saving closes it, without a question.
  void AfslutVedSignal();
  void ModulStartet(bool skjul) override;
  void ModulSluttet() override;
  void VisHovedvindue() override;
  void BehandlHaendelser() override;
  void Senere(std::function<void()> arbejde) override;
  void Bip() override;

  // ---- the commands of the command table (main_form_kommandoer.cpp)

  // The window of a kind of the window registry, nullptr while it does not exist.
  QWidget* VindueAfArt(int kind) const;
  // The paid-taxes (15), tax-card (17), losses (13), limited liability (14), part-year (28), researcher
  // (29) and supplementary return (30) windows: the window-opening routine with the registry's estate check.
  tax_forms::TfInputVindue* AabnVindueAfArt(int kind);
  // "&Beregn skat": the caption says "genberegner..." while the forced calculation runs.
  void mBeregnClick();
  // The result windows: the estate check in display mode, then only after a forced calculation.
  tax_forms::TfResultatVindue* mResultatVindueClick(tax_forms::ResultatVindueArt art);
  void mKvikIndClick();
  void mSkVaIndClick();
  void mReorgUnderClick();
  void mNulstilClick();
  void mXmlEksportClick();
  void mFjernPrClick();
  // "&Udenlandsk indkomst...": the foreign-income overview, modal, with the foreign help while it is open;
  // fraLandeDialog when the property window's country link asks for it.
  void mUdlaIndClick(bool fraLandeDialog);
  // "Overfør data fra &tidligere år..." (main_form_overfoersel.cpp).
  void mOver1Click();
  // The year-conversion library lies beside the program.
  static bool KonverteringTilgaengelig();
  // The property window's transfer of one property; nullptr without the library.
  tax_forms::EjendomOverfoerer* EjendomsOverfoerer();
  // The losses window's transfer buttons: art 0 the ordinary losses, 1 the source-limited ones.
  bool OverfoerUnderskud(int art);
  HjaelpStyring& Hjaelp() { return hjaelp_; }
  // The help window on a topic of the help folder, or the message that there is none.
  void VisHjaelpEmne(const std::string& fil, int emne);
  // Tests: called while "&Beregn skat" calculates; the tax kind "Beregningstype" answers; the XML file.
  std::function<void()> VedBeregning;
  std::function<std::optional<std::uint8_t>(std::uint8_t)> VaelgBeregningstype;
  std::function<std::string()> VaelgXmlFil;
  // Tests: the desktop's file manager, handed the file or folder it is to show.
  std::function<void(const std::string&)> VisFil;

 protected:
  void miOpenClick() override;
  void miPrintClick() override;
  void miPreviewClick() override;
  void miArrangeClick() override;
  void miCloseActiveWindowClick() override;
  void miWindowListClick() override;
  void miSystemInformationClick() override;
  void miCloseAllWindowsClick() override;
  void miNewClick() override;
  void miSaveClick() override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BygKommandoer();
  void BygKommandoTabel();
  std::map<std::string, std::function<void()>> Haandteringer();
  QMenu* KommandoMenu(const std::string& sti);
  void InstallerHjaelp();
  bool LukInputVinduerHvisMuligt();
  bool VidereIKaede(int kind, int kolonne);
  void RedigerHovedFod(bool hoved);
  void EIndberet(int person);
  // The open customer's XML export into fil; a failure is told, and false.
  bool EksporterXml(const std::string& fil, int person, bool medModulData);
  void VisIFilhaandtering(const std::string& sti);
  QMenu* popup_ = nullptr;
  std::set<QAction*> utilgaengelige_;
  std::map<int, QPointer<tax_forms::TfInputVindue>> andreVinduer_;
  HjaelpStyring hjaelp_;
  void BygVinduesKommandoer();
  // The tool bar tbaSDI (main_form_vaerktoej.cpp): its buttons run the commands of the menus and follow
  // their enabling; which of them show is the menu state's.
  void BygVaerktoejslinje();
  // "&Fil" in its order: the customer, saving and sending, printing, the calculation, the recent
  // customers, and leaving the program last.
  void OrdnFilmenu();
  // "&Rediger" and "&Beregninger" in the order of the command table, in groups; a command the table
  // puts in one of them (the sibling modules) is moved there.
  void OrdnMenuer();
  // The image of "Forskudsskat/slutskat..." by the calculation kind (103 final, 32 preliminary tax).
  void VisBeregningstypeBillede(int billede);
  void BygSystemKommandoer();
  void BygModulKommandoer();
  void BygGaaTilMenu();
  // "&Datahåndtering": the R75 import of each person.
  void BygDataKommandoer();
  // "&Datahåndtering", made by the first that needs it.
  QMenu* Datamenu();
  void StartKanal();
  tax_forms::VindueMiljoe InputMiljoe();
  // Enter on the last row of the window of the kind: on to the next window of the chain.
  bool Videre(int kind, int kolonne);
  // The window shown as the only one that takes input (the menus, the tool bar and the other windows
  // disabled) until it is closed and freed.
  void VisModalt(QWidget* vindue);
  // The open input windows in the area.
  std::vector<tax_forms::TfInputVindue*> InputVinduer();
  // The deceased person of an estate command: refused for a customer without a customer number, else
  // chosen when both died; 0 for none.
  int VaelgAfdoed(bool indtast, const char* omraade);

  std::unique_ptr<TMainFormModel> model_;
  TfAppStartDialog* startside_ = nullptr;
  ui::OnlineMenu* online_ = nullptr;
  std::unique_ptr<TfLinkWaitDlg> ventedialog_;
  std::map<std::string, QAction*> kommandoer_;
  std::vector<QAction*> historikPunkter_;
  QAction* actRedigerkunde_ = nullptr;
  std::unique_ptr<platform::ChannelServer> kanal_;
  ui::ChannelNotifier* notifier_ = nullptr;
  std::map<std::uint16_t, Beskedhaandtering> beskeder_;
  std::map<int, QPointer<tax_forms::TfInputVindue>> indkomstVinduer_;
  // The business-amounts window that is starting the business module: hidden, not closed, meanwhile.
  QPointer<tax_forms::TfFirmaInd> virkStarter_;
  QAction* fjernVirk_ = nullptr;
  void ForbindVirksomhedsmodul(tax_forms::TfFirmaInd& vindue);
  void StartVirksomhedsmodulFra(tax_forms::TfFirmaInd& vindue);
  // The business-amounts window of the command: the open one, or one made hidden (lav answers whether
  // it was made here).
  tax_forms::TfFirmaInd* FirmaVindue(bool& lavet);
  QPointer<tax_forms::TfSatser> satser_;
  std::shared_ptr<tax_forms::EjendomOverfoerer> ejendomOverfoerer_;
  QMenu* gaaTil_ = nullptr;
  std::unique_ptr<tax_forms::SkiftetBo> skiftetBo_;
  tax_forms::ResultatTabelKontekst resultatKontekst_;
  QPointer<tax_forms::TfInputVindue> skiftetBoVindue_;
  int skiftetBoPerson_ = 0;
  QPointer<tax_forms::TfSkiftetBoRes> skiftetBoRes_;
  std::array<QPointer<tax_forms::TfResultatVindue>, 4> resultatVinduer_;
  bool aktiverer_ = false;
  bool vist_ = false;
  bool aktieIndModal_ = false;  // FAktieIndModal
  bool lukker_ = false;
  bool sluttedeVedSidsteVindue_ = false;  // the application's setting while a sibling runs and this window is hidden
  static inline bool udenBruger_ = false;
};

}  // namespace quarel::tax_shell
