#pragma once

#include <cstdint>

namespace hv {

/// What a change note announces. The comment names the data that it carries, if any.
enum NoteCode : std::uint16_t {
    // Shifts: each carries a TShiftList.
    NOTE_SHIFTS_CHANGED = 15,
    NOTE_SHIFTS_DRAGGING = 20,
    NOTE_SHIFTS_DRAG_END = 22,
    NOTE_SHIFTS_SELECTED = 25,
    NOTE_SHIFTS_SELECTED_ADD = 27,
    NOTE_SHIFTS_DESELECTED = 30,
    NOTE_SHIFTS_DESELECTED_ADD = 35,
    NOTE_SHIFTS_SELECTED_LIST = 38,
    NOTE_SHIFTS_DESELECTED_LIST = 39,

    // Rows of typical weeks: each carries a TPersHrsList.
    NOTE_PERSHRS_SELECTED = 45,
    NOTE_PERSHRS_DESELECTED = 50,
    NOTE_PERSHRS_EDIT_SELECTED = 55,
    NOTE_PERSHRS_EDIT_DESELECTED = 60,
    NOTE_PERSHRS_SCHED_SELECTED = 65,
    NOTE_PERSHRS_SCHED_DESELECTED = 70,
    NOTE_HOURS_REMOVED = 180,
    NOTE_HOURS_SAVED = 190,

    // Scheduling.
    NOTE_DAY_RANGES_CHANGED = 40,
    NOTE_CLIPBOARD_CHANGED = 100,
    NOTE_HOURS_TOTALS_CHANGED = 130,  ///< THoursList
    NOTE_PERSON_WEEKS_CHANGED = 135,  ///< TPersonWeekList
    NOTE_FIND_CRITERIA_SET = 495,
    NOTE_SCHED_COMMAND = 520,      ///< the Scheduler's shift command
    NOTE_SELECTION_CHANGED = 530,  ///< tSelectionData
    NOTE_SCHED_GOTO_DATE = 670,
    NOTE_ONLY_SELECTED_SHOWN = 850,
    NOTE_ONLY_SELECTED_REFUSED = 851,

    // People.
    NOTE_PERSON_REMOVED = 140,  ///< the name record and its flags
    NOTE_PERSON_SAVED = 150,    ///< the name record and its flags
    NOTE_INFO_REMOVED = 160,    ///< the information record
    NOTE_INFO_SAVED = 170,      ///< the information record and its flag
    NOTE_HISTORY_SELECTION = 300,
    NOTE_ATTENDANCE_DELETED = 308,   ///< the deleted records
    NOTE_ATTENDANCE_REPLACED = 312,  ///< the replaced and the added records
    NOTE_TIMEAWAY_DELETED = 328,     ///< the deleted records
    NOTE_TIMEAWAY_REPLACED = 332,    ///< the replaced and the added records
    NOTE_NOTES_REMOVED = 334,        ///< PersonId
    NOTE_NOTES_SAVED = 336,          ///< PersonId
    NOTE_PERSON_FOUND = 675,
    NOTE_SHOW_PERSON = 677,    ///< tNameData
    NOTE_PEOPLE_TICKED = 765,  ///< how many

    // People lists.
    NOTE_LIST_SAVED = 152,     ///< tPeopleListData
    NOTE_LIST_REMOVED = 154,   ///< tPeopleListData
    NOTE_LIST_SELECTED = 155,  ///< tPeopleListData
    NOTE_LISTS_RELOAD = 158,

    // Requests to the window manager: each carries a WindowId, but for the last.
    NOTE_CLOSE_WINDOW = 450,
    NOTE_OPEN_WINDOW = 460,
    NOTE_ACTIVATE_WINDOW = 461,  ///< or a new window
    NOTE_CLOSE_ALL_WINDOWS = 465,

    // Settings.
    NOTE_CODE_REMOVED = 540,   ///< code list and code
    NOTE_CODE_SAVED = 550,     ///< code list and code
    NOTE_CODE_SELECTED = 560,  ///< code list and code
    NOTE_AUTOBREAK_CHANGED = 580,
    NOTE_WEEKSTART_CHANGED = 590,  ///< the weekday
    NOTE_GRID1_SCALE = 605,
    NOTE_GRID1_STEP = 610,
    NOTE_GRID1_STEP2 = 612,
    NOTE_GRID2_SCALE = 620,
    NOTE_GRID2_STEP = 625,
    NOTE_GRID2_STEP2 = 627,
    NOTE_LIMITS_REMOVED = 650,  ///< the limits and what changed
    NOTE_LIMITS_CHANGED = 655,  ///< the limits and what changed
    NOTE_LIMITS_ADDED = 660,    ///< the limits and what changed
    NOTE_SETTINGS_TAB = 700,    ///< the tab's index

    // The whole program.
    NOTE_EDIT_DONE = 750,  ///< the command's result
    NOTE_RELOAD_ALL = 760,
    NOTE_REDRAW_ON = 839,

    // The user's progress, for the Coach.
    NOTE_COACH_CHOOSE_OPEN = 490,
    NOTE_COACH_CHOOSE_OK = 491,
    NOTE_COACH_CHOOSE_CANCEL = 492,
    NOTE_COACH_CHOOSE_PICKED = 493,
    NOTE_COACH_LIST_NAME = 500,  ///< std::string
    NOTE_COACH_NEWLIST_OK = 501,
    NOTE_COACH_NEWLIST_CANCEL = 502,
    NOTE_COACH_NEWLIST_OPEN = 503,
    NOTE_COACH_CHECK_ALL = 510,
    NOTE_COACH_CHECK_ALL_DONE = 511,
    NOTE_COACH_UNCHECK_ALL = 512,
    NOTE_COACH_UNCHECK_ALL_DONE = 513,
    NOTE_COACH_LIST_REFUSED = 515,
    NOTE_COACH_VIEW_CHANGED = 852,
    NOTE_COACH_REPEAT_WARN = 853,
    NOTE_COACH_REPEAT_WARN_DONE = 854,
    NOTE_COACH_FIND_DONE = 855,
    NOTE_COACH_FIND_SHOWN = 856,
};

}  // namespace hv
