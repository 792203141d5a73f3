#pragma once

#include "installer/instpics/canvas.h"

/// The six pictures, in the order in which an installer shows them.
namespace hv::instpics {

void DrawWelcome(Canvas& canvas);
void DrawScheduler(Canvas& canvas);
void DrawPeople(Canvas& canvas);
void DrawBreaks(Canvas& canvas);
void DrawCalendar(Canvas& canvas);
void DrawReports(Canvas& canvas);

}  // namespace hv::instpics
