<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CardDecks</name>
    <message>
        <source>The card deck &quot;%1&quot; is no longer installed, so the cards are drawn with the default deck.</source>
        <translation>Das Kartendeck „%1“ ist nicht mehr installiert, daher werden die Karten mit dem Standarddeck gezeichnet.</translation>
    </message>
</context>
<context>
    <name>CardPictures</name>
    <message>
        <source>No card deck was found, so the cards are drawn plainly. Install the package &quot;kdegames-card-data-kf5&quot; for the card pictures.</source>
        <translation>Es wurde kein Kartendeck gefunden, daher werden die Karten schlicht gezeichnet. Installiere das Paket „kdegames-card-data-kf5“ für die Kartenbilder.</translation>
    </message>
</context>
<context>
    <name>Chat</name>
    <message>
        <source>&amp;&amp;&amp; Network port switched to %1</source>
        <translation>&amp;&amp;&amp; Netzwerk-Port auf %1 umgestellt</translation>
    </message>
    <message>
        <source>Please wait, attempting to connect to %1...</source>
        <translation>Bitte warten, Verbindung zu %1 wird aufgebaut...</translation>
    </message>
    <message>
        <source>Connected to Spades Host!</source>
        <translation>Mit dem Spades-Tisch verbunden!</translation>
    </message>
    <message>
        <source>Could not connect to HOST at %1</source>
        <translation>Keine Verbindung zum Tisch unter %1</translation>
    </message>
    <message>
        <source>Disconnected from host..</source>
        <translation>Vom Tisch getrennt..</translation>
    </message>
    <message>
        <source>You have been disconnected.</source>
        <translation>Die Verbindung wurde getrennt.</translation>
    </message>
    <message>
        <source> Trumbello: Connected to %1&apos;s table</source>
        <translation> Trumbello: verbunden mit dem Tisch von %1</translation>
    </message>
    <message>
        <source>*** The kick of %1 (%2) is lifted.</source>
        <translation>*** Der Hinauswurf von %1 (%2) ist aufgehoben.</translation>
    </message>
    <message>
        <source>### Ping Reply from %1</source>
        <translation>### Ping-Antwort von %1</translation>
    </message>
    <message>
        <source>### %1 stopped reading what the table sends and was disconnected (%2 KiB waited for it).</source>
        <translation>### %1 hat aufgehört zu lesen, was der Tisch sendet, und wurde getrennt (%2 KiB warteten darauf).</translation>
    </message>
    <message>
        <source>*** Cannot kick computer player</source>
        <translation>*** Computerspieler können nicht hinausgeworfen werden</translation>
    </message>
    <message>
        <source>*** %1 is muted | %1 is playing</source>
        <translation>*** %1 ist stummgeschaltet | %1 spielt</translation>
    </message>
    <message>
        <source>*** %1 is not muted | %1 is playing</source>
        <translation>*** %1 ist nicht stummgeschaltet | %1 spielt</translation>
    </message>
    <message>
        <source>*** %1 is muted | %1 is watching %2</source>
        <translation>*** %1 ist stummgeschaltet | %1 schaut %2 zu</translation>
    </message>
    <message>
        <source>*** %1 is not muted | %1 is watching %2</source>
        <translation>*** %1 ist nicht stummgeschaltet | %1 schaut %2 zu</translation>
    </message>
    <message>
        <source>*** Computer Player</source>
        <translation>*** Computerspieler</translation>
    </message>
    <message>
        <source>*** %1 Ip: %2</source>
        <translation>*** %1 IP: %2</translation>
    </message>
    <message>
        <source>*** User is on Instance %1</source>
        <translation>*** Benutzer ist auf Verbindung %1</translation>
    </message>
    <message>
        <source>*** Cannot mute computer player</source>
        <translation>*** Computerspieler können nicht stummgeschaltet werden</translation>
    </message>
    <message>
        <source>Attemping to ReSynch player with server...</source>
        <translation>Spieler wird mit dem Tisch abgeglichen...</translation>
    </message>
    <message>
        <source>### %1 has joined the game.</source>
        <translation>### %1 ist dem Spiel beigetreten.</translation>
    </message>
    <message>
        <source>&amp;&amp;&amp; Port %1 needs administrator rights, so this table is hosted on port %2: others join at %3.</source>
        <translation>&amp;&amp;&amp; Port %1 braucht Administratorrechte, daher wird dieser Tisch auf Port %2 eröffnet: Andere setzen sich über %3 dazu.</translation>
    </message>
    <message>
        <source>&amp;&amp;&amp; Port %1 needs administrator rights and no port from %2 on is free, so nobody else can join this table. Choose a free port in Options (or type /PORTCHANGE and a port), exit host mode and host again to let others join.</source>
        <translation>&amp;&amp;&amp; Port %1 braucht Administratorrechte, und ab %2 ist kein Port frei, daher kann sich niemand an diesen Tisch setzen. Wähle in den Optionen einen freien Port (oder tippe /PORTCHANGE und einen Port), beende den Gastgebermodus und eröffne den Tisch neu, damit sich andere dazusetzen können.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Open host mode at start.</source>
        <translation>Beim Start einen Tisch eröffnen.</translation>
    </message>
    <message>
        <source>Join the table at ADDRESS[:PORT] at start.</source>
        <translation>Beim Start dem Tisch unter ADRESSE[:PORT] beitreten.</translation>
    </message>
    <message>
        <source>Play as NAME in this run.</source>
        <translation>In diesem Lauf als NAME spielen.</translation>
    </message>
    <message>
        <source>The table port of this run (1..65535).</source>
        <translation>Der Tisch-Port dieses Laufs (1..65535).</translation>
    </message>
    <message>
        <source>A house rule of the games this run hosts, as trumbello-sim names it (repeatable).</source>
        <translation>Eine Hausregel der Spiele, die dieser Lauf ausrichtet, so benannt wie bei trumbello-sim (wiederholbar).</translation>
    </message>
    <message>
        <source>The computer plays the local seat, house rules are taken as confirmed, notices close by themselves, and the program ends when the game is over.</source>
        <translation>Der Computer spielt den eigenen Platz, Hausregeln gelten als bestätigt, Hinweise schließen sich selbst, und das Programm endet mit dem Spiel.</translation>
    </message>
    <message>
        <source>With --host: start the game once N people have joined.</source>
        <translation>Mit --host: das Spiel beginnen, sobald N Personen beigetreten sind.</translation>
    </message>
    <message>
        <source>Type each line of the standard input into the table&apos;s chat entry, as if entered there (commands such as /HIDE included).</source>
        <translation>Jede Zeile der Standardeingabe in die Chat-Zeile des Tisches tippen, als wäre sie dort eingegeben (Befehle wie /HIDE eingeschlossen).</translation>
    </message>
    <message>
        <source>Open the lobby at start, on the IRC server at SERVER[:PORT] (port 6667 when none is given), or over TLS at ircs://SERVER[:PORT] (port 6697 when none is given).</source>
        <translation>Beim Start die Lobby öffnen, auf dem IRC-Server SERVER[:PORT] (Port 6667, wenn keiner angegeben ist) oder über TLS unter ircs://SERVER[:PORT] (Port 6697, wenn keiner angegeben ist).</translation>
    </message>
    <message>
        <source>Do not ask the router to forward the table port (UPnP, NAT-PMP) in this run.</source>
        <translation>In diesem Lauf den Router nicht bitten, den Tisch-Port weiterzuleiten (UPnP, NAT-PMP).</translation>
    </message>
    <message>
        <source>The game speed of this run: Slow, Normal, Fast or Instant (Fast with --auto-play unless given).</source>
        <translation>Die Spielgeschwindigkeit dieses Laufs: Slow, Normal, Fast oder Instant (mit --auto-play Fast, wenn nicht angegeben).</translation>
    </message>
    <message>
        <source>--speed wants Slow, Normal, Fast or Instant</source>
        <translation>--speed erwartet Slow, Normal, Fast oder Instant</translation>
    </message>
    <message>
        <source>--connect wants ADDRESS[:PORT]</source>
        <translation>--connect erwartet ADRESSE[:PORT]</translation>
    </message>
    <message>
        <source>an invitation and --connect exclude each other</source>
        <translation>eine Einladung und --connect schließen einander aus</translation>
    </message>
    <message>
        <source>--host and --connect exclude each other</source>
        <translation>--host und --connect schließen einander aus</translation>
    </message>
    <message>
        <source>--port wants a port number from 1 to 65535</source>
        <translation>--port erwartet eine Portnummer von 1 bis 65535</translation>
    </message>
    <message>
        <source>--start-when needs --host</source>
        <translation>--start-when braucht --host</translation>
    </message>
    <message>
        <source>--start-when wants a number of people from 1 to 19</source>
        <translation>--start-when erwartet eine Personenzahl von 1 bis 19</translation>
    </message>
    <message>
        <source>--lobby wants SERVER[:PORT] or ircs://SERVER[:PORT]</source>
        <translation>--lobby erwartet SERVER[:PORT] oder ircs://SERVER[:PORT]</translation>
    </message>
    <message>
        <source>Four-handed Spades: play, host a table or join one.</source>
        <translation>Spades zu viert: spielen, einen Tisch eröffnen oder einem beitreten.</translation>
    </message>
    <message>
        <source>A trumbello://ADDRESS:PORT invitation: join that table.</source>
        <translation>Eine Einladung trumbello://ADRESSE:PORT: diesem Tisch beitreten.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>
