/*
 * Runs an input window of the tax return from a definition that supplies its pages and rows. Each
 * row holds two copies of its 48-byte field block, the shown one and the one last loaded. Opret
 * builds the rows, recalculates and loads them. An edit lands in the shown copy, ErAendret
 * compares it with the loaded one, and EfterRedigering writes every row back, recalculates, loads
 * again and redraws. KontrollerVedAfslut decides whether the window may close, and otherwise tries
 * to point at the cell concerned. Editing and sub-specification work on the active page, row and
 * column, which must be set first.
 */
#include "tax_forms/input/input_vindue.h"

#include <algorithm>

#include "base/konto_tekster.h"
#include "base/numbers.h"
#include "customer_data/felt_katalog.h"
#include "platform/user_interaction.h"
#include "tax_calc/checks/check_cells.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/sums/beregn_summer.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_forms/input/konto_tekst.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

double Kroner(double beloeb) { return base::RoundDecimals(0, beloeb); }

// The part-year (1) or whole-year (2) column of the person in the block.
int DelAf(int kolonne) { return KolonneNrForTabelKolonne(kolonne); }

}  // namespace

// The block is not looked up here but when TilfoejRaekke calls the returned function with the
// window's calculation, so a row definition can be made without one.
BlokReference FeltBlok(cd::FeltKode kode) {
  return [kode](tax_calc::Beregning& b) { return b.SkatRec.FeltBlok(kode); };
}

// SkrivTilbage copies a row's shown values into its sum group just as into a field;
// StandardGenberegn then clears and refills the sums, so the written values do not last past it.
BlokReference SumBlok(int gruppe) {
  return [gruppe](tax_calc::Beregning& b) { return b.Summer.Gruppe(gruppe); };
}

RaekkeDef NyRaekke(std::int16_t noegle, std::string felt, std::string rb, RaekkeArt art, std::int16_t underspec,
                   std::int32_t hjaelp, BlokReference blok) {
  RaekkeDef d;
  d.Noegle = noegle;
  d.FeltTekst = std::move(felt);
  d.RbTekst = std::move(rb);
  d.Art = art;
  d.UnderspecFelt = underspec;
  d.Hjaelp = hjaelp;
  d.Blok = std::move(blok);
  return d;
}

// Pairs each key with error number 50000 + key, the form def_.FejlTabel is searched in: key 1234
// gives {51234, 1234}. The number has 16 bits, so keys must lie between 0 and 15535.
std::vector<FejlRaekke> FortegnsFejl(std::initializer_list<std::int16_t> felter) {
  std::vector<FejlRaekke> ud;
  for (std::int16_t f : felter) ud.push_back({static_cast<std::uint16_t>(50000 + f), f});
  return ud;
}

void StandardGenberegn(tax_calc::Beregning& b) {
  // BeregnSummer computes each present person's columns (BeregnPersonKolonne, BeregnFradragsLofter)
  // itself, after clearing the sums; running them once more before it would change nothing.
  tax_calc::BeregnSummer(b);
}

// Only stores what it is given; no rows exist and no text file is opened until Opret has run.
InputVindue::InputVindue(InputVindueDefinition definition, tax_calc::Beregning& b, VindueMiljoe miljoe,
                         std::uint8_t layout)
    : SkatIndVindue(std::move(miljoe)), KontoTekstFil(SkaermTekstFil()), def_(std::move(definition)), b_(b) {
  LayoutFlag = layout;
}

// Both look-ups are checked: an index past the end throws std::out_of_range, and so does a
// negative one, which the cast turns into a huge number. Callers that may meet an empty page
// therefore compare the active row with the page size first.
InputVindue::Raekke& InputVindue::RaekkeAt(int side, int raekke) {
  return sider_.at(static_cast<std::size_t>(side)).at(static_cast<std::size_t>(raekke));
}

const InputVindue::Raekke& InputVindue::RaekkeAt(int side, int raekke) const {
  return sider_.at(static_cast<std::size_t>(side)).at(static_cast<std::size_t>(raekke));
}

