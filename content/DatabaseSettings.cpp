#include "content/DatabaseSettings.h"

#include "host/core/Log.h"
#include "host/io/Json.h"

namespace content {

std::optional<host::TextAsset> TableReference::Read() const {
    if (given) return given;
    if (!resources) return std::nullopt;
    return resources->LoadText(path);
}

std::unique_ptr<host::WholeFile> TableReference::ReadFile() const {
    if (given || !resources) return nullptr;
    return resources->LoadTextFile(path);
}

std::shared_ptr<const DatabaseSettings> DatabaseSettings::Load(const host::Resources& resources,
                                                               std::string_view path) {
    const auto asset = resources.LoadAsset(path, TYPE);
    if (!asset) return nullptr;
    auto settings = std::make_shared<DatabaseSettings>();
    const auto shared = std::make_shared<const host::Resources>(resources);
    std::optional<TableReference>* fields[] = {&settings->AnswersClosed, &settings->AnswersOpen,
                                               &settings->Chapters, &settings->Themes,
                                               &settings->Questions};
    for (std::size_t i = 0; i < MEMBERS.size(); ++i) {
        bool wrongType = false;
        const auto tablePath = host::JsonString(asset->data, MEMBERS[i], &wrongType);
        if (wrongType) {
            host::Log::Error(std::string(path) + ".json: member \"" + std::string(MEMBERS[i]) +
                             "\" is not a resource path.");
            continue;
        }
        if (!tablePath) continue;
        if (resources.HasText(*tablePath)) {
            fields[i]->emplace(shared, *tablePath);
            continue;
        }
        host::Log::Error(std::string(path) + ".json: member \"" + std::string(MEMBERS[i]) +
                         "\" names " + *tablePath + ", which does not exist.");
    }
    return settings;
}

}  // namespace content
