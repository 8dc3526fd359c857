/*
 * Reads a file of keyword and value lines into the open customer, and puts the customer back as it
 * was when the import fails. ImporterEnKommaFil takes a copy, runs one KommaLaeser over the file,
 * and then recalculates or restores. The lines build on each other: PERSON, REGNSKABSOPL, EJENDOM,
 * LANDLINJE and the payment date set a context that later lines are stored under, so their order
 * matters. A line is tried as a named keyword, then as a special kind of field, and last as a
 * plain amount. Errors go through Stop or Spoerg, which settle whether reading continues.
 */
#include "tax_exchange/komma_import.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <vector>

#include "base/dates.h"
#include "base/kommune_tabeller.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/texts.h"
#include "base/version_info.h"
#include "customer_data/beregning_kobling.h"
#include "customer_data/felt_katalog.h"
#include "customer_data/ja_nej_felt.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/program_environment.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/vaerdipapir_blok.h"
#include "customer_data/virk_regnsk.h"
#include "customer_data/virksomhedsmodul_felter.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "platform/codec.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/country_table.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_calc/foreign/udland_resultat.h"
#include "tax_calc/results/record_reset.h"
#include "tax_calc/results/voluntary_payments.h"
#include "tax_exchange/import_vaerdier.h"

namespace quarel::tax_exchange {

namespace {

namespace cd = customer_data;
namespace fs = std::filesystem;

constexpr std::string_view kAar = "2014";
constexpr const char* kLogTitel = "Quarel:Zori 2014";

// One list for the whole program, created empty at the first call. SaetImportFejlliste fills it
// and VisImportFejl falls back to the program log while it is null.
std::shared_ptr<ImportFejlliste>& Fejlliste() {
  static std::shared_ptr<ImportFejlliste> liste;
  return liste;
}

bool EnAf(std::int32_t nr, std::initializer_list<std::int32_t> liste) {
  return std::find(liste.begin(), liste.end(), nr) != liste.end();
}

bool Mellem(std::int32_t nr, std::int32_t fra, std::int32_t til) { return nr >= fra && nr <= til; }

// A number with "." as the decimal point; hel tells whether the whole text was the number.
double LaesTal(std::string_view tekst, bool& hel) {
  double v = 0;
  // from_chars ignores the locale and stops at the first character that does not fit: "12,5" gives
  // 12 with hel false. It also accepts "inf" and "nan", which is why the callers test for a finite
  // value.
  const auto [slut, fejl] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), v);
  hel = fejl == std::errc() && slut == tekst.data() + tekst.size();
  return fejl == std::errc() ? v : 0.0;
}

// Counts: to the nearest whole number, halves to the even one.
std::int32_t LaesAntal(std::string_view tekst) {
  bool hel = false;
  const double v = LaesTal(tekst, hel);
  // The limit lies inside the 32-bit range, because converting a larger double to an integer is
  // undefined. "2.5" gives 2 and "3.5" gives 4; text that is no number gives 0, which the range
  // checks of REGNSKABSOPL and EJENDOM then refuse.
  if (!std::isfinite(v) || std::fabs(v) > 2.0e9) return 0;
  return static_cast<std::int32_t>(std::nearbyint(v));
}

// A whole number, 0 when there is none.
std::int32_t LaesHeltal(std::string_view tekst) {
  bool ok = false;
  const std::int32_t v = base::StrToLong(tekst, ok);
  return ok ? v : 0;
}

// Amounts stored on the current business, virkNr_, and not in the flat record. HaandterBeloeb must
// ask this before it tries ImporterFeltVaerdi.
bool ErVirkRegnskBeloebFelt(std::int32_t nr) {
  return EnAf(nr, {631, 633, 634, 635, 641, 643, 645, 647, 648, 652, 654, 660, 662,
                   666, 667, 669, 676, 680, 681, 683, 684, 685, 686, 688, 689, 690});
}

// Amounts stored on the current property, ejdNr_; without an EJENDOM line before them they are
// passed over.
bool ErEjendomsBeloebFelt(std::int32_t nr) {
  return EnAf(nr, {17813, 17814, 17832, 17855, 17858, 17866, 17867, 17908, 17909, 17939, 17943, 17945}) ||
         Mellem(nr, 17911, 17916) || Mellem(nr, 17947, 17951);
}

bool ErEjendomsTekstFelt(std::int32_t nr) {
  return EnAf(nr, {17801, 17804, 17805, 17815, 17817, 17825, 17856, 17857, 17874, 17875, 17933, 17935, 17937, 17946}) ||
         Mellem(nr, 17807, 17810) || Mellem(nr, 17859, 17863);
}

// The range is far wider than the real fields. It holds because the caller has already had
// ErSaerFeltNr accept the number as a yes/no field.
bool ErVirkRegnskJaNejFelt(std::int32_t nr) { return nr == 603 || Mellem(nr, 1604, 4676); }

// At most n characters of the text.
std::string Venstre(std::string_view s, std::size_t n) {
  // Counts characters and not bytes, so a letter such as "å", two bytes in UTF-8, is never cut in
  // half.
  return std::string(s.substr(0, platform::utf8PrefixBytes(s, n)));
}

std::string ImportFejlPrefix(int linjeNr) { return "Importfejl i linje " + std::to_string(linjeNr) + ": "; }

