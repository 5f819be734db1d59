<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Calyra</name>
    <message>
        <source>Calyra</source>
        <translation>Calyra</translation>
    </message>
    <message>
        <source>Available Devices</source>
        <translation>Verfügbare Geräte</translation>
    </message>
    <message>
        <source>Connect</source>
        <extracomment>Button: connects to the phone chosen in the list of devices.</extracomment>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Disconnected!</source>
        <extracomment>Status of the link to the phone, in a small label beside the buttons (keep it short) and as the tray icon&apos;s tooltip: no phone is connected.</extracomment>
        <translation>Getrennt!</translation>
    </message>
    <message>
        <source>Refresh device list</source>
        <translation>Geräteliste aktualisieren</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Now playing on the phone</source>
        <translation>Wird auf dem Telefon abgespielt</translation>
    </message>
    <message>
        <source>&amp;Startup</source>
        <translation>&amp;Programmstart</translation>
    </message>
    <message>
        <source>&amp;Connect Automatically on Program Start</source>
        <translation>Beim Start automatisch ver&amp;binden</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Erweitert</translation>
    </message>
    <message>
        <source>Start Program &amp;Minimized</source>
        <translation>&amp;Minimiert starten</translation>
    </message>
    <message>
        <source>Start Program on &amp;Login</source>
        <translation>Bei &amp;Anmeldung starten</translation>
    </message>
    <message>
        <source>Program &amp;Version</source>
        <translation>Programm&amp;version</translation>
    </message>
    <message>
        <source>&amp;Maximize Bluetooth Compatability</source>
        <translation>Bluetooth-Kompatibilität &amp;maximieren</translation>
    </message>
    <message>
        <source>Enable if your device isn&apos;t showing up.</source>
        <translation>Einschalten, wenn Ihr Gerät nicht angezeigt wird.</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Program Version</source>
        <translation>Programmversion</translation>
    </message>
    <message>
        <source>Version %1	</source>
        <translation>Version %1	</translation>
    </message>
    <message>
        <source>Error: FileReadError</source>
        <translation>Fehler: FileReadError</translation>
    </message>
    <message>
        <source>Error: NoBoolBluetoothError</source>
        <translation>Fehler: NoBoolBluetoothError</translation>
    </message>
    <message>
        <source>Error: NoBoolConnectError</source>
        <translation>Fehler: NoBoolConnectError</translation>
    </message>
    <message>
        <source>Error: NoStartupMinimizedError</source>
        <translation>Fehler: NoStartupMinimizedError</translation>
    </message>
    <message>
        <source>Error: NoDeviceError</source>
        <translation>Fehler: NoDeviceError</translation>
    </message>
    <message>
        <source>Error: Initialization Configuration File Corrupted</source>
        <translation>Fehler: Konfigurationsdatei beschädigt</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Status: the connection failed (a box says why). Also the title of a box about the settings file.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Failed to save initialization configuration file.</source>
        <translation>Die Konfigurationsdatei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Showing all devices for compatability&apos;s sake.
Not all of these devices are guaranteed to be supported.</source>
        <translation>Aus Kompatibilitätsgründen werden alle Geräte angezeigt.
Möglicherweise werden nicht alle diese Geräte unterstützt.</translation>
    </message>
    <message>
        <source>Showing all devices for compatability&apos;s sake.
Not all of these devices are guaranteed to support A2DP.</source>
        <translation>Aus Kompatibilitätsgründen werden alle Geräte angezeigt.
Möglicherweise unterstützen nicht alle diese Geräte A2DP.</translation>
    </message>
    <message>
        <source>Filtering for only phone devices.
Use Advanced-&gt;Maximize Bluetooth compatability to show more devices.</source>
        <extracomment>&quot;Advanced&quot; and &quot;Maximize Bluetooth Compatability&quot; are the menu and its entry of those names: use their translations, without the &quot;&amp;&quot;.</extracomment>
        <translation>Es werden nur Telefone angezeigt.
