<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>row %1 column %2</source>
        <comment>a place on the board, counted from the top left</comment>
        <translation>%1 行目 %2 列目</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <extracomment>The cell with no tile in it; the place follows.</extracomment>
        <translation>空き、%1</translation>
    </message>
    <message>
        <source>tile %1, in place, %2</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place of the cell, which is the tile&apos;s home.</extracomment>
        <translation>タイル %1、正しい位置、%2</translation>
    </message>
    <message>
        <source>tile %1, home %2, now %3</source>
        <extracomment>%1 is the tile&apos;s number, %2 the place where it belongs, %3 the place of the cell it is in.</extracomment>
        <translation>タイル %1、正しい位置は %2、現在は %3</translation>
    </message>
    <message>
        <source>Puzzle board, %1 by %2</source>
        <extracomment>The board as a screen reader names it: %1 columns by %2 rows.</extracomment>
        <translation>パズルの盤面、%1 × %2</translation>
    </message>
    <message>
        <source>The arrow keys slide a tile into the gap: Up slides the tile below the gap up, Left the tile to its right, and so on.</source>
        <translation>矢印キーでタイルを空きマスへスライドさせます。↑キーは空きマスの下のタイルを上へ、←キーは右のタイルを左へ動かします。ほかのキーも同様です。</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1 列目</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>No tile to the right of the gap</source>
        <translation>空きマスの右にタイルがありません</translation>
    </message>
    <message>
        <source>No tile below the gap</source>
        <translation>空きマスの下にタイルがありません</translation>
    </message>
    <message>
        <source>No tile to the left of the gap</source>
        <translation>空きマスの左にタイルがありません</translation>
    </message>
    <message>
        <source>No tile above the gap</source>
        <translation>空きマスの上にタイルがありません</translation>
    </message>
    <message>
        <source>The picture is complete. The Restart button deals a new game.</source>
        <translation>画像が完成しました。「重新開始」ボタンで新しいゲームを始められます。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A sliding picture puzzle: 3×3, or the size --size asks for.</source>
        <translation>スライドパズルゲーム: 3×3、または --size で指定したサイズ。</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>The board: N for N×N cells, or WxH for W columns of H rows, each from 2 to 8 (4 is the fifteen puzzle). 3x3 unless given.</source>
        <extracomment>N, W and H are written as they stand: the option takes them so.</extracomment>
        <translation>盤面: N で N×N マス、WxH で W 列 H 行。それぞれ 2 から 8 まで (4 は 15 パズル)。指定しなければ 3x3。</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>The name of the command line&apos;s picture file, as its help lists it.</extracomment>
        <translation>画像</translation>
    </message>
    <message>
        <source>A JPEG, PNG, HEIC, AVIF, WebP, JPEG XL, TIFF, GIF or BMP picture to play instead of the program&apos;s own.</source>
        <translation>プログラム内蔵の画像の代わりに遊ぶ JPEG、PNG、HEIC、AVIF、WebP、JPEG XL、TIFF、GIF、BMP 画像。</translation>
    </message>
    <message>
        <source>Usage: pilvoro [options] [picture]</source>
        <extracomment>&quot;pilvoro&quot; is the command, and stays as it is.</extracomment>
        <translation>使い方: pilvoro [オプション] [画像]</translation>
    </message>
    <message numerus="yes">
        <source>one picture at most, not %n</source>
        <extracomment>How many pictures the command line named, always more than one.</extracomment>
        <translation>
            <numerusform>指定できる画像は 1 つまでです (%n 個指定されました)</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture&apos;s name is empty</source>
        <translation>画像の名前が空です</translation>
    </message>
    <message>
        <source>no board of size &apos;%1&apos;: give N or WxH, each from %2 to %3</source>
        <extracomment>%1 is the size as the player wrote it; N, W and H are written as they stand.</extracomment>
        <translation>サイズ「%1」の盤面はありません: N または WxH を、それぞれ %2 から %3 までで指定してください</translation>
    </message>