Try &apos;trumbello --help&apos;.
</source>
        <translation>
„trumbello --help“ zeigt die Optionen.
</translation>
    </message>
    <message>
        <source>trumbello: no display to show the table on (DISPLAY and WAYLAND_DISPLAY are not set).
</source>
        <translation>trumbello: kein Bildschirm, auf dem der Tisch erscheinen kann (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt).
</translation>
    </message>
    <message>
        <source>--rule wants Name=Value, not &apos;%1&apos;</source>
        <translation>--rule erwartet Name=Wert, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no house rule is called &apos;%1&apos;</source>
        <translation>keine Hausregel heißt &apos;%1&apos;</translation>
    </message>
    <message>
        <source>house rule %1 cannot be &apos;%2&apos;</source>
        <translation>Hausregel %1 kann nicht &apos;%2&apos; sein</translation>
    </message>
</context>
<context>
    <name>FirstNickname</name>
    <message>
        <source>Your Nickname</source>
        <translation>Dein Spitzname</translation>
    </message>
    <message>
        <source>The name other players see at the table and in the lobby (up to 8 letters):</source>
        <translation>Der Name, den andere Spieler am Tisch und in der Lobby sehen (bis zu 8 Buchstaben):</translation>
    </message>
</context>
<context>
    <name>Lobby</name>
    <message>
        <source>Highlight a game and hold down your right mouse button for game information...</source>
        <translation>Markiere ein Spiel und halte die rechte Maustaste gedrückt, um Infos zum Spiel zu sehen...</translation>
    </message>
    <message>
        <source>Useful online help is available by hitting F1 at any time...</source>
        <translation>Hilfe gibt es jederzeit mit F1...</translation>
    </message>
    <message>
        <source>Names following the table name on game list indicate who is in that game...</source>
        <translation>Die Namen hinter einem Tisch in der Spieleliste zeigen, wer dort spielt...</translation>
    </message>
    <message>
        <source>To join a game highlight the game at the top and click the JOIN button...</source>
        <translation>Um einem Spiel beizutreten, markiere es oben und klicke auf „Beitreten“...</translation>
    </message>
    <message>
        <source>There is no charge for this service, enjoy it all you want for free!</source>
        <translation>Dieser Dienst kostet nichts – viel Spaß, so oft du willst!</translation>
    </message>
    <message>
        <source>Disruptive behavior here is not tolerated and will result in an immediate ban.</source>
        <translation>Störendes Verhalten wird hier nicht geduldet und führt zum sofortigen Ausschluss.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche...</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Connected (Backup)</source>
        <translation>Verbunden (Ausweichserver)</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Error Connecting to The Raravi Vera: %1</source>
        <translation>Fehler bei der Verbindung zu The Raravi Vera: %1</translation>
    </message>
    <message>
        <source>Disconnected from The Raravi Vera.</source>
        <translation>Von The Raravi Vera getrennt.</translation>
    </message>
    <message>
        <source>The nickname you have selected is already in use.  Please select another in the OPTIONS sections and try again.</source>
        <translation>Der gewählte Spitzname ist schon vergeben.  Bitte wähle in den OPTIONEN einen anderen und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>Login successful,  welcome to %1!</source>
        <translation>Anmeldung erfolgreich,  willkommen in %1!</translation>
    </message>
    <message>
        <source>Partners: ON</source>
        <translation>Partner: AN</translation>
    </message>
    <message>
        <source>Partners: OFF</source>
        <translation>Partner: AUS</translation>
    </message>
    <message>
        <source>Sandbags : ON</source>
        <translation>Überstiche: AN</translation>
    </message>
    <message>
        <source>Sandbags : OFF</source>
        <translation>Überstiche: AUS</translation>
    </message>
    <message>
        <source>Passing: ON</source>
        <translation>Schieben: AN</translation>
    </message>
    <message>
        <source>Passing: OFF</source>
        <translation>Schieben: AUS</translation>
    </message>
    <message>
        <source>Jokers: ON</source>
        <translation>Joker: AN</translation>
    </message>
    <message>
        <source>Jokers: OFF</source>
        <translation>Joker: AUS</translation>
    </message>
    <message>
        <source>*** %1(%2) changes topic to %3</source>
        <translation>*** %1(%2) ändert das Thema in %3</translation>
    </message>
    <message>
        <source>*** %1 is now known as %2</source>
        <translation>*** %1 heißt jetzt %2</translation>
    </message>
    <message>
        <source>[-Enter-] %1</source>
        <translation>[-Kommt-] %1</translation>
    </message>
    <message>
        <source>[-Exit-] %1</source>
        <translation>[-Geht-] %1</translation>
    </message>
    <message>
        <source>*** %1 has removed %2 from the channel.</source>
        <translation>*** %1 hat %2 aus dem Raum entfernt.</translation>
    </message>
    <message>
        <source>*** %1 sets mode %2</source>
        <translation>*** %1 setzt Modus %2</translation>
    </message>
    <message>
        <source>*** NOTICE (%1) %2</source>
        <translation>*** HINWEIS (%1) %2</translation>
    </message>
    <message>
        <source>*** NOTICE (%1)  %2</source>
        <translation>*** HINWEIS (%1)  %2</translation>
    </message>
    <message>
        <source>Notice: The nickname you are using is already registered to another user.  Please disconnect, select a new nickname and reconnect.  You will be disconnected in 60 seconds if you do not disconnect manually.</source>
        <translation>Hinweis: Dein Spitzname ist schon für einen anderen Benutzer registriert.  Trenne bitte die Verbindung, wähle einen neuen Spitznamen und verbinde dich neu.  Trennst du nicht selbst, wirst du in 60 Sekunden getrennt.</translation>
    </message>
    <message>
        <source>[-NewGame-] %1</source>
        <translation>[-NeuesSpiel-] %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation>Anthrazit</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Green Grass</source>
        <translation>Grasgrün</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Colorful</source>
        <translation>Bunt</translation>
    </message>
    <message>
        <source>The table port stored in the settings, &quot;%1&quot;, is not a port number from 1 to 65535, so tables are hosted on port %2. Choose the port in Options.</source>
        <translation>Der in den Einstellungen gespeicherte Tisch-Port &quot;%1&quot; ist keine Portnummer von 1 bis 65535, daher werden Tische auf Port %2 eröffnet. Wähle den Port in den Optionen.</translation>
    </message>