// Builds the window and answers false, after a message, when the caption file cannot be used. The
// old pages are cleared only once that file is open, so a failed call leaves sider_ as it was.
bool InputVindue::Opret() {
  AendretFlag = false;
  UnderspecAaben = false;
  KontrolPaakraevet = true;
  Lukker = false;
  // Has to come before the rows are built, because which cells TilfoejRaekke closes depends on who
  // exists and who is converted to a whole year.
  InitPersoner(true);
  InitKolonneOverskrifter(overskrifter_);
  // KolonneTekst exchanges the two cell texts under the same condition; headings and cells must
  // change places together.
  if (RbIFeltKolonne()) std::swap(overskrifter_[kKolFelt], overskrifter_[kKolRb]);
  // A window of one person replaces all nine headings by its own, and when it gives none, only the
  // caption column gets one.
  if (def_.EnPerson != 0) {
    overskrifter_ = def_.EnPersonOverskrifter;
    if (std::ranges::all_of(overskrifter_, [](const std::string& o) { return o.empty(); }))
      overskrifter_[kKolTekst] = "Tekst";
  }

  base::KtRec tekster(KontoTekstFil);
  // The two failures reach the user differently: a false answer gives the not-found text with the
  // file's name, while a damaged file throws and its own message is shown.
  try {
    if (!base::AabnKontoTekstFil(tekster)) {
      platform::userInteraction().showMessage(platform::MessageKind::Error, "",
                                              KontoTekstIkkeFundetTekst(KontoTekstFil));
      return false;
    }
  } catch (const base::EKontoTekstFilBeskadiget& e) {
    platform::userInteraction().showMessage(platform::MessageKind::Error, "", e.what());
    return false;
  }
  sider_.clear();
  const std::vector<std::vector<RaekkeDef>> tabeller = def_.Raekker ? def_.Raekker(*this)
                                                                     : std::vector<std::vector<RaekkeDef>>{};
  // There is at least one page, and a title without a table gets an empty page. With 2 tables and
  // 3 titles there are 3 pages while raekkeSider_ is 2, so page index 2 has no rows.
  sider_.resize(std::max({tabeller.size(), def_.SideTitler.size(), std::size_t{1}}));
  raekkeSider_ = static_cast<int>(std::max(tabeller.size(), std::size_t{1}));
  for (std::size_t side = 0; side < tabeller.size(); ++side)
    for (const RaekkeDef& def : tabeller[side]) TilfoejRaekke(static_cast<int>(side), def, &tekster);
  base::LukKontoTekstFil(tekster);

  // TilfoejRaekke has already loaded each row, but from blocks not yet recalculated, so the rows
  // are read once more after the calculation.
  Genberegn();
  HentData();
  aktivSide_ = 0;
  aktivRaekke_ = 0;
  // The cursor starts in the first row that takes amounts, below any heading.
  const std::vector<Raekke>& foerste = sider_.front();
  // Stops at the last row even if that is a heading too: a page of three headings leaves the
  // cursor on index 2, and an empty page leaves it on 0.
  while (aktivRaekke_ + 1 < static_cast<int>(foerste.size()) &&
         foerste[static_cast<std::size_t>(aktivRaekke_)].Vist.Attr.Art == RaekkeArt::Tekst)
    ++aktivRaekke_;
  aktivKolonne_ = def_.EnPerson == 0 && PersonSkjult(1) ? kKolP2Del : kKolP1Del;
  return true;
}

std::string InputVindue::Titel() const { return OverfoertTekst(def_.Titel, Regnskabskobling()); }

// Either reason is enough to hide the person; the definition's test is asked only when the
// person's record does not already do so.
bool InputVindue::PersonSkjult(int person) const {
  return b_.Stamdata.PersonAfdoedSkiftetBo(person) || (def_.SkjulPerson && def_.SkjulPerson(*this, person));
}

bool InputVindue::ErSlutskat() const { return tax_calc::HentBeregningstype(b_) == tax_calc::Slutskat; }

bool InputVindue::Regnskabskobling() const { return tax_calc::RegnskabsmodulIBrug(b_.Kontroltjenester); }

// A footer text in the definition takes person 1's place and leaves person 2's empty. Otherwise
// the text is built from the period, for example "Person 2: 184 dage."
std::string InputVindue::PersonDageTekst(int person) const {
  if (!def_.Bundtekst.empty()) return person == 1 ? def_.Bundtekst : std::string();
  return "Person " + std::to_string(person) + ": " + std::to_string(cd::PeriodeDage(person, b_.Stamdata)) +
         " dage.";
}

std::string InputVindue::KolonneTekst(int side, int raekke, int kolonne) const {
  const RaekkeEtiket& e = RaekkeAt(side, raekke).Etiket;
  if (kolonne == kKolFelt) return RbIFeltKolonne() ? e.RbTekst : e.FeltTekst;
  if (kolonne == kKolRb) return RbIFeltKolonne() ? e.FeltTekst : e.RbTekst;
  return {};
}

// The definition's hook runs last and can overrule the row's attributes, including write
// protection. Rediger goes by this result, whereas a drop in a window of two persons goes by the
// attributes alone.
CelleUdseende InputVindue::Udseende(int side, int raekke, int kolonne) const {
  CelleUdseende u;
  CelleFarver(kolonne, RaekkeAt(side, raekke).Vist.Attr, u);
  if (def_.EgetUdseende) def_.EgetUdseende(*this, side, raekke, kolonne, u);
  return u;
}

bool InputVindue::BoksVist(int side, int raekke, int kolonne) const {
  bool synlig = true;
  CelleAdgang(kolonne, RaekkeAt(side, raekke).Vist.Attr, synlig);
  return synlig;
}

// Says whether the cell shows an amount, not whether it takes one; Rediger tests write protection
// separately. Rows with key 0 have no amount cells.
bool InputVindue::ErBeloebsCelle(int side, int raekke, int kolonne) const {
  const Raekke& r = RaekkeAt(side, raekke);
  // A window of one person shows a computed amount in a cell that takes no entry too (closed).
  return CelleNr(kolonne) != 0 && r.Noegle != 0 && !r.ErValg() && !r.ErTekst() &&
         r.Vist.Attr.Art != RaekkeArt::Tekst && VisesICelle(r, kolonne);
}

