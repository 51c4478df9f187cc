#!/usr/bin/env bash
# Installs what Brenvale needs to build, test and run, from Debian's packages. Does nothing
# (and needs no network) when everything is present; safe to run any number of times.
set -euo pipefail

packages=(
  cmake ninja-build g++                  # build
  qt6-base-dev qt6-svg-dev               # the desktop program (Widgets, Svg, Test)
  libcli11-dev nlohmann-json3-dev        # the command line
  libgtest-dev libbenchmark-dev          # tests and benchmarks
  iverilog ghdl                          # generated HDL is checked by real tools
  xvfb xauth                             # the GUI under a virtual display (screenshots)
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "setup: installing ${missing[*]}" >&2
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${missing[@]}" >/dev/null
