<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Calyra</name>
    <message>
        <source>Calyra</source>
        <translation>Calyra</translation>
    </message>
    <message>
        <source>Available Devices</source>
        <translation>利用可能なデバイス</translation>
    </message>
    <message>
        <source>Connect</source>
        <extracomment>Button: connects to the phone chosen in the list of devices.</extracomment>
        <translation>接続</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Disconnected!</source>
        <extracomment>Status of the link to the phone, in a small label beside the buttons (keep it short) and as the tray icon&apos;s tooltip: no phone is connected.</extracomment>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Refresh device list</source>
        <translation>デバイス一覧を更新</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>次のトラック</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>前のトラック</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>コントロール</translation>
    </message>
    <message>
        <source>Now playing on the phone</source>
        <translation>スマートフォンで再生中</translation>
    </message>
    <message>
        <source>&amp;Startup</source>
        <translation>起動(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Connect Automatically on Program Start</source>
        <translation>起動時に自動接続(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>詳細設定(&amp;A)</translation>
    </message>
    <message>
        <source>Start Program &amp;Minimized</source>
        <translation>最小化して起動(&amp;M)</translation>
    </message>
    <message>
        <source>Start Program on &amp;Login</source>
        <translation>ログイン時に起動(&amp;L)</translation>
    </message>
    <message>
        <source>Program &amp;Version</source>
        <translation>バージョン情報(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Maximize Bluetooth Compatability</source>
        <translation>Bluetooth の互換性を最大化(&amp;M)</translation>
    </message>
    <message>
        <source>Enable if your device isn&apos;t showing up.</source>
        <translation>デバイスが表示されない場合に有効にします。</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Program Version</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Version %1	</source>
        <translation>バージョン %1	</translation>
    </message>
    <message>
        <source>Error: FileReadError</source>
        <translation>エラー: FileReadError</translation>
    </message>
    <message>
        <source>Error: NoBoolBluetoothError</source>
        <translation>エラー: NoBoolBluetoothError</translation>
    </message>
    <message>
        <source>Error: NoBoolConnectError</source>
        <translation>エラー: NoBoolConnectError</translation>
    </message>
    <message>
        <source>Error: NoStartupMinimizedError</source>
        <translation>エラー: NoStartupMinimizedError</translation>
    </message>
    <message>
        <source>Error: NoDeviceError</source>
        <translation>エラー: NoDeviceError</translation>
    </message>
    <message>
        <source>Error: Initialization Configuration File Corrupted</source>
        <translation>エラー: 設定ファイルが壊れています</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Status: the connection failed (a box says why). Also the title of a box about the settings file.</extracomment>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Failed to save initialization configuration file.</source>
        <translation>設定ファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>Showing all devices for compatability&apos;s sake.
Not all of these devices are guaranteed to be supported.</source>
        <translation>互換性のため、すべてのデバイスを表示しています。
すべてのデバイスが対応しているとは限りません。</translation>
    </message>
    <message>
        <source>Showing all devices for compatability&apos;s sake.
Not all of these devices are guaranteed to support A2DP.</source>
        <translation>互換性のため、すべてのデバイスを表示しています。
すべてのデバイスが A2DP に対応しているとは限りません。</translation>
    </message>
    <message>
        <source>Filtering for only phone devices.
Use Advanced-&gt;Maximize Bluetooth compatability to show more devices.</source>
        <extracomment>&quot;Advanced&quot; and &quot;Maximize Bluetooth Compatability&quot; are the menu and its entry of those names: use their translations, without the &quot;&amp;&quot;.</extracomment>
        <translation>スマートフォンのみを表示しています。
ほかのデバイスも表示するには、「詳細設定 → Bluetooth の互換性を最大化」を有効にしてください。</translation>
    </message>
    <message>
        <source>PoweredOffError: Make sure that bluetooth is turned on.</source>
        <translation>PoweredOffError: Bluetooth がオンになっていることを確認してください。</translation>
    </message>
    <message>
        <source>Unknown: Open a bug report with this info: %1</source>
        <extracomment>%1 is the number of an unexpected error, for the bug report.</extracomment>
        <translation>不明: 次の情報を添えてバグを報告してください: %1</translation>
    </message>
    <message>
        <source>Bluetooth Error</source>
        <translation>Bluetooth エラー</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>接続エラー</translation>
    </message>
    <message>
        <source>Device not found. Please make sure the device supports A2DP and try refreshing the device list.</source>
        <translation>デバイスが見つかりません。デバイスが A2DP に対応していることを確認し、デバイス一覧を更新してください。</translation>
    </message>
    <message>
        <source>Audio Streaming</source>
        <translation>オーディオ再生中</translation>
    </message>
    <message>
        <source>Your phone is now streaming audio to this PC</source>
        <translation>スマートフォンからこの PC へのオーディオ送信が始まりました</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Connect on Launch</source>
        <translation>起動時に接続</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>最小化して起動</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Tray menu entry: shows Calyra&apos;s window.</extracomment>
        <translation>表示</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Connected, idle: the phone is not sending audio</source>
        <translation>接続済み、待機中: スマートフォンはオーディオを送信していません</translation>
    </message>
    <message>
        <source>Audio flowing</source>
        <translation>オーディオ受信中</translation>
    </message>
    <message>
        <source>Waiting for the sound server: the phone is sending audio but no sound server takes it. Check that PipeWire or PulseAudio with Bluetooth support is running.</source>
        <translation>サウンドサーバーを待っています: スマートフォンはオーディオを送信していますが、受け取るサウンドサーバーがありません。Bluetooth に対応した PipeWire または PulseAudio が動作していることを確認してください。</translation>
    </message>
    <message>
        <source>Starting the audio stream</source>
        <translation>オーディオストリームを開始しています</translation>
    </message>
    <message>
        <source>Codec: %1</source>
        <extracomment>How the phone&apos;s audio is coded, e.g. &quot;Codec: SBC · 44.1 kHz&quot;.</extracomment>
        <translation>コーデック: %1</translation>
    </message>
    <message>
        <source>Stream: %1</source>
        <extracomment>%1 is the state of the phone&apos;s audio stream, e.g. &quot;Audio flowing&quot;.</extracomment>
        <translation>ストリーム: %1</translation>
    </message>
    <message>
        <source>Now playing:</source>
        <translation>再生中:</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>更新エラー</translation>
    </message>
    <message>
        <source>Maintenance tool not found. Please reinstall the application.</source>
        <translation>メンテナンスツールが見つかりません。アプリケーションを再インストールしてください。</translation>
    </message>
    <message>
        <source>Maintenance tool could not be started. Please reinstall the application.</source>
        <translation>メンテナンスツールを起動できませんでした。アプリケーションを再インストールしてください。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>The maintenance tool will now update Calyra.
The application will now save config and close.</source>
        <translation>メンテナンスツールで Calyra を更新します。
アプリケーションは設定を保存して終了します。</translation>
    </message>
    <message>
        <source>Updater</source>
        <translation>アップデーター</translation>
    </message>
    <message>
        <source>No update available!</source>
        <translation>利用可能な更新はありません。</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <extracomment>Status, after Connect: this PC switches on its receiving of the chosen phone&apos;s audio.</extracomment>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>Sink Enabled</source>
        <extracomment>Status, after &quot;Connecting...&quot;: this PC is ready to receive the phone&apos;s audio and now opens the connection to the phone. Not connected yet.</extracomment>
        <translation>受信準備完了</translation>
    </message>
    <message>
        <source>Connected</source>
        <extracomment>Status: the phone is connected and can play its audio on this PC.</extracomment>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <extracomment>Status: the link to the phone was lost; Calyra tries to connect to it again.</extracomment>
        <translation>再接続中…</translation>
    </message>
    <message>
        <source>Connected to:</source>
        <extracomment>The tray icon&apos;s tooltip; the phone&apos;s name follows on the next line.</extracomment>
        <translation>接続先:</translation>
    </message>
    <message>
        <source>%1 [Phone Device]</source>
        <extracomment>A device in the list: %1 is its name, the brackets its kind.</extracomment>
        <translation>%1 [スマートフォン]</translation>
    </message>
    <message>
        <source>%1 [AV Device]</source>
        <extracomment>A device in the list: %1 is its name, the brackets its kind (an audio or video device).</extracomment>
        <translation>%1 [オーディオ/ビデオ]</translation>
    </message>
    <message>
        <source>%1 [UNKNOWN]</source>
        <extracomment>A device in the list: %1 is its name, the brackets say its kind is unknown.</extracomment>
        <translation>%1 [不明]</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <extracomment>%1 is the phone&apos;s volume in percent (0 to 100); write the percent sign as your language does.</extracomment>
        <translation>音量: %1%</translation>
    </message>
    <message>
        <source>Volume: this phone does not let the PC set its volume</source>
        <translation>音量: このスマートフォンは PC からの音量調整に対応していません</translation>
    </message>
    <message>
        <source>Volume: no phone is streaming to this PC</source>
        <translation>音量: この PC にオーディオを送信しているスマートフォンはありません</translation>
    </message>
    <message>
        <source>Failed to open configuration file &apos;%1&apos;</source>
        <translation>設定ファイル「%1」を開けませんでした</translation>
    </message>
    <message>
        <source>Failed to parse configuration file &apos;%1&apos;</source>
        <translation>設定ファイル「%1」を読み取れませんでした</translation>
    </message>
    <message>
        <source>Try deleting the file &apos;%1&apos; and restarting the program. 
Your Initialization settings will be cleared.</source>
        <translation>ファイル「%1」を削除してからプログラムを再起動してください。
設定は消去されます。</translation>
    </message>
    <message>
        <source>The Bluetooth service is not available.</source>
        <translation>Bluetooth サービスを利用できません。</translation>
    </message>
    <message>
        <source>&amp;Phone</source>
        <translation>スマートフォン(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Pair New Phone...</source>
        <translation>新しいスマートフォンをペアリング(&amp;P)…</translation>
    </message>
    <message>
        <source>Pair New Phone...</source>
        <translation>新しいスマートフォンをペアリング…</translation>
    </message>
    <message>
        <source>The phone is no longer paired with this PC, or it does not offer its audio. Pair the phone again, then connect.</source>
        <translation>このスマートフォンはこの PC とのペアリングが解除されているか、オーディオを送信できません。スマートフォンをもう一度ペアリングしてから接続してください。</translation>
    </message>
    <message>
        <source>The connection was closed before it could be opened. Please try again.</source>
        <translation>接続が確立される前に閉じられました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Play &amp;Through</source>
        <translation>出力先(&amp;T)</translation>
    </message>
    <message>
        <source>Bluetooth is not answering. The list fills in when it does.</source>
        <translation>Bluetooth が応答しません。応答があると一覧が表示されます。</translation>
    </message>
    <message>
        <source>Phone Lost</source>
        <translation>スマートフォンとの接続が切れました</translation>
    </message>
    <message>
        <source>Calyra stopped trying to reconnect to %1. Press Connect when it is back in reach.</source>
        <extracomment>%1 is the phone&apos;s name; &quot;Connect&quot; is the window&apos;s button of that name.</extracomment>
        <translation>Calyra は %1 への再接続を中止しました。スマートフォンが範囲内に戻ったら「接続」を押してください。</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Status: the phone to connect at start is not in reach yet (or Bluetooth is not ready); Calyra keeps trying and connects when it comes.</extracomment>
        <translation>接続待ち…</translation>
    </message>
    <message>
        <source>Bluetooth is not available: start the Bluetooth service, or plug in an adapter.</source>
        <translation>Bluetooth を利用できません。Bluetooth サービスを起動するか、アダプターを接続してください。</translation>
    </message>
    <message>
        <source>Bluetooth cannot be reached: the Bluetooth service is not running, or there is no Bluetooth adapter.

Start the Bluetooth service (for example: sudo systemctl start bluetooth), and plug in or switch on an adapter. The list fills in by itself.</source>
        <translation>Bluetooth に接続できません: Bluetooth サービスが実行されていないか、Bluetooth アダプターがありません。

Bluetooth サービスを起動し (例: sudo systemctl start bluetooth)、アダプターを接続するかオンにしてください。一覧は自動的に表示されます。</translation>
    </message>
    <message>
        <source>No Bluetooth</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>Bluetooth がありません</translation>
    </message>
    <message>
        <source>Bluetooth could not be switched on. A switch or key on this PC may block it.</source>
        <translation>Bluetooth をオンにできませんでした。スイッチやキーで無効になっている可能性があります。</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>この PC の Bluetooth はオフです。</translation>
    </message>
    <message>
        <source>Switch Bluetooth On</source>
        <translation>Bluetooth をオンにする</translation>
    </message>
    <message>
        <source>Bluetooth is off</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>Bluetooth はオフです</translation>
    </message>
    <message>
        <source>No paired phone yet. Pair one with Phone → Pair New Phone...</source>
        <extracomment>&quot;Phone&quot; and &quot;Pair New Phone...&quot; are the menu and its entry: use their translations.</extracomment>
        <translation>ペアリング済みの機器はありません。「スマートフォン → 新しいスマートフォンをペアリング…」</translation>
    </message>
    <message>
        <source>Pair Now</source>
        <extracomment>A button beside the notice that opens the pairing dialog; keep it short.</extracomment>
        <translation>ペアリング</translation>
    </message>
    <message>
        <source>No paired phone</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>ペアリング済みの機器なし</translation>
    </message>
    <message>
        <source>Start the Bluetooth service (for example: sudo systemctl start bluetooth), then try again.</source>
        <translation>Bluetooth サービスを起動して (例: sudo systemctl start bluetooth)、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The phone did not answer. Is it nearby, with Bluetooth on?</source>
        <translation>スマートフォンが応答しませんでした。スマートフォンが近くにあり、Bluetooth がオンになっているか確認してください。</translation>
    </message>
    <message>
        <source>The phone refused the connection. Unlock it and try again; if it keeps refusing, pair it again.</source>
        <translation>スマートフォンが接続を拒否しました。ロックを解除してもう一度お試しください。拒否が続く場合は、もう一度ペアリングしてください。</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <extracomment>%1 is Bluetooth&apos;s reason in plain words, e.g. &quot;the phone did not answer&quot;.</extracomment>
        <translation>理由: %1。</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>tray submenu of phones</comment>
        <extracomment>Title of the tray menu&apos;s submenu that lists the phones; choosing one connects to it.</extracomment>
        <translation>接続</translation>
    </message>
    <message>
        <source>Waiting for:</source>
        <extracomment>The tray tooltip&apos;s first line; the phone&apos;s name follows on the next line.</extracomment>
        <translation>接続待ち:</translation>
    </message>
    <message>
        <source>Waiting for %1 to come into reach...</source>
        <translation>%1 が範囲内に入るのを待っています…</translation>
    </message>
</context>
<context>
    <name>DownloadLimits</name>
    <message numerus="yes">
        <source>Download larger than %Ln bytes</source>
        <extracomment>%Ln is the largest size a download may have, in bytes (65536 or more).</extracomment>
        <translation>
            <numerusform>ダウンロードサイズが %Ln バイトを超えました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download took longer than %Ln ms</source>
        <extracomment>%Ln is the longest time a download may take, in milliseconds (&quot;ms&quot;; 30000 by default).</extracomment>
        <translation>
            <numerusform>ダウンロード時間が %Ln ミリ秒を超えました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineText</name>
    <message>
        <source>Failed to open connection: %1</source>
        <extracomment>%1 is why, one of the other texts here (e.g. &quot;Request timed out&quot;).</extracomment>
        <translation>接続を開けませんでした: %1</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>要求がタイムアウトしました</translation>
    </message>
    <message>
        <source>Denied by system</source>
        <translation>システムに拒否されました</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Unknown status</source>
        <translation>不明な状態</translation>
    </message>
    <message>
        <source>Cannot reach the D-Bus system bus</source>
        <translation>D-Bus システムバスに接続できません</translation>
    </message>
    <message>
        <source>Not connected to the D-Bus system bus</source>
        <translation>D-Bus システムバスに接続されていません</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A whole message: %1 is what failed (e.g. &quot;Could not mark the phone as trusted&quot;), %2 why (e.g. &quot;no answer in time&quot;, or BlueZ&apos;s own words in English). Punctuate as a sentence of your language.</extracomment>
        <translation>%1: %2。</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A whole message: %1 is what failed (e.g. &quot;Could not follow BlueZ&apos;s devices&quot;). Only the full stop is yours.</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>Could not mark the phone as trusted</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>スマートフォンを信頼済みにできませんでした</translation>
    </message>
    <message>
        <source>Could not disconnect the phone&apos;s audio</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>スマートフォンのオーディオを切断できませんでした</translation>
    </message>
    <message>
        <source>Could not follow BlueZ&apos;s devices</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>BlueZ のデバイスを追跡できませんでした</translation>
    </message>
    <message>
        <source>Could not list BlueZ&apos;s devices</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>BlueZ のデバイスを一覧表示できませんでした</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>時間内に応答がありません</translation>
    </message>
    <message>
        <source>BlueZ is not running</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>BlueZ が動作していません</translation>
    </message>
    <message>
        <source>the system bus cannot be reached</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>システムバスに接続できません</translation>
    </message>
    <message>
        <source>access denied</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>no such object</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>オブジェクトがありません</translation>
    </message>
    <message>
        <source>no such method</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>メソッドがありません</translation>
    </message>
    <message>
        <source>invalid arguments</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>引数が無効です</translation>
    </message>
    <message>
        <source>a malformed answer</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>不正な形式の応答</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>この PC の Bluetooth はオフです。</translation>
    </message>
    <message>
        <source>This PC cannot receive a phone&apos;s audio yet: no sound server (PipeWire or PulseAudio with Bluetooth support) offers it.</source>
        <extracomment>The adapter is fine: no sound server has offered to receive Bluetooth audio through it.</extracomment>
        <translation>この PC はまだスマートフォンのオーディオを受信できません: 受信を提供するサウンドサーバー (Bluetooth に対応した PipeWire または PulseAudio) がありません。</translation>
    </message>
    <message>
        <source>Could not check the Bluetooth adapter</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>Bluetooth アダプターを確認できませんでした</translation>
    </message>
    <message>
        <source>the phone did not answer</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>スマートフォンが応答しません</translation>
    </message>
    <message>
        <source>the phone refused the connection</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>スマートフォンが接続を拒否しました</translation>
    </message>
    <message>
        <source>Bluetooth is busy with this phone</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>Bluetooth はこのスマートフォンとの通信で使用中です</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>この PC の Bluetooth はオフです</translation>
    </message>
    <message>
        <source>the phone does not offer its audio</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>スマートフォンがオーディオを送信できません</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>Calyra could not remove %1: %2.</source>
        <extracomment>%1 is the path of the file that starts Calyra at login, %2 the system&apos;s reason.</extracomment>
        <translation>Calyra は %1 を削除できませんでした: %2。</translation>
    </message>
    <message>
        <source>Calyra could not create the folder %1.</source>
        <translation>Calyra はフォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>Calyra could not write %1: %2.</source>
        <extracomment>%1 is the path of the file that starts Calyra at login, %2 the system&apos;s reason.</extracomment>
        <translation>Calyra は %1 に書き込めませんでした: %2。</translation>
    </message>
</context>
<context>
    <name>PairingDialog</name>
    <message>
        <source>Pair New Phone</source>
        <translation>新しいスマートフォンをペアリング</translation>
    </message>
    <message>
        <source>Start Again</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Switch Bluetooth On</source>
        <translation>Bluetooth をオンにする</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>ペアリング</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The phone stopped pairing.</source>
        <translation>スマートフォンがペアリングを中止しました。</translation>
    </message>
    <message>
        <source>Paired with %1</source>
        <extracomment>%1 is the phone&apos;s name.</extracomment>
        <translation>%1 とペアリングしました</translation>
    </message>
    <message>
        <source>On the phone, open the Bluetooth settings and tap the name of this PC.</source>
        <translation>スマートフォンで Bluetooth 設定を開き、この PC の名前をタップしてください。</translation>
    </message>
    <message>
        <source>Phones see this PC as &quot;%1&quot;. On the phone, open the Bluetooth settings and tap that name.</source>
        <extracomment>%1 is the Bluetooth name of this PC, as phones list it.</extracomment>
        <translation>スマートフォンにはこの PC が「%1」と表示されます。スマートフォンで Bluetooth 設定を開き、その名前をタップしてください。</translation>
    </message>
    <message>
        <source>Making this PC visible to phones...</source>
        <translation>この PC をスマートフォンから見えるようにしています…</translation>
    </message>
    <message>
        <source>Waiting for a phone...</source>
        <translation>スマートフォンを待っています…</translation>
    </message>
    <message>
        <source>This PC is no longer visible to phones.</source>
        <translation>この PC はスマートフォンから見えなくなりました。</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>この PC の Bluetooth はオフです。</translation>
    </message>
    <message>
        <source>This PC has no Bluetooth adapter. Pairing goes on once one is plugged in.</source>
        <translation>この PC には Bluetooth アダプターがありません。アダプターが接続されるとペアリングを再開します。</translation>
    </message>
    <message>
        <source>The Bluetooth service of this PC is not running. Pairing goes on once it starts.</source>
        <translation>この PC の Bluetooth サービスが実行されていません。サービスが起動するとペアリングを再開します。</translation>
    </message>
    <message>
        <source>This PC could not be made visible to phones: %1</source>
        <translation>この PC をスマートフォンから見えるようにできませんでした: %1</translation>
    </message>
    <message>
        <source>Visible to phones for %1:%2</source>
        <extracomment>On a bar that runs down: how long phones can still find this PC, as minutes:seconds (%1 the minutes, %2 the seconds, always two digits), e.g. &quot;Visible to phones for 2:05&quot;.</extracomment>
        <translation>スマートフォンから見える残り時間 %1:%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Pair if the phone shows the same number:</source>
        <translation>「%1」がこの PC とのペアリングを求めています。スマートフォンに同じ番号が表示されていればペアリングしてください:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC.</source>
        <translation>「%1」がこの PC とのペアリングを求めています。</translation>
    </message>
    <message>
        <source>Type this number on &quot;%1&quot;:</source>
        <translation>「%1」でこの番号を入力してください:</translation>
    </message>
    <message>
        <source>Type this PIN code on &quot;%1&quot;:</source>
        <translation>「%1」でこの PIN コードを入力してください:</translation>
    </message>
    <message>
        <source>Do not pair with this phone</source>
        <translation>このスマートフォンとペアリングしない</translation>
    </message>
    <message>
        <source>Bluetooth cannot be reached: the system&apos;s message bus of this PC does not answer.</source>
        <translation>Bluetooth に接続できません: この PC のシステムメッセージバスが応答しません。</translation>
    </message>
    <message>
        <source>Calyra could not take over answering phones that pair, so no phone can pair now.</source>
        <translation>Calyra がペアリング要求への応答を引き継げなかったため、現在はスマートフォンをペアリングできません。</translation>
    </message>
    <message>
        <source>This PC could not be made visible to phones.</source>
        <translation>この PC をスマートフォンから見えるようにできませんでした。</translation>
    </message>
    <message>
        <source>The phone can now play its sound on this PC.</source>
        <translation>スマートフォンの音声をこの PC で再生できるようになりました。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Type the six-digit number the phone shows:</source>
        <translation>「%1」がこの PC とのペアリングを求めています。スマートフォンに表示されている 6 桁の番号を入力してください:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Type the PIN code it asks for (up to 16 characters), the same here as on the phone:</source>
        <extracomment>A PIN code has 1 to 16 letters, digits or signs.</extracomment>
        <translation>「%1」がこの PC とのペアリングを求めています。求められた PIN コード (最大 16 文字) を、スマートフォンと同じようにここにも入力してください:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was refused and is not paired.</source>
        <translation>「%1」を拒否しました。ペアリングされていません。</translation>
    </message>
</context>
<context>
    <name>PlayThrough</name>
    <message>
        <source>Play Through</source>
        <translation>出力先</translation>
    </message>
    <message>
        <source>Default Output</source>
        <translation>デフォルトの出力</translation>
    </message>
    <message>
        <source>Default Output (%1)</source>
        <translation>デフォルトの出力 (%1)</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <extracomment>%1 is a sound output chosen before that is not there now (e.g. headphones unplugged).</extracomment>
        <translation>%1 (利用できません)</translation>
    </message>
    <message>
        <source>No sound server can be reached</source>
        <translation>サウンドサーバーに接続できません</translation>
    </message>
    <message>
        <source>No sound: no sound server can be reached.</source>
        <translation>音が出ません: サウンドサーバーに接続できません。</translation>
    </message>
    <message>
        <source>No sound: the sound server is not taking the phone&apos;s audio. Install its Bluetooth support.</source>
        <translation>音が出ません: サウンドサーバーがスマートフォンのオーディオを受け取っていません。サウンドサーバーの Bluetooth サポートをインストールしてください。</translation>
    </message>
    <message>
        <source>No sound: the sound server is not taking the phone&apos;s audio. %1 needs its Bluetooth support: install %2.</source>
        <extracomment>%1 is the sound server&apos;s name (PipeWire or PulseAudio), %2 the name of the package to install.</extracomment>
        <translation>音が出ません: サウンドサーバーがスマートフォンのオーディオを受け取っていません。%1 には Bluetooth サポートが必要です: %2 をインストールしてください。</translation>
    </message>
    <message>
        <source>No sound: %1 is muted.</source>
        <extracomment>%1 is a sound output, e.g. the PC&apos;s speakers.</extracomment>
        <translation>音が出ません: %1 はミュートされています。</translation>
    </message>
    <message>
        <source>No sound: the phone&apos;s stream on %1 is muted.</source>
        <extracomment>%1 is a sound output, e.g. the PC&apos;s speakers.</extracomment>
        <translation>音が出ません: %1 でスマートフォンのストリームがミュートされています。</translation>
    </message>
</context>
<context>
    <name>QNetworkReply</name>
    <message>
        <source>Protocol &quot;%1&quot; is unknown</source>
        <extracomment>%1 is the start of a web address that Calyra does not open, such as &quot;ftp&quot; or &quot;file&quot;.</extracomment>
        <translation>不明なプロトコル「%1」</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Calyra %1 - Release Notes</source>
        <translation>Calyra %1 - リリースノート</translation>
    </message>
    <message>
        <source>Loading release notes...</source>
        <translation>リリースノートを読み込んでいます…</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Showing release notes</source>
        <translation>リリースノートを表示しています</translation>
    </message>
    <message>
        <source>Failed to load release notes.</source>
        <translation>リリースノートを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <source>This copy of Calyra is updated by your system&apos;s package manager.</source>
        <translation>この Calyra はシステムのパッケージマネージャーで更新されます。</translation>
    </message>
    <message>
        <source>This copy of Calyra was installed by hand: install the new version the same way.</source>
        <translation>この Calyra は手動でインストールされました。新しいバージョンも同じ方法でインストールしてください。</translation>
    </message>
</context>
<context>
    <name>StartupHelp</name>
    <message>
        <source>Start Calyra when I log in</source>
        <translation>ログイン時に Calyra を起動する</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Calyra can start by itself each time you log in.&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Tick &lt;i&gt;%1&lt;/i&gt; below and your desktop starts this program at every login:&lt;/p&gt;&lt;p&gt;&lt;code&gt;&lt;span style=&apos;white-space:pre-wrap&apos;&gt;%2&lt;/span&gt;&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Untick it and Calyra starts only when you start it yourself. The choice is kept in your autostart folder, where your desktop&apos;s own settings can change it too.&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Calyra はログインするたびに自動で起動できます。&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;下の「&lt;i&gt;%1&lt;/i&gt;」にチェックを入れると、ログインのたびにデスクトップがこのプログラムを起動します:&lt;/p&gt;&lt;p&gt;&lt;code&gt;&lt;span style=&apos;white-space:pre-wrap&apos;&gt;%2&lt;/span&gt;&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;チェックを外すと、Calyra は手動で起動したときだけ起動します。この設定は自動起動フォルダーに保存され、デスクトップの設定からも変更できます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Startup Instructions</source>
        <translation>自動起動の手順</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Follow these steps to add a shortcut to the Startup folder:&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;1. Press &lt;b&gt;Win + R&lt;/b&gt; to open the Run dialog.&lt;br&gt;2. Type &lt;i&gt;shell:startup&lt;/i&gt; and press Enter.&lt;br&gt;3. In the folder that opens, right-click and select &lt;i&gt;New → Shortcut&lt;/i&gt;.&lt;br&gt;4. In the shortcut wizard, browse to or copy/paste the full path to the program&apos;s main executable:&lt;p&gt;&lt;code&gt;%1&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;5. Click &lt;i&gt;Next&lt;/i&gt;, then give the shortcut a name and click &lt;i&gt;Finish&lt;/i&gt;.&lt;br&gt;&lt;br&gt;Your Calyra will now start automatically when you log in.&lt;/p&gt;</source>
        <extracomment>Shown on Windows only. Keep &quot;Win + R&quot; and &quot;shell:startup&quot;; name the dialogs, menu entries and buttons as Windows names them in your language.</extracomment>
        <translation>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;次の手順でスタートアップ フォルダーにショートカットを追加します:&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;1. &lt;b&gt;Win + R&lt;/b&gt; キーを押して [ファイル名を指定して実行] を開きます。&lt;br&gt;2. &lt;i&gt;shell:startup&lt;/i&gt; と入力して Enter キーを押します。&lt;br&gt;3. 開いたフォルダーで右クリックし、&lt;i&gt;新規作成 → ショートカット&lt;/i&gt; を選びます。&lt;br&gt;4. ショートカットの作成ウィザードで、プログラムの実行ファイルの完全なパスを参照するか、コピーして貼り付けます:&lt;p&gt;&lt;code&gt;%1&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;5. &lt;i&gt;次へ&lt;/i&gt; をクリックし、ショートカットに名前を付けて &lt;i&gt;完了&lt;/i&gt; をクリックします。&lt;br&gt;&lt;br&gt;これで、ログインすると Calyra が自動的に起動します。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationBar</name>
    <message>
        <source>See Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>A new version (%1) is available! Start?</source>
        <extracomment>%1 is the new version number. &quot;Start?&quot; asks whether to update now: the &quot;Update&quot; button beside it starts the update, which closes Calyra while the new version is installed.</extracomment>
        <translation>新バージョン %1 に更新しますか？</translation>
    </message>
    <message>
        <source>A new version (%1) is available. This copy is updated by your package manager.</source>
        <translation>新バージョン %1 (パッケージマネージャーで更新)</translation>
    </message>
    <message>
        <source>A new version (%1) is available. This copy is updated by hand.</source>
        <translation>新バージョン %1 (手動で更新)</translation>
    </message>
</context>
</TS>
