#include "tax_forms/estate/skiftet_bo_vindue.h"

#include <array>
#include <memory>
#include <vector>

#include "base/konto_tekster.h"
#include "customer_data/doedsbo.h"
#include "tax_calc/checks/check_report.h"
#include "tax_calc/tables/year_tables.h"
#include "tax_forms/estate/skiftet_bo_beregning.h"
#include "tax_forms/estate/skiftet_bo_raekker.h"
#include "tax_forms/estate/skiftet_bo_regler.h"
#include "tax_forms/estate/skiftet_bo_udland.h"
#include "tax_forms/input/form_rutiner.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

constexpr int kBetalteSkatterSide = 3;
constexpr int kOpsparingSide = 5;

// The rows of the window and the blocks that hold their values while it is open.
struct Tilstand {
  SkiftetBo& bo;
  int person;
  SkiftetBoLinjeAabner linjeAabner;
  std::array<std::vector<SkiftetBoRaekke>, kSkiftetBoSider> sider;
  // Per page and row: the block and the two values last put in it, against which an edit is found.
  std::array<std::vector<cd::Blok48>, kSkiftetBoSider> blokke;
  std::array<std::vector<std::array<double, 2>>, kSkiftetBoSider> vist;
  std::uint8_t vistValg = 1;
  // The model's key of each row: a check error finds its row by the error key; the other rows take
  // keys of their own that no error names.
  std::array<std::vector<std::int16_t>, kSkiftetBoSider> noegler;

  const SkiftetBoFelt& Felt(const SkiftetBoRaekke& r, int kolonne) const { return kolonne == 1 ? r.Felt1 : r.Felt2; }
  cd::BeloebBlok Blok(int side, std::size_t raekke) { return cd::BeloebBlok(blokke[static_cast<std::size_t>(side)][raekke]); }

  // The records into the blocks.
  void Fyld() {
    for (int s = 0; s < kSkiftetBoSider; ++s) {
      const auto& raekker = sider[static_cast<std::size_t>(s)];
      for (std::size_t i = 0; i < raekker.size(); ++i) {
        for (int k = 1; k <= 2; ++k) {
          const double* v = Felt(raekker[i], k).Beloeb(bo.Poster);
          if (v == nullptr) continue;
          const bool neg = k == 1 ? raekker[i].Neg1 : raekker[i].Neg2;
          // A negated row shows a positive amount with a minus sign; the record keeps it positive.
          const double shown = neg && *v > 0 ? -*v : *v;
          Blok(s, i).SetBeloeb(person, k, shown);
          vist[static_cast<std::size_t>(s)][i][static_cast<std::size_t>(k - 1)] = shown;
        }
      }
    }
    vistValg = bo.Poster.Person.Virksomhedsordning;
  }

  // The inputs the user changed into the person's record: only open columns bound to the record are
  // written, so a value loaded again from the estate block is not overwritten by a stale copy.
  void SkrivInput(const InputVindue& m) {
    for (int s = 0; s < kSkiftetBoSider; ++s) {
      const auto& raekker = sider[static_cast<std::size_t>(s)];
      for (std::size_t i = 0; i < raekker.size(); ++i) {
        const SkiftetBoRaekke& r = raekker[i];
        const KolonneArtRec art = KolonneArtFor(r.Art);
        for (int k = 1; k <= 2; ++k) {
          const KolonneTilstand& t = k == 1 ? art.Kolonne1 : art.Kolonne2;
          if (t.Tilstand != 1) continue;
          if (std::uint8_t* valg = Felt(r, k).Valg(bo.Poster)) {
            const int indeks = m.RaekkeAt(s, static_cast<int>(i)).Vist.Valg[1];
            const auto byte = static_cast<std::uint8_t>(indeks + 1);
            if (byte != vistValg) *valg = byte;
            continue;
          }
          if (Felt(r, k).PersonFelt() == nullptr) continue;
          double* v = Felt(r, k).Beloeb(bo.Poster);
          const double ny = Blok(s, i).Beloeb(person, k);
          if (v != nullptr && ny != vist[static_cast<std::size_t>(s)][i][static_cast<std::size_t>(k - 1)]) *v = ny;
        }
      }
    }
  }

