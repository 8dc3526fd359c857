#pragma once
// The master data block "STAMDATA": the data-block header and the 1,715-byte master data record, written
// raw. The block holds the record as the programs use it; the record's file form (two field pairs
// exchanged) and the repairs of a record read from a file are applied where the block meets the stream.

#include <memory>
#include <string>
#include <string_view>

#include "base/xml_transformer.h"
#include "customer_data/prvd_blocks.h"
#include "customer_data/stamdata_rec.h"

namespace quarel::customer_data {

class TPrvdStamdataObj : public TPrvdDataBlockObj {
 public:
  static constexpr std::uint16_t kRegId = 8030;

  // Named "STAMDATA", the record all zero.
  TPrvdStamdataObj();
  // The data-block header and the record's bytes; the record is repaired and turned into its memory form.
  explicit TPrvdStamdataObj(base::TStrmDskObj& s);

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  // The data-block header, then the record in its file form.
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

  void Nulstil() { Rec.Nulstil(); }
  // A name's two parts, cut at its last blank (see StamdataRecType).
  static std::string Fornavn(std::string_view navn) { return StamdataRecType::Fornavn(navn); }
  static std::string Efternavn(std::string_view navn) { return StamdataRecType::Efternavn(navn); }

  // The section "Stamdata" of a customer's XML: one element per field the mapper accepts, person pairs
  // as two elements; empty and "0" values left out.
  void SaveToXml(base::TXmlTransformer& t, const base::TXmlMapper& mapper) const;

  // The telephone number of person index (1 or 2), at most 40 characters; another index raises run
  // error 201.
  void GetTekst40(int index, std::string& s) const { s = Rec.Tlf(index); }

  StamdataRecType Rec;
};

// The "STAMDATA" block of a customer file; nil when the block is missing or its version is refused
// (accepted: 100 to 120). A missing file raises the stream's file-not-found error.
std::unique_ptr<TPrvdStamdataObj> LaesStamdata(const std::string& fileName);
// Writes the block, creating the file when it does not exist; false when the write failed or the file
// holds a master data version this program does not write over.
bool GemStamdata(const std::string& fileName, const TPrvdStamdataObj& block);

// Fills block as the master data of a new customer of the income year yearText ("2014"): a standard
// person pair, the operator's initials and today's date, the year's periods, and the default postal
// code, town and municipality of the settings section "DefaultAdresse" (registry first, then the
// program's ini file; the municipality from the registry only). begrPct is the year's limit percentage,
// finalFlag whether the year's municipal rates are final; tableIndex gives the municipality of 2005.
void InitNyStamdata(TPrvdStamdataObj& block, std::uint16_t tableIndex, bool finalFlag, const std::string& yearText,
                    double begrPct, const std::string& operatorInitials);

}  // namespace quarel::customer_data
