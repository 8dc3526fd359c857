/*
 * Turns the user's choice of printouts into printed or previewed documents. UdskrivValgte walks an
 * ordered list of choices and calls a choice routine for those that are set; the routine decides
 * from the person, the kind of return and any estate which printouts apply, and hands them to
 * Udskriv. Udskriv looks up the table row, lets its routine build the sections and then prints or
 * previews them. The current person, the graphics flag and the number formats live in
 * function-local statics, so they are shared by the whole run and one run must end before the next
 * begins.
 */
#include "tax_printouts/udskriv_valgte.h"

#include "base/texts.h"

#include "base/settings.h"
#include "base/sys_ini.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/udland_rec.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "print/engine_context.h"
#include "print/kw_printer.h"
#include "tax_calc/checks/amount_predicates.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_forms/estate/skiftet_bo_regler.h"
#include "tax_printouts/detaljeret_beregning.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/forms/begraenset_selvangivelse.h"
#include "tax_printouts/forms/ejd_skema.h"
#include "tax_printouts/forms/ejendom_bilag.h"
#include "tax_printouts/forms/forskuds_skema.h"
#include "tax_printouts/forms/hlp_skema.h"
#include "tax_printouts/forms/kapital_forklaring.h"
#include "tax_printouts/forms/udenlandsk_indkomst.h"
#include "tax_printouts/forms/udenlandsk_virksomhed_pension.h"
#include "tax_printouts/forms/udvidet_selvangivelse.h"
#include "tax_printouts/udskriftsvalg.h"
#include "tax_printouts/udskriv_aarsopgoerelse.h"
#include "tax_printouts/udskriv_bilag.h"
#include "tax_printouts/udskriv_detaljeret_ejendomme.h"
#include "tax_printouts/udskriv_doedsbo.h"
#include "tax_printouts/udskriv_forskuds_opgoerelse.h"
#include "tax_printouts/udskriv_satser.h"
#include "tax_printouts/sidehoved_fod.h"
#include "tax_printouts/udskriv_underspecifikationer.h"

