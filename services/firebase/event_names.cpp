/*
 * Rewrites event names and text values byte by byte over UTF-8, leaving characters of several
 * bytes whole. Both functions end in the dotless i replacement.
 */
#include "services/firebase/event_names.h"

#include <cstddef>

#include "platform/core/text.h"

namespace Base {

namespace {

constexpr std::string_view kDotlessI = "\xC4\xB1";  // U+0131
constexpr size_t kMaxEventNameCharacters = 32;

std::string ReplaceDotlessI(std::string text) {
    for (size_t at = text.find(kDotlessI); at != std::string::npos; at = text.find(kDotlessI, at))
        text.replace(at, kDotlessI.size(), "i");
    return text;
}

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool StartsCharacter(unsigned char byte) { return (byte & 0xC0) != 0x80; }

// A letter, a digit, "_" or any character outside ASCII (the letters of other alphabets).
bool IsWordByte(unsigned char byte) {
    return byte >= 0x80 || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= '0' && byte <= '9') || byte == '_';
}

}  // namespace

std::string NormaliseEventName(std::string_view name) {
    size_t characters = 0;
    size_t end = 0;
    for (; end < name.size(); ++end) {
        if (!StartsCharacter(static_cast<unsigned char>(name[end]))) continue;
        // Stops on the first byte of character 33, so the cut never splits a character. Shorter
        // names run to the end and stay whole.
        if (characters == kMaxEventNameCharacters) break;
        ++characters;
    }
    std::string cut = ReplaceDotlessI(engine::text::ToLowerInvariant(name.substr(0, end)));
    for (char& c : cut)
        if (c == '.') c = '_';
    return cut;
}

std::string NormaliseTextValue(std::string_view text) {
    if (text.find('_') != std::string_view::npos) return ReplaceDotlessI(std::string(text));
    std::string spaced;
    spaced.reserve(text.size() + 4);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Each capital in a run is split off too: "ID" becomes "i_d". One after a space or at the
        // start gets no "_".
        if (i > 0 && c >= 'A' && c <= 'Z' && IsWordByte(static_cast<unsigned char>(text[i - 1]))) spaced += '_';
        spaced += c;
    }
    return ReplaceDotlessI(engine::text::ToLowerInvariant(spaced));
}

}  // namespace Base
