<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Calyra</name>
    <message>
        <source>Calyra</source>
        <translation>Calyra</translation>
    </message>
    <message>
        <source>Available Devices</source>
        <translation>Dispositivos disponibles</translation>
    </message>
    <message>
        <source>Connect</source>
        <extracomment>Button: connects to the phone chosen in the list of devices.</extracomment>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Disconnected!</source>
        <extracomment>Status of the link to the phone, in a small label beside the buttons (keep it short) and as the tray icon&apos;s tooltip: no phone is connected.</extracomment>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Refresh device list</source>
        <translation>Actualizar la lista de dispositivos</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproducir/Pausar</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Now playing on the phone</source>
        <translation>Reproduciendo en el teléfono</translation>
    </message>
    <message>
        <source>&amp;Startup</source>
        <translation>&amp;Inicio</translation>
    </message>
    <message>
        <source>&amp;Connect Automatically on Program Start</source>
        <translation>&amp;Conectar automáticamente al iniciar</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Avanzado</translation>
    </message>
    <message>
        <source>Start Program &amp;Minimized</source>
        <translation>Iniciar &amp;minimizado</translation>
    </message>
    <message>
        <source>Start Program on &amp;Login</source>
        <translation>Abrir al iniciar &amp;sesión</translation>
    </message>
    <message>
        <source>Program &amp;Version</source>
        <translation>&amp;Versión del programa</translation>
    </message>
    <message>
        <source>&amp;Maximize Bluetooth Compatability</source>
        <translation>&amp;Maximizar la compatibilidad Bluetooth</translation>
    </message>
    <message>
        <source>Enable if your device isn&apos;t showing up.</source>
        <translation>Actívelo si su dispositivo no aparece.</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Program Version</source>
        <translation>Versión del programa</translation>
    </message>
    <message>
        <source>Version %1	</source>
        <translation>Versión %1	</translation>
    </message>
    <message>
        <source>Error: FileReadError</source>
        <translation>Error: FileReadError</translation>
    </message>
    <message>
        <source>Error: NoBoolBluetoothError</source>
        <translation>Error: NoBoolBluetoothError</translation>
    </message>
    <message>
        <source>Error: NoBoolConnectError</source>
        <translation>Error: NoBoolConnectError</translation>
    </message>
    <message>
        <source>Error: NoStartupMinimizedError</source>
        <translation>Error: NoStartupMinimizedError</translation>
    </message>
    <message>
        <source>Error: NoDeviceError</source>
        <translation>Error: NoDeviceError</translation>
    </message>
    <message>
        <source>Error: Initialization Configuration File Corrupted</source>
        <translation>Error: archivo de configuración dañado</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Status: the connection failed (a box says why). Also the title of a box about the settings file.</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to save initialization configuration file.</source>
        <translation>No se pudo guardar el archivo de configuración.</translation>
    </message>
    <message>
        <source>Showing all devices for compatability&apos;s sake.
Not all of these devices are guaranteed to be supported.</source>
        <translation>Se muestran todos los dispositivos por compatibilidad.
No se garantiza que todos sean compatibles.</translation>
    </message>
    <message>
        <source>Showing all devices for compatability&apos;s sake.
Not all of these devices are guaranteed to support A2DP.</source>
        <translation>Se muestran todos los dispositivos por compatibilidad.
No se garantiza que todos admitan A2DP.</translation>
    </message>
    <message>
        <source>Filtering for only phone devices.
Use Advanced-&gt;Maximize Bluetooth compatability to show more devices.</source>
        <extracomment>&quot;Advanced&quot; and &quot;Maximize Bluetooth Compatability&quot; are the menu and its entry of those names: use their translations, without the &quot;&amp;&quot;.</extracomment>
        <translation>Solo se muestran teléfonos.
