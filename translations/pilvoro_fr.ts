<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>row %1 column %2</source>
        <comment>a place on the board, counted from the top left</comment>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <extracomment>The cell with no tile in it; the place follows.</extracomment>
        <translation>vide, %1</translation>
    </message>
    <message>
        <source>tile %1, in place, %2</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place of the cell, which is the tile&apos;s home.</extracomment>
        <translation>pièce %1, à sa place, %2</translation>
    </message>
    <message>
        <source>tile %1, home %2, now %3</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place where it belongs, %3 the place of the cell it is in.</extracomment>
        <translation>pièce %1, sa place&#xa0;: %2, maintenant %3</translation>
    </message>
    <message>
        <source>Puzzle board, %1 by %2</source>
        <extracomment>The board as a screen reader names it: %1 columns by %2 rows.</extracomment>
        <translation>Plateau du taquin, %1 sur %2</translation>
    </message>
    <message>
        <source>The arrow keys slide a tile into the gap: Up slides the tile below the gap up, Left the tile to its right, and so on.</source>
        <translation>Les touches fléchées font glisser une pièce dans le trou&#xa0;: Haut fait monter la pièce sous le trou, Gauche la pièce à sa droite, et ainsi de suite.</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>No tile to the right of the gap</source>
        <translation>Aucune pièce à droite du trou</translation>
    </message>
    <message>
        <source>No tile below the gap</source>
        <translation>Aucune pièce sous le trou</translation>
    </message>
    <message>
        <source>No tile to the left of the gap</source>
        <translation>Aucune pièce à gauche du trou</translation>
    </message>
    <message>
        <source>No tile above the gap</source>
        <translation>Aucune pièce au-dessus du trou</translation>
    </message>
    <message>
        <source>The picture is complete. The Restart button deals a new game.</source>
        <translation>L’image est complète. Le bouton «&#xa0;Recommencer&#xa0;» lance une nouvelle partie.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A sliding picture puzzle: 3×3, or the size --size asks for.</source>
        <translation>Un taquin en images&#xa0;: 3×3, ou la taille demandée par --size.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <source>The board: N for N×N cells, or WxH for W columns of H rows, each from 2 to 8 (4 is the fifteen puzzle). 3x3 unless given.</source>
        <extracomment>N, W and H are written as they stand: the option takes them so.</extracomment>
        <translation>Le plateau&#xa0;: N pour N×N cases, ou WxH pour W colonnes de H lignes, chacun de 2 à 8 (4 donne le taquin classique à 15 pièces). 3x3 par défaut.</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>The name of the command line&apos;s picture file, as its help lists it.</extracomment>
        <translation>image</translation>
    </message>
    <message>
        <source>A JPEG, PNG, HEIC, AVIF, WebP, JPEG XL, TIFF, GIF or BMP picture to play instead of the program&apos;s own.</source>
        <translation>Une image JPEG, PNG, HEIC, AVIF, WebP, JPEG XL, TIFF, GIF ou BMP avec laquelle jouer à la place de celle du programme.</translation>
    </message>
    <message>
        <source>Usage: pilvoro [options] [picture]</source>
        <extracomment>&quot;pilvoro&quot; is the command, and stays as it is.</extracomment>
        <translation>Utilisation&#xa0;: pilvoro [options] [image]</translation>
    </message>
    <message numerus="yes">
        <source>one picture at most, not %n</source>
        <extracomment>How many pictures the command line named, always more than one.</extracomment>
        <translation>
            <numerusform>une image au plus, pas %n</numerusform>
            <numerusform>une image au plus, pas %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture&apos;s name is empty</source>
        <translation>le nom de l’image est vide</translation>
    </message>
    <message>
        <source>no board of size &apos;%1&apos;: give N or WxH, each from %2 to %3</source>
        <extracomment>%1 is the size as the player wrote it; N, W and H are written as they stand.</extracomment>
        <translation>aucun plateau de taille «&#xa0;%1&#xa0;»&#xa0;: indiquez N ou WxH, chacun de %2 à %3</translation>
    </message>
