#!/usr/bin/env python3
"""Lays out the web page in one folder, every file named by its content, so that a new
build downloads only the files that changed:

    index.html, sw.js, manifest.webmanifest    the page's fixed names
    assets.json, build.json                    the file list; the build's version alone
    app/<hash>.js, app/<hash>.wasm             the page's script and the program
    files/<hash>.<ext>                         the asset tree, one file per content
    icons/                                     the app's icons for the home screen

assets.json lists every asset (its path in the program's file system, size and content
name) and the groups the page loads by: "first" (what the splash's first frame draws),
"SplashScene" (what the splash, the menu pages and the settings popup use) and one per
game, named by its layer class (what the game opened in the headless runner with the
monkey playing it for a minute used). The page fetches "first" before the program starts,
then the splash's group, then the games' in the order of the menu pages, then the rest;
a game asked for jumps the queue.

    package.py --program DIR --assets DIR --page DIR --runner PLUMBROOK --out DIR
    package.py ... --reuse-groups OLD/assets.json   (the groups of an earlier build, by path,
                                                     instead of running the scenes again)
"""
import argparse
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

SAFE = re.compile(r"^res/[A-Za-z0-9_.\- /]+$")  # the names page.js accepts
ICONS = "res/AppIcon/"  # the app's icons: the page's, not the program's
MONKEY_SECONDS = 60  # of a toddler in each game, to find the files it uses


def digest(data):
    return hashlib.sha256(data).hexdigest()


