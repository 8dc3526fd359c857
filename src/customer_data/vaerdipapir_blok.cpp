/*
 * Reads the securities program's amounts from a customer file, and turns the lines that program
 * wrote into the user's own when the dependency ends. A load has two steps that share
 * anlaeg2SkVersion: the validator stores the header's version, then the load constructor chooses
 * the layout by it. Both persons' amounts lie in one array addressed through Plads. Ending the
 * dependency works on the customer's field lists and does not touch the block.
 */
#include "customer_data/vaerdipapir_blok.h"

#include <algorithm>

#include "customer_data/aaben_kunde.h"
#include "customer_data/linje_lister.h"
#include "customer_data/prvd_container.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/skat_loader.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "platform/user_interaction.h"

namespace quarel::customer_data {

namespace {

// The version the validator saw last, read by the next load of the block. Reads of this block do not
// interleave (main thread only).
std::int32_t anlaeg2SkVersion = kAnlaeg2SKSidsteVersion;

// The stored order of one person's amounts; 0 marks the value that layouts before 105 carry there.
constexpr std::int32_t kSpring = 0;
// Twelve of the fifteen fields plus the marker. Fields 239, 330 and 624 are absent because they
// are stored after both persons' runs, not inside them.
constexpr std::array<std::int32_t, 13> kPersonOrden = {310, 316, 312, 501, 505, 502, 214, 327, 328, 233, 247, 532, kSpring};

bool IVersion(std::int32_t feltNr, std::int32_t version) {
  switch (feltNr) {
    case 327:
    case 328: return version >= 103;
    case kSpring: return version < 105;
    default: return true;
  }
}

// Person 1 has slots 0 to 14 and person 2 slots 15 to 29: field 316 has index 2, so it lies in
// slot 1 or 16. The field must be a securities field and the person 1 or 2, as nothing is tested
// here.
std::size_t Plads(std::int32_t feltNr, int person) {
  return static_cast<std::size_t>(VaerdipapirFeltIndex(feltNr) - 1 + 15 * (person - 1));
}

constexpr const char* kOverfoert = "Overført fra Værdipapirmodul.";
constexpr const char* kTidligereOverfoert = "Tidligere overført fra Værdipapirmodul.";

// The lines the securities program wrote become the user's; changed when there was one.
void MarkerLinjer(TSSpcFelt0Obj& liste, bool sletTomme, bool& changed) {
  TSSpcFelt0Obj kopi;
  liste.CopyLinesTo(kopi);
  // Runs backwards so that deleting line i does not move the lines still to be visited.
  for (std::int32_t i = kopi.Count() - 1; i >= 0; --i) {
    auto* linje = kopi.GetLineAs<TSSpcLineObj>(i);
    // Kodefelt 1 marks a line from the securities program. Setting it to 2 below means that a
    // second run passes the line by and does not add the note again.
    if (!linje || !linje->IsExactly<TSSpcLineObj>() || linje->Kodefelt != 1) continue;
    changed = true;
    linje->Kodefelt = 2;
    if (linje->GetTekst() == kOverfoert) {
      linje->SetTekst(kTidligereOverfoert);
    } else {
      // A text other than the standard one is kept with the note behind it: "Renter" becomes
      // "Renter(Tidligere overført fra Værdipapirmodul.)".
      linje->SetTekst(linje->GetTekst() + "(" + kTidligereOverfoert + ")");
    }
    // Without sletTomme both amounts must be zero for the line to go; one non-zero amount keeps
    // it.
    if (sletTomme || (linje->Beloeb[0] == 0 && linje->Beloeb[1] == 0)) kopi.DeleteLine(i);
  }
  liste.Clear();
  kopi.CopyLinesTo(liste);
}

}  // namespace

bool ErVaerdipapirFelt(std::int32_t feltNr) { return VaerdipapirFeltIndex(feltNr) != 0; }

int VaerdipapirFeltIndex(std::int32_t feltNr) {
  const auto* at = std::find(kVaerdipapirFelter.begin(), kVaerdipapirFelter.end(), feltNr);
  // Counting from 1 leaves 0 free for "not found": 310 gives 1 and 624 gives 15.
  return at == kVaerdipapirFelter.end() ? 0 : static_cast<int>(at - kVaerdipapirFelter.begin()) + 1;
}

bool TASBasisObj::IsEqual(const base::TObjBase* other) const { return other && other->IsExactly<TASBasisObj>(); }

TASData2SkObj::TASData2SkObj() { SetBookMarkStr(std::string(kBlokAnlaeg2SK)); }

TASData2SkObj::TASData2SkObj(base::TStrmDskObj& s) : TPrvdDataBlockObj(s) {
  const std::int32_t version = anlaeg2SkVersion;
  // Version 103 holds 13 values per person, the marker included, then 239 and 330 for both
  // persons: 26 + 4 = 30 values. Version 100 holds only 11 per person and nothing after them.
  for (int person = 1; person <= 2; ++person) {
    for (const std::int32_t felt : kPersonOrden) {
      if (!IVersion(felt, version)) continue;
      // The marker's value is read and dropped; without the read every later amount would be taken
      // from the wrong place.
      const double v = s.ReadDouble();
      if (felt != kSpring) beloeb_[Plads(felt, person)] = v;
    }
  }
  for (const std::int32_t felt : {239, 330, 624}) {
    // The first version that holds the field. From here the order is field by field with both
    // persons together, unlike the runs above.
    const std::int32_t fra = felt == 239 ? 101 : felt == 330 ? 102 : 104;
    if (version < fra) continue;
    for (int person = 1; person <= 2; ++person) beloeb_[Plads(felt, person)] = s.ReadDouble();
  }
}

double TASData2SkObj::Beloeb(std::int32_t feltNr, int person) const {
  if (!ErVaerdipapirFelt(feltNr) || (person != 1 && person != 2)) return 0;
  return beloeb_[Plads(feltNr, person)];
}

void TASData2SkObj::SetBeloeb(std::int32_t feltNr, int person, double value) {
  // Another field or person is ignored without an error.
  if (ErVaerdipapirFelt(feltNr) && (person == 1 || person == 2)) beloeb_[Plads(feltNr, person)] = value;
}

void TASData2SkObj::CopyTo(base::TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  CastDest<TASData2SkObj>(dest).beloeb_ = beloeb_;
}

// Compares the amounts alone; the data of the base class does not count.
bool TASData2SkObj::IsEqual(const base::TObjBase* other) const {
  if (!other || !other->IsExactly<TASData2SkObj>()) return false;
  return static_cast<const TASData2SkObj*>(other)->beloeb_ == beloeb_;
}

void TASData2SkObj::Save(base::TStrmDskObj& s) const {
  TPrvdDataBlockObj::Save(s);
  for (int person = 1; person <= 2; ++person) {
    for (const std::int32_t felt : kPersonOrden) {
      // The marker is left out, as layouts from 105 on lack it: 12 amounts per person and then 6
      // more, 30 in all. The order must stay that of the load constructor.
      if (felt != kSpring) s.WriteDouble(beloeb_[Plads(felt, person)]);
    }
  }
  for (const std::int32_t felt : {239, 330, 624}) {
    for (int person = 1; person <= 2; ++person) s.WriteDouble(beloeb_[Plads(felt, person)]);
  }
}

bool TASData2SkValidatorObj::IsValid(const std::string& /*headerText*/,
                                     const base::TStrmBookMarkHeader& bookMarkHeader) const {
  // Stored before the test, so a refused version is recorded too. There is no lower limit; only
  // versions above 105 are refused.
  anlaeg2SkVersion = bookMarkHeader.Version;
  return bookMarkHeader.Version <= kAnlaeg2SKSidsteVersion;
}

TASObjLoad::TASObjLoad() {
  Loaders.Register<TASBasisObj>();
  Loaders.Register<TASData2SkObj>();
}

std::unique_ptr<TASData2SkObj> LaesAnlaeg2SkBlok(const std::string& fileName, const TASData2SkValidatorObj& validator) {
  TPrivDataObj container(&SkatLoadList());
  std::unique_ptr<base::TStrmBookMarkHeader> header;
  std::unique_ptr<base::TObjStrmBase> obj =
      container.LoadBlockValidated(fileName, std::string(kBlokAnlaeg2SK), validator, header);
  if (!obj) return nullptr;
  auto* blok = dynamic_cast<TASData2SkObj*>(obj.get());
  // The check comes before release, so obj still owns the object and frees it when the exception
  // is thrown.
  if (blok == nullptr) throw base::EInvalidCast("Invalid class typecast");
  obj.release();
  return std::unique_ptr<TASData2SkObj>(blok);
}

bool ErBegraensetSkattepligtig() { return Omraader().stamdata.FBegrSkpl(); }

void AdvarVaerdipapirForbehold() {
  std::string tekst = "Der tages forbehold for beregningerne i værdipapirmodulet, når der er valgt\r\n\r\n";
  if (ErBegraensetSkattepligtig()) tekst += "-begrænset skattepligt\r\n";
  tekst += "\r\nVærdipapirmodulet tager pt. ikke højde herfor, og indkomstopgørelsen kan som følge heraf være forkert.";
  platform::userInteraction().showMessage(platform::MessageKind::Warning, platform::applicationTitle(), tekst);
}

void FjernVaerdipapirAfhaengighed(bool silent, const StamdataRecType& sd, std::string& menuTekst, bool sletTomme,
                                  bool& changed) {
  changed = false;
  if (!silent) {
    const platform::Answer svar = platform::userInteraction().ask(
        platform::MessageKind::Information, platform::applicationTitle(),
        "Ønsker du at fjerne afhængigheden af Værdipapirmodul?\r\n\r\nAfhængigheden genskabes ved at aktivere "
        "menupunkt \r\n\"Opret afhængighed af V&ærdipapirmodul\".",
        platform::Yes | platform::No, platform::Answer::Yes);
    if (svar != platform::Answer::Yes) return;
  }
  // Person 2's lists are changed only for civil status 1 or 3.
  const int personer = sd.CivilSt() == 1 || sd.CivilSt() == 3 ? 2 : 1;
  for (const std::int32_t felt : kVaerdipapirFelter) {
    for (int person = 1; person <= personer; ++person) MarkerLinjer(HentFeltSpcListe(felt, person, 1), sletTomme, changed);
  }
  menuTekst = "Opret afhængighed af V&ærdipapirmodul";
  Omraader().kundeData->AnlaegActive = 0;
  // Set even when no line matched, because the caption and AnlaegActive have been set. Only a
  // declined question leaves changed false.
  changed = true;
}

}  // namespace quarel::customer_data
