#!/usr/bin/env python3
"""Checks that every cross build prints the same worked text as the native build.

Generates random systems (both modes, 1 to 8 unknowns; integer, fraction and
decimal entries, values near the overflow edges) and expressions (every function
of the evaluator's table, the power paths, literals near the range edges) from a
fixed seed, runs them through tavrix_identity_driver natively and on each cross
target, and requires byte-identical output. A sample of the cases also runs
through tavrix-cli itself on every target, whose standard output, standard
error and exit status must be what the native driver's text says.

    tools/cross-identity.py [--count N] [--seed S] NATIVE_BUILD TARGET=BUILD ...

TARGET is arm64, i386, windows or wasm: it names the emulator the build runs
under (node for the WebAssembly build, whose programs are .js files).
Exits with status 1 when any output differs, 2 on a usage or run fault.
"""
import argparse
import concurrent.futures
import os
import random
import re
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
EMULATORS = {
    "native": ([], ""),
    "arm64": (["qemu-aarch64", "-L", "/usr/aarch64-linux-gnu"], ""),
    "i386": (["qemu-i386", "-L", "/usr/i686-linux-gnu"], ""),
    "windows": ([os.path.join(ROOT, "tools", "wine-run.sh")], ".exe"),
    # node 18 and later would fetch the module through its URL loader, which takes no file path.
    "wasm": (["node", "--no-experimental-fetch"], ".js"),
}
BATCHES = 4        # driver processes per target: few, since each start is slow under an emulator
CLI_SAMPLE = 24    # cases that also run through tavrix-cli on each target
# The runs of one target side by side, one a core this process may use: each
# is one process, and under an emulator one core is all it takes.
WORKERS = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else (os.cpu_count() or 1)

# ---------------------------------------------------------------- generation

# Fraction entries are 32-bit integers; their products and sums run in 64 bits.
INT32_EDGES = ["2147483647", "-2147483647", "-2147483648", "2147483648", "46340", "46341", "65536",
               "-65536", "1000000007", "3037000499"]
DECIMAL_EDGES = ["1.18973149535723176502E4932", "1.18973149535723176508E4932", "1E4932",
                 "3.6451995318824746025E-4951", "1E-4952", "1.7976931348623157E308",
                 "1.7976931348623159E308", "2.2250738585072014E-308", "4.9E-324", "2E-324",
                 "1E-400", "1E300", "0.1", "0.3", "123456789.123456789", "0.005", "0.015",
                 "0.125", "2.675", "1E19", "9.5E18", "1.5E-5", "-0.005", "9223372036854775807",
                 "99999999999999999999"]


def entry_value(rng, sep, mode):
    """One entry near an edge of its mode's range; now and then one the mode refuses."""
    kind = rng.random()
    if kind < 0.03:
        return rng.choice(["1.5", "1/2", "x", "", "--1"])
    if mode == "fractions":
        if kind < 0.4:
            return rng.choice(INT32_EDGES)
        if kind < 0.7:
            return "%d/%s" % (rng.randint(-9, 9), rng.choice(INT32_EDGES).lstrip("-"))
        return "%s/%d" % (rng.choice(INT32_EDGES), rng.randint(1, 99))
    if kind < 0.45:
        edge = rng.choice(DECIMAL_EDGES)
        return edge if sep == "." or "." not in edge else edge.replace(".", "")
    if kind < 0.7:
        if sep == ".":
            return "%d.%0*d" % (rng.randint(-999, 999), rng.randint(1, 4), rng.randint(0, 9999))
        return "%dE-%d" % (rng.randint(-99999, 99999), rng.randint(0, 4))
    return "%dE%d" % (rng.randint(-9, 9), rng.choice([-4950, -320, -10, 0, 5, 18, 19, 300, 308, 4931]))


def system_case(rng):
    command = rng.choice(["gauss", "gauss", "gauss", "cramer", "det"])
    mode = rng.choice(["fractions", "numbers"])
    sep = "," if rng.random() < 0.1 else "."
    if command == "gauss":
        n = rng.randint(1, 8)
        columns = n + 1
    elif command == "cramer":
        n = rng.choice([2, 2, 3, 3, 1, 4])
        columns = n + 1
    else:
        n = rng.choice([2, 2, 3, 3, 1, 4])
        columns = n
    # Mostly small entries, so that the elimination runs to its end; now and then an edge.
    edgy = rng.random() < 0.3
    rows = []
    for _ in range(n):
        row = []
        for _ in range(columns):
            if edgy and rng.random() < 0.4:
                row.append(entry_value(rng, sep, mode))
            elif rng.random() < 0.6:
                row.append(str(rng.randint(-9, 9)))
            else:
                row.append("%d/%d" % (rng.randint(-9, 9), rng.randint(1, 9)) if mode == "fractions"
                           else "%d%s%d" % (rng.randint(-9, 9), sep if sep == "." else "E-", rng.randint(0, 99)))
        rows.append(",".join(row))
    return command, mode, sep, "\n".join(rows)


