#pragma once
// The tax module as the batch converter runs it, without windows and without a user: the start-up
// configuration (paths, firm details), the work areas with the program's calculation bound to them, and
// the postal data of the income year, which the export needs for the properties' municipalities.

#include <memory>

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::batch_converter {

class Skattemodul {
 public:
  // Raises base::Exception (or the postal data's error) when the installation lacks a piece.
  Skattemodul();
  ~Skattemodul();
  Skattemodul(const Skattemodul&) = delete;
  Skattemodul& operator=(const Skattemodul&) = delete;

 private:
  std::unique_ptr<tax_calc::Beregning> beregning_;
};

}  // namespace quarel::batch_converter
