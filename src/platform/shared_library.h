#pragma once
// A shared library loaded by its full path and bound by the names of its entry points. Nothing is
// looked up on a search path: only the file named is loaded.

#include <string>

namespace quarel::platform {

class SharedLibrary {
 public:
  SharedLibrary() = default;
  ~SharedLibrary() { close(); }
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Loads the library at path with every symbol resolved now and none shared with later loads; a
  // library already open is released first. False with errorText() when it cannot be loaded.
  bool open(const std::string& path);
  // The address of an exported name; nullptr with errorText() when the library lacks it or none is open.
  void* symbol(const char* name);
  // Releases the library; its addresses are invalid afterwards.
  void close();

  bool isOpen() const { return handle_ != nullptr; }
  // The loader's reason for the last failure.
  const std::string& errorText() const { return error_; }

 private:
  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace quarel::platform
