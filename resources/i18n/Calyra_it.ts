<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Calyra</name>
    <message>
        <source>Calyra</source>
        <translation>Calyra</translation>
    </message>
    <message>
        <source>Available Devices</source>
        <translation>Dispositivi disponibili</translation>
    </message>
    <message>
        <source>Connect</source>
        <extracomment>Button: connects to the phone chosen in the list of devices.</extracomment>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Disconnected!</source>
        <extracomment>Status of the link to the phone, in a small label beside the buttons (keep it short) and as the tray icon&apos;s tooltip: no phone is connected.</extracomment>
        <translation>Disconnesso!</translation>
    </message>
    <message>
        <source>Refresh device list</source>
        <translation>Aggiorna l&apos;elenco dei dispositivi</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informazioni sul dispositivo</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Riproduci/Pausa</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Traccia successiva</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Traccia precedente</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controlli</translation>
    </message>
    <message>
        <source>Now playing on the phone</source>
        <translation>In riproduzione sul telefono</translation>
    </message>
    <message>
        <source>&amp;Startup</source>
        <translation>A&amp;vvio</translation>
    </message>
    <message>
        <source>&amp;Connect Automatically on Program Start</source>
        <translation>&amp;Connetti automaticamente all&apos;avvio</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Avanzate</translation>
    </message>
    <message>
        <source>Start Program &amp;Minimized</source>
        <translation>Avvia &amp;ridotto a icona</translation>
    </message>
    <message>
        <source>Start Program on &amp;Login</source>
        <translation>Avvia all&apos;&amp;accesso</translation>
    </message>
    <message>
        <source>Program &amp;Version</source>
        <translation>&amp;Versione del programma</translation>
    </message>
    <message>
        <source>&amp;Maximize Bluetooth Compatability</source>
        <translation>&amp;Massimizza la compatibilità Bluetooth</translation>
    </message>
    <message>
        <source>Enable if your device isn&apos;t showing up.</source>
        <translation>Attivare se il dispositivo non compare.</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Program Version</source>
        <translation>Versione del programma</translation>
    </message>
    <message>
        <source>Version %1	</source>
        <translation>Versione %1	</translation>
    </message>
    <message>
        <source>Error: FileReadError</source>
        <translation>Errore: FileReadError</translation>
    </message>
    <message>
        <source>Error: NoBoolBluetoothError</source>
        <translation>Errore: NoBoolBluetoothError</translation>
    </message>
    <message>
        <source>Error: NoBoolConnectError</source>
        <translation>Errore: NoBoolConnectError</translation>
    </message>
    <message>
        <source>Error: NoStartupMinimizedError</source>
        <translation>Errore: NoStartupMinimizedError</translation>
    </message>
    <message>
        <source>Error: NoDeviceError</source>
        <translation>Errore: NoDeviceError</translation>
    </message>
    <message>
        <source>Error: Initialization Configuration File Corrupted</source>
        <translation>Errore: file di configurazione danneggiato</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Status: the connection failed (a box says why). Also the title of a box about the settings file.</extracomment>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Failed to save initialization configuration file.</source>
        <translation>Impossibile salvare il file di configurazione.</translation>
    </message>
    <message>
        <source>Showing all devices for compatability&apos;s sake.
Not all of these devices are guaranteed to be supported.</source>
        <translation>Vengono mostrati tutti i dispositivi per compatibilità.
Non è garantito che siano tutti supportati.</translation>
    </message>
    <message>
        <source>Showing all devices for compatability&apos;s sake.
Not all of these devices are guaranteed to support A2DP.</source>
        <translation>Vengono mostrati tutti i dispositivi per compatibilità.
Non è garantito che supportino tutti A2DP.</translation>
    </message>
    <message>
        <source>Filtering for only phone devices.
Use Advanced-&gt;Maximize Bluetooth compatability to show more devices.</source>
        <extracomment>&quot;Advanced&quot; and &quot;Maximize Bluetooth Compatability&quot; are the menu and its entry of those names: use their translations, without the &quot;&amp;&quot;.</extracomment>
        <translation>Vengono mostrati solo i telefoni.
