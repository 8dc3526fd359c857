/*
 * Fetches a person's R75 data by running a separate viewer program, and turns its XML result into
 * lines in the open customer's field lists. Import prepares the call, KoerR75Viewer runs it,
 * LaesR75Resultat parses the file into sequences, and ImporterSekvenser removes the lines of an
 * earlier import before it adds the new ones. An amount lives both in the field objects and in the
 * flat record, and GenberegnFelt brings the two into step whenever a field's lines have changed.
 * Withheld tax and contribution amounts wait until the ordinary lines of their sequence exist,
 * because they are written into those lines.
 */
#include "tax_exchange/r75_import.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "base/dates.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/texts.h"
#include "base/xml_dokument.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/beregning_kobling.h"
#include "customer_data/felt_katalog.h"
#include "customer_data/sind_obj.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/skattepost_felter.h"
#include "customer_data/specifikation_linjer.h"
#include "customer_data/work_areas.h"
#include "platform/file.h"
#include "platform/process.h"
#include "platform/user_interaction.h"
#include "tax_exchange/import_vaerdier.h"
#include "tax_exchange/udefra_program.h"

namespace quarel::tax_exchange {

// Serves two purposes: a field outside the list is ignored when the result is imported, and
// FjernTidligereLinjer walks the same list to find old lines. A number taken out would therefore
// leave its earlier imported lines in the customer.
const std::vector<std::int32_t> R75ImportFelter = {
    1201, 1202, 1311, 1210, 260,  258,  259, 243, 568, 569, 1207, 216, 303,  304, 1304, 305,  307, 306, 309, 234, 315,
    317,  229,  256,  212,  347,  250,  253, 355, 356, 530, 533,  416, 433,  477, 436,  444,  425, 426, 437, 491, 546,
    547,  628,  330,  233,  327,  249,  247, 217, 254, 218, 239,  214, 328,  483, 481,  482,  489, 485, 532, 458, 417,
    439,  429,  419,  412,  447,  448,  411, 472, 449, 456, 460,  261, 266,  917, 918,  2001, 473, 237, 246, 308, 213,
    488,  438,  1438, 531,  331,  235,  593, 605, 215, 931, 825,  462, 440,  445, 205,  226,  227, 432, 431, 434, 280,
    236,  257,  269,  270,  276,  277,  278, 895, 424, 209, 211,  220, 422,  203, 206,  208,  835, 501, 505, 352, 310,
    316,  502,  312,  624,  272,  267,  741, 743, 506, 508, 595,  519, 200,  454, 455,  576,  467, 464, 945, 849, 890,
    1892, 2892, 1893, 2893, 1329, 2329, 334, 335, 336, 337, 338,  339, 1131, 1134};

// Amounts in these fields are split by the person's rate in ImporterAlmFelt; the other ordinary
// fields use a rate of 0.
const std::vector<std::int32_t> R75AndelsFelter = {1201, 1202, 1311, 1210, 260, 258, 259,
                                                   243,  568,  569,  1207, 272, 334, 336};

namespace {

namespace cd = customer_data;

// These three fields have line types of their own. ImporterFelt, FjernTidligereLinjer and
// GenberegnFelt each branch on them, so another such field needs a branch in all three.
constexpr std::int32_t kUnderhold = 411;
constexpr std::int32_t kService = 460;
constexpr std::int32_t kRente = 485;

// Where the sums of withheld A-tax and labour-market contribution of a field's lines go; 0 for none.
struct Indeholdt {
  std::int32_t felt, askat, am;
};
// For field 1201 the withheld tax of its lines is summed into 1101 and the contribution into 9101,
// while 216 has a tax field, 1116, and no contribution field.
constexpr Indeholdt kIndeholdt[] = {{1201, 1101, 9101}, {1207, 1107, 9107}, {1210, 1110, 9110}, {1311, 1111, 9111},
                                    {243, 1117, 9143},  {260, 1118, 9160},  {272, 1172, 9172},  {334, 1334, 9334},
                                    {336, 1336, 9336},  {216, 1116, 0},     {234, 1125, 0},     {267, 1119, 0},
                                    {303, 1103, 0},     {304, 1104, 0},     {305, 1105, 0},     {306, 1106, 0},
                                    {309, 1109, 0},     {315, 1115, 0},     {317, 1127, 0},     {335, 1335, 0},
                                    {1304, 1112, 0}};

bool IListe(const std::vector<std::int32_t>& liste, std::int32_t nr) {
  return std::find(liste.begin(), liste.end(), nr) != liste.end();
}

// A field the flat record keeps as an amount.
bool ErBeloebFelt(std::int32_t nr) {
  // The range is tested before the number is made into a FeltKode, as it can come straight from
  // the result file.
  if (nr < 0 || nr > 9999) return false;
  const cd::SkattePostFelt* f = cd::SkattePostFeltAf(cd::FeltKode(nr));
  return f != nullptr && f->art == cd::FeltArt::Beloeb;
}

bool ErImportFelt(std::int32_t nr) { return IListe(R75ImportFelter, nr) && ErBeloebFelt(nr); }

cd::TSIndObj& Ind() { return cd::AabenKunde().KundeObj().IndObj(); }
cd::SkatRecType& Rec() { return cd::Omraader().skatRec; }

// The list keeps its total in the form XorBeloeb gives, and the same call turns it both ways.
// Reading or setting a total without these two helpers would mix the two forms.
double Total(const cd::TSSpcFeltObj& liste) { return cd::TSIndObj::XorBeloeb(liste.GetTotal()); }
void SaetTotal(cd::TSSpcFeltObj& liste, double v) { liste.SetTotal(cd::TSIndObj::XorBeloeb(v)); }

// One field between its object and the flat record.
void Udveksl(std::int32_t nr, cd::SkattePostRetning retning) {
  const cd::FeltKode kode(nr);
  Ind().SkattePostBeloebFelt(kode, Rec().FeltBlok(kode).Bytes(), retning);
}

// "yyyy-mm-dd" as a day number.
std::optional<base::DayNo> IsoDato(std::string_view t) {
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  const auto tal = [&](std::size_t fra, std::size_t n) {
    // The part must be digits to its end, or -1 comes back. A part such as "-5" parses as a
    // negative number and is refused by the same test below.
    int v = 0;
    const auto [slut, ec] = std::from_chars(t.data() + fra, t.data() + fra + n, v);
    return ec == std::errc() && slut == t.data() + fra + n ? v : -1;
  };
  const int aar = tal(0, 4), md = tal(5, 2), dag = tal(8, 2);
  if (aar < 0 || md < 0 || dag < 0 || !base::ValidDMY(dag, md, aar)) return std::nullopt;
  return base::DMYToDayNo(dag, md, aar);
}

// ---- reading the result file

pugi::xml_node Foerste(const pugi::xml_node& n, const char* navn) { return n.child(navn); }

// pugixml answers a null node with empty text, and a missing child or attribute likewise. The
// chained lookups below rely on this: an absent element leaves its field empty.
std::string Tekst(const pugi::xml_node& n) { return n.text().get(); }

std::string Attr(const pugi::xml_node& n, const char* navn) { return n.attribute(navn).value(); }

// What the sequence's identification says, shared by its field elements.
TFelt LaesIdentifikation(const pugi::xml_node& sekvens) {
  TFelt f;
  const pugi::xml_node id = Foerste(sekvens, "SekvensIdentifikation");
  const pugi::xml_node idTekst = Foerste(id, "IdentifikationsText");
  f.LinjeTekst = "R75: " + (idTekst ? Tekst(idTekst) : std::string("R75"));

  const pugi::xml_node ident = Foerste(Foerste(id, "Identifikationer"), "Identifikation");
  if (ident) {
    // The index can stand on the identification, the date or the marking. They are read in that
    // order, and a later one that has the attribute replaces the earlier value.
    if (const auto a = ident.attribute("indeks")) f.Indeks = a.value();
    f.IdentKvalifikator = Attr(ident, "kvalifikator");
    const pugi::xml_node identifikator = Foerste(ident, "Identifikator");
    f.Identifikator = Tekst(identifikator);
    f.IdentifikatorType = Attr(identifikator, "type");
    f.Navn = Tekst(Foerste(ident, "Navn"));
    const pugi::xml_node adresse = Foerste(ident, "Adresse");
    int i = 0;
    for (pugi::xml_node l = Foerste(Foerste(adresse, "Linjer"), "Linje"); l && i < 4; l = l.next_sibling()) {
      if (l.type() != pugi::node_element) continue;
      // White space and comments between the lines are skipped above, but another element ends the
      // address.
      if (std::string_view(l.name()) != "Linje") break;
      f.Adresse[i++] = Tekst(l);
    }
    // The country takes the last slot when the address left it free. Two address lines fill slots
    // 0 and 1, slot 2 stays empty and slot 3 gets the country; with four lines the country is
    // dropped.
    if (i < 4) f.Adresse[3] = Tekst(Foerste(adresse, "Land"));
  }
  const pugi::xml_node dato = Foerste(Foerste(id, "Datoer"), "Dato");
  if (dato) {
    if (const auto a = dato.attribute("indeks")) f.Indeks = a.value();
    f.DatoKvalifikator = Attr(dato, "kvalifikator");
    f.Dato = Attr(dato, "dato");
    f.SlutDato = Attr(dato, "slutDato");
  }
  const pugi::xml_node mark = Foerste(Foerste(id, "Markeringer"), "Markering");
  if (mark) {
    if (const auto a = mark.attribute("indeks")) f.Indeks = a.value();
    f.MarkeringKvalifikator = Attr(mark, "kvalifikator");
    const std::string kode = Attr(mark, "kode"), tekst = Attr(mark, "tekst");
    // The qualifier decides what the marking's text means, so at most one of these groups is
    // filled for a sequence.
    if (f.MarkeringKvalifikator == "TAA") f.ArbejdsTypeTekst = tekst;
    if (f.MarkeringKvalifikator == "BOT") f.BoligTekst = tekst;
    if (f.MarkeringKvalifikator == "AFT") {
      f.AftaleKode = kode;
      f.AftaleTekst = tekst;
    }
  }
  return f;
}

}  // namespace

bool LaesR75Fil(const std::string& sti, std::string& bytes) {
  bytes.clear();
  platform::File fil;
  // Writers are kept out while the file is read, so the bytes belong to one state of it.
  if (fil.open(sti, platform::FileAccess::Read, platform::FileShare::DenyWrite,
               platform::FileDisposition::OpenExisting) != platform::oserror::kOk)
    return false;
  try {
    // One byte more than the limit tells a file that is larger.
    const std::int64_t n = std::min(fil.size(), kR75MaksBytes) + 1;
    bytes.resize(static_cast<std::size_t>(n));
    // Cut to the bytes really read, so that no zero bytes follow the document.
    bytes.resize(static_cast<std::size_t>(fil.read(bytes.data(), n)));
  } catch (const std::exception&) {
    bytes.clear();
    return false;
  }
  // The buffer is emptied on failure, which keeps the beginning of a too large file from being
  // parsed as a whole document.
  if (static_cast<std::int64_t>(bytes.size()) > kR75MaksBytes) {
    bytes.clear();
    return false;
  }
  return true;
}

// Gives 0 for text that is not a plain number to its end. "1234,50" becomes 1234.5, but in
// "1.234,50" the point keeps the comma as it is, the parse stops there and the answer is 0.
double R75Beloeb(std::string_view tekst) {
  std::string t = base::TrimBlanks(tekst);
  if (t.find('.') == std::string::npos) std::replace(t.begin(), t.end(), ',', '.');
  // std::from_chars takes no plus sign, so one is removed; a second one gives 0.
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  if (t.empty() || t[0] == '+') return 0;
  double v = 0;
  // The fixed format leaves an exponent unread, so "1e3" gives 0. The isfinite test turns away
  // "inf" and "nan", which from_chars would accept.
  const auto [slut, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::fixed);
  return ec == std::errc() && slut == t.data() + t.size() && std::isfinite(v) ? v : 0;
}

R75Resultat LaesR75Resultat(const std::string& sti, std::vector<R75Sekvens>& sekvenser) {
  sekvenser.clear();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(sti, ec)) return R75Resultat::IkkeFundet;
  std::string bytes;
  // A file that cannot be opened, fails while being read or exceeds the size limit is answered
  // like a missing one.
  if (!LaesR75Fil(sti, bytes)) return R75Resultat::IkkeFundet;
  pugi::xml_document dok;
  if (base::LaesXmlDokument(dok, std::move(bytes), true)) return R75Resultat::Ulaeselig;
  const pugi::xml_node rod = dok.document_element();
  if (std::string_view(rod.name()) != "R75Import") return R75Resultat::AndenRod;
  for (pugi::xml_node s = rod.first_child(); s; s = s.next_sibling()) {
    if (s.type() != pugi::node_element) continue;
    // Elements are taken by their content and not by their name: one without a "Felter" child is
    // no sequence.
    const pugi::xml_node felter = Foerste(s, "Felter");
    if (!felter) continue;
    const TFelt id = LaesIdentifikation(s);
    R75Sekvens sekvens;
    for (pugi::xml_node e = felter.first_child(); e; e = e.next_sibling()) {
      if (e.type() != pugi::node_element) continue;
      // Each field starts as a copy of the sequence's identification, so the importers can work on
      // one field without its sequence.
      TFelt f = id;
      f.FeltNrTekst = Attr(e, "navn");
      const pugi::xml_node b = Foerste(e, "Beloeb");
      f.Beloeb = R75Beloeb(Attr(b, "beloeb"));
      f.Tag = Attr(b, "tag");
      sekvens.push_back(std::move(f));
    }
    sekvenser.push_back(std::move(sekvens));
  }
  return R75Resultat::Indlaest;
}

