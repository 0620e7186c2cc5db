"""The sheet "prop": the drawings of the props package, 100 units wide around their origin."""

import json

from . import packages
from .picture import Picture, prefix_ids

WIDTH = 100


class Props:
    name = "prop"
    where = "the props package (search it with tools/preview-art --props WORD)"

    def __init__(self):
        self._package = json.loads((packages.folder(packages.PROPS) / "icons.json").read_bytes())
        self.ids = {**self._package["icons"], **self._package["aliases"]}

    def picture(self, id):
        entry = self.ids[id]
        icon = {**self._package, **self.ids.get(entry.get("parent"), {}), **entry}
        scale = WIDTH / icon["width"]
        height = icon["height"] * scale
        transform = (
            f"scale({-scale if icon.get('hFlip') else scale:g} {scale:g}) "
            f"translate({-icon['width'] / 2:g} {-icon['height'] / 2:g})"
        )
        body = prefix_ids(icon["body"], f"prop.{id}")
        return Picture(
            name=f"prop/{id}",
            box=(-WIDTH / 2, -height / 2, WIDTH, height),
            body=f'<g transform="{transform}">{body}</g>',
            overflows=False,
        )
