#include "support/file_rights.h"

#include <linux/capability.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <initializer_list>

namespace quarel::testing {
namespace {

// The rights that let the administrator read, write and search whatever the permissions say.
constexpr int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};

bool capabilities(__user_cap_data_struct (&data)[2]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return ::syscall(SYS_capget, &header, data) == 0;
}

bool setCapabilities(__user_cap_data_struct (&data)[2]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

OrdinaryFileRights::OrdinaryFileRights() {
  __user_cap_data_struct data[2]{};
  if (!capabilities(data)) return;
  // The administrator's access() asks with every right the thread may take, unless told not to.
  securebits_ = ::prctl(PR_GET_SECUREBITS);
  effective_[0] = data[0].effective;
  effective_[1] = data[1].effective;
  bool had = false;
  for (const int cap : kOverrides) {
    had = had || (data[cap / 32].effective & (1u << (cap % 32))) != 0;
    data[cap / 32].effective &= ~(1u << (cap % 32));
  }
  if (!had) {
    hold_ = true;
    return;
  }
  if (securebits_ >= 0 && (securebits_ & SECBIT_NO_SETUID_FIXUP) == 0) {
    if (::prctl(PR_SET_SECUREBITS, static_cast<unsigned long>(securebits_ | SECBIT_NO_SETUID_FIXUP)) != 0) return;
    restoreSecurebits_ = true;
  }
  hold_ = restore_ = setCapabilities(data);
}

OrdinaryFileRights::~OrdinaryFileRights() {
  if (restoreSecurebits_) ::prctl(PR_SET_SECUREBITS, static_cast<unsigned long>(securebits_));
  if (!restore_) return;
  __user_cap_data_struct data[2]{};
  if (!capabilities(data)) return;
  data[0].effective = effective_[0];
  data[1].effective = effective_[1];
  setCapabilities(data);
}

bool dropFileOverrideRights() {
  // A program that the administrator starts gets every right that its bounding set allows.
  if (::getuid() == 0 || ::geteuid() == 0)
    for (const int cap : kOverrides)
      if (::prctl(PR_CAPBSET_READ, cap) == 1 && ::prctl(PR_CAPBSET_DROP, cap) != 0) return false;
  __user_cap_data_struct data[2]{};
  if (!capabilities(data)) return false;
  for (const int cap : kOverrides)
    for (unsigned* set : {&data[cap / 32].effective, &data[cap / 32].permitted, &data[cap / 32].inheritable})
      *set &= ~(1u << (cap % 32));
  return setCapabilities(data);
}

}  // namespace quarel::testing
