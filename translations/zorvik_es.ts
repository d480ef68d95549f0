<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Uso: zorvik [--calm] [--speed X] [--sound]
Un pequeño juego de laberinto: recoge las gemas y llega a la puerta.

  --calm     pantalla tranquila: cuando el héroe muere, las paredes cambian de color
             como mucho tres veces por segundo en vez de diez; el juego en sí sigue
             igual. También se activa mientras el escritorio pida menos movimiento o
             ninguna animación, según el portal del escritorio (reduced-motion,
             enable-animations de GNOME), los ajustes dconf de GNOME
             (org.gnome.desktop.interface enable-animations false), el kdeglobals de
             KDE (AnimationDurationFactor=0 en [KDE]) o el settings.ini de GTK
             (gtk-enable-animations=false en gtk-3.0 o gtk-4.0); un cambio durante la
             partida cuenta desde el siguiente cambio de color.
  --speed X  el juego va a X veces su velocidad, X de 0.25 a 1 (p. ej. 0.5: media
             velocidad); en una ventana de nivel, menos y más la cambian de 0.25 en
             0.25 mientras juegas.
  --sound    sonidos que dicen dónde están las cosas: cada Googa y cada muro móvil
             se oye desde donde está el héroe (a la izquierda o a la derecha, más
             agudo arriba, más grave abajo, más bajo cuanto más lejos), y un paso,
             una gema, la puerta, una muerte y un nivel superado tienen cada uno su
             sonido. También se activa mientras escuche un lector de pantalla u otra
             ayuda técnica; S en una ventana de nivel lo activa o lo desactiva.
  -h, --help muestra esta ayuda y sale

En una ventana de nivel, P o Pausa detiene el juego y H dice las teclas para jugar
de oído.
</translation>
    </message>
    <message>
        <source>Try &apos;zorvik --help&apos;.</source>
        <translation>Prueba «zorvik --help».</translation>
    </message>
    <message>
        <source>option &apos;--speed&apos; needs a number from 0.25 to 1</source>
        <translation>la opción «--speed» necesita un número de 0.25 a 1</translation>
    </message>
    <message>
        <source>invalid speed &apos;%1&apos;: a number from 0.25 to 1 is needed</source>
        <translation>velocidad «%1» no válida: hace falta un número de 0.25 a 1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>PAUSED</source>
        <translation>PAUSA</translation>
    </message>
</context>
<context>
    <name>OwnTitleBar</name>
    <message>
        <source>Title bar</source>
        <translation>Barra de título</translation>
    </message>
</context>
<context>
    <name>PlayerKeys</name>
    <message>
        <source>where you are</source>
        <translation>dónde estás</translation>
    </message>
    <message>
        <source>all four sides</source>
        <translation>los cuatro lados</translation>
    </message>
    <message>
        <source>gems left</source>
        <translation>gemas que quedan</translation>
    </message>
    <message>
        <source>the Googas</source>
        <translation>los Googas</translation>
    </message>
    <message>
        <source>the door</source>
        <translation>la puerta</translation>
    </message>
    <message>
        <source>say again</source>
        <translation>repetir</translation>
    </message>
    <message>
        <source>pause or resume</source>
        <translation>pausa o reanudar</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>más lento</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>más rápido</translation>
    </message>
    <message>
        <source>sound on or off</source>
        <translation>activar o quitar el sonido</translation>
    </message>
    <message>
        <source>arrows</source>
        <translation>flechas</translation>
    </message>
    <message>
        <source>while paused, read the board</source>
        <translation>en pausa, leer el tablero</translation>
    </message>
    <message>
        <source>these keys</source>
        <translation>estas teclas</translation>
    </message>
    <message>
        <source>8 up, 2 down, 4 left, 6 right</source>
        <translation>8 arriba, 2 abajo, 4 izquierda, 6 derecha</translation>
    </message>
    <message>
        <source>the next mover to come near you</source>
        <translation>quién se te acerca primero</translation>
    </message>
