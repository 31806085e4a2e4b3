#!/usr/bin/env bash
# Builds the benchmarks and prints the speed table, each figure beside its goal
# and, where the goal is missed, the gap. scripts/test.sh (and so CI) runs it
# last, so every CI log carries the table; for figures to quote run it alone on
# a quiet machine. Window figures need a display; without one it runs itself
# under Xvfb.
#   scripts/bench.sh [BUILD_DIR]   (default build/)
# HF_BENCH_SHORT=1 (scripts/test.sh sets it under CI): the same table from short runs, so it
# costs CI a minute or two; its figures are rougher than a full run's.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

if [ -z "${DISPLAY:-}" ] && [ -z "${HF_BENCH_UNDER_XVFB:-}" ] && command -v xvfb-run >/dev/null; then
  HF_BENCH_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
targets=(huefire bench_match)
grep -q "^HF_WINDOW:BOOL=ON" "$build/CMakeCache.txt" && targets+=(bench_window_frame)
cmake --build "$build" -j"${HF_BENCH_JOBS:-6}" --target "${targets[@]}" >/dev/null

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
two_cores=(env LP_NUM_THREADS=2 taskset -c 0,1)
match_args=() window_seconds=${HF_BENCH_WINDOW_SECONDS:-3} startup_runs=11 window_runs=5
if [ -n "${HF_BENCH_SHORT:-}" ]; then
  match_args=(--benchmark_min_time=0.2) window_seconds=${HF_BENCH_WINDOW_SECONDS:-0.5} startup_runs=3 window_runs=2
fi
export HF_BENCH_STARTUP_RUNS=$startup_runs HF_BENCH_WINDOW_RUNS=$window_runs

echo "bench: headless level 20..." >&2
"$build/bench/bench_match" "${match_args[@]}" --benchmark_format=json >"$out/match.json" 2>/dev/null
# The same on a data folder in memory: the saves' disk syncs are on the I/O thread, so the two should agree.
TMPDIR=/dev/shm "$build/bench/bench_match" "${match_args[@]}" --benchmark_format=json >"$out/match_mem.json" 2>/dev/null

if [ -x "$build/bench/bench_window_frame" ] && [ -n "${DISPLAY:-}" ]; then
  echo "bench: window frames, all cores..." >&2
  "$build/bench/bench_window_frame" --benchmark_min_time="$window_seconds" --benchmark_format=json >"$out/window_all.json" 2>/dev/null || true
  # On a two-core machine (CI) the run above already was the two-core one.
  if [ "$(nproc)" -gt 2 ]; then
    echo "bench: window frames, two cores..." >&2
    "${two_cores[@]}" "$build/bench/bench_window_frame" --benchmark_min_time="$window_seconds" --benchmark_format=json >"$out/window_two.json" 2>/dev/null || true
  else
    cp "$out/window_all.json" "$out/window_two.json"
  fi
fi

oa=""
if command -v openarena >/dev/null && [ -n "${DISPLAY:-}" ]; then
  echo "bench: OpenArena timedemo..." >&2
  cases=(all two)
  [ "$(nproc)" -gt 2 ] || cases=(all)
  for cores in "${cases[@]}"; do
    run=(openarena +set r_mode -1 +set r_customwidth 1280 +set r_customheight 720 +set s_initsound 0
      +set timedemo 1 +demo demo088-test1)
    [ "$cores" = two ] && run=("${two_cores[@]}" "${run[@]}")
    timeout 300 "${run[@]}" >"$out/oa_$cores.txt" 2>&1 || true
  done
  oa=1
fi

echo "bench: start-up..." >&2
python3 - "$build" "$out" "$oa" <<'EOF'
import json, os, statistics, subprocess, sys, tempfile, time

build, out, oa = sys.argv[1], sys.argv[2], sys.argv[3]
huefire = os.path.join(build, "app", "huefire")
rows = []

