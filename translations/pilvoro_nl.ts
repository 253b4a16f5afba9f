<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>row %1 column %2</source>
        <comment>a place on the board, counted from the top left</comment>
        <translation>rij %1, kolom %2</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <extracomment>The cell with no tile in it; the place follows.</extracomment>
        <translation>leeg, %1</translation>
    </message>
    <message>
        <source>tile %1, in place, %2</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place of the cell, which is the tile&apos;s home.</extracomment>
        <translation>stukje %1, op zijn plaats, %2</translation>
    </message>
    <message>
        <source>tile %1, home %2, now %3</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place where it belongs, %3 the place of the cell it is in.</extracomment>
        <translation>stukje %1, hoort op %2, nu %3</translation>
    </message>
    <message>
        <source>Puzzle board, %1 by %2</source>
        <extracomment>The board as a screen reader names it: %1 columns by %2 rows.</extracomment>
        <translation>Puzzelspeelveld, %1 bij %2</translation>
    </message>
    <message>
        <source>The arrow keys slide a tile into the gap: Up slides the tile below the gap up, Left the tile to its right, and so on.</source>
        <translation>De pijltjestoetsen schuiven een stukje in het gat: Omhoog schuift het stukje onder het gat omhoog, Links het stukje rechts ervan, enzovoort.</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>No tile to the right of the gap</source>
        <translation>Geen stukje rechts van het gat</translation>
    </message>
    <message>
        <source>No tile below the gap</source>
        <translation>Geen stukje onder het gat</translation>
    </message>
    <message>
        <source>No tile to the left of the gap</source>
        <translation>Geen stukje links van het gat</translation>
    </message>
    <message>
        <source>No tile above the gap</source>
        <translation>Geen stukje boven het gat</translation>
    </message>
    <message>
        <source>The picture is complete. The Restart button deals a new game.</source>
        <translation>De afbeelding is compleet. De knop ‘Opnieuw beginnen’ start een nieuw spel.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A sliding picture puzzle: 3×3, or the size --size asks for.</source>
        <translation>Een schuifpuzzel met afbeeldingen: 3×3, of de grootte die --size vraagt.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Deze hulp tonen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>De versie tonen.</translation>
    </message>
    <message>
        <source>The board: N for N×N cells, or WxH for W columns of H rows, each from 2 to 8 (4 is the fifteen puzzle). 3x3 unless given.</source>
        <extracomment>N, W and H are written as they stand: the option takes them so.</extracomment>
        <translation>Het speelveld: N voor N×N vakjes, of WxH voor W kolommen van H rijen, elk van 2 tot en met 8 (4 is de vijftienpuzzel). Standaard 3x3.</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>The name of the command line&apos;s picture file, as its help lists it.</extracomment>
        <translation>afbeelding</translation>
    </message>
    <message>
        <source>A JPEG, PNG, HEIC, AVIF, WebP, JPEG XL, TIFF, GIF or BMP picture to play instead of the program&apos;s own.</source>
        <translation>Een JPEG-, PNG-, HEIC-, AVIF-, WebP-, JPEG XL-, TIFF-, GIF- of BMP-afbeelding om mee te spelen in plaats van die van het programma.</translation>
    </message>
    <message>
        <source>Usage: pilvoro [options] [picture]</source>
        <extracomment>&quot;pilvoro&quot; is the command, and stays as it is.</extracomment>
        <translation>Gebruik: pilvoro [opties] [afbeelding]</translation>
    </message>
    <message numerus="yes">
        <source>one picture at most, not %n</source>
        <extracomment>How many pictures the command line named, always more than one.</extracomment>
        <translation>
            <numerusform>ten hoogste één afbeelding, niet %n</numerusform>
            <numerusform>ten hoogste één afbeelding, niet %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture&apos;s name is empty</source>
        <translation>de naam van de afbeelding is leeg</translation>
    </message>
    <message>
        <source>no board of size &apos;%1&apos;: give N or WxH, each from %2 to %3</source>
        <extracomment>%1 is the size as the player wrote it; N, W and H are written as they stand.</extracomment>
        <translation>geen speelveld van grootte ‘%1’: geef N of WxH, elk van %2 tot en met %3</translation>
    </message>