Usare Avanzate → Massimizza la compatibilità Bluetooth per mostrare più dispositivi.</translation>
    </message>
    <message>
        <source>PoweredOffError: Make sure that bluetooth is turned on.</source>
        <translation>PoweredOffError: verificare che il Bluetooth sia attivo.</translation>
    </message>
    <message>
        <source>Unknown: Open a bug report with this info: %1</source>
        <extracomment>%1 is the number of an unexpected error, for the bug report.</extracomment>
        <translation>Sconosciuto: segnalare un bug indicando questa informazione: %1</translation>
    </message>
    <message>
        <source>Bluetooth Error</source>
        <translation>Errore Bluetooth</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Errore di connessione</translation>
    </message>
    <message>
        <source>Device not found. Please make sure the device supports A2DP and try refreshing the device list.</source>
        <translation>Dispositivo non trovato. Verificare che il dispositivo supporti A2DP e provare ad aggiornare l&apos;elenco dei dispositivi.</translation>
    </message>
    <message>
        <source>Audio Streaming</source>
        <translation>Streaming audio</translation>
    </message>
    <message>
        <source>Your phone is now streaming audio to this PC</source>
        <translation>Il telefono sta trasmettendo l&apos;audio a questo PC</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Connect on Launch</source>
        <translation>Connetti all&apos;avvio</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Avvia ridotto a icona</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Tray menu entry: shows Calyra&apos;s window.</extracomment>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Connected, idle: the phone is not sending audio</source>
        <translation>Connesso, inattivo: il telefono non invia audio</translation>
    </message>
    <message>
        <source>Audio flowing</source>
        <translation>Audio in corso</translation>
    </message>
    <message>
        <source>Waiting for the sound server: the phone is sending audio but no sound server takes it. Check that PipeWire or PulseAudio with Bluetooth support is running.</source>
        <translation>In attesa del server audio: il telefono invia audio, ma nessun server audio lo riceve. Verificare che PipeWire o PulseAudio con supporto Bluetooth sia in esecuzione.</translation>
    </message>
    <message>
        <source>Starting the audio stream</source>
        <translation>Avvio del flusso audio</translation>
    </message>
    <message>
        <source>Codec: %1</source>
        <extracomment>How the phone&apos;s audio is coded, e.g. &quot;Codec: SBC · 44.1 kHz&quot;.</extracomment>
        <translation>Codec: %1</translation>
    </message>
    <message>
        <source>Stream: %1</source>
        <extracomment>%1 is the state of the phone&apos;s audio stream, e.g. &quot;Audio flowing&quot;.</extracomment>
        <translation>Flusso: %1</translation>
    </message>
    <message>
        <source>Now playing:</source>
        <translation>In riproduzione:</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Errore di aggiornamento</translation>
    </message>
    <message>
        <source>Maintenance tool not found. Please reinstall the application.</source>
        <translation>Strumento di manutenzione non trovato. Reinstallare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Maintenance tool could not be started. Please reinstall the application.</source>
        <translation>Impossibile avviare lo strumento di manutenzione. Reinstallare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>The maintenance tool will now update Calyra.
The application will now save config and close.</source>
        <translation>Lo strumento di manutenzione aggiornerà ora Calyra.
