<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Calyra</name>
    <message>
        <source>Calyra</source>
        <translation>Calyra</translation>
    </message>
    <message>
        <source>Available Devices</source>
        <translation>可用设备</translation>
    </message>
    <message>
        <source>Connect</source>
        <extracomment>Button: connects to the phone chosen in the list of devices.</extracomment>
        <translation>连接</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Disconnected!</source>
        <extracomment>Status of the link to the phone, in a small label beside the buttons (keep it short) and as the tray icon&apos;s tooltip: no phone is connected.</extracomment>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Refresh device list</source>
        <translation>刷新设备列表</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>下一曲</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>上一曲</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Now playing on the phone</source>
        <translation>手机正在播放</translation>
    </message>
    <message>
        <source>&amp;Startup</source>
        <translation>启动(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Connect Automatically on Program Start</source>
        <translation>启动时自动连接(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>高级(&amp;A)</translation>
    </message>
    <message>
        <source>Start Program &amp;Minimized</source>
        <translation>最小化启动(&amp;M)</translation>
    </message>
    <message>
        <source>Start Program on &amp;Login</source>
        <translation>登录时启动(&amp;L)</translation>
    </message>
    <message>
        <source>Program &amp;Version</source>
        <translation>程序版本(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Maximize Bluetooth Compatability</source>
        <translation>最大化蓝牙兼容性(&amp;M)</translation>
    </message>
    <message>
        <source>Enable if your device isn&apos;t showing up.</source>
        <translation>如果您的设备未显示，请启用此项。</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Program Version</source>
        <translation>程序版本</translation>
    </message>
    <message>
        <source>Version %1	</source>
        <translation>版本 %1	</translation>
    </message>
    <message>
        <source>Error: FileReadError</source>
        <translation>错误：FileReadError</translation>
    </message>
    <message>
        <source>Error: NoBoolBluetoothError</source>
        <translation>错误：NoBoolBluetoothError</translation>
    </message>
    <message>
        <source>Error: NoBoolConnectError</source>
        <translation>错误：NoBoolConnectError</translation>
    </message>
    <message>
        <source>Error: NoStartupMinimizedError</source>
        <translation>错误：NoStartupMinimizedError</translation>
    </message>
    <message>
        <source>Error: NoDeviceError</source>
        <translation>错误：NoDeviceError</translation>
    </message>
    <message>
        <source>Error: Initialization Configuration File Corrupted</source>
        <translation>错误：配置文件已损坏</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Status: the connection failed (a box says why). Also the title of a box about the settings file.</extracomment>
        <translation>错误</translation>
    </message>
    <message>
        <source>Failed to save initialization configuration file.</source>
        <translation>无法保存配置文件。</translation>
    </message>
    <message>
        <source>Showing all devices for compatability&apos;s sake.
Not all of these devices are guaranteed to be supported.</source>
        <translation>为兼容起见，显示所有设备。
不保证所有这些设备都受支持。</translation>
    </message>
    <message>
        <source>Showing all devices for compatability&apos;s sake.
Not all of these devices are guaranteed to support A2DP.</source>
        <translation>为兼容起见，显示所有设备。
不保证所有这些设备都支持 A2DP。</translation>
    </message>
    <message>
        <source>Filtering for only phone devices.
Use Advanced-&gt;Maximize Bluetooth compatability to show more devices.</source>
        <extracomment>&quot;Advanced&quot; and &quot;Maximize Bluetooth Compatability&quot; are the menu and its entry of those names: use their translations, without the &quot;&amp;&quot;.</extracomment>
        <translation>仅显示手机设备。
使用“高级 → 最大化蓝牙兼容性”可显示更多设备。</translation>
    </message>
    <message>
        <source>PoweredOffError: Make sure that bluetooth is turned on.</source>
        <translation>PoweredOffError：请确保蓝牙已打开。</translation>
    </message>
    <message>
        <source>Unknown: Open a bug report with this info: %1</source>
        <extracomment>%1 is the number of an unexpected error, for the bug report.</extracomment>
        <translation>未知：请提交错误报告并附上此信息：%1</translation>
    </message>
    <message>
        <source>Bluetooth Error</source>
        <translation>蓝牙错误</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>连接错误</translation>
    </message>
    <message>
        <source>Device not found. Please make sure the device supports A2DP and try refreshing the device list.</source>
        <translation>未找到设备。请确保设备支持 A2DP，然后尝试刷新设备列表。</translation>
    </message>
    <message>
        <source>Audio Streaming</source>
        <translation>音频传输</translation>
    </message>
    <message>
        <source>Your phone is now streaming audio to this PC</source>
        <translation>您的手机正在向这台电脑传输音频</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Connect on Launch</source>
        <translation>启动时连接</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>最小化启动</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Tray menu entry: shows Calyra&apos;s window.</extracomment>
        <translation>显示</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Connected, idle: the phone is not sending audio</source>
        <translation>已连接，空闲：手机未发送音频</translation>
    </message>
    <message>
        <source>Audio flowing</source>
        <translation>音频传输中</translation>
    </message>
    <message>
        <source>Waiting for the sound server: the phone is sending audio but no sound server takes it. Check that PipeWire or PulseAudio with Bluetooth support is running.</source>
        <translation>正在等待声音服务器：手机正在发送音频，但没有声音服务器接收。请检查支持蓝牙的 PipeWire 或 PulseAudio 是否正在运行。</translation>
    </message>
    <message>
        <source>Starting the audio stream</source>
        <translation>正在启动音频流</translation>
    </message>
    <message>
        <source>Codec: %1</source>
        <extracomment>How the phone&apos;s audio is coded, e.g. &quot;Codec: SBC · 44.1 kHz&quot;.</extracomment>
        <translation>编解码器：%1</translation>
    </message>
    <message>
        <source>Stream: %1</source>
        <extracomment>%1 is the state of the phone&apos;s audio stream, e.g. &quot;Audio flowing&quot;.</extracomment>
        <translation>音频流：%1</translation>
    </message>
    <message>
        <source>Now playing:</source>
        <translation>正在播放：</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>更新错误</translation>
    </message>
    <message>
        <source>Maintenance tool not found. Please reinstall the application.</source>
        <translation>未找到维护工具。请重新安装应用程序。</translation>
    </message>
    <message>
        <source>Maintenance tool could not be started. Please reinstall the application.</source>
        <translation>无法启动维护工具。请重新安装应用程序。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>The maintenance tool will now update Calyra.
The application will now save config and close.</source>
        <translation>维护工具现在将更新 Calyra。
应用程序将保存配置并关闭。</translation>
    </message>
    <message>
        <source>Updater</source>
        <translation>更新程序</translation>
    </message>
    <message>
        <source>No update available!</source>
        <translation>没有可用的更新！</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <extracomment>Status, after Connect: this PC switches on its receiving of the chosen phone&apos;s audio.</extracomment>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Sink Enabled</source>
        <extracomment>Status, after &quot;Connecting...&quot;: this PC is ready to receive the phone&apos;s audio and now opens the connection to the phone. Not connected yet.</extracomment>
        <translation>接收端已启用</translation>
    </message>
    <message>
        <source>Connected</source>
        <extracomment>Status: the phone is connected and can play its audio on this PC.</extracomment>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <extracomment>Status: the link to the phone was lost; Calyra tries to connect to it again.</extracomment>
        <translation>正在重新连接…</translation>
    </message>
    <message>
        <source>Connected to:</source>
        <extracomment>The tray icon&apos;s tooltip; the phone&apos;s name follows on the next line.</extracomment>
        <translation>已连接到：</translation>
    </message>
    <message>
        <source>%1 [Phone Device]</source>
        <extracomment>A device in the list: %1 is its name, the brackets its kind.</extracomment>
        <translation>%1 [手机]</translation>
    </message>
    <message>
        <source>%1 [AV Device]</source>
        <extracomment>A device in the list: %1 is its name, the brackets its kind (an audio or video device).</extracomment>
        <translation>%1 [音频/视频]</translation>
    </message>
    <message>
        <source>%1 [UNKNOWN]</source>
        <extracomment>A device in the list: %1 is its name, the brackets say its kind is unknown.</extracomment>
        <translation>%1 [未知]</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <extracomment>%1 is the phone&apos;s volume in percent (0 to 100); write the percent sign as your language does.</extracomment>
        <translation>音量：%1%</translation>
    </message>
    <message>
        <source>Volume: this phone does not let the PC set its volume</source>
        <translation>音量：此手机不允许电脑调节其音量</translation>
    </message>
    <message>
        <source>Volume: no phone is streaming to this PC</source>
        <translation>音量：没有手机正在向这台电脑传输音频</translation>
    </message>
    <message>
        <source>Failed to open configuration file &apos;%1&apos;</source>
        <translation>无法打开配置文件“%1”</translation>
    </message>
    <message>
        <source>Failed to parse configuration file &apos;%1&apos;</source>
        <translation>无法解析配置文件“%1”</translation>
    </message>
    <message>
        <source>Try deleting the file &apos;%1&apos; and restarting the program. 
Your Initialization settings will be cleared.</source>
        <translation>请尝试删除文件“%1”并重新启动程序。
您的设置将被清除。</translation>
    </message>
    <message>
        <source>The Bluetooth service is not available.</source>
        <translation>蓝牙服务不可用。</translation>
    </message>
    <message>
        <source>&amp;Phone</source>
        <translation>手机(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Pair New Phone...</source>
        <translation>配对新手机(&amp;P)…</translation>
    </message>
    <message>
        <source>Pair New Phone...</source>
        <translation>配对新手机…</translation>
    </message>
    <message>
        <source>The phone is no longer paired with this PC, or it does not offer its audio. Pair the phone again, then connect.</source>
        <translation>此手机已不再与这台电脑配对，或无法传输音频。请重新配对手机，然后再连接。</translation>
    </message>
    <message>
        <source>The connection was closed before it could be opened. Please try again.</source>
        <translation>连接在建立之前已关闭。请重试。</translation>
    </message>
    <message>
        <source>Play &amp;Through</source>
        <translation>输出设备(&amp;T)</translation>
    </message>
    <message>
        <source>Bluetooth is not answering. The list fills in when it does.</source>
        <translation>蓝牙没有响应。蓝牙响应后将显示列表。</translation>
    </message>
    <message>
        <source>Phone Lost</source>
        <translation>手机已失去连接</translation>
    </message>
    <message>
        <source>Calyra stopped trying to reconnect to %1. Press Connect when it is back in reach.</source>
        <extracomment>%1 is the phone&apos;s name; &quot;Connect&quot; is the window&apos;s button of that name.</extracomment>
        <translation>Calyra 已停止尝试重新连接 %1。手机回到范围内后，请点击“连接”。</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Status: the phone to connect at start is not in reach yet (or Bluetooth is not ready); Calyra keeps trying and connects when it comes.</extracomment>
        <translation>正在等待…</translation>
    </message>
    <message>
        <source>Bluetooth is not available: start the Bluetooth service, or plug in an adapter.</source>
        <translation>蓝牙不可用：请启动蓝牙服务，或插入蓝牙适配器。</translation>
    </message>
    <message>
        <source>Bluetooth cannot be reached: the Bluetooth service is not running, or there is no Bluetooth adapter.

Start the Bluetooth service (for example: sudo systemctl start bluetooth), and plug in or switch on an adapter. The list fills in by itself.</source>
        <translation>无法访问蓝牙：蓝牙服务未运行，或没有蓝牙适配器。

请启动蓝牙服务（例如：sudo systemctl start bluetooth），并插入或打开适配器。列表将自动显示。</translation>
    </message>
    <message>
        <source>No Bluetooth</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>蓝牙不可用</translation>
    </message>
    <message>
        <source>Bluetooth could not be switched on. A switch or key on this PC may block it.</source>
        <translation>无法打开蓝牙。这台电脑上的开关或按键可能禁用了蓝牙。</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>这台电脑的蓝牙已关闭。</translation>
    </message>
    <message>
        <source>Switch Bluetooth On</source>
        <translation>打开蓝牙</translation>
    </message>
    <message>
        <source>Bluetooth is off</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>蓝牙已关闭</translation>
    </message>
    <message>
        <source>No paired phone yet. Pair one with Phone → Pair New Phone...</source>
        <extracomment>&quot;Phone&quot; and &quot;Pair New Phone...&quot; are the menu and its entry: use their translations.</extracomment>
        <translation>尚无已配对的手机。请通过“手机 → 配对新手机…”进行配对。</translation>
    </message>
    <message>
        <source>Pair Now</source>
        <extracomment>A button beside the notice that opens the pairing dialog; keep it short.</extracomment>
        <translation>立即配对</translation>
    </message>
    <message>
        <source>No paired phone</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>没有已配对的手机</translation>
    </message>
    <message>
        <source>Start the Bluetooth service (for example: sudo systemctl start bluetooth), then try again.</source>
        <translation>请启动蓝牙服务（例如：sudo systemctl start bluetooth），然后重试。</translation>
    </message>
    <message>
        <source>The phone did not answer. Is it nearby, with Bluetooth on?</source>
        <translation>手机没有响应。请确认手机在附近并已打开蓝牙。</translation>
    </message>
    <message>
        <source>The phone refused the connection. Unlock it and try again; if it keeps refusing, pair it again.</source>
        <translation>手机拒绝了连接。请解锁手机后重试；如果仍被拒绝，请重新配对。</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <extracomment>%1 is Bluetooth&apos;s reason in plain words, e.g. &quot;the phone did not answer&quot;.</extracomment>
        <translation>原因：%1。</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>tray submenu of phones</comment>
        <extracomment>Title of the tray menu&apos;s submenu that lists the phones; choosing one connects to it.</extracomment>
        <translation>连接</translation>
    </message>
    <message>
        <source>Waiting for:</source>
        <extracomment>The tray tooltip&apos;s first line; the phone&apos;s name follows on the next line.</extracomment>
        <translation>正在等待：</translation>
    </message>
    <message>
        <source>Waiting for %1 to come into reach...</source>
        <translation>正在等待 %1 进入范围…</translation>
    </message>
</context>
<context>
    <name>DownloadLimits</name>
    <message numerus="yes">
        <source>Download larger than %Ln bytes</source>
        <extracomment>%Ln is the largest size a download may have, in bytes (65536 or more).</extracomment>
        <translation>
            <numerusform>下载大小超过 %Ln 字节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download took longer than %Ln ms</source>
        <extracomment>%Ln is the longest time a download may take, in milliseconds (&quot;ms&quot;; 30000 by default).</extracomment>
        <translation>
            <numerusform>下载耗时超过 %Ln 毫秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineText</name>
    <message>
        <source>Failed to open connection: %1</source>
        <extracomment>%1 is why, one of the other texts here (e.g. &quot;Request timed out&quot;).</extracomment>
        <translation>无法打开连接：%1</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>请求超时</translation>
    </message>
    <message>
        <source>Denied by system</source>
        <translation>被系统拒绝</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Unknown status</source>
        <translation>未知状态</translation>
    </message>
    <message>
        <source>Cannot reach the D-Bus system bus</source>
        <translation>无法访问 D-Bus 系统总线</translation>
    </message>
    <message>
        <source>Not connected to the D-Bus system bus</source>
        <translation>未连接到 D-Bus 系统总线</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A whole message: %1 is what failed (e.g. &quot;Could not mark the phone as trusted&quot;), %2 why (e.g. &quot;no answer in time&quot;, or BlueZ&apos;s own words in English). Punctuate as a sentence of your language.</extracomment>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A whole message: %1 is what failed (e.g. &quot;Could not follow BlueZ&apos;s devices&quot;). Only the full stop is yours.</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>Could not mark the phone as trusted</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>无法将手机标记为受信任</translation>
    </message>
    <message>
        <source>Could not disconnect the phone&apos;s audio</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>无法断开手机的音频连接</translation>
    </message>
    <message>
        <source>Could not follow BlueZ&apos;s devices</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>无法跟踪 BlueZ 的设备</translation>
    </message>
    <message>
        <source>Could not list BlueZ&apos;s devices</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>无法列出 BlueZ 的设备</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>未及时响应</translation>
    </message>
    <message>
        <source>BlueZ is not running</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>BlueZ 未运行</translation>
    </message>
    <message>
        <source>the system bus cannot be reached</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>无法访问系统总线</translation>
    </message>
    <message>
        <source>access denied</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>访问被拒绝</translation>
    </message>
    <message>
        <source>no such object</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>无此对象</translation>
    </message>
    <message>
        <source>no such method</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>无此方法</translation>
    </message>
    <message>
        <source>invalid arguments</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>参数无效</translation>
    </message>
    <message>
        <source>a malformed answer</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>格式错误的应答</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>这台电脑的蓝牙已关闭。</translation>
    </message>
    <message>
        <source>This PC cannot receive a phone&apos;s audio yet: no sound server (PipeWire or PulseAudio with Bluetooth support) offers it.</source>
        <extracomment>The adapter is fine: no sound server has offered to receive Bluetooth audio through it.</extracomment>
        <translation>这台电脑暂时无法接收手机的音频：没有声音服务器（支持蓝牙的 PipeWire 或 PulseAudio）提供此功能。</translation>
    </message>
    <message>
        <source>Could not check the Bluetooth adapter</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>无法检查蓝牙适配器</translation>
    </message>
    <message>
        <source>the phone did not answer</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>手机没有响应</translation>
    </message>
    <message>
        <source>the phone refused the connection</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>手机拒绝了连接</translation>
    </message>
    <message>
        <source>Bluetooth is busy with this phone</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>蓝牙正忙于处理此手机</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>这台电脑的蓝牙已关闭</translation>
    </message>
    <message>
        <source>the phone does not offer its audio</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>手机无法传输音频</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>Calyra could not remove %1: %2.</source>
        <extracomment>%1 is the path of the file that starts Calyra at login, %2 the system&apos;s reason.</extracomment>
        <translation>Calyra 无法删除 %1：%2。</translation>
    </message>
    <message>
        <source>Calyra could not create the folder %1.</source>
        <translation>Calyra 无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Calyra could not write %1: %2.</source>
        <extracomment>%1 is the path of the file that starts Calyra at login, %2 the system&apos;s reason.</extracomment>
        <translation>Calyra 无法写入 %1：%2。</translation>
    </message>
</context>
<context>
    <name>PairingDialog</name>
    <message>
        <source>Pair New Phone</source>
        <translation>配对新手机</translation>
    </message>
    <message>
        <source>Start Again</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Switch Bluetooth On</source>
        <translation>打开蓝牙</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>配对</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The phone stopped pairing.</source>
        <translation>手机已停止配对。</translation>
    </message>
    <message>
        <source>Paired with %1</source>
        <extracomment>%1 is the phone&apos;s name.</extracomment>
        <translation>已与 %1 配对</translation>
    </message>
    <message>
        <source>On the phone, open the Bluetooth settings and tap the name of this PC.</source>
        <translation>在手机上打开蓝牙设置，然后点按这台电脑的名称。</translation>
    </message>
    <message>
        <source>Phones see this PC as &quot;%1&quot;. On the phone, open the Bluetooth settings and tap that name.</source>
        <extracomment>%1 is the Bluetooth name of this PC, as phones list it.</extracomment>
        <translation>手机上显示的这台电脑名称为“%1”。在手机上打开蓝牙设置，然后点按该名称。</translation>
    </message>
    <message>
        <source>Making this PC visible to phones...</source>
        <translation>正在让这台电脑可被手机发现…</translation>
    </message>
    <message>
        <source>Waiting for a phone...</source>
        <translation>正在等待手机…</translation>
    </message>
    <message>
        <source>This PC is no longer visible to phones.</source>
        <translation>这台电脑已不再可被手机发现。</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>这台电脑的蓝牙已关闭。</translation>
    </message>
    <message>
        <source>This PC has no Bluetooth adapter. Pairing goes on once one is plugged in.</source>
        <translation>这台电脑没有蓝牙适配器。插入适配器后将继续配对。</translation>
    </message>
    <message>
        <source>The Bluetooth service of this PC is not running. Pairing goes on once it starts.</source>
        <translation>这台电脑的蓝牙服务未运行。服务启动后将继续配对。</translation>
    </message>
    <message>
        <source>This PC could not be made visible to phones: %1</source>
        <translation>无法让这台电脑可被手机发现：%1</translation>
    </message>
    <message>
        <source>Visible to phones for %1:%2</source>
        <extracomment>On a bar that runs down: how long phones can still find this PC, as minutes:seconds (%1 the minutes, %2 the seconds, always two digits), e.g. &quot;Visible to phones for 2:05&quot;.</extracomment>
        <translation>可被手机发现，剩余 %1:%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Pair if the phone shows the same number:</source>
        <translation>“%1”请求与这台电脑配对。如果手机上显示的数字相同，请配对：</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC.</source>
        <translation>“%1”请求与这台电脑配对。</translation>
    </message>
    <message>
        <source>Type this number on &quot;%1&quot;:</source>
        <translation>请在“%1”上输入此数字：</translation>
    </message>
    <message>
        <source>Type this PIN code on &quot;%1&quot;:</source>
        <translation>请在“%1”上输入此 PIN 码：</translation>
    </message>
    <message>
        <source>Do not pair with this phone</source>
        <translation>不与此手机配对</translation>
    </message>
    <message>
        <source>Bluetooth cannot be reached: the system&apos;s message bus of this PC does not answer.</source>
        <translation>无法访问蓝牙：这台电脑的系统消息总线没有响应。</translation>
    </message>
    <message>
        <source>Calyra could not take over answering phones that pair, so no phone can pair now.</source>
        <translation>Calyra 无法接管对配对请求的应答，因此现在无法配对任何手机。</translation>
    </message>
    <message>
        <source>This PC could not be made visible to phones.</source>
        <translation>无法让这台电脑可被手机发现。</translation>
    </message>
    <message>
        <source>The phone can now play its sound on this PC.</source>
        <translation>手机现在可以在这台电脑上播放声音了。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Type the six-digit number the phone shows:</source>
        <translation>“%1”请求与这台电脑配对。请输入手机上显示的六位数字：</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Type the PIN code it asks for (up to 16 characters), the same here as on the phone:</source>
        <extracomment>A PIN code has 1 to 16 letters, digits or signs.</extracomment>
        <translation>“%1”请求与这台电脑配对。请输入对方要求的 PIN 码（最多 16 个字符），与手机上输入的相同：</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was refused and is not paired.</source>
        <translation>已拒绝“%1”，未配对。</translation>
    </message>
</context>
<context>
    <name>PlayThrough</name>
    <message>
        <source>Play Through</source>
        <translation>输出设备</translation>
    </message>
    <message>
        <source>Default Output</source>
        <translation>默认输出</translation>
    </message>
    <message>
        <source>Default Output (%1)</source>
        <translation>默认输出（%1）</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <extracomment>%1 is a sound output chosen before that is not there now (e.g. headphones unplugged).</extracomment>
        <translation>%1（不可用）</translation>
    </message>
    <message>
        <source>No sound server can be reached</source>
        <translation>无法连接到声音服务器</translation>
    </message>
    <message>
        <source>No sound: no sound server can be reached.</source>
        <translation>没有声音：无法连接到声音服务器。</translation>
    </message>
    <message>
        <source>No sound: the sound server is not taking the phone&apos;s audio. Install its Bluetooth support.</source>
        <translation>没有声音：声音服务器未接收手机的音频。请为声音服务器安装蓝牙支持。</translation>
    </message>
    <message>
        <source>No sound: the sound server is not taking the phone&apos;s audio. %1 needs its Bluetooth support: install %2.</source>
        <extracomment>%1 is the sound server&apos;s name (PipeWire or PulseAudio), %2 the name of the package to install.</extracomment>
        <translation>没有声音：声音服务器未接收手机的音频。%1 需要蓝牙支持：请安装 %2。</translation>
    </message>
    <message>
        <source>No sound: %1 is muted.</source>
        <extracomment>%1 is a sound output, e.g. the PC&apos;s speakers.</extracomment>
        <translation>没有声音：%1 已静音。</translation>
    </message>
    <message>
        <source>No sound: the phone&apos;s stream on %1 is muted.</source>
        <extracomment>%1 is a sound output, e.g. the PC&apos;s speakers.</extracomment>
        <translation>没有声音：手机在 %1 上的音频流已静音。</translation>
    </message>
</context>
<context>
    <name>QNetworkReply</name>
    <message>
        <source>Protocol &quot;%1&quot; is unknown</source>
        <extracomment>%1 is the start of a web address that Calyra does not open, such as &quot;ftp&quot; or &quot;file&quot;.</extracomment>
        <translation>未知协议“%1”</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Calyra %1 - Release Notes</source>
        <translation>Calyra %1 - 发行说明</translation>
    </message>
    <message>
        <source>Loading release notes...</source>
        <translation>正在加载发行说明…</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Showing release notes</source>
        <translation>正在显示发行说明</translation>
    </message>
    <message>
        <source>Failed to load release notes.</source>
        <translation>无法加载发行说明。</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>This copy of Calyra is updated by your system&apos;s package manager.</source>
        <translation>此 Calyra 副本由系统的软件包管理器更新。</translation>
    </message>
    <message>
        <source>This copy of Calyra was installed by hand: install the new version the same way.</source>
        <translation>此 Calyra 副本是手动安装的：请用相同方式安装新版本。</translation>
    </message>
</context>
<context>
    <name>StartupHelp</name>
    <message>
        <source>Start Calyra when I log in</source>
        <translation>登录时启动 Calyra</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Calyra can start by itself each time you log in.&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Tick &lt;i&gt;%1&lt;/i&gt; below and your desktop starts this program at every login:&lt;/p&gt;&lt;p&gt;&lt;code&gt;&lt;span style=&apos;white-space:pre-wrap&apos;&gt;%2&lt;/span&gt;&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Untick it and Calyra starts only when you start it yourself. The choice is kept in your autostart folder, where your desktop&apos;s own settings can change it too.&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Calyra 可以在您每次登录时自动启动。&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;勾选下方的“&lt;i&gt;%1&lt;/i&gt;”，桌面会在每次登录时启动此程序：&lt;/p&gt;&lt;p&gt;&lt;code&gt;&lt;span style=&apos;white-space:pre-wrap&apos;&gt;%2&lt;/span&gt;&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;取消勾选后，Calyra 只在您手动启动时运行。此选择保存在您的自动启动文件夹中，桌面设置也可以更改它。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Startup Instructions</source>
        <translation>自动启动说明</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Follow these steps to add a shortcut to the Startup folder:&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;1. Press &lt;b&gt;Win + R&lt;/b&gt; to open the Run dialog.&lt;br&gt;2. Type &lt;i&gt;shell:startup&lt;/i&gt; and press Enter.&lt;br&gt;3. In the folder that opens, right-click and select &lt;i&gt;New → Shortcut&lt;/i&gt;.&lt;br&gt;4. In the shortcut wizard, browse to or copy/paste the full path to the program&apos;s main executable:&lt;p&gt;&lt;code&gt;%1&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;5. Click &lt;i&gt;Next&lt;/i&gt;, then give the shortcut a name and click &lt;i&gt;Finish&lt;/i&gt;.&lt;br&gt;&lt;br&gt;Your Calyra will now start automatically when you log in.&lt;/p&gt;</source>
        <extracomment>Shown on Windows only. Keep &quot;Win + R&quot; and &quot;shell:startup&quot;; name the dialogs, menu entries and buttons as Windows names them in your language.</extracomment>
        <translation>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;按照以下步骤将快捷方式添加到“启动”文件夹：&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;1. 按 &lt;b&gt;Win + R&lt;/b&gt; 打开“运行”对话框。&lt;br&gt;2. 输入 &lt;i&gt;shell:startup&lt;/i&gt; 并按 Enter 键。&lt;br&gt;3. 在打开的文件夹中单击右键，然后选择&lt;i&gt;新建 → 快捷方式&lt;/i&gt;。&lt;br&gt;4. 在创建快捷方式向导中，浏览到该程序主可执行文件的完整路径，或将其复制粘贴进来：&lt;p&gt;&lt;code&gt;%1&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;5. 单击&lt;i&gt;下一步&lt;/i&gt;，为快捷方式命名，然后单击&lt;i&gt;完成&lt;/i&gt;。&lt;br&gt;&lt;br&gt;现在，Calyra 将在您登录时自动启动。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationBar</name>
    <message>
        <source>See Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>A new version (%1) is available! Start?</source>
        <extracomment>%1 is the new version number. &quot;Start?&quot; asks whether to update now: the &quot;Update&quot; button beside it starts the update, which closes Calyra while the new version is installed.</extracomment>
        <translation>发现新版本 %1，是否更新？</translation>
    </message>
    <message>
        <source>A new version (%1) is available. This copy is updated by your package manager.</source>
        <translation>发现新版本 %1，由软件包管理器更新</translation>
    </message>
    <message>
        <source>A new version (%1) is available. This copy is updated by hand.</source>
        <translation>发现新版本 %1，需手动更新</translation>
    </message>
</context>
</TS>
