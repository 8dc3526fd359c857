// The shipped screen texts caption each field by what it holds, as the calculation, its checks and its
// remarks and the printouts treat the field: this table is typed from what they say of each one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tax_forms/input/konto_tekst.h"
#include "tax_forms/input_vindue_fixture.h"

namespace quarel::tax_forms {
namespace {

struct Billedtekst {
  int nr;
  std::vector<std::string> med;   // words the caption holds
  std::vector<std::string> uden;  // words it must not hold
  const char* start = "";         // its first word, when that is fixed
};

const std::vector<Billedtekst> kBilledtekster = {
    // 0202 := 5202 + 4201 + 4311 + 4272 and 0207 := 1207 + 3207 + 1164: the income before the contribution,
    // printed in boxes 11 and 15.
    {2202, {"i alt", "før arbejdsmarkedsbidrag"}, {"efter"}},
    {2207, {"i alt", "før arbejdsmarkedsbidrag"}, {"efter"}},
    // Box 19 of the return; field 307 is the part of the pension in field 305 that is the basic amount of the
    // state pension (remark 205), which cannot exceed 305 or 204 (check 20137).
    {212, {"underholdsbidrag"}, {}},
    {305, {"folkepension"}, {}},
    {307, {"folkepensionens grundbeløb"}, {"underholdsbidrag"}, "Heraf"},
    // Field 0318 is the base of the equalisation tax when row 2117 says it is given (remarks 200 and 201).
    {318, {"udligningsskat"}, {"plejefamilie"}},
    {2117, {"udligningsskat", "318", "(Ja/Nej)"}, {"godtgørelse"}},
    // 344 is the total of the employer-administered pension contributions 2546 + 2547 (check 20131), no
    // contribution of its own.
    {344, {"arbejdsgiveradministreret pension", "i alt"}, {"AM-bidrag", "arbejdsmarkedsbidrag"}},
    // The capped deductions: 2412 the gifts of 0412 within their ceiling, 2821 field 0821 within the
    // ceiling of 0546 and 0547.
    {2412, {"Fradrag", "gaver"}, {"A-kasse"}},
    {2821, {"Fradrag", "arbejdsgiveradministreret pension", "uden for delåret"}, {"omregnet"}},
    // Row 9202 holds field 1202, the deceased's holiday pay (checks 20103 and 20109).
    {9202, {"afdødes feriepenge"}, {}},
    // 1164 counts into 0207 and sets 1960, the transfer to personal income under a security for private
    // debt: income, not a contribution.
    {1164, {"sikkerhedsstillelse"}, {}},
    // The "heraf" fields, each a part of the field before it (checks 20110 to 20127, 20146, 20190; remark
    // 303).
    {258, {}, {}, "Heraf"},
    {259, {}, {}, "Heraf"},
    {568, {}, {}, "Heraf"},
    {569, {}, {}, "Heraf"},
    {629, {"arbejdsgiveradministreret ratepension"}, {}, "Heraf"},
    {337, {}, {}, "Heraf"},
    {874, {}, {}, "Heraf"},
    // Checks 20952 and 20953: the senior tax reduction.
    {8888, {"Skattenedslag for seniorer"}, {"betalinger"}},
    // The preliminary tax's result page names field 1003 so.
    {1003, {"Skat af udlodninger fra investeringsforeninger"}, {}},
    // The other fields the checks and remarks name by what they hold.
    {9201, {"måneder"}, {}},
    {437, {"gæstestuderende", "31.12.2010"}, {}},
    {491, {"gæstestuderende", "1.1.2011"}, {}},
    {473, {"medarbejdende ægtefælle"}, {}},
    {431, {"Kapitalafkast overført til ægtefælle"}, {}},
    {432, {"Kapitalafkast"}, {}},
    {424, {"henlæggelse", "indkomstudligning"}, {}},
    {422, {"henlæggelse", "indkomstudligning"}, {}},
    {1023, {"Ophør"}, {}},
    {559, {"Udbytte af danske aktier"}, {}},
    {1025, {"dansk pension", "Portugal eller Frankrig"}, {}},
    {1026, {"Udenlandsk skat af dansk pension"}, {}},
    {455, {"Underskud i personlig indkomst"}, {}},
    {460, {"Servicefradrag"}, {}},
    {429, {"Rejseudgifter"}, {}},
    {458, {"kontingent"}, {}},
    {818, {"uden for delåret"}, {}},
    {819, {"uden for delåret"}, {}},
    {820, {"uden for delåret"}, {}},
    {821, {"uden for delåret"}, {}},
};

TEST(Skaermtekster, EachCaptionSaysWhatItsFieldHolds) {
  const std::string fil = testutil::SkaermTekster();
  for (const Billedtekst& t : kBilledtekster) {
    const std::string tekst = HentKontoTekst(fil, t.nr);
    SCOPED_TRACE(std::to_string(t.nr) + ": " + tekst);
    EXPECT_FALSE(tekst.empty());
    EXPECT_TRUE(tekst.starts_with(t.start));
    for (const std::string& ord : t.med) EXPECT_NE(tekst.find(ord), std::string::npos) << ord;
    for (const std::string& ord : t.uden) EXPECT_EQ(tekst.find(ord), std::string::npos) << ord;
  }
}

}  // namespace
}  // namespace quarel::tax_forms
