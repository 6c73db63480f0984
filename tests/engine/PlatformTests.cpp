/*
 * Covers parts of the engine that take in outside data: asset files and translations, messages
 * between running instances, command line arguments, language tags, JSON and device settings, and
 * also the sound source. Tests of parsers walk a table of inputs with the expected result or
 * complaint beside each. Those of instances and assets use real sockets and files in the fixture's
 * temporary directory. Environment variables are shared by the whole process, so the locale test
 * saves and restores them.
 */
#include "engine/audio/AudioSource.h"
#include "engine/platform/DesktopSystem.h"
#include "engine/platform/DeviceSettings.h"
#include "engine/platform/Echo.h"
#include "engine/platform/LaunchRequest.h"
#include "engine/platform/SettingsSection.h"
#include "engine/platform/SingleInstance.h"
#include "engine/runtime/Lifecycle.h"
#include "engine/storage/Files.h"
#include "engine/text/LanguageTag.h"
#include "support/EngineTest.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <optional>

namespace Tolva::Engine {
namespace {

class Content : public Tests::EngineTest {
protected:
    void Write(const std::string& name, std::string_view text) const {
        std::filesystem::create_directories((files.Root() / name).parent_path());
        WriteFileAtomically(files.Root() / name, text);
    }

    const AssetFiles files{directory.Path() / "assets"};
};

TEST_F(Content, IsLoadedByAddressOnceForAllItsHoldersAndNeverFromOutsideTheAssets) {
    Write("addresses.json", R"({"greeting": "hello.txt", "escape": "../prefs.db"})");
    Write("hello.txt", "hello");
    Assets assets(files);
    std::atomic<int> loads = 0;
    assets.RegisterLoader<std::string>([&](const AssetFiles& from, const std::string& name) {
        ++loads;
        return std::make_shared<std::string>(from.Read(name));
    });

    auto held = Await(assets.LoadAsync<std::string>("greeting"));
    // The same pointer, not just an equal string: while held lives, the second request shares it.
    // After the reset nothing here holds the content, so the third request loads again and the
    // count ends at 2.
    EXPECT_EQ(Await(assets.LoadAsync<std::string>("greeting")), held);
    held.reset();
    EXPECT_EQ(*Await(assets.LoadAsync<std::string>("greeting")), "hello");
    EXPECT_EQ(loads, 2);

    // hello.txt is a file but no address, so the lookup fails with out_of_range. escape is an
    // address, but its path climbs out of the assets, which is refused with another error.
    EXPECT_THROW(Await(assets.LoadAsync<std::string>("hello.txt")), std::out_of_range);
    EXPECT_THROW(Await(assets.LoadAsync<std::string>("escape")), std::runtime_error);
}

TEST_F(Content, SpeaksTheSystemsLanguageAndFallsBackOnTheProjects) {
    Write("strings/en/a.json", R"({"level": "Level {0}", "only": "English {only}"})");
    Write("strings/de/a.json", R"({"level": "Stufe {0}"})");
    Localization german(files, "de-AT");
    Await(german.LoadDefaultTableAsync());

    // There is a table for de but none for de-AT, so the language alone decides. The key "only" is
    // absent in German and comes from English, its braces untouched as no argument is given; a key
    // that neither has is returned as its own text.
    EXPECT_EQ(german.Get("level", 3), "Stufe 3");
    EXPECT_EQ(german.Get("only"), "English {only}");
    EXPECT_EQ(german.Get("absent"), "absent");
    EXPECT_EQ(Localization(files, "fi-FI").Get("level", 3), "Level 3");
}

using Instances = Tests::EngineTest;

TEST_F(Instances, PassOnTheLinksOfLaterLaunchesAndCountWhatIsNoLink) {
    const std::filesystem::path data = directory.Path() / "instance";
    std::optional<SingleInstance> first(std::in_place, data);
    const SingleInstance later(data);
    ASSERT_TRUE(first->IsFirst());
    ASSERT_FALSE(later.IsFirst());

    for (const std::string junk : {"no link at all", "\xff\xfe", "::", "tolva:"}) {
        later.HandOver(junk);
    }
    later.HandOver("tolva://servicemenu/EnableMenu");
    EXPECT_EQ(first->Receive(), LaunchRequest{"tolva://servicemenu/EnableMenu"});
    later.HandOver("");
    later.HandOver(std::string(3, '\0'));
    const LaunchRequest notification{.link = "", .notificationId = 7};
    later.HandOver(notification.ToMessages().back());
    // An empty message is a plain launch and yields an empty request; the three zero bytes are
    // junk and are passed over.
    EXPECT_EQ(first->Receive(), LaunchRequest{});
    EXPECT_EQ(first->Receive(), notification) << "the part of a request that names a notification is no junk";
    EXPECT_EQ(first->Receive(), std::nullopt);
    first.reset();

    // Junk adds up to five messages, the four above and the zero bytes, and the log accounts for
    // them as 1 + 4. The first instance is ended beforehand, so a count given on ending is
    // included.
    EXPECT_THAT(TakeLog(Severity::Warning),
                testing::ElementsAre(testing::HasSubstr("dropped 1 message on " + (data / "links.socket").string()),
                                     testing::HasSubstr("dropped 4 messages")));
}

TEST_F(Instances, ReplaceOnlyASocketLeftUnderTheSocketsName) {
    const std::filesystem::path outside = directory.Path() / "outside.txt";
    WriteFileAtomically(outside, "the player's");
    const struct {
        const char* complaint;
        std::function<void(const std::filesystem::path&)> put;
    } cases[] = {
        {"links.socket is a plain file", [](const auto& at) { WriteFileAtomically(at, "the player's"); }},
        {"links.socket is a pipe", [](const auto& at) { mkfifo(at.c_str(), 0600); }},
        {"links.socket is a link", [&](const auto& at) { std::filesystem::create_symlink(outside, at); }},
    };
    for (const auto& [complaint, put] : cases) {
        SCOPED_TRACE(complaint);
        const std::filesystem::path data = directory.Path() / complaint;
        std::filesystem::create_directories(data);
        put(data / "links.socket");
        EXPECT_THAT([&] { SingleInstance{data}; },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(data / "links.socket")));
    }
    EXPECT_EQ(ReadFile(outside), "the player's");

