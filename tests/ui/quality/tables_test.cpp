// The quality-tier and screen-ratio tables: the shipped ones load, and a broken one is refused with
// its file, entry and rule.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/data_table.h"
#include "tests/support/test_world.h"
#include "ui/quality/quality_tiers.h"
#include "ui/quality/screen_ratio_table.h"

namespace {

using QuavGame::Ultilities::GameQuality;
using QuavGame::Ultilities::QualityTiers;

// Reads the real content files, so an edit to them that breaks a rule or moves one of these values
// fails here.
TEST(QualityTables, TheShippedTablesLoad) {
    const auto data = testing_support::ContentFolder() / "data";
    const QualityTiers tiers = QualityTiers::Load(data / "quality.json");
    EXPECT_EQ(tiers[GameQuality::Low].targetFrameRate, 30);
    EXPECT_TRUE(tiers[GameQuality::High].hdr);
    const ScreenRatioTable ratios = ScreenRatioTable::Load(data / "screen_ratios.json");
    // An ASSERT, because rows[1] below must not be read from a shorter table.
    ASSERT_EQ(ratios.rows.size(), 4u);
    EXPECT_EQ(ratios.rows[1].name, "15:9");
    EXPECT_FLOAT_EQ(ratios.rows[1].scale, 0.4f);
}

// Each case breaks one rule and expects a TableError carrying the file, the path of the entry and
// the rule text. The texts are compared in full, so rewording a message means changing it here
// too.
TEST(QualityTables, BrokenTablesNameTheFileTheEntryAndTheRule) {
    struct Case {
        std::string json, entry, rule;
        bool tiers;
    };
    const std::string row = R"({"name": "Medium", "hdr": false})";
    // Builds a list of four tiers in which only the first entry varies, so the count is right and
    // the fault lies in tiers[0].
    const auto four = [&](const std::string& first) {
        return R"({"tiers": [)" + first + "," + row + R"(, {"name": "High", "hdr": true}, {"name": "Ultra", "hdr": true}]})";
    };
    // A fault of the whole list is reported under its owner, as in "QualityManager.tiers", and a
    // fault of one row under its index. For the order rule the later row is named: 18:9 is 2.0 and
    // 16:9 is 1.78, so row 1 is refused for being narrower than row 0.
    const Case cases[] = {
        {R"({"tiers": []})", "QualityManager.tiers", "must hold the four tiers Low, Medium, High, Ultra", true},
        {four(R"({"name": "Ultra", "hdr": true})"), "tiers[0].name", "must be \"Low\" (tiers are in tier order)", true},
        {four(R"({"name": "Low", "hdr": false, "renderScale": 0})"), "tiers[0].renderScale", "must be between 0.1 and 2", true},
        {four(R"({"name": "Low", "hdr": false, "targetFrameRate": 0})"), "tiers[0].targetFrameRate", "must be at least 1", true},
        {four(R"({"name": "Low"})"), "tiers[0].hdr", "is missing", true},
        {R"({"deviceScreenRatioScales": []})", "ScreenUtils.deviceScreenRatioScales", "must hold at least one row", false},
        {R"({"deviceScreenRatioScales": [{"ratio": [16, 0], "scale": 0}]})", "deviceScreenRatioScales[0].ratio",
         "must be two whole numbers from 1 to 1000", false},
        {R"({"deviceScreenRatioScales": [{"ratio": [16, 9], "scale": 1.5}]})", "deviceScreenRatioScales[0].scale",
         "must be between 0 and 1", false},
        {R"({"deviceScreenRatioScales": [{"ratio": [18, 9], "scale": 0}, {"ratio": [16, 9], "scale": 0}]})",
         "deviceScreenRatioScales[1].ratio", "must be wider than the row before (rows are in ascending ratio)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Just a label handed to Parse with the text; it has to come back in e.file().
        const std::string file = c.tiers ? "quality.json" : "screen_ratios.json";
        try {
            // Inside the try, so a TableError from reading the JSON is checked in the same way as
            // one from the table's own rules.
            const engine::DataTable table = engine::DataTable::Parse(file, c.json);
            if (c.tiers) QualityTiers::Parse(table);
            else ScreenRatioTable::Parse(table);
            // Reached only when nothing was thrown, which means the broken table was taken as
            // valid.
            ADD_FAILURE() << "accepted";
        } catch (const engine::TableError& e) {
            EXPECT_EQ(e.file(), file);
            EXPECT_EQ(e.entry(), c.entry);
            EXPECT_EQ(e.rule(), c.rule);
        }
    }
}

}  // namespace
