#pragma once

#include <gmock/gmock.h>

#include "core/db/store.h"
#include "core/services/config.h"
#include "people/window/name_scroll.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/driver.h"

namespace hv::test {

using Texts = std::vector<std::string>;

/// A seed after which the program starts with the People window on a tab.
inline std::function<void()> OnPeopleTab(PeopleTab tab, std::function<void()> seed = {}) {
    return [=] {
        if (seed) seed();
        Config().state.lastMainWindow = WK_PEOPLE;
        Config().state.people.tab = tab;
    };
}

inline std::string ShownName(const Driver& app) {
    return app.Get<TNameScroll>().Text();
}

}  // namespace hv::test
