/*
 * Builds the tax card window as a set of row definitions and callbacks for the shared window
 * model. Choice and date rows reach the calculation's record through their own Hent and Gem
 * functions, amount rows through the block of a field. When a date changes, VedAendring parses it
 * and, for a card starting within the year, writes the window back, calculates and reloads the
 * rows. Kontroller tests the dates again before the area's own check. SkatKortNoter separately
 * copies the remark lines out of the notes object and back.
 */
#include "tax_forms/liability/skattekort.h"

#include <algorithm>
#include <array>

#include "base/dates.h"
#include "base/texts.h"
#include "customer_data/skattekort_noter.h"
#include "platform/codec.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/koblinger.h"
#include "tax_calc/core/simulation.h"
#include "tax_calc/core/sums_record.h"
#include "tax_forms/input/form_rutiner.h"
#include "tax_forms/liability/betalte_skatter.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;
using Art = RaekkeArt;

constexpr std::int16_t kDato = 366;
constexpr const char* kKildeskat = "A-INDKOMST OG BETALT KILDESKAT";
// Mark for a text that is no date. It is the top 16-bit value, so SkatKortDagNr accepts day
// numbers 1 to 65534, and 0 stays free for an empty date.
constexpr std::uint16_t kIkkeDato = 0xFFFF;
constexpr std::size_t kLinjeTegn = 255;

// A null blok leaves the row without a field block, as for the date and choice rows. Row key and
// field code are separate: key 2130 shows field 1130 and key 2361 shows field 0361.
RaekkeDef Raekke(std::int16_t noegle, std::string felt, Art art, std::int16_t underspec, std::int32_t hjaelp,
                 const char* blok) {
  return NyRaekke(noegle, std::move(felt), "", art, underspec, hjaelp,
                  blok != nullptr ? FeltBlok(cd::FeltKode(blok)) : nullptr);
}

RaekkeDef Tekstraekke(const char* tekst) {
  RaekkeDef d;
  d.Art = Art::Tekst;
  d.Overskrift = tekst;
  return d;
}

// A stored value other than 0 shows as "Ja". The functions keep the pointer kode, not a copy of
// its text, so the text must outlive them; the callers pass string literals.
std::shared_ptr<const ValgRaekke> JaNej(const char* kode) {
  auto v = std::make_shared<ValgRaekke>();
  v->Valg = {"Nej", "Ja"};
  v->Hent = [kode](const tax_calc::Beregning& b, int p) { return b.SkatRec.JaNej(kode, p) != 0 ? 1 : 0; };
  v->Gem = [kode](tax_calc::Beregning& b, int p, int i) { b.SkatRec.SetJaNej(kode, p, i == 1 ? 1 : 0); };
  return v;
}

// The stored number of 0340 is the position in Valg, 0 to 2, so changing the order of the three
// texts changes what data already stored means.
std::shared_ptr<const ValgRaekke> Metode() {
  auto v = std::make_shared<ValgRaekke>();
  v->Valg = {"Standard", "Uforhøjet", "Forhøjet"};
  v->Hent = [](const tax_calc::Beregning& b, int p) { return static_cast<int>(b.SkatRec.Tal("0340", p)); };
  v->Gem = [](tax_calc::Beregning& b, int p, int i) { b.SkatRec.SetTal("0340", p, static_cast<std::uint8_t>(i)); };
  return v;
}

std::vector<std::vector<RaekkeDef>> Raekker(const InputVindue&) {
  RaekkeDef dato = Raekke(kDato, "366", Art::Beloeb, 0, 2201, nullptr);
  auto tekst = std::make_shared<TekstRaekke>();
  tekst->Hent = [](const tax_calc::Beregning& b, int p) { return SkatKortDatoTekst(b.SkatRec.Dato("0366", p)); };
  tekst->Gem = [](tax_calc::Beregning& b, int p, const std::string& t) {
    b.SkatRec.SetDato("0366", p, SkatKortDagNr(t));
  };
  tekst->Gyldig = [](const std::string& t) { return SkatKortDagNr(t) != kIkkeDato; };
  tekst->Dato = true;
  dato.Tekst = tekst;
  RaekkeDef brutto = Raekke(343, "343", Art::Beloeb, 0, 2213, nullptr);
  brutto.Valg = JaNej("0343");
  RaekkeDef r2106 = Raekke(2106, "", Art::Beloeb, 0, 2214, nullptr);
  r2106.Valg = JaNej("2106");
  RaekkeDef metode = Raekke(340, "", Art::Beloeb, 0, 2218, nullptr);
  metode.Valg = Metode();
  RaekkeDef overskrift = Tekstraekke(kKildeskat);
  return {{
      dato,
      brutto,
      r2106,
      Tekstraekke(kSkatKortHint1),
      metode,
      Tekstraekke(kSkatKortHint2),
      overskrift,
      Raekke(360, "360", Art::Beloeb, 360, 2202, "0360"),
      Raekke(353, "353", Art::Beloeb, 353, 2217, "0353"),
      Raekke(2130, "", Art::Lukket, 0, 2203, "1130"),
      Raekke(2131, "", Art::Beloeb, 0, 2204, "1131"),
      Raekke(2361, "361", Art::Overfoert, 0, 2205, "0361"),
      Raekke(2133, "", Art::Lukket, 0, 2206, "1133"),
      Raekke(2134, "", Art::Beloeb, 0, 2207, "1134"),
      Raekke(2342, "342", Art::Overfoert, 0, 2208, "0342"),
      Raekke(341, "341", Art::Beloeb, 341, 2209, "0341"),
      Raekke(364, "364", Art::Beloeb, 364, 2210, "0364"),
      Raekke(365, "365", Art::Beloeb, 365, 2211, "0365"),
      Raekke(2003, "", Art::Beloeb, 2003, 2212, "2003"),
  }};
}

