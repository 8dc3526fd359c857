// The main window's transfers from earlier income years (tax_shell/tidligere_aar_overfoersel.h): the
// menu command with its two dialogs, the property window's transfer of one property, and the losses
// window's two transfer buttons.

#include <QPushButton>
#include <filesystem>

#include "customer_data/helaars_omregning.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/konverterings_dll.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/windows/kunde_dialoger.h"
#include "customer_data/work_areas.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "tax_exchange/overfoersel.h"
#include "tax_exchange/windows/overfoersel_vinduer.h"
#include "tax_forms/property/ejendom_overfoersel.h"
#include "tax_shell/qt/main_form.h"
#include "tax_shell/stoetterutiner.h"
#include "tax_shell/tidligere_aar_overfoersel.h"

namespace quarel::tax_shell {

namespace cd = customer_data;
namespace tx = tax_exchange;

namespace {

// Answers the transfer routines from the main form's model and the global customer state. It keeps
// only a reference to the form, so the form must outlive it. With udenBruger_ set, VisImport,
// VisImportNy and VaelgLoebenummer give the same empty answer as a cancelled dialog.
class HovedOverfoersel : public OverfoerselOmgivelser {
 public:
  HovedOverfoersel(TMainForm& form, bool udenBruger) : form_(form), udenBruger_(udenBruger) {}

  bool IkkeGemt() const override { return form_.Model().FIkkeGemt; }
  bool FraRegnskabsmodul() const override {
    // Without a customer object the answer is no; the null test must stand before PRActive is
    // read.
    const cd::TPrvdSkatKundeObj* k = cd::KundeDataObj();
    return k != nullptr && k->PRActive != 0;
  }
  bool Aendret() const override { return form_.Model().IsModified(); }
  std::string KundeFilNavn() const override { return cd::KundeTilstand.AktuelFilnavn; }
  std::string DataMappe() const override { return tax_shell::DataMappe(); }
  std::string BasisDataMappe() const override { return cd::Stier.DataSti; }
  std::string Initialer() const override { return Hoved.OperatoerInitialer; }
  bool BrugKundeliste() const override { return form_.Model().BrugKundeliste(); }
  bool SpoergGemAendringer(const std::string& spoergsmaal) override {
    return form_.Model().SpoergGemAendringer(spoergsmaal);
  }
  bool LukInputVinduer() override { return form_.Model().LukInputVinduer(); }
  std::optional<ImportValg> VisImport(const std::string& forrigeAar, const std::string& sidsteAar,
                                      const std::string& kundeNr) override {
    if (udenBruger_) return std::nullopt;
    tx::TfImport d(&form_);
    d.Forbered(forrigeAar, sidsteAar, kundeNr);
    if (!d.Vis()) return std::nullopt;
    const tx::TfImportModel& m = d.Model();
    // The values go in by position, so their order must follow the fields of ImportValg. They are
    // read while the dialog still exists.
    return ImportValg{m.ForskudForrigeAar, m.ForskudSidsteAar, m.AlleIndkomster, m.EjendomSidsteAar,
                      m.FilNavn2012(cd::Stier.DataSti), m.FilNavn2013(cd::Stier.DataSti)};
  }
  std::optional<ImportNyValg> VisImportNy(const std::string& kundeFil) override {
    if (udenBruger_) return std::nullopt;
    tx::TfImportNy d(&form_);
    d.Forbered(kundeFil);
    if (!d.Vis()) return std::nullopt;
    const tx::TfImportNyModel& m = d.Model();
    return ImportNyValg{m.IndkomstForrige, m.IndkomstSidste, m.Ejendomme, m.Ureguleret, m.FilForrige, m.FilSidste};
  }
  std::optional<int> VaelgLoebenummer(const std::string& titel,
                                      const std::vector<std::pair<int, std::string>>& raekker) override {
    if (udenBruger_) return std::nullopt;
    cd::TfLoebLstDlg d(&form_);
    d.SaetOverskrift(titel);
    d.SaetFlervalg(false);
    d.resize(420, d.height());
    // Only the text is shown and the number in r.first is not used, so each text must itself begin
    // with the number that is to be returned.
    for (const auto& r : raekker) d.TilfoejLinje(r.second);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    const std::string valgt = d.HentValgte();
    // Only the first character counts: a line starting with "3" gives 3. An empty choice or one
    // that starts with anything but a digit counts as no choice.
    if (valgt.empty() || valgt[0] < '0' || valgt[0] > '9') return std::nullopt;
    return valgt[0] - '0';
  }
  void GenindlaesKunde() override {
    // The copy keeps both calls on the same file, even if loading changes the global name.
    const std::string navn = cd::KundeTilstand.AktuelFilnavn;
    form_.Model().IndlaesKunde(navn);
    cd::OmregnAlleFelter(tax_shell::DataMappe(), navn, 0, 0, 0, true);
  }

