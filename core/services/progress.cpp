/*
 * Keeps at most one progress box open and draws it at intervals while a long operation counts its
 * steps. `Init` ends the dialog that `current` points to and takes its place; `Start` and `Step`
 * then feed `Draw`. A dialog whose box is gone still counts, so the operation need not know that a
 * message ended it.
 */
#include "core/services/progress.h"

#include <algorithm>

#include "core/services/messages.h"
#include "platform/os/system.h"
#include "texts/database.h"

namespace hv {
namespace {

constexpr std::int64_t kMillisecondsBetweenDraws = 40;

TProgressDialog* current = nullptr;

}  // namespace

void TProgressDialog::Init(MessageId title, std::string_view body, Cancellable cancellable) {
    EndProgressDialog();
    status_.clear();
    total_ = done_ = 0;
    cancelled_ = false;
    current = this;
    if (Prompter* prompter = CurrentPrompter())
        box_ = prompter->MakeProgressBox(title, body, cancellable == Cancellable::Yes);
}

void TProgressDialog::Start(std::int64_t total, std::string_view status) {
    total_ = total;
    done_ = 0;
    if (!status.empty()) status_ = status;
    if (!box_) return;
    box_->Start();
    Draw();
}

void TProgressDialog::StartCounting(MessageId title, std::int64_t total) {
    if (total == 0) return;
    Init(title, MessageText(Msg::ProgressBody), Cancellable::No);
    Start(total);
}

MessageResult TProgressDialog::Step(std::int64_t done, std::string_view status) {
    done_ = done;
    if (!status.empty()) status_ = status;
    // Cancel is looked for only when the box is drawn, so a press may be reported some steps
    // later.
    if (box_ && os::TickCount() >= nextDraw_) Draw();
    return cancelled_ ? MBR_CANCEL : MBR_PROCEED;
}

void TProgressDialog::End() {
    // A dialog that was replaced earlier must not clear the pointer to its successor.
    if (current == this) current = nullptr;
    box_.reset();
}

void TProgressDialog::Draw() {
    // The box lets events in, and one of them may end this dialog.
    const std::shared_ptr<ProgressBox> box = box_;
    // A total of 0 gives an empty bar instead of a division by zero; 12 steps of 10 are clamped to
    // a full one.
    const double fraction = total_ > 0 ? static_cast<double>(done_) / static_cast<double>(total_) : 0;
    box->Update(std::clamp(fraction, 0.0, 1.0), status_);
    cancelled_ = cancelled_ || box->Cancelled();
    // The time is taken after the update, so a slow draw still leaves the operation 40 ms before
    // the next.
    nextDraw_ = os::TickCount() + kMillisecondsBetweenDraws;
}

bool IsProgressDialogOpen() {
    return current != nullptr;
}

void EndProgressDialog() {
    if (current) current->End();
}

}  // namespace hv
