/*
 * Runs one customer through the accounting module: opens the file, holds its accounts in memory,
 * recalculates them, saves them, exchanges figures with the tax module and closes. Two objects
 * carry the state: Blok owns the accounts as stored, and kontekst_ is the calculation context
 * built on the customer inside Blok, so whatever replaces that customer must be followed by
 * NyKontekst before anything is calculated. Opening reads the basic data, the accounts, the
 * business data and the securities in that order, and may roll last year's accounts over. The
 * close writes accounts and tax data together, asks the tax module to calculate over a channel and
 * stores the figures that come back. Windows, printer and person choice are reached through
 * optional hooks, so the same code runs without a display.
 */
#include "accounting/shell/pr_hoved.h"

#include <cstring>
#include <filesystem>

#include "accounting/calc/assets.h"
#include "accounting/statements/stmt_env.h"
#include "accounting/calc/bank.h"
#include "accounting/calc/bonds.h"
#include "accounting/calc/business.h"
#include "accounting/calc/business_data.h"
#include "accounting/calc/certificates.h"
#include "accounting/calc/equalisation.h"
#include "accounting/calc/mortgages.h"
#include "accounting/calc/partnerships.h"
#include "accounting/calc/property.h"
#include "accounting/calc/reserves.h"
#include "accounting/calc/shared.h"
#include "accounting/calc/shares.h"
#include "accounting/calc/tax_payments.h"
#include "accounting/r75/r75_import.h"
#include "accounting/r75/r75_importer.h"
#include "accounting/shell/opgoerelser.h"
#include "accounting/shell/overfoersel.h"
#include "accounting/shell/overtag_vaerdipapirer.h"
#include "accounting/shell/rul_over.h"
#include "accounting/shell/sk_vaerdier.h"
#include "base/dates.h"
#include "base/strm_dsk.h"
#include "base/texts.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/prvd_container.h"
#include "customer_data/prvd_header.h"
#include "customer_data/prvd_small_blocks.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/prvd_stream_versions.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/skat_loader.h"
#include "customer_data/vaerdipapir_blok.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "platform/application.h"
#include "platform/user_interaction.h"

