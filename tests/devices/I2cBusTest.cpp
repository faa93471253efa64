// SPDX-License-Identifier: GPL-3.0-or-later
// The I2C buses and the Si5351A link, unchanged, over the emulated devices: /dev/i2c-1 (linked
// ahead of the C library, as scripts/emulate i2c preloads it) and an FT232H whose MPSSE drives
// the module's SCL and SDA, behind the stand-in libusb that the real libftdi1 loads. The
// emulations read their fault when the process starts, so every case runs in a process of its
// own.
#include "synth/i2c/I2cDevBus.h"
#include "synth/i2c/MpsseI2cBus.h"
#include "synth/si5351/Si5351Link.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace orvane {
namespace {

constexpr std::int64_t kCrystal = 25'000'000'000;

enum class Bus { I2cDev, Mpsse400, Mpsse100 };

// In the case's own process: a load, then a sweep of 1 Hz steps; the exit status is the first
// result that was not Sent, what the bus said goes to stderr. With `outlastUnplug`, a load that
// found the bus gone is tried again every 20 ms, for up to 5 s, until the bus is back.
[[noreturn]] void loadAndSweep(Bus kind, bool outlastUnplug = false)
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
        auto result = link.tune(hz * 1000, kCrystal);
        for (int tries = 0; outlastUnplug && result == I2cResult::Gone && tries < 250; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            result = link.tune(hz * 1000, kCrystal);
        }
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

// The emulations' settings for cases run in processes of their own, and the folder of their
// logs; the case's process runs the test's body again up to its case, and finds the folder
// through the environment it inherits.
class EmulatedRun {
public:
    EmulatedRun()
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        ::setenv("ORVANE_EMULATE_CHIP", "Si5351A", 1);
        ::setenv("ORVANE_I2C_TEST_RUN", std::to_string(::getpid()).c_str(), 0);
        folder = std::filesystem::temp_directory_path() /
                 ("orvane-i2c-" + std::string(std::getenv("ORVANE_I2C_TEST_RUN")));
        std::filesystem::create_directories(folder);
    }
    ~EmulatedRun()
    {
        for (const char* name : {"ORVANE_EMULATE_FAULT", "ORVANE_EMULATE_LOG",
                                 "ORVANE_I2C_TEST_RUN", "ORVANE_EMULATE_CHIP"})
            ::unsetenv(name);
        std::filesystem::remove_all(folder);
    }
    EmulatedRun(const EmulatedRun&) = delete;
    EmulatedRun& operator=(const EmulatedRun&) = delete;

    // The log of a case with `fault` on `kind`, set for the case's process.
    std::filesystem::path caseLog(Bus kind, const char* fault) const
    {
        const auto log =
            folder / (std::to_string(static_cast<int>(kind)) + std::string(fault) + ".log");
        ::setenv("ORVANE_EMULATE_FAULT", fault, 1);
        ::setenv("ORVANE_EMULATE_LOG", log.c_str(), 1);
        return log;
    }

    std::filesystem::path folder;
};

TEST(I2cBuses, LoadsReachTheChipAndEveryFaultIsSaidAndNotSent)
{
    const EmulatedRun run;
    for (const FaultCase& c : kCases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " " + c.fault);
        const auto log = run.caseLog(c.kind, c.fault);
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
}

TEST(I2cBuses, AfterAnUnplugTheNextLoadSetsTheChipUpAfresh)
{
    const EmulatedRun run;
    for (const Bus kind : {Bus::I2cDev, Bus::Mpsse400}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const auto log = run.caseLog(kind, "unplug");
        EXPECT_EXIT(loadAndSweep(kind, true), testing::ExitedWithCode(0), "went away");
        const std::string seen = contents(log);
        const std::size_t back = seen.find("fault plugged in again");
        EXPECT_NE(back, std::string::npos) << seen;
        // The module came back with its power-up registers: only a whole set-up, PLL reset
        // included, makes it put out the sweep's frequencies again.
        EXPECT_NE(seen.find("pll reset A", back), std::string::npos) << seen;
        EXPECT_NE(seen.find("output 14000100.000 Hz", back), std::string::npos) << seen;
    }
}

} // namespace
} // namespace orvane