</context>
<context>
    <name>RunGame</name>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a graphical desktop session.</source>
        <translation>no se encontró ninguna pantalla (no están definidas ni DISPLAY ni WAYLAND_DISPLAY); inicia el juego desde una sesión de escritorio gráfica.</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;; is the X server running?</source>
        <translation>no se puede abrir la pantalla X «%1»; ¿está en marcha el servidor X?</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>sound is off: %1</source>
        <translation>sonido desactivado: %1</translation>
    </message>
    <message>
        <source>the sound server&apos;s client library is not installed</source>
        <translation>la biblioteca cliente del servidor de sonido no está instalada</translation>
    </message>
    <message>
        <source>the sound server&apos;s client cannot start</source>
        <translation>el cliente del servidor de sonido no puede iniciarse</translation>
    </message>
    <message>
        <source>the sound server does not answer</source>
        <translation>el servidor de sonido no responde</translation>
    </message>
    <message>
        <source>the sound server went away</source>
        <translation>el servidor de sonido ha desaparecido</translation>
    </message>
    <message>
        <source>the sound server refused the game</source>
        <translation>el servidor de sonido ha rechazado el juego</translation>
    </message>
    <message>
        <source>the sound server cannot take the game&apos;s sound</source>
        <translation>el servidor de sonido no puede recibir el sonido del juego</translation>
    </message>
    <message>
        <source>the sound server stopped the game&apos;s sound</source>
        <translation>el servidor de sonido ha detenido el sonido del juego</translation>
    </message>
    <message>
        <source>sound is back on</source>
        <translation>el sonido vuelve a estar activado</translation>
    </message>
    <message>
        <source>no sound server is running</source>
        <translation>no hay ningún servidor de sonido en marcha</translation>
    </message>
    <message>
        <source>the event loop is not GLib&apos;s</source>
        <translation>el bucle de eventos no es el de GLib</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>edge, %1</source>
        <translation>borde, %1</translation>
    </message>
    <message>
        <source>door</source>
        <translation>puerta</translation>
    </message>
    <message>
        <source>gem</source>
        <translation>gema</translation>
    </message>
    <message>
        <source>Googa</source>
        <translation>Googa</translation>
    </message>
    <message>
        <source>red door</source>
        <translation>muro rojo</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>pared</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 arriba</translation>
    </message>
    <message>
        <source>up %1</source>
        <translation>arriba %1</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 abajo</translation>
    </message>
    <message>
        <source>down %1</source>
        <translation>abajo %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 izquierda</translation>
    </message>
    <message>
        <source>left %1</source>
        <translation>izquierda %1</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 derecha</translation>
    </message>
    <message>
        <source>right %1</source>
        <translation>derecha %1</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>oscuro</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>círculo</translation>
    </message>
    <message>
        <source>rounded square</source>
        <translation>cuadrado redondeado</translation>
    </message>
    <message>
        <source>square</source>
        <translation>cuadrado</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>colour, shape</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>you</source>
        <translation>tú</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 up</source>
        <comment>cells</comment>
        <translation>%1 arriba</translation>
    </message>
    <message>
        <source>%1 down</source>
        <comment>cells</comment>
        <translation>%1 abajo</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>cells</comment>
        <translation>%1 izquierda</translation>
    </message>
    <message>
        <source>%1 right</source>
        <comment>cells</comment>
        <translation>%1 derecha</translation>
    </message>
    <message>
        <source>here</source>
        <translation>aquí</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>gem, %1 left</source>
        <translation>gema, quedan %1</translation>
    </message>
    <message>
        <source>door shown, %1</source>
        <translation>puerta a la vista, %1</translation>
    </message>
    <message>
        <source>caught by Googa %1</source>
        <translation>te atrapó Googa %1</translation>
    </message>
    <message>
        <source>hit by a red door</source>
        <translation>te aplastó un muro rojo</translation>
    </message>
    <message>
        <source>walked into a wall</source>
        <translation>chocaste con la pared</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>1 gem left</source>
        <translation>queda 1 gema</translation>
    </message>
    <message>
        <source>%1 gems left</source>
        <translation>quedan %1 gemas</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Reanudado</translation>
    </message>
    <message>
        <source>Speed %1</source>
        <translation>Velocidad %L1</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Sonido apagado</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>Sound on, connecting to the sound server</source>
        <translation>Sonido activado, conectando con el servidor de sonido</translation>
    </message>
    <message>
        <source>Sound unavailable: no sound server</source>
        <translation>Sin sonido: no hay servidor de sonido</translation>
    </message>
    <message>
        <source>Sound unavailable</source>
        <translation>Sonido no disponible</translation>
    </message>
    <message>
        <source>Googa %1: %2</source>
        <translation>Googa %1: %2</translation>
    </message>
    <message>
        <source>no Googas</source>
        <translation>ningún Googa</translation>
    </message>
    <message>
        <source>door: %1</source>
        <translation>puerta: %1</translation>
    </message>
    <message>
        <source>door hidden</source>
        <translation>puerta oculta</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, fila %2, columna %3</translation>
    </message>
    <message>
        <source>%1 reaches you in 1 step</source>
        <translation>%1 te alcanza en 1 paso</translation>
    </message>
    <message>
        <source>%1 reaches you in %2 steps</source>
        <translation>%1 te alcanza en %2 pasos</translation>
    </message>
    <message>
        <source>%1 next to you in 1 step, from above</source>
        <translation>%1 a tu lado en 1 paso, desde arriba</translation>
    </message>
    <message>
        <source>%1 next to you in %2 steps, from above</source>
        <translation>%1 a tu lado en %2 pasos, desde arriba</translation>
    </message>
    <message>
        <source>%1 next to you in 1 step, from below</source>
        <translation>%1 a tu lado en 1 paso, desde abajo</translation>
    </message>
    <message>
        <source>%1 next to you in %2 steps, from below</source>
        <translation>%1 a tu lado en %2 pasos, desde abajo</translation>
    </message>
    <message>
        <source>%1 next to you in 1 step, from the left</source>
        <translation>%1 a tu lado en 1 paso, desde la izquierda</translation>
    </message>
    <message>
        <source>%1 next to you in %2 steps, from the left</source>
        <translation>%1 a tu lado en %2 pasos, desde la izquierda</translation>
    </message>
    <message>
        <source>%1 next to you in 1 step, from the right</source>
        <translation>%1 a tu lado en 1 paso, desde la derecha</translation>
    </message>
    <message>
        <source>%1 next to you in %2 steps, from the right</source>
        <translation>%1 a tu lado en %2 pasos, desde la derecha</translation>
    </message>
    <message>
        <source>a red door</source>
        <translation>un muro rojo</translation>
    </message>
    <message>
        <source>Googa %1</source>
        <translation>Googa %1</translation>
    </message>
    <message>
        <source>nothing near in the next step</source>
        <translation>nada cerca en el próximo paso</translation>
    </message>
    <message>
        <source>nothing near in the next %1 steps</source>
        <translation>nada cerca en los próximos %1 pasos</translation>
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
        <translation>Nivel 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Nivel 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Nivel 3</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Pantalla de título</translation>
    </message>
    <message>
        <source>Select level and difficulty</source>
        <translation>Elige nivel y dificultad</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>by Team Zorvik</source>
        <translation>por Team Zorvik</translation>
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
        <translation>Para jugar a Zorvik activa <byte value="xd"/>
