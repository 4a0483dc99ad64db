#pragma once
// A text label. Headless: nothing is rasterised; the preferred size is an estimate from the font size
// (half an em per character, 1.2 em per line), with rich-text tags left out when rich text is on.
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/layout_element.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    // A different text marks the layout dirty.
    void SetText(std::string text);
    bool supportRichText = true;
    float fontSize() const { return font_size_; }
    void SetFontSize(float size);

    // The text as shown: without tags such as <b> or <color=#fff> when rich text is on.
    std::string displayedText() const;
    LayoutSizes layoutSizes() const override;

private:
    std::string text_;
    float font_size_ = 36;
};

}  // namespace engine
