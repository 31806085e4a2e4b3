#!/usr/bin/env python3
"""Screenshots of a running match at phone-shaped screen sizes, checked by sampling pixels.

  screen_shapes.py --huefire EXE --check SCREENSHOT_CHECK --assets DIR --work DIR [--keep-loaded LIB]

The level scene is copied into a scratch asset folder as the first scene, with
the persistent managers, the player rig and the first arena switched on (no
enemies), so the window build opens straight into a match. Each size is drawn
offscreen with the touch controls shown; the probes are fractions of the
picture from its top-left corner, worked out from where the scene anchors
things (reference units scaled to fit, pinned to the edges). --keep-loaded
(sanitizer builds) preloads Mesa's driver so that it is never unloaded, as
run_screenshot.cmake does.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
from pathlib import Path

SKY = "#a2b6c6"          # the arena's sky a quarter down, near the horizon's haze
SKY_TOP = "#749fcf"      # the sky at the top edge, toward the zenith
GREEN = "#3ddc6a"        # the health bar's fill (opaque)
PAUSE_OVER_SKY = "#2f3a4a"   # the pause button's 75% dark over the sky
FIRE_OVER_FLOOR = "#e96c50"  # the fire button's 60% red over the floor
HINT_BACK = "#0f141f"    # the portrait hint's background
HINT_PHONE = "#edf2ff"
HINT_ARROW = "#ffc21a"
FLOOR = "#f0c07a"        # the arena floor, lit


def enable(objects, names):
    for o in objects:
        if o.get("name") in names:
            o["active"] = True
        enable(o.get("children", []), names)


def prepare(assets: Path, work: Path) -> Path:
    copy = work / "assets"
    shutil.copytree(assets, copy)
    scenes = copy / "scenes"
    gameplay = json.loads((scenes / "GamePlay.json").read_text())
    gameplay["include"] = ["parts/game_manager.json", "parts/sound_manager.json",
                           "parts/ads_manager.json"] + gameplay["include"]
    (scenes / "Loading.json").write_text(json.dumps(gameplay))
    for part in ("gameplay/player.json", "gameplay/world.json"):
        data = json.loads((scenes / part).read_text())
        enable(data["objects"], {"FPSMain", "Arena1"})
        (scenes / part).write_text(json.dumps(data))
    return copy


def landscape_probes(w, h):
    scale = min(w / 1920, h / 1080)
    uw, uh = w / scale, h / scale   # the screen in reference units

    def at(ux, uy_from_bottom):
        return ux / uw, 1 - uy_from_bottom / uh

    probes = []
    # The world reaches every edge: sky at the far left and far right, high up.
    # (the gradient's row a quarter down shifts a little with the view's shape).
    probes.append((1.5 / w, 0.25, SKY, 10, "sky at the left edge"))
    probes.append((1 - 1.5 / w, 0.25, SKY, 10, "sky at the right edge"))
    # ...and the top and bottom edges: no bars above or below it at 4:3 either.
    probes.append((0.5, 1.5 / h, SKY_TOP, 6, "sky at the top edge"))
    probes.append((0.5, 1 - 1.5 / h, FLOOR, 8, "floor at the bottom edge"))
    # The health bar is pinned to the bottom-left corner: its fill 300 units in, 80 up.
    x, y = at(300, 80)
    probes.append((x, y, GREEN, 4, "health bar at the bottom-left corner"))
    # The pause button is pinned to the top-right corner: inside its rect, near its lower-left corner, over the sky.
    x, y = at(uw - 155, uh - 140)
    probes.append((x, y, PAUSE_OVER_SKY, 6, "pause button at the top-right corner"))
    # The fire button is pinned to the bottom-right corner, over the floor.
    x, y = at(uw - 160, 180)
    probes.append((x, y, FIRE_OVER_FLOOR, 4, "fire button at the bottom-right corner"))
    return probes


def check(checker, shot, probes, min_colours, max_share=0.9):
    args = [str(checker), str(shot), "--min-colours", str(min_colours), "--max-share", str(max_share)]
    for fx, fy, colour, tol, _ in probes:
        args += ["--probe", f"{fx:.4f},{fy:.4f},{colour},{tol}"]
    result = subprocess.run(args, capture_output=True, text=True)
    print(result.stdout, end="")
    return result.returncode == 0


def main():
    p = argparse.ArgumentParser()
    for name in ("huefire", "check", "assets", "work"):
        p.add_argument("--" + name, required=True)
    p.add_argument("--keep-loaded", default="")
    a = p.parse_args()
    env = dict(os.environ)
    if a.keep_loaded:
        env["LD_PRELOAD"] = a.keep_loaded
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS", ""), "verify_asan_link_order=0"]))
    work = Path(a.work)
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    assets = prepare(Path(a.assets), work)

    ok = True
    shots = {}
    for w, h in ((2340, 1080), (1920, 1080), (1600, 1200), (1080, 2340)):
        shot = work / f"match-{w}x{h}.png"
        run = subprocess.run([a.huefire, "--assets", str(assets), "--data-dir", str(work / "data"),
                              "--window-size", f"{w}x{h}", "--touch-ui", "--screenshot", str(shot),
                              "--frames", "20"], capture_output=True, text=True, env=env)
        if run.returncode != 0:
            print(f"FAIL: huefire at {w}x{h} exited with {run.returncode}:\n{run.stdout}{run.stderr}")
            ok = False
            continue
        shots[(w, h)] = shot

    for (w, h), shot in shots.items():
        print(f"--- {w}x{h}")
        if h > w:
            # Portrait: the hint fills the screen instead of the game.
            probes = [(0.5, 0.08, HINT_BACK, 3, "hint background"), (0.5, 0.95, HINT_BACK, 3, "hint background"),
                      (0.1644, 0.4308, HINT_PHONE, 3, "the upright phone's edge"),
                      (0.48, 0.4308, HINT_ARROW, 3, "the arrow"),
                      (0.556, 0.4308, HINT_ARROW, 3, "the arrow's tip")]
            ok = check(a.check, shot, probes, 4, 0.97) and ok
            continue
        ok = check(a.check, shot, landscape_probes(w, h), 64) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
