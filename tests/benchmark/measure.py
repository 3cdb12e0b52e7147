"""Measures each given program and the bare window beside it, in turns."""

import re
import statistics
import sys
import time
from pathlib import Path

from desktop import Desktop, Window, wait_for

ROUNDS = 21
IDLE_SECONDS = 3


class Subject:
    """A program, and how its first window looks once it is wholly drawn."""

    def __init__(self, desktop, program):
        self.desktop = desktop
        self.command = desktop.prepare(program)
        self.milliseconds, self.mebibytes = [], []

        process = desktop.spawn(*self.command)
        left, top, width, _ = Window(desktop, "1").area
        time.sleep(1)
        # A strip through the heading and one through the button; the blinking caret is in neither.
        self.strips = [(left, top + row, width, 4) for row in (30, 206)]
        self.drawn = self.look()
        before = self.processor_time(process)
        time.sleep(IDLE_SECONDS)
        self.idle_percent = (self.processor_time(process) - before) / IDLE_SECONDS * 100
        self.stop(process)

    def look(self):
        return [self.desktop.pixels(*strip) for strip in self.strips]

    @staticmethod
    def processor_time(process):
        """In seconds, over all threads."""
        threads = Path(f"/proc/{process.pid}/task").glob("*/schedstat")
        return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9

    def stop(self, process):
        process.kill()
        process.wait()
        wait_for(lambda: not self.desktop.windows() and self.look() != self.drawn, "the end")

    def measure(self):
        start = time.perf_counter()
        process = self.desktop.spawn(*self.command)
        wait_for(lambda: self.look() == self.drawn, "the window", interval=0.0005)
        self.milliseconds.append((time.perf_counter() - start) * 1000)
        Window(self.desktop, "1")
        status = Path(f"/proc/{process.pid}/status").read_text()
        self.mebibytes.append(int(re.search(r"VmRSS:\s+(\d+)", status)[1]) / 1024)
        self.stop(process)


def report(title, ours, bare):
    ours, bare = statistics.median(ours), statistics.median(bare)
    print(f"  {title:24}{ours:10.1f}{bare:10.1f}{ours / bare:10.2f}")


with Desktop() as desktop:
    for name in sys.argv[1:]:
        program = Path(name).resolve()
        ours, bare = Subject(desktop, program), Subject(desktop, program.with_stem("bare-window"))
        for _ in range(ROUNDS):
            ours.measure()
            bare.measure()
        print(f"{program.name + f', median of {ROUNDS}':30}{'ours':>6}{'bare':>10}{'ratio':>10}")
        report("first drawn window, ms", ours.milliseconds, bare.milliseconds)
        report("resident memory, MiB", ours.mebibytes, bare.mebibytes)
        print(f"  {'processor when idle, %':24}{ours.idle_percent:10.2f}{bare.idle_percent:10.2f}")
