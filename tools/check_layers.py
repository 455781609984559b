#!/usr/bin/env python3
"""Fails when a code folder uses a folder above it, or one beside it, in the layers
docs/architecture.md lists, so that the page stays true to the code: when one of its files
(subfolders too) includes a header of such a folder, with quotes or angle brackets, or its
CMakeLists.txt links such a folder's library; and when files include each other in a circle
within a folder. A source file belongs with the header it includes first (its own, or the class
whose members it defines).

The layers are the lines of the fenced block after the heading "## Layers", top first; folders
on one line are one layer and know nothing of each other. Usage: check_layers.py [SOURCE_ROOT]
"""
import os
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
page = open(os.path.join(root, "docs", "architecture.md"), encoding="utf-8").read()
block = re.search(r"^## Layers\n.*?^```\n(.*?)^```", page, re.S | re.M)
if not block:
    sys.exit("docs/architecture.md has no fenced block of layers under '## Layers'")
layer_of = {}
for depth, line in enumerate(l for l in block.group(1).splitlines() if l.strip()):
    for folder in line.split():
        layer_of[folder] = depth


def code_files(folder):
    """The folder's .cpp and .h files, subfolders too, as paths relative to it."""
    found = []
    for where, subfolders, names in os.walk(os.path.join(root, folder)):
        subfolders.sort()
        for name in sorted(names):
            if name.endswith((".cpp", ".h")):
                found.append(os.path.relpath(os.path.join(where, name), os.path.join(root, folder)))
    return found


missing = [f for f in layer_of if not os.path.isfile(os.path.join(root, f, "CMakeLists.txt"))]
unlisted = [d for d in sorted(os.listdir(root))
            if d not in layer_of and os.path.isfile(os.path.join(root, d, "CMakeLists.txt"))
            and code_files(d) and d not in ("tests", "tools", "bench")]
files_of = {folder: code_files(folder) for folder in layer_of}
home = {}
for folder, names in files_of.items():
    for name in names:
        if name.endswith(".h"):
            home[os.path.basename(name)] = folder

faults = [f"{f}/ is a layer on the page but no code folder" for f in missing]
faults += [f"{d}/ is a code folder the page does not place" for d in unlisted]
# Each code file's includes, by folder and path, as the preprocessor reads the directive.
include = re.compile(r'^[ \t]*#[ \t]*include[ \t]*[<"]([^">]+)[">]', re.M)
included_by = {}
for folder, names in files_of.items():
    for name in names:
        text = open(os.path.join(root, folder, name), encoding="utf-8").read()
        included_by[folder, name] = include.findall(text)

# Each folder's library links only folders below it.
links = re.compile(r"\btarget_link_libraries\s*\(([^)]*)\)", re.I)
for folder in layer_of:
    for where, subfolders, names in sorted(os.walk(os.path.join(root, folder))):
        if "CMakeLists.txt" not in names:
            continue
        lists = os.path.join(where, "CMakeLists.txt")
        text = re.sub(r"#.*", "", open(lists, encoding="utf-8").read())
        for linked in links.findall(text):
            for other in linked.split()[1:]:
                if other in layer_of and other != folder and layer_of[other] <= layer_of[folder]:
                    side = "above" if layer_of[other] < layer_of[folder] else "beside"
                    faults.append(f"{os.path.relpath(lists, root)} links {other}, a folder {side} it")

for (folder, name), included in included_by.items():
    depth = layer_of[folder]
    for header in included:
        other = home.get(os.path.basename(header))
        if other and other != folder and layer_of[other] <= depth:
            where = "above" if layer_of[other] < depth else "beside"
            faults.append(f"{folder}/{name} includes {header} from {other}/, a folder {where} it")
# Within a folder: each header with the sources that belong to it is one unit; a unit uses
# the units whose headers any of its files include.
for folder in layer_of:
    files = {name: included for (where, name), included in included_by.items() if where == folder}
    headers = {os.path.basename(n) for n in files if n.endswith(".h")}
    uses = {h: set() for h in headers}
    for name, included in files.items():
        included = [os.path.basename(header) for header in included]
        unit = os.path.basename(name) if name.endswith(".h") else next((h for h in included if h in headers), None)
        if unit:
            uses[unit].update(h for h in included if h in headers and h != unit)
    state = {}
    def visit(unit, path):
        state[unit] = "open"
        for other in sorted(uses[unit]):
            if state.get(other) == "open":
                circle = path[path.index(other):] + [other]
                faults.append(f"{folder}/: files include each other in a circle: {' -> '.join(circle)}")
            elif other not in state:
                visit(other, path + [other])
        state[unit] = "done"
    for unit in sorted(headers):
        if unit not in state:
            visit(unit, [unit])

for fault in faults:
    print(fault, file=sys.stderr)
sys.exit(1 if faults else 0)
