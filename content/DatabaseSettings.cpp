/*
 * Load turns the settings asset into table references, checking only that each named text exists;
 * TableReference::Read fetches the text later, when DatabaseManager::Awake parses that table. A
 * bad member leaves just its own field empty.
 */
#include "content/DatabaseSettings.h"

#include "host/core/Log.h"
#include "host/io/Json.h"

namespace content {

std::optional<host::TextAsset> TableReference::Read() const {
    if (given) return given;
    if (!resources) return std::nullopt;
    return resources->LoadText(path);
}

std::shared_ptr<const DatabaseSettings> DatabaseSettings::Load(const host::Resources& resources,
                                                               std::string_view path) {
    const auto asset = resources.LoadAsset(path, TYPE);
    if (!asset) return nullptr;
    auto settings = std::make_shared<DatabaseSettings>();
    // One copy shared by the references, which outlive this call and so must not point at the
    // caller's object.
    const auto shared = std::make_shared<const host::Resources>(resources);
    // Pairs names with fields by index: Themes is MEMBERS[3], before Questions, and a swap would
    // parse a table as the wrong record type.
    std::pair<std::string_view, std::optional<TableReference>*> fields[] = {
        {MEMBERS[0], &settings->AnswersClosed}, {MEMBERS[1], &settings->AnswersOpen},
        {MEMBERS[2], &settings->Chapters},      {MEMBERS[3], &settings->Themes},
        {MEMBERS[4], &settings->Questions},     {OPTIONAL_MEMBERS[0], &settings->AnswersRefused}};
    for (const auto& [member, field] : fields) {
        bool wrongType = false;
        const auto tablePath = host::JsonString(asset->data, member, &wrongType);
        if (wrongType) {
            host::Log::Error(std::string(path) + ".json: member \"" + std::string(member) +
                             "\" is not a resource path.");
            continue;
        }
        // Not logged here; Awake reports an empty field, except AnswersRefused.
        if (!tablePath) continue;
        if (resources.HasText(*tablePath)) {
            field->emplace(shared, *tablePath);
            continue;
        }
        host::Log::Error(std::string(path) + ".json: member \"" + std::string(member) +
                         "\" names " + *tablePath + ", which does not exist.");
    }
    return settings;
}

}  // namespace content
