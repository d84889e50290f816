/*
 * Keeps the map's sprites (counters for divisions, corps, armies and wagons, depot tags, town
 * banners, route arrows and a hex indicator) and paints them over the map picture. LoadGraphics
 * builds the sprites and records in the game state's map slots which numbered sprite stands for
 * which force, town or wagon. Update reads those slots to redraw, place, park or hide each sprite
 * by viewing side, fog level and display toggles. AimAtShownPositions sets screen targets, and
 * MovementTick moves the stored screen coordinates toward them one step per call. Paint draws the
 * shared draw order bottom to top, and PictureAt searches it top to bottom; Update and
 * ShowDrawRoute do nothing until LoadGraphics has run.
 */
#include "gui/map_display.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <utility>

#include "engine/core/text_encoding.h"
#include "engine/map/map_queries.h"
#include "engine/map/stacks.h"
#include "engine/state/forces.h"
#include "gui/asset_store.h"
#include "gui/view_motion.h"
#include "tools/assetgen/asset_list.h"

namespace corvel {

namespace {

// Edge length in pixels of one hex square on the strategic overview; StrategicMap and
// DrawTownNames both lay hexes out on this grid.
constexpr int kStrategicHex = kStrategicPixelsPerHex;

// Returns at most `length` leading characters, so a short text comes back whole instead of
// failing.
std::string Cut(std::string_view text, std::size_t length) {
    return std::string(text.substr(0, std::min(length, text.size())));
}

// A column or row of 0 marks a hex that was never set, so both must be non-zero.
bool HexIsSet(HexPos hex) {
    return hex.column != 0 && hex.row != 0;
}

// Size of the small depot tag drawn at a town's foot; SetDepotDrawing draws it and DepotTagPlace
// centres it.
constexpr int kDepotTagWidth = 50;
constexpr int kDepotTagHeight = 18;

// Writes a name whole inside `box` (its foot on the box's foot): at the counter font's size
// when it fits, else condensed and a size smaller, else on two lines, and only as a last resort
// shortened with an ellipsis.
void DrawWholeName(QPainter& painter, const QRect& box, const QString& name) {
    // Starts from the painter's font so family and weight carry over; only pixel size and stretch
    // change.
    QFont font = painter.font();
    for (const int pixels : {11, 10, 9}) {
        font.setPixelSize(pixels);
        font.setStretch(pixels == 11 ? QFont::Unstretched : QFont::Condensed);
        if (QFontMetrics(font).horizontalAdvance(name) <= box.width()) {
            painter.setFont(font);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignBottom, name);
            return;
        }
    }
    // Splits at the first space at or after a third of the name. For "Grand Old Mill" (14
    // characters) the search starts at 4, finds the space at 5 and gives "Grand" and "Old Mill".
    // indexOf returns -1 when there is no space, and the test below also rejects a leading space
    // at 0.
    const int space = name.indexOf(' ', name.size() / 3);
    font.setPixelSize(9);
    font.setStretch(QFont::Condensed);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    if (space > 0) {
        const QString first = name.left(space), second = name.mid(space + 1);
        if (metrics.horizontalAdvance(first) <= box.width() &&
            metrics.horizontalAdvance(second) <= box.width()) {
            // The two lines keep the box's foot, so the first line may rise above the box's top;
            // bottom() is inclusive, hence the +1.
            const QRect twoLines(box.left(), box.bottom() - 2 * metrics.height() + 1, box.width(),
                                 2 * metrics.height());
            painter.drawText(twoLines, Qt::AlignLeft | Qt::AlignBottom, first + "\n" + second);
            return;
        }
    }
    // Last resort: one line cut at the box's width with a trailing ellipsis.
    painter.drawText(box, Qt::AlignLeft | Qt::AlignBottom,
                     metrics.elidedText(name, Qt::ElideRight, box.width()));
}

}  // namespace

// Paint draws a hex's top edge from x to x + 42, so x + 21 is the middle of that edge, and the
// banner is centred on it, clamped so it never starts left of pixel 0. For a hex at y = 30, 30 -
// 44 is negative, so the banner goes to y = 96; at y = 200 it goes to 156.
QPoint BannerPlace(PixelPos hex) {
    // Centred on the hex, its band just above the stack that stands in it; in the top row, where
    // there is no room above, below the hex's depot tag instead.
    const int left = std::max(0, hex.x + 21 - kBannerWidth / 2);
    if (hex.y - 44 < 0) return {left, hex.y + 66};
    return {left, hex.y - 44};
}

// Centred like the banners: for a hex at x = 100 the 50-pixel tag starts at 121 - 25 = 96, and it
// always sits 55 pixels below the hex's top.
QPoint DepotTagPlace(PixelPos hex) {
    return {std::max(0, hex.x + 21 - kDepotTagWidth / 2), hex.y + 55};
}

namespace {

// Counters are drawn 16 pixels left of the hex's pixel, clamped at the map's left edge; the same
// shift is used for every division, corps and army sprite.
QPoint Left16(PixelPos pixel) {
    return {std::max(0, pixel.x - 16), pixel.y};
}

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);

}  // namespace

// Maps counter kinds 1 to 18 onto the counter picture files, in table order; any other kind gets
// an empty name, which the callers treat as "no picture" and draw on a plain white ground.
std::string_view DivisionCounterFile(int counterKind) {
    static constexpr std::array<std::string_view, 18> kFiles{
        "Graphics\\Counters\\FrArty.bmp",  "Graphics\\Counters\\FrAlly.bmp",
        "Graphics\\Counters\\FrInf.bmp",   "Graphics\\Counters\\FrGd.bmp",
        "Graphics\\Counters\\FrLtCav.bmp", "Graphics\\Counters\\FrHvyCav.bmp",
        "Graphics\\Counters\\FrGdCav.bmp", "Graphics\\Counters\\FrEng.bmp",
        "Graphics\\Counters\\AuArty.bmp",  "Graphics\\Counters\\AuLand.bmp",
        "Graphics\\Counters\\AuLine.bmp",  "Graphics\\Counters\\AuGren.bmp",
        "Graphics\\Counters\\AuLtCav.bmp", "Graphics\\Counters\\AuHvyCav.bmp",
        "Graphics\\Counters\\AusEng.bmp",  "Graphics\\Counters\\RuArty.bmp",
        "Graphics\\Counters\\RuInf.bmp",   "Graphics\\Counters\\RuCav.bmp"};
    if (counterKind < 1 || counterKind > 18) return {};
    return kFiles[static_cast<std::size_t>(counterKind - 1)];
}

// Keeps only the first two characters of the decimal figure, so 7 stays "7", 1234 shows as "12"
// and -5 as "-5".
std::string CounterNumber(int value) {
    return Cut(std::to_string(value), 2);
}

// Keeps references to the game and the asset store, so both must outlive the display.
MapDisplay::MapDisplay(Game& game, AssetStore& assets) : game_(game), assets_(assets) {}

// Sprite numbers are 1-based; slot 0 of numberToPos_ is the placeholder set by LoadGraphics, so 0
// and any number past the last given return null.
MapSprite* MapDisplay::Numbered(int number) {
    if (number < 1 || number >= static_cast<int>(numberToPos_.size())) return nullptr;
    return &pictures_[static_cast<std::size_t>(numberToPos_[static_cast<std::size_t>(number)])];
}

// Const view of Numbered; the cast only lets the shared lookup run, and the result is returned as
// const.
const MapSprite* MapDisplay::PictureNumber(int number) const {
    return const_cast<MapDisplay*>(this)->Numbered(number);
}

