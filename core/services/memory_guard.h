#pragma once

#include <cstddef>
#include <cstdint>

#include "core/services/report_mode.h"

namespace hv {

/// What an ordinary edit asks for, in KB.
inline constexpr int kEditMemoryKb = 30;

/// Builds the reserve and makes a failed `new` raise `ERR_OUT_OF_MEMORY`.
void InitMemoryGuard();
void ExitMemoryGuard();

/// Whether `kb` kilobytes can still be had. Large operations ask first, so as not to fail half-way.
bool CheckFreeMemory(std::int64_t kb, Report report = Report::Tell);

/// The bytes that can still be had.
std::uint64_t FreeMemoryEstimate();

/// Makes the estimate at most `bytes`, to try out a shortage; `ExitMemoryGuard` lifts it.
void LimitFreeMemory(std::uint64_t bytes);

/// The reserve is a little memory that is given up so that a shortage can be reported.
void BuildMemoryReserve();
void FreeMemoryReserve();

/// Frees the reserve for good.
void DropMemoryReserve();

/// The blocks of all pools and the bytes of the whole heap, for the resource monitor.
std::size_t MainPoolCount();
std::size_t MainPoolSize();

void ShowOutOfMemory();

}  // namespace hv
