// A print-definition file (".PR") as the statements and the definition editor read it: it reads, or the read fails
// with no definition. What reads is printed, saved and read again, and must read back equal.

#include <string>

#include "accounting/statements/stmt_root.h"
#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarel;
  const std::string fil = fuzz::WorkFolder() + "/Egen.PR";
  const std::string gemt = fuzz::WorkFolder() + "/Gemt.PR";
  fuzz::WriteInput(fil, data, size);
  fuzz::Refused([&] {
    std::unique_ptr<accounting::TRootNodeObj> root;
    const bool ok = accounting::LaesUdskriftDefinition(fil, root);
    if (ok != (root != nullptr)) fuzz::Finding("a read answered otherwise than the definition it gave");
    if (!ok) return;
    root->SetLineDefs();
    root->SetParents();
    for (accounting::TBaseNodeObj* statement : std::initializer_list<accounting::TBaseNodeObj*>{
             root->IncomeStatement.get(), root->WealthStatement.get(), root->CapitalExplanation.get()}) {
      print::THiPrintNT writer;
      accounting::TNoteListObj notes;
      auto clone = base::CloneAs(*statement);
      clone->SetLineDefs(root.get());
      clone->SetParent(nullptr);
      clone->Print(writer, notes, true);
    }
    if (!accounting::GemUdskriftDefinition(gemt, *root)) fuzz::Finding("a definition read could not be saved");
    std::unique_ptr<accounting::TRootNodeObj> igen;
    if (!accounting::LaesUdskriftDefinition(gemt, igen) || !igen->IsEqual(root.get()))
      fuzz::Finding("a saved definition did not read back equal");
  });
  return 0;
}
