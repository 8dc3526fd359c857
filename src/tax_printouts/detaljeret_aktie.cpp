// The share income with its specifications, and the share tax, of the detailed tax calculation.
#include "tax_printouts/detaljeret_beregning.h"

namespace quarel::tax_printouts {

// Puts the amount through the printout's own formatting and show test without printing it, so the
// answer follows the rounding to whole units.
bool TPrintDetaljeretSkatteberegning::VistSomTal(double beloeb) const {
  bool vist = false;
  SkalVises(FormaterTal(false, 12, beloeb, 0), vist, 2);
  return vist;
}

// The call order is the print order: specification 3 comes before 2.
void TPrintDetaljeretSkatteberegning::SkrivAktieindkomst() {
  if (!HarAktieindkomst()) return;
  SkrivAktieindkomstSpecifikation(detaljeret::AktieSpecifikation1);
  SkrivAktieindkomstSpecifikation(detaljeret::AktieSpecifikation3);
  SkrivAktieindkomstSpecifikation(detaljeret::AktieSpecifikation2);
  SkrivAktieindkomstSpecifikation(detaljeret::AktieSpecifikation4);
  SkrivTabelAfsnit(detaljeret::Aktieindkomst);
}

// Everything is formatted before anything is printed, because the show tests decide whether the
// section opens at all and which rules it gets.
void TPrintDetaljeretSkatteberegning::SkrivAktieindkomstSpecifikation(const AktieSpecifikation& spec) {
  using Tekster = std::pair<std::string, std::string>;
  const auto formater = [&](const LinjeBeskrivelse& l, bool& vist) {
    return FormaterVaerdi(l.vaerdi, l.negativ, l.modus, vist);
  };
  // Each part by its own show test; the subtotal only under both.
  std::vector<Tekster> dele;
  // Stays true only with exactly two parts that both pass their test; a single part never gets a
  // subtotal.
  bool begge = spec.dele.size() == 2;
  for (const LinjeBeskrivelse& l : spec.dele) {
    bool vist = false;
    dele.push_back(formater(l, vist));
    begge = begge && vist;
  }
  bool rest = false;
  const Tekster delsum = spec.dele.empty() ? Tekster{} : formater(spec.delsum, rest);
  std::vector<Tekster> poster;
  for (const LinjeBeskrivelse& l : spec.poster) poster.push_back(formater(l, rest));
  // The total has its own flag, so it cannot by itself set rest, which decides the rule above it.
  bool vist = false;
  const Tekster total = formater(spec.total, vist);
  if (!spec.altid) {
    // Printed only when one of its amounts is not zero; an empty column is no amount.
    bool beloeb = false;
    for (const Tekster& t : poster) {
      SkalVises(t.first, beloeb, 3);
      SkalVises(t.second, beloeb, 3);
    }
    SkalVises(total.first, beloeb, 3);
    SkalVises(total.second, beloeb, 3);
    // Must return before AabnAfsnit, or the block protection would stay open.
    if (!beloeb) return;
  }

  AabnAfsnit(spec.overskrift);
  for (std::size_t i = 0; i < dele.size(); ++i) SkrivLinje(kBrgn, spec.dele[i].nr, dele[i], spec.dele[i].modus);
  if (begge) {
    SkrivSumStreg();
    SkrivLinje(kBrgn, spec.delsum.nr, delsum, spec.delsum.modus);
    SkrivEfter(spec.delsum.efter);
  }
  for (std::size_t i = 0; i < poster.size(); ++i)
    SkrivLinje(kBrgn, spec.poster[i].nr, poster[i], spec.poster[i].modus);
  // In a section that is always printed, the total stands without a rule when neither the subtotal
  // nor an entry passed its test.
  if (rest || !spec.altid) SkrivSumStreg();
  SkrivLinje(kBrgn, spec.total.nr, total, spec.total.modus);
  SkrivDobbeltStreg();
  TomLinje();
  LukAfsnit();
}

void TPrintDetaljeretSkatteberegning::SkrivAktieskat() {
  if (!HarAktieindkomst()) return;
  bool vist = false;
  // The lines share one flag, which then goes on to SkrivTrinBlokke.
  const auto skriv = [&](const LinjeBeskrivelse& l) {
    SkrivLinje(kBrgn, l.nr, FormaterVaerdi(l.vaerdi, l.negativ, l.modus, vist), l.modus);
    SkrivEfter(l.efter);
  };
  AabnAfsnit(121);
  for (const LinjeBeskrivelse& l : detaljeret::AktieskatGrundlag) skriv(l);
  SkrivTrinBlokke(detaljeret::AktieskatBlokke, vist);
  LukAfsnit();
}

}  // namespace quarel::tax_printouts
