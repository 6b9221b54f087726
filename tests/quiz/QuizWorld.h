#pragma once

#include <filesystem>
#include <memory>

#include "host/io/PreferenceStore.h"
#include "tests/support/EditionFixture.h"

// What the quiz engine runs against: the edition fixture with its preference
// store on a temporary data folder, so a test can restart it.
class QuizWorld : public testsupport::EditionFixture {
protected:
    void SetUp() override {
        EditionFixture::SetUp();
        RestartStore();
    }

    // A new store object on the same data folder, as after a restart.
    void RestartStore() {
        registeredStore.Replace(std::make_unique<host::PreferenceStore>(
            host::PreferenceStore::FileFor(temp / "data", "norda")));
    }

    content::QuestionEntry& Question(std::size_t i) { return *db.QuestionEntries().at(i); }
};
