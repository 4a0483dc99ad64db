#include "gameplay/vehicle/distance_milestones.h"

#include <array>

namespace QuavGame::Ultilities {

std::optional<DistanceMilestone> MilestoneFor(float km) {
    static constexpr std::array<int, 7> kBands{3, 6, 9, 12, 20, 30, 50};
    std::optional<DistanceMilestone> found;
    for (int from : kBands) {
        if (km < static_cast<float>(from)) break;
        const std::string text = std::to_string(from) + "km";
        found = DistanceMilestone{static_cast<float>(from), "HasSet" + text, "Passed" + text};
    }
    return found;
}

}  // namespace QuavGame::Ultilities
