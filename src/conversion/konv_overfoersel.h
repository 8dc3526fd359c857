#pragma once
// The transfers of the conversion library from a customer file of 2013 or 2012 into the customer's 2014
// file: the tax data (carried over with the year's factors, or taken over whole, with or without the
// master data), the losses, all properties or one property record, whether a property exists, the
// løbenummer comment and the estate. Each reads what it needs, works on objects of its own and writes the
// destination; nothing stays in memory after it. Missing files, unreadable blocks and a wrong year are
// told in QVKONV.LOG and through the installed user interaction and answered false; a damaged block
// raises the reader's error.

#include <cstdint>
#include <string>

#include "base/dates.h"
#include "customer_data/ejendom.h"

namespace quarel::conversion {

// The tax data. variant 1 copies the ten closing loss balances; any other value carries the amounts
// forward. helRecord takes the whole 2013 record over; medStamdata also the estate and master data.
bool UdfoerOverfoerSingleData(const std::string& destination, const std::string& kilde, std::uint16_t aar,
                              bool helRecord, bool medStamdata, std::int32_t variant);
// The losses carried forward; the source is read as a 2013 file whatever its name.
bool UdfoerOverfoerUnderskud(const std::string& destination, const std::string& kilde);
// Every property of the source replaces the destination's. korrespondance takes the 2013 record over
// whole; beholdAlle then keeps a property that was given up.
bool UdfoerOverfoerEjendom(int mode, const std::string& destination, const std::string& kilde, std::uint16_t aar,
                           bool korrespondance, bool beholdAlle);
// Property nummer (from 1) of the source converted into maal; false when there is no such property.
bool UdfoerOverfoerEjendomsRecord(const std::string& destination, const std::string& kilde, int nummer,
                                  std::uint16_t aar, int mode, customer_data::EjdRecType& maal);
// Whether the source's first property is a real one that was not given up.
bool UdfoerEksisterEjendom(const std::string& kilde, std::uint16_t aar);
// The comment of the source's tax customer; fejl true when its tax data cannot be read.
void UdfoerHentLoebenrKommentar(const std::string& kilde, std::uint16_t aar, bool& fejl, std::string& kommentar);
// The estate values of the source into the destination's estate.
bool UdfoerOverfoerSkiftetBo(const std::string& destination, const std::string& kilde, std::uint16_t aar);

// A date one year on; 29 February goes to 28 February in a year without it, and an empty date (65535)
// stays empty.
base::DayNo FlytDatoEtAar(base::DayNo dato);

}  // namespace quarel::conversion
