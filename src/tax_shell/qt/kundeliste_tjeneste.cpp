#include "tax_shell/qt/kundeliste_tjeneste.h"

#include <sys/stat.h>

#include <filesystem>

#include "customer_data/start_options.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/windows/kunde_valg_vindue.h"
#include "platform/user_interaction.h"
#include "tax_shell/hovedvindue.h"
#include "tax_shell/kundenummer.h"

namespace quarel::tax_shell {

namespace cd = customer_data;

namespace {

// What tells one version of a list file from the next: each write puts a new file in its place.
std::string FilIdentitet(const std::string& sti) {
  struct stat st {};
  if (sti.empty() || ::stat(sti.c_str(), &st) != 0) return {};
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" + std::to_string(st.st_size) + ":" +
         std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + ":" +
         std::to_string(st.st_ctim.tv_sec) + "." + std::to_string(st.st_ctim.tv_nsec);
}

}  // namespace

std::unique_ptr<cd::TfKundeValg> KundelisteTjeneste::Valg(int listeArt, bool indlaes) const {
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
  valg->Initialiser(listeArt, kIndkomstAar, o.AarCiffer, indlaes);
  return valg;
}

bool KundelisteTjeneste::HolderKunder(int listeArt) {
  forberedt_ = Valg(listeArt);
  forberedtArt_ = listeArt;
  forberedtFil_ = FilIdentitet(forberedt_->AktuelListeFil());
  return forberedt_->HarPoster();
}

int KundelisteTjeneste::VaelgKunde(int listeArt, std::string& navn) {
  // The window shows the list just loaded to see whether it holds customers, unless it has been written since.
  std::unique_ptr<cd::TfKundeValg> valg = std::move(forberedt_);
  if (!valg || forberedtArt_ != listeArt || forberedtFil_.empty() ||
      FilIdentitet(valg->AktuelListeFil()) != forberedtFil_)
    valg = Valg(listeArt);
  cd::TfKundeValgVindue vindue(parent_, *valg);
  vindue.exec();
  return vindue.GetValgtKunde(navn);
}

bool KundelisteTjeneste::Genopbyg(int listeArt) {
  forberedt_.reset();
  auto valg = Valg(listeArt, false);
  valg->GenopbygKundeliste();
  valg->IndlaesListe();
  return valg->HarPoster();
}

bool KundelisteTjeneste::GemListePost(const KundelistePost& post, std::string& fejl) {
  forberedt_.reset();
  auto valg = Valg(cd::TfKundeValg::kLokal, false);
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
  forberedt_.reset();
  return Valg(cd::TfKundeValg::kLokal, false)->OptagKundefil(sti);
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
