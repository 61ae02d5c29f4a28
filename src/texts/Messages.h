// Every text of the game's boxes and dialogs. Adding one is one line here: a name, the
// context and the Japanese text inside QT_TRANSLATE_NOOP (so that lupdate lists it), with %1,
// %2, ... where its arguments go; then `cmake --build build --target vostral_update_texts`
// lists it in translations/*.ts for its English to be written there.
#pragma once

#include "SourceText.h"

namespace vostral::text {

// The boxes the game opens.
inline constexpr TSourceText GameOverCaption{"Message",
                                             QT_TRANSLATE_NOOP("Message", "ゲームオーバー")};
inline constexpr TSourceText GameOverScore{"Message", QT_TRANSLATE_NOOP("Message", "%1 点でした")};
inline constexpr TSourceText StageClearCaption{"Message",
                                               QT_TRANSLATE_NOOP("Message", "ステージクリア！")};
inline constexpr TSourceText StageCleared{
    "Message",
    QT_TRANSLATE_NOOP("Message", "ステージ %1 をクリアしました。\n次のステージに進みます。")};
inline constexpr TSourceText LastStageCleared{
    "Message", QT_TRANSLATE_NOOP("Message", "ステージ 10 をクリアしました！！")};
inline constexpr TSourceText NormalTableCaption{
    "Message", QT_TRANSLATE_NOOP("Message", "ハイスコア（通常モード）")};
inline constexpr TSourceText StageTableCaption{
    "Message", QT_TRANSLATE_NOOP("Message", "ハイスコア（ステージモード）")};
// One line of a table: place, score, seconds, date and name.
inline constexpr TSourceText TableRow{
    "Message", QT_TRANSLATE_NOOP("Message", "第%1位：\t%2点\t%3秒\t%4   %5\n")};
// The day's games: the title says how many days the table keeps (%1); a line is the date
// (UTC), the score and the seconds.
inline constexpr TSourceText DailyTableCaption{
    "Message", QT_TRANSLATE_NOOP("Message", "今日のゲーム（最近の%1日）")};
inline constexpr TSourceText DailyTableRow{"Message",
                                           QT_TRANSLATE_NOOP("Message", "%1\t%2点\t%3秒\n")};
inline constexpr TSourceText DailyTableEmpty{
    "Message", QT_TRANSLATE_NOOP("Message", "まだ記録がありません\n")};
inline constexpr TSourceText AboutCaption{"Message",
                                          QT_TRANSLATE_NOOP("Message", "バージョン情報")};
// A file the game opens for the player (the help page) is not there; %1 its path.
inline constexpr TSourceText FileNotFound{
    "Message", QT_TRANSLATE_NOOP("Message", "%1\nファイルが見つかりません。")};
inline constexpr TSourceText NotFoundCaption{"Message", QT_TRANSLATE_NOOP("Message", "Not Found")};

// The name dialog.
inline constexpr TSourceText FirstPlaceTitle{"Dialog",
                                             QT_TRANSLATE_NOOP("Dialog", "ハイスコアです！！！")};
inline constexpr TSourceText PlaceTitle{"Dialog", QT_TRANSLATE_NOOP("Dialog", "%1位です！！！")};
inline constexpr TSourceText NamePrompt{"Dialog",
                                        QT_TRANSLATE_NOOP("Dialog", "名前を入力してください。")};
inline constexpr TSourceText Ok{"Dialog", QT_TRANSLATE_NOOP("Dialog", "OK")};
inline constexpr TSourceText Cancel{"Dialog", QT_TRANSLATE_NOOP("Dialog", "ｷｬﾝｾﾙ")};
// The page's notes under the name: %1 the bytes a record keeps, %2 as full-width characters;
// the characters a record cannot hold.
inline constexpr TSourceText NameTooLong{
    "Dialog", QT_TRANSLATE_NOOP("Dialog", "名前は%1バイト（全角なら%2文字）までです。")};
inline constexpr TSourceText NameUnkept{
    "Dialog", QT_TRANSLATE_NOOP("Dialog", "記録できない文字は「?」になります：%1")};

// The page's own controls: the gauge's accessible name and the records' buttons.
inline constexpr TSourceText GaugeName{"Page", QT_TRANSLATE_NOOP("Page", "お邪魔駒のゲージ")};
// What a screen reader calls the board and the menu bar.
inline constexpr TSourceText BoardName{"Page", QT_TRANSLATE_NOOP("Page", "盤")};
inline constexpr TSourceText MenuBarName{"Page", QT_TRANSLATE_NOOP("Page", "Vostral")};
inline constexpr TSourceText DownloadRecords{"Page", QT_TRANSLATE_NOOP("Page", "Download records")};
inline constexpr TSourceText LoadRecords{"Page", QT_TRANSLATE_NOOP("Page", "Load records")};

} // namespace vostral::text
