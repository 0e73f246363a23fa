<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CardDecks</name>
    <message>
        <source>The card deck &quot;%1&quot; is no longer installed, so the cards are drawn with the default deck.</source>
        <translation>Le jeu de cartes « %1 » n’est plus installé : les cartes sont dessinées avec le jeu par défaut.</translation>
    </message>
</context>
<context>
    <name>CardPictures</name>
    <message>
        <source>No card deck was found, so the cards are drawn plainly. Install the package &quot;kdegames-card-data-kf5&quot; for the card pictures.</source>
        <translation>Aucun jeu de cartes n’a été trouvé : les cartes sont dessinées simplement. Installez le paquet « kdegames-card-data-kf5 » pour les images des cartes.</translation>
    </message>
</context>
<context>
    <name>Chat</name>
    <message>
        <source>&amp;&amp;&amp; Network port switched to %1</source>
        <translation>&amp;&amp;&amp; Port réseau changé pour %1</translation>
    </message>
    <message>
        <source>Please wait, attempting to connect to %1...</source>
        <translation>Veuillez patienter, connexion à %1...</translation>
    </message>
    <message>
        <source>Connected to Spades Host!</source>
        <translation>Connecté à la table de Spades !</translation>
    </message>
    <message>
        <source>Could not connect to HOST at %1</source>
        <translation>Connexion impossible à la table %1</translation>
    </message>
    <message>
        <source>Disconnected from host..</source>
        <translation>Déconnecté de la table..</translation>
    </message>
    <message>
        <source>You have been disconnected.</source>
        <translation>Vous avez été déconnecté.</translation>
    </message>
    <message>
        <source> Trumbello: Connected to %1&apos;s table</source>
        <translation> Trumbello : connecté à la table de %1</translation>
    </message>
    <message>
        <source>*** The kick of %1 (%2) is lifted.</source>
        <translation>*** L’expulsion de %1 (%2) est levée.</translation>
    </message>
    <message>
        <source>### Ping Reply from %1</source>
        <translation>### Réponse au ping de %1</translation>
    </message>
    <message>
        <source>### %1 stopped reading what the table sends and was disconnected (%2 KiB waited for it).</source>
        <translation>### %1 ne lisait plus ce qu’envoie la table et a été déconnecté (%2 Kio l’attendaient).</translation>
    </message>
    <message>
        <source>*** Cannot kick computer player</source>
        <translation>*** Impossible d’expulser un joueur ordinateur</translation>
    </message>
    <message>
        <source>*** %1 is muted | %1 is playing</source>
        <translation>*** %1 est muet | %1 joue</translation>
    </message>
    <message>
        <source>*** %1 is not muted | %1 is playing</source>
        <translation>*** %1 n’est pas muet | %1 joue</translation>
    </message>
    <message>
        <source>*** %1 is muted | %1 is watching %2</source>
        <translation>*** %1 est muet | %1 regarde %2</translation>
    </message>
    <message>
        <source>*** %1 is not muted | %1 is watching %2</source>
        <translation>*** %1 n’est pas muet | %1 regarde %2</translation>
    </message>
    <message>
        <source>*** Computer Player</source>
        <translation>*** Joueur ordinateur</translation>
    </message>
    <message>
        <source>*** %1 Ip: %2</source>
        <translation>*** %1 IP : %2</translation>
    </message>
    <message>
        <source>*** User is on Instance %1</source>
        <translation>*** Utilisateur sur la connexion %1</translation>
    </message>
    <message>
        <source>*** Cannot mute computer player</source>
        <translation>*** Impossible de rendre muet un joueur ordinateur</translation>
    </message>
    <message>
        <source>Attemping to ReSynch player with server...</source>
        <translation>Resynchronisation du joueur avec la table...</translation>
    </message>
    <message>
        <source>### %1 has joined the game.</source>
        <translation>### %1 a rejoint la partie.</translation>
    </message>
    <message>
        <source>&amp;&amp;&amp; Port %1 needs administrator rights, so this table is hosted on port %2: others join at %3.</source>
        <translation>&amp;&amp;&amp; Le port %1 exige les droits d’administrateur : cette table est donc ouverte sur le port %2, les autres la rejoignent à %3.</translation>
    </message>
    <message>
        <source>&amp;&amp;&amp; Port %1 needs administrator rights and no port from %2 on is free, so nobody else can join this table. Choose a free port in Options (or type /PORTCHANGE and a port), exit host mode and host again to let others join.</source>
        <translation>&amp;&amp;&amp; Le port %1 exige les droits d’administrateur et aucun port à partir de %2 n’est libre : personne d’autre ne peut rejoindre cette table. Choisissez un port libre dans les Options (ou tapez /PORTCHANGE suivi d’un port), quittez le mode hôte et ouvrez à nouveau la table pour que d’autres la rejoignent.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Open host mode at start.</source>
        <translation>Ouvrir une table au démarrage.</translation>
    </message>
    <message>
        <source>Join the table at ADDRESS[:PORT] at start.</source>
        <translation>Rejoindre au démarrage la table à ADRESSE[:PORT].</translation>
    </message>
    <message>
        <source>Play as NAME in this run.</source>
        <translation>Jouer sous le nom NOM pendant cette session.</translation>
    </message>
    <message>
        <source>The table port of this run (1..65535).</source>
        <translation>Le port de table de cette session (1..65535).</translation>
    </message>
    <message>
        <source>A house rule of the games this run hosts, as trumbello-sim names it (repeatable).</source>
        <translation>Une règle maison des parties de cette session, nommée comme dans trumbello-sim (répétable).</translation>
    </message>
    <message>
        <source>The computer plays the local seat, house rules are taken as confirmed, notices close by themselves, and the program ends when the game is over.</source>
        <translation>L’ordinateur joue la place locale, les règles maison sont tenues pour confirmées, les avis se ferment d’eux-mêmes et le programme s’arrête à la fin de la partie.</translation>
    </message>
    <message>
        <source>With --host: start the game once N people have joined.</source>
        <translation>Avec --host : lancer la partie dès que N personnes ont rejoint la table.</translation>
    </message>
    <message>
        <source>Type each line of the standard input into the table&apos;s chat entry, as if entered there (commands such as /HIDE included).</source>
        <translation>Saisir chaque ligne de l’entrée standard dans la zone de discussion de la table, comme si elle y avait été tapée (commandes comme /HIDE comprises).</translation>
    </message>
    <message>
        <source>Open the lobby at start, on the IRC server at SERVER[:PORT] (port 6667 when none is given), or over TLS at ircs://SERVER[:PORT] (port 6697 when none is given).</source>
        <translation>Ouvrir le salon au démarrage, sur le serveur IRC SERVEUR[:PORT] (port 6667 si aucun n’est donné), ou en TLS à ircs://SERVEUR[:PORT] (port 6697 si aucun n’est donné).</translation>
    </message>
    <message>
        <source>Do not ask the router to forward the table port (UPnP, NAT-PMP) in this run.</source>
        <translation>Ne pas demander au routeur de rediriger le port de table (UPnP, NAT-PMP) pendant cette session.</translation>
    </message>
    <message>
        <source>The game speed of this run: Slow, Normal, Fast or Instant (Fast with --auto-play unless given).</source>
        <translation>La vitesse de jeu de cette session : Slow, Normal, Fast ou Instant (Fast avec --auto-play si rien n’est donné).</translation>
    </message>
    <message>
        <source>--speed wants Slow, Normal, Fast or Instant</source>
        <translation>--speed attend Slow, Normal, Fast ou Instant</translation>
    </message>
    <message>
        <source>--connect wants ADDRESS[:PORT]</source>
        <translation>--connect attend ADRESSE[:PORT]</translation>
    </message>
    <message>
        <source>an invitation and --connect exclude each other</source>
        <translation>une invitation et --connect s’excluent</translation>
    </message>
    <message>
        <source>--host and --connect exclude each other</source>
        <translation>--host et --connect s’excluent</translation>
    </message>
    <message>
        <source>--port wants a port number from 1 to 65535</source>
        <translation>--port attend un numéro de port de 1 à 65535</translation>
    </message>
    <message>
        <source>--start-when needs --host</source>
        <translation>--start-when demande --host</translation>
    </message>
    <message>
        <source>--start-when wants a number of people from 1 to 19</source>
        <translation>--start-when attend un nombre de personnes de 1 à 19</translation>
    </message>
    <message>
        <source>--lobby wants SERVER[:PORT] or ircs://SERVER[:PORT]</source>
        <translation>--lobby attend SERVEUR[:PORT] ou ircs://SERVEUR[:PORT]</translation>
    </message>
    <message>
        <source>Four-handed Spades: play, host a table or join one.</source>
        <translation>Spades à quatre : jouer, ouvrir une table ou en rejoindre une.</translation>
    </message>
    <message>
        <source>A trumbello://ADDRESS:PORT invitation: join that table.</source>
        <translation>Une invitation trumbello://ADRESSE:PORT : rejoindre cette table.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>
