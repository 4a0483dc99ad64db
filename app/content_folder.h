#pragma once
// Where the game reads its shipped content (the data tables, the session scripts) from.
#include <filesystem>

#include "platform/core/files.h"

namespace app {

// The folder given on the command line; without one, the folder installed beside the binary
// (<prefix>/share/<app id>/content for <prefix>/bin/game), else the source tree's for a run from the
// build tree. A folder without the data tables (no data/ inside) is refused, naming the folder.
engine::Result<std::filesystem::path> FindContentFolder(const std::filesystem::path& given);

}  // namespace app