Mit Erweitert → Bluetooth-Kompatibilität maximieren werden mehr Geräte angezeigt.</translation>
    </message>
    <message>
        <source>PoweredOffError: Make sure that bluetooth is turned on.</source>
        <translation>PoweredOffError: Stellen Sie sicher, dass Bluetooth eingeschaltet ist.</translation>
    </message>
    <message>
        <source>Unknown: Open a bug report with this info: %1</source>
        <extracomment>%1 is the number of an unexpected error, for the bug report.</extracomment>
        <translation>Unbekannt: Bitte melden Sie einen Fehler mit dieser Angabe: %1</translation>
    </message>
    <message>
        <source>Bluetooth Error</source>
        <translation>Bluetooth-Fehler</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Device not found. Please make sure the device supports A2DP and try refreshing the device list.</source>
        <translation>Gerät nicht gefunden. Bitte stellen Sie sicher, dass das Gerät A2DP unterstützt, und aktualisieren Sie die Geräteliste.</translation>
    </message>
    <message>
        <source>Audio Streaming</source>
        <translation>Audioübertragung</translation>
    </message>
    <message>
        <source>Your phone is now streaming audio to this PC</source>
        <translation>Ihr Telefon überträgt jetzt Audio an diesen PC</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Connect on Launch</source>
        <translation>Beim Start verbinden</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Tray menu entry: shows Calyra&apos;s window.</extracomment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Connected, idle: the phone is not sending audio</source>
        <translation>Verbunden, im Leerlauf: Das Telefon sendet kein Audio</translation>
    </message>
    <message>
        <source>Audio flowing</source>
        <translation>Audio wird übertragen</translation>
    </message>
    <message>
        <source>Waiting for the sound server: the phone is sending audio but no sound server takes it. Check that PipeWire or PulseAudio with Bluetooth support is running.</source>
        <translation>Warten auf den Sound-Server: Das Telefon sendet Audio, aber kein Sound-Server nimmt es an. Prüfen Sie, ob PipeWire oder PulseAudio mit Bluetooth-Unterstützung läuft.</translation>
    </message>
    <message>
        <source>Starting the audio stream</source>
        <translation>Audiostream wird gestartet</translation>
    </message>
    <message>
        <source>Codec: %1</source>
        <extracomment>How the phone&apos;s audio is coded, e.g. &quot;Codec: SBC · 44.1 kHz&quot;.</extracomment>
        <translation>Codec: %1</translation>
    </message>
    <message>
        <source>Stream: %1</source>
        <extracomment>%1 is the state of the phone&apos;s audio stream, e.g. &quot;Audio flowing&quot;.</extracomment>
        <translation>Stream: %1</translation>
    </message>
    <message>
        <source>Now playing:</source>
        <translation>Aktueller Titel:</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Aktualisierungsfehler</translation>
    </message>
    <message>
        <source>Maintenance tool not found. Please reinstall the application.</source>
        <translation>Das Wartungswerkzeug wurde nicht gefunden. Bitte installieren Sie die Anwendung neu.</translation>
    </message>
    <message>
        <source>Maintenance tool could not be started. Please reinstall the application.</source>
        <translation>Das Wartungswerkzeug konnte nicht gestartet werden. Bitte installieren Sie die Anwendung neu.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>The maintenance tool will now update Calyra.
The application will now save config and close.</source>
        <translation>Das Wartungswerkzeug aktualisiert jetzt Calyra.
