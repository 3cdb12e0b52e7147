#!/usr/bin/env bash
# Checks that the Windows program is one small file which needs nothing but Windows.
# Usage: windows_file_test.sh OBJDUMP trig-quiz.exe
set -euo pipefail
headers=$(LC_ALL=C "$1" --private-headers "$2")
size=$(wc -c <"$2")
libraries=$(sed -n 's/.*DLL Name: //p' <<<"$headers")
echo "$size bytes; imports" $libraries

fail() {
  echo "FAILED: $1" >&2
  exit 1
}

((size <= 1024 * 1024)) || fail "larger than 1 MiB"
grep -q '^Subsystem.*Windows GUI' <<<"$headers" || fail "would open a console window"
if grep -viEx '(comctl32|gdi32|kernel32|msvcrt|user32|uxtheme)\.dll' <<<"$libraries"; then
  fail "imports the above, which is not among the libraries known to come with Windows 7"
fi

# The kinds of resource are numbered by Windows.
for resource in icon:0e version:10 manifest:18; do
  grep -qE "^[0-9a-f]+ {3}Entry: ID: 0x0000${resource#*:}," <<<"$headers" ||
    fail "carries no ${resource%:*}"
done
