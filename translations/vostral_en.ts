<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Board</name>
    <message>
        <source>一時停止</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>%1 で再開</source>
        <translation>Press %1 to resume</translation>
    </message>
    <message>
        <source>ステージ %1 — 目標の駒をすべて消す（残り %2）</source>
        <translation>Stage %1 — clear every marked piece (%2 left)</translation>
    </message>
    <message>
        <source>%1連鎖 ×%2</source>
        <translation>%1-chain ×%2</translation>
    </message>
</context>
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
    <name>Error</name>
    <message>
        <source>駒を変えられませんでした</source>
        <translation>The pieces could not be changed</translation>
    </message>
    <message>
        <source>リプレイを保存できません</source>
        <translation>The replays cannot be kept</translation>
    </message>
    <message>
        <source>ゲームのリプレイを保存できませんでした</source>
        <translation>The game&apos;s replay could not be kept</translation>
    </message>
    <message>
        <source>新しいハイスコアのリプレイを保存できませんでした</source>
        <translation>The replay of the new high score could not be kept</translation>
    </message>
    <message>
        <source>設定を保存できませんでした</source>
        <translation>The settings could not be saved</translation>
    </message>
    <message>
        <source>設定とハイスコアを保存できませんでした</source>
        <translation>The settings and high scores could not be saved</translation>
    </message>
    <message>
        <source>ハイスコアを保存できませんでした</source>
        <translation>The high scores could not be saved</translation>
    </message>
    <message>
        <source>ハイスコアはひとまず別のファイルに取っておきます</source>
        <translation>The high scores are kept aside for now</translation>
    </message>
    <message>
        <source>駒の絵 &quot;%1&quot;（%2）を読み込めません</source>
        <translation>Cannot load the piece picture &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>%1 × %2 ドットの盤の絵を作れません：メモリーが足りません</source>
        <translation>Cannot make the board&apos;s picture of %1 × %2 pixels: not enough memory.</translation>
    </message>
    <message>
        <source>ハイスコアと設定はいつもどおり保存されます。保存できないリプレイのことは、ゲームを起動し直すまでもうお知らせしません。</source>
        <translation>The high scores and settings are saved as ever. Replays that cannot be kept are not told of again until the game is started anew.</translation>
    </message>
    <message>
        <source>統計を保存できませんでした。次のゲームのあとでもう一度保存します</source>
        <translation>Could not save the statistics; they will be saved again after the next game</translation>
    </message>
    <message>
        <source>保存した統計を読み込めませんでした</source>
        <translation>Could not read the saved statistics</translation>
    </message>
    <message>
        <source>世界ランキングの設定を保存できませんでした。</source>
        <translation>The world tables&apos; settings could not be saved.</translation>
    </message>
    <message>
        <source>記録を世界ランキングに送る用意ができませんでした。</source>
        <translation>The run could not be readied for the world tables.</translation>
    </message>
    <message>
        <source>レッスンを案内したことを保存できませんでした</source>
        <translation>Could not keep that the lesson was offered</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>最長連鎖：%1</source>
        <translation>Longest chain: %1</translation>
    </message>
    <message>
        <source>置いた駒：%1 個（1分あたり %2 個）</source>
        <translation>Pieces placed: %1 (%2 a minute)</translation>
    </message>
    <message>
        <source>取った駒：%1</source>
        <translation>Captured: %1</translation>
    </message>
    <message>
        <source>消えたお邪魔駒：%1 個</source>
        <translation>Obstruction pieces cleared: %1</translation>
    </message>
    <message>
        <source>%1×%2</source>
        <translation>%1 ×%2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>王</source>
        <translation>king</translation>
    </message>
    <message>
        <source>金</source>
        <translation>gold</translation>
    </message>
    <message>
        <source>銀</source>
        <translation>silver</translation>
    </message>
    <message>
        <source>桂</source>
        <translation>knight</translation>
    </message>
    <message>
        <source>香</source>
        <translation>lance</translation>
    </message>
    <message>
        <source>飛</source>
        <translation>rook</translation>
    </message>
    <message>
        <source>角</source>
        <translation>bishop</translation>
    </message>
    <message>
        <source>歩</source>
        <translation>pawn</translation>
    </message>
    <message>
        <source>成駒</source>
        <translation>promoted</translation>
    </message>
    <message>
        <source>竜</source>
        <translation>dragon</translation>
    </message>
    <message>
        <source>馬</source>
        <translation>horse</translation>
    </message>
    <message>
        <source>と</source>
        <translation>tokin</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>十字キー左</source>
        <translation>D-pad left</translation>
    </message>
    <message>
        <source>十字キー右</source>
        <translation>D-pad right</translation>
    </message>
    <message>
        <source>十字キー上</source>
        <translation>D-pad up</translation>
    </message>
    <message>
        <source>十字キー下</source>
        <translation>D-pad down</translation>
    </message>
    <message>
        <source>A ボタン（下）</source>
        <translation>A button (south)</translation>
    </message>
    <message>
        <source>B ボタン（右）</source>
        <translation>B button (east)</translation>
    </message>
    <message>
        <source>X ボタン（左）</source>
        <translation>X button (west)</translation>
    </message>
    <message>
        <source>Y ボタン（上）</source>
        <translation>Y button (north)</translation>
    </message>
    <message>
        <source>L ボタン</source>
        <translation>L button</translation>
    </message>
    <message>
        <source>R ボタン</source>
        <translation>R button</translation>
    </message>
    <message>
        <source>左へ移動</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>右へ移動</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>左回転</source>
        <translation>Turn counter-clockwise</translation>
    </message>
    <message>
        <source>右回転</source>
        <translation>Turn clockwise</translation>
    </message>
    <message>
        <source>高速落下</source>
        <translation>Fast drop</translation>
    </message>
    <message>
        <source>即落下</source>
        <translation>Instant drop</translation>
    </message>
    <message>
        <source>キー設定</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>キーボード</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>コントローラー</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>キーを押してください（Backspace で消す、Esc でやめる）</source>
        <translation>Press a key (Backspace clears, Esc leaves it)</translation>
    </message>
    <message>
        <source>変えるキーを選んで、新しいキーを押してください。</source>
        <translation>Choose a key to change, then press the new key.</translation>
    </message>
    <message>
        <source>このキーは「%1」に使われています。</source>
        <translation>This key is already used for “%1”.</translation>
    </message>
    <message>
        <source>このキーはメニューの「%1」に使われています。</source>
        <translation>This key is already used by the menu item “%1”.</translation>
    </message>
    <message>
        <source>このキーは使えません。</source>
        <translation>This key cannot be used.</translation>
    </message>
    <message>
        <source>このボタンは「%1」に使われています。</source>
        <translation>This button is already used for “%1”.</translation>
    </message>
    <message>
        <source>既定のキー(&amp;D)</source>
        <translation>&amp;Default keys</translation>
    </message>
    <message>
        <source>横移動の繰り返しまで(&amp;R)：</source>
        <translation>&amp;Repeat a held side move after:</translation>
    </message>
    <message>
        <source>繰り返しの間隔(&amp;I)：</source>
        <translation>Repeat &amp;interval:</translation>
    </message>
    <message>
        <source> ミリ秒</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>－</source>
        <translation>–</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>レッスン 1/6：落ちてくる2つの駒は ←→ で動き、Z・X で回ります（↓で速く落ちます）。動かして、回して、置いてみましょう。</source>
        <translation>Lesson 1/6: the falling pair moves with ← →, turns with Z and X (↓ drops it faster). Move it, turn it and land it.</translation>
    </message>
    <message>
        <source>レッスン 2/6：駒は向いた方へ動き、動ける範囲（黄色のマス）にいる逆向きの駒を取ります。ペアを回して下向きにし、金の範囲に落としましょう。</source>
        <translation>Lesson 2/6: a piece moves the way it faces and captures a piece facing it within its move range (the yellow cells). Turn the pair to face down and drop it into the gold&apos;s range.</translation>
    </message>
    <message>
        <source>レッスン 3/6：駒は向いた方の奥3段に入ると成ります（下向きなら下の3段）。回して下向きにし、成らせましょう。</source>
        <translation>Lesson 3/6: a piece promotes in the three far lines it faces (the bottom three when it faces down). Turn the pair to face down and let it promote.</translation>
    </message>
    <message>
        <source>レッスン 4/6：取って落ちた駒がまた取ると連鎖です。一段ごとに得点の倍率が2倍になります。そのまま落としましょう。</source>
        <translation>Lesson 4/6: when a piece that drops after a capture captures again, that is a chain; each step doubles the points. Just drop the pair.</translation>
    </message>
    <message>
        <source>レッスン 5/6：邪魔駒は取れませんが、取られた駒の上下左右にあると一緒に消えます。下向きのペアを歩の上に落としましょう。</source>
        <translation>Lesson 5/6: obstruction pieces cannot be captured, but they go with a captured piece above, below or beside them. Drop the pair on the pawn.</translation>
    </message>
    <message>
        <source>レッスン 6/6：右の青いゲージは駒が落ちる間にたまり、満ちると邪魔駒が一列降ります。取るたびに減ります。降るまで続けましょう。</source>
        <translation>Lesson 6/6: the blue gauge on the right fills while pieces fall; when full, a row of obstruction pieces drops. Captures lower it. Play on until the row drops.</translation>
    </message>
    <message>
        <source>レッスンはおしまいです。Enterで本番を始めます（Escで戻ります）。着地点や動ける範囲を見せるアシストはメニューで選べます。</source>
        <translation>That is the whole lesson. Press Enter to start a real game (Esc goes back). Assists that show where the pair lands and what it reaches are in the menu.</translation>
    </message>
    <message>
        <source>Enterキーでスタート</source>
        <translation>Press Enter to start</translation>
    </message>
    <message>
        <source>「開始」ボタンでスタート</source>
        <translation>Tap Start to begin</translation>
    </message>
    <message>
        <source>はじめての方は F2 キーでレッスン</source>
        <translation>New to the game? Press F2 for a lesson</translation>
    </message>
    <message>
        <source>はじめての方は ヘルプ → レッスン</source>
        <translation>New to the game? Help → Lesson</translation>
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
    <message>
        <source>統計(&amp;T)...</source>
        <translation>S&amp;tatistics...</translation>
    </message>
    <message>
        <source>世界ランキング(&amp;W)</source>
        <translation>&amp;World tables</translation>
    </message>
    <message>
        <source>通常モード(&amp;N)...</source>
        <translation>&amp;Normal mode...</translation>
    </message>
    <message>
        <source>ステージモード(&amp;S)...</source>
        <translation>&amp;Stage mode...</translation>
    </message>
    <message>
        <source>今日のゲーム(&amp;D)...</source>
        <translation>Today&apos;s &amp;game...</translation>
    </message>
    <message>
        <source>記録を送る(&amp;E)...</source>
        <translation>S&amp;end my runs...</translation>
    </message>
    <message>
        <source>サーバー(&amp;A)...</source>
        <translation>Server &amp;address...</translation>
    </message>
    <message>
        <source>音量(&amp;V)...</source>
        <translation>&amp;Volume...</translation>
    </message>
    <message>
        <source>消音(&amp;U)</source>
        <translation>M&amp;ute</translation>
    </message>
    <message>
        <source>全画面(&amp;F)</source>
        <translation>&amp;Full screen</translation>
    </message>
    <message>
        <source>ハイコントラスト(&amp;C)</source>
        <translation>High &amp;contrast</translation>
    </message>
    <message>
        <source>補助表示(&amp;A)</source>
        <translation>&amp;Assists</translation>
    </message>
    <message>
        <source>落ちる場所(&amp;F)</source>
        <translation>&amp;Landing place</translation>
    </message>
    <message>
        <source>駒の動き(&amp;M)</source>
        <translation>&amp;Move range</translation>
    </message>
    <message>
        <source>成りの線(&amp;P)</source>
        <translation>&amp;Promotion lines</translation>
    </message>
    <message>
        <source>レッスン(&amp;L)</source>
        <translation>&amp;Lesson</translation>
    </message>
    <message>
        <source>対戦 (2人)(&amp;V)</source>
        <translation>&amp;Versus (two players)</translation>
    </message>
    <message>
        <source>コンピューターと対戦(&amp;O)</source>
        <translation>Versus the c&amp;omputer</translation>
    </message>
    <message>
        <source>レベル &amp;1</source>
        <translation>Level &amp;1</translation>
    </message>
    <message>
        <source>レベル &amp;2</source>
        <translation>Level &amp;2</translation>
    </message>
    <message>
        <source>レベル &amp;3</source>
        <translation>Level &amp;3</translation>
    </message>
    <message>
        <source>レベル &amp;4</source>
        <translation>Level &amp;4</translation>
    </message>
    <message>
        <source>レベル &amp;5</source>
        <translation>Level &amp;5</translation>
    </message>
    <message>
        <source>キー設定(&amp;Y)...</source>
        <translation>Ke&amp;ys...</translation>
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
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>%1/%2/%3</source>
        <translation>%4-%2-%3</translation>
    </message>
    <message>
        <source>（補助あり）</source>
        <translation> (assisted)</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>音楽(&amp;M)：</source>
        <translation>&amp;Music:</translation>
    </message>
    <message>
        <source>効果音(&amp;E)：</source>
        <translation>&amp;Effects:</translation>
    </message>
    <message>
        <source>消音(&amp;U)</source>
        <translation>M&amp;ute</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>お邪魔駒のゲージ</source>
        <translation>Obstruction gauge</translation>
    </message>
    <message>
        <source>盤</source>
        <translation>Game board</translation>
    </message>
    <message>
        <source>Vostral</source>
        <translation>Vostral</translation>
    </message>
    <message>
        <source>読み込み中です… %1</source>
        <translation>Loading… %1</translation>
    </message>
    <message>
        <source>%1 %2 KB / %3 KB</source>
        <translation>%1 %2 KB / %3 KB</translation>
    </message>
    <message>
        <source>%1 %2 KB</source>
        <translation>%1 %2 KB</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 を読み込めませんでした（%2）。接続を確かめて、もう一度お試しください。</source>
        <translation>%1 could not be loaded (%2). Check the connection and try again.</translation>
    </message>
    <message>
        <source>再試行</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>%1 をもう一度読み込んでいます…</source>
        <translation>Loading %1 again…</translation>
    </message>
    <message>
        <source>新しい版の Vostral が届きました。次に開いたときに使われます。</source>
        <translation>A new version of Vostral has arrived. It will be used the next time you open the game.</translation>
    </message>
    <message>
        <source>今すぐ更新</source>
        <translation>Update now</translation>
    </message>
    <message>
        <source>ゲームが終わってから更新できます。次に開いたときにも新しい版になります。</source>
        <translation>You can update once the game is over. The new version will also be used the next time you open the game.</translation>
    </message>
    <message>
        <source>再読み込み</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>ゲームが異常終了したため、これ以上記録を残せません。ページを再読み込みしてください。（%1）</source>
        <translation>The game stopped unexpectedly and can keep no more records. Please reload the page. (%1)</translation>
    </message>
    <message>
        <source>駒の絵 %1 が %2 × %2 ドットの絵を %3 × %4 枚並べたものではないため、ゲームを始められません。</source>
        <translation>The game cannot start: the piece picture %1 is not %3 × %4 tiles of %2 × %2 pixels.</translation>
    </message>
    <message>
        <source>駒の絵 %1 が %2 × %2 ドットの絵を %3 × %4 枚並べたものではないため、駒はそのままです。</source>
        <translation>The pieces stay as they are: the piece picture %1 is not %3 × %4 tiles of %2 × %2 pixels.</translation>
    </message>
    <message>
        <source>記録をダウンロード</source>
        <translation>Download records</translation>
    </message>
    <message>
        <source>記録を読み込む</source>
        <translation>Load records</translation>
    </message>
    <message>
        <source>別のタブでゲーム中です。そのゲームが終わってから更新できます。次に開いたときにも新しい版になります。</source>
        <translation>A game is under way in another tab: the update can be taken once it has ended. The next time the game is opened, it is the new version too.</translation>
    </message>
    <message>
        <source>記録をこのブラウザーに保存できませんでした（%1）。記録はゲームを閉じるまでゲームの中に残ります。「記録をダウンロード」でファイルに保存できます。</source>
        <translation>The records could not be kept in this browser&apos;s storage (%1). They stay in the game until it is closed; &quot;Download records&quot; saves them to a file.</translation>
    </message>
    <message>
        <source>このブラウザーに保存された記録を読めませんでした：