</context>
<context>
    <name>PlayFeedback</name>
    <message>
        <source>face-down card</source>
        <translation>verdeckte Karte</translation>
    </message>
    <message>
        <source>bidding</source>
        <translation>reizt</translation>
    </message>
    <message>
        <source>passing</source>
        <translation>schiebt</translation>
    </message>
    <message>
        <source>club</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>little joker</source>
        <translation>kleiner Joker</translation>
    </message>
    <message>
        <source>big joker</source>
        <translation>großer Joker</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name for screen readers: %1 the rank, %2 the suit (&quot;queen of hearts&quot;).</extracomment>
        <translation>%2-%1</translation>
    </message>
    <message>
        <source>Spades have not been broken</source>
        <translation>Pik ist noch nicht gebrochen</translation>
    </message>
    <message>
        <source>Follow suit: you hold a %1</source>
        <translation>Farbe bedienen: Du hast noch %1</translation>
    </message>
    <message>
        <source>Choose 1 card to pass</source>
        <translation>Wähle 1 Karte zum Schieben</translation>
    </message>
    <message>
        <source>Choose %1 cards to pass</source>
        <translation>Wähle %1 Karten zum Schieben</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Do you want to connect to The Raravi Vera where
you can look for other players to play on the Internet?</source>
        <translation>Möchtest du The Raravi Vera betreten, wo du
