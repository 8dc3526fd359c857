/*
 * Stores, copies, clears and prints three groups of free text: tax-card notes, reasons and the
 * representative. The first two keep their lines in a table of two persons by four lines and share
 * the helpers at the top, while the representative has four separate texts. Each load constructor
 * reads the base part and then the texts in exactly the order its Save writes them, so the two
 * must be changed together. The XML and text output only read the objects.
 */
#include "customer_data/skattekort_noter.h"

#include "customer_data/skat_hjaelp.h"

namespace quarel::customer_data {

using base::TObjShortString;
using base::TStrmDskObj;

namespace {

// The blank is added even when a side is empty: "A" and "" give "A ", and a person with four empty
// lines gets three blanks from AlleFire, not an empty string.
std::string Forbind(const TObjShortString& a, const TObjShortString& b) { return a.GetValue() + " " + b.GetValue(); }

// The person's four lines joined with one blank between them.
std::string AlleFire(const TSPersonLinjer& l, int person) {
  return Forbind(PersonLinje(l, person, 1), PersonLinje(l, person, 2)) + " " +
         Forbind(PersonLinje(l, person, 3), PersonLinje(l, person, 4));
}

// Only the values move. The target keeps its own text objects, so references handed out earlier by
// its accessors stay valid and show the new text.
void Kopier(const TSPersonLinjer& fra, TSPersonLinjer& til) {
  for (std::size_t p = 0; p < 2; ++p)
    for (std::size_t l = 0; l < 4; ++l) til[p][l].SetValue(fra[p][l].GetValue());
}

void Nulstil(TSPersonLinjer& l, int person) {
  for (int linje = 1; linje <= 4; ++linje) PersonLinje(l, person, linje).SetValue(std::string());
}

// One XML element per line k for both persons, under the id prefix followed by k.
void LinjerXml(XmlFelter& x, const std::string& prefix, const TSPersonLinjer& l) {
  for (int k = 1; k <= 4; ++k)
    x.StrPerson(prefix + std::to_string(k), PersonLinje(l, 1, k).GetValue(), PersonLinje(l, 2, k).GetValue());
}

// "Name(i,j)       =" and the line, for both persons and the four lines.
void LinjerTxt(std::ostream& f, std::uint8_t indent, const std::string& name, const TSPersonLinjer& l) {
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 4; ++j)
      TxtLinje(
          f, indent,
          name + "(" + std::to_string(i) + "," + std::to_string(j) + ")       =" + PersonLinje(l, i, j).GetValue());
}

}  // namespace

// ---- TSBemObj

TObjShortString& PersonLinje(TSPersonLinjer& l, int person, int linje) {
  // Callers count from 1, the arrays from 0. A person or line of 0 becomes -1, which the cast
  // turns into a huge index, so at() rejects it just as it rejects 3 persons or 5 lines.
  return l.at(static_cast<std::size_t>(person - 1)).at(static_cast<std::size_t>(linje - 1));
}

const TObjShortString& PersonLinje(const TSPersonLinjer& l, int person, int linje) {
  return l.at(static_cast<std::size_t>(person - 1)).at(static_cast<std::size_t>(linje - 1));
}

TSBemObj::TSBemObj(TStrmDskObj& s) : TPrvdBaseObj(s) {
  // Remark and employer lines alternate in the stream: remark 1, employer 1, remark 2, employer 2
  // and so on, first for person 1 and then for person 2, sixteen texts in all. Reading one whole
  // table before the other would put texts in the wrong places.
  for (std::size_t p = 0; p < 2; ++p)
    for (std::size_t l = 0; l < 4; ++l) {
      LaesTekst(s, bem_[p][l]);
      LaesTekst(s, arbg_[p][l]);
    }
}

void TSBemObj::Save(TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  // Same alternating order as the load constructor; a change here makes stored data unreadable to
  // it.
  for (std::size_t p = 0; p < 2; ++p)
    for (std::size_t l = 0; l < 4; ++l) {
      bem_[p][l].Save(s);
      arbg_[p][l].Save(s);
    }
}

void TSBemObj::NulstilPerson(int person) {
  Nulstil(bem_, person);
  Nulstil(arbg_, person);
}

void TSBemObj::SaveToXml(base::TXmlTransformer& xml, const base::TXmlMapper& mapper) const {
  static const char* const kArbgIds[] = {"ArbejdsgiverNavnCVRSE5", "ArbejdsgiverAdr5", "ArbejdsgiverPnrBy5",
                                         "ArbejdsgiverLoennr5"};
  XmlFelter x(xml, mapper);
  xml.BeginSectionId("SkattekortOplysningerNote");
  // The remarks go out twice: joined under the plain id, then line by line under the numbered ids.
  x.StrPerson("Bemaerkning", AlleFire(bem_, 1), AlleFire(bem_, 2));
  LinjerXml(x, "Bemaerkning", bem_);
  for (int k = 1; k <= 4; ++k)
    x.StrPerson(kArbgIds[k - 1], PersonLinje(arbg_, 1, k).GetValue(), PersonLinje(arbg_, 2, k).GetValue());
  xml.EndSectionId();
}

