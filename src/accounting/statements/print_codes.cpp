/*
 * Turns the open customer's master data, business codes and firm details into named print codes,
 * and supplies the fixed texts, page header and footer, and settings that go with them. Data comes
 * from the environment behind StmtEnv and from the year text kAarTekst, which codes, headings and
 * file names share. Heading texts for notes are themselves codes, so a parser filled by
 * FyldKodeTabel is needed to resolve them. The page header and footer go directly into a section
 * writer, after their files are known to exist.
 */
#include "accounting/statements/print_codes.h"

#include <cstdio>

#include "accounting/statements/stmt_env.h"
#include "base/dates.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "print/dynamic_hi_print.h"
#include "print/prt_he_fo.h"

namespace quarel::accounting {
namespace {

void add(print::TKodeParser& parser, const std::string& description, const std::string& code,
         const std::string& value) {
  parser.Codes.AddKode(std::make_unique<print::TKode>(description, code, value));
}

// Ten digits with "-" before the seventh.
// The master data keep the number packed (birth day number and serial).
std::string cprText(std::uint32_t cpr) {
  // Zero means no number is held; returning early keeps a lone dash off the print.
  if (cpr == 0) return {};
  const std::string t = base::CprLongToStr(cpr);
  return t.substr(0, 6) + "-" + t.substr(6);
}

std::string postNrText(std::int32_t nr) { return nr == 0 ? std::string() : std::to_string(nr); }

// With the year text "2014", offset -1 gives "2013". The text must begin with digits, as std::stoi
// throws otherwise.
std::string yearText(int offset) { return std::to_string(std::stoi(kAarTekst) + offset); }

// A business code's values.
struct VirkValues {
  std::string SENr, EjerNavn, FaelleNavn, EjerAdr, EjerPostBy, VirkNavn, VirkAdr, VirkPostBy, ReviNavn, ReviAdr,
      ReviPostBy;
};

// Flattens one business entry into texts. The entry holds only person numbers for owner and
// spouse, so their names and addresses come from the master data; without it those fields stay
// empty while the business and auditor fields are still filled.
VirkValues virkValues(const VirkKodeEntry& e, const customer_data::StamdataRecType* sd) {
  VirkValues v;
  v.SENr = e.SENr;
  // Only 1 and 2 name a person; another number must not be passed to the master data getters.
  auto isPerson = [](int p) { return p == 1 || p == 2; };
  if (sd != nullptr && isPerson(e.Ejer)) {
    v.EjerNavn = sd->Navn(e.Ejer);
    v.EjerAdr = sd->Adresse1(e.Ejer);
    v.EjerPostBy = postNrText(sd->PostNr(e.Ejer)) + " " + sd->PostBy(e.Ejer);
  }
  if (sd != nullptr && isPerson(e.Faelle)) v.FaelleNavn = sd->Navn(e.Faelle);
  v.VirkNavn = e.VirkAdr[0];
  v.VirkAdr = e.VirkAdr[1];
  v.VirkPostBy = e.VirkAdr[2];
  v.ReviNavn = e.ReviAdr[0];
  v.ReviAdr = e.ReviAdr[1];
  v.ReviPostBy = e.ReviAdr[2];
  return v;
}

}  // namespace

// The table is cleared first so that a refill leaves no values of the previous customer or person.
// Without a context the same codes are still added, the customer ones with empty values, so a list
// of codes to choose from does not depend on an open customer.
void FyldKodeTabel(int person, print::TKodeParser& parser) {
  parser.Codes.Clear();
  const TAcctContext* k = StmtEnv().Kontekst;
  const customer_data::StamdataRecType* sd = k != nullptr ? &k->Stamdata : nullptr;
  const bool single = sd != nullptr && sd->CivilSt() == 2;
  // The person whose values the common codes take: person 2 for 2, else person 1.
  const int commonPerson = person == 2 ? 2 : 1;

  // One row yields three codes: the common one and those of person 1 and 2. The getters are plain
  // function pointers, so the lambdas in the table cannot capture anything.
  struct PersonCode {
    const char* stem;
    const char* description;
    std::string (*value)(const customer_data::StamdataRecType&, int);
    const char* coupleJoin;  // the common value of a couple at person 0, nil: as the address
  };
  static const PersonCode personCodes[] = {
      {"NAVN", "Navn", [](const customer_data::StamdataRecType& d, int p) { return d.Navn(p); }, " og "},
      {"CPRNR", "Cpr-nummer", [](const customer_data::StamdataRecType& d, int p) { return cprText(d.CprNr(p)); },
       " - "},
      {"ADRESSE", "Adresse", [](const customer_data::StamdataRecType& d, int p) { return d.Adresse1(p); }, nullptr},
      {"POSTBY", "Postnr. og by",
       [](const customer_data::StamdataRecType& d, int p) { return postNrText(d.PostNr(p)) + " " + d.PostBy(p); },
       nullptr},
      {"BY", "By", [](const customer_data::StamdataRecType& d, int p) { return d.PostBy(p); }, nullptr},
      {"POSTNR", "Postnr.", [](const customer_data::StamdataRecType& d, int p) { return postNrText(d.PostNr(p)); },
       nullptr},
      {"SKATTEKOMMUNE", "Skattekommune", [](const customer_data::StamdataRecType& d, int p) { return d.SKommune(p); },
       nullptr},
  };
  // For a couple "Anna" and "Bo" at person 0, %NAVN% becomes "Anna og Bo", %NAVN1% "Anna" and
  // %NAVN2% "Bo"; at person 2 %NAVN% is "Bo". Rows without a joining text, such as the address,
  // take person 1's value at person 0.
  auto addPersonCode = [&](const PersonCode& c) {
    std::string common, one, two;
    if (sd != nullptr) {
      one = c.value(*sd, 1);
      two = c.value(*sd, 2);
      common = commonPerson == 2 ? two : one;
      if (c.coupleJoin != nullptr && person == 0 && !single) common = one + c.coupleJoin + two;
    }
    const std::string stem = c.stem;
    add(parser, c.description, "%" + stem + "%", common);
    add(parser, std::string(c.description) + " person 1", "%" + stem + "1%", one);
    add(parser, std::string(c.description) + " person 2", "%" + stem + "2%", two);
  };
  for (const PersonCode& c : personCodes) addPersonCode(c);

  add(parser, "Årstal, dette år", "%DETTEAAR%", kAarTekst);
  add(parser, "Årstal, sidste år", "%SIDSTEAAR%", yearText(-1));
  add(parser, "Årstal, næste år", "%NAESTEAAR%", yearText(1));
  add(parser, "Kundenummer", "%KUNDENUMMER%", sd != nullptr ? sd->KundeId() : std::string());
  // Kept out of the table above so that the telephone codes are added after the customer number.
  addPersonCode(
      {"TELEFON", "Telefon", [](const customer_data::StamdataRecType& d, int p) { return d.Tlf(p); }, nullptr});

  // Stands in when there is no context. The master data pointer is null in that case too, so
  // virkValues looks up no persons.
  const VirkKodeEntry empty{};
  const VirkValues v1 = virkValues(k != nullptr ? k->VirkKodeData.Virk[0] : empty, sd);
  const VirkValues p1 = virkValues(k != nullptr ? k->VirkKodeData.Person[0] : empty, sd);
  const VirkValues p2 = virkValues(k != nullptr ? k->VirkKodeData.Person[1] : empty, sd);
  // The member pointer lets one row serve the three value sets v1, p1 and p2.
  struct VirkCode {
    const char* stem;
    const char* description;
    std::string VirkValues::*field;
  };
  static const VirkCode virkCodes[] = {
      {"SENR", "CVR/SE-nr.", &VirkValues::SENr},
      {"EJERNAVN", "Virksomhedsejers navn", &VirkValues::EjerNavn},
      {"FAELLENAVN", "Ægtefælles navn", &VirkValues::FaelleNavn},
      {"EJERADR", "Virksomhedsejers adresse", &VirkValues::EjerAdr},
      {"EJERPOSTBY", "Virksomhedsejers postnr. og by", &VirkValues::EjerPostBy},
      {"VIRKNAVN", "Virksomheds navn", &VirkValues::VirkNavn},
      {"VIRKADR", "Virksomheds adresse", &VirkValues::VirkAdr},
      {"VIRKPOSTBY", "Virksomheds postnr. og by", &VirkValues::VirkPostBy},
      {"REVINAVN", "Revisors navn", &VirkValues::ReviNavn},
      {"REVIADR", "Revisors adresse", &VirkValues::ReviAdr},
      {"REVIPOSTBY", "Revisors postnr. og by", &VirkValues::ReviPostBy},
  };
  for (const VirkCode& c : virkCodes) {
    const std::string stem = c.stem;
    // The number code reads "CVR/SE-nr. virksomhed 1", while the others take a comma, as in
    // "Virksomheds navn, virksomhed 1".
    const std::string sep = stem == "SENR" ? " " : ", ";
    // Each stem gives three codes: SENR becomes %SENR1%, %SENRP1% and %SENRP2%.
    add(parser, c.description + sep + "virksomhed 1", "%" + stem + "1%", v1.*c.field);
    add(parser, c.description + sep + "første virksomhed person 1", "%" + stem + "P1%", p1.*c.field);
    add(parser, c.description + sep + "første virksomhed person 2", "%" + stem + "P2%", p2.*c.field);
  }

  const TStmtEnv& env = StmtEnv();
  add(parser, "Revisorfirma navn", "%REVFIRNAVN%", env.FirmaNavn);
  add(parser, "Revisorfirma adresse", "%REVFIRADR%", env.FirmaAdr1);
  add(parser, "Revisorfirma postnr. og by", "%REVFIRPOSTBY%", env.FirmaAdr2);
  add(parser, "Revisor 1 navn", "%REVISOR1NAVN%", sd != nullptr ? sd->Revisor1Navn() : std::string());
  add(parser, "Revisor 2 navn", "%REVISOR2NAVN%", sd != nullptr ? sd->Revisor2Navn() : std::string());
  add(parser, "Revisor 1 titel", "%REVISOR1TITEL%", sd != nullptr ? sd->Revisor1Titel() : std::string());
  add(parser, "Revisor 2 titel", "%REVISOR2TITEL%", sd != nullptr ? sd->Revisor2Titel() : std::string());
  // These two resolve to fixed marker texts, not to customer data; the marker has to be replaced
  // by whoever knows the note at hand.
  add(parser, "SPECNR", "%SPECNR%", "*SPECNR*");
  add(parser, "SPECTEKST", "%SPECTEKST%", "*SPECTEKST*");
}

std::string HentSpecOverskrift(std::uint8_t part, std::int32_t column, std::int32_t person) {
  // Part is unsigned, so only its upper end needs a test. The check also keeps the title lookup
  // below within its three entries.
  if (part > 5 || column < 0 || column > 5) return {};
  std::string suffix;
  // In a couple's statement the person's name is set after an underscore, as in "Indkomstopgørelse
  // for 2014_Anna". Person 0 and single customers get no suffix.
  if (!StmtEnkeltPerson() && (person == 1 || person == 2) && StmtStamdata() != nullptr)
    suffix = "_" + StmtPersonNavn(person);
  if (part <= 2) {
    static const char* titles[] = {"Indkomstopgørelse for ", "Formueopgørelse for ", "Kapitalforklaring for "};
    switch (column) {
      case 1: return titles[part] + std::string(kAarTekst) + suffix;
      case 2: return "Spec.";
      case 4: return kAarTekst;
      case 5: return yearText(-1);
      default: return {};
    }
  }
  if (part == 3) return column == 1 ? "Specifikationer" + suffix : std::string();
  // Parts 4 and 5 differ only in column 0. Their year columns return codes, unlike parts 0 to 2,
  // which return the finished year.
  switch (column) {
    case 0: return part == 4 ? "Specifikation overskrift" : "Specifikation formueopgørelse standardoverskrift";
    case 1: return "%SPECNR%";
    case 2: return "%SPECTEKST%";
    case 4: return "%DETTEAAR%";
    case 5: return "%SIDSTEAAR%";
    default: return {};
  }
}

// Hands out the stored text by reference, so a caller sets the folder by assigning to it;
// assigning an empty text restores the default.
std::string& SidehovedMappe() {
  static std::string folder;
  return folder;
}

namespace {

// The header or footer file of the year.
std::string definitionFile(bool header) {
  const std::string folder = SidehovedMappe().empty() ? platform::programFolder() + "/Indstillinger" : SidehovedMappe();
  // "2014" gives "14" and thus "HeadPR14.dat". The year text must have at least two characters, or
  // substr throws.
  const std::string yy = std::string(kAarTekst).substr(2);
  return platform::resolvePathCase(folder + "/" + (header ? "HeadPR" : "FootPR") + yy + ".dat");
}

// The header or footer definition of the year: its lines as section definitions and its sections with the cell codes.
void setUpPart(print::THiPrintNT& writer, print::TPrintDlg& def, bool header) {
  // The file name must be set before loading, and the definition loaded before its lines are
  // converted.
  def.FileName = definitionFile(header);
  def.LoadFromFile();
  print::TDynamicHiPrint builder(&writer);
  std::string first, rest;
  print::HeaderFooterToLineDefs(def, builder, first, rest);
  // A name the writer already knows keeps its definition, so header and footer can be set up in
  // the same writer without defining a section twice.
  for (const auto& line : builder.LineDefs())
    if (writer.FindSectionDef(line->Name) == nullptr) line->DefineIn(writer);
  const std::uint8_t firstPlace = header ? print::kPlaceFirstPageHeader : print::kPlaceFirstPageFooter;
  const std::uint8_t restPlace = header ? print::kPlacePageHeader : print::kPlacePageFooter;
  writer.AddBlankSectionForOutput(print::kOutputPrinter, firstPlace, 0.1);
  writer.AddBlankSectionForOutput(print::kOutputPrinter, restPlace, 0.1);
  const std::string codeStem = header ? "HEADER" : "FOOTER";
  // Page 0 is the first page, page 1 stands for the following ones; each has its own choice of
  // lines and its own name pattern.
  for (std::int32_t page = 0; page < 2; ++page) {
    std::array<bool, 3> include{};
    def.GetIncludeLines(page, include);
    const std::string pattern = page == 0 ? first : rest;
    for (std::int32_t n = 1; n <= 3; ++n) {
      if (!include[static_cast<std::size_t>(n - 1)]) continue;
      char name[64];
      // The pattern is a printf format that takes the line number 1 to 3.
      std::snprintf(name, sizeof name, pattern.c_str(), n);
      std::vector<std::string> cells;
      for (std::int32_t c = 1; c <= 3; ++c) cells.push_back("#C" + codeStem + std::to_string((n - 1) * 3 + c) + "#c");
      writer.AddSectionForOutput(print::kOutputBoth, page == 0 ? firstPlace : restPlace, name, cells);
    }
  }
}

}  // namespace

void OpsaetSidehovedFod(print::THiPrintNT& writer) {
  // Must come before either part is loaded, since setUpPart reads the files straight away.
  print::SikrStandardHovedFod(definitionFile(true), definitionFile(false));
  print::TPrintHeaderDlg header;
  setUpPart(writer, header, true);
  // Read after setUpPart, which loads the definition the option belongs to.
  writer.HeaderInMargin = header.GetLastOption() != 0;
  print::TPrintFooterDlg footer;
  setUpPart(writer, footer, false);
}

// Expects 0 to 100. At 10 the product is 2550, so 25 with rest 50; 25 is odd and becomes 26,
// giving tone 229. At 30 it is 76 with rest 50; 76 is even and stays, giving tone 179.
print::COLORREF GraaToneFarve(std::int32_t percent) {
  // percent × 2.55 in whole numbers: × 255 / 100, a half to the even neighbour.
  const std::int32_t num = percent * 255;
  std::int32_t v = num / 100;
  const std::int32_t rest = num % 100;
  if (rest > 50 || (rest == 50 && v % 2 != 0)) ++v;
  const std::uint32_t c = static_cast<std::uint32_t>(255 - v) & 0xFF;
  // The same byte in all three channels makes the colour grey whatever the channel order.
  return c | (c << 8) | (c << 16);
}

print::COLORREF ExYearShade() {
  // The setting counts tens of percent: 2 means 20 %, tone 204. With shading off, 0 % gives white,
  // so callers can use the result without testing the setting themselves.
  return StmtBool("RasterExAar", false) ? GraaToneFarve(10 * StmtInt("BaggrundExAar", 0)) : GraaToneFarve(0);
}

bool GetSpecMaksimerTekst() { return StmtBool("SpecMaksimerTekst", true); }
bool GetAdskilKolonner() { return StmtBool("AdskilKolonner", false); }
bool GetSpecFlytOverskrift() { return StmtBool("SpecFlytOverskrift", true); }

namespace {
// Holds what the last GetGrafik call read and is false before the first one. GrafikFlag returns it
// without reading the setting again.
bool g_grafik = false;
}
bool GetGrafik() {
  g_grafik = StmtBool("Grafik", false);
  return g_grafik;
}
bool GrafikFlag() { return g_grafik; }

}  // namespace quarel::accounting
