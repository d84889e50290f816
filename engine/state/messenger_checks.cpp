/*
 * Checks the messengers, corps reports and unit reports whose InUse flag is set, and passes each
 * problem to a ProblemSink together with its subject, such as "messenger 12" or "corps report 3".
 * Each record in use gets a Reporter bound to that subject. The Reporter's range, reference,
 * position, path and date tests add a problem only when a value fails. Free slots are skipped
 * entirely. CheckMessageRecords runs the three passes in a fixed order, so the sink always sees
 * messenger problems first.
 */
#include "messenger_checks.h"

namespace corvel {

namespace {

constexpr int kNone = 255;  // a carried value that orders nothing

// Binds one record's subject to the sink, so each test only supplies its own text. It keeps a
// reference to the sink, so it must not outlive it, and it never does inside the loops below.
class Reporter {
  public:
    Reporter(const ProblemSink& sink, std::string subject)
        : sink_(sink), subject_(std::move(subject)) {}

    void Add(const std::string& problem) const { sink_(subject_, problem); }
    // Both bounds are inclusive: Range("hour", 26, 0, 25) reports "hour 26 is outside 0..25".
    void Range(const std::string& field, long value, long low, long high) const {
        if (value < low || value > high)
            Add(field + " " + std::to_string(value) + " is outside " + std::to_string(low) + ".." +
                std::to_string(high));
    }
    // A value in low..high, or the "none" marker 255.
    void RangeOrNone(const std::string& field, long value, long low, long high) const {
        // Any value other than 255 must lie in the range. So with low..high of 0..9, 255 passes
        // while 10 or 200 is reported.
        if (value != kNone) Range(field, value, low, high);
    }
    // 0 means no reference and passes. Any other value must be 1..count, so with a count of 22,
    // both corps 23 and corps -1 are reported as not existing.
    void Ref(const std::string& what, long value, long count) const {
        if (value != 0 && (value < 0 || value > count))
            Add(what + " " + std::to_string(value) + " does not exist");
    }
    // The pair 0,0 means no position and passes. Any other pair must pass GameState::OnMap.
    void Position(const std::string& field, long column, long row) const {
        if (column == 0 && row == 0) return;
        if (!GameState::OnMap(static_cast<int>(column), static_cast<int>(row)))
            Add(field + " (" + std::to_string(column) + "," + std::to_string(row) +
                ") lies outside the map");
    }
    // Only values above 6 are refused. The first bad step ends the scan, so a path yields at most
    // one problem.
    void Path(const OneBased<U8, 5>& path) const {
        for (std::size_t k = 1; k <= 5; ++k)
            if (path[k] > 6) {
                Add("path holds direction " + std::to_string(path[k]));
                return;
            }
    }
    // Only month and day are tested, not the year. An all-zero date is reported here, because
    // nothing exempts it.
    void Date(const corvel::Date& date) const {
        if (date.Month < 1 || date.Month > 12 || date.Day < 1 || date.Day > 31)
            Add("date " + std::to_string(date.Year.Get()) + "-" + std::to_string(date.Month) + "-" +
                std::to_string(date.Day) + " is not a date");
    }

  private:
    const ProblemSink& sink_;
    std::string subject_;
};

// What every report carries for its ride: the army it rides to, its side, its hex and its path.
template <typename Report>
void CheckRide(const Reporter& check, const Report& report, long side) {
    check.Ref("army", report.DestinationArmy, kArmyCount);
    check.Range("side", side, 0, kSideCount);
    check.Path(report.Path);
}

void CheckMessengers(const GameState& gs, const ProblemSink& sink) {
    for (int i = 1; i <= kMessengerCount; ++i) {
        const Messenger& m = gs.Messenger(i);
        if (!m.MsgInUse) continue;
        const Reporter check(sink, "messenger " + std::to_string(i));
        // Exactly one recipient must be set. For example, MsgToCorps 5 with MsgToCity 12 counts 2,
        // so the messenger is reported as riding to more than one.
        const int recipients = (m.MsgToDivision != 0) + (m.MsgToCorps != 0) + (m.MsgToCity != 0);
        if (recipients != 1)
            check.Add(recipients == 0 ? "rides to no one" : "rides to more than one recipient");
        check.Ref("corps", m.MsgFromCorps, kCorpsCount);
        check.Range("MsgAdditional", m.MsgAdditional, 0, 1);
        check.Range("MsgRestDay", m.MsgRestDay, 0, 1);
        check.Range("MsgToTheGuns", m.MsgToTheGuns, 0, 1);
        // Only 0, 1 and 4 are accepted, so a plain range test would not do: it would let 2 and 3
        // through.
        if (m.MsgCityOrder != 0 && m.MsgCityOrder != 1 && m.MsgCityOrder != 4)
            check.Add("MsgCityOrder " + std::to_string(m.MsgCityOrder.Get()) + " is not 0, 1 or 4");
        // Urgency and stance may hold the 255 marker in place of a value.
        check.RangeOrNone("MsgUrgency", m.MsgUrgency, 0, 9);
        check.RangeOrNone("MsgStance", m.MsgStance, 0, 6);
        // The upper bound is the largest I16, so for this field only negative ages can fail.
        check.Range("MsgAge", m.MsgAge, 0, 32767);
    }
}

void CheckCorpsReports(const GameState& gs, const ProblemSink& sink) {
    for (int i = 1; i <= kCorpsReportCount; ++i) {
        const CorpsReport& r = gs.CorpsReport(i);
        if (!r.InUse) continue;
        const Reporter check(sink, "corps report " + std::to_string(i));
        CheckRide(check, r, r.Side);
        check.Position("hex", r.MsgColumn, r.MsgRow);
        check.Date(r.ReportDate);
        // Hours run 0..25, the same span the validator allows for notice hours.
        check.Range("hour", r.ReportHour, 0, 25);
        check.Ref("corps", r.Corps, kCorpsCount);
        check.Position("corps hex", r.CorpsColumn, r.CorpsRow);
        // All 12 division slots are checked, whether filled or not. A slot holding division 0 at
        // position 0,0 passes both tests.
        for (std::size_t k = 1; k <= 12; ++k) {
            check.Ref("division", r.Division[k], kDivisionCount);
            check.Position("division hex", r.DivisionHex[k].Column, r.DivisionHex[k].Row);
        }
    }
}

void CheckUnitReports(const GameState& gs, const ProblemSink& sink) {
    for (int i = 1; i <= kUnitReportCount; ++i) {
        const UnitReport& r = gs.UnitReport(i);
        if (!r.InUse) continue;
        const Reporter check(sink, "unit report " + std::to_string(i));
        CheckRide(check, r, r.Side);
        check.Position("hex", r.MsgColumn, r.MsgRow);
        check.Date(r.ReportDate);
        check.Range("hour", r.ReportHour, 0, 25);
        check.Ref("division", r.Division, kDivisionCount);
        check.Position("sighted hex", r.SightedColumn, r.SightedRow);
    }
}

}  // namespace

// The order is messengers, then corps reports, then unit reports, and problems reach the sink in
// that order.
void CheckMessageRecords(const GameState& gs, const ProblemSink& report) {
    CheckMessengers(gs, report);
    CheckCorpsReports(gs, report);
    CheckUnitReports(gs, report);
}

}  // namespace corvel
