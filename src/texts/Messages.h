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
// The run's figures under the game-over box's score: the longest chain, the pieces placed and
// a minute's worth (%2), the captured pieces by kind (each "name×count", joined by the
// separator; "none" for none) and the obstruction pieces that went with them.
inline constexpr TSourceText FiguresLongestChain{"Figures",
                                                 QT_TRANSLATE_NOOP("Figures", "最長連鎖：%1")};
inline constexpr TSourceText FiguresPiecesPlaced{
    "Figures", QT_TRANSLATE_NOOP("Figures", "置いた駒：%1 個（1分あたり %2 個）")};
inline constexpr TSourceText FiguresCaptured{"Figures",
                                             QT_TRANSLATE_NOOP("Figures", "取った駒：%1")};
inline constexpr TSourceText FiguresObstructions{
    "Figures", QT_TRANSLATE_NOOP("Figures", "消えたお邪魔駒：%1 個")};
inline constexpr TSourceText FiguresCapturedKind{"Figures", QT_TRANSLATE_NOOP("Figures", "%1×%2")};
inline constexpr TSourceText FiguresSeparator{"Figures", QT_TRANSLATE_NOOP("Figures", "、")};
inline constexpr TSourceText FiguresNone{"Figures", QT_TRANSLATE_NOOP("Figures", "なし")};
// The captured kinds by their type, as RunFigures.h numbers them.
inline constexpr TSourceText FiguresKinds[] = {
    {"Figures", QT_TRANSLATE_NOOP("Figures", "王")},
    {"Figures", QT_TRANSLATE_NOOP("Figures", "金")},
    {"Figures", QT_TRANSLATE_NOOP("Figures", "銀")},
    {"Figures", QT_TRANSLATE_NOOP("Figures", "桂")},
    {"Figures", QT_TRANSLATE_NOOP("Figures", "香")},
    {"Figures", QT_TRANSLATE_NOOP("Figures", "飛")},
    {"Figures", QT_TRANSLATE_NOOP("Figures", "角")},
    {"Figures", QT_TRANSLATE_NOOP("Figures", "歩")},
    {"Figures", QT_TRANSLATE_NOOP("Figures", "成駒")},
    {"Figures", QT_TRANSLATE_NOOP("Figures", "竜")},
    {"Figures", QT_TRANSLATE_NOOP("Figures", "馬")},
    {"Figures", QT_TRANSLATE_NOOP("Figures", "と")},
};
// The statistics over all games (View > Statistics): games, the time played in hours,
// minutes and seconds, the best score; then the longest chain and the captures as the figures
// of a game over say them.
inline constexpr TSourceText StatisticsCaption{"Statistics",
                                               QT_TRANSLATE_NOOP("Statistics", "統計")};
inline constexpr TSourceText StatisticsGames{
    "Statistics", QT_TRANSLATE_NOOP("Statistics", "遊んだゲーム：%1 回")};
inline constexpr TSourceText StatisticsTime{
    "Statistics", QT_TRANSLATE_NOOP("Statistics", "遊んだ時間：%1 時間 %2 分 %3 秒")};
inline constexpr TSourceText StatisticsBestScore{
    "Statistics", QT_TRANSLATE_NOOP("Statistics", "最高得点：%1 点")};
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
// A table's date: %1 the year's last two digits, %2 the month, %3 the day, two digits each,
// and %4 the whole year; a damaged record's date shows dashes in each. Japanese reads it
// year/month/day; a language whose reader would take 27/01/04 for a day first says it its own
// way.
inline constexpr TSourceText TableDate{"Message", QT_TRANSLATE_NOOP("Message", "%1/%2/%3")};
// The name of a first start's made-up rows, in place of the record's bytes for it.
inline constexpr TSourceText DefaultRowName{"Message", QT_TRANSLATE_NOOP("Message", "なし")};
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
inline constexpr TSourceText DownloadRecords{"Page",
                                             QT_TRANSLATE_NOOP("Page", "記録をダウンロード")};
inline constexpr TSourceText LoadRecords{"Page", QT_TRANSLATE_NOOP("Page", "記録を読み込む")};

