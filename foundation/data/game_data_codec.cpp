#include "foundation/data/game_data_codec.h"

#include <optional>
#include <string>

#include "foundation/records/record_members.h"
#include "platform/formats/nrbf_builder.h"
#include "platform/formats/nrbf_members.h"

namespace Base {

namespace nrbf = engine::nrbf;

namespace {

const std::string& Library() {
    static const std::string library(kGameLibrary);
    return library;
}

// Adds each visited field to a class under construction.
class GraphWriter {
public:
    GraphWriter(nrbf::GraphBuilder& graph, nrbf::ClassBuilder& target) : graph_(graph), target_(target) {}

    template <class T>
        requires std::is_arithmetic_v<T>
    void operator()(std::string_view name, const T& value) {
        target_.Add(std::string(name), nrbf::Primitive(value));
    }
    void operator()(std::string_view name, const std::string& value) { target_.AddString(std::string(name), value); }
    void operator()(std::string_view name, const CurrencyType& value) {
        nrbf::Object& boxed =
            graph_.Struct("CurrencyType", Library()).Add("value__", static_cast<int32_t>(value)).Instance();
        target_.Add(std::string(name), boxed);
    }
    void operator()(std::string_view name, const LevelData& value) {
        nrbf::ClassBuilder level = graph_.Class("LevelData", Library());
        RecordMembers::OfLevelData(value, GraphWriter(graph_, level));
        target_.Add(std::string(name), level.Instance());
    }

private:
    nrbf::GraphBuilder& graph_;
    nrbf::ClassBuilder& target_;
};

// Reads each visited field from a class instance; the first failure is kept and ends the reading.
class GraphReader {
public:
    explicit GraphReader(const nrbf::ClassObject& source) : members_(source) {}

    template <class T>
        requires std::is_arithmetic_v<T>
    void operator()(std::string_view name, T& field) {
        if (failed()) return;
        engine::Result<T, nrbf::Error> value = members_.Get<T>(name);
        if (!value) return Fail(value.error());
        field = *value;
    }
    void operator()(std::string_view name, std::string& field) {
        if (failed()) return;
        engine::Result<std::optional<std::string>, nrbf::Error> value = members_.String(name);
        if (!value) return Fail(value.error());
        field = value->value_or("");
    }
    void operator()(std::string_view name, CurrencyType& field) {
        if (failed()) return;
        const nrbf::ClassObject* boxed = Required(name, "CurrencyType");
        if (!boxed) return;
        engine::Result<int32_t, nrbf::Error> value = nrbf::MemberReader(*boxed).Get<int32_t>("value__");
        if (!value) return Fail(value.error());
        field = static_cast<CurrencyType>(*value);
    }
    void operator()(std::string_view name, LevelData& field) {
        if (failed()) return;
        const nrbf::ClassObject* level = Required(name, "LevelData");
        if (!level) return;
        GraphReader inner(*level);
        RecordMembers::OfLevelData(field, inner);
        if (inner.error) Fail(*inner.error);
    }

    // A class member of the one allowed class, not null.
    const nrbf::ClassObject* Required(std::string_view name, const char* className) {
        const nrbf::AllowList allowed{{Library(), className}};
        engine::Result<const nrbf::ClassObject*, nrbf::Error> member = members_.Class(name, allowed);
        if (!member) {
            Fail(member.error());
            return nullptr;
        }
        if (!*member) {
            Fail(nrbf::Error{"member '" + std::string(name) + "': expected " + className + ", found null", {}});
            return nullptr;
        }
        return *member;
    }

    bool failed() const { return error.has_value(); }
    std::optional<nrbf::Error> error;

private:
    void Fail(const nrbf::Error& failure) { error = failure; }

    nrbf::MemberReader members_;
};

}  // namespace

nrbf::Graph BinaryCodec<GameData>::ToGraph(const GameData& data) {
    nrbf::GraphBuilder graph;
    nrbf::ClassBuilder config = graph.Class("GameConfig", Library());
    RecordMembers::OfGameConfig(static_cast<const GameConfig&>(*data.gameConfig), GraphWriter(graph, config));
    nrbf::ClassBuilder user = graph.Class("UserData", Library());
    RecordMembers::OfUserData(static_cast<const UserData&>(*data.userData), GraphWriter(graph, user));
    nrbf::ClassBuilder root = graph.Class("GameData", Library());
    root.Add("gameConfig", config.Instance()).Add("userData", user.Instance());
    return graph.Finish(root.Instance());
}

engine::Result<GameData, nrbf::Error> BinaryCodec<GameData>::FromGraph(const nrbf::Graph& graph) {
    const nrbf::AllowList root_class{{Library(), "GameData"}};
    engine::Result<const nrbf::ClassObject*, nrbf::Error> root = root_class.Check(graph.Root());
    if (!root) return root.error();

    GameData data;
    GraphReader members(**root);
    if (const nrbf::ClassObject* config = members.Required("gameConfig", "GameConfig")) {
        GraphReader reader(*config);
        RecordMembers::OfGameConfig(*data.gameConfig, reader);
        if (reader.error) return *reader.error;
    }
    if (members.error) return *members.error;
    if (const nrbf::ClassObject* user = members.Required("userData", "UserData")) {
        GraphReader reader(*user);
        RecordMembers::OfUserData(*data.userData, reader);
        if (reader.error) return *reader.error;
    }
    if (members.error) return *members.error;
    return data;
}

}  // namespace Base
