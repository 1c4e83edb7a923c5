#!/usr/bin/env python3
"""Rewrites project includes into the one form "module/file.h".

A short include ("file.h" or <module/file.h>) of a header of the project's modules (libs/*,
worksheets/*, tour/*) becomes "module/file.h": the including file's own folder first, otherwise
the one module that has a header of that name. Prints what it changed and the includes it cannot
place; run clang-format -i on the changed files afterwards (the include order follows the names).
Usage, from the top of the tree: python3 cmake/fix-includes.py [FILE...] (default: every C++ file
git tracks under libs/, worksheets/ and tour/).
"""
import os
import re
import subprocess
import sys

TOPS = ("libs", "worksheets", "tour")
INCLUDE = re.compile(r'^(\s*#\s*include\s*)([<"])([^>"]+)([>"])', re.M)


def module_path(folder):
    # libs/appframe -> appframe, tour/content/testsupport -> content/testsupport
    return "/".join(folder.split("/")[1:])


def main(argv):
    tracked = subprocess.check_output(["git", "ls-files", *TOPS], text=True).split()
    headers = {}
    for path in tracked:
        if path.endswith(".h"):
            headers.setdefault(os.path.basename(path), []).append(path)
    files = argv or [p for p in tracked if p.endswith((".cpp", ".h"))]
    unplaced = []
    for path in files:
        folder = os.path.dirname(path)
        text = open(path, encoding="utf-8").read()

        def rewrite(match):
            name = match.group(3)
            if "/" not in name:
                if os.path.exists(os.path.join(folder, name)):
                    return f'{match.group(1)}"{module_path(folder)}/{name}"'
                found = headers.get(name, [])
                if len(found) == 1:
                    return f'{match.group(1)}"{module_path(os.path.dirname(found[0]))}/{name}"'
                if len(found) > 1:
                    unplaced.append(f"{path}: {name} is in {', '.join(found)}")
                return match.group(0)
            if match.group(2) == "<" and any(os.path.exists(os.path.join(top, name)) for top in TOPS):
                return f'{match.group(1)}"{name}"'
            return match.group(0)

        changed = INCLUDE.sub(rewrite, text)
        if changed != text:
            open(path, "w", encoding="utf-8").write(changed)
            print(path)
    for line in unplaced:
        print("cannot place:", line, file=sys.stderr)
    return 1 if unplaced else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
