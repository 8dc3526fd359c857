#include "tax_forms/input/skat_ind_vindue.h"

#include "base/numbers.h"
#include "base/settings.h"
#include "base/sys_ini.h"
#include "platform/user_interaction.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_forms/input/form_rutiner.h"

namespace quarel::tax_forms {
namespace {

bool LaesStandardIndstilling(const std::string& navn, bool standard) {
  constexpr std::uint8_t aktuelBruger = 0;
  constexpr int navngivetProgram = 2;
  const std::string sektion = "DefaultSetting";
  return base::ReadBoolSetting(aktuelBruger, tax_calc::SkattemodulProgramNavn(), navngivetProgram, sektion, navn,
                               base::GetIniFileName(""), sektion, navn, false, standard);
}

}  // namespace

bool LaesAlwaysValid() { return LaesStandardIndstilling("AlwaysValid", true); }
bool LaesAutoEnter() { return LaesStandardIndstilling("AutoEnter", false); }

SkatIndVindue::SkatIndVindue(VindueMiljoe miljoe) : miljoe_(std::move(miljoe)) {}

bool SkatIndVindue::FormDeactivate() {
  if (miljoe_.VinduesSkift && miljoe_.VinduesSkift()) return false;
  CommitEdit();
  if (IsChanged()) {
    AendretFlag = true;
    Recalculate(0);
  }
  WriteBack();
  return KontrolPaakraevet || AlwaysValid;
}

bool SkatIndVindue::KontrollerEfterForlad() { return Validate(); }

bool SkatIndVindue::FormCloseQuery(bool aktivtVindue) {
  if (Lukker) return true;
  if (!CommitEdit()) return false;
  if (IsChanged()) {
    AendretFlag = true;
    Recalculate(0);
    KontrolPaakraevet = true;
  }
  if (AendretFlag) {
    StoreData();
    // Not saved: the window stays with what was typed, and the next close saves again.
    if (AendretFlag) return false;
  }
  bool maaLukke = true;
  if (aktivtVindue) {
    maaLukke = Validate();
    if (maaLukke) KontrolPaakraevet = false;
  }
  Lukker = maaLukke;
  return maaLukke;
}

void SkatIndVindue::Underspecifikation() {
  if (miljoe_.KundeFilSti) KundeFilNavn = miljoe_.KundeFilSti();
  SubSpecClick();
}

bool SkatIndVindue::Hjaelp(int kommando) {
  if (UnderspecAaben) return true;
  platform::userInteraction().showHelp(kommando == 1 ? CellHelpContext() : HelpContext());
  return false;
}

bool SkatIndVindue::DropBeloeb(std::string_view kildeTekst, bool celleLukket, double& maal) {
  const std::string tekst = base::FjernTusindtalsPunktum(kildeTekst);
  const double beloeb = base::StrToFloatDef(tekst.empty() ? "0" : tekst, 0);
  if (celleLukket) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, "", std::string(kKunAabneFelter));
    return false;
  }
  maal = beloeb;
  Recalculate(0);
  if (miljoe_.SetModified) miljoe_.SetModified(true);
  AendretFlag = true;
  return true;
}

}  // namespace quarel::tax_forms