// Each town has two banner sprites, index 1 for the French one and 0 for the other; -1 means none
// was made, which comes back as null.
const MapSprite* MapDisplay::Banner(int city, bool french) const {
    if (city < 1 || city >= static_cast<int>(banners_.size())) return nullptr;
    const int pos = banners_[static_cast<std::size_t>(city)][french ? 1 : 0];
    return pos < 0 ? nullptr : &pictures_[static_cast<std::size_t>(pos)];
}

// Appends a sprite and returns its index in pictures_. A numbered sprite also gets the next
// number, and numberToPos_ maps it back; this keeps numberToPos_[n] pointing at sprite n only
// because LoadGraphics starts the table with one placeholder entry. Keyed images go through
// KeyedByCorner first.
int MapDisplay::AddPicture(PictureRole role, int index, bool numbered, QImage image, bool keyed) {
    MapSprite picture;
    picture.role = role;
    picture.index = index;
    picture.image = keyed ? KeyedByCorner(image) : std::move(image);
    picture.keyed = keyed;
    const int pos = static_cast<int>(pictures_.size());
    if (numbered) {
        picture.number = ++pictureCount_;
        numberToPos_.push_back(pos);
    }
    // order_ holds indices into pictures_, not positions in order_, so inserting in its middle
    // never breaks an index already handed out.
    const bool ground = OnTheGround(picture.role);
    pictures_.push_back(std::move(picture));
    // Ground sprites go in after the ground sprites already listed but ahead of all others, so
    // they are painted beneath every other sprite; the rest are appended and painted over earlier
    // ones.
    if (ground)
        order_.insert(order_.begin() + groundCount_++, pos);
    else
        order_.push_back(pos);
    return pos;
}

void MapDisplay::Place(MapSprite& picture, QPoint pos, bool shown) {
    picture.pos = pos;
    picture.shown = shown;
}

// A parked sprite is moved to kParked and hidden, so Paint and PictureAt pass over it.
void MapDisplay::Park(MapSprite& picture) {
    picture.pos = kParked;
    picture.shown = false;
}

// Moving the entry to the end of order_ makes Paint draw it last and PictureAt find it first. An
// index that is absent or already last is left alone.
void MapDisplay::BringToFront(int position) {
    const auto it = std::find(order_.begin(), order_.end(), position);
    if (it == order_.end() || it + 1 == order_.end()) return;
    std::rotate(it, it + 1, order_.end());
}

void MapDisplay::DrawCounter(MapSprite& picture, const std::string& baseName, bool hasBase,
                             const std::vector<Text>& texts) {
    // The cache key covers the base picture and each text's position, colour and words, so the
    // counter is repainted only when one of these changes or it has no image yet.
    std::string key = baseName;
    for (const Text& text : texts)
        key += '|' + std::to_string(text.at.x()) + ',' + std::to_string(text.at.y()) + ',' +
               std::to_string(text.colour.rgb()) + ',' + text.text;
    if (key == picture.drawnKey && !picture.image.isNull()) return;
    QImage canvas;
    if (hasBase) {
        // Pictures that come back at another size are scaled to the counter size, then converted
        // so QPainter can draw on them.
        canvas = assets_.Picture(baseName, {kPictureSize, kPictureSize});
        if (canvas.size() != QSize(kPictureSize, kPictureSize))
            canvas = canvas.scaled(kPictureSize, kPictureSize);
        canvas = canvas.convertToFormat(QImage::Format_RGB32);
    } else {
        // A counter without a picture file: its texts on a plain ground.
        canvas = QImage(kPictureSize, kPictureSize, QImage::Format_RGB32);
        canvas.fill(kWhite);
    }
    if (!texts.empty()) {
        QPainter painter(&canvas);
        QFont font = painter.font();
        font.setPointSize(8);
        painter.setFont(font);
        for (const Text& text : texts) {
            painter.setPen(text.colour);
            // Game strings are Windows-1252 and are turned into UTF-8 before becoming a QString.
            const QString words = QString::fromStdString(Cp1252ToUtf8(text.text));
            if (text.whole) {
                // A whole text gets the room from its anchor to the counter's right edge, less one
                // pixel, and down to its foot.
                DrawWholeName(painter,
                              QRect(text.at.x(), text.at.y(), kPictureSize - text.at.x() - 1,
                                    kPictureSize - text.at.y()),
                              words);
                // DrawWholeName leaves its own size and stretch set on the painter, so the counter
                // font is restored before the next text.
                painter.setFont(font);
                continue;
            }
            // Other texts are top-left aligned in a box twice the counter's width, so a long
            // figure is clipped only by the image's edge.
            painter.drawText(QRect(text.at, QSize(kPictureSize * 2, 20)),
                             Qt::AlignLeft | Qt::AlignTop, words);
        }
    }
    picture.image = std::move(canvas);
    picture.drawnKey = std::move(key);
}

void MapDisplay::LoadMapForGround() {
    // A ground dryness of 3 or less chooses the mud map picture.
    LoadMapPicture(game_.state.Header().GroundDryness <= 3);
}

void MapDisplay::LoadMapPicture(bool mud) {
    lightMap_ =
        assets_.Picture(mud ? "graphics\\Maps\\CorvelMud.bmp" : "graphics\\Maps\\CorvelMap.bmp",
                        {kMapPixelWidth, kMapPixelHeight});
}

