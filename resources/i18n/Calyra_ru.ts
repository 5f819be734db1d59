<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Calyra</name>
    <message>
        <source>Calyra</source>
        <translation>Calyra</translation>
    </message>
    <message>
        <source>Available Devices</source>
        <translation>Доступные устройства</translation>
    </message>
    <message>
        <source>Connect</source>
        <extracomment>Button: connects to the phone chosen in the list of devices.</extracomment>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Disconnected!</source>
        <extracomment>Status of the link to the phone, in a small label beside the buttons (keep it short) and as the tray icon&apos;s tooltip: no phone is connected.</extracomment>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Refresh device list</source>
        <translation>Обновить список устройств</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Следующий трек</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Предыдущий трек</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Now playing on the phone</source>
        <translation>Сейчас играет на телефоне</translation>
    </message>
    <message>
        <source>&amp;Startup</source>
        <translation>&amp;Запуск</translation>
    </message>
    <message>
        <source>&amp;Connect Automatically on Program Start</source>
        <translation>&amp;Подключать автоматически при запуске</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Дополнительно</translation>
    </message>
    <message>
        <source>Start Program &amp;Minimized</source>
        <translation>Запускать &amp;свёрнутым</translation>
    </message>
    <message>
        <source>Start Program on &amp;Login</source>
        <translation>Запускать при &amp;входе в систему</translation>
    </message>
    <message>
        <source>Program &amp;Version</source>
        <translation>Версия п&amp;рограммы</translation>
    </message>
    <message>
        <source>&amp;Maximize Bluetooth Compatability</source>
        <translation>&amp;Максимальная совместимость Bluetooth</translation>
    </message>
    <message>
        <source>Enable if your device isn&apos;t showing up.</source>
        <translation>Включите, если ваше устройство не отображается.</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Program Version</source>
        <translation>Версия программы</translation>
    </message>
    <message>
        <source>Version %1	</source>
        <translation>Версия %1	</translation>
    </message>
    <message>
        <source>Error: FileReadError</source>
        <translation>Ошибка: FileReadError</translation>
    </message>
    <message>
        <source>Error: NoBoolBluetoothError</source>
        <translation>Ошибка: NoBoolBluetoothError</translation>
    </message>
    <message>
        <source>Error: NoBoolConnectError</source>
        <translation>Ошибка: NoBoolConnectError</translation>
    </message>
    <message>
        <source>Error: NoStartupMinimizedError</source>
        <translation>Ошибка: NoStartupMinimizedError</translation>
    </message>
    <message>
        <source>Error: NoDeviceError</source>
        <translation>Ошибка: NoDeviceError</translation>
    </message>
    <message>
        <source>Error: Initialization Configuration File Corrupted</source>
        <translation>Ошибка: файл настроек повреждён</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Status: the connection failed (a box says why). Also the title of a box about the settings file.</extracomment>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Failed to save initialization configuration file.</source>
        <translation>Не удалось сохранить файл настроек.</translation>
    </message>
    <message>
        <source>Showing all devices for compatability&apos;s sake.
Not all of these devices are guaranteed to be supported.</source>
        <translation>Для совместимости показаны все устройства.
Не все из них гарантированно поддерживаются.</translation>
    </message>
    <message>
        <source>Showing all devices for compatability&apos;s sake.
Not all of these devices are guaranteed to support A2DP.</source>
        <translation>Для совместимости показаны все устройства.
Не все из них гарантированно поддерживают A2DP.</translation>
    </message>
    <message>
        <source>Filtering for only phone devices.
Use Advanced-&gt;Maximize Bluetooth compatability to show more devices.</source>
        <extracomment>&quot;Advanced&quot; and &quot;Maximize Bluetooth Compatability&quot; are the menu and its entry of those names: use their translations, without the &quot;&amp;&quot;.</extracomment>
        <translation>Показаны только телефоны.
