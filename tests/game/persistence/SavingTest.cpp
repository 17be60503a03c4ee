/*
 * Tests the save file from request to disk: what is kept for each slot, when the write happens,
 * and what the game does with a file that is damaged, cannot be written or was being written when
 * the process died. A save is requested through SaveAll and written a little later, so the tests
 * let time pass before they read the file through OnDisk. Work that must survive a restart is done
 * in a separate process that shares the user folder, and the test then boots its own game on what
 * was left.
 */
#include <chrono>
#include <optional>
#include <random>
#include <thread>

#include <linux/capability.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/Assets.h"
#include "game/GameTest.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/persistence/save/SaveManager_Main.h"
#include "game/persistence/session/SaveNotices.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

/// Makes a folder and everything below it read-only until it goes out of scope. Root may write anywhere, so a test
/// run as root gives up that right for as long.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : _folder(std::move(folder)) {
        // Changing permissions takes ownership of the files or a right that SetOverride leaves
        // alone, so both steps still work after the override is given up.
        SetOverride(false);
        SetWritable(false);
    }
    ~ReadOnlyFolder() {
        SetOverride(true);
        SetWritable(true);
    }
    // A copy would make the folder writable again when it went away, while the first guard still
    // counted on it.
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    void SetWritable(bool writable) const {
        const auto options = writable ? fs::perm_options::add : fs::perm_options::remove;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_folder))
            fs::permissions(entry.path(), fs::perms::owner_write, options);
        // The iterator yields only what lies below the folder. The folder's own bit matters most,
        // because creating, renaming and deleting files in it depends on that bit and not on
        // theirs.
        fs::permissions(_folder, fs::perms::owner_write, options);
    }

    // Root passes permission checks through two capabilities, which are switched off and on here.
    // The change applies to the calling thread and is inherited by threads it starts later, so the
    // guard has to be made before Boot.
    static void SetOverride(bool allowed) {
        if (geteuid() != 0) return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
        ASSERT_EQ(syscall(SYS_capget, &header, sets.data()), 0);
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            // The sets are split into words of 32 bits. CAP_DAC_OVERRIDE is 1 and
            // CAP_DAC_READ_SEARCH is 2, so both fall in word 0, with the masks 2 and 4.
            const uint32_t bit = 1u << (capability % 32);
            uint32_t& effective = sets.at(static_cast<size_t>(capability / 32)).effective;
            // Only the effective set changes. The permitted set keeps the right, without which it
            // could not be taken up again.
            effective = allowed ? effective | bit : effective & ~bit;
        }
        ASSERT_EQ(syscall(SYS_capset, &header, sets.data()), 0);
    }

    fs::path _folder;
};

class SavingTest : public GameTest {
protected:
    static PersistentData& State() { return *PersistentData::Instance(); }
    static Ref<TVX_Event> Flag(const std::string& name) { return Assets::Load<TVX_Event>("flags/story/" + name); }

    fs::path File() const { return options.userFolder / "_savedata/savefile.sav"; }
    // Parses the file afresh on each call, and throws SaveError if it cannot be read as a save.
    SaveFileTable OnDisk() const { return SaveFileTable::FromBytes(ReadFile(File())); }

    // SaveAll only asks for the write, which waits on the game clock; the 0.2 seconds are there
    // for it to happen.
    void Save() {
        State().SaveAll(false);
        RunSeconds(0.2f);
    }

    // Leaves the front end, which matters to what a quit writes. The scene is empty, so nothing in
    // it adds to the save.
    void EnterARoom() {
        Write("scenes/World_9_Test.yaml", "objects: {}");
        Scenes::Load("World_9_Test");
        RunFrames();
    }

    /// Whether the player can walk, by the pad, in the room after detention: whether play goes on.
    bool PlaysInARoom() {
        EnterScene("World_1_Practice");
        RunSeconds(0.5f);
        const Ref<Player> player = PlayerManager::Instance()->PlayerOne();
        VirtualPad pad(0);
        return player && WalksWhenPushed(pad, *player);
    }

