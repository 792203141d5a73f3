#include <benchmark/benchmark.h>

#include "bench/goal.h"
#include "tests/ui/grid/sample_grid.h"

namespace hv::bench {
namespace {

struct Screen : test::CoreEnvironment, test::UiEnvironment {};

/// Selects by mouse and by key, scrolls and paints, in the middle of the rows.
void GridPaintAndSelect(benchmark::State& state) {
    Screen screen;
    const int middle = static_cast<int>(state.range(0) / 2);
    auto& cells = screen.Show<test::GridWindow<>>(2 * middle).cells;
    for ([[maybe_unused]] auto turn : state) {
        cells.SetScrollPos(middle);
        test::Drag(cells, cells.Middle(middle, 0), cells.Middle(middle + 4, 1));
        test::PressKey(Key::Down, kit::kShift);
        cells.Redraw();
    }
}

BENCHMARK(GridPaintAndSelect)->Arg(100)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

const Goal kGridRows{"grid_paint_and_select", "GridPaintAndSelect/1000000", "GridPaintAndSelect/100", 2};

}  // namespace
}  // namespace hv::bench
