/*
 * Lays out a column of panels, each for one setting, beside the editor of the code lists. The
 * panels take their values from the global configuration; the company name is saved when its field
 * is left, while the other settings act as soon as the user chooses. Settings that alter how
 * stored shifts count go through the counting functions, and windows are closed or told only if
 * these report a change.
 */
#include "settings/general/general_card.h"

#include <cstdint>
#include <utility>

#include "core/db/database.h"
#include "core/services/config.h"
#include "core/services/error.h"
#include "core/services/messages.h"
#include "settings/codes/label_window.h"
#include "settings/general/counting_rules.h"
#include "settings/general/general_label_window.h"
#include "settings/radio_panel.h"
#include "shell/hv_frame.h"
#include "texts/date_time.h"
#include "texts/settings.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/string_field.h"
#include "ui/metrics.h"

namespace hv {
namespace {

enum Control : std::uint16_t {
    kBreaksOn = 3120,
    kBreaksOff = 3125,
    kWeekStart = 3130,
    kClock12 = 3135,
    kClock24 = 3140,
    kStartDay = 3143,
    kEndDay = 3145,
};

// Must equal the number of panels that the card's constructor adds, or the last one would not end
// level with the code editor.
constexpr int kPanelCount = 5;
constexpr int kPanelHeight = 59;

/// So that no window keeps totals that were counted the old way.
void ReopenSettingsAlone() {
    BroadcastChange(NOTE_CLOSE_ALL_WINDOWS, NoteMode::Immediate);
    RequestOpenWindow(WK_SETTINGS);
}

class TDeptNameWin : public TSettingsPanel {
public:
    explicit TDeptNameWin(const Rect& bounds)
        : TSettingsPanel(bounds, MessageText(Msg::CompanyCaption)),
          field_(Add<TString>(Rect::At(kIndent, CentredTop(kHeight), Width() - 2 * kIndent, kHeight), 0,
                              tSettings::kMaxCompanyNameLength)) {
        field_.SetText(Config().settings.companyName);
    }

protected:
    /// A name that cannot be saved gives way to the stored one.
    bool MayLeave(const kit::LeaveQuery& /*query*/) override {
        if (!field_.IsModified()) return true;
        // Cleared before the outcome is known: after a failure the field shows the stored name
        // again, so there is nothing left to save.
        field_.SetModified(false);
        if (RefuseWhileNotWritable()) {
            field_.SetText(Config().settings.companyName);
            return false;
        }
        // The save takes its values from the configuration, so the new name must be there first;
        // the old one is kept to be put back if the save throws.
        const std::string stored = std::exchange(Config().settings.companyName, field_.Text());
        try {
            SaveSettingsFile(Config());
            return true;
        } catch (const THVError& error) {
            Config().settings.companyName = stored;
            field_.SetText(stored);
            ReportError(error);
            return false;
        }
    }

private:
    static constexpr int kIndent = 10;
    static constexpr int kHeight = metrics::kComboHeight;

    TString& field_;
};

class TDayOfWeekWin : public TSettingsPanel {
public:
    explicit TDayOfWeekWin(const Rect& bounds) : TSettingsPanel(bounds, MessageText(Msg::WeekStartCaption)) {
        std::vector<TComboItem> days;
        days.reserve(kDaysPerWeek);
        for (int day = 0; day < kDaysPerWeek; ++day) days.push_back({MessageText(Msg::Sunday + day), day});
        day_ = &Add<TComboBox>((Width() - kWidth) / 2, CentredTop(metrics::kComboHeight), kWidth, kWeekStart,
                               days);
        day_->SetValue(Config().settings.weekStartDay);
    }

    void ControlCommand(int /*value*/, kit::Object* /*control*/) override {
        const int day = day_->Value();
        if (day != Config().settings.weekStartDay && ChangeWeekStart(day)) {
            ReopenSettingsAlone();
            // Queued after the request, so that the reopened Settings window is there to hear it.
            BroadcastChange(NOTE_WEEKSTART_CHANGED, day, NoteMode::Queued);
        }
        day_->SetValue(Config().settings.weekStartDay);
    }

private:
    static constexpr int kWidth = 120;

    TComboBox* day_;
};

tRadioSetting BreaksSetting() {
    return {Msg::BreaksSwitchCaption,
            {{Msg::BreaksOn, kBreaksOn, true}, {Msg::BreaksOff, kBreaksOff, false}},
            [] { return Config().settings.autoBreaksOn; },
            [](bool on) {
                // Only a change that went through is announced. The windows stay open here and
                // learn of it by the note.
                if (SwitchBreaks(on)) BroadcastChange(NOTE_AUTOBREAK_CHANGED, NoteMode::Immediate);
            }};
}

tRadioSetting TimeFormatSetting() {
    return {Msg::TimeFormatCaption,
            {{Msg::Clock12, kClock12, false}, {Msg::Clock24, kClock24, true}},
            [] { return Config().prefs.clock24; },
            [](bool clock24) {
                Config().prefs.clock24 = clock24;
                Frame().InvalidateAll();
            }};
}

tRadioSetting ShiftDaySetting() {
    return {Msg::ShiftDayCaption,
            {{Msg::ShiftDayStart, kStartDay, false}, {Msg::ShiftDayEnd, kEndDay, true}},
            [] { return Config().prefs.countByEndDay; },
            [](bool byEndDay) {
                if (ChangeShiftDay(byEndDay)) ReopenSettingsAlone();
            }};
}

}  // namespace

TGeneralCard::TGeneralCard(const Rect& bounds) : TSettingsCard(bounds) {
    SetEditCmd(&command_);
    Rect codes = InnerRect();
    // `right` is the last column inside, hence the + 1: with 599 and a width of 200, `left` is
    // 400.
    codes.left = codes.right + 1 - TGeneralLabelWindow::kWidth;

    int row = 0;
    const auto nextPanel = [&] {
        // Multiplies before it divides, so rounding does not add up from row to row. With a height
        // of 359 the tops lie 0, 75, 150, 225 and 300 below the editor's top, and the last panel
        // ends level with it.
        const int top = codes.top + row++ * (codes.Height() - kPanelHeight) / (kPanelCount - 1);
        return Rect::At(kMargin, top, codes.left - 2 * kMargin, kPanelHeight);
    };
    companyName_ = &Add<TDeptNameWin>(nextPanel());
    Add<TDayOfWeekWin>(nextPanel());
    for (const tRadioSetting& setting : {BreaksSetting(), TimeFormatSetting(), ShiftDaySetting()})
        Add<TRadioPanel>(nextPanel(), TRadioPanel::Arrangement::Row, setting);
    codes_ = &Add<TGeneralLabelWindow>(codes, command_);
}

bool TGeneralCard::MayLeave(const kit::LeaveQuery& query) {
    // The name goes first; if it refuses, the code editor is not asked.
    return companyName_->AskLeave(query) && codes_->AskLeave(query);
}

void TGeneralCard::TakeFirstFocus() {
    codes_->Editor().EditCurrentName();
}

}  // namespace hv
