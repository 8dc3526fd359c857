#pragma once
// The input window "Supplerende oplysninger til selvangivelse": ten field-locked amounts that may be
// specified line by line, two yes/no questions and the reasons for an exemption from the digital duty,
// on the one input-window model (input/input_vindue.h).

#include <array>
#include <string>

#include "customer_data/skattekort_noter.h"
#include "tax_forms/input/input_vindue.h"

namespace quarel::tax_forms {

inline constexpr std::uint8_t kSupplSelvVinduesNr = 30;
inline constexpr int kSupplSelvSide = 0;
// The rows of the window, 0-based.
inline constexpr int kSupplSelvJaNej1 = 1;
inline constexpr int kSupplSelvJaNej2 = 13;

// webAdresse: the tax authority's address in the heading over the second question (a setting); when it
// is empty, kSkatWebAdresse.
inline constexpr const char* kSkatWebAdresse = "www.skat.dk";
InputVindueDefinition SupplSelvDefinition(const std::string& webAdresse);

// The four lines of reasons per person ("Begrundelse for fritagelse"), edited on a copy and stored in the
// customer's reasons object when confirmed.
class BegrundelseModel {
 public:
  static constexpr int kLinjer = 4;
  // The page of the person first shown; person 2's page only with two persons.
  BegrundelseModel(customer_data::TSBegrundObj& begrund, int person, bool toPersoner);
  int Person() const { return person_; }
  bool SideAktiv(int person) const { return person == 1 || toPersoner_; }
  std::array<std::array<std::string, kLinjer>, 2> Linjer;
  // Writes person 1's lines and, with two persons, person 2's (each at most 255 characters).
  void Gem();

 private:
  customer_data::TSBegrundObj& begrund_;
  int person_;
  bool toPersoner_;
};

}  // namespace quarel::tax_forms