std::string R75ViewerSti(const std::string& programMappe) { return programMappe + "/R75Viewer/R75Viewer"; }

std::string R75PersonMappe(const std::string& brugerMappe, const std::string& cpr, const std::string& produktMappe) {
  return brugerMappe + "/R75/" + cpr + "/Import/" + produktMappe;
}

R75ViewerUdfald KoerR75Viewer(const R75ViewerKald& kald, std::string& resultatFil) {
  // The path is filled in before the run and stays set when the run fails, so callers must go by
  // the returned outcome and not by a non-empty path.
  resultatFil.clear();
  auto& ui = platform::userInteraction();
  // The number is an argument and names the person's folders: ten digits or nothing starts.
  if (kald.cpr.size() != 10 ||
      !std::all_of(kald.cpr.begin(), kald.cpr.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    ui.showMessage(platform::MessageKind::Error, "R75",
                   "Personens CPR-nummer består ikke af 10 cifre. Data fra R75 kan ikke hentes.");
    return R75ViewerUdfald::UgyldigtCpr;
  }
  const std::string tid = TidTekst();
  const std::string mappe = R75PersonMappe(kald.brugerMappe, kald.cpr, kald.produktMappe);
  resultatFil = mappe + "/" + tid + "/Result.xml";
  const std::string cache = mappe + "/R75.xml";
  const std::string viewer = R75ViewerSti(kald.programMappe);

  std::vector<std::string> argv = {viewer,
                                   "-map",
                                   kald.mappingFil,
                                   "-flt",
                                   kald.feltFil,
                                   "-ucfg",
                                   kald.brugerMappe + "/R75/UserConfig.xml",
                                   "-ccfg",
                                   mappe + "/Config.xml",
                                   "-out",
                                   resultatFil,
                                   "-cache",
                                   cache};
  std::vector<bool> citeret(argv.size(), false);
  // Marks the path arguments for quotes in the log line. Flags stand at odd positions and their
  // values at 2, 4 and so on up to 12, so a flag without a value among them would shift the marks.
  // The process itself gets the arguments unquoted.
  for (std::size_t i = 2; i < argv.size(); i += 2) citeret[i] = true;
  // Without a valid number the flag is left out together with its value.
  if (const std::string se = GyldigtSENummer(kald.seNummer); !se.empty()) argv.insert(argv.end(), {"-se_nummer", se});
  argv.insert(argv.end(), {"-cpr", kald.cpr, "-aar", kald.aar, "-production", kald.production ? "true" : "false"});
  citeret.resize(argv.size(), false);

  OpretBrugerMappe(kald.brugerMappe + "/R75");
  OpretBrugerMappe(mappe + "/" + tid);
  std::error_code ec;
  std::filesystem::remove(cache, ec);  // the viewer fetches afresh
  // Two runs in one second share the result folder: a file that is there already is no result of this run.
  struct stat foer {};
  const bool fandtes = ::stat(resultatFil.c_str(), &foer) == 0;
  const std::string log = kald.brugerMappe + "/log.txt";
  base::SkrivLogLinje(log, tid, false);
  base::SkrivLogLinje(log, LogKommandolinje(argv, citeret), false);

  // Tested before the owner is told to wait, so a missing or non-executable program gives its
  // message without that change of state.
  struct stat st {};
  if (::stat(viewer.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(viewer.c_str(), X_OK) != 0) {
    ui.showMessage(platform::MessageKind::Error, "R75", "R75-programmet kunne ikke startes:\r\n" + viewer);
    return R75ViewerUdfald::KunneIkkeStarte;
  }
  if (kald.ejerVenter) kald.ejerVenter(true);
  platform::ProcessResult r;
  try {
    ui.setBusy(true);
    // The program's path is passed separately, hence the arguments from index 1. The callback
    // handles window events during the wait.
    r = platform::runProcessAndWait(viewer, std::vector<std::string>(argv.begin() + 1, argv.end()),
                                    [&ui] { ui.processEvents(); });
    ui.setBusy(false);
  } catch (...) {
    // Busy state and waiting owner are both undone before the exception goes on; otherwise the
    // window would stay blocked after a failed run.
    ui.setBusy(false);
    if (kald.ejerVenter) kald.ejerVenter(false);
    throw;
  }
  if (kald.ejerVenter) kald.ejerVenter(false);
  if (!r.started) {
    ui.showMessage(platform::MessageKind::Error, "R75", "R75-programmet kunne ikke startes:\r\n" + viewer);
    return R75ViewerUdfald::KunneIkkeStarte;
  }
  // The exit code is kept for the log only: the result file says whether the fetch succeeded.
  base::SkrivLogLinje(log, "R75Viewer sluttede med " + std::to_string(r.exitCode), false);
  struct stat efter {};
  if (::stat(resultatFil.c_str(), &efter) != 0 || !S_ISREG(efter.st_mode)) return R75ViewerUdfald::IntetResultat;
  // A change in inode, modification time or size is enough to count as a new file. A file that was
  // there before and is unchanged in all of them is left from the earlier run.
  const bool nyFil = !fandtes || efter.st_ino != foer.st_ino || efter.st_mtim.tv_sec != foer.st_mtim.tv_sec ||
                     efter.st_mtim.tv_nsec != foer.st_mtim.tv_nsec || efter.st_size != foer.st_size;
  return nyFil ? R75ViewerUdfald::Resultat : R75ViewerUdfald::IntetResultat;
}

TR75Importer::TR75Importer(const std::string& brugerMappe, const std::string& programMappe)
    : brugerMappe_(brugerMappe), programMappe_(programMappe) {}

// Gives the same folder as R75PersonMappe with the product folder that Import sets; change the two
// together.
std::string TR75Importer::PersonMappe(const std::string& cpr) const {
  return brugerMappe_ + "/R75/" + cpr + "/Import/Rada2014";
}

bool TR75Importer::Import(int person) {
  R75ViewerKald kald;
  kald.brugerMappe = brugerMappe_;
  kald.programMappe = programMappe_;
  kald.produktMappe = "Rada2014";
  kald.mappingFil = programMappe_ + "/Indstillinger/R75Mapping.xml";
  kald.feltFil = programMappe_ + "/Indstillinger/R75Felter.xml";
  kald.cpr = base::CprLongToStr(cd::Omraader().stamdata.CprNr(person));
  kald.seNummer = FirmaSEnummer;
  kald.production = Production;
  std::string resultat;
  const R75ViewerUdfald udfald = KoerR75Viewer(kald, resultat);
  // These two outcomes have already shown their own message; the others that bring no usable
  // result share the one below.
  if (udfald == R75ViewerUdfald::KunneIkkeStarte || udfald == R75ViewerUdfald::UgyldigtCpr) return false;
  std::vector<R75Sekvens> sekvenser;
  if (udfald != R75ViewerUdfald::Resultat || LaesR75Resultat(resultat, sekvenser) != R75Resultat::Indlaest) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, "R75", kR75IkkeIndlaest);
    return false;
  }
  // The customer is first touched here, so a failed fetch leaves the lines of an earlier import in
  // place.
  return ImporterSekvenser(person, sekvenser);
}

