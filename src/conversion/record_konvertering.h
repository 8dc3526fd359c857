#pragma once
// The take-over of a 2013 business-accounts record and foreign-income record into new 2014 records (the
// layouts are the same in both years): the new record starts all zero and takes the named values of the
// old one at the same offsets; what is not named stays zero.

#include "customer_data/udland_rec.h"
#include "customer_data/virk_regnsk.h"

namespace quarel::conversion {

// The two numbers, the 21 pairs of yes/no and small-number bytes (0 to 65), and the 8-byte amount of
// each of the four cells of the 26 amount blocks; the 4-byte words of the cells, 66 to 75 and 1,324 on
// stay zero.
void KonverterVirkRegnskOplRecord(const customer_data::VirkRegnskRecType& gl, customer_data::VirkRegnskRecType& ny);

// The head up to the component-20 marks (0 to 457); of the two wage components and the sixteen country
// components every field the export names (the country components without dPIUdbytteNAkt, the pension
// codes and the three treaty methods), each period date moved into 2014 (FlytDatoTilIndkomstAar); and
// the four amounts of component 3 (D.I.S. income).
void KonverterUdlandRecord(const customer_data::UdlandRecType& gl, customer_data::UdlandRecType& ny);

}  // namespace quarel::conversion
