// The map display on a built scenario: picture numbers and slots, where counters stand in a
// stack, what the viewing side may see, markers, the animation and the view's scrolling.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/map/stacks.h"
#include "gui/asset_store.h"
#include "gui/map_display.h"
#include "gui/view_motion.h"
#include "gui_fixtures.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

// Before each test the fixture builds scenario 5 into `game`. `display` is bound to that game and
// to `assets`. The members are built in the order they are declared, so `folder` and `warnings`
// exist before `assets` uses them, and `game` and `assets` exist before `display` takes them.
class MapDisplayTest : public testing::Test {
  protected:
    // SetUp does not load graphics. A test that edits positions, stocks or stacks does so first
    // and calls Load afterwards, so the pictures are placed from the edited state.
    void SetUp() override { test::BuildGame(game, 5); }
    // Graphics must be loaded before Update can place any picture, so Load always does the two in
    // this order.
    void Load() {
        display.LoadGraphics();
        display.Update();
    }
    // The first division in use of a side.
    int FirstDivision(int side) const {
        // Divisions are scanned in ascending index order, so this returns the lowest in-use index
        // on that side, or 0 when the side has none.
        for (int i = 1; i <= kDivisionCount; ++i)
            if (game.state.Division(i).DivisionInUse && game.state.Division(i).DivisionSide == side)
                return i;
        return 0;
    }
    // Load must have run, so that the division's picture number resolves to a sprite in the
    // display.
    const MapSprite& DivisionSprite(int division) const {
        return *display.PictureNumber(game.state.Division(division).DivisionPicture);
    }

    test::TempFolder folder;  // no pictures in it: every picture is a placeholder
    // Receives the asset store's missing-picture lines, which the placeholder test reads back.
    std::ostringstream warnings;
    AssetStore assets{folder.path(), &warnings};
    Game game;
    MapDisplay display{game, assets};
};

// Numbering starts at 1. Divisions come first, from the highest index down, then armies and corps,
// each also from the highest index down. Cities, wagons and arrows follow in that order. For
// example, if only divisions 3 and 1 have a side, division 3 gets picture 1 and division 1 gets
// picture 2.
TEST_F(MapDisplayTest, PicturesAreNumberedInCreationOrderAndTheirSlotsSayWhatTheyShow) {
    Load();
    const GameState& gs = game.state;
    int expected = 1;
    for (int i = kDivisionCount; i >= 1; --i) {
        // A division with side 0 gets no picture and does not advance the count. Only the side is
        // checked here, not DivisionInUse.
        if (gs.Division(i).DivisionSide == 0) continue;
        EXPECT_EQ(gs.Division(i).DivisionPicture, expected);
        EXPECT_EQ(gs.MapSlot(expected).SlotKind, kSlotDivision);
        EXPECT_EQ(gs.MapSlot(expected).SlotIndex, i);
        ++expected;
    }
    for (int i = kArmyCount; i >= 1; --i) {
        if (gs.Army(i).ArmyNation != 0) {
            EXPECT_EQ(gs.Army(i).ArmyPicture, expected++);
        }
    }
    for (int i = kCorpsCount; i >= 1; --i) {
        if (gs.Corps(i).CorpsSide != 0) {
            EXPECT_EQ(gs.Corps(i).CorpsPicture, expected++);
        }
    }
    // City pictures begin directly after the last corps picture.
    EXPECT_EQ(display.FirstCityPicture(), expected);
    // The wagons take one contiguous block of exactly kWagonCount numbers.
    EXPECT_EQ(display.LastWagonPicture() - display.FirstWagonPicture() + 1, kWagonCount);
    EXPECT_EQ(gs.MapSlot(display.FirstWagonPicture()).SlotKind, kSlotWagon);
    EXPECT_EQ(gs.Wagon(1).MarkerSlot, display.FirstWagonPicture());
    // The 120 route arrows count on after the wagons.
    EXPECT_EQ(display.PictureCount(), display.LastWagonPicture() + 120);
}

