#pragma once
// Reads back what a session wrote to the session log: a screen step's lines, the reward it was paid.
#include <string>
#include <vector>

namespace acceptance {

// The lines written by the screen step whose heading starts with `heading` ("screen at step 2:"),
// without their time stamps and the step's indent; empty when there is no such step.
std::vector<std::string> ScreenAfter(const std::string& out, const std::string& heading);

// Whether `line` is one of `lines`.
bool HasLine(const std::vector<std::string>& lines, const std::string& line);

// The balance after the first level reward, from "reward paid +N money (T)"; -1 without one.
int MoneyAfterReward(const std::string& out);

}  // namespace acceptance
