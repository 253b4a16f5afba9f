<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>row %1 column %2</source>
        <comment>a place on the board, counted from the top left</comment>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <extracomment>The cell with no tile in it; the place follows.</extracomment>
        <translation>leer, %1</translation>
    </message>
    <message>
        <source>tile %1, in place, %2</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place of the cell, which is the tile&apos;s home.</extracomment>
        <translation>Teil %1, an seinem Platz, %2</translation>
    </message>
    <message>
        <source>tile %1, home %2, now %3</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place where it belongs, %3 the place of the cell it is in.</extracomment>
        <translation>Teil %1, gehört nach %2, jetzt %3</translation>
    </message>
    <message>
        <source>Puzzle board, %1 by %2</source>
        <extracomment>The board as a screen reader names it: %1 columns by %2 rows.</extracomment>
        <translation>Puzzlefeld, %1 mal %2</translation>
    </message>
    <message>
        <source>The arrow keys slide a tile into the gap: Up slides the tile below the gap up, Left the tile to its right, and so on.</source>
        <translation>Die Pfeiltasten schieben ein Teil in die Lücke: Hoch schiebt das Teil unter der Lücke nach oben, Links das Teil rechts davon, und so weiter.</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>No tile to the right of the gap</source>
        <translation>Kein Teil rechts der Lücke</translation>
    </message>
    <message>
        <source>No tile below the gap</source>
        <translation>Kein Teil unter der Lücke</translation>
    </message>
    <message>
        <source>No tile to the left of the gap</source>
        <translation>Kein Teil links der Lücke</translation>
    </message>
    <message>
        <source>No tile above the gap</source>
        <translation>Kein Teil über der Lücke</translation>
    </message>
    <message>
        <source>The picture is complete. The Restart button deals a new game.</source>
        <translation>Das Bild ist vollständig. Der Knopf »Neu beginnen« startet ein neues Spiel.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A sliding picture puzzle: 3×3, or the size --size asks for.</source>
        <translation>Ein Schiebepuzzle mit Bildern: 3×3 oder die mit --size gewählte Größe.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <source>The board: N for N×N cells, or WxH for W columns of H rows, each from 2 to 8 (4 is the fifteen puzzle). 3x3 unless given.</source>
        <extracomment>N, W and H are written as they stand: the option takes them so.</extracomment>
        <translation>Das Spielfeld: N für N×N Felder oder WxH für W Spalten und H Zeilen, jeweils von 2 bis 8 (4 ist das 15-Puzzle). Ohne Angabe 3x3.</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>The name of the command line&apos;s picture file, as its help lists it.</extracomment>
        <translation>Bild</translation>
    </message>
    <message>
        <source>A JPEG, PNG, HEIC, AVIF, WebP, JPEG XL, TIFF, GIF or BMP picture to play instead of the program&apos;s own.</source>
        <translation>Ein JPEG-, PNG-, HEIC-, AVIF-, WebP-, JPEG-XL-, TIFF-, GIF- oder BMP-Bild, mit dem statt des eigenen Bildes des Programms gespielt wird.</translation>
    </message>
    <message>
        <source>Usage: pilvoro [options] [picture]</source>
        <extracomment>&quot;pilvoro&quot; is the command, and stays as it is.</extracomment>
        <translation>Aufruf: pilvoro [Optionen] [Bild]</translation>
    </message>
    <message numerus="yes">
        <source>one picture at most, not %n</source>
        <extracomment>How many pictures the command line named, always more than one.</extracomment>
        <translation>
            <numerusform>höchstens ein Bild, nicht %n</numerusform>
            <numerusform>höchstens ein Bild, nicht %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture&apos;s name is empty</source>
        <translation>der Name des Bildes ist leer</translation>
    </message>
    <message>
        <source>no board of size &apos;%1&apos;: give N or WxH, each from %2 to %3</source>
        <extracomment>%1 is the size as the player wrote it; N, W and H are written as they stand.</extracomment>
        <translation>kein Spielfeld der Größe »%1«: N oder WxH angeben, jeweils von %2 bis %3</translation>
    </message>
