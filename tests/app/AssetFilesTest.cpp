// AssetFilesTest.cpp -- finding the game's files across its folders, and the
// checks that turn away pictures the game could not or should not decode.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AssetFiles.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

// Reads every byte of the file in binary mode, so no line-ending translation alters the picture
// data the tests later patch.
Bytes readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const Bytes& bytes)
{
    // Creates the parent folders first, so a nested path such as img/picture.png can be written
    // into a freshly made scratch folder.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Writes the low count bytes of value at offset at, most significant first: 4097 with count 4
// becomes 00 00 10 01.
void putBigEndian(Bytes& bytes, std::size_t at, unsigned value, int count)
{
    for (int i = count - 1; i >= 0; i--, value >>= 8) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value & 0xFF);
}

// Two scratch data folders of this test's own.
class AssetFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps concurrent test processes apart; remove_all clears
        // anything left from an earlier run that had the same id.
        root = fs::temp_directory_path() / ("fusefight-files-" + std::to_string(getpid()));
        fs::remove_all(root);
        first = root / "first";
        second = root / "second";
        fs::create_directories(first);
        fs::create_directories(second);
    }
    void TearDown() override { fs::remove_all(root); }

    // A real picture of the given size, as SDL_image writes it.
    Bytes picture(bool jpeg, int width = 12, int height = 7) const
    {
        // Fills a surface with one solid colour and saves it through SDL_image, then reads the
        // file back, so the cases start from bytes a real encoder produced.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
        const fs::path path = root / (jpeg ? "made.jpg" : "made.png");
        const int saved = jpeg ? IMG_SaveJPG(surface, path.c_str(), 90) : IMG_SavePNG(surface, path.c_str());
        SDL_FreeSurface(surface);
        // EXPECT rather than ASSERT because the helper returns a value; a failure still reports
        // SDL's own reason.
        EXPECT_EQ(saved, 0) << SDL_GetError();
        return readFile(path);
    }

    // The folders are searched in the order given, first before second.
    AssetFiles bothFolders() const { return AssetFiles({first.string(), second.string()}); }

    fs::path root;
    fs::path first;
    fs::path second;
};

TEST_F(AssetFilesTest, TheFirstFolderHoldingAFileIsTheOneUsed)
{
    writeFile(second / "img/case.png", picture(false));
    writeFile(second / "sans.ttf", {'x'});
    // The same name exists in both folders, so the first one wins; case.png exists only in second,
    // so the search falls through to it.
    writeFile(first / "sans.ttf", {'y'});
    const AssetFiles files = bothFolders();
    EXPECT_EQ(files.find("img/case.png"), (second / "img/case.png").string());
    EXPECT_EQ(files.find("sans.ttf"), (first / "sans.ttf").string());
    // A folder in the way of a file does not count as the file.
    fs::create_directories(first / "img/case.png");
    EXPECT_EQ(files.find("img/case.png"), (second / "img/case.png").string());
}

TEST_F(AssetFilesTest, AFileInNoFolderIsReportedWithEveryPlaceLookedIn)
{
    // The empty folder name stands for the current directory, which the error text must name along
    // with its full path.
    const AssetFiles files({"", first.string(), second.string()});
    EXPECT_EQ(files.find("img/absent.png"), "");
    const std::string error = SDL_GetError();
    EXPECT_NE(error.find("img/absent.png"), std::string::npos) << error;
    EXPECT_NE(error.find("the current directory " + fs::current_path().string()), std::string::npos) << error;
    EXPECT_NE(error.find(first.string()), std::string::npos) << error;
    EXPECT_NE(error.find(second.string()), std::string::npos) << error;
    // loadImage fails on the same lookup, and its error must also list the folders searched.
    EXPECT_EQ(files.loadImage("img/absent.png"), nullptr);
    EXPECT_NE(std::string(SDL_GetError()).find(second.string()), std::string::npos);
}

