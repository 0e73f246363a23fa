<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</context>
<context>
    <name>trumbello::FormMain</name>
    <message>
        <source>No hand of this game has been played to its end yet</source>
        <translation>In diesem Spiel ist noch kein Blatt zu Ende gespielt</translation>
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
        <source>Every card is solved.</source>
        <translation>Jede Karte ist gelöst.</translation>
    </message>
    <message numerus="yes">
        <source>lost %n trick(s)</source>
        <translation>
            <numerusform>%n Stich verloren</numerusform>
            <numerusform>%n Stiche verloren</numerusform>
        </translation>
    </message>
    <message>
        <source>best: %1</source>
        <translation>besser: %1</translation>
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
        <translation>Trumbello-&amp;Neuigkeiten</translation>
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
    <name>trumbello::TableSession</name>
    <message>
        <source>Claim when it is your turn to play a card at a table of computer players</source>
        <translation>Beanspruchen können Sie, wenn Sie an einem Tisch mit Computerspielern eine Karte spielen sollen</translation>
    </message>
    <message>
        <source>Working out the rest of the hand…</source>
        <translation>Der Rest des Blatts wird berechnet…</translation>
    </message>
    <message numerus="yes">
        <source>Claim refused: a defence sets you by %n trick(s)</source>
        <translation>
            <numerusform>Abgelehnt: Eine Verteidigung lässt Sie um %n Stich fallen</numerusform>
            <numerusform>Abgelehnt: Eine Verteidigung lässt Sie um %n Stiche fallen</numerusform>
        </translation>
    </message>
    <message>
        <source>Claim refused: a defence makes you take a trick and sets your nil</source>
        <translation>Abgelehnt: Eine Verteidigung zwingt Ihnen einen Stich auf, Ihr Null fällt</translation>
    </message>
    <message>
        <source>Claim refused: a defence makes your partner take a trick and sets the nil</source>
        <translation>Abgelehnt: Eine Verteidigung zwingt Ihrem Partner einen Stich auf, sein Null fällt</translation>
    </message>
    <message>
        <source>There is no hand to claim</source>
        <translation>Es gibt kein Blatt zu beanspruchen</translation>
    </message>
    <message>
        <source>Claim accepted: the rest of the hand is played out</source>
        <translation>Angenommen: Der Rest des Blatts wird ausgespielt</translation>
    </message>
</context>
</TS>
