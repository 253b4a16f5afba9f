<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>row %1 column %2</source>
        <comment>a place on the board, counted from the top left</comment>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <extracomment>The cell with no tile in it; the place follows.</extracomment>
        <translation>vacía, %1</translation>
    </message>
    <message>
        <source>tile %1, in place, %2</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place of the cell, which is the tile&apos;s home.</extracomment>
        <translation>pieza %1, en su sitio, %2</translation>
    </message>
    <message>
        <source>tile %1, home %2, now %3</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place where it belongs, %3 the place of the cell it is in.</extracomment>
        <translation>pieza %1, su sitio: %2, ahora %3</translation>
    </message>
    <message>
        <source>Puzzle board, %1 by %2</source>
        <extracomment>The board as a screen reader names it: %1 columns by %2 rows.</extracomment>
        <translation>Tablero del rompecabezas, %1 por %2</translation>
    </message>
    <message>
        <source>The arrow keys slide a tile into the gap: Up slides the tile below the gap up, Left the tile to its right, and so on.</source>
        <translation>Las teclas de flecha deslizan una pieza al hueco: Arriba sube la pieza que está bajo el hueco, Izquierda la pieza a su derecha, y así sucesivamente.</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>No tile to the right of the gap</source>
        <translation>No hay ninguna pieza a la derecha del hueco</translation>
    </message>
    <message>
        <source>No tile below the gap</source>
        <translation>No hay ninguna pieza debajo del hueco</translation>
    </message>
    <message>
        <source>No tile to the left of the gap</source>
        <translation>No hay ninguna pieza a la izquierda del hueco</translation>
    </message>
    <message>
        <source>No tile above the gap</source>
        <translation>No hay ninguna pieza encima del hueco</translation>
    </message>
    <message>
        <source>The picture is complete. The Restart button deals a new game.</source>
        <translation>La imagen está completa. El botón «Volver a empezar» inicia una partida nueva.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A sliding picture puzzle: 3×3, or the size --size asks for.</source>
        <translation>Un rompecabezas deslizante de imágenes: 3×3, o el tamaño que indique --size.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostrar esta ayuda.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostrar la versión.</translation>
    </message>
    <message>
        <source>The board: N for N×N cells, or WxH for W columns of H rows, each from 2 to 8 (4 is the fifteen puzzle). 3x3 unless given.</source>
        <extracomment>N, W and H are written as they stand: the option takes them so.</extracomment>
        <translation>El tablero: N para N×N casillas, o WxH para W columnas de H filas, cada uno de 2 a 8 (4 es el juego del 15). 3x3 si no se indica.</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>The name of the command line&apos;s picture file, as its help lists it.</extracomment>
        <translation>imagen</translation>
    </message>
    <message>
        <source>A JPEG, PNG, HEIC, AVIF, WebP, JPEG XL, TIFF, GIF or BMP picture to play instead of the program&apos;s own.</source>
        <translation>Una imagen JPEG, PNG, HEIC, AVIF, WebP, JPEG XL, TIFF, GIF o BMP con la que jugar en lugar de la del programa.</translation>
    </message>
    <message>
        <source>Usage: pilvoro [options] [picture]</source>
        <extracomment>&quot;pilvoro&quot; is the command, and stays as it is.</extracomment>
        <translation>Uso: pilvoro [opciones] [imagen]</translation>
    </message>
    <message numerus="yes">
        <source>one picture at most, not %n</source>
        <extracomment>How many pictures the command line named, always more than one.</extracomment>
        <translation>
            <numerusform>una imagen como máximo, no %n</numerusform>
            <numerusform>una imagen como máximo, no %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture&apos;s name is empty</source>
        <translation>el nombre de la imagen está vacío</translation>
    </message>
    <message>
        <source>no board of size &apos;%1&apos;: give N or WxH, each from %2 to %3</source>
        <extracomment>%1 is the size as the player wrote it; N, W and H are written as they stand.</extracomment>
        <translation>no hay ningún tablero de tamaño «%1»: indique N o WxH, cada uno de %2 a %3</translation>
    </message>
