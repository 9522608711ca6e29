// ScratchFolder.h -- a folder of its own for the files one test makes, gone
// when the test ends.
#ifndef FUSEFIGHT_SCRATCH_FOLDER_H
#define FUSEFIGHT_SCRATCH_FOLDER_H

#include <unistd.h>

#include <filesystem>
#include <string>

class ScratchFolder {
public:
    ScratchFolder()
        : path(std::filesystem::temp_directory_path() / ("fusefight-test-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    // The path of name in the folder; the folder itself, ending with a
    // separator, for an empty name.
    std::string file(const std::string& name) const { return (path / name).string(); }
    // What the folder holds, of any kind.
    int entries() const
    {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(path)) n += entry.exists() || entry.is_symlink();
        return n;
    }

private:
    std::filesystem::path path;
};

#endif
