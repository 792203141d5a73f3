/*
 * Places breaks in two phases over a shared grid of time slots. Planning goes through each shift
 * once and decides for each break whether it is cleared, stays and covers its slots, or becomes a
 * request. The requests are then sorted, given slots by one queue for each set of rule times, and
 * written into the targets. Planning has to finish first, because the queues weigh new breaks
 * against the slots that the staying ones cover.
 */
#include "commands/auto_break.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <ranges>
#include <tuple>
#include <vector>

#include "commands/break_grid.h"
#include "core/db/store.h"
#include "core/services/config.h"

namespace hv {
namespace {

constexpr int kStep = BreakGrid::kSlotMinutes;
// Room on both sides of the window, so that breaks staying up to two hours outside it still count
// as cover.
constexpr int kGridMargin = 2 * kMinutesPerHour;

/// A stretch of time in total minutes, both ends included.
struct Window {
    int start = 0;
    int end = 0;

    bool Contains(int time) const { return start <= time && time <= end; }

    Window Holding(const TShiftList& shifts) const {
        Window wider = *this;
        for (const tShiftData& shift : shifts)
            wider = {std::min(wider.start, shift.start.TotalMinutes()),
                     std::max(wider.end, shift.end.TotalMinutes())};
        return wider;
    }

    Window Rounded() const { return {NearestMultiple(start, kStep), NearestMultiple(end, kStep)}; }
};

/// What an edit says about one break of a shift.
enum class BreakRole : std::uint8_t {
    Given,      ///< It sets the break itself.
    Untouched,  ///< It is about neither the break nor the shift as a whole.
    Affected,
};

// A mark on an `AutoBreaks` target comes from a placement, not from the user, so that break is
// merely affected and may move again. On any other action a marked break is given, even if the
// whole shift is marked too.
BreakRole RoleOf(const TShiftElement& target, int n) {
    const bool marked = target.TestParts(BreakPartBit(n)) != 0;
    const bool whole = target.TestParts(kWholeShift) != 0;
    if (marked && target.action != ShiftAction::AutoBreaks) return BreakRole::Given;
    return marked || whole ? BreakRole::Affected : BreakRole::Untouched;
}

/// One run of the placement.
class TAutoBreak {
public:
    TAutoBreak(TShiftList& targets, const TShiftList& others, const tAutoBreakScope& scope,
               AutoBreakMode mode);

    int Run();

private:
    struct Request {
        const tShiftData* shift;
        const tNameData* name;
        int index;
        tBreakRule rule;
        int earliest;  ///< These three are slots.
        int latest;
        int placed = -1;
    };

    void PlanTarget(const TShiftElement& target);
    void PlanBreak(const tShiftData& shift, int n, BreakRole role, Window window);
    bool MustKeep(const tShiftData& shift, int n, BreakRole role) const;
    bool MakeRequest(const tShiftData& shift, int n, const tBreakRule& rule, Window window);
    void SortRequests();
    void PlaceRequests();
    void WriteBack();
    void SetBreak(const tShiftData& shift, int n, TDateTime time);

