#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens on the accessibility bus as a screen reader does: subscribed to the object and
focus events it follows, counting what arrives. Prints the counts when it is stopped.
The file named as its argument gets a line once it listens."""
import signal
import sys

import pyatspi

counts = {}


def heard(event):
    counts[event.type] = counts.get(event.type, 0) + 1


def stop(*_):
    pyatspi.Registry.stop()


for kind in ("object:property-change", "object:state-changed", "object:text-changed",
             "object:text-caret-moved", "object:children-changed", "object:value-changed",
             "focus:", "window:"):
    pyatspi.Registry.registerEventListener(heard, kind)
signal.signal(signal.SIGTERM, stop)
signal.signal(signal.SIGINT, stop)
with open(sys.argv[1], "w") as ready:
    ready.write("listening\n")
pyatspi.Registry.start()
for kind in sorted(counts):
    print(f"{kind} {counts[kind]}", file=sys.stderr)
