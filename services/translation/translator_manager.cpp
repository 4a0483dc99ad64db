/*
 * Gathers the texts of the interface, joins them with commas into one request and splits the
 * answer at the commas again. Translate does the gathering and starts GetRequest, which stores the
 * translated parts in output.
 */
#include "services/translation/translator_manager.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/sdk/web_request.h"
#include "platform/ui/text.h"
#include "ui/root/gui_manager.h"

namespace QuavGame::Ultilities {

namespace {

bool HasLetter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // The cast is needed because isalpha is undefined for negative values. Bytes from 0x80 up
        // belong to non-ASCII characters in UTF-8, so Arabic or Thai text counts as letters, while
        // "123" does not.
        const auto byte = static_cast<unsigned char>(c);
        return std::isalpha(byte) || byte >= 0x80;
    });
}

// The first quoted segment of the answer, split at ","; none when it is not closed.
std::optional<std::vector<std::string>> FirstQuotedSegment(std::string_view answer) {
    // Skips the opening brackets and quote. For [[["Bonjour,Jouer","Hello,Play" the segment starts
    // at index 4 and ends before the quote at 17, giving "Bonjour" and "Jouer".
    const size_t start = answer.find_first_not_of("[\"");
    if (start == std::string_view::npos) return std::nullopt;
    const size_t end = answer.find('"', start);
    if (end == std::string_view::npos) return std::nullopt;
    return engine::text::Split(answer.substr(start, end - start), ',');
}

}  // namespace

TranslatorManager::TranslatorManager()
    : languageDic{{LANGUAGE::English, "en"},    {LANGUAGE::Arabic, "ar"},     {LANGUAGE::French, "fr"},
                  {LANGUAGE::Spanish, "es"},    {LANGUAGE::Portuguese, "pt"}, {LANGUAGE::Hindi, "hi"},
                  {LANGUAGE::Indonesian, "id"}, {LANGUAGE::Filipino, "tl"},   {LANGUAGE::Turkish, "tr"},
                  {LANGUAGE::Thai, "th"},       {LANGUAGE::Malay, "ms"},      {LANGUAGE::Japanese, "ja"},
                  {LANGUAGE::Vietnamese, "vi"}} {}

void TranslatorManager::GetAllTextInput() {
    allTexts.clear();
    input.clear();
    engine::Transform* from_root = root ? root.get() : &GUIManager::Instance()->transform();
    // The true includes labels on inactive objects, so closed panels are covered too.
    for (engine::Text* label : from_root->gameObject().GetComponentsInChildren<engine::Text>(true)) {
        if (!HasLetter(label->text())) continue;
        // Both lists grow together: the text at an index of input belongs to the label at the same
        // index of allTexts.
        allTexts.emplace_back(label);
        input.push_back(label->text());
    }
}

void TranslatorManager::Translate() {
    GetAllTextInput();
    if (input.empty()) {
        engine::Log::Error("There's nothing to translate!!");
        return;
    }
    translateString.clear();
    for (size_t i = 0; i < input.size(); ++i) translateString += (i ? "," : "") + input[i];
    StartCoroutine(GetRequest());
}

std::string TranslatorManager::RequestAddress() const {
    // Both languages must be in languageDic, as at throws for a missing one. The text is escaped
    // so that a space or an ampersand in a label can't break the query.
    return baseAddress + std::string(kPath) + "?client=gtx&sl=" + languageDic.at(from) + "&tl=" + languageDic.at(to) +
           "&dt=t&q=" + engine::sdk::web::EscapeURL(translateString);
}

engine::Routine TranslatorManager::GetRequest() {
    std::shared_ptr<engine::sdk::web::WebRequest> request = engine::sdk::web::WebRequest::Get(RequestAddress());
    co_await request->SendWebRequest();
    if (request->result() != engine::sdk::web::Result::Success)
        engine::Log::Error("TranslatorManager: the request failed: " + request->error());
    // The previous output stays when the answer holds no closed quoted segment.
    if (auto translated = FirstQuotedSegment(request->text())) output = std::move(*translated);
}

}  // namespace QuavGame::Ultilities