    // One that a killed game left behind is replaced.
    const std::filesystem::path data = directory.Path() / "killed";
    std::filesystem::create_directories(data);
    const FileDescriptor left(socket(AF_UNIX, SOCK_DGRAM, 0));
    sockaddr_un address{AF_UNIX, {}};
    const std::string path = (data / "links.socket").string();
    // copy adds no terminator. One byte of the zeroed array is held back, so even a path cut to
    // fit ends in a zero.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(left.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_TRUE(SingleInstance(data).IsFirst());
}

TEST(AudioSources, PlayOnUnheardWhileMutedAndResumeWhereTheyPaused) {
    SilentAudioDevice device;
    AudioSource source(device, {.volume = 0.5f, .loop = true});
    source.SetClip(AudioClip{"music.wav"});
    source.Play();

    source.SetMuted(true);
    source.PlayOneShot({"tick.wav"});
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(device.History().at(0).volume + device.History().at(1).volume, 0.0f);

    source.SetMuted(false);
    source.Pause();
    EXPECT_TRUE(device.History().at(0).paused);
    source.Play();
    // Still two entries: Play after Pause carries on with the paused sound, where a new start
    // would have added a third.
    EXPECT_EQ(device.History().size(), 2U);
    EXPECT_FALSE(device.History().at(0).paused);
    EXPECT_EQ(device.History().at(0).volume, 0.5f);
}

TEST(Json, RefusesHostileText) {
    // Nesting this deep would exhaust the stack of a parser that recurses without a limit, so it
    // has to end in an exception.
    EXPECT_THROW(ParseJson(std::string(100'000, '[') + std::string(100'000, ']')), std::runtime_error);
    EXPECT_THROW(ParseJson("1e999"), std::runtime_error);
    // The first is one more than the largest 32-bit int; the others are not whole numbers in JSON.
    for (const char* text : {"2147483648", "1.5", "\"1\"", "null"}) {
        EXPECT_THROW(ToInt(ParseJson(text)), std::runtime_error) << text;
    }
}

TEST(Echoes, QuoteAnArgumentOnOneShortLineWithoutSplittingACharacter) {
    const std::string eighty(80, 'x');
    // The limit is 80 characters, not bytes: 79 x and the first é make 80 characters in 81 bytes
    // and are kept whole, while the second é is the 81st and gives way to the dots.
    const struct {
        std::string input;
        std::string echo;
    } cases[] = {
        {"--size", "--size"},
        {eighty, eighty},
        {eighty + "y", eighty + "..."},
        {std::string(79, 'x') + "\u00e9\u00e9", std::string(79, 'x') + "\u00e9..."}, // Two bytes each.
        {"a\nb\tc\x7f", "a?b?c?"},
        // A byte that is no part of a whole character is one character, shown as '?', as is a control of the C1 set.
        {std::string(5000, '\x80'), std::string(80, '?') + "..."},
        {"a\xC3(b\xC3", "a?(b?"},
        {"\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80", "?????????"}, // Too long a form, a surrogate, past U+10FFFF.
        {"\xC2\x9B"
         "31m\xF0\x9F\x98\x80",
         "?31m\xF0\x9F\x98\x80"},
    };
    // The nine question marks stand for 2 + 3 + 4 bytes, one for each byte of three forms that
    // UTF-8 forbids. C2 9B is a whole character and so becomes a single mark. After a stray C3 the
    // bracket is kept, since it does not belong to the sequence.
    for (const auto& [input, echo] : cases) {
        EXPECT_EQ(Echo(input), echo) << input;
    }

    const std::string huge(5000, '9');
    const std::string flag = "--notification=" + huge;
    const char* arguments[] = {"tolva", "--size", huge.c_str(), flag.c_str(), "9"};
    // The flag has 15 characters before its value, which leaves 80 - 15 = 65 nines. Its value is
    // itself another argument, and the argument 9 occurs throughout, so the longest match has to
    // win or the flag would be cut in the wrong place.
    EXPECT_EQ(EchoingArguments(fmt::format("--size: {} is not WxH; {} either; nor {}", huge, huge, flag), arguments),
              fmt::format("--size: {0}... is not WxH; {0}... either; nor --notification={1}...", std::string(80, '9'),
                          std::string(65, '9')));
}

TEST(LaunchRequests, TravelAsMessagesThatAnOlderGameReadsForTheLink) {
    using namespace std::string_literals;
    struct Case {
        LaunchRequest request;
        std::vector<std::string> messages;
    };
    // The link travels as a message of its own and comes first; a notification follows in a
    // message that starts with a zero byte. The s suffix keeps that byte, where a C string would
    // end at it.
    const Case cases[] = {
        {{}, {""}},
        {{"scheme://ServiceMenu/enableMenu"}, {"scheme://ServiceMenu/enableMenu"}},
        {{"", 7}, {"\0notification 7"s}},
        {{"scheme://a", -2}, {"scheme://a", "\0notification -2"s}},
    };
    for (const auto& [request, messages] : cases) {
        EXPECT_EQ(request.ToMessages(), messages) << request.link;
        Lifecycle lifecycle;
        std::vector<std::string> links;
        std::vector<int> notifications;
        const auto linking = lifecycle.DeepLinkActivated().Subscribe([&](const std::string& l) { links.push_back(l); });
        const auto opening = lifecycle.NotificationOpened().Subscribe([&](int id) { notifications.push_back(id); });
        for (const std::string& message : messages) {
            LaunchRequest::FromMessage(message).value().DeliverTo(lifecycle);
        }
        EXPECT_EQ(links, request.link.empty() ? std::vector<std::string>{} : std::vector{request.link});
        EXPECT_EQ(notifications, request.notificationId ? std::vector{*request.notificationId} : std::vector<int>{});
    }
    // From a newer game, damaged, or no link: nothing is asked.
    for (const std::string& message : {"\0notification"s, "\0notification 7x"s, "\0notification 99999999999"s,
                                       "\0theme dark"s, "no link at all"s, "::"s}) {
        // Among these, 7x has something after the number and 99999999999 does not fit an int.
        EXPECT_EQ(LaunchRequest::FromMessage(message), std::nullopt) << message;
    }
}

TEST(LanguageTags, GiveTheirLanguageAndTheirLastSubtagAsTheRegion) {
    // The script Hant is skipped, as the last subtag gives the region. Austria12 has nine
    // characters, one more than a subtag may have.
    const struct {
        const char* text;
        std::optional<LanguageTag> tag;
    } cases[] = {
        {"de", LanguageTag{"de", ""}},
        {"de-AT", LanguageTag{"de", "AT"}},
        {"es-419", LanguageTag{"es", "419"}},
        {"zh-Hant-TW", LanguageTag{"zh", "TW"}},
        {"de_AT", std::nullopt},
        {"1e-AT", std::nullopt},
        {"de-Austria12", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, tag] : cases) {
        EXPECT_EQ(LanguageTag::Parse(text), tag) << text;
    }
}

TEST(SystemLocale, IsALanguageTagWhateverTheEnvironmentSays) {
    // The encoding and the modifier are cut off, and a region that is empty or not ASCII is
    // dropped while the language stays. Anything without a language in the expected form becomes
    // en-US, even de-AT, whose hyphen is not how a POSIX locale is written.
    const struct {
        const char* lang;
        const char* locale;
    } cases[] = {
        {"de_DE.UTF-8", "de-DE"}, {"de_AT", "de-AT"}, {"pt_BR", "pt-BR"},
        {"sr_RS@latin", "sr-RS"}, {"de_", "de"},      {"de_\xc3\x96", "de"},
        {"C", "en-US"},           {"POSIX", "en-US"}, {"", "en-US"},
        {"de-AT", "en-US"},       {"x", "en-US"},     {"g!", "en-US"},
    };
    // The first three take precedence over LANG, so a value from the tester's own session could
    // hide the cases.
    const char* const variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved;
    for (const char* variable : variables) {
        const char* value = std::getenv(variable);
        // Copied, as the pointer from getenv may not outlive the next change of the environment.
        // Unset is kept apart from empty so that each variable can be restored exactly.
        saved.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        unsetenv(variable);
    }
    for (const auto& [lang, locale] : cases) {
        setenv("LANG", lang, 1);
        EXPECT_EQ(SystemLocale(), locale) << lang;
        // Whatever the system gives, the strings, the decimal mark and the region read a tag.
        EXPECT_TRUE(LanguageTag::Parse(SystemLocale())) << lang;
    }
    for (std::size_t index = 0; index < saved.size(); ++index) {
        if (saved[index]) {
            setenv(variables[index], saved[index]->c_str(), 1);
        } else {
            unsetenv(variables[index]);
        }
    }
}

TEST(DeviceSettings, TakeTagsZonesAndEdgesThatLeaveAGameAndNameTheKeyOfAnyOther) {
    // Zone names may have several parts and a sign, but a leading slash or colon, an empty part, a
    // climbing one and a trailing space are refused. The locale with a zero byte is given its
    // length 5, as a C string would end after a valid en.
    const struct {
        Json device;
        const char* complaint; // Empty when the settings are taken.
    } cases[] = {
        {{{"locale", "de"}}, ""},
        {{{"locale", "es-419"}}, ""},
        {{{"locale", "zh-Hant-TW"}}, ""},
        {{{"locale", "d"}}, "locale"},
        {{{"locale", "de_AT"}}, "locale"},
        {{{"locale", "de-"}}, "locale"},
        {{{"locale", "-AT"}}, "locale"},
        {{{"locale", ""}}, "locale"},
        {{{"locale", std::string("en\0US", 5)}}, "locale"},
        {{{"time_zone", "UTC"}}, ""},
        {{{"time_zone", "America/Argentina/Buenos_Aires"}}, ""},
        {{{"time_zone", "Etc/GMT+5"}}, ""},
        {{{"time_zone", "/etc/localtime"}}, "time_zone"},
        {{{"time_zone", "Europe/../../etc/passwd"}}, "time_zone"},
        {{{"time_zone", "Europe//Madrid"}}, "time_zone"},
        {{{"time_zone", ":Europe/Madrid"}}, "time_zone"},
        {{{"time_zone", "Europe/Madrid "}}, "time_zone"},
        {{{"time_zone", ""}}, "time_zone"},
        {{{"safe_area", {{"top", 48}, {"bottom", 0}}}}, ""},
        {{{"safe_area", {{"right", 8192.5}}}}, "safe_area.right"},
        {{{"safe_area", {{"bottom", -0.5}}}}, "safe_area.bottom"},
    };
    for (const auto& setting : cases) {
        if (*setting.complaint == '\0') {
            EXPECT_NO_THROW(SettingsSection::Parse<DeviceSettings>(setting.device)) << setting.device;
        } else {
            EXPECT_THAT([&] { SettingsSection::Parse<DeviceSettings>(setting.device); },
                        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(setting.complaint)))
                << setting.device;
        }
    }
}

TEST(DeviceSettings, KeepTheSafeAreaWithinTheWindow) {
    DeviceSettings::SafeArea area;
    area.top = 100.0f;
    area.bottom = 100.0f;
    // 100 + 100 leaves one of 201 rows, which is enough; of 200 it leaves none. Below, the left
    // edge alone takes all 540 columns, while the height would do.
    EXPECT_NO_THROW(area.CheckFits({540, 201}));
    EXPECT_THROW(area.CheckFits({540, 200}), std::runtime_error);
    area.left = 540.0f;
    EXPECT_THROW(area.CheckFits({540, 1080}), std::runtime_error);
}

TEST(SettingsSection, WaitsNoLongerThanAnHour) {
    struct Wait {
        double latency = 0.0;
        void Read(SettingsSection& section) { section.ReadSeconds("latency", latency); }
    };
    EXPECT_EQ(SettingsSection::Parse<Wait>(Json{{"latency", 3600}}).latency, 3600.0);
    // 3600 itself is taken above; a thousandth more is refused, as is a thousandth below zero.
    for (const double latency : {-0.001, 3600.001, 1e9}) {
        EXPECT_THAT(
            [&] {
                SettingsSection::Parse<Wait>(Json{{"latency", latency}});
            },
            testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("\"latency\" must be from 0 to 3600")))
            << latency;
    }
}

} // namespace
} // namespace Tolva::Engine
