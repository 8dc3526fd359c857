// The closing sections of the detailed tax calculation that have tables of their own.
#include "tax_printouts/detaljeret_linjer.h"

namespace quarel::tax_printouts::detaljeret {
namespace {

using P = tax_calc::ResultatPerson;
using B = Betingelse;
namespace e = efter;

// The gains of the reform less its losses; a spouse's surplus of gains covers the other's loss, and what is
// left is set off against the taxes (the last line).
constexpr LinjeBeskrivelse kAfsnit170[] = {
    {13574, R3(&P::KompBundDel), false, 1},
    {13575, R3(&P::KompMellemDel), false, 1},
    {13576, R3(&P::KompTopDel), false, 1},
    {13577, R3(&P::KompAktieDel), false, 1},
    {13578, R3(&P::KompLoftDel), false, 1},
    {13579, R3(&P::KompFradragDel), true, 1, e::Streg},
    {13580, R3(&P::KompGevinst), false, 1, e::DobbeltStreg | e::Tom},
    {13583, R3(&P::KompNegKapitalTab), false, 1},
    {13584, R3(&P::KompFradragTab), false, 1, e::Streg},
    {13581, R3(&P::KompTab), false, 1, e::DobbeltStreg | e::Tom},
    {13565, R3(&P::KompNetto), false, 1},
    {13566, R3(&P::KompOverfoert), false, 1, e::Streg, B::Sambeskattet},
    {13567, R3(&P::KompEfterOverfoersel), false, 1, e::Tom, B::Sambeskattet},
    {13571, R3(&P::KompensationBrugt), false, 1, e::DobbeltStreg | e::Tom},
};

}  // namespace

const AfsnitBeskrivelse Afsnit170{170, kAfsnit170};

}  // namespace quarel::tax_printouts::detaljeret
