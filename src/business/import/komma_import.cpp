/*
 * Reads comma files of account and value lines and puts the values into the businesses and persons
 * of the module's work area. ImporterVirkData makes one Koersel, whose Importer takes the choices
 * in order: LaesLinjer parses the file, ImporterFil settles the percentage and the business
 * number, and each line then goes to the method of its account group. Those methods look up the
 * account's table row, and most of them end in SkrivVaerdi, which converts, checks the range and
 * writes or asks. The business number, the percentage and the earlier answers are shared state
 * that must be set before the first line is handled. Without overskrivAlle the first fault stops a
 * business's file; with it the remaining lines still go in.
 */
#include "business/import/komma_import.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>

#include "base/dates.h"
#include "base/float_text.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/sys_ini.h"
#include "base/texts.h"
#include "business/import/import_konti.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"

namespace quarel::business {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSektion = "ImportSettings";
// An account and a value. GetField(0) and GetField(1) are used without a check further down
// because LaesLinjer keeps lines of exactly this many fields.
constexpr int kKolonner = 2;

void Log(const std::string& tekst, bool genskriv = false) { base::WriteLogLine(kVirkImportLog, tekst, genskriv); }

bool Findes(const std::string& sti) {
  std::error_code fejl;
  // A blank path answers false before the disk is touched, and the error_code form keeps a failing
  // lookup from throwing.
  return !base::TrimBlanks(sti).empty() && fs::exists(platform::resolvePathCase(sti), fejl);
}

// Text of the file on the log: control characters become blanks, so a line of the file cannot start log
// lines of its own.
std::string TilLog(const std::string& tekst) {
  std::string ud;
  // The cast to unsigned matters: with a signed char the bytes of æ, ø and å would be negative,
  // pass the test for less than 32 and turn into blanks.
  for (char c : tekst) ud += (static_cast<unsigned char>(c) < 32 || c == 127) ? ' ' : c;
  return ud;
}
// A line of the file on a log line of its own, under the text of the line before.
std::string RaaLinjeTilLog(const std::string& linje) { return std::string(21, ' ') + TilLog(linje); }

// A question with the interface's Yes and No (and All); Yes is what a run without a user takes.
platform::Answer Spoerg(const std::string& tekst, unsigned knapper) {
  return platform::userInteraction().ask(platform::MessageKind::Warning, {}, tekst, knapper, platform::Answer::Yes);
}

// A number in the fixed Danish form, blanks around it allowed: a sign, digits and a decimal comma, and
// nothing else: no thousands separator ("1.234" is none), no exponent, no stray byte inside.
std::optional<double> Tal(const std::string& tekst) {
  // Moves i past a run of digits and answers how many there were. For "-12,5" the sign moves i to
  // 1, the first run gives 2, the comma is stepped over and the second run gives 1, so antal is 3
  // and i stands at the end.
  const auto cifre = [&](std::size_t& i) {
    const std::size_t fra = i;
    while (i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9') ++i;
    return i - fra;
  };
  std::size_t i = tekst.find_first_not_of(' ');
  if (i == std::string::npos) return std::nullopt;
  if (tekst[i] == '+' || tekst[i] == '-') ++i;
  std::size_t antal = cifre(i);
  if (i < tekst.size() && tekst[i] == ',') antal += cifre(++i);
  // At least one digit is needed on either side of the comma, so "5," and ",5" pass while "," and
  // "-" do not. Anything but blanks after the last digit also refuses the text.
  if (antal == 0 || tekst.find_first_not_of(' ', i) != std::string::npos) return std::nullopt;
  return base::ReadNumber(base::TrimBlanks(tekst), {'\0', ','});
}

std::optional<std::int32_t> Heltal(const std::string& tekst) {
  bool ok = false;
  const std::int32_t v = base::StrToLong(tekst, ok);
  if (!ok) return std::nullopt;
  return v;
}

// The account of a line: 0 for a first field that is not a whole number or lies outside 0 to 9999, so
// that no account number wraps into a real one.
int LinjeKonto(const TImpLineObj& linje) {
  // 12000 gives 0, as does a text, so the callers have one value to expect for an unusable
  // account.
  const std::optional<std::int32_t> k = Heltal(linje.GetField(0)->GetValue());
  return k && *k >= 0 && *k <= 9999 ? *k : 0;
}

// Both flags are reset here. laest turns true once the file is open, even if lines in it are
// faulty; a file that does not exist sets neither flag, and telling the user about it is left to
// the caller.
ImportLinjer LaesLinjer(const std::string& filNavn, bool& harFejl, bool& laest) {
  ImportLinjer linjer;
  harFejl = false;
  laest = false;
  const ImportTegn tegn = LaesImportTegn();
  TImpFileObj fil(filNavn, tegn.Separator, tegn.TekstIndikator, "rem");
  if (!fil.OpenImport()) {
    if (Findes(filNavn)) {
      Log("Fejl: Datafil kan ikke læses : " + filNavn);
      harFejl = true;
    }
    return linjer;
  }
  laest = true;
  int n = 0;
  while (!fil.Eof()) {
    std::unique_ptr<TImpLineObj> l = fil.ReadLine();
    // Counted before the null test, so the number in the log also covers the reads that gave no
    // line.
    ++n;
    if (!l) continue;
    if (l->FieldCount() == kKolonner) {
      // Blanks inside an unquoted field go too: " 12 500 " becomes "12500" and can be read as a
      // number. A text that must keep its blanks has to stand between text indicators.
      for (TImpFieldObj& f : l->Fields)
        if (!f.Quoted) f.SetValue(base::RemoveSpaces(base::TrimBlanks(f.GetValue())));
      linjer.push_back(std::move(l));
      continue;
    }
    const std::string start = "Fejl: Kommafil linje: " + std::to_string(n);
    // Looks in the raw line for the separator to tell a wrong number of columns from a line with
    // no separator at all.
    const std::string aarsag = l->GetLineText().find(fil.GetSepStr()) != std::string::npos
                                   ? " Linjen skal indeholde " + std::to_string(kKolonner) + " datakolonner"
                                   : " Der blev ikke fundet noget separator-tegn i linjen";
    Log(start + aarsag + "\r\n" + RaaLinjeTilLog(l->GetLineText()));
    harFejl = true;
  }
  Log("Der blev fundet " + std::to_string(linjer.size()) + " datalinjer.");
  fil.CloseImport();
  return linjer;
}

// One field of a record part, by the table's place and kind.
class Felt {
 public:
  // p is the start of the record part and off the field's byte offset in it. The object keeps a
  // pointer into the work area, so it must not outlive that record.
  Felt(std::uint8_t* p, const ImportFelt& f) : p_(p + f.off), f_(f) {}
  double Tal() const {
    switch (f_.art) {
      case FeltArt::Double:
        return LoadLE<double>(p_);
      default:
        return *p_;
    }
  }
  void SaetTal(double v) const {
    switch (f_.art) {
      case FeltArt::Double:
        StoreLE<double>(p_, v);
        break;
      case FeltArt::Bool:
        *p_ = v != 0 ? 1 : 0;
        break;
      // The other kinds take one byte: decimals are cut off, and the whole part must lie within 0
      // to 255 for the conversion to be defined.
      default:
        *p_ = static_cast<std::uint8_t>(v);
    }
  }
  TekstRef Tekst() const { return TekstRef(p_, f_.tegn); }

 private:
  std::uint8_t* p_;
  ImportFelt f_;
};

// One run over all choices. m_ is a reference, so each value lands in the caller's work area at
// once and stays there when a later line fails.
class Koersel {
 public:
  Koersel(VirkModul& m, bool overskrivAlle) : m_(m), overskrivAlle_(overskrivAlle) {}

  bool Importer(std::vector<TLoadVirk>& valg, std::vector<std::string>* laesteFiler);

 private:
  bool ImporterStamKonto(int konto, const std::string& v);
  bool ImporterSkemaKonto(int konto, double x);
  bool ImporterVSOKonto(int konto, double x);
  bool ImporterPersonKonto(int konto, const std::string& v);
  bool ImporterKAOKonto(int konto, double x);
  bool ImporterEjendomKonto(int konto, const std::string& v);

  void ImporterFil(TLoadVirk& valg, ImportLinjer& linjer, bool& linjeFejl);
  bool SkrivVaerdi(KontoGruppe g, std::uint8_t* dele, const ImportKonto& r, int konto, const std::string& v,
                   std::optional<double> tal);
  bool Overskriv(KontoGruppe g, int konto, const std::string& vaerdi);

  // This and the next two helpers log a fault and answer false, so a caller can report and fail in
  // a single return.
  static bool UgyldigKonto(int konto) {
    Log("Fejl: Ugyldigt kontonr: " + std::to_string(konto));
    return false;
  }
  static bool Intervalfejl(int konto, std::string_view suffiks) {
    Log("Fejl: Konto: " + std::to_string(konto) + " " + HentImportKontoTekst(konto) + std::string(suffiks));
    return false;
  }
  static bool Konverteringsfejl(int konto, const std::string& v, bool heltal) {
    Log("Fejl: Konto: " + std::to_string(konto) + " \"" + TilLog(v) + "\"" +
        (heltal ? " er ikke et gyldigt heltal" : " er ikke et gyldigt flydende tal"));
    return false;
  }
  // The row of an account of the group; nil when the group has no such account.
  static const ImportKonto* Raekke(int konto, int& nr) {
    const std::optional<KontoOpslag> o = FindImportKonto(konto);
    if (!o) return nullptr;
    // The person or property the row belongs to. The methods for persons, KAO and properties use
    // it; the others work on the current business and ignore it.
    nr = o->nr;
    return o->raekke;
  }

  // Businesses count from 1, so virkNr_ must have been set by Importer before this is called.
  VirkRecType& Virk() { return m_.Data.Virk(virkNr_); }

  VirkModul& m_;
  // Stands for a yes to every question of the run, and also lets a file go on after a faulty line.
  const bool overskrivAlle_;
  // Per business: Alle answered in a group, the business-form counter (-1: the user kept the form), the
  // choice about the file's number, the business and its percentage.
  std::array<bool, 7> alle_{};
  int skemaTaeller_ = 0;
  bool tagNummer_ = false;
  int virkNr_ = 0;
  int procent_ = 100;
  // Collects the faults of all files: once false it stays false until the next call of Importer.
  bool resultat_ = true;
};

// Answers whether a filled field may be overwritten. An earlier All for the same group settles it
// without a question; ImporterFil clears these answers, so they hold for one business. Persons and
// KAO fields belong to a person, so their questions name no business.
bool Koersel::Overskriv(KontoGruppe g, int konto, const std::string& vaerdi) {
  if (overskrivAlle_) alle_[g] = true;
  if (alle_[g]) return true;
  const std::string felt = "Der er i allerede indtastet data på feltet " + HentImportKontoTekst(konto) + "\n";
  std::string tekst;
  switch (g) {
    case kPersonGruppe:
      tekst = "PersonOplysninger:\n\n" + felt + "Ønskes feltet overskrevet med værdien: " + vaerdi + "?";
      break;
    case kKAOGruppe:
      tekst = "KAO-oplysninger: \n\n" + felt + "Ønskes feltet overskrevet med værdien: " + vaerdi + " ?";
      break;
    default:
      tekst = "Virksomhed: " + Virk()[VirkRecType::VirkNavn].Tekst() + "\n\n" + felt +
              "Ønskes feltet overskrevet med værdien: " + vaerdi + "?";
  }
  const platform::Answer svar = Spoerg(tekst, platform::Yes | platform::No | platform::All);
  if (svar == platform::Answer::All) alle_[g] = true;
  return svar == platform::Answer::Yes || svar == platform::Answer::All;
}

// Writes the value into the field at its place in dele: a field that still holds its default (a text:
// empty) is overwritten at once, another only when the question says yes.
bool Koersel::SkrivVaerdi(KontoGruppe g, std::uint8_t* dele, const ImportKonto& r, int konto, const std::string& v,
                          std::optional<double> tal) {
  const Felt felt(dele, r.felt);
  switch (r.vaerdi) {
    case ImportVaerdi::Ingen:
    case ImportVaerdi::Ignoreret:
      return true;
    case ImportVaerdi::Tekst: {
      // A blank value for account 5000 leaves the text as it is, where other text accounts would
      // ask to replace it.
      if (konto == 5000 && base::TrimBlanks(v).empty()) return true;
      // Cut to the field's width before the comparison, so importing the same long text again
      // finds no difference and asks nothing.
      const std::string ny = platform::utf8Truncate(v, r.felt.tegn);
      const std::string nu = felt.Tekst();
      if (nu != ny && (nu.empty() || Overskriv(g, konto, v))) felt.Tekst() = ny;
      return true;
    }
    case ImportVaerdi::JaNej: {
      // Upper case first, so "ja" and "Ja" count as "JA" and give 1.
      const std::string u = base::UpperStr(v);
      if (u != "JA" && u != "NEJ") return Intervalfejl(konto, r.suffiks);
      tal = u == "JA" ? 1 : 0;
      break;
    }
    case ImportVaerdi::Heltal: {
      const std::optional<std::int32_t> h = Heltal(v);
      if (!h) return Konverteringsfejl(konto, v, true);
      tal = *h;
      break;
    }
    case ImportVaerdi::Tal:
      // VSO and KAO hand over the number along with a formatted text of it; that text is then for
      // messages and is not parsed again.
      if (!tal) tal = Tal(v);
      if (!tal) return Konverteringsfejl(konto, v, false);
      break;
  }
  // Every kind that gets here has filled tal. The limits apply to the value as it stands in the
  // file, before the percentage is taken.
  if (*tal < r.min || *tal > r.max) return Intervalfejl(konto, r.suffiks);
  // The value had to be valid, but the row has no field to store it in.
  if (r.felt.art == FeltArt::Ubenaevnt) return true;
  const bool somTal = g == kVSOGruppe || g == kKAOGruppe;
  const std::string vist = somTal ? base::FloatToStr(*tal) : v;
  const double ny = r.skaleret ? SkalerBeloeb(procent_, *tal) : *tal;
  const double nu = felt.Tal();
  // Compares the scaled amounts. With a default of 0, a field of 40 and a file value of 100 at 50
  // percent, 50 differs from 40 and the user is asked; a field holding 0 is filled at once, and
  // one already holding 50 is left alone.
  if (ny != nu && (nu == r.standard || Overskriv(g, konto, vist))) felt.SaetTal(ny);
  return true;
}

bool Koersel::ImporterStamKonto(int konto, const std::string& v) {
  int nr = 0;
  const ImportKonto* r = Raekke(konto, nr);
  if (!r) return UgyldigKonto(konto);
  if (konto == 1000) {
    // Keeping the business's own number is a choice and no fault, so the line counts as imported.
    if (!tagNummer_) return true;
    const std::string nummer = base::TrimBlanks(v);
    if (platform::utf8Length(nummer) != 8) return Intervalfejl(konto, " er ikke 8 cifre");
    Virk()[VirkRecType::SENr] = nummer;
    return true;
  }
  return SkrivVaerdi(kStamGruppe, Virk().Bytes().data(), *r, konto, v, std::nullopt);
}

// The form is replaced as a whole. The first form line of a file decides: an empty form,
// overskrivAlle or a yes clears it, while a no sets the counter to -1 and the file's remaining
// form lines are passed over without a fault.
bool Koersel::ImporterSkemaKonto(int konto, double x) {
  VirkRecType& virk = Virk();
  if (skemaTaeller_ == 0) {
    const auto skema = virk[VirkRecType::S569].Bytes();
    // The form counts as empty when all its bytes are zero.
    const bool tomt = std::all_of(skema.begin(), skema.end(), [](std::uint8_t b) { return b == 0; });
    bool nulstil = tomt || overskrivAlle_;
    if (!nulstil) {
      const std::string nr = base::PadLeftCh(std::to_string(virkNr_), U' ', 3);
      nulstil = Spoerg("Virksomhed nr." + nr +
                           ":\nVirksomhedsskemaet indeholder allerede data.\n\n"
                           "Ønskes virksomhedsskemaet nulstillet?",
                       platform::Yes | platform::No) == platform::Answer::Yes;
      if (!nulstil) skemaTaeller_ = -1;
    }
    if (nulstil) {
      virk[VirkRecType::S569].Nulstil();
      virk[VirkRecType::Skema569] = 2;
    }
  }
  if (skemaTaeller_ < 0) return true;
  // Counts unknown accounts too. What matters is that it leaves 0, or the next line would clear
  // the form again.
  ++skemaTaeller_;
  int nr = 0;
  const ImportKonto* r = Raekke(konto, nr);
  if (!r) return UgyldigKonto(konto);
  // Written without a question for each field, since the first line settled that for the whole
  // form. A second line for the same account replaces the first.
  if (r->vaerdi == ImportVaerdi::Tal) Felt(virk.Bytes().data(), r->felt).SaetTal(SkalerBeloeb(procent_, x));
  return true;
}

bool Koersel::ImporterVSOKonto(int konto, double x) {
  const int p = Virk()[VirkRecType::Driftleder];
  // The value is used as a person number when it is 1 or 2; with any other value no person is
  // marked.
  if (p == 1 || p == 2) m_.Person(p)[Persontype::Input][InputType::SpecVirk] = true;
  int nr = 0;
  const ImportKonto* r = Raekke(konto, nr);
  if (!r) return UgyldigKonto(konto);
  return SkrivVaerdi(kVSOGruppe, Virk().Bytes().data(), *r, konto, base::FloatToStr(x), x);
}

bool Koersel::ImporterPersonKonto(int konto, const std::string& v) {
  int nr = 0;
  const ImportKonto* r = Raekke(konto, nr);
  if (!r) return UgyldigKonto(konto);
  return SkrivVaerdi(kPersonGruppe, m_.Person(nr).Bytes().data(), *r, konto, v, std::nullopt);
}

bool Koersel::ImporterKAOKonto(int konto, double x) {
  int nr = 0;
  const ImportKonto* r = Raekke(konto, nr);
  if (!r) return UgyldigKonto(konto);
  return SkrivVaerdi(kKAOGruppe, m_.Person(nr).Bytes().data(), *r, konto, base::FloatToStr(x), x);
}

bool Koersel::ImporterEjendomKonto(int konto, const std::string& v) {
  int nr = 0;
  const ImportKonto* r = Raekke(konto, nr);
  if (!r) return UgyldigKonto(konto);
  std::uint8_t* ejd = Virk().Ejendom(nr).Bytes().data();
  // Texts take the usual way with its question; amounts are scaled and written directly below.
  if (r->vaerdi == ImportVaerdi::Tekst) return SkrivVaerdi(kEjendomGruppe, ejd, *r, konto, v, std::nullopt);
  const std::optional<double> x = Tal(v);
  if (!x) return Konverteringsfejl(konto, v, false);
  Felt(ejd, r->felt).SaetTal(SkalerBeloeb(procent_, *x));
  return true;
}

// Settles the percentage and the number first, because the line methods read procent_ and
// tagNummer_. The new percentage is also put into valg, where the caller can see it.
void Koersel::ImporterFil(TLoadVirk& valg, ImportLinjer& linjer, bool& linjeFejl) {
  const std::optional<std::int32_t> filProcent = Heltal(FindKontoVaerdi(linjer, 1020));
  // 255 stands for no usable percentage: it fails the test for 0 to 100, so the chosen one stays.
  // With 100 chosen and 60 in the file the user is asked, and a yes makes it 60.
  const std::int32_t p = filProcent.value_or(255);
  if (p >= 0 && p <= 100 && p != valg.Procent) {
    if (overskrivAlle_ ||
        Spoerg("Virksomhed " + valg.Navn + ":\nValgt procentdel for import: " + std::to_string(valg.Procent) +
                   "\nKommafilens procentdel: " + std::to_string(p) + "\nØnskes kommafilens procentdel benyttet?",
               platform::Yes | platform::No) == platform::Answer::Yes)
      valg.Procent = p;
  }
  procent_ = valg.Procent;

  // The file's number is taken where the business has none; two different real numbers ask.
  const std::string filNr = FindKontoVaerdi(linjer, 1000);
  if (filNr.empty() || filNr == kIngenSENr || filNr == valg.SENr)
    tagNummer_ = false;
  else if (valg.SENr == kIngenSENr || overskrivAlle_)
    tagNummer_ = true;
  else
    tagNummer_ = Spoerg("CVR/SE-nr. på virksomheden " + valg.Navn + " stemmer ikke overens med kommafilen.\n" +
                            "Virksomhedens CVR/SE-nr.: " + valg.SENr + "\nKommafilens CVR/SE-nr.: " + filNr +
                            "\nØnskes virksomhedens CVR/SE-nr overskrevet?",
                        platform::Yes | platform::No) == platform::Answer::Yes;

  // Answers given for the previous business must not carry over to this one.
  alle_.fill(false);
  skemaTaeller_ = 0;
  for (std::size_t i = 0; i < linjer.size() && (overskrivAlle_ || !linjeFejl); ++i) {
    const TImpLineObj& l = *linjer[i];
    const int konto = LinjeKonto(l);
    const std::string& v = l.GetField(1)->GetValue();
    const std::optional<double> tal = Tal(v);
    // The groups of amounts: a value that is no number is a fault.
    const auto medTal = [&](bool (Koersel::*importer)(int, double)) {
      // Turns the importers' answer round: they give true for success, this gives true for a
      // fault, as linjeFejl needs.
      return tal ? !(this->*importer)(konto, *tal) : !Konverteringsfejl(konto, v, false);
    };
    switch (KontoArt(konto)) {
      case kStamGruppe:
        linjeFejl = !ImporterStamKonto(konto, v);
        break;
      case kSkemaGruppe:
        // The form's result and equity lines take any value.
        if (tal || (konto != 2499 && konto != 2799 && konto != 3499 && konto != 3799))
          linjeFejl = medTal(&Koersel::ImporterSkemaKonto);
        break;
      case kVSOGruppe:
        linjeFejl = medTal(&Koersel::ImporterVSOKonto);
        break;
      case kPersonGruppe:
        linjeFejl = !ImporterPersonKonto(konto, v);
        break;
      case kKAOGruppe:
        linjeFejl = medTal(&Koersel::ImporterKAOKonto);
        break;
      case kEjendomGruppe:
        linjeFejl = !ImporterEjendomKonto(konto, v);
        break;
      // An account outside the groups is passed over without a fault.
      case kIngenGruppe:
        break;
    }
    // With overskrivAlle the next good line sets linjeFejl back to false, so the fault has to be
    // kept here.
    if (linjeFejl) resultat_ = false;
  }
}

bool Koersel::Importer(std::vector<TLoadVirk>& valg, std::vector<std::string>* laesteFiler) {
  resultat_ = true;
  Log("Kunde: \"" + fs::path(m_.KundeFil).filename().string() + "\" Import påbegyndt den " +
          base::DayNoToStr(base::TodayDayNo(), "-", true),
      true);
  // Choice i belongs to business i + 1, so the list must be in the order of the businesses;
  // choices beyond the last business are ignored.
  for (std::size_t i = 0; i < valg.size() && static_cast<int>(i) < m_.Data.Antal(); ++i) {
    TLoadVirk& v = valg[i];
    if (!v.Importer) continue;
    // A missing file is logged, a blank path is passed over silently, and neither makes the result
    // false.
    if (!Findes(v.DataFil)) {
      if (!base::TrimBlanks(v.DataFil).empty()) Log("Fejl: Datafil findes ikke : " + v.DataFil);
      continue;
    }
    virkNr_ = static_cast<int>(i) + 1;
    Log("Importerer nu virksomhed " + v.Navn + " fra kommafil: " + v.DataFil);
    bool linjeFejl = false;
    bool laest = false;
    ImportLinjer linjer = LaesLinjer(v.DataFil, linjeFejl, laest);
    if (laest && laesteFiler) laesteFiler->push_back(v.DataFil);
    if (linjeFejl) resultat_ = false;
    // A fault found while reading keeps the whole file out, unless everything is to be
    // overwritten; then its good lines go in.
    if (!linjer.empty() && (overskrivAlle_ || !linjeFejl)) ImporterFil(v, linjer, linjeFejl);
    if (!overskrivAlle_ && linjeFejl)
      platform::userInteraction().showMessage(platform::MessageKind::Warning, {},
                                              "Der opstod fejl under import af data til virksomheden " + v.Navn);
  }
  return resultat_;
}

}  // namespace

std::string ImportIniFil() {
  return platform::resolvePathCase(platform::joinPath(platform::settingsFolder(), "Quarel.INI"));
}

ImportTegn LaesImportTegn() {
  const std::string ini = ImportIniFil();
  return {base::IniReadStr(ini, kSektion, "Separatortegn", ","),
          base::IniReadStr(ini, kSektion, "TekstIndikator", "\"")};
}

void InitLoadVirk(TLoadVirk& valg) { valg = TLoadVirk{}; }

std::string KundeDataMappe(const VirkModul& m) { return fs::path(m.KundeFil).parent_path().string(); }

std::string FindDatafil(const std::string& mappe, const std::string& seNr, const std::string& endelse) {
  // Businesses without a number would otherwise all point to the same file.
  if (seNr == kIngenSENr) return {};
  const std::string navn = seNr + "." + platform::utf8Truncate(endelse, 3);
  const std::string sti = platform::resolvePathCase(platform::joinPath(mappe, navn));
  std::error_code fejl;
  if (!fs::exists(sti, fejl)) return {};
  return sti;
}

// Appends without clearing, so liste should be empty at the call: Importer matches choices to
// businesses by their place.
void OpbygVirkListe(const VirkModul& m, std::vector<TLoadVirk>& liste, const std::string& endelse) {
  const std::string mappe = KundeDataMappe(m);
  for (int slot = 1; slot <= m.Data.Antal(); ++slot) {
    const VirkRecType& virk = m.Data.Virk(slot);
    TLoadVirk v;
    InitLoadVirk(v);
    v.SENr = virk[VirkRecType::SENr];
    v.Navn = virk[VirkRecType::VirkNavn];
    v.DataFil = FindDatafil(mappe, v.SENr, endelse);
    // The share is rounded to a whole percentage, so 33.6 gives 34. Zero or less keeps the default
    // of 100, and the cap of 255 keeps the conversion to int in range.
    const double andel = base::RoundDecimals(0, virk[VirkRecType::ISAndel]);
    if (andel > 0) v.Procent = static_cast<int>(std::min(andel, 255.0));
    liste.push_back(std::move(v));
  }
}

ImportLinjer LaesKommafil(const std::string& filNavn, bool& harFejl) {
  bool laest = false;
  return LaesLinjer(filNavn, harFejl, laest);
}

// The first match in file order wins. Do not ask for account 0, which LinjeKonto also gives for
// unusable account fields.
std::string FindKontoVaerdi(const ImportLinjer& linjer, int konto) {
  for (const auto& l : linjer)
    if (LinjeKonto(*l) == konto) return l->GetField(1)->GetValue();
  return {};
}

bool ImporterVirkData(VirkModul& m, std::vector<TLoadVirk>& valg, bool overskrivAlle,
                      std::vector<std::string>* laesteFiler) {
  return Koersel(m, overskrivAlle).Importer(valg, laesteFiler);
}

double SkalerBeloeb(int procent, double x) {
  // 25 percent of 150 is 25 * 1.5 = 37.5 and gives 38; -150 gives -38. A result that is not finite
  // becomes 0, so no such value is stored.
  const double v = base::RoundByMode(1, procent * (x / 100));
  return std::isfinite(v) ? v : 0;
}

}  // namespace quarel::business