%1

その記録は「Vostral.reg.damaged」として別に残し、ゲームは新しい記録で始まります。</source>
        <translation>The records kept in this browser could not be read:
%1

They are kept aside under &quot;Vostral.reg.damaged&quot;; the game starts with new records.</translation>
    </message>
    <message>
        <source>記録のファイルを作れませんでした：
%1</source>
        <translation>The records file could not be made:
%1</translation>
    </message>
    <message>
        <source>記録はゲーム中でないときに読み込めます。</source>
        <translation>Records can be loaded when no game is running.</translation>
    </message>
    <message>
        <source>「%1」はこのゲームが読める記録のファイルではありません：
%2

保存された記録はそのままです。</source>
        <translation>&quot;%1&quot; is not a records file the game can read:
%2

The kept records are unchanged.</translation>
    </message>
    <message>
        <source>%1 KB あり、記録のファイルは %2 KB より長くなりません</source>
        <translation>it is %1 KB long, and no records file is longer than %2 KB</translation>
    </message>
    <message>
        <source>「%1」を読み込みました。</source>
        <translation>Loaded &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>「%1」を読み込みましたが、保存できませんでした（%2）。</source>
        <translation>Loaded &quot;%1&quot;, but it could not be kept (%2).</translation>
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
    <name>Replay</name>
    <message>
        <source>ファイルが大きすぎてリプレイではありません</source>
        <translation>the file is too large for a replay</translation>
    </message>
    <message>
        <source>ファイルがヘッダーの前で切れています</source>
        <translation>the file is cut short before its header</translation>
    </message>
    <message>
        <source>リプレイのファイルではありません（始まりの印が違います）</source>
        <translation>the file is not a replay (wrong magic)</translation>
    </message>
    <message>
        <source>リプレイの版がこのゲームと合いません</source>
        <translation>the replay&apos;s version does not match this game&apos;s</translation>
    </message>
    <message>
        <source>リプレイのヘッダーが壊れているか、切れています</source>
        <translation>the replay&apos;s header is damaged or cut short</translation>
    </message>
    <message>
        <source>リプレイが途中で切れています</source>
        <translation>the replay is cut short</translation>
    </message>
    <message>
        <source>リプレイの終わりの後にデータがあります</source>
        <translation>the replay has bytes after its end</translation>
    </message>
    <message>
        <source>リプレイが壊れています（チェックサム）</source>
        <translation>the replay is damaged (checksum)</translation>
    </message>
    <message>
        <source>リプレイの記録が終わりの印なしで終わっています</source>
        <translation>the replay&apos;s events end without their end mark</translation>
    </message>
    <message>
        <source>リプレイに知らない操作があります</source>
        <translation>the replay holds an unknown command</translation>
    </message>
    <message>
        <source>リプレイの操作の値が壊れています</source>
        <translation>the replay holds a damaged command argument</translation>
    </message>
    <message>
        <source>リプレイにありえない時計の値があります</source>
        <translation>the replay holds an absurd clock reading</translation>
    </message>
    <message>
        <source>リプレイの日時の値が壊れています</source>
        <translation>the replay holds a damaged wall clock reading</translation>
    </message>
    <message>
        <source>リプレイの名前の長さがありえません</source>
        <translation>the replay holds an absurd name length</translation>
    </message>
    <message>
        <source>リプレイの名前が途中で切れています</source>
        <translation>the replay&apos;s name is cut short</translation>
    </message>
    <message>
        <source>リプレイがまだ記録していないタイマーを繰り返しています</source>
        <translation>the replay repeats a tick it never gave</translation>
    </message>
    <message>
        <source>リプレイに知らない記録があります</source>
        <translation>the replay holds an unknown event</translation>
    </message>
    <message>
        <source>リプレイのタイマーが一日のプレイより多くあります</source>
        <translation>the replay holds more ticks than a day of play</translation>
    </message>
    <message>
        <source>リプレイの終わりの印の後に記録があります</source>
        <translation>the replay has events after its end mark</translation>
    </message>
    <message>
        <source>操作 %1 の後でゲームがリプレイとずれました</source>
        <translation>the game went out of step with the replay after command %1</translation>
    </message>
    <message>
        <source>リプレイが記録された得点になりません：記録 %1、再生 %2</source>
        <translation>the replay does not reproduce its recorded score: recorded %1, replayed %2</translation>
    </message>
    <message>
        <source>ファイルがありません</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>ファイルではありません</source>
        <translation>this is not a file</translation>
    </message>
    <message>
        <source>ファイルが大きすぎてリプレイではありません（%1 バイト）</source>
        <translation>the file is too large to be a replay (%1 bytes)</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>リプレイが記録された合計得点になりません：記録 %1、再生 %2</source>
        <translation>the replay does not reproduce its recorded total score: recorded %1, replayed %2</translation>
    </message>
    <message>
        <source>リプレイが記録されたプレイ時間になりません：記録 %1 ミリ秒、再生 %2 ミリ秒</source>
        <translation>the replay does not reproduce its recorded play time: recorded %1 ms, replayed %2 ms</translation>
    </message>
    <message>
        <source>リプレイが記録された最後のステージになりません：記録 %1、再生 %2</source>
        <translation>the replay does not reproduce its recorded last stage: recorded %1, replayed %2</translation>
    </message>
    <message>
        <source>このリプレイは古い版のゲームで記録されたため、今の版では再生できません</source>
        <translation>the replay was recorded by an older version of the game, and this version plays it otherwise</translation>
    </message>
    <message>
        <source>リプレイの時計がどのゲームも届かない値まで進みます</source>
        <translation>the replay&apos;s clock runs past where any game could take it</translation>
    </message>
    <message>
        <source>対戦のリプレイです。一人のゲームのリプレイとしては再生できません</source>
        <translation>the replay is a versus match&apos;s, which does not play as one game&apos;s replay</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>統計</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>遊んだゲーム：%1 回</source>
        <translation>Games played: %1</translation>
    </message>
    <message>
        <source>遊んだ時間：%1 時間 %2 分 %3 秒</source>
        <translation>Time played: %1 h %2 min %3 s</translation>
    </message>
    <message>
        <source>最高得点：%1 点</source>
        <translation>Best score: %1</translation>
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
    <name>Versus</name>
    <message>
        <source>プレイヤー1</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>プレイヤー2</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <source>あなた</source>
        <translation>You</translation>
    </message>
    <message>
        <source>コンピューター（レベル %1）</source>
        <translation>Computer (level %1)</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>連鎖</source>
        <translation>Chains</translation>
    </message>
    <message>
        <source>一時停止中（Esc で再開）</source>
        <translation>Paused (Esc goes on)</translation>
    </message>
    <message>
        <source>%1の勝ち</source>
        <translation>%1 won</translation>
    </message>
    <message>
        <source>引き分け</source>
        <translation>A draw</translation>
    </message>
    <message>
        <source>対戦を中止しました</source>
        <translation>The match was stopped</translation>
    </message>
    <message>
        <source>Enter でもう一度対戦、中止で一人用に戻ります</source>
        <translation>Enter plays again; Stop goes back to the game alone</translation>
    </message>
    <message>
        <source>%1：連鎖 %2（最長 %3）、送った駒 %4、相殺 %5、受けた駒 %6、1分あたり %7 個</source>
        <translation>%1: chains %2 (longest %3), sent %4, cancelled %5, received %6, %7 pieces a minute</translation>
    </message>
    <message>
        <source>コンピューター
