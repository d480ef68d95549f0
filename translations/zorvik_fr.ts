<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: zorvik [--calm] [--speed X] [--sound]
A small maze game: collect the gems, reach the door.

  --calm     calm display: when the hero dies, the walls change colour at most three
             times a second on screen instead of ten; the game itself runs as ever.
             It is also on while the desktop asks for reduced motion or no animations,
             as read from the desktop portal (reduced-motion, GNOME&apos;s enable-animations),
             GNOME&apos;s dconf settings (org.gnome.desktop.interface enable-animations false),
             KDE&apos;s kdeglobals (AnimationDurationFactor=0 in [KDE]) or GTK&apos;s
             settings.ini (gtk-enable-animations=false in gtk-3.0 or gtk-4.0); a change
             made while the game runs counts from the next colour change.
  --speed X  the game runs at X times its speed, X from 0.25 to 1 (e.g. 0.5: half
             speed); on a level window, minus and plus step it by 0.25 while playing.
  --sound    sound that tells where things are: each Googa and sliding wall is heard
             from where the hero stands (left or right, higher above, lower below,
             quieter further off), and a step, a gem, the door, a death and a level
             finished each have a sound. It is also on while a screen reader or other
             assistive technology is listening; S on a level window turns it on or off.
  -h, --help show this help and exit

On a level window, P or Pause pauses the game and H speaks the keys for playing by ear.
</source>
        <translation>Utilisation&#xa0;: zorvik [--calm] [--speed X] [--sound]
Un petit jeu de labyrinthe&#xa0;: ramassez les gemmes, atteignez la porte.

  --calm     affichage calme&#xa0;: quand le héros meurt, les murs changent de couleur
             au plus trois fois par seconde à l’écran au lieu de dix&#xa0;; le jeu
             lui-même tourne comme toujours. Il est aussi actif tant que le bureau
             demande moins de mouvement ou pas d’animations, d’après le portail du
             bureau (reduced-motion, enable-animations de GNOME), les réglages dconf
             de GNOME (org.gnome.desktop.interface enable-animations false), le
             kdeglobals de KDE (AnimationDurationFactor=0 dans [KDE]) ou le
             settings.ini de GTK (gtk-enable-animations=false dans gtk-3.0 ou
             gtk-4.0)&#xa0;; un changement en cours de partie compte dès le changement
             de couleur suivant.
  --speed X  le jeu tourne à X fois sa vitesse, X de 0.25 à 1 (par ex. 0.5&#xa0;:
             demi-vitesse)&#xa0;; dans une fenêtre de niveau, moins et plus la changent
             par pas de 0.25 en cours de partie.
  --sound    des sons qui disent où sont les choses&#xa0;: chaque Googa et chaque mur
             coulissant s’entend depuis la place du héros (à gauche ou à droite, plus
             aigu au-dessus, plus grave en dessous, plus faible au loin), et un pas,
             une gemme, la porte, une mort et un niveau terminé ont chacun un son. Il
             est aussi actif tant qu’un lecteur d’écran ou une autre aide technique
             écoute&#xa0;; S dans une fenêtre de niveau l’active ou le coupe.
  -h, --help afficher cette aide et quitter

Dans une fenêtre de niveau, P ou Pause met le jeu en pause et H énonce les touches
pour jouer à l’oreille.
</translation>
    </message>
    <message>
        <source>Try &apos;zorvik --help&apos;.</source>
        <translation>Essayez «&#xa0;zorvik --help&#xa0;».</translation>
    </message>
    <message>
        <source>option &apos;--speed&apos; needs a number from 0.25 to 1</source>
        <translation>l’option «&#xa0;--speed&#xa0;» demande un nombre de 0.25 à 1</translation>
    </message>
    <message>
        <source>invalid speed &apos;%1&apos;: a number from 0.25 to 1 is needed</source>
        <translation>vitesse «&#xa0;%1&#xa0;» invalide&#xa0;: il faut un nombre de 0.25 à 1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>PAUSED</source>
        <translation>PAUSE</translation>
    </message>
