/*
 * Checks the exact form in which line lists and the property record are stored, loaded, written as
 * XML and dumped as text. The list tests build lines with Linje, hand them over to a list and
 * compare the saved bytes with a record put together by LinjePost. A stored list is its class id,
 * the word 105, the number of lines and then the lines, where a line's own leading id decides
 * which class is created on load. The property tests fill a fixed-size record and look at it by
 * raw byte offset. The tests share helpers but no state, so they can run in any order.
 */
#include "customer_data/linje_lister.h"

#include <gtest/gtest.h>

#include <bit>
#include <sstream>

#include "customer_data/ejendom.h"
#include "customer_data/specifikation_linjer.h"
#include "skat_test_util.h"

namespace quarel::customer_data {
namespace {

using namespace testutil;

// kolonne runs from 0 to 9 and counts from 1, while Beloeb counts from 0: column 4 lands in
// Beloeb[3]. With 0 no amount is set and beloeb is ignored.
std::unique_ptr<TSSpcLineObj> Linje(const std::string& tekst, std::uint16_t kode, int kolonne, double beloeb) {
  auto l = std::make_unique<TSSpcLineObj>();
  l->SetTekst(tekst);
  l->Kodefelt = kode;
  if (kolonne > 0) l->Beloeb[static_cast<std::size_t>(kolonne - 1)] = beloeb;
  return l;
}

// A plain line's record: text record, kind word, nine doubles.
std::string LinjePost(const std::string& tekst, int kode, int kolonne, double beloeb) {
  std::string post = LE16(9030) + TekstPost(tekst) + LE16(kode);
  // Nine amounts are written whatever the line holds; column 0 matches no k and so gives nine
  // zeros.
  for (int k = 1; k <= 9; ++k) post += Dbl(k == kolonne ? beloeb : 0.0);
  return post;
}

// Runs skriv on a fresh transformer, so the result is the output of that one call and an empty
// string means that nothing was written.
std::string Xml(const std::function<void(base::TXmlTransformer&)>& skriv) {
  base::TXmlTransformer xml(0, "", "", false);
  skriv(xml);
  return xml.Output;
}

TEST(LinjeLister, AListOfThreePlainLinesStoresThemInOrderAndReadsThemBack) {
  TSSpcFelt0Obj liste;
  EXPECT_EQ(liste.AddLine(Linje("Husleje", 1, 3, 1500.0)), 0);
  EXPECT_EQ(liste.AddLine(Linje("Varme", 2, 4, -20.25)), 1);
  EXPECT_EQ(liste.AddLine(Linje("", 0, 0, 0.0)), 2);
  const std::string post = LE16(9049) + LE16(105) + LE16(3) + LinjePost("Husleje", 1, 3, 1500.0) +
                           LinjePost("Varme", 2, 4, -20.25) + LinjePost("", 0, 0, 0.0);
  EXPECT_EQ(GemPost(liste), post);

  PostLaeser laeser(post);
  const auto loaded = laeser.NextAs<TSSpcFelt0Obj>();
  ASSERT_EQ(loaded->Count(), 3);
  EXPECT_EQ(loaded->GetLineAs<TSSpcLineObj>(0)->GetTekst(), "Husleje");
  EXPECT_EQ(loaded->GetLineAs<TSSpcLineObj>(1)->Beloeb[3], -20.25);
  EXPECT_EQ(loaded->GetLineAs<TSSpcLineObj>(1)->Kodefelt, 2);
  // An index one past the last line gives null, not an exception.
  EXPECT_EQ(loaded->GetLine(3), nullptr);
  // The load must use up exactly its own record; a byte too many or too few would make the next
  // object in a stream start at the wrong place.
  EXPECT_EQ(laeser.stream().Remaining(), 0);
}

TEST(LinjeLister, AListWithTotalKeepsTheTotalAfterTheLines) {
  TSSpcFeltObj felt;
  felt.AddLine(Linje("a", 0, 1, 1.0));
  felt.SetTotal(99.5);
  EXPECT_EQ(GemPost(felt), LE16(9050) + LE16(105) + LE16(1) + LinjePost("a", 0, 1, 1.0) + Dbl(99.5));
  EXPECT_EQ(Rundtur(felt)->GetTotal(), 99.5);
}

TEST(LinjeLister, LinesOfAnyClassAndOnlyKnownOnesLoad) {
  TSSpcFelt0Obj liste;
  auto betaling = std::make_unique<TSSpcFrivilligIndbetalingAfRestskatObj>();
  betaling->Dato = 41700;
  betaling->Indbetaling = 12000.0;
  liste.AddLine(std::move(betaling));
  liste.AddLine(std::make_unique<TSSpcRenteudgifterAndengaeldLinjeObj>());
  const auto loaded = Rundtur(liste);
  ASSERT_EQ(loaded->Count(), 2);
  EXPECT_EQ(loaded->GetLineAs<TSSpcFrivilligIndbetalingAfRestskatObj>(0)->Indbetaling, 12000.0);
  EXPECT_EQ(loaded->GetLineAs<TSSpcFrivilligIndbetalingAfRestskatObj>(0)->Dato, 41700);
  EXPECT_NE(loaded->GetLineAs<TSSpcRenteudgifterAndengaeldLinjeObj>(1), nullptr);

  // The count promises one line, but no class is registered under its id 9068, so the whole load
  // fails instead of skipping the line.
  PostLaeser ukendt(LE16(9049) + LE16(105) + LE16(1) + LE16(9068));
  EXPECT_THROW(ukendt.Next(), base::ESDIdNotFound);
  // Here a text record stands where the word 105 belongs, which is reported as a wrong id, not an
  // unknown one.
  PostLaeser ikkeListe(LE16(9049) + TekstPost("x"));
  EXPECT_THROW(ikkeListe.Next(), base::ESDIdWrong);
}

TEST(LinjeLister, DeletingClearingAndCopyingLines) {
  TSSpcFeltObj felt;
  for (int i = 0; i < 3; ++i) felt.AddLine(Linje(std::to_string(i), 0, 0, 0.0));
  felt.SetTotal(5.0);

  EXPECT_EQ(felt.DeleteLine(3), nullptr);
  EXPECT_EQ(felt.Count(), 3);
  // The removed line is handed to the caller and stays readable, and the lines after it move down:
  // "2" goes from index 2 to index 1.
  const auto taget = felt.DeleteLine(1);
  ASSERT_NE(taget, nullptr);
  EXPECT_EQ(static_cast<const TSSpcLineObj&>(*taget).GetTekst(), "1");
  EXPECT_EQ(felt.GetLineAs<TSSpcLineObj>(1)->GetTekst(), "2");

  // The lines go over; the total of the destination stays its own.
  TSSpcFeltObj andet;
  andet.SetTotal(8.0);
  felt.CopyLinesTo(andet);
  EXPECT_EQ(andet.Count(), 2);
  EXPECT_EQ(andet.GetTotal(), 8.0);
  // The copied lines are objects of their own, so a change in the destination must not show in the
  // source.
  andet.GetLineAs<TSSpcLineObj>(0)->SetTekst("ændret");
  EXPECT_EQ(felt.GetLineAs<TSSpcLineObj>(0)->GetTekst(), "0");
  TSSpcFelt0Obj uden;
  felt.CopyLinesTo(uden);
  EXPECT_EQ(uden.Count(), 2);

  felt.Clear();
  EXPECT_EQ(felt.Count(), 0);
  // Clear resets the total as well as the lines. The bits are compared because -0.0 == 0.0 is
  // true, though the two are stored as different bytes.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(felt.GetTotal()), 0u);
}

TEST(LinjeLister, APlainLineWritesSpecOnlyWhenItHoldsSomething) {
  const TSSpcLineObj tom;
  // Neither white space nor a kind code counts as content, so code 7 alone does not get the line
  // written.
  auto blank = Linje(" \t ", 7, 0, 0.0);
  EXPECT_EQ(Xml([&](auto& x) { blank->SaveToXml(x, {}); }), "");
  EXPECT_EQ(Xml([&](auto& x) { tom.SaveToXml(x, {}); }), "");

  // Spaces around the text are kept and the ampersand is escaped. Zero amounts are left out, so
  // Beloeb[3] alone appears, under its 1-based id 4.
  auto linje = Linje(" Leje & varme ", 0, 4, 1500.0);
  EXPECT_EQ(Xml([&](auto& x) { linje->SaveToXml(x, {}); }),
            "<Spec navn=\" Leje &amp; varme \">\r\n"
            "  <Belob id=\"4\">1500</Belob>\r\n"
            "</Spec>\r\n");
  // Amounts alone also make a line worth writing.
  auto uden = Linje("", 0, 9, -3.0);
  EXPECT_EQ(Xml([&](auto& x) { uden->SaveToXml(x, {}); }),
            "<Spec navn=\"\">\r\n"
            "  <Belob id=\"9\">-3</Belob>\r\n"
            "</Spec>\r\n");
}

TEST(LinjeLister, TheListAddsTheItemisedLinesToTheCallersSums) {
  // linje is a factory because AddLine takes over the line it is given; each case makes its own
  // when its turn comes.
  struct Tilfaelde {
    std::function<std::unique_ptr<base::TObjBase>()> linje;
    std::array<double, 4> summer;  // A, B, C, D after the line
  };
  // type is captured by value, since the inner lambda runs long after this call has returned.
  const auto underhold = [](std::int32_t type) {
    return [type] {
      auto l = std::make_unique<TSSpcUnderholdLinjeObj>();
      l->BidragType = type;
      l->SamletBelob = 500.0;
      return std::unique_ptr<base::TObjBase>(std::move(l));
    };
  };
  const auto rente = [](std::int32_t type) {
    return [type] {
      auto l = std::make_unique<TSSpcRenteudgifterAndengaeldLinjeObj>();
      l->RenteudgiftType = type;
      l->BetaltBeloeb = 70.0;
      return std::unique_ptr<base::TObjBase>(std::move(l));
    };
  };
  // Type decides which sum grows: maintenance type 3 adds its 500 to A (10 + 500 = 510), and
  // interest types 1, 2 and 3 add 70 to B, C and D (2 + 70 = 72 for B). Other types and the other
  // line classes leave all four alone.
  const Tilfaelde tilfaelde[] = {
      {underhold(3), {510, 2, 3, 4}},
      {underhold(1), {10, 2, 3, 4}},
      {underhold(2), {10, 2, 3, 4}},
      {rente(1), {10, 72, 3, 4}},
      {rente(2), {10, 2, 73, 4}},
      {rente(3), {10, 2, 3, 74}},
      {rente(4), {10, 2, 3, 4}},
      {[] { return std::make_unique<TSSpcServicefradragLinjeObj>(); }, {10, 2, 3, 4}},
      {[] { return std::make_unique<TSSpcFrivilligIndbetalingAfRestskatObj>(); }, {10, 2, 3, 4}},
      {[] { return std::make_unique<TSSpcEjdObj>(); }, {10, 2, 3, 4}},
  };
  for (std::size_t i = 0; i < std::size(tilfaelde); ++i) {
    SCOPED_TRACE(i);
    TSSpcFelt0Obj liste;
    liste.AddLine(tilfaelde[i].linje());
    // The sums start at different non-zero values, so a list that overwrote a sum (A = 500) or
    // mixed two up would be caught.
    double a = 10, b = 2, c = 3, d = 4;
    base::TXmlTransformer xml(0, "", "", false);
    liste.SaveToXml(xml, {}, a, b, c, d);
    EXPECT_EQ((std::array<double, 4>{a, b, c, d}), tilfaelde[i].summer);
  }
}

TEST(LinjeLister, TextDumpsOfAPlainLineAndAPayment) {
  auto linje = Linje("Leje", 3, 2, 1234.5);
  TSSpcFrivilligIndbetalingAfRestskatObj betaling;
  betaling.Dato = 41700;
  betaling.Indbetaling = 2500.0;
  std::ostringstream out;
  linje->WriteTxt(out, 1);
  betaling.WriteTxt(out, 0);
  // The second argument of WriteTxt indents every line by that many extra spaces. Amounts get a
  // decimal comma and two decimals, and so does Kodefelt, whereas Dato is printed as a whole
  // number.
  EXPECT_EQ(out.str(),
            " <TSSpcLineObj:9030>\n"
            "    Txt         =Leje\n"
            "    Bel1        =0,00\n"
            "    Bel2        =1234,50\n"
            "    Bel3        =0,00\n"
            "    Bel4        =0,00\n"
            "    Bel5        =0,00\n"
            "    Bel6        =0,00\n"
            "    Bel7        =0,00\n"
            "    Bel8        =0,00\n"
            "    Bel9        =0,00\n"
            "    Kodefelt    =3,00\n"
            "<TSSpcFrivilligIndbetalingAfRestskatObj:9051>\n"
            "   Dato        =41700\n"
            "   Indbetaling =2500,00\n");
}

// ---- the property object

TEST(Ejendom, TheRecordIsStoredWholeAndFiveUnnamedStretchesAreZeroedOnLoad) {
  EjdRecType record;
  // The pattern runs from 1 to 251 and never gives 0, so a zero found after loading can only come
  // from the load.
  for (std::size_t i = 0; i < kEjdRecStoerrelse; ++i) record.Bytes()[i] = static_cast<std::uint8_t>(i % 251 + 1);
  TSSpcEjdObj ejendom;
  ejendom.SetRecord(record);
  const std::string post = GemPost(ejendom);
  // Two bytes of id and the record unchanged: the zeroing belongs to the load, not to the save.
  ASSERT_EQ(post.size(), 2 + 1647u);
  EXPECT_EQ(post.substr(0, 2), LE16(9045));
  EXPECT_EQ(post.substr(2), std::string(record.Bytes().begin(), record.Bytes().end()));

  PostLaeser laeser(post);
  const auto loaded = laeser.NextAs<TSSpcEjdObj>();
  const auto nulstillet = [](std::size_t i) {
    // The limits are inclusive and 410 bytes in all. They are tight: 347, right after the third
    // stretch, is the first byte of KommuneNr, and 1646 is the last byte of the record.
    return i == 236 || i == 334 || (i >= 339 && i <= 346) || (i >= 909 && i <= 1108) || (i >= 1447 && i <= 1646);
  };
  for (std::size_t i = 0; i < kEjdRecStoerrelse; ++i)
    ASSERT_EQ(loaded->Record().Bytes()[i], nulstillet(i) ? 0 : record.Bytes()[i]) << "offset " << i;
  EXPECT_EQ(laeser.stream().Remaining(), 0);

  auto kopi = base::CloneAs(*loaded);
  EXPECT_TRUE(kopi->Record() == loaded->Record());
  kopi->Nulstil();
  EXPECT_TRUE(kopi->Record() == EjdRecType());

  // The cut leaves 998 of the 1647 record bytes after the id; a short record must throw, not yield
  // a half-filled object.
  PostLaeser kort(post.substr(0, 1000));
  EXPECT_THROW(kort.Next(), base::ESDReadError);
}

TEST(Ejendom, NamedValuesSitAtTheirOffsets) {
  EjdRecType r;
  // Nr counts from 1. The text is stored as a length byte followed by one byte per character, so
  // the Danish letter takes the single byte 0xD8 and the length is 11, although the UTF-8 literal
  // has 12 bytes.
  r.SetShortString(ejd::Adresse.Nr(4), ejd::Adresse.MaxTegn(), "Østergade 1");
  r.Set<double>(ejd::EjenSkatSubTotal.Nr(2), 3456.0);
  r.Set<double>(ejd::KapitalIndkomst.Nr(4), -12.0);  // person 2, whole year
  r.Set<std::uint16_t>(ejd::KommuneNr.offset, 101);
  EXPECT_EQ(r.Bytes()[164], 11);  // address line 4 starts at 11 + 3 x 51
  EXPECT_EQ(r.Bytes()[165], 0xD8);
  // Values set by name are read back by number; reading them by name too would pass even if the
  // named offset were wrong.
  EXPECT_EQ(r.Get<double>(1439), 3456.0);  // the last pair ends where the last zeroed stretch begins
  EXPECT_EQ(r.Get<double>(833), -12.0);
  EXPECT_EQ(r.Bytes()[347], 101);
  // Checks that neighbouring fields meet without gap or overlap: the end of the last element must
  // be the start of the next field.
  EXPECT_EQ(ejd::SuppTxt.Nr(4) + ejd::SuppTxt.bredde, ejd::FraAegte.offset);
  EXPECT_EQ(ejd::SmlGrlFraIAar.Nr(2) + 8, ejd::VisBeregningForPerson1.offset);
}

}  // namespace
}  // namespace quarel::customer_data
