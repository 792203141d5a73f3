#pragma once

#include <cstdint>

#include "core/db/sched_filter.h"
#include "core/services/selection_data.h"
#include "scheduling/filter_choice.h"
#include "shell/hv_window.h"

namespace hv {

class TButton;
class TRadio;
class TRepCalCells;
class TReportTable;
class TSelect;

/// The window in which a report, its days and its criteria are chosen, to preview, print or export it. What
/// is chosen is kept in `Config().state.reportSelection`.
class TReportWindow : public THVWindow {
public:
    /// The control values of the buttons. Those of the criteria are `TFilter::Control`.
    enum Control : std::uint16_t {
        kPreviewControl = 4070,
        kPrintControl,
        kExportControl,
        kClipboardControl,
        kFileControl,
    };

    TReportWindow();
    ~TReportWindow() override;

    void ControlCommand(int value, kit::Object* control) override;
    void UpdateMenus() override;
    void Notify(const ChangeNote& note) override;

protected:
    void Paint(const Rect& area) override;
    void Idle() override;
    void OnDocumentActivated() override;
    void OnEnterKey() override;
    void OnButtonFocus(kit::Object& button, bool gained) override;

private:
    enum class Marks : std::uint8_t { IfChanged, Anew };

    void LayOut();
    void PaintDates();
    void Select(tSelectionData selection, Marks marks = Marks::IfChanged);
    void ChangeCriteria(const TFilter& criteria);
    void Preview();
    void Print();
    void Export();

    /// The calendar and the list change it in place, and then announce it.
    tSelectionData selection_;
    TSchedFilter filter_;
    FilterChoice choice_;
    bool previewPending_ = false;
    Rect datesBox_;
    Rect exportBox_;

    TRepCalCells& days_;
    TReportTable& reports_;
    TSelect& criteria_;
    TRadio& toClipboard_;
    TRadio& toFile_;
    TButton& export_;
    TButton& preview_;
    TButton& print_;
};

}  // namespace hv
