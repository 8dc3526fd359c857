#include "batch_converter/konverter.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <utility>

#include "base/dates.h"
#include "base/file_tests.h"
#include "base/log.h"
#include "base/postal_data.h"
#include "base/postal_loader.h"
#include "base/texts.h"
#include "base/version_info.h"
#include "batch_converter/skattemodul.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/kunde_xml.h"
#include "customer_data/prvd_container.h"
#include "platform/application.h"
#include "platform/ending_signal.h"
#include "platform/file.h"
#include "platform/file_info.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"

namespace quarel::batch_converter {

namespace cd = customer_data;

namespace {

constexpr const char* kProgramTitel = "Quarel:Zori 2014";
constexpr const char* kProgramNavn = "QuarelKonverter2014";
constexpr const char* kUdenLog = "Konverteringen fortsætter uden log.";

void Log(const std::string& tekst) { base::SkrivLogLinje("", tekst, false); }

// The line in one write, so that the lines of runs side by side on one terminal or pipe never run together;
// a line that cannot be written (a reader that is gone) is left unsaid, and the exit code still tells.
void SigLinje(int fd, const std::string& tekst) {
  const std::string linje = platform::withPlainLineEnds(tekst) + "\n";
  ::signal(SIGPIPE, SIG_IGN);
  for (std::size_t skrevet = 0; skrevet < linje.size();) {
    const ssize_t n = ::write(fd, linje.data() + skrevet, linje.size() - skrevet);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    skrevet += static_cast<std::size_t>(n);
  }
}

bool FilFindes(const std::string& sti) {
  std::error_code ec;
  return std::filesystem::is_regular_file(sti, ec);
}

// The folder part of a path with its trailing "/", empty when the path has none.
std::string MappeDel(const std::string& sti) {
  const auto skraa = sti.rfind('/');
  return skraa == std::string::npos ? std::string() : sti.substr(0, skraa + 1);
}

// The extension of the file name with its ".", empty when the name has none.
std::string Endelse(const std::string& sti) {
  const auto punktum = sti.rfind('.');
  const auto skraa = sti.rfind('/');
  if (punktum == std::string::npos || (skraa != std::string::npos && punktum < skraa)) return {};
  return sti.substr(punktum);
}

// What the run ends with: the outcome and the line the log shows of it before the end lines.
struct Afslutning {
  KonverterUdfald udfald;
  std::string logLinje;
};

// The user is told tekst; the log also keeps the internal text of the error behind it.
Afslutning Fejl(int kode, const std::string& tekst, const std::string& intern = {}) {
  return {{kode, tekst}, "ERROR " + tekst + (intern.empty() ? std::string() : " (" + intern + ")")};
}

// The result file's name for the handler of a signal that ends the run.
char g_resultatVedSignal[4096];
std::atomic<bool> g_resultatVedSignalVogtes{false};

// Async-signal-safe.
void FjernResultatVedSignal() {
  struct stat st {};
  if (g_resultatVedSignalVogtes.load() && ::lstat(g_resultatVedSignal, &st) == 0 &&
      (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
    ::unlink(g_resultatVedSignal);
}

// Whoever reads the result file must never take an earlier run's for this one's: a run that does not end
// with its own result file leaves none under the name, also when a signal ends it.
class ResultatVagt {
 public:
  explicit ResultatVagt(std::string sti) : sti_(std::move(sti)) {
    if (sti_.size() >= sizeof g_resultatVedSignal) return;
    std::memcpy(g_resultatVedSignal, sti_.c_str(), sti_.size() + 1);
    g_resultatVedSignalVogtes = true;
    platform::runAtEndingSignal(FjernResultatVedSignal);
  }
  ~ResultatVagt() {
    if (!dannet_) {
      // The file goes before the guard: a signal meanwhile takes it all the same.
      std::error_code ec;
      const auto art = std::filesystem::symlink_status(sti_, ec).type();
      if (art == std::filesystem::file_type::regular || art == std::filesystem::file_type::symlink)
        std::filesystem::remove(sti_, ec);
    }
    g_resultatVedSignalVogtes = false;
  }
  ResultatVagt(const ResultatVagt&) = delete;
  ResultatVagt& operator=(const ResultatVagt&) = delete;
  // The result is this run's: from here the run ends with it and says so, whatever signal comes, so that
  // a run that a signal ends never leaves a result file behind.
  void Dannet() {
    platform::ignoreEndingSignalsFromNow();
    dannet_ = true;
    g_resultatVedSignalVogtes = false;
  }

 private:
  std::string sti_;
  bool dannet_ = false;
};

// Removes the temporary copy the customer load made, however the run ends.
class TempKopi {
 public:
  TempKopi() = default;
  ~TempKopi() {
    if (!sti.empty()) base::EraseFileOk(sti);
  }
  TempKopi(const TempKopi&) = delete;
  TempKopi& operator=(const TempKopi&) = delete;
  std::string sti;
};

// The customer's lock for the run, as a tax module takes it when it opens the customer: the modules'
// export runs save the customer file, which a tax module that has the customer open would write its own
// copy over. Without lock checking, or where no lock file can be made, nobody can hold the customer either.
// A signal that ends the run takes the lock file along, as long as the name leads to the one held here.
class KundensLaas {
 public:
  ~KundensLaas() {
    if (!laas_.isOpen()) return;
    // The name goes first and the file last: while it is held, no other lock file can take its place
    // under the name for the signal's cleanup to meet.
    if (laas_.isNamedBy(sti_)) platform::removeFile(sti_);
    platform::forgetAtEndingSignal(vedSignal_);
    laas_.close();
  }
  // False when another program holds the customer.
  bool Tag(const std::string& kundefil) {
    const std::filesystem::path p(kundefil);
    sti_ = cd::LaasFilnavnFor(p.parent_path().string(), p.filename().string());
    if (!cd::LaasKontrolAktiv() || cd::ErDiskettedrev(sti_)) return true;
    // No signal comes between the lock file's making and its registration.
    const platform::EndingSignalsHeld holdt;
    const int kode = cd::HoldKundeLaasfil(sti_, laas_);
    if (kode == platform::oserror::kOk) {
      vedSignal_ = platform::removeAtEndingSignal(sti_);
      // Counted only when the name still led to the file held after the slot took its identity.
      if (!laas_.isNamedBy(sti_)) platform::forgetAtEndingSignal(vedSignal_);
    }
    return kode != platform::oserror::kSharingViolation;
  }

 private:
  std::string sti_;
  platform::File laas_;
  int vedSignal_ = -1;
};

// Postal data that cannot be read are the installation's fault, told in the tax module's words.
Afslutning PostdataFejl(const base::EPostByKomError& e) {
  return Fejl(kInstallationsfejl, base::PostdataFejltekst(e.File(), e.what()), e.what());
}

// The export of the customer into the result file, and what the run ends with.
Afslutning Eksporter(const std::string& kundefil, const std::string& resultat, ResultatVagt& resultatVagt) {
  int kode = 0;
  try {
    cd::EksporterKundeTilXml(kundefil, resultat, 1, true, kode, std::string("Morvik ") + platform::applicationTitle(),
                             KonverterVersionTekst());
  } catch (const base::EStrmDskError& e) {
    const std::string tekst = cd::KundefilFejltekst(kundefil, e);
    return Fejl(kKonverteringFejlet, tekst, tekst == e.what() ? std::string() : e.what());
  } catch (const base::EIngenSkattesatser& e) {
    return Fejl(kKonverteringFejlet, e.what());
  } catch (const base::EPostByKomError& e) {
    // The postal data are read at their first look-up, which a Danish property makes.
    return PostdataFejl(e);
  } catch (const std::exception& e) {
    return Fejl(kKonverteringFejlet, e.what());
  }
  if (kode != 0)
    return Fejl(kKonverteringFejlet, "Errorcode: " + std::to_string(kode) + ": kundefilen " + kundefil +
                                         (kode == 1 ? " har ingen skattedata (blokken SKATKUNDE mangler)"
                                                    : " har ingen stamdata (blokken STAMDATA mangler)"));
  resultatVagt.Dannet();
  const std::string dannet = resultat + " er nu dannet";
  return {{kResultatDannet, dannet}, "INFO " + dannet};
}

// Standard error, for the modules' export runs started meanwhile, as a file in memory.
class ModulernesTekst {
 public:
  ModulernesTekst() : fil_(::memfd_create("moduler", MFD_CLOEXEC)) {
    if (fil_ >= 0) gemt_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (gemt_ >= 0) ::dup2(fil_, STDERR_FILENO);
  }
  ~ModulernesTekst() { Slut(); }
  ModulernesTekst(const ModulernesTekst&) = delete;
  ModulernesTekst& operator=(const ModulernesTekst&) = delete;

  // Standard error as it was; answers what was said on it meanwhile.
  std::string Slut() {
    std::string tekst;
    if (gemt_ >= 0) {
      ::dup2(gemt_, STDERR_FILENO);
      ::close(gemt_);
      gemt_ = -1;
      char blok[4096];
      for (off_t fra = 0;;) {
        const ssize_t n = ::pread(fil_, blok, sizeof blok, fra);
        if (n <= 0) break;
        tekst.append(blok, static_cast<std::size_t>(n));
        fra += n;
      }
    }
    if (fil_ >= 0) ::close(fil_);
    fil_ = -1;
    return tekst;
  }

 private:
  int fil_ = -1;
  int gemt_ = -1;
};

Afslutning Konverter(const KonverterStart& start, KundeVaelger& vaelger) {
  const std::string prKonverter = platform::joinPath(platform::programFolder(), cd::kPRKonverter);
  const std::string virkKonverter = platform::joinPath(platform::programFolder(), cd::kVirkKonverter);
  if (!FilFindes(prKonverter) || !FilFindes(virkKonverter)) {
    const std::string besked = "Konverteringsprogrammet kan ikke afvikles da en af følgende filer mangler:\r\n" +
                               prKonverter + "\r\n" + virkKonverter;
    Log("ERROR " + besked);
    platform::userInteraction().showMessage(platform::MessageKind::Error, platform::applicationTitle(), besked);
    return {{kInstallationsfejl, besked}, ""};
  }
  for (const std::string& program : {prKonverter, virkKonverter})
    Log("INFO " + program + ". File timestamp: " + FilTidTekst(program));

  const std::string& resultat = start.resultatFil;
  if (resultat.empty() || MappeDel(resultat).empty())
    return Fejl(kForkertStart, "Sti eller filnavn mangler eller er forkert ved den angivne resultatfil (" + resultat + ")");
  if (Endelse(resultat) != ".xml")
    return Fejl(kForkertStart, "Den angivne resultatfil (" + resultat + ") slutter ikke på .xml");

  ResultatVagt resultatVagt(resultat);
  // Without "/K=" the customer is chosen on the screen; without one nobody can choose.
  if (start.kundefil.empty())
    if (const std::string grund = vaelger.HvorforIngenSkaerm(); !grund.empty())
      return Fejl(kKonverteringFejlet,
                  "Der er ikke angivet nogen kundefil med /K=, og kunden kan ikke vælges på skærmen: " + grund);
  // A folder that cannot be made is reported by the export's write of the result file.
  platform::ensureFolder(MappeDel(resultat), 0700);
  TempKopi tempKopi;
  // The open command sets the tax module up and takes it down again on its own, so it comes first.
  std::string kundefil = start.kundefil;
  if (kundefil.empty()) {
    ValgtKunde valgt = vaelger.VaelgKundefilTilKonvertering();
    kundefil = valgt.kundefil;
    tempKopi.sti = valgt.tempKopi;
  }
  std::unique_ptr<Skattemodul> modul;
  try {
    modul = std::make_unique<Skattemodul>();
  } catch (const base::EPostByKomError& e) {
    return PostdataFejl(e);
  } catch (const std::exception& e) {
    return Fejl(kInstallationsfejl, e.what());
  }

  if (const std::string grund = platform::unreadableFileReason(kundefil); !grund.empty())
    return Fejl(kKonverteringFejlet, "Den valgte kundefil (" + kundefil + ") " + grund);

  KundensLaas laas;
  if (!laas.Tag(kundefil))
    return Fejl(kKonverteringFejlet, "Kunden " + kundefil +
                                         " er åben i et andet program; intet er konverteret. Kør konverteringen "
                                         "igen, når kunden er lukket.");
  // The modules' export runs tell on standard error what they met. On the way to a result file that is
  // no failure: it goes to the log, and standard error keeps the reason of a failure, which it then precedes.
  ModulernesTekst moduler;
  Afslutning slut = Eksporter(kundefil, resultat, resultatVagt);
  const std::string sagt = moduler.Slut();
  std::istringstream linjer(sagt);
  for (std::string linje; std::getline(linjer, linje);) Log(linje);
  if (slut.udfald.kode != kResultatDannet) slut.udfald.tekst = sagt + slut.udfald.tekst;
  return slut;
}

}  // namespace

KonverterStart KonverterStartFraKommandolinje(const cd::RTParamRec& rec, const std::string& xmlResultatfil) {
  KonverterStart start;
  start.resultatFil = xmlResultatfil;
  if (!rec.Kundefil.empty()) start.kundefil = cd::LodretTilBlank(platform::joinPath(rec.Kundemappe, rec.Kundefil));
  return start;
}

KonverterUdfald KoerKonvertering(const KonverterStart& start, KundeVaelger& vaelger) {
  // The log lies in the user folder: without it there is nowhere to tell.
  const std::string brugerMappe = base::BrugerIndstillingsMappe();
  if (!platform::ensurePrivateFolderTree(brugerMappe)) return {kInstallationsfejl, "Kan ikke oprette bibliotek: " + brugerMappe};

  Log("");
  base::SkrivLogLinje("", platform::programPath() + " /Q=" + start.resultatFil, true);
  const Afslutning slut = Konverter(start, vaelger);
  if (!slut.logLinje.empty()) Log(slut.logLinje);
  Log("INFO End of QuarelKonverter2014");
  Log(std::string(43, '-'));
  return slut.udfald;
}

std::string KlipVedBuild(std::string_view versionTekst) {
  std::string lille(versionTekst);
  for (char& c : lille)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return base::TrimBlanks(versionTekst.substr(0, std::min(lille.find(" build"), versionTekst.size())));
}

std::string KonverterVersionTekst() { return KlipVedBuild(base::GetFileVersionBuildStr()); }

std::string FilTidTekst(const std::string& sti) {
  const std::uint32_t dos = base::FileAgeOf(sti);
  if (dos == 0) return {};
  const std::uint32_t dato = dos >> 16, tid = dos & 0xFFFF;
  std::string tekst = base::DMYToStr(static_cast<int>(dato & 31), static_cast<int>((dato >> 5) & 15),
                                     static_cast<int>(1980 + (dato >> 9)), "-", true);
  if (tid == 0) return tekst;
  const auto to = [](std::uint32_t v) { return base::ZeroPadLeft(std::to_string(v), 2); };
  return tekst + " " + to(tid >> 11) + ":" + to((tid >> 5) & 63) + ":" + to((tid & 31) * 2);
}

int KonverterHovedprogram(const std::vector<std::string>& argv, KundeVaelger& vaelger) {
  cd::LaesKommandolinje(cd::RTParam, argv);
  // Nothing is logged: without a result file the run is no conversion at all.
  if (cd::XmlResultatfil.empty()) {
    SigLinje(STDERR_FILENO, kManglerResultatfil);
    return kForkertStart;
  }

  platform::setApplicationTitle(kProgramTitel);
  base::SaetLogSkrivefejl(
      [](const std::string& tekst) { SigLinje(STDERR_FILENO, std::string(kProgramNavn) + ": " + tekst + " " + kUdenLog); });
  struct LogVagt {
    ~LogVagt() { base::SaetLogSkrivefejl({}); }
  } logVagt;
  platform::SilentUserInteraction stille([](const std::string& linje) { Log(linje); });
  platform::ScopedUserInteraction brug(stille);
  KonverterUdfald udfald;
  try {
    udfald = KoerKonvertering(KonverterStartFraKommandolinje(cd::RTParam, cd::XmlResultatfil), vaelger);
  } catch (const std::exception& e) {
    // The log itself could not be written.
    udfald = {kInstallationsfejl, e.what()};
  }
  // Standard error is for the reason of a failure alone.
  if (udfald.kode == kResultatDannet)
    SigLinje(STDOUT_FILENO, udfald.tekst);
  else if (!udfald.tekst.empty())
    SigLinje(STDERR_FILENO, udfald.tekst);
  return udfald.kode;
}

}  // namespace quarel::batch_converter