// Nine French divisions are moved into one hex. Each is offset by 2 pixels for every stack entry
// ahead of it, counting at most 7 entries. For example, the ninth entry has 8 ahead of it, so its
// offset is 2 * min(8, 7) = 14.
TEST_F(MapDisplayTest, StackedDivisionsAreOffsetTwoPixelsPerEntryAboveThemAtMostFourteen) {
    GameState& gs = game.state;
    const int first = FirstDivision(1);
    const int column = gs.Division(first).OwnShownColumn, row = gs.Division(first).OwnShownRow;
    // Nine French divisions in the one hex.
    std::vector<int> stacked;
    // The scan stops once nine are gathered. The scenario must hold at least nine French divisions
    // in use, which the assertion below checks.
    for (int i = 1; i <= kDivisionCount && stacked.size() < 9; ++i) {
        Division& d = gs.Division(i);
        if (!d.DivisionInUse || d.DivisionSide != 1) continue;
        // Both the true and the shown position are set, so the stack rebuild and the display agree
        // on where the division stands.
        d.DivisionColumn = d.OwnShownColumn = static_cast<std::uint8_t>(column);
        d.DivisionRow = d.OwnShownRow = static_cast<std::uint8_t>(row);
        stacked.push_back(i);
    }
    ASSERT_EQ(stacked.size(), 9u);
    // RebuildStacks must come after the moves, so that the hex's stack lists include all nine.
    // Load then places the pictures from the rebuilt stacks.
    RebuildStacks(game);
    Load();
    const PixelPos hex = HexToPixel(column, row);
    const HexCell& cell = gs.Hex(column, row);
    for (const int division : stacked) {
        int before = 0;
        // Stack slots are 1-based. `before` counts every entry ahead of this division, of any
        // kind, so a headquarters stacked earlier also pushes the division down.
        while (!(cell.StackKind[static_cast<std::size_t>(before + 1)] == kStackDivision &&
                 cell.StackIndex[static_cast<std::size_t>(before + 1)] == division))
            ++before;
        const int offset = 2 * std::min(before, 7);
        SCOPED_TRACE(before);
        EXPECT_EQ(gs.Division(division).DivScreenXY[0], hex.x + offset);
        EXPECT_EQ(gs.Division(division).DivScreenXY[1], hex.y + offset);
        // The sprite is drawn 16 pixels left of the screen point and clamped at 0 for hexes at the
        // map's left edge. Its y is the screen point's y.
        EXPECT_EQ(DivisionSprite(division).pos,
                  QPoint(std::max(0, hex.x + offset - 16), hex.y + offset));
        EXPECT_LE(offset, 14);
    }
}

// The test runs at fog levels 1, 2 and 3. At each level, side 1's corps and army pictures must be
// on the map and the other side's never. An enemy division shows at fog 1, or at any level once
// ShownThisTurn is set.
TEST_F(MapDisplayTest, TheOtherSidesHeadquartersAreNeverShownItsDivisionsOnlyWhenSeen) {
    GameState& gs = game.state;
    for (const int fog : {1, 2, 3}) {
        SCOPED_TRACE(fog);
        gs.Header().FogLevel = static_cast<std::int16_t>(fog);
        // Graphics are loaded only on the first pass; later fog levels just call Update.
        if (!display.GraphicsLoaded()) display.LoadGraphics();
        display.Update();
        for (int i = 1; i <= kCorpsCount; ++i) {
            const Corps& corps = gs.Corps(i);
            // A corps with picture number 0 has no sprite, so it is skipped.
            if (!corps.CorpsInUse || corps.CorpsPicture == 0) continue;
            EXPECT_EQ(display.PictureNumber(corps.CorpsPicture)->OnMap(), corps.CorpsSide == 1);
        }
        for (int i = 1; i <= kArmyCount; ++i) {
            const Army& army = gs.Army(i);
            if (!army.ArmyInUse) continue;
            EXPECT_EQ(display.PictureNumber(army.ArmyPicture)->OnMap(), army.ArmyNation == 1);
        }
        const int enemy = FirstDivision(2);
        EXPECT_EQ(DivisionSprite(enemy).OnMap(), fog == 1);
        gs.Division(enemy).ShownThisTurn = 1;
        display.Update();
        EXPECT_TRUE(DivisionSprite(enemy).OnMap());
        // The flag is reset so the next fog level starts with the enemy unseen. The own-division
        // check reads the sprites as the last Update left them.
        gs.Division(enemy).ShownThisTurn = 0;
        EXPECT_TRUE(DivisionSprite(FirstDivision(1)).OnMap());
    }
}

