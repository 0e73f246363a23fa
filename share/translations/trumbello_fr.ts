<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
</context>
<context>
    <name>trumbello::FormMain</name>
    <message>
        <source>No hand of this game has been played to its end yet</source>
        <translation>Aucune donne de cette partie n’a encore été jouée jusqu’au bout</translation>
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
        <source>Every card is solved.</source>
        <translation>Chaque carte est résolue.</translation>
    </message>
    <message numerus="yes">
        <source>lost %n trick(s)</source>
        <translation>
            <numerusform>%n pli perdu</numerusform>
            <numerusform>%n plis perdus</numerusform>
        </translation>
    </message>
    <message>
        <source>best: %1</source>
        <translation>mieux : %1</translation>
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
        <translation>&amp;Nouveautés de Trumbello</translation>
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
    <name>trumbello::TableSession</name>
    <message>
        <source>Claim when it is your turn to play a card at a table of computer players</source>
        <translation>Réclamez quand c’est à vous de jouer une carte à une table de joueurs ordinateur</translation>
    </message>
    <message>
        <source>Working out the rest of the hand…</source>
        <translation>Calcul de la fin de la donne…</translation>
    </message>
    <message numerus="yes">
        <source>Claim refused: a defence sets you by %n trick(s)</source>
        <translation>
            <numerusform>Refusé : une défense vous fait chuter de %n pli</numerusform>
            <numerusform>Refusé : une défense vous fait chuter de %n plis</numerusform>
        </translation>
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
</context>
</TS>
