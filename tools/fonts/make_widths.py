#!/usr/bin/env python3
"""Writes src/platform/render/font_widths.inc: the advance of each character in the game's faces."""
import pathlib
import struct
import textwrap

FOLDER = pathlib.Path("/usr/share/fonts/truetype/lato")
FACES = ["Bold", "BoldItalic", "Black", "BlackItalic"]
CHARACTERS = [*range(0x20, 0x180), *range(0x2010, 0x2030)]
UNITS_PER_EM = 2000


def advances(face):
    data = (FOLDER / f"Lato-{face}.ttf").read_bytes()

    def word(at):
        return struct.unpack_from(">H", data, at)[0]

    records = (struct.unpack_from(">4sII", data, 12 + 16 * i) for i in range(word(4)))
    table = {tag.decode(): offset for tag, _, offset in records}
    assert word(table["head"] + 18) == UNITS_PER_EM
    maps = (struct.unpack_from(">HHI", data, table["cmap"] + 4 + 8 * i) for i in range(word(table["cmap"] + 2)))
    cmap = table["cmap"] + next(offset for system, encoding, offset in maps if (system, encoding) == (3, 1))
    column = word(cmap + 6)

    def glyph(code):
        segment = next(s for s in range(0, column, 2) if word(cmap + 14 + s) >= code)
        start, delta, ranges = (cmap + 16 + column * n + segment for n in (1, 2, 3))
        if code < word(start):
            return 0
        index = word(ranges + word(ranges) + 2 * (code - word(start))) if word(ranges) else code
        return (index + word(delta)) & 0xFFFF if index else 0

    last = word(table["hhea"] + 34) - 1
    return [word(table["hmtx"] + 4 * min(glyph(code), last)) for code in CHARACTERS]


lines = ["// Made by tools/fonts/make_widths.py."]
for face in FACES:
    lines += ["{  // " + face, *textwrap.wrap(", ".join(map(str, advances(face))), 100), "},"]
root = pathlib.Path(__file__).resolve().parents[2]
(root / "src/platform/render/font_widths.inc").write_text("\n".join(lines) + "\n")