Чтобы показать больше устройств, включите «Дополнительно → Максимальная совместимость Bluetooth».</translation>
    </message>
    <message>
        <source>PoweredOffError: Make sure that bluetooth is turned on.</source>
        <translation>PoweredOffError: убедитесь, что Bluetooth включён.</translation>
    </message>
    <message>
        <source>Unknown: Open a bug report with this info: %1</source>
        <extracomment>%1 is the number of an unexpected error, for the bug report.</extracomment>
        <translation>Неизвестно: сообщите об ошибке, указав эти сведения: %1</translation>
    </message>
    <message>
        <source>Bluetooth Error</source>
        <translation>Ошибка Bluetooth</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Ошибка подключения</translation>
    </message>
    <message>
        <source>Device not found. Please make sure the device supports A2DP and try refreshing the device list.</source>
        <translation>Устройство не найдено. Убедитесь, что устройство поддерживает A2DP, и обновите список устройств.</translation>
    </message>
    <message>
        <source>Audio Streaming</source>
        <translation>Передача звука</translation>
    </message>
    <message>
        <source>Your phone is now streaming audio to this PC</source>
        <translation>Телефон передаёт звук на этот ПК</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Connect on Launch</source>
        <translation>Подключать при запуске</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Запускать свёрнутым</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Tray menu entry: shows Calyra&apos;s window.</extracomment>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Connected, idle: the phone is not sending audio</source>
        <translation>Подключено, ожидание: телефон не передаёт звук</translation>
    </message>
    <message>
        <source>Audio flowing</source>
        <translation>Звук передаётся</translation>
    </message>
    <message>
        <source>Waiting for the sound server: the phone is sending audio but no sound server takes it. Check that PipeWire or PulseAudio with Bluetooth support is running.</source>
        <translation>Ожидание звукового сервера: телефон передаёт звук, но ни один звуковой сервер его не принимает. Убедитесь, что запущен PipeWire или PulseAudio с поддержкой Bluetooth.</translation>
    </message>
    <message>
        <source>Starting the audio stream</source>
        <translation>Запуск аудиопотока</translation>
    </message>
    <message>
        <source>Codec: %1</source>
        <extracomment>How the phone&apos;s audio is coded, e.g. &quot;Codec: SBC · 44.1 kHz&quot;.</extracomment>
        <translation>Кодек: %1</translation>
    </message>
    <message>
        <source>Stream: %1</source>
        <extracomment>%1 is the state of the phone&apos;s audio stream, e.g. &quot;Audio flowing&quot;.</extracomment>
        <translation>Поток: %1</translation>
    </message>
    <message>
        <source>Now playing:</source>
        <translation>Сейчас играет:</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>Maintenance tool not found. Please reinstall the application.</source>
        <translation>Средство обслуживания не найдено. Переустановите приложение.</translation>
    </message>
    <message>
        <source>Maintenance tool could not be started. Please reinstall the application.</source>
        <translation>Не удалось запустить средство обслуживания. Переустановите приложение.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>The maintenance tool will now update Calyra.
The application will now save config and close.</source>
        <translation>Средство обслуживания сейчас обновит Calyra.
