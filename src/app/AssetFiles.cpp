// AssetFiles.cpp -- finds the game's files in its data folders and checks each
// picture's header before SDL_image decodes it.
#include "AssetFiles.h"

#include <SDL_image.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "AssetList.h"

namespace {

namespace fs = std::filesystem;

// Where the installed data folder lies, seen from the installed program's
// folder; the build works it out from the install layout.
#ifndef FUSEFIGHT_DATA_FROM_PROGRAM
#define FUSEFIGHT_DATA_FROM_PROGRAM "../share/fusefight"
#endif

struct PictureHeader {
    const char* type;  // as SDL_image names the format
    Uint32 width;
    Uint32 height;
};

bool readExactly(SDL_RWops* file, Uint8* into, std::size_t count)
{
    return SDL_RWread(file, into, 1, count) == count;
}

Uint32 bigEndian(const Uint8* bytes, int count)
{
    Uint32 value = 0;
    for (int i = 0; i < count; i++) value = value << 8 | bytes[i];
    return value;
}

// A PNG file opens with its signature and then its header chunk, which holds
// the width and the height.
bool readPngHeader(SDL_RWops* file, PictureHeader& header)
{
    static const Uint8 signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Uint8 start[24];
    if (!readExactly(file, start, sizeof start)) return false;
    if (SDL_memcmp(start, signature, sizeof signature) != 0 || SDL_memcmp(start + 12, "IHDR", 4) != 0) return false;
    header = {"PNG", bigEndian(start + 16, 4), bigEndian(start + 20, 4)};
    return true;
}

// The frame markers that carry a JPEG picture's size; 0xC4, 0xC8 and 0xCC
// share their range but mean something else.
bool isFrameMarker(Uint8 code)
{
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// A JPEG file is a run of marked segments; the size is in the frame segment,
// which comes before the picture data.
bool readJpegHeader(SDL_RWops* file, PictureHeader& header)
{
    Uint8 start[2];
    if (!readExactly(file, start, sizeof start) || start[0] != 0xFF || start[1] != 0xD8) return false;
    for (;;) {
        Uint8 code = 0;
        if (!readExactly(file, &code, 1) || code != 0xFF) return false;
        // Any number of 0xFF bytes may pad a marker.
        while (code == 0xFF) {
            if (!readExactly(file, &code, 1)) return false;
        }
        const bool standsAlone = code == 0x01 || (code >= 0xD0 && code <= 0xD8);
        if (standsAlone) continue;
        // The picture data or the file's end before any frame: no picture.
        if (code == 0xD9 || code == 0xDA) return false;
        Uint8 length[2];
        if (!readExactly(file, length, sizeof length)) return false;
        const Uint32 segmentLength = bigEndian(length, 2);
        if (segmentLength < 2) return false;
        if (isFrameMarker(code)) {
            Uint8 frame[5];
            if (!readExactly(file, frame, sizeof frame)) return false;
            header = {"JPG", bigEndian(frame + 3, 2), bigEndian(frame + 1, 2)};
            return true;
        }
        if (SDL_RWseek(file, segmentLength - 2, RW_SEEK_CUR) < 0) return false;
    }
}

bool readPictureHeader(SDL_RWops* file, PictureHeader& header)
{
    if (readPngHeader(file, header)) return true;
    return SDL_RWseek(file, 0, RW_SEEK_SET) == 0 && readJpegHeader(file, header);
}

// SDL's text says why; when it does not say which file, the path follows it.
void nameFileInError(const std::string& path)
{
    const std::string text = SDL_GetError();
    if (text.find(path) == std::string::npos) SDL_SetError("%s (%s)", text.c_str(), path.c_str());
}

std::string joined(const std::string& folder, const std::string& relativePath)
{
    return folder.empty() ? relativePath : (fs::path(folder) / relativePath).string();
}

// The folder as a player would recognise it in a message.
std::string describeFolder(const std::string& folder)
{
    if (!folder.empty()) return folder;
    std::error_code error;
    const fs::path current = fs::current_path(error);
    return error ? "the current directory" : "the current directory " + current.string();
}

}  // namespace

AssetFiles::AssetFiles(std::vector<std::string> folders) : searchFolders(std::move(folders)) {}

AssetFiles AssetFiles::standardFolders()
{
    std::vector<std::string> folders = {""};
    char* const programFolder = SDL_GetBasePath();
    if (programFolder != nullptr) {
        folders.push_back((fs::path(programFolder) / FUSEFIGHT_DATA_FROM_PROGRAM).lexically_normal().string());
        SDL_free(programFolder);
    }
    return AssetFiles(std::move(folders));
}

std::string AssetFiles::find(const std::string& relativePath) const
{
    for (const std::string& folder : searchFolders) {
        const std::string path = joined(folder, relativePath);
        std::error_code error;
        if (fs::is_regular_file(path, error)) return path;
    }
    std::string where;
    for (std::size_t i = 0; i < searchFolders.size(); i++) {
        if (i > 0) where += i + 1 == searchFolders.size() ? " and in " : ", in ";
        where += describeFolder(searchFolders[i]);
    }
    SDL_SetError("Couldn't find %s: looked in %s", relativePath.c_str(), where.c_str());
    return "";
}

SDL_Surface* AssetFiles::loadImage(const std::string& relativePath) const
{
    const std::string path = find(relativePath);
    if (path.empty()) return nullptr;
    SDL_RWops* const file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) {
        nameFileInError(path);
        return nullptr;
    }
    PictureHeader header = {nullptr, 0, 0};
    if (!readPictureHeader(file, header)) {
        SDL_RWclose(file);
        SDL_SetError("%s is not a PNG or JPEG picture", path.c_str());
        return nullptr;
    }
    const auto largest = static_cast<Uint32>(AssetList::largestImageSide);
    if (header.width > largest || header.height > largest) {
        SDL_RWclose(file);
        SDL_SetError("%s is %u x %u pixels, far larger than any picture the game draws", path.c_str(),
                     static_cast<unsigned>(header.width), static_cast<unsigned>(header.height));
        return nullptr;
    }
    SDL_RWseek(file, 0, RW_SEEK_SET);
    // Decoded as the format its header shows, and nothing else.
    SDL_Surface* const picture = IMG_LoadTyped_RW(file, 1, header.type);
    if (picture == nullptr) nameFileInError(path);
    return picture;
}

const std::vector<std::string>& AssetFiles::folders() const { return searchFolders; }
