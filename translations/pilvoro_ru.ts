<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>row %1 column %2</source>
        <comment>a place on the board, counted from the top left</comment>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <extracomment>The cell with no tile in it; the place follows.</extracomment>
        <translation>пусто, %1</translation>
    </message>
    <message>
        <source>tile %1, in place, %2</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place of the cell, which is the tile&apos;s home.</extracomment>
        <translation>фишка %1, на месте, %2</translation>
    </message>
    <message>
        <source>tile %1, home %2, now %3</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place where it belongs, %3 the place of the cell it is in.</extracomment>
        <translation>фишка %1, её место: %2, сейчас %3</translation>
    </message>
    <message>
        <source>Puzzle board, %1 by %2</source>
        <extracomment>The board as a screen reader names it: %1 columns by %2 rows.</extracomment>
        <translation>Поле головоломки, %1 на %2</translation>
    </message>
    <message>
        <source>The arrow keys slide a tile into the gap: Up slides the tile below the gap up, Left the tile to its right, and so on.</source>
        <translation>Клавиши со стрелками сдвигают фишку в пустую клетку: Вверх поднимает фишку под пустой клеткой, Влево сдвигает фишку справа от неё, и так далее.</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>No tile to the right of the gap</source>
        <translation>Справа от пустой клетки нет фишки</translation>
    </message>
    <message>
        <source>No tile below the gap</source>
        <translation>Под пустой клеткой нет фишки</translation>
    </message>
    <message>
        <source>No tile to the left of the gap</source>
        <translation>Слева от пустой клетки нет фишки</translation>
    </message>
    <message>
        <source>No tile above the gap</source>
        <translation>Над пустой клеткой нет фишки</translation>
    </message>
    <message>
        <source>The picture is complete. The Restart button deals a new game.</source>
        <translation>Изображение собрано. Кнопка «Начать заново» начинает новую игру.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A sliding picture puzzle: 3×3, or the size --size asks for.</source>
        <translation>Головоломка-пятнашки из изображения: 3×3 или размер, заданный --size.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Показать эту справку.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Показать версию.</translation>
    </message>
    <message>
        <source>The board: N for N×N cells, or WxH for W columns of H rows, each from 2 to 8 (4 is the fifteen puzzle). 3x3 unless given.</source>
        <extracomment>N, W and H are written as they stand: the option takes them so.</extracomment>
        <translation>Поле: N — N×N клеток, или WxH — W столбцов по H строк, каждое от 2 до 8 (4 — классические пятнашки). По умолчанию 3x3.</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>The name of the command line&apos;s picture file, as its help lists it.</extracomment>
        <translation>изображение</translation>
    </message>
    <message>
        <source>A JPEG, PNG, HEIC, AVIF, WebP, JPEG XL, TIFF, GIF or BMP picture to play instead of the program&apos;s own.</source>
        <translation>Изображение JPEG, PNG, HEIC, AVIF, WebP, JPEG XL, TIFF, GIF или BMP, которое используется вместо встроенного.</translation>
    </message>
    <message>
        <source>Usage: pilvoro [options] [picture]</source>
        <extracomment>&quot;pilvoro&quot; is the command, and stays as it is.</extracomment>
        <translation>Использование: pilvoro [параметры] [изображение]</translation>
    </message>
    <message numerus="yes">
        <source>one picture at most, not %n</source>
        <extracomment>How many pictures the command line named, always more than one.</extracomment>
        <translation>
            <numerusform>не больше одного изображения, а указано %n</numerusform>
            <numerusform>не больше одного изображения, а указано %n</numerusform>
            <numerusform>не больше одного изображения, а указано %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture&apos;s name is empty</source>
        <translation>пустое имя изображения</translation>
    </message>
    <message>
        <source>no board of size &apos;%1&apos;: give N or WxH, each from %2 to %3</source>
        <extracomment>%1 is the size as the player wrote it; N, W and H are written as they stand.</extracomment>
        <translation>поля размера «%1» не бывает: укажите N или WxH, каждое от %2 до %3</translation>
    </message>