Die Anwendung speichert nun ihre Einstellungen und wird beendet.</translation>
    </message>
    <message>
        <source>Updater</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>No update available!</source>
        <translation>Keine Aktualisierung verfügbar!</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <extracomment>Status, after Connect: this PC switches on its receiving of the chosen phone&apos;s audio.</extracomment>
        <translation>Verbinden …</translation>
    </message>
    <message>
        <source>Sink Enabled</source>
        <extracomment>Status, after &quot;Connecting...&quot;: this PC is ready to receive the phone&apos;s audio and now opens the connection to the phone. Not connected yet.</extracomment>
        <translation>Empfangsbereit</translation>
    </message>
    <message>
        <source>Connected</source>
        <extracomment>Status: the phone is connected and can play its audio on this PC.</extracomment>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <extracomment>Status: the link to the phone was lost; Calyra tries to connect to it again.</extracomment>
        <translation>Neuverbindung …</translation>
    </message>
    <message>
        <source>Connected to:</source>
        <extracomment>The tray icon&apos;s tooltip; the phone&apos;s name follows on the next line.</extracomment>
        <translation>Verbunden mit:</translation>
    </message>
    <message>
        <source>%1 [Phone Device]</source>
        <extracomment>A device in the list: %1 is its name, the brackets its kind.</extracomment>
        <translation>%1 [Telefon]</translation>
    </message>
    <message>
        <source>%1 [AV Device]</source>
        <extracomment>A device in the list: %1 is its name, the brackets its kind (an audio or video device).</extracomment>
        <translation>%1 [Audio/Video]</translation>
    </message>
    <message>
        <source>%1 [UNKNOWN]</source>
        <extracomment>A device in the list: %1 is its name, the brackets say its kind is unknown.</extracomment>
        <translation>%1 [UNBEKANNT]</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <extracomment>%1 is the phone&apos;s volume in percent (0 to 100); write the percent sign as your language does.</extracomment>
        <translation>Lautstärke: %1 %</translation>
    </message>
    <message>
        <source>Volume: this phone does not let the PC set its volume</source>
        <translation>Lautstärke: Dieses Telefon erlaubt dem PC nicht, seine Lautstärke einzustellen</translation>
    </message>
    <message>
        <source>Volume: no phone is streaming to this PC</source>
        <translation>Lautstärke: Kein Telefon überträgt gerade Audio an diesen PC</translation>
    </message>
    <message>
        <source>Failed to open configuration file &apos;%1&apos;</source>
        <translation>Die Konfigurationsdatei „%1“ konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Failed to parse configuration file &apos;%1&apos;</source>
        <translation>Die Konfigurationsdatei „%1“ konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Try deleting the file &apos;%1&apos; and restarting the program. 
Your Initialization settings will be cleared.</source>
        <translation>Löschen Sie die Datei „%1“ und starten Sie das Programm neu. 
Ihre Einstellungen werden dabei zurückgesetzt.</translation>
    </message>
    <message>
        <source>The Bluetooth service is not available.</source>
        <translation>Der Bluetooth-Dienst ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>&amp;Phone</source>
        <translation>&amp;Telefon</translation>
    </message>
    <message>
        <source>&amp;Pair New Phone...</source>
        <translation>&amp;Neues Telefon koppeln …</translation>
    </message>
    <message>
        <source>Pair New Phone...</source>
        <translation>Neues Telefon koppeln …</translation>
    </message>
    <message>
        <source>The phone is no longer paired with this PC, or it does not offer its audio. Pair the phone again, then connect.</source>
        <translation>Das Telefon ist nicht mehr mit diesem PC gekoppelt oder kann kein Audio übertragen. Koppeln Sie das Telefon erneut und verbinden Sie es dann.</translation>
    </message>
    <message>
        <source>The connection was closed before it could be opened. Please try again.</source>
        <translation>Die Verbindung wurde getrennt, bevor sie aufgebaut werden konnte. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Play &amp;Through</source>
        <translation>&amp;Wiedergabe über</translation>
    </message>
    <message>
        <source>Bluetooth is not answering. The list fills in when it does.</source>
        <translation>Bluetooth antwortet nicht. Die Liste füllt sich, sobald es antwortet.</translation>
    </message>
    <message>
        <source>Phone Lost</source>
        <translation>Telefon außer Reichweite</translation>
    </message>
    <message>
        <source>Calyra stopped trying to reconnect to %1. Press Connect when it is back in reach.</source>
        <extracomment>%1 is the phone&apos;s name; &quot;Connect&quot; is the window&apos;s button of that name.</extracomment>
        <translation>Calyra versucht nicht mehr, sich erneut mit %1 zu verbinden. Klicken Sie auf „Verbinden“, sobald das Telefon wieder in Reichweite ist.</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Status: the phone to connect at start is not in reach yet (or Bluetooth is not ready); Calyra keeps trying and connects when it comes.</extracomment>
        <translation>Warten …</translation>
    </message>
    <message>
        <source>Bluetooth is not available: start the Bluetooth service, or plug in an adapter.</source>
        <translation>Bluetooth ist nicht verfügbar: Bluetooth-Dienst starten oder Adapter anschließen.</translation>
    </message>
    <message>
        <source>Bluetooth cannot be reached: the Bluetooth service is not running, or there is no Bluetooth adapter.