// The page's notices about the page itself: its files while they load (%1 a file, %2 what has
// come and %3 its whole size in KB; a failure's %2 is the browser's reason), a new version, a
// module that stopped (%1 the browser's reason), and a piece sheet of the wrong layout (%1 its
// file, %2 a tile's side in pixels, %3 × %4 the tiles). The loader's are needed before the
// module runs, so the page also carries them as the build found them in the catalogue.
inline constexpr TSourceText Loading{"Page", QT_TRANSLATE_NOOP("Page", "読み込み中です… %1")};
inline constexpr TSourceText LoadingPart{"Page", QT_TRANSLATE_NOOP("Page", "%1 %2 KB / %3 KB")};
inline constexpr TSourceText LoadingPartSoFar{"Page", QT_TRANSLATE_NOOP("Page", "%1 %2 KB")};
inline constexpr TSourceText LoadingPartsJoined{"Page", QT_TRANSLATE_NOOP("Page", "%1、%2")};
inline constexpr TSourceText LoadFailed{
    "Page",
    QT_TRANSLATE_NOOP("Page",
                      "%1 を読み込めませんでした（%2）。接続を確かめて、もう一度お試しください。")};
inline constexpr TSourceText Retry{"Page", QT_TRANSLATE_NOOP("Page", "再試行")};
inline constexpr TSourceText LoadingAgain{
    "Page", QT_TRANSLATE_NOOP("Page", "%1 をもう一度読み込んでいます…")};
inline constexpr TSourceText UpdateReady{
    "Page",
    QT_TRANSLATE_NOOP("Page", "新しい版の Vostral が届きました。次に開いたときに使われます。")};
inline constexpr TSourceText UpdateNow{"Page", QT_TRANSLATE_NOOP("Page", "今すぐ更新")};
inline constexpr TSourceText UpdateAfterGame{
    "Page",
    QT_TRANSLATE_NOOP("Page",
                      "ゲームが終わってから更新できます。次に開いたときにも新しい版になります。")};
// A new version waits while another tab of the page has a game under way.
inline constexpr TSourceText UpdateAfterOtherTabsGame{
    "Page",
    QT_TRANSLATE_NOOP("Page", "別のタブでゲーム中です。そのゲームが終わってから更新できます。"
                              "次に開いたときにも新しい版になります。")};
inline constexpr TSourceText Reload{"Page", QT_TRANSLATE_NOOP("Page", "再読み込み")};
inline constexpr TSourceText ModuleStopped{
    "Page", QT_TRANSLATE_NOOP("Page", "ゲームが異常終了したため、これ以上記録を残せません。"
                                      "ページを再読み込みしてください。（%1）")};
inline constexpr TSourceText SheetCannotStart{
    "Page", QT_TRANSLATE_NOOP("Page", "駒の絵 %1 が %2 × %2 ドットの絵を %3 × %4 "
                                      "枚並べたものではないため、ゲームを始められません。")};
inline constexpr TSourceText SheetNotChanged{
    "Page", QT_TRANSLATE_NOOP("Page", "駒の絵 %1 が %2 × %2 ドットの絵を %3 × %4 "
                                      "枚並べたものではないため、駒はそのままです。")};

// The page's records in the browser's storage and in files: %1 the browser's or the reader's
// reason, or the file's name (with %2 the reason); sizes in KB. A reason is given as it comes
// (the browser's and the readers' are English), set apart in brackets or on a line of its own,
// so that its own full stop never doubles the sentence's.
inline constexpr TSourceText StoreNotKept{
    "Page", QT_TRANSLATE_NOOP("Page", "記録をこのブラウザーに保存できませんでした（%1）。"
                                      "記録はゲームを閉じるまでゲームの中に残ります。"
                                      "「記録をダウンロード」でファイルに保存できます。")};
inline constexpr TSourceText StoreUnreadable{
    "Page", QT_TRANSLATE_NOOP("Page", "このブラウザーに保存された記録を読めませんでした：\n%1\n\n"
                                      "その記録は「Vostral.reg.damaged」として別に残し、"
                                      "ゲームは新しい記録で始まります。")};
inline constexpr TSourceText RecordsFileUnmade{
    "Page", QT_TRANSLATE_NOOP("Page", "記録のファイルを作れませんでした：\n%1")};
inline constexpr TSourceText LoadBetweenGames{
    "Page", QT_TRANSLATE_NOOP("Page", "記録はゲーム中でないときに読み込めます。")};
inline constexpr TSourceText NotARecordsFile{
    "Page",
    QT_TRANSLATE_NOOP("Page", "「%1」はこのゲームが読める記録のファイルではありません：\n%2\n\n"
                              "保存された記録はそのままです。")};
inline constexpr TSourceText RecordsFileTooLong{
    "Page", QT_TRANSLATE_NOOP("Page", "%1 KB あり、記録のファイルは %2 KB より長くなりません")};