</context>
<context>
    <name>DisplayFailure</name>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (nicht installiert)</translation>
    </message>
    <message>
        <source>X, with DISPLAY unset</source>
        <translation>X, ohne gesetztes DISPLAY</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot;</source>
        <translation>X-Anzeige »%1«</translation>
    </message>
    <message>
        <source>Wayland display &quot;%1&quot;</source>
        <translation>Wayland-Anzeige »%1«</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (no screen)</source>
        <translation>»%1« (kein Bildschirm)</translation>
    </message>
    <message>
        <source>Qt started no window system</source>
        <translation>Qt hat kein Fenstersystem gestartet</translation>
    </message>
    <message>
        <source>tried %1</source>
        <extracomment>The window systems tried, one after the other: &quot;X display &quot;:0&quot;, then Wayland display &quot;wayland-0&quot;&quot;.</extracomment>
        <translation>versucht: %1</translation>
    </message>
    <message>
        <source>, then </source>
        <translation>, dann </translation>
    </message>
    <message>
        <source>pilvoro: cannot open a display (%1)
</source>
        <extracomment>What was tried follows in the brackets.</extracomment>
        <translation>pilvoro: Es kann keine Anzeige geöffnet werden (%1)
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
        <translation>keine Ressourcenbegrenzung möglich</translation>
    </message>
    <message>
        <source>no way to give up privileges</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>Rechte können nicht abgegeben werden</translation>
    </message>
    <message>
        <source>no system-call filter</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>kein Systemaufruf-Filter möglich</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG</source>
        <extracomment>The picture&apos;s format is known, but not this variant of it.</extracomment>
        <translation>eine nicht unterstützte Art von JPEG</translation>
    </message>
    <message>
        <source>an unsupported kind of PNG</source>
        <translation>eine nicht unterstützte Art von PNG</translation>
    </message>
    <message>
        <source>an unsupported kind of HEIF picture</source>
        <translation>eine nicht unterstützte Art von HEIF-Bild</translation>
    </message>
    <message>
        <source>an unsupported kind of AVIF picture</source>
        <translation>eine nicht unterstützte Art von AVIF-Bild</translation>
    </message>
    <message>
        <source>an unsupported kind of WebP picture</source>
        <translation>eine nicht unterstützte Art von WebP-Bild</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG XL picture</source>
        <translation>eine nicht unterstützte Art von JPEG-XL-Bild</translation>
    </message>
    <message>
        <source>an unsupported kind of TIFF picture</source>
        <translation>eine nicht unterstützte Art von TIFF-Bild</translation>
    </message>
    <message>
        <source>an unsupported kind of GIF picture</source>
        <translation>eine nicht unterstützte Art von GIF-Bild</translation>
    </message>
    <message>
        <source>an unsupported kind of BMP picture</source>
        <translation>eine nicht unterstützte Art von BMP-Bild</translation>
    </message>
    <message>
        <source>an unsupported kind of picture</source>
        <translation>eine nicht unterstützte Art von Bild</translation>
    </message>
    <message>
        <source>an SVG drawing, which Pilvoro cannot play</source>
        <translation>eine SVG-Zeichnung, mit der Pilvoro nicht spielen kann</translation>
    </message>
    <message>
        <source>a Photoshop document, which Pilvoro cannot play</source>
        <translation>ein Photoshop-Dokument, mit dem Pilvoro nicht spielen kann</translation>
    </message>
    <message>
        <source>a camera&apos;s raw photo, which Pilvoro cannot play</source>
        <translation>ein RAW-Foto einer Kamera, mit dem Pilvoro nicht spielen kann</translation>
    </message>
    <message>
        <source>a picture Pilvoro cannot play</source>
        <translation>ein Bild, mit dem Pilvoro nicht spielen kann</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>the picture is damaged</source>
        <translation>das Bild ist beschädigt</translation>
    </message>
    <message>
        <source>too large (%1×%2)</source>
        <extracomment>The picture&apos;s width and height in pixels; %L1 writes a number in the language&apos;s own form.</extracomment>
        <translation>zu groß (%L1×%L2)</translation>
    </message>
    <message>
        <source>too small (%1×%2)</source>
        <extracomment>The picture&apos;s width and height in pixels; %L1 writes a number in the language&apos;s own form.</extracomment>
        <translation>zu klein (%L1×%L2)</translation>
    </message>
    <message>
        <source>too large (%1)</source>
        <comment>a file&apos;s size</comment>
        <extracomment>The file&apos;s size.</extracomment>
        <translation>zu groß (%1)</translation>
    </message>
    <message>
        <source>cancelled</source>
        <extracomment>Reading the picture was stopped, as by a new game.</extracomment>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>it took too long to read</source>
        <translation>das Lesen hat zu lange gedauert</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (%1: %2)</source>
        <extracomment>The step that failed, then the system&apos;s error.</extracomment>
        <translation>Bilder können hier nicht sicher gelesen werden (%1: %2)</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture helper cannot be started: %1)</source>
        <extracomment>The system&apos;s error.</extracomment>
        <translation>Bilder können hier nicht sicher gelesen werden (das Bild-Hilfsprogramm kann nicht gestartet werden: %1)</translation>
    </message>
    <message>
        <source>signal %1</source>
        <extracomment>A signal that stopped the picture reader, by its number.</extracomment>
        <translation>Signal %1</translation>
    </message>
    <message>
        <source>this picture helper does not read HEIF pictures</source>
        <translation>dieses Bild-Hilfsprogramm liest keine HEIF-Bilder</translation>
    </message>
    <message>
        <source>this picture helper does not read AVIF pictures</source>
        <translation>dieses Bild-Hilfsprogramm liest keine AVIF-Bilder</translation>
    </message>
    <message>
        <source>this picture helper does not read JPEG XL pictures</source>
        <translation>dieses Bild-Hilfsprogramm liest keine JPEG-XL-Bilder</translation>
    </message>
    <message>
        <source>this picture helper does not read this kind of picture</source>
        <translation>dieses Bild-Hilfsprogramm liest diese Art von Bild nicht</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture reader was stopped at system call %1)</source>
        <extracomment>The number of the system call the confinement refused.</extracomment>
        <translation>Bilder können hier nicht sicher gelesen werden (das Bild-Leseprogramm wurde beim Systemaufruf %1 angehalten)</translation>
    </message>
    <message>
        <source>the picture reader stopped (%1)</source>
        <extracomment>The signal that stopped it, as &quot;SIGSEGV&quot;.</extracomment>
        <translation>das Bild-Leseprogramm wurde beendet (%1)</translation>
    </message>
</context>
<context>
    <name>SystemAlert</name>
    <message>
        <source>Pilvoro&apos;s alert</source>
        <comment>the description of the alert&apos;s sound</comment>
        <translation>Warnton von Pilvoro</translation>
    </message>
</context>
<context>
    <name>pilvoro::TForm1</name>
    <message>
        <source>pilvoro: cannot use %1: %2
</source>
        <extracomment>The picture&apos;s name, then why it cannot be used; the line goes to the terminal.</extracomment>
        <translation>pilvoro: %1 kann nicht verwendet werden: %2
</translation>
    </message>
    <message>
        <source>Pilvoro cannot use &quot;%1&quot;: %2</source>
        <extracomment>The picture&apos;s name, then why it cannot be used; shown in a message box.</extracomment>
        <translation>Pilvoro kann »%1« nicht verwenden: %2</translation>
    </message>
</context>
</TS>
