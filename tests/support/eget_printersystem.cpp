/*
 * Redirects the process's printer variables for one test and restores them afterwards. CUPS's
 * library remembers its server, so GlemCupsServer has to follow each change of CUPS_SERVER, in the
 * constructor and again in the destructor.
 */
#include "support/eget_printersystem.h"

#include <dlfcn.h>
#include <stdlib.h>

#include "support/privat_cups.h"

namespace quarel::testing {

void GlemCupsServer() {
  // RTLD_NOLOAD gives a handle only if the library is already loaded; dlclose then gives back just
  // that reference.
  void* cups = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD);
  if (cups == nullptr) return;
  // cupsSetServer(NULL) drops the server and its connection.
  if (auto* saet = reinterpret_cast<void (*)(const char*)>(::dlsym(cups, "cupsSetServer"))) saet(nullptr);
  ::dlclose(cups);
}

void EgetPrintersystem::Saet(const char* navn, const std::optional<std::string>& vaerdi) {
  const char* gammel = ::getenv(navn);
  // The old value is copied before setenv can invalidate it, and nullopt keeps unset apart from
  // empty. The name is kept as a pointer, so it must outlive the object, as a literal does.
  gamle_.push_back({navn, gammel != nullptr ? std::optional<std::string>(gammel) : std::nullopt});
  if (vaerdi)
    ::setenv(navn, vaerdi->c_str(), 1);
  else
    ::unsetenv(navn);
}

EgetPrintersystem::EgetPrintersystem() {
  Saet("CUPS_SERVER", mappe_.file("cups.sock"));
  Saet("LPDEST", std::nullopt);
  Saet("PRINTER", std::nullopt);
  GlemCupsServer();
  const char* koe = ::getenv("QUAREL_TEST_CUPS_STANDARD");
  if (koe == nullptr || *koe == '\0') return;
  cups_ = std::make_unique<PrivatCups>(koe);
  if (!cups_->Klar()) fejl_ = "a CUPS server of the test's own with the default queue " + std::string(koe) +
                              " cannot run here: " + cups_->Grund();
}

EgetPrintersystem::~EgetPrintersystem() {
  cups_.reset();
  // Goes backwards, so that a name saved twice would end with its oldest value.
  for (auto v = gamle_.rbegin(); v != gamle_.rend(); ++v) {
    if (v->gammel)
      ::setenv(v->navn, v->gammel->c_str(), 1);
    else
      ::unsetenv(v->navn);
  }
  GlemCupsServer();
}

}  // namespace quarel::testing
