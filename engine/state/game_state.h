// The one record that holds a whole game: 910,157 zero-filled bytes and typed views on them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "army_record.h"
#include "battle_record.h"
#include "city_record.h"
#include "corps_record.h"
#include "division_record.h"
#include "header_record.h"
#include "hex_cell.h"
#include "leader_record.h"
#include "misc_records.h"
#include "record_layout.h"
#include "report_records.h"
#include "side_record.h"
#include "wagon_record.h"

namespace corvel {

class GameState {
  public:
    GameState();  // allocates the record, all zero
    // A record moved into another object counts as a different hex table there.
    GameState(GameState&& other) noexcept;
    GameState& operator=(GameState&& other) noexcept;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // An independent copy of the record (tests, trial loads).
    GameState Clone() const;
    void Clear();

    std::span<std::uint8_t, kRecordSize> Bytes() {
        ++hexEdits_;
        ++bridgeEdits_;
        return std::span<std::uint8_t, kRecordSize>(bytes_.get(), kRecordSize);
    }
    std::span<const std::uint8_t, kRecordSize> Bytes() const {
        return std::span<const std::uint8_t, kRecordSize>(bytes_.get(), kRecordSize);
    }
    friend bool operator==(const GameState& a, const GameState& b);

    // What a cache built from the hex table compares to know whether the table may have changed
    // since: every way of writing the hex cells through this object (a mutable hex cell, the raw
    // bytes, the element bytes, Clear) gives a new value, and no two objects ever share one. A
    // mutable reference to a hex cell must not be kept and written through after such a cache has
    // been built.
    struct HexTableVersion {
        std::uint64_t record = 0;  // unique to this object and its current record
        std::uint64_t edits = 0;   // mutable accesses to the hex table so far
        friend bool operator==(HexTableVersion, HexTableVersion) = default;
    };
    HexTableVersion HexVersion() const { return {recordId_, hexEdits_}; }
    // The same for the bridge table, whose damage the route searches follow: every mutable
    // access to a bridge (and to the raw bytes, the element bytes, Clear) gives a new value, with
    // the same rule for references kept.
    HexTableVersion BridgeVersion() const { return {recordId_, bridgeEdits_}; }

    // Typed views. Indices are the documented 1-based ones; an index outside its array gives a
    // zeroed scratch element, so no index ever reaches outside the array.
    corvel::Header& Header() { return At<corvel::Header, layout::kHeader>(1); }
    const corvel::Header& Header() const { return At<corvel::Header, layout::kHeader>(1); }
    SideRecord& Side(int side) { return At<SideRecord, layout::kSides>(side); }
    const SideRecord& Side(int side) const { return At<SideRecord, layout::kSides>(side); }
    corvel::City& City(int i) { return At<corvel::City, layout::kCities>(i); }
    const corvel::City& City(int i) const { return At<corvel::City, layout::kCities>(i); }
    corvel::Leader& Leader(int i) { return At<corvel::Leader, layout::kLeaders>(i); }
    const corvel::Leader& Leader(int i) const { return At<corvel::Leader, layout::kLeaders>(i); }
    corvel::Army& Army(int i) { return At<corvel::Army, layout::kArmies>(i); }
    const corvel::Army& Army(int i) const { return At<corvel::Army, layout::kArmies>(i); }
    corvel::Corps& Corps(int i) { return At<corvel::Corps, layout::kCorpsTable>(i); }
    const corvel::Corps& Corps(int i) const { return At<corvel::Corps, layout::kCorpsTable>(i); }
    corvel::Division& Division(int i) { return At<corvel::Division, layout::kDivisions>(i); }
    const corvel::Division& Division(int i) const {
        return At<corvel::Division, layout::kDivisions>(i);
    }
    corvel::Wagon& Wagon(int i) { return At<corvel::Wagon, layout::kWagons>(i); }
    const corvel::Wagon& Wagon(int i) const { return At<corvel::Wagon, layout::kWagons>(i); }
    corvel::Messenger& Messenger(int i) { return At<corvel::Messenger, layout::kMessengers>(i); }
    const corvel::Messenger& Messenger(int i) const {
        return At<corvel::Messenger, layout::kMessengers>(i);
    }
    corvel::Bridge& Bridge(int i) {
        ++bridgeEdits_;
        return At<corvel::Bridge, layout::kBridges>(i);
    }
    const corvel::Bridge& Bridge(int i) const { return At<corvel::Bridge, layout::kBridges>(i); }
    corvel::VictoryLedger& Ledger() { return At<corvel::VictoryLedger, layout::kVictoryLedger>(1); }
    const corvel::VictoryLedger& Ledger() const {
        return At<corvel::VictoryLedger, layout::kVictoryLedger>(1);
    }
    corvel::LossCounters& Losses() { return At<corvel::LossCounters, layout::kLossCounters>(1); }
    const corvel::LossCounters& Losses() const {
        return At<corvel::LossCounters, layout::kLossCounters>(1);
    }
    corvel::MapSlot& MapSlot(int i) { return At<corvel::MapSlot, layout::kMapSlots>(i); }
    const corvel::MapSlot& MapSlot(int i) const {
        return At<corvel::MapSlot, layout::kMapSlots>(i);
    }
    corvel::EventReport& EventReport(int i) {
        return At<corvel::EventReport, layout::kEventReportMessages>(i);
    }
    const corvel::EventReport& EventReport(int i) const {
        return At<corvel::EventReport, layout::kEventReportMessages>(i);
    }
    corvel::CombatReport& CombatReport(int i) {
        return At<corvel::CombatReport, layout::kCombatReportMessages>(i);
    }
    const corvel::CombatReport& CombatReport(int i) const {
        return At<corvel::CombatReport, layout::kCombatReportMessages>(i);
    }
    corvel::CorpsReport& CorpsReport(int i) {
        return At<corvel::CorpsReport, layout::kCorpsReportMessages>(i);
    }
    const corvel::CorpsReport& CorpsReport(int i) const {
        return At<corvel::CorpsReport, layout::kCorpsReportMessages>(i);
    }
    corvel::UnitReport& UnitReport(int i) {
        return At<corvel::UnitReport, layout::kUnitReportMessages>(i);
    }
    const corvel::UnitReport& UnitReport(int i) const {
        return At<corvel::UnitReport, layout::kUnitReportMessages>(i);
    }
    // Battle b, 1..15. Element 0 of the region is reserved: no index reaches it.
    BattleRecord& Battle(int b) { return At<BattleRecord, layout::kBattles>(BattleElement(b)); }
    const BattleRecord& Battle(int b) const {
        return At<BattleRecord, layout::kBattles>(BattleElement(b));
    }
    Notice& Report(int i) { return At<Notice, layout::kReports>(i); }
    const Notice& Report(int i) const { return At<Notice, layout::kReports>(i); }

