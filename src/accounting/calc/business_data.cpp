/*
 * Loads one customer's business block into the context and answers lookups from that copy.
 * LaesVirkData fills VirkBlok and VirkData and sets or clears VirkDataFejl. AntalVirk and
 * HarVirkData test the flag, so after a failed load FindVirk has no slots to search.
 */
#include "accounting/calc/business_data.h"

#include <filesystem>

#include "accounting/calc/shared.h"
#include "platform/user_interaction.h"

namespace quarel::accounting {

bool AllokerVirkData(TAcctContext& k) {
  // VirkData is a member of the context, so this only zeroes it and sets the flag; a second call
  // keeps the figures already held.
  if (!k.VirkDataAllokeret) {
    k.VirkData.Nulstil();
    k.VirkDataAllokeret = true;
  }
  return true;
}

void FrigivVirkData(TAcctContext& k) {
  if (!k.VirkDataAllokeret) return;
  k.VirkData.Nulstil();
  k.VirkBlok.reset();
  k.VirkDataAllokeret = false;
}

void LaesVirkData(TAcctContext& k, const std::string& fileName) {
  std::error_code fejl;
  // With the error_code overload a path that cannot be examined does not throw but counts as
  // missing, before any state is touched.
  if (!std::filesystem::exists(fileName, fejl)) return;
  platform::UserInteraction& ui = platform::userInteraction();
  ui.setBusy(true);
  k.VirkBlok.reset();
  try {
    k.VirkBlok = business::LaesVirkKunde(fileName);
    if (k.VirkBlok == nullptr) k.VirkBlok = std::make_unique<business::TPrvdVirkKundeObj>();
    AllokerVirkData(k);
    k.VirkBlok->HentVirkData(k.VirkData);
    k.VirkDataFejl = false;
    ui.setBusy(false);
  } catch (const std::exception&) {
    // Nothing of another customer's or a damaged block may be linked.
    AllokerVirkData(k);
    k.VirkData.Nulstil();
    k.VirkBlok.reset();
    k.VirkDataFejl = true;
    ui.setBusy(false);
    VisAdvarsel(kVirkDataFejlTekst);
  }
}

int AntalVirk(const TAcctContext& k) { return k.VirkDataFejl ? 0 : k.VirkData.Antal(); }

const business::VirkRecType* FindVirk(const TAcctContext& k, int unikNr) {
  // Slots run from 1, and the first match wins.
  for (int slot = 1; slot <= AntalVirk(k); ++slot)
    if (k.VirkData.Virk(slot)[business::VirkRecType::UnikNr] == unikNr) return &k.VirkData.Virk(slot);
  return nullptr;
}

business::KonstVisning<business::Persontype> VirkPerson(const TAcctContext& k, int p) {
  // Any p other than 2 gives person 1.
  return k.VirkData.KundeRec.Person(p == 2 ? 2 : 1);
}

bool HarVirkData(const TAcctContext& k) { return k.KundeHarVirk && !k.VirkDataFejl; }

}  // namespace quarel::accounting
