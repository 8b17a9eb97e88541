#!/usr/bin/env python3
"""Mutated inputs through a fuzz target without a fuzzer: a quick check on the dev build, where libFuzzer is missing.

    tests/fuzz/mutate.py BUILD TARGET [COUNT] [SEED]
    tests/fuzz/mutate.py --drive BUILD KIND [COUNT] [SEED]

makes COUNT inputs (10,000 unless told) from the target's corpus (tests/fuzz/corpus/TARGET/) by flipping, dropping,
repeating and splicing bytes, putting in the words of its dictionary and swapping numbers for extreme ones; half of
those made from a JSON seed are changed as a tree instead (a value swapped for one of another kind or an extreme,
a member dropped, an item repeated), so that they pass the parser and reach the reader behind it. It runs
them through BUILD/fuzz_TARGET (the replay main) in batches. A batch that fails is run again an input at a time, and
each input that fails on its own is kept in BUILD/mutated/TARGET/ to replay and shrink. Prints one JSON line of
figures; exits 1 when an input failed.

With --drive, the inputs go through the whole game instead: BUILD/velvetrow-drive's `mutated KIND DIR` puts each
where the game reads that kind (level: a level file, played with the bot; save: the device's save; cloud: the
account's cloud document; support: a support command in it; table: a design table, from the text and binary tables'
corpora; language: the language table of the language played; online: one server's answer, on a first line that
names the server, from the corpus of the time reply, the online configuration and settings, or the remote
catalogue), launches on it and plays a little. A crash or a hang (10 minutes without starting another input) is kept
in BUILD/mutated/drive-KIND/, as is each input of another fault, and the run goes on from the next input. Prints the
driver's line of counts with the crashes added; exits 1 on any fault.
"""
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BATCH = 250
EXTREMES = [b"0", b"-1", b"2147483647", b"2147483648", b"-2147483649", b"9223372036854775807",
            b"18446744073709551616", b"1e309", b"-0", b"NaN", b"0.5", b"99999999999999999999"]


def seeds(target):
    folder = os.path.join(ROOT, "tests", "fuzz", "corpus", target)
    found = []
    for base, _, files in os.walk(folder):
        for name in sorted(files):
            with open(os.path.join(base, name), "rb") as f:
                found.append(f.read())
    return found


def words(target):
    path = os.path.join(ROOT, "tests", "fuzz", "dict", target + ".dict")
    if not os.path.exists(path):
        return []
    found = []
    for line in open(path, encoding="utf-8", errors="replace"):
        match = re.search(r'"(.*)"\s*$', line.strip())
        if match and not line.lstrip().startswith("#"):
            found.append(match.group(1).encode().decode("unicode_escape").encode("latin-1", "replace"))
    return found


ODD_VALUES = [None, True, False, 0, -1, 2147483648, -9223372036854775808, 1e308, -1e-308, 0.5, "", "x" * 300,
              "../..", "%s{}", [], {}, [[[[]]]], {"": None}]


def mutate_tree(value, rng):
    """A copy of a JSON value with one node somewhere changed."""
    if isinstance(value, dict) and value and rng.random() < 0.7:
        key = rng.choice(list(value))
        roll = rng.random()
        changed = dict(value)
        if roll < 0.15:
            del changed[key]
        elif roll < 0.25:
            changed[key + rng.choice(["", "_", "2"])] = rng.choice(ODD_VALUES)
        else:
            changed[key] = mutate_tree(value[key], rng)
        return changed
    if isinstance(value, list) and value and rng.random() < 0.7:
        at = rng.randrange(len(value))
        roll = rng.random()
        changed = list(value)
        if roll < 0.15:
            del changed[at]
        elif roll < 0.3:
            changed[at:at] = [value[at]] * rng.randrange(1, 40)
        else:
            changed[at] = mutate_tree(value[at], rng)
        return changed
    if isinstance(value, (int, float)) and not isinstance(value, bool) and rng.random() < 0.5:
        return rng.choice([value + 1, value - 1, -value, value * 1000, 0, -1, 2147483647, 1e300])
    if isinstance(value, str) and rng.random() < 0.4:
        return value[: rng.randrange(len(value) + 1)] + rng.choice(["", "\u0000", "é", "🙂", "/", "{", "%d"])
    return rng.choice(ODD_VALUES)


