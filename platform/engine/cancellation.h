// Cooperative cancellation of tasks: the owner keeps a CancellationSource and hands out its
// tokens; work checks the token and ends early (ThrowIfCancellationRequested ends a task as
// cancelled). A default token is never cancelled. Main thread only.
#pragma once

#include <memory>
#include <stdexcept>

namespace engine {

// What a cancelled task ends with; awaiting a cancelled task throws it again.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const { return m_cancelled != nullptr && *m_cancelled; }
    void ThrowIfCancellationRequested() const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const bool> cancelled) : m_cancelled(std::move(cancelled)) {}

    std::shared_ptr<const bool> m_cancelled;
};

class CancellationSource {
public:
    CancellationSource() : m_cancelled(std::make_shared<bool>(false)) {}

    // Tokens given out before and after the call all read as cancelled; later calls do nothing.
    void Cancel() { *m_cancelled = true; }
    bool IsCancellationRequested() const { return *m_cancelled; }
    CancellationToken Token() const { return CancellationToken(m_cancelled); }

private:
    std::shared_ptr<bool> m_cancelled;
};

}  // namespace engine
