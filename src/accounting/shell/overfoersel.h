#pragma once
// The transfer of the SK value table into the tax data of the customer file ("SKATKUNDE"), for the tax module to
// calculate on: every amount of the return is cleared except the fields the accounting module does not own, one
// rounded amount per SK number is written into both cells of each person, and the block is saved in one step. Also the
// module's one buffer of the flat tax record that the statements read the tax data through, and the two link flags
// read when a customer is opened.

#include <array>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "accounting/calc/context.h"
#include "accounting/shell/sk_vaerdier.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/skat_rec.h"

namespace quarel::accounting {

// Every failure of the transfer; carries only its message.
class TOverfoerException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The 151 codes of the fields that a transfer keeps.
std::span<const char* const> BevarFeltKoder();

// The field code an SK number is written into, "" when it is not written (433, 519, and 419 or 9419 by the limited
// tax liability).
std::string SKMaalFelt(int skNr, bool begrSkattepligt);

// x (negated when sign is -1) in whole kroner, halves away from zero.
double RundBeloeb(int sign, double x);

// The customer file's tax data with the table written into them, for the caller to save (alone, or in one
// step with other blocks). Every failure raises TOverfoerException; the file is only read.
std::unique_ptr<customer_data::TPrvdSkatKundeObj> ByggSkatteblok(TAcctContext& k, const SKVaerdiRec& skVaerdier,
                                                                 const std::string& fileName,
                                                                 const std::array<double, 2>& begrUdbytte);
// Writes the table into the customer file's tax data. True when the block was written; every failure raises
// TOverfoerException and leaves the file as it was.
bool OverfoerTilSkatteberegning(TAcctContext& k, const SKVaerdiRec& skVaerdier, const std::string& fileName,
                                const std::array<double, 2>& begrUdbytte);

// The module's flat-record buffer: allocated zero-filled unless it is (always True).
bool AllokerIndRec();
// Frees the buffer and the loaded block; nothing when none is allocated.
void FrigivIndRec();
// The buffer filled from the file's "SKATKUNDE" block, which becomes the loaded block; nil when the file is missing or
// the block cannot be read.
customer_data::SkatRecType* LaesIndRecFraSKFil(const std::string& fileName);
// The buffer and the loaded block while they live, else nil.
customer_data::SkatRecType* IndRec();
customer_data::TPrvdSkatKundeObj* IndRecBlok();

// The context's KundeHarVirk and KundeHarVaerdipapir from the tax data of the open customer file; both False when the
// block cannot be read.
void HentSkattepligtStatus(TAcctContext& k);

}  // namespace quarel::accounting