// Rebuilds every sprite from scratch. Sprite numbers are handed out in this fixed order:
// divisions, armies, corps, town depot tags, wagons, then route arrows. Banners and the indicator
// get no number. The clears below must come first, because AddPicture relies on numberToPos_
// starting with exactly one placeholder entry.
void MapDisplay::LoadGraphics() {
    GameState& gs = game_.state;
    pictures_.clear();
    order_.clear();
    groundCount_ = 0;
    numberToPos_.assign(1, -1);
    // One banner pair per town, 1-based; -1 marks "no banner" for towns left unused.
    banners_.assign(kCityCount + 1, {-1, -1});
    pictureCount_ = 0;

    const int scenario = gs.Header().ScenarioNumber;
    // Only scenarios 1 to 7 load the map pictures and play a weather sound; for any other scenario
    // lightMap_ and jumpBM_ keep whatever they held.
    if (scenario >= 1 && scenario <= 7) {
        LoadMapForGround();
        switch (gs.Header().Weather) {
            // Weather 2 plays rain and 3 plays snow; every other value plays the clear sound.
            case 2:
                game_.ui().PlaySound(SoundEffect::Rain);
                break;
            case 3:
                game_.ui().PlaySound(SoundEffect::Snow);
                break;
            default:
                game_.ui().PlaySound(SoundEffect::Clear);
                break;
        }
        jumpBM_ = assets_.Picture("graphics\\Maps\\CorvelStrategic.bmp",
                                  {kStrategicHex * kMapColumns, kStrategicHex * kMapRows + 6});
    }

    // Fills the town and wagon screen positions before any sprite is made, since SetDepotDrawing
    // and the later passes read them.
    RecomputeScreenPositions();
    // Records in the game state what a sprite number shows; Update reads these slots to find each
    // numbered sprite's kind and index.
    auto slot = [&](int number, int kind, int index) {
        MapSlot& entry = gs.MapSlot(number);
        entry.SlotKind = static_cast<std::int16_t>(kind);
        entry.SlotIndex = static_cast<std::int16_t>(index);
    };
    // A division with side 0 gets no sprite. Going from the highest index down means division 1 is
    // added last. If divisions are not ground sprites, it is therefore painted over the other
    // divisions.
    for (int i = kDivisionCount; i >= 1; --i) {
        Division& d = gs.Division(i);
        if (d.DivisionSide == 0) continue;
        const int pos = AddPicture(PictureRole::Division, i, true, {}, false);
        const int number = pictures_[static_cast<std::size_t>(pos)].number;
        slot(number, kSlotDivision, i);
        d.DivisionPicture = static_cast<std::int16_t>(number);
        SetUnitDrawing(i);
    }
    for (int i = kArmyCount; i >= 1; --i) {
        Army& a = gs.Army(i);
        if (a.ArmyNation == 0) continue;
        const int pos = AddPicture(PictureRole::Army, i, true, {}, false);
        const int number = pictures_[static_cast<std::size_t>(pos)].number;
        slot(number, kSlotArmy, i);
        a.ArmyPicture = static_cast<std::int16_t>(number);
        SetArmyDrawing(i);
    }
    for (int i = kCorpsCount; i >= 1; --i) {
        Corps& c = gs.Corps(i);
        if (c.CorpsSide == 0) continue;
        const int pos = AddPicture(PictureRole::Corps, i, true, {}, false);
        const int number = pictures_[static_cast<std::size_t>(pos)].number;
        slot(number, kSlotCorps, i);
        c.CorpsPicture = static_cast<std::int16_t>(number);
        SetCorpsDrawing(i);
    }
    // Numbers from firstCity_ to lastCity_ are the depot tags of the towns in use.
    firstCity_ = pictureCount_ + 1;
    for (int i = 1; i <= kCityCount; ++i) {
        City& city = gs.City(i);
        if (!city.InUse) continue;
        const int pos = AddPicture(PictureRole::City, i, true, {}, false);
        const int number = pictures_[static_cast<std::size_t>(pos)].number;
        city.MapSlot = static_cast<std::int16_t>(number);
        SetDepotDrawing(i);
        slot(number, kSlotCity, i);
    }
    lastCity_ = pictureCount_;
    for (int i = 1; i <= kCityCount; ++i) {
        if (!gs.City(i).InUse) continue;
        // Both banners are made for every town in use; Update later shows at most one, by who
        // holds the town.
        for (const bool french : {false, true}) {
            const QImage image =
                assets_.Picture(BannerPath(french, i), {kBannerWidth, kBannerHeight});
            banners_[static_cast<std::size_t>(i)][french ? 1 : 0] =
                AddPicture(PictureRole::Banner, i, false, image, true);
        }
    }
    // Every wagon gets a sprite, in use or not, so wagon numbers run without gaps from firstWagon_
    // to lastWagon_.
    firstWagon_ = pictureCount_ + 1;
    for (int i = 1; i <= kWagonCount; ++i) {
        const int pos = AddPicture(PictureRole::Wagon, i, true, {}, false);
        const int number = pictures_[static_cast<std::size_t>(pos)].number;
        gs.Wagon(i).MarkerSlot = static_cast<std::int16_t>(number);
        SetInitialWagonDrawing(i);
        slot(number, kSlotWagon, i);
    }
    lastWagon_ = pictureCount_;
    // One arrow sprite per route step and direction (6 per step), so a route can show the same
    // direction at several steps at once.
    for (int step = 1; step <= kRouteSteps; ++step) {
        for (int d = 1; d <= 6; ++d) {
            const QImage image =
                assets_.Picture("Graphics\\counters\\Arrow_" + std::to_string(d) + "mask.bmp",
                                {kArrowSize, kArrowSize});
            arrows_[static_cast<std::size_t>(step)][static_cast<std::size_t>(d)] =
                AddPicture(PictureRole::Arrow, d, true, image, true);
        }
    }
    indicator_ = AddPicture(
        PictureRole::Indicator, 0, false,
        assets_.Picture("Graphics\\hexoutline.bmp", {kIndicatorWidth, kIndicatorHeight}), true);

    // The first places: each force where its side (or, without fog, everyone) sees it.
    const int fog = gs.Header().FogLevel;
    // Places each division where the viewing side sees it: at its own shown hex for its own side
    // or when there is no fog, otherwise at its enemy shown hex. Either falls back to its true hex
    // when unset, and a division with no set hex is skipped.
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        MapSprite* picture = Numbered(d.DivisionPicture);
        if (!d.DivisionInUse || !picture || picture->role != PictureRole::Division) continue;
        const bool own = d.DivisionSide == game_.viewingSide || fog == kFogNone;
        HexPos hex = own ? HexPos{d.OwnShownColumn, d.OwnShownRow}
                         : HexPos{d.EnemyShownColumn, d.EnemyShownRow};
        if (!HexIsSet(hex)) hex = {d.DivisionColumn, d.DivisionRow};
        if (!HexIsSet(hex)) continue;
        const PixelPos pixel = HexToPixel(hex.column, hex.row);
        // Screen position and target start equal, so MovementTick finds nothing to move until a
        // new target is set.
        d.DivScreenXY[0] = d.DivScreenTargetXY[0] = static_cast<std::int16_t>(pixel.x);
        d.DivScreenXY[1] = d.DivScreenTargetXY[1] = static_cast<std::int16_t>(pixel.y);
        picture->pos = Left16(pixel);
    }
    for (int i = 1; i <= kCorpsCount; ++i) {
        Corps& c = gs.Corps(i);
        MapSprite* picture = Numbered(c.CorpsPicture);
        if (!c.CorpsInUse || !picture || picture->role != PictureRole::Corps) continue;
        // Corps and armies use their shown hex as it stands, without the fallback to a true hex
        // that divisions get.
        const PixelPos pixel = HexToPixel(c.CorpsShownColumn, c.CorpsShownRow);
        c.CorpsScreenXY[0] = c.CorpsScreenTargetXY[0] = static_cast<std::int16_t>(pixel.x);
        c.CorpsScreenXY[1] = c.CorpsScreenTargetXY[1] = static_cast<std::int16_t>(pixel.y);
        picture->pos = Left16(pixel);
    }
    for (int i = 1; i <= kArmyCount; ++i) {
        Army& a = gs.Army(i);
        MapSprite* picture = Numbered(a.ArmyPicture);
        if (!a.ArmyInUse || !picture || picture->role != PictureRole::Army) continue;
        const PixelPos pixel = HexToPixel(a.HqShownColumn, a.HqShownRow);
        a.ArmyScreenXY[0] = a.ArmyScreenTargetXY[0] = static_cast<std::int16_t>(pixel.x);
        a.ArmyScreenXY[1] = a.ArmyScreenTargetXY[1] = static_cast<std::int16_t>(pixel.y);
        picture->pos = Left16(pixel);
    }
    // From here Update and ShowDrawRoute take effect.
    loaded_ = true;
}

// A town or wagon that is unused or off the map gets screen position (0, 0).
void MapDisplay::RecomputeScreenPositions() {
    GameState& gs = game_.state;
    for (int i = 1; i <= kCityCount; ++i) {
        City& city = gs.City(i);
        const bool placed = city.InUse && GameState::OnMap(city.Column, city.Row);
        const PixelPos pixel = placed ? HexToPixel(city.Column, city.Row) : PixelPos{0, 0};
        city.ScreenX = static_cast<std::int16_t>(pixel.x);
        city.ScreenY = static_cast<std::int16_t>(pixel.y);
    }
    for (int i = 1; i <= kWagonCount; ++i) {
        Wagon& w = gs.Wagon(i);
        const bool placed = w.InUse && GameState::OnMap(w.Column, w.Row);
        const PixelPos pixel = placed ? HexToPixel(w.Column, w.Row) : PixelPos{0, 0};
        w.ScreenX = static_cast<std::int16_t>(pixel.x);
        w.ScreenY = static_cast<std::int16_t>(pixel.y);
        // A wagon's drawn position starts equal to its screen position.
        w.DrawnXY[0] = w.ScreenX.Get();
        w.DrawnXY[1] = w.ScreenY.Get();
    }
}

