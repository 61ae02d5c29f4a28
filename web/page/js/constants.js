// Made by tools/pageconst (vostral-page-constants) from the engine's enums and the window plan
// (src/frame, web/host/plan); do not edit. A test checks that it is current.

/** The commands of vostral_command (TCommand). */
export const Command = Object.freeze({
  Tick: 1,
  KeyDown: 2,
  KeyUp: 3,
  Start: 4,
  Pause: 5,
  Cancel: 6,
  Stage: 7,
  HiScore: 8,
  Help: 9,
  Version: 10,
  Close: 11,
  Daily: 12,
  Assists: 13,
  Lesson: 14,
});

/** The bits of vostral_changes: what changed since the page last looked (TViewChange). */
export const Change = Object.freeze({
  Score: 1,
  Level: 2,
  Time: 4,
  Gauge: 8,
  Stages: 16,
  State: 32,
  Timer: 64,
  Credits: 128,
  Board: 256,
  Lesson: 512,
});

/** The steps of the game cycle, as vostral_state gives them (TGameState). */
export const State = Object.freeze({
  Waiting: 0,
  NextTurn: 1,
  PairFalling: 2,
  PairReleased: 3,
  RowDropping: 4,
  Promotion: 5,
  CaptureScan: 6,
  Removal: 7,
  StageClear: 8,
  Credits: 9,
  RankingDue: 10,
});

/** The sound effects the game plays (TSound). */
export const Sound = Object.freeze({
  Ochi: 0,
  Tori: 1,
  Jama: 2,
});

/** The options the page keeps in its store file (TPageOption), for vostral_option. */
export const PageOption = Object.freeze({
  MusicVolume: 0,
  EffectsVolume: 1,
  Muted: 2,
  HighContrast: 3,
});

/** The volume sliders' range and step. */
export const Volume = Object.freeze({
  Max: 100,
  Step: 10,
});

/** What the game asks of the tune (TMusicCall). */
export const Music = Object.freeze({
  KeepAlive: 0,
  Stop: 1,
  PauseResume: 2,
});

/** Why a replay is refused (TReplayProblemId), for Texts.replayProblemText. */
export const ReplayProblem = Object.freeze({
  None: 0,
  TooLarge: 1,
  CutBeforeHeader: 2,
  NotAReplay: 3,
  OtherVersion: 4,
  HeaderDamaged: 5,
  CutShort: 6,
  BytesAfterEnd: 7,
  Checksum: 8,
  NoEndMark: 9,
  UnknownCommand: 10,
  DamagedArgument: 11,
  AbsurdClock: 12,
  DamagedWallClock: 13,
  AbsurdNameLength: 14,
  NameCutShort: 15,
  TickNeverGiven: 16,
  UnknownEvent: 17,
  TooManyTicks: 18,
  EventsAfterEnd: 19,
  OutOfStep: 20,
  ScoreNotReproduced: 21,
  ClockPastBound: 22,
  TotalNotReproduced: 23,
  TimeNotReproduced: 24,
  StageNotReproduced: 25,
  OlderVersion: 26,
  MatchReplay: 27,
});

/** Windows virtual-key codes, the keys as the game reads them (VirtualKeys.h). */
export const VirtualKey = Object.freeze({
  Backspace: 8,
  Tab: 9,
  Clear: 12,
  Return: 13,
  Shift: 16,
  Control: 17,
  Alt: 18,
  Pause: 19,
  CapsLock: 20,
  Escape: 27,
  Space: 32,
  PageUp: 33,
  PageDown: 34,
  End: 35,
  Home: 36,
  Left: 37,
  Up: 38,
  Right: 39,
  Down: 40,
  Insert: 45,
  Delete: 46,
  X: 88,
  Z: 90,
  Numpad0: 96,
  Numpad5: 101,
  Multiply: 106,
  Add: 107,
  Subtract: 109,
  Decimal: 110,
  Divide: 111,
  F1: 112,
});

/**
 * The keys a browser names (KeyboardEvent.key).
 * @type {Readonly<Record<string, number>>}
 */
export const NamedKeys = Object.freeze({
  "Backspace": 8,
  "Tab": 9,
  "Clear": 12,
  "Enter": 13,
  "Shift": 16,
  "Control": 17,
  "Alt": 18,
  "Pause": 19,
  "CapsLock": 20,
  "Escape": 27,
  " ": 32,
  "PageUp": 33,
  "PageDown": 34,
  "End": 35,
  "Home": 36,
  "ArrowLeft": 37,
  "ArrowUp": 38,
  "ArrowRight": 39,
  "ArrowDown": 40,
  "Insert": 45,
  "Delete": 46,
});

/**
 * The keypad's operators by their place (KeyboardEvent.code).
 * @type {Readonly<Record<string, number>>}
 */
export const KeypadOperators = Object.freeze({
  "NumpadMultiply": 106,
  "NumpadAdd": 107,
  "NumpadSubtract": 109,
  "NumpadDecimal": 110,
  "NumpadComma": 110,
  "NumpadDivide": 111,
  "NumpadEnter": 13,
});

/**
 * A held side move repeats: which of the game's keys; after how long and how often (ms)
 * by default, and the least and most the settings offer.
 */
