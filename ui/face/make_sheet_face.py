#!/usr/bin/python3
"""Writes the computation sheet's CJK face: one face of an installed Noto Sans CJK collection with
every glyph reached from exactly one code point.

A PDF writer recovers the text of a glyph from the font's character map, and where a glyph is
reached from several code points it names the lowest: 米 and the Kangxi radical ⽶ are one glyph, so
a sheet saying 毫米 would be copied out as 毫⽶. Here a glyph shared with a unified ideograph keeps
only that ideograph (the character a keyboard types); the radicals and compatibility ideographs
taken away are drawn from another face. Glyphs shared among other code points (a digit and its
mathematical twin, a blank and the no-break blank) keep them all: the lowest, which the PDF names,
is the one typed. All glyphs, tables and layout rules stay, so a point name in any script the face
covers is still drawn in it.

    make_sheet_face.py COLLECTION.ttc "Noto Sans CJK SC" "Velmora Sans CJK SC" OUT.otf
"""

import sys
from collections import defaultdict

from fontTools.ttLib import TTCollection


def is_unified_ideograph(cp):
    return (0x4E00 <= cp <= 0x9FFF or 0x3400 <= cp <= 0x4DBF
            or (0x20000 <= cp <= 0x3FFFF and not 0x2F800 <= cp <= 0x2FA1F))


def one_code_point_per_glyph(cmap):
    """The code points to drop from a {code point: glyph} map so that no glyph of a unified
    ideograph is reached from another code point."""
    by_glyph = defaultdict(list)
    for cp, glyph in cmap.items():
        by_glyph[glyph].append(cp)
    dropped = set()
    for code_points in by_glyph.values():
        unified = [cp for cp in code_points if is_unified_ideograph(cp)]
        if unified and len(code_points) > 1:
            kept = max(unified)
            dropped.update(cp for cp in code_points if cp != kept)
    return dropped


def rename(font, family):
    """Gives the face its own name, so that it never stands in for the installed one."""
    style = font['name'].getDebugName(2)
    full = family if style == 'Regular' else f'{family} {style}'
    postscript = f"{family.replace(' ', '')}-{style}"
    names = {1: family, 3: postscript, 4: full, 6: postscript, 16: family}
    for record in font['name'].names:
        if record.nameID in names:
            record.string = names[record.nameID]


def main(collection, source_family, family, out):
    fonts = TTCollection(collection, lazy=True, recalcBBoxes=False, recalcTimestamp=False).fonts
    font = next(f for f in fonts if f['name'].getDebugName(1) == source_family)
    dropped = set()
    for table in font['cmap'].tables:
        if table.isUnicode():
            dropped |= one_code_point_per_glyph(table.cmap)
    for table in font['cmap'].tables:
        if table.isUnicode():
            for cp in dropped & table.cmap.keys():
                del table.cmap[cp]
    rename(font, family)
    font.save(out)
    print(f'{out}: {len(dropped)} code points dropped')


if __name__ == '__main__':
    main(*sys.argv[1:])
