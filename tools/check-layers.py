#!/usr/bin/env python3
"""Checks the layering of the core: every #include of every file of src/ and
web/module/ against the table of layers below, and the README's layout
section against the folders of src/.

    tools/check-layers.py [SOURCE_DIR]

A file may include its own folder's files and those of a folder of a lower
layer, never one of its own layer's other folders or of a higher one. Nothing
but the window program includes Qt. Exits with status 1 and one line per
fault when anything is out of place.
"""
import os
import re
import sys

# Lowest first. The exact number types stand below the worked solution, whose
# formulas hold them, and so below every engine that computes with them; the
# engines are ordered among themselves as they use each other: the expression
# evaluator below the course (which formats with it), the course's row
# reduction and readers of typed matrices below the original commands, matrix
# algebra and the check that read with them. The front ends
# share the top layer and never include one another.
LAYERS = [
    ["platform"],  # exceptions, extended arithmetic, conversions, the locale
    ["exact"],     # exact numbers: rationals of any size, a + b·√d
    ["worked"],    # the worked solution as data and its renderers
    ["port"],      # the window services that commands read and record through
    ["fraction"],
    ["matrix"],
    ["Parsing"],
    ["course"],
    ["solvers"],
    ["algebra"],
    ["check"],
    ["geometry"],
    ["eigen"],
    ["shell"],     # the command table, the menu table, help, the guarded run
    ["app", "cli", "web/module"],
]

# Files that belong to another layer than their folder's.
PLACED = {}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)


def rank_of(folder):
    for rank, folders in enumerate(LAYERS):
        if folder in folders:
            return rank
    return None


def folder_of(path):
    """The layer's folder of a path relative to src/ (or web/module/...)."""
    if path in PLACED:
        return PLACED[path]
    return path.split("/")[0]


def check_includes(root, faults):
    sources = []
    for top, prefix in (("src", ""), ("web/module", "web/module/")):
        base = os.path.join(root, top)
        for directory, _, files in os.walk(base):
            for name in files:
                if name.endswith((".h", ".cpp")):
                    full = os.path.join(directory, name)
                    rel = os.path.relpath(full, base).replace(os.sep, "/")
                    sources.append((full, prefix + rel if prefix else rel, top))
    for full, rel, top in sorted(sources):
        own = "web/module" if top == "web/module" else folder_of(rel)
        own_rank = rank_of(own)
        if own_rank is None:
            faults.append(f"{top}/{rel if top == 'src' else rel[len('web/module/'):]}: folder «{own}» is in no layer "
                          "of tools/check-layers.py")
            continue
        with open(full, encoding="utf-8") as source:
            text = source.read()
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            kind, target = match.groups()
            where = f"{'src/' + rel if top == 'src' else rel}:{number}"
            if kind == "<":
                if re.match(r"Q[A-Za-z]", target) and own != "app":
                    faults.append(f"{where}: <{target}>: only the window program includes Qt")
                continue
            if "/" not in target:
                faults.append(f'{where}: "{target}": include the core\'s files by their folder')
                continue
            if not os.path.exists(os.path.join(root, "src", target)):
                faults.append(f'{where}: "{target}": no such file under src/')
                continue
            folder = folder_of(target)
            if folder == own:
                continue
            rank = rank_of(folder)
            if rank is None:
                faults.append(f'{where}: "{target}": folder «{folder}» is in no layer')
            elif rank >= own_rank:
                faults.append(f'{where}: "{target}": {own} may not include {folder} '
                              f"({'the same layer' if rank == own_rank else 'a higher layer'})")


def check_readme(root, faults):
    with open(os.path.join(root, "README.md"), encoding="utf-8") as readme:
        text = readme.read()
    section = text.split("\n## Layout\n", 1)
    if len(section) < 2:
        faults.append("README.md: no «## Layout» section")
        return
    layout = section[1].split("\n## ", 1)[0]
    named = set(re.findall(r"^\s+src/([A-Za-z]+)/", layout, re.M))
    present = {name for name in os.listdir(os.path.join(root, "src"))
               if os.path.isdir(os.path.join(root, "src", name))}
    for name in sorted(present - named):
        faults.append(f"README.md: the layout section does not name src/{name}/")
    # A folder of the layer table may be named before it is added.
    for name in sorted(named - present - {f for layer in LAYERS for f in layer}):
        faults.append(f"README.md: the layout section names src/{name}/, which does not exist")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    faults = []
    check_includes(root, faults)
    check_readme(root, faults)
    for fault in faults:
        print(fault)
    print(f"layers: {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
