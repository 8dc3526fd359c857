/*
 * Checks a customer's calculated tax figures against stored reference figures, or writes such a
 * reference. The reference lives as text lines in one program-wide store of eight queues, so two
 * runs must not overlap within a process. Each run fills the store either from the reference file
 * or from the new figures, and a guard object empties it on the way out. Testberegning calculates,
 * proves that the log can be opened, loads the reference, compares and appends a block to the log,
 * while TestberegnKunde only calculates and writes the reference. Figures are tied to their names
 * by position alone, from TestNoegler through UdfyldTestTal to the stored lines.
 */
#include "tax_exchange/test_beregning.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <ctime>
#include <thread>

#include "base/dates.h"
#include "base/exceptions.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "base/texts.h"
#include "platform/atomic_file.h"
#include "platform/codec.h"
#include "platform/file.h"
#include "platform/user_interaction.h"
#include "tax_calc/core/person_records.h"
#include "tax_calc/core/result_record.h"

namespace quarel::tax_exchange {

namespace {

// A longer line of a reference file is cut to this many characters when it is loaded.
constexpr std::size_t kMaxLinje = 255;
// The longest names have 14 characters, so with "_1" or "_2" they just fit in 16. A longer name
// would lose its person suffix, and both persons would then share one line.
constexpr std::size_t kMaxNavn = 16;
// A difference of exactly this size still counts as agreement.
constexpr double kTolerance = 10;

// Built on first use and kept until the program ends, so lines stay in it from one call to the
// next until it is emptied.
std::array<TekstKoe, 8>& Spande() {
  static std::array<TekstKoe, 8> spande;
  return spande;
}

// The one form in which names are compared and placed. Storing and finding must both go through
// it, or a name could land in one bucket and be sought in another.
std::string Noegle(std::string_view navn) {
  return platform::utf8Truncate(base::UpperStr(base::TrimBlanks(navn)), kMaxNavn);
}

// The name of a stored line: its part before the first "=", or the whole line.
std::string LinjeNavn(const std::string& linje) { return Noegle(std::string_view(linje).substr(0, linje.find('='))); }

TekstKoe& SpandAf(std::string_view navn) { return Spande()[static_cast<std::size_t>(TalLagerSpand(navn))]; }

// The first match wins, so a later line with the same name has no effect. The pointer goes into
// the bucket's vector and is valid only until a line is added to that bucket or it is emptied.
std::string* FindLinje(std::string_view navn) {
  const std::string noegle = Noegle(navn);
  for (std::string& linje : SpandAf(navn).Linjer())
    if (LinjeNavn(linje) == noegle) return &linje;
  return nullptr;
}

}  // namespace

// ---- TekstKoe

void TekstKoe::Init() {
  linjer_.clear();
  naeste_ = 0;
  tilstand_ = 'O';
}

void TekstKoe::Tilfoej(const std::string& tekst) {
  if (tilstand_ != 'O') base::RaiseRunError(255);
  linjer_.push_back(tekst);
}

void TekstKoe::StartLaes() {
  naeste_ = 0;
  tilstand_ = 'I';
}

// An empty stored line also comes back as an empty text, so only Slut() tells the end of the queue
// from a blank line.
std::string TekstKoe::Naeste() {
  if (tilstand_ != 'I') base::RaiseRunError(255);
  if (Slut()) return {};
  return linjer_[naeste_++];
}

// ---- TalLager

int TalLagerSpand(std::string_view navn) {
  // The text is converted first so that a letter such as "Æ" counts as one code and not as two
  // UTF-8 bytes. "BundSkat_1" gives 66 for "B" and 49 for "1", together 115, and 115 mod 8 is
  // bucket 3; "BundSkat_2" falls in bucket 4.
  std::string n = platform::utf8ToCp1252(Noegle(navn));
  // An empty name counts as one blank: 32 + 32 is 64, which is bucket 0. Without this, front() and
  // back() would be called on an empty string.
  if (n.empty()) n = " ";
  // Through unsigned char, since a code above 127 could otherwise be negative and give a negative
  // bucket.
  const auto kode = [](char c) { return static_cast<int>(static_cast<unsigned char>(c)); };
  return (kode(n.front()) + kode(n.back())) % 8;
}

void TalLagerNulstil() {
  for (TekstKoe& k : Spande()) k.Init();
}

void TalLagerFrigiv() {
  for (TekstKoe& k : Spande()) k.Ryd();
}

// The caller must keep spand within 0 to 7; the index is used as it is.
const std::vector<std::string>& TalLagerSpandLinjer(int spand) {
  return Spande()[static_cast<std::size_t>(spand)].Linjer();
}

bool TalLagerLaes(const std::string& sti) {
  // Emptied before the file is opened, so a missing file leaves no figures of an earlier customer
  // behind.
  TalLagerNulstil();
  platform::File f;
  if (f.open(sti, platform::FileAccess::Read, platform::FileShare::DenyNone,
             platform::FileDisposition::OpenExisting) != 0)
    return false;
  // Never more than the bound is held, whatever size the file gives.
  std::string bytes(static_cast<std::size_t>(kMaksReferenceBytes + 1), '\0');
  // The buffer has room for one byte more than the bound. That extra byte is how an oversized file
  // shows: 65,536 bytes pass, while 65,537 raise.
  bytes.resize(static_cast<std::size_t>(f.read(bytes.data(), static_cast<std::int64_t>(bytes.size()))));
  if (static_cast<std::int64_t>(bytes.size()) > kMaksReferenceBytes)
    throw EReferenceForStor("Filen med referencetal " + sti + " er beskadiget: den er større end " +
                            std::to_string(kMaksReferenceBytes / 1024) + " KB, og en fil med referencetal fylder få KB.");
  const std::string tekst = platform::externalTextToUtf8(bytes);
  std::size_t start = 0;
  while (start < tekst.size()) {
    // A last line without a line break is still taken, and a break at the very end adds no empty
    // line after it. Blank lines in between are stored like others.
    std::size_t slut = tekst.find('\n', start);
    if (slut == std::string::npos) slut = tekst.size();
    std::string linje = tekst.substr(start, slut - start);
    if (!linje.empty() && linje.back() == '\r') linje.pop_back();
    linje = platform::utf8Truncate(linje, kMaxLinje);
    // Lines are added without looking for an existing one, so duplicates in the file are kept. A
    // line without "=" is placed by its whole text.
    SpandAf(linje.substr(0, linje.find('='))).Tilfoej(linje);
    start = slut + 1;
  }
  return true;
}

// The order in the file follows the buckets and not the order of TestNoegler. Reading goes by
// name, so the order carries no meaning.
bool TalLagerSkriv(const std::string& sti) {
  std::string ud;
  for (const TekstKoe& k : Spande())
    for (const std::string& linje : k.Linjer()) ud += linje + "\r\n";
  try {
    // A new file beside the old one, renamed over it: the reference is the old one or the whole new one.
    platform::replaceWholeFile(sti, platform::utf8ToCp1252(ud), platform::modeOfReplaced(sti, platform::kPrivateFileMode));
    return true;
  } catch (const platform::IoError&) {
    return false;
  }
}

// When the name is absent, tekst keeps what the caller had in it. A line without "=" counts as
// found, with an empty text.
bool TalLagerHentTekst(std::string_view navn, std::string& tekst, std::size_t maxLaengde) {
  const std::string* linje = FindLinje(navn);
  if (linje == nullptr) return false;
  const std::size_t lig = linje->find('=');
  tekst = lig == std::string::npos ? std::string() : base::TrimBlanks(std::string_view(*linje).substr(lig + 1));
  tekst = platform::utf8Truncate(tekst, maxLaengde);
  return true;
}

std::int64_t TalLagerHentHeltal(std::string_view navn, std::int64_t standard) {
  std::string tekst;
  if (!TalLagerHentTekst(navn, tekst, kMaxLinje)) return standard;
  bool ok = false;
  const std::int64_t v = base::StrToInt64(tekst, ok);
  return ok ? v : standard;
}

// A line that exists is replaced where it stands, so the order within the bucket is kept. The name
// is written in its trimmed, upper-case form.
void TalLagerSaetHeltal(std::string_view navn, std::int64_t vaerdi) {
  const std::string linje = Noegle(navn) + "=" + std::to_string(vaerdi);
  if (std::string* fundet = FindLinje(navn)) {
    *fundet = linje;
    return;
  }
  SpandAf(navn).Tilfoej(linje);
}

// ---- the figures

const std::array<std::string_view, kAntalTestTal>& TestNoegler() {
  // These names are the keys in the reference files. After a rename, existing files no longer
  // match and the figure is compared with 0. The position of each name must match the value list
  // in UdfyldTestTal.
  static const std::array<std::string_view, kAntalTestTal> noegler = {
      "IndkomstSkat",   "BundSkat",       "TopSkat",        "SkraaNedslagPI", "SkraaNedslagKI", "UdlignSkat",
      "SundSkat",       "KommSkat",       "KirkeSkat",      "HelIndkomstSkt", "HelBundSkat",    "HelTopSkat",
      "HelUdlignSkat",  "HelSundSkat",    "HelKommuneSkat", "HelKirkeSkat",   "LempelseIAlt",   "EjdSkatBrutto",
      "EjdSkat",        "AktieskatL",     "AktieskatH",     "FremfUnskSkpl",  "FremfUnskPerI",  "ArbejdsmBidr",
      "RestOverSkat",   "TraekPct",       "MdlFradr",       "FriKort",        "BSkatRate",      "SK_SkplIndk",
      "SK_SkatEftFrad", "SK_SkatForPer",  "SK_SkatTilUdb",  "SK_SkatTilOpkr"};
  return noegler;
}

void UdfyldTestTal(TestTal& tal, const tax_calc::ResultatRec& helaar, const tax_calc::ResultatRec& res,
                   const tax_calc::UnderskudRec& underskud, const BoTestResultater& bo) {
  for (int p = 1; p <= 2; ++p) {
    const tax_calc::ResultatPerson& r = res[p];
    const tax_calc::ResultatPerson& h = helaar[p];
    const BoTestTal& b = bo[static_cast<std::size_t>(p - 1)];
    // Entry i belongs to name i of TestNoegler, so a new figure goes in at the same place in both
    // lists. Too few values would compile and leave zeros at the end. The "Hel" names take their
    // values from h, the whole-year record.
    const double v[kAntalTestTal] = {
        r.IndkomstSkat, r.BundSkat, r.TopSkat, r.SkraaNedslagPI, r.SkraaNedslagKI, r.UdlignSkat, r.SundSkat,
        r.KommSkat, r.KirkeSkat, h.IndkomstSkat, h.BundSkat, h.TopSkat, h.UdlignSkat, h.SundSkat, h.KommSkat,
        h.KirkeSkat, r.LempelseIAlt, r.EjdSkatBrutto, r.EjdSkat, r.AktieskatL, r.AktieskatH,
        // The first two loss pairs count against taxable income, the next two against personal income.
        underskud.ModregnetUnderskudOevrig[p] + underskud.ModregnetUnderskudKapital[p],
        underskud.ModregnetUnderskudVirk[p] + underskud.ModregnetUnderskudIAlt[p], r.ArbejdsmBidr, r.RestOverSkat,
        r.TraekPct, r.MdlFradr, r.FriKort, r.BSkatRate, b.SkplIndk, b.SkatEftFrad, b.SkatForPer, b.SkatTilUdb,
        b.SkatTilOpkr};
    for (int i = 0; i < kAntalTestTal; ++i) tal[static_cast<std::size_t>(i)][p] = v[i];
  }
}

// ---- the test runs

namespace {

std::string TalNavn(int i, int p) { return std::string(TestNoegler()[static_cast<std::size_t>(i)]) + "_" + std::to_string(p); }

// A figure as the whole number it is stored as; one beyond what any amount reaches is held at the limit.
std::int64_t Heltal(double v) {
  const double helt = base::RoundHalfEven(v);
  // NaN fails every comparison, so it has to be caught before the limits below; it is stored as 0.
  if (std::isnan(helt)) return 0;
  // Converting a double outside the 64-bit range is undefined in C++. The limit lies just under
  // 2^63, about 9.22e18, so whatever reaches the cast fits.
  if (helt >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (helt <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(helt);
}

std::string KundeId(const Testkunde& k) { return platform::utf8Truncate(k.kundeFil, 11); }

// Cutting first keeps the subtraction from going below zero, which would wrap to a huge count.
// Width is counted in characters and not bytes, so the columns also line up with Danish letters.
std::string Udfyld(std::string s, std::size_t bredde) {
  s = platform::utf8Truncate(s, bredde);
  s.append(bredde - platform::utf8Length(s), ' ');
  return s;
}

std::string DatoLinje() {
  const std::time_t nu = std::time(nullptr);
  std::tm t{};
  localtime_r(&nu, &t);
  const auto to = [](int v) { return base::ZeroPadLeft(std::to_string(v), 2); };
  // tm_mon counts from 0 and tm_year from 1900, so March 2014 is held as 2 and 114 and is written
  // as "03" and "14".
  const std::string dato = to(t.tm_mday) + "." + to(t.tm_mon + 1) + "." + to(t.tm_year % 100);
  const std::string tid = to(t.tm_hour) + ":" + to(t.tm_min) + ":" + to(t.tm_sec);
  return "  Dato : " + Udfyld(dato, 8) + "  -  Klokken : " + Udfyld(tid, 8) + "\r\n";
}

std::string Hoved(const Testkunde& k, const char* udfald) {
  return k.titel + " - Kunde nr. " + KundeId(k) + " - " + udfald + "\r\n" + DatoLinje();
}

std::string Tal(double v) { return base::FormatReal(10, 0, true, v); }

std::string Listeblok(const Testkunde& k, const TestTal& tal) {
  std::string s = Hoved(k, " - fil skrevet");
  for (int p = 1; p <= k.antalPersoner; ++p)
    for (int i = 0; i < kAntalTestTal; ++i)
      s += "  Beregnet " + Udfyld(TalNavn(i, p), 16) + " : " + Tal(tal[static_cast<std::size_t>(i)][p]) + "\r\n";
  // The form feed ends the page, so the next block starts on a new one when the log is printed.
  return s + "\r\f";
}

[[noreturn]] void LogFejl(const std::string& sti, int kode) {
  throw base::EInOutError("Testberegning: " + sti, kode);
}

// Opens the log for this run alone, for appending: another run holding it is waited for. A link or a
// file of another user is refused with a message that names it.
platform::File AabnLog(const std::string& sti) {
  platform::File f;
  for (int forsoeg = 0;; ++forsoeg) {
    const int r = f.open(sti, platform::FileAccess::Write, platform::FileShare::Exclusive,
                         platform::FileDisposition::Append, platform::kPrivateFileMode);
    if (r == 0) return f;
    if (const std::string afvist = platform::refusedFileText(sti, r); !afvist.empty())
      throw base::EInOutError(afvist, r);
    // Only a sharing violation is waited for, at most 3,000 pauses of 10 ms or about 30 seconds.
    // Other errors raise at once.
    if (r != platform::oserror::kSharingViolation || forsoeg >= 3000) LogFejl(sti, r);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void TilfoejLog(const std::string& sti, const std::string& blok) {
  platform::File f = AabnLog(sti);
  const std::string bytes = platform::utf8ToCp1252(blok);
  try {
    // The block goes out in one write while the exclusive lock is held, which keeps it in one
    // piece between parallel runs. A short write is reported as a full disk.
    if (f.write(bytes.data(), static_cast<std::int64_t>(bytes.size())) != static_cast<std::int64_t>(bytes.size()))
      LogFejl(sti, platform::oserror::kDiskFull);
  } catch (const platform::IoError& e) {
    LogFejl(sti, e.code());
  }
}

// Both persons are written even for a single person, 68 lines in all, because the comparison also
// reads both.
bool GemReference(const Testkunde& k, const TestTal& tal) {
  TalLagerNulstil();
  for (int i = 0; i < kAntalTestTal; ++i)
    for (int p = 1; p <= 2; ++p) TalLagerSaetHeltal(TalNavn(i, p), Heltal(tal[static_cast<std::size_t>(i)][p]));
  return TalLagerSkriv(ReferenceFil(k.dataMappe, k.kundeFil));
}

// Frees the store on every way out.
struct LagerVagt {
  ~LagerVagt() { TalLagerFrigiv(); }
};

}  // namespace

int Afslutningskode(Testudfald u) {
  switch (u) {
    case Testudfald::Enighed:
    case Testudfald::ReferenceSkrevet:
    case Testudfald::ListeSkrevet:
      return 0;
    case Testudfald::Afvigelse:
      return 1;
    case Testudfald::IngenBeregning:
    case Testudfald::ReferenceBeskadiget:
      return 2;
    case Testudfald::IngenReference:
      return 3;
    case Testudfald::SkrivefejlReference:
      return 4;
  }
  // The switch has no default, so a compiler can warn when a new outcome lacks its code. This
  // return is reached only by a value outside the enumeration.
  return 4;
}

namespace {

// The data folder with one trailing separator removed.
std::string Mappe(const std::string& dataMappe) {
  std::string m = base::TrimAndStripBackslash(dataMappe);
  // The root folder "/" becomes empty here, and the "/" that the callers add restores it.
  if (!m.empty() && m.back() == '/') m.pop_back();
  return m;
}

}  // namespace

std::string ReferenceFil(const std::string& dataMappe, const std::string& kundeFil) {
  std::string navn = kundeFil;
  const std::size_t punkt = navn.rfind('.');
  // Taken from the full name before the extension is cut off. With folder "/data", "1234.K15"
  // gives "/data/1234.4T5"; a name without a dot uses its own last character.
  const char sidste = kundeFil.empty() ? ' ' : kundeFil.back();
  if (punkt != std::string::npos) navn.resize(punkt);
  return Mappe(dataMappe) + "/" + navn + ".4T" + sidste;
}

std::string TestLogFil(const std::string& dataMappe) {
  return Mappe(dataMappe) + "/QuarelRada2014.PRN";
}

Testudfald Testberegning(const Testkunde& k, bool listeKun) {
  platform::UserInteraction& ui = platform::userInteraction();
  LagerVagt vagt;
  TalLagerNulstil();
  const bool beregnet = k.beregn();
  const std::string log = TestLogFil(k.dataMappe);
  // Opened and closed at once to prove that the log can be written. A log that fails raises here,
  // before the user is asked anything or a reference file is written.
  AabnLog(log).close();
  if (!beregnet) return Testudfald::IngenBeregning;

  const TestTal tal = k.testTal();
  Testudfald udfald = listeKun ? Testudfald::ListeSkrevet : Testudfald::Enighed;
  bool laest = false;
  try {
    laest = TalLagerLaes(ReferenceFil(k.dataMappe, k.kundeFil));
  } catch (const EReferenceForStor& e) {
    ui.showMessage(platform::MessageKind::Error, k.titel, e.what());
    return Testudfald::ReferenceBeskadiget;
  }
  if (!laest) {
    const platform::Answer svar =
        k.udenBruger ? platform::Answer::No
                     : ui.ask(platform::MessageKind::Information, k.titel,
                              "Fil med referencetal ikke fundet.\r\n\r\nSkal fil med beregnede skatter skrives?",
                              platform::Yes | platform::No, platform::Answer::No);
    // Stands when the answer is no, and is replaced below once writing has been tried.
    udfald = Testudfald::IngenReference;
    if (svar == platform::Answer::Yes) {
      if (GemReference(k, tal)) {
        ui.showMessage(platform::MessageKind::Information, k.titel, "Filen er skrevet");
        udfald = Testudfald::ReferenceSkrevet;
      } else {
        udfald = Testudfald::SkrivefejlReference;
      }
      // The listing is logged whether or not the reference file could be written.
      TilfoejLog(log, Listeblok(k, tal));
    }
  } else {
    ui.showWaiting("Testberegning vedr. kunde nr. " + KundeId(k) + " - ");
    // Both persons are compared, even for a single person.
    tax_calc::PersonPar<bool> afviger{};
    for (int p = 1; p <= 2; ++p)
      for (int i = 0; i < kAntalTestTal; ++i) {
        // A name missing from the file counts as 0, so its figure agrees only when it lies within
        // 10 of zero.
        const double forventet = TalLagerHentHeltal(TalNavn(i, p), 0);
        // Rounded the same way as when the reference is stored. With 1,000 expected, 990 to 1,010
        // agree and 1,011 deviates.
        const double beregnetTal = Heltal(tal[static_cast<std::size_t>(i)][p]);
        if (beregnetTal > forventet + kTolerance || beregnetTal < forventet - kTolerance) afviger[p] = true;
      }
    if (afviger[1] || afviger[2]) {
      // A deviation is never reported without its lines: person 2's are listed when they deviate.
      const int personer = afviger[2] ? 2 : k.antalPersoner;
      std::string blok = Hoved(k, " - beregning afviger");
      for (int p = 1; p <= personer; ++p)
        for (int i = 0; i < kAntalTestTal; ++i)
          blok += "  Forventet / Beregnet " + Udfyld(TalNavn(i, p), 16) + " : " +
                  Tal(TalLagerHentHeltal(TalNavn(i, p), 0)) + " : " + Tal(tal[static_cast<std::size_t>(i)][p]) +
                  "\r\n";
      TilfoejLog(log, blok + "\r\f");
      udfald = Testudfald::Afvigelse;
    } else if (!listeKun) {
      // With listeKun this short line is left out, since the full listing is appended below.
      TilfoejLog(log, Hoved(k, " - beregning OK") + "\r\n");
    }
    ui.hideWaiting();
  }
  if (listeKun) TilfoejLog(log, Listeblok(k, tal));
  return udfald;
}

Testudfald TestberegnKunde(const Testkunde& k) {
  platform::UserInteraction& ui = platform::userInteraction();
  LagerVagt vagt;
  ui.showWaiting("Testberegning vedr. kunde nr. " + KundeId(k));
  Testudfald udfald = Testudfald::IngenBeregning;
  // The figures are fetched only after a successful calculation, as they belong to the one just
  // made. An existing reference file is replaced without a question, and nothing goes to the log.
  if (k.beregn()) udfald = GemReference(k, k.testTal()) ? Testudfald::ReferenceSkrevet : Testudfald::SkrivefejlReference;
  ui.hideWaiting();
  return udfald;
}

}  // namespace quarel::tax_exchange
