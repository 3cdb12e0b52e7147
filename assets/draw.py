"""Turns the SVG files of this folder into those in drawn/. Run it through scripts/draw-pictures."""

import io
import subprocess
from pathlib import Path

from PIL import Image

ASSETS = Path(__file__).parent
DRAWN = ASSETS / "drawn"
FINE_SCALE = 4  # As toolkit/picture.cpp expects.


def render(source):
    png = subprocess.check_output(["rsvg-convert", "--zoom", str(FINE_SCALE), source])
    return Image.open(io.BytesIO(png))


for source in [*ASSETS.glob("task*.svg"), *ASSETS.glob("figure*.svg")]:
    fine = render(source).convert("L")
    fine.reduce(FINE_SCALE).save(DRAWN / f"{source.stem}.png")

    # The fine file is averaged down before it is shown, so a few greys do, at half the bytes.
    paper = fine.getpixel((0, 0))
    step = paper / 6
    fine = fine.point(lambda level: level if level >= paper else round(round(level / step) * step))
    fine.save(DRAWN / f"{source.stem}-fine.png")

icon = render(ASSETS / "icon.svg")
icon.reduce(3).save(DRAWN / "icon.png")
icon.save(DRAWN / "icon.ico", sizes=[(side, side) for side in (16, 24, 32, 48, 64, 128)])
