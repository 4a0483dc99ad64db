#pragma once
// The pieces the canvas builders place: positioned and stretched elements, command buttons and the
// button manager's table of commands.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/vector2.h"
#include "ui/buttons/button_manager.h"
#include "ui/buttons/button_name.h"

namespace engine {
class Button;
class Sprite;
class GameObject;
class Transform;
}  // namespace engine

namespace content {

inline constexpr engine::Vector2 kButtonSize{140, 140};
// Anchors: the corners, the middles of the top and bottom edges, and the centre of the parent.
inline constexpr engine::Vector2 kBottomLeft{0, 0}, kBottomRight{1, 0}, kTopLeft{0, 1}, kTopRight{1, 1},
    kCentre{0.5f, 0.5f}, kBottom{0.5f, 0}, kTop{0.5f, 1};

// A root canvas scaled with the screen from the reference resolution, taking touches.
engine::GameObject* ScaledCanvas(const std::string& name, engine::Transform* parent, int sortingOrder = 0);

// An element anchored at one point of its parent, at a position from it, of a size.
engine::GameObject& Element(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size);
// An element filling its parent.
engine::GameObject& Stretched(const std::string& name, engine::Transform& parent);

// A command button: a click runs the command of its name through the press behaviour.
engine::GameObject& CommandButton(const std::string& name, QuavGame::Ultilities::ButtonName command,
                                  engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 position,
                                  engine::Vector2 size = kButtonSize);

// A plain button with a label: the caller binds its click.
engine::Button& LabelledButton(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size, const std::string& label);

// A flat sprite standing in for the artwork, by name.
std::shared_ptr<engine::Sprite> PlainSprite(const std::string& name);

// The manager's entries, one per command, in order; a null command gives an entry with an empty list,
// so its buttons are live and do nothing yet.
using ButtonCommands = std::vector<std::pair<QuavGame::Ultilities::ButtonName, std::function<void()>>>;
void AddCommands(QuavGame::Ultilities::ButtonManager& manager, QuavGame::Ultilities::FROM from,
                 const ButtonCommands& commands);

}  // namespace content