    /// Plays in another process, as PlayEarlierRun does, with the user folder read-only from before the boot until
    /// after the quit; what the quit logs must be about saving.
    void PlayInAReadOnlyFolder(const std::function<void()>& play) {
        const auto run = [&] {
            {
                // The inner block ends the guard before TearDown, which then finds a folder that
                // it can write to again. StopEngine is inside the block so that the quit's own
                // save meets the read-only folder too.
                const ReadOnlyFolder readOnly(options.userFolder);
                Boot();
                play();
                StopEngine();
                // Each also accepts an empty list, so a quit that logs nothing passes.
                EXPECT_THAT(TakeErrors(), Each(HasSubstr("could not be saved")));
            }
            TearDown();
            // Failures in the child would not reach the parent by themselves. They become exit
            // code 1, which ASSERT_EXIT rejects.
            std::_Exit(HasFailure());
        };
        ASSERT_EXIT(run(), ::testing::ExitedWithCode(0), "");
    }
};

TEST_F(SavingTest, ANewProcessFindsEachSlotAsItWasAndNothingOfTheOther) {
    PlayEarlierRun([this] {
        // The key prefix Slot_1 is also the beginning of Slot_11, so this pair would show a lookup
        // or a deletion that matched too much. The values follow from the slot, such as 2.5 and
        // 27.5 for the money.
        for (const int slot : {1, 11}) {
            ChooseSlot(slot);
            EventManager::instance()->CallEvent(Flag(slot == 1 ? "Act1Complete" : "Act2Complete"));
            TVX_Moments::RecordMoment(*SceneObject::Create(fmt::format("Crate{}", slot)));
            State().Money.Set(PlayerCharacters::Vadi, 2.5f * static_cast<float>(slot));
            State().AcquiredMoves.Get("Zodir")->push_back(fmt::format("Move{}", slot));
            State().PlayerRecruit.Set(0, {._Health = slot});
            State().SuccessfulParries.Set(0, 7);
            State().QuestInventory()->push_back({"Quest", InventoryItemTypes::Quest, MakeList({slot, 0})});
            GlobalSettings::instance()->SetVolumes(slot == 1 ? 0.25f : 0.5f, 1, 1);
            GlobalSettings::instance()->SetSubtitleLanguage(LocalizationLanguages::Korean);
            AchievementTracker::Instance()->SetAchievementPercentComplete(static_cast<AchievementList>(slot), 1);
            // The tracker holds the achievements in play; they reach the file only once they are
            // handed to the saved data.
            State().Achievements = AchievementTracker::Instance()->AllAchievements();
            Save();
        }
    });
    Boot();
    EXPECT_EQ(GlobalSettings::instance()->SubtitleLanguage(), LocalizationLanguages::Korean);
    // No slot is chosen yet. The language is already there because it is shared by all slots,
    // while the volume is still 1 because it belongs to a slot.
    EXPECT_EQ(GlobalSettings::instance()->Volumes().Music, 1);
    for (const int slot : {1, 11}) {
        ChooseSlot(slot);
        EXPECT_EQ(EventManager::instance()->GetEventTimesFired(Flag("Act1Complete")), slot == 1);
        EXPECT_THAT(*State().Moments(), ElementsAre(fmt::format("GameObject: Crate{} | Scene: MainMenu", slot)));
        EXPECT_EQ(State().Money.Get("Vadi"), 2.5f * static_cast<float>(slot));
        EXPECT_THAT(*State().AcquiredMoves.Get(1), ElementsAre(fmt::format("Move{}", slot)));
        EXPECT_THAT(*State().AcquiredMoves.Get(0), IsEmpty());
        EXPECT_EQ(State().PlayerRecruit.Get(0)._Health, slot);
        // The 7 set before the save does not come back: this count is not carried over from one
        // run to the next.
        EXPECT_EQ(State().SuccessfulParries.Get(0), 0);
        EXPECT_THAT(*State().QuestInventory()->at(0).AmountCollectedList, ElementsAre(slot, 0));
        EXPECT_EQ(GlobalSettings::instance()->Volumes().Music, slot == 1 ? 0.25f : 0.5f);
        EXPECT_EQ(AchievementTracker::Instance()->GetAchievementPercentComplete(AchievementList::DetentionNpcHit),
                  slot == 1);
    }

    // Slot 11 must outlive this, as the set of remaining slots shows.
    State().DeleteFileSlot(1);
    ChooseSlot(1);
    EXPECT_THAT(*State().Moments(), IsEmpty());
    EXPECT_EQ(AchievementTracker::Instance()->GetAchievementPercentComplete(AchievementList::DodgeballCatch), 0);
    EXPECT_EQ(SaveManager_Main::SlotsIn("savefile"), std::set{11});
}

