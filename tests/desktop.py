"""A virtual desktop on which the Linux and the Windows programs run alike.

Input goes through the X server as real keys and clicks, and all that is known of a program is
what a user could see: its windows, their pixels and its exit status.
"""

import contextlib
import mmap
import os
import re
import subprocess
import tempfile
import time
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageStat

WIDTH, HEIGHT = 1600, 1200
PATIENCE = 30  # Seconds; only a failing test waits this long.


def wait_for(condition, what, interval=0.02):
    """Returns the first true value of the condition."""
    deadline = time.monotonic() + PATIENCE
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"Gave up waiting for {what}")
        time.sleep(interval)
    return value


def ink(image):
    """The (left, top, right, bottom) extent of the dark pixels, inclusive, or None."""
    box = image.convert("L").point(lambda level: 255 * (level < 150)).getbbox()
    return box and (box[0], box[1], box[2] - 1, box[3] - 1)


def read_digit(image, font):
    """The digit of the font that the dark pixels are most like, or None if they are like none."""

    def shape(picture):
        left, top, right, bottom = ink(picture)
        return picture.convert("L").crop((left, top, right + 1, bottom + 1)).resize((12, 18))

    def difference(digit):
        sample = Image.new("L", image.size, "white")
        ImageDraw.Draw(sample).text((0, 0), str(digit), "black", font)
        return ImageStat.Stat(ImageChops.difference(shape(image), shape(sample))).mean[0] / 255

    if not ink(image):
        return None
    nearest = min(range(10), key=difference)
    return nearest if difference(nearest) < 0.2 else None


class Desktop(contextlib.ExitStack):
    """Xvfb with a window manager. Leaving the context ends all that was started on it."""

    def __enter__(self):
        with contextlib.ExitStack() as on_error:
            on_error.push(self)
            self._start()
            on_error.pop_all()
        return self

    def _start(self):
        folder = self.enter_context(tempfile.TemporaryDirectory())
        # A home of its own keeps the developer's themes and settings out of the tests.
        self.env = {"PATH": os.environ["PATH"], "LANG": "C.UTF-8", "HOME": folder}
        server = self.spawn(
            *f"Xvfb -displayfd 1 -nocursor -noreset -screen 0 {WIDTH}x{HEIGHT}x24".split(),
            *("-fbdir", folder),
            stdout=subprocess.PIPE,
        )
        self.env["DISPLAY"] = ":" + server.stdout.readline().strip()
        with open(f"{folder}/Xvfb_screen0", "rb") as file:
            self._frame = self.enter_context(mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ))
        ready = Path(folder, "ready")
        self.spawn("openbox", "--startup", f"touch {ready}", stdout=subprocess.DEVNULL)
        wait_for(ready.exists, "the window manager")
        self._wine_prefix = self._wine_scale = None

    def run(self, *command, check=True):
        """Runs a tool to its end and returns what it printed."""
        return subprocess.run(
            [str(word) for word in command],
            env=self.env,
            check=check,
            text=True,
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
        ).stdout

    def spawn(self, *command, env=None, stderr=subprocess.DEVNULL, **options):
        process = subprocess.Popen(
            [str(word) for word in command],
            env=self.env | (env or {}),
            text=True,
            stderr=stderr,
            **options,
        )
        self.enter_context(process)
        self.callback(process.terminate)
        return process

    def prepare(self, program, scale=1):
        """Sets the display's scale for the program, and returns the command that starts it."""
        if program.suffix != ".exe":
            self.env["QT_SCALE_FACTOR"] = str(scale)
            return [program]
        if not self._wine_prefix:
            self._start_wine(program.parent / "wine-prefix")
        if scale != self._wine_scale:
            self._set_wine_scale(scale)
        return ["wine", program]

    def _start_wine(self, prefix):
        self._wine_prefix = prefix
        self.env["WINEPREFIX"] = str(prefix)
        self.env["WINEDEBUG"] = "-all"
        self.env["WINEDLLOVERRIDES"] = "mscoree,mshtml,winemenubuilder.exe="
        prefix.mkdir(exist_ok=True)
        self.callback(self._stop_wine)
        self._restart_wine()  # A run that was interrupted leaves a server tied to its display.

    def _set_wine_scale(self, scale):
        key = r"HKCU\Control Panel\Desktop"
        dpi = round(96 * scale)
        self.run("wine", "reg", "add", key, "/v", "LogPixels", "/t", "REG_DWORD", "/d", dpi, "/f")
        self._restart_wine()  # Wine 10 takes the density when its server starts.
        self._wine_scale = scale

    def _restart_wine(self):
        self._stop_wine()
        for command in ["wineserver", "--persistent"], ["wineboot"]:
            self.spawn(*command).wait()

    def _stop_wine(self):
        self.run("wineserver", "--kill", check=False)
        self.run("wineserver", "--wait")

    def pixels(self, left, top, width, height):
        start = len(self._frame) - WIDTH * 4 * (HEIGHT - top)
        rows = self._frame[start : start + WIDTH * 4 * height]
        image = Image.frombytes("RGB", (WIDTH, height), rows, "raw", "BGRX")
        return image.crop((left, 0, left + width, height))

    def windows(self):
        """The id of each window on view, by its caption."""
        lines = self.run("wmctrl", "-l", check=False).splitlines()
        return {line.split(None, 3)[-1]: int(line.split()[0], 16) for line in lines}

    def has_keyboard(self, window_id):
        return self.run("xdotool", "getwindowfocus", check=False).strip() == str(window_id)

    def press(self, *keys):
        self.run("xdotool", "key", *keys)

    def type(self, text):
        self.run("xdotool", "type", text)

    def copy(self, text):
        def clipboard():
            return self.run("xclip", "-selection", "clipboard", "-out", check=False)

        owner = self.spawn("xclip", "-selection", "clipboard", "-quiet", stdin=subprocess.PIPE)
        owner.stdin.write(text)
        owner.stdin.close()
        wait_for(lambda: clipboard() == text, "the clipboard")


