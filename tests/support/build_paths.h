#pragma once
// The paths of the build that a test program's compile definitions name (QUAREL_RUNTIME_DIR,
// QUAREL_SHIPPED_SETTINGS, a built program's $<TARGET_FILE:...> and the like). Each such definition
// stands for a call of quarel_build_paths::Path with its own name, answered from a source that the build
// writes for the program: the compilation of every other source is then the same in every checkout, so
// that a compiler cache filled in one checkout serves another (cmake/QuarelTarget.cmake,
// quarel_move_build_paths_out_of_the_compilations).
//
// Every source of such a program includes this first, so it names a namespace of its own: a
// quarel::testing seen by every source would catch gtest's unqualified testing:: inside namespace quarel.

namespace quarel_build_paths {

// The path of that definition.
const char* Path(const char* definition);

}  // namespace quarel_build_paths
