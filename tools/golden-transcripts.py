#!/usr/bin/env python3
"""Writes the golden transcripts of the JSON and LaTeX renderings anew.

One task of every command of tavrix-cli's command table, in fraction mode and,
where the command computes otherwise in number mode, in number mode too:
tests/transcripts/COMMAND/golden-json-MODE.t and golden-latex-MODE.t, with
what tavrix-cli prints for them now. Run it after a change of the JSON or the
LaTeX, and read the diff before committing it:

    tools/golden-transcripts.py [TAVRIX_CLI]   (default build/release/src/cli/tavrix-cli)

Fails when a command of the table has no task below.
"""
import glob
import os
import subprocess
import sys

# One task a command: small, and showing what the command's working records.
TASKS = {
    "gauss": "2,1,5\n1,3,10",
    "det": "1,2\n3,4",
    "cramer": "1,2,5\n3,4,6",
    "expr": "2*3^2+sin(0)",
    "inverse": "2,1\n5,3",
    "det-any": "0,2,1\n1,1,1\n2,1,3",
    "rank": "1,2,3,4\n2,4,6,8\n1,0,1,0",
    "solve": "1,1,1,3\n1,2,3,6",
    "matrix-method": "0,1,2\n1,1,3",
    "matrix": "A =\n1,2\n3,4\n\nA^2 - 3A + 2E",
    "inverse-adj": "2,1\n5,3",
    "det-expand": "2,0,1\n1,3,2\n1,1,1\nпо столбцу 2",
    "geometry": "a = (1; 0; 1)\nb = (1; 1; 0)\nугол(a,b)\nA(1;0;0)\nB(0;1;0)\nC(0;0;1)\nплоскость(ABC)",
    "eigen": "2,1\n1,2",
    "check": "1,2,3\n3,4,5\n~\n1,2,3\n0,-2,-3",
}

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run(cli, args, entry):
    done = subprocess.run([cli, *args], input=entry.encode("utf-8"), capture_output=True,
                          env={**os.environ, "LC_ALL": "C"}, timeout=60)
    return done.stdout.decode("utf-8"), done.stderr.decode("utf-8"), done.returncode


def main():
    cli = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/release/src/cli/tavrix-cli")
    help_text = subprocess.run([cli, "--help"], capture_output=True, text=True).stdout
    commands = [line.split()[0] for line in help_text.split("Commands:\n")[1].splitlines() if line.startswith("  ")]
    missing = [c for c in commands if c not in TASKS]
    if missing:
        sys.exit("no golden task for: " + ", ".join(missing))
    for old in glob.glob(os.path.join(ROOT, "tests/transcripts/*/golden-*.t")):
        os.remove(old)
    for command in commands:
        entry = TASKS[command]
        outputs = {}
        for mode in ("fractions", "numbers"):
            mode_args = ["--numbers"] if mode == "numbers" else []
            outputs[mode] = {fmt: run(cli, [*mode_args, "--separator", ".", "--format", fmt, command], entry)
                             for fmt in ("json", "latex")}
            outputs[mode]["args"] = mode_args
        # Number mode only where the command's working differs there.
        if outputs["numbers"]["latex"] == outputs["fractions"]["latex"]:
            del outputs["numbers"]
        for mode, out in outputs.items():
            for fmt in ("json", "latex"):
                stdout, stderr, status = out[fmt]
                args = " ".join([*out["args"], "--separator", ".", "--format", fmt, command])
                path = os.path.join(ROOT, "tests/transcripts", command, f"golden-{fmt}-{mode}.t")
                with open(path, "w", encoding="utf-8", newline="\n") as t:
                    t.write(f"# The golden {fmt.upper() if fmt == 'json' else 'LaTeX'} of {command} in {mode}: "
                            "written by tools/golden-transcripts.py.\n")
                    t.write(f"args: {args}\nstdin:\n{entry}\nstdout:\n{stdout}stderr:\n{stderr}status: {status}\n")
                print(os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
