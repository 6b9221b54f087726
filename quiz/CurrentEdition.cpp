/*
 * Takes a snapshot of the edition's name and quiz length, starting from the default length so that
 * missing settings or a missing profile still leave a length to work with.
 */
#include "quiz/CurrentEdition.h"

#include "content/ApplicationProfile.h"
#include "content/ApplicationSettings.h"

namespace quiz {

CurrentEdition CurrentEdition::Read() {
    CurrentEdition edition;
    edition.questionsPerChapter = content::ApplicationProfile::DEFAULT_QUESTIONS_PER_CHAPTER;
    const content::ApplicationSettings* settings = content::ApplicationSettings::Instance();
    if (settings == nullptr) return edition;
    edition.appName = settings->appName;
    if (const auto profile = content::ApplicationProfile::Get(settings->appName))
        edition.questionsPerChapter = profile->questionsPerChapter;
    return edition;
}

}  // namespace quiz
