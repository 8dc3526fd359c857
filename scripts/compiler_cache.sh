# Sourced by the build scripts with $root set: the compiler cache of the builds (Debian's ccache, when
# installed), kept in the user's cache folder with the checkout as its base folder, so that the builds of
# one checkout serve those of another on the same machine. Sets compiler_cache_options, the cmake options
# that use it (or, without ccache, that clear a launcher an earlier configuration set).
compiler_cache_options=(-DCMAKE_CXX_COMPILER_LAUNCHER= -DCMAKE_C_COMPILER_LAUNCHER=)
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}"
  export CCACHE_BASEDIR="$root"
  # The debug information names the folder a file was compiled in, which ccache would otherwise hash:
  # the build folders of two checkouts differ.
  export CCACHE_NOHASHDIR=1
  compiler_cache_options=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
