#pragma once
// Small routines of the main window that the input windows and the data exchange share: the settings of
// the shared "Quarel.ini", the customer-list mode, the whole reset of the flat tax record, the master
// data written with their municipality resolved, and the tests of field groups that the menus follow.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "customer_data/ejendom.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_rec.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_shell {

// The settings folder beside the programs ("Indstillinger"), where "Quarel.ini" lies; set at start.
extern std::string Indstillingsmappe;
// The path of the shared "Quarel.ini".
std::string Faellesinifil();

// Whether the customer list is used: always in the test run 33; otherwise [Kundeliste]
// "BrugKundeliste" (default on), read registry first when "VaelgBrugKundeliste" (default on) says so,
// else from the ini file alone.
bool SkalBrugeKundeliste();

// Resets the whole flat tax record and the open customer's tax objects for both persons, with the
// record's title.
void NulstilHeleSkatteRecord();

// With the customer list in use, the customer files lie in the year's folder of the base data folder:
// the data folder becomes that folder (and the open customer's folder with it).
void SaetKundelisteDatamappe(bool brugt);
// The folder to which the start page and the recent files are limited: the data folder with the
// customer list in use, else none.
std::string MappeFilter(bool brugKundeliste);

// The data folder of the open customer (the folder of its file) and the base data folder.
std::string DataMappe();
void SaetDataMappe(const std::string& mappe);

// Resolves a municipality number 999 (a changed municipality) of each person from the municipality
// changes of the postal data: the one change into the person's old municipality gives the number,
// index and name; several changes clear them rather than guess. Then writes the master data into the
// file; when that fails the file is restored from its backup, "Fejl ved skrivning af data. Genstart
// programmet." is shown and the answer is false. The postal data must be loaded when a 999 occurs.
bool GemStamdataMedKommune(const std::string& kundefil, customer_data::TPrvdStamdataObj& stamdata);

// The field groups of the flat record: the amounts of limited tax liability, of shares and of sailors.
inline constexpr std::array<const char*, 5> kBegrSkattepligtFelter{"0754", "0559", "0475", "1025", "1026"};
inline constexpr std::array<const char*, 8> kAktieFelter{"0501", "0505", "0502", "0624",
                                                        "0310", "0312", "0316", "0352"};
// The sailors' fields that tell whether there is sailor income; the reset clears 4272 and 5272 too.
inline constexpr std::array<const char*, 12> kSoemandsFelter{"0717", "0272", "0267", "0741", "0743", "0506",
                                                            "0508", "0595", "0450", "0453", "0200", "0698"};
inline constexpr std::array<const char*, 14> kSoemandsNulstilFelter{"0717", "0272", "0267", "0741", "0743",
                                                                   "0506", "0508", "0595", "0450", "0453",
                                                                   "0200", "0698", "4272", "5272"};
// True when every field of the group is 0 in every cell of both persons.
bool FeltgruppeTom(const customer_data::SkatRecType& rec, std::span<const char* const> koder);
bool BegrSkattepligtFelterTomme(const customer_data::SkatRecType& rec);
bool AktieFelterTomme(const customer_data::SkatRecType& rec);
// No sailor amount, and each person's sailor mark (field 2116) holds 1, as the reset leaves it.
bool SoemandsFelterTomme(const customer_data::SkatRecType& rec);
// Clears the fields of the group, amounts and lines, in every cell of both persons of the open customer.
void NulstilFeltgruppe(std::span<const char* const> koder);
void NulstilAktieFelter();
// The sailors' fields cleared, and each person's sailor mark (2116) set to 1.
void NulstilSoemandsFelter();
// The limited-liability fields cleared; each person's marks of the limited-liability window back to the
// values of a fresh record (country 2902 and allowance 2113 to 1, the business mark 0142 to 0; person 1's
// same-address 2107 to 1 and 2108 to 0); the representative's four texts emptied; then NulstilUdlandData.
void NulstilBegrSkattepligtData(tax_calc::Beregning& b);
// When the customer has foreign income: its record reset, the tax-record fields and derived sums it fed
// cleared, foreign income switched off, the record's foreign-income counter 0, and the tax data saved
// (without the master data). False when there was nothing to reset or the save failed.
bool NulstilUdlandData(tax_calc::Beregning& b);

// The persons on the return: person 1 always, person 2 when the calculation counts a couple.
std::array<std::uint8_t, 2> PersonerPaaSelvangivelse(const tax_calc::Beregning& b);
// A person on the return has a part-year period or part-year amounts.
bool HarDelaarsPerson(const tax_calc::Beregning& b);
// The net-salary window and printout leave the person out: deceased with a divided or an undivided
// estate, under the researcher scheme, or person 2 of an unmarried customer.
bool NettoPersonUdelukket(int person, const customer_data::StamdataRecType& sd);
// The date lies in a year before the income year.
bool DatoFoerIndkomstAar(std::uint16_t dato);
// The open customer's properties as plain records, for the property window to edit, and the edited list
// written back as the customer's properties (the old ones dropped).
std::vector<customer_data::EjdRecType> HentEjendommeTilListe();
void GemEjendommeFraListe(const std::vector<customer_data::EjdRecType>& liste);
// A new, reset tax customer block as the open customer's.
void NySkatteKunde();
// 2 for the civil states married (1) and cohabiting (3), else 1.
int AntalPersoner(std::uint8_t civilstand);
// The calculation is a preliminary tax; the customer has limited tax liability.
bool ErForskudsskat(const tax_calc::Beregning& b);
bool ErBegraensetSkattepligt(const customer_data::StamdataRecType& sd);

// The settings of "Quarel.ini" for the tax authority's services: [R75] and [SAPro] "Server" exactly
// "Test" selects the test service, anything else production; [SAPro] "SkatFelter" (at most 100
// characters) and "testmsg" "yes"; [OverførselEjendom] "Overfør" (default on).
bool R75Produktion();
bool SAProProduktion();
std::string SAProSkatFelter();
bool SAProTestBesked();
bool OverfoerEjendomTilladt();

// The headers and footers of the 2007 program ("<folder>/Rapport/HeadDK13.dat" ...) copied into the
// names printing reads ("HeadDK2014.dat" ... in the settings folder) where those do not exist yet.
void KopierGamleToptekster();

// Registers the older releases' programs that the ini files of earlier generations ("KWSK*.INI",
// "QVSKAT*.INI" in the folder of the per-user ini files) lead to: for each program file found in the
// installation folder their [ExePath] "InstalledIn" names, [ProgramInfo] "InstalledIn" (and "Version"
// when its own ini file has one) of "QV:Zori <year> Skattemodul", "... Virksomhedsmodul" or
// "... Regnskabsmodul". True when no program was found.
bool RegistrerGamleProgrammer();

// The installed version of the securities program, from [ProgramInfo] "Version" of "Quarel:Værdipapir
// 2014"; a version such as "3.1 (dll 2.0)" is cut before its " (dll".
std::string HentVaerdipapirVersion();

// The setting "Kunde" of "DefaultSetting" of the tax module: the customer to reopen.
std::string HentGenaabningsKunde();
void GemGenaabningsKunde(const std::string& navn);

}  // namespace quarel::tax_shell
