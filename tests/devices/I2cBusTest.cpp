// SPDX-License-Identifier: GPL-3.0-or-later
// The I2C buses and the Si5351A link, unchanged, over the emulated devices: /dev/i2c-1 (linked
// ahead of the C library, as scripts/emulate i2c preloads it) and an FT232H whose MPSSE drives
// the module's SCL and SDA, behind the stand-in libusb that the real libftdi1 loads. The
// emulations read their fault when the process starts, so every case runs in a process of its
// own.
#include "synth/i2c/I2cDevBus.h"
#include "synth/i2c/MpsseI2cBus.h"
#include "synth/si5351/Si5351Link.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace orvane {
namespace {

constexpr std::int64_t kCrystal = 25'000'000'000;

enum class Bus { I2cDev, Mpsse400, Mpsse100 };

// In the case's own process: a load, then a sweep of 1 Hz steps; the exit status is the first
// result that was not Sent, what the bus said goes to stderr.
[[noreturn]] void loadAndSweep(Bus kind)
{
    const auto say = [](const std::string& text) {
        std::fprintf(stderr, "said: %s\n", text.c_str());
    };
    std::unique_ptr<I2cBus> bus;
    if (kind == Bus::I2cDev)
        bus = std::make_unique<I2cDevBus>("/dev/i2c-1", say);
    else
        bus = std::make_unique<MpsseI2cBus>("", kind == Bus::Mpsse400 ? 400 : 100, say);
    si5351::Si5351Link link(*bus, {});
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
    Bus kind;
    const char* fault;
    I2cResult result;
    const char* said;   // what the user reads
    const char* logged; // what the emulated bus saw
};

const FaultCase kCases[] = {
    {Bus::I2cDev, "", I2cResult::Sent, "^$", "output 14000100.000 Hz"},
    {Bus::I2cDev, "nodevice", I2cResult::Gone, "There is no I2C bus /dev/i2c-1",
     "fault no I2C bus node"},
    {Bus::I2cDev, "nopermission", I2cResult::Gone, "No permission to use the I2C bus /dev/i2c-1",
     "fault no permission on /dev/i2c-1"},
    {Bus::I2cDev, "nack", I2cResult::Nack, "Nothing answers at I2C address 0x60 on /dev/i2c-1",
     "fault no acknowledge at 0x60"},
    {Bus::I2cDev, "buslow", I2cResult::BusFault, "The I2C bus /dev/i2c-1 is stuck",
     "fault SDA held low"},
    {Bus::I2cDev, "unplug", I2cResult::Gone, "The I2C bus /dev/i2c-1 went away", "fault unplugged"},
    {Bus::Mpsse400, "", I2cResult::Sent, "^$", "output 14000100.000 Hz"},
    {Bus::Mpsse100, "", I2cResult::Sent, "^$", "output 14000100.000 Hz"},
    {Bus::Mpsse400, "nodevice", I2cResult::Gone, "No FT232H USB adapter is attached",
     "fault no adapter on the bus"},
    {Bus::Mpsse400, "nopermission", I2cResult::Gone, "No permission to use the FT232H",
     "fault no permission"},
    {Bus::Mpsse400, "busy", I2cResult::Gone, "held by another program", "fault adapter busy"},
    {Bus::Mpsse400, "nack", I2cResult::Nack, "Nothing answers at I2C address 0x60 on the FT232H",
     "fault no acknowledge at 0x60"},
    {Bus::Mpsse400, "buslow", I2cResult::BusFault, "SDA is held low", "fault SDA held low"},
    {Bus::Mpsse400, "unplug", I2cResult::Gone, "The FT232H went away", "fault unplugged"},
};

TEST(I2cBuses, LoadsReachTheChipAndEveryFaultIsSaidAndNotSent)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::setenv("ORVANE_EMULATE_CHIP", "Si5351A", 1);
    // The case's process runs this body again up to its case: it finds the run's folder through
    // the environment it inherits.
    ::setenv("ORVANE_I2C_TEST_RUN", std::to_string(::getpid()).c_str(), 0);
    const auto folder = std::filesystem::temp_directory_path() /
                        ("orvane-i2c-" + std::string(std::getenv("ORVANE_I2C_TEST_RUN")));
    std::filesystem::create_directories(folder);
    for (const FaultCase& c : kCases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " " + c.fault);
        const auto log =
            folder / (std::to_string(static_cast<int>(c.kind)) + std::string(c.fault) + ".log");
        ::setenv("ORVANE_EMULATE_FAULT", c.fault, 1);
        ::setenv("ORVANE_EMULATE_LOG", log.c_str(), 1);
        EXPECT_EXIT(loadAndSweep(c.kind), testing::ExitedWithCode(static_cast<int>(c.result)),
                    c.said);
        const std::string seen = contents(log);
        EXPECT_NE(seen.find(c.logged), std::string::npos) << seen;
        if (c.result == I2cResult::Sent) {
            // Set up once, then 100 steps of 1 Hz on the PLL's fraction alone.
            EXPECT_EQ(seen.find("pll reset A"), seen.rfind("pll reset A")) << seen;
            EXPECT_NE(seen.find("output 14000000.000 Hz"), std::string::npos) << seen;
            // The bus met the module's set-up, hold and clock times throughout.
            EXPECT_EQ(seen.find("timing"), std::string::npos) << seen;
        } else {
            EXPECT_EQ(seen.find("output 14000100.000 Hz"), std::string::npos) << seen;
        }
    }
    ::unsetenv("ORVANE_EMULATE_FAULT");
    ::unsetenv("ORVANE_EMULATE_LOG");
    ::unsetenv("ORVANE_I2C_TEST_RUN");
    ::unsetenv("ORVANE_EMULATE_CHIP");
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace orvane