inline constexpr TSourceText RecordsLoaded{"Page",
                                           QT_TRANSLATE_NOOP("Page", "「%1」を読み込みました。")};
inline constexpr TSourceText RecordsLoadedUnkept{
    "Page", QT_TRANSLATE_NOOP("Page", "「%1」を読み込みましたが、保存できませんでした（%2）。")};

// What the window could not do, as the lead of its error box; the reason the system gives
// follows it as the system gives it. The pictures' errors name the file (%1) and where it is
// (%2); the board's picture its size (%1 × %2).
inline constexpr TSourceText PiecesNotChanged{
    "Error", QT_TRANSLATE_NOOP("Error", "駒を変えられませんでした")};
inline constexpr TSourceText ReplaysNotKeepable{
    "Error", QT_TRANSLATE_NOOP("Error", "リプレイを保存できません")};
inline constexpr TSourceText GameReplayNotKept{
    "Error", QT_TRANSLATE_NOOP("Error", "ゲームのリプレイを保存できませんでした")};
inline constexpr TSourceText HighScoreReplayNotKept{
    "Error", QT_TRANSLATE_NOOP("Error", "新しいハイスコアのリプレイを保存できませんでした")};
// After the first replay that could not be kept: the records are not touched, and the
// replays lost later are not told in a box again.
inline constexpr TSourceText RecordsKeptWithoutReplays{
    "Error", QT_TRANSLATE_NOOP("Error", "ハイスコアと設定はいつもどおり保存されます。保存できない"
                                        "リプレイのことは、ゲームを起動し直すまでもうお知らせしま"
                                        "せん。")};
inline constexpr TSourceText SettingsNotSaved{
    "Error", QT_TRANSLATE_NOOP("Error", "設定を保存できませんでした")};
inline constexpr TSourceText SettingsAndScoresNotSaved{
    "Error", QT_TRANSLATE_NOOP("Error", "設定とハイスコアを保存できませんでした")};
inline constexpr TSourceText ScoresNotSaved{
    "Error", QT_TRANSLATE_NOOP("Error", "ハイスコアを保存できませんでした")};
inline constexpr TSourceText StatisticsNotSaved{
    "Error",
    QT_TRANSLATE_NOOP("Error", "統計を保存できませんでした。次のゲームのあとでもう一度保存します")};
inline constexpr TSourceText StatisticsUnreadable{
    "Error", QT_TRANSLATE_NOOP("Error", "保存した統計を読み込めませんでした")};
inline constexpr TSourceText ScoresKeptAside{
    "Error", QT_TRANSLATE_NOOP("Error", "ハイスコアはひとまず別のファイルに取っておきます")};
inline constexpr TSourceText PieceSheetUnreadable{
    "Error", QT_TRANSLATE_NOOP("Error", "駒の絵 \"%1\"（%2）を読み込めません")};
inline constexpr TSourceText BoardPictureTooLarge{
    "Error",
    QT_TRANSLATE_NOOP("Error", "%1 × %2 ドットの盤の絵を作れません：メモリーが足りません")};

// Why a replay is refused (ReplayProblem.h), as a clause after the file's name: %1 a command's
// number, or the recorded score and %2 the score the replay came to.
inline constexpr TSourceText ReplayTooLarge{
    "Replay", QT_TRANSLATE_NOOP("Replay", "ファイルが大きすぎてリプレイではありません")};
inline constexpr TSourceText ReplayCutBeforeHeader{
    "Replay", QT_TRANSLATE_NOOP("Replay", "ファイルがヘッダーの前で切れています")};
inline constexpr TSourceText NotAReplay{
    "Replay",
    QT_TRANSLATE_NOOP("Replay", "リプレイのファイルではありません（始まりの印が違います）")};
inline constexpr TSourceText ReplayOtherVersion{
    "Replay", QT_TRANSLATE_NOOP("Replay", "リプレイの版がこのゲームと合いません")};
inline constexpr TSourceText ReplayHeaderDamaged{
    "Replay", QT_TRANSLATE_NOOP("Replay", "リプレイのヘッダーが壊れているか、切れています")};
inline constexpr TSourceText ReplayCutShort{
    "Replay", QT_TRANSLATE_NOOP("Replay", "リプレイが途中で切れています")};
inline constexpr TSourceText ReplayBytesAfterEnd{
    "Replay", QT_TRANSLATE_NOOP("Replay", "リプレイの終わりの後にデータがあります")};
inline constexpr TSourceText ReplayChecksum{
    "Replay", QT_TRANSLATE_NOOP("Replay", "リプレイが壊れています（チェックサム）")};
