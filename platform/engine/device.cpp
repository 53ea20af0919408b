/*
 * Fills an empty holder on demand, so after Set(nullptr) the next Current call builds a
 * LinuxDevice.
 */
#include "platform/engine/device.h"


namespace engine {

namespace {

std::unique_ptr<Device> g_device;

}  // namespace

Device& Device::Current() {
    if (!g_device) g_device = std::make_unique<LinuxDevice>();
    return *g_device;
}

void Device::Set(std::unique_ptr<Device> device) { g_device = std::move(device); }

}  // namespace engine
