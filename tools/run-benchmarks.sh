#!/usr/bin/env bash
# Times a full Read and a full Apply of the settings: natively on the memory registry (a
# Release build without sanitizers in build/bench) and under Wine on the real registry of a
# prefix of its own, since Apply writes every setting. Then, under Wine, the icons' Read and
# the picker's strip, and the start-up of sorvanto.exe beside a bare window and the prefix's
# regedit.exe, and beside a /check of a full profile by sorvanto.com (a process start and a
# Read as well, with no window).
# With BASELINE set to another win64 build folder (of an earlier commit, say), that build's
# Wine figures follow ours in the same run and its sorvanto.exe starts in turn with ours, so
# the two compare within one run's noise.
set -euo pipefail
baseline=${BASELINE:+$(realpath "$BASELINE")}
cd "$(dirname "$0")/.."
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DSORVANTO_SANITIZE=OFF >/dev/null
cmake --build build/bench --target settings_benchmark
echo "== Native, memory registry"
build/bench/settings_benchmark --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
source tools/wine-session.sh
wine_session_start "$PWD/build/wine-bench" headless
# Runs a Wine benchmark of this build, then the baseline's.
wine_benchmark() {
    wine "build/win64/$1.exe"
    if [[ -n $baseline ]]; then
        echo "-- baseline $baseline"
        wine "$baseline/$1.exe"
    fi
}
echo "== Wine, real registry"
wine_benchmark settings_benchmark_wine
wine_benchmark programs_benchmark_wine
echo "== Wine, icons"
wine_benchmark icons_benchmark_wine
echo "== Wine, start-up to a shown window that answers"
# As a user unpacks it: the three language files beside it, and no password stored, or
# the password window would come first.
tools/stage-program.sh build/win64 build/bench-program fresh
contenders=(sorvanto Sorvanto build/bench-program/sorvanto.exe)
if [[ -n $baseline ]]; then
    tools/stage-program.sh "$baseline" build/bench-baseline fresh
    contenders+=(baseline Sorvanto build/bench-baseline/sorvanto.exe)
fi
wine reg delete 'HKLM\Software\SRVT\SRVT' /v Password /f >/dev/null 2>&1 || true
# The profile of every setting and icon slot as this prefix holds them, as "Save profile"
# writes it; its /check reads everything, compares and ends with 0.
wine build/win64/full_profile_wine.exe build/bench-program/full.svp
contenders+=("/check" - "build/bench-program/sorvanto.com /check full.svp")
wine build/win64/startup_benchmark_wine.exe 7 "${contenders[@]}" \
    "bare window" "Bare window" build/win64/bare_window.exe \
    regedit "Registry Editor" 'C:\windows\regedit.exe'
