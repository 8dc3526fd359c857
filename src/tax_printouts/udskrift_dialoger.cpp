/*
 * Turns the shared print selection into check boxes and back, and turns the stored selection into
 * a list of printouts to preview. The dialog fills its boxes in ForberedValg, takes clicks through
 * Saet and writes the marks back in GemValg, which Udskriv and Vis call before they start any
 * output. The list reads what is stored in AktueltUdskriftsvalg, not the boxes, so the selection
 * must be saved before OpbygListe runs. VisValgte then runs the line that Valgt points to. The
 * rules for estates of deceased persons work in both: they decide which boxes can be used and
 * which lines appear.
 */
#include "tax_printouts/udskrift_dialoger.h"

#include <exception>

#include "base/settings.h"
#include "base/sys_ini.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/udland_rec.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "print/kw_printer.h"
#include "print/prog_print.h"
#include "tax_calc/checks/amount_predicates.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_forms/estate/skiftet_bo_regler.h"
#include "tax_printouts/kto_tekstfil.h"
#include "tax_printouts/udskriftsvalg.h"

namespace quarel::tax_printouts {
namespace {

using V = Valg;
using U = Udskrift;

// The last argument is the standard value, so both settings read through here are asked for with
// true as their standard.
bool LaesIndstilling(const char* sektion, const char* noegle) {
  return base::ReadBoolSetting(0, "", 1, sektion, noegle, base::GetProgIniName(), sektion, noegle, false, true);
}

// Ends a print job that is still open on the shared printer, so that the new run does not continue
// in it. The setting named by sektion and noegle can turn this off.
void AfslutAabentJob(const char* sektion, const char* noegle) {
  print::TKWPrinter& printer = print::KWPrinter();
  if (LaesIndstilling(sektion, noegle) && printer.Printing()) printer.EndDoc();
}

void Info(const std::string& tekst) {
  platform::userInteraction().showMessage(platform::MessageKind::Information, platform::applicationTitle(), tekst);
}

// The person's boxes in the order of the selection's choices 1 to 5, then the property form.
struct PersonBokse {
  // Bokse fills this by position, so the order here must match its two braced lists. The first
  // five fields belong to indexes 0 to 4 of valg.P(p).
  V forSkema, forOpgor, selvAngiv, aarsOpgor, underSpec, ejendomsskema;
};
// Only 1 gives person 1; another number gives the boxes of person 2.
PersonBokse Bokse(int p) {
  return p == 1
             ? PersonBokse{V::ForSkema1, V::ForOpgor1, V::SelvAngiv1, V::AarsOpgor1, V::UnderSpec1, V::Ejendomsskema1}
             : PersonBokse{V::ForSkema2, V::ForOpgor2, V::SelvAngiv2, V::AarsOpgor2, V::UnderSpec2, V::Ejendomsskema2};
}

bool AfdoedSkiftet(const customer_data::StamdataRecType& sd, int p) {
  return tax_forms::ErAfdoedMedSkiftetBo(p, sd.DodPerson(), sd.DodSkifte());
}

bool IkkeAlleAfdoede(const customer_data::StamdataRecType& sd) {
  return tax_forms::ErIndtastningTilladtVedBo(sd.CivilSt(), sd.DodPerson(), sd.DodSkifte());
}

}  // namespace

bool ErNogetUdskriftValgt(const Udskriftsvalg& valg) { return !valg.IngenValgt(); }

// ---- "Udskriftsvalg"

UdskriftsvalgDialog::UdskriftsvalgDialog(tax_calc::Beregning& b, UdskriftsTjenester tjenester)
    : b_(b), tjenester_(std::move(tjenester)) {
  // Grafik starts marked while the other boxes start unmarked; ForberedValg replaces this with the
  // stored value.
  T(V::Grafik).Markeret = true;
}

// With fjernMarkering false the mark is left as it is, because the caller may still set it from
// the selection. The boxes stay disabled for the life of the dialog object, and Saet ignores
// clicks on them from then on.
void UdskriftsvalgDialog::Deaktiver(std::initializer_list<Valg> valg, bool fjernMarkering) {
  for (Valg v : valg) {
    ValgTilstand& t = T(v);
    t.Aktiv = false;
    t.Graa = true;
    if (fjernMarkering) t.Markeret = false;
  }
}

// Works in layers: the stored selection is loaded, then the estate and calculation type rules
// clear choices in it and disable the matching boxes, and the marks are copied from what is left.
// The cleared choices are changed in the shared selection at once, but they reach the settings
// only through GemValg.
void UdskriftsvalgDialog::ForberedValg(bool toPersoner, std::uint8_t beregningsType) {
  Udskriftsvalg& valg = AktueltUdskriftsvalg();
  // The kinds of return must be set first, because HentUdskriftsvalg drops choices that do not fit
  // them.
  SaetUdskriftsArt(b_, valg);
  HentUdskriftsvalg(b_, valg, false, toPersoner, beregningsType);

  person2Aktiv_ = toPersoner;
  if (!toPersoner) {
    const PersonBokse p2 = Bokse(2);
    Deaktiver({p2.forSkema, p2.ejendomsskema, p2.forOpgor, p2.selvAngiv, p2.aarsOpgor, p2.underSpec}, false);
  }

  const tax_calc::BeregnParamRec& param = b_.Param;
  // In an undivided estate the deceased person gets no forms of their own, so choices 0 to 3 and
  // the property form go. Choice 4, the specifications, is kept. With AfdoedPerson 2, only the
  // boxes of person 2 are touched.
  if (param.UskiftetBo != 0 && (param.AfdoedPerson == 1 || param.AfdoedPerson == 2)) {
    const int p = param.AfdoedPerson;
    std::array<bool, 5>& c = valg.P(p);
    c[0] = c[1] = c[2] = c[3] = false;
    valg.Ejendomsskema(p) = false;
    const PersonBokse k = Bokse(p);
    Deaktiver({k.forSkema, k.forOpgor, k.selvAngiv, k.aarsOpgor, k.ejendomsskema}, false);
  }

  const int personer = toPersoner ? 2 : 1;
  for (int p = 1; p <= personer; ++p) {
    std::array<bool, 5>& c = valg.P(p);
    const PersonBokse k = Bokse(p);
    // Type 1 closes the preliminary forms (choices 0 and 1 and the property form) and type 2
    // closes the return and the settlement (choices 2 and 3). The marks of the group that stays
    // open are copied after the clearing, so they show the selection as the rules left it.
    if (beregningsType == 1) {
      Deaktiver({k.forSkema, k.forOpgor, k.ejendomsskema}, false);
      c[0] = c[1] = false;
      valg.Ejendomsskema(p) = false;
      T(k.selvAngiv).Markeret = c[2];
      T(k.aarsOpgor).Markeret = c[3];
      T(k.ejendomsskema).Markeret = valg.Ejendomsskema(p);
      T(k.underSpec).Markeret = c[4];
    } else if (beregningsType == 2) {
      Deaktiver({k.selvAngiv, k.aarsOpgor}, false);
      c[2] = c[3] = false;
      T(k.underSpec).Markeret = c[4];
      T(k.forSkema).Markeret = c[0];
      T(k.forOpgor).Markeret = c[1];
      T(k.ejendomsskema).Markeret = valg.Ejendomsskema(p);
    }
  }
  // AfdoedPerson 3 stands for both persons here. With 2, person 1 is skipped and person 2 loses
  // the preliminary forms; with 3 both lose them.
  if (beregningsType == 2 && param.SkiftetBo != 0) {
    for (int p = 1; p <= 2; ++p) {
      if (param.AfdoedPerson != p && param.AfdoedPerson != 3) continue;
      std::array<bool, 5>& c = valg.P(p);
      c[0] = c[1] = false;
      valg.Ejendomsskema(p) = false;
      const PersonBokse k = Bokse(p);
      // The marks must be removed here as well, because the loop above has already copied them
      // from the selection before this clearing. Otherwise GemValg would store them again.
      Deaktiver({k.forSkema, k.forOpgor, k.ejendomsskema}, true);
    }
  }

  // The joint printouts follow the selection only while the estate rule still allows entry.
  // Otherwise their marks are removed, and OpbygListe leaves out the joint lines by the same test.
  if (IkkeAlleAfdoede(b_.Stamdata)) {
    T(V::DetaljerEjendomme).Markeret = valg.Detaljeret_Ejendomsskema;
    T(V::Satser).Markeret = valg.Satser;
    T(V::KoncBrgn).Markeret = valg.Fls_Prn1;
    T(V::DetBrgn).Markeret = valg.Fls_Prn2;
  } else {
    for (Valg v : {V::DetaljerEjendomme, V::Satser, V::KoncBrgn, V::DetBrgn}) T(v).Markeret = false;
    for (Valg v : {V::DetaljerEjendomme, V::KoncBrgn, V::DetBrgn}) T(v).Aktiv = false;
  }

  T(V::IngenNulBel).Markeret = valg.Nulbelob;
  T(V::Grafik).Markeret = valg.Grafik;
  T(V::EngelskeTekster).Markeret = valg.Engelsk;
}

// A click on a disabled box is dropped without a message, so the rules of ForberedValg cannot be
// undone from the window.
void UdskriftsvalgDialog::Saet(Valg v, bool markeret) {
  if (Tilstand(v).Aktiv) T(v).Markeret = markeret;
}

// Reads marks without looking at Aktiv, so a disabled box is stored by the mark it carries.
// HiPrint and the kinds of return have no box and keep the values they had in the shared
// selection.
void UdskriftsvalgDialog::GemValg() {
  Udskriftsvalg& valg = AktueltUdskriftsvalg();
  for (int p = 1; p <= 2; ++p) {
    const PersonBokse k = Bokse(p);
    std::array<bool, 5>& c = valg.P(p);
    c[0] = Tilstand(k.forSkema).Markeret;
    c[1] = Tilstand(k.forOpgor).Markeret;
    c[2] = Tilstand(k.selvAngiv).Markeret;
    c[3] = Tilstand(k.aarsOpgor).Markeret;
    c[4] = Tilstand(k.underSpec).Markeret;
    valg.Ejendomsskema(p) = Tilstand(k.ejendomsskema).Markeret;
  }
  valg.Fls_Prn1 = Tilstand(V::KoncBrgn).Markeret;
  valg.Fls_Prn2 = Tilstand(V::DetBrgn).Markeret;
  valg.Detaljeret_Ejendomsskema = Tilstand(V::DetaljerEjendomme).Markeret;
  valg.Satser = Tilstand(V::Satser).Markeret;
  valg.Nulbelob = Tilstand(V::IngenNulBel).Markeret;
  valg.Grafik = Tilstand(V::Grafik).Markeret;
  valg.Engelsk = Tilstand(V::EngelskeTekster).Markeret;
  GemUdskriftsvalg(valg);
}

// An unset service counts as a current calculation. A false answer leaves the caller by exception,
// so the steps after this call in Udskriv and Vis are not run.
void UdskriftsvalgDialog::SikrBeregning(const char* tekst) {
  if (tjenester_.SikrBeregning && !tjenester_.SikrBeregning()) throw EReportException(tekst);
}

// The warnings read the boxes directly, because the selection is saved further down. Cancelling
// the printer dialog returns before GemValg and so leaves the stored selection as it was.
bool UdskriftsvalgDialog::Udskriv() {
  AfslutAabentJob("Print", "PrintTest");
  AdvarManglendeNavnCpr(b_, Tilstand(V::ForSkema1).Markeret || Tilstand(V::SelvAngiv1).Markeret,
                        Tilstand(V::ForSkema2).Markeret || Tilstand(V::SelvAngiv2).Markeret);
  AdvarManglendeSkattekortBo(b_, Tilstand(V::ForOpgor1).Markeret, Tilstand(V::ForOpgor2).Markeret);
  if (tjenester_.PrinterDialog && !tjenester_.PrinterDialog()) return false;
  // Stands outside the try block below, so a missing calculation reaches the caller as an
  // exception instead of becoming a false result.
  SikrBeregning("Udskrivning afbrudt pga. manglende skatteberegning");
  GemValg();
  platform::UserInteraction& ui = platform::userInteraction();
  // The waiting message must be taken down on both ways out, which is why the catch and the normal
  // path each hide it.
  ui.showWaiting("Udskriver til printer - vent...");
  try {
    UdskrivValgte(b_, true);
  } catch (...) {
    // The run has told the user; the dialog stays open.
    ui.hideWaiting();
    return false;
  }
  ui.hideWaiting();
  return true;
}

// Saves first, because both the test for an empty selection and the preview list read the stored
// selection. The calculation is asked for after that test, so an empty selection does not start a
// recalculation.
void UdskriftsvalgDialog::Vis() {
  AfslutAabentJob("DefaultSetting", "Printing");
  AdvarManglendeSkattekortBo(b_, Tilstand(V::ForOpgor1).Markeret, Tilstand(V::ForOpgor2).Markeret);
  GemValg();
  if (!ErNogetUdskriftValgt(AktueltUdskriftsvalg())) {
    Info(kIngenValgt);
    return;
  }
  SikrBeregning("Vis udskrift afbrudt pga. manglende skatteberegning");
  if (tjenester_.VisListe) tjenester_.VisListe();
}

// ---- "Vis udskrift"

std::vector<std::string> VisUdskriftListe::Tekster() const {
  // The texts keep the order of linjer_, so a position in this result can be used directly as
  // Valgt.
  std::vector<std::string> t;
  for (const VisningsLinje& l : linjer_) t.push_back(l.Tekst);
  return t;
}

// The person number is appended to the text, so tekst must end in a space: "Årsopgørelse for
// person " with 2 gives "Årsopgørelse for person 2". Faelles keeps its false, which makes
// VisValgte run the routine directly.
void VisUdskriftListe::Tilfoej(const std::string& tekst, Udskrift u, int person) {
  linjer_.push_back({tekst + std::to_string(person), u, static_cast<std::uint8_t>(person)});
}

// Rebuilds the list from scratch and moves Valgt, so an earlier choice is lost. The loops run over
// both persons for one printout before the next, which groups the lines by printout and not by
// person.
void VisUdskriftListe::OpbygListe() {
  linjer_.clear();
  const Udskriftsvalg& valg = AktueltUdskriftsvalg();
  const customer_data::StamdataRecType& sd = b_.Stamdata;
  for (int p = 1; p <= 2; ++p)
    if (valg.P(p)[0] && !AfdoedSkiftet(sd, p)) Tilfoej("Forskudsskema for person ", U::ForskudsSkema, p);
  for (int p = 1; p <= 2; ++p)
    if (valg.P(p)[1] && !AfdoedSkiftet(sd, p)) Tilfoej("Forskudsopgørelse for person ", U::ForskudsOpgoerelse, p);
  if (IkkeAlleAfdoede(sd)) {
    // A joint line carries person 1 and the Faelles mark, which sends it through the choice
    // routines in VisValgte. Its text gets no person number.
    const auto faelles = [&](bool valgt, const char* tekst, Udskrift u) {
      if (valgt) linjer_.push_back({tekst, u, 1, true});
    };
    faelles(valg.Fls_Prn1, "Koncentreret skatteberegning", U::KoncentreretSkatteberegning);
    faelles(valg.Fls_Prn2, "Detaljeret skatteberegning", U::DetaljeretSkatteberegning);
    faelles(valg.Satser, "Satser og grænsebeløb", U::Satser);
    for (int p = 1; p <= 2; ++p)
      if (valg.Ejendomsskema(p) && !AfdoedSkiftet(sd, p) && customer_data::HarPersonEjendom(p, 2))
        Tilfoej("Forskudsskema Ejendomsværdiskat for person ", U::EjdSkema, p);
    // One property owned by either person is enough for this joint line.
    faelles(valg.Detaljeret_Ejendomsskema && (HarPersonNogenEjendom(1) || HarPersonNogenEjendom(2)),
            "Detaljer om ejendomme", U::DetaljeretEjendomme);
  }
  for (int p = 1; p <= 2; ++p)
    if (valg.P(p)[2]) TilfoejSelvangivelser(p);
  for (int p = 1; p <= 2; ++p)
    if (valg.P(p)[3]) TilfoejAarsopgoerelse(p);
  for (int p = 1; p <= 2; ++p)
    if (valg.P(p)[4] && HarUnderspecifikationer(b_, p))
      Tilfoej("Underspecifikationer for person ", U::Underspecifikationer, p);
  // The first line is chosen when there is one; -1 tells VisValgte that there is nothing to show.
  Valgt = linjer_.empty() ? -1 : 0;
}

// The kind of return decides the first line: 3 the extended return, 5 the one for limited tax
// liability, 6 the estate's return. Other kinds add nothing. The three handled kinds then share
// the foreign, property and capital lines at the end.
void VisUdskriftListe::TilfoejSelvangivelser(int n) {
  const std::int32_t art = AktueltUdskriftsvalg().UdskriftsArt[static_cast<std::size_t>(n - 1)];
  const tax_calc::BeregnParamRec& param = b_.Param;
  const bool uskiftet = param.UskiftetBo != 0;
  // In an undivided estate the survivor's return also covers the deceased, so data of either
  // person is enough. 3 - n is the other person: 1 gives 2 and 2 gives 1. The line is still made
  // for person n.
  const auto ogAnden = [&](bool (*test)(const tax_calc::Beregning&, int)) {
    return test(b_, n) || (uskiftet && test(b_, 3 - n));
  };
  const auto bilag = [&](bool alle) {
    if (HarEjendomsvaerdiskatBilag(b_, n, true))
      Tilfoej("Bilag til selvangivelsen: Ejendomsværdiskat Danske ejendomme for person ", U::Ejendom1, n);
    if (HarTabTilFremfoersel(b_, n))
      Tilfoej("Bilag til selvangivelsen: Tab til fremførsel til senere indkomstår for person ", U::TabUnder, n);
    if (ogAnden(HarUdligningsordning))
      Tilfoej("Bilag til selvangivelsen: Udligningsordning for kunstnere for person ", U::UdlignOrdn, n);
    // The two attachments below are for kind 3 alone; kind 5 calls with false and stops here, and
    // kind 6 does not call at all.
    if (!alle) return;
    if (ogAnden(HarAktierOgInvestering))
      Tilfoej("Bilag til selvangivelsen: Aktier og investeringsforeningsbeviser for person ", U::AktierOgInv, n);
    if (ogAnden(HarLaasteFelter))
      Tilfoej("Bilag til selvangivelsen: Feltlåste felter mv. for person ", U::LaasteFelter, n);
  };
  if (art == 3) {
    // Only the survivor files a return in an undivided estate, so the other person leaves without
    // any line, the shared ones at the end included.
    if (uskiftet && param.EfterlevendePerson != n) return;
    Tilfoej("Selvangivelse for person ", U::UdvidetSelvangivelse, n);
    if (uskiftet) Tilfoej("Specifikation af dine og din afdøde ægtefælles indkomst for person ", U::HlpSkema, n);
    bilag(true);
  } else if (art == 5) {
    Tilfoej("Selvangivelse for begrænset skattepligtige for person ", U::BegraensetSelvangivelse, n);
    bilag(false);
  } else if (art == 6) {
    // Kind 6 needs both a divided estate and this person as its deceased; otherwise nothing is
    // added.
    if (param.SkiftetBo == 0 || !b_.Stamdata.PersonAfdoedSkiftetBo(n)) return;
    // The type of estate changes only the title. Both titles lead to the same routine.
    Tilfoej(tax_forms::ErSkattepligtigtBo(b_.Stamdata.SkiftetBoArt())
                ? "Selvangivelse for bobeskatningsperioden for person "
                : "Selvangivelse for mellemperioden for person ",
            U::Doedsbo1, n);
    // The test for amounts is a replaceable function in the shared run; when it is not set, the
    // specification line is left out.
    const TUdskriftsKoersel& koersel = UdskriftsKoersel();
    if (koersel.HarSkiftetBoBeloeb && koersel.HarSkiftetBoBeloeb(n))
      Tilfoej("Specifikation af opsparet overskud og aktieindkomst for person ", U::Doedsbo2, n);
  } else {
    return;
  }
  TilfoejUdland(n, true);
  // The deceased's foreign lines follow the survivor's own, and are added under the deceased's
  // number. With n = 1 they are made for person 2.
  if (uskiftet && tax_calc::UdlandPersonHarData(b_, 3 - n, true, true)) TilfoejUdland(3 - n, false);
  if (HarEjendomsvaerdiskatBilag(b_, n, false))
    Tilfoej("Bilag til selvangivelsen: Ejendomsværdiskat Udenlandske ejendomme for person ", U::Ejendom0, n);
  if (tax_calc::PersonHarBeloebIListe2(b_.SkatRec, n))
    Tilfoej("Kapitalforklaring for person ", U::KapitalForklaring, n);
}

// Adds up to three foreign lines for person n. Without a foreign record there are none, also when
// egen is false.
void VisUdskriftListe::TilfoejUdland(int n, bool egen) {
  customer_data::UdlandRecType rec;
  if (!tax_calc::HentUdlandRecordFraKunde(b_, rec)) return;
  bool virksomhed = false, indkomst = false, pension = false;
  // One component with data is enough for a line, so the three answers are gathered over
  // components 1 to 19. Component 3 is passed over, as in HarUdlandUnderspecLinjer.
  for (int k = 1; k <= 19; ++k) {
    if (k == 3) continue;
    virksomhed = virksomhed || customer_data::UdlandHarVirksomhedsindkomst(rec, k, n);
    indkomst = indkomst || customer_data::UdlandHarIndkomst(rec, k, n, false);
    pension = pension || customer_data::UdlandHarPension(rec, k, n);
  }
  // The other person of an undivided estate: the business entry by the answer of field 2102, the two
  // others always.
  if (egen ? virksomhed : b_.SkatRec.JaNej("2102", n) != 0)
    Tilfoej("Selvangivelse for udenlandsk virksomhedsindkomst for person ", U::UdenlandskVirkIndk, n);
  if (!egen || indkomst) Tilfoej("Selvangivelse for udenlandsk indkomst for person ", U::UdenlandskIndk, n);
  if (!egen || pension)
    Tilfoej("Bilag til selvangivelsen: Pensionsudbetalinger fra en godkendt udenlandsk pensionsordning for person ",
            U::UdenlandskPension, n);
}

// In an undivided estate only the survivor gets a settlement: with EfterlevendePerson 1, the call
// for person 2 adds nothing. In a divided estate the deceased gets the estate's settlement, titled
// by the type of estate, while a living spouse gets the ordinary one.
void VisUdskriftListe::TilfoejAarsopgoerelse(int n) {
  const tax_calc::BeregnParamRec& param = b_.Param;
  if (param.UskiftetBo != 0) {
    if (param.EfterlevendePerson == n) Tilfoej("Årsopgørelse for person ", U::Aarsopgoerelse, n);
  } else if (AfdoedSkiftet(b_.Stamdata, n)) {
    Tilfoej(tax_forms::ErSkattepligtigtBo(b_.Stamdata.SkiftetBoArt())
                ? "Årsopgørelse for bobeskatningsperioden for person "
                : "Årsopgørelse for mellemperioden for person ",
            U::Doedsbo3, n);
  } else {
    Tilfoej("Årsopgørelse for person ", U::Aarsopgoerelse, n);
  }
}

void VisUdskriftListe::VisValgte() {
  const Udskriftsvalg& valg = AktueltUdskriftsvalg();
  const std::uint8_t sprog = valg.Engelsk ? 1 : 0;
  // Sets formats that outlive this call, so both the normal path and the catch must restore them.
  SaetUdskriftsFormater(sprog);
  try {
    // Valgt is a public field that the window sets, so it is checked against the list. With -1 or
    // a number past the end nothing is printed, and the formats are still restored.
    if (Valgt >= 0 && static_cast<std::size_t>(Valgt) < linjer_.size()) {
      const VisningsLinje& l = linjer_[static_cast<std::size_t>(Valgt)];
      TUdskriftsKoersel& koersel = UdskriftsKoersel();
      koersel.UdskriftPerson = l.Person;
      if (l.Faelles) {
        switch (l.Rutine) {
          case U::KoncentreretSkatteberegning:
            UdskrivValgtKoncentreret(b_, 1, sprog, false);
            break;
          case U::DetaljeretSkatteberegning:
            UdskrivValgtDetaljeret(b_, 1, sprog, false);
            break;
          case U::DetaljeretEjendomme:
            UdskrivValgtDetaljeretEjendomme(b_, 1, sprog, false);
            break;
          // Satser is the one joint printout of OpbygListe without a case of its own. A new joint
          // line needs its own case, or it would print the rates.
          default:
            UdskrivValgtSatser(b_, 1, sprog, false);
            break;
        }
      } else {
        // The last argument leaves out zero lines and follows the user's choice for the two estate
        // printouts; the other routines get false.
        Udskriv(l.Rutine, b_, l.Person, sprog, false,
                (l.Rutine == U::Doedsbo1 || l.Rutine == U::Doedsbo2) && valg.Nulbelob);
      }
    }
  } catch (const std::exception& e) {
    // The formats are restored before the message, so they are back in place while the box is
    // open.
    GendanUdskriftsFormater();
    platform::userInteraction().showMessage(platform::MessageKind::Error, platform::applicationTitle(),
                                            print::PrintFailureText(e));
    return;
  }
  GendanUdskriftsFormater();
}

}  // namespace quarel::tax_printouts
