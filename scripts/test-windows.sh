#!/usr/bin/env bash
# Plays the Windows build under Wine: cross-builds qurvel.mxe64 (scripts/build-windows.sh) and
# the stand-in host for Windows (MaxAPI.dll, qurvel.exe), plays the script cases and the
# examples with wine64 against the same expectations as on Linux, and checks that every scene
# they paint records the same calls as the Linux build's paint of it. The Windows build draws
# no pictures: its paints are compared by their recordings, and pixel probes stay Linux's.
# Prints "N passed, M failed" last; exit status 0 when none failed.
# usage: scripts/test-windows.sh [WINDOWS_BUILD_DIR [LINUX_BUILD_DIR]]
#        (defaults: build-windows, build; the Linux program is built when missing)
set -euo pipefail
cd "$(dirname "$0")/.."
win=${1:-build-windows}
linux=${2:-build}
jobs=${JOBS:-2}
scripts/setup.sh windows
scripts/build-windows.sh "$win" >/dev/null
cmake --build "$win" -j"$jobs" --target qurvel wrong_free_plugin >/dev/null
if [ ! -x "$linux/qurvel" ]; then
  cmake -S . -B "$linux" >/dev/null
  cmake --build "$linux" -j"$jobs" --target qurvel >/dev/null
fi
win=$(cd "$win" && pwd)

wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64)
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)
export WINEPREFIX="$win/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine's services inherit the pipes of the client that starts them, and every captured run
# after it would wait for them to close: the server and a first client start with none.
mkdir -p "$WINEPREFIX"
"$wineserver" -p 2>/dev/null || true   # (one may run already for this prefix)
trap '"$wineserver" -k 2>/dev/null || true' EXIT
"$wine" cmd /c exit </dev/null >/dev/null 2>&1

recordings="$win/recordings"
rm -rf "$recordings"
summary="$win/test-windows.log"
: >"$summary"
play() {   # play PLATFORM RUN_CASES_ARGUMENTS...
  local platform=$1
  shift
  python3 tests/run_cases.py --recordings "$recordings/$platform" "$@" | tee -a "$summary" |
    grep -v "^  " || true
}
echo "== Windows, under Wine: cases and examples"
QURVEL_PLUGIN_PATH="$win/externals" play windows --launcher "$wine" "$win/qurvel.exe" tests/cases
QURVEL_PLUGIN_PATH="$win/externals" play windows --examples --launcher "$wine" "$win/qurvel.exe" examples
echo "== Linux: the same scenes recorded"
python3 tests/run_cases.py --recordings "$recordings/linux" "$linux/qurvel" tests/cases >/dev/null || true
python3 tests/run_cases.py --examples --recordings "$recordings/linux" "$linux/qurvel" examples >/dev/null || true
echo "== paints: Windows against Linux, call for call"
python3 tests/compare_recordings.py "$recordings/linux" "$recordings/windows" | tee -a "$summary" |
  tail -20 || true

echo "== the host under Wine: a build without pictures, its memory, the pages it prints; the plug-in check"
# check WHAT SCRIPT TEXT: the script must fail (exit status not 0) saying TEXT on stderr.
checks_passed=0
checks=0
check() {
  local what=$1 script=$2 text=$3 folder err status=0
  folder=$(mktemp -d)
  printf '%b' "$script" >"$folder/t.qs"
  (cd "$folder" && "$wine" "$win/qurvel.exe" --plugins "$win/externals" --plugins "$win/faulty" \
     run t.qs </dev/null >/dev/null 2>err.txt) || status=$?
  err=$(cat "$folder/err.txt")
  rm -rf "$folder"
  checks=$((checks + 1))
  if [ "$status" -ne 0 ] && [[ $err == *"$text"* ]]; then
    checks_passed=$((checks_passed + 1))
  else
    echo "FAIL $what: exit status $status, said: $err"
  fi
}
check "a PNG asked of a build without pictures" 'new A qurvel\npaint A a.png\n' \
  "t.qs:2: cannot write a.png: this build draws no pictures"
check "a C runtime block given to sysmem_freeptr" 'new A wrongfree\nA sysmem\n' \
  "host: sysmem_freeptr was given"
check "a sysmem block given to the C runtime's free" 'new A wrongfree\nA free\n' \
  "host: free was given"
# same WHAT FILE ARGUMENTS...: the program prints FILE's text, as the Linux build does.
same() {
  local what=$1 file=$2 out
  shift 2
  out=$(mktemp)
  checks=$((checks + 1))
  if "$wine" "$win/qurvel.exe" --plugins "$win/externals" "$@" </dev/null >"$out" 2>&1 &&
     cmp -s "$out" "$file"; then
    checks_passed=$((checks_passed + 1))
  else
    echo "FAIL $what:"
    diff "$file" "$out" | head -20
  fi
  rm -f "$out"
}
same "qurvel reference" docs/reference.md reference
same "qurvel refpage" docs/refpages/qurvel.maxref.xml refpage
same "qurvel help-patcher" help/qurvel.maxhelp help-patcher
# faults FILE VERSION TEXT...: the Windows plug-in check refuses FILE, saying each TEXT.
faults() {
  local file=$1 version=$2 said
  shift 2
  checks=$((checks + 1))
  if said=$(python3 tests/plugin/check_pe.py "$file" --version "$version"); then
    echo "FAIL check_pe.py passes $file"
    return
  fi
  for text in "$@"; do
    [[ $said == *"$text"* ]] || { echo "FAIL check_pe.py did not find '$text' in $file: $said"; return; }
  done
  checks_passed=$((checks_passed + 1))
}
faults "$win/MaxAPI.dll" 1.0.0 "imports from libstdc++-6.dll" "imports nothing from MaxAPI.dll" \
  "not ext_main alone" "carries no version resource"
faults "$win/externals/qurvel.mxe64" 0.0.1 "has file version $(sed -n 's/^project(qurvel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt).0, not 0.0.1.0"
echo "$checks_passed of $checks checks passed" | tee -a "$summary"

# "P of T cases passed", "... examples passed", "... scenes match", "... checks passed".
read -r passed total < <(sed -n 's/^\([0-9]*\) of \([0-9]*\) \(cases passed\|examples passed\|scenes match\|checks passed\)$/\1 \2/p' "$summary" |
  awk '{p += $1; t += $2; n++} END {print (n == 4 ? p : 0), (n == 4 ? t : 1)}')
echo "$passed passed, $((total - passed)) failed"
[ "$passed" -eq "$total" ]