def row(what, value, unit, goal, op, fmt="{:.1f}", note=""):
    if value is None:
        rows.append((what, "n/a", f"{op} {fmt.format(goal)} {unit}", note or "not measured here"))
        return
    met = value <= goal if op == "<=" else value >= goal
    if met:
        verdict = "met"
    elif op == "<=":
        ratio = f" ({value / goal:.2f}x the goal)" if goal else ""
        verdict = f"gap {fmt.format(value - goal)} {unit}{ratio}"
    else:
        verdict = f"gap {fmt.format(goal - value)} {unit} (goal is {goal / value:.2f}x this)"
    if note:
        verdict += f"; {note}"
    rows.append((what, f"{fmt.format(value)} {unit}", f"{op} {fmt.format(goal)} {unit}", verdict))

def bench(file, name):
    try:
        with open(os.path.join(out, file)) as f:
            for b in json.load(f)["benchmarks"]:
                if b["name"].startswith(name) and not b.get("error_occurred"):
                    return b
    except (OSError, ValueError):
        pass
    return None

# The headline: a real fight (the bot moves, aims and fires; the enemies fight back). Standing still follows.
frame, frame_mem = bench("match.json", "BM_Level20FightFrame"), bench("match_mem.json", "BM_Level20FightFrame")
nine, ten = bench("match.json", "BM_Level20FightByEnemies/enemies:9"), bench("match.json", "BM_Level20FightByEnemies/enemies:10")
match, match_mem = bench("match.json", "BM_Level20FightMatch"), bench("match_mem.json", "BM_Level20FightMatch")
ins = frame.get("instructions_per_frame") if frame else None
row("headless level-20 fight frame: instructions", ins, "", 45000, "<=", "{:.0f}",
    "" if ins is not None else "no hardware counters in this machine")
row("headless level-20 fight frame: CPU", frame and frame["cpu_time"], "us", 8, "<=", "{:.2f}")
row("headless level-20 fight frame: wall, data on disk", frame and frame["real_time"], "us", 8, "<=", "{:.2f}",
    "the I/O thread's disk syncs share the machine with the frame")
row("headless level-20 fight frame: wall, data in memory", frame_mem and frame_mem["real_time"], "us", 8, "<=", "{:.2f}")
row("headless level-20 fight frame: allocations", frame and frame["allocs_per_frame"], "", 0, "<=", "{:.2f}",
    "steady frames, the once-a-second save's among them")
row("headless fight frame, 9 enemies: CPU", nine and nine["cpu_time"], "us", 8, "<=", "{:.2f}")
row("headless fight frame, 10 enemies: CPU", ten and ten["cpu_time"], "us", 8, "<=", "{:.2f}")
row("headless fight frame, 10 enemies over 9", nine and ten and ten["cpu_time"] / nine["cpu_time"], "x", 1.3, "<=",
    "{:.2f}")
row("headless ten-enemy fight (endless), CPU", ten and 1e6 / 60 / ten["cpu_time"], "x real time", 2000, ">=", "{:.0f}")
row("headless ten-enemy fight to its end, data on disk", match and match["times_real_time"], "x real time", 2000, ">=",
    "{:.0f}", "the bot against every enemy, both sides mortal")
row("headless ten-enemy fight to its end, data in memory", match_mem and match_mem["times_real_time"], "x real time",
    2000, ">=", "{:.0f}")
if match and match_mem:
    # A save after a player's change waits for its fdatasync (docs/store.md): the first start's two and the
    # result's one to three; the play-time tick stays in the background. The rest of the two runs is the same.
    rows.append(("headless fight to its end: its durable saves", f"{match['real_time'] - match_mem['real_time']:.1f} ms a match",
                 "(beside it)", "data on disk minus data in memory: the start-up's and the result's saves, each on disk when it returns"))