Start the Bluetooth service (for example: sudo systemctl start bluetooth), and plug in or switch on an adapter. The list fills in by itself.</source>
        <translation>Bluetooth ist nicht erreichbar: Der Bluetooth-Dienst läuft nicht, oder es ist kein Bluetooth-Adapter vorhanden.

Starten Sie den Bluetooth-Dienst (zum Beispiel: sudo systemctl start bluetooth), und schließen Sie einen Adapter an oder schalten Sie ihn ein. Die Liste füllt sich von selbst.</translation>
    </message>
    <message>
        <source>No Bluetooth</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>Kein Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth could not be switched on. A switch or key on this PC may block it.</source>
        <translation>Bluetooth ließ sich nicht einschalten. Schalter oder Taste am PC prüfen.</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>Bluetooth ist an diesem PC ausgeschaltet.</translation>
    </message>
    <message>
        <source>Switch Bluetooth On</source>
        <translation>Bluetooth einschalten</translation>
    </message>
    <message>
        <source>Bluetooth is off</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>Bluetooth ist aus</translation>
    </message>
    <message>
        <source>No paired phone yet. Pair one with Phone → Pair New Phone...</source>
        <extracomment>&quot;Phone&quot; and &quot;Pair New Phone...&quot; are the menu and its entry: use their translations.</extracomment>
        <translation>Kein Telefon gekoppelt. Koppeln über Telefon → Neues Telefon koppeln …</translation>
    </message>
    <message>
        <source>Pair Now</source>
        <extracomment>A button beside the notice that opens the pairing dialog; keep it short.</extracomment>
        <translation>Koppeln</translation>
    </message>
    <message>
        <source>No paired phone</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>Kein Telefon gekoppelt</translation>
    </message>
    <message>
        <source>Start the Bluetooth service (for example: sudo systemctl start bluetooth), then try again.</source>
        <translation>Starten Sie den Bluetooth-Dienst (zum Beispiel: sudo systemctl start bluetooth), und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The phone did not answer. Is it nearby, with Bluetooth on?</source>
        <translation>Das Telefon hat nicht geantwortet. Ist es in der Nähe, und ist Bluetooth eingeschaltet?</translation>
    </message>
    <message>
        <source>The phone refused the connection. Unlock it and try again; if it keeps refusing, pair it again.</source>
        <translation>Das Telefon hat die Verbindung abgelehnt. Entsperren Sie es und versuchen Sie es erneut. Lehnt es weiterhin ab, koppeln Sie es erneut.</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <extracomment>%1 is Bluetooth&apos;s reason in plain words, e.g. &quot;the phone did not answer&quot;.</extracomment>
        <translation>Grund: %1.</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>tray submenu of phones</comment>
        <extracomment>Title of the tray menu&apos;s submenu that lists the phones; choosing one connects to it.</extracomment>
        <translation>Verbinden mit</translation>
    </message>
    <message>
        <source>Waiting for:</source>
        <extracomment>The tray tooltip&apos;s first line; the phone&apos;s name follows on the next line.</extracomment>
        <translation>Warten auf:</translation>
    </message>
    <message>
        <source>Waiting for %1 to come into reach...</source>
        <translation>Warten, bis %1 in Reichweite ist …</translation>
    </message>
