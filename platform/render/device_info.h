#pragma once
// Facts about the device: read from the machine once, or simulated by a test or a device profile.
// Numbers the machine does not report read 0 and texts read empty.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DeviceType { Unknown, Handheld, Console, Desktop };
std::string_view DeviceTypeName(DeviceType type);

struct DeviceInfo {
    std::string deviceName;
    std::string deviceModel;
    DeviceType deviceType = DeviceType::Unknown;
    int processorCount = 0;
    std::string processorType;
    int processorFrequency = 0;  // MHz
    std::string graphicsDeviceName;
    std::string graphicsDeviceType;
    int graphicsShaderLevel = 0;
};

class SystemInfo {
public:
    static std::string deviceName() { return current().deviceName; }
    static std::string deviceModel() { return current().deviceModel; }
    static DeviceType deviceType() { return current().deviceType; }
    static int processorCount() { return current().processorCount; }
    static std::string processorType() { return current().processorType; }
    static int processorFrequency() { return current().processorFrequency; }
    static std::string graphicsDeviceName() { return current().graphicsDeviceName; }
    static std::string graphicsDeviceType() { return current().graphicsDeviceType; }
    static int graphicsShaderLevel() { return current().graphicsShaderLevel; }

    // The simulated device when one is set in this engine, else the machine.
    static DeviceInfo current();
    static void Simulate(const DeviceInfo& info);
    static void UseMachine();
};

// What this machine reports (read once per process).
const DeviceInfo& MachineDeviceInfo();

// Readers of the system files the machine facts come from, separated so they can be tested.
// Processor name from /proc/cpuinfo ("model name", else "Hardware" or "Processor"); empty when absent.
std::string ProcessorTypeFromCpuInfo(std::string_view cpuinfo);
// Clock in MHz: the maximum from cpufreq (kHz) when given, else the first "cpu MHz" line, else 0.
int ProcessorMhz(std::optional<std::string_view> cpufreq_max_khz, std::string_view cpuinfo);

}  // namespace engine