bool TR75Importer::ImporterSekvenser(int person, const std::vector<R75Sekvens>& sekvenser) {
  cd::TPrvdSkatKundeObj& kunde = cd::AabenKunde();
  // The field objects are filled from the flat record before lines are changed, and written back
  // at the end if anything changed.
  kunde.KundeObj().HentFraSkattePost(Rec());
  // Removing old lines is a change in itself, so an import that brings nothing new can still
  // answer true.
  bool resultat = FjernTidligereLinjer(person);
  for (const R75Sekvens& sekvens : sekvenser) {
    // linjer_ maps a field number to the lines this sequence added. Clearing it for each sequence
    // keeps withheld amounts from reaching lines of another one.
    linjer_.clear();
    linjeTilfoejet_ = false;
    std::vector<const TFelt*> udskudte;
    for (const TFelt& f : sekvens) ImporterFelt(person, f, udskudte);
    resultat = resultat || linjeTilfoejet_;
    for (const TFelt* f : udskudte) {
      std::int32_t nr = 0;
      FeltNummerTilTal(f->FeltNrTekst, nr);
      const auto it = linjer_.find(nr);
      // A withheld amount whose field got no ordinary line in this sequence is dropped.
      if (it == linjer_.end()) continue;
      for (cd::TSSpcLineObj* linje : it->second) {
        // Slot 4 holds withheld tax and slot 5 the contribution. The field is recalculated at
        // once, which carries the sums on to the fields in kIndeholdt.
        linje->Beloeb[f->Tag == "Askat" ? 4 : 5] = f->Beloeb;
        GenberegnFelt(person, nr);
      }
    }
    linjer_.clear();
  }
  if (resultat) kunde.KundeObj().GemISkattePost(Rec());
  return resultat;
}

