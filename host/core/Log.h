#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class LogLevel { Info, Warning, Error };

struct LogRecord {
    LogLevel level;
    std::string message;

    bool operator==(const LogRecord&) const = default;
};

// The scene-wide log. Lines go to stderr as "info: ", "warning: ", "error: "
// unless a LogCapture is active, which takes them instead.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static std::string_view Prefix(LogLevel level);
};

// Collects every log line written while it lives (the newest live capture
// wins, whatever order captures end in), so tests can assert on exact
// messages. Main thread only.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogRecord>& Records() const { return records; }
    std::vector<std::string> Messages(LogLevel level) const;
    bool Contains(LogLevel level, std::string_view message) const;
    void Clear() { records.clear(); }

    // Also echo captured lines to stderr (handy while debugging a test).
    bool echo = false;

private:
    friend class Log;
    std::vector<LogRecord> records;
};

}  // namespace host