// One line split as the handlers use it.
struct Linje {
  std::string somLaest;  // after TAB removal
  std::string noegle;    // the keyword, upper-cased without blanks
  // For a value written as " Ny Vej 3 ", raa keeps the outer blanks, tekst is "Ny Vej 3", store is
  // "NY VEJ 3" and kort is "NYVEJ3".
  std::string raa;       // the value as written
  std::string tekst;     // trimmed, case kept
  std::string store;     // trimmed, upper-cased
  std::string kort;      // upper-cased without blanks
};

// One object serves one run. Most lines write straight into the open customer's areas through the
// references, while the foreign record and the payments wait in members until the end. A run that
// fails therefore leaves changes behind, and the caller has to restore them. The options are held
// by reference and must outlive the object.
class KommaLaeser {
 public:
  KommaLaeser(tax_calc::Beregning& b, const KommaImportValg& valg, bool& virkLink)
      : b_(b), valg_(valg), virkLink_(virkLink), omr_(cd::Omraader()), sd_(omr_.stamdata), skat_(omr_.skatRec) {}

  bool Koer();

 private:
  tax_calc::Beregning& b_;
  const KommaImportValg& valg_;
  bool& virkLink_;
  cd::Beregningsomraader& omr_;
  cd::StamdataRecType& sd_;
  cd::SkatRecType& skat_;

  // Working copy of the foreign record; AfslutUdland stores it after the last line.
  cd::UdlandRecType udland_;
  // 0 until the first PERSON line, then 1 or 2. Arrays by person are indexed with person_ - 1, so
  // 0 must be ruled out first.
  int person_ = 0;
  bool personValgt_ = false;
  bool helaar_[2] = {false, false};
  // Starts at 1, so business values need no REGNSKABSOPL line when there is one business. ejdNr_
  // starts at 0, so property values do need an EJENDOM line.
  std::int32_t virkNr_ = 1;
  std::int32_t ejdNr_ = 0;
  int landLinje_ = 0;
  // -1 means that no payment date is chosen; AFDRAG and INDBETALING are refused until there is
  // one.
  std::int32_t indbetalingsDato_ = -1;
  // stop_ ends the reading at once. resultat_ set to false lets the rest be read, so that further
  // errors reach the log, but still makes the import fail.
  bool stop_ = false;
  bool resultat_ = true;
  bool logHoved_ = false;
  int linjeNr_ = 0;
  std::string somLaest_;
  // The payments of the current person. The list of the other person is parked in nye_ until
  // SkiftPerson fetches it.
  tax_calc::FrivilligeIndbetalingerType aktuel_;
  tax_calc::FrivilligeIndbetalingerType nye_[2];

  void Log(const std::string& besked);
  void Stop(const std::string& besked);
  // False when the user chose to end the import.
  bool Spoerg(const std::string& besked);
  void SkiftPerson(int ny);
  void Haandter(Linje& l);
  bool HaandterNavngivet(const Linje& l);
  void HaandterFeltKode(const Linje& l, const std::string& kode);
  void HaandterLandLinje(const Linje& l, std::int32_t nr, const std::string& kode);
  void HaandterBeloeb(const Linje& l, const std::string& kode);
  void GemIndbetalinger();
  void AfslutUdland();
};

void KommaLaeser::Log(const std::string& besked) {
  if (valg_.logfil.empty()) return;
  // The heading is written with the first message, so a run without messages writes no log.
  if (!logHoved_) {
    cd::SkrivTekstLinje(valg_.logfil, std::string(kLogTitel) + " Version " + base::GetFileVersionBuildStr(), true);
    logHoved_ = true;
  }
  cd::SkrivTekstLinje(valg_.logfil, "", false);
  cd::SkrivTekstLinje(valg_.logfil, besked, false);
  cd::SkrivTekstLinje(valg_.logfil, "-------> '" + somLaest_ + "'<-------", false);
}

void KommaLaeser::Stop(const std::string& besked) {
  const std::string tekst = ImportFejlPrefix(linjeNr_) + besked;
  if (valg_.interaktiv) {
    platform::userInteraction().showMessage(platform::MessageKind::Warning, platform::applicationTitle(),
                                            tekst + "\r\n\r\nImport af kommasepareretfil afbrydes nu!");
  } else {
    Log(tekst);
  }
  // Sets the flag and nothing more: the handler runs on until it returns, so code after a call to
  // Stop must not store the refused value.
  stop_ = true;
}

// With a user present, OK skips the line and the import can still succeed. Without one the message
// is logged, the answer is always true, and resultat_ makes Koer fail once the file has been read.
bool KommaLaeser::Spoerg(const std::string& besked) {
  const std::string tekst = ImportFejlPrefix(linjeNr_) + besked;
  if (valg_.interaktiv) {
    const platform::Answer svar =
        platform::userInteraction().ask(platform::MessageKind::Warning, platform::applicationTitle(),
                                        tekst + "\r\nVælg OK for fortsæt import eller Annuller for afbryd import",
                                        platform::Ok | platform::Cancel, platform::Answer::Ok);
    if (svar != platform::Answer::Ok) {
      stop_ = true;
      return false;
    }
    return true;
  }
  Log(tekst);
  resultat_ = false;
  return true;
}

void KommaLaeser::SkiftPerson(int ny) {
  // Repeating the same PERSON line changes nothing, so the payment date stays in force. On a real
  // change from 1 to 2, person 1's list is parked in nye_[0] and the one in nye_[1] is fetched.
  if (ny != person_) {
    if (person_ != 0) nye_[person_ - 1].Liste = aktuel_.Liste;
    aktuel_.Liste = nye_[ny - 1].Liste;
    // Just the lists are exchanged, so the totals in aktuel_ have to be made anew for the fetched
    // one.
    tax_calc::SummerIndbetalinger(aktuel_);
    indbetalingsDato_ = -1;
  }
  person_ = ny;
  personValgt_ = true;
}

