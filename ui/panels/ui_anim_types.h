#pragma once
// The panel kit's enumerations: a panel's state, how it moves in and out, where it comes from and
// goes to, and which registry it belongs to.
#include <array>
#include <utility>

#include "foundation/core/enum_names.h"

enum class UIAnimStatus { IsHide = 0, IsShowing = 1, IsHiding = 2, IsShow = 3 };
enum class AnimType { None = 0, SlideIn = 1, SlideOut = 2, FadeIn = 3, FadeOut = 4 };
enum class MovePosition { ParentPosition = 0, TopScreenEdge = 1, RightScreenEdge = 2, BottomScreenEdge = 3, LeftScreenEdge = 4 };
// At most one Screen and one Popup panel may be showing at a time.
enum class NavigationType { None = 0, Screen = 1, Popup = 2 };

template <>
struct Base::EnumTable<UIAnimStatus> {
    static constexpr std::array entries{std::pair{UIAnimStatus::IsHide, "IsHide"},
                                        std::pair{UIAnimStatus::IsShowing, "IsShowing"},
                                        std::pair{UIAnimStatus::IsHiding, "IsHiding"},
                                        std::pair{UIAnimStatus::IsShow, "IsShow"}};
};
