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
        <source>debug</source>
        <translation>debug</translation>
    </message>
    <message>
        <source>uuid</source>
        <translation>uuid</translation>
    </message>
    <message>
        <source>Placeholder!</source>
        <translation>Segnaposto!</translation>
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
        <translation>Vengono mostrati solo i telefoni.
Usare Avanzate → Massimizza la compatibilità Bluetooth per mostrare più dispositivi.</translation>
    </message>
    <message>
        <source>PoweredOffError: Make sure that bluetooth is turned on.</source>
        <translation>PoweredOffError: verificare che il Bluetooth sia attivo.</translation>
    </message>
    <message>
        <source>Unknown: Open a bug report with this info: %1</source>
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
        <translation>Codec: %1</translation>
    </message>
    <message>
        <source>Stream: %1</source>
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
        <translation>Connessione…</translation>
    </message>
    <message>
        <source>Sink Enabled</source>
        <translation>Avvio ricezione</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Riconnessione…</translation>
    </message>
    <message>
        <source>Connected to:</source>
        <translation>Connesso a:</translation>
    </message>
    <message>
        <source>%1 [Phone Device]</source>
        <translation>%1 [Telefono]</translation>
    </message>
    <message>
        <source>%1 [AV Device]</source>
        <translation>%1 [Audio/video]</translation>
    </message>
    <message>
        <source>%1 [UNKNOWN]</source>
        <translation>%1 [SCONOSCIUTO]</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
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
        <source>Bluetooth cannot be reached: the Bluetooth service is not running, or there is no Bluetooth adapter.

Start the Bluetooth service (for example: sudo systemctl start bluetooth), and plug in or switch on an adapter. Then refresh the device list.</source>
        <translation>Bluetooth non è raggiungibile: il servizio Bluetooth non è in esecuzione oppure non c&apos;è alcun adattatore Bluetooth.

Avviare il servizio Bluetooth (ad esempio: sudo systemctl start bluetooth) e collegare o accendere un adattatore. Quindi aggiornare l&apos;elenco dei dispositivi.</translation>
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
        <translation>Bluetooth non risponde. L&apos;elenco verrà compilato non appena risponderà.</translation>
    </message>
    <message>
        <source>Phone Lost</source>
        <translation>Telefono fuori portata</translation>
    </message>
    <message>
        <source>Calyra stopped trying to reconnect to %1. Press Connect when it is back in reach.</source>
        <translation>Calyra ha smesso di tentare la riconnessione a %1. Premere Connetti quando sarà di nuovo a portata.</translation>
    </message>
</context>
<context>
    <name>DownloadLimits</name>
    <message>
        <source>Download larger than %1 bytes</source>
        <translation>Download superiore a %1 byte</translation>
    </message>
    <message>
        <source>Download took longer than %1 ms</source>
        <translation>Il download ha richiesto più di %1 ms</translation>
    </message>
</context>
<context>
    <name>EngineText</name>
    <message>
        <source>Failed to open connection: %1</source>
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
        <source>Bluetooth adapter %1 is powered off</source>
        <translation>L&apos;adattatore Bluetooth %1 è spento</translation>
    </message>
    <message>
        <source>Bluetooth adapter %1 offers no A2DP Audio Sink: no audio server (PipeWire or PulseAudio with Bluetooth support) has registered one</source>
        <translation>L&apos;adattatore Bluetooth %1 non offre la ricezione audio A2DP: nessun server audio (PipeWire o PulseAudio con supporto Bluetooth) l&apos;ha registrata</translation>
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
        <source>%1: %2 (%3).</source>
        <translation>%1: %2 (%3).</translation>
    </message>
    <message>
        <source>%1 (%2).</source>
        <translation>%1 (%2).</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Could not check Bluetooth adapter %1</source>
        <translation>Impossibile verificare l&apos;adattatore Bluetooth %1</translation>
    </message>
    <message>
        <source>Could not mark the phone as trusted</source>
        <translation>Impossibile contrassegnare il telefono come di fiducia</translation>
    </message>
    <message>
        <source>Could not disconnect the phone&apos;s audio</source>
        <translation>Impossibile disconnettere l&apos;audio del telefono</translation>
    </message>
    <message>
        <source>Could not follow BlueZ&apos;s devices</source>
        <translation>Impossibile monitorare i dispositivi di BlueZ</translation>
    </message>
    <message>
        <source>Could not list BlueZ&apos;s devices</source>
        <translation>Impossibile elencare i dispositivi di BlueZ</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>nessuna risposta entro il tempo previsto</translation>
    </message>
    <message>
        <source>BlueZ is not running</source>
        <translation>BlueZ non è in esecuzione</translation>
    </message>
    <message>
        <source>the system bus cannot be reached</source>
        <translation>il bus di sistema non è raggiungibile</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>accesso negato</translation>
    </message>
    <message>
        <source>no such object</source>
        <translation>oggetto inesistente</translation>
    </message>
    <message>
        <source>no such method</source>
        <translation>metodo inesistente</translation>
    </message>
    <message>
        <source>invalid arguments</source>
        <translation>argomenti non validi</translation>
    </message>
    <message>
        <source>a malformed answer</source>
        <translation>una risposta malformata</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>Calyra could not remove %1: %2.</source>
        <translation>Calyra non è riuscito a rimuovere %1: %2.</translation>
    </message>
    <message>
        <source>Calyra could not create the folder %1.</source>
        <translation>Calyra non è riuscito a creare la cartella %1.</translation>
    </message>
    <message>
        <source>Calyra could not write %1: %2.</source>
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
        <translation>Associato a %1</translation>
    </message>
    <message>
        <source>On the phone, open the Bluetooth settings and tap the name of this PC.</source>
        <translation>Sul telefono, aprire le impostazioni Bluetooth e toccare il nome di questo PC.</translation>
    </message>
    <message>
        <source>Phones see this PC as &quot;%1&quot;. On the phone, open the Bluetooth settings and tap that name.</source>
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
        <translation>Bluetooth non è raggiungibile: il bus di messaggi di sistema di questo PC non risponde.</translation>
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
        <translation>Nessun audio: il server audio non riceve l&apos;audio del telefono. %1 richiede il supporto Bluetooth: installare %2.</translation>
    </message>
    <message>
        <source>No sound: %1 is muted.</source>
        <translation>Nessun audio: %1 è silenziato.</translation>
    </message>
    <message>
        <source>No sound: the phone&apos;s stream on %1 is muted.</source>
        <translation>Nessun audio: il flusso del telefono su %1 è silenziato.</translation>
    </message>
</context>
<context>
    <name>QNetworkReply</name>
    <message>
        <source>Protocol &quot;%1&quot; is unknown</source>
        <translation>Protocollo «%1» sconosciuto</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Calyra %1 - Release Notes</source>
        <translation>Calyra %1 - Note di rilascio</translation>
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