def function_names():
    with open(os.path.join(ROOT, "src", "Parsing", "Functions.cpp"), encoding="utf-8") as source:
        names = re.findall(r'\{"([A-Z]+)",', source.read())
    if not names:
        sys.exit("cross-identity: no function names found in src/Parsing/Functions.cpp")
    return names


ARGUMENTS = ["0", "1", "-1", "0.5", "-0.5", "2", "10", "1E-10", "-1E-10", "100", "1E4", "-1E4",
             "11356", "11357", "-11355", "-11400", "1E4932", "1E19", "9.2E18", "-9.3E18", "1E-4940",
             "0.9999999999", "1.0000000001", "PI", "PI/2", "PI/4", "3*PI/2", "E", "1E300", "1E-300",
             "$7FFFFFFF", "$FFFFFFFF", "$80000000", "710", "-745", "1.5", "-2.5", "0.1"]
POWERS = ["2^10", "2^-10", "2^64", "2^0.5", "(-2)^3", "(-2)^-3", "(-2)^0.5", "0^0", "0^-1", "0^2",
          "10^4932", "10^4933", "10^-4951", "10^-4952", "2^-16445", "2^-16446", "2^16383", "2^16384",
          "1.0000001^100000000", "(-1)^1E19", "(-8)^(1/3)", "E^710", "PI^PI", "10^-0.5",
          "9^0.5", "2^(1/3)", "(-2)^1E300", "1E-300^0.01", "3^40", "3^41", "7^-1", "1^1E4932",
          "2^2^2^2", "0.5^-16383", "0.5^-16384", "1.5^-99999"]
LITERALS = ["1.18973149535723176502E4932", "1.18973149535723176508E4932", "3.6451995318824746025E-4951",
            "1E-4952", "1E-4951", "1.7976931348623157E308", "4.9E-324", "123456789012345678901234567890",
            "0.1", "1E+4932", "1E-0", ".5", "5.", "$0", "$1", "$FFFFFFFF", "$7FFFFFFF", "$80000000",
            "9223372036854775807", "9223372036854775808", "18446744073709551616", "0.30000000000000004"]


def expression(rng, functions, depth):
    pick = rng.random()
    if depth <= 0 or pick < 0.3:
        return rng.choice(ARGUMENTS if rng.random() < 0.7 else LITERALS)
    if pick < 0.6:
        return "%s(%s)" % (rng.choice(functions), expression(rng, functions, depth - 1))
    if pick < 0.7:
        return rng.choice(POWERS)
    op = rng.choice("+-*/^")
    return "(%s)%s(%s)" % (expression(rng, functions, depth - 1), op, expression(rng, functions, depth - 1))