L&apos;applicazione salverà le impostazioni e si chiuderà.</translation>
    </message>
    <message>
        <source>Updater</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>No update available!</source>
        <translation>Nessun aggiornamento disponibile!</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <extracomment>Status, after Connect: this PC switches on its receiving of the chosen phone&apos;s audio.</extracomment>
        <translation>Connessione…</translation>
    </message>
    <message>
        <source>Sink Enabled</source>
        <extracomment>Status, after &quot;Connecting...&quot;: this PC is ready to receive the phone&apos;s audio and now opens the connection to the phone. Not connected yet.</extracomment>
        <translation>Avvio ricezione</translation>
    </message>
    <message>
        <source>Connected</source>
        <extracomment>Status: the phone is connected and can play its audio on this PC.</extracomment>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <extracomment>Status: the link to the phone was lost; Calyra tries to connect to it again.</extracomment>
        <translation>Riconnessione…</translation>
    </message>
    <message>
        <source>Connected to:</source>
        <extracomment>The tray icon&apos;s tooltip; the phone&apos;s name follows on the next line.</extracomment>
        <translation>Connesso a:</translation>
    </message>
    <message>
        <source>%1 [Phone Device]</source>
        <extracomment>A device in the list: %1 is its name, the brackets its kind.</extracomment>
        <translation>%1 [Telefono]</translation>
    </message>
    <message>
        <source>%1 [AV Device]</source>
        <extracomment>A device in the list: %1 is its name, the brackets its kind (an audio or video device).</extracomment>
        <translation>%1 [Audio/video]</translation>
    </message>
    <message>
        <source>%1 [UNKNOWN]</source>
        <extracomment>A device in the list: %1 is its name, the brackets say its kind is unknown.</extracomment>
        <translation>%1 [SCONOSCIUTO]</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <extracomment>%1 is the phone&apos;s volume in percent (0 to 100); write the percent sign as your language does.</extracomment>
        <translation>Volume: %1%</translation>
    </message>
    <message>
        <source>Volume: this phone does not let the PC set its volume</source>
        <translation>Volume: questo telefono non consente al PC di regolarne il volume</translation>
    </message>
    <message>
        <source>Volume: no phone is streaming to this PC</source>
        <translation>Volume: nessun telefono sta trasmettendo a questo PC</translation>
    </message>
    <message>
        <source>Failed to open configuration file &apos;%1&apos;</source>
        <translation>Impossibile aprire il file di configurazione «%1»</translation>
    </message>
    <message>
        <source>Failed to parse configuration file &apos;%1&apos;</source>
        <translation>Impossibile leggere il file di configurazione «%1»</translation>
    </message>
    <message>
        <source>Try deleting the file &apos;%1&apos; and restarting the program. 
Your Initialization settings will be cleared.</source>
        <translation>Provare a eliminare il file «%1» e a riavviare il programma. 
Le impostazioni verranno cancellate.</translation>
    </message>
    <message>
        <source>The Bluetooth service is not available.</source>
        <translation>Il servizio Bluetooth non è disponibile.</translation>
    </message>
    <message>
        <source>&amp;Phone</source>
        <translation>&amp;Telefono</translation>
    </message>
    <message>
        <source>&amp;Pair New Phone...</source>
        <translation>&amp;Associa nuovo telefono…</translation>
    </message>
    <message>
        <source>Pair New Phone...</source>
        <translation>Associa nuovo telefono…</translation>
    </message>
    <message>
        <source>The phone is no longer paired with this PC, or it does not offer its audio. Pair the phone again, then connect.</source>
        <translation>Il telefono non è più associato a questo PC oppure non può trasmettere audio. Associare di nuovo il telefono, quindi connetterlo.</translation>
    </message>
    <message>
        <source>The connection was closed before it could be opened. Please try again.</source>
        <translation>La connessione è stata chiusa prima che potesse essere stabilita. Riprovare.</translation>
    </message>
    <message>
        <source>Play &amp;Through</source>
        <translation>&amp;Riproduci su</translation>
    </message>
    <message>
        <source>Bluetooth is not answering. The list fills in when it does.</source>
        <translation>Il Bluetooth non risponde. L&apos;elenco verrà compilato non appena risponderà.</translation>
    </message>
    <message>
        <source>Phone Lost</source>
        <translation>Telefono fuori portata</translation>
    </message>
    <message>
        <source>Calyra stopped trying to reconnect to %1. Press Connect when it is back in reach.</source>
        <extracomment>%1 is the phone&apos;s name; &quot;Connect&quot; is the window&apos;s button of that name.</extracomment>
        <translation>Calyra ha smesso di tentare la riconnessione a %1. Premere Connetti quando sarà di nuovo a portata.</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Status: the phone to connect at start is not in reach yet (or Bluetooth is not ready); Calyra keeps trying and connects when it comes.</extracomment>
        <translation>In attesa…</translation>
    </message>
    <message>
        <source>Bluetooth is not available: start the Bluetooth service, or plug in an adapter.</source>
        <translation>Bluetooth non disponibile: avviare il servizio Bluetooth o collegare un adattatore.</translation>
    </message>
    <message>
        <source>Bluetooth cannot be reached: the Bluetooth service is not running, or there is no Bluetooth adapter.

