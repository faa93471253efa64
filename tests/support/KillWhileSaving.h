// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Kills a process at random moments while it saves a file over and over, and checks that every
// file it leaves is whole: the old contents or the new, never a mix or a cut.

#include "files/ReadFile.h"
#include "files/SafeSave.h"

#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace orvane::test {

// Runs `save(round)` for rounds 1, 2, ... in a child, kills it after a random while, and checks
// the file it left is one of `whole`; 200 times, from a fixed seed so a failure can be run
// again. `save(0)` runs first in this process, so the file always exists.
inline void killWhileSaving(const std::filesystem::path& file, const std::set<std::string>& whole,
                            const std::function<void(int round)>& save)
{
    constexpr int kTries = 200;
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    save(0);
    int cut = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int round = 1;; ++round)
                save(round);
        }
        ::usleep(static_cast<useconds_t>(microseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string left = files::readFile(file, 64 << 20).bytes;
        if (!whole.contains(left)) {
            ++cut;
            ADD_FAILURE() << "attempt " << attempt << " left " << left.size() << " bytes";
        }
        // The next start clears what a killed save left beside the file.
        files::removeLeftoverTemporaries(file);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
    }
    EXPECT_EQ(cut, 0) << "of " << kTries << " kills";
}

} // namespace orvane::test
