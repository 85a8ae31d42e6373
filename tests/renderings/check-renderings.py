#!/usr/bin/env python3
"""Checks tavrix-cli's JSON and LaTeX renderings of one task of every command.

For each task: the JSON is one valid object of version 2 whose "text" is the
text rendering byte for byte and whose "error" is what standard error says;
the LaTeX document compiles with pdflatex, and the PDF's text (pdftotext)
holds every answer's and every expansion's value. Tasks with TeX's special
characters in the entry must come out in the PDF as typed.

    tests/renderings/check-renderings.py TAVRIX_CLI WORK_DIR

Exits with status 1 when a check fails.
"""
import json
import os
import re
import subprocess
import sys

# (command, mode, entry, what the PDF's text must show besides the answers)
TASKS = [
    ("gauss", "fractions", "2,1,-1,8\n-3,-1,2,-11\n-2,1,2,-3", []),
    ("gauss", "numbers", "2,1,5\n1,3,10", []),
    ("det", "fractions", "1,2,3\n4,5,6\n7,8,10", []),
    ("cramer", "fractions", "1,2,5\n3,4,6", []),
    ("expr", "fractions", "2*3^2+sin(0)", []),
    ("inverse", "fractions", "1,2,3\n4,5,6\n7,8,10", ["Обратная матрица"]),
    ("det-any", "numbers", "0,2,1\n1,1,1\n2,1,3", []),
    ("rank", "fractions", "1,2,3,4\n2,4,6,8\n1,0,1,0", []),
    ("solve", "fractions", "1,1,1,3\n1,2,3,6", ["Система имеет бесконечно много решений"]),
    ("matrix-method", "fractions", "2,1,3\n1,1,2", []),
    ("matrix", "fractions", "A =\n1,2\n3,4\n\nA^2 - 3A + 2E", ["Результат"]),
    ("inverse-adj", "fractions", "2,1\n5,3", ["Обратная матрица"]),
    ("det-expand", "fractions", "1,0,2,0\n3,1,0,1\n0,2,1,0\n1,0,0,3", []),
    ("eigen", "fractions", "2,1\n3,2", ["Ответ"]),
    ("eigen", "fractions", "5,1,0\n0,5,0\n0,0,3", ["Матрица не диагонализируема"]),
    ("eigen", "fractions", "1,-2,0,0\n7,3,0,0\n0,0,2,0\n0,1,0,2", ["Ответ"]),
    ("eigen", "numbers", "0,1,0\n0,0,1\n2,0,0", ["Ответ"]),
    ("check", "fractions", "1,2,3\n3,4,5\n~\n1,2,3\n0,-2,-3", ["Шаг 1: ошибка"]),
    # The vector tasks' answers are framed formulas: the PDF shows their values.
    ("geometry", "fractions", "A(7; 2; 4)\nB(7; -1; -2)\nC(3; 3; 1)\nD(-4; 2; 1)",
     ["Тройка левая", "6.7082", "76.39", "15.3704", "4.1964", "tex:\\boxed{\\left|\\overrightarrow{AB}\\right|"]),
    ("geometry", "fractions", "a = (1; 0; 1)\nb = (1; 1; 0)\nугол(a,b)\nпр_b(a)\nS(a,b)",
     ["0.7071", "1.7321", "tex:\\vec{a}", "tex:\\pi"]),
    ("geometry", "numbers", "A(7; 2; 4)\nB(7; -1; -2)\nC(3; 3; 1)\nD(-4; 2; 1)", ["4.19637031367869"]),
    # TeX's specials typed in the entry reach the document only escaped.
    ("det", "fractions", "1,2\n3,\\end{document}$%#&_^~{}", ["\\end{document}$%#&_^~{}"]),
    ("matrix", "fractions", "A =\n1,2\n\nA+\\B_%", ["«\\»"]),
    # «№» typed (textcomp's \textnumero), terminal controls and bytes that are
    # not UTF-8 (U+FFFD, set as "?"), and texts past TeX's line of 200 000
    # bytes: an error quoting a huge entry, the determinant of one long entry.
    ("det", "fractions", "1,№\n3,4", ["№"]),
    ("det", "fractions", "1,\x1b[2J\x9b\n3,4", ["?[2J?"]),
    ("det", "fractions", "1," + "x" * 300000 + "\n3,4", ["(сокращено)"]),
    ("det", "fractions", "\\" * 150000 + ",1\n3,4", ["(сокращено)"]),
    # A single entry must be a number of the mode: the error quotes it, cut.
    ("det", "fractions", "1" * 300000, ["(сокращено)"]),
    ("check", "fractions", "1,2\n3,4\n~\n1,2\n0,-2\nx1 = " + "1" * 250000, []),
]