Приложение сохранит настройки и закроется.</translation>
    </message>
    <message>
        <source>Updater</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>No update available!</source>
        <translation>Обновлений нет.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <extracomment>Status, after Connect: this PC switches on its receiving of the chosen phone&apos;s audio.</extracomment>
        <translation>Подключение…</translation>
    </message>
    <message>
        <source>Sink Enabled</source>
        <extracomment>Status, after &quot;Connecting...&quot;: this PC is ready to receive the phone&apos;s audio and now opens the connection to the phone. Not connected yet.</extracomment>
        <translation>Приём включён</translation>
    </message>
    <message>
        <source>Connected</source>
        <extracomment>Status: the phone is connected and can play its audio on this PC.</extracomment>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <extracomment>Status: the link to the phone was lost; Calyra tries to connect to it again.</extracomment>
        <translation>Переподключение…</translation>
    </message>
    <message>
        <source>Connected to:</source>
        <extracomment>The tray icon&apos;s tooltip; the phone&apos;s name follows on the next line.</extracomment>
        <translation>Подключено к:</translation>
    </message>
    <message>
        <source>%1 [Phone Device]</source>
        <extracomment>A device in the list: %1 is its name, the brackets its kind.</extracomment>
        <translation>%1 [Телефон]</translation>
    </message>
    <message>
        <source>%1 [AV Device]</source>
        <extracomment>A device in the list: %1 is its name, the brackets its kind (an audio or video device).</extracomment>
        <translation>%1 [Аудио/видео]</translation>
    </message>
    <message>
        <source>%1 [UNKNOWN]</source>
        <extracomment>A device in the list: %1 is its name, the brackets say its kind is unknown.</extracomment>
        <translation>%1 [Неизвестно]</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <extracomment>%1 is the phone&apos;s volume in percent (0 to 100); write the percent sign as your language does.</extracomment>
        <translation>Громкость: %1%</translation>
    </message>
    <message>
        <source>Volume: this phone does not let the PC set its volume</source>
        <translation>Громкость: этот телефон не позволяет регулировать громкость с ПК</translation>
    </message>
    <message>
        <source>Volume: no phone is streaming to this PC</source>
        <translation>Громкость: ни один телефон не передаёт звук на этот ПК</translation>
    </message>
    <message>
        <source>Failed to open configuration file &apos;%1&apos;</source>
        <translation>Не удалось открыть файл настроек «%1»</translation>
    </message>
    <message>
        <source>Failed to parse configuration file &apos;%1&apos;</source>
        <translation>Не удалось прочитать файл настроек «%1»</translation>
    </message>
    <message>
        <source>Try deleting the file &apos;%1&apos; and restarting the program. 
Your Initialization settings will be cleared.</source>
        <translation>Попробуйте удалить файл «%1» и перезапустить программу. 
Ваши настройки будут сброшены.</translation>
    </message>
    <message>
        <source>The Bluetooth service is not available.</source>
        <translation>Служба Bluetooth недоступна.</translation>
    </message>
    <message>
        <source>&amp;Phone</source>
        <translation>&amp;Телефон</translation>
    </message>
    <message>
        <source>&amp;Pair New Phone...</source>
        <translation>&amp;Сопряжение с новым телефоном…</translation>
    </message>
    <message>
        <source>Pair New Phone...</source>
        <translation>Сопряжение с новым телефоном…</translation>
    </message>
    <message>
        <source>The phone is no longer paired with this PC, or it does not offer its audio. Pair the phone again, then connect.</source>
        <translation>Телефон больше не сопряжён с этим ПК или не может передавать звук. Выполните сопряжение с телефоном заново, затем подключитесь.</translation>
    </message>
    <message>
        <source>The connection was closed before it could be opened. Please try again.</source>
        <translation>Соединение было закрыто до того, как его удалось установить. Повторите попытку.</translation>
    </message>
    <message>
        <source>Play &amp;Through</source>
        <translation>&amp;Вывод звука</translation>
    </message>
    <message>
        <source>Bluetooth is not answering. The list fills in when it does.</source>
        <translation>Bluetooth не отвечает. Список заполнится, когда он ответит.</translation>
    </message>
    <message>
        <source>Phone Lost</source>
        <translation>Связь с телефоном потеряна</translation>
    </message>
    <message>
        <source>Calyra stopped trying to reconnect to %1. Press Connect when it is back in reach.</source>
        <extracomment>%1 is the phone&apos;s name; &quot;Connect&quot; is the window&apos;s button of that name.</extracomment>
        <translation>Calyra прекратила попытки переподключиться к %1. Нажмите «Подключить», когда телефон снова будет в зоне действия.</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Status: the phone to connect at start is not in reach yet (or Bluetooth is not ready); Calyra keeps trying and connects when it comes.</extracomment>
        <translation>Ожидание…</translation>
    </message>
    <message>
        <source>Bluetooth is not available: start the Bluetooth service, or plug in an adapter.</source>
        <translation>Bluetooth недоступен: запустите службу Bluetooth или подключите адаптер.</translation>
    </message>
    <message>
        <source>Bluetooth cannot be reached: the Bluetooth service is not running, or there is no Bluetooth adapter.

