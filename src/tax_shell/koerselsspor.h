#pragma once
// The tax module's trace of its run, a small file in the user's folder. While the program runs it names
// what the run would leave behind if it ended without closing: the lock files of the open customer, the
// working copy, the temporary customer file, the customer files beside which a save may leave its work
// file, the customer lists beside which a write may leave its own, and the step of a command on a
// customer that is under way. A run that closes removes its trace; the next start that finds one knows that the run before
// ended unexpectedly (a crash, a kill, a power cut), takes over what it left and tells the user so, once.

#include <string>
#include <vector>

namespace quarel::tax_shell {

class Koerselsspor {
 public:
  // sti: the trace file. A trace that an earlier run left is read before this run writes its own, and the
  // work files of its own writes that a run left are removed.
  explicit Koerselsspor(std::string sti);

  // The run before this one ended without closing.
  bool ForrigeAfbrudt() const { return forrigeAfbrudt_; }
  // The files the run before named.
  const std::vector<std::string>& ForrigeFiler() const { return forrigeFiler_; }
  // The command step on a customer that the run before had under way, as customer_data named it.
  const std::vector<std::string>& ForrigeKommandotrin() const { return forrigeKommandotrin_; }
  // Removes what the run before left: its lock files that no running program holds, its temporary
  // customer files ("KW*.TMP"), the work files of its saves beside the customer files and customer lists
  // it named and those of its own trace, that no running writer holds. Nothing else is ever removed.
  // Answers the files removed.
  std::vector<std::string> RydOp();
  // What of the files the run before named RydOp removes by their kind is there still (a lock a running
  // program holds).
  std::vector<std::string> Tilbage() const;

  // This run's files, customer files, customer lists and command step now; the trace is written anew.
  void Opdater(const std::vector<std::string>& filer, const std::vector<std::string>& kundefiler,
               const std::vector<std::string>& kundelister = {}, const std::vector<std::string>& kommandotrin = {});
  // This run closes: its trace is removed.
  void Afslut();

 private:
  std::string sti_;
  bool forrigeAfbrudt_ = false;
  std::vector<std::string> forrigeFiler_;
  std::vector<std::string> forrigeKundefiler_;
  std::vector<std::string> forrigeKundelister_;
  std::vector<std::string> forrigeKommandotrin_;
  std::vector<std::string> egneArbejdsfiler_;
};

// What the user is told at the start after a run that ended unexpectedly: tilbage are the files of that
// run that stay (Koerselsspor::Tilbage), kunder what became of the customer whose command step was under
// way; medFejlrapport asks whether the crash report is to be shown.
std::string AfbrudtKoerselTekst(const std::vector<std::string>& tilbage, const std::vector<std::string>& kunder,
                                bool medFejlrapport);

}  // namespace quarel::tax_shell