  void Beregn() {
    bo.SaetSkiftetBoPersonIBlok(person);
    bo.BeregnSkiftetBoOpgoerelse(person, tax_calc::IndkomstAar);
    Fyld();
  }
};

cd::TSSpcFelt0Obj* Linjer(SkiftetBo& bo, int position, int person) {
  cd::TPrvdDoedsboObj* blok = bo.AktuelDoedsbo();
  if (blok == nullptr || position == 0) return nullptr;
  return &blok->Beloeb(position).GetSpcFelt(person);
}

RaekkeArt ArtFor(KolonneArt art) {
  switch (art) {
    case KolonneArt::SEP:
    case KolonneArt::HD: return RaekkeArt::Tekst;
    case KolonneArt::IB:
    case KolonneArt::IT:
    case KolonneArt::IBV:
    case KolonneArt::CT: return RaekkeArt::Beloeb;
    case KolonneArt::VB:
    case KolonneArt::VT:
    case KolonneArt::V2: return RaekkeArt::Lukket;
    case KolonneArt::ST:
    case KolonneArt::SB:
    case KolonneArt::S2: break;
  }
  // Sums: grey cells with white figures.
  return RaekkeArt::Overfoert;
}

std::vector<std::vector<RaekkeDef>> Raekker(const std::shared_ptr<Tilstand>& st, const InputVindue& m) {
  base::KtRec tekster(m.KontoTekstFil);
  // The model opened the file before it asks for the rows.
  base::AabnKontoTekstFil(tekster);
  const KontoTekstOpslag opslag = [&tekster](std::int32_t nr) {
    std::string t;
    base::LaesKontoTekst(tekster, nr, t);
    return t;
  };
  const auto valg = std::make_shared<ValgRaekke>();
  valg->Valg = {"VSO", "KAO"};
  valg->Hent = [st](const tax_calc::Beregning&, int) { return static_cast<int>(st->bo.Poster.Person.Virksomhedsordning) - 1; };

  std::vector<std::vector<RaekkeDef>> ud(kSkiftetBoSider);
  for (int s = 0; s < kSkiftetBoSider; ++s) {
    const auto& raekker = st->sider[static_cast<std::size_t>(s)];
    for (std::size_t i = 0; i < raekker.size(); ++i) {
      const SkiftetBoRaekke& r = raekker[i];
      const KolonneArtRec art = KolonneArtFor(r.Art);
      RaekkeDef d;
      d.Art = ArtFor(r.Art);
      d.Overskrift = SkiftetBoEtiket(r, st->bo.Poster.Noegler, opslag);
      d.FeltTekst = r.Nummer;
      d.Hjaelp = r.Hjaelp;
      d.Noegle = st->noegler[static_cast<std::size_t>(s)][i];
      d.Indtastning = EnPersonCeller(art.Kolonne1.Tilstand == 1, art.Kolonne2.Tilstand == 1);
      d.Visning = EnPersonCeller(art.Kolonne1.Vist, art.Kolonne2.Vist);
      d.UnderspecFelt = static_cast<std::int16_t>(r.LinjePosition);
      if (r.Art == KolonneArt::CT) d.Valg = valg;
      d.Blok = [st, s, i](tax_calc::Beregning&) { return st->Blok(s, i); };
      ud[static_cast<std::size_t>(s)].push_back(std::move(d));
    }
  }
  base::LukKontoTekstFil(tekster);
  return ud;
}

}  // namespace

std::int32_t SkiftetBoFejlRaekke(std::uint16_t fejlNr) {
  switch (fejlNr) {
    case 25902: return 25711;
    case 25903: return 25712;
    case 25904: return 25713;
    default: return fejlNr;
  }
}