def mutate(data, pool, dictionary, rng):
    if rng.random() < 0.5:
        try:
            tree = json.loads(data)
        except (ValueError, UnicodeDecodeError):
            tree = None
        if tree is not None:
            for _ in range(rng.choice([1, 1, 2, 4])):
                tree = mutate_tree(tree, rng)
            return json.dumps(tree, ensure_ascii=False).encode()
    data = bytearray(data)
    for _ in range(rng.choice([1, 1, 2, 3, 5, 8])):
        choice = rng.randrange(8)
        at = rng.randrange(len(data) + 1)
        if choice == 0 and data:  # flip a bit
            at = min(at, len(data) - 1)
            data[at] ^= 1 << rng.randrange(8)
        elif choice == 1 and data:  # drop a run
            del data[at:at + rng.randrange(1, 64)]
        elif choice == 2:  # a random byte
            data[at:at] = bytes([rng.randrange(256)])
        elif choice == 3 and data:  # repeat a run
            length = rng.randrange(1, 128)
            data[at:at] = data[at:at + length] * rng.randrange(1, 8)
        elif choice == 4 and pool:  # splice another seed
            other = rng.choice(pool)
            start = rng.randrange(len(other) + 1)
            data[at:] = other[start:start + rng.randrange(1, 512)]
        elif choice == 5 and dictionary:  # a word of the format
            data[at:at] = rng.choice(dictionary)
        elif choice == 6:  # a number made extreme
            numbers = list(re.finditer(rb"-?\d+(\.\d+)?", bytes(data)))
            if numbers:
                number = rng.choice(numbers)
                data[number.start():number.end()] = rng.choice(EXTREMES)
        elif choice == 7 and data:  # cut short
            del data[at:]
    return bytes(data)


def run(binary, files, env):
    try:
        done = subprocess.run([binary] + files, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env,
                              timeout=600)
        return done.returncode, done.stderr.decode(errors="replace")
    except subprocess.TimeoutExpired:
        return -1, "timed out"


# The corpora that each kind's inputs are made from.
DRIVE_KINDS = {"level": ["level_file"], "save": ["save_local"], "cloud": ["save_cloud"], "support": ["support_command"],
               "table": ["tables_text", "tables_binary"], "language": ["language"],
               "online": ["time_reply", "remote_catalog", "settings"]}
DRIVE_TIMEOUT = 600


# The online kind's routes: each input is one server's answer, made from that server's corpus, on a first line that
# names the server; the driver names only that server in the settings, so the game asks the others of its own local
# stand-ins, which answer soundly.
ONLINE_ROUTES = {"time_reply": b"time", "settings": b"configuration", "remote_catalog": b"catalogue"}


def write_inputs(folder, targets, count, rng):
    pool = [seed for target in targets for seed in seeds(target)]
    dictionary = [word for target in targets for word in words(target)]
    suffix = ".json" if targets == ["level_file"] else ""
    routes = {target: seeds(target) for target in targets} if all(t in ONLINE_ROUTES for t in targets) else None
    for i in range(count):
        if routes:
            target = rng.choice(targets)
            data = ONLINE_ROUTES[target] + b"\n" + mutate(rng.choice(routes[target]), pool, dictionary, rng)
        else:
            data = mutate(rng.choice(pool), pool, dictionary, rng)
        with open(os.path.join(folder, f"{i:06d}{suffix}"), "wb") as f:
            f.write(data)


def keep_fault(line, inputs, kept):
    """Tells an input that the driver found a fault on, and keeps it to play again."""
    if line["outcome"] == "named":
        return
    os.makedirs(kept, exist_ok=True)
    shutil.copy(os.path.join(inputs, line["input"]), kept)
    line["input"] = os.path.join(kept, line["input"])
    print(json.dumps(line), file=sys.stderr)


def run_driver(command, env, log, scratch):
    """Runs the driver until it ends, or kills it once it has started no input for DRIVE_TIMEOUT seconds."""
    out_path = os.path.join(scratch, "stdout")
    with open(log, "wb") as errors, open(out_path, "wb") as out:
        driver = subprocess.Popen(command, env=env, stdout=out, stderr=errors)
        last_size, last_change = -1, time.time()
        while driver.poll() is None:
            time.sleep(1)
            size = os.path.getsize(log)
            if size != last_size:
                last_size, last_change = size, time.time()
            elif time.time() - last_change > DRIVE_TIMEOUT:
                driver.kill()
                driver.wait()
    return driver.returncode, open(out_path, encoding="utf-8", errors="replace").read()