Start the Bluetooth service (for example: sudo systemctl start bluetooth), and plug in or switch on an adapter. The list fills in by itself.</source>
        <translation>Il Bluetooth non è raggiungibile: il servizio Bluetooth non è in esecuzione oppure non c&apos;è alcun adattatore Bluetooth.

Avviare il servizio Bluetooth (ad esempio: sudo systemctl start bluetooth) e collegare o attivare un adattatore. L&apos;elenco verrà compilato automaticamente.</translation>
    </message>
    <message>
        <source>No Bluetooth</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>Bluetooth assente</translation>
    </message>
    <message>
        <source>Bluetooth could not be switched on. A switch or key on this PC may block it.</source>
        <translation>Impossibile attivare il Bluetooth. Potrebbe bloccarlo un interruttore o un tasto del PC.</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>Il Bluetooth di questo PC è disattivato.</translation>
    </message>
    <message>
        <source>Switch Bluetooth On</source>
        <translation>Attiva Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth is off</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>Bluetooth disattivato</translation>
    </message>
    <message>
        <source>No paired phone yet. Pair one with Phone → Pair New Phone...</source>
        <extracomment>&quot;Phone&quot; and &quot;Pair New Phone...&quot; are the menu and its entry: use their translations.</extracomment>
        <translation>Nessun telefono associato. Usare Telefono → Associa nuovo telefono…</translation>
    </message>
    <message>
        <source>Pair Now</source>
        <extracomment>A button beside the notice that opens the pairing dialog; keep it short.</extracomment>
        <translation>Associa ora</translation>
    </message>
    <message>
        <source>No paired phone</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>Nessun telefono</translation>
    </message>
    <message>
        <source>Start the Bluetooth service (for example: sudo systemctl start bluetooth), then try again.</source>
        <translation>Avviare il servizio Bluetooth (ad esempio: sudo systemctl start bluetooth), quindi riprovare.</translation>
    </message>
    <message>
        <source>The phone did not answer. Is it nearby, with Bluetooth on?</source>
        <translation>Il telefono non ha risposto. È nelle vicinanze, con il Bluetooth attivo?</translation>
    </message>
    <message>
        <source>The phone refused the connection. Unlock it and try again; if it keeps refusing, pair it again.</source>
        <translation>Il telefono ha rifiutato la connessione. Sbloccarlo e riprovare; se continua a rifiutarla, associarlo di nuovo.</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <extracomment>%1 is Bluetooth&apos;s reason in plain words, e.g. &quot;the phone did not answer&quot;.</extracomment>
        <translation>Motivo: %1.</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>tray submenu of phones</comment>
        <extracomment>Title of the tray menu&apos;s submenu that lists the phones; choosing one connects to it.</extracomment>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Waiting for:</source>
        <extracomment>The tray tooltip&apos;s first line; the phone&apos;s name follows on the next line.</extracomment>
        <translation>In attesa di:</translation>
    </message>
    <message>
        <source>Waiting for %1 to come into reach...</source>
        <translation>In attesa che %1 sia a portata…</translation>
    </message>
