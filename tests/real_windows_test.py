"""The real program in real windows: one set of scenarios for the Linux and the Windows build.

Usage: real_windows_test.py PATH/trig-quiz[.exe] [unittest's arguments]
"""

import subprocess
import sys
import unittest
from pathlib import Path

from PIL import ImageFont, ImageStat

from desktop import HEIGHT, PATIENCE, WIDTH, Desktop, Window, ink, read_digit, wait_for
from expected_screens import KEYS, SCREENS

PROGRAM = Path(sys.argv.pop(1)).resolve()
OPEN_SCREEN = PROGRAM.with_stem("open-screen")
GRADE_FONT = ImageFont.truetype("LiberationSerif-Bold.ttf", 27)


def inside(place, margin):
    left, top, width, height = place
    return left + margin, top + margin, width - 2 * margin, height - 2 * margin


class Scenarios(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = cls.enterClassContext(Desktop())

    def setUp(self):
        self.press, self.type = self.desktop.press, self.desktop.type
        self.addCleanup(wait_for, lambda: not self.desktop.windows(), "an empty desktop")

    # What a pupil does and sees.

    def start(self, program, *arguments, scale=1, env=None):
        self.scale = scale
        self.desktop.run("xdotool", "mousemove", WIDTH, 0)
        command = self.desktop.prepare(program, scale)
        self.process = self.desktop.spawn(*command, *arguments, env=env, stderr=subprocess.PIPE)
        self.addCleanup(self.process.kill)

    def open(self, number, **options):
        self.start(OPEN_SCREEN, number, **options)
        self.arrive(number)

    def arrive(self, number):
        self.screen = SCREENS[number]
        wait_for(lambda: list(self.desktop.windows()) == [self.screen.caption], f"only {number}")
        figure = self.screen.figure[0] if self.screen.figure else None
        self.window = Window(self.desktop, self.screen.caption, self.scale, figure)
        wait_for(lambda: self.ink_width(inside(self.screen.button, 6)) > 40, "the button's caption")

    def close(self):
        self.window.close()
        self.expect_exit(0)

    def ink_width(self, place):
        extent = ink(self.window.pixels(place))
        return (extent[2] - extent[0] + 1) / self.scale if extent else 0

    def expect_filled(self, *expected):
        def filled():  # A caret alone is narrower than any digit.
            return tuple(self.ink_width(inside(box, 3)) > 4 for box in self.screen.boxes)

        wait_for(lambda: filled() == expected, f"the boxes to be filled thus: {expected}")

    def expect_chosen(self, *expected):
        def chosen():
            return tuple(self.ink_width(inside(mark, 7)) > 0 for mark in self.screen.options)

        wait_for(lambda: chosen() == expected, f"the options to be chosen thus: {expected}")

    def expect_question_marks(self, count):
        label = inside(self.screen.label, 2)
        wait_for(lambda: round(self.ink_width(label) / 13) == count, f"{count} question marks")

    def expect_grade(self, expected):
        def grade():
            return read_digit(self.window.pixels(self.screen.label), GRADE_FONT)

        wait_for(lambda: grade() == expected, f"the grade {expected}")

    def expect_focus_on_button(self):
        def framed_in_blue():
            red, _, blue = ImageStat.Stat(self.window.pixels(self.screen.button)).mean
            return blue - red > 4

        wait_for(framed_in_blue, "the button to show the focus")

    def expect_exit(self, status):
        self.assertEqual(self.process.wait(PATIENCE), status)

    def expect_failure(self, words):
        self.expect_exit(1)
        self.assertRegex(self.process.stderr.read(), rf"\Atrig-quiz: .*{words}.*\n\Z")

    def expect_near(self, measure, expected, tolerance=1):
        """Compares lengths measured on the display with those expected at a scale of 1."""
        slack = tolerance * self.scale + (0 if self.scale == 1 else 1.5)  # Scaling rounds.

        def near():
            found = measure()
            return found and all(abs(a - b * self.scale) <= slack for a, b in zip(found, expected))

        try:
            wait_for(near, expected)
        except AssertionError as error:
            error.add_note(f"Screen {self.screen.caption} at {self.scale:.0%} has {measure()}")
            raise

    # The scenarios.

    def test_whole_test_by_keyboard_alone(self):
        self.start(PROGRAM, "7", "-platform", "none", "-geometry", "99x99")  # All ignored.
        for number, key in KEYS.items():
            self.arrive(number)
            if number >= 5:
                self.press("Tab", "Tab")
            self.type("\t".join(key) + ("\t\t " if number == 1 else "\t "))
        self.arrive(11)
        self.expect_grade(5)
        self.press("space")
        self.expect_exit(0)

    def test_whole_test_by_mouse_with_an_error(self):
        self.start(PROGRAM)
        for number, key in KEYS.items():
            self.arrive(number)
            for box, text in zip(self.screen.boxes, key):
                self.window.click(box)
                self.type("53'" if text == "53" else text)
            self.window.click(self.screen.button)
            if number == 5:
                self.expect_question_marks(1)
                self.expect_filled(True, True, False, True)
                self.type("53")
                self.window.click(self.screen.button)
        self.arrive(11)
        self.expect_grade(4)
        self.window.click(self.screen.button)
        self.expect_exit(0)

    def test_magnetism_chain(self):
        self.open(7)
        self.press("Tab", "Tab", "Tab", "Tab", "Tab", "space")
        self.press("Tab", "Tab", "space")
        self.expect_chosen(True, False)
        self.expect_question_marks(0)  # So passing over the options had chosen none.
        self.press("Down", "Tab", "Tab", "space")

        self.arrive(8)
        for _ in range(2):
            self.window.click(self.screen.options[1])
        self.window.click(self.screen.button)
        self.expect_question_marks(3)
        self.expect_chosen(False, True)
        self.window.click(self.screen.options[0])
        self.window.click(self.screen.button)

        self.arrive(9)
        option = self.screen.options[0]
        unfocused = self.window.pixels(option)
        self.press("Tab", "Tab")
        wait_for(lambda: self.window.pixels(option) != unfocused, "the focus to show")
        self.expect_chosen(False, False, False)
        self.press("Up")
        self.expect_chosen(False, False, True)
        self.press("Right")
        self.window.click(self.screen.button)

        self.arrive(10)
        for index in 2, 0, 1:
            self.window.click(self.screen.options[index])
        self.expect_chosen(False, True, True)
        self.window.click(self.screen.button)
        self.arrive(11)
        self.close()

    def test_enter_and_escape_press_nothing(self):
        self.open(5, env={"XDG_CURRENT_DESKTOP": "GNOME"})
        for _ in range(2):  # On the button, then on the picture.
            self.press("Return", "KP_Enter", "Escape", "Tab")
        self.type("81")
        self.press("Return", "Escape", "shift+Tab", "shift+Tab", "shift+Tab", "4", "7")
        self.expect_filled(True, False, False, True)
        self.expect_question_marks(0)

    def test_focus_returns_after_a_visit_to_another_window(self):
        self.open(4)
        first = self.window
        self.type("\t\t")
        self.start(OPEN_SCREEN, 11)
        Window(self.desktop, "Результат")
        first.activate()
        self.type("72")
        self.expect_filled(False, False, True, False)

    def test_focus_returns_after_minimising(self):
        self.open(1)
        self.type("1\t")
        self.expect_filled(True, False)
        self.desktop.run("xdotool", "windowminimize", "--sync", self.window.id)
        self.window.activate()
        self.expect_filled(True, False)
        self.type("2")
        self.expect_filled(True, True)

    def test_strange_pasted_text_is_just_wrong(self):
        self.open(2)
        self.type("0,9018\t")
        for text in "9" * 200_000, "Ё\u202e😀<b>%n\t&\n0,9884":
            self.desktop.copy(text)
            self.press("ctrl+v")
            self.expect_filled(True, True)
            self.press("Tab", "space")
            self.expect_filled(True, False)
        self.type("0,9884\t ")
        self.arrive(3)
        self.close()

    def test_digits_are_aligned_and_two_show_whole(self):
        for number, keys_to_box, middle in (4, "", 19), (6, "\t\t", 13):
            self.open(number)
            first, second = (inside(box, 3) for box in self.screen.boxes[:2])
            self.type(keys_to_box + "8\t88\t")
            self.expect_near(lambda: [self.ink_width(first), self.ink_width(second)], (10, 22))
            self.expect_near(lambda: [sum(ink(self.window.pixels(first))[::2]) / 2], [middle], 2)
            self.close()

    def test_resizing_moves_nothing(self):
        self.open(11)
        self.expect_focus_on_button()
        before = self.window.pixels(self.screen.button)
        self.desktop.run("xdotool", "windowsize", self.window.id, 700, 400)
        wait_for(lambda: self.window.measure()[2:] == (700, 400), "the new size")
        self.window.area = self.window.measure()
        wait_for(lambda: self.window.pixels().getpixel((699, 399)) == (240,) * 3, "painting")
        wait_for(lambda: self.window.pixels(self.screen.button) == before, "the button")

    def test_everything_is_in_its_place_at_any_scale(self):
        for scale, numbers in (1, SCREENS), (1.25, [5, 7]), (1.5, [1, 10]), (2, [4, 9]):
            for number in numbers:
                self.open(number, scale=scale)
                self.check_window(centred=number != 5)
                self.check_pictures()
                self.check_boxes()
                self.close()

    def test_a_failure_gives_a_dialog_and_status_1(self):
        self.start(OPEN_SCREEN, 12)
        Window(self.desktop, "Ошибка")
        self.press("Return")
        self.expect_failure("номер экрана")

    def test_no_display_gives_one_message_and_status_1(self):
        self.start(PROGRAM, env={"DISPLAY": ""})
        self.expect_failure("Не удалось открыть окно")

    def check_window(self, centred):
        width, height = self.screen.size
        middle = (WIDTH / self.scale - width) / 2, (HEIGHT / self.scale - height) / 2
        self.expect_near(lambda: self.window.area[:2], middle if centred else (4, 25))
        self.expect_near(lambda: self.window.area[2:], self.screen.size, tolerance=0)

    def check_pictures(self):
        x, y = self.screen.picture
        for left, top, right in self.screen.ink:
            around = x + left - 2, y + top - 2, right - left + 5, 24
            self.expect_near(lambda: ink(self.window.pixels(around)), (2, 2, right - left + 2))
        if self.screen.ink:
            picture = self.window.pixels((x, y, 250, 50)).convert("L")
            self.assertEqual(picture.getextrema(), (0, self.screen.grey))
            # The soft edge of a letter stays one pixel wide. A stretched picture's would widen.
            inked = picture.histogram()[: self.screen.grey - 20]
            self.assertLess(sum(inked[20:]) / sum(inked), 0.85 / self.scale**0.6)
        if self.screen.figure:
            place, extent = self.screen.figure
            self.expect_near(lambda: ink(self.window.pixels(place)), extent)

    def check_boxes(self):
        def extent_of_fill(place):
            pixels = self.window.pixels(place).convert("L")
            return pixels.point(lambda level: 255 * (level == 224)).getbbox()

        for box in self.screen.boxes:
            fill = 6, 6, box[2] + 2, box[3] + 2
            self.expect_near(lambda: extent_of_fill(inside(box, -4)), fill, tolerance=2)


if __name__ == "__main__":
    unittest.main(verbosity=2)
