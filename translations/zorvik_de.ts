<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Aufruf: zorvik [--calm] [--speed X] [--sound]
Ein kleines Labyrinthspiel: Sammle die Juwelen, erreiche die Tür.

  --calm     ruhige Anzeige: Stirbt die Spielfigur, wechseln die Wände ihre Farbe
             höchstens dreimal statt zehnmal in der Sekunde; das Spiel selbst läuft
             wie immer. Sie ist auch an, solange der Desktop um weniger Bewegung oder
             keine Animationen bittet, gelesen aus dem Desktop-Portal (reduced-motion,
             GNOMEs enable-animations), GNOMEs dconf-Einstellungen
             (org.gnome.desktop.interface enable-animations false), KDEs kdeglobals
             (AnimationDurationFactor=0 in [KDE]) oder GTKs settings.ini
             (gtk-enable-animations=false in gtk-3.0 oder gtk-4.0); eine Änderung
             während des Spiels gilt ab dem nächsten Farbwechsel.
  --speed X  das Spiel läuft mit dem X-fachen Tempo, X von 0.25 bis 1 (z. B. 0.5:
             halbes Tempo); in einem Levelfenster ändern Minus und Plus es beim
             Spielen in Schritten von 0.25.
  --sound    Ton, der sagt, wo etwas ist: Jeder Googa und jede Schiebewand ist von
             der Spielfigur aus zu hören (links oder rechts, höher darüber, tiefer
             darunter, leiser weiter weg), und Schritt, Juwel, Tür, Tod und ein
             geschafftes Level haben je einen Ton. Er ist auch an, solange ein
             Bildschirmleser oder eine andere Hilfstechnik zuhört; S in einem
             Levelfenster schaltet ihn an oder aus.
  -h, --help diese Hilfe zeigen und beenden

In einem Levelfenster hält P oder Pause das Spiel an, und H sagt die Tasten zum
Spielen nach Gehör an.
</translation>
    </message>
    <message>
        <source>Try &apos;zorvik --help&apos;.</source>
        <translation>Mehr dazu mit „zorvik --help“.</translation>
    </message>
    <message>
        <source>option &apos;--speed&apos; needs a number from 0.25 to 1</source>
        <translation>Option „--speed“ braucht eine Zahl von 0.25 bis 1</translation>
    </message>
    <message>
        <source>invalid speed &apos;%1&apos;: a number from 0.25 to 1 is needed</source>
        <translation>ungültiges Tempo „%1“: eine Zahl von 0.25 bis 1 ist nötig</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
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
        <translation>Titelleiste</translation>
    </message>
</context>
<context>
    <name>PlayerKeys</name>
    <message>
        <source>where you are</source>
        <translation>wo du bist</translation>
    </message>
    <message>
        <source>all four sides</source>
        <translation>alle vier Seiten</translation>
    </message>
    <message>
        <source>gems left</source>
        <translation>übrige Juwelen</translation>
    </message>
    <message>
        <source>the Googas</source>
        <translation>die Googas</translation>
    </message>
    <message>
        <source>the door</source>
        <translation>die Tür</translation>
    </message>
    <message>
        <source>say again</source>
        <translation>noch mal sagen</translation>
    </message>
    <message>
        <source>pause or resume</source>
        <translation>Pause oder weiter</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>langsamer</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>schneller</translation>
    </message>
    <message>
        <source>sound on or off</source>
        <translation>Ton an oder aus</translation>
    </message>
    <message>
        <source>arrows</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>while paused, read the board</source>
        <translation>in der Pause das Spielfeld lesen</translation>
    </message>
    <message>
        <source>these keys</source>
        <translation>diese Tasten</translation>
    </message>
    <message>
        <source>8 up, 2 down, 4 left, 6 right</source>
        <translation>8 hoch, 2 runter, 4 links, 6 rechts</translation>
    </message>
    <message>
        <source>the next mover to come near you</source>
        <translation>wer dir als Nächstes nahe kommt</translation>
    </message>
