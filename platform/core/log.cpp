#include "platform/core/log.h"

#include <atomic>
#include <cstdio>

namespace engine {

namespace {

std::atomic<bool> g_verbose{false};

void DefaultSink(const LogLine& line) {
    if (line.level == LogLevel::Info && !g_verbose.load()) return;
    std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(LogLevelName(line.level).size()),
                 LogLevelName(line.level).data(), line.text.c_str());
}

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& CurrentSink() {
    static LogSink sink = DefaultSink;
    return sink;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogSink sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    if (sink) sink(LogLine{level, std::string(text)});
}

LogSink Log::SetSink(LogSink sink) {
    std::lock_guard lock(SinkMutex());
    LogSink previous = std::move(CurrentSink());
    CurrentSink() = sink ? std::move(sink) : LogSink(DefaultSink);
    return previous;
}

void Log::SetVerbose(bool verbose) { g_verbose = verbose; }

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](const LogLine& line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& l : lines_) n += l.level == level;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