inline constexpr TSourceText ReplayNoEndMark{
    "Replay", QT_TRANSLATE_NOOP("Replay", "リプレイの記録が終わりの印なしで終わっています")};
inline constexpr TSourceText ReplayUnknownCommand{
    "Replay", QT_TRANSLATE_NOOP("Replay", "リプレイに知らない操作があります")};
inline constexpr TSourceText ReplayDamagedArgument{
    "Replay", QT_TRANSLATE_NOOP("Replay", "リプレイの操作の値が壊れています")};
inline constexpr TSourceText ReplayAbsurdClock{
    "Replay", QT_TRANSLATE_NOOP("Replay", "リプレイにありえない時計の値があります")};
inline constexpr TSourceText ReplayDamagedWallClock{
    "Replay", QT_TRANSLATE_NOOP("Replay", "リプレイの日時の値が壊れています")};
inline constexpr TSourceText ReplayAbsurdNameLength{
    "Replay", QT_TRANSLATE_NOOP("Replay", "リプレイの名前の長さがありえません")};
inline constexpr TSourceText ReplayNameCutShort{
    "Replay", QT_TRANSLATE_NOOP("Replay", "リプレイの名前が途中で切れています")};
inline constexpr TSourceText ReplayTickNeverGiven{
    "Replay",
    QT_TRANSLATE_NOOP("Replay", "リプレイがまだ記録していないタイマーを繰り返しています")};
inline constexpr TSourceText ReplayUnknownEvent{
    "Replay", QT_TRANSLATE_NOOP("Replay", "リプレイに知らない記録があります")};
inline constexpr TSourceText ReplayTooManyTicks{
    "Replay", QT_TRANSLATE_NOOP("Replay", "リプレイのタイマーが一日のプレイより多くあります")};
inline constexpr TSourceText ReplayEventsAfterEnd{
    "Replay", QT_TRANSLATE_NOOP("Replay", "リプレイの終わりの印の後に記録があります")};
inline constexpr TSourceText ReplayOutOfStep{
    "Replay", QT_TRANSLATE_NOOP("Replay", "操作 %1 の後でゲームがリプレイとずれました")};
inline constexpr TSourceText ReplayScoreNotReproduced{
    "Replay",
    QT_TRANSLATE_NOOP("Replay", "リプレイが記録された得点になりません：記録 %1、再生 %2")};
inline constexpr TSourceText ReplayClockPastBound{
    "Replay", QT_TRANSLATE_NOOP("Replay", "リプレイの時計がどのゲームも届かない値まで進みます")};
inline constexpr TSourceText ReplayTotalNotReproduced{
    "Replay",
    QT_TRANSLATE_NOOP("Replay", "リプレイが記録された合計得点になりません：記録 %1、再生 %2")};
// %1 and %2 in milliseconds.
inline constexpr TSourceText ReplayTimeNotReproduced{
    "Replay",
    QT_TRANSLATE_NOOP(
        "Replay", "リプレイが記録されたプレイ時間になりません：記録 %1 ミリ秒、再生 %2 ミリ秒")};
inline constexpr TSourceText ReplayStageNotReproduced{
    "Replay", QT_TRANSLATE_NOOP(
                  "Replay", "リプレイが記録された最後のステージになりません：記録 %1、再生 %2")};
inline constexpr TSourceText ReplayOlderVersion{
    "Replay",
    QT_TRANSLATE_NOOP("Replay",
                      "このリプレイは古い版のゲームで記録されたため、今の版では再生できません")};
inline constexpr TSourceText ReplayOfAMatch{
    "Replay", QT_TRANSLATE_NOOP(
                  "Replay", "対戦のリプレイです。一人のゲームのリプレイとしては再生できません")};
// The window's own reasons before the bytes are read: %1 the file's size in bytes.
inline constexpr TSourceText ReplayNoSuchFile{"Replay",
                                              QT_TRANSLATE_NOOP("Replay", "ファイルがありません")};
inline constexpr TSourceText ReplayNotAFile{"Replay",
                                            QT_TRANSLATE_NOOP("Replay", "ファイルではありません")};
inline constexpr TSourceText ReplayFileTooLarge{
    "Replay",
    QT_TRANSLATE_NOOP("Replay", "ファイルが大きすぎてリプレイではありません（%1 バイト）")};
// The refusal: %1 the file (or where the replay came from), %2 why.
inline constexpr TSourceText ReplayRefusedAt{"Replay", QT_TRANSLATE_NOOP("Replay", "%1：%2")};

