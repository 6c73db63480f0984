/*
 * Looks texts up by key in one merged table: the selected language's entries, with gaps filled
 * from the project locale. The constructor settles the language once. The table is then built by
 * whichever comes first, the awaited load on a worker or a look-up on the spot.
 */
#include "engine/text/Localization.h"

#include "engine/runtime/Json.h"
#include "engine/runtime/Waits.h"
#include "engine/text/LanguageTag.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

namespace Tolva::Engine {

namespace {

Localization::Table ReadWithFallback(const AssetFiles& files, const std::string& code) {
    Localization::Table table = Localization::ReadTable(files, code);
    if (code != Localization::ProjectLocale()) {
        // The merge takes over only the keys that the table lacks, so the selected language's text
        // wins.
        table.merge(Localization::ReadTable(files, Localization::ProjectLocale()));
    }
    return table;
}

} // namespace

Localization::Localization(AssetFiles assetFiles, std::string_view systemLocale) : files(std::move(assetFiles)) {
    if (const std::optional<LanguageTag> tag = LanguageTag::Parse(systemLocale)) {
        // The region is dropped and the case kept: "de-AT" looks for strings/de.
        selectedLocale = tag->language;
    }
    if (selectedLocale.empty() || !files.Exists("strings/" + selectedLocale)) {
        selectedLocale = ProjectLocale();
    }
}

Task<> Localization::LoadDefaultTableAsync() {
    if (!table) {
        // The worker gets copies of the files object and the code, so it does not touch this
        // object's members.
        auto reading = RunOnWorker([files = files, code = selectedLocale] { return ReadWithFallback(files, code); });
        table = co_await reading;
    }
}

Localization::Table Localization::ReadTable(const AssetFiles& files, const std::string& code) {
    Table table;
    for (const std::string& name : files.List("strings/" + code)) {
        const Json entries = files.ReadJson(fmt::format("strings/{}/{}", code, name));
        for (const auto& [key, text] : entries.items()) {
            // emplace leaves an entry that is already there and reports false, which is how a
            // repeat shows.
            if (!table.emplace(key, text.get<std::string>()).second) {
                throw std::runtime_error(fmt::format("strings/{}/{} repeats the key \"{}\"", code, name, key));
            }
        }
    }
    return table;
}

std::string Localization::Format(std::string_view key, fmt::format_args args) const {
    if (!table) {
        table = ReadWithFallback(files, selectedLocale);
    }
    const auto entry = table->find(key);
    if (entry == table->end()) {
        return std::string(key);
    }
    // Without arguments the text is taken as it stands, braces and all.
    return args.get(0) ? fmt::vformat(entry->second, args) : entry->second;
}

} // namespace Tolva::Engine