im Internet andere Spieler finden kannst?</translation>
    </message>
    <message>
        <source>Resume the game in progress?</source>
        <translation>Das laufende Spiel fortsetzen?</translation>
    </message>
    <message>
        <source>Are you sure you want to bid %1?</source>
        <translation>Willst du wirklich %1 ansagen?</translation>
    </message>
    <message>
        <source>Re-starting will end this game, are you sure you want to do this?</source>
        <translation>Ein Neustart beendet dieses Spiel. Willst du das wirklich?</translation>
    </message>
    <message>
        <source>Exiting Host Mode will end this game and disconnect all players.  Are you sure you want to do this?</source>
        <translation>Das Schließen des Tisches beendet dieses Spiel und trennt alle Spieler.  Willst du das wirklich?</translation>
    </message>
    <message>
        <source>%1 is back. Give %1 the seat again?</source>
        <translation>%1 ist zurück. %1 den Platz wiedergeben?</translation>
    </message>
    <message>
        <source>You are currently connected to a game and to The Raravi Vera.  Closing this application will disconnect you from both the game and The Raravi Vera.  Are you sure you want to exit?</source>
        <translation>Du bist mit einem Spiel und mit The Raravi Vera verbunden.  Wenn du das Programm schließt, wirst du vom Spiel und von The Raravi Vera getrennt.  Willst du wirklich beenden?</translation>
    </message>
    <message>
        <source>You are currently hosting a game and are connected to The Raravi Vera.  Closing will terminate this game and disconnect you from The Raravi Vera.  Are you sure you want to exit?</source>
        <translation>Du leitest gerade einen Tisch und bist mit The Raravi Vera verbunden.  Das Schließen beendet dieses Spiel und trennt dich von The Raravi Vera.  Willst du wirklich beenden?</translation>
    </message>
    <message>
        <source>You are currently connected to a game, closing this application will disconnect you from it.  Are you sure you want to exit?</source>
        <translation>Du bist mit einem Spiel verbunden; wenn du das Programm schließt, wirst du davon getrennt.  Willst du wirklich beenden?</translation>
    </message>
    <message>
        <source>You are currently hosting a game.  Closing this will terminate this game and disconnect any players that have joined your table.  Are you sure you want to exit?</source>
        <translation>Du leitest gerade einen Tisch.  Das Schließen beendet dieses Spiel und trennt alle Spieler, die deinem Tisch beigetreten sind.  Willst du wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>The saved game %1 could not be read (%2), so a new game starts.</source>
        <translation>Das gespeicherte Spiel %1 konnte nicht gelesen werden (%2), daher beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>The file was kept as %1.</source>
        <translation>Die Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>It could not be moved aside and stays where it is.</source>
        <translation>Sie konnte nicht beiseitegelegt werden und bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>it ends before &quot;%1&quot;</source>
        <translation>sie endet vor &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was expected in line %2</source>
        <translation>in Zeile %2 wurde &quot;%1&quot; erwartet</translation>
    </message>
    <message>
        <source>the values of &quot;%1&quot; are wrong</source>
        <translation>die Werte von &quot;%1&quot; sind falsch</translation>
    </message>
    <message>
        <source>the text of &quot;%1&quot; is damaged</source>
        <translation>der Text von &quot;%1&quot; ist beschädigt</translation>
    </message>
    <message>
        <source>the record of a hand is damaged</source>
        <translation>die Aufzeichnung eines Blatts ist beschädigt</translation>
    </message>
    <message>
        <source>the random generator&apos;s state is damaged</source>
        <translation>der Zustand des Zufallsgenerators ist beschädigt</translation>
    </message>
    <message>
        <source>it goes on after its end</source>
        <translation>sie geht nach ihrem Ende weiter</translation>
    </message>
    <message>
        <source>a seat&apos;s kind is unknown</source>
        <translation>die Art eines Platzes ist unbekannt</translation>
    </message>
    <message>
        <source>a seat&apos;s name is damaged</source>
        <translation>der Name eines Platzes ist beschädigt</translation>
    </message>
    <message>
        <source>a bid is damaged</source>
        <translation>eine Ansage ist beschädigt</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>the file is cut off</source>
        <translation>die Datei ist abgeschnitten</translation>
    </message>
    <message>
        <source>it is no saved game</source>
        <translation>sie ist kein gespeichertes Spiel</translation>
    </message>
    <message>
        <source>it was saved in another format (%1)</source>
        <translation>sie wurde in einem anderen Format gespeichert (%1)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings file %1 could not be read (%2), so the default settings are used.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden (%2), daher gelten die Standardeinstellungen.</translation>
    </message>
    <message>
        <source>The file was kept as %1.</source>
        <translation>Die Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>It could not be moved aside, so no setting is saved until it is mended or removed.</source>
        <translation>Sie konnte nicht beiseitegelegt werden; bis sie repariert oder entfernt ist, wird keine Einstellung gespeichert.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Four-handed Spades</source>
        <translation>Spades zu viert</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Re-Start</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pass %1 Across</source>
        <translation>%1 schieben</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>AutoPlay</source>
        <translation>Autospiel</translation>
    </message>
    <message>
        <source>You can only host one Trumbello game at a time.</source>
        <translation>Du kannst immer nur einen Trumbello-Tisch zugleich leiten.</translation>
    </message>
    <message>
        <source>Players outside your network can join only if you forward TCP port %1 to %2 on your router.</source>
        <translation>Spieler außerhalb deines Netzes können nur beitreten, wenn du TCP-Port %1 auf deinem Router an %2 weiterleitest.</translation>
    </message>
    <message>
        <source>Your router did not open the port. Players outside your network can join only if you forward TCP port %1 to %2 on your router.</source>
        <translation>Dein Router hat den Port nicht geöffnet. Spieler außerhalb deines Netzes können nur beitreten, wenn du TCP-Port %1 auf deinem Router an %2 weiterleitest.</translation>
    </message>
    <message>
        <source>Players on the internet can join at %1:%2 (the port is open on your router).</source>
        <translation>Spieler im Internet können unter %1:%2 beitreten (der Port ist auf deinem Router offen).</translation>
    </message>
    <message>
        <source>Your router&apos;s outside address %1 is not public (your provider shares it). Players outside cannot reach this table over IPv4.</source>
        <translation>Die äußere Adresse %1 deines Routers ist nicht öffentlich (dein Anbieter teilt sie). Spieler von außen erreichen diesen Tisch nicht über IPv4.</translation>
    </message>
</context>
<context>
    <name>trumbello::AboutBox</name>
    <message>
        <source>Trumbello Version %1
Four-handed Spades for the Linux desktop</source>
        <translation>Trumbello Version %1
Spades zu viert für den Linux-Desktop</translation>
    </message>
    <message>
        <source>Help: press F1 at the table
News: File &gt; Trumbello News (Ctrl+W)</source>
        <translation>Hilfe: F1 am Tisch
Neuigkeiten: Datei &gt; Neuigkeiten (Strg+W)</translation>
    </message>
</context>
<context>
    <name>trumbello::BidPanel</name>
    <message>
        <source>Number of tricks to bid</source>
        <translation>Anzahl der angesagten Stiche</translation>
    </message>
    <message>
        <source>&amp;Bid</source>
        <translation>&amp;Ansagen</translation>
    </message>
    <message>
        <source>Show Cards</source>
        <translation>Karten zeigen</translation>
    </message>
</context>
<context>
    <name>trumbello::ButtonRow</name>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Punkte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>AutoPlay</source>
        <translation>Autospiel</translation>
    </message>
</context>
<context>
    <name>trumbello::ChatArea</name>
    <message>
        <source>Table chat</source>
        <translation>Tisch-Chat</translation>
    </message>
    <message>
        <source>Chat message</source>
        <translation>Chat-Nachricht</translation>
    </message>
    <message>
        <source>People at the table</source>
        <translation>Leute am Tisch</translation>
    </message>
</context>
<context>
    <name>trumbello::FormMain</name>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>No hand of this game has been played to its end yet</source>
        <translation>In diesem Spiel ist noch kein Blatt zu Ende gespielt</translation>
    </message>
</context>
<context>
    <name>trumbello::GameSettingsWindow</name>
    <message>
        <source>Allow Blind Nil</source>
        <translation>Blind Nil erlauben</translation>
    </message>
    <message>
        <source>Allow Blind 5</source>
        <translation>Blind 5 erlauben</translation>
    </message>
    <message>
        <source>Allow Blind 6</source>
        <translation>Blind 6 erlauben</translation>
    </message>
    <message>
        <source>Allow 1 Bids</source>
        <translation>Ansagen von 1 erlauben</translation>
    </message>
    <message>
        <source>Allow Blind Moon</source>
        <translation>Blind Moon erlauben</translation>
    </message>
    <message>
        <source>Allow Shoot Moon</source>
        <translation>Shoot Moon erlauben</translation>
    </message>
    <message>
        <source>Allow 10 for 200</source>
        <translation>10 für 200 erlauben</translation>
    </message>
    <message>
        <source>Allow Bids of Zero</source>
        <translation>Ansagen von 0 erlauben</translation>
    </message>
    <message>
        <source>Use Jokers</source>
        <translation>Mit Jokern</translation>
    </message>
    <message>
        <source>High Bidder Leads</source>
        <translation>Höchste Ansage spielt aus</translation>
    </message>
    <message>
        <source>Play with Partners</source>
        <translation>Mit Partnern spielen</translation>
    </message>
    <message>
        <source>Sandbag Penalty On</source>
        <translation>Strafe für Überstiche</translation>
    </message>
    <message>
        <source>%1 bags cost %2</source>
        <translation>%1 Überstiche kosten %2</translation>
    </message>
    <message>
        <source>Count Bags Won by NIL</source>
        <translation>Überstiche eines NIL zählen</translation>
    </message>
    <message>
        <source>Minimum Team Bid</source>
        <translation>Mindestansage des Teams</translation>
    </message>
    <message>
        <source>Passing Cards</source>
        <translation>Karten schieben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Game Settings</source>
        <translation> Spieleinstellungen</translation>
    </message>
    <message>
        <source>Overtrick value: %1</source>
        <translation>Wert eines Überstichs: %1</translation>
    </message>
    <message>
        <source>Playing to %1 Points</source>
        <translation>Gespielt bis %1 Punkte</translation>
    </message>
