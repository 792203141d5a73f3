#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/print/printer.h"

namespace hv {

enum class PrintResult : std::uint8_t { Printed, Cancelled, Failed };

/// One print job, from the choice of the printer to the last page.
class TPrinter {
public:
    virtual ~TPrinter() = default;

    /// Runs the print dialog. False when there is to be no job; the user knows why.
    bool Setup(print::Orientation orientation = print::Orientation::Portrait,
               int pageCount = print::Printer::kUnknownPageCount);
    /// The same for a device that has been chosen already.
    bool Setup(std::unique_ptr<print::Printer> device);

    /// What to measure and draw on, after `Setup`.
    print::Printer& Device() const { return *device_; }

    /// Prints the pages and copies that the user chose, under a progress box, and releases the device.
    /// `drawPage` gets the pages, counted from 0, in any order and maybe more than once. A job that is
    /// cancelled or fails is aborted, and the user is told of a failure.
    PrintResult PrintPages(std::string_view jobName, int pageCount, const std::function<void(int)>& drawPage);

protected:
    /// The last step of `Setup`.
    virtual bool Prepare() { return true; }

private:
    PrintResult RunJob(std::string_view jobName, int pageCount, const std::function<void(int)>& drawPage);

    std::unique_ptr<print::Printer> device_;
};

}  // namespace hv
