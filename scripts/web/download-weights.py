#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""download-weights.py WEB_BUILD_DIR

What the page's download weighs, file by file (as it is, with gzip, with
brotli: the copies beside each file), and inside tessaron.wasm: its code,
and its data with the parts that are known by name (the catalogues, the
font, the icons), each compressed on its own, as an estimate of its share.
"""

import glob
import gzip
import os
import subprocess
import sys


def compressed(data):
    brotli = subprocess.run(["brotli", "-c", "-q", "11"], input=data, capture_output=True).stdout \
        if subprocess.run(["which", "brotli"], capture_output=True).returncode == 0 else b""
    return len(gzip.compress(data, 9, mtime=0)), len(brotli)


def leb128(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def sections(wasm):
    """The wasm file's sections: name and bytes."""
    names = {1: "type", 2: "import", 3: "function", 4: "table", 5: "memory", 6: "global", 7: "export",
             8: "start", 9: "element", 10: "code", 11: "data", 12: "data count"}
    at, found = 8, []
    while at < len(wasm):
        kind = wasm[at]
        size, body = leb128(wasm, at + 1)
        name = names.get(kind, "custom")
        if kind == 0:
            length, start = leb128(wasm, body)
            name = "custom " + wasm[start:start + length].decode(errors="replace")
        found.append((name, wasm[body:body + size]))
        at = body + size
    return found


def row(name, raw, gz, br):
    print(f"  {name:<48} {raw / 1e3:8.0f} kB {gz / 1e3:8.0f} kB {br / 1e3:8.0f} kB")


def main():
    build = sys.argv[1]
    page = os.path.join(build, "page")
    print(f"  {'file':<48} {'as is':>11} {'gzip':>11} {'brotli':>11}")
    totals = [0, 0, 0]
    for path in sorted(glob.glob(os.path.join(page, "*"))):
        if path.endswith((".gz", ".br")) or not os.path.isfile(path):
            continue
        sizes = [os.path.getsize(path)] + [os.path.getsize(path + suffix) if os.path.exists(path + suffix) else 0
                                           for suffix in (".gz", ".br")]
        totals = [t + s for t, s in zip(totals, sizes)]
        row(os.path.basename(path), *sizes)
    row("the page", *totals)

    wasm = open(os.path.join(page, "tessaron.wasm"), "rb").read()
    print("  inside tessaron.wasm (each part compressed on its own):")
    data = b""
    for name, body in sections(wasm):
        if name in ("code", "data"):
            row(name, len(body), *compressed(body))
        if name == "data":
            data = body
    # Qt's resource compiler keeps a file zlib-compressed where that saves
    # room: these are the parts' own sizes, compressed as the page's copies are.
    qt = subprocess.run([os.path.join(os.path.dirname(os.path.abspath(__file__)), "qt-prefix.sh")],
                        capture_output=True, text=True).stdout.strip()
    known = {
        "our catalogues (6 languages)": sorted(glob.glob(os.path.join(build, "language", "tessaron_*.qm"))),
        "Qt's catalogues (7 languages, trimmed)": sorted(glob.glob(os.path.join(build, "language", "qt-i18n", "*.qm"))),
        "the font, DejaVu Sans (Qt's object of it)": glob.glob(
            os.path.join(qt, "lib", "objects-*", "QWasmIntegrationPlugin_resources_*", ".rcc", "qrc_wasmfonts.cpp.o")),
    }
    for name, files in known.items():
        joined = b"".join(open(f, "rb").read() for f in files)
        if joined:
            row(f"  {name}", len(joined), *compressed(joined))


if __name__ == "__main__":
    main()