InputVindueDefinition SkiftetBoDefinition(SkiftetBo& bo, int person, SkiftetBoLinjeAabner linjeAabner) {
  bo.HentSkiftetBoPerson(person);
  bo.SaetSkiftetBoNoegler(person);
  const SkiftetBoNoeglerRec& k = bo.Poster.Noegler;
  auto st = std::make_shared<Tilstand>(Tilstand{bo, person, std::move(linjeAabner), {}, {}, {}, 1, {}});
  st->sider = SkiftetBoSider(k.SkiftetBoArt, TidligPeriode(k, tax_calc::IndkomstAar));
  std::int16_t udenNoegle = 0;
  for (int s = 0; s < kSkiftetBoSider; ++s) {
    const std::size_t n = st->sider[static_cast<std::size_t>(s)].size();
    st->blokke[static_cast<std::size_t>(s)].assign(n, cd::Blok48{});
    st->vist[static_cast<std::size_t>(s)].assign(n, {});
    for (const SkiftetBoRaekke& r : st->sider[static_cast<std::size_t>(s)]) {
      std::int16_t noegle = 0;
      if (r.Art != KolonneArt::SEP && r.Art != KolonneArt::HD)
        noegle = r.FejlNoegle != 0 ? static_cast<std::int16_t>(r.FejlNoegle) : --udenNoegle;
      st->noegler[static_cast<std::size_t>(s)].push_back(noegle);
    }
  }
  bo.BeregnSkiftetBoOpgoerelse(person, tax_calc::IndkomstAar);
  st->Fyld();

  InputVindueDefinition d;
  d.ValgHint = [](bool) { return std::string(kAfslutValgHintF2Enter); };
  d.Titel = "Skiftet bo";
  d.Hjaelp = kSkiftetBoHjaelp;
  d.VinduesNr = kSkiftetBoVinduesNr;
  d.Kapacitet = 50;
  d.SideTitler = {"&Skattepligtig indkomst", "&Fradrag i indkomst", "&Opgørelse af skattepligtig indkomst",
                  "&Betalte skatter",        "&Aktieindkomst",      "O&psparet overskud"};
  d.EnPerson = person;
  // The item number first, then the label, the item column and the statement column.
  d.EnPersonFeltKolonne = true;
  d.FeltKolonneFoerst = true;
  d.EnPersonOverskrifter[kKolFelt] = "Pkt";
  d.EnPersonOverskrifter[kKolP2Del] = "kroner";
  // The paid taxes and the saved surplus have no item numbers, and the saved surplus no second box.
  d.SkjulteKolonner.resize(kSkiftetBoSider);
  d.SkjulteKolonner[kBetalteSkatterSide] = {kKolFelt};
  d.SkjulteKolonner[kOpsparingSide] = {kKolFelt, kKolBoks2};
  d.Bundtekst = "Person " + std::to_string(person) + " er afdød";
  d.Raekker = [st](const InputVindue& m) { return Raekker(st, m); };
  // The estate is entered whatever the accounting module delivers to the return.
  for (const auto& side : st->noegler) d.UndtagneNoegler.insert(d.UndtagneNoegler.end(), side.begin(), side.end());
  d.Genberegn = [st](InputVindue& m) {
    st->SkrivInput(m);
    st->Beregn();
  };
  d.HarLinjer = [st](const InputVindue&, std::int16_t felt, int p, int) {
    const cd::TSSpcFelt0Obj* l = Linjer(st->bo, felt, p);
    return l != nullptr && l->Count() > 0;
  };
  d.EfterHentData = [st](InputVindue& m) {
    // The saved-surplus page's help follows the business scheme.
    const bool kao = st->bo.Poster.Person.Virksomhedsordning == kKAO;
    const auto& raekker = st->sider[kOpsparingSide];
    for (std::size_t i = 0; i < raekker.size(); ++i) {
      const std::int32_t h = raekker[i].Hjaelp;
      m.RaekkeAt(kOpsparingSide, static_cast<int>(i)).Hjaelp =
          h + (kao && (h == 100'000 + kOpsparingHjaelpTekst || h == 200'000 + kOpsparingHjaelpTekst) ? 1 : 0);
    }
  };
  d.Kontroller = [st](InputVindue&) {
    tax_calc::VinduesKontrol v;
    SkiftetBoFejl fejl;
    if (KontrollerSkiftetBoIndtastning(st->bo.Poster.Person, fejl)) return v;
    const std::uint8_t svar = tax_calc::VisFejlSpoergGem(tax_calc::ProgramTitel, fejl.FejlNr, fejl.Omraade,
                                                          static_cast<std::uint8_t>(st->person), fejl.Tekst, "", "");
    if (svar == 1) {
      v.Udfald = tax_calc::VinduesUdfald::GemTrodsFejl;
      return v;
    }
    v.Udfald = tax_calc::VinduesUdfald::TilFejl;
    v.Rapport.Person = static_cast<std::uint8_t>(st->person);
    // The row of the error, searched over the pages in order; none: the first row of page 0.
    const SkiftetBoRaekke* fundet = nullptr;
    const std::int32_t noegle = SkiftetBoFejlRaekke(fejl.FejlNr);
    for (const auto& side : st->sider)
      for (const SkiftetBoRaekke& r : side)
        if (fundet == nullptr && r.FejlNoegle == noegle) fundet = &r;
    if (fundet == nullptr && !st->sider[0].empty()) fundet = &st->sider[0].front();
    if (fundet == nullptr) return v;
    const KolonneArtRec art = KolonneArtFor(fundet->Art);
    v.Rapport.FejlNr = static_cast<std::uint16_t>(fundet->FejlNoegle);
    v.Rapport.Kolonne = art.Kolonne1.Tilstand != 1 && art.Kolonne2.Tilstand == 1 ? 2 : 1;
    return v;
  };
  d.FejlNoegle = [](const InputVindue&, const tax_calc::KontrolRapport& r) { return static_cast<std::int16_t>(r.FejlNr); };
  d.Underspec = [st](InputVindue& m, int kolonne, int side, int raekke) -> std::optional<bool> {
    const SkiftetBoRaekke& r = st->sider.at(static_cast<std::size_t>(side)).at(static_cast<std::size_t>(raekke));
    cd::TSSpcFelt0Obj* linjer = Linjer(st->bo, r.LinjePosition, st->person);
    double* felt = st->Felt(r, kolonne).Beloeb(st->bo.Poster);
    if (!st->linjeAabner || linjer == nullptr || felt == nullptr) return std::nullopt;
    const std::optional<SkiftetBoLinjeSvar> svar =
        st->linjeAabner(*linjer, m.RaekkeAt(side, raekke).Etiket.Tekst, r.Tekst, st->person,
                        st->Blok(side, static_cast<std::size_t>(raekke)).Beloeb(st->person, kolonne));
    if (!svar) return std::nullopt;
    if (m.Miljoe().SetModified) m.Miljoe().SetModified(true);
    // The amount goes into the record at once; the window's save after the dialog stores the estate with
    // its lines and their total together.
    *felt = svar->Beloeb;
    st->Blok(side, static_cast<std::size_t>(raekke)).SetBeloeb(st->person, kolonne, svar->Beloeb);
    st->vist[static_cast<std::size_t>(side)][static_cast<std::size_t>(raekke)][static_cast<std::size_t>(kolonne - 1)] =
        svar->Beloeb;
    return svar->HarLinjer;
  };
  return d;
}

VindueMiljoe SkiftetBoMiljoe(VindueMiljoe program, SkiftetBo& bo, int person) {
  VindueMiljoe m = program;
  m.GemKundeData = [&bo, person, sti = program.KundeFilSti] {
    return bo.ForsoegGemSkiftetBoPerson(sti ? sti() : std::string(), person);
  };
  m.SaetAktivtVindue = [&bo, person, aktiv = program.SaetAktivtVindue](std::uint8_t nr) {
    if (aktiv) aktiv(nr);
    bo.HentSkiftetBoPerson(person);
    bo.SaetSkiftetBoNoegler(person);
  };
  return m;
}

}  // namespace quarel::tax_forms
