/*
 * Checks the machine description behind SystemInfo: what is read from the running machine, how
 * processor text from other machines is parsed, and how a given description takes its place. The
 * static accessors share one description, so the test that installs its own finishes by reading
 * the machine again and setting that.
 */
#include "platform/engine/system_info.h"

#include <gtest/gtest.h>

namespace {

using engine::DeviceInfo;
using engine::SystemInfo;

TEST(SystemInfo, ReadsThisMachine) {
    EXPECT_EQ(SystemInfo::deviceType(), engine::DeviceType::Desktop);
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    EXPECT_GE(SystemInfo::processorCount(), 1);
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
    EXPECT_FALSE(SystemInfo::processorType().empty());
    // Searching backwards from position 0 can match only at index 0, so this is a starts-with
    // check and whatever follows the name may vary.
    EXPECT_EQ(SystemInfo::operatingSystem().rfind("Linux", 0), 0u);
    EXPECT_EQ(engine::GraphicsDeviceTypeName(SystemInfo::graphicsDeviceType()), "Null");
}

TEST(SystemInfo, CpuInfoTextsOfDifferentMachines) {
    struct Case {
        const char* text;
        const char* type;
        int mhz;
    };
    const Case cases[] = {
        {"processor\t: 0\nmodel name\t: Intel(R) Xeon(R) CPU @ 2.20GHz\ncpu MHz\t\t: 2200.154\n",
         "Intel(R) Xeon(R) CPU @ 2.20GHz", 2200},
        {"processor\t: 0\nBogoMIPS\t: 48.00\nHardware\t: Qualcomm SM8150\n", "Qualcomm SM8150", 0},
        {"cpu MHz : fast\nmodel name :\n", "before", 0},
        {"cpu MHz : -5\n", "before", 0},
        {"", "before", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DeviceInfo info;
        // The marker shows whether the parser touched the field: an empty model name must leave
        // "before" in place, while an unreadable or negative clock leaves the frequency at 0.
        info.processorType = "before";
        SystemInfo::ReadCpuInfo(c.text, info);
        EXPECT_EQ(info.processorType, c.type);
        EXPECT_EQ(info.processorFrequency, c.mhz);
    }
}

TEST(SystemInfo, SetReplacesWhatTheMachineSaid) {
    DeviceInfo phone;
    phone.deviceType = engine::DeviceType::Handheld;
    phone.systemMemorySize = 700;
    SystemInfo::Set(phone);
    EXPECT_EQ(SystemInfo::deviceType(), engine::DeviceType::Handheld);
    EXPECT_EQ(SystemInfo::systemMemorySize(), 700);
    EXPECT_EQ(engine::DeviceTypeName(SystemInfo::deviceType()), "Handheld");
    SystemInfo::Set(SystemInfo::ReadMachine());
}

}  // namespace