Start the Bluetooth service (for example: sudo systemctl start bluetooth), and plug in or switch on an adapter. The list fills in by itself.</source>
        <translation>Bluetooth недоступен: служба Bluetooth не запущена или нет адаптера Bluetooth.

Запустите службу Bluetooth (например: sudo systemctl start bluetooth) и подключите или включите адаптер. Список заполнится сам.</translation>
    </message>
    <message>
        <source>No Bluetooth</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>Нет Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth could not be switched on. A switch or key on this PC may block it.</source>
        <translation>Bluetooth не включается: его может блокировать переключатель или клавиша.</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>Bluetooth на этом ПК выключен.</translation>
    </message>
    <message>
        <source>Switch Bluetooth On</source>
        <translation>Включить Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth is off</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>Bluetooth выключен</translation>
    </message>
    <message>
        <source>No paired phone yet. Pair one with Phone → Pair New Phone...</source>
        <extracomment>&quot;Phone&quot; and &quot;Pair New Phone...&quot; are the menu and its entry: use their translations.</extracomment>
        <translation>Нет сопряжённых телефонов: «Телефон → Сопряжение с новым телефоном…»</translation>
    </message>
    <message>
        <source>Pair Now</source>
        <extracomment>A button beside the notice that opens the pairing dialog; keep it short.</extracomment>
        <translation>Сопряжение</translation>
    </message>
    <message>
        <source>No paired phone</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>Телефоны не сопряжены</translation>
    </message>
    <message>
        <source>Start the Bluetooth service (for example: sudo systemctl start bluetooth), then try again.</source>
        <translation>Запустите службу Bluetooth (например: sudo systemctl start bluetooth) и повторите попытку.</translation>
    </message>
    <message>
        <source>The phone did not answer. Is it nearby, with Bluetooth on?</source>
        <translation>Телефон не ответил. Он рядом и Bluetooth на нём включён?</translation>
    </message>
    <message>
        <source>The phone refused the connection. Unlock it and try again; if it keeps refusing, pair it again.</source>
        <translation>Телефон отклонил подключение. Разблокируйте его и повторите попытку; если он снова откажет, выполните сопряжение заново.</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <extracomment>%1 is Bluetooth&apos;s reason in plain words, e.g. &quot;the phone did not answer&quot;.</extracomment>
        <translation>Причина: %1.</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>tray submenu of phones</comment>
        <extracomment>Title of the tray menu&apos;s submenu that lists the phones; choosing one connects to it.</extracomment>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Waiting for:</source>
        <extracomment>The tray tooltip&apos;s first line; the phone&apos;s name follows on the next line.</extracomment>
        <translation>Ожидание телефона:</translation>
    </message>
    <message>
        <source>Waiting for %1 to come into reach...</source>
        <translation>Ожидание появления %1 в зоне действия…</translation>
    </message>
