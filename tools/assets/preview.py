"""Draws pictures on a labelled contact sheet, straight from their sources."""

import argparse
import math
import sys
from pathlib import Path

from . import project
from .art import Library
from .picture import Picture
from .project import AssetError

PAGE_WIDTH = 1800
GAP = 14
LABEL_HEIGHT = 36
NARROWEST_CELL = 150
BACKDROP_WIDTH = 1300  # pictures at least this wide get a row, or half a row, to themselves
SKIN_TONES = ("-light", "-medium", "-dark")


def scales(pictures):
    """How large to draw each picture: the fewer there are, the larger."""
    backdrops = sum(picture.box[2] >= BACKDROP_WIDTH for picture in pictures)
    backdrop_width = (PAGE_WIDTH - GAP) / (1 if backdrops <= 2 else 2) - GAP
    side = min(800, max(190, 1300 / math.sqrt(len(pictures))))
    for picture in pictures:
        _, _, width, height = picture.box
        if width >= BACKDROP_WIDTH:
            yield min(backdrop_width / width, 900 / height)
        else:
            yield min(1.5 * side / width, side / height, 4)


def cell(picture, scale):
    """The picture in its bounds, with a cross on the pivot and its name and size beneath."""
    x, y, width, height = picture.box
    return (
        f'<rect width="{width * scale}" height="{height * scale}" fill="#A3B1BF"/>'
        f'<g transform="translate({-x * scale} {-y * scale})">'
        f'<use href="#{picture.id}" transform="scale({scale})"/>'
        '<path d="M-5 0H5M0-5V5" stroke="#F0F" opacity=".7"/></g>'
        f'<g transform="translate(0 {height * scale})" font-family="sans-serif" font-size="14">'
        f'<text y="16">{picture.name.partition("/")[2]}</text>'
        f'<text y="31" font-size="11">{width:g} × {height:g}</text></g>'
    )


def contact_sheet(pictures):
    page = Picture("contact/sheet", box=(), body="")
    x, y, row_height = GAP, GAP, 0
    for picture, scale in zip(pictures, scales(pictures)):
        width = max(picture.box[2] * scale, NARROWEST_CELL)
        if x + width > PAGE_WIDTH:
            x, y, row_height = GAP, y + row_height + GAP, 0
        page.definitions |= picture.as_definitions()
        page.body += f'<g transform="translate({x} {y})">{cell(picture, scale)}</g>'
        x += width + GAP
        row_height = max(row_height, picture.box[3] * scale + LABEL_HEIGHT)
    page.box = (0, 0, PAGE_WIDTH, math.ceil(y + row_height + GAP))
    return page


def matching_props(library, words):
    """Variants in other skin tones are left out unless a word asks for them."""
    ids = library.sheet("prop").ids

    def matches(id, word):
        is_variant = id.endswith(SKIN_TONES) and id.rpartition("-")[0] in ids
        return word in id and (not is_variant or word.endswith(SKIN_TONES))

    return list(dict.fromkeys(id for word in words for id in ids if matches(id, word.lower())))


def chosen_pictures(arguments):
    library = Library()
    if arguments.props:
        sheet, ids = "prop", matching_props(library, arguments.names)
        print("\n".join(f"prop/{id}" for id in ids))
    else:
        sheet = Path(arguments.names[0]).stem
        ids = arguments.names[1:] or library.sheet(sheet).ids
    if not ids:
        raise AssetError(f"no pictures found for '{' '.join(arguments.names)}'")
    return [library.picture(id if "/" in id else f"{sheet}/{id}") for id in ids]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="+", metavar="NAME", help="a sheet, then any of its ids")
    parser.add_argument("--props", action="store_true", help="search the props for the names")
    parser.add_argument("-o", "--output", type=Path, help="the PNG file to write")
    arguments = parser.parse_intermixed_args()
    if not arguments.props and not arguments.output:
        parser.error("say where to draw with -o FILE.png")
    try:
        pictures = chosen_pictures(arguments)
        if arguments.output:
            page = contact_sheet(pictures).document().encode()
            project.write(arguments.output, project.run("rsvg-convert", "-b", "#8796A6", feed=page))
    except AssetError as error:
        sys.exit(f"error: {error}")