レベル %1</source>
        <translation>Computer
level %1</translation>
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
<context>
    <name>World</name>
    <message>
        <source>世界ランキング</source>
        <translation>World tables</translation>
    </message>
    <message>
        <source>世界ランキング（通常モード）</source>
        <translation>World table (normal mode)</translation>
    </message>
    <message>
        <source>世界ランキング（ステージモード）</source>
        <translation>World table (stage mode)</translation>
    </message>
    <message>
        <source>世界ランキング（今日のゲーム）</source>
        <translation>World table (today&apos;s game)</translation>
    </message>
    <message>
        <source>サーバーが設定されていません。
表示 → 世界ランキング → サーバー で設定してください。</source>
        <translation>No server is set.
Set one under View → World tables → Server address.</translation>
    </message>
    <message>
        <source>サーバーに接続できません：%1</source>
        <translation>The server cannot be reached: %1</translation>
    </message>
    <message>
        <source>順位</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>%1 点</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>（オフライン）</source>
        <translation> (offline)</translation>
    </message>
    <message>
        <source>あなたの順位：第%1位</source>
        <translation>Your place: %1</translation>
    </message>
    <message>
        <source>あなたの記録はまだありません。</source>
        <translation>You have no run in this table yet.</translation>
    </message>
    <message>
        <source>リプレイを見る</source>
        <translation>Watch the replay</translation>
    </message>
    <message>
        <source>記録を世界ランキングに送りますか？