bool KommaLaeser::Koer() {
  std::error_code fejl;
  std::string utf8;
  // A directory is turned away first, since some platforms let a stream open one. The error code
  // keeps a missing path from throwing here.
  if (fs::is_directory(platform::resolvePathCase(valg_.importfil), fejl) || !LaesKommaTekst(valg_.importfil, utf8)) {
    platform::userInteraction().showMessage(platform::MessageKind::Warning, platform::applicationTitle(),
                                            "Kan ikke finde den kommaseparerede fil " + valg_.importfil + "!");
    return false;
  }

  std::uint8_t flag = 0;
  // Must come before the lines: it makes both persons liable for the whole year, and START and
  // SLUT lines then narrow that.
  NulstilImportPerioder(personValgt_, person_, flag, kAar, skat_, sd_, helaar_);
  omr_.beregnParam.Set<std::uint8_t>(cd::beregn_param::kBegrSkattepligt, 0);

  cd::TPrvdSkatKundeObj& kunde = *omr_.kundeData;
  // A customer without a foreign record gets an empty one stored at once, so the run starts from
  // known contents in either case.
  if (!tax_calc::HentUdlandRecordFraKunde(b_, udland_)) {
    tax_calc::NulstilUdlandRecord(udland_);
    tax_calc::GemUdlandRecordIKunde(b_, udland_);
  }

  if (valg_.nulstilData) {
    for (int p = 1; p <= 2; ++p) cd::NulstilKundeData(p, 0, false, skat_, cd::kKundedataTitel);
    for (int c = 1; c <= cd::udland::kAntalKomponenter; ++c)
      for (int p = 1; p <= 2; ++p) udland_.SetMarkering(c, p, 0);
    base::TObjList& virk = kunde.GetVirkRegnskListe();
    virk.Clear();
    // The cleared list gets one empty business back, the one virkNr_ points to at the start.
    virk.Add(std::make_unique<cd::TSSpcVirkRegnskOplObj>());
  }
  if (valg_.nulstilEjendomme) kunde.GetEjendomme().Clear();

  // The whole structure is copied for its date limits, which FRIVILLIGINDBETALING checks against.
  // Then the list is emptied, so it will hold the file's payments alone.
  aktuel_ = b_.FrivilligeIndbetalinger;
  aktuel_.Liste.clear();
  tax_calc::SummerIndbetalinger(aktuel_);
  nye_[0] = nye_[1] = aktuel_;

  std::istringstream linjer(utf8);
  // stop_ is tested before the next line is fetched, so linjeNr_ stays at the line that ended the
  // import.
  for (std::string raa; !stop_ && std::getline(linjer, raa);) {
    ++linjeNr_;
    if (!raa.empty() && raa.back() == '\r') raa.pop_back();
    // Counted before it is skipped, so line numbers in messages match the file. REM must be in
    // capitals at the very start of the line.
    if (raa.empty() || raa.compare(0, 3, "REM") == 0) continue;
    raa.erase(std::remove(raa.begin(), raa.end(), '\t'), raa.end());
    somLaest_ = raa;
    const std::size_t delt = raa.find(valg_.separator);
    if (delt == std::string::npos) {
      const std::string besked = "Linjen overholder ikke et korrekt format. Det\r\nangivne seperatortegn (" +
                                 valg_.separator + ") findes ikke i linjen!";
      // Before any person is chosen, a missing separator most likely means the wrong separator for
      // the whole file, so the import ends instead of asking line by line.
      if (person_ != 0) {
        Spoerg(besked);
      } else {
        Stop(besked);
      }
      continue;
    }
    Linje l;
    l.somLaest = raa;
    // The split is at the first separator; later ones belong to the value. With ",", the line
    // "Adresse_1, Vej 3, st." gives the key "ADRESSE_1" and the trimmed value "Vej 3, st.".
    l.noegle = base::RemoveSpaces(base::UpperStr(raa.substr(0, delt)));
    l.raa = raa.substr(delt + valg_.separator.size());
    l.tekst = base::TrimBlanks(l.raa);
    l.store = base::UpperStr(l.tekst);
    l.kort = base::RemoveSpaces(l.store);
    Haandter(l);
  }

  // The last person's payments are still in aktuel_, as no PERSON line followed to park them.
  // Without this step GemIndbetalinger would miss them.
  if (person_ != 0) nye_[person_ - 1].Liste = aktuel_.Liste;
  if (stop_) return false;
  if (!resultat_) return false;
  GemIndbetalinger();
  AfslutUdland();
  return cd::GemKundeData(false);
}

void KommaLaeser::GemIndbetalinger() {
  for (int p = 1; p <= 2; ++p) {
    auto& ny = nye_[p - 1];
    // When data are not reset, a person without payments in the file keeps those already stored.
    // After a reset the empty list is written too, and so clears them.
    if (!valg_.nulstilData && ny.Liste.empty()) continue;
    if (b_.Kunde.FrivilligeLinjer) {
      if (cd::TSSpcFelt0Obj* linjer = b_.Kunde.FrivilligeLinjer(p)) tax_calc::GemFrivilligeIndbetalinger(ny, *linjer);
    }
  }
}