</context>
<context>
    <name>DownloadLimits</name>
    <message numerus="yes">
        <source>Download larger than %Ln bytes</source>
        <extracomment>%Ln is the largest size a download may have, in bytes (65536 or more).</extracomment>
        <translation>
            <numerusform>Загрузка превышает %Ln байт</numerusform>
            <numerusform>Загрузка превышает %Ln байта</numerusform>
            <numerusform>Загрузка превышает %Ln байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download took longer than %Ln ms</source>
        <extracomment>%Ln is the longest time a download may take, in milliseconds (&quot;ms&quot;; 30000 by default).</extracomment>
        <translation>
            <numerusform>Загрузка длилась дольше %Ln мс</numerusform>
            <numerusform>Загрузка длилась дольше %Ln мс</numerusform>
            <numerusform>Загрузка длилась дольше %Ln мс</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineText</name>
    <message>
        <source>Failed to open connection: %1</source>
        <extracomment>%1 is why, one of the other texts here (e.g. &quot;Request timed out&quot;).</extracomment>
        <translation>Не удалось открыть соединение: %1</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Время ожидания истекло</translation>
    </message>
    <message>
        <source>Denied by system</source>
        <translation>Отклонено системой</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Unknown status</source>
        <translation>Неизвестное состояние</translation>
    </message>
    <message>
        <source>Cannot reach the D-Bus system bus</source>
        <translation>Системная шина D-Bus недоступна</translation>
    </message>
    <message>
        <source>Not connected to the D-Bus system bus</source>
        <translation>Нет подключения к системной шине D-Bus</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A whole message: %1 is what failed (e.g. &quot;Could not mark the phone as trusted&quot;), %2 why (e.g. &quot;no answer in time&quot;, or BlueZ&apos;s own words in English). Punctuate as a sentence of your language.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A whole message: %1 is what failed (e.g. &quot;Could not follow BlueZ&apos;s devices&quot;). Only the full stop is yours.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Could not mark the phone as trusted</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>Не удалось отметить телефон как доверенный</translation>
    </message>
    <message>
        <source>Could not disconnect the phone&apos;s audio</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>Не удалось разорвать аудиосоединение с телефоном</translation>
    </message>
    <message>
        <source>Could not follow BlueZ&apos;s devices</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>Не удалось отслеживать устройства BlueZ</translation>
    </message>
    <message>
        <source>Could not list BlueZ&apos;s devices</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>Не удалось получить список устройств BlueZ</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>ответ не получен вовремя</translation>
    </message>
    <message>
        <source>BlueZ is not running</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>BlueZ не запущен</translation>
    </message>
    <message>
        <source>the system bus cannot be reached</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>системная шина недоступна</translation>
    </message>
    <message>
        <source>access denied</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>no such object</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>нет такого объекта</translation>
    </message>
    <message>
        <source>no such method</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>нет такого метода</translation>
    </message>
    <message>
        <source>invalid arguments</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>недопустимые аргументы</translation>
    </message>
    <message>
        <source>a malformed answer</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>некорректный ответ</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>Bluetooth на этом ПК выключен.</translation>
    </message>
    <message>
        <source>This PC cannot receive a phone&apos;s audio yet: no sound server (PipeWire or PulseAudio with Bluetooth support) offers it.</source>
        <extracomment>The adapter is fine: no sound server has offered to receive Bluetooth audio through it.</extracomment>
        <translation>Этот ПК пока не может принимать звук с телефона: ни один звуковой сервер (PipeWire или PulseAudio с поддержкой Bluetooth) не обеспечивает приём.</translation>
    </message>
    <message>
        <source>Could not check the Bluetooth adapter</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>Не удалось проверить адаптер Bluetooth</translation>
    </message>
    <message>
        <source>the phone did not answer</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>телефон не ответил</translation>
    </message>
    <message>
        <source>the phone refused the connection</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>телефон отклонил подключение</translation>
    </message>
    <message>
        <source>Bluetooth is busy with this phone</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>Bluetooth занят этим телефоном</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>Bluetooth на этом ПК выключен</translation>
    </message>
    <message>
        <source>the phone does not offer its audio</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>телефон не может передавать звук</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>Calyra could not remove %1: %2.</source>
        <extracomment>%1 is the path of the file that starts Calyra at login, %2 the system&apos;s reason.</extracomment>
        <translation>Calyra не удалось удалить %1: %2.</translation>
    </message>
    <message>
        <source>Calyra could not create the folder %1.</source>
        <translation>Calyra не удалось создать папку %1.</translation>
    </message>
    <message>
        <source>Calyra could not write %1: %2.</source>
        <extracomment>%1 is the path of the file that starts Calyra at login, %2 the system&apos;s reason.</extracomment>
        <translation>Calyra не удалось записать %1: %2.</translation>
    </message>
