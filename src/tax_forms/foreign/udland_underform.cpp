/*
 * Runs the grid of a component's input form on two working copies: kopi_ for the record and klon_
 * for the specification lines. Opbyg builds the rows, and an edit then passes through Genberegn,
 * which writes the grid to the block, computes the derived amounts and reads the block back into
 * the grid. Boks hands a row's lines and amounts to a line dialog and takes the result through the
 * same path. Ok copies the lines to the customer once the checks pass, and the caller fetches the
 * record with AfleverUdlandRecord. Row numbers given to and returned by the methods start at 1,
 * and a row's four amounts are part-year and full-year for person 1, then the same for person 2.
 */
#include "tax_forms/foreign/udland_underform.h"

#include <algorithm>
#include <cmath>

#include "base/dates.h"
#include "customer_data/felt_katalog.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "tax_calc/core/calc_context.h"
#include "tax_forms/estate/skiftet_bo_regler.h"
#include "tax_forms/input/form_rutiner.h"
#include "ui/core/grid_model.h"

namespace quarel::tax_forms {

namespace cd = customer_data;

namespace {

// The block size depends on the kind of component. The constructor saves this many bytes for
// Annuller, so a wrong size would restore too little or overwrite the neighbouring block.
std::size_t BlokBytes(int komponent) {
  if (cd::udland::ErLoenKomponent(komponent)) return cd::udland::kLoenBlokBytes;
  if (komponent == 3) return cd::udland::kDisBlokBytes;
  return cd::udland::kLandBlokBytes;
}

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

}  // namespace

UdlandRaekke UdlandOverskrift(const char* tekst, std::int32_t hjaelp) {
  UdlandRaekke r;
  r.Tekst = tekst;
  r.Hjaelp = hjaelp;
  return r;
}

// CelleArt is what tells the two rows apart in RedigerDato, which uses it to choose the from or to
// date.
std::array<UdlandRaekke, 2> UdlandPeriodeRaekker(const char* rb, std::int32_t hjaelp) {
  std::array<UdlandRaekke, 2> raekker;
  for (int i = 0; i < 2; ++i) {
    UdlandRaekke& r = raekker[Ix(i)];
    r.Tekst = i == 0 ? "Periode fra" : "Periode til";
    r.Rb = rb;
    r.Art = kUdlPeriode;
    r.CelleArt = i == 0 ? kCellePeriodeFra : kCellePeriodeTil;
    r.Hjaelp = hjaelp;
  }
  return raekker;
}

// nr is the question's index from 0 in spoergsmaal_ and Svar; RedigerSvar gets it back by
// subtracting kCelleSpoergsmaal from CelleArt.
UdlandRaekke UdlandSpoergsmaal(const char* tekst, const char* rb, int nr, std::int32_t hjaelp,
                               std::vector<std::int32_t> flereFejl) {
  UdlandRaekke r;
  r.Tekst = tekst;
  r.Rb = rb;
  r.Art = kUdlPeriode;
  r.CelleArt = static_cast<std::uint8_t>(kCelleSpoergsmaal + nr);
  r.Hjaelp = hjaelp;
  r.FlereFejl = std::move(flereFejl);
  return r;
}

// felt is the amount's place in the component's block. FejlRaekke looks for fejl in all rows
// before it tries the numbers in flere, and fradrag makes it pass over the row when the person's
// amount is zero.
UdlandRaekke UdlandBeloeb(const char* tekst, std::uint16_t feltNr, const char* rb, std::size_t felt, std::int32_t hjaelp,
                          std::int32_t fejl, std::vector<std::int32_t> flere, bool fradrag) {
  UdlandRaekke r;
  r.Tekst = tekst;
  r.FeltNr = feltNr;
  r.Rb = rb;
  r.Art = kUdlInput;
  r.CelleArt = kCelleBeloeb;
  r.Felt = felt;
  r.Hjaelp = hjaelp;
  r.Fejl = fejl;
  r.FlereFejl = std::move(flere);
  r.Fradrag = fradrag;
  return r;
}

// Wraps a finished row to give it a line dialog. pos is the place of a number per person that
// travels with the amounts, and liste picks the person's list in the clone.
UdlandRaekke UdlandMedBoks(UdlandRaekke r, UdlandLinjeDialog dialog, std::size_t pos, int liste) {
  r.Dialog = dialog;
  r.Pos = pos;
  r.Liste = liste;
  return r;
}

// Maps a grid column to the index in Beloeb, Laast and Farve: column 6, person 2's part-year
// amount, gives 2. Caption, text and box columns give -1.
int UdlandUnderform::Celle(int kolonne) {
  switch (kolonne) {
    case 3: return 0;
    case 4: return 1;
    case 6: return 2;
    case 7: return 3;
    default: return -1;
  }
}

UdlandKolonner UdlandUnderform::Kolonner(bool storSkaerm) const {
  const cd::StamdataRecType& sd = b_.Stamdata;
  return SaetUdlandKolonneSynlighed(layout_, ErAfdoedMedSkiftetBo(1, sd.DodPerson(), sd.DodSkifte()),
                                    ErAfdoedMedSkiftetBo(2, sd.DodPerson(), sd.DodSkifte()), storSkaerm);
}

// The block is saved as it stood on opening so that Annuller can put it back. Line edits stay in
// the clone until Ok copies it to kunde.
UdlandUnderform::UdlandUnderform(tax_calc::Beregning& b, cd::TSUdlandObj& kunde, int layout,
                                 const cd::UdlandRecType& rec, int komponent)
    : b_(b), kunde_(kunde), kopi_(rec), komponent_(komponent), layout_(layout) {
  const auto bytes = kopi_.Range(cd::UdlandRecType::BlokStart(komponent), BlokBytes(komponent));
  gemtBlok_.assign(bytes.begin(), bytes.end());
  klon_.reset(static_cast<cd::TSUdlandObj*>(kunde.Clone().release()));
}

// Person 2 exists for civil status 1 and 3, and the conversion flag of a missing person 2 stays
// false, so nogenDelaar_ covers actual persons.
void UdlandUnderform::InitPerioder() {
  const std::uint8_t civil = b_.Stamdata.CivilSt();
  person2_ = civil == 1 || civil == 3;
  delaar_ = {cd::ErHelaarsOmregning(1, b_.Stamdata), person2_ && cd::ErHelaarsOmregning(2, b_.Stamdata)};
  nogenDelaar_ = delaar_[0] || delaar_[1];
}

void UdlandUnderform::Opbyg() {
  InitPerioder();
  raekker_.clear();
  TilfoejRaekker();
  // Svar needs one pair per question before VisGitter writes to it by index.
  Svar.assign(spoergsmaal_.size(), {0, 0});
  BeregnAfledte();
  VisGitter();
}

void UdlandUnderform::CelleRegler(UdlandRaekke& r) {
  // Every cell starts locked and grey; the row's kind then opens some of them. A kind without a
  // case of its own stays locked.
  r.Laast.fill(true);
  r.Farve.fill(ui::clSilver);
  switch (r.Art) {
    case kUdlInput:
      for (int p = 1; p <= 2; ++p) {
        const std::size_t d = Ix(2 * (p - 1));
        // When the person has specification lines the amount comes from them, so it cannot be
        // typed over in the grid.
        const bool laast = r.Boks[Ix(p - 1)] == kBoksLinjer;
        for (std::size_t c : {d, d + 1}) {
          r.Laast[c] = laast;
          r.Farve[c] = laast ? ui::clSilver : ui::clWindow;
        }
      }
      for (int p = 1; p <= 2; ++p) {
        const std::size_t d = Ix(2 * (p - 1));
        // If someone converts to a full year but this field is not converted for the person, the
        // full-year cell is locked and repeats the part-year amount. If nobody converts, it
        // repeats the amount but keeps its lock state.
        if (nogenDelaar_ && cd::ErFeltUdenOmregning(p, r.FeltNr, b_.Stamdata)) {
          r.Laast[d + 1] = true;
          r.Farve[d + 1] = ui::clSilver;
          r.Beloeb[d + 1] = r.Beloeb[d];
        } else if (!nogenDelaar_) {
          r.Beloeb[d + 1] = r.Beloeb[d];
        }
      }
      break;
    case kUdlMarkeret: r.Farve.fill(ui::clGray); break;
    case kUdlPeriode:
      // Dates and answers take one cell per person, the part-year one; the full-year cells stay
      // locked.
      for (std::size_t c : {0u, 2u}) {
        r.Laast[c] = false;
        r.Farve[c] = ui::clWindow;
      }
      break;
    default: break;
  }
  // Has to follow the switch, since it locks cells the row's kind may just have opened.
  if (r.SkiftetBo) {
    // Open only for a deceased person of a divided estate whose income year began in an earlier year.
    const cd::StamdataRecType& sd = b_.Stamdata;
    int d = 0, m = 0, aar = 0;
    base::DayNoToDMY(static_cast<base::DayNo>(sd.RegnskPerFra() & 0xFFFF), d, m, aar);
    for (int p = 1; p <= 2; ++p) {
      const bool aaben = ErAfdoedMedSkiftetBo(p, sd.DodPerson(), sd.DodSkifte()) && aar < 2014;
      if (aaben) continue;
      const std::size_t c = Ix(2 * (p - 1));
      r.Laast[c] = r.Laast[c + 1] = true;
      r.Farve[c] = r.Farve[c + 1] = ui::clSilver;
    }
  }
}

void UdlandUnderform::TilfoejRaekke(UdlandRaekke r) {
  if (r.Felt != kIntetFelt)
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 2; ++k) r.Beloeb[Ix(2 * (p - 1) + (k - 1))] = std::round(Blok().Beloeb(r.Felt, p, k));
  if (r.Dialog != UdlandLinjeDialog::Ingen) {
    for (int p = 1; p <= 2; ++p) {
      const cd::TSSpcFelt0Obj* l = klon_->Liste(komponent_, p, r.Liste);
      r.Boks[Ix(p - 1)] = l != nullptr && l->Count() > 0 ? kBoksLinjer : kBoksIngen;
    }
  }
  // The rules read the boxes and amounts, so both must be filled in first.
  CelleRegler(r);
  raekker_.push_back(std::move(r));
}

