#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/services/prompts.h"

namespace hv {

enum class Cancellable : std::uint8_t { No, Yes };

/// The progress box of one long operation, held as a local object. A message box or a raised error ends the
/// box; the steps after that draw nothing.
class TProgressDialog {
public:
    /// Without a box until `Init`.
    TProgressDialog() = default;
    TProgressDialog(MessageId title, std::string_view body, Cancellable cancellable) {
        Init(title, body, cancellable);
    }
    ~TProgressDialog() { End(); }
    TProgressDialog(const TProgressDialog&) = delete;
    TProgressDialog& operator=(const TProgressDialog&) = delete;

    /// Makes the box, still hidden, in place of any other. `body` holds the bar and the status line.
    void Init(MessageId title, std::string_view body, Cancellable cancellable);

    /// Shows the box and starts a count up to `total`. An empty status leaves the status line as it is.
    void Start(std::int64_t total, std::string_view status = {});

    /// Makes and starts a box that cannot be cancelled, with the usual bar and status line; none when
    /// `total` is 0.
    void StartCounting(MessageId title, std::int64_t total);

    /// `MBR_CANCEL` once the user has cancelled, else `MBR_PROCEED`. Cheap enough for every record: the box
    /// is drawn by time.
    MessageResult Step(std::int64_t done, std::string_view status = {});

    /// One step further.
    MessageResult Advance() { return Step(done_ + 1); }

    /// A step that stays where it is, to look for Cancel.
    MessageResult PumpEvents() { return Step(done_); }

    std::int64_t Done() const { return done_; }
    std::int64_t Total() const { return total_; }

    void End();

private:
    void Draw();

    std::shared_ptr<ProgressBox> box_;
    std::string status_;
    std::int64_t total_ = 0;
    std::int64_t done_ = 0;
    std::int64_t nextDraw_ = 0;
    bool cancelled_ = false;
};

bool IsProgressDialogOpen();

/// Ends the progress box that is open, if any.
void EndProgressDialog();

}  // namespace hv