// A choice has one value per person, so only columns 3 and 6 can hold it, never the whole-year
// columns 4 and 7.
bool InputVindue::ErValgCelle(int side, int raekke, int kolonne) const {
  const Raekke& r = RaekkeAt(side, raekke);
  return r.ErValg() && (kolonne == kKolP1Del || kolonne == kKolP2Del) && VisesICelle(r, kolonne);
}

bool InputVindue::ErTekstCelle(int side, int raekke, int kolonne) const {
  const Raekke& r = RaekkeAt(side, raekke);
  return r.ErTekst() && (kolonne == kKolP1Del || kolonne == kKolP2Del) && VisesICelle(r, kolonne);
}

// In a window of one person, columns below 5 belong to cell 1 and the rest to cell 2, so column 3
// asks for cell 1 and column 6 for cell 2. Windows of two persons show every cell.
bool InputVindue::VisesICelle(const Raekke& r, int kolonne) const {
  if (def_.EnPerson == 0) return true;
  return HarEnPersonCelle(r.Visning, kolonne < kKolBoks2 ? 1 : 2);
}

void InputVindue::SaetAktivCelle(int side, int raekke, int kolonne) {
  aktivSide_ = side;
  aktivRaekke_ = raekke;
  aktivKolonne_ = kolonne;
}

// Person 1 always counts as present, person 2 only when the calculation has two persons. Without
// medOmregning both conversion flags end up cleared, whatever they were before.
void InputVindue::InitPersoner(bool medOmregning) {
  if (miljoe_.KundeFilSti) KundeFilNavn = miljoe_.KundeFilSti();
  findes_ = {true, tax_calc::kontrol::AntalPersoner(b_) == 2};
  omregnet_ = {};
  if (!medOmregning) return;
  for (int p = 1; p <= 2; ++p) omregnet_[Idx(p)] = findes_[Idx(p)] && cd::ErHelaarsOmregning(p, b_.Stamdata);
}

// A test in the definition replaces the catalogue's answer altogether; the two are not combined.
bool InputVindue::UdenOmregning(int person, std::int16_t noegle) const {
  if (def_.UdenOmregning) return def_.UdenOmregning(*this, person, noegle);
  return cd::ErFeltUdenOmregning(person, static_cast<std::uint16_t>(noegle), b_.Stamdata);
}

// Adds one row in a fixed order: label, kind, sub-specification flags, cell access, then the
// values. Each step uses the results of earlier ones. It throws when the page already holds
// Kapacitet rows, and accepts a null text file, in which case only fixed captions give a label.
void InputVindue::TilfoejRaekke(int side, const RaekkeDef& def, base::KtRec* tekster) {
  std::vector<Raekke>& raekker = sider_.at(static_cast<std::size_t>(side));
  if (static_cast<int>(raekker.size()) >= def_.Kapacitet)
    throw base::Exception("InputVindue.TilfoejRaekke: more rows than the page holds");
  Raekke r;
  r.Noegle = def.Noegle;
  r.UnderspecFelt = def.UnderspecFelt;
  r.Hjaelp = def.Hjaelp;
  r.Valg = def.Valg;
  r.Tekst = def.Tekst;
  r.KolonneTekster = def.KolonneTekster;
  r.Indtastning = def.Indtastning;
  r.Visning = def.Visning;

  // A fixed caption stands in for a text number; a key whose text is missing leaves the row unlabelled.
  std::string tekst = def.Overskrift;
  bool fundet = !tekst.empty() || def.Noegle == 0;
  if (tekst.empty() && def.Noegle != 0 && tekster != nullptr) fundet = base::LaesKontoTekst(*tekster, def.Noegle, tekst);
  // Text number 0 means an empty label, so a fixed caption is passed with number 1. That way a row
  // with key 0 can still show its caption.
  if (fundet) SaetRaekkeEtiket(def.Overskrift.empty() ? def.Noegle : 1, def.FeltTekst, tekst, r.Etiket, def.RbTekst);

  RaekkeArt art = def.Art;
  bool tilladt = def.UnderspecFelt != 0 && !def.UdenBoks;
  // Keys listed as exceptions keep their kind and box even when the accounting module supplies the
  // amounts. For the others this may change both art and tilladt, so it must come before the flags
  // and the switch that read them.
  if (std::ranges::find(def_.UndtagneNoegler, def.Noegle) == def_.UndtagneNoegler.end())
    LaasOverfoertKolonne(Regnskabskobling(), art, tilladt);
  RaekkeAttributter& a = r.Indlaest.Attr;
  const HarLinjerFn harLinjer = [this](int felt, int person) {
    return HarLinjer(static_cast<std::int16_t>(felt), person);
  };
  // The flags are needed before the switch, which closes the cells of a person who has lines. A
  // row without a sub-specification field has tilladt false and gets flag 2 for both persons.
  SaetUnderspecFlag(tilladt, def.UnderspecFelt, harLinjer, a.Underspec[0], a.Underspec[1]);
  // The block is resolved once and kept with the row; a row without one uses its own bytes in
  // egen_ instead.
  if (def.Blok) r.blok_ = def.Blok(b_);
  r.synlig_ = def.Synlig;

  a.Art = art;
  switch (art) {
    case RaekkeArt::Beloeb:
      if (def_.EnPerson != 0) {
        EnPersonCeller(a, def, tilladt);
        break;
      }
      // Everything is opened first and then closed selectively. If person 1 has lines and person
      // 2's field is not converted, cells 1, 2 and 4 end up closed and only cell 3 stays open.
      AabenAlleCeller(a);
      if (a.Underspec[0] == kHarLinjer) LukP1Celler(a);
      if (a.Underspec[1] == kHarLinjer) LukP2Celler(a);
      if (NogenOmregnet())
        for (int p = 1; p <= 2; ++p)
          if (UdenOmregning(p, r.Noegle)) LukPersonKol2(a, p);
      break;
    case RaekkeArt::Lukket:
    case RaekkeArt::Tekst: LukAlleCeller(a); break;
    case RaekkeArt::Overfoert: MarkerOverfoerteCeller(a, true, true); break;
  }
  // A choice or a text has no whole-year value: those cells stay empty and closed.
  if (r.ErValg() || r.ErTekst())
    for (int p = 1; p <= 2; ++p) LukPersonKol2(a, p);
  // HentRaekke reads values and leaves the shown attributes alone, so they are copied here.
  r.Vist.Attr = a;
  HentRaekke(r);
  raekker.push_back(std::move(r));
}

