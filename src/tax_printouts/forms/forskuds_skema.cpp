/*
 * Prints the preliminary income form for one person in a single pass. Opbyg first writes the fixed
 * blocks, then describes the amount sections as data and hands them over group by group.
 * SkrivGruppe asks whether a section has content, to decide on the group heading, and Skriv asks
 * again for each section before printing it. Amounts are formatted when the lists are built, so
 * the person and the calculation must be in place by then. Most boxes take their amount from a
 * field, some from a summary group.
 */
#include "tax_printouts/forms/forskuds_skema.h"

#include "base/dates.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/skat_rec.h"
#include "print/prt_glo.h"
#include "print/section_writer.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/year_tables.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/hi_print_skriver.h"
#include "tax_printouts/stamdata_tekster.h"

namespace quarel::tax_printouts {

namespace {
constexpr const char* kFil = "04030";
}

TPrintForskudsSkema::TPrintForskudsSkema(std::unique_ptr<TSektionsSkriver> skriver, const tax_calc::Beregning& b)
    : TSelvangivelseAfsnit(std::move(skriver), b, kFil) {}

// The amount comes from the person's summary group blok instead of a field, while nr still
// supplies both caption and box: S(459, 240) prints box 459 with the amount of group 240.
TPrintForskudsSkema::Linje TPrintForskudsSkema::S(std::int32_t nr, int blok, std::uint8_t modus) {
  return {nr, std::to_string(nr), FormaterFeltBeloeb(20001, b_.Summer.Gruppe(blok), Person, 1, 12, 0, false), modus};
}

// A number of 0 or less becomes a single blank, so the section still gets its three cells. The
// arguments (0, 4, 5) give a blank caption and two column titles; only the first cell gets a
// colon.
void TPrintForskudsSkema::SkrivRubrikOverskrift3(std::int32_t a, std::int32_t b, std::int32_t c) {
  const auto celle = [this](std::int32_t n) { return n <= 0 ? std::string(" ") : Tekst(n); };
  HiPrintNT().AddSection(stedKrop, "AfsnitBelobFelt", {a <= 0 ? std::string(" ") : Tekst(a) + ":", celle(b), celle(c)});
}

// Unconditional lines do not count as content, since a yes/no answer would otherwise keep every
// section that has one on the form. A section that must appear for its answer alone has to set
// tvunget.
bool TPrintForskudsSkema::HarIndhold(const Afsnit& a) const {
  if (a.tvunget) return true;
  for (const Linje& l : a.linjer)
    if (!l.altid && Vises(l.beloeb, l.modus)) return true;
  return false;
}

// Returns before writing anything when there is no content, so an empty section leaves neither
// blank lines nor a bottom rule behind.
void TPrintForskudsSkema::Skriv(const Afsnit& a) {
  if (!HarIndhold(a)) return;
  TSektionsSkriver& s = HiPrintNT();
  TomLinjeMini();
  s.StartBlockProtect();
  TomLinje();
  // The third kind, Ingen, matches neither branch: such a section starts straight after the blank
  // line and reads as a continuation of the one before.
  if (a.hoved == Afsnit::Hoved::Tekst)
    s.AddSection(stedKrop, "AfsnitBelobFelt", {Tekst(a.overskrift) + ":", Tekst(4), Tekst(5)});
  else if (a.hoved == Afsnit::Hoved::Kolonner)
    SkrivRubrikOverskrift3(0, 4, 5);
  if (a.mellem) a.mellem();
  for (std::size_t i = 0; i < a.linjer.size(); ++i) {
    const Linje& l = a.linjer[i];
    if (a.deling != 0 && i == a.deling) {
      s.AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
      TomLinje();
    }
    // Unconditional lines bypass the amount test, which is why they need no mode; the others pass
    // theirs on so that printing uses the same mode as HarIndhold.
    if (l.altid)
      SkrivFeltLinjeAltid(Fil(), Sprog, l.tekst, l.beloeb, l.boks, 0);
    else
      SkrivFeltLinje(Fil(), Sprog, l.tekst, l.beloeb, l.boks, l.modus);
  }
  s.AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
  s.StopBlockProtect();
}

// All sections are tested before any is written, because the group heading stands above them. The
// protection here encloses the one that Skriv opens per section, so each start needs its own stop.
void TPrintForskudsSkema::SkrivGruppe(std::int32_t nr, const std::vector<Afsnit>& afsnit) {
  TSektionsSkriver& s = HiPrintNT();
  s.StartBlockProtect();
  bool vis = false;
  for (const Afsnit& a : afsnit)
    if (a.iGruppetest && HarIndhold(a)) vis = true;
  if (vis) {
    TomLinje();
    s.AddSection(stedKrop, "OverskriftCenterGraa", {Tekst(nr), ""});
  }
  for (const Afsnit& a : afsnit) Skriv(a);
  s.StopBlockProtect();
}

void TPrintForskudsSkema::Opbyg(std::uint8_t sprog) {
  Begynd(sprog);
  const customer_data::StamdataRecType& sd = b_.Stamdata;
  const customer_data::SkatRecType& rec = b_.SkatRec;
  const bool begraenset = sd.FBegrSkpl();
  SkrivHoved();

  // Everything from the signature to the remarks sits inside one outer protection, around the
  // blocks that the routines open themselves.
  HiPrintNT().StartBlockProtect();
  SkrivUnderskriftMed4Kol(kFil, Sprog, "", 0);
  if (begraenset) SkrivBegraensetPligt();
  SkrivForskudsValg();
  SkrivPeriode();
  // Forced, because its date and yes/no lines do not count as content and would not keep the
  // section on the form by themselves.
  Skriv({101,
         {{366, "366", Formater.DatoTekst(rec.Dato("0366", Person)), 0, true},
          {343, "343", JaNejTekst(rec.JaNej("0343", Person) != 0), 0, true},
          L(360), L(353), L(361), L(342), L(341), L(364), L(365), {2003, "   ", FeltBeloeb(2003)}},
         true});
  SkrivArbejdsgivere();
  SkrivBemaerkninger();
  HiPrintNT().StopBlockProtect();

  // Group 111: income, deductions and, under limited liability, the residence.
  Afsnit a117{117, {L(417), L(439), K(458, 2458)}};
  // Under limited liability box 419 has its own caption and box 595 is not on the form; 595 is tested
  // either way.
  a117.linjer.push_back({begraenset ? 2419 : 419, "419", FeltBeloeb(419)});
  // The lines are appended in steps because the print order is the order in the list: box 595 must
  // come between box 419 and the remaining lines.
  if (!begraenset) a117.linjer.push_back(L(595));
  for (Linje l : {L(429), L(449), L(411), K(412, 2412), M2(447), M2(448), L(456), K(460, 2460), L(464), M2(472)})
    a117.linjer.push_back(l);
  const bool vis595 = Vises(FeltBeloeb(595), 0);
  std::vector<Afsnit> g111 = {
      {112, {K(201, 7201), L(311), L(207), L(210), M2(243), M2(568), M2(569), M2(260), M2(258), M2(259)}},
      {113, {L(303), K(304, 2304), L(305), L(306), L(309), L(234), L(212), L(315), L(216), L(317), L(228), L(229),
             L(250), M2(256), {1025, "   ", FeltBeloeb(1025), 2}}},
      {114, {K(416, 2416), L(436), M2(477), L(425), L(426), L(437), L(491)}},
      {115, {L(233), L(327), L(328), L(239), L(330), L(218), K(247, 1247), L(249), L(217), L(346), L(214)}},
      {116, {L(481), L(483), L(485), L(489)}},
      a117,
      {118, {L(344), L(629), S(490, 138, 2)}},
  };
  // Index 5 is section 117 in the list above (112 is index 0), so a section inserted before it
  // means changing the index. An amount in box 595, which has no line here under limited
  // liability, still brings the section out when none of its other lines would.
  if (begraenset && vis595 && !HarIndhold(g111[5])) g111[5].tvunget = true;
  if (begraenset) {
    Afsnit bopael{143, {{754, "   ", FeltBeloeb(754)}, L(559)}};
    // Writes the country of residence between heading and lines. The section is copied into the
    // group list afterwards; the lambda holds only this, so the copy works after bopael is gone.
    // The country line is not part of the content test.
    bopael.mellem = [this] {
      HiPrintNT().AddSection(stedKrop, "LineBopael",
                             {Tekst(151) + ":", HentLandeTekst(b_.SkatRec.Toggle("2902", Person))});
    };
    g111.push_back(bopael);
  }
  SkrivGruppe(111, g111);

  // One stored value answers two questions: 2 gives yes in section 122 and no in 123, 1 gives the
  // reverse, and any other value gives no in both.
  const std::uint8_t ordning = rec.Toggle("0184", Person);
  // Sections 122 and 123 are forced so that their answers are printed even without amounts. As
  // they also take part in the group test, the heading of this group is printed every time.
  SkrivGruppe(120, {
      {121, {{221, "221", OversigtBeloeb(oversigt_.Beloeb1221Positiv)}, L(363), L(331),
             {435, "435", OversigtBeloeb(oversigt_.Beloeb1221Negativ)}, M2(874), L(473), L(237), L(213), L(488),
             L(438)}},
      {122, {{20215, "184", JaNejTekst(ordning == 2), 0, true}, L(205), L(226), L(227), L(440), L(445)}, true},
      {123, {{20214, "184", JaNejTekst(ordning == 1), 0, true}, L(432), M2(431), L(434), L(280), L(236), L(257),
             L(269), L(270), L(276), L(277), L(278)}, true},
      {124, {L(203), M2(206), M2(208), M2(422), L(209), M2(211), M2(220), M2(424)}},
      {125, {M2(835)}},
  });

  // The basis of 135d is not the person's own under the flag 2116: blank under zero lines, else nothing.
  const bool nulstillet = rec.JaNej("2116", Person) != 0;
  const auto grundlag = [&](std::int32_t nr) {
    return nulstillet ? Linje{nr, std::to_string(nr), VisNulLinjer ? std::string() : std::string("0")} : L(nr);
  };
  // The four parts are separate sections so that each can drop out by itself and has its own
  // bottom rule. Their heading number 0 is never looked up, because none of them uses the Tekst
  // kind of heading.
  Afsnit a135a{0, {L(717), L(272)}};
  a135a.hoved = Afsnit::Hoved::Kolonner;
  Afsnit a135b{0, {L(741), L(506), L(743), L(508)}};
  a135b.hoved = Afsnit::Hoved::Ingen;
  a135b.deling = 2;
  Afsnit a135c{0, {L(267)}};
  a135c.hoved = Afsnit::Hoved::Ingen;
  Afsnit a135d{0, {grundlag(450), grundlag(453)}};
  a135d.hoved = Afsnit::Hoved::Ingen;
  SkrivGruppe(135, {a135a, a135b, a135c, a135d});

  // Reuses caption 114 for a single box in group 130. Box 459 alone prints this section without
  // bringing out the group heading.
  Afsnit a114b{114, {S(459, 240)}};
  a114b.iGruppetest = false;
  SkrivGruppe(130, {
      {131, {L(281), L(287), L(282), S(586, 113), L(294), L(286), L(299), L(290), S(786, 119), L(295), L(320),
             L(223), S(594, 120), L(225)}},
      a114b,
      {115, {L(298), S(588, 118), L(285)}},
      {117, {L(414), L(495), L(493), L(413)}},
      {134, {L(296), L(496), L(297), L(292), L(291), L(289), L(418), L(415)}},
      {144, {S(561, 85, 2), S(591, 86, 2)}},
  });

  // The boxes made with S are mixed in among field boxes to keep the form's order. Box and summary
  // group are unrelated numbers, such as box 509 from group 93 and box 503 from group 91, so each
  // pair has to be kept as it stands.
  SkrivGruppe(136, {
      {137, {L(454), L(455), L(467)}},
      {138, {L(501), L(505), L(310), L(316), L(502), L(624), L(312), S(509, 93), S(503, 91), S(313, 94),
             S(504, 92), S(314, 95), L(539), L(540), L(849), L(890)}},
      {139, {L(530), L(533), L(215), L(235)}},
      {140, {L(253), L(254)}},
  });
  Afslut();
}

void TPrintForskudsSkema::SkrivHoved() {
  TSektionsSkriver& s = HiPrintNT();
  TomLinjeMini();
  s.StartBlockProtect();
  TomLinje();
  const std::string kommune = HentKommuneNavn(Person);
  s.AddSection(stedKrop, "LineKommune", {Tekst(1) + ":", print::EscapeCodes(kommune)});
  s.AddSection(stedKrop, "LineBoxK4", {"", Tekst(2) + ":", HentCprNrTekst(Person), "911"});
  // For married persons the other spouse's number is added: 3 - Person gives 2 for person 1 and 1
  // for person 2, so Person must be 1 or 2.
  if (b_.Stamdata.CivilStatus() == customer_data::Civilstand::Gift)
    s.AddSection(stedKrop, "LineBoxK4", {"", Tekst(20) + ":", HentCprNrTekst(3 - Person), "930"});
  s.AddSection(stedKrop, "LineBoxBundstregK4", {" "});
  s.StopBlockProtect();
  SkrivAdresse();
}

void TPrintForskudsSkema::SkrivBegraensetPligt() {
  TomLinjeMini();
  HiPrintNT().StartBlockProtect();
  TomLinje();
  SkrivRubrikOverskrift3(142, 0, 0);
  HiPrintNT().AddSection(stedKrop, "LineTekst", {Tekst(149)});
  HiPrintNT().StopBlockProtect();
}

void TPrintForskudsSkema::SkrivForskudsValg() {
  const customer_data::SkatRecType& rec = b_.SkatRec;
  TomLinjeMini();
  HiPrintNT().StartBlockProtect();
  TomLinje();
  SkrivFeltLinjeAltid(kFil, Sprog, 150, HentBasisTekst(Sprog, 27), "  ", 0);
  SkrivFeltLinjeAltid(kFil, Sprog, 2106, JaNejTekst(rec.JaNej("2106", Person) != 0), "", 0);
  // A value of 0 means there is no kind to name, and the line is left out; the two lines above are
  // printed in every case.
  if (const std::uint8_t art = rec.Tal("0340", Person); art != 0)
    SkrivFeltLinjeAltid(kFil, Sprog, 340, BasisTekst69til71(art), "", 0);
  HiPrintNT().AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
  HiPrintNT().StopBlockProtect();
}

void TPrintForskudsSkema::SkrivPeriode() {
  // With no part-year dates the whole block is omitted, heading included, so the test has to come
  // before the protection is opened.
  if (DelaarsDatoer().empty()) return;
  const customer_data::StamdataRecType& sd = b_.Stamdata;
  HiPrintNT().StartBlockProtect();
  TomLinje();
  HiPrintNT().AddSection(stedKrop, "cAfsnitOvrTekstRbXxFelt", {Tekst(141) + ":", Tekst(7), Tekst(5)});
  SkrivFeltLinjeAltid(kFil, Sprog, 20231, Formater.DatoTekst(sd.SkplStart(Person)), "", 0);
  SkrivFeltLinjeAltid(kFil, Sprog, 20232, Formater.DatoTekst(sd.SkplSlut(Person)), "", 0);
  HiPrintNT().AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
  HiPrintNT().StopBlockProtect();
}

void TPrintForskudsSkema::SkrivArbejdsgivere() {
  const customer_data::TSBemObj& bem = b_.Omraader.kundeData->KundeObj().BemObj();
  TSektionsSkriver& s = HiPrintNT();
  TomLinjeMini();
  s.StartBlockProtect();
  TomLinje();
  SkrivRubrikOverskrift3(102, 0, 5);
  s.AddSection(stedKrop, "cArbjedsOpl3KolTop", {" "});
  // Three employer lines have a box and the fourth has none, so its entry is blanks of the same
  // width. The loop counts from 1: i = 4 takes caption 106 and bokse[3].
  const char* bokse[] = {"380", "381", "382", "   "};
  for (int i = 1; i <= 4; ++i)
    s.AddSection(stedKrop, "cArbjedsOpl3Kol",
                 {Tekst(102 + i), print::EscapeCodes(bem.GetArbgLinje(Person, i).GetValue()), bokse[i - 1]});
  s.AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
  s.StopBlockProtect();
}

void TPrintForskudsSkema::SkrivBemaerkninger() {
  const customer_data::TSBemObj& bem = b_.Omraader.kundeData->KundeObj().BemObj();
  TSektionsSkriver& s = HiPrintNT();
  TomLinjeMini();
  s.StartBlockProtect();
  TomLinje();
  SkrivRubrikOverskrift3(110, 0, 0);
  // All four rows are printed, empty ones as blanks, so the remark area keeps its size. The first
  // row uses a layout section of its own, and the text is escaped before the blank test.
  for (int i = 1; i <= 4; ++i)
    s.AddSection(stedKrop, i == 1 ? "BemaerkningerTop" : "Bemaerkninger",
                 {TekstEllerBlank(print::EscapeCodes(bem.GetBemLinje(Person, i).GetValue()))});
  s.AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
  s.StopBlockProtect();
}

void UdskrivForskudsSkema(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) { UdskrivBlanket<TPrintForskudsSkema>(opgave, hp); }

}  // namespace quarel::tax_printouts
