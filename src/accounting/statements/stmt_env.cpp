/*
 * Gives the statement trees one process-wide environment, built on first use, and typed reads
 * through it. Person values come from the open customer's context, print settings from the
 * settings container by name. A pointer that is unset yields null, false, an empty text or the
 * caller's default, so callers need no check of their own.
 */
#include "accounting/statements/stmt_env.h"

#include "platform/user_interaction.h"

namespace quarel::accounting {

TStmtEnv& StmtEnv() {
  static TStmtEnv env;
  return env;
}

const customer_data::StamdataRecType* StmtStamdata() {
  const TAcctContext* k = StmtEnv().Kontekst;
  return k != nullptr ? &k->Stamdata : nullptr;
}

bool StmtEnkeltPerson() {
  const auto* sd = StmtStamdata();
  return sd != nullptr && sd->CivilSt() == 2;
}

std::string StmtPersonNavn(int person) {
  const auto* sd = StmtStamdata();
  if (sd == nullptr || (person != 1 && person != 2)) return {};
  return sd->Navn(person);
}

namespace {

template <class T>
T settingValue(const std::string& name, const T& dflt) {
  TSettingContainer* c = StmtEnv().Indstillinger;
  if (c == nullptr) return dflt;
  TSetting* s = c->FindSetting(name);
  if (s == nullptr) return dflt;
  // A setting stored under another type counts as missing: StmtInt on a bool setting gives its
  // default.
  auto* typed = dynamic_cast<TTypedSetting<T>*>(s);
  return typed != nullptr ? typed->GetValue() : dflt;
}

}  // namespace

bool StmtBool(const std::string& name, bool dflt) { return settingValue<bool>(name, dflt); }
std::int32_t StmtInt(const std::string& name, std::int32_t dflt) { return settingValue<std::int32_t>(name, dflt); }
std::string StmtStr(const std::string& name, const std::string& dflt) { return settingValue<std::string>(name, dflt); }

void StmtFejl(const std::string& text) {
  platform::userInteraction().showMessage(platform::MessageKind::Error, {}, text);
}

}  // namespace quarel::accounting