// Reloads the grid from the block in whole kroner. As GemGitter writes the grid back, the rounding
// reaches the block at the next edit: 1234.60 shows as 1235 and is then stored as 1235.
void UdlandUnderform::VisGitter() {
  for (UdlandRaekke& r : raekker_) {
    if (r.Felt == kIntetFelt) continue;
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 2; ++k) r.Beloeb[Ix(2 * (p - 1) + (k - 1))] = std::round(Blok().Beloeb(r.Felt, p, k));
  }
  for (int p = 1; p <= 2; ++p) {
    if (periodeFra_ != kIntetFelt) Datoer[Ix(p - 1)][0] = base::DayNoToStr(Blok().Dato(periodeFra_, p), ".", true);
    if (periodeTil_ != kIntetFelt) Datoer[Ix(p - 1)][1] = base::DayNoToStr(Blok().Dato(periodeTil_, p), ".", true);
    for (std::size_t q = 0; q < spoergsmaal_.size(); ++q)
      Svar[q][Ix(p - 1)] = Blok().PersonByte(spoergsmaal_[q], p) != 0 ? 1 : 0;
  }
  // Later edits are compared with what is shown now, so the copy is renewed at each reload.
  TagKopi();
}

// The counterpart of VisGitter: rows, dates and answers go into the block. Rows without a field
// are skipped, and an answer other than 1 is stored as 0.
void UdlandUnderform::GemGitter() {
  for (const UdlandRaekke& r : raekker_) {
    if (r.Felt == kIntetFelt) continue;
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 2; ++k) Blok().SetBeloeb(r.Felt, p, k, r.Beloeb[Ix(2 * (p - 1) + (k - 1))]);
  }
  for (int p = 1; p <= 2; ++p) {
    if (periodeFra_ != kIntetFelt)
      Blok().SetDato(periodeFra_, p, static_cast<std::uint16_t>(base::StrToDayNo(Datoer[Ix(p - 1)][0])));
    if (periodeTil_ != kIntetFelt)
      Blok().SetDato(periodeTil_, p, static_cast<std::uint16_t>(base::StrToDayNo(Datoer[Ix(p - 1)][1])));
    for (std::size_t q = 0; q < spoergsmaal_.size(); ++q)
      Blok().SetPersonByte(spoergsmaal_[q], p, Svar[q][Ix(p - 1)] == 1 ? 1 : 0);
  }
}

