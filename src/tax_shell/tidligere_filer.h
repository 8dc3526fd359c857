#pragma once
// The customer's files of the two previous income years ("Tidligere års kundefiler"): which files the
// transfers from earlier years use, kept in the customer file's "OVERFOERSEL" block.

#include <functional>
#include <string>

#include "tax_exchange/overfoersel.h"

namespace quarel::tax_shell {

// The same customer's file of the year: the extension's year digit replaced, the sequence number kept,
// in the same folder; empty when that file does not exist.
std::string TidligereFilnavn(const std::string& fil, int aar);

// A file can stand for the year (tax_exchange/overfoersel.h, which the transfers from earlier years use).
using tax_exchange::ErGyldigTidligereFil;

// OK of the dialog: last year's field empty or valid for aar - 1, and the field of the year before empty
// or valid for aar - 2.
bool TidligereFilerGyldige(const std::string& sidste, const std::string& forrige, int aar);

// The dialog's two fields: shown with the proposals; true and the chosen texts on OK.
using TidligereFilerDialog = std::function<bool(std::string& sidste, std::string& forrige)>;

// For the customer file (with its folder) of the income year: shows the dialog with the stored files or
// the proposals and stores the answer. False when the file does not exist, the dialog was cancelled or
// the block could not be written (the file is then restored from its backup and the user told).
bool TidligereFilerUdfoer(const std::string& kundefil, int aar, const TidligereFilerDialog& vis);

}  // namespace quarel::tax_shell