送った記録はリプレイとともに誰でも見られます。表示 → 世界ランキングでいつでも変えられます。</source>
        <translation>Send your runs to the world tables?
Anyone can see a run sent, with its replay. You can change this at any time under View → World tables.</translation>
    </message>
    <message>
        <source>世界ランキングでの名前（あとから変えられません）：</source>
        <translation>Your name in the world tables (it cannot be changed later):</translation>
    </message>
    <message>
        <source>サーバーが記録を受け付けませんでした：%1</source>
        <translation>The server did not take the run: %1</translation>
    </message>
    <message>
        <source>その名前は使えません：%1</source>
        <translation>That name cannot be used: %1</translation>
    </message>
    <message>
        <source>サーバーのアドレス（例：http://127.0.0.1:8080、空欄でなし）：</source>
        <translation>The server&apos;s address (such as http://127.0.0.1:8080; empty for none):</translation>
    </message>
    <message>
        <source>%1 はサーバーのアドレスではありません。http:// か https:// で始めてください。</source>
        <translation>%1 is no server address. Begin it with http:// or https://.</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
    <message>
        <source>世界ランキングのプレイヤーの鍵（トークン）を保存できませんでした：%1
記録はサーバーに届いています。この鍵はゲームを終えるまで覚えておき、次の保存でもう一度保存を試みます。保存できないまま終えると、この機械からはこの名前で記録を送れなくなります。</source>
        <translation>The key (token) of your world tables&apos; player could not be saved: %1
Your run has reached the server. The game remembers the key until you quit and tries to save it again at the next save. If you quit before it is saved, this machine can no longer send runs under this name.</translation>
    </message>
</context>
</TS>
