#!/usr/bin/env python3
"""Checks that includes in src/ point downwards only, and that libraries stay out of the framework and the panels."""

import graphlib
import pathlib
import re
import sys

# What each layer stands on. It may include those layers and whatever they stand on.
LAYERS = {
    "engine/base": [],
    "engine/async": ["engine/base"],
    "engine/scene": ["engine/async"],
    "engine/graphics": ["engine/scene"],
    "engine/ui": ["engine/graphics"],
    "engine/animation": ["engine/ui"],
    "engine/media": ["engine/graphics"],
    "engine/net": ["engine/async"],
    "engine/content": ["engine/scene", "engine/net"],
    "engine/modules": ["engine/scene"],
    "engine/graph": ["engine/scene"],
}
ENGINE = list(LAYERS)
LAYERS |= {
    "framework/core": ENGINE,
    "framework/startup": ["framework/core"],
    "framework/net": ["framework/core"],
    "framework/effects": ["framework/core"],
    "framework/widgets": ["framework/core"],
    "framework/battle": ["framework/startup", "framework/effects"],
    "framework/flowcharts": ["framework/startup"],
}
LAYERS |= {"panels": list(LAYERS), "desktop": ENGINE}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)', re.MULTILINE)
STANDARD_HEADER = re.compile(r"[a-z_]+")
SLOW_HEADER = re.compile(r"boost/(asio|beast)|nlohmann/json\.hpp")


def layer_of(path):
    return next((layer for layer in LAYERS if path.startswith(layer + "/")), None)


def reachable(layer):
    return {layer}.union(*(reachable(below) for below in LAYERS[layer]))


def faults(root):
    allowed = {layer: reachable(layer) for layer in LAYERS}
    folders = {}
    for file in sorted(path for path in root.rglob("*") if path.suffix in (".h", ".cpp")):
        path = file.relative_to(root).as_posix()
        layer = layer_of(path)
        if layer is None:
            yield f"{path}: lies in no known layer"
            continue
        folder = path.rpartition("/")[0]
        for bracket, included in INCLUDE.findall(file.read_text(encoding="utf-8")):
            if bracket == '"':
                if layer_of(included) not in allowed[layer]:
                    yield f'{path}: {layer} may not include "{included}"'
                folders.setdefault(folder, set()).update({included.rpartition("/")[0]} - {folder})
            elif layer.startswith(("framework", "panels")) and not STANDARD_HEADER.fullmatch(included):
                yield f"{path}: <{included}> is neither the standard library nor the engine"
            elif file.suffix == ".h" and SLOW_HEADER.match(included):
                yield f"{path}: <{included}> is too slow to compile for a header"
    try:
        graphlib.TopologicalSorter(folders).prepare()
    except graphlib.CycleError as error:
        yield "folders include each other in a circle: " + " <- ".join(error.args[1])


if __name__ == "__main__":
    sys.exit("\n".join(faults(pathlib.Path(__file__).resolve().parent.parent / "src")) or None)
