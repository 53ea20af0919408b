#!/usr/bin/env python3
"""Checks that keep the layers honest, over a configured build folder.

  includes: every quoted include of a file names a file of its own target or of a target within
            that target's link closure, so an include that points up or sideways fails here
            even when the build happens to find the header.
  headers:  every header compiles on its own, with the flags of its target (a header that its own
            source includes first is proven by the build already, unless its target compiles in
            unity batches).

The build folder holds layers.json (written by the configure step) and compile_commands.json.
Exit code 1 and one line per fault when anything fails.
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
INCLUDE_ANY = re.compile(r'^\s*#\s*include\s+["<]([^">]+)[">]', re.MULTILINE)
# A unity source of CMake's: the sources of one target, included into one compile.
UNITY_SOURCE = re.compile(r"CMakeFiles/([^/]+)\.dir/Unity/")
HEADER_SUFFIXES = (".h", ".hpp")
SOURCE_SUFFIXES = (".cpp", ".cc")


class Layers:
    def __init__(self, build):
        with open(os.path.join(build, "layers.json"), encoding="utf-8") as f:
            data = json.load(f)
        self.root = os.path.realpath(data["root"])
        self.targets = {t["name"]: t for t in data["targets"]}
        self.owner_of_source = {}
        self.targets_of_dir = {}
        for target in data["targets"]:
            if not target["sources"]:  # a library of headers only owns its folder
                self.targets_of_dir.setdefault(os.path.realpath(target["dir"]), []).append(target["name"])
            for source in target["sources"]:
                path = os.path.realpath(source)
                self.owner_of_source.setdefault(path, target["name"])
                self.targets_of_dir.setdefault(os.path.dirname(path), []).append(target["name"])
        self.closures = {}

    def owner(self, path):
        """The target a file belongs to: the one compiling it, else one compiling a file of its
        folder (a library before an executable), else that of the nearest folder above."""
        if path in self.owner_of_source:
            return self.owner_of_source[path]
        folder = os.path.dirname(path)
        while folder.startswith(self.root) and folder != self.root:
            names = self.targets_of_dir.get(folder)
            if names:
                libraries = [n for n in names if self.targets[n]["type"] != "EXECUTABLE"]
                return sorted(libraries or names)[0]
            folder = os.path.dirname(folder)
        return None

    def closure(self, name):
        if name not in self.closures:
            seen, todo = set(), [name]
            while todo:
                item = todo.pop()
                if item in seen:
                    continue
                seen.add(item)
                todo.extend(self.targets[item]["links"])
            self.closures[name] = seen
        return self.closures[name]


def files_under(root, suffixes):
    for folder in ("platform", "src", "tools", "app", "tests", "bench", "fuzz"):
        for base, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith(suffixes):
                    yield os.path.realpath(os.path.join(base, name))


def check_includes(layers):
    faults = []
    for path in files_under(layers.root, HEADER_SUFFIXES + SOURCE_SUFFIXES):
        owner = layers.owner(path)
        if owner is None:
            continue  # not built in this configuration (benchmarks, fuzz targets)
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        relative = os.path.relpath(path, layers.root)
        for include in INCLUDE.findall(text):
            target_path = os.path.realpath(os.path.join(layers.root, include))
            if not os.path.exists(target_path):
                faults.append(f"{relative}: includes \"{include}\", which is no file of the tree")
                continue
            included_owner = layers.owner(target_path)
            if included_owner is None or included_owner in layers.closure(owner):
                continue
            faults.append(f"{relative} ({owner}): includes \"{include}\" of {included_owner}, "
                          f"which {owner} does not link")
    return faults


def header_command(entry, header_text_path):
    """The compile command of a source of the header's target, made to check a stand-in source
    that includes only the header."""
    if "arguments" in entry:
        args = list(entry["arguments"])
    else:
        args = shlex.split(entry["command"])
    out, skip = [], False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-c", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if arg in ("-MD", "-MMD") or arg == entry["file"] or arg.endswith(SOURCE_SUFFIXES):
            continue
        out.append(arg)
    return out + ["-fsyntax-only", "-x", "c++", header_text_path]


def proven_by_own_source(header, layers):
    """A header whose own source includes it first already compiles alone in the build."""
    stem = os.path.splitext(header)[0]
    for suffix in SOURCE_SUFFIXES:
        source = stem + suffix
        if source not in layers.owner_of_source:
            continue
        with open(source, encoding="utf-8", errors="replace") as f:
            first = INCLUDE_ANY.search(f.read())
        relative = os.path.relpath(header, layers.root)
        return first is not None and first.group(1) == relative
    return False


def check_headers(layers, build, jobs):
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    command_of_target = {}
    unity_targets = set()
    for entry in entries:
        source = os.path.realpath(os.path.join(entry.get("directory", ""), entry["file"]))
        owner = layers.owner_of_source.get(source)
        if owner is None and (batch := UNITY_SOURCE.search(source)) and batch.group(1) in layers.targets:
            owner = batch.group(1)
            unity_targets.add(owner)
        if owner is not None:
            command_of_target.setdefault(owner, (entry, entry.get("directory", build)))

    stand_ins = os.path.join(build, "header_check")
    os.makedirs(stand_ins, exist_ok=True)
    work = []
    for path in files_under(layers.root, HEADER_SUFFIXES):
        owner = layers.owner(path)
        # A header its own source includes first compiles alone in a build of single sources; in
        # a unity batch of tests it follows the other sources, so there it is compiled alone here.
        batched_tests = owner in unity_targets and layers.targets[owner]["type"] == "EXECUTABLE"
        proven = proven_by_own_source(path, layers) and not batched_tests
        if owner is None or owner not in command_of_target or proven:
            continue
        relative = os.path.relpath(path, layers.root)
        stand_in = os.path.join(stand_ins, relative.replace(os.sep, "__") + ".cpp")
        with open(stand_in, "w", encoding="utf-8") as f:
            f.write(f'#include "{relative}"\n')
        entry, directory = command_of_target[owner]
        work.append((relative, header_command(entry, stand_in), directory))

    def compile_one(item):
        relative, command, directory = item
        done = subprocess.run(command, cwd=directory, capture_output=True, text=True)
        if done.returncode == 0:
            return None
        first = next((line for line in done.stderr.splitlines() if "error" in line), done.stderr[:200])
        return f"{relative}: does not compile on its own: {first.strip()}"

    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        return [fault for fault in pool.map(compile_one, work) if fault]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("check", choices=["includes", "headers"])
    parser.add_argument("--build", required=True, help="the configured build folder")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 4)
    args = parser.parse_args()
    args.build = os.path.realpath(args.build)
    layers = Layers(args.build)
    if args.check == "includes":
        faults = check_includes(layers)
    else:
        faults = check_headers(layers, args.build, args.jobs)
    for fault in faults:
        print(fault)
    print(f"check_layers {args.check}: {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