// Redraws a division counter: its name whole along the foot and the first four letters of its
// corps name at the top, or "*" when it has no corps. It shows figures only to its own side.
void MapDisplay::SetUnitDrawing(int division) {
    const GameState& gs = game_.state;
    const Division& d = gs.Division(division);
    MapSprite* picture = Numbered(d.DivisionPicture);
    // Does nothing unless the division's number leads to a division sprite.
    if (!picture || picture->role != PictureRole::Division) return;
    const std::string_view file = DivisionCounterFile(d.CounterKind);
    std::vector<Text> texts;
    texts.push_back({{2, 48}, d.DivisionName.Str(), kBlack, true});
    const int corps = d.DivisionCorps;
    texts.push_back({{2, 5}, corps == 0 ? "*" : Cut(gs.Corps(corps).CorpsName.View(), 4), kBlack});
    if (d.DivisionSide == game_.viewingSide) {
        // Under the reports-only fog the counter shows the reported figures; otherwise it shows
        // the true ones. Losses add stragglers and wounded, so 3 and 12 show as "15".
        const bool reported = gs.Header().FogLevel == kFogReportsOnly;
        const int strength = reported ? d.DivReportedStrength : d.Strength;
        const int losses =
            reported ? d.DivReportedStragglers + d.DivReportedWounded : d.Stragglers + d.Wounded;
        texts.push_back({{48, 22}, CounterNumber(strength), kBlack});
        texts.push_back({{48, 38}, CounterNumber(losses), kBlack});
    }
    // An empty file name, from a counter kind outside 1 to 18, draws the texts on a plain white
    // ground.
    DrawCounter(*picture, std::string(file), !file.empty(), texts);
}

// Redraws a corps counter: the HQ picture for France, Austria or Russia, otherwise a plain ground.
// Its three ratings go down the right edge and its leader's name runs whole along the foot. The
// texts are shown to its own side, or to everyone when there is no fog.
void MapDisplay::SetCorpsDrawing(int corps) {
    const GameState& gs = game_.state;
    const Corps& c = gs.Corps(corps);
    MapSprite* picture = Numbered(c.CorpsPicture);
    if (!picture || picture->role != PictureRole::Corps) return;
    const int nation = c.CorpsNation;
    std::string file;
    if (nation == kFrance) file = "Graphics\\Counters\\FrHQ.bmp";
    if (nation == kAustria) file = "Graphics\\Counters\\AusHQ.bmp";
    if (nation == kRussia) file = "Graphics\\Counters\\RusHQ.bmp";
    std::vector<Text> texts;
    const int fog = gs.Header().FogLevel;
    if (c.CorpsSide == game_.viewingSide || fog == kFogNone) {
        QColor colour = kBlack;
        // Text is blue for France and Sweden, green for Russia and black otherwise. It turns white
        // when the corps has no supply stock, except under the reports-only fog, which does not
        // tie the colour to the true stock.
        if (nation == kFrance || nation == kSweden) colour = kBlue;
        if (nation == kRussia) colour = kGreen;
        if (fog != kFogReportsOnly && c.SupplyStock == 0) colour = kWhite;
        texts.push_back({{49, 4}, CounterNumber(c.CorpsRatingAdmin), colour});
        texts.push_back({{49, 20}, CounterNumber(c.CorpsRatingA), colour});
        texts.push_back({{49, 36}, CounterNumber(c.CorpsRatingBattle), colour});
        const int leader = LeaderOfCorps(gs, corps);
        if (leader != 0)
            texts.push_back({{4, 50}, gs.Leader(leader).LeaderName.Str(), colour, true});
    }
    DrawCounter(*picture, file, !file.empty(), texts);
}

// Redraws an army counter like a corps one, with all text black and the ratings one pixel further
// right; the Russian set shares the Russian HQ picture.
void MapDisplay::SetArmyDrawing(int army) {
    const GameState& gs = game_.state;
    const Army& a = gs.Army(army);
    MapSprite* picture = Numbered(a.ArmyPicture);
    if (!picture || picture->role != PictureRole::Army) return;
    std::string file;
    if (a.ArmyCounterSet == kFrance) file = "Graphics\\Counters\\FrArmy.bmp";
    if (a.ArmyCounterSet == kAustria) file = "Graphics\\Counters\\AuArmy.bmp";
    if (a.ArmyCounterSet == kRussia) file = "Graphics\\Counters\\RusHQ.bmp";
    std::vector<Text> texts;
    if (a.ArmyNation == game_.viewingSide || gs.Header().FogLevel == kFogNone) {
        texts.push_back({{50, 4}, CounterNumber(a.ArmyRatingAdmin), kBlack});
        texts.push_back({{50, 20}, CounterNumber(a.ArmyRatingA), kBlack});
        texts.push_back({{50, 36}, CounterNumber(a.ArmyRatingBattle), kBlack});
        const int leader = LeaderOfArmy(gs, army);
        if (leader != 0)
            texts.push_back({{4, 50}, gs.Leader(leader).LeaderName.Str(), kBlack, true});
    }
    DrawCounter(*picture, file, !file.empty(), texts);
}

// Redraws a wagon's marker and updates its screen position from its hex. If MarkerSlot does not
// lead to this wagon's own sprite, it searches the wagon numbers for the slot naming this wagon.
// The search does not run at all while firstWagon_ is below 1, and the call returns quietly when
// nothing is found.
void MapDisplay::SetWagonDrawing(int wagon) {
    GameState& gs = game_.state;
    Wagon& w = gs.Wagon(wagon);
    MapSprite* picture = Numbered(w.MarkerSlot);
    if (!picture || picture->role != PictureRole::Wagon || picture->index != wagon) {
        picture = nullptr;
        for (int n = firstWagon_; n >= 1 && n <= lastWagon_; ++n) {
            const MapSlot& entry = gs.MapSlot(n);
            if (entry.SlotKind == kSlotWagon && entry.SlotIndex == wagon) picture = Numbered(n);
            if (picture) break;
        }
        if (!picture) return;
    }
    std::string file;
    // Nation 1 and 2 have wagon pictures; any other nation gets the plain ground.
    if (w.Nation == 1) file = "Graphics\\Counters\\FrWagon.bmp";
    if (w.Nation == 2) file = "Graphics\\Counters\\AusWagon.bmp";
    const PixelPos pixel = HexToPixel(w.Column, w.Row);
    w.ScreenX = static_cast<std::int16_t>(pixel.x);
    w.ScreenY = static_cast<std::int16_t>(pixel.y);
    std::vector<Text> texts;
    // The load figure is printed in full, not cut to two characters.
    texts.push_back({{4, 4}, std::to_string(w.Load.Get()), kBlack});
    if (w.DestIndex != 0) {
        std::string destination;
        // Destination kinds 0 and 1 name a town; kind 2 names the leader of corps DestIndex, and
        // no line is drawn when that corps has no leader.
        if (w.DestKind == 0 || w.DestKind == 1) destination = gs.City(w.DestIndex).Name.Str();
        if (w.DestKind == 2) {
            const int leader = LeaderOfCorps(gs, w.DestIndex);
            if (leader != 0) destination = gs.Leader(leader).LeaderName.Str();
        }
        if (!destination.empty()) texts.push_back({{4, 46}, destination, kBlack});
    }
    DrawCounter(*picture, file, !file.empty(), texts);
    // Update calls this before its slot pass, which then hides or places the marker by nation and
    // the supply toggle.
    picture->shown = true;
}