void KommaLaeser::AfslutUdland() {
  // The country data are refreshed before the test below, which decides on the finished record.
  tax_calc::OpdaterUdlandLande(udland_);
  // A record without data is not calculated; instead the foreign fields and their marking are
  // cleared and the customer's foreign part is switched off.
  if (cd::UdlandHarData(udland_, true, true, true, true)) {
    tax_calc::BeregnUdland(b_, udland_);
    tax_calc::GemUdlandRecordIKunde(b_, udland_);
  } else {
    tax_calc::NulstilUdlandFelter(b_);
    tax_calc::SaetUdlandMarkering(b_, 0);
    omr_.kundeData->SetUdlandActive(0);
  }
}

void KommaLaeser::Haandter(Linje& l) {
  // Named keywords are tried on the key as read; only a key that is none of them is normalised as
  // a field number.
  if (HaandterNavngivet(l)) return;
  std::string kode = l.noegle;
  NormaliserFeltNummer(kode);
  HaandterFeltKode(l, kode);
}

// The keywords of master data, periods and counters; true when the keyword was one of them.
bool KommaLaeser::HaandterNavngivet(const Linje& l) {
  // The answer is true for a refused value as well, so that a bad PERSON line is not tried again
  // as a field code.
  const std::string& k = l.noegle;
  const std::string& v = l.kort;
  const int p = person_;
  if (k == "PERSON") {
    if (v == "1" || v == "2") {
      SkiftPerson(v == "1" ? 1 : 2);
    } else {
      Stop("Person skal være 1 eller 2.");
    }
  } else if (k == "REGNSKABSOPL") {
    const std::int32_t nr = LaesAntal(v);
    if (Mellem(nr, 1, 999)) {
      virkNr_ = nr;
    } else {
      Stop("Regnskabsopl skal være mellem 1 og 999");
    }
  } else if (k == "EJENDOM") {
    const std::int32_t nr = LaesAntal(v);
    if (Mellem(nr, 1, 999)) {
      ejdNr_ = nr;
    } else {
      Stop("Ejendom skal være mellem 1 og 999");
    }
  } else if (k == "BEREGN") {
    if (p == 0) {
      Stop("Person skal vælges før beregningstype.");
    } else if (v == "SLUTSKAT" || v == "FORSKUDSSKAT") {
      skat_.SetToggle(cd::FeltKode("2901"), p, v == "SLUTSKAT" ? 1 : 2);
    } else {
      Stop("Angiv Slutskat eller Forskudsskat.");
    }
  } else if (k == "PERIODE") {
    if (p == 0) {
      Stop("Person skal vælges for valg af Hel-/Delår.");
    } else if (!ErGyldigHelDel(v)) {
      Stop("Angiv Hel (helår) eller Del (delår).");
    } else {
      bool videre = true;
      // Asks when HEL is chosen while the liability still covers the whole year. START and SLUT
      // must therefore stand before PERIODE in the file if a shorter period is to count.
      if (ErHelaarsImportPeriode(sd_, v, p, kAar))
        videre = Spoerg("Der er valgt Helårsberegning, men der\r\ner ikke valgt nogen afgrænset periode!");
      if (videre) helaar_[p - 1] = v == "HEL";
    }
  } else if (k == "CIVILSTAND") {
    // Any other value leaves the civil status as it was, without a message.
    if (ErGyldigCivilstand(v)) {
      sd_.SetCivilSt(v == "GIFT" ? 1 : v == "UGIFT" ? 2 : 3);
      cd::SaetBeregningsParametre();
    }
  } else if (k == "NYGIFT") {
    sd_.SetNygift(v == "JA");
  } else if (k == "NAVN" || k == "CPR" || k == "MEDLEM" || k == "ANTALBARN" || k == "ANTALKVARTALER" ||
             k == "KOMMUNENR" || k == "POSTNR" || k == "ADRESSE_1" || k == "ADRESSE_2" || k == "ADRESSE_3" ||
             k == "ADRESSE_4" || k == "TLF" || k == "EFTLONFORPENS") {
    if (p == 0) return true;  // a person's data before any PERSON line reach no one
    if (k == "NAVN") {
      // Names and addresses take l.tekst, which keeps case and inner blanks. Numbers and keyword
      // values take l.kort.
      sd_.SetNavn(p, l.tekst);
    } else if (k == "CPR") {
      sd_.SetCprNr(p, base::StrToCprLong(v));
      cd::SaetBeregningsParametre();
    } else if (k == "MEDLEM") {
      sd_.SetMedlem(p, v == "JA");
    } else if (k == "ANTALBARN" || k == "ANTALKVARTALER") {
      // The master data keep each count in one byte: a count beyond it is refused, never cut.
      const std::int32_t antal = LaesAntal(v);
      if (!Mellem(antal, 0, 255)) {
        Stop(std::string(k == "ANTALBARN" ? "Antal børn" : "Antal kvartaler") + " skal være mellem 0 og 255");
      } else if (k == "ANTALBARN") {
        sd_.SetAntalBarn(p, static_cast<std::uint8_t>(antal));
      } else {
        sd_.SetKvartalerEnligForsoerger(p, static_cast<std::uint8_t>(antal));
      }
    } else if (k == "KOMMUNENR") {
      // Text that is no number gives municipality 0. The number is stored as both KommuneNr and
      // SkatKomNr, and SkatKom gets the matching table index.
      const auto nr = static_cast<std::uint16_t>(LaesHeltal(v));
      sd_.SetKommuneNr(p, nr);
      sd_.SetSkatKomNr(p, nr);
      sd_.SetSkatKom(p, base::KomNrToIndex(nr));
      sd_.SetAutokomm(p, false);
      sd_.SetAutoKomNy(p, false);
    } else if (k == "POSTNR") {
      sd_.SetPostNr(p, LaesHeltal(v));
    } else if (k == "ADRESSE_1") {
      sd_.SetAdresse1(p, l.tekst);
    } else if (k == "ADRESSE_2") {
      sd_.SetAdresse2(p, l.tekst);
    } else if (k == "ADRESSE_3") {
      sd_.SetAdresse3(p, l.tekst);
    } else if (k == "ADRESSE_4") {
      sd_.SetAdresse4(p, l.tekst);
    } else if (k == "TLF") {
      sd_.SetTlf(p, l.tekst);
    } else {
      sd_.SetFEftLonForPens(p, v == "JA");
      cd::SaetBeregningsParametre();
    }
  } else if (k == "BEGRSKPL") {
    if (p == 0) {
      Stop("Vælg person før valg af begr. skattepligt.");
    } else if (!ErGyldigJaNej(v)) {
      Stop("Angiv Ja eller Nej.");
    } else {
      // A person must be chosen, but the value belongs to the customer as a whole. It is kept in
      // the master data and in the calculation parameters, and the two must agree.
      sd_.SetFBegrSkpl(v == "JA");
      omr_.beregnParam.Set<std::uint8_t>(cd::beregn_param::kBegrSkattepligt, v == "JA" ? 1 : 0);
    }
  } else if (k == "START") {
    const std::int32_t dato = base::StrToDayNo(v);
    if (p == 0) {
      Stop("Vælg person før valg af start-delperiode.");
    } else if (dato < 0) {
      Stop("Startdato eller dato-format er forkert.");
    } else {
      sd_.SetSkplStart(p, static_cast<std::uint16_t>(dato));
    }
  } else if (k == "SLUT") {
    const std::int32_t dato = base::StrToDayNo(v);
    if (p == 0) {
      Stop("Vælg person før valg af slut-delperiode.");
    } else if (dato < 0) {
      // The end is compared with the start as it stands now, so a START line has to come before
      // SLUT to be taken into account.
      Stop("Slutdato eller dato-format er forkert.");
    } else if (!ErIkkeFoer(sd_.SkplStart(p), static_cast<std::uint16_t>(dato))) {
      Stop("Delperiodes slutdato ligger før startdato.");
    } else {
      sd_.SetSkplSlut(p, static_cast<std::uint16_t>(dato));
    }
  } else {
    return false;
  }
  return true;
}

