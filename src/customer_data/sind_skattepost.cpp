// The exchange of the tax data object with the flat tax record.

#include "customer_data/beloeb_blok.h"
#include "customer_data/felt_blok.h"
#include "customer_data/fixed_record.h"
#include "customer_data/sind_obj.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/skat_rec.h"
#include "customer_data/skattepost_felter.h"
#include "customer_data/work_areas.h"
#include "platform/codec.h"

namespace quarel::customer_data {

namespace {

// 23 characters and one byte more make 24, so two slots fill the 48 bytes exactly.
constexpr std::size_t kTekstSlot = SkatRecType::kTekstFeltTegn + 1;
constexpr FeltKode kUdlandFelt = "2088";

bool FraRecord(SkattePostRetning r) { return r == SkattePostRetning::FraRecord; }

// What a text becomes in a record slot: its first 23 characters as the code page holds them.
std::string SomISlot(std::string_view tekst) {
  // Going to the code page and back gives characters outside it the same replacement they get in
  // the record, so that they do not look like a change when the slot is compared.
  return platform::cp1252ToUtf8(platform::utf8ToCp1252(platform::utf8Truncate(tekst, SkatRecType::kTekstFeltTegn)));
}

// The two bytes of a yes/no, toggle or small-number pair, each converted by omvend in both directions.
template <class Felt, class Omvend>
void UdvekslPar(Felt& felt, std::span<std::uint8_t, 2> par, SkattePostRetning retning, Omvend omvend) {
  // Person 1 has the first byte of the pair, person 2 the second.
  for (int p = 1; p <= 2; ++p) {
    std::uint8_t& b = par[static_cast<std::size_t>(p - 1)];
    if (FraRecord(retning))
      felt.SetValue(p, omvend(b));
    else
      b = omvend(felt.GetValue(p));
  }
}

// Its own inverse, which lets UdvekslPar use one function for both directions: 3 becomes 252, and
// 252 becomes 3 again.
std::uint8_t Komplement(std::uint8_t b) { return static_cast<std::uint8_t>(255 - b); }
// Flips the lowest bit, so 1 becomes 0 and 0 becomes 1; applied twice it gives back the byte.
std::uint8_t JaNejOmvendt(std::uint8_t b) { return static_cast<std::uint8_t>(b ^ 1); }

// The field of a code in the list, through the exchange's index when it has one, added when it is
// missing (by tilfoej, which gives the class's initial values).
template <class T, class Tilfoej>
T& FeltTilUdveksling(TSIndObj& ind, TSFeltIndeks* indeks, FeltKode kode, Tilfoej tilfoej) {
  // An exchange of a single code comes without an index and searches the list directly. Both ways
  // give the first field of the code.
  TSFeltObj* fundet = indeks != nullptr ? indeks->Find(kode.Tekst()) : ind.FindFelt(kode.Tekst());
  // A field of the code but of another class raises here, before a value is moved.
  if (fundet != nullptr) return base::ObjAs<T>(*fundet);
  T& felt = tilfoej();
  // Without this the index would not know the new field, and a second look-up of the code in the
  // same run would add it again.
  if (indeks != nullptr) indeks->Tilfoej(felt);
  return felt;
}

template <class T>
T& FeltTilUdveksling(TSIndObj& ind, TSFeltIndeks* indeks, FeltKode kode,
                     T& (*opret)(base::TObjList&, std::string_view)) {
  // For kinds that take their initial values straight from the creating function.
  return FeltTilUdveksling<T>(ind, indeks, kode, [&]() -> T& { return opret(ind.Felter(), kode.Tekst()); });
}

void BeloebFelt(TSIndObj& ind, TSFeltIndeks* indeks, FeltKode kode, std::span<std::uint8_t, 48> blok,
                SkattePostRetning retning) {
  // A missing amount field is added with scrambled zeros, so that filling the record from it gives
  // real zeros.
  TSDoubFeltObj& felt = FeltTilUdveksling<TSDoubFeltObj>(
      ind, indeks, kode, [&]() -> TSDoubFeltObj& { return ind.TilfoejBeloebFelt(kode.Tekst()); });
  const BeloebBlok celler(blok);
  if (FraRecord(retning)) {
    SkattePostBlokTilFelt(celler, felt, true);
    return;
  }
  // Scrambling a second time restores the real amount: a held XorNul() reaches the record as 0.0.
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) celler.SetBeloeb(p, k, TSIndObj::XorBeloeb(felt.GetSpcFelt(p, k).GetTotal()));
}

void DatoFelt(TSIndObj& ind, TSFeltIndeks* indeks, FeltKode kode, std::span<std::uint8_t, 4> par,
              SkattePostRetning retning) {
  TSDateFeltObj& felt = FeltTilUdveksling(ind, indeks, kode, &OpretDatoFelt);
  for (int p = 1; p <= 2; ++p) {
    // Bytes 0 and 1 belong to person 1, bytes 2 and 3 to person 2, low byte first. Day numbers are
    // stored as they are, without conversion.
    std::uint8_t* dag = par.data() + 2 * (p - 1);
    if (FraRecord(retning))
      felt.SetValue(p, LoadLE<std::uint16_t>(dag));
    else
      StoreLE<std::uint16_t>(dag, felt.GetValue(p));
  }
}

void StrengFelt(TSIndObj& ind, TSFeltIndeks* indeks, FeltKode kode, std::span<std::uint8_t, 48> slots,
                SkattePostRetning retning) {
  TSStrengFeltObj& felt = FeltTilUdveksling(ind, indeks, kode, &OpretStrengFelt);
  for (int p = 1; p <= 2; ++p) {
    // Person 1's slot starts at byte 0, person 2's at byte 24.
    const auto slot = slots.subspan(kTekstSlot * static_cast<std::size_t>(p - 1), kTekstSlot);
    if (!FraRecord(retning)) {
      WriteShortString(slot, SkatRecType::kTekstFeltTegn, felt.GetValue(p));
      continue;
    }
    // A text of 30 characters comes back as its first 23. If those equal what the field's text
    // would give in a slot, the field is left alone; if they differ, the slot's text replaces all
    // 30.
    const std::string iRecord = ReadShortString(slot, SkatRecType::kTekstFeltTegn);
    // The record only has room for the start of a longer text; unchanged there, the whole text stays.
    if (iRecord != SomISlot(felt.GetValue(p))) felt.SetValue(p, iRecord);
  }
}

}  // namespace

