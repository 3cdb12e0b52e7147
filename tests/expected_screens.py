"""What a pupil should find on each screen, in pixels of its client area at a scale of 1.

A place is (left, top, width, height). A run of ink is (left, top, right), in pixels of its picture.
"""

from dataclasses import dataclass


@dataclass
class Screen:
    caption: str
    size: tuple
    button: tuple
    label: tuple
    boxes: tuple = ()
    options: tuple = ()
    picture: tuple = (0, 0)
    grey: int = 221
    ink: tuple = ()
    figure: tuple = ()  # The place of the figure, within its border, and the extent of its ink.


def value_screen(number, size, box_top, *ink):
    boxes = [(144, top, 89, 33) for top in (box_top, box_top + 48)]
    return Screen(str(number), size, (200, 192, 81, 33), (128, 192, 65, 33), boxes, ink=ink)


def angle_screen(number, size, *ink):
    boxes = [(left, top, 33, 33) for top in (96, 144) for left in (264, 320)]
    return Screen(str(number), size, (200, 184, 81, 33), (128, 184, 65, 33), boxes, ink=ink)


def choice_screen(number, size, button, label, options, *ink, picture=(8, 8), figure=()):
    options = [(*option, 17, 17) for option in options]
    places = (*button, 81, 33), (*label, 49, 33)
    return Screen(str(number), size, *places, (), options, picture, 234, ink, figure)


SCREENS = {
    1: value_screen(1, (382, 229), 96,
                    (13, 21, 366), (13, 52, 378), (14, 103, 138), (14, 153, 138)),
    2: value_screen(2, (385, 231), 93,
                    (10, 13, 363), (10, 44, 375), (11, 96, 140), (11, 146, 126)),
    3: value_screen(3, (387, 230), 93,
                    (14, 14, 367), (14, 45, 379), (14, 97, 128), (14, 147, 128)),
    4: angle_screen(4, (401, 220), (9, 14, 369), (9, 45, 389),
                    (10, 96, 257), (302, 97, 309), (362, 97, 363),
                    (10, 146, 257), (302, 147, 309), (362, 147, 363)),
    5: angle_screen(5, (394, 221), (6, 16, 366), (6, 47, 386),
                    (7, 99, 254), (306, 99, 313), (366, 99, 367),
                    (7, 149, 254), (306, 149, 313), (366, 149, 367)),
    6: angle_screen(6, (401, 222), (5, 14, 365), (5, 45, 385),
                    (5, 97, 253), (305, 97, 312), (365, 97, 366),
                    (5, 148, 253), (305, 148, 312), (365, 148, 366)),
    7: choice_screen(7, (535, 220), (312, 152), (264, 152), [(48, 64), (48, 88)],
                     (7, 5, 521), (7, 33, 296), (60, 59, 199), (61, 87, 353),
                     figure=((18, 130, 172, 84), (13, 6, 161, 78))),
    8: choice_screen(8, (537, 165), (240, 128), (184, 128), [(48, 69), (48, 96)],
                     (11, 2, 524), (10, 30, 491), (63, 64, 263), (64, 91, 263)),
    9: choice_screen(9, (467, 204), (176, 168), (120, 168), [(40, 72), (40, 96), (40, 120)],
                     (6, 5, 461), (5, 32, 295), (65, 60, 140), (65, 87, 143), (65, 115, 144),
                     picture=(0, 8)),
    10: choice_screen(10, (669, 486), (336, 208), (288, 208), [(56, 96), (56, 128), (56, 160)],
                      (7, 8, 655), (6, 37, 504), (7, 63, 607),
                      (71, 92, 400), (71, 120, 412), (71, 146, 354),
                      figure=((10, 194, 220, 285), (6, 6, 217, 283))),
    11: Screen("Результат", (525, 238), (224, 147, 81, 33), (240, 99, 49, 33)),
}

KEYS = {
    1: ["0,8886", "0,2357"],
    2: ["0,9018", "0,9884"],
    3: ["1,2045", "0,8224"],
    4: ["11", "36", "72", "20"],
    5: ["81", "18", "53", "47"],
    6: ["47", "24", "12", "29"],
}
