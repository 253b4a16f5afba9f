<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>row %1 column %2</source>
        <comment>a place on the board, counted from the top left</comment>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <extracomment>The cell with no tile in it; the place follows.</extracomment>
        <translation>puste, %1</translation>
    </message>
    <message>
        <source>tile %1, in place, %2</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place of the cell, which is the tile&apos;s home.</extracomment>
        <translation>klocek %1, na swoim miejscu, %2</translation>
    </message>
    <message>
        <source>tile %1, home %2, now %3</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place where it belongs, %3 the place of the cell it is in.</extracomment>
        <translation>klocek %1, jego miejsce: %2, teraz %3</translation>
    </message>
    <message>
        <source>Puzzle board, %1 by %2</source>
        <extracomment>The board as a screen reader names it: %1 columns by %2 rows.</extracomment>
        <translation>Plansza układanki, %1 na %2</translation>
    </message>
    <message>
        <source>The arrow keys slide a tile into the gap: Up slides the tile below the gap up, Left the tile to its right, and so on.</source>
        <translation>Klawisze strzałek wsuwają klocek w lukę: Góra przesuwa w górę klocek pod luką, Lewo klocek na prawo od niej i tak dalej.</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>No tile to the right of the gap</source>
        <translation>Na prawo od luki nie ma klocka</translation>
    </message>
    <message>
        <source>No tile below the gap</source>
        <translation>Pod luką nie ma klocka</translation>
    </message>
    <message>
        <source>No tile to the left of the gap</source>
        <translation>Na lewo od luki nie ma klocka</translation>
    </message>
    <message>
        <source>No tile above the gap</source>
        <translation>Nad luką nie ma klocka</translation>
    </message>
    <message>
        <source>The picture is complete. The Restart button deals a new game.</source>
        <translation>Obraz jest ułożony. Przycisk „Zacznij od nowa” rozpoczyna nową grę.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A sliding picture puzzle: 3×3, or the size --size asks for.</source>
        <translation>Przesuwana układanka z obrazu: 3×3 lub rozmiar podany w --size.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Wyświetla wersję.</translation>
    </message>
    <message>
        <source>The board: N for N×N cells, or WxH for W columns of H rows, each from 2 to 8 (4 is the fifteen puzzle). 3x3 unless given.</source>
        <extracomment>N, W and H are written as they stand: the option takes them so.</extracomment>
        <translation>Plansza: N oznacza N×N pól, a WxH — W kolumn po H wierszy, każda wartość od 2 do 8 (4 to klasyczna piętnastka). Domyślnie 3x3.</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>The name of the command line&apos;s picture file, as its help lists it.</extracomment>
        <translation>obraz</translation>
    </message>
    <message>
        <source>A JPEG, PNG, HEIC, AVIF, WebP, JPEG XL, TIFF, GIF or BMP picture to play instead of the program&apos;s own.</source>
        <translation>Obraz JPEG, PNG, HEIC, AVIF, WebP, JPEG XL, TIFF, GIF lub BMP, którym gra się zamiast obrazu programu.</translation>
    </message>
    <message>
        <source>Usage: pilvoro [options] [picture]</source>
        <extracomment>&quot;pilvoro&quot; is the command, and stays as it is.</extracomment>
        <translation>Użycie: pilvoro [opcje] [obraz]</translation>
    </message>
    <message numerus="yes">
        <source>one picture at most, not %n</source>
        <extracomment>How many pictures the command line named, always more than one.</extracomment>
        <translation>
            <numerusform>najwyżej jeden obraz, a podano %n</numerusform>
            <numerusform>najwyżej jeden obraz, a podano %n</numerusform>
            <numerusform>najwyżej jeden obraz, a podano %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture&apos;s name is empty</source>
        <translation>nazwa obrazu jest pusta</translation>
    </message>
    <message>
        <source>no board of size &apos;%1&apos;: give N or WxH, each from %2 to %3</source>
        <extracomment>%1 is the size as the player wrote it; N, W and H are written as they stand.</extracomment>
        <translation>nie ma planszy o rozmiarze „%1”: należy podać N lub WxH, każdą wartość od %2 do %3</translation>
    </message>
