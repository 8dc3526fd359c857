#pragma once
// A customer for the statement builders: an accounting customer with its context, a customer file whose tax data the
// test fills field by field, a results record and a default statement root.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "accounting/calc/context.h"
#include "accounting/settings.h"
#include "accounting/statements/print_codes.h"
#include "accounting/statements/skat_resultater.h"
#include "accounting/statements/stmt_env.h"
#include "accounting/statements/stmt_root.h"
#include "base/fixed_record.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/work_areas.h"
#include "platform/user_interaction.h"
#include "support/temp_dir.h"

namespace quarel::accounting::testutil {

struct SkatFelt {
  const char* Kode;
  double Person1;
  double Person2 = 0;
};

// A generated line: its text and both amounts.
struct StmtLinje {
  std::string Tekst;
  double Nu, Sidst;
  bool operator==(const StmtLinje&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const StmtLinje& l) {
  return o << "(" << l.Tekst << ", " << l.Nu << ", " << l.Sidst << ")";
}

// A store that holds nothing: a setting keeps the value it was made with.
class IntetLager : public TSettingIO {
 public:
  bool ValueExists() override { return false; }
  bool Differs(TSetting&) override { return false; }
  void Read(TSetting&) override {}
  void Write(TSetting&) override {}
};

class StmtKunde : public ::testing::Test {
 protected:
  StmtKunde() {
    sd_.SetCivilSt(1);
    sd_.SetNavn(1, "Jens Ærø");
    sd_.SetNavn(2, "Hanne Ærø");
    k_.SaetStamdata(sd_);
    gemtSti_ = k_.Globals.KundeFilNavn;
    k_.Globals.KundeFilNavn = fil_;
    // A print writes the missing page header and footer files: into the test's folder, never the program's.
    SidehovedMappe() = dir_.path();
  }
  ~StmtKunde() override {
    SidehovedMappe().clear();
    k_.Globals.KundeFilNavn = gemtSti_;
    StmtEnv().Indstillinger = nullptr;
  }

  // One print setting of the value given, in place of those set before.
  template <class T>
  void Indstilling(const std::string& navn, T v) {
    settings_.Settings.clear();
    auto s = std::make_unique<TTypedSetting<T>>(navn, false, v);
    s->SetIO(std::make_unique<IntetLager>());
    settings_.Add(std::move(s));
    StmtEnv().Indstillinger = &settings_;
  }

  // The customer file with master data and tax data holding the fields (both columns), or without tax data.
  void SkrivFil(const std::vector<SkatFelt>& felter, bool medSkat = true) {
    customer_data::TPrvdStamdataObj stamdata;
    stamdata.Rec = sd_;
    ASSERT_TRUE(customer_data::GemStamdata(fil_, stamdata));
    if (!medSkat) return;
    auto omr = std::make_unique<customer_data::Beregningsomraader>();
    const customer_data::OmraaderIBrug brug(*omr);
    customer_data::TPrvdSkatKundeObj blok;
    auto& kunde = blok.KundeObj();
    kunde.Nulstil(1, 1, true);
    for (int p = 1; p <= 2; ++p)
      for (int del = 1; del <= 2; ++del) kunde.Nulstil(p, del, false);
    auto rec = std::make_unique<customer_data::SkatRecType>();
    kunde.GemISkattePost(*rec);
    for (const SkatFelt& f : felter)
      for (int del = 1; del <= 2; ++del) {
        rec->SetBeloeb(customer_data::FeltKode(f.Kode), 1, del, f.Person1);
        rec->SetBeloeb(customer_data::FeltKode(f.Kode), 2, del, f.Person2);
      }
    kunde.HentFraSkattePost(*rec);
    ASSERT_TRUE(customer_data::GemSkatKundeBlok(fil_, blok));
  }

  // Results field offset of the person.
  void SaetResultat(int person, std::size_t offset, double v) {
    base::StoreLE<double>(
        res_.data() + (person == 1 ? tax_exchange::kSkatTilPRPerson1 : tax_exchange::kSkatTilPRPerson2) + offset, v);
  }

  using Linje = StmtLinje;
  // The generated lines under a node: text and both amounts.
  static std::vector<Linje> Linjer(TBaseNodeObj& node) {
    std::vector<Linje> out;
    for (std::int32_t i = 0; i < node.ChildCount(); ++i) {
      TLeafObj* c = node.GetChild(i);
      if (dynamic_cast<TBaseNodeObj*>(c) != nullptr) continue;
      out.push_back({c->GetText(0), c->GetBeloeb(1), c->GetBeloeb(2)});
    }
    return out;
  }

  quarel::testing::TempDir dir_;
  std::string fil_ = dir_.file("12345.4D1");
  customer_data::StamdataRecType sd_;
  TRKundeObj kunde_;
  TAcctContext k_{kunde_};
  tax_exchange::SkatTilPRRec res_{};
  std::unique_ptr<TRootNodeObj> root_ = std::make_unique<TRootNodeObj>();
  TSettingContainer settings_;
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};

 private:
  std::string gemtSti_;
};

}  // namespace quarel::accounting::testutil