    // The hex cell at (column, row); cells are stored column by column.
    HexCell& Hex(int column, int row) {
        ++hexEdits_;
        return At<HexCell, layout::kHexes>(HexOrdinal(column, row));
    }
    const HexCell& Hex(int column, int row) const {
        return At<HexCell, layout::kHexes>(HexOrdinal(column, row));
    }
    // The hex cell, for writing only what follows the forces as they move: the stack list,
    // `SideStrength` and `Territory`. No cache of the map keeps those, so this access leaves
    // HexVersion as it is; every other field is written through Hex. `Territory` is written here
    // only by the marking of the ground, which remembers what it marked (Game::ground).
    HexCell& HexOccupancy(int column, int row) {
        return At<HexCell, layout::kHexes>(HexOrdinal(column, row));
    }
    static constexpr bool OnMap(int column, int row) {
        return column >= 1 && column <= kMapColumns && row >= 1 && row <= kMapRows;
    }

    // Regions whose records are typed by the subsystems that own them: the bytes of element i.
    std::span<std::uint8_t> ElementBytes(const Region& region, int index);
    std::span<const std::uint8_t> ElementBytes(const Region& region, int index) const;

  private:
    static constexpr int BattleElement(int b) { return b >= 1 && b <= kBattleCount ? b + 1 : 0; }
    static constexpr int HexOrdinal(int column, int row) {
        return OnMap(column, row) ? (column - 1) * kMapRows + row : 0;
    }

    template <typename T, const Region& kRegion>
    T& At(int index) {
        static_assert(sizeof(T) == kRegion.elementSize);
        static_assert(alignof(T) == 1);
        if (index >= 1 && static_cast<std::size_t>(index) <= kRegion.count)
            return *reinterpret_cast<T*>(bytes_.get() + kRegion.first + (index - 1) * sizeof(T));
        return *reinterpret_cast<T*>(Scratch());
    }
    template <typename T, const Region& kRegion>
    const T& At(int index) const {
        return const_cast<GameState*>(this)->At<T, kRegion>(index);
    }
    std::uint8_t* Scratch() const;
    std::span<std::uint8_t> ElementSpan(const Region& region, int index) const;
    static std::uint64_t NewRecordId();

    std::unique_ptr<std::uint8_t[]> bytes_;
    std::unique_ptr<std::uint8_t[]> scratch_;  // the largest element, zeroed on every use
    std::uint64_t recordId_ = NewRecordId();
    std::uint64_t hexEdits_ = 0;
    std::uint64_t bridgeEdits_ = 0;
};

}  // namespace corvel
