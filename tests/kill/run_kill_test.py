#!/usr/bin/env python3
"""Kills the real game with SIGKILL right after it reports progress, then starts it again
on the same data folder and checks that the progress is there, every run of a loop.

Every fsync is slowed by an LD_PRELOAD shim (tests/kill/slow_fsync.cpp), so a save that
were still in flight when the game reported would be lost to the kill.
"""
import argparse
import os
import selectors
import shutil
import signal
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))

# name, the script that plays, the line it prints once the progress is made, the check.
CASES = {
    "purchase": ("purchase.script", "GameManager.Currency = 0", "purchase.after.script"),
    "win": ("win.script", "GameManager.IsGameEnded = true", "win.after.script"),
    "win-interstitial": ("win_interstitial.script", "ads.showing = interstitial", "win.after.script"),
}

# Only a hung game takes this long; it is no measure of speed.
GIVE_UP_SECONDS = 120


def play_until(cmd, env, marker):
    """Starts the game, kills it the moment `marker` is printed; returns (found, output, code)."""
    game = subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    selector = selectors.DefaultSelector()
    selector.register(game.stdout, selectors.EVENT_READ)
    output = b""
    found = False
    deadline = time.monotonic() + GIVE_UP_SECONDS
    while not found and time.monotonic() < deadline:
        if not selector.select(timeout=1):
            continue
        chunk = os.read(game.stdout.fileno(), 65536)
        if not chunk:
            break
        output += chunk
        found = marker.encode() in output
    if found:
        os.kill(game.pid, signal.SIGKILL)
    else:
        game.kill()
    code = game.wait()
    game.stdout.close()
    return found, output.decode(errors="replace"), code


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--huefire", required=True)
    parser.add_argument("--shim", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--case", required=True, choices=sorted(CASES))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--slow-ms", default="20")
    args = parser.parse_args()

    script, marker, check = CASES[args.case]
    env = dict(os.environ)
    env["LD_PRELOAD"] = args.shim
    env["HF_SLOW_FSYNC_MS"] = args.slow_ms
    # The sanitizer build's runtime must otherwise come first in the library list.
    env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"
    failures = 0
    for run in range(1, args.runs + 1):
        data = os.path.join(args.work, f"run-{run}")
        shutil.rmtree(data, ignore_errors=True)
        base = [args.huefire, "--headless", "--data-dir", data, "--script"]
        found, output, code = play_until(base + [os.path.join(HERE, script)], env, marker)
        if not found or code != -signal.SIGKILL:
            print(f"run {run}: the game did not report \"{marker}\" and get killed (exit {code}):\n{output}")
            return 1
        after = subprocess.run(base + [os.path.join(HERE, check)], env=env, capture_output=True, text=True)
        if after.returncode != 0:
            failures += 1
            print(f"run {run}: LOST after the kill:\n{after.stdout}{after.stderr}")
        else:
            print(f"run {run}: kept")
    print(f"{args.case}: {args.runs - failures} of {args.runs} runs kept the progress over a SIGKILL")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