</context>
<context>
    <name>RunGame</name>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a graphical desktop session.</source>
        <translation>keine Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); starte das Spiel aus einer grafischen Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;; is the X server running?</source>
        <translation>X-Anzeige „%1“ lässt sich nicht öffnen; läuft der X-Server?</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>sound is off: %1</source>
        <translation>Ton aus: %1</translation>
    </message>
    <message>
        <source>the sound server&apos;s client library is not installed</source>
        <translation>die Client-Bibliothek des Soundservers ist nicht installiert</translation>
    </message>
    <message>
        <source>the sound server&apos;s client cannot start</source>
        <translation>der Client des Soundservers kann nicht starten</translation>
    </message>
    <message>
        <source>the sound server does not answer</source>
        <translation>der Soundserver antwortet nicht</translation>
    </message>
    <message>
        <source>the sound server went away</source>
        <translation>der Soundserver ist weg</translation>
    </message>
    <message>
        <source>the sound server refused the game</source>
        <translation>der Soundserver hat das Spiel abgewiesen</translation>
    </message>
    <message>
        <source>the sound server cannot take the game&apos;s sound</source>
        <translation>der Soundserver kann den Ton des Spiels nicht annehmen</translation>
    </message>
    <message>
        <source>the sound server stopped the game&apos;s sound</source>
        <translation>der Soundserver hat den Ton des Spiels angehalten</translation>
    </message>
    <message>
        <source>sound is back on</source>
        <translation>Ton ist wieder an</translation>
    </message>
    <message>
        <source>no sound server is running</source>
        <translation>es läuft kein Soundserver</translation>
    </message>
    <message>
        <source>the event loop is not GLib&apos;s</source>
        <translation>die Ereignisschleife ist nicht die von GLib</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>edge, %1</source>
        <translation>Rand, %1</translation>
    </message>
    <message>
        <source>door</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>gem</source>
        <translation>Juwel</translation>
    </message>
    <message>
        <source>Googa</source>
        <translation>Googa</translation>
    </message>
    <message>
        <source>red door</source>
        <translation>rote Tür</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 oben</translation>
    </message>
    <message>
        <source>up %1</source>
        <translation>oben %1</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 unten</translation>
    </message>
    <message>
        <source>down %1</source>
        <translation>unten %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 links</translation>
    </message>
    <message>
        <source>left %1</source>
        <translation>links %1</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 rechts</translation>
    </message>
    <message>
        <source>right %1</source>
        <translation>rechts %1</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>rounded square</source>
        <translation>abgerundetes Quadrat</translation>
    </message>
    <message>
        <source>square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>colour, shape</comment>
        <translation>%2, %1</translation>
    </message>
    <message>
        <source>you</source>
        <translation>du</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 up</source>
        <comment>cells</comment>
        <translation>%1 hoch</translation>
    </message>
    <message>
        <source>%1 down</source>
        <comment>cells</comment>
        <translation>%1 runter</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>cells</comment>
        <translation>%1 links</translation>
    </message>
    <message>
        <source>%1 right</source>
        <comment>cells</comment>
        <translation>%1 rechts</translation>
    </message>
    <message>
        <source>here</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>gem, %1 left</source>
        <translation>Juwel, noch %1</translation>
    </message>
    <message>
        <source>door shown, %1</source>
        <translation>Tür da, %1</translation>
    </message>
    <message>
        <source>caught by Googa %1</source>
        <translation>von Googa %1 erwischt</translation>
    </message>
    <message>
        <source>hit by a red door</source>
        <translation>von einer roten Tür getroffen</translation>
    </message>
    <message>
        <source>walked into a wall</source>
        <translation>gegen die Wand gelaufen</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>1 gem left</source>
        <translation>noch 1 Juwel</translation>
    </message>
    <message>
        <source>%1 gems left</source>
        <translation>noch %1 Juwelen</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Speed %1</source>
        <translation>Tempo %L1</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Sound on, connecting to the sound server</source>
        <translation>Ton an, verbinde mit dem Soundserver</translation>
    </message>
    <message>
        <source>Sound unavailable: no sound server</source>
        <translation>Kein Ton: kein Soundserver</translation>
    </message>
    <message>
        <source>Sound unavailable</source>
        <translation>Kein Ton möglich</translation>
    </message>
    <message>
        <source>Googa %1: %2</source>
        <translation>Googa %1: %2</translation>
    </message>
    <message>
        <source>no Googas</source>
        <translation>keine Googas</translation>
    </message>
    <message>
        <source>door: %1</source>
        <translation>Tür: %1</translation>
    </message>
    <message>
        <source>door hidden</source>
        <translation>Tür verborgen</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>%1 reaches you in 1 step</source>
        <translation>%1 erreicht dich in 1 Schritt</translation>
    </message>
    <message>
        <source>%1 reaches you in %2 steps</source>
        <translation>%1 erreicht dich in %2 Schritten</translation>
    </message>
    <message>
        <source>%1 next to you in 1 step, from above</source>
        <translation>%1 in 1 Schritt neben dir, von oben</translation>
    </message>
    <message>
        <source>%1 next to you in %2 steps, from above</source>
        <translation>%1 in %2 Schritten neben dir, von oben</translation>
    </message>
    <message>
        <source>%1 next to you in 1 step, from below</source>
        <translation>%1 in 1 Schritt neben dir, von unten</translation>
    </message>
    <message>
        <source>%1 next to you in %2 steps, from below</source>
        <translation>%1 in %2 Schritten neben dir, von unten</translation>
    </message>
    <message>
        <source>%1 next to you in 1 step, from the left</source>
        <translation>%1 in 1 Schritt neben dir, von links</translation>
    </message>
    <message>
        <source>%1 next to you in %2 steps, from the left</source>
        <translation>%1 in %2 Schritten neben dir, von links</translation>
    </message>
    <message>
        <source>%1 next to you in 1 step, from the right</source>
        <translation>%1 in 1 Schritt neben dir, von rechts</translation>
    </message>
    <message>
        <source>%1 next to you in %2 steps, from the right</source>
        <translation>%1 in %2 Schritten neben dir, von rechts</translation>
    </message>
    <message>
        <source>a red door</source>
        <translation>eine rote Tür</translation>
    </message>
    <message>
        <source>Googa %1</source>
        <translation>Googa %1</translation>
    </message>
    <message>
        <source>nothing near in the next step</source>
        <translation>im nächsten Schritt nichts in der Nähe</translation>
    </message>
    <message>
        <source>nothing near in the next %1 steps</source>
        <translation>in den nächsten %1 Schritten nichts in der Nähe</translation>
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
        <translation>Level 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Level 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Level 3</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titelbild</translation>
    </message>
    <message>
        <source>Select level and difficulty</source>
        <translation>Level und Schwierigkeit wählen</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>by Team Zorvik</source>
        <translation>vom Team Zorvik</translation>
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
        <translation>Schalte für Zorvik NumLock <byte value="xd"/>
