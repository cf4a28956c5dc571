#!/usr/bin/env bash
# Puts the program as a user gets it (sorvanto.exe, sorvanto.com for the verbs where the build
# has it, and the language files beside them) into a folder of its own, so that what it
# writes beside itself stays there and never lands beside the build's own sorvanto.exe.
#   stage-program.sh WIN64_BUILD FOLDER [fresh]
# With "fresh" the folder is emptied first, so the program starts as if never run.
set -euo pipefail
win64=$1 folder=$2
[[ ${3:-} == fresh ]] && rm -rf "$folder"
mkdir -p "$folder"
cp "$win64/sorvanto.exe" "$win64"/*.svl "$folder/"
# A build from before the verbs has no console program.
if [[ -f $win64/sorvanto.com ]]; then cp "$win64/sorvanto.com" "$folder/"; fi
