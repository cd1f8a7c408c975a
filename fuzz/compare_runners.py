#!/usr/bin/env python3
"""Two builds of zelpha-replay must play the same game to the byte.

Runs the fuzz seed scripts and seeded random soak sessions through both
runners (g++ and clang, say) and compares what each prints, its exit status
and every frame it writes. The game is deterministic and both compilers
round alike here, so any difference is a fault of one build.

    fuzz/compare_runners.py build/zelpha-replay build-fuzz/zelpha-replay --ticks 3000
"""
import argparse
import glob
import os
import random
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools", "soak"))
import soak  # noqa: E402


def play(replay, script):
    """(status, output, {frame file: bytes}) of one run in a fresh folder."""
    with tempfile.TemporaryDirectory() as folder:
        done = subprocess.run([os.path.abspath(replay)], input=script.encode(), capture_output=True, cwd=folder)
        frames = {}
        for name in sorted(os.listdir(folder)):
            with open(os.path.join(folder, name), "rb") as f:
                frames[name] = f.read()
    return done.returncode, done.stdout + b"\n--- stderr ---\n" + done.stderr, frames


def scripts(ticks, seed):
    for path in sorted(glob.glob(os.path.join(HERE, "seeds", "replay", "*"))):
        with open(path) as f:
            yield os.path.basename(path), f.read()
    # Soak sessions with a frame after every few steps.
    rng = random.Random(seed)
    total, number = 0, 0
    while total < ticks:
        number += 1
        lines, session = ["state"], 0
        while session < 1000:
            commands, n = soak.random_step(rng)
            lines += commands + ["state", "sounds"]
            if rng.random() < 0.1:
                lines.append(f"frame f{len(lines)}.png")
            session += n
        total += session
        yield f"soak session {number} (seed {seed})", "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("first")
    parser.add_argument("second")
    parser.add_argument("--ticks", type=int, default=3000, help="soak ticks in all (default 3000)")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    count = 0
    for name, script in scripts(args.ticks, args.seed):
        a, b = play(args.first, script), play(args.second, script)
        if a != b:
            what = "exit status" if a[0] != b[0] else "output" if a[1] != b[1] else "frames"
            print(f"compare_runners: {name}: not the same {what}", file=sys.stderr)
            if a[1] != b[1]:
                first = next(i for i, (x, y) in enumerate(zip(a[1], b[1] + b"\0" * len(a[1]))) if x != y)
                print(f"  {args.first}: ...{a[1][max(0, first - 80):first + 80]!r}", file=sys.stderr)
                print(f"  {args.second}: ...{b[1][max(0, first - 80):first + 80]!r}", file=sys.stderr)
            return 1
        count += 1
    print(f"compare_runners: {count} scripts, the same output, status and frames from both")
    return 0


if __name__ == "__main__":
    sys.exit(main())