still, still_match = bench("match.json", "BM_Level20StandingFrame"), bench("match.json", "BM_Level20StandingMatch")
row("headless level 20, player standing still: frame CPU", still and still["cpu_time"], "us", 8, "<=", "{:.2f}")
row("headless level 20, player standing still: match", still_match and still_match["times_real_time"], "x real time",
    2000, ">=", "{:.0f}", "the level's load")

for cores, file in (("all cores", "window_all.json"), ("two cores", "window_two.json")):
    # The level at each graphics quality (1, medium, is the default).
    # Where a missed goal's time goes (perf under Mesa's llvmpipe): nearly all of it is the JIT-compiled
    # per-pixel shading in Mesa's threads, so two cores take about twice as long as many.
    causes = {
        "BM_WindowMainMenu": "the 3D behind the menu, its upscale and the UI's panels and texts, each pixel shaded in software",
        "BM_WindowLevel20/0": "per-pixel shading of 640x360, the upscale to the window, the HUD",
        "BM_WindowLevel20/1": "per-pixel shading of 960x540 and the blob shadows, the upscale, the HUD",
        "BM_WindowLevel20/2": "4x multisampling of every pixel at 1280x720 and its resolve, the detailed light",
    }
    scenes = [("main menu", "BM_WindowMainMenu")]
    scenes += [(f"level 20 at quality {q}", f"BM_WindowLevel20/{q}") for q in range(3)]
    for scene, name in scenes:
        b = bench(file, name)
        label = f" ({b['label']})" if b and b.get("label") else ""
        cpu = f"; {b['process_cpu_ms']:.1f} ms of processor time a frame" if b and "process_cpu_ms" in b else ""
        row(f"window {scene}{label}, {cores}: median", b and b["median_ms"], "ms", 16.7, "<=")
        slow = b and b["p99_ms"] > 16.7
        row(f"window {scene}{label}, {cores}: p99", b and b["p99_ms"], "ms", 16.7, "<=",
            note=(causes[name] + cpu) if slow else "")

# A large promotion picture decoding off the frame: what it adds to the main menu's longest frame.
for cores, file in (("all cores", "window_all.json"), ("two cores", "window_two.json")):
    b = bench(file, "BM_WindowMenuWhilePictureDecodes")
    row(f"window main menu while a 4096x4096 picture decodes, {cores}: longest frame over the calm ones",
        b and b["added_ms"], "ms", 50, "<=",
        note=b and f"{b['decoding_longest_ms']:.1f} ms against {b['calm_longest_ms']:.1f} ms; the decode {b['decode_ms']:.0f} ms")

# What each picture asks of the GPU (counted in the shared GL renderer, the same on any number of cores), with the
# frame rate of the median frame on all cores; the goals are for level 20 at medium.
for scene, name in [("main menu", "BM_WindowMainMenu")] + [(f"level 20 at quality {q}", f"BM_WindowLevel20/{q}")
                                                           for q in range(3)]:
    b = bench("window_all.json", name)
    label = f" ({b['label']})" if b and b.get("label") else ""
    what = f"window {scene}{label}"
    if not b or "draw_calls" not in b:
        rows.append((f"{what}: GPU counts", "n/a", "", "not measured here"))
        continue
    rows.append((f"{what}: frames a second (median)", f"{1000 / b['median_ms']:.1f} fps", "", ""))
    if name == "BM_WindowLevel20/1":
        row(f"{what}: draw calls", b["draw_calls"], "", 60, "<=", "{:.0f}")
        row(f"{what}: triangles", b["triangles"], "", 30000, "<=", "{:.0f}")
    else:
        rows.append((f"{what}: draw calls", f"{b['draw_calls']:.0f}", "", ""))
        rows.append((f"{what}: triangles", f"{b['triangles']:.0f}", "", ""))
    rows.append((f"{what}: program / texture switches",
                 f"{b['program_switches']:.0f} / {b['texture_switches']:.0f}", "", ""))
    rows.append((f"{what}: pixels shaded", f"{b['pixels_shaded'] / 1e6:.2f} M", "", "render size x layers"))

