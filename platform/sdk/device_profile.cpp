#include "platform/sdk/device_profile.h"

#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/sdk/admob_network.h"

namespace engine::sdk {

namespace {

using Json = nlohmann::json;

struct ProfileError {
    std::string message;
};

std::string Child(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string Item(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }

[[noreturn]] void Fail(const std::string& path, const std::string& problem) {
    throw ProfileError{path + ": " + problem};
}

template <class E>
using Names = std::vector<std::pair<std::string_view, E>>;

template <class E>
E ParseName(const Json& value, const std::string& path, const Names<E>& names) {
    if (value.is_string()) {
        for (const auto& [name, e] : names)
            if (value.get<std::string>() == name) return e;
    }
    std::string list;
    for (const auto& [name, e] : names) list += (list.empty() ? "" : ", ") + std::string(name);
    Fail(path, "expected one of " + list);
}

void RequireList(const Json& value, const std::string& path) {
    if (!value.is_array()) Fail(path, "expected a list");
}

// One JSON object read field by field; fields it does not know are errors.
class ObjectReader {
public:
    ObjectReader(const Json& value, std::string path, std::initializer_list<std::string_view> fields)
        : value_(value), path_(std::move(path)) {
        if (!value.is_object()) Fail(path_.empty() ? "profile" : path_, "expected an object");
        for (const auto& [key, v] : value.items()) {
            bool known = false;
            for (std::string_view f : fields) known = known || key == f;
            if (!known) Fail(Child(path_, key), "unknown field");
        }
    }

    const Json* Find(std::string_view key) const {
        auto it = value_.find(std::string(key));
        return it == value_.end() ? nullptr : &*it;
    }
    std::string Path(std::string_view key) const { return Child(path_, key); }
    const std::string& path() const { return path_; }

    void Number(std::string_view key, double& out, double min = -INFINITY, double max = INFINITY) const {
        const Json* v = Find(key);
        if (!v) return;
        if (!v->is_number()) Fail(Path(key), "expected a number");
        const double d = v->get<double>();
        if (d < min || d > max) Fail(Path(key), RangeText(min, max));
        out = d;
    }
    void Seconds(std::string_view key, double& out) const { Number(key, out, 0); }
    void Float(std::string_view key, float& out, double min) const {
        double d = out;
        Number(key, d, min);
        out = static_cast<float>(d);
    }
    template <class I>
    void Integer(std::string_view key, I& out, I min = std::numeric_limits<I>::min(),
                 I max = std::numeric_limits<I>::max()) const {
        const Json* v = Find(key);
        if (!v) return;
        if (!v->is_number_integer()) Fail(Path(key), "expected a whole number");
        if (v->is_number_unsigned()) {
            const auto u = v->get<uint64_t>();
            // JSON reads every non-negative number as unsigned, so the lower bound matters here too.
            if (u > static_cast<uint64_t>(max) || (min > 0 && u < static_cast<uint64_t>(min)))
                Fail(Path(key), RangeText(double(min), double(max)));
            out = static_cast<I>(u);
            return;
        }
        const auto i = v->get<int64_t>();
        if constexpr (std::is_unsigned_v<I>) {
            if (i < 0) Fail(Path(key), RangeText(double(min), double(max)));
        } else {
            if (i < static_cast<int64_t>(min) || i > static_cast<int64_t>(max))
                Fail(Path(key), RangeText(double(min), double(max)));
        }
        out = static_cast<I>(i);
    }
    void Bool(std::string_view key, bool& out) const {
        const Json* v = Find(key);
        if (!v) return;
        if (!v->is_boolean()) Fail(Path(key), "expected true or false");
        out = v->get<bool>();
    }
    void String(std::string_view key, std::string& out) const {
        const Json* v = Find(key);
        if (!v) return;
        if (!v->is_string()) Fail(Path(key), "expected a text");
        out = v->get<std::string>();
    }
    // A text, or null for none.
    void OptionalString(std::string_view key, std::optional<std::string>& out) const {
        const Json* v = Find(key);
        if (!v) return;
        if (v->is_null()) {
            out.reset();
            return;
        }
        if (!v->is_string()) Fail(Path(key), "expected a text or null");
        out = v->get<std::string>();
    }
    template <class E>
    void Enum(std::string_view key, E& out, const Names<E>& names) const {
        if (const Json* v = Find(key)) out = ParseName(*v, Path(key), names);
    }

private:
    static std::string RangeText(double min, double max) {
        auto num = [](double d) {
            std::string s = std::to_string(d);
            s.erase(s.find_last_not_of('0') + 1);
            if (!s.empty() && s.back() == '.') s.pop_back();
            return s;
        };
        if (std::isinf(max)) return "must be at least " + num(min);
        if (std::isinf(min)) return "must be at most " + num(max);
        return "must be between " + num(min) + " and " + num(max);
    }

    const Json& value_;
    std::string path_;
};

const Names<RuntimePlatform> kPlatforms = {{"Android", RuntimePlatform::Android},
                                           {"IPhonePlayer", RuntimePlatform::IPhonePlayer},
                                           {"LinuxPlayer", RuntimePlatform::LinuxPlayer},
                                           {"WindowsEditor", RuntimePlatform::WindowsEditor}};
const Names<NetworkReachability> kNetworks = {{"local", NetworkReachability::ReachableViaLocalAreaNetwork},
                                              {"carrier", NetworkReachability::ReachableViaCarrierDataNetwork},
                                              {"none", NetworkReachability::NotReachable}};
const Names<FillMode> kFills = {{"always", FillMode::Always},
                                {"never", FillMode::Never},
                                {"alternate", FillMode::Alternate},
                                {"probability", FillMode::Probability},
                                {"sequence", FillMode::Sequence}};
const Names<ShowOutcome> kShows = {
    {"complete", ShowOutcome::Complete}, {"skip", ShowOutcome::Skip}, {"fail", ShowOutcome::Fail}};
const Names<admob::PrecisionType> kPrecisions = {{"Unknown", admob::PrecisionType::Unknown},
                                                 {"Estimated", admob::PrecisionType::Estimated},
                                                 {"PublisherProvided", admob::PrecisionType::PublisherProvided},
                                                 {"Precise", admob::PrecisionType::Precise}};
const Names<admob::AdapterState> kAdapterStates = {{"Ready", admob::AdapterState::Ready},
                                                   {"NotReady", admob::AdapterState::NotReady}};
const Names<ConsentRegion> kRegions = {{"other", ConsentRegion::Other}, {"eea", ConsentRegion::EEA}};
const Names<ConsentAnswer> kAnswers = {
    {"accept", ConsentAnswer::Accept}, {"reject", ConsentAnswer::Reject}, {"dismiss", ConsentAnswer::Dismiss}};
const Names<FetchOutcome> kFetches = {
    {"success", FetchOutcome::Success}, {"error", FetchOutcome::Error}, {"throttled", FetchOutcome::Throttled}};
const Names<ConversionOutcome> kConversions = {{"success", ConversionOutcome::Success},
                                               {"failure", ConversionOutcome::Failure}};

// The names of an enum whose values run from 0 to `last`, as the service names them.
template <class E, class NameOf>
Names<E> NamesUpTo(E last, NameOf name_of) {
    Names<E> names;
    for (int i = 0; i <= static_cast<int>(last); ++i) {
        const auto value = static_cast<E>(i);
        names.emplace_back(name_of(value), value);
    }
    return names;
}

Names<firebase::DependencyStatus> DependencyNames() {
    return NamesUpTo(firebase::DependencyStatus::UnavailableOther, firebase::DependencyStatusName);
}

Names<store::ReviewErrorCode> ReviewErrorNames() {
    return NamesUpTo(store::ReviewErrorCode::ErrorLaunchingFlow, store::ReviewErrorCodeName);
}

Names<admob::AdFormat> AdFormatNames() { return NamesUpTo(admob::AdFormat::Native, admob::AdFormatName); }

// [width, height], both whole numbers above 0.
TextureSize ReadSize(const Json& value, const std::string& path) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() || !value[1].is_number_integer() ||
        value[0].get<int64_t>() < 1 || value[1].get<int64_t>() < 1 || value[0].get<int64_t>() > 8192 ||
        value[1].get<int64_t>() > 8192)
        Fail(path, "expected [width, height] with whole numbers from 1 to 8192");
    return {value[0].get<int>(), value[1].get<int>()};
}

void ReadOptionalSize(const ObjectReader& r, std::string_view key, std::optional<TextureSize>& out) {
    const Json* v = r.Find(key);
    if (!v) return;
    if (v->is_null())
        out.reset();
    else
        out = ReadSize(*v, r.Path(key));
}

void ReadNative(const Json& value, const std::string& path, NativeAssetsProfile& out) {
    ObjectReader r(value, path,
                   {"headline", "body", "call_to_action", "advertiser", "store", "price", "star_rating", "icon",
                    "adchoices", "images"});
    r.String("headline", out.headline);
    r.String("body", out.body);
    r.String("call_to_action", out.call_to_action);
    r.String("advertiser", out.advertiser);
    r.String("store", out.store);
    r.String("price", out.price);
    if (const Json* v = r.Find("star_rating")) {
        if (v->is_null())
            out.star_rating = std::numeric_limits<double>::quiet_NaN();
        else
            r.Number("star_rating", out.star_rating, 0, 5);
    }
    ReadOptionalSize(r, "icon", out.icon);
    ReadOptionalSize(r, "adchoices", out.adchoices);
    if (const Json* v = r.Find("images")) {
        RequireList(*v, r.Path("images"));
        out.images.clear();
        for (size_t i = 0; i < v->size(); ++i) out.images.push_back(ReadSize((*v)[i], Item(r.Path("images"), i)));
    }
}

void ReadAdError(const Json& value, const std::string& path, admob::AdError& out) {
    ObjectReader r(value, path, {"code", "message"});
    int code = out.GetCode();
    std::string message = out.GetMessage();
    r.Integer("code", code);
    r.String("message", message);
    out = admob::AdError(code, message);
}

void ReadPaid(const ObjectReader& unit, std::optional<admob::AdValue>& out) {
    const Json* v = unit.Find("paid");
    if (!v) return;
    if (v->is_null()) {
        out.reset();
        return;
    }
    admob::AdValue value = out.value_or(admob::AdValue{admob::PrecisionType::Estimated, 1000, "USD"});
    ObjectReader r(*v, unit.Path("paid"), {"micros", "currency", "precision"});
    r.Integer("micros", value.value);
    r.String("currency", value.currency_code);
    r.Enum("precision", value.precision, kPrecisions);
    out = value;
}

void ReadUnit(const Json& value, const std::string& path, bool listed, AdUnitProfile& unit) {
    std::initializer_list<std::string_view> fields = {
        "unit",     "fill",       "probability", "seed",  "sequence",    "load_latency", "error",  "show",
        "duration", "skip_after", "show_error",  "click", "click_after", "paid",         "reward", "native"};
    ObjectReader r(value, path, fields);
    if (listed) {
        if (!r.Find("unit")) Fail(r.Path("unit"), "is required");
        r.String("unit", unit.unit);
        if (unit.unit.empty()) Fail(r.Path("unit"), "must not be empty");
    } else if (r.Find("unit")) {
        Fail(r.Path("unit"), "unknown field");
    }
    r.Enum("fill", unit.fill, kFills);
    r.Number("probability", unit.probability, 0, 1);
    r.Integer("seed", unit.seed);
    if (const Json* v = r.Find("sequence")) {
        RequireList(*v, r.Path("sequence"));
        unit.sequence.clear();
        for (size_t i = 0; i < v->size(); ++i) {
            if (!(*v)[i].is_boolean()) Fail(Item(r.Path("sequence"), i), "expected true or false");
            unit.sequence.push_back((*v)[i].get<bool>());
        }
    }
    if (unit.fill == FillMode::Sequence && unit.sequence.empty())
        Fail(r.Path("sequence"), "needs at least one entry when fill is sequence");
    r.Seconds("load_latency", unit.load_latency);
    if (const Json* v = r.Find("error")) ReadAdError(*v, r.Path("error"), unit.no_fill_error);
    r.Enum("show", unit.show, kShows);
    r.Seconds("duration", unit.duration);
    r.Seconds("skip_after", unit.skip_after);
    r.String("show_error", unit.show_error);
    r.Bool("click", unit.click);
    r.Seconds("click_after", unit.click_after);
    ReadPaid(r, unit.paid);
    if (const Json* v = r.Find("reward")) {
        ObjectReader rr(*v, r.Path("reward"), {"type", "amount"});
        rr.String("type", unit.reward.type);
        rr.Number("amount", unit.reward.amount);
    }
    if (const Json* v = r.Find("native")) ReadNative(*v, r.Path("native"), unit.native);
}

void ReadAds(const Json& value, AdsProfile& ads) {
    ObjectReader r(value, "ads", {"init_latency", "adapters", "default_unit", "formats", "units"});
    r.Seconds("init_latency", ads.init_latency);
    if (const Json* v = r.Find("adapters")) {
        RequireList(*v, r.Path("adapters"));
        ads.adapters.clear();
        for (size_t i = 0; i < v->size(); ++i) {
            const std::string path = Item(r.Path("adapters"), i);
            ObjectReader a((*v)[i], path, {"name", "state", "description", "latency_ms"});
            AdapterProfile adapter;
            if (!a.Find("name")) Fail(a.Path("name"), "is required");
            a.String("name", adapter.name);
            a.Enum("state", adapter.state, kAdapterStates);
            a.String("description", adapter.description);
            a.Integer("latency_ms", adapter.latency_ms, 0);
            ads.adapters.push_back(std::move(adapter));
        }
    }
    if (const Json* v = r.Find("default_unit")) ReadUnit(*v, r.Path("default_unit"), false, ads.default_unit);
    if (const Json* v = r.Find("formats")) {
        if (!v->is_object()) Fail(r.Path("formats"), "expected an object");
        for (const auto& [name, entry] : v->items()) {
            const std::string path = Child(r.Path("formats"), name);
            ParseName(Json(name), path, AdFormatNames());
            AdUnitProfile unit = ads.default_unit;
            ReadUnit(entry, path, false, unit);
            ads.formats.insert_or_assign(name, std::move(unit));
        }
    }
    if (const Json* v = r.Find("units")) {
        RequireList(*v, r.Path("units"));
        ads.units.clear();
        for (size_t i = 0; i < v->size(); ++i) {
            AdUnitProfile unit = ads.default_unit;
            const std::string path = Item(r.Path("units"), i);
            ReadUnit((*v)[i], path, true, unit);
            for (const AdUnitProfile& earlier : ads.units)
                if (earlier.unit == unit.unit) Fail(Child(path, "unit"), "duplicate unit id " + unit.unit);
            ads.units.push_back(std::move(unit));
        }
    }
}

void ReadConsent(const Json& value, ConsentProfile& consent) {
    ObjectReader r(value, "consent",
                   {"region", "answer", "update_latency", "form_latency", "update_error", "form_error"});
    r.Enum("region", consent.region, kRegions);
    r.Enum("answer", consent.answer, kAnswers);
    r.Seconds("update_latency", consent.update_latency);
    r.Seconds("form_latency", consent.form_latency);
    r.OptionalString("update_error", consent.update_error);
    r.OptionalString("form_error", consent.form_error);
}

void ReadFirebase(const Json& value, FirebaseProfile& firebase) {
    ObjectReader r(value, "firebase", {"dependency", "check_latency", "defaults_latency"});
    r.Enum("dependency", firebase.dependency, DependencyNames());
    r.Seconds("check_latency", firebase.check_latency);
    r.Seconds("defaults_latency", firebase.defaults_latency);
}

// A remote value as the service keeps it: text.
std::string RemoteValueText(const Json& value, const std::string& path) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_number()) return value.dump();
    Fail(path, "expected a text, a number or true/false");
}

