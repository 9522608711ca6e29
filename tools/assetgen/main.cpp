// main.cpp -- fusefight-assets: draws the game's pictures into a run directory, or a contact sheet.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "AppIcon.h"
#include "Catalogue.h"
#include "ContactSheet.h"
#include "ImageFiles.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: fusefight-assets RUN_DIR\n"
                 "       fusefight-assets --contact-sheet OUT.png FONT.ttf\n"
                 "       fusefight-assets --icons ICON_DIR NAME\n");
    // Status 2 for a bad command line, kept apart from 1 for a failed write.
    return 2;
}

int fail(const char* what) {
    // Appends SDL_GetError, so it is meant for use right after an SDL, image or font call has
    // failed.
    std::fprintf(stderr, "fusefight-assets: %s: %s\n", what, SDL_GetError());
    return 1;
}

int writeRunDirectory(const std::string& runDir) {
    for (const assetgen::Asset& asset : assetgen::drawAllAssets()) {
        // Stops at the first file that cannot be written; files written before it stay on disk.
        if (!assetgen::writeAsset(asset, runDir)) {
            return fail(asset.path.c_str());
        }
    }
    return 0;
}

// The desktop's icon theme layout: ICON_DIR/<size>x<size>/apps/NAME.png.
int writeIcons(const std::string& iconDir, const std::string& name) {
    for (const int size : assetgen::appIconSizes) {
        const std::string side = std::to_string(size);
        // For example, size 48 and name "fusefight" give ICON_DIR/48x48/apps/fusefight.png.
        const std::string file = iconDir + "/" + side + "x" + side + "/apps/" + name + ".png";
        if (!assetgen::writeAsset({file, assetgen::FileFormat::png, assetgen::drawAppIcon(size)}, "/")) {
            return fail(file.c_str());
        }
    }
    return 0;
}

int writeSheet(const std::string& outFile, const std::string& fontFile) {
    if (TTF_Init() != 0) {
        return fail("cannot start the font renderer");
    }
    const bool written = assetgen::writeContactSheet(assetgen::drawAllAssets(), fontFile, outFile);
    // Shut down whether or not the sheet was written.
    TTF_Quit();
    return written ? 0 : fail(outFile.c_str());
}

}  // namespace

int main(int argc, char* argv[]) {
    // Only surfaces are used: no window and no video driver, so the build can run this anywhere.
    const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
    // IMG_Init returns the loaders it managed to start, so both bits must be present.
    if ((IMG_Init(wanted) & wanted) != wanted) {
        return fail("cannot start the PNG and JPEG writers");
    }
    int status = 0;
    // Any single argument not starting with '-' is taken as the run directory, including an empty
    // one; "--icons" alone falls through to usage.
    if (argc == 2 && argv[1][0] != '-') {
        status = writeRunDirectory(argv[1]);
    } else if (argc == 4 && std::strcmp(argv[1], "--icons") == 0) {
        status = writeIcons(argv[2], argv[3]);
    } else if (argc == 4 && std::strcmp(argv[1], "--contact-sheet") == 0) {
        status = writeSheet(argv[2], argv[3]);
    } else {
        status = usage();
    }
    // Reached on every path once IMG_Init has succeeded, including the usage path.
    IMG_Quit();
    return status;
}
