#pragma once
// Recording stand-ins for the text writer and the outline, and an object that counts its instances.

#include <string>
#include <vector>

#include "base/obj_base.h"

namespace quarel::base::testutil {

// Records every call as one text: "Begin name tag", "End name tag", "String name=value",
// "Integer name=value", "Double name=value".
class RecordingWriter : public TObjTextWriter {
 public:
  std::vector<std::string> calls;

  void BeginElement(const std::string& name, const std::string& tag) override {
    calls.push_back("Begin " + name + " " + tag);
  }
  void EndElement(const std::string& name, const std::string& tag) override {
    calls.push_back("End " + name + " " + tag);
  }
  void WriteString(const std::string& name, const std::string& value) override {
    calls.push_back("String " + name + "=" + value);
  }
  void WriteInteger(const std::string& name, std::int32_t value) override {
    calls.push_back("Integer " + name + "=" + std::to_string(value));
  }
  void WriteDouble(const std::string& name, const std::string& /*format*/, double value) override {
    calls.push_back("Double " + name + "=" + std::to_string(value));
  }
};

// Records "Node level text" and "Row level width label=value".
class RecordingOutline : public TObjOutline {
 public:
  std::vector<std::string> calls;

  void AddNode(std::int32_t level, const std::string& text) override {
    calls.push_back("Node " + std::to_string(level) + " " + text);
  }
  void AddRow(std::int32_t level, std::int32_t width, const std::string& label, const std::string& value) override {
    calls.push_back("Row " + std::to_string(level) + " " + std::to_string(width) + " " + label + "=" + value);
  }
};

// A streamable object that counts the live instances, to see which ones a list frees.
class TCounted : public TObjStrmBase {
 public:
  static inline int live = 0;
  TCounted() { ++live; }
  ~TCounted() override { --live; }
  std::unique_ptr<TObjBase> Clone() const override { return MakeClone(*this); }
};

}  // namespace quarel::base::testutil
