/*
 * Picks at most two columns for a schedule line from what the filter does not fix, then gives
 * their titles and texts from that one choice.
 */
#include "reports/generator/extra_columns.h"

#include <vector>

#include "core/db/store.h"
#include "core/services/messages.h"
#include "texts/report_data.h"

namespace hv {

TExtraColumns::TExtraColumns(const TFilter& filter) {
    std::vector<std::optional<LabelKind>> open;
    if (filter.schedule == kNoCode) open.emplace_back(LBL_SCHED);
    if (filter.IsEverybody() && filter.group == kNoCode) open.emplace_back(LBL_GROUP);
    if (filter.IsEverybody() && filter.title == kNoCode) open.emplace_back(LBL_TITLE);
    // Between none and three kinds have been gathered here. Sizing to two pads with empty ones or
    // drops the last: when the filter fixes nothing, schedule and group stay and the job title
    // goes.
    open.resize(kinds_.size());
    kinds_ = {open[0], open[1]};
}

std::string TExtraColumns::Header(int column) const {
    const std::optional<LabelKind> kind = kinds_.at(column);
    if (!kind) return {};
    if (kind == LBL_SCHED) return MessageText(Msg::ScheduleColumn);
    return MessageText(kind == LBL_GROUP ? Msg::WorkGroupColumn : Msg::JobTitleColumn);
}

std::string TExtraColumns::Text(int column, const tNameData& name, CodeId schedule) const {
    const std::optional<LabelKind> kind = kinds_.at(column);
    if (!kind) return {};
    const CodeId code = kind == LBL_SCHED ? schedule : kind == LBL_GROUP ? name.group : name.title;
    return Store().CodeName(*kind, code);
}

}  // namespace hv
