<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Calyra</name>
    <message>
        <source>Calyra</source>
        <translation>Calyra</translation>
    </message>
    <message>
        <source>Available Devices</source>
        <translation>Appareils disponibles</translation>
    </message>
    <message>
        <source>Connect</source>
        <extracomment>Button: connects to the phone chosen in the list of devices.</extracomment>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Disconnected!</source>
        <extracomment>Status of the link to the phone, in a small label beside the buttons (keep it short) and as the tray icon&apos;s tooltip: no phone is connected.</extracomment>
        <translation>Déconnecté&#xa0;!</translation>
    </message>
    <message>
        <source>Refresh device list</source>
        <translation>Actualiser la liste des appareils</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Now playing on the phone</source>
        <translation>En cours de lecture sur le téléphone</translation>
    </message>
    <message>
        <source>&amp;Startup</source>
        <translation>&amp;Démarrage</translation>
    </message>
    <message>
        <source>&amp;Connect Automatically on Program Start</source>
        <translation>&amp;Connecter automatiquement au démarrage</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Avancé</translation>
    </message>
    <message>
        <source>Start Program &amp;Minimized</source>
        <translation>Démarrer &amp;réduit</translation>
    </message>
    <message>
        <source>Start Program on &amp;Login</source>
        <translation>Lancer à l&apos;&amp;ouverture de session</translation>
    </message>
    <message>
        <source>Program &amp;Version</source>
        <translation>&amp;Version du programme</translation>
    </message>
    <message>
        <source>&amp;Maximize Bluetooth Compatability</source>
        <translation>&amp;Maximiser la compatibilité Bluetooth</translation>
    </message>
    <message>
        <source>Enable if your device isn&apos;t showing up.</source>
        <translation>Activez cette option si votre appareil n&apos;apparaît pas.</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Program Version</source>
        <translation>Version du programme</translation>
    </message>
    <message>
        <source>Version %1	</source>
        <translation>Version %1	</translation>
    </message>
    <message>
        <source>Error: FileReadError</source>
        <translation>Erreur&#xa0;: FileReadError</translation>
    </message>
    <message>
        <source>Error: NoBoolBluetoothError</source>
        <translation>Erreur&#xa0;: NoBoolBluetoothError</translation>
    </message>
    <message>
        <source>Error: NoBoolConnectError</source>
        <translation>Erreur&#xa0;: NoBoolConnectError</translation>
    </message>
    <message>
        <source>Error: NoStartupMinimizedError</source>
        <translation>Erreur&#xa0;: NoStartupMinimizedError</translation>
    </message>
    <message>
        <source>Error: NoDeviceError</source>
        <translation>Erreur&#xa0;: NoDeviceError</translation>
    </message>
    <message>
        <source>Error: Initialization Configuration File Corrupted</source>
        <translation>Erreur&#xa0;: fichier de configuration endommagé</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Status: the connection failed (a box says why). Also the title of a box about the settings file.</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed to save initialization configuration file.</source>
        <translation>Impossible d&apos;enregistrer le fichier de configuration.</translation>
    </message>
    <message>
        <source>Showing all devices for compatability&apos;s sake.
Not all of these devices are guaranteed to be supported.</source>
        <translation>Tous les appareils sont affichés par souci de compatibilité.
Certains d&apos;entre eux ne sont peut-être pas pris en charge.</translation>
    </message>
    <message>
        <source>Showing all devices for compatability&apos;s sake.
Not all of these devices are guaranteed to support A2DP.</source>
        <translation>Tous les appareils sont affichés par souci de compatibilité.
Certains d&apos;entre eux ne prennent peut-être pas en charge A2DP.</translation>
    </message>
    <message>
        <source>Filtering for only phone devices.
Use Advanced-&gt;Maximize Bluetooth compatability to show more devices.</source>
        <extracomment>&quot;Advanced&quot; and &quot;Maximize Bluetooth Compatability&quot; are the menu and its entry of those names: use their translations, without the &quot;&amp;&quot;.</extracomment>
        <translation>Seuls les téléphones sont affichés.
