// quiz-app: the practice-test app of one edition, in a window, headless or
// driven by a script; --check runs the content check for authors,
// --summary prints what the edition loaded and --demo shows the engine's
// demo scene.
#include <cctype>
#include <iostream>
#include <memory>
#include <optional>

#include "app/AppRunner.h"
#include "app/AppSession.h"
#include "app/ContentSummary.h"
#include "app/EditionResources.h"
#include "app/EditionStore.h"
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

void PrintRecords(const std::vector<host::LogRecord>& records) {
    for (const host::LogRecord& record : records)
        std::cerr << host::Log::Prefix(record.level) << record.message << "\n";
}

// Startup failures end the run with the logged reason on stderr.
int CannotStart(const host::LogCapture& log, const char* what) {
    PrintRecords(log.Records());
    std::cerr << "quiz-app: cannot start: " << what << "\n";
    return 1;
}

void WarnOnOtherEdition(const app::Options& options, content::AppName named) {
    if (!options.editionGiven) return;
    std::string expected = options.edition;
    for (char& c : expected) c = c == '-' ? '_' : char(std::toupper(c));
    if (expected != content::ToString(named))
        host::Log::Warning("--edition " + options.edition + ", but the settings at " +
                           std::string(content::ApplicationSettings::PATH) + " name " +
                           std::string(content::ToString(named)) + ".");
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
    if (options->demo) return app::RunDemo(*options, std::cout);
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

    // Everything the run keeps, the content database included, on the heap:
    // in the browser the run goes on after main has returned.
    auto session = std::make_unique<app::AppSession>(*options);
    session->resources = resources;
    content::DatabaseManager& database = session->database;
    content::AppName edition{};
    {
        host::LogCapture log;
        const content::ApplicationSettings* settings = content::ApplicationSettings::Instance();
        if (settings == nullptr) return CannotStart(log, "the edition's settings are missing");
        edition = settings->appName;
        WarnOnOtherEdition(*options, edition);
        const auto profile = content::ApplicationProfile::Get(edition);
        if (!profile) return CannotStart(log, "the edition's profile is missing");

        database.databaseSettings = content::DatabaseSettings::Load(*resources);
        database.Awake();
        if (options->summary) {
            app::PrintContentSummary(std::cout, *root, *profile, database, log.Records());
            return 0;
        }
        // What went wrong while loading is shown; the app runs on what loaded.
        PrintRecords(log.Records());
    }
    session->UseStore(app::OpenPreferenceStore(edition, options->dataDir));
    return app::RunApp(std::move(session), content::DisplayName(edition), std::cout);
}
