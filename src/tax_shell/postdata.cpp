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
    ParsHer();
  }
}

void Postdata::ParsHer() {
  try {
    base::LoadPostByKomData(mappe_, aar_);
  } catch (const base::EPostByKomError& e) {
    SaetFejl(e.what(), e.File());
    return;
  } catch (const std::exception& e) {
    SaetFejl(e.what(), {});
    return;
  }
  Faerdig();
}

void Postdata::SaetFejl(const std::string& fejl, const std::string& fil) {
  fejl_ = fejl;
  fejlFil_ = fil;
  tilstand_ = Tilstand::Fejlet;
}

void Postdata::VisFejl() const {
  platform::userInteraction().showMessage(platform::MessageKind::Error, "Post- og kommunedata",
                                          base::PostdataFejltekst(fejlFil_, fejl_));
}

void Postdata::Faerdig() {
  tilstand_ = Tilstand::Klar;
  if (OnKlar) OnKlar();
}

bool Postdata::Poll() {
  if (tilstand_ == Tilstand::Indlaeser && loader_ && loader_->Poll()) {
    const bool ok = loader_->Succeeded();
    loader_.reset();
    // The worker has ended either way; the next start may use it again.
    SaetOpretParseTraad(true);
    if (ok) {
      Faerdig();
    } else {
      // Once more on this thread; what fails here too is told to the request that needs the data.
      ParsHer();
    }
  }
  return Klar();
}

bool Postdata::Vent(PostdataVentedialog& dialog, bool gentag, bool fortael) {
  Poll();
  for (;;) {
    if (Klar()) return true;
    // Each request that needs the data gets the reason, once.
    if (Fejlet()) {
      if (fortael) VisFejl();
      return false;
    }
    if (dialog.Vis(*this) == PostdataVentedialog::Udfald::Lukket && !gentag) return false;
  }
}

}  // namespace quarel::tax_shell
