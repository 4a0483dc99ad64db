/*
 * Checks how a JSON device profile becomes the settings the SDK layer runs on. Text goes through
 * ParseDeviceProfile and files through LoadDeviceProfile; both return either a profile or an error
 * text, so a test asserts success before it reads a field. The tests cover three things: values
 * left out fall back to defaults, ad units resolve through layers of settings, and bad input is
 * refused with a message that starts with the file name.
 */
#include "platform/sdk/device_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "tests/support/test_world.h"

using namespace engine;
using namespace engine::sdk;

namespace {

// Guards against drift between the shipped device.json and the defaults in the DeviceProfile
// struct: a change to one of the compared values has to be made in both places.
TEST(DeviceProfile, ShippedDefaultLoadsAndMatchesTheBuiltInDefaults) {
    auto loaded = LoadDeviceProfile(testing_support::ContentFolder() / "data" / "device.json");
    ASSERT_TRUE(loaded) << loaded.error();
    const DeviceProfile built_in;
    EXPECT_EQ(loaded->platform, built_in.platform);
    EXPECT_TRUE(loaded->online());
    EXPECT_EQ(loaded->consent.region, ConsentRegion::Other);
    EXPECT_EQ(loaded->ads.default_unit.fill, FillMode::Always);
    EXPECT_EQ(loaded->ads.default_unit.paid->value, built_in.ads.default_unit.paid->value);
    EXPECT_EQ(loaded->ads.default_unit.native.images, built_in.ads.default_unit.native.images);
    EXPECT_EQ(loaded->ads.adapters.size(), built_in.ads.adapters.size());
    EXPECT_EQ(loaded->firebase.dependency, firebase::DependencyStatus::Available);
    EXPECT_EQ(loaded->attribution.conversion_data, built_in.attribution.conversion_data);
    EXPECT_EQ(loaded->store.update_available, false);
    // Everything answers within a fraction of a second.
    EXPECT_LE(loaded->ads.default_unit.load_latency, 0.5);
    EXPECT_LE(loaded->consent.update_latency, 0.5);
    EXPECT_LE(loaded->remote_config.fetch_latency, 0.5);
}

TEST(DeviceProfile, ListedUnitsInheritTheDefaultUnitAndKeepTheirOwnFields) {
    auto profile = ParseDeviceProfile(R"({
        "ads": {
            "default_unit": { "load_latency": 2, "show": "skip" },
            "units": [ { "unit": "inter-1", "fill": "sequence", "sequence": [true, false] },
                       { "unit": "native-1", "native": { "star_rating": null, "icon": null } } ]
        }
    })",
                                      "p.json");
    ASSERT_TRUE(profile) << profile.error();
    // inter-1 sets only its fill and sequence, so the latency of 2 and the skip outcome must come
    // from default_unit.
    const AdUnitProfile& inter = profile->ads.Unit("inter-1");
    EXPECT_EQ(inter.fill, FillMode::Sequence);
    EXPECT_EQ(inter.load_latency, 2);
    EXPECT_EQ(inter.show, ShowOutcome::Skip);
    const AdUnitProfile& native = profile->ads.Unit("native-1");
    // A null in the JSON takes a value away instead of leaving the default. The rating becomes
    // NaN, which needs isnan because NaN never compares equal, and the icon becomes an empty
    // optional.
    EXPECT_TRUE(std::isnan(native.native.star_rating));
    EXPECT_FALSE(native.native.icon.has_value());
    EXPECT_EQ(profile->ads.Unit("unlisted").unit, "");
    EXPECT_EQ(profile->ads.Unit("unlisted").load_latency, 2);
}

// Settings go from the most specific down: the listed unit, then the entry for its format, then
// default_unit. native-1 gets alternate from its own entry, while native-2 gets never from the
// format and the latency of 2 from default_unit.
TEST(DeviceProfile, AFormatEntryAnswersForEveryUnitOfItsKindThatIsNotListed) {
    auto profile = ParseDeviceProfile(R"({
        "ads": {
            "default_unit": { "load_latency": 2 },
            "formats": { "native": { "fill": "never" }, "banner": { "paid": null } },
            "units": [ { "unit": "native-1", "fill": "alternate" } ]
        }
    })",
                                      "p.json");
    ASSERT_TRUE(profile) << profile.error();
    EXPECT_EQ(profile->ads.Unit("native-1", "native").fill, FillMode::Alternate);
    EXPECT_EQ(profile->ads.Unit("native-2", "native").fill, FillMode::Never);
    EXPECT_EQ(profile->ads.Unit("native-2", "native").load_latency, 2);
    EXPECT_FALSE(profile->ads.Unit("banner-1", "banner").paid);
    // No entry names interstitial, so default_unit answers; it leaves fill out, which keeps the
    // built-in always.
    EXPECT_EQ(profile->ads.Unit("inter-1", "interstitial").fill, FillMode::Always);
}

