#include "tax_shell/modulkobling.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>

#include "customer_data/skat_kunde.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/user_interaction.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/checks/business_scheme_checks.h"
#include "tax_shell/hovedvindue.h"

namespace quarel::tax_shell {

namespace cd = customer_data;

namespace {

void Fejlboks(const std::string& tekst) {
  platform::userInteraction().showMessage(platform::MessageKind::Error, platform::applicationTitle(), tekst);
}

// The calculated block of the snapshot: 18,288 bytes into the field area.
constexpr cd::Blok kVirkBeregnetBlok{18288 / cd::Blok::kStoerrelse};

}  // namespace

std::string StartFejlKode(const std::vector<std::string>& argv, std::size_t stiLaengde) {
  std::string linje;
  for (const std::string& a : argv) linje += (linje.empty() ? "" : " ") + a;
  std::erase_if(linje, [](char c) { return c == ' ' || c == '='; });
  return linje.substr(std::min(stiLaengde, linje.size()));
}

std::string SoeskendeSti(const std::string& program) {
  return platform::resolvePathCase(platform::joinPath(platform::programFolder(), program));
}

bool ErProgramfil(const std::string& sti) {
  struct stat st{};
  return !sti.empty() && ::stat(sti.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(sti.c_str(), X_OK) == 0;
}

ModulKoersel StartModulOgVent(HovedvindueVisning& visning, const std::vector<std::string>& argv, bool skjul) {
  ModulKoersel k;
  if (argv.empty()) return k;
  // The window is held off from the start on: the program may end before the first turn.
  struct Spaerring {
    HovedvindueVisning& v;
    bool aktiv = false;
    ~Spaerring() {
      if (aktiv) v.ModulSluttet();
    }
  } spaerring{visning};
  const platform::ProcessResult r = platform::runProcessAndWait(
      argv.front(), std::vector<std::string>(argv.begin() + 1, argv.end()), [&] {
        if (!spaerring.aktiv) {
          spaerring.aktiv = true;
          visning.ModulStartet(skjul);
        }
        visning.BehandlHaendelser();
      });
  k.startet = r.started;
  k.kode = r.exitCode;
  return k;
}

void VisOpstartsFejlSti(const std::string& programSti, const std::vector<std::string>& argv) {
  Fejlboks("Der opstod en fejl under opstart af " + programSti + "." + "\r\n\r\n" + "Code = " +
           StartFejlKode(argv, programSti.size()));
}

void VisOpstartsFejl(const std::string& programNavn, const std::vector<std::string>& argv) {
  VisOpstartsFejlSti(platform::joinPath(platform::programFolder(), programNavn), argv);
}

void VisModulStartFejl(const std::string& kundeNr, const std::string& modulNavn) {
  std::string tekst = modulNavn + "et" + " kan ikke starte";
  if (kundeNr.empty()) tekst += "\r\nKunden er ikke blevet tildelt et kundenr.";
  Fejlboks(tekst);
}

void VisModulKoerselFejl(const std::string& modulNavn, const ModulKoersel& k) {
  if (k.kode < 0)
    Fejlboks(modulNavn + "et blev afbrudt.");
  else
    Fejlboks(modulNavn + "et blev afsluttet med fejl (kode " + std::to_string(k.kode) + ").");
}

bool ErVirksomhedsmodulFeltTekst(std::string_view tekst) {
  int nr = 0;
  const auto [slut, fejl] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), nr);
  return fejl == std::errc() && slut == tekst.data() + tekst.size() && ErVirksomhedsmodulFelt(nr);
}

// ---- the business link

TModulkobling* AktuelModulkobling() { return dynamic_cast<TModulkobling*>(ShellTjenester().modulkobling.get()); }

void TModulkobling::GemPersonSnapshot() {
  const cd::SkatRecType& rec = cd::Omraader().skatRec;
  snapshot_ = {};
  for (int p = 1; p <= 2; ++p) {
    snapshot_[p - 1] = rec.Beloeb("0217", p, 1);
    snapshot_[p + 1] = rec.Beloeb(kVirkBeregnetBlok, p, 1);
  }
}

bool TModulkobling::VirkBeloebAendret() const {
  const cd::TPrvdSkatKundeObj* kunde = cd::KundeDataObj();
  if (kunde == nullptr || kunde->KundeObj().VirkActive == 0 || kunde->KundeObj().DispositionGennemfoert == 0)
    return false;
  const cd::SkatRecType& rec = cd::Omraader().skatRec;
  // The same test for both persons: either person's scheme being KAO.
  const bool kao = rec.Toggle("0184", 1) == tax_calc::KAO || rec.Toggle("0184", 2) == tax_calc::KAO;
  if (!kao) return false;
  const int personer = beregning_.Param.Gift != 0 ? 2 : 1;
  for (int p = 1; p <= personer; ++p)
    if (rec.Beloeb("0217", p, 1) != snapshot_[p - 1] || rec.Beloeb(kVirkBeregnetBlok, p, 1) != snapshot_[p + 1])
      return true;
  return false;
}

void TModulkobling::KontrollerVirkSats() {
  cd::TPrvdSkatKundeObj* kunde = cd::KundeDataObj();
  if (kunde == nullptr) return;
  cd::TSKundeObj& k = kunde->KundeObj();
  if (k.VirkActive == 0 || k.VirkSkattesats == kVirkSkattesats) return;
  const cd::SkatRecType& rec = cd::Omraader().skatRec;
  const int personer = cd::Omraader().stamdata.CivilSt() == 2 ? 1 : 2;
  for (int p = 1; p <= personer; ++p)
    if (rec.Toggle("0184", p) != tax_calc::PSL) {
      k.DispositionGennemfoert = 0;
      return;
    }
}

}  // namespace quarel::tax_shell