// The test uses the first in-use city of each side. A stocked depot of the viewing side shows its
// marker at the tag place of its hex. The other side's depot stays hidden even with 400 in stock.
// An empty stock sends the marker to kParked, and turning showSupply off hides even a stocked
// depot.
TEST_F(MapDisplayTest, DepotMarkersShowOnlyTheViewingSidesStockedDepots) {
    GameState& gs = game.state;
    int own = 0, other = 0;
    for (int i = 1; i <= kCityCount; ++i) {
        City& city = gs.City(i);
        if (!city.InUse) continue;
        if (city.Owner == 1 && !own) own = i;
        if (city.Owner == 2 && !other) other = i;
    }
    ASSERT_TRUE(own && other);
    gs.City(own).Stock = 250;
    gs.City(other).Stock = 400;
    Load();
    // A city's MapSlot is the picture number of its depot marker.
    const MapSprite& ownMarker = *display.PictureNumber(gs.City(own).MapSlot);
    EXPECT_TRUE(ownMarker.OnMap());
    EXPECT_EQ(ownMarker.pos, DepotTagPlace(HexToPixel(gs.City(own).Column, gs.City(own).Row)));
    EXPECT_FALSE(display.PictureNumber(gs.City(other).MapSlot)->OnMap());
    gs.City(own).Stock = 0;
    display.Update();
    EXPECT_EQ(display.PictureNumber(gs.City(own).MapSlot)->pos, kParked);
    display.toggles.showSupply = false;
    gs.City(own).Stock = 250;
    display.Update();
    EXPECT_FALSE(display.PictureNumber(gs.City(own).MapSlot)->OnMap());
}

// The second argument of Banner picks the French banner. With the city held by side 2, only the
// other banner shows at first. At fog 3, France's belief in KnownOwner[1] brings the French banner
// up. Turning showNames off hides both banners.
TEST_F(MapDisplayTest, BannersFollowTheHolderAndTheMapNamesToggle) {
    GameState& gs = game.state;
    Load();
    int city = 0;
    for (int i = 1; i <= kCityCount && !city; ++i)
        if (gs.City(i).InUse && gs.City(i).Owner == 2) city = i;
    ASSERT_NE(city, 0);
    EXPECT_TRUE(display.Banner(city, false)->OnMap());
    EXPECT_FALSE(display.Banner(city, true)->OnMap());
    gs.Header().FogLevel = 3;
    gs.City(city).KnownOwner[1] = 1;  // France believes it holds the city
    display.Update();
    EXPECT_TRUE(display.Banner(city, true)->OnMap());
    display.toggles.showNames = false;
    display.Update();
    EXPECT_FALSE(display.Banner(city, true)->OnMap());
    EXPECT_FALSE(display.Banner(city, false)->OnMap());
}

// Turning showUnits off must take every division, corps and army picture off the map. Pictures
// with other roles are not checked.
TEST_F(MapDisplayTest, UnitsOffParksEveryForce) {
    Load();
    display.toggles.showUnits = false;
    display.Update();
    for (const MapSprite& sprite : display.Pictures()) {
        if (sprite.role == PictureRole::Division || sprite.role == PictureRole::Corps ||
            sprite.role == PictureRole::Army) {
            EXPECT_FALSE(sprite.OnMap());
        }
    }
}

