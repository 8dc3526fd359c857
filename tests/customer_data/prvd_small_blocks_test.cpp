/*
 * Saves small blocks to PRVD files, compares the files byte for byte with containers assembled by
 * hand, and loads them back. The operator list has a file to itself, while the transfer history
 * and the comment join a customer file that must already hold its master data. The country list is
 * only read, from bytes built here. Text is one byte per character in the file, so expected bytes
 * use escapes where the objects take ordinary literals.
 */
#include "customer_data/prvd_small_blocks.h"

#include <gtest/gtest.h>

#include <string>

#include "customer_data/prvd_container.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/prvd_test_util.h"
#include "support/temp_dir.h"

namespace quarel::customer_data {
namespace {

using quarel::testing::readFileBytes;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;
using testutil::ContainerFile;
using testutil::DataBlockRecord;
using testutil::Fields;
using testutil::LE16;
using testutil::LE32;
using testutil::NewHeaderText;
using testutil::Short;

// Returns an owning pointer because the list takes over each operator it is given.
std::unique_ptr<TPrvdOprObj> Opr(const std::string& navn, const std::string& id) {
  auto opr = std::make_unique<TPrvdOprObj>();
  opr->SetNavn(navn);
  opr->SetId(id);
  return opr;
}

TEST(PrvdOperatoerListe, FileHoldsTheListAsItsOnlyBlock) {
  TempDir dir;
  const std::string file = dir.file("BRUGERID.DAT");
  TPrvdOprListObj list;
  list.Add(Opr("Anne Hansen", "AH"));
  auto soeren = Opr("Søren Ørum", "SOE");
  soeren->SetId("SØ");  // the third position keeps what it held
  list.Add(std::move(soeren));
  ASSERT_TRUE(GemOperatoerListe(file, list));

  // Initials are stored as a length byte and then always three bytes. "AH" is 2, A, H and a zero;
  // "SØ" is 2, S, D8 and the E left over from "SOE". The literals are split because a hex escape
  // swallows following hex digits: "\x02AH" would begin with the byte 2A.
  const std::string operators = LE16(105) + LE16(2) +                                  //
                                LE16(8040) + Short("Anne Hansen") + "\x02" "AH" + '\0' +  //
                                LE16(8040) + Short("S\xF8ren \xD8rum") + "\x02S\xD8" "E";
  EXPECT_EQ(readFileBytes(file),
            ContainerFile(NewHeaderText(), {{"OPERATOERLIST", DataBlockRecord(8050, "OPERATOERLIST", 0, operators)}}));
  // The caller keeps its list, now named.
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetBookMarkStr(), "OPERATOERLIST");

  const auto back = LaesOperatoerListe(file);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->Count(), 2);
  EXPECT_EQ(back->GetOpr(0)->GetNavn(), "Anne Hansen");
  EXPECT_EQ(back->GetOpr(1)->GetId(), "SØ");
  EXPECT_EQ(back->GetOpr(2), nullptr);

  // The list must be the file's main version and present.
  writeFileBytes(file, ContainerFile(Fields({"PRVD STREAM", "101", "NORM"}),
                                     {{"OPERATOERLIST", DataBlockRecord(8050, "OPERATOERLIST", 0, operators)}}));
  EXPECT_EQ(LaesOperatoerListe(file), nullptr);
  writeFileBytes(file, ContainerFile(NewHeaderText(), {}));
  // Null stands both for a refused main version and for a missing block, so a caller cannot tell
  // the two apart.
  EXPECT_EQ(LaesOperatoerListe(file), nullptr);
}

TEST(PrvdOperatoerListe, InitialsAreFoundExactlyAndDeletingPastTheEndDoesNothing) {
  TPrvdOprListObj list;
  list.Add(Opr("Anne Hansen", "AH"));
  list.Add(Opr("Bo Berg", "BB"));
  list.Add(Opr("Anne Holm", "AH"));
  // With duplicate initials the first entry wins, and upper and lower case differ.
  EXPECT_EQ(list.IndexOfInitialer("AH"), 0);
  EXPECT_EQ(list.IndexOfInitialer("ah"), -1);
  EXPECT_EQ(list.IndexOfInitialer("BBX"), -1);
  list.GetOpr(1)->SetId("BBXY");  // cut to three
  EXPECT_EQ(list.GetOpr(1)->GetId(), "BBX");
  // Only the first three characters of the search text count, so "BBXZ" finds the entry holding
  // "BBX".
  EXPECT_EQ(list.IndexOfInitialer("BBXZ"), 1);

  EXPECT_EQ(list.Delete(3), nullptr);
  EXPECT_EQ(list.Count(), 3);
  // Delete hands the removed operator to the caller and closes the gap: Anne Holm moves from index
  // 2 to 1.
  const auto taken = list.Delete(0);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->GetNavn(), "Anne Hansen");
  EXPECT_EQ(list.IndexOfInitialer("AH"), 1);
}