// Watching a replay. The panel's line: a replay, its pause, a practice game, a replay that
// names nobody.
inline constexpr TSourceText ReplayCaption{"Watch", QT_TRANSLATE_NOOP("Watch", "リプレイ")};
inline constexpr TSourceText PausedCaption{"Watch", QT_TRANSLATE_NOOP("Watch", "停止中")};
inline constexpr TSourceText PracticeCaption{"Watch", QT_TRANSLATE_NOOP("Watch", "練習")};
inline constexpr TSourceText NoNameCaption{"Watch", QT_TRANSLATE_NOOP("Watch", "名前なし")};
// The window's boxes about replays.
inline constexpr TSourceText OpenReplayTitle{"Watch", QT_TRANSLATE_NOOP("Watch", "リプレイを開く")};
inline constexpr TSourceText ReplayFilter{
    "Watch", QT_TRANSLATE_NOOP("Watch", "リプレイ (*.vsrp);;すべてのファイル (*)")};
inline constexpr TSourceText ReplayRefusedCaption{
    "Watch", QT_TRANSLATE_NOOP("Watch", "リプレイを再生できません")};
inline constexpr TSourceText GameUnderWayText{
    "Watch",
    QT_TRANSLATE_NOOP("Watch", "進行中のゲームがあります。中止してから、ここから遊んでください。")};
inline constexpr TSourceText JumpTitle{"Watch", QT_TRANSLATE_NOOP("Watch", "時刻へ移動")};
inline constexpr TSourceText JumpLabel{"Watch", QT_TRANSLATE_NOOP("Watch", "秒：")};
inline constexpr TSourceText ChooseReplayTitle{"Watch",
                                               QT_TRANSLATE_NOOP("Watch", "リプレイを選ぶ")};
inline constexpr TSourceText ChooseReplayLabel{"Watch",
                                               QT_TRANSLATE_NOOP("Watch", "見るリプレイ：")};
inline constexpr TSourceText NoKeptReplays{
    "Watch", QT_TRANSLATE_NOOP("Watch", "保存したリプレイはまだありません。")};
// The kept replays as the list names them: a table's row (%1 its table, %2 place, %3 score and
// %4 name) or one of the last games (%1: 1 the latest).
inline constexpr TSourceText KeptRowLabel{"Watch", QT_TRANSLATE_NOOP("Watch", "%1 第%2位 %3点 %4")};
inline constexpr TSourceText KeptLastGameLabel{"Watch",
                                               QT_TRANSLATE_NOOP("Watch", "最近のゲーム %1")};
inline constexpr TSourceText NormalTableName{"Watch", QT_TRANSLATE_NOOP("Watch", "通常モード")};
inline constexpr TSourceText StageTableName{"Watch", QT_TRANSLATE_NOOP("Watch", "ステージモード")};
// The page's own: a link that carries a replay, the replays in the browser's storage, and
// what a screen reader calls the bar of buttons under the board and its slider.
inline constexpr TSourceText LinkCopied{
    "Watch", QT_TRANSLATE_NOOP("Watch", "このリプレイを再生するリンクをコピーしました。")};
inline constexpr TSourceText LinkNotCopied{
    "Watch",
    QT_TRANSLATE_NOOP("Watch", "リンクをコピーできませんでした。このリンクをコピーしてください：")};
inline constexpr TSourceText LinkNotBase64{
    "Watch", QT_TRANSLATE_NOOP("Watch", "リンクのリプレイに base64url でない文字があります")};
inline constexpr TSourceText ReplaysNotKept{
    "Watch",
    QT_TRANSLATE_NOOP(
        "Watch", "リプレイをこのブラウザに保存できませんでした。記録とゲームはそのままです。")};
inline constexpr TSourceText WatchBarName{"Watch", QT_TRANSLATE_NOOP("Watch", "リプレイの操作")};
inline constexpr TSourceText WatchPositionName{"Watch", QT_TRANSLATE_NOOP("Watch", "再生位置")};

// The notes over the board: the pause and how to go on (%1 the key), the stage played (%1) with
// its goal and the marked pieces left (%2), and the chain running (%1 its steps, %2 the rate the
// next step scores at).
inline constexpr TSourceText BoardPaused{"Board", QT_TRANSLATE_NOOP("Board", "一時停止")};
inline constexpr TSourceText BoardResumeHint{"Board", QT_TRANSLATE_NOOP("Board", "%1 で再開")};
inline constexpr TSourceText BoardStageGoal{
    "Board", QT_TRANSLATE_NOOP("Board", "ステージ %1 — 目標の駒をすべて消す（残り %2）")};
