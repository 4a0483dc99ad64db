#pragma once
// The framework's identity part of the player record.
#include <string>

namespace Base {

class PlayerDataBase {
public:
    std::string id;
    std::string name;
    std::string countryCode;
};

}  // namespace Base
