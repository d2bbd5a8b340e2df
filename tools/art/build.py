#!/usr/bin/env python3
"""Writes the SVGs under assets/art/. Name topics to write only those."""

import argparse
import importlib
import sys
from pathlib import Path

from kit import bounds
from svg import render

ART = Path(__file__).resolve().parents[2] / "assets" / "art"
TOPICS = (
    "figure",
    "icons",
    "terrain",
    "cities",
    "buildings",
    "landmarks",
    "effects",
    "heraldry",
    "emblems",
    "scenes",
    "endings",
    "deities",
    "props",
    "menu",
    "backdrops",
)


def overflows(picture):
    left, top, right, bottom = bounds(picture.drawing)
    return max(-left, right) > picture.width / 2 + 0.5 or max(-top, bottom) > picture.height / 2 + 0.5


def write(topic):
    """Writes one topic's pictures and returns whether all of them fit their canvas."""
    fits = True
    for picture in importlib.import_module(topic).pictures():
        if overflows(picture):
            print(f"{picture.name}: the drawing is cut off by its canvas", file=sys.stderr)
            fits = False
        path = ART / f"{picture.name}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(render(picture))
    return fits


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("topics", nargs="*", metavar="TOPIC", help=", ".join(TOPICS))
    topics = parser.parse_args().topics or TOPICS
    for topic in topics:
        if topic not in TOPICS:
            parser.error(f"there is no topic {topic}")
    return 0 if all([write(topic) for topic in topics]) else 1


if __name__ == "__main__":
    sys.exit(main())