</context>
<context>
    <name>DisplayFailure</name>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (non installé)</translation>
    </message>
    <message>
        <source>X, with DISPLAY unset</source>
        <translation>X, sans DISPLAY défini</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot;</source>
        <translation>l’affichage X «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Wayland display &quot;%1&quot;</source>
        <translation>l’affichage Wayland «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (no screen)</source>
        <translation>«&#xa0;%1&#xa0;» (aucun écran)</translation>
    </message>
    <message>
        <source>Qt started no window system</source>
        <translation>Qt n’a démarré aucun système de fenêtrage</translation>
    </message>
    <message>
        <source>tried %1</source>
        <extracomment>The window systems tried, one after the other: &quot;X display &quot;:0&quot;, then Wayland display &quot;wayland-0&quot;&quot;.</extracomment>
        <translation>essayé&#xa0;: %1</translation>
    </message>
    <message>
        <source>, then </source>
        <translation>, puis </translation>
    </message>
    <message>
        <source>pilvoro: cannot open a display (%1)
</source>
        <extracomment>What was tried follows in the brackets.</extracomment>
        <translation>pilvoro: impossible d’ouvrir un affichage (%1)
</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>%1 B</source>
        <extracomment>A file&apos;s size in bytes; %L1 writes the number in the language&apos;s own form.</extracomment>
        <translation>%L1&#xa0;o</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <extracomment>A file&apos;s size in binary units; %L1 writes the number in the language&apos;s own form.</extracomment>
        <translation>%L1&#xa0;Kio</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%L1&#xa0;Mio</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%L1&#xa0;Gio</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%L1&#xa0;Tio</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%L1&#xa0;Pio</translation>
    </message>
    <message>
        <source>%1 EiB</source>
        <translation>%L1&#xa0;Eio</translation>
    </message>
    <message>
        <source>no resource limits</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>impossible de limiter les ressources</translation>
    </message>
    <message>
        <source>no way to give up privileges</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>impossible de renoncer aux privilèges</translation>
    </message>
    <message>
        <source>no system-call filter</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>impossible de filtrer les appels système</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG</source>
        <extracomment>The picture&apos;s format is known, but not this variant of it.</extracomment>
        <translation>un type de JPEG non pris en charge</translation>
    </message>
    <message>
        <source>an unsupported kind of PNG</source>
        <translation>un type de PNG non pris en charge</translation>
    </message>
    <message>
        <source>an unsupported kind of HEIF picture</source>
        <translation>un type d’image HEIF non pris en charge</translation>
    </message>
    <message>
        <source>an unsupported kind of AVIF picture</source>
        <translation>un type d’image AVIF non pris en charge</translation>
    </message>
    <message>
        <source>an unsupported kind of WebP picture</source>
        <translation>un type d’image WebP non pris en charge</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG XL picture</source>
        <translation>un type d’image JPEG XL non pris en charge</translation>
    </message>
    <message>
        <source>an unsupported kind of TIFF picture</source>
        <translation>un type d’image TIFF non pris en charge</translation>
    </message>
    <message>
        <source>an unsupported kind of GIF picture</source>
        <translation>un type d’image GIF non pris en charge</translation>
    </message>
    <message>
        <source>an unsupported kind of BMP picture</source>
        <translation>un type d’image BMP non pris en charge</translation>
    </message>
    <message>
        <source>an unsupported kind of picture</source>
        <translation>un type d’image non pris en charge</translation>
    </message>
    <message>
        <source>an SVG drawing, which Pilvoro cannot play</source>
        <translation>un dessin SVG, avec lequel Pilvoro ne peut pas jouer</translation>
    </message>
    <message>
        <source>a Photoshop document, which Pilvoro cannot play</source>
        <translation>un document Photoshop, avec lequel Pilvoro ne peut pas jouer</translation>
    </message>
    <message>
        <source>a camera&apos;s raw photo, which Pilvoro cannot play</source>
        <translation>une photo RAW d’appareil photo, avec laquelle Pilvoro ne peut pas jouer</translation>
    </message>
    <message>
        <source>a picture Pilvoro cannot play</source>
        <translation>une image avec laquelle Pilvoro ne peut pas jouer</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>ce n’est pas une image</translation>
    </message>
    <message>
        <source>the picture is damaged</source>
        <translation>l’image est endommagée</translation>
    </message>
    <message>
        <source>too large (%1×%2)</source>
        <extracomment>The picture&apos;s width and height in pixels; %L1 writes a number in the language&apos;s own form.</extracomment>
        <translation>trop grande (%L1×%L2)</translation>
    </message>
    <message>
        <source>too small (%1×%2)</source>
        <extracomment>The picture&apos;s width and height in pixels; %L1 writes a number in the language&apos;s own form.</extracomment>
        <translation>trop petite (%L1×%L2)</translation>
    </message>
    <message>
        <source>too large (%1)</source>
        <comment>a file&apos;s size</comment>
        <extracomment>The file&apos;s size.</extracomment>
        <translation>fichier trop volumineux (%1)</translation>
    </message>
    <message>
        <source>cancelled</source>
        <extracomment>Reading the picture was stopped, as by a new game.</extracomment>
        <translation>annulé</translation>
    </message>
    <message>
        <source>it took too long to read</source>
        <translation>la lecture a pris trop de temps</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (%1: %2)</source>
        <extracomment>The step that failed, then the system&apos;s error.</extracomment>
        <translation>les images ne peuvent pas être lues en toute sécurité ici (%1&#xa0;: %2)</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture helper cannot be started: %1)</source>
        <extracomment>The system&apos;s error.</extracomment>
        <translation>les images ne peuvent pas être lues en toute sécurité ici (impossible de lancer l’assistant d’images&#xa0;: %1)</translation>
    </message>
    <message>
        <source>signal %1</source>
        <extracomment>A signal that stopped the picture reader, by its number.</extracomment>
        <translation>signal %1</translation>
    </message>
    <message>
        <source>this picture helper does not read HEIF pictures</source>
        <translation>cet assistant d’images ne lit pas les images HEIF</translation>
    </message>
    <message>
        <source>this picture helper does not read AVIF pictures</source>
        <translation>cet assistant d’images ne lit pas les images AVIF</translation>
    </message>
    <message>
        <source>this picture helper does not read JPEG XL pictures</source>
        <translation>cet assistant d’images ne lit pas les images JPEG XL</translation>
    </message>
    <message>
        <source>this picture helper does not read this kind of picture</source>
        <translation>cet assistant d’images ne lit pas ce type d’image</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture reader was stopped at system call %1)</source>
        <extracomment>The number of the system call the confinement refused.</extracomment>
        <translation>les images ne peuvent pas être lues en toute sécurité ici (le lecteur d’images a été arrêté à l’appel système %1)</translation>
    </message>
    <message>
        <source>the picture reader stopped (%1)</source>
        <extracomment>The signal that stopped it, as &quot;SIGSEGV&quot;.</extracomment>
        <translation>le lecteur d’images s’est arrêté (%1)</translation>
    </message>
</context>
<context>
    <name>SystemAlert</name>
    <message>
        <source>Pilvoro&apos;s alert</source>
        <comment>the description of the alert&apos;s sound</comment>
        <translation>Alerte de Pilvoro</translation>
    </message>
</context>
<context>
    <name>pilvoro::TForm1</name>
    <message>
        <source>pilvoro: cannot use %1: %2
</source>
        <extracomment>The picture&apos;s name, then why it cannot be used; the line goes to the terminal.</extracomment>
        <translation>pilvoro: impossible d’utiliser %1&#xa0;: %2
</translation>
    </message>
    <message>
        <source>Pilvoro cannot use &quot;%1&quot;: %2</source>
        <extracomment>The picture&apos;s name, then why it cannot be used; shown in a message box.</extracomment>
        <translation>Pilvoro ne peut pas utiliser «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
</TS>