</context>
<context>
    <name>DownloadLimits</name>
    <message numerus="yes">
        <source>Download larger than %Ln bytes</source>
        <extracomment>%Ln is the largest size a download may have, in bytes (65536 or more).</extracomment>
        <translation>
            <numerusform>Download größer als %Ln Byte</numerusform>
            <numerusform>Download größer als %Ln Byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download took longer than %Ln ms</source>
        <extracomment>%Ln is the longest time a download may take, in milliseconds (&quot;ms&quot;; 30000 by default).</extracomment>
        <translation>
            <numerusform>Download dauerte länger als %Ln ms</numerusform>
            <numerusform>Download dauerte länger als %Ln ms</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineText</name>
    <message>
        <source>Failed to open connection: %1</source>
        <extracomment>%1 is why, one of the other texts here (e.g. &quot;Request timed out&quot;).</extracomment>
        <translation>Verbindung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Denied by system</source>
        <translation>Vom System verweigert</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Unknown status</source>
        <translation>Unbekannter Status</translation>
    </message>
    <message>
        <source>Cannot reach the D-Bus system bus</source>
        <translation>Der D-Bus-Systembus ist nicht erreichbar</translation>
    </message>
    <message>
        <source>Not connected to the D-Bus system bus</source>
        <translation>Nicht mit dem D-Bus-Systembus verbunden</translation>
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
        <translation>Das Telefon konnte nicht als vertrauenswürdig markiert werden</translation>
    </message>
    <message>
        <source>Could not disconnect the phone&apos;s audio</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>Die Audioverbindung des Telefons konnte nicht getrennt werden</translation>
    </message>
    <message>
        <source>Could not follow BlueZ&apos;s devices</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>Die Geräte von BlueZ konnten nicht überwacht werden</translation>
    </message>
    <message>
        <source>Could not list BlueZ&apos;s devices</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>Die Geräte von BlueZ konnten nicht aufgelistet werden</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>keine Antwort in der vorgesehenen Zeit</translation>
    </message>
    <message>
        <source>BlueZ is not running</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>BlueZ läuft nicht</translation>
    </message>
    <message>
        <source>the system bus cannot be reached</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>Der Systembus ist nicht erreichbar</translation>
    </message>
    <message>
        <source>access denied</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>no such object</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>Objekt nicht vorhanden</translation>
    </message>
    <message>
        <source>no such method</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>Methode nicht vorhanden</translation>
    </message>
    <message>
        <source>invalid arguments</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>ungültige Argumente</translation>
    </message>
    <message>
        <source>a malformed answer</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>eine fehlerhafte Antwort</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>Bluetooth ist an diesem PC ausgeschaltet.</translation>
    </message>
    <message>
        <source>This PC cannot receive a phone&apos;s audio yet: no sound server (PipeWire or PulseAudio with Bluetooth support) offers it.</source>
        <extracomment>The adapter is fine: no sound server has offered to receive Bluetooth audio through it.</extracomment>
        <translation>Dieser PC kann noch kein Audio von Telefonen empfangen: Kein Sound-Server (PipeWire oder PulseAudio mit Bluetooth-Unterstützung) bietet den Empfang an.</translation>
    </message>
    <message>
        <source>Could not check the Bluetooth adapter</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>Der Bluetooth-Adapter konnte nicht geprüft werden</translation>
    </message>
    <message>
        <source>the phone did not answer</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>Das Telefon hat nicht geantwortet</translation>
    </message>
    <message>
        <source>the phone refused the connection</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>Das Telefon hat die Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>Bluetooth is busy with this phone</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>Bluetooth ist mit diesem Telefon beschäftigt</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>Bluetooth ist an diesem PC ausgeschaltet</translation>
    </message>
    <message>
        <source>the phone does not offer its audio</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>Das Telefon kann kein Audio übertragen</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>Calyra could not remove %1: %2.</source>
        <extracomment>%1 is the path of the file that starts Calyra at login, %2 the system&apos;s reason.</extracomment>
        <translation>Calyra konnte %1 nicht entfernen: %2.</translation>
    </message>
    <message>
        <source>Calyra could not create the folder %1.</source>
        <translation>Calyra konnte den Ordner %1 nicht anlegen.</translation>
    </message>
    <message>
        <source>Calyra could not write %1: %2.</source>
        <extracomment>%1 is the path of the file that starts Calyra at login, %2 the system&apos;s reason.</extracomment>
        <translation>Calyra konnte %1 nicht schreiben: %2.</translation>
    </message>