 private:
  TMainForm& form_;
  bool udenBruger_;
};

// The property window's transfer buttons.
class HovedEjendomOverfoerer : public tax_forms::EjendomOverfoerer {
 public:
  HovedEjendomOverfoerer(TMainForm& form, bool udenBruger) : omg_(form, udenBruger) {}
  // The unnamed string and the unnamed int after aar are not used; the rest goes on unchanged,
  // with omg_ answering for the main window.
  bool OverfoerEjendomFraTidligereAar(const std::string&, const std::string& kundeFil, const std::string& kilde,
                                      cd::EjdRecType& ejendom, cd::TPrvdOverfoerselObj& overfoersel, int mode,
                                      int aar, int, char kode, int nr) override {
    return tax_shell::OverfoerEjendomFraTidligereAar(omg_, kundeFil, kilde, ejendom, overfoersel, mode, aar, kode, nr);
  }

 private:
  HovedOverfoersel omg_;
};

}  // namespace

bool TMainForm::KonverteringTilgaengelig() {
  // With an error code a path that cannot be examined gives false instead of an exception.
  std::error_code ec;
  return std::filesystem::is_regular_file(platform::joinPath(platform::programFolder(), cd::kKonverteringsDllNavn),
                                          ec);
}

void TMainForm::mOver1Click() {
  HovedOverfoersel omg(*this, udenBruger_);
  OverfoerFraTidligereAar(omg);
  // FKundeAaben is read after the transfer, so the menus follow the state it left, also when it
  // was given up.
  model_->SaetMenuTilstand(model_->FKundeAaben);
}

// The file is looked for at each call, so the answer is null whenever it is absent, even after an
// earlier call made the object. The object is made once and stays owned by ejendomOverfoerer_; the
// caller must not delete it.
tax_forms::EjendomOverfoerer* TMainForm::EjendomsOverfoerer() {
  if (!KonverteringTilgaengelig()) return nullptr;
  if (!ejendomOverfoerer_) ejendomOverfoerer_ = std::make_shared<HovedEjendomOverfoerer>(*this, udenBruger_);
  return ejendomOverfoerer_.get();
}

// Refuses a customer that has no name yet, and otherwise hands TOverfoersel the file data and four
// callbacks. The callbacks hold this form and the local omg, so they are valid only during this
// call.
bool TMainForm::OverfoerUnderskud(int art) {
  if (model_->FIkkeGemt) {
    platform::userInteraction().showMessage(platform::MessageKind::Warning, "", kIkkeNavngivet);
    return false;
  }
  tx::OverfoerselMiljoe m;
  m.kundefil = cd::KundeFilSti();
  m.dataSti = cd::Stier.DataSti;
  m.initialer = Hoved.OperatoerInitialer;
  m.brugKundeliste = model_->BrugKundeliste();
  // Asked when the transfer needs it, not now. A file name containing ".TMP" counts as unsaved
  // even if the model has no changes; the comparison is case-sensitive.
  m.ikkeGemt = [this] {
    return model_->IsModified() || cd::KundeTilstand.AktuelFilnavn.find(".TMP") != std::string::npos;
  };
  // Must be declared here and not inside the callback's block: vaelgLoebenummer refers to it until
  // the transfer returns.
  HovedOverfoersel omg(*this, udenBruger_);
  m.vaelgLoebenummer = [&omg](const std::vector<std::string>& filer, int kind) {
    const std::optional<int> nr = VaelgLoebenummerTilOverfoersel(omg, filer, tx::kSidsteAar, kind);
    // An empty text means no choice, while the number 0 becomes "0" and remains a choice.
    return nr ? std::to_string(*nr) : std::string();
  };
  m.vaelgSidsteAarsFil = [this](const std::string& start) {
    return udenBruger_ ? std::string() : tx::GennemseKundefil(this, tx::kSidsteAar, start);
  };
  // Rereads the tax record from the customer file into the open calculation. The data then differ
  // from what was calculated, so the customer is marked modified and the calculation out of date.
  m.genindlaesSkatteData = [this] {
    cd::LaesSkatKundeTilSkattePost(cd::KundeFilSti(), model_->BeregningObj().SkatRec);
    model_->SetModified(true);
    Hoved.BeregningAktuel = false;
  };
  return tx::TOverfoersel(m).OverfoerUudnyttedeUnderskud(art);
}

}  // namespace quarel::tax_shell
