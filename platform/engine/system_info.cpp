/*
 * Builds one DeviceInfo record from uname, sysconf and text files under /sys, /proc and /etc, and
 * keeps it in g_info. The getters go through Current, which probes the machine on the first call
 * and returns the stored record after that. ReadMachine puts in fallbacks first, and ReadCpuInfo
 * overwrites only what its text supplies. No lock guards the lazy fill, so callers must stay on
 * one thread.
 */
#include "platform/engine/system_info.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>
#include <utility>

#include <sys/utsname.h>
#include <unistd.h>

namespace engine {
namespace {

// Empty until the first Current or Set. After a Set, Current does not probe the machine at all.
std::optional<DeviceInfo> g_info;

// A file that cannot be opened reads as an empty string, which callers take as "not known".
// Reading to the end of the stream matters because files in /proc report a size of zero.
std::string SystemInfoReadText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Double quotes count as blanks, so a quoted value in /etc/os-release loses its quotes. The result
// is a view into the argument.
std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n\"";
    std::size_t first = text.find_first_not_of(blanks);
    // Text with nothing but blanks must leave here, since substr throws when its start is npos.
    if (first == std::string_view::npos) {
        return {};
    }
    // For " ab" with a newline after it, first is 1 and the last kept index is 2, so the length is
    // 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The value of the first "key : value" line whose key is `key`.
std::string_view FieldOf(std::string_view text, std::string_view key, char separator) {
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may have no newline. Without this case npos + 1 would wrap to 0 and the
        // loop would read the same line forever.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        std::size_t colon = line.find(separator);
        // Keys are compared after trimming because /proc/cpuinfo pads them with tabs. Only the
        // first separator splits the line, so the value may contain more of them.
        if (colon != std::string_view::npos && Trim(line.substr(0, colon)) == key) {
            return Trim(line.substr(colon + 1));
        }
    }
    return {};
}

int MegabytesOfMemory() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 when it cannot answer; the size is then reported as 0.
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    // The product is taken in long long and divided last: 2,097,152 pages of 4096 bytes make
    // 8,589,934,592 bytes, or 8192 MB.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

}  // namespace

std::string_view DeviceTypeName(DeviceType type) {
    switch (type) {
        case DeviceType::Unknown: return "Unknown";
        case DeviceType::Handheld: return "Handheld";
        case DeviceType::Console: return "Console";
        case DeviceType::Desktop: return "Desktop";
    }
    // Reached only by a value outside the enumerators. With no default label in the switch,
    // compilers can warn when a new enumerator has no case.
    return "Unknown";
}

std::string_view GraphicsDeviceTypeName(GraphicsDeviceType type) {
    switch (type) {
        case GraphicsDeviceType::Null: return "Null";
        case GraphicsDeviceType::OpenGLES2: return "OpenGLES2";
        case GraphicsDeviceType::OpenGLES3: return "OpenGLES3";
        case GraphicsDeviceType::OpenGLCore: return "OpenGLCore";
        case GraphicsDeviceType::Vulkan: return "Vulkan";
    }
    return "Null";
}

void SystemInfo::ReadCpuInfo(std::string_view cpuinfo, DeviceInfo& info) {
    std::string_view model = FieldOf(cpuinfo, "model name", ':');
    if (model.empty()) {
        // Some ARM kernels give no "model name" but do name the chip under "Hardware".
        model = FieldOf(cpuinfo, "Hardware", ':');
    }
    if (!model.empty()) {
        info.processorType = std::string(model);
    }
    std::string_view mhz = FieldOf(cpuinfo, "cpu MHz", ':');
    double value = 0.0;
    auto [end, error] = std::from_chars(mhz.data(), mhz.data() + mhz.size(), value);
    (void)end;
    // A missing field is an empty range, which from_chars reports as an error. The bounds keep the
    // cast within int and also reject infinity and NaN; 2893.437 is stored as 2893.
    if (error == std::errc() && value > 0.0 && value < 1.0e6) {
        info.processorFrequency = static_cast<int>(value);
    }
}

DeviceInfo SystemInfo::ReadMachine() {
    DeviceInfo info;
    info.deviceType = DeviceType::Desktop;
    utsname names{};
    bool haveNames = uname(&names) == 0;

    std::string_view product = Trim(SystemInfoReadText("/sys/devices/virtual/dmi/id/product_name"));
    info.deviceModel = product.empty() ? std::string("Linux PC") : std::string(product);
    info.systemMemorySize = MegabytesOfMemory();

    // Must come before ReadCpuInfo, which replaces this architecture name only when it finds a
    // model.
    info.processorType = haveNames ? names.machine : "Unknown";
    ReadCpuInfo(SystemInfoReadText("/proc/cpuinfo"), info);
    // Zero means cpuinfo gave no usable clock speed. This file holds kHz, so 3600000 becomes 3600
    // MHz; if it is missing, value stays 0 and so does the frequency.
    if (info.processorFrequency == 0) {
        std::string khz = SystemInfoReadText("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
        long value = 0;
        std::from_chars(khz.data(), khz.data() + khz.size(), value);
        if (value > 0 && value < 1'000'000'000) {
            info.processorFrequency = static_cast<int>(value / 1000);
        }
    }
    unsigned threads = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is not known, so at least one processor is
    // reported.
    info.processorCount = threads > 0 ? static_cast<int>(threads) : 1;

    // Headless: no graphics device to ask.
    info.graphicsDeviceType = GraphicsDeviceType::Null;
    info.graphicsDeviceName = "Null Device";
    info.graphicsMemorySize = 0;
    info.graphicsShaderLevel = 0;

    std::string os = haveNames ? std::string(names.sysname) + " " + names.release : std::string("Linux");
    const std::string osRelease = SystemInfoReadText("/etc/os-release");  // the field below points into it
    std::string_view distribution = FieldOf(osRelease, "PRETTY_NAME", '=');
    if (!distribution.empty()) {
        os += " ";
        os += distribution;
    }
    info.operatingSystem = std::move(os);
    return info;
}

// The reference points into g_info. A later Set assigns to the same record, so references taken
// earlier then show the new values.
const DeviceInfo& SystemInfo::Current() {
    if (!g_info) {
        g_info = ReadMachine();
    }
    return *g_info;
}

void SystemInfo::Set(DeviceInfo info) { g_info = std::move(info); }

DeviceType SystemInfo::deviceType() { return Current().deviceType; }
const std::string& SystemInfo::deviceModel() { return Current().deviceModel; }
int SystemInfo::systemMemorySize() { return Current().systemMemorySize; }
const std::string& SystemInfo::processorType() { return Current().processorType; }
int SystemInfo::processorCount() { return Current().processorCount; }
int SystemInfo::processorFrequency() { return Current().processorFrequency; }
GraphicsDeviceType SystemInfo::graphicsDeviceType() { return Current().graphicsDeviceType; }
const std::string& SystemInfo::graphicsDeviceName() { return Current().graphicsDeviceName; }
int SystemInfo::graphicsMemorySize() { return Current().graphicsMemorySize; }
int SystemInfo::graphicsShaderLevel() { return Current().graphicsShaderLevel; }
const std::string& SystemInfo::operatingSystem() { return Current().operatingSystem; }

}  // namespace engine
