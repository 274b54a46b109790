#!/usr/bin/env python3
"""Joins the panels that monkey walks reached and lists the panels that none of them did.

    MONKEY_SEED=7 build/release/bin/vorda-journey tests/journeys/monkey.lua > /tmp/seed7.log
    tests/journeys/monkey_panels.py /tmp/seed*.log

A panel is what the game can open by name: a template of its own whose name is a panel class or a panel's script, as
the panel content test counts them. Cells, parts and the bases of other panels have templates but are never opened.
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PANEL_BASE = "CBBridgePanelBase"
CLASS = re.compile(r"^class\s+(?:REFLECTED\s+)?(\w+)(?:\s+final)?\s*:\s*public\s+(\w+)", re.MULTILINE)
REACHED = re.compile(r"\bMonkey seed (\d+) reached \d+ panels: (.*)$")


def panel_classes():
    """The classes at the top level of the headers under src/ that derive from the panels' base."""
    bases = {}
    for header in (ROOT / "src").rglob("*.h"):
        for name, base in CLASS.findall(header.read_text()):
            bases.setdefault(name, base)

    def is_panel(name, seen=()):
        return name == PANEL_BASE or (name in bases and name not in seen and is_panel(bases[name], seen + (name,)))

    return {name for name in bases if is_panel(name)}


def panels():
    templates = {path.stem for path in (ROOT / "content/templates/UIMain/Panels").glob("*.yaml")}
    scripts = {path.stem for path in (ROOT / "content/scripts/UIMain").glob("*.lua")}
    return {name for name in templates if not name.startswith("_") and (name in panel_classes() or name in scripts)}


def main(logs):
    reached, seeds = set(), []
    for log in logs:
        for line in Path(log).read_text(errors="replace").splitlines():
            if match := REACHED.search(line):
                seeds.append(match[1])
                reached.update(match[2].split())
    known = panels()
    print(f"Seeds {', '.join(seeds)} reached {len(reached & known)} of {len(known)} panels.")
    print("Not reached:", " ".join(sorted(known - reached)))
    if reached - known:
        print("Reached without a template of their own:", " ".join(sorted(reached - known)))


if __name__ == "__main__":
    main(sys.argv[1:])
