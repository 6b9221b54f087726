/*
 * Fixes how a singleton component finds, creates or refuses its instance. A first read takes one
 * from the scene or creates one on an object that survives scene loads, and later reads return it
 * silently. Once the instance was destroyed or the application has quit, reads give null with a
 * warning. Most log checks compare the full text, so rewording a message breaks them.
 */
#include <gtest/gtest.h>

#include "host/core/Log.h"
#include "host/scene/Scene.h"
#include "ui/Singleton.h"

using host::LogCapture;
using host::LogLevel;
using host::LogRecord;
using host::Object;
using host::Scene;

namespace {

// Each test takes its own N: the singleton's state is static per type and
// must not leak from one test into the next.
template <int N>
class Probe : public ui::Singleton<Probe<N>> {
    HOST_COMPONENT(Probe)
};

// Reads its own Instance while it is being created by Instance.
class SelfReader : public ui::Singleton<SelfReader> {
    HOST_COMPONENT(SelfReader)
public:
    SelfReader* seenInAwake = nullptr;
    // This override replaces the base's creation step, so the base version is called explicitly,
    // and before Instance is read.
    void Awake() override {
        Singleton::Awake();
        seenInAwake = Instance();
    }
};

// The name in the text has no template argument, so one string serves each Probe type used here.
const std::string QUIT_WARNING =
    "[Singleton] Instance 'Probe' already destroyed on application quit. Won't create again - "
    "returning null.";

}  // namespace

TEST(Singleton, FindsTheOneInstanceOnceAndThenReadsSilently) {
    Scene scene;
    Object& header = scene.CreateObject("Header");
    auto& placed = header.AddComponent<Probe<1>>();
    // Capturing starts after the component was added, so only what the read itself logs is
    // compared.
    LogCapture log;

    EXPECT_EQ(Probe<1>::Instance(), &placed);
    EXPECT_EQ(log.Records(),
              (std::vector<LogRecord>{
                  {LogLevel::Info, "[Singleton] Using instance already created: Header"}}));
    log.Clear();
    // The found instance is kept. Another search would repeat the message and fail the silence
    // check.
    EXPECT_EQ(Probe<1>::Instance(), &placed);
    EXPECT_TRUE(log.Records().empty());
}

TEST(Singleton, CreatesAnInstanceThatSurvivesSceneLoadsWhenNoneIsThere) {
    Scene scene;
    LogCapture log;

    Probe<2>* made = Probe<2>::Instance();
    ASSERT_NE(made, nullptr);
    Object& holder = made->GetObject();
    EXPECT_EQ(holder.Name(), "(singleton) Probe");
    EXPECT_TRUE(holder.SurvivesSceneLoad());
    EXPECT_EQ(log.Records(),
              (std::vector<LogRecord>{{LogLevel::Info,
                                       "[Singleton] An instance of Probe is needed in the scene, "
                                       "so '(singleton) Probe (Object)' was created with "
                                       "DontDestroyOnLoad."}}));

    // Unloads the scene's objects except those marked to survive, so one root remains and the
    // pointer stays valid.
    scene.UnloadObjects();
    log.Clear();
    EXPECT_EQ(Probe<2>::Instance(), made) << "kept across the unload, read without a message";
    EXPECT_TRUE(log.Records().empty());
    EXPECT_EQ(scene.RootCount(), 1u);
}

TEST(Singleton, WithTwoInstancesLogsTheErrorOnceAndKeepsTheFirst) {
    Scene scene;
    auto& first = scene.CreateObject("A").AddComponent<Probe<3>>();
    scene.CreateObject("B").AddComponent<Probe<3>>();
    LogCapture log;

    // Two instances are an error in the log, not a failed read: the one created first is returned,
    // and later reads are silent.
    EXPECT_EQ(Probe<3>::Instance(), &first);
    EXPECT_EQ(log.Records(),
              (std::vector<LogRecord>{{LogLevel::Error,
                                       "[Singleton] Something went really wrong  - there should "
                                       "never be more than 1 singleton! Reopening the scene "
                                       "might fix it."}}));
    log.Clear();
    EXPECT_EQ(Probe<3>::Instance(), &first);
    EXPECT_EQ(Probe<3>::Instance(), &first);
    EXPECT_TRUE(log.Records().empty());
}

TEST(Singleton, AfterADestructionReturnsNoneUntilANewInstanceIsCreated) {
    Scene scene;
    Object& holder = scene.CreateObject("Holder");
    holder.AddComponent<Probe<4>>();
    ASSERT_NE(Probe<4>::Instance(), nullptr);
    holder.Destroy();
    // The frame completes the requested destruction, which is what makes later reads refuse.
    scene.RunFrame();

    LogCapture log;
    EXPECT_EQ(Probe<4>::Instance(), nullptr);
    EXPECT_EQ(Probe<4>::Instance(), nullptr);
    // The warning comes with every refused read, unlike the message for a found instance, which
    // comes once.
    EXPECT_EQ(log.Records(), (std::vector<LogRecord>{{LogLevel::Warning, QUIT_WARNING},
                                                     {LogLevel::Warning, QUIT_WARNING}}));
    EXPECT_EQ(scene.RootCount(), 0u) << "nothing is created in its place";

    // The flag is per type: another singleton type is unaffected.
    EXPECT_NE(Probe<5>::Instance(), nullptr);

    // Creating an instance by hand lifts the refusal, and the next read finds it in the scene.
    auto& fresh = scene.CreateObject("Fresh").AddComponent<Probe<4>>();
    // Drops the two warnings and what the Probe<5> read logged.
    log.Clear();
    EXPECT_EQ(Probe<4>::Instance(), &fresh);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[Singleton] Using instance already created: Fresh"));
}

TEST(Singleton, DuringOrAfterTheQuitReturnsNoneAndCreatesNothing) {
    Scene scene;
    // This instance is never read before the quit, so the refusal cannot depend on an earlier
    // read.
    scene.CreateObject("Holder").AddComponent<Probe<6>>();
    scene.Quit();

    LogCapture log;
    EXPECT_EQ(Probe<6>::Instance(), nullptr) << "an instance that got the quit step";
    // No component of this type ever existed to receive the quit step, so the quit has to be known
    // without one.
    EXPECT_EQ(Probe<7>::Instance(), nullptr) << "a type that has no instance at all";
    EXPECT_EQ(log.Records(), (std::vector<LogRecord>{{LogLevel::Warning, QUIT_WARNING},
                                                     {LogLevel::Warning, QUIT_WARNING}}));
    EXPECT_EQ(scene.RootCount(), 1u);
}

TEST(Singleton, AnInstanceReadingItselfWhileBeingCreatedDoesNotWaitForItself) {
    Scene scene;
    LogCapture log;
    // Creation runs Awake, which calls Instance again while this first call is still unfinished.
    // The inner call must return the object being created, neither blocking nor making a second
    // one.
    SelfReader* made = SelfReader::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->seenInAwake, made);
    EXPECT_EQ(SelfReader::Instance(), made);
}
