#!/usr/bin/env python3
"""Figures of the browser build, measured in a headless Chromium on this machine: the page's
weight (each file raw and gzip -9), the time from navigation to the first frame and to the
first frame of the main menu (median of RUNS fresh profiles), a level's frame times and the
browser's frame pacing at 540 x 960 and 1080 x 2340 (360 x 780 CSS pixels at 3x), and the peak
size of the program's memory. With
--shots FOLDER it also photographs the page and the native headless game at 540 x 960 and
1080 x 2340 into FOLDER.
Usage: measure.py SITE-FOLDER [--runs N] [--shots FOLDER --native PATH-TO-lilypath]"""

import argparse
import gzip
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from browser import Browser, Site  # noqa: E402

# The frames of the level run that are measured: after its start-up, over ten seconds.
MEASURED_FRAMES = (300, 900)
# Frames after which a screen has settled, for the photographs.
MENU_FRAMES, LEVEL_FRAMES = 240, 360
SIZES = [("540x960", 540, 960, 1), ("1080x2340", 360, 780, 3)]


def orange(c):
    return c[0] > 200 and c[0] > c[2] + 90


def page_weight(site):
    print("| file | raw bytes | gzip -9 bytes |\n|---|---:|---:|")
    total = [0, 0]
    for name in sorted(os.listdir(site)):
        path = os.path.join(site, name)
        if not os.path.isfile(path):
            continue
        raw = open(path, "rb").read()
        packed = len(gzip.compress(raw, 9))
        total = [total[0] + len(raw), total[1] + packed]
        print("| %s | %d | %d |" % (name, len(raw), packed))
    print("| all | %d | %d |" % tuple(total))


def game_frames(b):
    return b.evaluate("Module.lilypathStats ? Module.lilypathStats.frames.length : 0") or 0


def wait_frames(b, n):
    b.wait_for("frame %d" % n, lambda: game_frames(b) >= n, seconds=120)


def start_up_times(site, runs):
    first, menu = [], []
    for _ in range(runs):
        b = Browser()
        try:
            b.phone(540, 960, 1)
            start = time.monotonic()
            b.open(site.url)
            b.wait_for("the main menu", lambda: orange(b.mean_colour(420, 460)))
            menu.append((time.monotonic() - start) * 1000)
            first.append(b.evaluate("window.lilypathFirstFrame"))
        finally:
            b.close()
    print("navigation to first frame: median %.0f ms (runs: %s)" % (statistics.median(first), ", ".join("%.0f" % t for t in first)))
    print("navigation to first menu frame: median %.0f ms (runs: %s)" % (statistics.median(menu), ", ".join("%.0f" % t for t in menu)))


def level_frames(site, width, height, ratio):
    b = Browser()
    try:
        b.phone(width, height, ratio)
        b.open(site.url + "?level=moving:12")
        wait_frames(b, MEASURED_FRAMES[1])
        times = b.evaluate("Module.lilypathStats.frames")[MEASURED_FRAMES[0]:MEASURED_FRAMES[1]]
        # How the browser paced the frames meanwhile: the gaps between animation frames.
        gaps = b.evaluate("new Promise(function (done) { var t = [];"
                          " (function step(now) { t.push(now); if (t.length > 300) done(t.slice(1).map("
                          " function (v, i) { return v - t[i]; })); else requestAnimationFrame(step); })(performance.now()); })",
                          wait=True)
        peak = b.evaluate("Module.lilypathStats.peakMemory")
        canvas = b.evaluate("[Module.canvas.width, Module.canvas.height]")
    finally:
        b.close()
    times.sort()
    print("moving level 12 at %dx%d device pixels, frames %d-%d: median %.2f ms, 95th percentile %.2f ms, max %.2f ms"
          % (canvas[0], canvas[1], MEASURED_FRAMES[0], MEASURED_FRAMES[1], statistics.median(times),
             times[int(len(times) * 0.95)], times[-1]))
    print("animation frames meanwhile: median gap %.1f ms, %d of %d gaps longer than 20 ms"
          % (statistics.median(gaps), sum(1 for g in gaps if g > 20), len(gaps)))
    print("peak memory of the program: %.1f MiB" % (peak / 1048576))


def photographs(site, folder, native):
    os.makedirs(folder, exist_ok=True)
    for label, width, height, ratio in SIZES:
        for screen, query, frames in (("menu", "", MENU_FRAMES), ("level", "?level=yummy:1", LEVEL_FRAMES)):
            b = Browser()
            try:
                b.phone(width, height, ratio)
                b.open(site.url + query)
                wait_frames(b, frames)
                b.screenshot(os.path.join(folder, "web-%s-%s.png" % (screen, label)))
            finally:
                b.close()
            with tempfile.TemporaryDirectory() as data:
                args = [native, "--headless", "--window", label, "--screenshot",
                        "%d:%s" % (frames, os.path.join(folder, "native-%s-%s.png" % (screen, label)))]
                if query:
                    args += ["--level", query.split("=")[1]]
                subprocess.run(args, env={**os.environ, "LILYPATH_DATA_DIR": data}, check=True,
                               stdout=subprocess.DEVNULL)
    print("photographs in " + folder)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--shots")
    parser.add_argument("--native")
    args = parser.parse_args()
    page_weight(args.site)
    site = Site(args.site)
    try:
        start_up_times(site, args.runs)
        for _, width, height, ratio in SIZES:
            level_frames(site, width, height, ratio)
        if args.shots:
            photographs(site, args.shots, args.native)
    finally:
        site.close()


if __name__ == "__main__":
    main()
