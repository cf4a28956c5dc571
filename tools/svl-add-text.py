#!/usr/bin/env python3
"""Adds a named text to the shipped language files: KEY=text as the last line of the Texts
section, which ends each file, in English, Polish and Russian.

    tools/svl-add-text.py KEY ENGLISH POLISH RUSSIAN

Each file keeps its encoding rule: Windows-1250 when every character fits, else UTF-8 with
the byte-order mark. Give the keys in the order the program adds them, so that Polski.svl
stays exactly what the program exports.
"""
import pathlib
import sys

RESOURCES = pathlib.Path(__file__).resolve().parent.parent / "resources"
MARK = b"\xef\xbb\xbf"


def decode(data):
    return data[len(MARK):].decode("utf-8") if data.startswith(MARK) else data.decode("cp1250")


def encode(text):
    try:
        return text.encode("cp1250")
    except UnicodeEncodeError:
        return MARK + text.encode("utf-8")


def main():
    if len(sys.argv) != 5 or "=" in sys.argv[1]:
        sys.exit(__doc__)
    key = sys.argv[1]
    updated = {}
    for name, text in zip(("English.svl", "Polski.svl", "Русский.svl"), sys.argv[2:]):
        lines = decode((RESOURCES / name).read_bytes()).split("\r\n")[:-1]
        if "[Texts]" not in lines:
            sys.exit(f"{name} has no Texts section")
        if any(line.startswith(key + "=") for line in lines[lines.index("[Texts]") + 1:]):
            sys.exit(f"{name} already has {key}")
        updated[name] = lines + [f"{key}={text}"]
    for name, lines in updated.items():
        (RESOURCES / name).write_bytes(encode("".join(line + "\r\n" for line in lines)))


if __name__ == "__main__":
    main()