</context>
<context>
    <name>OwnTitleBar</name>
    <message>
        <source>Title bar</source>
        <translation>Barre de titre</translation>
    </message>
</context>
<context>
    <name>PlayerKeys</name>
    <message>
        <source>where you are</source>
        <translation>où tu es</translation>
    </message>
    <message>
        <source>all four sides</source>
        <translation>les quatre côtés</translation>
    </message>
    <message>
        <source>gems left</source>
        <translation>gemmes restantes</translation>
    </message>
    <message>
        <source>the Googas</source>
        <translation>les Googas</translation>
    </message>
    <message>
        <source>the door</source>
        <translation>la porte</translation>
    </message>
    <message>
        <source>say again</source>
        <translation>répéter</translation>
    </message>
    <message>
        <source>pause or resume</source>
        <translation>pause ou reprise</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>plus lent</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>plus vite</translation>
    </message>
    <message>
        <source>sound on or off</source>
        <translation>son activé ou coupé</translation>
    </message>
    <message>
        <source>arrows</source>
        <translation>flèches</translation>
    </message>
    <message>
        <source>while paused, read the board</source>
        <translation>en pause, lire le plateau</translation>
    </message>
    <message>
        <source>these keys</source>
        <translation>ces touches</translation>
    </message>
    <message>
        <source>8 up, 2 down, 4 left, 6 right</source>
        <translation>8 haut, 2 bas, 4 gauche, 6 droite</translation>
    </message>
    <message>
        <source>the next mover to come near you</source>
        <translation>le prochain qui s&apos;approche de toi</translation>
    </message>
