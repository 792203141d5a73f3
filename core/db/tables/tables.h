#pragma once

// All tables, and the batch that makes writes to them one change.

#include "core/db/tables/batch.h"
#include "core/db/tables/history_table.h"
#include "core/db/tables/hours_table.h"
#include "core/db/tables/label_table.h"
#include "core/db/tables/limits_table.h"
#include "core/db/tables/name_table.h"
#include "core/db/tables/notes_table.h"
#include "core/db/tables/people_list_tables.h"
#include "core/db/tables/pers_hrs_table.h"
#include "core/db/tables/shift_table.h"
#include "core/db/tables/totalled_shift_table.h"
