/*
 * Turns a whole customer object into XML lines and appends them to a file in Windows-1252. The
 * customer's parts are written in a fixed order; XmlWriteItem finds an item's row in kKlasser,
 * collects its fields through the visitor and writes them in the row's order, then recurses into
 * nested objects and lists through SkrivUnder. One TState is passed by reference through the
 * entire walk, so the order of the parts affects which person a business is placed under. The file
 * is opened only after all lines have been built without an exception.
 */
#include "accounting/xml/xml_eksport.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <string_view>

#include "accounting/asset_items.h"
#include "accounting/capital_items.h"
#include "accounting/income_items.h"
#include "accounting/loan_items.h"
#include "accounting/property_items.h"
#include "accounting/securities.h"
#include "accounting/tax_accounts.h"
#include "accounting/year_figures.h"
#include "base/exceptions.h"
#include "platform/codec.h"
#include "platform/file.h"
#include "platform/folders.h"

namespace quarel::accounting::xml {
namespace {

// A nested object or list of an item, written after the item's own fields.
struct Under {
  // Both the key the item reports the object under and the name written in the XML. It must be a
  // key reported through Object, since SkrivUnder follows its pointer.
  const char* felt;
  bool liste = false;
  std::int32_t foerste = 0;   // a list's first position written
  const char* itemNavn = "";  // empty: the items are named by the list
};

// What the start tag gets as extra text. SkNr adds the item's number as a name attribute; Blank
// adds a single space, whose only effect is that XmlAttributes writes listname instead of name.
enum class Extra : std::uint8_t { Ingen, SkNr, Blank };

// How an item class is written: its tag, its elements in order (an amount group by its name without the
// column digit) and its nested parts. The fields themselves come from the class's field table.
struct Klasse {
  std::uint16_t regId;
  const char* tag;
  // A view and not a copy: the arrays it points to must live as long as the table, which is why
  // they are constants at namespace scope.
  std::span<const char* const> felter;
  std::span<const Under> under = {};
  Extra extra = Extra::Ingen;
  bool prHandel = false;    // addition and disposal lines start with "<PRHandel>True</PRHandel>"
  bool noterSidst = false;  // the nested lists stand before the note lines
};

// Byte fields that are marks: written true or false.
bool ErFlag(std::string_view key) {
  static constexpr std::array<std::string_view, 8> kFlag = {"NoteBool",     "Transfered",    "Finished",
                                                            "FraQVAnl",     "KapRegNotPriv", "GammelRegel",
                                                            "UnlockExYear", "PromptKonvert"};
  if (std::find(kFlag.begin(), kFlag.end(), key) != kFlag.end()) return true;
  // SpecBool, UdlejBool, BundFraBool1 ...
  std::string_view k = key;
  // One column digit is taken off before the ending is tested: BundFraBool2 becomes BundFraBool
  // and is a mark, while Tal2 becomes Tal and stays a number.
  if (!k.empty() && k.back() >= '1' && k.back() <= '3') k.remove_suffix(1);
  return k.ends_with("Bool");
}

// The date fields of the 1600 day count.
bool ErDato32(std::string_view key) { return key == "Dato"; }

// The columns shared by the four kinds of securities. Each kind joins its own fields in front of
// these, so a change here alters the output of all four.
constexpr const char* kVPapir[] = {"Tekst",        "Andel1",        "FType",         "Princip",        "RegNr",
                                   "KontoNr",      "FondsKode",     "Nominel",       "Kurs",           "KursValue",
                                   "AnskafSum",    "Realiseret",    "TilNominel",    "TilKursValue",   "AfgNominel",
                                   "AfgKursValue", "KursRegAfgang", "KursRegBehold", "TilAfgSpecBool", "FraQVAnl"};

// Puts the fields of a before those of b, which is also their order in the XML: kUdlejUdgift
// becomes EjFradragBool, Tekst, Tal. The length is part of the type, so no empty slot can reach
// Skriv.
template <std::size_t N, std::size_t M>
constexpr std::array<const char*, N + M> Join(const char* const (&a)[N], const char* const (&b)[M]) {
  std::array<const char*, N + M> r{};
  for (std::size_t i = 0; i < N; ++i) r[i] = a[i];
  for (std::size_t i = 0; i < M; ++i) r[N + i] = b[i];
  return r;
}

constexpr const char* kKontant[] = {"Tekst", "Andel1", "Tal"};
// SkNr is written twice for these items: as an element here and, through Extra::SkNr, as an
// attribute of the start tag.
constexpr const char* kLon[] = {"Tekst", "SkNr", "Indkomst", "AMBidrag", "SPBidrag",
                                "ASkat", "SENr", "OplSedNr", "OplSedPkt"};
constexpr const char* kSkatAmbi[] = {"Primo",    "Tilgode",           "Skyldig",        "Betalt",
                                     "Udbetalt", "BerTilgodeSkyldig", "TilgodeKapSkat", "SkyldigKapSkat"};
constexpr const char* kBSkatAmbi[] = {"Primo", "Paalignet", "PaalignetAM", "PaalignetSP", "Betalt"};
constexpr const char* kUdlejIndtaegt[] = {"Tekst", "Tal"};

constexpr const char* kEjendom[] = {"Tekst",     "Andel1",       "FType",     "Princip",
                                    "Vurdering", "SKEjdFradrag", "UdlejBool", "EjdNr"};
constexpr Under kEjendomUnder[] = {{"AnskSalgObj"}, {"UdlejObj"}};
constexpr const char* kAnskSalg[] = {"AnskafSum",   "TilAfgang", "TilAfgSpecBool", "SalgSum",
                                     "ProfitTilSK", "SpecBool",  "Profit"};
// Position 0 of the list is not written, and the entries are named TilAfg instead of after the
// list.
constexpr Under kTilAfgListe[] = {{"TilAfgListe", true, 1, "TilAfg"}};
constexpr const char* kUdlej[] = {"BundFradrag", "RestFradrag", "BundFraBool",
                                  "IndtaegtSum", "UdgiftSKSum", "UdgiftEjSKSum"};
// Unlike TilAfgListe these lists are written from position 0, and with no item name given their
// entries carry the name of the list.
constexpr Under kUdlejUnder[] = {{"IndtaegtList", true, 0}, {"UdgiftList", true, 0}};
constexpr const char* kEjFradrag[] = {"EjFradragBool"};
constexpr auto kUdlejUdgift = Join(kEjFradrag, kUdlejIndtaegt);
constexpr const char* kBankMlm[] = {"Tekst",      "Andel1",        "FType", "Formue",
                                    "NettoRente", "RenteSpecBool", "RegNr", "KontoNr"};
constexpr Under kBankMlmUnder[] = {{"BankRntObj"}};
constexpr const char* kBankRnt[] = {"Tekst", "Indtaegt", "Udgift"};
constexpr const char* kDivKapEgne[] = {"Rente", "RegNr", "KontoNr", "Princip", "Id", "FType"};
constexpr auto kDivKap = Join(kDivKapEgne, kKontant);
constexpr const char* kUbeskattetEgne[] = {"VurdPrin", "Afgift", "SENr", "OplSedNr", "OplSedPkt"};
constexpr auto kUbeskattet = Join(kUbeskattetEgne, kKontant);
constexpr const char* kAnpart[] = {"Tekst",    "Andel1",     "FType",     "Princip",    "SENr",
                                   "AnpartNr", "Formue",     "Underskud", "Resultat",   "Udlodning",
                                   "Indskud",  "Bevaegelse", "ResOphoer", "BevSpecBool"};
constexpr Under kAnpartUnder[] = {{"BevList", true, 0}};
constexpr const char* kTilAfg[] = {"Tekst", "Tal"};
constexpr const char* kPrioritet[] = {"Tekst",         "Andel1",         "FType",        "Formue",
                                      "Rente",         "AndenKap",       "RegNr",        "KontoNr",
                                      "OptagSpecBool", "IndfriSpecBool", "KursSpecBool", "KreditSpecBool"};
// The nested objects come out in this order, whatever order the item reports them in.
constexpr Under kPrioritetUnder[] = {{"KreditObj"}, {"KursObj"}, {"OptagObj"}, {"IndfriObj"}};
constexpr const char* kPriKredit[] = {"Fradrag", "Skattepligt", "EjSkattepligt"};
constexpr const char* kKurs[] = {"Princip", "VurdPrin", "RestGaeld", "Kurs", "KursValue"};
constexpr const char* kPriOptag[] = {"NomBelob", "Provenu", "Omkostning"};
constexpr const char* kPriIndfri[] = {"RestGaeld", "Indfriet", "Omkostning"};
constexpr const char* kObligationEgne[] = {"RenteInd", "HandelsRente", "SKKursAvance"};
constexpr auto kObligation = Join(kObligationEgne, kVPapir);
// UdbytteMed and UdbytteMed25 do not collide: the first is looked up as itself or with one digit 1
// to 3 added, which never gives UdbytteMed25.
constexpr const char* kAktieEgne[] = {"VurdPrincip", "AktIndGev",  "AktIndTab",   "KapIndGev",
                                      "KapIndTab",   "UdbytteMed", "UdbytteUden", "UdbytteMed25"};
constexpr auto kAktie = Join(kAktieEgne, kVPapir);
constexpr const char* kPanteBrevEgne[] = {"RenteInd", "SKKursAvance"};
constexpr auto kPanteBrev = Join(kPanteBrevEgne, kVPapir);
constexpr const char* kInvesteringEgne[] = {"PapirType",          "AktIndGev",         "AktIndTab",     "KapIndGev",
                                            "KapIndTab",          "AktIndUdlod",       "KapIndUdlod",   "EjSKUdlod",
                                            "KapIndUdlodEjUSkat", "EjSkUdlodEjUSkat",  "AktIndUdlod25", "KapIndUdlod25",
                                            "EjSkUdlod25",        "AktIndUdlodEjUSkat"};
constexpr auto kInvestering = Join(kInvesteringEgne, kVPapir);
constexpr const char* kVPapirTilAfg[] = {"Tekst",     "Dato",    "Princip", "Nominel",    "Kurs",
                                         "KursValue", "Kurtage", "HandOmk", "HandRenter", "Ident"};
constexpr const char* kAktiv[] = {"Tekst",          "Andel1",         "RegNr",           "Formue",     "Afskrivning",
                                  "TilAfgang",      "KapBevaeg",      "DriftUdg",        "KorGodtGor", "ErhvervDel",
                                  "PrivatDel",      "TotalSalg",      "TotalSalgBool",   "SKGevTab",   "EjSKGevTab",
                                  "TilAfgSpecBool", "KapBevSpecBool", "DriftUdgSpecBool"};
constexpr Under kAktivUnder[] = {
    {"TilAfgListe", true, 1, "TilAfg"}, {"KapBevListe", true, 1, "TilAfg"}, {"DriftUdgListe", true, 1, "TilAfg"}};

constexpr const char* kSoEgne[] = {"Dage", "IndkomstTilFradrag"};
constexpr auto kSo = Join(kSoEgne, kLon);
// The spelling must match the key of the field table letter for letter, as the lookup is case
// sensitive: SEnr here, SENr in kLon. A name with no matching key stops the export.
constexpr const char* kPersGoder[] = {"Tekst", "Indkomst", "SEnr", "OplSedNr", "OplSedPkt"};
constexpr const char* kJubi[] = {"Tekst",    "Indkomst",  "Pension",     "Ting", "SEnr",
                                 "OplSedNr", "OplSedPkt", "GammelRegel", "FType"};
constexpr const char* kForskudt[] = {"Indkomst",   "AMBidrag",    "SPBidrag",    "Jubi",
                                     "JubiGammel", "ForskerLoen", "ForskerJubi", "SEnr"};
constexpr const char* kFradr[] = {"Tekst", "SkNr", "Indkomst", "KapRegNotPriv", "VurdPrin", "SENr", "KontoNr"};
constexpr const char* kAfskrivning[] = {"Tekst", "Indkomst", "SENr"};
constexpr const char* kRestSkat[] = {"RestSkat"};
constexpr auto kSkat = Join(kRestSkat, kSkatAmbi);
constexpr const char* kBSkatEgne[] = {"Indbetalt", "Tilbagebetalt"};
constexpr auto kBSkat = Join(kBSkatEgne, kBSkatAmbi);
constexpr const char* kVirkTal[] = {"Tekst",   "Andel1",    "Princip",       "VurdPrin",  "SENr",
                                    "UnikNr",  "Formue",    "Resultat",      "PrivatAnd", "KontHaevet",
                                    "Indskud", "FormueBev", "ResultatDrift", "FormueSkat"};
constexpr const char* kHenlaeggelse[] = {"UnikNr",        "Tekst",        "Andel1",        "PrincipInHen",
                                         "PrincipInSkat", "PrincipVuHen", "PrincipVuSkat", "Henlag",
                                         "TilAfg",        "UdsSkatPct",   "AContoSkat",    "UdsSkat"};
constexpr const char* kIndkUdlign[] = {"UnikNr",       "Tekst",         "Andel1",     "FType",      "TypeSkat",
                                       "PrincipVuHen", "PrincipVuSkat", "SENr",       "KontoNr",    "Henlag",
                                       "Tilgang",      "Afgang",        "UdsSkatPct", "AContoSkat", "UdsSkat"};
constexpr const char* kKorrektion[] = {"Tekst", "VurdPrin", "FraQVAnl", "P1Tal", "P2Tal"};

// One row for each class that can be exported, found by its registration number. The tag need not
// be the class name: TAktieObj is written as Aktie, and five classes of addition and disposal
// lines share TVPapirTilAfgObj. A new item class needs a row here, otherwise a customer holding
// such an item cannot be exported.
const Klasse kKlasser[] = {
    {TEjendomObj::kRegId, "TEjendomObj", kEjendom, kEjendomUnder},
    {TAnskSalgObj::kRegId, "TAnskSalgObj", kAnskSalg, kTilAfgListe},
    {TUdlejObj::kRegId, "TUdlejObj", kUdlej, kUdlejUnder},
    {TUdlejIndtaegtObj::kRegId, "TUdlejIndtaegtObj", kUdlejIndtaegt},
    {TUdlejUdgiftObj::kRegId, "TUdlejUdgiftObj", kUdlejUdgift},
    {TBankMlmObj::kRegId, "TBankMlmObj", kBankMlm, kBankMlmUnder},
    {TBankRntObj::kRegId, "TBankRntObj", kBankRnt},
    {TKontantObj::kRegId, "TKontantObj", kKontant},
    {TDivKapObj::kRegId, "TDivKapObj", kDivKap},
    {TUbeskattetObj::kRegId, "TUbeskattetObj", kUbeskattet},
    {TAnpartObj::kRegId, "TAnpartObj", kAnpart, kAnpartUnder},
    {TTilAfgObj::kRegId, "TTilAfgObj", kTilAfg, {}, Extra::Ingen, true},
    {TPrioritetObj::kRegId, "TPrioritetObj", kPrioritet, kPrioritetUnder},
    {TPriKreditObj::kRegId, "TPriKreditObj", kPriKredit},
    {TKursObj::kRegId, "TKursObj", kKurs},
    {TPriOptagObj::kRegId, "TPriOptagObj", kPriOptag},
    {TPriIndfriObj::kRegId, "TPriIndfriObj", kPriIndfri},
    {TObligationObj::kRegId, "TObligationObj", kObligation, kTilAfgListe},
    {TAktieObj::kRegId, "Aktie", kAktie, kTilAfgListe, Extra::Blank},
    {TPanteBrevObj::kRegId, "TPanteBrevObj", kPanteBrev, kTilAfgListe},
    {TInvesteringObj::kRegId, "TInvesteringObj", kInvestering, kTilAfgListe},
    {TVPapirTilAfgObj::kRegId, "TVPapirTilAfgObj", kVPapirTilAfg, {}, Extra::Ingen, true},
    {TVAktieTilAfgObj::kRegId, "TVPapirTilAfgObj", kVPapirTilAfg, {}, Extra::Ingen, true},
    {TVObligationTilAfgObj::kRegId, "TVPapirTilAfgObj", kVPapirTilAfg, {}, Extra::Ingen, true},
    {TVPantebrevTilAfgObj::kRegId, "TVPapirTilAfgObj", kVPapirTilAfg, {}, Extra::Ingen, true},
    {TVInvesteringTilAfgObj::kRegId, "TVPapirTilAfgObj", kVPapirTilAfg, {}, Extra::Ingen, true},
    {TAktivObj::kRegId, "TAktivObj", kAktiv, kAktivUnder, Extra::Ingen, false, true},
    {TLonIndkObj::kRegId, "TLonIndkObj", kLon, {}, Extra::SkNr},
    {TSoIndkObj::kRegId, "TSoIndkObj", kSo, {}, Extra::SkNr},
    {TPersGoderObj::kRegId, "TPersGoderObj", kPersGoder},
    {TJubiIndkObj::kRegId, "TJubiIndkObj", kJubi},
    {TForskudtIndkObj::kRegId, "TForskudtIndkObj", kForskudt},
    {TFradrObj::kRegId, "TFradrObj", kFradr, {}, Extra::SkNr},
    {TAfskrivningObj::kRegId, "TAfskrivningObj", kAfskrivning},
    {TSkatAmbiObj::kRegId, "TSkatAmbiObj", kSkatAmbi},
    {TSkatObj::kRegId, "TSkatObj", kSkat},
    {TBSkatAmbiObj::kRegId, "TBSkatAmbiObj", kBSkatAmbi},
    {TBSkatObj::kRegId, "TBSkatObj", kBSkat},
    {TVirkTalObj::kRegId, "TVirkTalObj", kVirkTal},
    {THenlaeggelseObj::kRegId, "THenlaeggelseObj", kHenlaeggelse},
    {TIndkomstUdligningObj::kRegId, "TIndkomstUdligningObj", kIndkUdlign},
    {TKorrektionObj::kRegId, "TKorrektionObj", kKorrektion},
};

// An object of the class the caller expects; a field of another class is a fault of the export's tables.
template <class T>
const T& Som(const base::TObjBase& obj) {
  // The cast goes through a pointer so that a mismatch gives null and the message can name the
  // actual class. The result refers to the same object; nothing is copied.
  const auto* t = dynamic_cast<const T*>(&obj);
  if (t == nullptr) throw base::Exception("XML-eksporten: " + obj.ClassNameStr() + " er ikke det forventede felt");
  return *t;
}

const Klasse& KlasseAf(const base::TObjBase& item) {
  const std::uint16_t id = Som<base::TObjStrmBase>(item).GetRegId();
  // The number must match exactly. A derived class with a number of its own does not inherit the
  // row of its base, which is why each addition and disposal class is listed.
  for (const Klasse& k : kKlasser)
    if (k.regId == id) return k;
  throw base::Exception("XML-eksporten kender ikke " + item.ClassNameStr());
}

// The fields of an item under their keys, as the field table gives them.
class Felter : public FieldVisitor {
 public:
  // A value fills linje and an object fills obj, never both from one call. An object's key
  // therefore belongs among the nested parts: Skriv would push its empty linje.
  struct Felt {
    std::string linje;                        // the element line of a value
    // Borrowed from the visited item, which must outlive the collection.
    const base::TObjStrmBase* obj = nullptr;  // a nested object, list or string list
  };

