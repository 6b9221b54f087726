// A process recording answers, killed with SIGKILL at random moments: every
// answer it had recorded is there afterwards, the history reads whole and
// the stored result beside it stays as it was.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <random>

#include "host/core/Log.h"
#include "host/io/PreferenceStore.h"
#include "quiz/Day.h"
#include "quiz/History.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int QUESTIONS = 5;
const char* const RESULT = R"({"totalQuestions":7,"correctAnswers":5})";

}  // namespace

TEST(HistoryUnderKills, EveryRecordedAnswerSurvivesAndResultsStay) {
    testsupport::TempFolder folder{"history-kills"};
    const auto file = folder / "store.json";
    const quiz::Day day = quiz::ParseDay("2027-01-05").value();
    {
        host::PreferenceStore store(file);
        store.SetString("chapter_21_result", RESULT);
    }
    std::mt19937 random(2027);
    long recorded = 0;  // answers reported done, over every run
    for (int kill = 0; kill < 25; ++kill) {
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        const long first = recorded;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(reports[0]);
            host::LogCapture quiet;
            host::PreferenceStore store(file);
            const host::PreferenceStore::Registration registered(store);
            for (long n = first;; ++n) {
                // Answer n: question n % QUESTIONS, on day n / QUESTIONS.
                quiz::History::Record(int(n % QUESTIONS) + 1, n % 3 != 0, false,
                                      day + int(n / QUESTIONS));
                if (::write(reports[1], &n, sizeof n) != sizeof n) ::_exit(3);
            }
        }
        ::close(reports[1]);
        // Each answer is a durable save or two (flushed to disk): a few milliseconds.
        ::usleep(useconds_t(std::uniform_int_distribution<int>(0, 120000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        long n = 0;
        while (::read(reports[0], &n, sizeof n) == sizeof n) recorded = n + 1;
        ::close(reports[0]);

        host::LogCapture log;
        host::PreferenceStore store(file);
        const host::PreferenceStore::Registration registered(store);
        EXPECT_EQ(store.GetString("chapter_21_result"), RESULT);
        for (int question = 1; question <= QUESTIONS; ++question) {
            const auto attempts = quiz::History::Attempts(question);
            // The newest answer reported done for this question is the last kept, or the
            // one after it (the kill came after its write, before its report).
            long newest = -1;
            for (long k = recorded - 1; k >= 0; --k)
                if (k % QUESTIONS == question - 1) {
                    newest = k;
                    break;
                }
            if (newest < 0) continue;
            ASSERT_FALSE(attempts.empty()) << "kill " << kill << ", question " << question;
            const quiz::Day newestDay = day + int(newest / QUESTIONS);
            EXPECT_GE(attempts.back().day, newestDay) << "kill " << kill;
            EXPECT_LE(attempts.back().day, newestDay + 1) << "kill " << kill;
        }
        for (const auto& record : log.Records())
            EXPECT_NE(record.level, host::LogLevel::Warning) << record.message;
    }
    EXPECT_GT(recorded, 0) << "no answer was recorded before any kill";
}