</context>
<context>
    <name>trumbello::HandReport</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Ansage</translation>
    </message>
    <message>
        <source>Caught</source>
        <translation>Stiche</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Bonus:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>TOTAL:</source>
        <translation>GESAMT:</translation>
    </message>
</context>
<context>
    <name>trumbello::HandReviewWindow</name>
    <message>
        <source>Big Joker</source>
        <translation>Großer Joker</translation>
    </message>
    <message>
        <source>Little Joker</source>
        <translation>Kleiner Joker</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Durchsicht</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>Blatt %1</translation>
    </message>
    <message>
        <source>Trick</source>
        <translation>Stich</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Verlust</translation>
    </message>
    <message>
        <source>Solving the hand…</source>
        <translation>Das Blatt wird gelöst…</translation>
    </message>
    <message>
        <source>Trick %1</source>
        <translation>Stich %1</translation>
    </message>
    <message>
        <source>bid %1</source>
        <translation>Gebot %1</translation>
    </message>
    <message>
        <source>The record of this hand cannot be played through from card %1.</source>
        <translation>Die Aufzeichnung dieses Blatts lässt sich ab Karte %1 nicht nachspielen.</translation>
    </message>
    <message>
        <source>best: %1</source>
        <translation>besser: %1</translation>
    </message>
    <message>
        <source>Every card is solved.</source>
        <translation>Jede Karte ist gelöst.</translation>
    </message>
    <message>
        <source>lost a trick</source>
        <translation>einen Stich verloren</translation>
    </message>
    <message>
        <source>lost %1 tricks</source>
        <translation>%1 Stiche verloren</translation>
    </message>
</context>
<context>
    <name>trumbello::HostOptionsWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>Hinauswerfen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Resynch</source>
        <translation>Abgleichen</translation>
    </message>
    <message>
        <source>Seat North</source>
        <translation>Nach Nord setzen</translation>
    </message>
    <message>
        <source>Seat East</source>
        <translation>Nach Ost setzen</translation>
    </message>
    <message>
        <source>Seat West</source>
        <translation>Nach West setzen</translation>
    </message>
    <message>
        <source>&quot;Wake Up!&quot;</source>
        <translation>„Aufwachen!“</translation>
    </message>
    <message>
        <source> Host Options</source>
        <translation> Tischoptionen</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Einladung kopieren</translation>
    </message>
    <message>
        <source>Kicked, refused until lifted:</source>
        <translation>Hinausgeworfen, abgewiesen bis zur Aufhebung:</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Aufheben</translation>
    </message>
</context>
<context>
    <name>trumbello::HouseRulesDialog</name>
    <message>
        <source>Allow Blind Nil</source>
        <translation>Blind Nil erlauben</translation>
    </message>
    <message>
        <source>Allow Blind 6</source>
        <translation>Blind 6 erlauben</translation>
    </message>
    <message>
        <source>Allow Blind 5</source>
        <translation>Blind 5 erlauben</translation>
    </message>
    <message>
        <source>Allow 1 Bids</source>
        <translation>1 erlauben</translation>
    </message>
    <message>
        <source>Play with Partners</source>
        <translation>Mit Partnern spielen</translation>
    </message>
    <message>
        <source>Allow Blind Moon</source>
        <translation>Blind Moon erlauben</translation>
    </message>
    <message>
        <source>Allow Shoot Moon</source>
        <translation>Shoot Moon erlauben</translation>
    </message>
    <message>
        <source>Allow 10 for 200</source>
        <translation>10 für 200 erlauben</translation>
    </message>
    <message>
        <source>High Bidder Leads</source>
        <translation>Höchste Ansage beginnt</translation>
    </message>
    <message>
        <source>Count Bags Won by NIL</source>
        <translation>NIL-Überstiche zählen</translation>
    </message>
    <message>
        <source>Add Jokers to Deck</source>
        <translation>Joker ins Spiel nehmen</translation>
    </message>
    <message>
        <source>Allow Zero Bids (Non-Nil)</source>
        <translation>0 erlauben (kein Nil)</translation>
    </message>
    <message>
        <source> House Rules</source>
        <translation> Hausregeln</translation>
    </message>
    <message>
        <source>Sandbagging On</source>
        <translation>Überstich-Strafe an</translation>
    </message>
    <message>
        <source>bags cost</source>
        <translation>kosten</translation>
    </message>
    <message>
        <source>Minimum Team Bid</source>
        <translation>Team-Minimum</translation>
    </message>
    <message>
        <source>Minimum Bid</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Overtrick value</source>
        <translation>Überstich</translation>
    </message>
    <message>
        <source>Play to </source>
        <translation>Spiel bis </translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Allow Passing Cards</source>
        <translation>Karten schieben erlauben</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Gib</translation>
    </message>
    <message>
        <source>to Partner</source>
        <translation>zum Partner</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>trumbello::LobbyClient</name>
    <message>
        <source>The certificate of the lobby server %1 has changed since you trusted it (%2).

Trusted SHA-256 fingerprint:
%3

Its SHA-256 fingerprint now:
%4

Trust the new certificate for %1?</source>
        <translation>Das Zertifikat des Lobby-Servers %1 hat sich geändert, seit du ihm vertraut hast (%2).

Vertrauter SHA-256-Fingerabdruck:
%3

Sein SHA-256-Fingerabdruck jetzt:
%4

Dem neuen Zertifikat für %1 vertrauen?</translation>
    </message>
    <message>
        <source>The certificate of the lobby server %1 could not be verified (%2).

Its SHA-256 fingerprint:
%3

Trust this certificate for %1 from now on? Say Yes only if the fingerprint is the one its owner gave you.</source>
        <translation>Das Zertifikat des Lobby-Servers %1 konnte nicht geprüft werden (%2).

Sein SHA-256-Fingerabdruck:
%3