namespace quarel::accounting {

namespace cd = customer_data;
namespace fs = std::filesystem;
namespace kind = platform::channel_kind;

namespace {

void Vis(platform::MessageKind art, const std::string& tekst) {
  platform::userInteraction().showMessage(art, platform::applicationTitle(), tekst);
}
void VisFejl(const std::string& tekst) { Vis(platform::MessageKind::Error, tekst); }
void VisInfo(const std::string& tekst) { Vis(platform::MessageKind::Information, tekst); }

// No is handed over as the default, and any answer but Yes counts as No, so a dialog that is
// dismissed changes nothing.
bool Spoerg(platform::MessageKind art, const std::string& tekst) {
  return platform::userInteraction().ask(art, platform::applicationTitle(), tekst, platform::Yes | platform::No,
                                         platform::Answer::No) == platform::Answer::Yes;
}

// The error_code form turns a failed lookup into false instead of an exception; an empty path and
// a folder give false too.
bool FilFindes(const std::string& sti) {
  std::error_code ec;
  return !sti.empty() && fs::is_regular_file(sti, ec);
}

// The busy mark is tied to the scope, so early returns and exceptions in the callers clear it as
// well.
struct Travl {
  Travl() { platform::userInteraction().setBusy(true); }
  ~Travl() { platform::userInteraction().setBusy(false); }
};

// The table is created at the first call, so a window can register before any PRHoved exists.
std::map<std::string, PRVindueAabner>& Vinduer() {
  static std::map<std::string, PRVindueAabner> v;
  return v;
}

// The person-bound input windows.
constexpr const char* kPersonKommandoer[] = {"miIndkomst", "miFradragPers", "miSomandIndkomst", "miFradragLign",
                                             "miASkat",    "miAMBidrag",    "miBSkat",          "miAMBidragBIndk"};

// Copying the bytes avoids any demand on the alignment of the offset. Nothing is checked here: the
// caller must keep at plus the size of a double within the record.
double LaesDouble(const tax_exchange::SkatTilPRRec& r, std::size_t at) {
  double d = 0;
  std::memcpy(&d, r.data() + at, sizeof d);
  return d;
}

// Any person other than 2 gets the start of person 1's part.
std::size_t PersonStart(int person) {
  return person == 2 ? tax_exchange::kSkatTilPRPerson2 : tax_exchange::kSkatTilPRPerson1;
}

}  // namespace

void RegistrerPRVindue(const std::string& kommando, PRVindueAabner aabner) { Vinduer()[kommando] = std::move(aabner); }
void FjernPRVindue(const std::string& kommando) { Vinduer().erase(kommando); }
// A command registered with an empty function counts as not registered, so callers may call
// through the pointer without a further test. The pointer refers into the table and is valid until
// FjernPRVindue removes the entry.
const PRVindueAabner* FindPRVindue(const std::string& kommando) {
  const auto it = Vinduer().find(kommando);
  return it == Vinduer().end() || !it->second ? nullptr : &it->second;
}

bool ErPersonKommando(const std::string& kommando) {
  for (const char* k : kPersonKommandoer)
    if (kommando == k) return true;
  return false;
}

// The block must exist before NyKontekst, which builds on its customer. NyKontekst also picks up
// PRIndstillinger() at this point, so the settings have to be in place before the object is made.
PRHoved::PRHoved(PRKommandolinje kommandolinje, PRStier stier)
    : Kommandolinje(std::move(kommandolinje)), Stier(std::move(stier)) {
  Blok = std::make_unique<TPrvdPRKundeObj>();
  NyKontekst();
}

// The shared statement environment is cleared only while it still points at this object's context;
// one published later by another object is left alone.
PRHoved::~PRHoved() {
  if (StmtEnv().Kontekst == kontekst_.get()) StmtEnv().Kontekst = nullptr;
}

// Builds a fresh context on the customer Blok holds now, carries over what does not belong to the
// accounts, and republishes it to the statements. Defaults are not among the values copied here.
void PRHoved::NyKontekst() {
  auto ny = std::make_unique<TAcctContext>(Blok->GetRKunde());
  if (kontekst_) {
    ny->SaetStamdata(kontekst_->Stamdata);
    ny->KundeHarVirk = kontekst_->KundeHarVirk;
    ny->KundeHarVaerdipapir = kontekst_->KundeHarVaerdipapir;
    // The business module's data belong to the file, not to the accounts: new accounts (a roll-over, a
    // reset) link to the same businesses.
    ny->VirkBlok = std::move(kontekst_->VirkBlok);
    // Moved, not copied: the old context has lost its business data from here on and is destroyed
    // when kontekst_ is assigned below.
    ny->VirkData = std::move(kontekst_->VirkData);
    ny->VirkDataAllokeret = kontekst_->VirkDataAllokeret;
    ny->VirkDataFejl = kontekst_->VirkDataFejl;
    ny->VirkKodeData = kontekst_->VirkKodeData;
  } else {
    ny->SaetStamdata(cd::StamdataRecType{});
  }
  kontekst_ = std::move(ny);
  // The statements read the open customer, the firm and the print settings from here.
  TStmtEnv& env = StmtEnv();
  // Must follow the assignment above, since the environment keeps a bare pointer and the context
  // it pointed at until now is gone.
  env.Kontekst = kontekst_.get();
  env.Indstillinger = PRIndstillinger();
  env.Holmkant = PRModulFlag().Holmkant;
  // The firm name found with the folders wins; the one from the command line is used only when
  // that is empty.
  env.FirmaNavn = Stier.FirmaNavn.empty() ? Kommandolinje.Firmanavn : Stier.FirmaNavn;
  env.FirmaAdr1 = Stier.FirmaAdr1;
  env.FirmaAdr2 = Stier.FirmaAdr2;
}

std::string PRHoved::KundeSti() const { return Stier.KundeSti(Kommandolinje.Kundefil); }

void PRHoved::Menuer() {
  if (MenuerAendret) MenuerAendret();
}

// Without a hook there are no windows to close, which counts as closed; a hook that answers false
// stops the caller's action.
bool PRHoved::AlleVinduerLukket() { return !LukAlleVinduer || LukAlleVinduer(); }

// ---- opening

int PRHoved::AabnKunde() {
  const std::string sti = KundeSti();
  // No file named is not an error: the module runs on with KundeAaben false, and callers must test
  // that flag before using a customer.
  if (sti.empty()) return cd::kModulKoerte;
  if (!FilFindes(sti)) {
    VisFejl("Filen " + sti + " er ikke fundet i InitValgtKunde.");
    return cd::kModulAfvist;
  }
  AcctGlobals().KundeFilNavn = sti;
  if (!LaesKunde(sti)) return cd::kModulAfvist;
  cd::KundeTilstand.DataMappe = cd::FjernSidsteSeparator(Stier.AktuelDataMappe);
  cd::KundeTilstand.ValgtNavn = Kommandolinje.Kundefil;
  // The tax module's lock covers the run: the module takes none of its own.
  cd::VaelgOgLaasKunde(false);
  // Set only after the whole reading has succeeded, so a refused customer leaves the flag as it
  // was and Slutkode can report the refusal.
  KundeAaben = true;
  Menuer();
  return cd::kModulKoerte;
}

bool PRHoved::LaesKunde(const std::string& sti) {
  // A newer program's customer is refused for the tax module's reason: the module transfers its figures
  // into the tax data, which it would write in its own version.
  if (const std::string nyere = cd::NyereProgramsKundefilTekst(sti); !nyere.empty()) {
    VisFejl(nyere + " Regnskabsmodulet lukkes ned.");
    return false;
  }
  std::unique_ptr<cd::TPrvdStamdataObj> stamdata;
  try {
    stamdata = cd::LaesStamdata(sti);
  } catch (const std::exception&) {
    // An exception and an empty answer are treated alike: both reach the message below and refuse
    // the customer.
    stamdata.reset();
  }
  if (!stamdata) {
    VisFejl(sti + ": Stamdata kan ikke læses. Regnskabsmodulet lukkes ned.");
    return false;
  }
  if (!LaesPRKunde(sti)) return false;
  // LaesPRKunde has put a new block in place, so the context must be rebuilt before the basic data
  // are stored in it.
  NyKontekst();
  TAcctContext& k = *kontekst_;
  k.SaetStamdata(stamdata->Rec);
  int valgt = 0;
  // The default share is 0 only when a chosen spouse is found and it is number 2; with spouse 1,
  // or no choice found, it is 100. The securities merge falls back on such a default for holdings
  // without a valid share.
  k.Defaults.DefaultAndel = HentValgtAegtefaelle(k, valgt) && valgt == 2 ? 0 : 100;
  if (ErUskiftetBo(k)) VisAdvarsel("Uskiftet bo håndteres ikke korrekt af Regnskabsmodulet!");
  int foerste = 1, sidste = 1;
  HentPersonInterval(k, 0, foerste, sidste);
  for (int p = foerste; p <= sidste; ++p)
    if (ErDelaar(k, p))
      VisAdvarsel("Person: " + std::to_string(p) +
                  "\r\nDer er kun skattepligt en del af året.\r\nOmregning af periodebeløb til helår\r\nhåndteres ikke "
                  "af Regnskabsmodulet.");
  HentSkattepligtStatus(k);
  // The business data must be allocated before they are read, and read before anything is carried
  // over. Businesses are calculated before the reserves are fetched and calculated.
  if (k.KundeHarVirk && AllokerVirkData(k)) {
    LaesVirkData(k, sti);
    OverfoerVirksomhederFraVirk(k);
    OverfoerMellemregningskonto(k);
    BeregnVirksomheder(k);
    OverfoerHenlaeggelserFraVirk(k);
    BeregnHenlaeggelser(k);
  }
  // Accounts for which HasKonvVersion holds are not offered a transfer, only checked against the
  // transfer file; the others get the offer if last year's file can be read.
  if (Kunde().HasKonvVersion()) {
    KontrolSammeOverfoerselsfil(sti);
  } else {
    const std::string sidsteFil = SidsteAarsKundefil(sti, Stier.Indstillinger);
    bool laest = false;
    try {
      // A trial reading, made so that the question is asked only when there is something to
      // transfer. It is released straight after, whatever the outcome, and OverfoerFraSidsteAar
      // reads the file again.
      laest = !sidsteFil.empty() && LaesSidsteAarsKunde(sidsteFil);
    } catch (const std::exception&) {
      laest = false;
    }
    FrigivSidsteAarsKunde();
    if (laest && Spoerg(platform::MessageKind::Information,
                        "Der findes regnskabsdata til denne kunde fra sidste år.\r\n\r\nØnskes disse data overført?")) {
      OverfoerFraSidsteAar(true);
      // Runs whatever the transfer answered, so the path is noted even if the transfer turned back
      // early. If it was already noted, OpdaterSidstePR finds the same value and writes nothing.
      OpdaterSidstePR(sti, sidsteFil);
    }
  }
  // Goes through kontekst_ and not k: a transfer above may have replaced the context, and k would
  // then refer to the destroyed one.
  if (kontekst_->KundeHarVaerdipapir) OvertagVaerdipapirer();
  return true;
}

void PRHoved::OvertagVaerdipapirer() {
  try {
    OvertagVaerdipapirData(*kontekst_);
  } catch (const std::exception&) {
    // The outside program's block is neither taken over nor written: it stays in the file as it is.
    VisFejl("Værdipapirprogrammets data (ANLAEG2PR) i kundefilen " + KundeSti() +
            " er beskadiget og kan ikke læses.\r\n\r\nKunden åbnes uden beholdningerne fra værdipapirprogrammet; "
            "dataene bliver stående i kundefilen, som de er.");
  }
}

bool PRHoved::LaesPRKunde(const std::string& sti) {
  const Travl travl;
  // Blok is empty from here, and each return below puts a block back first, since NyKontekst uses
  // it without a test.
  Blok.reset();
  bool harBlok = false;
  try {
    base::TStrmDskObj s;
    const std::unique_ptr<base::TStrmBookMarks> maerker = s.GetBookMarksOf(sti);
    // A file without the accounts block is a customer new to this module: it gets empty accounts
    // and opens normally.
    harBlok = maerker && maerker->IndexOfName(std::string(cd::kBlokPRKunde)) >= 0;
  } catch (const std::exception&) {
    harBlok = true;  // an unreadable list is read below and reported there
  }
  if (!harBlok) {
    Blok = std::make_unique<TPrvdPRKundeObj>();
    return true;
  }
  std::array<std::int16_t, 10> versioner{};
  // The version is judged before the block is read, so an unsupported layout is not interpreted.
  // If the version list cannot be read, the test is skipped and the reading itself decides. The
  // cast makes a stored -1 count as 65535.
  if (cd::ReadPrvdStreamVersions(sti, versioner) &&
      !cd::ErBlokVersionGodkendt(static_cast<std::uint16_t>(versioner[cd::kBlokTypePR]), cd::kBlokTypePR)) {
    VisFejl(sti + ": PR-data er fundet i version " + std::to_string(versioner[cd::kBlokTypePR]) +
            ", og understøttes ikke af denne version af Regnskabsmodulet.\rIndlæs en tidligere version af "
            "Regnskabsmodulet for at læse denne kunde. \r\rRegnskabsmodulet lukkes ned");
    Blok = std::make_unique<TPrvdPRKundeObj>();
    return false;
  }
  try {
    Blok = LaesPRKundeBlok(sti);
  } catch (const std::exception&) {
    Blok.reset();
  }
  if (!Blok) {
    VisFejl(sti + ": PR-data kan ikke læses. Regnskabsmodulet lukkes ned.");
    Blok = std::make_unique<TPrvdPRKundeObj>();
    return false;
  }
  return true;
}

// ---- saving

void PRHoved::StempelKunde() {
  // Kunde() is used on the next line, so a missing block is replaced by an empty one first.
  if (!Blok) Blok = std::make_unique<TPrvdPRKundeObj>();
  TRKundeObj& kunde = Kunde();
  kunde.Version = PRDataVersion;
  kunde.RetOpr = Kommandolinje.Operatoer;
  kunde.RetDato = base::TodayDayNo();
}

// Stamps the customer and writes only the accounts block. The answer is false when there is no
// path, when the write reports failure or when it throws; the data in memory are kept in each
// case.
bool PRHoved::GemPRKunde() {
  const Travl travl;
  StempelKunde();
  bool ok = false;
  try {
    ok = !KundeSti().empty() && GemPRKundeBlok(KundeSti(), *Blok);
  } catch (const std::exception& e) {
    // A full disk or a missing permission is said with its folder, as every save of the customer says it.
    if (!cd::SkrivefejlTekst(KundeSti(), e).empty()) {
      cd::VisKundeIkkeGemt(KundeSti(), e);
      return false;
    }
  }
  // A failed save is told: the data stay in memory and the next save tries again.
  if (!ok) VisFejl("Regnskabsdata kunne ikke gemmes i kundefilen.");
  return ok;
}

std::string PRHoved::Titel() const {
  // The name is cut both before and after the upper-casing, so the limit of 40 holds for the text
  // as it is shown.
  const std::string navn =
      platform::utf8Truncate(base::UpperStr(platform::utf8Truncate(Kommandolinje.Kundefil, 80)), 40);
  const std::string titel = kPRModulTitel;
  // Without a file name the title says the file is not saved, except in start state 4, which shows
  // the bare module title.
  if (navn.empty()) return Kommandolinje.StartTilstand != 4 ? titel + "    Fil: Ikke gemt" : titel;
  std::string t = titel + "    Fil: " + navn;
  const std::string kunde = base::TrimBlanks(kontekst_->Stamdata.Navn(1));
  if (KundeAaben && !kunde.empty()) t += " (" + kunde + ")";
  return t;
}

std::map<std::string, bool> PRHoved::MenuTilstand() const {
  std::map<std::string, bool> t;
  const bool aaben = KundeAaben;
  // An entry with an empty function stays disabled, the same rule as in FindPRVindue. The fixed
  // commands follow and would overwrite a window registered under one of their names.
  for (const auto& [navn, aabner] : Vinduer()) t[navn] = aaben && aabner != nullptr;
  for (const char* navn : {"miNulstil", "miOverfoer", "miUnlockExYear", "miSelvangivelse"}) t[navn] = aaben;
  t["actImportR75P1"] = KanImportereR75(1);
  t["actImportR75P2"] = KanImportereR75(2);
  return t;
}

std::string PRHoved::PersonTekst(int person) const {
  const std::string navn = base::TrimBlanks(kontekst_->Stamdata.Navn(person));
  return navn.empty() ? "person " + std::to_string(person) : navn;
}

bool PRHoved::KanImportereR75(int person) const {
  if (!KundeAaben) return false;
  const tax_calc::BeregnParamRec& p = kontekst_->Param;
  // Both flags must be set and the deceased must be this person, where 3 matches either. With
  // AfdoedPerson 1, person 1 is refused while person 2 may still import.
  const bool afdoedSkiftet = p.Doedsfald != 0 && p.SkiftetBo != 0 && (p.AfdoedPerson == person || p.AfdoedPerson == 3);
  if (person == 2 && kontekst_->Stamdata.CivilSt() == 2) return false;
  return !afdoedSkiftet;
}

bool PRHoved::ImporterR75(int person) {
  if (!KanImportereR75(person) || !AlleVinduerLukket()) return false;
  // The question comes only when the import would clear figures already there; a No leaves
  // everything untouched, as the importer has not been created yet.
  if (r75::R75RydderData(*kontekst_, person) &&
      !Spoerg(platform::MessageKind::Warning,
              "Importen fra Skattemappen erstatter årets beløb for " + PersonTekst(person) +
                  " i lønindkomst, oplysningssedler, jubilæumsgratialer, genvundne afskrivninger, personalegoder, "
                  "fradrag og søindkomst.\r\nLinier uden beløb fra sidste år slettes, også linier, der er tastet "
                  "ind.\r\n\r\nØnskes data importeret fra Skattemappen?"))
    return false;
  r75::TR75Importer importer(*kontekst_);
  try {
    importer.SetProgramFolder(Stier.ProgramMappe);
  } catch (const r75::MissingR75SettingFileException& e) {
    VisFejl(e.what());
    return false;
  }
  importer.SetBrugerMappe(Stier.Brugermappe);
  importer.SetProduction(!ErR75TestServer(Stier.Indstillinger));
  // The callback captures this object, which is fine because the importer lives only until the end
  // of this call.
  importer.EjerVenter = [this](bool venter) {
    if (SkjulUnderViewer) SkjulUnderViewer(venter);
  };
  const bool indlaest =
      importer.Execute(person, base::CprLongToStr(kontekst_->Stamdata.CprNr(person)), Stier.FirmaSEnummer);
  // Only a completed import is saved; the menus are refreshed either way.
  if (indlaest) GemPRKunde();
  Menuer();
  return indlaest;
}

// ---- the close

namespace {

// The loaders of the close's one step: the tax data's and the accounts'.
const cd::TPrvdLoadListObj& LukLoadList() {
  struct Liste : cd::TPrvdLoadListObj {
    Liste() {
      Add(std::make_unique<cd::TSObjLoad>());
      Add(std::make_unique<cd::TASObjLoad>());
      Add(std::make_unique<TRObjLoad>());
    }
  };
  // One list for the whole run, made at first use, so the address handed to GemPrvdBlokke stays
  // valid.
  static const Liste liste;
  return liste;
}

}  // namespace

// Writes the tax block and the accounts block with a single call, so the two are handed over
// together. Each false return has filled fejl with a text for the user; showing it is left to Luk.
bool PRHoved::GemOgOverfoer(std::string& fejl) {
  const Travl travl;
  const std::string sti = KundeSti();
  StempelKunde();
  try {
    // A file that cannot be read is told in the words for the file; the transfer's own texts name its steps.
    if (!cd::LaesSkatKundeBlok(sti)) {
      fejl = sti + ": Skattedata kan ikke læses.";
      return false;
    }
    auto rec = std::make_unique<SKVaerdiRec>();
    std::array<double, 2> begrUdbytte{};
    BeregnSKVaerdier(*kontekst_, *rec, begrUdbytte);
    const std::unique_ptr<cd::TPrvdSkatKundeObj> skat = ByggSkatteblok(*kontekst_, *rec, sti, begrUdbytte);
    if (cd::GemPrvdBlokke(sti, {skat.get(), Blok.get()}, &LukLoadList())) return true;
    fejl = "Kundefilen " + sti + " kan ikke skrives.";
  } catch (const TOverfoerException& e) {
    fejl = e.what();
  } catch (const std::exception& e) {
    fejl = cd::KundefilFejltekst(sti, e);
  }
  return false;
}

// True means that the module may close, not that everything succeeded. Only a failed save with
// spoerg set, where the user does not answer Yes to closing anyway, gives false and keeps the
// module open.
bool PRHoved::Luk(bool spoerg) {
  if (!KundeAaben) return true;
  // Every change was saved when it was made: an input window that refuses lets the close go on unsaved.
  if (ValiderAlleVinduer && !ValiderAlleVinduer()) return true;
  std::string fejl;
  if (!GemOgOverfoer(fejl)) {
    const std::string tekst = fejl + "\r\n\r\nRegnskabsdata er ikke gemt, og intet er overført til Skattemodulet.";
    if (!spoerg) {
      VisFejl(tekst);
    } else if (platform::userInteraction().ask(platform::MessageKind::Error, platform::applicationTitle(),
                                               tekst + "\r\n\r\nØnskes Regnskabsmodulet alligevel afsluttet?",
                                               platform::Yes | platform::No,
                                               platform::Answer::No) != platform::Answer::Yes) {
      return false;
    }
    // Remembered for Slutkode, which then reports the run as failed although the close goes ahead.
    lukFejlet_ = true;
    return true;
  }
  const std::optional<tax_exchange::SkatTilPRRec> r = AnmodOmBeregning();
  // Accounts and tax data are already in the file, so a missing calculation does not hold back the
  // close or alter the exit code; only the year's figures below are left out.
  if (!r) return true;
  TRKundeObj& kunde = Kunde();
  kunde.NuAarTal = std::make_unique<TExAarTalObj>();
  int foerste = 1, sidste = 1;
  HentPersonInterval(*kontekst_, 0, foerste, sidste);
  for (int p = foerste; p <= sidste; ++p) {
    BygOpgoerelser(*kontekst_, p, *r);
    kunde.NuAarTal->SetTal(p, kRestskat, LaesDouble(*r, PersonStart(p) + 392));
    // Saved once per person, so the first person's figures are in the file even if the second
    // person's statements fail.
    GemPRKunde();
  }
  return true;
}

// A file that was named but not opened counts as refused and is tested first; starting without any
// file is a normal run.
int PRHoved::Slutkode() const {
  if (!Kommandolinje.Kundefil.empty() && !KundeAaben) return cd::kModulAfvist;
  return lukFejlet_ ? cd::kModulFejlede : cd::kModulKoerte;
}

std::optional<tax_exchange::SkatTilPRRec> PRHoved::BeregnSkat() {
  {
    auto rec = std::make_unique<SKVaerdiRec>();
    std::array<double, 2> begrUdbytte{};
    BeregnSKVaerdier(*kontekst_, *rec, begrUdbytte);
    // The inner block ends before the request below, so the transfer record is freed before the
    // wait for the tax module.
    if (!OverfoerTilSkatteberegning(*kontekst_, *rec, KundeSti(), begrUdbytte)) return std::nullopt;
  }
  return AnmodOmBeregning();
}

// Asks the running tax modules one after another until one gives a valid answer. The answer
// carries only a status code; the figures are then read from the customer file, where the tax
// module has put them.
std::optional<tax_exchange::SkatTilPRRec> PRHoved::AnmodOmBeregning() {
  const std::string ikkeAktiv = "Fejl i skatteberegning. Årsag: Quarel:Zori er ikke aktiv!";
  std::optional<platform::ChannelMessage> svar;
  for (const platform::ChannelPeer& peer : platform::channelPeers(kSkatteprogram)) {
    platform::ChannelMessage m = platform::channelMessage(kind::kBeregning, kBeregnAnmodning);
    svar = platform::channelRequest(
        peer.socketPath, m, Svartid, HoldLiv ? HoldLiv : [] {});
    // Only the tax module's own answer counts.
    if (svar && svar->sender != kSkatteprogram) svar.reset();
    if (svar) break;
  }
  if (!svar) {
    VisFejl(ikkeAktiv);
    return std::nullopt;
  }
  if (svar->code == kIkkeBeregnet) {
    platform::userInteraction().hideWaiting();
    VisInfo("Resultat fra beregningsmodul: Beregning ikke foretaget!");
    return std::nullopt;
  }
  if (svar->code != kBeregnet) {
    VisFejl("Fejl: Ukendt Message.wParam i PR ved skatteberegning!");
    return std::nullopt;
  }
  std::unique_ptr<tax_exchange::TPrvdSkPrObj> blok;
  try {
    blok = tax_exchange::LaesSkPrBlok(KundeSti());
  } catch (const std::exception&) {
    blok.reset();
  }
  // The module reported a calculation, but this customer's file has no readable result, so it is
  // taken to have been made for another customer.
  if (!blok) {
    VisInfo("Der er uoverensstemmelse mellem valgte kunde, og det overførselsobjekt, der faktisk er skrevet!");
    return std::nullopt;
  }
  tax_exchange::SkatTilPRRec r{};
  blok->GetSkPr().GetResultater(r);
  // One property item that is not empty is enough. Entries that are not a TBasisObj are passed
  // over.
  bool ejendom = false;
  if (const base::TObjList* liste = Kunde().EjendomsListe.get())
    for (std::int32_t i = 0; i < liste->Count() && !ejendom; ++i)
      if (const auto* e = dynamic_cast<const TBasisObj*>(liste->GetItem(i)); e != nullptr && !e->IsEmpty())
        ejendom = true;
  // Both persons must have exactly zero before the user is warned. It is a reminder only: the
  // result is returned all the same.
  if (ejendom && LaesDouble(r, PersonStart(1) + 280) == 0 && LaesDouble(r, PersonStart(2) + 280) == 0)
    VisAdvarsel(
        "Der er ikke beregnet Ejendomsværdiskat, selv om der er ejendom.\rDer skal indtastes i Skattemodulets "
        "menupunkt Ejendomme.");
  return r;
}

// ---- screen requests

std::uint32_t PRHoved::VisSkatSkaerm(std::uint32_t kode) {
  if (!AlleVinduerLukket()) return 0;
  platform::userInteraction().processEvents();
  // The request goes in the upper 16 bits and the screen in the lower, so kode must stay below
  // 65536. With request 2 and screen 5 the code is 131077; ModtagSkaermSvar splits an answer the
  // same way, by a shift of 16 and the mask 0xFFFF.
  platform::ChannelMessage m = platform::channelMessage(kind::kVisSkaerm, kBeregnAnmodning * 65536 + kode);
  int taget = 0;
  for (const platform::ChannelPeer& peer : platform::channelPeers(kSkatteprogram))
    if (platform::channelNotify(peer.socketPath, m, 2000)) ++taget;
  // Without a tax module that took it, nothing will answer: the window stays enabled.
  if (taget == 0) return 0;
  ventendeSkaerm_ = m.requestId;
  if (SaetAktiv) SaetAktiv(false);
  return m.requestId;
}

// True only for the answer being waited for, matched on kind, status, request id and sender; other
// messages are left to the caller.
bool PRHoved::ModtagSkaermSvar(const platform::ChannelMessage& m) {
  if (m.kind != kind::kVisSkaerm || (m.code >> 16) != kBeregnet) return false;
  if (ventendeSkaerm_ == 0 || m.requestId != ventendeSkaerm_ || m.sender != kSkatteprogram) return false;
  // Cleared before the window is opened, so a repeat of the same answer is refused and a new
  // request can be made from that window.
  ventendeSkaerm_ = 0;
  if (SaetAktiv) SaetAktiv(true);
  const std::uint32_t vindue = m.code & 0xFFFF;
  const char* kommando = vindue == kSkaermEjendom      ? "miEjendom"
                         : vindue == kSkaermAktier     ? "miAktie"
                         : vindue == kSkaermInvestSvar ? "miInvestBevis"
                                                       : nullptr;
  // A screen without a matching window here only enables the main window again.
  if (kommando != nullptr)
    if (const PRVindueAabner* a = FindPRVindue(kommando)) (*a)(0);
  return true;
}

// To be called while an answer is outstanding: true means keep waiting. When no tax module is
// running any more, the wait is given up and the window enabled, as it would otherwise stay
// locked.
bool PRHoved::VentPaaSkaerm(std::uint32_t id) {
  if (id == 0 || id != ventendeSkaerm_) return false;
  if (!platform::channelPeers(kSkatteprogram).empty()) return true;
  ventendeSkaerm_ = 0;
  if (SaetAktiv) SaetAktiv(true);
  return false;
}

// ---- commands

int PRHoved::VaelgPerson() {
  int foerste = 1, sidste = 1;
  HentPersonInterval(*kontekst_, 0, foerste, sidste);
  if (foerste == sidste) return foerste;
  if (!PersonValg) return 0;
  return PersonValg(kontekst_->Stamdata.Navn(1), kontekst_->Stamdata.Navn(2));
}

bool PRHoved::AabnVindue(const std::string& kommando) {
  const PRVindueAabner* aabner = FindPRVindue(kommando);
  if (aabner == nullptr || !KundeAaben) return false;
  // Windows not bound to a person are opened with 0 in place of a person number.
  if (!ErPersonKommando(kommando)) {
    (*aabner)(0);
    return true;
  }
  // The window open already closes before the choice, also when the choice is cancelled.
  if (LukAabentVindue) LukAabentVindue(kommando);
  ValgtPerson = VaelgPerson();
  if (ValgtPerson == 0) return false;
  (*aabner)(ValgtPerson);
  return true;
}

bool PRHoved::KontrollerPrinter() {
  // Unlike the window hooks, a missing hook here counts as a no.
  if (HarPrinter && HarPrinter()) return true;
  VisAdvarsel("Der er endnu ikke valgt en standardprinter");
  return false;
}

bool PRHoved::Nulstil() {
  if (!AlleVinduerLukket()) return false;
  if (!Spoerg(platform::MessageKind::Warning,
              "Alle data vedr. kunden i årets Regnskabsmodul vil blive slettet!\r\n\r\nØnskes alle kundens data i "
              "årets Regnskabsmodul slettet?"))
    return false;
  // Only the customer inside the block is replaced. The context is still built on the old one
  // until NyKontekst has run, so nothing may be calculated between the two lines.
  Blok->RKunde = std::make_unique<TRKundeObj>();
  NyKontekst();
  GemPRKunde();
  Menuer();
  return true;
}

void PRHoved::OpdaterSidstePR(const std::string& sti, const std::string& sidsteAar) {
  try {
    std::unique_ptr<cd::TPrvdOverfoerselObj> o = cd::LaesOverfoersel(sti);
    if (!o) o = std::make_unique<cd::TPrvdOverfoerselObj>();
    // An unchanged path saves a write to the customer file.
    if (o->SidstePR.GetValue() == sidsteAar) return;
    o->SidstePR.SetValue(sidsteAar);
    cd::GemOverfoersel(sti, *o);
  } catch (const std::exception&) {
    // The record is written again at the next transfer.
  }
}

// Recalculates the whole customer after a roll-over. The business data are not read again, as
// NyKontekst has moved them into the new context.
void PRHoved::GenberegnEfterRulOver() {
  TAcctContext& k = *kontekst_;
  if (k.KundeHarVirk) {
    OverfoerVirksomhederFraVirk(k);
    OverfoerMellemregningskonto(k);
    OverfoerHenlaeggelserFraVirk(k);
  }
  BeregnVirksomheder(k);
  BeregnHenlaeggelser(k);
  BeregnIndkomstUdligning(k);
  OpdaterEjendomme(k);
  OpdaterPrioriteter(k);
  // Must come before bonds, shares and certificates are calculated, so that their totals include
  // the holdings merged here.
  if (k.KundeHarVaerdipapir) OvertagVaerdipapirer();
  BeregnObligationer(k);
  BeregnPantebreve(k);
  BeregnAktier(k);
  BeregnInvesteringsbeviser(k);
  BeregnAnparter(k);
  BeregnBankRenter(k);
  OpdaterAktiver(k);
  for (int p = 1; p <= 2; ++p) {
    BeregnSkatKonto(k, p);
    BeregnAMBidragKonto(k, p);
    BeregnBSkatKonto(k, p);
    BeregnBAMBidragKonto(k, p);
  }
}

// Replaces this year's accounts with last year's rolled forward. With vedAabning the warning is
// skipped, because LaesKunde has already asked. The answer tells whether the roll-over succeeded;
// a failed save afterwards is reported by GemPRKunde but does not change it.
bool PRHoved::OverfoerFraSidsteAar(bool vedAabning) {
  if (!AlleVinduerLukket()) return false;
  const std::string sti = KundeSti();
  const std::string sidste = SidsteAarsKundefil(sti, Stier.Indstillinger);
  const bool kundeliste = BrugKundeliste(Stier.Indstillinger);
  const std::string ikkeLaest = "Kundefilen fra sidste år kunne ikke læses.\r\rData blev ikke overført";
  if (!FilFindes(sidste)) {
    if (kundeliste) VisFejl(ikkeLaest);
    else
      VisAdvarsel(
          "Der er ikke valgt en eksisterende kundefil til overførsel fra sidste år.\r\n\r\nForetag dette valg i "
          "Skattemodulets menupunkt\r\nDatahåndtering/Placering af tidligere års filer.");
    return false;
  }
  if (!vedAabning &&
      !Spoerg(platform::MessageKind::Warning, std::string("Data indtastet i Regnskabsmodulet ") + kAarTekst +
                                                  " vil blive nulstillet ved overførsel.\r\rØnskes "
                                                  "data overført fra sidste år?"))
    return false;
  bool laest = false;
  try {
    // From here last year's customer may be held in memory, and each way out must either release
    // it or swap it in.
    laest = LaesSidsteAarsKunde(sidste);
  } catch (const std::exception&) {
    laest = false;
  }
  if (!laest) {
    FrigivSidsteAarsKunde();
    VisFejl(ikkeLaest);
    return false;
  }
  if (!kundeliste && !BekraeftOverfoerselsfil(sti)) {
    FrigivSidsteAarsKunde();
    return false;
  }
  bool ok = false;
  try {
    ok = RulRegnskabsaarOver();
  } catch (const std::exception&) {
    ok = false;
  }
  if (ok) {
    // The order matters: the new accounts are put into Blok, the context is rebuilt on them, the
    // calculations run on that context, and only then is the result saved.
    SkiftTilSidsteAarsKunde(Blok, [] {});
    NyKontekst();
    GenberegnEfterRulOver();
    GemPRKunde();
  } else {
    FrigivSidsteAarsKunde();
    VisFejl("Der opstod en fejl under indlæsningen af sidste års data.\r\rData blev ikke overført");
  }
  // Noted after a failed roll-over too, since the record names the file last used and not one that
  // succeeded.
  OpdaterSidstePR(sti, sidste);
  Menuer();
  return ok;
}

bool PRHoved::TilladAendringSidsteAar() {
  if (!AlleVinduerLukket()) return false;
  if (!Spoerg(platform::MessageKind::Information,
              "Låses kundens sidste års tal op,\r\nkan de låses igen\r\nved at overføre data fra sidste år "
              "påny.\r\n\r\nØnskes sidste års tal låst op?"))
    return false;
  // Both marks are set before the save, so the unlocking is stored with the accounts.
  Kunde().UnlockExYear = 1;
  Kunde().HasBeenUnlocked = 1;
  GemPRKunde();
  return true;
}

}  // namespace quarel::accounting
