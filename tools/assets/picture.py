"""One picture, together with everything that it refers to."""

import dataclasses
import re

SVG_NAMESPACE = "http://www.w3.org/2000/svg"
COLOUR = re.compile(r"#(?:[0-9a-fA-F]{3}){1,2}(?![\w.-])")
# Wherever markup declares or mentions an id.
ID = re.compile(r'( id="|href="#|url\(#)([^")]+)')


def numbers_text(numbers):
    return " ".join(f"{number:g}" for number in numbers)


def normal_colour(colour):
    """'#fa0' becomes '#FFAA00'."""
    digits = colour[1:].upper()
    return "#" + (digits if len(digits) == 6 else "".join(digit * 2 for digit in digits))


def prefix_ids(markup, prefix):
    return ID.sub(lambda match: f"{match[1]}{prefix}.{match[2]}", markup)


@dataclasses.dataclass
class Picture:
    """Ids are unique in the whole project, so the definitions of any two pictures can be merged."""

    name: str
    box: tuple  # x, y, width, height
    body: str
    definitions: dict = dataclasses.field(default_factory=dict)  # markup by id
    slice: tuple = ()  # left, top, right, bottom
    overflows: bool = True  # whether the body may reach beyond the box

    @property
    def id(self):
        return "picture." + self.name.replace("/", ".")

    def recoloured(self, name, colours):
        """A copy in which each key of `colours` is replaced by its value."""
        copy = dataclasses.replace(self, name=name)

        def convert(markup):
            markup = COLOUR.sub(lambda old: colours.get(normal_colour(old[0]), old[0]), markup)
            return prefix_ids(markup, copy.id)

        copy.body = convert(self.body)
        copy.definitions = {f"{copy.id}.{id}": convert(it) for id, it in self.definitions.items()}
        return copy

    def as_definitions(self):
        """What another picture must define in order to draw this one by its id."""
        if not self.overflows:
            return {**self.definitions, self.id: f'<g id="{self.id}">{self.body}</g>'}
        x, y, width, height = self.box
        markup = (
            f'<clipPath id="{self.id}.box">'
            f'<rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}"/></clipPath>'
            f'<g id="{self.id}" clip-path="url(#{self.id}.box)">{self.body}</g>'
        )
        return {**self.definitions, self.id: markup}

    def document(self):
        """A standalone file. The app reads the box and the slice from its first characters."""
        sliced = f' data-slice="{numbers_text(self.slice)}"' if self.slice else ""
        definitions = "".join(self.definitions.values())
        return (
            f'<svg viewBox="{numbers_text(self.box)}"{sliced} xmlns="{SVG_NAMESPACE}">'
            + (f"<defs>{definitions}</defs>" if definitions else "")
            + f"{self.body}</svg>\n"
        )