void KommaLaeser::HaandterFeltKode(const Linje& l, const std::string& kode) {
  const int p = person_;
  const std::string linjeTekst = std::to_string(linjeNr_);
  // The code is normalised already: reading it again must not normalise it twice ("0201" is 201, not 1201).
  bool erTal = false;
  const std::int32_t nr = base::StrToLong(kode, erTal);
  // The tests below rewrite their argument, so they work on a copy, and kode stays the text that
  // nr was read from.
  std::string k = kode;

  // Each kind that matches returns, so the first match decides and HaandterBeloeb sees just what
  // is left over.
  if (ErValgFeltNr(k)) {
    if (p == 0) return;  // no person to take the choice
    if (nr == 607 || nr == 697) {
      ImporterFeltVaerdiA(p, virkNr_, nr, linjeTekst, 0, l.tekst, l.kort);
    } else if (nr == 184) {
      if (l.kort == "VSO" || l.kort == "KAO" || l.kort == "PSL") {
        skat_.SetToggle(cd::FeltKode("0184"), p, l.kort == "VSO" ? 1 : l.kort == "KAO" ? 2 : 3);
      } else {
        Spoerg("Angiv kun VSO, KAO eller PSL i feltet.");
      }
    } else if (nr == 340) {
      skat_.SetTal(cd::FeltKode("0340"), p, static_cast<std::uint8_t>(LaesHeltal(l.kort)));
    } else if (nr == 1948 || nr == 2948) {
      // An empty value has no first character; the zero character stands in for it and gives code
      // 0, neither yes nor no.
      skat_.SetTal(cd::FeltKode(kode), p, JaNejKode(l.kort.empty() ? '\0' : l.kort[0]));
    }
    return;
  }
  if (ErTekstFeltNr(k)) {
    if (p != 0) skat_.SetTekst(cd::FeltKode(kode), p, Venstre(l.kort, 23));
    return;
  }
  if (ErSaerFeltNr(k)) {
    if (!ErGyldigJaNej(l.kort)) {
      Spoerg("Angiv kun JA eller NEJ i feltet.");
    } else if (ErVirkRegnskJaNejFelt(nr)) {
      if (p != 0) ImporterFeltVaerdiA(p, virkNr_, nr, linjeTekst, 0, l.tekst, l.kort);
    } else if (Mellem(nr, 17802, 17944)) {
      // Without a current property the value is passed over without a message.
      if (ejdNr_ != 0) ImporterFeltVaerdiB(p, ejdNr_, nr, linjeTekst, 0, l.tekst, l.store, l.kort);
    } else {
      cd::SaetJaNejFelt(kode, static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(landLinje_), l.kort, skat_,
                        &udland_, sd_);
    }
    return;
  }
  if (kode == "FRIVILLIGINDBETALING") {
    const std::int32_t dato = base::StrToDayNo(l.kort);
    // The date stays in force for the AFDRAG and INDBETALING lines that follow, until another date
    // or another person is chosen.
    if (dato >= 0 && tax_calc::GyldigIndbetalingsDato(aktuel_, static_cast<base::DayNo>(dato))) {
      indbetalingsDato_ = dato;
    } else {
      Stop(
          "Frivilligindbetaling skal angives som en gyldig dato.\r\n\r\n"
          "Datoformatet skal være dd.mm.åå eller dd.mm.åååå\r\n\r\n"
          "Datoen skal ligge mellem " +
          base::DayNoToStr(aktuel_.FoersteDato, ".", true) + " og " + base::DayNoToStr(aktuel_.SidsteDato, ".", true));
    }
    return;
  }
  // Both take the date from the line before and a whole number. AFDRAG adds through
  // TilfoejFrivilligIndbetaling, INDBETALING through TilfoejFrivilligIndbetalingBeloeb.
  if (kode == "AFDRAG" || kode == "INDBETALING") {
    if (indbetalingsDato_ < 0) {
      Stop(kode == "AFDRAG" ? "Inden der angives et afdrag skal der angives dato for frivillig indbetaling"
                            : "Inden der angives en indbetaling skal der angives dato for frivillig indbetaling");
    } else if (kode == "AFDRAG") {
      tax_calc::TilfoejFrivilligIndbetaling(aktuel_, static_cast<base::DayNo>(indbetalingsDato_), LaesAntal(l.kort));
    } else {
      tax_calc::TilfoejFrivilligIndbetalingBeloeb(aktuel_, static_cast<base::DayNo>(indbetalingsDato_),
                                                  LaesAntal(l.kort));
    }
    return;
  }
  if (erTal && nr == 602) {
    if (p != 0) ImporterFeltVaerdiA(p, virkNr_, nr, linjeTekst, 0, l.tekst, l.kort);
    return;
  }
  if (erTal && ErEjendomsTekstFelt(nr)) {
    if (ejdNr_ != 0) ImporterFeltVaerdiB(p, ejdNr_, nr, linjeTekst, 0, l.tekst, l.store, l.kort);
    return;
  }
  if (kode == "LANDLINJE" || kode == "LANDLINIE") {
    const std::int32_t linje = LaesHeltal(l.kort);
    if (Mellem(linje, 1, 19)) {
      landLinje_ = linje;
    } else {
      Stop("Landlinje skal være 1..19");
    }
    return;
  }
  if (kode == "DBO") {
    if (!Mellem(landLinje_, 5, 19)) {
      Stop("DBO kan kun angives hvis Landlinje er 5..19");
      return;
    }
    std::uint8_t land = 0, metode = 0, ejdMetode = 0, udbytte = 0, rente = 0, royalty = 0;
    std::string navn = Venstre(l.store, 20);
    // A country name that is not found leaves the line unchanged and gives no message. When it is
    // found, a LandId above 1 stored here makes HaandterLandLinje refuse relief data given by hand
    // on the same line.
    if (tax_calc::FindLandVedNavn(land, navn, metode, ejdMetode, udbytte, rente, royalty)) {
      const cd::UdlandBlok blok = udland_.Blok(landLinje_);
      blok.SetTekst(cd::land::kLand, cd::land::kLandTegn, navn);
      blok.SetHeltal(cd::land::kLandId, land);
      blok.SetByte(cd::land::kIndkLempelse, metode);
      blok.SetHeltal(cd::land::kMxUdbtt, udbytte);
      blok.SetHeltal(cd::land::kMxRntIndtgtr, rente);
      blok.SetHeltal(cd::land::kMxRlty, royalty);
    }
    return;
  }
  if (erTal && Mellem(nr, 16000, 16999)) {
    // The other numbers of this range are amounts and fall through to HaandterBeloeb, which stores
    // them on the current country line.
    if (EnAf(nr, {16077, 16010, 16090, 16012, 16014, 16015, 16016, 16078, 16079, 16082, 16083})) {
      HaandterLandLinje(l, nr, kode);
      return;
    }
  }
  if (erTal && nr == 9999) {
    // Lifts the lock on the business module's fields for the lines that follow; amounts above this
    // line are still refused. ImporterEnKommaFil sets the link back if the import fails.
    if (l.kort == "JA") virkLink_ = false;
    return;
  }
  HaandterBeloeb(l, kode);
}