void UdlandUnderform::TagKopi() {
  for (UdlandRaekke& r : raekker_) r.Kopi = r.Beloeb;
  datoKopi_ = Datoer;
  svarKopi_ = Svar;
}

// Besides the lock, this refuses rows outside the grid, columns that hold no amount and person 2's
// cells when there is no person 2. The three edit methods rely on it before they index anything.
bool UdlandUnderform::KanRedigere(int raekke, int kolonne) const {
  const int c = Celle(kolonne);
  if (raekke < 1 || raekke > static_cast<int>(raekker_.size()) || c < 0) return false;
  if (!person2_ && c >= 2) return false;
  return !Raekke(raekke).Laast[Ix(c)];
}

void UdlandUnderform::Rediger(int raekke, int kolonne, double beloeb) {
  if (!KanRedigere(raekke, kolonne)) return;
  UdlandRaekke& r = raekker_[Ix(raekke - 1)];
  const std::size_t c = Ix(Celle(kolonne));
  // Against a shown 1500, typing 1500.4 rounds to 1500 and triggers nothing, while 1500.5 rounds
  // to 1501 and recomputes. ErAendretEkstra can make an edit count even when the rounded amounts
  // agree.
  r.Beloeb[c] = beloeb;
  // Changes count in whole kroner.
  if (std::round(r.Beloeb[c]) == std::round(r.Kopi[c]) && !ErAendretEkstra(kolonne)) return;
  aendret_ = true;
  Genberegn(raekke, kolonne);
}