void TR75Importer::ImporterFelt(int person, const TFelt& f, std::vector<const TFelt*>& udskudte) {
  std::int32_t nr = 0;
  if (!FeltNummerTilTal(f.FeltNrTekst, nr) || !ErImportFelt(nr)) return;
  switch (nr) {
    case kUnderhold: ImporterUnderhold(person, f); break;
    case kService: ImporterService(person, f); break;
    case kRente: ImporterRente(person, f); break;
    default:
      // Put off because such an amount may come before the ordinary amount it belongs to. The
      // stored pointer goes into the sequence, which stays unchanged during the import.
      if (f.Tag == "Askat" || f.Tag == "AM") udskudte.push_back(&f);
      else ImporterAlmFelt(person, nr, f);
  }
}

void TR75Importer::ImporterUnderhold(int person, const TFelt& f) {
  auto linje = std::make_unique<cd::TSSpcUnderholdLinjeObj>();
  cd::TSSpcUnderholdLinjeObj& l = *linje;
  l.SetTekst(f.LinjeTekst);
  l.KodeFelt = kR75Linje;
  // Another index leaves the line type's own default.
  if (f.Indeks == "6000200") l.BidragType = cd::TSSpcUnderholdLinjeObj::kBoernebidrag;
  if (f.Indeks == "6000300") l.BidragType = cd::TSSpcUnderholdLinjeObj::kAegtefaellebidrag;
  // A recipient known by CPR number is stored by the number alone; otherwise name and address are
  // kept. The address slots count from 1 in the line and from 0 in the field.
  if (f.IdentKvalifikator == "MOD" && f.IdentifikatorType == "PersonCivilRegistrationIdentifier") {
    l.CPRKendt = 1;
    l.CPR = base::StrToCprLong(f.Identifikator);
  } else {
    l.Navn.SetValue(f.Navn);
    for (int i = 1; i <= 4; ++i) l.GetTekstFelt(i).SetValue(f.Adresse[i - 1]);
  }
  if (const auto d = IsoDato(f.Dato)) l.DaekningPeriodeStart = *d;
  if (const auto d = IsoDato(f.SlutDato)) l.DaekningPeriodeSlut = *d;
  l.BetaltIAaret = f.Beloeb;
  l.BidragHeleAaret = 0;
  l.BidragDelAfAaret = 0;
  l.BelobPrivatAftale = 0;
  if (l.BidragType == cd::TSSpcUnderholdLinjeObj::kBoernebidrag) {
    // Whole year means that both ends match the income year exactly. With a year from 1 January to
    // 31 December, a period ending 30 June sets BidragHeleAaret to 0 and BidragDelAfAaret to 1.
    const bool heleAaret =
        l.DaekningPeriodeStart == cd::IndkomstaarStart() && l.DaekningPeriodeSlut == cd::IndkomstaarSlut();
    l.BidragHeleAaret = heleAaret ? 1 : 0;
    l.BidragDelAfAaret = heleAaret ? 0 : 1;
    if (const auto d = IsoDato(f.Dato)) l.Felt16 = *d;
    if (f.AftaleTekst == "privat aftale") l.BelobPrivatAftale = 1;
  }
  // GenberegnFelt sums SamletBelob, so without this the payment would be missing from the field's
  // total.
  l.SamletBelob = l.BetaltIAaret;
  cd::HentFeltSpcListe(kUnderhold, person, 1).AddLine(std::move(linje));
  // Tells ImporterSekvenser that there is something to save; lines of this type are not entered in
  // linjer_.
  linjeTilfoejet_ = true;
  GenberegnFelt(person, kUnderhold);
}

