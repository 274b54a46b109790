#!/usr/bin/python3
"""Checks that includes under src/ point down the layers, and that the engine's headers hide its libraries."""
import pathlib
import re
import sys

SOURCE = pathlib.Path(__file__).resolve().parent.parent / "src"

# Lowest first. A file may include its own layer and those before it; what is not listed, `app/` and `main.cpp`, is on
# top. A layer of several folders is a tuple.
LAYERS = ["engine/", "core/", "assets/", "design/framework/", "net/transport/", "net/records/", "script/",
          "ui/framework/", "ui/widgets/", "design/",
          ("battle/numeric/", "battle/record/"), "player/", "net/",
          ("platform/sound/", "platform/web/"), "ui/dialogs/", "ui/effects/", "ui/displays/",
          ("ui/scenes/", "ui/badges/", "ui/help/"),
          "platform/", "features/portrait/", "home/", "battle/", "story/", "features/guide/", "features/", "startup/",
          "devtools/"]

# Under these folders each sub-folder stands apart: a mode includes no other mode, only what lies directly in the folder
# (its ports) and the layers before it.
APART = ("features/",)

# The standard library, and the libraries whose types are part of the engine's vocabulary.
PUBLIC_LIBRARY = re.compile(r"[a-z_]+|(glm|fmt|tsl)/.*")

# The .inc files are written by the build into its own folder (vorda_pushes in buildtools/cmake/targets.cmake), under the
# path that they would have here.
GENERATED = re.compile(r"[\w/]+\.inc")

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def layer(path):
    return next((index for index, prefixes in enumerate(LAYERS) if path.startswith(prefixes)), len(LAYERS))


def apart(path):
    """The sub-folder that holds `path` where it lies in a folder whose sub-folders stand apart, or None."""
    return next((path[:path.index("/", len(folder)) + 1] for folder in APART
                 if path.startswith(folder) and "/" in path[len(folder):]), None)


def is_public_engine_header(path):
    return path.startswith("engine/") and path.endswith(".h") and "/detail/" not in path


def fault(path, quote, target):
    """Says what is wrong with one include, or returns None."""
    if quote == "<":
        if is_public_engine_header(path) and not PUBLIC_LIBRARY.fullmatch(target):
            return "a public engine header exposes a library (move it to the .cpp or to a detail/ folder)"
    elif ".." in target or not ((SOURCE / target).exists() or GENERATED.fullmatch(target)):
        return "not a path from src/"
    elif layer(target) > layer(path):
        return "points up the layers"
    elif layer(target) == layer(path) and apart(target) and apart(path) and apart(target) != apart(path):
        return "reaches into another mode (use a seam: a port, or open its panel by name)"
    return None


def faults():
    for file in sorted([*SOURCE.rglob("*.h"), *SOURCE.rglob("*.cpp")]):
        path = file.relative_to(SOURCE).as_posix()
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            if (include := INCLUDE.match(line)) and (reason := fault(path, *include.groups())):
                yield f"src/{path}:{number}: {include[2]}: {reason}"


if __name__ == "__main__":
    if sys.argv[1:] == ["--layers"]:
        # A CMake list, from which the build makes one library for each layer. The folders of a layer are joined by "+".
        print(";".join("+".join(folders) if isinstance(folders, tuple) else folders for folders in LAYERS))
    else:
        sys.exit("\n".join(faults()) or None)