Use Avanzado → Maximizar la compatibilidad Bluetooth para ver más dispositivos.</translation>
    </message>
    <message>
        <source>PoweredOffError: Make sure that bluetooth is turned on.</source>
        <translation>PoweredOffError: asegúrese de que el Bluetooth esté activado.</translation>
    </message>
    <message>
        <source>Unknown: Open a bug report with this info: %1</source>
        <extracomment>%1 is the number of an unexpected error, for the bug report.</extracomment>
        <translation>Desconocido: abra un informe de error con este dato: %1</translation>
    </message>
    <message>
        <source>Bluetooth Error</source>
        <translation>Error de Bluetooth</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Device not found. Please make sure the device supports A2DP and try refreshing the device list.</source>
        <translation>No se encontró el dispositivo. Asegúrese de que admite A2DP y pruebe a actualizar la lista de dispositivos.</translation>
    </message>
    <message>
        <source>Audio Streaming</source>
        <translation>Transmisión de audio</translation>
    </message>
    <message>
        <source>Your phone is now streaming audio to this PC</source>
        <translation>Su teléfono ya transmite audio a este PC</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Connect on Launch</source>
        <translation>Conectar al iniciar</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Tray menu entry: shows Calyra&apos;s window.</extracomment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Connected, idle: the phone is not sending audio</source>
        <translation>Conectado, inactivo: el teléfono no envía audio</translation>
    </message>
    <message>
        <source>Audio flowing</source>
        <translation>Audio en curso</translation>
    </message>
    <message>
        <source>Waiting for the sound server: the phone is sending audio but no sound server takes it. Check that PipeWire or PulseAudio with Bluetooth support is running.</source>
        <translation>Esperando al servidor de sonido: el teléfono envía audio, pero ningún servidor de sonido lo recibe. Compruebe que está en ejecución PipeWire o PulseAudio compatible con Bluetooth.</translation>
    </message>
    <message>
        <source>Starting the audio stream</source>
        <translation>Iniciando la transmisión de audio</translation>
    </message>
    <message>
        <source>Codec: %1</source>
        <extracomment>How the phone&apos;s audio is coded, e.g. &quot;Codec: SBC · 44.1 kHz&quot;.</extracomment>
        <translation>Códec: %1</translation>
    </message>
    <message>
        <source>Stream: %1</source>
        <extracomment>%1 is the state of the phone&apos;s audio stream, e.g. &quot;Audio flowing&quot;.</extracomment>
        <translation>Transmisión: %1</translation>
    </message>
    <message>
        <source>Now playing:</source>
        <translation>Reproduciendo:</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Error de actualización</translation>
    </message>
    <message>
        <source>Maintenance tool not found. Please reinstall the application.</source>
        <translation>No se encontró la herramienta de mantenimiento. Vuelva a instalar la aplicación.</translation>
    </message>
    <message>
        <source>Maintenance tool could not be started. Please reinstall the application.</source>
        <translation>No se pudo iniciar la herramienta de mantenimiento. Vuelva a instalar la aplicación.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>The maintenance tool will now update Calyra.
The application will now save config and close.</source>
        <translation>La herramienta de mantenimiento actualizará ahora Calyra.