// This and the other single-code exchanges pass no index, since building one costs a pass over the
// list and a sort, more than the one search it would save.
void TSIndObj::SkattePostBeloebFelt(FeltKode kode, std::span<std::uint8_t, 48> blok, SkattePostRetning retning) {
  BeloebFelt(*this, nullptr, kode, blok, retning);
}

void TSIndObj::SkattePostBoolFelt(FeltKode kode, std::span<std::uint8_t, 2> par, SkattePostRetning retning) {
  UdvekslPar(FeltTilUdveksling(*this, nullptr, kode, &OpretBoolFelt), par, retning, JaNejOmvendt);
}

void TSIndObj::SkattePostToggFelt(FeltKode kode, std::span<std::uint8_t, 2> par, SkattePostRetning retning) {
  UdvekslPar(FeltTilUdveksling(*this, nullptr, kode, &OpretToggFelt), par, retning, Komplement);
}

void TSIndObj::SkattePostByteFelt(FeltKode kode, std::span<std::uint8_t, 2> par, SkattePostRetning retning) {
  UdvekslPar(FeltTilUdveksling(*this, nullptr, kode, &OpretByteFelt), par, retning, Komplement);
}

void TSIndObj::SkattePostDatoFelt(FeltKode kode, std::span<std::uint8_t, 4> par, SkattePostRetning retning) {
  DatoFelt(*this, nullptr, kode, par, retning);
}

void TSIndObj::SkattePostStrengFelt(FeltKode kode, std::span<std::uint8_t, 48> slots, SkattePostRetning retning) {
  StrengFelt(*this, nullptr, kode, slots, retning);
}

void TSIndObj::UdvekslSkattePost(SkatRecType& rec, SkattePostRetning retning) {
  const TPrvdSkatKundeObj* kunde = KundeDataObj();
  // Read once before the loop; without an open customer there is no foreign income to mark.
  const bool udland = kunde != nullptr && kunde->GetUdlandActive() == 1;
  // Some 500 codes are looked up in a list of some 600 fields.
  TSFeltIndeks indeks(*this);
  // Fields added during the loop are entered in this index as they are created. It lives for this
  // call alone, so later changes to the list cannot make it stale.
  TSFeltIndeks* const ix = &indeks;
  for (const SkattePostFelt& f : kSkattePostFelter) {
    // Cuts N bytes out of the record at the field's offset, as a span whose length is part of its
    // type. N cannot be deduced from an argument, hence the spelled-out operator() calls below.
    const auto bytes = [&]<std::size_t N>() { return rec.Range(f.offset, N).first<N>(); };
    // The kind decides both the number of bytes and the conversion: 48 for amounts and texts, 4
    // for dates, 2 for the byte pairs.
    switch (f.art) {
      case FeltArt::Beloeb:
        // Happens in both directions, so the record is written to even when it is the source.
        if (f.kode == kUdlandFelt && udland) rec.Set<std::uint32_t>(SkatRecType::kUdlandMarkering, 1);
        BeloebFelt(*this, ix, f.kode, bytes.operator()<48>(), retning);
        break;
      case FeltArt::JaNej:
        UdvekslPar(FeltTilUdveksling(*this, ix, f.kode, &OpretBoolFelt), bytes.operator()<2>(), retning, JaNejOmvendt);
        break;
      case FeltArt::Toggle:
        UdvekslPar(FeltTilUdveksling(*this, ix, f.kode, &OpretToggFelt), bytes.operator()<2>(), retning, Komplement);
        break;
      case FeltArt::Tal:
        UdvekslPar(FeltTilUdveksling(*this, ix, f.kode, &OpretByteFelt), bytes.operator()<2>(), retning, Komplement);
        break;
      case FeltArt::Dato: DatoFelt(*this, ix, f.kode, bytes.operator()<4>(), retning); break;
      case FeltArt::Tekst: StrengFelt(*this, ix, f.kode, bytes.operator()<48>(), retning); break;
    }
  }
}

}  // namespace quarel::customer_data
