/*
 * Translates a one-byte screen type to its Danish title through a table that is built on the first
 * call and kept for the rest of the run. The voucher list puts these titles into its sort keys and
 * line texts, so rewording one also moves its lines among those with the same voucher number.
 */
#include "accounting/skaerm_titler.h"

#include <map>
#include <string_view>

namespace quarel::accounting {

// Returns a string of its own each time, so a caller may extend it, as the voucher list does when
// it adds a property's name after title 16.
std::string HentSkaermTitel(std::uint8_t type) {
  // The numbers have gaps: 5, 8, 9, 14 and 50 have no entry. The views point at string literals,
  // which outlive the table.
  static const std::map<std::uint8_t, std::string_view> tabel{
      {0, "Ikke færdig implementeret"},
      {1, "Personlig Indkomst"},
      {2, "Oplysningsseddel"},
      {3, "Personalegoder, A-indkomst medregnet i felt 202"},
      {4, "Jubilæumsgrat., fratrædelsesgodtgør., afløsning pens.tilsagn"},
      {6, "Genvundne afskrivninger, personlig indkomst"},
      {7, "Bagudforskudt indkomstår"},
      {10, "Sømandsindkomst"},
      {11, "Fradrag i personlig Indkomst"},
      {12, "Ligningsmæssige fradrag"},
      {13, "Ejendom"},
      {15, "Ejendom anskaffelse/salg"},
      {16, "Ejendom til/afgang"},
      {17, "Ejendom udlejning"},
      {18, "Prioritetsgæld"},
      {19, "Prioritetsgæld låneoptagelse"},
      {20, "Prioritetsgæld låneindfrielse"},
      {21, "Prioritetsgæld kursværdi"},
      {22, "Prioritetsgæld realkredit"},
      {23, "Bankmellemværender"},
      {24, "Bankmellemværender renter"},
      {25, "Anparter"},
      {26, "Anparter formuebevægelse"},
      {27, "Tilgodehavender i øvrigt (anden kapitalindkomst)"},
      {28, "Gæld i øvrigt (anden gæld)"},
      {29, "Kontant beholdning"},
      {30, "Ubeskattet indkomst"},
      {31, "Privatforbrug (større privatforbrugsposter)"},
      {32, "Skat tidligere år"},
      {33, "AM-bidrag tidligere år"},
      {34, "B-skat"},
      {35, "AM-bidrag af B-indkomst"},
      {36, "Obligationer"},
      {37, "Aktier"},
      {38, "Pantebreve og finansielle kontrakter"},
      {39, "Investeringsbeviser"},
      {40, "Aktier handler"},
      {41, "Obligationer handler"},
      {42, "Pantebreve og finansielle kontrakter handler"},
      {43, "Investeringsbeviser handler"},
      {44, "Aktiver, privat og blandet benyttelse"},
      {45, "Aktiver, til/afgang"},
      {46, "Aktiver, kapitalbevægelser"},
      {47, "Aktiver, driftsudgifter"},
      {48, "Sammenligningstal"},
      {49, "Virksomhed"},
      {51, "Tomme poster"},
      {52, "Henlæggelser og udskudt skat"},
      {53, "Indkomstudligning"},
      {54, "Delår"},
  };
  // Looked up with find, since a missing type must not add an entry. Type 0 is found and gives its
  // own title, while 5 gives "Header mangler".
  const auto it = tabel.find(type);
  return it == tabel.end() ? "Header mangler" : std::string(it->second);
}

}  // namespace quarel::accounting
