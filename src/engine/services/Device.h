#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Facts about the machine and its user's settings.
namespace engine::Device {

/// A random id made on first use and kept in the user folder; it tells nothing about the machine.
std::string UniqueId(const std::filesystem::path& userFolder);
std::string Model();
std::string Name();
std::string OperatingSystem();
/// The short name of the local zone's standard time, such as "CET".
std::string TimeZone();

/// Such as "en-US", which is also the answer when the user has chosen none.
std::string Locale();
/// The language of a locale by its English name: "French", "ChineseSimplified", "ChineseTraditional", or "Unknown".
std::string_view LanguageOf(std::string_view locale);
std::string_view SystemLanguage();

} // namespace engine::Device
