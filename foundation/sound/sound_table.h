#pragma once
// The sound service's editor data (content/data/sound.json): the mixer with its two channels and
// their exposed volume parameters, the pooled audio object and the pool sizes, the background tracks
// and the effect table. A table that breaks a rule (a duplicate or unknown sound name, a missing
// channel, a duplicate track name, a clip without a length) stops start-up with a TableError naming
// the file, the entry and the rule.
#include <filesystem>
#include <memory>
#include <vector>

#include "foundation/sound/sound_manager.h"
#include "platform/core/data_table.h"

namespace QuavGame::Ultilities {

struct SoundSettings {
    std::shared_ptr<engine::AudioMixer> GameAudioMixer;
    std::shared_ptr<engine::AudioMixerGroup> SFX;
    std::shared_ptr<engine::AudioMixerGroup> Music;
    engine::Prefab audioTemplate;
    int defaultCapacity = 10;
    int maxCapacity = 100;
    std::vector<engine::AudioClipPtr> BGMs;
    std::vector<SoundData> listSound;

    static SoundSettings Load(const std::filesystem::path& path);
    static SoundSettings Parse(const engine::DataTable& table);

    // Fills a sound service's editor fields; call before it wakes (inside a construction scope).
    void ApplyTo(SoundManager& manager) const;
};

}  // namespace QuavGame::Ultilities
