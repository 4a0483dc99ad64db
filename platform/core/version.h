#pragma once
// Dotted version numbers ("1.2", "1.2.10", "1.2.3.4"), compared part by part from the left. A missing
// part ranks below any present one, so "1.2" < "1.2.0".
#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Version {
public:
    // Two to four parts separated by '.', each a non-negative integer as ParseInt reads it (white
    // space around a part and a '+' sign are allowed, as the runtime allows them). Anything else
    // gives no version: "1", "1.2.x", "1.2.3.4.5", "", "-1.2".
    static std::optional<Version> Parse(std::string_view text);

    int Major() const { return parts_[0]; }
    int Minor() const { return parts_[1]; }
    // -1 when the part is missing.
    int Build() const { return parts_[2]; }
    int Revision() const { return parts_[3]; }

    // The normalised dotted form: "01.2" reads back as "1.2".
    std::string ToString() const;

    friend auto operator<=>(const Version&, const Version&) = default;

private:
    std::array<int, 4> parts_{-1, -1, -1, -1};
};

}  // namespace engine