Diesem Zertifikat für %1 von nun an vertrauen? Sag nur Ja, wenn der Fingerabdruck der ist, den dir sein Betreiber gegeben hat.</translation>
    </message>
    <message>
        <source>Searching for The Raravi Vera...</source>
        <translation>The Raravi Vera wird gesucht...</translation>
    </message>
    <message>
        <source>Trying %1...</source>
        <translation>Versuche %1...</translation>
    </message>
    <message>
        <source>Could not connect to The Raravi Vera.  The server may be temporarily down or you may no longer be connected to the Internet.  Please try again.</source>
        <translation>Keine Verbindung zu The Raravi Vera.  Der Server ist vielleicht vorübergehend nicht erreichbar, oder du bist nicht mehr mit dem Internet verbunden.  Bitte versuche es noch einmal.</translation>
    </message>
    <message>
        <source>Main Raravi Vera location not answering, now trying alternative sites.</source>
        <translation>Der Hauptserver von The Raravi Vera antwortet nicht, jetzt werden Ausweichserver versucht.</translation>
    </message>
    <message>
        <source>encrypted (TLS)</source>
        <translation>verschlüsselt (TLS)</translation>
    </message>
    <message>
        <source>not encrypted</source>
        <translation>nicht verschlüsselt</translation>
    </message>
    <message>
        <source>Using the lobby server %1, %2.</source>
        <translation>Lobby-Server %1, %2.</translation>
    </message>
    <message>
        <source>The Raravi Vera has been located, attempting to log-in. </source>
        <translation>The Raravi Vera gefunden, Anmeldung läuft. </translation>
    </message>
    <message>
        <source>The lobby server %1 was refused: its certificate could not be verified (%2). SHA-256 fingerprint: %3</source>
        <translation>Der Lobby-Server %1 wurde abgelehnt: Sein Zertifikat konnte nicht geprüft werden (%2). SHA-256-Fingerabdruck: %3</translation>
    </message>
    <message>
        <source>The lobby server %1 was refused: its certificate changed since you trusted it. Trusted: %2, now: %3</source>
        <translation>Der Lobby-Server %1 wurde abgelehnt: Sein Zertifikat hat sich geändert, seit du ihm vertraut hast. Vertraut: %2, jetzt: %3</translation>
    </message>
    <message>
        <source>You trust the certificate %1 for %2.</source>
        <translation>Du vertraust dem Zertifikat %1 für %2.</translation>
    </message>
    <message>
        <source>The lobby server sent a line too long to read; the connection is closed.</source>
        <translation>Der Lobby-Server hat eine zu lange Zeile gesendet; die Verbindung wird geschlossen.</translation>
    </message>
    <message>
        <source>Trying to reconnect to The Raravi Vera...</source>
        <translation>Neue Verbindung zu The Raravi Vera wird versucht...</translation>
    </message>
    <message>
        <source>Still searching for The Raravi Vera: nothing was sent.</source>
        <translation>The Raravi Vera wird noch gesucht: Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Your table is not listed: nobody else can join it (the table&apos;s chat says why).</source>
        <translation>Dein Tisch steht nicht in der Liste: Niemand sonst kann beitreten (der Tisch-Chat sagt, warum).</translation>
    </message>
    <message>
        <source>Connection to The Raravi Vera has been lost.</source>
        <translation>Die Verbindung zu The Raravi Vera ist abgebrochen.</translation>
    </message>
</context>
<context>
    <name>trumbello::LobbyServersDialog</name>
    <message>
        <source>Main server:</source>
        <translation>Hauptserver:</translation>
    </message>
    <message>
        <source>First alternate:</source>
        <translation>Erster Ausweichserver:</translation>
    </message>
    <message>
        <source>Second alternate:</source>
        <translation>Zweiter Ausweichserver:</translation>
    </message>
    <message>
        <source>Third alternate:</source>
        <translation>Dritter Ausweichserver:</translation>
    </message>
    <message>
        <source>Lobby Servers</source>
        <translation>Lobby-Server</translation>
    </message>
    <message>
        <source>Servers are tried in this order. HOST or HOST:PORT; a secure server is reached over TLS (port 6697 unless given).</source>
        <translation>Die Server werden in dieser Reihenfolge versucht. HOST oder HOST:PORT; ein sicherer Server wird über TLS erreicht (Port 6697, wenn keiner angegeben ist).</translation>
    </message>
    <message>
        <source>Secure (TLS)</source>
        <translation>Sicher (TLS)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a server this box can read: write HOST or HOST:PORT.</source>
        <translation>%1 &quot;%2&quot; ist kein Server, den dieses Feld lesen kann: Schreibe HOST oder HOST:PORT.</translation>
    </message>
</context>
<context>
    <name>trumbello::LobbyWindow</name>
    <message>
        <source>Host Game</source>
        <translation>Eröffnen</translation>
    </message>
    <message>
        <source>Exit Host</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Connect to The Raravi Vera</source>
        <translation>Mit The Raravi Vera &amp;verbinden</translation>
    </message>
    <message>
        <source>&amp;Disconnect from The Raravi Vera</source>
        <translation>Von The Raravi Vera &amp;trennen</translation>
    </message>
    <message>
        <source>&amp;Servers...</source>
        <translation>&amp;Server...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>You are currently hosting game.  First exit host mode before joining another player&apos;s table.</source>
        <translation>Du leitest gerade einen Tisch.  Schließe ihn zuerst, bevor du dem Tisch eines anderen beitrittst.</translation>
    </message>
    <message>
        <source>You are currently at a table.  First disconnect from the table you are on before joining another.</source>
        <translation>Du sitzt gerade an einem Tisch.  Trenne dich zuerst von ihm, bevor du einem anderen beitrittst.</translation>
    </message>
    <message>
        <source>You cannot connect to yourself.</source>
        <translation>Du kannst dich nicht mit dir selbst verbinden.</translation>
    </message>
    <message>
        <source>Exiting The Raravi Vera will remove your game from the available games listing for others to join.  Are you sure you want to do this?</source>
        <translation>Wenn du The Raravi Vera verlässt, verschwindet dein Tisch aus der Liste, in der andere ihn finden.  Willst du das wirklich?</translation>
    </message>
    <message>
        <source>You are currently connected to The Raravi Vera, are you sure you want to exit?</source>
        <translation>Du bist mit The Raravi Vera verbunden. Willst du wirklich gehen?</translation>
    </message>
    <message>
        <source>*** You are now hosting a game.  Players may join your table.</source>
        <translation>*** Du leitest jetzt ein Spiel.  Spieler können sich an deinen Tisch setzen.</translation>
    </message>
