#!/usr/bin/env python3
"""How many taps meet nothing: random taps in every scene, read back from the event log.

    tools/dead_taps.py build/dev/plumbrook [--seeds 20] [--taps 200] [--jobs 4]

For each scene the program lists and each seed, one headless run starts the scene and taps
at random points (uniform over the 768 x 1280 design, the points drawn from the seed), one
tap every 0.4 s. A tap is answered when a "play", "vibrate" or "scene" event comes in the
6 frames (100 ms) from its touching down; "ripple" answers it too in the first column and
not in the second. Each tap counts for the scene shown when it touched down, so the splash's
later taps count for the menu page it opens.
"""
import argparse
import json
import os
import random
import subprocess
import sys
import tempfile
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor

WAIT_FRAMES = 60      # before the first tap
GAP_FRAMES = 24       # from one tap's touching down to the next: tap (2) + wait 22 frames
WINDOW = 6            # frames: 100 ms
ANSWERS = {"play", "vibrate", "scene"}


def run(program, scene, seed, taps, work):
    rng = random.Random(seed * 7919 + hash(scene) % 1000)
    lines = [f"frames {WAIT_FRAMES}"]
    for _ in range(taps):
        lines.append(f"tap {rng.uniform(5, 763):.1f} {rng.uniform(5, 1275):.1f}")
        lines.append(f"frames {GAP_FRAMES - 2}")
    script = os.path.join(work, f"{scene}-{seed}.txt")
    events = os.path.join(work, f"{scene}-{seed}.jsonl")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    subprocess.run([program, "--headless", "--start", scene, "--seed", str(seed), "--clock", "1700000000000000000",
                    "--script", script, "--events", events], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    log = []
    with open(events) as f:
        for line in f:
            try:
                log.append(json.loads(line))
            except ValueError:
                pass
    # The frame of each tap's touching down: the script's frames are the log's.
    downs = [WAIT_FRAMES + i * GAP_FRAMES for i in range(taps)]
    shown, counts = scene, []
    scenes = sorted((e["f"], e.get("name", "")) for e in log if e.get("ev") == "scene")
    for f0 in downs:
        for f, name in scenes:
            if f <= f0 and name:
                shown = name
        near = {e.get("ev") for e in log if f0 <= e.get("f", -1) <= f0 + WINDOW}
        counts.append((shown, bool(near & ANSWERS), "ripple" in near))
    return counts


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("--seeds", type=int, default=20)
    ap.add_argument("--taps", type=int, default=200)
    ap.add_argument("--jobs", type=int, default=4)
    a = ap.parse_args()
    scenes = subprocess.run([a.program, "--list-scenes"], capture_output=True, text=True, check=True).stdout.split()
    total = defaultdict(lambda: [0, 0, 0])  # taps, dead with the ripple counted, dead without it
    with tempfile.TemporaryDirectory() as work, ThreadPoolExecutor(a.jobs) as pool:
        jobs = [pool.submit(run, a.program, s, seed, a.taps, work) for s in scenes for seed in range(1, a.seeds + 1)]
        for job in jobs:
            for shown, answered, rippled in job.result():
                t = total[shown]
                t[0] += 1
                t[1] += not (answered or rippled)
                t[2] += not answered
    print(f"{'scene':22} {'taps':>6} {'dead %':>7} {'dead % without the ripple':>26}")
    worst = 0.0
    for s in sorted(total):
        n, dead, bare = total[s]
        worst = max(worst, 100.0 * dead / n)
        print(f"{s:22} {n:6d} {100.0 * dead / n:7.1f} {100.0 * bare / n:26.1f}")
    return 0 if worst == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