</context>
<context>
    <name>DisplayFailure</name>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (niet geïnstalleerd)</translation>
    </message>
    <message>
        <source>X, with DISPLAY unset</source>
        <translation>X, zonder ingestelde DISPLAY</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot;</source>
        <translation>X-scherm ‘%1’</translation>
    </message>
    <message>
        <source>Wayland display &quot;%1&quot;</source>
        <translation>Wayland-scherm ‘%1’</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (no screen)</source>
        <translation>‘%1’ (geen beeldscherm)</translation>
    </message>
    <message>
        <source>Qt started no window system</source>
        <translation>Qt heeft geen venstersysteem gestart</translation>
    </message>
    <message>
        <source>tried %1</source>
        <extracomment>The window systems tried, one after the other: &quot;X display &quot;:0&quot;, then Wayland display &quot;wayland-0&quot;&quot;.</extracomment>
        <translation>geprobeerd: %1</translation>
    </message>
    <message>
        <source>, then </source>
        <translation>, daarna </translation>
    </message>
    <message>
        <source>pilvoro: cannot open a display (%1)
</source>
        <extracomment>What was tried follows in the brackets.</extracomment>
        <translation>pilvoro: kan geen scherm openen (%1)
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
        <translation>geen limieten op hulpbronnen mogelijk</translation>
    </message>
    <message>
        <source>no way to give up privileges</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>kan geen rechten opgeven</translation>
    </message>
    <message>
        <source>no system-call filter</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>geen filter op systeemaanroepen mogelijk</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG</source>
        <extracomment>The picture&apos;s format is known, but not this variant of it.</extracomment>
        <translation>een niet-ondersteunde soort JPEG</translation>
    </message>
    <message>
        <source>an unsupported kind of PNG</source>
        <translation>een niet-ondersteunde soort PNG</translation>
    </message>
    <message>
        <source>an unsupported kind of HEIF picture</source>
        <translation>een niet-ondersteunde soort HEIF-afbeelding</translation>
    </message>
    <message>
        <source>an unsupported kind of AVIF picture</source>
        <translation>een niet-ondersteunde soort AVIF-afbeelding</translation>
    </message>
    <message>
        <source>an unsupported kind of WebP picture</source>
        <translation>een niet-ondersteunde soort WebP-afbeelding</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG XL picture</source>
        <translation>een niet-ondersteunde soort JPEG XL-afbeelding</translation>
    </message>
    <message>
        <source>an unsupported kind of TIFF picture</source>
        <translation>een niet-ondersteunde soort TIFF-afbeelding</translation>
    </message>
    <message>
        <source>an unsupported kind of GIF picture</source>
        <translation>een niet-ondersteunde soort GIF-afbeelding</translation>
    </message>
    <message>
        <source>an unsupported kind of BMP picture</source>
        <translation>een niet-ondersteunde soort BMP-afbeelding</translation>
    </message>
    <message>
        <source>an unsupported kind of picture</source>
        <translation>een niet-ondersteunde soort afbeelding</translation>
    </message>
    <message>
        <source>an SVG drawing, which Pilvoro cannot play</source>
        <translation>een SVG-tekening, waarmee Pilvoro niet kan spelen</translation>
    </message>
    <message>
        <source>a Photoshop document, which Pilvoro cannot play</source>
        <translation>een Photoshop-document, waarmee Pilvoro niet kan spelen</translation>
    </message>
    <message>
        <source>a camera&apos;s raw photo, which Pilvoro cannot play</source>
        <translation>een RAW-foto van een camera, waarmee Pilvoro niet kan spelen</translation>
    </message>
    <message>
        <source>a picture Pilvoro cannot play</source>
        <translation>een afbeelding waarmee Pilvoro niet kan spelen</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>bestand bestaat niet</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>het bestand kan niet gelezen worden</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>geen afbeelding</translation>
    </message>
    <message>
        <source>the picture is damaged</source>
        <translation>de afbeelding is beschadigd</translation>
    </message>
    <message>
        <source>too large (%1×%2)</source>
        <extracomment>The picture&apos;s width and height in pixels; %L1 writes a number in the language&apos;s own form.</extracomment>
        <translation>te groot (%L1×%L2)</translation>
    </message>
    <message>
        <source>too small (%1×%2)</source>
        <extracomment>The picture&apos;s width and height in pixels; %L1 writes a number in the language&apos;s own form.</extracomment>
        <translation>te klein (%L1×%L2)</translation>
    </message>
    <message>
        <source>too large (%1)</source>
        <comment>a file&apos;s size</comment>
        <extracomment>The file&apos;s size.</extracomment>
        <translation>bestand te groot (%1)</translation>
    </message>
    <message>
        <source>cancelled</source>
        <extracomment>Reading the picture was stopped, as by a new game.</extracomment>
        <translation>geannuleerd</translation>
    </message>
    <message>
        <source>it took too long to read</source>
        <translation>het lezen duurde te lang</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (%1: %2)</source>
        <extracomment>The step that failed, then the system&apos;s error.</extracomment>
        <translation>afbeeldingen kunnen hier niet veilig gelezen worden (%1: %2)</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture helper cannot be started: %1)</source>
        <extracomment>The system&apos;s error.</extracomment>
        <translation>afbeeldingen kunnen hier niet veilig gelezen worden (het afbeeldingshulpprogramma kan niet gestart worden: %1)</translation>
    </message>
    <message>
        <source>signal %1</source>
        <extracomment>A signal that stopped the picture reader, by its number.</extracomment>
        <translation>signaal %1</translation>
    </message>
    <message>
        <source>this picture helper does not read HEIF pictures</source>
        <translation>dit afbeeldingshulpprogramma leest geen HEIF-afbeeldingen</translation>
    </message>
    <message>
        <source>this picture helper does not read AVIF pictures</source>
        <translation>dit afbeeldingshulpprogramma leest geen AVIF-afbeeldingen</translation>
    </message>
    <message>
        <source>this picture helper does not read JPEG XL pictures</source>
        <translation>dit afbeeldingshulpprogramma leest geen JPEG XL-afbeeldingen</translation>
    </message>
    <message>
        <source>this picture helper does not read this kind of picture</source>
        <translation>dit afbeeldingshulpprogramma leest deze soort afbeelding niet</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture reader was stopped at system call %1)</source>
        <extracomment>The number of the system call the confinement refused.</extracomment>
        <translation>afbeeldingen kunnen hier niet veilig gelezen worden (het afbeeldingsleesprogramma is gestopt bij systeemaanroep %1)</translation>
    </message>
    <message>
        <source>the picture reader stopped (%1)</source>
        <extracomment>The signal that stopped it, as &quot;SIGSEGV&quot;.</extracomment>
        <translation>het afbeeldingsleesprogramma is gestopt (%1)</translation>
    </message>
</context>
<context>
    <name>SystemAlert</name>
    <message>
        <source>Pilvoro&apos;s alert</source>
        <comment>the description of the alert&apos;s sound</comment>
        <translation>Waarschuwingsgeluid van Pilvoro</translation>
    </message>
</context>
<context>
    <name>pilvoro::TForm1</name>
    <message>
        <source>pilvoro: cannot use %1: %2
</source>
        <extracomment>The picture&apos;s name, then why it cannot be used; the line goes to the terminal.</extracomment>
        <translation>pilvoro: kan %1 niet gebruiken: %2
</translation>
    </message>
    <message>
        <source>Pilvoro cannot use &quot;%1&quot;: %2</source>
        <extracomment>The picture&apos;s name, then why it cannot be used; shown in a message box.</extracomment>
        <translation>Pilvoro kan ‘%1’ niet gebruiken: %2</translation>
    </message>
</context>
</TS>
