#!/usr/bin/env python3
"""Notes what a precompiled header was made from, and tells when that has changed.

    pch_inputs.py note DEPFILE INPUTS   writes the time and size of each file that the depfile names into INPUTS
    pch_inputs.py check INPUTS STALE    rewrites STALE when a file of INPUTS now has another time or size, or is gone

The compiler refuses a precompiled header whose files differ in either from when it was made, even when they are
older, as the headers that a system update installs are. A build that depends on STALE makes the header again.
"""

import os
import re
import sys


def depfile_paths(text):
    """The prerequisites of a Makefile rule as compilers write it, with escaped spaces and continued lines."""
    text = text.replace("\\\n", " ")
    words = [word.replace("\\ ", " ").replace("$$", "$") for word in re.split(r"(?<!\\)\s+", text) if word]
    for index, word in enumerate(words):
        if word.endswith(":"):
            return words[index + 1:]
    return []


def state(path):
    try:
        found = os.stat(path)
    except FileNotFoundError:
        return "gone"
    return f"{found.st_mtime_ns} {found.st_size}"


def note(depfile, inputs):
    with open(depfile, encoding="utf-8") as rule:
        paths = [os.path.abspath(path) for path in depfile_paths(rule.read())]
    with open(inputs + ".new", "w", encoding="utf-8") as out:
        for path in dict.fromkeys(paths):
            out.write(f"{state(path)} {path}\n")
    os.replace(inputs + ".new", inputs)


def first_changed(inputs):
    """The first file that differs from its note; None when all are as noted, or nothing was noted."""
    try:
        with open(inputs, encoding="utf-8") as noted:
            lines = noted.read().splitlines()
    except FileNotFoundError:
        return None
    for line in lines:
        time, size, path = line.split(" ", 2)
        if state(path) != f"{time} {size}":
            return path
    return None


def check(inputs, stale):
    changed = first_changed(inputs)
    if changed is None and os.path.exists(stale):
        return
    with open(stale, "w", encoding="utf-8") as out:
        out.write(f"{changed}\n" if changed else "")
    if changed:
        print(f"{changed} has changed since the header was precompiled")


if __name__ == "__main__":
    commands = {"note": note, "check": check}
    if len(sys.argv) != 4 or sys.argv[1] not in commands:
        sys.exit(__doc__)
    commands[sys.argv[1]](sys.argv[2], sys.argv[3])
