#pragma once
// The per-car stored keys for unlocks and customisation: the car's asset label (or an item name) with
// a suffix appended directly. Flags hold "true"; a key never written reads as the empty text (locked).
#include <string>
#include <string_view>

namespace QuavGame::Ultilities {

struct VehicleKeys {
    static std::string Unlock(std::string_view label) { return Join(label, "Unlock"); }
    static std::string ItemUnlock(std::string_view label, std::string_view item) {
        return Join(label, item) + "Unlock";
    }
    static std::string Color(std::string_view label) { return Join(label, "Color"); }
    static std::string Skin(std::string_view label) { return Join(label, "Skin"); }
    static std::string Rim(std::string_view label) { return Join(label, "Rim"); }
    static std::string Tire(std::string_view label) { return Join(label, "Tire"); }
    // Rewarded ads watched towards an item or car, shared by every car.
    static std::string WatchAds(std::string_view item) { return Join(item, "WatchAds"); }

private:
    static std::string Join(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }
};

}  // namespace QuavGame::Ultilities
