#pragma once
// The in-house non-visual base component: a component that carries about-information (author, date,
// version and a description of its use), shown at design time. Only that information is kept here.

#include <string>
#include <vector>

namespace quarel::base {

class TQDBaseComponent {
 public:
  TQDBaseComponent();
  virtual ~TQDBaseComponent() = default;
  TQDBaseComponent(const TQDBaseComponent&) = default;
  TQDBaseComponent& operator=(const TQDBaseComponent&) = default;

  // "No details" until a component sets them.
  std::string Author;
  std::string Date;
  std::string Version;
  // Lines of the usage description; one line "No description" until a component sets them.
  std::vector<std::string> Description;
};

}  // namespace quarel::base
