#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The application log. Any thread may write; subscribers hear a message on the thread that wrote it.
namespace Log {

void Write(LogLevel level, std::string_view message);
/// Messages below this level reach subscribers but not the console. Starts at Warning.
void SetConsoleLevel(LogLevel level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Log

/// Hears every log message for as long as it lives, except those that a subscriber writes while listening.
class LogSubscription {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    explicit LogSubscription(Listener listener);
    ~LogSubscription();
    LogSubscription(const LogSubscription&) = delete;
    LogSubscription& operator=(const LogSubscription&) = delete;

private:
    Listener _listener;
};

} // namespace engine
