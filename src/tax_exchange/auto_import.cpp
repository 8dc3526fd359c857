/*
 * Finds the comma files that lie beside a customer file and takes them into the customer, steered
 * by ini switches and the AutoImportMiljoe settings. ImporterKommaFil derives two file names from
 * the customer file's name, runs ImporterEnKommaFil on those that exist, master data before tax
 * data, and then copies person 1's address to person 2 when SammeAdrSom1 is set.
 * AutoImporterFRRFiler searches the folder instead, lets FRRTilhoererKunde look inside the files
 * for the customer number and hands on the first match. Both clear importeret on entry, so an
 * early return reads as nothing imported.
 */
#include "tax_exchange/auto_import.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "base/log.h"
#include "base/sys_ini.h"
#include "base/texts.h"
#include "customer_data/konverterings_dll.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "tax_exchange/komma_import.h"

namespace quarel::tax_exchange {

namespace {

namespace fs = std::filesystem;
constexpr const char* kAutoImport = "AutoImport";

bool Findes(const std::string& sti) {
  std::error_code fejl;
  // The error_code overload makes a failed lookup count as "no such file" instead of throwing.
  return fs::is_regular_file(platform::resolvePathCase(sti), fejl);
}

// "1234.sk7" with art "4s" gives "1234.4s7": the part before the last dot, the kind, and the last
// character of the whole name. A name without a dot gives an empty string.
std::string ImportFilNavn(const std::string& kundefil, const char* art) {
  const std::size_t punkt = kundefil.rfind('.');
  if (punkt == std::string::npos || kundefil.empty()) return {};
  return kundefil.substr(0, punkt) + "." + art + kundefil.back();
}

// The text between the outermost text indicators; empty without them.
std::string FjernTekstIndikator(const std::string& s, const std::string& indikator) {
  if (indikator.empty()) return s;
  const std::size_t foerste = s.find(indikator);
  const std::size_t sidste = s.rfind(indikator);
  // With a single indicator both positions are equal, so a half-quoted value gives an empty
  // string. Indicators between the outermost two stay in the result.
  if (foerste == std::string::npos || sidste <= foerste) return {};
  return s.substr(foerste + indikator.size(), sidste - foerste - indikator.size());
}

// Person 2 takes person 1's address, municipality and rates.
void KopierAdresseTilPerson2() {
  auto& sd = customer_data::Omraader().stamdata;
  sd.SetAdresse1(2, sd.Adresse1(1));
  sd.SetAdresse2(2, sd.Adresse2(1));
  sd.SetAdresse3(2, sd.Adresse3(1));
  sd.SetAdresse4(2, sd.Adresse4(1));
  sd.SetPostNr(2, sd.PostNr(1));
  sd.SetPostBy(2, sd.PostBy(1));
  sd.SetTlf(2, sd.Tlf(1));
  sd.SetSkatKom(2, sd.SkatKom(1));
  sd.SetSKommune(2, sd.SKommune(1));
  sd.SetSkatKomNr(2, sd.SkatKomNr(1));
  sd.SetKommuneNr(2, sd.KommuneNr(1));
  sd.SetAutokomm(2, sd.Autokomm(1));
  sd.SetSelvDef(2, sd.SelvDef(1));
  sd.SetPct1(2, sd.Pct1(1));
  sd.SetPct2(2, sd.Pct2(1));
  sd.SetPct3(2, sd.Pct3(1));
  sd.SetBegrPct(2, sd.BegrPct(1));
}

}  // namespace

bool AutoImportAktiv(const std::string& iniFil) { return base::IniReadBool(iniFil, kAutoImport, "ImportSkat", false); }

bool AutoEksportAktiv(const std::string& iniFil) {
  return base::IniReadBool(iniFil, "AutoExport", "ExportSkat", false);
}

std::string StamdataImportFilNavn(const std::string& kundefil) { return ImportFilNavn(kundefil, "4s"); }
std::string KommaImportFilNavn(const std::string& kundefil) { return ImportFilNavn(kundefil, "cs"); }

void ImporterKommaFil(tax_calc::Beregning& b, const AutoImportMiljoe& miljoe, const std::string& mappe,
                      bool regnskabsLink, bool& virkLink, bool vaerdipapirLink, const std::string& kundefil,
                      bool& importeret) {
  importeret = false;
  KommaImportValg valg;
  valg.interaktiv = false;
  valg.tavs = true;
  valg.kundefil = kundefil;
  valg.logfil = platform::joinPath(miljoe.brugermappe, kImportLogNavn);
  valg.vaerdipapirLink = vaerdipapirLink;
  // These files take their separator from [AutoImport]; the FRR files take theirs from
  // [ImportSettings].
  valg.separator = FoersteTegn(base::IniReadStr(miljoe.iniFil, kAutoImport, "SeparatorTegn", ","), ",");
  // koert says that an import was attempted, whatever it reported; importeret becomes true when at
  // least one of the two attempts reports success.
  bool koert = false;

  const std::string stamdata = platform::joinPath(mappe, StamdataImportFilNavn(kundefil));
  if (miljoe.importerStamdata && Findes(stamdata)) {
    // The reset and delete options still hold KommaImportValg's defaults here; the ini values are
    // read for the tax file below.
    valg.importfil = stamdata;
    bool ind = false;
    ImporterEnKommaFil(b, valg, virkLink, ind);
    importeret = importeret || ind;
    koert = true;
  }
  const std::string komma = platform::joinPath(mappe, KommaImportFilNavn(kundefil));
  if (AutoImportAktiv(miljoe.iniFil) && Findes(komma)) {
    if (regnskabsLink) {
      platform::userInteraction().showMessage(
          platform::MessageKind::Information, platform::applicationTitle(),
          "Indlæsningen af data fra den kommaseparerede fil kan ikke foretages\r\nnår regnskabsmodulet er aktivt.");
    } else {
      // valg is reused, so the separator, the log file and the silent mode set above hold for this
      // run too.
      valg.importfil = komma;
      valg.nulstilData = base::IniReadBool(miljoe.iniFil, kAutoImport, "Nulstildata", true);
      valg.nulstilEjendomme = base::IniReadBool(miljoe.iniFil, kAutoImport, "NulstilEjendomme", true);
      valg.sletEfterImport = base::IniReadBool(miljoe.iniFil, kAutoImport, "SletEfterImport", true);
      bool ind = false;
      ImporterEnKommaFil(b, valg, virkLink, ind);
      importeret = importeret || ind;
      koert = true;
    }
  }
  // Comes after both imports, so that the flag and person 1's address are read as the files left
  // them.
  if (koert && customer_data::Omraader().stamdata.SammeAdrSom1()) KopierAdresseTilPerson2();
}

bool FRRTilhoererKunde(const std::string& kundeNr, const std::string& fil, const std::string& separator,
                       const std::string& tekstIndikator) {
  std::string tekst;
  if (separator.empty() || !LaesKommaTekst(fil, tekst)) return false;
  const std::string kunde = base::UpperStr(kundeNr);
  std::istringstream linjer(tekst);
  for (std::string linje; std::getline(linjer, linje);) {
    if (linje.find("1010") == std::string::npos) continue;
    std::string vaerdi;
    const std::size_t delt = linje.find(separator);
    if (delt != std::string::npos) {
      vaerdi = base::UpperStr(linje.substr(delt + separator.size()));
      vaerdi = vaerdi.substr(0, vaerdi.find(separator));
      // getline splits at the line feed, so a file with Windows line ends leaves a carriage return
      // on the last value of a line.
      if (!vaerdi.empty() && vaerdi.back() == '\r') vaerdi.pop_back();
    }
    if (FjernTekstIndikator(vaerdi, tekstIndikator) == kunde) return true;
  }
  return false;
}

void AutoImporterFRRFiler(const AutoImportMiljoe& miljoe, const std::string& initialer, const std::string& mappe,
                          bool virkLink, const std::string& kundefil, bool& importeret) {
  importeret = false;
  if (!base::IniReadBool(miljoe.iniFil, kAutoImport, "ImportVirk", false) || !virkLink) return;
  std::vector<std::string> filer;
  std::error_code fejl;
  for (fs::directory_iterator it(mappe, fejl), slut; !fejl && it != slut; it.increment(fejl)) {
    if (!it->is_regular_file(fejl)) continue;
    const std::string navn = it->path().filename().string();
    if (navn.size() > 4 && base::UpperStr(navn.substr(navn.size() - 4)) == ".FRR") filer.push_back(it->path().string());
  }
  // Directory order is unspecified; sorting makes the choice among several matching files the same
  // on each run.
  std::sort(filer.begin(), filer.end());
  const std::string kundeNr = kundefil.substr(0, kundefil.find('.'));
  for (const std::string& fil : filer) {
    const std::string separator =
        FoersteTegn(base::IniReadStr(miljoe.iniFil, "ImportSettings", "Separatortegn", ","), ",");
    const std::string indikator =
        FoersteTegn(base::IniReadStr(miljoe.iniFil, "ImportSettings", "TekstIndikator", "\""), "\"");
    if (!FRRTilhoererKunde(kundeNr, fil, separator, indikator)) continue;
    const std::string sti = platform::joinPath(mappe, kundefil);
    if (miljoe.importerVirkData) {
      importeret = miljoe.importerVirkData(initialer, fil, sti);
    } else if (!miljoe.medBruger) {
      // The library's business import asks the user; without one the file waits for a run with a user.
      base::WriteLogLine("", "Virksomhedsdata i " + fil + " er ikke indlæst: kørslen har ingen bruger.", false);
    } else {
      importeret =
          customer_data::MedKonverteringsDll([&] { return customer_data::ImportVirkDataFraKommaFil(initialer, sti); });
    }
    // Ends the search at the first file that carries the customer number, whether or not its
    // import succeeded.
    return;
  }
}

}  // namespace quarel::tax_exchange