</context>
<context>
    <name>DownloadLimits</name>
    <message numerus="yes">
        <source>Download larger than %Ln bytes</source>
        <extracomment>%Ln is the largest size a download may have, in bytes (65536 or more).</extracomment>
        <translation>
            <numerusform>Il download supera %Ln byte</numerusform>
            <numerusform>Il download supera %Ln byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download took longer than %Ln ms</source>
        <extracomment>%Ln is the longest time a download may take, in milliseconds (&quot;ms&quot;; 30000 by default).</extracomment>
        <translation>
            <numerusform>Il download ha richiesto più di %Ln ms</numerusform>
            <numerusform>Il download ha richiesto più di %Ln ms</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineText</name>
    <message>
        <source>Failed to open connection: %1</source>
        <extracomment>%1 is why, one of the other texts here (e.g. &quot;Request timed out&quot;).</extracomment>
        <translation>Impossibile aprire la connessione: %1</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Tempo scaduto</translation>
    </message>
    <message>
        <source>Denied by system</source>
        <translation>Negato dal sistema</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Unknown status</source>
        <translation>Stato sconosciuto</translation>
    </message>
    <message>
        <source>Cannot reach the D-Bus system bus</source>
        <translation>Impossibile raggiungere il bus di sistema D-Bus</translation>
    </message>
    <message>
        <source>Not connected to the D-Bus system bus</source>
        <translation>Non connesso al bus di sistema D-Bus</translation>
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
        <translation>Impossibile contrassegnare il telefono come di fiducia</translation>
    </message>
    <message>
        <source>Could not disconnect the phone&apos;s audio</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>Impossibile disconnettere l&apos;audio del telefono</translation>
    </message>
    <message>
        <source>Could not follow BlueZ&apos;s devices</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>Impossibile monitorare i dispositivi di BlueZ</translation>
    </message>
    <message>
        <source>Could not list BlueZ&apos;s devices</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>Impossibile elencare i dispositivi di BlueZ</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>nessuna risposta entro il tempo previsto</translation>
    </message>
    <message>
        <source>BlueZ is not running</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>BlueZ non è in esecuzione</translation>
    </message>
    <message>
        <source>the system bus cannot be reached</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>il bus di sistema non è raggiungibile</translation>
    </message>
    <message>
        <source>access denied</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>accesso negato</translation>
    </message>
    <message>
        <source>no such object</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>oggetto inesistente</translation>
    </message>
    <message>
        <source>no such method</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>metodo inesistente</translation>
    </message>
    <message>
        <source>invalid arguments</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>argomenti non validi</translation>
    </message>
    <message>
        <source>a malformed answer</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>una risposta malformata</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>Il Bluetooth di questo PC è disattivato.</translation>
    </message>
    <message>
        <source>This PC cannot receive a phone&apos;s audio yet: no sound server (PipeWire or PulseAudio with Bluetooth support) offers it.</source>
        <extracomment>The adapter is fine: no sound server has offered to receive Bluetooth audio through it.</extracomment>
        <translation>Questo PC non può ancora ricevere l&apos;audio di un telefono: nessun server audio (PipeWire o PulseAudio con supporto Bluetooth) offre la ricezione.</translation>
    </message>
    <message>
        <source>Could not check the Bluetooth adapter</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>Impossibile verificare l&apos;adattatore Bluetooth</translation>
    </message>
    <message>
        <source>the phone did not answer</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>il telefono non ha risposto</translation>
    </message>
    <message>
        <source>the phone refused the connection</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>il telefono ha rifiutato la connessione</translation>
    </message>
    <message>
        <source>Bluetooth is busy with this phone</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>il Bluetooth è occupato con questo telefono</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>il Bluetooth di questo PC è disattivato</translation>
    </message>
    <message>
        <source>the phone does not offer its audio</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>il telefono non può trasmettere audio</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>Calyra could not remove %1: %2.</source>
        <extracomment>%1 is the path of the file that starts Calyra at login, %2 the system&apos;s reason.</extracomment>
        <translation>Calyra non è riuscito a rimuovere %1: %2.</translation>
    </message>
    <message>
        <source>Calyra could not create the folder %1.</source>
        <translation>Calyra non è riuscito a creare la cartella %1.</translation>
    </message>
    <message>
        <source>Calyra could not write %1: %2.</source>
        <extracomment>%1 is the path of the file that starts Calyra at login, %2 the system&apos;s reason.</extracomment>
        <translation>Calyra non è riuscito a scrivere %1: %2.</translation>
    </message>