La aplicación guardará la configuración y se cerrará.</translation>
    </message>
    <message>
        <source>Updater</source>
        <translation>Actualizador</translation>
    </message>
    <message>
        <source>No update available!</source>
        <translation>¡No hay actualizaciones disponibles!</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <extracomment>Status, after Connect: this PC switches on its receiving of the chosen phone&apos;s audio.</extracomment>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Sink Enabled</source>
        <extracomment>Status, after &quot;Connecting...&quot;: this PC is ready to receive the phone&apos;s audio and now opens the connection to the phone. Not connected yet.</extracomment>
        <translation>Receptor activo</translation>
    </message>
    <message>
        <source>Connected</source>
        <extracomment>Status: the phone is connected and can play its audio on this PC.</extracomment>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <extracomment>Status: the link to the phone was lost; Calyra tries to connect to it again.</extracomment>
        <translation>Reconectando…</translation>
    </message>
    <message>
        <source>Connected to:</source>
        <extracomment>The tray icon&apos;s tooltip; the phone&apos;s name follows on the next line.</extracomment>
        <translation>Conectado a:</translation>
    </message>
    <message>
        <source>%1 [Phone Device]</source>
        <extracomment>A device in the list: %1 is its name, the brackets its kind.</extracomment>
        <translation>%1 [Teléfono]</translation>
    </message>
    <message>
        <source>%1 [AV Device]</source>
        <extracomment>A device in the list: %1 is its name, the brackets its kind (an audio or video device).</extracomment>
        <translation>%1 [Audio/vídeo]</translation>
    </message>
    <message>
        <source>%1 [UNKNOWN]</source>
        <extracomment>A device in the list: %1 is its name, the brackets say its kind is unknown.</extracomment>
        <translation>%1 [DESCONOCIDO]</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <extracomment>%1 is the phone&apos;s volume in percent (0 to 100); write the percent sign as your language does.</extracomment>
        <translation>Volumen: %1 %</translation>
    </message>
    <message>
        <source>Volume: this phone does not let the PC set its volume</source>
        <translation>Volumen: este teléfono no permite que el PC ajuste su volumen</translation>
    </message>
    <message>
        <source>Volume: no phone is streaming to this PC</source>
        <translation>Volumen: ningún teléfono está transmitiendo a este PC</translation>
    </message>
    <message>
        <source>Failed to open configuration file &apos;%1&apos;</source>
        <translation>No se pudo abrir el archivo de configuración «%1»</translation>
    </message>
    <message>
        <source>Failed to parse configuration file &apos;%1&apos;</source>
        <translation>No se pudo leer el archivo de configuración «%1»</translation>
    </message>
    <message>
        <source>Try deleting the file &apos;%1&apos; and restarting the program. 
Your Initialization settings will be cleared.</source>
        <translation>Pruebe a eliminar el archivo «%1» y reiniciar el programa. 
Se borrará su configuración.</translation>
    </message>
    <message>
        <source>The Bluetooth service is not available.</source>
        <translation>El servicio Bluetooth no está disponible.</translation>
    </message>
    <message>
        <source>&amp;Phone</source>
        <translation>&amp;Teléfono</translation>
    </message>
    <message>
        <source>&amp;Pair New Phone...</source>
        <translation>&amp;Emparejar un teléfono nuevo…</translation>
    </message>
    <message>
        <source>Pair New Phone...</source>
        <translation>Emparejar un teléfono nuevo…</translation>
    </message>
    <message>
        <source>The phone is no longer paired with this PC, or it does not offer its audio. Pair the phone again, then connect.</source>
        <translation>El teléfono ya no está emparejado con este PC o no puede enviar audio. Vuelva a emparejar el teléfono y luego conéctelo.</translation>
    </message>
    <message>
        <source>The connection was closed before it could be opened. Please try again.</source>
        <translation>La conexión se cerró antes de que pudiera establecerse. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Play &amp;Through</source>
        <translation>&amp;Reproducir en</translation>
    </message>
    <message>
        <source>Bluetooth is not answering. The list fills in when it does.</source>
        <translation>El Bluetooth no responde. La lista se completará cuando responda.</translation>
    </message>
    <message>
        <source>Phone Lost</source>
        <translation>Teléfono fuera de alcance</translation>
    </message>
    <message>
        <source>Calyra stopped trying to reconnect to %1. Press Connect when it is back in reach.</source>
        <extracomment>%1 is the phone&apos;s name; &quot;Connect&quot; is the window&apos;s button of that name.</extracomment>
        <translation>Calyra dejó de intentar reconectarse a %1. Pulse Conectar cuando vuelva a estar al alcance.</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Status: the phone to connect at start is not in reach yet (or Bluetooth is not ready); Calyra keeps trying and connects when it comes.</extracomment>
        <translation>Esperando…</translation>
    </message>
    <message>
        <source>Bluetooth is not available: start the Bluetooth service, or plug in an adapter.</source>
        <translation>Bluetooth no disponible: inicie el servicio Bluetooth o conecte un adaptador.</translation>
    </message>
    <message>
        <source>Bluetooth cannot be reached: the Bluetooth service is not running, or there is no Bluetooth adapter.