</context>
<context>
    <name>PairingDialog</name>
    <message>
        <source>Pair New Phone</source>
        <translation>Neues Telefon koppeln</translation>
    </message>
    <message>
        <source>Start Again</source>
        <translation>Erneut starten</translation>
    </message>
    <message>
        <source>Switch Bluetooth On</source>
        <translation>Bluetooth einschalten</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Koppeln</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The phone stopped pairing.</source>
        <translation>Das Telefon hat das Koppeln abgebrochen.</translation>
    </message>
    <message>
        <source>Paired with %1</source>
        <extracomment>%1 is the phone&apos;s name.</extracomment>
        <translation>Gekoppelt mit %1</translation>
    </message>
    <message>
        <source>On the phone, open the Bluetooth settings and tap the name of this PC.</source>
        <translation>Öffnen Sie auf dem Telefon die Bluetooth-Einstellungen und tippen Sie auf den Namen dieses PCs.</translation>
    </message>
    <message>
        <source>Phones see this PC as &quot;%1&quot;. On the phone, open the Bluetooth settings and tap that name.</source>
        <extracomment>%1 is the Bluetooth name of this PC, as phones list it.</extracomment>
        <translation>Auf Telefonen erscheint dieser PC als „%1“. Öffnen Sie auf dem Telefon die Bluetooth-Einstellungen und tippen Sie auf diesen Namen.</translation>
    </message>
    <message>
        <source>Making this PC visible to phones...</source>
        <translation>Dieser PC wird für Telefone sichtbar gemacht …</translation>
    </message>
    <message>
        <source>Waiting for a phone...</source>
        <translation>Warten auf ein Telefon …</translation>
    </message>
    <message>
        <source>This PC is no longer visible to phones.</source>
        <translation>Dieser PC ist für Telefone nicht mehr sichtbar.</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>Bluetooth ist an diesem PC ausgeschaltet.</translation>
    </message>
    <message>
        <source>This PC has no Bluetooth adapter. Pairing goes on once one is plugged in.</source>
        <translation>Dieser PC hat keinen Bluetooth-Adapter. Das Koppeln wird fortgesetzt, sobald einer angeschlossen ist.</translation>
    </message>
    <message>
        <source>The Bluetooth service of this PC is not running. Pairing goes on once it starts.</source>
        <translation>Der Bluetooth-Dienst dieses PCs läuft nicht. Das Koppeln wird fortgesetzt, sobald er gestartet ist.</translation>
    </message>
    <message>
        <source>This PC could not be made visible to phones: %1</source>
        <translation>Dieser PC konnte nicht für Telefone sichtbar gemacht werden: %1</translation>
    </message>
    <message>
        <source>Visible to phones for %1:%2</source>
        <extracomment>On a bar that runs down: how long phones can still find this PC, as minutes:seconds (%1 the minutes, %2 the seconds, always two digits), e.g. &quot;Visible to phones for 2:05&quot;.</extracomment>
        <translation>Für Telefone sichtbar: noch %1:%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Pair if the phone shows the same number:</source>
        <translation>„%1“ möchte sich mit diesem PC koppeln. Koppeln Sie, wenn das Telefon dieselbe Zahl anzeigt:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC.</source>
        <translation>„%1“ möchte sich mit diesem PC koppeln.</translation>
    </message>
    <message>
        <source>Type this number on &quot;%1&quot;:</source>
        <translation>Geben Sie diese Zahl auf „%1“ ein:</translation>
    </message>
    <message>
        <source>Type this PIN code on &quot;%1&quot;:</source>
        <translation>Geben Sie diesen PIN-Code auf „%1“ ein:</translation>
    </message>
    <message>
        <source>Do not pair with this phone</source>
        <translation>Nicht mit diesem Telefon koppeln</translation>
    </message>
    <message>
        <source>Bluetooth cannot be reached: the system&apos;s message bus of this PC does not answer.</source>
        <translation>Bluetooth ist nicht erreichbar: Der Nachrichtenbus des Systems auf diesem PC antwortet nicht.</translation>
    </message>
    <message>
        <source>Calyra could not take over answering phones that pair, so no phone can pair now.</source>
        <translation>Calyra konnte die Annahme von Kopplungsanfragen nicht übernehmen, daher kann sich derzeit kein Telefon koppeln.</translation>
    </message>
    <message>
        <source>This PC could not be made visible to phones.</source>
        <translation>Dieser PC konnte nicht für Telefone sichtbar gemacht werden.</translation>
    </message>
    <message>
        <source>The phone can now play its sound on this PC.</source>
        <translation>Das Telefon kann seinen Ton jetzt auf diesem PC wiedergeben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Type the six-digit number the phone shows:</source>
        <translation>„%1“ möchte sich mit diesem PC koppeln. Geben Sie die sechsstellige Zahl ein, die das Telefon anzeigt:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Type the PIN code it asks for (up to 16 characters), the same here as on the phone:</source>
        <extracomment>A PIN code has 1 to 16 letters, digits or signs.</extracomment>
        <translation>„%1“ möchte sich mit diesem PC koppeln. Geben Sie den angeforderten PIN-Code (bis zu 16 Zeichen) hier genauso ein wie auf dem Telefon:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was refused and is not paired.</source>
        <translation>„%1“ wurde abgelehnt und ist nicht gekoppelt.</translation>
    </message>
