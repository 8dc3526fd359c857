/*
 * Holds a record of foreign income together with its lists of itemised lines, copies and streams
 * both, and exports them as XML. The lists lie in one flat array, and listeIndeks turns component,
 * person and field into the position, which is also their order in the stream. The stream
 * constructor and Save must keep the same sequence: base part, record bytes, lists. SaveToXml
 * walks the components and persons with income, lets skrivLoen or skrivLand write the fields
 * through a UdlandXml bound to one block and person, and then adds the lists that have lines.
 */
#include "customer_data/udland_obj.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/log.h"
#include "customer_data/skat_hjaelp.h"

namespace quarel::customer_data {

using base::TStrmDskObj;

namespace {

// Ties a list to its tax field number and to the id of its element in the XML.
struct ListeNavn {
  std::uint16_t feltNr;
  std::string_view xmlId;
};

// The position in the table is the field index felt, and both tables follow the same order. That
// index also picks the stored list, so reordering a table would put existing lists under the wrong
// number and id.
constexpr std::array<ListeNavn, TSUdlandObj::kFelterPrPerson> kLoenLister{{
    {16006, "StdFrdrPos"}, {16008, "AndrFrdPos"}, {16080, "KostPos"}, {16089, "LogiPos"}, {16081, "BefordrPos"}}};
constexpr std::array<ListeNavn, TSUdlandObj::kFelterPrPerson> kLandLister{{
    {16043, "LIStdLnPos"}, {16045, "LIAndrPos"}, {16070, "LIKostPos"}, {16095, "LILogiPos"}, {16071, "LIBefordrPos"}}};

// Checks nothing: felt must be in range, and every component that is not a wage component gets the
// country table. ListeFeltNr tests through listeIndeks first.
const ListeNavn& listeNavn(int komponent, int felt) {
  return (udland::ErLoenKomponent(komponent) ? kLoenLister : kLandLister)[static_cast<std::size_t>(felt)];
}

}  // namespace

// Returns -1 for a person other than 1 or 2, a field out of range or a component without lists,
// such as 3. Liste and ListeFeltNr rely on this as their only range check.
int TSUdlandObj::listeIndeks(int komponent, int person, int felt) {
  if ((person != 1 && person != 2) || felt < 0 || felt >= kFelterPrPerson) return -1;
  int k;  // 0 and 1 for components 1 and 2, 2..17 for 4..19
  if (udland::ErLoenKomponent(komponent))
    k = komponent - 1;
  else if (udland::ErLandKomponent(komponent))
    k = komponent - 2;
  else
    return -1;
  // Component 4, person 2, field 3 with five fields per person: k = 2, so (2 * 2 + 1) * 5 + 3 =
  // 28. The last place, component 19, person 2, field 4, is (17 * 2 + 1) * 5 + 4 = 179. Changing
  // the formula changes the meaning of lists already saved.
  return (k * 2 + (person - 1)) * kFelterPrPerson + felt;
}

TSUdlandObj::TSUdlandObj() {
  // Every place gets a list, empty at first, because CopyTo and Save dereference them all without
  // a test.
  for (auto& l : lister_) l = std::make_unique<TSSpcFelt0Obj>();
}

// Mirrors Save step by step. The record is read as raw bytes, so its size and layout are the
// stored format, and a change to either makes earlier streams unreadable as they stand.
TSUdlandObj::TSUdlandObj(TStrmDskObj& s) : TPrvdBaseObj(s) {
  s.Read(rec_.Bytes().data(), static_cast<std::int32_t>(kUdlandRecBytes));
  for (auto& l : lister_) l = s.ReadNextIDAs<TSSpcFelt0Obj>(TSSpcFelt0Obj::kRegId);
}

// The list stays owned by this object, so the pointer must not be deleted or kept beyond it. It
// can be changed even through a const object. Null means the arguments name no list.
TSSpcFelt0Obj* TSUdlandObj::Liste(int komponent, int person, int felt) const {
  const int i = listeIndeks(komponent, person, felt);
  return i < 0 ? nullptr : lister_[static_cast<std::size_t>(i)].get();
}

std::uint16_t TSUdlandObj::ListeFeltNr(int komponent, int felt) {
  // Person 1 merely satisfies the range check, as the number is the same for both persons. Field 2
  // gives 16080 for component 1 and 16070 for component 4; invalid arguments give 0.
  if (listeIndeks(komponent, 1, felt) < 0) return 0;
  return listeNavn(komponent, felt).feltNr;
}

void TSUdlandObj::CopyTo(base::TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  auto& d = CastDest<TSUdlandObj>(dest);
  d.rec_ = rec_;
  // The lists are cloned, so a later change in the copy does not reach the source. The lists dest
  // held before are released by the assignment.
  for (std::size_t i = 0; i < lister_.size(); ++i) d.lister_[i] = base::CloneAs(*lister_[i]);
}

void TSUdlandObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdBaseObj::WriteTxt(f, indent);
  TxtLinje(f, indent, "UdlandType-udskrift ikke implementeret");
}

