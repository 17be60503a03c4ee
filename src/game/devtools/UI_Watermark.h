#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/core/Singleton.h"

namespace engine {
class Text;
} // namespace engine

namespace TVX {

/// The build's date and number in a corner of the screen. This build shows none: a watermark removes itself as it is
/// made.
class UI_Watermark : public Singleton<UI_Watermark> {
public:
    static void Describe(Type<UI_Watermark>& type);

    /// The text that the revision file gives, or nothing when it cannot be read.
    std::optional<std::string> RevisionText() const;
    /// Writes the text, or hides the object when the file cannot be read.
    void ReadRevisionInfo();
    /// Writes the revision file with the time now.
    void OutputRevisionText() const;

private:
    void Awake() override;
    void Update() override;

    bool _confidentiality = false;
    Ref<Text> _text;
    std::tm _dateTime{};
    std::string _revisionNumber;
};

/// Reads the two lines of a revision file: a date and time, then a build number. Empty when the date is unreadable.
std::optional<std::pair<std::tm, std::string>> ParseRevision(std::string_view text);

} // namespace TVX
