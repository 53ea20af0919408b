#!/usr/bin/env python3
"""Every link the program asks for is installed by the program, and every hook of its services is
connected. Program code is src/ and app/; tests/ does not count.

- links: every interface that program code asks an `UpwardLink` for (`UpwardLink<I>::Get()` or
  `::Installed()`) is installed by program code (`UpwardLink<I>::Install(<not null>)`).
- hooks: for every interface named "*Services" that program code installs, each of its virtual
  hooks is overridden by the installed class or a base of it below the interface.

An interface or hook may stay unconnected only with a line of docs/DECISIONS.md of the form
  - Unconnected link `I`: <reason>
  - Unconnected hook `I::Hook`: <reason>
A fault is printed one line each and the exit code is 1; so is an exemption that names nothing
unconnected any more.

  check_links.py [--root <tree>]
"""

import argparse
import os
import re
import sys

NAME = r"(?:\w+::)*(\w+)"
ASKED = re.compile(r"UpwardLink<\s*" + NAME + r"\s*>::(?:Get|Installed)\(")
INSTALLED = re.compile(r"UpwardLink<\s*" + NAME + r"\s*>::Install\(\s*([^)\s]*)\s*\)")
EXEMPT = re.compile(r"^- Unconnected (link|hook) `([\w:]+)`: *(.*)$")
VIRTUAL = re.compile(r"\bvirtual\s+[^;{(]*?\b(\w+)\s*\(")
OVERRIDE = re.compile(r"\b(\w+)\s*\((?:[^;{}()]|\([^()]*\))*\)[^;{}()]*\boverride\b")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
METHOD_OWNER = re.compile(r"^[\w:<>,&*\s]*?\b(\w+)::~?\w+\s*\(", re.M)


def sources(root):
    for folder in ("src", "app"):
        for directory, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if name.endswith((".h", ".cpp")):
                    path = os.path.join(directory, name)
                    with open(path, encoding="utf-8") as f:
                        yield os.path.relpath(path, root), COMMENT.sub("", f.read())


def class_bodies(files):
    """Class name -> (base names, body text), from every class definition of the program."""
    head = re.compile(r"\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*(:[^{;]*)?\{")
    classes = {}
    for _, text in files:
        for match in head.finditer(text):
            depth, at = 1, match.end()
            while depth and at < len(text):
                depth += {"{": 1, "}": -1}.get(text[at], 0)
                at += 1
            bases = re.findall(r"(?:public|protected|private)?\s*" + NAME + r"\s*(?:,|$)", (match.group(2) or ":")[1:].strip())
            classes.setdefault(match.group(1), ([b for b in bases if b], text[match.end():at]))
    return classes


def installed_types(files):
    """Interface -> set of the class names installed for it ("&g_x" resolved through its declaration)."""
    found = {}
    for _, text in files:
        for match in INSTALLED.finditer(text):
            interface, argument = match.group(1), match.group(2)
            if argument in ("", "nullptr", "NULL", "0"):
                continue
            if argument == "this":
                owners = METHOD_OWNER.findall(text[: match.start()])
                kind = owners[-1] if owners else None
            else:
                variable = argument.lstrip("&")
                declared = re.search(r"^\s*" + NAME + r"\s+" + re.escape(variable) + r"\s*[;{(=]", text, re.M)
                kind = declared.group(1) if declared else None
            found.setdefault(interface, set())
            if kind:
                found[interface].add(kind)
    return found


def overrides(classes, kind, interface, seen=None):
    seen = seen if seen is not None else set()
    if kind in seen or kind == interface or kind not in classes:
        return set()
    seen.add(kind)
    bases, body = classes[kind]
    names = set(OVERRIDE.findall(body))
    for base in bases:
        names |= overrides(classes, base, interface, seen)
    return names


def read_exemptions(root):
    exempt, faults = {}, []
    path = os.path.join(root, "docs", "DECISIONS.md")
    if not os.path.exists(path):
        return exempt, faults
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            match = EXEMPT.match(line.strip())
            if not match:
                continue
            if not match.group(3).strip():
                faults.append(f"docs/DECISIONS.md:{number}: {match.group(2)} has no reason")
            exempt[(match.group(1), match.group(2))] = number
    return exempt, faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    args = parser.parse_args()
    files = list(sources(args.root))
    exempt, faults = read_exemptions(args.root)
    used = set()

    asked = {}
    for path, text in files:
        for match in ASKED.finditer(text):
            asked.setdefault(match.group(1), path)
    installed = installed_types(files)
    for interface in sorted(asked):
        if interface in installed:
            continue
        if ("link", interface) in exempt:
            used.add(("link", interface))
            continue
        faults.append(f"{interface}: asked for in {asked[interface]} but installed by no program code")

    classes = class_bodies(files)
    for interface in sorted(name for name in installed if name.endswith("Services") and name in classes):
        hooks = set(VIRTUAL.findall(classes[interface][1])) - {interface}
        for kind in sorted(installed[interface]):
            connected = overrides(classes, kind, interface)
            for hook in sorted(hooks - connected):
                key = ("hook", f"{interface}::{hook}")
                if key in exempt:
                    used.add(key)
                    continue
                faults.append(f"{interface}::{hook}: not overridden by the installed {kind}")

    for key, number in sorted(exempt.items(), key=lambda item: item[1]):
        if key not in used:
            faults.append(f"docs/DECISIONS.md:{number}: {key[1]} is connected; the exemption is stale")
    for line in faults:
        print(line)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