Start the Bluetooth service (for example: sudo systemctl start bluetooth), and plug in or switch on an adapter. The list fills in by itself.</source>
        <translation>No se puede acceder al Bluetooth: el servicio Bluetooth no se está ejecutando o no hay ningún adaptador Bluetooth.

Inicie el servicio Bluetooth (por ejemplo: sudo systemctl start bluetooth) y conecte o active un adaptador. La lista se completará sola.</translation>
    </message>
    <message>
        <source>No Bluetooth</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>Sin Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth could not be switched on. A switch or key on this PC may block it.</source>
        <translation>No se pudo activar el Bluetooth. ¿Lo bloquea un interruptor o una tecla del PC?</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>El Bluetooth está desactivado en este PC.</translation>
    </message>
    <message>
        <source>Switch Bluetooth On</source>
        <translation>Activar Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth is off</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>Bluetooth desactivado</translation>
    </message>
    <message>
        <source>No paired phone yet. Pair one with Phone → Pair New Phone...</source>
        <extracomment>&quot;Phone&quot; and &quot;Pair New Phone...&quot; are the menu and its entry: use their translations.</extracomment>
        <translation>Aún no hay teléfonos emparejados. Use Teléfono → Emparejar un teléfono nuevo…</translation>
    </message>
    <message>
        <source>Pair Now</source>
        <extracomment>A button beside the notice that opens the pairing dialog; keep it short.</extracomment>
        <translation>Emparejar</translation>
    </message>
    <message>
        <source>No paired phone</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>Ningún teléfono</translation>
    </message>
    <message>
        <source>Start the Bluetooth service (for example: sudo systemctl start bluetooth), then try again.</source>
        <translation>Inicie el servicio Bluetooth (por ejemplo: sudo systemctl start bluetooth) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The phone did not answer. Is it nearby, with Bluetooth on?</source>
        <translation>El teléfono no respondió. ¿Está cerca y con el Bluetooth activado?</translation>
    </message>
    <message>
        <source>The phone refused the connection. Unlock it and try again; if it keeps refusing, pair it again.</source>
        <translation>El teléfono rechazó la conexión. Desbloquéelo y vuelva a intentarlo; si sigue rechazándola, vuelva a emparejarlo.</translation>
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
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Waiting for:</source>
        <extracomment>The tray tooltip&apos;s first line; the phone&apos;s name follows on the next line.</extracomment>
        <translation>Esperando a:</translation>
    </message>
    <message>
        <source>Waiting for %1 to come into reach...</source>
        <translation>Esperando a que %1 esté al alcance…</translation>
    </message>