</context>
<context>
    <name>DisplayFailure</name>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (no instalado)</translation>
    </message>
    <message>
        <source>X, with DISPLAY unset</source>
        <translation>X, sin DISPLAY definido</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot;</source>
        <translation>la pantalla X «%1»</translation>
    </message>
    <message>
        <source>Wayland display &quot;%1&quot;</source>
        <translation>la pantalla Wayland «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (no screen)</source>
        <translation>«%1» (sin pantalla)</translation>
    </message>
    <message>
        <source>Qt started no window system</source>
        <translation>Qt no inició ningún sistema de ventanas</translation>
    </message>
    <message>
        <source>tried %1</source>
        <extracomment>The window systems tried, one after the other: &quot;X display &quot;:0&quot;, then Wayland display &quot;wayland-0&quot;&quot;.</extracomment>
        <translation>se intentó %1</translation>
    </message>
    <message>
        <source>, then </source>
        <translation>, luego </translation>
    </message>
    <message>
        <source>pilvoro: cannot open a display (%1)
</source>
        <extracomment>What was tried follows in the brackets.</extracomment>
        <translation>pilvoro: no se puede abrir una pantalla (%1)
</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>%1 B</source>
        <extracomment>A file&apos;s size in bytes; %L1 writes the number in the language&apos;s own form.</extracomment>
        <translation>%L1 B</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <extracomment>A file&apos;s size in binary units; %L1 writes the number in the language&apos;s own form.</extracomment>
        <translation>%L1 KiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%L1 MiB</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%L1 GiB</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%L1 TiB</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%L1 PiB</translation>
    </message>
    <message>
        <source>%1 EiB</source>
        <translation>%L1 EiB</translation>
    </message>
    <message>
        <source>no resource limits</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>no se pueden limitar los recursos</translation>
    </message>
    <message>
        <source>no way to give up privileges</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>no se puede renunciar a los privilegios</translation>
    </message>
    <message>
        <source>no system-call filter</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>no se pueden filtrar las llamadas al sistema</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG</source>
        <extracomment>The picture&apos;s format is known, but not this variant of it.</extracomment>
        <translation>un tipo de JPEG no compatible</translation>
    </message>
    <message>
        <source>an unsupported kind of PNG</source>
        <translation>un tipo de PNG no compatible</translation>
    </message>
    <message>
        <source>an unsupported kind of HEIF picture</source>
        <translation>un tipo de imagen HEIF no compatible</translation>
    </message>
    <message>
        <source>an unsupported kind of AVIF picture</source>
        <translation>un tipo de imagen AVIF no compatible</translation>
    </message>
    <message>
        <source>an unsupported kind of WebP picture</source>
        <translation>un tipo de imagen WebP no compatible</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG XL picture</source>
        <translation>un tipo de imagen JPEG XL no compatible</translation>
    </message>
    <message>
        <source>an unsupported kind of TIFF picture</source>
        <translation>un tipo de imagen TIFF no compatible</translation>
    </message>
    <message>
        <source>an unsupported kind of GIF picture</source>
        <translation>un tipo de imagen GIF no compatible</translation>
    </message>
    <message>
        <source>an unsupported kind of BMP picture</source>
        <translation>un tipo de imagen BMP no compatible</translation>
    </message>
    <message>
        <source>an unsupported kind of picture</source>
        <translation>un tipo de imagen no compatible</translation>
    </message>
    <message>
        <source>an SVG drawing, which Pilvoro cannot play</source>
        <translation>un dibujo SVG, con el que Pilvoro no puede jugar</translation>
    </message>
    <message>
        <source>a Photoshop document, which Pilvoro cannot play</source>
        <translation>un documento de Photoshop, con el que Pilvoro no puede jugar</translation>
    </message>
    <message>
        <source>a camera&apos;s raw photo, which Pilvoro cannot play</source>
        <translation>una foto RAW de cámara, con la que Pilvoro no puede jugar</translation>
    </message>
    <message>
        <source>a picture Pilvoro cannot play</source>
        <translation>una imagen con la que Pilvoro no puede jugar</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>no es una imagen</translation>
    </message>
    <message>
        <source>the picture is damaged</source>
        <translation>la imagen está dañada</translation>
    </message>
    <message>
        <source>too large (%1×%2)</source>
        <extracomment>The picture&apos;s width and height in pixels; %L1 writes a number in the language&apos;s own form.</extracomment>
        <translation>demasiado grande (%L1×%L2)</translation>
    </message>
    <message>
        <source>too small (%1×%2)</source>
        <extracomment>The picture&apos;s width and height in pixels; %L1 writes a number in the language&apos;s own form.</extracomment>
        <translation>demasiado pequeña (%L1×%L2)</translation>
    </message>
    <message>
        <source>too large (%1)</source>
        <comment>a file&apos;s size</comment>
        <extracomment>The file&apos;s size.</extracomment>
        <translation>archivo demasiado grande (%1)</translation>
    </message>
    <message>
        <source>cancelled</source>
        <extracomment>Reading the picture was stopped, as by a new game.</extracomment>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>it took too long to read</source>
        <translation>la lectura tardó demasiado</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (%1: %2)</source>
        <extracomment>The step that failed, then the system&apos;s error.</extracomment>
        <translation>aquí no se pueden leer imágenes de forma segura (%1: %2)</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture helper cannot be started: %1)</source>
        <extracomment>The system&apos;s error.</extracomment>
        <translation>aquí no se pueden leer imágenes de forma segura (no se puede iniciar el asistente de imágenes: %1)</translation>
    </message>
    <message>
        <source>signal %1</source>
        <extracomment>A signal that stopped the picture reader, by its number.</extracomment>
        <translation>señal %1</translation>
    </message>
    <message>
        <source>this picture helper does not read HEIF pictures</source>
        <translation>este asistente de imágenes no lee imágenes HEIF</translation>
    </message>
    <message>
        <source>this picture helper does not read AVIF pictures</source>
        <translation>este asistente de imágenes no lee imágenes AVIF</translation>
    </message>
    <message>
        <source>this picture helper does not read JPEG XL pictures</source>
        <translation>este asistente de imágenes no lee imágenes JPEG XL</translation>
    </message>
    <message>
        <source>this picture helper does not read this kind of picture</source>
        <translation>este asistente de imágenes no lee este tipo de imagen</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture reader was stopped at system call %1)</source>
        <extracomment>The number of the system call the confinement refused.</extracomment>
        <translation>aquí no se pueden leer imágenes de forma segura (el lector de imágenes se detuvo en la llamada al sistema %1)</translation>
    </message>
    <message>
        <source>the picture reader stopped (%1)</source>
        <extracomment>The signal that stopped it, as &quot;SIGSEGV&quot;.</extracomment>
        <translation>el lector de imágenes se detuvo (%1)</translation>
    </message>
</context>
<context>
    <name>SystemAlert</name>
    <message>
        <source>Pilvoro&apos;s alert</source>
        <comment>the description of the alert&apos;s sound</comment>
        <translation>Aviso de Pilvoro</translation>
    </message>
</context>
<context>
    <name>pilvoro::TForm1</name>
    <message>
        <source>pilvoro: cannot use %1: %2
</source>
        <extracomment>The picture&apos;s name, then why it cannot be used; the line goes to the terminal.</extracomment>
        <translation>pilvoro: no se puede usar %1: %2
</translation>
    </message>
    <message>
        <source>Pilvoro cannot use &quot;%1&quot;: %2</source>
        <extracomment>The picture&apos;s name, then why it cannot be used; shown in a message box.</extracomment>
        <translation>Pilvoro no puede usar «%1»: %2</translation>
    </message>
</context>
</TS>