Utilisez Avancé → Maximiser la compatibilité Bluetooth pour afficher plus d&apos;appareils.</translation>
    </message>
    <message>
        <source>PoweredOffError: Make sure that bluetooth is turned on.</source>
        <translation>PoweredOffError&#xa0;: vérifiez que le Bluetooth est activé.</translation>
    </message>
    <message>
        <source>Unknown: Open a bug report with this info: %1</source>
        <extracomment>%1 is the number of an unexpected error, for the bug report.</extracomment>
        <translation>Inconnu&#xa0;: signalez un bogue en indiquant cette information&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bluetooth Error</source>
        <translation>Erreur Bluetooth</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>Device not found. Please make sure the device supports A2DP and try refreshing the device list.</source>
        <translation>Appareil introuvable. Vérifiez que l&apos;appareil prend en charge A2DP et essayez d&apos;actualiser la liste des appareils.</translation>
    </message>
    <message>
        <source>Audio Streaming</source>
        <translation>Diffusion audio</translation>
    </message>
    <message>
        <source>Your phone is now streaming audio to this PC</source>
        <translation>Votre téléphone diffuse maintenant l&apos;audio sur ce PC</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Connect on Launch</source>
        <translation>Connecter au démarrage</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Démarrer réduit</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Tray menu entry: shows Calyra&apos;s window.</extracomment>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Connected, idle: the phone is not sending audio</source>
        <translation>Connecté, inactif&#xa0;: le téléphone n&apos;envoie pas d&apos;audio</translation>
    </message>
    <message>
        <source>Audio flowing</source>
        <translation>Audio en cours</translation>
    </message>
    <message>
        <source>Waiting for the sound server: the phone is sending audio but no sound server takes it. Check that PipeWire or PulseAudio with Bluetooth support is running.</source>
        <translation>En attente du serveur de son&#xa0;: le téléphone envoie de l&apos;audio, mais aucun serveur de son ne le reçoit. Vérifiez que PipeWire ou PulseAudio avec la prise en charge du Bluetooth est en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Starting the audio stream</source>
        <translation>Démarrage du flux audio</translation>
    </message>
    <message>
        <source>Codec: %1</source>
        <extracomment>How the phone&apos;s audio is coded, e.g. &quot;Codec: SBC · 44.1 kHz&quot;.</extracomment>
        <translation>Codec&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stream: %1</source>
        <extracomment>%1 is the state of the phone&apos;s audio stream, e.g. &quot;Audio flowing&quot;.</extracomment>
        <translation>Flux&#xa0;: %1</translation>
    </message>
    <message>
        <source>Now playing:</source>
        <translation>En cours de lecture&#xa0;:</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Erreur de mise à jour</translation>
    </message>
    <message>
        <source>Maintenance tool not found. Please reinstall the application.</source>
        <translation>Outil de maintenance introuvable. Veuillez réinstaller l&apos;application.</translation>
    </message>
    <message>
        <source>Maintenance tool could not be started. Please reinstall the application.</source>
        <translation>Impossible de lancer l&apos;outil de maintenance. Veuillez réinstaller l&apos;application.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>The maintenance tool will now update Calyra.
The application will now save config and close.</source>
        <translation>L&apos;outil de maintenance va maintenant mettre à jour Calyra.