export const HeldRepeat = Object.freeze({
  keys: Object.freeze([37, 39]),
  delay: 250,
  interval: 50,
  minDelay: 50,
  maxDelay: 1000,
  minInterval: 16,
  maxInterval: 500,
});

/**
 * The actions of play the player binds keys to, in the order of the keys panel, with
 * their caption (context Keys), and how many keys each may have.
 * @type {ReadonlyArray<{name: string, caption: string}>}
 */
export const PlayActions = Object.freeze([
  { name: "MoveLeft", caption: "左へ移動" },
  { name: "MoveRight", caption: "右へ移動" },
  { name: "TurnLeft", caption: "左回転" },
  { name: "TurnRight", caption: "右回転" },
  { name: "FastDrop", caption: "高速落下" },
  { name: "InstantDrop", caption: "即落下" },
]);
export const KeysPerAction = 3;

/**
 * The touch screen's buttons, by group: a key sent while held, or a command.
 * @type {ReadonlyArray<{group: 'moves' | 'turns', label: string, name: string, key: number, command: number}>}
 */
export const TouchButtons = Object.freeze([
  { group: 'moves', label: "←", name: "左", key: 37, command: 0 },
  { group: 'moves', label: "→", name: "右", key: 39, command: 0 },
  { group: 'moves', label: "開始", name: "開始", key: 0, command: 4 },
  { group: 'turns', label: "↺", name: "左回転", key: 90, command: 0 },
  { group: 'turns', label: "↻", name: "右回転", key: 88, command: 0 },
  { group: 'turns', label: "↓", name: "落とす", key: 40, command: 0 },
  { group: 'turns', label: "一時停止", name: "一時停止", key: 0, command: 5 },
]);

/** The window's sizes in pixels: the frame, the sprites and their sheet, the panel. */
export const Layout = Object.freeze({
  FrameSide: 316,
  SpriteSide: 32,
  SheetColumns: 14,
  SheetRows: 4,
  NextWidth: 71,
  NextHeight: 36,
  NextTop: 224,
  PanelWidth: 88,
  GaugeWidth: 17,
  DisplayWidth: 65,
  DisplayHeight: 24,
});

/** The window's colours. */
export const Colours = Object.freeze({
  Window: "rgb(0, 128, 0)",
  PanelText: "rgb(255, 255, 255)",
  Ending: "rgb(0, 0, 128)",
  GaugeBar: "rgb(0, 0, 255)",
  GaugeWell: "rgb(0, 0, 96)",
  GaugeFrame: "rgb(0, 0, 0)",
});

/** What is written over the board: the lesson's band and the title board's prompt. */
export const Caption = Object.freeze({
  Text: "rgb(255, 255, 255)",
  Band: "rgba(0, 0, 0, 184 / 255)",
  Margin: 4,
  LessonPixels: 12,
  LessonLineHeight: 15,
  PromptPixels: 20,
  PromptLineHeight: 26,
  PromptTop: 141,
});

/** The panel's labels, top to bottom. */
export const PanelLabels = Object.freeze([
  { name: "lbPoint", caption: "得点：", top: 8 },
  { name: "lbLevel", caption: "レベル：", top: 72 },
  { name: "lbTime", caption: "時間：", top: 136 },
  { name: "lbNext", caption: "NEXT：", top: 200 },
]);

/** The score, level and time displays, in the order of their change bits. */
export const PanelDisplays = Object.freeze([
  { name: "edPoint", first: "0", top: 32 },
  { name: "edLevel", first: "1", top: 96 },
  { name: "edTime", first: "0", top: 160 },
]);

/** The page's files in the module's file system. */
export const Files = Object.freeze({
  StoreFolder: "/store",
  Store: "/store/Vostral.reg",
  Loaded: "/store/Loaded.reg",
  Replays: "/replays",
});

/** The contexts the translations file the page's texts under. */
export const TextContext = Object.freeze({
  Menu: "Menu",
  Panel: "Panel",
  Touch: "Touch",
  Dialog: "Dialog",
  Message: "Message",
});

/** The texts of the page's own boxes and of the name dialog's buttons. */
export const PageText = Object.freeze({
  Ok: { context: "Dialog", source: "OK" },
  Cancel: { context: "Dialog", source: "ｷｬﾝｾﾙ" },
  About: { context: "Message", source: "バージョン情報" },
  Gauge: { context: "Page", source: "お邪魔駒のゲージ" },
  Board: { context: "Page", source: "盤" },
  MenuBar: { context: "Page", source: "Vostral" },
  Download: { context: "Page", source: "記録をダウンロード" },
  Load: { context: "Page", source: "記録を読み込む" },
  NameTooLong: { context: "Dialog", source: "名前は%1バイト（全角なら%2文字）までです。" },
  NameUnkept: { context: "Dialog", source: "記録できない文字は「?」になります：%1" },
  Volume: { context: "Options", source: "音量" },
  MusicVolume: { context: "Options", source: "音楽(&M)：" },
  EffectsVolume: { context: "Options", source: "効果音(&E)：" },
  Mute: { context: "Options", source: "消音(&U)" },
});

