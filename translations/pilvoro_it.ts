<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>row %1 column %2</source>
        <comment>a place on the board, counted from the top left</comment>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <extracomment>The cell with no tile in it; the place follows.</extracomment>
        <translation>vuota, %1</translation>
    </message>
    <message>
        <source>tile %1, in place, %2</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place of the cell, which is the tile&apos;s home.</extracomment>
        <translation>tessera %1, al suo posto, %2</translation>
    </message>
    <message>
        <source>tile %1, home %2, now %3</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place where it belongs, %3 the place of the cell it is in.</extracomment>
        <translation>tessera %1, posto: %2, ora %3</translation>
    </message>
    <message>
        <source>Puzzle board, %1 by %2</source>
        <extracomment>The board as a screen reader names it: %1 columns by %2 rows.</extracomment>
        <translation>Tabellone del puzzle, %1 per %2</translation>
    </message>
    <message>
        <source>The arrow keys slide a tile into the gap: Up slides the tile below the gap up, Left the tile to its right, and so on.</source>
        <translation>I tasti freccia fanno scorrere una tessera nel buco: Su fa salire la tessera sotto il buco, Sinistra la tessera alla sua destra, e così via.</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>No tile to the right of the gap</source>
        <translation>Nessuna tessera a destra del buco</translation>
    </message>
    <message>
        <source>No tile below the gap</source>
        <translation>Nessuna tessera sotto il buco</translation>
    </message>
    <message>
        <source>No tile to the left of the gap</source>
        <translation>Nessuna tessera a sinistra del buco</translation>
    </message>
    <message>
        <source>No tile above the gap</source>
        <translation>Nessuna tessera sopra il buco</translation>
    </message>
    <message>
        <source>The picture is complete. The Restart button deals a new game.</source>
        <translation>L&apos;immagine è completa. Il pulsante «Ricomincia» avvia una nuova partita.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A sliding picture puzzle: 3×3, or the size --size asks for.</source>
        <translation>Un puzzle a scorrimento di immagini: 3×3, o la dimensione richiesta con --size.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>The board: N for N×N cells, or WxH for W columns of H rows, each from 2 to 8 (4 is the fifteen puzzle). 3x3 unless given.</source>
        <extracomment>N, W and H are written as they stand: the option takes them so.</extracomment>
        <translation>Il tabellone: N per N×N caselle, o WxH per W colonne di H righe, ciascuno da 2 a 8 (4 è il gioco del quindici). 3x3 se non indicato.</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>The name of the command line&apos;s picture file, as its help lists it.</extracomment>
        <translation>immagine</translation>
    </message>
    <message>
        <source>A JPEG, PNG, HEIC, AVIF, WebP, JPEG XL, TIFF, GIF or BMP picture to play instead of the program&apos;s own.</source>
        <translation>Un&apos;immagine JPEG, PNG, HEIC, AVIF, WebP, JPEG XL, TIFF, GIF o BMP con cui giocare al posto di quella del programma.</translation>
    </message>
    <message>
        <source>Usage: pilvoro [options] [picture]</source>
        <extracomment>&quot;pilvoro&quot; is the command, and stays as it is.</extracomment>
        <translation>Uso: pilvoro [opzioni] [immagine]</translation>
    </message>
    <message numerus="yes">
        <source>one picture at most, not %n</source>
        <extracomment>How many pictures the command line named, always more than one.</extracomment>
        <translation>
            <numerusform>al massimo un&apos;immagine, non %n</numerusform>
            <numerusform>al massimo un&apos;immagine, non %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture&apos;s name is empty</source>
        <translation>il nome dell&apos;immagine è vuoto</translation>
    </message>
    <message>
        <source>no board of size &apos;%1&apos;: give N or WxH, each from %2 to %3</source>
        <extracomment>%1 is the size as the player wrote it; N, W and H are written as they stand.</extracomment>
        <translation>nessun tabellone di dimensione «%1»: indicare N o WxH, ciascuno da %2 a %3</translation>
    </message>
</context>
<context>
    <name>DisplayFailure</name>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (non installato)</translation>
    </message>
    <message>
        <source>X, with DISPLAY unset</source>
        <translation>X, con DISPLAY non impostato</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot;</source>
        <translation>il display X «%1»</translation>
    </message>
    <message>
        <source>Wayland display &quot;%1&quot;</source>
        <translation>il display Wayland «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (no screen)</source>
        <translation>«%1» (nessuno schermo)</translation>
    </message>
    <message>
        <source>Qt started no window system</source>
        <translation>Qt non ha avviato alcun sistema di finestre</translation>
    </message>
    <message>
        <source>tried %1</source>
        <extracomment>The window systems tried, one after the other: &quot;X display &quot;:0&quot;, then Wayland display &quot;wayland-0&quot;&quot;.</extracomment>
        <translation>provato %1</translation>
    </message>
    <message>
        <source>, then </source>
        <translation>, poi </translation>
    </message>
    <message>
        <source>pilvoro: cannot open a display (%1)