void UdlandUnderform::RedigerDato(int raekke, int kolonne, const std::string& tekst) {
  if (!KanRedigere(raekke, kolonne)) return;
  const UdlandRaekke& r = Raekke(raekke);
  const int p = kolonne < 5 ? 1 : 2;
  if (r.CelleArt == kCellePeriodeFra || r.CelleArt == kCellePeriodeTil) {
    std::string& d = Datoer[Ix(p - 1)][r.CelleArt == kCellePeriodeFra ? 0 : 1];
    if (d == tekst) return;
    d = tekst;
    aendret_ = true;
    // For a period with a field in the block, the typed text is converted to a day number and back
    // here, so the cell ends up showing the stored date.
    Genberegn(raekke, kolonne);
  }
}

void UdlandUnderform::RedigerSvar(int raekke, int kolonne, int svar) {
  if (!KanRedigere(raekke, kolonne)) return;
  const UdlandRaekke& r = Raekke(raekke);
  const int q = r.CelleArt - kCelleSpoergsmaal;
  if (q < 0 || q >= static_cast<int>(Svar.size())) return;
  int& s = Svar[Ix(q)][Ix(kolonne < 5 ? 0 : 1)];
  if (s == svar) return;
  s = svar;
  aendret_ = true;
  Genberegn(raekke, kolonne);
}

// Uses a scratch block: the part-year amount goes into the person's slot 1, the conversion runs,
// and slot 2 is read back. Nothing in the record changes.
double UdlandUnderform::HelaarsVaerdi(std::uint16_t feltNr, int person, double delaar) const {
  cd::Blok48 blok{};
  cd::BeloebBlok(blok).SetBeloeb(person, 1, delaar);
  cd::BeregnHelaarsBeloebFelt(feltNr, cd::BeloebBlok(blok), b_.Stamdata, person);
  return cd::BeloebBlok(blok).Beloeb(person, 2);
}

void UdlandUnderform::Genberegn(int raekke, int kolonne) {
  const int p = kolonne < 5 ? 1 : 2;
  UdlandRaekke& r = raekker_[Ix(raekke - 1)];
  const std::size_t d = Ix(2 * (p - 1));
  // For a converting person only an edit of the part-year cell derives the full-year amount, so a
  // full-year amount typed in column 4 or 7 is kept. For others the full-year cell follows the
  // part-year cell.
  if ((kolonne == 3 || kolonne == 6) && Delaar(p) && r.CelleArt != kCelleTom)
    r.Beloeb[d + 1] = HelaarsVaerdi(r.FeltNr, p, r.Beloeb[d]);
  else if (!Delaar(p))
    r.Beloeb[d + 1] = r.Beloeb[d];
  // The grid must be written before VisGitter reloads it from the block, or the edit would be
  // lost. The derived amounts are computed in between so that the reload shows them.
  GemGitter();
  BeregnAfledte();
  VisGitter();
  if (BeregningIkkeAktuel) BeregningIkkeAktuel();
}

// Returns 0 when no row holds the field.
int UdlandUnderform::RaekkeMedFelt(std::size_t felt) const {
  for (std::size_t i = 0; i < raekker_.size(); ++i)
    if (raekker_[i].Felt == felt) return static_cast<int>(i) + 1;
  return 0;
}