</context>
<context>
    <name>trumbello::NewsWindow</name>
    <message>
        <source>THIS COMPUTER</source>
        <translation>DIESEM COMPUTER</translation>
    </message>
    <message>
        <source>The news page is larger than %1 MiB and is not shown.</source>
        <translation>Die Neuigkeiten sind größer als %1 MiB und werden nicht gezeigt.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Attempting to Contact %1...</source>
        <translation>Verbindung zu %1 wird aufgebaut...</translation>
    </message>
    <message>
        <source>Requesting Trumbello Document from %1</source>
        <translation>Trumbello-Dokument wird von %1 angefordert</translation>
    </message>
    <message>
        <source>Receiving File...</source>
        <translation>Datei wird empfangen...</translation>
    </message>
    <message>
        <source>Document Received...</source>
        <translation>Dokument empfangen...</translation>
    </message>
    <message>
        <source>Layout Complete...</source>
        <translation>Darstellung fertig...</translation>
    </message>
</context>
<context>
    <name>trumbello::NoticeWindow</name>
    <message>
        <source> Notice</source>
        <translation> Hinweis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>trumbello::ScoreBoxes</name>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>%1 score: %2</source>
        <translation>%1 Punkte: %2</translation>
    </message>
    <message>
        <source>%1 Bags</source>
        <translation>%1 Überst.</translation>
    </message>
</context>
<context>
    <name>trumbello::ScoreGraph</name>
    <message>
        <source>Each side&apos;s score after each hand</source>
        <translation>Die Punkte jeder Seite nach jeder Runde</translation>
    </message>
    <message>
        <source>Save as PNG...</source>
        <translation>Als PNG speichern...</translation>
    </message>
    <message>
        <source>Save the Score Graph</source>
        <translation>Punkteverlauf speichern</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Score Graph</source>
        <translation>Punkteverlauf</translation>
    </message>
    <message>
        <source>The graph could not be saved as %1</source>
        <translation>Der Verlauf konnte nicht als %1 gespeichert werden</translation>
    </message>
</context>
<context>
    <name>trumbello::ScoreSheet</name>
    <message>
        <source> Game Scores</source>
        <translation> Spielstand</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Total Score</source>
        <translation>Gesamtpunkte</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>  Game Over</source>
        <translation>  Spiel vorbei</translation>
    </message>
    <message>
        <source>Winner!</source>
        <translation>Gewonnen!</translation>
    </message>
    <message>
        <source>Nice Try!</source>
        <translation>Guter Versuch!</translation>
    </message>
    <message>
        <source>%1
 and 
%2</source>
        <extracomment>A team of two on the score sheet, one name a line.</extracomment>
        <translation>%1
 und 
%2</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Durchsicht</translation>
    </message>
</context>
<context>
    <name>trumbello::SeatBoxes</name>
    <message>
        <source>South</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>to play</source>
        <translation>am Zug</translation>
    </message>
    <message>
        <source>%1 bids %2</source>
        <translation>%1 sagt %2 an</translation>
    </message>
</context>
<context>
    <name>trumbello::SelectPlayersWindow</name>
    <message>
        <source>Please select the players you wish to play in this game and which team they will be playing on.  Highlight the name and click the appropriate arrow to move them to or from a team.</source>
        <translation>Wähle die Spieler für dieses Spiel und das Team, in dem sie spielen.  Markiere den Namen und klicke auf den passenden Pfeil, um ihn in ein Team oder aus einem Team zu verschieben.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Players</source>
        <translation>Spieler wählen</translation>
    </message>
    <message>
        <source>Blue Team</source>
        <translation>Blaues Team</translation>
    </message>
    <message>
        <source>Red Team</source>
        <translation>Rotes Team</translation>
    </message>
</context>
<context>
    <name>trumbello::SoundsWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&quot;Nice Hand!&quot;</source>
        <translation>„Schönes Blatt!“</translation>
    </message>
    <message>
        <source>&quot;Nice Nil!&quot;</source>
        <translation>„Schönes Nil!“</translation>
    </message>
    <message>
        <source>&quot;Nice Set&quot;</source>
        <translation>„Gut gestoppt!“</translation>
    </message>
    <message>
        <source>&quot;Oh No!&quot;</source>
        <translation>„Oh nein!“</translation>
    </message>
    <message>
        <source>&quot;Thank You&quot;</source>
        <translation>„Danke!“</translation>
    </message>
    <message>
        <source> Sounds</source>
        <translation> Klänge</translation>
    </message>
</context>
<context>
    <name>trumbello::SpadesOptions</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Nickname to be Known As</source>
        <translation>Spitzname, unter dem du bekannt bist</translation>
    </message>
    <message>
        <source>Leave the table and the lobby to change it.</source>
        <translation>Verlasse den Tisch und die Lobby, um ihn zu ändern.</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Klänge abspielen</translation>
    </message>
    <message>
        <source>Verify Bids</source>
        <translation>Gebote bestätigen</translation>
    </message>
    <message>
        <source>Hide Cards from Spectators</source>
        <translation>Karten vor Zuschauern verbergen</translation>
    </message>
    <message>
        <source>Disable Card Shifting</source>
        <translation>Kartenverschieben abschalten</translation>
    </message>
    <message>
        <source>Allow Watching</source>
        <translation>Zuschauen erlauben</translation>
    </message>
    <message>
        <source>Card Animation</source>
        <translation>Kartenanimation</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Sehr schnell</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Tischfarbe</translation>
    </message>
    <message>
        <source>CardBack</source>
        <translation>Kartenrücken</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Computer players:</source>
        <translation>Computerspieler:</translation>
    </message>
    <message>
        <source>Open the table port on my router</source>
        <translation>Tisch-Port auf meinem Router öffnen</translation>
    </message>
    <message>
        <source>Game Speed</source>
        <translation>Spieltempo</translation>
    </message>
    <message>
        <source>The port your tables are hosted on; players outside your network need it open on your router. A change is used from the next table on.</source>
        <translation>Der Port, auf dem deine Tische laufen; Spieler außerhalb deines Netzes brauchen ihn offen auf deinem Router. Eine Änderung gilt ab dem nächsten Tisch.</translation>
    </message>
    <message>
        <source>Table port:</source>
        <translation>Tisch-Port:</translation>
    </message>
    <message>
        <source>Card Deck</source>
        <translation>Kartendeck</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Used from the next start. The help pages and the news page stay in English.</source>
        <translation>Gilt ab dem nächsten Start. Die Hilfeseiten und die Neuigkeiten bleiben auf Englisch.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>In use now: port %1</source>
        <translation>Jetzt in Gebrauch: Port %1</translation>
    </message>
</context>
<context>
    <name>trumbello::SpectatorEye</name>
    <message>
        <source>No spectators.</source>
        <translation>Keine Zuschauer.</translation>
    </message>
