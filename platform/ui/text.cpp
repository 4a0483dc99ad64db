#include "platform/ui/text.h"

#include <algorithm>

namespace engine {

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetLayoutDirty();
}

void Text::SetFontSize(float size) {
    size = std::max(size, 0.0f);
    if (size == font_size_) return;
    font_size_ = size;
    SetLayoutDirty();
}

std::string Text::displayedText() const {
    if (!supportRichText) return text_;
    std::string shown;
    shown.reserve(text_.size());
    for (size_t i = 0; i < text_.size(); ++i) {
        if (text_[i] == '<') {
            const size_t close = text_.find('>', i + 1);
            // A '<' closed by a '>' before any other '<' is a tag.
            if (close != std::string::npos && close > i + 1 && text_.find('<', i + 1) > close) {
                i = close;
                continue;
            }
        }
        shown += text_[i];
    }
    return shown;
}

LayoutSizes Text::layoutSizes() const {
    const std::string shown = displayedText();
    size_t longest = 0, current = 0, lines = shown.empty() ? 0 : 1;
    for (char c : shown) {
        if (c == '\n') {
            ++lines;
            current = 0;
            continue;
        }
        // Count characters, not the continuation bytes of UTF-8 sequences.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) longest = std::max(longest, ++current);
    }
    LayoutSizes sizes;
    sizes.preferred = {static_cast<float>(longest) * font_size_ * 0.5f, static_cast<float>(lines) * font_size_ * 1.2f};
    return sizes;
}

}  // namespace engine
