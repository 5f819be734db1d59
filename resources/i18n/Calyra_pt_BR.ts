<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Calyra</name>
    <message>
        <source>Calyra</source>
        <translation>Calyra</translation>
    </message>
    <message>
        <source>Available Devices</source>
        <translation>Dispositivos disponíveis</translation>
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
        <translation>Atualizar a lista de dispositivos</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informações do dispositivo</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproduzir/Pausar</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Próxima faixa</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Now playing on the phone</source>
        <translation>Tocando no celular</translation>
    </message>
    <message>
        <source>&amp;Startup</source>
        <translation>&amp;Inicialização</translation>
    </message>
    <message>
        <source>&amp;Connect Automatically on Program Start</source>
        <translation>&amp;Conectar automaticamente ao iniciar</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Avançado</translation>
    </message>
    <message>
        <source>Start Program &amp;Minimized</source>
        <translation>Iniciar &amp;minimizado</translation>
    </message>
    <message>
        <source>Start Program on &amp;Login</source>
        <translation>Abrir ao iniciar a &amp;sessão</translation>
    </message>
    <message>
        <source>Program &amp;Version</source>
        <translation>&amp;Versão do programa</translation>
    </message>
    <message>
        <source>&amp;Maximize Bluetooth Compatability</source>
        <translation>&amp;Maximizar a compatibilidade Bluetooth</translation>
    </message>
    <message>
        <source>Enable if your device isn&apos;t showing up.</source>
        <translation>Ative se o seu dispositivo não aparecer.</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Program Version</source>
        <translation>Versão do programa</translation>
    </message>
    <message>
        <source>Version %1	</source>
        <translation>Versão %1	</translation>
    </message>
    <message>
        <source>Error: FileReadError</source>
        <translation>Erro: FileReadError</translation>
    </message>
    <message>
        <source>Error: NoBoolBluetoothError</source>
        <translation>Erro: NoBoolBluetoothError</translation>
    </message>
    <message>
        <source>Error: NoBoolConnectError</source>
        <translation>Erro: NoBoolConnectError</translation>
    </message>
    <message>
        <source>Error: NoStartupMinimizedError</source>
        <translation>Erro: NoStartupMinimizedError</translation>
    </message>
    <message>
        <source>Error: NoDeviceError</source>
        <translation>Erro: NoDeviceError</translation>
    </message>
    <message>
        <source>Error: Initialization Configuration File Corrupted</source>
        <translation>Erro: arquivo de configuração corrompido</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Status: the connection failed (a box says why). Also the title of a box about the settings file.</extracomment>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Failed to save initialization configuration file.</source>
        <translation>Não foi possível salvar o arquivo de configuração.</translation>
    </message>
    <message>
        <source>Showing all devices for compatability&apos;s sake.
Not all of these devices are guaranteed to be supported.</source>
        <translation>Todos os dispositivos são mostrados por compatibilidade.
Não há garantia de que todos sejam compatíveis.</translation>
    </message>
    <message>
        <source>Showing all devices for compatability&apos;s sake.
Not all of these devices are guaranteed to support A2DP.</source>
        <translation>Todos os dispositivos são mostrados por compatibilidade.
Não há garantia de que todos sejam compatíveis com A2DP.</translation>
    </message>
    <message>
        <source>Filtering for only phone devices.
Use Advanced-&gt;Maximize Bluetooth compatability to show more devices.</source>
        <extracomment>&quot;Advanced&quot; and &quot;Maximize Bluetooth Compatability&quot; are the menu and its entry of those names: use their translations, without the &quot;&amp;&quot;.</extracomment>
        <translation>Somente celulares são mostrados.