void TR75Importer::ImporterService(int person, const TFelt& f) {
  auto linje = std::make_unique<cd::TSSpcServicefradragLinjeObj>();
  cd::TSSpcServicefradragLinjeObj& l = *linje;
  l.SetTekst(f.LinjeTekst);
  l.KodeFelt = kR75Linje;
  l.CPRellerCVRellerVATType = 0;
  if (f.IdentKvalifikator == "MOD") {
    if (f.IdentifikatorType == "PersonCivilRegistrationIdentifier") l.CPRellerCVRellerVATType = 1;
    if (f.IdentifikatorType == "VirksomhedSENummerIdentifikator") l.CPRellerCVRellerVATType = 2;
    l.ModtagerCPRellerCVRellerVAT.SetValue(f.Identifikator);
  }
  // The texts must match exactly; an unknown one gives 0, as with the kind of work below.
  l.BoligType = f.BoligTekst == "Helårsbolig"               ? 1
                : f.BoligTekst == "Fritidsbolig i Danmark"  ? 2
                : f.BoligTekst == "Fritidsbolig i udlandet" ? 3
                                                            : 0;
  l.Udlejning = 0;
  // The amount includes VAT where the provider is registered.
  l.AngivelseBeloeb = base::RoundByMode(1, l.CPRellerCVRellerVATType == 0 ? f.Beloeb : f.Beloeb / 1.25);
  if (const auto d = IsoDato(f.Dato)) l.BetalingDato = *d;
  const std::string& a = f.ArbejdsTypeTekst;
  l.ArbejdstypeKode = a == "Rengøring/vinduespudsning" || a == "Rengøring"          ? 1
                      : a == "Børnepasning"                                         ? 2
                      : a == "Havearbejde"                                          ? 3
                      : a == "Vedligeholdelse - energibesparende"                   ? 4
                      : a == "Vedligeholdelse - i øvrigt" || a == "Vedligeholdelse" ? 5
                                                                                    : 0;
  cd::HentFeltSpcListe(kService, person, 1).AddLine(std::move(linje));
  linjeTilfoejet_ = true;
  GenberegnFelt(person, kService);
}

