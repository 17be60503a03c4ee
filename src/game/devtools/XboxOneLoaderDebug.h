#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "game/core/Game.h"

namespace engine {
class Text;
} // namespace engine

namespace TVX {

/// Shows the application's latest log lines on a text, for machines without a console.
class XboxOneLoaderDebug : public Component {
public:
    static void Describe(Type<XboxOneLoaderDebug>& type);

    static constexpr size_t kLinesShown = 22;

private:
    void Awake() override;

    void OnLog(std::string_view message);

    Ref<Text> _text;
    std::deque<std::string> _textQueue;
    std::optional<LogSubscription> _subscription;
};

} // namespace TVX