struct PictureCase {
    const char* what;
    Bytes bytes;
    const char* expectedError;  // null when the picture loads
};

TEST_F(AssetFilesTest, EveryPictureIsCheckedBeforeItIsDecoded)
{
    const Bytes png = picture(false);
    const Bytes jpeg = picture(true);
    // The width and height in a PNG's header chunk.
    Bytes hugePng = png;
    // A PNG's 8-byte signature is followed by the header chunk's 4-byte length and 4-byte type,
    // which puts the width at offset 16 and the height at 20.
    putBigEndian(hugePng, 16, 30000, 4);
    putBigEndian(hugePng, 20, 30000, 4);
    Bytes tallPng = png;
    // 4097 is one more than 4096, the width that the largestAllowed case shows still loads.
    putBigEndian(tallPng, 20, 4097, 4);
    // The height, then the width, two and four bytes after a JPEG's frame marker and length.
    Bytes hugeJpeg = jpeg;
    // The end iterator minus one leaves the string literal's terminating null out of the searched
    // pattern.
    const auto frame = std::search(hugeJpeg.begin(), hugeJpeg.end(), std::begin("\xFF\xC0"), std::end("\xFF\xC0") - 1);
    ASSERT_NE(frame, hugeJpeg.end());
    const auto at = static_cast<std::size_t>(frame - hugeJpeg.begin());
    // After the marker come two length bytes and one precision byte, so the height sits at offset
    // 5 and the width at offset 7.
    putBigEndian(hugeJpeg, at + 5, 30000, 2);
    putBigEndian(hugeJpeg, at + 7, 30000, 2);
    const Bytes largestAllowed = picture(false, 4096, 1);

    // An empty expected text matches any message, so the truncated-PNG case only requires a failed
    // load whose error names the file.
    const std::vector<PictureCase> cases = {
        {"a PNG picture", png, nullptr},
        {"a JPEG picture", jpeg, nullptr},
        {"a picture as wide as the largest allowed", largestAllowed, nullptr},
        {"a PNG declaring 30000 x 30000 pixels", hugePng, "is 30000 x 30000 pixels, far larger than any picture"},
        {"a PNG one pixel too tall", tallPng, "is 12 x 4097 pixels"},
        {"a JPEG declaring 30000 x 30000 pixels", hugeJpeg, "is 30000 x 30000 pixels"},
        {"a text file", Bytes{'h', 'e', 'l', 'l', 'o', '\n'}, "is not a PNG or JPEG picture"},
        {"an empty file", Bytes{}, "is not a PNG or JPEG picture"},
        {"a JPEG cut off before its frame", Bytes(jpeg.begin(), jpeg.begin() + 20), "is not a PNG or JPEG picture"},
        // The header is whole, so only the decoder can tell: its text gets the path.
        {"a PNG cut off after its header", Bytes(png.begin(), png.begin() + 33), ""},
    };
    for (const PictureCase& c : cases) {
        // Each case overwrites the same file, which only the second folder holds.
        writeFile(second / "img/picture.png", c.bytes);
        // Clearing the error first keeps a message from an earlier case from satisfying this
        // case's checks.
        SDL_ClearError();
        SDL_Surface* const loaded = bothFolders().loadImage("img/picture.png");
        const std::string error = SDL_GetError();
        if (c.expectedError == nullptr) {
            EXPECT_NE(loaded, nullptr) << c.what << ": " << error;
        } else {
            EXPECT_EQ(loaded, nullptr) << c.what << " was decoded";
            EXPECT_NE(error.find(c.expectedError), std::string::npos) << c.what << ": " << error;
            EXPECT_NE(error.find((second / "img/picture.png").string()), std::string::npos)
                << c.what << ": the message does not name the file: " << error;
        }
        // SDL_FreeSurface does nothing when given null, so failed loads need no separate branch.
        SDL_FreeSurface(loaded);
    }
}

}  // namespace