void ReadRemoteConfig(const Json& value, RemoteConfigProfile& remote) {
    ObjectReader r(value, "remote_config",
                   {"values", "fetch_latency", "fetch", "throttle_seconds", "activate_latency"});
    if (const Json* v = r.Find("values")) {
        if (!v->is_object()) Fail(r.Path("values"), "expected an object");
        remote.values.clear();
        for (const auto& [key, item] : v->items())
            remote.values[key] = RemoteValueText(item, Child(r.Path("values"), key));
    }
    r.Seconds("fetch_latency", remote.fetch_latency);
    r.Enum("fetch", remote.fetch, kFetches);
    r.Seconds("throttle_seconds", remote.throttle_seconds);
    r.Seconds("activate_latency", remote.activate_latency);
}

void ReadAttribution(const Json& value, AttributionProfile& attribution) {
    ObjectReader r(value, "attribution",
                   {"conversion", "conversion_data", "conversion_error", "latency", "tracking_answer_after", "dev_key"});
    r.Enum("conversion", attribution.conversion, kConversions);
    if (const Json* v = r.Find("conversion_data")) {
        if (!v->is_object()) Fail(r.Path("conversion_data"), "expected an object");
        attribution.conversion_data = v->dump();
    }
    r.String("conversion_error", attribution.conversion_error);
    r.Seconds("latency", attribution.latency);
    r.Seconds("tracking_answer_after", attribution.tracking_answer_after);
    r.String("dev_key", attribution.dev_key);
}