def files_used(runner, assets, args, script=None, scene=None):
    """The asset files a headless run opens, in the order it first opened them; with
    `scene`, only those opened while it was made or shown (not in the menu pages or the
    other games the monkey wandered into)."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "used.txt")
        cmd = [runner, "--headless", "--res", assets, "--files-used", out] + args  # the event log to stdout, dropped
        if script is not None:
            path = os.path.join(tmp, "script.txt")
            with open(path, "w") as f:
                f.write("\n".join(script) + "\n")
            cmd += ["--script", path]
        run = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if not os.path.exists(out):
            sys.exit(f"package.py: {' '.join(cmd)} listed no files (exit {run.returncode}): {run.stderr[-500:]}")
        used = []
        with open(out) as f:
            for line in f:
                shown, _, path = line.rstrip("\n").partition("\t")
                if path.startswith("res/") and (scene is None or shown in ("", scene)):
                    used.append(path)
        return used


def groups_of(runner, assets):
    scenes = subprocess.run([runner, "--list-scenes"], check=True, capture_output=True, text=True).stdout.split()
    first = files_used(runner, assets, [], ["frames 2"])
    boot = []
    for args, script in [([], ["wait 8"]),
                         (["--start", "MainScene2"], ["wait 2"]),
                         # the settings popup: the cog held on menu page one
                         (["--start", "MainScene"], ["wait 1", "down 75 1205", "wait 3", "up 75 1205", "wait 1"])]:
        boot += files_used(runner, assets, args, script)
    groups = {"first": first, "SplashScene": first + boot}
    for scene in scenes:
        if scene in ("SplashScene", "MainScene", "MainScene2"):
            continue
        groups[scene] = files_used(runner, assets, ["--start", scene, "--monkey", str(MONKEY_SECONDS), "--seed", "1"],
                                   scene=scene)
    return groups


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--assets", required=True)
    ap.add_argument("--page", required=True)
    ap.add_argument("--runner", help="the native plumbrook, for the files each scene uses")
    ap.add_argument("--reuse-groups", help="an earlier build's assets.json whose groups to keep")
    ap.add_argument("--out", required=True)
    a = ap.parse_args()

    version = hashlib.sha256()
    files, icons = [], []
    for root, dirs, names in os.walk(os.path.join(a.assets, "res")):
        dirs.sort()
        for name in sorted(names):
            full = os.path.join(root, name)
            rel = os.path.relpath(full, a.assets).replace(os.sep, "/")
            if rel.startswith(ICONS):
                icons.append(full)
                continue
            if not SAFE.match(rel) or ".." in rel.split("/"):
                sys.exit(f"package.py: an asset name the page would refuse: {rel}")
            with open(full, "rb") as f:
                data = f.read()
            ext = os.path.splitext(name)[1].lower()
            name_by_content = digest(data)[:24] + (ext if re.fullmatch(r"\.[a-z0-9]{1,8}", ext) else "")
            version.update(rel.encode() + b"\0" + name_by_content.encode())
            files.append({"path": rel, "size": len(data), "file": name_by_content, "src": full})
    if not files:
        sys.exit(f"package.py: no assets under {a.assets}/res")

    index = {f["path"]: i for i, f in enumerate(files)}
    groups = {}
    if a.reuse_groups:
        with open(a.reuse_groups) as f:
            old = json.load(f)
        found = {name: [old["files"][i]["path"] for i in members] for name, members in old["groups"].items()}
    elif a.runner:
        found = groups_of(a.runner, a.assets)
    else:
        sys.exit("package.py: give --runner (or --reuse-groups)")
    for name, used in found.items():
        seen, order = set(), []
        for p in used:
            if p in index and p not in seen:
                seen.add(p)
                order.append(index[p])
        groups[name] = order

    os.makedirs(a.out, exist_ok=True)
    wanted = set()

    def place(rel, data):
        wanted.add(rel)
        dst = os.path.join(a.out, rel)
        if os.path.exists(dst) and os.path.getsize(dst) == len(data):
            with open(dst, "rb") as f:
                if f.read() == data:
                    return
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        with open(dst, "wb") as f:
            f.write(data)

    for f in files:
        with open(f.pop("src"), "rb") as src:
            place("files/" + f["file"], src.read())

    program = {}
    for name in ["plumbrook.js", "plumbrook.wasm"]:
        with open(os.path.join(a.program, name), "rb") as f:
            data = f.read()
        rel = "app/" + digest(data)[:24] + os.path.splitext(name)[1]
        place(rel, data)
        program[name] = rel
        version.update(rel.encode())
    with open(os.path.join(a.page, "page.js"), "rb") as f:
        data = f.read()
    page_js = "app/" + digest(data)[:24] + ".js"
    place(page_js, data)
    version.update(page_js.encode())

    icon_names = []
    for full in sorted(icons):
        with open(full, "rb") as f:
            place("icons/" + os.path.basename(full), f.read())
        icon_names.append(os.path.basename(full))
    for needed in ["icon_64.png", "icon_180.png", "icon_192.png", "icon_512.png", "icon_maskable_512.png"]:
        if needed not in icon_names:
            sys.exit(f"package.py: the asset tree has no {ICONS}{needed}")

    with open(os.path.join(a.page, "index.html"), encoding="utf-8") as f:
        html = f.read()
    if 'src="page.js"' not in html:
        sys.exit("package.py: index.html does not load page.js")
    html = html.replace('src="page.js"', f'src="{page_js}"')
    # What the page needs before the whole list: the program and the first frame's files.
    boot_note = '<script type="application/json" id="boot">{}</script>'
    if boot_note not in html:
        sys.exit("package.py: index.html has no boot note")
    first = [{k: files[i][k] for k in ("path", "size", "file")} for i in groups.get("first", [])]
    boot = json.dumps({"program": program, "first": first}, separators=(",", ":"))
    html = html.replace(boot_note, f'<script type="application/json" id="boot">{boot}</script>')
    for name in ["manifest.webmanifest", "sw.js"]:
        with open(os.path.join(a.page, name), "rb") as f:
            data = f.read()
        place(name, data)
        version.update(data)
    version.update(html.encode())
    tag = version.hexdigest()[:16]
    place("index.html", html.encode())

    listing = {"version": tag, "bytes": sum(x["size"] for x in files), "program": program,
               "files": files, "groups": groups}
    place("assets.json", json.dumps(listing, separators=(",", ":")).encode())
    place("build.json", json.dumps({"version": tag}).encode())

    # What an earlier build left and this one no longer has.
    for root, _, names in os.walk(a.out, topdown=False):
        for name in names:
            rel = os.path.relpath(os.path.join(root, name), a.out).replace(os.sep, "/")
            if rel not in wanted:
                os.remove(os.path.join(root, name))
        if root != a.out and not os.listdir(root):
            os.rmdir(root)

    used = set().union(*[set(g) for g in groups.values()])
    print(f"web page in {a.out}: {len(files)} assets, {listing['bytes'] / 1e6:.1f} MB, version {tag}; "
          f"before the first frame {sum(files[i]['size'] for i in groups['first']) / 1e6:.2f} MB, "
          f"splash and menus {sum(files[i]['size'] for i in groups['SplashScene']) / 1e6:.2f} MB, "
          f"{len(used)} files used by some scene")


if __name__ == "__main__":
    main()