/** The world tables' texts: the box, its columns, the questions, the refusals. */
export const WorldText = Object.freeze({
  Caption: { context: "World", source: "世界ランキング" },
  Tables: Object.freeze([{ context: "World", source: "世界ランキング（通常モード）" }, { context: "World", source: "世界ランキング（ステージモード）" }, { context: "World", source: "世界ランキング（今日のゲーム）" }]),
  Unreachable: { context: "World", source: "サーバーに接続できません：%1" },
  Place: { context: "World", source: "順位" },
  Name: { context: "World", source: "名前" },
  Result: { context: "World", source: "結果" },
  Date: { context: "World", source: "日付" },
  Score: { context: "World", source: "%1 点" },
  Seconds: { context: "World", source: "%1 秒" },
  Offline: { context: "World", source: "（オフライン）" },
  Mine: { context: "World", source: "あなたの順位：第%1位" },
  NotRanked: { context: "World", source: "あなたの記録はまだありません。" },
  Watch: { context: "World", source: "リプレイを見る" },
  AskSend: { context: "World", source: "記録を世界ランキングに送りますか？\u000a送った記録はリプレイとともに誰でも見られます。表示 → 世界ランキングでいつでも変えられます。" },
  AskName: { context: "World", source: "世界ランキングでの名前（あとから変えられません）：" },
  RunRefused: { context: "World", source: "サーバーが記録を受け付けませんでした：%1" },
  NameRefused: { context: "World", source: "その名前は使えません：%1" },
  Yes: { context: "World", source: "はい" },
  No: { context: "World", source: "いいえ" },
  TokenNotKept: { context: "World", source: "世界ランキングのプレイヤーの鍵（トークン）を保存できませんでした：%1\u000a記録はサーバーに届いています。この鍵はゲームを終えるまで覚えておき、次の保存でもう一度保存を試みます。保存できないまま終えると、この機械からはこの名前で記録を送れなくなります。" },
});

/** The keys panel's texts, as the window's keys dialog has them. */
export const KeysText = Object.freeze({
  title: { context: "Keys", source: "キー設定" },
  keyboard: { context: "Keys", source: "キーボード" },
  press: { context: "Keys", source: "キーを押してください（Backspace で消す、Esc でやめる）" },
  hint: { context: "Keys", source: "変えるキーを選んで、新しいキーを押してください。" },
  defaults: { context: "Keys", source: "既定のキー(&D)" },
  delay: { context: "Keys", source: "横移動の繰り返しまで(&R)：" },
  interval: { context: "Keys", source: "繰り返しの間隔(&I)：" },
  milliseconds: { context: "Keys", source: " ミリ秒" },
  none: { context: "Keys", source: "－" },
  context: "Keys",
});

/** A record keeps a name of this many bytes of code page 932, and its NUL. */
export const NameBytes = 19;

/** The page's notices about itself and its records. */
export const PageNotice = Object.freeze({
  Loading: { context: "Page", source: "読み込み中です… %1" },
  LoadingPart: { context: "Page", source: "%1 %2 KB / %3 KB" },
  LoadingPartSoFar: { context: "Page", source: "%1 %2 KB" },
  LoadingPartsJoined: { context: "Page", source: "%1、%2" },
  LoadFailed: { context: "Page", source: "%1 を読み込めませんでした（%2）。接続を確かめて、もう一度お試しください。" },
  Retry: { context: "Page", source: "再試行" },
  LoadingAgain: { context: "Page", source: "%1 をもう一度読み込んでいます…" },
  UpdateReady: { context: "Page", source: "新しい版の Vostral が届きました。次に開いたときに使われます。" },
  UpdateNow: { context: "Page", source: "今すぐ更新" },
  UpdateAfterGame: { context: "Page", source: "ゲームが終わってから更新できます。次に開いたときにも新しい版になります。" },
  UpdateAfterOtherTabsGame: { context: "Page", source: "別のタブでゲーム中です。そのゲームが終わってから更新できます。次に開いたときにも新しい版になります。" },
  Reload: { context: "Page", source: "再読み込み" },
  ModuleStopped: { context: "Page", source: "ゲームが異常終了したため、これ以上記録を残せません。ページを再読み込みしてください。（%1）" },
  SheetCannotStart: { context: "Page", source: "駒の絵 %1 が %2 × %2 ドットの絵を %3 × %4 枚並べたものではないため、ゲームを始められません。" },
  SheetNotChanged: { context: "Page", source: "駒の絵 %1 が %2 × %2 ドットの絵を %3 × %4 枚並べたものではないため、駒はそのままです。" },
  StoreNotKept: { context: "Page", source: "記録をこのブラウザーに保存できませんでした（%1）。記録はゲームを閉じるまでゲームの中に残ります。「記録をダウンロード」でファイルに保存できます。" },
  StoreUnreadable: { context: "Page", source: "このブラウザーに保存された記録を読めませんでした：\u000a%1\u000a\u000aその記録は「Vostral.reg.damaged」として別に残し、ゲームは新しい記録で始まります。" },
  RecordsFileUnmade: { context: "Page", source: "記録のファイルを作れませんでした：\u000a%1" },
  LoadBetweenGames: { context: "Page", source: "記録はゲーム中でないときに読み込めます。" },
  NotARecordsFile: { context: "Page", source: "「%1」はこのゲームが読める記録のファイルではありません：\u000a%2\u000a\u000a保存された記録はそのままです。" },
  RecordsFileTooLong: { context: "Page", source: "%1 KB あり、記録のファイルは %2 KB より長くなりません" },
  RecordsLoaded: { context: "Page", source: "「%1」を読み込みました。" },
  RecordsLoadedUnkept: { context: "Page", source: "「%1」を読み込みましたが、保存できませんでした（%2）。" },
});

