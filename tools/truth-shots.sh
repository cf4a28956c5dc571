#!/usr/bin/env bash
# A picture of the second restrictions tab with every kind of mark a setting can carry, at a
# given DPI and in a given language, on Windows 10 with a machine policy set:
#   truth-shots.sh WIN64_BUILD DPI LANGUAGE OUT_FOLDER      (LANGUAGE: English, Polski, ...)
# On that tab "Disable the 'Passwords' applet" is ticked by hand (the blue change mark; it has
# no effect on Windows 10, and its three dependants turn disabled), the display applet is
# decided by a machine policy, and most others have no effect. A second picture has the
# pointer over the machine's box, so that the hint panel shows its policy line.
set -euo pipefail
win64=$(realpath "$1")
dpi=$2 language=$3
mkdir -p "$4"
out=$(realpath "$4")
cd "$(dirname "$0")/.."
source tools/wine-session.sh
# LogPixels is read when the server starts: one prefix per DPI.
wine_session_start "$PWD/build/wine-truth-$dpi" headless
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
wine reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
    /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
wine reg add 'HKCU\Software\Wine\AppDefaults\sorvanto.exe' /v Version /d win10 /f >/dev/null
wine reg add 'HKLM\Software\Microsoft\Windows\CurrentVersion\Policies\System' \
    /v NoDispCPL /t REG_DWORD /d 1 /f >/dev/null
wine reg delete 'HKCU\Software\Microsoft\Windows\CurrentVersion\Policies\System' \
    /v NoSecCPL /f >/dev/null 2>&1 || true
wineserver -k
wineserver -p
wine cmd /c exit </dev/null >/dev/null 2>&1

program=build/truth-shots/$language-$dpi
tools/stage-program.sh "$win64" "$program" fresh
printf 'Language=%s\r\n' "$language" >"$program/srvt.ini"
# A caption of the chosen language file, which may be in Windows-1250 or UTF-8.
caption() {
    python3 - "$program/$language.svl" "$1" <<'EOF'
import sys
data = open(sys.argv[1], "rb").read()
text = data[3:].decode("utf-8") if data.startswith(b"\xef\xbb\xbf") else data.decode("cp1250")
lines = text.split("\r\n")
print(lines[lines.index("[" + sys.argv[2] + "]") + 1].split("=", 1)[1])
EOF
}
helper() { LC_ALL=C.UTF-8 wine "$win64/screenshot_helper.exe" "$@"; }

wine "$program/sorvanto.exe" &
pid=$!
helper wait
sleep 1
helper tab 4
helper click "$(caption NoSecCPLBox)"
shoot() {
    sleep 0.7
    timeout 5 import -window root -crop "$(helper rect | tr -d '\r')" +repage "$out/$1.png"
}
shoot "marks-$language-$dpi"
helper point "$(caption NoDispCPLBox)"
shoot "hint-$language-$dpi"
# Untick again, so that closing asks nothing.
helper click "$(caption NoSecCPLBox)"
helper close
# Should the close still ask, the session's end stops the prefix's programs.
timeout 10 tail --pid="$pid" -f /dev/null || true
echo "Pictures in $out/"
