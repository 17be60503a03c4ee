#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"
#include "game/core/localization/FontType.h"
#include "game/core/localization/TextKey.h"

namespace engine {
class Text;
} // namespace engine

namespace TVX {

/// One timed line, in seconds from the start.
struct SubtitleTrackEntry {
    static void Describe(Type<SubtitleTrackEntry>& type);

    std::string id;
    float startTime = 0;
    float endTime = 0;
    TextKey subtitleKey;
};

/// A movie's subtitles, imported from their source file.
class SubtitleTrack : public Asset {
public:
    static void Describe(Type<SubtitleTrack>& type);

    /// The source file that the build imported them from.
    std::string subtitleAsset;
    std::vector<SubtitleTrackEntry> subtitles;
};

/// Shows a track's lines as the time passes, one new line per call at most.
class UI_SubtitlePlayer : public Component {
public:
    static void Describe(Type<UI_SubtitlePlayer>& type);

    void StartTrack(Ref<SubtitleTrack> _subtitleTrack, float _currentTime);
    void SetCurrentTime(float _currentTime);
    void ClearSubtitleText();
    void SetSubtitleText(const SubtitleTrackEntry& _entry);
    bool HasTrack() const { return m_currentTrack != nullptr; }

private:
    void Awake() override { ClearSubtitleText(); }

    Ref<Text> m_subtitleText;
    FontType m_fontType = FontType::KOMTXTB_BlackOutline;
    Ref<SubtitleTrack> m_currentTrack;
    int m_currentIndex = -1;
};

} // namespace TVX