// The first person whose date text is not a date; 0 when both are dates or empty.
int UgyldigDato(const InputVindue& m) {
  const std::optional<RaekkePlads> plads = m.FindRaekke(kDato);
  if (!plads) return 0;
  const InputVindue::Raekke& r = m.RaekkeAt(plads->Side, plads->Raekke);
  for (int p = 1; p <= 2; ++p) {
    if (!m.PersonFindes(p)) continue;
    if (SkatKortDagNr(r.Vist.Tekster[static_cast<std::size_t>(p - 1)]) == kIkkeDato) return p;
  }
  return 0;
}

void VisDatoFejl() { VisDatoFormatFejl(std::to_string(tax_calc::IndkomstAar)); }

// A card that takes over during the income year; one from 1 January has no part of the year before it.
bool StarterIAaret(std::uint16_t dag) {
  // With income year 2014, 01.01.2014 fails the strict comparison, while 02.01.2014 and 31.12.2014
  // pass. An empty date (0) and the 0xFFFF mark are excluded first.
  return dag != 0 && dag != kIkkeDato && dag > base::DMYToDayNo(1, 1, tax_calc::IndkomstAar) &&
         dag <= base::DMYToDayNo(31, 12, tax_calc::IndkomstAar);
}

// The income and taxes of the part of the year before the person's new card, computed from the year's
// figures into the rows. When the calculation is refused, the rows keep what they held and the user is
// shown why.
void BeregnKortetsFelter(InputVindue& m, int person) {
  constexpr std::array<const char*, 5> felter = {"0341", "1134", "0353", "0360", "1131"};
  tax_calc::Beregning& b = m.Beregning();
  // The window's contents go into the record first, so that the calculation sees the date just
  // typed; HentData at the end brings the record back into the rows.
  m.SkrivTilbage();
  std::array<cd::Blok48, felter.size()> gemt{};
  for (std::size_t i = 0; i < felter.size(); ++i) {
    // The whole block is kept before anything in it is cleared, so that a refusal can put back the
    // exact bytes. Both parts of this person's amount are then set to 0, so the calculation starts
    // without figures from an earlier date.
    const auto blok = b.SkatRec.FeltBlok(cd::FeltKode(felter[i])).Bytes();
    std::copy(blok.begin(), blok.end(), gemt[i].begin());
    for (int del = 1; del <= 2; ++del) b.SkatRec.SetBeloeb(cd::FeltKode(felter[i]), person, del, 0);
  }
  // After a refusal the five blocks are restored before the tax is calculated again, so that the
  // results rest on the restored amounts and not on the zeros.
  if (!tax_calc::BeregnSkattekort(b, person)) {
    for (std::size_t i = 0; i < felter.size(); ++i) {
      const auto blok = b.SkatRec.FeltBlok(cd::FeltKode(felter[i])).Bytes();
      std::copy(gemt[i].begin(), gemt[i].end(), blok.begin());
    }
    tax_calc::KaldBeregnSkat(b, true);
  }
  m.HentData();
}

// The date cell of the person: the warning, and the cursor back on it.
void TilbageTilDato(InputVindue& m, int person) {
  // value() needs the date row to be present. Kontroller calls this only after UgyldigDato has
  // found a bad text in that row.
  const RaekkePlads plads = m.FindRaekke(kDato).value();
  const int kolonne = person == 1 ? kKolP1Del : kKolP2Del;
  VisDatoFejl();
  m.SaetAktivCelle(plads.Side, plads.Raekke, kolonne);
  if (m.OnPlacerMarkoer) m.OnPlacerMarkoer(plads.Side, plads.Raekke, kolonne);
}

}  // namespace

// Only the remainder modulo 8 decides: 1 and 9 give 0, 3 and 11 give 2.
std::uint8_t SkatKortLayout(std::uint8_t layout) { return (layout % 8) < 2 ? 0 : 2; }

std::string SkatKortDatoTekst(std::uint16_t dag) {
  if (dag == 0 || dag == kIkkeDato) return {};
  return base::DayNoToStr(dag, ".", true);
}

std::uint16_t SkatKortDagNr(const std::string& tekst) {
  const std::string t = base::TrimBlanks(tekst);
  if (t.empty()) return 0;
  // Day, month and year: a shorter text ("17.6") is no date.
  if (t.size() < 6) return kIkkeDato;
  // The limits keep the result within 16 bits and clear of the two reserved values, 0 for an empty
  // text and 0xFFFF for no date.
  const std::int32_t dag = base::StrToDayNo(t);
  return dag <= 0 || dag >= kIkkeDato ? kIkkeDato : static_cast<std::uint16_t>(dag);
}