void TSUdlandObj::Save(TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  s.Write(rec_.Bytes().data(), static_cast<std::int32_t>(kUdlandRecBytes));
  for (const auto& l : lister_) l->Save(s);
}

// ---- XML export

namespace {

// The texts of the relief kinds of a country component.
std::string lempelsesform(int komponent, int art) {
  // Component 4 overrides the relief kind. For the others 1 and 2 share one text, and a kind not
  // listed, 0 included, gives the empty text.
  if (komponent == 4) return "LL33";
  switch (art) {
    case 1:
    case 2: return "Exemption";
    case 3: return "Credit";
    case 4: return "Dansk";
    case 5: return "Match";
    case 6: return "Subdk";
    case 7: return "LL33";
    case 8: return "LL33A1";
    case 9: return "LL33A2";
    default: return "";
  }
}

// Binds the writer to one block and one person, so that the functions below need only name an id
// and an offset in the block. It keeps references to the transformer and the mapper, which must
// outlive it.
class UdlandXml {
 public:
  UdlandXml(base::TXmlTransformer& xml, const base::TXmlMapper& mapper, ConstUdlandBlok blok, int person)
      : xml_(xml), mapper_(mapper), felter_(xml, mapper), blok_(blok), p_(person) {}

  // The person's part-year value rounded to whole kroner, halves to the even neighbour; left out when 0.
  void Beloeb(const std::string& id, std::size_t felt) {
    // The amount goes straight to the transformer rather than through felter_, so the mapper is
    // asked here whether it wants the field.
    if (!mapper_.AcceptField(id)) return;
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4, and 0.4 becomes 0.
    xml_.AddAttrsFloat("Felt", {{"id", id}, {"type", "P"}}, false, std::nearbyint(blok_.Beloeb(felt, p_, 1)));
  }
  // Written in the order given, so the lists in skrivLoen and skrivLand fix the order of the
  // elements.
  void Beloeb(std::initializer_list<std::pair<const char*, std::size_t>> felter) {
    for (const auto& [id, felt] : felter) Beloeb(id, felt);
  }
  void JaNej(const std::string& id, std::size_t felt) { felter_.Bool(id, blok_.PersonByte(felt, p_) != 0); }
  void JaNej(std::initializer_list<std::pair<const char*, std::size_t>> felter) {
    for (const auto& [id, felt] : felter) JaNej(id, felt);
  }
  void Heltal(const std::string& id, std::size_t felt) { felter_.Int(id, blok_.PersonHeltal(felt, p_)); }
  // For a byte the caller has already fetched, whether it belongs to the person or to the whole
  // component.
  void Tal(const std::string& id, std::uint8_t v) { felter_.Int(id, v); }
  void Datoer(std::size_t fra, std::size_t til) {
    felter_.Date("PerioFra", blok_.Dato(fra, p_));
    felter_.Date("PerioTil", blok_.Dato(til, p_));
  }
  bool Sat(std::size_t felt) const { return blok_.PersonByte(felt, p_) != 0; }

