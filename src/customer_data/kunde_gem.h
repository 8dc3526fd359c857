#pragma once
// Loading and saving the open customer (customer_data/kunde_laas.h holds its state and lock): the master
// data and the tax data into the work areas and the flat tax record, the flat record back into the tax
// data block and the file, the losses carried forward, the question about self-defined municipal rates,
// and the backup of the customer file taken when it is opened, from which a file whose save failed is
// restored. Also the batch export of a customer file to XML.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "customer_data/prvd_blocks.h"
#include "customer_data/skat_rec.h"
#include "customer_data/underskud.h"

namespace quarel::customer_data {

// Loads the current customer after a customer was chosen or the data area changed. With
// genindlaesStamdata the master data are read anew (a new empty block when the file has none). An
// existing file: the calculation parameters are set, the tax data loaded into the flat record with the
// upgrade of older versions, the self-defined rates asked about; a single customer's person 2 is
// cleared. A file that does not exist is created for a new empty customer. Nothing is written to an
// existing file unless the user asks for it; a file of a newer program is not opened at all. Work files
// that a save which ended half-way left beside the file are removed first.
// spoergOmSatser false: the question about self-defined rates is left to the event that asks it once (a
// reload while a sibling module runs is answered there, not here).
void AabnAktuelKunde(bool genindlaesStamdata, bool spoergOmSatser = true);

// The tax data block of the file into the open customer and the flat record; a file without one gives
// a new empty customer, in the record too.
void LaesSkatKundeTilSkattePost(const std::string& filNavn, SkatRecType& rec);
// The flat record into the open customer's tax data block and the file. When the write fails the file
// is restored from the backup: a refused write shows "Skrivning af kundefil lykkedes ikke. Genstart
// programmet."; an error of the stream is passed on after the restore. True when the block was written.
bool GemSkatKundeFraSkattePost(const std::string& filNavn, SkatRecType& rec);
// Saves the open customer into its file: the flat record into the tax data block, with the master data
// when asked and the further blocks given (losses, estate ...), all in one step: the file afterwards
// holds all of them or, when the save fails, none; a crash leaves the old file or the new one. A failed
// save shows "Skrivning af kundefil lykkedes ikke. Genstart programmet." after the file was restored
// from the backup; an error of the stream is passed on after the restore. True when the file was written.
bool GemKundeData(bool medStamdata, const std::vector<const TPrvdDataBlockObj*>& flereBlokke = {});
// A write of the customer file fil that failed with e, told as "Gem kunde" tells it: a full disk, a
// missing permission or a read-only drive by its cause, with the word that the file is as the last save
// left it and what was typed is kept; any other error as a failed write to restart after.
void VisKundeIkkeGemt(const std::string& fil, const std::exception& e);
// GemKundeData for a window that saves as it closes or goes on: a write that fails is told
// (VisKundeIkkeGemt), never passed on. True when the file was written.
bool ForsoegGemKundeData(bool medStamdata);
// The losses block of the file sti (a new one when it has none) holding tekst (8 characters), nummer and
// the 6 x 2 x 2 amounts, first index slowest; to be saved with GemKundeData.
std::unique_ptr<TPrvdUnderskudObjNext> UnderskudBlok(const std::string& sti, const std::string& tekst,
                                                     std::uint16_t nummer, const double (&beloeb)[6][2][2]);
// Saves the losses carried forward: the block of UnderskudBlok written on its own.
void GemUnderskud(const std::string& mappe, const std::string& filNavn, const std::string& tekst,
                  std::uint16_t nummer, const double (&beloeb)[6][2][2]);
// Person 0 the couple, 1 or 2 one person: asks whether self-defined municipal rates are to be replaced
// by the year's final rates (only when those are final) and saves the answer.
void SpoergSelvdefineredeSatser(int person);

// How one block of a customer file reads. Afvist: the version of its kind is a newer program's; the file
// is whole for that program, and it is never written over here. Ulaeselig: no file, no such block, or a
// damaged file.
enum class BlokTilstand { Laest, Afvist, Ulaeselig };
BlokTilstand LaesBlokTilstand(const std::string& fil, std::string_view blokNavn);
// What a run without a user says of a customer file whose tax data a newer program wrote (a file version
// above kSkatKundeVersion): the file and the windows' reason (NyereFilVersionTekst) in one line. Empty
// for a file this program reads, and for one that does not tell its version (missing, damaged).
std::string NyereProgramsKundefilTekst(const std::string& fil);
// A file whose block blokNavn does not read is restored from kopi: only when the file exists and is not a
// newer program's (neither its master data nor its tax data refused) and kopi's block reads.
bool SkalGendannesFra(const std::string& fil, const std::string& kopi, std::string_view blokNavn);

// Copies the backup over the file, the damaged file kept beside it first (platform::keepDamagedCopy): the
// name of that copy, empty when nothing was restored (no copy could be kept, or the backup not put in
// place). Nothing is lost: what the file held stays in the copy.
std::string GendanFraBackup(const std::string& fil, const std::string& backup);

// The backup settings' value names end in the suffix (the income year).
void SaetBackupNoegleSuffiks(const std::string& suffiks);
// Copies the customer file into the user's settings folder and registers both names; the backup of another
// file registered before is removed unless that file awaits its restore. A copy that cannot be made leaves
// no backup (an older one of the file is removed) and none registered; false then. A run without a user
// (Koersel.UdenBruger) registers only where nothing is registered or what is is its own, and makes no
// backup otherwise.
bool LavKundefilBackup(const std::string& filNavn);
// Restores the registered customer file (GendanFraBackup) when the file's master data cannot be read and
// the backup's can (SkalGendannesFra); silent. A run without a user restores nothing.
void GendanKundefilFraBackup();
// Erases the backup and forgets both names; a backup whose file does not read while it does itself is
// kept, registered, until the file is whole again. A run without a user leaves what it did not register.
void SletKundefilBackup();
// The settings folder of the user, where backups are kept.
std::string BackupMappe();

// Whether the file system of the path has at least minBytes free; a warning and false when not, or when
// the path names no existing place.
bool DiskPladsNok(const std::string& sti, std::uint64_t minBytes);

// The batch export: the master data and tax data of the customer file become the open customer's and
// are written as the customer's XML into resultatFil (created anew, its folder too). kode 2 when the
// file has no master data, 1 when it has no tax data; true when 0. tag is handed to the XML writer;
// medModulData appends the business and accounting modules' data, from their export runs. A customer
// file that cannot be read, a newer program's file (NyereProgramsKundefilTekst), a module's export run
// that did not end with 0 in time, and errors of writing the result file are raised. Whenever the answer
// is not true, no result file is left.
bool EksporterKundeTilXml(const std::string& kundefil, const std::string& resultatFil, std::int32_t tag,
                          bool medModulData, int& kode, const std::string& programNavn,
                          const std::string& programVersion);

}  // namespace quarel::customer_data
