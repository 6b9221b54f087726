// Stops the preference store at every file-system call of a start (load and
// recovery) followed by one change, from several start states, then starts a
// new process on what is left: it must find the values from before or after
// the change, never fewer, and go on saving.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "SimulatedDisk.h"
#include "host/core/Log.h"
#include "host/io/PreferenceStore.h"
#include "host/io/PreferenceStoreFile.h"
#include "host/io/SecureTextFile.h"

using host::LogCapture;
using host::PreferenceStore;
using host::PreferenceStoreFile;
using storagetest::SimulatedDisk;

namespace {

const std::string FOLDER = "/data";
// The start states put their backups and lock beside this path by adding .bac, .ebac and .lock to
// it.
const std::string P = FOLDER + "/preferences.store";
const PreferenceStore::Map STORED = {{"PlayerName", "Anouk"}, {"chapter_1_result", "7/10"}};

// Builds the text of a store file without running a store, so a start state can choose the
// generation and the file it goes into.
std::string Encoded(std::uint64_t generation, const PreferenceStore::Map& values) {
    return PreferenceStoreFile{generation, values}.Encode(PreferenceStore::DEFAULT_FILE_TAG);
}

// before must equal what a start finds on the disk that prepare leaves; the test derives the
// values after the change from it.
struct StartState {
    const char* name;
    std::function<void(SimulatedDisk&)> prepare;
    PreferenceStore::Map before;  // what a start finds
};

std::vector<StartState> StartStates() {
    return {
        {"no store yet", [](SimulatedDisk&) {}, {}},
        {"a store saved by an earlier run",
         [](SimulatedDisk& disk) {
             // Goes through real saves, one for each value, so the disk holds whatever files a
             // normal run leaves behind.
             PreferenceStore store(P, disk);
             for (const auto& [key, value] : STORED) store.SetString(key, value);
         },
         STORED},
        {"a damaged store with an intact backup",
         [](SimulatedDisk& disk) {
             // The tag at the front is right, so the damage shows only in what follows it.
             disk.Put(P, std::string(PreferenceStore::DEFAULT_FILE_TAG) + " 1 4 9");
             disk.Put(P + ".bac", Encoded(4, STORED));
         },
         STORED},
        {"a stale lock over a newer backup",
         [](SimulatedDisk& disk) {
             // Both copies can be read, so the generation has to decide: 2 in the backup beats 1
             // in the store. Picking the main file by habit would bring back "Old".
             disk.Put(P, Encoded(1, {{"PlayerName", "Old"}}));
             disk.Put(P + ".bac", Encoded(2, STORED));
             disk.Put(P + ".lock", "pid 42\n");
         },
         STORED},
        {"a damaged store whose newest copy is the earlier text",
         [](SimulatedDisk& disk) {
             // Only the first 30 characters of generation 5 are there and .bac is unreadable,
             // which leaves generation 4 in .ebac as the one whole copy.
             disk.Put(P, Encoded(5, STORED).substr(0, 30));
             disk.Put(P + ".bac", "garbage");
             disk.Put(P + ".ebac", Encoded(4, STORED));
         },
         STORED},
    };
}

// A start and one change, as the app makes them.
void StartAndChange(SimulatedDisk& disk) {
    // The constructor loads and recovers, and SetString then saves, so a stop can fall into either
    // part.
    PreferenceStore store(P, disk);
    store.SetString("chapter_2_result", "9/10");
}

PreferenceStore::Map With(PreferenceStore::Map values, const std::string& key,
                          const std::string& value) {
    values[key] = value;
    return values;
}

// A later start on `disk` finds `before` or `after`, and its next change
// is saved on top of what it found.
void ExpectLaterStartFindsAWholeState(SimulatedDisk& disk, const PreferenceStore::Map& before,
                                      const PreferenceStore::Map& after, bool mustBeAfter,
                                      const std::string& trace) {
    SCOPED_TRACE(trace);
    LogCapture log;
    PreferenceStore::Map found;
    {
        // The inner scope ends this store before the next one opens, so the last check sees what
        // reached the disk and not values kept in memory.
        PreferenceStore store(P, disk);
        found = store.Values();
        if (mustBeAfter) {
            EXPECT_EQ(found, after);
        } else {
            // Only the two whole states pass; a mixture, or a store with a value missing, does
            // not.
            EXPECT_TRUE(found == before || found == after) << found.size() << " values";
        }
        store.SetString("chapter_3_result", "5/10");
    }
    PreferenceStore reopened(P, disk);
    EXPECT_EQ(reopened.Values(), With(found, "chapter_3_result", "5/10"));
}

TEST(PreferenceStoreCrashPoints, EveryStopLeavesTheValuesFromBeforeOrAfter) {
    std::size_t crashCases = 0, powerLossCases = 0, failedCallCases = 0;
    for (const StartState& state : StartStates()) {
        SCOPED_TRACE(state.name);
        SimulatedDisk start;
        state.prepare(start);
        // Settles the disk before it is copied, so the cases below interrupt the start and the
        // change, not the work of prepare.
        start.SyncAll();
        start.Crash();
        const PreferenceStore::Map after = With(state.before, "chapter_2_result", "9/10");

        // An undisturbed run on a copy counts the calls. The difference is needed because start
        // has already counted those made by prepare.
        SimulatedDisk probe = start;
        const std::size_t first = probe.Calls();
        {
            LogCapture quiet;
            StartAndChange(probe);
        }
        const std::size_t calls = probe.Calls() - first;
        {
            LogCapture quiet;
            EXPECT_EQ(PreferenceStore(P, probe).Values(), after);
        }

        // Goes from no call let through to every call let through: with 20 calls that makes 21
        // stops. The last one is the undisturbed run, after which the new value must be there.
        for (std::size_t stop = 0; stop <= calls; ++stop) {
            char where[64];
            std::snprintf(where, sizeof where, "stopped after call %zu of %zu", stop, calls);
            SimulatedDisk stopped = start;
            // StopAfter takes a total, so the calls already counted are added.
            stopped.StopAfter(stopped.Calls() + stop);
            {
                LogCapture quiet;
                StartAndChange(stopped);
            }
            // Taken before the crash and power-loss copies are made. Only a run that was not
            // stopped is bound to show the new value.
            const bool finished = !stopped.Stopped();

            SimulatedDisk crashed = stopped;
            crashed.Crash();
            ExpectLaterStartFindsAWholeState(crashed, state.before, after, finished,
                                             std::string(where) + ", crash");
            ++crashCases;

            // Tries each number of surviving name changes, none and all included, each on a fresh
            // copy. The last argument is false because a power loss may undo even a finished
            // change.
            for (std::size_t kept = 0; kept <= stopped.PendingNameChanges(); ++kept) {
                SimulatedDisk powerLost = stopped;
                powerLost.PowerLoss(kept);
                ExpectLaterStartFindsAWholeState(
                    powerLost, state.before, after, false,
                    std::string(where) + ", power loss keeping " + std::to_string(kept));
                ++powerLossCases;
            }

            // The failed call is one of 0 to calls - 1, so at this last stop there is none left to
            // fail.
            if (stop == calls) continue;
            // One call fails and the process goes on: a read error must not
            // cost a value either.
            SimulatedDisk failing = start;
            failing.FailCall(failing.Calls() + stop);
            {
                LogCapture quiet;
                StartAndChange(failing);
            }
            failing.Crash();
            ExpectLaterStartFindsAWholeState(failing, state.before, after, false,
                                             std::string(where) + ", failed call");
            ++failedCallCases;
        }
    }
    std::printf(
        "store crash-point cases: %zu process crashes, %zu power losses, %zu failed calls\n",
        crashCases, powerLossCases, failedCallCases);
    // Puts the counts in the test report, so a run that covers fewer cases than before can be
    // noticed.
    RecordProperty("crashCases", static_cast<int>(crashCases));
    RecordProperty("powerLossCases", static_cast<int>(powerLossCases));
    RecordProperty("failedCallCases", static_cast<int>(failedCallCases));
}

}  // namespace
