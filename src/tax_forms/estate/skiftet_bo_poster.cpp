/*
 * Couples the fields of the person record with the amount positions of the estate block through
 * one constant table, so that loading, storing and looking up a position cannot disagree about
 * which field belongs where. Loading and storing both walk the whole table and copy the person's
 * totals in opposite directions, then move the scheme byte separately. An amount that has to
 * survive a save and reload therefore needs a row in the table; the two transfer functions need no
 * change for it.
 */
#include "tax_forms/estate/skiftet_bo_poster.h"

#include <algorithm>

namespace quarel::tax_forms {
namespace {

using R = SkiftetBoPersonRec;

// Every amount position of the stored layout in order.
constexpr std::array<DoedsboPosition, customer_data::TPrvdDoedsboObj::kAntalPositioner - 1> kPositioner = {{
    {1, &R::Loenindkomst},
    {2, &R::Jubilaeumsgratiale},
    {3, &R::Haedersgaver},
    {4, &R::AMBidragLoen},
    {5, &R::OverskudVirksomhed},
    {6, &R::IndtaegterFraAegtefaelle},
    {7, &R::AMBidragVirksomhed},
    {8, &R::Reserve1},
    {9, &R::PensionerDagpenge},
    {10, &R::Honorarer},
    {11, &R::Renteindtaegter1},
    {12, &R::Renteindtaegter2},
    {13, &R::OverskudEjendomme},
    {14, &R::OverskudSkibsprojekter},
    {15, &R::Efterloen},
    {16, &R::FortjenesteUdlodning},
    {17, &R::AndenIndkomst},
    {18, &R::Ratepension},
    {19, &R::Kapitalpension},
    {20, &R::Renteudgifter1},
    {21, &R::Renteudgifter2},
    {22, &R::Befordring},
    {23, &R::FagligtKontingent},
    {24, &R::Reserve2},
    {25, &R::OevrigeUdgifter},
    {26, &R::Underholdsbidrag},
    {27, &R::UnderskudVirksomhed},
    {28, &R::UnderskudEjendomme},
    {29, &R::UnderskudSkibsprojekter},
    {30, &R::FradragEfterlevende},
    {31, &R::TabUdlodningSalg},
    {32, &R::AndreFradrag},
    {33, &R::ASkat},
    {34, &R::Paragraf55Udbetaling},
    {35, &R::FrivilligIndbetaling},
    {36, nullptr},
    {37, &R::IndregnetRestskat},
    {38, &R::OverskydendeSkat},
    {39, &R::BSkat},
    {40, &R::Felt0576},
    {41, &R::AndreBetalteSkatter},
    {42, &R::Engangsindtaegter},
    {43, &R::Engangsudgifter},
    {44, &R::Aktieindkomst},
    {45, &R::Reserve4},
    {46, &R::Udlodning1},
    {47, &R::Udlodning2},
    {48, &R::Udlodning3},
    {49, &R::OpsparetOverskud50},
    {50, &R::OpsparetOverskud38},
    {51, &R::OpsparetOverskud34},
    {52, &R::OpsparetOverskud32},
    {53, &R::OpsparetOverskud30},
    {54, &R::OpsparetOverskud28},
    {55, &R::OpsparetOverskud25},
    {56, &R::RenteGrundlag},
    {57, nullptr},
    {58, nullptr},
    {59, nullptr},
    {61, &R::Reserve5},
    {62, &R::FradragTillaeg1},
    {63, &R::FradragTillaeg2},
    {64, &R::Udbytte1},
    {65, &R::AktiePost25663},
    {66, &R::Tab1},
    {67, &R::Udbytte2},
    {68, &R::AktiePost25673},
    {69, &R::Tab2},
    {70, &R::Overgangssaldo},
    {71, &R::IndkomstTillaeg},
    {72, &R::GrundlagAFSL40C},
}};

}  // namespace

std::span<const DoedsboPosition> DoedsboPositioner() { return kPositioner; }

// Searches the table from the top for an equal member pointer. Ratepension gives 18, while
// Felt0454 has no row and gives 0, which cannot be mistaken for a position since they start at 1.
int DoedsboPositionAf(SkiftetBoBeloeb felt) {
  const auto it =
      std::find_if(kPositioner.begin(), kPositioner.end(), [felt](const DoedsboPosition& p) { return p.Felt == felt; });
  // The null check is needed because the table itself holds null fields: a search for nullptr
  // stops at the row of position 36 and would return 36 instead of 0.
  return it == kPositioner.end() || felt == nullptr ? 0 : it->Position;
}

SkiftetBoPersonRec HentSkiftetBoPerson(const customer_data::TPrvdDoedsboObj& blok, int person) {
  SkiftetBoPersonRec rec{};
  // Rows with a null field must be skipped, as a null member pointer cannot be applied to the
  // record.
  for (const DoedsboPosition& p : kPositioner)
    if (p.Felt != nullptr) rec.*p.Felt = blok.Beloeb(p.Position).GetSpcFelt(person).GetTotal();
  rec.Virksomhedsordning = blok.GetVirksomhedsordning(person);
  return rec;
}

// Positions with a null field are not written, so whatever the block holds there is kept. Fields
// without a row, such as Felt0274, are dropped and have to be computed again after the next load.
void SaetSkiftetBoPersonIBlok(customer_data::TPrvdDoedsboObj& blok, int person, const SkiftetBoPersonRec& rec) {
  for (const DoedsboPosition& p : kPositioner)
    if (p.Felt != nullptr) blok.Beloeb(p.Position).GetSpcFelt(person).SetTotal(rec.*p.Felt);
  blok.SetVirksomhedsordning(person, rec.Virksomhedsordning);
}

}  // namespace quarel::tax_forms