class Window:
    """A window, once it is drawn and holds the keyboard. Places are in pixels at a scale of 1."""

    def __init__(self, desktop, caption, scale=1, figure=None):
        self.desktop = desktop
        self.scale = scale
        self.figure = figure  # The one place that may be solid black when painted.
        self.id = wait_for(lambda: desktop.windows().get(caption), f"window {caption}")
        wait_for(lambda: desktop.has_keyboard(self.id), f"window {caption} to have the keyboard")
        self.area = self.measure()
        wait_for(self.is_painted, f"window {caption} to be painted")

    def is_painted(self):
        """What is not yet painted is black. Any control covers a whole tile, and no stroke does."""
        image = self.pixels().convert("L")
        if self.figure:
            left, top, width, height = (round(length * self.scale) for length in self.figure)
            image.paste("white", (left, top, left + width, top + height))
        tiles = image.reduce(round(8 * self.scale))
        return tiles.getextrema()[0] > 0

    def measure(self):
        """The client area's left, top, width and height on the display, in its own pixels."""
        report = self.desktop.run("xwininfo", "-id", self.id)
        names = "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"
        return tuple(int(re.search(name + r": +(-?\d+)", report)[1]) for name in names)

    def pixels(self, place=None):
        if place is None:
            return self.desktop.pixels(*self.area)
        left, top, width, height = (round(length * self.scale) for length in place)
        return self.desktop.pixels(self.area[0] + left, self.area[1] + top, width, height)

    def click(self, place):
        left, top, width, height = (length * self.scale for length in place)
        x, y = self.area[0] + left + width / 2, self.area[1] + top + height / 2
        self.desktop.run("xdotool", "mousemove", int(x), int(y), "click", 1)

    def activate(self):
        """Asks until the window has the keyboard. Under Wine 10, one request may only show it."""

        def ask():
            self.desktop.run("wmctrl", "-i", "-a", self.id)
            wait_for(self.is_painted, "the window to be painted")
            return self.desktop.has_keyboard(self.id)

        wait_for(ask, "the window to have the keyboard")

    def close(self):
        self.desktop.run("wmctrl", "-i", "-c", self.id)