// Fills both copies from the calculation. The shown copy keeps decimals while the loaded one is
// rounded: 1250.60 is held as 1250.60 and 1251, which is why ErAendret rounds both sides before
// comparing.
void InputVindue::HentRaekke(Raekke& r) {
  const std::span<const std::uint8_t, cd::kBlok48> kilde = r.blok_ ? r.blok_->Bytes() : std::span(r.egen_);
  std::ranges::copy(kilde, r.Vist.Blok.begin());
  const cd::BeloebBlok vist(r.Vist.Blok);
  // A field with one value for the whole year shows the part-year amount in the closed whole-year cell.
  if (def_.EnPerson == 0 && NogenOmregnet() && r.Indlaest.Attr.Art == RaekkeArt::Beloeb)
    for (int p = 1; p <= 2; ++p)
      if (UdenOmregning(p, r.Noegle)) vist.SetBeloeb(p, 2, vist.Beloeb(p, 1));
  // Taken after the whole-year cells have been filled in, so that an amount placed there by the
  // loop above is in both copies and does not look like an edit.
  KopierAfrundetFeltblok(r.Vist.Blok, r.Indlaest.Blok);
  if (r.Valg && r.Valg->Hent)
    for (int p = 1; p <= 2; ++p) r.Indlaest.Valg[Idx(p)] = r.Valg->Hent(b_, p);
  r.Vist.Valg = r.Indlaest.Valg;
  if (r.Tekst && r.Tekst->Hent)
    for (int p = 1; p <= 2; ++p) {
      const std::string& vistTekst = r.Vist.Tekster[Idx(p)];
      // A shown text that the row refuses stays on the screen through a reload so the user can go
      // on mending it; the loaded copy still takes the stored text.
      const bool venter = r.Tekst->Gyldig && !r.Tekst->Gyldig(vistTekst);
      r.Indlaest.Tekster[Idx(p)] = r.Tekst->Hent(b_, p);
      if (!venter) r.Vist.Tekster[Idx(p)] = r.Indlaest.Tekster[Idx(p)];
    }
  // Visibility is decided from the shown block, so it has to follow the loading and can change
  // after every recalculation.
  r.Skjult = r.synlig_ && !r.synlig_(*this, r.Vist.Blok);
}

// Writes every row of every page, not just the active one, and makes the loaded copies match. Each
// row writes its whole 48-byte block, so anything computed into a block since the last load is
// overwritten.
void InputVindue::SkrivTilbage() {
  for (std::vector<Raekke>& side : sider_) {
    for (Raekke& r : side) {
      r.Indlaest.Attr = r.Vist.Attr;
      r.Indlaest.Valg = r.Vist.Valg;
      // A refused text goes neither into the loaded copy nor, further down, into the calculation,
      // so the last accepted one is kept.
      for (int p = 1; p <= 2; ++p)
        if (!r.Tekst || !r.Tekst->Gyldig || r.Tekst->Gyldig(r.Vist.Tekster[Idx(p)]))
          r.Indlaest.Tekster[Idx(p)] = r.Vist.Tekster[Idx(p)];
      KopierAfrundetFeltblok(r.Vist.Blok, r.Indlaest.Blok);
      const std::span<std::uint8_t, cd::kBlok48> maal = r.blok_ ? r.blok_->Bytes() : std::span(r.egen_);
      std::ranges::copy(r.Vist.Blok, maal.begin());
      // Choices and texts are stored only for a person who is present, while the amount block
      // above is written for both persons regardless.
      if (r.Valg && r.Valg->Gem)
        for (int p = 1; p <= 2; ++p)
          if (findes_[Idx(p)]) r.Valg->Gem(b_, p, r.Vist.Valg[Idx(p)]);
      if (r.Tekst && r.Tekst->Gem)
        for (int p = 1; p <= 2; ++p)
          if (findes_[Idx(p)] && (!r.Tekst->Gyldig || r.Tekst->Gyldig(r.Vist.Tekster[Idx(p)])))
            r.Tekst->Gem(b_, p, r.Vist.Tekster[Idx(p)]);
    }
  }
  if (def_.EfterSkrivTilbage) def_.EfterSkrivTilbage(*this);
}