</source>
        <extracomment>What was tried follows in the brackets.</extracomment>
        <translation>pilvoro: impossibile aprire un display (%1)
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
        <translation>impossibile limitare le risorse</translation>
    </message>
    <message>
        <source>no way to give up privileges</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>impossibile rinunciare ai privilegi</translation>
    </message>
    <message>
        <source>no system-call filter</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>impossibile filtrare le chiamate di sistema</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG</source>
        <extracomment>The picture&apos;s format is known, but not this variant of it.</extracomment>
        <translation>un tipo di JPEG non supportato</translation>
    </message>
    <message>
        <source>an unsupported kind of PNG</source>
        <translation>un tipo di PNG non supportato</translation>
    </message>
    <message>
        <source>an unsupported kind of HEIF picture</source>
        <translation>un tipo di immagine HEIF non supportato</translation>
    </message>
    <message>
        <source>an unsupported kind of AVIF picture</source>
        <translation>un tipo di immagine AVIF non supportato</translation>
    </message>
    <message>
        <source>an unsupported kind of WebP picture</source>
        <translation>un tipo di immagine WebP non supportato</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG XL picture</source>
        <translation>un tipo di immagine JPEG XL non supportato</translation>
    </message>
    <message>
        <source>an unsupported kind of TIFF picture</source>
        <translation>un tipo di immagine TIFF non supportato</translation>
    </message>
    <message>
        <source>an unsupported kind of GIF picture</source>
        <translation>un tipo di immagine GIF non supportato</translation>
    </message>
    <message>
        <source>an unsupported kind of BMP picture</source>
        <translation>un tipo di immagine BMP non supportato</translation>
    </message>
    <message>
        <source>an unsupported kind of picture</source>
        <translation>un tipo di immagine non supportato</translation>
    </message>
    <message>
        <source>an SVG drawing, which Pilvoro cannot play</source>
        <translation>un disegno SVG, con cui Pilvoro non può giocare</translation>
    </message>
    <message>
        <source>a Photoshop document, which Pilvoro cannot play</source>
        <translation>un documento Photoshop, con cui Pilvoro non può giocare</translation>
    </message>
    <message>
        <source>a camera&apos;s raw photo, which Pilvoro cannot play</source>
        <translation>una foto RAW di fotocamera, con cui Pilvoro non può giocare</translation>
    </message>
    <message>
        <source>a picture Pilvoro cannot play</source>
        <translation>un&apos;immagine con cui Pilvoro non può giocare</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>file non trovato</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>impossibile leggere il file</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>non è un&apos;immagine</translation>
    </message>
    <message>
        <source>the picture is damaged</source>
        <translation>l&apos;immagine è danneggiata</translation>
    </message>
    <message>
        <source>too large (%1×%2)</source>
        <extracomment>The picture&apos;s width and height in pixels; %L1 writes a number in the language&apos;s own form.</extracomment>
        <translation>troppo grande (%L1×%L2)</translation>
    </message>
    <message>
        <source>too small (%1×%2)</source>
        <extracomment>The picture&apos;s width and height in pixels; %L1 writes a number in the language&apos;s own form.</extracomment>
        <translation>troppo piccola (%L1×%L2)</translation>
    </message>
    <message>
        <source>too large (%1)</source>
        <comment>a file&apos;s size</comment>
        <extracomment>The file&apos;s size.</extracomment>
        <translation>file troppo grande (%1)</translation>
    </message>
    <message>
        <source>cancelled</source>
        <extracomment>Reading the picture was stopped, as by a new game.</extracomment>
        <translation>annullato</translation>
    </message>
    <message>
        <source>it took too long to read</source>
        <translation>la lettura ha richiesto troppo tempo</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (%1: %2)</source>
        <extracomment>The step that failed, then the system&apos;s error.</extracomment>
        <translation>qui non è possibile leggere immagini in modo sicuro (%1: %2)</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture helper cannot be started: %1)</source>
        <extracomment>The system&apos;s error.</extracomment>
        <translation>qui non è possibile leggere immagini in modo sicuro (impossibile avviare l&apos;assistente per le immagini: %1)</translation>
    </message>
    <message>
        <source>signal %1</source>
        <extracomment>A signal that stopped the picture reader, by its number.</extracomment>
        <translation>segnale %1</translation>
    </message>
    <message>
        <source>this picture helper does not read HEIF pictures</source>
        <translation>questo assistente per le immagini non legge immagini HEIF</translation>
    </message>
    <message>
        <source>this picture helper does not read AVIF pictures</source>
        <translation>questo assistente per le immagini non legge immagini AVIF</translation>
    </message>
    <message>
        <source>this picture helper does not read JPEG XL pictures</source>
        <translation>questo assistente per le immagini non legge immagini JPEG XL</translation>
    </message>
    <message>
        <source>this picture helper does not read this kind of picture</source>
        <translation>questo assistente per le immagini non legge questo tipo di immagine</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture reader was stopped at system call %1)</source>
        <extracomment>The number of the system call the confinement refused.</extracomment>
        <translation>qui non è possibile leggere immagini in modo sicuro (il lettore di immagini è stato fermato alla chiamata di sistema %1)</translation>
    </message>
    <message>
        <source>the picture reader stopped (%1)</source>
        <extracomment>The signal that stopped it, as &quot;SIGSEGV&quot;.</extracomment>
        <translation>il lettore di immagini si è fermato (%1)</translation>
    </message>
</context>
<context>
    <name>SystemAlert</name>
    <message>
        <source>Pilvoro&apos;s alert</source>
        <comment>the description of the alert&apos;s sound</comment>
        <translation>Avviso di Pilvoro</translation>
    </message>
</context>
<context>
    <name>pilvoro::TForm1</name>
    <message>
        <source>pilvoro: cannot use %1: %2
</source>
        <extracomment>The picture&apos;s name, then why it cannot be used; the line goes to the terminal.</extracomment>
        <translation>pilvoro: impossibile usare %1: %2
</translation>
    </message>
    <message>
        <source>Pilvoro cannot use &quot;%1&quot;: %2</source>
        <extracomment>The picture&apos;s name, then why it cannot be used; shown in a message box.</extracomment>
        <translation>Pilvoro non può usare «%1»: %2</translation>
    </message>
</context>
</TS>
