#pragma once
// The conversion of a property record of 2013 or 2012 (1,647 bytes, the same layout in every year) into
// the property record of 2014: carried over for a new year (the period of ownership becomes the whole of
// 2014), or taken over whole from 2013 with its own dates moved into 2014.
//
// Mode 0 builds a whole new record; mode 1 refreshes only the frozen 2002 reduction at 760 to 776 and
// mode 2 only last year's value-tax basis at 687 to 703 of a record the caller filled before. Any other
// mode changes nothing.

#include "customer_data/ejendom.h"

namespace quarel::conversion {

// The carry-over of a property (FremskrivEjendom2013, FremskrivEjendom2012): a property given up in the
// source year (Afstaaet, byte 333) becomes "no property" (EjdType 1) and nothing else changes, in every
// mode.
void FremskrivEjendom2013(int mode, const customer_data::EjdRecType& kilde, customer_data::EjdRecType& maal);
void FremskrivEjendom2012(int mode, const customer_data::EjdRecType& kilde, customer_data::EjdRecType& maal);

// The take-over of a 2013 property: as the carry-over, with its links abroad (793 to 908) as well. With
// beholdAlle the property is converted even when it was given up, and its own dates (moved into 2014)
// and its taken-over and given-up marks are kept.
void KonverterEjendomsRecord(int mode, const customer_data::EjdRecType& gl, customer_data::EjdRecType& ny,
                             bool beholdAlle);

}  // namespace quarel::conversion