Try &apos;trumbello --help&apos;.
</source>
        <translation>
Essayez « trumbello --help ».
</translation>
    </message>
    <message>
        <source>trumbello: no display to show the table on (DISPLAY and WAYLAND_DISPLAY are not set).
</source>
        <translation>trumbello : aucun écran où afficher la table (DISPLAY et WAYLAND_DISPLAY ne sont pas définis).
</translation>
    </message>
    <message>
        <source>--rule wants Name=Value, not &apos;%1&apos;</source>
        <translation>--rule attend Nom=Valeur, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no house rule is called &apos;%1&apos;</source>
        <translation>aucune règle maison ne s&apos;appelle &apos;%1&apos;</translation>
    </message>
    <message>
        <source>house rule %1 cannot be &apos;%2&apos;</source>
        <translation>la règle maison %1 ne peut pas valoir &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>FirstNickname</name>
    <message>
        <source>Your Nickname</source>
        <translation>Votre pseudo</translation>
    </message>
    <message>
        <source>The name other players see at the table and in the lobby (up to 8 letters):</source>
        <translation>Le nom que les autres joueurs voient à la table et dans le salon (8 lettres au plus) :</translation>
    </message>
</context>
<context>
    <name>Lobby</name>
    <message>
        <source>Highlight a game and hold down your right mouse button for game information...</source>
        <translation>Sélectionnez une partie et maintenez le bouton droit de la souris pour voir ses informations...</translation>
    </message>
    <message>
        <source>Useful online help is available by hitting F1 at any time...</source>
        <translation>Une aide est disponible à tout moment avec F1...</translation>
    </message>
    <message>
        <source>Names following the table name on game list indicate who is in that game...</source>
        <translation>Les noms qui suivent une table dans la liste indiquent qui y joue...</translation>
    </message>
    <message>
        <source>To join a game highlight the game at the top and click the JOIN button...</source>
        <translation>Pour rejoindre une partie, sélectionnez-la en haut et cliquez sur « Rejoindre »...</translation>
    </message>
    <message>
        <source>There is no charge for this service, enjoy it all you want for free!</source>
        <translation>Ce service est gratuit : profitez-en autant que vous voulez !</translation>
    </message>
    <message>
        <source>Disruptive behavior here is not tolerated and will result in an immediate ban.</source>
        <translation>Les comportements perturbateurs ne sont pas tolérés et entraînent une exclusion immédiate.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Connected (Backup)</source>
        <translation>Connecté (secours)</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Error Connecting to The Raravi Vera: %1</source>
        <translation>Erreur de connexion à The Raravi Vera : %1</translation>
    </message>
    <message>
        <source>Disconnected from The Raravi Vera.</source>
        <translation>Déconnecté de The Raravi Vera.</translation>
    </message>
    <message>
        <source>The nickname you have selected is already in use.  Please select another in the OPTIONS sections and try again.</source>
        <translation>Le pseudo choisi est déjà utilisé.  Choisissez-en un autre dans les OPTIONS et réessayez.</translation>
    </message>
    <message>
        <source>Login successful,  welcome to %1!</source>
        <translation>Connexion réussie,  bienvenue dans %1 !</translation>
    </message>
    <message>
        <source>Partners: ON</source>
        <translation>Équipes : OUI</translation>
    </message>
    <message>
        <source>Partners: OFF</source>
        <translation>Équipes : NON</translation>
    </message>
    <message>
        <source>Sandbags : ON</source>
        <translation>Surlevées : OUI</translation>
    </message>
    <message>
        <source>Sandbags : OFF</source>
        <translation>Surlevées : NON</translation>
    </message>
    <message>
        <source>Passing: ON</source>
        <translation>Échange : OUI</translation>
    </message>
    <message>
        <source>Passing: OFF</source>
        <translation>Échange : NON</translation>
    </message>
    <message>
        <source>Jokers: ON</source>
        <translation>Jokers : OUI</translation>
    </message>
    <message>
        <source>Jokers: OFF</source>
        <translation>Jokers : NON</translation>
    </message>
    <message>
        <source>*** %1(%2) changes topic to %3</source>
        <translation>*** %1(%2) change le sujet en %3</translation>
    </message>
    <message>
        <source>*** %1 is now known as %2</source>
        <translation>*** %1 s&apos;appelle désormais %2</translation>
    </message>
    <message>
        <source>[-Enter-] %1</source>
        <translation>[-Arrivée-] %1</translation>
    </message>
    <message>
        <source>[-Exit-] %1</source>
        <translation>[-Départ-] %1</translation>
    </message>
    <message>
        <source>*** %1 has removed %2 from the channel.</source>
        <translation>*** %1 a retiré %2 du salon.</translation>
    </message>
    <message>
        <source>*** %1 sets mode %2</source>
        <translation>*** %1 règle le mode %2</translation>
    </message>
    <message>
        <source>*** NOTICE (%1) %2</source>
        <translation>*** AVIS (%1) %2</translation>
    </message>
    <message>
        <source>*** NOTICE (%1)  %2</source>
        <translation>*** AVIS (%1)  %2</translation>
    </message>
    <message>
        <source>Notice: The nickname you are using is already registered to another user.  Please disconnect, select a new nickname and reconnect.  You will be disconnected in 60 seconds if you do not disconnect manually.</source>
        <translation>Avis : le pseudo que vous utilisez est déjà enregistré par un autre utilisateur.  Déconnectez-vous, choisissez un nouveau pseudo et reconnectez-vous.  Sans déconnexion de votre part, vous serez déconnecté dans 60 secondes.</translation>
    </message>
    <message>
        <source>[-NewGame-] %1</source>
        <translation>[-NouvellePartie-] %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Instantanée</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation>Anthracite</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Green Grass</source>
        <translation>Vert gazon</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavande</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Colorful</source>
        <translation>Coloré</translation>
    </message>
    <message>
        <source>The table port stored in the settings, &quot;%1&quot;, is not a port number from 1 to 65535, so tables are hosted on port %2. Choose the port in Options.</source>
        <translation>Le port de table enregistré dans les réglages, « %1 », n’est pas un numéro de port de 1 à 65535 : les tables sont donc ouvertes sur le port %2. Choisissez le port dans les Options.</translation>
    </message>
