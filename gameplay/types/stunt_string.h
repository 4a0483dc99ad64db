#pragma once
// One stunt or result line: built once, then shown by the HUD or listed by the level reward panel.
#include <string>
#include <utility>

namespace QuavGame::Ultilities {

class StuntString {
public:
    StuntString(std::string stuntName, std::string distance, int money)
        : stuntName(std::move(stuntName)), distance(std::move(distance)), money(money) {}

    std::string stuntName;
    // The text under the name: whole metres and "m" for drifts and jumps, the count text for flips.
    std::string distance;
    int money = 0;
};

}  // namespace QuavGame::Ultilities
