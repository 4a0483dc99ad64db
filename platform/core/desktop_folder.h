#pragma once
// The user's desktop folder as the XDG user directories name it: $XDG_DESKTOP_DIR, else the
// XDG_DESKTOP_DIR line of $XDG_CONFIG_HOME/user-dirs.dirs (~/.config when unset), else ~/Desktop.
// A desktop that does not exist gives the persistent data folder instead, so a headless machine
// still gets its files somewhere the game owns.
#include <filesystem>

namespace engine {

std::filesystem::path DesktopFolder();

}  // namespace engine
