#include "customer_data/kunde_laas.h"

#include <filesystem>
#include <map>

#include "base/file_tests.h"
#include "base/settings.h"
#include "base/sys_regi.h"
#include "customer_data/program_environment.h"
#include "customer_data/start_options.h"
#include "platform/application.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"

namespace quarel::customer_data {

AabenKundeTilstand KundeTilstand;

namespace {

// The lock files this program holds open, by name. Usually one: the open customer's; the delete
// command of the customer list takes a further one for a moment.
std::map<std::string, platform::File>& HoldteLaase() {
  static std::map<std::string, platform::File> laase;
  return laase;
}

void Advar(const std::string& tekst) {
  platform::userInteraction().showMessage(platform::MessageKind::Warning, platform::applicationTitle(), tekst);
}

bool FilFindes(const std::string& sti) {
  std::error_code ec;
  return std::filesystem::is_regular_file(sti, ec);
}

// The drive letter of a path: of a Windows path "X:...", or of the folder a drive letter maps to;
// 0 for any other path.
char DrevBogstav(const std::string& sti) {
  const auto bogstav = [](char c) -> char {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return c >= 'A' && c <= 'Z' ? c : 0;
  };
  if (sti.size() >= 2 && sti[1] == ':') return bogstav(sti[0]);
  const std::string rod = platform::defaultDataRoot() + "/";
  if (sti.size() > rod.size() && sti.compare(0, rod.size(), rod) == 0 &&
      (sti.size() == rod.size() + 1 || sti[rod.size() + 1] == '/'))
    return bogstav(sti[rod.size()]);
  return 0;
}

std::string UdenMappe(const std::string& sti) {
  const auto p = sti.find_last_of("/\\");
  return p == std::string::npos ? sti : sti.substr(p + 1);
}

std::string UdenEndelse(const std::string& navn) {
  const auto p = navn.rfind('.');
  return p == std::string::npos ? navn : navn.substr(0, p);
}

// Lets go of this program's hold on the lock file and removes it; a lock file it does not hold is
// removed unless another program holds it.
void FjernLaas(const std::string& laasFil) {
  auto& laase = HoldteLaase();
  const auto it = laase.find(laasFil);
  if (it == laase.end()) {
    platform::eraseFile(laasFil);
    return;
  }
  SlipKundeLaasfil(laasFil, it->second);
  laase.erase(it);
}

}  // namespace

void InitStartupGlobals() {
  HoldteLaase().clear();
  KundeTilstand = AabenKundeTilstand{};
}

std::string LaasFilnavnFor(const std::string& mappe, const std::string& filnavn) {
  std::string m = mappe;
  while (m.size() > 1 && (m.back() == '/' || m.back() == ' ')) m.pop_back();
  return platform::joinPath(m, UdenEndelse(filnavn) + ".LCK");
}

bool ErDiskettedrev(const std::string& sti) {
  const char d = DrevBogstav(sti);
  return d == 'A' || d == 'B';
}

bool LaasKontrolAktiv() {
  // Local machine only: the installation decides, not the user.
  return base::ReadBoolFromRegDB(1, base::CommonSettingsRegKey("Multiuser"), "CheckLock", true);
}

void SaetLaasFilnavn() {
  auto& t = KundeTilstand;
  t.AktuelFilnavn = t.ValgtNavn.empty() ? t.TempKundefil : t.ValgtNavn;
  t.LaasFilnavn = LaasFilnavnFor(t.DataMappe, t.AktuelFilnavn);
}

bool ErKundeValgt() { return !KundeTilstand.ValgtNavn.empty(); }

bool TagKundeLaas(const std::string& kundeTekst, const std::string& laasFil, bool tilSletning, bool tag) {
  if (ErDiskettedrev(laasFil)) return true;
  if (!LaasKontrolAktiv()) return true;
  if (!tag) return true;

  // A lock this program holds itself is refused like any other: the open customer is busy. The lock file
  // is held, never emptied and never opened through a link: it may lie in a folder others share.
  platform::File f;
  const int kode = HoldKundeLaasfil(laasFil, f);
  if (kode == platform::oserror::kOk) {
    HoldteLaase().emplace(laasFil, std::move(f));
    KoerselsfilerAendret();
    return true;
  }
  if (const std::string afvist = platform::refusedFileText(laasFil, kode); !afvist.empty()) {
    Advar("Kunde nr. " + kundeTekst + " kan ikke låses. " + afvist);
    return false;
  }
  // No lock file could be made at all: a folder without write permission or a full disk is no busy customer.
  if (const std::string aarsag = platform::writeFailureText(platform::folderOfPath(laasFil), kode);
      !aarsag.empty() && !FilFindes(laasFil)) {
    Advar("Kunde nr. " + kundeTekst + " kan ikke låses" +
          (tilSletning ? " - filerne bliver ikke slettet. " : ", og den åbnes derfor ikke. ") + aarsag);
    return false;
  }

  const std::string optaget = "Kunde nr. " + kundeTekst + " er optaget. Vælg en anden kunde, " +
                              "eller vent til kunden er ledig";
  if (tilSletning)
    Advar("Kunde nr. " + kundeTekst + " er optaget - filerne bliver ikke slettet ");
  else if (FilFindes(laasFil))
    Advar(optaget);
  else if (UdenEndelse(UdenMappe(laasFil)).size() > 8 && base::IsNetworkDrive(DrevBogstav(laasFil)))
    Advar("Kunde nr. " + kundeTekst + " kan ikke låses. " + "\r\n" +
          "Check om netværket kan håndtere filnavne på mere end 8 tegn");
  else
    Advar(optaget);
  return false;
}

int HoldKundeLaasfil(const std::string& laasFil, platform::File& laas) {
  for (int forsoeg = 0; forsoeg < 100; ++forsoeg) {
    const int kode = laas.open(laasFil, platform::FileAccess::ReadWrite, platform::FileShare::Exclusive,
                               platform::FileDisposition::OpenAlways);
    if (kode != platform::oserror::kOk || laas.isNamedBy(laasFil)) return kode;
    // Held, but released and removed by another while this open waited: the name makes a new one.
    laas.close();
  }
  return platform::oserror::kSharingViolation;
}

void SlipKundeLaasfil(const std::string& laasFil, platform::File& laas) {
  if (laas.isNamedBy(laasFil)) platform::removeFile(laasFil);
  laas.close();
}

void FrigivKundeLaas(const std::string& laasFil) {
  if (!FilFindes(laasFil) || !LaasKontrolAktiv()) return;
  if (ErDiskettedrev(laasFil))
    platform::eraseFile(laasFil);
  else
    FjernLaas(laasFil);
  KoerselsfilerAendret();
}

bool HolderKundeLaas(const std::string& laasFil) { return HoldteLaase().count(laasFil) != 0; }

std::vector<std::string> HoldteKundeLaase() {
  std::vector<std::string> laase;
  for (const auto& [navn, fil] : HoldteLaase()) laase.push_back(navn);
  return laase;
}

bool VaelgOgLaasKunde(bool tag) {
  auto& t = KundeTilstand;
  const std::string laastFoer = t.LaastNavn;
  bool resultat = false;
  const auto frigivLaast = [&] {
    if (!t.LaastNavn.empty()) FrigivKundeLaas(LaasFilnavnFor(t.DataMappe, t.LaastNavn));
  };
  if (ErKundeValgt() && t.ValgtNavn != t.LaastNavn) {
    frigivLaast();
    if (TagKundeLaas(t.ValgtNavn, LaasFilnavnFor(t.DataMappe, t.ValgtNavn), false, tag)) {
      t.LaastNavn = t.ValgtNavn;
      resultat = true;
    } else {
      t.ValgtNavn.clear();
    }
  }
  if (!ErKundeValgt()) {
    frigivLaast();
    t.LaastNavn.clear();
  }
  // The locked customer's file is one the run may be saving.
  if (t.LaastNavn != laastFoer) KoerselsfilerAendret();
  return resultat;
}

void GenvaelgKunde() {
  if (KundeTilstand.DataOmraade == 1) KundeTilstand.ValgtNavn.clear();
  VaelgOgLaasKunde(false);
}

void RydKundeTekstfiler(const std::string& kundeNr, bool frigivLaas, const std::string& mappe) {
  const std::string& laasFil = KundeTilstand.LaasFilnavn;
  if (frigivLaas && !ErDiskettedrev(laasFil) && FilFindes(laasFil)) FjernLaas(laasFil);
  const std::string tekstfil = platform::resolvePathCase(platform::joinPath(mappe, kundeNr.substr(0, 7) + "4.TXT"));
  const std::uint8_t z = RTParam.ZVaerdi;
  if ((z == 30 || z == 32 || z == 34) && FilFindes(tekstfil)) base::EraseFileOk(tekstfil);
}

}  // namespace quarel::customer_data