Use “Avançado → Maximizar a compatibilidade Bluetooth” para mostrar mais dispositivos.</translation>
    </message>
    <message>
        <source>PoweredOffError: Make sure that bluetooth is turned on.</source>
        <translation>PoweredOffError: verifique se o Bluetooth está ligado.</translation>
    </message>
    <message>
        <source>Unknown: Open a bug report with this info: %1</source>
        <extracomment>%1 is the number of an unexpected error, for the bug report.</extracomment>
        <translation>Desconhecido: relate o erro com estas informações: %1</translation>
    </message>
    <message>
        <source>Bluetooth Error</source>
        <translation>Erro de Bluetooth</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Erro de conexão</translation>
    </message>
    <message>
        <source>Device not found. Please make sure the device supports A2DP and try refreshing the device list.</source>
        <translation>Dispositivo não encontrado. Verifique se o dispositivo é compatível com A2DP e tente atualizar a lista de dispositivos.</translation>
    </message>
    <message>
        <source>Audio Streaming</source>
        <translation>Transmissão de áudio</translation>
    </message>
    <message>
        <source>Your phone is now streaming audio to this PC</source>
        <translation>Seu celular está transmitindo áudio para este PC</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Connect on Launch</source>
        <translation>Conectar ao iniciar</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Tray menu entry: shows Calyra&apos;s window.</extracomment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Connected, idle: the phone is not sending audio</source>
        <translation>Conectado, ocioso: o celular não está enviando áudio</translation>
    </message>
    <message>
        <source>Audio flowing</source>
        <translation>Recebendo áudio</translation>
    </message>
    <message>
        <source>Waiting for the sound server: the phone is sending audio but no sound server takes it. Check that PipeWire or PulseAudio with Bluetooth support is running.</source>
        <translation>Aguardando o servidor de som: o celular está enviando áudio, mas nenhum servidor de som o recebe. Verifique se o PipeWire ou o PulseAudio com suporte a Bluetooth está em execução.</translation>
    </message>
    <message>
        <source>Starting the audio stream</source>
        <translation>Iniciando o fluxo de áudio</translation>
    </message>
    <message>
        <source>Codec: %1</source>
        <extracomment>How the phone&apos;s audio is coded, e.g. &quot;Codec: SBC · 44.1 kHz&quot;.</extracomment>
        <translation>Codec: %1</translation>
    </message>
    <message>
        <source>Stream: %1</source>
        <extracomment>%1 is the state of the phone&apos;s audio stream, e.g. &quot;Audio flowing&quot;.</extracomment>
        <translation>Fluxo: %1</translation>
    </message>
    <message>
        <source>Now playing:</source>
        <translation>Tocando agora:</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Erro de atualização</translation>
    </message>
    <message>
        <source>Maintenance tool not found. Please reinstall the application.</source>
        <translation>Ferramenta de manutenção não encontrada. Reinstale o aplicativo.</translation>
    </message>
    <message>
        <source>Maintenance tool could not be started. Please reinstall the application.</source>
        <translation>Não foi possível iniciar a ferramenta de manutenção. Reinstale o aplicativo.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>The maintenance tool will now update Calyra.
The application will now save config and close.</source>
        <translation>A ferramenta de manutenção vai atualizar o Calyra agora.
O aplicativo vai salvar as configurações e fechar.</translation>
    </message>
    <message>
        <source>Updater</source>
        <translation>Atualizador</translation>
    </message>
    <message>
        <source>No update available!</source>
        <translation>Nenhuma atualização disponível!</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <extracomment>Status, after Connect: this PC switches on its receiving of the chosen phone&apos;s audio.</extracomment>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Sink Enabled</source>
        <extracomment>Status, after &quot;Connecting...&quot;: this PC is ready to receive the phone&apos;s audio and now opens the connection to the phone. Not connected yet.</extracomment>
        <translation>Receptor pronto</translation>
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
        <translation>%1 [Celular]</translation>
    </message>
    <message>
        <source>%1 [AV Device]</source>
        <extracomment>A device in the list: %1 is its name, the brackets its kind (an audio or video device).</extracomment>
        <translation>%1 [Áudio/vídeo]</translation>
    </message>
    <message>
        <source>%1 [UNKNOWN]</source>
        <extracomment>A device in the list: %1 is its name, the brackets say its kind is unknown.</extracomment>
        <translation>%1 [Desconhecido]</translation>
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
        <translation>Volume: este celular não permite que o PC ajuste o volume dele</translation>
    </message>
    <message>
        <source>Volume: no phone is streaming to this PC</source>
        <translation>Volume: nenhum celular está transmitindo para este PC</translation>
    </message>
    <message>
        <source>Failed to open configuration file &apos;%1&apos;</source>
        <translation>Não foi possível abrir o arquivo de configuração “%1”</translation>
    </message>
    <message>
        <source>Failed to parse configuration file &apos;%1&apos;</source>
        <translation>Não foi possível ler o arquivo de configuração “%1”</translation>
    </message>
    <message>
        <source>Try deleting the file &apos;%1&apos; and restarting the program. 