InputVindueDefinition SkatKortIndDefinition() {
  InputVindueDefinition d;
  d.Titel = "Skattekort-oplysninger";
  d.Hjaelp = 2200;
  d.VinduesNr = 17;
  d.Omraade = 11;
  d.Kapacitet = 21;
  d.Raekker = Raekker;
  d.ValgHint = AfslutValgHint;
  // No row is locked by the accounting link.
  d.UndtagneNoegler = {366, 343, 2106, 340, 360, 353, 2131, 2134, 341, 364, 365, 2003};
  d.FejlTabel = FortegnsFejl({340, 341, 342, 343, 353, 360, 361, 364, 365, 1130, 1131, 1133, 1134, 1360, 2003, 2106});
  d.FejlTabel.insert(d.FejlTabel.end(), {{20981, 353}, {20982, 364}, {20983, 365}, {50366, kDato}});
  HelaarFoelgerDelaar(d);
  // These are the six keys that Raekker gives a line-item number other than 0. Keep the two lists
  // in step when a row gains or loses line items.
  d.Underspec = [](InputVindue& m, int person, int side, int raekke) {
    return AabnLinjer(m, person, side, raekke, {341, 353, 360, 364, 365, 2003});
  };
  // A date that is not one is said at once; the text stays until the user mends it. A new date of a card
  // that starts during the year fills the person's amounts of the year before it, which the user may
  // then correct.
  d.VedAendring = [](InputVindue& m, int side, int raekke, int kolonne) {
    const InputVindue::Raekke& r = m.RaekkeAt(side, raekke);
    if (r.Noegle != kDato) return true;
    const int person = kolonne == kKolP1Del ? 1 : 2;
    const std::uint16_t dag = SkatKortDagNr(r.Vist.Tekster[static_cast<std::size_t>(person - 1)]);
    if (dag == kIkkeDato) {
      VisDatoFejl();
      if (m.OnPlacerMarkoer) m.OnPlacerMarkoer(side, raekke, kolonne);
    } else if (StarterIAaret(dag)) {
      BeregnKortetsFelter(m, person);
    }
    return true;
  };
  d.Kontroller = [](InputVindue& m) {
    // The area's check is not run while a date is bad. Person 1 is reported first, person 2 only
    // once person 1's date is mended.
    if (const int p = UgyldigDato(m); p != 0) {
      TilbageTilDato(m, p);
      // Held in the window; the cursor is placed already.
      tax_calc::VinduesKontrol v;
      v.Udfald = tax_calc::VinduesUdfald::TilFejl;
      return v;
    }
    return tax_calc::KontrollerVedForladVindue(m.Beregning(), 11);
  };
  // The hints are plain text on grey, not headings.
  d.EgetUdseende = [](const InputVindue& m, int side, int raekke, int kolonne, CelleUdseende& u) {
    const InputVindue::Raekke& r = m.RaekkeAt(side, raekke);
    // The heading is told from the hints by its text alone, so its row must be built from the same
    // constant kKildeskat.
    if (kolonne == kKolTekst && r.Vist.Attr.Art == Art::Tekst && r.Etiket.Tekst != kKildeskat) {
      u.FontFarve = ui::clBlack;
      u.Fed = false;
    }
  };
  return d;
}

void SkatKortNoter::Hent(const cd::TSBemObj& noter, int kolonne, bool toPersoner) {
  ToPersoner = toPersoner;
  Person = toPersoner && (kolonne == kKolBoks2 || kolonne == kKolP2Del) ? 2 : 1;
  for (int p = 1; p <= 2; ++p)
    for (int l = 1; l <= 4; ++l) {
      const std::size_t i = static_cast<std::size_t>(p - 1), j = static_cast<std::size_t>(l - 1);
      Bemaerkninger[i][j] = p == 2 && !toPersoner ? "" : noter.GetBemLinje(p, l).GetValue();
      Arbejdsgiver[i][j] = p == 2 && !toPersoner ? "" : noter.GetArbgLinje(p, l).GetValue();
    }
}

// Hent must have run first, as it sets ToPersoner and fills the lines; a fresh object would write
// empty lines over person 1's. For a single person, person 2's stored lines are left untouched
// rather than overwritten with the blanks from Hent.
void SkatKortNoter::Gem(cd::TSBemObj& noter) const {
  for (int p = 1; p <= (ToPersoner ? 2 : 1); ++p)
    for (int l = 1; l <= 4; ++l) {
      const std::size_t i = static_cast<std::size_t>(p - 1), j = static_cast<std::size_t>(l - 1);
      noter.GetBemLinje(p, l).SetValue(platform::utf8Truncate(Bemaerkninger[i][j], kLinjeTegn));
      noter.GetArbgLinje(p, l).SetValue(platform::utf8Truncate(Arbejdsgiver[i][j], kLinjeTegn));
    }
}

}  // namespace quarel::tax_forms
