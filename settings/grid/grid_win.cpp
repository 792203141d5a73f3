/*
 * Shows and changes the time scale, the increment and the drag step of one view. A combo's command
 * copies the view's settings, alters one field and hands the copy to Store, which either puts the
 * old values back in the combos or writes the copy to the configuration and broadcasts a note.
 * Notify answers the view's own three notes by reading the configuration again, so the combos also
 * follow changes made elsewhere.
 */
#include "settings/grid/grid_win.h"

#include <cstdint>

#include "core/services/memory_guard.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "scheduling/scheduler/sched_super.h"
#include "texts/scheduler.h"
#include "texts/settings.h"
#include "ui/controls/combo_box.h"
#include "ui/metrics.h"

namespace hv {
namespace {

enum Control : std::uint16_t { kScale = 3150, kIncrement = 3155, kDragStep = 3160 };

// Runs parallel to the texts that start at Msg::IncrementNone, so both must keep the same order. A
// view offers the first entries only: with 5 increments the Breaks view ends at 60 minutes, with 8
// the Schedules view reaches 480.
constexpr std::array kIncrementMinutes{0, 5, 15, 30, 60, 120, 240, 480};

constexpr int kComboWidth = 130;
constexpr int kPadding = 12;
constexpr int kScaleTop = TSettingsPanel::kCaptionHeight + 2 * kPadding + 4;
constexpr int kIncrementTop = kScaleTop + metrics::kComboHeight + kPadding;
constexpr int kDragStepTop = kIncrementTop + metrics::kComboHeight + 3 * kPadding;

struct tViewTraits {
    MessageId caption;
    int levels;
    int increments;
    NoteCode scaleNote;
    NoteCode incrementNote;
    NoteCode dragStepNote;
};

constexpr tViewTraits kSchedulesView{Msg::SchedulesGridCaption, kZoomLevels,     8,
                                     NOTE_GRID1_SCALE,          NOTE_GRID1_STEP, NOTE_GRID1_STEP2};
constexpr tViewTraits kBreaksView{Msg::BreaksGridCaption, kBreaksViewZoomLevels, 5,
                                  NOTE_GRID2_SCALE,       NOTE_GRID2_STEP,       NOTE_GRID2_STEP2};

const tViewTraits& TraitsOf(SchedViewMode view) {
    return view == SchedViewMode::Breaks ? kBreaksView : kSchedulesView;
}

}  // namespace

TGridWin::TGridWin(const Rect& bounds, SchedViewMode view)
    : TSettingsPanel(bounds, MessageText(TraitsOf(view).caption)), view_(view) {
    const tViewTraits& traits = TraitsOf(view);
    std::vector<TComboItem> scales;
    scales.reserve(traits.levels);
    // The item's value is the level itself, which lets ShowSettings select by zoomLevel.
    for (int level = 0; level < traits.levels; ++level)
        scales.push_back({MessageText(Msg::FirstZoomLevel + level), level});
    std::vector<TComboItem> increments;
    increments.reserve(traits.increments);
    for (int index = 0; index < traits.increments; ++index)
        increments.push_back({MessageText(Msg::IncrementNone + index), kIncrementMinutes.at(index)});

    const int left = Width() - 2 * kPadding - kComboWidth;
    scale_ = &Add<TComboBox>(left, kScaleTop, kComboWidth, kScale, scales);
    increment_ = &Add<TComboBox>(left, kIncrementTop, kComboWidth, kIncrement, increments);
    dragStep_ = &Add<TComboBox>(left, kDragStepTop, kComboWidth, kDragStep, increments);
    ShowSettings();
}

// The increment is kept separately for each zoom level: at level 2 the combo shows slotMinutes[2].
// A change of scale therefore needs the increment combo filled again too.
void TGridWin::ShowSettings() {
    const tGridSettings& grid = Config().GridOf(view_);
    scale_->SetValue(grid.zoomLevel);
    increment_->SetValue(grid.slotMinutes.at(grid.zoomLevel));
    dragStep_->SetValue(grid.dragStep);
}

void TGridWin::ControlCommand(int value, kit::Object* /*control*/) {
    // A copy, so that Store can still compare with the present settings and can refuse without
    // having to undo anything.
    tGridSettings grid = Config().GridOf(view_);
    switch (value) {
        case kScale: grid.zoomLevel = scale_->Value(); return Store(grid, TraitsOf(view_).scaleNote);
        case kIncrement:
            // Only the increment of the current scale changes; the other levels keep theirs.
            grid.slotMinutes.at(grid.zoomLevel) = increment_->Value();
            return Store(grid, TraitsOf(view_).incrementNote);
        case kDragStep: grid.dragStep = dragStep_->Value(); return Store(grid, TraitsOf(view_).dragStepNote);
        default: return;
    }
}

void TGridWin::Store(const tGridSettings& grid, NoteCode note) {
    // Choosing the same value again or lacking memory ends here, and the combos return to what the
    // configuration holds.
    if (grid == Config().GridOf(view_) || !HasMemoryFor(grid)) return ShowSettings();
    BeginBusyCursor();
    // Written before the broadcast, because receivers such as Notify read the configuration and
    // not the note for the new values.
    Config().GridOf(view_) = grid;
    BroadcastChange(note, NoteMode::Immediate);
}

bool TGridWin::HasMemoryFor(const tGridSettings& grid) const {
    const TSchedSuper* scheduler = TSchedSuper::Find();
    // Compares addresses, not values: the question is whether the Scheduler's current grid is this
    // view's own entry, and two views may well hold equal settings.
    const bool isShown = scheduler && &Config().CurrentGrid() == &Config().GridOf(view_);
    // A shown view is checked by the Scheduler against the new grid; otherwise the general check
    // for an edit is enough.
    return isShown ? scheduler->HasMemoryFor(Config().state.sched, grid) : CheckFreeMemory(kEditMemoryKb);
}

void TGridWin::Notify(const ChangeNote& note) {
    const tViewTraits& traits = TraitsOf(view_);
    const NoteCode code = note.Code();
    if (code == traits.scaleNote || code == traits.incrementNote || code == traits.dragStepNote)
        ShowSettings();
}

void TGridWin::Paint(const Rect& area) {
    TSettingsPanel::Paint(area);
    // Each scale has its own grid lines, so these two stand in one box.
    Pen().DrawEtchedBox({kPadding, kScaleTop - kPadding, Width() - 1 - kPadding,
                         kIncrementTop + metrics::kComboHeight + kPadding});
    const auto drawLabel = [this](const TComboBox& combo, MessageId text) {
        // The label takes its height from the combo and ends just left of it, so it moves along
        // when the combo's place changes.
        const Rect box = combo.Bounds();
        Pen().DrawTextIn({2 * kPadding, box.top, box.left - 1, box.bottom}, MessageText(text));
    };
    drawLabel(*scale_, Msg::TimeScaleLabel);
    drawLabel(*increment_, Msg::GridLinesLabel);
    drawLabel(*dragStep_, Msg::DragStepLabel);
}

}  // namespace hv
