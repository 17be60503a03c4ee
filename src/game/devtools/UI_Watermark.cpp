#include "game/devtools/UI_Watermark.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/Engine.h"
#include "engine/assets/DataFolder.h"
#include "engine/types/Type.h"
#include "engine/ui/Text.h"
#include "game/devtools/GameplayTweaks.h"

namespace TVX {
namespace {

constexpr std::string_view kRevisionFile = "RevisionInfo.txt";
constexpr std::string_view kDefaultRevisionNumber = "1234567";
/// The default text form in which the file is written, and the one read first.
constexpr const char* kWrittenForm = "%Y-%m-%d %H:%M:%S";
constexpr const char* kReadForms[] = {kWrittenForm, "%m/%d/%Y %I:%M:%S %p", "%m/%d/%Y %I:%M %p", "%m/%d/%Y %H:%M"};

std::optional<std::tm> ParseDate(const std::string& line) {
    for (const char* form : kReadForms) {
        std::tm parsed{};
        std::istringstream stream(line);
        stream >> std::get_time(&parsed, form);
        if (!stream.fail()) return parsed;
    }
    return std::nullopt;
}

std::string Shown(const std::tm& date) {
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %I:%M %p", &date);
    return text;
}

} // namespace

std::optional<std::pair<std::tm, std::string>> ParseRevision(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string date;
    std::string number;
    std::getline(lines, date);
    std::getline(lines, number);
    if (!number.empty() && number.back() == '\r') number.pop_back();
    const std::optional<std::tm> parsed = ParseDate(date);
    if (!parsed) return std::nullopt;
    return std::pair{*parsed, number};
}

REGISTER_TYPE(UI_Watermark);

void UI_Watermark::Describe(Type<UI_Watermark>& type) {
    type.Field("_confidentiality", &UI_Watermark::_confidentiality)
        .Field("_text", &UI_Watermark::_text)
        .Method("ReadRevisionInfo", &UI_Watermark::ReadRevisionInfo)
        .Method("OutputRevisionText", &UI_Watermark::OutputRevisionText);
}

void UI_Watermark::Awake() {
    GetObject().KeepAcrossSceneLoads();
    GetObject().Destroy();
}

void UI_Watermark::Update() {
    if (!_text) return;
    const bool wanted = !GameplayTweaks::instance()->DisableWatermark;
    if (_text->IsEnabled() != wanted) _text->SetEnabled(wanted);
}

std::optional<std::string> UI_Watermark::RevisionText() const {
    const DataFolder& data = DataFolder::Get();
    if (!data.Has(kRevisionFile)) return std::nullopt;
    const auto revision = ParseRevision(data.Read(kRevisionFile));
    if (!revision) return std::nullopt;
    if (_confidentiality)
        return fmt::format("Confidential Build - [{}]\nFor evaluation purposes only", revision->second);
    return fmt::format("{}\nBuild Number: {}", Shown(revision->first), revision->second);
}

void UI_Watermark::ReadRevisionInfo() {
    const std::optional<std::string> text = RevisionText();
    if (!text) return GetObject().SetActive(false);
    if (const auto revision = ParseRevision(DataFolder::Get().Read(kRevisionFile))) {
        _dateTime = revision->first;
        _revisionNumber = revision->second;
    }
    if (_text) _text->SetText(*text);
}

void UI_Watermark::OutputRevisionText() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::filesystem::path file = engine::EngineOptions::ShippedData() / kRevisionFile;
    std::ofstream out(file, std::ios::trunc);
    out << std::put_time(&local, kWrittenForm) << '\n' << kDefaultRevisionNumber << '\n';
    if (!out) Log::Error("{} cannot be written", file.string());
}

} // namespace TVX
