#include "platform/core/files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/core/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int error) { return std::strerror(error); }

// GCC 12 at -O2 and above reports an overlap in this string concatenation that cannot happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }
#pragma GCC diagnostic pop

// A name from data, printable in a log line whatever bytes it holds.
std::string Printable(std::string_view name) {
    std::string out = "\"";
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F || c == '"' || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Why `name` cannot be used as a file name, or empty when it can.
std::string UnsafeNameReason(std::string_view name) {
    if (name.empty()) return "it is empty";
    if (name == "." || name == "..") return "it names a folder";
    for (unsigned char c : name) {
        if (c == '/' || c == '\\') return "it contains a path separator";
        if (c < 0x20 || c == 0x7F) return "it contains a control character";
    }
    return {};
}

FileStatus WriteFailure(const fs::path& path, std::string_view step, int error) {
    return {"cannot write " + Quoted(path) + ": " + std::string(step) + " failed: " + ErrnoText(error)};
}

bool WriteAll(int fd, const std::uint8_t* data, size_t size, int& error) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Makes the rename itself survive a crash of the machine.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        int error = errno;
        Log::Warning("Could not flush folder " + Quoted(folder) + " to disk: " + ErrnoText(error));
    }
    if (fd >= 0) ::close(fd);
}

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// The temporary files of an atomic write of "<name>" are named ".<name>.tmp-<pid>-<n>".
// GCC 12 at -O2 and above reports an overlap in this string concatenation that cannot happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
std::string TemporaryPrefix(const fs::path& path) { return "." + path.filename().string() + ".tmp-"; }
#pragma GCC diagnostic pop

// The writing process named by `rest`, the part of a temporary file's name after its prefix, when
// it has the form "<pid>-<n>"; 0 otherwise.
pid_t WriterOf(std::string_view rest) {
    pid_t pid = 0;
    const char* const last = rest.data() + rest.size();
    auto [dash, error] = std::from_chars(rest.data(), last, pid);
    if (error != std::errc() || dash == rest.data() || dash == last || *dash != '-' || pid <= 0) return 0;
    const std::string_view counter(dash + 1, last);
    return !counter.empty() && counter.find_first_not_of("0123456789") == std::string_view::npos ? pid : 0;
}

// A process that exists but is not ours to signal still runs.
bool Runs(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

// Removes the temporary files that writes of `path` by processes no longer running left behind
// (killed between creating and renaming them). Files of a live writer, this process included, are
// kept: their write may still be under way.
void RemoveStaleTemporaryFiles(const fs::path& path) {
    const std::string prefix = TemporaryPrefix(path);
    std::vector<std::pair<fs::path, pid_t>> stale;
    std::error_code code;
    for (fs::directory_iterator it(FolderOf(path), code), end; !code && it != end; it.increment(code)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const pid_t writer = WriterOf(std::string_view(name).substr(prefix.size()));
        std::error_code typeCode;
        if (writer > 0 && it->symlink_status(typeCode).type() == fs::file_type::regular && !Runs(writer))
            stale.emplace_back(it->path(), writer);
    }
    for (const auto& [file, writer] : stale) {
        if (fs::remove(file, code))
            Log::Info("Removed " + Quoted(file) + ", left by an interrupted write of process " +
                      std::to_string(writer));
    }
}

}  // namespace

FileStatus WriteFileAtomic(const fs::path& path, std::span<const std::uint8_t> bytes) {
    static std::atomic<unsigned> counter{0};
    RemoveStaleTemporaryFiles(path);
    const fs::path folder = FolderOf(path);
    const fs::path temporary =
        folder / (TemporaryPrefix(path) + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));

    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        int error = errno;
        return WriteFailure(path, "creating " + Quoted(temporary), error);
    }

    auto fail = [&](std::string_view step, int error) {
        ::unlink(temporary.c_str());
        return WriteFailure(path, step, error);
    };
    int error = 0;
    if (!WriteAll(fd, bytes.data(), bytes.size(), error)) {
        ::close(fd);
        return fail("writing", error);
    }
    if (::fsync(fd) != 0) {
        error = errno;
        ::close(fd);
        return fail("flushing", error);
    }
    if (::close(fd) != 0) return fail("closing", errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("replacing the file", errno);
    SyncFolder(folder);
    return {};
}

FileStatus WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    return WriteFileAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

Result<std::vector<std::uint8_t>> ReadFile(const fs::path& path) {
    RemoveStaleTemporaryFiles(path);
    std::error_code code;
    if (fs::is_directory(path, code))
        return Result<std::vector<std::uint8_t>>::Fail("cannot read " + Quoted(path) + ": it is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        int error = errno;
        return Result<std::vector<std::uint8_t>>::Fail("cannot read " + Quoted(path) + ": " + ErrnoText(error));
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return Result<std::vector<std::uint8_t>>::Fail("cannot read " + Quoted(path) + ": read error");
    return bytes;
}

Result<std::string> ReadTextFile(const fs::path& path) {
    auto bytes = ReadFile(path);
    if (!bytes) return Result<std::string>::Fail(bytes.error());
    std::string text(bytes->begin(), bytes->end());
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

Result<fs::path> SafeChildPath(const fs::path& folder, std::string_view name) {
    if (std::string reason = UnsafeNameReason(name); !reason.empty())
        return Result<fs::path>::Fail("unsafe file name " + Printable(name) + " under " + Quoted(folder) + ": " +
                                      reason);
    return folder / fs::path(name);
}

Result<fs::path> SafePrefixedPath(const fs::path& prefix, std::string_view name) {
    if (std::string reason = UnsafeNameReason(name); !reason.empty())
        return Result<fs::path>::Fail("unsafe file name " + Printable(name) + " after " + Quoted(prefix) + ": " +
                                      reason);
    fs::path joined = prefix;
    joined += fs::path(name);
    return joined;
}

}  // namespace engine