inline constexpr TSourceText BoardChain{"Board", QT_TRANSLATE_NOOP("Board", "%1連鎖 ×%2")};
// ---- The lesson: each step's instruction, shown over the board while it is played, and the
// prompt of the title board (the key the game takes, or the touch buttons' 開始).
inline constexpr TSourceText LessonMoveText{
    "Lesson",
    QT_TRANSLATE_NOOP("Lesson", "レッスン 1/6：落ちてくる2つの駒は ←→ で動き、Z・X で回ります"
                                "（↓で速く落ちます）。動かして、回して、置いてみましょう。")};
inline constexpr TSourceText LessonCaptureText{
    "Lesson",
    QT_TRANSLATE_NOOP("Lesson",
                      "レッスン 2/6：駒は向いた方へ動き、動ける範囲（黄色のマス）にいる"
                      "逆向きの駒を取ります。ペアを回して下向きにし、金の範囲に落としましょう。")};
inline constexpr TSourceText LessonPromotionText{
    "Lesson",
    QT_TRANSLATE_NOOP("Lesson", "レッスン 3/6：駒は向いた方の奥3段に入ると成ります"
                                "（下向きなら下の3段）。回して下向きにし、成らせましょう。")};
inline constexpr TSourceText LessonChainText{
    "Lesson",
    QT_TRANSLATE_NOOP("Lesson", "レッスン 4/6：取って落ちた駒がまた取ると連鎖です。"
                                "一段ごとに得点の倍率が2倍になります。そのまま落としましょう。")};
inline constexpr TSourceText LessonObstructionText{
    "Lesson",
    QT_TRANSLATE_NOOP("Lesson", "レッスン 5/6：邪魔駒は取れませんが、取られた駒の上下左右にあると"
                                "一緒に消えます。下向きのペアを歩の上に落としましょう。")};
inline constexpr TSourceText LessonGaugeText{
    "Lesson", QT_TRANSLATE_NOOP(
                  "Lesson", "レッスン 6/6：右の青いゲージは駒が落ちる間にたまり、満ちると"
                            "邪魔駒が一列降ります。取るたびに減ります。降るまで続けましょう。")};
inline constexpr TSourceText LessonEndText{
    "Lesson",
    QT_TRANSLATE_NOOP("Lesson", "レッスンはおしまいです。Enterで本番を始めます（Escで戻ります）。"
                                "着地点や動ける範囲を見せるアシストはメニューで選べます。")};
inline constexpr TSourceText StartPromptKeys{"Lesson",
                                             QT_TRANSLATE_NOOP("Lesson", "Enterキーでスタート")};
inline constexpr TSourceText StartPromptTouch{"Lesson", QT_TRANSLATE_NOOP("Lesson", "「開始」ボタンでスタート")};
inline constexpr TSourceText LessonOfferNotKept{
    "Error", QT_TRANSLATE_NOOP("Error", "レッスンを案内したことを保存できませんでした")};
// Under the prompt until the lesson was taken or a game started: the lesson's menu shortcut,
// or on a touch screen its menu item.
inline constexpr TSourceText LessonOfferKeys{
    "Lesson", QT_TRANSLATE_NOOP("Lesson", "はじめての方は F2 キーでレッスン")};
inline constexpr TSourceText LessonOfferTouch{
    "Lesson", QT_TRANSLATE_NOOP("Lesson", "はじめての方は ヘルプ → レッスン")};

// The world tables (View > World tables): the server's tables, the question whether to send
// the runs, the player's world name and the server's address. %1 a reason as the server or the
// network gives it.
inline constexpr TSourceText WorldCaption{"World", QT_TRANSLATE_NOOP("World", "世界ランキング")};
inline constexpr TSourceText WorldTableCaptions[] = {
    {"World", QT_TRANSLATE_NOOP("World", "世界ランキング（通常モード）")},
    {"World", QT_TRANSLATE_NOOP("World", "世界ランキング（ステージモード）")},
    {"World", QT_TRANSLATE_NOOP("World", "世界ランキング（今日のゲーム）")},
};
inline constexpr TSourceText WorldNoServer{
    "World", QT_TRANSLATE_NOOP("World", "サーバーが設定されていません。\n表示 → 世界ランキング → "
                                        "サーバー で設定してください。")};
inline constexpr TSourceText WorldUnreachable{
    "World", QT_TRANSLATE_NOOP("World", "サーバーに接続できません：%1")};