</context>
<context>
    <name>DownloadLimits</name>
    <message numerus="yes">
        <source>Download larger than %Ln bytes</source>
        <extracomment>%Ln is the largest size a download may have, in bytes (65536 or more).</extracomment>
        <translation>
            <numerusform>La descarga supera %Ln byte</numerusform>
            <numerusform>La descarga supera los %Ln bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download took longer than %Ln ms</source>
        <extracomment>%Ln is the longest time a download may take, in milliseconds (&quot;ms&quot;; 30000 by default).</extracomment>
        <translation>
            <numerusform>La descarga tardó más de %Ln ms</numerusform>
            <numerusform>La descarga tardó más de %Ln ms</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineText</name>
    <message>
        <source>Failed to open connection: %1</source>
        <extracomment>%1 is why, one of the other texts here (e.g. &quot;Request timed out&quot;).</extracomment>
        <translation>No se pudo abrir la conexión: %1</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Se agotó el tiempo de espera</translation>
    </message>
    <message>
        <source>Denied by system</source>
        <translation>Denegado por el sistema</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Unknown status</source>
        <translation>Estado desconocido</translation>
    </message>
    <message>
        <source>Cannot reach the D-Bus system bus</source>
        <translation>No se puede acceder al bus del sistema D-Bus</translation>
    </message>
    <message>
        <source>Not connected to the D-Bus system bus</source>
        <translation>No hay conexión con el bus del sistema D-Bus</translation>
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
        <translation>No se pudo marcar el teléfono como de confianza</translation>
    </message>
    <message>
        <source>Could not disconnect the phone&apos;s audio</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>No se pudo desconectar el audio del teléfono</translation>
    </message>
    <message>
        <source>Could not follow BlueZ&apos;s devices</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>No se pudieron supervisar los dispositivos de BlueZ</translation>
    </message>
    <message>
        <source>Could not list BlueZ&apos;s devices</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>No se pudieron listar los dispositivos de BlueZ</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>sin respuesta a tiempo</translation>
    </message>
    <message>
        <source>BlueZ is not running</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>BlueZ no se está ejecutando</translation>
    </message>
    <message>
        <source>the system bus cannot be reached</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>no se puede acceder al bus del sistema</translation>
    </message>
    <message>
        <source>access denied</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>acceso denegado</translation>
    </message>
    <message>
        <source>no such object</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>no existe el objeto</translation>
    </message>
    <message>
        <source>no such method</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>no existe el método</translation>
    </message>
    <message>
        <source>invalid arguments</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>argumentos no válidos</translation>
    </message>
    <message>
        <source>a malformed answer</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>una respuesta mal formada</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>El Bluetooth está desactivado en este PC.</translation>
    </message>
    <message>
        <source>This PC cannot receive a phone&apos;s audio yet: no sound server (PipeWire or PulseAudio with Bluetooth support) offers it.</source>
        <extracomment>The adapter is fine: no sound server has offered to receive Bluetooth audio through it.</extracomment>
        <translation>Este PC aún no puede recibir el audio de un teléfono: ningún servidor de sonido (PipeWire o PulseAudio compatible con Bluetooth) ofrece la recepción.</translation>
    </message>
    <message>
        <source>Could not check the Bluetooth adapter</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>No se pudo comprobar el adaptador Bluetooth</translation>
    </message>
    <message>
        <source>the phone did not answer</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>el teléfono no respondió</translation>
    </message>
    <message>
        <source>the phone refused the connection</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>el teléfono rechazó la conexión</translation>
    </message>
    <message>
        <source>Bluetooth is busy with this phone</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>el Bluetooth está ocupado con este teléfono</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>el Bluetooth está desactivado en este PC</translation>
    </message>
    <message>
        <source>the phone does not offer its audio</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>el teléfono no puede enviar audio</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>Calyra could not remove %1: %2.</source>
        <extracomment>%1 is the path of the file that starts Calyra at login, %2 the system&apos;s reason.</extracomment>
        <translation>Calyra no pudo eliminar %1: %2.</translation>
    </message>
    <message>
        <source>Calyra could not create the folder %1.</source>
        <translation>Calyra no pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Calyra could not write %1: %2.</source>
        <extracomment>%1 is the path of the file that starts Calyra at login, %2 the system&apos;s reason.</extracomment>
        <translation>Calyra no pudo escribir %1: %2.</translation>
    </message>