// A message is the file name, the path to the field, then the complaint. List positions count from
// 0, so the third unit is units[2], and a duplicate id is reported at its second appearance,
// units[1]. A root that is not an object is reported as profile, and text that is not JSON has no
// path at all.
TEST(DeviceProfile, ErrorsNameTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"ads": {"units": [{"unit": "a"}, {"unit": "b"}, {"unit": "c", "fill": "sometimes"}]}})",
         "device.json: ads.units[2].fill: expected one of always, never, alternate, probability, sequence"},
        {R"({"ads": {"units": [{"fill": "never"}]}})", "device.json: ads.units[0].unit: is required"},
        {R"({"ads": {"units": [{"unit": "a"}, {"unit": "a"}]}})",
         "device.json: ads.units[1].unit: duplicate unit id a"},
        {R"({"ads": {"default_unit": {"fil": "never"}}})", "device.json: ads.default_unit.fil: unknown field"},
        {R"({"ads": {"formats": {"video": {}}}})",
         "device.json: ads.formats.video: expected one of interstitial, rewarded, rewarded_interstitial, app_open, "
         "banner, native"},
        {R"({"ads": {"formats": {"native": {"unit": "a"}}}})", "device.json: ads.formats.native.unit: unknown field"},
        {R"({"ads": {"default_unit": {"load_latency": -1}}})",
         "device.json: ads.default_unit.load_latency: must be at least 0"},
        {R"({"ads": {"default_unit": {"probability": 2}}})",
         "device.json: ads.default_unit.probability: must be between 0 and 1"},
        {R"({"ads": {"default_unit": {"fill": "sequence"}}})",
         "device.json: ads.default_unit.sequence: needs at least one entry when fill is sequence"},
        {R"({"ads": {"default_unit": {"paid": {"micros": 1.5}}}})",
         "device.json: ads.default_unit.paid.micros: expected a whole number"},
        {R"({"ads": {"default_unit": {"native": {"images": [[0, 10]]}}}})",
         "device.json: ads.default_unit.native.images[0]: expected [width, height] with whole numbers from 1 to 8192"},
        {R"({"network": "wifi"})", "device.json: network: expected one of local, carrier, none"},
        {R"({"consent": {"region": "EEA"}})", "device.json: consent.region: expected one of other, eea"},
        {R"({"firebase": {"dependency": "available"}})",
         "device.json: firebase.dependency: expected one of Available,"},
        {R"({"remote_config": {"values": {"k": [1]}}})",
         "device.json: remote_config.values.k: expected a text, a number or true/false"},
        {R"({"store": {"review": {"request": "Error"}}})",
         "device.json: store.review.request: expected one of NoError,"},
        {R"({"screen": []})", "device.json: screen: expected an object"},
        {R"({"screen": {"width": 0}})", "device.json: screen.width: must be between 1 and"},
        {R"({"device": {"processor_mhz": -1}})", "device.json: device.processor_mhz: must be between 0 and"},
        {R"({"device": {"type": "Phone"}})", "device.json: device.type: expected one of Unknown, Handheld"},
        {R"({"device": {"cpu": 1}})", "device.json: device.cpu: unknown field"},
        {R"([1])", "device.json: profile: expected an object"},
        {R"({"ads": )", "device.json: not valid JSON: "},
    };
    for (const Case& c : cases) {
        auto profile = ParseDeviceProfile(c.json, "device.json");
        ASSERT_FALSE(profile) << c.json;
        // rfind with position 0 can match only at the start, so this is a prefix test. Entries may
        // therefore stop early: "expected one of Available," leaves the rest of the list open.
        EXPECT_EQ(profile.error().rfind(c.message, 0), 0u) << "got: " << profile.error() << "\nfor: " << c.json;
    }
}

TEST(DeviceProfile, ScreenAndHardwareFactsAreReadAndTheMachineIsUsedWithoutThem) {
    auto profile = ParseDeviceProfile(R"({
        "screen": { "width": 1080, "height": 2340 },
        "device": { "model": "Budget Phone", "type": "Handheld", "processor_mhz": 2000, "processor_count": 4 }
    })", "budget.json");
    ASSERT_TRUE(profile) << profile.error();
    EXPECT_EQ(profile->screen.width, 1080);
    EXPECT_EQ(profile->screen.height, 2340);
    ASSERT_TRUE(profile->device);
    EXPECT_EQ(profile->device->deviceModel, "Budget Phone");
    EXPECT_EQ(profile->device->deviceType, DeviceType::Handheld);
    EXPECT_EQ(profile->device->processorFrequency, 2000);
    EXPECT_EQ(profile->device->processorCount, 4);
    // Not given in the JSON, so it stays 0 even though the device section is present.
    EXPECT_EQ(profile->device->graphicsShaderLevel, 0);

    auto plain = ParseDeviceProfile("{}", "plain.json");
    ASSERT_TRUE(plain) << plain.error();
    // An empty optional tells a profile without a device section apart from one whose section
    // leaves fields at 0.
    EXPECT_FALSE(plain->device);
}

TEST(DeviceProfile, MissingFileIsReportedWithItsName) {
    testing_support::TempFolder folder;
    // The folder is new and nothing is written to it, so the file is missing. The error must begin
    // with the bare file name, not with the folder path.
    auto profile = LoadDeviceProfile(folder.path() / "slow.json");
    ASSERT_FALSE(profile);
    EXPECT_EQ(profile.error().rfind("slow.json: ", 0), 0u) << profile.error();
}

// Values keep the form they have in the JSON: the string 1e2 is not turned into 100, true becomes
// a word, and 800 gains no decimal point.
TEST(DeviceProfile, RemoteValuesAreKeptAsText) {
    auto profile =
        ParseDeviceProfile(R"({"remote_config": {"values": {"a": "1e2", "b": true, "c": 800, "d": 0.5}}})", "p.json");
    ASSERT_TRUE(profile) << profile.error();
    const auto& values = profile->remote_config.values;
    EXPECT_EQ(values.at("a"), "1e2");
    EXPECT_EQ(values.at("b"), "true");
    EXPECT_EQ(values.at("c"), "800");
    EXPECT_EQ(values.at("d"), "0.5");
}

}  // namespace
