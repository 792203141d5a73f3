#pragma once

// The three settings by which stored shifts are counted. Each function asks the user, brings the tables in
// line under a progress box and saves the setting, all or nothing. It answers whether the setting changed,
// and leaves it to the caller to tell the windows.
namespace hv {

/// 0 is Sunday.
bool ChangeWeekStart(int weekday);

/// Whether a shift belongs to the day on which it ends, or to the one on which it starts.
bool ChangeShiftDay(bool byEndDay);

/// Switching breaks off removes them from all shifts and typical weeks.
bool SwitchBreaks(bool on);

}  // namespace hv