void InputVindue::HentData() {
  for (std::vector<Raekke>& side : sider_) {
    for (Raekke& r : side) {
      HentRaekke(r);
      // Shown attributes are reset from the loaded ones, so an access change made to the shown
      // copy alone would vanish here. SaetPersonCeller and OpdaterCelleAdgang therefore change
      // both copies.
      r.Vist.Attr = r.Indlaest.Attr;
    }
  }
  if (def_.EfterHentData) def_.EfterHentData(*this);
}

void InputVindue::Genberegn() {
  if (def_.Genberegn)
    def_.Genberegn(*this);
  else
    StandardGenberegn(b_);
}

// More than a test: it may call the definition's VedAendring, redraw, and mark the customer as
// modified. It stores no value; the caller runs EfterRedigering when the answer is true.
bool InputVindue::ErAendret() {
  if (CelleNr(aktivKolonne_) == 0 || sider_.empty() || aktivRaekke_ >= static_cast<int>(Side(aktivSide_).size()))
    return false;
  Raekke& r = RaekkeAt(aktivSide_, aktivRaekke_);
  const int p = PersonForTabelKolonne(aktivKolonne_);
  bool aendret = false;
  bool afvist = false;
  if (r.ErValg()) {
    aendret = ErValgCelle(aktivSide_, aktivRaekke_, aktivKolonne_) && r.Vist.Valg[Idx(p)] != r.Indlaest.Valg[Idx(p)];
  } else if (r.ErTekst()) {
    const std::string& tekst = r.Vist.Tekster[Idx(p)];
    // A text the row refuses is never stored, so it differs from the loaded one until it is mended.
    afvist = r.Tekst->Gyldig && !r.Tekst->Gyldig(tekst);
    aendret = ErTekstCelle(aktivSide_, aktivRaekke_, aktivKolonne_) && tekst != r.Indlaest.Tekster[Idx(p)] &&
              !(afvist && tekst == r.AfvistTekst[Idx(p)]);
  } else {
    const cd::ConstBeloebBlok vist(std::span<const std::uint8_t, cd::kBlok48>(r.Vist.Blok));
    const cd::ConstBeloebBlok indlaest(std::span<const std::uint8_t, cd::kBlok48>(r.Indlaest.Blok));
    const auto [bp, del] = BlokCelle(aktivKolonne_);
    // Compared in whole kroner: 1250.40 typed over a loaded 1250 is no change, while 1251 is.
    aendret = Kroner(vist.Beloeb(bp, del)) != Kroner(indlaest.Beloeb(bp, del));
  }
  // The definition is asked before anything is marked, so a change it turns down leaves the
  // customer unmodified.
  if (aendret && def_.VedAendring) {
    aendret = def_.VedAendring(*this, aktivSide_, aktivRaekke_, aktivKolonne_);
    // A change the window refused was put back: the screen shows the kept value again.
    if (!aendret) Vis();
  }
  // Remembers a refused text so that it is reported once. The first time the user leaves the cell
  // the text counts as a change and is kept here; the next time it equals AfvistTekst and the
  // answer is false. An accepted text clears the memory.
  if (r.ErTekst() && (aendret || !afvist)) r.AfvistTekst[Idx(p)] = afvist ? r.Vist.Tekster[Idx(p)] : std::string();
  if (aendret) {
    if (miljoe_.SetModified) miljoe_.SetModified(true);
    AendretFlag = true;
  }
  return aendret;
}

// The common path after any change: derive the whole-year amount, write back, recalculate, load,
// redraw. With fraDialog the derivation is skipped, so amounts handed back by a dialog stay as
// they are.
void InputVindue::EfterRedigering(bool fraDialog) {
  const int p = aktivKolonne_ < kKolBoks2 ? 1 : 2;
  bool skrevet = false;
  if (!sider_.empty() && aktivRaekke_ < static_cast<int>(Side(aktivSide_).size())) {
    Raekke& r = RaekkeAt(aktivSide_, aktivRaekke_);
    if (!fraDialog && !r.ErValg() && !r.ErTekst() && def_.EnPerson == 0) {
      const cd::BeloebBlok blok = r.VistBlok();
      // For a converted person only a part-year entry leads to a computed whole-year amount; one
      // typed in the whole-year column is kept as typed.
      if ((aktivKolonne_ == kKolP1Del || aktivKolonne_ == kKolP2Del) && Omregnet(p) && r.Noegle != 0) {
        // A group routine has written back and computed fields the rows show: writing the shown copies
        // once more would undo it.
        skrevet = def_.Helaarsgruppe && def_.Helaarsgruppe(*this, p, r.Noegle);
        if (!skrevet) cd::BeregnHelaarsBeloebFelt(static_cast<std::uint16_t>(r.Noegle), blok, b_.Stamdata, p);
      }
      // Without conversion both amounts are the same: 10,000 typed in column 3 is also stored as
      // person 1's whole-year amount.
      if (!Omregnet(p)) blok.SetBeloeb(p, 2, blok.Beloeb(p, 1));
    }
  }
  if (!skrevet) SkrivTilbage();
  Genberegn();
  HentData();
  Vis();
  KontrolPaakraevet = true;
  if (miljoe_.BeregningIkkeAktuel) miljoe_.BeregningIkkeAktuel();
}

