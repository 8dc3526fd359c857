#include "accounting/shell/pr_kunde.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "accounting/pr_block.h"
#include "accounting/year_figures.h"
#include "base/dates.h"
#include "business/virk_blok.h"
#include "base/postal_data.h"
#include "base/sys_ini.h"
#include "base/texts.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "platform/folders.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_exchange/skat_til_pr.h"

namespace quarel::accounting::testutil {

namespace cd = customer_data;

void OpretPRMapper(const std::string& rod, const std::string& indstillinger, const std::string& dataMappe) {
  namespace fs = std::filesystem;
  fs::create_directories(rod + "/run");
  fs::permissions(rod + "/run", fs::perms::owner_all);
  fs::create_directories(rod + "/system");
  fs::create_directories(dataMappe);
  fs::create_directories(indstillinger);
  base::IniWriteStr(indstillinger + "/Quarel.INI", "PathSetting", "System", rod + "/system");
}

namespace {

// The results the calculation gives for the master data and tax data of the file, on areas of its own.
tax_exchange::SkatTilPRRec BeregnetResultat(const std::string& fil) {
  tax_calc::Beregning b;
  std::unique_ptr<cd::TPrvdStamdataObj> stamdata = cd::LaesStamdata(fil);
  std::unique_ptr<cd::TPrvdSkatKundeObj> skat = cd::LaesSkatKundeBlok(fil);
  EXPECT_TRUE(stamdata != nullptr && skat != nullptr) << fil;
  if (stamdata == nullptr || skat == nullptr) return {};
  stamdata->CopyTo(b.Omraader.stamdataObj);
  skat->KundeObj().GemISkattePost(b.SkatRec);
  b.Omraader.kundeData = std::move(skat);
  EXPECT_TRUE(tax_calc::BeregnSkat(b, false))
      << b.Kontrolrapport.Meddelelse << b.Kontrolrapport.Tekst1 << b.Kontrolrapport.Tekst2;
  return tax_exchange::NyeResultater(b);
}

// A results block whose record ends after 100 bytes, as a damaged or older file holds it.
class KortSkPr : public tax_exchange::TPrvdSkPrObj {
 public:
  void Save(base::TStrmDskObj& s) const override {
    customer_data::TPrvdDataBlockObj::Save(s);
    GetSkPr().customer_data::TPrvdBaseObj::Save(s);
    const std::array<std::uint8_t, 100> kort{};
    s.Write(kort.data(), static_cast<std::int32_t>(kort.size()));
  }
};

}  // namespace

void SkrivPRKunde(const std::string& fil, int civilSt, const std::function<void(cd::StamdataRecType&)>& edit) {
  cd::TPrvdStamdataObj stamdata;
  cd::StamdataRecType& sd = stamdata.Rec;
  const base::DayNo jan1 = base::DMYToDayNo(1, 1, 2014), dec31 = base::DMYToDayNo(31, 12, 2014);
  sd.SetNavn(1, "Jens Ærø");
  sd.SetNavn(2, civilSt == 2 ? "" : "Hanne Ærø");
  sd.SetCprNr(1, base::StrToCprLong("1505601234"));
  sd.SetCivilSt(static_cast<std::uint8_t>(civilSt));
  sd.SetDodPerson(1);
  sd.SetRegnskPerFra(jan1);
  sd.SetRegnskPerTil(dec31);
  sd.SetErSkatKomNrSat(true);
  for (int p = 1; p <= 2; ++p) {
    sd.SetSkplStart(p, jan1);
    sd.SetSkplSlut(p, dec31);
    sd.SetIndUdMeldtDato(p, jan1);
    sd.SetSkatKomNr(p, 101);
    sd.SetKommuneNr(p, 101);
  }
  if (edit) edit(sd);
  cd::TPrvdSkatKundeObj skat;
  skat.KundeObj().Nulstil(1, 1, true);
  for (int p = 1; p <= 2; ++p)
    for (int del = 1; del <= 2; ++del) skat.KundeObj().Nulstil(p, del, false);
  ASSERT_TRUE(cd::GemStamdata(fil, stamdata) && cd::GemSkatKundeBlok(fil, skat));
}

void SkrivVirksomhed(const std::string& fil, int unikNr, const std::string& navn) {
  std::unique_ptr<cd::TPrvdSkatKundeObj> skat = cd::LaesSkatKundeBlok(fil);
  ASSERT_NE(skat, nullptr);
  skat->KundeObj().VirkActive = 1;
  ASSERT_TRUE(cd::GemSkatKundeBlok(fil, *skat));
  business::VirkData d;
  business::VirkRecType& v = d.TilfoejVirk();
  v[business::VirkRecType::UnikNr] = static_cast<std::uint16_t>(unikNr);
  v[business::VirkRecType::VirkNavn] = navn;
  v[business::VirkRecType::Driftleder] = 1;
  business::TPrvdVirkKundeObj virk;
  virk.GemVirkData(d);
  ASSERT_TRUE(business::GemVirkKunde(fil, virk));
}

void SkrivSidsteAarsVirkLinje(const std::string& fil, int unikNr, const std::string& navn, double formue) {
  std::filesystem::create_directories(std::filesystem::path(fil).parent_path());
  TPrvdPRKundeObj blok;
  auto linje = std::make_unique<TVirkTalObj>();
  linje->UnikNr = static_cast<std::uint16_t>(unikNr);
  linje->Tekst = navn;
  linje->SetTal(1, TVirkTalObj::Tal::kFormue, formue);
  blok.GetRKunde().VirkTalListe->Add(std::move(linje));
  ASSERT_TRUE(GemPRKundeBlok(fil, blok));
}

SkattemodulAttrap::SkattemodulAttrap(std::string kundefil, Svar svar, double restskat)
    : kundefil_(std::move(kundefil)), svar_(svar), restskat_(restskat) {
  // A process id that no program of the test uses: the module finds it as another program.
  const std::string sti = platform::joinPath(platform::channelFolder(), "QuarelRada2014.999999999.sock");
  server_ = std::make_unique<platform::ChannelServer>(
      sti, [this](const platform::ChannelMessage& m) -> std::optional<platform::ChannelMessage> {
        // A screen request is only noted; the test answers it.
        if (m.kind == platform::channel_kind::kVisSkaerm) Skaerme.push_back(m);
        if (m.kind != platform::channel_kind::kBeregning || m.code != 144) return std::nullopt;
        ++anmodninger_;
        platform::ChannelMessage a{m.kind, 361, m.requestId, "QuarelRada2014", 999999999};
        switch (svar_) {
          case Svar::Beregnet:
          case Svar::Skatteberegnet: {
            tax_exchange::SkatTilPRRec r{};
            if (svar_ == Svar::Skatteberegnet) {
              try {
                if (!postdata_) base::LoadPostByKomData(Postdatamappe, 2014);
                postdata_ = true;
                r = BeregnetResultat(kundefil_);
              } catch (const std::exception& e) {
                ADD_FAILURE() << "the calculation failed: " << e.what();
                a.code = 344;
                return a;
              }
            } else {
              std::memcpy(r.data() + tax_exchange::kSkatTilPRPerson1 + 392, &restskat_, sizeof restskat_);
              std::memcpy(r.data() + tax_exchange::kSkatTilPRPerson1 + 280, &Ejendomsvaerdiskat[0], sizeof(double));
              std::memcpy(r.data() + tax_exchange::kSkatTilPRPerson2 + 280, &Ejendomsvaerdiskat[1], sizeof(double));
            }
            tax_exchange::TPrvdSkPrObj blok;
            blok.GetSkPr().SetResultater(r);
            EXPECT_TRUE(tax_exchange::GemSkPrBlok(kundefil_, blok));
            return a;
          }
          case Svar::KortPost: {
            EXPECT_TRUE(tax_exchange::GemSkPrBlok(kundefil_, KortSkPr()));
            return a;
          }
          case Svar::IkkeBeregnet: a.code = 344; return a;
          case Svar::Tavs: return std::nullopt;
          case Svar::FremmedAfsender: a.sender = "QuarelVirk2014"; return a;
          case Svar::AndenForbindelse: platform::channelNotify(AndenSocket, a, 1000); return std::nullopt;
        }
        return std::nullopt;
      });
}

SkattemodulAttrap::~SkattemodulAttrap() {
  if (postdata_) base::InstallPostByKomLinks({});
}

void SkattemodulAttrap::Poll() { server_->poll(); }

void SkattemodulAttrap::SvarSkaerm(std::uint32_t svar, std::uint32_t id, const std::string& socket) {
  platform::ChannelMessage b{platform::channel_kind::kVisSkaerm, 361 * 65536 + svar, id, "QuarelRada2014", 999999999};
  EXPECT_TRUE(platform::channelNotify(socket, b, 1000));
}

}  // namespace quarel::accounting::testutil
