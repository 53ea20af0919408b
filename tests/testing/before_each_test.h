// Registers `reset` with the test runner, to run as every test of the binary starts: how the
// defaults libraries give back what the program has at the start of a run. Call it once, while the
// binary loads. Header only; test thread.
#pragma once

#include <functional>
#include <utility>

#include <gtest/gtest.h>

namespace kr_test {

inline bool BeforeEachTest(std::function<void()> reset) {
    class Listener : public ::testing::EmptyTestEventListener {
    public:
        explicit Listener(std::function<void()> action) : m_action(std::move(action)) {}
        void OnTestStart(const ::testing::TestInfo&) override { m_action(); }

    private:
        std::function<void()> m_action;
    };
    ::testing::UnitTest::GetInstance()->listeners().Append(new Listener(std::move(reset)));
    return true;
}

}  // namespace kr_test
