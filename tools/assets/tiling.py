"""Lays out the tiles of a pattern fill as plain shapes.

A shape filled with a pattern is slow to draw: the app's rasteriser draws one tile and then samples
it for every pixel of the shape. Drawn as the tile's background colour once, with each shape of the
tile copied across the filled shape as one path, it looks the same and is drawn several times
faster. One path for all the copies of a shape leaves no seams where copies meet.

What lies beyond the tile is cut off in a pattern. Straight lines along the axes are cut here too;
other shapes may reach beyond only where the tile holds their copy on the other side, which then
covers the same ground. Any other pattern stays a pattern.
"""

import math
import re

# The attributes that give each shape its outline.
SHAPES = {
    "rect": ("x", "y", "width", "height", "rx", "ry"),
    "circle": ("cx", "cy", "r"),
    "ellipse": ("cx", "cy", "rx", "ry"),
    "line": ("x1", "y1", "x2", "y2"),
    "polygon": ("points",),
    "polyline": ("points",),
    "path": ("d",),
}
GEOMETRY = {key for keys in SHAPES.values() for key in keys}
# Inherited properties, with their initial values. A pattern's content takes them from where the
# pattern stands; copies of it must not take them from the filled shape's ancestors instead.
INHERITED = {
    "fill": "black",
    "fill-opacity": "1",
    "fill-rule": "nonzero",
    "stroke": "none",
    "stroke-width": "1",
    "stroke-opacity": "1",
    "stroke-linecap": "butt",
    "stroke-linejoin": "miter",
    "stroke-miterlimit": "4",
    "stroke-dasharray": "none",
    "stroke-dashoffset": "0",
    "color": "black",
    "visibility": "visible",
}
# What a pattern may say about itself for its tiles to be laid out here.
TILE_ATTRIBUTES = {"id", "x", "y", "width", "height", "patternUnits"}
# Attributes of a filled shape, or of a shape in a tile, that copies cannot follow.
UNFOLLOWED = {"fill-opacity", "style", "filter", "mask", "clip-path", "transform"}
TRANSLUCENT = re.compile(r"#(?:[0-9a-fA-F]{4}){1,2}")
NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
# How many numbers follow each command, and which of them are x and y.
ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}
# A tiny tile on a large shape is better drawn as a pattern.
MOST_TILES = 2000


def tile(pattern):
    """The tile's origin and size, or None if its content cannot be laid out here."""
    if set(pattern.attrib) - TILE_ATTRIBUTES or pattern.get("patternUnits") != "userSpaceOnUse":
        return None
    try:
        x, y, width, height = (float(pattern.get(key, 0)) for key in ("x", "y", "width", "height"))
    except ValueError:
        return None
    return (x, y, width, height) if width > 0 and height > 0 else None


def background(element, width, height):
    """The colour of a first child that covers the whole tile with plain paint, if it is one."""
    if element.tag != "rect" or set(element.attrib) - {"width", "height", "fill", "x", "y"}:
        return None
    try:
        x, y, w, h = (float(element.get(key, 0)) for key in ("x", "y", "width", "height"))
    except ValueError:
        return None
    fill = element.get("fill", "black")
    if x > 0 or y > 0 or x + w < width or y + h < height or "url(" in fill or fill == "none":
        return None
    return fill


def copies(bounds, tile_box):
    """The corners of the tiles that meet the bounds, or None if there are too many."""
    left, top, right, bottom = bounds
    x, y, width, height = tile_box
    columns = range(math.floor((left - x) / width), math.ceil((right - x) / width))
    rows = range(math.floor((top - y) / height), math.ceil((bottom - y) / height))
    if len(columns) * len(rows) > MOST_TILES:
        return None
    return [(x + column * width, y + row * height) for row in rows for column in columns]


