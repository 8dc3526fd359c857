#!/usr/bin/env bash
# scripts/install-deps.sh on a machine that lacks the desktop's helpers, which the tax module runs to
# register its customer files with the desktop (update-desktop-database, update-mime-database): it asks
# apt-get for them and for nothing that is there, and on a complete machine it asks for nothing.
# dpkg-query, apt-get and sudo are stand-ins that answer from a list and note what they were asked.
set -euo pipefail
script=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/bin"
cat >"$dir/bin/dpkg-query" <<'STANDIN'
#!/usr/bin/env bash
package="${*: -1}"
grep -qx "$package" "$MISSING" && exit 1
printf 'install ok installed'
STANDIN
cat >"$dir/bin/apt-get" <<'STANDIN'
#!/usr/bin/env bash
echo "$*" >>"$ASKED"
STANDIN
cat >"$dir/bin/sudo" <<'STANDIN'
#!/usr/bin/env bash
exec "$@"
STANDIN
chmod +x "$dir/bin/"*

run() {
  : >"$dir/asked"
  MISSING="$dir/missing" ASKED="$dir/asked" PATH="$dir/bin:$PATH" bash "$script" >/dev/null
}

printf '%s\n' desktop-file-utils shared-mime-info >"$dir/missing"
run
if ! grep -qx "install -y -q --no-install-recommends desktop-file-utils shared-mime-info" "$dir/asked"; then
  echo "the missing desktop helpers were not installed; apt-get was asked:"
  cat "$dir/asked"
  exit 1
fi

: >"$dir/missing"
run
if [ -s "$dir/asked" ]; then
  echo "a machine that has every package was asked to install:"
  cat "$dir/asked"
  exit 1
fi
echo "ok"