// Banners and depot tags never cover a stack: they are painted under every force, the band of a
// banner ends above the stack of its own town in every column, and a depot tag lies below the
// town's symbol (which reaches about 20 pixels from the hex's centre, 36 below its top).
TEST_F(MapDisplayTest, NamesAndDepotsLieUnderTheStacksAndBesideTheTown) {
    // Every French-held town gets stock 300 so that it has a depot tag for the placement checks.
    GameState& gs = game.state;
    for (int i = 1; i <= kCityCount; ++i)
        if (gs.City(i).InUse && gs.City(i).Owner == 1) gs.City(i).Stock = 300;
    Load();
    bool forcesBegun = false;
    // PaintOrder lists indexes into Pictures() in painting order, earliest underneath. Once any
    // picture that is neither a banner nor a city has been seen, a later banner or city would be
    // painted over it and fails the test.
    for (const int pos : display.PaintOrder()) {
        const PictureRole role = display.Pictures()[static_cast<std::size_t>(pos)].role;
        const bool ground = role == PictureRole::Banner || role == PictureRole::City;
        if (!ground) forcesBegun = true;
        EXPECT_FALSE(ground && forcesBegun) << "a banner or depot above a force";
    }
    // Within the banner image, the ribbon runs from y 8 to y 40.
    constexpr int kBandTop = 8, kBandBottom = 40;  // the banner's ribbon; around it its tails
    int banners = 0, tags = 0;
    for (int i = 1; i <= kCityCount; ++i) {
        const City& city = gs.City(i);
        if (!city.InUse) continue;
        SCOPED_TRACE(city.Name.Str());
        const PixelPos hex = HexToPixel(city.Column, city.Row);
        for (const bool french : {false, true}) {
            const MapSprite* banner = display.Banner(i, french);
            if (!banner || !banner->OnMap()) continue;
            ++banners;
            EXPECT_EQ(banner->pos, BannerPlace(hex));
            // Above the stack, or (in the top row) below the depot tag.
            EXPECT_TRUE(banner->pos.y() + kBandBottom <= hex.y ||
                        banner->pos.y() + kBandTop >= hex.y + 55 + 18)
                << banner->pos.y() << " for a hex at " << hex.y;
        }
        const MapSprite* depot = display.PictureNumber(city.MapSlot);
        if (depot && depot->OnMap()) {
            ++tags;
            // The tag's top must lie at least 54 pixels below the hex top: 36 for the town symbol
            // plus 18.
            EXPECT_GE(depot->pos.y(), hex.y + 36 + 18);
        }
    }
    // These minimum counts make sure the placement checks actually ran on enough towns.
    EXPECT_GT(banners, 20);
    EXPECT_GT(tags, 5);
}

// The folder holds no pictures, so every picture is missing. The headquarters line must appear
// exactly once, even after two updates, and its placeholder is 64 by 64 pixels.
TEST_F(MapDisplayTest, AMissingPictureIsAPlaceholderNamedOnceOnStandardError) {
    Load();
    display.Update();
    const std::string text = warnings.str();
    const std::string line = "corvel: missing picture Graphics\\Counters\\FrHQ.bmp\n";
    EXPECT_NE(text.find(line), std::string::npos);
    // The first and last occurrence sit at the same position only when the line occurs once.
    EXPECT_EQ(text.find(line), text.rfind(line));
    const MapSprite& corps = *display.PictureNumber(game.state.Corps(1).CorpsPicture);
    EXPECT_EQ(corps.image.size(), QSize(64, 64));
}