// The texts, relief data and dates of the current country line.
void KommaLaeser::HaandterLandLinje(const Linje& l, std::int32_t nr, const std::string& kode) {
  (void)kode;
  const bool loen = cd::udland::ErLoenKomponent(landLinje_);
  const bool land = cd::udland::ErLandKomponent(landLinje_);
  // Taken from the value as written, so case and blanks are kept, including a blank right after
  // the separator.
  const auto tekst40 = Venstre(l.raa, 40);
  if (nr == 16077) {
    if (loen) udland_.Blok(landLinje_).SetTekst(cd::loen::kLand, cd::loen::kLandTegn, tekst40);
    return;
  }
  if (nr == 16010) {
    if (land) udland_.Blok(landLinje_).SetTekst(cd::land::kLand, cd::land::kLandTegn, tekst40);
    return;
  }
  if (nr == 16090) {
    // The record holds one number per person: person 1's at kPIVrkSeNr, person 2's 12 bytes
    // further on, each cut to 11 characters.
    if (land && person_ != 0)
      udland_.Blok(landLinje_)
          .SetTekst(cd::land::kPIVrkSeNr + 12 * static_cast<std::size_t>(person_ - 1), cd::land::kPIVrkSeNrTegn,
                    Venstre(l.kort, 11));
    return;
  }
  if (nr == 16012 || nr == 16014 || nr == 16015 || nr == 16016) {
    if (land && udland_.Blok(landLinje_).Heltal(cd::land::kLandId) > 1) {
      Stop("Lempelses-oplysninger kan ikke angives hvis der er valgt en DBO");
      return;
    }
    if (!Mellem(landLinje_, 5, 19)) {
      Stop("Lempelses-oplysninger kan kun angives hvis Landlinje er 5..19");
      return;
    }
    const cd::UdlandBlok blok = udland_.Blok(landLinje_);
    // LandId 1 marks relief data given by hand. It must not be above 1, or the test above would
    // refuse the next of these four fields on the same line.
    blok.SetHeltal(cd::land::kLandId, 1);
    if (nr == 16012) {
      const std::string& v = l.kort;
      // C gives 3, G gives 2 and D gives 4; every other value, an empty one included, gives 1.
      blok.SetByte(cd::land::kIndkLempelse, v == "C" ? 3 : v == "G" ? 2 : v == "D" ? 4 : 1);
    } else {
      const std::size_t felt = nr == 16014   ? cd::land::kMxUdbtt
                               : nr == 16015 ? cd::land::kMxRntIndtgtr
                                             : cd::land::kMxRlty;
      blok.SetHeltal(felt, LaesAntal(l.kort));
    }
    return;
  }
  // Dates: 16078 and 16079 on the wage lines, 16082 and 16083 on the country lines.
  const bool start = nr == 16078 || nr == 16082;
  // Field and line kind must fit: 16078 on a country line is passed over in silence, and so is any
  // of the dates before a person is chosen.
  if (!((loen && (nr == 16078 || nr == 16079)) || (land && (nr == 16082 || nr == 16083))) || person_ == 0) return;
  const std::int32_t dato = base::StrToDayNo(l.kort);
  if (dato < 0) {
    Stop("eller dato-format er forkert.");
    return;
  }
  const std::size_t felt =
      loen ? (start ? cd::loen::kPerioFra : cd::loen::kPerioTil) : (start ? cd::land::kPerioFra : cd::land::kPerioTil);
  udland_.Blok(landLinje_).SetDato(felt, person_, static_cast<std::uint16_t>(dato));
}