inline constexpr TSourceText WorldPlaceColumn{"World", QT_TRANSLATE_NOOP("World", "順位")};
inline constexpr TSourceText WorldNameColumn{"World", QT_TRANSLATE_NOOP("World", "名前")};
inline constexpr TSourceText WorldResultColumn{"World", QT_TRANSLATE_NOOP("World", "結果")};
inline constexpr TSourceText WorldDateColumn{"World", QT_TRANSLATE_NOOP("World", "日付")};
inline constexpr TSourceText WorldScore{"World", QT_TRANSLATE_NOOP("World", "%1 点")};
inline constexpr TSourceText WorldSeconds{"World", QT_TRANSLATE_NOOP("World", "%1 秒")};
// After the date of a run played on a seed of its own.
inline constexpr TSourceText WorldOffline{"World", QT_TRANSLATE_NOOP("World", "（オフライン）")};
// Under the table: the player's own best place, however far down.
inline constexpr TSourceText WorldMine{"World", QT_TRANSLATE_NOOP("World", "あなたの順位：第%1位")};
inline constexpr TSourceText WorldNotRanked{
    "World", QT_TRANSLATE_NOOP("World", "あなたの記録はまだありません。")};
inline constexpr TSourceText WorldWatch{"World", QT_TRANSLATE_NOOP("World", "リプレイを見る")};
inline constexpr TSourceText WorldAskSend{
    "World",
    QT_TRANSLATE_NOOP("World", "記録を世界ランキングに送りますか？\n送った記録はリプレイとともに"
                               "誰でも見られます。表示 → 世界ランキングでいつでも変えられます。")};
inline constexpr TSourceText WorldAskName{
    "World", QT_TRANSLATE_NOOP("World", "世界ランキングでの名前（あとから変えられません）：")};
inline constexpr TSourceText WorldRunRefused{
    "World", QT_TRANSLATE_NOOP("World", "サーバーが記録を受け付けませんでした：%1")};
inline constexpr TSourceText WorldNameRefused{
    "World", QT_TRANSLATE_NOOP("World", "その名前は使えません：%1")};
inline constexpr TSourceText WorldServerPrompt{
    "World",
    QT_TRANSLATE_NOOP("World", "サーバーのアドレス（例：http://127.0.0.1:8080、空欄でなし）：")};
inline constexpr TSourceText WorldServerInvalid{
    "World",
    QT_TRANSLATE_NOOP("World", "%1 はサーバーのアドレスではありません。http:// か https:// "
                               "で始めてください。")};
// The page's question's buttons (the window's are the desktop's own).
inline constexpr TSourceText WorldYes{"World", QT_TRANSLATE_NOOP("World", "はい")};
inline constexpr TSourceText WorldNo{"World", QT_TRANSLATE_NOOP("World", "いいえ")};
inline constexpr TSourceText WorldNotSaved{
    "Error", QT_TRANSLATE_NOOP("Error", "世界ランキングの設定を保存できませんでした。")};
inline constexpr TSourceText WorldRunNotQueued{
    "Error", QT_TRANSLATE_NOOP("Error", "記録を世界ランキングに送る用意ができませんでした。")};
// The options under 表示 / View: the volume dialog.
inline constexpr TSourceText VolumeTitle{"Options", QT_TRANSLATE_NOOP("Options", "音量")};
inline constexpr TSourceText MusicVolumeLabel{"Options",
                                              QT_TRANSLATE_NOOP("Options", "音楽(&M)：")};
inline constexpr TSourceText EffectsVolumeLabel{"Options",
                                                QT_TRANSLATE_NOOP("Options", "効果音(&E)：")};
inline constexpr TSourceText MuteLabel{"Options", QT_TRANSLATE_NOOP("Options", "消音(&U)")};
// A match on one screen: who plays each side (%1 the computer's level), each side's panel, and
// the line under both boards while paused and at the end (%1 who, then the figures of
// TMatchFigures).
inline constexpr TSourceText VersusPlayerOne{"Versus", QT_TRANSLATE_NOOP("Versus", "プレイヤー1")};
inline constexpr TSourceText VersusPlayerTwo{"Versus", QT_TRANSLATE_NOOP("Versus", "プレイヤー2")};
inline constexpr TSourceText VersusYou{"Versus", QT_TRANSLATE_NOOP("Versus", "あなた")};
inline constexpr TSourceText VersusComputer{
    "Versus", QT_TRANSLATE_NOOP("Versus", "コンピューター（レベル %1）")};
