#pragma once

// Scene wiring: on the article's own object inside the question's content
// area; set articleTitle, articleText and articleSource (three labels below
// it). Show activates this object and Hide deactivates it.

#include <string>

#include "host/core/Ref.h"
#include "host/gui/TextGraphic.h"
#include "ui/CanvasScript.h"

namespace screens {

// A short article with its title and its source, shown with a question.
class QuestionArticleContainer : public ui::CanvasScript {
    HOST_COMPONENT(QuestionArticleContainer)

public:
    QuestionArticleContainer() = default;

    host::Ref<host::TextGraphic> articleTitle;
    host::Ref<host::TextGraphic> articleText;
    host::Ref<host::TextGraphic> articleSource;

    // The source reads "Bron: " followed by `source`, also when it is empty.
    void Show(const std::string& title, const std::string& text, const std::string& source);
    void Hide();

    void VisitRefs(host::RefVisitor& visit) override;
};

}  // namespace screens