Your Initialization settings will be cleared.</source>
        <translation>Tente excluir o arquivo “%1” e reiniciar o programa. 
Suas configurações serão apagadas.</translation>
    </message>
    <message>
        <source>The Bluetooth service is not available.</source>
        <translation>O serviço Bluetooth não está disponível.</translation>
    </message>
    <message>
        <source>&amp;Phone</source>
        <translation>&amp;Celular</translation>
    </message>
    <message>
        <source>&amp;Pair New Phone...</source>
        <translation>&amp;Parear novo celular…</translation>
    </message>
    <message>
        <source>Pair New Phone...</source>
        <translation>Parear novo celular…</translation>
    </message>
    <message>
        <source>The phone is no longer paired with this PC, or it does not offer its audio. Pair the phone again, then connect.</source>
        <translation>O celular não está mais pareado com este PC ou não consegue enviar áudio. Pareie o celular novamente e depois conecte.</translation>
    </message>
    <message>
        <source>The connection was closed before it could be opened. Please try again.</source>
        <translation>A conexão foi encerrada antes de ser estabelecida. Tente novamente.</translation>
    </message>
    <message>
        <source>Play &amp;Through</source>
        <translation>&amp;Saída de áudio</translation>
    </message>
    <message>
        <source>Bluetooth is not answering. The list fills in when it does.</source>
        <translation>O Bluetooth não está respondendo. A lista será preenchida quando ele responder.</translation>
    </message>
    <message>
        <source>Phone Lost</source>
        <translation>Conexão com o celular perdida</translation>
    </message>
    <message>
        <source>Calyra stopped trying to reconnect to %1. Press Connect when it is back in reach.</source>
        <extracomment>%1 is the phone&apos;s name; &quot;Connect&quot; is the window&apos;s button of that name.</extracomment>
        <translation>O Calyra parou de tentar reconectar a %1. Clique em “Conectar” quando ele estiver ao alcance novamente.</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Status: the phone to connect at start is not in reach yet (or Bluetooth is not ready); Calyra keeps trying and connects when it comes.</extracomment>
        <translation>Aguardando…</translation>
    </message>
    <message>
        <source>Bluetooth is not available: start the Bluetooth service, or plug in an adapter.</source>
        <translation>Bluetooth indisponível: inicie o serviço Bluetooth ou conecte um adaptador.</translation>
    </message>
    <message>
        <source>Bluetooth cannot be reached: the Bluetooth service is not running, or there is no Bluetooth adapter.

Start the Bluetooth service (for example: sudo systemctl start bluetooth), and plug in or switch on an adapter. The list fills in by itself.</source>
        <translation>Não é possível acessar o Bluetooth: o serviço Bluetooth não está em execução ou não há adaptador Bluetooth.

Inicie o serviço Bluetooth (por exemplo: sudo systemctl start bluetooth) e conecte ou ligue um adaptador. A lista será preenchida automaticamente.</translation>
    </message>
    <message>
        <source>No Bluetooth</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>Sem Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth could not be switched on. A switch or key on this PC may block it.</source>
        <translation>O Bluetooth não pôde ser ligado. Uma chave ou tecla do PC pode bloqueá-lo.</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>O Bluetooth está desligado neste PC.</translation>
    </message>
    <message>
        <source>Switch Bluetooth On</source>
        <translation>Ligar o Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth is off</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>Bluetooth desligado</translation>
    </message>
    <message>
        <source>No paired phone yet. Pair one with Phone → Pair New Phone...</source>
        <extracomment>&quot;Phone&quot; and &quot;Pair New Phone...&quot; are the menu and its entry: use their translations.</extracomment>
        <translation>Nenhum celular pareado. Use “Celular → Parear novo celular…”</translation>
    </message>
    <message>
        <source>Pair Now</source>
        <extracomment>A button beside the notice that opens the pairing dialog; keep it short.</extracomment>
        <translation>Parear agora</translation>
    </message>
    <message>
        <source>No paired phone</source>
        <extracomment>Shown in the empty device list (about 200 px wide): keep it short.</extracomment>
        <translation>Nenhum celular pareado</translation>
    </message>
    <message>
        <source>Start the Bluetooth service (for example: sudo systemctl start bluetooth), then try again.</source>
        <translation>Inicie o serviço Bluetooth (por exemplo: sudo systemctl start bluetooth) e tente novamente.</translation>
    </message>
    <message>
        <source>The phone did not answer. Is it nearby, with Bluetooth on?</source>
        <translation>O celular não respondeu. Ele está por perto e com o Bluetooth ligado?</translation>
    </message>
    <message>
        <source>The phone refused the connection. Unlock it and try again; if it keeps refusing, pair it again.</source>
        <translation>O celular recusou a conexão. Desbloqueie-o e tente novamente; se ele continuar recusando, pareie-o novamente.</translation>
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
        <translation>Aguardando:</translation>
    </message>
    <message>
        <source>Waiting for %1 to come into reach...</source>
        <translation>Aguardando %1 ficar ao alcance…</translation>
    </message>
