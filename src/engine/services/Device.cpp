/*
 * Gathers facts about the machine from SDL, uname, the time zone data and small text files. Most
 * answers are worked out anew on each call; the unique id is the exception, being read back from
 * the user folder once it has been stored. Where a source has no answer, the functions mostly fall
 * back to a substitute instead of failing.
 */
#include "engine/services/Device.h"

#include <ctime>
#include <random>
#include <system_error>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace engine::Device {
namespace {

/// The first whose code begins the locale holds.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"zh-TW", "ChineseTraditional"},
    {"zh-HK", "ChineseTraditional"},
    {"zh-MO", "ChineseTraditional"},
    {"zh-Hant", "ChineseTraditional"},
    {"zh", "ChineseSimplified"},
    {"en", "English"},
    {"fr", "French"},
    {"de", "German"},
    {"it", "Italian"},
    {"es", "Spanish"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
};

utsname System() {
    // Zeroed first, so the fields are empty strings if uname fails.
    utsname system{};
    uname(&system);
    return system;
}

// A missing or unreadable file counts as empty, so callers need just one test. Trimming removes
// the line break at the end.
std::string TextOrEmpty(const std::filesystem::path& file) {
    try {
        return std::string(Trim(ReadFile(file)));
    } catch (const std::system_error&) {
        return {};
    }
}

} // namespace

std::string UniqueId(const std::filesystem::path& userFolder) {
    const std::filesystem::path file = userFolder / "device-id";
    std::string id = TextOrEmpty(file);
    if (!id.empty()) return id;
    std::random_device random;
    // Four 32-bit numbers, each padded to eight hexadecimal digits, always give 32 characters.
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    try {
        WriteFileAtomically(file, id);
    } catch (const std::system_error& error) {
        // The id still serves this call, but the next call will make a different one.
        Log::Warning("The device id cannot be stored: {}", error.what());
    }
    return id;
}

std::string Model() {
    const std::string product = TextOrEmpty("/sys/class/dmi/id/product_name");
    // Without a product name the answer is the processor architecture, such as "x86_64".
    return product.empty() ? System().machine : product;
}

std::string Name() {
    return System().nodename;
}

std::string OperatingSystem() {
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.release);
}

std::string TimeZone() {
    tzset();
    return tzname[0];
}

std::string Locale() {
    SDL_Locale* preferred = SDL_GetPreferredLocales();
    std::string name = "en-US";
    // SDL lists the preferred locales best first, so the first entry is enough. "C" is the POSIX
    // default and names no language.
    if (preferred && preferred->language && std::string_view(preferred->language) != "C") {
        name = preferred->country ? fmt::format("{}-{}", preferred->language, preferred->country) : preferred->language;
    }
    // The list and its texts are one allocation, and they are in use until the name has been
    // built.
    SDL_free(preferred);
    return name;
}

std::string_view LanguageOf(std::string_view locale) {
    for (const auto& [code, language] : kLanguages) {
        // The code must end where a part of the locale ends: "en-US" matches "en", but "eng" does
        // not. "zh-Hant-HK" stops at "zh-Hant", while "zh-CN" passes the longer codes and reaches
        // "zh", which must therefore stay below them.
        if (locale.starts_with(code) && (locale.size() == code.size() || locale[code.size()] == '-')) return language;
    }
    return "Unknown";
}

std::string_view SystemLanguage() {
    // The temporary locale may go, because the result points to constant text.
    return LanguageOf(Locale());
}

} // namespace engine::Device
