<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Dialog</name>
    <message>
        <source>ハイスコアです！！！</source>
        <translation>High score!</translation>
    </message>
    <message>
        <source>%1位です！！！</source>
        <translation>You placed %1!</translation>
    </message>
    <message>
        <source>名前を入力してください。</source>
        <translation>Enter your name.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>名前は%1バイト（全角なら%2文字）までです。</source>
        <translation>A name holds up to %1 bytes (%2 full-width characters).</translation>
    </message>
    <message>
        <source>記録できない文字は「?」になります：%1</source>
        <translation>Characters a record cannot hold become “?”: %1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>開始(&amp;S)</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>一時停止(&amp;P)</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>中止(&amp;C)</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>開始ステージ(&amp;S)</source>
        <translation>&amp;Start stage</translation>
    </message>
    <message>
        <source>なし(&amp;N) </source>
        <translation>&amp;None</translation>
    </message>
    <message>
        <source>ステージ &amp;1</source>
        <translation>Stage &amp;1</translation>
    </message>
    <message>
        <source>ステージ &amp;2</source>
        <translation>Stage &amp;2</translation>
    </message>
    <message>
        <source>ステージ &amp;3</source>
        <translation>Stage &amp;3</translation>
    </message>
    <message>
        <source>ステージ &amp;4</source>
        <translation>Stage &amp;4</translation>
    </message>
    <message>
        <source>ステージ &amp;5</source>
        <translation>Stage &amp;5</translation>
    </message>
    <message>
        <source>ステージ &amp;6</source>
        <translation>Stage &amp;6</translation>
    </message>
    <message>
        <source>ステージ &amp;7</source>
        <translation>Stage &amp;7</translation>
    </message>
    <message>
        <source>ステージ &amp;8</source>
        <translation>Stage &amp;8</translation>
    </message>
    <message>
        <source>ステージ &amp;9</source>
        <translation>Stage &amp;9</translation>
    </message>
    <message>
        <source>ステージ 1&amp;0</source>
        <translation>Stage 1&amp;0</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>ハイスコア(&amp;H)</source>
        <translation>&amp;High scores</translation>
    </message>
    <message>
        <source>通常モード(&amp;N)</source>
        <translation>&amp;Normal mode</translation>
    </message>
    <message>
        <source>ステージモード(&amp;S)</source>
        <translation>&amp;Stage mode</translation>
    </message>
    <message>
        <source>標準サイズ(&amp;N)</source>
        <translation>Normal si&amp;ze</translation>
    </message>
    <message>
        <source>言語(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>日本語(&amp;J)</source>
        <translation>日本語(&amp;J)</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>目次(&amp;C)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>駒(&amp;P)</source>
        <translation>&amp;Pieces</translation>
    </message>
    <message>
        <source>漢字(&amp;K)</source>
        <translation>&amp;Kanji</translation>
    </message>
    <message>
        <source>動き(&amp;M)</source>
        <translation>&amp;Moves</translation>
    </message>
    <message>
        <source>今日のゲーム(&amp;D)</source>
        <translation>&amp;Daily game</translation>
    </message>
    <message>
        <source>リプレイを開く(&amp;R)...</source>
        <translation>&amp;Open replay...</translation>
    </message>
    <message>
        <source>保存したリプレイ(&amp;K)...</source>
        <translation>&amp;Kept replays...</translation>
    </message>
    <message>
        <source>リプレイの再生(&amp;W)</source>
        <translation>&amp;Watching</translation>
    </message>
    <message>
        <source>遅く(&amp;L)</source>
        <translation>S&amp;lower</translation>
    </message>
    <message>
        <source>速く(&amp;F)</source>
        <translation>&amp;Faster</translation>
    </message>
    <message>
        <source>一手戻る(&amp;B)</source>
        <translation>&amp;Back one pair</translation>
    </message>
    <message>
        <source>一手進む(&amp;N)</source>
        <translation>&amp;Next pair</translation>
    </message>
    <message>
        <source>最初へ(&amp;S)</source>
        <translation>To the &amp;start</translation>
    </message>
    <message>
        <source>最後へ(&amp;E)</source>
        <translation>To the &amp;end</translation>
    </message>
    <message>
        <source>時刻へ移動(&amp;J)...</source>
        <translation>&amp;Jump to time...</translation>
    </message>
    <message>
        <source>ここから遊ぶ(&amp;H)</source>
        <translation>Play from &amp;here</translation>
    </message>
    <message>
        <source>視聴をやめる(&amp;Q)</source>
        <translation>&amp;Quit watching</translation>
    </message>
    <message>
        <source>リンクをコピー(&amp;C)</source>
        <translation>&amp;Copy link</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>ゲームオーバー</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>%1 点でした</source>
        <translation>You scored %1 points</translation>
    </message>
    <message>
        <source>ステージクリア！</source>
        <translation>Stage clear!</translation>
    </message>
    <message>
        <source>ステージ %1 をクリアしました。
次のステージに進みます。</source>
        <translation>You cleared stage %1.
On to the next stage.</translation>
    </message>
    <message>
        <source>ステージ 10 をクリアしました！！</source>
        <translation>You cleared stage 10!!</translation>
    </message>
    <message>
        <source>ハイスコア（通常モード）</source>
        <translation>High scores (normal mode)</translation>
    </message>
    <message>
        <source>ハイスコア（ステージモード）</source>
        <translation>High scores (stage mode)</translation>
    </message>
    <message>
        <source>第%1位：	%2点	%3秒	%4   %5
</source>
        <translation>No. %1	%2 pts	%3 s	%4   %5
</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>%1
ファイルが見つかりません。</source>
        <translation>%1
File not found.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Not Found</translation>
    </message>
    <message>
        <source>今日のゲーム（最近の%1日）</source>
        <translation>Daily game (last %1 days)</translation>
    </message>
    <message>
        <source>%1	%2点	%3秒
</source>
        <translation>%1	%2 pts	%3 s
</translation>
    </message>
    <message>
        <source>まだ記録がありません
</source>
        <translation>No results yet
</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>お邪魔駒のゲージ</source>
        <translation>Obstruction gauge</translation>
    </message>
    <message>
        <source>Download records</source>
        <translation>Download records</translation>
    </message>
    <message>
        <source>Load records</source>
        <translation>Load records</translation>
    </message>
    <message>
        <source>盤</source>
        <translation>Game board</translation>
    </message>
    <message>
        <source>Vostral</source>
        <translation>Vostral</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>得点：</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>レベル：</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>時間：</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>NEXT：</source>
        <translation>Next:</translation>
    </message>
</context>
<context>
    <name>Touch</name>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>↺</source>
        <translation>↺</translation>
    </message>
    <message>
        <source>左回転</source>
        <translation>Turn left</translation>
    </message>
    <message>
        <source>↻</source>
        <translation>↻</translation>
    </message>
    <message>
        <source>右回転</source>
        <translation>Turn right</translation>
    </message>
    <message>
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message>
        <source>落とす</source>
        <translation>Drop</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>Watch</name>
    <message>
        <source>リプレイ</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>停止中</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>練習</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>名前なし</source>
        <translation>No name</translation>
    </message>
    <message>
        <source>リプレイを開く</source>
        <translation>Open replay</translation>
    </message>
    <message>
        <source>リプレイ (*.vsrp);;すべてのファイル (*)</source>
        <translation>Replays (*.vsrp);;All files (*)</translation>
    </message>
    <message>
        <source>リプレイを再生できません</source>
        <translation>The replay cannot be played</translation>
    </message>
    <message>
        <source>進行中のゲームがあります。中止してから、ここから遊んでください。</source>
        <translation>A game is under way. Stop it first, then play from here.</translation>
    </message>
    <message>
        <source>時刻へ移動</source>
        <translation>Jump to time</translation>
    </message>
    <message>
        <source>秒：</source>
        <translation>Seconds:</translation>
    </message>
    <message>
        <source>リプレイを選ぶ</source>
        <translation>Choose a replay</translation>
    </message>
    <message>
        <source>%1 第%2位 %3点 %4</source>
        <translation>%1 No. %2 %3 pts %4</translation>
    </message>
    <message>
        <source>最近のゲーム %1</source>
        <translation>Recent game %1</translation>
    </message>
    <message>
        <source>通常モード</source>
        <translation>Normal mode</translation>
    </message>
    <message>
        <source>ステージモード</source>
        <translation>Stage mode</translation>
    </message>
    <message>
        <source>保存したリプレイはまだありません。</source>
        <translation>No replays have been kept yet.</translation>
    </message>
    <message>
        <source>見るリプレイ：</source>
        <translation>Replay to watch:</translation>
    </message>
    <message>
        <source>このリプレイを再生するリンクをコピーしました。</source>
        <translation>A link that plays this replay was copied.</translation>
    </message>
    <message>
        <source>リンクをコピーできませんでした。このリンクをコピーしてください：</source>
        <translation>The link could not be copied. Please copy this link:</translation>
    </message>
    <message>
        <source>リンクのリプレイに base64url でない文字があります</source>
        <translation>the replay in the link has characters that are not base64url</translation>
    </message>
    <message>
        <source>リプレイをこのブラウザに保存できませんでした。記録とゲームはそのままです。</source>
        <translation>The replays could not be kept in this browser&apos;s storage. The records and the game are unchanged.</translation>
    </message>
    <message>
        <source>リプレイの操作</source>
        <translation>Replay controls</translation>
    </message>
    <message>
        <source>再生位置</source>
        <translation>Position in the replay</translation>
    </message>
</context>
</TS>
