/*
 * Checks whether a newer program version exists, tells the user, and lets the user choose how
 * often to check. TSkatVers::Koer steers it in two ways: an unforced check runs only when the plan
 * says it is due and gets its reply later in a callback, while a forced one waits for the reply
 * and reports the outcome either way. Both let TVersionKontrol judge the reply and share the
 * windows for a newer version and for a failure.
 */
#include "tax_shell/qt/versionsvinduer.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/texts.h"
#include "base/version_info.h"
#include "platform/user_interaction.h"
#include "tax_shell/qt/https_hentning.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/sdi_main.h"

namespace quarel::tax_shell {

using ui::Q;

namespace {

QLabel* Ombrudt(const std::string& tekst, QWidget* parent) {
  auto* label = new QLabel(Q(tekst), parent);
  label->setWordWrap(true);
  return label;
}

// Appends the button row to the layout as it stands, so it is called after the window's other
// widgets are added.
QPushButton* LukKnap(QDialog* dialog, QVBoxLayout* layout) {
  auto* knapper = new QDialogButtonBox(dialog);
  QPushButton* luk = knapper->addButton(QStringLiteral("Luk"), QDialogButtonBox::AcceptRole);
  luk->setDefault(true);
  QObject::connect(luk, &QPushButton::clicked, dialog, &QDialog::accept);
  layout->addWidget(knapper);
  return luk;
}

QWidget* Hovedvindue() { return ui::TfKWSDI::ApplicationMainForm(); }

}  // namespace

TVisVersionsInfo::TVisVersionsInfo(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Programopdatering"));
  auto* layout = new QVBoxLayout(this);
  // The loop variable is a reference to the pointer, so the labels land in tekster_ itself, where
  // ShowNewVersion fills indexes 0 to 2.
  for (QLabel*& t : tekster_) {
    t = Ombrudt("", this);
    layout->addWidget(t);
  }
  LukKnap(this, layout);
  setMinimumWidth(440);
}

void TVisVersionsInfo::ShowNewVersion(const std::string& nyeste, const std::string& produkt,
                                      const std::string& koerende, const std::string& hjemmeside) {
  tekster_[0]->setText(Q("Denne benyttede version af " + produkt + " er version " + koerende + "."));
  tekster_[1]->setText(Q("Der findes en nyere version (" + nyeste +
                         ") som kan hentes på Quarel Dataform's hjemmeside: " + hjemmeside + "."));
  tekster_[2]->setText(Q("Kontakt evt. din IT-ansvarlige for at få " + produkt + " opdateret."));
}

TVisFejlInfo::TVisFejlInfo(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Opdateringskontrol"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Ombrudt("Der kunne ikke etableres forbindelse til Quarel Dataform's web-server. "
                            "Programpakken's version kan derfor ikke kontrolleres.",
                            this));
  layout->addWidget(new QLabel(QStringLiteral("Fejlårsag:"), this));
  aarsag_ = Ombrudt("", this);
  aarsag_->setMinimumSize(400, 48);
  aarsag_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(aarsag_);
  LukKnap(this, layout);
}

void TVisFejlInfo::ShowCheckError(const std::string& besked) { aarsag_->setText(Q(base::StrBeforeNul(besked))); }

TfrmUpdateQV::TfrmUpdateQV(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Indstillinger for opdateringskontrol"));
  auto* layout = new QVBoxLayout(this);
  auto* gruppe = new QGroupBox(QStringLiteral("Hyppighed"), this);
  auto* gruppeLayout = new QVBoxLayout(gruppe);
  hyppighed_ = new QButtonGroup(this);
  for (int plan = 0; plan < kAntalPlaner; ++plan) {
    auto* knap = new QRadioButton(Q(PlanTekst(plan)), gruppe);
    // The plan number is the button's id, which lets setData find the button and GetData return
    // the plan without a table.
    hyppighed_->addButton(knap, plan);
    gruppeLayout->addWidget(knap);
  }
  layout->addWidget(gruppe);
  auto* knapper = new QDialogButtonBox(this);
  QPushButton* ok = knapper->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  QPushButton* annuller = knapper->addButton(QStringLiteral("Annuller"), QDialogButtonBox::RejectRole);
  QPushButton* hjaelp = knapper->addButton(QStringLiteral("Hjælp"), QDialogButtonBox::HelpRole);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
  connect(hjaelp, &QPushButton::clicked, this, [] { platform::userInteraction().showHelp(11100); });
  layout->addWidget(knapper);
}

// A plan outside 0 to kAntalPlaner - 1 selects plan 0, so -1 shows the first choice.
void TfrmUpdateQV::setData(int plan) {
  if (QAbstractButton* knap = hyppighed_->button(plan >= 0 && plan < kAntalPlaner ? plan : 0)) knap->setChecked(true);
}

