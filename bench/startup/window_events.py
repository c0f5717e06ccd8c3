#!/usr/bin/python3
"""Start-up as an outside observer sees it, from the X server's events alone.

Starts COMMAND and prints, in microseconds of the wall clock: the moment just
before the fork, when a window whose WM_CLASS instance is CLASS became
viewable, and when its pixels, read back after the first drawing into it,
held more than one colour (the program's picture, not an empty window).
Then this observer's own cost, in microseconds: the longest stretch it spent
handling events before the paint (an event is timed as it is taken from the
queue, so at most that late), and its median round trip to the server.

No polling: the root window's substructure events give every new top-level
(with a window manager, its frame as well) and every map, so each map is
answered within one round trip. It knows nothing of the program's code or of
the bench's watch.

usage: window_events.py [--cpus LIST] [--child-output FILE] [--wait]
                        CLASS COMMAND...
  --cpus LIST          the command runs on these CPUs (e.g. 12,13)
  --child-output FILE  the command's standard output goes there
  --wait               the command ends by itself and is waited for; without
                       it, it is killed once its window is painted
"""

import argparse
import os
import select
import signal
import statistics
import sys
import time

from Xlib import X, display as xdisplay, error as xerror
from Xlib.ext import damage

TIMEOUT_S = 30
CHILD_CHECK_S = 0.1  # how often a silent wait looks whether the program ended
ENDED = "was not painted: the program ended"


def now_us():
    return time.time_ns() // 1000


class Observer:
    def __init__(self, wanted_class):
        self.wanted = wanted_class
        self.display = xdisplay.Display()
        if not self.display.has_extension("DAMAGE"):
            sys.exit("window_events.py: the X server has no DAMAGE extension")
        self.display.damage_query_version()
        self.damage_notify = self.display.query_extension("DAMAGE").first_event + damage.DamageNotifyCode
        # A window may be gone before it is asked about; that is no failure.
        self.display.set_error_handler(lambda *_: None)
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.display.sync()
        self.damages = {}  # new top-levels, frames among them -> their damage
        self.clients = []  # those mapped with WM_CLASS instance CLASS
        self.target = None
        self.viewable_us = None
        self.painted_us = None
        self.busiest_us = 0

    def round_trip_us(self, times=9):
        taken = []
        for _ in range(times):
            begin = time.perf_counter_ns()
            self.display.get_input_focus()
            taken.append((time.perf_counter_ns() - begin) // 1000)
        return statistics.median(taken)

    def watch(self, window):
        # A frame's substructure holds the maps of what it frames.
        window.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
        self.damages[window.id] = window.damage_create(damage.DamageReportNonEmpty)

    def classify(self, window):
        # A client sets WM_CLASS before it maps its window, so its map tells.
        if window.id not in self.damages or window in self.clients:
            return
        try:
            wm_class = window.get_wm_class()
        except xerror.XError:
            return
        if wm_class and wm_class[0] == self.wanted:
            self.clients.append(window)

    def find_viewable(self):
        for window in self.clients:
            try:
                if window.get_attributes().map_state == X.IsViewable:
                    return window
            except xerror.XError:
                pass
        return None

    def shows_picture(self, window):
        try:
            geometry = window.get_geometry()
            image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
        except xerror.XError:
            return False
        pixel = image.data[:4]
        return image.data != pixel * (len(image.data) // 4)

    def handle(self, event, taken_us):
        if self.target is None:
            if event.type == X.CreateNotify and event.parent == self.root:
                self.watch(event.window)
            elif event.type == X.MapNotify:
                self.classify(event.window)
                self.target = self.find_viewable()
                if self.target is not None:
                    self.viewable_us = taken_us
        elif event.type == self.damage_notify and event.drawable.id == self.target.id:
            self.display.damage_subtract(event.damage)
            # The pixels were there when the server sent the event.
            if self.shows_picture(self.target):
                self.painted_us = taken_us

    def run_until_painted(self, pid, deadline):
        fd = self.display.fileno()
        while self.painted_us is None:
            left = deadline - time.monotonic()
            if left <= 0:
                return "was not painted in time"
            if not select.select([fd], [], [], min(left, CHILD_CHECK_S))[0]:
                if os.waitpid(pid, os.WNOHANG)[0] == pid:
                    return ENDED
                continue
            # Each event is timed as it is taken from the queue: never before
            # it came, and late by at most the handling of those before it.
            woke_us = now_us()
            while self.display.pending_events() and self.painted_us is None:
                self.handle(self.display.next_event(), now_us())
            self.busiest_us = max(self.busiest_us, (self.painted_us or now_us()) - woke_us)
        return None


def start(command, cpus, output):
    out = os.open(output, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644) if output else None
    started_us = now_us()
    pid = os.fork()
    if pid == 0:
        try:
            if cpus:
                os.sched_setaffinity(0, cpus)
            if out is not None:
                os.dup2(out, 1)
            os.execvp(command[0], command)
        finally:
            os._exit(127)
    if out is not None:
        os.close(out)
    return pid, started_us


def end(pid, kill):
    if kill:
        os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)


def cpu_list(text):
    cpus = set()
    for part in text.split(","):
        first, _, last = part.partition("-")
        cpus.update(range(int(first), int(last or first) + 1))
    return cpus


def main():
    parser = argparse.ArgumentParser(usage=__doc__.split("usage: ")[1])
    parser.add_argument("--cpus", type=cpu_list)
    parser.add_argument("--child-output")
    parser.add_argument("--wait", action="store_true")
    parser.add_argument("wanted_class")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    arguments = parser.parse_args()
    if not arguments.command:
        parser.error("no command")

    observer = Observer(arguments.wanted_class)
    round_trip = observer.round_trip_us()
    pid, started_us = start(arguments.command, arguments.cpus, arguments.child_output)
    failure = observer.run_until_painted(pid, time.monotonic() + TIMEOUT_S)
    if failure != ENDED:
        end(pid, kill=failure is not None or not arguments.wait)
    if failure is not None:
        sys.exit(f"window_events.py: the window of class {arguments.wanted_class} {failure}")
    print(started_us, observer.viewable_us, observer.painted_us, observer.busiest_us, round_trip)


if __name__ == "__main__":
    main()
