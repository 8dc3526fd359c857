/*
 * Reads the tax data of a 2013 customer file into classes of that year, most of them thin layers
 * over the 2014 ones. LaesSkatKunde goes through Kundefil and the loader list to the load
 * constructors, which decide from the shared SidsteBlokVersion what the stream holds and which
 * fields to add. The variable must therefore hold the block's version before objects are created.
 * Default constructors serve new objects instead and put 2013 dates into them.
 */
#include "conversion/aar2013.h"

#include "base/dates.h"
#include "customer_data/prvd_header.h"
#include "customer_data/skat_loader.h"

namespace quarel::conversion::y2013 {

using base::TStrmDskObj;
using customer_data::FeltArt;
using customer_data::LinjeDele;

// At the starting value 100 the load constructors add no fields and expect neither reasons nor the
// lines' text, code or postal address.
std::uint16_t SidsteBlokVersion = 100;

namespace {

// The fields that blocks of exactly these versions lack.
constexpr NytFelt kNyeVersion101[] = {
    {"0460", FeltArt::Beloeb}, {"0463", FeltArt::Beloeb}, {"0543", FeltArt::Beloeb}, {"6201", FeltArt::Beloeb},
    {"2416", FeltArt::Beloeb}, {"2433", FeltArt::Beloeb}, {"2458", FeltArt::Beloeb}, {"2460", FeltArt::Beloeb},
    {"2546", FeltArt::Beloeb}, {"2547", FeltArt::Beloeb}, {"2821", FeltArt::Beloeb}, {"9030", FeltArt::Beloeb},
    {"9031", FeltArt::Beloeb}, {"9032", FeltArt::Beloeb}, {"9033", FeltArt::Tekst},  {"9040", FeltArt::Beloeb},
    {"9041", FeltArt::Beloeb}, {"9042", FeltArt::Beloeb}, {"9043", FeltArt::Tekst},  {"2412", FeltArt::Beloeb},
    {"0782", FeltArt::Toggle}};
// Given to version 102 alone; a block of version 101 does not get these as well.
constexpr NytFelt kNyeVersion102[] = {
    {"0347", FeltArt::Beloeb}, {"0482", FeltArt::Beloeb}, {"2119", FeltArt::JaNej},  {"2120", FeltArt::JaNej},
    {"2121", FeltArt::JaNej},  {"9411", FeltArt::Beloeb}, {"9460", FeltArt::Beloeb}, {"9485", FeltArt::Beloeb},
    {"8411", FeltArt::Beloeb}, {"8460", FeltArt::Beloeb}, {"8485", FeltArt::Beloeb}, {"1782", FeltArt::JaNej},
    {"2782", FeltArt::Beloeb}};
constexpr NytFelt kNyeVersion104[] = {{"0762", FeltArt::Beloeb}, {"0769", FeltArt::Beloeb},
                                      {"2010", FeltArt::Beloeb}, {"2100", FeltArt::Beloeb},
                                      {"2290", FeltArt::Beloeb}, {"2470", FeltArt::Beloeb}};

// The itemised lines' text and code came with block version 104, the postal address with 105.
LinjeDele DeleIBlok() { return LinjeDele{SidsteBlokVersion > 103, SidsteBlokVersion > 104}; }

// Day first, then month: Aarets(31, 12) is 31 December 2013.
base::DayNo Aarets(int dag, int maaned) { return base::DMYToDayNo(dag, maaned, kAar); }

}  // namespace

// Adds no rule of its own, but gives Kundefil a function of this year to take as its template
// argument.
bool ErBlokVersionGodkendt(std::uint16_t version, int kind) { return customer_data::ErBlokVersionGodkendt(version, kind); }

// ---- the itemised lines

TSSpcUnderholdLinjeObj::TSSpcUnderholdLinjeObj() {
  // The base constructor has already run, so these assignments replace the dates it set.
  DaekningPeriodeStart = Aarets(1, 1);
  DaekningPeriodeSlut = Aarets(31, 12);
  // Copies of the two dates above, which must be set first; all three periods then cover the whole
  // year.
  Periode2 = {DaekningPeriodeStart, DaekningPeriodeSlut};
  Periode3 = {DaekningPeriodeStart, DaekningPeriodeSlut};
}

// The year's default periods are not applied to a loaded line. DeleIBlok() tells the base what to
// read: version 103 has neither part, 104 has text and code, and 105 has the postal address too.
TSSpcUnderholdLinjeObj::TSSpcUnderholdLinjeObj(TStrmDskObj& s)
    : customer_data::TSSpcUnderholdLinjeObj(s, DeleIBlok()) {}

TSSpcServicefradragLinjeObj::TSSpcServicefradragLinjeObj() { BetalingDato = Aarets(1, 1); }

TSSpcServicefradragLinjeObj::TSSpcServicefradragLinjeObj(TStrmDskObj& s)
    : customer_data::TSSpcServicefradragLinjeObj(s, DeleIBlok()) {}

TSSpcRenteudgifterAndengaeldLinjeObj::TSSpcRenteudgifterAndengaeldLinjeObj(TStrmDskObj& s)
    : customer_data::TSSpcRenteudgifterAndengaeldLinjeObj(s, DeleIBlok()) {}

// ---- the return and the customer

TSIndObj::TSIndObj() : customer_data::TSIndObj(std::span<const customer_data::FeltKode>(kFelterFra2014)) {}

TSIndObj::TSIndObj(TStrmDskObj& s) : customer_data::TSIndObj(s, KunGemte{}) {
  // Each case breaks, unlike the 2012 reader's: version 101 gets its 21 fields, 102 its 13 and 104
  // its 6, with nothing from later tables. Versions 100, 103 and 105 get none.
  switch (SidsteBlokVersion) {
    case 101: TilfoejFelter(*this, kNyeVersion101); break;
    case 102: TilfoejFelter(*this, kNyeVersion102); break;
    case 104: TilfoejFelter(*this, kNyeVersion104); break;
    default: break;
  }
}

std::unique_ptr<base::TObjBase> TSIndObj::Clone() const {
  // The Tom constructor avoids building the default field set just before CopyTo fills the copy.
  std::unique_ptr<TSIndObj> copy(new TSIndObj(Tom{}));
  CopyTo(*copy);
  return copy;
}

// A new customer must hold this year's return class, or the IndObj() accessor would not accept it.
TSKundeObj::TSKundeObj() : customer_data::TSKundeObj(std::make_unique<TSIndObj>()) {}

// The reasons came with block version 103. A return of another class than 2013's fails the load.
TSKundeObj::TSKundeObj(TStrmDskObj& s) : customer_data::TSKundeObj(s, SidsteBlokVersion, 103) { IndObj(); }

// ---- reading

TSObjLoad::TSObjLoad() {
  // The three itemised lines need loaders of their own because their layout depends on the 2013
  // block version.
  Loaders.Register<TSSpcUnderholdLinjeObj>();
  Loaders.Register<TSSpcServicefradragLinjeObj>();
  Loaders.Register<TSSpcRenteudgifterAndengaeldLinjeObj>();
  Loaders.Register<TSIndObj>();
  Loaders.Register<TSKundeObj>();
  Loaders.Register<TPrvdSkatKundeObj>();
  // The function is instantiated with this year's version variable, so such an object is read by
  // the 2013 block's version.
  Loaders.Register(customer_data::TPrvdDoedsboObj::kRegId, &LaesDoedsbo<SidsteBlokVersion>, "TPrvdDoedsboObj");
  // Every other class is stored as in 2014 (the first registration of a RegId holds).
  customer_data::RegistrerSkatteKlasser(Loaders);
}

const customer_data::TPrvdLoadListObj& LoadList() { return LoaderListe<TSObjLoad>(); }

std::unique_ptr<TPrvdSkatKundeObj> LaesSkatKunde(const std::string& fileName) {
  // The caller owns the block and must be ready for null.
  return Kundefil().LaesBlok<TPrvdSkatKundeObj>(fileName, customer_data::kBlokSkatKunde);
}

}  // namespace quarel::conversion::y2013
