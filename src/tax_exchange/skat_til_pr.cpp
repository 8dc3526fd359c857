#include "tax_exchange/skat_til_pr.h"

#include <ostream>

#include "base/fixed_record.h"
#include "base/numbers.h"
#include "customer_data/prvd_container.h"
#include "customer_data/prvd_header.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/results/rounded_cells.h"
#include "tax_calc/results/summary.h"
#include "tax_calc/sums/celler.h"

namespace quarel::tax_exchange {

namespace {

using tax_calc::SkatFelt;

// Writes the doubles of one person block by their offset within the block.
class PersonBlok {
 public:
  PersonBlok(SkatTilPRRec& rec, int person)
      : start_(rec.data() + (person == 1 ? kSkatTilPRPerson1 : kSkatTilPRPerson2)) {}
  void Saet(std::size_t offset, double v) const { base::StoreLE<double>(start_ + offset, v); }
  double Hent(std::size_t offset) const { return base::LoadLE<double>(start_ + offset); }

 private:
  std::uint8_t* start_;
};

}  // namespace

void SamlResultater(SkatTilPRRec& rec, const tax_calc::Beregning& b, const tax_calc::ResultatRec& res) {
  tax_calc::ResultatOversigtRec oversigt;
  tax_calc::UdfyldResultatOversigt(b, oversigt, res, 1);
  const tax_calc::BeregnParamRec& param = b.Param;

  for (int p = 1; p <= 2; ++p) {
    const PersonBlok blok(rec, p);
    // Summary lines are numbered from 1 here, rows from 0 in the record's description.
    const auto linje = [&](int raekke) { return tax_calc::AfrundetParBeloeb(param, oversigt.Linje(raekke + 1), p); };
    const auto sum = [&](int gruppe) {
      return tax_calc::AfrundetCelleBeloeb(param, b.Summer.Gruppe(gruppe), p, 1);
    };
    const auto felt = [&](customer_data::Blok f) { return b.SkatRec.Beloeb(f, p, 1); };
    const auto post = [](double v) { return base::RoundByMode(1, v); };
    const tax_calc::ResultatPerson& r = res[p];

    blok.Saet(0, linje(57));
    blok.Saet(8, linje(58));
    blok.Saet(16, linje(56));
    blok.Saet(24, sum(96) + sum(97));
    blok.Saet(32, sum(105));
    blok.Saet(48, sum(113) + sum(118) + sum(119) + sum(120) + sum(121));
    blok.Saet(56, sum(114));
    blok.Saet(64, sum(115));
    blok.Saet(72, sum(116));
    blok.Saet(80, sum(117));
    blok.Saet(88, sum(130));
    blok.Saet(96, sum(136));
    blok.Saet(104, sum(216));
    blok.Saet(112, sum(217));
    // Taken as stored: the fractions of the flat record stay.
    blok.Saet(120, felt(SkatFelt("0945")) + blok.Hent(104) + blok.Hent(112) - felt(SkatFelt("1007")));
    blok.Saet(128, felt(SkatFelt("0223")) + felt(SkatFelt("0225")) + felt(SkatFelt("0228")) +
                       felt(SkatFelt("0290")) + felt(SkatFelt("0295")) + felt(SkatFelt("0320")));
    blok.Saet(136, sum(238));
    blok.Saet(224, post(r.BetaltSkat));
    blok.Saet(232, post(r.Rest));
    // The labour-market contribution: the business group whole, which the accounting module shows and
    // adds to the first two groups and the further amount at 272 to make the contribution it calculates;
    // the contribution still due; and the business income's own part of the business group.
    blok.Saet(240, post(r.AMBidragC));
    blok.Saet(248, post(r.AMBidragA));
    blok.Saet(256, post(r.AMBidragB));
    blok.Saet(264, post(r.AMRestIAlt));
    blok.Saet(272, post(r.AMBeloebA));
    blok.Saet(280, post(r.EjdSkat));
    // The business group's contribution on its other three parts: the co-working spouse's income, the
    // interest correction and the library fee's compensation.
    blok.Saet(288, post(r.AMBidragC2));
    blok.Saet(296, post(r.AMBidragC3));
    blok.Saet(304, post(r.AMBidragC4));
    blok.Saet(376, post(r.BruttoSkatSmRest));
    // What was paid, against which the year's tax below is settled.
    blok.Saet(384, post(r.BetaltIAlt2));
    blok.Saet(392, post(r.RestOverSkat));
    blok.Saet(400, post(r.AMBidragC1));
    blok.Saet(408, sum(241));
  }
}

SkatTilPRRec NyeResultater(const tax_calc::Beregning& b) {
  SkatTilPRRec rec{};
  const std::string aar = "2014";
  rec[0] = static_cast<std::uint8_t>(aar.size());
  std::copy(aar.begin(), aar.end(), rec.begin() + 1);
  base::StoreLE<double>(rec.data() + 13, kSkatTilPRVersion);
  SamlResultater(rec, b, b.R3);
  return rec;
}

// ---- TSkPrObj

TSkPrObj::TSkPrObj(base::TStrmDskObj& s) : TPrvdBaseObj(s) {
  s.Read(rec_.data(), static_cast<std::int32_t>(rec_.size()));
}

void TSkPrObj::CopyTo(base::TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  CastDest<TSkPrObj>(dest).rec_ = rec_;
}

void TSkPrObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdBaseObj::WriteTxt(f, indent);
  f << std::string(static_cast<std::size_t>(indent) + 3, ' ') << "SkPrObj-udskrift ikke implementeret\n";
}

