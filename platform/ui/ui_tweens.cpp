#include "platform/ui/ui_tweens.h"

#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine {

Tween UiTweens::Fade(CanvasGroup& group, float to, float duration) {
    Ref<CanvasGroup> g(&group);
    return Tweens::To<float>(
        group, [g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, to, duration);
}

Tween UiTweens::Fade(Graphic& graphic, float to, float duration) {
    Ref<Graphic> g(&graphic);
    return Tweens::To<float>(
        graphic, [g] { return g->color().a; },
        [g](float a) {
            Color c = g->color();
            c.a = a;
            g->SetColor(c);
        },
        to, duration);
}

Tween UiTweens::Tint(Graphic& graphic, Color to, float duration) {
    Ref<Graphic> g(&graphic);
    return Tweens::To<Color>(
        graphic, [g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, to, duration);
}

Tween UiTweens::Fill(Image& image, float to, float duration) {
    Ref<Image> i(&image);
    return Tweens::To<float>(
        image, [i] { return i->fillAmount(); }, [i](float f) { i->SetFillAmount(f); }, to, duration);
}

Tween UiTweens::AnchoredMove(RectTransform& rect, Vector2 to, float duration) {
    Ref<RectTransform> r(&rect);
    return Tweens::To<Vector2>(
        rect, [r] { return r->anchoredPosition(); }, [r](Vector2 p) { r->SetAnchoredPosition(p); }, to, duration);
}

}  // namespace engine
