/*
 * Sends each log line to the newest live LogCapture or, when there is none, to stderr. Info,
 * Warning and Error all go through Write, which finds the capture at the back of a shared list. A
 * capture registers its own address when constructed and takes it out when destroyed, so Write
 * does not reach one that is gone.
 */
#include "host/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace host {

namespace {
// Every live capture, oldest first; the newest takes the lines. Captures may
// end in any order, so each one takes only itself out.
std::vector<LogCapture*>& LiveCaptures() {
    // Built on the first call, so a capture or log line during static initialisation already finds
    // a valid list.
    static std::vector<LogCapture*> live;
    return live;
}
}  // namespace

std::string_view Log::Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info: ";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

void Log::Write(LogLevel level, std::string_view message) {
    bool toStderr = true;
    if (!LiveCaptures().empty()) {
        LogCapture& capture = *LiveCaptures().back();
        capture.records.push_back({level, std::string(message)});
        toStderr = capture.echo;
    }
    if (toStderr) {
        std::string line(Prefix(level));
        line.append(message);
        line.push_back('\n');
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

LogCapture::LogCapture() {
    LiveCaptures().push_back(this);
}

LogCapture::~LogCapture() {
    auto& live = LiveCaptures();
    // The constructor added this pointer and copying is deleted, so find succeeds; erasing end()
    // would be undefined.
    live.erase(std::find(live.begin(), live.end(), this));
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& r : records)
        if (r.level == level) out.push_back(r.message);
    return out;
}

bool LogCapture::Contains(LogLevel level, std::string_view message) const {
    for (const auto& r : records)
        if (r.level == level && r.message == message) return true;
    return false;
}

}  // namespace host
