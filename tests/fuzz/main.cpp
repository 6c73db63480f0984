// Usage: tolva-fuzz --TARGET [LIBFUZZER FLAG...] CORPUS_DIRECTORY|INPUT_FILE

#include "engine/runtime/Random.h"
#include "engine/storage/Files.h"
#include "fuzz/Target.h"
#include "support/SpoiltJson.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

// The built-in mutation of libFuzzer, whose runtime defines it.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace {

using namespace Tolva;
using Engine::Json;

std::unique_ptr<Tests::Fuzz::Target> target;

std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Lists the value itself and then everything nested in it. The pointers hold only until a
// container changes, so Mutate makes a single change after gathering.
void Gather(Json& json, std::vector<Json*>& values) {
    values.push_back(&json);
    if (json.is_structured()) {
        for (Json& child : json) {
            Gather(child, values);
        }
    }
}

/// Changes one value and keeps the document well formed, which changing bytes seldom does.
void Mutate(Json& document, Engine::Random& random) {
    // The range must not be empty. The gathered values hold at least the document itself.
    const auto anyOf = [&random](auto& range) {
        return range.begin() + random.Range(0, static_cast<int>(range.size()));
    };
    std::vector<Json*> values;
    Gather(document, values);
    Json& value = **anyOf(values);
    // Three times in ten a number or a filled array skips its own branch and is replaced whole by
    // the last one.
    if (value.is_number() && random.Chance(0.7f)) {
        value = random.Range(-2, 16);
    } else if (value.is_array() && !value.empty() && random.Chance(0.7f)) {
        if (const auto element = anyOf(value); random.Chance(0.5f)) {
            value.erase(element);
        } else {
            value.push_back(Json(*element));
        }
    } else {
        const auto badValues = Tests::BadJsonValues();
        // Copied before it is assigned, since the chosen value may contain the one it replaces or
        // lie inside it.
        value = Json(random.Chance(0.5f) ? *anyOf(badValues) : **anyOf(values));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    const std::vector<std::string_view> words(*arguments, *arguments + *count);
    // Cuts off the two dashes, so "--deep-link" asks for "deep-link".
    target = Tests::Fuzz::MakeTarget(words.at(1).substr(2));
    // The game must end before the statics that it has made.
    std::atexit([] { target.reset(); });
    // A single input file as the last argument gets no seeds written.
    if (const std::filesystem::path corpus = words.back(); std::filesystem::is_directory(corpus)) {
        for (int number = 0; const std::string& seed : target->Seeds()) {
            Engine::WriteFileAtomically(corpus / fmt::format("seed-{}", ++number), seed);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Nothing catches an exception here, so it ends the process and libFuzzer records the input as
    // a crash.
    target->Run(TextOf(data, size));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
    Engine::Random random(seed);
    if (Json json = Json::parse(TextOf(data, size), nullptr, false); !json.is_discarded() && random.Chance(0.7f)) {
        Mutate(json, random);
        // Text that does not fit leaves the data untouched, and the bytes are mutated instead.
        if (const std::string text = Engine::ToText(json); text.size() <= capacity) {
            std::ranges::copy(text, data);
            return text.size();
        }
    }
    return LLVMFuzzerMutate(data, size, capacity);
}
