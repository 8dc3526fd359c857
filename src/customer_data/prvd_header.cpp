/*
 * Builds, reads and updates the separator-delimited header text that records one version per block
 * kind, and decides which stored versions are accepted. A check runs from KontrollerPrvdHeader
 * through LaesPrvdHeader, which extracts the version, to ErBlokVersionGodkendt, which judges it;
 * an accepted result is also left in file-wide variables. Reader and writer must agree on one
 * layout: marker, version of kind 0, type, versions of kinds 1 to 9, description last.
 */
#include "customer_data/prvd_header.h"

#include "base/exceptions.h"
#include "base/numbers.h"
#include "base/substr.h"
#include "platform/codec.h"

namespace quarel::customer_data {

// While true, KontrollerPrvdHeader accepts whatever version it reads, even the 0 that stands for
// an unreadable field.
bool IgnorerBlokVersion = false;
// Set together with SidsteBlokType by an accepted check only; a refused one leaves both as they
// were.
std::uint16_t SidsteBlokVersion = 100;
std::uint8_t SidsteBlokType = 0;

namespace {

constexpr std::string_view kMarker = "PRVD STREAM";
constexpr int kFieldCount = 13;
constexpr int kDescField = 12;

// Only the first three characters of a version field count ("1024" is 102).
bool VersionOfField(std::string_view field, std::uint16_t& version) {
  bool ok = false;
  const std::int32_t value = base::StrToLong(platform::utf8Truncate(field, 3), ok);
  if (!ok) return false;
  version = static_cast<std::uint16_t>(value);
  return true;
}

// Field 2 holds the type, so kind 0 sits before it and the others after: kind 1 is field 3, kind 9
// is field 11.
int FieldOfKind(int kind) { return kind == 0 ? 1 : kind + 2; }

}  // namespace

std::string NyPrvdHeader(std::string_view desc) {
  base::TSubStrInStr h(kPrvdHeaderSeparator, kPrvdHeaderMaxLen, "");
  h.SetCount(kFieldCount);
  h.SetSubStr(0, kMarker);
  h.SetSubStr(1, std::to_string(PrvdBlokVersioner[0]));
  h.SetSubStr(2, "NORM");
  for (int kind = 1; kind <= 9; ++kind) h.SetSubStr(kind + 2, std::to_string(PrvdBlokVersioner[kind]));
  h.SetSubStr(kDescField, desc);
  return h.GetString();
}

// A version the header doesn't reach stays 100, while a field that is no number gives 0, which
// ErBlokVersionGodkendt refuses for every kind.
void LaesPrvdHeader(std::string_view text, int kind, std::uint16_t& version, int& typeIndex, std::string& desc) {
  version = 100;
  desc.clear();
  typeIndex = 0;
  const base::TSubStrInStr h(kPrvdHeaderSeparator, kPrvdHeaderMaxLen, text);
  const int count = h.GetCount();
  bool bad = count == 0 || platform::utf8Truncate(h.GetSubStr(0), kMarker.size()) != kMarker || count < 2;
  if (!bad && kind == 0) {
    if (!VersionOfField(h.GetSubStr(1), version)) {
      version = 0;
      bad = true;
    }
  }
  if (!bad) {
    bad = count < 3;
    if (!bad) {
      const std::string type = h.GetSubStr(2);
      if (type == "SYST") typeIndex = 1;
      bad = type != "NORM" && type != "SYST";
    }
  }
  // A header of just three fields is valid but has no description; kinds 1 to 9 then keep version
  // 100.
  if (bad || count <= 3) return;
  if (kind >= 1 && kind <= 9) {
    // The last field is the description, never a version: the writer (SaetPrvdHeaderVersion) reads it so.
    if (kind + 2 >= count - 1) {
      version = 100;
    } else if (!VersionOfField(h.GetSubStr(kind + 2), version)) {
      version = 0;
    }
  }
  desc = h.GetSubStr(count - 1);
}

std::string SaetPrvdHeaderVersion(std::string_view text, int kind, std::uint16_t version) {
  base::TSubStrInStr h(kPrvdHeaderSeparator, kPrvdHeaderMaxLen, text);
  const int oldCount = h.GetCount();
  // Taken before SetCount, because the old last field can become a version field: with 8 old
  // fields the description is in field 7, which is then overwritten with the version of kind 5.
  const std::string desc = oldCount > 0 ? h.GetSubStr(oldCount - 1) : std::string();
  h.SetCount(kFieldCount);
  if (oldCount < 1) h.SetSubStr(0, kMarker);
  if (oldCount < 2) h.SetSubStr(1, std::to_string(PrvdBlokVersioner[0]));
  if (oldCount < 3) h.SetSubStr(2, "NORM");
  // A field at or beyond the old last one was no version field (the old last field is the description).
  for (int k = 1; k <= 9; ++k)
    if (k + 2 >= oldCount - 1) h.SetSubStr(k + 2, std::to_string(PrvdBlokVersioner[k]));
  h.SetSubStr(kDescField, desc);
  // Comes after the loop above, which may have filled this same field with the current version.
  h.SetSubStr(FieldOfKind(kind), std::to_string(version));
  return h.GetString();
}

std::string SaetPrvdHeaderKindVersion(std::string_view text, int kind) {
  if (kind < 0 || kind > 9) base::RaiseRunError(255);
  return SaetPrvdHeaderVersion(text, kind, PrvdBlokVersioner[static_cast<std::size_t>(kind)]);
}

bool ErBlokVersionGodkendt(std::uint16_t version, int kind) {
  switch (kind) {
    case kBlokTypeHoved:
    case kBlokTypeOperatoer:
    case kBlokTypeAndet:
    case kBlokTypeVirk:
    case kBlokTypeLbnrKommentar:
    case kBlokTypeOverfoersel:
      return version == 100;
    case kBlokTypeStamdata:
    case kBlokTypeSkat:
    case kBlokTypeDoedsbo:
      return version >= 100 && version <= 120;
    case kBlokTypePR:
      // 100, 110 to 220 in steps of 5, and 151; not 105.
      return version == 100 || version == 151 || (version >= 110 && version <= 220 && version % 5 == 0);
    default:
      return false;
  }
}

// Names must match exactly; kBlokSkatKunde and kBlokUnderskud give the same kind and so share one
// version field in the header.
int BlokNavnTilType(std::string_view name) {
  static constexpr struct {
    std::string_view name;
    TPrvdBlokType kind;
  } kNames[] = {
      {kBlokOperatoerListe, kBlokTypeOperatoer}, {kBlokStamdata, kBlokTypeStamdata},
      {kBlokSkatKunde, kBlokTypeSkat},           {kBlokUnderskud, kBlokTypeSkat},
      {kBlokVirkKunde, kBlokTypeVirk},           {kBlokPRKunde, kBlokTypePR},
      {kBlokDoedsbo, kBlokTypeDoedsbo},          {kBlokLbnrKommentar, kBlokTypeLbnrKommentar},
      {kBlokOverfoersel, kBlokTypeOverfoersel},
  };
  for (const auto& n : kNames)
    if (n.name == name) return n.kind;
  return kBlokTypeAndet;
}

bool KontrollerPrvdHeader(std::string_view text, int kind, std::uint16_t& version) {
  int typeIndex = 0;
  std::string desc;
  // version is filled in even when the check then refuses it, so the caller can tell which version
  // was found.
  LaesPrvdHeader(text, kind, version, typeIndex, desc);
  if (!IgnorerBlokVersion && !ErBlokVersionGodkendt(version, kind)) return false;
  SidsteBlokVersion = version;
  SidsteBlokType = static_cast<std::uint8_t>(kind);
  return true;
}

}  // namespace quarel::customer_data
