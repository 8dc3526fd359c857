/*
 * Reads the tax data of a 2012 customer file into classes of that year. LaesSkatKunde sends the
 * file through Kundefil, whose loader list maps each RegId to a class, and the load constructors
 * then build the objects from the stream. Those constructors take the block's version from the
 * shared SidsteBlokVersion, so it must be set before the first object is created. Fields that an
 * older block lacks are added after its stored ones, which gives later code the same field set for
 * the block versions handled here.
 */
#include "conversion/aar2012.h"

#include <limits>
#include <vector>

#include "base/numbers.h"
#include "customer_data/prvd_header.h"
#include "customer_data/skat_felter.h"
#include "customer_data/skat_hjaelp.h"
#include "customer_data/skat_loader.h"
#include "customer_data/skattekort_noter.h"
#include "customer_data/specifikation_linjer.h"

namespace quarel::conversion::y2012 {

using base::TStrmDskObj;
using customer_data::FeltArt;
using customer_data::FeltKode;
using customer_data::TxtLinje;

// Kundefil receives this variable as a template argument. At 100, the starting value, the load
// constructors add the most fields.
std::uint16_t SidsteBlokVersion = 100;

namespace {

// The fields that a block of each version lacks besides those of the later versions.
constexpr NytFelt kNyeVersion100[] = {
    {"0638", FeltArt::Beloeb}, {"1638", FeltArt::Beloeb}, {"2638", FeltArt::Beloeb}, {"3638", FeltArt::Beloeb},
    {"4638", FeltArt::Beloeb}, {"5638", FeltArt::Beloeb}, {"0327", FeltArt::Beloeb}, {"0328", FeltArt::Beloeb},
    {"0460", FeltArt::Beloeb}, {"0629", FeltArt::Beloeb}, {"0459", FeltArt::Beloeb}, {"T638", FeltArt::JaNej}};
constexpr NytFelt kNyeVersion101[] = {
    {"0463", FeltArt::Beloeb}, {"0346", FeltArt::Beloeb}, {"0543", FeltArt::Beloeb}, {"6201", FeltArt::Beloeb},
    {"2416", FeltArt::Beloeb}, {"2433", FeltArt::Beloeb}, {"2458", FeltArt::Beloeb}, {"2460", FeltArt::Beloeb},
    {"2546", FeltArt::Beloeb}, {"2547", FeltArt::Beloeb}, {"2821", FeltArt::Beloeb}, {"9030", FeltArt::Beloeb},
    {"9031", FeltArt::Beloeb}, {"9032", FeltArt::Beloeb}, {"9033", FeltArt::Tekst},  {"9040", FeltArt::Beloeb},
    {"9041", FeltArt::Beloeb}, {"9042", FeltArt::Beloeb}, {"9043", FeltArt::Tekst},  {"0782", FeltArt::Toggle}};
constexpr NytFelt kNyeVersion102[] = {{"2412", FeltArt::Beloeb}};
constexpr NytFelt kNyeVersion103[] = {{"0308", FeltArt::Beloeb}, {"0462", FeltArt::Beloeb},
                                      {"0491", FeltArt::Beloeb}, {"0329", FeltArt::Beloeb},
                                      {"1329", FeltArt::Beloeb}, {"2329", FeltArt::Beloeb},
                                      {"3329", FeltArt::Beloeb}, {"9201", FeltArt::Beloeb}};

// The yes/no fields that business-accounts objects of block version 100 lack.
constexpr std::string_view kNyeVirkFelter[] = {"1609", "2609", "1612", "2612", "3612"};

// The 2012 tax customer stores no reasons in any block version.
constexpr std::uint16_t kIngenBegrundelse = std::numeric_limits<std::uint16_t>::max();

// Entry i labels Beloeb[i] in WriteTxt, so order and count must match that array's ten amounts.
constexpr const char* kBilBeloebNavne[] = {"ForEgen     =", "EgenBet     =", "FriBil1     =", "FriBil2     =",
                                           "FriBil3     =", "FriBil4     =", "TmpBel1     =", "TmpBel2     =",
                                           "TmpBel3     =", "TmpBel4     ="};

// Codes to leave out of the 2014 field set for a new 2012 return: what 2014 added and what 2013
// added.
std::vector<FeltKode> FelterFraSenereAar() {
  std::vector<FeltKode> koder(std::begin(kFelterFra2014), std::end(kFelterFra2014));
  koder.insert(koder.end(), std::begin(kFelterFra2013), std::end(kFelterFra2013));
  return koder;
}

}  // namespace

bool ErBlokVersionGodkendt(std::uint16_t version, int kind) {
  // Tested before the common rule, which is not asked in this case. Version 220 of another kind
  // still goes to the common rule.
  if (kind == customer_data::kBlokTypePR && version == 220) return false;
  return customer_data::ErBlokVersionGodkendt(version, kind);
}

// ---- TSSpcBilObj

TSSpcBilObj::TSSpcBilObj(TStrmDskObj& s) : TSSpcObj(s) {
  // The reading order is the storage format and must mirror Save. A field added to the class has
  // to be placed alike in both, and in CopyTo, or copies lose it.
  customer_data::LaesTekst(s, tekst_);
  // Kept as the raw byte, so a value such as 2 is saved back unchanged although WriteTxt shows it
  // as true.
  NyBil = s.ReadU8();
  BilMdr = s.ReadI32();
  BilPris = s.ReadDouble();
  BilAar = s.ReadI32();
  for (double& b : Beloeb) b = s.ReadDouble();
}

void TSSpcBilObj::CopyTo(base::TObjBase& dest) const {
  // The base part is copied first; CastDest then gives access to the destination as a car line.
  TSSpcObj::CopyTo(dest);
  auto& d = CastDest<TSSpcBilObj>(dest);
  d.tekst_.SetValue(GetTekst());
  d.NyBil = NyBil;
  d.BilMdr = BilMdr;
  d.BilPris = BilPris;
  d.BilAar = BilAar;
  d.Beloeb = Beloeb;
}

void TSSpcBilObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TSSpcObj::WriteTxt(f, indent);
  TxtLinje(f, indent, "BilTxt      =" + GetTekst());
  TxtLinje(f, indent, "NyBil       =" + base::BoolToTrueFalse(NyBil != 0));
  TxtLinje(f, indent, "BilMdr      =" + std::to_string(BilMdr));
  TxtLinje(f, indent, "BilPris     =" + base::BeloebTilTekstDec(2, BilPris));
  TxtLinje(f, indent, "BilAar      =" + std::to_string(BilAar));
  for (std::size_t i = 0; i < Beloeb.size(); ++i)
    TxtLinje(f, indent, kBilBeloebNavne[i] + base::BeloebTilTekstDec(2, Beloeb[i]));
}

