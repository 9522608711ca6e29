// RunDirectoryTest.cpp -- the art the build puts beside the game: every file present, readable and fit to draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "AssetList.h"
#include "Pictures.h"

namespace {

using assettest::loadPicture;
using assettest::Picture;
using assettest::readBytes;
using assettest::Rgba;

// The build supplies FUSEFIGHT_RUN_DIR, and every picture path below is taken relative to it.
const std::string runDir = FUSEFIGHT_RUN_DIR;

// The format is chosen from the file's extension and then checked against the file's leading
// signature bytes.
enum class Format { png, jpeg };

// Which borders of a picture must be fully transparent so the arena shows around it.
// `corners` asks for the four 5x5 corner blocks, where a cross leaves the floor showing.
enum Clear : unsigned { none = 0, top = 1, bottom = 2, left = 4, right = 8, all = 15, corners = 16 };

// Each record is one parameter row: the path under runDir, the size the picture must load at, and
// its format. It also says either that the picture is opaque or which pixels must be transparent.
struct Expected {
    std::string path;
    int width;
    int height;
    Format format;
    bool opaque;   // must cover its whole square
    // Clear bits combined with |. They are consulted only when opaque is false.
    unsigned clear;
};

// How each fixed picture must cover its square.
struct Cover {
    // Points at one of AssetList's fixed image paths. everyPictureTheGameReads adds the tile size
    // and the format.
    const char* path;
    bool opaque;
    unsigned clear;
};

// Builds the full parameter list in three parts. First come the thirteen fixed tiles at tile size,
// then each combatant's icon followed by one walk frame per pose, then the later bomb pulse
// frames.
std::vector<Expected> everyPictureTheGameReads() {
    const Cover fixed[] = {
        {AssetList::floorImage, true, none},
        {AssetList::breakableWallImage, true, none},
        {AssetList::unbreakableWallImage, true, none},
        {AssetList::bombImage, false, all},
        {AssetList::sideFlameImage, false, top | bottom},
        {AssetList::straightFlameImage, false, left | right},
        {AssetList::centreFlameImage, false, corners},
        {AssetList::speedUpImage, false, none},
        {AssetList::speedDownImage, false, none},
        {AssetList::rangeUpImage, false, none},
        {AssetList::rangeDownImage, false, none},
        {AssetList::bombUpImage, false, none},
        {AssetList::bombDownImage, false, none},
    };
    const AssetList::PictureSize tile = AssetList::tileImageSize;
    const AssetList::PictureSize icon = AssetList::iconImageSize;
    const AssetList::PictureSize body = AssetList::combatantImageSize;
    std::vector<Expected> files;
    for (const Cover& cover : fixed) {
        const std::string path = cover.path;
        // Only the last four characters decide the format: a path ending ".jpg" is JPEG and
        // anything else is PNG, so "a.jpg" gives Format::jpeg.
        const Format format = path.substr(path.size() - 4) == ".jpg" ? Format::jpeg : Format::png;
        files.push_back({path, tile.width, tile.height, format, cover.opaque, cover.clear});
    }
    // Combatant ids run from 1 up to and including combatantCount.
    for (int playerId = 1; playerId <= AssetList::combatantCount; ++playerId) {
        files.push_back({AssetList::iconPath(playerId), icon.width, icon.height, Format::png, false, none});
        for (const AssetList::Pose& pose : AssetList::poses) {
            // The feet and their shadow may touch the bottom edge; the other three sides show the floor.
            files.push_back({AssetList::walkFramePath(playerId, pose.direction, pose.step), body.width, body.height, Format::png, false,
                             top | left | right});
        }
    }
    // The loop starts at step 1, so index 0 of bombPulseImages is not added here. Each later frame
    // is a tile-sized PNG that must be clear on all four borders.
    for (int step = 1; step < AssetList::bombPulseFrameCount; ++step) {
        files.push_back({AssetList::bombPulseImages[step], tile.width, tile.height, Format::png, false, all});
    }
    return files;
}

// True only when bytes is at least as long as magic and begins with it. A short or empty file
// therefore fails instead of being read past its end.
bool startsWith(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& magic) {
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

// A pixel must be clear when it lies on a border row or column whose bit is set. With corners set,
// it must also be clear inside any of the four 5x5 blocks; on a 40x40 picture those are the pixels
// with x in 0..4 or 35..39 and y in 0..4 or 35..39.
bool mustBeClear(int x, int y, const Picture& p, unsigned clear) {
    const bool inCorner = (x < 5 || x >= p.width - 5) && (y < 5 || y >= p.height - 5);
    return ((clear & top) != 0 && y == 0) || ((clear & bottom) != 0 && y == p.height - 1) ||
           ((clear & left) != 0 && x == 0) || ((clear & right) != 0 && x == p.width - 1) || ((clear & corners) != 0 && inCorner);
}

// Returns the fraction of pixels whose alpha is above zero. The caller asserts the pixels are
// non-empty first, since an empty picture would divide zero by zero.
double visibleShare(const Picture& p) {
    const auto visible = std::count_if(p.pixels.begin(), p.pixels.end(), [](const Rgba& c) { return c.a > 0; });
    return static_cast<double>(visible) / static_cast<double>(p.pixels.size());
}

// Names the picture in test output instead of dumping the record's bytes.
void PrintTo(const Expected& expected, std::ostream* out) { *out << expected.path; }

// Each Expected row becomes its own pair of tests, named through testNameOf.
class EachPicture : public testing::TestWithParam<Expected> {};

// The signature is checked on the raw bytes, so a file in the wrong format fails even if the image
// loader would accept it. A missing file stops the test before any decoding.
TEST_P(EachPicture, IsThereInItsFormatAtTheSizeTheGameDrawsIt) {
    const Expected& expected = GetParam();
    const std::vector<std::uint8_t> bytes = readBytes(runDir + "/" + expected.path);
    ASSERT_FALSE(bytes.empty()) << expected.path << " is missing";
    if (expected.format == Format::png) {
        EXPECT_TRUE(startsWith(bytes, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) << expected.path << " is not a PNG file";
    } else {
        EXPECT_TRUE(startsWith(bytes, {0xFF, 0xD8, 0xFF})) << expected.path << " is not a JPEG file";
    }
    const Picture picture = loadPicture(runDir + "/" + expected.path);
    EXPECT_EQ(picture.width, expected.width);
    EXPECT_EQ(picture.height, expected.height);
}

// Opaque pictures need alpha 255 at every pixel, while the others need alpha 0 only where
// mustBeClear says so. ASSERT ends the test at the first offending pixel, so one message names one
// spot.
TEST_P(EachPicture, CoversItsSquareOrLeavesItsSurroundingsClear) {
    const Expected& expected = GetParam();
    const Picture picture = loadPicture(runDir + "/" + expected.path);
    ASSERT_FALSE(picture.pixels.empty()) << expected.path;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t alpha = picture.at(x, y).a;
            if (expected.opaque) {
                ASSERT_EQ(alpha, 255) << expected.path << " lets the window show through at " << x << "," << y;
            } else if (mustBeClear(x, y, picture, expected.clear)) {
                ASSERT_EQ(alpha, 0) << expected.path << " hides the arena at " << x << "," << y;
            }
        }
    }
    // A sprite with clear surroundings must still show something: at least a fifth of its frame.
    EXPECT_GT(visibleShare(picture), 0.2) << expected.path;
}

// "img/personnages/p1/p1bas0.png" is listed as personnages_p1_p1bas0_png.
std::string testNameOf(const testing::TestParamInfo<Expected>& picture) {
    // substr(4) drops the first four characters of the path. Every remaining character that is not
    // a letter or digit then becomes an underscore, which gives names gtest accepts.
    std::string name = picture.param.path.substr(4);
    // The cast to unsigned char is needed because std::isalnum is undefined for negative char
    // values.
    std::replace_if(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '_');
    return name;
}

// The parameter list is built once, when the tests are registered, and each entry feeds both
// TEST_P cases.
INSTANTIATE_TEST_SUITE_P(RunDirectory, EachPicture, testing::ValuesIn(everyPictureTheGameReads()), testNameOf);

// The leading bytes 00 01 00 00 are the TrueType signature. The copy must also match, byte for
// byte, the font file the build was given.
TEST(RunDirectory, HoldsTheDejaVuSansFontAsSansTtf) {
    const std::vector<std::uint8_t> copied = readBytes(runDir + "/" + AssetList::fontFile);
    ASSERT_TRUE(startsWith(copied, {0x00, 0x01, 0x00, 0x00})) << "sans.ttf is missing or not a TrueType font";
    EXPECT_EQ(copied, readBytes(FUSEFIGHT_FONT));
}

// Loads every listed picture and compares each unordered pair once, with j starting after i. With
// n pictures that is n(n-1)/2 comparisons, for example 45 for 10.
TEST(RunDirectory, NoTwoPicturesAreTheSame) {
    // Catches a pose, a combatant or a power-up written out twice under different names.
    const std::vector<Expected> files = everyPictureTheGameReads();
    std::vector<Picture> pictures;
    for (const Expected& file : files) {
        pictures.push_back(loadPicture(runDir + "/" + file.path));
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        for (std::size_t j = i + 1; j < pictures.size(); ++j) {
            EXPECT_FALSE(pictures[i] == pictures[j]) << files[i].path << " and " << files[j].path << " are identical";
        }
    }
}

// ---- The three flame pieces must join into one unbroken cross.

enum class Side { leftColumn, rightColumn, topRow, bottomRow };

// Reads 40 pixels along one edge, so it expects a picture at least 40 by 40; the flame tests
// assert the width before calling.
std::vector<Rgba> border(const Picture& p, Side side) {
    std::vector<Rgba> line;
    for (int i = 0; i < 40; ++i) {
        switch (side) {
        case Side::leftColumn: line.push_back(p.at(0, i)); break;
        case Side::rightColumn: line.push_back(p.at(39, i)); break;
        case Side::topRow: line.push_back(p.at(i, 0)); break;
        case Side::bottomRow: line.push_back(p.at(i, 39)); break;
        }
    }
    return line;
}

// When either pixel has alpha below 128, only the alpha difference counts, because colour under a
// nearly clear pixel is hardly seen. Otherwise the largest difference of any channel counts: alpha
// 255 against 250 with red 200 against 180 gives 20.
int channelGap(const Rgba& p, const Rgba& q) {
    const int alphaGap = std::abs(p.a - q.a);
    if (p.a < 128 || q.a < 128) {
        return alphaGap;
    }
    return std::max({alphaGap, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
}

// Describes one place where the game lays two flame pieces side by side, with the named edge of
// first touching the named edge of second. Each name is joined to "explosion.png" under img to
// form the file path.
struct Seam {
    const char* first;
    Side firstSide;
    const char* second;
    Side secondSide;
};

// The line of pixels one step in from a border, to compare the seam with the piece's own grain.
std::vector<Rgba> besideBorder(const Picture& p, Side side) {
    // Index 1 and index 38 sit one pixel inside the 0 and 39 edges that border reads.
    std::vector<Rgba> line;
    for (int i = 0; i < 40; ++i) {
        switch (side) {
        case Side::leftColumn: line.push_back(p.at(1, i)); break;
        case Side::rightColumn: line.push_back(p.at(38, i)); break;
        case Side::topRow: line.push_back(p.at(i, 1)); break;
        case Side::bottomRow: line.push_back(p.at(i, 38)); break;
        }
    }
    return line;
}

// Returns the largest channelGap between pixels at the same position. It walks a's length, so b
// needs at least as many pixels; every caller passes two 40-pixel lines.
int largestGap(const std::vector<Rgba>& a, const std::vector<Rgba>& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        largest = std::max(largest, channelGap(a[i], b[i]));
    }
    return largest;
}

// At each seam, the first piece must carry at least 12 fully opaque pixels across its edge. The
// jump across the seam may exceed the larger step found one pixel inside either piece by no more
// than 16; inner steps of 10 and 30 allow a seam jump of up to 46.
TEST(FlamePieces, MeetWithoutAStepWhereverTheGameLaysThemSideBySide) {
    const Seam seams[] = {
        {"side", Side::rightColumn, "side", Side::leftColumn},     {"side", Side::rightColumn, "center", Side::leftColumn},
        {"center", Side::rightColumn, "side", Side::leftColumn},   {"straight", Side::bottomRow, "straight", Side::topRow},
        {"straight", Side::bottomRow, "center", Side::topRow},     {"center", Side::bottomRow, "straight", Side::topRow},
    };
    for (const Seam& seam : seams) {
        const Picture a = loadPicture(runDir + "/img/" + seam.first + "explosion.png");
        const Picture b = loadPicture(runDir + "/img/" + seam.second + "explosion.png");
        ASSERT_EQ(a.width, 40);
        ASSERT_EQ(b.width, 40);
        const std::vector<Rgba> edgeA = border(a, seam.firstSide);
        const auto burning = std::count_if(edgeA.begin(), edgeA.end(), [](const Rgba& c) { return c.a == 255; });
        EXPECT_GE(burning, 12) << seam.first << " carries too little fire across its edge to join anything";
        // Crossing the seam may change the fire no more than moving one pixel within either piece.
        const int withinA = largestGap(besideBorder(a, seam.firstSide), edgeA);
        const int withinB = largestGap(border(b, seam.secondSide), besideBorder(b, seam.secondSide));
        EXPECT_LE(largestGap(edgeA, border(b, seam.secondSide)), std::max(withinA, withinB) + 16)
            << seam.first << " and " << seam.second << " do not meet cleanly";
    }
}

// The horizontal piece's left end is compared with the vertical piece's top, and its right end
// with the bottom. Every one of the 40 positions may differ by a channel gap of 16 at most.
TEST(FlamePieces, HorizontalAndVerticalArmsAreEquallyThick) {
    const Picture side = loadPicture(runDir + "/img/sideexplosion.png");
    const Picture straight = loadPicture(runDir + "/img/straightexplosion.png");
    ASSERT_EQ(side.width, 40);
    ASSERT_EQ(straight.width, 40);
    for (const Side end : {Side::leftColumn, Side::rightColumn}) {
        const Side matching = end == Side::leftColumn ? Side::topRow : Side::bottomRow;
        EXPECT_LE(largestGap(border(side, end), border(straight, matching)), 16);
    }
}

// ---- Each combatant is known by its colour, in the arena and on the score panel.

constexpr double pi = 3.14159265358979323846;

// The circular mean hue, in degrees, of the strongly coloured pixels: skin, outline and boots,
// which every combatant shares, are too grey to count.
double dominantHue(const Picture& p) {
    // Each hue is treated as a point on a circle, and vectors weighted by chroma are summed.
    // Stronger colours pull harder, and reds near 0 and near 360 degrees average to red rather
    // than to the opposite side.
    double x = 0.0;
    double y = 0.0;
    for (const Rgba& c : p.pixels) {
        const int high = std::max({c.r, c.g, c.b});
        const int low = std::min({c.r, c.g, c.b});
        const int chroma = high - low;
        // Only fully opaque pixels with chroma of at least 100 count. For example (200,150,120)
        // has chroma 80 and is skipped.
        if (c.a < 255 || chroma < 100) {
            continue;
        }
        // The hue sector runs from 0 to 6, each unit being 60 degrees. Pure green (0,255,0) gives
        // 2, which becomes 120 degrees.
        double sector = 0.0;
        if (high == c.r) {
            sector = static_cast<double>(c.g - c.b) / chroma;
        } else if (high == c.g) {
            sector = 2.0 + static_cast<double>(c.b - c.r) / chroma;
        } else {
            sector = 4.0 + static_cast<double>(c.r - c.g) / chroma;
        }
        const double radians = sector * pi / 3.0;
        x += chroma * std::cos(radians);
        y += chroma * std::sin(radians);
    }
    // atan2 returns a value in -180..180. If no pixel counted, both sums stay 0 and atan2(0,0)
    // yields 0.
    return std::atan2(y, x) * 180.0 / pi;
}

// Returns the smallest angle between two hues, from 0 to 180, across the wrap. For 350 and 10: 350
// - 10 + 540 = 880, fmod gives 160, and |160 - 180| = 20.
double hueGap(double a, double b) {
    return std::fabs(std::fmod(a - b + 540.0, 360.0) - 180.0);
}

// Reads the "bas" pose at step 0 for four combatants. Every pair of bodies must be more than 30
// degrees apart in hue, and each icon must be nearer its own body's hue than any other body's.
TEST(Combatants, AreToldApartByColourAndEachIconMatchesItsCombatant) {
    std::vector<double> bodies;
    std::vector<double> icons;
    for (int playerId = 1; playerId <= 4; ++playerId) {
        bodies.push_back(dominantHue(loadPicture(runDir + "/" + AssetList::walkFramePath(playerId, "bas", 0))));
        icons.push_back(dominantHue(loadPicture(runDir + "/" + AssetList::iconPath(playerId))));
    }
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t j = 0; j < 4; ++j) {
            if (i != j) {
                EXPECT_GT(hueGap(bodies[i], bodies[j]), 30.0) << "combatants " << i + 1 << " and " << j + 1 << " look alike";
                EXPECT_LT(hueGap(icons[i], bodies[i]), hueGap(icons[i], bodies[j]))
                    << "icon " << i + 1 << " looks more like combatant " << j + 1;
            }
        }
    }
}

}  // namespace
