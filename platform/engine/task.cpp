/*
 * Logs the two task problems that have no caller to go to: a failure nobody read and an await
 * without a Runtime.
 */
#include "platform/engine/task.h"

#include "platform/engine/debug.h"

namespace engine::task_detail {

void ReportUnobserved(const std::exception_ptr& error) {
    try {
        // An exception_ptr cannot be inspected directly, so it is thrown again to let the handlers
        // sort it by type.
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        // Cancelling is an answer, not a failure.
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogError("A task failed with an unknown exception that nobody awaited");
    }
}

void ReportNoRuntime() { Debug::LogError("A task awaited without a running Runtime; it goes on at once"); }

}  // namespace engine::task_detail