TEST(PrvdCustomerBlocks, CommentAndTransferHistoryRoundTrip) {
  TempDir dir;
  const std::string file = dir.file("kunde.4D1");
  // Creates the file that the later saves add to. Until a block is saved, loading it gives null
  // and not an empty object.
  ASSERT_TRUE(GemStamdata(file, TPrvdStamdataObj()));
  EXPECT_EQ(LaesOverfoersel(file), nullptr);
  EXPECT_EQ(LaesLbnrKommentar(file), nullptr);

  TPrvdOverfoerselObj overfoersel;
  EXPECT_EQ(overfoersel.GetBookMarkStr(), "OVERFOERSEL");
  for (const auto* text : {&overfoersel.SidsteAar, &overfoersel.ForrigeAar, &overfoersel.SidstePR,
                           &overfoersel.SidsteSkat, &overfoersel.SidsteVP, &overfoersel.SidsteVirk})
    EXPECT_EQ(text->GetValue(), "");
  // Six different letters reveal the order in the file, which is not the order of assignment: A,
  // B, D, F, C, E, so tax and VIRK come before PR and VP. Equal values would hide a swap.
  overfoersel.SidsteAar.SetValue("A");
  overfoersel.ForrigeAar.SetValue("B");
  overfoersel.SidstePR.SetValue("C");
  overfoersel.SidsteSkat.SetValue("D");
  overfoersel.SidsteVP.SetValue("E");
  overfoersel.SidsteVirk.SetValue("F");
  TPrvdLbnrKommentarObj kommentar;
  kommentar.Kommentar.SetValue("Dødsbo");
  ASSERT_TRUE(GemOverfoersel(file, overfoersel));
  ASSERT_TRUE(GemLbnrKommentar(file, kommentar));

  const auto text = [](const char* t) { return LE16(107) + Short(t); };
  // Each save keeps the blocks already there and appends its own, so the order follows the calls.
  // The header stays that of a new file.
  EXPECT_EQ(readFileBytes(file),
            ContainerFile(NewHeaderText(),
                          {{"STAMDATA", DataBlockRecord(8030, "STAMDATA", 0, std::string(1715, '\0'))},
                           {"OVERFOERSEL", DataBlockRecord(8100, "OVERFOERSEL", 0,
                                                           text("A") + text("B") + text("D") + text("F") +
                                                               text("C") + text("E"))},
                           {"LBNRKOMMENTAR", DataBlockRecord(8090, "LBNRKOMMENTAR", 0, text("D\xF8" "dsbo"))}}));

  const auto back = LaesOverfoersel(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->SidsteSkat.GetValue(), "D");
  EXPECT_EQ(back->SidsteVP.GetValue(), "E");
  EXPECT_EQ(back->SidsteVirk.GetValue(), "F");
  EXPECT_EQ(base::CloneAs(*back)->SidstePR.GetValue(), "C");
  EXPECT_EQ(LaesLbnrKommentar(file)->Kommentar.GetValue(), "Dødsbo");
}

TEST(PrvdCustomerBlocks, CountryListLoadsFromAFile) {
  TempDir dir;
  const std::string file = dir.file("lande.dat");
  // The length is that of the file bytes, so a name must be passed already encoded: "Færøerne" is
  // 8 bytes here. The identifier's length is fixed at 2, so id must have two characters.
  const auto country = [](const char* id, const std::string& navn) {
    return LE16(8070) + LE16(112) + LE32(2) + id + LE16(112) + LE32(static_cast<std::int64_t>(navn.size())) + navn;
  };
  const std::string list = LE16(105) + LE16(2) + country("DK", "Danmark") + country("FO", "F\xE6r\xF8" "erne");
  writeFileBytes(file, ContainerFile(NewHeaderText(), {{"LANDE", DataBlockRecord(8080, "LANDE", 0, list)}}));

  // The general loader needs both the class and the block name, and the two must belong together.
  const auto lande = LaesPrvdBlok<TPrvdLandeListObj>(file, "LANDE");
  ASSERT_TRUE(lande);
  ASSERT_EQ(lande->Lande().Count(), 2);
  const auto& foeroeerne = lande->Lande().ItemAs<TPrvdLandeObj>(1);
  EXPECT_EQ(foeroeerne.GetId(), "FO");
  EXPECT_EQ(foeroeerne.GetNavn(), "Færøerne");
  // Cloning has to bring the contained countries along, not just the outer object.
  EXPECT_EQ(base::CloneAs(*lande)->Lande().ItemAs<TPrvdLandeObj>(0).GetNavn(), "Danmark");
}

}  // namespace
}  // namespace quarel::customer_data