</context>
<context>
    <name>DownloadLimits</name>
    <message numerus="yes">
        <source>Download larger than %Ln bytes</source>
        <extracomment>%Ln is the largest size a download may have, in bytes (65536 or more).</extracomment>
        <translation>
            <numerusform>O download passou de %Ln byte</numerusform>
            <numerusform>O download passou de %Ln bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download took longer than %Ln ms</source>
        <extracomment>%Ln is the longest time a download may take, in milliseconds (&quot;ms&quot;; 30000 by default).</extracomment>
        <translation>
            <numerusform>O download demorou mais de %Ln ms</numerusform>
            <numerusform>O download demorou mais de %Ln ms</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineText</name>
    <message>
        <source>Failed to open connection: %1</source>
        <extracomment>%1 is why, one of the other texts here (e.g. &quot;Request timed out&quot;).</extracomment>
        <translation>Não foi possível abrir a conexão: %1</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <source>Denied by system</source>
        <translation>Negado pelo sistema</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Falha desconhecida</translation>
    </message>
    <message>
        <source>Unknown status</source>
        <translation>Status desconhecido</translation>
    </message>
    <message>
        <source>Cannot reach the D-Bus system bus</source>
        <translation>Não é possível acessar o barramento de sistema D-Bus</translation>
    </message>
    <message>
        <source>Not connected to the D-Bus system bus</source>
        <translation>Não conectado ao barramento de sistema D-Bus</translation>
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
        <translation>Não foi possível marcar o celular como confiável</translation>
    </message>
    <message>
        <source>Could not disconnect the phone&apos;s audio</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>Não foi possível desconectar o áudio do celular</translation>
    </message>
    <message>
        <source>Could not follow BlueZ&apos;s devices</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>Não foi possível acompanhar os dispositivos do BlueZ</translation>
    </message>
    <message>
        <source>Could not list BlueZ&apos;s devices</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>Não foi possível listar os dispositivos do BlueZ</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>sem resposta a tempo</translation>
    </message>
    <message>
        <source>BlueZ is not running</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>o BlueZ não está em execução</translation>
    </message>
    <message>
        <source>the system bus cannot be reached</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>o barramento do sistema não está acessível</translation>
    </message>
    <message>
        <source>access denied</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>acesso negado</translation>
    </message>
    <message>
        <source>no such object</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>objeto inexistente</translation>
    </message>
    <message>
        <source>no such method</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>método inexistente</translation>
    </message>
    <message>
        <source>invalid arguments</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>argumentos inválidos</translation>
    </message>
    <message>
        <source>a malformed answer</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>uma resposta malformada</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>O Bluetooth está desligado neste PC.</translation>
    </message>
    <message>
        <source>This PC cannot receive a phone&apos;s audio yet: no sound server (PipeWire or PulseAudio with Bluetooth support) offers it.</source>
        <extracomment>The adapter is fine: no sound server has offered to receive Bluetooth audio through it.</extracomment>
        <translation>Este PC ainda não pode receber o áudio de um celular: nenhum servidor de som (PipeWire ou PulseAudio com suporte a Bluetooth) oferece esse recurso.</translation>
    </message>
    <message>
        <source>Could not check the Bluetooth adapter</source>
        <extracomment>What failed, the start of a message that may go on with &quot;: &quot; and why.</extracomment>
        <translation>Não foi possível verificar o adaptador Bluetooth</translation>
    </message>
    <message>
        <source>the phone did not answer</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>o celular não respondeu</translation>
    </message>
    <message>
        <source>the phone refused the connection</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>o celular recusou a conexão</translation>
    </message>
    <message>
        <source>Bluetooth is busy with this phone</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>o Bluetooth está ocupado com este celular</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>o Bluetooth está desligado neste PC</translation>
    </message>
    <message>
        <source>the phone does not offer its audio</source>
        <extracomment>Why something failed, after &quot;...: &quot; in the middle of a sentence (hence lower case).</extracomment>
        <translation>o celular não consegue enviar áudio</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>Calyra could not remove %1: %2.</source>
        <extracomment>%1 is the path of the file that starts Calyra at login, %2 the system&apos;s reason.</extracomment>
        <translation>O Calyra não conseguiu remover %1: %2.</translation>
    </message>
    <message>
        <source>Calyra could not create the folder %1.</source>
        <translation>O Calyra não conseguiu criar a pasta %1.</translation>
    </message>
    <message>
        <source>Calyra could not write %1: %2.</source>
        <extracomment>%1 is the path of the file that starts Calyra at login, %2 the system&apos;s reason.</extracomment>
        <translation>O Calyra não conseguiu gravar %1: %2.</translation>
    </message>