// At load time every wagon gets the same plain picture with no texts; SetWagonDrawing replaces it
// once Update runs.
void MapDisplay::SetInitialWagonDrawing(int wagon) {
    MapSprite* picture = Numbered(game_.state.Wagon(wagon).MarkerSlot);
    if (!picture || picture->role != PictureRole::Wagon) return;
    DrawCounter(*picture, "Graphics\\Counters\\AusWagon.bmp", true, {});
}

// Builds a town's depot tag: a small copy of its depot picture with the stock figure beside it.
// The figure stays empty when the viewing side is not 1 or 2 or the stock is 0. Under the
// reports-only fog it uses the viewing side's known stock. Owner 1 gets the French depot picture
// and any other owner the Austrian one.
void MapDisplay::SetDepotDrawing(int city) {
    GameState& gs = game_.state;
    City& c = gs.City(city);
    MapSprite* picture = Numbered(c.MapSlot);
    if (!picture || picture->role != PictureRole::City) return;
    const bool french = c.Owner == 1;
    std::string figure;
    const int viewing = game_.viewingSide;
    if (viewing == 1 || viewing == 2) {
        const int stock = gs.Header().FogLevel == kFogReportsOnly
                              ? c.KnownStock[static_cast<std::size_t>(viewing)].Get()
                              : static_cast<int>(c.Stock.Get());
        if (stock != 0) figure = std::to_string(stock);
    }
    const std::string file =
        french ? "Graphics\\Counters\\FrDepot.bmp" : "Graphics\\Counters\\AuDepot.bmp";
    // A tag at the foot of the town rather than a whole counter over it: the depot's picture in
    // small and its stock, so that the town's symbol stays in sight.
    const std::string key = "tag|" + file + "|" + figure;
    // The "tag|" key prefix keeps tag keys apart from DrawCounter's keys on the same sprite; the
    // tag is rebuilt only when the picture or figure changes.
    if (key != picture->drawnKey || picture->image.isNull()) {
        const QImage base = assets_.Picture(file, {kPictureSize, kPictureSize})
                                .scaled(kPictureSize, kPictureSize)
                                .convertToFormat(QImage::Format_RGB32);
        QImage tag(kDepotTagWidth, kDepotTagHeight, QImage::Format_RGB32);
        // The tag's ground takes the colour of a pixel near the foot of the depot picture, so the
        // tag matches the picture.
        tag.fill(base.pixelColor(kPictureSize / 2, kPictureSize - 6));
        QPainter painter(&tag);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture fills a 16 by 16 square one pixel in from the left, and the figure is
        // centred in the 30 pixels to its right.
        painter.drawImage(QRect(1, 1, kDepotTagHeight - 2, kDepotTagHeight - 2), base);
        painter.setPen(QPen(kBlack, 1));
        painter.drawRect(tag.rect().adjusted(0, 0, -1, -1));
        QFont font = painter.font();
        font.setPixelSize(11);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(
            QRect(kDepotTagHeight, 0, kDepotTagWidth - kDepotTagHeight - 2, kDepotTagHeight),
            Qt::AlignCenter, QString::fromStdString(figure));
        painter.end();
        picture->image = std::move(tag);
        picture->drawnKey = key;
    }
    // Update places the tag from these screen coordinates right after this call, so they must be
    // refreshed here.
    const PixelPos pixel = HexToPixel(c.Column, c.Row);
    c.ScreenX = static_cast<std::int16_t>(pixel.x);
    c.ScreenY = static_cast<std::int16_t>(pixel.y);
}

// Gives the pixel where a division's counter should stand for the viewing side, or nullopt when
// its own side's shown hex is off the map, which the callers take as "park it". An unset shown hex
// is first filled from the true hex, and this is written back into the game state.
std::optional<PixelPos> MapDisplay::DivisionScreenPos(int division) {
    GameState& gs = game_.state;
    Division& d = gs.Division(division);
    if (d.DivisionSide == game_.viewingSide) {
        if (d.OwnShownColumn == 0 || d.OwnShownRow == 0) {
            d.OwnShownColumn = d.DivisionColumn;
            d.OwnShownRow = d.DivisionRow;
        }
        const int column = d.OwnShownColumn, row = d.OwnShownRow;
        if (!GameState::OnMap(column, row)) return std::nullopt;
        const PixelPos pixel = HexToPixel(column, row);
        const HexCell& hex = std::as_const(gs).Hex(column, row);
        // Stack entries are 1-based and the count is clamped to the capacity, so a bad count
        // cannot read past the arrays.
        const int count = std::clamp<int>(hex.StackCount, 0, kStackCapacity);
        int before = 0;  // entries above the division in its hex's stack list
        for (int k = 1; k <= count; ++k) {
            if (hex.StackKind[static_cast<std::size_t>(k)] == kStackDivision &&
                hex.StackIndex[static_cast<std::size_t>(k)] == division) {
                before = k - 1;
                break;
            }
        }
        // Each entry above shifts the counter 2 pixels right and down, up to
        // kMaxStackOffsetEntries entries, so a stack fans out diagonally. The third entry (before
        // = 2) sits 4 pixels off; a division missing from the list gets no offset.
        const int offset = 2 * std::clamp(before, 0, kMaxStackOffsetEntries);
        return PixelPos{pixel.x + offset, pixel.y + offset};
    }
    if (d.EnemyShownColumn == 0 || d.EnemyShownRow == 0) {
        d.EnemyShownColumn = d.DivisionColumn;
        d.EnemyShownRow = d.DivisionRow;
    }
    // An enemy division with no known hex comes back at pixel (0, 0), not nullopt; this path makes
    // no on-map check.
    if (d.EnemyShownColumn == 0 || d.EnemyShownRow == 0) return PixelPos{0, 0};
    return HexToPixel(d.EnemyShownColumn, d.EnemyShownRow);
}

// Rebuilds, on each Update, a red cross for every broken-bridge road in the map window; Paint
// draws the crosses.
void MapDisplay::CollectBrokenBridges() {
    bridgeCrosses_.clear();
    const GameState& gs = game_.state;
    const MapWindow window = MapWindowOf(gs);
    // The 8 x 8 box of each of the three stored sides, from the hex's top-left pixel.
    constexpr std::array<QPoint, 4> kBox{QPoint(0, 0), QPoint(20, 0), QPoint(44, 12),
                                         QPoint(44, 44)};
    for (int c = window.minColumn; c <= window.maxColumn; ++c) {
        for (int r = window.minRow; r <= window.maxRow; ++r) {
            const HexCell& hex = gs.Hex(c, r);
            const PixelPos pixel = HexToPixel(c, r);
            for (int side = 1; side <= 3; ++side) {
                if (hex.Road[static_cast<std::size_t>(side)] != kRoadOnBrokenBridge) continue;
                const QPoint at = QPoint(pixel.x, pixel.y) + kBox[static_cast<std::size_t>(side)];
                // Two diagonals make the cross. Side 2 of a hex at (100, 200) gives lines (144,
                // 212)-(152, 220) and (144, 220)-(152, 212).
                bridgeCrosses_.emplace_back(at, at + QPoint(8, 8));
                bridgeCrosses_.emplace_back(at + QPoint(0, 8), at + QPoint(8, 0));
            }
        }
    }
}

