/*
 * Runs the user's own import of a comma file and switches the texts in the window that lists
 * import errors. The import model reads its settings from the ini file, checks what was entered,
 * asks for consent, hands the work to ImporterEnKommaFil and then recalculates the open customer.
 * The error window model shows either the log or the comma file in one shared memo, and its two
 * buttons keep their state in their tags. Both models act on shared state: the open customer and
 * the work areas for the import, the memo and buttons for the error window.
 */
#include "tax_exchange/komma_import_dialog.h"

#include <filesystem>

#include "base/file_tests.h"
#include "base/sys_ini.h"
#include "base/texts.h"
#include "customer_data/beregning_kobling.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "tax_calc/foreign/udland_resultat.h"
#include "tax_calc/results/record_reset.h"
#include "tax_exchange/komma_import.h"

namespace quarel::tax_exchange {

namespace {

namespace fs = std::filesystem;

constexpr const char* kAutoImport = "AutoImport";

void Besked(platform::MessageKind art, const std::string& tekst) {
  platform::userInteraction().showMessage(art, platform::applicationTitle(), tekst);
}

}  // namespace

TfImportKModel::TfImportKModel(std::string iniFil) : iniFil_(std::move(iniFil)) {
  // Only the first character counts, so a stored ";;" gives ";", and an empty setting falls back
  // to the comma.
  Separator = FoersteTegn(base::IniReadStr(iniFil_, kAutoImport, "SeparatorTegn", ","), ",");
  Nulstil = base::IniReadBool(iniFil_, kAutoImport, "Nulstildata", true);
}

// Importer does not repeat this test, so it has to be asked before the import is started.
bool TfImportKModel::KanImportere() {
  if (customer_data::AabenKunde().PRActive == 0) return true;
  Besked(platform::MessageKind::Information,
         "Der kan ikke overføres data fra kommafil når de aktuelle data er overført fra Regnskabsmodulet.");
  return false;
}

void TfImportKModel::GemOpsaetning() const {
  base::IniWriteStr(iniFil_, kAutoImport, "SeparatorTegn", FoersteTegn(Separator));
  base::IniWriteBool(iniFil_, kAutoImport, "Nulstildata", Nulstil);
}

// The result tells whether the entries were usable, not whether data came in. False goes with a
// control name in Fokus for the user to correct; a declined question and a failed import both
// return true.
bool TfImportKModel::Importer(tax_calc::Beregning& b, const std::string& kundefil,
                              const std::function<void()>& saetAendret) {
  // A folder of the name is no file to read.
  std::error_code fejl;
  // The error_code overload makes a failing lookup count as "no file" instead of throwing.
  if (FilNavn.empty() || !fs::is_regular_file(platform::resolvePathCase(FilNavn), fejl)) {
    Besked(platform::MessageKind::Error, "Den angivne import-fil findes ikke. Angiv et nyt filnavn.");
    Fokus = "edFilNavn";
    return false;
  }
  if (Separator.empty()) {
    Besked(platform::MessageKind::Error, "Separator-tegnet skal altid angives.");
    Fokus = "edSepa";
    return false;
  }
  if (TekstIndikator.empty()) {
    Besked(platform::MessageKind::Error, "Tekst-indikatoren skal altid angives.");
    Fokus = "edIndi";
    return false;
  }
  Fokus.clear();
  const std::string spoergsmaal =
      Nulstil ? "Eksisterende data vil blive nulstillet \r\n\r\nEr det OK at nulstille de gamle tal ?"
              : "Eksisterende data vil blive overskrevet \r\nmed de importerede tal!\r\n\r\nEr det OK at overskrive "
                "de gamle tal ?";
  if (platform::userInteraction().ask(platform::MessageKind::Warning, platform::applicationTitle(), spoergsmaal,
                                      platform::Yes | platform::No, platform::Answer::No) != platform::Answer::Yes)
    return true;

  KommaImportValg valg;
  valg.interaktiv = true;
  valg.kundefil = kundefil;
  valg.importfil = FilNavn;
  valg.separator = FoersteTegn(Separator);
  valg.nulstilData = Nulstil;
  // One choice governs both resets, so the properties are reset exactly when the other data are.
  valg.nulstilEjendomme = Nulstil;
  auto& kunde = customer_data::AabenKunde().KundeObj();
  bool virkLink = kunde.VirkActive == 1;
  bool importeret = false;
  const bool ok = ImporterEnKommaFil(b, valg, virkLink, importeret);
  if (importeret && saetAendret) saetAendret();
  // The link can only be cleared here, never set: VirkActive goes from 1 to 0 when the import
  // turned virkLink off, and any value other than 1 is left as it is.
  if (!virkLink && kunde.VirkActive == 1) kunde.VirkActive = 0;
  if (ok) {
    auto& skat = customer_data::Omraader().skatRec;
    // Fields are reset for persons 1 and 2 before the summing, and the foreign fields are updated
    // on both sides of it. Keep this order when adding steps.
    for (int p = 1; p <= 2; ++p) tax_calc::NulstilIkkeRelevanteFelter(skat, p);
    tax_calc::OpdaterUdlandFelter(b);
    customer_data::BeregnSummer();
    tax_calc::OpdaterUdlandFelter(b);
    if (saetAendret) saetAendret();
    Besked(platform::MessageKind::Information, "Import af kommasepareretfil er nu slut.");
  }
  return true;
}

TVisImportFejlModel::TVisImportFejlModel(std::string logFil, std::string kommaFil)
    : logFil_(std::move(logFil)), kommaFil_(std::move(kommaFil)) {}

void TVisImportFejlModel::ImportLogKlik() {
  // Tag 1 means this button's text is on show and the next click hides it; tag 0 means the click
  // shows it.
  if (ImportLog.tag == 0) {
    Vis(ImportLog, KommaFil, logFil_, "&Vis ikke importlog", "Vis &kommafil");
  } else {
    Skjul();
  }
}

void TVisImportFejlModel::KommaFilKlik() {
  if (KommaFil.tag == 0) {
    Vis(KommaFil, ImportLog, kommaFil_, "Vis ikke &kommafil", "&Vis importlog");
  } else {
    Skjul();
  }
}

void TVisImportFejlModel::Vis(Knap& denne, Knap& anden, const std::string& fil, const std::string& skjulTekst,
                              const std::string& andenVisTekst) {
  MemoSynlig = true;
  FilnavnSynlig = true;
  Print.aktiv = true;
  std::error_code fejl;
  const std::string sti = platform::resolvePathCase(fil);
  if (!fs::is_regular_file(sti, fejl)) {
    Besked(platform::MessageKind::Information, "Filen " + fil + " kunne ikke findes...");
    return;
  }
  MemoAktiv = true;
  // After a failed read the memo is empty but the buttons still switch, so the next click on the
  // same button hides it.
  if (!LaesKommaTekst(fil, MemoTekst)) {
    MemoTekst.clear();
    Besked(platform::MessageKind::Error, "Kan ikke hente " + fil + ".");
  }
  Filnavn = base::UpperStr(fil);
  denne.tekst = skjulTekst;
  denne.tag = 1;
  anden.tekst = andenVisTekst;
  anden.tag = 0;
}

void TVisImportFejlModel::Skjul() {
  MemoSynlig = false;
  MemoAktiv = false;
  FilnavnSynlig = false;
  Print.aktiv = false;
  MemoTekst.clear();
  ImportLog.tekst = "&Vis importlog";
  ImportLog.tag = 0;
  KommaFil.tekst = "Vis &kommafil";
  KommaFil.tag = 0;
}

void TVisImportFejlModel::SletKommaFilKlik() {
  base::EraseFileOk(kommaFil_);
  Slet.aktiv = false;
  KommaFil.tekst = "Vis &kommafil";
  KommaFil.aktiv = false;
}

}  // namespace quarel::tax_exchange