</context>
<context>
    <name>PairingDialog</name>
    <message>
        <source>Pair New Phone</source>
        <translation>Emparejar un teléfono nuevo</translation>
    </message>
    <message>
        <source>Start Again</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>Switch Bluetooth On</source>
        <translation>Activar Bluetooth</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Emparejar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The phone stopped pairing.</source>
        <translation>El teléfono canceló el emparejamiento.</translation>
    </message>
    <message>
        <source>Paired with %1</source>
        <extracomment>%1 is the phone&apos;s name.</extracomment>
        <translation>Emparejado con %1</translation>
    </message>
    <message>
        <source>On the phone, open the Bluetooth settings and tap the name of this PC.</source>
        <translation>En el teléfono, abra los ajustes de Bluetooth y toque el nombre de este PC.</translation>
    </message>
    <message>
        <source>Phones see this PC as &quot;%1&quot;. On the phone, open the Bluetooth settings and tap that name.</source>
        <extracomment>%1 is the Bluetooth name of this PC, as phones list it.</extracomment>
        <translation>En los teléfonos, este PC aparece como «%1». En el teléfono, abra los ajustes de Bluetooth y toque ese nombre.</translation>
    </message>
    <message>
        <source>Making this PC visible to phones...</source>
        <translation>Haciendo que este PC sea visible para los teléfonos…</translation>
    </message>
    <message>
        <source>Waiting for a phone...</source>
        <translation>Esperando un teléfono…</translation>
    </message>
    <message>
        <source>This PC is no longer visible to phones.</source>
        <translation>Este PC ya no es visible para los teléfonos.</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>El Bluetooth está desactivado en este PC.</translation>
    </message>
    <message>
        <source>This PC has no Bluetooth adapter. Pairing goes on once one is plugged in.</source>
        <translation>Este PC no tiene adaptador Bluetooth. El emparejamiento continuará en cuanto se conecte uno.</translation>
    </message>
    <message>
        <source>The Bluetooth service of this PC is not running. Pairing goes on once it starts.</source>
        <translation>El servicio Bluetooth de este PC no se está ejecutando. El emparejamiento continuará en cuanto se inicie.</translation>
    </message>
    <message>
        <source>This PC could not be made visible to phones: %1</source>
        <translation>No se pudo hacer visible este PC para los teléfonos: %1</translation>
    </message>
    <message>
        <source>Visible to phones for %1:%2</source>
        <extracomment>On a bar that runs down: how long phones can still find this PC, as minutes:seconds (%1 the minutes, %2 the seconds, always two digits), e.g. &quot;Visible to phones for 2:05&quot;.</extracomment>
        <translation>Visible para los teléfonos: quedan %1:%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Pair if the phone shows the same number:</source>
        <translation>«%1» quiere emparejarse con este PC. Empareje si el teléfono muestra el mismo número:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC.</source>
        <translation>«%1» quiere emparejarse con este PC.</translation>
    </message>
    <message>
        <source>Type this number on &quot;%1&quot;:</source>
        <translation>Escriba este número en «%1»:</translation>
    </message>
    <message>
        <source>Type this PIN code on &quot;%1&quot;:</source>
        <translation>Escriba este código PIN en «%1»:</translation>
    </message>
    <message>
        <source>Do not pair with this phone</source>
        <translation>No emparejar con este teléfono</translation>
    </message>
    <message>
        <source>Bluetooth cannot be reached: the system&apos;s message bus of this PC does not answer.</source>
        <translation>No se puede acceder al Bluetooth: el bus de mensajes del sistema de este PC no responde.</translation>
    </message>
    <message>
        <source>Calyra could not take over answering phones that pair, so no phone can pair now.</source>
        <translation>Calyra no pudo encargarse de responder a los teléfonos que se emparejan, así que ahora no se puede emparejar ningún teléfono.</translation>
    </message>
    <message>
        <source>This PC could not be made visible to phones.</source>
        <translation>No se pudo hacer visible este PC para los teléfonos.</translation>
    </message>
    <message>
        <source>The phone can now play its sound on this PC.</source>
        <translation>El teléfono ya puede reproducir su sonido en este PC.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Type the six-digit number the phone shows:</source>
        <translation>«%1» quiere emparejarse con este PC. Escriba el número de seis cifras que muestra el teléfono:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Type the PIN code it asks for (up to 16 characters), the same here as on the phone:</source>
        <extracomment>A PIN code has 1 to 16 letters, digits or signs.</extracomment>
        <translation>«%1» quiere emparejarse con este PC. Escriba el código PIN que solicita (hasta 16 caracteres), el mismo aquí que en el teléfono:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was refused and is not paired.</source>
        <translation>Se rechazó «%1» y no está emparejado.</translation>
    </message>