def laid_out(children, width, height, context):
    """The tile's shapes as (attributes, outline) to copy without cutting, or None if they
    cannot be. The outlines are lists of absolute path commands."""
    shapes = []
    for child in children:
        attributes = {key: it for key, it in child.items() if key != "id"}
        if child.tag not in SHAPES or UNFOLLOWED & set(attributes) or "url(" in str(attributes):
            return None
        try:
            shapes.append((attributes, outline(child)))
        except ValueError:
            return None
    kept = []
    for attributes, commands in shapes:
        paint = {key: attributes.get(key, it) for key, it in context.items()}
        shape = fitted(attributes, commands, paint, width, height, shapes)
        if shape is None:
            return None
        # Neighbours painted alike become one path, where that cannot change how they blend.
        if kept and kept[-1][0] == shape[0] and opaque(shape[0], context):
            kept[-1] = (shape[0], kept[-1][1] + shape[1])
        else:
            kept.append(shape)
    return kept


def fitted(attributes, commands, paint, width, height, shapes):
    """The shape as it may be copied: as it is, or its stroke as rectangles cut to the tile."""
    style = dict(styled(attributes))
    try:
        stroke_width = float(paint["stroke-width"]) if paint["stroke"] != "none" else 0
        miter = float(paint["stroke-miterlimit"])
    except ValueError:
        return None
    straight = along_axes(commands)
    # How far a stroke reaches beyond the outline: half its width, or a pointed join's length.
    spread = stroke_width / 2 * (1 if straight is not None else max(miter, math.sqrt(2)))
    left, top, right, bottom = bounds(commands) if commands else (0, 0, 0, 0)
    inside = left - spread >= 0 and top - spread >= 0
    inside = inside and right + spread <= width and bottom + spread <= height
    if inside:
        return style, commands
    if stroke_width and straight is not None and (paint["fill"] == "none" or flat(straight)):
        cut = cut_stroke(straight, stroke_width, paint, width, height)
        if cut is None:
            return None
        filled = {key: it for key, it in style.items() if not key.startswith("stroke")}
        filled |= {"fill": paint["stroke"], "stroke": "none"}
        if "stroke-opacity" in attributes:
            filled["fill-opacity"] = attributes["stroke-opacity"]
        return filled, cut
    # Cut off in one tile, the rest must show from the copy on the other side, which the
    # two are then drawn as one with.
    if stroke_width or paint["fill-rule"] != "nonzero" or not opaque(attributes, paint):
        return None
    steps_x = {0} | ({-width} if right > width else set()) | ({width} if left < 0 else set())
    steps_y = {0} | ({-height} if bottom > height else set()) | ({height} if top < 0 else set())
    present = {(styled(it), path_text(shape)) for it, shape in shapes}
    for dx in steps_x:
        for dy in steps_y:
            if (styled(attributes), path_text(moved(commands, dx, dy))) not in present:
                return None
    return style, commands


def opaque(attributes, context):
    """Whether paint of this style hides what lies beneath it."""
    for key in ("opacity", "fill-opacity", "stroke-opacity"):
        if attributes.get(key, context.get(key, "1")).strip() not in ("1", "1.0"):
            return False
    for key in ("fill", "stroke"):
        colour = attributes.get(key, context[key]).strip()
        if colour.startswith(("rgba", "hsla", "transparent")) or TRANSLUCENT.fullmatch(colour):
            return False
    return True


def styled(attributes):
    return tuple(sorted((key, it) for key, it in attributes.items() if key not in GEOMETRY))


