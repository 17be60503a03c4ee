/*
 * Sends each message to the console and then to the subscribers, on the writing thread. One
 * Logbook, built on first use, holds the console logger and the listeners, and its mutex is held
 * for the whole of a write. Subscriptions add and remove the address of their own listener.
 */
#include "engine/base/Log.h"

#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {
namespace {

struct Logbook {
    Logbook() {
        console.set_pattern("%^%l%$: %v");
        console.set_level(spdlog::level::warn);
    }

    // Recursive, because a listener may itself write to the log or subscribe while the lock is
    // held.
    std::recursive_mutex mutex;
    spdlog::logger console{"afterbell", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<const LogSubscription::Listener*> listeners;
    bool notifying = false;
};

Logbook& TheLogbook() {
    static Logbook logbook;
    return logbook;
}

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    Logbook& book = TheLogbook();
    const std::scoped_lock lock(book.mutex);
    book.console.log(ConsoleLevel(level), message);
    // A message written by a listener stops here, after the console, which prevents endless
    // recursion.
    if (std::exchange(book.notifying, true)) return;
    // Walks by index, since a listener that subscribes may make the vector reallocate.
    for (size_t i = 0; i < book.listeners.size(); ++i) {
        try {
            (*book.listeners[i])(level, message);
        } catch (const std::exception& error) {
            // Goes straight to the console, and the remaining listeners still get the message.
            book.console.log(spdlog::level::err, error.what());
        }
    }
    book.notifying = false;
}

void Log::SetConsoleLevel(LogLevel level) {
    TheLogbook().console.set_level(ConsoleLevel(level));
}

LogSubscription::LogSubscription(Listener listener) : _listener(std::move(listener)) {
    const std::scoped_lock lock(TheLogbook().mutex);
    TheLogbook().listeners.push_back(&_listener);
}

LogSubscription::~LogSubscription() {
    const std::scoped_lock lock(TheLogbook().mutex);
    std::erase(TheLogbook().listeners, &_listener);
}

} // namespace engine
