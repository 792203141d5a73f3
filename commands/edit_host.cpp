/*
 * Keeps the one queue pointer that all edit commands share; it is stored but never deleted here.
 */
#include "commands/edit_host.h"

#include <utility>

namespace hv {
namespace {

TCommandQueue* currentQueue = nullptr;

}  // namespace

TCommandQueue* SetCommandQueue(TCommandQueue* queue) {
    return std::exchange(currentQueue, queue);
}

TCommandQueue* CommandQueue() {
    return currentQueue;
}

}  // namespace hv
