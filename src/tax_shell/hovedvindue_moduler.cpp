// The main window's calculation wrapper, the requests of the accounting module by the message channel,
// the starts of the sibling modules with the reload after them, and the switch to another year's program.

#include <unistd.h>

#include <filesystem>

#include "base/log.h"
#include "base/vaerdipapir_program.h"
#include "customer_data/felt_katalog.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/helaars_omregning.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/beregning_kobling.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/start_options.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/vaerdipapir_blok.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/user_interaction.h"
#include "platform/windows_path.h"
#include "tax_calc/checks/business_scheme_checks.h"
#include "tax_calc/checks/check_report.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/udland_resultat.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_exchange/skat_til_pr.h"
#include "tax_forms/estate/skiftet_bo_regler.h"
#include "tax_shell/andre_aar.h"
#include "tax_shell/hovedvindue.h"
#include "tax_shell/modulkobling.h"
#include "tax_shell/stoetterutiner.h"
#include "tax_shell/tjenester.h"

namespace quarel::tax_shell {

namespace cd = customer_data;
namespace kind = platform::channel_kind;

namespace {

constexpr const char* kManglerDisposition =
    "Der kan ikke foretages en skatteberegning før du har lavet en ny overskudsdisponering i Virksomhedsmodulet.";

// Codes of the calculation and screen requests.
constexpr std::uint32_t kBeregn = 144;
constexpr std::uint32_t kBip = 678;
constexpr std::uint32_t kBeregnet = 361;
constexpr std::uint32_t kIkkeBeregnet = 344;
// A screen request packs two 16-bit halves into one code: the request number above, the window
// below. The request for 3526 is 144 * 65536 + 3526 = 9440710, and its answer is 361 * 65536 +
// 3526 = 23662022.
constexpr std::uint32_t kSkaermAnmodning = 144;
constexpr std::uint32_t kSkaermSvar = 361;
constexpr std::uint32_t kEjendomme = 3526;
constexpr std::uint32_t kAktier = 3527;
constexpr std::uint32_t kAktierAnden = 3528;
// The one window whose answer differs from its request: 3528 is answered by 3529, while 3526 and
// 3527 come back as they were.
constexpr std::uint32_t kAktierAndenSvar = 3529;

void Besked(platform::MessageKind art, const std::string& tekst) {
  platform::userInteraction().showMessage(art, platform::applicationTitle(), tekst);
}

// Callers go on only at Yes, so every other outcome counts as a refusal.
platform::Answer Spoerg(const std::string& tekst) {
  return platform::userInteraction().ask(platform::MessageKind::Warning, platform::applicationTitle(), tekst,
                                         platform::Yes | platform::No, platform::Answer::No);
}

// What an error's message shows: the part before the stack dump (a C string ends there).
std::string FejlTekst(const std::exception& e) { return e.what(); }

// Messages of the tax module itself: its own broadcasts come back to it and are ignored.
bool ErEgenBesked(const platform::ChannelMessage& m) {
  // Both parts must match. A sender with the same program name but another process id is not this
  // process, and its messages are handled.
  return m.senderPid == static_cast<std::uint32_t>(::getpid()) && m.sender == platform::channelProgramName();
}

// The answer keeps the request's kind and requestId, which lets the sender match it to what it
// asked.
platform::ChannelMessage Svar(const platform::ChannelMessage& anmodning, std::uint32_t kode) {
  platform::ChannelMessage svar = platform::channelMessage(anmodning.kind, kode);
  svar.requestId = anmodning.requestId;
  return svar;
}

}  // namespace

// ---- the calculation wrapper

bool TMainFormModel::BeregnOgOpdater(bool tving) {
  // Returns true only when the results may be used. An up-to-date calculation is reused unless
  // tving is set; the channel request sets it because the customer has just been read again.
  Hoved.VinduesSkift = false;
  if (Hoved.BeregningAktuel && !tving) return true;
  cd::TPrvdSkatKundeObj* kunde = cd::KundeDataObj();
  // A customer with VirkActive set must have its disposition done before anything is calculated.
  // DispositionGennemfoert is 0 until then, and the user gets the message instead of a result.
  if (kunde != nullptr && kunde->KundeObj().VirkActive != 0 && kunde->KundeObj().DispositionGennemfoert == 0) {
    platform::userInteraction().setBusy(false);
    Besked(platform::MessageKind::Warning, kManglerDisposition);
    return false;
  }
  bool ok = Beregn();
  // The rejection is shown only when the check report holds an error number; a calculation that
  // fails without one returns false with no report.
  if (!ok && beregning_->Kontrolrapport.FejlNr != 0) visning_.BeregningAfvist(beregning_->Kontrolrapport);
  // The calculation itself can show that the business amounts have changed. The disposition is
  // then out of date, so its mark is cleared and the result refused; while VirkActive is set, the
  // next run stops at the check above.
  if (const TModulkobling* kobling = AktuelModulkobling(); kobling != nullptr && kobling->VirkBeloebAendret()) {
    platform::userInteraction().setBusy(false);
    Besked(platform::MessageKind::Warning, kManglerDisposition);
    kunde->KundeObj().DispositionGennemfoert = 0;
    ok = false;
  }
  if (!ok) return false;
  platform::userInteraction().setBusy(true);
  // The destructor takes the busy state away on every way out below, also when the export or the
  // estate calculation throws.
  struct Normal {
    ~Normal() { platform::userInteraction().setBusy(false); }
  } normal;
  if (cd::XmlResultatfil.empty())
    if (const auto& imp = ShellTjenester().importer) imp->AutoEksporter(DataMappe(), cd::KundeTilstand.AktuelFilnavn);
  // Set only after the export: if that throws, the calculation does not count as up to date and
  // the next call calculates again.
  Hoved.BeregningAktuel = true;
  visning_.BeregningOpdateret();

  const auto& bo = ShellTjenester().doedsbo;
  const cd::StamdataRecType& sd = cd::Omraader().stamdata;
  // Without an estate service, or without the estate chosen in the master data, the work is done
  // here. Otherwise the estate calculation for persons 1 and 2 decides the return value.
  if (!bo || !bo->ErSkiftetBoValgt(sd)) return true;
  bool svar = true;
  for (int p = 1; p <= 2; ++p)
    if (bo->ErAfdoedMedSkiftetBo(p, sd)) svar = bo->BeregnSkiftetBo(p, KundeSti());
  return svar;
}

// ---- the requests of the channel

std::optional<platform::ChannelMessage> TMainFormModel::HaandterKanalBesked(const platform::ChannelMessage& m) {
  // A returned message is the direct answer to the request. Nothing is returned for own messages,
  // unknown kinds or codes, the beep, and the screen and reopen requests; the screen requests
  // broadcast their answer themselves.
  if (ErEgenBesked(m)) return std::nullopt;
  switch (m.kind) {
    case kind::kBeregning:
    case kind::kBeregningFast: {
      if (m.code == kBip) {
        visning_.Bip();
        return std::nullopt;
      }
      if (m.code != kBeregn) return std::nullopt;
      // Every request gets its answer: whatever goes wrong is shown, and the sender told 344.
      try {
        // Without an open and chosen customer there is nothing to calculate, and the sender is
        // told 344 at once.
        if (!FKundeAaben || !cd::ErKundeValgt()) return Svar(m, kIkkeBeregnet);
        // The sibling waits for its answer: the question about self-defined rates comes once, when it has
        // ended and the customer is taken back.
        GenindlaesKundeEfterModul(!ModulKoerer);
        // The steps build on each other: the customer is read again, calculated, saved, and then
        // the result block is written. 361 is returned only when all of them succeed; a false from
        // one of them or an exception ends in 344.
        if (!BeregnOgOpdater(true)) return Svar(m, kIkkeBeregnet);
        if (!cd::GemKundeData(false)) return Svar(m, kIkkeBeregnet);
        tax_exchange::TPrvdSkPrObj blok;
        blok.GetSkPr().SetResultater(tax_exchange::NyeResultater(*beregning_));
        if (tax_exchange::GemSkPrBlok(KundeSti(), blok)) return Svar(m, kBeregnet);
        Besked(platform::MessageKind::Error, std::string("Der er opstået en fejl i ") + kProduktNavn +
                                                 " vedr. skrivning " + "af beregningsresultater. Prøv igen.");
      } catch (const std::exception& e) {
        base::SkrivLogLinje("", "FEJL Beregning på anmodning: " + FejlTekst(e), false);
        Besked(platform::MessageKind::Error, FejlTekst(e));
      }
      return Svar(m, kIkkeBeregnet);
    }
    case kind::kVisSkaerm: {
      // The upper half must be 144, otherwise the code is no screen request; the lower half names
      // the window.
      if (m.code >> 16 != kSkaermAnmodning) return std::nullopt;
      const std::uint32_t vindue = m.code & 0xFFFF;
      const std::uint32_t id = m.requestId;
      // The id is captured by value because the broadcast is made from an action handed to Senere,
      // which must not refer to the message m after this method has returned.
      auto udsend = [id](std::uint32_t svar) {
        platform::ChannelMessage b = platform::channelMessage(kind::kVisSkaerm, kSkaermSvar * 65536 + svar);
        b.requestId = id;
        platform::channelBroadcast(b, 2000);
      };
      if (vindue == kEjendomme) {
        // The broadcast comes after VisEjendomme has returned, not when the request is received.
        visning_.Senere([this, udsend] {
          visning_.VisEjendomme();
          udsend(kEjendomme);
        });
      } else if (vindue == kAktier || vindue == kAktierAnden) {
        // The accounting link is set at once, before the share screen is handed to Senere.
        if (cd::TPrvdSkatKundeObj* kunde = cd::KundeDataObj()) kunde->PRActive = 1;
        const std::uint32_t svar = vindue == kAktier ? kAktier : kAktierAndenSvar;
        visning_.Senere([this, udsend, svar, vindue] {
          // The flag is true while the share screen is shown and while the answer is broadcast.
          // The guard's destructor clears it at the end of the action, also when showing the
          // screen throws.
          FAktieIndModal = true;
          struct Ikke {
            bool& modal;
            ~Ikke() { modal = false; }
          } ikke{FAktieIndModal};
          visning_.VisAktieIndPaaAnmodning(vindue);
          udsend(svar);
        });
      }
      return std::nullopt;
    }
    case kind::kGenaabn: {
      if (m.code != kBeregnet) return std::nullopt;
      visning_.Senere([this] {
        FStartTilstand = 2;
        // A name without '/' is looked for in the data folder, and one with '/' is taken as it
        // stands. The joined path serves only the test for existence; AabnKundefil gets the name
        // itself.
        const std::string navn = HentGenaabningsKunde();
        const std::string sti = navn.find('/') == std::string::npos ? platform::joinPath(DataMappe(), navn) : navn;
        std::error_code ec;
        // The error_code form makes a missing or unreadable path give false instead of an
        // exception, so the open customer stays untouched.
        if (navn.empty() || !std::filesystem::is_regular_file(sti, ec)) return;
        // The present customer is given up only after both steps: input windows that refuse to
        // close stop the change, and so does a false from the question about saving.
        if (!LukInputVinduer()) return;
        if (IsModified() && !SpoergGemAendringer("Ønskes ændringerne gemt før indlæsning af ny kunde?")) return;
        AabnKundefil(navn, true);
      });
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

// ---- the sibling modules

void TMainFormModel::GenindlaesKundeEfterModul(bool spoergOmSatser) {
  // Throws away the customer in memory and reads it back from its file, so the customer must have
  // been saved before a module starts or a request is served. Master data and the tax record are
  // reset first, so that no old value is left where the file has none.
  auto& t = cd::KundeTilstand;
  cd::Beregningsomraader& omr = cd::Omraader();
  cd::InitNyStamdata(omr.stamdataObj, 0, t.KommuneSatserEndelige, cd::kIndkomstAarTekst, 0, Hoved.OperatoerInitialer);
  NulstilHeleSkatteRecord();
  cd::AabnAktuelKunde(true, spoergOmSatser);
  cd::SaetBeregningsParametre();
  tax_calc::OpdaterUdlandFelter(*beregning_);
  cd::BeregnSummer();
  tax_calc::OpdaterUdlandFelter(*beregning_);
  // What the module saved is not the tax module's to take back: "Nej" at the close undoes only what is
  // typed from here on.
  if (FKundeAaben) cd::LavArbejdskopi(DataMappe(), t.AktuelFilnavn);
}

namespace {

// Runs its action when the scope ends, also by an exception.
template <class F>
struct VedUdgang {
  // The destructor is implicitly noexcept: an action that lets an exception out ends the program.
  F f;
  ~VedUdgang() { f(); }
};
// The guide lets a guard be written as VedUdgang efter{lambda}, as a lambda's type cannot be
// named.
template <class F>
VedUdgang(F) -> VedUdgang<F>;

// The two texts fra and til differ by module: "2.00" and "2.09" for the accounting and business
// modules, "1.00" and "1.49" for the securities module. The customer and the data folder are those
// of the moment of the call.
std::vector<std::string> ModulArgumenter(const std::string& sti, const char* fra, const char* til) {
  return cd::ByggeModulKommandolinje(sti, Hoved.OperatoerInitialer, DataMappe(), cd::KundeTilstand.AktuelFilnavn,
                                     cd::Firma.FirmaNavn, fra, til);
}

}  // namespace

// Run by the exit guard of the methods that open a module. Once ModulKoerer is false, a
// calculation request from the channel may ask about self-defined rates again.
void TMainFormModel::ModulSlut() {
  ModulKoerer = false;
  visning_.VisHovedvindue();
}

// All questions and checks come before the exit guard, so a refusal leaves both the customer and
// the window as they were. Only past them is the customer marked as changed, written and handed to
// the module.
void TMainFormModel::AabnRegnskabsmodul() {
  const cd::StamdataRecType& sd = cd::Omraader().stamdata;
  if (!tax_forms::KontrollerBoAdgang("i Regnskabsmodul", true, sd.CivilSt(), sd.DodPerson(), sd.DodSkifte())) return;
  // Both persons must have a full period. With 200 days for one and 365 for the other the question
  // is asked; with 365 for both it is skipped.
  if ((cd::PeriodeDage(1, sd) != 365 || cd::PeriodeDage(2, sd) != 365) &&
      Spoerg("Regnskabsmodulet håndterer endnu ikke delårsskattepligtige, og bør derfor ikke benyttes for "
             "sådanne.\r\n\r\nØnsker du at starte Regnskabsmodulet nu?") != platform::Answer::Yes)
    return;
  const cd::TPrvdSkatKundeObj* kunde = cd::KundeDataObj();
  // The warning about overwritten data is for a customer not yet linked to the accounting module;
  // with PRActive set, it is skipped.
  if ((kunde == nullptr || kunde->PRActive == 0) &&
      Spoerg("Ved opstart af Regnskabsmodulet vil visse data indtastet i Skattemodulet blive nulstillet og erstattet "
             "af data som indtastes i Regnskabsmodulet !\r\n\r\nØnsker du at starte Regnskabsmodulet nu?") !=
          platform::Answer::Yes)
    return;
  tax_calc::KontrolRapport rapport;
  // A breach of the business scheme's checks is shown and stops the start, before anything has
  // been saved.
  if (!tax_calc::KontrollerVirksomhedsordning(*beregning_, tax_calc::VirkKontrol, rapport)) {
    tax_calc::VisFejlMeddelelse(tax_calc::ProgramTitel, rapport);
    return;
  }
  // Made before ModulKoerer is set, so that the flag is cleared on every way out, also by an
  // exception.
  const VedUdgang efter{[this] { ModulSlut(); }};
  ModulKoerer = true;
  // Kept so that a start that fails does not leave an unchanged customer marked as changed.
  const bool foer = IsModified();
  // The customer is always written before the module reads it.
  SetModified(true);
  if (KlarTilModulstart(true)) {
    StartRegnskabsmodul();
    visning_.LukVirksomhedsvindue();
  } else {
    SetModified(foer);
    VisModulStartFejl(cd::KundeTilstand.ValgtNavn, "Regnskabsmodul");
  }
}

void TMainFormModel::StartRegnskabsmodul() {
  const std::vector<std::string> argv = ModulArgumenter(SoeskendeSti(kRegnskabsprogram), "2.00", "2.09");
  // Must be read before the run: the reload replaces the calculation type with the one the module
  // saved, and the comparison at the end needs the old one.
  const std::uint8_t typeFoer = tax_calc::HentBeregningstype(*beregning_);
  visning_.SaetTitel(titel_ + " - starter Regnskabsmodul...");
  const ModulKoersel k = StartModulOgVent(visning_, argv, true);
  visning_.SaetTitel(titel_);
  // A module that never started has written nothing, so the customer is neither reloaded nor
  // linked.
  if (!k.startet) {
    VisOpstartsFejl(kRegnskabsprogram, argv);
    return;
  }
  // The link follows the module's run, also when the reload fails.
  auto tilknyt = [this, &k] {
    // Called after the reload, as PRActive set earlier would be overwritten by the file's value. A
    // module that did not run properly sets no link.
    if (!k.koerte()) return;
    if (cd::TPrvdSkatKundeObj* kunde = cd::KundeDataObj()) {
      kunde->PRActive = 1;
      SetModified(true);
    }
    SaetMenuTilstand(FKundeAaben);
  };
  // A failing reload still gets the link before the exception goes on to the caller.
  try {
    GenindlaesKundeEfterModul();
  } catch (...) {
    tilknyt();
    throw;
  }
  tilknyt();
  // Tested after the reload, because a module that ended badly may have saved to the file before
  // that.
  if (!k.koerte()) {
    VisModulKoerselFejl("Regnskabsmodul", k);
    return;
  }
  // The module's transfer makes a preliminary-tax customer a final-tax one; the user is told.
  if (typeFoer == tax_calc::Forskudsskat && tax_calc::HentBeregningstype(*beregning_) == tax_calc::Slutskat)
    Besked(platform::MessageKind::Information,
           "Beregningstypen er ændret fra forskudsskat til slutskat ved overførslen fra Regnskabsmodulet.");
}

// Neither saves the customer nor sets ModulKoerer, so the caller must have seen to both. aendret
// is written only when the module ran and a customer is present; on false it keeps the caller's
// value.
bool TMainFormModel::StartVirksomhedsmodul(std::uint8_t& aendret) {
  const std::vector<std::string> argv = ModulArgumenter(SoeskendeSti(kVirksomhedsprogram), "2.00", "2.09");
  visning_.SaetTitel(titel_ + " - starter Virksomhedsmodul...");
  const ModulKoersel k = StartModulOgVent(visning_, argv, true);
  visning_.SaetTitel(titel_);
  if (!k.startet) {
    VisOpstartsFejl(kVirksomhedsprogram, argv);
    return false;
  }
  GenindlaesKundeEfterModul();
  if (!k.koerte()) {
    VisModulKoerselFejl("Virksomhedsmodul", k);
    return false;
  }
  // Read after the reload, so it is the mark that came from the customer file and not the one from
  // before the run.
  if (const cd::TPrvdSkatKundeObj* kunde = cd::KundeDataObj()) aendret = kunde->KundeObj().VirkOverfoert;
  return true;
}

void TMainFormModel::AabnVaerdipapirmodul() {
  // A customer with limited liability gets a notice first, but the start goes on.
  if (cd::ErBegraensetSkattepligtig()) cd::AdvarVaerdipapirForbehold();
  const VedUdgang efter{[this] { ModulSlut(); }};
  SetModified(true);
  ModulKoerer = true;
  if (KlarTilModulstart(true))
    StartVaerdipapirmodul();
  else
    VisModulStartFejl(cd::KundeTilstand.ValgtNavn, "Værdipapirmodul");
}

void TMainFormModel::StartVaerdipapirmodul() {
  std::string sti;
  base::FindVaerdipapirProgram(false, sti);
  // With no program path found, the start ends here without a message of its own.
  if (sti.empty()) return;
  // The mapping to a local path comes first, then the spelling is matched to the files on disk,
  // since upper and lower case may differ there.
  sti = platform::resolvePathCase(platform::mapWindowsPath(sti));
  const std::vector<std::string> argv = ModulArgumenter(sti, "1.00", "1.49");
  // The path comes from another program's ini file: only an existing program file is started.
  if (!ErProgramfil(sti)) {
    VisOpstartsFejlSti(sti, argv);
    return;
  }
  visning_.SaetTitel(titel_ + " - starter Værdipapirmodul...");
  const ModulKoersel k = StartModulOgVent(visning_, argv, true);
  visning_.SaetTitel(titel_);
  if (!k.startet) {
    VisOpstartsFejlSti(sti, argv);
    return;
  }
  // The outside program's codes are its own: only an end by a signal counts as not run.
  base::SkrivLogLinje("", "INFO Værdipapirmodul afsluttet med kode " + std::to_string(k.kode), false);
  GenindlaesKundeEfterModul();
  // A module that ends with code 3 still goes on to the link and the securities below; a code of
  // -9 stops here, with the customer already reloaded.
  if (k.kode < 0) {
    VisModulKoerselFejl("Værdipapirmodul", k);
    return;
  }
  if (cd::TPrvdSkatKundeObj* kunde = cd::KundeDataObj()) {
    // Asked only when the link is missing. A No leaves AnlaegActive at 0, but the securities are
    // updated all the same.
    if (kunde->AnlaegActive == 0 &&
        Spoerg("Afhængigheden til Værdipapirmodul er ikke etableret.\r\n\r\nØnskes forbindelse genetableret?") ==
            platform::Answer::Yes)
      kunde->AnlaegActive = 1;
    try {
      OpdaterVaerdipapirer();
    } catch (const std::exception&) {
      // The securities data stay as they were.
    }
    SetModified(true);
  }
  SaetMenuTilstand(FKundeAaben);
}

// Renews the menu item and notes which customer file it belongs to. The file name is emptied first
// and written last, so an exception from the importer cannot leave an old item tied to a file.
// False also covers the case without an importer or a customer.
bool TMainFormModel::OpdaterVaerdipapirer() {
  const auto& imp = ShellTjenester().importer;
  const cd::TPrvdSkatKundeObj* kunde = cd::KundeDataObj();
  if (!imp || kunde == nullptr) return false;
  vaerdipapirFil_.clear();
  VaerdipapirPunkt punkt;
  const bool aendret = imp->OpdaterVaerdipapirer(KundeSti(), kunde->PRActive != 0, punkt);
  vaerdipapirPunkt_ = punkt;
  vaerdipapirFil_ = KundeSti();
  return aendret;
}

// Switches the link to the securities module on or off, depending on AnlaegActive. Nothing happens
// without an open customer or when an input window refuses to close.
void TMainFormModel::mAfhaengigAfSPAnlaegClick() {
  cd::TPrvdSkatKundeObj* kunde = cd::KundeDataObj();
  if (!FKundeAaben || kunde == nullptr || !LukInputVinduer()) return;
  if (kunde->AnlaegActive != 0) {
    std::string tekst;
    bool aendret = false;
    cd::FjernVaerdipapirAfhaengighed(false, cd::Omraader().stamdata, tekst, false, aendret);
    // Only a removal that was carried out changes the item and marks the customer as changed.
    if (aendret) {
      SetModified(true);
      // The block is still in the file: the item now offers to create the link again.
      vaerdipapirPunkt_ = {true, true, tekst};
      vaerdipapirFil_ = KundeSti();
    }
  } else {
    // Link and item are set before the update, which may return early or throw. When it succeeds,
    // it replaces this item with the one it read from the customer file.
    kunde->AnlaegActive = 1;
    vaerdipapirPunkt_ = {true, true, kFjernVaerdipapirTekst};
    vaerdipapirFil_ = KundeSti();
    try {
      OpdaterVaerdipapirer();
    } catch (const std::exception&) {
      // The link is set; the securities data stay as they were.
    }
    SetModified(true);
  }
  SaetMenuTilstand(FKundeAaben);
}

// ---- other years

void TMainFormModel::ByggeGaaTilMenu() {
  // The order of this list gives the numbers that StartAndetAarsProgram takes, so the menu must be
  // built from the same list.
  andreAar_ = FindAndreAarsProgrammer();
  SaetMenuTilstand(FKundeAaben);
}

void TMainFormModel::StartAndetAarsProgram(std::size_t nr) {
  if (nr >= andreAar_.size()) return;
  // A copy, so that the chosen program stays the same even if the list is rebuilt while the user
  // is being asked.
  const AndetAarsProgram program = andreAar_[nr];
  // Taken from the file name alone; the folders in the path have no say in it.
  const char aarsKode = ProgramAarsKode(std::filesystem::path(program.sti).filename().string());
  // Windows that refuse to close leave the question out, and the switch goes on.
  if (LukInputVinduer() && IsModified() && !SpoergGemAendringer("Ønsker du at gemme data inden overførsel?")) return;
  // Without a chosen customer the other program gets an empty name.
  const std::string kundefil = cd::ErKundeValgt() ? cd::KundeTilstand.ValgtNavn : std::string();
  const std::vector<std::string> args =
      AndetAarsArgumenter(Hoved.OperatoerInitialer, kundefil, aarsKode, cd::Firma.FirmaNavn);
  visning_.SaetTitel(titel_ + " - " + FjernAmpersand(program.tekst) + " starter...");
  visning_.ModulStartet(false);
  // A return code other than 0 means that the other program did not start: window and title are
  // put back and this program stays open. Only after a successful start does it close down.
  if (const int rc = platform::startDetached(program.sti, args); rc != 0) {
    visning_.ModulSluttet();
    visning_.SaetTitel(titel_);
    // The error code is worked out from the whole command line, so the program's path goes in
    // front of its arguments.
    std::vector<std::string> argv{program.sti};
    argv.insert(argv.end(), args.begin(), args.end());
    Besked(platform::MessageKind::Error, "Der opstod en fejl under opstart af " + program.sti + "." + "\r\n\r\n" +
                                             "RC = " + std::to_string(rc) + "\r\n\r\n" + "S  = " +
                                             StartFejlKode(argv, program.sti.size()));
    return;
  }
  Afslut();
  visning_.AfslutProgram();
}

}  // namespace quarel::tax_shell