def run(cli, command, mode, entry, fmt):
    data = entry.encode("utf-8", "surrogateescape") if isinstance(entry, str) else entry
    return subprocess.run([cli, "--" + mode, "--separator", ".", "--format", fmt, command],
                          input=data, capture_output=True, timeout=60)


def numbers_of(value):
    """The digit runs of a value, each of which a typeset formula shows as is."""
    return re.findall(r"\d+", value)


def main():
    cli, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    seen = set()
    failures = []
    commands = [line.split()[0] for line in subprocess.run([cli, "--help"], capture_output=True, text=True)
                .stdout.split("Commands:\n")[1].split("Fraction mode")[0].splitlines()]
    for number, (command, mode, entry, shown) in enumerate(TASKS):
        seen.add(command)
        name = f"{number:02d}-{command}"
        text = run(cli, command, mode, entry, "text")
        as_json = run(cli, command, mode, entry, "json")
        latex = run(cli, command, mode, entry, "latex")
        for rendering in (as_json, latex):
            if rendering.returncode != text.returncode or rendering.stderr != text.stderr:
                failures.append(f"{name}: status or error differs from the text rendering's")
        try:
            doc = json.loads(as_json.stdout.decode("utf-8"))
        except ValueError as error:
            failures.append(f"{name}: not JSON: {error}")
            continue
        error = text.stderr.decode("utf-8").rstrip("\n") or None
        if doc.get("version") != 2 or doc.get("command") != command or doc.get("mode") != mode:
            failures.append(f"{name}: version, command or mode wrong in {list(doc)}")
        if doc.get("text") != text.stdout.decode("utf-8") or doc.get("error") != error:
            failures.append(f"{name}: JSON's text or error is not the text rendering's")

        tex = os.path.join(work, name + ".tex")
        with open(tex, "wb") as out:
            out.write(latex.stdout)
        compiled = subprocess.run(["pdflatex", "-interaction=nonstopmode", "-halt-on-error", name + ".tex"],
                                  cwd=work, capture_output=True, timeout=120)
        if compiled.returncode != 0:
            log = compiled.stdout.decode("utf-8", "replace")
            failures.append(f"{name}: pdflatex failed:\n" + "\n".join(l for l in log.splitlines() if l.startswith("!")))
            continue
        pdf_text = subprocess.run(["pdftotext", "-enc", "UTF-8", name + ".pdf", "-"], cwd=work,
                                  capture_output=True, timeout=60).stdout.decode("utf-8")
        flat = re.sub(r"\s+", " ", pdf_text)
        wanted = list(shown)
        for item in doc["items"]:
            value = None
            if item["type"] == "answer" or item["type"] == "expansion":
                value = item["value"]
                value = value if isinstance(value, str) else "/".join(value)
            elif item["type"] == "formula" and (item.get("result") or item["text"].startswith(" = ")):
                # An answer's or a written-out value's formula: the value after its last «=».
                value = item["text"].rsplit("=", 1)[-1].strip()
            if value is not None:
                # A value too long to read on paper is cut with a mark.
                # (the mark of a number is in the document, past the page's edge).
                wanted.extend(numbers_of(value) if len(value) <= 10000 else [])
        position = 0
        source = latex.stdout.decode("utf-8")
        for piece in wanted:
            if piece.startswith("tex:"):
                if piece[4:] not in source:
                    failures.append(f"{name}: the document does not hold «{piece[4:]}»")
            elif flat.find(piece) < 0:
                failures.append(f"{name}: the PDF does not show «{piece}»")
        del position
    missing = [c for c in commands if c not in seen]
    if missing:
        failures.append("no task for: " + ", ".join(missing))
    for failure in failures:
        print("FAIL " + failure)
    print(f"{len(TASKS)} tasks, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
