/*
 * Finds a customer's files of the two earlier income years, has the conversion library copy data
 * from them into a customer file, and holds the check-box rules of the two dialogs that choose
 * such a transfer. The public methods of TOverfoersel pass through Klar before they use the
 * library for a copy, since it loads the library and checks its version. OverfoerFraAar and the
 * loss transfer then note their source with RegistrerOverfoersel, and UnderskudsKilde looks at
 * that note first when no customer list is in use. The dialog models start no transfer themselves:
 * they check input, build file names and decide whether the transfer button is active.
 */
#include "tax_exchange/overfoersel.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <utility>

#include "base/dates.h"
#include "base/shared_file.h"
#include "base/texts.h"
#include "customer_data/kunde_filnavne.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/konverterings_dll.h"
#include "customer_data/prvd_small_blocks.h"
#include "customer_data/prvd_stamdata.h"
#include "platform/application.h"
#include "platform/user_interaction.h"

namespace quarel::tax_exchange {
namespace {

void Vis(platform::MessageKind art, const std::string& tekst) {
  platform::userInteraction().showMessage(art, platform::applicationTitle(), tekst);
}

std::string FilDel(const std::string& sti) {
  const std::size_t skille = sti.rfind('/');
  return skille == std::string::npos ? sti : sti.substr(skille + 1);
}

std::string MappeDel(const std::string& sti) {
  const std::size_t skille = sti.rfind('/');
  return skille == std::string::npos ? std::string(".") : sti.substr(0, skille);
}

// Adding 10 before the second remainder keeps the result a digit for a negative year too; 2013
// gives '3'.
char AarsCiffer(int aar) { return static_cast<char>('0' + ((aar % 10) + 10) % 10); }

// The error_code overload keeps a file system error from throwing; it counts as a missing file.
bool Findes(const std::string& fil) {
  std::error_code ec;
  return !fil.empty() && std::filesystem::is_regular_file(fil, ec);
}

// The extension's second character: the year digit of a customer file (".4D1").
char AarCifferAf(const std::string& fil) {
  // The extension comes with its dot, so ".3D1" has the year digit at index 1. A name without an
  // extension gives '\0', which equals no year digit.
  const std::string endelse = std::filesystem::path(fil).extension().string();
  return endelse.size() >= 2 ? endelse[1] : '\0';
}

std::string Erstat(std::string tekst, const std::string& pladsholder, const std::string& med) {
  const std::size_t pos = tekst.find(pladsholder);
  if (pos != std::string::npos) tekst.replace(pos, pladsholder.size(), med);
  return tekst;
}

}  // namespace

// With folder "/data", year 2013, customer "123" and løbenummer "1" this gives
// "/data/2013/123.3D1".
std::string TidligereAarsKundefil(const std::string& dataSti, int aar, const std::string& kundeNr,
                                  const std::string& loebenr) {
  return dataSti + "/" + std::to_string(aar) + "/" + kundeNr + "." + AarsCiffer(aar) + "D" + loebenr;
}

bool ErGyldigTidligereFil(const std::string& fil, int aar) {
  if (!Findes(fil)) return false;
  const char ciffer = AarCifferAf(fil);
  if (ciffer != AarsCiffer(aar)) return false;
  std::unique_ptr<customer_data::TPrvdStamdataObj> stamdata;
  try {
    stamdata = customer_data::LaesStamdata(fil);
  } catch (const std::exception&) {
    // The dialog asks on each click, so a file that cannot be read is answered as not valid
    // instead of throwing into the click.
    return false;
  }
  if (!stamdata) return false;
  const base::DayNo start = stamdata->Rec.SkplStart(1);
  // Without a start date there is no decade to compare, and the year digit alone decides.
  if (start == 0 || start == base::kNoDayNo) return true;
  int d = 0, m = 0, y = 0;
  base::DayNoToDMY(start, d, m, y);
  // The digit is placed in the decade of the start year. For 2013 and a start in 2011, '3' is not
  // below '1' and 2010 + 3 fits. For a start in 2009, '3' is below '9', the year moves on to 2010,
  // and 2010 + 3 fits again.
  if (ciffer < AarsCiffer(y)) ++y;
  return (y / 10) * 10 + (ciffer - '0') == aar;
}

bool RegistrerOverfoersel(const std::string& kundefil, int aar, const std::string& fil) {
  bool ok = false;
  try {
    std::unique_ptr<customer_data::TPrvdOverfoerselObj> liste = customer_data::LaesOverfoersel(kundefil);
    // A customer without a transfer list gets a new one here, so the first transfer can be
    // recorded.
    if (!liste) liste = std::make_unique<customer_data::TPrvdOverfoerselObj>();
    if (aar == kForrigeAar) {
      liste->ForrigeAar.SetValue(fil);
    } else {
      liste->SidsteAar.SetValue(fil);
      liste->SidsteSkat.SetValue(fil);
    }
    ok = customer_data::GemOverfoersel(kundefil, *liste);
  } catch (const std::exception&) {
    // An exception while reading the list or saving it ends in the same restore and message as a
    // save that answers false.
    ok = false;
  }
  if (!ok) {
    customer_data::GendanKundefilFraBackup();
    Vis(platform::MessageKind::Error, "Fejl ved skrivning af data. Genstart programmet.");
  }
  return ok;
}

// ---- TfImport

void TfImportModel::Forbered(const std::string& forrigeAar, const std::string& sidsteAar, const std::string& kundeNr) {
  forrige_ = forrigeAar;
  sidste_ = sidsteAar;
  // The years are also kept as text above, because FilNavn uses them as folder name and takes the
  // digit of the extension from them.
  ForrigeAarOverskrift = Erstat(ForrigeAarOverskrift, "ffff", forrigeAar);
  SidsteAarOverskrift = Erstat(SidsteAarOverskrift, "ssss", sidsteAar);
  LoebeNr = "1";
  KundeNr = kundeNr;
}

// ForskudForrigeAar, ForskudSidsteAar and AlleIndkomster exclude each other, while
// EjendomSidsteAar may stand with either of the first two. Clearing a box changes no other box.
void TfImportModel::ForskudForrigeAarKlik() {
  if (ForskudForrigeAar) ForskudSidsteAar = AlleIndkomster = false;
}

void TfImportModel::ForskudSidsteAarKlik() {
  if (ForskudSidsteAar) ForskudForrigeAar = AlleIndkomster = false;
}

void TfImportModel::EjendomSidsteAarKlik() {
  if (EjendomSidsteAar) AlleIndkomster = false;
}

void TfImportModel::AlleIndkomsterKlik() {
  if (AlleIndkomster) ForskudForrigeAar = ForskudSidsteAar = EjendomSidsteAar = false;
}

bool TfImportModel::Overfoer() {
  Fokus.clear();
  const std::string lbnr = base::TrimBlanks(LoebeNr);
  // Empty text, and text that does not begin with a number, count as 0 and are refused below.
  const int nr = lbnr.empty() ? 0 : std::atoi(lbnr.c_str());
  if (nr <= 0) {
    Vis(platform::MessageKind::Error, "Løbenummer skal være mellem 1 og 9.");
    Fokus = "edLbNr";
    return false;
  }
  if (base::TrimBlanks(KundeNr).empty()) {
    Vis(platform::MessageKind::Error, "Kundenummer skal udfyldes.");
    Fokus = "edKuNr";
    return false;
  }
  return true;
}

// The year text must not be empty, since its last character becomes the year digit. Customer
// "123.4D1", year "2013" and løbenummer " 2 " give "2013/123.3D2" below the data folder.
std::string TfImportModel::FilNavn(const std::string& dataSti, const std::string& aar) const {
  const std::string nr = KundeNr.substr(0, KundeNr.find('.'));
  return dataSti + "/" + aar + "/" + nr + "." + aar.back() + "D" + base::TrimBlanks(LoebeNr);
}

std::string TfImportModel::FilNavn2012(const std::string& dataSti) const { return FilNavn(dataSti, forrige_); }
std::string TfImportModel::FilNavn2013(const std::string& dataSti) const { return FilNavn(dataSti, sidste_); }

// ---- TfImportNy

void TfImportNyModel::Forbered(const std::string& kundefil) {
  std::unique_ptr<customer_data::TPrvdOverfoerselObj> liste;
  try {
    liste = customer_data::LaesOverfoersel(kundefil);
  } catch (const std::exception&) {
    // An unreadable list is treated like a missing one: the two file fields keep what they held.
    liste.reset();
  }
  if (liste) {
    FilSidste = liste->SidsteAar.GetValue();
    FilForrige = liste->ForrigeAar.GetValue();
  }
  OpdaterOverfoer();
}

void TfImportNyModel::IndkomstForrigeKlik() {
  if (IndkomstForrige) IndkomstSidste = Ureguleret = false;
  OpdaterOverfoer();
}

void TfImportNyModel::IndkomstSidsteKlik() {
  if (IndkomstSidste) IndkomstForrige = Ureguleret = false;
  OpdaterOverfoer();
}

void TfImportNyModel::EjendommeKlik() {
  if (Ejendomme) Ureguleret = false;
  OpdaterOverfoer();
}

void TfImportNyModel::UreguleretKlik() {
  if (Ureguleret) IndkomstForrige = IndkomstSidste = Ejendomme = false;
  OpdaterOverfoer();
}

// With IndkomstForrige and Ejendomme ticked, as at the start, both files must pass: a bad 2012
// file stops at the first test, a good one leads on to the 2013 file. Each test reads from disk.
void TfImportNyModel::OpdaterOverfoer() {
  if (IndkomstForrige && !ErGyldigTidligereFil(FilForrige, kForrigeAar))
    OverfoerAktiv = false;
  else if (IndkomstSidste || Ejendomme || Ureguleret)
    OverfoerAktiv = ErGyldigTidligereFil(FilSidste, kSidsteAar);
  else
    OverfoerAktiv = true;
}

// ---- TOverfoersel

TOverfoersel::TOverfoersel(OverfoerselMiljoe miljoe) : m_(std::move(miljoe)) {}

TOverfoersel::~TOverfoersel() {
  // Releases just what this object loaded; an object whose Klar never ran leaves the library
  // alone.
  if (indlaest_) customer_data::FrigivKonverteringsDll();
}

bool TOverfoersel::Klar() {
  if (!indlaest_) {
    customer_data::IndlaesKonverteringsDll();
    // Set after the load, so a load that throws is tried again on the next call and not released
    // in the destructor.
    indlaest_ = true;
  }
  try {
    return customer_data::KontrollerDllVersion(customer_data::DLLVersion);
  } catch (const std::exception& e) {
    // A library that could not be bound has said why; an entry point missing says it here.
    Vis(platform::MessageKind::Error, e.what());
    return false;
  }
}

bool TOverfoersel::OverfoerFraSidsteAar() {
  if (!Klar()) return false;
  const std::string navn = FilDel(m_.kundefil);
  const std::size_t punktum = navn.rfind('.');
  const std::string kundeNr = navn.substr(0, punktum);
  // The løbenummer is the last character of the file name: "123.4D2" leads to "123.3D2" in the
  // 2013 folder.
  const std::string lbnr = navn.empty() ? std::string() : navn.substr(navn.size() - 1);
  const std::string kilde = TidligereAarsKundefil(m_.dataSti, kSidsteAar, kundeNr, lbnr);
  bool fejl = false;
  // The properties follow whatever the tax data answered; they are independent.
  const bool skat = customer_data::OverfoerSingleData(m_.initialer, m_.kundefil, kilde, 0, true, true, fejl);
  const bool ejendomme = customer_data::OverfoerEjendom(m_.initialer, m_.kundefil, kilde, 0, true, true, fejl);
  return skat && ejendomme;
}

bool TOverfoersel::OverfoerFraAar(const std::string& initialer, int aar, const std::string& destination,
                                  const std::string& kilde, bool& fejl) {
  if (!Klar()) return false;
  // A source without properties ends here, before anything is copied or recorded. If Klar fails,
  // fejl keeps the caller's value.
  if (!customer_data::EksisterEjendom(initialer, kilde, fejl)) return false;
  if (!customer_data::OverfoerEjendom(initialer, destination, kilde, 0, aar == kSidsteAar, false, fejl)) return false;
  return RegistrerOverfoersel(destination, aar, kilde);
}

std::string TOverfoersel::UnderskudsKilde(int art) {
  const std::string navn = FilDel(m_.kundefil);
  const std::string kundeNr = navn.substr(0, navn.rfind('.'));
  if (m_.brugKundeliste) {
    if (!customer_data::FindesTidligereAarsKundefil(kundeNr, m_.dataSti, "4", 2014)) return {};
    std::vector<std::string> filer;
    customer_data::ListTidligereAarsLoebenumre(kundeNr, m_.dataSti, "4", 2014, filer);
    std::string lbnr = "1";
    if (filer.size() > 1) {
      // The user is asked when there are several files; a missing callback counts as a cancel, and
      // an empty result tells the caller there is no source.
      lbnr = m_.vaelgLoebenummer ? m_.vaelgLoebenummer(filer, art == 0 ? 3 : 2) : std::string();
      if (lbnr.empty()) return {};
    }
    return TidligereAarsKundefil(m_.dataSti, kSidsteAar, kundeNr, lbnr);
  }
  std::unique_ptr<customer_data::TPrvdOverfoerselObj> liste = customer_data::LaesOverfoersel(m_.kundefil);
  if (liste) {
    for (const std::string& fil : {liste->SidsteAar.GetValue(), liste->SidsteSkat.GetValue()})
      if (!fil.empty() && base::FileExistsAny(fil)) return fil;
  }
  // Offered from the customer's 2013 file beside this one or in the sibling folder named 2013.
  const std::string mappe = MappeDel(m_.kundefil);
  const std::string nr = kundeNr + ".3D" + (navn.empty() ? std::string() : navn.substr(navn.size() - 1));
  // The dialog opens in the customer's own folder unless a candidate exists. For
  // "/data/2014/123.4D1" these are "/data/2014/123.3D1" and then "/data/2013/123.3D1".
  std::string start = mappe;
  for (const std::string& kandidat : {mappe + "/" + nr, MappeDel(mappe) + "/2013/" + nr})
    if (base::FileExistsAny(kandidat)) {
      start = kandidat;
      break;
    }
  const std::string valgt = m_.vaelgSidsteAarsFil ? m_.vaelgSidsteAarsFil(start) : std::string();
  return !valgt.empty() && base::FileExistsAny(valgt) ? valgt : std::string();
}

bool TOverfoersel::OverfoerUudnyttedeUnderskud(int art) {
  // Must come first: the transfer works on the file on disk, and the reload afterwards would
  // replace unsaved figures.
  if (m_.ikkeGemt && m_.ikkeGemt()) {
    Vis(platform::MessageKind::Information,
        "Data er ændret, men ikke gemt. Du skal gemme data inden overførsel fra indkomståret 2013!");
    return false;
  }
  if (!Klar()) return false;
  const std::string kilde = UnderskudsKilde(art);
  bool ok = false;
  if (!kilde.empty()) {
    bool fejl = false;
    if (art == 0) {
      ok = customer_data::OverfoerUnderskud(m_.initialer, m_.kundefil, kilde);
    } else {
      ok = customer_data::OverfoerSingleData(m_.initialer, m_.kundefil, kilde, 1, false, false, fejl);
      if (fejl) Vis(platform::MessageKind::Error, "Der er ikke overført kildeartsbegrænsede beløb");
      ok = ok && !fejl;
    }
    // The transfer counts as done when its source is recorded too; otherwise the reload below is
    // left out.
    if (ok) ok = RegistrerOverfoersel(m_.kundefil, kSidsteAar, kilde);
  }
  if (ok) {
    if (m_.genindlaesSkatteData) m_.genindlaesSkatteData();
    Vis(platform::MessageKind::Information,
        art == 0 ? "Underskudsdata er nu overført fra 2013" : "Kildeartsbegrænsede tab er nu overført fra 2013");
  } else {
    Vis(platform::MessageKind::Error, art == 0 ? "Der er ikke overført uudnyttede underskud fra 2013"
                                               : "Der er ikke overført kildeartsbegrænsede tab 2013");
  }
  return ok;
}

}  // namespace quarel::tax_exchange
