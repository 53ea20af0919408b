// Cooperative cancellation of tasks: the owner keeps a CancellationSource and hands out its
// tokens; work checks the token and ends early (ThrowIfCancellationRequested ends a task as
// cancelled). A default token is never cancelled. Sources are used on the main thread; a token
// may be read on any thread, so pool work can check it.
#pragma once

#include <atomic>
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

    bool IsCancellationRequested() const { return m_cancelled != nullptr && m_cancelled->load(std::memory_order_acquire); }
    void ThrowIfCancellationRequested() const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const std::atomic<bool>> cancelled) : m_cancelled(std::move(cancelled)) {}

    std::shared_ptr<const std::atomic<bool>> m_cancelled;
};

class CancellationSource {
public:
    CancellationSource() : m_cancelled(std::make_shared<std::atomic<bool>>(false)) {}

    // Tokens given out before and after the call all read as cancelled; later calls do nothing.
    void Cancel() { m_cancelled->store(true, std::memory_order_release); }
    bool IsCancellationRequested() const { return m_cancelled->load(std::memory_order_acquire); }
    CancellationToken Token() const { return CancellationToken(m_cancelled); }

private:
    std::shared_ptr<std::atomic<bool>> m_cancelled;
};

}  // namespace engine
