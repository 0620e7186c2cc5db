"""Cuts the SVG sheets into standalone pictures, following the references between them."""

import difflib
import re
from xml.etree import ElementTree
from xml.sax.saxutils import escape

from . import project, tiling
from .picture import COLOUR, Picture, normal_colour
from .project import AssetError
from .props import Props

URL = re.compile(r"""url\(\s*['"]?#([^)'"\s]+)['"]?\s*\)""")
# What a sheet or a symbol says about itself, as opposed to styles that its content inherits.
FRAME_ATTRIBUTES = {"id", "viewBox", "x", "y", "width", "height", "version", "overflow"}
REFUSED_ELEMENTS = {
    "text": "draw the shapes, or let the app lay the text out",
    "image": 'use <use href="sheet/picture"/>',
    "style": "use attributes such as fill",
}


class Library:
    """Every picture of the project by name. A sheet is read only when it is needed."""

    def __init__(self, folder=project.SOURCES / "art"):
        self.paths = project.sources_by_name(folder, "*.svg")
        if Props.name in self.paths:
            raise AssetError(f"{project.shown(self.paths[Props.name])}: reserved name; rename it")
        self._sheets = {}
        self._pictures = {}
        self._unfinished = []

    def sheet(self, name):
        if name not in self._sheets:
            if name == Props.name:
                self._sheets[name] = Props()
            elif name in self.paths:
                self._sheets[name] = Sheet(self.paths[name], self)
            else:
                raise AssetError(f"no sheet '{name}' under assets/art{hint(name, self.paths)}")
        return self._sheets[name]

    def picture(self, name):
        if name not in self._pictures:
            sheet_name, _, id = name.partition("/")
            sheet = self.sheet(sheet_name)
            if id not in sheet.ids:
                raise AssetError(f"no picture '{name}' in {sheet.where}{hint(id, sheet.ids)}")
            if name in self._unfinished:
                raise AssetError(f"'{name}' contains itself; break the circle of references")
            self._unfinished.append(name)
            try:
                self._pictures[name] = sheet.picture(id)
            finally:
                self._unfinished.pop()
        return self._pictures[name]

    def pictures(self, sheet_name):
        return [self.picture(f"{sheet_name}/{id}") for id in self.sheet(sheet_name).ids]