/**
 * The notices the page may show before its module (and the module's catalogue) is there,
 * by language code and source text, as the catalogue translates them; the game's own
 * language is the source itself.
 * @type {Readonly<Record<string, Readonly<Record<string, string>>>>}
 */
export const EarlyTexts = Object.freeze({
  "en": Object.freeze({
    "読み込み中です… %1": "Loading… %1",
    "%1 %2 KB / %3 KB": "%1 %2 KB / %3 KB",
    "%1 %2 KB": "%1 %2 KB",
    "%1、%2": "%1, %2",
    "%1 を読み込めませんでした（%2）。接続を確かめて、もう一度お試しください。": "%1 could not be loaded (%2). Check the connection and try again.",
    "再試行": "Try again",
    "%1 をもう一度読み込んでいます…": "Loading %1 again…",
    "新しい版の Vostral が届きました。次に開いたときに使われます。": "A new version of Vostral has arrived. It will be used the next time you open the game.",
    "今すぐ更新": "Update now",
    "ゲームが終わってから更新できます。次に開いたときにも新しい版になります。": "You can update once the game is over. The new version will also be used the next time you open the game.",
    "別のタブでゲーム中です。そのゲームが終わってから更新できます。次に開いたときにも新しい版になります。": "A game is under way in another tab: the update can be taken once it has ended. The next time the game is opened, it is the new version too.",
    "再読み込み": "Reload",
    "ゲームが異常終了したため、これ以上記録を残せません。ページを再読み込みしてください。（%1）": "The game stopped unexpectedly and can keep no more records. Please reload the page. (%1)",
  }),
});
/** The game's own language, that of the source texts. */
export const SourceLanguage = "ja";
/** The languages' codes, by the argument of their menu item. */
export const LanguageCodes = Object.freeze(["ja", "en"]);
/** The help page of each language, in the same order. */
export const HelpPages = Object.freeze(["Help/index.html", "Help/en.html"]);

/** The credits over the frame. */
export const Credits = Object.freeze({
  lines: 16,
  linesPerFrame: 15,
  headingScale: 1.5,
  headingMark: "#",
  stillSpacing: 1.5,
});

/** The notes over the board (the pause, the stage, the chain), by their kind: a band over the frame (bandAlpha of 255 opaque), then a title and a hint centred across it, set smaller to fit inside the margins. */
export const BoardNotes = Object.freeze({
  margin: 4,
  styles: Object.freeze([
    Object.freeze({ band: { left: 0, top: 84, width: 316, height: 40 }, bandColour: "rgb(0, 0, 0)", bandAlpha: 128, textColour: "rgb(255, 224, 64)", title: { top: 88, pixels: 30, bold: true }, hint: { top: 0, pixels: 0, bold: false } }),
    Object.freeze({ band: { left: 0, top: 0, width: 316, height: 316 }, bandColour: "rgb(0, 0, 0)", bandAlpha: 150, textColour: "rgb(255, 255, 255)", title: { top: 118, pixels: 44, bold: true }, hint: { top: 176, pixels: 16, bold: false } }),
    Object.freeze({ band: { left: 0, top: 0, width: 316, height: 18 }, bandColour: "rgb(0, 0, 0)", bandAlpha: 160, textColour: "rgb(255, 255, 255)", title: { top: 2, pixels: 13, bold: false }, hint: { top: 0, pixels: 0, bold: false } }),
  ]),
});

/**
 * @typedef {{name: string, caption: string, action: 'command' | 'exit' | 'normalSize' | 'pieceSet' | 'language' | 'statistics' | 'world' | 'volume' | 'mute' |
 *   'fullScreen' | 'highContrast' | 'assist' | 'versus' | 'keys',
 *   command: number, argument: number, shortcut: string, shortcutKey: number,
 *   radio: boolean, toggle: boolean}} MenuItem
 * @typedef {{separator: true, name: string}} MenuSeparator
 * @typedef {{name: string, caption: string, items: MenuEntry[]}} Menu
 * @typedef {MenuItem | MenuSeparator | Menu} MenuEntry
 */

/**
 * The menu bar: its menus, their items and the command each sends.
 * @type {ReadonlyArray<Menu>}
 */
