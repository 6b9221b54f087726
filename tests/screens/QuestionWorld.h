#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BrowsingWorld.h"
#include "app/QuestionScreen.h"
#include "app/Sprites.h"
#include "app/Style.h"
#include "app/UiBuilder.h"
#include "host/gui/Canvas.h"
#include "host/gui/GuiSystem.h"
#include "host/gui/InputField.h"
#include "host/gui/LayoutGroup.h"
#include "host/gui/Sprite.h"
#include "host/gui/Texture.h"
#include "quiz/QuestionResult.h"
#include "screens/ChoicePanel.h"
#include "screens/MultipleChoiceAnswerButton.h"
#include "screens/MultipleChoiceAnswersGroup.h"
#include "screens/QuestionArticleContainer.h"
#include "screens/QuestionController.h"
#include "screens/QuestionImageContainer.h"
#include "screens/QuestionPanel.h"

// The browsing world with the app's own question screen (BuildQuestionScreen)
// and a dialog, on a 720 x 1280 screen under a canvas 540 units wide, as the
// app's:
//
//   Questions        the app's QuestionController and QuestionPanel
//   ChoicePanel      Text, Yes, No, Accent (ThemeColor colourer); not listed
//
// Pictures are files holding "WIDTHxHEIGHT", decoded into solid textures.
//
// Content: theme 1 Biologie, chapter 10 Cellen with 7 questions: 100 multiple
// choice (Amsterdam right, Rotterdam, Utrecht), 101 a picture with the open
// answer Europa, 102 an article (Ja right, Nee), 103-106 open (celkern);
// chapter 11 Planten: 110 with an unknown answer type; chapter 12 Dieren:
// 120 and 121 multiple choice (A right, B); chapter 13 Leeg: 130, multiple
// choice without options. Theme 2 Geschiedenis, chapter 20
// Rome: 15 open questions (forum).
class QuestionWorld : public BrowsingWorld {
protected:
    void SetUp() override {
        BrowsingWorld::SetUp();
        Write("Pictures/kaart.png", "800x600");
        Write("kaartje.png", "100x50");
        std::string questions =
            "100,10,standaard,Welke stad is de hoofdstad?,,,,,0,meerkeuze\n"
            "101,10,afbeelding,Welk werelddeel zie je?,,,,/:/Pictures/kaart.png,0,open\n"
            "102,10,artikel,Klopt het artikel?,Cellen delen,Een cel deelt zich.,Biologie voor "
            "jou,,0,meerkeuze\n"
            "110,11,standaard,Kapotte vraag,,,,,0,raar\n"
            "120,12,standaard,Welke letter?,,,,,0,meerkeuze\n"
            "121,12,standaard,Welke letter nog?,,,,,0,meerkeuze\n"
            "130,13,standaard,Zonder opties,,,,,0,meerkeuze\n";
        std::string open = "2010,101,Europa\n";
        for (int id = 103; id <= 106; ++id) {
            questions +=
                std::to_string(id) + ",10,standaard,Vraag " + std::to_string(id) + ",,,,,0,open\n";
            open += std::to_string(id * 10) + "," + std::to_string(id) + ",celkern\n";
        }
        for (int id = 200; id < 215; ++id) {
            questions += std::to_string(id) + ",20,standaard,Romeinse vraag " + std::to_string(id) +
                         ",,,,,0,open\n";
            open += std::to_string(id * 10) + "," + std::to_string(id) + ",forum\n";
        }
        Load("1,Biologie,#336699,1\n2,Geschiedenis,#aa0000,2\n",
             "10,Cellen,1,1\n11,Planten,1,2\n12,Dieren,1,3\n13,Leeg,1,4\n20,Rome,2,1\n", questions,
             "1000,100,Amsterdam,1\n1001,100,Rotterdam,0\n1002,100,Utrecht,0\n"
             "1020,102,Ja,1\n1021,102,Nee,0\n"
             "1200,120,A,1\n1201,120,B,0\n1210,121,A,1\n1211,121,B,0\n",
             open);
        BuildScene();
        host::GuiSystem::Of(*scene).SetPictureDecoder([](std::string_view bytes, std::string_view) {
            const std::string text(bytes);
            const auto x = text.find('x');
            return host::Texture::Solid(std::atoi(text.c_str()), std::atoi(text.c_str() + x + 1),
                                        host::Color::White());
        });
        scene->RunFrame();  // the canvas takes its scale
        controller->OnQuestionFinished.Add(
            [this](quiz::QuestionResult r) { outcomes.push_back(r); });
    }

