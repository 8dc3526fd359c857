/*
 * Prints a detailed statement for each property of the open customer in which a relevant person
 * holds a share. Opbyg loads one property at a time into ejendom_, and the section methods read
 * that shared record, so none of them may run before HentEjendom. beggePersoner_ is settled before
 * the loop and decides whether figures per person take one column or two, the printout's own
 * Person always first. Most sections hand their lines to Afsnit, which frames them; those whose
 * facts are absent return before calling it. Texts come from two files, kEjber and kBrgn, and a
 * number is valid only together with its file.
 */
#include "tax_printouts/udskriv_detaljeret_ejendomme.h"

#include <memory>

#include "base/texts.h"
#include "base/version_info.h"
#include "customer_data/aaben_kunde.h"
#include "print/prt_glo.h"
#include "tax_calc/core/calc_context.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/hi_print_skriver.h"
#include "tax_printouts/stamdata_tekster.h"

namespace quarel::tax_printouts {
namespace {

namespace cd = customer_data;
namespace ejd = cd::ejd;

const std::string kEjber = "ejber";
const std::string kBrgn = "brgn";

}  // namespace

TPrintDetaljeretEjendomme::TPrintDetaljeretEjendomme(print::THiPrintNT& hp, const tax_calc::Beregning& b)
    : TPrintGlobal(std::make_unique<THiPrintSkriver>(hp)), hp_(hp), b_(b) {}

void TPrintDetaljeretEjendomme::Opbyg(std::uint8_t sprog, bool versionsLinje) {
  SaetSprog(sprog);
  versionsLinje_ = versionsLinje;
  TilfoejSidehovedOgFod(hp_, sprog);
  DefinerSideOverskrift();
  DefinerSektioner();
  // Status 1 and 3 are treated as a couple here, in SkalEjendomUdskrives and in SkrivPersonHoved.
  // Just the column choice looks at SkiftetBo, so with a divided estate the filter and the header
  // still take in both persons.
  const std::uint8_t civil = b_.Stamdata.CivilSt();
  // A divided estate prints the survivor's column only.
  beggePersoner_ = (civil == 1 || civil == 3) && b_.Param.SkiftetBo == 0;
  std::int32_t antal = 0;
  // HarEjendomme also delivers the count, and properties are numbered from 1. Without properties
  // the loop is skipped and Afslut still ends the printout.
  if (cd::HarEjendomme(antal)) {
    for (std::int32_t i = 1; i <= antal; ++i) {
      cd::HentEjendom(i, ejendom_);
      // The test needs the loaded record and must come before the block is opened, so that a
      // skipped property leaves no title or open block.
      if (!SkalEjendomUdskrives()) continue;
      // This block spans the whole property, and the sections open and close their own blocks
      // inside it.
      HiPrintNT().StartBlockProtect();
      SkrivSideOverskrift(kEjber, 100);
      SkrivPersonHoved();
      SkrivEjendomOplysninger();
      SkrivBeregningsgrundlag();
      SkrivTofamilieshus();
      SkrivManuelSkat();
      SkrivKoeb();
      SkrivSalg();
      SkrivFastfrossetNedslag();
      SkrivSidsteAarsSkat();
      SkrivDelvisUdlejning();
      SkrivErhvervsmaessigAnvendelse();
      SkrivErhvervsmaessigUdlejning();
      SkrivUbeboelig();
      SkrivUdenlandskEjendom();
      SkrivSupplerendeOplysninger();
      SkrivSkatteberegning();
      SkrivFordeling();
      HiPrintNT().StopBlockProtect();
    }
  }
  Afslut();
}

// For a couple, a share held by either person is enough. With shares of 0 for Person and 50 for
// the other, the property is printed under status 1 but left out under status 2. A share of
// exactly zero does not count.
bool TPrintDetaljeretEjendomme::SkalEjendomUdskrives() const {
  const std::uint8_t civil = b_.Stamdata.CivilSt();
  if (civil == 1 || civil == 3) return Tal(ejd::Andel, 1) > 0 || Tal(ejd::Andel, 2) > 0;
  return Tal(ejd::Andel, Person) > 0;
}

// ---- values and lines

double TPrintDetaljeretEjendomme::Tal(cd::EjdFelt f, int n) const { return ejendom_.Get<double>(f.Nr(n)); }
// Any non-zero byte counts as yes.
bool TPrintDetaljeretEjendomme::Flag(cd::EjdFelt f) const { return ejendom_.Get<std::uint8_t>(f.offset) != 0; }
std::string TPrintDetaljeretEjendomme::Tekst(std::int32_t nr) { return HentTekst(kEjber, Sprog, nr); }

// The second text is empty when there is one column. SkrivBeloebPar chooses its line by the same
// flag, so a pair built here always fits the line it is printed on.
TPrintDetaljeretEjendomme::Par TPrintDetaljeretEjendomme::FormaterBeloebPar(std::uint8_t decimaler, double v1,
                                                                           double v2, bool negativ) const {
  return {FormaterTal(negativ, 12, v1, decimaler), beggePersoner_ ? FormaterTal(negativ, 12, v2, decimaler) : ""};
}

// Puts the printout's person first: with Person = 2 the columns hold values 2 and 1.
TPrintDetaljeretEjendomme::Par TPrintDetaljeretEjendomme::FormaterPersonPar(cd::EjdFelt felt, std::uint8_t decimaler,
                                                                           bool negativ) const {
  return FormaterBeloebPar(decimaler, Tal(felt, Person), Tal(felt, 3 - Person), negativ);
}

void TPrintDetaljeretEjendomme::SkrivBeloebPar(const std::string& fil, std::int32_t nr, const Par& t,
                                               std::uint8_t modus) {
  if (beggePersoner_)
    SkrivBeloebLinjeK1K2(fil, Sprog, nr, t[0], t[1], modus, false);
  else
    SkrivBeloebLinjeK1(fil, Sprog, nr, t[0], modus, false);
}

// For figures of the property as a whole: one column, whatever beggePersoner_ says.
void TPrintDetaljeretEjendomme::Beloeb(const std::string& fil, std::int32_t nr, double v, std::uint8_t modus,
                                       std::uint8_t decimaler) {
  SkrivBeloebLinjeK1(fil, Sprog, nr, FormaterTal(false, 12, v, decimaler), modus, false);
}

void TPrintDetaljeretEjendomme::JaNej(std::int32_t nr, bool ja) {
  SkrivTekstLinjeK1K2(kBrgn, Sprog, nr, "", JaNejTekst(ja), 0);
}

// The field must be a 16-bit date, since it is read as such at its offset. Dates go out with mode
// 8, unlike the amounts.
void TPrintDetaljeretEjendomme::Dato(std::int32_t nr, cd::EjdFelt felt) {
  SkrivBeloebLinjeK1(kBrgn, Sprog, nr, Formater.DatoTekst(ejendom_.Get<std::uint16_t>(felt.offset)), 8, false);
}

// "#B" and "#b" are print codes around the text, which is not escaped here. Pass report texts, not
// names or other user data.
void TPrintDetaljeretEjendomme::SkrivFedOverskrift(const std::string& tekst) {
  HiPrintNT().AddSection(stedKrop, "LineBelobK1K2", {"#B" + tekst + "#b"});
}

// The column captions must follow the order of the pairs below them: Person = 2 gives person 2 in
// the first column and person 1 in the second. An empty text leaves just the captions over the
// figures.
void TPrintDetaljeretEjendomme::SkrivKolonneOverskrift(const std::string& tekst) {
  const std::string person = HentBasisTekst(Sprog, 72) + " ";
  if (beggePersoner_)
    HiPrintNT().AddSection(stedKrop, "LineBelobK1K2",
                           {"#B" + tekst + "#b", person + std::to_string(Person), person + std::to_string(3 - Person)});
  else
    HiPrintNT().AddSection(stedKrop, "LineBelobK1", {"#B" + tekst + "#b", person + std::to_string(Person)});
  SkrivKolonneStreg();
}

void TPrintDetaljeretEjendomme::SkrivKolonneStreg() {
  if (beggePersoner_)
    HiPrintNT().AddSection(stedKrop, "LineBelobTopstregK1K2", {"", " ", " "});
  else
    HiPrintNT().AddSection(stedKrop, "LineBelobTopstregK2", {"", "", " "});
}

// altidK2 forces the single-column rule even when two persons are printed, for figures that Beloeb
// or a one-person calculation writes in one column.
void TPrintDetaljeretEjendomme::SkrivStreg(bool altidK2) {
  HiPrintNT().AddSection(stedKrop, beggePersoner_ && !altidK2 ? "LineBelobTopstregK1K2" : "LineBelobTopstregK2", {" "});
}

// Two rules with a narrow blank between them close a final total; altidK2 must match the columns
// of that total.
void TPrintDetaljeretEjendomme::SkrivDobbeltStreg(bool altidK2) {
  SkrivStreg(altidK2);
  TomLinjeSmal();
  SkrivStreg(altidK2);
}

// Runs linjer at once between the start and the stop of the block, so callers may capture locals
// by reference. Number 0 means no heading, for sections that write their own with column captions.
template <class Linjer>
void TPrintDetaljeretEjendomme::Afsnit(std::int32_t nr, Linjer linjer, bool tomLinjeFoerStreg) {
  HiPrintNT().StartBlockProtect();
  TomLinje();
  if (nr != 0) SkrivFedOverskrift(Tekst(nr) + ":");
  linjer();
  if (tomLinjeFoerStreg) TomLinje();
  HiPrintNT().AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
  HiPrintNT().StopBlockProtect();
}

// ---- the sections of a property

void TPrintDetaljeretEjendomme::SkrivPersonHoved() {
  TSektionsSkriver& s = HiPrintNT();
  s.StartBlockProtect();
  TomLinje();
  const auto person = [&](int p) {
    // Names are data: a "#" in them prints as written.
    s.AddSection(stedKrop, "LineAdresse", {print::EscapeCodes(HentPersonNavnTilUdskrift(p))});
    s.AddSection(stedKrop, "LineKommune", {HentBasisTekst(Sprog, 1) + ":", print::EscapeCodes(HentKommuneNavn(p))});
  };
  person(Person);
  const std::uint8_t civil = b_.Stamdata.CivilSt();
  // The other person is named for a couple even when the figures have just one column.
  if (civil == 1 || civil == 3) person(3 - Person);
  TomLinje();
  if (versionsLinje_) s.AddSection(stedKrop, "LineKommune", {Tekst(132) + ":", base::GetFileVersionBuildStr()});
  s.AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
  s.StopBlockProtect();
}

void TPrintDetaljeretEjendomme::SkrivEjendomOplysninger() {
  Afsnit(
      101,
      [this] {
        TSektionsSkriver& s = HiPrintNT();
        s.AddSection(stedKrop, "c5Koll",
                     {HentTekst(kBrgn, Sprog, 17801), "", BasisTekst80til86(ejendom_.Get<std::uint8_t>(ejd::EjdType.offset))});
        s.AddSection(stedKrop, "c5Koll", {HentTekst(kBrgn, Sprog, 17876), "", JaNejTekst(Flag(ejd::FredetEjendom))});
        s.AddSection(stedKrop, "c5Koll", {HentTekst(kBrgn, Sprog, 17804), "", print::EscapeCodes(HentEjendomAdresse(ejendom_))});
        // The municipality number and the postal town are printed for Danish properties only; the
        // address lines below come for foreign ones too.
        if (Flag(ejd::Dansk)) {
          std::uint16_t komNr = ejendom_.Get<std::uint16_t>(ejd::KommuneNr.offset);
          const std::string navn = HentEjendomPostNrBy(ejendom_, komNr);
          s.AddSection(stedKrop, "c5Koll", {Tekst(180), std::to_string(komNr), navn});
        }
        SkrivFedOverskrift(Tekst(181) + ":");
        // All four address lines are added, blank or not, so the section keeps its height.
        for (int i = 1; i <= 4; ++i)
          s.AddSection(stedKrop, "SektionFelt_2",
                       {"", print::EscapeCodes(ejendom_.GetShortString(ejd::Adresse.Nr(i), ejd::Adresse.MaxTegn()))});
      },
      false);
}

void TPrintDetaljeretEjendomme::SkrivBeregningsgrundlag() {
  Afsnit(102, [this] {
    const bool dansk = Flag(ejd::Dansk);
    // Type 3 is the two-family house; SkrivTofamilieshus tests for the same value.
    const bool tofamilie = ejendom_.Get<std::uint8_t>(ejd::EjdType.offset) == 3;
    // Valuation 2001, 2002, current, and the base used.
    struct Tekster {
      const std::string& fil;
      std::int32_t nr[3];
      const std::string& grundlagFil;
      std::int32_t grundlag;
    };
    // The foreign case is tested first, so a foreign two-family house gets the foreign captions.
    // The file names are references to constants of the namespace, so t may hold them without
    // copies.
    const Tekster t = !dansk     ? Tekster{kEjber, {185, 202, 186}, kEjber, 201}
                      : tofamilie ? Tekster{kEjber, {182, 183, 184}, kBrgn, 17917}
                                  : Tekster{kBrgn, {17911, 17912, 17913}, kBrgn, 17917};
    Beloeb(t.fil, t.nr[0], Tal(ejd::EjdBerGrl2001), 1);
    Beloeb(t.fil, t.nr[1], Tal(ejd::EjdBerGrl2002), 1);
    Beloeb(t.fil, t.nr[2], Tal(ejd::EjdBerGrlAktuel), 1);
    SkrivStreg(true);
    Beloeb(t.grundlagFil, t.grundlag, Tal(ejd::BenGrundlag), 1);
    SkrivDobbeltStreg(true);
  });
}

void TPrintDetaljeretEjendomme::SkrivTofamilieshus() {
  if (ejendom_.Get<std::uint8_t>(ejd::EjdType.offset) != 3) return;
  Afsnit(103, [this] {
    // The number of dwellings is a single byte; passing it as double makes it print as a number,
    // not as a character.
    Beloeb(kBrgn, 17874, ejendom_.Get<std::uint8_t>(ejd::AntalEjerBolVrd.offset), 1);
    Beloeb(kBrgn, 17914, Tal(ejd::EjdSamletVrd2001), 1);
    // A foreign property has no 2002 line here, although SkrivBeregningsgrundlag does print one
    // for it.
    if (Flag(ejd::Dansk)) Beloeb(kBrgn, 17915, Tal(ejd::EjdSamletVrd2002), 1);
    Beloeb(kBrgn, 17916, Tal(ejd::EjdSamletVrdAktuel), 1);
    SkrivStreg(true);
    Beloeb(kBrgn, 17918, Tal(ejd::BenSamletVrd), 1);
    SkrivDobbeltStreg(true);
  });
}

void TPrintDetaljeretEjendomme::SkrivManuelSkat() {
  Afsnit(104, [this] {
    SkrivKolonneOverskrift("");
    // The manual tax is stored in two separate fields, so the person order is made by index:
    // Person = 1 takes elements 0 and 1, Person = 2 takes 1 and 0.
    const double manuel[2] = {Tal(ejd::ManuelSkat1), Tal(ejd::ManuelSkat2)};
    SkrivBeloebPar(kEjber, 189, FormaterBeloebPar(0, manuel[Person - 1], manuel[2 - Person], false), 1);
    HiPrintNT().AddSection(stedKrop, "LineTekst", {Tekst(199)});
  });
}

void TPrintDetaljeretEjendomme::SkrivKoeb() {
  Afsnit(105, [this] {
    const bool overtaget = Flag(ejd::Overtaget);
    const std::uint16_t fra = ejendom_.Get<std::uint16_t>(ejd::EjerFra.offset);
    const std::uint16_t indflyt = ejendom_.Get<std::uint16_t>(ejd::IndFlytDato.offset);
    if (overtaget) Dato(17815, ejd::EjerFra);
    // The moving-in date is printed only when it is set and differs from the date ownership began,
    // so the same date is not shown twice. It does not depend on overtaget: if the property was
    // not taken over, a differing date still prints without the ownership date above it.
    if (indflyt != 0 && indflyt != fra) Dato(17933, ejd::IndFlytDato);
    if (overtaget) JaNej(17864, Flag(ejd::FraAegte));
    JaNej(17811, Flag(ejd::AnskF));
  });
}

void TPrintDetaljeretEjendomme::SkrivSalg() {
  // Without a disposal there is no section at all. The moving-out date follows the same rule as
  // the moving-in date above: set, and different from the end of ownership.
  if (!Flag(ejd::Afstaaet)) return;
  Afsnit(106, [this] {
    Dato(17817, ejd::EjerTil);
    const std::uint16_t udflyt = ejendom_.Get<std::uint16_t>(ejd::UdFlytDato.offset);
    if (udflyt != 0 && udflyt != ejendom_.Get<std::uint16_t>(ejd::EjerTil.offset)) Dato(17935, ejd::UdFlytDato);
  });
}

void TPrintDetaljeretEjendomme::SkrivFastfrossetNedslag() {
  Afsnit(107, [this] {
    // The answer and the amounts are written independently: a "no" here does not suppress the
    // reduction below. The section for last year's tax works the same way.
    JaNej(17944, Flag(ejd::BenytFastFrosset));
    SkrivKolonneOverskrift("");
    SkrivBeloebPar(kBrgn, 17943, FormaterPersonPar(ejd::FastFrossetNedslag2002, 0, false), 1);
  });
}

void TPrintDetaljeretEjendomme::SkrivSidsteAarsSkat() {
  Afsnit(108, [this] {
    JaNej(17905, Flag(ejd::BenytSidsteAar));
    TomLinje();
    SkrivKolonneOverskrift("");
    SkrivBeloebPar(kBrgn, 17908, FormaterPersonPar(ejd::EjdVrdSkatSidsteAar, 0, false), 1);
  });
}

void TPrintDetaljeretEjendomme::SkrivDelvisUdlejning() {
  const double pct = Tal(ejd::UdlejetDelPct);
  const std::int32_t delDage = ejendom_.Get<std::int32_t>(ejd::UdlejetDelDage.offset);
  const std::int32_t helDage = ejendom_.Get<std::int32_t>(ejd::UdlejetHelDage.offset);
  // One non-zero value of the three is enough to open the section, and both subheadings are then
  // written.
  if (pct == 0 && delDage == 0 && helDage == 0) return;
  Afsnit(109, [&] {
    SkrivFedOverskrift(Tekst(110) + ":");
    // The percentage is the one figure here with two decimals; days are whole numbers. Text 193
    // serves for the days under both subheadings, which tell partial letting from letting of the
    // whole.
    Beloeb(kEjber, 191, pct, 2, 2);
    Beloeb(kEjber, 193, delDage, 2);
    SkrivFedOverskrift(Tekst(111) + ":");
    Beloeb(kEjber, 193, helDage, 2);
  });
}

void TPrintDetaljeretEjendomme::SkrivErhvervsmaessigAnvendelse() {
  const double pct = Tal(ejd::ErhvsmDelPct);
  const std::int32_t dage = ejendom_.Get<std::int32_t>(ejd::ErhvsmDelDage.offset);
  if (pct == 0 && dage == 0) return;
  Afsnit(112, [&] {
    // The first column is left empty and the value goes to the second, also when just one person
    // is printed.
    SkrivBeloebLinjeK1K2(kEjber, Sprog, 194, "", FormaterTal(false, 12, pct, 2), 2, true);
    SkrivBeloebLinjeK1K2(kEjber, Sprog, 195, "", FormaterTal(false, 12, dage, 0), 2, true);
  });
}

void TPrintDetaljeretEjendomme::SkrivErhvervsmaessigUdlejning() {
  const std::int32_t dage = ejendom_.Get<std::int32_t>(ejd::UdlejetErhDage.offset);
  if (dage == 0) return;
  Afsnit(113, [&] { Beloeb(kEjber, 196, dage, 2); });
}

void TPrintDetaljeretEjendomme::SkrivUbeboelig() {
  const std::int32_t dage = ejendom_.Get<std::int32_t>(ejd::UbeboeligDage.offset);
  if (dage == 0) return;
  Afsnit(114, [&] { SkrivBeloebLinjeK1K2(kBrgn, Sprog, 17937, "", FormaterTal(false, 12, dage, 0), 2, true); });
}

void TPrintDetaljeretEjendomme::SkrivUdenlandskEjendom() {
  if (Flag(ejd::Dansk)) return;
  Afsnit(115, [this] {
    const std::int32_t landId = ejendom_.Get<std::int32_t>(ejd::Landid.offset);
    // Country 0 or 1 is no entry of the list: the name as the user gave it.
    const std::string land = landId >= 2 ? HentLandeTekst(static_cast<std::uint8_t>(landId))
                                         : print::EscapeCodes(ejendom_.GetShortString(ejd::Land.offset, ejd::Land.MaxTegn()));
    HiPrintNT().AddSection(stedKrop, "c3Koll", {HentTekst(kBrgn, Sprog, 17826), land, ""});
    // The type text depends on a listed country, so the condition matches the choice of name
    // above: 2 and up.
    if (landId > 1) HiPrintNT().AddSection(stedKrop, "c3Koll", {HentTekst(kBrgn, Sprog, 17827), EjendomsTypeTekst(ejendom_), ""});
    const double skat = Tal(ejd::EjdSkatUdl);
    // A tax of zero is handed over as an empty text, not as a formatted zero.
    SkrivBeloebLinjeK1K2(kBrgn, Sprog, 17832, "", skat != 0 ? FormaterTal(false, 12, skat, 0) : "", 2, true);
  });
}

void TPrintDetaljeretEjendomme::SkrivSupplerendeOplysninger() {
  Afsnit(116, [this] {
    for (int i = 1; i <= 4; ++i)
      HiPrintNT().AddSection(stedKrop, "SektionFelt_2",
                             {"", print::EscapeCodes(ejendom_.GetShortString(ejd::SuppTxt.Nr(i), ejd::SuppTxt.MaxTegn()))});
  });
}

void TPrintDetaljeretEjendomme::SkrivSkatteberegning() {
  // The two flags, not the marital status, decide whose calculation is shown; with neither set the
  // section is left out.
  const bool vis1 = Flag(ejd::VisBeregningForPerson1);
  const bool vis2 = Flag(ejd::VisBeregningForPerson2);
  if (!vis1 && !vis2) return;
  const bool begge = vis1 && vis2;
  // One flag: that person's figures, whichever person the printout is for.
  const int indeks = begge ? Person : vis1 ? 1 : 2;
  Afsnit(0, [&] {
    if (begge)
      SkrivKolonneOverskrift(Tekst(117) + ":");
    else
      SkrivFedOverskrift(Tekst(117) + ":");
    // The choice is made once here so that all the lines below follow the same layout. With both
    // flags set, FormaterPersonPar still obeys beggePersoner_, so a divided estate shows Person's
    // figures alone.
    const auto linje = [&](std::int32_t nr, cd::EjdFelt felt, bool negativ, std::uint8_t modus) {
      if (begge)
        SkrivBeloebPar(kBrgn, nr, FormaterPersonPar(felt, 0, negativ), modus);
      else
        SkrivBeloebLinjeK1(kBrgn, Sprog, nr, FormaterTal(negativ, 12, Tal(felt, indeks), 0), modus, false);
    };
    linje(17895, ejd::EjerDage, false, 1);
    TomLinje();
    // The calculation runs from gross tax through the reductions to a subtotal, then through
    // period and letting reductions to the tax. Reductions pass negativ as true; EjenSkatP8Red
    // does not. The totals use mode 1 and the single items mode 2. The figures are read ready-made
    // from the record: nothing is added up here.
    linje(17880, ejd::EjenSkatBrutto, false, 1);
    linje(17881, ejd::EjenSkatP6, true, 2);
    linje(17882, ejd::EjenSkatP7, true, 2);
    linje(17883, ejd::EjenSkatP8, true, 2);
    linje(17898, ejd::EjenSkatP8Red, false, 2);
    linje(17892, ejd::EjenSkatP9b, true, 2);
    linje(17884, ejd::EjenSkatP9s, true, 2);
    // The rule gets one column unless both calculations are shown, matching the layout chosen in
    // linje.
    SkrivStreg(!begge);
    linje(17942, ejd::EjenSkatSubTotal, false, 1);
    TomLinje();
    linje(17941, ejd::EjenSkatPeriodeRed, true, 2);
    linje(17885, ejd::EjenSkatDelUdl, true, 2);
    linje(17886, ejd::EjenSkatHelUdl, true, 2);
    linje(17894, ejd::EjenSkatErhUdl, true, 2);
    linje(17887, ejd::EjenSkatDelErh, true, 2);
    linje(17938, ejd::EjenSkatUbeboelig, true, 2);
    if (!vis1 && vis2) TomLinje();
    SkrivStreg(!begge);
    linje(17889, ejd::EjenSkat, false, 1);
    SkrivDobbeltStreg(!begge);
  });
}

void TPrintDetaljeretEjendomme::SkrivFordeling() {
  Afsnit(0, [this] {
    SkrivKolonneOverskrift(Tekst(118) + ":");
    // Shares keep two decimals, unlike the whole amounts below, so a share of 33.33 is not rounded
    // to 33.
    SkrivBeloebPar(kEjber, 198, FormaterPersonPar(ejd::Andel, 2, false), 1);
    TomLinje();
    // A foreign property first shows the person's tax from EjenSkatPersonF and the EjenSkatUd
    // deduction, then the final tax below the rule. For a Danish one the final tax follows
    // directly.
    if (!Flag(ejd::Dansk)) {
      SkrivBeloebPar(kBrgn, 17932, FormaterPersonPar(ejd::EjenSkatPersonF, 0, false), 1);
      SkrivBeloebPar(kBrgn, 17888, FormaterPersonPar(ejd::EjenSkatUd, 0, true), 1);
    }
    SkrivStreg();
    SkrivBeloebPar(kBrgn, 17925, FormaterPersonPar(ejd::EjenSkatPerson, 0, false), 1);
    SkrivDobbeltStreg();
  });
}

// Person must be set before Opbyg, which uses it to filter properties and order the columns. The
// version line is left to the default of Opbyg's second parameter.
void UdskrivDetaljeretEjendommeTil(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) {
  TPrintDetaljeretEjendomme ejendomme(hp, opgave.Beregning);
  ejendomme.Person = opgave.Person;
  ejendomme.Opbyg(opgave.Sprog);
}

}  // namespace quarel::tax_printouts
