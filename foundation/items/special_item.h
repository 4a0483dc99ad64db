#pragma once
// SpecialItem: an item shown by an object template of its own.
#include <string>

namespace Base {

class SpecialItem {
public:
    std::string id;
    std::string prefabName;
};

}  // namespace Base