</context>
<context>
    <name>PlayThrough</name>
    <message>
        <source>Play Through</source>
        <translation>Wiedergabe über</translation>
    </message>
    <message>
        <source>Default Output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>Default Output (%1)</source>
        <translation>Standardausgabe (%1)</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <extracomment>%1 is a sound output chosen before that is not there now (e.g. headphones unplugged).</extracomment>
        <translation>%1 (nicht verfügbar)</translation>
    </message>
    <message>
        <source>No sound server can be reached</source>
        <translation>Kein Sound-Server erreichbar</translation>
    </message>
    <message>
        <source>No sound: no sound server can be reached.</source>
        <translation>Kein Ton: Kein Sound-Server erreichbar.</translation>
    </message>
    <message>
        <source>No sound: the sound server is not taking the phone&apos;s audio. Install its Bluetooth support.</source>
        <translation>Kein Ton: Der Sound-Server nimmt das Audio des Telefons nicht an. Installieren Sie seine Bluetooth-Unterstützung.</translation>
    </message>
    <message>
        <source>No sound: the sound server is not taking the phone&apos;s audio. %1 needs its Bluetooth support: install %2.</source>
        <extracomment>%1 is the sound server&apos;s name (PipeWire or PulseAudio), %2 the name of the package to install.</extracomment>
        <translation>Kein Ton: Der Sound-Server nimmt das Audio des Telefons nicht an. %1 benötigt seine Bluetooth-Unterstützung: Installieren Sie %2.</translation>
    </message>
    <message>
        <source>No sound: %1 is muted.</source>
        <extracomment>%1 is a sound output, e.g. the PC&apos;s speakers.</extracomment>
        <translation>Kein Ton: %1 ist stummgeschaltet.</translation>
    </message>
    <message>
        <source>No sound: the phone&apos;s stream on %1 is muted.</source>
        <extracomment>%1 is a sound output, e.g. the PC&apos;s speakers.</extracomment>
        <translation>Kein Ton: Die Wiedergabe des Telefons auf %1 ist stummgeschaltet.</translation>
    </message>
</context>
<context>
    <name>QNetworkReply</name>
    <message>
        <source>Protocol &quot;%1&quot; is unknown</source>
        <extracomment>%1 is the start of a web address that Calyra does not open, such as &quot;ftp&quot; or &quot;file&quot;.</extracomment>
        <translation>Das Protokoll „%1“ ist unbekannt</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Calyra %1 - Release Notes</source>
        <translation>Calyra %1 – Versionshinweise</translation>
    </message>
    <message>
        <source>Loading release notes...</source>
        <translation>Versionshinweise werden geladen …</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Showing release notes</source>
        <translation>Versionshinweise werden angezeigt</translation>
    </message>
    <message>
        <source>Failed to load release notes.</source>
        <translation>Die Versionshinweise konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>This copy of Calyra is updated by your system&apos;s package manager.</source>
        <translation>Diese Calyra-Installation wird über die Paketverwaltung Ihres Systems aktualisiert.</translation>
    </message>
    <message>
        <source>This copy of Calyra was installed by hand: install the new version the same way.</source>
        <translation>Diese Calyra-Installation wurde manuell eingerichtet: Installieren Sie die neue Version auf dieselbe Weise.</translation>
    </message>
