/*
 * Fills three labels with an article and uses the active state of its own object to show or hide
 * them together.
 */
#include "screens/QuestionArticleContainer.h"

#include "host/core/Log.h"
#include "host/scene/RefVisitor.h"

namespace screens {

void QuestionArticleContainer::Show(const std::string& title, const std::string& text,
                                    const std::string& source) {
    // Activated before the labels are checked: with a label missing the object still shows, and
    // none of the three texts is changed.
    GetObject().SetActive(true);
    if (!articleTitle || !articleText || !articleSource) {
        host::Log::Error(ToString() +
                         ": articleTitle, articleText and articleSource must all be set");
        return;
    }
    articleTitle->SetText(title);
    articleText->SetText(text);
    articleSource->SetText("Bron: " + source);
}

void QuestionArticleContainer::Hide() {
    GetObject().SetActive(false);
}

void QuestionArticleContainer::VisitRefs(host::RefVisitor& visit) {
    CanvasScript::VisitRefs(visit);
    visit(articleTitle, articleText, articleSource);
}

}  // namespace screens