namespace quarel::tax_printouts {
namespace {

using U = Udskrift;

bool LaesIndstilling(const char* sektion, const char* noegle) {
  return base::ReadBoolSetting(0, "", 1, sektion, noegle, base::GetProgIniName(), sektion, noegle, false, true);
}

// While a printout object exists; cleared also when the build or the output fails.
class AktivUdskrift {
 public:
  // The flag is a plain on/off and not a counter: if two of these overlapped, the end of the inner
  // one would clear the flag while the outer printout was still being made.
  AktivUdskrift() { print::EngineContext().PrintoutRunning = true; }
  ~AktivUdskrift() { print::EngineContext().PrintoutRunning = false; }
  AktivUdskrift(const AktivUdskrift&) = delete;
  AktivUdskrift& operator=(const AktivUdskrift&) = delete;
};

// `aktuelle` is what printouts read and `gemte` is the copy to go back to. `gemt` tells whether
// that copy has been taken yet, so that a restore before any save doesn't put default-built
// formats in place.
struct GemteFormater {
  bool gemt = false;
  UdskriftsFormater gemte;
  UdskriftsFormater aktuelle;
};

GemteFormater& Formater() {
  static GemteFormater f;
  return f;
}

}  // namespace

// ---- the table

std::array<UdskriftsIndgang, kAntalUdskrifter>& UdskriftsTabel() {
  // Rows are found by position, so their order must follow the numbering of the Udskrift values; a
  // row put in the wrong place would make Indgang return another printout's routine. The number in
  // the fourth column can't serve as the index: the detailed and the concentrated calculation both
  // carry 11, so from there on it differs from the position, as with EjdSkema, which stands at
  // index 13 with number 12.
  static std::array<UdskriftsIndgang, kAntalUdskrifter> tabel = {{
      {U::ForskudsSkema, "UdskrivForskudsSkema", "Forskudsskema", 0, false, UdskrivForskudsSkema},
      {U::Aarsopgoerelse, "UdskrivAarsopgoerelse", "Årsopgørelse", 1, true, UdskrivAarsopgoerelseTil},
      {U::UdvidetSelvangivelse, "UdskrivUdvidetSelvangivelse", "Selvangivelse", 2, false, UdskrivUdvidetSelvangivelse},
      {U::Ejendom1, "UdskrivEjendom1", "Ejendomsværdiskat Danske ejendomme", 3, false, UdskrivEjendomDansk},
      {U::Ejendom0, "UdskrivEjendom0", "Ejendomsværdiskat Udenlandske ejendomme", 4, false, UdskrivEjendomUdland},
      {U::BegraensetSelvangivelse, "UdskrivBegraensetSelvangivelse", "Selvangivelse for begrænset skattepligtige", 5, false, UdskrivBegraensetSelvangivelse},
      {U::UdenlandskVirkIndk, "UdskrivUdenlandskVirkIndk", "Selvangivelse for udenlandsk virksomhedsindkomst", 6, false, UdskrivUdenlandskVirkIndk},
      {U::UdenlandskPension, "UdskrivUdenlandskPension", "Pensionsudbetalinger fra en godkendt udenlandsk pensionsordning", 7, false, UdskrivUdenlandskPension},
      {U::UdenlandskIndk, "UdskrivUdenlandskIndk", "Selvangivelse for udenlandsk indkomst", 8, false, UdskrivUdenlandskIndk},
      {U::KapitalForklaring, "UdskrivKapitalForklaring", "Kapitalforklaring", 9, false, UdskrivKapitalForklaring},
      {U::ForskudsOpgoerelse, "UdskrivForskudsOpgoerelse", "Forskudsopgørelse", 10, true, UdskrivForskudsOpgoerelseTil},
      {U::DetaljeretSkatteberegning, "UdskrivDetaljeretSkatteberegning", "Detaljeret skatteberegning", 11, true,
       UdskrivDetaljeretSkatteberegningTil},
      {U::KoncentreretSkatteberegning, "UdskrivKoncentreretSkatteberegning", "Koncentreret skatteberegning", 11, true,
       UdskrivKoncentreretSkatteberegningTil},
      {U::EjdSkema, "UdskrivEjdSkema", "Forskudsskema Ejendomsværdiskat", 12, false, UdskrivEjdSkema},
      {U::HlpSkema, "UdskrivHlpSkema", "Specifikation af dine og din afdøde ægtefælles indkomst", 13, false, UdskrivHlpSkema},
      {U::TabUnder, "UdskrivTabUnder", "Tab til fremførsel til senere indkomstår", 14, false, UdskrivTabUnderTil},
      {U::UdlignOrdn, "UdskrivUdlignOrdn", "Udligningsordning for kunstnere", 15, false, UdskrivUdlignOrdnTil},
      {U::AktierOgInv, "UdskrivAktierOgInv", "Aktier og investeringsforeningsbeviser", 16, false, UdskrivAktierOgInvTil},
      {U::DetaljeretEjendomme, "UdskrivDetaljeretEjendomme", "Detaljer om ejendomme", 17, true, UdskrivDetaljeretEjendommeTil},
      {U::Satser, "UdskrivSatser", "Satser og grænsebeløb", 18, true, UdskrivSatserTil},
      {U::Doedsbo1, "UdskrivDoedsbo1", "Selvangivelse for dødsboet", 20, false, UdskrivDoedsbo1Til},
      {U::Doedsbo2, "UdskrivDoedsbo2", "Specifikation af opsparet overskud og aktieindkomst", 21, false, UdskrivDoedsbo2Til},
      {U::Doedsbo3, "UdskrivDoedsbo3", "Årsopgørelse for dødsboet", 22, false, UdskrivDoedsbo3Til},
      {U::Underspecifikationer, "UdskrivUnderspecifikationer", "Underspecifikationer", 23, false, UdskrivUnderspecifikationerTil},
      {U::LaasteFelter, "UdskrivLaasteFelter", "Feltlåste felter mv.", 24, false, UdskrivLaasteFelterTil},
  }};
  return tabel;
}

// A value beyond the table makes at() throw std::out_of_range instead of reading past the end.
const UdskriftsIndgang& Indgang(Udskrift u) { return UdskriftsTabel().at(static_cast<std::size_t>(u)); }

// ---- the print-run context

bool TUdskriftsKoersel::SkatteUdskriftAktiv() const { return print::EngineContext().PrintoutRunning; }

TUdskriftsKoersel& UdskriftsKoersel() {
  // The lambda runs once, at the first call, so the estate test is in place before any caller sees
  // the object. A hook set by a caller later stays set, since the initialisation is not repeated.
  static TUdskriftsKoersel koersel = [] {
    TUdskriftsKoersel k;
    k.HarSkiftetBoBeloeb = SkiftetBoHarOpsparetOverskud;
    return k;
  }();
  return koersel;
}

// ---- formats

void GemUdskriftsFormater() {
  // Takes a new copy on every call and so replaces an earlier one; the two functions below call it
  // only while no copy exists.
  GemteFormater& f = Formater();
  f.gemte = f.aktuelle;
  f.gemt = true;
}

void GendanUdskriftsFormater() {
  GemteFormater& f = Formater();
  // Without an earlier save the current formats are saved first and then copied back, which leaves
  // them unchanged. The copy is kept after a restore, so later restores return to the same
  // formats.
  if (!f.gemt) GemUdskriftsFormater();
  f.aktuelle = f.gemte;
}

void SaetUdskriftsFormater(std::uint8_t sprog) {
  GemteFormater& f = Formater();
  // The save must come before the change below, or the copy would hold the language's formats and
  // not those from before the run. When two runs follow each other, the second finds `gemt` set
  // and keeps the first copy.
  if (!f.gemt) GemUdskriftsFormater();
  // A language other than 0 or 1 leaves the current formats as they are.
  if (sprog == 0 || sprog == 1) f.aktuelle = UdskriftsFormater::ForSprog(sprog);
}

const UdskriftsFormater& AktuelleUdskriftsFormater() { return Formater().aktuelle; }

// ---- printout routines

void Udskriv(Udskrift u, tax_calc::Beregning& b, std::uint8_t person, std::uint8_t sprog, bool tilPrinter,
             bool udeladNulLinjer) {
  // Settles language and graphics first, then builds the sections, and starts the output last.
  const UdskriftsIndgang& indgang = Indgang(u);
  TUdskriftsKoersel& koersel = UdskriftsKoersel();
  // The estate forms are made in Danish whatever language was asked for, and so are the
  // specifications when the calculation has a divided estate. This stands before the notification,
  // so the hook and the routine are told the language really used.
  if (u == U::Doedsbo1 || u == U::Doedsbo2 || u == U::Doedsbo3) sprog = 0;
  if (u == U::Underspecifikationer && b.Param.SkiftetBo != 0) sprog = 0;
  // The hook hears of the printout before it is known whether the printout has content, so a call
  // here doesn't mean that a page follows.
  if (koersel.UdskriftLaves) koersel.UdskriftLaves(u, person, sprog);
  if (!indgang.Rutine) return;

  // AltidGrafik is tested first, so for such rows the setting isn't read at all. The result is
  // stored both in the run context and in the engine, and is worked out anew for each printout
  // because the rows differ.
  koersel.UdskriftGrafik = indgang.AltidGrafik || LaesIndstilling("Print", "Grafik");
  print::EngineContext().RulesEnabled = koersel.UdskriftGrafik;
  // The printout's writer is made before the host, so that the host, which may still refer to it, goes
  // first.
  print::THiPrintNT hp;
  // A preview target is asked for only when the output is not for the printer and a Visning hook
  // is set; otherwise the form gets a null pointer.
  TFormPrint form(tilPrinter || !koersel.Visning ? nullptr : koersel.Visning());
  TAktuelFormPrint aktuel(form);
  // The engine lays the pages out while they print, so the printout counts as made until then.
  AktivUdskrift aktiv;
  indgang.Rutine(UdskriftsOpgave{b, person, sprog, udeladNulLinjer}, hp);
  // A printout that has nothing to say for the person makes no page.
  if (hp.BodySections.empty()) return;
  form.SaetSektionsSkriver(hp);
  form.ProgPrint.Title = indgang.Titel;
  if (tilPrinter)
    form.Print();
  else
    form.PreviewAndPrint();
}

// ---- choice routines

std::uint8_t FaellesPerson(const tax_calc::Beregning& b, std::uint8_t p) {
  // Gives the person under whom a shared printout is made. With a divided estate that passes the
  // tests below, the other spouse is taken: 3 - p turns 1 into 2 and 2 into 1. The tests ask about
  // person 1 whatever p is; the shared printouts in UdskrivValgte pass p = 1, so there the answer
  // becomes 2.
  const customer_data::StamdataRecType& sd = b.Stamdata;
  if (sd.DodSkifte() == tax_forms::kSkiftetBo && tax_forms::ErAfdoedMedSkiftetBo(1, sd.DodPerson(), sd.DodSkifte()) &&
      tax_forms::ErIndtastningTilladtVedBo(sd.CivilSt(), sd.DodPerson(), sd.DodSkifte()))
    return static_cast<std::uint8_t>(3 - p);
  return p;
}

void UdskrivValgtForskudsSkema(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter) {
  UdskriftsKoersel().UdskriftPerson = p;
  Udskriv(U::ForskudsSkema, b, p, sprog, tilPrinter);
}

void UdskrivValgtForskudsOpgoerelse(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter) {
  UdskriftsKoersel().UdskriftPerson = p;
  Udskriv(U::ForskudsOpgoerelse, b, p, sprog, tilPrinter);
}

void UdskrivValgtSelvangivelse(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter) {
  TUdskriftsKoersel& koersel = UdskriftsKoersel();
  koersel.UdskriftPerson = p;
  // Persons count from 1 and the array from 0, so p must be 1 or 2; p = 0 would wrap round to a
  // huge index.
  const std::int32_t art = AktueltUdskriftsvalg().UdskriftsArt[static_cast<std::size_t>(p - 1)];
  const tax_calc::BeregnParamRec& param = b.Param;
  if (art == 3) {
    if (param.UskiftetBo != 0) {
      // In an undivided estate the extended return is made for the surviving spouse alone, with
      // the HlpSkema printout added. Called with the other person, this branch prints nothing.
      if (param.EfterlevendePerson == p) {
        Udskriv(U::UdvidetSelvangivelse, b, p, sprog, tilPrinter);
        Udskriv(U::HlpSkema, b, p, sprog, tilPrinter);
        UdskrivValgtEjendomme(b, p, true, sprog, tilPrinter);
      }
    } else {
      Udskriv(U::UdvidetSelvangivelse, b, p, sprog, tilPrinter);
      UdskrivValgtEjendomme(b, p, true, sprog, tilPrinter);
      UdskrivValgtTabUnder(b, p, sprog, tilPrinter);
      UdskrivValgtUdlignOrdn(b, p, sprog, tilPrinter);
      UdskrivValgtAktierOgInv(b, p, sprog, tilPrinter);
      UdskrivValgtLaasteFelter(b, p, sprog, tilPrinter);
    }
  }
  // The limited return takes fewer enclosures than the extended one: shares and locked fields are
  // left out here.
  if (art == 5) {
    Udskriv(U::BegraensetSelvangivelse, b, p, sprog, tilPrinter);
    UdskrivValgtEjendomme(b, p, true, sprog, tilPrinter);
    UdskrivValgtTabUnder(b, p, sprog, tilPrinter);
    UdskrivValgtUdlignOrdn(b, p, sprog, tilPrinter);
  }
  // AfdoedPerson 3 matches either person, so the estate forms are then made for both when both are
  // chosen.
  if (art == 6 && param.SkiftetBo != 0 && (param.AfdoedPerson == p || param.AfdoedPerson == 3)) {
    const bool udelad = AktueltUdskriftsvalg().Nulbelob;
    Udskriv(U::Doedsbo1, b, p, sprog, tilPrinter, udelad);
    // The second estate form is made only if the hook is set and reports an amount for p. The hook
    // is tested first because calling an empty one would fail.
    if (koersel.HarSkiftetBoBeloeb && koersel.HarSkiftetBoBeloeb(p))
      Udskriv(U::Doedsbo2, b, p, sprog, tilPrinter, udelad);
  }
  // Kinds 3, 5, 6 and 7 share the foreign forms and the capital statement; kind 7 gets nothing but
  // these from this routine.
  if (art == 3 || (art >= 5 && art <= 7)) {
    UdskrivValgtUdland(b, p, sprog, tilPrinter);
    if (param.UskiftetBo != 0) UdskrivValgtUdland(b, static_cast<std::uint8_t>(3 - p), sprog, tilPrinter);
    // UdskrivValgtUdland stores the person it was given, which in an undivided estate was last 3 -
    // p. The person is set back so that the capital statement runs with p.
    koersel.UdskriftPerson = p;
    if (tax_calc::PersonHarBeloebIListe2(b.SkatRec, p)) Udskriv(U::KapitalForklaring, b, p, sprog, tilPrinter);
  }
}

void UdskrivValgtAarsopgoerelse(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter) {
  UdskriftsKoersel().UdskriftPerson = p;
  // The undivided estate is tested first and gives a statement for the surviving spouse only. In a
  // divided estate the deceased person gets the estate's statement in place of the ordinary one,
  // while the other spouse falls through to the last branch.
  if (b.Param.UskiftetBo != 0) {
    if (b.Param.EfterlevendePerson == p) Udskriv(U::Aarsopgoerelse, b, p, sprog, tilPrinter);
  } else if (b.Param.SkiftetBo != 0 && b.Stamdata.PersonAfdoedSkiftetBo(p)) {
    Udskriv(U::Doedsbo3, b, p, sprog, tilPrinter);
  } else {
    Udskriv(U::Aarsopgoerelse, b, p, sprog, tilPrinter);
  }
}

void UdskrivValgtEjdSkema(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter) {
  UdskriftsKoersel().UdskriftPerson = p;
  Udskriv(U::EjdSkema, b, p, sprog, tilPrinter);
}

void UdskrivValgtUnderspecifikationer(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter) {
  Udskriv(U::Underspecifikationer, b, p, sprog, tilPrinter);
}

namespace {
void Faelles(Udskrift u, tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter) {
  TUdskriftsKoersel& koersel = UdskriftsKoersel();
  // The replaced person is stored in the run context and also passed on, so that code reading
  // either one sees the same person.
  koersel.UdskriftPerson = FaellesPerson(b, p);
  Udskriv(u, b, koersel.UdskriftPerson, sprog, tilPrinter);
}
}  // namespace

void UdskrivValgtKoncentreret(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter) {
  Faelles(U::KoncentreretSkatteberegning, b, p, sprog, tilPrinter);
}
void UdskrivValgtDetaljeret(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter) {
  Faelles(U::DetaljeretSkatteberegning, b, p, sprog, tilPrinter);
}
void UdskrivValgtDetaljeretEjendomme(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter) {
  Faelles(U::DetaljeretEjendomme, b, p, sprog, tilPrinter);
}
void UdskrivValgtSatser(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter) {
  Faelles(U::Satser, b, p, sprog, tilPrinter);
}

void UdskrivValgtEjendomme(tax_calc::Beregning& b, std::uint8_t p, bool dansk, std::uint8_t sprog, bool tilPrinter) {
  // Doesn't set the person in the run context; a caller that needs it there must have done so, as
  // the return and the foreign routine do.
  if (HarEjendomsvaerdiskatBilag(b, p, dansk)) Udskriv(dansk ? U::Ejendom1 : U::Ejendom0, b, p, sprog, tilPrinter);
}

void UdskrivValgtUdland(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter) {
  UdskriftsKoersel().UdskriftPerson = p;
  // The foreign record is fetched only for a person with foreign data. The property form at the
  // end stands outside this test, so it can be printed even when there is no foreign income.
  if (tax_calc::UdlandPersonHarData(b, p, true, true)) {
    customer_data::UdlandRecType rec;
    tax_calc::HentUdlandRecordFraKunde(b, rec);
    bool indkomst = false, virksomhed = false, pension = false;
    // The three flags gather over the components, and a flag once true is not asked about again.
    // They are collected before anything prints, so each form comes at most once however many
    // components have amounts: with pension in components 2 and 5, one pension form is made.
    for (int komponent = 1; komponent <= 19; ++komponent) {
      if (komponent == 3) continue;
      indkomst = indkomst || customer_data::UdlandHarIndkomst(rec, komponent, p, false);
      virksomhed = virksomhed || customer_data::UdlandHarVirksomhedsindkomst(rec, komponent, p);
      pension = pension || customer_data::UdlandHarPension(rec, komponent, p);
    }
    // Business income isn't enough by itself: field 2102 must also be answered with something
    // other than zero for this person.
    if (virksomhed && b.SkatRec.JaNej("2102", p) != 0) Udskriv(U::UdenlandskVirkIndk, b, p, sprog, tilPrinter);
    if (indkomst) Udskriv(U::UdenlandskIndk, b, p, sprog, tilPrinter);
    if (pension) Udskriv(U::UdenlandskPension, b, p, sprog, tilPrinter);
  }
  UdskrivValgtEjendomme(b, p, false, sprog, tilPrinter);
}

void UdskrivValgtTabUnder(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter) {
  if (HarTabTilFremfoersel(b, p)) Udskriv(U::TabUnder, b, p, sprog, tilPrinter);
}
void UdskrivValgtUdlignOrdn(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter) {
  if (HarUdligningsordning(b, p)) Udskriv(U::UdlignOrdn, b, p, sprog, tilPrinter);
}
void UdskrivValgtAktierOgInv(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter) {
  if (HarAktierOgInvestering(b, p)) Udskriv(U::AktierOgInv, b, p, sprog, tilPrinter);
}
void UdskrivValgtLaasteFelter(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter) {
  if (HarLaasteFelter(b, p)) Udskriv(U::LaasteFelter, b, p, sprog, tilPrinter);
}

// ---- the print run

void UdskrivValgte(tax_calc::Beregning& b, bool tilPrinter) {
  const Udskriftsvalg& valg = AktueltUdskriftsvalg();
  const std::uint8_t sprog = valg.Engelsk ? 1 : 0;
  SaetUdskriftsFormater(sprog);
  TUdskriftsKoersel& koersel = UdskriftsKoersel();
  // A starting value for the run; Udskriv sets it again for each printout it makes.
  koersel.UdskriftGrafik = LaesIndstilling("Print", "Grafik");
  const bool afslutJob = LaesIndstilling("DefaultSetting", "Printing");
  // Ends a job that is still open, but only when the setting asks for it. It runs before each
  // position and once after the last, so a job left open by one printout is closed before the next
  // begins.
  const auto afslutUdskriftsjob = [afslutJob] {
    print::TKWPrinter& printer = print::KWPrinter();
    if (afslutJob && printer.Printing()) printer.EndDoc();
  };
  using Valgt = void (*)(tax_calc::Beregning&, std::uint8_t, std::uint8_t, bool);
  struct Position {
    bool valgt;
    Valgt rutine;
    std::uint8_t person;
  };
  // The order here is the print order: person 1, person 2, then the shared printouts. The content
  // tests stand after the && and so run only for chosen printouts. They run while the list is
  // built, so what is to be printed is settled before the first page is made.
  const Position positioner[] = {
      {valg.P1[0], UdskrivValgtForskudsSkema, 1},
      {valg.P1[1], UdskrivValgtForskudsOpgoerelse, 1},
      {valg.P1[2], UdskrivValgtSelvangivelse, 1},
      {valg.P1[3], UdskrivValgtAarsopgoerelse, 1},
      {valg.P1_Ejendomsskema && customer_data::HarPersonEjendom(1, 2), UdskrivValgtEjdSkema, 1},
      {valg.P1[4] && HarUnderspecifikationer(b, 1), UdskrivValgtUnderspecifikationer, 1},
      {valg.P2[0], UdskrivValgtForskudsSkema, 2},
      {valg.P2[1], UdskrivValgtForskudsOpgoerelse, 2},
      {valg.P2[2], UdskrivValgtSelvangivelse, 2},
      {valg.P2[3], UdskrivValgtAarsopgoerelse, 2},
      {valg.P2_Ejendomsskema && customer_data::HarPersonEjendom(2, 2), UdskrivValgtEjdSkema, 2},
      {valg.P2[4] && HarUnderspecifikationer(b, 2), UdskrivValgtUnderspecifikationer, 2},
      {valg.Fls_Prn1, UdskrivValgtKoncentreret, 1},
      {valg.Fls_Prn2, UdskrivValgtDetaljeret, 1},
      {valg.Detaljeret_Ejendomsskema, UdskrivValgtDetaljeretEjendomme, 1},
      {valg.Satser, UdskrivValgtSatser, 1},
  };
  // Into a file the whole run is one job, so that no printout overwrites the one before it; to a printer
  // each printout stays a job of its own.
  print::TKWPrinter& printer = print::KWPrinter();
  // Preview never counts as one file, even when the printer has an output file set.
  const bool enFil = tilPrinter && !printer.GetOutputFile().empty();
  // Begun before the try block, so that the handler doesn't end a combined job whose start failed.
  if (enFil) printer.BeginCombinedJob();
  try {
    for (const Position& pos : positioner) {
      afslutUdskriftsjob();
      if (pos.valgt) pos.rutine(b, pos.person, sprog, tilPrinter);
    }
    afslutUdskriftsjob();
    if (enFil) printer.EndCombinedJob();
  } catch (...) {
    // The file keeps the printouts made before the failure.
    if (enFil) {
      // A failure to close the file is dropped here, because it would otherwise take the place of
      // the first error, which is the one to be shown and raised again.
      try {
        printer.EndCombinedJob();
      } catch (const std::exception&) {
      }
    }
    // The formats are put back before the message and the rethrow, since the normal restore at the
    // end of the function is skipped on this path.
    GendanUdskriftsFormater();
    platform::UserInteraction& ui = platform::userInteraction();
    // The busy state is ended before the message, which the user has to answer.
    ui.setBusy(false);
    // The reason, when there is one ("Valgte printer er ugyldig"), follows the message.
    std::string tekst = kUdskrivningsFejl;
    try {
      // Raises the current exception again only to learn its type: a std::exception gives its own
      // text, anything else keeps the general message. Once this inner try has ended, the original
      // exception is current again, and the last throw passes it on to the caller.
      throw;
    } catch (const std::exception& e) {
      tekst = print::PrintFailureText(e);
    } catch (...) {
    }
    ui.showMessage(platform::MessageKind::Error, platform::applicationTitle(), tekst);
    throw;
  }
  GendanUdskriftsFormater();
}

void UdskrivTestudskrift(tax_calc::Beregning& b, const std::string& kundeId) {
  SikrSidehovedFodFiler();
  // A reference to the shared choice and not a copy: UdskrivValgte takes no choice as a parameter,
  // so the test's choices must be written where it reads them. They are not put back afterwards.
  Udskriftsvalg& valg = AktueltUdskriftsvalg();
  // The kinds of return are settled before the test choices are made, and both must be in place
  // before the run starts.
  SaetUdskriftsArt(b, valg);
  SaetTestudskriftsvalg(b, valg);
  platform::UserInteraction& ui = platform::userInteraction();
  ui.showWaiting("Testprint af " + kundeId + " - ");
  try {
    UdskrivValgte(b, true);
  } catch (...) {
    // Takes the waiting notice down on failure too. UdskrivValgte has already shown the error by
    // then, so the exception is only passed on.
    ui.hideWaiting();
    throw;
  }
  ui.hideWaiting();
}

}  // namespace quarel::tax_printouts
