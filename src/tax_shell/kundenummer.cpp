/*
 * Checks and builds customer file names, asks about the type of calculation, and moves master data
 * between income years. The name routines share one pattern, number plus NytKundeNrFilnavn's
 * ending, so a number checked for a new file and one typed to open a file lead to the same form of
 * name. The two question routines get the dialog as a callback and only decide whether to ask and
 * what to keep of the answer. FlytStamdataTilAar rests on the small date routines before it, which
 * hand back a date they cannot move.
 */
#include "tax_shell/kundenummer.h"

#include <filesystem>

#include "base/texts.h"
#include "platform/application.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "tax_calc/tables/calc_type.h"

namespace quarel::tax_shell {

namespace {

// The full stop is not listed because KontrollerKundeNr has removed it before it looks for these.
constexpr std::string_view kForbudteTegn = "\\/:*?\"<>|";

void Fejl(const std::string& tekst) {
  platform::userInteraction().showMessage(platform::MessageKind::Error, platform::applicationTitle(), tekst);
}

// Takes off the separators at the end so that the caller can add exactly one: "/data/2014//"
// becomes "/data/2014". A lone "/" is kept.
std::string UdenSkilletegn(std::string mappe) {
  mappe = base::TrimBlanks(mappe);
  while (mappe.size() > 1 && (mappe.back() == '/' || mappe.back() == '\\')) mappe.pop_back();
  return mappe;
}

// The error_code form does not throw; a path that cannot be examined counts as not there. A folder
// of that name counts as there.
bool Findes(const std::string& sti) {
  std::error_code ec;
  return std::filesystem::exists(sti, ec);
}

}  // namespace

// The checks run from the cheapest to the one that needs the disk, and the first that fails shows
// its message and ends the check.
bool KontrollerKundeNr(std::string& tekst, const std::string& dataAarMappe, std::string_view aarCiffer,
                       bool skalVaereNy) {
  std::string nr;
  for (const char c : tekst)
    if (c != '.') nr += c;
  if (nr.empty()) {
    Fejl("Kundenummer skal altid udfyldes.");
    return false;
  }
  if (nr.find_first_of(kForbudteTegn) != std::string::npos) {
    std::string liste;
    for (const char c : kForbudteTegn) {
      if (!liste.empty()) liste += ' ';
      liste += c;
    }
    Fejl("Kundenummer må ikke indeholde følgende karakterer: " + liste);
    return false;
  }
  const std::string mappe = UdenSkilletegn(dataAarMappe);
  const std::string fuldtNavn = mappe + "/" + NytKundeNrFilnavn(nr, aarCiffer);
  // Counts characters, not bytes, so "ø" counts as one. A folder of 20 characters and a number of
  // 10 give 20 + 1 + 10 + 4 = 35, the 4 being ".4D1".
  const std::size_t laengde = platform::utf8Length(fuldtNavn);
  if (laengde > kMaksStiLaengde) {
    Fejl("Kundenummer incl. datasti må ikke fylde mere end " + std::to_string(kMaksStiLaengde) + " karakterer." +
         "\r\n" + "Datasti: " + dataAarMappe + "\r\n" + "Det valgte kundenummer fylder incl. datastien " +
         std::to_string(laengde) + " karakterer");
    return false;
  }
  // Set only now, so a number refused above stays as the user typed it, while one refused below
  // because it exists has already lost its full stops.
  tekst = nr;
  if (skalVaereNy && Findes(platform::resolvePathCase(fuldtNavn))) {
    Fejl("Kunde med kundenummer '" + nr + "' er allerede oprettet. Indtast et andet kundenummer for at gemme.");
    return false;
  }
  return true;
}

std::string NytKundeNrFilnavn(const std::string& tekst, std::string_view aarCiffer) {
  return tekst + "." + std::string(aarCiffer) + "D1";
}

// "ab.12" gives "AB12.4D1". Neither forbidden characters nor the length are checked here.
std::string TastetKundefil(const std::string& tekst, std::string_view aarCiffer) {
  std::string nr;
  for (const char c : tekst)
    if (c != '.') nr += c;
  if (nr.empty()) return {};
  return base::UpperStr(NytKundeNrFilnavn(nr, aarCiffer));
}

void SpoergOmStandardBeregningstype(const SkatTypeSpoergsmaal& spoerg) {
  if (tax_calc::LaesBeregningstype() != tax_calc::Forskudsskat || kProgramRelease < 200 ||
      !tax_calc::LaesKontrolBeregningstype() || !spoerg)
    return;
  bool kontrollerIkke = true;
  const bool slutskat = spoerg(0, kontrollerIkke);
  // A question the session's end closed was answered by nobody: it is asked again at the next start.
  if (platform::sessionEnded()) return;
  // A no leaves the stored type alone. The box counts for both answers: left ticked, it stores
  // false and the question does not come again.
  if (slutskat) tax_calc::GemBeregningstype(tax_calc::Slutskat);
  tax_calc::GemKontrolBeregningstype(!kontrollerIkke);
}

// The answer tells whether there is something to save, not what the user chose: a no with the box
// ticked is also true, because the flag changed.
bool SpoergOmKundensBeregningstype(const SkatTypeSpoergsmaal& spoerg, std::uint8_t& beregningstype,
                                   bool& spoergFlag) {
  if (beregningstype != tax_calc::Forskudsskat || kProgramRelease < 200 || !spoergFlag || !spoerg) return false;
  bool kontrollerIkke = true;
  if (spoerg(1, kontrollerIkke)) {
    beregningstype = tax_calc::Slutskat;
    spoergFlag = !kontrollerIkke;
    return true;
  }
  if (kontrollerIkke) {
    spoergFlag = false;
    return true;
  }
  return false;
}

// "31.12.2014" gives 2014. Seven characters are the least that leave one digit after "dd.mm.".
int AarAfDato(std::string_view dato) {
  if (dato.size() < 7) return 0;
  int aar = 0;
  for (const char c : dato.substr(6)) {
    if (c < '0' || c > '9') return 0;
    aar = aar * 10 + (c - '0');
  }
  return aar;
}

std::uint32_t FlytDatoAar(std::uint32_t dato, int aar) {
  if (dato == 0 || dato >= base::kNoDayNo) return dato;
  int d = 0, m = 0, y = 0;
  base::DayNoToDMY(static_cast<base::DayNo>(dato), d, m, y);
  y += aar;
  // 29 February 2012 moved by 2 becomes 28 February 2014; moved by 4 it stays the 29th, as 2016
  // has one.
  if (d == 29 && m == 2 && !base::ValidDMY(d, m, y)) d = 28;
  if (!base::ValidDMY(d, m, y)) return dato;
  return base::DMYToDayNo(d, m, y);
}

// Reading stops at the first character that is no digit. The text "2014" and a date in 2012 give
// 2; a later date gives a negative number.
int AarForskel(base::DayNo dato, std::string_view aarTekst) {
  int d = 0, m = 0, y = 0;
  base::DayNoToDMY(dato, d, m, y);
  int aar = 0;
  for (const char c : aarTekst) {
    if (c < '0' || c > '9') break;
    aar = aar * 10 + (c - '0');
  }
  return aar - y;
}

void FlytStamdataTilAar(bool beholdPersondata, std::string_view aarTekst, customer_data::StamdataRecType& sd,
                        int andetAar) {
  // Must be read before the dates are reset below: person 1's start then becomes 1 January of the
  // new year, and the difference would come out as 0.
  const base::DayNo start1 = sd.SkplStart(1);
  int aar = 0;
  for (const char c : aarTekst)
    if (c >= '0' && c <= '9') aar = aar * 10 + (c - '0');
  const bool harStart = start1 != 0 && start1 != base::kNoDayNo;
  const int flyt = harStart ? AarForskel(start1, aarTekst) : aar - andetAar;

  if (!beholdPersondata) {
    const base::DayNo jan1 = base::DMYToDayNo(1, 1, aar), dec31 = base::DMYToDayNo(31, 12, aar);
    for (int p = 1; p <= 2; ++p) {
      sd.SetIndUdMeldtDato(p, jan1);
      sd.SetSkplStart(p, jan1);
      sd.SetSkplSlut(p, dec31);
      sd.SetDoedDato(p, dec31);
      sd.SetSkaeringsDato(p, dec31);
    }
    sd.SetSkiftetBoArt(1);
    sd.SetNygift(false);
    sd.SetDodPerson(1);
    sd.SetDodSkifte(1);
  }

  const std::uint32_t fra = sd.RegnskPerFra(), til = sd.RegnskPerTil();
  // The last day of the year that begins on the date: 1 January 2013 gives 31 December 2013. No
  // date, or one AddDMY throws on, comes back unchanged.
  const auto etAarSenereMinusEnDag = [](std::uint32_t dato) -> std::uint32_t {
    if (dato == 0 || dato >= base::kNoDayNo) return dato;
    try {
      return base::AddDMY(static_cast<base::DayNo>(dato), -1, 0, 1);
    } catch (const std::exception&) {
      return dato;
    }
  };
  // Any twelve months count, not just a calendar year. Without the test for 0, two empty dates
  // would match each other.
  const bool heltAar = fra != 0 && til == etAarSenereMinusEnDag(fra);
  const std::uint32_t nyFra = FlytDatoAar(fra, flyt);
  sd.SetRegnskPerFra(nyFra);
  // The end of a whole year is worked out from the new start, not moved by itself: 1 July 2012 to
  // 30 June 2013, moved by 1, becomes 1 July 2013 to 30 June 2014.
  sd.SetRegnskPerTil(heltAar ? etAarSenereMinusEnDag(nyFra) : FlytDatoAar(til, flyt));
}

}  // namespace quarel::tax_shell
