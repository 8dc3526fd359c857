#include "tax_shell/postdata.h"

#include "base/postal_data.h"
#include "base/postal_loader.h"
#include "base/settings.h"
#include "base/sys_regi.h"
#include "platform/user_interaction.h"

namespace quarel::tax_shell {

namespace {

constexpr const char* kSektion = "DataPlaceringer";
constexpr const char* kVaerdi = "CreateParseThread";

void VisFejl(const std::string& fejl) {
  platform::userInteraction().showMessage(platform::MessageKind::Error, "Post- og kommunedata",
                                          "Post- og kommunedata kunne ikke indlæses:\n" + fejl);
}

}  // namespace

Postdata::Postdata() = default;
Postdata::~Postdata() = default;

bool Postdata::OpretParseTraad() {
  return base::ReadBoolFromRegDB(0, base::CommonSettingsRegKey(kSektion), kVaerdi, true);
}

void Postdata::SaetOpretParseTraad(bool til) {
  try {
    base::WriteBoolToRegDB(0, base::CommonSettingsRegKey(kSektion), kVaerdi, til);
  } catch (const std::exception&) {
    // Without a writable registry every start uses the worker; nothing else depends on the switch.
  }
}

void Postdata::Start(const std::string& mappe, int aar) {
  if (tilstand_ != Tilstand::IkkeStartet) return;
  mappe_ = mappe;
  aar_ = aar;
  tilstand_ = Tilstand::Indlaeser;
  if (OpretParseTraad()) {
    SaetOpretParseTraad(false);
    traad_ = true;
    loader_ = std::make_unique<base::PostByKomLoader>();
    loader_->Start(mappe, aar);
  } else {
    ParsHer(true);
  }
}

void Postdata::ParsHer(bool vis) {
  try {
    base::LoadPostByKomData(mappe_, aar_);
  } catch (const std::exception& e) {
    fejl_ = e.what();
    tilstand_ = Tilstand::Fejlet;
    if (vis) VisFejl(fejl_);
    return;
  }
  Faerdig();
}

void Postdata::Faerdig() {
  tilstand_ = Tilstand::Klar;
  if (OnKlar) OnKlar();
}

bool Postdata::Poll() {
  if (tilstand_ == Tilstand::Indlaeser && loader_ && loader_->Poll()) {
    const bool ok = loader_->Succeeded();
    const std::string fejl = loader_->Error();
    loader_.reset();
    // The worker has ended either way; the next start may use it again.
    SaetOpretParseTraad(true);
    if (ok) {
      Faerdig();
    } else {
      // Shown once; then once more on this thread, whose failure is not shown again.
      VisFejl(fejl);
      ParsHer(false);
    }
  }
  return Klar();
}

bool Postdata::Vent(PostdataVentedialog& dialog, bool gentag) {
  // A failure of an earlier moment: this request gets its reason.
  if (Fejlet()) {
    VisFejl(fejl_);
    return false;
  }
  Poll();
  for (;;) {
    if (Klar()) return true;
    if (Fejlet()) return false;
    const PostdataVentedialog::Udfald udfald = dialog.Vis(*this);
    if (udfald == PostdataVentedialog::Udfald::Klar) return Klar();
    if (udfald == PostdataVentedialog::Udfald::Fejlet) return false;
    if (!gentag) return false;
  }
}

}  // namespace quarel::tax_shell