void TSSpcBilObj::Save(TStrmDskObj& s) const {
  TSSpcObj::Save(s);
  tekst_.Save(s);
  s.WriteU8(NyBil);
  s.WriteI32(BilMdr);
  s.WriteDouble(BilPris);
  s.WriteI32(BilAar);
  for (double b : Beloeb) s.WriteDouble(b);
}

// ---- the return and the customer

TSIndObj::TSIndObj() : customer_data::TSIndObj(FelterFraSenereAar()) {}

TSIndObj::TSIndObj(TStrmDskObj& s) : customer_data::TSIndObj(s, KunGemte{}) {
  // The cases fall through on purpose, since a block lacks the fields of its own version and of
  // all later ones. Version 100 gets 12 + 20 + 1 + 8 = 41 fields, 102 gets 1 + 8 = 9, and 104 gets
  // none. No code stands in two tables, so the fall-through adds none twice.
  switch (SidsteBlokVersion) {
    case 100: TilfoejFelter(*this, kNyeVersion100); [[fallthrough]];
    case 101: TilfoejFelter(*this, kNyeVersion101); [[fallthrough]];
    case 102: TilfoejFelter(*this, kNyeVersion102); [[fallthrough]];
    case 103: TilfoejFelter(*this, kNyeVersion103); break;
    default: break;
  }
}

