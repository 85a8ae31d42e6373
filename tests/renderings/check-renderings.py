#!/usr/bin/env python3
"""Checks tavrix-cli's JSON and LaTeX renderings of one task of every command.

For each task: the JSON is one valid object of version 2 whose "text" is the
text rendering byte for byte and whose "error" is what standard error says;
the LaTeX document compiles with pdflatex, and each answer, framed answer
and written-out value (an expansion) of the JSON is found in the PDF
(pdftotext's words and where they stand) as a line of its own, in the
JSON's order: the line's values, letters, relations, signs and words are
exactly the item's. Tasks with TeX's special characters in the entry must
come out in the PDF as typed.

    tests/renderings/check-renderings.py TAVRIX_CLI WORK_DIR

Exits with status 1 when a check fails.
"""
import html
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
    # The vector tasks' answers are framed formulas, found in their lines as every answer is.
    ("geometry", "fractions", "A(7; 2; 4)\nB(7; -1; -2)\nC(3; 3; 1)\nD(-4; 2; 1)",
     ["Тройка левая", "tex:\\boxed{\\left|\\overrightarrow{AB}\\right|"]),
    ("geometry", "fractions", "a = (1; 0; 1)\nb = (1; 1; 0)\nугол(a,b)\nпр_b(a)\nS(a,b)",
     ["tex:\\vec{a}", "tex:\\pi"]),
    ("geometry", "numbers", "A(7; 2; 4)\nB(7; -1; -2)\nC(3; 3; 1)\nD(-4; 2; 1)", []),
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


RELATIONS = {"=": "=", "≈": "≈", "≠": "≠", "~": "∼", "∼": "∼", "⇒": "⇒"}
SIGNS = {"-": "−", "−": "−", "+": "+", "±": "±"}


def atoms(text, out=None):
    """What a piece of text says: numbers (digits, one separator between two
    digits), letters (each its own), Cyrillic words, relations and signs;
    spacing, brackets, «·» and punctuation say nothing here."""
    out = [] if out is None else out
    text = text.replace("\u0338=", "≠").replace("∆", "Δ")
    i = 0
    while i < len(text):
        c = text[i]
        if c.isdigit():
            end, separated = i + 1, False
            while end < len(text):
                if text[end].isdigit():
                    end += 1
                elif not separated and text[end] in ".," and end + 1 < len(text) and text[end + 1].isdigit():
                    separated = True
                    end += 1
                else:
                    break
            out.append("n:" + text[i:end])
            i = end
            continue
        if ("a" <= c.lower() <= "z") or "\u0370" <= c <= "\u03ff":
            out.append("s:" + c)
        elif "\u0400" <= c <= "\u04ff":
            end = i + 1
            while end < len(text) and "\u0400" <= text[end] <= "\u04ff":
                end += 1
            out.append("w:" + text[i:end])
            i = end
            continue
        elif c in RELATIONS:
            out.append("r:" + RELATIONS[c])
        elif c in SIGNS:
            out.append("o:" + SIGNS[c])
        i += 1
    return out


def name_atoms(name):
    # A determinant's name is Δ in every typeset face.
    return ["s:Δ"] if name in ("", "Det") else atoms(name)


def value_atoms(value, out):
    """A value as the JSON has it: a text, a fraction ["n", "d"] or a formula's layout node."""
    if isinstance(value, str):
        atoms(value, out)
    elif isinstance(value, list):
        for part in value:
            value_atoms(part, out)
    elif isinstance(value, dict):
        layout_atoms(value, out)


def layout_atoms(node, out):
    """The atoms of a formula's layout, in the order its writers set them."""
    if node is None:
        return
    kind = node["type"]
    if kind in ("num", "id", "op", "text"):
        atoms(node["text"], out)
    for part in ("items", "num", "den", "body", "base", "sub", "sup"):
        value = node.get(part)
        for child in value if isinstance(value, list) else [value] if isinstance(value, dict) else []:
            layout_atoms(child, out)
    for row in node.get("cells", []) if kind == "table" else []:
        for cell in row:
            layout_atoms(cell, out)
    for note in node.get("notes") or []:
        layout_atoms(note, out)


