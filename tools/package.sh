#!/usr/bin/env bash
# The zip for Windows users, under build/: a Sorvanto folder with sorvanto.exe, sorvanto.com
# (the console program that runs the verbs for cmd, PowerShell and scripts), the shipped
# language files and a short README.txt with Windows line ends and a UTF-8 byte-order mark,
# by which Notepad knows its encoding.
set -euo pipefail
win64=$(realpath "$1")
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(Sorvanto VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
staging=build/package/Sorvanto
zip=build/sorvanto-$version-win64.zip
tools/stage-program.sh "$win64" "$staging" fresh
[[ -f $staging/sorvanto.com ]] || { echo "no sorvanto.com in $win64" >&2; exit 1; }
{ printf '\xEF\xBB\xBF'; sed 's/$/\r/' resources/README.txt; } >"$staging/README.txt"
rm -f "$zip"
# Python's zipfile marks a name outside ASCII as UTF-8 (flag bit 11), so "Русский.svl"
# arrives intact on Windows; Info-ZIP sets the mark only under an en_US.UTF-8 locale,
# which many machines do not have.
python3 - "$zip" build/package Sorvanto <<'PYTHON'
import os, sys, zipfile
zip_name, root, top = sys.argv[1:]
with zipfile.ZipFile(zip_name, "w", zipfile.ZIP_DEFLATED) as archive:
    for folder, folders, files in os.walk(os.path.join(root, top)):
        folders.sort()
        for name in [folder] + sorted(os.path.join(folder, f) for f in files):
            archive.write(name, os.path.relpath(name, root))
PYTHON
echo "Package: $zip"
unzip -l "$zip"
