#include "foundation/sound/sound_table.h"

#include <map>
#include <set>
#include <string>

#include "foundation/core/table_fields.h"

namespace QuavGame::Ultilities {

namespace {

namespace F = Base::TableFields;
using Json = nlohmann::json;

engine::AudioClipPtr ReadClip(const engine::DataTable& table, const Json& node, const std::string& entry) {
    const std::string name = F::NonEmptyText(table, node, "name", entry);
    const float length = F::Number(table, node, "length", entry, 0);
    if (!(length > 0)) throw table.Error(entry + ".length", "must be above 0 seconds");
    return engine::AudioClip::Create(name, length);
}

// The mixer must have the effects and the music channel, each with its exposed volume parameter.
void ReadMixer(const engine::DataTable& table, SoundSettings& settings) {
    const Json& root = table.root();
    if (!root.contains("mixer") || !root.at("mixer").is_object()) throw table.Error("mixer", "is missing");
    const Json& mixer = root.at("mixer");
    settings.GameAudioMixer = engine::AudioMixer::Create(F::NonEmptyText(table, mixer, "name", "mixer"));
    const Json& groups = F::Array(table, mixer, "groups", "mixer");
    std::map<std::string, std::string, std::less<>> parameters;  // group name -> exposed parameter
    for (size_t i = 0; i < groups.size(); ++i) {
        const std::string entry = "mixer.groups[" + std::to_string(i) + "]";
        const std::string name = F::NonEmptyText(table, groups[i], "name", entry);
        const std::string parameter = table.GetOr<std::string>(groups[i], "parameter", entry, "");
        if (!parameters.emplace(name, parameter).second)
            throw table.Error(entry, "the group \"" + name + "\" is used twice");
        auto group = settings.GameAudioMixer->AddGroup(name);
        if (!parameter.empty()) settings.GameAudioMixer->ExposeParameter(parameter, group);
    }
    const auto channel = [&](const char* key, const char* parameter) {
        const std::string name = F::NonEmptyText(table, mixer, key, "mixer");
        auto it = parameters.find(name);
        if (it == parameters.end()) throw table.Error(std::string("mixer.") + key, "\"" + name + "\" is not a group of the mixer");
        if (it->second != parameter)
            throw table.Error(std::string("mixer.") + key, "the group \"" + name + "\" must expose \"" + parameter + "\"");
        return settings.GameAudioMixer->FindGroup(name);
    };
    settings.SFX = channel("SFX", SoundManager::kSfxParameter);
    settings.Music = channel("Music", SoundManager::kMusicParameter);
}

}  // namespace

SoundSettings SoundSettings::Load(const std::filesystem::path& path) { return Parse(engine::DataTable::Load(path)); }

SoundSettings SoundSettings::Parse(const engine::DataTable& table) {
    const Json& root = table.root();
    SoundSettings settings;
    ReadMixer(table, settings);
    settings.audioTemplate = engine::Prefab(table.GetOr<std::string>(root, "audioTemplate", "SoundManager", ""));
    settings.defaultCapacity = F::NonNegativeInt(table, root, "defaultCapacity", "SoundManager", 10);
    settings.maxCapacity = F::NonNegativeInt(table, root, "maxCapacity", "SoundManager", 100);
    if (settings.maxCapacity < 1 || settings.maxCapacity < settings.defaultCapacity)
        throw table.Error("SoundManager.maxCapacity", "must be at least 1 and at least defaultCapacity");

    std::set<std::string, std::less<>> tracks;
    const Json& bgms = F::Array(table, root, "BGMs", "SoundManager");
    for (size_t i = 0; i < bgms.size(); ++i) {
        const std::string entry = "BGMs[" + std::to_string(i) + "]";
        engine::AudioClipPtr clip = ReadClip(table, bgms[i], entry);
        if (!tracks.insert(clip->name()).second)
            throw table.Error(entry, "the track name \"" + clip->name() + "\" is used twice");
        settings.BGMs.push_back(std::move(clip));
    }

    std::set<SoundName> sounds;
    const Json& rows = F::Array(table, root, "listSound", "SoundManager");
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string at = "listSound[" + std::to_string(i) + "]";
        SoundData row;
        row.soundName = F::NonEmptyText(table, rows[i], "soundName", at);
        const std::string entry = at + " (" + row.soundName + ")";
        const std::optional<SoundName> name = Base::EnumParse<SoundName>(row.soundName);
        if (!name || *name == SoundName::None)
            throw table.Error(entry + ".soundName", "\"" + row.soundName + "\" is not a SoundName");
        if (!sounds.insert(*name).second)
            throw table.Error(entry + ".soundName", "the sound name \"" + row.soundName + "\" is used twice");
        if (!rows[i].contains("clip")) throw table.Error(entry + ".clip", "is missing");
        row.clip = ReadClip(table, rows[i].at("clip"), entry + ".clip");
        settings.listSound.push_back(std::move(row));
    }
    return settings;
}

void SoundSettings::ApplyTo(SoundManager& manager) const {
    manager.GameAudioMixer = GameAudioMixer;
    manager.SFX = SFX;
    manager.Music = Music;
    manager.audioTemplate = audioTemplate;
    manager.defaultCapacity = defaultCapacity;
    manager.maxCapacity = maxCapacity;
    manager.BGMs = BGMs;
    manager.listSound = listSound;
}

}  // namespace QuavGame::Ultilities