void InputVindue::GemData() {
  SkrivTilbage();
  const bool gemt = !miljoe_.GemKundeData || miljoe_.GemKundeData();
  if (miljoe_.SetModified) miljoe_.SetModified(true);
  // The change flag survives a failed save. With no save callback the write-back alone counts as
  // saved.
  AendretFlag = !gemt;
}

// Gives the first match in page and row order. Key 0 would match the first row without a key, so
// PlacerVedFejl treats 0 as no row before calling.
std::optional<RaekkePlads> InputVindue::FindRaekke(std::int16_t noegle) const {
  for (std::size_t s = 0; s < sider_.size(); ++s)
    for (std::size_t r = 0; r < sider_[s].size(); ++r)
      if (sider_[s][r].Noegle == noegle) return RaekkePlads{static_cast<int>(s), static_cast<int>(r)};
  return std::nullopt;
}

// The definition's own test comes first and sees any field number. Otherwise only fields 1 to 9999
// can have lines, part 1 is counted by AntalLinjer and other parts by AntalLinjerIDel, and an
// unset counter means no lines.
bool InputVindue::HarLinjer(std::int16_t felt, int person, int del) const {
  if (def_.HarLinjer) return def_.HarLinjer(*this, felt, person, del);
  if (felt <= 0 || felt > 9999) return false;
  if (del == 1) return b_.Kunde.AntalLinjer && b_.Kunde.AntalLinjer(cd::FeltKode(felt), person) > 0;
  return b_.Kunde.AntalLinjerIDel && b_.Kunde.AntalLinjerIDel(cd::FeltKode(felt), person, del) > 0;
}

// Maps a table column to person and amount in the block. With two persons column 6 is {2, 1}; in a
// window of person 1 the same column is {1, 2}, since both visible columns belong to that person.
std::pair<int, int> InputVindue::BlokCelle(int kolonne) const {
  if (def_.EnPerson != 0) return {def_.EnPerson, kolonne >= kKolBoks2 ? 2 : 1};
  return {PersonForTabelKolonne(kolonne), DelAf(kolonne)};
}

// Here the two Underspec entries stand for the window's two cells, not for two persons. Cell 2 is
// amount cell 3 of the attributes: a row that takes entries in cell 1 only gets box flag 2 for the
// second and cells 2, 3 and 4 closed.
void InputVindue::EnPersonCeller(RaekkeAttributter& a, const RaekkeDef& def, bool tilladt) const {
  AabenAlleCeller(a);
  // Columns 4 and 7 are not shown.
  LukCelle(a, 2);
  LukCelle(a, 4);
  for (int celle = 1; celle <= 2; ++celle) {
    const bool tager = HarEnPersonCelle(def.Indtastning, celle);
    std::uint8_t& boks = a.Underspec[Idx(celle)];
    boks = tilladt && tager ? (HarLinjer(def.UnderspecFelt, def_.EnPerson, celle) ? kHarLinjer : kIngenLinjer)
                            : kIngenUnderspec;
    if (!tager || boks == kHarLinjer) LukCelle(a, celle == 1 ? 1 : 3);
  }
}

void InputVindue::SaetPersonCeller(Raekke& r, int person, bool aaben, std::uint8_t boks) {
  for (Kopi* k : {&r.Vist, &r.Indlaest}) {
    RaekkeAttributter& a = k->Attr;
    a.Underspec[Idx(person)] = boks;
    if (!aaben) {
      LukPersonCeller(a, person);
      continue;
    }
    AabenPersonCeller(a, person);
    if (NogenOmregnet() && UdenOmregning(person, r.Noegle)) LukPersonKol2(a, person);
  }
}

// Brings the active row's cells into line with its box flags after a sub-specification. Each copy
// goes by its own flag, and an active row must exist, or RaekkeAt throws.
void InputVindue::OpdaterCelleAdgang(int person) {
  Raekke& r = RaekkeAt(aktivSide_, aktivRaekke_);
  for (Kopi* k : {&r.Vist, &r.Indlaest}) {
    RaekkeAttributter& a = k->Attr;
    // One person's window: the box of a column opens or closes that column's cell only.
    if (def_.EnPerson != 0) {
      const int celle = person == 1 ? 1 : 3;
      if (a.Underspec[Idx(person)] == kHarLinjer)
        LukCelle(a, celle);
      else
        AabenCelle(a, celle);
      continue;
    }
    // A computed row with a box (the voluntary payments) stays closed whatever the box says.
    if (a.Underspec[Idx(person)] == kHarLinjer || a.Art != RaekkeArt::Beloeb) {
      LukPersonCeller(a, person);
    } else {
      AabenPersonCeller(a, person);
      if (NogenOmregnet() && UdenOmregning(person, r.Noegle)) LukPersonKol2(a, person);
    }
  }
}

// Turns the person and column of an error or remark into a table column. Person 2, column 2 gives
// 7 when part-year columns are shown and 6 when not. Values other than 2 count as 1.
int InputVindue::KolonneFor(int person, int kolonne) const {
  if (def_.EnPerson != 0) return kolonne == 2 ? kKolP2Del : kKolP1Del;
  const int p = person == 2 ? 2 : 1;
  return TabelKolonneFor(p, NogenOmregnet(), kolonne == 2 ? 2 : 1);
}

