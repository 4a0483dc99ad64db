#pragma once
// Editor-side description of the stored keys with their types and defaults. The game never reads it
// at run time; it lists the keys for the editor.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/core/enum_names.h"
#include "platform/core/behaviour.h"
#include "platform/render/sprite.h"

namespace QuavGame::Ultilities {

enum class DataType { Float = 0, String = 1, Int = 2 };

struct Data {
    std::string dataName;
    DataType dataType = DataType::Float;
    float valueFloat = 0;
    std::string valueString;
    int valueInt = 0;
};

// A data asset holding the key list.
struct DataList {
    std::vector<Data> Datas;
};

class SaveManager : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> Icon;
    std::string dataAccessName;
    std::shared_ptr<DataList> ListDatas;
    std::vector<Data> Datas;
};

}  // namespace QuavGame::Ultilities

template <>
struct Base::EnumTable<QuavGame::Ultilities::DataType> {
    using E = QuavGame::Ultilities::DataType;
    static constexpr std::array entries{std::pair{E::Float, std::string_view("Float")},
                                        std::pair{E::String, std::string_view("String")},
                                        std::pair{E::Int, std::string_view("Int")}};
};
