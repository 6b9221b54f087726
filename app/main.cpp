// quiz-app: loads an edition's content. Until the screens exist it prints a
// summary of what it loaded; --check runs the content check for authors.
#include <cctype>
#include <iostream>
#include <memory>

#include "app/ContentSummary.h"
#include "app/EditionResources.h"
#include "app/Options.h"
#include "content/ApplicationProfile.h"
#include "content/ApplicationSettings.h"
#include "content/DatabaseManager.h"
#include "content/DatabaseSettings.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/io/Resources.h"
#include "tools/ContentCheck.h"

namespace {

// Startup failures end the run with the logged reason on stderr.
int CannotStart(const host::LogCapture& log, const char* what) {
    for (const host::LogRecord& record : log.Records())
        std::cerr << host::Log::Prefix(record.level) << record.message << "\n";
    std::cerr << "quiz-app: cannot start: " << what << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = app::ParseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "quiz-app: " << error << "\n" << app::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << app::Usage();
        return 0;
    }
    if (options->seed)
        host::Random::Seed(*options->seed);
    else
        host::Random::SeedFromSystem();

    const auto root = app::EditionResourcesRoot(*options);
    if (!root) return 1;
    auto resources = std::make_shared<host::Resources>(*root);
    host::Resources::SetCurrent(resources);

    if (options->check)
        return tools::PrintContentReport(tools::CheckContent(*resources), *root, std::cout);

    host::LogCapture log;
    const content::ApplicationSettings* settings = content::ApplicationSettings::Instance();
    if (settings == nullptr) return CannotStart(log, "the edition's settings are missing");
    if (options->editionGiven) {
        std::string expected = options->edition;
        for (char& c : expected) c = c == '-' ? '_' : char(std::toupper(c));
        if (expected != content::ToString(settings->appName))
            host::Log::Warning("--edition " + options->edition + ", but the settings at " +
                               std::string(content::ApplicationSettings::PATH) + " name " +
                               std::string(content::ToString(settings->appName)) + ".");
    }
    const auto profile = content::ApplicationProfile::Get(settings->appName);
    if (!profile) return CannotStart(log, "the edition's profile is missing");

    content::DatabaseManager database;
    database.databaseSettings = content::DatabaseSettings::Load(*resources);
    database.Awake();

    app::PrintContentSummary(std::cout, *root, *profile, database, log.Records());
    return 0;
}