  void Integer(const std::string& key, std::int64_t value) override {
    // The key decides the form before the value is looked at: UdlejBool with 1 becomes true, Dato
    // with -1 becomes 30-12-1899, and RegNr stays a number. A Dato that is no valid date throws
    // here, while the fields are being collected.
    if (ErFlag(key)) felter_[key].linje = XmlElementBool(key, value != 0 ? 1 : 0);
    else if (ErDato32(key)) felter_[key].linje = XmlElementDate(key, static_cast<std::int32_t>(value));
    else felter_[key].linje = XmlElementInt(key, value);
  }
  void Number(const std::string& key, double value) override { felter_[key].linje = XmlElementFloat(key, value); }
  void Text(const std::string& key, const std::string& value) override { felter_[key].linje = XmlElement(value, key); }
  void Object(const std::string& key, const base::TObjStrmBase& obj) override { felter_[key].obj = &obj; }

  // Returns null for an unknown key, which Skriv uses to try the year columns.
  const Felt* Find(const std::string& key) const {
    const auto it = felter_.find(key);
    return it == felter_.end() ? nullptr : &it->second;
  }
  // For keys that must exist: a missing one means that the tables here and the item's own field
  // table disagree, so it throws instead of leaving the element out.
  const Felt& Skal(const std::string& key, const base::TObjBase& item) const {
    const Felt* f = Find(key);
    if (f == nullptr) throw base::Exception("XML-eksporten: " + item.ClassNameStr() + " har intet felt " + key);
    return *f;
  }
  // The element of name, or of its year columns name1, name2, name3.
  void Skriv(Linjer& lines, const std::string& name, const base::TObjBase& item) const {
    // The exact key wins, so Andel1 is found as it stands and gives one line without any search
    // for columns.
    if (const Felt* f = Find(name)) {
      lines.push_back(f->linje);
      return;
    }
    bool fundet = false;
    // Tal with the keys Tal1, Tal2 and Tal3 gives three lines in that order. A column that is not
    // reported is skipped, and one found column is enough.
    for (char c = '1'; c <= '3'; ++c) {
      if (const Felt* f = Find(name + c)) {
        lines.push_back(f->linje);
        fundet = true;
      }
    }
    // Called for its exception only: the name itself was already looked up in vain above.
    if (!fundet) Skal(name, item);
  }

