#include "tax_shell/hovedvindue.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "base/dates.h"
#include "base/file_copy.h"
#include "base/file_tests.h"
#include "base/kommune_tabeller.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/postal_data.h"
#include "base/settings.h"
#include "base/shared_file.h"
#include "base/strm_dsk.h"
#include "base/sys_ini.h"
#include "base/sys_regi.h"
#include "base/texts.h"
#include "base/vaerdipapir_program.h"
#include "base/version_info.h"
#include "customer_data/beregning_kobling.h"
#include "customer_data/felt_katalog.h"
#include "customer_data/helaars_omregning.h"
#include "customer_data/kunde_filnavne.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/prvd_container.h"
#include "customer_data/prvd_small_blocks.h"
#include "customer_data/program_environment.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/start_options.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "platform/codec.h"
#include "platform/file_info.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "platform/windows_path.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_calc/core/program_binding.h"
#include "tax_calc/foreign/udland_resultat.h"
#include "tax_calc/results/record_reset.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_forms/property/ejendom_kontrol.h"
#include "tax_shell/genvej.h"
#include "tax_shell/indstillinger.h"
#include "tax_shell/kunde_gemning.h"
#include "tax_shell/modulkobling.h"
#include "tax_shell/r75_kommando.h"
#include "tax_shell/stoetterutiner.h"
#include "tax_shell/tjenester.h"
#include "ui/core/crash_report.h"
#include "ui/core/crash_report_viewer.h"

