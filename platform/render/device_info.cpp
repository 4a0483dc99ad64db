#include "platform/render/device_info.h"

#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/engine.h"

namespace engine {
namespace {

struct SimulatedDevice : EngineService {
    std::optional<DeviceInfo> info;
};

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// The value of the first "key : value" line whose key is `key`.
std::optional<std::string> CpuInfoValue(std::string_view cpuinfo, std::string_view key) {
    size_t start = 0;
    while (start < cpuinfo.size()) {
        size_t end = cpuinfo.find('\n', start);
        if (end == std::string_view::npos) end = cpuinfo.size();
        const std::string_view line = cpuinfo.substr(start, end - start);
        start = end + 1;
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        if (Trim(line.substr(0, colon)) == key) return Trim(line.substr(colon + 1));
    }
    return std::nullopt;
}

std::optional<std::string> ReadFile(const char* path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A non-negative number filling the text, or nothing.
std::optional<double> ParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    if (trimmed.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(trimmed.c_str(), &end);
    if (end == trimmed.c_str() || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

DeviceInfo ReadMachine() {
    DeviceInfo info;
    std::array<char, 256> host{};
    if (gethostname(host.data(), host.size() - 1) == 0) info.deviceName = host.data();
    info.deviceModel = Trim(ReadFile("/sys/class/dmi/id/product_name").value_or(""));
    info.deviceType = DeviceType::Desktop;
    info.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    const std::string cpuinfo = ReadFile("/proc/cpuinfo").value_or("");
    info.processorType = ProcessorTypeFromCpuInfo(cpuinfo);
    const auto max_khz = ReadFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    info.processorFrequency =
        ProcessorMhz(max_khz ? std::optional<std::string_view>(*max_khz) : std::nullopt, cpuinfo);
    // Nothing is drawn: the game runs on the null graphics device.
    info.graphicsDeviceName = "Null Device";
    info.graphicsDeviceType = "Null";
    return info;
}

}  // namespace

std::string_view DeviceTypeName(DeviceType type) {
    switch (type) {
        case DeviceType::Handheld: return "Handheld";
        case DeviceType::Console: return "Console";
        case DeviceType::Desktop: return "Desktop";
        case DeviceType::Unknown: break;
    }
    return "Unknown";
}

std::string ProcessorTypeFromCpuInfo(std::string_view cpuinfo) {
    for (const char* key : {"model name", "Hardware", "Processor"})
        if (auto value = CpuInfoValue(cpuinfo, key); value && !value->empty()) return *value;
    return {};
}

int ProcessorMhz(std::optional<std::string_view> cpufreq_max_khz, std::string_view cpuinfo) {
    if (cpufreq_max_khz)
        if (auto khz = ParseNumber(*cpufreq_max_khz); khz && *khz > 0) return static_cast<int>(std::lround(*khz / 1000));
    if (auto mhz_text = CpuInfoValue(cpuinfo, "cpu MHz"))
        if (auto mhz = ParseNumber(*mhz_text)) return static_cast<int>(std::lround(*mhz));
    return 0;
}

const DeviceInfo& MachineDeviceInfo() {
    static const DeviceInfo machine = ReadMachine();
    return machine;
}

DeviceInfo SystemInfo::current() {
    const auto& simulated = Engine::Get().Service<SimulatedDevice>().info;
    return simulated ? *simulated : MachineDeviceInfo();
}

void SystemInfo::Simulate(const DeviceInfo& info) { Engine::Get().Service<SimulatedDevice>().info = info; }

void SystemInfo::UseMachine() { Engine::Get().Service<SimulatedDevice>().info.reset(); }

}  // namespace engine