</context>
<context>
    <name>PlayThrough</name>
    <message>
        <source>Play Through</source>
        <translation>Reproducir en</translation>
    </message>
    <message>
        <source>Default Output</source>
        <translation>Salida predeterminada</translation>
    </message>
    <message>
        <source>Default Output (%1)</source>
        <translation>Salida predeterminada (%1)</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <extracomment>%1 is a sound output chosen before that is not there now (e.g. headphones unplugged).</extracomment>
        <translation>%1 (no disponible)</translation>
    </message>
    <message>
        <source>No sound server can be reached</source>
        <translation>No hay ningún servidor de sonido accesible</translation>
    </message>
    <message>
        <source>No sound: no sound server can be reached.</source>
        <translation>Sin sonido: no hay ningún servidor de sonido accesible.</translation>
    </message>
    <message>
        <source>No sound: the sound server is not taking the phone&apos;s audio. Install its Bluetooth support.</source>
        <translation>Sin sonido: el servidor de sonido no recibe el audio del teléfono. Instale su módulo de Bluetooth.</translation>
    </message>
    <message>
        <source>No sound: the sound server is not taking the phone&apos;s audio. %1 needs its Bluetooth support: install %2.</source>
        <extracomment>%1 is the sound server&apos;s name (PipeWire or PulseAudio), %2 the name of the package to install.</extracomment>
        <translation>Sin sonido: el servidor de sonido no recibe el audio del teléfono. %1 necesita su módulo de Bluetooth: instale %2.</translation>
    </message>
    <message>
        <source>No sound: %1 is muted.</source>
        <extracomment>%1 is a sound output, e.g. the PC&apos;s speakers.</extracomment>
        <translation>Sin sonido: %1 está silenciado.</translation>
    </message>
    <message>
        <source>No sound: the phone&apos;s stream on %1 is muted.</source>
        <extracomment>%1 is a sound output, e.g. the PC&apos;s speakers.</extracomment>
        <translation>Sin sonido: el flujo del teléfono en %1 está silenciado.</translation>
    </message>
</context>
<context>
    <name>QNetworkReply</name>
    <message>
        <source>Protocol &quot;%1&quot; is unknown</source>
        <extracomment>%1 is the start of a web address that Calyra does not open, such as &quot;ftp&quot; or &quot;file&quot;.</extracomment>
        <translation>Protocolo «%1» desconocido</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Calyra %1 - Release Notes</source>
        <translation>Calyra %1 – Notas de la versión</translation>
    </message>
    <message>
        <source>Loading release notes...</source>
        <translation>Cargando las notas de la versión…</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Showing release notes</source>
        <translation>Mostrando las notas de la versión</translation>
    </message>
    <message>
        <source>Failed to load release notes.</source>
        <translation>No se pudieron cargar las notas de la versión.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>This copy of Calyra is updated by your system&apos;s package manager.</source>
        <translation>Esta copia de Calyra se actualiza con el gestor de paquetes del sistema.</translation>
    </message>
    <message>
        <source>This copy of Calyra was installed by hand: install the new version the same way.</source>
        <translation>Esta copia de Calyra se instaló a mano: instale la versión nueva de la misma forma.</translation>
    </message>