  XmlFelter& Felter() { return felter_; }
  ConstUdlandBlok Blok() const { return blok_; }
  int Person() const { return p_; }

 private:
  base::TXmlTransformer& xml_;
  const base::TXmlMapper& mapper_;
  XmlFelter felter_;
  ConstUdlandBlok blok_;
  int p_;
};

// Employer and residence flags, written alike by both kinds of component.
void skrivArbejdsgiver(UdlandXml& x, std::size_t privat, std::size_t offentlig, std::size_t hjemme,
                       std::size_t fast, std::size_t udlejet) {
  x.JaNej({{"PrivatArbejdsgiver", privat}, {"OffentligArbejdsgiver", offentlig}, {"HjemmeHoerende", hjemme},
           {"FastDriftssted", fast}});
  // Derived, with no byte of its own: true only when neither of the two flags is set. The Ja and
  // Nej elements below likewise come from one byte, so exactly one of each pair is true.
  x.Felter().Bool("HverkenHjemmeHoerendeEllerFastDriftssted", !x.Sat(hjemme) && !x.Sat(fast));
  x.Felter().Bool("ArbejdsudlejetJa", x.Sat(udlejet));
  x.Felter().Bool("ArbejdsudlejetNej", !x.Sat(udlejet));
}

// The offsets come from namespace loen and fit only the blocks of components 1 and 2; a country
// block read with them would give other fields.
void skrivLoen(UdlandXml& x, int komponent) {
  using namespace loen;
  const ConstUdlandBlok b = x.Blok();
  x.Felter().Str("Land", b.Tekst(kLand, kLandTegn));
  x.Datoer(kPerioFra, kPerioTil);
  x.JaNej("SocBidrag", kSocBidrag);
  x.Beloeb({{"BdrPlLnFr", kBdrPlLnFr}, {"ArbmBdrLn", kArbmBdrLn}, {"BdrPlLnEf", kBdrPlLnEf}, {"BruttLn", kBruttLn},
            {"StdFrdr", kStdFrdr}, {"Forsikr", kForsikr}, {"AndrFrd", kAndrFrd}, {"BundFrd", kBundFrd},
            {"Kost", kKost}, {"Logi", kLogi}, {"Befordr", kBefordr}});
  x.Heltal("StdFrdrPos", kStdFrdrPos);
  x.Heltal("AndrFrdPos", kAndrFrdPos);
  x.Heltal("KostPos", kKostPos);
  x.Heltal("LogiPos", kLogiPos);
  x.Heltal("BefordrPos", kBefordrPos);
  x.JaNej("TastetBdrPlLnFr", kTastetBdrPlLnFr);
  // Follows from the component number alone. Only 1 and 2 come here, so exactly one of the two is
  // true.
  x.Felter().Bool("LL33AJa", komponent == 1);
  x.Felter().Bool("LL33ANej", komponent == 2);
  x.Felter().Bool("DKSocSikretJa", x.Sat(kDKSocSikret));
  x.Felter().Bool("DKSocSikretNej", !x.Sat(kDKSocSikret));
  x.JaNej({{"DKArbejdsgiver", kDKArbejdsgiver}, {"UdlArbejdsgiver", kUdlArbejdsgiver}});
  skrivArbejdsgiver(x, kPrivatArbejdsgiver, kOffentligArbejdsgiver, kHjemmeHoerende, kFastDriftssted, kArbejdsudlejet);
  x.Beloeb({{"OblSocB", kOblSocB}, {"AMBidrIndeh", kAMBidrIndeh}, {"EngangsIndt", kEngangsIndt},
            {"EngangsUdg", kEngangsUdg}, {"ArbAdmKPens", kArbAdmKPens}, {"EjBdrPlLn", kEjBdrPlLn}});
  // Also fixed by the component, so lempelsesform is not asked: 1 gives "LL33A1" and 2 gives
  // "LL33A3".
  x.Felter().Str("LempelsesformLoenLand", komponent == 1 ? "LL33A1" : "LL33A3");
}

// A row of the table in skrivLempelsesformer: element is written when one of the amounts in beloeb
// is positive. As 0 switches pensInfo and sats off, neither can name a field at offset 0.
struct Lempelsesform {
  const char* element;
  std::vector<std::size_t> beloeb;
  bool fastCredit;  // kind 3 whatever the component's relief kind
  // The "Danish" condition: a pension code of 1, or a treaty rate of 0 outside component 4.
  std::size_t pensInfo;  // 0: none
  std::size_t sats;      // 0: none
};

void skrivLempelsesformer(UdlandXml& x, int komponent) {
  using namespace land;
  const ConstUdlandBlok b = x.Blok();
  // The rows are written in this order. Both dividend rows test the same rate, kMxUdbtt.
  const Lempelsesform former[] = {
      {"LempelsesformLoenLand", {kLnBdrPlFr}, false, 0, 0},
      {"LempelsesformBestyrelseshonorarLand", {kPIBestHonorarFr}, false, 0, 0},
      {"LempelsesformPrivPensionLand", {kPIPensionPrivat}, false, kPensInfoPrivat, 0},
      {"LempelsesformSocPensionLand", {kPIPensionSocial}, false, kPensInfoSocial, 0},
      {"LempelsesformOffPensionLand", {kPIPensionOffentlig}, false, kPensInfoOffentlig, 0},
      {"LempelsesformRoyaltyLand", {kPIRlty}, true, 0, kMxRlty},
      {"LempelsesformAndenPIMAMLand", {kAndnBdrPlFr}, false, 0, 0},
      {"LempelsesformAndenPIUAMLand", {kPIAndnEjBdrPl}, false, 0, 0},
      {"LempelsesformRenterLand", {kKIRntInd, kKIRntUdg}, true, 0, kMxRntIndtgtr},
      {"LempelsesformUdbytterKILand", {kKIUdbtt}, true, 0, kMxUdbtt},
      {"LempelsesformAndenKILand", {kKIAndn, kKIAndrFrdr, kKIndkomstFraEjd}, false, 0, 0},
      {"LempelsesformUdbytterAILand",
       {kAKUdbytteNot, kAKAndenNot, kAKUdbytteDKDepot, kAKUdbytteUNot, kAKAndenUNot},
       true,
       0,
       kMxUdbtt},
      {"LempelsesformVirksomhedIndkLand",
       {kPIVrkOv, kPIVrkRnt, kPIVrkKnt, kVOKptlAfkst, kVOIndkVrkshsOrd, kVORntKrrktn},
       false,
       0,
       0},
  };
  for (const Lempelsesform& f : former) {
    // One positive amount is enough, in either of the two values Beloeb holds for the person, and
    // nothing is netted: 100 and -300 still write the element, while zero and negative amounts
    // alone do not.
    bool positiv = false;
    for (std::size_t felt : f.beloeb)
      positiv = positiv || b.Beloeb(felt, x.Person(), 1) > 0 || b.Beloeb(felt, x.Person(), 2) > 0;
    if (!positiv) continue;
    // The pension code applies in component 4 too, while the rate condition does not.
    const bool dansk = (f.pensInfo != 0 && b.Byte(f.pensInfo) == 1) ||
                       (f.sats != 0 && b.Heltal(f.sats) == 0 && komponent != 4);
    // With kIndkLempelse 1 in component 7, a wage row gives "Exemption". A royalty row gives
    // "Credit" at a rate of 10 and "Dansk" at a rate of 0. In component 4 the royalty row gives
    // "LL33" at either rate.
    x.Felter().Str(f.element, dansk ? "Dansk" : lempelsesform(komponent, f.fastCredit ? 3 : b.Byte(kIndkLempelse)));
  }
}

void skrivLand(UdlandXml& x, int komponent, std::uint8_t ordning) {
  using namespace land;
  const ConstUdlandBlok b = x.Blok();
  const int p = x.Person();
  x.Datoer(kPerioFra, kPerioTil);
  x.Felter().Str("Land", b.Tekst(kLand, kLandTegn));
  x.Felter().Int("LandId", b.Heltal(kLandId));
  // Country, relief kind and rates are kept once per component, so the sections of both persons
  // carry the same values.
  x.Tal("IndkLempelse", b.Byte(kIndkLempelse));
  x.Felter().Int("MxUdbtt", b.Heltal(kMxUdbtt));
  x.Felter().Int("MxRntIndtgtr", b.Heltal(kMxRntIndtgtr));
  x.Felter().Int("MxRlty", b.Heltal(kMxRlty));
  x.JaNej("SocBidrag", kSocBidrag);
  x.Beloeb({{"LnBdrPlFr", kLnBdrPlFr}, {"LnArbmBdr", kLnArbmBdr}, {"LnBdrPlEf", kLnBdrPlEf}, {"PILn", kPILn}});
  x.JaNej("PIVrkBdrBrgn", kPIVrkBdrBrgn);
  // The persons' texts lie 12 bytes apart: person 1 reads at kPIVrkSeNr, person 2 at kPIVrkSeNr +
  // 12.
  x.Felter().Str("PIVrkSeNr", b.Tekst(kPIVrkSeNr + 12 * static_cast<std::size_t>(p - 1), kPIVrkSeNrTegn));
  x.Beloeb({{"PIVrkOvBrt", kPIVrkOvBrt}, {"PIVrkOvBdr", kPIVrkOvBdr}, {"PIVrkOv", kPIVrkOv}, {"PIVrkRnt", kPIVrkRnt},
            {"PIVrkKnt", kPIVrkKnt}, {"PIAndnEjBdrPl", kPIAndnEjBdrPl}, {"KIUdbtt", kKIUdbtt},
            {"KIRntInd", kKIRntInd}, {"KIRntUdg", kKIRntUdg}, {"PIRlty", kPIRlty}, {"KIAndn", kKIAndn},
            {"KIAndrFrdr", kKIAndrFrdr}});
  // Taken from the unrounded amounts and not rounded here, so it can differ from the difference of
  // the two elements above: 10.4 and 3.3 go out as 10 and 3, but the sum is 7.1.
  x.Felter().Float("KIAndenSum", b.Beloeb(kKIAndn, p, 1) - b.Beloeb(kKIAndrFrdr, p, 1));
  x.Beloeb({{"LIStdLn", kLIStdLn}, {"LIArbjdsLsh", kLIArbjdsLsh}, {"LIAndr", kLIAndr}});
  // The same offsets go out under different ids for 1 and 2, and kVORntKrrktn only for 1. Any
  // other value writes none of them.
  if (ordning == 1)
    x.Beloeb({{"VOKptlAfkstVSO", kVOKptlAfkst}, {"VOIndkVrkshsOrdVSO", kVOIndkVrkshsOrd},
              {"VORntKrrktnVSO", kVORntKrrktn}});
  else if (ordning == 2)
    x.Beloeb({{"VOKptlAfkstKAO", kVOKptlAfkst}, {"VOIndkVrkshsOrdKAO", kVOIndkVrkshsOrd}});
  x.Beloeb({{"SKBtltIndkSkt", kSKBtltIndkSkt}, {"LIBund", kLIBund}, {"AKUdbytteNot", kAKUdbytteNot},
            {"AKAndenNot", kAKAndenNot}, {"SKBtltIndkSktVrk", kSKBtltIndkSktVrk}, {"AKIndeholdt", kAKIndeholdt},
            {"PIPensionPrivat", kPIPensionPrivat}, {"dPIUdbytteNAkt", kDPIUdbytteNAkt}, {"LIKost", kLIKost},
            {"LILogi", kLILogi}, {"LIBefordr", kLIBefordr}, {"AKBerUdbSkat", kAKBerUdbSkat},
            {"AKBenUdbSkat", kAKBenUdbSkat}});
  x.Tal("AKMetode", b.PersonByte(kAKMetode, p));
  // Fields 672 to 674 have no offsets of their own here; they follow 671 in steps of 32 bytes, in
  // both groups.
  x.Beloeb({{"KIVrdStgnPens", kKIVrdStgnPens}, {"FOFelt671", kFOFelt671}, {"FOFelt672", kFOFelt671 + 32},
            {"FOFelt673", kFOFelt671 + 64}, {"FOFelt674", kFOFelt671 + 96}, {"FOVrkFelt671", kFOVrkFelt671},
            {"FOVrkFelt672", kFOVrkFelt671 + 32}, {"FOVrkFelt673", kFOVrkFelt671 + 64},
            {"FOVrkFelt674", kFOVrkFelt671 + 96}, {"CFCIndk", kCFCIndk}, {"CFCSelskSkat", kCFCSelskSkat}});
  x.Heltal("LIStdLnPos", kLIStdLnPos);
  x.Heltal("LIAndrPos", kLIAndrPos);
  x.Heltal("LIKostPos", kLIKostPos);
  x.Heltal("LILogiPos", kLILogiPos);
  x.Heltal("LIBefordrPos", kLIBefordrPos);
  x.JaNej({{"TastetLnBdrPlFr", kTastetLnBdrPlFr}, {"TastetAndnBdrPlFr", kTastetAndnBdrPlFr}});
  x.Felter().Bool("DKSocSikretJa", x.Sat(kDKSocSikret));
  x.Felter().Bool("DKSocSikretNej", !x.Sat(kDKSocSikret));
  x.JaNej({{"DKArbejdsgiver", kDKArbejdsgiver}, {"UdlArbejdsgiver", kUdlArbejdsgiver}});
  // The pension codes are one byte for the component, read with Byte; the method codes beside them
  // are kept per person and need PersonByte.
  x.Tal("PensInfoPrivat", b.Byte(kPensInfoPrivat));
  x.Tal("UdbytteMetode", b.PersonByte(kUdbytteMetode, p));
  x.Tal("RenteMetode", b.PersonByte(kRenteMetode, p));
  x.Tal("RoyaltyMetode", b.PersonByte(kRoyaltyMetode, p));
  x.Tal("PensInfoSocial", b.Byte(kPensInfoSocial));
  x.Tal("PensInfoOffentlig", b.Byte(kPensInfoOffentlig));
  x.Beloeb({{"OblSocB", kOblSocB},
            {"SKBtltIndkSktUdb", kSKBtltIndkSktUdb},
            {"SKBtltIndkSktRnt", kSKBtltIndkSktRnt},
            {"SKBtltIndkSktRlt", kSKBtltIndkSktRlt},
            {"AMBidrIndeh", kAMBidrIndeh},
            {"EngangsIndt", kEngangsIndt},
            {"EngangsUdg", kEngangsUdg},
            {"SKBtltIndkSktKap", kSKBtltIndkSktKap},
            {"ArbAdmKPens", kArbAdmKPens},
            {"AKUdbytteDKDepot", kAKUdbytteDKDepot},
            {"AKIndeholdtDKDepot", kAKIndeholdtDKDepot},
            {"AndnBdrPlFr", kAndnBdrPlFr},
            {"AndnArbmBdr", kAndnArbmBdr},
            {"AKUdbytteUNot", kAKUdbytteUNot},
            {"AKAndenUNot", kAKAndenUNot},
            {"PIBestHonorarFr", kPIBestHonorarFr},
            {"PIPensionSocial", kPIPensionSocial},
            {"PIPensionOffentlig", kPIPensionOffentlig},
            {"KIndkomstFraEjd", kKIndkomstFraEjd},
            {"SKBtltSkatFraEjd", kSKBtltSkatFraEjd},
            {"Felt672FraEjd", kFelt672FraEjd},
            {"Felt673FraEjd", kFelt673FraEjd},
            {"Felt674FraEjd", kFelt674FraEjd},
            {"PIBestHonorarBdr", kPIBestHonorarBdr},
            {"PIBestHonorarEf", kPIBestHonorarEf},
            {"SKBtltSkatPension", kSKBtltSkatPension},
            {"SKBtltSkatPensionSo", kSKBtltSkatPensionSo},
            {"PIPensionSoCredit", kPIPensionSoCredit},
            {"PIPensionSoExemption", kPIPensionSoExemption},
            {"SKBtltSkatEjendomme", kSKBtltSkatEjendomme},
            {"PIPensionOblSocial", kPIPensionOblSocial},
            {"PIPensionOblOffentlig", kPIPensionOblOffentlig},
            {"PIPensionOblPrivat", kPIPensionOblPrivat},
            {"PIPensionOblSoCredit", kPIPensionOblSoCredit},
            {"PIPensionOblSoExemption", kPIPensionOblSoExemption}});
  // Constant for every country component; in skrivLoen the same two elements depend on the
  // component.
  x.Felter().Bool("LL33AJa", false);
  x.Felter().Bool("LL33ANej", true);
  skrivArbejdsgiver(x, kPrivatArbejdsgiver, kOffentligArbejdsgiver, kHjemmeHoerende, kFastDriftssted, kArbejdsudlejet);
  skrivLempelsesformer(x, komponent);
}

}  // namespace

