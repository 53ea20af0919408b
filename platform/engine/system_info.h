// What the device tells about itself: type and model, memory, processor, graphics device and
// operating system. Read from the machine once, on first use, where Linux can say; fixed headless
// values where it cannot (there is no graphics device). Tests may replace the whole record.
// Process-wide; main thread only.
#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class DeviceType : int { Unknown, Handheld, Console, Desktop };
std::string_view DeviceTypeName(DeviceType type);

enum class GraphicsDeviceType : int { Null, OpenGLES2, OpenGLES3, OpenGLCore, Vulkan };
std::string_view GraphicsDeviceTypeName(GraphicsDeviceType type);

struct DeviceInfo {
    DeviceType deviceType = DeviceType::Unknown;
    std::string deviceModel;
    int systemMemorySize = 0;  // MB
    std::string processorType;
    int processorCount = 1;
    int processorFrequency = 0;  // MHz
    GraphicsDeviceType graphicsDeviceType = GraphicsDeviceType::Null;
    std::string graphicsDeviceName;
    int graphicsMemorySize = 0;  // MB
    int graphicsShaderLevel = 0;
    std::string operatingSystem;
};

class SystemInfo {
public:
    static DeviceType deviceType();
    static const std::string& deviceModel();
    static int systemMemorySize();
    static const std::string& processorType();
    static int processorCount();
    static int processorFrequency();
    static GraphicsDeviceType graphicsDeviceType();
    static const std::string& graphicsDeviceName();
    static int graphicsMemorySize();
    static int graphicsShaderLevel();
    static const std::string& operatingSystem();

    static const DeviceInfo& Current();
    static void Set(DeviceInfo info);
    // Reads this machine; the files it reads may be missing or odd, never fatal.
    static DeviceInfo ReadMachine();
    // Fills the processor type and frequency from the text of /proc/cpuinfo; leaves them when absent.
    static void ReadCpuInfo(std::string_view cpuinfo, DeviceInfo& info);
};

}  // namespace engine