namespace quarel::tax_shell {

namespace cd = customer_data;
namespace fs = std::filesystem;

Hovedtilstand Hoved;

namespace {

TMainFormModel* gAktuelt = nullptr;

platform::UserInteraction& UI() { return platform::userInteraction(); }

// A new customer has no file yet: what is told about it once is told about it by a mark of its own.
std::string NyKundeMaerke() {
  static int nye = 0;
  return "(ny kunde " + std::to_string(++nye) + ")";
}

void Besked(platform::MessageKind art, const std::string& tekst) {
  UI().showMessage(art, platform::applicationTitle(), tekst);
}

platform::Answer Spoerg(platform::MessageKind art, const std::string& tekst, unsigned knapper,
                        platform::Answer standard) {
  return UI().ask(art, platform::applicationTitle(), tekst, knapper, standard);
}

bool FilFindes(const std::string& sti) {
  std::error_code ec;
  return !sti.empty() && fs::is_regular_file(sti, ec);
}

bool MappeFindes(const std::string& sti) {
  std::error_code ec;
  return !sti.empty() && fs::is_directory(sti, ec);
}

// A file nobody may write: no write permission at all (the read-only attribute, which binds the
// administrator too), or none for this user.
bool Skrivebeskyttet(const std::string& sti) {
  struct stat st {};
  if (::stat(sti.c_str(), &st) != 0) return false;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(sti.c_str(), W_OK) != 0;
}

std::string FilNavnAf(const std::string& sti) { return fs::path(sti).filename().string(); }

std::string MappeAf(const std::string& sti) {
  const auto p = sti.find_last_of('/');
  return p == std::string::npos ? std::string() : (p == 0 ? "/" : sti.substr(0, p));
}

// A name's extension of four characters whose year digit is not this year's becomes ".4D1".
std::string MedAarsEndelse(const std::string& navn) {
  const auto punkt = navn.rfind('.');
  if (punkt == std::string::npos || navn.size() - punkt != 4) return navn;
  const std::string endelse = navn.substr(punkt + 1);
  if ((endelse[1] != 'D' && endelse[1] != 'd') || endelse[0] == kAarCiffer[0]) return navn;
  return navn.substr(0, punkt) + "." + kAarCiffer + "D1";
}

bool TestKoersel() {
  const auto& k = cd::Koersel;
  return k.TestBeregningKoersel || k.TestEnKundeKoersel || k.OverfoerselKoersel;
}

int KommandolinjeTilstand() {
  const std::string& w = cd::RTParam.WhereTo;
  return w.size() == 1 && w[0] >= '0' && w[0] <= '9' ? w[0] - '0' : -1;
}

}  // namespace

void SaetKundeAendret(bool aendret) {
  if (gAktuelt != nullptr)
    gAktuelt->SetModified(aendret);
  else
    Hoved.KundeAendret = aendret;
}

TMainFormModel* AktueltHovedvindue() { return gAktuelt; }

// ---- construction

TMainFormModel::TMainFormModel(HovedvindueVisning& visning, const std::vector<std::string>& argv)
    : visning_(visning) {
  gAktuelt = this;
  cd::LaesKommandolinje(cd::RTParam, argv);
  platform::setApplicationTitle(kProgramTitel);

  Hoved = Hovedtilstand{};
  Hoved.Brugermappe = platform::joinPath(platform::userProfileFolder(), ".quarel");
  // It holds the logs, the crash report and the exports for the outside programs, with CPR numbers.
  if (!platform::ensurePrivateFolderTree(Hoved.Brugermappe))
    throw base::Exception("Kan ikke oprette bibliotek: " + Hoved.Brugermappe);
  SetModified(false);
  try {
    base::WriteStrToRegDB(0, base::CommonSettingsRegKey("DataPlaceringer"), "LogFilSti", Hoved.Brugermappe);
  } catch (const std::exception&) {
    // The log then stays where the programs look by default: the same folder.
  }
  Hoved.FejlrapportFil = platform::joinPath(Hoved.Brugermappe, std::string(kProgramNavn) + ".RIP");
  // Only the report itself is emptied, never a file that a link at its name leads to.
  if (ui::crash::ReportSize(Hoved.FejlrapportFil) > 25'000) {
    platform::File rapport;
    rapport.open(Hoved.FejlrapportFil, platform::FileAccess::Write, platform::FileShare::DenyNone,
                 platform::FileDisposition::CreateAlways);
  }
  Hoved.VersionsTekst = std::string(kProgramTitel) + ". Version " + base::GetFileVersionStr() + " ";
  ui::crash::SetReportPath(Hoved.FejlrapportFil);
  ui::crash::SetHeaderText(Hoved.VersionsTekst);

  if (cd::XmlResultatfil.empty()) {
    if (const auto& vk = ShellTjenester().versionskontrol)
      if (!vk->Koer(false)) vk->VaelgPlan();
  }

  Indstillingsmappe = platform::settingsFolder();
  if (!platform::ensureFolder(Indstillingsmappe)) throw base::Exception("Kan ikke oprette: " + Indstillingsmappe);
  cd::IndstillingsMappe = Indstillingsmappe;
  cd::IndlaesSystemOpsaetning();
  cd::SaetBackupNoegleSuffiks(cd::kIndkomstAarTekst);
  cd::GendanKundefilVedStart();

  // The program's calculation, bound to the customer's work areas.
  beregning_ = std::make_unique<tax_calc::Beregning>(cd::Omraader());
  tax_calc::ForbindBeregningOgKundedata(*beregning_, [] { SaetKundeAendret(true); });
  // The properties are checked before every calculation, as the property window knows them.
  tax_forms::ForbindEjendomsKontrol(*beregning_);
  ShellTjenester().modulkobling = std::make_shared<TModulkobling>(*beregning_);

  // The shipped default data folder below the user's home folder is made on the first start, as an
  // installation would.
  const std::string standardData = platform::mapWindowsPath(
      base::IniReadStr(Faellesinifil(), "PathSetting", "DefaultDataSti", ""));
  if (!standardData.empty() && cd::Stier.DataSti == standardData && !MappeFindes(standardData))
    platform::ensureFolder(standardData, 0700);

  brugKundeliste_ = SkalBrugeKundeliste();
  SaetKundelisteDatamappe(brugKundeliste_);
  if (brugKundeliste_ && !cd::RTParam.Kundefil.empty() && !cd::RTParam.Kundemappe.empty() &&
      !base::SameFile(cd::RTParam.Kundemappe, DataMappe())) {
    Besked(platform::MessageKind::Error,
           std::string("Quarel:Zori ") + cd::kIndkomstAarTekst + " er indstillet til at benytte kundeliste - med " +
               "datafiler placeret i \"" + DataMappe() + "\".\n\r" +
               "Programmet kan ikke arbejde med den valgte kundefil fordi den er anderledes placeret");
    cd::RTParam.Kundefil.clear();
    cd::RTParam.Kundemappe.clear();
  }

  const std::string windows = platform::windowsFolder();
  std::error_code ec;
  for (const char* maske : {"KWSK*.INI", "QVSKAT*.INI"})
    for (const auto& e : fs::directory_iterator(windows, ec))
      if (base::MatchWildcard(base::UpperStr(e.path().filename().string()), maske)) tidligereGenerationer_ = true;
  Hoved.VinduesSkift = false;
  Hoved.AutoEnter = base::ReadBoolSetting(0, "", 1, "DefaultSetting", "AutoEnter", base::GetProgIniName(),
                                          "DefaultSetting", "AutoEnter", false, false);
  try {
    base::WriteStrToRegDB(0, base::GetAppRegKey("ProgramInfo"), "InstalledIn", platform::programFolder());
    base::WriteStrToRegDB(0, base::GetAppRegKey("ProgramInfo"), "Version", base::GetFileVersionStr());
    if (tidligereGenerationer_) base::IniWriteStr("", "ExePath", "InstalledIn", platform::programFolder());
    if (tidligereGenerationer_) RegistrerGamleProgrammer();
  } catch (const std::exception&) {
    // Only older programs read these.
  }
  Hoved.AlwaysMax = base::ReadBoolSetting(0, "", 1, "DefaultSetting", "AlwaysMax", base::GetProgIniName(),
                                          "DefaultSetting", "AlwaysMax", false, false);
  FKundeAaben = false;
  FIkkeGemt = true;
  FNyArbejdskopi = true;
  Hoved.OperatoerInitialer.clear();
  FStartTilstand = 3;

  // The start page and the recent files of the file menu.
  startside_ = std::make_unique<TAppStartDialogModel>();
  startside_->Year = cd::kIndkomstAarTekst;
  startside_->VisibleObjects = votCreateNew | votOpen | votLastUsed;
  startside_->DialogStyle = TDialogStyleType::dsNewStyle;
  startside_->HelpContext = 300;
  startside_->Captions.Caption_CreateNew = "Oprettelse af ny kunde";
  startside_->Captions.Caption_CreateNewAction = "Opret kunde";
  startside_->Captions.Caption_Open = "Åbn eksisterende";
  startside_->Captions.Caption_OpenAction = "Åbn kunde";
  startside_->Captions.Caption_LastUsed = "Senest benyttede kunde";
  startside_->LastUsedObj().SetFileCount(5);
  startside_->ActionEvent = [this](const TActionObj& a) { StartsideHandling(a); };
  historik_.HistoryCount = 5;
  historik_.SavePath = true;
  historik_.OnGetMenuText = [](const std::string& fil) { return "Kundenr. " + FilNavnAf(fil); };
  // The entries read as the number and the file name are written, not in the component's lower case.
  historik_.CharCase = TFileHistory::TCharCase::ccAsIs;
  historik_.OnChange = [this] { visning_.OpdaterFilmenu(); };
  historik_.SetIniSectionName("AppStartDialog");

  // The postal data: parsed while the program starts; the commands that need them wait.
  postdata_ = std::make_unique<Postdata>();
  postdata_->OnKlar = [this] { SaetMenuTilstand(FKundeAaben); };
  postdata_->Start(cd::Stier.SystemSti, kIndkomstAar);

  SpoergOmStandardBeregningstype(
      [this](int spm, bool& ikkeIgen) { return visning_.SpoergBeregningstype(spm, ikkeIgen); });
  try {
    KopierGamleToptekster();
  } catch (const std::exception&) {
    // The 2007 program's headers are a convenience; the program starts without them.
  }
  OpdaterFiltre();
  OpdaterTitel("");
}

TMainFormModel::~TMainFormModel() {
  if (AktuelModulkobling() != nullptr) ShellTjenester().modulkobling.reset();
  if (beregning_) tax_calc::AfbrydBeregningOgKundedata(*beregning_);
  if (gAktuelt == this) gAktuelt = nullptr;
}

std::string TMainFormModel::KommandolinjeKundefil() const {
  const auto& r = cd::RTParam;
  if (r.Kundefil.empty()) return {};
  return r.Kundemappe.empty() ? r.Kundefil : platform::joinPath(r.Kundemappe, r.Kundefil);
}

// ---- state

void TMainFormModel::SetModified(bool aendret) {
  FKundeAendret = aendret;
  Hoved.KundeAendret = aendret;
  OpdaterTitel(FKundeFilNavn);
}

bool TMainFormModel::IsModified() const { return FKundeAendret || Hoved.KundeAendret; }

void TMainFormModel::OpdaterTitel(const std::string& navn) {
  FKundeFilNavn = navn;
  const std::string kundeNavn = cd::BeregningsomraaderOprettet() ? cd::Omraader().stamdata.Navn(1) : std::string();
  const bool medFil = !navn.empty() && FKundeAaben && !FIkkeGemt;
  titel_ = HovedvindueTitel(platform::applicationTitle(), navn, FKundeAaben, FIkkeGemt, IsModified(), kundeNavn);
  if (!medFil) FKundeFilNavn.clear();
  visning_.SaetTitel(titel_);
}

void TMainFormModel::SaetMenuTilstand(bool aabenKunde) {
  // The fresh customer of the start and of a closed one is nobody's yet: what works on a customer waits until
  // one is created or opened.
  const bool aaben = aabenKunde && !FTomKunde;
  MenuGrundlag g;
  g.aaben = aaben;
  g.ikkeGemt = FIkkeGemt;
  const Tjenester& t = ShellTjenester();
  if (cd::BeregningsomraaderOprettet()) {
    const cd::Beregningsomraader& omr = cd::Omraader();
    const cd::StamdataRecType& sd = omr.stamdata;
    if (t.doedsbo) {
      g.indtastningTilladtVedBo = t.doedsbo->ErIndtastningTilladtVedBo(sd);
      g.skiftetBoValgt = t.doedsbo->ErSkiftetBoValgt(sd);
    }
    g.begraensetSkattepligtig = sd.FBegrSkpl();
    g.begrFelterTomme = BegrSkattepligtFelterTomme(omr.skatRec);
    g.aktieFelterTomme = AktieFelterTomme(omr.skatRec);
    g.soemandsFelterTomme = SoemandsFelterTomme(omr.skatRec);
    g.delaarsBeregning = cd::ErDelaarsBeregning(1, sd) || cd::ErDelaarsBeregning(2, sd);
    g.forsker = sd.Pgf48E(1) || sd.Pgf48E(2);
    for (int p = 1; p <= 2; ++p) g.personKommando[p - 1] = PersonKommandoAktiv(p, aaben, sd);
    // An open customer's commands follow its own kind, saved or not; without a customer the kind new ones get.
    if (beregning_)
      g.beregningstype = FIkkeGemt && !aaben ? tax_calc::LaesBeregningstype() : tax_calc::HentBeregningstype(*beregning_);
    if (const cd::TPrvdSkatKundeObj* k = omr.kundeData.get()) {
      g.udlandsindkomst = k->GetUdlandActive() != 0;
      g.brugerVirksomhedsmodul = k->KundeObj().VirkActive == 1;
      g.afhaengigVaerdipapir = k->AnlaegActive != 0;
      if (!vaerdipapirFil_.empty() && vaerdipapirFil_ == KundeSti()) g.vaerdipapirPunkt = vaerdipapirPunkt_;
      g.regnskabTilknyttet = k->PRActive != 0;
    }
  }
  g.kundeliste = brugKundeliste_;
  g.standardVaerktoejslinje = LaesToolbarStandard();
  g.testKommandoer = cd::TestKoersel;
  g.harStamdatavindue = t.stamdata != nullptr && postdata_ && postdata_->Klar();
  g.harKundelistevindue = t.kundeliste != nullptr;
  g.harRegnskabsprogram = ErProgramfil(SoeskendeSti(kRegnskabsprogram));
  std::string vaerdipapir;
  base::FindVaerdipapirProgram(false, vaerdipapir);
  g.harVaerdipapirprogram =
      !vaerdipapir.empty() && ErProgramfil(platform::resolvePathCase(platform::mapWindowsPath(vaerdipapir)));
  g.andreAar = !andreAar_.empty();
  menu_ = BeregnMenuTilstand(g);
  visning_.AnvendMenuTilstand(menu_);
}

bool TMainFormModel::LukInputVinduer() {
  if (!visning_.SpoergInputVinduer()) return false;
  visning_.LukAlleInputVinduer();
  return true;
}

void TMainFormModel::TilfoejSenestBrugt() {
  const std::string sti = KundeSti();
  if (!FilFindes(sti)) return;
  startside_->TilfoejSenestBrugt(sti);
  historik_.TilfoejFil(sti);
}

void TMainFormModel::OpdaterFiltre() {
  const std::string filter = MappeFilter(brugKundeliste_);
  startside_->SaetFilter(filter);
  historik_.SaetFilter(filter);
}

std::string TMainFormModel::KundeSti() const {
  return platform::joinPath(DataMappe(), cd::KundeTilstand.AktuelFilnavn);
}

bool TMainFormModel::AdvarLangSti(const std::string& sidsteSaetning) {
  const std::string sti = platform::joinPath(DataMappe(), cd::KundeTilstand.AktuelFilnavn);
  if (platform::utf8Length(sti) <= kMaksStiLaengde) return false;
  Besked(platform::MessageKind::Warning,
         "Samlet længde af sti+filnavn er for lang. Programmet håndterer max. 80 tegn.\r\rAngivet sti+filnavn: " + sti +
             "\r\r" + sidsteSaetning);
  return true;
}

// ---- the first activation

void TMainFormModel::FormActivate() {
  auto& r = cd::RTParam;
  if (FFoersteAktivering) {
    // 1: without the customer list the command line's file names the data folder.
    if (!brugKundeliste_ && !r.Kundefil.empty()) {
      if (!r.Kundemappe.empty() && !base::SameFile(r.Kundemappe, DataMappe())) SaetDataMappe(r.Kundemappe);
      if (r.Kundemappe.empty() && r.WhereTo == "4") {
        r.Kundefil.clear();
        r.WhereTo.clear();
      }
    }
    // 2: the menu entry, offered once; a test run has nobody to offer it to and leaves the offer for the
    // user's own first start.
    if (!TestKoersel()) {
      if (!GenvejFindes() && SpoergOmGenvej() &&
          Spoerg(platform::MessageKind::Information, "Ønsker du at oprette en genvej i Start-menuen?",
                 platform::Yes | platform::No, platform::Answer::Yes) == platform::Answer::Yes &&
          !OpretGenvej(platform::programPath(), platform::programFolder()))
        Besked(platform::MessageKind::Information,
               "Programmet kan ikke oprette en genvej. Opret evt. selv en genvej til programmet.");
      // Unanswered at the session's end, the offer stands for the next start; the end itself is the
      // signal's handling, and nothing more is asked on the way to it.
      if (platform::sessionEnded()) return;
      SpoergIkkeOmGenvej();
    }
    // 3
    const bool switches = r.ParamAngivet != 0 && r.SFlag == 0;
    if (switches) {
      if (!r.Initialer.empty()) Hoved.OperatoerInitialer = r.Initialer;
      if (KommandolinjeTilstand() >= 0) FStartTilstand = static_cast<std::uint8_t>(KommandolinjeTilstand());
    }
    // 5
    const bool fraModul = FStartTilstand == 4 && !r.Kundefil.empty();
    if (!fraModul && !TestKoersel()) visning_.VisStartside();
    visning_.FokuserHovedvindue();
    SaetMenuTilstand(false);
    // 7: the login, unless a sibling program named the operator.
    if ((r.ParamAngivet == 0 || r.SFlag != 0) && r.Initialer.empty()) {
      if (const auto& login = ShellTjenester().login) {
        std::string initialer;
        if (login->Logon(initialer)) {
          Hoved.OperatoerInitialer = platform::utf8Truncate(initialer, 3);
        } else if (platform::sessionEnded()) {
          return;
        } else {
          visning_.SkjulStartside();
          Afslut();
          FLoginAfvist = true;
          visning_.AfslutProgram();
          return;
        }
      }
    }
    r.Initialer = Hoved.OperatoerInitialer;
    // 8
    if (const auto& f = ShellTjenester().filtilknytning) f->Registrer();
    // 9
    if (switches && FStartTilstand == 4 && !r.Kundefil.empty()) {
      if (brugKundeliste_) {
        OpdaterTitel(r.Kundefil);
      } else {
        FStartTilstand = 3;
        r.Kundefil.clear();
      }
    }
    // 10
    if (!cd::KontrollerDataSti(brugKundeliste_)) {
      Afslut();
      visning_.AfslutProgram();
      return;
    }
    cd::KontrollerStihenvisninger();
    FFoersteAktivering = false;
    // 11
    try {
      if (FStartTilstand == 0) {
        AabnKundeKommando();
      } else if (FStartTilstand == 3) {
        NyFriskKunde();
        if (!r.Kundefil.empty()) AabnKundefil(KommandolinjeKundefil(), false);
      } else if (FStartTilstand == 4) {
        AabnKundefil(KommandolinjeKundefil(), false);
      }
    } catch (const std::exception& e) {
      // A test run has nobody to show the load's error to: its dispatch below ends it with the reason.
      if (!TestKoersel()) throw;
      std::fprintf(stderr, "%s: %s\n", kProgramNavn, e.what());
    }
    visning_.FokuserHovedvindue();
  }
  // The run ends the program; an activation that comes before the end runs nothing twice.
  if (!FLoginAfvist && TestKoersel() && !testKoert_) {
    testKoert_ = true;
    if (const auto& t = ShellTjenester().testkoersel) t->KoerTestTilstand(r.ZVaerdi);
  }
  OpdaterTitel(FKundeAaben && !FIkkeGemt ? cd::KundeTilstand.AktuelFilnavn : FKundeFilNavn);
}

void TMainFormModel::NyFriskKunde() {
  cd::Beregningsomraader& omr = cd::Omraader();
  omr.kundeData->PRActive = 0;
  omr.kundeData->AnlaegActive = 0;
  cd::InitNyStamdata(omr.stamdataObj, 0, cd::KundeTilstand.KommuneSatserEndelige, cd::kIndkomstAarTekst, 0,
                     Hoved.OperatoerInitialer);
  NulstilHeleSkatteRecord();
  beregning_->KirkeSatsKunde = NyKundeMaerke();
  FKundeAaben = true;
  FTomKunde = true;
  SaetMenuTilstand(true);
  // The fresh customer is none of the user's requests: a failure of the data is told to the one that needs them.
  if (VentPaaPostdata(true, false)) cd::SaetBeregningsParametre();
}

void TMainFormModel::StartsideHandling(const TActionObj& handling) {
  if (FLoginAfvist) return;
  switch (handling.Action) {
    case TActionType::atCreateNew:
      FStartTilstand = 1;
      miNewClick();
      break;
    case TActionType::atOpen:
      FStartTilstand = 0;
      AabnKundeKommando();
      break;
    case TActionType::atLastUsed:
      if (handling.FileObj && (!IsModified() || SpoergGemAendringer("Ønskes ændringerne gemt før indlæsning af ny kunde?")))
        AabnKundefil(handling.FileObj->FileName, false);
      break;
    default:
      break;
  }
  visning_.AktiverHovedmenuer();
}

void TMainFormModel::FilHistorikKlik(int position) {
  const std::string fil = historik_.HentFil(position - 1);
  if (fil.empty() || !LukInputVinduer()) return;
  if (IsModified() && !SpoergGemAendringer("Ønskes ændringerne gemt før indlæsning af ny kunde?")) return;
  AabnKundefil(fil, false);
}

// ---- closing the program

bool TMainFormModel::FormCloseQuery() { return visning_.SpoergInputVinduer(); }

bool TMainFormModel::FormClose() {
  auto& t = cd::KundeTilstand;
  if (IsModified()) {
    const platform::Answer svar = Spoerg(platform::MessageKind::Warning,
                                         "Kundedata er ændret, men ikke gemt. \r\n\r\nØnskes ændringerne gemt før afslutning?",
                                         platform::Yes | platform::No | platform::Cancel, platform::Answer::Yes);
    if (svar == platform::Answer::Cancel) return false;
    if (svar == platform::Answer::Yes) {
      FNyArbejdskopi = false;
      if (!Gem() || IsModified()) return false;
    } else {
      SetModified(false);
      if (cd::ErKundeValgt()) cd::GendanArbejdskopi(DataMappe(), t.AktuelFilnavn);
    }
  }
  RydOpVedAfslutning();
  return true;
}

void TMainFormModel::AfslutUdenSpoergsmaal() {
  auto& t = cd::KundeTilstand;
  if (IsModified()) {
    SetModified(false);
    if (cd::ErKundeValgt()) cd::GendanArbejdskopi(DataMappe(), t.AktuelFilnavn);
  }
  RydOpVedAfslutning();
}

void TMainFormModel::RydOpVedAfslutning() {
  auto& t = cd::KundeTilstand;
  if (cd::ErKundeValgt()) cd::RydKundeTekstfiler(base::FjernEndelse(t.ValgtNavn), true, DataMappe());
  // Only the temporary files of this process go: other programs of the user share the folder.
  if (!t.TempKundefil.empty()) {
    base::EraseFileOk(platform::joinPath(DataMappe(), t.TempKundefil));
    base::EraseFileOk(platform::joinPath(cd::TempMappe, t.TempKundefil));
  }
  // A module still at work on the file keeps them: its run may need the backup.
  if (!ModulKoerer) {
    cd::SletArbejdskopi(DataMappe(), t.AktuelFilnavn);
    cd::SletKundefilBackup();
  }
  if (base::ErTmpFil(t.AktuelFilnavn)) base::EraseFileOk(KundeSti());
  if (!brugKundeliste_) {
    bool advaret = false, ok = true;
    base::WriteStrSetting(true, 0, "", 0, "Kundeliste", "DataSti", true, "", "", "", DataMappe(), advaret, ok);
  }
  Afslut();
}

void TMainFormModel::Afslut() {
  try {
    visning_.LukAlleInputVinduer();
    cd::VaelgOgLaasKunde(false);
    if (!FKundeFilNavn.empty()) GemGenaabningsKunde(FKundeFilNavn);
  } catch (const std::exception&) {
    // The program ends either way.
  }
}

// ---- loading

void TMainFormModel::FjernIndlaesteKunde() {
  auto& t = cd::KundeTilstand;
  t.ValgtNavn.clear();
  cd::VaelgOgLaasKunde(false);
  cd::SaetLaasFilnavn();
  cd::SaetKundeDataObj(std::make_unique<cd::TPrvdSkatKundeObj>());
  NulstilHeleSkatteRecord();
  FKundeAaben = false;
  SaetMenuTilstand(false);
  OpdaterTitel("");
}

bool TMainFormModel::LaasKunde() {
  cd::VaelgOgLaasKunde(true);
  if (cd::ErKundeValgt()) return true;
  // Refused with its own message: nothing of the file has been read or written.
  FjernIndlaesteKunde();
  return false;
}

int TMainFormModel::IndlaesKunde(std::string filNavn) {
  auto& t = cd::KundeTilstand;
  cd::Beregningsomraader& omr = cd::Omraader();
  filNavn = MedAarsEndelse(filNavn);
  // A customer file is found whatever the case of its name (a file copied from another machine).
  if (!filNavn.empty() && filNavn.find('/') == std::string::npos && !FilFindes(platform::joinPath(DataMappe(), filNavn)))
    filNavn = fs::path(platform::resolvePathCase(platform::joinPath(DataMappe(), filNavn))).filename().string();
  FKundeAaben = false;
  SaetMenuTilstand(false);
  OpdaterTitel("");

  const std::string forrige = t.ValgtNavn;
  t.ValgtNavn = filNavn;
  if (!forrige.empty() && forrige != filNavn) {
    cd::SletArbejdskopi(DataMappe(), forrige);
    cd::SletKundefilBackup();
  }
  cd::SaetLaasFilnavn();
  AdvarLangSti("Du skal flytte dine data. Programmet forsøger at indlæse kundefilen, men du risikerer tab af data.");
  if (filNavn.empty()) {
    cd::VaelgOgLaasKunde(false);
    AfslutIndlaesning(false);
    return 0;
  }

  if (!cd::XmlResultatfil.empty()) {
    // A batch run works on a copy: the customer's own file is never changed.
    int k = 1;
    std::string kopi;
    do kopi = "TEMP" + std::to_string(k++) + "_" + filNavn;
    while (FilFindes(platform::joinPath(DataMappe(), kopi)));
    if (base::CopyFileKeepDate(platform::joinPath(DataMappe(), filNavn), platform::joinPath(DataMappe(), kopi), false))
      FTempKopi = platform::joinPath(DataMappe(), kopi);
    base::SkrivLogLinje("", "INFO Orginal kundefil: " + filNavn, false);
    base::SkrivLogLinje("", "INFO Temp kundefil: " + kopi, false);
    t.ValgtNavn = kopi;
    cd::SaetLaasFilnavn();
  }

  // The lock first: everything below may write the file.
  if (!LaasKunde()) return 0;
  if (!FilFindes(KundeSti())) return ManglendeKunde(filNavn);
  if (platform::ownedByAnotherUser(KundeSti()))
    Besked(platform::MessageKind::Warning,
           cd::AndenBrugersKundefilTekst(KundeSti()) +
               "\r\n\r\nDu kan se og udskrive kunden. Vil du arbejde videre med den, så gem den under et nyt "
               "kundenummer med \"Gem kunde som\".");

  const std::string sti = KundeSti();
  beregning_->KirkeSatsKunde = sti;
  // The rates of the customer's municipality come from the postal data: without them the customer is not
  // opened, and the wait has told why.
  if (!VentPaaPostdata(true) && postdata_->Fejlet()) {
    FjernIndlaesteKunde();
    return 0;
  }
  cd::InitNyStamdata(omr.stamdataObj, 0, t.KommuneSatserEndelige, cd::kIndkomstAarTekst, 0, Hoved.OperatoerInitialer);
  NulstilHeleSkatteRecord();
  try {
    cd::AabnAktuelKunde(true);
    if (!cd::ErKundeValgt() || cd::SkatKundeBlokVersion > cd::kSkatKundeVersion) {
      // A newer program's file: refused with the loader's message, the file untouched.
      FjernIndlaesteKunde();
      return 0;
    }
    cd::LavKundefilBackup(sti);
    if (!TestKoersel()) {
      std::uint8_t type = tax_calc::HentBeregningstype(*beregning_);
      bool spoerg = tax_calc::SkalSpoergeOmSlutskat(*beregning_);
      if (SpoergOmKundensBeregningstype(
              [this](int spm, bool& ikkeIgen) { return visning_.SpoergBeregningstype(spm, ikkeIgen); }, type, spoerg)) {
        tax_calc::SaetBeregningstype(*beregning_, type);
        tax_calc::SaetSpoergOmSlutskat(*beregning_, spoerg);
        // A change of the customer like the user's others: saved with them, or not at all.
        SetModified(true);
      }
    }
    cd::StamdataRecType& sd = omr.stamdata;
    if (sd.DodPerson() == 0) sd.SetDodPerson(1);
    for (int p = 1; p <= 2; ++p)
      if (sd.FEfterLevTilEP(p) < 2) sd.SetFEfterLevTilEP(p, 1);
    if (const auto& bo = ShellTjenester().doedsbo) {
      if (bo->ErSkiftetBoValgt(sd) && (bo->ErAfdoedMedSkiftetBo(1, sd) || bo->ErAfdoedMedSkiftetBo(2, sd))) {
        try {
          bo->HentSkiftetBoData(sti);
        } catch (const std::exception&) {
          Besked(platform::MessageKind::Error, "Skiftetbo kan ikke indlæses");
          FjernIndlaesteKunde();
          throw;
        }
      }
    }
  } catch (const cd::EEjendomLoadError&) {
    Besked(platform::MessageKind::Error, "Ejendomme kan ikke indlæses");
    FjernIndlaesteKunde();
    throw;
  } catch (const base::ESDIdNotFound&) {
    Besked(platform::MessageKind::Error, "Kundedata kan ikke indlæses. ID er ikke fundet");
    FjernIndlaesteKunde();
    throw;
  } catch (const std::exception& e) {
    if (!cd::ErKundeValgt()) throw;
    if (cd::SkatKundeBlokVersion > cd::kSkatKundeVersion) {
      // Whether or not its blocks would load: one message, no customer, the file untouched.
      cd::VisNyereFilVersion(cd::SkatKundeBlokVersion);
      FjernIndlaesteKunde();
      return 0;
    }
    // Told once with the file's own cause; the file stays as it is and the program goes on without it.
    Besked(platform::MessageKind::Error, "Kundedata kan ikke indlæses.\r\n\r\n" + cd::KundefilFejltekst(sti, e));
    FjernIndlaesteKunde();
    miCloseFileClick();
    return 0;
  }

  cd::StamdataRecType& sd = omr.stamdata;
  // The taxation municipality, when a person has none at all.
  bool mangler[3] = {false, false, false};
  for (int p = 1; p <= 2; ++p) {
    const std::uint16_t idx = sd.SkatKom(p);
    if (sd.SkatKomNr(p) != 0 || !sd.SKommune(p).empty() || (idx != 0 && idx != base::kIngenKommune)) continue;
    std::string standard;
    base::ReadStrSetting(0, "", 1, "DefaultAdresse", "Kommune", base::GetProgIniName(), "DefaultAdresse", "Kommune",
                         false, "Gennemsnitskommune", standard);
    bool ok = false;
    const std::int32_t nr = base::StrToLong(base::TrimBlanks(standard), ok);
    const std::uint16_t komNr = ok && nr > 0 && nr < 65535 ? static_cast<std::uint16_t>(nr) : 0;
    sd.SetSkatKomNr(p, komNr);
    sd.SetSkatKom(p, base::KomNrToIndex(komNr));
    mangler[p] = true;
  }
  if (mangler[1] || mangler[2]) {
    const int foerste = mangler[1] ? 1 : 2;
    std::string hvem;
    if (sd.CivilSt() != 2 && !sd.SammeAdrSom1()) {
      hvem = mangler[1] && mangler[2] ? " for begge personer" : " for person " + std::to_string(foerste);
      if (!sd.Navn(foerste).empty()) hvem += " (" + sd.Navn(foerste) + ")";
    }
    const std::uint16_t komNr = sd.SkatKomNr(foerste);
    std::string komTekst = "Gennemsnitskommune";
    if (komNr != 0 && VentPaaPostdata(true) && base::AktuelPostByKom) komTekst = base::AktuelPostByKom->GetKomNavn(komNr);
    Besked(platform::MessageKind::Warning, "Angivelse af skattekommune mangler" + hvem + ". " + "\r\n" +
                                               "Skattekommunen sættes til standardkommunen: " + komTekst);
    GemStamdataMedKommune(sti, omr.stamdataObj);
  }
  // The town of the second post code; the postal data may still be parsing.
  if (!sd.SammeAdrSom1() && sd.PostNr(2) > 0 && sd.PostNr(2) < 65535 && VentPaaPostdata(true) &&
      base::AktuelPostByKom) {
    const std::string by = base::AktuelPostByKom->GetByNavn(static_cast<std::uint16_t>(sd.PostNr(2)));
    if (!by.empty()) sd.SetPostBy(2, by);
  }

  cd::SaetBeregningsParametre();
  tax_calc::OpdaterUdlandFelter(*beregning_);
  cd::BeregnSummer();
  tax_calc::OpdaterUdlandFelter(*beregning_);

  if (const auto& imp = ShellTjenester().importer)
    if (imp->ImporterVedAabning(DataMappe(), t.AktuelFilnavn)) SetModified(true);
  for (int p = 1; p <= 2; ++p)
    if (!cd::ErHelaarsOmregning(p, sd)) cd::OmregnAlleFelter(DataMappe(), t.AktuelFilnavn, p, 0, 1);
  if (const auto& m = ShellTjenester().modulkobling) m->GemPersonSnapshot();

  FKundeAaben = true;
  FTomKunde = false;
  FIkkeGemt = false;
  SaetMenuTilstand(true);
  OpdaterTitel(t.ValgtNavn);
  TilfoejSenestBrugt();
  if (const auto& m = ShellTjenester().modulkobling) m->KontrollerVirkSats();
  if (const auto& imp = ShellTjenester().importer) {
    try {
      if (OpdaterVaerdipapirer()) SetModified(true);
      SaetMenuTilstand(true);
    } catch (const std::exception&) {
      // The securities data stay as they were; the customer is open.
    }
    if (imp->AutoImportOgEksport()) BeregnOgOpdater(true);
  }
  AfslutIndlaesning(true);
  return 0;
}

void TMainFormModel::AfslutIndlaesning(bool aaben) {
  auto& t = cd::KundeTilstand;
  FIkkeGemt = false;
  SaetMenuTilstand(FKundeAaben);
  if (aaben && FKundeAaben) {
    // Another user's file is never written here: there is nothing for a working copy to undo.
    if (!platform::ownedByAnotherUser(KundeSti())) cd::LavArbejdskopi(DataMappe(), t.AktuelFilnavn);
    cd::LavKundefilBackup(KundeSti());
    visning_.SkjulStartside();
  }
  if (!brugKundeliste_) {
    bool advaret = false, ok = true;
    base::WriteStrSetting(true, 0, "", 0, "Kundeliste", "DataSti", true, "", "", "", DataMappe(), advaret, ok);
  }
}

std::string TMainFormModel::FindAndetAarsFil(const std::string& kundeNr, int& aar) const {
  const std::string rod = cd::Stier.DataSti;
  const auto aarsMappe = [&](int y) { return platform::resolvePathCase(platform::joinPath(rod, std::to_string(y))); };
  int hoejeste = kIndkomstAar;
  while (MappeFindes(aarsMappe(hoejeste + 1))) ++hoejeste;
  for (int y = hoejeste == kIndkomstAar ? kIndkomstAar - 1 : hoejeste;; --y) {
    if (y == kIndkomstAar) continue;
    const std::string mappe = aarsMappe(y);
    if (!MappeFindes(mappe)) break;
    const std::string fil =
        platform::resolvePathCase(platform::joinPath(mappe, kundeNr + "." + std::to_string(y % 10) + "D1"));
    if (FilFindes(fil)) {
      aar = y;
      return fil;
    }
  }
  aar = 0;
  return {};
}

int TMainFormModel::ManglendeKunde(const std::string& filNavn) {
  auto& t = cd::KundeTilstand;
  if (!cd::XmlResultatfil.empty()) {
    Besked(platform::MessageKind::Information,
           "Kundenummer findes ikke i det aktuelle indkomstår og kan derfor ikke konverteres til det nye "
           "skatteprogram.\r\nBrug Morvik Quarel:Zori 2014 til at danne en 2014 kundefil.");
    FjernIndlaesteKunde();
    return 0;
  }
  const bool kode33 = cd::Koersel.OverfoerselKoersel;
  const char sidste = filNavn.back();
  const int loebeNr = sidste >= '0' && sidste <= '9' ? sidste - '0' : 9;
  if (loebeNr >= 2 && !kode33) {
    Besked(platform::MessageKind::Information,
           std::string("Kundenummer findes ikke med dette løbenummer i dette indkomstår (") + cd::kIndkomstAarTekst +
               "). Du bør genopbygge kundelisten!");
    miCloseFileClick();
    return 1;
  }
  if (loebeNr == 0 && !kode33) {
    Besked(platform::MessageKind::Information, "Kundenummer findes ikke. Du bør genopbygge kundelisten!");
    miCloseFileClick();
    return 1;
  }

  UI().showWaiting("Henter stamdata fra andet indkomstår...");
  struct Skjul {
    ~Skjul() { platform::userInteraction().hideWaiting(); }
  } skjul;
  const std::string kundeNr = base::FjernEfterSidstePunktum(filNavn);
  int aar = 0;
  std::string andenFil;
  if (brugKundeliste_) {
    andenFil = FindAndetAarsFil(kundeNr, aar);
    if (!andenFil.empty() && aar != 2012 && aar != 2013 && aar != 2015)
      Besked(platform::MessageKind::Warning, "Den kundefil du har valgt eksisterer ikke i indeværende år.\r\n"
                                             "Der bliver overført stamdata fra " +
                                                 std::to_string(aar) + "." + "\r\n" +
                                                 "Du bør kontrollere de overførte stamdata grundigt!");
  } else {
    if (FTidligereAarsFil.empty())
      if (const auto& f = ShellTjenester().filtilknytning) FTidligereAarsFil = f->TidligereAarsFil();
    if (FilFindes(FTidligereAarsFil)) {
      andenFil = FTidligereAarsFil;
      const std::string endelse = fs::path(andenFil).extension().string();
      const char ciffer = endelse.size() >= 2 ? endelse[1] : ' ';
      switch (ciffer) {
        case '1': aar = 2015; break;
        case '8': aar = 2012; break;
        case '9': aar = 2013; break;
        case '2': aar = 2012; break;
        case '3': aar = 2013; break;
        default: aar = 0;
      }
    }
  }

  if (andenFil.empty()) {
    UI().hideWaiting();
    if (Spoerg(platform::MessageKind::Information, "Kundenummer findes ikke. Ønsker du at oprette kunden?",
               platform::Yes | platform::No, platform::Answer::Yes) == platform::Answer::Yes) {
      miNewClick();
      return 0;
    }
    miCloseFileClick();
    return 1;
  }

  std::string nytNavn = kundeNr + "." + kAarCiffer + "D" + (kode33 ? std::string(1, sidste) : std::string("1"));
  std::unique_ptr<cd::TPrvdStamdataObj> stamdata;
  try {
    stamdata = cd::LaesStamdata(andenFil);
  } catch (const std::exception&) {
    stamdata.reset();
  }
  if (!stamdata) {
    UI().hideWaiting();
    if (Spoerg(platform::MessageKind::Information,
               "Der ER fundet en datafil fra " + std::to_string(aar) + ", men der opstod en fejl ved læsning af filen. " +
                   "Ønsker du at oprette kunden igen i " + cd::kIndkomstAarTekst + "?",
               platform::Yes | platform::No, platform::Answer::Yes) == platform::Answer::Yes) {
      miNewClick();
      return 0;
    }
    miCloseFileClick();
    return 1;
  }

  cd::StamdataRecType& sd = stamdata->Rec;
  sd.SetPct3(1, 0);
  sd.SetPct3(2, 0);
  if (aar < kIndkomstAar && !kode33) {
    if (sd.DodPerson() == 2)
      Besked(platform::MessageKind::Warning, "Person 1 er afdød i " + std::to_string(aar) +
                                                 ". De overførte stamdata kan derfor ikke umiddelbart anvendes." +
                                                 "\r\n\r\n" + "Person 2 må oprettes manuelt som ny kunde!");
    else if (sd.DodPerson() == 4)
      Besked(platform::MessageKind::Warning, "Begge personer er afdøde i " + std::to_string(aar) +
                                                 ". De overførte stamdata kan derfor ikke umiddelbart anvendes." +
                                                 "\r\n\r\n");
  }
  FlytStamdataTilAar(kode33, cd::kIndkomstAarTekst, sd, aar);
  if (kode33) {
    for (int p = 1; p <= 2; ++p) {
      const auto flyt = [&](base::DayNo (cd::StamdataRecType::*get)(int) const,
                            void (cd::StamdataRecType::*set)(int, std::uint16_t)) {
        base::DayNo d = (sd.*get)(p);
        if (tax_calc::FlytDatoTilIndkomstAar(d)) (sd.*set)(p, d);
      };
      flyt(&cd::StamdataRecType::IndUdMeldtDato, &cd::StamdataRecType::SetIndUdMeldtDato);
      flyt(&cd::StamdataRecType::SkplStart, &cd::StamdataRecType::SetSkplStart);
      flyt(&cd::StamdataRecType::SkplSlut, &cd::StamdataRecType::SetSkplSlut);
      flyt(&cd::StamdataRecType::DoedDato, &cd::StamdataRecType::SetDoedDato);
      flyt(&cd::StamdataRecType::SkaeringsDato, &cd::StamdataRecType::SetSkaeringsDato);
    }
  }
  if (aar == 2006) {
    sd.SetSkatKomNr(1, 0);
    sd.SetSkatKomNr(2, 0);
    if (const auto& vindue = ShellTjenester().stamdata)
      if (VentPaaPostdata(true)) vindue->VaelgNyKommune(sd);
    for (int p = 1; p <= 2; ++p) sd.SetAutokomm(p, sd.AutoKomNy(p));
  }
  if (aar < kIndkomstAar)
    for (int p = 1; p <= 2; ++p)
      if (sd.SkatKomNr(p) == 189 || sd.SkatKomNr(p) == 207) sd.SetSkatKomNr(p, 190);

  if (!brugKundeliste_) {
    // Where the 2014 file is to lie.
    FilDialog d;
    d.titel = "Gem kunde";
    d.filter = std::string("QV:Zori kundefil (*.") + kAarCiffer + "D1)|*." + kAarCiffer + "D1|";
    d.mappe = DataMappe();
    d.navn = nytNavn;
    for (;;) {
      UI().hideWaiting();
      const std::optional<std::string> valgt = visning_.VaelgGemFil(d);
      if (!valgt) {
        FjernIndlaesteKunde();
        return 0;
      }
      std::string navn = FilNavnAf(*valgt);
      const std::string endelse = fs::path(navn).extension().string();
      if (endelse.size() < 2 || endelse[1] != kAarCiffer[0]) navn = fs::path(navn).stem().string() + "." + kAarCiffer + "D1";
      const std::string mappe = MappeAf(*valgt).empty() ? DataMappe() : MappeAf(*valgt);
      const std::string fuld = platform::joinPath(mappe, navn);
      if (FilFindes(fuld) &&
          Spoerg(platform::MessageKind::Warning,
                 "Kundefilen " + navn + " eksisterer allerede." + "\r\n\r\n" + "Ønsker du at overskrive den?",
                 platform::Yes | platform::No, platform::Answer::No) != platform::Answer::Yes) {
        d.mappe = mappe;
        d.navn = navn;
        continue;
      }
      // The chosen file is locked before it is replaced.
      t.ValgtNavn.clear();
      cd::VaelgOgLaasKunde(false);
      SaetDataMappe(mappe);
      t.ValgtNavn = navn;
      cd::SaetLaasFilnavn();
      if (!LaasKunde()) return 0;
      base::EraseFileOk(fuld);
      nytNavn = navn;
      break;
    }
  }

  const std::string nySti = platform::joinPath(DataMappe(), nytNavn);
  auto overfoersel = std::make_unique<cd::TPrvdOverfoerselObj>();
  if (aar == 2012) {
    overfoersel->ForrigeAar.SetValue(andenFil);
  } else if (aar == 2013) {
    overfoersel->SidsteAar.SetValue(andenFil);
    overfoersel->SidsteSkat.SetValue(andenFil);
    try {
      if (const auto tidligere = cd::LaesOverfoersel(andenFil))
        if (FilFindes(tidligere->SidsteAar.GetValue())) overfoersel->ForrigeAar.SetValue(tidligere->SidsteAar.GetValue());
    } catch (const std::exception&) {
      // The year before stays unnamed.
    }
  }
  if (!NyKundefil(nySti, *overfoersel, *stamdata)) {
    FjernIndlaesteKunde();
    return 0;
  }
  const int svar = IndlaesKunde(nytNavn);

  if (!kode33 && FKundeAaben) {
    const auto& over = ShellTjenester().ejendomsoverfoersel;
    const bool tilladt = base::ReadBoolSetting(0, "", 0, "OverførselEjendom", "Overfør", Faellesinifil(),
                                               "OverførselEjendom", "Overfør", false, true);
    if (over && tilladt) {
      std::string kilde;
      if (brugKundeliste_) {
        const auto aarsFil = [&](int y) {
          return platform::resolvePathCase(platform::joinPath(
              platform::joinPath(cd::Stier.DataSti, std::to_string(y)), kundeNr + "." + std::to_string(y % 10) + "D1"));
        };
        kilde = aar == 2015 ? (FilFindes(aarsFil(2013)) ? aarsFil(2013) : aarsFil(2012)) : andenFil;
      } else if (const auto blok = cd::LaesOverfoersel(nySti)) {
        kilde = !blok->SidsteAar.GetValue().empty()    ? blok->SidsteAar.GetValue()
                : !blok->SidsteSkat.GetValue().empty() ? blok->SidsteSkat.GetValue()
                                                        : blok->ForrigeAar.GetValue();
      }
      try {
        if (FilFindes(kilde) && over->OverfoerEjendomme(nySti, kilde)) IndlaesKunde(nytNavn);
      } catch (const std::exception&) {
        Besked(platform::MessageKind::Warning,
               "Ejendomsoplysninger er ikke automatisk overført, pga. fejl i overførslen.\r\n"
               "Overfør ejendommen manuelt via menuen 'overfør data fra tidligere år'");
      }
    }
  }
  return svar;
}

// ---- opening

void TMainFormModel::AabnKundefil(const std::string& navn, bool stille) {
  if (brugKundeliste_) {
    if (navn.empty()) {
      Besked(platform::MessageKind::Warning,
             "Du har ikke tidligere anvendt en kunde. Hent derfor en kunde fra kundelisten.");
      AabnKundeKommando();
      return;
    }
    UI().setBusy(true);
    struct Normal {
      ~Normal() { platform::userInteraction().setBusy(false); }
    } normal;
    if (const auto& liste = ShellTjenester().kundeliste) {
      if (!stille) UI().showWaiting("Henter sidst anvendte kunde - vent et øjeblik...");
      // A file of the data folder that the list does not hold yet (the first start, a file opened from
      // the desktop) is entered into it as a rebuild would enter it.
      const std::string sti = platform::joinPath(DataMappe(), FilNavnAf(navn));
      const bool findes = FilFindes(sti);
      if (findes) liste->OptagKundefil(sti);
      const bool holder = findes || liste->HolderKunder(1);
      if (!stille) UI().hideWaiting();
      if (!holder) {
        Besked(platform::MessageKind::Error, "Kan ikke åbne kundeliste med kundenr. " + navn + ".");
        return;
      }
    }
    IndlaesKunde(FilNavnAf(navn));
    return;
  }
  if (navn.empty()) {
    Besked(platform::MessageKind::Warning, "Du har ikke tidligere anvendt en kunde.");
    return;
  }
  const std::string fuld = navn.find('/') == std::string::npos ? platform::joinPath(DataMappe(), navn) : navn;
  // A folder, a pipe or a file that cannot be read is named for what it is.
  if (const std::string grund = platform::unreadableFileReason(fuld); !grund.empty()) {
    Besked(platform::MessageKind::Error, "Kundefilen \"" + fuld + "\" " + grund + ".");
    return;
  }
  const auto skiftMappe = [&](const std::string& mappe) {
    if (base::SameFile(mappe, DataMappe())) return;
    // The lock of the customer before lies in the folder left.
    auto& t = cd::KundeTilstand;
    if (!t.ValgtNavn.empty()) {
      cd::SletArbejdskopi(DataMappe(), t.ValgtNavn);
      cd::SletKundefilBackup();
      t.ValgtNavn.clear();
    }
    cd::VaelgOgLaasKunde(false);
    SaetDataMappe(mappe);
  };
  if (Skrivebeskyttet(fuld)) {
    const std::string kopi = platform::joinPath(Hoved.Brugermappe, FilNavnAf(fuld));
    if (!base::CopyFileKeepDate(fuld, kopi, false)) {
      Besked(platform::MessageKind::Error, "Kundefilen \"" + fuld +
                                               "\" er skrivebeskyttet, og den kan ikke kopieres til " +
                                               Hoved.Brugermappe + ".");
      return;
    }
    // A copy of the date keeps the original's permissions; the copy is the user's to change.
    std::error_code ec;
    fs::permissions(kopi, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    skiftMappe(Hoved.Brugermappe);
    IndlaesKunde(FilNavnAf(kopi));
    if (!FKundeAaben) return;
    // It must be saved under a name of its own.
    FIkkeGemt = true;
    SetModified(true);
    SaetMenuTilstand(true);
    return;
  }
  skiftMappe(MappeAf(fuld));
  IndlaesKunde(FilNavnAf(fuld));
}

void TMainFormModel::AabnKundeKommando() {
  if (!LukInputVinduer()) return;
  if (IsModified() && !SpoergGemAendringer("Ønskes ændringerne gemt før indlæsning af ny kunde?")) return;
  if (brugKundeliste_) {
    if (SystemIndstillinger::Laes().TastNummer) {
      // A customer number, not a path: what no file name of the data folder can hold is refused and said.
      const std::optional<std::string> fil = visning_.SpoergTastNr(kAarCiffer, [](std::string& tekst) {
        return tekst.find_first_not_of('.') == std::string::npos ||
               KontrollerKundeNr(tekst, DataMappe(), kAarCiffer, false);
      });
      if (!fil) {
        miCloseFileClick();
        return;
      }
      if (!fil->empty()) {
        IndlaesKunde(*fil);
        return;
      }
    }
    spKundeValgClick();
    return;
  }
  FilDialog d;
  d.titel = "Åbn kunde";
  // This year's files, and every year's.
  d.aarIndeks = 2;
  d.aarSaet = 0x0F;
  d.mappe = DataMappe();
  if (const std::optional<std::string> valgt = visning_.VaelgAabenFil(d)) AabnKundefil(*valgt, false);
}

void TMainFormModel::spKundeValgClick() {
  if (!LukInputVinduer()) return;
  if (IsModified() && !SpoergGemAendringer("Ønskes ændringerne gemt før indlæsning af ny kunde?")) return;
  miCloseFileClick();
  if (FKundeAendret) return;
  const auto& liste = ShellTjenester().kundeliste;
  int art = 1;
  for (;;) {
    std::string navn;
    if (liste) {
      if (!liste->HolderKunder(art)) {
        if (VisGenopbygKundeliste(art)) continue;
        if (art == 1 && !cd::Stier.ArkivSti.empty() &&
            Spoerg(platform::MessageKind::Information, "Vil du gå til arkiv-kundelisten nu?",
                   platform::Yes | platform::No, platform::Answer::Yes) == platform::Answer::Yes) {
          art = 2;
          continue;
        }
        return;
      }
      const int svar = liste->VaelgKunde(art, navn);
      if (svar == -1) return;
      if (svar == 1 || svar == 2) {
        art = svar;
        continue;
      }
    } else {
      // Without the list window the customer is chosen by its number.
      const std::optional<std::string> nr = visning_.SpoergKundenummer(
          "Åbn kunde", [](std::string& tekst) { return KontrollerKundeNr(tekst, DataMappe(), kAarCiffer, false); });
      if (!nr) return;
      navn = NytKundeNrFilnavn(*nr);
    }
    if (IndlaesKunde(navn) != 1) return;
    art = 1;
  }
}

// ---- new customer and master data

void TMainFormModel::miNewClick() {
  if (!LukInputVinduer()) return;
  if (IsModified() && !SpoergGemAendringer("Ønskes ændringerne gemt før oprettelse af ny kunde?")) return;
  visning_.SkjulStartside();
  auto& t = cd::KundeTilstand;
  if (!t.ValgtNavn.empty()) {
    cd::SletArbejdskopi(DataMappe(), t.AktuelFilnavn);
    cd::SletKundefilBackup();
  }
  cd::SaetKundeDataObj(std::make_unique<cd::TPrvdSkatKundeObj>());
  beregning_->KirkeSatsKunde = NyKundeMaerke();
  FIkkeGemt = true;
  FKundeAaben = false;
  SaetMenuTilstand(false);
  cd::GenvaelgKunde();
  RedigerStamdata();
  if (!FKundeAaben) {
    visning_.VisStartside();
    visning_.FokuserHovedvindue();
  }
}

void TMainFormModel::RedigerStamdata() {
  if (!LukInputVinduer()) return;
  cd::Beregningsomraader& omr = cd::Omraader();
  const bool ny = !FKundeAaben;
  if (ny)
    cd::InitNyStamdata(omr.stamdataObj, 0, cd::KundeTilstand.KommuneSatserEndelige, cd::kIndkomstAarTekst, 0,
                       Hoved.OperatoerInitialer);
  OpdaterTitel(cd::KundeTilstand.ValgtNavn);
  const auto& vindue = ShellTjenester().stamdata;
  if (!vindue || !VentPaaPostdata(false)) {
    // Without the master-data window a new customer starts from the defaults of a new customer.
    if (ny && !vindue) {
      cd::SaetLaasFilnavn();
      NulstilHeleSkatteRecord();
      if (const auto& bo = ShellTjenester().doedsbo) bo->NulstilSkiftetBo();
      if (VentPaaPostdata(true)) cd::SaetBeregningsParametre();
      FKundeAaben = true;
      FTomKunde = false;
      SaetMenuTilstand(true);
      OpdaterTitel(cd::KundeTilstand.ValgtNavn);
    }
    return;
  }
  // The window stores the entries into the customer's own record, and the calculation parameters it sets
  // at the end are those of the entries (of a copy they would be the old master data's, with their
  // warnings).
  cd::StamdataRecType& sd = omr.stamdata;
  bool aendret = false;
  bool ok = false;
  try {
    ok = vindue->Rediger(sd, aendret);
  } catch (const base::Exception& e) {
    // The range error of damaged master data.
    if (std::string(e.what()) != "RunError:201") throw;
    if (Spoerg(platform::MessageKind::Error,
               "Stamdata for denne kunde er ikke intakte.\n\rØnsker du at nulstille kundens stamdata, så de kan "
               "genindtastes?",
               platform::Yes | platform::No, platform::Answer::No) != platform::Answer::Yes)
      return;
    cd::InitNyStamdata(omr.stamdataObj, 0, cd::KundeTilstand.KommuneSatserEndelige, cd::kIndkomstAarTekst, 0,
                       Hoved.OperatoerInitialer);
    ok = vindue->Rediger(sd, aendret);
  }
  if (!ok) return;
  if (FIkkeGemt && !FKundeAaben) {
    cd::SaetLaasFilnavn();
    NulstilHeleSkatteRecord();
    if (const auto& bo = ShellTjenester().doedsbo) bo->NulstilSkiftetBo();
  }
  SetModified(aendret || IsModified());
  cd::SaetBeregningsParametre();
  FKundeAaben = true;
  FTomKunde = false;
  SaetMenuTilstand(true);
  OpdaterTitel(cd::KundeTilstand.ValgtNavn);
}

// ---- closing a customer

bool TMainFormModel::SpoergLukKunde(const std::string& spoergsmaal) {
  // A closed customer leaves a fresh, unsaved and unchanged one behind.
  const auto intetAtLukke = [this] { return !FKundeAaben || (FIkkeGemt && !IsModified()); };
  if (intetAtLukke()) return true;
  if (Spoerg(platform::MessageKind::Information, spoergsmaal, platform::Yes | platform::No, platform::Answer::Yes) !=
      platform::Answer::Yes)
    return false;
  miCloseFileClick();
  return intetAtLukke();
}

bool TMainFormModel::VisGenopbygKundeliste(int listeArt) {
  if (!SpoergLukKunde("Kunden skal lukkes før du kan genopbygge kundelisten. Luk kunden nu?")) return false;
  const auto& liste = ShellTjenester().kundeliste;
  if (!liste) return false;
  FKundeAaben = false;
  SaetMenuTilstand(false);
  OpdaterTitel("");
  try {
    if (liste->Genopbyg(listeArt)) return true;
    Besked(platform::MessageKind::Information,
           listeArt == 2 ? "Arkivkundelisten indeholder ingen kunder." : "Kundelisten indeholder ingen kunder.");
  } catch (const std::exception& e) {
    Besked(platform::MessageKind::Error,
           "Der er opstået en fejl ifm. rebuild af kundelisten.\r\n\r\n" + base::StrBeforeNul(e.what()));
  }
  return false;
}

void TMainFormModel::mLbNrClick(
    const std::function<std::string(const std::string& mappe, const std::string& fil)>& valg) {
  const std::string fil = cd::KundeTilstand.ValgtNavn;
  if (!FKundeAaben || FIkkeGemt || fil.empty() || IsModified()) {
    Besked(platform::MessageKind::Information, "Kunden skal gemmes før du kan oprette nye løbenumre.");
    return;
  }
  if (!LukInputVinduer()) return;
  const std::string valgt = valg(DataMappe(), fil);
  if (!valgt.empty()) IndlaesKunde(valgt);
}

void TMainFormModel::SystemIndstillingerAendret(bool ok) {
  if (ok) {
    const SystemIndstillinger s = SystemIndstillinger::Laes();
    Hoved.AlwaysMax = s.AlwaysMax;
    Hoved.AutoEnter = s.AutoEnter;
  }
  brugKundeliste_ = SkalBrugeKundeliste();
  SaetKundelisteDatamappe(brugKundeliste_);
  SaetMenuTilstand(FKundeAaben);
}

void TMainFormModel::mStiHenvisClick() {
  if (!SpoergLukKunde("Kunden skal lukkes før du kan ændre stihenvisninger. Luk kunden nu?")) return;
  if (!cd::AendreDataPlacering()) return;
  SaetKundelisteDatamappe(brugKundeliste_);
  OpdaterFiltre();
}

std::string TMainFormModel::GemtKundefil() const {
  if (!FKundeAaben || FIkkeGemt || cd::KundeTilstand.AktuelFilnavn.empty()) return {};
  return KundeSti();
}

void TMainFormModel::miCloseFileClick() {
  auto& t = cd::KundeTilstand;
  cd::Beregningsomraader& omr = cd::Omraader();
  if (!LukInputVinduer()) return;
  if (IsModified()) {
    const platform::Answer svar =
        Spoerg(platform::MessageKind::Warning,
               "Kundedata er ændret, men ikke gemt. \r\n\r\nØnskes ændringerne gemt før kunden lukkes?",
               platform::Yes | platform::No | platform::Cancel, platform::Answer::Yes);
    if (svar == platform::Answer::Cancel) return;
    if (svar == platform::Answer::Yes) {
      FNyArbejdskopi = false;
      if (!Gem() || IsModified()) return;
    } else {
      SetModified(false);
      if (cd::ErKundeValgt()) cd::GendanArbejdskopi(DataMappe(), t.AktuelFilnavn);
    }
  }
  if (cd::ErKundeValgt()) {
    cd::RydKundeTekstfiler(base::FjernEndelse(t.ValgtNavn), false, DataMappe());
    cd::SletArbejdskopi(DataMappe(), t.AktuelFilnavn);
    cd::SletKundefilBackup();
  }
  cd::GenvaelgKunde();
  cd::InitNyStamdata(omr.stamdataObj, 0, t.KommuneSatserEndelige, cd::kIndkomstAarTekst, 0, Hoved.OperatoerInitialer);
  FKundeAaben = false;
  OpdaterTitel("");
  omr.kundeData->PRActive = 0;
  omr.kundeData->KundeObj().VirkActive = 0;
  omr.kundeData->AnlaegActive = 0;
  cd::SaetLaasFilnavn();
  NulstilHeleSkatteRecord();
  if (const auto& bo = ShellTjenester().doedsbo) bo->NulstilSkiftetBo();
  FKundeAaben = true;
  FTomKunde = true;
  FIkkeGemt = true;
  SaetMenuTilstand(true);
  OpdaterFiltre();
  if (cd::XmlResultatfil.empty()) {
    visning_.VisStartside();
    visning_.FokuserHovedvindue();
  }
}

// ---- saving

bool TMainFormModel::Gem() {
  if (!FKundeAaben) {
    Besked(platform::MessageKind::Warning, "Du kan ikke gemme en kunde, der ikke har oprettet valide stamdata.");
    return true;
  }
  if (FIkkeGemt) return GemSom();
  return GemKunde();
}

bool TMainFormModel::GemKunde() {
  auto& t = cd::KundeTilstand;
  // An entry an input window's cell refuses holds the save until it is mended or cancelled.
  if (!visning_.InputVinduerFoerGem()) return false;
  const bool popup = !ModulKoerer;
  if (popup) UI().showWaiting("Gemmer data - vent et øjeblik...");
  struct Skjul {
    bool aktiv;
    ~Skjul() {
      if (aktiv) platform::userInteraction().hideWaiting();
    }
  } skjul{popup};
  FKundeAaben = true;
  FTomKunde = false;
  SaetMenuTilstand(true);
  AdvarLangSti("Du skal flytte dine data. Programmet forsøger at gemme kundefilen, men du risikerer tab af data.");

  // The losses carried forward come from a calculation, which needs the postal data.
  std::string beregningsfejl;
  if (!SkrivKundefil(*beregning_, VentPaaPostdata(true), beregningsfejl)) return false;

  OpdaterKundelistePost();
  TilfoejSenestBrugt();

  SetModified(false);
  visning_.InputVinduerEfterGem();
  if (FNyArbejdskopi) {
    cd::LavArbejdskopi(DataMappe(), t.AktuelFilnavn);
    cd::SletKundefilBackup();
    cd::LavKundefilBackup(KundeSti());
  } else {
    cd::SletArbejdskopi(DataMappe(), t.AktuelFilnavn);
    cd::SletKundefilBackup();
  }
  FNyArbejdskopi = true;
  OpdaterFiltre();
  OpdaterTitel(t.ValgtNavn.empty() ? t.AktuelFilnavn : t.ValgtNavn);
  // The data are saved; what stopped the calculation is told as any error would be.
  if (!beregningsfejl.empty()) Besked(platform::MessageKind::Error, beregningsfejl);
  return true;
}

bool TMainFormModel::GemSom() {
  auto& t = cd::KundeTilstand;
  if (!FKundeAaben) {
    Besked(platform::MessageKind::Warning, "Du kan ikke gemme en kunde, der ikke har oprettet valide stamdata.");
    return true;
  }
  // Before a name is asked for: the save it leads to would be held.
  if (!visning_.InputVinduerFoerGem()) return false;
  if (FTomKunde) {
    // Whoever typed into the fresh customer says who the customer is before it gets a file, as for a new
    // customer.
    RedigerStamdata();
    if (FTomKunde) return false;
  }
  const std::string gammelMappe = DataMappe();
  const std::string gammeltNavn = t.AktuelFilnavn;
  std::string nyMappe = gammelMappe;
  std::string nytNavn;
  if (brugKundeliste_) {
    const std::optional<std::string> nr = visning_.SpoergKundenummer(
        "Gem kunde", [](std::string& tekst) { return KontrollerKundeNr(tekst, DataMappe(), kAarCiffer, true); });
    if (!nr) return false;
    nytNavn = NytKundeNrFilnavn(*nr);
  } else {
    FilDialog d;
    d.titel = "Gem kunde som";
    d.filter = std::string("Quarel:Zori kundefil (*.4D1)|*.4D1|Quarel:Zori kundefil (alle løbenumre) (*.4D*)|*.4D*|") +
               "Quarel:Zori kundefil (alle år & løbenumre) (*.*D*)|*.*D*";
    d.mappe = gammelMappe;
    d.navn = base::ErTmpFil(t.AktuelFilnavn) ? std::string() : t.AktuelFilnavn;
    const std::optional<std::string> valgt = visning_.VaelgGemFil(d);
    if (!valgt) return false;
    if (!MappeAf(*valgt).empty()) nyMappe = MappeAf(*valgt);
    nytNavn = FilNavnAf(*valgt);
    // Only a customer file's extension is one: "A.B. Hansen" keeps its points.
    if (!cd::HarKundefilEndelse(nytNavn))
      nytNavn += std::string(".") + kAarCiffer + "D1";
    else if (nytNavn[nytNavn.size() - 3] != kAarCiffer[0])
      nytNavn = nytNavn.substr(0, nytNavn.size() - 4) + "." + kAarCiffer + "D1";
    const std::string fuld = platform::joinPath(nyMappe, nytNavn);
    if (FilFindes(fuld) &&
        Spoerg(platform::MessageKind::Warning,
               "Kataloget " + nyMappe + " indeholder allerede filen " + nytNavn + "." + "\n\r" +
                   "Ønsker du at overskrive filen?",
               platform::Yes | platform::No, platform::Answer::No) != platform::Answer::Yes)
      return false;
  }

  // The new name is locked before anything is written to it; a refused lock keeps the old name.
  const std::string gammelValgt = t.ValgtNavn;
  t.ValgtNavn.clear();
  cd::VaelgOgLaasKunde(false);
  SaetDataMappe(nyMappe);
  t.ValgtNavn = nytNavn;
  cd::SaetLaasFilnavn();
  cd::VaelgOgLaasKunde(true);
  if (!cd::ErKundeValgt()) {
    SaetDataMappe(gammelMappe);
    t.ValgtNavn = gammelValgt;
    cd::SaetLaasFilnavn();
    if (!gammelValgt.empty()) cd::VaelgOgLaasKunde(true);
    return false;
  }
  FIkkeGemt = false;
  OpdaterTitel(nytNavn);
  const std::string gammelFil = platform::joinPath(gammelMappe, gammeltNavn);
  if (FilFindes(gammelFil) && !base::SameFile(gammelFil, KundeSti()))
    base::CopyFilesByMask(gammelMappe, nyMappe, gammeltNavn, nytNavn, false);
  if (base::ErTmpFil(gammeltNavn)) {
    base::EraseFileOk(gammelFil);
    base::EraseFileOk(platform::joinPath(cd::TempMappe, gammeltNavn));
  }
  cd::SletArbejdskopi(gammelMappe, gammeltNavn);
  cd::SletKundefilBackup();
  return GemKunde();
}

bool TMainFormModel::SpoergGemAendringer(const std::string& spoergsmaal) {
  const platform::Answer svar = Spoerg(platform::MessageKind::Warning,
                                       "Kundedata er ændret, men ikke gemt. \r\n\r\n" + spoergsmaal,
                                       platform::Yes | platform::No | platform::Cancel, platform::Answer::Yes);
  if (svar == platform::Answer::Cancel) return false;
  if (svar == platform::Answer::Yes) {
    FNyArbejdskopi = false;
    return Gem() && !IsModified();
  }
  auto& t = cd::KundeTilstand;
  SetModified(false);
  if (cd::ErKundeValgt()) {
    cd::GendanArbejdskopi(DataMappe(), t.AktuelFilnavn);
    cd::LavArbejdskopi(DataMappe(), t.AktuelFilnavn);
    cd::LavKundefilBackup(KundeSti());
  }
  return true;
}

bool TMainFormModel::KlarTilModulstart(bool gemUdenAtSpoerge) {
  if (!LukInputVinduer()) return false;
  if (!IsModified()) return true;
  if (!gemUdenAtSpoerge) return SpoergGemAendringer("Ønsker du at gemme data inden overførsel?");
  FNyArbejdskopi = true;
  return Gem() && !IsModified();
}

// ---- postal data and calculation

bool TMainFormModel::VentPaaPostdata(bool gentag, bool fortael) {
  return postdata_->Vent(visning_.Ventedialog(), gentag, fortael);
}

void TMainFormModel::OpdaterKundelistePost() {
  const auto& t = cd::KundeTilstand;
  if (!brugKundeliste_) return;
  const auto& liste = ShellTjenester().kundeliste;
  if (!liste) return;
  const cd::StamdataRecType& sd = cd::Omraader().stamdata;
  KundelistePost post;
  post.KundeId = t.AktuelFilnavn.substr(0, t.AktuelFilnavn.find('.'));
  post.Navn = sd.Navn(1);
  post.OprOpr = sd.OprOpr();
  post.OprDato = sd.OprDato();
  post.RetOpr = sd.RetOpr();
  post.RetDato = sd.RetDato();
  post.Aar = kIndkomstAar;
  std::string fejl;
  UI().setBusy(true);
  const bool ok = liste->GemListePost(post, fejl);
  UI().setBusy(false);
  if (!ok) Besked(platform::MessageKind::Warning, "Der opstod problemer med opdatering af kundelisten.\r\r" + fejl);
}

bool TMainFormModel::Beregn() {
  // What a check refuses this time, none when the calculation never gets to the checks.
  beregning_->Kontrolrapport.Nulstil();
  if (!VentPaaPostdata(true)) return false;
  return tax_calc::BeregnSkat(*beregning_, true);
}

}  // namespace quarel::tax_shell
