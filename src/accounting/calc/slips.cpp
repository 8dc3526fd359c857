/*
 * Converts between the 26-point slip record and the income lines that carry a slip number, and
 * answers questions about those lines. Loading finds the lines by number and puts their amounts
 * into points. Saving deletes the lines the record can express and appends new ones from the
 * points with data. SENr, voucher number and note have no point in the record, so they travel
 * through k.OplSedHusk: loading a slip fills it and saving stamps it on each new line. Load a
 * slip, or reset that memory, before saving, or the new lines inherit the values of the slip
 * loaded last.
 */
#include "accounting/calc/slips.h"

#include <algorithm>
#include <functional>
#include <iomanip>
#include <sstream>
#include <utility>
#include <vector>

#include "accounting/calc/schema.h"
#include "accounting/calc/shared.h"
#include "accounting/capital_items.h"
#include "base/numbers.h"

namespace quarel::accounting {
namespace {

// Strips spaces only, so tabs and line breaks stay; a text of nothing but spaces becomes empty.
std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The point of the code in the record; the code must be one of the 26.
OplSedPunktRec& Pkt(OplSedRec& rec, int code) {
  // HentOplSedPktNr gives a 1-based position, or 0 for an unknown code, which would index outside
  // the array. Callers therefore test a line's code first or pass a fixed one.
  return rec.Punkter[static_cast<std::size_t>(HentOplSedPktNr(code) - 1)];
}
const OplSedPunktRec& Pkt(const OplSedRec& rec, int code) {
  return rec.Punkter[static_cast<std::size_t>(HentOplSedPktNr(code) - 1)];
}

bool Positiv(const OplSedPunktRec& p, int t) { return p.Beloeb[static_cast<std::size_t>(t - 1)] > 0; }

// Each line owns its note, so the list is cloned, never shared. A nil note becomes an empty list.
// Clone returns a base-class pointer, hence the release and cast, which hand ownership on to the
// new pointer.
std::unique_ptr<base::TObjStringList> KopiAfNote(const base::TObjStringList* note) {
  if (note == nullptr) return std::make_unique<base::TObjStringList>();
  return std::unique_ptr<base::TObjStringList>(static_cast<base::TObjStringList*>(note->Clone().release()));
}

// Overwrites the memory at each call, so after a load it holds the values of the last matching
// line, in the order salary, benefit, bonus, untaxed.
void Husk(TAcctContext& k, std::int32_t seNr, const TBasisObj& line) {
  k.OplSedHusk.SENr = seNr;
  k.OplSedHusk.BilagNr = line.BilagNr;
  k.OplSedHusk.NoteBool = line.NoteBool != 0;
  k.OplSedHusk.Note = KopiAfNote(line.NoteObj.get());
}

// Fills a point from a line: text, code and the two amounts.
void Fyld(OplSedPunktRec& p, const std::string& text, int code, double a1, double a2) {
  p.Tekst = text;
  p.PktKode = static_cast<std::uint16_t>(code);
  p.Beloeb = {a1, a2};
}

// Calls f(list, index) for every entry of the person's salary, benefit and bonus lists and of the customer's untaxed
// items of the person whose slip number is nr (from the end of each list).
struct SlipLists {
  base::TObjList* lon;
  base::TObjList* goder;
  base::TObjList* jubi;
  base::TObjList* ubeskattet;
};
// The pointers do not own the lists. The first three belong to the person, while the untaxed list
// is shared by both persons and must be filtered by whoever walks it.
SlipLists Lister(const TAcctContext& k, int person) {
  TPersonObj& p = k.Person(person);
  return {p.LonIndkList.get(), p.PersGoderList.get(), p.JubiIndkListe.get(), k.Kunde.UbeskattetListe.get()};
}

// The slip number and point code of a line of one of the slip lists, or nil when the entry is none.
struct SlipFields {
  std::uint16_t* nr;
  std::uint8_t* pkt;
};
// Slip numbers run per person, so slip 3 of person 1 is not slip 3 of person 2. An untaxed item of
// the other person therefore gives nil pointers, just like an entry of a foreign type, and
// ForHverLinje passes over both.
SlipFields Felter(base::TObjBase* obj, int person) {
  if (auto* l = dynamic_cast<TLonIndkObj*>(obj)) return {&l->OplSedNr, &l->OplSedPkt};
  if (auto* g = dynamic_cast<TPersGoderObj*>(obj)) return {&g->OplSedNr, &g->OplSedPkt};
  if (auto* j = dynamic_cast<TJubiIndkObj*>(obj)) return {&j->OplSedNr, &j->OplSedPkt};
  if (auto* u = dynamic_cast<TUbeskattetObj*>(obj))
    if (PersonForAndel(u->Andel1) == person) return {&u->OplSedNr, &u->OplSedPkt};
  return {nullptr, nullptr};
}

void ForHverLinje(const TAcctContext& k, int person, const std::function<void(base::TObjList&, int, SlipFields)>& f) {
  const SlipLists l = Lister(k, person);
  for (base::TObjList* list : {l.lon, l.goder, l.jubi, l.ubeskattet}) {
    if (list == nullptr) continue;
    // Going from the end lets f delete the current entry: when entry 3 of 5 goes, the old 4 and 5
    // move down but have already been visited.
    for (int i = list->Count() - 1; i >= 1; --i) {
      const SlipFields s = Felter(list->GetItem(i), person);
      if (s.nr != nullptr) f(*list, i, s);
    }
  }
}

// Removes the lines of slip nr; with kunKendte only those whose point code is one of the 26.
void Slet(TAcctContext& k, int person, int nr, bool kunKendte) {
  ForHverLinje(k, person, [&](base::TObjList& list, int i, SlipFields s) {
    if (*s.nr != nr) return;
    if (kunKendte && HentOplSedPktNr(*s.pkt) == 0) return;
    // The pointers in s lead into the entry itself, so they must not be used after this call.
    list.Delete(i);
  });
}

// Stamps what all four line types have in common. The line's amounts and SENr are left to the
// caller, because the field is spelled SEnr in some of the types.
template <class Line>
void SaetFaelles(const TAcctContext& k, Line& line, int nr, int code, const std::string& text, bool overfoert) {
  line.OplSedNr = static_cast<std::uint16_t>(nr);
  line.OplSedPkt = static_cast<std::uint8_t>(code);
  line.Tekst = Trim(text);
  line.BilagNr = k.OplSedHusk.BilagNr;
  line.NoteBool = k.OplSedHusk.NoteBool ? 1 : 0;
  line.NoteObj = KopiAfNote(k.OplSedHusk.Note.get());
  line.Transfered = overfoert ? 1 : 0;
}

// A point of the A-income without labour-market contribution (14, 141 to 144) holds an amount of column t.
bool AndenAIndkomst(const OplSedRec& rec, int t) {
  // Counts positive amounts only, the same test that lets such a line take the A-tax on saving. A
  // pension of -500 with 100 in A-tax therefore does not count, and the tax gets a line under code
  // 13 instead of being lost.
  for (const int code : {14, 141, 142, 143, 144})
    if (Positiv(Pkt(rec, code), t)) return true;
  return false;
}

}  // namespace

int PersonForAndel(int andel1) { return andel1 != 0 ? 1 : 2; }
// The values lead back to the same person through PersonForAndel: 100 gives person 1 and 0 gives
// person 2.
int AndelForPerson(int person) { return person == 2 ? 0 : 100; }

void HentOplysningsseddel(TAcctContext& k, OplSedRec& rec, int person, int nr) {
  // Starts from an empty record with the standard texts, so nothing of a previously loaded slip
  // remains and points without a line still have a text.
  rec = OplSedRec{};
  const TOplSedObj punkter(false);
  for (int i = 1; i <= kOplSedPunkter; ++i)
    rec.Punkter[static_cast<std::size_t>(i - 1)].Tekst = Trim(punkter.Punkt(i).Tekst);
  const SlipLists l = Lister(k, person);

  for (int i = 1; i <= AntalPoster(l.lon); ++i) {
    const auto* line = ItemAt<TLonIndkObj>(l.lon, i);
    if (line == nullptr || line->OplSedNr != nr) continue;
    // Done before the code is tested, so a line with an unknown code still supplies its voucher
    // data.
    Husk(k, line->SENr, *line);
    const int code = line->OplSedPkt;
    if (HentOplSedPktNr(code) == 0) continue;
    Fyld(Pkt(rec, code), line->Tekst, code, line->GetIndkomst(1), line->GetIndkomst(2));
    // The contribution is a field of the A-income line but a point of its own in the record; point
    // 16 keeps its standard text.
    if (code == 13) {
      Fyld(Pkt(rec, 16), Pkt(rec, 16).Tekst, 16, line->GetAMBidrag(1), line->GetAMBidrag(2));
    }
    // The record has one A-tax point for all these codes, so the lines' taxes are added: 1000 on a
    // line of code 13 and 200 on one of code 142 give 1200 in point 15.
    if (code == 13 || code == 14 || code == 141 || code == 142 || code == 143 || code == 144) {
      OplSedPunktRec& skat = Pkt(rec, 15);
      skat.PktKode = 15;
      skat.Beloeb[0] += line->GetASkat(1);
      skat.Beloeb[1] += line->GetASkat(2);
    }
    // The record holds no SK number, only this flag. Saving passes it to the TOplSedObj that
    // supplies the SK numbers.
    if ((code == 50 || code == 51 || code == 52) && line->SkNr == 210) rec.Direktoer = 1;
  }
  for (int i = 1; i <= AntalPoster(l.goder); ++i) {
    const auto* line = ItemAt<TPersGoderObj>(l.goder, i);
    if (line == nullptr || line->OplSedNr != nr) continue;
    Husk(k, line->SEnr, *line);
    if (HentOplSedPktNr(line->OplSedPkt) != 0)
      Fyld(Pkt(rec, line->OplSedPkt), line->Tekst, line->OplSedPkt, line->GetIndkomst(1), line->GetIndkomst(2));
  }
  for (int i = 1; i <= AntalPoster(l.jubi); ++i) {
    const auto* line = ItemAt<TJubiIndkObj>(l.jubi, i);
    if (line == nullptr || line->OplSedNr != nr) continue;
    Husk(k, line->SEnr, *line);
    // One bonus line fills three points: the bonus in 69, its pension part in 70 and its goods
    // part in 71. Saving gathers them into one line again.
    Fyld(Pkt(rec, 69), line->Tekst, line->OplSedPkt, line->GetIndkomst(1), line->GetIndkomst(2));
    Pkt(rec, 70).Beloeb = {line->GetPension(1), line->GetPension(2)};
    Pkt(rec, 71).Beloeb = {line->GetTing(1), line->GetTing(2)};
  }
  for (int i = 1; i <= AntalPoster(l.ubeskattet); ++i) {
    const auto* item = ItemAt<TUbeskattetObj>(l.ubeskattet, i);
    if (item == nullptr || item->OplSedNr != nr || PersonForAndel(item->Andel1) != person) continue;
    Husk(k, item->SENr, *item);
    if (HentOplSedPktNr(item->OplSedPkt) != 0)
      Fyld(Pkt(rec, item->OplSedPkt), item->Tekst, item->OplSedPkt, item->GetTal(1), item->GetTal(2));
  }
}

void GemOplysningsseddel(TAcctContext& k, const OplSedRec& rec, int person, int nr) {
  // The transfer mark and the valuation principle exist only on the old lines, so both must be
  // read before Slet removes them.
  const bool overfoert = ErOplSedOverfoert(k, person, nr);
  std::uint8_t vurdPrin = 0;
  const SlipLists l = Lister(k, person);
  for (int i = 1; i <= AntalPoster(l.ubeskattet) && vurdPrin == 0; ++i) {
    const auto* item = ItemAt<TUbeskattetObj>(l.ubeskattet, i);
    if (item != nullptr && item->OplSedNr == nr && PersonForAndel(item->Andel1) == person) vurdPrin = item->VurdPrin;
  }
  // Must come before the new lines are added: they carry the same number and would be deleted too.
  Slet(k, person, nr, true);

  const TOplSedObj punkter(rec.Direktoer == 1);
  // Per column, whether a line has already received the A-tax. Loading adds up the taxes of all
  // A-income lines, so a tax written on two lines would count double at the next load.
  std::array<bool, 2> taken{};
  const OplSedPunktRec& skat = Pkt(rec, 15);
  const OplSedPunktRec& am = Pkt(rec, 16);
  for (int pos = 1; pos <= kOplSedPunkter; ++pos) {
    const int code = punkter.Punkt(pos).PktKode;
    // These points never make a line: the taxes 15 and 16 go on an A-income line, and 70 and 71 on
    // the bonus line.
    if (code == 15 || code == 16 || code == 70 || code == 71) continue;
    const OplSedPunktRec& p = rec.Punkter[static_cast<std::size_t>(pos - 1)];
    // A pension may be negative (SK 317): its point has data whenever it holds an amount.
    bool data = code == 142 ? (p.Beloeb[0] != 0 || p.Beloeb[1] != 0) : (Positiv(p, 1) || Positiv(p, 2));
    // The withheld taxes make an A-income line of their own only when no other A-income point of the column can carry
    // them, so that a pension's A-tax stays on the pension's line.
    if (code == 13)
      for (int t = 1; t <= 2; ++t) data = data || Positiv(am, t) || (Positiv(skat, t) && !AndenAIndkomst(rec, t));
    if (!data) continue;
    // The type picks the list: 1 salary, 2 benefits, 3 bonus, 4 untaxed.
    switch (punkter.HentType(code)) {
      case 1: {
        auto line = std::make_unique<TLonIndkObj>();
        line->SkNr = static_cast<std::uint16_t>(punkter.HentSkNr(code));
        for (int t = 1; t <= 2; ++t) {
          line->SetIndkomst(t, p.Beloeb[static_cast<std::size_t>(t - 1)]);
          bool& tk = taken[static_cast<std::size_t>(t - 1)];
          // With point 13 and the contribution empty in both columns, 5000 on point 14, 8000 on
          // point 142 and 3000 in A-tax, the whole 3000 goes on whichever of the two lines comes
          // first by position, and the other gets none.
          if (code == 13 && (Positiv(p, t) || Positiv(skat, t) || Positiv(am, t))) {
            tk = true;
            line->SetASkat(t, skat.Beloeb[static_cast<std::size_t>(t - 1)]);
            line->SetAMBidrag(t, am.Beloeb[static_cast<std::size_t>(t - 1)]);
          } else if ((code == 14 || code == 141 || code == 142 || code == 143 || code == 144) && !tk && Positiv(p, t)) {
            tk = true;
            line->SetASkat(t, skat.Beloeb[static_cast<std::size_t>(t - 1)]);
          }
        }
        line->SENr = k.OplSedHusk.SENr;
        SaetFaelles(k, *line, nr, code, p.Tekst, overfoert);
        TilfoejPost(*l.lon, std::move(line));
        break;
      }
      case 2: {
        auto line = std::make_unique<TPersGoderObj>();
        line->SetIndkomst(1, p.Beloeb[0]);
        line->SetIndkomst(2, p.Beloeb[1]);
        line->SEnr = k.OplSedHusk.SENr;
        SaetFaelles(k, *line, nr, code, p.Tekst, overfoert);
        TilfoejPost(*l.goder, std::move(line));
        break;
      }
      case 3: {
        auto line = std::make_unique<TJubiIndkObj>();
        for (int t = 1; t <= 2; ++t) {
          const auto ti = static_cast<std::size_t>(t - 1);
          line->SetIndkomst(t, p.Beloeb[ti]);
          line->SetPension(t, Pkt(rec, 70).Beloeb[ti]);
          line->SetTing(t, Pkt(rec, 71).Beloeb[ti]);
        }
        line->SEnr = k.OplSedHusk.SENr;
        SaetFaelles(k, *line, nr, code, p.Tekst, overfoert);
        TilfoejPost(*l.jubi, std::move(line));
        break;
      }
      case 4: {
        auto item = std::make_unique<TUbeskattetObj>();
        item->Andel1 = static_cast<std::uint8_t>(AndelForPerson(person));
        item->SetTal(1, p.Beloeb[0]);
        item->SetTal(2, p.Beloeb[1]);
        // The first principle other than 0 found among the old items goes to every new one; with
        // none found the new item keeps its own default.
        if (vurdPrin != 0) item->VurdPrin = vurdPrin;
        item->SENr = k.OplSedHusk.SENr;
        SaetFaelles(k, *item, nr, code, p.Tekst, overfoert);
        TilfoejPost(*l.ubeskattet, std::move(item));
        break;
      }
      default:
        break;
    }
  }
}

// Takes lines with unknown codes too, since here the whole slip goes and nothing is written back.
void SletOplSedLinjer(TAcctContext& k, int person, int nr) { Slet(k, person, nr, false); }

// The lines of slip nr must be gone first, or slip nr + 1 would merge with it. After slip 2 of 4
// is removed, 3 becomes 2 and 4 becomes 3.
void NummererOplSedNed(TAcctContext& k, int person, int nr) {
  ForHverLinje(k, person, [nr](base::TObjList&, int, SlipFields s) {
    if (*s.nr > nr) --*s.nr;
  });
}

void SletOplysningsseddel(TAcctContext& k, int person, int nr) {
  SletOplSedLinjer(k, person, nr);
  NummererOplSedNed(k, person, nr);
}

int HentHoejesteOplSedNr(const TAcctContext& k, int person) {
  // Starting at 1 gives 1 also for a person without slips, so the result does not show that slip 1
  // exists.
  int highest = 1;
  ForHverLinje(k, person, [&highest](base::TObjList&, int, SlipFields s) { highest = std::max<int>(highest, *s.nr); });
  return highest;
}

// Looks at both years and at amounts only: a text alone leaves the slip empty, while a negative
// amount does not.
bool ErOplysningsseddelTom(const OplSedRec& rec) {
  return std::all_of(rec.Punkter.begin(), rec.Punkter.end(),
                     [](const OplSedPunktRec& p) { return p.Beloeb[0] == 0 && p.Beloeb[1] == 0; });
}

std::string OplSedNoegle(const OplSedRec& rec) {
  std::string key;
  for (const OplSedPunktRec& p : rec.Punkter) {
    std::ostringstream s;
    // Adding 0.0 turns a negative zero into a plain one: -0.3 rounds to -0 and would otherwise
    // print as "-0", unlike an empty point.
    s << std::fixed << std::setprecision(0) << base::RoundByMode(1, p.Beloeb[0]) + 0.0;
    key += s.str() + ";";
  }
  return key;
}

bool FindDubletOplysningsseddel(TAcctContext& k, int& nr1, int& person1, int& nr2, int& person2) {
  struct Entry {
    std::string key;
    int nr, person;
  };
  std::vector<Entry> entries;
  for (int person = 1; person <= 2; ++person)
    for (int nr = 1, highest = HentHoejesteOplSedNr(k, person); nr <= highest; ++nr) {
      OplSedRec rec;
      // Each load replaces k.OplSedHusk when it finds lines, so the search disturbs the memory
      // that a later save uses. Numbers without lines give an empty record and are skipped.
      HentOplysningsseddel(k, rec, person, nr);
      if (!ErOplysningsseddelTom(rec)) entries.push_back({OplSedNoegle(rec), nr, person});
    }
  // Sorting brings equal keys together, so comparing neighbours is enough. The stable sort keeps
  // equal slips in person and number order: slip 2 of person 1 comes out before slip 1 of person
  // 2. The four results stay untouched when nothing is found.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
  for (std::size_t i = 1; i < entries.size(); ++i)
    if (entries[i - 1].key == entries[i].key) {
      nr1 = entries[i - 1].nr;
      person1 = entries[i - 1].person;
      nr2 = entries[i].nr;
      person2 = entries[i].person;
      return true;
    }
  return false;
}

// One transferred salary, benefit or bonus line is enough; the untaxed list is not consulted.
bool ErOplSedOverfoert(const TAcctContext& k, int person, int nr) {
  const SlipLists l = Lister(k, person);
  for (base::TObjList* list : {l.lon, l.goder, l.jubi})
    for (int i = 1; i <= AntalPoster(list); ++i) {
      base::TObjBase* obj = list->GetItem(i);
      const SlipFields s = Felter(obj, person);
      const auto* line = dynamic_cast<const TBasisObj*>(obj);
      if (s.nr != nullptr && *s.nr == nr && line != nullptr && line->Transfered != 0) return true;
    }
  return false;
}

bool KontrollerPersonalegoder(const TAcctContext& k, bool vis) {
  const OplSedRec& rec = k.OplSed;
  double goder = 0;
  for (int code : {19, 20, 21, 26}) goder += Pkt(rec, code).Beloeb[0];
  // Compares this year's amounts only, and equality passes: benefits of 300 against an A-income of
  // 300 give no warning.
  if (goder <= Pkt(rec, 13).Beloeb[0]) return true;
  if (vis) VisAdvarsel("Summen af personalegoder overstiger A-indkomst i oplysningspunkt 13");
  return false;
}

bool ErLonFraOplSed(const TAcctContext& k, int person, int line) {
  const auto* l = ItemAt<TLonIndkObj>(k.Person(person).LonIndkList.get(), line);
  // Slip number 0 means that the line belongs to no slip.
  return l != nullptr && l->OplSedNr != 0;
}
bool ErPersGoderFraOplSed(const TAcctContext& k, int person, int line) {
  const auto* l = ItemAt<TPersGoderObj>(k.Person(person).PersGoderList.get(), line);
  return l != nullptr && l->OplSedNr != 0;
}
bool ErJubiFraOplSed(const TAcctContext& k, int person, int line) {
  const auto* l = ItemAt<TJubiIndkObj>(k.Person(person).JubiIndkListe.get(), line);
  return l != nullptr && l->OplSedNr != 0;
}
bool ErUbeskattetFraOplSed(const TUbeskattetObj* item) { return item != nullptr && item->OplSedNr != 0; }

bool ErOplSedPktLaast(int position) {
  // The argument is a position, not a code: 17 is compared as it stands, while codes 15 and 16 are
  // first turned into positions.
  return position == 17 || position == HentOplSedPktNr(15) || position == HentOplSedPktNr(16);
}

bool ErOplSedPktLaast2014(int position) { return std::string(kAarTekst) == "2014" && (position == 5 || position == 6); }

// Replaces the whole memory, so that a slip saved next does not take over the voucher data of the
// one loaded last.
void NulstilOplSedImport(TAcctContext& k) { k.OplSedHusk = OplSedHuskRec{}; }

}  // namespace quarel::accounting
