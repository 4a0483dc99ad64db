#pragma once
// The analytics service's naming rules as the front applies them to event names and to the text
// values of parameters.
#include <string>
#include <string_view>

namespace Base {

// Cut to its first 32 characters (when it has 32 or more), lower-cased, "ı" as "i", "." as "_":
// Level.Win.Megaramp becomes level_win_megaramp.
std::string NormaliseEventName(std::string_view name);
// A text with "_" keeps its letters ("ı" becomes "i"); any other gets "_" before each capital A-Z
// that follows a letter or digit and is lower-cased: NotRequired becomes not_required.
std::string NormaliseTextValue(std::string_view text);

}  // namespace Base