// The division's target is set 640 pixels right and 35 down. The first tick moves it by the step
// that AnimationStep gives for (640, 35), which is (80, 4). The sprite follows with the usual
// 16-pixel left shift. Later ticks bring it exactly onto the target.
TEST_F(MapDisplayTest, MovementTicksGlideForcesToTheirTargets) {
    Load();
    GameState& gs = game.state;
    const int division = FirstDivision(1);
    Division& d = gs.Division(division);
    const QPoint start(d.DivScreenXY[0], d.DivScreenXY[1]);
    d.DivScreenTargetXY[0] = static_cast<std::int16_t>(start.x() + 640);
    d.DivScreenTargetXY[1] = static_cast<std::int16_t>(start.y() + 35);
    ASSERT_TRUE(display.MovementTick(1));
    EXPECT_EQ(QPoint(d.DivScreenXY[0], d.DivScreenXY[1]), start + QPoint(80, 4));
    EXPECT_EQ(DivisionSprite(division).pos,
              QPoint(std::max(0, start.x() + 80 - 16), start.y() + 4));
    int ticks = 1;
    // MovementTick returns true while anything still moves. `ticks` already counts the first tick.
    while (display.MovementTick(1))
        ++ticks;
    EXPECT_EQ(QPoint(d.DivScreenXY[0], d.DivScreenXY[1]), start + QPoint(640, 35));
    EXPECT_LT(ticks, 60);
}

// Each case pairs the distance left with the step taken. Each axis keeps its sign, and (0, 0)
// gives no step, so a force already on its target stays put. Swapping the axes swaps the step, as
// (640, 35) against (35, 640) shows. Short remainders such as (1, 1) and (300, 5) are covered in a
// single step.
TEST(AnimationStep, HalvesTowardTheTarget) {
    struct Case {
        QPoint remaining, step;
    };
    const Case cases[] = {
        {{3, 0}, {1, 0}},     {{2, 2}, {1, 1}},         {{1, 1}, {1, 1}}, {{640, 35}, {80, 4}},
        {{300, 5}, {300, 5}}, {{-3, 0}, {-1, 0}},       {{0, 7}, {0, 3}}, {{0, -2}, {0, -1}},
        {{35, 640}, {4, 80}}, {{-640, -35}, {-80, -4}}, {{0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.remaining.x() << "," << c.remaining.y());
        EXPECT_EQ(AnimationStep(c.remaining), c.step);
    }
}

// When a hex is centred, its left pixel sits 484 pixels from the view's left edge, which is half
// the 969-pixel width rounded down. Column 14 starts at 64 * 13 = 832, so the scroll becomes 348.
// The result is clamped to the range 0 to 4864 - 969 horizontally and 0 to 1584 - 655 vertically.
TEST(ScrollToHex, CentresOnlyWhatIsOutOfItsComfortZone) {
    const QSize view(969, 655), map(4864, 1584);
    struct Case {
        int column, row;
        QPoint scroll, result;
    };
    const Case cases[] = {
        // Inside the view, well clear of the left edge: no scrolling.
        {10, 5, {0, 0}, {0, 0}},
        // Within four hex widths of the left edge: brought to the centre.
        {14, 5, {640, 0}, {64 * 13 - 484, 0}},
        // Near the right edge: only once its left pixel lies beyond the edge.
        {26, 5, {640, 0}, {640, 0}},
        {27, 5, {640, 0}, {64 * 26 - 484, 0}},
        // Never past the map's right or bottom edge.
        {76, 22, {0, 0}, {4864 - 969, 1584 - 655}},
        // Above the view: centred vertically, not below 0.
        {10, 1, {0, 300}, {0, 0}},
    };
    // With the scroll at 640, the view covers x 640 to 1608. Column 26 starts at 1600, still
    // inside, so nothing moves. Column 27 starts at 1664, beyond the edge, so the view centres it
    // at 1180.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << "," << c.row);
        EXPECT_EQ(ScrollToHexPosition(c.column, c.row, c.scroll, view, map), c.result);
    }
}

}  // namespace
}  // namespace corvel
