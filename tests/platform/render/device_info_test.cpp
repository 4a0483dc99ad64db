#include "platform/render/device_info.h"

#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace engine {
namespace {

TEST(DeviceInfoParsing, ProcessorNameAndClockFromSystemFiles) {
    const char* x86 = "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i7 CPU @ 2.60GHz\n"
                      "cpu MHz\t\t: 2593.906\n\nprocessor\t: 1\ncpu MHz\t\t: 800.000\n";
    const char* arm = "processor\t: 0\nBogoMIPS\t: 38.40\n\nHardware\t: Qualcomm Technologies SM8150\n";
    struct Case {
        const char* cpuinfo;
        std::optional<std::string_view> max_khz;
        std::string type;
        int mhz;
    };
    const Case cases[] = {
        {x86, std::nullopt, "Intel(R) Core(TM) i7 CPU @ 2.60GHz", 2594},  // first core's clock
        {x86, "3500000\n", "Intel(R) Core(TM) i7 CPU @ 2.60GHz", 3500},    // cpufreq maximum wins
        {arm, "2841600", "Qualcomm Technologies SM8150", 2842},
        {arm, std::nullopt, "Qualcomm Technologies SM8150", 0},           // the machine does not say
        {"", "garbage", "", 0},
        {"cpu MHz : fast\n", "-5", "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProcessorTypeFromCpuInfo(c.cpuinfo), c.type);
        EXPECT_EQ(ProcessorMhz(c.max_khz, c.cpuinfo), c.mhz) << c.cpuinfo;
    }
}

class DeviceInfoTest : public testing_support::TestWorld {};

TEST_F(DeviceInfoTest, MachineFactsAreReadAndCanBeSimulated) {
    EXPECT_GT(SystemInfo::processorCount(), 0);
    EXPECT_GE(SystemInfo::processorFrequency(), 0);
    EXPECT_EQ(SystemInfo::graphicsDeviceName(), "Null Device");

    DeviceInfo phone;
    phone.deviceModel = "Pixel 4";
    phone.deviceType = DeviceType::Handheld;
    phone.processorFrequency = 2350;
    SystemInfo::Simulate(phone);
    EXPECT_EQ(SystemInfo::deviceModel(), "Pixel 4");
    EXPECT_EQ(SystemInfo::processorFrequency(), 2350);
    EXPECT_EQ(DeviceTypeName(SystemInfo::deviceType()), "Handheld");
    SystemInfo::UseMachine();
    EXPECT_EQ(SystemInfo::processorCount(), MachineDeviceInfo().processorCount);
}

}  // namespace
}  // namespace engine