void KommaLaeser::HaandterBeloeb(const Linje& l, const std::string& kode) {
  const int p = person_;
  bool hel = false;
  const double beloeb = LaesTal(l.kort, hel);
  bool erTal = false;
  const std::int32_t nr = base::StrToLong(kode, erTal);
  // The whole text must be the number. "1250.75" is accepted, while "1.250,75" stops at the comma,
  // leaves hel false and is reported.
  if (!hel || !std::isfinite(beloeb) || !erTal) {
    Spoerg("Kan ikke læse ledeord, reg.nr. eller beløb i linjen.");
    return;
  }
  // Unlike choices and texts, which are passed over without a person, an amount without one ends
  // the import.
  if (p == 0) {
    Stop("Der er ikke valgt en person.");
    return;
  }
  std::uint8_t flag = 0;
  if (ErIkkeImportFelt(nr, flag)) {
    Spoerg("Der kan ikke importeres til felt " + kode + ".");
    return;
  }
  const bool helaar = helaar_[p - 1];
  // The range is tested before the cast to 16 bits; otherwise 65537 would be looked up as field 1.
  // The test concerns whole-year amounts alone.
  if (helaar && nr >= 0 && nr <= 0xFFFF && cd::ErFeltUdenOmregning(p, static_cast<std::uint16_t>(nr), sd_)) {
    Spoerg("Feltnummer indeholder et engangsbeløb,\r\nog der må således ikke være valgt Helårsberegning.");
    return;
  }
  if (virkLink_ && customer_data::ErVirksomhedsmodulFelt(nr)) {
    Spoerg("Feltnummer " + kode + " er et låst felt, \r\nnår virksomhedsmodul er aktiv.");
    return;
  }
  if (valg_.vaerdipapirLink && cd::ErVaerdipapirFelt(nr)) {
    Spoerg("Feltnummer " + kode + " er et låst felt, \r\nnår Værdipapirmodul er aktiv.");
    return;
  }
  const std::string linjeTekst = std::to_string(linjeNr_);
  // The business and property fields live in objects of their own, so they are sorted out before
  // the flat record is tried.
  if (ErVirkRegnskBeloebFelt(nr)) {
    ImporterFeltVaerdiA(p, virkNr_, nr, linjeTekst, beloeb, l.tekst, l.kort);
    return;
  }
  if (ErEjendomsBeloebFelt(nr)) {
    if (ejdNr_ != 0) ImporterFeltVaerdiB(p, ejdNr_, nr, linjeTekst, beloeb, l.tekst, l.store, l.kort);
    return;
  }
  if (!ImporterFeltVaerdi(p, landLinje_, linjeTekst, udland_, skat_, helaar, beloeb, nr)) {
    Spoerg("Feltnummer " + kode + " eksisterer ikke.");
    return;
  }
  // Four fields have a whole-year marker of their own, set once the amount is stored: 1210 sets
  // "T210". On part-year amounts the marker is left alone.
  if (helaar && EnAf(nr, {1201, 1207, 1210, 1311})) {
    const char* marker = nr == 1201 ? "T201" : nr == 1207 ? "T207" : nr == 1210 ? "T210" : "T311";
    skat_.SetJaNej(cd::FeltKode(marker), p, 1);
  }
}

