#!/usr/bin/env python3
"""A seeded random soak of zelpha-replay, best run on the sanitizer build.

Plays many short random sessions (key presses and releases, clicks, resizes
from 1 x 1 to 4000 x 4000, close requests answered Yes and No, restarts,
stage switches, variables set within the runner's limits) and reads `state`
after every step. Fails on any report on standard error (a sanitizer's
above all), a non-zero exit, or a broken invariant: until the game has
ended, stamina and oxygen stay within 0..254, and every number is finite.

    tools/soak/soak.py --replay build-asan/zelpha-replay --ticks 300000 --seed 7

A failing session's script is kept and named, so it can be replayed alone.
"""
import argparse
import json
import os
import random
import subprocess
import sys
import tempfile
import time

KEYS = ["space", "return", "escape", "65", "0", "2147483647"]
POSITIONS = ["DiverY", "ObjX[{}]", "ObjY[{}]", "StripX[{}]"]


def random_size(rng):
    # Both ends matter most: a sliver of a window and a huge one.
    pick = rng.random()
    if pick < 0.3:
        return rng.randint(1, 8)
    if pick < 0.5:
        return rng.randint(3900, 4000)
    return rng.randint(1, 4000)


def random_position(rng):
    pick = rng.random()
    if pick < 0.2:
        return rng.choice([-100000, 100000, -99999.5, 99999.5])
    if pick < 0.5:
        return round(rng.uniform(-100000, 100000), 3)
    return round(rng.uniform(-700, 1400), 3)


def random_step(rng):
    """One step of a session: (commands, ticks they run)."""
    pick = rng.random()
    if pick < 0.30:
        n = rng.choice([1, 1, 2, 5, 20, 60, 200])
        return [f"tick {n}"], n
    if pick < 0.50:
        return [f"{rng.choice(['down', 'up'])} {rng.choice(KEYS)}"], 0
    if pick < 0.56:
        return ["click"], 0
    if pick < 0.64:
        return [f"resize {random_size(rng)} {random_size(rng)}"], 0
    if pick < 0.70:
        # Mostly No: a Yes ends the session.
        return [f"answer {'yes' if rng.random() < 0.15 else 'no'}", "close"], 0
    if pick < 0.78:
        return [f"timer {rng.randint(1, 5)}"], 0
    if pick < 0.82:
        # A restart: the game-over screen, then Return.
        return ["timer 5", "tick", "down return", "up return"], 1
    if pick < 0.90:
        name = rng.choice(POSITIONS).format(rng.randint(0, 20 if rng.random() < 0.9 else 3))
        if name.startswith("StripX"):
            name = f"StripX[{rng.randint(0, 3)}]"
        return [f"set {name} {random_position(rng)}"], 0
    if pick < 0.94:
        field = rng.choice(["Stamina", "Oxygen"])
        return [f"set {field} {rng.choice([0, 1, 253, 254, rng.randint(0, 254)])}"], 0
    if pick < 0.97:
        field = rng.choice(["DiverSpeedX", "DiverSpeedY"])
        return [f"set {field} {round(rng.uniform(-1000, 1000), 2)}"], 0
    field, limit = rng.choice([("SceneTick", 1300), ("ShipApproach", 330), ("Distance", 600),
                               ("TreasureState", 2), ("HintNo", 20), ("KeyState", 9),
                               ("DiverPose", 8), ("TastyTicks", 6), ("OuchPending", 1)])
    return [f"set {field} {rng.randint(0, limit)}"], 0


def finite_numbers(value):
    if isinstance(value, float):
        return value == value and abs(value) != float("inf")
    if isinstance(value, list):
        return all(finite_numbers(v) for v in value)
    if isinstance(value, dict):
        return all(finite_numbers(v) for v in value.values())
    return True


def broken_invariant(state):
    if not finite_numbers(state):
        return "a number is not finite"
    if state["ended"]:
        return None
    for field in ("Stamina", "Oxygen"):
        if not 0 <= state[field] <= 254:
            return f"{field} is {state[field]}"
    return None


def run_session(replay, script, keep_dir, number):
    """Runs one script; returns (problem or None, ticks)."""
    env = dict(os.environ)
    env.setdefault("ASAN_OPTIONS", "abort_on_error=0:halt_on_error=1:detect_leaks=1")
    env.setdefault("UBSAN_OPTIONS", "halt_on_error=1:print_stacktrace=1")
    done = subprocess.run([replay], input="\n".join(script) + "\n", capture_output=True,
                          text=True, env=env, errors="replace")
    problem = None
    if done.returncode != 0 or done.stderr:
        problem = f"exit {done.returncode}\n{done.stderr[-4000:]}"
    else:
        lines = done.stdout.splitlines()
        steps = [i for i, c in enumerate(script) if c == "state"]
        if len(lines) != len(steps):
            problem = f"{len(lines)} state lines for {len(steps)} state commands"
        for line, at in zip(lines, steps):
            try:
                state = json.loads(line, parse_constant=lambda c: float("nan"))
            except ValueError:
                problem = f"not JSON after line {at}: {line[:200]}"
                break
            why = broken_invariant(state)
            if why:
                problem = f"{why} after script line {at}"
                break
    if problem:
        kept = os.path.join(keep_dir, f"soak-session-{number}.txt")
        with open(kept, "w") as out:
            out.write("\n".join(script) + "\n")
        problem += f"\nscript kept in {kept}"
    return problem


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--replay", required=True, help="the zelpha-replay to drive")
    parser.add_argument("--ticks", type=int, default=30000, help="ticks in all (default 30000)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--session-ticks", type=int, default=3000,
                        help="ticks per runner process (default 3000)")
    parser.add_argument("--keep", default=tempfile.gettempdir(),
                        help="folder for a failing session's script")
    args = parser.parse_args()

    rng = random.Random(args.seed)
    total = sessions = 0
    start = time.monotonic()
    while total < args.ticks:
        script, ticks = ["state"], 0
        while ticks < args.session_ticks:
            commands, n = random_step(rng)
            script += commands + ["state"]
            ticks += n
            if "answer yes" in commands:
                break  # the game has ended: the next session starts afresh
        sessions += 1
        problem = run_session(args.replay, script, args.keep, sessions)
        if problem:
            print(f"soak: seed {args.seed}, session {sessions}: {problem}", file=sys.stderr)
            return 1
        total += ticks
    print(f"soak: seed {args.seed}: {sessions} sessions, {total} ticks, "
          f"{time.monotonic() - start:.0f} s, no fault")
    return 0


if __name__ == "__main__":
    sys.exit(main())
