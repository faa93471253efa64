// SPDX-License-Identifier: GPL-3.0-or-later
// The i2c-dev bus and the Si5351A link, unchanged, over the emulated /dev/i2c-1 (linked ahead of
// the C library, as scripts/emulate i2c preloads it). The emulated node reads its fault when the
// process starts, so every case runs in a process of its own.
#include "synth/i2c/I2cDevBus.h"
#include "synth/si5351/Si5351Link.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace orvane {
namespace {

constexpr std::int64_t kCrystal = 25'000'000'000;

// In the case's own process: a load, then a sweep of 1 Hz steps; the exit status is the first
// result that was not Sent, what the bus said goes to stderr.
[[noreturn]] void loadAndSweep()
{
    I2cDevBus bus("/dev/i2c-1", [](const std::string& text) {
        std::fprintf(stderr, "said: %s\n", text.c_str());
    });
    si5351::Si5351Link link(bus, {});
    for (std::int64_t hz = 14'000'000; hz <= 14'000'100; ++hz) {
        const auto result = link.tune(hz * 1000, kCrystal);
        if (!result || *result != I2cResult::Sent)
            std::_Exit(result ? static_cast<int>(*result) : 99);
    }
    std::_Exit(0);
}

std::string contents(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct FaultCase {
    const char* fault;
    I2cResult result;
    const char* said;   // what the user reads
    const char* logged; // what the emulated bus saw
};

const FaultCase kCases[] = {
    {"", I2cResult::Sent, "^$", "output 14000100.000 Hz"},
    {"nodevice", I2cResult::Gone, "There is no I2C bus /dev/i2c-1", "fault no I2C bus node"},
    {"nopermission", I2cResult::Gone, "No permission to use the I2C bus /dev/i2c-1",
     "fault no permission on /dev/i2c-1"},
    {"nack", I2cResult::Nack, "Nothing answers at I2C address 0x60 on /dev/i2c-1",
     "fault no acknowledge at 0x60"},
    {"buslow", I2cResult::BusFault, "The I2C bus /dev/i2c-1 is stuck", "fault SDA held low"},
    {"unplug", I2cResult::Gone, "The I2C bus /dev/i2c-1 went away", "fault unplugged"},
};

TEST(I2cDevBus, LoadsReachTheChipAndEveryFaultIsSaidAndNotSent)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The case's process runs this body again up to its case: it finds the run's folder through
    // the environment it inherits.
    ::setenv("ORVANE_I2C_TEST_RUN", std::to_string(::getpid()).c_str(), 0);
    const auto folder = std::filesystem::temp_directory_path() /
                        ("orvane-i2c-" + std::string(std::getenv("ORVANE_I2C_TEST_RUN")));
    std::filesystem::create_directories(folder);
    for (const FaultCase& c : kCases) {
        SCOPED_TRACE(c.fault);
        const auto log = folder / (std::string(c.fault) + ".log");
        ::setenv("ORVANE_EMULATE_FAULT", c.fault, 1);
        ::setenv("ORVANE_EMULATE_LOG", log.c_str(), 1);
        EXPECT_EXIT(loadAndSweep(), testing::ExitedWithCode(static_cast<int>(c.result)), c.said);
        const std::string seen = contents(log);
        EXPECT_NE(seen.find(c.logged), std::string::npos) << seen;
        if (c.result == I2cResult::Sent) {
            // Set up once, then 100 steps of 1 Hz on the PLL's fraction alone.
            EXPECT_EQ(seen.find("pll reset A"), seen.rfind("pll reset A")) << seen;
            EXPECT_NE(seen.find("output 14000000.000 Hz"), std::string::npos) << seen;
        } else {
            EXPECT_EQ(seen.find("output 14000100.000 Hz"), std::string::npos) << seen;
        }
    }
    ::unsetenv("ORVANE_EMULATE_FAULT");
    ::unsetenv("ORVANE_EMULATE_LOG");
    ::unsetenv("ORVANE_I2C_TEST_RUN");
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace orvane