</context>
<context>
    <name>StartupHelp</name>
    <message>
        <source>Start Calyra when I log in</source>
        <translation>Calyra bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Calyra can start by itself each time you log in.&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Tick &lt;i&gt;%1&lt;/i&gt; below and your desktop starts this program at every login:&lt;/p&gt;&lt;p&gt;&lt;code&gt;&lt;span style=&apos;white-space:pre-wrap&apos;&gt;%2&lt;/span&gt;&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Untick it and Calyra starts only when you start it yourself. The choice is kept in your autostart folder, where your desktop&apos;s own settings can change it too.&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Calyra kann bei jeder Anmeldung von selbst starten.&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Kreuzen Sie unten &lt;i&gt;%1&lt;/i&gt; an, und Ihr Desktop startet dieses Programm bei jeder Anmeldung:&lt;/p&gt;&lt;p&gt;&lt;code&gt;&lt;span style=&apos;white-space:pre-wrap&apos;&gt;%2&lt;/span&gt;&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Ohne Häkchen startet Calyra nur, wenn Sie es selbst starten. Die Einstellung liegt in Ihrem Autostart-Ordner, wo auch die Einstellungen Ihres Desktops sie ändern können.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Startup Instructions</source>
        <translation>Anleitung zum Autostart</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Follow these steps to add a shortcut to the Startup folder:&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;1. Press &lt;b&gt;Win + R&lt;/b&gt; to open the Run dialog.&lt;br&gt;2. Type &lt;i&gt;shell:startup&lt;/i&gt; and press Enter.&lt;br&gt;3. In the folder that opens, right-click and select &lt;i&gt;New → Shortcut&lt;/i&gt;.&lt;br&gt;4. In the shortcut wizard, browse to or copy/paste the full path to the program&apos;s main executable:&lt;p&gt;&lt;code&gt;%1&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;5. Click &lt;i&gt;Next&lt;/i&gt;, then give the shortcut a name and click &lt;i&gt;Finish&lt;/i&gt;.&lt;br&gt;&lt;br&gt;Your Calyra will now start automatically when you log in.&lt;/p&gt;</source>
        <extracomment>Shown on Windows only. Keep &quot;Win + R&quot; and &quot;shell:startup&quot;; name the dialogs, menu entries and buttons as Windows names them in your language.</extracomment>
        <translation>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;So fügen Sie dem Autostart-Ordner eine Verknüpfung hinzu:&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;1. Drücken Sie &lt;b&gt;Win + R&lt;/b&gt;, um das Dialogfeld „Ausführen“ zu öffnen.&lt;br&gt;2. Geben Sie &lt;i&gt;shell:startup&lt;/i&gt; ein und drücken Sie die Eingabetaste.&lt;br&gt;3. Klicken Sie in dem Ordner, der sich öffnet, mit der rechten Maustaste und wählen Sie &lt;i&gt;Neu → Verknüpfung&lt;/i&gt;.&lt;br&gt;4. Suchen Sie im Assistenten den vollständigen Pfad zur ausführbaren Datei des Programms, oder kopieren Sie ihn und fügen Sie ihn ein:&lt;p&gt;&lt;code&gt;%1&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;5. Klicken Sie auf &lt;i&gt;Weiter&lt;/i&gt;, geben Sie der Verknüpfung einen Namen und klicken Sie auf &lt;i&gt;Fertig stellen&lt;/i&gt;.&lt;br&gt;&lt;br&gt;Calyra startet nun automatisch, wenn Sie sich anmelden.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationBar</name>
    <message>
        <source>See Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>A new version (%1) is available! Start?</source>
        <extracomment>%1 is the new version number. &quot;Start?&quot; asks whether to update now: the &quot;Update&quot; button beside it starts the update, which closes Calyra while the new version is installed.</extracomment>
        <translation>Neue Version (%1) verfügbar! Aktualisieren?</translation>
    </message>
    <message>
        <source>A new version (%1) is available. This copy is updated by your package manager.</source>
        <translation>Neue Version (%1) verfügbar. Aktualisierung über Ihre Paketverwaltung.</translation>
    </message>
    <message>
        <source>A new version (%1) is available. This copy is updated by hand.</source>
        <translation>Neue Version (%1) verfügbar. Bitte manuell aktualisieren.</translation>
    </message>
</context>
</TS>