ein. Mit den Zifferntasten <byte value="xd"/>
8, 4, 6 und 2 bewegst du <byte value="xd"/>
dich. Lauf herum, sammle <byte value="xd"/>
die lila Juwelen und geh <byte value="xd"/>
dann zur orangen Tür, um <byte value="xd"/>
das Level zu schaffen. <byte value="xd"/>
Berühr nicht die Wände, <byte value="xd"/>
sonst stirbst du. Und auch <byte value="xd"/>
nicht die roten Türen.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Back to Title</source>
        <translation>Zurück</translation>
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
        <translation>Deine Figur<byte value="xd"/>
                         <byte value="xd"/>
                     <byte value="xd"/>
Googa              <byte value="xd"/>
                         <byte value="xd"/>
                         <byte value="xd"/>
 Juwel              <byte value="xd"/>
                         <byte value="xd"/>
                  <byte value="xd"/>
Tür<byte value="xd"/>
                         <byte value="xd"/>
                         <byte value="xd"/>
 Wand<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>DIFFICULTY SELECT</source>
        <translation>SCHWIERIGKEIT</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Insane</source>
        <translation>Irrsinnig</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Easy!</source>
        <translation>Leicht!</translation>
    </message>
    <message>
        <source>Moderate!</source>
        <translation>Mittel!</translation>
    </message>
    <message>
        <source>Hard!</source>
        <translation>Schwer!</translation>
    </message>
    <message>
        <source>insane!</source>
        <translation>irrsinnig!</translation>
    </message>
    <message>
        <source>LEVEL SELECT</source>
        <translation>LEVEL</translation>
    </message>
    <message>
        <source>ZORVIK</source>
        <translation>ZORVIK</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPIELENDE</translation>
    </message>
    <message>
        <source>Back Luck</source>
        <translation>Pech!</translation>
    </message>
    <message>
        <source>EXIT TO TITLE</source>
        <translation>ZUM TITEL</translation>
    </message>
    <message>
        <source>RETRY LEVEL</source>
        <translation>NOCHMAL</translation>
    </message>
    <message>
        <source>EXIT GAME</source>
        <translation>BEENDEN</translation>
    </message>
</context>
</TS>
