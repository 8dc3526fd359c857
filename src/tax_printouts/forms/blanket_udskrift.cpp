/*
 * Supplies the building blocks the official forms are put together from. A section is first judged
 * by NogenVises, then written by SkrivAfsnit as a protected block whose lines SkrivLinje sends to
 * the routine that fits their kind and text number. Captions come from one of two text files
 * depending on their number. The language and the person must be set before these methods run,
 * because texts and values are looked up at the moment of each call.
 */
#include "tax_printouts/forms/blanket_udskrift.h"

#include "customer_data/aaben_kunde.h"
#include "customer_data/skat_rec.h"
#include "print/prt_glo.h"
#include "tax_printouts/stamdata_tekster.h"
#include "tax_calc/core/calc_context.h"

namespace quarel::tax_printouts {

// The calculation is held by reference and must outlive the form.
TBlanketUdskrift::TBlanketUdskrift(std::unique_ptr<TSektionsSkriver> skriver, const tax_calc::Beregning& b,
                                   std::string fil)
    : TPrintGlobal(std::move(skriver)), b_(b), fil_(std::move(fil)) {}

std::string TBlanketUdskrift::HentTekstNr(std::int32_t nr) {
  // SkrivLinje splits at the same 70, so the two limits must change together.
  return nr <= 70 ? HentBasisTekst(Sprog, nr) : HentTekst(fil_, Sprog, nr);
}

void TBlanketUdskrift::SkrivAfsnitOverskrift4(const std::string& tekst, std::int32_t celle3) {
  // 0 and -1 are taken as markers, so basis text 0 cannot be requested: 0 gives "", -1 gives " "
  // and 4 gives basis text 4.
  const std::string tredje = celle3 == kOverskriftTom     ? std::string()
                             : celle3 == kOverskriftBlank ? std::string(" ")
                                                          : HentBasisTekst(Sprog, celle3);
  HiPrintNT().AddSection(stedKrop, "cAfsnitOvrTekstRbXxFelt",
                         {tekst, HentBasisTekst(Sprog, 3), tredje, HentBasisTekst(Sprog, 5)});
}

void TBlanketUdskrift::SkrivCprLinjer(bool medAabning, bool medKommune) {
  TSektionsSkriver& s = HiPrintNT();
  if (medAabning)
    for (std::int32_t nr : {32, 33, 34}) s.AddSection(stedKrop, "LineKommune", {HentBasisTekst(Sprog, nr), ""});
  if (medKommune) {
    s.AddSection(stedKrop, "LineBoxK2",
                 {"", HentBasisTekst(Sprog, 1) + ":", print::EscapeCodes(HentKommuneNavn(Person))});
  }
  s.AddSection(stedKrop, "LineBoxK2", {"", HentBasisTekst(Sprog, 2) + ":", HentCprNrTekst(Person)});
  // Persons are numbered 1 and 2, so 3 - Person is the other one: 3 - 1 = 2 and 3 - 2 = 1.
  if (b_.Stamdata.CivilStatus() == customer_data::Civilstand::Gift)
    s.AddSection(stedKrop, "LineBoxK2", {"", HentBasisTekst(Sprog, 20) + ":", HentCprNrTekst(3 - Person)});
  s.AddSection(stedKrop, "LineBoxBundstreg", {" "});
}

void TBlanketUdskrift::SkrivPersonBoksOgAdresse(bool medKommune) {
  HiPrintNT().StartBlockProtect();
  TomLinje();
  SkrivCprLinjer(true, medKommune);
  HiPrintNT().StopBlockProtect();
  // Outside the protected block, so the address is not tied to the box's page.
  SkrivAdresse();
}

void TBlanketUdskrift::ForHverEjendom(customer_data::EjdRecType& ejd, const std::function<bool()>& medtag,
                                      const std::function<void()>& skriv) {
  std::int32_t antal = 0;
  if (!customer_data::HarEjendomme(antal)) return;
  bool foerste = true;
  for (std::int32_t n = 1; n <= antal; ++n) {
    // Properties count from 1. The record is loaded before the tests because medtag and skriv take
    // no arguments and see the property only through the caller's ejd.
    customer_data::HentEjendom(n, ejd);
    if (ejd.Get<double>(customer_data::ejd::Andel.Nr(Person)) <= 0 ||
        ejd.Get<std::uint8_t>(customer_data::ejd::RegHosToldSkatOK.offset) != 0 || !medtag())
      continue;
    if (foerste)
      SkrivSideOverskrift(fil_, 100);
    else
      NySideUdenTitel();
    // Cleared only when a property is written: if property 1 is skipped, property 2 still gets the
    // title.
    foerste = false;
    skriv();
  }
}

void TBlanketUdskrift::NySideUdenTitel() {
  HiPrintNT().AddTableStartBlankSection(0, 0, 0);
  HiPrintNT().NewPage();
}

bool TBlanketUdskrift::Vises(const std::string& vaerdi, std::uint8_t modus) const {
  // SkalVises answers through this variable, so it starts as not shown.
  bool vis = false;
  SkalVises(vaerdi, vis, modus);
  return vis;
}

// Altid lines do not count, and an empty list gives false. A section made only of Altid lines
// therefore has to be forced with altid.
bool TBlanketUdskrift::NogenVises(const std::vector<BlanketLinje>& linjer) const {
  for (const BlanketLinje& l : linjer)
    if (l.art == BlanketLinje::Art::Test && Vises(l.vaerdi, l.modus)) return true;
  return false;
}

void TBlanketUdskrift::SkrivLinje(const BlanketLinje& l) {
  if (l.art == BlanketLinje::Art::Test) {
    if (l.indsaet.empty())
      SkrivTabelLinje(fil_, Sprog, l.tekst, l.rubrik, l.vaerdi, l.felt, l.modus);
    else
      SkrivTabelLinjeParam(fil_, Sprog, l.tekst, l.rubrik, l.vaerdi, l.felt, l.modus, l.indsaet);
  } else if (l.tekst <= 70) {
    // The basis caption is used as it stands; the texts in indsaet are not put into it.
    HiPrintNT().AddSection(stedKrop, "LineRkBelobFelt", {HentBasisTekst(Sprog, l.tekst), l.rubrik, l.vaerdi, l.felt});
  } else {
    SkrivTabelLinje2Param(fil_, Sprog, l.tekst, l.rubrik, l.vaerdi, l.felt, l.modus, l.indsaet);
  }
}

void TBlanketUdskrift::SkrivAfsnit(std::int32_t overskrift, const std::vector<BlanketLinje>& linjer, bool altid,
                                   std::int32_t celle3) {
  // Decided before the block is opened, so a section left out leaves neither a blank nor a heading
  // behind.
  if (!altid && !NogenVises(linjer)) return;
  HiPrintNT().StartBlockProtect();
  TomLinje();
  SkrivAfsnitOverskrift4(HentTekstNr(overskrift) + ":", celle3);
  for (const BlanketLinje& l : linjer) SkrivLinje(l);
  HiPrintNT().AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
  HiPrintNT().StopBlockProtect();
}

std::string TBlanketUdskrift::FeltBeloeb(int feltNr) {
  const customer_data::ConstBeloebBlok blok = b_.SkatRec.FeltBlok(customer_data::SkatRecType::BeloebBlokAf(feltNr));
  return FormaterFeltBeloeb(20001, blok, Person, 1, 12, 0, false);
}

}  // namespace quarel::tax_printouts