void TSkPrObj::Save(base::TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  s.Write(rec_.data(), static_cast<std::int32_t>(rec_.size()));
}

// ---- TPrvdSkPrObj

TPrvdSkPrObj::TPrvdSkPrObj() : child_(std::make_unique<TSkPrObj>()) {
  SetBookMarkStr(std::string(customer_data::kBlokSkatTilPR));
}

TPrvdSkPrObj::TPrvdSkPrObj(base::TStrmDskObj& s)
    : TPrvdDataBlockObj(s), child_(s.ReadNextIDAs<TSkPrObj>(TSkPrObj::kRegId)) {}

void TPrvdSkPrObj::CopyTo(base::TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  CastDest<TPrvdSkPrObj>(dest).child_ = base::CloneAs(*child_);
}

void TPrvdSkPrObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdDataBlockObj::WriteTxt(f, indent);
  const auto deeper = static_cast<std::uint8_t>(indent + 3);
  f << std::string(deeper, ' ') << "SKPROBJ\n";
  child_->WriteTxt(f, deeper);
}

void TPrvdSkPrObj::Save(base::TStrmDskObj& s) const {
  TPrvdDataBlockObj::Save(s);
  child_->Save(s);
}

// ---- loader and block routines

TSkPrObjLoad::TSkPrObjLoad() {
  Loaders.Register<TSkPrObj>();
  Loaders.Register<TPrvdSkPrObj>();
}

std::unique_ptr<base::TObjStrmBase> SkPrCreateObjById(std::uint16_t regId, base::TStrmDskObj& s) {
  static const TSkPrObjLoad loader;
  return loader.LoadObj(regId, s);
}

const customer_data::TPrvdLoadListObj& SkPrLoadList() {
  static customer_data::TPrvdLoadListObj list;
  static const bool filled = (list.Add(std::make_unique<TSkPrObjLoad>()), true);
  static_cast<void>(filled);
  return list;
}

bool GemSkPrBlok(const std::string& fileName, const TPrvdSkPrObj& block) {
  return customer_data::GemPrvdBlok(fileName, block, &SkPrLoadList());
}

std::unique_ptr<TPrvdSkPrObj> LaesSkPrBlok(const std::string& fileName) {
  return customer_data::LaesPrvdBlok<TPrvdSkPrObj>(fileName, std::string(customer_data::kBlokSkatTilPR),
                                                  &SkPrLoadList());
}

}  // namespace quarel::tax_exchange
