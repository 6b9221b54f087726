/*
 * Opens questions on the full question screen with a recording voice, then checks what was spoken
 * and whether the speaker button shows. The fixture gives the recorder to the scene's GuiSystem
 * and keeps a plain pointer for reading the spoken texts back. Where a test turns reading aloud
 * on, it does so before opening the question.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QuestionWorld.h"
#include "host/io/Speech.h"
#include "screens/Settings.h"

namespace {

class ReadAloud : public QuestionWorld {
protected:
    void SetUp() override {
        QuestionWorld::SetUp();
        auto recording = std::make_unique<host::RecordingSpeech>();
        // Taken before the move below, which leaves `recording` empty.
        speech = recording.get();
        host::GuiSystem::Of(*scene).SetSpeech(std::move(recording));
    }
    bool SpeakerShown() const { return panel->readAloudButton->GetObject().ActiveSelf(); }

    host::RecordingSpeech* speech = nullptr;
};

}  // namespace

TEST_F(ReadAloud, OnlyWhenAskedForTheSpeakerReadsTheQuestionAndTheJudgementFollows) {
    // Off (the default): no speaker, nothing read, the judgement still announced.
    ASSERT_TRUE(Open(100));
    EXPECT_FALSE(SpeakerShown());
    OptionShowing("Rotterdam").button->Click();
    EXPECT_TRUE(speech->said.empty());
    EXPECT_EQ(host::GuiSystem::Of(*scene).Announcements().back(),
              "Fout. Het goede antwoord is Amsterdam");

    screens::Settings::SetReadAloud(true);
    ASSERT_TRUE(Open(100));
    ASSERT_TRUE(SpeakerShown());
    panel->readAloudButton->Click();
    OptionShowing("Amsterdam").button->Click();
    ASSERT_TRUE(Open(103));
    // One letter short of "celkern": still counted as right, but the judgement spells the word
    // out.
    Type("celkrn");
    // The speaker isn't clicked for 103 or 104, so the list below also shows that opening a
    // question speaks nothing.
    ASSERT_TRUE(Open(104));
    Type("fout");
    EXPECT_EQ(
        speech->said,
        (std::vector<std::string>{
            "Welke stad is de hoofdstad? Keuze 1: Amsterdam. Keuze 2: Rotterdam. Keuze 3: "
            "Utrecht.",
            "Goed", "Goed! Zo schrijf je het: celkern", "Fout. Het goede antwoord is celkern"}));
}

TEST_F(ReadAloud, WithoutAVoiceTheSettingAndTheSpeakerAreHidden) {
    host::GuiSystem::Of(*scene).SetSpeech(nullptr);
    screens::Settings::SetReadAloud(true);
    ASSERT_TRUE(Open(100));
    EXPECT_FALSE(SpeakerShown());
}
