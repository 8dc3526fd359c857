#include "accounting/shell/pr_eksport.h"

#include <cstdio>
#include <exception>

#include "accounting/shell/pr_hoved.h"
#include "accounting/shell/pr_start.h"
#include "accounting/xml/xml_eksport.h"
#include "base/log.h"
#include "customer_data/kunde_xml.h"
#include "platform/application.h"
#include "platform/atomic_file.h"
#include "ui/core/eksport_dialog.h"

namespace quarel::accounting {

namespace {

void Fejl(const std::string& navn, const std::string& tekst) {
  std::fprintf(stderr, "%s: %s\n", navn.c_str(), tekst.c_str());
}

// The program's settings for the run, and none after it.
struct Indstillinger {
  TPRSettingContainer c;
  Indstillinger() { PRIndstillinger() = &c; }
  ~Indstillinger() { PRIndstillinger() = nullptr; }
};

}  // namespace

int KoerPREksport(const std::vector<std::string>& argv, const std::string& programNavn) {
  ui::EksportBrugerdialog ui(programNavn, [](const std::string& tekst) {
    try {
      base::SkrivLogLinje("", tekst, true);
    } catch (const std::exception&) {
      // Standard error has it all the same.
    }
  });
  platform::ScopedUserInteraction scope(ui);
  platform::setApplicationTitle(kPRModulTitel);
  // The tax module that started the run writes the finished result durably after it: what the run saves
  // on its way (the customer file at its opening) need only be whole after a crash.
  platform::ScopedDurability varighed(platform::Durability::Whole);

  const PRKommandolinje k = LaesPRKommandolinje(argv);
  if (const std::string afvist = KontrollerPRStart(k); !afvist.empty()) {
    Fejl(programNavn, afvist);
    MeldAfvistStart();
    return customer_data::kModulAfvist;
  }
  PRStier stier;
  try {
    stier = InitStier(k);
  } catch (const std::exception& e) {
    Fejl(programNavn, e.what());
    return customer_data::kModulAfvist;
  }
  try {
    // Whatever ends the run early leaves an empty file, never the result of an earlier run.
    customer_data::SkrivResultatfil(k.Resultatfil, "", platform::Durability::Passing);
  } catch (const std::exception& e) {
    Fejl(programNavn, e.what());
    return customer_data::kModulFejlede;
  }
  try {
    Indstillinger indstillinger;
    RegistrerPRSettings(indstillinger.c);
    if (ErAutomatiskImport()) ImporterIndstillinger(indstillinger.c);
    KonverterStandardtekster(stier.AktuelDataMappe, stier.ProgramMappe);
    FoersteStart(&indstillinger.c, stier.ProgramMappe, stier.Indstillinger);
    PRHoved hoved(k, stier);
    if (const int kode = hoved.AabnKunde(); kode != customer_data::kModulKoerte) return kode;
    if (!hoved.KundeAaben) {
      Fejl(programNavn, "Der er ikke angivet nogen kundefil; intet er eksporteret.");
      return customer_data::kModulFejlede;
    }
    std::string aarsag;
    const bool skrevet = xml::EksporterXml(hoved.Kunde(), k.Resultatfil, &aarsag);
    if (!skrevet) {
      Fejl(programNavn, aarsag.empty() ? "Eksporten til " + k.Resultatfil + " mislykkedes." : aarsag);
      return customer_data::kModulFejlede;
    }
    return customer_data::kModulKoerte;
  } catch (const std::exception& e) {
    Fejl(programNavn, e.what());
    return customer_data::kModulFejlede;
  }
}

}  // namespace quarel::accounting
