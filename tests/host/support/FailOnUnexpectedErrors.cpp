#include <gtest/gtest.h>

#include <memory>

#include "host/core/Log.h"

namespace {

// Gives every test a capture of its own underneath any the test makes. An
// error that reaches it was not expected by the test (which would have
// captured and checked it), so the test fails, naming it. Lines still reach
// stderr as they happen.
class FailOnUnexpectedErrors final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        capture = std::make_unique<host::LogCapture>();
        capture->echo = true;
    }

    // Listeners end a test in reverse order, so this runs while the test is
    // still current and before its result is printed.
    void OnTestEnd(const testing::TestInfo&) override {
        if (!capture) return;
        const auto errors = capture->Messages(host::LogLevel::Error);
        capture.reset();
        for (const auto& error : errors) ADD_FAILURE() << "unexpected error logged: " << error;
    }

private:
    std::unique_ptr<host::LogCapture> capture;
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnUnexpectedErrors);
    return true;
}();

}  // namespace