// checkedId is -1 when no button is checked; that too is returned as plan 0.
int TfrmUpdateQV::GetData() const { return std::max(0, hyppighed_->checkedId()); }

TSkatVers::TSkatVers() = default;
// Defaulted here, where HttpsHenter is a complete type, as destroying henter_ requires.
TSkatVers::~TSkatVers() = default;

std::string TSkatVers::KoerendeVersion() const { return base::GetFileVersionStr(); }

void TSkatVers::VisNyVersion(const TVersionKontrol& kontrol) {
  TVisVersionsInfo vindue(Hovedvindue());
  vindue.ShowNewVersion(kontrol.Nyeste(), kProduktnavn, kontrol.KoerendeVersion(), OnlineAdresse("Online", "Hjemmeside"));
  vindue.exec();
}

// Returns false only when a forced check ends in a VersionControlException. True does not mean
// that the program is up to date: it is also returned when checking is turned off, when no check
// is due, when a background check has just started and when a newer version was found.
bool TSkatVers::Koer(bool tvungen) {
  const std::string adresse = VersionsfilAdresse();
  if (adresse.empty()) {
    // Turned off: nothing is checked at start, and the menu command says why.
    if (tvungen)
      platform::userInteraction().showMessage(
          platform::MessageKind::Information, "",
          "Opdateringskontrollen er slået fra: der er ikke angivet nogen versionsserver ([Online] VersionServer i "
          "Quarel.ini).");
    return true;
  }
  if (!tvungen) {
    // Both objects are shared because the reply comes after Koer has returned; the callback's
    // copies keep them alive until then. kontrol is built on *hentning, so the two are captured
    // together.
    auto hentning = std::make_shared<HttpsHentning>();
    auto kontrol = std::make_shared<TVersionKontrol>(*hentning, kProgramId, KoerendeVersion());
    if (!kontrol->SkalKoere(false)) return true;
    kontrol->Begynd();
    // The fetcher is a member, made at the first check that is due and reused, so it outlives this
    // call. The callback uses this, so the TSkatVers object must still exist when the reply
    // arrives.
    if (!henter_) henter_ = std::make_unique<HttpsHenter>();
    henter_->Start(adresse, [this, hentning, kontrol](bool ok, const std::string& tekst) {
      try {
        // When the fetch failed, tekst is the error text. Only an exception from Fejl keeps that
        // text from reaching Modtag on the next line.
        if (!ok) kontrol->Fejl(tekst);
        // False from Modtag means that a newer version exists; on true the background check ends
        // without a message.
        if (!kontrol->Modtag(tekst)) VisNyVersion(*kontrol);
      } catch (const VersionControlException& e) {
        TVisFejlInfo vindue(Hovedvindue());
        vindue.ShowCheckError(e.what());
        vindue.exec();
        // After a failed background check the user can choose another plan at once; a forced check
        // does not ask.
        VaelgPlan();
      }
    });
    return true;
  }
  // Plain locals are enough here, since Check delivers its result before Koer returns.
  HttpsHentning hentning;
  TVersionKontrol kontrol(hentning, kProgramId, KoerendeVersion());
  platform::userInteraction().showWaiting("Opdateringskontrol...");
  bool aktuel = false;
  try {
    aktuel = kontrol.Check(true, adresse);
  } catch (const VersionControlException& e) {
    // The waiting message is taken down before a window opens, here and on the normal path below.
    platform::userInteraction().hideWaiting();
    TVisFejlInfo vindue(Hovedvindue());
    vindue.ShowCheckError(e.what());
    vindue.exec();
    return false;
  }
  platform::userInteraction().hideWaiting();
  if (!aktuel) {
    VisNyVersion(kontrol);
  } else {
    platform::userInteraction().showMessage(platform::MessageKind::Information, "",
                                            "Programpakken " + std::string(kProduktnavn) + " version " +
                                                KoerendeVersion() + " er seneste version. Opdatering er derfor ikke påkrævet.");
  }
  return true;
}

void TSkatVers::VaelgPlan() {
  HttpsHentning hentning;
  TVersionKontrol kontrol(hentning, kProgramId, KoerendeVersion());
  TfrmUpdateQV vindue(Hovedvindue());
  vindue.setData(kontrol.Schedule());
  // The plan is saved on cancel as well, but then with the value already held: with plan 2 stored
  // and 0 marked, Annuller saves 2 and Ok saves 0.
  kontrol.SaveSchedule(vindue.exec() == QDialog::Accepted ? vindue.GetData() : kontrol.Schedule());
}

}  // namespace quarel::tax_shell
