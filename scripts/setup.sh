#!/usr/bin/env bash
# Installs from Debian's packages what a step needs, and nothing when all of it is there (then
# it needs no network). Safe to run any number of times.
#   scripts/setup.sh run     build and run the programs
#   scripts/setup.sh test    the above, and what the tests need (GoogleTest, Google Benchmark,
#                            iverilog and ghdl, a virtual display, clang-format for the format
#                            check, and the package, fuzz and Windows steps')
#   scripts/setup.sh package the Debian package and its checks: dpkg-dev for the computed
#                            dependencies and the changelog, groff to read the manual pages,
#                            the desktop entry's and the AppStream file's validators
#   scripts/setup.sh fuzz    the fuzzer's compiler (clang with libFuzzer)
#   scripts/setup.sh windows the Windows cross build and its tests: the MinGW-w64 compiler,
#                            GoogleTest's sources to build with it, and Wine to run the tests
# Several steps may be named at once.
set -euo pipefail

build=(cmake ninja-build g++ libcli11-dev nlohmann-json3-dev libfmt-dev libtomlplusplus-dev)
gui=(qt6-base-dev qt6-svg-dev)
fuzz=(clang)
package=(dpkg-dev groff-base file desktop-file-utils appstream)
tests=(libgtest-dev libbenchmark-dev iverilog ghdl xvfb xauth clang-format)
windows=(g++-mingw-w64-x86-64-posix googletest wine wine64)

packages=()
for step in "${@:-run}"; do
  case "$step" in
    run) packages+=("${build[@]}" "${gui[@]}") ;;
    test)
      packages+=("${build[@]}" "${gui[@]}" "${tests[@]}" "${package[@]}" "${fuzz[@]}"
        "${windows[@]}")
      ;;
    package) packages+=("${build[@]}" "${gui[@]}" "${package[@]}") ;;
    fuzz) packages+=("${build[@]}" "${fuzz[@]}") ;;
    windows) packages+=("${build[@]}" "${windows[@]}") ;;
    *)
      echo "setup: unknown step \"$step\"; use run, test, package, fuzz or windows" >&2
      exit 2
      ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
echo "setup: installing ${missing[*]}" >&2
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${missing[@]}" >/dev/null
