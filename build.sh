#!/usr/bin/env bash
# Installs what is missing (Debian 12), builds Flexoro, then starts it
# (./build.sh run), runs every test (./build.sh test), runs every test in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer (./build.sh asan,
# in build-asan/), or builds the fuzz targets with clang (./build.sh fuzz, in
# build-fuzz/). Run it as root, or with sudo, when packages are missing.
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-run}"
case "$mode" in
  run|test|asan|fuzz) ;;
  *)
    echo "usage: $0 [run|test|asan|fuzz]" >&2
    exit 2
    ;;
esac
packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libqt6svg6
          qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core libgl-dev libjpeg-dev libgtest-dev libbenchmark-dev xvfb xauth
          libice-dev)
# libFuzzer comes with clang's runtime libraries.
if [ "$mode" = fuzz ]; then packages+=(clang libclang-rt-dev); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them as root (or with sudo): apt-get install ${missing[*]}" >&2
    echo "or run this script as root (or with sudo): it installs them itself." >&2
    exit 1
  fi
fi

case "$mode" in
  asan)
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFLEXORO_SANITIZE=ON -DFLEXORO_BENCH=OFF
    cmake --build build-asan
    export QT_QPA_PLATFORM=offscreen
    # intercept_tls_get_addr=0: the runtime of GCC 12 takes a dynamic TLS
    # block that malloc happens to place 16 bytes past a page start for one
    # with an old glibc header and reads a bogus range before it; the leak
    # check's tracer then crashes at exit ("Tracer caught signal 11"), as it
    # did after the print test had loaded the CUPS print support. The leak
    # check itself stays on for every test.
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
    exec ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
    ;;
  fuzz)
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFLEXORO_FUZZ=ON \
      -DFLEXORO_TESTS=OFF -DFLEXORO_BENCH=OFF
    cmake --build build-fuzz --target fuzz_verbfile fuzz_statfile fuzz_optionstore fuzz_settings fuzz_helpmap fuzz_conjugate fuzz_import
    echo "Fuzz targets: build-fuzz/tests/fuzz/fuzz_* (see README)"
    exit 0
    ;;
esac

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build

case "$mode" in
  run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      exec xvfb-run -a ./build/flexoro
    fi
    exec ./build/flexoro
    ;;
  test)
    export QT_QPA_PLATFORM=offscreen
    ctest --test-dir build --output-on-failure -j "$(nproc)"
    ;;
esac