</context>
<context>
    <name>trumbello::StatisticsWindow</name>
    <message>
        <source> Statistics</source>
        <translation> Statistik</translation>
    </message>
    <message>
        <source>Games with partners:</source>
        <translation>Spiele mit Partnern:</translation>
    </message>
    <message>
        <source>Won with partners:</source>
        <translation>Gewonnen mit Partnern:</translation>
    </message>
    <message>
        <source>Games without partners:</source>
        <translation>Spiele ohne Partner:</translation>
    </message>
    <message>
        <source>Won without partners:</source>
        <translation>Gewonnen ohne Partner:</translation>
    </message>
    <message>
        <source>Best final score:</source>
        <translation>Bester Endstand:</translation>
    </message>
    <message>
        <source>Worst final score:</source>
        <translation>Schlechtester Endstand:</translation>
    </message>
    <message>
        <source>Nils made:</source>
        <translation>Erfüllte Nils:</translation>
    </message>
    <message>
        <source>Blind nils made:</source>
        <translation>Erfüllte Blind Nils:</translation>
    </message>
    <message>
        <source>Bags taken:</source>
        <translation>Überstiche:</translation>
    </message>
    <message>
        <source>Games with undo (not above):</source>
        <translation>Spiele mit Rücknahme (nicht oben):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Forget every game counted so far and start the statistics anew?</source>
        <translation>Alle bisher gezählten Spiele vergessen und die Statistik neu beginnen?</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>trumbello::TableMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Trumbello News</source>
        <translation>&amp;Neuigkeiten</translation>
    </message>
    <message>
        <source>&amp;View Game Settings</source>
        <translation>Spiel&amp;einstellungen ansehen</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Multiplayer</source>
        <translation>&amp;Mehrspieler</translation>
    </message>
    <message>
        <source>&amp;Connect to a Host</source>
        <translation>Mit einem Tisch &amp;verbinden</translation>
    </message>
    <message>
        <source>&amp;Disconnect from a Host</source>
        <translation>Vom Tisch &amp;trennen</translation>
    </message>
    <message>
        <source>&amp;Exit Host Mode</source>
        <translation>Tisch &amp;schließen</translation>
    </message>
    <message>
        <source>&amp;Host Spades Game</source>
        <translation>Spades-Tisch &amp;eröffnen</translation>
    </message>
    <message>
        <source>Copy &amp;Invitation</source>
        <translation>&amp;Einladung kopieren</translation>
    </message>
    <message>
        <source>&amp;Join The Raravi Vera</source>
        <translation>The Raravi Vera &amp;betreten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Claim</source>
        <translation>&amp;Rest beanspruchen</translation>
    </message>
    <message>
        <source>&amp;Review Hands</source>
        <translation>Blätter &amp;durchsehen</translation>
    </message>
</context>
<context>
    <name>trumbello::TableReachability</name>
    <message>
        <source>Asking your router to open TCP port %1...</source>
        <translation>Der Router wird gebeten, TCP-Port %1 zu öffnen...</translation>
    </message>
    <message>
        <source> How: Help, Hosting and joining a table, Hosting from home.</source>
        <translation> Wie: Hilfe, Tische eröffnen und beitreten, Von zu Hause aus leiten.</translation>
    </message>
</context>
<context>
    <name>trumbello::TableServer</name>
    <message>
        <source> Trumbello: Hosting at %1</source>
        <translation> Trumbello: Eigener Tisch unter %1</translation>
    </message>
</context>
<context>
    <name>trumbello::TableSession</name>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts zurückzunehmen</translation>
    </message>
    <message>
        <source>The game could not be saved in %1</source>
        <translation>Das Spiel konnte nicht in %1 gespeichert werden</translation>
    </message>
    <message>
        <source>No hint until the next hand: cards were played before you joined</source>
        <translation>Kein Tipp bis zur nächsten Runde: Es wurden Karten gespielt, bevor du beigetreten bist</translation>
    </message>
    <message>
        <source>Invitation copied: %1</source>
        <translation>Einladung kopiert: %1</translation>
    </message>
    <message>
        <source>Connect To Spades Host</source>
        <translation>Mit einem Spades-Tisch verbinden</translation>
    </message>
    <message>
        <source>Address (and :port if not 702)</source>
        <translation>Adresse (und :Port, wenn nicht 702)</translation>
    </message>
    <message>
        <source>Claim when it is your turn to play a card at a table of computer players</source>
        <translation>Beanspruchen kannst du, wenn du an einem Tisch mit Computerspielern eine Karte spielen sollst</translation>
    </message>
    <message>
        <source>Working out the rest of the hand…</source>
        <translation>Der Rest des Blatts wird berechnet…</translation>
    </message>
    <message>
        <source>Claim refused: a defence makes you take a trick and sets your nil</source>
        <translation>Abgelehnt: Eine Verteidigung zwingt dir einen Stich auf, dein Null fällt</translation>
    </message>
    <message>
        <source>Claim refused: a defence makes your partner take a trick and sets the nil</source>
        <translation>Abgelehnt: Eine Verteidigung zwingt deinem Partner einen Stich auf, sein Null fällt</translation>
    </message>
    <message>
        <source>There is no hand to claim</source>
        <translation>Es gibt kein Blatt zu beanspruchen</translation>
    </message>
    <message>
        <source>Claim accepted: the rest of the hand is played out</source>
        <translation>Angenommen: Der Rest des Blatts wird ausgespielt</translation>
    </message>
    <message>
        <source>Claim refused: a defence sets you by one trick</source>
        <translation>Abgelehnt: Eine Verteidigung lässt dich um einen Stich fallen</translation>
    </message>
    <message>
        <source>Claim refused: a defence sets you by %1 tricks</source>
        <translation>Abgelehnt: Eine Verteidigung lässt dich um %1 Stiche fallen</translation>
    </message>
    <message>
        <source>Claim refused: best play takes one trick more than your bid allows</source>
        <translation>Abgelehnt: Bestes Spiel bringt dir einen Stich mehr, als dein Gebot erlaubt</translation>
    </message>
    <message>
        <source>Claim refused: best play takes %1 tricks more than your bid allows</source>
        <translation>Abgelehnt: Bestes Spiel bringt dir %1 Stiche mehr, als dein Gebot erlaubt</translation>
    </message>
</context>
<context>
    <name>trumbello::TrickArea</name>
    <message>
        <source>Your card</source>
        <translation>Deine Karte</translation>
    </message>
    <message>
        <source>North&apos;s card</source>
        <translation>Karte von Nord</translation>
    </message>
    <message>
        <source>West&apos;s card</source>
        <translation>Karte von West</translation>
    </message>
    <message>
        <source>East&apos;s card</source>
        <translation>Karte von Ost</translation>
    </message>
    <message>
        <source>Last Trick</source>
        <translation>Letzter Stich</translation>
    </message>
    <message>
        <source>led</source>
        <translation>ausgespielt</translation>
    </message>
    <message>
        <source>won</source>
        <translation>gewonnen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
</TS>
