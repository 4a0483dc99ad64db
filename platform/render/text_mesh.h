#pragma once
// A text label placed in the world (level numbers and times above checkpoints).
#include <string>

#include "platform/math/color.h"
#include "platform/render/renderer.h"

namespace engine {

class TextMesh : public Renderer {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    Color color = Color::white();
    float fontSize = 36;

private:
    std::string text_;
};

}  // namespace engine
