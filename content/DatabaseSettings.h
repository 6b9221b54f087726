#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "host/io/Resources.h"

namespace content {

// One table the settings name. Its text is read only when the manager loads
// it, so the read text lives just while its table is parsed, not for the run.
// A text given outright is kept as it is.
class TableReference {
public:
    TableReference(host::TextAsset text) : path(text.path), given(std::move(text)) {}
    TableReference(std::shared_ptr<const host::Resources> resources, std::string path)
        : path(std::move(path)), resources(std::move(resources)) {}

    std::string path;  // resource path, without extension ("Database/Themes")

    // The table's text; nothing when it cannot be read (logged).
    std::optional<host::TextAsset> Read() const;

private:
    std::shared_ptr<const host::Resources> resources;
    std::optional<host::TextAsset> given;
};

// The configuration asset that names the five content tables, and the optional
// ones. A table whose member is absent, or names no text resource, is missing.
struct DatabaseSettings {
    static constexpr std::string_view TYPE = "DatabaseSettings";
    // Where the scene's manager finds its settings.
    static constexpr std::string_view DEFAULT_PATH = "Database/DatabaseSettings";
    // The members, in field order.
    static constexpr std::array<std::string_view, 5> MEMBERS = {"AnswersClosed", "AnswersOpen",
                                                                "Chapters", "Themes", "Questions"};

    std::optional<TableReference> AnswersClosed;
    std::optional<TableReference> AnswersOpen;
    std::optional<TableReference> Chapters;
    std::optional<TableReference> Themes;
    std::optional<TableReference> Questions;

    // Tables an edition may leave out without a word: content written before
    // them has none. In field order after the five.
    static constexpr std::array<std::string_view, 1> OPTIONAL_MEMBERS = {"AnswersRefused"};
    std::optional<TableReference> AnswersRefused;

    // The settings asset at `path`, naming its tables; null when there is no
    // such asset. A member naming no text resource is logged.
    static std::shared_ptr<const DatabaseSettings> Load(const host::Resources& resources,
                                                        std::string_view path = DEFAULT_PATH);
};

}  // namespace content