</context>
<context>
    <name>PairingDialog</name>
    <message>
        <source>Pair New Phone</source>
        <translation>Associa nuovo telefono</translation>
    </message>
    <message>
        <source>Start Again</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Switch Bluetooth On</source>
        <translation>Attiva Bluetooth</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Associa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The phone stopped pairing.</source>
        <translation>Il telefono ha interrotto l&apos;associazione.</translation>
    </message>
    <message>
        <source>Paired with %1</source>
        <extracomment>%1 is the phone&apos;s name.</extracomment>
        <translation>Associato a %1</translation>
    </message>
    <message>
        <source>On the phone, open the Bluetooth settings and tap the name of this PC.</source>
        <translation>Sul telefono, aprire le impostazioni Bluetooth e toccare il nome di questo PC.</translation>
    </message>
    <message>
        <source>Phones see this PC as &quot;%1&quot;. On the phone, open the Bluetooth settings and tap that name.</source>
        <extracomment>%1 is the Bluetooth name of this PC, as phones list it.</extracomment>
        <translation>Sui telefoni questo PC appare come «%1». Sul telefono, aprire le impostazioni Bluetooth e toccare quel nome.</translation>
    </message>
    <message>
        <source>Making this PC visible to phones...</source>
        <translation>Questo PC sta diventando visibile ai telefoni…</translation>
    </message>
    <message>
        <source>Waiting for a phone...</source>
        <translation>In attesa di un telefono…</translation>
    </message>
    <message>
        <source>This PC is no longer visible to phones.</source>
        <translation>Questo PC non è più visibile ai telefoni.</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>Il Bluetooth di questo PC è disattivato.</translation>
    </message>
    <message>
        <source>This PC has no Bluetooth adapter. Pairing goes on once one is plugged in.</source>
        <translation>Questo PC non ha un adattatore Bluetooth. L&apos;associazione riprenderà non appena ne verrà collegato uno.</translation>
    </message>
    <message>
        <source>The Bluetooth service of this PC is not running. Pairing goes on once it starts.</source>
        <translation>Il servizio Bluetooth di questo PC non è in esecuzione. L&apos;associazione riprenderà non appena si avvierà.</translation>
    </message>
    <message>
        <source>This PC could not be made visible to phones: %1</source>
        <translation>Impossibile rendere questo PC visibile ai telefoni: %1</translation>
    </message>
    <message>
        <source>Visible to phones for %1:%2</source>
        <extracomment>On a bar that runs down: how long phones can still find this PC, as minutes:seconds (%1 the minutes, %2 the seconds, always two digits), e.g. &quot;Visible to phones for 2:05&quot;.</extracomment>
        <translation>Visibile ai telefoni ancora per %1:%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Pair if the phone shows the same number:</source>
        <translation>«%1» vuole associarsi a questo PC. Associare se il telefono mostra lo stesso codice:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC.</source>
        <translation>«%1» vuole associarsi a questo PC.</translation>
    </message>
    <message>
        <source>Type this number on &quot;%1&quot;:</source>
        <translation>Digitare questo codice su «%1»:</translation>
    </message>
    <message>
        <source>Type this PIN code on &quot;%1&quot;:</source>
        <translation>Digitare questo codice PIN su «%1»:</translation>
    </message>
    <message>
        <source>Do not pair with this phone</source>
        <translation>Non associare questo telefono</translation>
    </message>
    <message>
        <source>Bluetooth cannot be reached: the system&apos;s message bus of this PC does not answer.</source>
        <translation>Il Bluetooth non è raggiungibile: il bus di messaggi di sistema di questo PC non risponde.</translation>
    </message>
    <message>
        <source>Calyra could not take over answering phones that pair, so no phone can pair now.</source>
        <translation>Calyra non è riuscito a gestire le richieste di associazione, quindi ora nessun telefono può essere associato.</translation>
    </message>
    <message>
        <source>This PC could not be made visible to phones.</source>
        <translation>Impossibile rendere questo PC visibile ai telefoni.</translation>
    </message>
    <message>
        <source>The phone can now play its sound on this PC.</source>
        <translation>Ora il telefono può riprodurre l&apos;audio su questo PC.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Type the six-digit number the phone shows:</source>
        <translation>«%1» vuole associarsi a questo PC. Digitare il codice di sei cifre mostrato dal telefono:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Type the PIN code it asks for (up to 16 characters), the same here as on the phone:</source>
        <extracomment>A PIN code has 1 to 16 letters, digits or signs.</extracomment>
        <translation>«%1» vuole associarsi a questo PC. Digitare il codice PIN richiesto (fino a 16 caratteri), uguale qui e sul telefono:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was refused and is not paired.</source>
        <translation>«%1» è stato rifiutato e non è associato.</translation>
    </message>
