#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "host/io/Resources.h"

namespace content {

// The configuration asset that names the five content tables. A table whose
// member is absent, or names no text resource, is missing.
struct DatabaseSettings {
    static constexpr std::string_view TYPE = "DatabaseSettings";
    // Where the scene's manager finds its settings.
    static constexpr std::string_view DEFAULT_PATH = "Database/DatabaseSettings";
    // The members, in field order.
    static constexpr std::array<std::string_view, 5> MEMBERS = {"AnswersClosed", "AnswersOpen",
                                                                "Chapters", "Themes", "Questions"};

    std::optional<host::TextAsset> AnswersClosed;
    std::optional<host::TextAsset> AnswersOpen;
    std::optional<host::TextAsset> Chapters;
    std::optional<host::TextAsset> Themes;
    std::optional<host::TextAsset> Questions;

    // The settings asset at `path` with its tables read; null when there is
    // no such asset. A member naming no text resource is logged.
    static std::shared_ptr<const DatabaseSettings> Load(const host::Resources& resources,
                                                        std::string_view path = DEFAULT_PATH);
};

}  // namespace content
