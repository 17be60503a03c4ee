#pragma once

#include "game/core/Singleton.h"

namespace TVX {

class Data_ChapterDatabase;
struct ChapterData;

/// Jumps a run forward to the start of a story chapter, granting at once what the chapters passed over would have
/// given, and loads the chapter's first scene.
class ChapterManager : public Singleton<ChapterManager> {
public:
    static void Describe(Type<ChapterManager>& type);

    /// Throws std::out_of_range for an index that the table lacks; refuses to go back.
    void SkipToChapter(int chapterIndex);
    static int GetCurrentChapterFromData() { return 0; }

    Ref<Data_ChapterDatabase> ChapterDatabase;
    /// The chapter the run is taken to be in. Only a skip changes it, and it is not saved.
    static inline int currentChapterIndex = 0;

private:
    struct Rewards {
        float money = 0;
        int xp = 0;
    };

    static void GrantChapter(const ChapterData& chapter, Rewards& rewards);
    static void GrantQuests(const ChapterData& chapter, Rewards& rewards);
    static void LearnMoves(const ChapterData& chapter);
    static void LoadStartingScene(const ChapterData& chapter);
};

} // namespace TVX