</context>
<context>
    <name>PlayThrough</name>
    <message>
        <source>Play Through</source>
        <translation>Riproduci su</translation>
    </message>
    <message>
        <source>Default Output</source>
        <translation>Uscita predefinita</translation>
    </message>
    <message>
        <source>Default Output (%1)</source>
        <translation>Uscita predefinita (%1)</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <extracomment>%1 is a sound output chosen before that is not there now (e.g. headphones unplugged).</extracomment>
        <translation>%1 (non disponibile)</translation>
    </message>
    <message>
        <source>No sound server can be reached</source>
        <translation>Nessun server audio raggiungibile</translation>
    </message>
    <message>
        <source>No sound: no sound server can be reached.</source>
        <translation>Nessun audio: nessun server audio raggiungibile.</translation>
    </message>
    <message>
        <source>No sound: the sound server is not taking the phone&apos;s audio. Install its Bluetooth support.</source>
        <translation>Nessun audio: il server audio non riceve l&apos;audio del telefono. Installarne il supporto Bluetooth.</translation>
    </message>
    <message>
        <source>No sound: the sound server is not taking the phone&apos;s audio. %1 needs its Bluetooth support: install %2.</source>
        <extracomment>%1 is the sound server&apos;s name (PipeWire or PulseAudio), %2 the name of the package to install.</extracomment>
        <translation>Nessun audio: il server audio non riceve l&apos;audio del telefono. %1 richiede il supporto Bluetooth: installare %2.</translation>
    </message>
    <message>
        <source>No sound: %1 is muted.</source>
        <extracomment>%1 is a sound output, e.g. the PC&apos;s speakers.</extracomment>
        <translation>Nessun audio: %1 è silenziato.</translation>
    </message>
    <message>
        <source>No sound: the phone&apos;s stream on %1 is muted.</source>
        <extracomment>%1 is a sound output, e.g. the PC&apos;s speakers.</extracomment>
        <translation>Nessun audio: il flusso del telefono su %1 è silenziato.</translation>
    </message>
</context>
<context>
    <name>QNetworkReply</name>
    <message>
        <source>Protocol &quot;%1&quot; is unknown</source>
        <extracomment>%1 is the start of a web address that Calyra does not open, such as &quot;ftp&quot; or &quot;file&quot;.</extracomment>
        <translation>Protocollo «%1» sconosciuto</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Calyra %1 - Release Notes</source>
        <translation>Calyra %1 – Note di rilascio</translation>
    </message>
    <message>
        <source>Loading release notes...</source>
        <translation>Caricamento delle note di rilascio…</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Showing release notes</source>
        <translation>Visualizzazione delle note di rilascio</translation>
    </message>
    <message>
        <source>Failed to load release notes.</source>
        <translation>Impossibile caricare le note di rilascio.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>This copy of Calyra is updated by your system&apos;s package manager.</source>
        <translation>Questa copia di Calyra viene aggiornata dal gestore di pacchetti del sistema.</translation>
    </message>
    <message>
        <source>This copy of Calyra was installed by hand: install the new version the same way.</source>
        <translation>Questa copia di Calyra è stata installata a mano: installare la nuova versione allo stesso modo.</translation>
    </message>
