// Real processes writing one secure file, killed with SIGKILL at random
// moments. QUIZ_SECUREFILE_KILLS sets how many kills the single-writer test
// makes (2000 unless set).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>

#include "host/core/Log.h"
#include "host/io/PreferenceStore.h"
#include "host/io/SecureTextFile.h"
#include "tests/support/TempFolder.h"

using host::FileSystem;
using host::PreferenceStore;
using host::SecureTextFile;
using testsupport::TempFolder;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

namespace {

// A text that names its writer and number and whose every byte follows from
// them, so a torn or mixed text is always noticed.
std::string NumberedText(int writer, long number) {
    std::string text =
        "writer " + std::to_string(writer) + " number " + std::to_string(number) + " ";
    // The length changes with each number, from 0 to 5999 letters, so remains of a longer text
    // after a shorter one show up. Writer 1, number 1 gives (7919 + 104729) % 6000 = 4648. Writer
    // and number must not be negative, or the remainder may turn into a huge size.
    const std::size_t fill = static_cast<std::size_t>((number * 7919 + writer * 104729) % 6000);
    // As 31 % 26 is 5, each letter lies five further on, starting from the number: number 1 begins
    // with b, g, l. Parts of two texts therefore seldom fit together.
    for (std::size_t i = 0; i < fill; ++i)
        text.push_back(static_cast<char>('a' + (i * 31 + static_cast<std::size_t>(number)) % 26));
    text += " end " + std::to_string(number);
    return text;
}

// The writer and number of a whole text; none for anything else.
std::optional<std::pair<int, long>> ParseWhole(const std::string& text) {
    int writer = 0;
    long number = 0;
    // Reads only the head of the text; the comparison that follows rebuilds the whole text from
    // it, so anything cut short, mixed or added at the end is rejected.
    if (std::sscanf(text.c_str(), "writer %d number %ld ", &writer, &number) != 2)
        return std::nullopt;
    if (text != NumberedText(writer, number)) return std::nullopt;
    return std::pair{writer, number};
}

int KillCount() {
    if (const char* setting = std::getenv("QUIZ_SECUREFILE_KILLS")) {
        // atoi gives 0 for text that is no number, so such a setting falls back to 2000 just like
        // zero or a negative one.
        const int n = std::atoi(setting);
        if (n > 0) return n;
    }
    return 2000;
}

// A killed process keeps its /proc entry until its parent waits for it, so the state Z (zombie)
// counts as gone too.
bool ProcessIsGone(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    if (!stat) return true;
    std::string line;
    std::getline(stat, line);
    // The process name stands in parentheses and may itself contain one, so the last is the one
    // that ends it. The state letter comes two places later: in "42 (a) Z 1" the parenthesis is at
    // 5 and the Z at 7.
    const auto close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator promises no order, and the tests compare the whole list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(KilledWriters, ReaderNeverSeesTornOrOlderTextAndTheNextWriterGetsIn) {
    TempFolder folder;
    const fs::path p = folder / "store";
    SecureTextFile parentFile(p);
    ASSERT_TRUE(parentFile.Write(NumberedText(0, 0)));

    // Kill within about two writes' time, so every step of a write is hit.
    const auto calibrateStart = Clock::now();
    for (int i = 1; i <= 5; ++i) ASSERT_TRUE(parentFile.Write(NumberedText(0, i)));
    const auto writeTime = (Clock::now() - calibrateStart) / 5;
    // Twice the average of five writes, but at least 200 microseconds: an average of 400 gives
    // delays from 0 to 800.
    const long maxDelayUs = std::max<long>(
        200, 2 * std::chrono::duration_cast<std::chrono::microseconds>(writeTime).count());

    // The fixed seed repeats the same delays on every run, though the moment a kill hits still
    // depends on scheduling.
    std::mt19937 random(12345);
    // The calibration above ended with number 5, and the numbers go on rising from there for the
    // whole test.
    long lastDone = 5;
    const int kills = KillCount();
    int killedInsideWrite = 0;
    Clock::duration slowestNextWrite{};
    for (int kill = 0; kill < kills; ++kill) {
        // The child reports each finished write here. What it has put in the pipe stays readable
        // after it is killed.
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        const long firstNumber = lastDone + 1;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves only through _exit or the kill, so it does not run the parent's
        // cleanup, such as the destructor of the shared TempFolder.
        if (child == 0) {
            ::close(reports[0]);
            SecureTextFile file(p);
            for (long n = firstNumber;; ++n) {
                if (!file.Write(NumberedText(1, n))) ::_exit(2);
                // Sent only after Write has returned, so a number in the pipe stands for a
                // finished write. One long is far below PIPE_BUF and arrives whole or not at all.
                if (::write(reports[1], &n, sizeof n) != sizeof n) ::_exit(3);
            }
        }
        ::close(reports[1]);
        ::usleep(
            static_cast<useconds_t>(std::uniform_int_distribution<long>(0, maxDelayUs)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The child loops until it is killed, so a normal exit means its write (2) or its report
        // (3) failed.
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer failed with exit code " << WEXITSTATUS(status);

        long reported = 0;
        // Starts from the last number known to be written, for a child killed before it finished
        // any write of its own.
        long lastReported = lastDone;
        // Ends at end of file, which comes because the child is dead and the parent has closed its
        // own copy of the write end; otherwise this read would block.
        while (::read(reports[0], &reported, sizeof reported) == sizeof reported)
            lastReported = reported;
        ::close(reports[0]);

        auto text = SecureTextFile(p).Read();
        ASSERT_TRUE(text) << text.Message();
        const auto whole = ParseWhole(*text);
        ASSERT_TRUE(whole) << "kill " << kill << ": torn text of " << text->size() << " bytes";
        // A finished write must survive the kill, and at most one more can have got through
        // without a report. With 6 and 7 reported, the file may hold 7 or 8.
        ASSERT_GE(whole->second, lastReported) << "kill " << kill << ": older than a done write";
        ASSERT_LE(whole->second, lastReported + 1) << "kill " << kill;
        // A higher number means the kill came between the new text taking its place and the
        // report; a remaining lock file means it came while the lock was held.
        if (whole->second == lastReported + 1 || fs::exists(p.string() + ".lock"))
            ++killedInsideWrite;

        const auto nextStart = Clock::now();
        const long next = whole->second + 1;
        ASSERT_TRUE(parentFile.Write(NumberedText(0, next))) << "kill " << kill;
        const auto nextTime = Clock::now() - nextStart;
        slowestNextWrite = std::max(slowestNextWrite, nextTime);
        // Bounds the wait for a dead writer's lock, which must not hold up the next writer.
        ASSERT_LT(nextTime, std::chrono::seconds(1)) << "kill " << kill;
        ASSERT_EQ(*SecureTextFile(p).Read(), NumberedText(0, next));
        // The next write also cleared whatever the killed one left behind.
        ASSERT_EQ(FolderNames(folder.path), (std::vector<std::string>{"store", "store.bac"}));
        lastDone = next;
    }
    std::printf("%d kills, %d inside a write or with the lock held, slowest next write %.1f ms\n",
                kills, killedInsideWrite,
                std::chrono::duration<double, std::milli>(slowestNextWrite).count());
    // Without one kill inside a write, the checks above would have shown nothing about interrupted
    // writes.
    EXPECT_GT(killedInsideWrite, 0);
}

// Marks, in memory shared by every process, the stretch in which a writer
// replaces P: from creating P.tmp to removing P.lock. Only a lock holder (or
// the one writer breaking a dead holder's lock) may be there, so two
// processes inside at once prove the lock held twice, however it was taken.
struct Sentinel {
    // The process id of the writer inside, or 0 for none. Atomics are needed since separate
    // processes change these fields at the same time.
    std::atomic<pid_t> holder{0};
    std::atomic<int> doubleHolds{0};
    std::atomic<int> entries{0};
    std::atomic<int> takeovers{0};  // entries after a holder was killed inside
};

// Passes each call on to the real file system and watches two of them: opening P.tmp marks the
// start of the stretch and removing P.lock its end. SecureTextFile runs unchanged on top of it.
class SentinelFileSystem final : public FileSystem {
public:
    SentinelFileSystem(Sentinel& sentinel, const fs::path& main)
        : sentinel(sentinel), temporary(main.string() + ".tmp"), lock(main.string() + ".lock") {}

    host::IoResult<Handle> Open(const fs::path& path, host::OpenMode mode) override {
        auto opened = real.Open(path, mode);
        // Only a successful open counts, as a failed one has created no temporary file.
        if (opened && path == temporary) Enter();
        return opened;
    }
    host::IoStatus Remove(const fs::path& path) override {
        const pid_t me = ::getpid();
        pid_t expected = me;
        // The mark is cleared before the lock file goes. The other way round, a new writer could
        // get in first, find this living process still marked and report a double hold. A failed
        // exchange overwrites expected, so me is kept separately.
        const bool mine = path == lock && sentinel.holder.compare_exchange_strong(expected, 0);
        auto status = real.Remove(path);
        // The lock is still there, so this process is still the holder.
        if (!status && mine) sentinel.holder = me;
        return status;
    }

    host::IoStatus Link(const fs::path& existing, const fs::path& newName) override {
        return real.Link(existing, newName);
    }
    host::IoStatus Write(Handle h, std::string_view data) override { return real.Write(h, data); }
    host::IoStatus Sync(Handle h) override { return real.Sync(h); }
    host::IoStatus Close(Handle h) override { return real.Close(h); }
    host::IoResult<bool> TryLock(Handle h) override { return real.TryLock(h); }
    host::IoResult<host::FileIdentity> Identity(Handle h) override { return real.Identity(h); }
    host::IoResult<host::FileIdentity> Identity(const fs::path& path) override {
        return real.Identity(path);
    }
    host::IoResult<std::string> ReadFile(const fs::path& path, std::size_t maxBytes) override {
        return real.ReadFile(path, maxBytes);
    }
    bool Exists(const fs::path& path) override { return real.Exists(path); }
    host::IoStatus Rename(const fs::path& from, const fs::path& to) override {
        return real.Rename(from, to);
    }
    host::IoStatus SyncFolder(const fs::path& folder) override { return real.SyncFolder(folder); }
    host::IoStatus CreateFolders(const fs::path& folder) override {
        return real.CreateFolders(folder);
    }
    host::IoResult<std::vector<std::string>> List(const fs::path& folder) override {
        return real.List(folder);
    }
    Clock::time_point Now() override { return real.Now(); }
    void Sleep(std::chrono::milliseconds duration) override { real.Sleep(duration); }

private:
    void Enter() {
        const pid_t me = ::getpid();
        if (sentinel.holder.load() == me) return;  // a breaker going on to write
        ++sentinel.entries;
        pid_t previous = 0;
        // A failed exchange puts the current holder in previous, and the next round tries to
        // replace exactly that one. With a dead 42 marked, the first try expects 0 and learns 42,
        // and the second swaps 42 for me. If the mark was cleared meanwhile, previous becomes 0,
        // which has no /proc entry, so the loop just tries again.
        while (!sentinel.holder.compare_exchange_strong(previous, me)) {
            // A holder killed inside never cleared the mark; only a live one
            // means the lock is held twice.
            if (!ProcessIsGone(previous)) {
                // The first holder's mark stays, so its own Remove can still clear it.
                ++sentinel.doubleHolds;
                return;
            }
        }
        // previous is still 0 if nobody was marked, and otherwise holds the dead writer that was
        // replaced.
        if (previous != 0) ++sentinel.takeovers;
    }

    Sentinel& sentinel;
    fs::path temporary;
    fs::path lock;
    FileSystem& real = FileSystem::Real();
};

TEST(ConcurrentWriters, LockIsNeverHeldTwiceAndReadersSeeOnlyWholeTexts) {
    for (const int writers : {2, 4, 8}) {
        SCOPED_TRACE(testing::Message() << writers << " writers");
        TempFolder folder;
        const fs::path p = folder / "store";
        // Mapped before the forks and shared, so all the writers change the same counters. A
        // private mapping would give each child its own copy and hide every double hold.
        void* shared = ::mmap(nullptr, sizeof(Sentinel), PROT_READ | PROT_WRITE,
                              MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(shared, MAP_FAILED);
        // Constructs the atomics in the mapped memory. There is no matching delete; the memory
        // goes back through munmap at the end.
        Sentinel* sentinel = new (shared) Sentinel();

        constexpr int WRITES_EACH = 25;
        std::vector<pid_t> children;
        for (int w = 1; w <= writers; ++w) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                SentinelFileSystem guarded(*sentinel, p);
                SecureTextFile file(p, guarded);
                // Each writer gets its own seed, so their pauses differ and they do not run in
                // step.
                std::mt19937 pause(static_cast<unsigned>(w));
                for (long n = 1; n <= WRITES_EACH; ++n) {
                    if (!file.Write(NumberedText(w, n))) ::_exit(2);
                    ::usleep(std::uniform_int_distribution<unsigned>(0, 3000)(pause));
                }
                ::_exit(0);
            }
            children.push_back(child);
        }

        // Kill a quarter of them (at least one) at random moments while
        // reading all along.
        std::mt19937 random(static_cast<unsigned>(writers));
        std::set<pid_t> toKill;
        // The set drops repeated picks, so the loop goes on until there are enough different
        // victims: one of 2 or 4 writers, two of 8.
        while (toKill.size() < std::max<std::size_t>(1, children.size() / 4))
            toKill.insert(children[random() % children.size()]);
        std::map<pid_t, Clock::time_point> killAt;
        const auto start = Clock::now();
        for (const pid_t child : toKill)
            killAt[child] = start + std::chrono::microseconds(random() % 200000);

        std::set<pid_t> running(children.begin(), children.end());
        std::map<pid_t, int> exitCodes;
        int reads = 0, tornReads = 0, killedHolding = 0;
        while (!running.empty() && Clock::now() - start < std::chrono::seconds(60)) {
            // Past its moment a victim dies as soon as it holds the lock (or
            // 300 ms later), so kills inside the critical section happen too.
            for (auto it = killAt.begin(); it != killAt.end();) {
                const auto now = Clock::now();
                if (!running.count(it->first)) {
                    it = killAt.erase(it);  // already ended; its id may be reused
                } else if ((now >= it->second && sentinel->holder.load() == it->first) ||
                           now >= it->second + std::chrono::milliseconds(300)) {
                    if (sentinel->holder.load() == it->first) ++killedHolding;
                    ::kill(it->first, SIGKILL);
                    it = killAt.erase(it);
                } else {
                    ++it;
                }
            }
            auto text = SecureTextFile(p).Read();
            ++reads;
            // A failed or empty read is not counted as torn, since there is no text before the
            // first write has finished.
            if (text && !text->empty() && !ParseWhole(*text)) ++tornReads;
            for (auto it = running.begin(); it != running.end();) {
                int status = 0;
                // WNOHANG returns at once while the child still runs, so one loop can read, kill
                // and collect.
                if (::waitpid(*it, &status, WNOHANG) == *it) {
                    // Exit codes stay at zero or above and signals go below, so a kill is stored
                    // as -SIGKILL and cannot be taken for an exit code.
                    exitCodes[*it] = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
                    it = running.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (const pid_t child : running) ::kill(child, SIGKILL), ::waitpid(child, nullptr, 0);
        EXPECT_TRUE(running.empty()) << "writers still running after 60 s";

        for (const pid_t child : children) {
            // A victim may finish before its moment comes; it then has to show exit code 0 like
            // the others.
            if (toKill.count(child) && exitCodes[child] == -SIGKILL) continue;
            EXPECT_EQ(exitCodes[child], 0) << "writer " << child << " did not finish its writes";
        }
        EXPECT_EQ(sentinel->doubleHolds.load(), 0);
        // Shows that the sentinel saw real work, as the zero double holds above would mean little
        // without entries.
        EXPECT_GT(sentinel->entries.load(), writers);
        EXPECT_EQ(tornReads, 0) << "of " << reads << " reads";
        EXPECT_GT(reads, 0);

        const auto last = SecureTextFile(p).Read();
        ASSERT_TRUE(last);
        EXPECT_TRUE(ParseWhole(*last));
        // One more write has to clear what killed writers left, so the folder ends with the store
        // and its backup alone.
        ASSERT_TRUE(SecureTextFile(p).Write(NumberedText(0, 1)));
        EXPECT_EQ(FolderNames(folder.path), (std::vector<std::string>{"store", "store.bac"}));
        std::printf(
            "%d writers: %d lock entries, %d after a kill inside, %d reads, %zu to kill, %d "
            "killed holding the lock\n",
            writers, sentinel->entries.load(), sentinel->takeovers.load(), reads, toKill.size(),
            killedHolding);
        ::munmap(shared, sizeof(Sentinel));
    }
}

// Instances of one edition on one data folder, each saving its own results
// while the others save theirs, some killed at random moments: every result
// a store reported saved is in the file at the end.
TEST(KilledStores, NoInstanceLosesAnotherOnesSavedValues) {
    TempFolder folder;
    const fs::path file = PreferenceStore::FileFor(folder.path, "norda");
    constexpr int INSTANCES = 4;
    constexpr long SAVES_EACH = 25;
    std::mt19937 random(777);
    // Grows over all rounds, so each check also covers the keys saved in earlier ones.
    std::set<std::string> reported;  // keys the instances reported saved
    int kills = 0;
    for (int round = 0; round < 3; ++round) {
        std::vector<std::pair<pid_t, int>> children;  // process, report pipe
        for (int instance = 1; instance <= INSTANCES; ++instance) {
            int reports[2];
            ASSERT_EQ(::pipe(reports), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(reports[0]);
                host::LogCapture quiet;
                PreferenceStore store(file);
                std::mt19937 pause(static_cast<unsigned>(instance * 10 + round));
                const std::string prefix = "instance_" + std::to_string(instance) + "_";
                for (long n = 1; n <= SAVES_EACH; ++n) {
                    // Keys of its own, and one key every instance writes.
                    const long key = round * SAVES_EACH + n;
                    store.SetString(prefix + std::to_string(key), "done");
                    store.SetString("PlayerName", prefix + std::to_string(n));
                    // A failed save shows up as an Error record; the instance then exits before it
                    // reports the key.
                    if (!quiet.Messages(host::LogLevel::Error).empty()) ::_exit(2);
                    if (::write(reports[1], &key, sizeof key) != sizeof key) ::_exit(3);
                    ::usleep(std::uniform_int_distribution<unsigned>(0, 3000)(pause));
                }
                ::_exit(0);
            }
            ::close(reports[1]);
            children.emplace_back(child, reports[0]);
        }
        // One instance a round dies at a random moment after some saves of
        // its own, inside a save or between two.
        const std::size_t victim = random() % children.size();
        // Waits for 1 to 23 of the 25 saves, so the victim has some behind it and probably some
        // still to come.
        const long firstSaves = std::uniform_int_distribution<long>(1, SAVES_EACH - 2)(random);
        // These reads take the reports out of the pipe, so each key has to be noted here; the loop
        // that drains the pipe later will not see it again.
        for (long key = 0, got = 0;
             got < firstSaves && ::read(children[victim].second, &key, sizeof key) == sizeof key;
             ++got)
            reported.insert("instance_" + std::to_string(victim + 1) + "_" + std::to_string(key));
        ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<long>(0, 3000)(random)));
        ::kill(children[victim].first, SIGKILL);
        ++kills;
        for (std::size_t i = 0; i < children.size(); ++i) {
            int status = 0;
            // Waiting before the pipe is drained cannot block a child, as its 25 numbers fit
            // easily into a pipe's buffer.
            ASSERT_EQ(::waitpid(children[i].first, &status, 0), children[i].first);
            if (i != victim) {
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                    << "instance " << i + 1 << " failed";
            }
            long key = 0;
            // Reaches end of file once the instance is dead: the parent closed each write end
            // before the next fork, so no sibling holds this pipe open.
            while (::read(children[i].second, &key, sizeof key) == sizeof key)
                reported.insert("instance_" + std::to_string(i + 1) + "_" + std::to_string(key));
            ::close(children[i].second);
        }
        // What the reports promise is on disk, for every instance so far.
        host::LogCapture log;
        const PreferenceStore check(file);
        // Loading after a kill must not log anything, so whatever the victim left behind counts as
        // normal for the next start.
        EXPECT_TRUE(log.Records().empty());
        for (const std::string& name : reported)
            ASSERT_EQ(check.GetString(name), "done") << name << " lost, round " << round;
        // All instances write this key and the last one to do so is not known, so only the start
        // of the value is checked.
        EXPECT_TRUE(check.GetString("PlayerName").starts_with("instance_"));
    }
    // The survivors report 3 x 3 x 25 = 225 keys and each victim at least one, which makes 228.
    // Asking for more means that at least one victim got beyond its first save.
    EXPECT_GT(reported.size(), 3u * (INSTANCES - 1) * SAVES_EACH + 3);
    std::printf("%d instances x 3 rounds, %d killed, %zu saved values all kept\n", INSTANCES, kills,
                reported.size());
}

}  // namespace