void TR75Importer::ImporterRente(int person, const TFelt& f) {
  using R = cd::TSSpcRenteudgifterAndengaeldLinjeObj;
  auto linje = std::make_unique<R>();
  R& l = *linje;
  l.SetTekst(f.LinjeTekst);
  l.KodeFelt = kR75Linje;
  if (f.Indeks == "5200310") l.RenteudgiftType = R::kGaeldTilPrivate;
  if (f.Indeks == "5200311") l.RenteudgiftType = R::kStudielaan;
  if (f.Indeks == "5200312") l.RenteudgiftType = R::kStiftelsesprovision;
  if (f.Indeks == "5200313") l.RenteudgiftType = R::kFlereEjere;
  // "MOY" brings name and address, "MOD" a number whose type follows from the identifier. With
  // another qualifier the line has no recipient details.
  if (f.IdentKvalifikator == "MOY") {
    l.CPRellerCVRType = R::kUkendt;
    l.ModtagerNavn.SetValue(f.Navn);
    for (int i = 1; i <= 4; ++i) l.GetTekstFelt(i).SetValue(f.Adresse[i - 1]);
  } else if (f.IdentKvalifikator == "MOD") {
    if (f.IdentifikatorType == "PersonCivilRegistrationIdentifier") l.CPRellerCVRType = R::kCPR;
    if (f.IdentifikatorType == "VirksomhedSENummerIdentifikator") l.CPRellerCVRType = R::kCVR;
    l.ModtagerCPRellerCVR.SetValue(f.Identifikator);
  }
  l.BetaltBeloeb = f.Beloeb;
  cd::HentFeltSpcListe(kRente, person, 1).AddLine(std::move(linje));
  linjeTilfoejet_ = true;
  GenberegnFelt(person, kRente);
}