</context>
<context>
    <name>RunGame</name>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a graphical desktop session.</source>
        <translation>aucun affichage trouvé (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)&#xa0;; lancez le jeu depuis une session de bureau graphique.</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;; is the X server running?</source>
        <translation>impossible d’ouvrir l’affichage X «&#xa0;%1&#xa0;»&#xa0;; le serveur X tourne-t-il&#xa0;?</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>sound is off: %1</source>
        <translation>son coupé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the sound server&apos;s client library is not installed</source>
        <translation>la bibliothèque cliente du serveur de son n&apos;est pas installée</translation>
    </message>
    <message>
        <source>the sound server&apos;s client cannot start</source>
        <translation>le client du serveur de son ne peut pas démarrer</translation>
    </message>
    <message>
        <source>the sound server does not answer</source>
        <translation>le serveur de son ne répond pas</translation>
    </message>
    <message>
        <source>the sound server went away</source>
        <translation>le serveur de son a disparu</translation>
    </message>
    <message>
        <source>the sound server refused the game</source>
        <translation>le serveur de son a refusé le jeu</translation>
    </message>
    <message>
        <source>the sound server cannot take the game&apos;s sound</source>
        <translation>le serveur de son ne peut pas recevoir le son du jeu</translation>
    </message>
    <message>
        <source>the sound server stopped the game&apos;s sound</source>
        <translation>le serveur de son a arrêté le son du jeu</translation>
    </message>
    <message>
        <source>sound is back on</source>
        <translation>le son est revenu</translation>
    </message>
    <message>
        <source>no sound server is running</source>
        <translation>aucun serveur de son ne tourne</translation>
    </message>
    <message>
        <source>the event loop is not GLib&apos;s</source>
        <translation>la boucle d&apos;événements n&apos;est pas celle de GLib</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>edge, %1</source>
        <translation>bord, %1</translation>
    </message>
    <message>
        <source>door</source>
        <translation>porte</translation>
    </message>
    <message>
        <source>gem</source>
        <translation>gemme</translation>
    </message>
    <message>
        <source>Googa</source>
        <translation>Googa</translation>
    </message>
    <message>
        <source>red door</source>
        <translation>porte rouge</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>mur</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 en haut</translation>
    </message>
    <message>
        <source>up %1</source>
        <translation>en haut %1</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 en bas</translation>
    </message>
    <message>
        <source>down %1</source>
        <translation>en bas %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 à gauche</translation>
    </message>
    <message>
        <source>left %1</source>
        <translation>à gauche %1</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 à droite</translation>
    </message>
    <message>
        <source>right %1</source>
        <translation>à droite %1</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>foncé</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>cercle</translation>
    </message>
    <message>
        <source>rounded square</source>
        <translation>carré arrondi</translation>
    </message>
    <message>
        <source>square</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>colour, shape</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>you</source>
        <translation>toi</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 up</source>
        <comment>cells</comment>
        <translation>%1 en haut</translation>
    </message>
    <message>
        <source>%1 down</source>
        <comment>cells</comment>
        <translation>%1 en bas</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>cells</comment>
        <translation>%1 à gauche</translation>
    </message>
    <message>
        <source>%1 right</source>
        <comment>cells</comment>
        <translation>%1 à droite</translation>
    </message>
    <message>
        <source>here</source>
        <translation>ici</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>gem, %1 left</source>
        <translation>gemme, encore %1</translation>
    </message>
    <message>
        <source>door shown, %1</source>
        <translation>porte visible, %1</translation>
    </message>
    <message>
        <source>caught by Googa %1</source>
        <translation>attrapé par Googa %1</translation>
    </message>
    <message>
        <source>hit by a red door</source>
        <translation>écrasé par une porte rouge</translation>
    </message>
    <message>
        <source>walked into a wall</source>
        <translation>foncé dans un mur</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>1 gem left</source>
        <translation>encore 1 gemme</translation>
    </message>
    <message>
        <source>%1 gems left</source>
        <translation>encore %1 gemmes</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Reprise</translation>
    </message>
    <message>
        <source>Speed %1</source>
        <translation>Vitesse %L1</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Sound on, connecting to the sound server</source>
        <translation>Son activé, connexion au serveur de son</translation>
    </message>
    <message>
        <source>Sound unavailable: no sound server</source>
        <translation>Pas de son&#xa0;: aucun serveur de son</translation>
    </message>
    <message>
        <source>Sound unavailable</source>
        <translation>Son indisponible</translation>
    </message>
    <message>
        <source>Googa %1: %2</source>
        <translation>Googa %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no Googas</source>
        <translation>aucun Googa</translation>
    </message>
    <message>
        <source>door: %1</source>
        <translation>porte&#xa0;: %1</translation>
    </message>
    <message>
        <source>door hidden</source>
        <translation>porte cachée</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>%1 reaches you in 1 step</source>
        <translation>%1 t&apos;atteint dans 1 pas</translation>
    </message>
    <message>
        <source>%1 reaches you in %2 steps</source>
        <translation>%1 t&apos;atteint dans %2 pas</translation>
    </message>
    <message>
        <source>%1 next to you in 1 step, from above</source>
        <translation>%1 à côté de toi dans 1 pas, par le haut</translation>
    </message>
    <message>
        <source>%1 next to you in %2 steps, from above</source>
        <translation>%1 à côté de toi dans %2 pas, par le haut</translation>
    </message>
    <message>
        <source>%1 next to you in 1 step, from below</source>
        <translation>%1 à côté de toi dans 1 pas, par le bas</translation>
    </message>
    <message>
        <source>%1 next to you in %2 steps, from below</source>
        <translation>%1 à côté de toi dans %2 pas, par le bas</translation>
    </message>
    <message>
        <source>%1 next to you in 1 step, from the left</source>
        <translation>%1 à côté de toi dans 1 pas, par la gauche</translation>
    </message>
    <message>
        <source>%1 next to you in %2 steps, from the left</source>
        <translation>%1 à côté de toi dans %2 pas, par la gauche</translation>
    </message>
    <message>
        <source>%1 next to you in 1 step, from the right</source>
        <translation>%1 à côté de toi dans 1 pas, par la droite</translation>
    </message>
    <message>
        <source>%1 next to you in %2 steps, from the right</source>
        <translation>%1 à côté de toi dans %2 pas, par la droite</translation>
    </message>
    <message>
        <source>a red door</source>
        <translation>une porte rouge</translation>
    </message>
    <message>
        <source>Googa %1</source>
        <translation>Googa %1</translation>
    </message>
    <message>
        <source>nothing near in the next step</source>
        <translation>rien de proche au prochain pas</translation>
    </message>
    <message>
        <source>nothing near in the next %1 steps</source>
        <translation>rien de proche dans les %1 prochains pas</translation>
    </message>
