#pragma once
// A developer aid: collects every text label under the UI root, sends them in one request to a
// machine-translation endpoint and keeps the translated texts. Nothing in the game calls it; its
// Translate is meant for a button or a developer's script.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/singleton.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace QuavGame::Ultilities {

enum class LANGUAGE {
    English = 0,
    Arabic = 1,
    French = 2,
    Spanish = 3,
    Portuguese = 4,
    Hindi = 5,
    Indonesian = 6,
    Filipino = 7,
    Turkish = 8,
    Thai = 9,
    Malay = 10,
    Japanese = 11,
    Vietnamese = 12,
};

class TranslatorManager : public Singleton<TranslatorManager> {
public:
    static constexpr std::string_view kFullTypeName = "QuavGame.Ultilities.TranslatorManager";
    static constexpr std::string_view kPath = "/translate_a/single";

    LANGUAGE from = LANGUAGE::English;
    LANGUAGE to = LANGUAGE::English;
    // The endpoint's secure base address.
    std::string baseAddress = "https://translate.googleapis.com";
    // Where the labels are collected; when not set, under the UI root.
    engine::Ref<engine::Transform> root;

    std::vector<engine::Ref<engine::Text>> allTexts;
    std::vector<std::string> input;
    std::string translateString;
    std::vector<std::string> output;
    const std::map<LANGUAGE, std::string> languageDic;

    TranslatorManager();

    void Translate();
    // Collects the labels with at least one letter, in hierarchy order, inactive ones included.
    void GetAllTextInput();
    engine::Routine GetRequest();
    // The address of the request for the current languages and texts.
    std::string RequestAddress() const;
};

}  // namespace QuavGame::Ultilities
