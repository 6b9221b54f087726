// Stops a secure write at every file-system call in turn, from several start
// states, and checks what a reader gets afterwards: after a process crash,
// after a power loss (keeping every prefix of the unflushed name changes, as
// a journaling file system replays them in order), and when that one call
// fails while the writer goes on.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "SimulatedDisk.h"
#include "host/io/SecureTextFile.h"

using host::SecureTextFile;
using storagetest::SimulatedDisk;

namespace {

const std::string P = "/data/store";
const std::string NEW_TEXT = "new text, longer than the old one";
const std::string NEXT_TEXT = "next";

struct StartState {
    const char* name;
    std::function<void(SimulatedDisk&)> prepare;
};

std::vector<StartState> StartStates() {
    return {
        {"no file", [](SimulatedDisk&) {}},
        {"a finished earlier write",
         [](SimulatedDisk& disk) { ASSERT_TRUE(SecureTextFile(P, disk).Write("old")); }},
        {"leftovers of writes stopped before and after the lock",
         [](SimulatedDisk& disk) {
             disk.Put(P, "old");
             disk.Put(P + ".bac", "staged before the lock");
             disk.Put(P + ".tmp", "half a te");
             disk.Put(P + ".ebac", "older");
             disk.Put(P + ".bac.2a-3b.new", "staged by a dead wri");
             disk.Put(P + ".lock.2a-3c.new", "pid 42\n");
         }},
        {"a stale lock over a complete backup",
         [](SimulatedDisk& disk) {
             disk.Put(P, "old");
             disk.Put(P + ".bac", "interrupted newer");
             disk.Put(P + ".lock", "pid 42\n");
         }},
        {"a stale lock without a backup",
         [](SimulatedDisk& disk) {
             disk.Put(P, "old");
             disk.Put(P + ".lock", "");
         }},
        {"a stale lock of a first write",
         [](SimulatedDisk& disk) {
             disk.Put(P + ".bac", "first, interrupted");
             disk.Put(P + ".lock", "pid 42\n");
         }},
    };
}

std::string ReadText(SimulatedDisk& disk) {
    auto text = SecureTextFile(P, disk).Read();
    EXPECT_TRUE(text) << text.Message();
    return text ? *text : "<error>";
}

// The next writer, a new process, must succeed and leave a clean folder.
void ExpectNextWriteSucceeds(SimulatedDisk& disk, const std::string& trace) {
    SCOPED_TRACE(trace);
    auto status = SecureTextFile(P, disk).Write(NEXT_TEXT);
    ASSERT_TRUE(status) << status.Message();
    EXPECT_EQ(ReadText(disk), NEXT_TEXT);
    EXPECT_EQ(disk.Get(P + ".bac"), NEXT_TEXT);
    EXPECT_EQ(disk.Names(), (std::vector<std::string>{P, P + ".bac"}));
}

TEST(CrashPoints, ReaderGetsWholeOldOrNewTextAtEveryCall) {
    std::size_t crashCases = 0, powerLossCases = 0, failedCallCases = 0;
    for (const StartState& state : StartStates()) {
        SCOPED_TRACE(state.name);
        SimulatedDisk start;
        state.prepare(start);
        start.SyncAll();
        start.Crash();
        const std::string oldText = ReadText(start);

        SimulatedDisk probe = start;
        const std::size_t before = probe.Calls();
        ASSERT_TRUE(SecureTextFile(P, probe).Write(NEW_TEXT));
        const std::size_t callsOfWrite = probe.Calls() - before;

        for (std::size_t stop = 0; stop <= callsOfWrite; ++stop) {
            char where[96];
            std::snprintf(where, sizeof where, "stopped after call %zu of %zu", stop, callsOfWrite);

            SimulatedDisk stopped = start;
            stopped.StopAfter(stopped.Calls() + stop);
            const auto status = SecureTextFile(P, stopped).Write(NEW_TEXT);
            if (stop == callsOfWrite) {
                ASSERT_TRUE(status) << status.Message();
            }
            // Past its last flush a stopped write may still report success,
            // which then must hold.
            const bool returned = bool(status);

            SimulatedDisk crashed = stopped;
            crashed.Crash();
            const std::string afterCrash = ReadText(crashed);
            EXPECT_TRUE(afterCrash == (returned ? NEW_TEXT : oldText) || afterCrash == NEW_TEXT)
                << where << ", crash: \"" << afterCrash << "\"";
            ExpectNextWriteSucceeds(crashed, std::string(where) + ", crash");
            ++crashCases;

            for (std::size_t kept = 0; kept <= stopped.PendingNameChanges(); ++kept) {
                SimulatedDisk powerLost = stopped;
                powerLost.PowerLoss(kept);
                const std::string afterPowerLoss = ReadText(powerLost);
                const std::string trace = std::string(where) + ", power loss keeping " +
                                          std::to_string(kept) + " name changes";
                EXPECT_TRUE(afterPowerLoss == (returned ? NEW_TEXT : oldText) ||
                            afterPowerLoss == NEW_TEXT)
                    << trace << ": \"" << afterPowerLoss << "\"";
                ExpectNextWriteSucceeds(powerLost, trace);
                ++powerLossCases;
            }

            if (returned) continue;
            SimulatedDisk failing = start;
            failing.FailCall(failing.Calls() + stop);
            const auto failedStatus = SecureTextFile(P, failing).Write(NEW_TEXT);
            const auto kind = failing.FailedCall();
            ASSERT_TRUE(kind.has_value()) << where;
            // A failed flush is never reported as success.
            if (*kind != SimulatedDisk::Call::Other) {
                EXPECT_FALSE(failedStatus) << where << ": failed flush reported as success";
            }
            const std::string afterFailure = ReadText(failing);
            EXPECT_TRUE(afterFailure == oldText || afterFailure == NEW_TEXT)
                << where << ", failed call: \"" << afterFailure << "\"";
            if (failedStatus) {
                EXPECT_EQ(afterFailure, NEW_TEXT) << where;
            }
            ExpectNextWriteSucceeds(failing, std::string(where) + ", failed call");
            ++failedCallCases;
        }
    }
    std::printf("crash-point cases: %zu process crashes, %zu power losses, %zu failed calls\n",
                crashCases, powerLossCases, failedCallCases);
    RecordProperty("crashCases", static_cast<int>(crashCases));
    RecordProperty("powerLossCases", static_cast<int>(powerLossCases));
    RecordProperty("failedCallCases", static_cast<int>(failedCallCases));
}

// A lock whose holder lives is never broken: the writer gives up after the
// bound with an error and leaves every file as it was.
TEST(CrashPoints, LiveHolderIsWaitedForThenTheWriterGivesUp) {
    SimulatedDisk disk;
    ASSERT_TRUE(SecureTextFile(P, disk).Write("old"));
    disk.SetProcess(2);
    auto lockHandle = disk.Open(P + ".lock", host::OpenMode::CreateExclusive);
    ASSERT_TRUE(lockHandle);
    ASSERT_TRUE(*disk.TryLock(*lockHandle));
    disk.Put(P + ".bac", "holder's text");

    disk.SetProcess(1);
    const auto started = disk.Now();
    const auto status = SecureTextFile(P, disk).Write("waiting writer");
    EXPECT_FALSE(status);
    EXPECT_EQ(status.Code(), ETIMEDOUT);
    EXPECT_GE(disk.Now() - started, std::chrono::milliseconds(5000));
    EXPECT_LE(disk.Now() - started, std::chrono::milliseconds(5200));
    EXPECT_EQ(disk.Get(P), "old");
    EXPECT_TRUE(disk.Get(P + ".lock").has_value());
    // The writer that gave up published nothing: readers still get the
    // holder's text, and nothing of the waiting writer is left.
    EXPECT_EQ(disk.Get(P + ".bac"), "holder's text");
    EXPECT_EQ(ReadText(disk), "holder's text");
    for (const std::string& name : disk.Names())
        EXPECT_TRUE(name == P || name == P + ".bac" || name == P + ".lock") << name;

    // Once the holder is gone the next writer breaks the lock at once.
    disk.SetProcess(2);
    disk.Crash();
    disk.SetProcess(1);
    const auto again = disk.Now();
    ASSERT_TRUE(SecureTextFile(P, disk).Write("after"));
    EXPECT_EQ(disk.Now(), again);
    EXPECT_EQ(ReadText(disk), "after");
}

}  // namespace