void TR75Importer::ImporterAlmFelt(int person, std::int32_t nr, const TFelt& f) {
  const cd::StamdataRecType& sd = cd::Omraader().stamdata;
  // The split needs a field in R75AndelsFelter and is left out for a person for whom
  // PersonAfdoedUskiftetBo answers true; the whole amount then goes to slot 2.
  const bool andel = IListe(R75AndelsFelter, nr) && !sd.PersonAfdoedUskiftetBo(person);
  const double sats = andel ? cd::PersonSatsPct(person) : 0.0;
  cd::TSSpcFeltObj& liste = cd::HentFeltSpcListe(nr, person, 1);
  // Both totals are read before a line is added, because GenberegnFelt replaces them with the sums
  // of the lines.
  const double periode = Total(liste);
  const double helaar = Total(cd::HentFeltSpcListe(nr, person, 2));
  // A typed amount stays beside the imported lines.
  if (liste.Count() == 0 && (periode != 0 || helaar != 0)) {
    // The slots are chosen so that the sums give the typed totals back. With 1000 for the period,
    // 1500 for the year and a rate of 0.2 they become 1000, 200, 800 and 1300; 800 + 200 is 1000
    // and 1300 + 200 is 1500. The line lacks the R75 mark, so a later import does not remove it.
    auto indtastet = std::make_unique<cd::TSSpcLineObj>();
    indtastet->SetTekst("Indtastet beløb");
    indtastet->Beloeb[0] = periode;
    indtastet->Beloeb[1] = periode * sats;
    indtastet->Beloeb[2] = periode - indtastet->Beloeb[1];
    indtastet->Beloeb[3] = helaar - indtastet->Beloeb[1];
    liste.AddLine(std::move(indtastet));
  }
  auto linje = std::make_unique<cd::TSSpcLineObj>();
  linje->SetTekst(f.LinjeTekst);
  linje->Kodefelt = kR75Linje;
  linje->Beloeb[0] = f.Beloeb;
  linje->Beloeb[1] = f.Beloeb * sats;
  linje->Beloeb[2] = f.Beloeb - linje->Beloeb[1];
  // Just the part outside the share is converted to a whole-year value; GenberegnFelt adds the
  // share unconverted.
  linje->Beloeb[3] = cd::BeregnHelaarsVaerdiF(static_cast<std::uint16_t>(nr), sd, person, linje->Beloeb[2]);
  // The pointer must be taken before the line is moved into the list. It is used again for
  // withheld amounts, so the list has to keep this very object until the sequence is done.
  linjer_[nr].push_back(linje.get());
  linjeTilfoejet_ = true;
  liste.AddLine(std::move(linje));
  GenberegnFelt(person, nr);
}