def item_line(item):
    """What the typeset line of an answer, a framed answer or an expansion says; None for other items."""
    out = []
    if item["type"] == "answer":
        out = name_atoms(item["name"]) + ([] if item.get("equation") else ["r:="])
        value_atoms(item["value"], out)
    elif item["type"] == "formula" and item.get("result"):
        layout_atoms(item["layout"]["root"], out)
    elif item["type"] == "expansion":
        out = name_atoms(item["name"]) + ["r:="] + (["o:−"] if item["negated"] else [])
        for number, term in enumerate(item["terms"]):
            if number > 0:
                atoms(term["sign"], out)
            for factor in term["factors"]:
                value_atoms(factor, out)
        out.append("r:=")
        value_atoms(item["value"], out)
    else:
        return None
    return out


WORD = re.compile(r'<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>')


def pdf_lines(bbox):
    """The PDF's lines from pdftotext's words and their boxes: words whose
    boxes overlap in height, directly or through others (a stacked
    fraction's parts and the line they stand in), make one line, its atoms in
    the order of the words from left to right. A box is taken at most 9pt
    tall about its middle (a line of text is 14.5pt from the next, a
    fraction's parts about 8.5pt from the line they stand in): a tall
    bracket's box reaches into the lines around it. An arrow over a vector's name says nothing, and the
    stroke of «≠», a word of its own, makes the «=» below it one."""
    lines, page = [], []

    def finish():
        words = []
        for word in page:
            x0, y0, x1, y1, text = word
            # An arrow over a name: "→" after as many "−" as the name is wide,
            # a word of them or words side by side.
            head = lambda w: "→" in w[4] and abs(w[1] - y0) < 1 and x0 < w[0] < x1 + 2
            if "→" in text or (text and set(text) <= {"−"} and any(head(w) for w in page)):
                continue
            if text == "\u0338":
                continue
            if text == "=" and any(w[4] == "\u0338" and x0 <= w[0] <= x1 and abs(w[1] - y0) < 3 for w in page):
                text = "≠"
            # A word that says nothing (a bracket, a radical sign, «·») stands
            # wherever its glyph reaches: no part of a line.
            said = atoms(text)
            if said:
                middle, half = (y0 + y1) / 2, min((y1 - y0) / 2, 4.5)
                words.append((x0, middle - half, middle + half, said))
        words.sort(key=lambda w: w[1])
        groups = []
        for word in words:
            if groups and word[1] < groups[-1][0]:
                groups[-1][0] = max(groups[-1][0], word[2])
                groups[-1][1].append(word)
            else:
                groups.append([word[2], [word]])
        for _, group in groups:
            out = []
            for word in sorted(group, key=lambda w: w[0]):
                out += word[3]
            if out:
                lines.append(out)
        page.clear()

    for found in WORD.finditer(bbox):
        if found.group(0) == "<page ":
            finish()
        else:
            page.append((float(found.group(1)), float(found.group(2)), float(found.group(3)), float(found.group(4)),
                         html.unescape(found.group(5))))
    finish()
    return lines


def find_line(lines, start, wanted):
    """The first line from `start` on that, alone or with the lines right
    after it (a matrix's rows, a formula broken across lines), says exactly
    what `wanted` says; the index past it, or None."""
    goal = sorted(wanted)
    for first in range(start, len(lines)):
        said = []
        for last in range(first, min(first + 12, len(lines))):
            said += lines[last]
            if len(said) >= len(goal):
                if sorted(said) == goal:
                    return last + 1
                break
    return None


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
        source = latex.stdout.decode("utf-8")
        for piece in shown:
            if piece.startswith("tex:"):
                if piece[4:] not in source:
                    failures.append(f"{name}: the document does not hold «{piece[4:]}»")
            elif flat.find(piece) < 0:
                failures.append(f"{name}: the PDF does not show «{piece}»")
        # Each answer and written-out value a line of its own, in order. A value
        # too long to read on paper is cut with a mark: not looked for.
        lines = pdf_lines(subprocess.run(["pdftotext", "-bbox", "-enc", "UTF-8", name + ".pdf", "-"], cwd=work,
                                         capture_output=True, timeout=60).stdout.decode("utf-8"))
        at = 0
        for item in doc["items"]:
            wanted = item_line(item)
            if wanted is None or len(json.dumps(item)) > 10000:
                continue
            found = find_line(lines, at, wanted)
            if found is None:
                failures.append(f"{name}: no line of the PDF after its line {at} is «{' '.join(wanted)}»")
            else:
                at = found
    missing = [c for c in commands if c not in seen]
    if missing:
        failures.append("no task for: " + ", ".join(missing))
    for failure in failures:
        print("FAIL " + failure)
    print(f"{len(TASKS)} tasks, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