L&apos;application va enregistrer ses paramètres et se fermer.</translation>
    </message>
    <message>
        <source>Updater</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>No update available!</source>
        <translation>Aucune mise à jour disponible&#xa0;!</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <extracomment>Status, after Connect: this PC switches on its receiving of the chosen phone&apos;s audio.</extracomment>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Sink Enabled</source>
        <extracomment>Status, after &quot;Connecting...&quot;: this PC is ready to receive the phone&apos;s audio and now opens the connection to the phone. Not connected yet.</extracomment>
        <translation>Récepteur prêt</translation>
    </message>
    <message>
        <source>Connected</source>
        <extracomment>Status: the phone is connected and can play its audio on this PC.</extracomment>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <extracomment>Status: the link to the phone was lost; Calyra tries to connect to it again.</extracomment>
        <translation>Reconnexion…</translation>
    </message>
    <message>
        <source>Connected to:</source>
        <extracomment>The tray icon&apos;s tooltip; the phone&apos;s name follows on the next line.</extracomment>
        <translation>Connecté à&#xa0;:</translation>
    </message>
    <message>
        <source>%1 [Phone Device]</source>
        <extracomment>A device in the list: %1 is its name, the brackets its kind.</extracomment>
        <translation>%1 [Téléphone]</translation>
    </message>
    <message>
        <source>%1 [AV Device]</source>
        <extracomment>A device in the list: %1 is its name, the brackets its kind (an audio or video device).</extracomment>
        <translation>%1 [Audio/vidéo]</translation>
    </message>
    <message>
        <source>%1 [UNKNOWN]</source>
        <extracomment>A device in the list: %1 is its name, the brackets say its kind is unknown.</extracomment>
        <translation>%1 [INCONNU]</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <extracomment>%1 is the phone&apos;s volume in percent (0 to 100); write the percent sign as your language does.</extracomment>
        <translation>Volume&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Volume: this phone does not let the PC set its volume</source>
        <translation>Volume&#xa0;: ce téléphone ne permet pas au PC de régler son volume</translation>
    </message>
    <message>
        <source>Volume: no phone is streaming to this PC</source>
        <translation>Volume&#xa0;: aucun téléphone ne diffuse vers ce PC</translation>
    </message>
    <message>
        <source>Failed to open configuration file &apos;%1&apos;</source>
        <translation>Impossible d&apos;ouvrir le fichier de configuration «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Failed to parse configuration file &apos;%1&apos;</source>
        <translation>Impossible de lire le fichier de configuration «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Try deleting the file &apos;%1&apos; and restarting the program. 
Your Initialization settings will be cleared.</source>
        <translation>Essayez de supprimer le fichier «&#xa0;%1&#xa0;» et de redémarrer le programme. 
Vos paramètres seront effacés.</translation>
    </message>
    <message>
        <source>The Bluetooth service is not available.</source>
        <translation>Le service Bluetooth n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>&amp;Phone</source>
        <translation>&amp;Téléphone</translation>
    </message>
    <message>
        <source>&amp;Pair New Phone...</source>
        <translation>&amp;Associer un nouveau téléphone…</translation>
    </message>
    <message>
        <source>Pair New Phone...</source>
        <translation>Associer un nouveau téléphone…</translation>
    </message>
    <message>
        <source>The phone is no longer paired with this PC, or it does not offer its audio. Pair the phone again, then connect.</source>
        <translation>Le téléphone n&apos;est plus associé à ce PC ou ne peut pas transmettre de son. Associez de nouveau le téléphone, puis connectez-le.</translation>
    </message>
    <message>
        <source>The connection was closed before it could be opened. Please try again.</source>
        <translation>La connexion a été fermée avant d&apos;avoir pu être établie. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Play &amp;Through</source>
        <translation>&amp;Lire sur</translation>
    </message>
    <message>
        <source>Bluetooth is not answering. The list fills in when it does.</source>
        <translation>Le Bluetooth ne répond pas. La liste se remplira dès qu&apos;il répondra.</translation>
    </message>
    <message>
        <source>Phone Lost</source>
        <translation>Téléphone hors de portée</translation>
    </message>
    <message>
        <source>Calyra stopped trying to reconnect to %1. Press Connect when it is back in reach.</source>
        <extracomment>%1 is the phone&apos;s name; &quot;Connect&quot; is the window&apos;s button of that name.</extracomment>
        <translation>Calyra a cessé de tenter de se reconnecter à %1. Cliquez sur Connecter lorsqu&apos;il sera de nouveau à portée.</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Status: the phone to connect at start is not in reach yet (or Bluetooth is not ready); Calyra keeps trying and connects when it comes.</extracomment>
        <translation>En attente…</translation>
    </message>
    <message>
        <source>Bluetooth is not available: start the Bluetooth service, or plug in an adapter.</source>
        <translation>Bluetooth indisponible&#xa0;: démarrez le service Bluetooth ou branchez un adaptateur.</translation>
    </message>
    <message>
        <source>Bluetooth cannot be reached: the Bluetooth service is not running, or there is no Bluetooth adapter.