// The open customer as it stood before an import.
struct KundeFoerImport {
  cd::StamdataRecType stamdata;
  cd::SkatRecType skatRec;
  std::unique_ptr<base::TObjBase> kundeData;
  // The size must fit the parameter block, as both copies move exactly this many bytes.
  std::array<std::uint8_t, 45> beregnParam{};

  // Must be built before the first line is read, since the reader writes directly into these
  // areas.
  KundeFoerImport() {
    auto& omr = cd::Omraader();
    stamdata = omr.stamdata;
    skatRec = omr.skatRec;
    kundeData = omr.kundeData->Clone();
    std::copy_n(omr.beregnParam.Bytes().begin(), beregnParam.size(), beregnParam.begin());
  }
  void GenskabKunde() const {
    auto& omr = cd::Omraader();
    omr.stamdata = stamdata;
    omr.skatRec = skatRec;
    // Copies the contents back into the existing object and does not replace it, so references to
    // the customer object stay valid.
    kundeData->CopyTo(*omr.kundeData);
    std::copy_n(beregnParam.begin(), beregnParam.size(), omr.beregnParam.Bytes().begin());
  }
};

}  // namespace

void SaetImportFejlliste(std::shared_ptr<ImportFejlliste> liste) { Fejlliste() = std::move(liste); }

void VisImportFejl(const std::string& logFil, const std::string& importFil) {
  if (const auto& liste = Fejlliste()) {
    // An installed list takes over the showing; the program log is used only when there is none.
    liste->Vis(logFil, importFil);
    return;
  }
  base::WriteLogLine("", "Importen af " + importFil + " mislykkedes; fejlene står i " + logFil, false);
}

bool LaesKommaTekst(const std::string& sti, std::string& utf8) {
  // Opened as binary, so the bytes reach the conversion unchanged; Koer takes the CR off each line
  // itself.
  std::ifstream ind(platform::resolvePathCase(sti), std::ios::binary);
  if (!ind) return false;
  const std::string bytes((std::istreambuf_iterator<char>(ind)), std::istreambuf_iterator<char>());
  if (ind.bad()) return false;
  utf8 = platform::externalTextToUtf8(bytes);
  // A byte-order mark that an editor put before the first keyword is no part of it.
  if (utf8.compare(0, 3, "\xEF\xBB\xBF") == 0) utf8.erase(0, 3);
  return true;
}

std::string FoersteTegn(const std::string& s, const std::string& standard) {
  // One character can be several bytes: a separator such as "§" is kept whole.
  const std::string t = s.substr(0, platform::utf8PrefixBytes(s, 1));
  return t.empty() ? standard : t;
}

// Takes no copy of the customer. After false the open customer can be partly changed, and the
// caller has to put it back as ImporterEnKommaFil does.
bool LaesImportLinjer(tax_calc::Beregning& b, const KommaImportValg& valg, bool& virkLink) {
  KommaLaeser laeser(b, valg, virkLink);
  return laeser.Koer();
}

bool ImporterEnKommaFil(tax_calc::Beregning& b, const KommaImportValg& valg, bool& virkLink, bool& importeret) {
  importeret = false;
  // An old log is removed first, so what stands there afterwards comes from this run.
  if (!valg.logfil.empty()) platform::removeFile(valg.logfil);
  const KundeFoerImport foer;
  const bool virkLinkFoer = virkLink;
  bool ok = false;
  try {
    ok = LaesImportLinjer(b, valg, virkLink);
  } catch (...) {
    foer.GenskabKunde();
    virkLink = virkLinkFoer;
    throw;
  }
  auto& ui = platform::userInteraction();
  if (ok) {
    auto& skat = cd::Omraader().skatRec;
    // The follow-up runs in this order: irrelevant fields are cleared first, so they do not enter
    // the sums, and the foreign fields are brought up to date both before and after BeregnSummer.
    for (int p = 1; p <= 2; ++p) tax_calc::NulstilIkkeRelevanteFelter(skat, p);
    cd::SaetBeregningsParametre();
    tax_calc::OpdaterUdlandFelter(b);
    cd::BeregnSummer();
    tax_calc::OpdaterUdlandFelter(b);
    // The source file is deleted on this path alone; after a failed import it is still there to be
    // corrected and read again.
    if (valg.sletEfterImport) platform::removeFile(valg.importfil);
    importeret = true;
    if (!valg.tavs)
      ui.showMessage(platform::MessageKind::Information, platform::applicationTitle(),
                     "Indlæsningen af data fra den kommaseparerede fil er foretaget.");
    return true;
  }
  // Reached after a stop, a cancel by the user, logged errors or a failed save; all of them end
  // with the customer unchanged.
  foer.GenskabKunde();
  virkLink = virkLinkFoer;
  // In an interactive run the messages were shown as they arose, so the list is for unattended
  // runs.
  if (!valg.interaktiv) VisImportFejl(valg.logfil, valg.importfil);
  if (!valg.tavs)
    ui.showMessage(platform::MessageKind::Information, platform::applicationTitle(),
                   "Der er ikke indlæst data fra den kommaseparerede fil.");
  return false;
}

}  // namespace quarel::tax_exchange