</context>
<context>
    <name>PairingDialog</name>
    <message>
        <source>Pair New Phone</source>
        <translation>Parear novo celular</translation>
    </message>
    <message>
        <source>Start Again</source>
        <translation>Começar de novo</translation>
    </message>
    <message>
        <source>Switch Bluetooth On</source>
        <translation>Ligar o Bluetooth</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Parear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The phone stopped pairing.</source>
        <translation>O celular interrompeu o pareamento.</translation>
    </message>
    <message>
        <source>Paired with %1</source>
        <extracomment>%1 is the phone&apos;s name.</extracomment>
        <translation>Pareado com %1</translation>
    </message>
    <message>
        <source>On the phone, open the Bluetooth settings and tap the name of this PC.</source>
        <translation>No celular, abra as configurações de Bluetooth e toque no nome deste PC.</translation>
    </message>
    <message>
        <source>Phones see this PC as &quot;%1&quot;. On the phone, open the Bluetooth settings and tap that name.</source>
        <extracomment>%1 is the Bluetooth name of this PC, as phones list it.</extracomment>
        <translation>Nos celulares, este PC aparece como “%1”. No celular, abra as configurações de Bluetooth e toque nesse nome.</translation>
    </message>
    <message>
        <source>Making this PC visible to phones...</source>
        <translation>Tornando este PC visível para celulares…</translation>
    </message>
    <message>
        <source>Waiting for a phone...</source>
        <translation>Aguardando um celular…</translation>
    </message>
    <message>
        <source>This PC is no longer visible to phones.</source>
        <translation>Este PC não está mais visível para celulares.</translation>
    </message>
    <message>
        <source>Bluetooth is switched off on this PC.</source>
        <translation>O Bluetooth está desligado neste PC.</translation>
    </message>
    <message>
        <source>This PC has no Bluetooth adapter. Pairing goes on once one is plugged in.</source>
        <translation>Este PC não tem adaptador Bluetooth. O pareamento continua assim que um for conectado.</translation>
    </message>
    <message>
        <source>The Bluetooth service of this PC is not running. Pairing goes on once it starts.</source>
        <translation>O serviço Bluetooth deste PC não está em execução. O pareamento continua assim que ele iniciar.</translation>
    </message>
    <message>
        <source>This PC could not be made visible to phones: %1</source>
        <translation>Não foi possível tornar este PC visível para celulares: %1</translation>
    </message>
    <message>
        <source>Visible to phones for %1:%2</source>
        <extracomment>On a bar that runs down: how long phones can still find this PC, as minutes:seconds (%1 the minutes, %2 the seconds, always two digits), e.g. &quot;Visible to phones for 2:05&quot;.</extracomment>
        <translation>Visível para celulares por mais %1:%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Pair if the phone shows the same number:</source>
        <translation>“%1” quer parear com este PC. Pareie se o celular mostrar o mesmo número:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC.</source>
        <translation>“%1” quer parear com este PC.</translation>
    </message>
    <message>
        <source>Type this number on &quot;%1&quot;:</source>
        <translation>Digite este número em “%1”:</translation>
    </message>
    <message>
        <source>Type this PIN code on &quot;%1&quot;:</source>
        <translation>Digite este código PIN em “%1”:</translation>
    </message>
    <message>
        <source>Do not pair with this phone</source>
        <translation>Não parear com este celular</translation>
    </message>
    <message>
        <source>Bluetooth cannot be reached: the system&apos;s message bus of this PC does not answer.</source>
        <translation>Não é possível acessar o Bluetooth: o barramento de mensagens do sistema deste PC não responde.</translation>
    </message>
    <message>
        <source>Calyra could not take over answering phones that pair, so no phone can pair now.</source>
        <translation>O Calyra não conseguiu assumir a resposta aos pedidos de pareamento, por isso nenhum celular pode ser pareado agora.</translation>
    </message>
    <message>
        <source>This PC could not be made visible to phones.</source>
        <translation>Não foi possível tornar este PC visível para celulares.</translation>
    </message>
    <message>
        <source>The phone can now play its sound on this PC.</source>
        <translation>Agora o celular pode reproduzir o som neste PC.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Type the six-digit number the phone shows:</source>
        <translation>“%1” quer parear com este PC. Digite o número de seis dígitos exibido no celular:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wants to pair with this PC. Type the PIN code it asks for (up to 16 characters), the same here as on the phone:</source>
        <extracomment>A PIN code has 1 to 16 letters, digits or signs.</extracomment>
        <translation>“%1” quer parear com este PC. Digite o código PIN solicitado (até 16 caracteres), o mesmo aqui e no celular:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was refused and is not paired.</source>
        <translation>“%1” foi recusado e não está pareado.</translation>
    </message>
