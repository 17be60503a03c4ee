/*
 * Reads whole files, replaces them in one step and makes scratch folders, on top of POSIX
 * descriptors. OpenFile owns a descriptor for one scope, and its transfers go through one retry
 * loop that turns failures into exceptions. A replacement is written to a draft, synced, renamed
 * over the target, and then the folder is synced; that order is what keeps the old or the new file
 * whole.
 */
#include "engine/base/Files.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowLastError(const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), path.string());
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (_descriptor < 0) ThrowLastError(path);
    }
    ~OpenFile() { close(_descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() const {
        std::string bytes;
        char buffer[65536];
        // A count of zero is the end of the file.
        while (const size_t count = Transfer([&] { return read(_descriptor, buffer, sizeof buffer); })) {
            bytes.append(buffer, count);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            // write may take only part of the bytes, so the rest goes round again.
            bytes.remove_prefix(Transfer([&] { return write(_descriptor, bytes.data(), bytes.size()); }));
        }
    }

    void Sync() const {
        // Some file systems cannot sync a folder, and say so with EINVAL.
        if (fsync(_descriptor) != 0 && errno != EINVAL) ThrowLastError(_path);
    }

private:
    size_t Transfer(const auto& call) const {
        for (;;) {
            if (const ssize_t count = call(); count >= 0) return static_cast<size_t>(count);
            // A signal that interrupts the call is no failure, and the call is repeated.
            if (errno != EINTR) ThrowLastError(_path);
        }
    }

    fs::path _path;
    int _descriptor;
};

} // namespace

std::string ReadFile(const fs::path& file) {
    return OpenFile(file, O_RDONLY).ReadAll();
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
    // Made absolute because a bare file name has an empty parent path.
    const fs::path folder = fs::absolute(file).parent_path();
    // The draft lies beside the target, since a rename cannot cross file systems.
    const fs::path draft = fs::path(file) += ".tmp";
    fs::create_directories(folder);
    try {
        const OpenFile output(draft, O_WRONLY | O_CREAT | O_TRUNC);
        output.WriteAll(bytes);
        output.Sync();
        fs::rename(draft, file);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "afterbell-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place.
    if (!mkdtemp(pattern.data())) ThrowLastError(pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace engine
