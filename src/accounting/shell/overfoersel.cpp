/*
 * Carries the SK value table into a customer's tax data by way of one process-wide buffer, which
 * holds the loaded block and its flat record side by side. A build loads both from the file,
 * clears and refills them, reads the record back into the block and hands the block out, after
 * which the buffer is freed. The save is a separate last step, so a build that fails has written
 * nothing to the file. Pointers from IndRec and IndRecBlok are borrowed from the buffer and end
 * with it.
 */
#include "accounting/shell/overfoersel.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "accounting/calc/shared.h"
#include "base/numbers.h"
#include "base/shared_file.h"
#include "base/texts.h"
#include "customer_data/prvd_container.h"
#include "customer_data/work_areas.h"
#include "platform/user_interaction.h"

namespace quarel::accounting {
namespace {

namespace cd = customer_data;

constexpr const char* kBevarFeltKoder[] = {
    "8888", "0307", "0318", "9201", "0343", "2101", "2102", "2106", "2109", "T201", "T207", "T311", "T210", "2110",
    "0184", "2901", "2902", "2903", "0340", "0366", "0308", "0462", "2001", "0874", "2020", "0221", "1221", "0435",
    "0473", "0237", "0246", "0213", "0488", "0438", "1438", "0155", "0531", "0605", "0593", "0598", "0226", "0205",
    "0227", "0440", "0445", "0432", "0431", "0434", "0280", "0257", "0236", "0269", "0270", "0276", "0277", "0278",
    "0895", "0275", "1230", "0418", "0624", "2004", "2005", "0331", "0232", "1023", "0352", "0825", "0931", "0945",
    "1007", "1006", "1782", "2782", "0454", "0455", "0465", "0467", "0576", "0849", "1849", "2849", "3849", "0890",
    "1890", "2890", "3890", "0891", "1891", "2891", "3891", "0892", "1892", "2892", "3892", "0893", "1893", "2893",
    "3893", "9000", "9001", "9002", "9010", "9011", "9012", "9020", "9021", "9022", "9030", "9031", "9032", "9040",
    "9041", "9042", "0329", "1329", "2329", "3329", "0782", "0559", "0754", "0142", "2107", "2108", "0762", "0769",
    "1019", "0818", "0819", "0820", "0821", "2113", "2117", "0411", "0460", "0485", "2119", "2120", "2121", "2010",
    "2100", "2290", "2470", "2330", "2331", "4830", "4831", "4810", "4811", "0948", "0960"};
// The header names this count too, so adding or dropping a code means changing both.
static_assert(std::size(kBevarFeltKoder) == 151);

// The flat record and the loaded block live in work areas of the module's own, so that the exchange between them sees
// this block (its foreign income) and not the program's open customer.
std::unique_ptr<cd::Beregningsomraader>& Buffer() {
  // Returned by reference so that callers can fill or reset the pointer itself; empty until
  // AllokerIndRec runs.
  static std::unique_ptr<cd::Beregningsomraader> omr;
  return omr;
}

// Busy cursor for the length of a scope, so an early return or an exception also switches it off.
// The load's instance has ended before the save creates its own, so the two do not nest.
class Timeglas {
 public:
  Timeglas() { platform::userInteraction().setBusy(true); }
  ~Timeglas() { platform::userInteraction().setBusy(false); }
  Timeglas(const Timeglas&) = delete;
  Timeglas& operator=(const Timeglas&) = delete;
};

// Bytes of the record kept by position across the clearing of the field area.
class RaaDele {
 public:
  // Takes a copy, as the bytes in rec are overwritten before SaetTilbage runs; offset counts from
  // the start of the record.
  void Gem(const cd::SkatRecType& rec, std::size_t offset, std::size_t n) {
    const auto b = rec.Bytes().subspan(offset, n);
    dele_.emplace_back(offset, std::vector<std::uint8_t>(b.begin(), b.end()));
  }
  void SaetTilbage(cd::SkatRecType& rec) const {
    for (const auto& [offset, bytes] : dele_) std::copy(bytes.begin(), bytes.end(), rec.Bytes().begin() + offset);
  }

