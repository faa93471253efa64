#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens a rig through Hamlib's NET rigctl backend (rig model 2), as the station programs built on
# Hamlib do, then runs the steps given and prints one line for each: "<step> <value> <status>",
# the status being Hamlib's error code (0, or a negative RIG_E... code).
#   hamlib-client.py HOST:PORT STEP...
# Steps: f (get frequency), F=<Hz> (set frequency), m (get mode), v (get VFO), t (get PTT),
# P=<0|1> (set power).
import sys

import Hamlib

Hamlib.rig_set_debug(Hamlib.RIG_DEBUG_NONE)
rig = Hamlib.Rig(Hamlib.RIG_MODEL_NETRIGCTL)
rig.set_conf("rig_pathname", sys.argv[1])
rig.open()
print("open -", rig.error_status, flush=True)
for step in sys.argv[2:]:
    name, _, argument = step.partition("=")
    if name == "f":
        value = int(rig.get_freq())
    elif name == "F":
        rig.set_freq(Hamlib.RIG_VFO_CURR, float(argument))
        value = argument
    elif name == "m":
        mode, width = rig.get_mode()
        value = "%s/%d" % (Hamlib.rig_strrmode(mode), width)
    elif name == "v":
        value = Hamlib.rig_strvfo(rig.get_vfo())
    elif name == "t":
        rig.get_ptt()
        value = "-"
    elif name == "P":
        rig.set_powerstat(int(argument))
        value = argument
    else:
        raise SystemExit("unknown step " + step)
    print(name, value, rig.error_status, flush=True)
rig.close()