def outline(element):
    """The element's outline as absolute path commands: (letter, numbers)."""

    def number(key, default=0.0):
        return float(element.get(key, default))

    tag = element.tag
    if tag == "rect":
        x, y, w, h = number("x"), number("y"), number("width"), number("height")
        rx, ry = element.get("rx"), element.get("ry")
        rx, ry = float(rx or ry or 0), float(ry or rx or 0)
        rx, ry = min(rx, w / 2), min(ry, h / 2)
        if w <= 0 or h <= 0:
            return []
        if rx <= 0 or ry <= 0:
            return rectangle(x, y, x + w, y + h)
        corner = [rx, ry, 0, 0, 1]
        return [
            ("M", [x + rx, y]),
            ("H", [x + w - rx]),
            ("A", corner + [x + w, y + ry]),
            ("V", [y + h - ry]),
            ("A", corner + [x + w - rx, y + h]),
            ("H", [x + rx]),
            ("A", corner + [x, y + h - ry]),
            ("V", [y + ry]),
            ("A", corner + [x + rx, y]),
            ("Z", []),
        ]
    if tag in ("circle", "ellipse"):
        cx, cy = number("cx"), number("cy")
        rx = number("r") if tag == "circle" else number("rx")
        ry = number("r") if tag == "circle" else number("ry")
        if rx <= 0 or ry <= 0:
            return []
        return [
            ("M", [cx + rx, cy]),
            ("A", [rx, ry, 0, 0, 1, cx - rx, cy]),
            ("A", [rx, ry, 0, 0, 1, cx + rx, cy]),
            ("Z", []),
        ]
    if tag == "line":
        return [("M", [number("x1"), number("y1")]), ("L", [number("x2"), number("y2")])]
    if tag in ("polygon", "polyline"):
        numbers = [float(it) for it in NUMBER.findall(element.get("points", ""))]
        points = list(zip(numbers[::2], numbers[1::2]))
        commands = [("M" if index == 0 else "L", list(it)) for index, it in enumerate(points)]
        return commands + [("Z", [])] if tag == "polygon" and commands else commands
    return parse_path(element.get("d", ""))


def rectangle(left, top, right, bottom):
    return [("M", [left, top]), ("H", [right]), ("V", [bottom]), ("H", [left]), ("Z", [])]


def parse_path(d):
    """Path data as absolute commands."""
    reader = PathReader(d)
    commands, at, start, command = [], (0.0, 0.0), (0.0, 0.0), None
    while not reader.done():
        letter = reader.command()
        if letter:
            command = letter
        elif command is None or command in "Zz":
            raise ValueError("path data must start with a command")
        kind, relative = command.upper(), command.islower()
        if kind not in ARGUMENTS:
            raise ValueError(f"unknown path command {command}")
        if kind == "Z":
            commands.append(("Z", []))
            at = start
            continue
        numbers = [reader.flag() if kind == "A" and index in (3, 4) else reader.number()
                   for index in range(ARGUMENTS[kind])]
        if relative:
            numbers = moved([(kind, numbers)], *at)[0][1]
        commands.append((kind, numbers))
        at = end_of(kind, numbers, at)
        if kind == "M":
            start = at
            command = "l" if relative else "L"
    return commands


def moved(commands, dx, dy):
    result = []
    for kind, numbers in commands:
        numbers = list(numbers)
        if kind == "H":
            numbers[0] += dx
        elif kind == "V":
            numbers[0] += dy
        else:
            for index in range(len(numbers) - 2 if kind == "A" else 0, len(numbers), 2):
                numbers[index] += dx
                numbers[index + 1] += dy
        result.append((kind, numbers))
    return result


def end_of(kind, numbers, at):
    """Where a command other than Z ends, from `at`."""
    if kind == "H":
        return (numbers[0], at[1])
    if kind == "V":
        return (at[0], numbers[0])
    return (numbers[-2], numbers[-1])