    TShiftList& targets_;
    const TShiftList& others_;
    AutoBreakMode mode_;
    Window othersWindow_;
    Window fullWindow_;
    BreakGrid grid_;
    std::vector<Request> requests_;
    int cleared_ = 0;
};

// Unless the others are fixed, a shift that reaches past the scope widens the window to its own
// start or end. Rounding puts both ends on the grid's step.
Window OthersWindow(const TShiftList& others, const tAutoBreakScope& scope) {
    const Window window{scope.start.TotalMinutes(), scope.end.TotalMinutes()};
    return (scope.othersFixed ? window : window.Holding(others)).Rounded();
}

// Each of the last three members is built from the one before it, so their order of declaration
// matters. On a command the targets do not widen the window.
TAutoBreak::TAutoBreak(TShiftList& targets, const TShiftList& others, const tAutoBreakScope& scope,
                       AutoBreakMode mode)
    : targets_(targets),
      others_(others),
      mode_(mode),
      othersWindow_(OthersWindow(others, scope)),
      fullWindow_(scope.byCommand ? othersWindow_ : othersWindow_.Holding(targets).Rounded()),
      grid_(fullWindow_.start - kGridMargin, fullWindow_.end + kGridMargin, Config().prefs.autoBreakSpread) {}

// A shift in both lists is planned from its target, which holds the newer data. Clearing a break
// can add a shift to the targets during the first loop; as it is also among the others, the second
// loop passes over it. The result counts a placed break even if it lands on its old time.
int TAutoBreak::Run() {
    for (const tShiftData& shift : others_) {
        if (const TShiftElement* target = targets_.FindShift(shift.id))
            PlanTarget(*target);
        else
            for (int n = 0; n < kMaxBreaks; ++n) PlanBreak(shift, n, BreakRole::Untouched, othersWindow_);
    }
    for (const TShiftElement& target : targets_)
        if (!others_.Contains(target.id)) PlanTarget(target);

    SortRequests();
    PlaceRequests();
    WriteBack();
    return static_cast<int>(requests_.size()) + cleared_;
}

void TAutoBreak::PlanTarget(const TShiftElement& target) {
    // A deleted shift neither gets breaks nor covers slots with its old ones.
    if (target.action == ShiftAction::Delete) return;
    const Window window = target.action == ShiftAction::AutoBreaks ? othersWindow_ : fullWindow_;
    for (int n = 0; n < kMaxBreaks; ++n) PlanBreak(target, n, RoleOf(target, n), window);
}

void TAutoBreak::PlanBreak(const tShiftData& shift, int n, BreakRole role, Window window) {
    const tLimitsData& limits = Store().LimitsOf(shift.scheduleType);
    const tBreakRule& rule = limits.breakRules[n];
    const bool hasRule = n < limits.breakCount;

    // A break that is not kept is cleared if it has no rule or its shift is too short; otherwise
    // it is requested. If no request can be made, it is treated like a kept one below.
    if (!MustKeep(shift, n, role)) {
        if (!hasRule || shift.Length() < rule.ShortestShift()) {
            if (shift.IsBreakSet(n)) ++cleared_;
            return SetBreak(shift, n, TDateTime::Empty());
        }
        if (MakeRequest(shift, n, rule, window)) return;
    }

    const int time = shift.breaks[n].TotalMinutes();
    if (hasRule && shift.IsBreakSet(n) && shift.breaks[n] < shift.end && grid_.Contains(time))
        grid_.Cover(grid_.SlotOf(time), rule.length);
}

// Being given or locked outranks the mode. After that, `All` spares just the breaks whose use is
// switched off, `OnlyEmpty` keeps those already set, and the remaining mode keeps the untouched
// ones.
bool TAutoBreak::MustKeep(const tShiftData& shift, int n, BreakRole role) const {
    if (role == BreakRole::Given || shift.IsLocked(BreakPartBit(n))) return true;
    if (mode_ == AutoBreakMode::All) return !Config().prefs.autoBreakUse[n];
    if (mode_ == AutoBreakMode::OnlyEmpty) return shift.IsBreakSet(n);
    return role == BreakRole::Untouched;
}

/// False if the break lies outside the window, or would have to.
bool TAutoBreak::MakeRequest(const tShiftData& shift, int n, const tBreakRule& rule, Window window) {
    const int start = shift.start.TotalMinutes();
    const int earliest = std::max(start + rule.earliest, window.start);
    // The break must also end within the window. For a shift from 8:00 with a rule of 120 to 240
    // minutes, a 30-minute break and a window ending at 11:30, the start may lie from 10:00 to
    // 11:00, not 12:00.
    const int latest = std::min(start + rule.latest, window.end - rule.length);
    if (earliest > latest) return false;

    const int present = shift.breaks[n].TotalMinutes();
    // A present break that crosses the window's edge has one end inside and is still requested.
    if (shift.IsBreakSet(n) && !window.Contains(present) && !window.Contains(present + rule.length))
        return false;

    requests_.push_back(
        {&shift, &Store().NameOf(shift.personId), n, rule, grid_.SlotOf(earliest), grid_.SlotOf(latest)});
    return true;
}

// The queues take requests in this order, so ties are settled by name and then by person to keep
// the result repeatable. It must run before the lines are built, since they hold pointers into
// `requests_`.
void TAutoBreak::SortRequests() {
    std::ranges::stable_sort(requests_, [](const Request& a, const Request& b) {
        if (a.earliest != b.earliest) return a.earliest < b.earliest;
        const int byName = CompareNames(*a.name, *b.name, NameTies::Equal);
        return byName != 0 ? byName < 0 : a.shift->personId < b.shift->personId;
    });
}

void TAutoBreak::PlaceRequests() {
    struct Line {
        explicit Line(int minutes) : queue(minutes) {}
        BreakQueue queue;
        std::vector<Request*> requests;
    };

    // Rules with the same times share a line, whichever schedule types they belong to.
    std::map<std::tuple<int, int, int>, Line> lines;
    for (Request& request : requests_) {
        const tBreakRule& rule = request.rule;
        Line& line = lines.try_emplace({rule.length, rule.earliest, rule.latest}, rule.length).first->second;
        // Slots are read back after the last request has been placed, and then dealt out by
        // position. The queue thus settles the times, and the sort below settles who gets which.
        line.queue.Place(grid_, request.earliest, request.latest);
        line.requests.push_back(&request);
    }

    for (auto& [times, line] : lines) {
        // Where the window's edge has made breaks due together, the one with the least time left goes first.
        std::ranges::stable_sort(line.requests, {}, [](const Request* request) {
            return std::pair(request->earliest, request->latest);
        });
        const std::vector<int> slots = line.queue.Slots();
        for (std::size_t i = 0; i < slots.size(); ++i) line.requests[i]->placed = slots[i];
    }
}

void TAutoBreak::WriteBack() {
    for (const Request& request : requests_) {
        const tShiftData& shift = *request.shift;
        const int offset = grid_.TimeOf(request.placed) - shift.start.TotalMinutes();
        // Rounds up to a whole step from the shift's own start, not from the clock. With a
        // five-minute step, a shift from 8:02 and a slot at 10:00 give an offset of 118, which
        // becomes 120, so the break starts at 10:02. The limit below keeps its end within the
        // shift.
        const int aligned = (offset + kStep - 1) / kStep * kStep;
        SetBreak(shift, request.index,
                 shift.start.PlusMinutes(std::min(aligned, shift.Length() - request.rule.length)));
    }

    // A break that runs into a later one of its shift goes back to its earliest time.
    for (const Request& request : requests_ | std::views::reverse) {
        // The request may point to the stored shift, which still has its old times; the target has
        // the new ones. Without a target, no break of the shift has changed.
        const tShiftData* shift = targets_.FindShift(request.shift->id);
        if (!shift) continue;
        const TDateTime end = shift->breaks[request.index].PlusMinutes(request.rule.length);
        for (int later = request.index + 1; later < shift->BreakCount(); ++later)
            if (shift->IsBreakSet(later) && shift->breaks[later] < end)
                SetBreak(*shift, request.index, shift->start.PlusMinutes(request.rule.earliest));
    }
}

// An unchanged time returns early, so it neither marks a part nor pulls another shift into the
// targets.
void TAutoBreak::SetBreak(const tShiftData& shift, int n, TDateTime time) {
    if (shift.breaks[n] == time) return;
    TShiftElement* target = targets_.FindShift(shift.id);
    if (!target) target = &targets_.Insert(shift, 0, ShiftAction::AutoBreaks);
    target->breaks[n] = time;
    target->SetParts(BreakPartBit(n));
}

}  // namespace

// With `Never` nothing is planned, so even a break that its shift has become too short for stays.
int AutoScheduleBreaks(TShiftList& targets, const TShiftList& others, const tAutoBreakScope& scope) {
    const tPreferences& prefs = Config().prefs;
    const AutoBreakMode mode = scope.byCommand ? prefs.autoBreakOnCommand : prefs.autoBreakOnChange;
    return mode == AutoBreakMode::Never ? 0 : TAutoBreak(targets, others, scope, mode).Run();
}

}  // namespace hv
