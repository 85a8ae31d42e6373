#!/usr/bin/env python3
"""Compiles the LaTeX documents of the sample figures (the pyramid and the
triangle) with pdflatex, TikZ loaded, and checks that the PDF's text shows
every label of the figure, and that their JSON is one figure with those labels.

    tests/renderings/check-figures.py TAVRIX_FIGURE_SAMPLES WORK_DIR

Exits with status 1 when a check fails.
"""
import json
import os
import re
import subprocess
import sys

LABELS = {"pyramid": ["A", "B", "C", "D", "H"], "triangle": ["A", "B", "C", "H", "M", "CH", "AM", "l"]}


def main():
    samples, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    subprocess.run([samples, work], check=True, timeout=60)
    failures = []
    for name, labels in LABELS.items():
        with open(os.path.join(work, name + ".json"), encoding="utf-8") as source:
            figures = [item for item in json.load(source)["items"] if item["type"] == "figure"]
        if len(figures) != 1:
            failures.append(f"{name}: {len(figures)} figures in the JSON")
        else:
            named = [p["label"] for p in figures[0]["points"]] + [l["label"] for l in figures[0]["lines"]]
            if sorted(named) != sorted(labels):
                failures.append(f"{name}: the JSON's labels are {named}")
        with open(os.path.join(work, name + ".tex"), encoding="utf-8") as tex:
            if "\\begin{tikzpicture}" not in tex.read():
                failures.append(f"{name}: no TikZ picture")
        compiled = subprocess.run(["pdflatex", "-interaction=nonstopmode", "-halt-on-error", name + ".tex"],
                                  cwd=work, capture_output=True, timeout=120)
        if compiled.returncode != 0:
            log = compiled.stdout.decode("utf-8", "replace")
            failures.append(f"{name}: pdflatex failed:\n" + "\n".join(l for l in log.splitlines() if l.startswith("!")))
            continue
        text = subprocess.run(["pdftotext", "-enc", "UTF-8", name + ".pdf", "-"], cwd=work,
                              capture_output=True, timeout=60).stdout.decode("utf-8")
        words = set(re.split(r"\s+", text))
        for label in labels:
            if label not in words:
                failures.append(f"{name}: the PDF does not show the label «{label}»")
    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