def bounds(commands):
    """The box (left, top, right, bottom) of the outline."""
    points, at, start, control, previous = [], (0.0, 0.0), (0.0, 0.0), None, "M"
    for kind, numbers in commands:
        if kind == "Z":
            at, previous = start, kind
            continue
        end = end_of(kind, numbers, at)
        pairs = list(zip(numbers[::2], numbers[1::2])) if kind in "CSQT" else []
        if kind in "ST":
            # The first control point mirrors the last one of a curve of the same kind before.
            mirrored = control if previous in {"S": "CS", "T": "QT"}[kind] else at
            pairs.insert(0, (2 * at[0] - mirrored[0], 2 * at[1] - mirrored[1]))
        if kind == "A":
            rx, ry, turn, large, sweep = numbers[:5]
            points += ellipse_box(at, end, (abs(rx), abs(ry)), math.radians(turn), large == sweep)
        elif pairs:
            points += curve_extremes([at] + pairs)
        points.append(end)
        control = pairs[-2] if len(pairs) > 1 else None
        at, previous = end, kind
        if kind == "M":
            start = at
    xs, ys = [x for x, _ in points], [y for _, y in points]
    return (min(xs), min(ys), max(xs), max(ys))


def curve_extremes(controls):
    """The points of a quadratic or cubic curve where it turns back along x or y."""
    found = []
    for axis in (0, 1):
        values = [it[axis] for it in controls]
        if len(values) == 3:
            a, b, c = values
            turns = [(a - b) / (a - 2 * b + c)] if a - 2 * b + c else []
        else:
            a, b, c, d = values
            # The derivative's roots: (-a+3b-3c+d)t² + 2(a-2b+c)t + (b-a) = 0.
            k2, k1, k0 = -a + 3 * b - 3 * c + d, 2 * (a - 2 * b + c), b - a
            if abs(k2) < 1e-12:
                turns = [-k0 / k1] if k1 else []
            else:
                root = k1 * k1 - 4 * k2 * k0
                turns = [(-k1 + sign * math.sqrt(root)) / (2 * k2) for sign in (1, -1)]
                turns = turns if root >= 0 else []
        found += [point_on(controls, t) for t in turns if 0 < t < 1]
    return found