bool UdlandUnderform::KontrollerDatoer() {
  for (int p = 1; p <= 2; ++p)
    for (int i = 0; i < 2; ++i) {
      int d = 0, m = 0, y = 0;
      const std::string& t = Datoer[Ix(p - 1)][Ix(i)];
      // Surrounding spaces are ignored, and a text that is blank or no date stops the check.
      const auto a = t.find_first_not_of(' ');
      if (a != std::string::npos && base::StrToDMY(t.substr(a, t.find_last_not_of(' ') - a + 1), d, m, y)) continue;
      VisDatoFormatFejl("2014");
      // The cursor goes to grid row 2 or 3, so a form using this check must have its period rows
      // there.
      Markoer = {2 + i, p == 1 ? 3 : 6};
      return false;
    }
  return true;
}

// Asks once, even if both persons have a contribution above zero and nothing entered as withheld;
// person 2 then gets the cursor. True means go on; false means the user wants to enter the amount,
// and the cursor is already on its row.
bool UdlandUnderform::SpoergSkiftetBoAMBidrag(std::size_t bidrag, std::size_t indeholdt) {
  const cd::StamdataRecType& sd = b_.Stamdata;
  int person = 0;
  for (int p = 1; p <= 2; ++p)
    if (ErAfdoedMedSkiftetBo(p, sd.DodPerson(), sd.DodSkifte()) && Blok().Beloeb(bidrag, p, 1) > 0 &&
        Blok().Beloeb(indeholdt, p, 1) == 0)
      person = p;
  if (person == 0) return true;
  const platform::Answer svar = platform::userInteraction().ask(
      platform::MessageKind::Information, platform::applicationTitle(),
      "Når der er tale om skiftet bo, og der er arbejdsmarkedsbidragspligtige\r\nindkomster, skal man huske at "
      "indtaste de faktisk indeholdte bidrag\r\ni de særlige indtastningsfelter hertil. Vil du indtaste beløbet nu?",
      platform::Yes | platform::No, platform::Answer::Yes);
  if (svar != platform::Answer::Yes) return true;
  Markoer = {RaekkeMedFelt(indeholdt), person == 1 ? 3 : 6};
  return false;
}

// Both persons are filled in although the dialog edits one, because BlokTilFelt writes both back.
// The two methods must cover the same slots, or the other person's values would be replaced by
// whatever the block started with.
void UdlandUnderform::FeltTilBlok(const UdlandRaekke& r, cd::Blok48& blok) const {
  cd::BeloebBlok b(blok);
  for (int p = 1; p <= 2; ++p) {
    b.SetBeloeb(p, 1, Blok().Beloeb(r.Felt, p, 1));
    b.SetBeloeb(p, 2, Blok().Beloeb(r.Felt, p, 2));
    if (r.Pos != kIntetFelt) b.SetOrd(p, 1, static_cast<std::uint32_t>(Blok().PersonHeltal(r.Pos, p)));
  }
}

void UdlandUnderform::BlokTilFelt(const cd::Blok48& blok, UdlandRaekke& r) {
  const cd::ConstBeloebBlok b(blok);
  for (int p = 1; p <= 2; ++p) {
    Blok().SetBeloeb(r.Felt, p, 1, b.Beloeb(p, 1));
    Blok().SetBeloeb(r.Felt, p, 2, b.Beloeb(p, 2));
    if (r.Pos != kIntetFelt) Blok().SetPersonHeltal(r.Pos, p, static_cast<std::int32_t>(b.Ord(p, 1)));
  }
}

void UdlandUnderform::Boks(int raekke, int kolonne) {
  if (raekke < 1 || raekke > static_cast<int>(raekker_.size()) || (kolonne != 2 && kolonne != 5)) return;
  UdlandRaekke& r = raekker_[Ix(raekke - 1)];
  const int p = kolonne == 2 ? 1 : 2;
  if (r.Dialog == UdlandLinjeDialog::Ingen || r.Boks[Ix(p - 1)] == kBoksUden || !LinjeAabner) return;
  if (p == 2 && !person2_) return;
  InitPerioder();
  // FeltTilBlok reads from the component's block, so what stands in the grid has to be written
  // there first.
  GemGitter();
  UdlandLinjeAnmodning a;
  a.Dialog = r.Dialog;
  // The list belongs to the clone, so what the dialog does to it reaches the customer only through
  // Ok.
  a.Linjer = klon_->Liste(komponent_, p, r.Liste);
  a.Person = p;
  a.Delaar = Delaar(p);
  a.NogenDelaar = nogenDelaar_;
  a.FeltNr = r.FeltNr;
  a.Tekst = r.Tekst;
  a.HalvLempelse = komponent_ == 2 ? 1 : 0;
  FeltTilBlok(r, a.Blok);
  if (a.Linjer == nullptr) return;
  // No value means the dialog was given up and the row is left alone. Otherwise the value tells
  // whether the person now has lines, which decides the box.
  if (const std::optional<bool> svar = LinjeAabner(a)) {
    BlokTilFelt(a.Blok, r);
    r.Boks[Ix(p - 1)] = *svar ? kBoksLinjer : kBoksIngen;
    aendret_ = true;
    // The grid must take over the dialog's amounts before Genberegn, which starts from the grid
    // and would otherwise write the old ones back over them.
    VisGitter();
    Genberegn(raekke, p == 1 ? 3 : 6);
  }
  // The box may have changed, so the amount cells are locked or opened to match.
  CelleRegler(r);
}

