/*
 * Carries amounts and properties of earlier income years into the open customer's file through the
 * conversion library. The menu command first passes its refusals and the save question, then loads
 * the library and runs the chosen steps one after another. Its steps go through one shared routine
 * that works on the file on disk, records the source there and has the customer loaded again. The
 * property window's transfer takes another path: it finds the source file itself and hands one
 * record back to the caller without a reload. Dialogs and customer state are reached through the
 * OverfoerselOmgivelser object, while messages go straight to the user interaction.
 */
#include "tax_shell/tidligere_aar_overfoersel.h"

#include <exception>

#include "base/exceptions.h"
#include "customer_data/felt_katalog.h"
#include "customer_data/konverterings_dll.h"
#include "customer_data/kunde_filnavne.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "tax_exchange/overfoersel.h"

namespace quarel::tax_shell {

namespace cd = customer_data;
namespace tx = tax_exchange;

namespace {

void Vis(platform::MessageKind art, const std::string& tekst) {
  platform::userInteraction().showMessage(art, "", tekst);
}

// The match is case sensitive and takes ".TMP" anywhere in the name, not just at its end.
bool ErTempFil(const std::string& navn) { return navn.find(".TMP") != std::string::npos; }

// The customer number of a file name: the text before its last ".".
std::string KundeNr(const std::string& filNavn) { return filNavn.substr(0, filNavn.rfind('.')); }

// Put together anew for each step, so a step that follows a reload asks for the folder and name as
// they are then.
std::string Destination(OverfoerselOmgivelser& omg) { return platform::joinPath(omg.DataMappe(), omg.KundeFilNavn()); }

// One step: the library's call into the open customer's file, its record and the reload. The library
// gives no error codes: an error it ended on is told here with ikkeOverfoert, any other failure it has
// told itself.
bool Trin(OverfoerselOmgivelser& omg, int aar, const std::string& kilde, const char* ikkeOverfoert,
          const std::function<bool(const std::string& destination, bool& fejl)>& kald) {
  const std::string destination = Destination(omg);
  bool fejl = false;
  bool ok = false;
  // An exception from the call is treated like the library's own error flag, so one failed step
  // ends in a message and the steps after it still run.
  try {
    ok = kald(destination, fejl);
  } catch (const std::exception&) {
    fejl = true;
  }
  // The error flag outweighs the answer: with fejl set, a true from the library leads to neither a
  // record nor a reload.
  if (fejl) {
    Vis(platform::MessageKind::Error, ikkeOverfoert);
    return false;
  }
  // The entry goes into the file before the reload, so the customer read back already holds it.
  // Without an entry there is no reload, but the answer is still the library's.
  if (ok && tx::RegistrerOverfoersel(destination, aar, kilde)) omg.GenindlaesKunde();
  return ok;
}

}  // namespace

bool OverfoerAarsData(OverfoerselOmgivelser& omg, int aar, const std::string& kilde, bool helRecord) {
  return Trin(omg, aar, kilde, "Der er ikke overført data", [&](const std::string& destination, bool& fejl) {
    return cd::OverfoerSingleData(omg.Initialer(), destination, kilde, 0, helRecord, false, fejl);
  });
}

bool OverfoerAarsEjendomme(OverfoerselOmgivelser& omg, int aar, const std::string& kilde, int mode,
                           bool korrespondance) {
  return Trin(omg, aar, kilde, "Der er ikke overført ejendomsdata", [&](const std::string& destination, bool& fejl) {
    return cd::OverfoerEjendom(omg.Initialer(), destination, kilde, mode, korrespondance, false, fejl);
  });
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
  // A temporary name leads to the question even when nothing was changed, because the steps need a
  // named file to write into.
  if (ErTempFil(omg.KundeFilNavn()) || omg.Aendret()) {
    if (!omg.SpoergGemAendringer("Ønsker du at gemme data inden overførsel?")) return;
    // The name is asked for again because the save may have given the customer a real one. If it
    // is still temporary, the user did not name it and the command stops.
    if (ErTempFil(omg.KundeFilNavn())) {
      Vis(platform::MessageKind::Warning, kIkkeNavngivet);
      return;
    }
  }
  // The input windows must be closed before the first step, since each recorded step loads the
  // customer again beneath them.
  if (!omg.LukInputVinduer()) return;
  // Loaded for this command only, its version checked before any step, released also after an error. A
  // failed step does not stop the next.
  cd::MedKonverteringsDll([&omg] {
    const int forrige = tx::kForrigeAar, sidste = tx::kSidsteAar;
    if (omg.BrugKundeliste()) {
      const std::optional<ImportValg> valg =
          omg.VisImport(std::to_string(forrige), std::to_string(sidste), KundeNr(omg.KundeFilNavn()));
      if (!valg) return false;
      // The choices are tested independently, so one command may run several steps in this order,
      // each working on the file as the step before left it.
      if (valg->forskudForrigeAar) OverfoerAarsData(omg, forrige, valg->fil2012, false);
      if (valg->forskudSidsteAar) OverfoerAarsData(omg, sidste, valg->fil2013, false);
      if (valg->alleIndkomster) {
        OverfoerAarsData(omg, sidste, valg->fil2013, true);
        OverfoerAarsEjendomme(omg, sidste, valg->fil2013, 0, true);
      }
      if (valg->ejendomSidsteAar) OverfoerAarsEjendomme(omg, sidste, valg->fil2013, 0, false);
    } else {
      const std::optional<ImportNyValg> valg = omg.VisImportNy(Destination(omg));
      if (!valg) return false;
      if (valg->indkomstForrige) OverfoerAarsData(omg, forrige, valg->filForrige, false);
      if (valg->indkomstSidste) OverfoerAarsData(omg, sidste, valg->filSidste, false);
      if (valg->ejendomme) OverfoerAarsEjendomme(omg, sidste, valg->filSidste, 0, false);
      if (valg->ureguleret) {
        OverfoerAarsData(omg, sidste, valg->filSidste, true);
        OverfoerAarsEjendomme(omg, sidste, valg->filSidste, 0, true);
      }
    }
    return true;
  });
}

void SplitKundeFilnavn(const std::string& filNavn, std::string& loebenr, std::string& kundeNr) {
  // "1234567.4D1" gives "1" from the last character and "1234567" from the text before the first
  // dot. A name without a dot is returned whole as the customer number, and an empty name gives
  // two empty strings.
  loebenr = filNavn.empty() ? std::string() : filNavn.substr(filNavn.size() - 1);
  kundeNr = filNavn.substr(0, filNavn.find('.'));
}

std::optional<int> VaelgLoebenummerTilOverfoersel(OverfoerselOmgivelser& omg, const std::vector<std::string>& filer,
                                                  int aar, int art) {
  static constexpr const char* kSpoergsmaal[] = {
      " ønsker du at overføre fra?", " ønsker du at overføre ejendommen fra?",
      " ønsker du at overføre kildeartsbegrænsede tab fra?", " ønsker du at overføre underskud fra?"};
  // art is the index into kSpoergsmaal, so it must lie in 0 to 3 before the title is built.
  if (art < 0 || art > 3) return std::nullopt;
  std::vector<std::pair<int, std::string>> raekker;
  for (const std::string& fil : filer) {
    std::string loebenr, kundeNr;
    SplitKundeFilnavn(fil, loebenr, kundeNr);
    // Names that do not end in a digit are left out, as the row's number is computed from that
    // character.
    if (loebenr.empty() || loebenr[0] < '0' || loebenr[0] > '9') continue;
    const std::string sti = platform::joinPath(platform::joinPath(omg.BasisDataMappe(), std::to_string(aar)), fil);
    bool fejl = false;
    // Only the property choice looks into the file first; the other kinds offer each numbered
    // file.
    if (art == 1 && !cd::EksisterEjendom(omg.Initialer(), sti, fejl)) continue;
    std::string kommentar;
    const bool har = cd::HentLoebenrKommentar(omg.Initialer(), sti, kommentar, fejl);
    raekker.emplace_back(loebenr[0] - '0', loebenr + "#" + (har ? kommentar : std::string("Ingen kommentar")));
  }
  if (raekker.empty()) return std::nullopt;
  return omg.VaelgLoebenummer("Hvilket løbenummer i " + std::to_string(aar) + kSpoergsmaal[art], raekker);
}

bool OverfoerEjendomFraTidligereAar(OverfoerselOmgivelser& omg, const std::string& kundeFil, const std::string& kilde,
                                    cd::EjdRecType& ejendom, cd::TPrvdOverfoerselObj& overfoersel, int mode, int aar,
                                    char kode, int nr) {
  // The choice of a løbenummer needs the library loaded just as the transfer does, so the search
  // for the source runs inside the call too.
  return cd::MedKonverteringsDll([&] {
    std::string sti;
    std::string ikkeOverfoert = "Der er ikke overført ejendomsdata";
    if (omg.BrugKundeliste()) {
      std::string loebenr, kundeNr;
      SplitKundeFilnavn(omg.KundeFilNavn(), loebenr, kundeNr);
      // The last digit of the income year, as it stands first in the extension: 2014 gives "4", as
      // in "1234567.4D1".
      const std::string aarCiffer = std::to_string(cd::kIndkomstAar % 10);
      if (!cd::FindesAarsKundefil(kundeNr, omg.BasisDataMappe(), aarCiffer, cd::kIndkomstAar, aar)) {
        Vis(platform::MessageKind::Information, "Der fandtes ingen kundedata at overføre fra " + std::to_string(aar));
        return false;
      }
      std::vector<std::string> filer;
      cd::ListAarsLoebenumre(kundeNr, omg.BasisDataMappe(), aarCiffer, cd::kIndkomstAar, aar, filer);
      const std::string ingenEjendom = "Der findes ingen ejendom i " + std::to_string(aar);
      if (filer.size() == 1) {
        sti = tx::TidligereAarsKundefil(omg.BasisDataMappe(), aar, kundeNr, "1");
        bool fejl = false;
        // With a single file the user is not asked, so the test for properties that the choice
        // would have made is done here.
        if (!cd::EksisterEjendom(omg.Initialer(), sti, fejl)) {
          Vis(platform::MessageKind::Information, ingenEjendom);
          return false;
        }
      } else {
        const std::optional<int> valgt = VaelgLoebenummerTilOverfoersel(omg, filer, aar, 1);
        if (!valgt) {
          Vis(platform::MessageKind::Information, ingenEjendom);
          return false;
        }
        sti = tx::TidligereAarsKundefil(omg.BasisDataMappe(), aar, kundeNr, std::to_string(*valgt));
      }
      ikkeOverfoert = "Der er ikke overført Ejendomsdata";
    } else {
      if (kode != '2' && kode != '3') return false;
      sti = kilde;
    }
    bool fejl = false;
    bool ok = false;
    try {
      ok = cd::OverfoerEjendomsRecord(omg.Initialer(), kundeFil, sti, static_cast<std::uint16_t>(nr), mode, ejendom,
                                      fejl);
    } catch (const std::exception&) {
      fejl = true;
    }
    if (fejl) Vis(platform::MessageKind::Error, ikkeOverfoert);
    if (!ok || fejl) return false;
    // Any year other than kForrigeAar is recorded as last year's, and then the source goes into
    // both of its fields.
    if (aar == tx::kForrigeAar) {
      overfoersel.ForrigeAar.SetValue(sti);
    } else {
      overfoersel.SidsteAar.SetValue(sti);
      overfoersel.SidsteSkat.SetValue(sti);
    }
    // The property is already in ejendom for the caller, so the customer is not loaded again and
    // the answer does not depend on this entry.
    tx::RegistrerOverfoersel(kundeFil, aar, sti);
    return true;
  });
}

bool AutomatiskEjendomsoverfoersel::OverfoerEjendomme(const std::string& nyFil, const std::string& kildeFil) {
  // "1234567.2D1" gives "2D1", whose first character selects kForrigeAar; any other character
  // selects kSidsteAar. Without a dot, rfind's npos plus 1 wraps to 0 and the whole string is
  // examined.
  const std::string endelse = kildeFil.substr(kildeFil.rfind('.') + 1);
  const int aar = !endelse.empty() && endelse[0] == '2' ? tx::kForrigeAar : tx::kSidsteAar;
  tx::TOverfoersel overfoersel({});
  bool fejl = false;
  // An unset initialer_ is replaced by empty initials, since calling an empty std::function would
  // throw.
  const bool ok = overfoersel.OverfoerFraAar(initialer_ ? initialer_() : std::string(), aar, nyFil, kildeFil, fejl);
  // The customer load tells the user that the properties must be transferred by hand.
  if (fejl) throw base::Exception("Ejendomsoverførslen endte med en fejl");
  return ok;
}

}  // namespace quarel::tax_shell
