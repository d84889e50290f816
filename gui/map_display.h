// The map display: the campaign map and the pictures over it (counters, depot and wagon markers,
// town banners, route arrows, the hex indicator), where each stands, what it shows and whether
// it is visible. Pictures are sprites composited over the map when the view paints, so a redraw
// touches only what changed and painting covers only the visible part of the map.
#pragma once

#include <QImage>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/game.h"

class QPainter;

namespace corvel {

class AssetStore;

// Where a picture that is not on the map waits.
inline constexpr QPoint kParked{-1000, -1000};
inline constexpr int kPictureSize = 64;
inline constexpr int kRouteSteps = 20;
inline constexpr int kMaxStackOffsetEntries = 7;

enum class PictureRole { Division, Corps, Army, City, Wagon, Banner, Arrow, Indicator };

struct MapSprite {
    PictureRole role = PictureRole::Division;
    int number = 0;  // picture number = slot number for slotted pictures; 0 for banners
    int index = 0;   // record index of what it shows (city for banners)
    QImage image;
    QPoint pos = kParked;  // top-left on the map
    bool shown = false;
    bool keyed = false;    // see-through where its bitmap has the bottom-left colour
    std::string drawnKey;  // what the image was last drawn from, to skip identical redraws

    bool OnMap() const { return shown && pos != kParked; }
    QRect Rect() const { return {pos, image.size()}; }
};

struct DisplayToggles {
    bool showUnits = true;
    bool showSupply = true;
    bool showNames = true;
    bool hexGrid = true;
};

class MapDisplay {
  public:
    MapDisplay(Game& game, AssetStore& assets);

    // Loads the map pictures and creates every picture, numbering them and writing the slot
    // entries, picture numbers and screen positions into the record. Runs when the window first
    // shows a game and again for every game loaded later: nothing a file caches for the display
    // is trusted.
    void LoadGraphics();
    bool GraphicsLoaded() const { return loaded_; }

    // Places, draws, shows and hides every picture from the record.
    void Update();

    // Loads the map picture of the record's ground (mud at GroundDryness 3 or less), or the one
    // named, into the clean map for the next Update.
    void LoadMapForGround();
    void LoadMapPicture(bool mud);

    // Counter and marker drawing.
    void SetUnitDrawing(int division);
    void SetCorpsDrawing(int corps);
    void SetArmyDrawing(int army);
    void SetWagonDrawing(int wagon);
    void SetInitialWagonDrawing(int wagon);
    void SetDepotDrawing(int city);

    // The route display: arrows from (column, row) for each non-zero direction in `directions`
    // (route steps 1..20, element 0 is step 1); with `show` false every arrow is hidden.
    void ShowDrawRoute(int column, int row, std::span<const int> directions, bool show);
    // Brings a numbered picture above every other (the new top of a rotated stack).
    void BringPictureToFront(int number);
    // Places the hex indicator over a hex and brings it to the front.
    void PointAtHex(int column, int row);
    void HideIndicator();

    // Points every force picture at where the record now shows its force, leaving it where it
    // stands, so that the movement animation glides it there. A picture that was off the map
    // appears at its target instead of gliding in from wherever it was parked.
    void AimAtShownPositions();

    // One tick of the movement animation: every force picture still short of its target moves
    // one step. Returns whether any picture moved. `replayHour` picks the StepSeen entry.
    bool MovementTick(int replayHour);

    // The strategic map with the viewing side's divisions and those seen this turn.
    QImage StrategicMap() const;

    // Paints the part `area` (map pixels) of the map and its pictures.
    void Paint(QPainter& painter, const QRect& area) const;

    // The top picture shown at a map pixel, or nullptr.
    const MapSprite* PictureAt(QPoint mapPixel) const;
    // The hex a picture stands for (for the hover read-out over pictures).
    HexPos HexOfPicture(const MapSprite& picture) const;

    // Picture by number (1..count); nullptr for 0 or beyond.
    const MapSprite* PictureNumber(int number) const;
    const MapSprite* Banner(int city, bool french) const;
    const MapSprite& Indicator() const { return pictures_[indicator_]; }
    int PictureCount() const { return pictureCount_; }
    int FirstCityPicture() const { return firstCity_; }
    int LastCityPicture() const { return lastCity_; }
    int FirstWagonPicture() const { return firstWagon_; }
    int LastWagonPicture() const { return lastWagon_; }
    const std::vector<MapSprite>& Pictures() const { return pictures_; }
    // Picture positions in painting order, bottom first.
    const std::vector<int>& PaintOrder() const { return order_; }

    DisplayToggles toggles;
    const QImage& LightMap() const { return lightMap_; }

  private:
    MapSprite* Numbered(int number);
    int AddPicture(PictureRole role, int index, bool numbered, QImage image, bool keyed);
    // Town banners and depot tags lie under every force, so that no stack is hidden by them.
    static bool OnTheGround(PictureRole role) {
        return role == PictureRole::Banner || role == PictureRole::City;
    }
    void Place(MapSprite& picture, QPoint pos, bool shown);
    void Park(MapSprite& picture);
    void BringToFront(int position);
    // Redraws `picture` from `base` with texts, unless it already shows exactly that.
    struct Text {
        QPoint at;
        std::string text;
        QColor colour;
        // A name that must be read whole: written across the counter's foot from `at`, in a
        // smaller or condensed font, or on two lines, rather than cut.
        bool whole = false;
    };
    void DrawCounter(MapSprite& picture, const std::string& baseName, bool hasBase,
                     const std::vector<Text>& texts);
    // The pixel of a division for the viewing side; none when its own side has no hex for it.
    std::optional<PixelPos> DivisionScreenPos(int division);
    void CollectBrokenBridges();
    // The cities' names on the strategic map.
    void DrawTownNames(QPainter& painter) const;
    // The cities' and wagons' screen positions, from their hexes.
    void RecomputeScreenPositions();

    Game& game_;
    AssetStore& assets_;
    bool loaded_ = false;
    QImage lightMap_;
    QImage jumpBM_;
    std::vector<MapSprite> pictures_;
    std::vector<int> order_;        // positions in pictures_, bottom first
    int groundCount_ = 0;           // the first entries of order_: banners and depots, under forces
    std::vector<int> numberToPos_;  // picture number -> position in pictures_ (element 0 unused)
    std::vector<std::array<int, 2>>
        banners_;  // city -> positions of the Austrian and French banner
    std::array<std::array<int, 7>, kRouteSteps + 1> arrows_{};  // [step][direction] -> position
    int indicator_ = -1;
    int pictureCount_ = 0;
    int firstCity_ = 0, lastCity_ = 0, firstWagon_ = 0, lastWagon_ = 0;
    std::vector<QLine> bridgeCrosses_;
};

// Where a depot tag stands: across the foot of its city's hex, under the town's symbol.
QPoint DepotTagPlace(PixelPos hex);
// Where a city's name banner stands: over the north edge of its hex, the same in every column.
QPoint BannerPlace(PixelPos hex);

// The counter picture of a division's CounterKind, or "" for a kind without one.
std::string_view DivisionCounterFile(int counterKind);
// A number as a division, corps or army counter writes it: its first two digits.
std::string CounterNumber(int value);

}  // namespace corvel
