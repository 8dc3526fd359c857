/*
 * Gives stored objects their shared behaviour: naming themselves by run-time type, copying,
 * cloning, comparing, and writing themselves to a stream or as text elements. Descendants extend
 * these methods by calling the inherited one first, so the root's part, such as the RegId in Save,
 * comes out ahead of the fields. The text helpers share the writer's Level, and the difference
 * hook is one pointer for the whole process.
 */
#include "base/obj_base.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "base/obj_format.h"
#include "base/strm_dsk.h"

namespace quarel::base {
namespace {

std::atomic<NotEqualFoundHook> g_notEqualHook{nullptr};

// __cxa_demangle returns a malloc'ed buffer, or null on failure, hence free and the fallback to
// the raw name. The namespace is cut at the last "::": "quarel::base::TObjList" gives "TObjList".
std::string Demangle(const std::type_info& type) {
  int status = 0;
  char* full = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && full != nullptr ? full : type.name();
  std::free(full);
  const std::size_t colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace

std::string ClassNameOf(const std::type_info& type) {
  static std::mutex mutex;
  static std::unordered_map<std::type_index, std::string> names;
  // The lock covers lookup and insertion, so two threads may ask at once; the name is returned as
  // a copy.
  const std::lock_guard<std::mutex> lock(mutex);
  auto it = names.find(std::type_index(type));
  if (it == names.end()) it = names.emplace(std::type_index(type), Demangle(type)).first;
  return it->second;
}

void TextWriterBegin(TObjTextWriter& writer, const std::string& name, const std::string& tag) {
  writer.BeginElement(name, tag);
  ++writer.Level;
  ++writer.ElementsOpened;
}

void TextWriterEnd(TObjTextWriter& writer, const std::string& name, const std::string& tag) {
  // Lowered before EndElement, so the end tag sees the same Level as BeginElement did.
  --writer.Level;
  if (writer.EndTagsOn) writer.EndElement(name, tag);
}

// ---- TObjBase

void TObjBase::EmptyHook(void* /*p*/) {}

std::string TObjBase::InfoStr() const { return std::string("<") + ClassNameStr() + ">"; }

void TObjBase::CopyTo(TObjBase& /*dest*/) const {}

// MakeClone builds the class it is called with, here TObjBase. A descendant without its own Clone
// therefore yields an object of its nearest ancestor that has one.
std::unique_ptr<TObjBase> TObjBase::Clone() const { return MakeClone(*this); }

void TObjBase::AddToOutline(TObjOutline& outline, std::int32_t level) const {
  if (outline.Active) outline.AddNode(level, InfoStr());
}

void TObjBase::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  f << std::string(indent, ' ') << InfoStr() << '\n';
}

void TObjBase::ChildHook() {}

bool TObjBase::ContainsText(const std::string& /*subStr*/, bool /*matchCase*/) const { return false; }

bool TObjBase::IsEqual(const TObjBase* other) const {
  // The exact type match is what lets overrides static_cast other once this has returned true.
  return other != nullptr && typeid(*other) == typeid(*this);
}

void TObjBase::NotEqualFound() const {
  // Loaded once into a local, so a hook reset meanwhile cannot turn the call into one through
  // null.
  if (const NotEqualFoundHook hook = g_notEqualHook.load()) hook(*this);
}

void SetNotEqualFoundHook(NotEqualFoundHook hook) { g_notEqualHook.store(hook); }

// ---- TObjStrmBase

TObjStrmBase::TObjStrmBase(TStrmDskObj& s) { s.LoadConstructed(this); }

std::string TObjStrmBase::InfoStr() const {
  return std::string("<") + ClassNameStr() + ":" + std::to_string(GetRegId()) + ">";
}

void TObjStrmBase::CopyTo(TObjBase& dest) const { TObjBase::CopyTo(dest); }

std::unique_ptr<TObjBase> TObjStrmBase::Clone() const { return MakeClone(*this); }

void TObjStrmBase::Save(TStrmDskObj& s) const {
  // GetRegId is virtual, so the id of the actual class is written even though the root does the
  // writing: a TObjNil writes 101.
  if (s.TraceDetail() || !s.SaveTraceOn())
    s.WriteRegId(GetRegId());
  else
    s.WriteRegIdTxt(GetRegId(), std::string(" ") + objfmt::PointerText(this) + " " + ClassNameStr());
}

std::uint16_t TObjStrmBase::GetRegId() const { return kRegId; }

void TObjStrmBase::SaveTxt(const std::string& name, TObjTextWriter& writer) const {
  if (writer.ElementsOn) TextWriterBegin(writer, name, GetTxtTag());
}

std::string TObjStrmBase::GetTxtTag() const { return std::string(); }

void TObjStrmBase::SaveTxtEnd(const std::string& name, TObjTextWriter& writer) const {
  TextWriterEnd(writer, name, GetTxtTag());
}

// ---- TObjNil

void TObjNil::CopyTo(TObjBase& dest) const {
  // There are no fields to copy; the cast that follows is there for its check, raising
  // EInvalidCast for another class.
  TObjStrmBase::CopyTo(dest);
  CastDest<TObjNil>(dest);
}

void TObjNil::SaveTxt(const std::string& name, TObjTextWriter& writer) const {
  TObjStrmBase::SaveTxt(name, writer);
  // A descendant with its own SaveTxt still has values to write, so it must close the element
  // itself.
  if (IsExactly<TObjNil>()) SaveTxtEnd(name, writer);
}

// ---- shared routines

bool SameBlock(const void* a, const void* b, std::uint16_t len) { return len == 0 || std::memcmp(a, b, len) == 0; }

std::string BoolToTrueFalse(bool b) { return b ? "TRUE" : "FALSE"; }

}  // namespace quarel::base
