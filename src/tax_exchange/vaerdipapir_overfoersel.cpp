/*
 * Carries the amounts of the securities block in the customer file into the customer's field
 * lists, as lines marked by Kodefelt, or takes those lines out again. OpdaterVaerdipapirMenu
 * steers it: it reads the block, then transfers, removes or only offers a menu item, depending on
 * AnlaegActive and on how the reading went. Changes are made between loading the tax record into
 * the customer object and storing it back. Totals are recomputed for each list that changed.
 */
#include "tax_exchange/vaerdipapir_overfoersel.h"

#include <exception>
#include <memory>

#include "customer_data/aaben_kunde.h"
#include "customer_data/felt_katalog.h"
#include "customer_data/sind_obj.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/vaerdipapir_blok.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "platform/user_interaction.h"

namespace quarel::tax_exchange {

namespace {

namespace cd = customer_data;

// Person 2 takes part only when CivilSt is 1 or 3, both in transfer and in removal.
int Personer(const cd::StamdataRecType& sd) { return sd.CivilSt() == 1 || sd.CivilSt() == 3 ? 2 : 1; }

// Both codes mark a line as belonging to the transfer. SaetLinje writes 1, so a line with 2 turns
// into 1 at the next update.
bool ErVaerdipapirLinje(const cd::TSSpcLineObj* linje) {
  return linje != nullptr && (linje->Kodefelt == 1 || linje->Kodefelt == 2);
}

void SaetLinje(cd::TSSpcLineObj& linje, std::int32_t felt, const cd::StamdataRecType& sd, int person, double beloeb) {
  linje.Kodefelt = 1;
  linje.SetTekst(kVaerdipapirLinjeTekst);
  linje.Beloeb[2] = beloeb;
  // Derived from the same amount as Beloeb[2], so the two are set together; the totals are summed
  // from the lines.
  linje.Beloeb[3] = cd::BeregnHelaarsVaerdiF(static_cast<std::uint16_t>(felt), sd, person, beloeb);
}

// The field's totals from its lines, in the form the field objects keep them.
void SaetTotaler(std::int32_t felt, int person) {
  cd::TSSpcFeltObj& del = cd::HentFeltSpcListe(felt, person, 1);
  cd::TSSpcFeltObj& hel = cd::HentFeltSpcListe(felt, person, 2);
  // Both sums come from the lines of list 1: its column 0 gives the total of list 1 and its column
  // 1 the total of list 2.
  const double delaar = cd::SumSpcLinjerKolonne(del, 0);
  const double helaar = cd::SumSpcLinjerKolonne(del, 1);
  del.SetTotal(cd::TSIndObj::XorBeloeb(delaar));
  hel.SetTotal(cd::TSIndObj::XorBeloeb(helaar));
}

}  // namespace

VaerdipapirBlok LaesVaerdipapirBeloeb(const std::string& kundefilSti, VaerdipapirBeloeb& beloeb) {
  beloeb.fill(0);
  try {
    const auto blok = cd::LaesAnlaeg2SkBlok(kundefilSti, cd::TASData2SkValidatorObj());
    // The amounts are all zero in this case.
    if (!blok) return VaerdipapirBlok::Ingen;
    // By field number: the block keeps its own order.
    for (int p = 1; p <= 2; ++p)
      for (const std::int32_t felt : cd::kVaerdipapirFelter)
        beloeb[static_cast<std::size_t>(15 * (p - 1) + cd::VaerdipapirFeltIndex(felt) - 1)] = blok->Beloeb(felt, p);
    return VaerdipapirBlok::Laest;
  } catch (const std::exception& e) {
    platform::userInteraction().showMessage(
        platform::MessageKind::Error, platform::applicationTitle(),
        std::string("Der er opstået fejl ved læsning af Værdipapirmodul data.\r\nFejl(E.Message) : ") + e.what());
    // Kept apart from Ingen, because the caller removes lines on Ingen but must leave them alone
    // after a failed read.
    return VaerdipapirBlok::Fejl;
  }
}

bool HarVaerdipapirData(const std::string& kundefilSti) {
  // Tested first, so the file is not read when AnlaegActive is 0. A failed read below shows its
  // message and counts as no data.
  if (cd::AabenKunde().AnlaegActive == 0) return false;
  VaerdipapirBeloeb beloeb;
  return LaesVaerdipapirBeloeb(kundefilSti, beloeb) == VaerdipapirBlok::Laest;
}

void OverfoerVaerdipapirBeloeb(bool tilfoej, bool spring, const cd::StamdataRecType& sd,
                               const VaerdipapirBeloeb& beloeb, bool& aendret) {
  if (spring) return;
  for (const std::int32_t felt : cd::kVaerdipapirFelter) {
    for (int p = 1; p <= Personer(sd); ++p) {
      // Person 1 has places 0 to 14 and person 2 starts at 15: for person 2 and field index 3 the
      // place is 15 + 3 - 1 = 17.
      const double ny = beloeb[static_cast<std::size_t>(15 * (p - 1) + cd::VaerdipapirFeltIndex(felt) - 1)];
      cd::TSSpcFeltObj& liste = cd::HentFeltSpcListe(felt, p, 1);
      bool aendretHer = false;
      bool harLinje = false;
      if (!tilfoej) {
        for (std::int32_t i = 0; i < liste.Count(); ++i) {
          auto* linje = liste.GetLineAs<cd::TSSpcLineObj>(i);
          if (!ErVaerdipapirLinje(linje)) continue;
          harLinje = true;
          // A line that already holds the amount under code 1 is left untouched, so a repeated
          // transfer does not mark the customer as changed.
          if (linje->Kodefelt == 2 || linje->Beloeb[2] != ny) {
            SaetLinje(*linje, felt, sd, p, ny);
            aendretHer = true;
          }
        }
      }
      // With tilfoej a new line is added at every call, whatever is there. Without it, one is
      // added only when no marked line exists, also for an amount of 0.
      if (tilfoej || !harLinje) {
        auto linje = std::make_unique<cd::TSSpcLineObj>();
        SaetLinje(*linje, felt, sd, p, ny);
        liste.AddLine(std::move(linje));
        aendretHer = true;
      }
      if (aendretHer) {
        aendret = true;
        SaetTotaler(felt, p);
      }
    }
  }
}

void OverfoerVaerdipapirData(bool tilfoej, bool spring, const VaerdipapirBeloeb& beloeb, bool& aendret) {
  auto& omr = cd::Omraader();
  cd::TSKundeObj& kunde = omr.kundeData->KundeObj();
  // Must come before the transfer, as loading afterwards would overwrite the new lines;
  // GemISkattePost then stores them.
  kunde.HentFraSkattePost(omr.skatRec);
  // A flag of its own, so the message depends on this transfer and not on a change the caller had
  // already noted.
  bool her = false;
  OverfoerVaerdipapirBeloeb(tilfoej, spring, omr.stamdata, beloeb, her);
  kunde.GemISkattePost(omr.skatRec);
  if (her) {
    aendret = true;
    platform::userInteraction().showMessage(platform::MessageKind::Information, platform::applicationTitle(),
                                            "Der er overført data fra Værdipapirmodul.");
  }
}

void FjernVaerdipapirData(const cd::StamdataRecType& sd, bool& aendret) {
  auto& omr = cd::Omraader();
  cd::TSKundeObj& kunde = omr.kundeData->KundeObj();
  kunde.HentFraSkattePost(omr.skatRec);
  for (const std::int32_t felt : cd::kVaerdipapirFelter) {
    for (int p = 1; p <= Personer(sd); ++p) {
      cd::TSSpcFeltObj& liste = cd::HentFeltSpcListe(felt, p, 1);
      bool slettet = false;
      for (std::int32_t i = liste.Count() - 1; i >= 0; --i) {
        if (!ErVaerdipapirLinje(liste.GetLineAs<cd::TSSpcLineObj>(i))) continue;
        liste.DeleteLine(i);
        slettet = true;
      }
      if (slettet) {
        aendret = true;
        SaetTotaler(felt, p);
      }
    }
  }
  kunde.GemISkattePost(omr.skatRec);
}

void OpdaterVaerdipapirMenu(const std::string& kundefilSti, bool tilfoej, bool spring, bool& aendret,
                            VaerdipapirMenupunkt& menu) {
  menu = VaerdipapirMenupunkt{};
  aendret = false;
  VaerdipapirBeloeb beloeb;
  // Read even when AnlaegActive is 0, since the menu item depends on whether the block exists.
  const VaerdipapirBlok blok = LaesVaerdipapirBeloeb(kundefilSti, beloeb);
  if (cd::AabenKunde().AnlaegActive != 0) {
    if (blok == VaerdipapirBlok::Laest) {
      // With spring set no line changes, yet the menu item is still offered.
      OverfoerVaerdipapirData(tilfoej, spring, beloeb, aendret);
      menu = {true, true, "Fjern afhængighed af V&ærdipapirmodul"};
    } else if (blok == VaerdipapirBlok::Ingen && !spring) {
      // Only a file without the block drops the lines: a block that failed to read may be one the
      // securities program is still writing.
      FjernVaerdipapirData(cd::Omraader().stamdata, aendret);
    }
    return;
  }
  // Nothing is transferred here; the user is only offered to create the link.
  if (blok == VaerdipapirBlok::Laest) menu = {true, true, "Opret afhængighed af V&ærdipapirmodul"};
}

}  // namespace quarel::tax_exchange