bool TR75Importer::FjernTidligereLinjer(int person) {
  bool fjernet = false;
  for (const std::int32_t nr : R75ImportFelter) {
    if (!ErBeloebFelt(nr)) continue;
    cd::TSSpcFeltObj& liste = cd::HentFeltSpcListe(nr, person, 1);
    bool felt = false;
    // Runs from the last line to the first, so a deletion does not move lines still to be tested.
    // Three lines are visited as 2, 1, 0, and an empty list not at all.
    for (std::int32_t i = liste.Count(); i-- > 0;) {
      bool r75 = false;
      switch (nr) {
        case kUnderhold: {
          const auto* l = liste.GetLineAs<cd::TSSpcUnderholdLinjeObj>(i);
          r75 = l != nullptr && l->KodeFelt == kR75Linje;
          break;
        }
        case kService: {
          const auto* l = liste.GetLineAs<cd::TSSpcServicefradragLinjeObj>(i);
          r75 = l != nullptr && l->KodeFelt == kR75Linje;
          break;
        }
        case kRente: {
          const auto* l = liste.GetLineAs<cd::TSSpcRenteudgifterAndengaeldLinjeObj>(i);
          r75 = l != nullptr && l->KodeFelt == kR75Linje;
          break;
        }
        // Ordinary lines spell the mark Kodefelt, the three special types KodeFelt.
        default: {
          const auto* l = liste.GetLineAs<cd::TSSpcLineObj>(i);
          r75 = l != nullptr && l->Kodefelt == kR75Linje;
        }
      }
      if (r75) {
        liste.DeleteLine(i);
        felt = true;
      }
    }
    // Recalculated once per field and just where a line went. A field with a typed total and no
    // lines must be left alone, as its sum of lines would be 0.
    if (felt) GenberegnFelt(person, nr);
    fjernet = fjernet || felt;
  }
  return fjernet;
}

void TR75Importer::GenberegnFelt(int person, std::int32_t nr) {
  const cd::StamdataRecType& sd = cd::Omraader().stamdata;
  // List 1 holds the lines and the period's total; of list 2 just the whole-year total is set
  // here.
  cd::TSSpcFeltObj& periode = cd::HentFeltSpcListe(nr, person, 1);
  cd::TSSpcFeltObj& helaar = cd::HentFeltSpcListe(nr, person, 2);
  if (nr == kUnderhold || nr == kService || nr == kRente) {
    double sum = 0;
    for (std::int32_t i = 0; i < periode.Count(); ++i) {
      // GetLineAs gives null for a line of another type, so the three tests add the amount
      // belonging to the line's own type.
      if (const auto* l = periode.GetLineAs<cd::TSSpcUnderholdLinjeObj>(i)) sum += l->SamletBelob;
      if (const auto* l = periode.GetLineAs<cd::TSSpcServicefradragLinjeObj>(i))
        sum += base::RoundByMode(1, l->AngivelseBeloeb * 1.25);
      if (const auto* l = periode.GetLineAs<cd::TSSpcRenteudgifterAndengaeldLinjeObj>(i)) sum += l->BetaltBeloeb;
    }
    SaetTotal(periode, sum);
    SaetTotal(helaar, cd::BeregnHelaarsVaerdiF(static_cast<std::uint16_t>(nr), sd, person, sum));
    // Sent to the record and read back, so the object ends up with what the record holds.
    Udveksl(nr, cd::SkattePostRetning::TilRecord);
    Udveksl(nr, cd::SkattePostRetning::FraRecord);
    return;
  }
  const auto s = cd::SummerSpcLinjer(periode);
  // The sums use the same slots as the lines' Beloeb. An amount of 1000 with a rate of 0.2 counts
  // 800 + 200 here, and below its whole-year value of the 800 plus the same 200.
  SaetTotal(periode, s[2] + s[1]);
  SaetTotal(helaar, s[3] + s[1]);
  Udveksl(nr, cd::SkattePostRetning::TilRecord);
  for (const Indeholdt& i : kIndeholdt) {
    if (i.felt != nr) continue;
    for (const auto& [maal, sum] : {std::pair{i.askat, s[4]}, std::pair{i.am, s[5]}}) {
      if (maal == 0 || !ErBeloebFelt(maal)) continue;
      // The sum replaces the field's amount instead of adding to it, so repeated calls for the
      // same lines give the same result. The value is set in the record first and then read into
      // the object.
      Rec().SetBeloeb(cd::FeltKode(maal), person, 1, sum);
      Udveksl(maal, cd::SkattePostRetning::FraRecord);
    }
  }
  Udveksl(nr, cd::SkattePostRetning::FraRecord);
}

}  // namespace quarel::tax_exchange