</context>
<context>
    <name>PairingDialog</name>
    <message>
        <source>Pair New Phone</source>
        <translation>Сопряжение с новым телефоном</translation>
    </message>
    <message>
        <source>Start Again</source>
        <translation>Начать снова</translation>
    </message>
    <message>
        <source>Switch Bluetooth On</source>
        <translation>Включить Bluetooth</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Выполнить сопряжение</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The phone stopped pairing.</source>
        <translation>Телефон прервал сопряжение.</translation>
    </message>
    <message>
        <source>Paired with %1</source>
        <extracomment>%1 is the phone&apos;s name.</extracomment>
        <translation>Сопряжение с %1 выполнено</translation>
    </message>
    <message>
        <source>On the phone, open the Bluetooth settings and tap the name of this PC.</source>
        <translation>На телефоне откройте настройки Bluetooth и нажмите на имя этого ПК.</translation>
    </message>
    <message>
        <source>Phones see this PC as &quot;%1&quot;. On the phone, open the Bluetooth settings and tap that name.</source>
        <extracomment>%1 is the Bluetooth name of this PC, as phones list it.</extracomment>
        <translation>На телефонах этот ПК отображается как «%1». На телефоне откройте настройки Bluetooth и нажмите на это имя.</translation>
    </message>
    <message>
        <source>Making this PC visible to phones...</source>
        <translation>Включение видимости этого ПК для телефонов…</translation>
    </message>
    <message>
        <source>Waiting for a phone...</source>
        <translation>Ожидание телефона…</translation>
    </message>
    <message>
        <source>This PC is no longer visible to phones.</source>
        <translation>Этот ПК больше не виден телефонам.</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>Bluetooth на этом ПК выключен.</translation>
    </message>
    <message>
        <source>This PC has no Bluetooth adapter. Pairing goes on once one is plugged in.</source>
        <translation>У этого ПК нет адаптера Bluetooth. Сопряжение продолжится, как только адаптер будет подключён.</translation>
    </message>
    <message>
        <source>The Bluetooth service of this PC is not running. Pairing goes on once it starts.</source>
        <translation>Служба Bluetooth этого ПК не запущена. Сопряжение продолжится, как только служба запустится.</translation>
    </message>
    <message>
        <source>This PC could not be made visible to phones: %1</source>
        <translation>Не удалось сделать этот ПК видимым для телефонов: %1</translation>
    </message>
    <message>
        <source>Visible to phones for %1:%2</source>
        <extracomment>On a bar that runs down: how long phones can still find this PC, as minutes:seconds (%1 the minutes, %2 the seconds, always two digits), e.g. &quot;Visible to phones for 2:05&quot;.</extracomment>
        <translation>Виден телефонам ещё %1:%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Pair if the phone shows the same number:</source>
        <translation>«%1» хочет выполнить сопряжение с этим ПК. Выполните сопряжение, если на телефоне показан тот же код:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC.</source>
        <translation>«%1» хочет выполнить сопряжение с этим ПК.</translation>
    </message>
    <message>
        <source>Type this number on &quot;%1&quot;:</source>
        <translation>Введите этот код на «%1»:</translation>
    </message>
    <message>
        <source>Type this PIN code on &quot;%1&quot;:</source>
        <translation>Введите этот PIN-код на «%1»:</translation>
    </message>
    <message>
        <source>Do not pair with this phone</source>
        <translation>Отказаться от сопряжения с этим телефоном</translation>
    </message>
    <message>
        <source>Bluetooth cannot be reached: the system&apos;s message bus of this PC does not answer.</source>
        <translation>Bluetooth недоступен: системная шина сообщений этого ПК не отвечает.</translation>
    </message>
    <message>
        <source>Calyra could not take over answering phones that pair, so no phone can pair now.</source>
        <translation>Calyra не удалось взять на себя ответы на запросы сопряжения, поэтому сейчас сопряжение с телефонами невозможно.</translation>
    </message>
    <message>
        <source>This PC could not be made visible to phones.</source>
        <translation>Не удалось сделать этот ПК видимым для телефонов.</translation>
    </message>
    <message>
        <source>The phone can now play its sound on this PC.</source>
        <translation>Теперь телефон может воспроизводить звук на этом ПК.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Type the six-digit number the phone shows:</source>
        <translation>«%1» хочет выполнить сопряжение с этим ПК. Введите шестизначный код, показанный на телефоне:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Type the PIN code it asks for (up to 16 characters), the same here as on the phone:</source>
        <extracomment>A PIN code has 1 to 16 letters, digits or signs.</extracomment>
        <translation>«%1» хочет выполнить сопряжение с этим ПК. Введите запрошенный PIN-код (до 16 символов) — такой же, как на телефоне:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was refused and is not paired.</source>
        <translation>Запрос «%1» отклонён, сопряжение не выполнено.</translation>
    </message>
