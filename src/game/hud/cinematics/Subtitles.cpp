/*
 * Describes subtitle data to the type system and turns a clock into the text on screen. StartTrack
 * rewinds to before the first entry, and each later SetCurrentTime call compares the time with the
 * entry on show and with the one after it. The index only moves forward within a track, so entries
 * must be sorted by start time, and going back in time takes another StartTrack.
 */
#include "game/hud/cinematics/Subtitles.h"

#include "engine/types/Type.h"
#include "engine/ui/Text.h"
#include "game/core/localization/Localizer.h"

namespace TVX {

void SubtitleTrackEntry::Describe(Type<SubtitleTrackEntry>& type) {
    type.Field("id", &SubtitleTrackEntry::id)
        .Field("startTime", &SubtitleTrackEntry::startTime)
        .Field("endTime", &SubtitleTrackEntry::endTime)
        .Field("subtitleKey", &SubtitleTrackEntry::subtitleKey);
}

REGISTER_TYPE(SubtitleTrack);

void SubtitleTrack::Describe(Type<SubtitleTrack>& type) {
    type.Field("subtitleAsset", &SubtitleTrack::subtitleAsset).Field("subtitles", &SubtitleTrack::subtitles);
}

REGISTER_TYPE(UI_SubtitlePlayer);

void UI_SubtitlePlayer::Describe(Type<UI_SubtitlePlayer>& type) {
    type.Field("m_subtitleText", &UI_SubtitlePlayer::m_subtitleText)
        .Field("m_fontType", &UI_SubtitlePlayer::m_fontType);
}

void UI_SubtitlePlayer::StartTrack(Ref<SubtitleTrack> _subtitleTrack, float _currentTime) {
    // A null track makes later SetCurrentTime calls do nothing, but the text already on screen
    // stays until something clears it.
    m_currentTrack = _subtitleTrack;
    m_currentIndex = -1;
    if (m_currentTrack) SetCurrentTime(_currentTime);
}

void UI_SubtitlePlayer::SetCurrentTime(float _currentTime) {
    if (!m_currentTrack) return;
    const std::vector<SubtitleTrackEntry>& entries = m_currentTrack->subtitles;
    const auto shown = static_cast<size_t>(m_currentIndex);
    // Clearing comes before showing: with entries at 1–3 s and 3–5 s, a call at 3 s wipes the
    // first and then writes the second, which the other order would erase. The test for a negative
    // index guards the cast, as -1 turns into a huge size_t.
    if (m_currentIndex >= 0 && shown < entries.size() && _currentTime >= entries[shown].endTime) ClearSubtitleText();
    const auto next = static_cast<size_t>(m_currentIndex + 1);
    if (next < entries.size() && _currentTime >= entries[next].startTime) {
        SetSubtitleText(entries[next]);
        // Moves on even when there is no text object, so the index follows the time either way.
        ++m_currentIndex;
    }
}

void UI_SubtitlePlayer::ClearSubtitleText() {
    if (m_subtitleText) m_subtitleText->SetText("");
}

void UI_SubtitlePlayer::SetSubtitleText(const SubtitleTrackEntry& _entry) {
    if (!m_subtitleText) return;
    m_subtitleText->SetText(Localizer::instance()->GetTranslatedKey(_entry.subtitleKey, m_fontType, *m_subtitleText));
}

} // namespace TVX