def point_on(controls, t):
    while len(controls) > 1:
        controls = [
            (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
            for a, b in zip(controls, controls[1:])
        ]
    return controls[0]


def ellipse_box(start, end, radii, turn, centre_left):
    """The corners of a box around the whole ellipse of an arc, found as SVG renderers do."""
    (x1, y1), (x2, y2), (rx, ry) = start, end, radii
    if rx == 0 or ry == 0:
        return [start]
    cos, sin = math.cos(turn), math.sin(turn)
    dx, dy = (x1 - x2) / 2, (y1 - y2) / 2
    x, y = cos * dx + sin * dy, -sin * dx + cos * dy
    # Radii too small to join the ends grow until they do.
    grow = math.sqrt(max(1, (x / rx) ** 2 + (y / ry) ** 2))
    rx, ry = rx * grow, ry * grow
    room = (rx * ry) ** 2 - (rx * y) ** 2 - (ry * x) ** 2
    spread = (rx * y) ** 2 + (ry * x) ** 2
    share = math.sqrt(max(0, room / spread)) if spread else 0
    share = -share if centre_left else share
    cx, cy = share * rx * y / ry, -share * ry * x / rx
    cx, cy = cos * cx - sin * cy + (x1 + x2) / 2, sin * cx + cos * cy + (y1 + y2) / 2
    reach = math.hypot(rx * cos, ry * sin), math.hypot(rx * sin, ry * cos)
    return [(cx - reach[0], cy - reach[1]), (cx + reach[0], cy + reach[1])]


def along_axes(commands):
    """The subpaths as lists of points if every segment runs along an axis, else None."""
    subpaths, at = [], (0.0, 0.0)
    for kind, numbers in commands:
        if kind == "M":
            at = tuple(numbers)
            subpaths.append([at])
            continue
        if not subpaths:
            return None
        if kind not in "ZHVL":
            return None
        end = subpaths[-1][0] if kind == "Z" else end_of(kind, numbers, at)
        if end[0] != at[0] and end[1] != at[1]:
            return None
        subpaths[-1].append(end)
        at = end
        if kind == "Z":
            subpaths.append([end])
    return subpaths


def flat(subpaths):
    """Whether lines along the axes enclose nothing that a fill would paint."""
    return all(len({x for x, _ in it}) == 1 or len({y for _, y in it}) == 1 for it in subpaths)


def cut_stroke(subpaths, stroke_width, paint, width, height):
    """The outline of a stroke along lines on the axes, cut to the tile, or None if it cannot be
    drawn as rectangles and whole discs."""
    caps, joins = paint["stroke-linecap"], paint["stroke-linejoin"]
    if paint["stroke-dasharray"] != "none" or joins not in ("miter", "round"):
        return None
    half, pieces, discs = stroke_width / 2, [], []
    for points in subpaths:
        closed = len(points) > 2 and points[0] == points[-1]
        segments = [(a, b) for a, b in zip(points, points[1:]) if a != b]
        for index, ((x1, y1), (x2, y2)) in enumerate(segments):
            reach = half if caps == "square" else 0
            left, right = min(x1, x2), max(x1, x2)
            top, bottom = min(y1, y2), max(y1, y2)
            if y1 == y2:
                pieces.append((left - reach, top - half, right + reach, bottom + half))
            else:
                pieces.append((left - half, top - reach, right + half, bottom + reach))
            if index > 0 or closed:
                if joins == "miter":
                    pieces.append((x1 - half, y1 - half, x1 + half, y1 + half))
                else:
                    discs.append((x1, y1, None))
        if segments and not closed and caps == "round":
            (start, after), (before, end) = segments[0], segments[-1]
            discs += [(*start, (start[0] - after[0], start[1] - after[1]))]
            discs += [(*end, (end[0] - before[0], end[1] - before[1]))]
    commands = []
    for box in pieces:
        cut = cut_rectangle(box, width, height)
        commands += rectangle(*cut) if cut else []
    for x, y, outward in discs:
        if half <= x <= width - half and half <= y <= height - half:
            commands += [
                ("M", [x + half, y]),
                ("A", [half, half, 0, 0, 1, x - half, y]),
                ("A", [half, half, 0, 0, 1, x + half, y]),
                ("Z", []),
            ]
        # A cap that points out of the tile from its edge is cut off whole.
        elif not outward or not leaves(x, y, outward, width, height):
            return None
    return commands


def leaves(x, y, outward, width, height):
    dx, dy = outward
    return (x <= 0 and dx < 0) or (x >= width and dx > 0) or (y <= 0 and dy < 0) or (
        y >= height and dy > 0
    )


def cut_rectangle(box, width, height):
    left, top, right, bottom = box
    left, top, right, bottom = max(left, 0), max(top, 0), min(right, width), min(bottom, height)
    return (left, top, right, bottom) if left < right and top < bottom else None


def copied(commands, corners):
    """Path data with a copy of the outline at each corner."""
    return "".join(path_text(moved(commands, x, y)) for x, y in corners)


def path_text(commands):
    return "".join(kind + " ".join(map(number_text, numbers)) for kind, numbers in commands)


def number_text(number):
    text = f"{number:.3f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


class PathReader:
    def __init__(self, text):
        self.text, self.at = text, 0

    def skip(self):
        while self.at < len(self.text) and self.text[self.at] in " \t\r\n,":
            self.at += 1

    def done(self):
        self.skip()
        return self.at >= len(self.text)

    def command(self):
        self.skip()
        if self.at < len(self.text) and self.text[self.at].isalpha():
            self.at += 1
            return self.text[self.at - 1]
        return None

    def number(self):
        self.skip()
        match = NUMBER.match(self.text, self.at)
        if not match:
            raise ValueError(f"a number is missing at {self.at} of the path")
        self.at = match.end()
        return float(match[0])

    def flag(self):
        self.skip()
        if self.at >= len(self.text) or self.text[self.at] not in "01":
            raise ValueError(f"an arc's flag is missing at {self.at} of the path")
        self.at += 1
        return float(self.text[self.at - 1])