</context>
<context>
    <name>StartupHelp</name>
    <message>
        <source>Start Calyra when I log in</source>
        <translation>Avvia Calyra all&apos;accesso</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Calyra can start by itself each time you log in.&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Tick &lt;i&gt;%1&lt;/i&gt; below and your desktop starts this program at every login:&lt;/p&gt;&lt;p&gt;&lt;code&gt;&lt;span style=&apos;white-space:pre-wrap&apos;&gt;%2&lt;/span&gt;&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Untick it and Calyra starts only when you start it yourself. The choice is kept in your autostart folder, where your desktop&apos;s own settings can change it too.&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Calyra può avviarsi da solo a ogni accesso.&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Selezionando &lt;i&gt;%1&lt;/i&gt; qui sotto, il desktop avvierà questo programma a ogni accesso:&lt;/p&gt;&lt;p&gt;&lt;code&gt;&lt;span style=&apos;white-space:pre-wrap&apos;&gt;%2&lt;/span&gt;&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Togliendo la spunta, Calyra si avvierà solo se avviato manualmente. La scelta è conservata nella cartella di avvio automatico, dove anche le impostazioni del desktop possono modificarla.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Startup Instructions</source>
        <translation>Istruzioni per l&apos;avvio automatico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Follow these steps to add a shortcut to the Startup folder:&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;1. Press &lt;b&gt;Win + R&lt;/b&gt; to open the Run dialog.&lt;br&gt;2. Type &lt;i&gt;shell:startup&lt;/i&gt; and press Enter.&lt;br&gt;3. In the folder that opens, right-click and select &lt;i&gt;New → Shortcut&lt;/i&gt;.&lt;br&gt;4. In the shortcut wizard, browse to or copy/paste the full path to the program&apos;s main executable:&lt;p&gt;&lt;code&gt;%1&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;5. Click &lt;i&gt;Next&lt;/i&gt;, then give the shortcut a name and click &lt;i&gt;Finish&lt;/i&gt;.&lt;br&gt;&lt;br&gt;Your Calyra will now start automatically when you log in.&lt;/p&gt;</source>
        <extracomment>Shown on Windows only. Keep &quot;Win + R&quot; and &quot;shell:startup&quot;; name the dialogs, menu entries and buttons as Windows names them in your language.</extracomment>
        <translation>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Seguire questi passaggi per aggiungere un collegamento alla cartella Esecuzione automatica:&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;1. Premere &lt;b&gt;Win + R&lt;/b&gt; per aprire la finestra Esegui.&lt;br&gt;2. Digitare &lt;i&gt;shell:startup&lt;/i&gt; e premere Invio.&lt;br&gt;3. Nella cartella che si apre, fare clic con il pulsante destro e selezionare &lt;i&gt;Nuovo → Collegamento&lt;/i&gt;.&lt;br&gt;4. Nella procedura guidata, cercare il percorso completo dell&apos;eseguibile principale del programma, oppure copiarlo e incollarlo:&lt;p&gt;&lt;code&gt;%1&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;5. Fare clic su &lt;i&gt;Avanti&lt;/i&gt;, assegnare un nome al collegamento e fare clic su &lt;i&gt;Fine&lt;/i&gt;.&lt;br&gt;&lt;br&gt;Ora Calyra si avvierà automaticamente a ogni accesso.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationBar</name>
    <message>
        <source>See Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>A new version (%1) is available! Start?</source>
        <extracomment>%1 is the new version number. &quot;Start?&quot; asks whether to update now: the &quot;Update&quot; button beside it starts the update, which closes Calyra while the new version is installed.</extracomment>
        <translation>È disponibile una nuova versione (%1)! Aggiornare?</translation>
    </message>
    <message>
        <source>A new version (%1) is available. This copy is updated by your package manager.</source>
        <translation>Nuova versione (%1) disponibile. Aggiornamento tramite gestore di pacchetti.</translation>
    </message>
    <message>
        <source>A new version (%1) is available. This copy is updated by hand.</source>
        <translation>Nuova versione (%1) disponibile. Questa copia va aggiornata a mano.</translation>
    </message>
</context>
</TS>