</context>
<context>
    <name>PlayThrough</name>
    <message>
        <source>Play Through</source>
        <translation>Saída de áudio</translation>
    </message>
    <message>
        <source>Default Output</source>
        <translation>Saída padrão</translation>
    </message>
    <message>
        <source>Default Output (%1)</source>
        <translation>Saída padrão (%1)</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <extracomment>%1 is a sound output chosen before that is not there now (e.g. headphones unplugged).</extracomment>
        <translation>%1 (indisponível)</translation>
    </message>
    <message>
        <source>No sound server can be reached</source>
        <translation>Não é possível acessar nenhum servidor de som</translation>
    </message>
    <message>
        <source>No sound: no sound server can be reached.</source>
        <translation>Sem som: não é possível acessar nenhum servidor de som.</translation>
    </message>
    <message>
        <source>No sound: the sound server is not taking the phone&apos;s audio. Install its Bluetooth support.</source>
        <translation>Sem som: o servidor de som não está recebendo o áudio do celular. Instale o suporte a Bluetooth do servidor de som.</translation>
    </message>
    <message>
        <source>No sound: the sound server is not taking the phone&apos;s audio. %1 needs its Bluetooth support: install %2.</source>
        <extracomment>%1 is the sound server&apos;s name (PipeWire or PulseAudio), %2 the name of the package to install.</extracomment>
        <translation>Sem som: o servidor de som não está recebendo o áudio do celular. %1 precisa do suporte a Bluetooth: instale %2.</translation>
    </message>
    <message>
        <source>No sound: %1 is muted.</source>
        <extracomment>%1 is a sound output, e.g. the PC&apos;s speakers.</extracomment>
        <translation>Sem som: %1 está silenciado.</translation>
    </message>
    <message>
        <source>No sound: the phone&apos;s stream on %1 is muted.</source>
        <extracomment>%1 is a sound output, e.g. the PC&apos;s speakers.</extracomment>
        <translation>Sem som: o fluxo do celular em %1 está silenciado.</translation>
    </message>
</context>
<context>
    <name>QNetworkReply</name>
    <message>
        <source>Protocol &quot;%1&quot; is unknown</source>
        <extracomment>%1 is the start of a web address that Calyra does not open, such as &quot;ftp&quot; or &quot;file&quot;.</extracomment>
        <translation>Protocolo “%1” desconhecido</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Calyra %1 - Release Notes</source>
        <translation>Calyra %1 — Notas de versão</translation>
    </message>
    <message>
        <source>Loading release notes...</source>
        <translation>Carregando as notas de versão…</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Showing release notes</source>
        <translation>Mostrando as notas de versão</translation>
    </message>
    <message>
        <source>Failed to load release notes.</source>
        <translation>Não foi possível carregar as notas de versão.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>This copy of Calyra is updated by your system&apos;s package manager.</source>
        <translation>Esta cópia do Calyra é atualizada pelo gerenciador de pacotes do sistema.</translation>
    </message>
    <message>
        <source>This copy of Calyra was installed by hand: install the new version the same way.</source>
        <translation>Esta cópia do Calyra foi instalada manualmente: instale a nova versão da mesma forma.</translation>
    </message>
