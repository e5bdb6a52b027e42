#!/usr/bin/env bash
# The program holds the host only: it plays a qurvel box once it has found the plug-in in its
# search path (--plugins folders, then QURVEL_PLUGIN_PATH, then its own folder), and says
# which folders it searched when it has not.
# usage: loading_test.sh QURVEL PLUGIN_FOLDER
set -euo pipefail
qurvel=$1
plugins=$(cd "$2" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$qurvel" "$tmp/qurvel"
script=$'new A qurvel\nA add 0 0 1000 1\nA 500'
fail=0
expect() {  # NAME EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    echo "FAIL $1"; echo "  expected: $2"; echo "  got:      $3"; fail=1
  fi
}
got=$(cd "$tmp" && printf '%s\n' "$script" | QURVEL_PLUGIN_PATH=/nowhere/a:/nowhere/b \
  ./qurvel --plugins /nowhere/c run 2>/dev/null | grep -v '^post: ' || true)
expect "no plug-in" "host: no class named qurvel: qurvel.mxl_x86_64 not found: searched /nowhere/c, /nowhere/a, /nowhere/b, $tmp" \
  "$(printf '%s\n' "$got" | head -1)"
# Without its plug-in nothing of the object plays: the run fails, from a file as from standard
# input, and says why on standard error.
printf 'new A qurvel\n' >"$tmp/new.qs"
for how in file stdin; do
  status=0
  if [ "$how" = file ]; then
    err=$(cd "$tmp" && ./qurvel --plugins /nowhere run new.qs 2>&1 >/dev/null) || status=$?
  else
    err=$(cd "$tmp" && ./qurvel --plugins /nowhere run <new.qs 2>&1 >/dev/null) || status=$?
  fi
  expect "no plug-in, exit status ($how)" 1 "$status"
  case "$err" in
    "qurvel run: cannot load the object: qurvel.mxl_x86_64 not found: searched /nowhere, $tmp") ;;
    *) echo "FAIL no plug-in, report ($how): $err"; fail=1 ;;
  esac
done
want=$'A notify: modified\nA out0: float 0.5'
got=$(cd "$tmp" && printf '%s\n' "$script" | ./qurvel --plugins /nowhere --plugins "$plugins" run | grep -v '^post: ')
expect "option" "$want" "$got"
got=$(cd "$tmp" && printf '%s\n' "$script" | QURVEL_PLUGIN_PATH="/nowhere:$plugins" ./qurvel run | grep -v '^post: ')
expect "environment" "$want" "$got"
cp "$plugins"/qurvel.mxl_* "$tmp/"
got=$(cd "$tmp" && printf '%s\n' "$script" | ./qurvel run | grep -v '^post: ')
expect "own folder" "$want" "$got"
# A file of that name that is no plug-in is a load failure with the loader's reason.
rm "$tmp"/qurvel.mxl_*
echo "not a library" > "$tmp/qurvel.mxl_x86_64"
got=$(cd "$tmp" && printf 'new A qurvel\n' | ./qurvel run || true)
case "$got" in
  "host: no class named qurvel: cannot load $tmp/qurvel.mxl_x86_64: "*) ;;
  *) echo "FAIL not a plug-in: $got"; fail=1 ;;
esac
# A class of another's file is found through the package's init folder beside the externals
# folder ("max objectfile CLASS FILE;"), as qurvel~ lives in qurvel's library. The file is
# renamed here, so that only the mapping can lead to it.
rm -f "$tmp"/qurvel.mxl_*
mkdir -p "$tmp/pkg/externals" "$tmp/pkg/init"
cp "$plugins"/qurvel.mxl_* "$tmp/pkg/externals/mapped.mxl_x86_64"
signal=$'new Q qurvel~ @name F
new A qurvel @name F
A add 0 0.5 1000 0.5
Q play'
got=$(cd "$tmp" && printf '%s\n' "$signal" | ./qurvel --plugins "$tmp/pkg/externals" run 2>/dev/null | grep -v '^post: ' || true)
expect "no mapping" "host: no class named qurvel~: qurvel~.mxl_x86_64 not found: searched $tmp/pkg/externals, $tmp" \
  "$(printf '%s\n' "$got" | head -1)"
printf 'max objectfile qurvel~ mapped;\n' >"$tmp/pkg/init/mappings.txt"
got=$(cd "$tmp" && printf '%s\n' "$signal" | ./qurvel --plugins "$tmp/pkg/externals" run 2>/dev/null | grep -v '^post: ' || true)
expect "mapped by the init folder" "A notify: modified" "$got"
exit $fail
