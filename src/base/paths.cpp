#include "base/paths.h"

#include "base/texts.h"

namespace quarel::base {

std::string FileNameOnly(std::string_view p) {
  const std::size_t at = p.find_last_of("\\:");
  return std::string(at == std::string_view::npos ? p : p.substr(at + 1));
}

std::string FileExtOnly(std::string_view p) {
  const std::size_t dot = p.rfind('.');
  if (dot == std::string_view::npos) return {};
  const std::string_view ext = p.substr(dot + 1);
  return ext.find('\\') == std::string_view::npos ? std::string(ext) : std::string();
}

std::string PathOnly(std::string_view p) {
  const std::size_t at = p.find_last_of("\\:");
  if (at == std::string_view::npos) return {};
  if (at == 0) return std::string(p.substr(0, 1));
  const bool keepDelimiter = p[at] == ':' || p[at - 1] == ':';
  return std::string(p.substr(0, keepDelimiter ? at + 1 : at));
}

std::string AddBackslash(std::string_view p) {
  if (p.size() == 2 && p[1] == ':') return std::string(p) + '\\';
  if (p.size() <= 2 || p.back() == '\\') return std::string(p);
  return std::string(p) + '\\';
}

std::string StripBackslash(std::string_view p) {
  if (!p.empty() && p.back() == '\\') p.remove_suffix(1);
  return std::string(p);
}

std::string TrimAndStripBackslash(std::string_view p) { return StripBackslash(TrimBlanks(p)); }

std::string RemoveTrailingBackslash(std::string_view p) {
  if (p.size() == 3 && p[1] == ':' && p[2] == '\\') return std::string(p);
  return StripBackslash(p);
}

}  // namespace quarel::base