void ReadStore(const Json& value, StoreProfile& store) {
    ObjectReader r(value, "store", {"review", "update"});
    if (const Json* v = r.Find("review")) {
        ObjectReader rr(*v, r.Path("review"), {"request", "launch", "latency"});
        const auto names = ReviewErrorNames();
        rr.Enum("request", store.review_request, names);
        rr.Enum("launch", store.review_launch, names);
        rr.Seconds("latency", store.review_latency);
    }
    if (const Json* v = r.Find("update")) {
        ObjectReader ru(*v, r.Path("update"), {"available", "version_code", "latency"});
        ru.Bool("available", store.update_available);
        ru.Integer("version_code", store.update_version_code, 0);
        ru.Seconds("latency", store.update_latency);
    }
}

const Names<DeviceType> kDeviceTypes = {{"Unknown", DeviceType::Unknown},
                                         {"Handheld", DeviceType::Handheld},
                                         {"Console", DeviceType::Console},
                                         {"Desktop", DeviceType::Desktop}};

DeviceInfo ReadDevice(const Json& value) {
    DeviceInfo device;
    ObjectReader r(value, "device",
                   {"name", "model", "type", "processor_count", "processor_type", "processor_mhz", "graphics_name",
                    "graphics_type", "shader_level"});
    r.String("name", device.deviceName);
    r.String("model", device.deviceModel);
    r.Enum("type", device.deviceType, kDeviceTypes);
    r.Integer("processor_count", device.processorCount, 0);
    r.String("processor_type", device.processorType);
    r.Integer("processor_mhz", device.processorFrequency, 0);
    r.String("graphics_name", device.graphicsDeviceName);
    r.String("graphics_type", device.graphicsDeviceType);
    r.Integer("shader_level", device.graphicsShaderLevel, 0);
    return device;
}

