/*
 * Loads, saves, copies and exports the three kinds of itemised deduction line. A line is read from
 * a stream block by its constructor, with LinjeDele telling which parts the block holds, and its
 * fields then go out through Save, CopyTo or SaveToXml. Neither reading nor saving passes a field
 * name, so the constructor and Save of a class must use the same order and the same widths. The
 * helpers at the top handle a line's address texts as arrays of pointers, which gives those
 * operations one shared order.
 */
#include "customer_data/specifikation_linjer.h"

#include <algorithm>

#include "customer_data/felt_katalog.h"
#include "customer_data/skat_hjaelp.h"

namespace quarel::customer_data {

using base::TObjShortString;
using base::TStrmDskObj;

namespace {

// The payee's postal address, which the maintenance and the interest lines store alike.
constexpr const char* kPostIds[] = {"VejNavn", "HusNr", "PostNr", "PostDistrikt", "LandeKode"};

// Line is deduced with its constness: a const method gets pointers to const texts, which
// GemTekster and AlleTomme take, and a constructor gets writable ones for LaesTekster. The order
// is both the stream order and the order of kPostIds, so a change here must be made there too, and
// it changes the stored layout.
template <class Line>
auto PostFelter(Line& l) {
  return std::array{&l.VejNavn, &l.HusNr, &l.PostNr, &l.PostDistrikt, &l.LandeKode};
}

// No count is read; the array's size alone decides how many texts are taken from the stream.
template <std::size_t N>
void LaesTekster(TStrmDskObj& s, const std::array<TObjShortString*, N>& tekster) {
  for (TObjShortString* t : tekster) LaesTekst(s, *t);
}

template <std::size_t N>
void GemTekster(TStrmDskObj& s, const std::array<const TObjShortString*, N>& tekster) {
  for (const TObjShortString* t : tekster) t->Save(s);
}

// Both arrays must have the same N, so a postal address (5 texts) cannot be copied onto the
// address lines (4) by mistake; that does not compile.
template <std::size_t N>
void KopierTekster(const std::array<const TObjShortString*, N>& fra, const std::array<TObjShortString*, N>& til) {
  for (std::size_t i = 0; i < N; ++i) til[i]->SetValue(fra[i]->GetValue());
}

template <std::size_t N>
bool AlleTomme(const std::array<const TObjShortString*, N>& tekster) {
  return std::all_of(tekster.begin(), tekster.end(), [](const TObjShortString* t) { return t->GetValue().empty(); });
}

// The text and the field code that begin each line's record, when its block stored them.
void LaesTekstOgKode(TStrmDskObj& s, LinjeDele dele, TObjShortString& tekst, std::uint16_t& kode) {
  // Returns without touching the stream, so the next read starts at the line's first own field.
  // The text and the code keep the values their member initialisers gave them.
  if (!dele.tekstOgKode) return;
  LaesTekst(s, tekst);
  kode = s.ReadU16();
}

// Pairs names and texts by index: kPostIds[2], "PostNr", goes with the third pointer of
// PostFelter.
template <class Line>
void PostAdresseXml(XmlFelter& x, const Line& l) {
  const auto felter = PostFelter(l);
  for (std::size_t i = 0; i < felter.size(); ++i) x.Str(kPostIds[i], felter[i]->GetValue());
}

// Adresse1 to Adresse4.
void AdresseXml(XmlFelter& x, const std::array<TObjShortString, 4>& adresse) {
  for (std::size_t i = 0; i < adresse.size(); ++i) x.Str("Adresse" + std::to_string(i + 1), adresse[i].GetValue());
}

// Gives the four address lines the same array-of-pointers form as PostFelter, so the same load,
// save, copy and empty-test helpers serve both.
template <class Line>
auto AdresseFelter(Line& l) {
  return std::array{&l.Adresse[0], &l.Adresse[1], &l.Adresse[2], &l.Adresse[3]};
}

}  // namespace

base::DayNo IndkomstaarStart() { return base::DMYToDayNo(1, 1, kIndkomstAar); }
base::DayNo IndkomstaarSlut() { return base::DMYToDayNo(31, 12, kIndkomstAar); }

// ---- TSSpcUnderholdLinjeObj

TSSpcUnderholdLinjeObj::TSSpcUnderholdLinjeObj()
    : DaekningPeriodeStart(IndkomstaarStart()),
      DaekningPeriodeSlut(IndkomstaarSlut()),
      Periode2{IndkomstaarStart(), IndkomstaarSlut()},
      Periode3{IndkomstaarStart(), IndkomstaarSlut()} {}

// The default LinjeDele has both parts set, which is the layout that Save writes.
TSSpcUnderholdLinjeObj::TSSpcUnderholdLinjeObj(TStrmDskObj& s) : TSSpcUnderholdLinjeObj(s, LinjeDele{}) {}

// Does not go through the default constructor, so the income-year periods are not filled in first.
// The period fields have no initialiser in the class and get their values only from the reads
// below, all of which come before the early return.
TSSpcUnderholdLinjeObj::TSSpcUnderholdLinjeObj(TStrmDskObj& s, LinjeDele dele) : TSSpcObj(s) {
  LaesTekstOgKode(s, dele, tekst_, KodeFelt);
  BidragType = s.ReadI32();
  CPRKendt = s.ReadU8();
  CPR = s.ReadU32();
  LaesTekst(s, Navn);
  LaesTekster(s, AdresseFelter(*this));
  DaekningPeriodeStart = s.ReadU16();
  DaekningPeriodeSlut = s.ReadU16();
  BetaltPrMaaned = s.ReadDouble();
  BetaltIAaret = s.ReadDouble();
  BidragHeleAaret = s.ReadU8();
  BidragDelAfAaret = s.ReadU8();
  Felt14 = s.ReadI32();
  BidragEngangs = s.ReadU8();
  Felt16 = s.ReadU16();
  Felt17 = s.ReadDouble();
  BidragDaab = s.ReadDouble();
  BidragKonfirmation = s.ReadDouble();
  Normalbidrag = s.ReadU8();
  NormalbidragPlusPct = s.ReadU8();
  BelobPrivatAftale = s.ReadU8();
  Felt23 = s.ReadDouble();
  ProcentTillaeg = s.ReadDouble();
  for (double& v : Felt25) v = s.ReadDouble();
  for (base::DayNo& d : Periode2) d = s.ReadU16();
  Felt27 = s.ReadI32();
  for (double& v : Felt28) v = s.ReadDouble();
  for (base::DayNo& d : Periode3) d = s.ReadU16();
  SamletBelob = s.ReadDouble();
  // A block without the postal address ends after SamletBelob. Reading on would take bytes that
  // belong to whatever follows the line. The address texts stay empty and the birth date stays 0.
  if (!dele.postAdresse) return;
  LaesTekster(s, PostFelter(*this));
  PersonNavnFodselDato = s.ReadU16();
}

// Writes the full layout even for a line that was loaded with parts left out, so the result must
// be read back with both parts of LinjeDele set. The FeltNN values go out as they were read, which
// keeps them through a load and a save.
void TSSpcUnderholdLinjeObj::Save(TStrmDskObj& s) const {
  TSSpcObj::Save(s);
  tekst_.Save(s);
  s.WriteU16(KodeFelt);
  s.WriteI32(BidragType);
  s.WriteU8(CPRKendt);
  s.WriteU32(CPR);
  Navn.Save(s);
  GemTekster(s, AdresseFelter(*this));
  s.WriteU16(DaekningPeriodeStart);
  s.WriteU16(DaekningPeriodeSlut);
  s.WriteDouble(BetaltPrMaaned);
  s.WriteDouble(BetaltIAaret);
  s.WriteU8(BidragHeleAaret);
  s.WriteU8(BidragDelAfAaret);
  s.WriteI32(Felt14);
  s.WriteU8(BidragEngangs);
  s.WriteU16(Felt16);
  s.WriteDouble(Felt17);
  s.WriteDouble(BidragDaab);
  s.WriteDouble(BidragKonfirmation);
  s.WriteU8(Normalbidrag);
  s.WriteU8(NormalbidragPlusPct);
  s.WriteU8(BelobPrivatAftale);
  s.WriteDouble(Felt23);
  s.WriteDouble(ProcentTillaeg);
  for (double v : Felt25) s.WriteDouble(v);
  for (base::DayNo d : Periode2) s.WriteU16(d);
  s.WriteI32(Felt27);
  for (double v : Felt28) s.WriteDouble(v);
  for (base::DayNo d : Periode3) s.WriteU16(d);
  s.WriteDouble(SamletBelob);
  GemTekster(s, PostFelter(*this));
  s.WriteU16(PersonNavnFodselDato);
}

// Copies field by field, so a new field needs a line here as well as in the loading constructor
// and in Save; without it the copy silently keeps the destination's old value.
void TSSpcUnderholdLinjeObj::CopyTo(base::TObjBase& dest) const {
  TSSpcObj::CopyTo(dest);
  auto& d = CastDest<TSSpcUnderholdLinjeObj>(dest);
  d.tekst_.SetValue(tekst_.GetValue());
  d.KodeFelt = KodeFelt;
  d.BidragType = BidragType;
  d.CPRKendt = CPRKendt;
  d.CPR = CPR;
  d.Navn.SetValue(Navn.GetValue());
  KopierTekster(AdresseFelter(*this), AdresseFelter(d));
  d.DaekningPeriodeStart = DaekningPeriodeStart;
  d.DaekningPeriodeSlut = DaekningPeriodeSlut;
  d.BetaltPrMaaned = BetaltPrMaaned;
  d.BetaltIAaret = BetaltIAaret;
  d.BidragHeleAaret = BidragHeleAaret;
  d.BidragDelAfAaret = BidragDelAfAaret;
  d.Felt14 = Felt14;
  d.BidragEngangs = BidragEngangs;
  d.Felt16 = Felt16;
  d.Felt17 = Felt17;
  d.BidragDaab = BidragDaab;
  d.BidragKonfirmation = BidragKonfirmation;
  d.Normalbidrag = Normalbidrag;
  d.NormalbidragPlusPct = NormalbidragPlusPct;
  d.BelobPrivatAftale = BelobPrivatAftale;
  d.Felt23 = Felt23;
  d.ProcentTillaeg = ProcentTillaeg;
  d.Felt25 = Felt25;
  d.Periode2 = Periode2;
  d.Felt27 = Felt27;
  d.Felt28 = Felt28;
  d.Periode3 = Periode3;
  d.SamletBelob = SamletBelob;
  KopierTekster(PostFelter(*this), PostFelter(d));
  d.PersonNavnFodselDato = PersonNavnFodselDato;
}

// Compares exactly with zero, so an amount of 0.01 makes the line count as filled. BidragHeleAaret
// and BelobPrivatAftale also start at 1 in a new line, so clearing only the support type and the
// periods does not make it empty.
bool TSSpcUnderholdLinjeObj::ErTom() const {
  // Takes both the double arrays and the day-number arrays; one value other than zero is enough to
  // fail.
  const auto nul = [](const auto& values) {
    return std::all_of(values.begin(), values.end(), [](auto v) { return v == 0; });
  };
  return BidragType == 0 && CPRKendt == 0 && CPR == 0 && Navn.GetValue().empty() && AlleTomme(AdresseFelter(*this)) &&
         DaekningPeriodeStart == 0 && DaekningPeriodeSlut == 0 && BetaltPrMaaned == 0 && BetaltIAaret == 0 &&
         BidragHeleAaret == 0 && BidragDelAfAaret == 0 && Felt14 == 0 && BidragEngangs == 0 && Felt16 == 0 &&
         Felt17 == 0 && BidragDaab == 0 && BidragKonfirmation == 0 && Felt23 == 0 && ProcentTillaeg == 0 &&
         nul(Felt25) && Normalbidrag == 0 && NormalbidragPlusPct == 0 && BelobPrivatAftale == 0 && nul(Periode2) &&
         nul(Periode3) && Felt27 == 0 && nul(Felt28) && AlleTomme(PostFelter(*this));
}

void TSSpcUnderholdLinjeObj::SaveToXml(base::TXmlTransformer& xml, const base::TXmlMapper& mapper) const {
  XmlFelter x(xml, mapper);
  const bool boern = BidragType == kBoernebidrag;
  // The support type decides which groups are written. Type 1 gets the payee, the normal-support
  // flags and the year flags, type 2 gets the payee and the year flags, and type 3 gets neither
  // group, only the fields common to the types.
  const bool boernEllerAegtefaelle = boern || BidragType == kAegtefaellebidrag;
  xml.BeginSection("Spec");
  x.Str("Txt", GetTekst());
  x.Int("KodeFelt", KodeFelt);
  x.Int("BidragType", BidragType);
  if (boernEllerAegtefaelle) {
    x.Bool("CPRKendt", CPRKendt != 0);
    // The payee is identified in one way only. With a known CPR number, the name, birth date and
    // addresses are left out even if they are filled in.
    if (CPRKendt != 0) {
      std::string cpr = base::CprLongToStr(CPR);
      // The number is exported without hyphens; a text that has none passes unchanged.
      std::erase(cpr, '-');
      x.Str("CPR", cpr);
    } else {
      x.Date("PersonNavnFodselDato", PersonNavnFodselDato);
      x.Str("Navn", Navn.GetValue());
      AdresseXml(x, Adresse);
      PostAdresseXml(x, *this);
    }
  }
  if (boern) {
    x.Bool("Normalbidrag", Normalbidrag != 0);
    x.Bool("NormalbidragPlusPct", NormalbidragPlusPct != 0);
    x.Bool("BelobPrivatAftale", BelobPrivatAftale != 0);
    // The percentage follows its flag: a value left in ProcentTillaeg after the flag is cleared
    // stays in the stream but is not exported.
    if (NormalbidragPlusPct != 0) x.Float("ProcentTillaeg", ProcentTillaeg);
  }
  if (boernEllerAegtefaelle) {
    x.Bool("BidragHeleAaret", BidragHeleAaret != 0);
    x.Bool("BidragDelAfAaret", BidragDelAfAaret != 0);
  }
  x.Bool("BidragEngangs", BidragEngangs != 0);
  x.Date("DaekningPeriodeStart", DaekningPeriodeStart);
  x.Date("DaekningPeriodeSlut", DaekningPeriodeSlut);
  x.Float("BetaltPrMaaned", BetaltPrMaaned);
  x.Float("BetaltIAaret", BetaltIAaret);
  // These two amounts are exported for child support only, though Save stores them for the other
  // types too.
  if (boern) {
    x.Float("BidragDaab", BidragDaab);
    x.Float("BidragKonfirmation", BidragKonfirmation);
  }
  x.Float("SamletBelob", SamletBelob);
  xml.EndSection();
}

// ---- TSSpcServicefradragLinjeObj

TSSpcServicefradragLinjeObj::TSSpcServicefradragLinjeObj() : BetalingDato(IndkomstaarStart()) {}

TSSpcServicefradragLinjeObj::TSSpcServicefradragLinjeObj(TStrmDskObj& s)
    : TSSpcServicefradragLinjeObj(s, LinjeDele{}) {}

// Looks only at dele.tekstOgKode, as this line has no postal address to leave out. BetalingDato
// has no initialiser in the class and gets its value from the read below.
TSSpcServicefradragLinjeObj::TSSpcServicefradragLinjeObj(TStrmDskObj& s, LinjeDele dele) : TSSpcObj(s) {
  LaesTekstOgKode(s, dele, tekst_, KodeFelt);
  CPRellerCVRellerVATType = s.ReadI32();
  LaesTekst(s, ModtagerCPRellerCVRellerVAT);
  BoligType = s.ReadI32();
  Udlejning = s.ReadI32();
  AngivelseBeloeb = s.ReadDouble();
  BetalingDato = s.ReadU16();
  ArbejdstypeKode = s.ReadI32();
}

// The text and the code are written unconditionally, so a line loaded without them is stored with
// an empty text and code 0.
void TSSpcServicefradragLinjeObj::Save(TStrmDskObj& s) const {
  TSSpcObj::Save(s);
  tekst_.Save(s);
  s.WriteU16(KodeFelt);
  s.WriteI32(CPRellerCVRellerVATType);
  ModtagerCPRellerCVRellerVAT.Save(s);
  s.WriteI32(BoligType);
  s.WriteI32(Udlejning);
  s.WriteDouble(AngivelseBeloeb);
  s.WriteU16(BetalingDato);
  s.WriteI32(ArbejdstypeKode);
}

// The base part is copied first, through the same dest, before it is cast to this class.
void TSSpcServicefradragLinjeObj::CopyTo(base::TObjBase& dest) const {
  TSSpcObj::CopyTo(dest);
  auto& d = CastDest<TSSpcServicefradragLinjeObj>(dest);
  d.tekst_.SetValue(tekst_.GetValue());
  d.KodeFelt = KodeFelt;
  d.CPRellerCVRellerVATType = CPRellerCVRellerVATType;
  d.ModtagerCPRellerCVRellerVAT.SetValue(ModtagerCPRellerCVRellerVAT.GetValue());
  d.BoligType = BoligType;
  d.Udlejning = Udlejning;
  d.AngivelseBeloeb = AngivelseBeloeb;
  d.BetalingDato = BetalingDato;
  d.ArbejdstypeKode = ArbejdstypeKode;
}

void TSSpcServicefradragLinjeObj::SaveToXml(base::TXmlTransformer& xml, const base::TXmlMapper& mapper) const {
  XmlFelter x(xml, mapper);
  const std::string& nummer = ModtagerCPRellerCVRellerVAT.GetValue();
  xml.BeginSection("Spec");
  x.Str("Txt", GetTekst());
  x.Int("KodeFelt", KodeFelt);
  x.Int("CPRellerCVRellerVATType", CPRellerCVRellerVATType);
  x.Str("ModtagerCPRellerCVRellerVAT", nummer);
  // The number is exported a second time under an element name chosen by its type: type 2 gives
  // VirksomhedCVRNummer next to the general element above. A type outside 1 to 3 gets the general
  // element alone.
  switch (CPRellerCVRellerVATType) {
    case kCPR: x.Str("PersonCPRNummer", nummer); break;
    case kCVR: x.Str("VirksomhedCVRNummer", nummer); break;
    case kVAT: x.Str("ServicefradragUdenlandskVirksomhedNummerEllerNavn", nummer); break;
    default: break;
  }
  x.Int("BoligType", BoligType);
  x.Int("Udlejning", Udlejning);
  x.Float("AngivelseBeloeb", AngivelseBeloeb);
  x.Date("BetalingDato", BetalingDato);
  x.Int("ArbejdstypeKode", ArbejdstypeKode);
  xml.EndSection();
}

// ---- TSSpcRenteudgifterAndengaeldLinjeObj

TSSpcRenteudgifterAndengaeldLinjeObj::TSSpcRenteudgifterAndengaeldLinjeObj(TStrmDskObj& s)
    : TSSpcRenteudgifterAndengaeldLinjeObj(s, LinjeDele{}) {}

// The postal address is the last thing in the block, so leaving it out does not move any other
// field. The four address lines come before the amount and are read in either case.
TSSpcRenteudgifterAndengaeldLinjeObj::TSSpcRenteudgifterAndengaeldLinjeObj(TStrmDskObj& s, LinjeDele dele)
    : TSSpcObj(s) {
  LaesTekstOgKode(s, dele, tekst_, KodeFelt);
  RenteudgiftType = s.ReadI32();
  CPRellerCVRType = s.ReadI32();
  LaesTekst(s, ModtagerCPRellerCVR);
  LaesTekst(s, ModtagerNavn);
  LaesTekster(s, AdresseFelter(*this));
  BetaltBeloeb = s.ReadDouble();
  if (dele.postAdresse) LaesTekster(s, PostFelter(*this));
}

// Writes the two address groups on either side of the amount, the order in which the constructor
// reads them.
void TSSpcRenteudgifterAndengaeldLinjeObj::Save(TStrmDskObj& s) const {
  TSSpcObj::Save(s);
  tekst_.Save(s);
  s.WriteU16(KodeFelt);
  s.WriteI32(RenteudgiftType);
  s.WriteI32(CPRellerCVRType);
  ModtagerCPRellerCVR.Save(s);
  ModtagerNavn.Save(s);
  GemTekster(s, AdresseFelter(*this));
  s.WriteDouble(BetaltBeloeb);
  GemTekster(s, PostFelter(*this));
}

// CastDest gives a writable line, so AdresseFelter(d) and PostFelter(d) yield the targets, while
// the same calls on this const line yield the sources.
void TSSpcRenteudgifterAndengaeldLinjeObj::CopyTo(base::TObjBase& dest) const {
  TSSpcObj::CopyTo(dest);
  auto& d = CastDest<TSSpcRenteudgifterAndengaeldLinjeObj>(dest);
  d.tekst_.SetValue(tekst_.GetValue());
  d.KodeFelt = KodeFelt;
  d.RenteudgiftType = RenteudgiftType;
  d.CPRellerCVRType = CPRellerCVRType;
  d.ModtagerCPRellerCVR.SetValue(ModtagerCPRellerCVR.GetValue());
  d.ModtagerNavn.SetValue(ModtagerNavn.GetValue());
  KopierTekster(AdresseFelter(*this), AdresseFelter(d));
  d.BetaltBeloeb = BetaltBeloeb;
  KopierTekster(PostFelter(*this), PostFelter(d));
}

void TSSpcRenteudgifterAndengaeldLinjeObj::SaveToXml(base::TXmlTransformer& xml, const base::TXmlMapper& mapper) const {
  XmlFelter x(xml, mapper);
  const std::string& nummer = ModtagerCPRellerCVR.GetValue();
  xml.BeginSection("Spec");
  x.Str("Txt", GetTekst());
  x.Int("KodeFelt", KodeFelt);
  x.Int("RenteudgiftType", RenteudgiftType);
  // The kind of number matters only for debt to private persons. For the other types, and for the
  // initial type 0, CPRellerCVRType is not exported, whatever it holds.
  if (RenteudgiftType == kGaeldTilPrivate) {
    x.Int("CPRellerCVRType", CPRellerCVRType);
    switch (CPRellerCVRType) {
      // With kUkendt the field holds free text with name and birth date, so it goes out as a
      // string; the maintenance line writes the same element name from a day number.
      case kUkendt: x.Str("PersonNavnFodselDato", nummer); break;
      case kCPR: x.Str("PersonCPRNummer", nummer); break;
      case kCVR: x.Str("VirksomhedCVRNummer", nummer); break;
      default: break;
    }
  }
  // Written for all types, so a debt to a private person with type kCPR carries the number in both
  // PersonCPRNummer and this element.
  x.Str("ModtagerCPRellerCVR", nummer);
  x.Str("ModtagerNavn", ModtagerNavn.GetValue());
  AdresseXml(x, Adresse);
  x.Float("BetaltBeloeb", BetaltBeloeb);
  PostAdresseXml(x, *this);
  xml.EndSection();
}

}  // namespace quarel::customer_data
