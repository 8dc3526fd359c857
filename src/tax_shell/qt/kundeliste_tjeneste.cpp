#include "tax_shell/qt/kundeliste_tjeneste.h"

#include <filesystem>

#include "customer_data/start_options.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/windows/kunde_valg_vindue.h"
#include "platform/user_interaction.h"
#include "tax_shell/hovedvindue.h"
#include "tax_shell/kundenummer.h"

namespace quarel::tax_shell {

namespace cd = customer_data;

std::unique_ptr<cd::TfKundeValg> KundelisteTjeneste::Valg(int listeArt) const {
  cd::KundeValgOpsaetning o;
  o.Operatoer = Hoved.OperatoerInitialer;
  o.Titel = kProgramTitel;
  o.AarTekst = cd::kIndkomstAarTekst;
  o.AarCiffer = std::string(1, o.AarTekst.back());
  o.LokalRod = cd::Stier.DataSti;
  o.LokalAarsMappe = cd::Stier.AarsMappe;
  o.ArkivRod = cd::Stier.ArkivSti;
  o.ArkivAarsMappe = cd::Stier.ArkivAarsMappe;
  auto valg = std::make_unique<cd::TfKundeValg>(o);
  valg->IngenTilbageskrivning = !cd::XmlResultatfil.empty();
  valg->KundefilFjernet = KundefilFjernet;
  valg->Initialiser(listeArt, kIndkomstAar, o.AarCiffer);
  return valg;
}

bool KundelisteTjeneste::HolderKunder(int listeArt) { return Valg(listeArt)->HarPoster(); }

int KundelisteTjeneste::VaelgKunde(int listeArt, std::string& navn) {
  auto valg = Valg(listeArt);
  cd::TfKundeValgVindue vindue(parent_, *valg);
  vindue.exec();
  return vindue.GetValgtKunde(navn);
}

bool KundelisteTjeneste::Genopbyg(int listeArt) {
  auto valg = Valg(listeArt);
  valg->GenopbygKundeliste();
  valg->IndlaesListe();
  return valg->HarPoster();
}

bool KundelisteTjeneste::GemListePost(const KundelistePost& post, std::string& fejl) {
  auto valg = Valg(cd::TfKundeValg::kLokal);
  cd::TPrvdKundeBlockObj e;
  e.SetKundeId(post.KundeId);
  e.LoebeNr = static_cast<std::uint16_t>(post.LoebeNr);
  e.SetNavn(post.Navn);
  e.SetOprOpr(post.OprOpr);
  e.OprDato = post.OprDato;
  e.SetRetOpr(post.RetOpr);
  e.RetDato = post.RetDato;
  e.SetOptOpr(post.OptOpr);
  e.OptDato = post.OptTid;
  e.Year = post.Aar;
  const bool ok = valg->GemListePost(e);
  if (!ok) fejl = e.ErrorText;
  return ok;
}

bool KundelisteTjeneste::OptagKundefil(const std::string& sti) {
  return Valg(cd::TfKundeValg::kLokal)->OptagKundefil(sti);
}

std::shared_ptr<KundelisteTjeneste> InstallerKundeliste(QWidget* parent) {
  auto tjeneste = std::make_shared<KundelisteTjeneste>(parent);
  ShellTjenester().kundeliste = tjeneste;
  return tjeneste;
}

void KoblFilHistorik(KundelisteTjeneste& tjeneste, TMainFormModel& hoved) {
  tjeneste.KundefilFjernet = [&hoved](const std::string& sti) {
    hoved.FileHistory().Fjern(std::filesystem::path(sti).filename().string());
    hoved.AppStartDialog().FjernSenestBrugt(sti);
  };
}

}  // namespace quarel::tax_shell