 private:
  // A key reported twice keeps the line of the last report.
  std::map<std::string, Felt, std::less<>> felter_;
};

void SkrivUnder(Linjer& lines, const Under& u, const Felter& felter, const base::TObjBase& item, TState& state) {
  const base::TObjStrmBase* obj = felter.Skal(u.felt, item).obj;
  // A list passes each entry back to XmlWriteItem with its position as number; a single object
  // gets -1, which leaves the number attribute out. Both use the same state, so what a nested item
  // sets is seen by those after it.
  if (u.liste) {
    XmlWriteObjList(lines, u.felt, Som<base::TObjList>(*obj), u.foerste, u.itemNavn,
                    [&state](Linjer& l, const std::string& n, const base::TObjBase& o, std::int32_t i) {
                      XmlWriteItem(l, n, o, i, state);
                    });
  } else {
    XmlWriteItem(lines, u.felt, *obj, -1, state);
  }
}

// Builds the start tag for all classes but TVirkTalObj. A TLonIndkObj with SkNr 12, first in
// LonIndkList, gets listname="LonIndkList" nummer="0" name="12".
std::string StartTag(const Klasse& k, const std::string& name, const base::TObjBase& item, std::int32_t nummer) {
  std::string extra;
  if (k.extra == Extra::SkNr) {
    // Stays 0 when the item is neither of the two types tested below.
    std::uint16_t skNr = 0;
    if (const auto* lon = dynamic_cast<const TLonIndkObj*>(&item)) skNr = lon->SkNr;
    if (const auto* fradr = dynamic_cast<const TFradrObj*>(&item)) skNr = fradr->SkNr;
    extra = "name=\"" + std::to_string(skNr) + "\"";
  } else if (k.extra == Extra::Blank) {
    extra = " ";
  }
  // The incoming name is only a default: a mortgage deed replaces it, so the list name passed for
  // PantebrevListe never reaches the XML.
  std::string navn = name;
  // A mortgage deed names itself by its kind.
  if (const auto* pb = dynamic_cast<const TPanteBrevObj*>(&item))
    navn = pb->FType == 3 ? "FinansKontrakt" : "Pantebrev";
  return XmlAttributes(k.tag, navn, nummer, extra);
}

// Opens two elements, EjerPerson and the business inside it, and closes neither. XmlWriteItem adds
// the common fields and the notes and then ends both, the inner one first.
void SkrivVirkTal(Linjer& lines, const std::string& name, const TVirkTalObj& virk, std::int32_t nummer, TState& state,
                  const Klasse& k, const Felter& felter) {
  // Only shares of 100 and 0 choose a person; any other share keeps the current one. Shares of
  // 100, 50 and 0 in a row give persons 1, 1 and 2. A first business with 50 gets the person left
  // in the state by the TPersonObj elements written earlier.
  if (virk.Andel1 == 100) state.SetPerson(1);
  if (virk.Andel1 == 0) state.SetPerson(2);
  // Has to come before the IsVirksomhedOverfoertFraVirk line, which is true exactly when this
  // number is 0.
  state.SetUnikNr(virk.UnikNr);
  lines.push_back("<EjerPerson person=\"" + std::to_string(state.Person) + "\" >");
  lines.push_back(XmlAttributes(k.tag, name, nummer, ""));
  lines.push_back(XmlElementBool("IsVirksomhedOverfoertFraVirk", state.ErUnikNrNul() ? 1 : 0));
  for (const char* f : k.felter) felter.Skriv(lines, f, virk);
}

// Writes the figures in pairs: for each kind the element of person 1 and then that of person 2,
// the digit after the kind's name being the person and not a year column.
void SkrivTal(Linjer& lines, const std::string& name, const TExAarTalObj& tal) {
  const TXMLHelper h("TExAarTalObj", "", -1, name);
  lines.push_back(h.StartTag);
  lines.push_back(XmlElementBool("Transfered", tal.Transfered));
  for (int kind = 0; kind < TExAarTalObj::kKinds; ++kind) {
    const std::string navn = TExAarTalObj::kKindNames[static_cast<std::size_t>(kind)];
    for (int person = 1; person <= 2; ++person)
      lines.push_back(XmlElementFloat(navn + std::to_string(person), tal.GetTal(person, kind)));
  }
  lines.push_back(h.EndTag);
}

using ListeFelt = std::unique_ptr<base::TObjList> TRKundeObj::*;

// One top-level list of the customer. The member pointer lets a loop write lists held in different
// fields, so the order of the rows is the order in the XML.
struct RodListe {
  const char* navn;
  ListeFelt felt;
  std::int32_t foerste;
  const char* itemNavn;
};

using PersonListe = std::unique_ptr<base::TObjList> TPersonObj::*;

// Binds the shared state to the item writer, whose signature has no room for it.
void SkrivListe(Linjer& lines, const char* navn, const base::TObjList& liste, std::int32_t foerste,
                const char* itemNavn, TState& state) {
  XmlWriteObjList(lines, navn, liste, foerste, itemNavn,
                  [&state](Linjer& l, const std::string& n, const base::TObjBase& o, std::int32_t i) {
                    XmlWriteItem(l, n, o, i, state);
                  });
}

void XmlWritePersonObj(Linjer& lines, const TPersonObj& person, int number, TState& state) {
  // A person number of 0 writes nothing at all, not even the element.
  if (number == 0) return;
  // Also the starting value for businesses whose share names no person, since the persons are
  // written before VirkTalListe.
  state.SetPerson(number);
  lines.push_back("<TPersonObj name=\"Person\" person=\"" + std::to_string(number) + "\" >");
  // A person's lists are written from position 0, while the asset lists of the customer start at
  // 1. An empty item name gives the entries the name of the list.
  auto liste = [&](const char* navn, const std::unique_ptr<base::TObjList>& l, const char* itemNavn) {
    SkrivListe(lines, navn, *l, 0, itemNavn, state);
  };
  liste("LonIndkList", person.LonIndkList, "");
  liste("SoIndkList", person.SoIndkList, "");
  liste("PersGoderList", person.PersGoderList, "");
  liste("JubiIndkListe", person.JubiIndkListe, "JubiIndk");
  // The single objects stand between the lists in fixed places and have no number. They are
  // dereferenced unchecked, so a person must have all of them.
  XmlWriteItem(lines, "ForskudtIndkObj", *person.ForskudtIndkObj, -1, state);
  liste("LignFradrList", person.LignFradrList, "");
  liste("PersFradrList", person.PersFradrList, "");
  liste("AfskrivningList", person.AfskrivningList, "");
  XmlWriteItem(lines, "SkatAmbiObj", *person.SkatAmbiObj, -1, state);
  XmlWriteItem(lines, "SkatObj", *person.SkatObj, -1, state);
  XmlWriteItem(lines, "BSkatAmbiObj", *person.BSkatAmbiObj, -1, state);
  XmlWriteItem(lines, "BSkatObj", *person.BSkatObj, -1, state);
  lines.push_back("</TPersonObj>");
}

void XmlWriteRKundeObj(Linjer& lines, const TRKundeObj& k, TState& state) {
  const TXMLHelper h("TRKundeObj", "", -1, "TRKundeObj");
  lines.push_back(h.StartTag);
  lines.push_back(XmlElement(k.KundeNavn, "KundeNavn"));
  // The customer's own dates are day numbers from 1900 and need the word date form; the Dato
  // fields of the items count from 1600.
  lines.push_back(XmlElementWordDate("OprDato", k.OprDato));
  lines.push_back(XmlElement(k.OprOpr, "OprOpr"));
  lines.push_back(XmlElementWordDate("RetDato", k.RetDato));
  lines.push_back(XmlElement(k.RetOpr, "RetOpr"));
  lines.push_back(XmlElement(k.Kommentar, "Kommentar"));
  lines.push_back(XmlElementInt("Version", k.Version));
  lines.push_back(XmlElementInt("DataVersion", k.DataVersion));
  lines.push_back(XmlElementInt("KonvVersion", k.KonvVersion));
  lines.push_back(XmlElementBool("UnlockExYear", k.UnlockExYear));
  lines.push_back(XmlElementBool("HasBeenUnlocked", k.HasBeenUnlocked));
  lines.push_back(XmlElementBool("PromptKonvert", k.PromptKonvert));
  XmlWriteObjStringList(lines, "TeksterList", *k.TeksterList);
  // Person 2 comes last and leaves the state at person 2 for the lists that follow.
  XmlWritePersonObj(lines, k.GetPerson(1), 1, state);
  XmlWritePersonObj(lines, k.GetPerson(2), 2, state);
  // All of these begin at position 1, so entry 0 is left out and the numbers in the XML start at
  // 1. The entries of AktieListe keep the list's name, while those of PantebrevListe are renamed
  // in StartTag.
  static constexpr RodListe kAktiver[] = {
      {"EjendomsListe", &TRKundeObj::EjendomsListe, 1, "Ejendom"},
      {"BankMlmListe", &TRKundeObj::BankMlmListe, 1, "BankMlm"},
      {"KontantListe", &TRKundeObj::KontantListe, 1, "Kontant"},
      {"DivGaeldListe", &TRKundeObj::DivGaeldListe, 1, "DivGaeld"},
      {"TilgodeListe", &TRKundeObj::TilgodeListe, 1, "Tilgode"},
      {"UbeskattetListe", &TRKundeObj::UbeskattetListe, 1, "Ubeskattet"},
      {"ForbrugListe", &TRKundeObj::ForbrugListe, 1, "Forbrug"},
      {"AnpartsListe", &TRKundeObj::AnpartsListe, 1, "Anpart"},
      {"PrioritetsListe", &TRKundeObj::PrioritetsListe, 1, "Prioritet"},
      {"ObligationsListe", &TRKundeObj::ObligationsListe, 1, "Obligation"},
      {"AktieListe", &TRKundeObj::AktieListe, 1, ""},
      {"PantebrevListe", &TRKundeObj::PantebrevListe, 1, ""},
      {"InvesteringsListe", &TRKundeObj::InvesteringsListe, 1, "Investering"},
      {"AktivListe", &TRKundeObj::AktivListe, 1, "Aktiv"},
  };
  // The first star follows the list pointer held in the member that felt selects; each list must
  // exist, though it may be empty.
  for (const RodListe& l : kAktiver) SkrivListe(lines, l.navn, *(k.*l.felt), l.foerste, l.itemNavn, state);
  SkrivTal(lines, "ExAarTal", *k.ExAarTal);
  // Written from position 0, unlike the lists in the table above. It is the only list here whose
  // items are given an EjerPerson element around them.
  SkrivListe(lines, "VirkTalListe", *k.VirkTalListe, 0, "VirkTal", state);
  SkrivTal(lines, "NuAarTal", *k.NuAarTal);
  XmlWriteObjStringList(lines, "SelectedPrint", *k.SelectedPrint);
  SkrivListe(lines, "HenlagtListe", *k.HenlagtListe, 0, "Henlagt", state);
  SkrivListe(lines, "IndkUdlignList", *k.IndkUdlignList, 0, "", state);
  // The two correction lists leave out position 0 again, in contrast to HenlagtListe and
  // IndkUdlignList just above.
  SkrivListe(lines, "Korrektion214List", *k.Korrektion214List, 1, "", state);
  SkrivListe(lines, "Korrektion502List", *k.Korrektion502List, 1, "", state);
  XmlWriteObjStringList(lines, "ArbejdsplanList", *k.ArbejdsplanList);
  lines.push_back(XmlElement(k.ValgtArbejdsplan, "ValgtArbejdsplan"));
  lines.push_back(h.EndTag);
}

}  // namespace

// Writes one item in full: start tag, the class's own fields, the four common fields, notes and
// nested parts, and the end tag. It calls itself through SkrivUnder, so a property brings its
// rental object and that object's income and expense lines with it.
void XmlWriteItem(Linjer& lines, const std::string& name, const base::TObjBase& item, std::int32_t nummer,
                  TState& state) {
  const Klasse& k = KlasseAf(item);
  const auto* basis = dynamic_cast<const TBasisObj*>(&item);
  if (basis == nullptr) throw base::Exception("XML-eksporten kender ikke " + item.ClassNameStr());
  Felter felter;
  // Collects everything before the first line is pushed, so an invalid date in this item throws
  // before its start tag is written.
  basis->VisitFields(felter);

  const std::string tag = k.tag;
  if (const auto* virk = dynamic_cast<const TVirkTalObj*>(&item)) {
    SkrivVirkTal(lines, name, *virk, nummer, state, k, felter);
  } else {
    lines.push_back(StartTag(k, name, item, nummer));
    if (k.prHandel) lines.push_back("<PRHandel>True</PRHandel>");
    for (const char* f : k.felter) felter.Skriv(lines, f, item);
  }
  // The fields common to all items. They are not in the class tables, where they would be written
  // twice, and each exported class must report them, since Skriv throws on a missing one.
  for (const char* f : {"BilagNr", "NoteBool", "Transfered", "Finished"}) felter.Skriv(lines, f, item);
  // Kept as a function because its place varies: before the nested parts for most classes, after
  // them where noterSidst is set, as for TAktivObj.
  const auto noter = [&] {
    XmlWriteObjStringList(lines, "NoteObj", Som<base::TObjStringList>(*felter.Skal("NoteObj", item).obj));
  };
  if (!k.noterSidst) noter();
  // Nested parts follow the item's own fields. For a bank account with RenteSpecBool 0 the part is
  // skipped without a trace, even though the object was collected.
  for (const Under& u : k.under) {
    // The interest breakdown only when the account says it is specified.
    if (const auto* bank = dynamic_cast<const TBankMlmObj*>(&item); bank != nullptr && bank->RenteSpecBool == 0)
      continue;
    SkrivUnder(lines, u, felter, item, state);
  }
  if (k.noterSidst) noter();
  // Uses the tag of the table row, as the start tag did; for a share that is Aktie, not the class
  // name.
  lines.push_back("</" + tag + ">");
  // Ends the wrapper that SkrivVirkTal opened around the business.
  if (dynamic_cast<const TVirkTalObj*>(&item) != nullptr) lines.push_back("</EjerPerson>");
}

// Each export starts with a fresh state, so nothing carries over from the customer before. The
// lines are added after those already in the vector.
void SkrivKundeSomXml(Linjer& lines, const TRKundeObj& kunde) {
  TState state;
  XmlWriteRKundeObj(lines, kunde, state);
}

// Appends the lines to the file as one block and returns true only when all bytes were accepted.
// The caller's aarsag is set on failure only and may be null.
bool SkrivXmlFil(const std::string& fileName, const Linjer& lines, bool withDeclaration, std::string* aarsag) {
  const auto fejl = [&](const std::string& tekst) {
    if (aarsag != nullptr) *aarsag = tekst;
    return false;
  };
  const std::string sti = platform::resolvePathCase(fileName);
  platform::File fil;
  // Appended to, never through a link, and only to a file of this user.
  int rc =
      fil.open(sti, platform::FileAccess::Write, platform::FileShare::DenyWrite, platform::FileDisposition::Append);
  if (rc != platform::oserror::kOk) {
    // A specific explanation is preferred; the general message with the error number is used when
    // that text is empty.
    if (std::string afvist = platform::refusedFileText(sti, rc); !afvist.empty()) return fejl(afvist);
    return fejl("Filen " + fileName + " kan ikke åbnes til skrivning (fejl " + std::to_string(rc) + ").");
  }
  std::int64_t foer = 0;
  try {
    // The size before writing decides three things: whether a declaration may be written, whether
    // a blank line follows, and where to cut if the write fails.
    foer = fil.size();
  } catch (const std::exception& e) {
    return fejl("Filen " + fileName + " kan ikke skrives: " + e.what());
  }
  std::string tekst;
  // A declaration is only valid at the very start of a file, so it is left out when the file
  // already has content, and also when there is nothing to write after it.
  if (foer == 0 && withDeclaration && !lines.empty()) tekst += "<?xml version=\"1.0\" encoding=\"Windows-1252\"?>\r\n";
  for (const std::string& l : lines) {
    tekst += l;
    tekst += "\r\n";
  }
  // The blank line goes after the appended block, not between it and the earlier content.
  if (foer > 0) tekst += "\r\n";
  // The whole text is converted first and written with one call, so its length in bytes is known
  // and a short write can be detected.
  const std::string bytes = platform::utf8ToCp1252(tekst);
  bool skrevet = false;
  std::string grund;
  try {
    // Fewer bytes written than asked for counts as failure, just as an exception does.
    skrevet =
        fil.write(bytes.data(), static_cast<std::int64_t>(bytes.size())) == static_cast<std::int64_t>(bytes.size());
    if (!skrevet) grund = "disken er fuld";
  } catch (const std::exception& e) {
    skrevet = false;
    grund = e.what();
  }
  if (!skrevet) {
    // What was there before stays; the cut document goes.
    try {
      // If the file held 500 bytes and 300 of 1000 new ones were written, it is cut back to 500. A
      // file that was empty or new remains as an empty file. An error in the cutting is swallowed
      // so that the reason for the failed write is the one reported.
      fil.truncate(foer);
    } catch (const std::exception&) {}
    return fejl("Filen " + fileName + " kunne ikke skrives helt: " + grund);
  }
  return true;
}

// Builds the complete document in memory and then writes it. Table mismatches and invalid dates
// surface as exceptions from the building step and become a message in aarsag, with the target
// file untouched.
bool EksporterXml(const TRKundeObj& kunde, const std::string& maal, std::string* aarsag) {
  Linjer lines;
  try {
    SkrivKundeSomXml(lines, kunde);
  } catch (const std::exception& e) {
    // Nothing is written before the document is whole.
    if (aarsag != nullptr) *aarsag = std::string("Regnskabsdata kunne ikke skrives som XML: ") + e.what();
    return false;
  }
  // No declaration is asked for, so the output to a new file begins directly with the TRKundeObj
  // element.
  return SkrivXmlFil(maal, lines, false, aarsag);
}

}  // namespace quarel::accounting::xml
