#!/usr/bin/env bash
# Makes the pictures of docs/ from the examples: each example is played in a temporary folder
# and the pictures it paints that the docs show are copied into docs/. The picture of the
# window (docs/edit-window.png) is the one the window test takes under Xvfb, when the program
# has its window, and the unlocked window's and the help patcher's (docs/edit-window-unlocked.png,
# docs/help-patcher.png) from the same test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh gui
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target qurvel >/dev/null
here=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# example: the pictures of it that docs/ keeps
for entry in "lines: lines.png" "multiline: multiline.png overview.png" "symmetry: symmetry.png"; do
  example=${entry%%:*}
  mkdir "$work/$example"
  (cd "$work/$example" && "$here/build/qurvel" run "$here/examples/$example.qs" >/dev/null)
  for picture in ${entry#*:}; do
    cp "$work/$example/$picture" docs/
    echo "docs/$picture"
  done
done
# qurvel~: the curves the envelope example plays beside the waveform it recorded.
mkdir "$work/envelope"
(cd "$work/envelope" && "$here/build/qurvel" run "$here/examples/envelope.qs" >/dev/null)
python3 scripts/signal_picture.py docs/signal.png "$work/envelope/envelope.txt" \
  "$work/envelope/envelope-curve.png" "$work/envelope/shape-curve.png"
echo docs/signal.png
help_shot="$here/docs/help-patcher.png" unlocked_shot="$here/docs/edit-window-unlocked.png" \
  tests/gui/edit_window_test.sh "$here/build/qurvel" docs/edit-window.png
# The box in Pd's window, from the Pd window test, when Pd's headers and GUI are here.
if [ -d build/pd ] && command -v pd >/dev/null 2>&1; then
  cmake --build build -j2 --target qurvel_pd >/dev/null
  tests/pd/gui_test.sh "$(command -v pd)" "$here/build/pd" "$here/docs/pd-window.png"
fi