</context>
<context>
    <name>PlayThrough</name>
    <message>
        <source>Play Through</source>
        <translation>Вывод звука</translation>
    </message>
    <message>
        <source>Default Output</source>
        <translation>Вывод по умолчанию</translation>
    </message>
    <message>
        <source>Default Output (%1)</source>
        <translation>Вывод по умолчанию (%1)</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <extracomment>%1 is a sound output chosen before that is not there now (e.g. headphones unplugged).</extracomment>
        <translation>%1 (недоступно)</translation>
    </message>
    <message>
        <source>No sound server can be reached</source>
        <translation>Звуковой сервер недоступен</translation>
    </message>
    <message>
        <source>No sound: no sound server can be reached.</source>
        <translation>Нет звука: звуковой сервер недоступен.</translation>
    </message>
    <message>
        <source>No sound: the sound server is not taking the phone&apos;s audio. Install its Bluetooth support.</source>
        <translation>Нет звука: звуковой сервер не принимает звук с телефона. Установите для него поддержку Bluetooth.</translation>
    </message>
    <message>
        <source>No sound: the sound server is not taking the phone&apos;s audio. %1 needs its Bluetooth support: install %2.</source>
        <extracomment>%1 is the sound server&apos;s name (PipeWire or PulseAudio), %2 the name of the package to install.</extracomment>
        <translation>Нет звука: звуковой сервер не принимает звук с телефона. Для %1 нужна поддержка Bluetooth: установите %2.</translation>
    </message>
    <message>
        <source>No sound: %1 is muted.</source>
        <extracomment>%1 is a sound output, e.g. the PC&apos;s speakers.</extracomment>
        <translation>Нет звука: на %1 выключен звук.</translation>
    </message>
    <message>
        <source>No sound: the phone&apos;s stream on %1 is muted.</source>
        <extracomment>%1 is a sound output, e.g. the PC&apos;s speakers.</extracomment>
        <translation>Нет звука: на %1 выключен звук потока телефона.</translation>
    </message>
</context>
<context>
    <name>QNetworkReply</name>
    <message>
        <source>Protocol &quot;%1&quot; is unknown</source>
        <extracomment>%1 is the start of a web address that Calyra does not open, such as &quot;ftp&quot; or &quot;file&quot;.</extracomment>
        <translation>Неизвестный протокол «%1»</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Calyra %1 - Release Notes</source>
        <translation>Calyra %1 — примечания к выпуску</translation>
    </message>
    <message>
        <source>Loading release notes...</source>
        <translation>Загрузка примечаний к выпуску…</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Showing release notes</source>
        <translation>Показ примечаний к выпуску</translation>
    </message>
    <message>
        <source>Failed to load release notes.</source>
        <translation>Не удалось загрузить примечания к выпуску.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>This copy of Calyra is updated by your system&apos;s package manager.</source>
        <translation>Эта копия Calyra обновляется системным менеджером пакетов.</translation>
    </message>
    <message>
        <source>This copy of Calyra was installed by hand: install the new version the same way.</source>
        <translation>Эта копия Calyra установлена вручную: установите новую версию тем же способом.</translation>
    </message>