void TSUdlandObj::SaveToXml(base::TXmlTransformer& xml, const base::TXmlMapper& mapper,
                            const SkatRecType& skat) const {
  base::SkrivLogLinje("", "pds14  TSUdlandObj.SaveToXml", false);
  // Running sums of the itemised lines, kept across the whole export.
  double a = 0, b = 0, c = 0, d = 0;
  for (int komp = 1; komp <= 19; ++komp) {
    // Component 3 has no lists, so Liste would return null for it below.
    if (komp == 3) continue;
    std::array<bool, 2> har{};
    for (int p = 1; p <= 2; ++p)
      har[p - 1] = UdlandHarIndkomst(rec_, komp, p, true) || UdlandHarVirksomhedsindkomst(rec_, komp, p);
    if (!har[0] && !har[1]) continue;
    const std::uint8_t gemtFilter = xml.PersonFilter;
    // 0 when both persons have income here, otherwise the number of the one who has. The filter is
    // set per component and put back after it, so the next component and the caller find the
    // earlier value.
    xml.PersonFilter = har[0] && har[1] ? 0 : (har[0] ? 1 : 2);
    for (int p = 1; p <= 2; ++p) {
      if (!har[p - 1]) continue;
      // The attribute landId carries the component number, not the country's own number, which
      // skrivLand writes as the field LandId.
      xml.BeginSectionAttrs("Section", {{"id", "Udland"}, {"person", std::to_string(p)}, {"landId", std::to_string(komp)}});
      UdlandXml x(xml, mapper, rec_.Blok(komp), p);
      if (udland::ErLoenKomponent(komp))
        skrivLoen(x, komp);
      else
        skrivLand(x, komp, skat.Toggle("0184", p));
      for (int f = 0; f < kFelterPrPerson; ++f) {
        // Dereferenced without a test: komp, p and f stay within what listeIndeks accepts, and
        // every place holds a list.
        const TSSpcFelt0Obj& liste = *Liste(komp, p, f);
        // An empty list leaves no element, not even an empty one.
        if (liste.Count() == 0) continue;
        xml.BeginSectionAttrs("Felt", {{"id", std::string(listeNavn(komp, f).xmlId)}});
        liste.SaveToXml(xml, mapper, a, b, c, d);
        xml.EndSection();
      }
      xml.EndSection();
    }
    xml.PersonFilter = gemtFilter;
  }
}

}  // namespace quarel::customer_data
