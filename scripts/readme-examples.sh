#!/usr/bin/env bash
# Runs the README's command-line examples (the block after "<!-- examples -->") as written and in
# order, with the brenvale-cli of the given folder first on the PATH, in a scratch folder with
# a scratch home; what they write stays there and goes with it. Prints what failed; exits
# nonzero on any failure.
#   scripts/readme-examples.sh build            the build tree's program
#   scripts/readme-examples.sh /usr/bin         an installed program
set -euo pipefail
programs="$(cd "${1:?usage: readme-examples.sh FOLDER-OF-BRENVALE-CLI}" && pwd)"
readme="$(dirname "$0")/../README.md"

examples="$(awk '/^<!-- examples -->$/ { marked = 1; next }
  marked && /^```/ { if (inside) exit; inside = 1; next }
  inside { print }' "$readme")"
[ -n "$examples" ] || { echo "readme-examples: no examples block in $readme" >&2; exit 1; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/work"
printf 'set -euo pipefail\n%s\n' "$examples" >"$scratch/examples.sh"
if ! (cd "$scratch/work" && HOME="$scratch/home" PATH="$programs:$PATH" \
  bash "$scratch/examples.sh" >"$scratch/out" 2>"$scratch/err"); then
  echo "readme-examples: an example failed:" >&2
  cat "$scratch/err" >&2
  exit 1
fi
for file in work/CodeGenerated/ORVEL/Orvel/Orvel.qpf home/fpga/blink/blink.qpf \
  work/my.cfg work/my-design/Orvel.v; do
  [ -f "$scratch/$file" ] || { echo "readme-examples: the examples wrote no $file" >&2; exit 1; }
done
echo "readme-examples: $(grep -c '^brenvale-cli' <<<"$examples") examples ran"