inline constexpr TSourceText VersusComputerPanel{
    "Versus", QT_TRANSLATE_NOOP("Versus", "コンピューター\nレベル %1")};
inline constexpr TSourceText VersusScore{"Versus", QT_TRANSLATE_NOOP("Versus", "得点")};
inline constexpr TSourceText VersusChains{"Versus", QT_TRANSLATE_NOOP("Versus", "連鎖")};
inline constexpr TSourceText VersusPaused{"Versus",
                                          QT_TRANSLATE_NOOP("Versus", "一時停止中（Esc で再開）")};
inline constexpr TSourceText VersusWon{"Versus", QT_TRANSLATE_NOOP("Versus", "%1の勝ち")};
inline constexpr TSourceText VersusDraw{"Versus", QT_TRANSLATE_NOOP("Versus", "引き分け")};
inline constexpr TSourceText VersusStopped{"Versus",
                                           QT_TRANSLATE_NOOP("Versus", "対戦を中止しました")};
inline constexpr TSourceText VersusRematch{
    "Versus", QT_TRANSLATE_NOOP("Versus", "Enter でもう一度対戦、中止で一人用に戻ります")};
inline constexpr TSourceText VersusFigures{
    "Versus", QT_TRANSLATE_NOOP("Versus", "%1：連鎖 %2（最長 %3）、送った駒 %4、相殺 %5、"
                                          "受けた駒 %6、1分あたり %7 個")};

// ---- The assists (the landing place, the moves, the promotion lines drawn on the board).
// After the name of a table's row whose run was played with an assist on, and after whose
// game a replay on show is when it was.
inline constexpr TSourceText AssistedMark{"Message", QT_TRANSLATE_NOOP("Message", "（補助あり）")};
// The token of a player just made, which the store could not keep (why): held until a save does.
inline constexpr TSourceText WorldTokenNotKept{
    "World", QT_TRANSLATE_NOOP("World", "世界ランキングのプレイヤーの鍵（トークン）を保存できません"
                                        "でした：%1\n記録はサーバーに届いています。この鍵はゲームを"
                                        "終えるまで覚えておき、次の保存でもう一度保存を試みます。保"
                                        "存できないまま終えると、この機械からはこの名前で記録を送れ"
                                        "なくなります。")};

// The keys' dialog (Game > Keys...) and the page's panel: the keys of play and the held move's
// repeat. A key refused names who holds it: %1 an action, or a menu item.
inline constexpr TSourceText KeysTitle{"Keys", QT_TRANSLATE_NOOP("Keys", "キー設定")};
inline constexpr TSourceText KeysKeyboard{"Keys", QT_TRANSLATE_NOOP("Keys", "キーボード")};
inline constexpr TSourceText KeysController{"Keys", QT_TRANSLATE_NOOP("Keys", "コントローラー")};
inline constexpr TSourceText KeysPress{
    "Keys", QT_TRANSLATE_NOOP("Keys", "キーを押してください（Backspace で消す、Esc でやめる）")};
inline constexpr TSourceText KeysHint{
    "Keys", QT_TRANSLATE_NOOP("Keys", "変えるキーを選んで、新しいキーを押してください。")};
inline constexpr TSourceText KeyTakenByAction{
    "Keys", QT_TRANSLATE_NOOP("Keys", "このキーは「%1」に使われています。")};
inline constexpr TSourceText KeyTakenByMenu{
    "Keys", QT_TRANSLATE_NOOP("Keys", "このキーはメニューの「%1」に使われています。")};
inline constexpr TSourceText KeyReserved{"Keys",
                                         QT_TRANSLATE_NOOP("Keys", "このキーは使えません。")};
inline constexpr TSourceText ButtonTakenByAction{
    "Keys", QT_TRANSLATE_NOOP("Keys", "このボタンは「%1」に使われています。")};
inline constexpr TSourceText KeysDefaults{"Keys", QT_TRANSLATE_NOOP("Keys", "既定のキー(&D)")};
inline constexpr TSourceText RepeatDelayLabel{
    "Keys", QT_TRANSLATE_NOOP("Keys", "横移動の繰り返しまで(&R)：")};
inline constexpr TSourceText RepeatIntervalLabel{"Keys",
                                                 QT_TRANSLATE_NOOP("Keys", "繰り返しの間隔(&I)：")};
inline constexpr TSourceText Milliseconds{"Keys", QT_TRANSLATE_NOOP("Keys", " ミリ秒")};
inline constexpr TSourceText NoKey{"Keys", QT_TRANSLATE_NOOP("Keys", "－")};

} // namespace vostral::text
