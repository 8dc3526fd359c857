/*
 * Holds a compile-time table that maps account numbers to the record fields they fill, and answers
 * lookups in it. Small constexpr builders make the rows, each fixing the value kind, limits,
 * scaling and number of accounts for one sort of account, so a table line states only what
 * differs. A static_assert checks the order of the rows during the build. FindImportKonto searches
 * the table, KontoArt sorts an account number by range alone, and HentImportKontoTekst joins the
 * two to form a display text. Nothing here changes at run time, so the functions can be called in
 * any order.
 */
#include "business/import/import_konti.h"

#include <array>

namespace quarel::business {
namespace {

using V = VirkRecType;
using S = S569Type;
using O = VSOOplType;
using P = Persontype;
using I = InputType;
using E = EjdType;
using VA = ImportVaerdi;

// Stands for "no limit": any finite number passes a comparison with minus or plus infinity, so
// rows without a range need no separate flag.
constexpr double kUendelig = std::numeric_limits<double>::infinity();
// The suffixes begin with a space because they are put at the end of a log line.
constexpr std::string_view k0til100 = " skal være mellem 0 og 100";
constexpr std::string_view kJaNej = " skal være JA eller NEJ";

// The limits are unbounded and the numeric default is 0, as neither has a meaning for a text; an
// empty text is its default. With antal 3, as for account 9001, one row covers 9001, 9002 and
// 9003.
constexpr ImportKonto KTekst(std::uint16_t k, std::string_view t, ImportFelt f, std::uint8_t antal = 1) {
  return {k, antal, t, f, VA::Tekst, -kUendelig, kUendelig, {}, 0, false};
}
// JA counts as 1 and NEJ as 0, which is why the limits are 0 and 1 and the default becomes 1.0 or
// 0.0. Account 5190 passes true, so its field counts as untouched while it holds JA.
constexpr ImportKonto KJaNej(std::uint16_t k, std::string_view t, ImportFelt f, bool standard, std::uint8_t antal = 1) {
  return {k, antal, t, f, VA::JaNej, 0, 1, kJaNej, standard ? 1.0 : 0.0, false};
}
// Limits, suffix and default have to be given, unlike in KTal, and the value is never scaled. The
// default is not held against the limits: accounts 7011 and 7012 accept 1 to 3 but have the
// default 0, so a field that still holds 0 differs from every value the import accepts. Account
// 1020 passes an empty field, so its number is range-checked but has no place in a record.
constexpr ImportKonto KHeltal(std::uint16_t k, std::string_view t, ImportFelt f, double min, double max,
                              std::string_view suffiks, double standard, std::uint8_t antal = 1) {
  return {k, antal, t, f, VA::Heltal, min, max, suffiks, standard, false};
}
// The general builder for decimal numbers, on which the group builders below rest. Scaling is off
// unless asked for, since a percentage such as account 5130 must not shrink with the import
// percentage, while an amount such as 5200 must. As antal comes last, a row for a pair or trio has
// to spell out all the arguments before it.
constexpr ImportKonto KTal(std::uint16_t k, std::string_view t, ImportFelt f, double min = -kUendelig,
                           double max = kUendelig, std::string_view suffiks = {}, double standard = 0,
                           bool skaleret = false, std::uint8_t antal = 1) {
  return {k, antal, t, f, VA::Tal, min, max, suffiks, standard, skaleret};
}
// The field f is given by its place within S569, but this group's handler counts from the start of
// VirkRecType. Inde combines the two; passing f alone would point at another part of the record.
// The amounts are scaled and may be negative, so no limits are set.
constexpr ImportKonto Skema(std::uint16_t k, std::string_view t, DoubleFelt f) {
  return KTal(k, t, Inde(V::S569, f), -kUendelig, kUendelig, {}, 0, true);
}
// The row has a text but no field, so the account is known and can be named in messages while its
// value goes nowhere. Removing such a row would make FindImportKonto report the account as
// unknown.
constexpr ImportKonto SkemaIgnoreret(std::uint16_t k, std::string_view t) {
  return {k, 1, t, {}, VA::Ignoreret, -kUendelig, kUendelig, {}, 0, false};
}
// Works like Skema, with the field placed inside VSOOpl of the same record. The texts in these
// rows already begin with VSO, so HentImportKontoTekst adds no prefix to them.
constexpr ImportKonto VSO(std::uint16_t k, std::string_view t, DoubleFelt f) {
  return KTal(k, t, Inde(V::VSOOpl, f), -kUendelig, kUendelig, {}, 0, true);
}
// One row serves both persons: account 7111 is person 1 and 7112 is person 2. The field's place is
// the same for both, as it is counted from the start of a Persontype, and the position in the row
// tells which person is meant. The group g lets the same member f be used for two sets of
// balances, OpOvPri and OpOvPriAfs. Amounts belonging to a person are not scaled.
constexpr ImportKonto PersonTal(std::uint16_t k, std::string_view t, GruppeFelt<OpOvType> g, DoubleFelt f) {
  return KTal(k, t, Inde(g, f), -kUendelig, kUendelig, {}, 0, false, 2);
}
// The same pairing as PersonTal, but with the group fixed to KonjPri, so a row names only the
// member within it.
constexpr ImportKonto PersonKonj(std::uint16_t k, std::string_view t, DoubleFelt f) {
  return KTal(k, t, Inde(P::KonjPri, f), -kUendelig, kUendelig, {}, 0, false, 2);
}
// Fields lie in Input of the Persontype, again as a pair: 8011 for person 1 and 8012 for person 2,
// unscaled.
constexpr ImportKonto KAO(std::uint16_t k, std::string_view t, DoubleFelt f) {
  return KTal(k, t, Inde(P::Input, f), -kUendelig, kUendelig, {}, 0, false, 2);
}
// One row covers three properties, so 9011, 9012 and 9013 fill the same field in entries 1, 2 and
// 3. The field needs no Inde, because its place is counted from the start of an EjdType and not
// from the record that holds the entries. Unlike the amounts of a person, these are scaled.
constexpr ImportKonto Ejendom(std::uint16_t k, std::string_view t, DoubleFelt f) {
  return KTal(k, t, f, -kUendelig, kUendelig, {}, 0, true, 3);
}
// Keeps an account known without text, field or effect. HentImportKontoTekst answers such an
// account with an empty string, just as it does an unknown one, so only FindImportKonto can tell
// the two apart.
constexpr ImportKonto KIngen(std::uint16_t k) {
  return {k, 1, {}, {}, VA::Ingen, -kUendelig, kUendelig, {}, 0, false};
}

// Ordered by account.
constexpr std::array kKonti{
    KTekst(1000, "CVR/SE-nr.", V::SENr),
    KIngen(1010),
    KHeltal(1020, "Hvis I/S: % del af I/S tal", {}, 0, 100, k0til100, 0),
    KIngen(1030), KIngen(1040), KIngen(1101), KIngen(1102), KIngen(1111), KIngen(1112), KIngen(1121), KIngen(1122),
    KIngen(1131), KIngen(1132), KIngen(1141), KIngen(1142), KIngen(1151), KIngen(1152), KIngen(1161), KIngen(1162),
    KIngen(1171), KIngen(1172), KIngen(1181), KIngen(1182), KIngen(1191), KIngen(1192), KIngen(1201), KIngen(1202),
    KIngen(1500), KIngen(1510), KIngen(1520), KIngen(1530),
    Skema(2100, "Nettoomsætning", S::DriftsResultat1),
    Skema(2205, "Vareforbrug", S::DriftsResultat2),
    Skema(2210, "Produktionsløn", S::DriftsResultat3),
    Skema(2240, "Andre stykomkostninger", S::DriftsResultat4),
    Skema(2300, "Øvrig løn, gage mv.", S::DriftsResultat5),
    Skema(2370, "Øvrige omkostninger", S::DriftsResultat6),
    Skema(2380, "Driftsøkonomiske afskrivninger", S::DriftsResultat7),
    Skema(2400, "Sekundære og ekstraordinære indtægter", S::DriftsResultat8),
    Skema(2405, "Sekundære og ekstraordinære udgifter", S::DriftsResultat9),
    Skema(2430, "Finansieringsindtægter", S::DriftsResultat10),
    Skema(2435, "Finansieringsudgifter", S::DriftsResultat11),
    Skema(2440, "AndenKapitalindkomst", S::AndKapIndk),
    Skema(2441, "Ejendomsavance", S::AndKapIndkEjdAvanceMv),
    Skema(2445, "Udlodning", S::UdlodInvFor),
    SkemaIgnoreret(2499, "Driftsøkonomisk resultat"),
    Skema(2520, "Anlægsaktiver", S::DriftEgenKap1),
    Skema(2553, "Varebeholdning", S::DriftEgenKap2),
    Skema(2554, "Igangværende arbejder", S::DriftEgenKap3),
    Skema(2565, "Tilgodehavender for salg og tjenesteydelser", S::DriftEgenKap4),
    Skema(2585, "Øvrige omsætningsaktiver", S::DriftEgenKap5),
    Skema(2600, "Leverandører varer og tjenesteydelser", S::DriftEgenKap6),
    Skema(2605, "Kortfristet gæld i øvrigt", S::DriftEgenKap8),
    Skema(2612, "Langfristet gæld", S::DriftEgenKap9),
    Skema(2625, "Hensættelser", S::DriftEgenKap10),
    SkemaIgnoreret(2799, "Egenkapital ultimo"),
    Skema(3100, "Korrektion nettoomsætning", S::SkatResultat4),
    Skema(3205, "Korrektion vareforbrug", S::SkatResultat5),
    Skema(3210, "Korrektion produktionsløn", S::SkatResultat6),
    Skema(3240, "Korrektion andre stykomkostninger", S::SkatResultat7),
    Skema(3300, "Korrektion øvrig løn, gage mv.", S::SkatResultat8),
    Skema(3370, "Korrektion øvrige omkostninger", S::SkatResultat9),
    Skema(3400, "Korrektion sekundære og ekstraordinære indtægter", S::SkatResultat11),
    Skema(3405, "Korrektion sekundære og ekstraordinære udgifter", S::SkatResultat12),
    Skema(3430, "Korrektion finansieringsindtægter", S::SkatResultat13),
    Skema(3435, "Korrektion finansieringsudgifter", S::SkatResultat14),
    SkemaIgnoreret(3499, "Skattemæssigt resultat"),
    Skema(3553, "Korrektion varebeholdning", S::SkatEgenKap3),
    Skema(3554, "Korrektion igangværende arbejder", S::SkatEgenKap4),
    Skema(3565, "Korrektion tilgodehavnende salg og tjenesteydelser", S::SkatEgenKap5),
    Skema(3585, "Korrektion øvrige omsætningsaktiver", S::SkatEgenKap6),
    Skema(3600, "Korrektion leverandører varer og tjenesteydelser", S::SkatEgenKap7),
    Skema(3605, "Korrektion kortfristet gæld i øvrigt", S::SkatEgenKap9),
    Skema(3612, "Korrektion langfristet gæld", S::SkatEgenKap10),
    Skema(3625, "Korrektion hensættelser", S::SkatEgenKap11),
    SkemaIgnoreret(3799, "Skattemæssig egenkapital"),
    Skema(3870, "Skattemæssige afskrivninger", S::SkatResultat2),
    Skema(3886, "Skattemæssige værdier af anlægsaktiver", S::SkatEgenKap2),
    // The employers' contribution shares its bytes with SkatResultat10.
    Skema(4020, "Arbejdsgiverkontingent", S::SkatResultat10),
    Skema(4025, "Gaver til kulturinstitutioner (indberettet til SKAT)", S::GaverKultur),
    Skema(4030, "Mellemregning", S::DriftEgenKap7),
    KTekst(5000, "Virksomhedens navn(i Quarel:Zori)", V::VirkNavn),
    KIngen(5010),
    KTekst(5020, "Virksomhedens adresse", V::VirkAdr2),
    KTekst(5030, "Virksomhedens postnr. og by", V::VirkAdr3),
    KIngen(5040), KIngen(5050), KIngen(5060),
    KTekst(5070, "Revisors navn", V::ReviAdr1),
    KTekst(5080, "Revisors adresse", V::ReviAdr2),
    KTekst(5090, "Revisors postnr. og by", V::ReviAdr3),
    KIngen(5100),
    KHeltal(5110, "Hvilken person driver virksomheden", V::Driftleder, 1, 2, " skal være 1 eller 2", 1),
    KTal(5130, "Person 1´s ejerandel(ægtefælle ejer resten)", V::EjerAndel1, 0, 100, k0til100, 100),
    KJaNej(5140, "Udenlandsk virksomhed", V::Udenlandsk, false),
    ImportKonto{5150, 1, "Hvis udenlandsk: Land (ISO-kode)", {}, VA::Ingen, -kUendelig, kUendelig, {}, 0,
                false},
    KTal(5160, "Antal måneder i året", V::AntMdiAar, 0, 18, " skal være mellem 0 og 18", 12),
    KJaNej(5170, "Virksomheden afstået i året", V::SolgtiAar, false),
    KTal(5180, "Afstået andel i %", V::SolgtDel, 0, 100, k0til100),
    KJaNej(5190, "Fortsat adskillelse fra privatøkonomi", V::AdskPriv, true),
    KTal(5200, "Kontant nettovederlag", V::KtVed, 0, kUendelig, " skal være >= 0", 0, true),
    KIngen(5210), KIngen(5220), KIngen(5230), KIngen(5240),
    KJaNej(5250, "Skattefri virksomhedsomdannelse i år", V::Omdannet, false),
    KTal(5260, "Omdannet andel i pct", V::OmdanDel, 0, 100, k0til100),
    KJaNej(5270, "Opsp. overskud nedsætter aktie anskaf.sum", V::OmdanNedOpsOvs, false),
    KTal(5280, "Kontant værdi af vederlag", V::OmdanKtVed, -kUendelig, kUendelig, {}, 0, true),
    KTal(5290, "Afkastgrundlag omdannet virksomhedsdel", V::OmdanAfkGrund, -kUendelig, kUendelig, {}, 0,
         true),
    VSO(6010, "VSO Indskud", O::VIndskud),
    VSO(6020, "VSO Hævninger iflg. bogføring", O::VHaevn),
    VSO(6030, "VSO Private andele", O::VPrvAndel),
    VSO(6040, "VSO Sikkerhedsstillelse 10.6.2014", O::Sikkerhed10Juni),
    VSO(6050, "VSO Sikkerhedsstillelse fra og med 1.6.2014", O::SikkerhedFra11Juni),
    VSO(6100, "VSO Primo Skattemæssigt indestående i virksomhed", O::IndsKtoP1),
    VSO(6110, "VSO Primo Mellemregning med indehaver", O::IndsKtoP2),
    VSO(6120, "VSO Primo Hensat til senere hævning", O::IndsKtoP3),
    VSO(6130, "VSO Primo Goodwill og øvrige aktiver", O::IndsKtoP4),
    VSO(6140, "VSO Primo Tilgang indestående i øvrigt", O::IndsKtoP5),
    VSO(6150, "VSO Primo Afgang indestående i øvrigt", O::IndsKtoP6),
    VSO(6160, "VSO Primo Korrektion til ejendomme", O::AfkGrP2),
    VSO(6170, "VSO Primo Finansielle aktiver", O::FinAkt),
    VSO(6180, "VSO Primo Indskudskonto ultimo sidste år", O::IndktoUExAar),
    VSO(6310, "VSO Ultimo Goodwill og øvrige aktiver", O::VAfkast3),
    VSO(6320, "VSO Ultimo Tilgang indestående i øvrigt", O::VAfkast4),
    VSO(6330, "VSO Ultimo Afgang indestående i øvrigt", O::VAfkast5),
    VSO(6340, "VSO Ultimo Korrektion til ejendomme", O::VEjendom),
    VSO(6350, "VSO Ultimo Finansielle aktiver", O::FinAktU),
    KHeltal(7011, "VSO/KAO/PSL i året", P::UseVOiAar, 1, 3, " skal være mellem 1 og 3", 0, 2),
    KHeltal(7021, "VSO/KAO/PSL/NEJ sidste år", P::UseVOExAar, 1, 4, " skal være mellem 1 og 4", 0, 2),
    KJaNej(7031, "VSO anvendt i 4 års perioden før sidste år", P::UseVO5ExAar, false, 2),
    PersonTal(7111, "Opsparet overskud primo (50%)", P::OpOvPri, OpOvType::OpOv50),
    PersonTal(7121, "Opsparet overskud primo (38%)", P::OpOvPri, OpOvType::OpOv38),
    PersonTal(7131, "Opsparet overskud primo (34%)", P::OpOvPri, OpOvType::OpOv34),
    PersonTal(7141, "Opsparet overskud primo (32%)", P::OpOvPri, OpOvType::OpOv32),
    PersonTal(7151, "Opsparet overskud primo (30%)", P::OpOvPri, OpOvType::OpOv30),
    PersonTal(7161, "Opsparet overskud primo (28%)", P::OpOvPri, OpOvType::OpOv28),
    PersonTal(7171, "Opsparet overskud primo (25%)", P::OpOvPri, OpOvType::OpOv25),
    PersonTal(7311, "Vedr. afstået virksomhed sidste år (50%)", P::OpOvPriAfs, OpOvType::OpOv50),
    PersonTal(7321, "Vedr. afstået virksomhed sidste år (38%)", P::OpOvPriAfs, OpOvType::OpOv38),
    PersonTal(7331, "Vedr. afstået virksomhed sidste år (34%)", P::OpOvPriAfs, OpOvType::OpOv34),
    PersonTal(7341, "Vedr. afstået virksomhed sidste år (32%)", P::OpOvPriAfs, OpOvType::OpOv32),
    PersonTal(7351, "Vedr. afstået virksomhed sidste år (30%)", P::OpOvPriAfs, OpOvType::OpOv30),
    PersonTal(7361, "Vedr. afstået virksomhed sidste år (28%)", P::OpOvPriAfs, OpOvType::OpOv28),
    PersonTal(7371, "Vedr. afstået virksomhed sidste år (25%)", P::OpOvPriAfs, OpOvType::OpOv25),
    PersonKonj(7401, "Henlæggelse til konjunkturudligning primo (30%)", KonjType::Konj30),
    PersonKonj(7501, "Henlæggelse til konjunkturudligning primo (28%)", KonjType::Konj28),
    PersonKonj(7601, "Henlæggelse til konjunkturudligning primo (25%)", KonjType::Konj25),
    KAO(8011, "Primo - Værdi af ejendom", I::KAOGrPSpec1),
    KAO(8021, "Primo - Værdi af bil", I::KAOGrPSpec2),
    KAO(8031, "Primo - Driftsmidler", I::KAOGrPSpec3),
    KAO(8041, "Primo - Finansielle aktiver", I::KAOGrPSpec4),
    KAO(8051, "Primo - Varedebitorer", I::KAOGrPSpec5),
    KAO(8061, "Primo - Varelager", I::KAOGrPSpec6),
    KAO(8071, "Primo - Nettoværdi af igangværende arbejde", I::KAOGrPSpec7),
    KAO(8081, "Primo - Varekreditorer", I::KAOGrPSpec8),
    KAO(8091, "Primo - Øvrige aktiver", I::KAOGrPSpec10),
    KAO(8311, "Ultimo - Værdi af ejendom", I::KAOGrUSpec1),
    KAO(8321, "Ultimo - Værdi af bil", I::KAOGrUSpec2),
    KAO(8331, "Ultimo - Driftsmidler", I::KAOGrUSpec3),
    KAO(8341, "Ultimo - Finansielle aktiver", I::KAOGrUSpec4),
    KAO(8351, "Ultimo - Varedebitorer", I::KAOGrUSpec5),
    KAO(8361, "Ultimo - Varelager", I::KAOGrUSpec6),
    KAO(8371, "Ultimo - Nettoværdi af igangværende arbejde", I::KAOGrUSpec7),
    KAO(8381, "Ultimo - Varekreditorer", I::KAOGrUSpec8),
    KAO(8391, "Ultimo - Øvrige aktiver", I::KAOGrUSpec10),
    KTekst(9001, "Ejendommens navn", E::VEjdNavn, 3),
    Ejendom(9011, "Kontant anskaffelsessum", E::VEjd1),
    Ejendom(9021, "Ombygningsudgifter før 1/1-86", E::VEjd2),
    Ejendom(9031, "Ombygningsudgifter 1/1-86 - 31/12 sidste år", E::VEjd3),
    Ejendom(9041, "Ombygningsudgifter i året", E::VEjd4),
    Ejendom(9051, "Afgang fra ejendom pr. ultimo sidste år", E::VEjd5),
    Ejendom(9061, "Afgang fra ejendom i året", E::VEjd6),
    Ejendom(9071, "Ejendomsvurdering 1/1-86 (18. alm. vurdering)", E::VEjd7),
    Ejendom(9081, "Ejendomsvurdering primo året ekskl. byrder", E::VEjd8),
    Ejendom(9091, "Formueværdi primo", E::VEjd9),
    Ejendom(9101, "Formueværdi ultimo", E::VEjd10),
    Ejendom(9111, "Ejd. værdi ved tidligere anvendelse af VSO", E::VEjd11),
};

// True when each row starts after the last account of the row before it. The row at 7011 has two
// accounts, so the next may start at 7013 or later; a row at 7012 would give 7011 + 2 = 7013 >
// 7012 and fail. Neighbours such as 1101 and 1102 pass, since 1101 + 1 is not greater than 1102.
constexpr bool Ordnet() {
  for (std::size_t i = 1; i < kKonti.size(); ++i)
    if (kKonti[i - 1].konto + kKonti[i - 1].antal > kKonti[i].konto) return false;
  return true;
}
// A row put in the wrong place, listed twice or overlapping its neighbour stops the build. Without
// this the lookup would return the first match and the other row would silently never be used.
static_assert(Ordnet());

}  // namespace

// Goes through the rows in turn and returns the one whose span holds the account. The pointer
// leads into the constant table, so it stays valid for the whole run and must not be freed.
std::optional<KontoOpslag> FindImportKonto(int konto) {
  for (const ImportKonto& k : kKonti) {
    // The upper end is exclusive and the position counts from 1. Account 9013 falls in the row
    // 9011 with three accounts, as 9013 < 9014, and gives 9013 - 9011 + 1 = 3; 9014 matches no
    // row.
    if (konto >= k.konto && konto < k.konto + k.antal) return KontoOpslag{&k, konto - k.konto + 1};
  }
  return std::nullopt;
}

// Builds the text from the row and the account's position in it, so 7112 gives "Person 2 Opsparet
// overskud primo (50%)" and 9001 gives "Ejendom 1 - Ejendommens navn".
std::string HentImportKontoTekst(int konto) {
  const std::optional<KontoOpslag> o = FindImportKonto(konto);
  // The optional must be tested before the row is read. A text does not mean that the account has
  // an effect: 5150 has one, yet its value is accepted and dropped.
  if (!o || o->raekke->tekst.empty()) return {};
  const std::string tekst(o->raekke->tekst);
  switch (KontoArt(konto)) {
    case kSkemaGruppe:
      // Account 4025 lies in the form's range but is shown without the form's prefix.
      return konto == 4025 ? tekst : "Virksomhedsskema " + tekst;
    case kPersonGruppe:
    case kKAOGruppe:
      return "Person " + std::to_string(o->nr) + " " + tekst;
    case kEjendomGruppe:
      return "Ejendom " + std::to_string(o->nr) + " - " + tekst;
    // Master data and VSO accounts come here and keep the table text as it is.
    default:
      return tekst;
  }
}

// Looks at the number only, not at the table: 2001 belongs to kSkemaGruppe although no row holds
// it. Use FindImportKonto to learn whether an account exists.
KontoGruppe KontoArt(int konto) {
  if (konto >= 1000 && konto <= 1999) return kStamGruppe;
  if (konto >= 2000 && konto <= 4999) return kSkemaGruppe;
  // Master data has two separate ranges, with the form's accounts between them, so the first digit
  // alone does not give the group's value.
  if (konto >= 5000 && konto <= 5999) return kStamGruppe;
  if (konto >= 6000 && konto <= 6999) return kVSOGruppe;
  if (konto >= 7000 && konto <= 7999) return kPersonGruppe;
  if (konto >= 8000 && konto <= 8999) return kKAOGruppe;
  if (konto >= 9000 && konto <= 9999) return kEjendomGruppe;
  return kIngenGruppe;
}

}  // namespace quarel::business
