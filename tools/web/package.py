#!/usr/bin/env python3
"""Lays out the web page in one folder: the page, its program (plumbrook.js/.wasm), the
asset tree under assets/, and assets.json listing every asset with its size and the
build's version, which also names the service worker's cache.

    package.py --program DIR --assets DIR --page DIR --out DIR
"""
import argparse
import hashlib
import json
import os
import re
import shutil
import sys

PAGE_FILES = ["index.html", "page.js", "manifest.webmanifest"]
PROGRAM_FILES = ["plumbrook.js", "plumbrook.wasm"]
SAFE = re.compile(r"^res/[A-Za-z0-9_.\- /]+$")  # the names page.js accepts


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--assets", required=True)
    ap.add_argument("--page", required=True)
    ap.add_argument("--out", required=True)
    a = ap.parse_args()

    version = hashlib.sha256()
    files = []
    for root, dirs, names in os.walk(os.path.join(a.assets, "res")):
        dirs.sort()
        for name in sorted(names):
            full = os.path.join(root, name)
            rel = os.path.relpath(full, a.assets).replace(os.sep, "/")
            if not SAFE.match(rel) or ".." in rel.split("/"):
                sys.exit(f"package.py: an asset name the page would refuse: {rel}")
            with open(full, "rb") as f:
                data = f.read()
            version.update(rel.encode() + b"\0" + hashlib.sha256(data).digest())
            files.append({"path": rel, "size": len(data)})
    if not files:
        sys.exit(f"package.py: no assets under {a.assets}/res")
    for name in PROGRAM_FILES:
        with open(os.path.join(a.program, name), "rb") as f:
            version.update(name.encode() + b"\0" + hashlib.sha256(f.read()).digest())
    for name in PAGE_FILES + ["sw.js"]:
        with open(os.path.join(a.page, name), "rb") as f:
            version.update(name.encode() + b"\0" + hashlib.sha256(f.read()).digest())
    tag = version.hexdigest()[:16]

    os.makedirs(a.out, exist_ok=True)
    # The asset tree is mirrored: files that did not change keep their copy.
    dest_assets = os.path.join(a.out, "assets")
    wanted = {f["path"] for f in files}
    if os.path.isdir(dest_assets):
        for root, _, names in os.walk(dest_assets):
            for name in names:
                rel = os.path.relpath(os.path.join(root, name), dest_assets).replace(os.sep, "/")
                if rel not in wanted:
                    os.remove(os.path.join(root, name))
    for f in files:
        src = os.path.join(a.assets, f["path"])
        dst = os.path.join(dest_assets, f["path"])
        if os.path.exists(dst) and os.path.getsize(dst) == f["size"] and os.path.getmtime(dst) >= os.path.getmtime(src):
            continue
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        shutil.copy2(src, dst)
    for name in PROGRAM_FILES:
        shutil.copy2(os.path.join(a.program, name), os.path.join(a.out, name))
    for name in PAGE_FILES:
        shutil.copy2(os.path.join(a.page, name), os.path.join(a.out, name))
    with open(os.path.join(a.page, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    if "@VERSION@" not in worker:
        sys.exit("package.py: sw.js has no version line")
    with open(os.path.join(a.out, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker.replace("@VERSION@", tag))
    with open(os.path.join(a.out, "assets.json"), "w", encoding="utf-8") as f:
        json.dump({"version": tag, "bytes": sum(x["size"] for x in files), "files": files}, f, separators=(",", ":"))
    print(f"web page in {a.out}: {len(files)} assets, {sum(x['size'] for x in files) / 1e6:.1f} MB, version {tag}")


if __name__ == "__main__":
    main()