std::unique_ptr<base::TObjBase> TSIndObj::Clone() const {
  // Starts from the Tom constructor instead of the default one, which would fill in the year's
  // field set before CopyTo. That constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<TSIndObj> copy(new TSIndObj(Tom{}));
  CopyTo(*copy);
  return copy;
}

// The base gets a return of this year's class, which the IndObj() accessor requires.
TSKundeObj::TSKundeObj() : customer_data::TSKundeObj(std::make_unique<TSIndObj>()) {}

// A return of another class than 2012's fails the load.
TSKundeObj::TSKundeObj(TStrmDskObj& s) : customer_data::TSKundeObj(s, SidsteBlokVersion, kIngenBegrundelse) {
  // Called for its class check alone; the reference is dropped.
  IndObj();
}

void TSKundeObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  // Goes straight to TPrvdBaseObj and writes the parts itself, because the listing of a 2012
  // customer has no reasons in it.
  TPrvdBaseObj::WriteTxt(f, indent);
  const auto sub = static_cast<std::uint8_t>(indent + 5);
  TxtLinje(f, indent, "Kommentar       =" + Kommentar().GetValue());
  TxtLinje(f, indent, "IndObj");
  // The qualified name is needed: this method is const, and the class's own IndObj() is non-const
  // and hides the base's.
  customer_data::TSKundeObj::IndObj().WriteTxt(f, sub);
  TxtLinje(f, indent, "BemObj");
  BemObj().WriteTxt(f, sub);
  TxtLinje(f, indent, "ReprObj");
  ReprObj().WriteTxt(f, sub);
  TxtLinje(f, indent, "Version         =" + std::to_string(Version));
}

// Leaves the reasons out, as the load constructor expects none.
void TSKundeObj::Save(TStrmDskObj& s) const { GemKundeUdenBegrundelse(*this, s); }

TSSpcVirkRegnskOplObj::TSSpcVirkRegnskOplObj(TStrmDskObj& s) : customer_data::TSSpcVirkRegnskOplObj(s) {
  // Just version 100 lacks these fields. They are appended after the base has read the stored
  // ones, so the stored order is kept.
  if (SidsteBlokVersion != 100) return;
  for (std::string_view kode : kNyeVirkFelter) {
    auto felt = std::make_unique<customer_data::TSBoolFeltObj>();
    felt->SetKode(std::string(kode));
    Felter().Add(std::move(felt));
  }
}

// ---- reading

TSObjLoad::TSObjLoad() {
  // The year's own classes are registered ahead of the common ones, which would otherwise claim
  // the same RegIds.
  Loaders.Register<TSSpcBilObj>();
  Loaders.Register<TSIndObj>();
  Loaders.Register<TSKundeObj>();
  Loaders.Register<TSSpcVirkRegnskOplObj>();
  Loaders.Register<TPrvdSkatKundeObj>();
  Loaders.Register(customer_data::TPrvdDoedsboObj::kRegId, &LaesDoedsbo<SidsteBlokVersion>, "TPrvdDoedsboObj");
  // These line and reason classes exist in 2014 but not in 2012. Claiming their RegIds here keeps
  // the common registration below from creating 2014 objects for them.
  for (std::uint16_t regId : {customer_data::TSSpcUnderholdLinjeObj::kRegId, customer_data::TSSpcServicefradragLinjeObj::kRegId,
                              customer_data::TSSpcRenteudgifterAndengaeldLinjeObj::kRegId, customer_data::TSBegrundObj::kRegId})
    Loaders.Register(regId, &UkendtIAaret, "");
  // Every other class is stored as in 2014 (the first registration of a RegId holds).
  customer_data::RegistrerSkatteKlasser(Loaders);
}

const customer_data::TPrvdLoadListObj& LoadList() { return LoaderListe<TSObjLoad>(); }

std::unique_ptr<TPrvdSkatKundeObj> LaesSkatKunde(const std::string& fileName) {
  // The reader is a temporary; the block returned belongs to the caller, who must test it for
  // null.
  return Kundefil().LaesBlok<TPrvdSkatKundeObj>(fileName, customer_data::kBlokSkatKunde);
}

}  // namespace quarel::conversion::y2012