DeviceProfile ReadProfile(const Json& root) {
    DeviceProfile profile;
    ObjectReader r(root, "",
                   {"description", "platform", "network", "screen", "device", "ads", "consent", "firebase", "remote_config",
                    "attribution", "store"});
    std::string description;
    r.String("description", description);
    r.Enum("platform", profile.platform, kPlatforms);
    r.Enum("network", profile.network, kNetworks);
    if (const Json* v = r.Find("screen")) {
        ObjectReader s(*v, "screen", {"width", "height", "scale", "safe_width_dp"});
        s.Integer("width", profile.screen.width, 1);
        s.Integer("height", profile.screen.height, 1);
        s.Float("scale", profile.screen.scale, 0);
        s.Integer("safe_width_dp", profile.screen.safe_width_dp, 0);
    }
    if (const Json* v = r.Find("device")) profile.device = ReadDevice(*v);
    if (const Json* v = r.Find("ads")) ReadAds(*v, profile.ads);
    if (const Json* v = r.Find("consent")) ReadConsent(*v, profile.consent);
    if (const Json* v = r.Find("firebase")) ReadFirebase(*v, profile.firebase);
    if (const Json* v = r.Find("remote_config")) ReadRemoteConfig(*v, profile.remote_config);
    if (const Json* v = r.Find("attribution")) ReadAttribution(*v, profile.attribution);
    if (const Json* v = r.Find("store")) ReadStore(*v, profile.store);
    return profile;
}

}  // namespace

const AdUnitProfile& AdsProfile::Unit(std::string_view unit_id, std::string_view format) const {
    for (const AdUnitProfile& unit : units)
        if (unit.unit == unit_id) return unit;
    if (auto it = formats.find(format); it != formats.end()) return it->second;
    return default_unit;
}

Result<DeviceProfile> ParseDeviceProfile(std::string_view json_text, std::string_view source) {
    const std::string name(source);
    Json root;
    try {
        root = Json::parse(json_text);
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        if (auto cut = what.find("] "); cut != std::string::npos) what = what.substr(cut + 2);
        return Result<DeviceProfile>::Fail(name + ": not valid JSON: " + what);
    }
    try {
        return ReadProfile(root);
    } catch (const ProfileError& e) {
        return Result<DeviceProfile>::Fail(name + ": " + e.message);
    }
}

Result<DeviceProfile> LoadDeviceProfile(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    auto text = ReadTextFile(path);
    if (!text) return Result<DeviceProfile>::Fail(name + ": " + text.error());
    return ParseDeviceProfile(*text, name);
}

}  // namespace engine::sdk
