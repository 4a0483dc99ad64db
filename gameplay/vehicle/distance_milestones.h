#pragma once
// The distance milestones: each band of total distance has a stored flag and an analytics event,
// logged once across runs.
#include <optional>
#include <string>

namespace QuavGame::Ultilities {

struct DistanceMilestone {
    float fromKm;
    std::string key;
    std::string event;
};

// The band of a total in km; none below 3 km.
std::optional<DistanceMilestone> MilestoneFor(float km);

}  // namespace QuavGame::Ultilities
