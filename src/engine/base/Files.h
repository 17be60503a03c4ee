#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The bytes of a file. Throws std::system_error, naming the file.
std::string ReadFile(const std::filesystem::path& file);

/// Replaces a file, creating its folder if need be. A kill or a full disk at any moment leaves the old file or
/// the new one, whole. Throws std::system_error, naming the file.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// A fresh folder that is deleted, with all it holds, along with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace engine
