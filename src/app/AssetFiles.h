// AssetFiles.h -- where the game finds the files it reads, and the checks every
// picture passes before it is decoded.
#ifndef FUSEFIGHT_ASSET_FILES_H
#define FUSEFIGHT_ASSET_FILES_H

#include <SDL.h>

#include <string>
#include <vector>

class AssetFiles {
public:
    // Looks in each folder in turn; an empty folder name is the current
    // directory.
    explicit AssetFiles(std::vector<std::string> folders);
    // The current directory first, so a run directory plays its own files,
    // then the data folder installed beside the program, found from the
    // program's own location so that a moved installation still plays.
    static AssetFiles standardFolders();

    // The path of relativePath in the first folder that holds it. Empty when
    // none does, with SDL's error text naming the file and where it was
    // looked for.
    std::string find(const std::string& relativePath) const;
    // The picture at relativePath, read only once it is known to be a PNG or
    // JPEG image of a size the game could draw. Null when it cannot be had,
    // with SDL's error text saying why and naming the file. The caller frees
    // the surface.
    SDL_Surface* loadImage(const std::string& relativePath) const;
    const std::vector<std::string>& folders() const;

private:
    std::vector<std::string> searchFolders;
};

#endif
