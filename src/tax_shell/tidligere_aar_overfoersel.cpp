// The transfer from the earlier income years through the year-conversion library.

#include "tax_shell/tidligere_aar_overfoersel.h"

#include "base/exceptions.h"
#include "customer_data/felt_katalog.h"
#include "customer_data/kunde_filnavne.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/konverterings_dll.h"
#include "customer_data/prvd_small_blocks.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"

namespace quarel::tax_shell {

namespace cd = customer_data;

namespace {

constexpr int kSidsteAar = 2013;
constexpr int kForrigeAar = 2012;

void Vis(platform::MessageKind art, const std::string& tekst) {
  platform::userInteraction().showMessage(art, "", tekst);
}

bool ErTempFil(const std::string& navn) { return navn.find(".TMP") != std::string::npos; }

// The customer number of a file name: the text before its last ".".
std::string KundeNr(const std::string& filNavn) {
  const auto punkt = filNavn.rfind('.');
  return punkt == std::string::npos ? filNavn : filNavn.substr(0, punkt);
}

// The source of a step that succeeded goes into the customer's transfer list; a failed write puts the
// customer file back from its backup.
bool GemKilde(const std::string& kundefil, int aar, const std::string& kilde) {
  std::unique_ptr<cd::TPrvdOverfoerselObj> blok = cd::LaesOverfoersel(kundefil);
  if (!blok) blok = std::make_unique<cd::TPrvdOverfoerselObj>();
  if (aar == kForrigeAar) {
    blok->ForrigeAar.SetValue(kilde);
  } else {
    blok->SidsteAar.SetValue(kilde);
    blok->SidsteSkat.SetValue(kilde);
  }
  if (cd::GemOverfoersel(kundefil, *blok)) return true;
  cd::GendanKundefilFraBackup();
  Vis(platform::MessageKind::Error, "Fejl ved skrivning af data. Genstart programmet.");
  return false;
}

void VisFejl(OverfoerselOmgivelser& omg, const char* indledning, int aar, std::uint8_t kode) {
  std::string tekst;
  if (OverfoerselFejlTekst(KundeNr(omg.KundeFilNavn()), "", tekst, kode))
    Vis(platform::MessageKind::Error, indledning + std::to_string(aar) + ": " + tekst);
}

}  // namespace

bool OverfoerselFejlTekst(const std::string& kunde, const std::string& loebenr, std::string& tekst, int kode) {
  switch (kode) {
    case 1:
      tekst = "Der er ikke fundet forskudsdata på kundenummer (" + kunde + ") med løbenummer (" + loebenr +
              ") - ingen data at overføre!";
      return true;
    case 2:
      tekst = "Fejl i selve overførselsrutinen.";
      return true;
    case 3:
      tekst = "Fejl ved skrivning af data til nyt format.";
      return true;
    case 5:
      tekst = "Overførsel blev afbrudt af bruger.";
      return true;
    case 6:
      tekst = "Kunde " + kunde + " skal indeholde 5-10 tegn (evt. med foranstillede 0).";
      return true;
    default:
      tekst.clear();
      return false;
  }
}

bool OverfoerAarsData(OverfoerselOmgivelser& omg, int aar, const std::string& kilde, std::uint8_t mode) {
  try {
    const std::string destination = platform::joinPath(omg.DataMappe(), omg.KundeFilNavn());
    std::uint8_t fejlKode = 0;
    if (!cd::OverfoerSingleData(omg.Initialer(), destination, kilde, 0, mode, 0, fejlKode)) {
      VisFejl(omg, "Der er opstået en fejl ved import af data fra indkomståret ", aar, fejlKode);
      return false;
    }
    if (GemKilde(destination, aar, kilde)) omg.GenindlaesKunde();
    return true;
  } catch (const std::exception&) {
    Vis(platform::MessageKind::Error, "Der er ikke overført data");
    return false;
  }
}

bool OverfoerAarsEjendomme(OverfoerselOmgivelser& omg, int aar, const std::string& kilde, std::uint8_t modeA,
                           std::uint8_t modeB) {
  try {
    const std::string destination = platform::joinPath(omg.DataMappe(), omg.KundeFilNavn());
    std::uint8_t fejlKode = 0;
    if (!cd::OverfoerEjendom(omg.Initialer(), destination, kilde, fejlKode, modeA, modeB)) {
      VisFejl(omg, "Der er opstået en fejl ved import af ejendomsdata fra indkomståret ", aar, fejlKode);
      return false;
    }
    if (GemKilde(destination, aar, kilde)) omg.GenindlaesKunde();
    return true;
  } catch (const std::exception&) {
    Vis(platform::MessageKind::Error, "Der er ikke overført ejendomsdata");
    return false;
  }
}

void OverfoerFraTidligereAar(OverfoerselOmgivelser& omg) {
  if (omg.IkkeGemt()) {
    Vis(platform::MessageKind::Warning, kIkkeNavngivet);
    return;
  }
  if (omg.FraRegnskabsmodul()) {
    Vis(platform::MessageKind::Information,
        "Der kan ikke overføres data fra tidligere år, før afhængighed af Regnskabsmodul er fjernet. \r\n"
        "Når overførslen i Skattemodulet er foretaget, kan Regnskabsmodulet genåbnes uden tab af regnskabsdata.");
    return;
  }
  if (ErTempFil(omg.KundeFilNavn()) || omg.Aendret()) {
    if (!omg.SpoergGemAendringer("Ønsker du at gemme data inden overførsel?")) return;
    if (ErTempFil(omg.KundeFilNavn())) {
      Vis(platform::MessageKind::Warning, kIkkeNavngivet);
      return;
    }
  }
  if (!omg.LukInputVinduer()) return;
  // Loaded for this command only, its version checked before any step, released also after an error.
  cd::MedKonverteringsDll([&omg] {
    if (omg.BrugKundeliste()) {
      const std::optional<ImportValg> valg =
          omg.VisImport(std::to_string(kForrigeAar), std::to_string(kSidsteAar), KundeNr(omg.KundeFilNavn()));
      if (!valg) return false;
      // A failed step does not stop the next.
      if (valg->forskudForrigeAar) OverfoerAarsData(omg, kForrigeAar, valg->fil2012, 0);
      if (valg->forskudSidsteAar) OverfoerAarsData(omg, kSidsteAar, valg->fil2013, 0);
      if (valg->alleIndkomster) {
        OverfoerAarsData(omg, kSidsteAar, valg->fil2013, 1);
        OverfoerAarsEjendomme(omg, kSidsteAar, valg->fil2013, 0, 1);
      }
      if (valg->ejendomSidsteAar) OverfoerAarsEjendomme(omg, kSidsteAar, valg->fil2013, 0, 0);
    } else {
      const std::optional<ImportNyValg> valg =
          omg.VisImportNy(platform::joinPath(omg.DataMappe(), omg.KundeFilNavn()));
      if (!valg) return false;
      if (valg->indkomstForrige) OverfoerAarsData(omg, kForrigeAar, valg->filForrige, 0);
      if (valg->indkomstSidste) OverfoerAarsData(omg, kSidsteAar, valg->filSidste, 0);
      if (valg->ejendomme) OverfoerAarsEjendomme(omg, kSidsteAar, valg->filSidste, 0, 0);
      if (valg->ureguleret) {
        OverfoerAarsData(omg, kSidsteAar, valg->filSidste, 1);
        OverfoerAarsEjendomme(omg, kSidsteAar, valg->filSidste, 0, 1);
      }
    }
    return true;
  });
}

void SplitKundeFilnavn(const std::string& filNavn, std::string& loebenr, std::string& kundeNr) {
  loebenr = filNavn.empty() ? std::string() : filNavn.substr(filNavn.size() - 1);
  kundeNr = filNavn.substr(0, filNavn.find('.'));
}

std::string TidligereAarsKundefil(const std::string& basisMappe, int aar, const std::string& kundeNr,
                                  const std::string& loebenr) {
  return platform::joinPath(platform::joinPath(basisMappe, std::to_string(aar)),
                            kundeNr + "." + std::to_string(aar % 10) + "D" + loebenr);
}

std::optional<int> VaelgLoebenummerTilOverfoersel(OverfoerselOmgivelser& omg, const std::vector<std::string>& filer,
                                                  int aar, int art) {
  static constexpr const char* kSpoergsmaal[] = {
      " ønsker du at overføre fra?", " ønsker du at overføre ejendommen fra?",
      " ønsker du at overføre kildeartsbegrænsede tab fra?", " ønsker du at overføre underskud fra?"};
  if (art < 0 || art > 3) return std::nullopt;
  std::vector<std::pair<int, std::string>> raekker;
  for (const std::string& fil : filer) {
    std::string loebenr, kundeNr;
    SplitKundeFilnavn(fil, loebenr, kundeNr);
    if (loebenr.empty() || loebenr[0] < '0' || loebenr[0] > '9') continue;
    const std::string sti =
        platform::joinPath(platform::joinPath(omg.BasisDataMappe(), std::to_string(aar)), fil);
    if (art == 1 && !cd::EksisterEjendom(omg.Initialer(), sti)) continue;
    std::string kommentar;
    bool ingen = false;
    const bool har = cd::HentLoebenrKommentar(omg.Initialer(), sti, kommentar, ingen);
    raekker.emplace_back(loebenr[0] - '0', loebenr + "#" + (har ? kommentar : std::string("Ingen kommentar")));
  }
  if (raekker.empty()) return std::nullopt;
  return omg.VaelgLoebenummer("Hvilket løbenummer i " + std::to_string(aar) + kSpoergsmaal[art], raekker);
}

bool OverfoerEjendomFraTidligereAar(OverfoerselOmgivelser& omg, const std::string& kundeFil, const std::string& kilde,
                                    int mode, int aar, char kildeArt, int ejendomNr) {
  return cd::MedKonverteringsDll([&] {
    std::string sti;
    if (omg.BrugKundeliste()) {
      std::string loebenr, kundeNr;
      SplitKundeFilnavn(omg.KundeFilNavn(), loebenr, kundeNr);
      const std::string aarCiffer = std::to_string(cd::kIndkomstAar % 10);
      if (!cd::FindesAarsKundefil(kundeNr, omg.BasisDataMappe(), aarCiffer, cd::kIndkomstAar, aar)) {
        Vis(platform::MessageKind::Information, "Der fandtes ingen kundedata at overføre fra " + std::to_string(aar));
        return false;
      }
      std::vector<std::string> filer;
      cd::ListAarsLoebenumre(kundeNr, omg.BasisDataMappe(), aarCiffer, cd::kIndkomstAar, aar, filer);
      const std::string ingenEjendom = "Der findes ingen ejendom i " + std::to_string(aar);
      if (filer.size() == 1) {
        sti = TidligereAarsKundefil(omg.BasisDataMappe(), aar, kundeNr, "1");
        if (!cd::EksisterEjendom(omg.Initialer(), sti)) {
          Vis(platform::MessageKind::Information, ingenEjendom);
          return false;
        }
      } else {
        const std::optional<int> nr = VaelgLoebenummerTilOverfoersel(omg, filer, aar, 1);
        if (!nr) {
          Vis(platform::MessageKind::Information, ingenEjendom);
          return false;
        }
        sti = TidligereAarsKundefil(omg.BasisDataMappe(), aar, kundeNr, std::to_string(*nr));
      }
      try {
        if (!cd::OverfoerEjendomsRecord(omg.Initialer(), kundeFil, sti, static_cast<std::uint16_t>(mode), ejendomNr, 0))
          return false;
      } catch (const std::exception&) {
        Vis(platform::MessageKind::Error, "Der er ikke overført Ejendomsdata");
        return false;
      }
    } else {
      if (kildeArt != '2' && kildeArt != '3') return false;
      sti = kilde;
      try {
        if (!cd::OverfoerEjendomsRecord(omg.Initialer(), kundeFil, sti, static_cast<std::uint16_t>(mode), ejendomNr, 0))
          return false;
      } catch (const std::exception&) {
        Vis(platform::MessageKind::Error, "Der er ikke overført ejendomsdata");
        return false;
      }
    }
    GemKilde(kundeFil, aar, sti);
    return true;
  });
}

}  // namespace quarel::tax_shell
