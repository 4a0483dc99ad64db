#pragma once
// The native ad's panel in the UI root's native-ad canvas: the strip along the bottom of the screen
// that the HUD and the garage keep free while native ads are on. The component that fills it sits on
// the canvas itself, so it keeps running while the panel is hidden between ads.
namespace engine {
class GameObject;
}

namespace content {

void NativeAdPanel(engine::GameObject& nativeCanvas);

}  // namespace content
