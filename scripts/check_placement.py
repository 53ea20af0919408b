#!/usr/bin/env python3
"""Every component type that src/ registers is built by the program: named as a component "type" in
content/, added by program code (AddComponent<T> in src/ or app/), or on the exempt list with its
reason. The list names each type (no patterns), and only types that src/ registers and nothing
places or makes, so that no line outlives its truth. A type that is none of these, and a list line
that is wrong, is reported, one line each, and the exit code is 1.

  check_placement.py [--root <tree>] [--exempt <list>]
"""

import argparse
import os
import re
import sys

REGISTERED = re.compile(r"\bKR_(?:DERIVED_)?COMPONENT\(\s*(\w+)")
NAMED = re.compile(r'"type"\s*:\s*"(\w+)"')
ADDED = re.compile(r"AddComponent<\s*(?:::)?(?:\w+::)*(\w+)\s*>")


def scan(folder, suffixes, pattern):
    found = set()
    for directory, _, files in os.walk(folder):
        for name in files:
            if name.endswith(suffixes):
                with open(os.path.join(directory, name), encoding="utf-8") as f:
                    found.update(pattern.findall(f.read()))
    return found


def read_exempt(path):
    """Lines "<type or pattern>: <reason>"; '#' starts a comment. An entry without a reason is a fault."""
    entries, faults = [], []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            name, _, reason = line.partition(":")
            name = name.strip()
            if not reason.strip():
                faults.append(f"{path}:{number}: {name} has no reason")
            if not re.fullmatch(r"\w+", name):
                faults.append(f"{path}:{number}: {name} is no type name; name each type")
            entries.append((name, number))
    return entries, faults


def main():
    parser = argparse.ArgumentParser()
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--root", default=os.path.dirname(here))
    parser.add_argument("--exempt", default=None)
    args = parser.parse_args()
    exempt_path = args.exempt or os.path.join(args.root, "tests", "checks", "unplaced_components.txt")

    registered = scan(os.path.join(args.root, "src"), (".cpp",), REGISTERED)
    named = scan(os.path.join(args.root, "content"), (".json",), NAMED)
    added = set()
    for folder in ("src", "app"):
        added |= scan(os.path.join(args.root, folder), (".cpp", ".h"), ADDED)
    exempt, faults = read_exempt(exempt_path)

    exempt_names = {name for name, _ in exempt}
    for name in sorted(registered - named - added - exempt_names):
        faults.append(f"{name}: registered but not placed in content/, not made by code and not exempt")
    for name, number in exempt:
        if name not in registered:
            faults.append(f"{exempt_path}:{number}: {name} is registered by nothing in src/")
        elif name in named:
            faults.append(f"{exempt_path}:{number}: {name} is placed in content/; the exemption is stale")
        elif name in added:
            faults.append(f"{exempt_path}:{number}: {name} is made by code; the exemption is stale")
    for line in faults:
        print(line)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