// Runs the whole per-turn refresh in a fixed order: wagon markers, bridge crosses, banners, then
// wagon and depot sprites, divisions, corps and armies. Corps and armies come after divisions so
// that raising them leaves HQs over the divisions.
void MapDisplay::Update() {
    if (!loaded_) return;
    GameState& gs = game_.state;
    const int viewing = game_.viewingSide;
    const int fog = gs.Header().FogLevel;

    // The test on lastWagon_ skips the wagon pass when no wagon numbers were given.
    for (int i = 1; i <= kWagonCount && lastWagon_ >= firstWagon_; ++i)
        if (gs.Wagon(i).InUse) SetWagonDrawing(i);

    CollectBrokenBridges();

    for (int i = 1; i <= kCityCount; ++i) {
        if (static_cast<std::size_t>(i) >= banners_.size()) break;
        // Both banners are hidden first, so a town that is skipped below shows none.
        for (const int pos : banners_[static_cast<std::size_t>(i)])
            if (pos >= 0) pictures_[static_cast<std::size_t>(pos)].shown = false;
        const City& city = gs.City(i);
        if (!city.InUse || !GameState::OnMap(city.Column, city.Row)) continue;
        // Skips a town whose hex does not point back to it, so only the town recorded in a hex
        // gets a banner there.
        if (std::as_const(gs).Hex(city.Column, city.Row).CityIndex != i) continue;
        int holder = city.Owner;
        // Under the reports-only fog the banner follows the viewing side's knowledge; a viewer
        // other than side 1 or 2 sees holder 0 and gets no banner.
        if (fog == kFogReportsOnly)
            holder = (viewing == 1 || viewing == 2)
                         ? city.KnownOwner[static_cast<std::size_t>(viewing)].Get()
                         : 0;
        // From the city's hex, not from a screen position a file may have carried.
        const PixelPos pixel = HexToPixel(city.Column, city.Row);
        const QPoint place = BannerPlace(pixel);
        const int left = place.x();
        const int top = place.y();
        for (const bool french : {false, true}) {
            const int pos = banners_[static_cast<std::size_t>(i)][french ? 1 : 0];
            if (pos < 0) continue;
            MapSprite& banner = pictures_[static_cast<std::size_t>(pos)];
            banner.pos = {left, top};
            // Holder 1 shows the French banner and holder 2 the other; any other holder shows
            // none.
            banner.shown = toggles.showNames && holder == (french ? 1 : 2);
        }
    }

    // Walks every numbered sprite that has a map slot, acting only where the slot's kind agrees
    // with the sprite's role.
    for (int n = 1; n <= kMapSlotCount && n <= pictureCount_; ++n) {
        const MapSlot& entry = gs.MapSlot(n);
        MapSprite* picture = Numbered(n);
        if (entry.SlotKind == kSlotWagon && picture->role == PictureRole::Wagon) {
            Wagon& w = gs.Wagon(entry.SlotIndex);
            // A wagon that delivered or was used up leaves the map with its marker.
            if (!w.InUse) {
                Park(*picture);
                continue;
            }
            const PixelPos pixel = HexToPixel(w.Column, w.Row);
            w.ScreenX = static_cast<std::int16_t>(pixel.x);
            w.ScreenY = static_cast<std::int16_t>(pixel.y);
            w.DrawnXY[0] = w.ScreenX.Get();
            w.DrawnXY[1] = w.ScreenY.Get();
            // Only the viewing nation's wagons show, and only with the supply toggle on.
            if (w.Nation == viewing && toggles.showSupply)
                Place(*picture, {w.DrawnXY[0], w.DrawnXY[1]}, true);
            else
                picture->shown = false;
        } else if (entry.SlotKind == kSlotCity && picture->role == PictureRole::City) {
            const int index = entry.SlotIndex;
            const City& city = gs.City(index);
            if (!city.InUse) continue;
            // Only the viewing side's towns with stock keep a tag; it is placed even when the
            // supply toggle is off, and then only hidden.
            if (city.Stock > 0 && city.Owner == viewing) {
                SetDepotDrawing(index);
                Place(*picture, DepotTagPlace({city.ScreenX, city.ScreenY}), toggles.showSupply);
            } else {
                Park(*picture);
            }
        }
    }

    for (int n = 1; n <= kMapSlotCount && n <= pictureCount_; ++n) {
        const MapSlot& entry = gs.MapSlot(n);
        MapSprite* picture = Numbered(n);
        if (entry.SlotKind != kSlotDivision || picture->role != PictureRole::Division) continue;
        const int index = entry.SlotIndex;
        Division& d = gs.Division(index);
        // With units toggled off every division is parked, whatever its state.
        if (!toggles.showUnits || !d.DivisionInUse) {
            Park(*picture);
            continue;
        }
        const std::optional<PixelPos> shown = DivisionScreenPos(index);
        if (!shown) {
            Park(*picture);
            continue;
        }
        const PixelPos pixel = *shown;
        d.DivScreenXY[0] = d.DivScreenTargetXY[0] = static_cast<std::int16_t>(pixel.x);
        d.DivScreenXY[1] = d.DivScreenTargetXY[1] = static_cast<std::int16_t>(pixel.y);
        // An enemy division shows only when it was seen this turn or there is no fog; its counter
        // is redrawn only when it shows.
        const bool seen = d.ShownThisTurn || d.DivisionSide == viewing || fog == kFogNone;
        if (seen) SetUnitDrawing(index);
        Place(*picture, Left16(pixel), seen);
    }

    for (int n = 1; n <= kMapSlotCount && n <= pictureCount_; ++n) {
        const MapSlot& entry = gs.MapSlot(n);
        MapSprite* picture = Numbered(n);
        if (entry.SlotKind != kSlotCorps || picture->role != PictureRole::Corps) continue;
        const int index = entry.SlotIndex;
        Corps& c = gs.Corps(index);
        if (!toggles.showUnits || !c.CorpsInUse || c.CorpsShownColumn == 0 ||
            c.CorpsShownRow == 0) {
            Park(*picture);
            continue;
        }
        const PixelPos pixel = HexToPixel(c.CorpsShownColumn, c.CorpsShownRow);
        SetCorpsDrawing(index);
        c.CorpsScreenXY[0] = c.CorpsScreenTargetXY[0] = static_cast<std::int16_t>(pixel.x);
        c.CorpsScreenXY[1] = c.CorpsScreenTargetXY[1] = static_cast<std::int16_t>(pixel.y);
        // Only the viewing side's corps show, so a viewing side of 0 parks them all; each shown
        // one is raised to the top.
        if (c.CorpsSide == viewing && viewing != 0) {
            Place(*picture, Left16(pixel), true);
            BringToFront(numberToPos_[static_cast<std::size_t>(n)]);
        } else {
            Park(*picture);
        }
    }

    for (int n = 1; n <= kMapSlotCount && n <= pictureCount_; ++n) {
        const MapSlot& entry = gs.MapSlot(n);
        MapSprite* picture = Numbered(n);
        if (entry.SlotKind != kSlotArmy || picture->role != PictureRole::Army) continue;
        const int index = entry.SlotIndex;
        // Guards the army index before use, since it comes straight from the slot table.
        if (index < 1 || index > kArmyCount) continue;
        Army& a = gs.Army(index);
        if (!toggles.showUnits || !a.ArmyInUse || a.HqShownColumn == 0 || a.HqShownRow == 0) {
            Park(*picture);
            continue;
        }
        const PixelPos pixel = HexToPixel(a.HqShownColumn, a.HqShownRow);
        SetArmyDrawing(index);
        a.ArmyScreenXY[0] = a.ArmyScreenTargetXY[0] = static_cast<std::int16_t>(pixel.x);
        a.ArmyScreenXY[1] = a.ArmyScreenTargetXY[1] = static_cast<std::int16_t>(pixel.y);
        if (a.ArmyNation == viewing && viewing != 0) {
            Place(*picture, Left16(pixel), true);
            BringToFront(numberToPos_[static_cast<std::size_t>(n)]);
        } else {
            Park(*picture);
        }
    }
}