// Finds the row for an error number, first as a row's own Fejl and then among FlereFejl. With
// person 2, a deduction row whose Beloeb[2] is 0 is passed over, since it cannot have caused the
// error. Without a match the cursor gets row 1.
int UdlandUnderform::FejlRaekke(std::int32_t fejl, int person) const {
  for (std::size_t i = 0; i < raekker_.size(); ++i)
    if (raekker_[i].Fejl == fejl) return static_cast<int>(i) + 1;
  for (std::size_t i = 0; i < raekker_.size(); ++i) {
    const UdlandRaekke& r = raekker_[i];
    if (std::find(r.FlereFejl.begin(), r.FlereFejl.end(), fejl) == r.FlereFejl.end()) continue;
    if (r.Fradrag && person != 0 && r.Beloeb[Ix(2 * (person - 1))] == 0) continue;
    return static_cast<int>(i) + 1;
  }
  return 1;
}

// The lines are copied to the customer only after both checks pass, so a refused OK leaves the
// customer's lists as they were and the form can go on with its copies.
bool UdlandUnderform::Ok() {
  if (BeregningIkkeAktuel) BeregningIkkeAktuel();
  if (!FoerKontrol()) return false;
  if (!Kontroller()) return false;
  afleveret_ = true;
  klon_->CopyTo(kunde_);
  return true;
}

// Returns 0 when the changes were to be kept but OK was refused, 1 after a passed OK and 2 after a
// cancel. On a cancel the block is put back and the clone is not copied, so the customer's lists
// stay untouched.
int UdlandUnderform::Annuller() {
  if (aendret_ && platform::userInteraction().ask(platform::MessageKind::Information, platform::applicationTitle(),
                                                  "Data er ændret. Ønsker du at beholde ændringer?",
                                                  platform::Yes | platform::No,
                                                  platform::Answer::Yes) == platform::Answer::Yes)
    return Ok() ? 1 : 0;
  // The component as it was when the form opened.
  std::copy(gemtBlok_.begin(), gemtBlok_.end(),
            kopi_.Range(cd::UdlandRecType::BlokStart(komponent_), gemtBlok_.size()).begin());
  return 2;
}

bool UdlandUnderform::Nulstil() {
  if (platform::userInteraction().ask(platform::MessageKind::Information, platform::applicationTitle(),
                                      NulstilSpoergsmaal(), platform::Yes | platform::No,
                                      platform::Answer::No) != platform::Answer::Yes)
    return false;
  Markoer = {Markoer.first, 0};
  for (UdlandRaekke& r : raekker_) {
    r.Beloeb.fill(0);
    if (r.Boks[0] == kBoksLinjer || r.Boks[1] == kBoksLinjer) {
      r.Boks = {kBoksIngen, kBoksIngen};
      // Without lines the amount cells can be typed in again, so their locks are worked out anew.
      CelleRegler(r);
    }
  }
  for (int p = 1; p <= 2; ++p) {
    for (const UdlandRaekke& r : raekker_) {
      if (r.Pos != kIntetFelt) Blok().SetPersonHeltal(r.Pos, p, 0);
      // Clears the clone's lists, not the customer's, so Annuller can still drop the reset.
      if (r.Liste >= 0)
        if (cd::TSSpcFelt0Obj* l = klon_->Liste(komponent_, p, r.Liste)) l->Clear();
    }
    NulstilForm(p);
  }
  // Writes the zeroed amounts into the block; without it the reload below would bring the old
  // amounts back.
  GemGitter();
  EfterNulstil();
  VisGitter();
  aendret_ = true;
  Markoer = {Markoer.first, 3};
  return true;
}

void UdlandUnderform::AfleverUdlandRecord(cd::UdlandRecType& ud) const { ud = kopi_; }

}  // namespace quarel::tax_forms
