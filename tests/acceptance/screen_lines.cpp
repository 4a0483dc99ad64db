/*
 * Finds facts in a run's log by plain text search: ScreenAfter cuts out one step's block, and
 * HasLine looks in it for an exact line.
 */
#include "tests/acceptance/screen_lines.h"

#include <algorithm>
#include <regex>
#include <sstream>

namespace acceptance {

std::vector<std::string> ScreenAfter(const std::string& out, const std::string& heading) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        const size_t text = line.find("] ");
        // A line without a stamp is passed over and does not end the block.
        if (text == std::string::npos) continue;
        const std::string body = line.substr(text + 2);
        if (body.starts_with(heading)) {
            inside = true;
        } else if (inside && body.starts_with("  ")) {
            // Only the step's own two spaces go; deeper indent stays and shows the element's
            // depth.
            lines.push_back(body.substr(2));
        } else if (inside) {
            break;
        }
    }
    return lines;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

int MoneyAfterReward(const std::string& out) {
    std::smatch paid;
    return std::regex_search(out, paid, std::regex(R"(reward paid \+\d+ money \((\d+)\))")) ? std::stoi(paid[1]) : -1;
}

}  // namespace acceptance