</context>
<context>
    <name>DisplayFailure</name>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (не установлен)</translation>
    </message>
    <message>
        <source>X, with DISPLAY unset</source>
        <translation>X, но DISPLAY не задан</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot;</source>
        <translation>дисплей X «%1»</translation>
    </message>
    <message>
        <source>Wayland display &quot;%1&quot;</source>
        <translation>дисплей Wayland «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (no screen)</source>
        <translation>«%1» (нет экрана)</translation>
    </message>
    <message>
        <source>Qt started no window system</source>
        <translation>Qt не запустил ни одной оконной системы</translation>
    </message>
    <message>
        <source>tried %1</source>
        <extracomment>The window systems tried, one after the other: &quot;X display &quot;:0&quot;, then Wayland display &quot;wayland-0&quot;&quot;.</extracomment>
        <translation>опробовано: %1</translation>
    </message>
    <message>
        <source>, then </source>
        <translation>, затем </translation>
    </message>
    <message>
        <source>pilvoro: cannot open a display (%1)
</source>
        <extracomment>What was tried follows in the brackets.</extracomment>
        <translation>pilvoro: не удаётся открыть дисплей (%1)
</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>%1 B</source>
        <extracomment>A file&apos;s size in bytes; %L1 writes the number in the language&apos;s own form.</extracomment>
        <translation>%L1 Б</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <extracomment>A file&apos;s size in binary units; %L1 writes the number in the language&apos;s own form.</extracomment>
        <translation>%L1 КиБ</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%L1 МиБ</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%L1 ГиБ</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%L1 ТиБ</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%L1 ПиБ</translation>
    </message>
    <message>
        <source>%1 EiB</source>
        <translation>%L1 ЭиБ</translation>
    </message>
    <message>
        <source>no resource limits</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>не удалось ограничить ресурсы</translation>
    </message>
    <message>
        <source>no way to give up privileges</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>не удалось отказаться от привилегий</translation>
    </message>
    <message>
        <source>no system-call filter</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>не удалось установить фильтр системных вызовов</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG</source>
        <extracomment>The picture&apos;s format is known, but not this variant of it.</extracomment>
        <translation>неподдерживаемая разновидность JPEG</translation>
    </message>
    <message>
        <source>an unsupported kind of PNG</source>
        <translation>неподдерживаемая разновидность PNG</translation>
    </message>
    <message>
        <source>an unsupported kind of HEIF picture</source>
        <translation>неподдерживаемая разновидность изображения HEIF</translation>
    </message>
    <message>
        <source>an unsupported kind of AVIF picture</source>
        <translation>неподдерживаемая разновидность изображения AVIF</translation>
    </message>
    <message>
        <source>an unsupported kind of WebP picture</source>
        <translation>неподдерживаемая разновидность изображения WebP</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG XL picture</source>
        <translation>неподдерживаемая разновидность изображения JPEG XL</translation>
    </message>
    <message>
        <source>an unsupported kind of TIFF picture</source>
        <translation>неподдерживаемая разновидность изображения TIFF</translation>
    </message>
    <message>
        <source>an unsupported kind of GIF picture</source>
        <translation>неподдерживаемая разновидность изображения GIF</translation>
    </message>
    <message>
        <source>an unsupported kind of BMP picture</source>
        <translation>неподдерживаемая разновидность изображения BMP</translation>
    </message>
    <message>
        <source>an unsupported kind of picture</source>
        <translation>неподдерживаемая разновидность изображения</translation>
    </message>
    <message>
        <source>an SVG drawing, which Pilvoro cannot play</source>
        <translation>это рисунок SVG, Pilvoro не может им играть</translation>
    </message>
    <message>
        <source>a Photoshop document, which Pilvoro cannot play</source>
        <translation>это документ Photoshop, Pilvoro не может им играть</translation>
    </message>
    <message>
        <source>a camera&apos;s raw photo, which Pilvoro cannot play</source>
        <translation>это RAW-снимок фотокамеры, Pilvoro не может им играть</translation>
    </message>
    <message>
        <source>a picture Pilvoro cannot play</source>
        <translation>этим изображением Pilvoro играть не может</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>это не изображение</translation>
    </message>
    <message>
        <source>the picture is damaged</source>
        <translation>изображение повреждено</translation>
    </message>
    <message>
        <source>too large (%1×%2)</source>
        <extracomment>The picture&apos;s width and height in pixels; %L1 writes a number in the language&apos;s own form.</extracomment>
        <translation>слишком большое (%L1×%L2)</translation>
    </message>
    <message>
        <source>too small (%1×%2)</source>
        <extracomment>The picture&apos;s width and height in pixels; %L1 writes a number in the language&apos;s own form.</extracomment>
        <translation>слишком маленькое (%L1×%L2)</translation>
    </message>
    <message>
        <source>too large (%1)</source>
        <comment>a file&apos;s size</comment>
        <extracomment>The file&apos;s size.</extracomment>
        <translation>слишком большой файл (%1)</translation>
    </message>
    <message>
        <source>cancelled</source>
        <extracomment>Reading the picture was stopped, as by a new game.</extracomment>
        <translation>отменено</translation>
    </message>
    <message>
        <source>it took too long to read</source>
        <translation>чтение заняло слишком много времени</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (%1: %2)</source>
        <extracomment>The step that failed, then the system&apos;s error.</extracomment>
        <translation>здесь нельзя безопасно читать изображения (%1: %2)</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture helper cannot be started: %1)</source>
        <extracomment>The system&apos;s error.</extracomment>
        <translation>здесь нельзя безопасно читать изображения (не удаётся запустить помощник чтения изображений: %1)</translation>
    </message>
    <message>
        <source>signal %1</source>
        <extracomment>A signal that stopped the picture reader, by its number.</extracomment>
        <translation>сигнал %1</translation>
    </message>
    <message>
        <source>this picture helper does not read HEIF pictures</source>
        <translation>этот помощник не читает изображения HEIF</translation>
    </message>
    <message>
        <source>this picture helper does not read AVIF pictures</source>
        <translation>этот помощник не читает изображения AVIF</translation>
    </message>
    <message>
        <source>this picture helper does not read JPEG XL pictures</source>
        <translation>этот помощник не читает изображения JPEG XL</translation>
    </message>
    <message>
        <source>this picture helper does not read this kind of picture</source>
        <translation>этот помощник не читает такие изображения</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture reader was stopped at system call %1)</source>
        <extracomment>The number of the system call the confinement refused.</extracomment>
        <translation>здесь нельзя безопасно читать изображения (программа чтения изображений остановлена на системном вызове %1)</translation>
    </message>
    <message>
        <source>the picture reader stopped (%1)</source>
        <extracomment>The signal that stopped it, as &quot;SIGSEGV&quot;.</extracomment>
        <translation>программа чтения изображений остановилась (%1)</translation>
    </message>
</context>
<context>
    <name>SystemAlert</name>
    <message>
        <source>Pilvoro&apos;s alert</source>
        <comment>the description of the alert&apos;s sound</comment>
        <translation>Сигнал Pilvoro</translation>
    </message>
</context>
<context>
    <name>pilvoro::TForm1</name>
    <message>
        <source>pilvoro: cannot use %1: %2
</source>
        <extracomment>The picture&apos;s name, then why it cannot be used; the line goes to the terminal.</extracomment>
        <translation>pilvoro: не удаётся использовать %1: %2
</translation>
    </message>
    <message>
        <source>Pilvoro cannot use &quot;%1&quot;: %2</source>
        <extracomment>The picture&apos;s name, then why it cannot be used; shown in a message box.</extracomment>
        <translation>Pilvoro не может использовать «%1»: %2</translation>
    </message>
</context>
</TS>