TEST_F(SavingTest, TheWriteFollowsTheRequestInTheChosenClockAndOnlyWithASlot) {
    Boot();
    // The intro makes slot 0 current; this test starts from none.
    State().SetCurrentFileSlot(PersistentData::kNoSlot);
    Object listener;
    std::string heard;
    State().RegisterPreSaveAction(&listener, [&] { heard += "pre "; });
    State().RegisterPostSaveAction(&listener, [&] { heard += "post "; });
    State().OnSaveNotWritten.Add(&listener, [&] { heard += "none "; });
    Save();
    EXPECT_EQ(std::exchange(heard, {}), "pre none ");
    // The file exists but holds nothing, since a save without a slot only tells the listeners that
    // it was not written.
    EXPECT_EQ(fs::file_size(File()), 0);

    ChooseSlot(0);
    // With the game clock stopped, the save asked for with false has to wait, while the one asked
    // for with true is written in real time. Both announce themselves at once, hence two "pre" and
    // one "post" until the clock runs again.
    Time::SetScale(0);
    State().SaveAll(false);
    State().SaveAll(true);
    RunSeconds(1);
    EXPECT_EQ(std::exchange(heard, {}), "pre pre post ");
    Time::SetScale(1);
    RunSeconds(0.2f);
    EXPECT_EQ(std::exchange(heard, {}), "post ");

    // Deleting the files also leaves no slot current, so the next save is refused and does not
    // bring the file back.
    State().DeleteAllFiles();
    Save();
    EXPECT_EQ(heard, "pre none ");
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(SavingTest, QuittingWritesAtOnceInPlayButInTheFrontEndOnlyWhatWasRequested) {
    const auto quitWith = [this](uint32_t beaten, const std::function<void()>& before) {
        // Each call is a whole run of the game that ends by quitting, with nothing waiting for a
        // requested write.
        PlayEarlierRun([&] {
            ChooseSlot(0);
            State().BaddiesBeaten = beaten;
            before();
        });
        return OnDisk().Get<uint32_t>("Slot_0_saveKeySlotBaddiesBeaten");
    };
    EXPECT_EQ(quitWith(1, [this] { EnterARoom(); }), 1);
    // In the front end without a request the 2 is lost, and the file still holds the 1 of the run
    // before.
    EXPECT_EQ(quitWith(2, [] {}), 1);
    // The request has had no time to be carried out, so it is the quit that writes the 3.
    EXPECT_EQ(quitWith(3, [] { State().SaveAll(false); }), 3);
}

TEST_F(SavingTest, ARequestedSaveOutlastsAChangeOfSlot) {
    Boot();
    ChooseSlot(0);
    State().BossesClobbered = 3;
    State().SaveAll(false);
    // The slot changes before the write is due. The value must still go to slot 0, and slot 1 must
    // not inherit it.
    ChooseSlot(1);
    RunSeconds(0.25f);
    EXPECT_EQ(OnDisk().Get<uint32_t>("Slot_0_saveKeySlotBossesClobbered"), 3);
    EXPECT_EQ(OnDisk().Get<uint32_t>("Slot_1_saveKeySlotBossesClobbered"), 0);
}

TEST_F(SavingTest, WhatTheCreditsAwardOutlastsQuittingFromTheMainMenu) {
    PlayEarlierRun([this] {
        ChooseSlot(1);
        EnterARoom();
        Save();
        EnterScene("Credits");
        // The test asks for no save after this, and slot 0 is current by the time of the quit, so
        // the game itself has to get the award into slot 1.
        AchievementTracker::Instance()->SetAchievementPercentComplete(AchievementList::HardEnding, 1);
        EnterScene("MainMenu");
        ChooseSlot(0);
    });
    Boot();
    ChooseSlot(1);
    EXPECT_EQ(AchievementTracker::Instance()->GetAchievementPercentComplete(AchievementList::HardEnding), 1);
}

TEST_F(SavingTest, AnUnusableFileIsKeptAsideAndTheGameStartsAfresh) {
    SaveFileTable wrongKind;
    wrongKind.Set("Slot_2_saveKeySlotLevel", 1.5f);
    // Three kinds of damage: no save at all, a save cut off after 60 bytes, and one that is well
    // formed but holds a single float where the slot's levels should be a list.
    const std::string damaged[] = {"not a save", wrongKind.ToBytes().substr(0, 60), wrongKind.ToBytes()};
    for (const std::string& bytes : damaged) {
        WriteFileAtomically(File(), bytes);
        PlayEarlierRun([this] {
            EXPECT_TRUE(RunUntil([] { return GlobalSettings::instance()->FinishInit; }));
            EXPECT_TRUE(UI_CorruptSave::instance()->GetObject().ActiveSelf());
            UI_CorruptSave::instance()->Hide();
            RunSeconds(0.5f);
            ChooseSlot(2);
            Save();
        });
        EXPECT_TRUE(OnDisk().Has("Slot_2_saveKeySlotMoney"));
    }
    // The numbers count up from 1 in the order in which the files were met, and nothing kept
    // earlier is overwritten. File() returns a new path each time, so the suffix is added to that
    // copy alone.
    for (size_t i = 0; i < std::size(damaged); ++i)
        EXPECT_EQ(ReadFile(File() += fmt::format(".unreadable-{}", i + 1)), damaged[i]);
}

TEST_F(SavingTest, ShortArraysNullListsAndUnknownLanguagesAreMadeWhole) {
    SaveFileTable table;
    // A list with the single element 9. Setting index 3 later only works if loading has lengthened
    // it, giving 9, 0, 0, 4.
    table.Set("Slot_0_saveKeySlotLevel", std::make_shared<ArrayElements<int>>(1, 9));
    table.Set("Slot_0_saveKeySlotEquippedItems", MakeArray<SharedList<std::string>>(2));
    table.Set("Slot_0_saveKeySlotMoments", SharedList<std::string>());
    table.Set("Slot_0_saveKeySlotAchievements", MakeArray<Achievement>(3));
    table.Set("saveKeyGlobalSubtitleLanguage", 77);
    WriteFileAtomically(File(), table.ToBytes());
    Boot();
    ChooseSlot(0);
    State().Level.Set(3, 4);
    EXPECT_THAT(*State().Level.Array(), ElementsAre(9, 0, 0, 4));
    EXPECT_THAT(*State().EquippedItems.Get(0), IsEmpty());
    EXPECT_THAT(*State().Moments(), IsEmpty());
    EXPECT_EQ(State().Achievements->size(), 33);
    EXPECT_EQ(State().SubtitleLanguage(), LocalizationLanguages::English);
    // There are four characters, numbered from 0, and an unknown name turns into 4. Reading it
    // gives 0 and logs an error, the only one expected: mending the short and null lists is
    // silent.
    EXPECT_EQ(State().Level.Get("Nobody"), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Slot 4 is out of range")));
}

TEST_F(SavingTest, AFullDiskKeepsTheOldSaveAndTheNextSaveTriesAgain) {
    Boot();
    ChooseSlot(0);
    Save();
    State().BossesClobbered = 2;
    // The draft is written beside the save under this name. As a link to /dev/full it can be
    // opened, but every write to it fails for lack of space.
    fs::create_symlink("/dev/full", File() += ".tmp");
    Save();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
    // The fallback of 9 keeps an absent key from passing for the old value 0.
    EXPECT_EQ(OnDisk().Get<uint32_t>("Slot_0_saveKeySlotBossesClobbered", 9), 0);
    EXPECT_TRUE(PlaysInARoom());
    // This can only succeed if the link is no longer in the way, so the failed save must not leave
    // its draft to be reused.
    Save();
    EXPECT_EQ(OnDisk().Get<uint32_t>("Slot_0_saveKeySlotBossesClobbered"), 2);
}

TEST_F(SavingTest, InAReadOnlyUserFolderTheGamePlaysOnSaysWhyAndKeepsTheOldSave) {
    PlayEarlierRun([this] {
        ChooseSlot(0);
        State().BossesClobbered = 1;
        Save();
    });
    const std::string good = ReadFile(File());
    // A good save loads, and every later save is refused and logged.
    PlayInAReadOnlyFolder([this] {
        ChooseSlot(0);
        EXPECT_EQ(State().BossesClobbered, 1);
        EXPECT_TRUE(PlaysInARoom());
        State().BossesClobbered = 2;
        Save();
        // Taking the errors also clears them, so the check after the quit sees only what the quit
        // itself logs.
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_THAT(errors, Not(IsEmpty()));
        EXPECT_THAT(errors, Each(HasSubstr("could not be saved")));
    });
    EXPECT_EQ(ReadFile(File()), good);
    // An unreadable one cannot be put aside: the game says so once, starts afresh and writes nothing over it.
    WriteFileAtomically(File(), "not a save");
    PlayInAReadOnlyFolder([this] {
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be put aside")));
        UI_CorruptSave::instance()->Hide();
        ChooseSlot(0);
        EXPECT_EQ(State().BossesClobbered, 0);
        EXPECT_TRUE(PlaysInARoom());
        Save();
        // The game has given up saving over the unreadable file, so the request is dropped without
        // an error, unlike the refused writes above.
        EXPECT_THAT(TakeErrors(), IsEmpty());
    });
    EXPECT_EQ(ReadFile(File()), "not a save");
    EXPECT_FALSE(fs::exists(File() += ".unreadable-1"));
}

/// A real slot's save with one bit turned over, at a few places drawn at random.
std::vector<std::string> BitFlipped(const std::string& bytes, int count) {
    // A fixed seed makes the damage repeatable, so a failure can be run again. The bytes must not
    // be empty, or the upper bound below would wrap around.
    std::mt19937 dice(5);
    std::vector<std::string> damaged;
    for (int i = 0; i < count; ++i) {
        std::string copy = bytes;
        // The exclusive or with a single bit always changes the byte, so no copy equals the file
        // it came from.
        copy.at(std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(dice)) ^=
            static_cast<char>(1 << std::uniform_int_distribution(0, 7)(dice));
        damaged.push_back(std::move(copy));
    }
    return damaged;
}

TEST_F(SavingTest, AnEmptyOrBitFlippedFileStartsAGameThatPlaysAndAnUnreadableOneIsKept) {
    PlayEarlierRun([this] {
        ChooseSlot(0);
        EnterARoom();
        TVX_Moments::RecordMoment(*SceneObject::Create("Crate"));
        State().Level.Set(0, 4);
        Save();
    });
    std::vector<std::string> damaged = BitFlipped(ReadFile(File()), 6);
    damaged.insert(damaged.begin(), "");
    std::vector<std::string> unreadable;
    for (const std::string& bytes : damaged) {
        WriteFileAtomically(File(), bytes);
        bool refused = false;
        try {
            // Reads the bytes as the game would, to learn which files must be kept aside. An empty
            // file is left out whatever the reader says, since it holds nothing to keep.
            SaveFileTable::FromBytes(bytes);
        } catch (const SaveError&) {
            refused = !bytes.empty();
        }
        if (refused) unreadable.push_back(bytes);
        PlayEarlierRun([&] {
            // Some flips leave a file that still loads, and then there is no message to dismiss.
            if (UI_CorruptSave::instance()->GetObject().ActiveSelf()) UI_CorruptSave::instance()->Hide();
            ChooseSlot(2);
            EXPECT_TRUE(PlaysInARoom());
            Save();
        });
        EXPECT_TRUE(OnDisk().Has("Slot_2_saveKeySlotMoney"));
    }
    // A file that reads but holds a value that the game refuses is kept aside as well.
    std::vector<std::string> kept;
    // Stops at the first number without a file, so it relies on the numbering having no gaps.
    for (int number = 1; fs::exists(File() += fmt::format(".unreadable-{}", number)); ++number)
        kept.push_back(ReadFile(File() += fmt::format(".unreadable-{}", number)));
    // Every file that the reader refused must have been kept, and everything kept must be one of
    // the damaged files, byte for byte. Equality would be too strict, because the game may refuse
    // more than the reader does.
    for (const std::string& bytes : unreadable) EXPECT_THAT(kept, Contains(bytes));
    for (const std::string& bytes : kept) EXPECT_THAT(damaged, Contains(bytes));
    RecordProperty("refused_by_the_reader", static_cast<int>(unreadable.size()));
    RecordProperty("kept_aside", static_cast<int>(kept.size()));
}

/// When the save's draft was last written, if there is one. A kill between the draft's opening and its renaming
/// leaves one that was not there, or not written then, before that process started.
std::optional<fs::file_time_type> DraftWritten(const fs::path& file) {
    // With an error code the call does not throw, so an absent draft simply gives no time.
    std::error_code missing;
    const fs::file_time_type written = fs::last_write_time(fs::path(file) += ".tmp", missing);
    return missing ? std::nullopt : std::optional(written);
}

/// Writes the slot again and again, each time one step on, the way the game writes its save file, until it is killed.
[[noreturn]] void SaveForever(const fs::path& file, uint32_t from) try {
    for (uint32_t step = from;; ++step) {
        SaveFileTable table;
        table.Set("Slot_0_saveKeySlotBossesClobbered", step);
        const SharedList<std::string> moments = MakeList<std::string>();
        // As long as a played slot's list, so that a write takes a while.
        for (int i = 0; i < 500; ++i) moments->push_back(fmt::format("GameObject: Crate{} | Scene: Step{}", i, step));
        table.Set("Slot_0_saveKeySlotMoments", moments);
        WriteFileAtomically(file, table.ToBytes());
    }
} catch (const std::exception& error) {
    // An exception that left this function would send the forked child on through the test as a
    // second test process.
    fmt::print(stderr, "the writer stopped: {}\n", error.what());
    std::_Exit(1);
}

TEST_F(SavingTest, AProcessKilledWhileSavingLeavesAWholeSaveThatTheNextStartLoads) {
    std::mt19937 dice(11);
    uint32_t seen = 0;
    int killedMidWrite = 0;
    for (int kill = 0; kill < 200; ++kill) {
        // Taken before the fork, so that a draft left by an earlier kill is not counted again for
        // this one.
        const std::optional<fs::file_time_type> draft = DraftWritten(File());
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        // The writer goes on from the last step found on disk. With 5 there it starts at 6: killed
        // before that write is finished it leaves 5, and killed after three writes it leaves 8.
        if (writer == 0) SaveForever(File(), seen + 1);
        // The random pause spreads the kills over all stages of a write. The loop variable hides
        // the function kill, which is why the call below is qualified.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 100000)(dice)));
        ::kill(writer, SIGKILL);
        // Once the writer has been collected it can no longer touch the files, so what is read
        // next stays as it is.
        waitpid(writer, nullptr, 0);
        const std::optional<fs::file_time_type> left = DraftWritten(File());
        killedMidWrite += left && left != draft;
        // The first writers may die before they have finished a single save.
        if (!fs::exists(File())) continue;
        const SaveFileTable onDisk = OnDisk();
        const auto step = onDisk.Get<uint32_t>("Slot_0_saveKeySlotBossesClobbered");
        const SharedList<std::string> moments = onDisk.Get<SharedList<std::string>>("Slot_0_saveKeySlotMoments");
        // The step and the moments were written together, so a mix of two saves would show as a
        // wrong count or as a last moment that names another step.
        ASSERT_EQ(moments->size(), 500) << "kill " << kill;
        EXPECT_EQ(moments->back(), fmt::format("GameObject: Crate499 | Scene: Step{}", step)) << "kill " << kill;
        EXPECT_GE(step, seen);
        seen = step;
    }
    ASSERT_GT(seen, 0) << "no write ever finished";
    RecordProperty("kills_mid_write", killedMidWrite);
    RecordProperty("last_step", static_cast<int>(seen));
    Boot();
    ChooseSlot(0);
    EXPECT_EQ(State().BossesClobbered, seen);
    EXPECT_EQ(State().Moments()->size(), 500);
}

/// What one start of the game found in the slot it loaded.
struct LoadedSlot {
    uint32_t step = 0;
    uint32_t moments = 0;
    bool whole = false;
};

/// Each start of the game in a process of its own loads the slot, tells the test what it found, and saves one step
/// on, again and again, until it is killed: each step adds one moment and counts it, so that a whole save holds as many
/// moments as its count, the last of them named after it.
TEST_F(SavingTest, AGameKilledAtRandomMomentsWhileItSavesStartsEachTimeFromAWholeSave) {
    // Unlike the test above, this one kills the game itself, so its boot, its loading and its
    // delayed saves are all exposed to the kill.
    std::mt19937 dice(12);
    uint32_t seen = 0;
    int killedMidWrite = 0;
    for (int kill = 0; kill < 200; ++kill) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const std::optional<fs::file_time_type> draft = DraftWritten(File());
        const pid_t game = fork();
        ASSERT_NE(game, -1);
        // The child never leaves this block: it either exits with 1 or saves until it is killed.
        if (game == 0) {
            close(channel[0]);
            Boot();
            ChooseSlot(0);
            const SharedList<std::string>& moments = State().Moments();
            const uint32_t step = State().BossesClobbered;
            // Has to be worked out before the loop below changes both values. For step 3 there
            // must be three moments with Crate3 as the last; for step 0 there must be none.
            const bool whole =
                moments->size() == step && (step == 0 || moments->back() == fmt::format("Crate{}", step));
            const LoadedSlot found{step, static_cast<uint32_t>(moments->size()), whole};
            // The record is small enough for a pipe to pass on in one piece, so the parent reads
            // all of it or nothing.
            if (HasFailure() || write(channel[1], &found, sizeof found) != sizeof found) std::_Exit(1);
            for (uint32_t next = step + 1;; ++next) {
                State().BossesClobbered = next;
                State().AddMoment(fmt::format("Crate{}", next));
                Save();
            }
        }
        // The parent has to close its writing end. Otherwise a child that died before reporting
        // would leave the read below waiting for ever, where now it returns 0 and the start counts
        // as failed.
        close(channel[1]);
        LoadedSlot found;
        const bool started = read(channel[0], &found, sizeof found) == sizeof found;
        close(channel[0]);
        if (started)
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 300)(dice)));
        ::kill(game, SIGKILL);
        // Collected before any assertion, so that a failing test leaves no game running behind it.
        waitpid(game, nullptr, 0);
        ASSERT_TRUE(started) << "start " << kill << " did not come up";
        ASSERT_TRUE(found.whole) << "start " << kill << " loaded step " << found.step << " with " << found.moments
                                 << " moments";
        // The last start may have saved further steps before it was killed, so this one may find
        // more than that start loaded but never less.
        EXPECT_GE(found.step, seen) << "start " << kill << " went back to an older save";
        seen = found.step;
        const std::optional<fs::file_time_type> left = DraftWritten(File());
        killedMidWrite += left && left != draft;
    }
    EXPECT_GT(seen, 0u) << "no save was ever written";
    EXPECT_GT(killedMidWrite, 0) << "no kill came while a save was being written";
    RecordProperty("kills_mid_write", killedMidWrite);
    RecordProperty("last_step", static_cast<int>(seen));
    // The draft that a kill left behind is never taken for the save, and the next write replaces it.
    Boot();
    ChooseSlot(0);
    const uint32_t last = State().BossesClobbered;
    EXPECT_GE(last, seen);
    EXPECT_EQ(State().Moments()->size(), last);
    State().BossesClobbered = last + 1;
    Save();
    EXPECT_EQ(OnDisk().Get<uint32_t>("Slot_0_saveKeySlotBossesClobbered"), last + 1);
    // A finished save has renamed its draft, so none is left lying about.
    EXPECT_FALSE(fs::exists(File() += ".tmp"));
}

