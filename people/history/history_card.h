#pragma once

#include "commands/history_edit_cmd.h"
#include "people/window/people_card.h"

namespace hv {

class TButton;
class THistoryCalendar;
class THistoryTable;
class TOptionsView;

/// The base of the Attendance and Time Away cards. The user selects days in the calendar or runs in the grid,
/// chooses a code, and adds, changes or deletes records.
class THistoryCard : public TPeopleCard {
public:
    void SetPerson(CodeId group, PersonId person) override;
    void ChooseReport(tSelectionData& selection) const override;

    void DoCommand(CommandId command, const Payload& data) override;
    void ControlCommand(int value, kit::Object* control) override;
    void Notify(const ChangeNote& note) override;

protected:
    THistoryCard(const Rect& bounds, TEditMenu& menu, HistoryKind kind, MessageId codeCaption);

    const THistoryEditCmd& Command() const { return command_; }

    /// Whether a record that lies on one of the selected days stands in the way of adding one there.
    virtual bool BlocksAdding(const THistoryData& record) const = 0;

private:
    void AddButtons(int left, int width);
    void TakeCode();
    /// Enables the buttons that have something to do.
    void Refresh();
    bool CanAdd() const;
    bool CanChange() const;

    THistoryEditCmd command_;
    TOptionsView* options_;
    THistoryCalendar* calendar_;
    TButton* add_ = nullptr;
    TButton* change_ = nullptr;
    TButton* delete_ = nullptr;
    THistoryTable* table_;
};

}  // namespace hv
