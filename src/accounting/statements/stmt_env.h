#pragma once
// What the statement trees read from outside themselves: the open customer (master data and the businesses' print
// data), the shell's firm details, customer number and edition switch, and the print settings. The shell fills it when
// it opens a customer; without an open customer the person values are empty. Tests fill their own.

#include <cstdint>
#include <string>

#include "accounting/calc/context.h"
#include "accounting/settings.h"

namespace quarel::accounting {

struct TStmtEnv {
  const TAcctContext* Kontekst = nullptr;  // nil: no customer open
  TSettingContainer* Indstillinger = nullptr;
  bool Holmkant = false;
  std::string FirmaNavn;  // the firm name of the command line
  std::string FirmaAdr1, FirmaAdr2;
};
TStmtEnv& StmtEnv();

// The master data of the open customer, nil without one.
const customer_data::StamdataRecType* StmtStamdata();
// Civil status 2: one person.
bool StmtEnkeltPerson();
// The full name of person 1 or 2, empty without a customer.
std::string StmtPersonNavn(int person);

// Print settings by name; the default when no container is set or it lacks the setting.
bool StmtBool(const std::string& name, bool dflt);
std::int32_t StmtInt(const std::string& name, std::int32_t dflt);
std::string StmtStr(const std::string& name, const std::string& dflt);

// An error box with one OK button.
void StmtFejl(const std::string& text);

}  // namespace quarel::accounting
