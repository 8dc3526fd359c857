#pragma once
// The header text of a customer container file and the versions of its block kinds. The header text
// is a list of fields joined by the byte 02h: a marker, the main version, "NORM" or "SYST", the version
// in which each of the nine block kinds was last written, and a description. A program refuses to read
// a block whose stored version it does not know, and so also never overwrites it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quarel::customer_data {

// Block names (in memory as UTF-8; on disk Windows-1252, so "DØDSBO" is the bytes 44 D8 44 53 42 4F).
inline constexpr std::string_view kBlokOperatoerListe = "OPERATOERLIST";
inline constexpr std::string_view kBlokStamdata = "STAMDATA";
inline constexpr std::string_view kBlokSkatKunde = "SKATKUNDE";
inline constexpr std::string_view kBlokUnderskud = "UNDERSKUD";
inline constexpr std::string_view kBlokVirkKunde = "VIRKKUNDE";
inline constexpr std::string_view kBlokPRKunde = "PRKUNDE";
inline constexpr std::string_view kBlokDoedsbo = "DØDSBO";
inline constexpr std::string_view kBlokLbnrKommentar = "LBNRKOMMENTAR";
inline constexpr std::string_view kBlokOverfoersel = "OVERFOERSEL";
inline constexpr std::string_view kBlokSkatTilPR = "SKATTILPR";

// Block kinds; kind 0 stands for the main version of the file.
enum TPrvdBlokType : std::uint8_t {
  kBlokTypeHoved = 0,
  kBlokTypeOperatoer = 1,
  kBlokTypeAndet = 2,  // every name not listed (calculation results, asset-register blocks ...)
  kBlokTypeStamdata = 3,
  kBlokTypeSkat = 4,  // "SKATKUNDE" and "UNDERSKUD"
  kBlokTypeVirk = 5,
  kBlokTypePR = 6,
  kBlokTypeDoedsbo = 7,
  kBlokTypeLbnrKommentar = 8,
  kBlokTypeOverfoersel = 9,
};

// The version in which this program writes each kind, kind 0 to 9.
inline constexpr std::array<std::uint16_t, 10> PrvdBlokVersioner = {100, 100, 100, 102, 103,
                                                                     100, 220, 102, 100, 100};

// The header text's field separator and the longest header text.
inline constexpr char kPrvdHeaderSeparator = '\x02';
inline constexpr std::uint8_t kPrvdHeaderMaxLen = 240;

// Process-wide state of the container code (one read at a time).
// While true, every version check passes without testing (the year conversion sets it around one read
// of an older year's file).
extern bool IgnorerBlokVersion;
// The version and kind of the last successful check; versioned block loaders choose their layout by it.
extern std::uint16_t SidsteBlokVersion;
extern std::uint8_t SidsteBlokType;

// A new header text: marker, "100", "NORM", the written versions of kinds 1 to 9 and desc. A description
// longer than 183 characters makes the text too long (base::ESSISTooLong).
std::string NyPrvdHeader(std::string_view desc);

// Reads the version of a kind (0 the main version) from a header text. A bad or foreign header is not
// reported: the outputs keep what they had reached, so such a text gives 100 for every kind 1 to 9. The
// last field is the description: a kind whose field is missing or is the last one has version 100.
// typeIndex is 0 for "NORM", 1 for "SYST".
void LaesPrvdHeader(std::string_view text, int kind, std::uint16_t& version, int& typeIndex, std::string& desc);

// The header text with the version of one kind (0: the main version) replaced; missing fields are
// filled with the written versions, the description stays last.
std::string SaetPrvdHeaderVersion(std::string_view text, int kind, std::uint16_t version);
// The same with the kind's written version.
std::string SaetPrvdHeaderKindVersion(std::string_view text, int kind);

// Whether this program reads a kind's version; any kind outside 0 to 9 is refused.
bool ErBlokVersionGodkendt(std::uint16_t version, int kind);

// The kind of a block name (exact, case-sensitive comparison); 2 for a name not listed.
int BlokNavnTilType(std::string_view name);

// The version check of one kind against a header text: version receives the kind's stored version.
// Accepted (or while IgnorerBlokVersion is set): SidsteBlokVersion and SidsteBlokType are recorded and
// the answer is true.
bool KontrollerPrvdHeader(std::string_view text, int kind, std::uint16_t& version);

}  // namespace quarel::customer_data