// Shows a route of up to kRouteSteps arrows from a starting hex. First it hides every arrow, then
// it walks game_.walker from (column, row), placing at each step the arrow for that step's
// direction before moving one hex that way. For directions {2, 2, 5} the step 1 and step 2 arrows
// both point in direction 2 and the third in direction 5.
void MapDisplay::ShowDrawRoute(int column, int row, std::span<const int> directions, bool show) {
    for (int step = 1; step <= kRouteSteps; ++step)
        for (int d = 1; d <= 6; ++d) {
            const int pos = arrows_[static_cast<std::size_t>(step)][static_cast<std::size_t>(d)];
            // The arrow indices exist only after LoadGraphics, so they are read only once it has
            // run.
            if (loaded_) pictures_[static_cast<std::size_t>(pos)].shown = false;
        }
    if (!show || !loaded_) return;
    game_.walker = {column, row};
    for (int step = 1; step <= kRouteSteps && step <= static_cast<int>(directions.size()); ++step) {
        const int d = directions[static_cast<std::size_t>(step - 1)];
        // A direction outside 1 to 6 leaves its step blank and does not move the walker, so the
        // next arrow starts from the same hex.
        if (d < 1 || d > 6) continue;
        const int pos = arrows_[static_cast<std::size_t>(step)][static_cast<std::size_t>(d)];
        const PixelPos pixel = HexToPixel(game_.walker.column, game_.walker.row);
        // Arrows sit 24 pixels left of the hex's pixel; HexOfPicture adds the 24 back.
        Place(pictures_[static_cast<std::size_t>(pos)], {std::max(0, pixel.x - 24), pixel.y}, true);
        BringToFront(pos);
        StepHex(game_, d);
    }
}

// Numbers 0 and past the last given are ignored.
void MapDisplay::BringPictureToFront(int number) {
    if (number < 1 || number >= static_cast<int>(numberToPos_.size())) return;
    BringToFront(numberToPos_[static_cast<std::size_t>(number)]);
}

// Shows the hex outline at the hex, using the same 24-pixel shift as the route arrows, and raises
// it over everything.
void MapDisplay::PointAtHex(int column, int row) {
    if (indicator_ < 0) return;
    const PixelPos pixel = HexToPixel(column, row);
    Place(pictures_[static_cast<std::size_t>(indicator_)], {std::max(0, pixel.x - 24), pixel.y},
          true);
    BringToFront(indicator_);
}

void MapDisplay::HideIndicator() {
    if (indicator_ >= 0) pictures_[static_cast<std::size_t>(indicator_)].shown = false;
}

// Sets every force's screen target to where the viewing side now sees it. A sprite already on the
// map keeps its current position, so MovementTick moves it there; one that is off the map jumps
// straight to the target. Nothing changes while units are toggled off. Only the viewing side's
// corps and armies are aimed.
void MapDisplay::AimAtShownPositions() {
    GameState& gs = game_.state;
    const int viewing = game_.viewingSide;
    const int fog = gs.Header().FogLevel;
    auto aim = [](I16(&current)[2], I16(&target)[2], MapSprite* picture, PixelPos pixel) {
        target[0] = static_cast<std::int16_t>(pixel.x);
        target[1] = static_cast<std::int16_t>(pixel.y);
        // OnMap is read before the sprite moves, so a parked sprite lands in place instead of
        // gliding in from the parking spot.
        if (picture && picture->OnMap()) return;
        current[0] = target[0];
        current[1] = target[1];
        if (picture) picture->pos = Left16(pixel);
    };
    if (!toggles.showUnits) return;
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        MapSprite* picture = Numbered(d.DivisionPicture);
        if (!d.DivisionInUse || !picture || picture->role != PictureRole::Division) continue;
        const std::optional<PixelPos> pixel = DivisionScreenPos(i);
        if (!pixel) continue;
        const bool seen = d.ShownThisTurn || d.DivisionSide == viewing || fog == kFogNone;
        if (seen) SetUnitDrawing(i);
        aim(d.DivScreenXY, d.DivScreenTargetXY, picture, *pixel);
        // Unlike corps and armies, each division's shown flag is reset here by whether it is seen.
        picture->shown = seen;
    }
    for (int i = 1; i <= kCorpsCount; ++i) {
        Corps& c = gs.Corps(i);
        MapSprite* picture = Numbered(c.CorpsPicture);
        if (!c.CorpsInUse || c.CorpsSide != viewing || viewing == 0 || !picture ||
            picture->role != PictureRole::Corps || c.CorpsShownColumn == 0 || c.CorpsShownRow == 0)
            continue;
        aim(c.CorpsScreenXY, c.CorpsScreenTargetXY, picture,
            HexToPixel(c.CorpsShownColumn, c.CorpsShownRow));
    }
    for (int i = 1; i <= kArmyCount; ++i) {
        Army& a = gs.Army(i);
        MapSprite* picture = Numbered(a.ArmyPicture);
        if (!a.ArmyInUse || a.ArmyNation != viewing || viewing == 0 || !picture ||
            picture->role != PictureRole::Army || a.HqShownColumn == 0 || a.HqShownRow == 0)
            continue;
        aim(a.ArmyScreenXY, a.ArmyScreenTargetXY, picture,
            HexToPixel(a.HqShownColumn, a.HqShownRow));
    }
}

// Moves each force's current screen position one AnimationStep toward its target and returns true
// if any moved, so the caller can keep ticking until it returns false. Positions move even for
// forces without a matching sprite. replayHour indexes each division's StepSeen, so it must be
// within that array.
bool MapDisplay::MovementTick(int replayHour) {
    GameState& gs = game_.state;
    const int viewing = game_.viewingSide;
    bool moved = false;
    auto glide = [&](I16(&current)[2], const I16(&target)[2], MapSprite* picture, bool visible) {
        const QPoint remaining(target[0] - current[0], target[1] - current[1]);
        // A force already at its target is left untouched and does not count as moved.
        if (remaining.isNull()) return;
        const QPoint step = AnimationStep(remaining);
        current[0] = static_cast<std::int16_t>(current[0] + step.x());
        current[1] = static_cast<std::int16_t>(current[1] + step.y());
        if (picture) {
            picture->pos = Left16({current[0], current[1]});
            picture->shown = visible;
        }
        moved = true;
    };
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        if (!d.DivisionInUse) continue;
        MapSprite* picture = Numbered(d.DivisionPicture);
        if (picture && picture->role != PictureRole::Division) picture = nullptr;
        // An enemy division shows during the move only if it was seen at that replay hour; enemy
        // corps and armies never show while moving.
        const bool visible =
            d.DivisionSide == viewing || d.StepSeen[static_cast<std::size_t>(replayHour)] != 0;
        glide(d.DivScreenXY, d.DivScreenTargetXY, picture, visible);
    }
    for (int i = 1; i <= kCorpsCount; ++i) {
        Corps& c = gs.Corps(i);
        if (!c.CorpsInUse) continue;
        MapSprite* picture = Numbered(c.CorpsPicture);
        if (picture && picture->role != PictureRole::Corps) picture = nullptr;
        glide(c.CorpsScreenXY, c.CorpsScreenTargetXY, picture, c.CorpsSide == viewing);
    }
    for (int i = 1; i <= kArmyCount; ++i) {
        Army& a = gs.Army(i);
        if (!a.ArmyInUse) continue;
        MapSprite* picture = Numbered(a.ArmyPicture);
        if (picture && picture->role != PictureRole::Army) picture = nullptr;
        glide(a.ArmyScreenXY, a.ArmyScreenTargetXY, picture, a.ArmyNation == viewing);
    }
    return moved;
}