</context>
<context>
    <name>design</name>
    <message>
        <source>Zorvik</source>
        <translation>Zorvik</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Niveau 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Niveau 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Niveau 3</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Écran titre</translation>
    </message>
    <message>
        <source>Select level and difficulty</source>
        <translation>Choix du niveau et de la difficulté</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fin de partie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>by Team Zorvik</source>
        <translation>par Team Zorvik</translation>
    </message>
    <message>
        <source>To play Zorvik make sure <byte value="xd"/>
you have numlock on. You <byte value="xd"/>
use the num keys 8, 4, 6, 2 <byte value="xd"/>
for movement. Move around <byte value="xd"/>
and collect the purple gems <byte value="xd"/>
then go for the orange door to <byte value="xd"/>
finish a level. Don&apos;t touch <byte value="xd"/>
the walls or you will die.<byte value="xd"/>
Don&apos;t touch the red doors <byte value="xd"/>
either<byte value="xd"/>
</source>
        <translation>Pour jouer à Zorvik, active <byte value="xd"/>
le verrouillage numérique. <byte value="xd"/>
Les touches 8, 4, 6 et 2 du <byte value="xd"/>
pavé servent à bouger. <byte value="xd"/>
Ramasse les gemmes violettes <byte value="xd"/>
puis file vers la porte <byte value="xd"/>
orange pour finir le niveau. <byte value="xd"/>
Ne touche pas les murs, ou <byte value="xd"/>
tu mourras. Ne touche pas <byte value="xd"/>
non plus les portes rouges.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Back to Title</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Your Guy<byte value="xd"/>
                         <byte value="xd"/>
                     <byte value="xd"/>
Googa              <byte value="xd"/>
                         <byte value="xd"/>
                         <byte value="xd"/>
 Gem                <byte value="xd"/>
                         <byte value="xd"/>
                  <byte value="xd"/>
Door<byte value="xd"/>
                         <byte value="xd"/>
                         <byte value="xd"/>
 Wall<byte value="xd"/>
</source>
        <translation>Toi<byte value="xd"/>
                         <byte value="xd"/>
                     <byte value="xd"/>
Googa              <byte value="xd"/>
                         <byte value="xd"/>
                         <byte value="xd"/>
 Gemme              <byte value="xd"/>
                         <byte value="xd"/>
                  <byte value="xd"/>
Porte<byte value="xd"/>
                         <byte value="xd"/>
                         <byte value="xd"/>
 Mur<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>DIFFICULTY SELECT</source>
        <translation>DIFFICULTÉ</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Insane</source>
        <translation>Démentiel</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Easy!</source>
        <translation>Facile&#xa0;!</translation>
    </message>
    <message>
        <source>Moderate!</source>
        <translation>Moyen&#xa0;!</translation>
    </message>
    <message>
        <source>Hard!</source>
        <translation>Difficile&#xa0;!</translation>
    </message>
    <message>
        <source>insane!</source>
        <translation>démentiel&#xa0;!</translation>
    </message>
    <message>
        <source>LEVEL SELECT</source>
        <translation>NIVEAU</translation>
    </message>
    <message>
        <source>ZORVIK</source>
        <translation>ZORVIK</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>PERDU&#xa0;!</translation>
    </message>
    <message>
        <source>Back Luck</source>
        <translation>Dommage</translation>
    </message>
    <message>
        <source>EXIT TO TITLE</source>
        <translation>AU TITRE</translation>
    </message>
    <message>
        <source>RETRY LEVEL</source>
        <translation>REJOUER</translation>
    </message>
    <message>
        <source>EXIT GAME</source>
        <translation>QUITTER</translation>
    </message>
</context>
</TS>