</context>
<context>
    <name>PlayFeedback</name>
    <message>
        <source>face-down card</source>
        <translation>carte face cachée</translation>
    </message>
    <message>
        <source>bidding</source>
        <translation>annonce</translation>
    </message>
    <message>
        <source>passing</source>
        <translation>passe</translation>
    </message>
    <message>
        <source>club</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valet</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>little joker</source>
        <translation>petit joker</translation>
    </message>
    <message>
        <source>big joker</source>
        <translation>grand joker</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name for screen readers: %1 the rank, %2 the suit (&quot;queen of hearts&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Spades have not been broken</source>
        <translation>Le pique n’est pas encore ouvert</translation>
    </message>
    <message>
        <source>Follow suit: you hold a %1</source>
        <translation>Fournissez : vous avez du %1</translation>
    </message>
    <message>
        <source>Choose 1 card to pass</source>
        <translation>Choisissez 1 carte à passer</translation>
    </message>
    <message>
        <source>Choose %1 cards to pass</source>
        <translation>Choisissez %1 cartes à passer</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Do you want to connect to The Raravi Vera where
you can look for other players to play on the Internet?</source>
        <translation>Voulez-vous entrer dans The Raravi Vera, où vous
trouverez d’autres joueurs sur Internet ?</translation>
    </message>
    <message>
        <source>Resume the game in progress?</source>
        <translation>Reprendre la partie en cours ?</translation>
    </message>
    <message>
        <source>Are you sure you want to bid %1?</source>
        <translation>Voulez-vous vraiment annoncer %1 ?</translation>
    </message>
    <message>
        <source>Re-starting will end this game, are you sure you want to do this?</source>
        <translation>Recommencer mettra fin à cette partie. Voulez-vous vraiment le faire ?</translation>
    </message>
    <message>
        <source>Exiting Host Mode will end this game and disconnect all players.  Are you sure you want to do this?</source>
        <translation>Fermer la table mettra fin à cette partie et déconnectera tous les joueurs.  Voulez-vous vraiment le faire ?</translation>
    </message>
    <message>
        <source>%1 is back. Give %1 the seat again?</source>
        <translation>%1 est de retour. Rendre sa place à %1 ?</translation>
    </message>
    <message>
        <source>You are currently connected to a game and to The Raravi Vera.  Closing this application will disconnect you from both the game and The Raravi Vera.  Are you sure you want to exit?</source>
        <translation>Vous êtes connecté à une partie et à The Raravi Vera.  Fermer le programme vous déconnectera de la partie et de The Raravi Vera.  Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>You are currently hosting a game and are connected to The Raravi Vera.  Closing will terminate this game and disconnect you from The Raravi Vera.  Are you sure you want to exit?</source>
        <translation>Vous tenez une table et êtes connecté à The Raravi Vera.  Fermer mettra fin à cette partie et vous déconnectera de The Raravi Vera.  Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>You are currently connected to a game, closing this application will disconnect you from it.  Are you sure you want to exit?</source>
        <translation>Vous êtes connecté à une partie ; fermer le programme vous en déconnectera.  Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>You are currently hosting a game.  Closing this will terminate this game and disconnect any players that have joined your table.  Are you sure you want to exit?</source>
        <translation>Vous tenez une table.  Fermer mettra fin à cette partie et déconnectera les joueurs qui ont rejoint votre table.  Voulez-vous vraiment quitter ?</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>The saved game %1 could not be read (%2), so a new game starts.</source>
        <translation>La partie enregistrée %1 n’a pas pu être lue (%2) : une nouvelle partie commence.</translation>
    </message>
    <message>
        <source>The file was kept as %1.</source>
        <translation>Le fichier a été conservé sous %1.</translation>
    </message>
    <message>
        <source>It could not be moved aside and stays where it is.</source>
        <translation>Il n’a pas pu être mis de côté et reste à sa place.</translation>
    </message>
    <message>
        <source>it ends before &quot;%1&quot;</source>
        <translation>il s’arrête avant « %1 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was expected in line %2</source>
        <translation>« %1 » était attendu à la ligne %2</translation>
    </message>
    <message>
        <source>the values of &quot;%1&quot; are wrong</source>
        <translation>les valeurs de « %1 » sont fausses</translation>
    </message>
    <message>
        <source>the text of &quot;%1&quot; is damaged</source>
        <translation>le texte de « %1 » est endommagé</translation>
    </message>
    <message>
        <source>the record of a hand is damaged</source>
        <translation>l’enregistrement d’une donne est endommagé</translation>
    </message>
    <message>
        <source>the random generator&apos;s state is damaged</source>
        <translation>l’état du générateur aléatoire est endommagé</translation>
    </message>
    <message>
        <source>it goes on after its end</source>
        <translation>il continue après sa fin</translation>
    </message>
    <message>
        <source>a seat&apos;s kind is unknown</source>
        <translation>le type d’une place est inconnu</translation>
    </message>
    <message>
        <source>a seat&apos;s name is damaged</source>
        <translation>le nom d’une place est endommagé</translation>
    </message>
    <message>
        <source>a bid is damaged</source>
        <translation>une annonce est endommagée</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop grand</translation>
    </message>
    <message>
        <source>the file is cut off</source>
        <translation>le fichier est tronqué</translation>
    </message>
    <message>
        <source>it is no saved game</source>
        <translation>ce n’est pas une partie enregistrée</translation>
    </message>
    <message>
        <source>it was saved in another format (%1)</source>
        <translation>il a été enregistré dans un autre format (%1)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings file %1 could not be read (%2), so the default settings are used.</source>
        <translation>Le fichier de réglages %1 n’a pas pu être lu (%2) : les réglages par défaut sont utilisés.</translation>
    </message>
    <message>
        <source>The file was kept as %1.</source>
        <translation>Le fichier a été conservé sous %1.</translation>
    </message>
    <message>
        <source>It could not be moved aside, so no setting is saved until it is mended or removed.</source>
        <translation>Il n’a pas pu être mis de côté : aucun réglage n’est enregistré tant qu’il n’est pas réparé ou supprimé.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Four-handed Spades</source>
        <translation>Spades à quatre</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Re-Start</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pass %1 Across</source>
        <translation>Passer %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>AutoPlay</source>
        <translation>Jeu auto</translation>
    </message>
    <message>
        <source>You can only host one Trumbello game at a time.</source>
        <translation>Vous ne pouvez tenir qu’une seule table Trumbello à la fois.</translation>
    </message>
    <message>
        <source>Players outside your network can join only if you forward TCP port %1 to %2 on your router.</source>
        <translation>Les joueurs hors de votre réseau ne peuvent rejoindre que si vous redirigez le port TCP %1 vers %2 sur votre routeur.</translation>
    </message>
    <message>
        <source>Your router did not open the port. Players outside your network can join only if you forward TCP port %1 to %2 on your router.</source>
        <translation>Votre routeur n’a pas ouvert le port. Les joueurs hors de votre réseau ne peuvent rejoindre que si vous redirigez le port TCP %1 vers %2 sur votre routeur.</translation>
    </message>
    <message>
        <source>Players on the internet can join at %1:%2 (the port is open on your router).</source>
        <translation>Les joueurs sur Internet peuvent rejoindre à %1:%2 (le port est ouvert sur votre routeur).</translation>
    </message>
    <message>
        <source>Your router&apos;s outside address %1 is not public (your provider shares it). Players outside cannot reach this table over IPv4.</source>
        <translation>L’adresse extérieure %1 de votre routeur n’est pas publique (votre fournisseur la partage). Les joueurs de l’extérieur ne peuvent pas joindre cette table en IPv4.</translation>
    </message>
</context>
<context>
    <name>trumbello::AboutBox</name>
    <message>
        <source>Trumbello Version %1
Four-handed Spades for the Linux desktop</source>
        <translation>Trumbello version %1
Spades à quatre pour le bureau Linux</translation>
    </message>
    <message>
        <source>Help: press F1 at the table
News: File &gt; Trumbello News (Ctrl+W)</source>
        <translation>Aide : F1 à la table
Nouveautés : Fichier &gt; Nouveautés (Ctrl+W)</translation>
    </message>
</context>
<context>
    <name>trumbello::BidPanel</name>
    <message>
        <source>Number of tricks to bid</source>
        <translation>Nombre de plis annoncés</translation>
    </message>
    <message>
        <source>&amp;Bid</source>
        <translation>&amp;Annoncer</translation>
    </message>
    <message>
        <source>Show Cards</source>
        <translation>Voir les cartes</translation>
    </message>
</context>
<context>
    <name>trumbello::ButtonRow</name>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Scores</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>AutoPlay</source>
        <translation>Jeu auto</translation>
    </message>
</context>
<context>
    <name>trumbello::ChatArea</name>
    <message>
        <source>Table chat</source>
        <translation>Discussion de la table</translation>
    </message>
    <message>
        <source>Chat message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>People at the table</source>
        <translation>Personnes à la table</translation>
    </message>
</context>
<context>
    <name>trumbello::FormMain</name>
    <message>
        <source>Status line</source>
        <translation>Ligne d’état</translation>
    </message>
    <message>
        <source>No hand of this game has been played to its end yet</source>
        <translation>Aucune donne de cette partie n’a encore été jouée jusqu’au bout</translation>
    </message>
</context>
<context>
    <name>trumbello::GameSettingsWindow</name>
    <message>
        <source>Allow Blind Nil</source>
        <translation>Autoriser Blind Nil</translation>
    </message>
    <message>
        <source>Allow Blind 5</source>
        <translation>Autoriser Blind 5</translation>
    </message>
    <message>
        <source>Allow Blind 6</source>
        <translation>Autoriser Blind 6</translation>
    </message>
    <message>
        <source>Allow 1 Bids</source>
        <translation>Autoriser les annonces de 1</translation>
    </message>
    <message>
        <source>Allow Blind Moon</source>
        <translation>Autoriser Blind Moon</translation>
    </message>
    <message>
        <source>Allow Shoot Moon</source>
        <translation>Autoriser Shoot Moon</translation>
    </message>
    <message>
        <source>Allow 10 for 200</source>
        <translation>Autoriser 10 pour 200</translation>
    </message>
    <message>
        <source>Allow Bids of Zero</source>
        <translation>Autoriser les annonces de 0</translation>
    </message>
    <message>
        <source>Use Jokers</source>
        <translation>Jouer avec les jokers</translation>
    </message>
    <message>
        <source>High Bidder Leads</source>
        <translation>La plus forte annonce entame</translation>
    </message>
    <message>
        <source>Play with Partners</source>
        <translation>Jouer en équipes</translation>
    </message>
    <message>
        <source>Sandbag Penalty On</source>
        <translation>Pénalité de surlevées</translation>
    </message>
    <message>
        <source>%1 bags cost %2</source>
        <translation>%1 surlevées coûtent %2</translation>
    </message>
    <message>
        <source>Count Bags Won by NIL</source>
        <translation>Compter les surlevées d’un NIL</translation>
    </message>
    <message>
        <source>Minimum Team Bid</source>
        <translation>Annonce minimale d’équipe</translation>
    </message>
    <message>
        <source>Passing Cards</source>
        <translation>Passe de cartes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Game Settings</source>
        <translation> Réglages de la partie</translation>
    </message>
    <message>
        <source>Overtrick value: %1</source>
        <translation>Valeur d’une surlevée : %1</translation>
    </message>
    <message>
        <source>Playing to %1 Points</source>
        <translation>Partie en %1 points</translation>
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
        <translation>Annonce</translation>
    </message>
    <message>
        <source>Caught</source>
        <translation>Plis</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Bonus :</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score :</translation>
    </message>
    <message>
        <source>TOTAL:</source>
        <translation>TOTAL :</translation>
    </message>
</context>
<context>
    <name>trumbello::HandReviewWindow</name>
    <message>
        <source>Big Joker</source>
        <translation>Grand joker</translation>
    </message>
    <message>
        <source>Little Joker</source>
        <translation>Petit joker</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revue</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>Donne %1</translation>
    </message>
    <message>
        <source>Trick</source>
        <translation>Pli</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Perte</translation>
    </message>
    <message>
        <source>Solving the hand…</source>
        <translation>Résolution de la donne…</translation>
    </message>
    <message>
        <source>Trick %1</source>
        <translation>Pli %1</translation>
    </message>
    <message>
        <source>bid %1</source>
        <translation>annonce %1</translation>
    </message>
    <message>
        <source>The record of this hand cannot be played through from card %1.</source>
        <translation>L’enregistrement de cette donne ne peut pas être rejoué à partir de la carte %1.</translation>
    </message>
    <message>
        <source>best: %1</source>
        <translation>mieux : %1</translation>
    </message>
    <message>
        <source>Every card is solved.</source>
        <translation>Chaque carte est résolue.</translation>
    </message>
    <message>
        <source>lost a trick</source>
        <translation>un pli perdu</translation>
    </message>
    <message>
        <source>lost %1 tricks</source>
        <translation>%1 plis perdus</translation>
    </message>
</context>
<context>
    <name>trumbello::HostOptionsWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>Expulser</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Rendre muet</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Resynch</source>
        <translation>Resynchroniser</translation>
    </message>
    <message>
        <source>Seat North</source>
        <translation>Placer au nord</translation>
    </message>
    <message>
        <source>Seat East</source>
        <translation>Placer à l’est</translation>
    </message>
    <message>
        <source>Seat West</source>
        <translation>Placer à l’ouest</translation>
    </message>
    <message>
        <source>&quot;Wake Up!&quot;</source>
        <translation>« Réveille-toi ! »</translation>
    </message>
    <message>
        <source> Host Options</source>
        <translation> Options de la table</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Copier l’invitation</translation>
    </message>
    <message>
        <source>Kicked, refused until lifted:</source>
        <translation>Expulsés, refusés jusqu’à levée :</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Lever</translation>
    </message>
</context>
<context>
    <name>trumbello::HouseRulesDialog</name>
    <message>
        <source>Allow Blind Nil</source>
        <translation>Blind Nil</translation>
    </message>
    <message>
        <source>Allow Blind 6</source>
        <translation>Blind 6</translation>
    </message>
    <message>
        <source>Allow Blind 5</source>
        <translation>Blind 5</translation>
    </message>
    <message>
        <source>Allow 1 Bids</source>
        <translation>Annonces de 1</translation>
    </message>
    <message>
        <source>Play with Partners</source>
        <translation>Jouer en équipes</translation>
    </message>
    <message>
        <source>Allow Blind Moon</source>
        <translation>Blind Moon</translation>
    </message>
    <message>
        <source>Allow Shoot Moon</source>
        <translation>Shoot Moon</translation>
    </message>
    <message>
        <source>Allow 10 for 200</source>
        <translation>10 pour 200</translation>
    </message>
    <message>
        <source>High Bidder Leads</source>
        <translation>Plus forte entame</translation>
    </message>
    <message>
        <source>Count Bags Won by NIL</source>
        <translation>Surlevées d’un NIL</translation>
    </message>
    <message>
        <source>Add Jokers to Deck</source>
        <translation>Avec les jokers</translation>
    </message>
    <message>
        <source>Allow Zero Bids (Non-Nil)</source>
        <translation>Annonce 0 (hors nil)</translation>
    </message>
    <message>
        <source> House Rules</source>
        <translation> Règles maison</translation>
    </message>
    <message>
        <source>Sandbagging On</source>
        <translation>Pénalité surlevées</translation>
    </message>
    <message>
        <source>bags cost</source>
        <translation>coûtent</translation>
    </message>
    <message>
        <source>Minimum Team Bid</source>
        <translation>Minimum d’équipe</translation>
    </message>
    <message>
        <source>Minimum Bid</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Overtrick value</source>
        <translation>Surlevée</translation>
    </message>
    <message>
        <source>Play to </source>
        <translation>En </translation>
    </message>
    <message>
        <source>Points</source>
        <translation>points</translation>
    </message>
    <message>
        <source>Allow Passing Cards</source>
        <translation>Passe de cartes</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>to Partner</source>
        <translation>en face</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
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
        <translation>Le certificat du serveur de salon %1 a changé depuis que vous lui avez fait confiance (%2).

Empreinte SHA-256 de confiance :
%3

Son empreinte SHA-256 actuelle :
%4

Faire confiance au nouveau certificat pour %1 ?</translation>
    </message>
    <message>
        <source>The certificate of the lobby server %1 could not be verified (%2).

Its SHA-256 fingerprint:
%3

Trust this certificate for %1 from now on? Say Yes only if the fingerprint is the one its owner gave you.</source>
        <translation>Le certificat du serveur de salon %1 n’a pas pu être vérifié (%2).

Son empreinte SHA-256 :
%3

Faire désormais confiance à ce certificat pour %1 ? Répondez Oui seulement si l’empreinte est celle que son propriétaire vous a donnée.</translation>
    </message>
    <message>
        <source>Searching for The Raravi Vera...</source>
        <translation>Recherche de The Raravi Vera...</translation>
    </message>
    <message>
        <source>Trying %1...</source>
        <translation>Essai de %1...</translation>
    </message>
    <message>
        <source>Could not connect to The Raravi Vera.  The server may be temporarily down or you may no longer be connected to the Internet.  Please try again.</source>
        <translation>Connexion impossible à The Raravi Vera.  Le serveur est peut-être momentanément arrêté, ou vous n’êtes plus connecté à Internet.  Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Main Raravi Vera location not answering, now trying alternative sites.</source>
        <translation>Le serveur principal de The Raravi Vera ne répond pas, essai des serveurs de secours.</translation>
    </message>
    <message>
        <source>encrypted (TLS)</source>
        <translation>chiffré (TLS)</translation>
    </message>
    <message>
        <source>not encrypted</source>
        <translation>non chiffré</translation>
    </message>
    <message>
        <source>Using the lobby server %1, %2.</source>
        <translation>Serveur de salon %1, %2.</translation>
    </message>
    <message>
        <source>The Raravi Vera has been located, attempting to log-in. </source>
        <translation>The Raravi Vera trouvé, connexion en cours. </translation>
    </message>
    <message>
        <source>The lobby server %1 was refused: its certificate could not be verified (%2). SHA-256 fingerprint: %3</source>
        <translation>Le serveur de salon %1 a été refusé : son certificat n’a pas pu être vérifié (%2). Empreinte SHA-256 : %3</translation>
    </message>
    <message>
        <source>The lobby server %1 was refused: its certificate changed since you trusted it. Trusted: %2, now: %3</source>
        <translation>Le serveur de salon %1 a été refusé : son certificat a changé depuis que vous lui avez fait confiance. De confiance : %2, actuel : %3</translation>
    </message>
    <message>
        <source>You trust the certificate %1 for %2.</source>
        <translation>Vous faites confiance au certificat %1 pour %2.</translation>
    </message>
    <message>
        <source>The lobby server sent a line too long to read; the connection is closed.</source>
        <translation>Le serveur de salon a envoyé une ligne trop longue ; la connexion est fermée.</translation>
    </message>
    <message>
        <source>Trying to reconnect to The Raravi Vera...</source>
        <translation>Nouvelle tentative de connexion à The Raravi Vera...</translation>
    </message>
    <message>
        <source>Still searching for The Raravi Vera: nothing was sent.</source>
        <translation>Recherche de The Raravi Vera en cours : rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>Your table is not listed: nobody else can join it (the table&apos;s chat says why).</source>
        <translation>Votre table n’est pas dans la liste : personne d’autre ne peut la rejoindre (la discussion de la table dit pourquoi).</translation>
    </message>
    <message>
        <source>Connection to The Raravi Vera has been lost.</source>
        <translation>La connexion à The Raravi Vera a été perdue.</translation>
    </message>
</context>
<context>
    <name>trumbello::LobbyServersDialog</name>
    <message>
        <source>Main server:</source>
        <translation>Serveur principal :</translation>
    </message>
    <message>
        <source>First alternate:</source>
        <translation>Premier secours :</translation>
    </message>
    <message>
        <source>Second alternate:</source>
        <translation>Deuxième secours :</translation>
    </message>
    <message>
        <source>Third alternate:</source>
        <translation>Troisième secours :</translation>
    </message>
    <message>
        <source>Lobby Servers</source>
        <translation>Serveurs du salon</translation>
    </message>
    <message>
        <source>Servers are tried in this order. HOST or HOST:PORT; a secure server is reached over TLS (port 6697 unless given).</source>
        <translation>Les serveurs sont essayés dans cet ordre. HÔTE ou HÔTE:PORT ; un serveur sécurisé est joint en TLS (port 6697 si aucun n’est donné).</translation>
    </message>
    <message>
        <source>Secure (TLS)</source>
        <translation>Sécurisé (TLS)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a server this box can read: write HOST or HOST:PORT.</source>
        <translation>%1 « %2 » n’est pas un serveur que ce champ sait lire : écrivez HÔTE ou HÔTE:PORT.</translation>
    </message>
</context>
<context>
    <name>trumbello::LobbyWindow</name>
    <message>
        <source>Host Game</source>
        <translation>Ouvrir table</translation>
    </message>
    <message>
        <source>Exit Host</source>
        <translation>Fermer table</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Connect to The Raravi Vera</source>
        <translation>Se &amp;connecter à The Raravi Vera</translation>
    </message>
    <message>
        <source>&amp;Disconnect from The Raravi Vera</source>
        <translation>Se &amp;déconnecter de The Raravi Vera</translation>
    </message>
    <message>
        <source>&amp;Servers...</source>
        <translation>&amp;Serveurs...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>You are currently hosting game.  First exit host mode before joining another player&apos;s table.</source>
        <translation>Vous tenez une table.  Fermez-la avant de rejoindre la table d’un autre joueur.</translation>
    </message>
    <message>
        <source>You are currently at a table.  First disconnect from the table you are on before joining another.</source>
        <translation>Vous êtes à une table.  Déconnectez-vous de celle-ci avant d’en rejoindre une autre.</translation>
    </message>
    <message>
        <source>You cannot connect to yourself.</source>
        <translation>Vous ne pouvez pas vous connecter à vous-même.</translation>
    </message>
    <message>
        <source>Exiting The Raravi Vera will remove your game from the available games listing for others to join.  Are you sure you want to do this?</source>
        <translation>Quitter The Raravi Vera retirera votre table de la liste où les autres la trouvent.  Voulez-vous vraiment le faire ?</translation>
    </message>
    <message>
        <source>You are currently connected to The Raravi Vera, are you sure you want to exit?</source>
        <translation>Vous êtes connecté à The Raravi Vera. Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>*** You are now hosting a game.  Players may join your table.</source>
        <translation>*** Vous hébergez maintenant une partie.  Les joueurs peuvent rejoindre votre table.</translation>
    </message>
</context>
<context>
    <name>trumbello::NewsWindow</name>
    <message>
        <source>THIS COMPUTER</source>
        <translation>CET ORDINATEUR</translation>
    </message>
    <message>
        <source>The news page is larger than %1 MiB and is not shown.</source>
        <translation>La page des nouveautés dépasse %1 Mio et n’est pas affichée.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Attempting to Contact %1...</source>
        <translation>Connexion à %1...</translation>
    </message>
    <message>
        <source>Requesting Trumbello Document from %1</source>
        <translation>Demande du document Trumbello à %1</translation>
    </message>
    <message>
        <source>Receiving File...</source>
        <translation>Réception du fichier...</translation>
    </message>
    <message>
        <source>Document Received...</source>
        <translation>Document reçu...</translation>
    </message>
    <message>
        <source>Layout Complete...</source>
        <translation>Mise en page terminée...</translation>
    </message>
</context>
<context>
    <name>trumbello::NoticeWindow</name>
    <message>
        <source> Notice</source>
        <translation> Avis</translation>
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
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>%1 score: %2</source>
        <translation>Score %1 : %2</translation>
    </message>
    <message>
        <source>%1 Bags</source>
        <translation>%1 surlev.</translation>
    </message>
</context>
<context>
    <name>trumbello::ScoreGraph</name>
    <message>
        <source>Each side&apos;s score after each hand</source>
        <translation>Le score de chaque camp après chaque donne</translation>
    </message>
    <message>
        <source>Save as PNG...</source>
        <translation>Enregistrer en PNG...</translation>
    </message>
    <message>
        <source>Save the Score Graph</source>
        <translation>Enregistrer la courbe des scores</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Score Graph</source>
        <translation>Courbe des scores</translation>
    </message>
    <message>
        <source>The graph could not be saved as %1</source>
        <translation>La courbe n’a pas pu être enregistrée sous %1</translation>
    </message>
</context>
<context>
    <name>trumbello::ScoreSheet</name>
    <message>
        <source> Game Scores</source>
        <translation> Scores de la partie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Total Score</source>
        <translation>Score total</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>  Game Over</source>
        <translation>  Partie terminée</translation>
    </message>
    <message>
        <source>Winner!</source>
        <translation>Gagné !</translation>
    </message>
    <message>
        <source>Nice Try!</source>
        <translation>Bien essayé !</translation>
    </message>
    <message>
        <source>%1
 and 
%2</source>
        <extracomment>A team of two on the score sheet, one name a line.</extracomment>
        <translation>%1
 et 
%2</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Revue</translation>
    </message>
</context>
<context>
    <name>trumbello::SeatBoxes</name>
    <message>
        <source>South</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ouest</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>to play</source>
        <translation>à jouer</translation>
    </message>
    <message>
        <source>%1 bids %2</source>
        <translation>%1 annonce %2</translation>
    </message>
</context>
<context>
    <name>trumbello::SelectPlayersWindow</name>
    <message>
        <source>Please select the players you wish to play in this game and which team they will be playing on.  Highlight the name and click the appropriate arrow to move them to or from a team.</source>
        <translation>Choisissez les joueurs de cette partie et l’équipe de chacun.  Sélectionnez un nom et cliquez sur la flèche voulue pour le mettre dans une équipe ou l’en retirer.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Players</source>
        <translation>Choix des joueurs</translation>
    </message>
    <message>
        <source>Blue Team</source>
        <translation>Équipe bleue</translation>
    </message>
    <message>
        <source>Red Team</source>
        <translation>Équipe rouge</translation>
    </message>
</context>
<context>
    <name>trumbello::SoundsWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&quot;Nice Hand!&quot;</source>
        <translation>« Belle main ! »</translation>
    </message>
    <message>
        <source>&quot;Nice Nil!&quot;</source>
        <translation>« Beau nil ! »</translation>
    </message>
    <message>
        <source>&quot;Nice Set&quot;</source>
        <translation>« Bien chuté ! »</translation>
    </message>
    <message>
        <source>&quot;Oh No!&quot;</source>
        <translation>« Oh non ! »</translation>
    </message>
    <message>
        <source>&quot;Thank You&quot;</source>
        <translation>« Merci ! »</translation>
    </message>
    <message>
        <source> Sounds</source>
        <translation> Sons</translation>
    </message>
</context>
<context>
    <name>trumbello::SpadesOptions</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Nickname to be Known As</source>
        <translation>Pseudo sous lequel vous êtes connu</translation>
    </message>
    <message>
        <source>Leave the table and the lobby to change it.</source>
        <translation>Quittez la table et le salon pour le changer.</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Jouer les sons</translation>
    </message>
    <message>
        <source>Verify Bids</source>
        <translation>Confirmer les annonces</translation>
    </message>
    <message>
        <source>Hide Cards from Spectators</source>
        <translation>Cacher les cartes aux spectateurs</translation>
    </message>
    <message>
        <source>Disable Card Shifting</source>
        <translation>Désactiver le déplacement des cartes</translation>
    </message>
    <message>
        <source>Allow Watching</source>
        <translation>Autoriser les spectateurs</translation>
    </message>
    <message>
        <source>Card Animation</source>
        <translation>Animation des cartes</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Couleur du tapis</translation>
    </message>
    <message>
        <source>CardBack</source>
        <translation>Dos des cartes</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Computer players:</source>
        <translation>Joueurs ordinateur :</translation>
    </message>
    <message>
        <source>Open the table port on my router</source>
        <translation>Ouvrir le port de table sur mon routeur</translation>
    </message>
    <message>
        <source>Game Speed</source>
        <translation>Vitesse de jeu</translation>
    </message>
    <message>
        <source>The port your tables are hosted on; players outside your network need it open on your router. A change is used from the next table on.</source>
        <translation>Le port de vos tables ; les joueurs hors de votre réseau ont besoin qu’il soit ouvert sur votre routeur. Un changement vaut à partir de la table suivante.</translation>
    </message>
    <message>
        <source>Table port:</source>
        <translation>Port de table :</translation>
    </message>
    <message>
        <source>Card Deck</source>
        <translation>Jeu de cartes</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Used from the next start. The help pages and the news page stay in English.</source>
        <translation>Pris en compte au prochain démarrage. Les pages d’aide et la page des nouveautés restent en anglais.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>In use now: port %1</source>
        <translation>En service : port %1</translation>
    </message>
</context>
<context>
    <name>trumbello::SpectatorEye</name>
    <message>
        <source>No spectators.</source>
        <translation>Aucun spectateur.</translation>
    </message>
</context>
<context>
    <name>trumbello::StatisticsWindow</name>
    <message>
        <source> Statistics</source>
        <translation> Statistiques</translation>
    </message>
    <message>
        <source>Games with partners:</source>
        <translation>Parties en équipes :</translation>
    </message>
    <message>
        <source>Won with partners:</source>
        <translation>Gagnées en équipes :</translation>
    </message>
    <message>
        <source>Games without partners:</source>
        <translation>Parties en solo :</translation>
    </message>
    <message>
        <source>Won without partners:</source>
        <translation>Gagnées en solo :</translation>
    </message>
    <message>
        <source>Best final score:</source>
        <translation>Meilleur score final :</translation>
    </message>
    <message>
        <source>Worst final score:</source>
        <translation>Pire score final :</translation>
    </message>
    <message>
        <source>Nils made:</source>
        <translation>Nils réussis :</translation>
    </message>
    <message>
        <source>Blind nils made:</source>
        <translation>Blind nils réussis :</translation>
    </message>
    <message>
        <source>Bags taken:</source>
        <translation>Surlevées prises :</translation>
    </message>
    <message>
        <source>Games with undo (not above):</source>
        <translation>Parties avec annulation (hors du compte) :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Forget every game counted so far and start the statistics anew?</source>
        <translation>Oublier toutes les parties comptées et repartir de zéro ?</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Remettre à zéro</translation>
    </message>
</context>
<context>
    <name>trumbello::TableMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Trumbello News</source>
        <translation>&amp;Nouveautés</translation>
    </message>
    <message>
        <source>&amp;View Game Settings</source>
        <translation>&amp;Voir les réglages de la partie</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Multiplayer</source>
        <translation>&amp;Multijoueur</translation>
    </message>
    <message>
        <source>&amp;Connect to a Host</source>
        <translation>Se &amp;connecter à une table</translation>
    </message>
    <message>
        <source>&amp;Disconnect from a Host</source>
        <translation>Se &amp;déconnecter de la table</translation>
    </message>
    <message>
        <source>&amp;Exit Host Mode</source>
        <translation>&amp;Fermer la table</translation>
    </message>
    <message>
        <source>&amp;Host Spades Game</source>
        <translation>&amp;Ouvrir une table de Spades</translation>
    </message>
    <message>
        <source>Copy &amp;Invitation</source>
        <translation>Copier l’&amp;invitation</translation>
    </message>
    <message>
        <source>&amp;Join The Raravi Vera</source>
        <translation>&amp;Entrer dans The Raravi Vera</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Claim</source>
        <translation>&amp;Réclamer</translation>
    </message>
    <message>
        <source>&amp;Review Hands</source>
        <translation>Re&amp;voir les donnes</translation>
    </message>
</context>
<context>
    <name>trumbello::TableReachability</name>
    <message>
        <source>Asking your router to open TCP port %1...</source>
        <translation>Demande au routeur d’ouvrir le port TCP %1...</translation>
    </message>
    <message>
        <source> How: Help, Hosting and joining a table, Hosting from home.</source>
        <translation> Comment : Aide, Ouvrir et rejoindre une table, Ouvrir une table depuis chez soi.</translation>
    </message>
</context>
<context>
    <name>trumbello::TableServer</name>
    <message>
        <source> Trumbello: Hosting at %1</source>
        <translation> Trumbello : table ouverte à %1</translation>
    </message>
</context>
<context>
    <name>trumbello::TableSession</name>
    <message>
        <source>Nothing to undo</source>
        <translation>Rien à annuler</translation>
    </message>
    <message>
        <source>The game could not be saved in %1</source>
        <translation>La partie n’a pas pu être enregistrée dans %1</translation>
    </message>
    <message>
        <source>No hint until the next hand: cards were played before you joined</source>
        <translation>Pas de conseil avant la prochaine donne : des cartes ont été jouées avant votre arrivée</translation>
    </message>
    <message>
        <source>Invitation copied: %1</source>
        <translation>Invitation copiée : %1</translation>
    </message>
    <message>
        <source>Connect To Spades Host</source>
        <translation>Se connecter à une table de Spades</translation>
    </message>
    <message>
        <source>Address (and :port if not 702)</source>
        <translation>Adresse (et :port si ce n’est pas 702)</translation>
    </message>
    <message>
        <source>Claim when it is your turn to play a card at a table of computer players</source>
        <translation>Réclamez quand c’est à vous de jouer une carte à une table de joueurs ordinateur</translation>
    </message>
    <message>
        <source>Working out the rest of the hand…</source>
        <translation>Calcul de la fin de la donne…</translation>
    </message>
    <message>
        <source>Claim refused: a defence makes you take a trick and sets your nil</source>
        <translation>Refusé : une défense vous fait prendre un pli et votre nul chute</translation>
    </message>
    <message>
        <source>Claim refused: a defence makes your partner take a trick and sets the nil</source>
        <translation>Refusé : une défense fait prendre un pli à votre partenaire et son nul chute</translation>
    </message>
    <message>
        <source>There is no hand to claim</source>
        <translation>Il n’y a pas de donne à réclamer</translation>
    </message>
    <message>
        <source>Claim accepted: the rest of the hand is played out</source>
        <translation>Accepté : la fin de la donne est jouée</translation>
    </message>
    <message>
        <source>Claim refused: a defence sets you by one trick</source>
        <translation>Refusé : une défense vous fait chuter d’un pli</translation>
    </message>
    <message>
        <source>Claim refused: a defence sets you by %1 tricks</source>
        <translation>Refusé : une défense vous fait chuter de %1 plis</translation>
    </message>
    <message>
        <source>Claim refused: best play takes one trick more than your bid allows</source>
        <translation>Refusé : le meilleur jeu vous fait prendre un pli de plus que votre annonce ne le permet</translation>
    </message>
    <message>
        <source>Claim refused: best play takes %1 tricks more than your bid allows</source>
        <translation>Refusé : le meilleur jeu vous fait prendre %1 plis de plus que votre annonce ne le permet</translation>
    </message>
</context>
<context>
    <name>trumbello::TrickArea</name>
    <message>
        <source>Your card</source>
        <translation>Votre carte</translation>
    </message>
    <message>
        <source>North&apos;s card</source>
        <translation>Carte du nord</translation>
    </message>
    <message>
        <source>West&apos;s card</source>
        <translation>Carte de l’ouest</translation>
    </message>
    <message>
        <source>East&apos;s card</source>
        <translation>Carte de l’est</translation>
    </message>
    <message>
        <source>Last Trick</source>
        <translation>Dernier pli</translation>
    </message>
    <message>
        <source>led</source>
        <translation>entame</translation>
    </message>
    <message>
        <source>won</source>
        <translation>remporte</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fini</translation>
    </message>
</context>
</TS>
