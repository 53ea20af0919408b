/*
 * Turns a set cancel flag into an exception; default tokens pass through.
 */
#include "platform/engine/cancellation.h"

namespace engine {

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException();
    }
}

}  // namespace engine