Start the Bluetooth service (for example: sudo systemctl start bluetooth), and plug in or switch on an adapter. The list fills in by itself.</source>
        <translation>Le Bluetooth est inaccessible&#xa0;: le service Bluetooth n&apos;est pas démarré ou il n&apos;y a aucun adaptateur Bluetooth.

Démarrez le service Bluetooth (par exemple&#xa0;: sudo systemctl start bluetooth), puis branchez ou activez un adaptateur. La liste se remplira d&apos;elle-même.</translation>
    </message>
    <message>
        <source>No Bluetooth</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>Bluetooth indisponible</translation>
    </message>
    <message>
        <source>Bluetooth could not be switched on. A switch or key on this PC may block it.</source>
        <translation>Le Bluetooth n&apos;a pas pu être activé. Un interrupteur ou une touche le bloque&#xa0;?</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>Le Bluetooth est désactivé sur ce PC.</translation>
    </message>
    <message>
        <source>Switch Bluetooth On</source>
        <translation>Activer le Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth is off</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>Bluetooth désactivé</translation>
    </message>
    <message>
        <source>No paired phone yet. Pair one with Phone → Pair New Phone...</source>
        <extracomment>&quot;Phone&quot; and &quot;Pair New Phone...&quot; are the menu and its entry: use their translations.</extracomment>
        <translation>Aucun téléphone associé&#xa0;: Téléphone → Associer un nouveau téléphone…</translation>
    </message>
    <message>
        <source>Pair Now</source>
        <extracomment>A button beside the notice that opens the pairing dialog; keep it short.</extracomment>
        <translation>Associer</translation>
    </message>
    <message>
        <source>No paired phone</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>Aucun téléphone</translation>
    </message>
    <message>
        <source>Start the Bluetooth service (for example: sudo systemctl start bluetooth), then try again.</source>
        <translation>Démarrez le service Bluetooth (par exemple&#xa0;: sudo systemctl start bluetooth), puis réessayez.</translation>
    </message>
    <message>
        <source>The phone did not answer. Is it nearby, with Bluetooth on?</source>
        <translation>Le téléphone n&apos;a pas répondu. Est-il à proximité, avec le Bluetooth activé&#xa0;?</translation>
    </message>
    <message>
        <source>The phone refused the connection. Unlock it and try again; if it keeps refusing, pair it again.</source>
        <translation>Le téléphone a refusé la connexion. Déverrouillez-le et réessayez&#xa0;; s&apos;il refuse encore, associez-le de nouveau.</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <extracomment>%1 is Bluetooth&apos;s reason in plain words, e.g. &quot;the phone did not answer&quot;.</extracomment>
        <translation>Cause&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>tray submenu of phones</comment>
        <extracomment>Title of the tray menu&apos;s submenu that lists the phones; choosing one connects to it.</extracomment>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Waiting for:</source>
        <extracomment>The tray tooltip&apos;s first line; the phone&apos;s name follows on the next line.</extracomment>
        <translation>En attente de&#xa0;:</translation>
    </message>
    <message>
        <source>Waiting for %1 to come into reach...</source>
        <translation>En attente que %1 soit à portée…</translation>
    </message>
</context>
<context>
    <name>DownloadLimits</name>
    <message numerus="yes">
        <source>Download larger than %Ln bytes</source>
        <extracomment>%Ln is the largest size a download may have, in bytes (65536 or more).</extracomment>
        <translation>
            <numerusform>Le téléchargement dépasse %Ln octet</numerusform>
            <numerusform>Le téléchargement dépasse %Ln octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download took longer than %Ln ms</source>
        <extracomment>%Ln is the longest time a download may take, in milliseconds (&quot;ms&quot;; 30000 by default).</extracomment>
        <translation>
            <numerusform>Le téléchargement a duré plus de %Ln ms</numerusform>
            <numerusform>Le téléchargement a duré plus de %Ln ms</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineText</name>
    <message>
        <source>Failed to open connection: %1</source>
        <extracomment>%1 is why, one of the other texts here (e.g. &quot;Request timed out&quot;).</extracomment>
        <translation>Impossible d&apos;ouvrir la connexion&#xa0;: %1</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Délai d&apos;attente dépassé</translation>
    </message>
    <message>
        <source>Denied by system</source>
        <translation>Refusé par le système</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Unknown status</source>
        <translation>État inconnu</translation>
    </message>
    <message>
        <source>Cannot reach the D-Bus system bus</source>
        <translation>Impossible de joindre le bus système D-Bus</translation>
    </message>
    <message>
        <source>Not connected to the D-Bus system bus</source>
        <translation>Non connecté au bus système D-Bus</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A whole message: %1 is what failed (e.g. &quot;Could not mark the phone as trusted&quot;), %2 why (e.g. &quot;no answer in time&quot;, or BlueZ&apos;s own words in English). Punctuate as a sentence of your language.</extracomment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A whole message: %1 is what failed (e.g. &quot;Could not follow BlueZ&apos;s devices&quot;). Only the full stop is yours.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Could not mark the phone as trusted</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>Impossible de marquer le téléphone comme appareil de confiance</translation>
    </message>
    <message>
        <source>Could not disconnect the phone&apos;s audio</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>Impossible de déconnecter l&apos;audio du téléphone</translation>
    </message>
    <message>
        <source>Could not follow BlueZ&apos;s devices</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>Impossible de surveiller les appareils de BlueZ</translation>
    </message>
    <message>
        <source>Could not list BlueZ&apos;s devices</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>Impossible de lister les appareils de BlueZ</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>aucune réponse dans le délai imparti</translation>
    </message>
    <message>
        <source>BlueZ is not running</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>BlueZ n&apos;est pas lancé</translation>
    </message>
    <message>
        <source>the system bus cannot be reached</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>le bus système est injoignable</translation>
    </message>
    <message>
        <source>access denied</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>accès refusé</translation>
    </message>
    <message>
        <source>no such object</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>objet inexistant</translation>
    </message>
    <message>
        <source>no such method</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>méthode inexistante</translation>
    </message>
    <message>
        <source>invalid arguments</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>arguments non valides</translation>
    </message>
    <message>
        <source>a malformed answer</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>une réponse mal formée</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>Le Bluetooth est désactivé sur ce PC.</translation>
    </message>
    <message>
        <source>This PC cannot receive a phone&apos;s audio yet: no sound server (PipeWire or PulseAudio with Bluetooth support) offers it.</source>
        <extracomment>The adapter is fine: no sound server has offered to receive Bluetooth audio through it.</extracomment>
        <translation>Ce PC ne peut pas encore recevoir l&apos;audio d&apos;un téléphone&#xa0;: aucun serveur de son (PipeWire ou PulseAudio avec la prise en charge du Bluetooth) ne propose cette réception.</translation>
    </message>
    <message>
        <source>Could not check the Bluetooth adapter</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>Impossible de vérifier l&apos;adaptateur Bluetooth</translation>
    </message>
    <message>
        <source>the phone did not answer</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>le téléphone n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>the phone refused the connection</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>le téléphone a refusé la connexion</translation>
    </message>
    <message>
        <source>Bluetooth is busy with this phone</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>le Bluetooth est occupé avec ce téléphone</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>le Bluetooth est désactivé sur ce PC</translation>
    </message>
    <message>
        <source>the phone does not offer its audio</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>le téléphone ne peut pas transmettre de son</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>Calyra could not remove %1: %2.</source>
        <extracomment>%1 is the path of the file that starts Calyra at login, %2 the system&apos;s reason.</extracomment>
        <translation>Calyra n&apos;a pas pu supprimer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Calyra could not create the folder %1.</source>
        <translation>Calyra n&apos;a pas pu créer le dossier %1.</translation>
    </message>
    <message>
        <source>Calyra could not write %1: %2.</source>
        <extracomment>%1 is the path of the file that starts Calyra at login, %2 the system&apos;s reason.</extracomment>
        <translation>Calyra n&apos;a pas pu écrire %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>PairingDialog</name>
    <message>
        <source>Pair New Phone</source>
        <translation>Associer un nouveau téléphone</translation>
    </message>
    <message>
        <source>Start Again</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Switch Bluetooth On</source>
        <translation>Activer le Bluetooth</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Associer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The phone stopped pairing.</source>
        <translation>Le téléphone a interrompu l&apos;association.</translation>
    </message>
    <message>
        <source>Paired with %1</source>
        <extracomment>%1 is the phone&apos;s name.</extracomment>
        <translation>Associé à %1</translation>
    </message>
    <message>
        <source>On the phone, open the Bluetooth settings and tap the name of this PC.</source>
        <translation>Sur le téléphone, ouvrez les paramètres Bluetooth et appuyez sur le nom de ce PC.</translation>
    </message>
    <message>
        <source>Phones see this PC as &quot;%1&quot;. On the phone, open the Bluetooth settings and tap that name.</source>
        <extracomment>%1 is the Bluetooth name of this PC, as phones list it.</extracomment>
        <translation>Sur les téléphones, ce PC apparaît sous le nom «&#xa0;%1&#xa0;». Sur le téléphone, ouvrez les paramètres Bluetooth et appuyez sur ce nom.</translation>
    </message>
    <message>
        <source>Making this PC visible to phones...</source>
        <translation>Ce PC est rendu visible pour les téléphones…</translation>
    </message>
    <message>
        <source>Waiting for a phone...</source>
        <translation>En attente d&apos;un téléphone…</translation>
    </message>
    <message>
        <source>This PC is no longer visible to phones.</source>
        <translation>Ce PC n&apos;est plus visible pour les téléphones.</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>Le Bluetooth est désactivé sur ce PC.</translation>
    </message>
    <message>
        <source>This PC has no Bluetooth adapter. Pairing goes on once one is plugged in.</source>
        <translation>Ce PC n&apos;a pas d&apos;adaptateur Bluetooth. L&apos;association reprendra dès qu&apos;un adaptateur sera branché.</translation>
    </message>
    <message>
        <source>The Bluetooth service of this PC is not running. Pairing goes on once it starts.</source>
        <translation>Le service Bluetooth de ce PC n&apos;est pas démarré. L&apos;association reprendra dès qu&apos;il aura démarré.</translation>
    </message>
    <message>
        <source>This PC could not be made visible to phones: %1</source>
        <translation>Ce PC n&apos;a pas pu être rendu visible pour les téléphones&#xa0;: %1</translation>
    </message>
    <message>
        <source>Visible to phones for %1:%2</source>
        <extracomment>On a bar that runs down: how long phones can still find this PC, as minutes:seconds (%1 the minutes, %2 the seconds, always two digits), e.g. &quot;Visible to phones for 2:05&quot;.</extracomment>
        <translation>Visible pour les téléphones&#xa0;: encore %1:%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Pair if the phone shows the same number:</source>
        <translation>«&#xa0;%1&#xa0;» veut s&apos;associer à ce PC. Associez-le si le téléphone affiche le même code&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC.</source>
        <translation>«&#xa0;%1&#xa0;» veut s&apos;associer à ce PC.</translation>
    </message>
    <message>
        <source>Type this number on &quot;%1&quot;:</source>
        <translation>Saisissez ce code sur «&#xa0;%1&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>Type this PIN code on &quot;%1&quot;:</source>
        <translation>Saisissez ce code PIN sur «&#xa0;%1&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>Do not pair with this phone</source>
        <translation>Ne pas associer ce téléphone</translation>
    </message>
    <message>
        <source>Bluetooth cannot be reached: the system&apos;s message bus of this PC does not answer.</source>
        <translation>Le Bluetooth est inaccessible&#xa0;: le bus de messages système de ce PC ne répond pas.</translation>
    </message>
    <message>
        <source>Calyra could not take over answering phones that pair, so no phone can pair now.</source>
        <translation>Calyra n&apos;a pas pu prendre en charge les demandes d&apos;association, aucun téléphone ne peut donc être associé pour l&apos;instant.</translation>
    </message>
    <message>
        <source>This PC could not be made visible to phones.</source>
        <translation>Ce PC n&apos;a pas pu être rendu visible pour les téléphones.</translation>
    </message>
    <message>
        <source>The phone can now play its sound on this PC.</source>
        <translation>Le téléphone peut désormais diffuser son audio sur ce PC.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Type the six-digit number the phone shows:</source>
        <translation>«&#xa0;%1&#xa0;» veut s&apos;associer à ce PC. Saisissez le code à six chiffres affiché sur le téléphone&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Type the PIN code it asks for (up to 16 characters), the same here as on the phone:</source>
        <extracomment>A PIN code has 1 to 16 letters, digits or signs.</extracomment>
        <translation>«&#xa0;%1&#xa0;» veut s&apos;associer à ce PC. Saisissez le code PIN demandé (16 caractères max.), identique ici et sur le téléphone&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was refused and is not paired.</source>
        <translation>«&#xa0;%1&#xa0;» a été refusé et n&apos;est pas associé.</translation>
    </message>
</context>
<context>
    <name>PlayThrough</name>
    <message>
        <source>Play Through</source>
        <translation>Lire sur</translation>
    </message>
    <message>
        <source>Default Output</source>
        <translation>Sortie par défaut</translation>
    </message>
    <message>
        <source>Default Output (%1)</source>
        <translation>Sortie par défaut (%1)</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <extracomment>%1 is a sound output chosen before that is not there now (e.g. headphones unplugged).</extracomment>
        <translation>%1 (non disponible)</translation>
    </message>
    <message>
        <source>No sound server can be reached</source>
        <translation>Aucun serveur de son accessible</translation>
    </message>
    <message>
        <source>No sound: no sound server can be reached.</source>
        <translation>Aucun son&#xa0;: aucun serveur de son n&apos;est accessible.</translation>
    </message>
    <message>
        <source>No sound: the sound server is not taking the phone&apos;s audio. Install its Bluetooth support.</source>
        <translation>Aucun son&#xa0;: le serveur de son ne reçoit pas l&apos;audio du téléphone. Installez sa prise en charge du Bluetooth.</translation>
    </message>
    <message>
        <source>No sound: the sound server is not taking the phone&apos;s audio. %1 needs its Bluetooth support: install %2.</source>
        <extracomment>%1 is the sound server&apos;s name (PipeWire or PulseAudio), %2 the name of the package to install.</extracomment>
        <translation>Aucun son&#xa0;: le serveur de son ne reçoit pas l&apos;audio du téléphone. %1 a besoin de sa prise en charge du Bluetooth&#xa0;: installez %2.</translation>
    </message>
    <message>
        <source>No sound: %1 is muted.</source>
        <extracomment>%1 is a sound output, e.g. the PC&apos;s speakers.</extracomment>
        <translation>Aucun son&#xa0;: %1 est en sourdine.</translation>
    </message>
    <message>
        <source>No sound: the phone&apos;s stream on %1 is muted.</source>
        <extracomment>%1 is a sound output, e.g. the PC&apos;s speakers.</extracomment>
        <translation>Aucun son&#xa0;: le flux du téléphone sur %1 est en sourdine.</translation>
    </message>
</context>
<context>
    <name>QNetworkReply</name>
    <message>
        <source>Protocol &quot;%1&quot; is unknown</source>
        <extracomment>%1 is the start of a web address that Calyra does not open, such as &quot;ftp&quot; or &quot;file&quot;.</extracomment>
        <translation>Protocole «&#xa0;%1&#xa0;» inconnu</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Calyra %1 - Release Notes</source>
        <translation>Calyra %1 – Notes de version</translation>
    </message>
    <message>
        <source>Loading release notes...</source>
        <translation>Chargement des notes de version…</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Showing release notes</source>
        <translation>Affichage des notes de version</translation>
    </message>
    <message>
        <source>Failed to load release notes.</source>
        <translation>Impossible de charger les notes de version.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>This copy of Calyra is updated by your system&apos;s package manager.</source>
        <translation>Cette copie de Calyra est mise à jour par le gestionnaire de paquets du système.</translation>
    </message>
    <message>
        <source>This copy of Calyra was installed by hand: install the new version the same way.</source>
        <translation>Cette copie de Calyra a été installée manuellement&#xa0;: installez la nouvelle version de la même manière.</translation>
    </message>
</context>
<context>
    <name>StartupHelp</name>
    <message>
        <source>Start Calyra when I log in</source>
        <translation>Lancer Calyra à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Calyra can start by itself each time you log in.&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Tick &lt;i&gt;%1&lt;/i&gt; below and your desktop starts this program at every login:&lt;/p&gt;&lt;p&gt;&lt;code&gt;&lt;span style=&apos;white-space:pre-wrap&apos;&gt;%2&lt;/span&gt;&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Untick it and Calyra starts only when you start it yourself. The choice is kept in your autostart folder, where your desktop&apos;s own settings can change it too.&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Calyra peut se lancer automatiquement à chaque ouverture de session.&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Cochez &lt;i&gt;%1&lt;/i&gt; ci-dessous et votre bureau lancera ce programme à chaque ouverture de session&#xa0;:&lt;/p&gt;&lt;p&gt;&lt;code&gt;&lt;span style=&apos;white-space:pre-wrap&apos;&gt;%2&lt;/span&gt;&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Si vous décochez la case, Calyra ne se lancera que lorsque vous le lancerez vous-même. Ce choix est conservé dans votre dossier de démarrage automatique, où les paramètres de votre bureau peuvent aussi le modifier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Startup Instructions</source>
        <translation>Instructions de démarrage automatique</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Follow these steps to add a shortcut to the Startup folder:&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;1. Press &lt;b&gt;Win + R&lt;/b&gt; to open the Run dialog.&lt;br&gt;2. Type &lt;i&gt;shell:startup&lt;/i&gt; and press Enter.&lt;br&gt;3. In the folder that opens, right-click and select &lt;i&gt;New → Shortcut&lt;/i&gt;.&lt;br&gt;4. In the shortcut wizard, browse to or copy/paste the full path to the program&apos;s main executable:&lt;p&gt;&lt;code&gt;%1&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;5. Click &lt;i&gt;Next&lt;/i&gt;, then give the shortcut a name and click &lt;i&gt;Finish&lt;/i&gt;.&lt;br&gt;&lt;br&gt;Your Calyra will now start automatically when you log in.&lt;/p&gt;</source>
        <extracomment>Shown on Windows only. Keep &quot;Win + R&quot; and &quot;shell:startup&quot;; name the dialogs, menu entries and buttons as Windows names them in your language.</extracomment>
        <translation>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Suivez ces étapes pour ajouter un raccourci au dossier Démarrage&#xa0;:&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;1. Appuyez sur &lt;b&gt;Win + R&lt;/b&gt; pour ouvrir la boîte de dialogue Exécuter.&lt;br&gt;2. Tapez &lt;i&gt;shell:startup&lt;/i&gt; et appuyez sur Entrée.&lt;br&gt;3. Dans le dossier qui s&apos;ouvre, faites un clic droit et choisissez &lt;i&gt;Nouveau → Raccourci&lt;/i&gt;.&lt;br&gt;4. Dans l&apos;assistant, recherchez le chemin complet de l&apos;exécutable principal du programme, ou copiez-le et collez-le&#xa0;:&lt;p&gt;&lt;code&gt;%1&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;5. Cliquez sur &lt;i&gt;Suivant&lt;/i&gt;, donnez un nom au raccourci, puis cliquez sur &lt;i&gt;Terminer&lt;/i&gt;.&lt;br&gt;&lt;br&gt;Calyra se lancera désormais automatiquement à l&apos;ouverture de session.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationBar</name>
    <message>
        <source>See Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>A new version (%1) is available! Start?</source>
        <extracomment>%1 is the new version number. &quot;Start?&quot; asks whether to update now: the &quot;Update&quot; button beside it starts the update, which closes Calyra while the new version is installed.</extracomment>
        <translation>Nouvelle version (%1) disponible&#xa0;! Mettre à jour&#xa0;?</translation>
    </message>
    <message>
        <source>A new version (%1) is available. This copy is updated by your package manager.</source>
        <translation>Nouvelle version (%1) disponible. Mise à jour via le gestionnaire de paquets.</translation>
    </message>
    <message>
        <source>A new version (%1) is available. This copy is updated by hand.</source>
        <translation>Nouvelle version (%1) disponible. Mise à jour manuelle requise.</translation>
    </message>
</context>
</TS>
