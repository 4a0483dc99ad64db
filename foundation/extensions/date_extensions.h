#pragma once
// Dates from text, and the time left until a date as a count-down text.
#include <string>
#include <string_view>

#include "foundation/core/date_time.h"

namespace Base {

// The date and time the text gives; the smallest date when it gives none.
DateTime ToDateTime(std::string_view text);
// "hh:mm:ss" until the point ("mm:ss" while less than an hour of the day's part is left; whole days
// are not shown); empty once the point is reached.
std::string ToCountDown(DateTime point);

}  // namespace Base
