#!/usr/bin/env bash
# Checks that every C and C++ source of src/, tests/, bench/ and tools/ is formatted as
# .clang-format says; names each file that is not and prints the command that formats them.
# With --fix, formats them instead.
#   scripts/format-check.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
  'bench/*.cpp' 'bench/*.h' 'bench/*.c' 'tools/*.cpp' 'tools/*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
unformatted=()
for file in "${files[@]}"; do
  # A file as it should be gives no replacement to report.
  if [ -n "$(clang-format --dry-run "$file" 2>&1)" ]; then unformatted+=("$file"); fi
done
if ((${#unformatted[@]} > 0)); then
  echo "format: ${#unformatted[@]} of ${#files[@]} files differ from .clang-format:" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "format: run scripts/format-check.sh --fix" >&2
  exit 1
fi
echo "format: ${#files[@]} files as .clang-format says"