def drive(build, kind, count, rng):
    """Runs the inputs through the driver, going on after any that crashed or hung it."""
    binary = os.path.join(build, "velvetrow-drive")
    kept = os.path.join(build, "mutated", "drive-" + kind)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    totals, crashes, began = {}, [], time.time()
    with tempfile.TemporaryDirectory(prefix="velvetrow-mutate-") as scratch:
        inputs = os.path.join(scratch, "inputs")
        os.makedirs(inputs)
        write_inputs(inputs, DRIVE_KINDS[kind], count, rng)
        while os.listdir(inputs):
            data = os.path.join(scratch, "data")
            shutil.rmtree(data, ignore_errors=True)
            log = os.path.join(scratch, "stderr")
            code, out = run_driver([binary, "--data-dir", data, "mutated", kind, inputs], env, log, scratch)
            lines = [json.loads(line) for line in out.splitlines() if line.startswith("{")]
            if lines and "inputs" in lines[-1]:
                for name, value in lines[-1].items():
                    if isinstance(value, int):
                        totals[name] = totals.get(name, 0) + value
                for line in lines[:-1]:
                    keep_fault(line, inputs, kept)
                break
            # It died on the last input it named: keep that one, count what it had finished, and go on after it.
            started = [line.split(" ", 1)[1].rstrip("\n") for line in open(log, errors="replace") if line.startswith("input ")]
            if not started:
                print(f"the driver failed before any input (code {code})", file=sys.stderr)
                return 2
            finished = sorted(os.listdir(inputs))
            upto = finished.index(os.path.basename(started[-1]))
            os.makedirs(kept, exist_ok=True)
            shutil.copy(started[-1], kept)
            crashes.append({"input": os.path.join(kept, os.path.basename(started[-1])), "code": code})
            for line in lines:
                keep_fault(line, inputs, kept)
            totals["inputs"] = totals.get("inputs", 0) + upto + 1
            totals["clean"] = totals.get("clean", 0) + upto - len(lines)
            for line in lines:
                totals[line["outcome"]] = totals.get(line["outcome"], 0) + 1
            for name in finished[:upto + 1]:
                os.remove(os.path.join(inputs, name))
    totals.update({"kind": kind, "crashed": len(crashes), "seconds": round(time.time() - began),
                   "crashes": crashes[:10]})
    print(json.dumps(totals))
    faults = sum(v for k, v in totals.items() if k in ("unnamed", "stuck", "missed", "threw", "crashed"))
    return 1 if faults else 0


def main():
    if len(sys.argv) > 3 and sys.argv[1] == "--drive":
        count = int(sys.argv[4]) if len(sys.argv) > 4 else 10000
        rng = random.Random(int(sys.argv[5]) if len(sys.argv) > 5 else 1)
        if sys.argv[3] not in DRIVE_KINDS:
            print(f"the kinds are {', '.join(DRIVE_KINDS)}", file=sys.stderr)
            return 2
        return drive(sys.argv[2], sys.argv[3], count, rng)
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    build, target = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 10000
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
    binary = os.path.join(build, "fuzz_" + target)
    pool = seeds(target)
    if not pool:
        print(f"no corpus for {target}", file=sys.stderr)
        return 2
    dictionary = words(target)
    kept = os.path.join(build, "mutated", target)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    failed = []
    began = time.time()
    with tempfile.TemporaryDirectory(prefix="velvetrow-mutate-") as scratch:
        made = 0
        while made < count:
            batch = []
            for i in range(min(BATCH, count - made)):
                path = os.path.join(scratch, f"{made + i:06d}")
                with open(path, "wb") as f:
                    f.write(mutate(rng.choice(pool), pool, dictionary, rng))
                batch.append(path)
            made += len(batch)
            code, _ = run(binary, batch, env)
            if code != 0:
                for path in batch:
                    alone, why = run(binary, [path], env)
                    if alone != 0:
                        os.makedirs(kept, exist_ok=True)
                        shutil.copy(path, kept)
                        failed.append({"input": os.path.join(kept, os.path.basename(path)), "code": alone,
                                       "why": why.strip().splitlines()[-1:] if why.strip() else []})
            for path in batch:
                os.remove(path)
    print(json.dumps({"target": target, "inputs": count, "failed": len(failed), "seconds": round(time.time() - began),
                      "failures": failed[:10]}))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
