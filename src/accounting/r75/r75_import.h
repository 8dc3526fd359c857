#pragma once
// The R75 data stored in the accounting data of the open customer: per sequence, each field goes to the
// importer of its field-file group (salary, seafarer's income, information slips, jubilee payments,
// depreciation, benefits, deductions, bank accounts, mortgages, receivables, other debt, untaxed income,
// consumption, properties); all amounts written are this year's. Before a person's import this year's
// amounts of the person's lines are cleared (lines that only an earlier import made are removed); after
// it the bank interest is recomputed and the salary lines are checked.
//
// A second import finds what the first one made: lines by their payer and SK number, and bank accounts,
// mortgages, properties and other debt by their registration and account number (property: text and
// number) when the person owns them alone; their this-year amounts are replaced, so nothing counts twice.
// Receivables, untaxed income and consumption carry no such identity and get new items.

#include <string>

#include "accounting/calc/context.h"
#include "accounting/r75/r75_resultat.h"

namespace quarel::accounting::r75 {

// Whether the clearing before an import of the person would take anything away: an amount of this year
// of a slip or of an income or deduction line, or a line that holds something and no figure of last year.
bool R75RydderData(TAcctContext& k, int person);

class TPRR75Import {
 public:
  TPRR75Import(TAcctContext& k, const TFeltDokument& felter) : k_(k), felter_(felter) {}

  // Clears this year's amounts of person 1 or 2's slips and income and deduction lines.
  void BeforeImport(int person);
  // Stores every field of the sequence for the person.
  void ImporterSekvens(int person, const TSekvens& sekvens);
  // The bank interest, then the checks of the salary lines (their own messages).
  void AfterImport(int person);

 private:
  TAcctContext& k_;
  const TFeltDokument& felter_;
};

}  // namespace quarel::accounting::r75