 private:
  std::vector<std::pair<std::size_t, std::vector<std::uint8_t>>> dele_;
};

// Gathers the parts that are carried over as raw bytes and not as field objects: a 4-byte marking,
// 24 bytes per text place, one byte per number place and a 48-byte amount block. It must run
// before the record is cleared.
RaaDele GemRaaDele(const cd::SkatRecType& rec) {
  RaaDele d;
  d.Gem(rec, cd::SkatRecType::kUdlandMarkering, 4);
  for (int p = 1; p <= 2; ++p) {
    for (const char* kode : {"9003", "9013", "9023", "9033", "9043"})
      d.Gem(rec, cd::SkatRecType::Plads(kode, cd::FeltArt::Tekst, p), 24);
    for (const char* kode : {"1948", "2948", "1960"}) d.Gem(rec, cd::SkatRecType::Plads(kode, cd::FeltArt::Tal, p), 1);
  }
  // Its four amounts with the words stored beside them.
  d.Gem(rec, cd::SkatRecType::BeloebBlokAf(cd::FeltKode("1164")).Offset(), cd::kBlok48);
  return d;
}

// Warns but does not stop the transfer. begrUdbytte is indexed by person minus 1: with {1000, 0}
// and person 1 in the interval, an amount of 0 in field 0559 brings up the message. It is shown
// once even when both persons lack the amount.
void KontrolBegraensetSkattepligt(const TAcctContext& k, const cd::SkatRecType& rec,
                                  const std::array<double, 2>& begrUdbytte) {
  if (!k.Stamdata.FBegrSkpl()) return;
  int foerste = 1, sidste = 2;
  HentPersonInterval(k, 0, foerste, sidste);
  bool mangler = false;
  for (int p = foerste; p <= sidste; ++p)
    if (begrUdbytte[static_cast<std::size_t>(p - 1)] > 0 && rec.Beloeb("0559", p, 1) == 0) mangler = true;
  if (mangler)
    VisBesked(Linjer({"Ved begrænset skattepligt skal Felt 559, Udbytte af danske aktier",
                      "udfyldes i Skattemodulets skærmbillede Begrænset skattepligt."}));
}

// The record taken into the loaded block, which leaves the buffer for the caller to save.
std::unique_ptr<cd::TPrvdSkatKundeObj> TagIndRecIBlok(const std::string& fileName, cd::SkatRecType* rec) {
  if (!base::FileExistsAny(fileName))
    throw TOverfoerException("SK-fil ikke fundet ved beregning - denne fil skal findes pr. definition!");
  if (IndRecBlok() == nullptr) throw TOverfoerException("KundeDataObj = NIL ved skriv til beregning");
  if (rec == nullptr) throw TOverfoerException("Kunde.IndRec = NIL ved skriv til beregning");
  {
    // The work areas are switched for the parse alone; the inner scope restores them before the
    // block leaves the buffer.
    const cd::OmraaderIBrug brug(*Buffer());
    IndRecBlok()->KundeObj().HentFraSkattePost(*rec);
  }
  // The move leaves the buffer without a block, so freeing the buffer afterwards does not touch
  // what the caller received.
  return std::move(Buffer()->kundeData);
}

// Steps 5 to 12 on the loaded block and the record.
void SkrivVaerdier(const TAcctContext& k, const SKVaerdiRec& sk, cd::SkatRecType& rec) {
  // Both references point into the buffer and hold as long as it is not freed or reloaded.
  cd::TPrvdSkatKundeObj& blok = *IndRecBlok();
  cd::TSKundeObj& kunde = blok.KundeObj();

  // What the clearing of the tax customer would lose. The tax-card notes are typed in the tax module as the reasons
  // are, so they are kept as the reasons are.
  const auto frivillige = base::CloneAs(kunde.IndObj().Frivillige());
  const auto begrundelser = base::CloneAs(kunde.BegrundObj());
  const auto noter = base::CloneAs(kunde.BemObj());
  const RaaDele raa = GemRaaDele(rec);

  // Kept by code: a code whose field the return lacks is skipped, and each clone goes back to its own field.
  std::map<std::string, std::unique_ptr<base::TObjBase>> bevaret;
  for (const char* kode : kBevarFeltKoder)
    if (const cd::TSFeltObj* felt = kunde.FindFelt(kode)) bevaret.emplace(kode, felt->Clone());

  const auto felter =
      rec.Bytes().subspan(cd::SkatRecType::kFeltOmraade, cd::SkatRecType::kTekst69 - cd::SkatRecType::kFeltOmraade);
  // The values exist twice, as bytes in the record and as field objects in the customer, so both
  // are cleared. The byte range ends just before kTekst69; Nulstil covers both parts of both
  // persons.
  std::fill(felter.begin(), felter.end(), std::uint8_t{0});
  for (int p = 1; p <= 2; ++p)
    for (int del = 1; del <= 2; ++del) kunde.Nulstil(p, del, false);

  // Fields are looked up again by code, so no pointer from before the clearing is used.
  for (const auto& [kode, klon] : bevaret)
    if (cd::TSFeltObj* felt = kunde.FindFelt(kode)) klon->CopyTo(*felt);

  {
    // Writes the customer, now holding the kept fields, into the record. The raw bytes go back
    // after this step so that they win over what it wrote in the same places.
    const cd::OmraaderIBrug brug(*Buffer());
    kunde.GemISkattePost(rec);
  }
  raa.SaetTilbage(rec);

  blok.PRActive = 1;
  // Code 2901 is among the kept fields, so a 2 would survive the clearing. Person 1 alone decides,
  // and both persons are then set to 1.
  if (rec.Toggle("2901", 1) == 2)
    for (int p = 1; p <= 2; ++p) rec.SetToggle("2901", p, 1);
  frivillige->CopyTo(kunde.IndObj().Frivillige());
  begrundelser->CopyTo(kunde.BegrundObj());
  noter->CopyTo(kunde.BemObj());

  const bool begr = k.Stamdata.FBegrSkpl();
  for (int p = 1; p <= 2; ++p)
    for (int del = 1; del <= 2; ++del) {
      // From here on values go straight into the record; TagIndRecIBlok later brings them into the
      // block.
      rec.SetJaNej("2116", p, 1);
      for (const SKGruppeDef& g : SKGrupper())
        for (std::size_t i = 0; i < g.SkNumre.size(); ++i) {
          // Slots of a group are consecutive: the number at index i sits in slot Foerste + i.
          const SKVaerdiSlot& slot = sk.Slot(p, g.Foerste + static_cast<int>(i));
          // A number that its group does not know stops the whole transfer, since its amount could
          // otherwise land in a wrong field.
          if (SKSlot(g.Id, slot.SkNr) == 0)
            throw TOverfoerException(std::string(g.Navn) + ": SK-nummer ikke fundet: " + std::to_string(slot.SkNr));
          const std::string maal = SKMaalFelt(slot.SkNr, begr);
          // Both cells get the same rounded amount: 1234.50 under SK number 202 puts 1235 into
          // field 1201, parts 1 and 2. An empty code means the number is left out.
          if (!maal.empty()) rec.SetBeloeb(cd::FeltKode(maal), p, del, RundBeloeb(1, slot.Beloeb));
        }
    }
}

}  // namespace

std::span<const char* const> BevarFeltKoder() { return kBevarFeltKoder; }

// Numbers listed here depart from the general rule in the default branch. 419 and 9419 share field
// 0419, and the liability flag lets exactly one of them through, so neither overwrites the other:
// with limited liability 9419 is written, without it 419.
std::string SKMaalFelt(int skNr, bool begrSkattepligt) {
  switch (skNr) {
    case 202: return "1201";
    case 207: return "1207";
    case 210: return "1210";
    case 311: return "1311";
    case 411: return "9411";
    case 460: return "9460";
    case 485: return "9485";
    case 419: return begrSkattepligt ? "" : "0419";
    case 9419: return begrSkattepligt ? "0419" : "";
    case 433:
    case 519: return "";
    default: return cd::TPrvdSkatKundeObj::FeltKode(skNr);
  }
}

// The sign is applied before rounding: sign -1 with 12.5 gives -13. A sign other than -1 leaves x
// as it is.
double RundBeloeb(int sign, double x) { return base::RoundByMode(1, sign == -1 ? -x : x); }

// An existing buffer keeps its contents. A new one has its block removed, so IndRecBlok gives nil
// until a load succeeds.
bool AllokerIndRec() {
  if (!Buffer()) {
    Buffer() = std::make_unique<cd::Beregningsomraader>();
    Buffer()->kundeData.reset();
  }
  return true;
}

// Ends the life of pointers handed out by IndRec, IndRecBlok and LaesIndRecFraSKFil.
void FrigivIndRec() { Buffer().reset(); }

cd::SkatRecType* IndRec() { return Buffer() ? &Buffer()->skatRec : nullptr; }

cd::TPrvdSkatKundeObj* IndRecBlok() { return Buffer() ? Buffer()->kundeData.get() : nullptr; }

// A missing file returns before the buffer is touched, so an earlier load stays. Once reading
// starts the earlier block is gone, also when the read fails; a failed read does not allocate a
// buffer.
cd::SkatRecType* LaesIndRecFraSKFil(const std::string& fileName) {
  if (!base::FileExistsAny(fileName)) return nullptr;
  const Timeglas timeglas;
  if (Buffer()) Buffer()->kundeData.reset();
  std::unique_ptr<cd::TPrvdSkatKundeObj> blok;
  try {
    blok = cd::LaesSkatKundeBlok(fileName);
  } catch (const std::exception&) {
    return nullptr;
  }
  if (!blok) return nullptr;
  AllokerIndRec();
  // The block must be in the buffer before the exchange below, which works on the areas in use.
  Buffer()->kundeData = std::move(blok);
  {
    const cd::OmraaderIBrug brug(*Buffer());
    Buffer()->kundeData->KundeObj().GemISkattePost(Buffer()->skatRec);
  }
  return &Buffer()->skatRec;
}

std::unique_ptr<cd::TPrvdSkatKundeObj> ByggSkatteblok(TAcctContext& k, const SKVaerdiRec& skVaerdier,
                                                       const std::string& fileName,
                                                       const std::array<double, 2>& begrUdbytte) {
  // Frees the buffer on every way out, including one that was allocated before the call. On
  // success the result has already been moved out when this destructor runs.
  struct Frigiv {
    ~Frigiv() { FrigivIndRec(); }
  } frigiv;
  if (!AllokerIndRec()) throw TOverfoerException("Fejl ved load af SK-data ved beregning");
  const std::string fil = base::TrimBlanks(fileName);
  if (fil.empty()) throw TOverfoerException("Det er ikke muligt at læse data fra Skattemodulet");
  cd::SkatRecType* rec = LaesIndRecFraSKFil(fil);
  if (rec == nullptr) throw TOverfoerException("Fatal fejl:  Kunde = NIL under overførsel til beregning!");
  KontrolBegraensetSkattepligt(k, *rec, begrUdbytte);
  // The transfer's own exceptions pass unchanged; other standard ones are turned into
  // TOverfoerException with the same text.
  try {
    SkrivVaerdier(k, skVaerdier, *rec);
  } catch (const TOverfoerException&) {
    throw;
  } catch (const std::exception& e) {
    throw TOverfoerException(e.what());
  }
  return TagIndRecIBlok(fil, rec);
}

bool OverfoerTilSkatteberegning(TAcctContext& k, const SKVaerdiRec& skVaerdier, const std::string& fileName,
                                const std::array<double, 2>& begrUdbytte) {
  // The block is complete before the file is opened for writing. ByggSkatteblok trims its own copy
  // of the name, hence the second trim below.
  const std::unique_ptr<cd::TPrvdSkatKundeObj> blok = ByggSkatteblok(k, skVaerdier, fileName, begrUdbytte);
  const std::string fil = base::TrimBlanks(fileName);
  const Timeglas timeglas;
  bool skrevet = false;
  try {
    // Saving can fail in two ways, by exception or by returning false, and each gets its own
    // message.
    skrevet = cd::GemSkatKundeBlok(fil, *blok);
  } catch (const std::exception& e) {
    throw TOverfoerException(cd::KundefilFejltekst(fil, e));
  }
  if (!skrevet) throw TOverfoerException("Skattedata kunne ikke skrives i kundefilen " + fil + ".");
  return true;
}

void HentSkattepligtStatus(TAcctContext& k) {
  // Cleared first, so that an unreadable file does not leave the previous customer's flags
  // standing.
  k.KundeHarVirk = false;
  k.KundeHarVaerdipapir = false;
  std::unique_ptr<cd::TPrvdSkatKundeObj> blok;
  try {
    blok = cd::LaesSkatKundeBlok(k.Globals.KundeFilNavn);
  } catch (const std::exception&) {
    return;
  }
  if (!blok) return;
  k.KundeHarVirk = blok->KundeObj().VirkActive != 0;
  k.KundeHarVaerdipapir = blok->AnlaegActive != 0;
}

}  // namespace quarel::accounting