</context>
<context>
    <name>DisplayFailure</name>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (niezainstalowany)</translation>
    </message>
    <message>
        <source>X, with DISPLAY unset</source>
        <translation>X, bez ustawionej zmiennej DISPLAY</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot;</source>
        <translation>ekran X „%1”</translation>
    </message>
    <message>
        <source>Wayland display &quot;%1&quot;</source>
        <translation>ekran Wayland „%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (no screen)</source>
        <translation>„%1” (brak ekranu)</translation>
    </message>
    <message>
        <source>Qt started no window system</source>
        <translation>Qt nie uruchomiło żadnego systemu okien</translation>
    </message>
    <message>
        <source>tried %1</source>
        <extracomment>The window systems tried, one after the other: &quot;X display &quot;:0&quot;, then Wayland display &quot;wayland-0&quot;&quot;.</extracomment>
        <translation>próbowano: %1</translation>
    </message>
    <message>
        <source>, then </source>
        <translation>, następnie </translation>
    </message>
    <message>
        <source>pilvoro: cannot open a display (%1)
</source>
        <extracomment>What was tried follows in the brackets.</extracomment>
        <translation>pilvoro: nie można otworzyć ekranu (%1)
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
        <translation>nie można ograniczyć zasobów</translation>
    </message>
    <message>
        <source>no way to give up privileges</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>nie można zrzec się uprawnień</translation>
    </message>
    <message>
        <source>no system-call filter</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>nie można ustawić filtra wywołań systemowych</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG</source>
        <extracomment>The picture&apos;s format is known, but not this variant of it.</extracomment>
        <translation>nieobsługiwany rodzaj pliku JPEG</translation>
    </message>
    <message>
        <source>an unsupported kind of PNG</source>
        <translation>nieobsługiwany rodzaj pliku PNG</translation>
    </message>
    <message>
        <source>an unsupported kind of HEIF picture</source>
        <translation>nieobsługiwany rodzaj obrazu HEIF</translation>
    </message>
    <message>
        <source>an unsupported kind of AVIF picture</source>
        <translation>nieobsługiwany rodzaj obrazu AVIF</translation>
    </message>
    <message>
        <source>an unsupported kind of WebP picture</source>
        <translation>nieobsługiwany rodzaj obrazu WebP</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG XL picture</source>
        <translation>nieobsługiwany rodzaj obrazu JPEG XL</translation>
    </message>
    <message>
        <source>an unsupported kind of TIFF picture</source>
        <translation>nieobsługiwany rodzaj obrazu TIFF</translation>
    </message>
    <message>
        <source>an unsupported kind of GIF picture</source>
        <translation>nieobsługiwany rodzaj obrazu GIF</translation>
    </message>
    <message>
        <source>an unsupported kind of BMP picture</source>
        <translation>nieobsługiwany rodzaj obrazu BMP</translation>
    </message>
    <message>
        <source>an unsupported kind of picture</source>
        <translation>nieobsługiwany rodzaj obrazu</translation>
    </message>
    <message>
        <source>an SVG drawing, which Pilvoro cannot play</source>
        <translation>to rysunek SVG, którym Pilvoro nie może grać</translation>
    </message>
    <message>
        <source>a Photoshop document, which Pilvoro cannot play</source>
        <translation>to dokument programu Photoshop, którym Pilvoro nie może grać</translation>
    </message>
    <message>
        <source>a camera&apos;s raw photo, which Pilvoro cannot play</source>
        <translation>to zdjęcie RAW z aparatu, którym Pilvoro nie może grać</translation>
    </message>
    <message>
        <source>a picture Pilvoro cannot play</source>
        <translation>to obraz, którym Pilvoro nie może grać</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to jest katalog</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>to nie jest obraz</translation>
    </message>
    <message>
        <source>the picture is damaged</source>
        <translation>obraz jest uszkodzony</translation>
    </message>
    <message>
        <source>too large (%1×%2)</source>
        <extracomment>The picture&apos;s width and height in pixels; %L1 writes a number in the language&apos;s own form.</extracomment>
        <translation>za duży (%L1×%L2)</translation>
    </message>
    <message>
        <source>too small (%1×%2)</source>
        <extracomment>The picture&apos;s width and height in pixels; %L1 writes a number in the language&apos;s own form.</extracomment>
        <translation>za mały (%L1×%L2)</translation>
    </message>
    <message>
        <source>too large (%1)</source>
        <comment>a file&apos;s size</comment>
        <extracomment>The file&apos;s size.</extracomment>
        <translation>plik jest za duży (%1)</translation>
    </message>
    <message>
        <source>cancelled</source>
        <extracomment>Reading the picture was stopped, as by a new game.</extracomment>
        <translation>anulowano</translation>
    </message>
    <message>
        <source>it took too long to read</source>
        <translation>odczyt trwał zbyt długo</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (%1: %2)</source>
        <extracomment>The step that failed, then the system&apos;s error.</extracomment>
        <translation>nie można tu bezpiecznie odczytywać obrazów (%1: %2)</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture helper cannot be started: %1)</source>
        <extracomment>The system&apos;s error.</extracomment>
        <translation>nie można tu bezpiecznie odczytywać obrazów (nie można uruchomić programu pomocniczego obrazów: %1)</translation>
    </message>
    <message>
        <source>signal %1</source>
        <extracomment>A signal that stopped the picture reader, by its number.</extracomment>
        <translation>sygnał %1</translation>
    </message>
    <message>
        <source>this picture helper does not read HEIF pictures</source>
        <translation>ten program pomocniczy nie odczytuje obrazów HEIF</translation>
    </message>
    <message>
        <source>this picture helper does not read AVIF pictures</source>
        <translation>ten program pomocniczy nie odczytuje obrazów AVIF</translation>
    </message>
    <message>
        <source>this picture helper does not read JPEG XL pictures</source>
        <translation>ten program pomocniczy nie odczytuje obrazów JPEG XL</translation>
    </message>
    <message>
        <source>this picture helper does not read this kind of picture</source>
        <translation>ten program pomocniczy nie odczytuje tego rodzaju obrazów</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture reader was stopped at system call %1)</source>
        <extracomment>The number of the system call the confinement refused.</extracomment>
        <translation>nie można tu bezpiecznie odczytywać obrazów (program odczytujący obrazy zatrzymano przy wywołaniu systemowym %1)</translation>
    </message>
    <message>
        <source>the picture reader stopped (%1)</source>
        <extracomment>The signal that stopped it, as &quot;SIGSEGV&quot;.</extracomment>
        <translation>program odczytujący obrazy zatrzymał się (%1)</translation>
    </message>
</context>
<context>
    <name>SystemAlert</name>
    <message>
        <source>Pilvoro&apos;s alert</source>
        <comment>the description of the alert&apos;s sound</comment>
        <translation>Sygnał Pilvoro</translation>
    </message>
</context>
<context>
    <name>pilvoro::TForm1</name>
    <message>
        <source>pilvoro: cannot use %1: %2
</source>
        <extracomment>The picture&apos;s name, then why it cannot be used; the line goes to the terminal.</extracomment>
        <translation>pilvoro: nie można użyć %1: %2
</translation>
    </message>
    <message>
        <source>Pilvoro cannot use &quot;%1&quot;: %2</source>
        <extracomment>The picture&apos;s name, then why it cannot be used; shown in a message box.</extracomment>
        <translation>Pilvoro nie może użyć „%1”: %2</translation>
    </message>
</context>
</TS>