el bloqueo numérico. Usa <byte value="xd"/>
las teclas 8, 4, 6 y 2 del <byte value="xd"/>
teclado numérico para <byte value="xd"/>
moverte. Recoge las gemas <byte value="xd"/>
moradas y luego ve a la <byte value="xd"/>
puerta naranja para acabar <byte value="xd"/>
el nivel. No toques las <byte value="xd"/>
paredes o morirás. Tampoco <byte value="xd"/>
toques los muros rojos.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Back to Title</source>
        <translation>Volver</translation>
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
        <translation>Tú<byte value="xd"/>
                         <byte value="xd"/>
                     <byte value="xd"/>
Googa              <byte value="xd"/>
                         <byte value="xd"/>
                         <byte value="xd"/>
 Gema               <byte value="xd"/>
                         <byte value="xd"/>
                  <byte value="xd"/>
Puerta<byte value="xd"/>
                         <byte value="xd"/>
                         <byte value="xd"/>
 Pared<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>DIFFICULTY SELECT</source>
        <translation>DIFICULTAD</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Moderado</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Insane</source>
        <translation>Demencial</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Easy!</source>
        <translation>¡Fácil!</translation>
    </message>
    <message>
        <source>Moderate!</source>
        <translation>¡Moderado!</translation>
    </message>
    <message>
        <source>Hard!</source>
        <translation>¡Difícil!</translation>
    </message>
    <message>
        <source>insane!</source>
        <translation>¡demencial!</translation>
    </message>
    <message>
        <source>LEVEL SELECT</source>
        <translation>NIVEL</translation>
    </message>
    <message>
        <source>ZORVIK</source>
        <translation>ZORVIK</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>DERROTA</translation>
    </message>
    <message>
        <source>Back Luck</source>
        <translation>Mala pata</translation>
    </message>
    <message>
        <source>EXIT TO TITLE</source>
        <translation>AL TÍTULO</translation>
    </message>
    <message>
        <source>RETRY LEVEL</source>
        <translation>REINTENTAR</translation>
    </message>
    <message>
        <source>EXIT GAME</source>
        <translation>SALIR</translation>
    </message>
</context>
</TS>