</context>
<context>
    <name>StartupHelp</name>
    <message>
        <source>Start Calyra when I log in</source>
        <translation>Запускать Calyra при входе в систему</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Calyra can start by itself each time you log in.&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Tick &lt;i&gt;%1&lt;/i&gt; below and your desktop starts this program at every login:&lt;/p&gt;&lt;p&gt;&lt;code&gt;&lt;span style=&apos;white-space:pre-wrap&apos;&gt;%2&lt;/span&gt;&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Untick it and Calyra starts only when you start it yourself. The choice is kept in your autostart folder, where your desktop&apos;s own settings can change it too.&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Calyra может запускаться сама при каждом входе в систему.&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Отметьте ниже «&lt;i&gt;%1&lt;/i&gt;», и рабочий стол будет запускать эту программу при каждом входе:&lt;/p&gt;&lt;p&gt;&lt;code&gt;&lt;span style=&apos;white-space:pre-wrap&apos;&gt;%2&lt;/span&gt;&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Снимите отметку, и Calyra будет запускаться, только когда вы запустите её сами. Выбор хранится в папке автозапуска, где его могут изменить и настройки рабочего стола.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Startup Instructions</source>
        <translation>Инструкции по автозапуску</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Follow these steps to add a shortcut to the Startup folder:&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;1. Press &lt;b&gt;Win + R&lt;/b&gt; to open the Run dialog.&lt;br&gt;2. Type &lt;i&gt;shell:startup&lt;/i&gt; and press Enter.&lt;br&gt;3. In the folder that opens, right-click and select &lt;i&gt;New → Shortcut&lt;/i&gt;.&lt;br&gt;4. In the shortcut wizard, browse to or copy/paste the full path to the program&apos;s main executable:&lt;p&gt;&lt;code&gt;%1&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;5. Click &lt;i&gt;Next&lt;/i&gt;, then give the shortcut a name and click &lt;i&gt;Finish&lt;/i&gt;.&lt;br&gt;&lt;br&gt;Your Calyra will now start automatically when you log in.&lt;/p&gt;</source>
        <extracomment>Shown on Windows only. Keep &quot;Win + R&quot; and &quot;shell:startup&quot;; name the dialogs, menu entries and buttons as Windows names them in your language.</extracomment>
        <translation>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Чтобы добавить ярлык в папку «Автозагрузка», выполните следующие действия:&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;1. Нажмите &lt;b&gt;Win + R&lt;/b&gt;, чтобы открыть окно «Выполнить».&lt;br&gt;2. Введите &lt;i&gt;shell:startup&lt;/i&gt; и нажмите Enter.&lt;br&gt;3. В открывшейся папке щёлкните правой кнопкой мыши и выберите &lt;i&gt;Создать → Ярлык&lt;/i&gt;.&lt;br&gt;4. В мастере создания ярлыка укажите полный путь к исполняемому файлу программы: найдите его через «Обзор» или скопируйте и вставьте:&lt;p&gt;&lt;code&gt;%1&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;5. Нажмите &lt;i&gt;Далее&lt;/i&gt;, задайте имя ярлыка и нажмите &lt;i&gt;Готово&lt;/i&gt;.&lt;br&gt;&lt;br&gt;Теперь Calyra будет запускаться автоматически при входе в систему.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationBar</name>
    <message>
        <source>See Details</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>A new version (%1) is available! Start?</source>
        <extracomment>%1 is the new version number. &quot;Start?&quot; asks whether to update now: the &quot;Update&quot; button beside it starts the update, which closes Calyra while the new version is installed.</extracomment>
        <translation>Доступна новая версия (%1)! Обновить?</translation>
    </message>
    <message>
        <source>A new version (%1) is available. This copy is updated by your package manager.</source>
        <translation>Доступна новая версия (%1). Эта копия обновляется менеджером пакетов.</translation>
    </message>
    <message>
        <source>A new version (%1) is available. This copy is updated by hand.</source>
        <translation>Доступна новая версия (%1). Эта копия обновляется вручную.</translation>
    </message>
</context>
</TS>
