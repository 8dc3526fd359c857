/*
 * Opens the master data window and answers what that window asks about the open customer. Rediger
 * hands the service itself to the window, so its methods can be called back while the window runs;
 * they work on the main window's model, the shared calculation areas and the customer file. The
 * methods that clear tax data also mark the customer as modified, except NyKundeNulstil and
 * SletModulMaerker, which leave that mark alone.
 */
#include "tax_shell/qt/stamdata_tjeneste.h"

#include "base/postal_data.h"
#include "customer_data/helaars_omregning.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/work_areas.h"
#include "platform/user_interaction.h"
#include "tax_calc/checks/amount_predicates.h"
#include "tax_calc/core/calc_context.h"
#include "tax_forms/master_data/ny_kommune.h"
#include "tax_forms/windows/delte_dialoger.h"
#include "tax_forms/windows/tf_stam_data.h"
#include "tax_shell/stoetterutiner.h"

namespace quarel::tax_shell {

namespace cd = customer_data;

namespace {

// The default limited-liability percentage of every income year 2008 to 2019.
constexpr double kBegrPctStd = 24.00;

}  // namespace

StamdataTjeneste::StamdataTjeneste(TMainFormModel& hoved, QWidget* vindue, tax_forms::SkiftetBo& bo)
    : hoved_(hoved), vindue_(vindue), bo_(bo) {}

bool StamdataTjeneste::Rediger(cd::StamdataRecType& sd, bool& aendret) {
  // Taken before the window is made, so that StamdataFindes gives the same answer for as long as
  // the window runs.
  stamdataFindes_ = hoved_.FKundeAaben;
  tax_forms::TfStamData vindue(vindue_, hoved_.BeregningObj(), bo_, *this, cd::KundeTilstand.KommuneSatserEndelige,
                               kBegrPctStd, kIndkomstAar, base::AktuelPostByKom.get(),
                               base::AktuelPostByKom2.get());
  vindue.IndlaesData(sd);
  if (vindue.exec() != QDialog::Accepted) return false;
  // The comparison needs the old values in sd, so it comes before GemData writes the entries
  // there. After a cancel aendret is left as the caller set it.
  aendret = vindue.ErAendret(sd);
  vindue.GemData(sd);
  return true;
}

void StamdataTjeneste::VaelgNyKommune(cd::StamdataRecType& sd) {
  tax_forms::VaelgNyKommune(sd, *base::AktuelPostByKom, *base::ForrigePostByKom, tax_forms::NyKommuneDialog(vindue_));
}

bool StamdataTjeneste::NyKunde() const { return hoved_.FIkkeGemt; }
bool StamdataTjeneste::StamdataFindes() const { return stamdataFindes_; }
std::string StamdataTjeneste::KundeFil() const { return NyKunde() ? std::string() : cd::KundeFilSti(); }
void StamdataTjeneste::NulstilBeregningAktuel() { Hoved.BeregningAktuel = false; }
void StamdataTjeneste::SetModified(bool aendret) { hoved_.SetModified(aendret); }

void StamdataTjeneste::NyKundeNulstil() {
  cd::SaetLaasFilnavn();
  NulstilHeleSkatteRecord();
}

bool StamdataTjeneste::IngenBegrSkplData() { return BegrSkattepligtFelterTomme(cd::Omraader().skatRec); }
bool StamdataTjeneste::IngenAktieindkomst() { return AktieFelterTomme(cd::Omraader().skatRec); }
bool StamdataTjeneste::IngenSoemandsindkomst() { return SoemandsFelterTomme(cd::Omraader().skatRec); }

void StamdataTjeneste::SletBegrSkplData() {
  NulstilBegrSkattepligtData(hoved_.BeregningObj());
  hoved_.SetModified(true);
}

void StamdataTjeneste::SletAktieindkomst() {
  NulstilAktieFelter();
  hoved_.SetModified(true);
}

void StamdataTjeneste::SletSoemandsindkomst() {
  NulstilSoemandsFelter();
  hoved_.SetModified(true);
}

bool StamdataTjeneste::HarUdlandsindkomst() {
  const cd::Beregningsomraader& omr = cd::Omraader();
  // No customer data counts as no foreign income, which also makes NulstilUdlandData return early.
  return omr.kundeData && omr.kundeData->GetUdlandActive() != 0;
}

void StamdataTjeneste::NulstilUdlandData() {
  if (!HarUdlandsindkomst()) return;
  // The qualifier picks the free function; the bare name would find this method, which takes no
  // argument.
  tax_shell::NulstilUdlandData(hoved_.BeregningObj());
  hoved_.SetModified(true);
}

void StamdataTjeneste::SletModulMaerker() {
  cd::Beregningsomraader& omr = cd::Omraader();
  if (!omr.kundeData) return;
  omr.kundeData->KundeObj().VirkActive = 0;
  omr.kundeData->PRActive = 0;
}

bool StamdataTjeneste::GenberegnHelaar(int personer) {
  // The master data in the record at this step are the entries: they are saved with the tax data, so
  // that the file never holds whole-year figures of other periods than its master data.
  if (NyKunde()) return true;
  const std::string fil = cd::KundeFilSti();
  // The path is split at its last slash: "/data/a/b.x" gives the folder "/data/a" and the name
  // "b.x". KundeFilSti must therefore give a path with a slash in it.
  const auto skille = fil.find_last_of('/');
  cd::OmregnAlleFelter(fil.substr(0, skille), fil.substr(skille + 1), personer, 0, 1, true);
  return cd::ForsoegGemKundeData(true);
}

}  // namespace quarel::tax_shell
