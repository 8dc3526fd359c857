/*
 * Feeds the capital explanation its ten SK amounts through a callback and builds that statement
 * for a person into a definition tree that is dropped on return. An exception during the build
 * ends in an error message and does not reach the caller.
 */
#include "accounting/shell/opgoerelser.h"

#include <memory>

#include "accounting/shell/sk_vaerdier.h"
#include "accounting/statements/pr_udskrift_kilde.h"
#include "accounting/statements/stmt_root.h"
#include "platform/application.h"
#include "platform/user_interaction.h"

namespace quarel::accounting {

TKapSKVaerdier KapSKVaerdier() {
  return [](TAcctContext& k, int person, int aar) {
    // A new table is calculated per call; result index 0 is slot 95 and index 9 slot 104.
    auto rec = std::make_unique<SKVaerdiRec>();
    BeregnSKVaerdierPerson(k, person, aar, *rec);
    std::array<double, 10> v{};
    for (int i = 0; i < 10; ++i) v[static_cast<std::size_t>(i)] = rec->Slot(person, 95 + i).Beloeb;
    return v;
  };
}

void BygOpgoerelser(TAcctContext& k, int person, const tax_exchange::SkatTilPRRec& resultater) {
  auto root = std::make_unique<TRootNodeObj>();
  try {
    ByggOpgoerelse(k, TOpgArt::Kapital, person, resultater, *root, KapSKVaerdier());
  } catch (const std::exception& e) {
    platform::userInteraction().showMessage(platform::MessageKind::Error, platform::applicationTitle(), e.what());
  }
}

}  // namespace quarel::accounting
