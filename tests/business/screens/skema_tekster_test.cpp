// Every line of the business form names the figure it holds, on the screen and on paper: each field's
// caption as the form prints it, beside that field's amount (expenses and liabilities negated), and the
// screen row of the same field under the same caption.

#include <map>
#include <string>
#include <vector>

#include "business/printouts/udskriv_virk.h"
#include "business/screens/skema_skaerm.h"
#include "skaerm_fixture.h"

namespace quarel::business::screens {
namespace {

using S = S569Type;
using V = VirkRecType;

// One entry of the table: felt locates the double inside S569, tekst is the caption expected on
// paper and on screen, and fortegn is the factor between the stored amount and the printed one.
// The default of 1 means that a row without a third value prints its amount as stored.
struct Linje {
  DoubleFelt felt;
  const char* tekst;
  int fortegn = 1;
};

// The form's fields with their printed captions and signs.
const std::vector<Linje> kFormular = {
    {S::DriftsResultat1, "Nettoomsætning"},
    {S::DriftsResultat2, "Vareforbrug", -1},
    {S::DriftsResultat3, "Produktionsløn", -1},
    {S::DriftsResultat4, "Andre stykomkostninger", -1},
    {S::DriftsResultat5, "Øvrig løn, gage mv.", -1},
    {S::DriftsResultat6, "Øvrige omkostninger", -1},
    {S::DriftsResultat7, "Driftsøkonomiske afskrivninger", -1},
    {S::DriftsResultat8, "Sekundære og ekstraordinære indtægter"},
    {S::DriftsResultat9, "Sekundære og ekstraordinære udgifter", -1},
    {S::DriftsResultat10, "Finansieringsindtægter"},
    {S::DriftsResultat11, "Finansieringsudgifter", -1},
    {S::AndKapIndk, "Anden kapitalindkomst"},
    {S::AndKapIndkEjdAvanceMv, "Ejendomsavance"},
    {S::UdlodInvFor, "Udlodning fra aktier eller investeringsbeviser, udstedt af investeringsselskab"},
    {S::Sum1, "Driftsøkonomisk resultat"},
    {S::SkatResultat1, "Driftsøkonomiske afskrivninger tilbageført"},
    {S::SkatResultat2, "Skattemæssige afskrivninger", -1},
    {S::SkatResultat4, "Korrektion nettoomsætning"},
    {S::SkatResultat5, "Korrektion vareforbrug"},
    {S::SkatResultat6, "Korrektion produktionsløn"},
    {S::SkatResultat7, "Korrektion andre stykomkostninger"},
    {S::SkatResultat8, "Korrektion øvrig løn, gage mv."},
    {S::SkatResultat9, "Korrektion øvrige omkostninger"},
    {S::SkatResultat10, "Kontingent til arbejdsgiverforening/ fradrag syge- og arbejdsskadeforsikringer"},
    {S::GaverKultur, "Gaver til kulturinstitutioner (indberettet til SKAT)"},
    {S::SkatResultat11, "Korrektion sekundære og ekstraordinære indtægter"},
    {S::SkatResultat12, "Korrektion sekundære og ekstraordinære udgifter"},
    {S::SkatResultat13, "Korrektion finansieringsindtægter"},
    {S::SkatResultat14, "Korrektion finansieringsudgifter"},
    {S::Sum2, "Skattemæssigt resultat"},
    {S::DriftEgenKap1, "Anlægsaktiver"},
    {S::DriftEgenKap2, "Varebeholdning"},
    {S::DriftEgenKap3, "Igangværende arbejder"},
    {S::DriftEgenKap4, "Tilgodehavender for salg og tjenesteydelser"},
    {S::DriftEgenKap5, "Øvrige omsætningsaktiver"},
    {S::DriftEgenKap6, "Leverandører af varer og tjenesteydelser", -1},
    {S::DriftEgenKap7, "Mellemregning med indehaver", -1},
    {S::DriftEgenKap8, "Kortfristet gæld i øvrigt", -1},
    {S::DriftEgenKap9, "Langfristet gæld", -1},
    {S::DriftEgenKap10, "Hensættelser", -1},
    {S::Sum3, "Egenkapital ultimo"},
    {S::SkatEgenKap1, "Anlægsaktiver tilbageført", -1},
    {S::SkatEgenKap2, "Skattemæssige værdier af anlægsaktiver"},
    {S::SkatEgenKap3, "Korrektion varebeholdning"},
    {S::SkatEgenKap4, "Korrektion igangværende arbejder"},
    {S::SkatEgenKap5, "Korrektion tilgodehavender for salg og tjenesteydelser"},
    {S::SkatEgenKap6, "Korrektion øvrige omsætningsaktiver"},
    {S::SkatEgenKap7, "Korrektion leverandører af varer og tjenesteydelser"},
    {S::SkatEgenKap8, "Mellemregning tilbageført"},
    {S::SkatEgenKap9, "Korrektion kortfristet gæld i øvrigt"},
    {S::SkatEgenKap10, "Korrektion langfristet gæld"},
    {S::SkatEgenKap11, "Korrektion hensættelser"},
    {S::Sum4, "Skattemæssig egenkapital"},
    {S::KapitalPost1, "Egenkapital primo"},
    {S::KapitalPost2, "Driftsøkonomisk resultat overført"},
    {S::KapitalPost3, "Indskud kontant"},
    {S::KapitalPost4, "Øvrige indskud"},
    {S::KapitalPost5, "Kontant hævning", -1},
    {S::KapitalPost6, "Private andele", -1},
    {S::KapitalPost7, "Andre kapitalindtægter"},
    {S::KapitalPost8, "Andre kapitaludgifter", -1},
    {S::Sum5, "Egenkapital ultimo beregnet"},
};

class SkemaTekster : public testutil::SkaermTest {};

// The table is run through twice, first against the printed lines and then against the screen
// rows. Both halves start from felt, so a caption that has moved to another field fails even when
// the set of captions is still complete.
TEST_F(SkemaTekster, EachFieldPrintsAndShowsUnderItsOwnCaption) {
  Aabn({"Tømreren"});
  V& v = M().Data.Virk(1);
  v[V::Skema569] = 2;
  // Every field its own amount, so that a caption beside another field's amount shows.
  Visning<S569Type> s = v[V::S569];
  // The amount follows the position in the table: Nettoomsætning gets 1,000, Vareforbrug 2,000,
  // and Sum1, the fifteenth entry, 15,000. The sum fields are filled like the others, so the print
  // is expected to show the stored sum and not one added up from the lines above. Whole thousands
  // are exact in a double, which lets the comparisons below use plain equality.
  for (std::size_t i = 0; i < kFormular.size(); ++i) s[kFormular[i].felt] = 1000.0 * static_cast<double>(i + 1);

  printouts::VirkUdskriftKoersel k;
  // The option is set before aktuel is built from k, and both stay in scope while the sections are
  // made.
  k.NoZero = false;
  const printouts::AktuelKoersel aktuel(k);
  // A multimap keeps both entries when a caption is printed twice, which the count below then
  // catches; a plain map would hide the second one.
  std::multimap<std::string, double> trykt;
  // All five sections go into the same collection, so a caption has to be unique over the whole
  // form and not just within its section. Each section starts with an empty l, or earlier lines
  // would be counted again.
  for (int nr = 1; nr <= 5; ++nr) {
    printouts::Linjer l;
    printouts::VirksomhedsskemaSektion(v[V::S569], nr, l);
    // Lines of kind 1 and 7 are left out; of the others the caption and the first amount are kept.
    for (const printouts::UdskriftLinje& linje : l)
      if (linje.Art != 1 && linje.Art != 7) trykt.emplace(linje.Tekst, linje.Beloeb[0]);
  }
  for (const Linje& f : kFormular) {
    SCOPED_TRACE(f.tekst);
    EXPECT_EQ(trykt.count(f.tekst), 1u);
    // The count above does not stop the test when it fails, so a missing caption can get here and
    // must not be dereferenced.
    if (const auto t = trykt.find(f.tekst); t != trykt.end()) {
      // For Vareforbrug the field holds 2,000 and fortegn is -1, so the printed amount must be
      // -2,000.
      EXPECT_EQ(t->second, f.fortegn * s[f.felt]);
    }
  }

  // The screen shows the same field under the same caption; every field of the form has its row.
  SkemaSkaerm skaerm(*hoved);
  skaerm.Opret();
  for (const Linje& f : kFormular) {
    SCOPED_TRACE(f.tekst);
    int fundet = 0;
    for (const auto& r : skaerm.Raekker()) {
      // Rows with element 0 are passed over before Element is asked about them. The others are
      // matched by the field's offset in the record, which does not depend on the caption being
      // tested.
      if (r.Element == 0 || Element(r.Element).off != f.felt.off) continue;
      ++fundet;
      EXPECT_EQ(skaerm.Grid().Text(skaerm.RaekkeForTekst(r.TekstNr), 0), f.tekst);
    }
    // A count of 0 means the field has no row, and 2 means that two rows show the same field.
    EXPECT_EQ(fundet, 1);
  }
}

}  // namespace
}  // namespace quarel::business::screens
