#pragma once
// The estate of a deceased person with a divided estate, as the program holds it: the current estate
// block of the open customer file (AktuelDoedsbo) and the seven records of the statement, which describe
// the person last loaded or computed. The program owns one SkiftetBo for its run, bound to its
// calculation context; the estate windows and printouts read the statement from it.
//
// The usual order for a person: HentSkiftetBoData(file) once per open customer file, HentSkiftetBoPerson,
// SaetSkiftetBoNoegler, then KontrollerSkiftetBo and BeregnSkiftetBoOpgoerelse; edits go into
// Poster.Person (or into the block's line lists) and GemSkiftetBoPerson stores them.
//
// Loading failures raise ESkiftetBoLoadError; a failed store restores the customer file from its backup
// and raises ESkiftetBoWriteError with kSkiftetBoGemFejl (doedsbo_fil.h).

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "customer_data/doedsbo.h"
#include "customer_data/udland_rec.h"
#include "tax_forms/estate/skiftet_bo_poster.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_forms {

class SkiftetBo {
 public:
  // Reads the open customer through the calculation context: its master data, flat tax record,
  // foreign-income object, tax data block and changed flag.
  explicit SkiftetBo(tax_calc::Beregning& beregning);
  ~SkiftetBo();
  SkiftetBo(const SkiftetBo&) = delete;
  SkiftetBo& operator=(const SkiftetBo&) = delete;

  SkiftetBoPoster Poster;

  // The current estate block; nil until HentSkiftetBoData.
  customer_data::TPrvdDoedsboObj* AktuelDoedsbo() const { return aktuel_.get(); }

  // The file's estate block becomes the current one; a file without one gets an empty block (both
  // persons VSO, every amount 0), written at once unless skrivNy is false (the printouts read only).
  void HentSkiftetBoData(const std::string& fil, bool skrivNy = true);
  // The same for a window that opens on the estate: false when the file's block cannot be read or a new
  // one cannot be written, the cause told; never raised.
  bool AabnSkiftetBoData(const std::string& fil);
  // Poster.Person from the person's values of the current block.
  void HentSkiftetBoPerson(int person);
  // Poster.Person into the current block.
  void SaetSkiftetBoPersonIBlok(int person);
  // Poster.Person into the current block, and the block into the file.
  void GemSkiftetBoPerson(const std::string& fil, int person);
  // The same for a window that stays with what was typed: a failed store is told and restored, and
  // answered false, never raised.
  bool ForsoegGemSkiftetBoPerson(const std::string& fil, int person);
  // The keys' four inputs from the open customer's master data.
  void SaetSkiftetBoNoegler(int person);

  // The check of Poster.Person; a failure is shown in the error layout of the checks.
  bool KontrollerSkiftetBo(int person);
  // The statement over the records as they are loaded.
  void BeregnSkiftetBoOpgoerelse(int person, std::uint16_t aar);
  // Load, keys and statement without the check (the printouts).
  void BeregnSkiftetBo(int person, const std::string& fil, bool skrivNy = true);
  // Load, keys, check and statement; false, and no calculation, when the check fails.
  bool BeregnSkiftetBoKontrol(int person, const std::string& fil, bool skrivNy = true);
  // The same on the current block, without loading; false when there is none.
  bool BeregnSkiftetBoPerson(int person);
  // The statements of every person who died with a divided estate (index 0 person 1); a person not
  // deceased, or whose input fails the check, gets an empty statement.
  std::array<SkiftetBoResultatRec, 2> BeregnSkiftetBoAlle(const std::string& fil, std::uint8_t dodPerson,
                                                          std::uint8_t dodSkifte);
  // After a tax calculation: the statement of each deceased person again, on the current block when
  // there is one, else from the file when its estate data can be read. The person given (the estate
  // window's, 0 for none) is computed last, so that the records describe that person afterwards.
  void BeregnAfdoede(const std::string& fil, int sidstePerson);

  // Any saved-surplus amount in Poster.Person.
  bool HarSkiftetBoBeloeb() const;
  // Poster.Person holds none of the four amounts a tax-exempt estate cannot have.
  bool UdenSkattepligtigePoster() const;

  // Both persons of the current block cleared, and Poster.Person; nothing is written.
  void NulstilSkiftetBo();
  // The person's values cleared in the file.
  void NulstilSkiftetBoPerson(const std::string& fil, int person);
  // For a tax-exempt estate: whether neither person holds the four amounts (false for a taxable one).
  bool SkattefritBoUdenPoster(std::uint8_t skiftetBoArt, const std::string& fil);
  // For a tax-exempt estate: the four amounts cleared for both persons in the file.
  void NulstilSkattepligtigePoster(std::uint8_t skiftetBoArt, const std::string& fil);
  // The person's one-off income and expenses cleared in the file; nothing is written, and the customer
  // not marked changed, when both were 0 already.
  void NulstilEngangsposter(const std::string& fil, int person);

  // A deceased person's ordinary return cleared in the flat tax record and the tax data, keeping the
  // fields the estate still needs, the foreign-income entry of field 2088 with its marker, the
  // calculation type and field 2116.
  void NulstilAfdoedesSelvangivelse(int person);

 private:
  customer_data::TPrvdDoedsboObj& Blok(int person);
  const customer_data::UdlandRecType* UdlandRecord();
  void SaetAendret();

  tax_calc::Beregning& beregning_;
  std::unique_ptr<customer_data::TPrvdDoedsboObj> aktuel_;
  std::unique_ptr<customer_data::UdlandRecType> udland_;
};

}  // namespace quarel::tax_forms
