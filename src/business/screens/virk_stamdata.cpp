/*
 * Edits a customer's businesses on working copies and writes them to the module's records in one
 * go. HentVirksomheder fills the copies and must run before anything that reaches one; edits and
 * checks then work on the copies, and GemVirksomheder rebuilds the module's list from them. It
 * runs no checks itself, so KontrollerAlle belongs before it. kopier_, herkomst_ and metode_ share
 * one index, business number less 1, and code that adds or removes a business has to keep them in
 * step.
 */
#include "business/screens/virk_stamdata.h"

#include <algorithm>
#include <cmath>

#include "base/texts.h"
#include "business/virk_beregning.h"
#include "platform/user_interaction.h"

namespace quarel::business::screens {
namespace {

using V = VirkRecType;

void Fejlboks(const std::string& tekst) {
  platform::userInteraction().showMessage(platform::MessageKind::Error, "", tekst);
}

bool Bekraeft(const std::string& tekst) {
  return platform::userInteraction().ask(platform::MessageKind::Warning, "", tekst, platform::Yes | platform::No,
                                         platform::Answer::Yes) == platform::Answer::Yes;
}

std::string UdenBlanke(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

}  // namespace

// Loads no copies: until HentVirksomheder has run, Kopi(1) throws. The count taken here stays as
// it was at opening, whatever is created or deleted later.
VirkStamdata::VirkStamdata(shell::VirkHoved& hoved) : hoved_(hoved), antalVedAabning_(hoved.Modul.Data.Antal()) {
  metode_.fill(1);
}

// Run on load, on creation and on save, so the first business line follows the name each time and
// a different text in VirkAdr1 does not survive. The share goes through a local and is written
// back only when NormaliserEjerAndel returns true.
void VirkStamdata::OpdaterVirkEjer(VirkRecType& v) const {
  double andel = v[V::EjerAndel1];
  if (NormaliserEjerAndel(hoved_.Modul, v[V::Driftleder], andel)) v[V::EjerAndel1] = andel;
  SaetVirkEjerFraStamdata(hoved_.Modul, v[V::Driftleder], v);
  v[V::VirkAdr1] = static_cast<std::string>(v[V::VirkNavn]);
}

// Blanks inside the number go too: "12 34 56 78" gives "12345678", and "000" gives "00000000". The
// length is not tested here but in KontrollerStamdataSide.
std::string VirkStamdata::SeNr(std::string_view tekst) {
  const std::string se = UdenBlanke(base::TrimBlanks(tekst));
  return se.empty() || se.find_first_not_of('0') == std::string::npos ? std::string("00000000") : se;
}

int VirkStamdata::AndelPerson2(double andel1) {
  return static_cast<int>(std::lround(100.0 - std::min(std::max(andel1, 0.0), 100.0)));
}

void VirkStamdata::HentVirksomheder() {
  const VirkModul& m = hoved_.Modul;
  kopier_.clear();
  herkomst_.clear();
  for (int n = 1; n <= m.Data.Antal(); ++n) {
    VirkRecType v = m.Data.Virk(n);
    OpdaterVirkEjer(v);
    metode_[static_cast<std::size_t>(n - 1)] = v[V::Skema569];
    // Set anew on each pass, so after the loop the flag tells about the last business, the one
    // Kasser would drop.
    Ny = base::TrimBlanks(static_cast<std::string>(v[V::VirkNavn])).empty();
    if (Ny) {
      // A business without a name gets the accountant's lines.
      v[V::ReviAdr1] = hoved_.Kommandolinje.Firmanavn;
      v[V::ReviAdr2] = hoved_.Opsaetning.FirmaAdr1;
      v[V::ReviAdr3] = hoved_.Opsaetning.FirmaAdr2;
    }
    kopier_.push_back(v);
    herkomst_.push_back(n);
  }
  // There is never an empty list after loading: a customer without businesses gets one blank copy,
  // and its origin 0 makes the save create a record for it.
  if (kopier_.empty()) {
    kopier_.emplace_back();
    herkomst_.push_back(0);
    Ny = true;
    InitVirksomhed(1);
  }
  Vist = 1;
}

// The copy must already be in the list. From the second business on, the accountant's lines are
// taken from the one before it, so they need not be typed again.
void VirkStamdata::InitVirksomhed(int n) {
  VirkRecType& v = Kopi(n);
  InitNyVirk(v, hoved_.Modul.Stamdata);
  OpdaterVirkEjer(v);
  if (n >= 2) {
    const VirkRecType& forrige = Kopi(n - 1);
    for (TekstFelt f : {V::ReviAdr1, V::ReviAdr2, V::ReviAdr3}) v[f] = static_cast<std::string>(forrige[f]);
  }
}

void VirkStamdata::GemVirksomheder() {
  VirkModul& m = hoved_.Modul;
  // A person who disposed of every business in full and gave up the
  // separation of one gives it up for them all.
  std::array<bool, 3> alleAfstaaet{false, true, true};
  // Index 0 is unused; persons are 1 and 2, and a Driftleder other than 2 counts as 1. A person
  // without businesses keeps alleAfstaaet true but never gets udenAdskillelse, so nothing happens
  // for them.
  std::array<bool, 3> udenAdskillelse{};
  for (const VirkRecType& v : kopier_) {
    const int p = v[V::Driftleder] == 2 ? 2 : 1;
    if (!v[V::SolgtiAar] || v[V::SolgtDel] < 100) alleAfstaaet[static_cast<std::size_t>(p)] = false;
    if (!v[V::AdskPriv]) udenAdskillelse[static_cast<std::size_t>(p)] = true;
  }
  // A second pass is needed because the first must have seen all of a person's businesses. With
  // two businesses both sold 100 % and AdskPriv off in one, the other is turned off here and the
  // message is shown at the end; if both were off already, there is no message.
  bool totalophoer = false;
  for (VirkRecType& v : kopier_) {
    const std::size_t p = v[V::Driftleder] == 2 ? 2 : 1;
    if (alleAfstaaet[p] && udenAdskillelse[p] && v[V::AdskPriv]) {
      v[V::AdskPriv] = false;
      totalophoer = true;
    }
  }

  // The new list is finished before the module's records are touched, because herkomst_ points at
  // the old slots. After deleting business 2 of 3 the origins are 1 and 3, so new slot 2 takes old
  // record 3 and its print choice. The origins are renumbered after storing; otherwise a second
  // save would look for slot 3, find only two records and start a blank one.
  std::vector<VirkRecType> nye;
  std::vector<std::uint8_t> printValg;
  for (int n = 1; n <= Antal(); ++n) {
    const int fra = herkomst_[static_cast<std::size_t>(n - 1)];
    V& maal = nye.emplace_back();
    if (fra >= 1 && fra <= m.Data.Antal()) {
      // Starting from the stored record keeps the fields that are not copied below. A new dialog
      // field must be added to those lists, or its edit stays in the copy and never reaches the
      // module.
      maal = m.Data.Virk(fra);
      printValg.push_back(m.Data.KundeRec.PrintVirkValg(fra));
    } else {
      InitNyVirk(maal, m.Stamdata);
      printValg.push_back(2);
    }
    const V& kilde = Kopi(n);
    maal[V::VirkNavn] = static_cast<std::string>(kilde[V::VirkNavn]);
    // Only a record still numbered 0 draws a number from the customer's counter; a business that
    // has one keeps it.
    if (maal[V::UnikNr] == 0) {
      auto naeste = m.Data.KundeRec[VKundeType::CurrUnikNr];
      maal[V::UnikNr] = static_cast<std::uint16_t>(naeste);
      naeste = static_cast<std::uint16_t>(naeste + 1);
    }
    for (ByteFelt f : {V::Driftleder, V::Skema569}) maal[f] = static_cast<std::uint8_t>(kilde[f]);
    for (BoolFelt f : {V::Udenlandsk, V::NyVirk, V::SolgtiAar, V::AdskPriv, V::Omdannet, V::OmdanNedOpsOvs})
      maal[f] = static_cast<bool>(kilde[f]);
    for (DoubleFelt f :
         {V::EjerAndel1, V::AntMdiAar, V::SolgtDel, V::KtVed, V::OmdanDel, V::OmdanKtVed, V::OmdanAfkGrund})
      maal[f] = static_cast<double>(kilde[f]);
    for (TekstFelt f : {V::EjerAdr1, V::EjerAdr2, V::EjerAdr3, V::VirkAdr1, V::VirkAdr2, V::VirkAdr3, V::ReviAdr1,
                        V::ReviAdr2, V::ReviAdr3, V::SENr})
      maal[f] = static_cast<std::string>(kilde[f]);
    maal[V::HovedTal].KopierFra(kilde[V::HovedTal]);
    maal[V::S569].KopierFra(kilde[V::S569]);
    // Has to follow the copying, since it works from the leader, share and name just set.
    OpdaterVirkEjer(maal);
  }
  m.Data.FjernVirk();
  for (const VirkRecType& v : nye) m.Data.TilfoejVirk() = v;
  // The slots above the count are empty again.
  for (int slot = 1; slot <= kMaksVirk; ++slot)
    m.Data.KundeRec.PrintVirkValg(slot) = slot <= Antal() ? printValg[static_cast<std::size_t>(slot - 1)] : 2;
  // The copies stand where they were stored now.
  for (int n = 1; n <= Antal(); ++n) herkomst_[static_cast<std::size_t>(n - 1)] = n;
  if (totalophoer)
    platform::userInteraction().showMessage(platform::MessageKind::Information, "",
                                            "Ved totalophør svares nej til fortsat adskillelse fra privatøkonomi for "
                                            "alle personens virksomheder");
}

bool VirkStamdata::KontrollerStamdataSide(int n, std::string& kontrol) {
  V& v = Kopi(n);
  const auto fejl = [&kontrol](const char* k, const std::string& tekst) {
    kontrol = k;
    Fejlboks(tekst);
    return false;
  };
  if (base::TrimBlanks(static_cast<std::string>(v[V::VirkNavn])).empty())
    return fejl("edVirkNavn", "Virksomhedsnavn skal altid udfyldes.");
  const std::string se = base::TrimBlanks(static_cast<std::string>(v[V::SENr]));
  if (se != "00000000" && UdenBlanke(se).size() < 8) return fejl("edSeNr", "CVR/SE-nr. skal være på 8 cifre.");
  if (v[V::EjerAndel1] > 100) return fejl("spPerson1", "Person 1's andel skal være 0 - 100 %");
  if (v[V::AntMdiAar] > 18 || v[V::AntMdiAar] < 0) return fejl("edAntalMdr", "Antal måneder skal være 0 - 18 (inkl.)");
  const std::uint8_t metode = v[V::Skema569];
  // Asked last, after the plain field checks, because a Yes clears data: changing to method 1
  // empties the S569 block, changing away from it empties HovedTal. The confirmed method is then
  // remembered, so the OK check does not ask again. After a No the copy keeps the new choice, and
  // the next check repeats the question.
  if (!Ny && metode != MetodeVedAabning(n)) {
    const std::string hoved =
        "Virksomhed: " + std::string(v[V::VirkNavn]) + "\r\n\r\n" + "Metode for indtastning af regnskabsoplysninger";
    const std::string tekst =
        metode == 1
            ? hoved + " er ændret til hovedtal. Tidligere inddatering" + " i virksomhedsskema nulstilles, men de " +
                  "overførte oplysninger bevares." + "\r\n\r\n" + "Er dette i orden?"
            : hoved + " er ændret til virksomhedsskema. Tidligere " + "inddatering i hovedtals-billedet nulstilles." +
                  "\r\n\r\n" + "Er dette i orden?";
    if (!Bekraeft(tekst)) {
      kontrol = "raMetode";
      return false;
    }
    if (metode == 1) v[V::S569].Nulstil();
    else v[V::HovedTal].Nulstil();
    metode_[static_cast<std::size_t>(n - 1)] = metode;
  }
  return true;
}

bool VirkStamdata::KontrollerAfstaaelseSide(int n, std::string& kontrol) {
  const V& v = Kopi(n);
  const auto fejl = [&kontrol](const char* k, const std::string& tekst) {
    kontrol = k;
    Fejlboks(tekst);
    return false;
  };
  if (v[V::SolgtiAar] && (v[V::SolgtDel] > 100 || v[V::SolgtDel] == 0))
    return fejl("edAfhPct", "Der kan højst afståes 100% og mindst 1%");
  if (v[V::Omdannet]) {
    if (v[V::OmdanDel] > 100 || v[V::OmdanDel] == 0)
      return fejl("edOmdanDel", "Der kan højst omdannes 100% og mindst 1%");
    // Both shares are of the same business: 60 % sold and 50 % converted makes 110 and is refused.
    if (v[V::SolgtDel] + v[V::OmdanDel] > 100)
      return fejl("edOmdanDel", "Omdannet og afstået andel kan højst udgøre 100% tilsammen");
  }
  if (v[V::OmdanKtVed] < 0 && v[V::OmdanDel] < 100)
    return fejl("edOmdanKtVed", "Negativ værdi af vederlag kun tilladt ved total omdannelse (alle virksomheder)");
  return true;
}

bool VirkStamdata::KontrollerSide(int side, int n, std::string& kontrol) {
  if (side == kStamdataSide) return KontrollerStamdataSide(n, kontrol);
  if (side == kAfstaaelseSide) return KontrollerAfstaaelseSide(n, kontrol);
  return true;
}

// Stops at the first failure, so the user meets one error at a time; fejlVirk is set before the
// checks and returns to 0 only when all pass. The rule on negative payment spans businesses, so
// its flags build up along the way: if business 1 is fully converted at a negative payment and
// business 2 of the same person is not converted, the error comes at business 2.
bool VirkStamdata::KontrollerAlle(int& fejlVirk, std::string& kontrol) {
  std::array<bool, 3> alleOmdannet{true, true, true};
  std::array<bool, 3> negativ{};
  for (int n = 1; n <= Antal(); ++n) {
    const V& v = Kopi(n);
    const std::size_t p = v[V::Driftleder] == 2 ? 2 : 1;
    if (!v[V::Omdannet] || v[V::OmdanDel] < 100) alleOmdannet[p] = false;
    if (v[V::OmdanKtVed] < 0) negativ[p] = true;
    fejlVirk = n;
    if (!KontrollerStamdataSide(n, kontrol) || !KontrollerAfstaaelseSide(n, kontrol)) return false;
    if ((negativ[1] || negativ[2]) && !alleOmdannet[p]) {
      kontrol = "edOmdanKtVed";
      Fejlboks("Negativ værdi af vederlag kun tilladt ved total omdannelse (alle virksomheder)");
      return false;
    }
  }
  fejlVirk = 0;
  return true;
}

bool VirkStamdata::Opret() {
  if (!KanOprette()) return false;
  kopier_.emplace_back();
  herkomst_.push_back(0);
  Ny = true;
  InitVirksomhed(Antal());
  metode_[static_cast<std::size_t>(Antal() - 1)] = 1;
  NulstilPersonBeregning(hoved_.Modul);
  Vist = Antal();
  return true;
}

// A deviation of up to half a month passes as 12: with 40 % sold, 12.4 months is not asked about,
// but 9 is. From 19 months up nothing is asked, as page 1 refuses more than 18.
bool VirkStamdata::MaanederSkalBekraeftes(int n) const {
  const V& v = Kopi(n);
  const double mdr = v[V::AntMdiAar];
  return mdr < 19 && v[V::SolgtiAar] && v[V::SolgtDel] < 99.5 && std::fabs(mdr - 12) > 0.5;
}

void VirkStamdata::AfstaaelseAendret(int n) {
  V& v = Kopi(n);
  if (!v[V::SolgtiAar]) {
    v[V::SolgtDel] = 0.0;
    v[V::KtVed] = 0.0;
  }
  // The order matters: the sale is cleared first because these tests read its share, and the
  // conversion flag is settled before its fields are cleared. A share of exactly 99.5 neither
  // forces AdskPriv on nor removes the conversion.
  if (!v[V::SolgtiAar] || v[V::SolgtDel] < 99.5) v[V::AdskPriv] = true;
  if (v[V::SolgtiAar] && v[V::SolgtDel] > 99.5) v[V::Omdannet] = false;
  if (!v[V::Omdannet]) {
    v[V::OmdanDel] = 0.0;
    v[V::OmdanKtVed] = 0.0;
    v[V::OmdanAfkGrund] = 0.0;
    v[V::OmdanNedOpsOvs] = false;
  }
}

bool VirkStamdata::BekraeftMaaneder(int n) {
  if (!MaanederSkalBekraeftes(n)) return false;
  V& v = Kopi(n);
  if (platform::userInteraction().ask(platform::MessageKind::Warning, "",
                                      "Delafstået virksomhed: \r\n\r\nRegnskabsperiode for fortsættende virksomhed "
                                      "er forskellig fra 12 måneder.\r\n\r\nEr dette i orden?",
                                      platform::Yes | platform::No, platform::Answer::Yes) == platform::Answer::Yes)
    return false;
  v[V::AntMdiAar] = 12.0;
  return true;
}

std::string VirkStamdata::SletSpoergsmaal(int n) const {
  return "Ønskes virksomhed nr. " + std::to_string(n) + " slettet?  (en sletning kan ikke fortrydes!)";
}

void VirkStamdata::Slet(int n) {
  if (n < 1 || n > Antal()) return;
  Slettet = true;
  // The only business is replaced, not removed, so that copy 1 still exists. With Ny set, its old
  // method raises no question.
  if (Antal() == 1) {
    kopier_[0] = VirkRecType();
    herkomst_[0] = 0;
    InitVirksomhed(1);
    Ny = true;
    Vist = 1;
    return;
  }
  platform::userInteraction().showMessage(
      platform::MessageKind::Information, "",
      "Sletning af virksomhed kan påvirke den beregnede personlige indkomst mv. Overskudsdisponeringen skal "
      "gennemføres igen, før der kan foretages beregninger eller udskrift.");
  NulstilPersonBeregning(hoved_.Modul);
  kopier_.erase(kopier_.begin() + (n - 1));
  herkomst_.erase(herkomst_.begin() + (n - 1));
  // Moves the methods down with their businesses: deleting number 2 puts the third's method in
  // second place. Without this, a later business would be compared with its neighbour's method and
  // asked about a change nobody made.
  std::copy(metode_.begin() + n, metode_.end(), metode_.begin() + (n - 1));
  metode_.back() = 1;
  Vist = std::min(n, Antal());
  Ny = base::TrimBlanks(static_cast<std::string>(Kopi(Vist)[V::VirkNavn])).empty();
}

bool VirkStamdata::Aendret() const {
  const VirkModul& m = hoved_.Modul;
  // The counts are compared first, so the loop never asks the module for a business it lacks. A
  // customer without businesses therefore counts as changed from the start, with one blank copy
  // against none.
  if (Antal() != m.Data.Antal()) return true;
  for (int n = 1; n <= Antal(); ++n)
    if (!(Kopi(n) == m.Data.Virk(n))) return true;
  return false;
}

// Relies on the new business being the last, where Opret puts it. After a deletion nothing is
// dropped, since Ny may then describe another business, the one shown next.
void VirkStamdata::Kasser() {
  if (!Ny || Slettet) return;
  if (Antal() > 1) {
    kopier_.pop_back();
    herkomst_.pop_back();
    Vist = std::min(Vist, Antal());
  } else {
    kopier_[0] = VirkRecType();
    herkomst_[0] = 0;
    InitVirksomhed(1);
  }
}

}  // namespace quarel::business::screens
