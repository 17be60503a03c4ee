/*
 * Runs the credits import on a text written to a temporary folder and checks how lines turn into
 * titled blocks, and that a text that is not there raises an error.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bake/driver/Job.h"
#include "engine/base/Files.h"
#include "import/CreditsImport.h"

namespace bake {
namespace {

TEST(CreditsImportTest, TitlesStartBlocksAndEveryOtherLineIsAName) {
    engine::TemporaryFolder content;
    // The text mixes both kinds of line ending, and no carriage return may be left in a title or
    // name. The line before the first title belongs to no block and is dropped, while the empty
    // line between the names is kept as an empty name.
    engine::WriteFileAtomically(content.Path() / "tables/credits/Credits.txt",
                                "A line before any title\n<Title>CREDITS_CAST\r\nRidoze\n\nZodir\n<Title>CREDITS_END");
    Job job(content.Path(), "tables/credits/Credits.txt");
    LoadCreditsText(job);
    const auto blocks = nlohmann::json::parse(job.Outputs().at("credits/Credits.assets"))["CreditsToShow"];

    ASSERT_EQ(blocks.size(), 2);
    EXPECT_EQ(blocks[0]["_titleText"], "CREDITS_CAST");
    EXPECT_EQ(blocks[0]["_namesByLine"], nlohmann::json({"Ridoze", "", "Zodir"}));
    EXPECT_EQ(blocks[1]["_titleText"], "CREDITS_END");
    EXPECT_TRUE(blocks[1]["_namesByLine"].empty());
}

TEST(CreditsImportTest, AMissingTextIsAnError) {
    engine::TemporaryFolder content;
    Job job(content.Path(), "tables/credits/CreditsJapan.txt");
    EXPECT_THROW(LoadCreditsText(job), std::runtime_error);
}

} // namespace
} // namespace bake