// Answers whether the window may close. The check runs before SkrivTilbage, so it sees the values
// last written to the calculation, and only the two accepting outcomes write back.
bool InputVindue::KontrollerVedAfslut() {
  const tax_calc::VinduesKontrol v =
      def_.Kontroller ? def_.Kontroller(*this) : tax_calc::KontrollerVedForladVindue(b_, def_.Omraade);
  switch (v.Udfald) {
    case tax_calc::VinduesUdfald::Godkendt: SkrivTilbage(); return true;
    case tax_calc::VinduesUdfald::GemTrodsFejl:
      SkrivTilbage();
      // The user chose to keep the error, so no new check is asked for until the next edit sets
      // the flag again in EfterRedigering.
      KontrolPaakraevet = false;
      return true;
    case tax_calc::VinduesUdfald::TilFejl: PlacerVedFejl(v.Rapport); return false;
    case tax_calc::VinduesUdfald::TilBemaerkning: break;
  }
  if (def_.KontrolSted) {
    if (const std::optional<KontrolPlads> k = def_.KontrolSted(*this, v.Bem.Nummer, v.Bem.Person)) {
      aktivSide_ = k->Side;
      if (OnPlacerKontrol) OnPlacerKontrol(*k);
      return false;
    }
  }
  const auto bem = std::ranges::find(def_.BemaerkningsTabel, v.Bem.Nummer, &FejlRaekke::FejlNr);
  const std::optional<RaekkePlads> plads =
      bem == def_.BemaerkningsTabel.end() ? std::nullopt : FindRaekke(bem->Noegle);
  // A remark without a row here keeps the current page and row but still moves to the column it
  // names, unlike an error, which then leaves the cursor alone.
  const RaekkePlads hvor = plads.value_or(AktivPlads());
  PlacerMarkoer(hvor.Side, hvor.Raekke, KolonneFor(v.Bem.Person, v.Bem.Kolonne));
  return false;
}

// Looks for the place in order: a control named by the definition, a key from FejlNoegle, then the
// error table. The answer tells whether a place was found.
bool InputVindue::PlacerVedFejl(const tax_calc::KontrolRapport& r) {
  if (def_.KontrolSted) {
    if (const std::optional<KontrolPlads> k = def_.KontrolSted(*this, r.FejlNr, r.Person)) {
      aktivSide_ = k->Side;
      if (OnPlacerKontrol) OnPlacerKontrol(*k);
      return true;
    }
  }
  std::int16_t noegle = def_.FejlNoegle ? def_.FejlNoegle(*this, r) : 0;
  if (noegle == 0) {
    const auto fejl = std::ranges::find(def_.FejlTabel, r.FejlNr, &FejlRaekke::FejlNr);
    if (fejl != def_.FejlTabel.end()) noegle = fejl->Noegle;
  }
  const std::optional<RaekkePlads> plads = noegle == 0 ? std::nullopt : FindRaekke(noegle);
  // An error of a field without a row here, or of the other person in a window of one person, leaves the
  // cursor where it was.
  const bool andenPerson = def_.EnPerson != 0 && (r.Person == 2 ? 2 : 1) != def_.EnPerson;
  if (!plads || andenPerson) return false;
  PlacerMarkoer(plads->Side, plads->Raekke, KolonneFor(r.Person, r.Kolonne));
  return true;
}

void InputVindue::PlacerMarkoer(int side, int raekke, int kolonne) {
  SaetAktivCelle(side, raekke, kolonne);
  if (OnPlacerMarkoer) OnPlacerMarkoer(side, raekke, kolonne);
}

// Another window may have changed the same calculation, so everything is computed and read again.
// Shown amounts and choices not yet written back are replaced by the stored ones.
void InputVindue::Aktiver() {
  if (miljoe_.SaetAktivtVindue) miljoe_.SaetAktivtVindue(def_.VinduesNr);
  Genberegn();
  HentData();
  Vis();
}

// Changes the shown copy only; CelleRedigeret must follow for the amount to be compared and
// stored. Columns without an amount are ignored.
void InputVindue::SaetVistBeloeb(int side, int raekke, int kolonne, double beloeb) {
  if (CelleNr(kolonne) == 0) return;
  const auto [p, del] = BlokCelle(kolonne);
  RaekkeAt(side, raekke).VistBlok().SetBeloeb(p, del, beloeb);
}

void InputVindue::SaetVistValg(int side, int raekke, int person, int indeks) {
  RaekkeAt(side, raekke).Vist.Valg.at(Idx(person)) = indeks;
}

void InputVindue::SaetVistTekst(int side, int raekke, int person, const std::string& tekst) {
  RaekkeAt(side, raekke).Vist.Tekster.at(Idx(person)) = tekst;
}

void InputVindue::CelleRedigeret(int side, int raekke, int kolonne) {
  SaetAktivCelle(side, raekke, kolonne);
  if (ErAendret()) EfterRedigering(false);
}

