#include "business/shell/virk_eksport.h"

#include <cstdio>
#include <exception>

#include "business/shell/virk_hoved.h"
#include "business/shell/virk_start.h"
#include "business/virk_blok.h"
#include "business/virk_xml.h"
#include "customer_data/kunde_xml.h"
#include "platform/application.h"
#include "platform/atomic_file.h"

namespace quarel::business::shell {

namespace {

void Fejl(const std::string& navn, const std::string& tekst) {
  std::fprintf(stderr, "%s: %s\n", navn.c_str(), tekst.c_str());
}

// The result file holds nothing: what a failed run leaves for its caller.
void TomResultatfil(const std::string& fil, const std::string& navn) {
  try {
    customer_data::SkrivResultatfil(fil, "", platform::Durability::Passing);
  } catch (const std::exception& e) {
    Fejl(navn, e.what());
  }
}

}  // namespace

int KoerEksport(const std::vector<std::string>& argv, const std::string& programNavn) {
  EksportBrugerdialog ui(programNavn);
  platform::ScopedUserInteraction scope(ui);
  platform::setApplicationTitle(std::string(kTitelVirk));
  // The tax module that started the run writes the finished result durably after it: what the run saves
  // on its way (the customer file at its opening) need only be whole after a crash.
  platform::ScopedDurability varighed(platform::Durability::Whole);

  const VirkKommandolinje k = LaesVirkKommandolinje(argv);
  if (const std::string afvist = KontrollerStart(k); !afvist.empty()) {
    Fejl(programNavn, afvist);
    return kAfvist;
  }
  // Whatever ends the run early leaves an empty file, never the result of an
  // earlier run.
  TomResultatfil(k.Resultatfil, programNavn);
  try {
    VirkHoved hoved(k, IndlaesVirkSystemOpsaetning(k));
    if (const int kode = hoved.AabnKunde(); kode != kKoerte) return kode;
    if (!hoved.KundeAaben) {
      Fejl(programNavn, "Kundefilen " + hoved.KundeSti() + " findes ikke; intet er eksporteret.");
      return kFejlede;
    }
    // What the file holds is not what the opening made of it: exporting it would pass that off as done.
    if (hoved.SkrivningAfvist) {
      Fejl(programNavn, "Kundefilen " + hoved.KundeSti() + " kunne ikke gemmes ved åbningen; intet er eksporteret.");
      return kFejlede;
    }
    // The XML comes from the file as the opening saved it.
    std::unique_ptr<TPrvdVirkKundeObj> blok = LaesVirkKunde(hoved.KundeSti(), &VirkLoadList());
    if (!blok) {
      Fejl(programNavn, "Kundefilen " + hoved.KundeSti() + " har ingen virksomhedsdata; intet er eksporteret.");
      return kFejlede;
    }
    VirkData data;
    blok->HentVirkData(data);
    std::vector<std::string> liste;
    SkrivVirkXml(liste, data);
    std::string tekst;
    for (const std::string& linje : liste) tekst += linje + "\r\n";
    customer_data::SkrivResultatfil(k.Resultatfil, tekst, platform::Durability::Passing);
    return kKoerte;
  } catch (const std::exception& e) {
    Fejl(programNavn, e.what());
    TomResultatfil(k.Resultatfil, programNavn);
    return kFejlede;
  }
}

}  // namespace quarel::business::shell
