/*
 * Moves the itemised lines behind the tax return's fields between memory, the binary record, the
 * text dump and the XML. Copying, dumping, saving and reading let the base class do its part first
 * and then handle the class's own fields. A reading constructor takes the fields in exactly the
 * order Save writes them, so the two must change together. The list holds its lines as plain base
 * objects, and its XML export finds out each line's class before passing the work on.
 */
#include "customer_data/linje_lister.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/texts.h"
#include "customer_data/skat_hjaelp.h"
#include "customer_data/specifikation_linjer.h"

namespace quarel::customer_data {

using base::TStrmDskObj;

// ---- TSSpcFelt0Obj

TSSpcFelt0Obj::TSSpcFelt0Obj() = default;

TSSpcFelt0Obj::TSSpcFelt0Obj(TStrmDskObj& s) : TPrvdBaseObj(s) { s.ReadNextListInto(lines_); }

// The list keeps the line, so the caller must not free it. A negative i gives nil too.
base::TObjBase* TSSpcFelt0Obj::GetLine(std::int32_t i) const {
  if (i < 0 || i >= lines_.Count()) return nullptr;
  return lines_.GetItem(i);
}

std::int32_t TSSpcFelt0Obj::AddLine(std::unique_ptr<base::TObjBase> line) { return lines_.Add(std::move(line)); }

std::unique_ptr<base::TObjBase> TSSpcFelt0Obj::DeleteLine(std::int32_t i) {
  if (i < 0 || i >= lines_.Count()) return nullptr;
  return lines_.Delete(i);
}

// The sums are added to and never zeroed here, so one set can run through several lists; the
// caller zeroes it before the first. Lines of a class not tested for below, such as the voluntary
// payments, write nothing and add nothing.
void TSSpcFelt0Obj::SaveToXml(base::TXmlTransformer& xml, const base::TXmlMapper& mapper, double& a, double& b,
                              double& c, double& d) const {
  for (std::int32_t i = 0; i < lines_.Count(); ++i) {
    const base::TObjBase* line = lines_.GetItem(i);
    if (const auto* plain = dynamic_cast<const TSSpcLineObj*>(line)) {
      plain->SaveToXml(xml, mapper);
    } else if (const auto* underhold = dynamic_cast<const TSSpcUnderholdLinjeObj*>(line)) {
      underhold->SaveToXml(xml, mapper);
      if (underhold->BidragType == TSSpcUnderholdLinjeObj::kAftaegtsydelse) a += underhold->SamletBelob;
    } else if (const auto* service = dynamic_cast<const TSSpcServicefradragLinjeObj*>(line)) {
      service->SaveToXml(xml, mapper);
    } else if (const auto* rente = dynamic_cast<const TSSpcRenteudgifterAndengaeldLinjeObj*>(line)) {
      rente->SaveToXml(xml, mapper);
      switch (rente->RenteudgiftType) {
        case TSSpcRenteudgifterAndengaeldLinjeObj::kStudielaan: b += rente->BetaltBeloeb; break;
        case TSSpcRenteudgifterAndengaeldLinjeObj::kStiftelsesprovision: c += rente->BetaltBeloeb; break;
        case TSSpcRenteudgifterAndengaeldLinjeObj::kFlereEjere: d += rente->BetaltBeloeb; break;
        // Interest of another kind is in the XML but in none of the sums.
        default: break;
      }
    }
  }
}

void TSSpcFelt0Obj::CopyLinesTo(TSSpcFelt0Obj& dest) const {
  // Copying onto itself is skipped, because the target's lines are replaced while the source's are
  // read.
  if (&dest != this) lines_.CopyTo(dest.lines_);
}

void TSSpcFelt0Obj::CopyTo(base::TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  CopyLinesTo(CastDest<TSSpcFelt0Obj>(dest));
}

void TSSpcFelt0Obj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdBaseObj::WriteTxt(f, indent);
  lines_.WriteTxt(f, indent);
}

void TSSpcFelt0Obj::Save(TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  lines_.Save(s);
}

// ---- TSSpcFeltObj

TSSpcFeltObj::TSSpcFeltObj(TStrmDskObj& s) : TSSpcFelt0Obj(s), total_(s.ReadDouble()) {}

void TSSpcFeltObj::Clear() {
  NyListe();
  total_ = 0.0;
}

void TSSpcFeltObj::CopyTo(base::TObjBase& dest) const {
  TSSpcFelt0Obj::CopyTo(dest);
  // CopyLinesTo leaves the target's total alone; a full copy brings it along, so dest must be a
  // TSSpcFeltObj here.
  CastDest<TSSpcFeltObj>(dest).total_ = total_;
}

void TSSpcFeltObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TSSpcFelt0Obj::WriteTxt(f, indent);
  TxtLinje(f, indent, "Value       =" + base::FormatReal(0, 2, true, total_));
}

void TSSpcFeltObj::Save(TStrmDskObj& s) const {
  TSSpcFelt0Obj::Save(s);
  // The total follows the complete list record, where the constructor reads it once its base part
  // has taken the lines.
  s.WriteDouble(total_);
}

// ---- TSSpcLineObj

TSSpcLineObj::TSSpcLineObj(TStrmDskObj& s) : TSSpcObj(s) {
  LaesTekst(s, tekst_);
  Kodefelt = s.ReadU16();
  // No count precedes the amounts: the record's length rests on kKolonner, and another number of
  // columns would shift everything read after it.
  for (double& b : Beloeb) b = s.ReadDouble();
}

void TSSpcLineObj::Clear() {
  tekst_.SetValue(std::string());
  Kodefelt = 0;
  Beloeb.fill(0.0);
}

void TSSpcLineObj::SaveToXml(base::TXmlTransformer& xml, const base::TXmlMapper& /*mapper*/) const {
  const bool tom = std::all_of(Beloeb.begin(), Beloeb.end(), [](double b) { return b == 0.0; });
  // Both conditions are needed: a blank text with 500 in column 3 is still written, and a text
  // with nine zeros gives a Spec element without any Belob.
  if (tom && base::TrimBlanks(GetTekst()).empty()) return;
  xml.BeginSectionAttrs("Spec", {{"navn", GetTekst()}});
  // The column number goes out with the amount because zero columns are left out: amounts in
  // Beloeb[0] and Beloeb[2] get the numbers 1 and 3.
  for (int k = 1; k <= kKolonner; ++k) xml.AddIdFloatNonZero("Belob", std::to_string(k), Beloeb[k - 1]);
  xml.EndSection();
}

void TSSpcLineObj::CopyTo(base::TObjBase& dest) const {
  TSSpcObj::CopyTo(dest);
  auto& d = CastDest<TSSpcLineObj>(dest);
  d.tekst_.SetValue(GetTekst());
  d.Kodefelt = Kodefelt;
  d.Beloeb = Beloeb;
}

void TSSpcLineObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TSSpcObj::WriteTxt(f, indent);
  TxtLinje(f, indent, "Txt         =" + GetTekst());
  for (int k = 1; k <= kKolonner; ++k)
    TxtLinje(f, indent, "Bel" + std::to_string(k) + "        =" + base::BeloebTilTekstDec(2, Beloeb[k - 1]));
  TxtLinje(f, indent, "Kodefelt    =" + base::BeloebTilTekstDec(2, Kodefelt));
}

void TSSpcLineObj::Save(TStrmDskObj& s) const {
  TSSpcObj::Save(s);
  tekst_.Save(s);
  s.WriteU16(Kodefelt);
  for (double b : Beloeb) s.WriteDouble(b);
}

// ---- TSSpcFrivilligIndbetalingAfRestskatObj

TSSpcFrivilligIndbetalingAfRestskatObj::TSSpcFrivilligIndbetalingAfRestskatObj(TStrmDskObj& s) : TSSpcObj(s) {
  Dato = s.ReadU16();
  Indbetaling = s.ReadDouble();
}

void TSSpcFrivilligIndbetalingAfRestskatObj::CopyTo(base::TObjBase& dest) const {
  TSSpcObj::CopyTo(dest);
  auto& d = CastDest<TSSpcFrivilligIndbetalingAfRestskatObj>(dest);
  d.Dato = Dato;
  d.Indbetaling = Indbetaling;
}

void TSSpcFrivilligIndbetalingAfRestskatObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TSSpcObj::WriteTxt(f, indent);
  TxtLinje(f, indent, "Dato        =" + std::to_string(Dato));
  TxtLinje(f, indent, "Indbetaling =" + base::BeloebTilTekstDec(2, Indbetaling));
}

// The day goes out as a 16-bit number before the amount, as the constructor reads them.
void TSSpcFrivilligIndbetalingAfRestskatObj::Save(TStrmDskObj& s) const {
  TSSpcObj::Save(s);
  s.WriteU16(Dato);
  s.WriteDouble(Indbetaling);
}

}  // namespace quarel::customer_data
