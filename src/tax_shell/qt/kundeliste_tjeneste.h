#pragma once
// The customer list as the main window reaches it: the selection window of the local list or the
// archive, the rebuild, and the entry written after each save.

#include <QWidget>
#include <functional>
#include <memory>

#include "customer_data/kunde_valg.h"
#include "tax_shell/hovedvindue.h"
#include "tax_shell/tjenester.h"

namespace quarel::tax_shell {

class KundelisteTjeneste : public Kundeliste {
 public:
  // The selection window opens over parent (may be nil).
  explicit KundelisteTjeneste(QWidget* parent = nullptr) : parent_(parent) {}

  bool HolderKunder(int listeArt) override;
  int VaelgKunde(int listeArt, std::string& navn) override;
  bool Genopbyg(int listeArt) override;
  bool GemListePost(const KundelistePost& post, std::string& fejl) override;
  bool OptagKundefil(const std::string& sti) override;

  // Told of each customer file the list's commands moved away or deleted.
  std::function<void(const std::string& sti)> KundefilFjernet;

 private:
  // The window's logic for the list of the kind, loaded when indlaes is set.
  std::unique_ptr<customer_data::TfKundeValg> Valg(int listeArt, bool indlaes = true) const;
  QWidget* parent_;
  // The list HolderKunder loaded, for the window asked for next, while its file is the file it was read
  // from: the same file, not replaced since, of the same size and time.
  std::unique_ptr<customer_data::TfKundeValg> forberedt_;
  int forberedtArt_ = 0;
  std::string forberedtFil_;
};

// Installs the service in ShellTjenester().
std::shared_ptr<KundelisteTjeneste> InstallerKundeliste(QWidget* parent = nullptr);
// The files the list's commands remove leave the main window's file history and recent files.
void KoblFilHistorik(KundelisteTjeneste& tjeneste, TMainFormModel& hoved);

}  // namespace quarel::tax_shell
