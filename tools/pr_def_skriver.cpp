// Build-time tool: writes the delivered statement definitions into the program folder's "PrintDef".
//
//   quarel_pr_def_skriver <program folder>
//
// "Quarel.PR" is the default definition that the settings name for all three statements; "Standard.PR" and
// "Standard2.PR" are delivered as the same default for users to start their own from.

#include <filesystem>
#include <iostream>
#include <string>

#include "accounting/statements/stmt_root.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "brug: quarel_pr_def_skriver <programmappe>\n";
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::path(argv[1]) / "PrintDef";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const quarel::accounting::TRootNodeObj root;
  for (const char* name : {"Quarel.PR", "Standard.PR", "Standard2.PR"}) {
    if (!quarel::accounting::GemUdskriftDefinition((folder / name).string(), root)) {
      std::cerr << "kunne ikke skrive " << (folder / name).string() << "\n";
      return 1;
    }
  }
  return 0;
}