TEST_F(SavingTest, NewGamePlusKeepsTheCharactersAndTheCollections) {
    Boot();
    ChooseSlot(0);
    for (const char* name : {"ScaredyCat", "Act1Complete", "BeatenGame"})
        EventManager::instance()->CallEvent(Flag(name));
    for (const char* name : {"Crate", "ScaredyCatOnRoof"}) TVX_Moments::RecordMoment(*SceneObject::Create(name));
    SaveScene::Set("World_3_Mall", "DoorEast");
    State().UnlockBusStop("Mall");
    State().Level.Set(0, 12);

    State().ClearDataForNewGamePlus();
    Save();
    // Choosing the slot again brings back what was written, so the checks below cover the file and
    // not just the cleared memory.
    ChooseSlot(0);
    const auto named = [](const char* name) { return ::testing::Field(&EventSystemDataValue::EventName, name); };
    // Act1Complete is gone with the story. The two that stay are not in the order in which they
    // were raised.
    EXPECT_THAT(*State().EventSystemDataValues(), ElementsAre(named("BeatenGame"), named("ScaredyCat")));
    EXPECT_THAT(*State().Moments(), ElementsAre(HasSubstr("ScaredyCatOnRoof")));
    // The two strings joined are empty only if neither the scene nor the door was kept.
    EXPECT_EQ(SaveScene::Get() + SaveScene::GetDoor(), "");
    EXPECT_EQ(State().GetNumberOfUnlockedBusStops(), 0);
    EXPECT_EQ(State().Level.Get(0), 12);
}

TEST_F(SavingTest, ARecruitWithoutAVariantCountsAsItsFirstOne) {
    Boot();
    EXPECT_TRUE(State().UnlockRecruit(EnemyClassType::Cyborg, CharacterVariationTypes::Variation1));
    // The answer is true only for a new unlock. None is taken as Variation1, which is already
    // unlocked, so this is false, and Variation2 stays locked.
    EXPECT_FALSE(State().UnlockRecruit(EnemyClassType::Cyborg, CharacterVariationTypes::None));
    EXPECT_FALSE(State().IsRecruitUnlocked(EnemyClassType::Cyborg, CharacterVariationTypes::Variation2));
}

} // namespace
} // namespace TVX
