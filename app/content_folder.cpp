#include "app/content_folder.h"

#include <string>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

namespace {

bool HoldsContent(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder / "data", ec);
}

// The running binary's folder; the current folder when the system does not say.
fs::path BinaryFolder() {
    std::error_code ec;
    const fs::path binary = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec) : binary.parent_path();
}

}  // namespace

engine::Result<fs::path> FindContentFolder(const fs::path& given) {
    using Found = engine::Result<fs::path>;
    if (!given.empty()) {
        std::error_code ec;
        const fs::path folder = fs::absolute(given, ec);
        if (ec || !fs::is_directory(folder, ec))
            return Found::Fail("--content-dir " + given.string() +
                                (fs::exists(folder, ec) ? ": not a folder" : ": no such folder"));
        if (!HoldsContent(folder))
            return Found::Fail("--content-dir " + given.string() + ": not a content folder (it has no data/ folder)");
        return folder.lexically_normal();
    }
    std::string looked;
    for (const fs::path& candidate : {BinaryFolder() / STUNT_INSTALLED_CONTENT, fs::path(STUNT_SOURCE_CONTENT)}) {
        const fs::path folder = candidate.lexically_normal();
        if (HoldsContent(folder)) return folder;
        looked += (looked.empty() ? "" : " or ") + folder.string();
    }
    return Found::Fail("no content folder found (looked in " + looked + "); give one with --content-dir");
}

}  // namespace app
