/*
 * Builds the wage form's rows, computes the amounts that follow from the wage and runs the checks
 * on OK. The constructor sets the title and the period and question fields, then has the base
 * class build the rows. From there the record block is what the methods share: typed amounts are
 * stored in it, the derived amounts are worked out from it and written back, and the checks read
 * it. So the grid has to be stored before a check runs.
 */
#include "tax_forms/foreign/loen_underform.h"

#include <array>

#include "base/dates.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "tax_calc/checks/check_report.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/udland_kontrol.h"
#include "tax_calc/sums/fradrags_lofter.h"
#include "tax_forms/estate/skiftet_bo_regler.h"
#include "tax_forms/input/form_rutiner.h"

namespace quarel::tax_forms {

namespace cd = customer_data;
namespace ln = customer_data::loen;

namespace {

// The line lists of the wage components, in TSUdlandObj's order.
constexpr int kListeStdFrdr = 0, kListeAndrFrd = 1, kListeKost = 2, kListeLogi = 3, kListeBefordr = 4;

}  // namespace

LoenUnderform::LoenUnderform(tax_calc::Beregning& b, cd::TSUdlandObj& kunde, int mode, int layout,
                             const cd::UdlandRecType& rec, int komponent, int halvLempelse)
    : UdlandUnderform(b, kunde, layout, rec, komponent), halvLempelse_(halvLempelse) {
  Titel = "Lønindtægt efter Pgf. 33 A";
  HjaelpKontekst = mode == 22 ? 40400 : 40300;
  periodeFra_ = ln::kPerioFra;
  periodeTil_ = ln::kPerioTil;
  // The rows name their question by its index in this list: 3 is the foreign employer both here
  // and in TilfoejRaekker. A question moved in one place alone would store its answer in another
  // question's field.
  spoergsmaal_ = {ln::kPrivatArbejdsgiver, ln::kOffentligArbejdsgiver, ln::kDKArbejdsgiver, ln::kUdlArbejdsgiver,
                  ln::kHjemmeHoerende,     ln::kFastDriftssted,        ln::kDKSocSikret,    ln::kArbejdsudlejet};
  // The call belongs in this constructor: inside the base constructor virtual calls would not yet
  // reach the overrides of this class.
  Opbyg();
}

void LoenUnderform::SaetTitel() {
  if (halvLempelse_ == 1) Titel = "Lønindtægt efter paragraf 33 A (Halv lempelse)";
}

void LoenUnderform::TilfoejRaekker() {
  // The order of these calls gives the rows their positions, so an added, dropped or moved row,
  // blank ones included, shifts the rows after it.
  const auto blank = [this](std::int32_t hjaelp = 0) { TilfoejRaekke(UdlandOverskrift("", hjaelp)); };
  TilfoejRaekke(UdlandOverskrift("PERIODE FOR OPHOLD I UDLANDET"));
  for (const UdlandRaekke& r : UdlandPeriodeRaekker("403", 1)) TilfoejRaekke(r);
  blank();
  TilfoejRaekke(UdlandSpoergsmaal("Arbejder du for en privat arbejdsgiver?", "403D", 0, 1, {40211, 40212}));
  TilfoejRaekke(UdlandSpoergsmaal("Arbejder du for en offentlig arbejdsgiver?", "403D", 1, 1, {40211, 40212}));
  TilfoejRaekke(UdlandSpoergsmaal("Er din arbejdsgiver dansk?", "403D", 2, 1, {40213, 40214}));
  TilfoejRaekke(UdlandSpoergsmaal("Er din arbejdsgiver udenlandsk?", "403D", 3, 1, {40213, 40214}));
  TilfoejRaekke(UdlandSpoergsmaal("Er din arbejdsgiver hjemmehørende i arbejdslandet?", "403E", 4, 1));
  TilfoejRaekke(UdlandSpoergsmaal("Har din arbejdsgiver fast driftssted i arbejdslandet?", "403E", 5, 1));
  TilfoejRaekke(UdlandSpoergsmaal("Er du socialt sikret i Danmark? Skal kun besvares når du arbejder i Finland, Island, "
                           "Norge, Sverige eller Tyskland", "403G", 6, 1));
  TilfoejRaekke(UdlandSpoergsmaal("Er du arbejdsudlejet?", "403H", 7, 1));
  blank();
  TilfoejRaekke(UdlandOverskrift("PERSONLIG INDKOMST"));
  TilfoejRaekke(UdlandBeloeb("Lønindkomst inklusiv personalegoder før fradrag af AM-bidrag, og evt. betalt skat i udlandet",
                       16017, "404", ln::kBdrPlLnFr, 1, 40601));
  TilfoejRaekke(UdlandBeloeb("Andet, fx værdi af fri bolig", 16004, "", ln::kEjBdrPlLn, 1, 0));
  for (int i = 0; i < 4; ++i) blank();
  TilfoejRaekke(UdlandBeloeb("Obligatoriske sociale bidrag", 16009, "", ln::kOblSocB, 11, 40609, {40204}));
  TilfoejRaekke(UdlandBeloeb("Den del af den arbejdsgiveradministrerede kapitalpension og supplerende engangsydelse der "
                       "kan henføres til den udenlandske indkomst",
                       16120, "", ln::kArbAdmKPens, 12, 40615));
  blank(1);
  TilfoejRaekke(UdlandOverskrift("LIGNINGSMÆSSIGE FRADRAG", 1));
  TilfoejRaekke(UdlandBeloeb("Fagligt kontingent betalt i udlandet", 16007, "440", ln::kForsikr, 13, 40603, {40203}, true));
  // A row with a box carries its dialog, its position field and the index of its line list. The
  // three belong to one deduction and have to be changed together.
  TilfoejRaekke(UdlandMedBoks(UdlandBeloeb("Befordring", 16081, "441", ln::kBefordr, 14, 40607, {40203}, true),
                        UdlandLinjeDialog::UnderSpec3, ln::kBefordrPos, kListeBefordr));
  TilfoejRaekke(UdlandMedBoks(UdlandBeloeb("Udlandsstandardfradrag for eksportmedarbejdere", 16006, "446", ln::kStdFrdr, 15, 40602,
                               {40203}, true),
                        UdlandLinjeDialog::Standardfradrag, ln::kStdFrdrPos, kListeStdFrdr));
  TilfoejRaekke(UdlandMedBoks(UdlandBeloeb("Udgifter til kost", 16080, "442", ln::kKost, 16, 40606, {40203}, true),
                        UdlandLinjeDialog::Kost, ln::kKostPos, kListeKost));
  TilfoejRaekke(UdlandMedBoks(UdlandBeloeb("Udgifter til logi", 16089, "442", ln::kLogi, 17, 40608, {40203}, true),
                        UdlandLinjeDialog::Logi, ln::kLogiPos, kListeLogi));
  TilfoejRaekke(UdlandMedBoks(UdlandBeloeb("Andre udgifter. Faktiske udgifter i stedet for udlandsstandardfradrag", 16008, "446",
                               ln::kAndrFrd, 18, 40604, {40203}, true),
                        UdlandLinjeDialog::UnderSpec3, ln::kAndrFrdPos, kListeAndrFrd));
  TilfoejRaekke(UdlandBeloeb("Bundfradrag efter LL § 9", 16009, "446", ln::kBundFrd, 19, 40605, {40202, 40203, 40210}, true));
  blank();
  TilfoejRaekke(UdlandOverskrift("INDEHOLDTE BIDRAG", 1));
  TilfoejRaekke(UdlandBeloeb("Indeholdt AM-bidrag", 0, "", ln::kAMBidrIndeh, 20, 40611));
  blank();
  TilfoejRaekke(UdlandOverskrift("UDFYLDES KUN VED SKIFTET BO", 1));
  for (const auto& [tekst, felt, hjaelp, fejl] :
       {std::tuple{"Engangsindtægter, som ikke skal omregnes", ln::kEngangsIndt, 22, 40613},
        std::tuple{"Engangsudgifter, som ikke skal omregnes", ln::kEngangsUdg, 23, 40614}}) {
    UdlandRaekke r = UdlandBeloeb(tekst, 0, "", felt, hjaelp, fejl);
    r.SkiftetBo = true;
    TilfoejRaekke(r);
  }
}

void LoenUnderform::VisGitter() {
  // Land is an edit outside the rows, so this class moves it between the block and the form
  // itself.
  Land = Blok().Tekst(ln::kLand, ln::kLandTegn);
  UdlandUnderform::VisGitter();
}

void LoenUnderform::GemGitter() {
  // Text longer than kLandTegn characters is cut here; shorter or empty text passes unchanged.
  Blok().SetTekst(ln::kLand, ln::kLandTegn, Land.substr(0, ln::kLandTegn));
  UdlandUnderform::GemGitter();
}

// Works in three steps that build on each other: the contribution, the wage less the contribution,
// and that plus the other pay. With a wage of 100000, a contribution of 8000 and other pay of 5000
// the last two become 92000 and 97000.
void LoenUnderform::BeregnAfledte() {
  cd::UdlandBlok blok = Blok();
  // The four cells run person 1 columns 1 and 2, then person 2 columns 1 and 2, which the index 2
  // * (p - 1) + (k - 1) below relies on: person 2, column 1 is cell 2.
  const auto celler = [&](std::size_t felt) {
    return std::array<double, 4>{blok.Beloeb(felt, 1, 1), blok.Beloeb(felt, 1, 2), blok.Beloeb(felt, 2, 1),
                                 blok.Beloeb(felt, 2, 2)};
  };
  for (int p = 1; p <= (Person2() ? 2 : 1); ++p) {
    // Starts from the stored contributions, and only the cells of person p go back to the block.
    std::array<double, 4> bidrag = celler(ln::kArbmBdrLn);
    tax_calc::BeregnPersonSatsBeloeb(b_, p, celler(ln::kBdrPlLnFr), bidrag);
    for (int k = 1; k <= 2; ++k) {
      blok.SetBeloeb(ln::kArbmBdrLn, p, k, bidrag[static_cast<std::size_t>(2 * (p - 1) + (k - 1))]);
      const double efter = blok.Beloeb(ln::kBdrPlLnFr, p, k) - blok.Beloeb(ln::kArbmBdrLn, p, k);
      blok.SetBeloeb(ln::kBdrPlLnEf, p, k, efter);
      blok.SetBeloeb(ln::kBruttLn, p, k, efter + blok.Beloeb(ln::kEjBdrPlLn, p, k));
    }
  }
}

bool LoenUnderform::FoerKontrol() { return SpoergSkiftetBoAMBidrag(ln::kArbmBdrLn, ln::kAMBidrIndeh); }

bool LoenUnderform::Kontroller() {
  // The checks below read the block, so the grid's latest entries have to be in it first.
  GemGitter();
  if (!KontrollerDatoer()) return false;
  tax_calc::KontrolRapport r;
  for (int p = 0; p <= 2; ++p) {
    r.Nulstil();
    if (tax_calc::KontrollerUdlandPgf33A(b_, p, Komponent(), Blok(), r)) continue;
    // Answer 1 accepts the error and goes on with the next round; any other answer stops OK and
    // puts the cursor on the failing row.
    if (tax_calc::VisFejlSpoergGem(platform::applicationTitle(), r) == 1) continue;
    // Column 6 is used for person 2, column 3 for person 1 and for round 0.
    Markoer = {FejlRaekke(r.FejlNr, p), p == 2 ? 6 : 3};
    return false;
  }
  return true;
}

std::string LoenUnderform::NulstilSpoergsmaal() const {
  return "De angivne oplysninger mistes ved nulstilling.\r\n\r\nØnsker du stadig at nulstille?";
}

void LoenUnderform::NulstilForm(int person) {
  Land.clear();
  Blok().SetPersonByte(ln::kTastetBdrPlLnFr, person, 0);
}

}  // namespace quarel::tax_forms