if oa:
    import re
    for cores in ("all", "two"):
        name = os.path.join(out, f"oa_{cores}.txt")
        # On two cores the run on all of them is the two-core run.
        text = open(name if os.path.exists(name) else os.path.join(out, "oa_all.txt"), errors="replace").read()
        m = re.search(r"(\d+) frames,?\s+([\d.]+) seconds", text)
        ms = 1000 * float(m.group(2)) / int(m.group(1)) if m else None
        rows.append((f"OpenArena timedemo, {cores} cores: mean", f"{ms:.1f} ms" if ms else "n/a", "(beside it)", ""))
else:
    rows.append(("OpenArena timedemo", "not installed", "(beside it)", ""))

def median_wall(cmd, env, runs):
    times = []
    for _ in range(runs):
        t = time.perf_counter()
        subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        times.append((time.perf_counter() - t) * 1000)
    return statistics.median(times)

with tempfile.TemporaryDirectory() as data, tempfile.NamedTemporaryFile("w", suffix=".script") as script:
    script.write("frames 1\n")
    script.flush()
    env = dict(os.environ)
    headless = [huefire, "--headless", "--script", script.name, "--data-dir", data]
    subprocess.run(headless, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)  # warm the caches
    row("start-up: headless 'frames 1', whole process", median_wall(headless, env, int(os.environ["HF_BENCH_STARTUP_RUNS"])), "ms", 15, "<=",
        note="includes the quit's durable save")
    # The window's start-up, from the moment the game is started to each step it marks on the way to the
    # first picture ("first picture" is its swap of the first drawn frame). Mesa keeps what it compiles of
    # the shaders in a disk cache, so a second start compiles less: both are measured, each in a cache of
    # its own (a cold start in an empty one, a warm one in one that a first start has filled).
    def window_starts(runs, cache_for_run):
        steps = {}
        for i in range(runs):
            run_env = dict(env, HF_REPORT_FIRST_PICTURE="1", MESA_SHADER_CACHE_DIR=cache_for_run(i))
            t0 = time.time_ns()
            p = subprocess.run([huefire, "--frames", "1", "--data-dir", data], env=run_env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            for line in p.stderr.splitlines():
                if line.startswith("huefire: ") and line.endswith(" ns") and " at " in line:
                    step = line[len("huefire: "):line.rindex(" at ")]
                    steps.setdefault(step, []).append((int(line.split()[-2]) - t0) / 1e6)
        return {step: statistics.median(times) for step, times in steps.items()}

    warm, cold = {}, {}
    if os.environ.get("DISPLAY"):
        with tempfile.TemporaryDirectory() as caches:
            window_starts(1, lambda i: os.path.join(caches, "warm"))  # fills the warm cache and the page cache
            runs = int(os.environ["HF_BENCH_WINDOW_RUNS"])
            warm = window_starts(runs, lambda i: os.path.join(caches, "warm"))
            cold = window_starts(runs, lambda i: os.path.join(caches, f"cold{i}"))
    row("start-up: to the first picture in the window, shader cache warm", warm.get("first picture"), "ms", 100,
        "<=")
    row("start-up: to the first picture in the window, shader cache cold", cold.get("first picture"), "ms", 100,
        "<=", note="a first start on the machine, or after a driver update")
    last = 0
    for step, at in warm.items():  # in the order the game marked them, the first picture last
        rows.append((f"  start-up step (warm): {step}", f"{at:.1f} ms", "", f"+{at - last:.1f} ms"))
        last = at

w = [max(len(r[i]) for r in rows) for i in range(3)]
print(f"{'figure':<{w[0]}}  {'measured':>{w[1]}}  {'goal':<{w[2]}}  verdict")
for r in rows:
    print(f"{r[0]:<{w[0]}}  {r[1]:>{w[1]}}  {r[2]:<{w[2]}}  {r[3]}")
EOF
