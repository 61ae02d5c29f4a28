#include "Settings.h"

#include "AssistMarks.h"
#include "FullNames.h"
#include "HiScoreBytes.h"

#include <algorithm>
#include <array>

namespace vostral {

namespace {

std::string ReadStringOr(TRegistry& registry, std::string_view name, std::string_view fallback) {
    return registry.ValueExists(name) ? registry.ReadString(name) : std::string(fallback);
}

void ReadIntegerIfThere(TRegistry& registry, std::string_view name, std::int32_t& value) {
    if (registry.ValueExists(name)) value = registry.ReadInteger(name);
}

// The day's games' table is a diary beside the record: a value that is missing, of another
// type or too long costs that table alone, never the record or the settings.
TDailyTable ReadDailyTable(TRegistry& registry) {
    if (!registry.ValueExists(DailyValue)) return {};
    try {
        TDailyImage image{};
        const std::size_t length = registry.ReadBinaryData(DailyValue, image);
        return DecodeDailyTable(std::span(image).first(length));
    } catch (const ERegistryException&) {
        return {};
    }
}

// A side value of the record ("ScoreNames", "ScoreAssists") into image; its length, 0 for a
// value that is missing, of another type or too long: then it gives the rows nothing.
std::size_t ReadSideValue(TRegistry& registry, std::string_view name,
                          std::span<std::uint8_t> image) {
    try {
        if (registry.ValueExists(name)) return registry.ReadBinaryData(name, image);
    } catch (const ERegistryException&) {}
    return 0;
}

// A record that has nothing for a side value (its image is the version byte alone) is written
// as an older version wrote it; once the value is there, it follows the record.
void WriteSideValue(TRegistry& registry, std::string_view name,
                    std::span<const std::uint8_t> image) {
    if (image.size() > 1 || registry.ValueExists(name)) registry.WriteBinaryData(name, image);
}

// A statistic that is missing, of another type or negative (a hand-edited or damaged file)
// counts from zero again.
std::int32_t ReadCount(TRegistry& registry, std::string_view name) {
    try {
        if (!registry.ValueExists(name)) return 0;
        return std::max(registry.ReadInteger(name), 0);
    } catch (const ERegistryException&) {
        return 0;
    }
}

// An option of another type (a hand-edited file) costs that option alone. One that is there
// marks the options as kept.
std::int32_t ReadOption(TRegistry& registry, std::string_view name, std::int32_t fallback,
                        TOptions& options) {
    try {
        if (!registry.ValueExists(name)) return fallback;
        options.Kept = true;
        return registry.ReadInteger(name);
    } catch (const ERegistryException&) {
        return fallback;
    }
}

// The options under the key already open.
TOptions ReadOptions(TRegistry& registry) {
    TOptions options;
    options.MusicVolume =
        ClampVolume(ReadOption(registry, "MusicVolume", TOptions::MaxVolume, options));
    options.EffectsVolume =
        ClampVolume(ReadOption(registry, "EffectsVolume", TOptions::MaxVolume, options));
    options.Muted = ReadOption(registry, "Mute", 0, options) != 0;
    options.FullScreen = ReadOption(registry, "FullScreen", 0, options) != 0;
    options.HighContrast = ReadOption(registry, "HighContrast", 0, options) != 0;
    return options;
}

void WriteOptions(TRegistry& registry, const TOptions& options) {
    registry.OpenKey(OptionKey, true);
    registry.WriteInteger("MusicVolume", ClampVolume(options.MusicVolume));
    registry.WriteInteger("EffectsVolume", ClampVolume(options.EffectsVolume));
    registry.WriteInteger("Mute", options.Muted ? 1 : 0);
    registry.WriteInteger("FullScreen", options.FullScreen ? 1 : 0);
    registry.WriteInteger("HighContrast", options.HighContrast ? 1 : 0);
}

// A handling value that is missing or of another type is none kept: the front ends take the
// default for it.
THandlingSettings ReadHandling(TRegistry& registry) {
    THandlingSettings handling;
    if (!registry.OpenKey(HandlingKey, false)) return handling;
    const auto integer = [&](std::string_view name) -> std::int32_t {
        try {
            return registry.ValueExists(name) ? registry.ReadInteger(name) : 0;
        } catch (const ERegistryException&) {
            return 0;
        }
    };
    const auto text = [&](std::string_view name) -> std::string {
        try {
            return registry.ValueExists(name) ? registry.ReadString(name) : std::string();
        } catch (const ERegistryException&) {
            return {};
        }
    };
    handling.RepeatDelayMs = integer("RepeatDelay");
    handling.RepeatIntervalMs = integer("RepeatInterval");
    handling.Keys = text("Keys");
    handling.PadButtons = text("PadButtons");
    return handling;
}

void WriteHandling(TRegistry& registry, const THandlingSettings& handling) {
    registry.OpenKey(HandlingKey, true);
    registry.WriteInteger("RepeatDelay", handling.RepeatDelayMs);
    registry.WriteInteger("RepeatInterval", handling.RepeatIntervalMs);
    registry.WriteString("Keys", handling.Keys);
    registry.WriteString("PadButtons", handling.PadButtons);
}

std::string CapturedValue(std::size_t kind) {
    if (kind == static_cast<std::size_t>(ObstructionCaptures)) return "CapturedJama";
    return "Captured" + std::string(1, static_cast<char>('0' + kind / 10)) +
           static_cast<char>('0' + kind % 10);
}

} // namespace

TStatistics ReadStatistics(TRegistry& registry) {
    TStatistics statistics;
    if (!registry.OpenKey(StatisticsKey, false)) return statistics;
    statistics.Games = ReadCount(registry, "Games");
    statistics.PlaySeconds = ReadCount(registry, "PlayTime");
    statistics.BestScore = ReadCount(registry, "BestScore");
    statistics.LongestChain = ReadCount(registry, "LongestChain");
    for (std::size_t kind = 0; kind < statistics.Captures.size(); ++kind)
        statistics.Captures[kind] = ReadCount(registry, CapturedValue(kind));
    return statistics;
}

TStatistics AddStatistics(TRegistry& registry, const TStatistics& more) {
    TStatistics statistics = ReadStatistics(registry);
    AddStatistics(statistics, more);
    registry.OpenKey(StatisticsKey, true);
    registry.WriteInteger("Games", statistics.Games);
    registry.WriteInteger("PlayTime", statistics.PlaySeconds);
    registry.WriteInteger("BestScore", statistics.BestScore);
    registry.WriteInteger("LongestChain", statistics.LongestChain);
    for (std::size_t kind = 0; kind < statistics.Captures.size(); ++kind)
        registry.WriteInteger(CapturedValue(kind), statistics.Captures[kind]);
    registry.Release();
    return statistics;
}

void LoadSettings(TRegistry& registry, TSettings& settings, THiScore& hiScore) {
    // A key that cannot be opened has no values to read: its defaults apply.
    const bool pictures = registry.OpenKey(PictureKey, true);
    settings.MainPicture = pictures ? ReadStringOr(registry, "Main", "Shogi.bmp") : "Shogi.bmp";
    settings.BoardPicture = pictures ? ReadStringOr(registry, "Board", "Board.bmp") : "Board.bmp";

    settings.Form = TFormBounds{};
    if (registry.OpenKey(FormKey, false)) {
        settings.Form.Stored = true;
        ReadIntegerIfThere(registry, "Left", settings.Form.Left);
        ReadIntegerIfThere(registry, "Top", settings.Form.Top);
        ReadIntegerIfThere(registry, "Width", settings.Form.Width);
        ReadIntegerIfThere(registry, "Height", settings.Form.Height);
    }

    settings.Language.clear();
    settings.Options = TOptions{};
    settings.Assists = 0;
    settings.LessonOffered = false;
    if (registry.OpenKey(OptionKey, false)) {
        settings.Language = ReadStringOr(registry, "Language", "");
        settings.Options = ReadOptions(registry);
        // A value of another type is a hand-edited file: the assists stay off.
        try {
            ReadIntegerIfThere(registry, AssistsValue, settings.Assists);
        } catch (const ERegistryException&) {
            settings.Assists = 0;
        }
        // A value of another type was still written by someone: the lesson was offered.
        try {
            std::int32_t lesson = 0;
            ReadIntegerIfThere(registry, LessonValue, lesson);
            settings.LessonOffered = lesson != 0;
        } catch (const ERegistryException&) {
            settings.LessonOffered = true;
        }
    }
    settings.Handling = ReadHandling(registry);

    if (!ReadHiScore(registry, hiScore)) ClearHiScore(hiScore);
    registry.Release();
}

void WriteHiScore(TRegistry& registry, const THiScore& hiScore) {
    registry.OpenKey(ScoreKey, true);
    registry.WriteBinaryData("Score", EncodeHiScore(hiScore));
    TFullNamesImage names{};
    WriteSideValue(registry, FullNamesValue,
                   std::span(names.data(), EncodeFullNames(hiScore, names)));
    TAssistMarksImage marks{};
    WriteSideValue(registry, AssistMarksValue,
                   std::span(marks.data(), EncodeAssistMarks(hiScore, marks)));
    // A player who never played the day's game has no such value: the file stays as an older
    // version writes it. A table once kept never empties again.
    if (hiScore.Daily.Count == 0) return;
    TDailyImage daily{};
    const std::size_t length = EncodeDailyTable(hiScore.Daily, daily);
    registry.WriteBinaryData(DailyValue, std::span(daily).first(length));
}

bool ReadHiScore(TRegistry& registry, THiScore& hiScore) {
    if (!registry.OpenKey(ScoreKey, true) || !registry.ValueExists("Score")) return false;
    // A short value fills the record from its start; what it does not reach stays as a fresh
    // record holds it: integers and dates 0, names empty.
    THiScoreImage image{};
    registry.ReadBinaryData("Score", image);
    hiScore = DecodeHiScore(image);
    hiScore.Daily = ReadDailyTable(registry);
    TFullNamesImage names{};
    AttachFullNames(hiScore,
                    std::span(names.data(), ReadSideValue(registry, FullNamesValue, names)));
    TAssistMarksImage marks{};
    AttachAssistMarks(hiScore,
                      std::span(marks.data(), ReadSideValue(registry, AssistMarksValue, marks)));
    return true;
}

void SaveSettings(TRegistry& registry, const TSettings& settings, const THiScore& hiScore) {
    registry.OpenKey(PictureKey, true);
    registry.WriteString("Main", settings.MainPicture);
    registry.WriteString("Board", settings.BoardPicture);
    registry.OpenKey(FormKey, true);
    registry.WriteInteger("Left", settings.Form.Left);
    registry.WriteInteger("Top", settings.Form.Top);
    registry.WriteInteger("Width", settings.Form.Width);
    registry.WriteInteger("Height", settings.Form.Height);
    if (!settings.Language.empty()) {
        registry.OpenKey(OptionKey, true);
        registry.WriteString("Language", settings.Language);
    }
    if (settings.Options.Kept) WriteOptions(registry, settings.Options);
    if (settings.Assists != 0 ||
        (registry.OpenKey(OptionKey, false) && registry.ValueExists(AssistsValue))) {
        registry.OpenKey(OptionKey, true);
        registry.WriteInteger(AssistsValue, settings.Assists);
    }
    // Never written back as not offered: another window may have offered it meanwhile.
    if (settings.LessonOffered) {
        registry.OpenKey(OptionKey, true);
        registry.WriteInteger(LessonValue, 1);
    }
    if (settings.Handling.Chosen()) WriteHandling(registry, settings.Handling);
    WriteHiScore(registry, hiScore);
    registry.Release();
}

void SaveLanguage(TRegistry& registry, std::string_view language) {
    registry.OpenKey(OptionKey, true);
    registry.WriteString("Language", std::string(language));
    registry.Release();
}

void SaveAssists(TRegistry& registry, std::int32_t assists) {
    registry.OpenKey(OptionKey, true);
    registry.WriteInteger(AssistsValue, assists);
    registry.Release();
}

void SaveOptions(TRegistry& registry, const TOptions& options) {
    WriteOptions(registry, options);
    registry.Release();
}

void SaveLessonOffered(TRegistry& registry) {
    registry.OpenKey(OptionKey, true);
    registry.WriteInteger(LessonValue, 1);
    registry.Release();
}

void SaveHandling(TRegistry& registry, const THandlingSettings& handling) {
    WriteHandling(registry, handling);
    registry.Release();
}

void SaveHiScore(TRegistry& registry, const THiScore& hiScore) {
    WriteHiScore(registry, hiScore);
    registry.Release();
}

} // namespace vostral
