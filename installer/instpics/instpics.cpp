/*
 * Draws all pictures on the first request and afterwards hands out pointers into the finished
 * bitmaps.
 */
#include "installer/instpics/instpics.h"

#include <map>

#include "installer/instpics/billboards.h"

namespace hv::instpics {
namespace {

struct Billboard {
    int id;
    int colours;
    void (*draw)(Canvas&);
};

constexpr Billboard kBillboards[] = {
    {2, 16, DrawWelcome}, {3, 16, DrawScheduler}, {4, 10, DrawPeople},
    {5, 14, DrawBreaks},  {6, 7, DrawCalendar},   {7, 16, DrawReports},
};

std::map<int, std::vector<std::uint8_t>> DrawAll() {
    std::map<int, std::vector<std::uint8_t>> bitmaps;
    for (const Billboard& billboard : kBillboards) {
        // A new canvas for each picture starts all black, so nothing of the previous one shows
        // through.
        Canvas canvas;
        billboard.draw(canvas);
        bitmaps[billboard.id] = canvas.ToDib(billboard.colours);
    }
    return bitmaps;
}

}  // namespace
}  // namespace hv::instpics

const std::uint8_t* LoadBillboard(int id, std::size_t* size) {
    // Initialised once and constant from then on, which keeps the returned pointers valid.
    static const auto bitmaps = hv::instpics::DrawAll();
    const auto found = bitmaps.find(id);
    const bool exists = found != bitmaps.end();
    // An unknown id reports the size 0 along with the null pointer.
    if (size) *size = exists ? found->second.size() : 0;
    return exists ? found->second.data() : nullptr;
}

int WEP(int /*exitCode*/) {
    return 1;
}
