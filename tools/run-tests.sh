#!/usr/bin/env bash
# Runs every test: the native ones under the sanitizers, the fuzz targets built with clang's
# libFuzzer over their corpora, then the Windows ones under Wine on a throwaway prefix and a
# private X display. Fails when any test fails or the fuzz targets do not build.
set -uo pipefail
native=$1 win64=$2
cd "$(dirname "$0")/.."
source tools/wine-session.sh

echo "== Native tests"
ctest --test-dir "$native" --output-on-failure -j2
native_status=$?

echo "== Fuzz targets under libFuzzer"
tools/run-fuzz.sh --replay
fuzz_status=$?

echo "== Windows tests under Wine"
wine_session_start "$PWD/build/wine-test" headless
ctest --test-dir "$win64" --output-on-failure
win_status=$?
# Each Windows test is a Wine process of its own. On a loaded machine Wine has been seen to
# end one at its start, in 0.05 s and without a word; such a test is run once more, alone,
# and only a second failure counts. The first failure stays in the log above.
if ((win_status != 0)); then
    echo "== Windows tests that failed, once more"
    ctest --test-dir "$win64" --output-on-failure --rerun-failed
    win_status=$?
fi

((native_status == 0 && fuzz_status == 0 && win_status == 0))
