// Checks the files the generator wrote beside the executables: every listed picture and sound
// exists in the format and at the size the program loads, sounds neither clip nor click, the map
// shows each hex's terrain where the map display puts the hex, and a second run writes the same
// bytes.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/map/campaign_map.h"
#include "engine/map/hex_geometry.h"
#include "tools/assetgen/asset_list.h"

namespace corvel {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty vector, which the
// size checks in ReadBitmap and in the sound test then reject.
std::vector<unsigned char> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian read with no bounds check, so callers check the size first. The top byte is
// widened to 32 bits before the shift because an unsigned char promotes to int, and 0x80 shifted
// by 24 would overflow it. Bytes 36 00 00 00 give 54.
std::uint32_t U32(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
// Little-endian 16-bit read; the sound test casts the result to std::int16_t to get a signed
// sample.
std::uint16_t U16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// A 24-bit bottom-up bitmap as read by the program.
struct Bitmap {
    // Filled in from the header by ReadBitmap; bytes holds the whole file, headers included.
    int width = 0, height = 0;
    std::vector<unsigned char> bytes;
    // Rows are padded to a multiple of four bytes and stored bottom row first, in blue, green, red
    // order, after the 54 header bytes that ReadBitmap insists on. For width 86 a row is 258 bytes
    // rounded up to 260, and pixel (0, 0) lies in the last stored row.
    std::uint32_t Pixel(int x, int y) const {  // 0xRRGGBB, y from the top
        const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
        const std::size_t at = 54 + row * static_cast<std::size_t>(height - 1 - y) + 3u * x;
        return (bytes[at + 2] << 16) | (bytes[at + 1] << 8) | bytes[at];
    }
};

// Reads and checks the headers; a failure names the fault.
::testing::AssertionResult ReadBitmap(const fs::path& path, Bitmap& out) {
    // The 54 bytes are the 14-byte file header plus the 40-byte info header. The checks read the
    // header size at 14, planes at 26, bits per pixel at 28 and compression at 30, then width and
    // height at 18 and 22.
    out.bytes = ReadAll(path);
    const auto& b = out.bytes;
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M')
        return ::testing::AssertionFailure() << "not a bitmap";
    if (U32(b, 14) != 40 || U16(b, 26) != 1 || U16(b, 28) != 24 || U32(b, 30) != 0) {
        return ::testing::AssertionFailure() << "not an uncompressed 24-bit bitmap";
    }
    out.width = static_cast<int>(U32(b, 18));
    out.height = static_cast<int>(U32(b, 22));
    const std::size_t row = (static_cast<std::size_t>(out.width) * 3 + 3) & ~std::size_t{3};
    // The pixels must start right after the headers, and the file must hold exactly height padded
    // rows, with the size field at 2 agreeing. A 149 by 51 picture must therefore be 54 + 448 * 51
    // = 22902 bytes.
    if (U32(b, 10) != 54 || b.size() != 54 + row * out.height || U32(b, 2) != b.size()) {
        return ::testing::AssertionFailure() << "pixel data does not match the header";
    }
    return ::testing::AssertionSuccess();
}

// Folder holding the generated files, given by the CORVEL_ASSET_FOLDER macro.
const fs::path kFolder = CORVEL_ASSET_FOLDER;

TEST(AssetList, NoTwoPathsDifferOnlyInCase) {
    // The program resolves names without regard to case, so such a pair would be one file.
    std::set<std::string> seen;
    for (const AssetEntry& entry : AssetList()) {
        std::string folded = entry.path;
        std::transform(folded.begin(), folded.end(), folded.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // insert returns false for a path already seen after lower-casing, so the message names
        // the second path of the pair.
        EXPECT_TRUE(seen.insert(folded).second) << entry.path;
    }
    // 56 fixed pictures, 104 banners, 6 arrows, 15 fixed sounds, 7 battlefield sounds and 5
    // marches make 193.
    EXPECT_EQ(AssetList().size(), 193u);
}

TEST(AssetFiles, PicturesHaveTheirSizeAndAreDrawn) {
    for (const AssetEntry& entry : AssetList()) {
        if (entry.kind != AssetKind::Picture) continue;
        SCOPED_TRACE(entry.path);
        Bitmap bitmap;
        // ASSERT ends the whole test at the first unreadable picture, because the pixel reads
        // below would run past the data.
        ASSERT_TRUE(ReadBitmap(kFolder / entry.path, bitmap));
        EXPECT_EQ(bitmap.width, entry.width);
        EXPECT_EQ(bitmap.height, entry.height);
        // The bottom-left pixel, since Pixel counts y from the top; for keyed pictures this is the
        // see-through colour.
        const std::uint32_t corner = bitmap.Pixel(0, bitmap.height - 1);
        std::set<std::uint32_t> colours;
        int keyed = 0;
        // Large pictures are sampled on a grid with step 1 + size / 200, which gives about 200
        // samples per axis at most. The 1584-pixel-high map is read every 8th row, while a
        // 51-pixel banner is read every row.
        for (int y = 0; y < bitmap.height; y += 1 + bitmap.height / 200) {
            for (int x = 0; x < bitmap.width; x += 1 + bitmap.width / 200) {
                colours.insert(bitmap.Pixel(x, y));
                keyed += bitmap.Pixel(x, y) == corner;
            }
        }
        // An unkeyed picture needs at least 8 distinct colours among the sampled pixels.
        if (!entry.keyedByCorner) {
            EXPECT_GE(colours.size(), 8u) << "looks blank";
        } else {
            // The see-through colour must surround the drawing, not be one of its own colours.
            const int sampled = static_cast<int>(
                ((bitmap.height + bitmap.height / 200) / (1 + bitmap.height / 200)) *
                ((bitmap.width + bitmap.width / 200) / (1 + bitmap.width / 200)));
            // sampled is the number of grid points the loops visit, ceil(size / step) per axis,
            // written as (size + step - 1) / step. For a width of 4864 the step is 25, and (4864 +
            // 24) / 25 = 195. Keyed samples must be more than a tenth of them and fewer than nine
            // tenths.
            EXPECT_GT(keyed * 10, sampled) << "too little is see-through";
            EXPECT_LT(keyed * 10, sampled * 9) << "almost nothing is drawn";
            // Both top corners must also have the key colour, so three corners are checked in all.
            EXPECT_EQ(bitmap.Pixel(0, 0), corner) << "the drawing reaches the corners";
            EXPECT_EQ(bitmap.Pixel(bitmap.width - 1, 0), corner);
        }
    }
}

TEST(AssetFiles, SoundsArePcmOfTheirLengthWithoutClippingOrClicks) {
    for (const AssetEntry& entry : AssetList()) {
        if (entry.kind != AssetKind::Sound) continue;
        SCOPED_TRACE(entry.path);
        const std::vector<unsigned char> b = ReadAll(kFolder / entry.path);
        // 44 bytes is the plain header: the RIFF chunk, a 16-byte fmt chunk and the data chunk
        // header.
        ASSERT_GE(b.size(), 44u);
        ASSERT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
        ASSERT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(U16(b, 20), 1) << "not PCM";
        const int channels = U16(b, 22), bits = U16(b, 34);
        const std::uint32_t rate = U32(b, 24);
        EXPECT_EQ(bits, 16);
        // The data chunk must follow at 36, so the fmt chunk is exactly 16 bytes and no other
        // chunk lies between them.
        ASSERT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
        const std::uint32_t dataBytes = U32(b, 40);
        // The file must end exactly at the data, and the RIFF size at 4 counts everything after
        // the first 8 bytes.
        ASSERT_EQ(b.size(), 44u + dataBytes);
        ASSERT_EQ(U32(b, 4), 36u + dataBytes);
        // A frame is one 16-bit sample per channel. 44100 data bytes of mono at 22050 Hz are 22050
        // frames, one second.
        const std::size_t frames = dataBytes / (2u * channels);
        const double seconds = static_cast<double>(frames) / rate;
        if (entry.length == SoundLength::Effect) {
            EXPECT_LT(seconds, 2.0);
            EXPECT_GT(seconds, 0.02);
        } else {
            EXPECT_GE(seconds, 20.0);
            EXPECT_LE(seconds, 60.0);
        }
        int peak = 0;
        // Every sample of every channel is read as a signed 16-bit value. A peak of exactly 32767
        // counts as clipped, and -32768 gives 32768, which fails too.
        for (std::size_t i = 0; i < dataBytes / 2; ++i) {
            peak = std::max(
                peak, std::abs(static_cast<int>(static_cast<std::int16_t>(U16(b, 44 + 2 * i)))));
        }
        EXPECT_LT(peak, 32767) << "clipped";
        // The peak must exceed a quarter of full scale, 8191.
        EXPECT_GT(peak, 32767 / 4) << "too quiet";
        const int first = static_cast<std::int16_t>(U16(b, 44));
        const int last = static_cast<std::int16_t>(U16(b, 44 + dataBytes - 2));
        // 330 is about one percent of full scale. Only the very first and very last 16-bit values
        // are checked; for stereo these are the first left and the last right sample.
        EXPECT_LT(std::abs(first), 330) << "starts with a click";
        EXPECT_LT(std::abs(last), 330) << "ends with a click";
    }
}

struct Colour {
    long red = 0, green = 0, blue = 0;
};

// Mean colour over the middle of hex (column, row), where the map display centres it.
Colour MeanAtCentre(const Bitmap& bitmap, int column, int row) {
    // Sums the 400 pixels of a 20 by 20 square whose top-left corner lies 11 pixels right of and
    // 25 below the position HexToPixel gives, then divides with integer truncation.
    const PixelPos p = HexToPixel(column, row);
    Colour sum;
    long n = 0;
    for (int y = p.y + 25; y < p.y + 45; ++y) {
        for (int x = p.x + 11; x < p.x + 31; ++x) {
            const std::uint32_t v = bitmap.Pixel(x, y);
            sum.red += v >> 16;
            sum.green += (v >> 8) & 0xff;
            sum.blue += v & 0xff;
            ++n;
        }
    }
    return {sum.red / n, sum.green / n, sum.blue / n};
}

// Hexes of one terrain with no road across their middle.
std::vector<HexPos> RoadlessHexes(const CampaignMapData& map, Terrain terrain) {
    std::vector<HexPos> hexes;
    // Columns and rows are numbered from 1, while the arrays are indexed from 0.
    for (int c = 1; c <= CampaignMapData::kColumns; ++c) {
        for (int r = 1; r <= CampaignMapData::kRows; ++r) {
            bool onRoad = false;
            // A hex is on a road if any of its six road entries is nonzero, and it is then left
            // out whatever its terrain.
            for (int d = 1; d <= 6; ++d)
                onRoad |= map.road[c - 1][r - 1][d - 1] != 0;
            if (map.terrain[c - 1][r - 1] == terrain && !onRoad) hexes.push_back({c, r});
        }
    }
    return hexes;
}

// Woods are drawn green and the open country pale at the centre of every hex, so the picture
// agrees with the hexes the rules use (even columns half a hex lower).
TEST(AssetFiles, MapShowsEachHexTerrainWhereTheHexIs) {
    const CampaignMapData& map = CampaignMap();
    Bitmap bitmap;
    ASSERT_TRUE(ReadBitmap(kFolder / "graphics/maps/CorvelMap.bmp", bitmap));
    const std::vector<HexPos> woods = RoadlessHexes(map, Terrain::Woods);
    const std::vector<HexPos> clear = RoadlessHexes(map, Terrain::Clear);
    // More than 20 hexes of each terrain are required, so a handful of hexes cannot decide the
    // percentages below.
    ASSERT_GT(woods.size(), 20u);
    ASSERT_GT(clear.size(), 20u);
    std::size_t green = 0, pale = 0;
    for (HexPos hex : woods) {
        const Colour c = MeanAtCentre(bitmap, hex.column, hex.row);
        // A woods hex counts as green when its mean green exceeds both red and blue by more than
        // 20.
        green += c.green > c.red + 20 && c.green > c.blue + 20;
    }
    for (HexPos hex : clear) {
        const Colour c = MeanAtCentre(bitmap, hex.column, hex.row);
        // A clear hex counts as pale when its mean red and green are both above 200; blue is not
        // checked.
        pale += c.red > 200 && c.green > 200;
    }
    // Integer form of at least 95 percent of woods and 85 percent of clear hexes; with 40 woods
    // hexes, 38 must be green.
    EXPECT_GE(green * 100, woods.size() * 95) << green << " of " << woods.size();
    EXPECT_GE(pale * 100, clear.size() * 85) << pale << " of " << clear.size();
}

// The open country of the mud map is darker and browner than on the dry map.
TEST(AssetFiles, MudMapIsDarkerAndBrowner) {
    Bitmap dry, mud;
    ASSERT_TRUE(ReadBitmap(kFolder / "graphics/maps/CorvelMap.bmp", dry));
    ASSERT_TRUE(ReadBitmap(kFolder / "graphics/maps/CorvelMud.bmp", mud));
    Colour drySum, mudSum;
    for (HexPos hex : RoadlessHexes(CampaignMap(), Terrain::Clear)) {
        const Colour d = MeanAtCentre(dry, hex.column, hex.row);
        const Colour m = MeanAtCentre(mud, hex.column, hex.row);
        // The per-hex means are added channel by channel over the same clear roadless hexes of
        // both maps, so the two totals compare like with like.
        drySum = {drySum.red + d.red, drySum.green + d.green, drySum.blue + d.blue};
        mudSum = {mudSum.red + m.red, mudSum.green + m.green, mudSum.blue + m.blue};
    }
    const long dryLight = drySum.red + drySum.green + drySum.blue;
    const long mudLight = mudSum.red + mudSum.green + mudSum.blue;
    // Darker means the mud map's summed brightness is under 90 percent of the dry map's. Browner
    // means its red-minus-blue surplus is larger.
    EXPECT_LT(mudLight * 10, dryLight * 9) << "not darker";
    EXPECT_GT(mudSum.red - mudSum.blue, drySum.red - drySum.blue) << "not browner";
}

TEST(AssetFiles, ASecondRunWritesTheSameBytes) {
    // The process id keeps the scratch folder name apart from those of other test processes
    // running at the same time.
    const fs::path again =
        fs::temp_directory_path() / ("corvel-assets-" + std::to_string(::getpid()));
    const std::string command =
        std::string("\"") + CORVEL_ASSETGEN + "\" \"" + again.string() + "\" > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const AssetEntry& entry : AssetList()) {
        // Every listed file is compared byte for byte with the copy from the first run.
        EXPECT_TRUE(ReadAll(kFolder / entry.path) == ReadAll(again / entry.path)) << entry.path;
    }
    fs::remove_all(again);
}

}  // namespace
}  // namespace corvel
