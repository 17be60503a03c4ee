/*
 * Turns the command line into settings and one chosen mode, plays that mode on a Playtest and
 * prints the outcome as one line of JSON. Parsing only fills the settings and stores the mode; the
 * game is built afterwards, in Run. The report's ok field also decides the exit code, so a caller
 * can read either one.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "playtest/BenchMode.h"
#include "playtest/BossMode.h"
#include "playtest/CampaignMode.h"
#include "playtest/CheckMode.h"
#include "playtest/CityWalk.h"
#include "playtest/MonkeyMode.h"
#include "playtest/ScriptMode.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

using Mode = std::function<void(Playtest&)>;

// What a mode throws is logged and goes no further, so Finish still runs and a report still comes
// back. An exception from building the Playtest itself is not caught here and reaches main.
Json Run(const Settings& settings, const Mode& mode) {
    Playtest game(settings);
    try {
        mode(game);
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error, error.what());
    }
    return game.Finish();
}

void AddGalleryOptions(CLI::App& gallery, GallerySettings& settings) {
    gallery.add_option("DIR", settings.folder)->required();
    gallery.add_option("--only", settings.only, "One set of pictures, such as rooms");
    // Each use takes a single value, so in "--language Korean pictures" the second word is left
    // over for DIR.
    gallery.add_option("--language", settings.languages, "A language of the screens, such as Korean, or all")
        ->allow_extra_args(false);
}

/// What a boss run can be told: the fight, the players, and how it is played and watched.
void AddBossOptions(CLI::App& mode, BossSettings& boss) {
    mode.add_option("NAME", boss.name, "The boss, such as Dezoda")->required();
    // The range includes both ends. A value of 0 or 3 fails the parse, so no game is built for it.
    mode.add_option("--players", boss.players, "One or two players")->check(CLI::Range(1, 2));
    mode.add_flag("--assist", boss.assist, "Keep the bots at full health");
    mode.add_flag("--hard", boss.hard, "Play the fight on the hard difficulty");
    mode.add_flag("--trace", boss.trace, "Print the fighters once a second, and each blow a player takes, to stderr");
    mode.add_option("--shots", boss.shots, "A folder for a picture every half second from the defeat until the exit");
    // Zero and negative limits are refused while parsing.
    mode.add_option("--minutes", boss.minutes, "Game minutes before the fight counts as stuck")
        ->check(CLI::PositiveNumber);
}

/// What a campaign can be told: who plays, how far, and what it keeps of the run.
void AddCampaignOptions(CLI::App& mode, CampaignSettings& campaign) {
    mode.add_option("--players", campaign.players, "One or two players")->check(CLI::Range(1, 2));
    mode.add_option("--character", campaign.character, "Player one's character, such as Zodir");
    mode.add_flag("--hard", campaign.hard, "Choose the hard difficulty");
    mode.add_flag("--friendly-fire", campaign.friendlyFire, "Switch friendly fire on at the mode select");
    mode.add_option("--until", campaign.until, "Stop on reaching this scene");
    // The parser takes the flags of this mode in any combination; no flag here demands or excludes
    // another.
    mode.add_flag("--restart-each-act", campaign.restartEachAct,
                  "Quit after each act and play the next in a new process, from the save");
    mode.add_flag("--one-act", campaign.oneAct, "Play from the save until the next act is complete");
    mode.add_flag("--bonus", campaign.bonus,
                  "After the first ending, play on through the bonus fight to the credits again");
    mode.add_flag("--new-game-plus", campaign.newGamePlus,
                  "Start new game plus where the file screen offers it, and play it to the credits");
    mode.add_flag("--complete", campaign.complete,
                  "After both endings, play on from the slot for what completion still lacks");
    mode.add_flag("--everyone", campaign.everyone,
                  "With --complete, play the errands again as each of the other characters");
    mode.add_flag("--trace-frames", campaign.traceFrames, "Print each frame's fighters to stderr");
    mode.add_option("--minutes", campaign.minutes, "Game minutes before the run counts as stuck")
        ->check(CLI::PositiveNumber);
    mode.add_option("--shots", campaign.shots,
                    "A folder for a picture of each room as it comes up and one every five seconds");
}

/// What a walk can be told: who walks, and where a walk that goes on in a new process stands.
void AddWalkOptions(CLI::App& mode, WalkSettings& walk) {
    mode.add_option("--players", walk.players, "One or two players")->check(CLI::Range(1, 2));
    mode.add_option("--character", walk.character, "Player one's character, such as Zodir");
    mode.add_option("--stop-after", walk.stopAfterDoors, "Quit after going through this many doors");
    mode.add_option("--restart-after", walk.restartAfterDoors,
                    "Walk this many doors, then go on in a new process from the save");
    // A continued walk is told its past through this option and --start. One room goes with each
    // use.
    mode.add_option("--visited", walk.visited, "A room that an earlier process of the walk has been in")
        ->allow_extra_args(false);
    mode.add_option("--start", walk.start, "The room that an earlier process of the walk started from");
    mode.add_option("--minutes", walk.minutes, "Game minutes before the walk counts as stuck")
        ->check(CLI::PositiveNumber);
}

void AddMonkeyOptions(CLI::App& mode, MonkeySettings& monkey) {
    mode.add_option("--minutes", monkey.minutes, "Game minutes in all")->check(CLI::PositiveNumber);
    mode.add_option("--players", monkey.players, "One or two players")->check(CLI::Range(1, 2));
    mode.add_option("--scene", monkey.scene, "Only this scene");
}

// Settings and mode options live in this function because the options write to them and the modes
// read them by reference. Run is called from here, so they outlive the game.
Json Main(int argc, char** argv) {
    CLI::App app("Runs Afterbell without a window. The last line of output is a JSON report.");
    // Exactly one mode must be named. Fallthrough lets the common options stand after the mode
    // too, as in "check --seed 7"; subcommands inherit it when they are added, so it has to be set
    // before the first addMode.
    app.require_subcommand(1)->fallthrough();

    Settings settings;
    app.add_option("--seed", settings.seed, "Seed of the random stream");
    app.add_option("--data-dir", settings.userFolder, "The user folder; a fresh temporary one by default");
    app.add_option("--content", settings.content, "A folder of more content, laid over the game's")
        ->allow_extra_args(false);
    app.add_option("--bare-scene", settings.bareScene, "Start in this scene alone, without the game's start-up");
    app.add_option("--width", settings.screenSize.x, "Screen width in pixels")->check(CLI::Range(1, 8192));
    app.add_option("--height", settings.screenSize.y, "Screen height in pixels")->check(CLI::Range(1, 8192));
    // The callback fires during the parse, so the log level is already set when Run builds the
    // game.
    app.add_flag_callback(
        "--verbose", [] { Log::SetConsoleLevel(LogLevel::Info); }, "Print every log message");
    // Empty until a subcommand's callback fills it; since a mode is required, a successful parse
    // leaves it set.
    Mode chosen;
    // The callback keeps its own copy of the mode and merely stores it when the subcommand is
    // parsed. Running it there would start the game from inside the parser. The subcommand is
    // returned so that the caller can hang further options on it.
    const auto addMode = [&](const char* name, const char* description, const Mode& mode) {
        return app.add_subcommand(name, description)->callback([&chosen, mode] { chosen = mode; });
    };
    std::filesystem::path path;
    addMode("check", "Load all content and resolve everything that it names", RunCheck);
    // The path is captured by reference and is still empty at this point. The parse fills it
    // before the mode reads it, so a capture by value would hand RunScript an empty path.
    addMode("script", "Run a file of commands from a cold boot", [&](Playtest& game) { RunScript(game, path); })
        ->add_option("FILE", path)
        ->required();
    // The same object goes to the options, which write it, and to the mode, which reads it later.
    // The boss, campaign, walk and monkey settings follow this pattern.
    GallerySettings pictures;
    AddGalleryOptions(*addMode("gallery", "Save pictures of the rooms, fighters and screens",
                               [&](Playtest& game) { RunGallery(game, pictures); }),
                      pictures);
    addMode("bench", "Measure the budgeted figures", RunBench);
    BossSettings boss;
    AddBossOptions(*addMode("boss", "Win a boss fight with bots and leave by its exit",
                            [&](Playtest& game) { RunBoss(game, boss); }),
                   boss);
    CampaignSettings campaign;
    AddCampaignOptions(*addMode("campaign", "Play the game from a cold boot to the credits by pad",
                                [&](Playtest& game) { RunCampaign(game, campaign); }),
                       campaign);
    WalkSettings walk;
    AddWalkOptions(*addMode("walk", "From the save, walk every room of the city by its doors and come back by bus",
                            [&](Playtest& game) { RunWalk(game, walk); }),
                   walk);
    MonkeySettings monkey;
    AddMonkeyOptions(*addMode("monkey", "Press random buttons in every scene in turn",
                              [&](Playtest& game) { RunMonkey(game, monkey); }),
                     monkey);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but with a success code. exit prints
        // the help or the error and returns the code, so "--help" reports ok as true and a missing
        // mode reports it as false. Neither builds a game.
        return {{"ok", app.exit(error) == EXIT_SUCCESS}};
    }
    return Run(settings, chosen);
}

} // namespace
} // namespace playtest

int main(int argc, char** argv) {
    playtest::Json report;
    try {
        report = playtest::Main(argc, argv);
    } catch (const std::exception& error) {
        // Reached by exceptions that Run did not catch, such as one from building the game. The
        // nested braces make failures an array that holds one object with the key problem.
        report = {{"ok", false}, {"failures", {{{"problem", error.what()}}}}};
    }
    // An indent of -1 keeps the report on one line, which callers rely on to find it as the last
    // line of output. Invalid UTF-8, which an error text may carry, is replaced; the default
    // handler would throw here, outside the try block.
    fmt::print("{}\n", report.dump(-1, ' ', false, playtest::Json::error_handler_t::replace));
    // Indexing a missing key yields null, which is not equal to true, so a report without ok
    // counts as a failure.
    return report["ok"] == true ? EXIT_SUCCESS : EXIT_FAILURE;
}
