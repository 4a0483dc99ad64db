#pragma once
// Tweens of UI elements: a group's alpha, a graphic's (image's, text's) alpha or whole colour, an
// image's fill, a rectangle's anchored position. The element is the tween's target.
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class UiTweens {
public:
    static Tween Fade(CanvasGroup& group, float to, float duration);
    static Tween Fade(Graphic& graphic, float to, float duration);
    static Tween Tint(Graphic& graphic, Color to, float duration);
    static Tween Fill(Image& image, float to, float duration);
    static Tween AnchoredMove(RectTransform& rect, Vector2 to, float duration);
};

}  // namespace engine