</context>
<context>
    <name>StartupHelp</name>
    <message>
        <source>Start Calyra when I log in</source>
        <translation>Abrir Calyra al iniciar sesión</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Calyra can start by itself each time you log in.&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Tick &lt;i&gt;%1&lt;/i&gt; below and your desktop starts this program at every login:&lt;/p&gt;&lt;p&gt;&lt;code&gt;&lt;span style=&apos;white-space:pre-wrap&apos;&gt;%2&lt;/span&gt;&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Untick it and Calyra starts only when you start it yourself. The choice is kept in your autostart folder, where your desktop&apos;s own settings can change it too.&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Calyra puede abrirse solo cada vez que inicie sesión.&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Marque &lt;i&gt;%1&lt;/i&gt; abajo y su escritorio abrirá este programa en cada inicio de sesión:&lt;/p&gt;&lt;p&gt;&lt;code&gt;&lt;span style=&apos;white-space:pre-wrap&apos;&gt;%2&lt;/span&gt;&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Si desmarca la casilla, Calyra solo se abrirá cuando usted lo abra. La elección se guarda en su carpeta de inicio automático, donde la configuración de su escritorio también puede cambiarla.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Startup Instructions</source>
        <translation>Instrucciones de inicio automático</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Follow these steps to add a shortcut to the Startup folder:&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;1. Press &lt;b&gt;Win + R&lt;/b&gt; to open the Run dialog.&lt;br&gt;2. Type &lt;i&gt;shell:startup&lt;/i&gt; and press Enter.&lt;br&gt;3. In the folder that opens, right-click and select &lt;i&gt;New → Shortcut&lt;/i&gt;.&lt;br&gt;4. In the shortcut wizard, browse to or copy/paste the full path to the program&apos;s main executable:&lt;p&gt;&lt;code&gt;%1&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;5. Click &lt;i&gt;Next&lt;/i&gt;, then give the shortcut a name and click &lt;i&gt;Finish&lt;/i&gt;.&lt;br&gt;&lt;br&gt;Your Calyra will now start automatically when you log in.&lt;/p&gt;</source>
        <extracomment>Shown on Windows only. Keep &quot;Win + R&quot; and &quot;shell:startup&quot;; name the dialogs, menu entries and buttons as Windows names them in your language.</extracomment>
        <translation>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Siga estos pasos para agregar un acceso directo a la carpeta Inicio:&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;1. Presione &lt;b&gt;Win + R&lt;/b&gt; para abrir el cuadro de diálogo Ejecutar.&lt;br&gt;2. Escriba &lt;i&gt;shell:startup&lt;/i&gt; y presione Entrar.&lt;br&gt;3. En la carpeta que se abre, haga clic con el botón derecho y seleccione &lt;i&gt;Nuevo → Acceso directo&lt;/i&gt;.&lt;br&gt;4. En el asistente, busque la ruta completa del ejecutable principal del programa, o cópiela y péguela:&lt;p&gt;&lt;code&gt;%1&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;5. Haga clic en &lt;i&gt;Siguiente&lt;/i&gt;, asigne un nombre al acceso directo y haga clic en &lt;i&gt;Finalizar&lt;/i&gt;.&lt;br&gt;&lt;br&gt;Calyra se abrirá ahora automáticamente al iniciar sesión.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationBar</name>
    <message>
        <source>See Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>A new version (%1) is available! Start?</source>
        <extracomment>%1 is the new version number. &quot;Start?&quot; asks whether to update now: the &quot;Update&quot; button beside it starts the update, which closes Calyra while the new version is installed.</extracomment>
        <translation>¡Nueva versión (%1) disponible! ¿Actualizar?</translation>
    </message>
    <message>
        <source>A new version (%1) is available. This copy is updated by your package manager.</source>
        <translation>Nueva versión (%1) disponible. Se actualiza con el gestor de paquetes.</translation>
    </message>
    <message>
        <source>A new version (%1) is available. This copy is updated by hand.</source>
        <translation>Nueva versión (%1) disponible. Esta copia se actualiza a mano.</translation>
    </message>
</context>
</TS>
