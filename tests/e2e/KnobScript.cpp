// SPDX-License-Identifier: GPL-3.0-or-later
// knob_script DETENTS ACCELERATION: a knob's script of DETENTS detents turned at random speeds,
// from a crawl to a spin, mostly clockwise, on stdout; on stderr the tuning steps the
// acceleration makes of them, worked out from the script's times as the program does from the
// reports' stamps. For bench/session/knob-latency.

#include "input/KnobTurns.h"

#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char** argv)
{
    const auto acceleration = argc == 3 ? orvane::parseAcceleration(argv[2]) : std::nullopt;
    if (!acceleration) {
        std::fprintf(stderr, "usage: knob_script DETENTS off|gentle|fast\n");
        return 2;
    }
    const int total = std::atoi(argv[1]);
    orvane::KnobTurns turns({1, false, *acceleration});
    std::mt19937 random(38);
    long long ms = 100;
    long long steps = 0;
    for (int detents = 0; detents < total;) {
        ms += std::uniform_int_distribution<int>(2, 40)(random);
        const int turn = std::uniform_int_distribution<int>(0, 9)(random) < 7 ? 1 : -1;
        std::printf("%lld turn %d\n", ms, turn);
        detents += 1;
        steps += turns.turn(turn, ms * 1000);
    }
    std::fprintf(stderr, "%lld\n", steps);
    return 0;
}