</context>
<context>
    <name>StartupHelp</name>
    <message>
        <source>Start Calyra when I log in</source>
        <translation>Abrir o Calyra ao iniciar a sessão</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Calyra can start by itself each time you log in.&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Tick &lt;i&gt;%1&lt;/i&gt; below and your desktop starts this program at every login:&lt;/p&gt;&lt;p&gt;&lt;code&gt;&lt;span style=&apos;white-space:pre-wrap&apos;&gt;%2&lt;/span&gt;&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Untick it and Calyra starts only when you start it yourself. The choice is kept in your autostart folder, where your desktop&apos;s own settings can change it too.&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;O Calyra pode ser aberto automaticamente sempre que você iniciar a sessão.&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Marque &lt;i&gt;%1&lt;/i&gt; abaixo e a sua área de trabalho abrirá este programa a cada sessão:&lt;/p&gt;&lt;p&gt;&lt;code&gt;&lt;span style=&apos;white-space:pre-wrap&apos;&gt;%2&lt;/span&gt;&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;Se desmarcar, o Calyra só será aberto quando você mesmo o abrir. A escolha fica na sua pasta de inicialização automática, onde as configurações da sua área de trabalho também podem alterá-la.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Startup Instructions</source>
        <translation>Instruções de inicialização automática</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Follow these steps to add a shortcut to the Startup folder:&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;1. Press &lt;b&gt;Win + R&lt;/b&gt; to open the Run dialog.&lt;br&gt;2. Type &lt;i&gt;shell:startup&lt;/i&gt; and press Enter.&lt;br&gt;3. In the folder that opens, right-click and select &lt;i&gt;New → Shortcut&lt;/i&gt;.&lt;br&gt;4. In the shortcut wizard, browse to or copy/paste the full path to the program&apos;s main executable:&lt;p&gt;&lt;code&gt;%1&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;5. Click &lt;i&gt;Next&lt;/i&gt;, then give the shortcut a name and click &lt;i&gt;Finish&lt;/i&gt;.&lt;br&gt;&lt;br&gt;Your Calyra will now start automatically when you log in.&lt;/p&gt;</source>
        <extracomment>Shown on Windows only. Keep &quot;Win + R&quot; and &quot;shell:startup&quot;; name the dialogs, menu entries and buttons as Windows names them in your language.</extracomment>
        <translation>&lt;p style=&apos;font-size:16px; font-weight:bold;&apos;&gt;Siga estas etapas para adicionar um atalho à pasta Inicializar:&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;1. Pressione &lt;b&gt;Win + R&lt;/b&gt; para abrir a caixa de diálogo Executar.&lt;br&gt;2. Digite &lt;i&gt;shell:startup&lt;/i&gt; e pressione Enter.&lt;br&gt;3. Na pasta que se abrir, clique com o botão direito e selecione &lt;i&gt;Novo → Atalho&lt;/i&gt;.&lt;br&gt;4. No assistente, procure o caminho completo do executável principal do programa, ou copie e cole esse caminho:&lt;p&gt;&lt;code&gt;%1&lt;/code&gt;&lt;/p&gt;&lt;p style=&apos;font-size:14px;&apos;&gt;5. Clique em &lt;i&gt;Avançar&lt;/i&gt;, dê um nome ao atalho e clique em &lt;i&gt;Concluir&lt;/i&gt;.&lt;br&gt;&lt;br&gt;Agora o Calyra será aberto automaticamente quando você iniciar a sessão.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationBar</name>
    <message>
        <source>See Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>A new version (%1) is available! Start?</source>
        <extracomment>%1 is the new version number. &quot;Start?&quot; asks whether to update now: the &quot;Update&quot; button beside it starts the update, which closes Calyra while the new version is installed.</extracomment>
        <translation>Nova versão (%1) disponível! Atualizar?</translation>
    </message>
    <message>
        <source>A new version (%1) is available. This copy is updated by your package manager.</source>
        <translation>Nova versão (%1) disponível. Esta cópia é atualizada pelo gerenciador de pacotes.</translation>
    </message>
    <message>
        <source>A new version (%1) is available. This copy is updated by hand.</source>
        <translation>Nova versão (%1) disponível. Esta cópia é atualizada manualmente.</translation>
    </message>
</context>
</TS>
