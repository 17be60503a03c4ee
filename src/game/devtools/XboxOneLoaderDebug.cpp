#include "game/devtools/XboxOneLoaderDebug.h"

#include "engine/types/Type.h"
#include "engine/ui/Text.h"

namespace TVX {

REGISTER_TYPE(XboxOneLoaderDebug);

void XboxOneLoaderDebug::Describe(Type<XboxOneLoaderDebug>& type) {
    type.Field("_text", &XboxOneLoaderDebug::_text);
}

void XboxOneLoaderDebug::Awake() {
    _subscription.emplace([this](LogLevel, std::string_view message) { OnLog(message); });
}

void XboxOneLoaderDebug::OnLog(std::string_view message) {
    _textQueue.emplace_back(message);
    if (_textQueue.size() > kLinesShown) _textQueue.pop_front();
    std::string shown;
    for (const std::string& line : _textQueue) shown += line + "\n";
    if (_text) _text->SetText(shown);
}

} // namespace TVX
