#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/services/ids.h"

namespace hv {

/// Gives an import the codes of one kind by their names, whatever the case, and adds those that are missing
/// to the tables. It is for use within one batch, and leaves the store alone.
class TCodeBook {
public:
    explicit TCodeBook(LabelKind kind);

    /// An empty name stands for "Untitled". A new code takes the lowest free id, and a new schedule type gets
    /// the default limits. A failure fails the batch.
    CodeId FindOrAddCode(std::string_view name);

private:
    struct IgnoringCase {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    CodeId AddCode(std::string_view name);

    LabelKind kind_;
    std::map<std::string, CodeId, IgnoringCase> codes_;
    int nextCode_ = 0;
};

}  // namespace hv