// False means the cell takes no entry. True does not promise a change: entering the amount already
// there also answers true.
bool InputVindue::Rediger(int side, int raekke, int kolonne, double beloeb) {
  if (!ErBeloebsCelle(side, raekke, kolonne) || Udseende(side, raekke, kolonne).Skrivebeskyttet) return false;
  SaetVistBeloeb(side, raekke, kolonne, beloeb);
  CelleRedigeret(side, raekke, kolonne);
  return true;
}

// Makes the target cell active even when the drop is refused. An accepted amount skips ErAendret,
// so VedAendring is not asked and dropping an equal amount still marks the customer as modified.
bool InputVindue::OverfoerBeloeb(int side, int raekke, int kolonne, double beloeb) {
  SaetAktivCelle(side, raekke, kolonne);
  Raekke& r = RaekkeAt(side, raekke);
  if (ErValgCelle(side, raekke, kolonne) || ErTekstCelle(side, raekke, kolonne)) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, "", std::string(kKunAabneFelter));
    return false;
  }
  bool ok = true;
  if (def_.EnPerson != 0) {
    // The cell shows another cell of the block than its column's.
    if (CelleNr(kolonne) != 0) {
      ok = (kolonne == kKolP1Del || kolonne == kKolP2Del) && !Udseende(side, raekke, kolonne).Skrivebeskyttet;
      if (ok)
        SaetVistBeloeb(side, raekke, kolonne, beloeb);
      else
        platform::userInteraction().showMessage(platform::MessageKind::Information, "", std::string(kKunAabneFelter));
    }
  } else {
    FeltKopi kopi = r.Vist.Blok;
    // DropBeloebICelle shows the message for a closed cell itself, so this branch needs none of
    // its own.
    ok = DropBeloebICelle(kolonne, r.Vist.Attr, cd::BeloebBlok(kopi), beloeb);
    r.Vist.Blok = kopi;
  }
  if (ok && CelleNr(kolonne) != 0) {
    EfterRedigering(false);
    // A dropped amount is a change like a typed one: the customer must be saved.
    if (miljoe_.SetModified) miljoe_.SetModified(true);
    AendretFlag = true;
  }
  return ok;
}

void InputVindue::Recalculate(int) { EfterRedigering(false); }

void InputVindue::NextCell() {
  if (OnNaesteCelle) OnNaesteCelle();
}

bool InputVindue::CommitEdit() { return !OnAfslutRedigering || OnAfslutRedigering(); }

bool InputVindue::SubSpecClick() {
  if (sider_.empty() || aktivRaekke_ >= static_cast<int>(Side(aktivSide_).size())) return false;
  // The cell and its flags are noted before CommitEdit, which may store an edit and move the
  // cursor; the clicked cell is made active again afterwards.
  const int side = aktivSide_, raekke = aktivRaekke_, kolonne = aktivKolonne_;
  const std::array<std::uint8_t, 2> gemte = RaekkeAt(side, raekke).Vist.Attr.Underspec;
  CommitEdit();
  SaetAktivCelle(side, raekke, kolonne);
  InitPersoner(true);
  const int person = kolonne == kKolBoks1 ? 1 : 2;
  // Three outcomes: true when lines exist, false when none are left, and empty when there is no
  // dialog or it was given up, which puts the old flags back.
  std::optional<bool> svar;
  if (def_.Underspec) {
    UnderspecAaben = true;
    try {
      svar = def_.Underspec(*this, person, side, raekke);
    } catch (...) {
      // The flag must not stay set when the dialog throws, or the window would go on counting it
      // as open.
      UnderspecAaben = false;
      throw;
    }
    UnderspecAaben = false;
  }
  Raekke& r = RaekkeAt(side, raekke);
  if (svar) {
    // A dialog may hand back the blocks of other rows too (tax and contribution withheld): every row
    // is read again before the rows are written back.
    HentData();
    // Set after HentData, which would otherwise replace it with the old flag; the write-back in
    // EfterRedigering then carries it into the loaded copy.
    r.Vist.Attr.Underspec[Idx(person)] = *svar ? kHarLinjer : kIngenLinjer;
    SaetAktivCelle(side, raekke, kolonne);
    EfterRedigering(true);
    // The new lines and their totals reach the file together, in one save.
    GemData();
  } else {
    r.Vist.Attr.Underspec = gemte;
  }
  if (kolonne == kKolBoks1 || kolonne == kKolBoks2) OpdaterCelleAdgang(person);
  Vis();
  return svar.has_value();
}

// Also makes the page active, since CellHelpContext uses this number only while the active page is
// one of the window's own.
void InputVindue::SaetKontrolHjaelp(int side, int hjaelp) {
  aktivSide_ = side;
  kontrolHjaelp_ = hjaelp;
}

// Falls back step by step: the control's or the row's help number where there is one, else the
// window's.
int InputVindue::CellHelpContext() {
  if (EgenSide(aktivSide_)) return kontrolHjaelp_ != 0 ? kontrolHjaelp_ : def_.Hjaelp;
  if (sider_.empty() || aktivRaekke_ >= static_cast<int>(Side(aktivSide_).size())) return def_.Hjaelp;
  const std::int32_t h = RaekkeAt(aktivSide_, aktivRaekke_).Hjaelp;
  return h != 0 ? h : def_.Hjaelp;
}

void InputVindue::Vis() {
  if (OnVisningAendret) OnVisningAendret();
}

}  // namespace quarel::tax_forms
