#pragma once

#include <ctime>
#include <deque>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "game/core/Singleton.h"

namespace engine {
class Canvas;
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

/// Keeps a camera canvas on whichever camera is the main one, across scene loads.
class UI_Debug_CanvasUseMainCamera : public Component {
public:
    static void Describe(Type<UI_Debug_CanvasUseMainCamera>& type);
    static Ref<UI_Debug_CanvasUseMainCamera> Instance() { return s_instance; }

private:
    void OnEnable() override { s_instance = this; }
    void Start() override;
    void OnDestroy() override;

    void OnSceneLoaded(const std::string& name, LoadMode mode);
    void UseMainCamera();

    static inline Ref<UI_Debug_CanvasUseMainCamera> s_instance;
    Ref<Canvas> _canvas;
};

/// Reads the two lines of a revision file: a date and time, then a build number. Empty when the date is unreadable.
std::optional<std::pair<std::tm, std::string>> ParseRevision(std::string_view text);

} // namespace TVX
