/*
 * Prints a property form for each property that ForHverEjendom selects, loading it into ejd_ and
 * then calling SkrivEjendommen and the signature. Values are read from the record by byte offset
 * and turned into text by Tal; that text is tested with Vises to decide whether a section appears,
 * and goes through UdenNul only when it is put in a cell. Afsnit frames each numbered section and
 * runs a callback for its lines. Language, page heading and section styles are set up before the
 * first property is written.
 */
#include "tax_printouts/forms/ejd_skema.h"

#include "customer_data/aaben_kunde.h"
#include "print/prt_glo.h"
#include "print/section_writer.h"
#include "tax_calc/core/calc_context.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/hi_print_skriver.h"
#include "tax_printouts/stamdata_tekster.h"

namespace quarel::tax_printouts {

namespace {

namespace ejd = customer_data::ejd;
constexpr const char* kFil = "04039";

// The offset carries no type, so the helper chosen fixes how the bytes are read. It must match the
// stored field: a 32-bit number read with Dbl would take in the four bytes after it. Dates are
// stored as 16-bit day numbers.
double Dbl(const customer_data::EjdRecType& r, std::size_t offset) { return r.Get<double>(offset); }
std::int32_t Int(const customer_data::EjdRecType& r, std::size_t offset) { return r.Get<std::int32_t>(offset); }
std::uint8_t Byte(const customer_data::EjdRecType& r, std::size_t offset) { return r.Get<std::uint8_t>(offset); }
base::DayNo Dato(const customer_data::EjdRecType& r, std::size_t offset) { return r.Get<std::uint16_t>(offset); }

// Plain byte offsets, not fields from customer_data::ejd, so they must be kept in step with the
// record's layout by hand.
constexpr std::size_t kGrundlag = 1398;      // the property-value tax basis the calculation stores
constexpr std::size_t kSamletVaerdi = 1406;  // the whole-property value stored with it

}  // namespace

TPrintEjdSkema::TPrintEjdSkema(std::unique_ptr<TSektionsSkriver> skriver, const tax_calc::Beregning& b)
    : TBlanketUdskrift(std::move(skriver), b, kFil) {}

std::string TPrintEjdSkema::Tal(double v, std::uint8_t decimaler) const {
  // Zero becomes "0" whatever the decimals, so the zero tests meet a single form: Tal(0, 2) and
  // Tal(0) give the same text.
  return v == 0 ? std::string("0") : FormaterTal(false, 12, v, decimaler);
}

void TPrintEjdSkema::Opbyg(std::uint8_t sprog) {
  SaetSprog(sprog);
  DefinerSideOverskrift();
  DefinerSektioner();
  // The filter accepts everything, leaving the choice to the ownership and registration tests in
  // ForHverEjendom. The signature is inside the callback, so each property's form gets its own.
  ForHverEjendom(ejd_, [] { return true; }, [this] {
    SkrivEjendommen();
    SkrivUnderskriftMed4Kol(kFil, Sprog, "", 0);
  });
  Afslut();
}

// Makes no zero test; the caller decides whether the section is wanted. The callback runs before
// this returns, which is why the callers' lambdas may capture their locals by reference.
void TPrintEjdSkema::Afsnit(const std::string& boks, const std::string& overskrift,
                            const std::function<void()>& linjer) {
  TSektionsSkriver& s = HiPrintNT();
  s.StartBlockProtect();
  TomLinje();
  s.AddSection(stedKrop, "cAfsnitOvrTekstRbXxFelt2", {boks, overskrift});
  linjer();
  s.AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
  s.StopBlockProtect();
}

void TPrintEjdSkema::Graa(const std::string& boks, std::int32_t tekst, const std::string& vaerdi,
                          const std::string& felt) {
  HiPrintNT().AddSection(stedKrop, "SektionGraaTekstTalFelt", {boks, HentTekstNr(tekst), vaerdi, felt});
}

void TPrintEjdSkema::SkrivEjendommen() {
  TSektionsSkriver& s = HiPrintNT();
  const auto overskrift = [this](std::int32_t nr) { return HentTekstNr(nr) + ":"; };
  const bool dansk = Byte(ejd_, ejd::Dansk.offset) != 0;
  const std::uint8_t type = Byte(ejd_, ejd::EjdType.offset);

  SkrivEjendomsoplysninger();
  Afsnit(HentBasisTekst(Sprog, 31), overskrift(150), [&] { Graa("71", 71, print::EscapeCodes(HentEjendomAdresse(ejd_)), "711"); });

  // The basis is printed in one of two places under field 610: here for a Danish property, in
  // section 163 for a foreign one. For a foreign property "0" is tested instead, so this section
  // then appears only if zero lines are shown, with an empty value.
  const std::string grundlag = Tal(Dbl(ejd_, kGrundlag));
  if (Vises(dansk ? grundlag : "0", 0))
    Afsnit(" ", overskrift(151), [&] { Graa("72", 72, dansk ? UdenNul(grundlag) : "", "610"); });

  Afsnit(" ", overskrift(152), [&] {
    // Types 2, 3, 4 and 7 tick the first box, 5 and 6 the second. The sets do not overlap, and
    // another type leaves both unticked.
    const bool helaar = type == 2 || type == 3 || type == 4 || type == 7;
    const bool fritid = type == 5 || type == 6;
    s.AddSection(stedKrop, "SektionGraaTekstTalFelt",
                 {"73",
                  HentTekstNr(111) + " : " + (helaar ? "<X>" : "< >") + " " + HentTekstNr(112) + " : " +
                      (fritid ? "<X>" : "< >"),
                  "", "705"});
    SkrivRubrikLinje(kFil, Sprog, "", 73, "", "", 0);
  });

  // Purchase and sale: the dates when the flag is set; a moving date only when it differs.
  const auto flyt = [&](bool sket, base::DayNo ejer, base::DayNo dato) {
    // With ownership from day 100, a moving date of 100 or 0 gives an empty cell and 130 gives the
    // date. Without the purchase or sale the cell is empty whatever is stored.
    return sket && dato != 0 && dato != ejer ? Formater.DatoTekst(dato) : std::string();
  };
  const bool koebt = Byte(ejd_, ejd::Overtaget.offset) != 0, solgt = Byte(ejd_, ejd::Afstaaet.offset) != 0;
  const base::DayNo fra = Dato(ejd_, ejd::EjerFra.offset), til = Dato(ejd_, ejd::EjerTil.offset);
  // Vises("0", 0) asks whether zero lines are shown. If they are, a property that was not bought
  // still gets the section, with empty date cells.
  if (koebt || Vises("0", 0))
    Afsnit(" ", overskrift(153), [&] {
      SkrivRubrikLinje(kFil, Sprog, "74", 74, koebt ? Formater.DatoTekst(fra) : "", "732", 8);
      SkrivRubrikLinje(kFil, Sprog, "75", 75, flyt(koebt, fra, Dato(ejd_, ejd::IndFlytDato.offset)), "766", 8);
    });
  if (solgt || Vises("0", 0))
    Afsnit(" ", overskrift(154), [&] {
      SkrivRubrikLinje(kFil, Sprog, "76", 76, solgt ? Formater.DatoTekst(til) : "", "733", 8);
      SkrivRubrikLinje(kFil, Sprog, "77", 77, flyt(solgt, til, Dato(ejd_, ejd::UdFlytDato.offset)), "767", 8);
    });

  Afsnit(" ", overskrift(155), [&] {
    // Needs no zero test: ForHverEjendom has already skipped properties where this person's share
    // is 0 or less.
    SkrivRubrikLinje(kFil, Sprog, "78", 78, FormaterTal(false, 12, Dbl(ejd_, ejd::Andel.Nr(Person)), 2), "735", 0);
  });
  Afsnit(" ", overskrift(156), [&] { Graa("79", 79, JaNejTekst(b_.Stamdata.FEftLonForPens(Person)), "756"); });
  Afsnit(" ", overskrift(157), [&] { Graa("80", 80, JaNejTekst(Byte(ejd_, ejd::AnskF.offset) != 0), "712"); });

  const std::string samlet = Tal(Dbl(ejd_, kSamletVaerdi));
  if (Vises(samlet, 0))
    Afsnit(" ", overskrift(158), [&] {
      // Caption 81 takes a row of its own without a value; the amount follows on the next row
      // beside text 181.
      Graa("", 81, "", "");
      s.AddSection(stedKrop, "cLineRkBelobFelt3", {"81", HentTekstNr(181), UdenNul(samlet), "611"});
    });

  const std::string pct = Tal(Dbl(ejd_, ejd::UdlejetDelPct.offset), 2);
  const std::string delDage = Tal(Int(ejd_, ejd::UdlejetDelDage.offset));
  const std::string helDage = Tal(Int(ejd_, ejd::UdlejetHelDage.offset));
  // One passing value is enough to bring out the section, and the other two lines are then sent
  // along with it.
  if (Vises(pct, 0) || Vises(delDage, 0) || Vises(helDage, 0))
    Afsnit(" ", overskrift(159), [&] {
      SkrivRubrikLinje(kFil, Sprog, "82", 82, UdenNul(pct), "737", 0);
      SkrivRubrikLinje(kFil, Sprog, "83", 83, UdenNul(delDage), "736", 0);
      SkrivRubrikLinje(kFil, Sprog, "84", 84, UdenNul(helDage), "737 736", 0);
    });

  const std::string erhvPct = Tal(Dbl(ejd_, ejd::ErhvsmDelPct.offset), 2);
  const std::string erhvDage = Tal(Int(ejd_, ejd::ErhvsmDelDage.offset));
  if (Vises(erhvPct, 0) || Vises(erhvDage, 0))
    Afsnit(" ", overskrift(160), [&] {
      SkrivRubrikLinje(kFil, Sprog, "85", 85, UdenNul(erhvPct), "744", 0);
      SkrivRubrikLinje(kFil, Sprog, "86", 86, UdenNul(erhvDage), "748", 0);
    });

  // Commercial letting only with days, zero lines or not.
  if (const std::int32_t dage = Int(ejd_, ejd::UdlejetErhDage.offset); dage > 0 && Vises(Tal(dage), 0))
    Afsnit(" ", overskrift(161), [&] { SkrivRubrikLinje(kFil, Sprog, "", 90, Tal(dage), "", 0); });

  const std::string ubeboelig = Tal(Int(ejd_, ejd::UbeboeligDage.offset));
  if (Vises(ubeboelig, 0))
    Afsnit(" ", overskrift(162), [&] { SkrivRubrikLinje(kFil, Sprog, "87", 87, UdenNul(ubeboelig), "768", 0); });

  // The counterpart of section 151: the basis counts here only for a foreign property. Foreign tax
  // alone can also bring out the section, and for a Danish property the basis cell then stays
  // empty.
  const std::string udlandSkat = Tal(Dbl(ejd_, ejd::EjdSkatUdl.offset));
  if (Vises(dansk ? "0" : grundlag, 0) || Vises(udlandSkat, 0))
    Afsnit("", overskrift(163), [&] {
      s.AddSection(stedKrop, "cLineRkBelobFelt4", {"", HentTekstNr(88), "", ""});
      s.AddSection(stedKrop, "cLineRkBelobFelt3", {"88", HentTekstNr(188), dansk ? "" : UdenNul(grundlag), "610"});
      SkrivRubrikLinje(kFil, Sprog, "89", 89, UdenNul(udlandSkat), "910", 0);
    });

  Afsnit("", overskrift(164), [&] {
    // The four supplementary texts are numbered from 1, and the first row has its own style. Empty
    // texts still get their rows, so the section has the same number of rows on each form.
    for (int i = 1; i <= 4; ++i)
      s.AddSection(stedKrop, i == 1 ? "cLineRkBelobFelt4" : "cLineRkBelobFelt3",
                   {" ", print::EscapeCodes(ejd_.GetShortString(ejd::SuppTxt.Nr(i), ejd::SuppTxt.MaxTegn())), " ", " "});
  });
}

// Person box, address, property address, location and ownership boxes form one protected block, so
// a row added here makes the part that must fit together on a page taller.
void TPrintEjdSkema::SkrivEjendomsoplysninger() {
  TSektionsSkriver& s = HiPrintNT();
  s.StartBlockProtect();
  // Leaves out both the three opening lines and the municipality, and keeps the CPR lines and the
  // bottom rule.
  SkrivCprLinjer(false);
  SkrivAdresse();
  TomLinje();
  s.AddSection(stedKrop, "cAfsnitOvrTekstRbXxFelt", {HentTekstNr(104) + ":"});
  for (int k = 1; k <= 4; ++k)
    s.AddSection(stedKrop, "SektionFelt",
                 {"", print::EscapeCodes(ejd_.GetShortString(ejd::Adresse.Nr(k), ejd::Adresse.MaxTegn()))});
  TomLinje();
  if (Byte(ejd_, ejd::Dansk.offset) != 0) {
    std::uint16_t komNr = ejd_.Get<std::uint16_t>(ejd::KommuneNr.offset);
    const std::string navn = HentEjendomPostNrBy(ejd_, komNr);
    s.AddSection(stedKrop, "LineMindreSkriftDK",
                 {" ", HentTekstNr(103) + ":", std::to_string(komNr) + "   ", print::EscapeCodes(navn)});
  } else {
    const std::int32_t landNr = Int(ejd_, ejd::Landid.offset);
    // Numbers from 2 up are looked up in the country table, which takes a byte, so they must not
    // exceed 255. For 0 or 1 the country name stored in the record is printed instead: 11 gives
    // table entry 11, 1 gives the stored name.
    const std::string land = landNr >= 2 ? HentLandeTekst(static_cast<std::uint8_t>(landNr))
                                         : print::EscapeCodes(ejd_.GetShortString(ejd::Land.offset, ejd::Land.MaxTegn()));
    s.AddSection(stedKrop, "LineMindreSkriftUDLL", {" ", HentTekstNr(104), land});
  }
  const bool koebt = Byte(ejd_, ejd::Overtaget.offset) != 0, solgt = Byte(ejd_, ejd::Afstaaet.offset) != 0;
  // The first two boxes are independent, so a property both bought and sold ticks both; the third
  // is ticked only when neither applies. #B and #b are print codes and enclose the whole row.
  s.AddSection(stedKrop, "cFelt2",
               {"", "#B" + std::string(koebt ? "<X> :" : "<  > :") + HentTekstNr(201) + "   " +
                        (solgt ? "<X> :" : "   <  > :") + HentTekstNr(202) + "   " +
                        (!koebt && !solgt ? "<X> :" : "   <  > :") + HentTekstNr(203) + "#b"});
  for (std::int32_t nr : {105, 106, 107}) s.AddSection(stedKrop, "SektionFelt", {"", HentTekstNr(nr)});
  s.StopBlockProtect();
}

void UdskrivEjdSkema(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) { UdskrivBlanket<TPrintEjdSkema>(opgave, hp); }

}  // namespace quarel::tax_printouts
