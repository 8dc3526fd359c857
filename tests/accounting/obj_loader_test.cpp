/*
 * Compares the type ids that the accounting loader registers with a fixed table of ids and class
 * names. A fresh registry is filled once and then looked up for each id in a range wider than the
 * table, so missing, renamed and unexpected registrations all show.
 */
#include "accounting/obj_loader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quarel::accounting {
namespace {

// Every id of the accounting loader names its class; the ids between them belong to none.
TEST(ObjLoader, TypeIdTable) {
  const std::map<int, std::string> table = {
      {11010, "TBaseUdlandObj"},        {11012, "TBasisObj"},           {11014, "TDelAarObj"},
      {11015, "TExAarTalObj"},          {11016, "TVirkTalObj"},         {11017, "THenlaeggelseObj"},
      {11018, "TIndkomstUdligningObj"}, {11019, "TKorrektionObj"},      {11020, "TLonIndkObj"},
      {11022, "TSoIndkObj"},            {11024, "TPersGoderObj"},       {11026, "TJubiIndkObj"},
      {11028, "TForskudtIndkObj"},      {11030, "TFradrObj"},           {11032, "TPensOpsparObj"},
      {11034, "TAfskrivningObj"},       {11040, "TEjendomObj"},         {11042, "TEgenlejObj"},
      {11044, "TAnskSalgObj"},          {11046, "TUdlejObj"},           {11048, "TUdlejIndtaegtObj"},
      {11050, "TUdlejUdgiftObj"},       {11052, "TTilAfgObj"},          {11105, "TVAktieTilAfgObj"},
      {11106, "TVObligationTilAfgObj"}, {11107, "TVPantebrevTilAfgObj"}, {11060, "TBankMlmObj"},
      {11062, "TBankRntObj"},           {11065, "TSkatAmbiObj"},        {11066, "TSkatObj"},
      {11067, "TBSkatObj"},             {11068, "TBSkatAmbiObj"},       {11070, "TKontantObj"},
      {11071, "TUbeskattetObj"},        {11072, "TDivKapObj"},          {11073, "TAktivObj"},
      {11074, "TAnpartObj"},            {11075, "TVPapirObj"},          {11076, "TObligationObj"},
      {11077, "TAktieObj"},             {11078, "TPanteBrevObj"},       {11079, "TInvesteringObj"},
      {11080, "TVPapirTilAfgObj"},      {11081, "TPrioritetObj"},       {11082, "TPriOptagObj"},
      {11084, "TPriIndfriObj"},         {11086, "TKursObj"},            {11088, "TPriKreditObj"},
      {11090, "TPersonObj"},            {11092, "TRKundeObj"},          {11100, "TPrvdPRKundeObj"},
      {11108, "TVInvesteringTilAfgObj"},
  };
  // A map silently drops a repeated key from its initializer, so the count catches an id entered
  // twice.
  ASSERT_EQ(table.size(), 52u);
  base::TObjLoaderRegistry loaders;
  RegistrerRegnskabsKlasser(loaders);
  // Starts below the lowest id, 11010, and ends above the highest, 11108. A registration outside
  // 10900 to 11300 would go unnoticed.
  for (int id = 10900; id <= 11300; ++id) {
    const base::TObjLoaderRegistry::Entry* entry = loaders.Find(static_cast<std::uint16_t>(id));
    // An id absent from the table, such as 11013, must have no entry. For a listed id a null entry
    // is compared as an empty name, so it fails with the id printed instead of being dereferenced,
    // and the loop goes on to the rest.
    const auto it = table.find(id);
    if (it == table.end())
      EXPECT_EQ(entry, nullptr) << id;
    else
      EXPECT_EQ(entry != nullptr ? entry->className : "", it->second) << id;
  }
}

}  // namespace
}  // namespace quarel::accounting