export const MenuBar = [
  { name: "mnGame", caption: "ゲーム(&G)", items: [
    { name: "mnStart", caption: "開始(&S)", action: 'command', command: 4, argument: 0, shortcut: "Enter", shortcutKey: 13, radio: false, toggle: false },
    { name: "mnPause", caption: "一時停止(&P)", action: 'command', command: 5, argument: 0, shortcut: "Esc", shortcutKey: 27, radio: false, toggle: false },
    { name: "mnGameCancel", caption: "中止(&C)", action: 'command', command: 6, argument: 0, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
    { name: "mnDaily", caption: "今日のゲーム(&D)", action: 'command', command: 12, argument: 0, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
    { name: "mnVersusTwo", caption: "対戦 (2人)(&V)", action: 'versus', command: 0, argument: 0, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
    { name: "mnVersusComputer", caption: "コンピューターと対戦(&O)", items: [
      { name: "mnVersusLevel1", caption: "レベル &1", action: 'versus', command: 0, argument: 1, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
      { name: "mnVersusLevel2", caption: "レベル &2", action: 'versus', command: 0, argument: 2, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
      { name: "mnVersusLevel3", caption: "レベル &3", action: 'versus', command: 0, argument: 3, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
      { name: "mnVersusLevel4", caption: "レベル &4", action: 'versus', command: 0, argument: 4, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
      { name: "mnVersusLevel5", caption: "レベル &5", action: 'versus', command: 0, argument: 5, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
    ] },
    { name: "mnKeys", caption: "キー設定(&Y)...", action: 'keys', command: 0, argument: 0, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
    { separator: true, name: "N1" },
    { name: "mnExit", caption: "終了(&X)", action: 'exit', command: 0, argument: 0, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
  ] },
  { name: "mnStage", caption: "開始ステージ(&S)", items: [
    { name: "mnStage00", caption: "なし(&N) ", action: 'command', command: 7, argument: 0, shortcut: "", shortcutKey: 0, radio: true, toggle: false },
    { name: "mnStage01", caption: "ステージ &1", action: 'command', command: 7, argument: 1, shortcut: "", shortcutKey: 0, radio: true, toggle: false },
    { name: "mnStage02", caption: "ステージ &2", action: 'command', command: 7, argument: 2, shortcut: "", shortcutKey: 0, radio: true, toggle: false },
    { name: "mnStage03", caption: "ステージ &3", action: 'command', command: 7, argument: 3, shortcut: "", shortcutKey: 0, radio: true, toggle: false },
    { name: "mnStage04", caption: "ステージ &4", action: 'command', command: 7, argument: 4, shortcut: "", shortcutKey: 0, radio: true, toggle: false },
    { name: "mnStage05", caption: "ステージ &5", action: 'command', command: 7, argument: 5, shortcut: "", shortcutKey: 0, radio: true, toggle: false },
    { name: "mnStage06", caption: "ステージ &6", action: 'command', command: 7, argument: 6, shortcut: "", shortcutKey: 0, radio: true, toggle: false },
    { name: "mnStage07", caption: "ステージ &7", action: 'command', command: 7, argument: 7, shortcut: "", shortcutKey: 0, radio: true, toggle: false },
    { name: "mnStage08", caption: "ステージ &8", action: 'command', command: 7, argument: 8, shortcut: "", shortcutKey: 0, radio: true, toggle: false },
    { name: "mnStage09", caption: "ステージ &9", action: 'command', command: 7, argument: 9, shortcut: "", shortcutKey: 0, radio: true, toggle: false },
    { name: "mnStage10", caption: "ステージ 1&0", action: 'command', command: 7, argument: 10, shortcut: "", shortcutKey: 0, radio: true, toggle: false },
  ] },
  { name: "mnView", caption: "表示(&V)", items: [
    { name: "mnHiScore", caption: "ハイスコア(&H)", items: [
      { name: "mnHiScoreNormal", caption: "通常モード(&N)", action: 'command', command: 8, argument: 0, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
      { name: "mnHiScoreStage", caption: "ステージモード(&S)", action: 'command', command: 8, argument: 1, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
      { name: "mnHiScoreDaily", caption: "今日のゲーム(&D)", action: 'command', command: 8, argument: 2, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
    ] },
    { name: "mnStatistics", caption: "統計(&T)...", action: 'statistics', command: 0, argument: 0, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
    { name: "mnWorld", caption: "世界ランキング(&W)", items: [
      { name: "mnWorldNormal", caption: "通常モード(&N)...", action: 'world', command: 0, argument: 0, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
      { name: "mnWorldStage", caption: "ステージモード(&S)...", action: 'world', command: 0, argument: 1, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
      { name: "mnWorldDaily", caption: "今日のゲーム(&D)...", action: 'world', command: 0, argument: 2, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
      { separator: true, name: "mnWorldLine" },
      { name: "mnWorldSend", caption: "記録を送る(&E)...", action: 'world', command: 0, argument: -1, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
    ] },
    { name: "mnPieces", caption: "駒(&P)", items: [
      { name: "mnPiecesKanji", caption: "漢字(&K)", action: 'pieceSet', command: 0, argument: 0, shortcut: "", shortcutKey: 0, radio: true, toggle: false },
      { name: "mnPiecesMoves", caption: "動き(&M)", action: 'pieceSet', command: 0, argument: 1, shortcut: "", shortcutKey: 0, radio: true, toggle: false },
    ] },
    { separator: true, name: "N2" },
    { name: "mnNomalSize", caption: "標準サイズ(&N)", action: 'normalSize', command: 0, argument: 0, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
    { name: "mnVolume", caption: "音量(&V)...", action: 'volume', command: 0, argument: 0, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
    { name: "mnMute", caption: "消音(&U)", action: 'mute', command: 0, argument: 0, shortcut: "F8", shortcutKey: 119, radio: false, toggle: true },
    { name: "mnFullScreen", caption: "全画面(&F)", action: 'fullScreen', command: 0, argument: 0, shortcut: "F11", shortcutKey: 122, radio: false, toggle: true },
    { name: "mnHighContrast", caption: "ハイコントラスト(&C)", action: 'highContrast', command: 0, argument: 0, shortcut: "", shortcutKey: 0, radio: false, toggle: true },
    { name: "mnAssists", caption: "補助表示(&A)", items: [
      { name: "mnAssistLanding", caption: "落ちる場所(&F)", action: 'assist', command: 0, argument: 1, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
      { name: "mnAssistMoves", caption: "駒の動き(&M)", action: 'assist', command: 0, argument: 2, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
      { name: "mnAssistPromotion", caption: "成りの線(&P)", action: 'assist', command: 0, argument: 4, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
    ] },
    { separator: true, name: "N3" },
    { name: "mnLanguage", caption: "言語(&L)", items: [
      { name: "mnLanguageJa", caption: "日本語(&J)", action: 'language', command: 0, argument: 0, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
      { name: "mnLanguageEn", caption: "&English", action: 'language', command: 0, argument: 1, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
    ] },
  ] },
  { name: "mnHelp", caption: "ヘルプ(&H)", items: [
    { name: "mnHelpContents", caption: "目次(&C)", action: 'command', command: 9, argument: 0, shortcut: "F1", shortcutKey: 112, radio: false, toggle: false },
    { name: "mnLesson", caption: "レッスン(&L)", action: 'command', command: 14, argument: 1, shortcut: "F2", shortcutKey: 113, radio: false, toggle: false },
    { name: "mnAbout", caption: "バージョン情報(&A)", action: 'command', command: 10, argument: 0, shortcut: "", shortcutKey: 0, radio: false, toggle: false },
  ] },
];

/** The Start stage items, tags 0 (none) to 10. */
export const StageItems = 11;

/** The bits of vostral_stage_item. */
export const StageItemBits = Object.freeze({
  Visible: 1,
  Checked: 2,
});

/** The piece sets' sheets, by the argument of their menu item; the board's picture. */
export const PieceSheets = Object.freeze(["Shogi.bmp", "ShogiMoves.bmp"]);
export const BoardPicture = "Board.bmp";

/**
 * The pictures drawn larger for screens of more device pixels, by scale (1 to 3): the piece sheets
 * by set and the board's picture.
 * @type {ReadonlyArray<{scale: number, sheets: ReadonlyArray<string>, board: string}>}
 */
export const PictureScales = Object.freeze([
  { scale: 1, sheets: ["Shogi.bmp", "ShogiMoves.bmp"], board: "Board.bmp" },
  { scale: 2, sheets: ["Shogi@2x.bmp", "ShogiMoves@2x.bmp"], board: "Board@2x.bmp" },
  { scale: 3, sheets: ["Shogi@3x.bmp", "ShogiMoves@3x.bmp"], board: "Board@3x.bmp" },
]);

/**
 * Watching a replay: the items that open one, the watching submenu (its keys bound only while
 * a replay is on show), the texts of its line and boxes (context "Watch"), the link's key.
 */
export const Watch = Object.freeze({
  open: { name: "mnOpenReplay", caption: "リプレイを開く(&R)...", action: 'open', code: 0, shortcut: "", shortcutKey: 0 },
  openKept: { name: "mnKeptReplays", caption: "保存したリプレイ(&K)...", action: 'openKept', code: 1, shortcut: "", shortcutKey: 0 },
  menuName: "mnWatch",
  menuCaption: "リプレイの再生(&W)",
  share: { name: "mnWatchShare", caption: "リンクをコピー(&C)" },
  items: Object.freeze([
    { name: "mnWatchPause", caption: "一時停止(&P)", action: 'pauseResume', code: 2, shortcut: "Space", shortcutKey: 32 },
    { name: "mnWatchSlower", caption: "遅く(&L)", action: 'slower', code: 3, shortcut: "Down", shortcutKey: 40 },
    { name: "mnWatchFaster", caption: "速く(&F)", action: 'faster', code: 4, shortcut: "Up", shortcutKey: 38 },
    { name: "mnWatchBack", caption: "一手戻る(&B)", action: 'stepBack', code: 5, shortcut: "Left", shortcutKey: 37 },
    { name: "mnWatchForward", caption: "一手進む(&N)", action: 'stepForward', code: 6, shortcut: "Right", shortcutKey: 39 },
    { name: "mnWatchStart", caption: "最初へ(&S)", action: 'toStart', code: 7, shortcut: "Home", shortcutKey: 36 },
    { name: "mnWatchEnd", caption: "最後へ(&E)", action: 'toEnd', code: 8, shortcut: "End", shortcutKey: 35 },
    { name: "mnWatchJump", caption: "時刻へ移動(&J)...", action: 'jumpTo', code: 9, shortcut: "J", shortcutKey: 74 },
    { name: "mnWatchPlay", caption: "ここから遊ぶ(&H)", action: 'playFromHere', code: 10, shortcut: "P", shortcutKey: 80 },
    { name: "mnWatchStop", caption: "視聴をやめる(&Q)", action: 'stop', code: 11, shortcut: "Q", shortcutKey: 81 },
  ]),
  linkKey: "replay",
  maxFileBytes: 65600,
  lineTop: 264,
  linePixels: 11,
  context: "Watch",
  texts: Object.freeze({
    replay: "リプレイ",
    paused: "停止中",
    practice: "練習",
    noName: "名前なし",
    refused: "リプレイを再生できません",
    underWay: "進行中のゲームがあります。中止してから、ここから遊んでください。",
    chooseTitle: "リプレイを選ぶ",
    chooseLabel: "見るリプレイ：",
    noneKept: "保存したリプレイはまだありません。",
    linkCopied: "このリプレイを再生するリンクをコピーしました。",
    linkNotCopied: "リンクをコピーできませんでした。このリンクをコピーしてください：",
    notBase64: "リンクのリプレイに base64url でない文字があります",
    notKept: "リプレイをこのブラウザに保存できませんでした。記録とゲームはそのままです。",
    barName: "リプレイの操作",
    position: "再生位置",
  }),
});

/**
 * The WebAssembly module made by createVostral, as the page calls it.
 * @typedef {object} VostralModule
 * @property {() => number} _vostral_start the kept records read; a C string, empty or the failure
 * @property {(sheet: number, sheetWidth: number, sheetHeight: number, board: number,
 *   boardWidth: number, boardHeight: number, scale: number) => number} _vostral_pictures 1 if the
 *   sheet fits the layout at that scale
 * @property {(command: number, argument: number) => void} _vostral_command
 * @property {(closing: number) => void} _vostral_closing 1 while the page goes, 0 when it is back
 * @property {(id: number, first: number, second: number) => number} _vostral_replay_problem why a
 *   replay was refused (the engine's problem and its numbers) in the page's language; a C string
 * @property {() => number} _vostral_state
 * @property {() => number} _vostral_timer_enabled
 * @property {() => number} _vostral_timer_interval
 * @property {() => number} _vostral_gauge
 * @property {(which: number) => number} _vostral_display a C string
 * @property {() => number} _vostral_changes bits of Change
 * @property {(tag: number) => number} _vostral_stage_item 1 visible, 2 checked
 * @property {(width: number, height: number) => number} _vostral_fit_panel the address of
 *   three doubles: the board's side, the panel's width and the scale of the panel's lengths
 * @property {() => number} _vostral_draw_ahead 1 when the falling pieces were drawn ahead
 *   into a new frame
 * @property {() => number} _vostral_frame the address of the RGBA frame
 * @property {() => number} _vostral_next the address of the RGBA next pair
 * @property {() => number} _vostral_show_ending
 * @property {(i: number, lineHeight: number) => number} _vostral_ending_line_top
 * @property {(i: number) => number} _vostral_ending_line a C string
 * @property {() => number} _vostral_board_notes how many notes the frame carries, planned now
 * @property {(i: number) => number} _vostral_board_note_kind note i's index in BoardNotes.styles
 * @property {(i: number, part: number) => number} _vostral_board_note_words a C string: note i's
 *   title (0) or hint (1), empty for none
 * @property {(touch: number) => number} _vostral_caption_place 0 none, 1 the lesson's band, 2 the prompt
 * @property {(touch: number) => number} _vostral_caption a C string: what is written over the board
 * @property {() => number} _vostral_lesson_step the lesson's step, 0 outside it
 * @property {() => number} _vostral_lesson_offer 1 when the first start's offer of the lesson was
 *   answered just now and kept in the store file
 * @property {() => number} _vostral_about a C string
 * @property {(part: number) => number} _vostral_statistics a C string: the statistics box's caption (0) or text (1)
 * @property {() => number} _vostral_world_run_size the bytes of the ended run that goes to the world tables, 0 for none
 * @property {() => number} _vostral_world_run the address of that run's replay
 * @property {() => void} _vostral_world_run_taken
 * @property {(body: number) => number} _vostral_world_keep_seed POST /seed's answer kept for the next game; 0 if it is the last game's seed again
 * @property {() => number} _vostral_world_has_seed
 * @property {() => number} _vostral_world_answer_bytes the most bytes of an answer the page reads
 * @property {(kind: number) => number} _vostral_world_table_path a C string
 * @property {(firstName: number) => number} _vostral_world_submit_path a C string
 * @property {(token: number) => number} _vostral_world_is_token
 * @property {(status: number, body: number) => number} _vostral_world_judge a C string: the
 *   outcome, the new token and the reason, at tabs
 * @property {(kind: number, body: number, ownName: number) => number} _vostral_world_table a C
 *   string: the rows' lines at tabs, then "mine"'s; empty for no table
 * @property {(part: number) => number} _vostral_world_settings a C string: the consent (0), the name (1), the token (2)
 * @property {(consent: number, name: number, token: number) => number} _vostral_world_save a C
 *   string, empty or the failure
 * @property {(character: number) => number} _vostral_name_char_bytes
 * @property {() => number} _vostral_write_store a C string, empty or the failure
 * @property {(path: number) => number} _vostral_load_records a C string, empty or the failure
 * @property {() => number} _vostral_take_kept_records another tab's kept records merged in; a C
 *   string, empty or the failure
 * @property {(preferences: number) => number} _vostral_language the page's language: a C string, "ja" or "en"
 * @property {(language: number) => number} _vostral_choose_language a C string, empty or the failure
 * @property {(which: number) => number} _vostral_option an option the store file keeps (PageOption)
 * @property {(music: number) => number} _vostral_gain the share of its full level the tune (1) or
 *   the effects (0) sound at
 * @property {(music: number, effects: number, muted: number, highContrast: number, keep: number) => number}
 *   _vostral_set_options a C string, empty or the failure to keep them
 * @property {() => number} _vostral_assists the assists on, bits of Assist
 * @property {(assists: number) => number} _vostral_keep_assists a C string, empty or the failure
 * @property {(context: number, source: number) => number} _vostral_translate a C string
 * @property {(key: number) => number} _vostral_game_key the game's key for a key pressed, 0 for one bound to nothing
 * @property {(action: number, place: number) => number} _vostral_key_at the key in that place, 0 for none
 * @property {(key: number) => number} _vostral_key_name a C string
 * @property {(action: number, place: number, key: number) => number} _vostral_bind_key a C
 *   string, empty, or why the key was refused, or what went wrong keeping it
 * @property {(part: number) => number} _vostral_repeat the held move's delay (0) or interval (1), in ms
 * @property {(delay: number, interval: number) => number} _vostral_set_repeat a C string, empty or the failure
 * @property {() => number} _vostral_keys_defaults today's keys back; a C string, empty or the failure
 * @property {() => number} _vostral_replays_start the kept replays' shelf opened; a C string, empty or the failure
 * @property {(rowsToo: number) => number} _vostral_drop_replay_for_room the kept replay removed to
 *   make room in the storage (the oldest last game, then with rowsToo a row's); a C string, its
 *   file or empty
 * @property {() => number} _vostral_kept_replays the kept replays, one "label\\tfile" line each; a C string
 * @property {(file: number) => number} _vostral_watch_kept watches a kept replay; a C string, empty or why not
 * @property {(bytes: number, size: number, whole: number) => number} _vostral_watch_open watches
 *   replay bytes (the first size of whole); a C string, empty or why they were refused
 * @property {(action: number) => number} _vostral_watch an action of Watch.items; a C string, empty or
 *   a text for a box
 * @property {(elapsedMs: number) => void} _vostral_watch_advance
 * @property {(ms: number) => void} _vostral_watch_seek
 * @property {() => number} _vostral_watching 1 while a replay is on show
 * @property {() => number} _vostral_watch_now where the watch stands, in ms
 * @property {() => number} _vostral_watch_length
 * @property {() => number} _vostral_watch_paused
 * @property {() => number} _vostral_watch_line the panel's line; a C string
 * @property {() => number} _vostral_watch_file the watched replay's bytes
 * @property {() => number} _vostral_watch_file_size
 * @property {() => number} _vostral_watch_hash the hash of what is on show; a C string of 16 hex digits
 * @property {(line: number) => number} [_vostral_sim] the test module's scenario reader
 * @property {(simulated: number) => void} [_vostral_sim_show]
 * @property {() => void} [_vostral_sim_board_to_page]
 * @property {() => void} [_vostral_test_abort]
 * @property {(bytes: number, size: number) => number} [_vostral_test_replay] a C string: the
 *   line vostral-sim --replay prints for the replay, or "error: " and why it was refused
 * @property {() => number} [_vostral_test_write_replay] the size of the replay file of the page's
 *   last ended game, 0 for none
 * @property {() => number} [_vostral_test_replay_file] where that file's bytes are
 * @property {(size: number) => number} _malloc
 * @property {(address: number) => void} _free
 * @property {(address: number) => string} UTF8ToString
 * @property {(text: string, address: number, size: number) => void} stringToUTF8
 * @property {(text: string) => number} lengthBytesUTF8
 * @property {Uint8Array} HEAPU8
 * @property {VostralFiles} FS the module's file system (the part the page uses)
 * @property {(command: number, argument: number) => Promise<void> | null} vostralCall
 */

/**
 * @typedef {object} VostralFiles
 * @property {((path: string) => Uint8Array<ArrayBuffer>) &
 *   ((path: string, options: {encoding: 'utf8'}) => string)} readFile
 * @property {(path: string, data: Uint8Array | string) => void} writeFile
 * @property {(path: string) => void} unlink
 * @property {(path: string) => void} mkdirTree
 * @property {(path: string) => string[]} readdir
 */

/**
 * The loader's factory, vostral.js's default export.
 * @typedef {(settings: object) => Promise<VostralModule>} CreateVostral
 */
