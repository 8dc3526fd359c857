#pragma once
// What a block must do however it is left (a return, an exception): the one scope guard of the suite.

#include <utility>

namespace quarel::base {

template <class Handling>
class VedUdgang {
 public:
  explicit VedUdgang(Handling handling) : handling_(std::move(handling)) {}
  ~VedUdgang() {
    if (aktiv_) handling_();
  }
  VedUdgang(const VedUdgang&) = delete;
  VedUdgang& operator=(const VedUdgang&) = delete;
  // The block's end no longer needs it.
  void Opgiv() { aktiv_ = false; }

 private:
  Handling handling_;
  bool aktiv_ = true;
};

}  // namespace quarel::base