    void AddQuestionScreen(host::Object& canvas) override {
        scene->SetScreenSize({720, 1280});
        canvas.AddComponent<host::Canvas>().SetScaleFactor(720.0f / app::style::REFERENCE_WIDTH);

        app::UiBuilder ui(*scene, sprites);
        const app::QuestionScreen screen = app::BuildQuestionScreen(ui, canvas);
        controller = screen.controller;
        panel = screen.panel;
        questionController = controller;
        // The theme's name takes the theme colour, as every accent does.
        questionAccent = panel->headerText.Get();

        host::Object& dialogObject = Hidden(canvas.CreateChild("ChoicePanel"));
        dialog = &dialogObject.AddComponent<screens::ChoicePanel>();
        dialog->choiceText = &AddText(dialogObject, "Text");
        dialog->yesButton = &AddButton(dialogObject, "Yes");
        dialog->noButton = &AddButton(dialogObject, "No");
        dialogAccent = &AddColorer(dialogObject, screens::DynamicColorer::ColorName::ThemeColor);

        controller->quizController = quizzes;
        controller->panelsController = panels;
        controller->choicePanel = dialog;
        extraPanels.push_back(panel);
    }

    static host::Button& AddButton(host::Object& parent, std::string name) {
        host::Object& object = parent.CreateChild(std::move(name));
        object.AddComponent<host::Image>();
        auto& button = object.AddComponent<host::Button>();
        AddText(object, "Label").SetText("Verder");
        return button;
    }

    static host::Image& AddColorer(host::Object& parent, screens::DynamicColorer::ColorName name) {
        host::Object& object = Hidden(parent.CreateChild("Accent"));
        auto& image = object.AddComponent<host::Image>();
        auto& colorer = object.AddComponent<screens::DynamicColorer>();
        colorer.graphic = &image;
        colorer.colorName = name;
        return image;
    }

    const content::QuestionEntry& Question(int id) {
        for (const content::QuestionEntry* q : db.QuestionEntries())
            if (q->QuestionID == id) return *q;
        throw std::runtime_error("no question " + std::to_string(id));
    }
    content::ChapterEntry& ChapterByID(int id) {
        for (content::ChapterEntry* c : db.ChapterEntries())
            if (c->ChapterID == id) return *c;
        throw std::runtime_error("no chapter " + std::to_string(id));
    }

    // Opens `id` as a question of a running chapter quiz of its chapter.
    bool Open(int id, int index = 0, int total = 7) {
        quizzes->quiz = std::make_shared<quiz::Quiz>(*Question(id).GetChapter());
        return controller->OpenQuestion(Question(id), index, total);
    }

    screens::MultipleChoiceAnswerButton& Option(std::size_t i) {
        return *panel->multipleChoiceGroup->buttons.at(i);
    }
    // The visible option button showing `text`.
    screens::MultipleChoiceAnswerButton& OptionShowing(const std::string& text) {
        for (auto& b : panel->multipleChoiceGroup->buttons)
            if (b->GetObject().ActiveSelf() && b->answer == text) return *b;
        throw std::runtime_error("no option " + text);
    }
    bool ShowsContinue() const {
        return panel->multipleChoiceContinueButton->GetObject().ActiveInHierarchy() ||
               panel->openAnswerContinueButton->GetObject().ActiveInHierarchy();
    }
    void ClickContinue() {
        if (panel->multipleChoiceContinueButton->GetObject().ActiveInHierarchy())
            panel->multipleChoiceContinueButton->Click();
        else
            panel->openAnswerContinueButton->Click();
    }
    void Type(const std::string& text) {
        panel->openAnswerField->SetText(text);
        panel->openAnswerField->HandleKeyDown(host::Key::Enter);
    }
    bool Guarded() const { return bool(panels->InterceptNavigationMethod); }

    // The question of the running quiz that is on screen now.
    const content::QuestionEntry& Current() {
        return *(*quizzes->quiz->GetQuestions(true))[std::size_t(quizzes->questionIndex)];
    }
    // Answers the question on screen right or wrong and moves on (a right
    // option moves on by itself after its 2 seconds).
    void Answer(bool right) {
        const content::QuestionEntry& q = Current();
        if (q.GetAnswerType() == content::AnswerType::MultipleChoice) {
            const auto& options = *q.GetMCAnswers();
            for (const content::AnswerMCEntry* o : options)
                if (o->IsCorrect == right) {
                    OptionShowing(std::string(*o->Answer)).button->Click();
                    break;
                }
            if (right) {
                scene->RunFor(2.05);
                return;
            }
        } else {
            Type(right ? std::string((*q.GetOpenAnswers())[0]->Answer.value()) : "fout");
        }
        scene->RunFrame();
        ClickContinue();
    }

    const app::Sprites sprites = app::Sprites::Make();
    const std::shared_ptr<const host::Sprite>& neutral = sprites.neutralMark;
    const std::shared_ptr<const host::Sprite>& correct = sprites.rightMark;
    const std::shared_ptr<const host::Sprite>& wrong = sprites.wrongMark;

    screens::QuestionController* controller = nullptr;
    screens::QuestionPanel* panel = nullptr;
    host::Graphic* questionAccent = nullptr;
    host::Image* dialogAccent = nullptr;
    std::vector<quiz::QuestionResult> outcomes;
};