// Draws the strategic overview: the strategic picture, or a black canvas of the same size, with a
// square mark for each division the viewing side can see and the town names on top. Even columns
// sit 6 pixels lower, which is why the canvas is 6 pixels taller than the rows need.
QImage MapDisplay::StrategicMap() const {
    QImage map = jumpBM_.isNull() ? QImage(kStrategicHex * kMapColumns,
                                           kStrategicHex * kMapRows + 6, QImage::Format_RGB32)
                                  : jumpBM_.convertToFormat(QImage::Format_RGB32);
    if (jumpBM_.isNull()) map.fill(Qt::black);
    const GameState& gs = game_.state;
    const MapWindow window = MapWindowOf(gs);
    QPainter painter(&map);
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (!d.DivisionInUse) continue;
        const bool own = d.DivisionSide == game_.viewingSide;
        // Own divisions are always marked; an enemy one only when shown this turn, at the hex
        // where it was last seen.
        if (!own && !d.ShownThisTurn) continue;
        const int column = own ? d.OwnShownColumn : d.EnemyShownColumn;
        const int row = own ? d.OwnShownRow : d.EnemyShownRow;
        if (column == 0 || row == 0 || column > window.maxColumn || row > window.maxRow) continue;
        // Column 4, row 3 puts the hex's corner at (3 × kStrategicHex, 2 × kStrategicHex + 6), and
        // the mark spans 3 to 9 pixels inside it.
        const int x = kStrategicHex * (column - 1);
        const int y = kStrategicHex * (row - 1) + (column % 2 == 0 ? 6 : 0);
        // Side 1 is marked blue and every other side white.
        painter.setPen(QPen(d.DivisionSide == 1 ? QColor(0, 0, 255) : QColor(255, 255, 255), 2));
        painter.drawRect(QRect(QPoint(x + 3, y + 3), QPoint(x + 9, y + 9)));
    }
    DrawTownNames(painter);
    return map;
}

// Puts a small dot at the centre of each town on the map and writes its name beside it on the
// strategic grid, with the same 6-pixel drop for even columns.
void MapDisplay::DrawTownNames(QPainter& painter) const {
    const GameState& gs = game_.state;
    QFont font = painter.font();
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 1; i <= kCityCount; ++i) {
        const City& city = gs.City(i);
        if (!city.InUse || !GameState::OnMap(city.Column, city.Row)) continue;
        const QPointF centre(
            kStrategicHex * (city.Column - 1) + kStrategicHex / 2.0,
            kStrategicHex * (city.Row - 1) + (city.Column % 2 == 0 ? 6 : 0) + kStrategicHex / 2.0);
        painter.setPen(QPen(kBlack, 1));
        painter.setBrush(QColor(250, 240, 210));
        painter.drawEllipse(centre, 2.5, 2.5);
        // Dark letters on a pale halo read on every ground of the overview.
        const QString name = QString::fromStdString(Cp1252ToUtf8(city.Name.View()));
        // Right of the town, or left of it where the name would run off the map's edge.
        const double width = QFontMetricsF(font).horizontalAdvance(name);
        // The edge test uses the width of the device being painted, so it holds for whatever the
        // painter draws on.
        const double left = centre.x() + 4 + width < painter.device()->width()
                                ? centre.x() + 4
                                : centre.x() - 4 - width;
        QPainterPath path;
        path.addText(QPointF(left, centre.y() + 3.5), font, name);
        // The pale stroke is drawn first and the dark fill over it, which leaves a halo around
        // each letter.
        painter.strokePath(path, QPen(QColor(250, 244, 226, 220), 3));
        painter.fillPath(path, QColor(24, 20, 16));
    }
}

// Paints, in order, the part of the map picture inside `area` (or black when none is loaded), the
// optional hex grid, the bridge crosses and then the sprites from bottom to top.
void MapDisplay::Paint(QPainter& painter, const QRect& area) const {
    const QRect mapRect(0, 0, kMapPixelWidth, kMapPixelHeight);
    const QRect visible = area.intersected(mapRect);
    if (lightMap_.isNull())
        painter.fillRect(visible, Qt::black);
    else
        painter.drawImage(visible.topLeft(), lightMap_, visible);

    const MapWindow window = MapWindowOf(game_.state);
    if (toggles.hexGrid && window.maxColumn >= window.minColumn) {
        // The range is widened by a column or row each way so hexes that only overlap the edge of
        // the area are still outlined, then clamped to the map window.
        const int firstColumn = std::max(window.minColumn, visible.left() / kHexPixelWidth);
        const int lastColumn = std::min(window.maxColumn, visible.right() / kHexPixelWidth + 2);
        const int firstRow = std::max(window.minRow, visible.top() / kHexPixelHeight - 1);
        const int lastRow = std::min(window.maxRow, visible.bottom() / kHexPixelHeight + 2);
        std::vector<QLine> lines;
        lines.reserve(static_cast<std::size_t>(3 * (lastColumn - firstColumn + 1) *
                                               std::max(0, lastRow - firstRow + 1)));
        for (int c = firstColumn; c <= lastColumn; ++c) {
            for (int r = firstRow; r <= lastRow; ++r) {
                const PixelPos p = HexToPixel(c, r);
                // Each hex adds only its top edge and two right-hand edges; the neighbouring
                // hexes' lines close the outline.
                lines.emplace_back(p.x, p.y, p.x + 42, p.y);
                lines.emplace_back(p.x + 42, p.y, p.x + 62, p.y + 36);
                lines.emplace_back(p.x + 62, p.y + 36, p.x + 42, p.y + 72);
            }
        }
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    }
    if (!bridgeCrosses_.empty()) {
        painter.setPen(QPen(Qt::red, 3));
        painter.drawLines(bridgeCrosses_.data(), static_cast<int>(bridgeCrosses_.size()));
    }
    for (const int pos : order_) {
        const MapSprite& picture = pictures_[static_cast<std::size_t>(pos)];
        // Sprites that are off the map or outside the area are skipped; the rest are drawn at
        // their top-left position.
        if (!picture.OnMap() || !picture.Rect().intersects(area)) continue;
        painter.drawImage(picture.pos, picture.image);
    }
}

// Searches from the top of the draw order down, so the sprite the user sees on top at that pixel
// wins; parked sprites never match.
const MapSprite* MapDisplay::PictureAt(QPoint mapPixel) const {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        const MapSprite& picture = pictures_[static_cast<std::size_t>(*it)];
        if (picture.OnMap() && picture.Rect().contains(mapPixel)) return &picture;
    }
    return nullptr;
}

// Gives the hex a sprite stands for. Forces use their shown hexes, with divisions seen as the
// viewing side sees them. Wagons use their true hex, and depot tags and banners use their town's
// hex. Any other sprite is turned back from its pixel, undoing the 24-pixel shift used for arrows
// and the indicator.
HexPos MapDisplay::HexOfPicture(const MapSprite& picture) const {
    const GameState& gs = game_.state;
    switch (picture.role) {
        case PictureRole::Division:
            return DivisionShownHex(gs, picture.index, game_.viewingSide);
        case PictureRole::Corps:
            return {gs.Corps(picture.index).CorpsShownColumn,
                    gs.Corps(picture.index).CorpsShownRow};
        case PictureRole::Army:
            return {gs.Army(picture.index).HqShownColumn, gs.Army(picture.index).HqShownRow};
        case PictureRole::Wagon:
            return {gs.Wagon(picture.index).Column, gs.Wagon(picture.index).Row};
        case PictureRole::City:
        case PictureRole::Banner:
            return {gs.City(picture.index).Column, gs.City(picture.index).Row};
        default:
            return PixelToHex(picture.pos.x() + 24, picture.pos.y());
    }
}

}  // namespace corvel