class Sheet:
    """One source file. Its top-level symbols are pictures; other ids are private to it."""

    def __init__(self, path, library):
        self.name = path.stem
        self.where = project.shown(path)
        self._library = library
        try:
            self._root = ElementTree.parse(path).getroot()
        except ElementTree.ParseError as error:
            raise AssetError(f"{self.where}: {error}; mend the XML") from None
        self._elements = {}
        for element in self._root.iter():
            self._admit(element)
        self._parents = {child: parent for parent in self._root.iter() for child in parent}
        self._places = {element: index for index, element in enumerate(self._root.iter())}
        self.ids = {it.get("id", ""): it for it in self._root if it.tag == "symbol"}

    def _admit(self, element):
        element.tag = local_name(element.tag)
        element.attrib = {local_name(key): value for key, value in element.items()}
        if element.tag in REFUSED_ELEMENTS:
            raise AssetError(f"{self.where}: no <{element.tag}>; {REFUSED_ELEMENTS[element.tag]}")
        id = element.get("id")
        if id and self._elements.setdefault(id, element) is not element:
            raise AssetError(f"{self.where}: the id '{id}' is used twice; rename one")

    def picture(self, id):
        try:
            if not project.NAME.fullmatch(id):
                raise AssetError("give the symbol an id of letters, digits and hyphens")
            return self._draw(f"{self.name}/{id}", self.ids[id])
        except AssetError as error:
            raise AssetError(f"{self.where}: picture '{id}': {error}") from None

    def _draw(self, name, symbol):
        picture = self._original(name, symbol)
        if "viewBox" in symbol.attrib:
            picture.box = numbers(symbol, "viewBox", counts=[4])
        if not picture.box or min(picture.box[2:]) <= 0:
            raise AssetError('give it a viewBox="x y width height" with a positive size')
        if "data-slice" in symbol.attrib:
            picture.slice = (numbers(symbol, "data-slice", counts=[1, 4]) * 4)[:4]

        picture.body += "".join(self._markup(child, picture) for child in symbol)
        styles = inherited_styles(self._root) | inherited_styles(symbol)
        if styles:
            picture.body = tag("g", self._linked(styles, picture), picture.body)
        return picture

    def _original(self, name, symbol):
        """What a symbol starts from: a recoloured copy of another picture, or nothing."""
        source = symbol.get("data-from", "").lstrip("#")
        if not source:
            if "data-recolor" in symbol.attrib:
                raise AssetError("data-recolor needs data-from, the picture to copy")
            return Picture(name, box=(), body="")
        colours = {}
        for pair in symbol.get("data-recolor", "").split():
            old, _, new = pair.partition(":")
            if not COLOUR.fullmatch(old) or not re.fullmatch(r"#?\w+", new):
                raise AssetError(f"data-recolor has '{pair}'; write pairs like #C98B5E:#FAD3B0")
            colours[normal_colour(old)] = new
        source = source if "/" in source else f"{self.name}/{source}"
        return self._library.picture(source).recoloured(name, colours)

    def _markup(self, element, picture, id=None):
        """The element as text, adding whatever it refers to to the picture's definitions."""
        if element.tag in ("defs", "title", "desc"):
            return ""
        tiles = self._tiles(element, picture, id)
        if tiles is not None:
            return tiles
        attributes = {key: value for key, value in element.items() if key != "id"}
        target = attributes.pop("href", "")
        attributes = self._linked(attributes, picture)
        if target.startswith("#") and target[1:] in self.ids:
            target = f"{self.name}/{target[1:]}"
        if target.startswith("#"):
            attributes["href"] = "#" + self._define(target[1:], picture)
        elif target:
            other = self._library.picture(target)
            picture.definitions |= other.as_definitions()
            attributes = placed(other, attributes)
        if id:
            attributes["id"] = id
        return tag(element.tag, attributes, "".join(self._markup(it, picture) for it in element))

    def _tiles(self, element, picture, id):
        """A shape filled with a pattern, drawn with copies of the tile instead, if it can be."""
        fill = URL.fullmatch(element.get("fill", "").strip())
        unfollowed = tiling.UNFOLLOWED - {"transform"}
        if element.tag not in tiling.SHAPES or not fill or unfollowed & set(element.attrib):
            return None
        pattern = self._elements.get(fill[1])
        if pattern is None or pattern.tag != "pattern" or not tiling.tile(pattern):
            return None
        tile = tiling.tile(pattern)
        try:
            outline = tiling.outline(element)
        except ValueError:
            return None
        content = [it for it in pattern if it.tag not in ("title", "desc")]
        colour = content and tiling.background(content[0], *tile[2:])
        if colour:
            content = content[1:]
        # The content's inherited styles are those where the pattern stands.
        context = {
            key: self._inherited(pattern, key) or initial
            for key, initial in tiling.INHERITED.items()
        }
        shapes = tiling.laid_out(content, *tile[2:], context)
        corners = tiling.copies(tiling.bounds(outline), tile) if outline else []
        if shapes is None or corners is None:
            return None

        attributes = {key: value for key, value in element.items() if key != "id"}
        outer = {key: attributes.pop(key) for key in ("transform", "opacity") if key in attributes}
        if id:
            outer["id"] = id
        parts = []
        if colour:
            fill = attributes | {"fill": colour, "stroke": "none"}
            parts.append(tag(element.tag, self._linked(fill, picture), ""))
        if shapes and corners:
            clip_id = f"{self.name}.tiles-{self._places[element]}"
            shape = {key: it for key, it in attributes.items() if key in tiling.GEOMETRY}
            shape["clip-rule"] = self._inherited(element, "fill-rule") or "nonzero"
            clip = tag("clipPath", {"id": clip_id}, tag(element.tag, shape, ""))
            picture.definitions[clip_id] = clip
            paths = "".join(
                tag("path", style | {"d": tiling.copied(commands, corners)}, "")
                for style, commands in shapes
            )
            copies = {"clip-path": f"url(#{clip_id})"} | self._linked(context, picture)
            parts.append(tag("g", copies, paths))
        # The stroke lies over the fill, and may come from an ancestor.
        parts.append(tag(element.tag, self._linked(attributes | {"fill": "none"}, picture), ""))
        return tag("g", outer, "".join(parts))

    def _inherited(self, element, key):
        while element is not None:
            if key in element.attrib:
                return element.get(key)
            element = self._parents.get(element)
        return None

    def _linked(self, attributes, picture):
        def link(match):
            return f"url(#{self._define(match[1], picture)})"

        return {key: URL.sub(link, value) for key, value in attributes.items()}

    def _define(self, local_id, picture):
        if local_id not in self._elements:
            raise AssetError(f"nothing has the id '{local_id}'{hint(local_id, self._elements)}")
        id = f"{self.name}.{local_id}"
        if id not in picture.definitions:
            picture.definitions[id] = None
            picture.definitions[id] = self._markup(self._elements[local_id], picture, id)
        elif picture.definitions[id] is None:
            raise AssetError(f"'{local_id}' contains itself; break the circle of references")
        return id


def placed(picture, attributes):
    """The attributes of a <use> that puts a picture's origin at x, y and scales it to a width."""
    try:
        x, y = (float(attributes.pop(key, 0)) for key in ("x", "y"))
        scales = [
            float(attributes.pop(key)) / size
            for key, size in zip(("width", "height"), picture.box[2:])
            if key in attributes
        ]
    except ValueError:
        raise AssetError(f"place '{picture.name}' with plain numbers, without units") from None
    transform = f"translate({x:g} {y:g}) scale({min(scales, default=1):g})"
    transform = f"{attributes.get('transform', '')} {transform}".strip()
    return attributes | {"href": f"#{picture.id}", "transform": transform}


def inherited_styles(element):
    return {
        key: value
        for key, value in element.items()
        if key not in FRAME_ATTRIBUTES and not key.startswith("data-")
    }


def numbers(element, attribute, counts):
    text = element.get(attribute)
    try:
        values = tuple(map(float, text.replace(",", " ").split()))
    except ValueError:
        values = ()
    if len(values) not in counts:
        raise AssetError(f'{attribute}="{text}" needs {" or ".join(map(str, counts))} numbers')
    return values


def tag(name, attributes, content):
    quotes = {'"': "&quot;"}
    opening = name + "".join(f' {key}="{escape(it, quotes)}"' for key, it in attributes.items())
    return f"<{opening}>{content}</{name}>" if content else f"<{opening}/>"


def local_name(name):
    return name.rpartition("}")[2]


def hint(wanted, known):
    close = difflib.get_close_matches(wanted, known)
    return f"; did you mean {' or '.join(close)}?" if close else "; add it or mend the name"