</context>
<context>
    <name>DisplayFailure</name>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (インストールされていません)</translation>
    </message>
    <message>
        <source>X, with DISPLAY unset</source>
        <translation>X (DISPLAY が設定されていません)</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot;</source>
        <translation>X ディスプレイ「%1」</translation>
    </message>
    <message>
        <source>Wayland display &quot;%1&quot;</source>
        <translation>Wayland ディスプレイ「%1」</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (no screen)</source>
        <translation>「%1」(画面がありません)</translation>
    </message>
    <message>
        <source>Qt started no window system</source>
        <translation>Qt はウィンドウシステムを起動しませんでした</translation>
    </message>
    <message>
        <source>tried %1</source>
        <extracomment>The window systems tried, one after the other: &quot;X display &quot;:0&quot;, then Wayland display &quot;wayland-0&quot;&quot;.</extracomment>
        <translation>%1 を試しました</translation>
    </message>
    <message>
        <source>, then </source>
        <translation>、次に </translation>
    </message>
    <message>
        <source>pilvoro: cannot open a display (%1)
</source>
        <extracomment>What was tried follows in the brackets.</extracomment>
        <translation>pilvoro: ディスプレイを開けません (%1)
</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>%1 B</source>
        <extracomment>A file&apos;s size in bytes; %L1 writes the number in the language&apos;s own form.</extracomment>
        <translation>%L1 バイト</translation>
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
        <translation>リソース制限を設定できません</translation>
    </message>
    <message>
        <source>no way to give up privileges</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>権限を放棄できません</translation>
    </message>
    <message>
        <source>no system-call filter</source>
        <extracomment>A step of shutting the picture helper in that failed; the system&apos;s error follows.</extracomment>
        <translation>システムコールフィルターを設定できません</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG</source>
        <extracomment>The picture&apos;s format is known, but not this variant of it.</extracomment>
        <translation>サポートされていない種類の JPEG</translation>
    </message>
    <message>
        <source>an unsupported kind of PNG</source>
        <translation>サポートされていない種類の PNG</translation>
    </message>
    <message>
        <source>an unsupported kind of HEIF picture</source>
        <translation>サポートされていない種類の HEIF 画像</translation>
    </message>
    <message>
        <source>an unsupported kind of AVIF picture</source>
        <translation>サポートされていない種類の AVIF 画像</translation>
    </message>
    <message>
        <source>an unsupported kind of WebP picture</source>
        <translation>サポートされていない種類の WebP 画像</translation>
    </message>
    <message>
        <source>an unsupported kind of JPEG XL picture</source>
        <translation>サポートされていない種類の JPEG XL 画像</translation>
    </message>
    <message>
        <source>an unsupported kind of TIFF picture</source>
        <translation>サポートされていない種類の TIFF 画像</translation>
    </message>
    <message>
        <source>an unsupported kind of GIF picture</source>
        <translation>サポートされていない種類の GIF 画像</translation>
    </message>
    <message>
        <source>an unsupported kind of BMP picture</source>
        <translation>サポートされていない種類の BMP 画像</translation>
    </message>
    <message>
        <source>an unsupported kind of picture</source>
        <translation>サポートされていない種類の画像</translation>
    </message>
    <message>
        <source>an SVG drawing, which Pilvoro cannot play</source>
        <translation>SVG 図形です。Pilvoro では遊べません</translation>
    </message>
    <message>
        <source>a Photoshop document, which Pilvoro cannot play</source>
        <translation>Photoshop ドキュメントです。Pilvoro では遊べません</translation>
    </message>
    <message>
        <source>a camera&apos;s raw photo, which Pilvoro cannot play</source>
        <translation>カメラの RAW 写真です。Pilvoro では遊べません</translation>
    </message>
    <message>
        <source>a picture Pilvoro cannot play</source>
        <translation>Pilvoro では遊べない画像です</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>そのようなファイルはありません</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>画像ではありません</translation>
    </message>
    <message>
        <source>the picture is damaged</source>
        <translation>画像が壊れています</translation>
    </message>
    <message>
        <source>too large (%1×%2)</source>
        <extracomment>The picture&apos;s width and height in pixels; %L1 writes a number in the language&apos;s own form.</extracomment>
        <translation>大きすぎます (%L1×%L2)</translation>
    </message>
    <message>
        <source>too small (%1×%2)</source>
        <extracomment>The picture&apos;s width and height in pixels; %L1 writes a number in the language&apos;s own form.</extracomment>
        <translation>小さすぎます (%L1×%L2)</translation>
    </message>
    <message>
        <source>too large (%1)</source>
        <comment>a file&apos;s size</comment>
        <extracomment>The file&apos;s size.</extracomment>
        <translation>ファイルが大きすぎます (%1)</translation>
    </message>
    <message>
        <source>cancelled</source>
        <extracomment>Reading the picture was stopped, as by a new game.</extracomment>
        <translation>キャンセルされました</translation>
    </message>
    <message>
        <source>it took too long to read</source>
        <translation>読み込みに時間がかかりすぎました</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (%1: %2)</source>
        <extracomment>The step that failed, then the system&apos;s error.</extracomment>
        <translation>この環境では画像を安全に読み込めません (%1: %2)</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture helper cannot be started: %1)</source>
        <extracomment>The system&apos;s error.</extracomment>
        <translation>この環境では画像を安全に読み込めません (画像ヘルパーを起動できません: %1)</translation>
    </message>
    <message>
        <source>signal %1</source>
        <extracomment>A signal that stopped the picture reader, by its number.</extracomment>
        <translation>シグナル %1</translation>
    </message>
    <message>
        <source>this picture helper does not read HEIF pictures</source>
        <translation>この画像ヘルパーは HEIF 画像を読み込みません</translation>
    </message>
    <message>
        <source>this picture helper does not read AVIF pictures</source>
        <translation>この画像ヘルパーは AVIF 画像を読み込みません</translation>
    </message>
    <message>
        <source>this picture helper does not read JPEG XL pictures</source>
        <translation>この画像ヘルパーは JPEG XL 画像を読み込みません</translation>
    </message>
    <message>
        <source>this picture helper does not read this kind of picture</source>
        <translation>この画像ヘルパーはこの種類の画像を読み込みません</translation>
    </message>
    <message>
        <source>pictures cannot be read safely here (the picture reader was stopped at system call %1)</source>
        <extracomment>The number of the system call the confinement refused.</extracomment>
        <translation>この環境では画像を安全に読み込めません (画像読み込みプログラムがシステムコール %1 で停止されました)</translation>
    </message>
    <message>
        <source>the picture reader stopped (%1)</source>
        <extracomment>The signal that stopped it, as &quot;SIGSEGV&quot;.</extracomment>
        <translation>画像読み込みプログラムが停止しました (%1)</translation>
    </message>
</context>
<context>
    <name>SystemAlert</name>
    <message>
        <source>Pilvoro&apos;s alert</source>
        <comment>the description of the alert&apos;s sound</comment>
        <translation>Pilvoro の警告音</translation>
    </message>
</context>
<context>
    <name>pilvoro::TForm1</name>
    <message>
        <source>pilvoro: cannot use %1: %2
</source>
        <extracomment>The picture&apos;s name, then why it cannot be used; the line goes to the terminal.</extracomment>
        <translation>pilvoro: %1 を使用できません: %2
</translation>
    </message>
    <message>
        <source>Pilvoro cannot use &quot;%1&quot;: %2</source>
        <extracomment>The picture&apos;s name, then why it cannot be used; shown in a message box.</extracomment>
        <translation>Pilvoro は「%1」を使用できません: %2</translation>
    </message>
</context>
</TS>