void TSBemObj::CopyTo(base::TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  auto& d = CastDest<TSBemObj>(dest);
  Kopier(bem_, d.bem_);
  Kopier(arbg_, d.arbg_);
}

void TSBemObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdBaseObj::WriteTxt(f, indent);
  LinjerTxt(f, indent, "Bem", bem_);
  LinjerTxt(f, indent, "Arbg", arbg_);
}

// ---- TSBegrundObj

TSBegrundObj::TSBegrundObj(TStrmDskObj& s) : TPrvdBaseObj(s) {
  // Here the stream holds person 1's four lines, then person 2's, with nothing in between.
  for (auto& person : begrund_)
    for (TObjShortString& linje : person) LaesTekst(s, linje);
}

void TSBegrundObj::Save(TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  for (const auto& person : begrund_)
    for (const TObjShortString& linje : person) linje.Save(s);
}

void TSBegrundObj::NulstilPerson(int person) { Nulstil(begrund_, person); }

void TSBegrundObj::SaveToXml(base::TXmlTransformer& xml, const base::TXmlMapper& mapper) const {
  XmlFelter x(xml, mapper);
  xml.BeginSectionId("Begrundelse");
  x.StrPerson("Begrundelse", AlleFire(begrund_, 1), AlleFire(begrund_, 2));
  x.StrPerson("Begrundelse12", Forbind(GetLinje(1, 1), GetLinje(1, 2)), Forbind(GetLinje(2, 1), GetLinje(2, 2)));
  x.StrPerson("Begrundelse34", Forbind(GetLinje(1, 3), GetLinje(1, 4)), Forbind(GetLinje(2, 3), GetLinje(2, 4)));
  LinjerXml(x, "Begrundelse", begrund_);
  xml.EndSectionId();
}

void TSBegrundObj::CopyTo(base::TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  Kopier(begrund_, CastDest<TSBegrundObj>(dest).begrund_);
}

void TSBegrundObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdBaseObj::WriteTxt(f, indent);
  LinjerTxt(f, indent, "Begrund", begrund_);
}

// ---- TSReprObj

TSReprObj::TSReprObj(TStrmDskObj& s) : TPrvdBaseObj(s) {
  // The texts carry no names in this code, so their order alone decides which member receives
  // which text.
  LaesTekst(s, Navn);
  LaesTekst(s, Adr1);
  LaesTekst(s, Adr2);
  LaesTekst(s, Tlf);
}

void TSReprObj::Save(TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  Navn.Save(s);
  Adr1.Save(s);
  Adr2.Save(s);
  Tlf.Save(s);
}

void TSReprObj::Nulstil() {
  // Walks over pointers to the members, so the objects themselves are emptied and not copies. A
  // text added to the class must be added here, and in Save, CopyTo and both outputs.
  for (TObjShortString* t : {&Navn, &Adr1, &Adr2, &Tlf}) t->SetValue(std::string());
}

void TSReprObj::SaveToXml(base::TXmlTransformer& xml, const base::TXmlMapper& mapper) const {
  XmlFelter x(xml, mapper);
  xml.BeginSectionId("RepraesentantIDkBegraensetskplOevrigeopl");
  x.Str("Navn", Navn.GetValue());
  x.Str("Adr1", Adr1.GetValue());
  x.Str("Adr2", Adr2.GetValue());
  x.Str("Tlf", Tlf.GetValue());
  xml.EndSectionId();
}

void TSReprObj::CopyTo(base::TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  auto& d = CastDest<TSReprObj>(dest);
  d.Navn.SetValue(Navn.GetValue());
  d.Adr1.SetValue(Adr1.GetValue());
  d.Adr2.SetValue(Adr2.GetValue());
  d.Tlf.SetValue(Tlf.GetValue());
}

void TSReprObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdBaseObj::WriteTxt(f, indent);
  // Each value is written three steps further in than its caption. The sum is an int, so it is
  // cast back to the byte that WriteTxt takes.
  const auto sub = static_cast<std::uint8_t>(indent + 3);
  TxtLinje(f, indent, "ReprName");
  Navn.WriteTxt(f, sub);
  TxtLinje(f, indent, "ReprAdr1");
  Adr1.WriteTxt(f, sub);
  TxtLinje(f, indent, "ReprAdr2");
  Adr2.WriteTxt(f, sub);
  TxtLinje(f, indent, "ReprTlf");
  Tlf.WriteTxt(f, sub);
}

}  // namespace quarel::customer_data