def expression_case(rng, functions, index):
    sep = "," if rng.random() < 0.1 else "."
    shape = index % 4
    if shape == 0:   # each function in turn, on an argument from the table
        text = "%s(%s)" % (functions[(index // 4) % len(functions)], rng.choice(ARGUMENTS))
    elif shape == 1:
        text = rng.choice(POWERS) if rng.random() < 0.5 else rng.choice(LITERALS)
    else:
        text = expression(rng, functions, 3)
    if sep == ",":
        text = text.replace(".", ",")
    return "expr", rng.choice(["fractions", "numbers"]), sep, text


def generate(count, seed):
    rng = random.Random(seed)
    functions = function_names()
    cases = []
    for i in range(count):
        cases.append(system_case(rng) if i % 2 == 0 else expression_case(rng, functions, i // 2))
    return cases

# ---------------------------------------------------------------- running


def program(build, target, name):
    emulator, suffix = EMULATORS[target]
    for folder in ("tests", os.path.join("src", "cli")):
        path = os.path.join(build, folder, name + suffix)
        if os.path.exists(path):
            return emulator + [path]
    sys.exit("cross-identity: no %s%s in %s" % (name, suffix, build))


def run(command, stdin_bytes=b"", env=None):
    done = subprocess.run(command, input=stdin_bytes, capture_output=True, env=env, timeout=1800)
    return done.stdout, done.stderr, done.returncode


def split_outputs(text, expected_count):
    """The driver's text cut into the outputs of its cases."""
    parts = re.split(rb"^@@ (\d+)\n", text, flags=re.M)
    outputs = parts[2::2]
    if parts[0] != b"" or len(outputs) != expected_count:
        return None
    return outputs


def driver_outputs(build, target, batches, workdir):
    command = program(build, target, "tavrix_identity_driver")
    paths = [os.path.join(workdir, "batch%d.txt" % index) for index in range(len(batches))]
    with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
        results = list(pool.map(lambda path: run(command + [path]), paths))
    outputs = []
    for batch, path, (out, err, status) in zip(batches, paths, results):
        parts = split_outputs(out, len(batch)) if status == 0 else None
        if parts is None:
            sys.exit("cross-identity: the %s driver failed on %s (status %d): %s" %
                     (target, path, status, err.decode(errors="replace")[-500:]))
        outputs.extend(parts)
    return outputs


def cli_expectation(output):
    """What tavrix-cli prints for a case whose driver output is `output`."""
    marker = output.find(b"! ") if output.startswith(b"! ") else output.find(b"\n! ")
    if marker < 0:
        return output, b"", 0
    start = marker if output.startswith(b"! ") else marker + 1
    return output[:start], output[start + 2:], 1


def cli_output(cli, case, env):
    """What tavrix-cli on a target prints for one case."""
    command, mode, sep, text = case
    return run(cli + ["--" + mode, "--separator", sep, command], text.encode(), env)


def write_batches(cases, workdir):
    batches = [cases[i::BATCHES] for i in range(BATCHES)]
    for index, batch in enumerate(batches):
        with open(os.path.join(workdir, "batch%d.txt" % index), "wb") as f:
            for command, mode, sep, text in batch:
                f.write(("@@ %s %s %s\n%s\n" % (command, mode, sep, text)).encode())
    # The outputs come back batch by batch: the order of the cases as run.
    return batches


def describe(case):
    command, mode, sep, text = case
    return "%s --%s --separator '%s': %s" % (command, mode, sep, text.replace("\n", " | "))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--count", type=int, default=10000)
    parser.add_argument("--seed", type=int, default=20261216)
    parser.add_argument("--report", help="write every difference to this file")
    parser.add_argument("native")
    parser.add_argument("targets", nargs="+", metavar="TARGET=BUILD")
    args = parser.parse_args()
    targets = []
    for argument in args.targets:
        name, _, build = argument.partition("=")
        if name not in EMULATORS or name == "native" or not build:
            parser.error("unknown target %r (arm64, i386, windows or wasm)" % argument)
        targets.append((name, build))

    cases = generate(args.count, args.seed)
    differences = []
    with tempfile.TemporaryDirectory(prefix="tavrix-identity-") as workdir:
        batches = write_batches(cases, workdir)
        ordered = [case for batch in batches for case in batch]
        started = time.monotonic()
        native = driver_outputs(args.native, "native", batches, workdir)
        print("native: %d cases in %.1f s" % (len(ordered), time.monotonic() - started))
        sample = random.Random(args.seed).sample(range(len(ordered)), min(CLI_SAMPLE, len(ordered)))
        env = dict(os.environ, LC_ALL="C")
        for name, build in [("native", args.native)] + targets:
            started = time.monotonic()
            found = 0
            if name != "native":
                for case, want, got in zip(ordered, native, driver_outputs(build, name, batches, workdir)):
                    if want != got:
                        found += 1
                        differences.append("%s: %s\n  native: %r\n  %s: %r" % (name, describe(case), want, name, got))
            cli = program(build, name, "tavrix-cli")
            with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
                cli_results = list(pool.map(lambda i, cli=cli: cli_output(cli, ordered[i], env), sample))
            for i, got in zip(sample, cli_results):
                want = cli_expectation(native[i])
                if want != got:
                    found += 1
                    differences.append("%s tavrix-cli: %s\n  expected: %r\n  got: %r" %
                                       (name, describe(ordered[i]), want, got))
            print("%s: %d differences in %.1f s" % (name, found, time.monotonic() - started))
    for line in differences[:20]:
        print(line)
    if args.report:
        with open(args.report, "w", encoding="utf-8") as f:
            f.write("\n".join(differences) + "\n")
    print("cross-identity: %d cases, %d differences" % (len(ordered), len(differences)))
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
